// The firmware-update dialog: its update sequence on a logger that leaves and
// comes back on a fake volume, with a recording driver, and with each family's
// own driver on a volume that does not keep the image; and "Check Firmware"
// against a local HTTP server.
#include "kit/blockedfolder.h"
#include "kit/dropfile.h"
#include "kit/fakevolume.h"
#include "kit/testmain.h"

#include "appobj/fakewindow.h"
#include "appobj/localhttpserver.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/firmwarefixture.h"
#include "loggers/loggerfamilies.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "platform/besidework.h"
#include "platform/devicefile.h"
#include "platform/clock.h"
#include "service/firmware/cfirmware.h"
#include "shared/serverrequests.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr int kHeaderSize = 1024;

// A firmware image of the test driver: "VXF", then major, minor and revision
// letter; an image whose fourth byte is 0 carries no readable version.
QByteArray Image(int major, int minor, char revision)
{
    return QByteArray("VXF") + char(major) + char(minor) + revision + QByteArray(10, '\x5A');
}

// A driver that keeps its header in memory, writes to the memory file's
// volume and records every call the sequence makes.
class RecordingDriver : public CLoggerDriver
{
public:
    RecordingDriver(quint16 family, const QString &serial, QStringList *log)
        : CLoggerDriver(nullptr, kHeaderSize), m_family(family), m_serial(serial), m_log(log)
    {
        Vexlo = QByteArray(kHeaderSize, '\0');
        Vexlo[1] = char(family);
    }

    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }
    quint16 FamilyCode() const override { return m_family; }
    bool SearchForLogger() override { return true; }
    bool LoadFromLogger(const QString &) override { return true; }
    void CopyToLog(loggerStruct *) override {}
    bool DecodeReadings(loggerStruct *, bool) override { return true; }
    QString ModelName() const override { return QString(); }
    QString SerialNumber() const override { return m_serial; }
    int RecordCountField() const override { return 0; }
    QList<loggerTreeChannel> TreeChannels() const override { return {}; }

    // Every data file the program writes, the backup too, is made here.
    bool WriteFamilyDataFile(QIODevice *out) override
    {
        Log(QStringLiteral("WriteDataFile"));
        if (failSave)
            return Fail(QStringLiteral("The record cannot be written."));
        return out->write(Vexlo) == Vexlo.size();
    }
    bool LoadLoggerFile(const QString &path, bool) override
    {
        Log(QStringLiteral("LoadLoggerFile"));
        QFile file(path);
        if (failLoad || !file.open(QIODevice::ReadOnly))
            return false;
        Vexlo = file.readAll();
        return true;
    }
    void PrepareLogger(loggerStruct *) override { Log(QStringLiteral("PrepareLogger")); }
    bool SyncRTC(loggerStruct *) override
    {
        Log(QStringLiteral("SyncRTC"));
        return QFileInfo(m_memoryPath).isFile();
    }
    bool Save2Logger(const QString &memoryPath) override
    {
        Log(QStringLiteral("Save2Logger"));
        QFile file(memoryPath);
        if (!QFileInfo(memoryPath).isFile() || !file.open(QIODevice::WriteOnly))
            return false;
        return file.write(Vexlo) == Vexlo.size();
    }
    bool ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                               unsigned char) override
    {
        // A HEX file is converted to its image beside it on the way.
        if (path.endsWith(QLatin1String(".hex")) && !Convert(path))
            return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("VXF") || bytes.size() < 6 || bytes.at(3) == 0)
            return false;
        version->major = quint8(bytes.at(3));
        version->minor = quint8(bytes.at(4));
        version->revision = bytes.at(5);
        return true;
    }
    bool ConvertFirmwareHex(const QString &hexPath, unsigned char generation) override
    {
        Log(QStringLiteral("ConvertFirmwareHex(%1)").arg(generation));
        return Convert(hexPath);
    }
    // The test's HEX files hold the image bytes themselves.
    static bool Convert(const QString &hexPath)
    {
        QFile hex(hexPath);
        QFile image(QString(hexPath).replace(QStringLiteral(".hex"), QStringLiteral(".vxf")));
        return hex.open(QIODevice::ReadOnly) && image.open(QIODevice::WriteOnly) && image.write(hex.readAll()) > 0;
    }
    QString FirmwareImageFault(const QString &imagePath, unsigned char) const override
    {
        QFile file(imagePath);
        if (!file.open(QIODevice::ReadOnly) || file.size() != Image(1, 0, 'A').size())
            return QStringLiteral("The image has the wrong size.");
        return QString();
    }
    bool UpgradeFirmware(const QString &imagePath, unsigned char generation) override
    {
        Log(QStringLiteral("UpgradeFirmware(%1,%2)").arg(QFileInfo(imagePath).fileName()).arg(generation));
        QFile image(imagePath);
        QFile target(QFileInfo(m_memoryPath).absolutePath() + QStringLiteral("/FIRMWARE.BIN"));
        return !failUpgrade && QFileInfo(m_memoryPath).isFile() && image.open(QIODevice::ReadOnly)
            && target.open(QIODevice::WriteOnly) && target.write(image.readAll()) == image.size();
    }

    bool failSave = false;
    bool failLoad = false;
    bool failUpgrade = false;

protected:
    void SetFamilyPointer(loggerStruct *) override {}

private:
    // The call with the header's version and upgrade request as they are now.
    void Log(const QString &call)
    {
        *m_log << QStringLiteral("%1 %2 %3%4").arg(m_serial, call, CFirmware::VersionText(HeaderFirmware()),
                                                    UpgradeModeRequested() ? QStringLiteral(" up") : QString());
    }

    quint16 m_family;
    QString m_serial;
    QStringList *m_log;
};

// A main window that restores configurations on request and works off its
// refresh request when the test lets it.
class FirmwareWindow : public FakeWindow
{
public:
    bool WriteRestoredConfiguration(quint64 recordId, QString *error) override
    {
        calls << QStringLiteral("WriteRestoredConfiguration(%1)").arg(recordId);
        // The configuration's waits let events in: the user may act meanwhile.
        if (whileWriting)
            whileWriting();
        if (!restoreWrites && error)
            *error = QStringLiteral("The logger could not be written.");
        return restoreWrites;
    }
    bool restoreWrites = true;
    std::function<void()> whileWriting;
};

