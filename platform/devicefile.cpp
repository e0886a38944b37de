#include "platform/devicefile.h"

#include "platform/filemodes.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <utility>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace DeviceFile {

namespace {

constexpr size_t kAlignment = 4096;
constexpr size_t kChunk = 256 * 1024;  // a multiple of kAlignment, as O_DIRECT requires
constexpr size_t kLargestRead = 4 * 1024 * 1024;  // the most read in one request

WriteObserver &Observer()
{
    static WriteObserver observer;
    return observer;
}

ReadObserver &Reader()
{
    static ReadObserver observer;
    return observer;
}


// A refusal as the user reads it: text, of the device files' context, in the
// window's language, with the file's name and what follows it filled in at
// once (a "%2" in a file's name stays as it is).
QString Said(const char *text, const QString &path, const QString &detail = QString(),
             const QString &more = QString())
{
    const QString message = QCoreApplication::translate("DeviceFile", text);
    if (detail.isNull())
        return message.arg(path);
    return more.isNull() ? message.arg(path, detail) : message.arg(path, detail, more);
}

// text takes the file's name and the system's reason for err.
void SetError(QString *error, const char *text, const QString &path, int err)
{
    if (error)
        *error = Said(text, path, SystemReason::Of(err));
}

// The refusals of a file of a kind that is never opened.
const char kLinkRefusal[] = "it is a link";
const char kNotRegularRefusal[] = "it is not a regular file";

// Opens path the way every device-file access does: only a regular file, never
// through a symbolic link, and never waiting (a FIFO or a device node in place of
// a logger's file would block the open or the read for ever). The type is looked
// at before the open and the opened file checked again, so that a file swapped
// in between is refused too. -1 with errno set, and *refusal set when the file
// is of a kind that is never opened.
// With links Follow, a link is taken for what it points to, and that must be a
// regular file.
int OpenRegular(const QByteArray &native, int flags, QString *refusal, Links links = Links::Refuse)
{
    const auto refuse = [refusal](const char *why, int err) {
        *refusal = QString::fromLatin1(why);
        errno = err;
        return -1;
    };
    const bool follow = links == Links::Follow;
    struct stat seen {};
    if ((follow ? ::stat(native.constData(), &seen) : ::lstat(native.constData(), &seen)) == 0) {
        if (S_ISLNK(seen.st_mode))
            return refuse(kLinkRefusal, ELOOP);
        if (!S_ISREG(seen.st_mode))
            return refuse(kNotRegularRefusal, EINVAL);
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        return -1;
    }
    // Made as the folder's kind wants: this user's alone in the program's own
    // folders, elsewhere as the umask and the folder's group let every
    // account that shares it append.
    const mode_t mode = (flags & O_CREAT) ? FileModes::CreationMode(QFile::decodeName(native)) : 0;
    const int fd = ::open(native.constData(), flags | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW) | O_NONBLOCK, mode);
    if (fd < 0) {
        if (errno == ELOOP)
            return refuse(kLinkRefusal, ELOOP);
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return refuse(kNotRegularRefusal, EINVAL);
    }
    return fd;
}

// The error of an open that OpenRegular refused or that failed.
void SetOpenError(QString *error, const QString &path, const QString &refusal, int err)
{
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal == QLatin1String(kLinkRefusal)
                         ? Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: it is a link"), path)
                         : Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: it is not a regular file"), path);
        return;
    }
    SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: %2"), path, err);
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { if (m_fd >= 0) ::close(m_fd); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    // Closing can report a deferred write error: callers that wrote must check it.
    int release() { const int rc = ::close(m_fd); m_fd = -1; return rc; }
private:
    int m_fd;
};

// The bytes a read of fd is expected to give (the file's size, at most limit when
// limit is 0 or more); 0 when the size is unknown. A hint only: the reading goes
// on until the end whatever it says.
qint64 ExpectedSize(const struct stat &opened, qint64 limit)
{
    if (opened.st_size <= 0)
        return 0;
    return limit >= 0 ? qMin<qint64>(opened.st_size, limit) : qint64(opened.st_size);
}

