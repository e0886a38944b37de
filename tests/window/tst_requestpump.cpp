// The 10 ms request pump and the 1 s window timer: order of the steps, each
// request flag, the logger-password request tied to its record, re-entrancy.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "documents/cpassask.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4muimage.h"
#include "reports/pdfcheck.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "platform/clock.h"

using namespace WindowFixture;

namespace {

// Answers the next password prompt by typing text; the prompt's result follows
// what a user could press (OK only when the text matched).
void TypePassword(const QString &text, std::function<void()> whileOpen = {})
{
    TestKit::Prompts().AnswerDialog([text, whileOpen](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"));
        if (edit)
            edit->setText(text);
        if (whileOpen)
            whileOpen();
        auto *ask = qobject_cast<CPassAsk *>(dialog);
        return ask && ask->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

// A window that notes which records its automatic saving was run for.
class SavingWindow : public MainWindow
{
public:
    void SaveFileAutomation(int index, bool) override { saved << m_mainApp->m_loggers.at(index).serialNumber; }
    QStringList saved;
};

// A logger read from its memory image by its family's driver, as the tick
// reads it: header, readings and statistics.
template <class Driver>
loggerStruct ReadLogger(CMainApp *app, const QByteArray &image, const QString &password)
{
    using Q4LcdImage::Load;
    using Q4MuImage::Load;
    auto driver = std::make_shared<Driver>(app);
    Load(driver.get(), image);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyToLog(&logger);
    logger.loggerType = driver->FamilyCode();
    driver->FillData(&logger, false);
    logger.password = password;
    logger.connected = 1;
    return logger;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestRequestPump : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.HomePath = TestKit::Home();
    }
    void cleanup() { m_window.reset(); }

    void passwordlessLoggerNeverPrompts()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("100001"), 0x01));
        m_window->m_askLoggerPassword = true;
        m_window->m_refreshRequest = true;
        m_window->m_saveAutomationRequest = true;
        m_window->Timer();
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        QVERIFY(!m_window->m_refreshRequest);
        QVERIFY(!m_window->m_saveAutomationRequest);
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
    }