// What goes wrong during a sequence.
enum class Fault {
    None,
    NeverLeavesForUpgradeMode,
    NeverReturnsForUpgrade,
    NeverLeavesAfterUpload,
    NeverReturnsAfterUpload,
    OtherLoggerReturns,
    UploadFails,
    RestoreFails,
    ConfigurationFails,
    DialogClosed,
    ComesBackOnOldFirmware,
};

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TestFirmwareDialog : public QObject
{
    Q_OBJECT

private:
    FirmwareWindow *m_window = nullptr;
    CMainApp *m_app = nullptr;
    FakeVolumes *m_volumes = nullptr;
    QTemporaryDir *m_data = nullptr;  // the data folder
    QStringList m_log;
    std::function<void()> m_betweenTicks;  // what the user does between two ticks of Run
    BesideWork *m_beside = nullptr;          // the work beside the window, when the test gives the app one
    LocalServerEnvironment *m_served = nullptr;
    LocalHttpServer *m_http = nullptr;

    // Plugs the logger in: its volume with a memory file, its record (a new
    // driver, as a detection makes) current in the list. The record's index.
    int Plug(quint16 family, const QString &serial, int major, int minor, bool upgradeMode = false,
             const QString &model = QString())
    {
        const FakeVolume volume = m_volumes->Plug(serial);
        volume.Write(QStringLiteral("LOGGER.VXL"), QByteArray(kHeaderSize, '\0'));
        auto driver = std::make_shared<RecordingDriver>(family, serial, &m_log);
        driver->m_memoryPath = volume.FilePath(QStringLiteral("LOGGER.VXL"));
        driver->Vexlo[2] = char(major);
        driver->Vexlo[3] = char(minor);
        driver->SetUpgradeModeRequest(upgradeMode);
        driver->Vexlo[64] = 7;  // records held
        loggerStruct record;
        record.loggerType = family;
        record.serialNumber = serial;
        record.modelName = model;
        record.connected = 1;
        record.firmwareVersion = quint16(major << 8 | minor);
        CLoggerDriver::Attach(&record, driver);
        const int index = m_app->AddRecord(record);
        m_app->m_currentLogger = index;
        return index;
    }

    // The logger back from a restart, running that firmware: its header
    // says so, as the detection reads it.
    void Return(quint16 family, const QString &serial, const firmwareStruct &running)
    {
        Plug(family, serial, running.major, running.minor);
        DriverOf(serial)->SetHeaderFirmware(running);
    }

    // The logger's volume goes and the tick drops its record.
    void Unplug(const QString &serial)
    {
        m_volumes->Plug(serial).Unplug();
        for (int i = m_app->m_loggers.size() - 1; i >= 0; --i)
            if (m_app->m_loggers.at(i).serialNumber == serial)
                m_app->m_loggers.removeAt(i);
        m_app->m_currentLogger = m_app->m_loggers.isEmpty() ? -1 : 0;
    }

    RecordingDriver *DriverOf(const QString &serial) const
    {
        for (const loggerStruct &logger : m_app->m_loggers)
            if (logger.serialNumber == serial)
                return static_cast<RecordingDriver *>(logger.m_driver.get());
        return nullptr;
    }

    QString ImageFile(int major, int minor, char revision, const QString &name = QStringLiteral("image.vxf"))
    {
        const QString path = TestKit::Home() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(Image(major, minor, revision));
        return path;
    }

    static QString Info(CFirmware &dialog) { return dialog.findChild<QLabel *>(QStringLiteral("m_labelInfo"))->text(); }
    static int Progress(CFirmware &dialog)
    {
        return dialog.findChild<QProgressBar *>(QStringLiteral("m_progressBarUpgrade"))->value();
    }
    static QString CheckStatus(CFirmware &dialog)
    {
        QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("m_checkStatusLabel"));
        return label->isHidden() ? QString() : label->text();
    }
    static QString Field(CFirmware &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    }

    QStringList BackupFiles() const
    {
        return QDir(m_app->GetHomePath()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
    }

    // A logger of the family, read by its own driver from the memory file on a
    // fake volume (with its command file and, for a uTote, its SYSTEM folder),
    // appended and made current. The record's index.
    int PlugFamily(quint16 family, const QByteArray &memory)
    {
        const FakeVolume volume = m_volumes->Plug(QStringLiteral("FAMILY%1").arg(family));
        volume.Write(QStringLiteral("LOG00001.VXL"), memory);
        volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
        QDir().mkpath(volume.FilePath(QStringLiteral("SYSTEM")));
        volume.Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray());
        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(family, m_app);
        driver->m_memoryPath = volume.FilePath(QStringLiteral("LOG00001.VXL"));
        if (!driver->LoadFromLogger(driver->m_memoryPath))
            qWarning() << "fixture not read:" << driver->ErrorText();
        loggerStruct record;
        CLoggerDriver::Attach(&record, driver);
        driver->CopyToLog(&record);
        record.loggerType = family;
        record.loggerPath = driver->m_memoryPath;
        record.connected = 1;
        m_app->m_currentLogger = m_app->AddRecord(record);
        return m_app->m_currentLogger;
    }

    // The memory file of a logger of the family on firmware generation.x.
    static QByteArray GateMemory(int family, int generation)
    {
        QByteArray memory = family == LoggerType::q4Lcd     ? QByteArray(Q4LcdImage::Header())
                            : family == LoggerType::q4LcdMu ? QByteArray(Q4LcdMuImage::Header())
                            : family == LoggerType::q4Mu    ? QByteArray(Q4MuImage::Header())
                                                            : QByteArray(UToteImage::Memory());
        memory[2] = char(generation);
        return memory;
    }

    // Ticks the sequence as the dialog's timer would, playing the logger: it
    // restarts (leaves, then comes back as a new record) after each write that
    // asks for it, unless the fault says otherwise. Returns the status texts
    // in the order they appeared.
    QStringList Run(CFirmware &dialog, quint16 family, const QString &serial, Fault fault, bool begin = true)
    {
        QStringList statuses;
        int restarts = 0;
        int leaveIn = -1;   // ticks until the logger leaves
        int returnIn = -1;  // ticks until it comes back
        int logSeen = 0;
        for (int tick = 0; tick < 60 && (tick == 0 || !Info(dialog).startsWith(QLatin1String("Upgrade"))); ++tick) {
            dialog.Event(tick == 0 && begin);
            // Work the step handed beside the window comes back through the
            // event loop, as between two ticks of the dialog's timer.
            if (m_beside && !QTest::qWaitFor([this]() { return !m_beside->Busy(); }, 10000))
                qWarning() << "the work beside the window did not end";
            if (statuses.isEmpty() || statuses.last() != Info(dialog))
                statuses << Info(dialog);
            if (m_betweenTicks)
                m_betweenTicks();
            m_window->m_refreshRequest = false;  // the window's pump refreshed the tab
            for (; logSeen < m_log.size(); ++logSeen) {
                const QString &call = m_log.at(logSeen);
                const bool restartRequest = call.contains(QLatin1String("Save2Logger")) && call.endsWith(QLatin1String(" up"));
                const bool upload = call.contains(QLatin1String("UpgradeFirmware"));
                if (restartRequest || upload) {
                    ++restarts;
                    const bool stays = (restarts == 1 && restartRequest && fault == Fault::NeverLeavesForUpgradeMode)
                        || (upload && fault == Fault::NeverLeavesAfterUpload);
                    if (!stays)
                        leaveIn = 1;
                }
            }
            if (leaveIn >= 0 && leaveIn-- == 0) {
                Unplug(serial);
                const bool staysAway = (restarts == 1 && fault == Fault::NeverReturnsForUpgrade && !m_log.join('|').contains("UpgradeFirmware"))
                    || (fault == Fault::NeverReturnsAfterUpload && m_log.join('|').contains("UpgradeFirmware"));
                returnIn = staysAway ? -1 : 1;
                if (fault == Fault::OtherLoggerReturns && m_log.join('|').contains("UpgradeFirmware")) {
                    Plug(family, QStringLiteral("OTHER1"), 5, 1);
                    returnIn = -1;
                }
                if (fault == Fault::DialogClosed && m_log.join('|').contains("UpgradeFirmware")) {
                    dialog.reject();
                    break;
                }
            } else if (returnIn >= 0 && returnIn-- == 0) {
                // The restarted logger, header as read again: on the image's
                // firmware once it took the image, else on the firmware it ran.
                const bool upgraded = m_log.join('|').contains("UpgradeFirmware")
                                      && fault != Fault::ComesBackOnOldFirmware;
                Return(family, serial, upgraded ? dialog.m_newFirmware : firmwareStruct{0, 4, 1, 0, 0});
                if (RecordingDriver *returned = DriverOf(serial)) {
                    returned->failLoad = fault == Fault::RestoreFails;
                }
            }
            // A logger that does not do its part: the waits run out.
            const bool waiting = leaveIn < 0 && returnIn < 0 && !Info(dialog).startsWith(QLatin1String("Upgrade"));
            if (waiting && fault != Fault::None && tick > 3)
                Clock::Advance(61);
        }
        if (statuses.last() != Info(dialog))
            statuses << Info(dialog);
        return statuses;
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Fault>();
        m_served = new LocalServerEnvironment;
        m_http = &m_served->server;
    }

    void init()
    {
        m_volumes = new FakeVolumes;
        m_window = new FirmwareWindow;
        m_app = m_window->MakeApp();
        m_log.clear();
        m_http->targets.clear();
        Clock::SetNow(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
        m_data = new QTemporaryDir;
        m_app->m_settings.HomePath = m_data->path();
        m_app->m_settings.subFolder = 0;
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
    }

    void cleanup()
    {
        m_betweenTicks = nullptr;
        delete m_window;
        m_window = nullptr;
        m_app = nullptr;
        delete m_volumes;
        m_volumes = nullptr;
        delete m_data;
        m_data = nullptr;
        Clock::Reset();
        // The next test's program starts on a computer without a trail: one
        // left here by a test logged in would, with the users file, keep the
        // user administration on in a program started without settings.
        QDir users(QDir::homePath() + QStringLiteral("/.VexloManagerUA"));
        for (const QString &day : users.entryList({QStringLiteral(".VexloManagerAudit-*.txt")}, QDir::Files | QDir::Hidden))
            users.remove(day);
    }

    void cleanupTestCase()
    {
        delete m_served;
    }

    // --- the update sequence ---
    void sequence_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("loggerMajor");
        QTest::addColumn<bool>("upgradeMode");
        QTest::addColumn<int>("imageMajor");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<bool>("restartRequest");
        QTest::addColumn<QString>("upload");

        const QStringList direct = {"Upload Firmware", "Upload Firmware...", "Wait for Logger to reboot...",
                                    "Reconfigure the logger...", "Upgrade done..."};
        const QStringList reboot = {"Reboot Logger", "Wait for Logger to reboot...", "Prepare Firmware Upgrade",
                                    "Upload Firmware...", "Wait for Logger to reboot...",
                                    "Reconfigure the logger...", "Upgrade done..."};
        QTest::newRow("q4Lcd of major 5: no restart first")
            << int(LoggerType::q4Lcd) << 5 << false << 5 << "image.vxf" << direct << false << "image.vxf,5";
        QTest::newRow("q4Lcd of major 4: restarts into its upgrade mode")
            << int(LoggerType::q4Lcd) << 4 << false << 5 << "image.vxf" << reboot << true << "image.vxf,5";
        QTest::newRow("q4Lcd of major 4 already in upgrade mode")
            << int(LoggerType::q4Lcd) << 4 << true << 5 << "image.vxf" << QStringList{"..."} + direct.mid(1)
            << false << "image.vxf,5";
        // The q4Mu's image decides, the q4Lcd's logger.
        QTest::newRow("q4Mu of major 4 taking a major 5 image")
            << int(LoggerType::q4Mu) << 4 << false << 5 << "image.vxf" << direct << false << "image.vxf,5";
        QTest::newRow("q4Mu of major 5 taking a major 4 image")
            << int(LoggerType::q4Mu) << 5 << false << 4 << "image.vxf" << reboot << true << "image.vxf,4";
        QTest::newRow("uTote: no upgrade mode")
            << int(LoggerType::uTote) << 1 << false << 2 << "image.vxf"
            << QStringList{"Prepare Firmware Upgrade", "Upload Firmware...", "Wait for Logger to reboot...",
                           "Reconfigure the logger...", "Upgrade done..."}
            << false << "image.vxf,2";
        QTest::newRow("HEX file converted, then its image sent")
            << int(LoggerType::q4LcdMu) << 5 << false << 6 << "image.hex" << direct << false << "image.vxf,6";
    }

    void sequence()
    {
        QFETCH(int, family);
        QFETCH(int, loggerMajor);
        QFETCH(bool, upgradeMode);
        QFETCH(int, imageMajor);
        QFETCH(QString, file);
        QFETCH(QStringList, statuses);
        QFETCH(bool, restartRequest);
        QFETCH(QString, upload);

        const int index = Plug(quint16(family), QStringLiteral("SN100"), loggerMajor, 3, upgradeMode);
        const quint64 firstRecord = m_app->m_loggers.at(index).recordId;
        const QString image = ImageFile(imageMajor, 0, 'B', file);
        CFirmware dialog(m_app, firstRecord, QString());
        dialog.UpdateData(image);
        QCOMPARE(dialog.m_newFirmware.major, imageMajor);

        QCOMPARE(Run(dialog, quint16(family), QStringLiteral("SN100"), Fault::None), statuses);
        QVERIFY(dialog.Upgraded());
        QCOMPARE(Progress(dialog), 50);

        // The restart request goes out with the old version; the new one
        // reaches the logger only with the image.
        const QStringList requests = m_log.filter("Save2Logger");
        QCOMPARE(requests, restartRequest ? QStringList{QStringLiteral("SN100 Save2Logger %1.03 up").arg(loggerMajor)}
                                          : QStringList());
        const QStringList upgrades = m_log.filter("UpgradeFirmware");
        QCOMPARE(upgrades.size(), 1);
        QVERIFY2(upgrades.first().contains(QStringLiteral("UpgradeFirmware(%1)").arg(upload)), qPrintable(upgrades.first()));
        QCOMPARE(m_log.filter("ConvertFirmwareHex").size(), file.endsWith(".hex") ? 1 : 0);

        // The returned logger took the backup with the new version, no records
        // and no upgrade request; the window wrote it back; the backup is gone.
        RecordingDriver *returned = DriverOf(QStringLiteral("SN100"));
        QVERIFY(returned);
        QCOMPARE(m_log.filter("LoadLoggerFile").size(), 1);
        QCOMPARE(int(quint8(returned->Vexlo.at(2))), imageMajor);
        QCOMPARE(int(quint8(returned->Vexlo.at(3))), 0);
        QCOMPARE(returned->HeaderFirmware().revision, 'B');
        QCOMPARE(int(returned->Vexlo.at(64)), 0);
        QVERIFY(!returned->UpgradeModeRequested());
        QVERIFY(m_window->calls.contains(QStringLiteral("WriteRestoredConfiguration(%1)")
                                             .arg(m_app->m_loggers.at(m_app->m_currentLogger).recordId)));
        QVERIFY(BackupFiles().isEmpty());
        // Upgrade stays off until another file is taken.
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
    }

    void failures_data()
    {
        QTest::addColumn<int>("loggerMajor");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("uploaded");

        QTest::newRow("never restarts for the upgrade mode")
            << 4 << Fault::NeverLeavesForUpgradeMode << "the logger did not restart for the upgrade." << false;
        QTest::newRow("never comes back in upgrade mode")
            << 4 << Fault::NeverReturnsForUpgrade << "the logger did not come back for the upgrade." << false;
        QTest::newRow("never restarts after the upload")
            << 5 << Fault::NeverLeavesAfterUpload << "the logger did not restart after the upload." << true;
        QTest::newRow("never comes back after the upload")
            << 5 << Fault::NeverReturnsAfterUpload << "the logger did not come back after the upload." << true;
        QTest::newRow("another logger comes back")
            << 5 << Fault::OtherLoggerReturns << "the logger did not come back after the upload." << true;
        QTest::newRow("the image write fails")
            << 5 << Fault::UploadFails << "the firmware could not be written to the logger." << false;
        QTest::newRow("the restore fails") << 5 << Fault::RestoreFails << "the saved settings could not be loaded."
                                           << true;
        QTest::newRow("the configuration write fails")
            << 5 << Fault::ConfigurationFails
            << "the configuration could not be written back to the logger. The logger could not be written." << true;
        QTest::newRow("the dialog is closed") << 5 << Fault::DialogClosed << "the dialog was closed during the update."
                                              << true;
        QTest::newRow("comes back on its old firmware")
            << 5 << Fault::ComesBackOnOldFirmware << "the logger came back on firmware 4.01, not 5.02A." << true;
    }

    void failures()
    {
        QFETCH(int, loggerMajor);
        QFETCH(Fault, fault);
        QFETCH(QString, why);
        QFETCH(bool, uploaded);

        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN200"), loggerMajor, 3);
        DriverOf(QStringLiteral("SN200"))->failUpgrade = fault == Fault::UploadFails;
        m_window->restoreWrites = fault != Fault::ConfigurationFails;
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));

        const QStringList statuses = Run(dialog, LoggerType::q4Lcd, QStringLiteral("SN200"), fault);
        QVERIFY(!dialog.Upgraded());
        QVERIFY2(!statuses.contains(QStringLiteral("Upgrade done...")), qPrintable(statuses.join('|')));
        // The backup stays, and the message names it.
        const QStringList backups = BackupFiles();
        QCOMPARE(backups, QStringList{QStringLiteral("SN200.vxl")});
        const QString backup = QDir::toNativeSeparators(m_app->GetHomePath() + QStringLiteral("/SN200.vxl"));
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + why + QStringLiteral("\nThe logger's settings are kept in ")
                                   + backup);
        QCOMPARE(m_log.filter("UpgradeFirmware").isEmpty(), !uploaded && fault != Fault::UploadFails);
        // Another logger never gets this one's settings.
        QVERIFY(m_log.filter("OTHER1").isEmpty());
        // A logger back on its old firmware keeps the header it came back
        // with: nothing is restored into it or written to it.
        if (fault == Fault::ComesBackOnOldFirmware) {
            QCOMPARE(CFirmware::VersionText(DriverOf(QStringLiteral("SN200"))->HeaderFirmware()),
                     QStringLiteral("4.01"));
            QVERIFY(m_log.filter("LoadLoggerFile").isEmpty());
            QVERIFY(m_window->calls.filter(QStringLiteral("WriteRestoredConfiguration")).isEmpty());
        }
    }

    // Each wait ends at its limit by the clock, not a second before: the
    // logger leaving after the upload, coming back, and the main window
    // showing the restored settings (its refresh never comes).
    void waitsEndAtTheirLimit_data()
    {
        QTest::addColumn<int>("stage");  // 0 leaving, 1 coming back, 2 the window's refresh
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("why");
        QTest::newRow("leaving: 1 min") << 0 << 60 << "the logger did not restart after the upload.";
        QTest::newRow("coming back: 3 min") << 1 << 180 << "the logger did not come back after the upload.";
        QTest::newRow("the window's refresh: 3 min") << 2 << 180
                                                     << "the main window did not show the restored settings.";
    }

    void waitsEndAtTheirLimit()
    {
        QFETCH(int, stage);
        QFETCH(int, limit);
        QFETCH(QString, why);
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN300"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));
        dialog.Event(true);
        dialog.Event(false);  // the upload
        QCOMPARE(m_log.filter("UpgradeFirmware").size(), 1);
        if (stage >= 1) {
            Unplug(QStringLiteral("SN300"));
            dialog.Event(false);
        }
        if (stage == 2) {
            Return(LoggerType::q4Lcd, QStringLiteral("SN300"), dialog.m_newFirmware);
            dialog.Event(false);  // the restore asks the window for its refresh
            QCOMPARE(Info(dialog), QStringLiteral("Reconfigure the logger..."));
            QVERIFY(m_window->m_refreshRequest);
        }
        Clock::Advance(limit - 1);
        dialog.Event(false);
        QVERIFY2(!Info(dialog).startsWith(QLatin1String("Upgrade failed")), qPrintable(Info(dialog)));
        Clock::Advance(1);
        dialog.Event(false);
        QCOMPARE(Info(dialog).section(QLatin1Char('\n'), 0, 0), QStringLiteral("Upgrade failed: ") + why);
        QVERIFY(!dialog.Upgraded());
        // The tab was never read for the logger.
        QVERIFY(m_window->calls.filter(QStringLiteral("WriteRestoredConfiguration")).isEmpty());
        QCOMPARE(BackupFiles(), QStringList{QStringLiteral("SN300.vxl")});
    }

    // The volume does not keep a byte of the image: the family's transfer
    // finds it on reading back, and the sequence ends failed, naming the file
    // and the backup; the logger is not waited for.
    void readBackDiffers_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("memory");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        QByteArray q4Lcd = Q4LcdImage::Header();
        q4Lcd[2] = 5;
        QByteArray q4LcdMu = Q4LcdMuImage::Header();
        q4LcdMu[2] = 5;
        QTest::newRow("q4Lcd, six pieces") << int(LoggerType::q4Lcd) << q4Lcd << "q4lcd-pic24" << "LOG00001.VXL";
        QTest::newRow("q4LcdMu, six pieces") << int(LoggerType::q4LcdMu) << q4LcdMu << "q4lcdmu-pic24"
                                             << "LOG00001.VXL";
        QTest::newRow("q4Mu, one write") << int(LoggerType::q4Mu) << QByteArray(Q4MuImage::Header()) << "q4mu-pic32"
                                         << "LOG00001.VXL";
        QTest::newRow("uTote, beside the memory file") << int(LoggerType::uTote) << QByteArray(UToteImage::Memory())
                                                       << "utote" << "FIRMWARE.VXL";
    }

    void readBackDiffers()
    {
        QFETCH(int, family);
        QFETCH(QByteArray, memory);
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QTemporaryDir files;
        const QByteArray image = FirmwareFixture::Generate(files.path(), kind, QStringLiteral("new")).image;
        QVERIFY(!image.isEmpty());
        const QString vxf = files.filePath(FirmwareFixture::MakerName(family, QStringLiteral("new.vxf")));
        QVERIFY(FirmwareFixture::WriteFile(vxf, image));
        const int index = PlugFamily(quint16(family), memory);
        const QString serial = m_app->m_loggers.at(index).serialNumber;
        const QString targetPath = QFileInfo(m_app->m_loggers.at(index).loggerPath).path() + QLatin1Char('/') + target;
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, vxf);
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());

        // The first write of image bytes does not stay as written.
        QStringList writes;
        DeviceFile::SetWriteObserver([&writes, &target](const QString &path, qint64 offset, qint64 count) {
            writes << QFileInfo(path).fileName();
            if (!path.endsWith(target) || writes.filter(target).size() != 1)
                return;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(offset + count - 1));
            const char last = file.read(1).at(0);
            QVERIFY(file.seek(offset + count - 1));
            file.write(QByteArray(1, char(last ^ 0x10)));
        });
        dialog.Event(true);
        for (int tick = 0; tick < 5 && !Info(dialog).startsWith(QLatin1String("Upgrade")); ++tick)
            dialog.Event(false);
        DeviceFile::SetWriteObserver({});

        QVERIFY(!dialog.Upgraded());
        const QString backup = QDir::toNativeSeparators(m_app->GetHomePath() + QLatin1Char('/') + serial
                                                        + QStringLiteral(".vxl"));
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: the firmware could not be written to the logger. "
                                              "The logger's file %1 does not hold the firmware written to it.\n"
                                              "The logger's settings are kept in %2")
                                   .arg(targetPath, backup));
        // Nothing more went to the logger after the write that did not stay.
        QCOMPARE(writes.last(), target);
        QCOMPARE(writes.filter(target).size(), 1);
    }

    // The one gate every image passes: each file a technician may pick, for a
    // logger of each family and generation read by its own driver, is offered
    // (Upgrade enabled, its version shown) or refused with the reason in the
    // dialog. A refused file is tried by every way in (opened with it,
    // typed, dropped, chosen, taken as production and a download take it and
    // started as production starts it, and Upgrade pressed): each refuses
    // it, says why, and not a byte of the logger's volume changes.
    void imageGate_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("file");  // FirmwareFixture::PickedFiles
        for (const auto &[family, generation] : FirmwareFixture::GateLoggers())
            for (const QString &file : FirmwareFixture::PickedFiles(family, generation))
                QTest::addRow("%s logger: %s", qPrintable(FirmwareFixture::KindOf(family, generation)),
                              qPrintable(file))
                    << family << generation << file;
    }

    void imageGate()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, file);
        const QString fault = FirmwareFixture::ExpectedFault(family, generation, file);
        const int index = PlugFamily(quint16(family), GateMemory(family, generation));
        const quint64 record = m_app->m_loggers.at(index).recordId;
        QTemporaryDir files;
        const QString path = FirmwareFixture::PickedFile(files.path(), family, generation, file);
        QVERIFY(QFileInfo::exists(path));
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        QVERIFY(!volume.isEmpty());

        const auto upgrade = [](CFirmware &dialog) {
            return dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"));
        };
        // What the dialog shows with the file taken: offered, or the reason.
        const auto shows = [&](CFirmware &dialog, const char *way) {
            const QString info = Info(dialog);
            if (fault.isEmpty()) {
                QVERIFY2(upgrade(dialog)->isEnabled(), qPrintable(QLatin1String(way) + QLatin1String(": ") + info));
                QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"),
                         QStringLiteral("%1.02D").arg(FirmwareFixture::OwnMajor(family, generation)));
                return;
            }
            QVERIFY2(!upgrade(dialog)->isEnabled(), way);
            QVERIFY2(!info.isEmpty(), way);
            if (fault != QLatin1String("*"))
                QVERIFY2(info.contains(fault), qPrintable(QLatin1String(way) + QLatin1String(": ") + info));
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QString());
        };

        // Opened from the menu with the file remembered.
        CFirmware dialog(m_app, record, path);
        shows(dialog, "opened");
        qInfo().noquote() << "GATE |" << QTest::currentDataTag() << "|"
                          << (upgrade(dialog)->isEnabled() ? QStringLiteral("offered ") + Field(dialog, "m_lineEditNewFirmwareVersion")
                                                           : QStringLiteral("refused: ") + Info(dialog));
        if (fault.isEmpty())
            return;
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"));
        field->setText(path);
        QMetaObject::invokeMethod(field, "editingFinished");
        shows(dialog, "typed");
        TestKit::DropFile(&dialog, path);
        shows(dialog, "dropped");
        TestKit::Prompts().AnswerFile(path);
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonFirmwareFile_clicked");
        shows(dialog, "chosen");
        // Production's step and a download hand the file over, and
        // production starts the sequence whatever the button says.
        dialog.UpdateData(path);
        shows(dialog, "handed over");
        const QString reason = Info(dialog);
        dialog.Event(true);
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + reason);
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonUpgrade_clicked");
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + reason);
        for (int tick = 0; tick < 5; ++tick)
            dialog.Event(false);
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(BackupFiles().isEmpty());
    }

    // The file is judged again when Upgrade is pressed and again just before
    // its image goes to the logger: a file changed on disk after it was
    // offered (an erased image, an image of erased code, another version of
    // the logger's own firmware, or its HEX file changed with the image
    // beside it removed) is refused with the reason, and nothing reaches the
    // logger. "upload": changed after Upgrade, before the image is sent (the
    // loggers that are sent their image without restarting first).
    void fileChangedAfterChoosing_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("atUpload");
        QTest::addColumn<QString>("reason");
        const QStringList changes{"erased image", "erased code", "another version", "HEX of another version"};
        for (const auto &[family, generation] : FirmwareFixture::GateLoggers()) {
            const bool direct = family == LoggerType::uTote || generation >= 5;
            for (const QString &change : changes) {
                const QString reason = change == QLatin1String("erased image") ? QStringLiteral("its version block is erased")
                                       : change == QLatin1String("erased code") ? QStringLiteral("its code area is erased")
                                       : QStringLiteral("The firmware file changed after it was chosen: it now holds %1.03A, not %1.02D.")
                                             .arg(FirmwareFixture::OwnMajor(family, generation));
                for (const bool atUpload : {false, true}) {
                    if (atUpload && !direct)
                        continue;
                    QTest::addRow("%s logger: %s, %s", qPrintable(FirmwareFixture::KindOf(family, generation)),
                                  qPrintable(change), atUpload ? "before the upload" : "before Upgrade")
                        << family << generation << change << atUpload << reason;
                }
            }
        }
    }

    void fileChangedAfterChoosing()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, change);
        QFETCH(bool, atUpload);
        QFETCH(QString, reason);
        const int index = PlugFamily(quint16(family), GateMemory(family, generation));
        QTemporaryDir files;
        const bool hex = change.startsWith(QLatin1String("HEX"));
        const QString path = FirmwareFixture::PickedFile(files.path(), family, generation, hex ? "own" : "own vxf");
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, path);
        auto *upgrade = dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"));
        QVERIFY2(upgrade->isEnabled(), qPrintable(Info(dialog)));

        // The same name, other bytes.
        const auto replace = [&]() {
            const QString kind = FirmwareFixture::KindOf(family, generation);
            const QString major = QStringLiteral("--major=%1").arg(FirmwareFixture::OwnMajor(family, generation));
            QStringList options{major, QStringLiteral("--minor=2"), QStringLiteral("--revision=D")};
            if (change == QLatin1String("erased image"))
                options = QStringList{QStringLiteral("--major=255"), QStringLiteral("--minor=255"),
                                      QStringLiteral("--revision=") + QChar(0xFF)};
            else if (change == QLatin1String("erased code"))
                options << QStringLiteral("--erased");
            else
                options = QStringList{major, QStringLiteral("--minor=3"), QStringLiteral("--revision=A")};
            const FirmwareFixture::generatedImage image =
                FirmwareFixture::GenerateOnce(m_data->path(), kind, QStringLiteral("other"), options);
            if (hex) {
                QVERIFY(QFile::remove(path.chopped(4) + QStringLiteral(".vxf")));
                QVERIFY(FirmwareFixture::WriteFile(path, FirmwareFixture::ReadFile(image.hexPath)));
            } else {
                QVERIFY(FirmwareFixture::WriteFile(path, image.image));
            }
        };
        if (atUpload) {
            dialog.Event(true);
            QVERIFY2(Info(dialog).startsWith(QLatin1String("Upload Firmware")) || Info(dialog).startsWith(QLatin1String("Prepare")),
                     qPrintable(Info(dialog)));
            replace();
            dialog.Event(false);
        } else {
            replace();
            QMetaObject::invokeMethod(&dialog, "on_m_pushButtonUpgrade_clicked");
            for (int tick = 0; tick < 5; ++tick)
                dialog.Event(false);
        }
        QVERIFY2(Info(dialog).startsWith(QLatin1String("Upgrade failed: ")) && Info(dialog).contains(reason),
                 qPrintable(Info(dialog)));
        QVERIFY(!dialog.Upgraded());
        QVERIFY(!upgrade->isEnabled());
        QCOMPARE(m_volumes->Snapshot(), volume);
        if (!atUpload)
            QVERIFY(BackupFiles().isEmpty());
    }

    // A dialog left open while its logger is replaced: the file offered for a
    // q4Lcd on 5.x is not sent to the logger now there, whether Upgrade is
    // pressed before or after the dialog's tick noticed it; the same logger
    // back on 4.x (another generation, whose image is another kind) included.
    void loggerReplacedWhileOpen_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<bool>("ticked");
        for (const auto &[family, generation] : FirmwareFixture::GateLoggers()) {
            if (family == LoggerType::q4Lcd && generation == 5)
                continue;
            for (const bool ticked : {false, true})
                QTest::addRow("q4lcd-pic24 logger replaced by a %s logger, %s",
                              qPrintable(FirmwareFixture::KindOf(family, generation)),
                              ticked ? "after the tick" : "before the tick")
                    << family << generation << ticked;
        }
    }

    void loggerReplacedWhileOpen()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(bool, ticked);
        const int index = PlugFamily(LoggerType::q4Lcd, GateMemory(LoggerType::q4Lcd, 5));
        QTemporaryDir files;
        const QString path = FirmwareFixture::PickedFile(files.path(), LoggerType::q4Lcd, 5, "own vxf");
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, path);
        auto *upgrade = dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"));
        QVERIFY(upgrade->isEnabled());

        // Unplugged; the other logger (a q4Lcd: the same one, its volume
        // and serial) plugged in and made current.
        m_volumes->Plug(QStringLiteral("FAMILY%1").arg(LoggerType::q4Lcd)).Unplug();
        m_app->m_loggers.removeAt(index);
        PlugFamily(quint16(family), GateMemory(family, generation));
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        if (ticked) {
            QMetaObject::invokeMethod(&dialog, "Timer1s");
            QVERIFY(!upgrade->isEnabled());
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QString());
        }
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonUpgrade_clicked");
        for (int tick = 0; tick < 5; ++tick)
            dialog.Event(false);
        QVERIFY2(Info(dialog).startsWith(QLatin1String("Upgrade failed: ")), qPrintable(Info(dialog)));
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(BackupFiles().isEmpty());
    }

    // Another logger plugged in while the window refreshes for the restored
    // one becomes current: its tab is never written into the upgraded logger.
    void otherLoggerCurrentAtWriteBack()
    {
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN350"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));
        dialog.Event(true);
        dialog.Event(false);  // the upload
        Unplug(QStringLiteral("SN350"));
        dialog.Event(false);
        Return(LoggerType::q4Lcd, QStringLiteral("SN350"), dialog.m_newFirmware);
        dialog.Event(false);
        QCOMPARE(Info(dialog), QStringLiteral("Reconfigure the logger..."));
        Plug(LoggerType::q4Lcd, QStringLiteral("SN351"), 5, 1);
        m_window->m_refreshRequest = false;  // the window now shows SN351
        dialog.Event(false);
        QCOMPARE(Info(dialog).section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("Upgrade failed: another logger was made current before the settings were "
                                "written back."));
        QVERIFY(m_window->calls.filter(QStringLiteral("WriteRestoredConfiguration")).isEmpty());
        QCOMPARE(BackupFiles(), QStringList{QStringLiteral("SN350.vxl")});
    }

    // A running update sends the image it began with and names it in its
    // audit line: another file taken while it runs (a "Check Firmware"
    // download arriving, a path typed, a file dropped or chosen with "...")
    // neither goes to the logger nor becomes the version the returned logger
    // is judged by. A download is offered once the update has ended; a file
    // given by hand is refused with the reason.
    void fileKeptWhileRunning_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("afterUpload");
        for (const char *way : {"download", "typed", "dropped", "chosen"})
            for (const bool afterUpload : {false, true})
                QTest::addRow("%s, %s", way, afterUpload ? "after the upload" : "before the upload")
                    << QString::fromLatin1(way) << afterUpload;
    }

    void fileKeptWhileRunning()
    {
        QFETCH(QString, way);
        QFETCH(bool, afterUpload);
        const QString serial = QStringLiteral("SN960");
        m_http->Set("/Vexlo/firmware/q4MuFirmware.txt", "q4Mu_5_07A.vxf\r\n");
        m_http->Set("/Vexlo/firmware/q4Mu_5_07A.vxf", Image(5, 7, 'A'));
        QFile::remove(CMainApp::DownloadFolder() + QStringLiteral("/q4Mu_5_07A.vxf"));
        if (m_app->m_userAdmin)
            m_app->m_userAdmin->m_loggedUser = 0;
        // A q4Mu on 5.01 taking a 4.02A image: it restarts into its upgrade
        // mode first, so the image goes out only after it came back.
        const int index = Plug(LoggerType::q4Mu, serial, 5, 1, false, QStringLiteral("q4Mu"));
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        const QString chosen = ImageFile(4, 2, 'A');
        const QString other = ImageFile(5, 7, 'A', QStringLiteral("other.vxf"));
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"));
        field->setText(chosen);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QStringLiteral("4.02A"));
        TestKit::Prompts().Clear();
        m_window->calls.clear();

        // Another file, the way the row says.
        const auto change = [&]() {
            if (way == QLatin1String("download")) {
                QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
                QTRY_COMPARE(CheckStatus(dialog), QStringLiteral("Firmware downloaded: q4Mu_5_07A.vxf"));
            } else if (way == QLatin1String("typed")) {
                field->setText(other);
                QMetaObject::invokeMethod(field, "editingFinished");
            } else if (way == QLatin1String("dropped")) {
                TestKit::DropFile(&dialog, other);
            } else {
                TestKit::Prompts().AnswerFile(other);
                QMetaObject::invokeMethod(&dialog, "on_m_pushButtonFirmwareFile_clicked");
            }
        };
        // The logger as its volume holds it: the version of the image it took.
        const auto taken = [&]() {
            QFile image(QFileInfo(DriverOf(serial)->m_memoryPath).absolutePath() + QStringLiteral("/FIRMWARE.BIN"));
            if (!image.open(QIODevice::ReadOnly))
                return firmwareStruct();
            const QByteArray bytes = image.readAll();
            return firmwareStruct{0, quint8(bytes.at(3)), quint8(bytes.at(4)), 0, bytes.at(5)};
        };

        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonUpgrade_clicked");
        QCOMPARE(Info(dialog), QStringLiteral("Reboot Logger"));
        dialog.Event(false);  // the upgrade request
        if (!afterUpload)
            change();
        Unplug(serial);
        dialog.Event(false);
        Plug(LoggerType::q4Mu, serial, 5, 1, true, QStringLiteral("q4Mu"));
        dialog.Event(false);
        dialog.Event(false);  // the upload
        QCOMPARE(m_log.filter("UpgradeFirmware").size(), 1);
        const firmwareStruct sent = taken();
        if (afterUpload)
            change();
        Unplug(serial);
        dialog.Event(false);
        Return(LoggerType::q4Mu, serial, sent);
        for (int tick = 0; tick < 5 && !Info(dialog).startsWith(QLatin1String("Upgrade")); ++tick) {
            m_window->m_refreshRequest = false;
            dialog.Event(false);
        }

        QVERIFY2(m_log.filter("UpgradeFirmware").first().contains(QStringLiteral("UpgradeFirmware(image.vxf,4)")),
                 qPrintable(m_log.filter("UpgradeFirmware").first()));
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade done..."));
        QVERIFY(dialog.Upgraded());
        QCOMPARE(CFirmware::VersionText(DriverOf(serial)->HeaderFirmware()), QStringLiteral("4.02A"));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade: SN960 5.01 --> 4.02A)")});
        if (way == QLatin1String("download")) {
            // Offered now that the update has ended.
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            QMetaObject::invokeMethod(&dialog, "Timer");
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"),
                     CMainApp::DownloadFolder() + QStringLiteral("/q4Mu_5_07A.vxf"));
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QStringLiteral("5.07A"));
            return;
        }
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("The firmware file cannot be changed while the update runs.")});
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), chosen);
    }

    // The dialog closed while the settings are being written back (the
    // configuration's waits let the click in), or after they were written and
    // before the next tick ends the run: the sequence ends with what the write
    // returned, not with the closing. Written: done, audited done, the backup
    // removed; refused: failed, the backup kept.
    void closedWhileWritingBack_data()
    {
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("duringTheWrite");
        QTest::newRow("written back") << true << true;
        QTest::newRow("write refused") << false << true;
        QTest::newRow("closed after the write, before the next tick") << true << false;
    }

    void closedWhileWritingBack()
    {
        QFETCH(bool, writes);
        QFETCH(bool, duringTheWrite);
        if (m_app->m_userAdmin)
            m_app->m_userAdmin->m_loggedUser = 0;
        const QString serial = QStringLiteral("SN360");
        const int index = Plug(LoggerType::q4Lcd, serial, 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));
        m_window->restoreWrites = writes;
        bool written = false;
        m_window->whileWriting = [&dialog, &written, duringTheWrite]() {
            if (duringTheWrite)
                dialog.reject();
            written = true;
        };
        m_betweenTicks = [&dialog, &written]() {
            if (std::exchange(written, false) && dialog.isVisible())
                dialog.reject();
        };
        if (!duringTheWrite)
            dialog.show();
        m_window->calls.clear();
        Run(dialog, LoggerType::q4Lcd, serial, Fault::None);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_window->calls.filter(QStringLiteral("WriteRestoredConfiguration")).size(), 1);
        QCOMPARE(dialog.Upgraded(), writes);
        const QString audit = writes ? QStringLiteral("Audit(Firmware upgrade: SN360 5.01 --> 5.02A)")
                                     : QStringLiteral("Audit(Firmware upgrade failed: SN360 5.01 --> 5.02A)");
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")), QStringList{audit});
        if (writes) {
            QCOMPARE(Info(dialog), QStringLiteral("Upgrade done..."));
            QVERIFY(BackupFiles().isEmpty());
        } else {
            QVERIFY2(Info(dialog).startsWith(QStringLiteral("Upgrade failed: the configuration could not be written "
                                                            "back to the logger.")),
                     qPrintable(Info(dialog)));
            QCOMPARE(BackupFiles(), QStringList{QStringLiteral("SN360.vxl")});
        }
        QVERIFY(!m_app->m_firmwareRunning);
    }

    // Each backup goes to a name of its own: an earlier backup of the same
    // serial is kept as it is.
    void backupReplacesNoFile()
    {
        const QString earlier = m_app->GetHomePath() + QStringLiteral("/SN400.vxl");
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier backup");
        file.close();
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN400"), 5, 1);
        DriverOf(QStringLiteral("SN400"))->failUpgrade = true;
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));
        Run(dialog, LoggerType::q4Lcd, QStringLiteral("SN400"), Fault::UploadFails);
        QFile kept(earlier);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier backup"));
        QVERIFY(Info(dialog).endsWith(QDir::toNativeSeparators(m_app->GetHomePath() + QStringLiteral("/SN400_2.vxl"))));
    }

    // The backup written beside the window, as the window writes it, held
    // before it reaches the disk while the dialog ticks on: nothing goes to
    // the logger until its outcome is known. Meanwhile the user closes the
    // dialog (it says why it stays open, then closes, the update failed as a
    // closed one), the logger is pulled, or the data folder goes (the backup
    // is refused, the update fails as one refused by the disk); otherwise
    // the update goes on to its end.
    void backupBesideTheWindow_data()
    {
        QTest::addColumn<QString>("meanwhile");
        for (const char *meanwhile :
             {"nothing", "dialog closed", "logger pulled", "data folder gone", "dialog closed, data folder gone",
              "logger plugged again"})
            QTest::newRow(meanwhile) << QString::fromLatin1(meanwhile);
    }
    void backupBesideTheWindow()
    {
        QFETCH(QString, meanwhile);
        if (m_app->m_userAdmin)
            m_app->m_userAdmin->m_loggedUser = 0;
        const QString serial = QStringLiteral("SN500");
        BesideWork beside;
        connect(&beside, &BesideWork::Started, this, [this](const QString &title) { m_app->m_besideWork = title; });
        connect(&beside, &BesideWork::Ended, this, [this]() { m_app->m_besideWork.clear(); });
        m_app->m_runBeside = [&beside](std::function<void()> work, std::function<void()> done) {
            beside.Run(QStringLiteral("Save"), [work](BesideWork::Reporter &) { work(); }, std::move(done));
        };
        BesideWork::WaitForEachRun(false);
        BesideWork::Hold(true);
        const auto restore = qScopeGuard([this]() {
            BesideWork::Hold(false);
            BesideWork::WaitForEachRun(true);
            m_beside = nullptr;
            m_app->m_runBeside = nullptr;
        });
        m_beside = &beside;

        const int index = Plug(LoggerType::q4Lcd, serial, 4, 3);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        // The test ticks the sequence itself.
        for (QTimer *timer : dialog.findChildren<QTimer *>())
            timer->stop();
        dialog.UpdateData(ImageFile(5, 0, 'B'));
        dialog.show();
        const QString backup = m_app->GetHomePath() + QLatin1Char('/') + serial + QStringLiteral(".vxl");
        const QStringList loggerCalls = {QStringLiteral("PrepareLogger"), QStringLiteral("SyncRTC"),
                                         QStringLiteral("Save2Logger"), QStringLiteral("UpgradeFirmware"),
                                         QStringLiteral("LoadLoggerFile")};
        const auto loggerCalled = [&]() {
            for (const QString &call : loggerCalls)
                if (!m_log.filter(call).isEmpty())
                    return true;
            return false;
        };

        dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->click();
        for (int tick = 0; tick < 5; ++tick) {
            QTest::qWait(20);
            Clock::Advance(1);
            dialog.Event(false);
            if (tick == 1 && meanwhile.startsWith(QLatin1String("dialog closed"))) {
                dialog.reject();
                QVERIFY(dialog.isVisible());
                QCOMPARE(Info(dialog), QStringLiteral("Please wait: Save is not finished yet."));
            } else if (tick == 1 && meanwhile == QLatin1String("logger pulled")) {
                Unplug(serial);
            } else if (tick == 1 && meanwhile == QLatin1String("logger plugged again")) {
                // The same logger, read again as a new record.
                Unplug(serial);
                Plug(LoggerType::q4Lcd, serial, 4, 3);
            }
            if (tick == 1 && meanwhile.endsWith(QLatin1String("data folder gone")))
                QVERIFY(QDir(m_data->path()).removeRecursively());
        }
        QVERIFY(beside.Busy());
        QVERIFY2(!loggerCalled(), qPrintable(m_log.join(QLatin1Char('|'))));
        QVERIFY(!QFile::exists(backup));
        QVERIFY(m_app->m_firmwareRunning);
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(")).isEmpty());

        BesideWork::Hold(false);
        QTRY_VERIFY(!beside.Busy());
        // The same logger plugged again meanwhile: the update goes on with it.
        if (meanwhile == QLatin1String("nothing") || meanwhile == QLatin1String("logger plugged again")) {
            QCOMPARE(Info(dialog), QStringLiteral("Reboot Logger"));
            QVERIFY(QFile::exists(backup));
            const QStringList statuses = Run(dialog, LoggerType::q4Lcd, serial, Fault::None, false);
            QVERIFY2(dialog.Upgraded(), qPrintable(statuses.join(QLatin1Char('|'))));
            QCOMPARE(statuses, QStringList({"Reboot Logger", "Wait for Logger to reboot...", "Prepare Firmware Upgrade",
                                            "Upload Firmware...", "Wait for Logger to reboot...",
                                            "Reconfigure the logger...", "Upgrade done..."}));
            QCOMPARE(m_log.filter(QStringLiteral("Save2Logger")).size(), 1);
            QVERIFY(BackupFiles().isEmpty());
            QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(")),
                     QStringList({QStringLiteral("Audit(Save file: %1)").arg(backup),
                                  QStringLiteral("Audit(Remove file: %1)").arg(backup),
                                  QStringLiteral("Audit(Firmware upgrade: SN500 4.03 --> 5.00B)")}));
            QVERIFY(!m_app->m_firmwareRunning);
            return;
        }
        // The sequence ends where it stands: nothing more reaches the logger.
        for (int tick = 0; tick < 3; ++tick) {
            Clock::Advance(1);
            dialog.Event(false);
        }
        QVERIFY2(!loggerCalled(), qPrintable(m_log.join(QLatin1Char('|'))));
        QVERIFY(!dialog.Upgraded());
        QVERIFY(!m_app->m_firmwareRunning);
        const QString kept = QStringLiteral("The logger's settings are kept in ") + QDir::toNativeSeparators(backup);
        const QString failed = QStringLiteral("Audit(Firmware upgrade failed: SN500 4.03 --> 5.00B)");
        if (meanwhile.endsWith(QLatin1String("data folder gone"))) {
            // Closed meanwhile, it closes once the refusal is known.
            QCOMPARE(dialog.isVisible(), !meanwhile.startsWith(QLatin1String("dialog closed")));
            QVERIFY2(Info(dialog).startsWith(QStringLiteral("Upgrade failed: the logger's settings could not be saved to %1. Cannot write %2: ")
                                                 .arg(QDir::toNativeSeparators(backup), backup)),
                     qPrintable(Info(dialog)));
            QVERIFY2(!Info(dialog).contains(kept), qPrintable(Info(dialog)));
            QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(")),
                     QStringList({QStringLiteral("Audit(Save file failed: %1)").arg(backup), failed}));
            return;
        }
        const QString why = meanwhile == QLatin1String("dialog closed")
                                ? QStringLiteral("the dialog was closed during the update.")
                                : QStringLiteral("the logger was disconnected.");
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + why + QLatin1Char('\n') + kept);
        QCOMPARE(dialog.isVisible(), meanwhile != QLatin1String("dialog closed"));
        QCOMPARE(BackupFiles(), QStringList{serial + QStringLiteral(".vxl")});
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(")),
                 QStringList({QStringLiteral("Audit(Save file: %1)").arg(backup), failed}));
    }

    // --- controls ---
    void controls_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("typeWord");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("check");

        QTest::newRow("q4Mu high-temperature") << int(LoggerType::q4Mu) << "q4MuHT" << 5 << "q4HT"
                                               << "image: url(:/Pictures/q4HT.png)" << true;
        QTest::newRow("q4Mu Kalder") << int(LoggerType::q4Mu) << "q4Kalder" << 6 << "q4HT"
                                     << "image: url(:/Pictures/q4HT.png)" << true;
        QTest::newRow("q4Mu, lower-case ht") << int(LoggerType::q4Mu) << "q4Muht" << 5 << "q4Mu"
                                             << "image: url(:/Pictures/q4MubanSmall.png)" << true;
        QTest::newRow("q4Lcd of major 4") << int(LoggerType::q4Lcd) << "" << 4 << "d4UveRo"
                                          << "image: url(:/Pictures/q4Lcd.png)" << false;
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << "" << 5 << "q4LcdMu"
                                 << "image: url(:/Pictures/q4Lcd.png)" << true;
        QTest::newRow("uTote") << int(LoggerType::uTote) << "" << 9 << "jCase" << "image: url(:/Pictures/uTote.png)"
                               << false;
    }

    void controls()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(int, major);
        QFETCH(QString, typeWord);
        QFETCH(QString, picture);
        QFETCH(bool, check);
        const int index = Plug(quint16(family), QStringLiteral("SN500"), major, 7, false, model);
        DriverOf(QStringLiteral("SN500"))->SetHeaderFirmware(firmwareStruct{0, major, 7, 0, 'C'});
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QCOMPARE(Field(dialog, "m_lineEditLoggerType"), typeWord);
        QCOMPARE(Field(dialog, "m_lineEditCurrentFirmwareVersion"), QStringLiteral("%1.07C").arg(major));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_labelPicture"))->styleSheet(), picture);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonCheckFirmware"))->isEnabled(), check);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_labelFirmwareHis"))->isEnabled(), check);
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Firmware Upgrade... VexloManager 1.26.14"));
        QCOMPARE(dialog.size(), QSize(1028, 281));
        QVERIFY(!QPixmap(picture.mid(11, picture.size() - 12)).isNull());
    }

    // Which files may be upgraded with: the version must be readable and the
    // image pass the family's checks; a version x.00 is installed like others.
    void upgradeButton_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("6.00A") << Image(6, 0, 'A') << "6.00A" << true;
        QTest::newRow("5.12B") << Image(5, 12, 'B') << "5.12B" << true;
        QTest::newRow("no version") << Image(0, 12, 'B') << "" << false;
        // A refused image shows no version: what it holds is none.
        QTest::newRow("wrong size") << Image(5, 12, 'B') + "x" << "" << false;
        QTest::newRow("missing file") << QByteArray() << "" << false;
    }

    void upgradeButton()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, version);
        QFETCH(bool, enabled);
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN600"), 5, 1);
        const QString path = TestKit::Home() + QStringLiteral("/typed.vxf");
        QFile::remove(path);
        if (!bytes.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"));
        field->setText(path);
        QMetaObject::invokeMethod(field, "editingFinished");
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), version);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled(), enabled);
        QCOMPARE(m_app->m_downloadFilePath, path);
    }

    // A file from the file dialog, typed or dropped: shown with its version;
    // a typed or dropped one is remembered for the next opening.
    void choosingAFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("file dialog") << "dialog" << false;
        QTest::newRow("typed") << "typed" << true;
        QTest::newRow("several dropped: the first counts") << "dropped" << true;
    }

    void choosingAFile()
    {
        QFETCH(QString, way);
        QFETCH(bool, remembered);
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN650"), 5, 1);
        const QString first = ImageFile(5, 9, 'D', QStringLiteral("first.vxf"));
        const QString second = ImageFile(6, 1, 'A', QStringLiteral("second.vxf"));
        m_app->m_downloadFilePath = QStringLiteral("/earlier.vxf");
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        if (way == QLatin1String("dialog")) {
            TestKit::Prompts().AnswerFile(QString());  // cancelled: nothing changes
            QMetaObject::invokeMethod(&dialog, "on_m_pushButtonFirmwareFile_clicked");
            QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
            TestKit::Prompts().AnswerFile(first);
            QMetaObject::invokeMethod(&dialog, "on_m_pushButtonFirmwareFile_clicked");
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("open")).value(1), QStringLiteral("VexloManager File Open"));
        } else if (way == QLatin1String("typed")) {
            auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"));
            field->setText(first);
            QMetaObject::invokeMethod(field, "editingFinished");
        } else {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &drop);
        }
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), first);
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QStringLiteral("5.09D"));
        QCOMPARE(m_app->m_downloadFilePath, remembered ? first : QStringLiteral("/earlier.vxf"));
    }

    // The history link opens the family's history file through the opener.
    void historyLink_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("path");
        QTest::newRow("q4LcdMu of major 6") << int(LoggerType::q4LcdMu) << "" << 6
                                            << "/Vexlo/firmware/q4LcdMuFirmwareHis.txt";
        QTest::newRow("q4Mu HT") << int(LoggerType::q4Mu) << "q4MuHT" << 5 << "/Vexlo/firmware/q4HTFirmwareHis.txt";
        QTest::newRow("q4Mu of major 6") << int(LoggerType::q4Mu) << "q4Mu" << 6 << "/Vexlo/firmware/q4MuFirmwareHis.txt";
        QTest::newRow("uTote: none") << int(LoggerType::uTote) << "" << 6 << "";
    }

    void historyLink()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(int, major);
        QFETCH(QString, path);
        const int index = Plug(quint16(family), QStringLiteral("SN660"), major, 0, false, model);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QLabel *label = dialog.findChild<QLabel *>(QStringLiteral("m_labelFirmwareHis"));
        if (path.isEmpty()) {
            QCOMPARE(label->text(), QStringLiteral("..."));
            QVERIFY(!label->isEnabled());
            return;
        }
        const QString address = m_http->Base() + path;
        QCOMPARE(label->text(), QStringLiteral("<a href=\"%1\">History</a>").arg(address));
        emit label->linkActivated(address);
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl(address)});
    }

    // Run for the production, the dialog closes itself when the sequence ends,
    // done or failed.
    void closesWhenRunForProduction_data()
    {
        QTest::addColumn<bool>("uploadFails");
        QTest::addColumn<int>("result");
        QTest::newRow("done") << false << int(QDialog::Accepted);
        QTest::newRow("failed") << true << int(QDialog::Rejected);
    }

    void closesWhenRunForProduction()
    {
        QFETCH(bool, uploadFails);
        QFETCH(int, result);
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN670"), 5, 1);
        DriverOf(QStringLiteral("SN670"))->failUpgrade = uploadFails;
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        dialog.UpdateData(ImageFile(5, 2, 'A'));
        Run(dialog, LoggerType::q4Lcd, QStringLiteral("SN670"), uploadFails ? Fault::UploadFails : Fault::None);
        QTimer::singleShot(5000, &dialog, [&dialog]() { dialog.done(99); });  // never left open
        QCOMPARE(dialog.exec(), result);
        QCOMPARE(dialog.Upgraded(), !uploadFails);
    }

    // --- Check Firmware ---
    // The list asked for by family, model and version; none: no request.
    void checkAsksForTheList_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("target");

        QTest::newRow("q4Lcd 5.01") << int(LoggerType::q4Lcd) << "" << 0x0501 << "/Vexlo/firmware/q4LcdFirmware.txt";
        QTest::newRow("q4LcdMu 6.00") << int(LoggerType::q4LcdMu) << "" << 0x0600
                                      << "/Vexlo/firmware/q4LcdMuV6Firmware.txt";
        QTest::newRow("q4LcdMu 5.09") << int(LoggerType::q4LcdMu) << "" << 0x0509
                                      << "/Vexlo/firmware/q4LcdMuFirmware.txt";
        QTest::newRow("q4LcdMu 7.00") << int(LoggerType::q4LcdMu) << "" << 0x0700 << "";
        QTest::newRow("q4Mu Kalder 5.00") << int(LoggerType::q4Mu) << "q4Kalder" << 0x0500
                                          << "/Vexlo/firmware/q4HTFirmware.txt";
        QTest::newRow("q4Mu 5.99") << int(LoggerType::q4Mu) << "q4Mu" << 0x05FF << "/Vexlo/firmware/q4MuFirmware.txt";
        QTest::newRow("q4Mu 6.01") << int(LoggerType::q4Mu) << "q4Mu" << 0x0601 << "/Vexlo/firmware/q4V6Firmware.txt";
    }

    void checkAsksForTheList()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(int, version);
        QFETCH(QString, target);
        m_http->Set(target, "", 200);
        const int index = Plug(quint16(family), QStringLiteral("SN700"), version >> 8, version & 0xFF, false, model);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        if (target.isEmpty()) {
            QCOMPARE(CheckStatus(dialog), QStringLiteral("No online firmware available for this device / revision"));
            QCOMPARE(m_app->m_serverRequests, 0u);
            return;
        }
        QCOMPARE(CheckStatus(dialog), QStringLiteral("Contacting the update server..."));
        QTRY_COMPARE(m_http->targets, QStringList{target});
    }

    void checkReplies_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("downloaded");

        QTest::newRow("name with a line break") << QByteArray("q4Lcd_5_07A.vxf\r\n") << 200
                                                << "Firmware downloaded: q4Lcd_5_07A.vxf" << true;
        QTest::newRow("page failed to load: #ERROR")
            << QByteArray("gone") << 404
            << "Update server not reachable: no network access, or blocked by a firewall/proxy" << false;
        QTest::newRow("proxy login page") << QByteArray("<html><body>Please log in</body></html>") << 200
                                          << "Update server blocked: unexpected reply (company proxy or captive portal?)"
                                          << false;
        QTest::newRow("name climbing out of the folder")
            << QByteArray("q4Lcd_5_07A.vxf/../../../etc/x.vxf") << 200
            << "Update server blocked: unexpected reply (company proxy or captive portal?)" << false;
        QTest::newRow("another family's prefix, bad name") << QByteArray("q4Mu_/x") << 200
                                                           << "Update server blocked: unexpected reply (company proxy or captive portal?)"
                                                           << false;
        // A list ended only by the connection closing, broken off inside the
        // name: no name of the family's form, nothing fetched.
        QTest::newRow("name broken off") << QByteArray("q4Lcd_5_07A.vx") << 200
                                         << "Update server blocked: unexpected reply (company proxy or captive portal?)"
                                         << false;
    }

    void checkReplies()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(bool, downloaded);
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", list, status);
        m_http->Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", Image(5, 7, 'A'));
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN800"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        QTRY_COMPARE(CheckStatus(dialog), message);
        if (!downloaded) {
            QCOMPARE(m_http->targets, QStringList{"/Vexlo/firmware/q4LcdFirmware.txt"});
            QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
            return;
        }
        const QString stored = m_app->m_downloadFilePath;
        QVERIFY2(stored.startsWith(TestKit::Home() + QLatin1Char('/')), qPrintable(stored));
        QCOMPARE(QFileInfo(stored).fileName(), QStringLiteral("q4Lcd_5_07A.vxf"));
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), stored);
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), QStringLiteral("5.07A"));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
        QVERIFY(!(m_app->m_serverRequests & ServerRequest::FileStored));
    }

    // What the server sends is judged before it is offered: an image cut
    // short is no download, a redirect is followed on the server's own
    // scheme only, and an image is offered with the version it carries
    // (not the one its name gives) or refused with the reason.
    void checkJudgesWhatArrives_data()
    {
        QTest::addColumn<QString>("list");   // route of the list: "", "moved", "login"
        QTest::addColumn<QString>("image");  // route of the image
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("version");  // shown; empty: nothing offered
        QTest::addColumn<QString>("info");

        const QString unreachable = "Update server not reachable: no network access, or blocked by a firewall/proxy";
        const QString downloaded = "Firmware downloaded: q4Lcd_5_07A.vxf";
        QTest::newRow("image cut short") << "" << "cut" << unreachable << "" << "...";
        // Ended only by the connection closing, the part that came is kept as
        // the download; its size tells it from an image.
        QTest::newRow("image broken off, no length") << "" << "broken off" << downloaded << ""
                                                     << "The image has the wrong size.";
        QTest::newRow("image moved on the server") << "" << "moved" << downloaded << "5.07A" << "...";
        QTest::newRow("image redirected to a local file") << "" << "file" << unreachable << "" << "...";
        QTest::newRow("list moved on the server") << "moved" << "" << downloaded << "5.07A" << "...";
        QTest::newRow("list redirected to a login page")
            << "login" << "" << "Update server blocked: unexpected reply (company proxy or captive portal?)" << ""
            << "...";
        QTest::newRow("image of another version than its name") << "" << "6.01" << downloaded << "6.01A" << "...";
        QTest::newRow("damaged image") << "" << "damaged" << downloaded << "" << "The image has the wrong size.";
    }

    void checkJudgesWhatArrives()
    {
        QFETCH(QString, list);
        QFETCH(QString, image);
        QFETCH(QString, message);
        QFETCH(QString, version);
        QFETCH(QString, info);
        const QString listPath = QStringLiteral("/Vexlo/firmware/q4LcdFirmware.txt");
        const QString imagePath = QStringLiteral("/Vexlo/firmware/q4Lcd_5_07A.vxf");
        const QString stored = CMainApp::DownloadFolder() + QStringLiteral("/q4Lcd_5_07A.vxf");
        QFile::remove(stored);
        const auto redirect = [this](const QString &to) {
            LocalHttpServer::Route moved{302, "", false};
            moved.location = to.startsWith(QLatin1Char('/')) ? (m_http->Base() + to).toLatin1() : to.toLatin1();
            return moved;
        };
        m_http->Set(listPath, "q4Lcd_5_07A.vxf\r\n");
        if (list == QLatin1String("moved")) {
            m_http->Set(listPath, redirect(QStringLiteral("/Vexlo/firmware/new/q4LcdFirmware.txt")));
            m_http->Set(QStringLiteral("/Vexlo/firmware/new/q4LcdFirmware.txt"), "q4Lcd_5_07A.vxf\r\n");
        } else if (list == QLatin1String("login")) {
            m_http->Set(listPath, redirect(QStringLiteral("/login")));
            m_http->Set(QStringLiteral("/login"), "<html><form>Sign in</form></html>");
        }
        m_http->Set(imagePath, Image(5, 7, 'A'));
        if (image == QLatin1String("cut")) {
            LocalHttpServer::Route cut{200, Image(5, 7, 'A').left(8), false};
            cut.announcedBytes = Image(5, 7, 'A').size();
            m_http->Set(imagePath, cut);
        } else if (image == QLatin1String("broken off")) {
            LocalHttpServer::Route cut{200, Image(5, 7, 'A'), false};
            cut.announceLength = false;
            cut.cutAfter = Image(5, 7, 'A').size() / 2;
            m_http->Set(imagePath, cut);
        } else if (image == QLatin1String("moved")) {
            m_http->Set(imagePath, redirect(QStringLiteral("/mirror/q4Lcd_5_07A.vxf")));
            m_http->Set(QStringLiteral("/mirror/q4Lcd_5_07A.vxf"), Image(5, 7, 'A'));
        } else if (image == QLatin1String("file")) {
            const QString local = TestKit::Home() + QStringLiteral("/secret.vxf");
            QFile secret(local);
            QVERIFY(secret.open(QIODevice::WriteOnly));
            secret.write(Image(5, 7, 'A'));
            secret.close();
            m_http->Set(imagePath, redirect(QUrl::fromLocalFile(local).toString()));
        } else if (image == QLatin1String("6.01")) {
            m_http->Set(imagePath, Image(6, 1, 'A'));
        } else if (image == QLatin1String("damaged")) {
            m_http->Set(imagePath, Image(5, 7, 'A') + "x");
        }
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN880"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        QTRY_COMPARE(CheckStatus(dialog), message);
        QTest::qWait(200);
        QCOMPARE(CheckStatus(dialog), message);
        QCOMPARE(Field(dialog, "m_lineEditNewFirmwareVersion"), version);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled(),
                 !version.isEmpty());
        QCOMPARE(Info(dialog), info);
        if (!message.startsWith(QLatin1String("Firmware downloaded: "))) {
            QVERIFY(!QFile::exists(stored));
            QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
        } else {
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), stored);
        }
    }

    // Only a name of the list that was asked for (the logger's family and
    // line) is fetched: the images of the families cannot be told apart by
    // their checks, so another family's name is an unexpected reply.
    void checkFetchesOnlyTheAskedFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("fetched");

        QTest::newRow("q4Lcd list naming a q4LcdMu image")
            << int(LoggerType::q4Lcd) << "" << 0x0501 << "/Vexlo/firmware/q4LcdFirmware.txt" << "q4LcdMu_5_20A.vxf"
            << false;
        QTest::newRow("q4Mu list naming a q4HT image")
            << int(LoggerType::q4Mu) << "q4Mu" << 0x0501 << "/Vexlo/firmware/q4MuFirmware.txt" << "q4HT_5_20A.vxf"
            << false;
        QTest::newRow("q4HT list naming a q4Mu image")
            << int(LoggerType::q4Mu) << "q4Kalder" << 0x0501 << "/Vexlo/firmware/q4HTFirmware.txt" << "q4Mu_5_20A.vxf"
            << false;
        QTest::newRow("q4LcdMu list naming a q4Lcd image")
            << int(LoggerType::q4LcdMu) << "" << 0x0501 << "/Vexlo/firmware/q4LcdMuFirmware.txt" << "q4Lcd_5_20A.vxf"
            << false;
        QTest::newRow("q4V6 list naming a q4Mu image") << int(LoggerType::q4Mu) << "q4Mu" << 0x0601
                                                       << "/Vexlo/firmware/q4V6Firmware.txt" << "q4Mu_6_20A.vxf" << true;
        QTest::newRow("q4HT list naming a q4HT image") << int(LoggerType::q4Mu) << "q4Kalder" << 0x0501
                                                       << "/Vexlo/firmware/q4HTFirmware.txt" << "q4HT_5_20A.vxf" << true;
    }

    void checkFetchesOnlyTheAskedFamily()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(int, version);
        QFETCH(QString, list);
        QFETCH(QString, reply);
        QFETCH(bool, fetched);
        m_http->Set(list, reply.toLatin1() + "\r\n");
        const QString image = QStringLiteral("/Vexlo/firmware/") + reply;
        m_http->Set(image, Image(version >> 8, 20, 'A'));
        QFile::remove(CMainApp::DownloadFolder() + QLatin1Char('/') + reply);
        const int index = Plug(quint16(family), QStringLiteral("SN870"), version >> 8, version & 0xFF, false, model);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        if (fetched) {
            QTRY_COMPARE(CheckStatus(dialog), QStringLiteral("Firmware downloaded: ") + reply);
            QCOMPARE(m_http->targets, (QStringList{list, image}));
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), CMainApp::DownloadFolder() + QLatin1Char('/') + reply);
            return;
        }
        QTRY_COMPARE(CheckStatus(dialog),
                     QStringLiteral("Update server blocked: unexpected reply (company proxy or captive portal?)"));
        // Give a request that went out anyway the time to arrive.
        QTest::qWait(300);
        QCOMPARE(m_http->targets, QStringList{list});
        QVERIFY(!(m_app->m_serverRequests & (ServerRequest::FilePending | ServerRequest::FileStored)));
        QVERIFY(!QFile::exists(CMainApp::DownloadFolder() + QLatin1Char('/') + reply));
        QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
    }

    // No answer: the list has 25 s, the image 45 s, by the clock.
    void checkTimesOut_data()
    {
        QTest::addColumn<bool>("listAnswered");
        QTest::addColumn<int>("seconds");
        QTest::newRow("list") << false << 25;
        QTest::newRow("image") << true << 45;
    }

    void checkTimesOut()
    {
        QFETCH(bool, listAnswered);
        QFETCH(int, seconds);
        if (listAnswered)
            m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf");
        else
            m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", LocalHttpServer::Route{200, "", true});
        m_http->Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", LocalHttpServer::Route{200, "", true});
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN900"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        if (listAnswered)
            QTRY_COMPARE(CheckStatus(dialog), QStringLiteral("Server OK, latest firmware: q4Lcd_5_07A.vxf - downloading..."));
        const QString waiting = CheckStatus(dialog);
        Clock::Advance(seconds - 1);
        QMetaObject::invokeMethod(&dialog, "Timer1s");
        QCOMPARE(CheckStatus(dialog), waiting);
        Clock::Advance(1);
        QMetaObject::invokeMethod(&dialog, "Timer1s");
        QCOMPARE(CheckStatus(dialog), QStringLiteral("Update server not reachable: no answer (network blocked?)"));
    }

    // The image arrives whole but cannot be kept: the download folder cannot
    // be made, or a folder takes the image's name. The dialog says why at
    // once and offers nothing; the server, which answered, is not blamed
    // when the wait for the image ends.
    void imageArrivesButIsNotStored_data()
    {
        QTest::addColumn<QString>("blocked");  // "folder": the download folder; "file": the image's name
        QTest::newRow("download folder cannot be made") << "folder";
        QTest::newRow("a folder where the image goes") << "file";
    }

    void imageArrivesButIsNotStored()
    {
        QFETCH(QString, blocked);
        const QString folder = CMainApp::DownloadFolder();
        const QString stored = folder + QStringLiteral("/q4Lcd_5_07A.vxf");
        QFile::remove(stored);
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        std::unique_ptr<BlockedFolder> block;
        if (blocked == QLatin1String("folder")) {
            block = std::make_unique<BlockedFolder>(folder);
            QVERIFY(block->Holds());
        } else {
            QVERIFY(QDir().mkpath(stored));
        }
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\r\n");
        m_http->Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", Image(5, 7, 'A'));
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN881"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        const QString said = QStringLiteral("Cannot write %1: ").arg(blocked == QLatin1String("folder") ? folder : stored);
        QTRY_VERIFY2(CheckStatus(dialog).startsWith(said), qPrintable(CheckStatus(dialog)));
        Clock::Advance(46);
        QMetaObject::invokeMethod(&dialog, "Timer1s");
        QVERIFY2(CheckStatus(dialog).startsWith(said), qPrintable(CheckStatus(dialog)));
        QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
        QVERIFY(!(m_app->m_serverRequests & (ServerRequest::FilePending | ServerRequest::FileStored)));
        block.reset();
        QDir(stored).removeRecursively();
    }

    // The image arrives whole on a disk that refuses a call of its write
    // (the write, the sync before the rename, the rename) as a failing
    // medium, a full disk or a read-only file system does: the dialog says
    // why with the system's reason and offers nothing, and the image of that
    // name downloaded earlier stays as it was, nothing beside it.
    void imageRefusedByTheDisk_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }

    void imageRefusedByTheDisk()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        const QString folder = CMainApp::DownloadFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString stored = folder + QStringLiteral("/q4Lcd_5_07A.vxf");
        const QByteArray earlier("the image downloaded earlier");
        {
            QFile file(stored);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf\r\n");
        m_http->Set("/Vexlo/firmware/q4Lcd_5_07A.vxf", Image(5, 7, 'A'));
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN881"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QString said = QStringLiteral("Cannot write %1: %2").arg(stored, QString::fromLocal8Bit(std::strerror(code)));
        {
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
            QTRY_VERIFY2(CheckStatus(dialog).startsWith(QStringLiteral("Cannot write")), qPrintable(CheckStatus(dialog)));
            QVERIFY(fault.Failed() > 0);
        }
        QCOMPARE(CheckStatus(dialog), said);
        QVERIFY(Field(dialog, "m_lineEditNewFirmwareFile").isEmpty());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
        QVERIFY(!(m_app->m_serverRequests & (ServerRequest::FilePending | ServerRequest::FileStored)));
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("q4Lcd_5_07A*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("q4Lcd_5_07A.vxf")});
        file.close();
        QFile::remove(stored);
    }

    // Images of the q4Lcd, q4LcdMu and q4Mu pass each other's checks: an image
    // goes only to the family and line it was fetched for and that its name
    // gives, whichever way it reaches the dialog: the file it opens with (the
    // last one downloaded, here for a logger of the image's family), a file
    // picked by hand, or the production file handed over to a running update,
    // named as downloaded or renamed without its family and chosen on the
    // production tab of the image's production model.
    void imageOfAnotherFamily_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("imageFamily");
        QTest::addColumn<QString>("imageModel");
        QTest::addColumn<QString>("way");
        const struct {
            const char *name;
            quint16 family;
            const char *model;
        } kinds[] = {{"q4Lcd", LoggerType::q4Lcd, "d4UveRo"},
                     {"q4LcdMu", LoggerType::q4LcdMu, "q4LcdMu"},
                     {"q4Mu", LoggerType::q4Mu, "q4Mu"},
                     {"q4Mu HT", LoggerType::q4Mu, "q4MuHT"}};
        for (const auto &logger : kinds)
            for (const auto &image : kinds)
                for (const char *way : {"opening", "picked", "production", "production unnamed"})
                    QTest::addRow("%s logger, %s image, %s", logger.name, image.name, way)
                        << int(logger.family) << QString::fromLatin1(logger.model) << int(image.family)
                        << QString::fromLatin1(image.model) << QString::fromLatin1(way);
    }

    void imageOfAnotherFamily()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(int, imageFamily);
        QFETCH(QString, imageModel);
        QFETCH(QString, way);
        const bool fits = family == imageFamily && model.endsWith(QLatin1String("HT")) == imageModel.endsWith(QLatin1String("HT"));

        // A firmware check on a logger of the image's family downloads its image.
        const int source = Plug(quint16(imageFamily), QStringLiteral("SRC1"), 5, 1, false, imageModel);
        QVERIFY(m_app->RequestFirmwareList(m_app->m_loggers.at(source), false));
        const loggerFirmwareList *list = m_app->m_firmwareListAsked;
        QVERIFY(list);
        m_app->m_receivedText = QLatin1String(list->prefix) + QStringLiteral("6_01A.vxf");
        QVERIFY(m_app->StoreDownloadedFile(list->downloadRequest, Image(6, 1, 'A')));
        const QString image = m_app->m_downloadFilePath;
        Unplug(QStringLiteral("SRC1"));

        const int index = Plug(quint16(family), QStringLiteral("SN1"), 5, 1, false, model);
        const loggerStruct logger = m_app->m_loggers.at(index);
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        TestKit::Prompts().Clear();
        CFirmware dialog(m_app, logger.recordId, way == QLatin1String("opening") ? m_app->FirmwareFileFor(logger) : QString());
        auto *upgrade = dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"));
        if (way == QLatin1String("opening")) {
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), fits ? image : QString());
        } else if (way == QLatin1String("picked")) {
            TestKit::Prompts().AnswerFile(image);
            QMetaObject::invokeMethod(&dialog, "on_m_pushButtonFirmwareFile_clicked");
            QCOMPARE(Field(dialog, "m_lineEditNewFirmwareFile"), fits ? image : QString());
            QCOMPARE(TestKit::Prompts().Texts(),
                     fits ? QStringList() : QStringList{"This firmware file is for another logger family."});
        }
        if (way == QLatin1String("production")) {
            dialog.UpdateData(image);
            dialog.Event(true);
        } else if (way == QLatin1String("production unnamed")) {
            const QString unnamed = m_data->filePath(QStringLiteral("bench.vxf"));
            QFile::remove(unnamed);
            QVERIFY(QFile::copy(image, unnamed));
            m_app->m_settings.prodDeviceName = imageModel;
            m_app->SetProductionFirmwareFile(unnamed, nullptr);
            m_app->m_settings.prodDeviceName = model;
            dialog.UpdateData(unnamed, m_app->ProductionFirmwareLine());
            dialog.Event(true);
        } else {
            QCOMPARE(upgrade->isEnabled(), fits);
            // A click that reaches the button anyway.
            dialog.Event(true);
        }
        for (int tick = 0; tick < 3; ++tick)
            QMetaObject::invokeMethod(&dialog, "Timer");
        if (fits) {
            QVERIFY2(m_log.join(' ').contains(QStringLiteral("UpgradeFirmware(")), qPrintable(m_log.join('|')));
            return;
        }
        QVERIFY2(m_log.filter(QStringLiteral("SN1")).isEmpty(), qPrintable(m_log.join('|')));
        QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(!dialog.Upgraded());
        // A file picked by hand was refused as it was picked (above).
        if (way.startsWith(QLatin1String("production")))
            QVERIFY2(Info(dialog).endsWith(QLatin1String("This firmware file is for another logger family.")),
                     qPrintable(Info(dialog)));
    }

    // A list asked for the production tab is not the dialog's: its reply
    // stays for the main window's hand-off.
    void productionRequestIsNotTheDialogs()
    {
        m_http->Set("/Vexlo/firmware/q4LcdFirmware.txt", "q4Lcd_5_07A.vxf");
        const int index = Plug(LoggerType::q4Lcd, QStringLiteral("SN950"), 5, 1);
        CFirmware dialog(m_app, m_app->m_loggers.at(index).recordId, QString());
        QMetaObject::invokeMethod(&dialog, "on_m_pushButtonCheckFirmware_clicked");
        QVERIFY(!m_app->m_firmwareForProduction);
        QVERIFY(m_app->RequestFirmwareList(m_app->m_loggers.at(index), true));
        QTRY_COMPARE(m_app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        QMetaObject::invokeMethod(&dialog, "Timer");
        QCOMPARE(m_app->m_serverReply, QStringLiteral("q4Lcd_5_07A.vxf"));
        QCOMPARE(CheckStatus(dialog), QStringLiteral("Contacting the update server..."));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFirmwareDialog)
#include "tst_firmwaredialog.moc"
