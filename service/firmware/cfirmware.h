// The firmware-update dialog: shows the logger's and a chosen image's versions,
// fetches the newest image from the maker's server and runs the update
// sequence on the logger it was built for.
//
// Its .cpp is split by area: cfirmware.cpp (form, controls, choosing a file),
// cfirmware_sequence.cpp (the update sequence), cfirmware_server.cpp (server
// check and download).
#pragma once

#include "app/unfinishedwrite.h"
#include "loggers/common/firmwareimage.h"

#include <QDateTime>
#include <QDialog>
#include <QString>

class CMainApp;
class CLoggerDriver;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QTimer;
struct loggerStruct;
struct loggerFirmwareRow;

namespace Ui {
class CFirmware;
}

class CFirmware : public QDialog
{
    Q_OBJECT

public:
    // The dialog for the logger record recordId of app's logger list, with
    // firmwareFile (may be empty) as the image to upgrade with.
    CFirmware(CMainApp *app, quint64 recordId, const QString &firmwareFile);
    ~CFirmware() override;

    // Takes file as the image, reads its version and closes the dialog when
    // its sequence ends. The file goes only to a logger of the firmware line
    // fileFor (null: to none); without it, of the dialog's logger's.
    void UpdateData(const QString &file);
    void UpdateData(const QString &file, const loggerFirmwareRow *fileFor);
    // true: begins the update sequence; false: one tick of it.
    void Event(bool begin);
    // The sequence ended with the logger running the new image.
    bool Upgraded() const { return m_upgraded; }
    // Why the last sequence failed, as its status line said it ("Upgrade
    // failed: " and the reason, without where the settings are kept); empty
    // when it did not fail.
    QString FailureText() const { return m_failure; }
    // Refreshes every control from the logger, the file, its version and the step.
    void UpdateControls();
    // Fetches the firmware image name a server list named; false, nothing
    // asked, when it is no firmware file name of a known list.
    bool NewFirmware(const QString &name);
    // The status line under the form.
    void SetCheckStatus(const QString &text, bool error);

    // The version a firmware file carries, read by the driver for the logger's
    // generation, when its image passes every check an image must before it
    // may go to a logger; all 0 when it cannot be read or is refused, with
    // *error saying why.
    static firmwareStruct ReadImageVersion(CLoggerDriver *driver, const QString &path, int generation,
                                           QString *error = nullptr);
    // "%d.%02d%c" of a version; the letter left out while it is 0.
    static QString VersionText(const firmwareStruct &version);
    // Closing the dialog while the sequence runs ends the sequence as failed.
    void done(int result) override;

