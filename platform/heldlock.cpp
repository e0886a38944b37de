#include "platform/heldlock.h"

#include "platform/filemodes.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRetryMs = 20;


// The lines QLockFile writes, for a person (or an earlier version) to read.
QByteArray Record()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
           + QSysInfo::bootUniqueId() + '\n';
}

}  // namespace

HeldLock::HeldLock(const QString &path) : m_path(path) {}

HeldLock::~HeldLock()
{
    Unlock();
}

HeldLock::State HeldLock::Attempt()
{
    const QByteArray native = QFile::encodeName(m_path);
    const int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    // Made by this attempt only when the name was free at the open itself:
    // a file another program made a moment before is its own.
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | flags, FileModes::CreationMode(m_path));
    const bool made = fd >= 0;
    if (fd < 0 && errno == EEXIST) {
        fd = ::open(native.constData(), O_RDWR | flags);
        // Another account of the folder's group may have made the file without
        // letting this one write it: the lock itself needs only to open it.
        if (fd < 0 && errno == EACCES)
            fd = ::open(native.constData(), O_RDONLY | flags);
        // Removed by its holder between the two opens: tried again.
        if (fd < 0 && errno == ENOENT)
            return State::Free;
    }
    if (fd < 0) {
        const int err = errno;
        m_reason = err == ELOOP    ? QCoreApplication::translate("SavedFile", "it is a link, not a file")
                   : err == EISDIR ? SavedFile::NotAFile(m_path)
                                   : SystemReason::Of(err);
        return State::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        m_reason = SavedFile::NotAFile(m_path);
        return State::Failed;
    }
    int rc = -1;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        // A file this attempt made for a lock the system refuses (a network
        // folder without a lock service) goes again: tries over a long time
        // leave no file behind for each of them.
        struct stat named {};
        if (err != EWOULDBLOCK && made && ::lstat(native.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(native.constData());
        ::close(fd);
        if (err == EWOULDBLOCK)
            return State::Busy;
        m_reason = SystemReason::Of(err);
        return State::Failed;
    }
    // The holder before may have removed the file between this open and the
    // lock: the lock is on a file no longer at the name.
    struct stat named {};
    if (::lstat(native.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        ::close(fd);
        return State::Free;
    }
    const QByteArray record = Record();
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR && ::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, record.constData(), size_t(record.size()), 0);
    m_fd = fd;
    return State::Held;
}

bool HeldLock::TryLock(int waitMs)
{
    if (m_fd >= 0)
        return true;
    m_reason.clear();
    const QDeadlineTimer deadline(qMax(0, waitMs));
    // A name whose file keeps changing under the attempts is given up on.
    for (int replaced = 0;;) {
        m_state = Attempt();
        if (m_state == State::Held)
            return true;
        if (m_state == State::Failed)
            return false;
        // Free: the file went under the attempt; tried again at once.
        if (m_state == State::Free && ++replaced > 100) {
            m_state = State::Busy;
            return false;
        }
        if (m_state == State::Busy) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(ulong(qMin<qint64>(kRetryMs, qMax<qint64>(1, deadline.remainingTime()))));
        }
    }
}

void HeldLock::Unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a program waiting for it finds the name gone
    // and makes a new file, never locks this one after its removal unnoticed.
    const QByteArray native = QFile::encodeName(m_path);
    struct stat held {};
    struct stat named {};
    if (::fstat(m_fd, &held) == 0 && ::lstat(native.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino)
        ::unlink(native.constData());
    ::close(m_fd);
    m_fd = -1;
    m_state = State::Free;
}
