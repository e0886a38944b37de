// The production test: while production is on, each newly plugged-in logger runs
// a numbered sequence of steps, one per tick of the object's 100 ms timer
// (checks, files, sensor and clock, firmware, template, calibration, configure,
// read-back, turn off) and ends with a result line, a log line and the next
// serial. A run belongs to the logger record that started it.
//
// Split by area: cproduction.cpp (frame, run start, limits and result),
// cproduction_files.cpp (the saving steps), cproduction_device.cpp (the steps
// that work with the logger itself).
#pragma once

#include "shared/loggerstruct.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class CMainApp;
class CMainWindowLink;
class OwedRecord;
class CLoggerDriver;
class ProductionLogIndex;
class QTimer;
struct loggerStruct;
struct settingStruct;
enum class productionUse;

// --- serial numbers and production log ---
// A modal warning box over parent with the title and the one button Ok; the
// toolkit's own box, not the platform's. The answer is not used.
void ProductionWarning(QObject *parent, const QString &title, const QString &text);
// What a production status text says of its run: a failure when it holds
// "ERROR" or the interface language's word for it, a pass when it holds "Done"
// or its word, else neither. The status line's colour and the log's result
// column follow it.
enum class productionOutcome { Neither, Failed, Passed };
productionOutcome ProductionOutcome(const QString &text);

class CProduction : public QObject
{
    Q_OBJECT

public:
    explicit CProduction(CMainApp *parent);
    ~CProduction() override;

    // Performs at most one step; restart (1 for a newly detected logger) starts
    // the sequence over. Does nothing while a step runs a nested event loop: a
    // restart asked meanwhile applies once that step has ended.
    void Process(int restart);

    // What a run found, shared by all runs.
    struct runRecord {
        bool runFailed = false;
        bool clockFailed = false;
        bool fewRecords = false;
        bool lowBattery = false;
        int resetCount = 0;          // the reset count when it exceeded the maximum
        bool doubleCheckPassed = false;
        bool firmwareFailed = false; // upgrade failed or the version still differs
        int settleTicks = 0;
        double sensorTemperature = 0;
        double sensorHumidity = 0;
        bool sensorRead = false;     // the sensor values were read in this run
        bool turnedOff = false;      // the power-off command went to the logger
        bool written = false;        // the logger's configuration or firmware was written
        bool serialWritten = false;  // the production serial went out to the logger
        QString claimedPath;         // the record of its serial this run made in the production folder
        QString numberClaimedPath;   // the record of its description number, likewise
        QString failure;             // why a step failed the run, for the result line
        // The options and texts the run began with: its steps, result and log
        // line follow them, whatever the tab shows meanwhile. The options the
        // operator ticks again for each run stay the tab's.
        quint32 status = 0;
        QString folder;              // the production folder
        // The production folder's device and inode as the run found it when
        // it began (folderSeen): a folder later found with others is not the
        // one the run began with (a network folder no longer mounted leaves
        // its bare mount point at the name).
        bool folderSeen = false;
        quint64 folderDevice = 0;
        quint64 folderInode = 0;
        bool folderGoneSaid = false; // a step said the folder gone
        QString templatePath;
        QString deviceName;
        QString description;
        bool headerOptionsSet = false; // statement of accuracy and clean calibration set in the header
        bool templateLoaded = false; // the template was loaded into the run's driver
        QString givenSerial;         // the serial the run put into the logger's field
        QString givenNumber;         // the description number it put into the description
        QString numberAfter;         // the stored number the run moved it on to
        int movesOn = 0;             // times the write moved past what another bench gave meanwhile
        QString givenBefore;         // the serial stored as given before this run's
    };
    const runRecord &Run() const { return m_run; }
    // The step the next tick performs; 0 when idle.
    int Step() const { return m_step; }
    // Whether the run's logger is the record's and its driver holds the
    // configuration the run is about to write: the template taken, the serial,
    // the calibration and the header options set, from the template's load
    // until the write.
    bool ConfigurationStaged(quint64 recordId) const;

