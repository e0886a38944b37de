// CPdf: the text/CSV twin of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "reports/multi/multilogger.h"

bool CPdf::SaveLoggerTxtFileMulti(const QList<int> *, const QList<loggerStruct> *, const QString &, int, int, bool)
{
    return false;
}
