// q4Mu driver: the object, its header access, the clock conversions and the
// model rules every other slice uses.
#include "loggers/q4mu/cq4mu.h"
#include "loggers/common/headerencode.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "loggers/common/modelrules.h"
#include "loggers/common/recordedtimebase.h"
#include "loggers/common/recordingclock.h"

using namespace q4MuHeader;

// Working header, snapshot and backup all have the header's 784 bytes; the last two start as
// zeros, so they have full length before the first snapshot or backup is taken.
Cq4Mu::Cq4Mu(QObject *parent)
    : CLoggerDriver(parent, Size), vexloMem(Size, 0), m_vexloBackup(Size, 0)
{
}

QString Cq4Mu::ModelName() const
{
    return Text(modelName, modelNameLength);
}

QString Cq4Mu::SerialNumber() const
{
    return Text(serialNumber, serialNumberLength);
}

// Counts record words, not samples: 100 samples of a two-channel recording give 200.
// WordsPerSample() tells how many words make one sample.
int Cq4Mu::RecordCountField() const
{
    return U16(recNb);
}

// Channel 1 has a row whatever the header holds. The second row follows the status word first, so
// a set humidity bit hides the ambient row even on an HT model; with neither condition met there
// is one row.
QList<loggerTreeChannel> Cq4Mu::TreeChannels() const
{
    const quint16 temperature = U16(Ch(0, q4MuChannel::alarmFlags));
    const quint16 second = U16(Ch(1, q4MuChannel::alarmFlags));
    QList<loggerTreeChannel> rows{loggerTreeChannel{QStringLiteral("intTemp."), temperature}};
    if (U32(status) & StatusHumidity)
        rows << loggerTreeChannel{QStringLiteral("intHum."), second};
    else if (IsHtModel(ModelName()) && (U8(intHum) & 0x04))
        rows << loggerTreeChannel{QStringLiteral("ambient T."), second, true, true};
    return rows;
}

QString Cq4Mu::DescriptionText() const
{
    return Text(description, descriptionLength);
}

// The whole status word, so state bits such as StatusRunning come along with the sensor bits and a
// caller has to mask.
quint32 Cq4Mu::SensorStatus() const
{
    return U32(status);
}

// Tests the bit alone; TreeChannels() also asks for an HT model before it shows an ambient row.
bool Cq4Mu::AmbientSensor() const
{
    // Bit 2 of the second channel's sensor bits: the ambient sensor of an HT model.
    return U16(Ch(1, q4MuChannel::sensorBits)) & 0x04;
}

// The kind is ignored and both pointers are written unchecked, so neither may be null. The limits
// are read as signed words: 0xF060 gives -4000.
bool Cq4Mu::SecondChannelRange(int, int *low, int *high) const
{
    *low = S16(Ch(1, q4MuChannel::rangeLow));
    *high = S16(Ch(1, q4MuChannel::rangeHigh));
    return true;
}

quint16 Cq4Mu::SecondChannelAlarmWord() const
{
    // The levels the readings were recorded with, not those ticked for the
    // next recording.
    return HeaderFields::U16(RecordedTimeBase(*this).Applied(Vexlo), Ch(1, q4MuChannel::alarmFlags));
}

// The full words are combined, so bits outside AlarmReachedMask pass through as well: 0x0100 and
// 0x0420 give 0x0520.
quint16 Cq4Mu::TreeAlarmWord() const
{
    // The logger's row lights every level reached on either channel.
    return U16(Ch(0, q4MuChannel::alarmFlags)) | U16(Ch(1, q4MuChannel::alarmFlags));
}

QDateTime Cq4Mu::Rtcc2DateTimeControl(q4MuRtccTimeDate record)
{
    // The firmware's reader takes the year digit by digit; every other field
    // that is not BCD leaves the date-time unreadable.
    return LoggerClock::Rtcc2DateTimeControl(LoggerClock::YearByDigits(record));
}

q4MuRtccTimeDate Cq4Mu::DateTimeControl2Rtcc(const QDateTime &dateTime)
{
    return LoggerClock::DateTimeControl2Rtcc(dateTime);
}

