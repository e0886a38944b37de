// Series narrowed to a graph range.
#include "loggers/common/rangecut.h"

void RangeCut::Series(loggerStruct *logger, qint64 skip, qint64 count, bool dropCopiedPoint)
{
    auto cut = [&](QList<double> &list) {
        if (dropCopiedPoint && list.size() == 2)
            list.resize(1);
        if (skip > 0 && list.size() >= skip)
            list.remove(0, skip);
        if (count > 0 && list.size() >= count)
            list.resize(count);
    };
    for (QList<double> &list : logger->dataX)
        cut(list);
    for (QList<double> &list : logger->dataY)
        cut(list);
}
