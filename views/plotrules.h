// Rules of the measurement graph that need no widget: the common time base, the
// automatic value range, the statistics of the visible range, the record under a
// time and the cursor text's sort. The graph builder (views/cplot.h) draws with
// them; they build without QtWidgets.
#pragma once

#include "shared/loggerstruct.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <limits>

namespace PlotRules {

// 2000-01-01 00:00:00 UTC in seconds since 1970: day 01 of the common time base.
// UTC, so that no daylight-saving change shifts the axis by an hour.
constexpr double CommonTimeOrigin = 946684800.0;

// Bits of the header status word at offset 8 that the graph reads.
constexpr quint32 StatusHumidity = 1u << 26;
constexpr quint32 StatusLight = 1u << 27;

// The series at an index, or an empty list when the record has fewer.
const QList<double> &SeriesAt(const QList<QList<double>> &series, int index);

// Two-sensor models whose second sensor is the ambient temperature
// (ModelRules::IsHighTemperatureModel).
bool IsAmbientModel(const QString &modelName);

// The second series holds a temperature (an external probe, the ambient sensor
// of a two-sensor model), shown and limited in the display unit; humidity and
// light are never converted. status: the header's status word. The family's row
// says what its second channel can hold.
bool SecondIsTemperature(quint16 loggerType, quint32 status);
// The header's status word tells whether the family's second channel holds
// humidity (or light).
bool SecondByStatus(quint16 loggerType);

// Values at or below the gap mark stand for a missing sample. The mark is in
// degrees Celsius; the series hold the display unit.
double GapMark(bool gapThreshold50, bool celsius);
// The model marks missing samples at -50 rather than -300
// (ModelRules::MarksGapsAtMinus50).
bool UsesGapThreshold50(const QString &modelName);

// Degrees Celsius to the display unit (x * 9 / 5 + 32 in Fahrenheit).
inline double ToDisplay(double celsius, bool isCelsius)
{
    return isCelsius ? celsius : celsius * 9.0 / 5.0 + 32.0;
}
inline double ToCelsius(double display, bool isCelsius)
{
    return isCelsius ? display : (display - 32.0) * 5.0 / 9.0;
}

// The common time base of several loggers drawn from their first record on:
// key k = origin + k * I, I = the whole-second mean interval of the first
// logger. span = the longest (last - first) of all first time lists. At most
// floor(span / I) + 1 keys, and never more than the longest value list, since
// keys beyond it are never drawn. False, with keys untouched, when the first
// logger has fewer than two samples or I is 0.
bool BuildCommonTimes(const QList<const QList<double> *> &timeLists, qsizetype longestValues, QList<double> *keys,
                      double *span);

// Automatic value range of one logger: lower and upper bound, rounded outward
// to the step (UpdatePlot passes 5). status: the header's status word (bit 26
// humidity, bit 27 light) for the second-channel rule of the family's row.
QPair<int, int> GetAutoRange(const loggerStruct &logger, int step, bool celsius, bool gapThreshold50, quint32 status);

// What RecalculateStatistics needs besides the record.
struct viewStatisticsInput {
    qint64 left = 0;   // visible times, seconds since 1970, inclusive
    qint64 right = -1;
    const QList<double> *commonTimes = nullptr;  // used when not null and not empty
    bool celsius = true;
    double mktEnergy = 83.144;
    bool secondIsTemperature = false;  // second series holds a temperature (display unit)
    // First-channel values at or below this mark (display unit) are missing
    // samples, as the curve and the cursor treat them: they count nowhere.
    double gapMark = -std::numeric_limits<double>::infinity();
};
// Recomputes the statistics of both channels over the visible times and writes
// them into the record. Extremes are kept in degrees Celsius (as the drivers keep
// them) for temperatures, over every reading in view; averages and the
// MKT in the display unit. Nothing changes when the first two samples are not
// at least one whole second apart.
void RecalculateViewStatistics(loggerStruct *logger, const viewStatisticsInput &in);

// Index of the sample nearest to a time (ties to the later one); -1 when the
// list is empty.
int RecordUnderTime(const QList<double> &times, double time);

// Readings of a record: its first time list, no longer than the header's record
// count says (values of all channels), so that the second point drawn for a
// recording of one sample is no reading.
int SampleCount(const loggerStruct &logger);

// Record under a time on the keys a logger is drawn against: of its first
// samples keys, the one nearest to the time (ties to the later), which is the
// record the cursor names there; samples (one past the last) when the time lies
// more than half a step beyond the last; 0 when there is none.
int RecordAtTime(const QList<double> &keys, double time, int samples);

// Sorts the lines of a text by the number in one blank-separated column,
// highest first. Lines without that column keep their order after the others.
void SortByColumnDescending(QString *text, int column);

}  // namespace PlotRules
