// q4Lcd driver: the object, its header access and the shared clock conversions.
#include "loggers/q4lcd/cq4lcd.h"

#include "app/cmainapp.h"

#include <algorithm>
#include <limits>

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

QDateTime Cq4Lcd::Sec2TimeControl(int seconds)
{
    return LoggerClock::Sec2TimeControl(seconds);
}

int Cq4Lcd::DateTimeControl2Sec(const QDateTime &duration)
{
    return LoggerClock::DateTimeControl2Sec(duration);
}

quint8 Cq4Lcd::U8(int offset) const
{
    return (offset >= 0 && offset < Vexlo.size()) ? quint8(Vexlo.at(offset)) : 0;
}

quint16 Cq4Lcd::U16(int offset) const
{
    return quint16(U8(offset) | (U8(offset + 1) << 8));
}

quint32 Cq4Lcd::U32(int offset) const
{
    return quint32(U16(offset)) | (quint32(U16(offset + 2)) << 16);
}

void Cq4Lcd::SetU8(int offset, quint8 value)
{
    if (offset >= 0 && offset < Vexlo.size())
        Vexlo[offset] = char(value);
}

void Cq4Lcd::SetU16(int offset, quint16 value)
{
    SetU8(offset, quint8(value & 0xFF));
    SetU8(offset + 1, quint8(value >> 8));
}

void Cq4Lcd::SetU32(int offset, quint32 value)
{
    SetU16(offset, quint16(value & 0xFFFF));
    SetU16(offset + 2, quint16(value >> 16));
}

QString Cq4Lcd::Text(int offset, int fieldLength) const
{
    if (offset < 0 || fieldLength <= 0 || offset >= Vexlo.size())
        return QString();
    const QByteArray field = Vexlo.mid(offset, fieldLength);
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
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
    if (value == q4LcdHeader::NoMktValue)
        return false;
    if (celsius)
        *celsius = value / 100.0;
    return true;
}

bool Cq4Lcd::IsSignedSampleModel(const QString &modelName) const
{
    return modelName.endsWith(QLatin1String("LcdC")) || modelName.endsWith(QLatin1String("PexaC"));
}

namespace {
// German translations of the duration format use other unit letters; the logger
// and the reports expect d, h, m and s.
constexpr int kGermanLanguage = 2;

int ClampToInt(qint64 seconds)
{
    return int(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}
}

QString Cq4Lcd::DurationText(qint64 seconds) const
{
    const QDateTime value = Sec2TimeControl(ClampToInt(seconds));
    QString text = value.toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
    text.replace(QLatin1Char('u'), QLatin1Char('h'));
    if (Settings()->language == kGermanLanguage) {
        text = value.toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
        text.replace(QLatin1Char('S'), QLatin1Char('h'));
        text.replace(QLatin1Char('M'), QLatin1Char('m'));
        text.replace(QLatin1Char('T'), QLatin1Char('d'));
        text.chop(1);
        text.append(QLatin1Char('s'));
    }
    // Only three day digits: the thousands digit of the year goes.
    return text.mid(1);
}

QString Cq4Lcd::CalculateDurationMax(int interval, int channelCount)
{
    const qint64 channels = channelCount > 0 ? channelCount : 1;
    const qint64 seconds = qint64(interval) * U16(q4LcdHeader::nbRecordMax) / channels;
    QString text = Sec2TimeControl(ClampToInt(seconds))
                       .toString(tr("yyyy'd' hh'h'mm'm'ss's'"));
    if (Settings()->language == kGermanLanguage) {
        text.chop(1);
        text.append(QLatin1Char('s'));
    }
    text.append(QLatin1String(" max.)"));
    return QStringLiteral("(=") + text.mid(1);
}

loggerTableLayout Cq4Lcd::TableLayout() const
{
    using namespace q4LcdHeader;
    loggerTableLayout layout;
    layout.present = true;
    layout.model = strModel;
    layout.modelLength = strModelLength;
    layout.serial = strSerial;
    layout.serialLength = strSerialLength;
    layout.timeZone = zoneCode;
    layout.fwRevision = fwRevision;
    layout.battery = vBatt;
    layout.flags = alarmFlags;
    layout.bookmarks = bookmarkCount;
    layout.alarm[0] = {alarmLimit, alarmDelay, alarmTotal, alarmCounter, alarmFlags};
    layout.translateParameterNotSet = true;
    return layout;
}
