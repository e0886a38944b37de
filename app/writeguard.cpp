// Where a file the user aims may go: the users folder rule, the logger
// volumes, links followed to their end, and only over a file.
#include "app/writeguard.h"

#include "platform/pathlinks.h"
#include "platform/savedfile.h"
#include "platform/volumes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>

namespace WriteGuard {

namespace {

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the links on the way to path cannot be followed to their end; empty when
// they can. A write would follow them on its own terms (the toolkit's save
// follows a longer chain on the file's name than any lookup does), so where it
// lands is unknown.
QString UnresolvedRefusal(const QString &path, const PathLinks::Walk &walk)
{
    switch (walk.stop) {
    case PathLinks::Stop::None:
        break;
    case PathLinks::Stop::TooManyLinks:
        return QCoreApplication::translate("MainWindow",
                                           "%1 cannot be used: its links form a loop or a chain too long to follow.")
            .arg(Shown(path));
    case PathLinks::Stop::UnreadableLink:
        return QCoreApplication::translate("MainWindow", "%1 cannot be used: the link %2 on its way cannot be read.")
            .arg(Shown(path), Shown(QFile::decodeName(walk.link)));
    }
    return QString();
}

// Whether the resolved path lies in (or is) the resolved folder: byte for
// byte, or letter case aside, as the folder's file system may not tell cases
// apart. Names that are no valid text decode alike only when they look alike,
// which refuses more, never less.
bool Inside(const QByteArray &path, const QByteArray &folder)
{
    if (folder == "/" || path == folder || path.startsWith(folder + '/'))
        return true;
    const QString foldedPath = QFile::decodeName(path).toCaseFolded();
    const QString foldedFolder = QFile::decodeName(folder).toCaseFolded();
    return foldedPath == foldedFolder || foldedPath.startsWith(foldedFolder + QLatin1Char('/'));
}

// A second name of a file in the folder: a hard link writes the same bytes.
bool SameFileIn(const QByteArray &resolvedPath, const QByteArray &resolvedFolder)
{
    struct stat target {};
    if (::stat(resolvedPath.constData(), &target) != 0 || !S_ISREG(target.st_mode) || target.st_nlink < 2)
        return false;
    DIR *folder = ::opendir(resolvedFolder.constData());
    if (!folder)
        return false;
    bool same = false;
    while (const dirent *entry = ::readdir(folder)) {
        struct stat own {};
        if (::fstatat(::dirfd(folder), entry->d_name, &own, 0) == 0 && S_ISREG(own.st_mode)
            && own.st_dev == target.st_dev && own.st_ino == target.st_ino) {
            same = true;
            break;
        }
    }
    ::closedir(folder);
    return same;
}

// Whether the resolved path lies in (or is) the resolved folder reached by
// another name than any link gives (a mount of the folder, or of one above
// it, at a second place): one of path's folders is the folder itself.
bool InsideSameFolder(const QByteArray &path, const QByteArray &folder)
{
    struct stat target {};
    if (::stat(folder.constData(), &target) != 0 || !S_ISDIR(target.st_mode))
        return false;
    for (QByteArray at = path; !at.isEmpty();) {
        struct stat own {};
        if (::stat(at.constData(), &own) == 0 && own.st_dev == target.st_dev && own.st_ino == target.st_ino)
            return true;
        const qsizetype slash = at.lastIndexOf('/');
        if (at == "/" || slash < 0)
            break;
        at = slash == 0 ? QByteArray("/") : at.left(slash);
    }
    return false;
}

QByteArray TypedAbsolute(const QString &path)
{
    return QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

// Why nothing may be written or made at path, told for shown: it lies on a
// logger's volume, which only the logger's own driver writes.
QString VolumeRefusal(const QString &path, const QString &shown)
{
    if (!Volumes::IsOnVolume(path))
        return QString();
    return QCoreApplication::translate("MainWindow", "A logger's own volume is not written: %1").arg(shown);
}

// The users folder rule on one path a write reaches (written, as far as the
// links lead), told in the words of the path the user gave (shown).
QString UsersRule(const QString &written, const QString &shown, const QString &usersFolder)
{
    const PathLinks::Walk walk = PathLinks::Resolve(written);
    if (!walk.Complete())
        return UnresolvedRefusal(shown, walk);
    // The program's own folder: where its walk stops, as far as it went.
    const QByteArray folder = PathLinks::Resolve(usersFolder).path;
    if (!Inside(walk.path, folder) && !SameFileIn(walk.path, folder))
        return QString();
    const QString users = Shown(usersFolder);
    // Which rule refused: the path as typed names the folder, or a link (or a
    // second name of a file) leads there.
    const QByteArray typed = TypedAbsolute(shown);
    if (Inside(typed, folder) || Inside(typed, TypedAbsolute(usersFolder)))
        return QCoreApplication::translate("MainWindow",
                                           "%1 lies in the users folder %2, which only user administration writes.")
            .arg(Shown(shown), users);
    return QCoreApplication::translate("MainWindow",
                                       "%1 leads through a link into the users folder %2, which only user "
                                       "administration writes.")
        .arg(Shown(shown), users);
}

// Every rule of a file on one path a write reaches, told for shown.
QString FileRule(const QString &written, const QString &shown, const QString &usersFolder)
{
    if (const QString unresolved = UnresolvedRefusal(shown, PathLinks::Resolve(written)); !unresolved.isEmpty())
        return unresolved;
    if (const QString volume = VolumeRefusal(written, shown); !volume.isEmpty())
        return volume;
    if (const QString users = usersFolder.isEmpty() ? QString() : UsersRule(written, shown, usersFolder);
        !users.isEmpty())
        return users;
    // Checked before anything is written: a save would put a file in place of
    // a named pipe, a socket or a device node, and a direct write would wait
    // on a pipe for ever. A folder is never replaced: the write fails on it,
    // said and audited as every failed write (and a path ending in "/" asks
    // for the folder that files go into).
    if (QFileInfo(written).isDir())
        return QString();
    const QString notAFile = SavedFile::NotAFile(written);
    if (notAFile.isEmpty())
        return QString();
    return QCoreApplication::translate("CFile", "Cannot write %1: %2").arg(Shown(shown), notAFile);
}

// The first refusal of rule on the paths a write to path reaches: where the
// system's lookup leads it, and where the toolkit's save puts the file when it
// follows the links on the file's name its own way.
template <class Rule>
QString FirstRefusal(const QString &path, Rule rule)
{
    const QString saved = SavedFile::Target(path);
    for (const QString &written : saved == path ? QStringList{path} : QStringList{path, saved})
        if (const QString refusal = rule(written); !refusal.isEmpty())
            return refusal;
    return QString();
}

// The one of folders that the file at path lies in, as typed, and that is a
// link; empty when none is.
QString LinkedGivenFolder(const QString &path, const QStringList &folders)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString &given : folders) {
        if (given.isEmpty() || QDir::isRelativePath(given))
            continue;
        const QString folder = QDir::cleanPath(given);
        if (folder == QLatin1String("/") || !file.startsWith(folder + QLatin1Char('/')))
            continue;
        struct stat seen {};
        if (::lstat(QFile::encodeName(folder).constData(), &seen) == 0 && S_ISLNK(seen.st_mode))
            return folder;
    }
    return QString();
}

}  // namespace

