// CTableLogger: header fields of one selected logger for the table sections.
#include "views/tablelogger.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/recordedtimebase.h"

// Turns the raw header bytes of one logger into the numbers, texts, clocks and channel kinds that
// the table sections show. The constructor takes the field layout and the header image from the
// driver, and the methods then read that image at the layout's offsets. U8, U16 and U32 give 0
// where Has rejects the offset, so a logger without a driver needs no special handling in them.
// Second and Third choose the channels from the layout and the status bits, and the column count
// builds on their answers.
CTableLogger::CTableLogger(const loggerStruct *logger) : record(logger)
{
    driver = logger ? logger->m_driver.get() : nullptr;
    if (driver) {
        layout = driver->TableLayout();
        // The image has to be in place before the time base is applied, as assigning it afterwards
        // would overwrite the interval.
        m_image = driver->Vexlo;
        // The readings' own interval, not the one typed for the next recording.
        RecordedTimeBase(*driver).ApplyTo(&m_image);
    }
}

quint8 CTableLogger::U8(int offset) const
{
    return Has(offset) ? quint8(m_image.at(offset)) : 0;
}

quint16 CTableLogger::U16(int offset) const
{
    // Low byte first: bytes 34 12 read as 0x1234. A field that does not fit whole gives 0, not
    // half a value.
    return Has(offset, 2) ? quint16(U8(offset) | (U8(offset + 1) << 8)) : 0;
}

quint32 CTableLogger::U32(int offset) const
{
    // The high word is widened before the shift, because a quint16 of 0x8000 or more would
    // overflow a signed int.
    return Has(offset, 4) ? quint32(U16(offset)) | (quint32(U16(offset + 2)) << 16) : 0;
}

QString CTableLogger::Text(int offset, int length) const
{
    if (offset < 0 || length <= 0 || offset >= m_image.size())
        return QString();
    // mid() clips at the end of the image, and a field without a terminator is used at full
    // length.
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

QDateTime CTableLogger::RecordingStart(qint64 samples) const
{
    // The calculation needs both clocks; with either one absent, the start clock is given as
    // stored.
    if (!Has(layout.startClock, 8) || !Has(layout.stopClock, 8))
        return Clock(layout.startClock);
    return LoggerClock::RecordingStart(rtccTimeDate::FromBytes(m_image, layout.startClock),
                                       rtccTimeDate::FromBytes(m_image, layout.stopClock), samples, Interval());
}

QDateTime CTableLogger::RecordingStop(qint64 samples) const
{
    if (!Has(layout.startClock, 8) || !Has(layout.stopClock, 8))
        return Clock(layout.stopClock);
    return LoggerClock::RecordingStop(rtccTimeDate::FromBytes(m_image, layout.startClock),
                                      rtccTimeDate::FromBytes(m_image, layout.stopClock), samples, Interval());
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
        // Humidity is tested first, so with bits 26 and 27 both set it takes the second column and
        // Third() reports the light. With bit 27 alone, light is second and there is no third.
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
    // An external probe counts as a second channel but not here.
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
    // The header counts single values, so 101 values over 2 channels make 50 whole samples. Zero
    // channels give 0 instead of a division by zero.
    return channels > 0 ? RecordCountField() / channels : 0;
}

QString CTableLogger::BatteryText() const
{
    return HeaderText::BatteryText(U16(layout.battery), layout.batteryRule);
}

QString CTableLogger::TimeZoneText(const QString &daylight) const
{
    // High four bits are hours, the low two quarter hours, 0x04 the minus sign and 0x08 daylight
    // time: 0x5E gives -5:30 with the daylight text.
    const quint8 zone = U8(layout.timeZone);
    QString text = QString::asprintf((zone & 0x04) ? "-%d:%02d" : "+%d:%02d", zone >> 4, 15 * (zone & 0x03));
    if (zone & 0x08)
        text += QLatin1Char(' ') + daylight;
    return QStringLiteral("GMT:%1 ").arg(text);
}

qint64 CTableLogger::RecordingSeconds() const
{
    // The duration the logger was configured to record, the configuration
    // page's "Recording Duration"; nothing for an empty recording.
    if (RecordCountField() == 0 || !Has(layout.planned))
        return -1;
    if (layout.durationRule == loggerTableLayout::Duration::PlannedTimesInterval)
        return HeaderEncode::CountSeconds(U32(layout.planned), Interval());
    const int channels = record ? record->channelCount : 0;
    return channels > 0 ? HeaderEncode::CountSeconds(U32(layout.planned), Interval(), channels) : -1;
}

tableLoggerList ReadTableLoggers(const QList<const loggerStruct *> &records)
{
    tableLoggerList loggers;
    // Null records get an entry too, so positions match the selection.
    for (const loggerStruct *record : records)
        loggers.push_back(std::make_unique<CTableLogger>(record));
    return loggers;
}

QString CTableLogger::FirmwareText() const
{
    // A zero revision byte would put a null character in the text, so it is removed: 1, 5, 0 gives
    // "1.05".
    return QString::asprintf("%d.%02d%c", U8(layout.fwMajor), U8(layout.fwMinor),
                             Has(layout.fwRevision) ? char(U8(layout.fwRevision)) : ' ')
        .remove(QChar(0));
}
