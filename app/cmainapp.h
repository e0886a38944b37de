// The application object: owns the settings record, the logger list and the
// shared services, and runs the once-a-second detection tick. One instance,
// created by the main window with the window as parent.
//
// Its .cpp is split by area: cmainapp.cpp (construction and lifetime),
// cmainapp_helpers.cpp (shared helpers), cmainapp_tick.cpp (detection and
// reload), cmainapp_server.cpp (server requests and downloads),
// cmainapp_replies.cpp (server replies and update check), cmainapp_network.cpp
// (network identity), cmainapp_host.cpp (host of the user administration and
// the drivers); the report engine fills the code tables
// (reports/cmainapp_cjkcodes.cpp) and the document handling saves automatically
// (documents/cmainapp_automation.cpp).
#pragma once

#include "admin/cuseradmin.h"
#include "app/notsavedlist.h"
#include "shared/apphost.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QTimer;
class CFile;
class CTable;
class CProduction;
class CCalReport;
class CDownloader;
class SimpleCrypt;
class CUserAdmin;
class CMainWindowLink;
class CLoggerDriver;
class UnfinishedWrite;
struct loggerFamilyRow;
struct loggerFirmwareList;
struct loggerFirmwareRow;

// One label of the Chinese or Japanese report code table: the translated label,
// used as a prefix key, and its GB18030 or Shift_JIS bytes (no NUL).
struct cjkCodeStruct {
    QString label;
    QByteArray codes;
};

// One network interface as the identity search sees it (a plain copy of what the
// platform reports, so the choice can be made on any list).
struct netInterfaceStruct {
    QString name;
    QString hardwareAddress;
    bool running = false;
    bool loopBack = false;
    QStringList addresses;  // IP addresses as text, in the platform's order
};

class CMainApp : public QObject, public CAppHost
{
    Q_OBJECT

public:
    explicit CMainApp(QObject *parent);
    // A copy of what the exports and reports read, for work beside the window:
    // the settings, the records (their readings shared, not copied) with
    // copies of their drivers, the selection, the report code table and the
    // server address. It has no
    // parent, owns a file service and nothing else, runs no timer, asks no
    // server and writes neither settings nor trail lines when it goes.
    struct detachedCopy {};
    CMainApp(const CMainApp &from, detachedCopy);
    ~CMainApp() override;

    // Makers of the parts the application object owns that live in the rooms
    // above it: the table builder and the production test. The program and the
    // test kit set them (AppParts::Install) before the first application object
    // is made; a part without a maker stays null.
    struct partMakers {
        CTable *(*table)(CMainApp *app) = nullptr;
        CProduction *(*production)(CMainApp *app) = nullptr;
        // One step of the production test; the tick passes 1 for a new logger.
        void (*productionStep)(CProduction *production, int step) = nullptr;
        // --- calibration report holder ---
        CCalReport *(*calReport)(CMainApp *app) = nullptr;
    };
    static partMakers &PartMakers();

    // --- shared helpers ---
    QString GetHomePath();
    // The home folder with the sub-folder of the given logger (made when missing).
    QString HomePathOf(const loggerStruct *logger) const;
    QByteArray EncodePassword(const QString &password);
    QString DecodePassword(const QByteArray &bytes);
    QPixmap CreateAlarmPixmap(int alarmLevels);
    QPixmap CreateAlarmPixmapVertical(int alarmLevels, bool allOff);
    qint64 Delay2Sec(const QDateTime &duration);
    bool DelayRound(QDateTime *duration, qint64 stepSeconds);
    void WaitMs(int milliseconds);
    quint8 GetTypeFromLoggerFile(const QString &path);

    // --- detection tick and reload ---
    bool CheckForConnectedLogger(int loggerType);
    // Whether a record in the list was re-read from memoryPath for a
    // reassessment while its logger stays plugged.
    bool ReassessedOnItsVolume(const QString &memoryPath) const;
    // Whether the logger a record was read from is still plugged as it was
    // read: its memory file is there, and it is the one read (another logger
    // of the family plugged at that place has another).
    static bool StillPlugged(const loggerStruct &logger);
    void CheckConnectedLogger();
    void ManagerReloadCMD();
    void ManagerReloadVXL();
    void ReloadVXL();
    // Saves the current logger's files (or those of the record at index) that
    // the automatic-saving settings ask for, under the home folder. The data
    // file is written beside the window (m_runBeside) unless wait is true;
    // the files after it follow once it is said. finished runs on this
    // thread when every file of the run is said.
    void SaveFileAutomation();
    void SaveFileAutomation(int index, bool wait = false, std::function<void()> finished = nullptr);
    // Set by the window: runs work beside it, on what the work was given, and
    // then done on this thread. Unset, the work runs here and now.
    std::function<void(std::function<void()> work, std::function<void()> done)> m_runBeside;

