// A logout ends the server requests of its session: korvo asks the server
// something about a logger (its calibration file to be written on arrival,
// its certificate record, a date update of its certificate), logs out, and
// tom logs in while the reply is still on its way. The request ends with
// korvo's session: with the same logger found again for tom, nothing changes
// a calibration, date or status text, asks the server more or records anything.
#include "window/uawindowfixture.h"

#include "ui_mainwindow.h"

#include "appobj/localhttpserver.h"
#include "app/cdownloader.h"
#include "shared/serverrequests.h"

#include <QAction>
#include <QDir>
#include <QDateEdit>
#include <QPushButton>
#include <QStatusBar>

using namespace WindowFixture;

namespace {

const QString kSerial = QStringLiteral("ABC123");

// The calibration file of the logger: three points, dated 4 March 2025.
const QByteArray kCalFile = "[Settings]\nsensorId=ABC123\ncalDate=03/04/2025\ncalDue=03/04/2026\ncalNbPoint=3\n"
                            "calCoeff0=0.25\ncalCoeff1=1.001\ncalCoeff2=-0.0004\n";
// The certificate record: its description and dates.
const QByteArray kRecord = "Desc=Freezer 3 %&% CalDate=05-03-2024 %&% CalDue=05-03-2025";

}  // namespace

class TestLogoutReplies : public QObject
{
    Q_OBJECT

private:
    LocalServerEnvironment *m_served = nullptr;

private slots:
    void initTestCase() { m_served = new LocalServerEnvironment; }
    void cleanupTestCase() { delete m_served; }
    void init() { TestKit::Prompts().Clear(); }