    firmwareStruct m_newFirmware;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void Timer();
    void Timer1s();
    void on_m_pushButtonFirmwareFile_clicked();
    void on_m_lineEditNewFirmwareFile_editingFinished();
    void on_m_pushButtonUpgrade_clicked();
    void on_m_pushButtonUpgradeDebug_clicked();
    void on_m_pushButtonCheckFirmware_clicked();

private:
    // The logger the dialog works on: while a sequence runs, its own logger
    // (family and serial) wherever the list holds it now; null when it is not
    // in the list.
    loggerStruct *Logger() const;
    // Its own logger is in the list and connected.
    bool LoggerPresent() const;
    // Reads m_firmwareFile's version and checks the image it names.
    void ReadVersion();
    // The file at path as it is now, for the logger as it is now: empty when
    // its image passes every check and carries the version offered; else why not.
    QString OfferedImageFault(CLoggerDriver *driver, const QString &path);
    // The firmware line of the logger the dialog now works on; null for none.
    const loggerFirmwareRow *LoggerLine() const;
    // Takes file as the image, for the logger the dialog now works on, or for
    // the firmware line fileFor; false, nothing taken, while the update
    // sequence runs: it sends the image it began with.
    bool TakeFile(const QString &file);
    bool TakeFile(const QString &file, const loggerFirmwareRow *fileFor);
    // While the update sequence runs: shows the file in use again and, when
    // tell, says that another one is not taken. false when idle.
    bool RefusedWhileRunning(bool tell);
    // Why the file may not go to the logger: taken for another family or
    // line, or named for one; empty when it may.
    QString FamilyFault(const loggerStruct &logger) const;
    // Ends the sequence with "Upgrade failed: " and why.
    void Fail(const QString &why);
    // Ends the sequence of a closed dialog where it stands: done when the
    // settings were written back, failed otherwise.
    void EndClosed();
    // Why a ".hex" file's image may not be written beside it (the write guard:
    // a logger's volume, the users folder); empty for a ".vxf" or when it may.
    QString ImageRefusal(const QString &file) const;
    // The audit line of the ".vxf" the driver's conversion wrote, or failed
    // to write, beside the HEX file; none when it wrote nothing.
    void AuditImageWrite(CLoggerDriver *driver);
    // The audit line of the sequence begun, for the logger and its old and new
    // versions: "Firmware upgrade: " when done, "Firmware upgrade failed: " not.
    void AuditUpgrade(bool done);
    // The audit line of the sequence, done or failed.
    QString AuditedLine(bool done) const;
    void SetStatus(const QString &text, int progress = -1);
    void StartWait();
    bool WaitedLongerThan(int seconds) const;
    // A new backup file name in the data folder, for the logger's serial.
    QString FreeBackupName(const QString &serial) const;
    // Server replies and the finished download for the dialog's own check.
    void PollServer();
    void TakeServerResults();
    // The steps of the update sequence.
    void Prepare();
    // The backup's outcome, on the window's thread: the step goes on from it
    // and ends, and a dialog closed meanwhile closes.
    void BackupDone(bool saved, const QString &reason);
    // The rest of Prepare once the backup's outcome is known.
    void BackupSaved(bool saved, const QString &reason);
    // The end of a step: a dialog closed meanwhile ends the sequence.
    void EndStep();
    void RequestUpgradeMode();
    void Upload();
    void Restore();
    void WriteConfiguration();
    void Finish();

    CMainApp *m_mainApp = nullptr;
    Ui::CFirmware *ui = nullptr;
    QTimer *m_timer = nullptr;
    QTimer *m_timer1s = nullptr;
    QLabel *m_checkStatusLabel = nullptr;
    // The logger: its record while the dialog follows the current logger, and
    // its family and serial, by which a sequence finds it again after a reboot.
    quint64 m_recordId = 0;
    quint16 m_family = 0;
    QString m_serial;
    bool m_updating = false;
    int m_currentMajor = 0;
    QString m_firmwareFile;
    QString m_imageFault;  // why the chosen image cannot go to the logger; empty: it can
    // The family and line the file was taken for; an image goes to no other.
    const loggerFirmwareRow *m_fileFor = nullptr;
    bool m_closeWhenDone = false;
    QString m_backupFile;
    bool m_backupWritten = false;
    int m_step = 0;
    bool m_inStep = false;  // a step is being performed
    bool m_closedInStep = false;  // the dialog was closed while it was
    bool m_backupHeld = false;  // the backup is written beside the window
    bool m_backupEndsStep = false;  // the step ends once the backup's outcome is known
    // Closed while the backup was held: the dialog closes with this result
    // once its outcome is known.
    bool m_closeAfterBackup = false;
    int m_closeResult = QDialog::Rejected;
    bool m_upgraded = false;
    QString m_failure;
    // What the audit line names: the logger and its version when the sequence
    // began, and the image's; empty serial while no sequence is to be audited.
    QString m_auditSerial;
    QString m_auditFrom;
    QString m_auditTo;
    // The failure line, on disk from the first write to the logger until the
    // sequence's own line is written.
    UnfinishedWrite m_unfinished;
    QDateTime m_waitStart;
    // The dialog's own server check: waiting for its list or its image until
    // m_serverDeadline.
    bool m_checking = false;
    QDateTime m_serverDeadline;
    // A download that arrived while the sequence ran, offered once it has ended.
    QString m_downloaded;
};