    void rightPasswordUnlocksAndReleasesHeldRequests()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("100002"), 0x01, 0, 10, QStringLiteral("Ab1")));
        m_window->m_askLoggerPassword = true;
        m_window->m_refreshRequest = true;
        m_window->m_adjustControlsRequest = true;
        m_window->m_saveAutomationRequest = true;
        // While the prompt is open, a timer firing in its event loop runs no
        // step but automatic saving, and this logger's save waits for it.
        bool heldWhileOpen = false;
        TypePassword(QStringLiteral("Ab1"), [this, &heldWhileOpen] {
            m_window->Timer();
            const loggerStruct &logger = m_window->m_mainApp->m_loggers.at(0);
            heldWhileOpen = m_window->m_refreshRequest && m_window->m_adjustControlsRequest
                            && (m_window->m_saveAutomationRequest
                                || m_window->m_saveAutomationPending.contains(logger.recordId))
                            && !m_window->IsLoggerReleased(logger);
        });
        m_window->Timer();
        QVERIFY(heldWhileOpen);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        QCOMPARE(m_window->ui->m_lineEditConfPassword->text(), QStringLiteral("Ab1"));
        QCOMPARE(int(m_window->m_mainApp->m_loggers.at(0).locked), 0);
        QVERIFY(m_window->IsLoggerReleased(m_window->m_mainApp->m_loggers.at(0)));
        // The held requests ran in the same tick, after the prompt.
        QVERIFY(!m_window->m_refreshRequest);
        QVERIFY(!m_window->m_adjustControlsRequest);
        QVERIFY(!m_window->m_saveAutomationRequest);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    void wrongPasswordLocksAndWithdraws_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("wrong text") << QStringLiteral("nope");
        QTest::newRow("abandoned") << QString();
    }
    void wrongPasswordLocksAndWithdraws()
    {
        QFETCH(QString, typed);
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("100003"), 0x01, 0, 10, QStringLiteral("Ab1")));
        m_window->m_askLoggerPassword = true;
        m_window->m_refreshRequest = true;
        m_window->m_adjustControlsRequest = true;
        m_window->m_saveAutomationRequest = true;
        TypePassword(typed);
        m_window->Timer();
        const loggerStruct &logger = m_window->m_mainApp->m_loggers.at(0);
        QCOMPARE(int(logger.locked), 1);
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        QVERIFY(m_window->ui->m_lineEditConfPassword->text().isEmpty());
        // Its automatic saving and alignment are dropped; the refresh shows it locked.
        QVERIFY(!m_window->m_saveAutomationRequest);
        QVERIFY(!m_window->m_adjustControlsRequest);
        QVERIFY(!m_window->m_refreshRequest);
        QVERIFY(!m_window->IsLoggerReleased(logger));
        QVERIFY(!m_window->ui->m_actionSave->isEnabled());
        QVERIFY(!m_window->ui->m_actionSaveTextFile->isEnabled());
        QVERIFY(!m_window->ui->m_actionSavePdfFile->isEnabled());
        // No second prompt at the next tick.
        m_window->Timer();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")).size(), 1);
    }

    // Automatic saving is decided record by record: refusing one logger's
    // password drops its own save only; the other logger read with it is saved.
    void refusedPasswordKeepsAnotherLoggersAutomaticSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("saved");
        QTest::newRow("refused") << QStringLiteral("nope") << QStringList{QStringLiteral("300001")};
        QTest::newRow("given") << QStringLiteral("Ab1")
                               << QStringList{QStringLiteral("300001"), QStringLiteral("300002")};
    }
    void refusedPasswordKeepsAnotherLoggersAutomaticSave()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, saved);
        m_window.reset();
        UseLocalHomePage();
        auto window = std::make_unique<SavingWindow>();
        HoldTimers(window.get());
        CMainApp *app = window->m_mainApp;
        app->m_settings.HomePath = TestKit::Home();
        // Two loggers read by the tick while the pump waited: one without and one
        // with a password, each with its own automatic-saving request.
        for (const auto &[serial, password] : {std::pair{QStringLiteral("300001"), QString()},
                                               std::pair{QStringLiteral("300002"), QStringLiteral("Ab1")}}) {
            Append(window.get(), Q4Lcd(app, serial, 0x01, 0, 10, password));
            window->m_saveAutomationRecords << app->m_loggers.last().recordId;
        }
        window->m_askLoggerPassword = true;
        window->m_saveAutomationRequest = true;
        TypePassword(typed);
        window->Timer();
        window->Timer();
        QCOMPARE(window->saved, saved);
        QVERIFY(window->m_saveAutomationPending.isEmpty());
    }

    // A q4Lcd logger waits for its password while a q4Mu logger is read, made
    // current and drawn. The q4Lcd logger's automatic save, run once its
    // password is given, takes every file from its own record: the folder of
    // its serial, its data file, text and CSV rows, report and graph.
    void automaticSavingTakesEveryFileFromItsOwnLogger()
    {
        CMainApp *app = m_window->m_mainApp;
        settingStruct &settings = app->m_settings;
        settings.subFolder = SubFolder::Serial;
        settings.automtion = Automation::SaveData | Automation::SaveText | Automation::SaveCsv
                             | Automation::SavePdf | Automation::SavePicture;
        settings.dataStatus = DataStatus::Specification | DataStatus::Data;
        settings.pdfstatus = PdfStatus::DataPages;
        const QList<quint16> readings{2000, 2005, 2010, 2015};
        Append(m_window.get(), ReadLogger<Cq4Lcd>(app, Q4LcdImage::Header(readings), QStringLiteral("Ab1")));
        app->m_selectedLoggers = {0};
        const quint64 protectedId = app->m_loggers.at(0).recordId;
        m_window->m_askLoggerPassword = true;
        m_window->m_saveAutomationRequest = true;
        m_window->m_saveAutomationRecords << protectedId;
        TypePassword(QStringLiteral("Ab1"), [this, app] {
            Append(m_window.get(), ReadLogger<Cq4Mu>(app, Q4MuImage::Header(Q4MuImage::T14({3500, 3550, 3600})), {}));
            app->m_selectedLoggers = {1};
            m_window->m_saveAutomationRequest = true;
            m_window->m_saveAutomationRecords << app->m_loggers.at(1).recordId;
            m_window->RefreshCurrentPlot();
        });
        m_window->Timer();
        m_window->Timer();
        QCOMPARE(app->m_currentLogger, 1);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());

        const QString own = TestKit::Home() + QStringLiteral("/AB123456/AB123456_0001");
        const QString other = TestKit::Home() + QStringLiteral("/4M123456/4M123456_0001");
        QCOMPARE(QDir(TestKit::Home() + QStringLiteral("/AB123456")).entryList(QDir::Files),
                 QStringList({"AB123456_0001.csv", "AB123456_0001.jpg", "AB123456_0001.pdf", "AB123456_0001.txt",
                              "AB123456_0001.vxl"}));
        QCOMPARE(QDir(TestKit::Home() + QStringLiteral("/4M123456")).entryList(QDir::Files),
                 QStringList({"4M123456_0001.csv", "4M123456_0001.jpg", "4M123456_0001.pdf", "4M123456_0001.txt",
                              "4M123456_0001.vxl"}));
        // The data file is the q4Lcd logger's own, byte for byte.
        const QString expected = TestKit::Home() + QStringLiteral("/expected.vxl");
        QVERIFY(app->m_loggers.at(0).m_driver->SaveLoggerFile(expected));
        QCOMPARE(ReadAll(own + QStringLiteral(".vxl")), ReadAll(expected));
        // Text and CSV: its serial and readings, nothing of the other logger.
        for (const char *extension : {".txt", ".csv"}) {
            const QString text = QString::fromUtf8(ReadAll(own + QLatin1String(extension)));
            QVERIFY2(text.contains(QStringLiteral("AB123456")), extension);
            QVERIFY2(text.contains(QStringLiteral("20.15")), extension);
            QVERIFY2(!text.contains(QStringLiteral("4M123456")), extension);
            QVERIFY2(!text.contains(QStringLiteral("35.50")), extension);
        }
        const QByteArray report = ReadAll(own + QStringLiteral(".pdf"));
        QVERIFY(PdfCheck::Shows(report, "AB123456"));
        QVERIFY(!PdfCheck::Shows(report, "4M123456"));
        // The picture is its own graph, not the one on screen.
        const QByteArray picture = ReadAll(own + QStringLiteral(".jpg"));
        QVERIFY(!picture.isEmpty());
        QVERIFY(picture != ReadAll(other + QStringLiteral(".jpg")));
        const QString shown = TestKit::Home() + QStringLiteral("/shown.jpg");
        QVERIFY(m_window->SavePlotJpg(shown));
        QVERIFY(picture != ReadAll(shown));
    }

    void requestWithdrawnWhenItsRecordLeavesDuringThePrompt()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("200001"), 0x01, 0, 10, QString()));
        m_window->Timer();
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("200002"), 0x01, 0, 10, QStringLiteral("Ab1")));
        m_window->m_askLoggerPassword = true;
        m_window->m_saveAutomationRequest = true;
        // The detection tick removes the record while the prompt is open: the
        // prompt closes by itself.
        bool closedItself = false;
        TestKit::Prompts().AnswerDialog([app, &closedItself](QDialog *dialog) {
            QSignalSpy rejected(dialog, &QDialog::rejected);
            app->m_loggers.removeAt(1);
            app->m_currentLogger = 0;
            closedItself = rejected.wait(2000);
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(QStringLiteral("Ab1"));
            return int(QDialog::Accepted);
        });
        m_window->Timer();
        QVERIFY(closedItself);
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        QVERIFY(!m_window->m_saveAutomationRequest);
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(int(app->m_loggers.at(0).locked), 0);
        QVERIFY(m_window->ui->m_lineEditConfPassword->text().isEmpty());
        m_window->Timer();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")).size(), 1);
    }

    void requestWithdrawnWhenItsRecordLeavesBeforeThePrompt()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("300001"), 0x01, 0, 10, QStringLiteral("other")));
        m_window->Timer();  // its password was asked for earlier; no request now
        TestKit::Prompts().Clear();
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("300002"), 0x01, 0, 10, QStringLiteral("Ab1")));
        m_window->m_askLoggerPassword = true;
        m_window->m_saveAutomationRequest = true;
        app->m_loggers.removeAt(1);
        app->m_currentLogger = 0;
        // The remaining logger has a password too, but nobody asked for it.
        m_window->Timer();
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        QVERIFY(!m_window->m_saveAutomationRequest);
    }

    void promptStaysWithItsRecordWhenAnotherBecomesCurrent()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("400001"), 0x01, 0, 10, QStringLiteral("first")));
        m_window->m_askLoggerPassword = true;
        // While the prompt is open the tick reads a second logger, without password.
        TypePassword(QStringLiteral("first"), [this, app] {
            Append(m_window.get(), Q4Lcd(app, QStringLiteral("400002"), 0x01, 0, 10, QString()));
            m_window->m_askLoggerPassword = false;
        });
        m_window->Timer();
        QVERIFY(!m_window->m_passwordRequest.IsPending());
        QCOMPARE(int(app->m_loggers.at(0).locked), 0);
        // The unlocked record is no longer current: the current one's edit stays empty.
        QVERIFY(m_window->ui->m_lineEditConfPassword->text().isEmpty());
    }

    void loggerReadDuringAPromptGetsItsOwnPrompt()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("410001"), 0x01, 0, 10, QStringLiteral("first")));
        m_window->m_askLoggerPassword = true;
        TypePassword(QStringLiteral("first"), [this, app] {
            Append(m_window.get(), Q4Lcd(app, QStringLiteral("410002"), 0x01, 0, 10, QStringLiteral("second")));
            m_window->m_askLoggerPassword = true;
        });
        m_window->Timer();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")).size(), 1);
        // The next tick asks for the second logger's password, and only that one matches.
        TypePassword(QStringLiteral("second"));
        m_window->Timer();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")).size(), 2);
        QVERIFY(!m_window->m_passwordRequest.IsPending());
        QCOMPARE(int(app->m_loggers.at(1).locked), 0);
        QCOMPARE(m_window->ui->m_lineEditConfPassword->text(), QStringLiteral("second"));
    }

    void noCurrentLoggerRaisesNothing()
    {
        m_window->m_askLoggerPassword = true;
        m_window->m_refreshRequest = true;
        m_window->Timer();
        QVERIFY(!m_window->m_passwordRequest.IsPending());
        QVERIFY(!m_window->m_refreshRequest);
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }

    void withdrawingClearsEveryPendingRequest()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("500001"), 0x01, 0, 10, QStringLiteral("x")));
        m_window->m_askLoggerPassword = true;
        m_window->WithdrawPasswordRequests();  // a New, template, profile or loader action
        m_window->m_refreshRequest = true;
        m_window->Timer();
        QVERIFY(!m_window->m_refreshRequest);
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }

    // Nobody need be there: the status bar says it, no box waits.
    void missingHomePathWarnsAndDropsTheSave()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("600001"), 0x01));
        m_window->m_mainApp->m_settings.HomePath = QStringLiteral("/proc/no-such-folder/deeper");
        m_window->m_saveAutomationRequest = true;
        m_window->Timer();
        QVERIFY(!m_window->m_saveAutomationRequest);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure);
        QVERIFY2(failure->text().startsWith(QStringLiteral("This home path doesn't exist: ")),
                 qPrintable(failure->text()));
        QVERIFY(!failure->isHidden());
        // It stays until someone uses the window; the next message then
        // takes its place.
        m_window->ShowMessage(QString(), 0);
        QVERIFY(!failure->isHidden());
        QTest::keyClick(m_window.get(), Qt::Key_Shift);
        m_window->ShowMessage(QString(), 0);
        m_window->Timer();
        QVERIFY(failure->isHidden());
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    void simpleFlagsAreClearedOnce()
    {
        m_window->m_confMaxRequest = true;
        m_window->m_adjustControlsRequest = true;
        m_window->m_annotationCopyRequest = true;
        m_window->m_annotationCheckRequest = true;  // waits for a graph
        m_window->Timer();
        QVERIFY(!m_window->m_confMaxRequest);
        QVERIFY(!m_window->m_adjustControlsRequest);
        QVERIFY(!m_window->m_annotationCopyRequest);
        QVERIFY(m_window->m_annotationCheckRequest);
    }

    void calibrationSequence_data()
    {
        QTest::addColumn<bool>("obtained");
        QTest::newRow("nothing obtained") << false;
        QTest::newRow("calibration obtained") << true;
    }
    void calibrationSequence()
    {
        QFETCH(bool, obtained);
        CMainApp *app = m_window->m_mainApp;
        m_window->on_m_pushButtonCalGetSetConf_clicked();
        QCOMPARE(m_window->m_calSequenceState, 10);
        m_window->m_calSourceText = QStringLiteral("old");
        app->m_serverRequests |= 0x0004;
        m_window->Timer();
        QCOMPARE(m_window->m_calSequenceState, 20);
        QVERIFY(m_window->m_calSourceText.isEmpty());
        m_window->Timer();  // the calibration file is still on its way
        QCOMPARE(m_window->m_calSequenceState, 20);
        app->m_serverRequests &= ~quint32(0x0004);
        if (obtained)
            m_window->m_calSourceText = QStringLiteral("Data Logger");
        m_window->ui->m_pushButtonCalSet->setChecked(false);
        m_window->Timer();
        QCOMPARE(m_window->m_calSequenceState, 0);
        QCOMPARE(m_window->ui->m_pushButtonCalSet->isChecked(), obtained);
    }

    void startupResizeOnTheFirstTwoVisibleTicks()
    {
        m_window->Timer1s();  // not visible yet: no resize, none used up
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The size 1000 by 800 comes to, within the form's minimum size.
        m_window->resize(1000, 800);
        const QSize target = m_window->size();
        for (int tick = 0; tick < 3; ++tick) {
            m_window->resize(target + QSize(100, 100));
            m_window->Timer1s();
            QCOMPARE(m_window->size() == target, tick < 2);
        }
    }

    void timeZoneReminder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("gmt");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("Italian, other zone") << 6 << 0x21 << true;
        QTest::newRow("Italian, zone of group 1") << 6 << 0x13 << false;
        QTest::newRow("English") << 3 << 0x21 << false;
    }
    void timeZoneReminder()
    {
        QFETCH(int, language);
        QFETCH(int, gmt);
        QFETCH(bool, reminded);
        settingStruct &settings = m_window->m_mainApp->m_settings;
        settings.language = language;
        settings.GMT = gmt;
        settings.flagItalianTimeZone = false;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            // The reminder's only accepting control is its settings button.
            dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonSettings"))->click();
            return dialog->result();
        });
        m_window->Timer1s();
        m_window->Timer1s();
        QStringList dialogs = TestKit::Prompts().Texts(QStringLiteral("dialog"));
        if (!reminded) {
            QVERIFY(dialogs.isEmpty());
            QVERIFY(!settings.flagItalianTimeZone);
            return;
        }
        // Once, then the preferences exactly as their action opens them.
        QCOMPARE(dialogs, (QStringList{QStringLiteral("CItalianTimeZone"), QStringLiteral("CSettings")}));
        QVERIFY(settings.flagItalianTimeZone);
    }

    void logoutStepClosesEverything_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<int>("uaMode");     // the stored setting
        QTest::addColumn<bool>("running");   // user administration on in this run
        QTest::newRow("time-out") << true << 1 << true;
        QTest::newRow("by hand") << false << 1 << true;
        // An import switched it off for the next start: this run still logs out.
        QTest::newRow("off in the settings, time-out") << true << 0 << true;
        QTest::newRow("off in the settings, by hand") << false << 0 << true;
        QTest::newRow("off in this run") << true << 1 << false;
    }
    void logoutStepClosesEverything()
    {
        QFETCH(bool, automatic);
        QFETCH(int, uaMode);
        QFETCH(bool, running);
        CMainApp *app = m_window->m_mainApp;
        if (!app->m_file)
            app->m_file = new CFile(app);
        if (!app->m_userAdmin)
            app->m_userAdmin = new CUserAdmin(app);
        CUserAdmin *admin = app->m_userAdmin;
        userStruct user;
        user.userName = QStringLiteral("op");
        user.flags = userFlagActive | userFlagViewer;
        admin->m_users = {user};
        admin->m_enabled = running;
        admin->m_loggedUser = 0;
        app->m_settings.modeUAEnable = uaMode;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("700001"), 0x01));
        const QString before = admin->ReadAudit(Clock::Now().date());
        if (automatic) {
            admin->m_logoutRequest = true;
            admin->m_autoLogout = true;
        } else {
            m_window->on_m_actionUserAdminLogout_triggered();
        }
        m_window->Timer();
        const QString added = admin->ReadAudit(Clock::Now().date()).mid(before.size());
        if (!running) {
            QCOMPARE(app->m_loggers.size(), 1);
            QVERIFY(admin->m_logoutRequest);
            return;
        }
        QVERIFY(app->m_loggers.isEmpty());
        QCOMPARE(app->m_currentLogger, -1);
        QCOMPARE(admin->m_loggedUser, -1);
        QVERIFY(!admin->m_logoutRequest);
        QVERIFY(!admin->m_autoLogout);
        QCOMPARE(added.contains(QStringLiteral("Auto Logout")), automatic);
        QCOMPARE(added.contains(QStringLiteral("\nLogout\n")), !automatic);
    }

private:
    std::unique_ptr<MainWindow> m_window;
};

VEXLO_TEST_MAIN(TestRequestPump)
#include "tst_requestpump.moc"
