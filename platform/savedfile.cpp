// Commit of the program's own files, checked to the last byte.
#include "platform/savedfile.h"

#include "platform/filemodes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The mode a file made now gets outside the program's own folders: 0666 less
// the umask, read where the kernel shows it, since setting the umask to learn
// it would change it for a moment under every other thread making a file.
mode_t MadeMode()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666 & ~mode_t(mask);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

QString SavedFile::Reason(QSaveFile *file)
{
    const auto system = []() { return QString::fromLocal8Bit(std::strerror(errno)); };
    const int handle = file->handle();
    if (handle >= 0) {
        const char probe = 0;
        if (::pwrite(handle, &probe, 1, ::lseek(handle, 0, SEEK_END)) < 0)
            return system();
        return file->errorString();
    }
    const QFileInfo target(file->fileName());
    if (::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0 && errno != ENOENT)
        return system();
    if (::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0)
        return system();
    return file->errorString();
}

QString SavedFile::Target(const QString &path)
{
    // The toolkit's own steps, so that the guard sees the file it replaces.
    QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    int depth = 128;
    while (--depth && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

QString SavedFile::NotAFile(const QString &path)
{
    struct stat seen {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &seen) != 0 || S_ISREG(seen.st_mode))
        return QString();
    if (S_ISDIR(seen.st_mode))
        return QCoreApplication::translate("SavedFile", "it is a folder, not a file");
    if (S_ISFIFO(seen.st_mode))
        return QCoreApplication::translate("SavedFile", "it is a named pipe (FIFO), not a file");
    if (S_ISSOCK(seen.st_mode))
        return QCoreApplication::translate("SavedFile", "it is a socket, not a file");
    return QCoreApplication::translate("SavedFile", "it is a device, not a file");
}

bool SavedFile::SyncFolder(const QString &folder, QString *reason)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || ::fsync(handle) != 0) {
        const int error = errno;
        if (handle >= 0)
            ::close(handle);
        // A file system that cannot sync a folder (some network and FUSE
        // ones) keeps its names as it keeps its files: nothing was refused.
        if (error == EINVAL || error == ENOTSUP)
            return true;
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(error));
        errno = error;
        return false;
    }
    ::close(handle);
    return true;
}

bool SavedFile::Commit(QSaveFile *file, QString *reason, Reach reach)
{
    const QString notAFile = NotAFile(Target(file->fileName()));
    if (!notAFile.isEmpty() || !file->flush() || file->size() != file->pos()) {
        if (reason)
            *reason = notAFile.isEmpty() ? Reason(file) : notAFile;
        file->cancelWriting();
        file->commit();  // refused after the cancel: removes the scratch file
        return false;
    }
    // A file in one of the program's own folders is this user's alone,
    // whatever mode the toolkit gave it (the umask's, or the earlier file's);
    // so is a copy of users or records in a folder no group shares. In a
    // folder a group shares such a copy is made afresh, as the umask says:
    // the toolkit would give it the mode of the copy it replaces, which
    // another account may have left open to every account. The mode is set
    // before the name is there to open.
    const QString target = Target(file->fileName());
    mode_t mode = 0;
    if (reach == Reach::Records)
        mode = FileModes::KeepsRecordsPrivate(QFileInfo(target).absolutePath()) ? 0600 : MadeMode();
    else if (FileModes::IsOwn(target))
        mode = 0600;
    if (mode != 0 && ::fchmod(file->handle(), mode) != 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        file->cancelWriting();
        file->commit();
        return false;
    }
    // The toolkit syncs the scratch file before its rename too, but takes a
    // refusal of the disk for success: the earlier file would be replaced by
    // bytes nothing confirmed.
    if (file->handle() >= 0 && ::fsync(file->handle()) != 0) {
        if (reason)
            *reason = QString::fromLocal8Bit(std::strerror(errno));
        file->cancelWriting();
        file->commit();
        return false;
    }
    // A folder whose sync the disk refuses (a failing medium refuses it as it
    // will the one after the rename) is found while the earlier file still
    // stands: refused after the rename, the save is said to fail with the new
    // file already in the earlier one's place.
    const QString folder = QFileInfo(Target(file->fileName())).absolutePath();
    if (!SyncFolder(folder, reason)) {
        file->cancelWriting();
        file->commit();
        return false;
    }
    if (!file->commit()) {
        if (reason)
            *reason = file->errorString();
        return false;
    }
    // The new name is kept only once the folder is on the disk too.
    return SyncFolder(folder, reason);
}

bool SavedFile::Write(const QString &path, const std::function<bool(QIODevice *)> &writer, QString *error,
                      Reach reach)
{
    // The texts are those the file services have always said.
    const auto failed = [&path, error](const QString &reason) {
        *error = QCoreApplication::translate("CFile", "Cannot write %1: %2").arg(path, reason);
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(Reason(&file));
    if (!writer(&file)) {
        const QString reason = Reason(&file);
        file.cancelWriting();
        return failed(reason);
    }
    QString reason;
    if (!Commit(&file, &reason, reach))
        return failed(reason);
    return true;
}

bool SavedFile::WriteAll(QIODevice *out, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = out->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}
