// q4Lcd driver: header into the logger record, record decoding, statistics, the
// alarm re-evaluation and the reassessment and graph ranges.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/alarmpass.h"
#include "loggers/common/configuredzone.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/hundredthsfield.h"
#include "loggers/common/rangecut.h"
#include "loggers/common/recordcopy.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/recordword.h"
#include "loggers/common/seriesstats.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/cmkt.h"

#include <cmath>
#include <limits>

double Cq4Lcd::DecodeRecord(quint16 word, bool rawData, bool signedModel)
{
    if (rawData)
        return double(word);
    if (signedModel)
        return qint16(word) / 100.0;
    return RecordWord::Celsius(word);
}

int Cq4Lcd::RecordsInImage() const
{
    return m_image.size() <= q4LcdHeader::RecordsStart ? 0 : int((m_image.size() - q4LcdHeader::RecordsStart) / 2);
}

int Cq4Lcd::FirstRecord() const
{
    return m_storedRangeShown ? m_shownFirst : 0;
}

RecordCopy::ShownSamples Cq4Lcd::ShownSamples() const
{
    return {m_storedRangeShown, m_shownFirst, m_shownLast};
}

QDateTime Cq4Lcd::WholeStartTime(const loggerStruct &logger) const
{
    return m_fileLoaded ? m_fileStartTime : logger.startTime;
}

void Cq4Lcd::CopyBookmarks(loggerStruct *logger)
{
    using namespace q4LcdHeader;
    RecordCopy::Bookmarks(logger, Vexlo, bookmarkCount, bookmarkRecord,
                          m_fileLoaded ? m_fileRecordCount : U16(nbRecord), ShownSamples());
}

void Cq4Lcd::CopyQ4Lcd2Log(loggerStruct *logger)
{
    using namespace q4LcdHeader;
    logger->loggerPath = m_memoryPath;
    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(familyCode, LoggerType::q4Lcd);
    RecordCopy::Identity(logger, Vexlo, LoggerType::q4Lcd,
                         {strModel, strModelLength, strSerial, strSerialLength, strDeviceDescription,
                          strDeviceDescriptionLength, strPassword, strPasswordLength});

    logger->statusFlags = U32(status);
    logger->rangeLow1 = S16(rangeLow);
    logger->rangeHigh1 = S16(rangeHigh);
    logger->recordCount = U16(nbRecord);
    logger->channelCount = 1;
    channelAlarmStruct &ch = logger->channel[0];
    ch.rangeLow = S16(rangeLow);
    ch.rangeHigh = S16(rangeHigh);
    RecordCopy::ChannelAlarms(Vexlo, sensorKind, &ch);
    logger->firmwareVersion = quint16(U8(fwMajor) << 8 | U8(fwMinor));
    logger->samplingInterval = U32(interval);

    // Bookmarks that point past the recording would mark rows that do not exist.
    // They count from the start of the whole recording, also while a stored
    // reassessment range narrows the header.
    CopyBookmarks(logger);

    logger->connected = 1;
    logger->q5Loaded = 0;
    logger->locked = 0;
    logger->loadedFromFile = 0;
    logger->showChannel1 = 1;
    logger->showChannel2 = 0;
    logger->rangeToData = 0;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;
    logger->maxSampleIndex2 = logger->minSampleIndex2 = -1;
}

QDateTime Cq4Lcd::RecordedFirst() const
{
    using namespace q4LcdHeader;
    return LoggerClock::RecordingStart(Clock(startClock), Clock(stopClock), U16(nbRecord), U32(interval));
}

QDateTime Cq4Lcd::RecordedLast() const
{
    using namespace q4LcdHeader;
    return LoggerClock::RecordingStop(Clock(startClock), Clock(stopClock), U16(nbRecord), U32(interval));
}

bool Cq4Lcd::DecodeReadings(loggerStruct *logger, bool raw)
{
    using namespace q4LcdHeader;
    const settingStruct &settings = *Settings();
    const int count = U16(nbRecord);
    const quint32 step = U32(interval);

    const QDateTime start = RecordedFirst();
    logger->startTime = start;
    const double s = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;

    logger->maxValue1 = logger->rangeLow1;
    logger->minValue1 = logger->rangeHigh1;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;

    Q_UNUSED(raw)
    const int first = FirstRecord();
    if (qint64(first) + count > RecordsInImage()) {
        logger->dataX = {QList<double>()};
        logger->dataY = {QList<double>()};
        logger->avgValue1 = std::numeric_limits<double>::quiet_NaN();
        SetS16(mktValue, NoMktValue);
        return Fail(tr("The recording holds fewer records than its header says."));
    }

    const bool rawData = U16(alarmFlags) & AlarmRawData;
    const bool signedModel = IsSignedSampleModel(logger->modelName);
    CMkt mkt(settings.mktActivationEvergy);
    // Sized once and written in place: the series of a full memory are long.
    QList<double> times(count);
    QList<double> values(count);
    double *t = times.data();
    double *v = values.data();
    double sum = 0;
    SeriesStats extremes = Series::Channel(*logger, 1);
    const uchar *records = reinterpret_cast<const uchar *>(m_image.constData()) + RecordsStart;
    for (int i = 0; i < count; ++i) {
        const int at = 2 * (first + i);
        const quint16 word = quint16(records[at] << 8 | records[at + 1]);
        const double c = DecodeRecord(word, rawData, signedModel);
        mkt.AddTempIntoMkt(c);
        const double d = settings.modeCelsius ? c : c * 9.0 / 5.0 + 32.0;
        v[i] = d;
        t[i] = s + double(step) * i;
        Series::TakeExtremes(&extremes, c, i);
        sum += d;
    }
    Series::SetChannel(logger, 1, extremes);
    logger->avgValue1 = count ? sum / count : std::numeric_limits<double>::quiet_NaN();

    // An empty recording has no MKT: the header gets its "no value" mark, never a
    // NaN squeezed into 16 bits.
    const double kinetic = count ? mkt.CalculateMkt() : std::numeric_limits<double>::quiet_NaN();
    SetS16(mktValue, HundredthsField::Mkt(kinetic));

    // One sample is drawn as a short line.
    if (count == 1) {
        times.append(s + double(step));
        values.append(values.first());
    }
    logger->dataX = {times};
    logger->dataY = {values};
    return true;
}

