// Commit of the program's own files, checked to the last byte.
#include "platform/savedfile.h"

#include "platform/clock.h"
#include "platform/filemodes.h"
#include "platform/heldcopy.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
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

constexpr char kScratchLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A name for a file of the program's own beside target (a staged file's
// scratch file, the earlier file's second name): the target's name, ".~" and
// six letters or digits, a form the toolkit's scratch files do not take and a
// person's copies hardly do, so that what a stopped save left under it is
// known for the program's own wherever it lies.
QByteArray ScratchName(const QByteArray &target)
{
    QByteArray name = target + ".~";
    for (int i = 0; i < 6; ++i)
        name += kScratchLetters[QRandomGenerator::global()->bounded(int(sizeof kScratchLetters - 1))];
    return name;
}

// Whether the count bytes at name are letters or digits of the scratch names.
bool LettersOrDigits(const char *name, int count)
{
    for (int i = 0; i < count; ++i)
        if (!name[i] || !std::strchr(kScratchLetters, name[i]))
            return false;
    return true;
}

// Whether the six bytes at name are a scratch name of the toolkit's: random
// letters, never a digit, and hardly ever shaped as a word, where a person's
// copy is named by a word or a date ("backup", "BACKUP", "Backup", "261201").
bool ToolkitLetters(const char *name)
{
    int upper = 0;
    for (int i = 0; i < 6; ++i) {
        const char letter = name[i];
        const bool isUpper = letter >= 'A' && letter <= 'Z';
        if (!isUpper && !(letter >= 'a' && letter <= 'z'))
            return false;
        upper += isUpper ? 1 : 0;
    }
    const bool capitalised = upper == 1 && name[0] >= 'A' && name[0] <= 'Z';
    return upper != 0 && upper != 6 && !capitalised;
}

}  // namespace

QString SavedFile::Reason(QSaveFile *file)
{
    const auto system = []() { return SystemReason::Of(errno); };
    const int handle = file->handle();
    if (handle >= 0) {
        const char probe = 0;
        if (::pwrite(handle, &probe, 1, ::lseek(handle, 0, SEEK_END)) < 0)
            return system();
        return SystemReason::Of(file->errorString());
    }
    const QFileInfo target(file->fileName());
    if (::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0 && errno != ENOENT)
        return system();
    if (::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0)
        return system();
    return SystemReason::Of(file->errorString());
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
            *reason = SystemReason::Of(error);
        errno = error;
        return false;
    }
    ::close(handle);
    return true;
}

namespace {

// Whether the file at target is there and another account's.
bool AnotherAccountsFile(const QString &target)
{
    struct stat seen {};
    return ::stat(QFile::encodeName(target).constData(), &seen) == 0 && seen.st_uid != ::geteuid();
}

// The mode a kept file is given, or 0 to keep the toolkit's. A file in one
// of the program's own folders is this user's alone, whatever mode the toolkit
// gave it (the umask's, or the earlier file's); so is a copy of users or
// records in a folder no group shares. In a folder a group shares such a copy
// is made afresh, as the umask says: the toolkit would give it the mode of the
// copy it replaces, which another account may have left open to every account.
// So is any file that takes the place of another account's, in whatever
// folder: that account's umask (closed to the group, or open to everyone) is
// not this one's, and a folder whose group is the one every account has for
// its own shows no sign of the accounts that save there.
mode_t KeptMode(const QString &target, SavedFile::Reach reach)
{
    const QString folder = QFileInfo(target).absolutePath();
    if (reach == SavedFile::Reach::Records)
        return FileModes::KeepsRecordsPrivate(folder) ? 0600 : MadeMode();
    if (FileModes::IsOwn(target))
        return 0600;
    return AnotherAccountsFile(target) ? MadeMode() : 0;
}

// EPERM when this account may not put a file in place of target in its
// folder, else 0. In a folder with the sticky bit only the owner of a file or of the
// folder replaces or removes a name there: a file another account made cannot
// be replaced, and a second name made of it could never be taken out again.
int StickyRefusal(const QString &target)
{
    struct stat folder {};
    struct stat there {};
    const uid_t self = ::geteuid();
    if (self == 0 || ::stat(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), &folder) != 0
        || !(folder.st_mode & S_ISVTX) || folder.st_uid == self
        || ::lstat(QFile::encodeName(target).constData(), &there) != 0 || there.st_uid == self)
        return 0;
    return EPERM;
}

