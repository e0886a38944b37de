// The once-a-second tick: login gate, removal of unplugged loggers and the
// reload countdowns.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "kit/fifoguard.h"
#include "kit/volumefault.h"
#include "loggers/familyimages.h"
#include "loggers/loggerfamilies.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "service/calibration/ccalreport.h"
#include "service/production/cproduction.h"

#include <QElapsedTimer>
#include <QKeyEvent>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

Q_DECLARE_METATYPE(VolumeFault::Kind)

class TestDetectionTick : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;
    QByteArray m_savedServer;
    bool m_hadServer = false;

    // A live logger whose memory file is (still) on its volume, or a document.
    loggerStruct Logger(const QString &name, bool connected, bool plugged)
    {
        loggerStruct logger;
        logger.serialNumber = name;
        logger.loggerType = LoggerType::q4Lcd;
        logger.connected = connected ? 1 : 0;
        logger.loggerPath = m_dir.filePath(name + ".VXL");
        if (plugged) {
            QFile file(logger.loggerPath);
            file.open(QIODevice::WriteOnly);
        } else {
            QFile::remove(logger.loggerPath);
        }
        return logger;
    }

    void Tick() { QMetaObject::invokeMethod(m_app, "Timer1Sec", Qt::DirectConnection); }

    // A q4Lcd volume with a memory file: header marker, family, model, serial,
    // interval 60 s and the status word (bit 0: recording).
    static void PlugQ4Lcd(const FakeVolume &volume, const QString &serial, quint32 status = 0)
    {
        Bytes header(512);
        header.U8(0, 0xAA).U8(1, 0x11).U8(2, 1).U8(3, 1).U32LE(8, status).U32LE(12, 60);
        header.Text(164, "d4UveRo", 16).Text(181, serial.toLatin1(), 16);
        volume.Write("LOG00001.VXL", header);
    }

    // The logger on the volume is configured with another interval: only a
    // reload brings it into the record.
    static void SetInterval(const FakeVolume &volume, quint32 seconds)
    {
        volume.Patch("LOG00001.VXL", 12, Bytes(4).U32LE(0, seconds));
    }

    // The tick detects the logger as the current, connected record; the
    // countdowns and one-shots of the detection are cleared.
    void DetectQ4Lcd(const FakeVolume &volume, const QString &serial, quint32 status)
    {
        PlugQ4Lcd(volume, serial, status);
        Tick();
        QCOMPARE(Serials(), QStringList{serial});
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        m_app->m_currentLogger = 0;
        m_app->m_cmdOnce = m_app->m_cmdCountdown = m_app->m_vxlOnce = m_app->m_vxlCountdown = 0;
        m_window->Take();
    }

    QStringList Serials() const
    {
        QStringList serials;
        for (const loggerStruct &logger : std::as_const(m_app->m_loggers))
            serials << logger.serialNumber;
        return serials;
    }