quint32 Cq4Lcd::ReassessAlarmAndStats(loggerStruct *logger)
{
    return AlarmManager(logger);
}

quint32 Cq4Lcd::AlarmManager(loggerStruct *logger)
{
    return quint32(qint32(AlarmPass::ReassessChannel(&Vexlo, q4LcdHeader::sensorKind, *logger, Settings()->modeCelsius)));
}

void Cq4Lcd::SetReassessment()
{
    using namespace q4LcdHeader;
    if (!(U32(reassessmentFlags) & flagReassessmentEnable))
        return;
    const int first = U16(reassessmentStart);
    const int lastIndex = U16(reassessmentEnd);
    if (lastIndex < first)
        return;
    // Saving keeps the whole recording together with its range.
    RememberWholeRecording();
    // Always from the whole recording: narrowing again gives the same header.
    SetU16(nbRecord, quint16(lastIndex - first + 1));
    m_storedRangeShown = true;
    m_shownFirst = quint16(first);
    m_shownLast = quint16(lastIndex);
    const QDateTime start = m_fileStartTime;
    if (!start.isValid())
        return;
    const qint64 step = U32(interval);
    const QDateTime newStart = start.addSecs(first * step);
    SetClock(startClock, DateTimeControl2Rtcc(newStart));
    SetClock(stopClock, DateTimeControl2Rtcc(newStart.addSecs((lastIndex - first) * step)));
}

void Cq4Lcd::RememberWholeRecording()
{
    using namespace q4LcdHeader;
    if (m_fileLoaded)
        return;
    m_fileRecordCount = U16(nbRecord);
    m_fileStartClock = Clock(startClock);
    m_fileStopClock = Clock(stopClock);
    m_fileStartTime = RecordedFirst();
    m_fileStopTime = RecordedLast();
    m_fileLoaded = true;
}

bool Cq4Lcd::SetRangeStartStop(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    using namespace q4LcdHeader;
    const qint64 step = U32(interval);
    if (step == 0)
        return Fail(tr("The recording has no sampling interval."));
    if (!m_rangeApplied) {
        // The stored range keeps counting from the whole recording's first record.
        RememberWholeRecording();
        Save_Vexlo();
        m_rangeApplied = true;
    } else {
        // A cut of a cut: the edits made on the first one stay.
        m_headerCopy = HeaderSwap::WithEdits(m_headerCopy, m_cutHeader, Vexlo);
    }
    const qint64 skip = logger->startTime.secsTo(from);
    const qint64 first = std::llround(double(skip) / double(step));
    const qint64 available = logger->dataX.isEmpty() ? 0 : logger->dataX.first().size();
    qint64 count = qMax<qint64>(0, from.secsTo(to) / step);
    // The header must describe exactly the records that remain.
    count = qMin(count, qMax<qint64>(0, available - qMax<qint64>(0, first)));
    count = qMin<qint64>(count, 0xFFFF);

    SetClock(startClock, DateTimeControl2Rtcc(from));
    SetClock(stopClock, DateTimeControl2Rtcc(RangeCut::LastKept(from, count, step)));
    SetU16(nbRecord, quint16(count));
    logger->startTime = LoggerClock::WrittenInstant(from);
    logger->recordCount = int(count);

    RangeCut::Series(logger, first, logger->recordCount);
    RecalculateMinMax(logger);
    AlarmManager(logger);
    m_cutHeader = Vexlo;
    return true;
}

void Cq4Lcd::RecalculateMinMax(loggerStruct *logger)
{
    Series::ResetExtremes(logger);
    if (logger->dataY.isEmpty())
        return;
    // Highest and lowest stay in degrees Celsius and the average in the display
    // unit, as the decoder leaves them; an empty series keeps the average.
    const QList<double> &series = logger->dataY.first();
    Series::Compute(logger, 1, series, series.size(), !Settings()->modeCelsius);
}

void Cq4Lcd::Save_Vexlo()
{
    // While a range is applied the working header is cut; the backup must keep
    // describing the whole recording.
    if (!m_rangeApplied)
        m_headerCopy = Vexlo;
}

void Cq4Lcd::Restore_Vexlo()
{
    // Nothing to restore before a backup was taken; the edits made on the cut
    // header stay.
    if (m_headerCopy.size() == q4LcdHeader::Size)
        Vexlo = m_rangeApplied ? HeaderSwap::WithEdits(m_headerCopy, m_cutHeader, Vexlo) : m_headerCopy;
    m_rangeApplied = false;
}

QDateTime Cq4Lcd::CreateStartTimeFromVirginLogger(loggerStruct *logger)
{
    const qint64 duration = qint64(logger->recordCount) * logger->samplingInterval;
    // The logger's clock now: the preferences' zone's wall clock.
    const QDateTime start = ConfiguredZone::WallNow(Settings()->timeZone).addSecs(-duration);
    SetClock(q4LcdHeader::startClock, DateTimeControl2Rtcc(start));
    logger->startTime = LoggerClock::WrittenInstant(start);
    m_cmdClock = logger->startTime;
    return logger->startTime.addSecs(duration);
}
