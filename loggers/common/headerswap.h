// The data file keeps the whole recording while a graph range has cut the
// working header, together with every edit made on the cut header.
#pragma once

#include <QByteArray>

namespace HeaderSwap {

// The whole header with the edits made since the cut: the bytes in which working
// differs from cut, the header as the cut left it.
inline QByteArray WithEdits(const QByteArray &whole, const QByteArray &cut, const QByteArray &working)
{
    QByteArray merged = whole;
    const int n = int(qMin(qMin(whole.size(), cut.size()), working.size()));
    for (int i = 0; i < n; ++i)
        if (working.at(i) != cut.at(i))
            merged[i] = working.at(i);
    return merged;
}

// Runs write with the whole header and the edits made since the cut in place of
// the working header when ranged, then puts the working header back. The edits
// and what write changed stay in whole, and cut takes the working header, so the
// range stays applied on screen and a later merge finds no edit twice.
template <class Write>
bool WithWholeHeader(QByteArray *working, QByteArray *whole, QByteArray *cut, bool ranged, Write write)
{
    if (!ranged)
        return write();
    const QByteArray kept = *working;
    *working = WithEdits(*whole, *cut, kept);
    const bool ok = write();
    *whole = *working;
    *cut = kept;
    *working = kept;
    return ok;
}

}  // namespace HeaderSwap
