// CPdf: the combined graph of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"

void CPdf::DrawGraphBox_q4LcdMuFullMulti(const multiReportRun &, loggerStruct *, loggerStruct *, int, int, int, int,
                                         const QString &, int, int)
{
}
