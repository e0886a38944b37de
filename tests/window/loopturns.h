// Counts the turns of the window's event loop while work runs beside it: the
// ticks of a timer of the given interval (0: every turn) that came while the
// work was busy.
#pragma once

#include "platform/besidework.h"

#include <QProgressBar>
#include <QStringList>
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

// The values the status bar's progress bar took while it was watched, each
// with the text format it had then.
class BarSeen
{
public:
    explicit BarSeen(QProgressBar *bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, &m_context, [this, bar](int value) {
            values << value;
            formats << bar->format();
        });
    }
    QList<int> values;
    QStringList formats;

private:
    QObject m_context;
};
