// The main window's side of the firmware update: the Firmware action opens the
// dialog for the current logger, the 1 s hand-off finishes only the
// production tab's request for the newest firmware, and the file it stores is
// recorded under the user who asked for it.
#include "window/uawindowfixture.h"

#include "ui_mainwindow.h"

#include "appobj/localhttpserver.h"
#include "kit/blockedfolder.h"
#include "service/firmware/cfirmware.h"
#include "shared/serverrequests.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>

using namespace WindowFixture;

class TestFirmwareHandOver : public QObject
{
    Q_OBJECT

private:
    // korvo logged in with a q4Lcd on firmware 5.01 plugged, whose list names 5.07A.
    std::unique_ptr<MainWindow> KorvoWithQ4Lcd(const QString &serial, loggerStruct *plugged)
    {
        auto window = UaWindow::WindowWithUsers();
        if (!window || !UaWindow::LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")))
            return nullptr;
        loggerStruct logger = Q4Lcd(window->m_mainApp, serial, 0);
        logger.firmwareVersion = 0x0501;
        Append(window.get(), logger);
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\n");
        *plugged = logger;
        return window;
    }
    // A window without users whose current logger is a q4Lcd on firmware
    // 5.01; the production firmware is an earlier file.
    static std::unique_ptr<MainWindow> WithQ4LcdForLatest(const QString &serial)
    {
        auto window = MakeWindow();
        loggerStruct logger = Q4Lcd(window->m_mainApp, serial, 0);
        logger.firmwareVersion = 0x0501;
        Append(window.get(), logger);
        window->m_mainApp->m_settings.prodFirmwarePath = QStringLiteral("/production/old.vxf");
        return window;
    }
    LocalServerEnvironment *m_served = nullptr;
    LocalHttpServer *m_http = nullptr;

    static void Tick(MainWindow *window) { QMetaObject::invokeMethod(window, "Timer1s"); }

private slots:
    void initTestCase()
    {
        m_served = new LocalServerEnvironment;
        m_http = &m_served->server;
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\n");
        m_http->Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", QByteArray(64, 'F'));
    }

    void cleanupTestCase()
    {
        delete m_served;
    }

    void init() { TestKit::Prompts().Clear(); }

    // The list and image go to the production tab only when the tab asked.
    void handOver_data()
    {
        QTest::addColumn<bool>("production");
        QTest::newRow("production tab's Latest") << true;
        QTest::newRow("a firmware dialog's check") << false;
    }

    void handOver()
    {
        QFETCH(bool, production);
        auto window = MakeWindow();
        CMainApp *app = window->m_mainApp;
        loggerStruct logger = Q4Lcd(app, QStringLiteral("4SFB0001"), 0);
        logger.firmwareVersion = 0x0501;
        Append(window.get(), logger);
        app->m_settings.prodFirmwarePath = QStringLiteral("/production/old.vxf");
        m_http->targets.clear();

        QVERIFY(app->RequestFirmwareList(app->m_loggers.at(app->m_currentLogger), production));
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        Tick(window.get());
        if (!production) {
            // The reply waits for its dialog; nothing is fetched for it here.
            QCOMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
            QCOMPARE(m_http->targets, QStringList{"/Vexlo/firmware/q4LcdFirmware.txt"});
            // A dialog's finished download does not become the production firmware.
            app->m_downloadFilePath = TestKit::Home() + QStringLiteral("/q4Lcd_5_07A.vxf");
            app->m_serverRequests |= ServerRequest::FileStored;
            Tick(window.get());
            QCOMPARE(app->m_settings.prodFirmwarePath, QStringLiteral("/production/old.vxf"));
            QVERIFY(app->m_serverRequests & ServerRequest::FileStored);
            return;
        }
        QVERIFY(app->m_serverReply.isEmpty());
        QTRY_VERIFY(app->m_serverRequests & ServerRequest::FileStored);
        Tick(window.get());
        const QString stored = app->m_downloadFilePath;
        QCOMPARE(QFileInfo(stored).fileName(), QStringLiteral("q4Lcd_5_07A.vxf"));
        QCOMPARE(window->ui->m_lineEditProdFirmwareFile->text(), stored);
        QCOMPARE(app->m_settings.prodFirmwarePath, stored);
        QCOMPARE(StoredSettings().prodFirmwarePath, stored);
        QVERIFY(!app->m_firmwareForProduction);
        QVERIFY(!(app->m_serverRequests & ServerRequest::FileStored));
    }

    // The production tab's Latest fetches only a name of the list it asked
    // for: a q4LcdMu image named by the q4Lcd list is not fetched, and the
    // production firmware stays.
    void latestTakesOnlyTheAskedFamily()
    {
        auto window = WithQ4LcdForLatest(QStringLiteral("4SFB0003"));
        CMainApp *app = window->m_mainApp;
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4LcdMu_5_20A.vxf\n");
        m_http->Set("/Vexlo/firmware/q4LcdMu_5_20A.vxf", QByteArray(64, 'M'));
        m_http->targets.clear();

        QVERIFY(app->RequestFirmwareList(app->m_loggers.at(app->m_currentLogger), true));
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4LcdMu_5_20A.vxf"));
        Tick(window.get());
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\n");
        QTest::qWait(300);
        QCOMPARE(m_http->targets, QStringList{"/Vexlo/firmware/q4LcdFirmware.txt"});
        QVERIFY(!(app->m_serverRequests & (ServerRequest::FilePending | ServerRequest::FileStored)));
        QVERIFY(!app->m_firmwareForProduction);
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("The newest firmware could not be had from the update server."));
        QCOMPARE(app->m_settings.prodFirmwarePath, QStringLiteral("/production/old.vxf"));
        QVERIFY(!window->ui->m_lineEditProdFirmwareFile->text().contains(QStringLiteral("q4LcdMu")));
        QVERIFY(!QFile::exists(CMainApp::DownloadFolder() + QStringLiteral("/q4LcdMu_5_20A.vxf")));
    }

