// The numbers of the report graph of the q4Lcd and uTote full reports: value
// axis, histogram, column extremes, time divisions and heights. The plot is 600
// columns wide and plotHeight points high (12 divisions); the histogram has 24
// bars beside it. Both drivers call these with plain values taken from their
// header or block, so the rules live in one place.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace ReportGraph {

constexpr int Columns = 600;
constexpr int Bins = 24;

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
};

// The axis: the measuring range (converted to the display unit) when asked for
// or when there are no records, else the recorded extremes or the screen
// graph's range rounded out to a step of 1 to 5 degrees (spans below 59) or
// span / 12 (wider spans). The step is never below 1.
Scale CalculateScale(const ScaleInput &in);

struct Histogram {
    int bins[Bins] = {};   // bar lengths in points
    QString maxText;       // "Max. #%d"
    QString rangeText;     // the fullest band, e.g. "-0.5/0.0\C"; " " without records
};

// Buckets of half a division over the first recordCount values (display unit);
// bucket 0 and values outside the axis are not counted.
Histogram CreateHistogram(const Scale &scale, const QList<double> &values, int recordCount, int barMaxLength,
                          bool celsius);

// Which readings each of the 600 columns covers.
struct ColumnWindow {
    qint64 first = 0;   // first reading of the window
    qint64 span = 0;    // readings in the window
    qint64 perColumn = 0;  // extra readings per column (0: one reading each)
    bool clamp = false;    // column extremes are limited to the axis
};

// The whole recording: perColumn = size / 600 when recordCount / channelCount
// reaches 601.
ColumnWindow WholeRecordWindow(int size, int recordCount, int channelCount);
// A time range of the screen graph: from the last reading before start to the
// last before end (times in seconds since 1970, ascending).
ColumnWindow TimeRangeWindow(const QList<double> &times, double start, double end);

// Heights above the plot bottom of the lowest and highest reading of a column.
void ColumnMinMax(const Scale &scale, const QList<double> &values, const ColumnWindow &window, int column,
                  int plotHeight, int *low, int *high);
// Height of the highest reading of a column of a recording of recordCount
// readings (never limited to the axis).
int ColumnMax(const Scale &scale, const QList<double> &values, int recordCount, int column, int plotHeight);

// Time of division k (0 to 12) between start and stop.
QDateTime DivisionTime(const QDateTime &start, const QDateTime &stop, int k);

// Height of an alarm limit (hundredths of a degree Celsius) on the axis.
int LimitHeight(const Scale &scale, int limit, bool celsius, int plotHeight);
// Height of a value in hundredths of the display unit.
int ValueHeight(const Scale &scale, double value, int plotHeight);

}  // namespace ReportGraph
