// Rules of the measurement graph that need no widget.
#include "views/plotrules.h"

#include "loggers/common/modelrules.h"
#include "loggers/common/recordcopy.h"
#include "loggers/loggerfamilies.h"
#include "shared/cmkt.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlotRules {

namespace {

const QList<double> kNoValues;

// Int of a double for the rounding below; values beyond int saturate.
int Truncated(double v)
{
    if (!(v == v))
        return 0;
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
    return ToDisplay(gapThreshold50 ? -50.0 : -300.0, celsius);
}

bool UsesGapThreshold50(const QString &modelName)
{
    return ModelRules::MarksGapsAtMinus50(modelName);
}

bool BuildCommonTimes(const QList<const QList<double> *> &timeLists, qsizetype longestValues, QList<double> *keys,
                      double *span)
{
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
    const qint64 interval = qint64(mean);
    if (interval <= 0)
        return false;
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
    double max = rangeLow;
    double min = rangeHigh;
    const double mark = GapMark(gapThreshold50, celsius);
    if (logger.showChannel1 == 1 && logger.channelCount != 0) {
        for (double v : SeriesAt(logger.dataY, 0)) {
            if (v > max)
                max = v;
            if (v < min && v > mark)
                min = v;
        }
    }
    auto second = [&]() {
        if (logger.channelCount == 0)
            return;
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

    int u = Truncated(max);
    const int r = u % step;
    if (r != 0 || max <= 0)
        u = u + step - r;
    if (max > u)
        u += step;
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
    const bool common = in.commonTimes && !in.commonTimes->isEmpty();
    const QList<double> &keys = common ? *in.commonTimes : times;
    const double left = double(in.left);
    const double right = double(in.right);
    auto inView = [&](qsizetype k) {
        if (k >= keys.size())
            return false;
        const double t = keys.at(k);
        return left <= t && t <= right;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // First channel: a temperature. Extremes in Celsius, so that a Fahrenheit
    // recording is compared in one unit. Every reading in view counts, also one
    // at or beyond an end of the measuring range; without any, the extremes
    // fall back to the range ends with no sample index.
    const double none = std::numeric_limits<double>::infinity();
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;
    logger->maxValue1 = -none;
    logger->minValue1 = none;
    CMkt mkt(in.mktEnergy);
    double sum = 0;
    int count = 0;
    const QList<double> &v0 = SeriesAt(logger->dataY, 0);
    for (qsizetype k = 0; k < v0.size(); ++k) {
        if (!inView(k))
            continue;
        const double v = v0.at(k);
        if (!std::isfinite(v) || v <= in.gapMark)
            continue;
        const double c = ToCelsius(v, in.celsius);
        if (c > logger->maxValue1) {
            logger->maxValue1 = c;
            logger->maxSampleIndex1 = int(k);
        }
        if (c < logger->minValue1) {
            logger->minValue1 = c;
            logger->minSampleIndex1 = int(k);
        }
        mkt.AddTempIntoMkt(c);
        sum += v;
        ++count;
    }
    if (count == 0) {
        logger->maxValue1 = logger->rangeLow1;
        logger->minValue1 = logger->rangeHigh1;
    }
    logger->avgValue1 = count ? sum / count : nan;
    logger->mktValue1 = count ? ToDisplay(mkt.CalculateMkt(), in.celsius) : nan;

    logger->maxSampleIndex2 = logger->minSampleIndex2 = -1;
    logger->maxValue2 = -none;
    logger->minValue2 = none;
    sum = 0;
    count = 0;
    if (logger->dataY.size() >= 2) {
        const QList<double> &v1 = logger->dataY.at(1);
        const bool temperature = in.secondIsTemperature;
        for (qsizetype k = 0; k < v1.size(); ++k) {
            if (!inView(k))
                continue;
            const double v = v1.at(k);
            if (!std::isfinite(v))
                continue;
            const double c = temperature ? ToCelsius(v, in.celsius) : v;
            if (c > logger->maxValue2) {
                logger->maxValue2 = c;
                logger->maxSampleIndex2 = int(k);
            }
            if (c < logger->minValue2) {
                logger->minValue2 = c;
                logger->minSampleIndex2 = int(k);
            }
            sum += v;
            ++count;
        }
    }
    if (count == 0) {
        logger->maxValue2 = logger->rangeLow2;
        logger->minValue2 = logger->rangeHigh2;
    }
    logger->avgValue2 = count ? sum / count : nan;
}

namespace {

// Index of the sample nearest to a time among the first count times (ties to
// the later one); count is at least 1.
int Nearest(const QList<double> &times, qsizetype count, double time)
{
    const auto end = times.cbegin() + count;
    qsizetype i = std::lower_bound(times.cbegin(), end, time) - times.cbegin();
    if (i >= count)
        return int(count - 1);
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
    const int count = int(qMin<qsizetype>(qMax(0, samples), keys.size()));
    if (count == 0 || !std::isfinite(time))
        return 0;
    const int record = Nearest(keys, count, time);
    const double last = keys.at(count - 1);
    if (record == count - 1 && count >= 2 && time - last > (last - keys.at(count - 2)) / 2)
        return count;
    return record;
}

void SortByColumnDescending(QString *text, int column)
{
    if (!text || text->isEmpty() || column < 0)
        return;
    static const QRegularExpression number(QStringLiteral("^([-+]?[0-9]*\\.?[0-9]+)"));
    struct line {
        QString text;
        bool hasColumn;
        double value;
    };
    QList<line> lines;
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
