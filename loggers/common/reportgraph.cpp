// Report-graph numbers shared by the q4Lcd, uTote and q4LcdMu drivers.
#include "loggers/common/reportgraph.h"

#include <algorithm>
#include <cmath>

namespace ReportGraph {

namespace {
// Truncates toward zero: 21 °C is 69.8 °F and gives 69, -18 °C is -0.4 °F and gives 0.
int ToFahrenheit(double celsius) { return int(celsius * 9.0 / 5.0 + 32.0); }

// Maps hundredths of a display unit linearly onto the plot: on an axis from 0 to 24, 600 at a plot
// height of 200 gives 600 * 200 / 2400 = 50. The result is not clamped, so a value below the axis
// comes out negative.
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
    // The sign is written separately because the whole part loses it: -50 / 100 is 0, yet the text
    // must be "-0.5".
    const QString sign = value > 0 ? QStringLiteral("+") : value < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(value);
    return QStringLiteral("%1%2.%3").arg(sign).arg(magnitude / 100).arg((magnitude / 10) % 10);
}
}  // namespace

int WholeDegrees(int celsius, bool celsiusUnit) { return celsiusUnit ? celsius : ToFahrenheit(celsius); }

namespace {
// An axis rounded to whole units and centred on a multiple of its step can
// fall short of an extreme by up to a step (and a Fahrenheit extreme is
// truncated on its way): it moves by whole steps until it holds both, and
// takes the next step, centred again, where no move can.
Scale Holding(Scale scale, double lowest, double highest, int divisions)
{
    // Written as a negation so that a NaN extreme also leaves the scale as it is.
    if (!(lowest <= highest) || scale.step < 1)
        return scale;
    // The guard bounds the search; when it runs out, the scale reached so far is returned.
    for (int guard = 0; guard < 4096; ++guard) {
        if (scale.low <= lowest && scale.high >= highest)
            break;
        // A move up is allowed only while the lowest value stays on the axis: 0 to 12 with
        // extremes 1.5 and 12.4 becomes 1 to 13. The next branch mirrors this downwards.
        if (scale.high < highest && scale.low + scale.step <= lowest) {
            scale.low += scale.step;
            scale.high += scale.step;
        } else if (scale.low > lowest && scale.high - scale.step >= highest) {
            scale.low -= scale.step;
            scale.high -= scale.step;
        } else {
            // Extremes 0.2 and 12.4 fit no move of a 0 to 12 axis: the step becomes 2, the middle
            // floor(6.3 / 2) * 2 = 6, and the axis runs from -6 to 18.
            ++scale.step;
            const int mid = int(std::floor((lowest + highest) / 2.0 / scale.step)) * scale.step;
            scale.low = mid - (divisions / 2) * scale.step;
            scale.high = scale.low + divisions * scale.step;
        }
    }
    return scale;
}

// The lowest and highest finite reading of the series above fault; false when
// none has one.
bool PlottedExtremes(const ScaleInput &in, double *lowest, double *highest)
{
    // The first accepted reading seeds both outputs; they stay untouched when the result is false.
    bool any = false;
    for (qsizetype i = 0; i < in.plotted.size(); ++i) {
        const QList<double> *series = in.plotted.at(i);
        if (!series)
            continue;
        // A series without a fault mark of its own falls back to the shared one.
        const double fault = in.faultsAtOrBelow.value(i, in.faultAtOrBelow);
        for (const double v : *series) {
            if (!std::isfinite(v) || v <= fault)
                continue;
            *lowest = any ? std::min(*lowest, v) : v;
            *highest = any ? std::max(*highest, v) : v;
            any = true;
        }
    }
    return any;
}
}  // namespace

