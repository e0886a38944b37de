// The production-test object: the detection tick hands it each new logger while
// batch production is on.
#pragma once

#include <QObject>
#include <QString>

class CProduction : public QObject
{
    Q_OBJECT

public:
    explicit CProduction(QObject *parent) : QObject(parent) {}

    // Advances the batch sequence; the tick passes 1 for a newly detected logger.
    void Process(int step) { m_lastStep = step; ++m_processCalls; }

    // --- serial numbers and production log ---
    // The last line the production log holds for the serial number; empty
    // when there is none.
    QString GetLastHistoryLine(const QString &serial) const
    {
        Q_UNUSED(serial);
        return QString();
    }

    // The last step asked for and how often, for the tick's tests.
    int m_lastStep = 0;
    int m_processCalls = 0;
};
