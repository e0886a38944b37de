#include "app/unfinishedwrite.h"

#include "admin/audittext.h"
#include "admin/cuseradmin.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/heldlock.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace {

// The most a record is committed with, and read with at the next start: a
// record of work owed holds what piles up while a file elsewhere refuses it,
// such as a production log's lines held back for a whole shift, and a change's
// lines can name whole lists of settings, such as the profiles.
constexpr qint64 kLargestRecord = 16 * 1024 * 1024;

// Makes the records' folder where it is not yet; false, with the reason in
// error, when it cannot be made.
bool MadeRecordsFolder(const QString &folder, QString *error)
{
    errno = 0;
    if (FileModes::MakeFolder(folder, true))
        return true;
    const int err = errno;
    *error = err == 0 ? QCoreApplication::translate("UnfinishedWrite", "Cannot make the folder %1.")
                            .arg(QDir::toNativeSeparators(folder))
                      : QCoreApplication::translate("UnfinishedWrite", "Cannot make the folder %1: %2")
                            .arg(QDir::toNativeSeparators(folder), SystemReason::Of(err));
    return false;
}

// Why a record's lock could not be taken: the system's reason when the lock
// file could not be made or locked.
QString LockRefusal(const QString &record, const HeldLock &lock)
{
    return lock.Reason().isEmpty()
               ? QCoreApplication::translate("UnfinishedWrite", "Cannot lock %1.").arg(QDir::toNativeSeparators(record))
               : QCoreApplication::translate("UnfinishedWrite", "Cannot lock %1: %2")
                     .arg(QDir::toNativeSeparators(record), lock.Reason());
}

// The lock a run holds on its record for as long as it goes: free to take
// once its program has ended, whatever process id the next start gets.
std::unique_ptr<HeldLock> LockOf(const QString &record)
{
    return std::make_unique<HeldLock>(record + QStringLiteral(".lock"));
}