Scale CalculateScale(const ScaleInput &in)
{
    // A humidity axis has 10 divisions, a temperature axis 12; the spans where
    // the step changes scale with them.
    const bool humidity = in.divisions == 10;
    // A division count other than 10 is treated as a temperature axis of 12.
    const int divisions = humidity ? 10 : 12;
    const bool convert = !humidity && !in.celsius;
    Scale scale;
    if (in.fullRange || in.recordCount == 0) {
        scale.low = convert ? ToFahrenheit(in.rangeLow) : in.rangeLow;
        scale.high = convert ? ToFahrenheit(in.rangeHigh) : in.rangeHigh;
        // A range of -40 to 80 gives 120 / 12, a step of 10.
        scale.step = (scale.high - scale.low) / divisions;
        // A range narrower than the divisions (or a blank header) would give a
        // zero step and a zero-height axis.
        if (scale.step < 1) {
            scale.step = 1;
            scale.high = scale.low + divisions;
        }
        return scale;
    }
    int lo = 0;
    int hi = 0;
    // What the axis must hold, in the display unit.
    double lowest = 0;
    // lowest and highest keep the fractions that lo and hi lose to rounding; Holding checks the
    // finished axis against them.
    double highest = 0;
    if (in.fromGraph) {
        // Already in the display unit.
        lo = int(in.graphLow);
        hi = int(in.graphHigh);
        lowest = lo;
        highest = hi;
    } else {
        lowest = in.minValue / 100.0;
        highest = in.maxValue / 100.0;
        if (convert) {
            lowest = lowest * 9.0 / 5.0 + 32.0;
            highest = highest * 9.0 / 5.0 + 32.0;
        }
        lo = int(std::floor(in.minValue / 100.0));
        // A maximum of -350 gives hi = -4 while highest stays -3.5, so Holding may still have to
        // move the axis up.
        hi = in.maxValue > 0 ? int(std::ceil(in.maxValue / 100.0)) : int(std::floor(in.maxValue / 100.0));
        if (convert) {
            lo = ToFahrenheit(lo);
            hi = ToFahrenheit(hi);
        }
        double readLow = 0;
        double readHigh = 0;
        // Plotted readings can lie outside minValue and maxValue; they widen the span but never
        // narrow it.
        if (PlottedExtremes(in, &readLow, &readHigh)) {
            lowest = std::min(lowest, readLow);
            highest = std::max(highest, readHigh);
            lo = std::min(lo, int(std::floor(readLow)));
            hi = std::max(hi, int(std::ceil(readHigh)));
        }
    }
    const int span = hi - lo;
    // The centred axis further down has a step of at most 5, which covers 50 humidity units or 60
    // temperature units; wider spans start at lo instead.
    if (span >= (humidity ? 51 : 59)) {
        if (humidity && in.wideSpanIsRange) {
            // With fullRange set the nested call returns from the first branch, so it goes one
            // level deep.
            ScaleInput range = in;
            range.fullRange = true;
            return CalculateScale(range);
        }
        // The labels are low + i x step: the step grows until the last one
        // reaches the high end, so label and height agree.
        scale.low = lo;
        scale.high = hi;
        // For 0 to 100 in 12 divisions the step is 8, which ends at 96; it becomes 9 and the axis
        // ends at 108.
        scale.step = span / divisions;
        if (lo + divisions * scale.step < hi) {
            ++scale.step;
            scale.high = lo + divisions * scale.step;
        }
        return Holding(scale, lowest, highest, divisions);
    }
    const int d = divisions;
    // Picks the smallest step whose divisions cover the span: 30 degrees in 12 divisions is more
    // than 24 and at most 36, so the step is 3.
    scale.step = span > 4 * d ? 5 : span > 3 * d ? 4 : span > 2 * d ? 3 : span > d ? 2 : 1;
    int mid = (lo + hi) / 2;
    // Puts the middle on a multiple of the step, and with it the labels. The remainder has the
    // sign of mid, so -7 with step 3 becomes -6.
    mid -= mid % scale.step;
    scale.low = mid - (divisions / 2) * scale.step;
    scale.high = scale.low + divisions * scale.step;
    return Holding(scale, lowest, highest, divisions);
}

// recordCount both limits the readings taken from the front and, at zero or below, blanks the
// range text.
Histogram CreateHistogram(const Scale &scale, const QList<double> &values, int recordCount, int barMaxLength,
                          bool celsius)
{
    return CountHistogram(scale, values, 0, std::max(recordCount, 0), barMaxLength, recordCount > 0,
                          celsius ? QStringLiteral("°C") : QStringLiteral("°F"));
}

