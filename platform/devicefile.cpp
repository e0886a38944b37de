#include "platform/devicefile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <sys/stat.h>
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

void SetError(QString *error, const QString &what, const QString &path, int err)
{
    if (error)
        *error = QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)));
}

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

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
qint64 ExpectedSize(int fd, qint64 limit)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_size <= 0)
        return 0;
    return limit >= 0 ? qMin<qint64>(info.st_size, limit) : qint64(info.st_size);
}

// Reads to the end of fd, or up to limit bytes when limit is 0 or more, in reads of
// chunk bytes; returns -1 with errno set on failure.
qint64 ReadLoop(int fd, QByteArray *data, char *buffer, size_t chunk, qint64 limit, qint64 expected)
{
    data->clear();
    // Room for the whole file at once, not grown read by read.
    if (expected > 0)
        data->reserve(qsizetype(expected));
    for (;;) {
        if (limit >= 0 && data->size() >= limit) {
            data->truncate(limit);
            return data->size();
        }
        const ssize_t n = ::read(fd, buffer, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            return data->size();
        data->append(buffer, int(n));
    }
}

}  // namespace

bool ReadAll(const QString &path, QByteArray *data, QString *error, qint64 limit)
{
    const QByteArray native = QFile::encodeName(path);

    // O_DIRECT first; file systems without it (tmpfs, some FUSE mounts) refuse it
    // at open or at the first read, and then the cache advice alone is used.
    for (const bool direct : {true, false}) {
        int flags = O_RDONLY | O_CLOEXEC;
#ifdef O_DIRECT
        if (direct)
            flags |= O_DIRECT;
#else
        if (direct)
            continue;
#endif
        Fd fd(::open(native.constData(), flags));
        if (fd.get() < 0) {
            if (direct && errno == EINVAL)
                continue;
            SetError(error, QStringLiteral("Cannot open"), path, errno);
            return false;
        }
        // A file of moderate size (every memory file) comes in one request to the
        // device; a larger one, or one of unknown size, in chunks. Sizes stay
        // multiples of kAlignment.
        const qint64 expected = ExpectedSize(fd.get(), limit);
        size_t chunk = kChunk;
        if (expected > 0 && expected <= qint64(kLargestRead))
            chunk = (size_t(expected) + kAlignment - 1) / kAlignment * kAlignment;
        void *raw = nullptr;
        if (posix_memalign(&raw, kAlignment, chunk) != 0) {
            SetError(error, QStringLiteral("Cannot allocate a buffer for"), path, ENOMEM);
            return false;
        }
        std::unique_ptr<void, FreeDeleter> buffer(raw);
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
        if (ReadLoop(fd.get(), data, static_cast<char *>(buffer.get()), chunk, limit,
                     expected <= qint64(kLargestRead) ? expected : 0) < 0) {
            if (direct && errno == EINVAL)
                continue;
            SetError(error, QStringLiteral("Cannot read"), path, errno);
            return false;
        }
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
        return true;
    }
    SetError(error, QStringLiteral("Cannot read"), path, EINVAL);
    return false;
}

namespace {

bool WriteFd(const QString &path, int openFlags, qint64 offset, const QByteArray &data, QString *error)
{
    Fd fd(::open(QFile::encodeName(path).constData(), openFlags | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        SetError(error, QStringLiteral("Cannot open"), path, errno);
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
            SetError(error, QStringLiteral("Cannot write"), path, errno);
            return false;
        }
        p += n;
        at += n;
        left -= n;
    }
    if (::fsync(fd.get()) != 0) {
        SetError(error, QStringLiteral("Cannot flush"), path, errno);
        return false;
    }
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
    if (fd.release() != 0) {
        SetError(error, QStringLiteral("Cannot close"), path, errno);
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
        SetError(error, QStringLiteral("Negative offset for"), path, EINVAL);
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

void SetWriteObserver(WriteObserver observer)
{
    Observer() = std::move(observer);
}

}  // namespace DeviceFile
