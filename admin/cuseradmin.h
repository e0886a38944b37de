// The user administration: users and their rights, the login state with the
// automatic-logout countdown, the users file ".ua.bin", the daily audit trail
// and the backup and restore of its folder. One instance, child of the
// application object. No windows here: operations return success flags and
// keep an error text for the caller to show.
//
// Its .cpp is split by area: cuseradmin.cpp (construction, users file),
// cuseradmin_checks.cpp (login checks, rights, password rules, countdown),
// cuseradmin_edit.cpp (changes the login and the tab make to the users),
// cuseradmin_audit.cpp (audit trail), cuseradmin_backup.cpp (backup and
// restore), cuseradmin_combo.cpp (the employee-number combo filler).
#pragma once

#include "platform/savedfile.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class CAppHost;
class HeldLock;
class QThread;
class QTimer;
class SimpleCrypt;
class QComboBox;

// One user of the user administration.
struct userStruct {
    QString userName;
    QString firstName;
    QString lastName;
    // The stored form of the password: a salted hash (see PasswordHash), empty
    // while no password is set, or a legacy clear text read from an older users
    // file until its owner logs in next. Never shown, never compared directly.
    QString password;
    QString previousPassword;
    QString employeeNumber;
    QDateTime accountExpiry;
    QDate passwordExpiry;
    quint16 flags = 0;
};

// Bits of userStruct::flags.
enum userFlag : quint16 {
    userFlagAdmin = 0x0001,
    userFlagViewer = 0x0002,
    userFlagDownload = 0x0004,
    userFlagConfigure = 0x0008,
    userFlagRemoved = 0x2000,
    userFlagUnlockByAdmin = 0x4000,
    userFlagActive = 0x8000,
};

// A user as an audit-trail entry names them: the login name, and the full name
// the entry's header shows. Both empty for nobody.
struct auditUserStruct {
    QString userName;
    QString fullName;
};

// Answers of CUserAdmin::CheckUserAdminAccess other than a user index (0 or
// more, the user who may log in).
enum userAccess : int {
    // Name and password open no account.
    userAccessRefused = -1,
    // The name is the default administrator "korvo", who has no password yet
    // (as after the first start), and the typed password is empty. Nobody is logged in:
    // the login asks for a new password that meets the rules, stores it with
    // ChangeUserPassword(SearchForUserName(name), QString(), newPassword) and
    // then checks name and new password again.
    userAccessSetPasswordFirst = -2,
};

class CUserAdmin : public QObject
{
    Q_OBJECT

public:
    explicit CUserAdmin(QObject *parent);
    // A copy of what a backup or a restore needs, for work beside the window:
    // the folder, the users file's name and a scrambler of its own. It has no
    // parent, no host, no users and nobody logged in; it writes its files
    // itself and keeps its own error text, so nothing of it is shared with the
    // original while the work runs.
    struct detachedCopy {};
    CUserAdmin(const CUserAdmin &from, detachedCopy);
    // Stops the background upgrade of older passwords after its current hash.
    ~CUserAdmin() override;

    // --- users file ---
    bool LoadUA(const QString &path);
    // Writes the lists in memory whole to path. The program's own changes go
    // through the operations below, which merge into the file as it is now.
    bool SaveUA(const QString &path);
    // The lists take what the users file holds now when another window or
    // computer changed it since this one read or wrote it (the records still
    // being created stay). False when the file can no longer be read; the
    // lists stay as they were and ErrorText() says why.
    bool Reload();
    bool CreateUA(const QString &name);
    // Does the users file keep a user of this name: not an empty one, nor one
    // holding "New User", the mark of a record still being created.
    static bool IsKeptName(const QString &name);
    // False when the users file could not be read or is damaged; nobody can log
    // in then and the file is never written over. ErrorText() says why.
    bool IsUsersFileUsable() const { return !m_usersFileFailed; }
    // Has the users file changed on disk since the lists were read or
    // written (another window or computer saved it).
    bool IsFileNewer() const;
    QString ErrorText() const { return m_errorText; }
    // What a users file of the given bytes holds, one field of one user a
    // line (the user's name, the field, its value; a removed user's marked
    // so), to compare two users files by what they hold rather than by their
    // bytes, which differ with every save. Empty when the bytes are no users
    // file this program reads; ErrorText() is left as it was.
    QStringList HeldFields(const QByteArray &bytes) const;

