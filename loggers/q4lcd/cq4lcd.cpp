// q4Lcd driver: the object, its header access and the shared clock conversions.
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/common/headerencode.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "shared/apphost.h"


// The read-back snapshot starts as a full header of 512 zero bytes, so it already has the header's
// size before the first copy is taken.
Cq4Lcd::Cq4Lcd(QObject *parent)
    : CLoggerDriver(parent, q4LcdHeader::Size), vexloMem(q4LcdHeader::Size, 0)
{
}

QString Cq4Lcd::ModelName() const
{
    return Text(q4LcdHeader::strModel, q4LcdHeader::strModelLength);
}

QString Cq4Lcd::SerialNumber() const
{
    return Text(q4LcdHeader::strSerial, q4LcdHeader::strSerialLength);
}

int Cq4Lcd::RecordCountField() const
{
    return U16(q4LcdHeader::nbRecord);
}

QList<loggerTreeChannel> Cq4Lcd::TreeChannels() const
{
    // The single channel carries the whole alarm word, not a decoded alarm state.
    return {loggerTreeChannel{QStringLiteral("intTemp."), U16(q4LcdHeader::alarmFlags)}};
}

QDateTime Cq4Lcd::Rtcc2DateTimeControl(q4LcdRtccTimeDate record)
{
    return LoggerClock::Rtcc2DateTimeControl(record);
}

q4LcdRtccTimeDate Cq4Lcd::DateTimeControl2Rtcc(const QDateTime &dateTime)
{
    return LoggerClock::DateTimeControl2Rtcc(dateTime);
}

QDateTime Cq4Lcd::Sec2TimeControl(qint64 seconds)
{
    return LoggerClock::Sec2TimeControl(seconds);
}

qint64 Cq4Lcd::DateTimeControl2Sec(const QDateTime &duration)
{
    return LoggerClock::DateTimeControl2Sec(duration);
}

// This and the accessors below work on Vexlo, the working header, not on the whole image in
// m_image or the snapshot in vexloMem. While a graph range has cut the header, they return the cut
// values.
quint8 Cq4Lcd::U8(int offset) const
{
    return HeaderFields::U8(Vexlo, offset);
}

quint16 Cq4Lcd::U16(int offset) const
{
    return HeaderFields::U16(Vexlo, offset);
}

quint32 Cq4Lcd::U32(int offset) const
{
    return HeaderFields::U32(Vexlo, offset);
}

// The setters change the working header in memory; storing it on a logger or in a data file is a
// separate step.
void Cq4Lcd::SetU8(int offset, quint8 value)
{
    HeaderFields::SetU8(&Vexlo, offset, value);
}

void Cq4Lcd::SetU16(int offset, quint16 value)
{
    HeaderFields::SetU16(&Vexlo, offset, value);
}

void Cq4Lcd::SetU32(int offset, quint32 value)
{
    HeaderFields::SetU32(&Vexlo, offset, value);
}

QString Cq4Lcd::Text(int offset, int fieldLength) const
{
    return HeaderText::Read(Vexlo, offset, fieldLength);
}

q4LcdRtccTimeDate Cq4Lcd::Clock(int offset) const
{
    return rtccTimeDate::FromBytes(Vexlo, offset);
}

void Cq4Lcd::SetClock(int offset, const q4LcdRtccTimeDate &record)
{
    record.ToBytes(&Vexlo, offset);
}

bool Cq4Lcd::MktValue(double *celsius) const
{
    const qint16 value = S16(q4LcdHeader::mktValue);
    // The marker is tested before scaling, otherwise an empty recording would show -327.68
    // degrees. On false the caller's variable is left untouched.
    if (value == q4LcdHeader::NoMktValue)
        return false;
    // A null pointer just asks whether there is a value. The field holds hundredths, and the
    // floating divisor keeps the fraction: 2157 gives 21.57, where an integer division would give
    // 21.
    if (celsius)
        *celsius = value / 100.0;
    return true;
}

bool Cq4Lcd::IsSignedSampleModel(const QString &modelName) const
{
    // The match is case-sensitive and at the end of the name, so any text after the suffix makes
    // the model count as unsigned.
    return modelName.endsWith(QLatin1String("LcdC")) || modelName.endsWith(QLatin1String("PexaC"));
}

QString Cq4Lcd::DurationText(qint64 seconds) const
{
    // The language is read from the settings at each call, so a text built earlier does not follow
    // a later change.
    return HeaderText::StopDelayText(seconds, Settings()->language);
}

QString Cq4Lcd::ConfiguredDurationText() const
{
    // Both words are unsigned 32-bit: the product needs 64 bits.
    return DurationText(HeaderEncode::CountSeconds(U32(q4LcdHeader::stopDelay), U32(q4LcdHeader::interval)));
}

QString Cq4Lcd::CalculateDurationMax(int interval, int channelCount)
{
    // The capacity comes from the working header, so the result depends on the logger loaded and
    // not just on the arguments.
    return HeaderText::DurationMaxText(interval, U16(q4LcdHeader::nbRecordMax), channelCount, Settings()->language);
}

QString Cq4Lcd::DescriptionText() const
{
    return Text(q4LcdHeader::strDeviceDescription, q4LcdHeader::strDeviceDescriptionLength);
}

quint32 Cq4Lcd::SensorStatus() const
{
    return U32(q4LcdHeader::status);
}

bool Cq4Lcd::ReassessmentRange(int *start, int *stop) const
{
    using namespace q4LcdHeader;
    const quint32 enable = flagReassessmentEnable;
    // Bit 0 of the reassessment word decides whether a range is stored; the two bounds are record
    // indexes, not times.
    return HeaderFields::StoredRange(Vexlo, reassessmentFlags, enable, reassessmentStart, reassessmentEnd,
                                     start, stop);
}

loggerTableLayout Cq4Lcd::TableLayout() const
{
    using namespace q4LcdHeader;
    // The layout holds byte offsets for a reader to apply to a header, not values of this logger:
    // strModel here is the constant 164, not the model's text.
    loggerTableLayout layout;
    layout.present = true;
    layout.model = strModel;
    layout.modelLength = strModelLength;
    layout.serial = strSerial;
    layout.serialLength = strSerialLength;
    layout.timeZone = zoneCode;
    layout.fwRevision = fwRevision;
    layout.battery = vBatt;
    layout.batteryRule = loggerTableLayout::Battery::BandsFrom260;
    layout.flags = alarmFlags;
    layout.bookmarks = bookmarkCount;
    // The first four offsets each start a row of four 16-bit words in the order HH, H, L, LL. The
    // L level is the third, so its limit is at 86 + 4 = 90 and its delay at 94 + 4 = 98.
    layout.alarm[0] = {alarmLimit, alarmDelay, alarmTotal, alarmCounter, alarmFlags};
    layout.translateParameterNotSet = true;
    return layout;
}
