#include "platform/filemodes.h"

#include "platform/savedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace FileModes {

namespace {

constexpr mode_t kOwnFolder = 0700;
constexpr mode_t kOwnFile = 0600;

// The folders only this program writes for this user: the users folder it
// makes itself, the organisation's settings folder (and the one the
// settings export and import pass through) and its data folder.
QStringList OwnRoots()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {DefaultUsersFolder(), config + QStringLiteral("/Vexlo"), config + QStringLiteral("/VexloTemp"),
            data + QStringLiteral("/Vexlo")};
}

}  // namespace

QString DefaultUsersFolder()
{
    return QDir::homePath() + QStringLiteral("/.VexloManagerUA");
}

bool IsOwn(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QStringList roots = OwnRoots();
    for (const QString &root : roots) {
        const QString own = QDir::cleanPath(root);
        if (clean != own && !clean.startsWith(own + QLatin1Char('/')))
            continue;
        if (root != DefaultUsersFolder())
            return true;
        // The users folder is the one a group may share: a link at it or
        // inside it leads where whoever put it chose (a folder of the group),
        // where the group and the umask decide. The settings and data folders
        // stay this user's however a link places them.
        const QStringList below = clean.mid(own.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString level = own;
        if (QFileInfo(level).isSymLink())
            return false;
        for (const QString &part : below) {
            level += QLatin1Char('/') + part;
            if (QFileInfo(level).isSymLink())
                return false;
        }
        return true;
    }
    return false;
}

mode_t CreationMode(const QString &path)
{
    return IsOwn(path) ? kOwnFile : 0666;
}

void Close(const QString &folder)
{
    if (!IsOwn(folder))
        return;
    const QByteArray native = QFile::encodeName(folder);
    struct stat seen {};
    if (::lstat(native.constData(), &seen) != 0 || !S_ISDIR(seen.st_mode) || seen.st_uid != ::geteuid())
        return;
    if ((seen.st_mode & S_IXOTH) && !(seen.st_mode & S_ISGID))
        (void)::chmod(native.constData(), kOwnFolder);
}

bool MakeFolder(const QString &folder, bool parents)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const mode_t mode = IsOwn(clean) ? kOwnFolder : 0777;
    QStringList missing;
    for (QString level = clean; !QFileInfo(level).isDir(); level = QFileInfo(level).path()) {
        if (QFileInfo(level).isSymLink() || QFileInfo::exists(level) || level == QFileInfo(level).path()) {
            errno = ENOTDIR;
            return false;  // a file, or a link to nothing, takes the name
        }
        missing.prepend(level);
        if (!parents)
            break;
    }
    QStringList made;
    for (const QString &level : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(level).constData(), mode) == 0)
            made << level;
        else if (errno != EEXIST)
            return false;
    }
    // A file committed into a new folder survives a power cut only when the
    // folder's own name does: the parent of each folder made is synced, as a
    // saved file's folder is. Refused, the folders made are taken away again,
    // so that the next try makes and syncs them afresh.
    for (const QString &level : std::as_const(made)) {
        if (SavedFile::SyncFolder(QFileInfo(level).path()))
            continue;
        const int error = errno;
        for (auto it = made.crbegin(); it != made.crend(); ++it)
            (void)::rmdir(QFile::encodeName(*it).constData());
        errno = error;
        return false;
    }
    Close(clean);
    return QFileInfo(clean).isDir();
}

bool Restrict(const QString &path)
{
    if (!IsOwn(path))
        return true;
    const QByteArray native = QFile::encodeName(path);
    struct stat seen {};
    if (::lstat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return true;
    if ((seen.st_mode & 07777) == kOwnFile)
        return true;
    return ::chmod(native.constData(), kOwnFile) == 0;
}

bool IsShared(const QString &folder)
{
    struct stat seen {};
    if (::stat(QFile::encodeName(folder).constData(), &seen) != 0 || !S_ISDIR(seen.st_mode))
        return false;
    if (seen.st_mode & S_IWOTH)
        return false;
    // A group this user is not alone in by default: the setgid bit, or a
    // group other than the user's own let write.
    return (seen.st_mode & S_ISGID) || ((seen.st_mode & S_IWGRP) && seen.st_gid != ::getegid());
}

bool KeepsRecordsPrivate(const QString &folder)
{
    return IsOwn(folder) || !IsShared(folder);
}

}  // namespace FileModes
