// User administration: construction, the users file and its records.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/heldlock.h"
#include "platform/savedfile.h"
#include "platform/volumes.h"
#include "shared/apphost.h"
#include "shared/settingstruct.h"
#include "shared/simplecrypt.h"
#include "shared/version.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace {
const QString markerV2 = QStringLiteral("UA_ENCRYPTED_V2");
const QString markerV1 = QStringLiteral("UA_ENCRYPTED_V1");
const QString defaultAdmin = QStringLiteral("korvo");
// Thousands of users with their password histories stay far below this.
constexpr qint64 kLargestUsersFile = 16 * 1024 * 1024;
// How long a change waits for another program's change of the users file.
constexpr int kLockWaitMs = 10000;
// The longest text a record holds: the tab keeps names to 16 characters, and
// a stored password is a hash of about a hundred.
constexpr qsizetype kLongestUserText = 256;
// A cipher text no such text needs; it is not deciphered, packed as it may be.
constexpr qsizetype kLongestCipherText = 8 * kLongestUserText;
// Written into every header; readers ignore it.
const QString headerDate = QStringLiteral("09/11/2026");

// The file layout is that of Qt 6.0 to 6.5 streams (QDate as a 64-bit Julian
// day, QDateTime as date, milliseconds of the day and a time-spec byte);
// pinned so that a newer Qt writes the same bytes.
void PinStream(QDataStream *stream)
{
    stream->setVersion(QDataStream::Qt_6_4);
    stream->setByteOrder(QDataStream::BigEndian);
}
}  // namespace

CUserAdmin::CUserAdmin(QObject *parent)
    : QObject(parent), m_mainApp(CAppHost::Of(parent))
{
    const bool remote = m_mainApp && m_mainApp->HostSettings().modeRemoteFilePathUA != 0;
    m_folder = remote ? m_mainApp->HostSettings().filePathUA : FileModes::DefaultUsersFolder();
    m_usersFile = m_folder + QStringLiteral("/.ua.bin");
    qDebug() << "filePath:" << m_folder;
    qDebug() << "fileUA:" << m_usersFile;

    // A logger's volume is never the users folder (a settings file may name
    // one): nothing is made or written there, and the folder counts as out
    // of reach.
    // The users file may be a link onto one, to a file there or yet to be made.
    const bool onVolume = Volumes::IsOnVolume(m_folder) || Volumes::IsOnVolume(m_usersFile);
    // The settings lost the users folder's name: nothing is made or read in
    // any folder, and nobody logs in.
    m_folderUnknown = m_mainApp ? m_mainApp->UsersFolderUnknown() : QString();
    // One level only: a missing parent (an unreachable share) is not created.
    // The leading "." of the default name keeps the folder hidden. The
    // default folder is this user's alone (made so, or closed when earlier
    // versions left it open); a folder the preferences name keeps the mode
    // its group and umask give.
    if (m_folderUnknown.isEmpty() && !onVolume)
        FileModes::MakeFolder(m_folder);

    if (!m_folderUnknown.isEmpty()) {
        m_usersFileFailed = true;
        Fail(m_folderUnknown);
    } else if (onVolume) {
        m_usersFileFailed = true;
        Fail(QCoreApplication::translate("MainWindow", "A logger's own volume is not written: %1")
                 .arg(QDir::toNativeSeparators(Volumes::IsOnVolume(m_folder) ? m_folder
                                                                               : SavedFile::Target(m_usersFile))));
    } else if (!QDir(m_folder).exists()) {
        // Not a first start: the folder is out of reach, and a fresh
        // passwordless administrator must not appear because of that.
        m_usersFileFailed = true;
        Fail(tr("The user administration folder %1 cannot be reached.").arg(QDir::toNativeSeparators(m_folder)));
    } else if (!QFileInfo::exists(m_usersFile)) {
        if (QFileInfo(m_usersFile).isSymLink()) {
            // A link to nothing named another folder's users file: no first
            // start makes a passwordless "korvo" where it leads.
            m_usersFileFailed = true;
            Fail(tr("The users file %1 is a link to %2, which cannot be found. Nobody can log in until it is "
                    "there again.")
                     .arg(QDir::toNativeSeparators(m_usersFile),
                          QDir::toNativeSeparators(SavedFile::Target(m_usersFile))));
        } else if (HasAuditFiles() || WasCreatedHere()) {
            // The file was deleted: whoever deleted it must not become the
            // administrator of a fresh, passwordless "korvo".
            m_usersFileFailed = true;
            Fail(DamagedText(m_usersFile));
        } else if (CreateFirstFile()) {
            // A real first start: the default administrator, who must choose
            // a password at the first login.
            RememberFolder();
        } else {
            m_usersFileFailed = true;
        }
    } else if (LoadUA(m_usersFile)) {
        // Users files made before the folder was remembered count from now on.
        RememberFolder();
    } else {
        // Left untouched for the administrator to restore.
        m_usersFileFailed = true;
    }
    m_timeOutCountdown = m_timeOutMinutes * 60;
}