// Stores record at path; false, with the reason in *error, when it could not.
// A record larger than the next start reads is refused.
bool Store(const QString &path, const QJsonObject &record, QString *error)
{
    const QByteArray bytes = QJsonDocument(record).toJson();
    if (bytes.size() > kLargestRecord) {
        *error = QCoreApplication::translate("UnfinishedWrite", "Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path), SystemReason::Of(EFBIG));
        return false;
    }
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !SavedFile::Commit(&file, &reason)) {
        *error = QCoreApplication::translate("UnfinishedWrite", "Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(path), reason.isEmpty() ? SavedFile::Reason(&file) : reason);
        return false;
    }
    return true;
}

// The lines a run that put its file in place writes, in their order: one is
// kept as a text, several as a list.
QStringList DoneLines(const QJsonObject &record)
{
    const QJsonValue done = record.value(QStringLiteral("done"));
    if (!done.isArray())
        return done.toString().isEmpty() ? QStringList() : QStringList{done.toString()};
    QStringList lines;
    for (const QJsonValue &line : done.toArray())
        lines << line.toString();
    return lines;
}

// The record notes line as about to go into admin's trail (the line at of its
// done lines, when it is one of them): where the trail of today ends now.
QJsonObject Writing(QJsonObject record, const QString &line, const CUserAdmin &admin, int at = -1)
{
    const QDate today = Clock::Now().date();
    record.insert(QStringLiteral("writing"), line);
    if (at >= 0)
        record.insert(QStringLiteral("writingAt"), at);
    else
        record.remove(QStringLiteral("writingAt"));
    record.insert(QStringLiteral("trailDay"), today.toString(Qt::ISODate));
    record.insert(QStringLiteral("trailSize"), QFileInfo(admin.AuditFilePath(today)).size());
    return record;
}

// Did the line the record noted as about to be written reach admin's trail,
// under the record's user, after where the trail then ended (or in the next
// day's file, for a line written across midnight)?
bool AlreadyWritten(const QJsonObject &record, const CUserAdmin &admin)
{
    const QString line = record.value(QStringLiteral("writing")).toString();
    const QDate day = QDate::fromString(record.value(QStringLiteral("trailDay")).toString(), Qt::ISODate);
    if (line.isEmpty() || !day.isValid())
        return false;
    // As the trail writes it: a name or line holding a formatting character
    // (a soft hyphen, a direction mark) stands there escaped.
    const QString name = record.value(QStringLiteral("fullName")).toString();
    const QByteArray entry = (QStringLiteral(" - User: ") + EscapeAuditText(name) + QLatin1Char('\n')
                              + EscapeAuditText(line) + QStringLiteral("\n\n"))
                                 .toUtf8();
    const qint64 size = record.value(QStringLiteral("trailSize")).toInteger(-1);
    // The trail's bytes as they stand: the size noted counts bytes, and bytes
    // another program wrote that are not UTF-8 would not read back as they are.
    const auto trail = [&admin](const QDate &date) {
        QByteArray bytes;
        DeviceFile::ReadCapped(admin.AuditFilePath(date), CUserAdmin::kLargestAdminFile, DeviceFile::Links::Refuse,
                               &bytes);
        return bytes;
    };
    return (size >= 0 && trail(day).mid(size).contains(entry)) || trail(day.addDays(1)).contains(entry);
}

// Whether the file at the record's path is the run's: one its commit made
// as it came to the rename. A record that names no such file (kept by an
// earlier version) takes any file there other than the one before.
bool FileIsTheRuns(const QJsonObject &record)
{
    const QString target = record.value(QStringLiteral("file")).toString();
    if (target.isEmpty() || !record.value(QStringLiteral("renaming")).toBool(true))
        return false;
    if (!record.contains(QStringLiteral("made"))) {
        const QByteArray state = DeviceFile::State(target);
        return !state.isEmpty() && state != record.value(QStringLiteral("before")).toString().toLatin1();
    }
    const QJsonArray made = record.value(QStringLiteral("made")).toArray();
    return std::any_of(made.cbegin(), made.cend(), [&target](const QJsonValue &identity) {
        return SavedFile::IsFile(target, identity.toString().toLatin1());
    });
}

// The digest of the bytes of the file at path, as the program reads it (a
// link taken for what it points to); empty when it cannot be read.
QString ContentDigest(const QString &path)
{
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, CUserAdmin::kLargestAdminFile, DeviceFile::Links::Follow, &bytes))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// What a file of bytes at path holds, one field a line: the users of admin's
// users file field by field, the lines of any other file (a settings file
// holds a key a line).
QStringList HeldFields(const QString &path, const QByteArray &bytes, const CUserAdmin *admin)
{
    if (admin && !path.isEmpty() && QFileInfo(path).absoluteFilePath() == QFileInfo(admin->m_usersFile).absoluteFilePath())
        return admin->HeldFields(bytes);
    QStringList lines;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines << QString::fromUtf8(line);
    }
    return lines;
}

// The digests of fields, each once.
QSet<QString> FieldDigests(const QStringList &fields)
{
    QSet<QString> digests;
    for (const QString &field : fields)
        digests.insert(QString::fromLatin1(
            QCryptographicHash::hash(field.toUtf8(), QCryptographicHash::Sha256).toHex()));
    return digests;
}

// Whether the change of a record kept after its failure is carried on by the
// file at its path: its file stood when the record was kept, and the file
// there now is another program's put in its place since, which holds the
// change: each field the change set is there and none it took away (a
// commit made from the file that held the change, with a change of its own
// or none), not the file from before the change come back, nor one made from
// it (the change undone, a backup restored, another program's change of the
// file from before). A record that noted no fields takes any file there whose
// bytes differ from the one before. What the file holds tells it, not its
// number on the disk: the change set the earlier file's number free, and the
// disk gives it to a new file, often the very next one made (a backup
// restored over it).
bool FileCarriesTheChange(const QJsonObject &record, const CUserAdmin *admin)
{
    if (!record.value(QStringLiteral("stood")).toBool() || !record.contains(QStringLiteral("before")))
        return false;
    const QString target = record.value(QStringLiteral("file")).toString();
    const QByteArray state = DeviceFile::State(target);
    if (state.isEmpty())
        return false;
    const QJsonArray adds = record.value(QStringLiteral("adds")).toArray();
    const QJsonArray drops = record.value(QStringLiteral("drops")).toArray();
    if (adds.isEmpty() && drops.isEmpty()) {
        // Bytes from before that could not be read leave only the number to
        // go by.
        const QString before = record.value(QStringLiteral("beforeDigest")).toString();
        if (before.isEmpty())
            return state != record.value(QStringLiteral("before")).toString().toLatin1();
        return ContentDigest(target) != before;
    }
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(target, CUserAdmin::kLargestAdminFile, DeviceFile::Links::Follow, &bytes))
        return false;
    const QStringList fields = HeldFields(target, bytes, admin);
    if (fields.isEmpty())
        return false;
    const QSet<QString> held = FieldDigests(fields);
    const auto in = [&held](const QJsonValue &digest) { return held.contains(digest.toString()); };
    return std::all_of(adds.cbegin(), adds.cend(), in) && std::none_of(drops.cbegin(), drops.cend(), in);
}