    // --- logger records ---
    // Appends a record with a new id; its index.
    int AddRecord(const loggerStruct &record);
    // Removes the record at index. The selection keeps the other selected
    // records (or, with none left, the first record) and its last one becomes
    // current, so that the pages show the logger the tree highlights.
    void RemoveRecord(int index);
    // Index of the record with that id, -1 when it is no longer in the list.
    int IndexOfRecord(quint64 recordId) const;
    // A record from a driver that has read its logger.
    void FillRecord(const std::shared_ptr<CLoggerDriver> &driver, const loggerFamilyRow &family,
                    loggerStruct *record);

    // --- server link ---
    void DownloadFromServer(int request, const QString &url);
    // As above; serialNumber names the logger the request is about, so that its
    // reply is applied to that logger only.
    void DownloadFromServer(int request, const QUrl &url, const QString &serialNumber = QString());
    // The server's base address ("https://host" unless configured otherwise) and
    // addresses below it; path is plain text, query already percent-encoded.
    QString ServerAddress() const override { return m_serverAddress; }
    QUrl ServerUrl(const QString &path, const QString &query = QString()) const override;
    // Address of the certificate service carrying one command in plain text.
    QUrl CalCertUrl(const QString &command) const;
    // Asks the certificate service for the record of one logger (request type 2).
    // false, nothing sent, when the serial number is no valid id (IsServerId).
    bool RequestCalCertRecord(const QString &serialNumber);
    // Stores a file downloaded by a request of that type under the name
    // m_receivedText in the download folder; false, nothing written, when the
    // name is not a firmware file name of the request's family.
    bool StoreDownloadedFile(int request, const QByteArray &bytes);
    // Writes a downloaded firmware file under name in the download folder and
    // records it under askedBy; its path, or empty when nothing was written.
    QString WriteDownloadedFile(int request, const QString &name, const auditUserStruct &askedBy,
                                const QByteArray &bytes);
    // The folder of downloaded firmware files, in the program's data.
    static QString DownloadFolder();
    // Whether name is a firmware file name of the family that request type
    // downloads for (6, 11, 13, 14); false for any other type.
    static bool IsFirmwareFileName(int request, const QString &name);
    void UpgradeCheck();
    void UpgradeCheckVersion(const QString &text);
    void UpdateCalCertDescription(const QString &serialNumber, const QString &description);
    void UpdateCalCertDate(int days, QDate *calDate, QDate *dueDate);
    // Whether new certificate dates sent for that serial number in this
    // session still wait for the server's answer.
    bool CalDatesUpdatePending(const QString &serialNumber) const;

    // --- calibration dates and calibration files ---
    // An id the certificate service and the calibration files may be asked for:
    // 1 to 16 letters, digits or "-" (a probe's 8 hexadecimal digits among them).
    static bool IsServerId(const QString &id);
    // The sensor id a calibration file names: the value of its first line
    // "sensorId=...", trimmed and unquoted; empty without such a line or
    // without the line feed that ends it.
    static QString CalIniSensorId(const QString &text);
    // Asks for the calibration file "<id>.ini" of the logger serialNumber (request
    // type 8); false, nothing sent, when id is no valid id.
    bool RequestCalIniFile(const QString &id, const QString &serialNumber);
    // The id whose calibration file the reply being handled was asked for.
    QString m_replyCalId;

    // --- logger and reference file merge ---
    // Joins a temperature and a humidity data file record by record into
    // "<stem>_merge.vxl" in outputFolder; the output's path, empty when nothing
    // was written (an input unreadable or shorter than its 1024-byte header, the
    // output one of the inputs, or the write failed). Each write is audited with
    // its outcome; unwritten, when given, receives the line that says why the
    // output was not written (the guard's refusal, or that its write failed).
    QString MergeLoggerFile(const QString &tempPath, const QString &humPath, const QString &outputFolder,
                            QString *unwritten = nullptr);
    // Joins two reference text files line by line into the temperature file's
    // name with "_merge" before its ".txt"; false when nothing was written (an
    // input unreadable, a name without ".txt", the output one of the inputs, or
    // the write failed). Audited and unwritten as above.
    bool MergeLoggerRefFile(const QString &tempPath, const QString &humPath, const QString &outputFolder,
                            QString *unwritten = nullptr);