    // --- serial numbers and production log ---
    // Serials are read by their layout: family code, year, month and running
    // number, compared together. Neither the generator nor the increment gives
    // a serial that a data file in the year folder already holds.
    //
    // The serial the production tab shows next: with a serial history of the
    // production model's family, the one after the highest serial of the data
    // files in the year folder (saved); else the record's serial unchanged.
    QString GenerateSerial(settingStruct *settings);
    // The family code followed by what follows the code in the highest serial
    // among the data files of the year folder of prodPath (the production
    // folder itself when it names no year folder); the code alone when there
    // is none; empty when prodPath ends in its year folder.
    QString SearchForLatestSerialInProductionPath(const QString &code) const;
    // Moves prodSerial on by one, past the serials of the data files in the
    // year folder, and saves the settings.
    void IncrementSerial();
    // Moves the trailing number of prodDescriptionNumber on by one (not saved).
    void IncrementDescriptionNumber();
    // Appends the run's line to the year's production log, preceded by the
    // column names when the log is new. A line another program's hold keeps
    // out is kept and written once it lets go (WriteOwedLogLines), after the
    // lines kept before it. False, with m_logError, when nothing was written
    // nor kept.
    bool SaveLog(const loggerStruct &logger, const QString &result);
    QString m_logError;
    // Writes the log lines kept back while another program held their log,
    // each log's in their order, as soon as it takes them again. True when
    // none is left for the log at path (with a null path, for any log).
    // Given a time in milliseconds, the pass writes no further line once it
    // has taken that long, and the next tick goes on (m_owedLogCut).
    bool WriteOwedLogLines(const QString &path = QString(), qint64 forMs = -1);
    // Whether a production log below the year folder of the production folder
    // names serial (letter case ignored): a logger was given it. A log that
    // could not be read leaves its reason in unreadable.
    bool SerialLogged(const QString &serial, QString *unreadable = nullptr) const;
    // Stores serial, about to be written to a logger, as the one last given
    // and as the latest of its family code (the setting a typed serial goes
    // to), so that a serial whose run was cut before its log line is still
    // never given again. False when it could not be stored.
    bool StoreGivenSerial(const QString &serial);
    // Whether the settings store names serial as given by a run whose log
    // line may be missing (this program cut short, or another one on the
    // same store): read from the store, not from this program's record.
    bool SerialStoredAsGiven(const QString &serial) const;
    // Records serial in the production folder as given, before it is written
    // to a logger: one file named after it, made only when none is there, so
    // that of benches sharing the folder one gives it. Taken when another
    // bench or run recorded it first; Failed, with error, when it could not
    // be recorded. A bench without a production folder records nothing.
    enum class SerialClaim { Claimed, Taken, Failed };
    SerialClaim ClaimSerial(const QString &serial, QString *error);
    // The same for the description number a run puts into its logger's
    // description.
    SerialClaim ClaimDescriptionNumber(const QString &number, QString *error);
    // The program closes: a run that wrote its logger ends now with its failed
    // result and log line, and its serial and number stay spent. Lines the
    // log still refuses are kept for the next start; when they cannot be,
    // a box names them and the trail records them.
    void CloseForExit();
    // The production log keeps no history a serial could be checked against:
    // false for every serial, and an empty last line.
    bool CheckHistoryFile(const QString &serial) const;
    QString GetLastHistoryLine(const QString &serial) const;
    // The application object this production belongs to (its parent); null
    // when the parent is something else.
    CMainApp *ProductionApp() const;

private slots:
    void Timer();

private:
    // One row of the step table: the option bit its work needs (0: none) and
    // where the sequence goes when that bit is clear.
    struct stepRow {
        int step;
        quint32 gate;
        int nextWhenOff;
        void (CProduction::*work)();
    };
    static const stepRow *FindStep(int step);

