// Rules of the measurement graph that need no widget.
#include "views/plotrules.h"

#include "loggers/common/modelrules.h"
#include "loggers/common/recordcopy.h"
#include "loggers/loggerfamilies.h"
#include "shared/readingfigures.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlotRules {

namespace {

// SeriesAt returns a reference, so a missing series needs a list that outlives the call. For an
// existing series the reference points into the caller's data and is valid only as long as that
// is.
const QList<double> kNoValues;

// Int of a double for the rounding below; values beyond int saturate.
int Truncated(double v)
{
    // Only NaN differs from itself. It must not reach the cast, whose result would be undefined.
    if (!(v == v))
        return 0;
    // The limits are half the int range, which leaves GetAutoRange room to add or subtract a step
    // without overflow.
    return int(qBound(double(std::numeric_limits<int>::min() / 2), std::trunc(v),
                      double(std::numeric_limits<int>::max() / 2)));
}

}  // namespace

const QList<double> &SeriesAt(const QList<QList<double>> &series, int index)
{
    return index >= 0 && index < series.size() ? series.at(index) : kNoValues;
}

bool IsAmbientModel(const QString &modelName)
{
    return ModelRules::IsHighTemperatureModel(modelName);
}

bool SecondIsTemperature(quint16 loggerType, quint32 status)
{
    switch (LoggerFrame(loggerType).plot.second) {
    case loggerSecondChannel::ExternalTemperature:
        return true;
    case loggerSecondChannel::HumidityOrAmbient:
        // Humidity when the status says so, else the ambient probe.
        return !(status & StatusHumidity);
    default:
        return false;
    }
}

bool SecondByStatus(quint16 loggerType)
{
    const loggerSecondChannel second = LoggerFrame(loggerType).plot.second;
    return second == loggerSecondChannel::HumidityOrAmbient || second == loggerSecondChannel::HumidityOrLight;
}

double GapMark(bool gapThreshold50, bool celsius)
{
    // The mark is converted so that it can be compared directly with the series: -50 becomes -58
    // and -300 becomes -508 in Fahrenheit.
    return ToDisplay(gapThreshold50 ? -50.0 : -300.0, celsius);
}

bool UsesGapThreshold50(const QString &modelName)
{
    return ModelRules::MarksGapsAtMinus50(modelName);
}

bool BuildCommonTimes(const QList<const QList<double> *> &timeLists, qsizetype longestValues, QList<double> *keys,
                      double *span)
{
    // Null and empty lists are passed over. The span is written before the checks below, so the
    // caller gets it even when the result is false.
    double d = 0;
    for (const QList<double> *times : timeLists) {
        if (times && !times->isEmpty())
            d = qMax(d, times->last() - times->first());
    }
    *span = d;
    if (timeLists.isEmpty() || !timeLists.first() || timeLists.first()->size() < 2)
        return false;
    const QList<double> &first = *timeLists.first();
    const double mean = (first.last() - first.first()) / double(first.size() - 1);
    if (!std::isfinite(mean))
        return false;
    // Fractions of a second are dropped: a mean of 60.9 gives 60, and a mean below one second
    // gives 0 and is refused, as is a list that runs backwards.
    const qint64 interval = qint64(mean);
    if (interval <= 0)
        return false;
    // A span of 3600 with an interval of 60 gives 61 keys, both ends included. If the longest
    // value list has 50 entries, 50 keys remain; if it has none, keys ends up empty and the result
    // is still true.
    qint64 count = qint64(d / double(interval)) + 1;
    count = qMin<qint64>(count, qMax<qsizetype>(0, longestValues));
    keys->clear();
    keys->reserve(count);
    for (qint64 k = 0; k < count; ++k)
        keys->append(CommonTimeOrigin + double(k) * double(interval));
    return true;
}