    // --- report code tables (filled by the report engine) ---
    void InitChineseCodes();
    void InitJapaneseCodes();
    // Appends a row whose bytes are parsed from blank-separated hex; the row count.
    int PopulateChineseCodes(const QString &label, const QString &hex);
    // Blank-separated hex into bytes (an empty or non-hex part is a 0 byte).
    static QString Convert2gb18030(const QString &hex, QByteArray *bytes);
    // The first row whose label starts text: its bytes into bytes and its label;
    // an empty label and bytes untouched when none matches.
    QString GetChineseCodes(const QString &text, QByteArray *bytes) const;
    // That row's bytes as upper-case hex, ">NoStr<" when none matches.
    QString GetChineseStringCodes(const QString &text) const override;
    static int GetChineseStringCodesLength(const QByteArray &bytes);
    // Two upper-case hex digits per character (its Latin-1 code, 00 above 0xFF).
    static QString Convert2AsciiCode(const QString &text);
    // The same digits each followed by a blank; bytes gets them and a 0 byte.
    static QString Convert2AsciiCodeByte(const QString &text, QByteArray *bytes);
    // One character per pair of hex digits (0 for a pair that is not hex).
    static QString ConvertCode2Ascii(const QString &hex);
    const cjkCodeStruct *FindCjkCode(const QString &text) const;
    // The row of a translated label: text is a label whole (with the colon
    // that the Chinese labels leave out, or, for the summary title and the
    // description title, followed by a blank and the value they carry, which
    // goes to *value); null for any other text.
    const cjkCodeStruct *FindCjkLabel(const QString &text, QString *value) const;

    // --- network identity ---
    bool GetSystemNetworkInterface();
    bool GetSystemNetworkInterface(const QList<netInterfaceStruct> &interfaces);

