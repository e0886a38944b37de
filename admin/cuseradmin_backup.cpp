// User administration: backup and restore of the user-administration folder
// with the checksum file "check.txt".
#include "admin/cuseradmin.h"

#include "platform/devicefile.h"
#include "platform/heldcopy.h"
#include "platform/heldlock.h"
#include "platform/systemreason.h"
#include "platform/volumes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString checkName = QStringLiteral("check.txt");

// Backups carry visible names: ".ua.bin" -> "ua.bin",
// ".VexloManagerAudit-yyMMdd.txt" -> "VexloManagerAudit-yyMMdd.txt".
QString VisibleName(QString name)
{
    name.replace(QStringLiteral(".VexloManager"), QStringLiteral("VexloManager"));
    name.replace(QStringLiteral(".ua"), QStringLiteral("ua"));
    return name;
}

QString RestoredName(const QString &backupName) { return QLatin1Char('.') + VisibleName(backupName); }

// The one rule for which files a backup holds, by their exact names in the
// backup: the users file and the days of the audit trail. In the
// user-administration folder the same names begin with ".". The backup's
// check value and the restore's check both cover exactly these.
bool IsSetName(const QString &backupName)
{
    static const QRegularExpression auditDay(QStringLiteral("^VexloManagerAudit-[0-9]{6}\\.txt$"));
    return backupName == QLatin1String("ua.bin") || auditDay.match(backupName).hasMatch();
}

bool IsLiveSetName(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) && IsSetName(name.mid(1));
}

// A FIFO, a device or a dangling link under a set file's name is listed too:
// it is refused with its reason rather than left out unseen.
QFileInfoList FolderFiles(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Every byte taken as signed, summed with 32-bit wrap-around.
quint32 Checksum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (const char byte : bytes)
        sum += quint32(qint32(qint8(byte)));
    return sum;
}

// The check file holds one number, in upper-case hexadecimal.
constexpr qint64 kLargestCheckFile = 1024;

QByteArray CheckText(quint32 value) { return QByteArray::number(value, 16).toUpper(); }

// The earlier check file made again under its own name, with its mode, once a
// backup that removed it has put the earlier set back: written straight under
// that name, as the name is free, so that a disk that refused the backup's
// renames (a full one, one turned read-only for them) takes it back too. A
// write cut short leaves a check that fails, as none would.
void PutBackCheck(const QString &checkPath, const QByteArray &bytes, mode_t mode)
{
    const int handle = ::open(QFile::encodeName(checkPath).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0)
        return;
    ssize_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += written;
    }
    const bool whole = done == bytes.size() && ::fchmod(handle, mode) == 0 && ::fsync(handle) == 0;
    if (::close(handle) != 0 || !whole) {
        ::unlink(QFile::encodeName(checkPath).constData());
        return;
    }
    SavedFile::SyncFolder(QFileInfo(checkPath).absolutePath());
}

// The bytes free in folder when they are fewer than needed; -1 when there is
// room, or when the system cannot tell (the writes then say what happened).
qint64 ShortOfRoom(const QString &folder, qint64 needed)
{
    QStorageInfo storage(folder);
    storage.refresh();
    const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
    return available >= 0 && available < needed ? available : -1;
}

// A file of the backup folder the user chose may be a link to a regular file.
bool ReadWhole(const QString &path, QByteArray *bytes, QString *error = nullptr,
               qint64 cap = CUserAdmin::kLargestAdminFile)
{
    return DeviceFile::ReadCapped(path, cap, DeviceFile::Links::Follow, bytes, error);
}

// The first line of the file at path; empty when it cannot be read.
QByteArray FirstLine(const QString &path)
{
    QByteArray bytes;
    if (!ReadWhole(path, &bytes, nullptr, kLargestCheckFile))
        return QByteArray();
    const qsizetype end = bytes.indexOf('\n');
    QByteArray line = end < 0 ? bytes : bytes.left(end + 1);
    line.replace("\r\n", "\n");
    return line;
}

