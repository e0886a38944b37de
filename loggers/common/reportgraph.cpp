// Report-graph numbers shared by the q4Lcd and uTote drivers.
#include "loggers/common/reportgraph.h"

#include <cmath>

namespace ReportGraph {

namespace {
int ToFahrenheit(double celsius) { return int(celsius * 9.0 / 5.0 + 32.0); }

qint64 Height(const Scale &scale, qint64 hundredths, int plotHeight)
{
    const qint64 span = qint64(scale.high - scale.low) * 100;
    if (span == 0)
        return 0;
    return (hundredths - qint64(scale.low) * 100) * plotHeight / span;
}

// Band bounds fall on whole half degrees (the axis starts on a whole degree and
// a band is half a step wide), so every bound above 0 is at least 0.50 and has a "+".
QString Bound(int value)
{
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(value);
    return QStringLiteral("%1%2.%3").arg(sign).arg(magnitude / 100).arg((magnitude / 10) % 10);
}
}  // namespace

Scale CalculateScale(const ScaleInput &in)
{
    Scale scale;
    if (in.fullRange || in.recordCount == 0) {
        scale.low = in.celsius ? in.rangeLow : ToFahrenheit(in.rangeLow);
        scale.high = in.celsius ? in.rangeHigh : ToFahrenheit(in.rangeHigh);
        scale.step = (scale.high - scale.low) / 12;
        // A range narrower than 12 degrees (or a blank header) would give a
        // zero step and a zero-height axis.
        if (scale.step < 1) {
            scale.step = 1;
            scale.high = scale.low + 12;
        }
        return scale;
    }
    int lo = 0;
    int hi = 0;
    if (in.fromGraph) {
        // Already in the display unit.
        lo = int(in.graphLow);
        hi = int(in.graphHigh);
    } else {
        lo = int(std::floor(in.minValue / 100.0));
        hi = in.maxValue > 0 ? int(std::ceil(in.maxValue / 100.0)) : int(std::floor(in.maxValue / 100.0));
        if (!in.celsius) {
            lo = ToFahrenheit(lo);
            hi = ToFahrenheit(hi);
        }
    }
    const int span = hi - lo;
    if (span >= 59) {
        scale.low = lo;
        scale.high = hi;
        scale.step = span / 12;
        if (lo + 12 * scale.step < hi) {
            ++scale.step;
            scale.high = lo + 12 * scale.step;
        }
        return scale;
    }
    scale.step = span > 48 ? 5 : span > 36 ? 4 : span > 24 ? 3 : span >= 13 ? 2 : 1;
    int mid = (lo + hi) / 2;
    mid -= mid % scale.step;
    scale.low = mid - 6 * scale.step;
    scale.high = mid + 6 * scale.step;
    return scale;
}

Histogram CreateHistogram(const Scale &scale, const QList<double> &values, int recordCount, int barMaxLength,
                          bool celsius)
{
    Histogram histogram;
    int counts[Bins] = {};
    const qint64 base = qint64(scale.low) * 100;
    const qint64 width = qint64(std::max(scale.step, 1)) * 50;
    const qint64 n = std::min<qint64>(std::max(recordCount, 0), values.size());
    for (qint64 i = 0; i < n; ++i) {
        const qint64 v = qint64(values.at(i) * 100);
        const qint64 q = (v - base) / width;
        if (q >= 1 && q <= 23)
            ++counts[q];
    }
    int max = 0;
    int maxIndex = 0;
    for (int k = 0; k < Bins; ++k) {
        if (counts[k] > max) {
            max = counts[k];
            maxIndex = k;
        }
    }
    for (int k = 0; k < Bins; ++k)
        histogram.bins[k] = max == 0 ? 0 : int(quint16(qint64(barMaxLength) * counts[k] / max));
    histogram.maxText = QStringLiteral("Max. #%1").arg(max);
    if (recordCount <= 0) {
        histogram.rangeText = QStringLiteral(" ");
        return histogram;
    }
    const int lo = int(base + maxIndex * width);
    const int hi = int(lo + width);
    histogram.rangeText = Bound(lo) + QLatin1Char('/') + Bound(hi)
                          + (celsius ? QStringLiteral("\\C") : QStringLiteral("\\F"));
    return histogram;
}

ColumnWindow WholeRecordWindow(int size, int recordCount, int channelCount)
{
    ColumnWindow window;
    window.first = 0;
    window.span = std::max(size, 0);
    window.perColumn = (channelCount != 0 && recordCount / channelCount >= 601) ? window.span / Columns : 0;
    window.clamp = window.perColumn > 0;
    return window;
}

ColumnWindow TimeRangeWindow(const QList<double> &times, double start, double end)
{
    // The last reading before a time: times ascend, so a binary search.
    auto lastBefore = [&times](double t) -> qint64 {
        const auto it = std::lower_bound(times.cbegin(), times.cend(), t);
        const qint64 index = qint64(it - times.cbegin()) - 1;
        return std::max<qint64>(index, 0);
    };
    ColumnWindow window;
    window.first = lastBefore(start);
    const qint64 last = lastBefore(end);
    window.span = std::max<qint64>(last - window.first, 0);
    window.perColumn = window.span >= 601 ? window.span / Columns : 0;
    window.clamp = window.perColumn > 0;
    return window;
}

void ColumnMinMax(const Scale &scale, const QList<double> &values, const ColumnWindow &window, int column,
                  int plotHeight, int *low, int *high)
{
    const qint64 index = window.first + qint64(column) * window.span / Columns;
    if (index < 0 || index >= values.size()) {
        *low = *high = 0;
        return;
    }
    qint64 lowest = qint64(values.at(index) * 100);
    qint64 highest = lowest;
    for (qint64 j = 1; j <= window.perColumn && index + j < values.size(); ++j) {
        const qint64 g = qint64(values.at(index + j) * 100);
        highest = std::max(highest, g);
        lowest = std::min(lowest, g);
    }
    if (window.clamp) {
        const qint64 top = qint64(scale.high) * 100;
        const qint64 bottom = qint64(scale.low) * 100;
        highest = std::clamp(highest, bottom, std::max(top, bottom));
        lowest = std::clamp(lowest, bottom, std::max(top, bottom));
    }
    *low = int(Height(scale, lowest, plotHeight));
    *high = int(Height(scale, highest, plotHeight));
}

int ColumnMax(const Scale &scale, const QList<double> &values, int recordCount, int column, int plotHeight)
{
    const qint64 n = std::max(recordCount, 0);
    const qint64 per = n >= 601 ? n / Columns : 0;
    const qint64 index = qint64(column) * n / Columns;
    if (index < 0 || index >= values.size())
        return 0;
    qint64 highest = qint64(values.at(index) * 100);
    for (qint64 j = 1; j <= per && index + j < values.size(); ++j)
        highest = std::max(highest, qint64(values.at(index + j) * 100));
    return int(Height(scale, highest, plotHeight));
}

QDateTime DivisionTime(const QDateTime &start, const QDateTime &stop, int k)
{
    if (!start.isValid() || !stop.isValid())
        return QDateTime();
    return start.addSecs(qint64(k) * start.secsTo(stop) / 12);
}

int LimitHeight(const Scale &scale, int limit, bool celsius, int plotHeight)
{
    const double x = celsius ? double(limit) : 100.0 * ((limit / 100) * 9.0 / 5.0 + 32.0);
    const double span = double(scale.high - scale.low) * 100.0;
    if (span == 0)
        return 0;
    return int(plotHeight * (x - scale.low * 100.0) / span);
}

int ValueHeight(const Scale &scale, double value, int plotHeight)
{
    const double span = double(scale.high - scale.low) * 100.0;
    if (span == 0)
        return 0;
    return int(plotHeight * (value - scale.low * 100.0) / span);
}

}  // namespace ReportGraph
