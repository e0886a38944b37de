// q4Lcd driver: the command file "CMD.TXT" (clock, stop, power off) and the live
// readout the logger answers in it.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/cmdreadout.h"
#include "loggers/common/commandfile.h"
#include "loggers/common/configuredzone.h"

#include <limits>

namespace {

// The logger writes the degree sign as the PDF octal escape, as plain text, and
// answers with the temperature and its clock only. A command is written over
// the start of the file: a short one (stop, power off) leaves the end of the
// last answer behind it, its unit and old clock, which is no answer either.
CmdReadout::Dialect Q4LcdDialect()
{
    CmdReadout::Dialect dialect;
    dialect.unitMark = QStringLiteral("\\260");
    dialect.unitNeedsSeparator = true;
    dialect.mergeTabs = true;
    dialect.trimClock = false;
    return dialect;
}

}  // namespace

bool Cq4Lcd::SaveCmd2Logger(const QString &path, const QString &text)
{
    return SaveCmdBesideMemory(path, text);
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
    m_cmdText = CommandFile::ReadAnswer(CmdPathOf(path), &m_volumeUnread);
    const CmdReadout::Result answer = CmdReadout::Parse(m_cmdText, Q4LcdDialect());
    if (!answer.answered)
        return true;
    m_cmdValueText.clear();
    m_cmdValue = answer.hasTemperature ? answer.temperature : std::numeric_limits<double>::quiet_NaN();
    if (answer.hasTemperature)
        m_cmdValueText = FormatTempToString(answer.temperature);
    if (answer.hasClockPart)
        m_cmdClock = answer.clock;
    return true;
}

void Cq4Lcd::ForgetLiveReadout()
{
    m_cmdValueText.clear();
    m_cmdClock = QDateTime();
}

QString Cq4Lcd::FormatTempToString(double celsius) const
{
    return CmdReadout::TemperatureText(celsius, Settings()->modeCelsius);
}

bool Cq4Lcd::CheckLoggerRTC()
{
    // Only a clock read now counts; an older readout would check nothing.
    m_cmdClock = QDateTime();
    ReadLoggerCMD(m_memoryPath);
    // A command file the volume could not give back is said with its reason.
    const QString problem = !m_cmdClock.isValid() && !m_volumeUnread.isEmpty()
                                ? m_volumeUnread
                                : ConfiguredZone::ClockProblem(m_cmdClock, Settings()->timeZone);
    return problem.isEmpty() || Fail(problem);
}

// --- production test ---
bool Cq4Lcd::LiveTemperature(double *celsius) const
{
    return LiveValue(m_cmdValueText, m_cmdValue, celsius);
}

int Cq4Lcd::ResetCountField() const
{
    // 8-bit count of the logger's restarts.
    constexpr int resetCount = 308;
    return Vexlo.size() > resetCount ? quint8(Vexlo.at(resetCount)) : 0;
}
