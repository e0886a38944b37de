// q4Mu driver: templates, the header finished for writing, the configure steps,
// the header edits the configuration tab makes as it goes, and the addresses of
// the logger's documents on the maker's server.
#include "loggers/q4mu/cq4mu.h"

#include "admin/cuseradmin.h"
#include "loggers/common/documentlinks.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/templaterule.h"
#include "shared/apphost.h"

using namespace q4MuHeader;
using namespace q4MuChannel;
using DocumentLinks::DocumentUrl;
using DocumentLinks::LinkableSerial;

namespace {

constexpr quint16 AlarmCalibrationValid = 1u << 15;
// Bits of the flag words a template brings; the others (calibration) stay the logger's.
constexpr quint16 TemplateAlarmBits = 0x4FBF;
constexpr quint16 CalibrationAlarmBits = 0xB040;
constexpr quint32 StatusStoredReassessment = 1u << 30;
constexpr quint32 StatusLcdForcedOn = 1u << 31;
// Firmware up to 1.18 (major x 256 + minor) carries no calibration of its own.
constexpr int kLastUncalibratedFirmware = 0x0112;

// Channel 1's calibration polynomial for that firmware: seven little-endian
// singles, c0 (about 130.599) to c6.
constexpr unsigned char kDefaultPolynomial[28] = {
    0x47, 0x99, 0x02, 0x43, 0xfc, 0xa8, 0xe6, 0xbc, 0x81, 0x63, 0x3d, 0x36, 0xd1, 0xc1,
    0xec, 0xac, 0x66, 0x45, 0x05, 0xa9, 0xc9, 0x61, 0x39, 0x22, 0x7e, 0x49, 0xa1, 0x9a};

int HexValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

}  // namespace

TemplateRule::identity Cq4Mu::LoggersOwnFields() const
{
    // Family and firmware, trip counters and memory capacity, model (an HT
    // model stays one, with its probe and ambient sensor), serial, the sensors
    // fitted and their ranges with the status bits that name them, battery,
    // both channels' calibration and its dates, and the calibration bits of
    // both flag words.
    return {{{marker, 4}, {currentTrip, 4}, {recNbMax, 2}, {firmwareRevision, 1}, {modelName, modelNameLength},
             {batteryVoltage, 2}, {batteryUsage, 2}, {batteryPercent, 2}, {Ch(0, sensorBits), 2},
             {Ch(1, sensorBits), 2}, {Ch(0, rangeLow), 4}, {Ch(1, rangeLow), 4}, {Ch(0, calibCoef), 28},
             {Ch(1, calibCoef), 28}, {calDate, 3}, {calDueDate, 3}},
            {{status, 4, StatusIntTemp | StatusExtProbe | StatusHumidity | StatusOneChannel},
             {Ch(0, alarmFlags), 2, CalibrationAlarmBits},
             {Ch(1, alarmFlags), 2, CalibrationAlarmBits}},
            serialNumber,
            serialNumberLength};
}

void Cq4Mu::LoadTemplate(const QString &path)
{
    // The template is read into its own object: the logger's records, note and
    // read time stay as they are; only the configuration comes across.
    Cq4Mu source(nullptr);
    source.m_detachedSettings = *Settings();
    if (!source.LoadLoggerFile(path, false)) {
        m_errorText = source.ErrorText();
        return;
    }
    if (source.U8(marker) != 0xAA || source.U8(loggerType) != LoggerType::q4Mu) {
        Fail(tr("%1 is not a q4Mu data file.").arg(path));
        return;
    }
    m_errorText.clear();
    Vexlo = TemplateRule::Apply(Vexlo, source.Vexlo.left(q4MuHeader::Size), LoggersOwnFields());
    SetU16(recNb, 0);
    ClearAlarmCounts();
    for (int k = reassessmentFlags; k < startedBy; ++k)
        SetU8(k, 0);
    HeaderEncode::SetBits32(&Vexlo, status, StatusStoredReassessment, false);
}

