// The firmware update end to end in the main window: a q4Lcd and a q4LcdMu
// logger on fake volumes take a HEX image through the firmware dialog. The image
// is converted and checked, the logger's settings backed up, the image written
// onto the volume; the logger leaves and comes back (its volume unplugged and
// plugged again as the test clock runs), the detection tick finds it, and the
// window writes the restored settings back as a configuration does. And the
// same update run by the production test for its logger.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "configurebench.h"
#include "familyconfigure.h"
#include "../loggers/firmwarefixture.h"
#include "../loggers/familyimages.h"
#include "../loggers/q4lcdmuimage.h"
#include "kit/failat.h"
#include "kit/heldwrite.h"
#include "kit/productionlog.h"
#include "kit/readonlypath.h"
#include "kit/temporaryfolderfault.h"
#include "appobj/localhttpserver.h"

#include "admin/cuseradmin.h"
#include "app/unfinishedwrite.h"
#include "documents/cpassask.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/loggerclock.h"
#include "platform/besidework.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/prompter.h"
#include "service/firmware/cfirmware.h"
#include "service/production/cproduction.h"
#include "shared/serverrequests.h"
#include "shared/settingstruct.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QNetworkProxy>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <functional>
#include <memory>

using namespace WindowFixture;

namespace {

const QDateTime kStart(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
constexpr int kPiece = 0x10000;

// The set-clock line the program sends at utc: ".31", hour, minute, second,
// weekday (1 = Monday), day, month, year - 2000 in Berlin time, each "%02X".
QByteArray ClockLine(const QDateTime &utc)
{
    const QDateTime t = utc.toTimeZone(QTimeZone("Europe/Berlin"));
    return QByteArray(".31")
           + QString::asprintf("%02X%02X%02X%02X%02X%02X%02X\r\n", t.time().hour(), t.time().minute(),
                               t.time().second(), t.date().dayOfWeek(), t.date().day(), t.date().month(),
                               t.date().year() - 2000)
                 .toLatin1();
}

// One device write as it reached the volume: the file's name, the offset, the
// bytes now there and the test clock's time.
struct deviceWrite {
    QString name;
    qint64 offset;
    QByteArray bytes;
    QDateTime at;
};

// A logger that restarts as a real one does: into its upgrade mode after a
// header asking for it, and into the new firmware once the whole image has
// reached it. Each restart takes it away for `away` seconds of the test clock;
// it comes back with the header it then presents, and its command file answered
// (or not, when `answersAfterUpgrade` is false) by a fake logger.
class RestartingLogger
{
public:
    RestartingLogger(const FakeVolumes &roots, const QString &label, const QString &memory, const QByteArray &image,
                     int imageSize, const firmwareStruct &next, int revisionAt)
        : m_volume(roots.Plug(label)), m_memory(memory), m_imageSize(imageSize), m_next(next),
          m_revisionAt(revisionAt)
    {
        m_header = image;
        Present(image);
    }

    // Seen by the write observer, in order.
    void Written(const deviceWrite &write)
    {
        if (atTemplate && m_back && write.name.endsWith(QLatin1String(".PDF")))
            std::exchange(atTemplate, nullptr)();
        if (atUpload && write.name == QLatin1String("CMD.TXT") && write.bytes.startsWith(".FD"))
            std::exchange(atUpload, nullptr)();
        if (leavesAtTemplate && m_back && write.name.endsWith(QLatin1String(".PDF"))) {
            m_answerer.reset();
            m_volume.Unplug();
            return;
        }
        if (write.name == QLatin1String("CMD.TXT") && write.bytes.startsWith(".FD"))
            m_received = 0;
        else if (write.name == m_memory && m_received >= 0 && write.offset == 0)
            m_received += write.bytes.size();
    }

    // One second of the test clock.
    void Tick()
    {
        if (m_answerer)
            m_answerer->Poll();
        if (m_leaveIn < 0 && m_returnIn < 0 && !m_upgraded) {
            if (m_received >= m_imageSize) {
                m_upgraded = true;
                Restart();
            } else if (m_volume.IsPlugged() && !m_inUpgradeMode && !ignoresUpgradeRequest
                       && (quint8(Memory().at(11)) & 0x40)) {
                m_inUpgradeMode = true;
                Restart();
            }
        }
        Clock::Advance(1);
        if (m_leaveIn >= 0 && m_leaveIn-- == 0) {
            m_answerer.reset();
            m_volume.Unplug();
            m_returnIn = m_upgraded && staysAwayAfterUpgrade ? -1 : away;
            if (m_upgraded && whileAway)
                whileAway();
        } else if (m_returnIn >= 0 && m_returnIn-- == 0) {
            Present(m_upgraded ? (keepsOldFirmware ? OldFirmware() : Upgraded()) : m_presented);
            m_back = m_upgraded;
        }
    }

    // Back from the restart into the new firmware.
    bool Back() const { return m_back; }
    const FakeVolume &Volume() const { return m_volume; }
    QByteArray Memory() const { return m_volume.Read(m_memory); }

    int away = 5;
    bool answersAfterUpgrade = true;
    // Back from the upgrade, it leaves once its template has been written.
    bool leavesAtTemplate = false;
    // Runs once it has left with the new firmware.
    std::function<void()> whileAway;
    // A header asking for the upgrade mode does not make it restart.
    bool ignoresUpgradeRequest = false;
    // Runs once, when its template is written after the upgrade.
    std::function<void()> atTemplate;
    // Runs once, when the command that starts the image's transfer has been
    // written.
    std::function<void()> atUpload;
    // Having taken the whole image it comes back on the firmware it ran.
    bool keepsOldFirmware = false;
    // Having taken the whole image it never comes back.
    bool staysAwayAfterUpgrade = false;

private:
    void Restart()
    {
        m_presented = Memory();
        m_leaveIn = 1;
    }

    // The header the new firmware presents: the settings it kept, its own
    // version, no upgrade request.
    QByteArray Upgraded() const
    {
        QByteArray header = m_header;
        header[2] = char(m_next.major);
        header[3] = char(m_next.minor);
        header[m_revisionAt] = m_next.revision;
        header[11] = char(quint8(header.at(11)) & ~0x40);
        return header;
    }

    // The header the old firmware presents again: its settings and version
    // as before the update, no upgrade request.
    QByteArray OldFirmware() const
    {
        QByteArray header = m_header;
        header[11] = char(quint8(header.at(11)) & ~0x40);
        return header;
    }

    void Present(const QByteArray &memory)
    {
        QVERIFY(QDir().mkpath(m_volume.Path()));
        QVERIFY(m_volume.Write(m_memory, memory));
        QVERIFY(m_volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
        m_answerer = std::make_unique<ConfigureBench::FakeLogger>(&m_volume, Clock::NowUtc());
        m_answerer->answer = !m_upgraded || answersAfterUpgrade;
    }

    FakeVolume m_volume;
    QString m_memory;
    int m_imageSize;
    firmwareStruct m_next;
    int m_revisionAt;
    QByteArray m_header;     // the logger's header before the update
    QByteArray m_presented;  // its memory file as it left
    std::unique_ptr<ConfigureBench::FakeLogger> m_answerer;
    qint64 m_received = -1;  // image bytes received since ".FD"; -1 before
    int m_leaveIn = -1;
    int m_returnIn = -1;
    bool m_inUpgradeMode = false;
    bool m_upgraded = false;
    bool m_back = false;
};

struct familyCase {
    QString label;
    QString memory;
    QString serial;
    QByteArray image;
    QString kind;        // of the HEX image
    int revisionAt;
    QStringList commands;  // the command lines of a run, clock lines as "clock"
    QStringList statuses;  // the dialog's status texts of a run
};

familyCase Q4LcdCase()
{
    // A q4Lcd of major number 5: it takes the image without a restart first.
    QByteArray image = ConfigureBench::MemoryImage();
    image[2] = 5;
    image[3] = 3;
    return {QStringLiteral("q4Lcd"), QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"), image,
            QStringLiteral("q4lcd-pic24"), 286, {"clock", ".FD", "clock"},
            {"Upload Firmware", "Upload Firmware...", "Wait for Logger to reboot...", "Reconfigure the logger...",
             "Upgrade done..."}};
}

familyCase Q4LcdMuCase()
{
    // A q4LcdMu of major number 2: it restarts into its upgrade mode first.
    return {QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
            Q4LcdMuImage::HumidityHeader({}), QStringLiteral("q4lcdmu-pic24"), 286,
            {"clock", "clock", ".FD", "clock"},
            {"Reboot Logger", "Wait for Logger to reboot...", "Prepare Firmware Upgrade", "Upload Firmware...",
             "Wait for Logger to reboot...", "Reconfigure the logger...", "Upgrade done..."}};
}

// The system's own words for the error a refused call answers with.
QString ReasonOf(const QString &error)
{
    const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
    return QString::fromLocal8Bit(std::strerror(code));
}

// A header's firmware version as the program shows it: "%d.%02d" and the
// revision letter at revisionAt, left out while it is 0.
QString HeaderVersion(const QByteArray &header, int revisionAt)
{
    QString text = QString::asprintf("%d.%02d", quint8(header.at(2)), quint8(header.at(3)));
    if (header.at(revisionAt) != 0)
        text += QLatin1Char(header.at(revisionAt));
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(familyCase)

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FamilyConfigure::NotingWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<QTemporaryDir> m_data;  // the data folder, where the backup goes
    QTemporaryDir m_files;                  // the firmware files
    QList<deviceWrite> m_writes;
    RestartingLogger *m_logger = nullptr;

    CMainApp *App() const { return m_window->m_mainApp; }
    // The family's firmware 6.2 D, converted from a HEX file name in folder.
    static FirmwareFixture::generatedImage Version62D(const QString &folder, const QString &kind, const QString &name)
    {
        // Named as the maker names the family's images: the q4Lcd's and the
        // q4LcdMu's share their layout.
        return FirmwareFixture::Generate(folder, kind,
                                         FirmwareFixture::MakerName(FirmwareFixture::FamilyOfKind(kind), name),
                                         {QStringLiteral("--major"), QStringLiteral("6"), QStringLiteral("--minor"),
                                          QStringLiteral("2"), QStringLiteral("--revision"), QStringLiteral("D")});
    }
    static QString Info(CFirmware &dialog) { return dialog.findChild<QLabel *>(QStringLiteral("m_labelInfo"))->text(); }
    // The messages of today's audit trail, one per entry, from the entry at.
    QStringList Trail(int at = 0) const
    {
        QStringList messages;
        const QString day = App()->m_userAdmin->ReadAudit(Clock::Now().date());
        for (const QString &entry : day.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
            messages << entry.section(QLatin1Char('\n'), 1);
        return messages.mid(at);
    }
    // The file lines of the trail from the entry at.
    QStringList FileLines(int at) const
    {
        static const QRegularExpression file(QStringLiteral("^(Save|Remove) file"));
        return Trail(at).filter(file);
    }
    QString BackupPath(const QString &serial) const { return m_data->filePath(serial + QStringLiteral(".vxl")); }

    void Observe(const QString &root)
    {
        DeviceFile::SetWriteObserver([this, root](const QString &path, qint64 offset, qint64 count) {
            QFile file(path);
            QByteArray bytes;
            if (file.open(QIODevice::ReadOnly) && file.seek(offset))
                bytes = file.read(count);
            const deviceWrite write{QFileInfo(path).fileName(), offset, bytes, Clock::NowUtc()};
            if (!path.startsWith(root))
                return;
            m_writes << write;
            if (m_logger)
                m_logger->Written(write);
        });
    }

    // The command lines written, each clock line checked against the time it
    // was written and shown as "clock".
    QStringList Commands() const
    {
        QStringList lines;
        for (const deviceWrite &write : m_writes) {
            if (write.name != QLatin1String("CMD.TXT"))
                continue;
            if (write.bytes.startsWith(".31")) {
                if (write.bytes != ClockLine(write.at))
                    return {QStringLiteral("wrong clock line: ") + QString::fromLatin1(write.bytes)};
                lines << QStringLiteral("clock");
            } else {
                lines << QString::fromLatin1(write.bytes).trimmed();
            }
        }
        return lines;
    }

    // The image bytes the memory file took, piece after piece, from ".FD" on
    // until the logger left.
    QByteArray Transferred(const QString &memory) const
    {
        QByteArray bytes;
        bool started = false;
        for (const deviceWrite &write : m_writes) {
            if (write.name == QLatin1String("CMD.TXT") && write.bytes.startsWith(".FD"))
                started = true;
            else if (started && write.name == memory && write.bytes.size() >= 0x5000)
                bytes += write.bytes;
        }
        return bytes;
    }

    // Ticks dialog, logger, detection tick and window's request pump as their
    // timers would, one second of the test clock each, until the update ends.
    QStringList Drive(CFirmware &dialog, RestartingLogger &logger)
    {
        QStringList statuses;
        for (int tick = 0; tick < 200; ++tick) {
            if (statuses.isEmpty() || statuses.last() != Info(dialog))
                statuses << Info(dialog);
            if (Info(dialog).startsWith(QLatin1String("Upgrade")))
                break;
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            logger.Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        return statuses;
    }

    // The detection tick finds the plugged logger; the window shows it.
    void Detect()
    {
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
    }

    // A q4Lcd on its old firmware, found by the detection tick and shown, for
    // the family's firmware 6.2 D made under name (into hex). None when the
    // image or the detection failed.
    std::unique_ptr<RestartingLogger> DetectedQ4Lcd(const QString &name, FirmwareFixture::generatedImage *hex)
    {
        const familyCase family = Q4LcdCase();
        *hex = Version62D(m_files.path(), family.kind, name);
        if (hex->image.isEmpty())
            return nullptr;
        auto logger = std::make_unique<RestartingLogger>(*m_volumes, family.label, family.memory, family.image,
                                                         int(hex->image.size()), firmwareStruct{0x31, 6, 2, 0, 'D'},
                                                         family.revisionAt);
        m_logger = logger.get();
        Detect();
        if (!QTest::currentTestFailed())
            return logger;
        m_logger = nullptr;
        return nullptr;
    }

    // As DetectedQ4Lcd, and the user starts the logger after a delay, without
    // the erase question: the Configure button is offered.
    std::unique_ptr<RestartingLogger> ConfigurableQ4Lcd(const QString &name, FirmwareFixture::generatedImage *hex)
    {
        std::unique_ptr<RestartingLogger> logger = DetectedQ4Lcd(name, hex);
        if (!logger)
            return nullptr;
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartDelay->click();
        if (!ui->m_pushButtonConfigureLogger->isEnabled()) {
            m_logger = nullptr;
            return nullptr;
        }
        return logger;
    }

    QStringList Run(CFirmware &dialog, RestartingLogger &logger)
    {
        QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
        return Drive(dialog, logger);
    }


    // The window, opened as the user's program opens: it takes the server's
    // address then.
    void OpenWindow()
    {
        m_window = std::make_unique<FamilyConfigure::NotingWindow>();
        HoldTimers(m_window.get());
        App()->m_settings.HomePath = m_data->path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        App()->m_settings.GMT = 0x0102;
        App()->m_userAdmin->m_loggedUser = 0;
        m_window->keepTrail = true;
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Clock::SetNow(kStart);
        UseLocalHomePage();
        m_data = std::make_unique<QTemporaryDir>();
        OpenWindow();
        m_volumes = std::make_unique<FakeVolumes>();
        m_writes.clear();
        Observe(m_volumes->Root());
    }

    void cleanup()
    {
        DeviceFile::SetWriteObserver({});
        m_logger = nullptr;
        m_window.reset();
        m_volumes.reset();
        m_data.reset();
        Clock::Reset();
    }

    // The whole update, and the same run failing while the settings are
    // written back: the logger leaves in the middle, or never answers the
    // clock line the configuration sends. A temporary folder nothing can be
    // made in changes nothing: the upgrade request, the commands and the
    // configuration written back go from memory to the logger.
    void update_data()
    {
        QTest::addColumn<familyCase>("family");
        QTest::addColumn<QString>("fault");  // "", "backup", "leaves", "clock", "tmp"
        QTest::addColumn<QString>("why");
        for (const familyCase &family : {Q4LcdCase(), Q4LcdMuCase()}) {
            const QByteArray name = family.label.toLatin1();
            QTest::newRow(name + ": upgrade done") << family << "" << "";
            QTest::newRow(name + ": backup damaged while the logger is away")
                << family << "backup" << "the saved settings could not be loaded.";
            QTest::newRow(name + ": leaves while the settings are written back")
                << family << "leaves" << "The PDF written to";
            QTest::newRow(name + ": clock never answered after the upgrade")
                << family << "clock" << "The logger clock was not set.";
            QTest::newRow(name + ": comes back on its old firmware")
                << family << "old" << "the logger came back on firmware %1, not 6.02D.";
            QTest::newRow(name + ": never comes back") << family << "never"
                                                       << "the logger did not come back after the upload.";
            // Closed by the user while the settings are written back: the
            // write goes on, and the update ends as it does.
            QTest::newRow(name + ": dialog closed while the settings are written back") << family << "closed" << "";
            QTest::newRow(name + ": upgrade done with the temporary folder unwritable") << family << "tmp" << "";
        }
    }

    void update()
    {
        QFETCH(familyCase, family);
        QFETCH(QString, fault);
        QFETCH(QString, why);

        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, family.label);
        QVERIFY(!hex.image.isEmpty());
        // Each row converts anew: no image of an earlier row lies beside the HEX file.
        const QString vxf = hex.hexPath.chopped(4) + QStringLiteral(".vxf");
        QFile::remove(vxf);
        const int trailAt = int(Trail().size());
        const firmwareStruct next{0x31, 6, 2, 0, 'D'};
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()), next,
                                family.revisionAt);
        logger.answersAfterUpgrade = fault != QLatin1String("clock");
        logger.keepsOldFirmware = fault == QLatin1String("old");
        logger.staysAwayAfterUpgrade = fault == QLatin1String("never");
        m_logger = &logger;
        Detect();
        QVERIFY(!QTest::currentTestFailed());
        const QByteArray before = logger.Memory().left(family.image.size());
        m_writes.clear();

        logger.leavesAtTemplate = fault == QLatin1String("leaves");
        QByteArray backup;  // as the logger left with its new firmware
        logger.whileAway = [&]() {
            QFile file(BackupPath(family.serial));
            QVERIFY(file.open(QIODevice::ReadWrite));
            backup = file.readAll();
            if (fault == QLatin1String("backup"))
                QVERIFY(file.resize(16));
        };

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareVersion"))->text(),
                 QStringLiteral("6.02D"));
        if (fault == QLatin1String("closed"))
            logger.atTemplate = [&dialog]() { dialog.reject(); };
        std::unique_ptr<TemporaryFolderFault> temporary;
        if (fault == QLatin1String("tmp")) {
            temporary = std::make_unique<TemporaryFolderFault>(QStringLiteral("unwritable"),
                                                               m_files.filePath(QStringLiteral("tmp")));
            QVERIFY(temporary->Holds());
        }
        const QStringList statuses = Run(dialog, logger);
        temporary.reset();

        // The image was converted beside the HEX file, as objcopy reads it, and
        // those checked bytes went to the memory file piece by piece.
        QCOMPARE(FirmwareFixture::ReadFile(vxf), hex.image);
        const QByteArray sent = Transferred(family.memory);
        QCOMPARE(sent.size(), hex.image.size());
        QCOMPARE(FirmwareFixture::FirstDifference(sent, hex.image), -1);
        const auto whole = [&](const deviceWrite &w) { return w.name == family.memory && w.bytes.size() == kPiece; };
        QCOMPARE(std::count_if(m_writes.cbegin(), m_writes.cend(), whole), 5);
        QCOMPARE(logger.Back(), fault != QLatin1String("never"));
        // The backup, a data file of the family, held the logger's settings
        // with the new version.
        QCOMPARE(backup.left(4), family.image.left(2) + QByteArray("\x06\x02", 2));
        QCOMPARE(backup.mid(181, 9), before.mid(181, 9));

        if (!fault.isEmpty() && fault != QLatin1String("closed") && fault != QLatin1String("tmp")) {
            // Never "Upgrade done...": the reason, and where the settings are kept.
            QVERIFY2(!statuses.contains(QStringLiteral("Upgrade done...")), qPrintable(statuses.join('|')));
            QVERIFY(!dialog.Upgraded());
            const QString info = Info(dialog);
            const bool writtenBack = fault == QLatin1String("leaves") || fault == QLatin1String("clock");
            const QString failed =
                writtenBack ? QStringLiteral("Upgrade failed: the configuration could not be written back to the logger. ")
                            : QStringLiteral("Upgrade failed: ");
            if (fault == QLatin1String("old"))
                why = why.arg(HeaderVersion(before, family.revisionAt));
            QVERIFY2(info.startsWith(failed + why),
                     qPrintable(info + QStringLiteral(" / ") + m_window->statusBar()->currentMessage()));
            QVERIFY2(info.endsWith(QStringLiteral("The logger's settings are kept in ")
                                   + QDir::toNativeSeparators(BackupPath(family.serial))),
                     qPrintable(info));
            QVERIFY(QFile::exists(BackupPath(family.serial)));
            // The image, written when the file was chosen, and the backup,
            // which stays.
            QCOMPARE(FileLines(trailAt),
                     QStringList({"Save file: " + vxf, "Save file: " + BackupPath(family.serial)}));
            QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                     QStringList{QStringLiteral("Audit(Firmware upgrade failed: %1 %2 --> 6.02D)")
                                     .arg(family.serial, HeaderVersion(before, family.revisionAt))});
            QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Configure")),
                     writtenBack ? QStringList{QStringLiteral("Audit(Configure failed: %1)").arg(family.serial)}
                                 : QStringList());
            if (fault == QLatin1String("old")) {
                // The logger keeps the header it came back with: its old
                // version, which the window shows; nothing was written to it.
                const QByteArray header = logger.Memory().left(family.image.size());
                QCOMPARE(HeaderVersion(header, family.revisionAt), HeaderVersion(before, family.revisionAt));
                QCOMPARE(header.mid(181, 9), before.mid(181, 9));
                QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), HeaderVersion(before, family.revisionAt));
                QVERIFY(!logger.Volume().Read(family.memory.chopped(3) + QStringLiteral("PDF")).startsWith("%PDF-"));
            }
            qInfo().noquote() << "77.6 |" << QTest::currentDataTag() << "|" << info.section('\n', 0, 0) << "|"
                              << m_window->calls.filter(QStringLiteral("Audit(Firmware")).join(',') << "|"
                              << (logger.Volume().IsPlugged()
                                      ? HeaderVersion(logger.Memory().left(family.image.size()), family.revisionAt)
                                      : QStringLiteral("(away)"));
            return;
        }

        QCOMPARE(statuses, family.statuses);
        QVERIFY(dialog.Upgraded());
        QCOMPARE(dialog.findChild<QProgressBar *>(QStringLiteral("m_progressBarUpgrade"))->value(), 50);
        QCOMPARE(Commands(), family.commands);

        // The logger holds its settings again, with the new version, no
        // records, no upgrade request; its template beside the memory file.
        const QByteArray header = logger.Memory().left(family.image.size());
        QCOMPARE(header.mid(181, 9), before.mid(181, 9));    // serial
        QCOMPARE(header.mid(198, 33), before.mid(198, 33));  // description
        QCOMPARE(header.mid(12, 4), before.mid(12, 4));      // interval
        QCOMPARE(header.mid(2, 2), QByteArray("\x06\x02", 2));
        QCOMPARE(header.at(family.revisionAt), 'D');
        QCOMPARE(header.mid(64, 2), QByteArray(2, '\0'));
        QCOMPARE(quint8(header.at(11)) & 0x40, 0);
        QVERIFY(logger.Volume().Read(family.memory.chopped(3) + QStringLiteral("PDF")).startsWith("%PDF-"));
        QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("6.02D"));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Configure")),
                 QStringList{QStringLiteral("Audit(Configure: %1)").arg(family.serial)});
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade: %1 %2 --> 6.02D)")
                                 .arg(family.serial, HeaderVersion(before, family.revisionAt))});
        // The backup has served; its write and its removal are recorded,
        // after the image's write.
        QVERIFY(!QFile::exists(BackupPath(family.serial)));
        QCOMPARE(FileLines(trailAt), QStringList({"Save file: " + vxf, "Save file: " + BackupPath(family.serial),
                                                  "Remove file: " + BackupPath(family.serial)}));
        qInfo().noquote() << "77.6 |" << QTest::currentDataTag() << "|" << Info(dialog) << "|"
                          << m_window->calls.filter(QStringLiteral("Audit(Firmware")).join(',') << "|"
                          << HeaderVersion(header, family.revisionAt);
    }

    // The request to restart into the upgrade mode cannot be written (its
    // command file or memory file refused), or the logger takes it and never
    // restarts: the update fails, and the logger's record holds the header
    // the logger holds (not one prepared for the upgrade). A configuration
    // afterwards never sends the logger into its upgrade mode.
    void upgradeRequestNotFollowed_data()
    {
        QTest::addColumn<QString>("refused");  // the file made read-only; none: the logger ignores the request
        QTest::addColumn<QString>("why");
        QTest::newRow("command file read-only") << "CMD.TXT" << "the upgrade request could not be written to the logger.";
        QTest::newRow("memory file read-only") << "XJ9A1234.VXL"
                                               << "the upgrade request could not be written to the logger.";
        QTest::newRow("never restarts for the upgrade") << "" << "the logger did not restart for the upgrade.";
    }
    void upgradeRequestNotFollowed()
    {
        QFETCH(QString, refused);
        QFETCH(QString, why);
        const familyCase family = Q4LcdMuCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("request"));
        QVERIFY(!hex.image.isEmpty());
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        logger.ignoresUpgradeRequest = refused.isEmpty();
        m_logger = &logger;
        Detect();
        QVERIFY(!QTest::currentTestFailed());
        CLoggerDriver *driver = App()->m_loggers.at(0).m_driver.get();
        const QByteArray header = driver->Vexlo;

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        {
            std::unique_ptr<ReadOnlyPath> readOnly;
            if (!refused.isEmpty()) {
                readOnly = std::make_unique<ReadOnlyPath>(logger.Volume().FilePath(refused));
                if (!readOnly->Holds())
                    QSKIP("the file cannot be made read-only here");
            }
            Run(dialog, logger);
        }
        QVERIFY2(Info(dialog).startsWith(QStringLiteral("Upgrade failed: ") + why), qPrintable(Info(dialog)));
        QVERIFY(!dialog.Upgraded());
        if (refused.isEmpty()) {
            // It holds the request sent.
            QCOMPARE(driver->Vexlo, logger.Memory().left(driver->Vexlo.size()));
            QVERIFY(driver->UpgradeModeRequested());
        } else {
            QCOMPARE(driver->Vexlo, header);
        }

        // The user then configures the logger: it is asked for no restart
        // into its upgrade mode.
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        m_window->ConfigureLogger(true);
        QVERIFY2(!m_window->calls.filter(QStringLiteral("Audit(Configure")).isEmpty(),
                 qPrintable(m_window->statusBar()->currentMessage()));
        // (The logger that ignored the request answers no clock line: that
        // configuration ends unverified, its header written all the same.)
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Configure")).size(), 1);
        QCOMPARE(quint8(logger.Memory().at(11)) & 0x40, 0);
    }

    // Another program calibrates the logger after this window read it: the
    // request to restart into the upgrade mode leaves the logger that
    // calibration. Another logger on the volume by then (another serial) gets
    // no request at all.
    void upgradeRequestKeepsACalibrationMadeElsewhere_data()
    {
        QTest::addColumn<QString>("serialThere");  // empty: the logger read
        QTest::newRow("calibrated elsewhere") << QString();
        QTest::newRow("another logger there") << QStringLiteral("XJ9A9999");
    }
    void upgradeRequestKeepsACalibrationMadeElsewhere()
    {
        QFETCH(QString, serialThere);
        const familyCase family = Q4LcdMuCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("calibrated"));
        QVERIFY(!hex.image.isEmpty());
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        logger.ignoresUpgradeRequest = true;
        m_logger = &logger;
        Detect();
        QVERIFY(!QTest::currentTestFailed());
        // The first channel's seven coefficients, as a calibration station writes them.
        const QByteArray coefficients = QByteArray::fromHex("0000003e4e52803f0000000000000000000000000000000000000000");
        QByteArray memory = logger.Volume().Read(family.memory);
        memory.replace(120, 28, coefficients);
        // The q4LcdMu's serial field: 10 bytes at 181.
        if (!serialThere.isEmpty())
            memory.replace(181, 10, serialThere.toLatin1().leftJustified(10, '\0'));
        QVERIFY(logger.Volume().Write(family.memory, memory));

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        Run(dialog, logger);
        if (!serialThere.isEmpty()) {
            QCOMPARE(logger.Volume().Read(family.memory), memory);
            return;
        }
        QVERIFY(App()->m_loggers.at(0).m_driver->UpgradeModeRequested());
        QVERIFY(quint8(logger.Memory().at(11)) & 0x40);
        QCOMPARE(logger.Memory().mid(120, 28), coefficients);
    }

    // A new interval typed on the tab of a logger whose memory holds readings,
    // then its firmware updated: the backup, a data file of those readings,
    // keeps the interval they were taken at and the counts made at it (planned
    // samples, alarm delays and totals) as the logger held them, and the
    // restore gives the logger back that interval.
    // The program ends while the logger is away with its new firmware, its
    // settings not yet written back: the disk then holds the update's record,
    // and the next start writes the update's failure line from it, once,
    // under the user who ran the update.
    void endedWhileTheLoggerIsAway()
    {
        FirmwareFixture::generatedImage hex;
        std::unique_ptr<RestartingLogger> logger = DetectedQ4Lcd(QStringLiteral("away"), &hex);
        QVERIFY(logger);
        const familyCase family = Q4LcdCase();
        const QString from = HeaderVersion(logger->Memory().left(family.image.size()), family.revisionAt);
        const QDir records(UnfinishedWrite::Folder());
        const QStringList pattern{QStringLiteral("*.json")};
        QHash<QString, QByteArray> left;  // the records on disk at that moment
        logger->whileAway = [&]() {
            for (const QString &name : records.entryList(pattern, QDir::Files))
                left.insert(name, FirmwareFixture::ReadFile(records.filePath(name)));
        };
        {
            CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
            Run(dialog, *logger);
            QVERIFY(dialog.Upgraded());
        }
        QCOMPARE(left.size(), 1);
        QVERIFY(records.entryList(pattern, QDir::Files).isEmpty());
        // The user of the trail's last entry.
        const auto lastUser = [this]() {
            const QStringList entries =
                App()->m_userAdmin->ReadAudit(Clock::Now().date()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
            return entries.isEmpty() ? QString()
                                     : entries.last().section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" - User: "), 1);
        };
        const QString user = lastUser();
        QVERIFY(!user.isEmpty());
        // The disk as the program ended there left it, and the program started again.
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            QFile file(records.filePath(it.key()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(it.value());
        }
        const int trailAt = int(Trail().size());
        for (int start = 0; start < 2; ++start) {
            FamilyConfigure::NotingWindow restarted;
            HoldTimers(&restarted);
        }
        QCOMPARE(Trail(trailAt), QStringList{QStringLiteral("Firmware upgrade failed: %1 %2 --> 6.02D")
                                                  .arg(family.serial, from)});
        QCOMPARE(lastUser(), user);
        QVERIFY(records.entryList(pattern, QDir::Files).isEmpty());
    }

    void typedIntervalBeforeTheUpdate()
    {
        const familyCase family = Q4LcdCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, family.label);
        QVERIFY(!hex.image.isEmpty());
        QFile::remove(hex.hexPath.chopped(4) + QStringLiteral(".vxf"));
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        Detect();
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(App()->m_loggers.first().recordCount > 0);
        const QByteArray before = logger.Memory().left(family.image.size());
        QDateTimeEdit *interval = m_window->ui->m_dateTimeEditConfInterval;
        interval->setDateTime(LoggerClock::Sec2TimeControl(600));
        emit interval->editingFinished();
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QVERIFY(FamilyConfigure::U32(before, 12) != 600);

        QByteArray backup;
        logger.whileAway = [&]() {
            QFile file(BackupPath(family.serial));
            QVERIFY(file.open(QIODevice::ReadOnly));
            backup = file.readAll();
        };
        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        QCOMPARE(Run(dialog, logger), family.statuses);
        // Interval, planned samples, the channel's delays and totals.
        for (const auto &[at, length] : QList<QPair<int, int>>{{12, 4}, {20, 4}, {94, 16}})
            QCOMPARE(backup.mid(at, length).toHex(' '), before.mid(at, length).toHex(' '));
        const QByteArray restored = logger.Memory().left(family.image.size());
        QCOMPARE(restored.mid(12, 4).toHex(' '), before.mid(12, 4).toHex(' '));
        QCOMPARE(restored.mid(94, 16).toHex(' '), before.mid(94, 16).toHex(' '));
    }

    // The backup of the logger's settings goes into the data folder: a data
    // folder in the users folder (also through a folder linked to it, whose
    // name holds markup), or a link at the backup's name to today's audit
    // file, fails the upgrade before a byte reaches the logger; the dialog
    // says which rule, the path shown as written, and the users folder's
    // files keep their bytes (the audit file only grows) and get no new one.
    void backupBesideTheUsersFolder_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"inside", "linked folder", "link"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void backupBesideTheUsersFolder()
    {
        QFETCH(QString, kind);
        const familyCase family = Q4LcdCase();
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = DetectedQ4Lcd(QStringLiteral("guarded"), &hex);
        QVERIFY(plugged);
        RestartingLogger &logger = *plugged;

        const QString users = App()->m_userAdmin->m_folder;
        QVERIFY(!users.isEmpty());
        QVERIFY(QDir().mkpath(users));
        App()->AuditLine(QStringLiteral("Before the upgrade"));
        const QString audit = users + QStringLiteral("/.VexloManagerAudit-")
                              + Clock::Now().date().toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
        QVERIFY(QFile::exists(audit));
        const QString markup = m_data->filePath(QStringLiteral("<b>x</b><a href=\"x\">y</a>"));
        QVERIFY(QDir().mkpath(QFileInfo(markup).path()));
        QVERIFY(QFile::link(users, markup));
        if (kind == QLatin1String("inside"))
            App()->m_settings.HomePath = users;
        else if (kind == QLatin1String("linked folder"))
            App()->m_settings.HomePath = markup;
        else  // a link to today's file is passed by for a free name; tomorrow's is not there yet
            QVERIFY(QFile::link(users + QStringLiteral("/.VexloManagerAudit-")
                                    + Clock::Now().date().addDays(1).toString(QStringLiteral("yyMMdd"))
                                    + QStringLiteral(".txt"),
                                BackupPath(family.serial)));
        QMap<QString, QByteArray> before;
        for (const QString &name : QDir(users).entryList(QDir::Files | QDir::Hidden))
            before.insert(name, FirmwareFixture::ReadFile(users + QLatin1Char('/') + name));
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        m_writes.clear();

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        const int trailAt = int(Trail().size());
        Run(dialog, logger);
        QVERIFY(!dialog.Upgraded());
        QLabel *info = dialog.findChild<QLabel *>(QStringLiteral("m_labelInfo"));
        QVERIFY2(info->text().startsWith(QStringLiteral("Upgrade failed: ")) && info->text().contains("users folder"),
                 qPrintable(info->text()));
        if (kind == QLatin1String("linked folder")) {
            QVERIFY2(info->text().contains(QStringLiteral("<b>x</b><a href=\"x\">y</a>")), qPrintable(info->text()));
            QVERIFY(info->textFormat() == Qt::PlainText);
        }
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        QCOMPARE(m_volumes->Snapshot(), volume);
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            const QByteArray now = FirmwareFixture::ReadFile(users + QLatin1Char('/') + file.key());
            if (file.key() == QFileInfo(audit).fileName())
                QVERIFY(now.startsWith(file.value()));
            else
                QCOMPARE(now, file.value());
        }
        QCOMPARE(QDir(users).entryList(QDir::Files | QDir::Hidden).size(), before.size());
        QCOMPARE(FileLines(trailAt), QStringList());
    }

    // A dangling link at the backup's name, leading out of the data folder:
    // the upgrade fails before a byte reaches the logger, the dialog says the
    // name is a link, and nothing is made where the link leads.
    void backupNeverThroughALinkAtItsName()
    {
        const familyCase family = Q4LcdCase();
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = DetectedQ4Lcd(QStringLiteral("linked"), &hex);
        QVERIFY(plugged);
        QTemporaryDir elsewhere;
        const QString missing = elsewhere.filePath(QStringLiteral("missing.vxl"));
        QVERIFY(QFile::link(missing, BackupPath(family.serial)));
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        m_writes.clear();

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        const int trailAt = int(Trail().size());
        Run(dialog, *plugged);
        QVERIFY(!dialog.Upgraded());
        QVERIFY2(Info(dialog).startsWith(QStringLiteral("Upgrade failed: "))
                     && Info(dialog).contains(QStringLiteral("it is a link, not a file")),
                 qPrintable(Info(dialog)));
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        QCOMPARE(FileLines(trailAt), QStringList());
    }

    // The backup of the logger's settings, written into the data folder
    // before anything reaches the logger, refused by the disk: each call of
    // its write (the write, the flush, the naming) failing with a failing
    // medium, a full disk, a file system turned read-only. The update does not
    // go on: the dialog says the settings could not be saved, where and why;
    // not a byte reaches the logger, no backup is left behind, the trail
    // records the file as not written and the update as failed.
    void backupRefusedByTheDisk_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void backupRefusedByTheDisk()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        const familyCase family = Q4LcdCase();
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = DetectedQ4Lcd(QStringLiteral("backupdisk"), &hex);
        QVERIFY(plugged);
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        const QStringList before = QDir(m_data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        m_writes.clear();
        m_window->calls.clear();

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        const int trailAt = int(Trail().size());
        {
            FailAt::Fault refusing(m_data->path(), call, QStringLiteral("every"), error);
            QVERIFY(refusing.Armed());
            Run(dialog, *plugged);
            QVERIFY(refusing.Failed() > 0);
        }
        QVERIFY(!dialog.Upgraded());
        const QString backup = QDir::toNativeSeparators(BackupPath(family.serial));
        const QString info = Info(dialog);
        QVERIFY2(info.startsWith(QStringLiteral("Upgrade failed: the logger's settings could not be saved to %1.").arg(backup)),
                 qPrintable(info));
        QVERIFY2(info.contains(ReasonOf(error)), qPrintable(info));
        QVERIFY2(!info.contains(QStringLiteral("are kept in")), qPrintable(info));
        // A few more seconds: the update stays where it ended.
        for (int tick = 0; tick < 5; ++tick) {
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            plugged->Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QCOMPARE(Info(dialog), info);
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        QCOMPARE(m_volumes->Snapshot(), volume);
        QCOMPARE(QDir(m_data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QCOMPARE(FileLines(trailAt), QStringList{QStringLiteral("Save file failed: ") + BackupPath(family.serial)});
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade failed: %1 5.03B --> 6.02D)").arg(family.serial)});
        QVERIFY(!App()->m_firmwareRunning);
    }

    // The backup of the logger's settings written to a data folder that does
    // not answer, from the dialog's Upgrade and from a production run's
    // firmware step: the window keeps answering while the disk holds the
    // write, and nothing goes to the logger before the backup is written.
    // Left alone, the update goes on to its end, its file lines those of a
    // disk that answers at once. The dialog closed meanwhile says why it
    // stays open and closes once the backup is written, the update failed as
    // a closed one; the logger pulled meanwhile fails it as a disconnected
    // one; either way not a byte reaches the logger and the backup is kept.
    void backupWhileTheDiskHoldsIt_data()
    {
        QTest::addColumn<QString>("way");        // "dialog", "production"
        QTest::addColumn<QString>("meanwhile");  // "nothing", "dialog closed", "logger pulled"
        for (const char *way : {"dialog", "production"})
            for (const char *meanwhile : {"nothing", "dialog closed", "logger pulled"})
                QTest::addRow("%s, %s", way, meanwhile) << QString::fromLatin1(way) << QString::fromLatin1(meanwhile);
    }
    void backupWhileTheDiskHoldsIt()
    {
        QFETCH(QString, way);
        QFETCH(QString, meanwhile);
        const familyCase family = Q4LcdCase();
        FirmwareFixture::generatedImage hex;
        std::unique_ptr<RestartingLogger> plugged;
        if (way == QLatin1String("dialog")) {
            plugged = DetectedQ4Lcd(QStringLiteral("backupheld"), &hex);
        } else {
            // Found by the detection tick that starts the run.
            hex = Version62D(m_files.path(), family.kind, QStringLiteral("backupheld"));
            QVERIFY(!hex.image.isEmpty());
            plugged = std::make_unique<RestartingLogger>(*m_volumes, family.label, family.memory, family.image,
                                                         int(hex.image.size()), firmwareStruct{0x31, 6, 2, 0, 'D'},
                                                         family.revisionAt);
            m_logger = plugged.get();
        }
        QVERIFY(plugged);
        const QString vxf = hex.hexPath.chopped(4) + QStringLiteral(".vxf");
        const QString backup = BackupPath(family.serial);
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        const int trailAt = int(Trail().size());
        m_writes.clear();
        m_window->calls.clear();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        std::unique_ptr<FailAt::Fault> fault;
        bool early = false;
        bool acted = false;
        QString closedSaid;
        QString held;        // how the window stood while the disk held the backup
        QStringList statuses;
        // Watches the window from act on while the disk holds the backup;
        // meanwhile, the dialog's timer ticks and the user acts once.
        const auto watch = [&](CFirmware &dialog, const std::function<void()> &act) {
            const HeldWrite::Watched seen = HeldWrite::Watch(
                fault.get(), act, [this]() { return !m_window->m_saves->Busy(); },
                [&]() {
                    QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
                    early = early || !m_writes.isEmpty();
                    if (std::exchange(acted, true))
                        return;
                    if (meanwhile == QLatin1String("dialog closed")) {
                        dialog.reject();
                        closedSaid = Info(dialog);
                    } else if (meanwhile == QLatin1String("logger pulled")) {
                        plugged->Volume().Unplug();
                        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
                    }
                });
            held = HeldWrite::StoodStill(seen);
            if (meanwhile == QLatin1String("nothing"))
                statuses = Drive(dialog, *plugged);
            // A few more seconds: an update that ended stays where it did.
            for (int tick = 0; tick < 5; ++tick) {
                QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
                plugged->Tick();
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            }
            statuses << Info(dialog);
        };
        QTemporaryDir runs;  // the production log, away from the held data folder
        bool upgraded = false;
        if (way == QLatin1String("dialog")) {
            CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
            fault = std::make_unique<FailAt::Fault>(m_data->path(), QStringLiteral("write"), QStringLiteral("1"),
                                                    QStringLiteral("HOLD"));
            QVERIFY(fault->Armed());
            watch(dialog, [&dialog]() {
                QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")),
                                          "click");
            });
            upgraded = dialog.Upgraded();
        } else {
            settingStruct &settings = App()->m_settings;
            settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::UpgradeFirmware;
            settings.prodDeviceName = QStringLiteral("d4UveRo");
            settings.prodFirmwarePath = hex.hexPath;
            settings.prodVersion = QStringLiteral("6.02D");
            settings.prodPath = runs.path();
            m_window->ui->m_lineEditProdVersion->setText(settings.prodVersion);
            CProduction *production = App()->m_production;
            QVERIFY(production);
            TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
                // The step began the update, its backup already on its way.
                watch(*dialog, []() {});
                upgraded = dialog->Upgraded();
                return 0;
            });
            fault = std::make_unique<FailAt::Fault>(m_data->path(), QStringLiteral("write"), QStringLiteral("1"),
                                                    QStringLiteral("HOLD"));
            QVERIFY(fault->Armed());
            // A step that waited for the disk on the window's thread is let go
            // as well: the dialog's watch comes only after the step began.
            const HeldWrite::Releaser letGo(fault.get());
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            settings.prodStatus |= ProdStatus::CheckVersion;
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            for (int tick = 0; tick < 100 && production->Step() != 0; ++tick) {
                production->Process(0);
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            }
            QCOMPARE(production->Step(), 0);
            QCOMPARE(production->Run().firmwareFailed, meanwhile != QLatin1String("nothing"));
            // The run's line says why its firmware step failed.
            const QString line = QString::fromUtf8(
                FirmwareFixture::ReadFile(runs.filePath(QStringLiteral("VexloManagerAdmin_2026.csv"))).trimmed().split('\n').last());
            if (meanwhile != QLatin1String("nothing"))
                QVERIFY2(line.endsWith(QLatin1String(";ERROR")) && line.contains(statuses.last().section(QLatin1Char('\n'), 0, 0)),
                         qPrintable(line));
        }
        QVERIFY2(held.isEmpty(), qPrintable(held));
        QVERIFY(!early);
        QVERIFY(!App()->m_firmwareRunning);
        if (meanwhile == QLatin1String("dialog closed"))
            QCOMPARE(closedSaid, QStringLiteral("Please wait: Save is not finished yet."));
        if (meanwhile == QLatin1String("nothing")) {
            QVERIFY2(upgraded, qPrintable(statuses.join(QLatin1Char('|'))));
            QCOMPARE(Commands(), family.commands);
            QVERIFY(!QFile::exists(backup));
            // The dialog converts the HEX file it was opened with; the run's
            // gate converted it before.
            QCOMPARE(FileLines(trailAt), (way == QLatin1String("dialog") ? QStringList{"Save file: " + vxf} : QStringList())
                                             + QStringList({"Save file: " + backup, "Remove file: " + backup}));
            QCOMPARE(Trail().last(), QStringLiteral("Firmware upgrade: %1 5.03B --> 6.02D").arg(family.serial));
            return;
        }
        const QString why = meanwhile == QLatin1String("dialog closed")
                                ? QStringLiteral("the dialog was closed during the update.")
                                : QStringLiteral("the logger was disconnected.");
        QVERIFY(!upgraded);
        QCOMPARE(statuses.last(), QStringLiteral("Upgrade failed: ") + why + QLatin1Char('\n')
                                      + QStringLiteral("The logger's settings are kept in ")
                                      + QDir::toNativeSeparators(backup));
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        if (meanwhile == QLatin1String("dialog closed"))
            QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(QFile::exists(backup));
        QCOMPARE(FileLines(trailAt), QStringList{"Save file: " + backup});
        QCOMPARE(Trail().mid(Trail().size() - 2),
                 QStringList({"Save file: " + backup,
                              QStringLiteral("Firmware upgrade failed: %1 5.03B --> 6.02D").arg(family.serial)}));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade failed: %1 5.03B --> 6.02D)").arg(family.serial)});
    }

    // The update's record, kept on this computer before anything reaches the
    // logger, refused by the disk: its folder or its lock file cannot be
    // made, or the record's write, its flush or its naming fails, as a
    // failing medium, a full disk or a file system turned read-only answers.
    // The update does not go on: the dialog says the run could not be
    // recorded, with the disk's reason; not a byte reaches the logger, no
    // backup is made and no record is left; the trail records the update as
    // failed, once. The disk answering again, the same dialog's update is done.
    void runRecordRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"mkdir", "create", "write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void runRecordRefused()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        const familyCase family = Q4LcdCase();
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged =
            DetectedQ4Lcd(QStringLiteral("record") + call + error, &hex);
        QVERIFY(plugged);
        const QString records = UnfinishedWrite::Folder();
        if (call == QLatin1String("mkdir"))
            QVERIFY(QDir(records).removeRecursively());
        else
            QVERIFY(QDir().mkpath(records));
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        const QStringList data = QDir(m_data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        m_writes.clear();
        m_window->calls.clear();

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        const int trailAt = int(Trail().size());
        {
            FailAt::Fault refusing(records, call, QStringLiteral("every"), error);
            QVERIFY(refusing.Armed());
            Run(dialog, *plugged);
            QVERIFY(refusing.Failed() > 0);
        }
        QVERIFY(!dialog.Upgraded());
        const QString info = Info(dialog);
        QVERIFY2(info.startsWith(QStringLiteral("Upgrade failed: The run could not be recorded before writing the logger: ")),
                 qPrintable(info));
        QVERIFY2(info.contains(ReasonOf(error)), qPrintable(info));
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        QCOMPARE(m_volumes->Snapshot(), volume);
        QCOMPARE(QDir(m_data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), data);
        QCOMPARE(QDir(records).entryList({QStringLiteral("*.json*")}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(FileLines(trailAt), QStringList());
        const QString failed = QStringLiteral("Firmware upgrade failed: %1 5.03B --> 6.02D").arg(family.serial);
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")), QStringList{"Audit(" + failed + ")"});
        QCOMPARE(Trail(trailAt), QStringList{failed});

        // The disk answers again: the update goes through.
        m_window->calls.clear();
        Run(dialog, *plugged);
        QVERIFY2(dialog.Upgraded(), qPrintable(Info(dialog)));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade: %1 5.03B --> 6.02D)").arg(family.serial)});
        QCOMPARE(QDir(records).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The logger's volume refuses the image as it is written (a failing
    // medium, a full volume, a volume turned read-only, or a flush that
    // fails), from the dialog opened on the logger and from a production
    // run's update. The update fails with the reason: in the dialog, and in
    // the run's result and its line in the production log. The settings stay
    // in their backup, which the dialog names.
    void loggersVolumeRefusesTheUpdate_data()
    {
        QTest::addColumn<familyCase>("family");
        QTest::addColumn<QString>("way");  // "dialog", "production"
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const familyCase &family : {Q4LcdCase(), Q4LcdMuCase()})
            for (const auto &[call, error] : QList<QPair<const char *, const char *>>{
                     {"write", "EIO"}, {"write", "ENOSPC"}, {"write", "EROFS"}, {"sync", "EIO"}})
                QTest::addRow("%s, dialog, %s refused, %s", qPrintable(family.label), call, error)
                    << family << "dialog" << QString::fromLatin1(call) << QString::fromLatin1(error);
        for (const char *error : {"EIO", "EROFS"})
            QTest::addRow("q4Lcd, production run, write refused, %s", error)
                << Q4LcdCase() << "production" << "write" << QString::fromLatin1(error);
    }
    void loggersVolumeRefusesTheUpdate()
    {
        QFETCH(familyCase, family);
        QFETCH(QString, way);
        QFETCH(QString, call);
        QFETCH(QString, error);
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("refusing"));
        QVERIFY(!hex.image.isEmpty());
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        const QByteArray before = logger.Memory().left(family.image.size());
        // Once the transfer's command is on the volume, the volume refuses.
        std::unique_ptr<FailAt::Fault> refusing;
        logger.atUpload = [&]() {
            refusing = std::make_unique<FailAt::Fault>(logger.Volume().Path(), call, QStringLiteral("every"), error);
        };
        const QString why = QStringLiteral("Upgrade failed: the firmware could not be written to the logger.");
        const QString backup = QDir::toNativeSeparators(BackupPath(family.serial));
        QString info;
        if (way == QLatin1String("dialog")) {
            Detect();
            QVERIFY(!QTest::currentTestFailed());
            CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
            Run(dialog, logger);
            QVERIFY(refusing && refusing->Armed());
            QVERIFY(refusing->Failed() > 0);
            refusing.reset();
            QVERIFY(!dialog.Upgraded());
            info = Info(dialog);
        } else {
            settingStruct &settings = App()->m_settings;
            settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::UpgradeFirmware;
            settings.prodDeviceName = QStringLiteral("d4UveRo");
            settings.prodFirmwarePath = hex.hexPath;
            settings.prodVersion = QStringLiteral("6.02D");
            settings.prodPath = m_data->path();
            m_window->ui->m_lineEditProdVersion->setText(settings.prodVersion);
            CProduction *production = App()->m_production;
            QVERIFY(production);
            TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
                const QStringList statuses = Drive(*dialog, logger);
                info = statuses.value(statuses.size() - 1);
                return 0;
            });
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            settings.prodStatus |= ProdStatus::CheckVersion;
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            for (int tick = 0; tick < 100 && production->Step() != 0; ++tick) {
                production->Process(0);
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            }
            QVERIFY(refusing && refusing->Armed());
            QVERIFY(refusing->Failed() > 0);
            refusing.reset();
            QCOMPARE(production->Step(), 0);
            QVERIFY(production->Run().firmwareFailed);
            const QList<QByteArray> lines =
                FirmwareFixture::ReadFile(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv")).trimmed().split('\n');
            QCOMPARE(lines.size(), 2);
            const QString line = QString::fromUtf8(lines.last().trimmed());
            QVERIFY2(line.endsWith(QLatin1String(";ERROR")), qPrintable(line));
            QVERIFY2(line.contains(why) && line.contains(ReasonOf(error)), qPrintable(line));
        }
        QVERIFY2(info.startsWith(why), qPrintable(info));
        QVERIFY2(info.section(QLatin1Char('\n'), 0, 0).contains(ReasonOf(error)), qPrintable(info));
        QVERIFY2(info.endsWith(QStringLiteral("The logger's settings are kept in ") + backup), qPrintable(info));
        QVERIFY(QFile::exists(BackupPath(family.serial)));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                 QStringList{QStringLiteral("Audit(Firmware upgrade failed: %1 %2 --> 6.02D)")
                                 .arg(family.serial, HeaderVersion(before, family.revisionAt))});
        QVERIFY(!App()->m_firmwareRunning);
    }

    // Choosing a HEX file converts it to its image beside it: written and
    // recorded when none is there, left as it is when the same image is
    // there, and never replaced when another one is there: the dialog says
    // so and takes no upgrade from it, its file's name shown as written even
    // where it holds markup.
    void imageBesideTheHexFile_data()
    {
        QTest::addColumn<QString>("there");   // "", "same", "other"
        QTest::addColumn<QString>("folder");  // under the firmware files' folder
        QTest::newRow("none there") << "" << "";
        QTest::newRow("the same image there") << "same" << "";
        QTest::newRow("another image there") << "other" << "";
        QTest::newRow("another image there, markup in the folder's name")
            << "other" << "<b>x</b><a href=\"http://127.0.0.1:9/\">y</a>";
    }
    void imageBesideTheHexFile()
    {
        QFETCH(QString, there);
        QFETCH(QString, folder);
        const familyCase family = Q4LcdCase();
        const QString files = folder.isEmpty() ? m_files.path() : m_files.filePath(folder);
        QVERIFY(QDir().mkpath(files));
        const FirmwareFixture::generatedImage hex = Version62D(files, family.kind, QStringLiteral("beside"));
        QVERIFY(!hex.image.isEmpty());
        const QString vxf = hex.hexPath.chopped(4) + QStringLiteral(".vxf");
        QFile::remove(vxf);
        QByteArray other = hex.image;
        other[0x100] = char(~other.at(0x100));
        if (!there.isEmpty())
            QVERIFY(FirmwareFixture::WriteFile(vxf, there == QLatin1String("same") ? hex.image : other));
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        const int trailAt = int(Trail().size());

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        const bool kept = there == QLatin1String("other");
        QCOMPARE(FirmwareFixture::ReadFile(vxf), kept ? other : hex.image);
        QCOMPARE(FileLines(trailAt), there.isEmpty() ? QStringList{"Save file: " + vxf} : QStringList());
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled(), !kept);
        if (kept)
            QVERIFY2(Info(dialog).startsWith(QStringLiteral("The firmware image ") + QDir::toNativeSeparators(vxf)
                                             + QStringLiteral(" is already there and differs")),
                     qPrintable(Info(dialog)));
        // Bold and link stay characters of the name.
        if (!folder.isEmpty())
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("m_labelInfo"))->textFormat(), Qt::PlainText);
        // Read again, as when the dialog follows another logger: nothing more.
        dialog.UpdateData(hex.hexPath);
        QCOMPARE(FileLines(trailAt), there.isEmpty() ? QStringList{"Save file: " + vxf} : QStringList());
        QCOMPARE(FirmwareFixture::ReadFile(vxf), kept ? other : hex.image);
    }

    // A HEX file on a logger's own volume, however it reaches the dialog
    // (the dialog opened with it, typed in the file field, chosen with the
    // file button, dropped on the dialog): no image is written beside it on
    // the volume, the dialog says why and offers no upgrade, and no file
    // write is recorded.
    void imageOnALoggersVolume_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"opened with the file", "typed", "file button", "dropped"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void imageOnALoggersVolume()
    {
        QFETCH(QString, way);
        const familyCase family = Q4LcdCase();
        const FirmwareFixture::generatedImage generated =
            Version62D(m_files.path(), family.kind, QStringLiteral("onvolume"));
        QVERIFY(!generated.image.isEmpty());
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(generated.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        const QString hex = m_volumes->Root() + QLatin1Char('/') + family.label + QStringLiteral("/onvolume.hex");
        QVERIFY(QFile::copy(generated.hexPath, hex));
        const QMap<QString, QByteArray> before = m_volumes->Snapshot();
        const QStringList folders = m_volumes->Folders();
        const int trailAt = int(Trail().size());
        const QString rule = QStringLiteral("A logger's own volume is not written: ")
                             + hex.chopped(4) + QStringLiteral(".vxf");

        const quint64 record = App()->m_loggers.at(0).recordId;
        CFirmware dialog(App(), record, way == QLatin1String("opened with the file") ? hex : QString());
        if (way == QLatin1String("typed")) {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewFirmwareFile"));
            edit->setText(hex);
            emit edit->editingFinished();
        } else if (way == QLatin1String("file button")) {
            TestKit::Prompts().AnswerFile(hex);
            dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonFirmwareFile"))->click();
        } else if (way == QLatin1String("dropped")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(hex)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&dialog, &drop);
        }
        const QString said = Info(dialog);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
        QVERIFY2(said.contains(rule), qPrintable(said));
        QCOMPARE(m_volumes->Snapshot(), before);
        QCOMPARE(m_volumes->Folders(), folders);
        QCOMPARE(FileLines(trailAt), QStringList());
    }

    // An upgrade erases the logger and writes its configuration back: a user
    // without the Configure right, or with the logger's password refused, gets
    // neither the Firmware action nor an upgrade from a dialog left open; not a
    // byte of the volume changes and no upgrade is audited.
    void refused_data()
    {
        QTest::addColumn<bool>("viewerOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Viewer-only user") << true << "The logged-in user has no right for this action.";
        QTest::newRow("logger password refused") << false << "The logger's password has not been given.";
    }

    void refused()
    {
        QFETCH(bool, viewerOnly);
        QFETCH(QString, reason);
        const familyCase family = Q4LcdCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("refused"));
        QVERIFY(!hex.image.isEmpty());
        QByteArray image = family.image;
        if (!viewerOnly)
            QVERIFY(HeaderEncode::SetPassword(&image, 231, QStringLiteral("Ab1")));
        RestartingLogger logger(*m_volumes, family.label, family.memory, image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        CUserAdmin *admin = App()->m_userAdmin;
        if (viewerOnly) {
            userStruct user;
            user.userName = QStringLiteral("viewer");
            user.flags = userFlagActive | userFlagViewer;
            admin->m_users = {user};
            admin->m_enabled = true;
            admin->m_loggedUser = 0;
        } else {
            // The password prompt at detection is answered wrongly.
            TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword")))
                    edit->setText(QStringLiteral("wrong"));
                auto *ask = qobject_cast<CPassAsk *>(dialog);
                return ask && ask->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
        }
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        if (!viewerOnly)
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CPassAsk"});
        m_window->UpdateControls();
        const QMap<QString, QByteArray> volume = m_volumes->Snapshot();
        QVERIFY(!volume.isEmpty());
        m_writes.clear();
        m_window->calls.clear();

        // The menu: the action follows the rights; its handler refuses by itself.
        if (viewerOnly)
            QVERIFY(!m_window->ui->m_actionFirmware->isEnabled());
        QMetaObject::invokeMethod(m_window.get(), "on_m_actionFirmware_triggered");
        QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CFirmware")));
        if (viewerOnly)
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{reason});
        else
            QCOMPARE(m_window->statusBar()->currentMessage(), reason);

        // A dialog open on the logger: "Upgrade" writes nothing.
        App()->m_downloadFilePath = hex.hexPath;
        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled());
        Run(dialog, logger);
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + reason);
        for (int tick = 0; tick < 20; ++tick) {
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            logger.Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QVERIFY(!dialog.Upgraded());
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade failed: ") + reason);
        QVERIFY2(m_writes.isEmpty(), qPrintable(m_writes.value(0).name));
        QCOMPARE(m_volumes->Snapshot(), volume);
        QVERIFY(!QFile::exists(BackupPath(family.serial)));
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Firmware")).isEmpty());
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Configure")).isEmpty());
    }

    // A firmware update from the menu while production is on, or a template
    // button armed: the logger coming back from its restarts is the update's
    // own, not a logger plugged for a production run. No run starts on it
    // (none stops, configures or upgrades it beside the update's write-back),
    // during the update or after it, and the update ends done.
    void menuUpdateWhileProductionIsOn_data()
    {
        QTest::addColumn<bool>("templateButton");
        QTest::newRow("production on") << false;
        QTest::newRow("template button armed") << true;
    }
    void menuUpdateWhileProductionIsOn()
    {
        QFETCH(bool, templateButton);
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = DetectedQ4Lcd(QStringLiteral("menu"), &hex);
        QVERIFY(plugged);
        RestartingLogger &logger = *plugged;
        settingStruct &settings = App()->m_settings;
        settings.prodPath = m_data->path();
        if (templateButton) {
            // The user arms a button whose template is the logger's own settings.
            const QString file = m_files.filePath(QStringLiteral("bench.vxl"));
            QVERIFY(App()->m_loggers.at(0).m_driver->SaveLoggerFile(file));
            settings.templateButtons = {templateButtonStruct{1, QStringLiteral("Bench"), QString(), file}};
            m_window->UpdateTemplateButton(-1);
            m_window->ui->m_pushButtonTemplate_1->click();
            QVERIFY(settings.prodStatus & ProdStatus::BatchEnable);
            QVERIFY(settings.prodStatus & ProdStatus::Configure);
        } else {
            // The operator turns production on with the logger plugged.
            settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::StopLogger | ProdStatus::UpgradeFirmware;
            settings.prodDeviceName = QStringLiteral("d4UveRo");
            settings.prodFirmwarePath = hex.hexPath;
            settings.prodVersion = QStringLiteral("6.02D");
        }
        CProduction *production = App()->m_production;
        QVERIFY(production);
        QCOMPARE(production->Step(), 0);

        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
        QList<int> steps;
        // The ticks go on a while after the update has ended.
        int after = 0;
        for (int tick = 0; tick < 200 && after < 20; ++tick) {
            if (Info(dialog).startsWith(QLatin1String("Upgrade")))
                ++after;
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            logger.Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            production->Process(0);
            if (production->Step() != 0 && !steps.contains(production->Step()))
                steps << production->Step();
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QStringList shown;
        for (int step : std::as_const(steps))
            shown << QString::number(step);
        QVERIFY2(steps.isEmpty(), qPrintable(shown.join(' ')));
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade done..."));
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
        QVERIFY(!QFileInfo::exists(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv")));
        QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("6.02D"));
    }

    // Production on while automatic saving holds the first logger's file
    // beside the window: a logger of another family plugged then takes the
    // run once that work has ended. Meanwhile the user updates the first
    // logger from the menu; it comes back from its restarts as the update's
    // own. The run that follows is the one of the logger plugged for it: its
    // line says it is not of the production model, and the updated logger is
    // neither stopped nor named in the production log.
    void loggerPluggedWhileASaveIsHeldKeepsItsRunAcrossAMenuUpdate()
    {
        settingStruct &settings = App()->m_settings;
        settings.automtion = Automation::SaveData;
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        FailAt::Fault fault(m_data->path(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        auto letGo = qScopeGuard([&fault]() { fault.Release(); });
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = DetectedQ4Lcd(QStringLiteral("held"), &hex);
        QVERIFY(plugged);
        RestartingLogger &logger = *plugged;
        const quint64 updated = App()->m_loggers.at(0).recordId;
        const QString updatedSerial = App()->m_loggers.at(0).serialNumber;
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0, 10000);

        // The operator turns production on; a q4Mu is plugged beside.
        const QString prod = m_data->filePath(QStringLiteral("prod"));
        QVERIFY(QDir().mkpath(prod));
        settings.prodPath = prod;
        settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::StopLogger;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        CProduction *production = App()->m_production;
        QCOMPARE(production->Step(), 0);
        const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Mu);
        QVERIFY(m_volumes->Plug(QLatin1String(volume.label))
                    .Write(QLatin1String(volume.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 2);
        production->Process(0);
        QCOMPARE(production->Step(), 0);

        // The update from the menu, begun while the save is still held: its
        // backup waits behind the save, and the update goes on once the save
        // has ended.
        CFirmware dialog(App(), updated, hex.hexPath);
        QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
        QVERIFY(App()->m_firmwareRunning);
        int after = 0;
        for (int tick = 0; tick < 200 && after < 5; ++tick) {
            if (tick == 3)
                fault.Release();
            if (Info(dialog).startsWith(QLatin1String("Upgrade")))
                ++after;
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            logger.Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(5);
        }
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade done..."));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);

        // The run goes on.
        for (int tick = 0; tick < 300; ++tick) {
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(1);
        }
        const QStringList lines = TestKit::ProductionLogLines(prod + QStringLiteral("/VexloManagerAdmin_2026.csv"));
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // ")) << "| trail:"
                          << Trail().join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(";ERROR... Logger not of the production model;"))
                     && !lines.first().contains(updatedSerial),
                 qPrintable(lines.first()));
        QVERIFY(Trail().filter(QStringLiteral("Stop")).isEmpty());
    }

    // In production the window runs the update in its modal dialog; the
    // logger comes back as a new record, whose detection asks for a run of its
    // own. The run goes on with it instead, compares the version the window's
    // tab shows once refreshed, and ends "Done..." once, for that logger.
    // A logger back on its old firmware, or a file the gate refuses, fails
    // the run: the dialog says why, the version check is an error in the
    // run's log line, and a refused file never reaches the logger.
    void productionRun_data()
    {
        // "own"; the own image with the logger failing after the upload ("old",
        // "never", "clock", "leaves"); or a picked file the gate refuses.
        QTest::addColumn<QString>("file");
        QTest::newRow("upgrade done") << "own";
        QTest::newRow("back on its old firmware") << "old";
        QTest::newRow("never back after the upload") << "never";
        QTest::newRow("clock never answered after the upgrade") << "clock";
        QTest::newRow("leaves while the settings are written back") << "leaves";
        QTest::newRow("the end record only") << "end only";
        QTest::newRow("erased version bytes") << "erased";
        QTest::newRow("a q4LcdMu image named plainly") << "plain:q4lcdmu-pic24";
        QTest::newRow("a q4LcdMu image named so") << "named:q4lcdmu-pic24";
        QTest::newRow("an erased image file with right check sums") << "erased vxf";
        QTest::newRow("an image file of erased code with its version and right sums") << "forged vxf";
        QTest::newRow("a HEX file of erased code with its version and right sums") << "forged hex";
        QTest::newRow("a FIFO named as its image file") << "fifo";
        QTest::newRow("dialog closed while the settings are written back") << "closed";
    }

    void productionRun()
    {
        QFETCH(QString, file);
        const QStringList afterUpload{QStringLiteral("old"), QStringLiteral("never"), QStringLiteral("clock"),
                                      QStringLiteral("leaves")};
        const bool done = file == QLatin1String("own") || file == QLatin1String("closed");
        const bool own = done || afterUpload.contains(file);
        const familyCase family = Q4LcdCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("production"));
        QVERIFY(!hex.image.isEmpty());
        QTemporaryDir picked;
        const QString path =
            own ? hex.hexPath : FirmwareFixture::PickedFile(picked.path(), LoggerType::q4Lcd, 5, file);
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        logger.keepsOldFirmware = file == QLatin1String("old");
        logger.staysAwayAfterUpgrade = file == QLatin1String("never");
        logger.answersAfterUpgrade = file != QLatin1String("clock");
        logger.leavesAtTemplate = file == QLatin1String("leaves");
        m_logger = &logger;
        settingStruct &settings = App()->m_settings;
        settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::UpgradeFirmware;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodFirmwarePath = path;
        settings.prodVersion = QStringLiteral("6.02D");
        settings.prodPath = m_data->path();
        m_window->ui->m_lineEditProdVersion->setText(settings.prodVersion);
        CProduction *production = App()->m_production;
        QVERIFY(production);

        QStringList statuses;
        TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
            if (file == QLatin1String("closed"))
                logger.atTemplate = [dialog]() { dialog->reject(); };
            statuses = Drive(*dialog, logger);
            return 0;
        });
        // The detection starts the run; the operator ticks the version check
        // for it; the window shows the logger's version.
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        settings.prodStatus |= ProdStatus::CheckVersion;
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("5.03B"));
        const quint64 first = App()->m_loggers.at(0).recordId;
        QList<int> steps;
        for (int tick = 0; tick < 100 && production->Step() != 0; ++tick) {
            production->Process(0);
            if (steps.isEmpty() || steps.last() != production->Step())
                steps << production->Step();
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QStringList shown;
        for (int step : steps)
            shown << QString::number(step);
        QVERIFY2(!statuses.isEmpty(), qPrintable(shown.join(' ')));
        qInfo().noquote() << "PRODUCTION |" << QTest::currentDataTag() << "|" << statuses.last() << "|"
                          << FirmwareFixture::ReadFile(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"))
                                 .trimmed()
                                 .split('\n')
                                 .last();
        if (!done) {
            QVERIFY2(statuses.last().startsWith(QStringLiteral("Upgrade failed: ")), qPrintable(statuses.last()));
            if (file == QLatin1String("old"))
                QCOMPARE(statuses.last().section('\n', 0, 0),
                         QStringLiteral("Upgrade failed: the logger came back on firmware 5.03B, not 6.02D."));
            else
                QVERIFY2(statuses.last().contains(FirmwareFixture::ExpectedFault(LoggerType::q4Lcd, 5, file)
                                                      .remove(QLatin1Char('*'))),
                         qPrintable(statuses.last()));
            QVERIFY(production->Run().firmwareFailed);
            QVERIFY(production->Step() == 0);
            const QByteArray log =
                FirmwareFixture::ReadFile(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"));
            QVERIFY2(log.contains("Firmware version: ERROR"), log.constData());
            // One line for the run, failed; the serial stays the logger's.
            const QList<QByteArray> lines = log.trimmed().split('\n');
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.last().trimmed().split(';').last(), QByteArray("ERROR"));
            // The logger that came back is the run's own, not another one.
            QVERIFY2(!lines.last().contains("Another logger"), lines.last().constData());
            QCOMPARE(settings.prodSerial, QStringLiteral("XQ8A0001"));
            if (file == QLatin1String("old") || !afterUpload.contains(file))
                QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("5.03B"));
            // A refused file: no upgrade command and no byte of it on the logger.
            if (!afterUpload.contains(file)) {
                QVERIFY(Commands().filter(QStringLiteral(".FD")).isEmpty());
                for (const deviceWrite &write : std::as_const(m_writes))
                    QVERIFY2(write.name != family.memory, qPrintable(write.name));
                QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Firmware")).isEmpty());
            } else {
                QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Firmware")),
                         QStringList{QStringLiteral("Audit(Firmware upgrade failed: XQ8A0001 5.03B --> 6.02D)")});
            }
            return;
        }
        QCOMPARE(statuses.last(), QStringLiteral("Upgrade done..."));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CFirmware"});
        // One run: after the upgrade it went on to its end with the returned
        // logger; it never started again.
        const int upgrade = steps.indexOf(750);
        QVERIFY2(upgrade > 0 && !steps.mid(upgrade).contains(1) && steps.last() == 0, qPrintable(shown.join(' ')));
        QVERIFY(!production->Run().firmwareFailed);
        QVERIFY(!production->Run().runFailed);
        QCOMPARE(App()->m_loggers.size(), 1);
        QVERIFY(App()->m_loggers.at(0).recordId != first);
        QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("6.02D"));
    }
    // The run's logger restarts into its new firmware and comes back; a q4Mu
    // is plugged before the update's dialog has closed. The q4Mu takes the
    // run over, which ends the upgraded logger's run failed, and is taken out
    // again once its own run began, before anything was written to it. The
    // upgraded logger, written by its run, gets no second run: the log holds
    // its one failed line, and the update's dialog opened once.
    void upgradedLoggerIsNotRunAgainWhenTheLoggerPluggedDuringItsUpdateLeaves()
    {
        const familyCase family = Q4LcdCase();
        const FirmwareFixture::generatedImage hex = Version62D(m_files.path(), family.kind, QStringLiteral("production"));
        QVERIFY(!hex.image.isEmpty());
        RestartingLogger logger(*m_volumes, family.label, family.memory, family.image, int(hex.image.size()),
                                firmwareStruct{0x31, 6, 2, 0, 'D'}, family.revisionAt);
        m_logger = &logger;
        settingStruct &settings = App()->m_settings;
        settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::UpgradeFirmware;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodFirmwarePath = hex.hexPath;
        settings.prodVersion = QStringLiteral("6.02D");
        settings.prodPath = m_data->path();
        m_window->ui->m_lineEditProdVersion->setText(settings.prodVersion);
        CProduction *production = App()->m_production;
        QVERIFY(production);

        const FamilyImages::Volume &q4Mu = FamilyImages::Of(LoggerType::q4Mu);
        QStringList statuses;
        bool answered = false;
        bool plugged = false;
        TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
            statuses = Drive(*dialog, logger);
            plugged = m_volumes->Plug(QLatin1String(q4Mu.label))
                          .Write(QLatin1String(q4Mu.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            answered = true;
            return 0;
        });
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        settings.prodStatus |= ProdStatus::CheckVersion;
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        for (int tick = 0; tick < 100 && !answered && production->Step() != 0; ++tick) {
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QVERIFY(answered && plugged);
        QCOMPARE(statuses.value(statuses.size() - 1), QStringLiteral("Upgrade done..."));
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(production->Step(), 1);

        // The q4Mu's run begins, and the q4Mu is taken out.
        production->Process(0);
        m_volumes->Plug(QLatin1String(q4Mu.label)).Unplug();
        for (int tick = 0; tick < 10 && App()->m_loggers.size() > 1; ++tick)
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        for (int tick = 0; tick < 300; ++tick) {
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(1);
        }
        QCOMPARE(production->Step(), 0);
        const QStringList lines = TestKit::ProductionLogLines(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"));
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String("XQ8A0001"))
                     && lines.first().contains(QLatin1String("Another logger plugged in before the end of the run")),
                 qPrintable(lines.first()));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CFirmware"});
    }

    // The firmware dialog's Upgrade clicked while a configuration of the
    // logger waits for it (its waits let the menu in): the update is refused
    // before anything reaches the logger, and the configuration ends ready.
    void updateRefusedWhileAConfigurationRuns()
    {
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = ConfigurableQ4Lcd(QStringLiteral("menu"), &hex);
        QVERIFY(plugged);
        RestartingLogger &logger = *plugged;
        Ui::MainWindow *ui = m_window->ui;
        QString info;
        QStringList commands;
        auto *connection = new QMetaObject::Connection;
        *connection = connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString &text) {
            if (!text.startsWith(QLatin1String("Configure Logger: ")))
                return;
            disconnect(*connection);
            delete connection;
            QVERIFY(App()->m_configureRunning);
            CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
            QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
            for (int tick = 0; tick < 5 && !Info(dialog).startsWith(QLatin1String("Upgrade")); ++tick) {
                QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
                logger.Tick();
            }
            info = Info(dialog);
            commands = Commands();
        });
        ui->m_pushButtonConfigureLogger->click();
        QCOMPARE(info, QStringLiteral("Upgrade failed: A logger configuration is running."));
        QVERIFY2(commands.filter(QStringLiteral(".FD")).isEmpty(), qPrintable(commands.join(' ')));
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Firmware")).isEmpty());
        QVERIFY(QDir(App()->GetHomePath()).entryList({QStringLiteral("XQ8A0001*.vxl")}, QDir::Files).isEmpty());
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QVERIFY(!App()->m_firmwareRunning);
    }
    // A reply of the server for the logger lands while a firmware update of it
    // runs (the dialog waits for the logger; the replies and the window's pump
    // go on): the calibration file "Get, Set & Configure" asked for, or the
    // certificate record the "Cal. date update" asks for again to configure
    // with. Neither configures the logger in the middle of its update: the
    // logger gets only the update's own lines, one configuration (the update's
    // write-back) is recorded, the window says why, and the update ends done.
    void serverReplyDuringAnUpdateConfiguresNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Get, Set & Configure") << "calibration";
        QTest::newRow("Cal. date update") << "dates";
    }
    void serverReplyDuringAnUpdateConfiguresNothing()
    {
        QFETCH(QString, way);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        LocalHttpServer http;
        qputenv("VEXLO_SERVER", http.Base().toLatin1());
        http.Set(QStringLiteral("/Vexlo/calCert/XQ8A0001.ini"),
                 QByteArray("[Settings]\nsensorId=XQ8A0001\ncalDate=03/04/2025\ncalDue=03/04/2026\ncalNbPoint=3\n"
                            "calCoeff0=0.25\ncalCoeff1=1.001\ncalCoeff2=-0.0004\n"));
        http.Set(QStringLiteral("/update.php"), QByteArray("Desc= %&% CalDate=05-03-2024 %&% CalDue=05-03-2025"));
        m_window.reset();
        OpenWindow();
        FirmwareFixture::generatedImage hex;
        const std::unique_ptr<RestartingLogger> plugged = ConfigurableQ4Lcd(QStringLiteral("replies"), &hex);
        QVERIFY(plugged);
        RestartingLogger &logger = *plugged;
        Ui::MainWindow *ui = m_window->ui;
        quint32 pending = ServerRequest::CalIniPending;
        if (way == QLatin1String("calibration")) {
            ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
            ui->m_pushButtonCalGetSetConf->click();
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QCOMPARE(m_window->m_calSequenceState, 20);
        } else {
            settingStruct &settings = App()->m_settings;
            settings.modeCalDateUpdateEnable = 1;
            settings.flagAutoUpgradeDisable = false;
            m_window->UpdateControls();
            ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
            ui->m_pushButtonCalDateUpdate->click();
            QTRY_COMPARE_WITH_TIMEOUT(http.targets.size(), 2, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(
                App()->m_serverRequests & (ServerRequest::CertQueryPending | ServerRequest::CertUpdatePending), 0u,
                5000);
            // Two seconds on, the record is asked for again to configure with.
            QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
            QVERIFY(m_window->m_calDatesAuto);
            pending = ServerRequest::CertQueryPending;
        }
        QVERIFY(App()->m_serverRequests & pending);
        m_writes.clear();

        // The user opens the firmware dialog and upgrades; the reply lands
        // once the image is on the logger.
        CFirmware dialog(App(), App()->m_loggers.at(0).recordId, hex.hexPath);
        QMetaObject::invokeMethod(dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
        QStringList messages;
        connect(m_window->statusBar(), &QStatusBar::messageChanged, this,
                [&messages](const QString &text) { messages << text; });
        bool landed = false;
        for (int tick = 0; tick < 200 && !Info(dialog).startsWith(QLatin1String("Upgrade")); ++tick) {
            if (!landed && Info(dialog) == QLatin1String("Upload Firmware...")) {
                QVERIFY(App()->m_firmwareRunning);
                QTRY_COMPARE_WITH_TIMEOUT(App()->m_serverRequests & pending, 0u, 5000);
                // The pump runs every 10 ms: it takes what landed at once.
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
                landed = true;
            }
            QMetaObject::invokeMethod(&dialog, "Timer", Qt::DirectConnection);
            logger.Tick();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QVERIFY(landed);
        QCOMPARE(Info(dialog), QStringLiteral("Upgrade done..."));
        QCOMPARE(Commands().join(QLatin1Char(' ')), Q4LcdCase().commands.join(QLatin1Char(' ')));
        QCOMPARE(m_window->calls.filter(QStringLiteral("Audit(Configure")).join(QLatin1Char(',')),
                 QStringLiteral("Audit(Configure: XQ8A0001)"));
        QVERIFY2(messages.contains(QStringLiteral("A firmware update is running.")), qPrintable(messages.join('|')));
        QCOMPARE(m_window->m_calSequenceState, 0);
        QVERIFY(!m_window->m_calDatesAuto);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
