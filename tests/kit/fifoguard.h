// A FIFO standing where a file is expected, with a guard that frees a reader or
// writer stuck on it: after the grace time the guard opens the FIFO at the other
// end and closes it again, which ends a blocked open, read or write, so that a
// test that would hang instead fails on the time it measured.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoGuard
{
public:
    explicit FifoGuard(const QString &path, int graceMs = 3000)
        : m_path(QFile::encodeName(path)), m_made(::mkfifo(m_path.constData(), 0600) == 0)
    {
        m_watch = std::thread([this, graceMs]() {
            QElapsedTimer since;
            since.start();
            while (!m_done.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (since.elapsed() < graceMs)
                    continue;
                for (const int end : {O_RDONLY, O_WRONLY}) {
                    const int fd = ::open(m_path.constData(), end | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
        });
    }
    ~FifoGuard()
    {
        m_done.store(true);
        m_watch.join();
        ::unlink(m_path.constData());
    }
    FifoGuard(const FifoGuard &) = delete;
    FifoGuard &operator=(const FifoGuard &) = delete;

    bool Made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made;
    std::atomic<bool> m_done{false};
    std::thread m_watch;
};