// Reads to the end of fd, or up to limit bytes when limit is 0 or more; returns -1
// with errno set on failure. Each read goes straight into data's own storage, at
// the first kAlignment-aligned address past the bytes so far (O_DIRECT wants an
// aligned buffer), and moves down to follow them. A file of known moderate size
// (every memory file) comes in one request; a short read that completes it is
// its end, so no read is made at the unaligned offset after it.
qint64 ReadLoop(const QString &path, int fd, QByteArray *data, qint64 limit, qint64 expected)
{
    const bool sized = expected > 0 && expected <= qint64(kLargestRead);
    // One block more than the file: reading all of it is always a short read.
    const size_t chunk = sized ? (size_t(expected) / kAlignment + 1) * kAlignment : kChunk;
    data->clear();
    // A capped file of known size takes one allocation: growing chunk by chunk
    // would hold the bytes read so far twice each time they move.
    if (limit >= 0 && expected > 0)
        data->reserve(qsizetype(expected) + qsizetype(chunk + 2 * kAlignment));
    for (;;) {
        if (limit >= 0 && data->size() >= limit) {
            data->truncate(limit);
            return data->size();
        }
        qint64 count = qint64(chunk);
        if (const ReadObserver &observer = Reader()) {
            if (const int fault = observer(path, data->size(), &count)) {
                errno = fault;
                return -1;
            }
            count = qBound<qint64>(0, count, qint64(chunk));
        }
        const qsizetype have = data->size();
        data->resize(have + qsizetype(chunk + kAlignment));
        char *end = data->data() + have;
        char *aligned = reinterpret_cast<char *>((quintptr(end) + kAlignment - 1) & ~quintptr(kAlignment - 1));
        const ssize_t n = ::read(fd, aligned, size_t(count));
        const int readError = errno;
        if (n > 0 && aligned != end)
            std::memmove(end, aligned, size_t(n));
        data->resize(have + (n > 0 ? qsizetype(n) : 0));
        if (n < 0) {
            if (readError == EINTR)
                continue;
            errno = readError;
            return -1;
        }
        if (n == 0 || (sized && size_t(n) < chunk && data->size() >= expected)) {
            if (limit >= 0 && data->size() > limit)
                data->truncate(limit);
            return data->size();
        }
    }
}

// The line ends that close the entry a file holds at its end when that entry
// was cut (a kill or a power cut in the middle of its write): data's own
// closing line ends, as far as the file's end lacks them. The next entry then
// starts where a reader looks for one, not inside the cut one. Empty when the
// file is empty, ends as data ends, or data ends in no line end.
QByteArray UnendedTail(int fd, qint64 size, const QByteArray &data)
{
    qsizetype run = 0;
    while (run < data.size() && (data.at(data.size() - 1 - run) == '\n' || data.at(data.size() - 1 - run) == '\r'))
        ++run;
    if (run == 0 || size <= 0)
        return QByteArray();
    const QByteArray ending = data.right(run);
    QByteArray tail(qsizetype(qMin<qint64>(size, run)), '\0');
    if (::pread(fd, tail.data(), size_t(tail.size()), size - tail.size()) != tail.size())
        return QByteArray();
    for (qsizetype kept = run; kept > 0; --kept)
        if (tail.endsWith(ending.left(kept)))
            return ending.mid(kept);
    return ending;
}

}  // namespace

namespace {

#ifndef STATX_MNT_ID
#define STATX_MNT_ID 0x00001000U
#endif
#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

// A mount point as /proc/self/mountinfo writes it: space, tab, newline and
// backslash as three octal digits.
QByteArray UnescapedMountPoint(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return out;
}

// The id of the mount holding path, from /proc/self/mountinfo: the mount whose
// point is the longest prefix of the path, the last one made where several
// share it. Empty when the table cannot be read.
QByteArray MountIdFromTable(const QByteArray &path)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray found;
    qsizetype longest = -1;
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray point = UnescapedMountPoint(fields.at(4));
        const bool holds = point == "/" || path == point || path.startsWith(point + '/');
        if (holds && point.size() >= longest) {
            longest = point.size();
            found = fields.at(0);
        }
    }
    return found;
}

}  // namespace

