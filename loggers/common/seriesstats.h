// Highest, lowest and average of one channel's series: one rule for every
// family, decoding and graph ranges alike.
#pragma once

#include "shared/loggerstruct.h"

#include <QList>

#include <limits>

struct SeriesStats {
    double highest = 0;
    double lowest = 0;
    double average = 0;
    qint32 highIndex = -1;
    qint32 lowIndex = -1;
};

namespace Series {

// Strict comparisons: the first of equal extremes keeps its index. Inline:
// decoders call it once a sample.
inline void TakeExtremes(SeriesStats *stats, double value, int index)
{
    // The start values are the measuring range's ends: a sample at an end is an
    // extreme too while none has been found yet.
    if (value > stats->highest || (stats->highIndex < 0 && value == stats->highest)) {
        stats->highest = value;
        stats->highIndex = index;
    }
    if (value < stats->lowest || (stats->lowIndex < 0 && value == stats->lowest)) {
        stats->lowest = value;
        stats->lowIndex = index;
    }
}

// Extremes of the first count samples and the average of those samples as
// stored. With fahrenheit the series holds degrees Fahrenheit and the extremes
// are compared and kept in degrees Celsius. The values the caller put into
// stats are where the extremes start; a series without samples (count 0)
// leaves all of them, the average too, as the caller set them: that is the
// caller's rule for an empty series. A value at or below faultMarkCelsius is
// the logger's sensor-fault mark, no reading: it counts in neither the extremes
// nor the average, and a series of marks only is treated as one without samples.
void Compute(SeriesStats *stats, const QList<double> &series, qsizetype count, bool fahrenheit,
             double faultMarkCelsius = -std::numeric_limits<double>::infinity());

// The record's figures of channel 1 or 2.
SeriesStats Channel(const loggerStruct &logger, int channel);
void SetChannel(loggerStruct *logger, int channel, const SeriesStats &stats);

// Extremes start at the opposite ends of each channel's measuring range, with
// no sample; the averages stay as they are.
void ResetExtremes(loggerStruct *logger);

// Sizes the list at index of the record's series (which must hold it) to count
// values and returns where they go; the caller writes every one of them. The
// list's own storage is reused when it holds count values, so that a record
// decoded again writes over the same memory; new storage is not zero-filled
// first. A list the record shares with a copy of it is left to that copy.
double *Overwrite(QList<QList<double>> *lists, qsizetype index, qsizetype count);

// Compute on the record's own figures of channel 1 or 2.
void Compute(loggerStruct *logger, int channel, const QList<double> &series, qsizetype count, bool fahrenheit,
             double faultMarkCelsius = -std::numeric_limits<double>::infinity());

}  // namespace Series
