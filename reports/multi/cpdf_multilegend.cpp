// CPdf: the legend and statistics pages of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"

void CPdf::DrawMultiLegendPages(const multiReportRun &) {}

void CPdf::DrawMultiStatisticsPages(const multiReportRun &) {}