    // The production tab's Latest whose image arrives but cannot be kept (the
    // download folder cannot be made): the status bar says why, the
    // production firmware stays, and the tab waits for nothing more.
    void latestSaysWhenTheImageIsNotStored()
    {
        auto window = WithQ4LcdForLatest(QStringLiteral("4SFB0006"));
        CMainApp *app = window->m_mainApp;
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\n");
        const QString folder = CMainApp::DownloadFolder();
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        BlockedFolder block(folder);
        QVERIFY(block.Holds());

        window->on_m_pushButtonProdGetLatest_clicked();
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        Tick(window.get());  // the hand-off asks for the image
        QVERIFY(app->m_serverRequests & ServerRequest::FilePending);
        QTRY_VERIFY(!(app->m_serverRequests & ServerRequest::FilePending));
        Tick(window.get());
        const QString said = QStringLiteral("Cannot write %1: ").arg(folder);
        QVERIFY2(window->statusBar()->currentMessage().startsWith(said), qPrintable(window->statusBar()->currentMessage()));
        QVERIFY(!app->m_firmwareForProduction);
        QVERIFY(!(app->m_serverRequests & ServerRequest::FileStored));
        QCOMPARE(app->m_settings.prodFirmwarePath, QStringLiteral("/production/old.vxf"));
    }

    // The action opens the dialog for the current logger with the last
    // firmware file; without a current logger it opens nothing.
    void firmwareAction()
    {
        auto window = MakeWindow();
        CMainApp *app = window->m_mainApp;
        QMetaObject::invokeMethod(window.get(), "on_m_actionFirmware_triggered");
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());

