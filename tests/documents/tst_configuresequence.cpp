// The configure sequence without a window: a q4Lcd and a uTote logger on fake
// volumes are configured through their record id; what reaches the volume, the
// progress in order, the audit line and every way a run ends.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "../loggers/q4lcdconfigurebench.h"
#include "../loggers/utotetemplate.h"
#include "admin/cuseradmin.h"
#include "documents/configuresequence.h"
#include "kit/volumefault.h"
#include "loggers/loggerfamilies.h"
#include "loggers/utote/cutote.h"
#include "platform/clock.h"

#include <QDir>
#include <QTemporaryDir>

#include <optional>

using namespace ConfigureBench;

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
const QString kSerial = QStringLiteral("XQ8A0001");

int U16(const QByteArray &b, int at)
{
    return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8);
}

// One sequence on the application object, with what it reported.
struct Run {
    explicit Run(CMainApp *app) : sequence(app)
    {
        QObject::connect(&sequence, &CConfigureSequence::Progress, [this, app](int percent) {
            progress << percent;
            runningSeen = runningSeen && app->m_configureRunning;
            if (onProgress)
                onProgress(percent);
        });
        QObject::connect(&sequence, &CConfigureSequence::Verifying, [this]() { progress << -1; });
        QObject::connect(&sequence, &CConfigureSequence::Notice, [this](const QString &text) { notices << text; });
    }
    CConfigureSequence sequence;
    QList<int> progress;  // -1: the read-back began
    QStringList notices;
    bool runningSeen = true;  // the tick was held off at every step
    std::function<void(int)> onProgress;
};

}  // namespace

class TestConfigureSequence : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeWindow> m_window;
    CMainApp *m_app = nullptr;
    QTemporaryDir m_temp;

    void Tick() { QMetaObject::invokeMethod(m_app, "Timer1Sec", Qt::DirectConnection); }
    // The template a run keeps while it needs it.
    QByteArray m_kept;
    QStringList Audit() const { return m_window->calls.filter(QStringLiteral("Audit(")); }

    // The run as a window starts it: the erase question already answered, the
    // description typed into the tab.
    CConfigureSequence::options Options(const QString &description = QStringLiteral("Truck 9"))
    {
        CConfigureSequence::options run;
        run.keptTemplate = &m_kept;
        run.confirmErase = false;
        run.readConfiguration = [description](CLoggerDriver *driver, loggerStruct *) {
            driver->SetIdentityText(CLoggerDriver::IdentityField::Description, description);
            return QString();
        };
        return run;
    }

    quint64 DetectQ4Lcd(const Plug &plug)
    {
        if (!plug.volume.Write(QStringLiteral("LOG00001.VXL"), MemoryImage())
            || !plug.volume.Write(QStringLiteral("CMD.TXT"), QByteArray()))
            return 0;
        Tick();
        if (m_app->m_loggers.size() != 1)
            return 0;
        // The serial reports and messages show, as filling the tab sets it.
        m_app->m_loggers[0].reportSerialNumber = kSerial;
        return m_app->m_loggers.at(0).recordId;
    }

    // A record of a family without a volume (a document, or a logger the
    // program cannot write to).
    quint64 AddRecord(quint16 family, bool connected)
    {
        loggerStruct record;
        record.loggerType = family;
        record.connected = connected;
        record.reportSerialNumber = kSerial;
        CLoggerDriver::Attach(&record, CreateLoggerDriver(family, m_app));
        return m_app->m_loggers.at(m_app->AddRecord(record)).recordId;
    }