QByteArray State(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // The mount tells a volume mounted again at the same place, where a FAT
    // medium can give the same device and inode numbers to the new file.
    struct statx info {};
    if (::statx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID | STATX_MNT_ID_UNIQUE,
                &info) == 0) {
        QByteArray mount;
        if (info.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE))
            mount = QByteArray::number(qulonglong(info.stx_mnt_id));
        else
            mount = MountIdFromTable(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
        return QByteArray::number(qulonglong(makedev(info.stx_dev_major, info.stx_dev_minor))) + ':'
               + QByteArray::number(qulonglong(info.stx_ino)) + ':' + mount;
    }
    if (errno != ENOSYS)
        return QByteArray();
    struct stat old;
    if (::lstat(native.constData(), &old) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(old.st_dev)) + ':' + QByteArray::number(qulonglong(old.st_ino)) + ':'
           + MountIdFromTable(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

bool ReadAll(const QString &path, QByteArray *data, QString *error, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);

    // O_DIRECT first; file systems without it (tmpfs, some FUSE mounts) refuse it
    // at open or at the first read, and then the cache advice alone is used.
    for (const bool direct : {true, false}) {
        int flags = O_RDONLY;
#ifdef O_DIRECT
        if (direct)
            flags |= O_DIRECT;
#else
        if (direct)
            continue;
#endif
        QString refusal;
        Fd fd(OpenRegular(native, flags, &refusal));
        if (fd.get() < 0) {
            if (refusal.isEmpty() && direct && errno == EINVAL)
                continue;
            SetOpenError(error, path, refusal, errno);
            return false;
        }
        struct stat opened {};
        if (::fstat(fd.get(), &opened) != 0) {
            SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), path, errno);
            return false;
        }
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
        if (ReadLoop(path, fd.get(), data, limit, ExpectedSize(opened, limit)) < 0) {
            if (direct && errno == EINVAL)
                continue;
            SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), path, errno);
            data->clear();
            return false;
        }
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
        // The end came before the size the file had when it was opened: what was
        // read is only the start of it.
        const qint64 expected = limit >= 0 ? qMin<qint64>(limit, opened.st_size) : qint64(opened.st_size);
        if (data->size() < expected) {
            if (error)
                *error = Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: it ended after %2 of its %3 bytes."),
                              path, QString::number(data->size()), QString::number(expected));
            data->clear();
            return false;
        }
        return true;
    }
    SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), path, EINVAL);
    return false;
}