    CMainWindowLink *Window() const;
    // The run's logger record and its driver, found again by id; null once it
    // left the list.
    loggerStruct *Logger() const;
    CLoggerDriver *Driver() const;
    bool Option(quint32 bit) const;
    // The run's logger is the window's current one (the window's calibration
    // and configuration act on that).
    bool RunsOnCurrent() const;
    // A step that acts through the window finds another logger current: the
    // run fails and says so.
    void NotCurrent();
    // The production model name as the own brand's (rewritten in place in the
    // settings record) and the run's logger of a class for that use.
    bool Matches(productionUse use);
    void ShowInfo(const QString &text);
    void Warn(const QString &text);
    void Fail() { m_step = 999; }
    // Fails the run with the reason its result line gives (the first one kept).
    void Fail(const QString &reason);
    // A limit of the production page as a number; a text that is none (an
    // empty field too) fails the run with the reason, so the check it belongs
    // to never passes on a limit nobody set.
    bool Limit(const QString &text, double *value);
    // Ends a run that wrote its logger but cannot go on (the logger left, or
    // another was plugged in): it gets its failed result and log line now,
    // before any other run begins.
    void CloseWrittenRun(const QString &reason);
    // The log line of the run, with the options it began with.
    bool SaveRunLog(const loggerStruct &logger, const QString &result, quint32 status, const QString &templatePath,
                    const QString &description, const QString &deviceName);
    // A line the log refused because another program held its turn (stopped
    // while appending) after the run's check: nothing of it was written, and
    // its logger is written, so it is kept and written once the log takes it.
    struct owedLogLine {
        QString path;
        QString line;
        QString head;
        // The log's folder as it was when the line was kept back (folderSeen):
        // the line goes to that folder or nowhere.
        bool folderSeen = false;
        quint64 folderDevice = 0;
        quint64 folderInode = 0;
        // The hold was said (a line kept at an earlier close is said again
        // when the log still refuses it).
        bool said = true;
        // The log's size noted in the record before the line's first write:
        // the line found after it is in the log. -1 while none was noted.
        qint64 logSize = -1;
        // Kept by a program that may have ended after the line's write and
        // before its record went: the log is looked at before the write.
        bool mayBeWritten = false;
        // Found in the log by that look: not written again.
        bool found = false;
    };
    QList<owedLogLine> m_owedLogLines;
    int m_owedLogTicks = 0;
    bool m_owedLogCut = false;  // the last pass of the timer left lines for its time
    // The disk refused the record of lines held back, as the window said: the
    // timer tries it again until it is stored or no line is owed, waiting
    // twice as long after each refusal (from a second up to about a minute),
    // as a failing disk may take long to refuse.
    bool m_owedLogUnkept = false;
    int m_owedLogKeepWait = 1;  // seconds
    int m_owedLogKeepIn = 1;    // seconds until the next try
    void OweLogLine(const owedLogLine &owed);
    // The lines held back, kept on this computer from the hold on, so that
    // the next start writes them before any new line of their log, however
    // this program ends.
    std::vector<std::unique_ptr<OwedRecord>> m_owedRecords;
    // The kept lines no running program holds, before those of this start.
    void TakeKeptLogLines();
    // Keeps the lines still owed for the next start (none kept when none is
    // owed); the reason when they could not be kept.
    QString KeepOwedLogLines();
    // Whether the owed line at is in its log already (written by a program
    // that ended before its record went); else, before its first write, the
    // record notes where the log ends.
    bool LogLineWritten(qsizetype at);
    // Whether a line is kept back for the log at path (with a null path, for
    // any log).
    bool HasOwedLogLine(const QString &path) const;
    // An audit line for a command the run sent to its logger, like the tab's.
    void AuditCommand(const QString &what, bool sent);
    // The description number given to the logger moves on and is stored before
    // the write; false when it could not be stored (nothing is written then).
    bool SpendDescriptionNumber();
    // Takes the move back when the write sent nothing.
    void ReturnDescriptionNumber();
    // Takes the serial stored as given back when the write sent nothing.
    void ReturnGivenSerial();
    // Removes the records ClaimSerial and ClaimDescriptionNumber made in this run.
    void UnclaimGiven();
    // Moves the description number on past every one recorded as given, and
    // stores it.
    void MoveNumberPastGiven();
    // Puts the serial in work into the logger's field and the tab.
    void PutSerialInLogger();
    // Whether the write may take the next serial or number after finding the
    // one offered given by another bench; the tab is refreshed before it.
    bool MoveOnPastGiven();
    // Records text as given in the folder named folderName of the production
    // folder's serials folder; *claimed names the record made.
    SerialClaim ClaimGiven(const QString &folderName, const QString &text, QString *claimed, QString *error);
    // The production log a line written now goes to.
    QString LogPath() const;
    // Why the run may not write path, a file it names after the logger or the
    // year in the production folder: the guard of every write, and no link
    // at the name itself. Empty when it may.
    QString NamedFileRefusal(const QString &path) const;
    // Before a logger is written: whether its line could not go to the
    // production log (a link, a named pipe, a folder the guard refuses); the
    // run then fails with the reason, and nothing is written.
    bool LogRefused();
    // A restart asked while the run's logger is written: true when the logger
    // detected is that logger itself (a restart after its upgrade, a volume
    // that went and came back; the run goes on with its new record) or has
    // gone again, so that no other logger takes the run's place.
    bool ReturnedLogger();
    // Whether record is the written run's logger come back as a new record
    // before the run's end: the run's own record gone, and record of its
    // family and serial. Back during the end, it is a logger plugged anew.
    bool WrittenLoggerBack(quint64 record) const;
    // Whether logger's volume is gone, or holds another logger's memory now
    // (the same logger plugged again has not left).
    bool VolumeLeft(const loggerStruct &logger) const;
    // A step whose option is on but that does not take the run's logger: the
    // run fails, as the step's work was not done.
    void NotOfTheModel();
    // Asks the application whether the run's logger may be written, and the
    // production log whether it can take the run's line; when not, the run
    // fails with the reason in the window's status bar.
    bool WriteRefused();
    // Whether the run has a production serial to give the logger, whole in the
    // logger's serial field; without one the run fails, so that no logger is
    // left without its serial or given another logger's.
    bool SerialToGive();

    // --- run start, limits, result (cproduction.cpp) ---
    void BeginRun();
    void WaitForBarcode();
    void TakeSerial();
    void StopLogger();
    void WaitStopped();
    void CheckRecordCount();
    void CheckBattery();
    void CheckResetCount();
    void MarkFailed();
    void FinishRun();
    // The result line; composed tells whether the logger is one whose result
    // is composed at all (else the line is empty, or "ERROR..." for a failed run).
    QString ResultText(bool *composed);
    void WaitForLoggerToGo();

