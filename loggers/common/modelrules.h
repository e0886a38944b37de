// Rules that a logger's model name decides, for every part that reads a record.
#pragma once

#include <QString>

namespace ModelRules {

// Two-sensor models ("HT", "Kalder" at the end) whose second sensor is the
// ambient temperature beside the high-temperature probe.
bool IsHighTemperatureModel(const QString &modelName);
// Models that mark a missing sample at -50 °C (names ending "E" or "T1") rather
// than at -300 °C.
bool MarksGapsAtMinus50(const QString &modelName);
// The model's mark (degrees Celsius): a reading at or below it is no reading.
double FaultMarkCelsius(const QString &modelName);

}  // namespace ModelRules
