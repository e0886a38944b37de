// What the application object needs of the main window. The window inherits this
// next to QMainWindow: the request flags become its own members, worked off by
// its 10 ms request pump, and the operations are its own. The application object
// never does window work itself; it finds the window by casting its parent, and
// does without it when the parent is something else.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class CMainApp;
struct loggerStruct;
struct loggerFirmwareRow;
struct tableListStruct;

class CMainWindowLink
{
public:
    virtual ~CMainWindowLink() = default;

    // The application object the window made; null before it exists.
    virtual CMainApp *MainApp() const { return nullptr; }
    // The screen graph's view of a logger: first visible record, value at the
    // bottom edge, last visible record, value at the top edge, the records
    // within the recording; false without a graph or, with a message, when
    // the graph shows none of the logger's records.
    virtual bool GetCurrentViewCoordinate(const loggerStruct &logger, int view[4])
    {
        (void)logger;
        (void)view;
        return false;
    }

    // Requests raised by the detection tick and the reload.
    bool m_askLoggerPassword = false;
    bool m_refreshRequest = false;
    bool m_adjustControlsRequest = false;
    bool m_saveAutomationRequest = false;
    // The records (by id) the automatic-saving request was raised for.
    QList<quint64> m_saveAutomationRecords;
    bool m_profilesChanged = false;

    // The logger of the record recordId is about to leave the list: an
    // automatic save still owed to it runs now, from the memory read while it
    // was plugged. False while that save is running: the record stays until
    // it ends.
    virtual bool SaveBeforeLeaving(quint64 recordId)
    {
        (void)recordId;
        return true;
    }

    // Audit-trail line for the logged-in user; false (and said to the user)
    // when it could not be written.
    virtual bool AddStrInAuditTrail(const QString &text) = 0;
    // The same line for work nobody watches: written without any question to
    // the user; false when it could not be written.
    virtual bool WriteAuditLine(const QString &text) { return AddStrInAuditTrail(text); }
    // A failure shown in the status bar until the next message.
    virtual void ShowFailure(const QString &text) { ShowMessage(text, 0); }
    // Re-reads the current logger's live readout (command file).
    virtual void ReadCmd() = 0;
    // Status-bar message for the given number of seconds.
    virtual void ShowMessage(const QString &text, int seconds) = 0;
    virtual void UpdateControls() = 0;
    // The guard that keeps the tab's change handlers quiet while code fills it.
    virtual void SetUpdatingControls(bool on) = 0;
    virtual void RefreshCurrentPlot() = 0;
    virtual void RefreshTable(int logger, bool keepPosition) = 0;
    // Rebuilds the data table for the selection.
    virtual void ForceRefreshTable() {}
    // The graph as a 1024 x 768 JPEG; false when nothing was written.
    virtual bool SavePlotJpg(const QString &fileName)
    {
        (void)fileName;
        return false;
    }
    // The graph of the logger at the index alone, drawn apart from the one on
    // screen, as a 1024 x 768 JPEG; false when nothing was written, with the
    // system's reason in *reason when the disk refused it.
    virtual bool SaveLoggerPlotJpg(int logger, const QString &fileName, QString *reason = nullptr)
    {
        (void)logger;
        (void)fileName;
        (void)reason;
        return false;
    }
    // Shows the tab chosen by the "autoSetTab" setting: 0 configuration, 1 graph,
    // 2 data table; any other value changes nothing.
    virtual void ShowAutoTab(int autoSetTab) = 0;

    // Calibration: the calibration tab's report switch, the statement-of-accuracy
    // box, and the calibration operations on the current logger.
    virtual bool IsCalReportEnable() = 0;
    virtual bool GetStatementOfAccuracyCheckBox() = 0;
    virtual void CalGet() = 0;
    virtual void CalClr() = 0;
    // True when the calibration went into the current logger's header image.
    virtual bool CalSet() = 0;
    // One "CalDate=" or "CalDue=" field of a certificate record, for the current logger.
    virtual void SetCalibrationDates(const QString &field) = 0;
    // A calibration INI text downloaded for the current logger.
    virtual void SetCalibrationIniFile(const QString &text) = 0;

