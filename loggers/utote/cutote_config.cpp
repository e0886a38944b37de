// uTote driver: the block finished for a configuration write, the default block
// of a new document, a data file taken as template, and the configuration steps
// this family's logger needs.
#include "loggers/utote/cutote.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/templaterule.h"

#include <utility>

namespace {

using namespace uToteBlock;
namespace ch = uToteBlock::channel;

constexpr int kChannels[2] = {intTemp, extTemp};
constexpr quint16 kAlarmReached = 0x0F00;
constexpr quint16 kCalibrationValid = 0x8000;
constexpr quint16 kExtBrute = 0x4000;
// The internal channel's calibration, from its point count (byte 120) to the
// end of the channel block: count, dates, sensor serial, coefficients, points
// and remaining errors.
constexpr int kCalibrationBlock = 52;

}  // namespace

void CuTote::PrepareLogger(loggerStruct *)
{
    const settingStruct &settings = *Settings();
    // The channel bits, sensor kinds and encoded-alarm bits go into the logger
    // with its configuration; showing or saving a recording keeps what its
    // memory holds.
    SetU32(status, (U32(status) & ~0x1F000000u) | StatusIntTemp);
    for (int block : {intTemp, extTemp}) {
        SetU16(block + ch::sensorKind, 20);
        SetU16(block + ch::alarmFlags, U16(block + ch::alarmFlags) | 0x0080);
    }
    // The channels' measuring range goes into the logger with its
    // configuration; showing or saving a recording keeps the range its memory
    // holds.
    for (const auto &channel : {std::pair{StatusIntTemp, intTemp}, std::pair{StatusExtTemp, extTemp}})
        if (U32(status) & channel.first) {
            SetS16(channel.second + ch::rangeLow, -40);
            SetS16(channel.second + ch::rangeHigh, 80);
        }
    quint32 flags = U32(status) | StatusReady;
    flags &= ~(StatusRecording | StatusStopped | StatusInStartDelay | 0x00FF0000u);
    SetU32(status, flags);
    SetU16(nbRecord, 0);
    for (int block : kChannels) {
        SetU16(block + ch::alarmFlags, U16(block + ch::alarmFlags) & ~kAlarmReached);
        for (int field : {ch::minValue, ch::avgValue, ch::maxValue, ch::mktValue})
            SetS16(block + field, 0);
    }
    SetU8(bookmarkCount, 0);
    SetStatusBit(8, !settings.modeCelsius);
    SetU8(csvSeparator, HeaderEncode::CsvSeparator(settings.csvSepIndex));
    SetU8(decimalMark, HeaderEncode::DecimalMark(settings.csvDecIndex));
    SetU32(mktActivationEnergy, HeaderEncode::FloatBits(settings.mktActivationEvergy));
    SetU32(pdfSize, m_pdfSize);
}

void CuTote::SetZoneCode(quint8 code)
{
    SetU8(zoneCode, code);
}

void CuTote::SetRawDataBits(bool rawData, bool extBrute)
{
    // Raw data: the logger records without its calibration.
    if (rawData)
        for (int block : kChannels)
            SetU16(block + ch::alarmFlags, U16(block + ch::alarmFlags) & ~kCalibrationValid);
    const quint16 internal = U16(intTemp + ch::alarmFlags);
    SetU16(intTemp + ch::alarmFlags, extBrute ? (internal | kExtBrute) : (internal & ~kExtBrute));
}

void CuTote::SetStatusBit(int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    const quint32 mask = 1u << bit;
    SetU32(status, on ? (U32(status) | mask) : (U32(status) & ~mask));
}