// Reads a hexadecimal number as the C library's "%X" does: leading blanks and
// an optional "0x" allowed, digits up to the first other character. Strict
// parsing wants the whole line to be that number.
bool ParseHex(const QByteArray &line, bool strict, quint32 *value)
{
    QByteArray text = strict ? line.trimmed() : line;
    int i = 0;
    while (!strict && i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t'))
        ++i;
    if (text.mid(i, 2).toLower() == "0x")
        i += 2;
    const int start = i;
    quint32 result = 0;
    while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text.at(i)))) {
        const char c = text.at(i);
        result = result * 16 + quint32(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        ++i;
    }
    if (i == start || (strict && (i != text.size() || i - start > 8)))
        return false;
    *value = result;
    return true;
}
}  // namespace

qint32 CUserAdmin::CalculateFileChecksum(const QString &path) const
{
    QByteArray bytes;
    if (!ReadWhole(path, &bytes))
        return -1;
    return qint32(Checksum(bytes));
}

bool CUserAdmin::CreateChecksumFile(const QString &path, qint32 value) const
{
    return WriteFile(path, CheckText(quint32(value)), SavedFile::Reach::Records);
}

qint32 CUserAdmin::LoadChecksumFile(const QString &path) const
{
    quint32 value = 0;
    if (!ParseHex(FirstLine(path), false, &value))
        return -1;
    return qint32(value);
}

bool CUserAdmin::Backup(const QString &folder)
{
    return CheckAdminRight() && WriteBackup(folder);
}