    // --- login checks, rights, password rules ---
    // The index of the user that name and password open, or a userAccess
    // answer. A user whose password is not set is never let in. A successful
    // check stores an older form of the password (clear text, or a hash with
    // fewer iterations) as a current hash and saves the users file.
    int CheckUserAdminAccess(const QString &name, const QString &password);
    void SetLoggedUser(int index);
    QString LoggedUserName() const;
    int LoggedUserNumber() const;
    QString LoggedUserFullName() const;
    QString LoggedUserShortName() const;
    // The logged-in user as the audit trail names them; empty for nobody.
    auditUserStruct LoggedAuditUser() const;
    // The user at index as the trail names them; empty for no user.
    auditUserStruct AuditUser(int index) const;
    bool IsCurrentUserAllowForView() const;
    bool IsCurrentUserAllowForDownload() const;
    bool IsCurrentUserAllowForConfigure() const;
    bool IsCurrentUserAdmin() const;
    bool CheckPasswordStyle(const QString &password) const;
    int UpdateTimeOut();
    int SearchForUserName(const QString &name) const;
    int SearchForEmployeeNumber(int number) const;
    bool CheckForCurrentUserIntegrity(int index) const;
    // An employee number as an integer; a text that is not one counts as 0.
    static int EmployeeNumber(const QString &text);
    void FillEmployeeComboBox(int index, QComboBox *comboBox) const;
    // The login asks for a new password when this is true: the password date
    // has passed (or was never set), or no password is set at all.
    bool IsPasswordExpired(int index) const;
    // No password set (the default administrator after a first start, a new
    // user): the login must not go on without a new one that meets the rules.
    bool IsPasswordMissing(int index) const;
    // Does the typed text match the user's stored password (the old-password
    // field of the new-password dialog).
    bool CheckUserPassword(int index, const QString &password) const;
    // One second of the automatic-logout countdown (the application tick).
    void TimeOutTick();
    // The logout step: nobody logged in, no request pending.
    void ClearLogin();

    // --- changes by the login and the user-administration tab ---
    // The login's password change of an expired password: checks the old
    // password and the rules, refuses the current or the previous password,
    // keeps the old one as previous, dates the new one a year ahead and saves.
    bool ChangeUserPassword(int index, const QString &oldPassword, const QString &newPassword);
    // The tab's operations; each needs a logged-in administrator (or user
    // administration off) and saves the users file.
    // Every change is merged into the users file as it is on disk now, under
    // the folder's lock: only the fields it changes are written, and a field
    // another window or computer changed meanwhile refuses the change with a
    // message. The lists then hold the file as written.
    bool SetUserPassword(int index, const QString &password);
    bool UpdateUser(int index, const userStruct &record);
    // The change from shown (the record as the tab showed it) to record.
    bool UpdateUser(const userStruct &shown, const userStruct &record);
    bool RemoveUser(int row);
    // Sets the minutes in the settings record too; the caller saves the record.
    bool SetTimeOutMinutes(int minutes);
    // The text the login and the tab show when a password breaks the rules.
    static QString PasswordRuleText();
    // Does the background upgrade of older passwords run (started by a save
    // while clear texts remain; it saves the file itself when done).
    bool IsUpgradingPasswords() const { return m_upgradeThread != nullptr; }

    // --- audit trail ---
    bool AddMessageInAuditTrail(const QString &message);
    // An entry under user, whoever is logged in now: work a user asked for
    // that ends later is recorded under that user.
    bool AddMessageInAuditTrail(const QString &message, const auditUserStruct &user);
    // The entry the last successful AddMessageInAuditTrail appended, header
    // and separator included: the view shows it without reading the day again.
    const QString &LastAuditEntry() const { return m_lastAuditEntry; }
    // The last AddMessageInAuditTrail failed because another program held the
    // day's file longer than a turn takes: the trail itself can take the
    // entry once that program lets go.
    bool TrailHeld() const { return m_trailHeld; }
    // A day of the trail: empty when there is none. Only a regular file of at
    // most kLargestAdminFile bytes is read (never a link, never waiting on a
    // FIFO); any other gives an empty text and the reason in *error.
    QString ReadAudit(const QDate &date, QString *error = nullptr) const;
    QString AuditFilePath(const QDate &date) const;
    // Why today's trail could not take a line from this account now (a file
    // or folder of the group it may not write, a link, no folder); empty when
    // it could. Asked before a run writes a logger: a run whose line the
    // trail cannot take writes nothing.
    QString TrailRefusal() const;
    // Does the folder hold audit-trail files of this program.
    bool HasAuditFiles() const;
    static bool HasAuditFilesIn(const QString &folder);

