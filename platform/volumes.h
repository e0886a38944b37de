// Logger volumes: the loggers name their volumes "/Volumes/<label>/"; here that
// prefix is mapped onto the mount roots of this machine.
#pragma once

#include <QString>
#include <QStringList>

namespace Volumes {

// The mount roots, in search order: the colon-separated list in VEXLO_VOLUMES
// when it is set, else /media/$USER, /run/media/$USER and /Volumes.
QStringList MountRoots();

// Absolute path, with a trailing "/", of the first "<root>/<label>" folder that
// exists; empty when no root holds that volume.
QString Locate(const QString &label);

// Maps a "/Volumes/<label>/rest" path onto the root that holds <label>; a path
// without that prefix, or whose volume is not mounted, comes back unchanged.
QString Map(const QString &volumesPath);

// True when the path lies on a logger volume: below one of the mount roots, as
// typed or with every link on the way followed, its own name's too (so that
// links and ".." cannot hide it).
bool IsOnVolume(const QString &path);

}  // namespace Volumes