    // The main window's side of the tick and the replies; null when the parent
    // is not such a window.
    CMainWindowLink *Window() const override;
    // An audit-trail line while a user is logged in, through the window when
    // there is one (which shows the trail and says when the line is lost);
    // false when it could not be written.
    bool AuditLine(const QString &line);
    // The same line whoever is logged in, nobody included.
    bool TrailLine(const QString &line);
    // Why nothing may be written to the logger of the record recordId (its
    // configuration, firmware, calibration, a command): the logged-in user
    // lacks the Configure right, the logger left, or its password was not
    // given. Empty when it may be written. Every write to a logger asks this
    // first; the texts are the ones the window shows.
    QString LoggerWriteRefusal(quint64 recordId) const;
    // Why no control may write to a logger now: a configuration or a firmware
    // update is writing one, and lets events (clicks, server replies, the
    // window's pump) in while it waits for the logger. Empty when none runs.
    // The runs' own steps do not ask this.
    QString LoggerBusyRefusal() const;
    // Why no file may be written at path, a path the user chose or typed or a
    // settings folder gave: links that cannot be followed to their end, a
    // logger's own volume, the users folder however the path reaches it, or
    // something there that is not a file. Empty when it may. Every such write
    // asks this (the window adds the right of the action); the texts are the
    // ones shown.
    QString WriteRefusal(const QString &path) const;
    // The same for a file named after a document or a logger, which is besides
    // never written through a link standing at its name.
    QString NamedWriteRefusal(const QString &path) const;
    // The same for a folder setting, asked when the folder is set.
    QString FolderRefusal(const QString &folder) const;
    // The sub-folders of the home folder that the settings name after the day
    // and after each loaded logger, as their names are made; none is made.
    QStringList GivenSubFolders() const;
    // A logout ends every server request of the session: certificate queries
    // and updates, calibration files, firmware lists and what was to follow
    // them. A reply that comes later changes nothing and records nothing. A
    // firmware image already on its way is still stored in the download
    // folder and recorded under the user who asked for it.
    void DropServerRequests();
    // The audit line of a file written for the user, taken after the write:
    // "Save file: " and the path when it was written, "Save file failed: " and
    // the path when it was not. Every output the user asks for or the
    // automatic saving makes passes here. False when the line was lost.
    bool AuditFileWrite(const QString &path, bool written);
    static QString FileWriteLine(const QString &path, bool written);
    // FileWriteLine once the write returned written: a write said to have
    // failed whose new file stands all the same (the disk would neither
    // confirm its name nor take it back) wrote the file.
    static QString FileOutcomeLine(const QString &path, bool written);
    // An audit line of work nobody watches (a detection, automatic saving),
    // for the logged-in user, that asks nobody anything. A line the trail does
    // not take now is said in the status bar and kept, with its user and
    // time, to be written before any later one of this kind once the trail
    // takes lines again. False when it was kept. record, when given, is the
    // line's record on this computer, stored before the work the line
    // records: it goes once the line is in the trail, and stays while the
    // line is kept, so that a program ended meanwhile leaves the line to its
    // next start.
    bool UnattendedAuditLine(const QString &line, const std::shared_ptr<UnfinishedWrite> &record = nullptr);
    // The record of the trail line of a file about to be written for the
    // logged-in user: "Save file: " and path once a file is in its place,
    // "Save file failed: " and path when the program ends before. Null when
    // nobody is logged in, or it could not be stored.
    std::shared_ptr<UnfinishedWrite> FileLineRecord(const QString &path);
    // The record of lines, the trail lines of a change about to replace the
    // file at path for the logged-in user: written, in their order, at the
    // next start when the program ends once a new file is in place, nothing
    // when it ends before. Null when nobody is logged in, there are no lines,
    // or it could not be stored.
    std::shared_ptr<UnfinishedWrite> ChangeLineRecord(const QString &path, const QStringList &lines);
    // The same under user, who is not logged in yet (a login's own change).
    std::shared_ptr<UnfinishedWrite> ChangeLineRecord(const QString &path, const QStringList &lines,
                                                      const auditUserStruct &user);
    // Writes the kept lines, oldest first, up to the first one refused; each
    // names the time it was meant for.
    void WriteOwedAuditLines();
    // Writes line for the logged-in user after the kept lines: false, nothing
    // written, while those still wait for another program's turn on the
    // trail, or when the trail refuses it.
    bool WriteAuditLineInTurn(const QString &line);
    // A line of user the trail refused only because another program held the
    // day's file longer than a turn (stopped, or its disk hangs) is kept as an
    // unattended one is, said in the status bar and written after the lines
    // kept before it once that program lets go. False, nothing kept, when the
    // trail refused it for another reason.
    bool OweHeldAuditLine(const QString &line, const auditUserStruct &user);
    // Says text of work nobody watches (a detection, automatic saving) in the
    // status bar. A failure stays in view, the failures after it added, until
    // someone uses the window: a later message of success leaves it there.
    void SayUnattended(const QString &text, bool failure, int seconds = 10);
    // The files automatic saving could not write while no trail was kept.
    NotSavedList m_notSaved;
    // The files automatic saving and Export Batch wrote in the home folder
    // this session, each for its record, held with its fingerprint when
    // written (SavedRecording::Fingerprint): a report written for a record is
    // that record's, also beside no text, while it is the file written and
    // the record holds the recording it was written for. Save, automatic
    // saving and Export Batch of that record take them as its own; a record
    // selected twice writes its file again.
    void NoteRunWritten(const QString &path, quint64 recordId, const CLoggerDriver &recording);
    // The same with the fingerprint taken already (by work beside the window).
    void NoteRunWritten(const QString &path, quint64 recordId, const QByteArray &fingerprint);
    // The files noted for recordId, with their fingerprints.
    QHash<QString, QByteArray> RunWrittenFor(quint64 recordId) const;
    // The same for a file the program removed for the user: "Remove file: "
    // and the path when it was removed, "Remove file failed: " when not.
    bool AuditFileRemove(const QString &path, bool removed);
    // An audit-trail line for work the user asked for that ends later: under
    // that user whoever is logged in when it ends, and none when nobody was
    // logged in when it was asked for. False when it could not be written.
    bool AuditLineFor(const auditUserStruct &user, const QString &line);
    // One audit line per setting that differs between before (what the store
    // holds) and *after (what is about to be written), written before the
    // store; every write of the settings asks it. A change whose line is lost
    // is taken back in *after; the answer is false when such a change would
    // have switched the user administration off or moved its folder. A new
    // logout time holds from now on. following: the writer's own lines, after
    // those; note, when given, the lines' record on this computer.
    bool AuditSettingChanges(const settingStruct &before, settingStruct *after, const QStringList &following = {},
                             UnfinishedWrite *note = nullptr);
    // The lines AuditSettingChanges writes for the settings changed from
    // before to after, in their order.
    static QStringList SettingLines(const settingStruct &before, const settingStruct &after);
    static QString UserAdministrationKeptText();

