// q4Lcd driver: the header finished for writing, a data file loaded as a configuration template and the calibration
// cleared.
#include "loggers/q4lcd/cq4lcd.h"

#include "admin/cuseradmin.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/templaterule.h"
#include "shared/apphost.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace q4LcdHeader;


// Default calibration polynomial of the first firmware generation, c0 to c6.
constexpr quint32 kDefaultPolynomial[7] = {0x43048438, 0xBCEE1441, 0x365051CA, 0xAE569DED,
                                           0xA8EFB28A, 0x2232DE29, 0x9A9FE9A5};

}  // namespace

qint16 Cq4Lcd::EncodeTemperature(double value, bool celsius)
{
    return HeaderEncode::Temperature(value, celsius);
}

QString Cq4Lcd::SetText(int offset, int fieldLength, const QString &text)
{
    return HeaderEncode::SetText(&Vexlo, offset, fieldLength, text);
}

CLoggerDriver::textField Cq4Lcd::IdentityTextField(IdentityField field) const
{
    return PickField(field, {strModel, strModelLength}, {strSerial, strSerialLength},
                     {strDeviceDescription, strDeviceDescriptionLength});
}

bool Cq4Lcd::SetPasswordField(const QString &password)
{
    // The field holds 16 coded bytes and a zero; a longer password would run
    // into the user name of the configuration.
    if (!HeaderEncode::SetPassword(&Vexlo, strPassword, password))
        return Fail(tr("The password is longer than 16 bytes."));
    return true;
}

void Cq4Lcd::SetTripCounters(bool maximum, quint16 value)
{
    SetU16(maximum ? maxTrip : currentTrip, value);
}

void Cq4Lcd::ClearStatementOfAccuracy()
{
    SetU16(alarmFlags, U16(alarmFlags) & ~quint16(1u << 5));
}

void Cq4Lcd::SetStatementOfAccuracy()
{
    SetU16(alarmFlags, U16(alarmFlags) | quint16(1u << 5));
}

bool Cq4Lcd::LcdMenuWord(quint16 *word) const
{
    *word = U16(lcdMenu);
    return true;
}

void Cq4Lcd::SetLcdMenuWord(quint16 word)
{
    SetU16(lcdMenu, word);
}

bool Cq4Lcd::SetTimerRecord(bool start, const QDateTime &when)
{
    SetClock(start ? startTime : stopTime, DateTimeControl2Rtcc(when));
    return true;
}

void Cq4Lcd::SetStatusBit(int bit, bool on)
{
    if (bit < 0 || bit > 31)
        return;
    const quint32 mask = 1u << bit;
    SetU32(status, on ? (U32(status) | mask) : (U32(status) & ~mask));
}

bool Cq4Lcd::WideRangeModel(const QString &model)
{
    return model.contains(QLatin1String("LcdC")) || model.contains(QLatin1String("PexaC"));
}

