// q4Mu driver: header into the logger record, decoding of both channels,
// statistics, the alarm re-evaluation and the reassessment and graph ranges.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/headertext.h"
#include "loggers/common/hundredthsfield.h"
#include "loggers/common/rangecut.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/seriesstats.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/cf0.h"
#include "shared/cmkt.h"

#include <cmath>
#include <limits>

using namespace q4MuHeader;

namespace {

constexpr int kLevels = 4;  // HH, H, L, LL

// Hundredths, half away from zero; values beyond the 16-bit field saturate.
qint16 ToHundredths(double value)
{
    if (!std::isfinite(value))
        return value < 0 ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint16>::max();
    const double v = std::round(value * 100.0);
    return qint16(qBound(double(std::numeric_limits<qint16>::min()), v, double(std::numeric_limits<qint16>::max())));
}

double ToDisplay(double celsius, bool inCelsius)
{
    return inCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}

double ToCelsius(double display, bool inCelsius)
{
    return inCelsius ? display : (display - 32.0) * 5.0 / 9.0;
}

quint16 SaturatingIncrement(quint16 v)
{
    return v == 0xFFFF ? v : quint16(v + 1);
}

}  // namespace

int Cq4Mu::RecordWordsPresent() const
{
    const qint64 inImage = m_image.size() > RecordsStart ? (m_image.size() - RecordsStart) / 2 : 0;
    return int(m_recordWords >= 0 ? qMin<qint64>(inImage, m_recordWords) : inImage);
}

quint16 Cq4Mu::RecordWord(int index) const
{
    const uchar *p = reinterpret_cast<const uchar *>(m_image.constData()) + RecordsStart + 2 * qsizetype(index);
    return quint16(p[0] << 8 | p[1]);
}

int Cq4Mu::SamplesIn(const QList<double> &series) const
{
    // The copied point that draws a single sample as a line is no sample.
    if (m_copiedPoint && series.size() == 2)
        return 1;
    return int(series.size());
}

// Bookmarks: at most the eight slots, and only those inside the recording,
// counted from the whole recording's first sample.
void Cq4Mu::CopyBookmarks(loggerStruct *logger)
{
    const int stride = qMax(1, logger->channelCount);
    const int samples = (m_fileRecNb ? m_fileRecNb : U16(recNb)) / stride;
    RecordCopy::Bookmarks(logger, Vexlo, bookmarkCount, bookmarkRecord, quint32(samples), ShownSamples());
}

void Cq4Mu::CopyQ4Mu2Log(loggerStruct *logger)
{
    using namespace q4MuChannel;
    logger->loggerPath = m_memoryPath;
    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(loggerType, LoggerType::q4Mu);
    logger->headerMarker = LoggerType::HeaderMarker;
    logger->loggerType = LoggerType::q4Mu;
    logger->modelName = Text(modelName, modelNameLength);
    logger->serialNumber = Text(serialNumber, serialNumberLength);
    logger->description = Text(description, descriptionLength);

    // Without the application object (a tool, a test) the same decoding: a
    // protected logger must never read as unprotected.
    logger->password = HeaderText::Password(Vexlo, password, passwordLength);

    const bool ht = IsHtModel(logger->modelName);
    const bool ambient = ht && (U16(Ch(1, sensorBits)) & 0x04);
    const quint32 flags = U32(status);
    logger->statusFlags = flags;
    logger->rangeLow1 = S16(Ch(0, rangeLow));
    logger->rangeHigh1 = S16(Ch(0, rangeHigh));
    logger->rangeLow2 = S16(Ch(1, rangeLow));
    logger->rangeHigh2 = S16(Ch(1, rangeHigh));
    logger->recordCount = U16(recNb);
    logger->channelCount = qMax(1, ChannelCount(logger->modelName));

    auto copyChannel = [this](int channel, channelAlarmStruct *slot) {
        slot->rangeLow = S16(Ch(channel, rangeLow));
        slot->rangeHigh = S16(Ch(channel, rangeHigh));
        slot->alarmFlags = U16(Ch(channel, alarmFlags));
        for (int k = 0; k < kLevels; ++k) {
            slot->alarmLimit[k] = S16(Ch(channel, alarmLimit) + 2 * k) / 100.0;
            slot->alarmCounter[k] = S16(Ch(channel, alarmCounter) + 2 * k);
        }
    };
    copyChannel(0, &logger->channel[0]);
    if ((flags & StatusHumidity) || ambient)
        copyChannel(1, &logger->channel[2]);

    logger->firmwareVersion = quint16(U8(firmwareMajor) << 8 | U8(firmwareMinor));
    CopyBookmarks(logger);

    logger->connected = 1;
    logger->q5Loaded = 0;
    logger->samplingInterval = U32(samplingInterval);
    logger->showChannel1 = 1;
    logger->showChannel2 = ((flags & StatusHumidity) || ambient) ? 1 : 0;
    logger->locked = 0;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;
    logger->maxSampleIndex2 = logger->minSampleIndex2 = -1;
    logger->rangeToData = 0;
}

