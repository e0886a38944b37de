// uTote driver: block into the logger record, record decoding, statistics, the
// alarm re-evaluation of the internal sensor and the stored reassessment range.
#include "loggers/utote/cutote.h"

#include "loggers/common/alarmpass.h"
#include "loggers/common/recordcopy.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/recordword.h"
#include "loggers/common/seriesstats.h"
#include "shared/apphost.h"
#include "shared/cmkt.h"

#include <cmath>
#include <limits>

RecordCopy::ShownSamples CuTote::ShownSamples() const
{
    return {m_rangeApplied, m_shownFirst, m_shownLast};
}

void CuTote::CopyUTote2Log(loggerStruct *logger)
{
    using namespace uToteBlock;
    logger->loggerPath = m_memoryPath;
    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(familyCode, LoggerType::uTote);
    RecordCopy::Identity(logger, Vexlo, LoggerType::uTote,
                         {strModel, strModelLength, strSerial, strSerialLength, strDescription,
                          strDescriptionLength, strPassword, strPasswordLength});

    const int in = intTemp;
    logger->rangeLow1 = S16(in + channel::rangeLow);
    logger->rangeHigh1 = S16(in + channel::rangeHigh);
    logger->channel[0].rangeLow = S16(in + channel::rangeLow);
    logger->channel[0].rangeHigh = S16(in + channel::rangeHigh);
    logger->recordCount = U16(nbRecord);
    logger->channelCount = 1;
    logger->samplingInterval = U32(interval);
    RecordCopy::ChannelAlarms(Vexlo, intTemp, &logger->channel[0]);
    RecordCopy::ChannelAlarms(Vexlo, extTemp, &logger->channel[1]);

    logger->statusFlags = U32(status);
    logger->firmwareVersion = quint16(U8(fwMajor) << 8 | U8(fwMinor));
    // Bookmarks count from the start of the whole recording, also while a range
    // narrows the block.
    RecordCopy::Bookmarks(logger, Vexlo, bookmarkCount, bookmarkRecord, qMax(m_fileRecordCount, U16(nbRecord)),
                          ShownSamples());

    logger->connected = 1;
    logger->q5Loaded = 0;
    logger->locked = 0;
    logger->showChannel1 = 1;
    logger->showChannel2 = 1;
    logger->rangeToData = 0;
}

int CuTote::RecordedCount() const
{
    using namespace uToteBlock;
    // A stored range that narrowed the block is decoded from its first record.
    const int first = m_rangeApplied ? m_shownFirst : 0;
    return qBound(0, RecordsInImage() - first, int(U16(nbRecord)));
}

QDateTime CuTote::RecordedFirst() const
{
    using namespace uToteBlock;
    return LoggerClock::RecordingStart(Clock(startClock), Clock(stopClock), RecordedCount(), U32(interval));
}

QDateTime CuTote::RecordedLast() const
{
    using namespace uToteBlock;
    return LoggerClock::RecordingStop(Clock(startClock), Clock(stopClock), RecordedCount(), U32(interval));
}

bool CuTote::DecodeReadings(loggerStruct *logger, bool)
{
    using namespace uToteBlock;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    const quint32 step = U32(interval);
    // A stored range that narrowed the block is decoded from its first record.
    const int first = m_rangeApplied ? m_shownFirst : 0;
    const int count = RecordedCount();

    const QDateTime start = RecordedFirst();
    logger->startTime = start;
    const double s0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;

    logger->maxValue1 = logger->rangeLow1;
    logger->minValue1 = logger->rangeHigh1;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;

    CMkt mkt(settings.mktActivationEvergy);
    // The record's own series, filled in place: a full memory's are long, and
    // a record decoded again reuses their storage. One sample is drawn as a
    // short line, with a second point.
    const qsizetype points = count == 1 ? 2 : count;
    logger->dataX.resize(1);
    logger->dataY.resize(2);
    double *t = Series::Overwrite(&logger->dataX, 0, points);
    double *v1 = Series::Overwrite(&logger->dataY, 0, points);
    double *v2 = Series::Overwrite(&logger->dataY, 1, points);
    double sum = 0;
    SeriesStats extremes = Series::Channel(*logger, 1);
    const uchar *records =
        reinterpret_cast<const uchar *>(m_image.constData()) + RecordsStart + RecordSize * qsizetype(first);
    for (int i = 0; i < count; ++i) {
        const uchar *r = records + RecordSize * i;
        const double c1 = RecordWord::Celsius(quint16(r[0] | r[1] << 8));
        const double c2 = RecordWord::Celsius(quint16(r[2] | r[3] << 8));
        mkt.AddTempIntoMkt(c1);
        const double d1 = celsius ? c1 : c1 * 9.0 / 5.0 + 32.0;
        v1[i] = d1;
        v2[i] = celsius ? c2 : c2 * 9.0 / 5.0 + 32.0;
        t[i] = s0 + double(step) * i;
        Series::TakeExtremes(&extremes, c1, i);
        sum += d1;
    }
    Series::SetChannel(logger, 1, extremes);
    logger->avgValue1 = count ? sum / count : std::numeric_limits<double>::quiet_NaN();

    // An empty recording has no MKT: the block gets its "no value" mark, never a
    // NaN squeezed into 16 bits; truncated toward zero and kept clear of the mark.
    const double kinetic = count ? mkt.CalculateMkt() : std::numeric_limits<double>::quiet_NaN();
    const int mkt16 = intTemp + channel::mktValue;
    if (std::isfinite(kinetic))
        SetS16(mkt16, qint16(qBound(-32767.0, std::trunc(kinetic * 100.0), 32767.0)));
    else
        SetS16(mkt16, NoMktValue);

    if (count == 1) {
        t[1] = s0 + double(step);
        v1[1] = v1[0];
        v2[1] = v2[0];
    }
    if (count < U16(nbRecord))
        return Fail(tr("The recording holds fewer records than its block says."));
    return true;
}

quint32 CuTote::ReassessAlarmAndStats(loggerStruct *logger)
{
    return AlarmManager(logger);
}

quint32 CuTote::AlarmManager(loggerStruct *logger)
{
    return quint32(qint32(AlarmPass::ReassessChannel(&Vexlo, uToteBlock::intTemp, *logger, Settings()->modeCelsius)));
}

void CuTote::SetReassessment()
{
    using namespace uToteBlock;
    if (!(U32(status2) & flagReassessmentEnable))
        return;
    // Always from the whole recording: a second call does not narrow twice.
    if (m_rangeApplied) {
        SetU16(nbRecord, m_fileRecordCount);
        SetClock(startClock, m_fileStartClock);
        SetClock(stopClock, m_fileStopClock);
        m_rangeApplied = false;
    }
    RememberWholeRecording();
    const quint16 first = U16(reassessmentStart);
    const quint16 last = U16(reassessmentEnd);
    const quint16 whole = U16(nbRecord);
    if (!(first < last && last < whole)) {
        ClearReassessment();
        return;
    }
    SetU16(nbRecord, quint16(last - first + 1));
    m_rangeApplied = true;
    m_shownFirst = first;
    m_shownLast = last;
    const QDateTime start = m_fileStartTime;
    if (!start.isValid())
        return;
    const qint64 step = U32(interval);
    const QDateTime newStart = LoggerClock::WrittenInstant(start.addSecs(qint64(first) * step));
    SetClock(startClock, LoggerClock::DateTimeControl2Rtcc(newStart));
    SetClock(stopClock, LoggerClock::DateTimeControl2Rtcc(newStart.addSecs(qint64(last - first) * step)));
}