    // --- saving steps (cproduction_files.cpp) ---
    // Moves on to next; true when the step has a production folder and a
    // logger of the production model to save (status shown unless empty). A
    // save that fails ends the run red.
    bool BeginSave(int next, const QString &status);
    // The production folder of the run under way, the one it began with,
    // whatever the tab names meanwhile: its files, the checks and records of
    // its serial and its log line go there. Between runs, the tab's.
    QString Folder() const;
    bool ProductionFolderExists() const;
    // Why the production folder named cannot take the run's files and line:
    // not there (removed, its network folder no longer mounted), or no longer
    // the folder the run began with. Empty when it can, or when no folder is
    // named (a bench without one keeps no files).
    QString FolderGone() const;
    // Why the folder named cannot take a run's files and line: not there, or,
    // when seen, no longer the folder of that device and inode. Empty when it
    // can, or when no folder is named.
    static QString FolderGone(const QString &folder, bool seen, quint64 device, quint64 inode);
    // Fails the run with FolderGone's reason, said once in a box.
    void FailFolderGone(const QString &reason);
    // Production folder, serial, middle, time stamp, afterStamp, extension.
    QString SaveName(const QString &middle, const QString &afterStamp, const QString &extension) const;
    void SaveExport(int next, const QString &extension);
    void SaveDataFile();
    // After a step's work, or once the file it writes beside the window is
    // written: the step is over, and a restart asked meanwhile applies.
    void EndStep();
    void SaveTextExport();
    void SaveCsvExport();
    void CopyLoggerPdf();
    void SavePdfReport();
    void SavePicture();
    // A file of the run at path that must not be written (a logger volume, the
    // users folder, a link at its name): the run fails and says why.
    bool Refused(const QString &path);
    // Audits the file's outcome; a file not written fails the run with a box
    // naming it and why.
    void Saved(const QString &path, bool saved, const QString &reason);

    // --- device steps (cproduction_device.cpp) ---
    void ReadSensor();
    void CheckClock();
    void CheckVersion();
    void UpgradeFirmware();
    // A logger that restarted into new firmware came back as a new record of
    // the same family and serial: the run's logger from then on.
    void FollowRestartedLogger();
    // Compares the version once the window shows the upgraded logger.
    void CheckUpgradedVersion();
    void AfterUpgrade();
    void LoadTemplate();
    void RequestCalibration();
    void WaitForCalibration();
    void WaitForDates();
    void WriteConfiguration();
    void StartSettle();
    void Settle();
    void ReadBack();
    void TurnOff();
    void CheckHistory();

    CMainApp *m_mainApp = nullptr;
    settingStruct *m_settings = nullptr;
    // The production logs' serials, read once and followed as they grow.
    std::unique_ptr<ProductionLogIndex> m_logIndex;
    QTimer *m_timer = nullptr;
    int m_step = 0;
    int m_waitTicks = 0;
    bool m_resultShown = false;
    QString m_clockText;
    runRecord m_run;

    quint64 m_recordId = 0;      // the logger the run belongs to
    loggerStruct m_lastSeen;     // its record as last found, for the result of one that left
    bool m_inStep = false;       // a step is running (perhaps inside a nested loop)
    bool m_runEnding = false;    // the run's end is under way (its result, its line)
    bool m_writeHeld = false;    // the step's file is written beside the window
    bool m_writeEndsStep = false; // the step ends once that write's result is known
    int m_pendingRestart = 0;    // a restart asked while it ran
    quint64 m_restartRecord = 0; // the logger the last restart was asked for
    // The loggers whose runs later plugs took over before anything was
    // written to them, the latest last: once the later logger leaves
    // unwritten, the latest of them still plugged gets its run again.
    QList<quint64> m_supersededRecords;
    QList<quint64> m_keptClaims;  // loggers a later plug took over while the restart waited
    // A restart takes the run of the logger it belongs to: one not written,
    // and not failed, is noted as superseded.
    void NoteSuperseded();
    // A restart asked while a step runs or work beside the window holds the
    // run back: kept for the logger it was asked for, until it applies.
    void KeepRestart(int restart, quint64 record);
    // The latest superseded logger still plugged is given its run again.
    bool ResumeSuperseded();
    // The claims kept while a restart waited join the superseded loggers.
    void TakeKeptClaims();
    // Production was switched off since the run last went on (perhaps on
    // again by now): the run under way ends, a written one with its failed
    // line.
    bool m_switchedOff = false;
    void EndSwitchedOffRun();
    QDateTime m_waitStart;       // when the step that waits began
};