void Cq4Lcd::PrepareLogger(loggerStruct *)
{
    const settingStruct &settings = *Settings();
    // The model's channel bits, sensor kind and encoded-alarm bit go into the
    // logger with its configuration; showing or saving a recording keeps what
    // its memory holds.
    SetU8(290, 0);
    quint32 channels = (U32(status) & ~0x1F000000u) | StatusIntTemp;
    const QString model = Text(strModel, strModelLength);
    if (model.contains(QLatin1String("LcdC")) || model.contains(QLatin1String("PexaC")))
        channels |= 1u << 27;
    SetU32(status, channels);
    SetU16(sensorKind, 1);
    SetU16(alarmFlags, U16(alarmFlags) | (1u << 7));
    // The model's measuring range goes into the logger with its configuration;
    // showing or saving a recording keeps the range its memory holds.
    if (U32(status) & StatusIntTemp) {
        SetS16(rangeLow, WideRangeModel(Text(strModel, strModelLength)) ? -100 : -40);
        SetS16(rangeHigh, 80);
    }
    quint32 flags = U32(status);
    flags |= 1u << 5;
    flags &= ~(1u << 0 | 1u << 6 | 1u << 7 | 0x00FF0000u);
    SetU32(status, flags);
    SetU16(nbRecord, 0);
    SetU16(alarmFlags, U16(alarmFlags) & ~AlarmReachedMask);
    SetU8(bookmarkCount, 0);
    SetS16(minValue, 0);
    SetS16(avgValue, 0);
    SetS16(maxValue, 0);

    SetU32(pdfSize, m_pdfSize);
    SetStatusBit(8, !settings.modeCelsius);

    SetU8(csvSeparator, HeaderEncode::CsvSeparator(settings.csvSepIndex));
    SetU8(decimalMark, HeaderEncode::DecimalMark(settings.csvDecIndex));
    SetU32(mktActivationEnergy, HeaderEncode::FloatBits(settings.mktActivationEvergy));
    SetU8(startButtonDelay, quint8(settings.startButtonDelay & 0xFF));
    SetU8(language, quint8(settings.language & 0xFF));

    const quint16 firmware = quint16(U8(fwMajor) | (U8(fwMinor) << 8));
    quint16 alarms = U16(alarmFlags);
    if (firmware <= 0x0101) {
        for (int k = 0; k < 7; ++k)
            SetU32(calibCoef + 4 * k, kDefaultPolynomial[k]);
        alarms |= 1u << 15;
    } else if ((alarms & (1u << 15)) && U32(calibCoef) == kDefaultPolynomial[0]) {
        alarms &= ~quint16(1u << 15);
    }
    if (settings.flagRawData)
        alarms |= AlarmRawData;
    else
        alarms &= ~AlarmRawData;
    if (firmware <= 0x0101) {
        if (settings.flagRawData)
            alarms &= ~quint16(1u << 15);
        else
            alarms |= 1u << 15;
    }
    SetU16(alarmFlags, alarms);

    SetStatusBit(31, settings.flagForceLcdOn);
    SetU8(308, 0);

    if (settings.modeUAEnable != 0) {
        // Ten bytes of name and the zero at byte 258.
        SetText(confUser, confUserLength, ConfiguredByName());
        HeaderEncode::SetDateBytes(&Vexlo, confDate, ConfiguredZoneNow().date());
    }
}

TemplateRule::identity Cq4Lcd::LoggersOwnFields() const
{
    // Family and firmware, trip counters and memory capacity, model (and with
    // it the signed-sample bit 27), serial, sensor range, battery, calibration
    // and its dates, and the calibration bits 6, 12, 13 and 15 of the alarm word.
    return {{{marker, 4}, {currentTrip, 4}, {nbRecordMax, 2}, {fwRevision, 1}, {strModel, strModelLength},
             {rangeLow, 4}, {vBatt, 2}, {calibCoef, 28}, {calDate, 3}, {calDue, 3}},
            {{status, 4, 0x1F000000u}, {alarmFlags, 2, 0xB040u}},
            strSerial,
            strSerialLength};
}

void Cq4Lcd::LoadTemplate(const QString &path)
{
    // The template is read into its own object: a file that cannot be read, or is
    // no q4Lcd data file, changes nothing; the logger's records stay.
    Cq4Lcd source(nullptr);
    source.m_detachedSettings = *Settings();
    if (!source.LoadLoggerFile(path, false)) {
        m_errorText = source.ErrorText();
        return;
    }
    if (source.U8(marker) != 0xAA || source.U8(familyCode) != LoggerType::q4Lcd) {
        Fail(tr("%1 is not a q4Lcd data file.").arg(path));
        return;
    }
    m_errorText.clear();
    Vexlo = TemplateRule::Apply(Vexlo, source.Vexlo.left(Size), LoggersOwnFields());
    SetU16(nbRecord, 0);
    ClearAlarmCounts();
    for (int i = reassessmentFlags; i < reassessmentFlags + 8; ++i)
        SetU8(i, 0);
}

void Cq4Lcd::EraseCalibrationSettings()
{
    SetU16(alarmFlags, U16(alarmFlags) & 0x4FBF);
    for (int i = 0; i < 28; ++i)
        SetU8(calibCoef + i, 0);
}
