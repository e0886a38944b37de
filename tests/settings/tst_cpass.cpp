// The set-password dialog: what each way of closing it leaves as its result, the
// check mark and OK while typing, and the 16-byte limit of the first entry.
#include "kit/testmain.h"

#include "documents/cpass.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Puts the set-password dialog through its ways of being opened, filled in and closed, then reads
// what a caller would read: the password and the valid flag. Widgets are found by object name, and
// a missing one ends the run at once instead of leaving a null pointer to be used. The table in
// states_data drives states(), which sets the radio button first, then both entries, checks the
// open dialog and only then closes it. The length tests do the same for the byte limit of the
// first entry.
template <class T>
T *Child(QDialog &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}

QPushButton *Button(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    return Child<QDialogButtonBox>(dialog, "m_buttonBox")->button(which);
}

// Closes the dialog the way a user would: OK, Cancel, Escape or the title bar.
void Close(QDialog &dialog, const QString &how)
{
    // Anything but the three named ways falls to close(), which is how the "title" rows stand for
    // the title bar.
    if (how == QLatin1String("ok"))
        Button(dialog, QDialogButtonBox::Ok)->click();
    else if (how == QLatin1String("cancel"))
        Button(dialog, QDialogButtonBox::Cancel)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
}

}  // namespace

class TestCPass : public QObject
{
    Q_OBJECT

private slots:
    // The record of prompts is shared between tests, so it is emptied before each row; otherwise a
    // warning from an earlier row would be counted again.
    void init() { TestKit::Prompts().Clear(); }

