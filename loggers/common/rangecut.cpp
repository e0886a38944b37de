// Series narrowed to a graph range.
#include "loggers/common/rangecut.h"

#include <algorithm>

void RangeCut::Series(loggerStruct *logger, qint64 skip, qint64 count, bool dropCopiedPoint)
{
    // The samples the first time series loses from its front: the bookmarks
    // move with their readings.
    qint64 removed = 0;
    auto cut = [&](QList<double> &list) {
        if (dropCopiedPoint && list.size() == 2)
            list.resize(1);
        qint64 front = 0;
        if (skip > 0 && list.size() >= skip) {
            list.remove(0, skip);
            front = skip;
        }
        if (count > 0 && list.size() >= count)
            list.resize(count);
        return front;
    };
    for (qsizetype i = 0; i < logger->dataX.size(); ++i) {
        const qint64 front = cut(logger->dataX[i]);
        if (i == 0)
            removed = front;
    }
    for (QList<double> &list : logger->dataY)
        cut(list);

    // A bookmark on a reading cut away is dropped; the others keep their order.
    const qint64 kept = logger->dataX.isEmpty() ? 0 : logger->dataX.first().size();
    const int before = std::min<int>(logger->markerCount, 8);
    int markers = 0;
    for (int i = 0; i < before; ++i) {
        const qint64 at = qint64(logger->markerIndex[i]) - removed;
        if (at >= 0 && at < kept)
            logger->markerIndex[markers++] = quint16(at);
    }
    logger->markerCount = quint8(markers);
    for (int i = markers; i < 8; ++i)
        logger->markerIndex[i] = 0;
}
