// The tick with a q4LcdMu logger: detection after q4Lcd, the record it makes, the
// reload, and the four cases of the calibration hook.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"
#include "appobj/localhttpserver.h"

#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/clock.h"
#include "shared/serverrequests.h"

#include <QTimer>

// Runs the application's one-second tick by hand against a fake volume holding a logger's memory
// image, and checks the logger record, the calls made on the window and the server request bits.
// The image comes from one static builder whose only variable is the calibrated bit, so the rows
// of the calibration test differ just in settings and that bit. The local server must exist and be
// named in the environment before an application object is made. The volume and the settings must
// be in place before the tick, since detection and the calibration hook both happen inside that
// one call.
class TestQ4LcdMuTick : public QObject
{
    Q_OBJECT

private:
    LocalHttpServer *m_server = nullptr;
    FakeWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;

    // The direct connection runs the slot before this returns, so a test can check results on the
    // next line. The slot is found by its name as text: renaming it would still compile, but the
    // call would then do nothing.
    void Tick() { QMetaObject::invokeMethod(m_app, "Timer1Sec", Qt::DirectConnection); }

    // A temperature-humidity logger with two samples; its alarm word's top bit
    // (byte 119, bit 7) as given.
    static QByteArray Memory(bool calibrated)
    {
        // The last 8 bytes hold the samples behind a 1024-byte head: two samples of two 16-bit
        // values, high byte first, while the words of the head are written low byte first.
        Bytes b(1024 + 8, 0);
        b.U8(0, 0xAA).U8(1, 0x12).U8(2, 2).U8(3, 5).U16LE(6, 0xFFFF);
        b.U32LE(8, 0x24000040).U32LE(12, 60).U16LE(64, 4).U16LE(66, 0xADFF);
        b.Raw(48, QByteArray("\x25\x00\x09\x03\x13\x07\x00\x00", 8));
        b.I16LE(518, 0).I16LE(520, 100).I16LE(74, -40).I16LE(76, 80);
        // Written low byte first, 0x8080 puts 0x80 into byte 119 and so sets its bit 7; 0x0080
        // leaves that byte 0.
        b.U16LE(118, calibrated ? 0x8080 : 0x0080).U16LE(562, 0x0080);
        b.Text(164, "q4LcdMuH", 17).Text(181, "XJ9A1234", 10).U16LE(288, 290);
        // The values are hundredths: 4550 and 4600 come back as 45.5 and 46.0 in the second data
        // row.
        b.U16BE(1024, 2000).U16BE(1026, 4550).U16BE(1028, 2100).U16BE(1030, 4600);
        return b;
    }

private slots:
    void initTestCase()
    {
        m_server = new LocalHttpServer;
        // Set before the application object reads it: never the maker's server.
        qputenv("VEXLO_SERVER", m_server->Base().toLatin1());
        Clock::SetZone(QTimeZone("Europe/Berlin"));
    }
    void cleanupTestCase() { delete m_server; }

    void init()
    {
        m_window = new FakeWindow;
        m_app = new CMainApp(m_window);
        // With both timers stopped, nothing but a test's own Tick() runs the tick, so the recorded
        // calls belong to that test.
        m_app->m_timer1Sec->stop();
        m_app->m_timer->stop();
        m_server->targets.clear();
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
    }

    void detectedOnTheSharedVolume()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        // A digit third: no q4Lcd logger, a q4LcdMu one.
        QVERIFY(volume.Write("AB12.VXL", Memory(false)));
        QVERIFY(volume.Write("AB12.PDF", "(File Created at: 09/03/25 13:05:07)"));
        m_app->m_settings.flagAutoUpgradeDisable = true;
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        const loggerStruct &logger = m_app->m_loggers.first();
        QCOMPARE(logger.loggerType, quint16(LoggerType::q4LcdMu));
        QVERIFY(logger.m_q4LcdMu);
        QCOMPARE(logger.serialNumber, QStringLiteral("XJ9A1234"));
        QCOMPARE(logger.dataY.size(), 2);
        QCOMPARE(logger.dataY.at(1), (QList<double>{45.5, 46.0}));
        // The time in the PDF is day first and is kept as it stands, marked UTC. Reading it as
        // Berlin time, the zone set above, would give 12:05:07 UTC.
        QCOMPARE(logger.readTime, QDateTime(QDate(2025, 3, 9), QTime(13, 5, 7), Qt::UTC));
        QVERIFY(m_window->m_profilesChanged);
        QCOMPARE(m_window->Take(), QStringList{"ReadCmd()"});

