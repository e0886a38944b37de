// The one rule for every lock file of the program: a lock is alive while a
// program holds the kernel's lock (flock) on its file, and the kernel lets go
// of it when that program ends, however it ends. A process id alone tells
// nothing: in a container or a sandbox every start gets the same one, and a
// lock left by a killed run would look held by the program starting again.
// The file is also held this way by the toolkit's QLockFile of earlier
// versions, so a run of one is seen by the other, and the file holds the same
// lines QLockFile writes (process id, program, host) for a person to read.
#pragma once

#include <QString>

class HeldLock
{
public:
    enum class State {
        Free,    // not held by this object
        Held,    // held by this object
        Busy,    // another holder is alive
        Failed,  // the file could not be made or locked; see Reason()
    };

    explicit HeldLock(const QString &path);
    // Lets go, as Unlock() does.
    ~HeldLock();
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

    // Takes the lock, trying for up to waitMs milliseconds while another
    // holder is alive (0: once). A file left by a program that ended is taken
    // over. Only a regular file is taken: a link, a folder or a FIFO at the
    // name fails at once. In an own folder the file is this user's alone;
    // elsewhere the umask and the folder's group decide, so that every account
    // sharing the folder can take it in turn.
    bool TryLock(int waitMs = 0);
    // Removes the file and lets go. Nothing when not held.
    void Unlock();

    bool IsLocked() const { return m_fd >= 0; }
    State LastState() const { return m_state; }
    // Why the last TryLock failed, as the system says it.
    QString Reason() const { return m_reason; }
    QString FileName() const { return m_path; }

private:
    State Attempt();

    QString m_path;
    int m_fd = -1;
    State m_state = State::Free;
    QString m_reason;
};
