// The audit line of a run that writes a logger, kept on this computer from
// before the run's first write to the logger until the run writes its own
// line. A program that ends in between (killed, crashed, the power lost)
// leaves the record behind, and the next start puts its line into the trail.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CUserAdmin;
class HeldLock;
namespace SavedFile {
class BeforeRename;
}
struct auditUserStruct;

class UnfinishedWrite
{
public:
    UnfinishedWrite();
    // A record never ended stays on disk for the next start: its run wrote no
    // line of its own.
    ~UnfinishedWrite();
    UnfinishedWrite(const UnfinishedWrite &) = delete;
    UnfinishedWrite &operator=(const UnfinishedWrite &) = delete;

    // Stores line, the one the run writes when it fails, under user (with
    // the time) before the run writes the logger; false, with the reason in
    // *error, when it could not be stored. A record still held is ended first.
    bool Begin(const QString &line, const auditUserStruct &user, QString *error);
    // The same for a run that puts a file at path: a program that ends
    // before the run's own lines leaves done as its lines, in their order,
    // when the file there is the run's, line when it is not (none when line
    // is empty: the change did not happen). The file there is the run's only
    // when it is one the run's commit made, noted as the commit comes to its
    // rename: a file another program put there while this one waited for the
    // file, or after it ended, is not the run's.
    bool Begin(const QString &line, const QStringList &done, const QString &path, const auditUserStruct &user,
               QString *error);
    // The run is about to write its own line into admin's trail: the record
    // notes it, so that a program ending after that line and before End()
    // does not give the run a second line at the next start. A line of done
    // is noted with its place: the next start writes the ones after it.
    // The lines of a change of the same file kept by EndFailed() whose file
    // this run's carries on go into the trail first.
    void Writing(const QString &ownLine, CUserAdmin *admin);
    // The run wrote its own line (or it could not, and the user was told so):
    // the record goes.
    void End();
    // The run failed: the record goes as End() says, unless the file at the
    // path it names is the run's (its disk took the new file and then refused
    // to confirm it, and refused the way back): the record then stays for the
    // next start, which writes its lines while the new file, or one this
    // program put there after it, is still in place; a later change of the
    // same file writes them before its own. With admin, its users file is
    // compared by what it holds.
    void EndFailed(const CUserAdmin *admin = nullptr);

    // Every record a program left when it ended in the middle of its run goes
    // into the trail, under the user who ran it, at the time it is written,
    // and is then removed. Records of runs still going, in this program or in
    // another one on this computer, stay; so does one whose line could not be
    // written.
    static void AuditLeftovers(CUserAdmin *admin);
    // Where the records are kept: the program's data folder on this computer.
    static QString Folder();

private:
    // A change whose line depends on its file: the commit is about to put
    // the new file, made, in place.
    void Renaming(const QByteArray &made);

    QString m_path;
    QJsonObject m_record;
    QByteArray m_before;  // the file the change replaces, as it held before
    int m_nextDone = 0;  // where the next line of done is looked for
    std::unique_ptr<HeldLock> m_lock;
    std::unique_ptr<SavedFile::BeforeRename> m_renaming;
};

// What a program owes to a file elsewhere when it closes (kind: the records'
// own name ending, such as the production log's lines), kept for the next
// start in the records' folder, committed as every record is and held under
// its own lock while a program keeps it: a second program started meanwhile
// leaves it alone.
class OwedRecord
{
public:
    OwedRecord(const OwedRecord &) = delete;
    OwedRecord &operator=(const OwedRecord &) = delete;
    ~OwedRecord();

    // The records of kind no running program holds, oldest first, each now
    // held by this program; an unreadable one stays where it is.
    static std::vector<std::unique_ptr<OwedRecord>> Take(const QString &kind);
    // A record of kind not stored yet.
    static std::unique_ptr<OwedRecord> Make(const QString &kind);

    const QJsonObject &Record() const { return m_record; }
    // Commits record in place of the one stored; false, with the reason in
    // *error, when it could not (the one stored before stays whole).
    bool Store(const QJsonObject &record, QString *error);
    // The record goes: nothing is owed any more. False when the disk would
    // not let go of it: it stays for the next start, holding what it held.
    bool Remove();

private:
    explicit OwedRecord(const QString &kind);
    QString m_kind;
    QString m_path;
    QJsonObject m_record;
    std::unique_ptr<HeldLock> m_lock;
};