        // Reloaded from the volume with the new records.
        QVERIFY(volume.Patch("AB12.VXL", 64, QByteArray("\x02\x00", 2)));
        m_app->ReloadVXL();
        QCOMPARE(m_app->m_loggers.first().dataY.at(0).size(), 2);  // one sample, drawn twice
        QCOMPARE(m_app->m_loggers.first().recordCount, 2);

        volume.Unplug();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
    }

    void calibrationHook_data()
    {
        QTest::addColumn<bool>("autoUpgradeDisabled");
        QTest::addColumn<int>("calUpdate");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("applyAfterIni");
        QTest::addColumn<bool>("serverAsked");
        QTest::newRow("1: upgrades off, statement, calibrated") << true << 0 << true << true
                                                               << QStringList{"ReadCmd()", "CalClr()", "CalSet()"} << false
                                                               << false;
        QTest::newRow("1: upgrades off, not calibrated") << true << 0 << true << false << QStringList{"ReadCmd()"} << false
                                                         << false;
        QTest::newRow("2: certificate update asks the server") << false << 1 << true << true
                                                               << QStringList{"ReadCmd()"} << false << true;
        // The apply bit outlives the tick: it asks for the calibration to be applied once the
        // fetched file has arrived.
        QTest::newRow("3: no statement: get the calibration") << false << 0 << false << true
                                                              << QStringList{"ReadCmd()", "CalGet()"} << true << false;
        QTest::newRow("4: statement, calibrated") << false << 0 << true << true
                                                  << QStringList{"ReadCmd()", "CalClr()", "CalSet()"} << false << false;
        QTest::newRow("4: statement, not calibrated") << false << 0 << true << false << QStringList{"ReadCmd()"} << false
                                                      << false;
    }
    void calibrationHook()
    {
        QFETCH(bool, autoUpgradeDisabled);
        QFETCH(int, calUpdate);
        QFETCH(bool, statement);
        QFETCH(bool, calibrated);
        QFETCH(QStringList, calls);
        QFETCH(bool, applyAfterIni);
        QFETCH(bool, serverAsked);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4LcdMu");
        QVERIFY(volume.Write("XJ9A1234.VXL", Memory(calibrated)));
        m_app->m_settings.flagAutoUpgradeDisable = autoUpgradeDisabled;
        m_app->m_settings.modeCalUpdateEnable = calUpdate;
        m_window->statementOfAccuracy = statement;
        // Detection and the hook run within this one call, so a setting changed after it would
        // come too late.
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_window->Take(), calls);
        QCOMPARE(bool(m_app->m_serverRequests & ServerRequest::ApplyCalAfterIni), applyAfterIni);
        // The tick sends its certificate query at once, marking it pending until
        // the reply: without the mark no query is on its way.
        QCOMPARE(bool(m_app->m_serverRequests & ServerRequest::CertQueryPending), serverAsked);
        if (serverAsked) {
            // The query is only under way when the tick returns; waiting here runs the event loop
            // until the server has it.
            QTRY_VERIFY(!m_server->targets.isEmpty());
            QVERIFY(m_server->targets.first().contains(QLatin1String("SERIAL=XJ9A1234")));
        } else {
            QVERIFY(m_server->targets.isEmpty());
        }
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuTick)
#include "tst_q4lcdmutick.moc"