bool CUserAdmin::WriteBackup(const QString &folder, const stepFunction &step)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        return Fail(tr("The backup folder %1 does not exist.").arg(folder));
    // A logger's volume holds what its logger wrote, and only the logger's
    // driver writes there.
    if (Volumes::IsOnVolume(folder))
        return Fail(QCoreApplication::translate("MainWindow", "A logger's own volume is not written: %1")
                        .arg(QDir::toNativeSeparators(folder)));
    // Copies written among the live files would be taken for users files and
    // audit days of their own: the folder and any folder inside it are refused
    // before anything is written.
    const QString target = QFileInfo(folder).canonicalFilePath();
    const QString live = QFileInfo(m_folder).canonicalFilePath();
    if (!live.isEmpty() && (target == live || target.startsWith(live + QLatin1Char('/'))))
        return Fail(tr("A backup cannot be written into the user administration folder %1 or a folder inside it. "
                       "Choose another folder.")
                        .arg(QDir::toNativeSeparators(live)));
    QFileInfoList sources;
    for (const QFileInfo &info : FolderFiles(m_folder)) {
        qDebug() << QStringLiteral("Backup: %1").arg(info.fileName());
        if (IsLiveSetName(info.fileName()))
            sources.append(info);
    }
    // A backup without a single file could never be restored; the target
    // folder is left as it was.
    if (sources.isEmpty())
        return Fail(tr("Nothing was backed up: the folder %1 holds no users file and no audit trail.")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_folder).absoluteFilePath())));
    // Set files of another backup left in the target would be counted by the
    // restore's check and make this backup fail it: refused before anything
    // is written.
    QStringList written;
    for (const QFileInfo &info : sources)
        written << VisibleName(info.fileName());
    QStringList strangers;
    for (const QFileInfo &info : FolderFiles(folder)) {
        if (IsSetName(info.fileName()) && !written.contains(info.fileName()))
            strangers << info.fileName();
    }
    if (!strangers.isEmpty())
        return Fail(tr("Nothing was backed up: the folder %1 holds user administration files that would not be part "
                       "of this backup (%2). Choose an empty folder.")
                        .arg(QDir::toNativeSeparators(folder), strangers.join(QStringLiteral(", "))));
    // The names are the program's, not the user's: a link standing at one
    // would take the copy wherever it leads, and a folder or a special file
    // there would stop the backup half done.
    for (const QString &name : written + QStringList{checkName}) {
        const QFileInfo at(QDir(folder).filePath(name));
        if (at.isSymLink() || (at.exists() && !at.isFile()))
            return Fail(tr("Nothing was backed up: %1 is a link or not a file. Remove it or choose another folder.")
                            .arg(QDir::toNativeSeparators(at.filePath())));
    }
    // Every file of the set is looked at before anything is written, the way
    // the trail's own reader takes it (never through a link, never waiting on
    // a FIFO, at most the largest size of a day), and the target must have
    // room for the copies: a backup that cannot be completed is refused with
    // its reason while the target still holds what it held.
    qint64 needed = kLargestCheckFile;
    for (const QFileInfo &info : sources) {
        QByteArray none;
        QString error;
        if (!DeviceFile::ReadCapped(info.filePath(), kLargestAdminFile, DeviceFile::Links::Refuse, &none, &error, 0))
            return Fail(tr("Nothing was backed up: %1").arg(error));
        // A copy of the same size left by an earlier backup is most likely
        // the same day, kept as it is.
        const QFileInfo replaced(QDir(folder).filePath(VisibleName(info.fileName())));
        if (!replaced.isFile() || replaced.size() != info.size())
            needed += info.size();
    }
    if (const qint64 available = ShortOfRoom(folder, needed); available >= 0)
        return Fail(tr("Nothing was backed up: the backup needs %1 bytes, and %2 has %3 bytes free.")
                        .arg(QString::number(needed), QDir::toNativeSeparators(folder), QString::number(available)));

    // Each copy is written beside the file it replaces and synced to the
    // disk; none takes its place until every one of them is there. A disk
    // that refuses a copy leaves an earlier backup in the folder whole and
    // restorable. A copy that already holds the very bytes (the days of an
    // earlier backup) stays as it is.
    const int steps = int(sources.size()) * 2;
    int done = 0;
    quint32 total = 0;
    if (!m_detached && !HasFiles())
        return Fail(tr("The file %1 cannot be written: no file services.").arg(folder));
    std::vector<std::unique_ptr<SavedFile::Staged>> staged;
    for (const QFileInfo &info : sources) {
        // The check value is taken from the very bytes copied.
        QByteArray bytes;
        QString error;
        if (!DeviceFile::ReadCapped(info.filePath(), kLargestAdminFile, DeviceFile::Links::Refuse, &bytes, &error))
            return Fail(error);
        total += Checksum(bytes);
        const QString target = QDir(folder).filePath(VisibleName(info.fileName()));
        if (!SavedFile::Holds(target, bytes, SavedFile::Reach::Records)) {
            auto file = std::make_unique<SavedFile::Staged>(target);
            if (!file->Write(bytes, &error))
                return Fail(error);
            staged.push_back(std::move(file));
        } else {
            // Kept as it is, it is cleared of what a backup stopped after
            // putting it in place left beside it, as a commit of it would be.
            SavedFile::RemoveLeftovers(target);
        }
        if (step)
            step(++done, steps);
    }
    // The check file too, and it goes in last.
    const QString checkPath = QDir(folder).filePath(checkName);
    {
        auto check = std::make_unique<SavedFile::Staged>(checkPath);
        QString error;
        if (!check->Write(CheckText(~total), &error))
            return Fail(error);
        staged.push_back(std::move(check));
    }
    // What each copy replaces is kept under a second name, or its absence
    // noted: a disk that refuses a copy its place after others took theirs
    // gets those back, so that an earlier backup stays whole and restorable.
    // The second names go once the backup has ended either way. They are made
    // while the earlier check file still stands: on a disk without hard links
    // each is a copy, and a backup stopped while they are made leaves the
    // earlier one restorable.
    struct Earlier {
        bool present = false;
        QString kept;
    };
    std::vector<Earlier> earlier(staged.size());
    const auto dropKept = qScopeGuard([&earlier]() {
        for (const Earlier &was : earlier)
            if (!was.kept.isEmpty())
                QFile::remove(was.kept);
    });
    for (size_t i = 0; i + 1 < staged.size(); ++i) {
        earlier[i].present = QFileInfo::exists(staged[i]->Path());
        earlier[i].kept = SavedFile::KeepAsItIs(staged[i]->Path());
    }
    // A backup cut short must not look complete through an older check file.
    // Its bytes are kept: they go back last, once the earlier set is whole.
    QByteArray earlierCheck;
    struct stat checkStatus {};
    const bool hadCheck = ::lstat(QFile::encodeName(checkPath).constData(), &checkStatus) == 0;
    const mode_t earlierCheckMode = hadCheck ? checkStatus.st_mode & 0777 : 0600;
    if (hadCheck)
        DeviceFile::ReadCapped(checkPath, kLargestCheckFile, DeviceFile::Links::Refuse, &earlierCheck);
    if (hadCheck && ::unlink(QFile::encodeName(checkPath).constData()) != 0)
        return Fail(tr("The file %1 cannot be replaced: %2").arg(QDir::toNativeSeparators(checkPath), SystemReason::Of(errno)));
    for (size_t i = 0; i < staged.size(); ++i) {
        QString error;
        if (staged[i]->Commit(&error, SavedFile::Reach::Records))
            continue;
        const bool leftInPlace = SavedFile::TakeLeftInPlace(staged[i]->Path());
        // The check file left in place completes the new backup.
        if (leftInPlace && i + 1 == staged.size())
            return Fail(error);
        bool whole = true;
        for (size_t j = leftInPlace ? i + 1 : i; j-- > 0;) {
            Earlier &was = earlier[j];
            const QByteArray target = QFile::encodeName(staged[j]->Path());
            if (!was.present) {
                whole = QFile::remove(staged[j]->Path()) && whole;
            } else if (!was.kept.isEmpty() && ::rename(QFile::encodeName(was.kept).constData(), target.constData()) == 0) {
                was.kept.clear();
            } else {
                whole = false;
            }
        }
        if (whole && !earlierCheck.isEmpty())
            PutBackCheck(checkPath, earlierCheck, earlierCheckMode);
        return Fail(error);
    }
    // A backup that cannot be restored is not a success; the restore's own
    // reason says why (a file changed in the target while it was written).
    const auto readBack = [&step, done, steps](int read, int) {
        if (step)
            step(qMin(done + read, steps), steps);
    };
    if (!ReadBackupSet(folder, readBack))
        return Fail(tr("The backup in %1 cannot be restored: %2").arg(QDir::toNativeSeparators(folder), m_errorText));
    return true;
}