namespace {

// ReadCapped's work, on the bytes from offset from on (none when the file
// ends before it). need, when given, is asked once the file is open whether
// its bytes are wanted at all; identity, when given, is told which file was
// opened. A file of a logger's volume drops its cached pages.
bool ReadCappedAt(const QString &path, qint64 cap, Links links, QByteArray *data, QString *error, qint64 take,
                  bool volume, const std::function<bool(const FileIdentity &)> &need, FileIdentity *identity,
                  qint64 from = 0)
{
    data->clear();
    const QString name = QDir::toNativeSeparators(path);
    const auto fail = [error, &name, data](const char *text, const QString &detail = QString(),
                                           const QString &more = QString()) {
        data->clear();
        if (error)
            *error = Said(text, name, detail, more);
        return false;
    };
    const auto systemError = [](int err) { return SystemReason::Of(err); };

    QString refusal;
    Fd fd(OpenRegular(QFile::encodeName(path), O_RDONLY, &refusal, links));
    if (fd.get() < 0) {
        if (refusal.isEmpty())
            return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), systemError(errno));
        if (errno == ELOOP)
            return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: it is a link."));
        return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: it is not a regular file."));
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0)
        return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), systemError(errno));
    const off_t whole = opened.st_size;
    if (from > 0) {
        if (from >= whole)
            return true;
        if (::lseek(fd.get(), off_t(from), SEEK_SET) != off_t(from))
            return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), systemError(errno));
        opened.st_size = whole - off_t(from);
    }
    const auto tooLarge = [&fail, cap](qint64 size) {
        return fail(QT_TRANSLATE_NOOP("DeviceFile",
                                      "Cannot read %1: it holds %2 bytes, more than the %3 bytes a file of this "
                                      "kind can hold."),
                    QString::number(size), QString::number(cap));
    };
    if (opened.st_size > cap)
        return tooLarge(opened.st_size);
    FileIdentity seen;
    seen.device = quint64(opened.st_dev);
    seen.inode = quint64(opened.st_ino);
    seen.size = qint64(whole);
    seen.modified = qint64(opened.st_mtim.tv_sec) * 1000000000 + opened.st_mtim.tv_nsec;
    seen.changed = qint64(opened.st_ctim.tv_sec) * 1000000000 + opened.st_ctim.tv_nsec;
    if (identity)
        *identity = seen;
    if (need && !need(seen))
        return true;
    // One byte past the cap tells a file that grew while it was read. A volume's
    // file drops its cached pages first, so that it is read as it is there.
    const qint64 limit = take >= 0 ? qMin(take, cap + 1) : cap + 1;
    if (volume)
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (ReadLoop(path, fd.get(), data, limit, ExpectedSize(opened, limit)) < 0)
        return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: %2"), systemError(errno));
    if (data->size() > cap)
        return tooLarge(data->size());
    const qint64 expected = qMin<qint64>(limit, opened.st_size);
    if (data->size() < expected)
        return fail(QT_TRANSLATE_NOOP("DeviceFile", "Cannot read %1: it ended after %2 of its %3 bytes."),
                    QString::number(data->size()), QString::number(expected));
    return true;
}

}  // namespace

bool ReadCapped(const QString &path, qint64 cap, Links links, QByteArray *data, QString *error, qint64 take)
{
    return ReadCappedAt(path, cap, links, data, error, take, links == Links::Refuse, {}, nullptr);
}

bool ReadCappedIfNeeded(const QString &path, qint64 cap, const std::function<bool(const FileIdentity &)> &need,
                        QByteArray *data, FileIdentity *identity, QString *error)
{
    return ReadCappedAt(path, cap, Links::Refuse, data, error, -1, false, need, identity);
}

bool ReadCappedFrom(const QString &path, qint64 offset, qint64 cap, Links links, QByteArray *data, QString *error)
{
    return ReadCappedAt(path, cap, links, data, error, -1, links == Links::Refuse, {}, nullptr, offset);
}

namespace {

bool WriteFd(const QString &path, int openFlags, qint64 offset, const QByteArray &data, QString *error)
{
    QString refusal;
    Fd fd(OpenRegular(QFile::encodeName(path), openFlags, &refusal));
    if (fd.get() < 0) {
        SetOpenError(error, path, refusal, errno);
        return false;
    }
    const char *p = data.constData();
    qint64 left = data.size();
    qint64 at = offset;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd.get(), p, size_t(left), off_t(at));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: %2"), path, errno);
            return false;
        }
        p += n;
        at += n;
        left -= n;
    }
    if (::fsync(fd.get()) != 0) {
        SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot flush %1: %2"), path, errno);
        return false;
    }
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (fd.release() != 0) {
        SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot close %1: %2"), path, errno);
        return false;
    }
    if (Observer())
        Observer()(path, offset, data.size());
    return true;
}

}  // namespace

bool WriteAt(const QString &path, qint64 offset, const QByteArray &data, QString *error)
{
    if (offset < 0) {
        SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: %2"), path, EINVAL);
        return false;
    }
    return WriteFd(path, O_WRONLY | O_CREAT, offset, data, error);
}

bool CopyBytes(const QString &source, const QString &target, qint64 count, QString *error)
{
    QByteArray data;
    if (!ReadAll(source, &data, error))
        return false;
    if (count >= 0 && data.size() > count)
        data.truncate(int(count));
    return WriteAt(target, 0, data, error);
}

bool Copy(const QString &source, const QString &target, QString *error)
{
    QByteArray data;
    if (!ReadAll(source, &data, error))
        return false;
    return Replace(target, data, error);
}

