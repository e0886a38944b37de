// The Template tab's panel: selection and the production settings it writes,
// administrator mode behind a hashed lock password, and the button editor.
#include "kit/hostilefile.h"
#include "kit/testmain.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "admin/passwordhash.h"
#include "documents/cpass.h"
#include "shared/simplecrypt.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "ui/ctemplatebutton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {
// Production steps a template button clears: serial 0x400, stop 0x2, files
// 0x4 to 0x80, version 0x2000, sensor 0x800, turn off 0x1000, barcode 0x4000,
// clean calibration 0x8000, statement 0x10000, double check 0x20000.
constexpr quint32 ClearedSteps = 0x400 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80 | 0x2000 | 0x800 | 0x1000
                                 | 0x4000 | 0x8000 | 0x10000 | 0x20000;
}  // namespace

// The cases share one window and one temporary directory, made once, and init() puts the panel
// back to an empty state before each data row. Widgets are numbered from 1 and the records in
// templateButtons from 0, so Button(3) belongs to templateButtons[2]. A case changes the records
// directly, then either clicks a button, which goes through the selection, or calls
// UpdateTemplateButton, which redraws the panel for a given index, -1 being no selection.
class TestTemplatePanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Shared by all cases, so a file left by one case is still there for the next. Cases that need
    // a name to be free remove it first.
    QTemporaryDir m_dir;

    // A reference to the live record of the shared window: a write takes effect in memory at once,
    // but reaches the store only by a SaveSetting and the widgets only by a refresh or a click.
    settingStruct &Settings() { return m_window->m_mainApp->m_settings; }
    // k counts from 1, as in the widget names. findChild gives null for a name that does not
    // exist, and the callers use the result unchecked, so k must stay within the panel's 1 to 30.
    QPushButton *Button(int k) { return m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_%1").arg(k)); }
    QLabel *Caption(int k) { return m_window->findChild<QLabel *>(QStringLiteral("m_labelTemplateButton_%1").arg(k)); }
    QCheckBox *Admin() { return m_window->ui->m_checkBoxTemplateButtonAdmin; }
    QString Info() { return m_window->ui->m_labelTemplateButtonInfo->text(); }

    // A template file whose byte 1 is the family code.
    QString TemplateFile(int code)
    {
        // The path depends on the code alone, so a second call with the same code rewrites the
        // same bytes and returns the same path. buttonChangedInAnotherWindow compares paths on
        // that ground.
        const QString path = m_dir.filePath(QStringLiteral("template_%1.vxl").arg(code));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray("\xAA") + char(code) + QByteArray(30, '\0'));
        // The path is returned even if the file could not be opened. The panel then sees a missing
        // template, which shows up as the device q4LcdMu in the checks.
        return path;
    }

    // The next set-password dialog of the lock is answered with password, typed
    // twice, and OK.
    static void AnswerLockDialog(const QString &password)
    {
        // The answer has to be queued before the click that opens the dialog. The password is
        // captured by value because the handler runs after this function has returned.
        TestKit::Prompts().AnswerDialog([password](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass1"))->setText(password);
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass2"))->setText(password);
            // OK is really clicked, so that the dialog's own handling of the two typed passwords
            // runs; returning Accepted alone would skip it.
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return int(QDialog::Accepted);
        });
    }

