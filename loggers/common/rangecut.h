// The record's series narrowed to a graph range: every time and value series
// loses its first samples and keeps at most count after them.
#pragma once

#include "shared/loggerstruct.h"

namespace RangeCut {

// skip samples go from the front of every series (when it holds that many), then
// each is cut to count samples (when count > 0 and it holds that many). With
// dropCopiedPoint a two-point series, the drawn copy of a single sample, first
// loses its copy. The bookmarks' indices move with their readings; a bookmark
// whose reading is cut away is dropped.
void Series(loggerStruct *logger, qint64 skip, qint64 count, bool dropCopiedPoint = false);

// The stop clock of a cut that keeps count readings step seconds apart from
// first: its last reading (first itself when it keeps none).
inline QDateTime LastKept(const QDateTime &first, qint64 count, qint64 step)
{
    return first.addSecs(qMax<qint64>(0, count - 1) * step);
}

}  // namespace RangeCut