private slots:
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }
    void init()
    {
        TestKit::Prompts().Clear();
        ::Clock::SetNow(kNow);
        m_window = std::make_unique<FakeWindow>();
        m_app = m_window->MakeApp();
        m_app->m_settings.flagAutoUpgradeDisable = true;
        m_app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        m_app->m_settings.GMT = 0x0102;
        // A user is logged in: configurations are audited.
        m_app->m_userAdmin->m_loggedUser = 0;
        UseTemplate(TemplateBytes());
    }
    void cleanup()
    {
        SetLoggerTemplateBuilder({});
        m_window.reset();
        m_app = nullptr;
        ::Clock::Reset();
    }

    void q4LcdConfiguredAndVerified()
    {
        Plug plug(kNow);
        const quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        m_window->calls.clear();
        Run run(m_app);
        QCOMPARE(run.sequence.Run(id, Options()), CConfigureSequence::outcome::Done);
        QCOMPARE(run.progress, (QList<int>{0, 25, 50, 75, -1, 99}));
        QVERIFY(run.runningSeen);
        QVERIFY(!m_app->m_configureRunning);
        QCOMPARE(run.sequence.ErrorText(), QString());
        QCOMPARE(run.sequence.Serial(), kSerial);
        QVERIFY(run.sequence.Audited());
        QCOMPARE(Audit(), QStringList{QStringLiteral("Audit(Configure: XQ8A0001)")});

        // Template and header on the volume, the clock command answered.
        QCOMPARE(plug.volume.Read(QStringLiteral("LOG00001.PDF")), TemplateBytes());
        const QByteArray header = plug.volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(header.mid(198, 33), QByteArray("Truck 9").leftJustified(33, '\0'));
        QCOMPARE(quint8(header.at(287)), quint8(0x10));                      // time-zone code
        QCOMPARE(quint8(header.at(8)) & 0x21, 0x20);                         // ready, not recording
        QCOMPARE(U16(header, 64), 0);                                        // no records
        QCOMPARE(U16(header, 160), int(TemplateBytes().size()));
        QCOMPARE(plug.logger.commands, QList<QByteArray>{".310D0000060C0C1A\r\n"});
        QVERIFY(m_kept.isEmpty());
        // The record holds what was read back.
        const loggerStruct &record = m_app->m_loggers.at(0);
        QCOMPARE(record.m_driver->Vexlo.left(512), header);
        QCOMPARE(record.recordCount, 0);
    }

    // What ends a q4Lcd run red, and at which step it happens (the progress at
    // which the fault is made; -1 before the run).
    void q4LcdFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("reason");  // empty: the driver's own text
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("no template") << "template" << -1 << "no template" << QList<int>{0, 25, 100};
        QTest::newRow("header read back differs") << "header" << 75 << "The header read back differs."
                                                  << QList<int>{0, 25, 50, 75, -1, 100};
        QTest::newRow("PDF read back differs") << "pdf" << 75 << "The PDF on the logger differs."
                                               << QList<int>{0, 25, 50, 75, -1, 100};
        QTest::newRow("clock never answered") << "clock" << -1 << "The logger clock was not set."
                                              << QList<int>{0, 25, 50, 75, -1, 100};
        QTest::newRow("memory file gone before the run") << "unplug" << -1 << "The logger's memory file is no longer there."
                                                         << QList<int>{0, 25, 100};
        QTest::newRow("volume gone at 50 %") << "volume" << 50 << "" << QList<int>{0, 25, 50, 100};
        // The volume fails under the read-back: nothing came back to compare.
        QTest::newRow("unplugged during the read-back") << "unplugged read" << 75 << "The logger was removed."
                                                        << QList<int>{0, 25, 50, 75, -1, 100};
        QTest::newRow("I/O error during the read-back") << "failing read" << 75 << ""
                                                        << QList<int>{0, 25, 50, 75, -1, 100};
        QTest::newRow("refused by the configuration") << "refused" << -1 << "The password is longer than 16 bytes."
                                                      << QList<int>{0, 100};
    }
    void q4LcdFailures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(QString, reason);
        QFETCH(QList<int>, progress);
        Plug plug(kNow);
        const quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        const QByteArray headerDetected = m_app->m_loggers.at(0).m_driver->Vexlo;
        const QByteArray memoryBefore = plug.volume.Read(QStringLiteral("LOG00001.VXL"));
        m_window->calls.clear();
        plug.logger.answer = fault != QLatin1String("clock");
        if (fault == QLatin1String("template"))
            SetLoggerTemplateBuilder([](loggerStruct *, QByteArray *, QString *error) {
                *error = QStringLiteral("no template");
                return false;
            });
        if (fault == QLatin1String("unplug"))
            QVERIFY(plug.volume.Remove(QStringLiteral("LOG00001.VXL")));
        CConfigureSequence::options options = Options();
        if (fault == QLatin1String("refused"))
            options.readConfiguration = [](CLoggerDriver *driver, loggerStruct *) {
                driver->SetIdentityText(CLoggerDriver::IdentityField::Description, QStringLiteral("Changed"));
                return QStringLiteral("The password is longer than 16 bytes.");
            };
        Run run(m_app);
        // The read-back's reads come in 128-byte steps, so that the volume
        // fails within the file, not after the read has already taken all of it.
        std::optional<VolumeFault> readFault;
        run.onProgress = [&](int percent) {
            if (percent != step)
                return;
            if (fault == QLatin1String("unplugged read"))
                readFault.emplace(plug.volume.FilePath(QStringLiteral("LOG00001.VXL")), VolumeFault::Unplugged, 256,
                                  128);
            if (fault == QLatin1String("failing read"))
                readFault.emplace(plug.volume.FilePath(QStringLiteral("LOG00001.VXL")), VolumeFault::ReadError, 256,
                                  128);
            if (fault == QLatin1String("header"))
                QVERIFY(plug.volume.Patch(QStringLiteral("LOG00001.VXL"), 12, "\x07"));  // the interval
            if (fault == QLatin1String("pdf"))
                QVERIFY(plug.volume.Patch(QStringLiteral("LOG00001.PDF"), 0, "X"));
            if (fault == QLatin1String("volume"))
                plug.volume.Unplug();
        };
        QCOMPARE(run.sequence.Run(id, options), CConfigureSequence::outcome::Failed);
        readFault.reset();
        QCOMPARE(run.progress, progress);
        if (reason.isEmpty())
            QVERIFY(!run.sequence.ErrorText().isEmpty());
        else
            QCOMPARE(run.sequence.ErrorText(), reason);
        if (fault == QLatin1String("failing read"))
            QVERIFY2(run.sequence.ErrorText().startsWith(QStringLiteral("Cannot read ")), qPrintable(run.sequence.ErrorText()));
        QVERIFY(!m_app->m_configureRunning);
        QCOMPARE(Audit(), QStringList{QStringLiteral("Audit(Configure failed: XQ8A0001)")});
        // Only a verified run updates the record.
        QCOMPARE(m_app->m_loggers.at(0).recordCount, 3);
        if (progress.size() <= 3 && fault != QLatin1String("volume")) {
            // Refused before anything reached the volume: the program keeps the
            // header the logger holds.
            QCOMPARE(m_app->m_loggers.at(0).m_driver->Vexlo, headerDetected);
            QVERIFY(!plug.volume.Exists(QStringLiteral("LOG00001.PDF")));
            QVERIFY(plug.logger.commands.isEmpty());
            if (fault != QLatin1String("unplug"))
                QCOMPARE(plug.volume.Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        }
        // A volume that went away is not made again.
        if (fault == QLatin1String("volume") || fault == QLatin1String("unplugged read"))
            QVERIFY(!plug.volume.IsPlugged());
    }

    // A file of the volume that is a link to a file of the computer (the
    // template's PDF, the command file) is never written through: the run ends
    // red naming the link, and the file it points to keeps its bytes.
    void linksOnTheVolumeAreNotFollowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the logger's PDF") << "LOG00001.PDF";
        QTest::newRow("the command file") << "CMD.TXT";
    }
    void linksOnTheVolumeAreNotFollowed()
    {
        QFETCH(QString, name);
        Plug plug(kNow);
        const quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        const QString target = m_temp.filePath(QStringLiteral("notes.txt"));
        const QByteArray kept(4096, 'n');
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(kept), qint64(kept.size()));
        }
        QFile::remove(plug.volume.FilePath(name));
        QVERIFY(QFile::link(target, plug.volume.FilePath(name)));
        m_window->calls.clear();
        Run run(m_app);
        QCOMPARE(run.sequence.Run(id, Options()), CConfigureSequence::outcome::Failed);
        QVERIFY2(run.sequence.ErrorText().contains(QStringLiteral("%1: it is a link").arg(plug.volume.FilePath(name))),
                 qPrintable(run.sequence.ErrorText()));
        QCOMPARE(Audit(), QStringList{QStringLiteral("Audit(Configure failed: XQ8A0001)")});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kept);
    }

    // The uTote order: clock, block, template, the two closing commands; no
    // read-back, and the template file always goes.
    void uToteConfigured()
    {
        using namespace UToteTemplate;
        SetLoggerTemplateBuilder([](loggerStruct *logger, QByteArray *pdf, QString *) {
            SetSnippets(logger->m_uTote);
            *pdf = Template{}.Build();
            return true;
        });
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("jCase"));
        QVERIFY(volume.Write(QStringLiteral("LOG.VXL"), UToteImage::Memory(UToteImage::Internal({2000, 2100}))));
        QVERIFY(QDir().mkpath(volume.FilePath(QStringLiteral("SYSTEM"))));
        QVERIFY(volume.Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
        Tick();
        QCOMPARE(m_app->m_loggers.size(), 1);
        m_app->m_loggers[0].reportSerialNumber = QStringLiteral("jCase");
        m_app->m_settings.GMT = 0x0154;
        m_window->calls.clear();
        Run run(m_app);
        CConfigureSequence::options options = Options(QStringLiteral("Truck 4"));
        options.removeTemplate = false;
        QCOMPARE(run.sequence.Run(m_app->m_loggers.at(0).recordId, options), CConfigureSequence::outcome::Done);
        QCOMPARE(run.progress, (QList<int>{0, 25, 50, 75, 99}));
        QCOMPARE(Audit(), QStringList{QStringLiteral("Audit(Configure: jCase)")});
        QCOMPARE(volume.Read(QStringLiteral("LOG.PDF")), Template{}.Build());
        const QByteArray block = volume.Read(QStringLiteral("LOG.VXL")).left(796);
        QCOMPARE(quint8(block.at(567)), quint8(0x10));  // time-zone code of the clock's zone (Berlin), not the stored one
        QCOMPARE(block.mid(478, 8), QByteArray("Truck 4\0", 8));
        QCOMPARE(U16(block, 64), 0);
        QVERIFY(volume.Read(QStringLiteral("SYSTEM/CMD.TXT")).startsWith("CMD.TXT.0B00\r\n"));
        QVERIFY(m_kept.isEmpty());
    }

    // Families that are not written: a document keeps the configuration in its
    // image, and as nothing is written, nothing is recorded.
    void familiesWithoutAWritePath_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QStringList>("audit");
        QTest::newRow("Q5 document") << int(LoggerType::Q5) << false << int(CConfigureSequence::outcome::TabOnly)
                                     << QList<int>{0} << 1 << QStringList();
    }
    void familiesWithoutAWritePath()
    {
        QFETCH(int, family);
        QFETCH(bool, connected);
        QFETCH(int, outcome);
        QFETCH(QList<int>, progress);
        QFETCH(int, reads);
        QFETCH(QStringList, audit);
        const quint64 id = AddRecord(quint16(family), connected);
        int read = 0;
        CConfigureSequence::options options = Options();
        options.readConfiguration = [&read](CLoggerDriver *, loggerStruct *) {
            ++read;
            return QString();
        };
        Run run(m_app);
        QCOMPARE(int(run.sequence.Run(id, options)), outcome);
        QCOMPARE(run.progress, progress);
        QCOMPARE(read, reads);
        QCOMPARE(Audit(), audit);
        QVERIFY(m_kept.isEmpty());
    }

    // A document of a family that programs its loggers, even one whose driver
    // names its data file as memory file (a reassessed document), is no logger:
    // Configure and Start/Stop end at once, nothing is asked, read, drawn or
    // written beside the file, and no run is audited as done.
    void documentsAreNeverWritten_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("takesCommands");  // a uTote takes no start/stop command
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << true;
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << true;
        QTest::newRow("uTote") << int(LoggerType::uTote) << false;
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << true;
    }
    void documentsAreNeverWritten()
    {
        QFETCH(int, family);
        QFETCH(bool, takesCommands);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("LOG00001.VXL"));
        const QByteArray bytes = MemoryImage();
        {
            QFile data(file);
            QVERIFY(data.open(QIODevice::WriteOnly) && data.write(bytes) == bytes.size());
        }
        const quint64 id = AddRecord(quint16(family), false);
        m_app->m_loggers[0].m_driver->SetFilePath(file);
        m_app->m_loggers[0].loggerPath = file;
        m_app->m_loggers[0].statusFlags = 0x0040;
        int read = 0;
        CConfigureSequence::options options = Options();
        options.confirmErase = true;
        options.readConfiguration = [&read](CLoggerDriver *, loggerStruct *) {
            ++read;
            return QString();
        };
        Run run(m_app);
        QCOMPARE(run.sequence.Run(id, options), CConfigureSequence::outcome::Failed);
        QCOMPARE(run.progress, (QList<int>{0, 100}));
        QCOMPARE(read, 0);
        QVERIFY(!run.sequence.ErrorText().isEmpty());
        QCOMPARE(run.sequence.StartStop(id, takesCommands),
                 takesCommands ? CConfigureSequence::outcome::Failed : CConfigureSequence::outcome::Done);
        QCOMPARE(run.notices.size(), takesCommands ? 1 : 0);
        QCOMPARE(m_app->m_vxlOnce, 1);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Audit(), QStringList{QStringLiteral("Audit(Configure failed: XQ8A0001)")});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("LOG00001.VXL")});
        QFile data(file);
        QVERIFY(data.open(QIODevice::ReadOnly));
        QCOMPARE(data.readAll(), bytes);
        QVERIFY(m_kept.isEmpty());
    }

    // The erase question comes before anything is written; a run while another
    // one is going, or for a record that is gone, does nothing.
    void notRun_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("outcome");
        QTest::newRow("erase cancelled") << "cancel" << int(CConfigureSequence::outcome::Cancelled);
        QTest::newRow("another run going") << "running" << int(CConfigureSequence::outcome::NotRun);
        QTest::newRow("record gone") << "gone" << int(CConfigureSequence::outcome::NotRun);
    }
    void notRun()
    {
        QFETCH(QString, situation);
        QFETCH(int, outcome);
        Plug plug(kNow);
        quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        const QByteArray memoryBefore = plug.volume.Read(QStringLiteral("LOG00001.VXL"));
        m_window->calls.clear();
        CConfigureSequence::options options = Options();
        options.confirmErase = true;
        TestKit::Prompts().AnswerMessage(Prompter::Cancel);
        m_app->m_configureRunning = situation == QLatin1String("running");
        if (situation == QLatin1String("gone"))
            ++id;
        Run run(m_app);
        QCOMPARE(int(run.sequence.Run(id, options)), outcome);
        QCOMPARE(m_app->m_configureRunning, situation == QLatin1String("running"));
        m_app->m_configureRunning = false;
        QCOMPARE(TestKit::Prompts().Texts().size(), situation == QLatin1String("cancel") ? 1 : 0);
        QVERIFY(run.progress.isEmpty());
        QVERIFY(Audit().isEmpty());
        QVERIFY(!plug.volume.Exists(QStringLiteral("LOG00001.PDF")));
        QCOMPARE(plug.volume.Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        QCOMPARE(plug.volume.Read(QStringLiteral("CMD.TXT")), QByteArray());
    }

    // The erase question answered OK: the run goes on.
    void eraseConfirmed()
    {
        Plug plug(kNow);
        const quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        CConfigureSequence::options options = Options();
        options.confirmErase = true;
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        Run run(m_app);
        QCOMPARE(run.sequence.Run(id, options), CConfigureSequence::outcome::Done);
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("This will configure the logger.\rAll data in the logger's memory will be "
                                            "erased do you want to proceed?")});
    }

    // Start/stop: the command the logger's status calls for, the audit line,
    // and the re-read at the next tick.
    void startStop_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("audit");
        QTest::newRow("recording: stop") << 0x0001u << false << QByteArray(".0E00\r\n") << "Audit(Start/Stop: XQ8A0001)";
        QTest::newRow("stopped: start") << 0x0040u << false << QByteArray(".0E01\r\n") << "Audit(Start/Stop: XQ8A0001)";
        QTest::newRow("no start or stop state") << 0x0100u << false << QByteArray() << "";
        QTest::newRow("volume gone") << 0x0001u << true << QByteArray() << "Audit(Start/Stop failed: XQ8A0001)";
    }
    void startStop()
    {
        QFETCH(quint32, flags);
        QFETCH(bool, unplugged);
        QFETCH(QByteArray, command);
        QFETCH(QString, audit);
        Plug plug(kNow);
        const quint64 id = DetectQ4Lcd(plug);
        QVERIFY(id);
        plug.logger.answer = false;
        // The logger is in the state, as its memory file says, and so is its record.
        QVERIFY(plug.volume.Patch(QStringLiteral("LOG00001.VXL"), 8, Bytes(4).U32LE(0, flags)));
        m_app->m_loggers[0].statusFlags = flags;
        m_app->m_vxlOnce = 0;
        m_window->calls.clear();
        if (unplugged)
            plug.volume.Unplug();
        Run run(m_app);
        const CConfigureSequence::outcome outcome = run.sequence.StartStop(id, false);
        QCOMPARE(outcome, unplugged ? CConfigureSequence::outcome::Failed : CConfigureSequence::outcome::Done);
        QCOMPARE(run.notices.size(), unplugged ? 1 : 0);
        QCOMPARE(plug.volume.Read(QStringLiteral("CMD.TXT")), command);
        QCOMPARE(Audit(), audit.isEmpty() ? QStringList() : QStringList{audit});
        QCOMPARE(m_app->m_vxlOnce, 1);
        QVERIFY(!plug.volume.IsPlugged() || !unplugged);
    }
};

VEXLO_TEST_MAIN(TestConfigureSequence)
#include "tst_configuresequence.moc"