        Append(window.get(), Q4Lcd(app, QStringLiteral("4SFB0002"), 0));
        // The last file chosen for a logger of this family.
        app->RememberFirmwareFile(TestKit::Home() + QStringLiteral("/last.vxf"), app->m_loggers.at(0));
        app->m_receivedText = QStringLiteral("q4Lcd_5_01A.vxf");
        QString shownFile;
        QString shownType;
        TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
            shownFile = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"))->text();
            shownType = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditLoggerType"))->text();
            return 0;
        });
        QMetaObject::invokeMethod(window.get(), "on_m_actionFirmware_triggered");
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CFirmware"});
        QCOMPARE(shownFile, app->m_downloadFilePath);
        QCOMPARE(shownType, QStringLiteral("d4UveRo"));
        QVERIFY(app->m_receivedText.isEmpty());
    }

    // The production tab's Latest, asked for by korvo; the image arrives
    // after the session has changed, or not. The stored file is recorded
    // under korvo whoever is logged in by then, also when nobody is.
    void downloadIsRecordedUnderTheUserWhoAsked_data()
    {
        QTest::addColumn<QString>("then");  // logged in when the image arrives; empty: nobody
        QTest::newRow("the same user") << "korvo";
        QTest::newRow("nobody") << "";
        QTest::newRow("another user") << "tom";
    }
    void downloadIsRecordedUnderTheUserWhoAsked()
    {
        QFETCH(QString, then);
        loggerStruct logger;
        auto window = KorvoWithQ4Lcd(QStringLiteral("4SFB0004"), &logger);
        QVERIFY(window);
        CMainApp *app = window->m_mainApp;
        CUserAdmin *admin = app->m_userAdmin;
        const QString stored = CMainApp::DownloadFolder() + QStringLiteral("/q4Lcd_5_07A.vxf");
        QFile::remove(stored);

        window->on_m_pushButtonProdGetLatest_clicked();
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        Tick(window.get());  // the hand-off asks for the image
        QVERIFY(app->m_serverRequests & ServerRequest::FilePending);
        if (then != QLatin1String("korvo")) {
            if (!then.isEmpty())
                UaWindow::AnswerLogin(then, QStringLiteral("Tom1pw"));
            window->ui->m_actionUserAdminLogout->trigger();
            window->Timer();
            QCOMPARE(admin->LoggedUserName(), then);
        }
        QTRY_VERIFY(QFile::exists(stored));

        const QDate today = Clock::Now().date();
        const QStringList messages = UaWindow::AuditMessages(admin, today);
        QCOMPARE(int(messages.count(QStringLiteral("Save file: ") + stored)), 1);
        const int at = int(messages.indexOf(QStringLiteral("Save file: ") + stored));
        QCOMPARE(UaWindow::AuditUsers(admin, today).at(at), QStringLiteral("Firstkorvo Lastkorvo"));
    }

    // A logout ends the production tab's Latest: the list or the image that
    // arrives afterwards sets no firmware file or version and records no
    // setting under the next user. An image already asked for is stored and
    // recorded under the user who asked, as above.
    void latestEndsWithTheSession_data()
    {
        QTest::addColumn<bool>("imageAsked");  // the list had come before the logout
        QTest::newRow("list on its way") << false;
        QTest::newRow("image on its way") << true;
    }
    void latestEndsWithTheSession()
    {
        QFETCH(bool, imageAsked);
        loggerStruct logger;
        auto window = KorvoWithQ4Lcd(QStringLiteral("4SFB0005"), &logger);
        QVERIFY(window);
        CMainApp *app = window->m_mainApp;
        CUserAdmin *admin = app->m_userAdmin;
        m_http->targets.clear();
        const QString stored = CMainApp::DownloadFolder() + QStringLiteral("/q4Lcd_5_07A.vxf");
        QFile::remove(stored);
        const settingStruct before = StoredSettings();

        if (!imageAsked) {
            // The list takes a while: the server has the request before
            // the logout and answers after it.
            LocalHttpServer::Route route;
            route.body = "q4Lcd_5_07A.vxf\n";
            route.trickleMs = 40;
            route.trickleBytes = 2;
            m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", route);
        }
        window->on_m_pushButtonProdGetLatest_clicked();
        if (imageAsked) {
            QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
            Tick(window.get());  // the hand-off asks for the image
            QVERIFY(app->m_serverRequests & ServerRequest::FilePending);
        } else {
            QTRY_VERIFY(m_http->targets.contains(QStringLiteral("/Vexlo/firmware/q4LcdFirmware.txt")));
            QVERIFY(app->m_serverRequests & ServerRequest::FirmwareListPending);
        }
        UaWindow::AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        window->ui->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("tom"));
        // The logger still plugged in is found again for the next user.
        if (app->m_loggers.isEmpty())
            Append(window.get(), logger);
        const int tomFrom = int(UaWindow::AuditMessages(admin, Clock::Now().date()).size());

        if (imageAsked)
            QTRY_VERIFY(QFile::exists(stored));
        else
            QTRY_VERIFY(!(app->m_serverRequests & ServerRequest::FirmwareListPending));
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            Tick(window.get());
        }
        QVERIFY(window->ui->m_lineEditProdFirmwareFile->text() != stored);
        QCOMPARE(app->m_settings.prodFirmwarePath, before.prodFirmwarePath);
        QCOMPARE(app->m_settings.prodVersion, before.prodVersion);
        QCOMPARE(StoredSettings().prodFirmwarePath, before.prodFirmwarePath);
        QCOMPARE(StoredSettings().prodVersion, before.prodVersion);
        // Nothing is recorded under tom; the stored image only under korvo.
        const QDate today = Clock::Now().date();
        const QStringList messages = UaWindow::AuditMessages(admin, today);
        const QStringList users = UaWindow::AuditUsers(admin, today);
        for (int i = tomFrom; i < messages.size(); ++i)
            QVERIFY2(users.at(i) != QLatin1String("Firsttom Lasttom"), qPrintable(messages.at(i)));
        QCOMPARE(int(messages.count(QStringLiteral("Save file: ") + stored)), imageAsked ? 1 : 0);
        QVERIFY(!m_http->targets.contains(QStringLiteral("/Vexlo/firmware/q4Lcd_5_07A.vxf")) || imageAsked);
    }
};

VEXLO_TEST_MAIN(TestFirmwareHandOver)
#include "tst_firmwarehandover.moc"