    // --- what the user administration and the drivers reach through their host ---
    settingStruct &HostSettings() override { return m_settings; }
    const settingStruct &HostSettings() const override { return m_settings; }
    bool SaveHostSettingKey(const QString &key, QString *error) override;
    bool HasFileServices() const override { return m_file != nullptr; }
    bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error) override;
    bool AddStringInFile(const QString &path, const QString &text, QString *error,
                         const QString &head = QString()) override;
    SimpleCrypt *Scrambler() const override { return m_crypt; }
    CUserAdmin *UserAdmin() const override { return m_userAdmin; }
    QString UsersFolderUnknown() const override { return m_usersFolderUnknown; }
    int LoggerCount() const override { return m_loggers.size(); }

    QObject *m_mainWindow = nullptr;
    QTimer *m_timer = nullptr;
    QTimer *m_timer1Sec = nullptr;
    CFile *m_file = nullptr;
    CTable *m_table = nullptr;
    CProduction *m_production = nullptr;
    CCalReport *m_calReport = nullptr;  // made by its part maker; null without one
    CDownloader *m_downloader = nullptr;
    SimpleCrypt *m_crypt = nullptr;
    CUserAdmin *m_userAdmin = nullptr;
    QList<loggerStruct> m_loggers;
    settingStruct m_settings;
    int m_currentLogger = -1;
    int m_currentChild = 0;
    QList<int> m_selectedLoggers;
    QList<cjkCodeStruct> m_cjkCodes;
    int m_cjkLanguage = -1;  // the language whose labels m_cjkCodes holds (0 or 9)
    int m_templateButtonIndex = -1;
    QString m_netInterfaceName;
    QString m_netIpAddress;
    QString m_netHardwareAddress;
    // server link
    CDownloader *m_serverPage = nullptr;  // text requests (update, certificates, lists)
    quint32 m_serverRequests = 0;
    QStringList m_updateLines;
    QString m_receivedText;
    QString m_downloadFilePath;
    QString m_serverReply;
    bool m_manualUpdateCheck = false;
    bool m_pageLoaded = false;
    QString m_serverAddress;
    // (serial number, description) pairs sent to the certificate service this run.
    QSet<QPair<QString, QString>> m_descriptionSynced;
    int m_replyRequest = -1;            // request type and logger of the reply being handled
    QString m_replySerial;
    // The session a text request is sent in travels with it; a logout starts
    // another, and the reply of an ended one is dropped.
    quint32 m_serverSession = 0;
    quint32 m_replySession = 0;
    // --- firmware server ---
    // Asks for the newest firmware list of the logger's family and generation:
    // for the production tab (production true), whose result the main window's
    // hand-off takes, or for a firmware dialog, which alone takes it. False,
    // nothing asked, when the logger has no online firmware.
    bool RequestFirmwareList(const loggerStruct &logger, bool production);
    // Fetches the image the firmware list last asked for named, from that
    // list's folder; false, nothing asked, when no list was asked for or name is
    // no firmware file name of that list's family.
    bool RequestFirmwareImage(const QString &name);
    // The last firmware file downloaded or chosen, when it was for the family
    // and line of logger and its name gives no other; empty otherwise.
    QString FirmwareFileFor(const loggerStruct &logger) const;
    // Remembers path as the last firmware file, chosen for logger.
    void RememberFirmwareFile(const QString &path, const loggerStruct &logger);
    // The production firmware file, fetched for a logger of the line
    // fetchedFor (null: chosen by the operator), and the line it is for; null
    // when it is for none.
    void SetProductionFirmwareFile(const QString &path, const loggerFirmwareRow *fetchedFor);
    const loggerFirmwareRow *ProductionFirmwareLine() const;
    // The firmware list or image on its way was asked for the production tab.
    bool m_firmwareForProduction = false;
    // The firmware list last asked for; null before any.
    const loggerFirmwareList *m_firmwareListAsked = nullptr;
    // The firmware row (family and line) of the logger the last list was asked
    // for, and the one m_downloadFilePath was fetched or chosen for.
    const loggerFirmwareRow *m_firmwareRowAsked = nullptr;
    const loggerFirmwareRow *m_downloadFileRow = nullptr;
    // The user logged in when the firmware list of the download on its way
    // was asked for; the stored file is recorded under that user.
    auditUserStruct m_downloadAskedBy;
    // The user who asked for the downloads of each ended server session.
    QHash<quint32, auditUserStruct> m_endedSessionAskers;
    // reload countdowns, in ticks of the 1 s timer
    int m_vxlCountdown = 0;
    int m_vxlOnce = 0;
    int m_cmdCountdown = 0;
    int m_cmdOnce = 0;
    // A logger configuration is running: the tick detects, reloads and removes
    // nothing meanwhile, so the record and its volume stay as the run found them.
    bool m_configureRunning = false;
    // A firmware update is under way, from its first step to its last: the
    // logger is being written or is restarting with the new image.
    bool m_firmwareRunning = false;
    // The export, report or batch running beside the window; empty when none.
    // It reads the records' drivers: the tick reloads none meanwhile, and what
    // would change a driver waits for its end; loggers are still found, read,
    // saved automatically and removed.
    QString m_besideWork;