// The file at target as it was before a save, kept under a second name in its
// folder from just before the rename until the folder has the new name on the
// disk: a folder that refuses that sync gets the earlier file back. The second
// name is one of the program's scratch names (ScratchName), a hard link, so
// that a kill in between leaves the target whole and no more than a scratch
// copy beside it, which a later save of the target removes: once a commit has
// put a new file in place, what earlier saves left beside it goes with the
// second name (RemoveLeftovers). A disk without hard
// links (FAT, some network shares) keeps no copy; a disk that has them and
// refuses this one (a failing medium, a full disk or quota, a file system
// turned read-only) is said to have refused: a save made on without the copy
// could not be taken back if the folder's sync is refused next.
class EarlierFile
{
public:
    explicit EarlierFile(const QString &target) : m_target(QFile::encodeName(target))
    {
        struct stat seen {};
        m_existed = ::lstat(m_target.constData(), &seen) == 0;
        if (!m_existed)
            return;
        m_device = seen.st_dev;
        m_inode = seen.st_ino;
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QByteArray name = ScratchName(m_target);
            if (::link(m_target.constData(), name.constData()) == 0) {
                m_kept = name;
                return;
            }
            if (errno == EIO || errno == ENOSPC || errno == EDQUOT || errno == EROFS)
                m_refused = errno;
            if (errno != EEXIST)
                return;
        }
    }
    ~EarlierFile()
    {
        const int saved = errno;
        if (!m_kept.isEmpty())
            ::unlink(m_kept.constData());
        // A new file in place: the earlier one is gone from the name, or there
        // was none. A commit that failed left the earlier file there.
        struct stat there {};
        if (::lstat(m_target.constData(), &there) == 0
            && (!m_existed || there.st_dev != m_device || there.st_ino != m_inode))
            SavedFile::RemoveLeftovers(QFile::decodeName(m_target));
        errno = saved;
    }
    EarlierFile(const EarlierFile &) = delete;
    EarlierFile &operator=(const EarlierFile &) = delete;

    // The system's error when the disk refused the second name, else 0.
    int Refused() const { return m_refused; }

    // After the rename, when the folder refused to sync the new name: the
    // earlier file in its place again, or the new one gone where there was
    // none. The folder is asked once more to keep that; it may refuse again,
    // and the save is said to have failed either way. Only the new file,
    // the one made (device, inode), is taken out: a file another program
    // put there meanwhile is its own save's and stays.
    void PutBack(const QString &folder, const struct stat &made)
    {
        if (m_existed && m_kept.isEmpty())
            return;
        struct stat there {};
        if (::lstat(m_target.constData(), &there) != 0 || there.st_dev != made.st_dev || there.st_ino != made.st_ino)
            return;
        const bool undone = m_existed ? ::rename(m_kept.constData(), m_target.constData()) == 0
                                      : ::unlink(m_target.constData()) == 0;
        if (undone && m_existed)
            m_kept.clear();
        if (undone)
            SavedFile::SyncFolder(folder);
    }

private:
    QByteArray m_target;
    QByteArray m_kept;
    bool m_existed = false;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    int m_refused = 0;
};

}  // namespace

