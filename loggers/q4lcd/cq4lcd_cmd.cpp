// q4Lcd driver: the command file "CMD.TXT" (clock, stop, power off) and the live
// readout the logger answers in it.
#include "loggers/q4lcd/cq4lcd.h"

#include "platform/clock.h"
#include "platform/devicefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace {

const QString kCmdFile = QStringLiteral("CMD.TXT");
// The logger writes the degree sign as the PDF octal escape, as plain text.
const QString kDegreeEscape = QStringLiteral("\\260");
constexpr double kLargestReading = 327.67;
constexpr qint64 kAnswerBytes = 4096;

QString FolderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QTimeZone ConfiguredZone(const QString &name)
{
    return QTimeZone(name.toLatin1());
}

}  // namespace

QString Cq4Lcd::CmdPathOf(const QString &path) const
{
    QString folder = FolderOf(path);
    if (folder.isEmpty())
        folder = FolderOf(m_memoryPath);
    if (folder.isEmpty())
        return QString();
    return folder + kCmdFile;
}

QDateTime Cq4Lcd::ConfiguredZoneNow() const
{
    const QTimeZone zone = ConfiguredZone(Settings()->timeZone);
    if (zone.isValid())
        return ::Clock::NowUtc().toTimeZone(zone);
    return ::Clock::Now();
}

bool Cq4Lcd::SaveCmd2Logger(const QString &path, const QString &text)
{
    // Only a logger that is still there gets a command: a mount folder left
    // behind by an unplugged logger gets nothing created in it.
    const QString memory = QFileInfo(path).isFile() ? path : m_memoryPath;
    if (!QFileInfo(memory).isFile() || CmdPathOf(memory) != CmdPathOf(path))
        return Fail(tr("The memory file %1 is no longer on the logger.").arg(memory.isEmpty() ? path : memory));
    const QByteArray bytes = text.toLatin1();
    // Commands pass through a scratch file first, as the header writes do.
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/temp-XXXXXX.cmd"));
    if (!scratch.open() || scratch.write(bytes) != bytes.size() || !scratch.flush())
        return Fail(tr("Cannot create the scratch file."));
    scratch.close();
    const QString target = CmdPathOf(path);
    if (target.isEmpty())
        return Fail(tr("No logger folder is known for the command file."));
    QString error;
    // Written over the start of the file: the logger reads its command from byte 0.
    if (!DeviceFile::WriteAt(target, 0, bytes, &error))
        return Fail(error);
    return true;
}

QString Cq4Lcd::SetClockCommand(const QDateTime &wallClock)
{
    return LoggerClock::SetClockCommand(wallClock);
}

bool Cq4Lcd::SyncRTC(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, SetClockCommand(ConfiguredZoneNow()));
}

bool Cq4Lcd::StopLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".2000\r\n"));
}

bool Cq4Lcd::TurnOffLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".04\r\n"));
}

bool Cq4Lcd::ReadLoggerCMD(const QString &path)
{
    QByteArray bytes;
    const QString cmdPath = CmdPathOf(path);
    // The answer is one short line; a damaged file of any size must not stall the
    // window (the text replacements below grow with every "C" in it).
    if (cmdPath.isEmpty() || !DeviceFile::ReadAll(cmdPath, &bytes, nullptr, kAnswerBytes))
        bytes.clear();
    m_cmdText = QString::fromUtf8(bytes);
    if (!m_cmdText.contains(kDegreeEscape) && !m_cmdText.contains(QLatin1String("C  "))
        && !m_cmdText.contains(QLatin1String("C\t")))
        return true;

    QString text = m_cmdText;
    text.replace(kDegreeEscape + QLatin1Char('C'), QStringLiteral("\t"));
    text.replace(kDegreeEscape + QLatin1Char('F'), QStringLiteral("\t"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    text.replace(QLatin1String("\t\t"), QLatin1String("\t"));
    const QStringList parts = text.trimmed().split(QLatin1Char('\t'), Qt::KeepEmptyParts);

    m_cmdValueText.clear();
    bool ok = false;
    const double value = parts.first().trimmed().toDouble(&ok);
    // An answer without a number shows nothing rather than a made-up 0.00; nor does
    // one the logger cannot have measured ("nan", "inf", a damaged line's huge
    // number): its records hold no more than 16-bit hundredths of a degree.
    ok = ok && std::isfinite(value) && std::fabs(value) <= kLargestReading;
    m_cmdValue = ok ? value : std::numeric_limits<double>::quiet_NaN();
    if (ok)
        m_cmdValueText = FormatTempToString(value);

    if (parts.size() > 1) {
        QString stamp = parts.last();
        const int slash = stamp.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            stamp.insert(slash + 1, QLatin1String("20"));
        const int colon = stamp.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0)
            stamp.truncate(colon + 3);
        const QDateTime parsed = QDateTime::fromString(stamp, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        m_cmdClock = parsed.isValid() ? LoggerClock::LocalDateTime(parsed.date(), parsed.time()) : QDateTime();
    }
    return true;
}

QString Cq4Lcd::FormatTempToString(double celsius) const
{
    const bool inCelsius = Settings()->modeCelsius;
    const double shown = inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
    QString text = QString::asprintf("+%3.2f", shown);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (inCelsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}

bool Cq4Lcd::CheckLoggerRTC()
{
    // Only a clock read now counts; an older readout would check nothing.
    m_cmdClock = QDateTime();
    ReadLoggerCMD(m_memoryPath);
    if (!m_cmdClock.isValid())
        return Fail(tr("The logger's clock could not be read."));
    const QTimeZone zone = ConfiguredZone(Settings()->timeZone);
    const QDateTime reference = ConfiguredZoneNow();
    QDateTime logger = m_cmdClock;
    if (zone.isValid() && !(logger.timeSpec() == Qt::TimeZone && logger.timeZone() == zone))
        logger = QDateTime(logger.date(), logger.time(), zone);
    if (std::llabs(logger.secsTo(reference)) >= 3)
        return Fail(tr("The logger's clock is off by more than 2 seconds."));
    return true;
}
