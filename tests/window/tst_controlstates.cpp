// Control state refresh: the rights and edition matrix, the start and stop
// picture, production rules, the device-list pane, the title, and the shell
// actions that guard or lead into other parts.
#include "ui_mainwindow.h"
#include "windowfixture.h"
#include "window/documentfixture.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "kit/testprompter.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "ui/windowrules.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <functional>

using namespace WindowFixture;

namespace {

// A file prompt during which something else happens, as the tick does while
// the dialog's event loop runs.
class BusyFilePrompter : public TestPrompter
{
public:
    // Path handed back as the chosen file. Left empty it stands for a cancelled dialog.
    QString answer;
    // Runs synchronously inside OpenFileName, before the answer is returned, so the handler under
    // test resumes with the logger list already changed.
    std::function<void()> whileOpen;

    QString OpenFileName(QObject *, const QString &, const QString &, const QString &) override
    {
        // Calling an empty std::function throws std::bad_function_call, so the hook stays
        // optional.
        if (whileOpen)
            whileOpen();
        return answer;
    }
};

}  // namespace

// Drives a real MainWindow through its slots and UpdateControls, then checks widget states,
// settings, logger data and recorded prompts. Qt Test calls init and cleanup around every test
// function and every data row, so no row sees the window of the one before. Index 0 of the logger
// list starts as the q4Lcd document with serial 123456, and several tests count on that position.
class TestControlStates : public QObject
{
    Q_OBJECT

private:
    // The user administration with one user of the given rights ("ACDV").
    void LogIn(bool enforced, bool loggedIn, const QString &rights)
    {
        CMainApp *app = m_window->m_mainApp;
        // The object is kept when it exists, so a second LogIn in the same test changes the rights
        // of the same administration instead of replacing it.
        if (!app->m_userAdmin)
            app->m_userAdmin = new CUserAdmin(app);
        CUserAdmin *admin = app->m_userAdmin;
        userStruct user;
        user.userName = QStringLiteral("tester");
        // The active flag is set whatever the rights, so a row with few rights tests those rights
        // and not an inactive user.
        user.flags = userFlagActive;
        if (rights.contains(QLatin1Char('A')))
            user.flags |= userFlagAdmin;
        if (rights.contains(QLatin1Char('C')))
            user.flags |= userFlagConfigure;
        if (rights.contains(QLatin1Char('D')))
            user.flags |= userFlagDownload;
        if (rights.contains(QLatin1Char('V')))
            user.flags |= userFlagViewer;
        // The list is replaced as a whole, which makes index 0 the one valid user for
        // m_loggedUser.
        admin->m_users = {user};
        admin->m_enabled = enforced;
        // m_loggedUser is an index into m_users, with -1 for nobody. With loggedIn false the user
        // and the rights still exist but must not count.
        admin->m_loggedUser = loggedIn ? 0 : -1;
    }

