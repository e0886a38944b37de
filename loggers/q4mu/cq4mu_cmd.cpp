// q4Mu driver: the header and command writes to the logger, the read-back verify,
// the clock check and the live readout in "CMD.TXT".
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/cmdreadout.h"
#include "loggers/common/commandfile.h"
#include "loggers/common/configuredzone.h"
#include "platform/devicefile.h"

#include <QDebug>
#include <QFileInfo>

using namespace q4MuHeader;

namespace {

// Battery readings the logger itself keeps changing.
bool ExcludedFromCompare(int offset)
{
    return offset == batteryVoltage || offset == batteryVoltage + 1 || offset == batteryUsage
        || offset == batteryUsage + 1 || offset == batteryPercent || offset == batteryPercent + 1;
}

// The logger writes the degree sign as the PDF octal escape, as plain text, then
// the humidity.
CmdReadout::Dialect Q4MuDialect()
{
    CmdReadout::Dialect dialect;
    dialect.unitMark = QStringLiteral("\\260");
    dialect.humidity = true;
    return dialect;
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
    if (!CommandFile::Write(target, line, &error))
        return Fail(error);
    return true;
}

bool Cq4Mu::SyncRTC(loggerStruct *logger)
{
    return SaveCmd2Logger(logger->loggerPath, LoggerClock::SetClockCommand(ConfiguredZoneNow()));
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
    // A command file the volume could not give back is said with its reason.
    const QString problem = !m_loggerClock.isValid() && !m_volumeUnread.isEmpty()
                                ? m_volumeUnread
                                : ConfiguredZone::ClockProblem(m_loggerClock, Settings()->timeZone);
    return problem.isEmpty() || Fail(problem);
}

bool Cq4Mu::ReadLoggerCMD(const QString &path)
{
    m_cmdText = CommandFile::ReadAnswer(CmdPathOf(path.isEmpty() ? m_memoryPath : path), &m_volumeUnread);
    const CmdReadout::Result answer = CmdReadout::Parse(m_cmdText, Q4MuDialect());
    if (!answer.answered)
        return true;
    m_liveTempText.clear();
    if (answer.hasTemperature) {
        m_liveTemp = answer.temperature;
        m_liveTempText = FormatTempToString(answer.temperature);
    }
    m_liveHumText.clear();
    if (answer.hasHumidity) {
        m_liveHum = answer.humidity;
        m_liveHumText = CmdReadout::HumidityText(answer.humidity);
    }
    if (answer.hasClockPart)
        m_loggerClock = answer.clock;
    return true;
}

void Cq4Mu::ForgetLiveReadout()
{
    m_liveTempText.clear();
    m_liveHumText.clear();
    m_loggerClock = QDateTime();
}

QString Cq4Mu::FormatTempToString(double celsius) const
{
    return CmdReadout::TemperatureText(celsius, Settings()->modeCelsius);
}

// --- production test ---
bool Cq4Mu::LiveTemperature(double *celsius) const
{
    return LiveValue(m_liveTempText, m_liveTemp, celsius);
}

bool Cq4Mu::LiveHumidity(double *percent) const
{
    return LiveValue(m_liveHumText, m_liveHum, percent);
}

int Cq4Mu::BatteryField() const
{
    return Vexlo.size() > q4MuHeader::batteryPercent + 1 ? ImageWord(Vexlo, q4MuHeader::batteryPercent) : 0;
}

int Cq4Mu::ResetCountField() const
{
    // The 8-bit restart count sits in the first byte of the reserved word.
    return Vexlo.size() > q4MuHeader::reserved228 ? quint8(Vexlo.at(q4MuHeader::reserved228)) : 0;
}