// The record noting what the change of its file set and took away, field by
// field: the file before the change held before, the file there now (the
// change's own) holds now. Unchanged when either cannot be read.
QJsonObject Change(QJsonObject record, const QByteArray &before, const CUserAdmin *admin)
{
    const QString target = record.value(QStringLiteral("file")).toString();
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(target, CUserAdmin::kLargestAdminFile, DeviceFile::Links::Follow, &bytes))
        return record;
    const QStringList now = HeldFields(target, bytes, admin);
    const QStringList earlier = before.isEmpty() ? QStringList() : HeldFields(target, before, admin);
    if (now.isEmpty() || (!before.isEmpty() && earlier.isEmpty()))
        return record;
    const QSet<QString> set = FieldDigests(now);
    const QSet<QString> taken = FieldDigests(earlier);
    QJsonArray adds, drops;
    for (const QString &digest : set)
        if (!taken.contains(digest))
            adds.append(digest);
    for (const QString &digest : taken)
        if (!set.contains(digest))
            drops.append(digest);
    record.insert(QStringLiteral("adds"), adds);
    record.insert(QStringLiteral("drops"), drops);
    return record;
}

// The record noting that made is about to take the place of its file, and,
// at the first such file, which file was there before and what it held.
QJsonObject Made(QJsonObject record, const QByteArray &made)
{
    if (!record.contains(QStringLiteral("before"))) {
        const QString target = record.value(QStringLiteral("file")).toString();
        record.insert(QStringLiteral("before"), QString::fromLatin1(DeviceFile::State(target)));
        if (const QString digest = ContentDigest(target); !digest.isEmpty())
            record.insert(QStringLiteral("beforeDigest"), digest);
    }
    QJsonArray files = record.value(QStringLiteral("made")).toArray();
    files.append(QString::fromLatin1(made));
    record.insert(QStringLiteral("renaming"), true);
    record.insert(QStringLiteral("made"), files);
    return record;
}

// A record of a change said to have failed whose file stands, kept for the
// next start while this program runs: a file this program puts there later
// is made from the one there, and carries the change on.
struct KeptRecord {
    QString path;
    QJsonObject record;
    std::unique_ptr<HeldLock> lock;
    std::unique_ptr<SavedFile::BeforeRename> watcher;
};

// Never destroyed: the program's end gives up the locks.
QList<KeptRecord *> &KeptRecords()
{
    static auto *kept = new QList<KeptRecord *>;
    return *kept;
}

// A kept record's fields change on the thread that renames its file (a
// restore runs beside the window) and are read on the window's thread.
std::mutex &KeptRecordLock()
{
    static std::mutex lock;
    return lock;
}

QJsonObject RecordOf(const KeptRecord &kept)
{
    const std::lock_guard<std::mutex> lock(KeptRecordLock());
    return kept.record;
}