bool CUserAdmin::WasCreatedHere() const
{
    if (!m_mainApp || m_mainApp->HostSettings().filePathUACreated.isEmpty())
        return false;
    return QFileInfo(m_mainApp->HostSettings().filePathUACreated).absoluteFilePath()
           == QFileInfo(m_folder).absoluteFilePath();
}

void CUserAdmin::RememberFolder()
{
    if (!m_mainApp || WasCreatedHere())
        return;
    m_mainApp->HostSettings().filePathUACreated = m_folder;
    // This key alone: on a first run the record still waits for its defaults.
    QString error;
    if (HasFiles() && !m_mainApp->SaveHostSettingKey(QStringLiteral("filePathUACreated"), &error))
        qDebug() << "========> " << error;
}

QString CUserAdmin::DamagedText(const QString &path)
{
    // Nobody can log in to restore through the program, so the text says
    // where a backup's copy of the file goes.
    return tr("The users file %1 is damaged. Restore a backup: copy \"ua.bin\" from the backup "
              "folder into %2 as \".ua.bin\".")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
             QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
}

CUserAdmin::CUserAdmin(const CUserAdmin &from, detachedCopy)
    : QObject(nullptr),
      m_folder(from.m_folder),
      m_usersFile(from.m_usersFile),
      m_enabled(from.m_enabled),
      m_detached(true)
{
    if (const SimpleCrypt *scrambler = from.UsersScrambler())
        m_ownScrambler = std::make_shared<SimpleCrypt>(*scrambler);
}

SimpleCrypt *CUserAdmin::UsersScrambler() const
{
    if (m_ownScrambler)
        return m_ownScrambler.get();
    return m_mainApp ? m_mainApp->Scrambler() : nullptr;
}

bool CUserAdmin::Fail(const QString &text) const
{
    m_errorText = text;
    return false;
}

bool CUserAdmin::HasFiles() const { return m_mainApp && m_mainApp->HasFileServices(); }

bool CUserAdmin::WriteFile(const QString &path, const QByteArray &bytes, SavedFile::Reach reach) const
{
    if (!m_detached && !HasFiles())
        return Fail(tr("The file %1 cannot be written: no file services.").arg(path));
    // A detached copy writes beside the window: the host's file services
    // keep one error text for the window's own writes. The host's writes
    // follow their folder; a copy of users or records is written here.
    if (m_detached || reach != SavedFile::Reach::AsFolder) {
        QString error;
        return SavedFile::Write(path, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, &error,
                                reach)
               || Fail(error);
    }
    QString error;
    if (!m_mainApp->WriteFileAtomic(path, bytes, &error))
        return Fail(error);
    return true;
}

bool CUserAdmin::IsUserIndex(int index) const { return index >= 0 && index < m_users.size(); }

bool CUserAdmin::CreateUA(const QString &name)
{
    if (!CheckAdminRight())
        return false;
    return AppendUser(name);
}

