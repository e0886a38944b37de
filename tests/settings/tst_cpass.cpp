// The set-password dialog's result text.
#include "kit/testmain.h"

#include "documents/cpass.h"

#include <QLineEdit>
#include <QRadioButton>

class TestCPass : public QObject
{
    Q_OBJECT

private slots:
    void result_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("noPassword");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("result");
        QTest::newRow("agreeing entries") << true << "new1" << "new1" << false << true << "new1";
        QTest::newRow("different entries") << true << "new1" << "new2" << false << true << "old";
        QTest::newRow("empty entries") << true << "" << "" << false << true << "old";
        QTest::newRow("cancelled") << true << "new1" << "new1" << false << false << "old";
        QTest::newRow("optional, set") << false << "new1" << "new1" << false << true << "new1";
        QTest::newRow("optional, no password") << false << "new1" << "new1" << true << true << "";
        QTest::newRow("optional, no password, cancelled") << false << "" << "" << true << false << "old";
    }
    void result()
    {
        QFETCH(bool, mandatory);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, noPassword);
        QFETCH(bool, accepted);
        QFETCH(QString, result);
        CPass dialog(nullptr, QStringLiteral("old"), mandatory);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"));
        QCOMPARE(password->maxLength(), 16);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("m_radioButtonNone"))->isHidden(), mandatory);
        password->setText(first);
        dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirm"))->setText(second);
        if (noPassword)
            dialog.findChild<QRadioButton *>(QStringLiteral("m_radioButtonNone"))->setChecked(true);
        dialog.setResult(accepted ? QDialog::Accepted : QDialog::Rejected);
        QCOMPARE(dialog.GetPassword(), result);
    }
};

VEXLO_TEST_MAIN(TestCPass)
#include "tst_cpass.moc"
