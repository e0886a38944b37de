// Certificate dates and calibration files in the window, against a local HTTP
// server: the record's dates in the configuration tab, the date update that
// configures the live logger it was pressed for (and nothing else), calibration
// files taken only for the sensor asked for, and ids that are never sent.
#include "ui_mainwindow.h"
#include "configurebench.h"

#include "appobj/localhttpserver.h"
#include "kit/testmain.h"

#include "app/cdownloader.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "shared/serverrequests.h"
#include "shared/simplecrypt.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QStatusBar>
#include <QTcpServer>
#include <QTimeZone>

using namespace WindowFixture;
using namespace ServerRequest;

namespace {

// The window with its calibration write counted (the write itself is the
// calibration code's; here only whether it is asked for matters).
class CountingWindow : public MainWindow
{
public:
    int calSets = 0;
    bool CalSet() override
    {
        ++calSets;
        return true;
    }
};

const QByteArray kRecord = "Desc=Freezer 3 %&% CalDate=05-03-2024 %&% CalDue=05-03-2025";
// The record query of logger XQ8A0001 as it reaches the server.
const QString kRecordQuery = "/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=XQ8A0001%20GET";

// A calibration file of the ordinary layout for sensor id: three points, dated
// 4 March 2025, due 4 March 2026.
QByteArray CalFile(const QByteArray &id)
{
    return "[Settings]\nsensorId=" + id
        + "\ncalDate=03/04/2025\ncalDue=03/04/2026\ncalNbPoint=3\ncalCoeff0=0.25\ncalCoeff1=1.001\ncalCoeff2=-0.0004\n";
}

}  // namespace

class TestCalibrationDates : public QObject
{
    Q_OBJECT

    LocalHttpServer *m_http = nullptr;
    std::unique_ptr<CountingWindow> m_window;
    std::unique_ptr<ConfigureBench::Plug> m_plug;
    int m_configures = 0;
    const QDateTime m_now{QDate(2025, 3, 10), QTime(12, 0, 0), QTimeZone("Europe/Berlin")};

    CMainApp *App() const { return m_window->m_mainApp; }
    QString Message() const { return m_window->statusBar()->currentMessage(); }
    void Tick1s() { QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection); }

    // The command of an enciphered certificate-service target "/update.php?set=...".
    static QString Deciphered(const QString &target)
    {
        QString cipher = QUrl::fromPercentEncoding(target.mid(16).toLatin1());
        cipher.replace("%PLUS%", "+");
        SimpleCrypt crypt(SimpleCrypt::DefaultKey);
        return crypt.decryptToString(cipher);
    }

    void Detect() { QVERIFY(ConfigureBench::Detect(m_window.get(), m_plug->volume)); }

