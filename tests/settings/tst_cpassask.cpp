// The password prompt: check mark and OK follow the typed text exactly; only OK
// gives the password.
#include "kit/testmain.h"

#include "documents/cpassask.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds CPassAsk dialogs with no parent, finds their widgets by object name and drives them with
// text, clicks and key presses. states() runs once per row of states_data(), holds the mark, the
// OK button and m_passwordOk to one expected flag, then closes the dialog in one of three ways.
// markFollowsEachKey() types key by key, which covers the changes between states that a single
// setText() skips.
class TestCPassAsk : public QObject
{
    Q_OBJECT

private slots:
    void states_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("hideTitle");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("match");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("given");
        // "match" and "given" are separate columns because a right password is not enough: closed
        // by Escape or the title bar, the same "Ab1" must still leave Matched() false.
        QTest::newRow("right password, OK") << "Ab1" << false << "Ab1" << true << "ok" << true;
        QTest::newRow("right password, Escape") << "Ab1" << false << "Ab1" << true << "escape" << false;
        QTest::newRow("right password, title bar") << "Ab1" << false << "Ab1" << true << "title" << false;
        QTest::newRow("one character more") << "Ab1" << false << "Ab1x" << false << "escape" << false;
        QTest::newRow("other case") << "Ab1" << true << "ab1" << false << "escape" << false;
        QTest::newRow("nothing typed") << "Ab1" << true << "" << false << "escape" << false;
        // Plain string equality would accept this row, so the dialog has to treat an empty
        // expected password as a case of its own.
        QTest::newRow("empty expected password never matches") << "" << false << "" << false << "escape" << false;
        QTest::newRow("non-ASCII password") << QString(3, QChar(0xE9)) << true << QString(3, QChar(0xE9)) << true
                                            << "ok" << true;
    }
    void states()
    {
        QFETCH(QString, expected);
        QFETCH(bool, hideTitle);
        QFETCH(QString, typed);
        QFETCH(bool, match);
        QFETCH(QString, close);
        QFETCH(bool, given);

        CPassAsk prompt(nullptr, expected, hideTitle);
        QCOMPARE(prompt.objectName(), QStringLiteral("CPassAsk"));
        QCOMPARE(prompt.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        prompt.show();
        auto *edit = prompt.findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"));
        auto *mark = prompt.findChild<QLabel *>(QStringLiteral("m_labelPass"));
        auto *ok = prompt.findChild<QPushButton *>(QStringLiteral("m_pushButtonOk"));
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("m_labelTitle"))->isHidden(), hideTitle);
        QVERIFY(!prompt.findChild<QLabel *>(QStringLiteral("label_2"))->isHidden());
        QVERIFY(mark->isHidden() && !ok->isEnabled());

        edit->setText(typed);
        QCOMPARE(prompt.m_passwordOk, match);
        QCOMPARE(!mark->isHidden(), match);
        QCOMPARE(ok->isEnabled(), match);
        // A click on a disabled button does nothing, so "ok" only suits rows whose password
        // matches; otherwise the dialog would stay open and fail the isVisible() check below.
        if (close == QLatin1String("ok"))
            ok->click();
        else if (close == QLatin1String("escape"))
            QTest::keyClick(&prompt, Qt::Key_Escape);
        else
            prompt.close();
        QVERIFY(!prompt.isVisible());
        QCOMPARE(prompt.Matched(), given);
        QCOMPARE(prompt.result(), given ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    // One character more hides the mark again; removing it shows it.
    void markFollowsEachKey()
    {
        CPassAsk prompt(nullptr, QStringLiteral("Ab1"), true);
        auto *edit = prompt.findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"));
        auto *mark = prompt.findChild<QLabel *>(QStringLiteral("m_labelPass"));
        // This dialog is not shown. QTest sends the keys straight to the line edit, and isHidden()
        // reads the mark's own flag, whereas isVisible() would be false under an unshown window.
        QTest::keyClicks(edit, QStringLiteral("Ab1"));
        QVERIFY(!mark->isHidden());
        QTest::keyClick(edit, Qt::Key_2);
        QVERIFY(mark->isHidden() && !prompt.m_passwordOk);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!mark->isHidden() && prompt.m_passwordOk);
    }
};

VEXLO_TEST_MAIN(TestCPassAsk)
#include "tst_cpassask.moc"