    // --- backup and restore ---
    // The most a users file or one day of the audit trail holds. A backup set
    // holds any number of them: its files are read one at a time.
    static constexpr qint64 kLargestAdminFile = 16 * 1024 * 1024;
    // Files done of the files to do, as a backup or a restore goes.
    using stepFunction = std::function<void(int done, int total)>;
    bool Backup(const QString &folder);
    // Adds the backup's audit days the folder lacks and replaces the users
    // file; never overwrites or shortens an audit file the folder holds. The
    // names written (in the folder) go to restored.
    bool Restore(const QString &folder, QStringList *restored = nullptr);
    // Backup and Restore without the administrator's right, which the caller
    // has checked: for a detached copy working beside the window.
    bool WriteBackup(const QString &folder, const stepFunction &step = nullptr);
    bool RestoreFrom(const QString &folder, QStringList *restored, const stepFunction &step = nullptr);
    // The restore a detached copy made: the restored users file takes effect
    // at the next start, and the lists in memory no longer write it.
    void TakeRestore(const CUserAdmin &copy) { m_usersFileRestored = m_usersFileRestored || copy.m_usersFileRestored; }
    // While a backup or a restore runs beside the window, every change of the
    // users file is refused with reason (empty: changes are taken again).
    void HoldChanges(const QString &reason) { m_heldBy = reason; }
    bool CheckRestoreIntegrity(const QString &folder);
    qint32 CalculateFileChecksum(const QString &path) const;
    bool CreateChecksumFile(const QString &path, qint32 value) const;
    qint32 LoadChecksumFile(const QString &path) const;

    CAppHost *m_mainApp = nullptr;  // the application object that made it; null without one
    QList<userStruct> m_users;
    QList<userStruct> m_removedUsers;
    QString m_folder;
    QString m_usersFile;
    bool m_enabled = false;
    bool m_logoutRequest = false;
    bool m_autoLogout = false;
    int m_loggedUser = -1;
    int m_timeOutMinutes = 3;
    int m_timeOutCountdown = 0;

private:
    bool Fail(const QString &text) const;
    // The users file was made in this folder before (the settings remember
    // it): a missing file there was deleted, it is no first start.
    bool WasCreatedHere() const;
    void RememberFolder();
    static QString DamagedText(const QString &path);
    // The application's file services, which write every file atomically.
    bool HasFiles() const;
    // reach Records: a copy of users or records written where the user chose
    // (see SavedFile::Reach).
    bool WriteFile(const QString &path, const QByteArray &bytes,
                   SavedFile::Reach reach = SavedFile::Reach::AsFolder) const;
    bool CheckAdminRight() const;
    bool IsUserIndex(int index) const;
    bool AppendUser(const QString &name);
    bool WriteUsers(const QString &path);
    // Runs change on the lists as the users file holds them now, under the
    // folder's lock, and writes the result; nothing changes when change or
    // the write fails.
    bool ChangeUsers(const std::function<bool()> &change);
    // The first start: the default administrator, unless another program made
    // the file meanwhile.
    bool CreateFirstFile();
    QString LockPath() const;
    // Takes the lock every program changing the users file holds while it
    // reads and writes it; false with the message when it cannot.
    bool LockUsersFile(HeldLock *lock);
    // The records read from bytes of the users file at path.
    bool ParseUsers(const QByteArray &bytes, const QString &path, QList<userStruct> *users,
                    QList<userStruct> *removed, QHash<QString, QString> *ciphers) const;
    // Reads the users file again when it changed on disk; its records wait in
    // m_disk until Reload() takes them.
    void Refresh() const;
    // The state of the file after this program read or wrote bytes there.
    void NoteFile(const QByteArray &bytes) const;
    // The user logged in, as the users file holds them now: null when the
    // file cannot be read, or the user is gone or no longer active.
    const userStruct *LoggedRecord() const;
    bool HasRight(quint16 bit) const;
    int ActiveIndex(const QString &name) const;
    // The logged-in user by name in lists read again.
    void FollowLoggedUser(const QString &name);
    QString ChangedMeanwhileText(const QString &name) const;
    // The scrambled form of field (0 to 5: user name, first and last name,
    // password, previous password, employee number) of the named user.
    QString Encipher(const QString &userName, int field, const QString &text, bool *ok) const;
    static QString CipherKey(const QString &userName, int field, const QString &text);
    // Hashes the clear-text passwords of an older users file on a worker
    // thread, one user at a time; each is slow on purpose, and a file of
    // hundreds of users would hold the window for minutes.
    void StartPasswordUpgrade();
    struct upgradedPasswordStruct {
        QString userName;
        bool previous = false;
        QString clearText;
        QString hash;
        QString cipher;  // the hash scrambled for the users file
    };
    // Passwords hashed between two saves of the upgrade.
    static constexpr qsizetype kUpgradeBatch = 256;
    // scrambler: the one the worker copied to scramble the new hashes; last:
    // the worker's final batch.
    void ApplyUpgradedPasswords(const QList<upgradedPasswordStruct> &upgraded, const SimpleCrypt *scrambler,
                                bool last);
    void StopPasswordUpgrade();
    // What the upgrade's worker hands to the window's thread: its batches in
    // their order and its end, under a standard mutex whose order the thread
    // checker sees; the window looks for them on a timer of its own.
    struct upgradeHandOver {
        const SimpleCrypt *scrambler = nullptr;  // set before the worker starts
        std::mutex lock;
        std::deque<std::pair<QList<upgradedPasswordStruct>, bool>> batches;  // guarded by lock; true: the last
        bool ended = false;  // guarded by lock; the worker's last step
    };
    void TakeUpgradedPasswords();
    // Waits for the worker's thread to end and deletes it.
    void EndUpgradeThread();
    // Checks the backup set in folder against its check.txt; step hears of
    // each file of the set read.
    bool ReadBackupSet(const QString &folder, const stepFunction &step = nullptr) const;