Histogram CountHistogram(const Scale &scale, const QList<double> &values, qint64 first, qint64 count,
                         int barMaxLength, bool anyRecords, const QString &unit, double faultAtOrBelow)
{
    Histogram histogram;
    int counts[Bins] = {};
    const qint64 base = qint64(scale.low) * 100;
    // Half a step in hundredths; the floor of 1 keeps the division below from a zero width.
    const qint64 width = qint64(std::max(scale.step, 1)) * 50;
    const qint64 begin = std::max<qint64>(first, 0);
    // The window is cut to the values present; a start past their end leaves the loop nothing to
    // do.
    const qint64 end = std::min<qint64>(begin + std::max<qint64>(count, 0), values.size());
    for (qint64 i = begin; i < end; ++i) {
        if (values.at(i) <= faultAtOrBelow)
            continue;
        const qint64 v = qint64(values.at(i) * 100);
        // With low 0 and step 2 a band is 100 wide, so 3.5 degrees falls in band 3. Division
        // truncates toward zero, so a reading less than one band below the axis also gives 0,
        // which is not counted.
        const qint64 q = (v - base) / width;
        if (q >= 1 && q <= 23)
            ++counts[q];
    }
    int max = 0;
    int maxIndex = 0;
    for (int k = 0; k < Bins; ++k) {
        // The strict comparison lets the lowest band win a tie.
        if (counts[k] > max) {
            max = counts[k];
            maxIndex = k;
        }
    }
    // Bars are relative to the fullest band: counts of 5 and 20 with a longest bar of 100 give 25
    // and 100.
    for (int k = 0; k < Bins; ++k)
        histogram.bins[k] = max == 0 ? 0 : int(quint16(qint64(barMaxLength) * counts[k] / max));
    histogram.maxText = QStringLiteral("Max. #%1").arg(max);
    if (!anyRecords) {
        histogram.rangeText = QStringLiteral(" ");
        return histogram;
    }
    // Band 3 with base 0 and width 100 runs from 300 to 400 and reads "+3.0/+4.0" before the unit.
    const int lo = int(base + maxIndex * width);
    const int hi = int(lo + width);
    histogram.rangeText = Bound(lo) + QLatin1Char('/') + Bound(hi) + unit;
    return histogram;
}

Histogram ReadingsHistogram(const Scale &scale, const QList<double> &values, const ColumnWindow *range,
                            qint64 count, bool anyRecords, int barMaxLength, const QString &unit, double faultAtOrBelow)
{
    // A given range replaces both count and anyRecords with its own span.
    if (range)
        return CountHistogram(scale, values, range->first, range->span, barMaxLength, range->span > 0, unit,
                              faultAtOrBelow);
    return CountHistogram(scale, values, 0, count, barMaxLength, anyRecords, unit, faultAtOrBelow);
}

ColumnWindow WholeRecordWindow(int size, int recordCount, int channelCount, int columns)
{
    ColumnWindow window;
    window.columns = std::max(columns, 1);
    window.first = 0;
    window.span = std::max(size, 0);
    // Readings are grouped only when a channel has more records than there are columns: 1000
    // readings on 300 columns give 3. The channel count is tested first to avoid dividing by zero.
    window.perColumn =
        (channelCount != 0 && recordCount / channelCount > window.columns) ? window.span / window.columns : 0;
    window.clamp = window.perColumn > 0;
    return window;
}

ColumnWindow TimeRangeWindow(const QList<double> &times, double start, double end, int columns)
{
    // Times ascend: the first reading at or after start and the last at or
    // before end by binary search.
    const qint64 first = qint64(std::lower_bound(times.cbegin(), times.cend(), start) - times.cbegin());
    const qint64 past = qint64(std::upper_bound(times.cbegin(), times.cend(), end) - times.cbegin());
    ColumnWindow window;
    window.columns = std::max(columns, 1);
    // For times 0, 10, 20, 30 and a range of 5 to 25, first is 1 and past is 3, so the span is 2.
    // A range between two readings gives an empty window at 0.
    window.first = first < past ? first : 0;
    window.span = std::max<qint64>(past - first, 0);
    window.perColumn = window.span > window.columns ? window.span / window.columns : 0;
    window.clamp = window.perColumn > 0;
    return window;
}

bool WindowTimes(const QList<double> &times, const ColumnWindow &window, double *first, double *last)
{
    // Index of the window's last reading; the outputs are written only when both ends exist.
    const qint64 end = window.first + window.span - 1;
    if (window.span <= 0 || window.first < 0 || end >= times.size())
        return false;
    *first = times.at(window.first);
    *last = times.at(end);
    return true;
}

