// q4LcdMu driver: the command file "CMD.TXT" (clock, start/stop, power off, RTD
// calibration, administrator mode, refresh) and the live readout the logger
// answers in it.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/cmdreadout.h"
#include "loggers/common/commandfile.h"
#include "loggers/common/configuredzone.h"

namespace {

// The logger writes its unit as the degree sign and the PDF octal code 260, its
// sign as "+-" before a negative reading, then the humidity.
CmdReadout::Dialect Q4LcdMuDialect()
{
    CmdReadout::Dialect dialect;
    dialect.unitMark = QStringLiteral("°260");
    dialect.fixSign = true;
    dialect.humidity = true;
    return dialect;
}

}  // namespace

// The command senders below all go through here with the logger's own path, so a change of where
// or how the command file is written belongs in this one place.
bool Cq4LcdMu::SaveCmd2Logger(const QString &path, const QString &text)
{
    return SaveCmdBesideMemory(path, text);
}

bool Cq4LcdMu::SyncRTC(loggerStruct *logger)
{
    // The time comes from the configured zone, the same source that dates a configuration in
    // PrepareLogger.
    return SaveCmd2Logger(logger->loggerPath, LoggerClock::SetClockCommand(ConfiguredZoneNow()));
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

// Only builds the text; the caller has to send it. Bit 0 is tested first and wins: flags 0x21 give
// ".0E00", while 0x20 alone gives ".0E01". With none of the tested bits set the result is a null
// string, meaning there is no command to send.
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
    m_cmdText = CommandFile::ReadAnswer(CmdPathOf(path), &m_volumeUnread);
    const CmdReadout::Result answer = CmdReadout::Parse(m_cmdText, Q4LcdMuDialect());
    // No answer is not a failure: the call still returns true and the previous readout stays as it
    // was.
    if (!answer.answered)
        return true;
    // m_cmdTemp keeps its old number when the answer has no temperature, so only the emptied text
    // shows that the reading is missing. Humidity works the same way.
    m_cmdTempText.clear();
    if (answer.hasTemperature) {
        // Degrees Celsius, whatever unit the logger shows.
        m_cmdTemp = answer.temperature;
        m_cmdTempText = FormatTempToString(answer.temperature);
    }
    m_cmdHumText.clear();
    if (answer.hasHumidity) {
        m_cmdHum = answer.humidity;
        m_cmdHumText = CmdReadout::HumidityText(answer.humidity);
    }
    // Unlike the two texts, the clock of an earlier answer survives an answer without one.
    if (answer.hasClockPart)
        m_cmdClock = answer.clock;
    return true;
}

void Cq4LcdMu::ForgetLiveReadout()
{
    // The numbers stay behind in m_cmdTemp and m_cmdHum; they count only together with a filled
    // text.
    m_cmdTempText.clear();
    m_cmdHumText.clear();
    m_cmdClock = QDateTime();
}

QString Cq4LcdMu::FormatTempToString(double celsius) const
{
    // The unit is chosen at the time of the call, so text already stored by ReadLoggerCMD does not
    // follow a later change of modeCelsius.
    return CmdReadout::TemperatureText(celsius, Settings()->modeCelsius);
}

// --- production test ---
bool Cq4LcdMu::LiveTemperature(double *celsius) const
{
    return LiveValue(m_cmdTempText, m_cmdTemp, celsius);
}

bool Cq4LcdMu::LiveHumidity(double *percent) const
{
    return LiveValue(m_cmdHumText, m_cmdHum, percent);
}

int Cq4LcdMu::BatteryField() const
{
    // The size must exceed the offset for the byte to exist; a shorter header gives 0, just like a
    // stored zero. The cast keeps values above 127 positive where char is signed: 0xC8 reads as
    // 200, not -56.
    return Vexlo.size() > q4LcdMuHeader::battCapacity ? quint8(Vexlo.at(q4LcdMuHeader::battCapacity)) : 0;
}

int Cq4LcdMu::ResetCountField() const
{
    return Vexlo.size() > q4LcdMuHeader::nbReset ? quint8(Vexlo.at(q4LcdMuHeader::nbReset)) : 0;
}
