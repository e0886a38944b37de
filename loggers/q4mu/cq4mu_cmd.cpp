// q4Mu driver: the header and command writes to the logger, the read-back verify,
// the clock check and the live readout in "CMD.TXT".
#include "loggers/q4mu/cq4mu.h"

#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "platform/devicefile.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimeZone>

#include <cmath>

using namespace q4MuHeader;

namespace {

const QString kCmdFile = QStringLiteral("CMD.TXT");
// The logger writes the degree sign as the PDF octal escape, as plain text.
const QString kDegreeEscape = QStringLiteral("\\260");
// The answer is one short line; a damaged file of any size must not stall the window.
constexpr qint64 kAnswerBytes = 4096;
// Readings the 16-bit hundredths of the logger can hold.
constexpr double kLargestReading = 327.67;

// Battery readings the logger itself keeps changing.
bool ExcludedFromCompare(int offset)
{
    return offset == batteryVoltage || offset == batteryVoltage + 1 || offset == batteryUsage
        || offset == batteryUsage + 1 || offset == batteryPercent || offset == batteryPercent + 1;
}

QString CmdPathOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1) + kCmdFile;
}

bool ParseReading(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > kLargestReading)
        return false;
    *value = v;
    return true;
}

}  // namespace

bool Cq4Mu::Save2Logger(const QString &path)
{
    // Only over the logger's own memory file: a missing one means the logger is
    // gone, and a new file there would read back as a successful configuration.
    if (!QFileInfo(path).isFile())
        return Fail(tr("The memory file %1 is no longer on the logger.").arg(path));
    // The header and the erased rest of the first KiB; the records behind stay.
    QByteArray bytes = Vexlo.left(Size);
    bytes.append(QByteArray(RecordsStart - Size, char(0xFF)));
    QString error;
    if (!DeviceFile::WriteAt(path, 0, bytes, &error))
        return Fail(error);
    return true;
}

bool Cq4Mu::SaveCmd2Logger(const QString &path, const QString &line)
{
    const QString target = CmdPathOf(path);
    if (target.isEmpty())
        return Fail(tr("No logger folder is known for the command file."));
    if (!QFileInfo(QFileInfo(target).path()).isDir())
        return Fail(tr("The logger of %1 is no longer connected.").arg(path));
    QString error;
    // Over the start of the file: the logger reads its command from byte 0.
    if (!DeviceFile::WriteAt(target, 0, line.toLatin1(), &error))
        return Fail(error);
    return true;
}

QDateTime Cq4Mu::ConfiguredZoneNow() const
{
    const QTimeZone zone(Settings()->timeZone.toLatin1());
    if (zone.isValid())
        return ::Clock::NowUtc().toTimeZone(zone);
    return ::Clock::Now();
}

bool Cq4Mu::SyncRTC(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, Cq4Lcd::SetClockCommand(ConfiguredZoneNow()));
}

bool Cq4Mu::StopLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".2000\r\n"));
}

bool Cq4Mu::TurnOffLogger(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, QStringLiteral(".04\r\n"));
}

void Cq4Mu::Copy_Vexlo2vexloMem()
{
    vexloMem = Vexlo;
    m_readBack = false;
    // A header that is not read back again keeps this byte at 0, so the comparison
    // fails instead of comparing the header with itself.
    SetU8(28, 0);
}

bool Cq4Mu::Compare_Vexlo2VexloMem(int length)
{
    if (length == 0)
        return true;
    // Only a header read from the logger after the snapshot proves the write.
    if (!m_readBack)
        return Fail(tr("The logger's header was not read back."));
    const int end = qMin(length, int(Size));
    for (int i = 0; i < end; ++i) {
        if (ExcludedFromCompare(i))
            continue;
        const quint8 now = U8(i);
        const quint8 before = i < vexloMem.size() ? quint8(vexloMem.at(i)) : 0;
        if (now == before)
            continue;
        // The password bytes never reach the log.
        if (i >= password && i < password + passwordLength)
            qDebug().noquote() << "Comp:" << i;
        else
            qDebug().noquote() << "Comp:" << i << ":" << now << "-" << before;
        return Fail(tr("The header read back differs at byte %1.").arg(i));
    }
    return true;
}

bool Cq4Mu::CheckLoggerRTC()
{
    // Only a clock read now counts; an older readout would check nothing.
    m_loggerClock = QDateTime();
    ReadLoggerCMD(m_memoryPath);
    if (!m_loggerClock.isValid())
        return Fail(tr("The logger's clock could not be read."));
    const QTimeZone zone(Settings()->timeZone.toLatin1());
    const QDateTime now = ConfiguredZoneNow();
    QDateTime logger = m_loggerClock;
    if (zone.isValid() && !(logger.timeSpec() == Qt::TimeZone && logger.timeZone() == zone))
        logger = QDateTime(logger.date(), logger.time(), zone);
    if (std::llabs(logger.secsTo(now)) >= 3)
        return Fail(tr("The logger's clock is off by more than 2 seconds."));
    return true;
}

bool Cq4Mu::ReadLoggerCMD(const QString &path)
{
    QByteArray bytes;
    const QString cmdPath = CmdPathOf(path.isEmpty() ? m_memoryPath : path);
    if (cmdPath.isEmpty() || !DeviceFile::ReadAll(cmdPath, &bytes, nullptr, kAnswerBytes))
        bytes.clear();
    m_cmdText = QString::fromUtf8(bytes);
    // A command line of ours that the logger has not answered yet (".310E...",
    // whose "0C" would pass for a unit) is no readout.
    if (m_cmdText.startsWith(QLatin1Char('.')))
        return true;
    if (!m_cmdText.contains(kDegreeEscape) && !m_cmdText.contains(QLatin1Char('C')))
        return true;

    QString text = m_cmdText;
    text.replace(kDegreeEscape + QLatin1Char('C'), QStringLiteral("\t"));
    text.replace(kDegreeEscape + QLatin1Char('F'), QStringLiteral("\t"));
    text.replace(QLatin1Char('C'), QLatin1Char('\t'));
    text.remove(QLatin1Char('%'));
    const QStringList parts = text.trimmed().split(QLatin1Char('\t'), Qt::KeepEmptyParts);

    m_liveTempText.clear();
    double value = 0;
    // An answer without a number shows nothing rather than a made-up 0.00.
    if (ParseReading(parts.first(), &value)) {
        m_liveTemp = value;
        m_liveTempText = FormatTempToString(value);
    }
    m_liveHumText.clear();
    if (parts.size() >= 2) {
        if (!parts.at(1).isEmpty() && ParseReading(parts.at(1), &value)) {
            m_liveHum = value;
            m_liveHumText = QString::asprintf("%3.2f%%", value);
        }
        QString stamp = parts.last().trimmed();
        const int slash = stamp.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            stamp.insert(slash + 1, QLatin1String("20"));
        const int colon = stamp.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0)
            stamp.truncate(colon + 3);
        const QDateTime parsed = QDateTime::fromString(stamp, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        m_loggerClock = parsed.isValid() ? LoggerClock::LocalDateTime(parsed.date(), parsed.time()) : QDateTime();
    }
    return true;
}

QString Cq4Mu::FormatTempToString(double celsius) const
{
    const bool inCelsius = Settings()->modeCelsius;
    const double shown = inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
    QString text = QString::asprintf("+%3.2f", shown);
    text.replace(QLatin1String("+-"), QLatin1String("-"));
    return text + (inCelsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}