private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = new LocalHttpServer;
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
    }
    void cleanupTestCase() { delete m_http; }

    void init()
    {
        TestKit::Prompts().Clear();
        Clock::SetNow(m_now);
        UseLocalHomePage();
        m_window = std::make_unique<CountingWindow>();
        HoldTimers(m_window.get());
        settingStruct &settings = App()->m_settings;
        settings.flagAutoUpgradeDisable = false;
        settings.modeCalDateUpdateEnable = 1;
        settings.modeCalUpdateEnable = 0;
        settings.timeZone = QStringLiteral("Europe/Berlin");
        settings.GMT = 0x0102;
        App()->m_serverPage->SetTimeoutMs(300);
        m_http->targets.clear();
        m_http->Unset(kRecordQuery);
        m_plug = std::make_unique<ConfigureBench::Plug>(m_now);
        ConfigureBench::UseTemplate(ConfigureBench::TemplateBytes());
        m_configures = 0;
        connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [this](const QString &text) {
            if (text.startsWith(QLatin1String("Configure Logger: ")))
                ++m_configures;
        });
    }
    void cleanup()
    {
        m_plug.reset();
        SetLoggerTemplateBuilder({});
        m_window.reset();
        Clock::Reset();
    }

    // The record's dates fill the configuration tab; the due date is said in
    // the status bar; asking alone configures nothing.
    void recordDatesFillTheTab()
    {
        Detect();
        m_http->Set("/update.php", kRecord);
        m_window->ui->m_actionGetCalibrationDates->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QCOMPARE(m_http->targets,
                 QStringList{"/update.php?set=PATH=/var/www/html/Vexlo/calCert/%20SERIAL=XQ8A0001%20GET"});
        QCOMPARE(m_window->ui->m_dateEditConfCalDate->date(), QDate(2024, 3, 5));
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2025, 3, 5));
        QCOMPARE(m_window->ui->m_dateEditConfCalDate->text(), QStringLiteral("05/03/2024"));
        QCOMPARE(Message(), QStringLiteral("Get Calibration Dates: 05/03/2025"));
        QCOMPARE(m_configures, 0);
    }

    // Parts that hold no valid date leave their editor as it was; the due
    // date's message comes only with a date taken.
    void invalidDatesLeaveTheEditors_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QDate>("calDate");
        QTest::addColumn<QDate>("calDue");
        const QDate date(2020, 1, 2);
        const QDate due(2021, 1, 2);
        QTest::newRow("31 February") << "CalDate=31-02-2024" << date << due;
        QTest::newRow("month 13") << "CalDue=01-13-2024" << date << due;
        QTest::newRow("two numbers") << "CalDue=05-03" << date << due;
        QTest::newRow("words") << "CalDate=soon" << date << due;
        QTest::newRow("empty") << "CalDue=" << date << due;
        QTest::newRow("number beyond int") << "CalDate=05-03-99999999999" << date << due;
        QTest::newRow("lower-case key") << "caldate=05-03-2024" << date << due;
        // An answer ended only by the connection closing, broken off in its year.
        QTest::newRow("year broken off to two digits") << "CalDue=05-03-20" << date << due;
        QTest::newRow("year broken off to three digits") << "CalDate=05-03-202" << date << due;
        QTest::newRow("blanks and a tail are read as before") << "CalDate= 5-3-2024 x" << QDate(2024, 3, 5) << due;
        QTest::newRow("due date") << "CalDue=28-02-2026" << date << QDate(2026, 2, 28);
    }
    void invalidDatesLeaveTheEditors()
    {
        QFETCH(QString, part);
        QFETCH(QDate, calDate);
        QFETCH(QDate, calDue);
        m_window->ui->m_dateEditConfCalDate->setDate(QDate(2020, 1, 2));
        m_window->ui->m_dateEditConfCalDue->setDate(QDate(2021, 1, 2));
        m_window->SetCalibrationDates(part);
        QCOMPARE(m_window->ui->m_dateEditConfCalDate->date(), calDate);
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), calDue);
        QCOMPARE(Message().isEmpty(), calDue == QDate(2021, 1, 2));
    }

    // "Update Calibration Dates" on "D-3" on 10 March 2025 sends 7 March 2025
    // and 7 March 2026; two ticks later the record is asked for again and its
    // due date configures the live logger the button was pressed for, once.
    void dateUpdate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("configures");
        QTest::addColumn<int>("requests");  // update, its record, the automatic record
        QTest::newRow("live logger: configured once") << "live" << 1 << 3;
        QTest::newRow("logger document: dates only") << "document" << 0 << 2;
        QTest::newRow("another logger current at the countdown") << "other" << 0 << 2;
        QTest::newRow("password not given: nothing sent") << "password" << 0 << 0;
        // The logger's own state refuses a configuration: the dates are sent
        // and read back, the logger is not configured.
        QTest::newRow("live logger, battery 2.29 V: dates only") << "battery" << 0 << 3;
    }
    void dateUpdate()
    {
        QFETCH(QString, kind);
        QFETCH(int, configures);
        QFETCH(int, requests);
        if (kind == QLatin1String("battery")) {
            QByteArray image = ConfigureBench::MemoryImage();
            image[q4LcdHeader::vBatt] = char(229 & 0xFF);
            image[q4LcdHeader::vBatt + 1] = char(229 >> 8);
            QVERIFY(ConfigureBench::Detect(m_window.get(), m_plug->volume, image));
        } else {
            Detect();
        }
        // The user ticks the start delay: the tab's rules decide Configure anew.
        m_window->ui->m_checkBoxConfStartDelay->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->click();
        QCOMPARE(m_window->ui->m_pushButtonConfigureLogger->isEnabled(), kind != QLatin1String("battery"));
        m_http->Set("/update.php", kRecord);
        if (kind == QLatin1String("document"))
            App()->m_loggers[0].connected = 0;
        if (kind == QLatin1String("password"))
            App()->m_loggers[0].password = QStringLiteral("secret");
        m_window->ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
        QCOMPARE(m_window->ui->m_comboBoxCalDateUpdate->currentText(), QStringLiteral("D-3"));
        m_window->ui->m_pushButtonCalDateUpdate->click();
        if (kind == QLatin1String("password")) {
            QCOMPARE(Message(), QStringLiteral("The logger's password has not been given."));
            QCOMPARE(App()->m_serverRequests, 0u);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 2, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u, 5000);
            QCOMPARE(Deciphered(m_http->targets.first()),
                     QStringLiteral("PATH=/var/www/html/Vexlo/calCert/ SERIAL=XQ8A0001 CALDATE=07-03-2025 "
                                    "CALDUE=07-03-2026"));
            // The record asked again after the update configures nothing.
            QCOMPARE(m_configures, 0);
        }
        if (kind == QLatin1String("other"))
            Append(m_window.get(), Q4Lcd(App(), QStringLiteral("XQ8A0002"), 0x20));
        Tick1s();
        Tick1s();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_configures, configures, 5000);
        QCOMPARE(m_http->targets.size(), requests);
        QVERIFY(!m_window->m_calDatesAuto);
        QCOMPARE(m_window->m_calDatesCountdown, 0);
        if (configures) {
            QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
            QVERIFY(m_http->targets.last().endsWith("%20SERIAL=XQ8A0001%20GET"));
        }
        // A later record with a due date configures nothing more.
        App()->RequestCalCertRecord(QStringLiteral("XQ8A0001"));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QCOMPARE(m_configures, configures);
    }

    // A logger made current before the tab shows it (the detection tick ran,
    // the window's refresh not yet): the button, its period and the serial
    // beside it are the shown logger's. Nothing is sent for the other one.
    void dateUpdateWhileAnotherLoggerIsCurrent()
    {
        Detect();
        m_http->Set("/update.php", kRecord);
        Append(m_window.get(), Q4Lcd(App(), QStringLiteral("XQ8A0002"), 0x20));
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("XQ8A0001"));
        m_window->ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
        QVERIFY(m_window->ui->m_pushButtonCalDateUpdate->isEnabled());
        m_window->ui->m_pushButtonCalDateUpdate->click();
        Tick1s();
        Tick1s();
        QTest::qWait(500);
        QVERIFY2(m_http->targets.isEmpty(), qPrintable(Deciphered(m_http->targets.value(0))));
        QCOMPARE(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u);
        QCOMPARE(m_configures, 0);
    }

    // The automatic request whose answer never comes (a stall, a failure) is
    // dropped: a record arriving later configures nothing.
    void failedAutomaticRequestConfiguresNothingLater()
    {
        Detect();
        // The dates are taken (an update's answer is not read); the record
        // asked for after them is refused.
        m_http->Set("/update.php", QByteArray());
        m_window->ui->m_pushButtonCalDateUpdate->click();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertUpdatePending | CertQueryPending), 0u, 5000);
        QCOMPARE(m_http->targets.size(), 2);
        m_http->Set("/update.php", LocalHttpServer::Route{500, "down", false});
        Tick1s();
        Tick1s();
        QVERIFY(m_window->m_calDatesAuto);
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QVERIFY(!m_window->m_calDatesAuto);
        QCOMPARE(Message(), QStringLiteral("Calibration dates of XQ8A0001 not received from the server: The server "
                                           "answered with status 500."));
        m_http->Set("/update.php", kRecord);
        App()->RequestCalCertRecord(QStringLiteral("XQ8A0001"));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2025, 3, 5));
        QCOMPARE(m_configures, 0);
    }

    // "Update Calibration Dates" or "Get Calibration Dates" when the server
    // cannot be had (no network, an error status, a server that stays silent,
    // a portal's page in its place): the status bar says what failed, the
    // logger is not configured with the server's old dates, the tab's dates
    // stay, and a record arriving later configures nothing.
    void datesWithoutTheServer_data()
    {
        QTest::addColumn<QString>("action");  // "update" or "get"
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("message");
        const QString notSent = "Calibration dates of XQ8A0001 not sent to the server: ";
        const QString notReceived = "Calibration dates of XQ8A0001 not received from the server: ";
        QTest::newRow("update, no network") << "update" << "closed" << notSent + "Connection refused";
        QTest::newRow("update, status 500") << "update" << "500" << notSent + "The server answered with status 500.";
        QTest::newRow("update, silent server") << "update" << "stall" << notSent + "The server sent nothing for 0.3 s.";
        // The record of the old dates is served: the logger would be
        // configured with them, the status bar saying the dates were got.
        QTest::newRow("update refused, record served")
            << "update" << "update refused" << notSent + "The server answered with status 500.";
        QTest::newRow("update, a portal's page")
            << "update" << "portal"
            << "Calibration dates of XQ8A0001 not taken from the server's answer: the logger was not configured.";
        QTest::newRow("get, no network") << "get" << "closed" << notReceived + "Connection refused";
        QTest::newRow("get, status 500") << "get" << "500" << notReceived + "The server answered with status 500.";
        QTest::newRow("get, silent server") << "get" << "stall" << notReceived + "The server sent nothing for 0.3 s.";
    }
    void datesWithoutTheServer()
    {
        QFETCH(QString, action);
        QFETCH(QString, server);
        QFETCH(QString, message);
        Detect();
        m_window->ui->m_checkBoxConfStartDelay->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->click();
        QVERIFY(m_window->ui->m_pushButtonConfigureLogger->isEnabled());
        const QString reachable = App()->m_serverAddress;
        if (server == QLatin1String("closed")) {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            App()->m_serverAddress = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
        } else if (server == QLatin1String("500")) {
            m_http->Set("/update.php", LocalHttpServer::Route{500, kRecord, false});
        } else if (server == QLatin1String("update refused")) {
            m_http->Set("/update.php", LocalHttpServer::Route{500, kRecord, false});
            m_http->Set(kRecordQuery, kRecord);
        } else if (server == QLatin1String("stall")) {
            LocalHttpServer::Route silent{200, kRecord, false};
            silent.stall = true;
            m_http->Set("/update.php", silent);
        } else {
            m_http->Set("/update.php", "<html><body>Sign in to the guest network</body></html>");
        }
        m_window->ui->m_dateEditConfCalDate->setDate(QDate(2020, 1, 2));
        m_window->ui->m_dateEditConfCalDue->setDate(QDate(2021, 1, 2));
        if (action == QLatin1String("update"))
            m_window->ui->m_pushButtonCalDateUpdate->click();
        else
            m_window->ui->m_actionGetCalibrationDates->trigger();
        // The automatic request two ticks after the button, and its answer.
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u, 5000);
        Tick1s();
        Tick1s();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u, 5000);
        QCOMPARE(Message(), message);
        QVERIFY(!m_window->m_calDatesAuto);
        QCOMPARE(m_window->m_calDatesCountdown, 0);
        QCOMPARE(m_window->ui->m_dateEditConfCalDate->date(), QDate(2020, 1, 2));
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2021, 1, 2));
        QCOMPARE(m_configures, 0);
        // The server back: a record asked for later shows its dates, and
        // configures nothing.
        App()->m_serverAddress = reachable;
        m_http->Set("/update.php", kRecord);
        m_http->Set(kRecordQuery, kRecord);
        App()->RequestCalCertRecord(QStringLiteral("XQ8A0001"));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2025, 3, 5));
        QCOMPARE(m_configures, 0);
    }

    // "Update Calibration Dates" whose answer is slow to come (a busy server,
    // a link that stalls then drops): the record asked for two seconds after
    // the button would bring the dates the server held before. The logger is
    // configured only with the dates the server holds once the update is
    // answered, and not at all when the update never reached it.
    void dateUpdateAnsweredSlowly_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QDate>("configuredDue");  // null: not configured
        QTest::addColumn<QString>("message");
        QTest::newRow("answered slowly") << "slow" << QDate(2026, 3, 7) << QString();
        QTest::newRow("silent, then dropped")
            << "stall" << QDate()
            << "Calibration dates of XQ8A0001 not sent to the server: The server sent nothing for 0.3 s.";
        QTest::newRow("answered slowly, then the link drops")
            << "cut" << QDate() << "Calibration dates of XQ8A0001 not sent to the server: The server's answer broke "
                                   "off after 5 bytes.";
    }
    void dateUpdateAnsweredSlowly()
    {
        QFETCH(QString, server);
        QFETCH(QDate, configuredDue);
        QFETCH(QString, message);
        Detect();
        m_window->ui->m_checkBoxConfStartDelay->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->click();
        QVERIFY(m_window->ui->m_pushButtonConfigureLogger->isEnabled());
        QList<QDate> configuredDues;
        const QObject watch;
        connect(m_window->statusBar(), &QStatusBar::messageChanged, &watch, [&](const QString &text) {
            if (text.startsWith(QLatin1String("Configure Logger: ")))
                configuredDues << m_window->ui->m_dateEditConfCalDue->date();
        });
        // The record the server holds before the update.
        m_http->Set(kRecordQuery, kRecord);
        // Its answer a byte at a time, within the silence allowed.
        LocalHttpServer::Route update{200, "Dates", false};
        update.trickleMs = 150;
        if (server == QLatin1String("stall"))
            update.stall = true;
        else if (server == QLatin1String("cut"))
            update.announcedBytes = 40;  // the link drops before the rest
        m_http->Set("/update.php", update);
        m_window->ui->m_dateEditConfCalDue->setDate(QDate(2021, 1, 2));
        m_window->ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
        m_window->ui->m_pushButtonCalDateUpdate->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_http->targets.size(), 1, 5000);
        // The two seconds pass while the update is on its way.
        Tick1s();
        Tick1s();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        // The server takes the new dates as it answers.
        m_http->Set(kRecordQuery, "Desc=Freezer 3 %&% CalDate=07-03-2025 %&% CalDue=07-03-2026");
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u, 10000);
        for (int tick = 0; tick < 3; ++tick) {
            Tick1s();
            QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        }
        QCOMPARE(configuredDues, configuredDue.isNull() ? QList<QDate>() : QList<QDate>{configuredDue});
        if (configuredDue.isNull()) {
            QCOMPARE(Message(), message);
            QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2021, 1, 2));
        } else {
            QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        }
        QVERIFY(!m_window->m_calDatesAuto);
        QCOMPARE(m_window->m_calDatesCountdown, 0);
    }

    // "Update Calibration Dates" answered by a record that broke off inside
    // its due date's year (an answer ended only by the connection closing):
    // the due date is not taken, the logger not configured, and the status
    // bar says so.
    void recordBrokenOffInItsDueDate()
    {
        Detect();
        m_window->ui->m_checkBoxConfStartDelay->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->click();
        QVERIFY(m_window->ui->m_pushButtonConfigureLogger->isEnabled());
        LocalHttpServer::Route broken{200, kRecord.chopped(2), false};
        broken.announceLength = false;
        m_http->Set("/update.php", broken);
        m_window->ui->m_dateEditConfCalDue->setDate(QDate(2021, 1, 2));
        m_window->ui->m_pushButtonCalDateUpdate->click();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & (CertQueryPending | CertUpdatePending), 0u, 5000);
        Tick1s();
        Tick1s();
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CertQueryPending, 0u, 5000);
        QCOMPARE(m_http->targets.size(), 3);
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2021, 1, 2));
        QCOMPARE(m_configures, 0);
        QVERIFY(!m_window->m_calDatesAuto);
        QCOMPARE(Message(), QStringLiteral("Calibration dates of XQ8A0001 not taken from the server's answer: the "
                                           "logger was not configured."));
    }

    // "Get, Set & Configure" clicked, then Configure: the calibration file
    // lands while the configuration verifies what it wrote (its wait lets the
    // window's pump in). The header the run compares is not changed under it:
    // the sequence stops and says why, the configuration ends ready, no
    // calibration is marked as set, and the header the window holds for the
    // logger is the one the logger holds.
    void calibrationLandingWhileAConfigurationVerifies()
    {
        Detect();
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartDelay->click();
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        m_http->Set("/Vexlo/calCert/XQ8A0001.ini", CalFile("XQ8A0001"));
        ui->m_pushButtonCalGetSetConf->click();
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(m_window->m_calSequenceState, 20);
        QVERIFY(App()->m_serverRequests & CalIniPending);
        QStringList messages;
        bool landed = false;
        connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString &text) {
            messages << text;
            if (landed || !text.startsWith(QLatin1String("Verifying Logger: ")))
                return;
            landed = true;
            QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CalIniPending, 0u, 5000);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        });
        ui->m_pushButtonConfigureLogger->click();
        QVERIFY(landed);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QVERIFY2(messages.contains(QStringLiteral("A logger configuration is running.")), qPrintable(messages.join('|')));
        QCOMPARE(m_window->m_calSequenceState, 0);
        QCOMPARE(m_configures, 1);
        // No calibration is marked as set: none went into the logger.
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        const CLoggerDriver *driver = App()->m_loggers.at(0).m_driver.get();
        QCOMPARE(driver->Vexlo, m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(driver->Vexlo.size()));
    }

    // A calibration file reply: taken only when it is the file of the id asked
    // for and loads; then the tab's dates and the source name are set and the
    // calibration is written once; otherwise nothing is loaded or written, and
    // the status bar says why. A user's own "<id>.ini" in the home folder is
    // never touched.
    void calibrationFileReply_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("stall");       // 1: headers then silence
        QTest::addColumn<qint64>("stream");   // generated body of this many bytes
        QTest::addColumn<QString>("message"); // empty: loaded
        const QString notFound = "Calibration file not found on the server.";
        const QString couldNot = "Calibration file could not be loaded from the server.";
        QTest::newRow("found") << "4S123456" << 200 << CalFile("4S123456") << 0 << qint64(0) << "";
        QTest::newRow("probe id") << "00A1B2C3" << 200 << CalFile("00A1B2C3") << 0 << qint64(0) << "";
        QTest::newRow("found, CR LF lines") << "4S123456" << 200 << CalFile("4S123456").replace("\n", "\r\n") << 0
                                            << qint64(0) << "";
        QTest::newRow("Not Found") << "4S123456" << 200 << QByteArray("Not Found") << 0 << qint64(0) << notFound;
        QTest::newRow("404 error page") << "4S123456" << 404 << QByteArray("<html>404</html>") << 0 << qint64(0)
                                        << notFound;
        QTest::newRow("500 error page with a file") << "4S123456" << 500 << CalFile("4S123456") << 0 << qint64(0)
                                                    << couldNot + " The server answered with status 500.";
        QTest::newRow("error page sent as success") << "4S123456" << 200 << QByteArray("<html>busy</html>") << 0
                                                    << qint64(0) << couldNot;
        QTest::newRow("empty reply") << "4S123456" << 200 << QByteArray() << 0 << qint64(0) << couldNot;
        QTest::newRow("10 MiB reply") << "4S123456" << 200 << QByteArray() << 0 << qint64(10 << 20)
                                      << couldNot + " The server sent more than 4194304 bytes: the transfer was stopped.";
        QTest::newRow("stall") << "4S123456" << 200 << CalFile("4S123456") << 1 << qint64(0)
                               << couldNot + " The server sent nothing for 0.3 s.";
        QTest::newRow("file of another sensor")
            << "4S123456" << 200 << CalFile("4S123457") << 0 << qint64(0)
            << "Calibration file is not the one asked for: 4S123456.ini";
        QTest::newRow("id line without its line feed")
            << "4S123456" << 200 << QByteArray("[Settings]\ncalNbPoint=3\nsensorId=4S123456") << 0 << qint64(0)
            << "Calibration file is not the one asked for: 4S123456.ini";
        QTest::newRow("no Settings section")
            << "4S123456" << 200 << QByteArray("sensorId=4S123456\ncalNbPoint=3\n") << 0 << qint64(0)
            << "Calibration file not read: This is no calibration file: 4S123456.ini";
    }
    void calibrationFileReply()
    {
        QFETCH(QString, id);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, stall);
        QFETCH(qint64, stream);
        QFETCH(QString, message);
        Append(m_window.get(), Q4Lcd(App(), QStringLiteral("4S123456"), 0x20));
        const QString userFile = QDir::homePath() + QLatin1Char('/') + id + QStringLiteral(".ini");
        for (const QString &left : QDir::home().entryList({"*.ini"}, QDir::Files))
            QVERIFY(QDir::home().remove(left));
        QFile own(userFile);
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("[Settings]\nsensorId=mine\n");
        own.close();
        LocalHttpServer::Route route{status, body, false};
        route.stallAfterHeaders = stall == 1;
        route.streamBytes = stream;
        m_http->Set("/Vexlo/calCert/" + id + ".ini", route);
        settingStruct &settings = App()->m_settings;
        settings.calNbPoint = 0;
        settings.calCoeff[1] = 7.0;
        m_window->ui->m_dateEditConfCalDate->setDate(QDate(2020, 1, 2));
        m_window->m_calSourceText.clear();

        App()->m_serverRequests |= ApplyCalAfterIni;
        QVERIFY(m_window->RequestCalibrationFile(id));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CalIniPending, 0u, 5000);
        QCOMPARE(m_http->targets.first(), "/Vexlo/calCert/" + id + ".ini");
        QCOMPARE(App()->m_serverRequests & ApplyCalAfterIni, 0u);
        QCOMPARE(Message(), message);
        QFile kept(userFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("[Settings]\nsensorId=mine\n"));
        QCOMPARE(QDir::home().entryList({"*.ini"}, QDir::Files), QStringList{id + ".ini"});
        if (!message.isEmpty()) {
            QCOMPARE(m_window->calSets, 0);
            QVERIFY(m_window->m_calSourceText.isEmpty());
            QCOMPARE(settings.calNbPoint, 0);
            QCOMPARE(settings.calCoeff[1], 7.0);
            QCOMPARE(m_window->ui->m_dateEditConfCalDate->date(), QDate(2020, 1, 2));
            QVERIFY(App()->m_serverRequests & CalIniNotFound);
            return;
        }
        QCOMPARE(m_window->calSets, 1);
        QCOMPARE(m_window->m_calSourceText, userFile);
        QCOMPARE(settings.sensorId, id);
        QCOMPARE(settings.calNbPoint, 3);
        QCOMPARE(settings.calCoeff[1], 1.001);
        QCOMPARE(m_window->ui->m_dateEditConfCalDate->date(), QDate(2025, 3, 4));
        QCOMPARE(m_window->ui->m_dateEditConfCalDue->date(), QDate(2026, 3, 4));
        QCOMPARE(App()->m_serverRequests & CalIniNotFound, 0u);
    }

    // A logger with a high-temperature probe ("HT", "Kalder" at the end of its
    // model) reads the probe's layout: the probe's and the ambient channel's
    // coefficients, the probe's copied into the channel written to the logger.
    void calibrationFileOfAProbeModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("HT model") << "q4MuHT";
        QTest::newRow("Kalder model") << "q4MuKalder";
        QTest::newRow("lower-case ht: ordinary layout") << "q4Muht";
        QTest::newRow("ordinary model") << "q4Mu";
    }
    void calibrationFileOfAProbeModel()
    {
        QFETCH(QString, model);
        loggerStruct logger = Q4Lcd(App(), QStringLiteral("ABC123"), 0x20);
        logger.modelName = model;
        Append(m_window.get(), logger);
        m_http->Set("/Vexlo/calCert/ABC123.ini",
                    QByteArray("[Settings]\nsensorId=ABC123\ncalNbPoint=3\ncalCoeff1=2.5\ncalNbPointAmbient=2\n"
                               "calCoeffAmbient1=-1.25\ncalNbPointHum=0\n"));
        settingStruct &settings = App()->m_settings;
        settings.calCoeffHT[1] = 9.0;
        settings.calCoeffAmbient[1] = 9.0;
        QVERIFY(m_window->RequestCalibrationFile(QStringLiteral("ABC123")));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & CalIniPending, 0u, 5000);
        const bool probe = model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("Kalder"));
        // Either layout puts the file's temperature coefficients where the logger's are written from.
        QCOMPARE(settings.calCoeff[1], 2.5);
        // The other layout's channels are cleared, never kept from before.
        QCOMPARE(settings.calCoeffHT[1], probe ? 2.5 : 0.0);
        QCOMPARE(settings.calCoeffAmbient[1], probe ? -1.25 : 0.0);
        QCOMPARE(m_window->m_calSourceText, QDir::homePath() + QStringLiteral("/ABC123.ini"));
        QVERIFY(!QFile::exists(QDir::homePath() + QStringLiteral("/ABC123.ini")));
    }

    // "Open Calibration File": a chosen file is loaded and written into the
    // logger's header once, and the box says when it reaches the logger; a
    // cancelled dialog, a file that does not read as a calibration file, or a
    // name that is only ".ini" write nothing.
    void openCalibrationFile_data()
    {
        QTest::addColumn<QString>("name");       // empty: the dialog is cancelled
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("source");     // m_calSourceText afterwards
        QTest::addColumn<int>("calSets");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("refusal");    // the loader's reason in the box, after the path
        QTest::newRow("a calibration file") << "Freezer 3.ini" << CalFile("4S1") << "Freezer 3" << 1 << true << "";
        QTest::newRow("cancelled") << "" << QByteArray() << "" << 0 << false << "";
        QTest::newRow("no Settings section") << "bad.ini" << QByteArray("calNbPoint=3\n") << "" << 0 << false
                                             << "This is no calibration file: ";
        QTest::newRow("garbage") << "noise.ini" << QByteArray("\x01\x02[[[\xff") << "" << 0 << false
                                 << "This is no calibration file: ";
        QTest::newRow("name only .ini") << ".ini" << CalFile("4S1") << "" << 0 << true << "";
    }
    void openCalibrationFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, source);
        QFETCH(int, calSets);
        QFETCH(bool, loaded);
        QFETCH(QString, refusal);
        Append(m_window.get(), Q4Lcd(App(), QStringLiteral("4S1"), 0x20));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = TestKit::Home();
        settings.calNbPoint = 0;
        const QString path = TestKit::Home() + QLatin1Char('/') + name;
        if (!name.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
        }
        TestKit::Prompts().AnswerFile(name.isEmpty() ? QString() : path);
        m_window->ui->m_actionOpenCalibrationFile->trigger();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("open")),
                 QStringList{QStringLiteral("VexloManager Calibration Files Open")});
        // The coefficients go into the header the next configuration writes.
        QCOMPARE(Message() == QLatin1String("Set Calibration to the logger: 4S1"),
                 calSets == 1);
        QCOMPARE(m_window->m_calSourceText, source);
        QCOMPARE(settings.calNbPoint, loaded ? 3 : 0);
        const QStringList boxes = calSets ? QStringList{"New calibration coeficient will be transfered into the logger "
                                                        "during the next configuration."}
                                  : refusal.isEmpty()
                                      ? QStringList()
                                      : QStringList{"Calibration file not read: " + refusal
                                                    + QDir::toNativeSeparators(path)};
        QCOMPARE(TestKit::Prompts().Texts(), boxes);
        QVERIFY(!QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        if (!name.isEmpty())
            QVERIFY(QFile::remove(path));
    }

    // An id that could name another file or command is never sent: the status
    // bar says why, nothing is pending and the server hears nothing.
    void hostileIdsAreNotSent_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("climb out") << "../../etc/passwd";
        QTest::newRow("separator") << "4S1/x";
        QTest::newRow("blank and a second command") << "4S1 CALDATE=01-01-2000";
        QTest::newRow("encoded dots") << "%2e%2e";
        QTest::newRow("query") << "4S1?a=b";
        QTest::newRow("dot") << "4S1.ini";
        QTest::newRow("17 characters") << "ABCDEFGH-12345678";
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("4S\xc3\xbc");
        QTest::newRow("line feed") << "4S1\nsensorId=x";
        QTest::newRow("empty") << "";
    }
    void hostileIdsAreNotSent()
    {
        QFETCH(QString, id);
        Append(m_window.get(), Q4Lcd(App(), id, 0x20));
        m_window->UpdateControls();
        QVERIFY(m_window->ui->m_pushButtonCalDateUpdate->isEnabled());
        QVERIFY(!m_window->RequestCalibrationFile(id));
        QCOMPARE(Message(), QStringLiteral("Calibration file not asked for: the id must be 1 to 16 letters, digits "
                                           "or \"-\"."));
        m_window->ui->m_actionGetCalibrationDates->trigger();
        QCOMPARE(Message(), QStringLiteral("Calibration dates not asked for: the id must be 1 to 16 letters, digits "
                                           "or \"-\"."));
        m_window->ui->m_pushButtonCalDateUpdate->click();
        QCOMPARE(Message(), QStringLiteral("Calibration dates not sent: the id must be 1 to 16 letters, digits "
                                           "or \"-\"."));
        QCOMPARE(App()->m_serverRequests, 0u);
        QCOMPARE(m_window->m_calDatesCountdown, 0);
        QTest::qWait(50);  // nothing is on its way; a short look at the wire
        QVERIFY(m_http->targets.isEmpty());
    }
};

VEXLO_TEST_MAIN(TestCalibrationDates)
#include "tst_calibrationdates.moc"
