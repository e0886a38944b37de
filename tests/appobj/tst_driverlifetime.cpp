// Driver objects live exactly as long as the records that use them, and a
// logger whose password was refused is never read again by a reload.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"

#include <QTimer>

// Plugs simulated loggers into a fake volume and checks that driver objects and logger records
// appear, survive and vanish together. Each test gets a fresh window and application from init,
// and cleanup destroys them and requires a live driver count of zero, so a driver left over fails
// the test that leaked it. Detection is driven by hand through Tick, which reads the memory file
// written beforehand. The reload tests then swap that file and use the serial number to tell
// whether it was read again.
class TestDriverLifetime : public QObject
{
    Q_OBJECT

private:
    FakeWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;

    // The direct connection runs the slot before invokeMethod returns, so a test can check the
    // records on the next line without an event loop. The slot is found by its name at run time,
    // so renaming it would still compile.
    void Tick() { QMetaObject::invokeMethod(m_app, "Timer1Sec", Qt::DirectConnection); }

    // A q4Lcd memory file: marker, family, firmware, interval, model and serial
    // at the header's fixed offsets.
    static QByteArray Q4LcdMemory(const QByteArray &serial)
    {
        Bytes header(512);
        header.U8(0, 0xAA).U8(1, 0x11).U8(2, 1).U8(3, 1).U32LE(12, 60);
        header.Text(164, "d4UveRo", 16).Text(181, serial, 16);
        return header;
    }

private slots:
    // Runs once before the first init, so every application built here sees the loopback address
    // instead of a public server.
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }

    void init()
    {
        m_window = new FakeWindow;
        m_app = m_window->MakeApp();
    }

    void cleanup()
    {
        // Only the window is deleted, and the application has to go with it. The count below is
        // therefore taken after the application's own records are gone.
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
        QCOMPARE(CLoggerDriver::LiveCount(), 0);
    }

    void plugAndUnplugLeavesNoDriverAlive()
    {
        FakeVolumes volumes;
        const int before = CLoggerDriver::LiveCount();
        quint64 lastId = 0;
        for (int i = 0; i < 200; ++i) {
            const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
            // The serial changes each round, from 100000 to 100199, so every plug-in presents a
            // different logger.
            volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdMemory(QByteArray::number(100000 + i)));
            Tick();
            QCOMPARE(m_app->m_loggers.size(), 1);
            // Every record gets an id of its own, never one used before.
            QVERIFY(m_app->m_loggers.first().recordId > lastId);
            lastId = m_app->m_loggers.first().recordId;
            QCOMPARE(CLoggerDriver::LiveCount(), before + 1);
            volume.Unplug();
            Tick();
            QVERIFY(m_app->m_loggers.isEmpty());
            QCOMPARE(CLoggerDriver::LiveCount(), before);
        }
    }

    void recordCopiesShareTheirDriver()
    {
        loggerStruct record;
        CLoggerDriver::Attach(&record, CreateLoggerDriver(LoggerType::q4Lcd, m_app));
        QVERIFY(record.m_q4Lcd);
        QVERIFY(!record.m_uTote && !record.m_q4Mu && !record.m_q4LcdMu && !record.m_q5);
        {
            // The inner scope makes the copy the last owner. Once the record is overwritten, the
            // count of 1 is held by the copy alone, and it falls to 0 at the closing brace.
            const loggerStruct copy = record;
            QCOMPARE(copy.m_driver.get(), record.m_driver.get());
            record = loggerStruct();
            QCOMPARE(CLoggerDriver::LiveCount(), 1);
        }
        QCOMPARE(CLoggerDriver::LiveCount(), 0);
    }

    void everyFamilyRowMakesItsOwnDriver()
    {
        for (const loggerFamilyRow &family : LoggerFamilies()) {
            const std::shared_ptr<CLoggerDriver> driver = family.create(m_app);
            QVERIFY(driver);
            QCOMPARE(driver->FamilyCode(), family.type);
            loggerStruct record;
            CLoggerDriver::Attach(&record, driver);
            // Attach must set exactly one of the five typed pointers, which leaves four null. A
            // family with a pointer of its own needs an entry here and a higher count.
            const QList<void *> pointers{record.m_q4Mu, record.m_q4Lcd, record.m_q4LcdMu, record.m_q5,
                                         record.m_uTote};
            QCOMPARE(pointers.count(nullptr), 4);
        }
        // For this code the factory must return an empty pointer, not fall back to some family's
        // driver.
        QVERIFY(!CreateLoggerDriver(0x7F, m_app));
    }

    // Whether the refused state comes from the prompt or not, a reload never
    // reads the logger again, so a copy from its header cannot unlock it.
    void refusedLoggerIsNeverReloaded_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("refused");
        // Either flag alone must block the reload. The case with neither flag set by the test is
        // releasedLoggerIsReloaded.
        QTest::newRow("refused at the prompt") << true << true;
        QTest::newRow("refused, lock cleared") << false << true;
        QTest::newRow("locked by a unit change") << true << false;
    }
    void refusedLoggerIsNeverReloaded()
    {
        QFETCH(bool, locked);
        QFETCH(bool, refused);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdMemory("4S000001"));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        // The flags can only be set after the tick, because the record does not exist before it.
        m_app->m_loggers[0].locked = locked ? 1 : 0;
        m_app->m_loggers[0].passwordRefused = refused ? 1 : 0;
        // The logger now holds another recording.
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdMemory("4S000002"));
        m_app->ReloadVXL();
        const loggerStruct &record = m_app->m_loggers.at(0);
        // The file now says 4S000002, so the old serial shows that the new header did not reach
        // the record.
        QCOMPARE(record.serialNumber, QStringLiteral("4S000001"));
        QCOMPARE(int(record.locked), locked ? 1 : 0);
        QCOMPARE(int(record.passwordRefused), refused ? 1 : 0);
        QVERIFY(!m_window->Take().join(QLatin1Char('|')).contains(QStringLiteral("Reload Logger")));
    }

    void releasedLoggerIsReloaded()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdMemory("4S000001"));
        Tick();
        // Copied by value before the reload. A reload refreshes the existing record and keeps its
        // id, whereas plugging in again gives a new one.
        const quint64 id = m_app->m_loggers.at(0).recordId;
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdMemory("4S000002"));
        m_app->ReloadVXL();
        QCOMPARE(m_app->m_loggers.at(0).serialNumber, QStringLiteral("4S000002"));
        QCOMPARE(m_app->m_loggers.at(0).recordId, id);
    }
};

VEXLO_TEST_MAIN(TestDriverLifetime)
#include "tst_driverlifetime.moc"
