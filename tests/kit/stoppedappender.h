// Another program appending to a file, stopped while it holds the file's turn
// (SIGSTOP: a debugger, a suspended computer over a network folder): a child
// process that takes the lock every append takes, then stops itself. Continued,
// it appends its own entry and ends, letting go of the turn.
//
// A program that waits for it is let go after a while by a watchdog that
// continues the child, so that a wait without a limit fails the test instead
// of holding it for ever.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class StoppedAppender
{
public:
    // entry: the bytes the child appends once continued.
    StoppedAppender(const QString &path, const QByteArray &entry, int letGoAfterMs = 30000)
    {
        // Prepared before the fork: the child makes only system calls.
        const QByteArray native = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            // A process group of its own: the kernel sends SIGHUP and SIGCONT
            // to a group with a stopped member once that group loses its
            // last parent outside it, which the test's group may do at any
            // moment under a job runner. Its parent here is the test, in
            // another group, for as long as the test runs.
            ::setpgid(0, 0);
            ::close(ready[0]);
            const int fd = ::open(native.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
            const char answer = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::close(ready[1]);
            ::raise(SIGSTOP);
            if (fd >= 0)
                (void)!::write(fd, entry.constData(), size_t(entry.size()));
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 0;
        const bool told = m_pid > 0 && ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
        int status = 0;
        m_holds = told && answer == 'y' && ::waitpid(m_pid, &status, WUNTRACED) == m_pid && WIFSTOPPED(status);
        if (m_pid > 0)
            m_watchdog = std::thread([this, letGoAfterMs]() {
                std::unique_lock<std::mutex> lock(m_mutex);
                if (!m_done.wait_for(lock, std::chrono::milliseconds(letGoAfterMs), [this]() { return m_ended; }))
                    ::kill(m_pid, SIGCONT);
            });
    }
    ~StoppedAppender()
    {
        End();
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::kill(m_pid, SIGCONT);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    StoppedAppender(const StoppedAppender &) = delete;
    StoppedAppender &operator=(const StoppedAppender &) = delete;

    // The child holds the turn and is stopped.
    bool Holds() const { return m_holds; }

    // Continues the child and waits for it to append its entry and end.
    bool Continue()
    {
        End();
        if (m_pid <= 0)
            return false;
        ::kill(m_pid, SIGCONT);
        int status = 0;
        const bool ended = ::waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status);
        m_pid = -1;
        return ended;
    }

private:
    void End()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_done.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }

    pid_t m_pid = -1;
    bool m_holds = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_ended = false;  // guarded by m_mutex
    std::thread m_watchdog;
};
