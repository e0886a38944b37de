#ifndef BENCH_STALLMETER_H
#define BENCH_STALLMETER_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Notes the longest gap between two turns of a fast timer: how long the
// event loop was held by whatever ran in between.
class StallMeter : public QObject
{
public:
    explicit StallMeter(int tickMs)
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        connect(&m_timer, &QTimer::timeout, this, [this]() { Turn(); });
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
        return m_longest / 1e6;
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

#endif