namespace {

// What tells the file made by a commit from another put in its place: a
// rename keeps all of it, a copy or a new save changes the inode.
QByteArray IdentityOf(const struct stat &seen)
{
    return QByteArray::number(qulonglong(seen.st_dev)) + ':' + QByteArray::number(qulonglong(seen.st_ino)) + ':'
           + QByteArray::number(qlonglong(seen.st_size)) + ':'
           + QByteArray::number(qlonglong(seen.st_mtim.tv_sec) * 1000000000LL + seen.st_mtim.tv_nsec);
}

// The files left in place by a failed commit, by their target's absolute
// path, each with its identity; asked from any thread.
std::mutex &LeftLock()
{
    static std::mutex lock;
    return lock;
}

QHash<QString, QByteArray> &LeftFiles()
{
    static QHash<QString, QByteArray> left;
    return left;
}

void ForgetLeft(const QString &path)
{
    const std::lock_guard<std::mutex> lock(LeftLock());
    if (!LeftFiles().isEmpty())
        LeftFiles().remove(QFileInfo(SavedFile::Target(path)).absoluteFilePath());
}

// After the folder refused to sync the new name and the way back was tried:
// a new file that still stands is noted, and the reason says it is there.
void NoteLeft(const QString &target, const struct stat &made, QString *reason)
{
    const QByteArray identity = IdentityOf(made);
    if (!SavedFile::IsFile(target, identity))
        return;
    {
        const std::lock_guard<std::mutex> lock(LeftLock());
        LeftFiles().insert(QFileInfo(target).absoluteFilePath(), identity);
    }
    if (reason)
        *reason = QCoreApplication::translate("SavedFile",
                                              "%1; the new file is there all the same, though the disk did not "
                                              "confirm it")
                      .arg(*reason);
}

// A copy of the file at path (whose status is seen) under one of the
// program's scratch names beside it, its mode kept, on the disk before it is
// named; read and written a part at a time. Empty when it cannot be made whole.
QString CopyAside(const QByteArray &path, const struct stat &seen)
{
    const int from = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        return QString();
    QByteArray name;
    int to = -1;
    for (int attempt = 0; to < 0 && attempt < 16; ++attempt) {
        name = ScratchName(path);
        to = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (to < 0 && errno != EEXIST)
            break;
    }
    bool copied = to >= 0;
    char buffer[64 * 1024];
    while (copied) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            copied = got == 0;
            break;
        }
        for (ssize_t done = 0; copied && done < got;) {
            const ssize_t written = ::write(to, buffer + done, size_t(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            copied = written > 0;
            done += qMax<ssize_t>(written, 0);
        }
    }
    const int saved = errno;
    ::close(from);
    if (to >= 0) {
        copied = copied && ::fchmod(to, seen.st_mode & 07777) == 0 && ::fsync(to) == 0;
        copied = ::close(to) == 0 && copied;
        if (!copied)
            ::unlink(name.constData());
    }
    errno = saved;
    return copied ? QFile::decodeName(name) : QString();
}

// Whether the files at a and b, their links followed, hold the same bytes;
// false when either cannot be read.
bool SameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
        return false;
    while (!first.atEnd()) {
        const QByteArray part = first.read(64 * 1024);
        if (part.isEmpty() || second.read(part.size()) != part)
            return false;
    }
    return second.atEnd();
}

// The watchers of renames; recursive, since a watcher's note commits a file
// of its own.
std::recursive_mutex &WatchersLock()
{
    static std::recursive_mutex lock;
    return lock;
}

QList<SavedFile::BeforeRename *> &Watchers()
{
    static QList<SavedFile::BeforeRename *> watchers;
    return watchers;
}

}  // namespace

SavedFile::BeforeRename::BeforeRename(const QString &path, std::function<void(const QByteArray &made)> note)
    : BeforeRename(path, [note = std::move(note)](const QByteArray &made, bool) { note(made); })
{
}

SavedFile::BeforeRename::BeforeRename(const QString &path,
                                      std::function<void(const QByteArray &made, bool copied)> note)
    : m_target(QFileInfo(Target(path)).absoluteFilePath()), m_note(std::move(note))
{
    const std::lock_guard<std::recursive_mutex> lock(WatchersLock());
    Watchers().append(this);
}

SavedFile::BeforeRename::~BeforeRename()
{
    const std::lock_guard<std::recursive_mutex> lock(WatchersLock());
    Watchers().removeOne(this);
}

void SavedFile::BeforeRename::Tell(const QString &target, const QByteArray &made, const QString &copy)
{
    const std::lock_guard<std::recursive_mutex> lock(WatchersLock());
    if (Watchers().isEmpty())
        return;
    const QString absolute = QFileInfo(target).absoluteFilePath();
    const QList<BeforeRename *> watchers = Watchers();
    int copied = -1;  // not yet compared
    for (BeforeRename *watcher : watchers) {
        if (watcher->m_target != absolute || !Watchers().contains(watcher))
            continue;
        // A copy of the very bytes the file there holds (a backup made of it,
        // restored) is the same file for whoever watches it.
        if (copied < 0)
            copied = !copy.isEmpty() && !SameBytes(copy, target);
        watcher->m_note(made, copied == 1);
    }
}

QString SavedFile::KeepAsItIs(const QString &target)
{
    const QByteArray path = QFile::encodeName(target);
    struct stat seen {};
    if (::lstat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return QString();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray name = ScratchName(path);
        if (::link(path.constData(), name.constData()) == 0)
            return QFile::decodeName(name);
        // A disk without hard links (a FAT stick), or a file of another
        // account the system will not link: its bytes are kept instead.
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK)
            return CopyAside(path, seen);
        if (errno != EEXIST)
            break;
    }
    return QString();
}