    void replyAfterLogoutChangesNothing_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("calibration file, written on arrival") << "calibration file" << "/Vexlo/calCert/ABC123.ini"
                                                              << kCalFile;
        QTest::newRow("certificate record") << "certificate query" << "/update.php" << kRecord;
        QTest::newRow("certificate date update") << "certificate update" << "/update.php" << kRecord;
    }
    void replyAfterLogoutChangesNothing()
    {
        QFETCH(QString, request);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        LocalHttpServer &http = m_served->server;
        auto window = UaWindow::WindowWithUsers();
        QVERIFY(window);
        QVERIFY(UaWindow::LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CMainApp *app = window->m_mainApp;
        CUserAdmin *admin = app->m_userAdmin;
        Ui::MainWindow *ui = window->ui;
        settingStruct &settings = app->m_settings;
        settings.modeCalDateUpdateEnable = 1;
        settings.modeCalUpdateEnable = 1;
        settings.calNbPoint = 0;
        settings.calCoeff[1] = 7.0;
        settings.flagAutoUpgradeDisable = false;  // the date update's button is on
        app->m_serverPage->SetTimeoutMs(10000);
        // The reply takes a while: the logout comes before it is in.
        LocalHttpServer::Route route;
        route.body = body;
        route.trickleMs = 40;
        route.trickleBytes = 16;
        http.Set(path, route);
        http.targets.clear();
        int replies = 0;
        connect(app->m_serverPage, &CDownloader::DataReadyRead, this, [&replies]() { ++replies; });
        Append(window.get(), Q4Lcd(app, kSerial, 0x20));
        window->UpdateControls();

        if (request == QLatin1String("calibration file")) {
            ui->m_actionGetCalibrationFromCloud->trigger();
        } else if (request == QLatin1String("certificate query")) {
            ui->m_actionGetCalibrationDates->trigger();
        } else {
            ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
            ui->m_pushButtonCalDateUpdate->click();
        }
        QVERIFY(app->m_serverRequests
                & (ServerRequest::CalIniPending | ServerRequest::CertQueryPending | ServerRequest::CertUpdatePending));
        // The request is on its way before the logout: the server has it.
        QTRY_COMPARE(http.targets.filter(path).size(), 1);

        // korvo logs out, tom logs in; the logger is found again for tom.
        UaWindow::AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        ui->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("tom"));
        if (app->m_loggers.isEmpty())
            Append(window.get(), Q4Lcd(app, kSerial, 0x20));
        const QDate calDate = ui->m_dateEditConfCalDate->date();
        const QDate calDue = ui->m_dateEditConfCalDue->date();
        const int tomFrom = int(UaWindow::AuditMessages(admin, Clock::Now().date()).size());
        QStringList messages;
        connect(window->statusBar(), &QStatusBar::messageChanged, this,
                [&messages](const QString &text) { messages << text; });

        // The logout ended the request: no reply comes in, even after the
        // time the server takes to send it.
        QCOMPARE(app->m_serverPage->RunningCount() + app->m_serverPage->WaitingCount(), 0);
        QTest::qWait(40 * (int(body.size()) / 16 + 2));
        QCOMPARE(replies, 0);
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(40);
            QMetaObject::invokeMethod(window.get(), "Timer1s", Qt::DirectConnection);
        }
        // Nothing was taken from the reply, nothing more was asked.
        QCOMPARE(http.targets.filter(path).size(), 1);
        QCOMPARE(settings.calNbPoint, 0);
        QCOMPARE(settings.calCoeff[1], 7.0);
        QVERIFY(window->m_calSourceText.isEmpty());
        QCOMPARE(ui->m_dateEditConfCalDate->date(), calDate);
        QCOMPARE(ui->m_dateEditConfCalDue->date(), calDue);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QStringLiteral(" | "))));
        QCOMPARE(app->m_serverRequests & (ServerRequest::CalIniPending | ServerRequest::CertQueryPending
                                          | ServerRequest::CertUpdatePending | ServerRequest::ApplyCalAfterIni),
                 0u);
        QCOMPARE(int(UaWindow::AuditMessages(admin, Clock::Now().date()).size()), tomFrom);
    }
    // korvo's firmware image is still on its way when tom logs in and fetches
    // another image of the family: each file holds its own image under its own
    // name, recorded under the user who asked for it, and tom's session takes
    // only tom's, whichever reply comes last.
    void imageOfAnEndedSessionKeepsItsName_data()
    {
        QTest::addColumn<int>("korvoMs");
        QTest::addColumn<int>("tomMs");
        QTest::newRow("korvo's image last") << 150 << 20;
        QTest::newRow("tom's image last") << 20 << 150;
    }
    void imageOfAnEndedSessionKeepsItsName()
    {
        QFETCH(int, korvoMs);
        QFETCH(int, tomMs);
        LocalHttpServer &http = m_served->server;
        QDir(CMainApp::DownloadFolder()).removeRecursively();
        auto window = UaWindow::WindowWithUsers();
        QVERIFY(window);
        QVERIFY(UaWindow::LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CMainApp *app = window->m_mainApp;
        app->m_serverPage->SetTimeoutMs(10000);
        const auto route = [](char fill, int ms) {
            LocalHttpServer::Route r;
            r.body = QByteArray(64, fill);
            r.trickleMs = ms;
            r.trickleBytes = 8;
            return r;
        };
        http.Set("/Vexlo/firmware/q4Lcd_5_02A.vxf", route('K', korvoMs));
        http.Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", route('T', tomMs));
        const auto plugged = [&window, app]() {
            loggerStruct l = Q4Lcd(app, QStringLiteral("4SFB0001"), 0);
            l.firmwareVersion = 0x0501;
            Append(window.get(), l);
        };
        plugged();
        window->UpdateControls();
        http.Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_02A.vxf\n");
        QVERIFY(app->RequestFirmwareList(app->m_loggers.at(app->m_currentLogger), false));
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_02A.vxf"));
        QVERIFY(app->RequestFirmwareImage(QStringLiteral("q4Lcd_5_02A.vxf")));

        UaWindow::AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        window->ui->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(app->m_userAdmin->LoggedUserName(), QStringLiteral("tom"));
        if (app->m_loggers.isEmpty())
            plugged();
        http.Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\n");
        QVERIFY(app->RequestFirmwareList(app->m_loggers.at(app->m_currentLogger), false));
        QTRY_COMPARE(app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        QVERIFY(app->RequestFirmwareImage(QStringLiteral("q4Lcd_5_07A.vxf")));

        const QString folder = CMainApp::DownloadFolder() + QLatin1Char('/');
        const auto bytes = [&folder](const QString &name) {
            QFile file(folder + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(bytes(QStringLiteral("q4Lcd_5_02A.vxf")), QByteArray(64, 'K'), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(bytes(QStringLiteral("q4Lcd_5_07A.vxf")), QByteArray(64, 'T'), 5000);
        QTRY_VERIFY(app->m_serverRequests & ServerRequest::FileStored);
        QCOMPARE(app->m_downloadFilePath, folder + QStringLiteral("q4Lcd_5_07A.vxf"));
        const QStringList messages = UaWindow::AuditMessages(app->m_userAdmin, Clock::Now().date());
        const QStringList users = UaWindow::AuditUsers(app->m_userAdmin, Clock::Now().date());
        for (const auto &[name, user] : {std::pair{QStringLiteral("q4Lcd_5_02A.vxf"), QStringLiteral("Firstkorvo Lastkorvo")},
                                         std::pair{QStringLiteral("q4Lcd_5_07A.vxf"), QStringLiteral("Firsttom Lasttom")}}) {
            const int at = messages.indexOf(QStringLiteral("Save file: ") + QDir::toNativeSeparators(folder + name));
            QVERIFY2(at >= 0, qPrintable(messages.join(QLatin1Char('\n'))));
            QCOMPARE(users.at(at), user);
        }
    }
};

VEXLO_TEST_MAIN(TestLogoutReplies)
#include "tst_logoutreplies.moc"