bool CUserAdmin::AppendUser(const QString &name)
{
    return ChangeUsers([this, name]() {
        userStruct user;
        user.userName = name;
        user.accountExpiry = Clock::Now().toLocalTime().addYears(10);
        user.flags = userFlagActive | userFlagUnlockByAdmin | userFlagAdmin;
        if (name == defaultAdmin) {
            user.employeeNumber = QStringLiteral("0");
        } else {
            int number = -1;
            for (int n = 1; n <= 99 && number < 0; ++n) {
                if (SearchForEmployeeNumber(n) < 0)
                    number = n;
            }
            user.employeeNumber = QString::number(number);
        }
        m_users.append(user);
        return true;
    });
}

bool CUserAdmin::CreateFirstFile()
{
    HeldLock lock(LockPath());
    if (!LockUsersFile(&lock))
        return false;
    // Another program started on the same folder at the same time.
    if (QFileInfo::exists(m_usersFile))
        return LoadUA(m_usersFile);
    userStruct user;
    user.userName = defaultAdmin;
    user.accountExpiry = Clock::Now().toLocalTime().addYears(10);
    user.flags = userFlagActive | userFlagUnlockByAdmin | userFlagAdmin;
    user.employeeNumber = QStringLiteral("0");
    m_users.append(user);
    if (WriteUsers(m_usersFile))
        return true;
    m_users.clear();
    return false;
}

// Beside the file a write replaces: a users file that is a link is written
// in its target's folder, where the programs using that folder lock it.
QString CUserAdmin::LockPath() const { return SavedFile::Target(m_usersFile) + QStringLiteral(".lock"); }

bool CUserAdmin::LockUsersFile(HeldLock *lock)
{
    // Only a lock file a program left is waited for: looking at the holder of
    // a FIFO at its name would wait for ever, a folder or a link never goes
    // stale. The change is refused, and what stands there is left as it is.
    const QFileInfo taken(lock->FileName());
    if (taken.isSymLink() || (taken.exists() && !taken.isFile()))
        return Fail(tr("The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.")
                        .arg(QDir::toNativeSeparators(m_usersFile), QDir::toNativeSeparators(taken.filePath()),
                             taken.isSymLink() ? QCoreApplication::translate("SavedFile", "it is a link, not a file")
                                               : SavedFile::NotAFile(taken.filePath())));
    if (lock->TryLock(kLockWaitMs))
        return true;
    if (lock->LastState() == HeldLock::State::Busy)
        return Fail(tr("The users file %1 is being changed by another program; nothing was saved. Try again.")
                        .arg(QDir::toNativeSeparators(m_usersFile)));
    // The folder's own answer: a network folder whose lock service does not
    // answer, a handle gone stale, a read-only or full share.
    return Fail(tr("The users file %1 cannot be changed; nothing was saved. Its lock file %2 cannot be used: %3.")
                    .arg(QDir::toNativeSeparators(m_usersFile), QDir::toNativeSeparators(taken.filePath()),
                         lock->Reason()));
}

bool CUserAdmin::fileStamp::operator==(const fileStamp &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
           && modified == other.modified && changed == other.changed;
}