private slots:
    void initTestCase()
    {
        // A detection may ask the certificate service: never the maker's server
        // from a test (nothing listens on this port).
        m_hadServer = qEnvironmentVariableIsSet("VEXLO_SERVER");
        m_savedServer = qgetenv("VEXLO_SERVER");
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    }

    void cleanupTestCase()
    {
        if (m_hadServer)
            qputenv("VEXLO_SERVER", m_savedServer);
        else
            qunsetenv("VEXLO_SERVER");
    }

    void init()
    {
        // No user administration left from an earlier test that switched it on
        // in memory and wrote its trail.
        TestKit::StartAfresh();
        m_window = new FakeWindow;
        m_app = m_window->MakeApp();
    }

    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
    }

    void constructionValues()
    {
        QCOMPARE(m_app->m_currentLogger, -1);
        QCOMPARE(m_app->m_templateButtonIndex, -1);
        QCOMPARE(m_app->m_settings.templateButtons.size(), 30);
        QCOMPARE(m_app->m_settings.HomePath, QDir::homePath());
        QCOMPARE(m_app->m_settings.timeZone, QString("America/New_York"));
        QCOMPARE(m_app->m_settings.UserAdminLogoutTime, 3);
        QVERIFY(m_app->m_crypt);
        // The report page's holder, its automatic report off.
        QVERIFY(m_app->m_calReport);
        QCOMPARE(m_app->m_calReport->parent(), m_app);
        QCOMPARE(m_app->m_calReport->m_autoReport, 0);
        QCOMPARE(m_app->m_timer1Sec->interval(), 1000);
        QCOMPARE(m_app->m_timer->interval(), 500);
        QCOMPARE(m_app->m_vxlCountdown + m_app->m_vxlOnce + m_app->m_cmdCountdown + m_app->m_cmdOnce, 0);
    }

    void removal_data()
    {
        QTest::addColumn<QStringList>("names");      // name prefix: + plugged, - unplugged, d document, L locked
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<int>("newCurrent");
        QTest::addColumn<QList<int>>("newSelected");
        QTest::addColumn<QList<int>>("refreshedAt");  // the current logger of each refresh
        // The selection keeps the loggers that stay, or the first one when none
        // of them stays; its last one is current: the pages show the logger
        // the tree highlights.
        QTest::newRow("nothing unplugged") << QStringList{"+a", "+b"} << 1 << QList<int>{1} << QStringList{"+a", "+b"}
                                           << 1 << QList<int>{1} << QList<int>{};
        QTest::newRow("current unplugged") << QStringList{"+a", "-b"} << 1 << QList<int>{1} << QStringList{"+a"} << 0
                                           << QList<int>{0} << QList<int>{0};
        QTest::newRow("two side by side") << QStringList{"-a", "-b", "+c"} << 2 << QList<int>{0, 1, 2}
                                          << QStringList{"+c"} << 0 << QList<int>{0} << QList<int>{1, 0};
        QTest::newRow("all of them") << QStringList{"-a", "-b"} << 0 << QList<int>{} << QStringList{} << -1
                                     << QList<int>{} << QList<int>{0, -1};
        QTest::newRow("documents stay, locked leaves")
            << QStringList{"da", "+b", "Lc", "+d"} << 3 << QList<int>{0, 3} << QStringList{"da", "+b", "+d"} << 2
            << QList<int>{0, 2} << QList<int>{2};
    }

    void removal()
    {
        QFETCH(QStringList, names);
        QFETCH(int, current);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, remaining);
        QFETCH(int, newCurrent);
        QFETCH(QList<int>, newSelected);
        QFETCH(QList<int>, refreshedAt);

        for (const QString &name : names) {
            loggerStruct logger = Logger(name, name[0] != 'd', name[0] != '-');
            logger.locked = name[0] == 'L';
            m_app->m_loggers << logger;
        }
        m_app->m_currentLogger = current;
        m_app->m_selectedLoggers = selected;
        m_app->m_settings.automtion = 0x4000;  // no reloads in this test
        Tick();
        QCOMPARE(Serials(), remaining);
        QCOMPARE(m_app->m_currentLogger, newCurrent);
        QCOMPARE(m_app->m_selectedLoggers, newSelected);
        QStringList expected;
        for (int at : std::as_const(refreshedAt))
            expected << "UpdateControls()" << "RefreshCurrentPlot()" << QString("RefreshTable(%1,0)").arg(at);
        QCOMPARE(m_window->Take(), expected);
    }

    void nothingHappensWhileALoginIsPending()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        DetectQ4Lcd(volume, "4S000130", 0x0);
        if (QTest::currentTestFailed())
            return;
        m_app->m_loggers << Logger("-a", true, false);
        m_app->m_vxlOnce = 1;
        m_app->m_settings.automtion = 0x0000;  // the reload check runs once a tick
        m_app->m_settings.modeUAEnable = 1;
        m_app->m_userAdmin->m_enabled = true;
        SetInterval(volume, 300);
        Tick();
        QCOMPARE(Serials(), (QStringList{"4S000130", "-a"}));
        QCOMPARE(m_app->m_vxlOnce, 1);
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        QVERIFY(m_window->Take().isEmpty());
        // User administration off in this run (not only in the stored record).
        m_app->m_settings.modeUAEnable = 0;
        m_app->m_userAdmin->m_enabled = false;
        Tick();
        QCOMPARE(Serials(), QStringList{"4S000130"});
        // The one-shot reload that waited for the login has run.
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 300u);
    }

    void detection_data()
    {
        QTest::addColumn<int>("automation");
        QTest::addColumn<int>("templateButton");
        QTest::addColumn<quint32>("prodStatus");
        QTest::addColumn<QStringList>("calls");
        // The production step after the tick: a new logger under batch production
        // starts a run, whose first step moves on to the barcode wait.
        QTest::addColumn<int>("productionStep");

        QTest::newRow("plain") << 0 << -1 << 0u << QStringList{"ReadCmd()"} << 0;
        QTest::newRow("tab switch") << 1 << -1 << 0u << QStringList{"ShowAutoTab(1)", "ReadCmd()"} << 0;
        QTest::newRow("no tab switch with a template button") << 1 << 4 << 0u << QStringList{"ReadCmd()"} << 0;
        QTest::newRow("batch production") << 1 << -1 << 1u << QStringList{"ReadCmd()"} << 2;
    }

    void detection()
    {
        QFETCH(int, automation);
        QFETCH(int, templateButton);
        QFETCH(quint32, prodStatus);
        QFETCH(QStringList, calls);
        QFETCH(int, productionStep);

        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        PlugQ4Lcd(volume, "4S000123");
        m_app->m_settings.automtion = quint16(automation);
        m_app->m_settings.autoSetTab = 1;
        m_app->m_templateButtonIndex = templateButton;
        m_app->m_settings.prodStatus = prodStatus;
        Tick();
        QVERIFY2(!m_app->m_loggers.isEmpty(), "the q4Lcd logger was not detected");

        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_currentLogger, 0);
        const loggerStruct &logger = m_app->m_loggers.first();
        QCOMPARE(logger.loggerType, quint16(LoggerType::q4Lcd));
        QCOMPARE(logger.connected, quint8(1));
        QVERIFY(logger.m_q4Lcd);
        QCOMPARE(static_cast<CLoggerDriver *>(logger.m_q4Lcd), logger.m_driver.get());
        QCOMPARE(logger.serialNumber, QString("4S000123"));
        QCOMPARE(m_window->Take(), calls);
        QVERIFY(m_window->m_refreshRequest && m_window->m_adjustControlsRequest && m_window->m_saveAutomationRequest);
        QVERIFY(!m_window->m_askLoggerPassword);
        QVERIFY(!m_window->m_profilesChanged);
        QCOMPARE(m_app->m_cmdOnce, 1);
        QCOMPARE(m_app->m_production->Step(), productionStep);

        // Connected: not searched again, not added twice.
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);

        // Unplugged: gone in the next tick, and no current logger is left.
        volume.Unplug();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        QCOMPARE(m_app->m_currentLogger, -1);
    }

    void unreadableMemoryIsSaidOncePerFileState()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        volume.Write("LOG00001.VXL", Bytes(511, char(0xAA)));
        m_window->Take();
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        const QStringList first = m_window->Take().filter("ShowMessage(");
        QCOMPARE(first, QStringList{"ShowMessage(Logger not read: The memory file LOG00001.VXL is too short.,10)"});

        // The same broken file: not said again at every tick.
        Tick();
        Tick();
        QVERIFY(m_window->Take().filter("ShowMessage(").isEmpty());

        // The file changes and is still unreadable: said again.
        volume.Write("LOG00001.VXL", Bytes(100, char(0xAA)));
        Tick();
        QCOMPARE(m_window->Take().filter("ShowMessage(Logger not read: ").size(), 1);

        // Readable at last: detected, nothing more to say about it.
        PlugQ4Lcd(volume, "4S000129");
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QVERIFY(m_window->Take().filter("ShowMessage(Logger not read").isEmpty());
    }

    void passwordRequestOfAnEarlierLoggerStays()
    {
        // A protected logger read while the window sat in a modal prompt: its
        // request must survive a passwordless logger read after it.
        m_window->m_askLoggerPassword = true;
        FakeVolumes volumes;
        PlugQ4Lcd(volumes.Plug("q4Lcd"), "4S000128");
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QVERIFY(m_app->m_loggers.first().password.isEmpty());
        QVERIFY(m_window->m_askLoggerPassword);
        m_window->Take();
    }

    void lockedLoggerIsReadAfresh()
    {
        FakeVolumes volumes;
        PlugQ4Lcd(volumes.Plug("q4Lcd"), "4S000125");
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_app->m_loggers[0].locked = 1;  // its password prompt failed
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.first().locked, quint8(0));
    }

    void reloadReadsTheVolumeAgain()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        PlugQ4Lcd(volume, "4S000126");
        m_app->m_settings.automtion = 0x8000;
        Tick();
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        m_window->Take();
        m_window->m_refreshRequest = false;

        // The logger was configured meanwhile: the one-shot reload picks it up.
        volume.Patch("LOG00001.VXL", 12, Bytes(4).U32LE(0, 300));
        m_app->m_vxlOnce = 1;
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_currentLogger, 0);
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 300u);
        QVERIFY(m_window->m_refreshRequest && m_window->m_adjustControlsRequest);
        QVERIFY(m_window->Take().filter("ShowMessage(Reload Logger: ").size() == 1);
    }

    void documentIsNotReloadedFromAVolume()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        PlugQ4Lcd(volume, "4S000127");
        Tick();
        // Made a document (a reassessment copy, say): its volume is not its source.
        m_app->m_loggers[0].connected = 0;
        volume.Patch("LOG00001.VXL", 12, Bytes(4).U32LE(0, 300));
        m_window->Take();
        m_app->ReloadVXL();
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        QVERIFY(m_window->Take().isEmpty());
    }

    void detectionWaitsForTheLogin()
    {
        FakeVolumes volumes;
        PlugQ4Lcd(volumes.Plug("q4Lcd"), "4S000124");
        m_app->m_settings.modeUAEnable = 1;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_loggedUser = -1;
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
        m_app->m_userAdmin->m_loggedUser = 0;
        Tick();
        QVERIFY2(!m_app->m_loggers.isEmpty(), "the q4Lcd logger was not detected");
        QCOMPARE(m_window->Take().first(), QString("Audit(Download: 4S000124)"));
    }

    void loggedInUserLetsTheTickWork()
    {
        m_app->m_loggers << Logger("-a", true, false);
        m_app->m_currentLogger = 0;
        m_app->m_settings.modeUAEnable = 1;
        m_app->m_userAdmin->m_enabled = true;
        m_app->m_userAdmin->m_loggedUser = 0;
        Tick();
        QVERIFY(m_app->m_loggers.isEmpty());
    }

    void automaticLogout()
    {
        CUserAdmin *admin = m_app->m_userAdmin;
        m_app->m_settings.modeUAEnable = 1;
        admin->m_enabled = true;
        admin->m_loggedUser = 0;
        admin->m_timeOutMinutes = 3;
        // Input anywhere in the application restarts the countdown.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QObject anywhere;
        QCoreApplication::sendEvent(&anywhere, &key);
        QCOMPARE(admin->m_timeOutCountdown, 180);
        for (int tick = 1; tick < 180; ++tick)
            Tick();
        QVERIFY(!admin->m_logoutRequest);
        Tick();
        QVERIFY(admin->m_logoutRequest);
        QVERIFY(admin->m_autoLogout);

        // Nobody logged in: input does not start a countdown.
        admin->m_loggedUser = -1;
        admin->m_timeOutCountdown = 0;
        QCoreApplication::sendEvent(&anywhere, &key);
        QCOMPARE(admin->m_timeOutCountdown, 0);
    }

    void reloadCountdowns_data()
    {
        QTest::addColumn<int>("automation");
        QTest::addColumn<int>("vxlOnce");
        QTest::addColumn<QList<int>>("reloadTicks");
        QTest::addColumn<QList<int>>("readTicks");

        // Ticks (1-based) in which the memory is reloaded and the live readout read.
        QTest::newRow("auto reload, no double check") << 0xC000 << 0 << QList<int>{11, 22, 33} << QList<int>{10, 20, 30};
        // Two calls a tick: the restart at 10 falls in the second call after an
        // expiry in the first and vice versa, so the period alternates 5 and 6.
        QTest::newRow("auto reload and double check") << 0x8000 << 0 << QList<int>{6, 11, 17, 22, 28, 33}
                                                      << QList<int>{10, 20, 30};
        QTest::newRow("configure one-shot, both on") << 0x8000 << 5 << QList<int>{3, 6, 11, 17, 22, 28, 33}
                                                     << QList<int>{10, 20, 30};
        QTest::newRow("double check only: one-shot only") << 0x0000 << 5 << QList<int>{5} << QList<int>{};
        QTest::newRow("both off: nothing, one-shot waits") << 0x4000 << 5 << QList<int>{} << QList<int>{};
    }

    void reloadCountdowns()
    {
        QFETCH(int, automation);
        QFETCH(int, vxlOnce);
        QFETCH(QList<int>, reloadTicks);
        QFETCH(QList<int>, readTicks);

        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        DetectQ4Lcd(volume, "4S000131", 0x1);  // running
        if (QTest::currentTestFailed())
            return;
        m_app->m_settings.automtion = quint16(automation);
        m_app->m_vxlOnce = vxlOnce;

        // A reload is seen as the record taking the interval the memory file
        // holds in that tick, and as the status line naming the reload.
        QList<int> reloads, reads;
        for (int tick = 1; tick <= 33; ++tick) {
            SetInterval(volume, quint32(1000 + tick));
            Tick();
            QCOMPARE(m_app->m_loggers.size(), 1);
            const bool reloaded = m_app->m_loggers.first().samplingInterval == quint32(1000 + tick);
            if (reloaded)
                reloads << tick;
            const QStringList calls = m_window->Take();
            QCOMPARE(calls.filter("ShowMessage(Reload Logger: ").size(), reloaded ? 1 : 0);
            if (calls.contains("ReadCmd()"))
                reads << tick;
        }
        QCOMPARE(reloads, reloadTicks);
        QCOMPARE(reads, readTicks);
        if (automation == 0x4000)
            QCOMPARE(m_app->m_vxlOnce, vxlOnce);
    }

    void stoppedLoggerIsNotReloadedPeriodically()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        DetectQ4Lcd(volume, "4S000132", 0x40);  // stopped
        if (QTest::currentTestFailed())
            return;
        m_app->m_settings.automtion = 0x8000;
        SetInterval(volume, 300);
        for (int tick = 0; tick < 30; ++tick)
            Tick();
        QCOMPARE(m_app->m_loggers.first().samplingInterval, 60u);
        QVERIFY(m_window->Take().filter("ShowMessage(Reload Logger: ").isEmpty());
    }

    void liveReadoutOnlyForAConnectedCurrentLogger()
    {
        m_app->m_loggers << Logger("doc", false, true);
        m_app->m_currentLogger = 0;
        m_app->m_settings.automtion = 0xC000;
        m_app->m_cmdOnce = 1;
        for (int tick = 0; tick < 12; ++tick)
            Tick();
        QVERIFY(!m_window->Take().contains("ReadCmd()"));
        QCOMPARE(m_app->m_cmdOnce, 1);
    }

    // The volume fails while the tick reads a logger of each family, at its
    // A FIFO in place of a logger's file never holds the tick: the tick returns
    // at once, a memory file that is no regular file is not taken, and a logger
    // whose PDF is one is taken without the PDF's time.
    void fifoOnTheVolumeNeverHoldsTheTick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("memory");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            QTest::addRow("%s: memory file", family.name) << family.type << true;
            QTest::addRow("%s: PDF", family.name) << family.type << false;
        }
    }
    void fifoOnTheVolumeNeverHoldsTheTick()
    {
        QFETCH(int, type);
        QFETCH(bool, memory);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        const QString file = QLatin1String(family.file);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QLatin1String(family.label));
        const QString pdf = file.left(file.size() - 4) + QStringLiteral(".PDF");
        QVERIFY(volume.Write(memory ? pdf : file, FamilyImages::Recording(type, 30, 2150)));
        const FifoGuard fifo(volume.FilePath(memory ? file : pdf));
        QVERIFY(fifo.Made());
        QElapsedTimer timer;
        timer.start();
        Tick();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("the tick took %1 ms").arg(elapsed)));
        if (memory) {
            QVERIFY(m_app->m_loggers.isEmpty());
            return;
        }
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers.first().dataY.first().size(), qsizetype(30));
    }

    // detection or at a reload: nothing half read is added or replaces the
    // earlier read, a detection says why in the status bar, and the tick goes on.
    void readCutOffByTheVolume_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<VolumeFault::Kind>("kind");
        const QList<QPair<const char *, VolumeFault::Kind>> faults = {
            {"ends within the records", VolumeFault::EndsEarly},
            {"I/O error within the records", VolumeFault::ReadError},
            {"unplugged within the records", VolumeFault::Unplugged},
        };
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            for (const bool reload : {false, true}) {
                if (reload && !FindLoggerFamily(quint16(family.type))->reloaded)
                    continue;
                for (const auto &fault : faults)
                    QTest::addRow("%s, %s: %s", family.name, reload ? "reload" : "detection", fault.first)
                        << family.type << reload << fault.second;
            }
    }
    void readCutOffByTheVolume()
    {
        QFETCH(int, type);
        QFETCH(bool, reload);
        QFETCH(VolumeFault::Kind, kind);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        const QString file = QLatin1String(family.file);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(file, FamilyImages::Recording(type, 3000, 2150)));
        const QString said = QStringLiteral("ShowMessage(Logger not read: Cannot read %1: ").arg(file);
        auto samples = [this]() { return m_app->m_loggers.first().dataY.first(); };

        if (reload) {
            Tick();
            QCOMPARE(m_app->m_loggers.size(), 1);
            QCOMPARE(samples().size(), qsizetype(3000));
            QVERIFY(volume.Write(file, FamilyImages::Recording(type, 3500, 2275)));
            m_window->Take();
            {
                const VolumeFault fault(volume.FilePath(file), kind, 4096);
                m_app->ReloadVXL();
            }
            QCOMPARE(m_app->m_loggers.size(), 1);
            QCOMPARE(samples(), QList<double>(3000, 21.5));
        } else {
            {
                const VolumeFault fault(volume.FilePath(file), kind, 4096);
                Tick();
            }
            QVERIFY(m_app->m_loggers.isEmpty());
            QVERIFY(!m_window->m_saveAutomationRequest);
        }
        // A reload that fails keeps the record without a word.
        QCOMPARE(m_window->Take().filter(said).size(), reload ? 0 : 1);

        m_app->m_vxlOnce = 1;
        Tick();
        if (kind == VolumeFault::Unplugged) {
            QVERIFY(m_app->m_loggers.isEmpty());
            QCOMPARE(m_app->m_currentLogger, -1);
            return;
        }
        // Whole again: read at the next tick.
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(samples().size(), qsizetype(reload ? 3500 : 3000));
    }

    // A cryogenic logger whose probe failed records words below absolute zero;
    // the mean kinetic temperature its report prints is that of the readings.
    void mktOfADetectedLoggerLeavesOutImpossibleReadings_data()
    {
        QTest::addColumn<QList<quint16>>("records");
        QTest::addColumn<int>("mkt");  // hundredths; NoMktValue: none printed
        QTest::newRow("probe fault -327.68 among 5.00") << QList<quint16>{500, 0x8000, 500} << 500;
        QTest::newRow("-273.15 among -150.00")
            << QList<quint16>{quint16(-15000), quint16(-27315), quint16(-15000)} << -15000;
        QTest::newRow("only a probe fault") << QList<quint16>{0x8000, 0x8000} << int(q4LcdHeader::NoMktValue);
        QTest::newRow("-196.00 stays a reading") << QList<quint16>{quint16(-19600), quint16(-19600)} << -19600;
    }

    void mktOfADetectedLoggerLeavesOutImpossibleReadings()
    {
        QFETCH(QList<quint16>, records);
        QFETCH(int, mkt);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4Lcd");
        Bytes image = Q4LcdImage::Header(records);
        image.Text(q4LcdHeader::strModel, "q4LcdC", q4LcdHeader::strModelLength);
        volume.Write("ABC1.VXL", image);
        m_app->m_settings.mktActivationEvergy = 83.1447;  // as the first start's defaults leave it
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        const auto driver = std::dynamic_pointer_cast<Cq4Lcd>(m_app->m_loggers.first().m_driver);
        QVERIFY(driver);
        double celsius = 0;
        if (mkt == q4LcdHeader::NoMktValue) {
            QVERIFY2(!driver->MktValue(&celsius), qPrintable(QString::number(celsius)));
            return;
        }
        QVERIFY(driver->MktValue(&celsius));
        QVERIFY2(qAbs(qRound(celsius * 100) - mkt) <= 1, qPrintable(QString::number(celsius)));
    }
};

VEXLO_TEST_MAIN(TestDetectionTick)
#include "tst_detectiontick.moc"
