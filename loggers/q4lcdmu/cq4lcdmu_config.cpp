// q4LcdMu driver: the header finished for writing, the steps a configuration of
// this family takes, and the header edits the configuration tab makes as it goes.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "admin/cuseradmin.h"
#include "loggers/common/headerencode.h"
#include "shared/apphost.h"

#include <utility>

using namespace q4LcdMuHeader;

namespace {

// Calibration polynomial written for the first firmware generation (1.00 to
// 1.22 but 1.15), c0 to c6; nine significant digits name each float exactly.
constexpr float kDefaultPolynomial[7] = {132.516479f,    -0.0290623922f,  3.10420228e-06f, -4.87982328e-11f,
                                         -2.66117593e-14f, 2.42411089e-18f, -6.61383318e-23f};

// Firmware versions as the calibration rule compares them: fwMinor x 256 + fwMajor,
// the two version bytes read in the host's order.
constexpr int kFirstCalibratedFirmware = 0x1701;  // 1.23
constexpr int kFirmware115 = 0x0F01;              // 1.15 carries its own calibration

// Models whose display is kept on whatever the settings say.
bool DisplayAlwaysOn(const QString &model)
{
    for (const char *tail : {"E", "ET", "T1", "C", "TB", "-D"})
        if (model.endsWith(QLatin1String(tail)))
            return true;
    return false;
}

// The measuring range of a probe logger's model, whole degrees Celsius.
std::pair<qint16, qint16> ProbeRange(const QString &model)
{
    auto ends = [&model](const char *tail) { return model.endsWith(QLatin1String(tail)); };
    if (model.contains(QLatin1String("LcdMuEL")))
        return {-90, 40};
    if (model.contains(QLatin1String("LcdMuC")) || model.contains(QLatin1String("Pexa-D")))
        return {-200, 130};
    if (model.contains(QLatin1String("tarvi TC")) || model.contains(QLatin1String("tarvi TB")))
        return {-200, 200};
    if (ends("LcdMuE") || ends("RE") || ends("TE") || ends("T1"))
        return {-40, 130};
    return {-40, 80};
}

}  // namespace

void Cq4LcdMu::SetModelRange()
{
    // A probe model's status bit, the encoded-alarm bit and byte 290 are the
    // model's too.
    SetU8(keptByte, 0);
    const QString model = Text(strModel, strModelLength);
    for (const char *tail : {"E", "1", "EC", "EL"})
        if (model.endsWith(QLatin1String(tail)))
            HeaderEncode::SetBits32(&Vexlo, status, StatusExtProbeModel, true);
    HeaderEncode::SetBits16(&Vexlo, intTemp + alarmFlags, AlarmEncoded, true);

    const quint32 flags = U32(status);
    if ((flags & StatusIntTemp) || (U16(intTemp + sensorKind) & SensorExtProbe)) {
        const auto range = ProbeRange(model);
        SetS16(intTemp + rangeLow, range.first);
        SetS16(intTemp + rangeHigh, range.second);
    } else if (flags & StatusHumidity) {
        SetS16(intTemp + rangeLow, -40);
        SetS16(intTemp + rangeHigh, 80);
        SetS16(intHum + rangeLow, 0);
        SetS16(intHum + rangeHigh, 100);
    }
}

