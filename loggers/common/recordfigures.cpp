// Figures of a record's readings.
#include "loggers/common/recordfigures.h"

#include "loggers/common/modelrules.h"
#include "loggers/common/recordcopy.h"

namespace RecordFigures {

ReadingFigures::Figures Of(const loggerStruct &logger, int series, bool celsius, double mktEnergy, bool temperature)
{
    static const QList<double> none;
    const QList<double> &values = series >= 0 && series < logger.dataY.size() ? logger.dataY.at(series) : none;
    ReadingFigures::Input input;
    if (series == 0 || temperature) {
        input.fahrenheit = !celsius;
        input.mktEnergy = mktEnergy;
    }
    if (series == 0)
        input.faultMarkCelsius = ModelRules::FaultMarkCelsius(logger.modelName);
    return ReadingFigures::OfFirst(values, RecordCopy::ReadingCount(logger, series), input);
}

}  // namespace RecordFigures
