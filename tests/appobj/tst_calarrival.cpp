// A calibration file arriving from the local HTTP server is taken, and applied
// when asked, only when it names the sensor the logger's file was asked under.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"
#include "appobj/localhttpserver.h"

#include "app/cdownloader.h"
#include "app/cmainapp.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "shared/serverrequests.h"

#include <QNetworkProxy>

using namespace ServerRequest;

// Each data row sets up one connected logger by hand, puts a calibration file on the local server
// and has the application object download it. The verdict is read from two places: the calls the
// fake window recorded and the request bits left in m_serverRequests. The server lives for the
// whole run, while window and application object are made anew for each row, so no request bit
// carries over.
class TestCalArrival : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer *m_http = nullptr;
    FakeWindow *m_window = nullptr;
    // Child of m_window, which deletes it.
    CMainApp *m_app = nullptr;

private slots:
    void initTestCase()
    {
        // Keeps a proxy set on the machine from catching the requests to 127.0.0.1.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = new LocalHttpServer;
        // The system picks the port when the server starts to listen, so the address exists only
        // from here on.
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
    }
    void init()
    {
        m_window = new FakeWindow;
        m_app = m_window->MakeApp();
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
    }
    void cleanupTestCase() { delete m_http; }

    void fileMustNameTheSensor_data()
    {
        QTest::addColumn<quint16>("sensorKind");  // q4LcdMu word at 68; 0x0040: probe with its own id
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("taken");
        QTest::newRow("serial named") << quint16(0x0004) << "XJ9A1234.ini"
                                      << QByteArray("[Settings]\r\nsensorId=XJ9A1234\r\ncalNbPoint=3\r\n") << true;
        QTest::newRow("serial named, blanks around") << quint16(0x0004) << "XJ9A1234.ini"
                                                     << QByteArray("[Settings]\nsensorId=  XJ9A1234 \n") << true;
        QTest::newRow("another logger's file") << quint16(0x0004) << "XJ9A1234.ini"
                                               << QByteArray("[Settings]\nsensorId=XJ9A9999\ncalNbPoint=3\n") << false;
        // "xsensorId=XJ9A1234" contains "sensorId=XJ9A1234", so a plain substring search would
        // wrongly take this file.
        QTest::newRow("id only inside another key") << quint16(0x0004) << "XJ9A1234.ini"
                                                    << QByteArray("[Settings]\nxsensorId=XJ9A1234\n") << false;
        QTest::newRow("probe 00A1B2C3 named") << quint16(0x0044) << "00A1B2C3.ini"
                                              << QByteArray("[Settings]\nsensorId=00A1B2C3\n") << true;
        // With bit 0x0040 set the probe's id counts, so even the logger's own serial is refused.
        QTest::newRow("probe file naming the logger") << quint16(0x0044) << "00A1B2C3.ini"
                                                      << QByteArray("[Settings]\nsensorId=XJ9A1234\n") << false;
    }
    void fileMustNameTheSensor()
    {
        QFETCH(quint16, sensorKind);
        QFETCH(QString, file);
        QFETCH(QByteArray, body);
        QFETCH(bool, taken);
        auto driver = std::make_shared<Cq4LcdMu>(m_app);
        QByteArray header(928, 0);
        header[1] = char(0x12);
        // Both kinds used fit the low byte; the high byte stays 0.
        header[68] = char(sensorKind & 0xFF);
        // The probe id, low byte first: C3 B2 A1 00 reads as 0x00A1B2C3, the eight digits of the
        // probe's file name and the value of probeId below.
        header[192] = char(0xC3);
        header[193] = char(0xB2);
        header[194] = char(0xA1);
        driver->Vexlo = header;
        loggerStruct logger;
        logger.loggerType = LoggerType::q4LcdMu;
        logger.serialNumber = QStringLiteral("XJ9A1234");
        logger.probeId = 0xA1B2C3;
        logger.connected = 1;
        CLoggerDriver::Attach(&logger, driver);
        m_app->m_loggers << logger;
        m_app->m_currentLogger = 0;

        m_http->Set("/Vexlo/calCert/" + file, LocalHttpServer::Route{200, body, false});
        m_app->m_serverRequests |= ApplyCalAfterIni;
        m_app->DownloadFromServer(8, m_app->ServerUrl("/Vexlo/calCert/" + file), logger.serialNumber);
        // Server and client share this thread, so the answer can only arrive while the event loop
        // runs, as it does in this wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_app->m_serverRequests & CalIniPending, 0u, 5000);
        const QStringList calls = m_window->Take();
        if (taken) {
            // The body reaches the window unchanged, blanks and line ends included, and before
            // CalSet().
            QCOMPARE(calls, QStringList({"SetCalibrationIniFile(" + QString::fromLatin1(body) + ")", "CalSet()"}));
            QCOMPARE(m_app->m_serverRequests, 0u);
        } else {
            QCOMPARE(calls, QStringList({"ShowMessage(Calibration file is not the one asked for: " + file + ",10)"}));
            // The equality also shows that ApplyCalAfterIni is gone: a refused file leaves no
            // order to apply a later one.
            QCOMPARE(m_app->m_serverRequests, quint32(CalIniNotFound));
        }
    }
};

VEXLO_TEST_MAIN(TestCalArrival)
#include "tst_calarrival.moc"