    bool m_usersFileFailed = false;
    // Why the users folder is not known at this start; empty when it is.
    QString m_folderUnknown;
    // What identifies the users file on disk as read or written last.
    struct fileStamp {
        bool exists = false;
        qint64 device = 0, inode = 0, size = 0, modified = 0, changed = 0;
        bool operator==(const fileStamp &other) const;
    };
    static fileStamp StampOf(const QString &path);
    // The users file as the last look found it: its stamp and digest, its
    // records when they are newer than the lists, or why it could not be read.
    struct diskStruct {
        fileStamp stamp;
        QByteArray digest;
        bool newer = false;
        bool failed = false;
        bool outOfReach = false;  // failed, and the folder cannot be looked into
        QString error;
        QList<userStruct> users;
        QList<userStruct> removed;
        QHash<QString, QString> ciphers;
    };
    mutable diskStruct m_disk;
    QString m_lastAuditEntry;
    bool m_trailHeld = false;
    // Set by a successful restore: the restored users file takes effect at the
    // next start and must not be overwritten by the lists still in memory.
    bool m_usersFileRestored = false;
    mutable QString m_errorText;
    QString m_heldBy;  // why changes of the users file wait; empty when they do not
    // A detached copy's own scrambler and writer (no host).
    std::shared_ptr<SimpleCrypt> m_ownScrambler;
    bool m_detached = false;
    SimpleCrypt *UsersScrambler() const;
    // The scrambled form of each field of each user (by CipherKey), as read or
    // last written: a save scrambles only what changed, and leaves the bytes
    // of every unchanged record as they were. Scrambling is slow enough that a
    // file of hundreds of users would otherwise hold the window for seconds.
    mutable QHash<QString, QString> m_ciphers;
    mutable const SimpleCrypt *m_ciphersScrambler = nullptr;
    QThread *m_upgradeThread = nullptr;
    std::shared_ptr<std::atomic_bool> m_upgradeStop;
    std::shared_ptr<upgradeHandOver> m_upgradeHandOver;
    QTimer *m_upgradeLook = nullptr;
    static constexpr int kUpgradeLookEveryMs = 10;
};