namespace {

// The set's own files in a backup folder, by their names; nothing else of the
// folder is read.
QFileInfoList BackupSet(const QString &folder)
{
    QFileInfoList set;
    for (const QFileInfo &info : FolderFiles(folder)) {
        if (IsSetName(info.fileName()))
            set.append(info);
    }
    return set;
}

// The check value of the backup in folder, whose set is set; false with the
// reason when the folder holds no backup or no valid check.txt.
bool CheckValue(const QString &folder, const QFileInfoList &set, quint32 *stored, QString *error)
{
    if (folder.isEmpty() || !QDir(folder).exists())
        *error = CUserAdmin::tr("The backup folder %1 does not exist.").arg(folder);
    else if (set.isEmpty())
        *error = CUserAdmin::tr("The folder %1 holds no backup.").arg(folder);
    // The check value before any file of the set: a folder without a valid
    // one is no backup, however large its files.
    else if (!ParseHex(FirstLine(QDir(folder).filePath(checkName)), true, stored))
        *error = CUserAdmin::tr("The backup in %1 has no valid check.txt.").arg(folder);
    else
        return true;
    return false;
}

}  // namespace

bool CUserAdmin::ReadBackupSet(const QString &folder, const stepFunction &step) const
{
    // One file at a time: the set may hold years of audit trail.
    const QFileInfoList set = BackupSet(folder);
    quint32 stored = 0;
    if (QString error; !CheckValue(folder, set, &stored, &error))
        return Fail(error);
    quint32 total = 0;
    int read = 0;
    for (const QFileInfo &info : set) {
        QByteArray bytes;
        QString error;
        if (!ReadWhole(info.filePath(), &bytes, &error))
            return Fail(error);
        total += Checksum(bytes);
        qDebug() << QStringLiteral("CheckRestoreIntegrity: %1 - %2").arg(RestoredName(info.fileName())).arg(qint32(total));
        if (step)
            step(++read, int(set.size()));
    }
    qDebug() << QStringLiteral("checksum: %1 - %2").arg(qint32(~stored)).arg(qint32(total));
    if (total != ~stored)
        return Fail(tr("The backup in %1 does not match its check.txt.").arg(folder));
    return true;
}