// Writes the lines of the record stored at path into the trail, as far as
// they are owed: the run's lines when its file is the one there, else its
// failure line; the record goes once they are written. True when it went.
bool AuditRecord(const QString &path, const QJsonObject &record, CUserAdmin *admin)
{
    // A run that came as far as writing its own line had finished every
    // write of the logger: that line says what happened, not the failure
    // kept for a run ended before. A change whose lines were being written
    // goes on from the one noted.
    const QString noted = record.value(QStringLiteral("writing")).toString();
    const QString target = record.value(QStringLiteral("file")).toString();
    const QStringList done = DoneLines(record);
    const int at = record.value(QStringLiteral("writingAt")).toInt(-1);
    QStringList lines{noted.isEmpty() ? record.value(QStringLiteral("line")).toString() : noted};
    int from = 0;
    bool ofDone = false;
    if (!noted.isEmpty() && at >= 0 && at < done.size() && done.at(at) == noted) {
        lines = done;
        from = at;
        ofDone = true;
    } else if (noted.isEmpty() && (FileIsTheRuns(record) || FileCarriesTheChange(record, admin))) {
        // A run that put a file in place and ended before its lines. A
        // change that had not come as far as its rename made no file
        // there, and one replaced since by another program's is not,
        // unless the change stood in the file that program's was made from.
        lines = done;
        ofDone = true;
    }
    // A change that has no line of its own unless its file was replaced
    // ended before that: nothing happened.
    if (!ofDone && lines.constFirst().isEmpty() && noted.isEmpty() && !target.isEmpty() && !done.isEmpty()) {
        QFile::remove(path);
        return true;
    }
    const auditUserStruct user{record.value(QStringLiteral("user")).toString(),
                               record.value(QStringLiteral("fullName")).toString()};
    if (lines.isEmpty() || lines.join(QString()).isEmpty() || user.userName.isEmpty()) {
        qWarning().noquote() << "An unreadable record of an unfinished logger write is kept:" << path;
        return false;
    }
    // The line went in before a program ended between it and the removal.
    if (AlreadyWritten(record, *admin))
        ++from;
    bool written = true;
    for (int i = from; i < lines.size() && written; ++i) {
        QString error;
        if (!Store(path, ::Writing(record, lines.at(i), *admin, ofDone ? i : -1), &error))
            qWarning().noquote() << error;
        written = admin->AddMessageInAuditTrail(lines.at(i), user);
        if (!written)
            qWarning().noquote() << "Not recorded in the audit trail:" << lines.at(i) << admin->ErrorText();
    }
    if (written)
        QFile::remove(path);
    return written;
}

}  // namespace

UnfinishedWrite::UnfinishedWrite() = default;

UnfinishedWrite::~UnfinishedWrite() = default;

QString UnfinishedWrite::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Vexlo/VexloManager/Unfinished");
}

bool UnfinishedWrite::Begin(const QString &line, const auditUserStruct &user, QString *error)
{
    return Begin(line, QStringList(), QString(), user, error);
}

bool UnfinishedWrite::Begin(const QString &line, const QStringList &done, const QString &path,
                            const auditUserStruct &user, QString *error)
{
    End();
    const QString folder = Folder();
    if (!MadeRecordsFolder(folder, error))
        return false;
    static int s_count = 0;
    const QDateTime now = Clock::NowUtc();
    const QString recordPath = QStringLiteral("%1/%2-%3-%4.json")
                                   .arg(folder)
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(now.toMSecsSinceEpoch())
                                   .arg(++s_count);
    std::unique_ptr<HeldLock> lock = LockOf(recordPath);
    if (!lock->TryLock(0)) {
        *error = LockRefusal(recordPath, *lock);
        return false;
    }
    QJsonObject record{{QStringLiteral("line"), line},
                       {QStringLiteral("user"), user.userName},
                       {QStringLiteral("fullName"), user.fullName},
                       {QStringLiteral("started"), now.toString(Qt::ISODateWithMs)}};
    if (!path.isEmpty()) {
        record.insert(QStringLiteral("file"), path);
        if (done.size() == 1)
            record.insert(QStringLiteral("done"), done.constFirst());
        else
            record.insert(QStringLiteral("done"), QJsonArray::fromStringList(done));
        record.insert(QStringLiteral("renaming"), false);
    }
    if (!Store(recordPath, record, error))
        return false;
    m_path = recordPath;
    m_record = record;
    m_nextDone = 0;
    m_lock = std::move(lock);
    if (!path.isEmpty())
        m_renaming =
            std::make_unique<SavedFile::BeforeRename>(path, [this](const QByteArray &made) { Renaming(made); });
    return true;
}

void UnfinishedWrite::Renaming(const QByteArray &made)
{
    if (m_path.isEmpty())
        return;
    // What the file held before the change, to tell later what the change set.
    if (!m_record.contains(QStringLiteral("before"))) {
        m_before.clear();
        DeviceFile::ReadCapped(m_record.value(QStringLiteral("file")).toString(), CUserAdmin::kLargestAdminFile,
                               DeviceFile::Links::Follow, &m_before);
    }
    const QJsonObject record = Made(m_record, made);
    QString error;
    if (Store(m_path, record, &error)) {
        m_record = record;
        return;
    }
    // Not noted, the record would take the change for one that never came
    // this far: the change goes on with its line kept in memory only.
    qWarning().noquote() << "The trail line of a change is kept in memory only:" << error;
    QFile::remove(m_path);
    m_path.clear();
    m_record = QJsonObject();
    m_lock.reset();
}