CUserAdmin::fileStamp CUserAdmin::StampOf(const QString &path)
{
    fileStamp stamp;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = qint64(info.st_dev);
    stamp.inode = qint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

void CUserAdmin::NoteFile(const QByteArray &bytes) const
{
    m_disk = diskStruct();
    m_disk.stamp = StampOf(m_usersFile);
    m_disk.digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

void CUserAdmin::Refresh() const
{
    if (m_usersFileFailed)
        return;
    const fileStamp stamp = StampOf(m_usersFile);
    if (stamp.exists && stamp == m_disk.stamp && !m_disk.failed)
        return;
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(m_usersFile, kLargestUsersFile, DeviceFile::Links::Follow, &bytes, &error)) {
        // No change writes a file in its place, and nobody logs in. A file
        // deleted from a folder that can be read grants no right either; a
        // folder out of reach (a share gone for a while) leaves the session
        // with the rights last read.
        struct stat info {};
        const bool deleted = ::stat(QFile::encodeName(m_usersFile).constData(), &info) != 0 && errno == ENOENT
                             && QFileInfo(m_folder).isDir() && QFileInfo(m_folder).isReadable();
        m_disk.failed = true;
        m_disk.outOfReach = !stamp.exists && !deleted;
        m_disk.error = stamp.exists || deleted ? (deleted ? DamagedText(m_usersFile) : error)
                                               : tr("The user administration folder %1 cannot be reached.")
                                                     .arg(QDir::toNativeSeparators(m_folder));
        m_disk.stamp = fileStamp();
        return;
    }
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    if (digest == m_disk.digest) {
        m_disk.stamp = stamp;
        m_disk.failed = false;
        m_disk.outOfReach = false;
        return;
    }
    const QString errorBefore = m_errorText;
    QList<userStruct> users, removed;
    QHash<QString, QString> ciphers;
    if (!ParseUsers(bytes, m_usersFile, &users, &removed, &ciphers)) {
        m_disk.failed = true;
        m_disk.error = m_errorText;
        m_disk.stamp = fileStamp();
        m_errorText = errorBefore;
        return;
    }
    m_disk.stamp = stamp;
    m_disk.digest = digest;
    m_disk.failed = false;
    m_disk.outOfReach = false;
    m_disk.error.clear();
    m_disk.newer = true;
    m_disk.users = users;
    m_disk.removed = removed;
    m_disk.ciphers = ciphers;
}

bool CUserAdmin::IsFileNewer() const
{
    Refresh();
    return m_disk.newer || m_disk.failed;
}

bool CUserAdmin::Reload()
{
    if (m_usersFileFailed)
        return false;
    Refresh();
    if (m_disk.failed)
        return Fail(m_disk.error);
    if (!m_disk.newer)
        return true;
    const QString logged = LoggedUserName();
    // Records still being created are kept in memory only; they stay.
    QList<userStruct> drafts;
    for (const userStruct &user : std::as_const(m_users)) {
        if (!IsKeptName(user.userName))
            drafts.append(user);
    }
    m_users = m_disk.users + drafts;
    m_removedUsers = m_disk.removed;
    for (auto it = m_disk.ciphers.cbegin(); it != m_disk.ciphers.cend(); ++it)
        m_ciphers.insert(it.key(), it.value());
    m_disk.newer = false;
    m_disk.users.clear();
    m_disk.removed.clear();
    m_disk.ciphers.clear();
    FollowLoggedUser(logged);
    return true;
}

void CUserAdmin::FollowLoggedUser(const QString &name)
{
    if (name.isEmpty())
        return;
    m_loggedUser = ActiveIndex(name);
    // Removed meanwhile by another program: the session ends.
    if (m_loggedUser < 0 && m_enabled)
        m_logoutRequest = true;
}

int CUserAdmin::ActiveIndex(const QString &name) const
{
    for (int i = 0; i < m_users.size(); ++i) {
        if (m_users.at(i).userName == name)
            return i;
    }
    return -1;
}

QString CUserAdmin::ChangedMeanwhileText(const QString &name) const
{
    return tr("The user %1 was changed meanwhile in another window or on another computer, and nothing was saved. "
              "The list now shows the users file as it is: make the change again if it is still needed.")
        .arg(name);
}

bool CUserAdmin::ChangeUsers(const std::function<bool()> &change)
{
    if (m_usersFileFailed)
        return false;  // keeps the error text of the failed load
    if (m_usersFileRestored)
        return Fail(tr("The users file was restored; restart the application before changing users."));
    if (!m_heldBy.isEmpty())
        return Fail(m_heldBy);
    // Every program changing the file takes this lock: a change reads and
    // writes the file without another one in between.
    HeldLock lock(LockPath());
    if (!LockUsersFile(&lock))
        return false;
    if (!Reload())
        return false;
    const QString loggedName = LoggedUserName();
    const QList<userStruct> users = m_users, removedUsers = m_removedUsers;
    const int logged = m_loggedUser;
    auto undo = [&]() {
        m_users = users;
        m_removedUsers = removedUsers;
        m_loggedUser = logged;
        return false;
    };
    if (!change() || !WriteUsers(m_usersFile))
        return undo();
    FollowLoggedUser(loggedName);
    return true;
}

QString CUserAdmin::CipherKey(const QString &userName, int field, const QString &text)
{
    return QString::number(field) + QChar(0x1F) + userName + QChar(0x1F) + text;
}

QString CUserAdmin::Encipher(const QString &userName, int field, const QString &text, bool *ok) const
{
    if (text.isEmpty())
        return text;
    const QString key = CipherKey(userName, field, text);
    const SimpleCrypt *scrambler = m_mainApp->Scrambler();
    if (scrambler != m_ciphersScrambler) {
        m_ciphers.clear();
        m_ciphersScrambler = scrambler;
    }
    const auto known = m_ciphers.constFind(key);
    if (known != m_ciphers.constEnd())
        return *known;
    const QString cipher = m_mainApp->Scrambler()->encryptToString(text);
    if (cipher.isEmpty())
        *ok = false;
    else
        m_ciphers.insert(key, cipher);
    return cipher;
}

bool CUserAdmin::SaveUA(const QString &path)
{
    const bool ownFile = QFileInfo(path).absoluteFilePath() == QFileInfo(m_usersFile).absoluteFilePath();
    if (ownFile && m_usersFileFailed)
        return false;  // keeps the error text of the failed load
    if (ownFile && m_usersFileRestored)
        return Fail(tr("The users file was restored; restart the application before changing users."));
    if (ownFile && !m_heldBy.isEmpty())
        return Fail(m_heldBy);
    return WriteUsers(path);
}

bool CUserAdmin::WriteUsers(const QString &path)
{
    if (!m_mainApp || !m_mainApp->Scrambler())
        return Fail(tr("The users file %1 cannot be written: no scrambler.").arg(path));
    QList<const userStruct *> records;
    for (const QList<userStruct> *list : {&m_users, &m_removedUsers}) {
        for (const userStruct &user : *list) {
            if (IsKeptName(user.userName))
                records.append(&user);
        }
    }

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    PinStream(&out);
    out << markerV2 << Version::AppName() << Version::AppVersion() << headerDate;
    out << qint16(records.size());
    bool ok = true;
    for (const userStruct *user : records) {
        const QString &name = user->userName;
        out << Encipher(name, 0, name, &ok) << Encipher(name, 1, user->firstName, &ok)
            << Encipher(name, 2, user->lastName, &ok) << Encipher(name, 3, user->password, &ok)
            << Encipher(name, 4, user->previousPassword, &ok) << Encipher(name, 5, user->employeeNumber, &ok);
        out << user->accountExpiry << user->passwordExpiry << qint16(user->flags);
    }
    if (!ok)
        return Fail(tr("The users file %1 cannot be written: a field could not be enciphered.").arg(path));
    if (out.status() != QDataStream::Ok)
        return Fail(tr("The users file %1 cannot be written.").arg(path));
    // Whole or not at all: a full disk or a crash never leaves a short file.
    if (!WriteFile(path, bytes))
        return false;
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(m_usersFile).absoluteFilePath())
        NoteFile(bytes);
    // Clear texts of an older file stay as they were read (its layout holds
    // both forms side by side) until the worker has hashed them. A save that
    // failed starts nothing: the upgrade's own saves would fail alike.
    StartPasswordUpgrade();
    return true;
}

