// The quality report and the heat-treatment report of a logger.
#include "reports/engine/cpdf.h"

bool CPdf::CreateQualityReport(loggerStruct *, const QString &, const QString &) { return false; }

bool CPdf::CreateHeatReport(loggerStruct *, const QString &, const QString &) { return false; }