bool CUserAdmin::CheckRestoreIntegrity(const QString &folder)
{
    return ReadBackupSet(folder);
}

bool CUserAdmin::Restore(const QString &folder, QStringList *restored)
{
    if (restored)
        restored->clear();
    return CheckAdminRight() && RestoreFrom(folder, restored);
}

bool CUserAdmin::RestoreFrom(const QString &folder, QStringList *restored, const stepFunction &step)
{
    if (restored)
        restored->clear();
    const QFileInfoList set = BackupSet(folder);
    quint32 stored = 0;
    if (QString error; !CheckValue(folder, set, &stored, &error))
        return Fail(error);
    // The check value is a byte sum anybody can recompute: it tells a damaged
    // or incomplete copy, not an edited one. So the audit trail is only ever
    // added to: a day the folder lacks comes from the backup, a day it holds
    // stays as it is (with what was written since the backup) when it begins
    // with the backup's copy, and any other difference stops the restore before
    // a single file is put in place. Only the users file is replaced.
    const QString usersName = QFileInfo(m_usersFile).fileName();
    const auto targetOf = [this](const QFileInfo &info) {
        return m_folder + QLatin1Char('/') + RestoredName(info.fileName());
    };
    // The files to write, known before any is read: each is written whole
    // beside the one it replaces, so the folder needs room for all of them.
    qint64 needed = 0;
    int writes = 0;
    for (const QFileInfo &info : set) {
        const QString target = targetOf(info);
        if (RestoredName(info.fileName()) == usersName || !QFileInfo::exists(target)) {
            needed += info.size();
            ++writes;
        }
    }
    QString roomRefusal;
    if (const qint64 available = ShortOfRoom(m_folder, needed); available >= 0)
        roomRefusal = tr("Nothing was restored: the restore needs %1 bytes, and %2 has %3 bytes free.")
                          .arg(QString::number(needed), QDir::toNativeSeparators(m_folder), QString::number(available));

    // Each file of the set is read once: its bytes count for the check and
    // are compared with the live day, or written beside their target, which
    // they take the place of only once the whole set has passed the check.
    // What was checked is exactly what is written. A refusal found on the way
    // stops the writing; the reading goes on, so that a damaged backup is said
    // to be damaged first.
    const int steps = int(set.size()) + writes;
    int done = 0;
    quint32 total = 0;
    QString dayRefusal, usersRefusal;
    // Each file written beside its target, with the backup's file it came from.
    std::vector<std::pair<std::unique_ptr<SavedFile::Staged>, QString>> staged;
    std::pair<std::unique_ptr<SavedFile::Staged>, QString> stagedUsers;
    for (const QFileInfo &info : set) {
        const QString restoredName = RestoredName(info.fileName());
        const QString target = targetOf(info);
        QByteArray bytes;
        QString error;
        if (!ReadWhole(info.filePath(), &bytes, &error))
            return Fail(error);
        total += Checksum(bytes);
        qDebug() << QStringLiteral("CheckRestoreIntegrity: %1 - %2").arg(restoredName).arg(qint32(total));
        if (step)
            step(++done, steps);
        const bool refused = !dayRefusal.isEmpty() || !usersRefusal.isEmpty() || !roomRefusal.isEmpty();
        const auto stage = [&]() {
            if (!m_detached && !HasFiles()) {
                error = tr("The file %1 cannot be written: no file services.").arg(target);
                return std::unique_ptr<SavedFile::Staged>();
            }
            auto file = std::make_unique<SavedFile::Staged>(target);
            if (!file->Write(bytes, &error))
                return std::unique_ptr<SavedFile::Staged>();
            return file;
        };
        if (restoredName == usersName) {
            // The restored users file is read at the next start: one this
            // program cannot read, or without a user who can log in, would
            // lock everybody out.
            QList<userStruct> restoredUsers, restoredRemoved;
            QHash<QString, QString> ciphers;
            const QString errorBefore = m_errorText;
            const bool readable = ParseUsers(bytes, info.filePath(), &restoredUsers, &restoredRemoved, &ciphers);
            m_errorText = errorBefore;
            const QString path = QDir::toNativeSeparators(info.filePath());
            if (!readable)
                usersRefusal = tr("Nothing was restored: the users file %1 in the backup cannot be read by this "
                                  "program, and nobody could log in after the restore.")
                                   .arg(path);
            else if (restoredUsers.isEmpty())
                usersRefusal = tr("Nothing was restored: the users file %1 in the backup holds no user who can log in.")
                                   .arg(path);
            else if (!refused && !(stagedUsers = {stage(), info.filePath()}).first)
                return Fail(error);
            continue;
        }
        if (!dayRefusal.isEmpty())
            continue;
        // The trail is never written through a link, not even one to nothing.
        if (QFileInfo(target).isSymLink()) {
            dayRefusal = tr("Nothing was restored: %1 is a link, not a file.").arg(QDir::toNativeSeparators(target));
            continue;
        }
        if (!QFileInfo::exists(target)) {
            if (!refused) {
                staged.emplace_back(stage(), info.filePath());
                if (!staged.back().first)
                    return Fail(error);
            }
            continue;
        }
        // The live day as the trail's own reader takes it: never through a link.
        QByteArray live;
        if (!DeviceFile::ReadCapped(target, kLargestAdminFile, DeviceFile::Links::Refuse, &live))
            dayRefusal = tr("Nothing was restored: the file %1 cannot be read.").arg(QDir::toNativeSeparators(target));
        else if (!live.startsWith(bytes))
            dayRefusal = tr("Nothing was restored: %1 does not begin with its copy %2 in the backup. An audit trail "
                            "file is never overwritten or shortened; compare the two files.")
                             .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(info.filePath()));
    }
    qDebug() << QStringLiteral("checksum: %1 - %2").arg(qint32(~stored)).arg(qint32(total));
    if (total != ~stored)
        return Fail(tr("The backup in %1 does not match its check.txt.").arg(folder));
    for (const QString &refusal : {dayRefusal, usersRefusal, roomRefusal}) {
        if (!refusal.isEmpty())
            return Fail(refusal);
    }
    // The users file is replaced as a change of it: no other program reads
    // it and writes its change back over the restore meanwhile. It goes
    // last: a day that cannot be added leaves the users as they are.
    HeldLock lock(LockPath());
    if (stagedUsers.first && !LockUsersFile(&lock))
        return false;
    if (stagedUsers.first)
        staged.push_back(std::move(stagedUsers));
    for (const auto &[file, source] : staged) {
        qDebug() << QStringLiteral("copy: %1 - %2").arg(source, file->Path());
        QString error;
        if (!file->Commit(&error))
            return Fail(error);
        const QString name = QFileInfo(file->Path()).fileName();
        if (name == usersName)
            m_usersFileRestored = true;
        if (restored)
            restored->append(name);
        if (step)
            step(++done, steps);
    }
    return true;
}
