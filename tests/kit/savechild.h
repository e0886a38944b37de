// Saves run in a child process of the test, under the kill-at library
// (kit/killat.c, preloaded) or a file-size limit: the parent starts the child,
// the child performs one save and tells how it went and which calls it made.
//
// The child is the test program itself, started with "--save-child <save>
// <folder> <version> <limit>"; its main() hands such a run to SaveChild::Main
// (VEXLO_SAVECHILD_TEST_MAIN writes that main()).
#pragma once

#include "kit/failat.h"
#include "kit/testmain.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace SaveChild {

// How a child run ended.
struct Outcome {
    bool started = false;
    bool killed = false;  // ended by SIGKILL
    bool saved = false;   // the save reported success
    QString error;        // the save's message when it failed
    // "write", "sync", "rename", "unlink" on files below the folder; "link",
    // "create", "mkdir" below the failure injector's folder
    QHash<QString, long> calls;
    long failed = 0;             // calls the failure injector made fail
};

// Where the save should stop: a call kind of kit/killat.c ("write", "sync",
// "rename", "renamed", "unlink") and its number from 1; an empty kind kills nowhere.
struct KillAt {
    QString call;
    long at = 0;
};

// Runs save <name> of the child in folder: version 0 or 1 of the content, killed
// as asked, under a file-size limit when limit > 0, with the calls of fail
// failing (kit/failat.h; below fail's folder, or countIn's), with the
// program's clock at now when it is valid (else the clock the test's main()
// gives its children). Calls count on files below countIn (folder when empty).
Outcome Run(const QString &name, const QString &folder, int version, const KillAt &kill = {}, qint64 limit = 0,
            const QString &countIn = QString(), const FailAt::Spec &fail = {}, const QDateTime &now = QDateTime());

// One save of several run at once on the same folder (their home): each in
// its own child, with the calls of fail failing there.
struct Together {
    QString name;
    int version = 0;
    FailAt::Spec fail = {};
};
// Runs the saves at once: every child prepares its save and waits until all
// of them are ready, then they all save together. The outcomes, in the order
// of runs.
QList<Outcome> RunTogether(const QList<Together> &runs, const QString &folder);

// Makes the lock files below folder a minute old, as they are when the
// program starts again a while after it was killed: a lock file the kill cut
// short counts as stale only once it is older than the settings' lock wait
// (30 s). False when one cannot be changed.
bool AgeLocks(const QString &folder);

// The names beside the file at path that a stopped save of it may leave: the
// program's scratch files and second names ("<name>.~" and six letters or
// digits) and the toolkit's scratch files ("<name>." and six letters or
// digits); not the lock files.
QStringList ScratchBeside(const QString &path);

// Whether the file at relative (below a child's folder, its home) lies in one
// of the program's own folders, where the toolkit's scratch files are removed
// too.
bool InOwnFolder(const QString &relative);
// Whether a scratch name of the toolkit's ("<name>." and six letters) ends in
// letters shaped as a word ("backup", "BACKUP", "Backup"): saves take such a
// name for a person's copy and leave it in place, in every folder.
bool WordShaped(const QString &name);

// In the child: a save is prepared (the files it needs set up, nothing of the
// save itself written), then done; false with *error when it failed.
using Save = std::function<bool(QString *error)>;
using Prepare = std::function<Save(const QString &folder, int version)>;

// Runs the child when the arguments ask for it: the prepared save under the
// kill-at library's count and the limit, the outcome on standard output. The
// saves are looked up by name. Returns -1 when this is no child run.
int Main(int argc, char *argv[], const QHash<QString, Prepare> &saves);

// Sets HOME and the XDG folders of a child to its folder before the
// application starts; true for a child run.
bool PrepareChildEnvironment(int argc, char *argv[]);

// What a reader of a save's file gets from it (the bytes, unless a save names
// another reading).
using Reader = std::function<QByteArray(const QString &save, const QString &path)>;
QByteArray Bytes(const QString &save, const QString &path);

// The case tables of a test's saves, each writing one file (path below the
// child's folder, by save name). Each check runs version 0 of the save whole,
// then version 1 stopped as the row says; the file must be the earlier one
// byte for byte or the whole new one, with nothing left beside it that the
// program could take for it.
class Table
{
public:
    Table(const QHash<QString, QString> &targets, Reader reader = Bytes);

    // Columns save, call, point, whole: each save killed at its first, a middle
    // and its last write, at the sync of the new file (the middle sync), just before the rename
    // that puts it in place (the earlier file stays) and just after it (the
    // whole new file is there). The save run again afterwards succeeds; run
    // once more two days later by the program's clock, it leaves no scratch
    // file beside its file (beside a user's documents, a name of the toolkit's
    // form that a kill before its rename left stays: it may be the user's).
    void AddKillRows() const;
    void Killed();
    // Column save: one row per save.
    void AddSaveRows() const;
    // A full disk (room for more than the earlier file, less than the new one):
    // the save fails with a message, the earlier file stays.
    void FullDisk();
    // The file's folder cannot be written: the same.
    void ReadOnlyFolder();
    // Columns save, call, error: every call of one kind the save makes in
    // its file's folder ("write", "sync", "rename", "link", "create",
    // "unlink") refused, as a failing medium (EIO), a full disk (ENOSPC) and
    // a file system turned read-only (EROFS) answer; a kind the save does not
    // make has no row. Refused before the rename, the save fails with the
    // system's reason and leaves the folder as it was; the removal of the
    // earlier file's second name refused, the save stores the new file and
    // the scratch name left goes with a save two days later. Either way the
    // same save then stores the file.
    void AddRefusedRows();
    void Refused();
    // Columns save, error: the saves that make their file's folder where it
    // is not yet, each with the folder's creation refused: the save fails
    // with the system's reason, no file is there, and the same save then
    // makes the folder and stores the file.
    void AddFolderRows();
    void FolderRefused();

private:
    struct Reference {
        QByteArray content;
        qint64 size = 0;
        QHash<QString, long> calls;
    };
    // The whole new file and the calls its save makes, from a save nobody stops.
    const Reference &ReferenceOf(const QString &save);

    QHash<QString, QString> m_targets;
    Reader m_reader;
    QHash<QString, Reference> m_references;
    // Whether a save makes its file's folder where it is not yet.
    QHash<QString, bool> m_makesFolder;
};

}  // namespace SaveChild

// The main() of a test program whose saves run in its children. Started with
// a child's arguments, the program is that child (its HOME the child's
// folder) and performs the save it names, one of those saves() returns;
// otherwise it runs the test TestObject in a fresh HOME. Once the
// application and the seams are there, setUp(child) runs in both, child
// saying which of the two this is.
#define VEXLO_SAVECHILD_TEST_MAIN(TestObject, saves, setUp)                                         \
    int main(int argc, char *argv[])                                                                \
    {                                                                                               \
        const bool child = SaveChild::PrepareChildEnvironment(argc, argv);                          \
        if (!child)                                                                                 \
            TestKit::PrepareEnvironment();                                                          \
        VEXLO_TEST_APPLICATION app(argc, argv);                                                     \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                    \
        TestKit::InstallSeams();                                                                    \
        VEXLO_TEST_WINDOW_SEAMS();                                                                  \
        (setUp)(child);                                                                             \
        if (child)                                                                                  \
            return SaveChild::Main(argc, argv, saves());                                            \
        TestObject test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                  \
        return QTest::qExec(&test, TestKit::TestArguments(*test.metaObject(), argc, argv));         \
    }
