// The longest time the event loop was kept from running: a fast timer notes
// the gap between its turns. A test compares what the window's work held it
// with what the toolkit alone holds it over the same time (Idle).
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

class StallWatch
{
public:
    explicit StallWatch(int tickMs = 5)
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Turn(); });
        m_timer.start();
    }
    void Restart()
    {
        m_last = m_clock.nsecsElapsed();
        m_longest = 0;
    }
    double LongestMs()
    {
        Turn();
        return double(m_longest) / 1e6;
    }
    // The longest gap while the event loop runs from act until done is true
    // and quietMs have passed after it (or timeoutMs in all). False when done
    // never came.
    bool Watch(const std::function<void()> &act, const std::function<bool()> &done, int quietMs, int timeoutMs,
               double *longestMs)
    {
        QEventLoop loop;
        QElapsedTimer elapsed;
        qint64 doneAt = -1;
        bool ended = false;
        QTimer poll;
        poll.setInterval(m_timer.interval());
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (doneAt < 0 && done())
                doneAt = elapsed.elapsed();
            if (doneAt >= 0 && elapsed.elapsed() - doneAt >= quietMs) {
                ended = true;
                loop.quit();
            } else if (elapsed.elapsed() > timeoutMs) {
                loop.quit();
            }
        });
        QTimer::singleShot(0, &loop, [&]() {
            act();
            poll.start();
        });
        Restart();
        elapsed.start();
        loop.exec();
        *longestMs = LongestMs();
        return ended;
    }
    // The longest gap of an idle event loop over ms.
    double Idle(int ms)
    {
        Restart();
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return LongestMs();
    }

private:
    void Turn()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = qMax(m_longest, now - m_last);
        m_last = now;
    }
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