    // A q4LcdMu document with the given password appended to the window.
    std::shared_ptr<Cq4LcdMu> AppendQ4LcdMu(const QString &password, bool refused)
    {
        // The driver is returned so that the caller can read the header in Vexlo after a handler
        // has written to it or refused to.
        auto driver = std::make_shared<Cq4LcdMu>(m_window->m_mainApp);
        Q4LcdMuImage::Load(driver.get(), Q4LcdMuImage::Header({2000, 2100}));
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        // The image has to be loaded and the driver attached before this decodes the header into
        // the logger. Type, password and refusal are set afterwards, so nothing the decoding
        // leaves in those fields can replace the values the test asked for.
        driver->CopyQ4Lcd2Log(&logger);
        logger.loggerType = LoggerType::q4LcdMu;
        logger.password = password;
        logger.passwordRefused = refused;
        // Start value that the tests watch: applying a template or profile turns it to 0, a
        // refusal leaves it at 1.
        logger.loadedFromFile = 1;
        Append(m_window.get(), logger);
        return driver;
    }

private slots:
    void init()
    {
        // The prompter and the list of opened addresses are shared by the whole program, so
        // leftovers of an earlier test would spoil the exact comparisons made here.
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
        m_window = MakeWindow();
        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("123456"), 0x01);
        logger.loggerPath = TestKit::Home() + QStringLiteral("/doc.vxl");
        Append(m_window.get(), logger);
    }
    // Qt Test also calls this after a failed test, so the window is gone before the next init
    // builds one.
    void cleanup() { m_window.reset(); }

    // Expected states per set of rights. In these rows opening and closing follow V, configuration
    // follows C, and exports and saving need D or V: "C" alone gives neither, "CD" gives both
    // without opening. Backup needs A under an enforced administration, so it stays hidden when
    // the administration is off although everything else is allowed.
    void rightsMatrix_data()
    {
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("openClose");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("backup");
        QTest::newRow("administration off") << false << "" << true << true << true << true << false;
        QTest::newRow("C only") << true << "C" << false << true << false << false << false;
        QTest::newRow("V only") << true << "V" << true << false << true << true << false;
        QTest::newRow("C and D") << true << "CD" << false << true << true << true << false;
        // An administrator holds every right (the user administration answers so).
        QTest::newRow("administrator") << true << "A" << true << true << true << true << true;
        QTest::newRow("everything") << true << "ACDV" << true << true << true << true << true;
    }
    // Sets the logger's header, then the user, and refreshes last, because the states are computed
    // in UpdateControls. The firmware action is checked in one direction: without the configure
    // right it must be off, while with it other conditions, such as a plugged partner volume, may
    // still turn it off.
    void rightsMatrix()
    {
        QFETCH(bool, enforced);
        QFETCH(QString, rights);
        QFETCH(bool, openClose);
        QFETCH(bool, configure);
        QFETCH(bool, exports);
        QFETCH(bool, save);
        QFETCH(bool, backup);
        // A logger whose own state allows a configuration: a full battery,
        // trips left, a manual start.
        CLoggerDriver *driver = m_window->m_mainApp->m_loggers[0].m_driver.get();
        // Copies the present header into a new buffer and overwrites three fields in it, so the
        // remaining bytes stay as the fixture made them.
        driver->Vexlo = Bytes(0).Raw(0, driver->Vexlo)
                            .U16LE(q4LcdHeader::vBatt, 300)
                            .U16LE(q4LcdHeader::maxTrip, 0xFFFF)
                            .U32LE(q4LcdHeader::status, 0x01 | 0x02);
        LogIn(enforced, true, rights);
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        for (QAction *action : {ui->m_actionOpen, ui->m_actionCloseCurrentFile, ui->m_actionCloseAllFiles})
            QCOMPARE(action->isEnabled(), openClose);
        // Without the user administration the logger's own state decides these.
        if (enforced) {
            QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configure);
            QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), configure);
        }
        QCOMPARE(ui->m_actionLoadTemplate->isEnabled(), configure);
        // Production writes to every logger plugged in next.
        QCOMPARE(ui->m_checkBoxProdStressTestEnable->isEnabled(), configure);
        // A firmware upgrade erases the logger and writes its configuration.
        if (!configure)
            QVERIFY(!ui->m_actionFirmware->isEnabled());
        for (QAction *action : {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
            QCOMPARE(action->isEnabled(), exports);
        QCOMPARE(ui->m_actionSave->isEnabled(), save);
        QCOMPARE(ui->m_actionSave_As->isEnabled(), save);
        // Preferences stay reachable in all rows, even for a user without the configure right.
        QVERIFY(ui->m_actionPreferences->isEnabled());
        // QAction::isVisible reports the action's own property, so these checks work although the
        // window is never shown in this test.
        QCOMPARE(ui->m_actionUserAdminLogout->isVisible(), enforced);
        QCOMPARE(ui->m_actionUserAdminBackup->isVisible(), backup);
        QCOMPARE(ui->m_actionUserAdminRestore->isVisible(), backup);
    }

    // Calls the slots directly, past the disabled widgets, so a right that is checked only by
    // greying out a control would fail here.
    void handlersCheckRightsThemselves()
    {
        LogIn(true, true, QStringLiteral("D"));
        // The widgets may be enabled by anything else; the handler still refuses.
        m_window->on_m_actionLoadTemplate_triggered();
        m_window->on_m_actionCloseAllFiles_triggered();
        m_window->on_m_pushButtonConfigureLogger_clicked();
        m_window->on_m_actionFirmware_triggered();
        m_window->on_m_checkBoxProdStressTestEnable_clicked(true);
        // Five calls must give five refusals and no other text, so each handler refuses once and
        // does not go on to another message.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList(5, WindowRules::RefusedText()));
        // The production bit must stay clear even though the check box handler was called with
        // true.
        QVERIFY(!(m_window->m_mainApp->m_settings.prodStatus & 0x1u));
        // The refusal has to come before any file or settings dialog is opened, not after the user
        // has picked something.
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("open")).isEmpty());
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        // Nobody logged in: nothing is allowed either.
        LogIn(true, false, QStringLiteral("ACDV"));
        // Drops the five refusals recorded above, so the single text counted next belongs to this
        // call.
        TestKit::Prompts().Clear();
        m_window->on_m_actionCloseAllFiles_triggered();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
    }

    // A file dropped on the window while the user may not open files is
    // refused aloud, not passed over.
    void aDropWithoutTheOpenRightIsRefusedAloud()
    {
        // C gives configuration but not opening, as the "C only" row of rightsMatrix expects.
        LogIn(true, true, QStringLiteral("C"));
        m_window->UpdateControls();
        QVERIFY(!m_window->ui->m_actionOpen->isEnabled());
        // A real document is written, so the refusal cannot be put down to a missing or unreadable
        // file.
        const QString path = DocumentFixture::WriteQ4LcdFile(QStringLiteral("dropped.vxl"));
        DocumentFixture::Drop(m_window.get(), path);
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        // The window is not shown here, so isVisible would be false for any child. isHidden tells
        // whether the label itself was hidden, which is what matters.
        QVERIFY(failure && !failure->isHidden());
        QCOMPARE(failure->text(), WindowRules::RefusedText());
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
    }

    void editionModes()
    {
        // A reference to the window's own settings: the modes written below take effect at the
        // next UpdateControls, not at the assignment.
        settingStruct &s = m_window->m_mainApp->m_settings;
        Ui::MainWindow *ui = m_window->ui;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->UpdateControls();
        // isVisibleTo ignores whether the window itself is on screen and looks at the widget and
        // the parents between them.
        QVERIFY(!ui->m_pushButtonCalDateUpdate->isVisibleTo(m_window.get()));
        QVERIFY(!ui->m_spinBoxConfOffsetTemp->isVisibleTo(m_window.get()));
        QVERIFY(!ui->m_lineEditConfCurrentTrip->isVisibleTo(m_window.get()));
        QVERIFY(!ui->m_comboBoxConfProfile->isVisibleTo(m_window.get()));
        QVERIFY(!ui->m_actionExportBatchText->isVisible());
        QVERIFY(ui->m_actionFirmware->isEnabled());
        QVERIFY(ui->m_actionReassessment->isEnabled());

        s.modeCalDateUpdateEnable = 1;
        s.flagAutoUpgradeDisable = true;
        s.modeUserOffsetEnable = 1;
        s.modeDeviceEditEnable = 1;
        s.modeProfilesEnable = 1;
        m_window->UpdateControls();
        QVERIFY(ui->m_pushButtonCalDateUpdate->isVisibleTo(m_window.get()));
        // Shown is not the same as usable: with these settings the button appears but stays
        // disabled.
        QVERIFY(!ui->m_pushButtonCalDateUpdate->isEnabled());
        QVERIFY(ui->m_spinBoxConfOffsetTemp->isVisibleTo(m_window.get()));
        QVERIFY(ui->m_lineEditConfCurrentTrip->isVisibleTo(m_window.get()));
        // The calendar date field is hidden in the same state in which the update button is shown.
        QVERIFY(!ui->m_dateEditConfCalDate->isVisibleTo(m_window.get()));
    }

    // The serial decides whether the identity fields can be typed in: 12000000 counts as blank and
    // is editable, 123456 is a real one and is locked, unless modeDeviceEditEnable is 1.
    void serialDecidesEditing_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("deviceEdit");
        QTest::addColumn<bool>("editable");
        QTest::newRow("blank serial") << "12000000" << 0 << true;
        QTest::newRow("real serial") << "123456" << 0 << false;
        QTest::newRow("real serial, edit mode") << "123456" << 1 << true;
    }
    void serialDecidesEditing()
    {
        QFETCH(QString, serial);
        QFETCH(int, deviceEdit);
        QFETCH(bool, editable);
        m_window->m_mainApp->m_settings.modeDeviceEditEnable = deviceEdit;
        // The configuration tab shows the serial of the logger's header.
        m_window->m_mainApp->m_loggers[0] = Q4Lcd(m_window->m_mainApp, serial, 0x01);
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), serial);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->isReadOnly(), !editable);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceName->isReadOnly(), !editable);
        // Stays read-only in all three rows, so neither a blank serial nor the edit mode opens the
        // firmware version.
        QVERIFY(m_window->ui->m_lineEditConfFirmwareVersion->isReadOnly());
    }

    // editionModes finds both actions enabled when the test plugs in nothing. Here the volume
    // named Rv7LcdSu turns off the firmware action and must leave the reassessment alone.
    void partnerVolumeBlocksFirmware()
    {
        // Has to live until the end of the test, since UpdateControls looks at the volumes while
        // it runs.
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("Rv7LcdSu")).Write(QStringLiteral("x.txt"), "x");
        m_window->UpdateControls();
        QVERIFY(!m_window->ui->m_actionFirmware->isEnabled());
        QVERIFY(m_window->ui->m_actionReassessment->isEnabled());
    }

    void startStopPicture()
    {
        // A Q5 document has no tab filler: the condition boxes keep what is ticked.
        loggerStruct q5;
        q5.loggerType = LoggerType::Q5;
        // The type is stored twice, in the decoded field and in the raw internal bytes, and both
        // have to agree.
        q5.loggerInternal.bytes[2] = LoggerType::Q5;
        m_window->m_mainApp->m_loggers[0] = q5;
        Ui::MainWindow *ui = m_window->ui;
        // Ticked before the refresh, because UpdateControls derives the picture and the enabled
        // editors from the boxes.
        ui->m_checkBoxConfStartTime->setChecked(true);
        ui->m_checkBoxConfStopDelay->setChecked(true);
        m_window->UpdateControls();
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), QStringLiteral("image: url(:/Pictures/confArrow_H_M.png)"));
        // Each editor follows its own box: start time and stop delay are ticked and usable, start
        // delay is not ticked and stays disabled.
        QVERIFY(ui->m_dateTimeEditConfStartTime->isEnabled());
        QVERIFY(!ui->m_dateTimeEditConfStartDelay->isEnabled());
        QVERIFY(ui->m_dateTimeEditConfStopDelay->isEnabled());
        // A combination without a picture keeps the previous one.
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStartDelay->setChecked(true);
        ui->m_checkBoxConfStopDelay->setChecked(false);
        m_window->UpdateControls();
        // Start delay with no stop condition has no picture of its own, so the style sheet set by
        // the first refresh must still be there.
        QCOMPARE(ui->m_labelConfStartStopArrow->styleSheet(), QStringLiteral("image: url(:/Pictures/confArrow_H_M.png)"));
    }

    // The prefix is replaced with regard to case: Rv7LcdSu becomes q4LcdSu, while rv7Mu stays as
    // it is and then loses the turn-off option.
    void productionDeviceName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("turnOff");
        QTest::newRow("partner prefix") << "Rv7LcdSu" << "q4LcdSu" << true;
        QTest::newRow("lower-case prefix kept") << "rv7Mu" << "rv7Mu" << false;
        QTest::newRow("q4Mu") << "q4Mu" << "q4Mu" << true;
    }
    void productionDeviceName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, after);
        QFETCH(bool, turnOff);
        settingStruct &s = m_window->m_mainApp->m_settings;
        s.prodDeviceName = stored;
        // Both bits start set, giving 0x1200. The refresh must clear 0x200 in all rows, but 0x1000
        // only where the device cannot be turned off: q4Mu keeps it, rv7Mu loses it.
        s.prodStatus = 0x1000 | 0x200;  // turn off; firmware upgrade without the version check
        m_window->UpdateControls();
        QCOMPARE(s.prodDeviceName, after);
        QCOMPARE(m_window->ui->m_checkBoxProdTurnOffLogger->isEnabled(), turnOff);
        // The stored bit is checked as well as the box, since a disabled box over a set bit would
        // still leave the option active in the settings.
        QCOMPARE(bool(s.prodStatus & 0x1000), turnOff);
        QCOMPARE(m_window->ui->m_checkBoxProdTurnOffLogger->isChecked(), turnOff);
        QVERIFY(!(s.prodStatus & 0x200));
        QVERIFY(!m_window->ui->m_checkBoxProdUpgradeFirmware->isEnabled());
    }

    // One action steps through three layouts held in apparenceConfFrame. From 0 the presses give 1
    // (pane with status group), 2 (pane hidden) and 0 again (pane without status group).
    void deviceListCycles()
    {
        settingStruct &s = m_window->m_mainApp->m_settings;
        s.apparenceConfFrame = 0;
        // isVisible on the dock is true only inside a shown window, so the window has to be on
        // screen first.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Ui::MainWindow *ui = m_window->ui;
        const QList<QPair<bool, bool>> expected = {{true, true}, {false, false}, {true, false}};
        for (int press = 0; press < 3; ++press) {
            m_window->on_m_actionDeviceList_toggled(true);
            QCOMPARE(s.apparenceConfFrame, (press + 1) % 3);
            QCOMPARE(ui->m_dockWidgetFile->isVisible(), expected.at(press).first);
            // isVisibleTo leaves out the dock's own state, so the false expected on the second
            // press means the group is hidden in its own right and not merely along with the dock.
            QCOMPARE(ui->m_groupBoxStatus->isVisibleTo(ui->m_dockWidgetFile), expected.at(press).second);
        }
        // An out-of-range value must restart at 0. Plain counting would give (7 + 1) % 3 = 2, so
        // the range has to be checked separately. The slot is called with false here, and the
        // argument makes no difference to the step.
        s.apparenceConfFrame = 7;
        m_window->on_m_actionDeviceList_toggled(false);
        QCOMPARE(s.apparenceConfFrame, 0);
    }

    void windowTitle()
    {
        // The title is built from the settings at the time of the call, so the changed mode shows
        // only after the second call, as a suffix to the same base title.
        m_window->UpdateWindowTitle();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("VexloManager 1.26.14 for Dalvier Canada"));
        m_window->m_mainApp->m_settings.modeTRWEnable = 1;
        m_window->UpdateWindowTitle();
        QCOMPARE(m_window->windowTitle(), QStringLiteral("VexloManager 1.26.14 for Dalvier Canada for Tarrow"));
    }

    void loadTemplateOfAnotherFamilyWarns()
    {
        const QString path = TestKit::Home() + QStringLiteral("/mu.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sixteen bytes are far less than a header, yet the mismatch is the one message expected,
        // so the type in byte 1 is judged before the length can matter.
        file.write(Bytes(16).U8(0, 0xAA).U8(1, LoggerType::q4LcdMu));
        // Closing writes the buffered bytes to disk before the handler opens the same path.
        file.close();
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("The selected template doesn't match the curent device: 11 - 12")});
        // Cancelling the file dialog changes nothing.
        TestKit::Prompts().Clear();
        // Reset first, so that a true value at the end could only come from the cancelled call.
        m_window->m_refreshRequest = false;
        m_window->on_m_actionLoadTemplate_triggered();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(!m_window->m_refreshRequest);
    }

    void loadTemplateStaysWithTheChosenLogger_data()
    {
        QTest::addColumn<bool>("chosenLeaves");
        QTest::newRow("another logger plugged in") << false;
        QTest::newRow("chosen logger unplugged") << true;
    }
    // The logger list changes while the file dialog is open. The template must go to the logger
    // that was current when the dialog opened, or to none if that one has left, and never to
    // whatever now sits at its index.
    void loadTemplateStaysWithTheChosenLogger()
    {
        QFETCH(bool, chosenLeaves);
        const QString path = TestKit::Home() + QStringLiteral("/lcd.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Bytes(512).U8(0, 0xAA).U8(1, LoggerType::q4Lcd));  // a whole header: a damaged template is refused
        file.close();
        CMainApp *app = m_window->m_mainApp;
        // Starts at 1 so that a 0 afterwards marks the logger that took the template.
        app->m_loggers[0].loadedFromFile = 1;

        BusyFilePrompter prompter;
        prompter.answer = path;
        // Appending can move the list's storage and removing shifts the indexes, so neither a
        // reference nor an index kept across the dialog still points to the chosen logger.
        prompter.whileOpen = [this, app, chosenLeaves] {
            if (chosenLeaves)
                app->m_loggers.removeAt(0);
            loggerStruct plugged = Q4Lcd(app, QStringLiteral("654321"), 0x01);
            plugged.loadedFromFile = 1;
            Append(m_window.get(), plugged);
        };
        Prompter::Install(&prompter);
        m_window->m_refreshRequest = false;
        m_window->on_m_actionLoadTemplate_triggered();
        // Put back before the first check: a failing QVERIFY or QCOMPARE returns at once, and the
        // shared pointer would then be left on a local object that no longer exists.
        Prompter::Install(&TestKit::Prompts());

        // The override above records nothing itself, so an entry would mean that the handler had
        // put up another prompt.
        QVERIFY(prompter.calls.isEmpty());
        // With the chosen logger present, 123456 goes to 0 and 654321 stays at 1. With it gone,
        // 654321 is alone in the list and must still be at 1. as_const keeps the loop from
        // detaching the list.
        for (const loggerStruct &logger : std::as_const(app->m_loggers))
            QCOMPARE(int(logger.loadedFromFile), logger.serialNumber == QLatin1String("123456") ? 0 : 1);
        // A refresh is requested when the template was applied, and not when the chosen logger had
        // left.
        QCOMPARE(m_window->m_refreshRequest, !chosenLeaves);
    }

    // Choosing a configuration profile loads a template into the logger: it
    // asks what Load Template asks, the configure right and the logger's
    // password, so a logger whose password was refused stays locked.
    void profileNeedsTheTemplateRights_data()
    {
        QTest::addColumn<bool>("enforced");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("loggerPassword");
        QTest::addColumn<QString>("typed");  // the configuration tab's password field
        QTest::addColumn<QString>("refusal");  // a box, a status-bar line, or empty when applied
        // This text is expected in the status bar, while a missing right is reported in a box. The
        // test tells the two kinds of refusal apart by comparing the text.
        const QString notGiven = QStringLiteral("The logger's password has not been given.");
        QTest::newRow("configure right") << true << "C" << QString() << QString() << QString();
        QTest::newRow("administrator, password given") << true << "A" << "Mu42" << "Mu42" << QString();
        QTest::newRow("without the configure right") << true << "V" << QString() << QString()
                                                     << WindowRules::RefusedText();
        QTest::newRow("password refused") << true << "C" << "Mu42" << QString() << notGiven;
        // The administrator's rights do not stand in for the logger's password.
        QTest::newRow("wrong password typed") << true << "A" << "Mu42" << "Mu43" << notGiven;
        QTest::newRow("administration off, password refused") << false << "" << "Mu42" << QString() << notGiven;
    }
    void profileNeedsTheTemplateRights()
    {
        QFETCH(bool, enforced);
        QFETCH(QString, rights);
        QFETCH(QString, loggerPassword);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.modeProfilesEnable = 1;
        // A profile without template file writes its identifier only.
        app->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, QString()}};
        // Mirrors the state a logger would be in after the typing: Mu42 against Mu42 is accepted,
        // Mu42 against Mu43 or nothing is refused, and a logger without a password is never
        // refused.
        const bool refused = !loggerPassword.isEmpty() && typed != loggerPassword;
        const auto driver = AppendQ4LcdMu(loggerPassword, refused);
        LogIn(enforced, enforced, rights);
        // The password typed once the window's refresh shows the logger on the tab.
        m_window->UpdateControls();
        m_window->ui->m_lineEditConfPassword->setText(typed);
        // QByteArray copies on write, so this keeps the header as it was even when the driver's
        // own array is changed later.
        const QByteArray header = driver->Vexlo;
        TestKit::Prompts().Clear();
        m_window->statusBar()->clearMessage();

        // Index 1 is the first profile, because the combo has one entry ahead of the list. The
        // slot is called directly, so the test does not depend on the combo's index really
        // changing.
        m_window->on_m_comboBoxConfProfile_currentIndexChanged(1);
        QCOMPARE(app->m_currentLogger, app->m_loggers.size() - 1);
        const loggerStruct *current = &app->m_loggers.at(app->m_currentLogger);
        if (refusal.isEmpty()) {
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            // The identifier field is eight bytes at offset 920, filled with zeros after the four
            // characters. The explicit length is needed because the literal would otherwise end at
            // its first zero.
            QCOMPARE(driver->Vexlo.mid(920, 8), QByteArray("ID42\0\0\0\0", 8));
            QCOMPARE(int(current->loadedFromFile), 0);
            return;
        }
        // The missing right is said in a box, the missing password in the status bar.
        if (refusal == WindowRules::RefusedText())
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{refusal});
        else
            QCOMPARE(m_window->statusBar()->currentMessage(), refusal);
        // A refused choice must leave no trace: the header is byte for byte the same, the logger
        // still counts as loaded from file, and the password state has not moved.
        QCOMPARE(driver->Vexlo, header);
        QCOMPARE(int(current->loadedFromFile), 1);
        QCOMPARE(bool(current->passwordRefused), refused);
    }

    // Another window on the same settings changed or removed a profile: the
    // profile chosen by its name in this window's combo is the one the store
    // holds now, also after a save here took the other's list.
    void profileChosenAsTheStoreHoldsIt_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("savedHere");
        QTest::addColumn<QByteArray>("written");  // the identifier field of the header afterwards
        QTest::addColumn<int>("messages");
        // Eight zero bytes, the state of the field when no identifier was written.
        const QByteArray none(8, '\0');
        QTest::newRow("removed there") << "remove" << false << none << 1;
        QTest::newRow("removed there, saved here since") << "remove" << true << none << 1;
        QTest::newRow("identifier changed there") << "id" << false << QByteArray("ID55\0\0\0\0", 8) << 0;
        QTest::newRow("identifier changed there, saved here since")
            << "id" << true << QByteArray("ID55\0\0\0\0", 8) << 0;
        QTest::newRow("unchanged") << "" << true << QByteArray("ID42\0\0\0\0", 8) << 0;
    }
    void profileChosenAsTheStoreHoldsIt()
    {
        QFETCH(QString, there);
        QFETCH(bool, savedHere);
        QFETCH(QByteArray, written);
        QFETCH(int, messages);
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.modeProfilesEnable = 1;
        app->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, QString()},
                                    profileStruct{QStringLiteral("Warm"), QStringLiteral("ID77"), Qt::red, QString()}};
        // Stored first, so the second window made below starts from the same two profiles.
        QVERIFY(app->m_file->SaveSettingChecked(&app->m_settings));
        const auto driver = AppendQ4LcdMu(QString(), false);
        LogIn(false, false, QString());
        // Makes the next refresh fill the combo from the new list.
        m_window->m_profilesChanged = true;
        m_window->UpdateControls();
        QComboBox *combo = m_window->ui->m_comboBoxConfProfile;
        QCOMPARE(combo->itemText(1), QStringLiteral("Cold"));

        {
            // The second window is destroyed at the end of this block, so its change can reach the
            // first one only through the stored settings.
            const std::unique_ptr<MainWindow> other = MakeWindow();
            settingStruct &s = other->m_mainApp->m_settings;
            QCOMPARE(s.profiles.size(), 2);
            if (there == QLatin1String("remove"))
                s.profiles.removeFirst();
            else if (there == QLatin1String("id"))
                s.profiles[0].id = QStringLiteral("ID55");
            QVERIFY(other->m_mainApp->m_file->SaveSettingChecked(&s));
        }
        // This window still holds the old list in memory. Its save must not bring back a removed
        // profile or an old identifier.
        if (savedHere)
            QVERIFY(app->m_file->SaveSettingChecked(&app->m_settings));
        // The combo is still out of date at this point, which is the situation under test.
        QCOMPARE(combo->itemText(1), QStringLiteral("Cold"));
        TestKit::Prompts().Clear();
        // Goes through the combo's own change signal, as a user's choice would.
        combo->setCurrentIndex(1);
        // After Cold is removed, Warm is the first profile in the store. The field must stay empty
        // and not receive ID77, which is what choosing by position would write.
        QCOMPARE(driver->Vexlo.mid(920, 8), written);
        QCOMPARE(TestKit::Prompts().Texts().size(), messages);
        // The combo shows the profiles the store holds.
        QStringList names;
        for (const profileStruct &profile : app->m_settings.profiles)
            names << profile.name;
        QStringList items;
        // Skips the entry ahead of the profiles. After a removal the list left to compare is Warm
        // alone.
        for (int i = 1; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, names);
    }

    void preferencesSaveWhateverTheResult()
    {
        settingStruct &s = m_window->m_mainApp->m_settings;
        m_window->m_profilesChanged = false;
        // The function runs in place of the dialog and changes the settings through the reference,
        // then reports Rejected. The handler must act on the change all the same.
        TestKit::Prompts().AnswerDialog([&s](QDialog *) {
            s.modeCelsius = !s.modeCelsius;  // the unit changed in the dialog
            return int(QDialog::Rejected);
        });
        m_window->on_m_actionPreferences_triggered();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CSettings")});
        QVERIFY(m_window->m_profilesChanged || s.modeHRLEnable == 0);
        // A change of unit decodes the records again; none is locked by it.
        QCOMPARE(int(m_window->m_mainApp->m_loggers.at(0).locked), 0);
    }

    void helpDocumentsGoToTheBrowser()
    {
        m_window->on_m_actionUserGuide_triggered();
        m_window->on_m_actionHelpProductionTab_triggered();
        // The addresses are recorded in the order of the two calls, so the positions compared
        // below are fixed.
        QCOMPARE(TestKit::OpenedUrls().size(), 2);
        // The documents live on the configured maker's server.
        const QString site = m_window->m_mainApp->ServerAddress();
        QCOMPARE(TestKit::OpenedUrls().at(0), QUrl(site + QStringLiteral("/doc/VexloManagerUserGuideEn.pdf")));
        QCOMPARE(TestKit::OpenedUrls().at(1), QUrl(site + QStringLiteral("/doc/VexloManagerProductionEn.pdf")));
    }

    void closeAllEmptiesTheList()
    {
        // Moves the progress bar first, so that the 0 checked at the end is the result of closing
        // the files and not its untouched start value.
        m_window->ShowStatusBar(40, 0);
        m_window->on_m_actionCloseAllFiles_triggered();
        QVERIFY(m_window->m_mainApp->m_loggers.isEmpty());
        // -1 means no current logger. Leaving 0 here would point into an empty list.
        QCOMPARE(m_window->m_mainApp->m_currentLogger, -1);
        QCOMPARE(m_window->ui->m_treeWidgetLogger->topLevelItemCount(), 0);
        QVERIFY(!m_window->ui->m_actionSave_As->isEnabled());
        QCOMPARE(m_window->ui->m_tableWidgetTable->columnCount(), 0);
        QCOMPARE(m_window->m_progressBar->value(), 0);
    }

private:
    // Owned by the test object, built in init and released in cleanup, so raw pointers taken from
    // it are valid within one test only.
    std::unique_ptr<MainWindow> m_window;
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
VEXLO_TEST_MAIN(TestControlStates)
#include "tst_controlstates.moc"
