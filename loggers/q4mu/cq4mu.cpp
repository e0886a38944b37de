// q4Mu driver: the object, its header access, the clock conversions and the
// model rules every other slice uses.
#include "loggers/q4mu/cq4mu.h"

#include <QStringDecoder>

using namespace q4MuHeader;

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

int Cq4Mu::RecordCountField() const
{
    return U16(recNb);
}

QList<loggerTreeChannel> Cq4Mu::TreeChannels() const
{
    const quint16 temperature = U16(Ch(0, q4MuChannel::alarmFlags));
    const quint16 second = U16(Ch(1, q4MuChannel::alarmFlags));
    QList<loggerTreeChannel> rows{loggerTreeChannel{QStringLiteral("intTemp."), temperature}};
    if (U32(status) & StatusHumidity)
        rows << loggerTreeChannel{QStringLiteral("intHum."), second};
    else if (IsHtModel(ModelName()) && (U8(intHum) & 0x04))
        rows << loggerTreeChannel{QStringLiteral("ambient T."), second};
    return rows;
}

quint16 Cq4Mu::TreeAlarmWord() const
{
    // The logger's row lights every level reached on either channel.
    return U16(Ch(0, q4MuChannel::alarmFlags)) | U16(Ch(1, q4MuChannel::alarmFlags));
}

QDateTime Cq4Mu::Rtcc2DateTimeControl(q4MuRtccTimeDate record)
{
    // The firmware's reader takes the year digit by digit and stops at the first
    // one that is not decimal: a year byte 0x1A reads as year 1. Every other
    // field that is not BCD leaves the date-time unreadable.
    const int high = record.year >> 4;
    const int low = record.year & 0x0F;
    if (high <= 9 && low > 9)
        record.year = quint8(high);
    return LoggerClock::Rtcc2DateTimeControl(record);
}

q4MuRtccTimeDate Cq4Mu::DateTimeControl2Rtcc(const QDateTime &dateTime)
{
    return LoggerClock::DateTimeControl2Rtcc(dateTime);
}

QDateTime Cq4Mu::Sec2TimeControl(int seconds)
{
    return LoggerClock::Sec2TimeControl(seconds);
}

int Cq4Mu::DateTimeControl2Sec(const QDateTime &duration)
{
    return LoggerClock::DateTimeControl2Sec(duration);
}

quint8 Cq4Mu::U8(int offset) const
{
    return (offset >= 0 && offset < Vexlo.size()) ? quint8(Vexlo.at(offset)) : 0;
}

quint16 Cq4Mu::U16(int offset) const
{
    return quint16(U8(offset) | (U8(offset + 1) << 8));
}

quint32 Cq4Mu::U32(int offset) const
{
    return quint32(U16(offset)) | (quint32(U16(offset + 2)) << 16);
}

void Cq4Mu::SetU8(int offset, quint8 value)
{
    if (offset >= 0 && offset < Vexlo.size())
        Vexlo[offset] = char(value);
}

void Cq4Mu::SetU16(int offset, quint16 value)
{
    SetU8(offset, quint8(value & 0xFF));
    SetU8(offset + 1, quint8(value >> 8));
}

void Cq4Mu::SetU32(int offset, quint32 value)
{
    SetU16(offset, quint16(value & 0xFFFF));
    SetU16(offset + 2, quint16(value >> 16));
}

QString Cq4Mu::Text(int offset, int fieldLength) const
{
    if (offset < 0 || fieldLength <= 0 || offset >= Vexlo.size())
        return QString();
    QByteArray field = Vexlo.mid(offset, fieldLength);
    const int end = field.indexOf('\0');
    if (end >= 0)
        field.truncate(end);
    // The tab writes Latin-1, a new document UTF-8: a field that is not valid
    // UTF-8 was written as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(field);
    return utf8.hasError() ? QString::fromLatin1(field) : text;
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
    return modelName.endsWith(QLatin1String("HT")) || modelName.endsWith(QLatin1String("Kalder"));
}

bool Cq4Mu::IsNewerGeneration(const QString &modelName) const
{
    return !IsHtModel(modelName) && U8(firmwareMajor) >= 6;
}

int Cq4Mu::WordsPerSample() const
{
    const quint32 flags = U32(status);
    if (flags & (StatusIntTemp | StatusExtProbe))
        return 1;
    if (flags & StatusHumidity)
        return 2;
    if (flags & StatusOneChannel)
        return 1;
    return 0;
}

int Cq4Mu::ChannelCount(const QString &modelName) const
{
    const quint16 first = U16(Ch(0, q4MuChannel::sensorBits));
    const quint16 second = U16(Ch(1, q4MuChannel::sensorBits));
    int count = WordsPerSample();
    if (IsHtModel(modelName)) {
        if (first & 0x04)
            count = 1;
        if (second & 0x04)
            ++count;
    } else if (IsNewerGeneration(modelName) && (first & 0x0C)) {
        count = (second & 0x08) ? 2 : 1;
    }
    return count;
}

Cq4Mu::Layout Cq4Mu::RecordLayout(const QString &modelName) const
{
    const quint32 flags = U32(status);
    const bool newer = IsNewerGeneration(modelName);
    if (flags & StatusIntTemp)
        return Layout::A;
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
        if (!raw && (word & 0x4000))
            value -= 32768;
        break;
    case WordRule::M15:
        value = word & 0x7FFF;
        if (!raw && (word & 0x4000))
            value -= 32768;
        break;
    }
    return raw ? double(value) : value / 100.0;
}

loggerTableLayout Cq4Mu::TableLayout() const
{
    using namespace q4MuHeader;
    loggerTableLayout layout;
    layout.present = true;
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
    const auto block = [](int channel) {
        return tableAlarmBlock{channel + q4MuChannel::alarmLimit, channel + q4MuChannel::alarmDelay,
                               channel + q4MuChannel::alarmTotal, channel + q4MuChannel::alarmCounter,
                               channel + q4MuChannel::alarmFlags};
    };
    layout.alarm[0] = block(intTemp);
    layout.alarm[1] = block(intHum);
    layout.batteryRule = loggerTableLayout::Battery::Above260mV;
    layout.durationRule = loggerTableLayout::Duration::PerSensor;
    layout.second = loggerTableLayout::Second::HumidityOrAmbient;
    layout.channelsPerRecordFromSensors = true;
    layout.hasF0 = true;
    layout.hasCalDueRow = true;
    return layout;
}