QDateTime Cq4Mu::RecordedFirst() const
{
    const qint64 samples = U16(recNb) / qMax(1, ChannelCount(Text(modelName, modelNameLength)));
    return LoggerClock::RecordingStart(LoggerClock::YearByDigits(Clock(recStartTime)),
                                       LoggerClock::YearByDigits(Clock(recStopTime)), samples, U32(samplingInterval));
}

QDateTime Cq4Mu::RecordedLast() const
{
    const qint64 samples = U16(recNb) / qMax(1, ChannelCount(Text(modelName, modelNameLength)));
    return LoggerClock::RecordingStop(LoggerClock::YearByDigits(Clock(recStartTime)),
                                      LoggerClock::YearByDigits(Clock(recStopTime)), samples, U32(samplingInterval));
}

bool Cq4Mu::DecodeReadings(loggerStruct *logger, bool raw)
{
    using namespace q4MuChannel;
    const settingStruct &settings = *Settings();
    const bool inCelsius = settings.modeCelsius;
    const quint32 step = U32(samplingInterval);

    Series::ResetExtremes(logger);

    const Layout layout = RecordLayout(logger->modelName);
    const bool twoWords = layout == Layout::B || layout == Layout::C || layout == Layout::D;
    const int stride = layout == Layout::F ? 0 : (twoWords ? 2 : 1);
    const int words = U16(recNb);
    const int channels = qMax(0, logger->channelCount);
    Q_UNUSED(raw)
    const int first = m_storedRangeShown ? m_shownFirst : 0;
    qint64 n = 0;
    if (layout == Layout::A)
        n = words;
    else if (stride != 0)
        n = channels ? words / channels : 0;
    const QDateTime start = LoggerClock::RecordingStart(LoggerClock::YearByDigits(Clock(recStartTime)),
                                                        LoggerClock::YearByDigits(Clock(recStopTime)), n, step);
    logger->startTime = start;
    const double t0 = start.isValid() ? double(start.toSecsSinceEpoch()) : 0.0;
    // Only the recording's own words are read: never past the image, never the trailer.
    if (stride != 0)
        n = qBound<qint64>(0, qMin<qint64>(n, RecordWordsPresent() / stride - first), n);
    else
        n = 0;

    const bool rawFlag = U16(Ch(0, alarmFlags)) & AlarmRawData;
    WordRule rule1 = WordRule::T14;
    WordRule rule2 = WordRule::U;
    if (layout == Layout::C) {
        rule1 = WordRule::S15;
        rule2 = WordRule::S15;
    } else if (layout == Layout::D || layout == Layout::E) {
        rule1 = WordRule::M15;
        rule2 = WordRule::S15;
    }
    const bool ambient = layout == Layout::C;

    CMkt mkt1(settings.mktActivationEvergy);
    CMkt mkt2(settings.mktActivationEvergy);
    CF0 f0(step, 121.0, 10.0);
    f0.Reserve(n);
    // Sized once and written in place: the series of a full memory are long.
    QList<double> times(n);
    QList<double> values1(n);
    QList<double> values2(twoWords ? n : 0);
    double *t = times.data();
    double *v1 = values1.data();
    double *v2 = values2.data();
    double sum1 = 0;
    double sum2 = 0;
    SeriesStats extremes1 = Series::Channel(*logger, 1);
    SeriesStats extremes2 = Series::Channel(*logger, 2);
    for (int i = 0; i < n; ++i) {
        const int base = (first + i) * stride;
        const double x = DecodeWord(RecordWord(base), rule1, rawFlag);
        mkt1.AddTempIntoMkt(x);
        f0.AddTempIntoF0(x);
        const double shown = ToDisplay(x, inCelsius);
        v1[i] = shown;
        t[i] = t0 + double(step) * i;
        Series::TakeExtremes(&extremes1, x, i);
        sum1 += shown;
        if (twoWords) {
            const double x2 = DecodeWord(RecordWord(base + 1), rule2, rawFlag);
            const double shown2 = ambient ? ToDisplay(x2, inCelsius) : x2;
            if (ambient)
                mkt2.AddTempIntoMkt(x2);
            v2[i] = shown2;
            Series::TakeExtremes(&extremes2, x2, i);
            sum2 += shown2;
        }
    }
    Series::SetChannel(logger, 1, extremes1);
    Series::SetChannel(logger, 2, extremes2);

    // Averages over the samples decoded; none decoded, no average.
    const double none = std::numeric_limits<double>::quiet_NaN();
    logger->avgValue1 = n ? sum1 / double(n) : none;
    if (twoWords)
        logger->avgValue2 = n ? sum2 / double(n) : none;
    SetS16(Ch(0, mkt), n ? HundredthsField::Mkt(mkt1.CalculateMkt()) : NoMktValue);
    if (logger->channelCount != 0) {
        // Only the ambient sensor of an HT model has a second MKT.
        if (ambient)
            SetS16(Ch(1, mkt), n ? HundredthsField::Mkt(mkt2.CalculateMkt()) : NoMktValue);
        else
            SetS16(Ch(1, mkt), 0);
    }
    m_f0 = f0.CalculateF0();

    // One sample is drawn as a short line of two points.
    m_copiedPoint = n == 1;
    if (n == 1) {
        times.append(t0 + double(step));
        values1.append(values1.first());
        if (twoWords)
            values2.append(values2.first());
    }
    logger->dataX = {times};
    logger->dataY = {values1};
    if ((U32(status) & StatusHumidity) || IsHtModel(logger->modelName))
        logger->dataY.append(values2);

    if (m_alarmRecalcRequest) {
        m_alarmRecalcRequest = false;
        AlarmManager(logger);
        AlarmHumManager(logger);
    }
    return true;
}

