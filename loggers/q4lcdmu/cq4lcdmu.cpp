// q4LcdMu driver: the object, its header access, sensors, battery, measuring
// range, tree rows, calibration-document address and sensor list.
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/common/headerencode.h"

#include "shared/apphost.h"
#include "shared/serverrequests.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordedtimebase.h"

#include <QRegularExpression>

#include <cstring>

using namespace q4LcdMuHeader;

// The read-back snapshot starts as 928 zero bytes, the full header size, so it has its full length
// before any configuration takes a real one.
Cq4LcdMu::Cq4LcdMu(QObject *parent)
    : CLoggerDriver(parent, Size), vexloMem(Size, 0)
{
}

QString Cq4LcdMu::ModelName() const
{
    return Text(strModel, strModelLength);
}

QString Cq4LcdMu::SerialNumber() const
{
    return Text(strSerial, strSerialLength);
}

// The raw 16-bit count from the working header; it is not checked here against the words the image
// really holds.
int Cq4LcdMu::RecordCountField() const
{
    return U16(nbRecord);
}

// Gives either one row per trip or one row per channel, never a mix. In trip mode with no trips
// decoded the list is empty, because the channel rows are not used as a fallback.
QList<loggerTreeChannel> Cq4LcdMu::TreeChannels() const
{
    QList<loggerTreeChannel> rows;
    // Both the program setting and the header's trip bit must be on; with either one off, a
    // recording made in trip mode is listed by channel.
    if (Settings()->modeHRLEnable != 0 && (U8(status2) & modeHRL)) {
        for (int i = 0; i < m_trips.size(); ++i) {
            loggerTreeChannel trip;
            trip.text = QString::number(i + 1);
            // Trip flags are kept as a signed 32-bit number, and only the low 16 bits, the size of
            // a header alarm word, go into the row.
            trip.alarmWord = quint16(m_trips.at(i).alarmFlags);
            trip.checked = false;
            trip.trip = true;
            trip.tripHasRecords = m_trips.at(i).recordCount != 0;
            rows << trip;
        }
        return rows;
    }
    rows << loggerTreeChannel{QStringLiteral("intTemp."), U16(intTemp + alarmFlags)};
    if (U32(status) & StatusHumidity)
        rows << loggerTreeChannel{QStringLiteral("intHum."), U16(intHum + alarmFlags)};
    if (U32(status) & StatusLight) {
        rows << loggerTreeChannel{QStringLiteral("intLight"), U16(lightAlarmFlags), true, true};
        // Beside humidity the light channel is neither drawn, tabled nor
        // reported, so its item offers no box to show it.
        rows.last().box = !(U32(status) & StatusHumidity);
    }
    return rows;
}

QString Cq4LcdMu::DescriptionText() const
{
    return Text(strDeviceDescription, strDeviceDescriptionLength);
}

// Returns the whole status word, not just the sensor bits 24 to 27, so a caller that wants only
// those must mask it with StatusSensors.
quint32 Cq4LcdMu::SensorStatus() const
{
    return U32(status);
}

// Goes by the requested kind alone and does not check that the logger has such a sensor, unlike
// LightRange. Both pointers must be valid; for a kind other than humidity or light they are left
// untouched.
bool Cq4LcdMu::SecondChannelRange(int kind, int *low, int *high) const
{
    if (kind == KindHumidity) {
        *low = S16(intHum + rangeLow);
        *high = S16(intHum + rangeHigh);
        return true;
    }
    if (kind == KindLight) {
        *low = S16(lightRangeLow);
        *high = S16(lightRangeHigh);
        return true;
    }
    return false;
}

// Succeeds only when the status word has the light bit; otherwise the outputs keep their old
// values, so the result must be tested before they are used.
bool Cq4LcdMu::LightRange(int *low, int *high) const
{
    if (!(U32(status) & StatusLight))
        return false;
    *low = S16(lightRangeLow);
    *high = S16(lightRangeHigh);
    return true;
}

