// The production-test object: the detection tick hands it each new logger while
// batch production is on.
#pragma once

#include <QObject>
#include <QString>

class CMainApp;
struct loggerStruct;
struct settingStruct;

// --- serial numbers and production log ---
// A modal warning box over parent with the title and the one button Ok; the
// toolkit's own box, not the platform's. The answer is not used.
void ProductionWarning(QObject *parent, const QString &title, const QString &text);

class CProduction : public QObject
{
    Q_OBJECT

public:
    explicit CProduction(QObject *parent) : QObject(parent) {}

    // Advances the batch sequence; the tick passes 1 for a newly detected logger.
    void Process(int step) { m_lastStep = step; ++m_processCalls; }

    // --- serial numbers and production log ---
    // The serial the production tab shows next: with a serial history of the
    // production model's family, the one after the highest serial of the data
    // files in the year folder (saved); else the record's serial unchanged.
    QString GenerateSerial(settingStruct *settings);
    // The family code followed by the six characters after the code of the
    // highest serial among the data files of the year folder of prodPath (the
    // production folder itself when it names no year folder); the code alone
    // when there is none; empty when prodPath ends in its year folder.
    QString SearchForLatestSerialInProductionPath(const QString &code) const;
    // Moves prodSerial on by one and saves the settings.
    void IncrementSerial();
    // Moves the trailing number of prodDescriptionNumber on by one (not saved).
    void IncrementDescriptionNumber();
    // Appends the run's line to the year's production log, preceded by the
    // column names when the log is new. False, with m_logError, when nothing
    // was written.
    bool SaveLog(const loggerStruct &logger, const QString &result);
    QString m_logError;
    // The production log keeps no history a serial could be checked against:
    // false for every serial, and an empty last line.
    bool CheckHistoryFile(const QString &serial) const;
    QString GetLastHistoryLine(const QString &serial) const;
    // The application object this production belongs to (its parent); null
    // when the parent is something else.
    CMainApp *ProductionApp() const;

    // The last step asked for and how often, for the tick's tests.
    int m_lastStep = 0;
    int m_processCalls = 0;
};