Extremes ColumnExtremes(const QList<double> &values, const ColumnWindow &window, int column, double factor,
                        qint64 bottom, qint64 top, double faultAtOrBelow)
{
    Extremes e;
    // Spreads the columns evenly over the window: with 1000 readings on 300 columns, column 1
    // starts at 3 and column 299 at 996. With fewer readings than columns, neighbours share one.
    const qint64 index = window.first + qint64(column) * window.span / std::max(window.columns, 1);
    if (window.span <= 0 || index < 0 || index >= values.size())
        return e;
    // A column's extra readings stay inside the window.
    const qint64 end = std::min<qint64>(values.size(), window.first + window.span);
    // The bound is inclusive, so a perColumn of 3 reads four values: column 299 covers 996 to 999,
    // and neighbouring columns overlap instead of leaving gaps.
    for (qint64 j = 0; j <= window.perColumn && (j == 0 || index + j < end); ++j) {
        const double v = values.at(index + j);
        if (v <= faultAtOrBelow)
            continue;
        const qint64 g = qint64(v * factor);
        if (!e.valid) {
            e.valid = true;
            e.lowest = e.highest = g;
        }
        e.highest = std::max(e.highest, g);
        e.lowest = std::min(e.lowest, g);
    }
    if (e.valid && window.clamp) {
        // std::clamp requires its lower bound not to exceed the upper one.
        top = std::max(top, bottom);
        e.highest = std::clamp(e.highest, bottom, top);
        e.lowest = std::clamp(e.lowest, bottom, top);
    }
    return e;
}

bool ColumnMinMax(const Scale &scale, const QList<double> &values, const ColumnWindow &window, int column,
                  int plotHeight, int *low, int *high)
{
    // The factor 100 turns readings into hundredths, the unit of the axis bounds and of
    // HundredthsHeight.
    const Extremes e =
        ColumnExtremes(values, window, column, 100, qint64(scale.low) * 100, qint64(scale.high) * 100);
    if (!e.valid) {
        *low = *high = 0;
        return false;
    }
    *low = HundredthsHeight(scale, e.lowest, plotHeight);
    *high = HundredthsHeight(scale, e.highest, plotHeight);
    return true;
}

int HundredthsHeight(const Scale &scale, qint64 hundredths, int plotHeight)
{
    return int(Height(scale, hundredths, plotHeight));
}

int ColumnMax(const Scale &scale, const QList<double> &values, int recordCount, int column, int plotHeight)
{
    const qint64 n = std::max(recordCount, 0);
    // Below 601 records a column shows the single reading at its index.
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
    // Division k of 12, in whole seconds: for a one-hour recording k = 3 is 900 seconds after the
    // start.
    return start.addSecs(qint64(k) * start.secsTo(stop) / 12);
}

int LimitHeight(const Scale &scale, int limit, bool celsius, int plotHeight)
{
    // limit is in hundredths of a degree Celsius: 2500 becomes 7700 on a Fahrenheit axis, matching
    // scale.low * 100.
    const double x = celsius ? double(limit) : 100.0 * ((limit / 100) * 9.0 / 5.0 + 32.0);
    const double span = double(scale.high - scale.low) * 100.0;
    if (span == 0)
        return 0;
    return int(plotHeight * (x - scale.low * 100.0) / span);
}

// Unlike LimitHeight it converts no unit: value must already be in hundredths of the axis unit.
int ValueHeight(const Scale &scale, double value, int plotHeight)
{
    const double span = double(scale.high - scale.low) * 100.0;
    if (span == 0)
        return 0;
    return int(plotHeight * (value - scale.low * 100.0) / span);
}

// --- report ranges kept in degrees Celsius, shown in the display unit ---
double DisplayDegrees(double celsius, bool celsiusUnit)
{
    // Rounding to six decimals removes the binary noise of the conversion, which CelsiusDegrees
    // does not do on the way back.
    return celsiusUnit ? celsius : std::round((celsius * 9.0 / 5.0 + 32.0) * 1e6) / 1e6;
}

double CelsiusDegrees(double display, bool celsiusUnit) { return celsiusUnit ? display : (display - 32.0) * 5.0 / 9.0; }

// The nudge away from zero keeps a converted 19.9999999999 from being cut to 19.
int WholeUnits(double value) { return int(std::trunc(value + (value < 0 ? -1e-9 : 1e-9))); }

}  // namespace ReportGraph