QString UsersFolderRefusal(const QString &path, const QString &usersFolder)
{
    if (path.isEmpty() || usersFolder.isEmpty())
        return QString();
    return FirstRefusal(path, [&](const QString &written) { return UsersRule(written, path, usersFolder); });
}

QString FileRefusal(const QString &path, const QString &usersFolder)
{
    if (path.isEmpty())
        return QString();
    return FirstRefusal(path, [&](const QString &written) { return FileRule(written, path, usersFolder); });
}

QString NamedFileRefusal(const QString &path, const QString &usersFolder, const QStringList &givenFolders)
{
    if (const QString refusal = FileRefusal(path, usersFolder); !refusal.isEmpty())
        return refusal;
    if (path.isEmpty())
        return QString();
    if (const QString linked = LinkedGivenFolder(path, givenFolders); !linked.isEmpty())
        return QCoreApplication::translate("MainWindow", "Cannot write %1: the folder %2 on its way is a link, "
                                                         "not a folder")
            .arg(Shown(path), Shown(linked));
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0 || !S_ISLNK(seen.st_mode))
        return QString();
    return QCoreApplication::translate("CFile", "Cannot write %1: %2")
        .arg(Shown(path), QCoreApplication::translate("SavedFile", "it is a link, not a file"));
}

bool LiesIn(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QByteArray resolvedPath = PathLinks::Resolve(path).path;
    const QByteArray resolvedFolder = PathLinks::Resolve(folder).path;
    return Inside(resolvedPath, resolvedFolder) || Inside(TypedAbsolute(path), TypedAbsolute(folder))
           || InsideSameFolder(resolvedPath, resolvedFolder);
}

QString FolderRefusal(const QString &folder, const QString &usersFolder)
{
    if (folder.isEmpty())
        return QString();
    // Files are written into the folder by name: the system's lookup follows
    // its links.
    if (const QString unresolved = UnresolvedRefusal(folder, PathLinks::Resolve(folder)); !unresolved.isEmpty())
        return unresolved;
    if (const QString volume = VolumeRefusal(folder, folder); !volume.isEmpty())
        return volume;
    return usersFolder.isEmpty() ? QString() : UsersRule(folder, folder, usersFolder);
}

}  // namespace WriteGuard