quint16 Cq4LcdMu::SecondChannelAlarmWord() const
{
    // The levels the readings were recorded with, not those ticked for the
    // next recording.
    return HeaderFields::U16(RecordedTimeBase(*this).Applied(Vexlo), intHum + alarmFlags);
}

// A bit is set when either block has it. The humidity word is merged in without looking at the
// status word, so what it holds counts even on a logger without that channel.
quint16 Cq4LcdMu::TreeAlarmWord() const
{
    return U16(intHum + alarmFlags) | U16(intTemp + alarmFlags);
}

quint8 Cq4LcdMu::U8(int offset) const
{
    return HeaderFields::U8(Vexlo, offset);
}

quint16 Cq4LcdMu::U16(int offset) const
{
    return HeaderFields::U16(Vexlo, offset);
}

quint32 Cq4LcdMu::U32(int offset) const
{
    return HeaderFields::U32(Vexlo, offset);
}

// The four bytes are assembled as a little-endian integer and its bit pattern is copied, not
// converted: bytes 00 00 80 3F give 0x3F800000, which is 1.0. A cast from the integer would give
// its numeric value instead.
float Cq4LcdMu::F32(int offset) const
{
    const quint32 bits = U32(offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Cq4LcdMu::SetU8(int offset, quint8 value)
{
    HeaderFields::SetU8(&Vexlo, offset, value);
}

void Cq4LcdMu::SetU16(int offset, quint16 value)
{
    HeaderFields::SetU16(&Vexlo, offset, value);
}

void Cq4LcdMu::SetU32(int offset, quint32 value)
{
    HeaderFields::SetU32(&Vexlo, offset, value);
}

void Cq4LcdMu::SetF32(int offset, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    SetU32(offset, bits);
}

QString Cq4LcdMu::Text(int offset, int fieldLength) const
{
    return HeaderText::Read(Vexlo, offset, fieldLength);
}

// Writes the whole field, so no tail of a longer earlier text survives. The last byte is always 0:
// the 17-byte model field takes at most 16 bytes of text, and anything longer is cut.
void Cq4LcdMu::SetText(int offset, const QByteArray &bytes, int fieldLength)
{
    for (int i = 0; i < fieldLength; ++i)
        SetU8(offset + i, i < fieldLength - 1 && i < bytes.size() ? quint8(bytes.at(i)) : 0);
}

rtccTimeDate Cq4LcdMu::Clock(int offset) const
{
    return rtccTimeDate::FromBytes(Vexlo, offset);
}

void Cq4LcdMu::SetClock(int offset, const rtccTimeDate &record)
{
    record.ToBytes(&Vexlo, offset);
}

// A base set explicitly (0 or more) wins over the header version. Otherwise version 1.20 reads as
// 1 x 256 + 20 = 276 and gives 1024, while anything lower gives 512. A wrong base would shift
// every decoded sample.
int Cq4LcdMu::RecordsBase() const
{
    if (m_recordsBase >= 0)
        return m_recordsBase;
    return HeaderVersion() >= LayoutVersion ? RecordsStart : RecordsStartOld;
}

// Looks at m_image rather than Vexlo, since the working header may be changed while the records
// stay as read. An empty or too short image counts as unmarked, and the size test must come before
// the access.
bool Cq4LcdMu::ImageMarksTrips() const
{
    return m_image.size() > q4LcdMuHeader::status2 && (quint8(m_image.at(q4LcdMuHeader::status2)) & q4LcdMuHeader::modeHRL);
}

// The field holds hundredths, so 2215 gives 22.15. Passing null only asks whether a value exists;
// on false the output is not written.
bool Cq4LcdMu::MktValue(double *celsius) const
{
    const qint16 value = S16(intTemp + mktValue);
    if (value == NoMktValue)
        return false;
    if (celsius)
        *celsius = value / 100.0;
    return true;
}

int Cq4LcdMu::GetNbSensor() const
{
    const quint32 flags = U32(status);
    // A temperature bit takes precedence and counts as 1; the humidity bit counts as 2 only when
    // neither temperature bit is set. Status 0x0C000000 (humidity and light) therefore gives 2 + 1
    // = 3.
    const int temperature = (flags & (StatusIntTemp | StatusExtTemp)) ? 1 : (flags & StatusHumidity) ? 2 : 0;
    return temperature + ((flags & StatusLight) ? 1 : 0);
}

// Averages two percentages taken from separate header fields and stores the result back in the
// header. With vBatt 275 the first is 2500 / 50 = 50; with battLevel2 3800 the second is 320600 /
// 6411 = 50, so 50 is stored.
void Cq4LcdMu::MeasureBatteryCapacity()
{
    const quint32 volts = U16(vBatt);
    const quint32 level2 = U16(battLevel2);
    // The arithmetic is unsigned, so without the lower bound a reading under 250 would wrap to a
    // huge number instead of giving 0. A reading of 300 gives 100.
    const quint32 a = volts < 251 ? 0 : (volts * 100 - 25000) / 50;
    // The bound keeps 7006 - level2 from wrapping below zero; 595 gives exactly 100 and 7005
    // already rounds down to 0.
    const quint32 b = level2 > 7005 ? 0 : (7006 - level2) * 100 / 6411;
    SetU8(battCapacity, quint8((a + b) / 2));
}

void Cq4LcdMu::EraseCalibrationSettings()
{
    // The mask clears bits 15, 13, 12 and 6 and keeps the others, among them the alarm-reached
    // bits 8 to 11 and the raw-data bit 14.
    SetU16(intTemp + alarmFlags, U16(intTemp + alarmFlags) & 0x4FBF);
    // Seven 4-byte floats, header bytes 120 to 147; one byte more would overwrite lcdMenu at 148.
    for (int i = 0; i < 28; ++i)
        SetU8(intTemp + calibCoef + i, 0);
    // Here only the calibration-valid bit is dropped, and the loop below clears this block's two
    // floats.
    SetU16(intHum + alarmFlags, U16(intHum + alarmFlags) & 0x7FFF);
    for (int i = 0; i < 8; ++i)
        SetU8(intHum + calibCoef + i, 0);
}

// Starts from the range stored in the header and replaces it by model name only for a logger with
// the internal temperature bit or an external STS40 probe. A model that matches no branch, such as
// q4LcdMuH, keeps the stored range. Either pointer may be null.
void Cq4LcdMu::GetProductRange(int *low, int *high) const
{
    int l = S16(intTemp + rangeLow);
    int h = S16(intTemp + rangeHigh);
    const QString model = Text(strModel, strModelLength);
    if ((U32(status) & StatusIntTemp) || (U16(intTemp + sensorKind) & SensorExtProbe)) {
        auto ends = [&model](const char *tail) { return model.endsWith(QLatin1String(tail)); };
        if (model.contains(QLatin1String("LcdMuEL"))) {
            l = -90;
            h = 40;
        } else if (model.contains(QLatin1String("LcdMuC")) || model.contains(QLatin1String("Pexa-D"))) {
            l = -200;
            h = 130;
        } else if (model.contains(QLatin1String("tarvi TC")) || model.contains(QLatin1String("tarvi TB"))) {
            l = -200;
            h = 200;
        } else if (ends("LcdMuE") || ends("RE") || ends("TE") || ends("T1")) {
            l = -40;
            h = 130;
        }
    }
    if (low)
        *low = l;
    if (high)
        *high = h;
}

namespace {

struct StatementRow {
    const char *model;
    bool calDateYearZero;  // an uncalibrated logger (year byte 0) also gets the statement
    int threshold;         // first serial index with its own statement
    const char *generic;
    bool tarviYears;       // year code 6 stands for 2026
};

// Names are compared whole, so "tarvi T" does not catch "tarvi T1". Each model has one row, and
// the order of the rows does not matter.
const StatementRow kStatementRows[] = {
    {"tarvi T", false, 0x65, "VexloStatementOfAccuracyTarviT.pdf", true},
    {"tarvi T1", true, 0x65, "VexloStatementOfAccuracyTarviT1.pdf", true},
    {"tarvi TE", true, 0x65, "VexloStatementOfAccuracyTarviTE.pdf", true},
    {"tarvi TC", false, 0x65, "VexloStatementOfAccuracyTarviT.pdf", true},
    {"tarvi TB", false, 0x65, "VexloStatementOfAccuracyTarviT1.pdf", true},
    {"tarvi TH", false, 0x65, "VexloStatementOfAccuracyTarviTH.pdf", true},
    {"q4LcdMu", false, 0x88, "VexloStatementOfAccuracy_q4LcdMu.pdf", false},
    {"q4LcdMuH", false, 0x88, "VexloStatementOfAccuracy_q4LcdMuH.pdf", false},
    {"q4LcdMuE", false, 0x83, "VexloStatementOfAccuracy_q4LcdMu.pdf", false},
};

// Text that is not hexadecimal gives 0, which lies below every threshold in the table and so leads
// to the generic statement.
int HexOf(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

}  // namespace

// Chooses a statement of accuracy from the table first and a calibration report otherwise, then
// puts that path on the configured server. Model and serial for the table come from the arguments,
// but the statement bit, the calibration date and the probe number come from the working header,
// so both must describe the same logger.
QUrl Cq4LcdMu::CalCertUrl(const QString &modelName, const QString &serial, bool *statement) const
{
    // Cleared before the early return, so a rejected serial does not leave the caller with an old
    // value.
    if (statement)
        *statement = false;
    // The serial becomes part of the document's path: anything but letters,
    // digits and "-" could name another document or another server path.
    static const QRegularExpression safeSerial(QStringLiteral("^[A-Za-z0-9-]+$"));
    if (!safeSerial.match(serial).hasMatch())
        return QUrl();

    // The third character alone is the year code; together with the fourth it forms the index. For
    // "AB6612" the code is 6 and the index 0x66.
    const int yearCode = serial.size() > 2 ? HexOf(serial.mid(2, 1)) : 0;
    const int serialIndex = serial.size() > 2 ? HexOf(serial.mid(2, 2)) : 0;
    const bool requested = U16(intTemp + alarmFlags) & AlarmStatement;
    QString path;
    for (const StatementRow &row : kStatementRows) {
        if (modelName != QLatin1String(row.model))
            continue;
        if (!requested && !(row.calDateYearZero && U8(calDate + 2) == 0))
            continue;
        if (serialIndex >= row.threshold) {
            // One hexadecimal digit covers 2010 to 2025, and the tarvi rows reuse 6 for 2026.
            // Serial "AB6612" of a tarvi T1 has index 0x66, at or above 0x65, and gets the 2026
            // folder; "AB8912" of a q4LcdMu gets 2018.
            const int year = (row.tarviYears && yearCode == 6) ? 2026 : 2010 + yearCode;
            path = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf")
                       .arg(year, 4, 10, QLatin1Char('0'))
                       .arg(serial);
        } else {
            path = QStringLiteral("/Vexlo/calCert/") + QLatin1String(row.generic);
        }
        if (statement)
            *statement = true;
        break;
    }
    // Reached without a path when the model is not in the table or no statement applies to it. For
    // TE and T1 models with a probe number the report is named after the probe, padded to eight
    // digits: 0x1A2B gives CalCert_00001A2B_Latest.pdf.
    if (path.isEmpty()) {
        const QString model = Text(strModel, strModelLength);
        const quint32 probe = U32(probeId);
        if ((model.endsWith(QLatin1String("TE")) || model.endsWith(QLatin1String("T1"))) && probe != 0)
            path = QStringLiteral("/Vexlo/calCert/") + QString::asprintf("CalCert_%08X_Latest.pdf", probe);
        else
            path = QStringLiteral("/Vexlo/calCert/CalCert_%1_Latest.pdf").arg(Text(strSerial, strSerialLength));
    }

    const CAppHost *app = App();
    QUrl url(app && !app->ServerAddress().isEmpty() ? app->ServerAddress()
                                                    : QString::fromLatin1(ServerRequest::DefaultServerAddress));
    // An address entered without a scheme parses as a bare path with no host, so testing validity
    // alone would not catch it.
    if (!url.isValid() || url.host().isEmpty())
        url = QUrl(QString::fromLatin1(ServerRequest::DefaultServerAddress));
    // Only the host and port of the configured address remain: the scheme is forced, and
    // credentials, query, fragment and any path are dropped or replaced.
    url.setScheme(QStringLiteral("https"));
    url.setUserInfo(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QString Cq4LcdMu::CalCertLinkText(const QString &modelName, const QString &serial) const
{
    bool statement = false;
    const QUrl url = CalCertUrl(modelName, serial, &statement);
    // An empty address means the serial was rejected, and the empty text tells the caller to show
    // no link.
    if (url.isEmpty())
        return QString();
    const QString words = statement ? tr("Statement of Accuracy") : tr("Calibration Report");
    return QStringLiteral("<a href=\"") + url.toString(QUrl::FullyEncoded).toHtmlEscaped() + QStringLiteral("\">")
           + words.toHtmlEscaped() + QStringLiteral("</a>");
}

// Each sensor-kind bit adds its own lines independently, so a logger with several bits lists
// several sensors, in the order of the tests below. With no bit set only the model name is
// returned.
QString Cq4LcdMu::GetSensorInfo() const
{
    const quint16 kind = U16(intTemp + sensorKind);
    QString text = Text(strModel, strModelLength);
    if (kind & (1u << 2))
        text += QStringLiteral("\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C\tRange:-40 +80°C");
    // The same bit as SensorExtProbe; the probe number is shown as eight hexadecimal digits, the
    // form CalCertUrl uses in the report's name.
    if (kind & (1u << 6))
        text += QString::asprintf("\r\nTemperature Ext.:\tSTS40 - %08X - Accuracy:", U32(probeId))
                + QStringLiteral("±0.2°C\tRange:-40 +130°C");
    if (kind & (1u << 3))
        text += QStringLiteral("\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C\t\tRange:-40 +80°C"
                               "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H.\tRange:0 +100%");
    if (kind & (1u << 0))
        text += QStringLiteral("\r\nTemperature Int.:\tNTC - Accuracy:±0.3°C\tRange:-40 +80°C");
    if (kind & (1u << 1))
        text += QStringLiteral("\r\nTemperature Ext.:\tNTC - Accuracy:±0.3°C\tRange:-40 +130°C");
    if (kind & (1u << 4))
        text += QStringLiteral("\r\nTemperature Ext.:\tRTD - Accuracy:±0.5°C\tRange:-200 +200°C");
    return text;
}

QString Cq4LcdMu::DurationText(qint64 seconds) const
{
    return HeaderText::StopDelayText(seconds, Settings()->language);
}

QString Cq4LcdMu::ConfiguredDurationText(int channelCount) const
{
    if (channelCount <= 0)
        return QString();
    // The interval first passes through LoggerInterval, so 86400 stays as it is while 90000 counts
    // as 300, matching what a configuration would give the logger.
    return DurationText(HeaderEncode::CountSeconds(U32(q4LcdMuHeader::stopDelay),
                                                   quint32(LoggerInterval(U32(q4LcdMuHeader::interval))), channelCount));
}

// The capacity comes from the working header, so a header must be loaded or prepared first. The
// interval is passed on as given, without the one-day limit that ConfiguredDurationText applies.
QString Cq4LcdMu::CalculateDurationMax(int interval, int channelCount)
{
    return HeaderText::DurationMaxText(interval, U16(nbRecordMax), channelCount, Settings()->language);
}

// Turns false once EraseCalibrationSettings has run, since its mask drops this bit.
bool Cq4LcdMu::CalibratedForStatement() const
{
    // Top bit of the first channel's alarm and calibration word.
    return U16(intTemp + alarmFlags) & 0x8000;
}
