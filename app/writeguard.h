// Where a file the user aims may go: never into the users folder, which only
// the user administration writes, however the path reaches it (a link to a
// file in it, a linked folder, "..", another letter case, a second hard link).
// Every write to a path a user chose or typed, or a settings folder gave,
// passes CMainApp::WriteRefusal, which asks this besides the logger volumes.
#pragma once

#include <QString>

namespace WriteGuard {

// Why path may not be written because of the users folder usersFolder, in the
// words the window shows; empty when it may. An empty usersFolder refuses
// nothing.
QString UsersFolderRefusal(const QString &path, const QString &usersFolder);

// The path as the file system reaches it: absolute, every link on the way
// followed (also a link whose target does not exist yet), "." and ".."
// taken after the link before them.
QString Resolved(const QString &path);

// Whether the resolved path lies in (or is) the resolved folder, letter case
// aside: the folder's file system may not tell cases apart.
bool Inside(const QString &resolvedPath, const QString &resolvedFolder);

}  // namespace WriteGuard
