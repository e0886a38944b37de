// The login and new-password dialogs: their forms, the new-password enabling
// rule and result, the password length limit, Escape.
#include "kit/testmain.h"

#include "admin/cuseradminnewpass.h"
#include "admin/cuseradminpass.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QThread>

namespace {
// Looks a widget up by the object name it was given in the dialog's form. findChild searches all
// descendants and returns null when no QLineEdit has that name, so renaming a field in a form
// means renaming it in these tests too.
QLineEdit *Field(QDialog *dialog, const char *name)
{
    return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// The next widget Tab moves to.
QWidget *NextTab(QWidget *widget)
{
    // The focus chain is a ring that also holds widgets Tab skips, such as labels, so the loop
    // steps over those without the TabFocus bit. Coming back to the start ends it, and then the
    // widget itself is returned. Whether a widget is enabled is not looked at, which lets
    // newPasswordForm check the order while the new fields are still off.
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Types into a field as a user does and leaves it.
void Type(QLineEdit *edit, const QString &text)
{
    // setText emits textChanged but not editingFinished, which a real user causes by pressing
    // Return or leaving the field. It is therefore emitted by hand, so that a dialog listening to
    // either signal sees the entry.
    edit->setText(text);
    emit edit->editingFinished();
}
}  // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once per
// row. Every test builds its own dialog on the stack, so no state passes from one to the next. The
// dialogs are driven through their child widgets, found by object name, and judged by their public
// members and result code.
class TestUaDialogs : public QObject
{
    Q_OBJECT

private slots:
    void loginForm()
    {
        CUserAdminPass dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("CUserAdminPass"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        // The window type bits are masked out so that only the hints are compared. The comparison
        // is exact: an added close button or context help hint would fail it.
        QCOMPARE(dialog.windowFlags() & ~Qt::WindowType_Mask,
                 Qt::WindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("User Admin Login"));
        QCOMPARE(dialog.findChild<QLabel *>("label_13")->text(), QStringLiteral("User name:"));
        QCOMPARE(dialog.findChild<QLabel *>("label_14")->text(), QStringLiteral("Password:"));
        QLineEdit *name = Field(&dialog, "m_lineEditUserName");
        QLineEdit *password = Field(&dialog, "m_lineEditPassword");
        QCOMPARE(name->echoMode(), QLineEdit::Normal);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(name->toolTip(), QStringLiteral("User name"));
        QCOMPARE(password->toolTip(), QStringLiteral("Password"));
        auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Close);

        // A long user name fits; a 33rd password character does not.
        const QString longName(40, QLatin1Char('n'));
        Type(name, longName);
        Type(password, QString(33, QLatin1Char('p')));
        // The dialog's members are compared, not the fields, so this also covers the step that
        // carries the text from one to the other.
        QCOMPARE(dialog.userName, longName);
        QCOMPARE(dialog.password, QString(32, QLatin1Char('p')));
    }

    void loginButtonsAndEscape_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Close") << "close" << int(QDialog::Rejected);
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    }
    void loginButtonsAndEscape()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        CUserAdminPass dialog;
        // Rejected is 0, which is also a new dialog's result. Starting from -1 makes the Close and
        // Escape rows prove that the dialog was really finished.
        dialog.setResult(-1);
        dialog.show();
        // The dialog is shown without exec(), so the test keeps control and can send the click or
        // key itself once the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        if (how == QLatin1String("ok"))
            box->button(QDialogButtonBox::Ok)->click();
        else if (how == QLatin1String("close"))
            box->button(QDialogButtonBox::Close)->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), result);
        QVERIFY(!dialog.isVisible());
    }

    void newPasswordForm()
    {
        CUserAdminNewPass dialog(nullptr, QStringLiteral("maria"), {});
        QCOMPARE(dialog.objectName(), QStringLiteral("CUserAdminNewPass"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        QCOMPARE(dialog.findChild<QLabel *>("label")->text(),
                 QStringLiteral("User Admin New Password.\nEnter old password and two times the new one."));
        QCOMPARE(dialog.findChild<QLabel *>("label_14")->text(), QStringLiteral("Old Password:"));
        QCOMPARE(dialog.findChild<QLabel *>("label_15")->text(), QStringLiteral("New Password:"));
        QCOMPARE(dialog.findChild<QLabel *>("label_16")->text(), QStringLiteral("New Password:"));
        QLineEdit *user = Field(&dialog, "m_lineEditUserName");
        QVERIFY(user->isReadOnly());
        QCOMPARE(user->text(), QStringLiteral("maria"));
        for (const char *name : {"m_lineEditOldPassword", "m_lineEditNewPassword", "m_lineEditNewPassword_2"}) {
            QCOMPARE(Field(&dialog, name)->echoMode(), QLineEdit::Password);
            QCOMPARE(Field(&dialog, name)->maxLength(), 32);
            QVERIFY(Field(&dialog, name)->text().isEmpty());
        }
        auto *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // Tab order: old, new, new again, user name.
        QCOMPARE(NextTab(Field(&dialog, "m_lineEditOldPassword")), Field(&dialog, "m_lineEditNewPassword"));
        QCOMPARE(NextTab(Field(&dialog, "m_lineEditNewPassword")), Field(&dialog, "m_lineEditNewPassword_2"));
        QCOMPARE(NextTab(Field(&dialog, "m_lineEditNewPassword_2")), user);
        // Nothing typed: the new fields are off and there is no result.
        QVERIFY(!Field(&dialog, "m_lineEditNewPassword")->isEnabled());
        QVERIFY(dialog.newPassword.isEmpty());
    }

    // The old password is checked by the caller's function; here it is "Old1pw".
    void newPasswordRule_data()
    {
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("new1");
        QTest::addColumn<QString>("new2");
        // Null and empty differ here: QString() skips the second edit, while "" would clear the
        // field.
        QTest::addColumn<QString>("oldAfterwards");  // null: the old field is left alone
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("result");
        QTest::newRow("wrong old password") << "old1pw" << "" << "" << QString() << false << "";
        QTest::newRow("empty old password") << "" << "" << "" << QString() << false << "";
        // The result is filled only when both entries are equal: New1pw against New1pX leaves it
        // empty, although the fields stay enabled.
        QTest::newRow("differ in the last character") << "Old1pw" << "New1pw" << "New1pX" << QString() << true << "";
        QTest::newRow("matching entries") << "Old1pw" << "New1pw" << "New1pw" << QString() << true << "New1pw";
        QTest::newRow("both empty") << "Old1pw" << "" << "" << QString() << true << "";
        // A new password equal to the old one is accepted by the dialog.
        QTest::newRow("equal to the old password") << "Old1pw" << "Old1pw" << "Old1pw" << QString() << true
                                                   << "Old1pw";
        // The old field ends as Old1p, which the check refuses, so the new fields go off. The two
        // entries still match, so newPassword keeps New1pw: the result follows the entries, not
        // the enabled state.
        QTest::newRow("old field changed afterwards")
            << "Old1pw" << "New1pw" << "New1pw" << "Old1p" << false << "New1pw";
        QTest::newRow("case matters") << "OLD1PW" << "" << "" << QString() << false << "";
    }
    void newPasswordRule()
    {
        QFETCH(QString, oldTyped);
        QFETCH(QString, new1);
        QFETCH(QString, new2);
        QFETCH(QString, oldAfterwards);
        QFETCH(bool, enabled);
        QFETCH(QString, result);
        // Filled on the pool's thread, one check at a time, read here once
        // the dialog has its answer.
        QStringList checked;
        CUserAdminNewPass dialog(nullptr, QStringLiteral("maria"), [&checked](const QString &typed) {
            checked << typed;
            return typed == QLatin1String("Old1pw");
        });
        // New entries are typed while the fields are open, as a user can only do then.
        Field(&dialog, "m_lineEditOldPassword")->setText(QStringLiteral("Old1pw"));
        // setText also works on a disabled field, so there is no need to wait for the first check
        // to answer.
        Field(&dialog, "m_lineEditNewPassword")->setText(new1);
        Field(&dialog, "m_lineEditNewPassword_2")->setText(new2);
        Field(&dialog, "m_lineEditOldPassword")->setText(oldTyped);
        if (!oldAfterwards.isNull())
            Field(&dialog, "m_lineEditOldPassword")->setText(oldAfterwards);
        // The answer comes from another thread, so QTRY_VERIFY keeps processing events until the
        // check is done or its timeout runs out. Comparing at once could see the state from before
        // the answer.
        QTRY_VERIFY(!dialog.IsCheckingOldPassword());
        QCOMPARE(Field(&dialog, "m_lineEditNewPassword")->isEnabled(), enabled);
        QCOMPARE(Field(&dialog, "m_lineEditNewPassword_2")->isEnabled(), enabled);
        QCOMPARE(dialog.newPassword, result);
        // Only the last text checked is compared, so it does not matter whether earlier ones were
        // checked too. In the empty row this also requires that an empty old password is handed to
        // the check.
        QCOMPARE(checked.last(), oldAfterwards.isNull() ? oldTyped : oldAfterwards);
        QCOMPARE(dialog.OldPassword(), checked.last());
    }

    // The old password is checked beside the window (each check derives a
    // key), once for each text of its field: typing the new entries checks
    // nothing again.
    void oldPasswordIsCheckedBesideTheWindow()
    {
        // The test runs on the window's thread, so this is the one the check must not use.
        QThread *const window = QThread::currentThread();
        QMutex lock;
        QList<QThread *> threads;
        QStringList checked;
        CUserAdminNewPass dialog(nullptr, QStringLiteral("maria"), [&](const QString &typed) {
            // The check runs on another thread while the test may read the lists, so both sides
            // take the lock.
            const QMutexLocker locked(&lock);
            threads << QThread::currentThread();
            checked << typed;
            return typed == QLatin1String("Old1pw");
        });
        Field(&dialog, "m_lineEditOldPassword")->setText(QStringLiteral("Old1pw"));
        // The new fields open only after a good answer, so waiting for them also waits for the
        // check.
        QTRY_VERIFY(Field(&dialog, "m_lineEditNewPassword")->isEnabled());
        for (const QString &entry : {QStringLiteral("N"), QStringLiteral("Ne"), QStringLiteral("New1pw")}) {
            Field(&dialog, "m_lineEditNewPassword")->setText(entry);
            Field(&dialog, "m_lineEditNewPassword_2")->setText(entry);
        }
        QCOMPARE(dialog.newPassword, QStringLiteral("New1pw"));
        // Declared after the dialog, this lock is released before the dialog is destroyed, so a
        // check still running then is not held up by it.
        const QMutexLocker locked(&lock);
        QCOMPARE(checked.last(), QStringLiteral("Old1pw"));
        // The five or so edits of the new fields must not add a second check of the same old
        // password.
        QCOMPARE(checked.count(QStringLiteral("Old1pw")), 1);
        QVERIFY(!threads.contains(window));
    }

    void correctingTheSecondEntry()
    {
        // Nothing here waits for the old password's answer: newPassword has to change as soon as
        // an entry does.
        CUserAdminNewPass dialog(nullptr, QStringLiteral("maria"),
                                 [](const QString &typed) { return typed == QLatin1String("Old1pw"); });
        Field(&dialog, "m_lineEditOldPassword")->setText(QStringLiteral("Old1pw"));
        Field(&dialog, "m_lineEditNewPassword")->setText(QStringLiteral("New1pw"));
        Field(&dialog, "m_lineEditNewPassword_2")->setText(QStringLiteral("New1pX"));
        QVERIFY(dialog.newPassword.isEmpty());
        Field(&dialog, "m_lineEditNewPassword_2")->setText(QStringLiteral("New1pw"));
        QCOMPARE(dialog.newPassword, QStringLiteral("New1pw"));
        // A 33rd character is not taken.
        Field(&dialog, "m_lineEditNewPassword")->setText(QString(33, QLatin1Char('a')));
        QCOMPARE(Field(&dialog, "m_lineEditNewPassword")->text().size(), 32);
    }

    void newPasswordEscapeCancels()
    {
        CUserAdminNewPass dialog(nullptr, QStringLiteral("maria"), {});
        // As in the login test, -1 keeps the default result of 0 from passing for a rejection.
        dialog.setResult(-1);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp; without it
// the class's meta-object code would be missing at link time.
VEXLO_TEST_MAIN(TestUaDialogs)
#include "tst_uadialogs.moc"