bool Replace(const QString &path, const QByteArray &data, QString *error)
{
    return WriteFd(path, O_WRONLY | O_CREAT | O_TRUNC, 0, data, error);
}

namespace {

enum class Appended { Kept, Failed, TakenAway };

// A program holding its turn no longer than a write and a flush take; one
// that holds it longer is stopped (a debugger, a suspended computer over a
// network folder, a disk that hangs) and is not waited for: the entry fails
// and the caller keeps it for a later try.
constexpr int kAppendWaitMs = 5000;
constexpr int kTurnRetryMs = 10;

// The files whose holder did not let go in time. Until one is taken again, a
// try looks once and waits no more: a stopped holder costs the window its
// wait once, not at every line.
std::mutex g_heldFilesLock;
QSet<QString> g_heldFiles;  // guarded by g_heldFilesLock

bool HeldAtLastTry(const QString &path)
{
    const std::lock_guard<std::mutex> lock(g_heldFilesLock);
    return g_heldFiles.contains(path);
}

void NoteHeld(const QString &path, bool held)
{
    const std::lock_guard<std::mutex> lock(g_heldFilesLock);
    if (held)
        g_heldFiles.insert(path);
    else
        g_heldFiles.remove(path);
}

// Takes the append lock of fd, waiting a bounded time for another holder;
// false when that holder keeps it. Any other failure of the lock (a file
// system without locks) lets the append go on without it.
bool TakeTurn(int fd, const QString &path)
{
    const QDeadlineTimer deadline(HeldAtLastTry(path) ? 0 : kAppendWaitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)) {
            NoteHeld(path, false);
            return true;
        }
        if (errno == EWOULDBLOCK) {
            if (deadline.hasExpired()) {
                NoteHeld(path, true);
                return false;
            }
            QThread::msleep(ulong(qMin<qint64>(kTurnRetryMs, qMax<qint64>(1, deadline.remainingTime()))));
        }
    }
}

QString HeldRefusal(const QString &path)
{
    return Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: another program has held it for more than %2 seconds."),
                path, QString::number(kAppendWaitMs / 1000));
}