bool CuTote::PopulateNewLog(const QString &)
{
    Vexlo = QByteArray(Size, '\0');
    const quint8 start[8] = {0xAA, LoggerType::uTote, 1, 1, 0, 0, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        SetU8(i, start[i]);
    SetU32(status, 0x21000006u | (Settings()->modeCelsius ? 0u : 1u << 8));
    SetU32(interval, 60);
    SetU32(mktActivationEnergy, HeaderEncode::FloatBits(Settings()->mktActivationEvergy));
    const qint16 limits[4] = {3200, 3000, 2000, 1800};
    for (int block : kChannels) {
        SetU16(block + ch::sensorKind, 20);
        SetS16(block + ch::rangeLow, -40);
        SetS16(block + ch::rangeHigh, 80);
        for (int k = 0; k < 4; ++k) {
            SetS16(block + ch::alarmLimit + 2 * k, limits[k]);
            SetU16(block + ch::alarmDelay + 2 * k, 1);
            SetU16(block + ch::alarmTotal + 2 * k, 1);
        }
        SetU16(block + ch::alarmFlags, 0x0080);
    }
    HeaderEncode::SetText(&Vexlo, strModel, strModelLength, QStringLiteral("jCase"));
    HeaderEncode::SetText(&Vexlo, strSerial, strSerialLength, QStringLiteral("00000000"));
    HeaderEncode::SetText(&Vexlo, strDescription, strDescriptionLength, tr("New uTote file..."));
    return true;
}

void CuTote::LoadTemplate(const QString &path)
{
    // The template is read into its own object: a file that cannot be read, or is
    // no uTote data file, changes nothing; the logger's records stay.
    CuTote source(nullptr);
    source.m_detachedSettings = *Settings();
    if (!source.LoadLoggerFile(path, false)) {
        m_errorText = source.ErrorText();
        return;
    }
    if (source.U8(familyCode) != LoggerType::uTote) {
        Fail(tr("%1 is not a uTote data file.").arg(path));
        return;
    }
    m_errorText.clear();
    Vexlo = TemplateRule::Apply(Vexlo, source.Vexlo.left(Size), LoggersOwnFields());
    SetU16(nbRecord, 0);
    ClearAlarmCounts();
    ClearReassessment();
}

TemplateRule::identity CuTote::LoggersOwnFields() const
{
    // Family, firmware and trip counters, memory capacity, model, serial, the
    // sensors and their ranges with the status bits that name them, its whole
    // calibration block (points, dates, sensor serial, coefficients and the
    // calibration bit) and its external probe's coefficients and calibration bit.
    return {{{marker, 8}, {nbRecordMax, 2}, {fwRevision, 1}, {strModel, strModelLength}, {intTemp + ch::sensorKind, 2},
             {extTemp + ch::sensorKind, 2}, {intTemp + ch::rangeLow, 4}, {extTemp + ch::rangeLow, 4},
             {intTemp + kCalibrationBlock, extTemp - intTemp - kCalibrationBlock}, {extTemp + ch::calibCoef, 28}},
            {{status, 4, StatusIntTemp | StatusExtTemp | StatusHumidity},
             {intTemp + ch::alarmFlags, 2, kCalibrationValid},
             {extTemp + ch::alarmFlags, 2, kCalibrationValid}},
            strSerial,
            strSerialLength};
}

CLoggerDriver::textField CuTote::IdentityTextField(IdentityField field) const
{
    return PickField(field, {strModel, strModelLength}, {strSerial, strSerialLength},
                     {strDescription, strDescriptionLength});
}

bool CuTote::SetPasswordField(const QString &password)
{
    // The field holds 16 coded bytes and a zero; a longer password would run
    // into status2, the reassessment flag.
    if (!HeaderEncode::SetPassword(&Vexlo, strPassword, password))
        return Fail(tr("The password is longer than 16 bytes."));
    return true;
}

void CuTote::SetTripCounters(bool maximum, quint16 value)
{
    SetU16(maximum ? maxTrip : currentTrip, value);
}

// Unticking the statement of accuracy marks the coefficients valid: the
// calibration the program then fetches takes the statement's place.
void CuTote::ClearStatementOfAccuracy()
{
    SetU16(intTemp + ch::alarmFlags, U16(intTemp + ch::alarmFlags) | kCalibrationValid);
}

bool CuTote::SetTimerRecord(bool start, const QDateTime &when)
{
    const int offset = start ? startTime : stopTime;
    SetClock(offset, LoggerClock::DateTimeControl2Rtcc(when));
    // The logger ignores the seconds of its timers.
    SetU8(offset + 6, 0);
    return true;
}

CLoggerDriver::configureSteps CuTote::ConfigureSteps() const
{
    configureSteps steps;
    steps.blockFirst = true;
    steps.sizeAfterSearch = false;
    // The block and PDF writes read their bytes back themselves; the logger
    // answers nothing in its command file, so its clock cannot be checked.
    steps.readBack = false;
    steps.alwaysRemoveTemplate = true;
    steps.closingCommands = {QStringLiteral(".0C\r\n"), QStringLiteral(".0B00\r\n")};
    return steps;
}
