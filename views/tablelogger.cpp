// CTableLogger: header fields of one selected logger for the table sections.
#include "views/tablelogger.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerclock.h"

CTableLogger::CTableLogger(const loggerStruct *logger) : record(logger)
{
    driver = logger ? logger->m_driver.get() : nullptr;
    if (driver) {
        layout = driver->TableLayout();
        m_image = driver->Vexlo;
    }
}

quint8 CTableLogger::U8(int offset) const
{
    return Has(offset) ? quint8(m_image.at(offset)) : 0;
}

quint16 CTableLogger::U16(int offset) const
{
    return Has(offset, 2) ? quint16(U8(offset) | (U8(offset + 1) << 8)) : 0;
}

quint32 CTableLogger::U32(int offset) const
{
    return Has(offset, 4) ? quint32(U16(offset)) | (quint32(U16(offset + 2)) << 16) : 0;
}

QString CTableLogger::Text(int offset, int length) const
{
    if (offset < 0 || length <= 0 || offset >= m_image.size())
        return QString();
    const QByteArray field = m_image.mid(offset, length);
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

QDateTime CTableLogger::Clock(int offset) const
{
    if (!Has(offset, 8))
        return QDateTime();
    return LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(m_image, offset));
}

bool CTableLogger::AmbientProbe() const
{
    if (layout.second != loggerTableLayout::Second::HumidityOrAmbient || !record)
        return false;
    const bool htModel = record->modelName.endsWith(QLatin1String("HT"))
                         || record->modelName.endsWith(QLatin1String("Kalder"));
    return htModel && (U8(layout.probe) & 0x04);
}

CTableLogger::Channel CTableLogger::Second() const
{
    switch (layout.second) {
    case loggerTableLayout::Second::HumidityOrAmbient:
        if (StatusBit(26))
            return Channel::Humidity;
        return AmbientProbe() ? Channel::Ambient : Channel::None;
    case loggerTableLayout::Second::HumidityOrLight:
        if (StatusBit(26))
            return Channel::Humidity;
        return StatusBit(27) ? Channel::Light : Channel::None;
    case loggerTableLayout::Second::ExternalProbe:
        return Channel::External;
    case loggerTableLayout::Second::None:
        break;
    }
    return Channel::None;
}

bool CTableLogger::SecondAlarm() const
{
    const Channel second = Present() ? Second() : Channel::None;
    return second == Channel::Humidity || second == Channel::Ambient || second == Channel::Light;
}

CTableLogger::Channel CTableLogger::Third() const
{
    // A logger with both humidity and light sensors shows its light third.
    if (layout.second == loggerTableLayout::Second::HumidityOrLight && StatusBit(26) && StatusBit(27))
        return Channel::Light;
    return Channel::None;
}

int CTableLogger::ValueColumns() const
{
    if (!Present())
        return 0;
    return 1 + (Second() != Channel::None ? 1 : 0) + (Third() != Channel::None ? 1 : 0);
}

int CTableLogger::ChannelsPerRecord() const
{
    if (!layout.channelsPerRecordFromSensors)
        return 1;
    return record ? record->channelCount : 0;
}

qint64 CTableLogger::SampleCount() const
{
    const int channels = ChannelsPerRecord();
    return channels > 0 ? RecordCountField() / channels : 0;
}

QString CTableLogger::BatteryText() const
{
    return HeaderText::BatteryText(U16(layout.battery), layout.batteryRule);
}

QString CTableLogger::TimeZoneText(const QString &daylight) const
{
    const quint8 zone = U8(layout.timeZone);
    QString text = QString::asprintf((zone & 0x04) ? "-%d:%02d" : "+%d:%02d", zone >> 4, 15 * (zone & 0x03));
    if (zone & 0x08)
        text += QLatin1Char(' ') + daylight;
    return QStringLiteral("GMT:%1 ").arg(text);
}

qint64 CTableLogger::RecordingSeconds() const
{
    const qint64 count = RecordCountField();
    const qint64 interval = Interval();
    if (count == 0)
        return -1;
    switch (layout.durationRule) {
    case loggerTableLayout::Duration::FirstToLastSample:
        // From the first sample to the last, as the trip duration.
        return (count - 1) * interval;
    case loggerTableLayout::Duration::PlannedTimesInterval:
        return qint64(U32(layout.planned)) * interval;
    case loggerTableLayout::Duration::PerSensor: {
        const quint32 status = Status();
        int n = 0;
        if (layout.second == loggerTableLayout::Second::HumidityOrAmbient && record
            && (record->modelName.endsWith(QLatin1String("HT")) || record->modelName.endsWith(QLatin1String("Kalder")))) {
            const int k = (U16(layout.sensorKind) >> 2) & 1;
            n = (U8(layout.probe) & 0x04) ? k + 1 : k;
        } else {
            const int b = (status & (3u << 24)) ? 1 : (status & (1u << 26)) ? 2 : (status & (1u << 27)) ? 1 : 0;
            if (layout.second == loggerTableLayout::Second::HumidityOrLight)
                n = (status & (3u << 24)) ? 1 : (status & (3u << 26)) ? 2 : 0;
            else if (U8(layout.fwMajor) < 6)
                n = b;
            else
                n = ((U16(layout.sensorKind) & 0x04) ? 1 : b) + ((U8(layout.probe) & 0x08) ? 1 : 0);
        }
        // Fewer records than sensors form no recording (never a negative time).
        if (n == 0 || count / n < 1)
            return -1;
        return (count / n - 1) * interval;
    }
    }
    return -1;
}

tableLoggerList ReadTableLoggers(const QList<const loggerStruct *> &records)
{
    tableLoggerList loggers;
    for (const loggerStruct *record : records)
        loggers.push_back(std::make_unique<CTableLogger>(record));
    return loggers;
}

QString CTableLogger::FirmwareText() const
{
    return QString::asprintf("%d.%02d%c", U8(layout.fwMajor), U8(layout.fwMinor),
                             Has(layout.fwRevision) ? char(U8(layout.fwRevision)) : ' ')
        .remove(QChar(0));
}