    // --- calibration dates ---
    // The certificate request for that serial number has ended: answered, or
    // failed for the transport's reason (empty when an answer came).
    virtual void CalCertRecordEnded(const QString &serialNumber, const QString &failure)
    {
        (void)serialNumber;
        (void)failure;
    }
    // New certificate dates for that serial number did not reach the server.
    virtual void CalDatesNotSent(const QString &serialNumber, const QString &reason)
    {
        (void)serialNumber;
        (void)reason;
    }

    // --- firmware update ---
    // Runs the firmware-update dialog modally on the logger record recordId with
    // the image file, which goes only to a logger of the firmware line fileFor,
    // and returns whether the logger now runs that image; when not, *failure
    // says why, as the dialog, which closes by itself, said it.
    virtual bool RunFirmwareUpdate(quint64 recordId, const QString &file, const loggerFirmwareRow *fileFor,
                                   QString *failure)
    {
        (void)recordId;
        (void)file;
        (void)fileFor;
        (void)failure;
        return false;
    }

    // --- writes to a logger ---
    // The logger password the user gave for the current logger (the
    // configuration tab's field); empty when none was given.
    virtual QString GivenLoggerPassword() const { return QString(); }
    // Why the logged-in user may not save a file of their own (settings,
    // profiles) at path: the Save right, a logger volume, the users folder.
    // Empty when they may.
    virtual QString FileSaveRefusal(const QString &path)
    {
        (void)path;
        return QString();
    }
    // The logger password of the record recordId is still to be asked for.
    virtual bool LoggerPasswordPending(quint64 recordId) const
    {
        (void)recordId;
        return false;
    }

    // --- firmware update: the restored configuration ---
    // Writes the configuration tab, which shows the restored record recordId,
    // to that logger as a configuration does, asking nothing. False, with *error
    // saying why when known, when it was not written.
    virtual bool WriteRestoredConfiguration(quint64 recordId, QString *error)
    {
        (void)recordId;
        (void)error;
        return false;
    }

    // --- production tab ---
    // The production status line: red for a text holding "ERROR", green for
    // one holding "Done", black otherwise.
    virtual void SetProdInfo(const QString &text) { (void)text; }
    // The current logger's firmware version text equals the expected one.
    virtual bool CompareVersions() { return false; }
    // The password given for the logger of recordId (the configuration tab's
    // field shows it while that logger is current).
    virtual void SetPassword(quint64 recordId, const QString &text)
    {
        (void)recordId;
        (void)text;
    }
    // The logger's place in the calibration chamber, and one place on.
    virtual void GetProdCalPos(int *row, int *column, int *level)
    {
        *row = 0;
        *column = 0;
        *level = 0;
    }
    virtual void IncreaseProdCalPos() {}

    // --- production sequence ---
    // A production warning box; modal, its answer is not used.
    virtual void ProductionWarning(const QString &text) { (void)text; }
    // The configuration tab's serial-number field.
    virtual void UpdateSerialNumberControl(const QString &serial) { (void)serial; }
    // The production tab's clock comparison field.
    virtual void SetProdCheckTime(const QString &text) { (void)text; }
    // The status panel's progress bar (force: the run of the record runRecord
    // has completed), the template button panel.
    virtual void ManageStatusProgressBar(bool force, quint64 runRecord = 0)
    {
        (void)force;
        (void)runRecord;
    }
    virtual void UpdateTemplateButton(int index) { (void)index; }
    // The configuration tab into the header of the record recordId.
    virtual void PopulateLogFromControls(quint64 recordId) { (void)recordId; }
    // The full PDF report of the record recordId alone, whatever else the
    // window selects, into the folder under its own name, audited; false, with
    // *error saying what was not written and why, when none was. The report
    // takes the configuration tab, so only the current record has one.
    virtual bool SaveRecordReport(quint64 recordId, const QString &path, QString *error)
    {
        (void)recordId;
        (void)path;
        (void)error;
        return false;
    }
    // Asks the certificate service for the current logger's calibration dates.
    virtual void GetCalibrationDates() {}
    // Writes the configuration tab into the current logger, keeping the
    // logger-side template "temp.pdf" in the home folder for the read-back;
    // true only when the logger was written and verified. sent tells whether
    // the write began (the logger may hold what it carried, in part).
    virtual bool ConfigureProductionLogger(bool *sent)
    {
        *sent = false;
        return false;
    }
    // The logger-side template the last configuration wrote and kept; empty
    // without one.
    virtual QByteArray LoggerTemplate() const { return QByteArray(); }
};