void Cq4Mu::PrepareLogger(loggerStruct *)
{
    const settingStruct &settings = *Settings();

    // The configuration byte and the encoded-alarm bit go into the logger with
    // its configuration; showing or saving a recording keeps what its memory
    // holds.
    SetU8(configByte, 0);
    HeaderEncode::SetBits16(&Vexlo, Ch(0, alarmFlags), 1u << 7, true);
    // The model's measuring ranges go into the logger with its configuration;
    // showing or saving a recording keeps the ranges its memory holds.
    const quint32 channels = U32(status);
    const bool ht = IsHtModel(Text(modelName, modelNameLength));
    const bool newer = !ht && U8(firmwareMajor) >= 6;
    if ((channels & StatusIntTemp) || (channels & StatusHumidity) || newer) {
        SetS16(Ch(0, rangeLow), -40);
        SetS16(Ch(0, rangeHigh), 80);
    }
    if (!(channels & StatusIntTemp) && (channels & StatusHumidity)) {
        SetS16(Ch(1, rangeLow), 0);
        SetS16(Ch(1, rangeHigh), 100);
    }

    // A fresh mission: ready, nothing recorded, no reasons, no bookmarks. An
    // HT model starts without delay.
    quint32 flags = U32(status);
    if (ht)
        flags &= ~StatusStartDelay;
    flags |= 1u << 5;
    flags &= ~(StatusRunning | (1u << 6) | (1u << 7) | 0x00FF0000u);
    SetU32(status, flags);
    SetU16(recNb, 0);
    SetU8(bookmarkCount, 0);
    for (int channel : {0, 1}) {
        SetU16(Ch(channel, alarmFlags), U16(Ch(channel, alarmFlags)) & ~AlarmReachedMask);
        for (int field : {minValue, avgValue, maxValue})
            SetS16(Ch(channel, field), 0);
    }

    SetU32(pdfSize, quint32(m_pdfSize));
    HeaderEncode::SetBits32(&Vexlo, status, StatusFahrenheit, !settings.modeCelsius);
    SetU8(csvSeparator, HeaderEncode::CsvSeparator(settings.csvSepIndex));
    SetU8(decimalMark, HeaderEncode::DecimalMark(settings.csvDecIndex));
    SetU32(mktEnergy, HeaderEncode::FloatBits(settings.mktActivationEvergy));
    SetU8(language, quint8(settings.language & 0xFF));
    SetU8(startButtonDelay, quint8(settings.startButtonDelay & 0xFF));

    if ((U8(firmwareMajor) << 8 | U8(firmwareMinor)) <= kLastUncalibratedFirmware) {
        for (int k = 0; k < 28; ++k)
            SetU8(Ch(0, calibCoef) + k, kDefaultPolynomial[k]);
        SetU16(Ch(0, alarmFlags), U16(Ch(0, alarmFlags)) | AlarmCalibrationValid);
    }
    HeaderEncode::SetBits32(&Vexlo, status, StatusLcdForcedOn, settings.flagForceLcdOn);

    if (settings.modeUAEnable != 0) {
        // At most eleven bytes of name and the zero at byte 775.
        HeaderEncode::SetText(&Vexlo, startedBy, startedByLength, ConfiguredByName());
        HeaderEncode::SetDateBytes(&Vexlo, configDate, ConfiguredZoneNow().date());
    }
    SetU8(reserved228, 0);
}

void Cq4Mu::EraseCalibrationSettings()
{
    SetU16(Ch(0, alarmFlags), U16(Ch(0, alarmFlags)) & TemplateAlarmBits);
    SetU16(Ch(1, alarmFlags), U16(Ch(1, alarmFlags)) & ~AlarmCalibrationValid);
    for (int k = 0; k < 28; ++k)
        SetU8(Ch(0, calibCoef) + k, 0);
}

void Cq4Mu::SetRawDataBits(bool rawData, bool)
{
    HeaderEncode::SetBits16(&Vexlo, Ch(0, alarmFlags), AlarmRawData, rawData);
    // Firmware up to 1.18 takes a raw recording as uncalibrated.
    if ((U8(firmwareMajor) << 8 | U8(firmwareMinor)) <= kLastUncalibratedFirmware)
        HeaderEncode::SetBits16(&Vexlo, Ch(0, alarmFlags), AlarmCalibrationValid, !rawData);
}

CLoggerDriver::configureSteps Cq4Mu::ConfigureSteps() const
{
    // Template, then header; read back over the whole header, the PDF and the clock.
    return configureSteps{};
}

