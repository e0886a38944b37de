// One channel's highest, lowest and average.
#include "loggers/common/seriesstats.h"

#include "platform/pages.h"

#include <limits>

namespace Series {

// Scans a series once for its extremes, compared in degrees Celsius, and its average, left in the
// unit of the series. The overload on a record loads that channel's figures with Channel, runs
// this scan on them and stores them with SetChannel. Extremes only widen from what they start at,
// so ResetExtremes has to come before a fresh series is computed.
void Compute(SeriesStats *stats, const QList<double> &series, qsizetype count, bool fahrenheit,
             double faultMarkCelsius)
{
    // A negative count reads nothing, and one past the end stops at the last sample.
    count = qBound<qsizetype>(0, count, series.size());
    double sum = 0;
    qsizetype summed = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double v = series.at(i);
        const double celsius = fahrenheit ? (v - 32.0) * 5.0 / 9.0 : v;
        if (celsius <= faultMarkCelsius)
            continue;
        // The index is the position in the series, skipped marks included, so it can be used on
        // the series directly.
        TakeExtremes(stats, celsius, int(i));
        // Sums the stored value, not the converted one: 32 and 50 °F give extremes of 0 and 10 °C
        // but an average of 41.
        sum += v;
        ++summed;
    }
    if (summed)
        stats->average = sum / double(summed);
}

SeriesStats Channel(const loggerStruct &logger, int channel)
{
    SeriesStats s;
    if (channel == 2) {
        s.highest = logger.maxValue2;
        s.lowest = logger.minValue2;
        s.average = logger.avgValue2;
        s.highIndex = logger.maxSampleIndex2;
        s.lowIndex = logger.minSampleIndex2;
    } else {
        s.highest = logger.maxValue1;
        s.lowest = logger.minValue1;
        s.average = logger.avgValue1;
        s.highIndex = logger.maxSampleIndex1;
        s.lowIndex = logger.minSampleIndex1;
    }
    return s;
}

void SetChannel(loggerStruct *logger, int channel, const SeriesStats &stats)
{
    if (channel == 2) {
        logger->maxValue2 = stats.highest;
        logger->minValue2 = stats.lowest;
        logger->avgValue2 = stats.average;
        logger->maxSampleIndex2 = stats.highIndex;
        logger->minSampleIndex2 = stats.lowIndex;
    } else {
        logger->maxValue1 = stats.highest;
        logger->minValue1 = stats.lowest;
        logger->avgValue1 = stats.average;
        // Figures set from the series describe no view of it.
        logger->mktValue1 = std::numeric_limits<double>::quiet_NaN();
        logger->maxSampleIndex1 = stats.highIndex;
        logger->minSampleIndex1 = stats.lowIndex;
    }
}

double *Overwrite(QList<QList<double>> *lists, qsizetype index, qsizetype count)
{
    QList<double> &series = (*lists)[index];
    // With the capacity there, resize keeps the storage in place; on a shared list it would first
    // copy values that are about to be overwritten.
    if (series.isDetached() && series.capacity() >= count) {
        // Only values it did not hold before are zeroed on the way.
        series.resize(count);
    } else {
        // A full memory's series are long: their new pages are mapped in one
        // go and written once, by the caller, not zero-filled before.
        series = QList<double>(QArrayDataPointer<double>(QTypedArrayData<double>::allocate(count), count));
        Pages::Populate(series.data(), count * qsizetype(sizeof(double)));
    }
    return series.data();
}

void ResetExtremes(loggerStruct *logger)
{
    // With a range of -40 to 85 the highest starts at -40 and the lowest at 85, so a first reading
    // of 20 replaces both. Without readings the index of -1 tells that these are not measured
    // values.
    logger->maxValue1 = logger->rangeLow1;
    logger->minValue1 = logger->rangeHigh1;
    logger->maxValue2 = logger->rangeLow2;
    logger->minValue2 = logger->rangeHigh2;
    logger->maxSampleIndex1 = logger->minSampleIndex1 = -1;
    logger->maxSampleIndex2 = logger->minSampleIndex2 = -1;
    logger->mktValue1 = std::numeric_limits<double>::quiet_NaN();
}

void Compute(loggerStruct *logger, int channel, const QList<double> &series, qsizetype count, bool fahrenheit,
             double faultMarkCelsius)
{
    // Starts from the stored figures: without a reset an earlier, wider extreme survives with its
    // old index, while the average is replaced.
    SeriesStats s = Channel(*logger, channel);
    Compute(&s, series, count, fahrenheit, faultMarkCelsius);
    SetChannel(logger, channel, s);
}

}  // namespace Series