void Cq4Mu::EvaluateChannel(int channel, const QList<double> &series, bool temperature, bool stateCarries)
{
    using namespace q4MuChannel;
    const bool inCelsius = Settings()->modeCelsius;
    quint16 flags = U16(Ch(channel, alarmFlags));
    qint16 limit[kLevels];
    quint16 delay[kLevels];
    quint16 totalLimit[kLevels];
    for (int k = 0; k < kLevels; ++k) {
        limit[k] = S16(Ch(channel, alarmLimit) + 2 * k);
        delay[k] = U16(Ch(channel, alarmDelay) + 2 * k);
        totalLimit[k] = U16(Ch(channel, alarmTotal) + 2 * k);
    }
    quint16 consecutive[kLevels] = {};
    quint16 cumulative[kLevels] = {};
    quint16 counter[kLevels] = {};
    // Per level: bit 0 in alarm, bit 1 counting, bit 4 in alarm towards the total.
    quint8 state[kLevels] = {};
    qint16 lowest = S16(Ch(channel, minValue));
    qint16 highest = S16(Ch(channel, maxValue));
    qint16 last = 0;
    qint64 sum = 0;
    const int samples = SamplesIn(series);
    for (int i = 0; i < samples; ++i) {
        // Limits and extremes are hundredths of a degree Celsius whatever the display unit.
        const qint16 u = ToHundredths(temperature ? ToCelsius(series.at(i), inCelsius) : series.at(i));
        last = u;
        highest = qMax(highest, u);
        lowest = qMin(lowest, u);
        sum += u;
        for (int k = 0; k < kLevels; ++k) {
            if (!(flags & (1u << k)))
                continue;
            const bool beyond = k < 2 ? u > limit[k] : u < limit[k];
            // Channel 1 counts a sample only while it is itself in alarm. The
            // logger keeps channel 2's state from sample to sample: a sample
            // back within the limit leaves it as it was, so a level that counts
            // goes on counting until a sample in alarm starts its delay again.
            if (!stateCarries)
                state[k] = 0;
            if (delay[k] != 0) {
                consecutive[k] = beyond ? SaturatingIncrement(consecutive[k]) : 0;
                if (stateCarries && beyond)
                    state[k] = 0x01;
                if (consecutive[k] >= delay[k]) {
                    flags |= quint16(1u << (8 + k));
                    state[k] = (stateCarries ? state[k] != 0 : beyond) ? 0x02 : 0;
                }
            }
            if (totalLimit[k] != 0) {
                if (beyond) {
                    cumulative[k] = SaturatingIncrement(cumulative[k]);
                    if (stateCarries)
                        state[k] |= 0x10;
                }
                if (cumulative[k] >= totalLimit[k]) {
                    flags |= quint16(1u << (8 + k));
                    if (stateCarries ? (state[k] & 0x10) != 0 : beyond)
                        state[k] |= 0x12;
                }
            }
            if (state[k] & 0x02)
                counter[k] = SaturatingIncrement(counter[k]);
        }
    }
    if (samples == 0)
        return;
    SetS16(Ch(channel, minValue), lowest);
    SetS16(Ch(channel, maxValue), highest);
    SetS16(Ch(channel, lastValue), last);
    SetS16(Ch(channel, avgValue), ToHundredths(double(sum) / double(samples) / 100.0));
    for (int k = 0; k < kLevels; ++k)
        SetU16(Ch(channel, alarmCounter) + 2 * k, counter[k]);
    SetU16(Ch(channel, alarmFlags), flags);
}

