// Rules that a logger's model name decides.
#include "loggers/common/modelrules.h"

namespace ModelRules {

// Reads a logger's traits from the ending of its model name alone; the comparison is
// case-sensitive, so a name ending "ht" matches nothing.
bool IsHighTemperatureModel(const QString &modelName)
{
    return modelName.endsWith(QLatin1String("HT")) || modelName.endsWith(QLatin1String("Kalder"));
}

bool MarksGapsAtMinus50(const QString &modelName)
{
    return modelName.endsWith(QLatin1String("E")) || modelName.endsWith(QLatin1String("T1"));
}

// The -300 °C mark lies below absolute zero, so no real temperature reaches it.
double FaultMarkCelsius(const QString &modelName)
{
    return MarksGapsAtMinus50(modelName) ? -50.0 : -300.0;
}

}  // namespace ModelRules
