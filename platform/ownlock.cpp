#include "platform/ownlock.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <sys/stat.h>

namespace {

// A lock file as it stands: its inode and its bytes (the holder's process,
// program and computer).
struct LeftLock {
    dev_t device = 0;
    ino_t inode = 0;
    QByteArray bytes;
    bool operator==(const LeftLock &other) const
    {
        return device == other.device && inode == other.inode && bytes == other.bytes;
    }
};

bool Look(const QString &path, LeftLock *seen)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    seen->device = info.st_dev;
    seen->inode = info.st_ino;
    seen->bytes = file.read(4096);
    return true;
}

// The lock files this process gave back and could not remove, by path.
QMutex &LeftMutex()
{
    static QMutex mutex;
    return mutex;
}

QHash<QString, LeftLock> &Left()
{
    static QHash<QString, LeftLock> left;
    return left;
}

}  // namespace

OwnLock::OwnLock(const QString &path) : m_lock(path) {}

OwnLock::~OwnLock()
{
    const QString path = m_lock.fileName();
    LeftLock held;
    if (m_lock.isLocked()) {
        const bool seen = Look(path, &held);
        m_lock.unlock();
        LeftLock after;
        if (seen && Look(path, &after) && after == held) {
            const QMutexLocker guard(&LeftMutex());
            Left().insert(path, held);
        }
    } else if (m_heldAsLeft && Look(path, &held) && !QFile::remove(path)) {
        const QMutexLocker guard(&LeftMutex());
        Left().insert(path, held);
    }
}

bool OwnLock::TryLock(int waitMs)
{
    {
        const QMutexLocker guard(&LeftMutex());
        const auto left = Left().constFind(m_lock.fileName());
        if (left != Left().cend()) {
            LeftLock seen;
            const bool ours = Look(m_lock.fileName(), &seen) && seen == *left;
            Left().erase(left);
            if (ours && !QFile::remove(m_lock.fileName())) {
                // It keeps every other program out as the lock would.
                m_heldAsLeft = true;
                return true;
            }
        }
    }
    return m_lock.tryLock(waitMs);
}
