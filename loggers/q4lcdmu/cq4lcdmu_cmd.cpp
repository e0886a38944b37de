// q4LcdMu driver: the command file "CMD.TXT" (clock, start/stop, power off, RTD
// calibration, administrator mode, refresh) and the live readout the logger
// answers in it.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "platform/devicefile.h"

#include <QDir>
#include <QTemporaryFile>
#include <QTimeZone>

#include <cmath>

namespace {

const QString kCmdFile = QStringLiteral("CMD.TXT");
// The logger writes its unit as the degree sign and the PDF octal code 260.
const QString kUnitMark = QStringLiteral("°260");
constexpr double kLargestReading = 327.67;
// The answer is one short line; a damaged file of any size must not stall the
// window.
constexpr qint64 kAnswerBytes = 4096;

QString FolderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

bool ReadingOf(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    // Nothing the logger cannot have measured ("nan", "inf", a huge number).
    if (!ok || !std::isfinite(v) || std::fabs(v) > kLargestReading)
        return false;
    *value = v;
    return true;
}

}  // namespace

QString Cq4LcdMu::CmdPathOf(const QString &path) const
{
    QString folder = FolderOf(path);
    if (folder.isEmpty())
        folder = FolderOf(m_memoryPath);
    return folder.isEmpty() ? QString() : folder + kCmdFile;
}

QDateTime Cq4LcdMu::ConfiguredZoneNow() const
{
    const QTimeZone zone(Settings()->timeZone.toLatin1());
    if (zone.isValid())
        return ::Clock::NowUtc().toTimeZone(zone);
    return ::Clock::Now();
}

bool Cq4LcdMu::SaveCmd2Logger(const QString &path, const QString &text)
{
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

bool Cq4LcdMu::SyncRTC(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, Cq4Lcd::SetClockCommand(ConfiguredZoneNow()));
}

bool Cq4LcdMu::StopLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".2000\r\n"));
}

bool Cq4LcdMu::TurnOffLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".04\r\n"));
}

bool Cq4LcdMu::SendRtdCalLogger(loggerStruct *logger, bool reference)
{
    return SaveCmd2Logger(logger->loggerPath, reference ? QStringLiteral(".5201\r\n") : QStringLiteral(".5200\r\n"));
}

bool Cq4LcdMu::SendResetRtdRefCur(loggerStruct *logger, bool reference)
{
    return SaveCmd2Logger(logger->loggerPath, reference ? QStringLiteral(".5301\r\n") : QStringLiteral(".5300\r\n"));
}

bool Cq4LcdMu::SendAdminModeLogger(loggerStruct *logger, bool on)
{
    return SaveCmd2Logger(logger->loggerPath, on ? QStringLiteral(".3701\r\n") : QStringLiteral(".3700\r\n"));
}

bool Cq4LcdMu::SendRefreshLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".39\r\n"));
}

QString Cq4LcdMu::StartStopCommand(quint32 statusFlags)
{
    if (statusFlags & 0x1)
        return QString::asprintf(".%02X%02X\r\n", 0x0E, 0);
    if (statusFlags & ((1u << 5) | (1u << 6) | (1u << 13)))
        return QString::asprintf(".%02X%02X\r\n", 0x0E, 1);
    return QString();
}

bool Cq4LcdMu::ReadLoggerCMD(const QString &path)
{
    QByteArray bytes;
    const QString cmdPath = CmdPathOf(path);
    if (cmdPath.isEmpty() || !DeviceFile::ReadAll(cmdPath, &bytes, nullptr, kAnswerBytes))
        bytes.clear();
    m_cmdText = QString::fromUtf8(bytes);
    // Our own command still waiting for the logger is no readout (a clock
    // field of 12 prints "0C").
    if (m_cmdText.startsWith(QLatin1Char('.')))
        return true;
    if (!m_cmdText.contains(kUnitMark) && !m_cmdText.contains(QLatin1Char('C')))
        return true;

    QString text = m_cmdText;
    text.replace(kUnitMark + QLatin1Char('C'), QStringLiteral("\t"));
    text.replace(kUnitMark + QLatin1Char('F'), QStringLiteral("\t"));
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    text.remove(QLatin1Char('%'));
    const QStringList parts = text.trimmed().split(QLatin1Char('\t'), Qt::KeepEmptyParts);

    m_cmdTempText.clear();
    double value = 0;
    if (!parts.isEmpty() && ReadingOf(parts.first(), &value)) {
        // Degrees Celsius, whatever unit the logger shows.
        m_cmdTemp = value;
        m_cmdTempText = FormatTempToString(value);
    }
    m_cmdHumText.clear();
    if (parts.size() >= 2) {
        if (!parts.at(1).isEmpty() && ReadingOf(parts.at(1), &value)) {
            m_cmdHum = value;
            m_cmdHumText = QString::asprintf("%3.2f%%", value);
        }
        QString stamp = parts.last();
        const int slash = stamp.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            stamp.insert(slash + 1, QLatin1String("20"));
        const int colon = stamp.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0)
            stamp.truncate(colon + 3);
        const QDateTime parsed = QDateTime::fromString(stamp.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        m_cmdClock = parsed.isValid() ? LoggerClock::LocalDateTime(parsed.date(), parsed.time()) : QDateTime();
    }
    return true;
}

QString Cq4LcdMu::FormatTempToString(double celsius) const
{
    const bool inCelsius = Settings()->modeCelsius;
    const double shown = inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
    QString text = QString::asprintf("+%3.2f", shown);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (inCelsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}