bool SavedFile::TakeLeftInPlace(const QString &path)
{
    QByteArray identity;
    {
        const std::lock_guard<std::mutex> lock(LeftLock());
        if (LeftFiles().isEmpty())
            return false;
        identity = LeftFiles().take(QFileInfo(Target(path)).absoluteFilePath());
    }
    return IsFile(path, identity);
}

bool SavedFile::IsFile(const QString &path, const QByteArray &identity)
{
    struct stat seen {};
    return !identity.isEmpty() && ::stat(QFile::encodeName(path).constData(), &seen) == 0
           && IdentityOf(seen) == identity;
}

bool SavedFile::Commit(QSaveFile *file, QString *reason, Reach reach)
{
    ForgetLeft(file->fileName());
    const QString notAFile = NotAFile(Target(file->fileName()));
    if (!notAFile.isEmpty() || !file->flush() || file->size() != file->pos()) {
        if (reason)
            *reason = notAFile.isEmpty() ? Reason(file) : notAFile;
        file->cancelWriting();
        file->commit();  // refused after the cancel: removes the scratch file
        return false;
    }
    // The mode is set before the name is there to open.
    const QString target = Target(file->fileName());
    const mode_t mode = KeptMode(target, reach);
    if (mode != 0 && ::fchmod(file->handle(), mode) != 0) {
        if (reason)
            *reason = SystemReason::Of(errno);
        file->cancelWriting();
        file->commit();
        return false;
    }
    // The toolkit syncs the scratch file before its rename too, but takes a
    // refusal of the disk for success: the earlier file would be replaced by
    // bytes nothing confirmed.
    if (file->handle() >= 0 && ::fsync(file->handle()) != 0) {
        if (reason)
            *reason = SystemReason::Of(errno);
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
    const int sticky = StickyRefusal(target);
    if (sticky) {
        if (reason)
            *reason = SystemReason::Of(sticky);
        file->cancelWriting();
        file->commit();
        errno = sticky;
        return false;
    }
    EarlierFile earlier(target);
    if (earlier.Refused()) {
        if (reason)
            *reason = SystemReason::Of(earlier.Refused());
        file->cancelWriting();
        file->commit();
        errno = earlier.Refused();
        return false;
    }
    struct stat made {};
    if (::fstat(file->handle(), &made) != 0) {
        if (reason)
            *reason = SystemReason::Of(errno);
        file->cancelWriting();
        file->commit();
        return false;
    }
    BeforeRename::Tell(target, IdentityOf(made));
    if (!file->commit()) {
        if (reason)
            *reason = SystemReason::Of(file->errorString());
        return false;
    }
    // The new name is kept only once the folder is on the disk too; refused,
    // the earlier file is put back.
    if (SyncFolder(folder, reason))
        return true;
    const int error = errno;
    earlier.PutBack(folder, made);
    NoteLeft(target, made, reason);
    errno = error;
    return false;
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

bool SavedFile::Holds(const QString &path, const QByteArray &bytes, Reach reach)
{
    struct stat seen {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid()
        || seen.st_size != bytes.size())
        return false;
    const mode_t mode = KeptMode(path, reach);
    if (mode != 0 && (seen.st_mode & 07777) != mode)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(bytes.size() + 1) == bytes;
}

void SavedFile::RemoveLeftovers(const QString &target)
{
    const int saved = errno;
    const QFileInfo info(target);
    const QByteArray name = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = folder >= 0 ? ::fdopendir(folder) : nullptr;
    if (!entries) {
        if (folder >= 0)
            ::close(folder);
        errno = saved;
        return;
    }
    struct stat own {};
    const bool there = ::fstatat(folder, name.constData(), &own, AT_SYMLINK_NOFOLLOW) == 0;
    const bool ownFolder = FileModes::IsOwn(target);
    const qint64 dayAgo = Clock::NowUtc().toSecsSinceEpoch() - 24 * 60 * 60;
    const int length = int(name.size());
    while (const dirent *entry = ::readdir(entries)) {
        const char *left = entry->d_name;
        if (std::strncmp(left, name.constData(), size_t(length)) != 0 || left[length] != '.')
            continue;
        const char *tail = left + length + 1;
        const bool ours = tail[0] == '~' && LettersOrDigits(tail + 1, 6) && tail[7] == 0;
        const bool toolkits = ownFolder && ToolkitLetters(tail) && tail[6] == 0;
        if (!ours && !toolkits)
            continue;
        struct stat seen {};
        if (::fstatat(folder, left, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)
            || seen.st_uid != ::geteuid() || (there && seen.st_dev == own.st_dev && seen.st_ino == own.st_ino)
            || qint64(seen.st_ctim.tv_sec) >= dayAgo)
            continue;
        (void)::unlinkat(folder, left, 0);
    }
    ::closedir(entries);
    errno = saved;
}

SavedFile::Staged::Staged(const QString &path) : m_path(path) {}

SavedFile::Staged::~Staged()
{
    if (!m_scratch.isEmpty())
        ::unlink(QFile::encodeName(m_scratch).constData());
}

bool SavedFile::Staged::Write(const QByteArray &bytes, QString *error)
{
    const auto failed = [this, error](const QString &reason) {
        *error = QCoreApplication::translate("CFile", "Cannot write %1: %2").arg(m_path, reason);
        return false;
    };
    const QString target = Target(m_path);
    if (const QString notAFile = NotAFile(target); !notAFile.isEmpty())
        return failed(notAFile);
    // Found while every file of the set still stands.
    if (const int sticky = StickyRefusal(target))
        return failed(SystemReason::Of(sticky));
    // As QSaveFile makes its scratch file: a name of its own beside the target,
    // never through a link; the earlier file's mode when there is one (this
    // user's alone until it is set), else the umask's.
    struct stat earlier;
    const bool replaces = ::stat(QFile::encodeName(target).constData(), &earlier) == 0;
    int handle = -1;
    for (int attempt = 0; handle < 0 && attempt < 100; ++attempt) {
        m_scratch = QFile::decodeName(ScratchName(QFile::encodeName(target)));
        handle = ::open(QFile::encodeName(m_scratch).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        replaces ? 0600 : 0666);
        if (handle < 0 && errno != EEXIST)
            break;
    }
    if (handle < 0) {
        const QString reason = SystemReason::Of(errno);
        m_scratch.clear();
        return failed(reason);
    }
    QFile out;
    bool written = out.open(handle, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) && WriteAll(&out, bytes)
                   && out.flush();
    int saved = errno;
    if (written && replaces && ::fchmod(handle, earlier.st_mode & 07777) != 0) {
        written = false;
        saved = errno;
    }
    // On the disk before any file of the set takes its place: a disk that
    // refuses the bytes is found while every earlier file still stands.
    if (written && ::fsync(handle) != 0) {
        written = false;
        saved = errno;
    }
    const QString reason = written                               ? QString()
                           : out.error() != QFileDevice::NoError ? SystemReason::Of(out.errorString())
                                                                 : SystemReason::Of(saved);
    out.close();
    if (::close(handle) != 0 && written)
        return failed(SystemReason::Of(errno));
    return written || failed(reason);
}

bool SavedFile::Staged::Commit(QString *error, Reach reach)
{
    const auto failed = [this, error](const QString &reason) {
        *error = QCoreApplication::translate("CFile", "Cannot write %1: %2").arg(m_path, reason);
        return false;
    };
    ForgetLeft(m_path);
    if (m_scratch.isEmpty())
        return failed(SystemReason::Of(ENOENT));
    const QString target = Target(m_path);
    if (const QString notAFile = NotAFile(target); !notAFile.isEmpty())
        return failed(notAFile);
    const QByteArray scratch = QFile::encodeName(m_scratch);
    const int handle = ::open(scratch.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return failed(SystemReason::Of(errno));
    const mode_t mode = KeptMode(target, reach);
    struct stat made {};
    if ((mode != 0 && ::fchmod(handle, mode) != 0) || ::fsync(handle) != 0 || ::fstat(handle, &made) != 0) {
        const int saved = errno;
        ::close(handle);
        return failed(SystemReason::Of(saved));
    }
    ::close(handle);
    QString reason;
    const QString folder = QFileInfo(target).absolutePath();
    if (!SyncFolder(folder, &reason))
        return failed(reason);
    if (const int sticky = StickyRefusal(target))
        return failed(SystemReason::Of(sticky));
    EarlierFile earlier(target);
    if (earlier.Refused())
        return failed(SystemReason::Of(earlier.Refused()));
    BeforeRename::Tell(target, IdentityOf(made), m_scratch);
    if (::rename(scratch.constData(), QFile::encodeName(target).constData()) != 0)
        return failed(SystemReason::Of(errno));
    m_scratch.clear();
    if (SyncFolder(folder, &reason))
        return true;
    earlier.PutBack(folder, made);
    NoteLeft(target, made, &reason);
    return failed(reason);
}