Appended AppendOnce(const QString &path, const QByteArray &head, const QByteArray &data, QString *error)
{
    // Opened as every device file is: a link, a FIFO or a device in the file's
    // place is refused, and the open never waits.
    // Read too, to see how the file ends; a file this account may write but
    // not read is appended to without that look.
    QString refusal;
    const QByteArray native = QFile::encodeName(path);
    struct stat existing {};
    const bool absent = ::lstat(native.constData(), &existing) != 0 && errno == ENOENT;
    int handle = OpenRegular(native, O_RDWR | O_APPEND | O_CREAT, &refusal);
    const bool readable = handle >= 0;
    if (handle < 0 && refusal.isEmpty() && errno == EACCES)
        handle = OpenRegular(native, O_WRONLY | O_APPEND | O_CREAT, &refusal);
    Fd fd(handle);
    if (fd.get() < 0) {
        SetOpenError(error, path, refusal, errno);
        return Appended::Failed;
    }
    // One program at a time appends, and takes back what its failed entry
    // left: another program's entry never lands in a file about to be taken
    // away, nor is cut off with it. A file system without such locks is
    // appended to without one. The lock goes with the handle, whoever ends.
    if (!TakeTurn(fd.get(), path)) {
        if (error)
            *error = HeldRefusal(path);
        return Appended::Failed;
    }
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0) {
        SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: %2"), path, errno);
        return Appended::Failed;
    }
    // Taken away by a program whose first entry failed while this one waited:
    // the entry goes into the file now under that name.
    if (before.st_nlink == 0)
        return Appended::TakenAway;
    // The head (a log's column names) begins a file only, decided under the
    // lock, so that of two programs starting a file one writes it.
    const QByteArray bytes = (before.st_size == 0 ? head : QByteArray())
                             + (readable ? UnendedTail(fd.get(), before.st_size, data) : QByteArray()) + data;
    // A file this append made is taken away again when the entry fails while
    // nobody else wrote to it: left empty, the next entry would take it for
    // one begun, and a log would go on without the column names its first
    // entry brings.
    const auto takeBackMade = [&]() {
        struct stat now {};
        struct stat named {};
        if (absent && before.st_size == 0 && ::fstat(fd.get(), &now) == 0 && now.st_size == 0
            && ::lstat(native.constData(), &named) == 0 && named.st_ino == now.st_ino && named.st_dev == now.st_dev)
            (void)::unlink(native.constData());
    };
    // One write: the bytes land whole next to what other writers append.
    ssize_t n = -1;
    do
        n = ::write(fd.get(), bytes.constData(), size_t(bytes.size()));
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: %2"), path, errno);
        takeBackMade();
        return Appended::Failed;
    }
    // An entry is kept once the disk confirms it, and a file the entry made
    // once its folder holds the name.
    const auto synced = [&]() {
        if (::fsync(fd.get()) != 0) {
            SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot flush %1: %2"), path, errno);
            return false;
        }
        QString reason;
        if (before.st_size == 0 && !SavedFile::SyncFolder(QFileInfo(path).absolutePath(), &reason)) {
            if (error)
                *error = Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot flush %1: %2"), path, reason);
            return false;
        }
        return true;
    };
    if (n == bytes.size() && synced()) {
        if (fd.release() != 0) {
            SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot close %1: %2"), path, errno);
            return Appended::Failed;
        }
        return Appended::Kept;
    }
    if (n != bytes.size() && error)
        *error = Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: only %2 of %3 bytes were written."), path,
                      QString::number(qint64(n)), QString::number(bytes.size()));
    // A part of the bytes would read as damaged, and bytes the disk did not
    // confirm would come back as a second entry when the caller tries again:
    // what this write left at the end is taken back, and nothing that was
    // there before.
    struct stat after {};
    if (n > 0 && ::fstat(fd.get(), &after) == 0 && after.st_size == before.st_size + n)
        (void)::ftruncate(fd.get(), before.st_size);
    takeBackMade();
    return Appended::Failed;
}

}  // namespace

bool Append(const QString &path, const QByteArray &data, QString *error, const QByteArray &head)
{
    // A file taken away again and again is given up after a few tries.
    for (int tries = 0; tries < 100; ++tries) {
        const Appended appended = AppendOnce(path, head, data, error);
        if (appended != Appended::TakenAway)
            return appended == Appended::Kept;
    }
    SetError(error, QT_TRANSLATE_NOOP("DeviceFile", "Cannot write %1: %2"), path, ESTALE);
    return false;
}

bool HeldByAnother(const QString &path)
{
    return HeldAtLastTry(path);
}

QString AppendRefusal(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat seen {};
    const char *cannotOpen = QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: %2");
    if (::lstat(native.constData(), &seen) == 0) {
        if (S_ISLNK(seen.st_mode))
            return Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: it is a link"), path);
        if (!S_ISREG(seen.st_mode))
            return Said(QT_TRANSLATE_NOOP("DeviceFile", "Cannot open %1: it is not a regular file"), path);
        if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
            return Said(cannotOpen, path, SystemReason::Of(errno));
        // A file whose turn another program holds (stopped while appending)
        // would refuse the entry after the caller's work is done: asked as the
        // append would ask, waiting as long.
        QString refusal;
        Fd fd(OpenRegular(native, O_WRONLY | O_APPEND, &refusal));
        if (fd.get() >= 0 && !TakeTurn(fd.get(), path))
            return HeldRefusal(path);
        return QString();
    }
    if (errno != ENOENT)
        return Said(cannotOpen, path, SystemReason::Of(errno));
    // Missing: made by the append, in a folder this account must write.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return Said(cannotOpen, path, SystemReason::Of(errno));
    return QString();
}

void SetWriteObserver(WriteObserver observer)
{
    Observer() = std::move(observer);
}

void SetReadObserver(ReadObserver observer)
{
    Reader() = std::move(observer);
}

}  // namespace DeviceFile