QDateTime Cq4Mu::Sec2TimeControl(qint64 seconds)
{
    return LoggerClock::Sec2TimeControl(seconds);
}

qint64 Cq4Mu::DateTimeControl2Sec(const QDateTime &duration)
{
    return LoggerClock::DateTimeControl2Sec(duration);
}

quint8 Cq4Mu::U8(int offset) const
{
    return HeaderFields::U8(Vexlo, offset);
}

quint16 Cq4Mu::U16(int offset) const
{
    return HeaderFields::U16(Vexlo, offset);
}

quint32 Cq4Mu::U32(int offset) const
{
    return HeaderFields::U32(Vexlo, offset);
}

void Cq4Mu::SetU8(int offset, quint8 value)
{
    HeaderFields::SetU8(&Vexlo, offset, value);
}

void Cq4Mu::SetU16(int offset, quint16 value)
{
    HeaderFields::SetU16(&Vexlo, offset, value);
}

void Cq4Mu::SetU32(int offset, quint32 value)
{
    HeaderFields::SetU32(&Vexlo, offset, value);
}

QString Cq4Mu::Text(int offset, int fieldLength) const
{
    return HeaderText::Read(Vexlo, offset, fieldLength);
}

q4MuRtccTimeDate Cq4Mu::Clock(int offset) const
{
    return rtccTimeDate::FromBytes(Vexlo, offset);
}

void Cq4Mu::SetClock(int offset, const q4MuRtccTimeDate &record)
{
    record.ToBytes(&Vexlo, offset);
}

bool Cq4Mu::IsHtModel(const QString &modelName)
{
    return ModelRules::IsHighTemperatureModel(modelName);
}

// An HT model is never of the newer generation, whatever its firmware; RecordLayout() and
// ChannelCount() rely on this to keep the two apart.
bool Cq4Mu::IsNewerGeneration(const QString &modelName) const
{
    return !IsHtModel(modelName) && U8(firmwareMajor) >= 6;
}

int Cq4Mu::WordsPerSample() const
{
    const quint32 flags = U32(status);
    // Tested before humidity: a status word with both StatusIntTemp and StatusHumidity counts one
    // word per sample.
    if (flags & (StatusIntTemp | StatusExtProbe))
        return 1;
    if (flags & StatusHumidity)
        return 2;
    if (flags & StatusOneChannel)
        return 1;
    return 0;
}

// Starts from the status word's count and lets the sensor bits override it, so the result can
// differ from WordsPerSample(). Older models that are not HT keep the status word's count.
int Cq4Mu::ChannelCount(const QString &modelName) const
{
    const quint16 first = U16(Ch(0, q4MuChannel::sensorBits));
    const quint16 second = U16(Ch(1, q4MuChannel::sensorBits));
    int count = WordsPerSample();
    if (IsHtModel(modelName)) {
        if (first & 0x04)
            count = 1;
        // Adds to what stands so far: with both bits set the count is 1 + 1 = 2; with the first
        // bit clear it adds to the status word's count.
        if (second & 0x04)
            ++count;
    } else if (IsNewerGeneration(modelName) && (first & 0x0C)) {
        // The second channel's bit 3 alone decides here: sensor bits 0x08 and 0x08 give 2 even if
        // the status word said 1.
        count = (second & 0x08) ? 2 : 1;
    }
    return count;
}

// The order of the tests is part of the rule, because several conditions can hold at once; the
// first match wins.
Cq4Mu::Layout Cq4Mu::RecordLayout(const QString &modelName) const
{
    const quint32 flags = U32(status);
    const bool newer = IsNewerGeneration(modelName);
    if (flags & StatusIntTemp)
        return Layout::A;
    // Takes HT models with the humidity bit too, since they never count as newer; layout C is left
    // for those without it.
    if ((flags & StatusHumidity) && !newer)
        return Layout::B;
    if (IsHtModel(modelName))
        return Layout::C;
    if (newer && (flags & StatusHumidity))
        return Layout::D;
    if (newer)
        return Layout::E;
    return Layout::F;
}