bool CUserAdmin::LoadUA(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(path, kLargestUsersFile, DeviceFile::Links::Follow, &bytes, &error))
        return Fail(error);
    QList<userStruct> users, removed;
    QHash<QString, QString> ciphers;
    if (!ParseUsers(bytes, path, &users, &removed, &ciphers))
        return false;
    const QString logged = LoggedUserName();
    m_users = users;
    m_removedUsers = removed;
    if (!ciphers.isEmpty()) {
        m_ciphers = ciphers;
        m_ciphersScrambler = m_mainApp ? m_mainApp->Scrambler() : nullptr;
    }
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(m_usersFile).absoluteFilePath())
        NoteFile(bytes);
    FollowLoggedUser(logged);
    return true;
}

QStringList CUserAdmin::HeldFields(const QByteArray &bytes) const
{
    QList<userStruct> users, removed;
    QHash<QString, QString> ciphers;
    const QString error = m_errorText;
    const bool read = ParseUsers(bytes, m_usersFile, &users, &removed, &ciphers);
    m_errorText = error;
    if (!read)
        return {};
    QStringList fields;
    const auto add = [&fields](const userStruct &user, const QString &mark) {
        const QString name = mark + user.userName + QLatin1Char('\x1f');
        fields << name + QStringLiteral("first\x1f") + user.firstName
               << name + QStringLiteral("last\x1f") + user.lastName
               << name + QStringLiteral("password\x1f") + user.password
               << name + QStringLiteral("previous\x1f") + user.previousPassword
               << name + QStringLiteral("employee\x1f") + user.employeeNumber
               << name + QStringLiteral("account\x1f") + user.accountExpiry.toString(Qt::ISODateWithMs)
               << name + QStringLiteral("passwordExpiry\x1f") + user.passwordExpiry.toString(Qt::ISODate)
               << name + QStringLiteral("flags\x1f") + QString::number(user.flags);
    };
    for (const userStruct &user : users)
        add(user, QString());
    for (const userStruct &user : removed)
        add(user, QStringLiteral("removed\x1f"));
    return fields;
}