signals:
    void GetText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void Timer();
    void Timer1Sec();
    void ReceivedData(QByteArray *data);
    void ReceivedFromServer(bool ok);
    void ReadFromServer(const QString &text);
    void PageFailed(const QString &error);
    void DownloadFailed(const QString &error);

private:
    // Looks at the store's own file after the load: a damaged one is kept
    // aside before anything writes the store, and with a users file at hand
    // the user administration stays on. The trail's line, empty when the
    // store was read.
    QString KeepUserAdministration();
    // Set by KeepUserAdministration when the settings file was cut inside the
    // users folder's name: what the user is told instead of a login.
    QString m_usersFolderUnknown;

    QHash<QString, std::pair<quint64, QByteArray>> m_runWritten;
    // Counts the automatic logout down; true while nobody is logged in although
    // the user administration is on.
    bool LoginPending();
    bool UserLoggedIn() const;
    void AddDetectedLogger(const loggerStruct &record, const loggerFamilyRow &family);
    // A logger's volume is there but its memory cannot be read: said once for
    // each state of the memory file, not at every tick.
    void ReportUnreadableLogger(const QString &memoryPath, const QString &reason);
    // A new driver of the family that found its logger and read it, or null.
    std::shared_ptr<CLoggerDriver> Search(const loggerFamilyRow &family);
    void ApplyCalCertRecord(const QString &serialNumber, const QString &text);
    void ApplyCalIni(const QString &serialNumber, const QString &text);
    // A calibration file could not be had: marks it so, drops a pending
    // "apply once loaded" and shows message (if any) in the status bar.
    void CalIniFailed(const QString &message);
    void SendCalCertUpdate(int request, const QString &serialNumber, const QString &command);
    int IndexOfSerial(const QString &serialNumber) const;

    QString m_unreadableLogger;  // memory file, size and time last reported
    struct owedAuditLine {
        QString line;
        auditUserStruct user;
        QDateTime time;
        std::shared_ptr<UnfinishedWrite> record;  // the line, stored on this computer
    };
    QList<owedAuditLine> m_owedAuditLines;
    void KeepOwedAuditLine(const QString &line, const auditUserStruct &user,
                           std::shared_ptr<UnfinishedWrite> record = nullptr);
    // Loggers read while a login is pending: each is taken into the list once
    // someone has logged in, and saved as a plug is then; those taken out
    // meanwhile together, one still plugged a tick.
    struct heldDetection {
        loggerStruct record;
        int family = 0;
    };
    QList<heldDetection> m_heldDetections;
    // Reads a logger plugged while the login waits into the held ones; true
    // when one was read.
    bool HoldDetection();
    // Whether a held logger of the family is still plugged as it was read.
    bool HeldStillPlugged(int type) const;
    // Whether the logger of a held record is still plugged as it was read.
    static bool HeldPlugged(const heldDetection &held);
    QStringList m_standingFailures;  // failures of unattended work not yet seen
    bool m_detached = false;
    quint64 m_lastRecordId = 0;
};
