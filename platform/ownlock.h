// A lock file this program takes and gives back. A lock file the program could
// not remove when it gave the lock back (the disk refused the removal) still
// names this process, so every other program keeps waiting for it as it
// should; this program knows it as its own and takes it again at once.
#pragma once

#include <QLockFile>
#include <QString>

class OwnLock
{
public:
    explicit OwnLock(const QString &path);
    // Gives the lock back; a lock file that cannot be removed is remembered.
    ~OwnLock();
    OwnLock(const OwnLock &) = delete;
    OwnLock &operator=(const OwnLock &) = delete;

    // Takes the lock, waiting up to waitMs for another holder. A lock file
    // this program left is removed first; one that still cannot be removed is
    // held as it stands.
    bool TryLock(int waitMs);
    QLockFile::LockError Error() const { return m_lock.error(); }
    QString FileName() const { return m_lock.fileName(); }

private:
    QLockFile m_lock;
    bool m_heldAsLeft = false;
};