void UnfinishedWrite::Writing(const QString &ownLine, CUserAdmin *admin)
{
    if (m_path.isEmpty() || !admin)
        return;
    // A change of the same file said to have failed earlier, whose file stood
    // and is carried on by this one's: its lines come first, as it was made
    // first, rather than after this change's at the next start.
    if (const QString file = m_record.value(QStringLiteral("file")).toString(); !file.isEmpty()) {
        QList<KeptRecord *> &kept = KeptRecords();
        for (qsizetype i = 0; i < kept.size();) {
            KeptRecord *earlier = kept.at(i);
            const QJsonObject record = RecordOf(*earlier);
            if (record.value(QStringLiteral("file")).toString() != file
                || !AuditRecord(earlier->path, record, admin)) {
                ++i;
                continue;
            }
            kept.removeAt(i);
            delete earlier;
        }
    }
    // Not noted, the record keeps its failure line: a second line at worst,
    // never none.
    const int at = int(DoneLines(m_record).indexOf(ownLine, m_nextDone));
    if (at >= 0)
        m_nextDone = at + 1;
    QString error;
    if (!Store(m_path, ::Writing(m_record, ownLine, *admin, at), &error))
        qWarning().noquote() << error;
}

void UnfinishedWrite::End()
{
    m_renaming.reset();
    m_before.clear();
    if (m_path.isEmpty())
        return;
    QFile::remove(m_path);
    m_path.clear();
    m_record = QJsonObject();
    m_nextDone = 0;
    m_lock.reset();
}

void UnfinishedWrite::EndFailed(const CUserAdmin *admin)
{
    if (m_path.isEmpty() || !FileIsTheRuns(m_record)) {
        End();
        return;
    }
    // The change stands: a file another program makes from this one before
    // the next start carries it on, as long as it holds what the change set.
    QJsonObject record = Change(m_record, m_before, admin);
    m_before.clear();
    record.insert(QStringLiteral("stood"), true);
    QString error;
    if (!Store(m_path, record, &error))
        qWarning().noquote() << error;
    else
        m_record = record;
    auto *kept = new KeptRecord{m_path, m_record, std::move(m_lock), nullptr};
    const QPointer<const CUserAdmin> users(admin);
    kept->watcher = std::make_unique<SavedFile::BeforeRename>(
        m_record.value(QStringLiteral("file")).toString(), [kept, users](const QByteArray &made, bool copied) {
            // A copy from elsewhere (a backup restored) of other bytes put in
            // place of the file is not made from it: whether the file there
            // then carries the change, it or one made from it later, is told
            // by what it holds, field by field, as for another program's file.
            // A change whose fields were not noted ends there.
            QJsonObject record = RecordOf(*kept);
            if (record.value(QStringLiteral("replaced")).toBool())
                return;
            // A file made from the one there carries the change on only when
            // that one does: another program may have put a file without it
            // there since (the file from before put back), and the change
            // ends there.
            const bool carried =
                !copied && (FileIsTheRuns(record) || FileCarriesTheChange(record, users.data()));
            if (carried) {
                record = Made(record, made);
            } else {
                record.insert(QStringLiteral("replaced"), true);
                record.insert(QStringLiteral("made"), QJsonArray());
                if (!copied
                    || (record.value(QStringLiteral("adds")).toArray().isEmpty()
                        && record.value(QStringLiteral("drops")).toArray().isEmpty()))
                    record.insert(QStringLiteral("stood"), false);
            }
            QString error;
            const bool stored = Store(kept->path, record, &error);
            if (!stored)
                qWarning().noquote() << error;
            if (stored || !carried) {
                const std::lock_guard<std::mutex> lock(KeptRecordLock());
                kept->record = record;
            }
        });
    KeptRecords().append(kept);
    m_renaming.reset();
    m_path.clear();
    m_record = QJsonObject();
    m_nextDone = 0;
}

