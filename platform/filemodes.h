// Who may read and write what the program makes. The program's own folders
// (the default users folder, its settings and its data folders) hold users,
// secrets and records of this user alone: their folders are made 0700 and
// their files 0600, whatever the umask. Anywhere else (a users or production
// folder named in the preferences, which a group may share) the umask and the
// folder's group decide, so that every account they let in can append.
#pragma once

#include <QString>

#include <sys/types.h>

namespace FileModes {

// The users folder when the preferences name none: ".VexloManagerUA" in the
// home folder.
QString DefaultUsersFolder();

// Whether path is one of the program's own folders or lies in one. A link at
// the default users folder or inside it leads where whoever put it chose (a
// folder a group shares): what lies there is made as it is elsewhere.
bool IsOwn(const QString &path);

// The mode a file is created with at path, before the umask: 0600 in an own
// folder, 0666 elsewhere.
mode_t CreationMode(const QString &path);

// Makes folder when it is missing (with its missing parents when parents is
// true): 0700 when it is an own folder, 0777 less the umask elsewhere. An own
// folder that is there and open to other accounts is closed (see Close).
// The parent of every folder made is synced to the disk; a refusal takes the
// folders made away again and is a failure, with errno set (ENOTDIR where a
// file or a link takes a folder's name).
// True when the folder is there afterwards.
bool MakeFolder(const QString &folder, bool parents = false);

// Closes an own folder that earlier versions made open to every account
// (0755, 0775 under the umask): it becomes 0700, and with it every file in it
// is out of other accounts' reach. Only a folder of this account that others
// may enter and that carries no setgid bit is changed: a mode a person set
// on purpose (0750, a group's 2770) is left. Links and other folders are left.
void Close(const QString &folder);

// Makes the file at path, just written whole, this user's alone (0600) when it
// lies in an own folder; elsewhere it is left as made. False, with errno set,
// when the mode could not be set.
bool Restrict(const QString &path);

// Whether folder is one a group shares: it carries the setgid bit (what is
// made in it takes its group) or a group other than the user's own may write
// into it, while not every account may. A folder of every account (a
// temporary folder) or of this user and the user's own group is not shared.
bool IsShared(const QString &folder);

// Whether a file of users or records (a copy of the users file or the trail)
// written into folder, a folder the user chose, is made for this user alone
// (0600): in an own folder and in any folder the user does not share; in a
// shared one the umask and the folder's group decide.
bool KeepsRecordsPrivate(const QString &folder);

}  // namespace FileModes
