// The numbers of the report graphs of the full reports: value axis, histogram,
// column extremes, time divisions and heights. The plot is 600 columns wide
// (650 on the report over several loggers) and plotHeight points high (12
// divisions; 10 on a humidity page); the histogram has 24 bars beside it. The
// drivers call these with plain values taken from their header or block, so
// the rules live in one place.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <limits>

namespace ReportGraph {

constexpr int Columns = 600;
constexpr int Bins = 24;
// Height of a column that has no reading (its index lies past the series):
// below every plot, so a report leaves a gap there.
constexpr int NoHeight = std::numeric_limits<int>::min();

// A field-table entry (plot height, longest histogram bar) that no template of
// this program wrote reads 0: the template's own value stands in for it.
inline int FieldOr(int field, int fallback) { return field == 0 ? fallback : field; }

// Value axis in whole degrees of the display unit; low + 12 x step reaches high.
struct Scale {
    int low = 0;
    int high = 0;
    int step = 1;
};

struct ScaleInput {
    bool fullRange = false;      // option bit: the axis is the measuring range
    int recordCount = 0;
    int rangeLow = 0;            // measuring range, whole degrees Celsius
    int rangeHigh = 0;
    bool fromGraph = false;      // the range was taken from the screen graph
    double graphLow = 0;         // ... in whole degrees of the display unit
    double graphHigh = 0;
    int minValue = 0;            // recorded extremes, hundredths of a degree Celsius
    int maxValue = 0;
    bool celsius = true;
    // 12 for a temperature axis; 10 for a humidity axis, whose percent are
    // never converted.
    int divisions = 12;
    // A humidity axis whose span reaches 51 % is the measuring range instead.
    bool wideSpanIsRange = false;
    // The series the graph plots, in the display unit (percent on a humidity
    // axis): an axis from the recorded extremes holds their readings too, as a
    // header's statistics fields need not (a memory read before the logger
    // updated them, a spike they missed).
    QList<const QList<double> *> plotted;
    // Plotted readings at or below this are sensor faults the graph leaves out.
    double faultAtOrBelow = -std::numeric_limits<double>::infinity();
    // The same mark for each plotted series, by its own logger's model; a
    // series past the end of this list takes faultAtOrBelow.
    QList<double> faultsAtOrBelow;
};

// The axis: the measuring range (converted to the display unit) when asked for
// or when there are no records, else the recorded extremes (widened to the
// plotted readings) or the screen graph's range rounded out to a step of 1 to 5 units (spans below 59, 51 on a
// humidity axis) or span / divisions rounded up (wider spans). The step is
// never below 1 and the high end always lies above the low end.
Scale CalculateScale(const ScaleInput &in);

// Whole degrees Celsius in whole degrees of the display unit (truncated).
int WholeDegrees(int celsius, bool celsiusUnit);

struct Histogram {
    int bins[Bins] = {};   // bar lengths in points
    QString maxText;       // "Max. #%d"
    QString rangeText;     // the fullest band, e.g. "-0.5/0.0°C"; " " without records
};

// Buckets of half a division over the first recordCount values (display unit);
// bucket 0 and values outside the axis are not counted.
Histogram CreateHistogram(const Scale &scale, const QList<double> &values, int recordCount, int barMaxLength,
                          bool celsius);
// The same over count values from first (those past the series are not read);
// the band text ends with unit, and is " " when the logger has no records. A
// value at or below faultAtOrBelow marks a missing reading and is not counted.
Histogram CountHistogram(const Scale &scale, const QList<double> &values, qint64 first, qint64 count,
                         int barMaxLength, bool anyRecords, const QString &unit,
                         double faultAtOrBelow = -std::numeric_limits<double>::infinity());

struct ColumnWindow;
// The histogram of every family's report graph: the readings of the report
// range's window when one is set (range not null), else the first count
// readings of the recording, anyRecords saying whether it has any. A range
// without readings counts none and shows no band; the logger's marks of
// missing readings (at or below faultAtOrBelow) are never counted.
Histogram ReadingsHistogram(const Scale &scale, const QList<double> &values, const ColumnWindow *range,
                            qint64 count, bool anyRecords, int barMaxLength, const QString &unit,
                            double faultAtOrBelow = -std::numeric_limits<double>::infinity());

// Which readings each of the 600 columns covers.
struct ColumnWindow {
    qint64 first = 0;   // first reading of the window
    qint64 span = 0;    // readings in the window
    qint64 perColumn = 0;  // extra readings per column (0: one reading each)
    bool clamp = false;    // column extremes are limited to the axis
    int columns = Columns;
};

// The whole recording: perColumn = size / columns when recordCount /
// channelCount exceeds columns.
ColumnWindow WholeRecordWindow(int size, int recordCount, int channelCount, int columns = Columns);
// A time range of the screen graph: the readings from the first at or after
// start to the last at or before end (times in seconds since 1970, ascending);
// span 0 when none lies in the range.
ColumnWindow TimeRangeWindow(const QList<double> &times, double start, double end, int columns = Columns);
// Times of the first and last reading of a window; false when it holds none.
bool WindowTimes(const QList<double> &times, const ColumnWindow &window, double *first, double *last);

// The lowest and highest reading of a column, each times factor and truncated,
// limited to bottom..top when the window says so; invalid when the window
// holds no reading or the column's first reading lies past the series. A
// value at or below faultAtOrBelow (the series' unit) is a logger's mark of a
// missing reading, no reading: a column of marks only is invalid, a gap.
struct Extremes {
    bool valid = false;
    qint64 lowest = 0;
    qint64 highest = 0;
};
Extremes ColumnExtremes(const QList<double> &values, const ColumnWindow &window, int column, double factor,
                        qint64 bottom, qint64 top,
                        double faultAtOrBelow = -std::numeric_limits<double>::infinity());

// Heights above the plot bottom of the lowest and highest reading of a column
// (0 and 0 for a column without a reading; false then).
bool ColumnMinMax(const Scale &scale, const QList<double> &values, const ColumnWindow &window, int column,
                  int plotHeight, int *low, int *high);
// Height of a value in hundredths of the display unit, in integers.
int HundredthsHeight(const Scale &scale, qint64 hundredths, int plotHeight);
// Height of the highest reading of a column of a recording of recordCount
// readings (never limited to the axis).
int ColumnMax(const Scale &scale, const QList<double> &values, int recordCount, int column, int plotHeight);

// Time of division k (0 to 12) between start and stop.
QDateTime DivisionTime(const QDateTime &start, const QDateTime &stop, int k);
// A recording or range without a span (its first and last tick at one
// instant) has that instant printed once, under tick 0: thirteen copies of one
// time would read as a time axis.
inline bool TickLabelled(const QDateTime &first, const QDateTime &last, int k) { return k == 0 || first != last; }

// Height of an alarm limit (hundredths of a degree Celsius) on the axis.
int LimitHeight(const Scale &scale, int limit, bool celsius, int plotHeight);
// Height of a value in hundredths of the display unit.
int ValueHeight(const Scale &scale, double value, int plotHeight);

// --- report ranges kept in degrees Celsius, shown in the display unit ---
// Degrees Celsius in the display unit and back, exact enough that a whole
// degree survives the way there and back.
double DisplayDegrees(double celsius, bool celsiusUnit);
double CelsiusDegrees(double display, bool celsiusUnit);
// Whole units toward zero, forgiving the last bits of a conversion.
int WholeUnits(double value);

}  // namespace ReportGraph
