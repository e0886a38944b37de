// Where a file the user aims may go: never into the users folder, which only
// the user administration writes, however the path reaches it (a link to a
// file in it, a linked folder, "..", another letter case, a second hard link),
// never onto a logger's volume, never along links that cannot be followed to
// their end, and never over a named pipe, a socket or a device.
// Every write to a path a user chose or typed, or a settings folder gave,
// passes CMainApp::WriteRefusal, which asks FileRefusal.
#pragma once

#include <QString>
#include <QStringList>

namespace WriteGuard {

// Why no file may be written at path, in the words the window shows; empty
// when it may. In this order: its links cannot be followed to their end, it
// lies on a logger's volume, the users folder usersFolder refuses it (see
// UsersFolderRefusal), or what is there would be replaced or waited on (a
// named pipe, a socket, a device). A folder there is left to the write, which
// fails on it and says so. Asked of where the
// system's lookup leads path and of where the toolkit's save puts the file,
// which follows the links on the file's own name its own way.
QString FileRefusal(const QString &path, const QString &usersFolder);

// The same for a file the program names after a document or a logger (a
// save, an export, a report, a certificate): besides, no link may stand at the
// name itself, wherever it leads (to a file, to nothing, to a named pipe). Such
// a name is given, not chosen: a link placed there by whoever made the folder
// would take the write to a file the user never named. The same holds for the
// folders in givenFolders, the sub-folders of the home folder the program
// names after a logger's serial, model, description or the day: one made by
// someone else as a link would lead every file named in it to a folder the
// user never chose. The home folder itself, and the folders the user chose,
// may be links.
QString NamedFileRefusal(const QString &path, const QString &usersFolder,
                         const QStringList &givenFolders = QStringList());

// The same for a folder that files are later written into, or that is to be
// made: its links, a logger's volume, and the users folder.
QString FolderRefusal(const QString &folder, const QString &usersFolder);

// Whether path lies in folder, or is it, however either is reached: as typed,
// where their links lead, or through a second mount of the folder or of one
// above it; letter case aside, which counts more paths in, never fewer.
bool LiesIn(const QString &path, const QString &folder);

// Why path may not be written because of the users folder usersFolder, either
// way a write reaches it; empty when it may. A path whose links cannot be followed to their end may lead
// anywhere and is refused. An empty usersFolder refuses nothing.
QString UsersFolderRefusal(const QString &path, const QString &usersFolder);

}  // namespace WriteGuard
