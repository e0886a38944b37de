// Where a path leads on this machine: every link on the way followed, as the
// kernel follows it, on the path's own bytes. A link's target is a byte string
// that need not be valid in any encoding; decoded and encoded again it may name
// another file, so the walk never leaves bytes.
#pragma once

#include <QByteArray>
#include <QString>

namespace PathLinks {

// The most links one walk follows, as the kernel's path lookup: a longer chain
// (or a loop) is never resolved.
constexpr int kMaxLinks = 40;

enum class Stop {
    None,           // followed to the end
    TooManyLinks,   // a loop, or a chain longer than kMaxLinks
    UnreadableLink  // a link whose target could not be read
};

struct Walk {
    // Absolute, in local bytes, "." and ".." taken after the link before them.
    // Where the walk stopped, the part resolved so far with the rest appended.
    QByteArray path;
    Stop stop = Stop::None;
    // The link at which the walk stopped.
    QByteArray link;

    bool Complete() const { return stop == Stop::None; }
};

// A component that does not exist (yet) ends nothing: a link whose target does
// not exist is followed to where a write would create the file.
Walk Resolve(const QByteArray &localPath);
Walk Resolve(const QString &path);

}  // namespace PathLinks