void Cq4LcdMu::PrepareLogger(loggerStruct *logger)
{
    const settingStruct &settings = *Settings();
    // The model's measuring range and bits go into the logger with its
    // configuration (the statistics below start from the range); showing or
    // saving a recording keeps what its memory holds.
    SetModelRange();
    SetU32(interval, LoggerInterval(U32(interval)));

    // A fresh mission: ready, nothing recorded, no reasons, no bookmarks.
    quint32 flags = U32(status);
    flags |= StatusReady;
    flags &= ~(StatusRecording | (1u << 6) | (1u << 7) | 0x00FF0000u);
    SetU32(status, flags);
    SetU16(nbRecord, 0);
    SetU8(bookmarkCount, 0);

    // Statistics start from the far ends of the measuring range (whole units, as
    // the range is stored) so that the logger's first sample replaces them.
    SetU16(intTemp + alarmFlags, U16(intTemp + alarmFlags) & ~AlarmReachedMask);
    SetS16(intTemp + maxValue, S16(intTemp + rangeLow));
    SetS16(intTemp + avgValue, 0);
    SetS16(intTemp + minValue, S16(intTemp + rangeHigh));
    SetU16(intHum + alarmFlags, U16(intHum + alarmFlags) & ~AlarmReachedMask);
    SetS16(intHum + minValue, 0);
    SetS16(intHum + avgValue, 0);
    SetS16(intHum + maxValue, 0);

    SetU32(pdfSize, quint32(m_pdfSize));
    HeaderEncode::SetBits32(&Vexlo, status, StatusFahrenheit, !settings.modeCelsius);
    SetU8(csvSeparator, HeaderEncode::CsvSeparator(settings.csvSepIndex));
    SetU8(decimalMark, HeaderEncode::DecimalMark(settings.csvDecIndex));
    SetU32(mktActivationEnergy, HeaderEncode::FloatBits(settings.mktActivationEvergy));
    SetU8(language, quint8(settings.language & 0xFF));
    SetU8(startButtonDelay, quint8(settings.startButtonDelay & 0xFF));

    if (U16(configuredHours) == 0)
        SetU16(configuredHours, 3600);

    const int major = U8(fwMajor);
    const int version = U8(fwMinor) << 8 | major;
    const bool firstGeneration = major == 1 && version < kFirstCalibratedFirmware;
    quint16 alarms = U16(intTemp + alarmFlags);
    if (firstGeneration && version != kFirmware115) {
        for (int k = 0; k < 7; ++k)
            SetF32(intTemp + calibCoef + 4 * k, kDefaultPolynomial[k]);
        alarms |= AlarmCalibrationValid;
    }
    // From 1.23 on, a default polynomial left by an older configuration no longer
    // counts as a calibration.
    if (major == 1 && version >= kFirstCalibratedFirmware && (alarms & AlarmCalibrationValid)
        && F32(intTemp + calibCoef) == kDefaultPolynomial[0])
        alarms &= ~AlarmCalibrationValid;
    SetU16(intTemp + alarmFlags, alarms);
    HeaderEncode::SetBits16(&Vexlo, intTemp + alarmFlags, AlarmRawData, settings.flagRawData);
    // The first generation keeps its calibration only while it records calibrated values.
    if (firstGeneration)
        HeaderEncode::SetBits16(&Vexlo, intTemp + alarmFlags, AlarmCalibrationValid, !settings.flagRawData);

    const QString model = logger ? logger->modelName : Text(strModel, strModelLength);
    HeaderEncode::SetBits32(&Vexlo, status, StatusLcdForcedOn, settings.flagForceLcdOn || DisplayAlwaysOn(model));

    if (settings.modeUAEnable != 0) {
        // Ten bytes of name and the zero at byte 262.
        HeaderEncode::SetText(&Vexlo, strName1, strName1Length, ConfiguredByName());
        HeaderEncode::SetDateBytes(&Vexlo, confDate, ConfiguredZoneNow().date());
    }

    SetS16(lightRangeLow, 0);
    SetS16(lightRangeHigh, 240);

    // Firmware before 6.03 has no alarm beeper (7.00 to 7.02 have one).
    HeaderEncode::SetBits32(&Vexlo, status2, modeCleared, false);
    HeaderEncode::SetBits32(&Vexlo, status2, modeBeep,
                            HeaderVersion() >= BeepFirmware && (settings.loggerStatus & LoggerStatus::BeepOnAlarm));
}

CLoggerDriver::configureSteps Cq4LcdMu::ConfigureSteps() const
{
    configureSteps steps;
    steps.statementCalibration = true;
    // The logger is read again shortly after its read-back, to show its new state.
    steps.reloadAfterReadBack = 5;
    return steps;
}

bool Cq4LcdMu::HoldsPlainCalibration() const
{
    return (U16(intTemp + alarmFlags) & (AlarmCalibrationValid | AlarmUserOffset)) == AlarmCalibrationValid;
}

bool Cq4LcdMu::SetTimerRecord(bool start, const QDateTime &when)
{
    SetClock(start ? startTime : stopTime, DateTimeControl2Rtcc(when));
    return true;
}

void Cq4LcdMu::SetStatusBit(int bit, bool on)
{
    if (bit >= 0 && bit <= 31)
        HeaderEncode::SetBits32(&Vexlo, status, 1u << bit, on);
}

CLoggerDriver::textField Cq4LcdMu::IdentityTextField(IdentityField field) const
{
    return PickField(field, {strModel, strModelLength}, {strSerial, strSerialLength},
                     {strDeviceDescription, strDeviceDescriptionLength});
}

bool Cq4LcdMu::SetPasswordField(const QString &password)
{
    // The field holds 16 coded bytes and a zero; a longer password would run
    // into the mode word.
    if (!HeaderEncode::SetPassword(&Vexlo, strPassword, password))
        return Fail(tr("The password is longer than 16 bytes."));
    return true;
}

void Cq4LcdMu::SetTripCounters(bool maximum, quint16 value)
{
    SetU16(maximum ? maxTrip : currentTrip, value);
}

void Cq4LcdMu::ClearStatementOfAccuracy()
{
    SetU16(intTemp + alarmFlags, U16(intTemp + alarmFlags) & ~AlarmStatement);
}

void Cq4LcdMu::SetStatementOfAccuracy()
{
    SetU16(intTemp + alarmFlags, U16(intTemp + alarmFlags) | AlarmStatement);
}

bool Cq4LcdMu::LcdMenuWord(quint16 *word) const
{
    *word = U16(lcdMenu);
    return true;
}

void Cq4LcdMu::SetLcdMenuWord(quint16 word)
{
    SetU16(lcdMenu, word);
}
