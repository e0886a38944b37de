// The detection tick with uTote loggers on fake volumes: found last, on "jCase"
// or "uTote", never reloaded, no live readout, password prompt or server request.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "../loggers/utoteimage.h"
#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "loggers/utote/cutote.h"

#include <QDir>
#include <QTimer>

// Drives the application's one-second tick by hand against fake volumes and checks which logger
// records appear, stay and go. Each test starts with a fresh window and application whose timers
// are stopped, so detection advances only when Tick() is called. PlugUTote() puts a memory image
// on a volume, the tick turns it into a record in m_loggers, and the window's recorded calls show
// what the user would have noticed.
class TestUToteTick : public QObject
{
    Q_OBJECT

private:
    FakeWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;

    // The direct connection runs the slot before the call returns, so a test can check its effects
    // on the next line.
    void Tick() { QMetaObject::invokeMethod(m_app, "Timer1Sec", Qt::DirectConnection); }

    // A failed QVERIFY in here leaves only this helper; the calling test carries on.
    static void PlugUTote(const FakeVolume &volume, const QByteArray &serial, const QList<int> &values = {2000})
    {
        Bytes image = UToteImage::Memory(UToteImage::Internal(values));
        image.Text(461, serial, 17);
        QVERIFY(volume.Write("LOG.VXL", image));
    }

private slots:
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }

    void init()
    {
        // No user administration left from an earlier test that switched it on
        // in memory and wrote its trail.
        TestKit::StartAfresh();
        m_window = new FakeWindow;
        m_app = new CMainApp(m_window);
        // A timer firing by itself would add a detection pass and upset tests that count ticks.
        m_app->m_timer1Sec->stop();
        m_app->m_timer->stop();
    }

    void cleanup()
    {
        // Only the window is deleted; m_app is merely cleared, so no stale pointer is left for the
        // next test.
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
    }

    void detection_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("jCase") << "jCase";
        QTest::newRow("uTote") << "uTote";
    }
    void detection()
    {
        QFETCH(QString, label);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(label);
        PlugUTote(volume, "UT000777", {2000, 3100, 3200});
        // A protected logger, with certificate updates switched on.
        volume.Patch("LOG.VXL", 511, QByteArray("xyz\0", 4));
        // With updates allowed, the count of zero server requests below shows that detection
        // itself makes none.
        m_app->m_settings.modeCalUpdateEnable = 1;
        m_app->m_settings.flagAutoUpgradeDisable = false;
        m_app->m_settings.modeUAEnable = 1;
        // 0 stands for a logged-in user here, which the audit line expected below depends on.
        m_app->m_userAdmin->m_loggedUser = 0;
        const QString before = QDir::currentPath();
        Tick();
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(m_app->m_loggers.size(), 1);
        const loggerStruct &logger = m_app->m_loggers.first();
        QCOMPARE(logger.loggerType, quint16(LoggerType::uTote));
        QVERIFY(logger.m_uTote);
        // The record reaches one driver object through two pointers, the family's own type and the
        // common base; both must name the same object.
        QCOMPARE(static_cast<CLoggerDriver *>(logger.m_uTote), logger.m_driver.get());
        QCOMPARE(logger.serialNumber, QString("UT000777"));
        QCOMPARE(logger.loggerPath, volume.FilePath("LOG.VXL"));
        QCOMPARE(logger.connected, quint8(1));
        QVERIFY(!logger.password.isEmpty());
        QCOMPARE(logger.dataY.size(), 2);
        // Stored values are hundredths: 2000, 3100 and 3200 come out as 20.0, 31.0 and 32.0.
        QCOMPARE(logger.dataY.first(), (QList<double>{20.0, 31.0, 32.0}));
        QVERIFY(!logger.readTime.isValid());
        // Audit line, no live readout, no password prompt, no server request.
        QCOMPARE(m_window->Take(), QStringList{"Audit(Download: UT000777)"});
        QVERIFY(!m_window->m_askLoggerPassword);
        QVERIFY(m_window->m_refreshRequest && m_window->m_adjustControlsRequest && m_window->m_saveAutomationRequest);
        QCOMPARE(m_app->m_serverRequests, 0u);

        // Connected: not added twice. Unplugged: gone at the next tick.
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        volume.Unplug();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        // -1 means that no logger is selected, so the index cannot point into the emptied list.
        QCOMPARE(m_app->m_currentLogger, -1);
    }

    // Both volumes are present before the first tick, yet each tick adds one record, the q4Lcd
    // ahead of the uTote.
    void q4LcdFirstThenUTote()
    {
        FakeVolumes volumes;
        // A bare 512-byte header with no records behind it is enough for the q4Lcd to be detected.
        Bytes header(512);
        header.U8(0, 0xAA).U8(1, 0x11).U8(2, 1).U8(3, 1).U32LE(12, 60);
        header.Text(164, "d4UveRo", 16).Text(181, "4S000001", 16);
        volumes.Plug("q4Lcd").Write("LOG00001.VXL", header);
        PlugUTote(volumes.Plug("uTote"), "UT000001");
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.at(0).loggerType, quint16(LoggerType::q4Lcd));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 2);
        QCOMPARE(m_app->m_loggers.at(1).loggerType, quint16(LoggerType::uTote));
        QCOMPARE(m_app->m_loggers.at(1).serialNumber, QString("UT000001"));
    }

    void unreadableMemoryIsSaidOnce()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("jCase");
        volume.Write("LOG.VXL", QByteArray(795, char(0xAA)));
        Tick();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        // The file is still there at the second tick, which must stay silent. The filter matches
        // the start of the message, so the reason given after it is not checked.
        QCOMPARE(m_window->Take().filter("ShowMessage(Logger not read: ").size(), 1);
    }

    void reloadLeavesAUToteAlone()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("uTote");
        PlugUTote(volume, "UT000002");
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_app->m_currentLogger = 0;
        // Changes the interval on the volume from 60 to 300 (bytes 2C 01 00 00), so a reload that
        // read the file again would show up as 300 in the record.
        volume.Patch("LOG.VXL", 12, Bytes(4).U32LE(0, 300));
        // Empties the calls left by the detecting tick, so the last check sees only those made by
        // the reload.
        m_window->Take();
        m_app->ReloadVXL();
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        QVERIFY(m_window->Take().isEmpty());
    }
};

VEXLO_TEST_MAIN(TestUToteTick)
#include "tst_utotetick.moc"
