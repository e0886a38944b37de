// CPdf: the aligned data pages of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"

bool CPdf::AddDataTableMulti_q4LcdMu(const multiReportRun &)
{
    return false;
}