private slots:
    void initTestCase()
    {
        // The iteration count is fixed before the window exists, so no case can make a hash under
        // another count.
        PasswordHash::SetIterations(1000);
        // A failure here ends the run: Qt Test skips the test functions when initTestCase fails,
        // so none of them meets a null window.
        QVERIFY(m_dir.isValid());
        m_window = MakeWindow();
    }

    void init()
    {
        // The reset covers what the cases change in the window's memory: the button records, the
        // lock, the production bits, the checkbox and the user administration switch.
        settingStruct &s = Settings();
        for (templateButtonStruct &record : s.templateButtons)
            record = templateButtonStruct();
        s.templateButtonPass.clear();
        // Clearing the field in memory is not enough. The window also takes a lock it finds in the
        // store, so one saved by an earlier case would make the next tick ask for a password.
        SettingsStore::Open()->remove(QStringLiteral("Settings/templateButtonPass"));
        s.prodStatus = 0;
        // setChecked does not emit clicked, so administrator mode is left and entered this way
        // without the password prompts that a click brings.
        Admin()->setChecked(false);
        m_window->m_mainApp->m_userAdmin->m_enabled = false;
        // This comes after the records and the checkbox are reset, because the refresh draws the
        // buttons from both.
        m_window->UpdateTemplateButton(-1);
        // Drops answers that an earlier case queued but did not use, and the recorded texts, which
        // several cases count or compare.
        TestKit::Prompts().Clear();
    }

    void selectionWritesTheProduction_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("info");
        // The info text is not built from the device name: code 17 gives the device q4Lcd, but the
        // text names a d4UveRo.
        QTest::newRow("q4Lcd 17") << 17 << true << "q4Lcd" << "Ready: Connect a d4UveRo...";
        QTest::newRow("uTote 33") << 33 << true << "uTote" << "Ready: Connect a logger...";
        QTest::newRow("q4Mu 16") << 16 << true << "q4Mu" << "Ready: Connect a q4Mu...";
        QTest::newRow("q4LcdMu 18") << 18 << true << "q4LcdMu" << "Ready: Connect a q4LcdMu...";
        // The code is unused here because no file is written. A template that cannot be read falls
        // back to the device q4LcdMu with the general logger text, while its path is still written
        // to prodTemplate.
        QTest::newRow("missing file 0") << 0 << false << "q4LcdMu" << "Ready: Connect a logger...";
    }
    void selectionWritesTheProduction()
    {
        QFETCH(int, code);
        QFETCH(bool, fileExists);
        QFETCH(QString, device);
        QFETCH(QString, info);
        settingStruct &s = Settings();
        const QString file = fileExists ? TemplateFile(code) : m_dir.filePath(QStringLiteral("gone.vxl"));
        // Record 2 is the third button, hence Button(3) below and the expected index 2.
        s.templateButtons[2] = templateButtonStruct{1, QStringLiteral("Freezer"), QString(), file};
        Button(3)->click();
        QCOMPARE(m_window->m_mainApp->m_templateButtonIndex, 2);
        QCOMPARE(s.prodTemplate, file);
        QCOMPARE(s.prodDeviceName, device);
        QCOMPARE(Info(), info);
        QVERIFY(Button(3)->isChecked());
        QCOMPARE(Caption(3)->text(), QStringLiteral("Freezer"));
        // The selected caption is marked by its style sheet, compared as an exact string, so a
        // change of spacing or order in it fails here too.
        QCOMPARE(Caption(3)->styleSheet(), QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;"));
        QVERIFY(Caption(3)->isEnabled());
        // Button 1 has an empty record and is not selected, so its caption stays disabled beside
        // the enabled one of button 3.
        QVERIFY(!Caption(1)->isEnabled());
    }

    // The expected values follow from ClearedSteps, 0x3FCFE. With all bits set, 0xFFFFFFFF without
    // that mask is 0xFFFC0301, and without 0x200 as well it is 0xFFFC0101.
    void productionBits_data()
    {
        QTest::addColumn<quint32>("before");
        QTest::addColumn<quint32>("after");
        // The production tab's own rule then drops the firmware upgrade (0x200)
        // together with the version check (0x2000) that it needs.
        QTest::newRow("all set") << 0xFFFFFFFFu << 0xFFFC0101u;
        // Starting from zero, 0x1 and 0x100 are on afterwards, so selecting a button sets these
        // two bits and does not merely keep them.
        QTest::newRow("all clear") << 0u << 0x00000101u;
    }
    void productionBits()
    {
        QFETCH(quint32, before);
        QFETCH(quint32, after);
        // Ties the list of steps to the numbers in the rows: 0x2 to 0x80 make 0xFE, and 0x400 to
        // 0x20000 make 0x3FC00, together 0x3FCFE. If a step is added to the list, this fails until
        // the rows are worked out again.
        QCOMPARE(ClearedSteps, 0x3FCFEu);
        Settings().templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), QString(), TemplateFile(17)};
        Settings().prodStatus = before;
        Button(1)->click();
        QCOMPARE(Settings().prodStatus, after);
    }

    // A second click on the selected button is a toggle: it sets the index back to -1 and takes
    // bit 0x1 away, but must leave unrelated production bits alone.
    void pressingAgainDeselects()
    {
        settingStruct &s = Settings();
        s.templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), QString(), TemplateFile(17)};
        Button(1)->click();
        QVERIFY(s.prodStatus & 0x1);
        // 0x40000 lies just above the highest cleared step, 0x20000. It is set after the
        // selection, so its survival below depends on the deselecting click alone.
        s.prodStatus |= 0x40000;
        Button(1)->click();
        QCOMPARE(m_window->m_mainApp->m_templateButtonIndex, -1);
        QVERIFY(!Button(1)->isChecked());
        QCOMPARE(Info(), QStringLiteral("Select a Template"));
        QCOMPARE(s.prodStatus & 0x1, 0u);
        QVERIFY(s.prodStatus & 0x40000);
    }

    // With user administration on and just a viewer logged in, a click must change nothing and
    // raise exactly one message. The button must also not stay pressed, although Qt toggles a
    // checkable button on the click itself.
    void refusedWithoutTheConfigureRight()
    {
        settingStruct &s = Settings();
        s.templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), QString(), TemplateFile(17)};
        CUserAdmin *admin = m_window->m_mainApp->m_userAdmin;
        // The users and the logged index are kept because init() resets m_enabled but neither of
        // these; without the copy, later cases would run as the viewer.
        const QList<userStruct> users = admin->m_users;
        const int logged = admin->m_loggedUser;
        userStruct viewer;
        viewer.userName = QStringLiteral("viewer");
        viewer.flags = userFlagViewer | userFlagActive;
        // The list holds just the viewer, so index 0 names that user. Administration is switched
        // on last, when list and index agree.
        admin->m_users = {viewer};
        admin->m_loggedUser = 0;
        admin->m_enabled = true;
        Button(1)->click();
        // The state is restored before the first check, since a failing QCOMPARE returns from the
        // function at once and would leave the viewer logged in for the cases that follow.
        admin->m_enabled = false;
        admin->m_users = users;
        admin->m_loggedUser = logged;
        QCOMPARE(m_window->m_mainApp->m_templateButtonIndex, -1);
        QVERIFY(!Button(1)->isChecked());
        QCOMPARE(s.prodStatus & 0x1, 0u);
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
    }

    // Outside administrator mode the panel shows enabled buttons and the info text; inside it
    // shows all 30 buttons and the edit button in place of the info text.
    void visibilityByAdminMode()
    {
        settingStruct &s = Settings();
        s.templateButtons[0].enable = 1;
        m_window->UpdateTemplateButton(-1);
        // isHidden tells whether the widget itself was hidden. isVisible would also depend on its
        // parents, such as a tab page or window that is not on screen.
        QVERIFY(!Button(1)->isHidden());
        QVERIFY(Button(2)->isHidden());
        QVERIFY(Caption(2)->isHidden());
        QVERIFY(m_window->ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(!m_window->ui->m_labelTemplateButtonInfo->isHidden());
        Admin()->setChecked(true);
        // The checkbox was set without a click, so the panel has to be refreshed by hand to follow
        // it.
        m_window->UpdateTemplateButton(-1);
        for (int k = 1; k <= 30; ++k)
            QVERIFY(!Button(k)->isHidden());
        QVERIFY(!m_window->ui->m_pushButtonTemplateButtonEdit->isHidden());
        QVERIFY(m_window->ui->m_labelTemplateButtonInfo->isHidden());
        // The edit button is shown but disabled, because with index -1 there is no button to edit.
        QVERIFY(!m_window->ui->m_pushButtonTemplateButtonEdit->isEnabled());
    }

    // Walks one button, record 3, through its whole life in administrator mode: selected while
    // disabled, edited, edit cancelled, disabled, enabled again. Each step relies on the selection
    // and record the former one left.
    void editEnableDisable()
    {
        settingStruct &s = Settings();
        Admin()->setChecked(true);
        m_window->UpdateTemplateButton(-1);
        // In administrator mode a button whose record is disabled can still be selected; that is
        // how an empty one gets its first content.
        Button(4)->click();
        QVERIFY(m_window->ui->m_pushButtonTemplateButtonEnable->isEnabled());
        QVERIFY(!m_window->ui->m_pushButtonTemplateButtonDisable->isEnabled());

        const QString file = TemplateFile(16);
        // The file is captured by reference, which holds because the dialog opens and closes
        // during the click below, while the local is alive.
        TestKit::Prompts().AnswerDialog([&file](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Fridge"));
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditTextTemplate"))->setText(file);
            return int(QDialog::Accepted);
        });
        m_window->ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(s.templateButtons[3].text, QStringLiteral("Fridge"));
        QCOMPARE(s.templateButtons[3].file, file);
        // Nothing pressed Enable: accepting the editor enables the record as well.
        QCOMPARE(s.templateButtons[3].enable, 1);
        // The edited button is the selected one, so its new template reaches the production
        // settings at once. Code 16 gives q4Mu.
        QCOMPARE(s.prodDeviceName, QStringLiteral("q4Mu"));
        QCOMPARE(Caption(4)->text(), QStringLiteral("Fridge"));

        // Cancelled: nothing changes.
        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            // The text is really changed before the dialog is rejected, so the check below shows
            // that the editor's changes do not reach the record on cancel.
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Other"));
            return int(QDialog::Rejected);
        });
        m_window->ui->m_pushButtonTemplateButtonEdit->click();
        QCOMPARE(s.templateButtons[3].text, QStringLiteral("Fridge"));

        // Disabling empties the record but keeps the button selected, index 3. An empty template
        // path then acts like a missing file: general logger text and device q4LcdMu.
        m_window->ui->m_pushButtonTemplateButtonDisable->click();
        QCOMPARE(s.templateButtons[3].enable, 0);
        QVERIFY(s.templateButtons[3].text.isEmpty());
        QVERIFY(s.templateButtons[3].file.isEmpty());
        QCOMPARE(m_window->m_mainApp->m_templateButtonIndex, 3);
        QCOMPARE(Info(), QStringLiteral("Ready: Connect a logger..."));
        QCOMPARE(s.prodDeviceName, QStringLiteral("q4LcdMu"));

        // Enabling sets the flag alone and brings back no content, so the button shows up outside
        // administrator mode with an empty caption.
        m_window->ui->m_pushButtonTemplateButtonEnable->click();
        QCOMPARE(s.templateButtons[3].enable, 1);
        Admin()->setChecked(false);
        m_window->UpdateTemplateButton(3);
        QVERIFY(!Button(4)->isHidden());
        QVERIFY(Caption(4)->text().isEmpty());
    }

    // The first tick without a lock offers to set one. Declining still enters administrator mode,
    // and no password is stored, so the mode stays unlocked.
    void firstAdminTickCancelled()
    {
        TestKit::Prompts().AnswerDialog([](QDialog *) { return int(QDialog::Rejected); });
        Admin()->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPass")});
        QVERIFY(Admin()->isChecked());
        QVERIFY(Settings().templateButtonPass.isEmpty());
    }

    // Follows one lock from its creation through leaving, a wrong password, the right one and a
    // cancelled prompt. The clicks alternate between entering and leaving, so their order matters.
    void lockPasswordIsAHash()
    {
        AnswerLockDialog(QStringLiteral("secret7"));
        Admin()->click();
        QVERIFY(Admin()->isChecked());
        const QString stored = Settings().templateButtonPass;
        QVERIFY(PasswordHash::IsHash(stored));
        QVERIFY(PasswordHash::Matches(stored, QStringLiteral("secret7")));
        QVERIFY(!stored.contains(QStringLiteral("secret7")));
        // The stored text must not be in the reversible form of m_crypt, which
        // scrambledLockPasswordBecomesAHash starts from; decrypting the hash yields nothing.
        QCOMPARE(m_window->m_mainApp->m_crypt->decryptToString(stored), QString());

        // Leaving admin mode asks nothing; entering it asks for the password.
        Admin()->click();
        QVERIFY(!Admin()->isChecked());
        TestKit::Prompts().AnswerText(QStringLiteral("wrong"));
        Admin()->click();
        QVERIFY(!Admin()->isChecked());
        TestKit::Prompts().AnswerText(QStringLiteral("secret7"));
        Admin()->click();
        QVERIFY(Admin()->isChecked());
        // Entering with the right password leaves the stored string as it was, character for
        // character; it is not hashed anew.
        QCOMPARE(Settings().templateButtonPass, stored);
        // Cancelling the prompt is no match.
        Admin()->click();
        TestKit::Prompts().AnswerText(QStringLiteral("secret7"), false);
        Admin()->click();
        QVERIFY(!Admin()->isChecked());
    }

    // A lock set in another window on the same settings (or on another
    // computer sharing them) holds in this one, whose record was read before:
    // entering administrator mode asks for that password, and no second lock
    // replaces it.
    void lockSetInAnotherWindowHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("admin");
        QTest::newRow("the other's password") << "secret7" << true;
        QTest::newRow("a wrong password") << "wrong" << false;
        // The empty text also marks the cancelled prompt: the test passes !typed.isEmpty() as the
        // answer's accepted flag.
        QTest::newRow("prompt cancelled") << "" << false;
    }
    void lockSetInAnotherWindowHolds()
    {
        QFETCH(QString, typed);
        QFETCH(bool, admin);
        // The second window has to be made before the lock is set, so that its own record is still
        // without one. The next line makes sure of that.
        const std::unique_ptr<MainWindow> other = MakeWindow();
        QVERIFY(other->m_mainApp->m_settings.templateButtonPass.isEmpty());
        AnswerLockDialog(QStringLiteral("secret7"));
        Admin()->click();
        QVERIFY(Admin()->isChecked());
        // The lock is read from the store, not from this window's memory, since the store is the
        // one place where the other window can learn of it.
        const QString lock = StoredSettings().templateButtonPass;
        QVERIFY(PasswordHash::Matches(lock, QStringLiteral("secret7")));
        // Removes the record of the dialog that set the first lock; otherwise the check for no
        // dialog below would find it.
        TestKit::Prompts().Clear();

        // The other window sets a lock of its own if it is offered to.
        AnswerLockDialog(QStringLiteral("mine99"));
        // Both kinds of answer are waiting: one for a set-password dialog, one for a password
        // prompt. Which one the window uses shows whether it noticed the lock, and the list of
        // dialogs must stay empty.
        TestKit::Prompts().AnswerText(typed, !typed.isEmpty());
        QCheckBox *otherAdmin = other->ui->m_checkBoxTemplateButtonAdmin;
        otherAdmin->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList());
        QCOMPARE(otherAdmin->isChecked(), admin);
        // The edit button is visible in administrator mode alone, so the panel itself must agree
        // with the checkbox.
        QCOMPARE(!other->ui->m_pushButtonTemplateButtonEdit->isHidden(), admin);
        // Whatever this window does next, the store keeps the one lock.
        QVERIFY(other->m_mainApp->m_file->SaveSetting(&other->m_mainApp->m_settings));
        QCOMPARE(StoredSettings().templateButtonPass, lock);
    }

    // The settings file damaged on disk since this window read it (cut in a
    // line, so that it reads with an error, or cut at a line end, so that it
    // lacks every key after the cut): the lock is the one this window holds,
    // not the empty one a broken file gives; no new lock is offered, and the
    // next save stores the lock held.
    void lockHeldWhenTheStoreReadsDamaged_data()
    {
        QTest::addColumn<QByteArray>("tail");
        // The tail is the start of a line with no equals sign and no line end, so the file breaks
        // off inside an entry. With an empty tail the file ends on a whole line and just lacks the
        // later keys.
        QTest::newRow("cut in a line") << QByteArray("modeCel");
        QTest::newRow("cut at a line end") << QByteArray();
    }
    void lockHeldWhenTheStoreReadsDamaged()
    {
        QFETCH(QByteArray, tail);
        AnswerLockDialog(QStringLiteral("secret7"));
        Admin()->click();
        QVERIFY(Admin()->isChecked());
        // Leaves administrator mode again, so that the click after the damage is an entry and has
        // to check the lock.
        Admin()->click();
        QVERIFY(!Admin()->isChecked());
        TestKit::Prompts().Clear();

        QByteArray bytes;
        QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &bytes));
        // Finds the line end after the appVersion entry. What follows it is dropped, the lock's
        // key with it.
        const qsizetype cut = bytes.indexOf("\n", bytes.indexOf("appVersion="));
        QVERIFY(cut > 0);
        QFile file(SettingsStore::OwnFile());
        // WriteOnly truncates the file, so the shorter content replaces the old one and no former
        // bytes remain behind it.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(cut + 1) + tail);
        // Closing flushes the bytes to disk before the click makes the window read the file.
        file.close();

        AnswerLockDialog(QStringLiteral("mine99"));
        // A wrong password is given to the prompt: if the window took the damaged file for one
        // without a lock, it would offer the dialog or let the user in, and either fails a check
        // below.
        TestKit::Prompts().AnswerText(QStringLiteral("wrong"), true);
        Admin()->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList());
        QVERIFY(!Admin()->isChecked());
        QVERIFY(PasswordHash::Matches(Settings().templateButtonPass, QStringLiteral("secret7")));
        // A save of this window's settings writes the lock it holds back,
        // not the empty one of the lost key.
        QVERIFY(m_window->m_mainApp->m_file->SaveSetting(&Settings()));
        QVERIFY(PasswordHash::Matches(Settings().templateButtonPass, QStringLiteral("secret7")));
        QVERIFY(PasswordHash::Matches(StoredSettings().templateButtonPass, QStringLiteral("secret7")));
    }

    // A button another window on the same settings changed or disabled since
    // this one read them arms the production with what the button holds now.
    void buttonChangedInAnotherWindow_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("code");
        QTest::newRow("template replaced") << "replace" << true << "Freezer" << 16;
        // No code is needed, as the template is compared for armed rows alone.
        QTest::newRow("disabled") << "disable" << false << "" << 0;
        QTest::newRow("unchanged") << "" << true << "Fridge" << 17;
        // The production refreshes the panel after each logger it configured.
        QTest::newRow("replaced while selected") << "replace selected" << true << "Freezer" << 16;
    }
    // This window plays the one that changes the button, and the second window is the one under
    // test. Each row saves once before the second window is made and once after, so the second
    // window starts from an outdated record.
    void buttonChangedInAnotherWindow()
    {
        QFETCH(QString, change);
        QFETCH(bool, armed);
        QFETCH(QString, caption);
        QFETCH(int, code);
        settingStruct &s = Settings();
        s.templateButtons[0] = templateButtonStruct{1, QStringLiteral("Fridge"), QString(), TemplateFile(17)};
        QVERIFY(m_window->m_mainApp->m_file->SaveSetting(&s));
        const std::unique_ptr<MainWindow> other = MakeWindow();
        QCOMPARE(other->m_mainApp->m_settings.templateButtons.at(0).text, QStringLiteral("Fridge"));
        auto *button = other->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_1"));
        // The button is selected with the old template first, so the later refresh has to replace
        // settings that are already armed.
        if (change == QLatin1String("replace selected"))
            button->click();

        if (change.startsWith(QLatin1String("replace")))
            s.templateButtons[0] = templateButtonStruct{1, QStringLiteral("Freezer"), QString(), TemplateFile(16)};
        else if (change == QLatin1String("disable"))
            s.templateButtons[0] = templateButtonStruct();
        QVERIFY(m_window->m_mainApp->m_file->SaveSetting(&s));

        // Here the refresh stands in for the click, because clicking the selected button again
        // would deselect it.
        if (change == QLatin1String("replace selected"))
            other->UpdateTemplateButton(0);
        else
            button->click();
        const settingStruct &there = other->m_mainApp->m_settings;
        QCOMPARE(bool(there.prodStatus & 0x1), armed);
        QCOMPARE(button->isChecked(), armed);
        // The second window is not in administrator mode, so a button that turns out to be
        // disabled disappears on the click.
        QCOMPARE(button->isHidden(), !armed);
        QCOMPARE(other->findChild<QLabel *>(QStringLiteral("m_labelTemplateButton_1"))->text(), caption);
        if (armed) {
            QCOMPARE(there.prodTemplate, TemplateFile(code));
            QCOMPARE(there.prodDeviceName, code == 16 ? QStringLiteral("q4Mu") : QStringLiteral("q4Lcd"));
        }
        // The other window's next save keeps the button as it is stored.
        QVERIFY(other->m_mainApp->m_file->SaveSetting(&other->m_mainApp->m_settings));
        QCOMPARE(StoredSettings().templateButtons.at(0).text, caption);
    }

    void scrambledLockPasswordBecomesAHash()
    {
        // A lock in the old reversible form is put into the window's record. The right password
        // opens it once, and the same entry replaces it by a hash.
        Settings().templateButtonPass = m_window->m_mainApp->m_crypt->encryptToString(QStringLiteral("old1"));
        TestKit::Prompts().AnswerText(QStringLiteral("old1"));
        Admin()->click();
        QVERIFY(Admin()->isChecked());
        QVERIFY(PasswordHash::Matches(Settings().templateButtonPass, QStringLiteral("old1")));
    }

    // The editor works on a copy: GetTB returns the edited values, while the record handed in
    // keeps its caption to the end of the case.
    void editorEdges()
    {
        settingStruct &s = Settings();
        templateButtonStruct record{0, QStringLiteral("Cap"), QStringLiteral("/p.png"), QStringLiteral("/t.vxl")};
        CTemplateButton editor(m_window.get(), 0, &record, &s);
        QCOMPARE(editor.objectName(), QStringLiteral("CTemplateButton"));
        QCOMPARE(editor.windowTitle(), QStringLiteral("VexloManager 1.26.14"));
        QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("m_labelTemplate"))->text(), QStringLiteral("Template #0"));
        // A typed picture path without leaving the field is taken.
        editor.findChild<QLineEdit *>(QStringLiteral("m_lineEditTextPicture"))->setText(QStringLiteral("/typed.png"));
        editor.findChild<QLineEdit *>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Cap 2"));
        QCOMPARE(editor.GetTB().picture, QStringLiteral("/typed.png"));
        QCOMPARE(editor.GetTB().text, QStringLiteral("Cap 2"));
        // Cancelled file dialogs keep the paths.
        editor.findChild<QPushButton *>(QStringLiteral("m_pushButtonPicture"))->click();
        // No file answer has been queued up to here, so both file dialogs count as cancelled.
        // AnswerFile below supplies a path for the one after.
        editor.findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate"))->click();
        QCOMPARE(editor.GetTB().picture, QStringLiteral("/typed.png"));
        QCOMPARE(editor.GetTB().file, QStringLiteral("/t.vxl"));
        TestKit::Prompts().AnswerFile(QStringLiteral("/chosen.vxl"));
        editor.findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate"))->click();
        QCOMPARE(editor.GetTB().file, QStringLiteral("/chosen.vxl"));
        QCOMPARE(record.text, QStringLiteral("Cap"));
    }

    // Keys typed inside a field land where the cursor is: the refresh after each
    // key must not move the cursor. Each row: the field, its text, the cursor
    // position, the keys typed and the text afterwards.
    void typingInsideAField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        // Typing at position 2 of Fridge gives Fr, XY, idge. If a refresh set the text anew after
        // the X, the cursor would jump to the end and the result would be FrXidgeY.
        QTest::newRow("caption, middle") << "m_lineEditText" << "Fridge" << 2 << "XY" << "FrXYidge";
        QTest::newRow("caption, start") << "m_lineEditText" << "Fridge" << 0 << "A " << "A Fridge";
        QTest::newRow("caption, end") << "m_lineEditText" << "Fridge" << 6 << " 2" << "Fridge 2";
        QTest::newRow("caption, empty") << "m_lineEditText" << "" << 0 << "Cold" << "Cold";
        QTest::newRow("picture, middle") << "m_lineEditTextPicture" << "/p.png" << 2 << "ic" << "/pic.png";
        QTest::newRow("template, middle") << "m_lineEditTextTemplate" << "/t.vxl" << 2 << "em" << "/tem.vxl";
    }
    void typingInsideAField()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        templateButtonStruct record{0, QStringLiteral("Cap"), QStringLiteral("/p.png"), QStringLiteral("/t.vxl")};
        // The picture and template rows use the paths already in the record, so just the caption
        // needs to be replaced.
        if (field == QLatin1String("m_lineEditText"))
            record.text = before;
        CTemplateButton editor(m_window.get(), 0, &record, &Settings());
        QLineEdit *edit = editor.findChild<QLineEdit *>(field);
        QCOMPARE(edit->text(), before);
        edit->setCursorPosition(cursor);
        // The keys are sent one by one, so the editor refreshes between them. A single setText
        // would not show a cursor that moves.
        QTest::keyClicks(edit, keys);
        QCOMPARE(edit->text(), after);
        // The cursor must end right behind the typed text: 2 plus two keys gives 4 in the first
        // row.
        QCOMPARE(edit->cursorPosition(), cursor + int(keys.size()));
        const templateButtonStruct result = editor.GetTB();
        QCOMPARE(field == QLatin1String("m_lineEditText") ? result.text
                 : field == QLatin1String("m_lineEditTextPicture") ? result.picture
                                                                    : result.file,
                 after);
    }

    void missingPictureGivesAnEmptyIcon()
    {
        Settings().templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), m_dir.filePath("none.png"), QString()};
        // The button gets an icon first, so an empty one afterwards proves that the refresh
        // cleared it and not that it never had one.
        Button(1)->setIcon(QIcon(QPixmap(8, 8)));
        m_window->UpdateTemplateButton(-1);
        QVERIFY(Button(1)->icon().isNull());
        // The icon size is fixed at 80 by 80, even with no picture to show.
        QCOMPARE(Button(1)->iconSize(), QSize(80, 80));
    }

    // A button's picture is read as every file the program is given: what is
    // no regular file gives an empty icon at once, a picture or a link to one
    // is shown.
    void pictureThatIsNoFileNeverHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("shown");
        for (const char *kind : {"fifo", "character device", "link to /dev/zero", "oversized"})
            QTest::newRow(kind) << kind << false;
        QTest::newRow("picture") << "picture" << true;
        QTest::newRow("link to a picture") << "link to a picture" << true;
    }
    void pictureThatIsNoFileNeverHoldsTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, shown);
        const QString picture = m_dir.filePath(QStringLiteral("real.png"));
        QVERIFY(QPixmap(4, 4).save(picture, "PNG"));
        const QString path = m_dir.filePath(QStringLiteral("chosen.png"));
        // All rows share this path, and QFile::copy and QFile::link fail when the target exists.
        // Removing it here also clears what a row left behind when a check ended it early.
        QFile::remove(path);
        // Declared outside the branches so that the guard of a FIFO lives until the refresh has
        // been timed.
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("picture"))
            QVERIFY(QFile::copy(picture, path));
        else if (kind == QLatin1String("link to a picture"))
            QVERIFY(QFile::link(picture, path));
        else
            QVERIFY(TestKit::MakeHostileFile(kind, path, &fifo));
        Settings().templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), path, QString()};
        QElapsedTimer timer;
        timer.start();
        m_window->UpdateTemplateButton(-1);
        // Reading a FIFO can wait without end and /dev/zero never ends, so the limit tells a
        // refused picture from one that is being read.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(!Button(1)->icon().isNull(), shown);
        QFile::remove(path);
    }

    // Every button may name a picture of many megapixels (a photograph, or a
    // small file that unpacks to a huge image): a refresh of the buttons, as
    // every click on one makes, never holds the window, and a picture
    // unchanged since it was shown is not read again.
    void largePicturesOnEveryButtonNeverHoldTheWindow()
    {
        const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
        {
            // 16 million pixels of one value, which PNG packs into a small file: the size on disk
            // says little about the cost of showing it. The block frees the image before the
            // timing starts.
            QImage image(4000, 4000, QImage::Format_Grayscale8);
            image.fill(0);
            QVERIFY(image.save(huge, "PNG"));
        }
        const QString photo = m_dir.filePath(QStringLiteral("photo.png"));
        {
            QImage image(1200, 900, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            QVERIFY(image.save(photo, "PNG"));
        }
        // Even indexes get the huge picture and odd ones the photograph, so Button(1), index 0,
        // stays without an icon and Button(2), index 1, shows one.
        for (int i = 0; i < Settings().templateButtons.size(); ++i)
            Settings().templateButtons[i] =
                templateButtonStruct{1, QStringLiteral("B%1").arg(i), i % 2 ? photo : huge, QString()};
        QElapsedTimer timer;
        timer.start();
        m_window->UpdateTemplateButton(-1);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // No icon is made of the huge one; the photograph is shown.
        QVERIFY(Button(1)->icon().isNull());
        QVERIFY(!Button(2)->icon().isNull());

        int reads = 0;
        // Counts the reads that go through DeviceFile. The first refresh has already loaded the
        // pictures, so two more with unchanged files must add none.
        DeviceFile::SetReadObserver([&reads](const QString &, qint64, qint64 *) {
            ++reads;
            return 0;
        });
        m_window->UpdateTemplateButton(-1);
        m_window->UpdateTemplateButton(-1);
        // The observer holds a reference to the local counter, so it is removed before the checks,
        // which may return early.
        DeviceFile::SetReadObserver({});
        QCOMPARE(reads, 0);
        QVERIFY(!Button(2)->icon().isNull());
        QFile::remove(huge);
        QFile::remove(photo);
    }

    // Settings brought from elsewhere may name a FIFO as a button's picture:
    // the window still opens, with an empty icon.
    void startWithAPictureThatIsAFifo()
    {
        const QString path = m_dir.filePath(QStringLiteral("start.png"));
        QFile::remove(path);
        const FifoGuard fifo(path, 5000);
        QVERIFY(fifo.Made());
        // A copy is changed, so the shared window's own record does not name the FIFO; the new
        // window gets it from the store.
        settingStruct s = Settings();
        s.modeTemplateEnable = 1;
        s.templateButtons[0] = templateButtonStruct{1, QStringLiteral("A"), path, QString()};
        QVERIFY(m_window->m_mainApp->m_file->SaveSetting(&s));
        QElapsedTimer timer;
        timer.start();
        const std::unique_ptr<MainWindow> started = MakeWindow();
        // The limit is wider than for a refresh because it covers the building of a whole window.
        QVERIFY2(timer.elapsed() < 4000, qPrintable(QString::number(timer.elapsed())));
        auto *button = started->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_1"));
        QVERIFY(button);
        QVERIFY(button->icon().isNull());
        QFile::remove(path);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included after it.
VEXLO_TEST_MAIN(TestTemplatePanel)
#include "tst_templatepanel.moc"