bool CUserAdmin::ParseUsers(const QByteArray &bytes, const QString &path, QList<userStruct> *usersOut,
                            QList<userStruct> *removedOut, QHash<QString, QString> *ciphersOut) const
{
    const QString damaged = DamagedText(path);

    QDataStream in(bytes);
    PinStream(&in);
    QString marker, text;
    in >> marker;
    const int version = marker == markerV2 ? 2 : marker == markerV1 ? 1 : 0;
    if (version > 0)
        in >> text;  // product name
    in >> text >> text;  // program version, date
    qint16 storedCount = 0;
    in >> storedCount;
    if (in.status() != QDataStream::Ok)
        return Fail(damaged);
    SimpleCrypt *scrambler = UsersScrambler();
    if (version > 0 && !scrambler)
        return Fail(tr("The users file %1 cannot be read: no scrambler.").arg(path));

    QList<userStruct> users, removed;
    QHash<QString, QString> ciphers;
    const int count = quint16(storedCount);
    for (int i = 0; i < count; ++i) {
        userStruct user;
        qint16 flags = 0;
        in >> user.userName >> user.firstName >> user.lastName >> user.password >> user.previousPassword
            >> user.employeeNumber >> user.accountExpiry >> user.passwordExpiry >> flags;
        if (in.status() != QDataStream::Ok)
            return Fail(damaged);  // short file: the records it promised are missing
        user.flags = quint16(flags);

        QString *const fields[] = {&user.userName, &user.firstName,        &user.lastName,
                                   &user.password, &user.previousPassword, &user.employeeNumber};
        QList<int> enciphered;
        if (version >= 1)
            enciphered << 3 << 4;
        if (version == 2)
            enciphered << 0 << 1 << 2 << 5;
        // A text of megabytes (packed into a few bytes of cipher, or plain)
        // comes from no program: every list, title and trail entry showing it
        // would stall the window.
        for (const QString *field : fields) {
            if (field->size() > kLongestCipherText)
                return Fail(damaged);
        }
        QList<QPair<int, QString>> read;
        for (const int index : enciphered) {
            QString *field = fields[index];
            if (field->isEmpty())
                continue;  // empty fields are stored as they are
            read.append({index, *field});
            *field = scrambler->decryptToString(*field);
            if (field->isEmpty())
                return Fail(damaged);
        }
        for (const QString *field : fields) {
            if (field->size() > kLongestUserText)
                return Fail(damaged);
        }
        if (version == 2) {
            for (const auto &[index, cipher] : read)
                ciphers.insert(CipherKey(user.userName, index, *fields[index]), cipher);
        }
        // A work factor out of bounds would stall every login that tries it.
        if (!PasswordHash::IsAcceptable(user.password) || !PasswordHash::IsAcceptable(user.previousPassword))
            return Fail(damaged);
        if (user.userName.isEmpty())
            continue;
        if (user.userName == defaultAdmin)
            user.flags |= userFlagAdmin;
        (user.flags & userFlagRemoved ? removed : users).append(user);
    }
    *usersOut = users;
    *removedOut = removed;
    *ciphersOut = ciphers;
    return true;
}
