// The figures of the readings a logger record holds: the one computation the
// Data page, the graph's table and every report take them from.
#pragma once

#include "shared/loggerstruct.h"
#include "shared/readingfigures.h"

namespace RecordFigures {

// The readings of series (0: the first channel, a temperature; 1: the second)
// that the record holds, without the second point a single reading is drawn
// with and without the model's sensor-fault marks. celsius: the unit the
// series is in; temperature: series 1 holds temperatures (series 0 always
// does), whose mean kinetic temperature is worked out with mktEnergy.
ReadingFigures::Figures Of(const loggerStruct &logger, int series, bool celsius, double mktEnergy,
                           bool temperature = true);

// The F0 in seconds of the first channel's readings the record holds (the
// same readings as Of's), one interval of the record between each two.
double F0Seconds(const loggerStruct &logger, bool celsius);

}  // namespace RecordFigures