void UnfinishedWrite::AuditLeftovers(CUserAdmin *admin)
{
    const QDir folder(Folder());
    if (!admin || !folder.exists())
        return;
    const QStringList records = folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : records) {
        const QString path = folder.filePath(name);
        const std::unique_ptr<HeldLock> lock = LockOf(path);
        if (!lock->TryLock(0))
            continue;
        QFile file(path);
        const QFileInfo info(path);
        if (info.isSymLink() || info.size() > kLargestRecord || !file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "An unreadable record of an unfinished logger write is kept:" << path;
            continue;
        }
        const QJsonObject record = QJsonDocument::fromJson(file.read(kLargestRecord)).object();
        file.close();
        AuditRecord(path, record, admin);
    }
    // What the commits of records gone left beside them (a second name whose
    // removal the disk refused) goes once it is a day old, as a later commit
    // of the record would take it: a record is never committed again.
    for (const QString &name : folder.entryList({QStringLiteral("*.json.~*")}, QDir::Files | QDir::Hidden)) {
        const QString record = folder.filePath(name.left(name.lastIndexOf(QLatin1Char('.'))));
        if (!QFileInfo::exists(record))
            SavedFile::RemoveLeftovers(record);
    }
    // A lock left without its record: the program ended before the record
    // was stored.
    for (const QString &name : folder.entryList({QStringLiteral("*.json.lock")}, QDir::Files | QDir::Hidden)) {
        const QString record = folder.filePath(name).chopped(5);
        if (!QFileInfo::exists(record))
            if (const std::unique_ptr<HeldLock> lock = LockOf(record); lock->TryLock(0))
                lock->Unlock();
    }
}

OwedRecord::OwedRecord(const QString &kind) : m_kind(kind) {}

OwedRecord::~OwedRecord() = default;

std::vector<std::unique_ptr<OwedRecord>> OwedRecord::Take(const QString &kind)
{
    std::vector<std::unique_ptr<OwedRecord>> taken;
    const QDir folder(UnfinishedWrite::Folder());
    if (!folder.exists())
        return taken;
    // Named after the time they were first kept: the name's order is theirs.
    const QStringList names =
        folder.entryList({QStringLiteral("*.") + kind}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        std::unique_ptr<HeldLock> lock = LockOf(path);
        if (!lock->TryLock(0))
            continue;
        QFile file(path);
        const QFileInfo info(path);
        if (info.isSymLink() || info.size() > kLargestRecord || !file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "An unreadable record of work owed is kept:" << path;
            continue;
        }
        QJsonParseError parsed{};
        const QJsonDocument document = QJsonDocument::fromJson(file.read(kLargestRecord), &parsed);
        if (parsed.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning().noquote() << "An unreadable record of work owed is kept:" << path;
            continue;
        }
        std::unique_ptr<OwedRecord> record(new OwedRecord(kind));
        record->m_path = path;
        record->m_record = document.object();
        record->m_lock = std::move(lock);
        taken.push_back(std::move(record));
    }
    return taken;
}

std::unique_ptr<OwedRecord> OwedRecord::Make(const QString &kind)
{
    return std::unique_ptr<OwedRecord>(new OwedRecord(kind));
}

bool OwedRecord::Store(const QJsonObject &record, QString *error)
{
    if (m_path.isEmpty()) {
        const QString folder = UnfinishedWrite::Folder();
        if (!MadeRecordsFolder(folder, error))
            return false;
        static int s_count = 0;
        const QString path = QStringLiteral("%1/%2-%3-%4.%5")
                                 .arg(folder)
                                 .arg(Clock::NowUtc().toMSecsSinceEpoch(), 15, 10, QLatin1Char('0'))
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++s_count)
                                 .arg(m_kind);
        std::unique_ptr<HeldLock> lock = LockOf(path);
        if (!lock->TryLock(0)) {
            *error = LockRefusal(path, *lock);
            return false;
        }
        if (!::Store(path, record, error))
            return false;
        m_path = path;
        m_lock = std::move(lock);
        m_record = record;
        return true;
    }
    if (!::Store(m_path, record, error))
        return false;
    m_record = record;
    return true;
}

bool OwedRecord::Remove()
{
    if (m_path.isEmpty())
        return true;
    // A record the disk would not let go of is taken again at the next
    // start: what it owes is done twice at worst, never not at all.
    const bool stays = !QFile::remove(m_path) && QFileInfo::exists(m_path);
    if (stays)
        qWarning().noquote() << "A record of work owed could not be removed:" << m_path;
    m_path.clear();
    m_record = QJsonObject();
    m_lock.reset();
    return !stays;
}