// Turns one record word into a reading in hundredths, or with raw into the plain number without
// sign or scaling.
double Cq4Mu::DecodeWord(quint16 word, WordRule rule, bool raw)
{
    int value = word;
    switch (rule) {
    case WordRule::T14:
        // A 14-bit two's-complement number; the two top bits are not masked.
        if (!raw && (word & 0x2000))
            value -= 16384;
        break;
    case WordRule::U:
        break;
    case WordRule::S15:
        // Bit 14 is the sign and bit 15 stays in the value: 0x7F9C gives -1.00, but 0xFF9C gives
        // 326.68.
        if (!raw && (word & 0x4000))
            value -= 32768;
        break;
    case WordRule::M15:
        // Bit 15 is dropped before the sign test, so 0xFF9C and 0x7F9C both give -1.00. The mask
        // applies to raw values too: raw 0xFF9C is 32668.
        value = word & 0x7FFF;
        if (!raw && (word & 0x4000))
            value -= 32768;
        break;
    }
    return raw ? double(value) : value / 100.0;
}

// Hands out byte offsets into the header, not values, together with the rules for reading them.
// Channel fields are offsets within a channel record and need intTemp or intHum added.
loggerTableLayout Cq4Mu::TableLayout() const
{
    using namespace q4MuHeader;
    loggerTableLayout layout;
    layout.present = true;
    // Here modelName is the header offset 244, not the logger's name.
    layout.model = modelName;
    layout.modelLength = modelNameLength;
    layout.serial = serialNumber;
    layout.serialLength = serialNumberLength;
    layout.description = description;
    layout.descriptionLength = descriptionLength;
    layout.timeZone = timeZone;
    layout.fwRevision = firmwareRevision;
    layout.battery = batteryVoltage;
    layout.humRange = intHum + q4MuChannel::rangeLow;
    layout.flags = intTemp + q4MuChannel::alarmFlags;
    layout.calDue = calDueDate;
    layout.sensorKind = intTemp + q4MuChannel::sensorBits;
    layout.probe = intHum + q4MuChannel::sensorBits;
    layout.bookmarks = bookmarkCount;
    layout.stat2 = intHum + q4MuChannel::minValue;
    // Makes a channel's alarm offsets absolute: for intHum the flags lie at 148 + 50 = 198.
    const auto block = [](int channel) {
        return tableAlarmBlock{channel + q4MuChannel::alarmLimit, channel + q4MuChannel::alarmDelay,
                               channel + q4MuChannel::alarmTotal, channel + q4MuChannel::alarmCounter,
                               channel + q4MuChannel::alarmFlags};
    };
    layout.alarm[0] = block(intTemp);
    layout.alarm[1] = block(intHum);
    layout.batteryRule = loggerTableLayout::Battery::BandsFrom260;
    layout.durationRule = loggerTableLayout::Duration::PlannedPerChannel;
    layout.second = loggerTableLayout::Second::HumidityOrAmbient;
    layout.channelsPerRecordFromSensors = true;
    layout.hasF0 = true;
    layout.hasCalDueRow = true;
    return layout;
}

// Only channel 1's alarm word carries the request; the same bit in channel 2's word is not looked
// at.
bool Cq4Mu::StatementOfAccuracyRequested() const
{
    return U16(Ch(0, q4MuChannel::alarmFlags)) & q4MuChannel::AlarmStatementOfAccuracy;
}

// The capacity is in record words, which the channels share: 16000 words hold 8000 samples of two
// channels.
QString Cq4Mu::CalculateDurationMax(int interval, int channelCount)
{
    // A channel count of 0 (no layout bit) is taken as one channel.
    return HeaderText::DurationMaxText(interval, U16(recNbMax), channelCount, Settings()->language);
}

QString Cq4Mu::ConfiguredDurationText(int channelCount) const
{
    // ChannelCount() can return 0; that gives an empty text here, while CalculateDurationMax()
    // treats it as one channel.
    if (channelCount <= 0)
        return QString();
    return HeaderText::StopDelayText(
        HeaderEncode::CountSeconds(U32(q4MuHeader::stopDelay), U32(q4MuHeader::samplingInterval), channelCount), Settings()->language);
}
