// Figures of a record's readings.
#include "loggers/common/recordfigures.h"

#include "loggers/common/modelrules.h"
#include "loggers/common/recordcopy.h"
#include "shared/cf0.h"

#include <cmath>

namespace RecordFigures {

// Passes the series with its reading count to ReadingFigures; a series index the record does not
// hold gives the figures of an empty list.
ReadingFigures::Figures Of(const loggerStruct &logger, int series, bool celsius, double mktEnergy, bool temperature)
{
    static const QList<double> none;
    const QList<double> &values = series >= 0 && series < logger.dataY.size() ? logger.dataY.at(series) : none;
    ReadingFigures::Input input;
    if (series == 0 || temperature) {
        input.fahrenheit = !celsius;
        input.mktEnergy = mktEnergy;
    }
    // The model's fault mark belongs to the first channel; another series keeps the default of
    // Input.
    if (series == 0)
        input.faultMarkCelsius = ModelRules::FaultMarkCelsius(logger.modelName);
    return ReadingFigures::OfFirst(values, RecordCopy::ReadingCount(logger, series), input);
}

double F0Seconds(const loggerStruct &logger, bool celsius)
{
    // first() must not be called on an empty list.
    if (logger.dataY.isEmpty())
        return 0;
    const QList<double> &values = logger.dataY.first();
    const qsizetype count = qMin<qsizetype>(values.size(), RecordCopy::ReadingCount(logger, 0));
    const double faultMark = ModelRules::FaultMarkCelsius(logger.modelName);
    CF0 f0(logger.samplingInterval, 121.0, 10.0);
    f0.Reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double v = values.at(i);
        if (!std::isfinite(v))
            continue;
        // The fault mark is in Celsius, so a Fahrenheit reading is converted before the test; the
        // 1e-9 margin still catches a mark that conversion leaves a hair above it.
        const double c = celsius ? v : (v - 32.0) * 5.0 / 9.0;
        // The same test as the other figures' (readings in hundredths).
        if (c <= faultMark + 1e-9)
            continue;
        f0.AddTempIntoF0(c);
    }
    return f0.CalculateF0();
}

}  // namespace RecordFigures
