// CPdf: the report over several q4LcdMu loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"

bool CPdf::Create_q4LcdMuFullMultiPdf(const QList<int> *, const QList<loggerStruct> *, const QString &, bool)
{
    return false;
}