void Cq4Mu::AlarmManager(loggerStruct *logger)
{
    using namespace q4MuChannel;
    SetS16(Ch(0, minValue), 10000);
    SetS16(Ch(0, avgValue), -10000);
    SetS16(Ch(0, maxValue), -10000);
    for (int k = 0; k < kLevels; ++k)
        SetU16(Ch(0, alarmCounter) + 2 * k, 0);
    SetU16(Ch(0, alarmFlags), U16(Ch(0, alarmFlags)) & ~AlarmReachedMask);
    if (logger->dataY.isEmpty() || logger->dataY.first().isEmpty())
        return;
    EvaluateChannel(0, logger->dataY.first(), true, false);
}

void Cq4Mu::AlarmHumManager(loggerStruct *logger)
{
    using namespace q4MuChannel;
    SetS16(Ch(1, minValue), 10000);
    SetS16(Ch(1, avgValue), 0);
    SetS16(Ch(1, maxValue), 0);
    for (int k = 0; k < kLevels; ++k)
        SetU16(Ch(1, alarmCounter) + 2 * k, 0);
    SetU16(Ch(1, alarmFlags), U16(Ch(1, alarmFlags)) & ~AlarmReachedMask);
    if (logger->dataY.size() < 2 || logger->dataY.at(1).isEmpty())
        return;
    // The ambient sensor of an HT model measures temperature, shown in the display unit.
    EvaluateChannel(1, logger->dataY.at(1), RecordLayout(logger->modelName) == Layout::C, true);
}

void Cq4Mu::ReassessAlarmAndStats(loggerStruct *logger)
{
    AlarmManager(logger);
    AlarmHumManager(logger);
}

RecordCopy::ShownSamples Cq4Mu::ShownSamples() const
{
    return {m_storedRangeShown, m_shownFirst, m_shownLast};
}

QDateTime Cq4Mu::WholeStartTime(const loggerStruct &logger) const
{
    return m_fileStartTime.isValid() ? m_fileStartTime : logger.startTime;
}

void Cq4Mu::SetReassessment()
{
    if (!(U32(reassessmentFlags) & 1u))
        return;
    const int first = U16(reassessmentStart);
    const int last = U16(reassessmentStop);
    if (last < first)
        return;
    const int f = ChannelCount(Text(modelName, modelNameLength));
    // Always from the whole recording: narrowing again gives the same header. A
    // header no range has narrowed yet is the whole recording.
    if (!m_storedRangeShown && !m_rangeApplied)
        RememberWholeRecording();
    SetU16(recNb, quint16((last - first + 1) * f));
    m_storedRangeShown = true;
    m_shownFirst = quint16(first);
    m_shownLast = quint16(last);
    const QDateTime start = m_fileStartTime;
    if (!start.isValid())
        return;
    const qint64 step = U32(samplingInterval);
    const QDateTime newStart = start.addSecs(first * step);
    SetClock(recStartTime, DateTimeControl2Rtcc(newStart));
    SetClock(recStopTime, DateTimeControl2Rtcc(newStart.addSecs((last - first) * step)));
}