    void form()
    {
        CPass dialog(nullptr, QStringLiteral("old"), false);
        QCOMPARE(dialog.objectName(), QStringLiteral("CPass"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        for (const char *name : {"m_lineEditPass1", "m_lineEditPass2"})
            QCOMPARE(Child<QLineEdit>(dialog, name)->echoMode(), QLineEdit::Password);
        QVERIFY(!Child<QLabel>(dialog, "m_labelPass")->pixmap().isNull());
        // The check mark has its picture from the start but stays hidden until two equal entries
        // are typed.
        QVERIFY(Child<QLabel>(dialog, "m_labelPass")->isHidden());
        QCOMPARE(Child<QLabel>(dialog, "label")->text(), QStringLiteral("Enter new Password"));
        QCOMPARE(Child<QLabel>(dialog, "label_2")->text(), QStringLiteral("Enter new Password again"));
        QCOMPARE(Child<QGroupBox>(dialog, "m_groupBoxPass")->title(), QStringLiteral("Password"));
    }

    // Each row: the dialog as opened, what the user does, how it is closed, and
    // what the caller then reads. Nothing but OK changes the result.
    void states_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("radio");  // "", "none" or "set": the radio button clicked
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("valid");

        // Without a password the dialog opens on No Password, so OK is available with empty
        // entries and confirms an empty password as valid.
        QTest::newRow("no password yet, OK") << false << "" << "" << "" << "" << true << false << "ok" << "" << true;
        QTest::newRow("new password twice, OK")
            << false << "old" << "" << "new1" << "new1" << true << true << "ok" << "new1" << true;
        QTest::newRow("new password twice, Cancel")
            << false << "old" << "" << "new1" << "new1" << true << true << "cancel" << "old" << false;
        QTest::newRow("new password twice, Escape")
            << false << "old" << "" << "new1" << "new1" << true << true << "escape" << "old" << false;
        QTest::newRow("new password twice, title bar")
            << false << "old" << "" << "new1" << "new1" << true << true << "title" << "old" << false;
        // OK is disabled here and a click on it would do nothing, so rows like this one are closed
        // with Escape.
        QTest::newRow("entries differ") << false << "old" << "" << "new1" << "new2" << false << false << "escape" << "old"
                                        << false;
        QTest::newRow("No Password, OK") << false << "old" << "none" << "" << "" << true << false << "ok" << "" << true;
        QTest::newRow("No Password, Escape removes nothing")
            << false << "old" << "none" << "" << "" << true << false << "escape" << "old" << false;
        QTest::newRow("No Password, Cancel removes nothing")
            << false << "old" << "none" << "" << "" << true << false << "cancel" << "old" << false;
        // The equal entries still show the check mark, but the radio button decides: OK gives an
        // empty password, not new1.
        QTest::newRow("No Password wins over typed entries")
            << false << "old" << "none" << "new1" << "new1" << true << true << "ok" << "" << true;
        // Choosing to set a password makes entries necessary: two empty ones are equal, yet they
        // bring neither the mark nor OK.
        QTest::newRow("set after none, entries empty")
            << false << "" << "set" << "" << "" << false << false << "escape" << "" << false;
        // In mandatory mode OK stores the password but leaves the flag false. The flag is false
        // after Cancel as well, so only the password tells the two apart.
        QTest::newRow("mandatory, OK") << true << "" << "" << "adm1" << "adm1" << true << true << "ok" << "adm1"
                                       << false;
        QTest::newRow("mandatory, Cancel") << true << "" << "" << "adm1" << "adm1" << true << true << "cancel" << ""
                                           << false;
        QTest::newRow("mandatory, Escape") << true << "" << "" << "adm1" << "adm1" << true << true << "escape" << ""
                                           << false;
        QTest::newRow("mandatory, empty") << true << "" << "" << "" << "" << false << false << "escape" << "" << false;
    }
    void states()
    {
        QFETCH(bool, mandatory);
        QFETCH(QString, given);
        QFETCH(QString, radio);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, okEnabled);
        QFETCH(bool, mark);
        QFETCH(QString, close);
        QFETCH(QString, password);
        QFETCH(bool, valid);

        CPass dialog(nullptr, given, mandatory);
        // Shown without blocking, so the test can work the widgets and check at the end that
        // closing hid the dialog.
        dialog.show();
        auto *none = Child<QRadioButton>(dialog, "m_radioButtonNoPass");
        auto *set = Child<QRadioButton>(dialog, "m_radioButtonPass");
        QCOMPARE(none->isHidden(), mandatory);
        QCOMPARE(set->isHidden(), mandatory);
        // Mandatory mode hides both radio buttons, so their state matters only here, where it
        // follows from whether a password was given.
        if (!mandatory) {
            QCOMPARE(none->isChecked(), given.isEmpty());
            QCOMPARE(set->isChecked(), !given.isEmpty());
        }
        if (radio == QLatin1String("none"))
            none->click();
        if (radio == QLatin1String("set"))
            set->click();
        Child<QLineEdit>(dialog, "m_lineEditPass1")->setText(first);
        Child<QLineEdit>(dialog, "m_lineEditPass2")->setText(second);
        // The entries are locked only while No Password can be chosen and is chosen. Setting text
        // from code still works on the locked fields.
        QCOMPARE(Child<QGroupBox>(dialog, "m_groupBoxPass")->isEnabled(), mandatory || !none->isChecked());
        QCOMPARE(Button(dialog, QDialogButtonBox::Ok)->isEnabled(), okEnabled);
        QCOMPARE(!Child<QLabel>(dialog, "m_labelPass")->isHidden(), mark);
        // Nothing counts while the dialog is open.
        QCOMPARE(dialog.m_password, given);
        QVERIFY(!dialog.m_passwordValid);

        // Up to here the result is still the given password; this step alone may change it, and
        // only by way of OK.
        Close(dialog, close);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.m_password, password);
        QCOMPARE(dialog.GetPassword(), password);
        QCOMPARE(dialog.m_passwordValid, valid);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // The logger keeps 16 bytes of password: a longer first entry is emptied with
    // one warning, whether its characters are one byte or two.
    void length_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        // The limit counts UTF-8 bytes, not characters: 16 one-byte characters just fit and 17 do
        // not.
        QTest::newRow("16 ASCII characters") << QString(16, QLatin1Char('a')) << true;
        QTest::newRow("17 ASCII characters") << QString(17, QLatin1Char('a')) << false;
        // U+00E9 takes two bytes, so 8 characters make 16 bytes and are kept, while 9 make 18 and
        // are emptied.
        QTest::newRow("8 two-byte characters") << QString(8, QChar(0xE9)) << true;
        QTest::newRow("9 two-byte characters") << QString(9, QChar(0xE9)) << false;
        // The euro sign takes three bytes: 5 x 3 + 1 = 16 still fits, and 6 x 3 = 18 does not.
        QTest::newRow("5 three-byte characters and one") << QString(5, QChar(0x20AC)) + QLatin1Char('a') << true;
        QTest::newRow("6 three-byte characters") << QString(6, QChar(0x20AC)) << false;
    }
    void length()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        CPass dialog(nullptr, QString(), false);
        // The dialog opens on No Password because none was given; without this click OK would
        // confirm an empty password whatever was typed.
        Child<QRadioButton>(dialog, "m_radioButtonPass")->click();
        auto *first = Child<QLineEdit>(dialog, "m_lineEditPass1");
        first->setText(typed);
        // An entry that is too long is emptied as a whole, not cut to 16 bytes, so no shortened
        // password can go unnoticed.
        QCOMPARE(first->text(), kept ? typed : QString());
        QCOMPARE(TestKit::Prompts().Texts(),
                 kept ? QStringList() : QStringList{QStringLiteral("Maximum password length: 16 characters")});
        // After a refused first entry the two fields differ, so the click on OK leaves the
        // password empty and the flag false.
        Child<QLineEdit>(dialog, "m_lineEditPass2")->setText(typed);
        Button(dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.m_password, kept ? typed : QString());
        QCOMPARE(dialog.m_passwordValid, kept);
    }
};

VEXLO_TEST_MAIN(TestCPass)
#include "tst_cpass.moc"
