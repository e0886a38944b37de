// Counts the turns of the window's event loop while work runs beside it: the
// ticks of a timer of the given interval (0: every turn) that came while the
// work was busy.
#pragma once

#include "platform/besidework.h"

#include <QTimer>

class LoopTurns
{
public:
    explicit LoopTurns(BesideWork *work, int intervalMs = 0)
    {
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this, work]() {
            if (work->Busy())
                ++m_turns;
        });
        m_timer.start();
    }
    int Turns() const { return m_turns; }

private:
    QTimer m_timer;
    int m_turns = 0;
};