int Cq4Mu::MinimumInterval(const loggerStruct &logger) const
{
    // The high-temperature models take any interval.
    return IsHtModel(logger.modelName) ? 0 : 60;
}

bool Cq4Mu::SetTimerRecord(bool start, const QDateTime &when)
{
    SetClock(start ? startTime : stopTime, DateTimeControl2Rtcc(when));
    return true;
}

void Cq4Mu::SetStatusBit(int bit, bool on)
{
    if (bit >= 0 && bit <= 31)
        HeaderEncode::SetBits32(&Vexlo, status, 1u << bit, on);
}

CLoggerDriver::textField Cq4Mu::IdentityTextField(IdentityField field) const
{
    return PickField(field, {modelName, modelNameLength}, {serialNumber, serialNumberLength},
                     {description, descriptionLength});
}

bool Cq4Mu::SetPasswordField(const QString &password)
{
    // The field holds 16 coded bytes and a zero; a longer password would run
    // into the firmware revision.
    if (!HeaderEncode::SetPassword(&Vexlo, q4MuHeader::password, password))
        return Fail(tr("The password is longer than 16 bytes."));
    return true;
}

void Cq4Mu::SetTripCounters(bool maximum, quint16 value)
{
    SetU16(maximum ? maxTrip : currentTrip, value);
}

void Cq4Mu::ClearStatementOfAccuracy()
{
    SetU16(Ch(0, alarmFlags), U16(Ch(0, alarmFlags)) & ~AlarmStatementOfAccuracy);
}

void Cq4Mu::SetStatementOfAccuracy()
{
    SetU16(Ch(0, alarmFlags), U16(Ch(0, alarmFlags)) | AlarmStatementOfAccuracy);
}

QUrl Cq4Mu::CalCertUrl(bool *statement) const
{
    if (statement)
        *statement = false;
    const QString serial = Text(serialNumber, serialNumberLength);
    if (!LinkableSerial(serial))
        return QUrl();
    const QString model = Text(modelName, modelNameLength);
    const bool requested = U16(Ch(0, alarmFlags)) & AlarmStatementOfAccuracy;
    const int index = HexValue(serial.mid(2, 2));
    const bool recent = serial.startsWith(QLatin1String("4M")) && index >= 0x85;

    enum class Document { Report, PerLogger, Generic };
    Document document = Document::Report;
    if (model == QLatin1String("tarvi 1 way")) {
        const bool older = index >= 0x70 && index <= 0x84;
        document = serial.startsWith(QLatin1String("4M")) && !older ? Document::PerLogger : Document::Generic;
    } else if (model == QLatin1String("q4Mu") && requested) {
        document = recent ? Document::PerLogger : Document::Report;
    } else if (model == QLatin1String("q4MuH")) {
        document = recent ? Document::PerLogger : Document::Report;
    } else if ((model.endsWith(QLatin1String("HT")) || model == QLatin1String("Kalder")) && requested) {
        document = Document::PerLogger;
    } else if ((model == QLatin1String("q4") || requested) && recent) {
        document = Document::PerLogger;
    }

    QString path;
    switch (document) {
    case Document::Report:
        path = QStringLiteral("/Vexlo/calCert/CalCert_%1_Latest.pdf").arg(serial);
        break;
    case Document::Generic:
        path = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracyTarvi1Way.pdf");
        break;
    case Document::PerLogger: {
        // The third character dates the logger: 2010 plus its hexadecimal value.
        const int year = 2010 + HexValue(serial.mid(2, 1));
        path = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf").arg(year, 4, 10, QLatin1Char('0')).arg(serial);
        break;
    }
    }
    if (statement)
        *statement = document != Document::Report;
    return DocumentUrl(App(), path);
}

QUrl Cq4Mu::QualityReportUrl(const QString &ownSerial) const
{
    if (!LinkableSerial(ownSerial))
        return QUrl();
    const QString serial = Text(serialNumber, serialNumberLength);
    int year = 2018;
    if (serial.size() > 2) {
        static const QString letters = QStringLiteral("9ABCDEF6");
        const int at = letters.indexOf(serial.at(2));
        if (at >= 0)
            year = 2019 + at;
    }
    return DocumentUrl(App(), QStringLiteral("/Vexlo/%1/QualityReport_%2.pdf").arg(year).arg(ownSerial));
}
