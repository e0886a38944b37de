// Header fields into the logger record.
#include "loggers/common/recordcopy.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"

// Copies header bytes at the caller's offsets into the logger record and counts its readings.
// Bookmarks go through the view's ShownSamples; ReadingCount caps a series with CountedSamples, so
// recordCount, channelCount and dataY must be filled before it is called.
void RecordCopy::Identity(loggerStruct *logger, const QByteArray &header, quint16 type,
                          const IdentityFields &fields)
{
    logger->headerMarker = LoggerType::HeaderMarker;
    logger->loggerType = type;
    logger->modelName = HeaderText::Read(header, fields.model, fields.modelLength);
    logger->serialNumber = HeaderText::Read(header, fields.serial, fields.serialLength);
    logger->description = HeaderText::Read(header, fields.description, fields.descriptionLength);
    logger->password = HeaderText::Password(header, fields.password, fields.passwordLength);
}

void RecordCopy::ChannelAlarms(const QByteArray &header, int block, channelAlarmStruct *channel)
{
    channel->alarmFlags = HeaderFields::U16(header, block + 50);
    for (int k = 0; k < 4; ++k) {
        // The cast restores the sign: a word of 0xFF38 is -200, so -2.00 degrees.
        channel->alarmLimit[k] = qint16(HeaderFields::U16(header, block + 18 + 2 * k)) / 100.0;
        channel->alarmCounter[k] = qint16(HeaderFields::U16(header, block + 42 + 2 * k));
    }
}

void RecordCopy::Bookmarks(loggerStruct *logger, const QByteArray &header, int countOffset, int recordOffset,
                           quint32 recorded, const ShownSamples &shown)
{
    logger->markerCount = 0;
    const int bookmarks = qMin<int>(HeaderFields::U8(header, countOffset), 8);
    for (int i = 0; i < bookmarks; ++i) {
        const quint16 index = HeaderFields::U16(header, recordOffset + 2 * i);
        // With samples 10 to 20 shown, index 15 becomes 5 and 25 is dropped; kept ones close up at
        // the front.
        const int at = index < recorded ? shown.Of(index) : -1;
        if (at >= 0)
            logger->markerIndex[logger->markerCount++] = quint16(at);
    }
    for (int i = logger->markerCount; i < 8; ++i)
        logger->markerIndex[i] = 0;
}

qint64 RecordCopy::CountedSamples(const loggerStruct &logger)
{
    // The floor of 1 keeps a zero channel count from dividing by zero.
    return qMax(0, logger.recordCount) / qMax(1, logger.channelCount);
}

qint64 RecordCopy::ReadingCount(const loggerStruct &logger, int series)
{
    const qint64 values = series >= 0 && series < logger.dataY.size() ? logger.dataY.at(series).size() : 0;
    // One counted reading drawn as two points gives min(2, 1) = 1.
    return logger.recordCount > 0 ? qMin(values, CountedSamples(logger)) : values;
}