bool Cq4Mu::SetRangeStartStop(loggerStruct *logger, const QDateTime &from, const QDateTime &to)
{
    const qint64 step = U32(samplingInterval);
    if (step == 0)
        return Fail(tr("The recording has no sampling interval."));
    if (!m_rangeApplied) {
        Save_Vexlo();
        m_rangeApplied = true;
    } else {
        // A cut of a cut: the edits made on the first one stay.
        m_vexloBackup = HeaderSwap::WithEdits(m_vexloBackup, m_cutHeader, Vexlo);
    }
    const qint64 skip = std::llround(double(logger->startTime.secsTo(from)) / double(step));
    // The record words of one sample: a high-temperature logger's probe and
    // ambient readings are two, whatever its status word names.
    const int perSample = qMax(1, ChannelCount(Text(modelName, modelNameLength)));
    const qint64 available = logger->dataX.isEmpty() ? 0 : SamplesIn(logger->dataX.first());
    qint64 samples = qMax<qint64>(0, from.secsTo(to) / step);
    // The header must describe exactly the samples that remain.
    samples = qMin(samples, qMax<qint64>(0, available - qMax<qint64>(0, skip)));
    samples = qMin<qint64>(samples, 0xFFFF / perSample);

    SetClock(recStartTime, DateTimeControl2Rtcc(from));
    SetClock(recStopTime, DateTimeControl2Rtcc(RangeCut::LastKept(from, samples, step)));
    SetU16(recNb, quint16(samples * perSample));
    logger->startTime = LoggerClock::WrittenInstant(from);
    logger->recordCount = U16(recNb);

    RangeCut::Series(logger, skip, samples, m_copiedPoint);
    m_copiedPoint = false;
    RecalculateMinMax(logger);
    AlarmManager(logger);
    AlarmHumManager(logger);
    m_cutHeader = Vexlo;
    return true;
}

void Cq4Mu::RecalculateMinMax(loggerStruct *logger)
{
    Series::ResetExtremes(logger);
    if (logger->dataY.isEmpty() || logger->dataY.first().isEmpty())
        return;
    // Extremes in degrees Celsius and averages in the display unit, as decoded;
    // a channel without samples keeps its average.
    const QList<double> &series = logger->dataY.first();
    Series::Compute(logger, 1, series, SamplesIn(series), !Settings()->modeCelsius);
    if ((U32(status) & StatusHumidity) && logger->dataY.size() > 1) {
        const QList<double> &hum = logger->dataY.at(1);
        Series::Compute(logger, 2, hum, SamplesIn(hum), false);
    }
}

void Cq4Mu::Save_Vexlo()
{
    // While a range is applied the working header is cut; the backup keeps
    // describing the whole recording.
    if (!m_rangeApplied)
        m_vexloBackup = Vexlo;
}

void Cq4Mu::Restore_Vexlo()
{
    // The edits made on the cut header stay.
    if (m_vexloBackup.size() == Size)
        Vexlo = m_rangeApplied ? HeaderSwap::WithEdits(m_vexloBackup, m_cutHeader, Vexlo) : m_vexloBackup;
    m_rangeApplied = false;
}

QDateTime Cq4Mu::CreateStartTimeFromVirginLogger(loggerStruct *logger)
{
    const qint64 duration = SampledSeconds(*logger);
    // The logger's clock now: the preferences' zone's wall clock.
    const QDateTime start = ConfiguredZone::WallNow(Settings()->timeZone).addSecs(-duration);
    SetClock(recStartTime, DateTimeControl2Rtcc(start));
    logger->startTime = LoggerClock::WrittenInstant(start);
    m_loggerClock = logger->startTime;
    return logger->startTime.addSecs(duration);
}