QPair<int, int> GetAutoRange(const loggerStruct &logger, int step, bool celsius, bool gapThreshold50, quint32 status)
{
    if (step <= 0)
        step = 1;
    const double rangeLow = ToDisplay(logger.rangeLow1, celsius);
    const double rangeHigh = ToDisplay(logger.rangeHigh1, celsius);
    // The extremes start at the opposite ends of the measuring range, so that readings inside the
    // range move both of them.
    double max = rangeLow;
    double min = rangeHigh;
    const double mark = GapMark(gapThreshold50, celsius);
    if (logger.showChannel1 == 1 && logger.channelCount != 0) {
        for (double v : SeriesAt(logger.dataY, 0)) {
            if (v > max)
                max = v;
            // A missing sample must not pull the lower bound down to the mark, so only values
            // above it can become the minimum.
            if (v < min && v > mark)
                min = v;
        }
    }
    auto second = [&]() {
        if (logger.channelCount == 0)
            return;
        // recordCount counts the values of all channels together: 200 values on 2 channels are 100
        // per channel.
        const int limit = logger.recordCount / logger.channelCount;
        const QList<double> &values = SeriesAt(logger.dataY, 1);
        // The list may be shorter than the header's record count says.
        const qsizetype end = qMin<qsizetype>(qMax(0, limit), values.size());
        for (qsizetype k = 0; k < end; ++k) {
            const double v = values.at(k);
            if (v > max)
                max = v;
            if (v < min)
                min = v;
        }
    };
    // The second series widens the range when it is shown and holds humidity
    // (or light), and always when it is the external probe.
    switch (LoggerFrame(logger.loggerType).plot.second) {
    case loggerSecondChannel::HumidityOrAmbient:
        if ((status & StatusHumidity) && logger.showChannel2 == 1)
            second();
        break;
    case loggerSecondChannel::HumidityOrLight:
        if ((status & (StatusHumidity | StatusLight)) && logger.showChannel2 == 1)
            second();
        break;
    case loggerSecondChannel::ExternalTemperature:
        second();
        break;
    case loggerSecondChannel::None:
        break;
    }

    // With step 5, a maximum of 23.4 is cut to 23, the remainder is 3 and the bound becomes 25. A
    // maximum of exactly 25 stays 25. At or below zero a step is always added, so 0 gives 5 and -7
    // gives 0.
    int u = Truncated(max);
    const int r = u % step;
    if (r != 0 || max <= 0)
        u = u + step - r;
    // Catches the fraction lost by truncation: 25.4 is cut to 25 with no remainder, and this
    // raises the bound to 30.
    if (max > u)
        u += step;
    // The remainder has the sign of the value, so removing it moves a negative number towards
    // zero. For -3.2 that gives 0, and the extra step below makes it -5; 12.7 gives 10 without
    // one. A minimum of exactly -5 ends at -10.
    const int mi = Truncated(min);
    int l = mi - (mi % step);
    if (min < 0)
        l -= step;
    if (l > min)
        l -= step;
    return {l, u};
}

void RecalculateViewStatistics(loggerStruct *logger, const viewStatisticsInput &in)
{
    const QList<double> &times = SeriesAt(logger->dataX, 0);
    if (times.size() < 2 || qint64(times.at(1) - times.at(0)) == 0)
        return;
    // On the common time base reading k is drawn at key k, not at its own time, so the visible
    // range has to be tested against those keys.
    const bool common = in.commonTimes && !in.commonTimes->isEmpty();
    const QList<double> &keys = common ? *in.commonTimes : times;
    const double left = double(in.left);
    const double right = double(in.right);
    auto inView = [&](qsizetype k) {
        // The common keys can be fewer than the readings; a reading without a key counts as out of
        // view.
        if (k >= keys.size())
            return false;
        const double t = keys.at(k);
        return left <= t && t <= right;
    };
    // The readings in view: keys run forward, so they lie from the first in
    // view to the last; the second point a single reading is drawn with is
    // none.
    qsizetype first = -1, last = -2;
    const qsizetype readings = RecordCopy::ReadingCount(*logger);
    for (qsizetype k = 0; k < readings; ++k) {
        if (!inView(k))
            continue;
        if (first < 0)
            first = k;
        last = k;
    }

    // First channel: a temperature. Every reading in view counts, also one at
    // or beyond an end of the measuring range; without any, the extremes fall
    // back to the range ends with no sample index.
    ReadingFigures::Input input;
    input.fahrenheit = !in.celsius;
    input.mktEnergy = in.mktEnergy;
    input.faultMarkCelsius = ToCelsius(in.gapMark, in.celsius);
    const ReadingFigures::Figures f1 = ReadingFigures::Of(SeriesAt(logger->dataY, 0), first, last, input);
    logger->maxSampleIndex1 = int(f1.highIndex);
    logger->minSampleIndex1 = int(f1.lowIndex);
    logger->maxValue1 = f1.count ? ToCelsius(f1.highest, in.celsius) : logger->rangeLow1;
    logger->minValue1 = f1.count ? ToCelsius(f1.lowest, in.celsius) : logger->rangeHigh1;
    logger->avgValue1 = f1.average;
    logger->mktValue1 = f1.meanKinetic;

    // Second channel: a temperature or a humidity.
    ReadingFigures::Input input2;
    // A humidity keeps the default input, so no temperature unit or MKT energy is set for it.
    if (in.secondIsTemperature) {
        input2.fahrenheit = !in.celsius;
        input2.mktEnergy = in.mktEnergy;
    }
    // The size check guards at(1) for records with a single series.
    const ReadingFigures::Figures f2 = logger->dataY.size() >= 2
                                           ? ReadingFigures::Of(logger->dataY.at(1), first, last, input2)
                                           : ReadingFigures::Figures();
    logger->maxSampleIndex2 = int(f2.highIndex);
    logger->minSampleIndex2 = int(f2.lowIndex);
    const auto second = [&](double v) { return in.secondIsTemperature ? ToCelsius(v, in.celsius) : v; };
    logger->maxValue2 = f2.count ? second(f2.highest) : logger->rangeLow2;
    logger->minValue2 = f2.count ? second(f2.lowest) : logger->rangeHigh2;
    logger->avgValue2 = f2.average;
}

