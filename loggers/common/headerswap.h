// The data file keeps the whole recording while a graph range has cut the
// working header.
#pragma once

#include <QByteArray>

namespace HeaderSwap {

// Runs write with whole in place of the working header when ranged, then puts
// the working header back; what write changed in the whole header stays in
// whole, so the range stays applied on screen.
template <class Write>
bool WithWholeHeader(QByteArray *working, QByteArray *whole, bool ranged, Write write)
{
    const QByteArray kept = *working;
    if (ranged)
        *working = *whole;
    const bool ok = write();
    if (ranged) {
        *whole = *working;
        *working = kept;
    }
    return ok;
}

}  // namespace HeaderSwap
