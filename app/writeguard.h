// Where a file the user aims may go: never into the users folder, which only
// the user administration writes, however the path reaches it (a link to a
// file in it, a linked folder, "..", another letter case, a second hard link),
// never onto a logger's volume, never along links that cannot be followed to
// their end, and never over something that is not a file.
// Every write to a path a user chose or typed, or a settings folder gave,
// passes CMainApp::WriteRefusal, which asks FileRefusal.
#pragma once

#include <QString>

namespace WriteGuard {

// Why no file may be written at path, in the words the window shows; empty
// when it may. In this order: its links cannot be followed to their end, it
// lies on a logger's volume, the users folder usersFolder refuses it (see
// UsersFolderRefusal), or what is there is not a file (a folder, a device, a
// named pipe, a socket). A path ending in "/" names the folder that files are
// written into, and a folder there is what it asks for.
QString FileRefusal(const QString &path, const QString &usersFolder);

// The same for a folder that files are later written into: its links, and the
// users folder.
QString FolderRefusal(const QString &folder, const QString &usersFolder);

// Why path may not be written because of the users folder usersFolder; empty
// when it may. A path whose links cannot be followed to their end may lead
// anywhere and is refused. An empty usersFolder refuses nothing.
QString UsersFolderRefusal(const QString &path, const QString &usersFolder);

}  // namespace WriteGuard