namespace {

// Index of the sample nearest to a time among the first count times (ties to
// the later one); count is at least 1.
int Nearest(const QList<double> &times, qsizetype count, double time)
{
    const auto end = times.cbegin() + count;
    // The binary search needs ascending times and finds the first one not before the wanted time.
    // A time before the first entry therefore gives index 0.
    qsizetype i = std::lower_bound(times.cbegin(), end, time) - times.cbegin();
    if (i >= count)
        return int(count - 1);
    // The strict comparison sends ties to the later sample: between 10 and 20, the time 14 picks
    // 10 and 15 picks 20.
    if (i > 0 && time - times.at(i - 1) < times.at(i) - time)
        --i;
    return int(i);
}

}  // namespace

int RecordUnderTime(const QList<double> &times, double time)
{
    return times.isEmpty() ? -1 : Nearest(times, times.size(), time);
}

int SampleCount(const loggerStruct &logger)
{
    const qsizetype times = SeriesAt(logger.dataX, 0).size();
    return int(qMin<qint64>(times, RecordCopy::CountedSamples(logger)));
}

int RecordAtTime(const QList<double> &keys, double time, int samples)
{
    // Limits the search to keys that belong to readings, and treats a negative sample count as
    // zero.
    const int count = int(qMin<qsizetype>(qMax(0, samples), keys.size()));
    if (count == 0 || !std::isfinite(time))
        return 0;
    const int record = Nearest(keys, count, time);
    const double last = keys.at(count - 1);
    // With keys 0, 60 and 120 the half step is 30: time 150 still gives record 2, while 151 gives
    // 3, one past the last. A single key has no step, so a time after it stays on record 0.
    if (record == count - 1 && count >= 2 && time - last > (last - keys.at(count - 2)) / 2)
        return count;
    return record;
}

void SortByColumnDescending(QString *text, int column)
{
    if (!text || text->isEmpty() || column < 0)
        return;
    // Reads only the number at the start of a word, so a unit attached to it does no harm. A word
    // without a leading number keeps the value 0 and sorts among the numbers.
    static const QRegularExpression number(QStringLiteral("^([-+]?[0-9]*\\.?[0-9]+)"));
    struct line {
        QString text;
        bool hasColumn;
        double value;
    };
    QList<line> lines;
    // Empty lines are dropped here, and the joined text has no trailing line break.
    for (const QString &l : text->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        line entry{l, column < words.size(), 0.0};
        if (entry.hasColumn) {
            const QRegularExpressionMatch m = number.match(words.at(column));
            if (m.hasMatch())
                entry.value = m.captured(1).toDouble();
        }
        lines.append(entry);
    }
    // Two lines without the column compare as equal, and so do equal numbers; the stable sort then
    // keeps their order.
    std::stable_sort(lines.begin(), lines.end(), [](const line &a, const line &b) {
        if (a.hasColumn != b.hasColumn)
            return a.hasColumn;
        return a.hasColumn && a.value > b.value;
    });
    QStringList out;
    for (const line &l : lines)
        out.append(l.text);
    *text = out.join(QLatin1Char('\n'));
}

}  // namespace PlotRules
