// The commit of the program's own files: a write cut short (a full disk) fails
// and leaves the earlier file, byte for byte, with no scratch file beside it;
// a named pipe where the file goes is never replaced; a folder that refuses
// to sync the new name leaves the earlier file in its place; what a stopped
// save left beside its file goes with a later save of it, a user's own file
// never.
#include "kit/failat.h"
#include "kit/filesizelimit.h"
#include "kit/savechild.h"
#include "kit/testmain.h"

#include "platform/clock.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

class TestSavedFile : public QObject
{
    Q_OBJECT

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The file a commit replaces: "earlier", its owner's to read and write
    // and its group's to read.
    static bool WriteEarlier(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("earlier") != 7)
            return false;
        file.close();
        return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    }

    // bytes written to path by a QSaveFile, or a staged file, committed while
    // the calls of spec fail; at least one of them must.
    static void CommitUnder(const FailAt::Spec &spec, bool staged, const QString &path, const QByteArray &bytes,
                            bool *result, QString *reason)
    {
        SavedFile::Staged stagedFile(path);
        QSaveFile saveFile(path);
        if (staged) {
            QVERIFY(stagedFile.Write(bytes, reason));
        } else {
            QVERIFY(saveFile.open(QIODevice::WriteOnly));
            QCOMPARE(saveFile.write(bytes), qint64(bytes.size()));
        }
        FailAt::Fault fault(spec);
        QVERIFY(fault.Armed());
        *result = staged ? stagedFile.Commit(reason) : SavedFile::Commit(&saveFile, reason);
        QVERIFY(fault.Failed() > 0);
    }

private slots:
    void commit_data()
    {
        QTest::addColumn<int>("limit");  // bytes a file may grow to; 0 for none
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("committed");
        QTest::newRow("room for all") << 0 << 1000 << true;
        QTest::newRow("a small file cut short") << 8 << 1000 << false;
        QTest::newRow("a large file cut short") << 4096 << 200000 << false;
        QTest::newRow("exactly the room there is") << 1000 << 1000 << true;
    }
    void commit()
    {
        QFETCH(int, limit);
        QFETCH(int, size);
        QFETCH(bool, committed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        const QByteArray bytes(size, 'x');
        bool result = false;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (limit > 0)
                full = std::make_unique<FileSizeLimit>(rlim_t(limit));
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // In pieces, as the writers stream their files; their own results
            // are left unchecked here: the commit alone must notice.
            for (int at = 0; at < size; at += 1000)
                file.write(bytes.mid(at, 1000));
            result = SavedFile::Commit(&file);
        }
        QCOMPARE(result, committed);
        QCOMPARE(Contents(path), committed ? bytes : QByteArray("earlier"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.bin"});
    }

    // The writers' guard looks before anything is written; the commit looks
    // again, at the moment it would rename over the pipe.
    void noFileInPlaceOfAPipe_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a named pipe") << "link";
        QTest::newRow("pipe put there after the open") << "swapped";
    }
    void noFileInPlaceOfAPipe()
    {
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.txt"));
        const QString pipe = way == QLatin1String("link") ? dir.filePath(QStringLiteral("pipe")) : path;
        if (way == QLatin1String("link"))
            QVERIFY(QFile::link(pipe, path));
        if (way != QLatin1String("swapped"))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QString reason;
        {
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (way == QLatin1String("swapped"))
                QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            QCOMPARE(file.write("bytes"), qint64(5));
            QVERIFY(!SavedFile::Commit(&file, &reason));
        }
        QVERIFY2(reason.contains(QStringLiteral("named pipe")), qPrintable(reason));
        struct stat seen {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &seen), 0);
        QVERIFY(S_ISFIFO(seen.st_mode));
        QCOMPARE(QFileInfo(path).isSymLink(), way == QLatin1String("link"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::System | QDir::Files | QDir::Hidden).size(),
                 way == QLatin1String("link") ? 2 : 1);
    }

    // A file of a set is written beside its target and put in place only on
    // its commit: until then the earlier file stands as it was, and a scratch
    // file not committed is gone with its writer. The file put in place has
    // the earlier file's mode, as a QSaveFile keeps it.
    void staged_data()
    {
        QTest::addColumn<bool>("earlier");  // a file stands at the target
        QTest::addColumn<int>("limit");     // bytes a file may grow to; 0 for none
        QTest::addColumn<bool>("commit");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("committed over the earlier file") << true << 0 << true << true;
        QTest::newRow("committed where there was none") << false << 0 << true << true;
        QTest::newRow("left uncommitted") << true << 0 << false << false;
        QTest::newRow("cut short while written") << true << 4096 << true << false;
    }
    void staged()
    {
        QFETCH(bool, earlier);
        QFETCH(int, limit);
        QFETCH(bool, commit);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        if (earlier)
            QVERIFY(WriteEarlier(path));
        const QByteArray bytes(200000, 'x');
        bool result = false;
        QString error;
        {
            std::unique_ptr<FileSizeLimit> full;
            if (limit > 0)
                full = std::make_unique<FileSizeLimit>(rlim_t(limit));
            SavedFile::Staged file(path);
            result = file.Write(bytes, &error);
            full.reset();
            QCOMPARE(QFile::exists(path), earlier);
            if (earlier)
                QCOMPARE(Contents(path), QByteArray("earlier"));
            if (result && commit)
                result = file.Commit(&error);
        }
        QCOMPARE(result && commit, replaced);
        if (limit > 0)
            QVERIFY2(error.startsWith(QStringLiteral("Cannot write ") + path), qPrintable(error));
        QCOMPARE(Contents(path), replaced ? bytes : earlier ? QByteArray("earlier") : QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 replaced || earlier ? QStringList{"file.bin"} : QStringList());
        if (replaced && earlier)
            QCOMPARE(int(QFile::permissions(path) & 0x7077),
                     int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    }

    // The folder's sync after the rename is the last word of the disk on the
    // new name: refused, the save fails and the file is the one before it,
    // or none where there was none. A disk without hard links (a FAT stick)
    // stores its saves as ever.
    // The syncs of a commit, counted from its start: QSaveFile's (its own
    // file, the folder, the toolkit's own sync, the folder after the rename),
    // a staged file's (its file, the folder, the folder after the rename).
    void folderSyncAfterTheRename_data()
    {
        QTest::addColumn<bool>("staged");
        QTest::addColumn<bool>("earlier");  // a file stands at the target
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("then");  // the kind refused from then on
        QTest::addColumn<bool>("committed");
        QTest::newRow("folder sync after the rename refused, over an earlier file")
            << false << true << "sync" << "4" << "EIO" << "" << false;
        QTest::newRow("folder sync after the rename refused, no earlier file")
            << false << false << "sync" << "4" << "EIO" << "" << false;
        QTest::newRow("staged, folder sync after the rename refused, over an earlier file")
            << true << true << "sync" << "3" << "EIO" << "" << false;
        QTest::newRow("staged, folder sync after the rename refused, no earlier file")
            << true << false << "sync" << "3" << "ENOSPC" << "" << false;
        QTest::newRow("no hard links on the disk") << false << true << "link" << "every" << "EPERM" << "" << true;
        QTest::newRow("staged, no hard links on the disk") << true << true << "link" << "every" << "EPERM" << "" << true;
        // A medium that refuses the second name (it has hard links: the
        // refusal is the disk's, not a file system without them) and then
        // the folder's sync: nothing could take the new file back out, so
        // the commit stops before its rename.
        for (const char *error : {"EIO", "ENOSPC", "EROFS"}) {
            QTest::addRow("second name refused, %s, then the folder sync", error)
                << false << true << "link" << "1" << error << "sync" << false;
            QTest::addRow("staged, second name refused, %s, then the folder sync", error)
                << true << true << "link" << "1" << error << "sync" << false;
        }
    }
    void folderSyncAfterTheRename()
    {
        QFETCH(bool, staged);
        QFETCH(bool, earlier);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        QFETCH(QString, then);
        QFETCH(bool, committed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        const FailAt::Spec spec{call, at, error, dir.path(), QString(), then, error, 0};
        if (earlier)
            QVERIFY(WriteEarlier(path));
        const QByteArray bytes(5000, 'x');
        bool result = false;
        QString reason;
        CommitUnder(spec, staged, path, bytes, &result, &reason);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(result, committed);
        if (!committed) {
            const int code = error == QLatin1String("ENOSPC") ? ENOSPC : error == QLatin1String("EROFS") ? EROFS : EIO;
            QVERIFY2(reason.contains(QString::fromLocal8Bit(std::strerror(code))), qPrintable(reason));
        }
        QCOMPARE(Contents(path), committed ? bytes : earlier ? QByteArray("earlier") : QByteArray());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 committed || earlier ? QStringList{"file.bin"} : QStringList());
        if (earlier)
            QCOMPARE(int(QFile::permissions(path) & 0x7077),
                     int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));

        // The disk answers again: the same save stores the file.
        QSaveFile again(path);
        QVERIFY(again.open(QIODevice::WriteOnly));
        QCOMPARE(again.write(bytes), qint64(bytes.size()));
        QVERIFY(SavedFile::Commit(&again));
        QCOMPARE(Contents(path), bytes);
    }

    // The folder refuses its sync after the rename, and then the way back: the
    // rename that would put the earlier file back, or the removal of the new
    // one where there was none; or the disk has no hard links and kept no
    // earlier file to put back. The save fails, the new file stands all the
    // same, and the message says both. Where the way back is taken, the
    // earlier file stands and the message says only the failure.
    void wayBackRefused_data()
    {
        QTest::addColumn<bool>("staged");
        QTest::addColumn<bool>("earlier");  // a file stands at the target
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("then");  // the kind refused from then on, with EIO
        QTest::addColumn<bool>("left");     // the new file is left in place
        for (const bool staged : {false, true}) {
            const char *kind = staged ? "staged" : "commit";
            const char *folderSync = staged ? "3" : "4";
            QTest::addRow("%s, earlier file not put back", kind)
                << staged << true << "sync" << folderSync << "EIO" << "rename" << true;
            QTest::addRow("%s, new file not taken out", kind)
                << staged << false << "sync" << folderSync << "ENOSPC" << "unlink" << true;
            QTest::addRow("%s, no hard links, folder sync refused", kind)
                << staged << true << "link" << "every" << "EPERM" << "sync" << true;
            QTest::addRow("%s, earlier file put back", kind)
                << staged << true << "sync" << folderSync << "EIO" << "" << false;
        }
    }
    void wayBackRefused()
    {
        QFETCH(bool, staged);
        QFETCH(bool, earlier);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        QFETCH(QString, then);
        QFETCH(bool, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        if (earlier)
            QVERIFY(WriteEarlier(path));
        const QByteArray bytes(5000, 'x');
        const FailAt::Spec spec{call, at, error, dir.path(), QString(), then, QStringLiteral("EIO"), 0};
        bool result = true;
        QString reason;
        QByteArray made;
        const SavedFile::BeforeRename watcher(path, [&made](const QByteArray &identity) { made = identity; });
        CommitUnder(spec, staged, path, bytes, &result, &reason);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!result);
        QCOMPARE(Contents(path), left ? bytes : earlier ? QByteArray("earlier") : QByteArray());
        // The folder's refusal, in the system's words, then what stands.
        const QString refused = QString::fromLocal8Bit(std::strerror(error == QLatin1String("ENOSPC") ? ENOSPC : EIO));
        const QString stands = QStringLiteral("; the new file is there all the same, though the disk did not confirm it");
        QVERIFY2(reason.contains(call == QLatin1String("link") ? QString::fromLocal8Bit(std::strerror(EIO)) : refused),
                 qPrintable(reason));
        QVERIFY2(reason.endsWith(stands) == left, qPrintable(reason));
        // The file there is the one the commit made only where it was left.
        QVERIFY(!made.isEmpty());
        QCOMPARE(SavedFile::IsFile(path, made), left);
        QCOMPARE(SavedFile::TakeLeftInPlace(path), left);
        QVERIFY(!SavedFile::TakeLeftInPlace(path));
    }

    // A file left in place by a commit is answered for only while nothing
    // else happened at its path: a later commit there, failed before its
    // rename or stored, or another program's file put there, ends it.
    void leftInPlaceIsTheLastCommits_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing") << "";
        QTest::newRow("a commit refused before its rename") << "refused";
        QTest::newRow("a staged commit refused before its rename") << "staged refused";
        QTest::newRow("a commit stored") << "stored";
        QTest::newRow("another program's file") << "other";
    }
    void leftInPlaceIsTheLastCommits()
    {
        QFETCH(QString, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        QVERIFY(WriteEarlier(path));
        const auto commit = [&path](const QByteArray &bytes, const FailAt::Spec &spec) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
            const FailAt::Fault fault(spec);
            return SavedFile::Commit(&file);
        };
        const FailAt::Spec wayBack{QStringLiteral("sync"), QStringLiteral("4"), QStringLiteral("EIO"), dir.path(),
                                   QString(), QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        const FailAt::Spec fileSync{QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("EIO"), dir.path(),
                                    QString(), QString(), QStringLiteral("EIO"), 0};
        QVERIFY(!commit("left", wayBack));
        QCOMPARE(Contents(path), QByteArray("left"));
        if (after == QLatin1String("refused")) {
            QVERIFY(!commit("refused", fileSync));
        } else if (after == QLatin1String("staged refused")) {
            SavedFile::Staged file(path);
            QString error;
            QVERIFY(file.Write("refused", &error));
            const FailAt::Fault fault(fileSync);
            QVERIFY(!file.Commit(&error));
        } else if (after == QLatin1String("stored")) {
            QVERIFY(commit("stored", {}));
        } else if (after == QLatin1String("other")) {
            QFile other(path + QStringLiteral(".other"));
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("left") == 4);
            other.close();
            QCOMPARE(std::rename(QFile::encodeName(other.fileName()).constData(), QFile::encodeName(path).constData()), 0);
        }
        QCOMPARE(SavedFile::TakeLeftInPlace(path), after.isEmpty());
    }

    // Another program puts its own file in place while this one waits for
    // the folder's sync after its rename, which the disk then refuses: this
    // commit fails, and the file the other program put there stays; only the
    // file this commit put there would be taken back out.
    void anotherProgramCommitsMeanwhile_data()
    {
        QTest::addColumn<bool>("staged");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("over an earlier file") << false << true;
        QTest::newRow("no earlier file") << false << false;
        QTest::newRow("staged, over an earlier file") << true << true;
        QTest::newRow("staged, no earlier file") << true << false;
    }
    void anotherProgramCommitsMeanwhile()
    {
        QFETCH(bool, staged);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        const QString others = dir.filePath(QStringLiteral("other.bin"));
        for (const auto &[name, text] : {std::pair{others, QByteArray("other")}, std::pair{path, QByteArray("earlier")}}) {
            if (name == path && !earlier)
                continue;
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text), qint64(text.size()));
        }
        const QByteArray bytes(5000, 'x');
        std::unique_ptr<SavedFile::Staged> stagedFile;
        std::unique_ptr<QSaveFile> saveFile;
        if (staged) {
            stagedFile = std::make_unique<SavedFile::Staged>(path);
            QString reason;
            QVERIFY(stagedFile->Write(bytes, &reason));
        } else {
            saveFile = std::make_unique<QSaveFile>(path);
            QVERIFY(saveFile->open(QIODevice::WriteOnly));
            QCOMPARE(saveFile->write(bytes), qint64(bytes.size()));
        }
        // The folder's sync after the rename takes its time to refuse.
        FailAt::Spec spec;
        spec.call = QStringLiteral("sync");
        spec.at = staged ? QStringLiteral("3") : QStringLiteral("4");
        spec.folder = dir.path();
        spec.slowMs = 1500;
        FailAt::Fault fault(spec);
        QVERIFY(fault.Armed());
        bool result = true;
        QString reason;
        std::thread committing([&]() {
            result = staged ? stagedFile->Commit(&reason) : SavedFile::Commit(saveFile.get(), &reason);
        });
        QDeadlineTimer renamed(1000);
        while (Contents(path) != bytes && !renamed.hasExpired())
            QThread::msleep(5);
        const bool seen = Contents(path) == bytes;
        if (seen)
            QCOMPARE(QProcess::execute(QStringLiteral("mv"), {others, path}), 0);
        committing.join();
        QVERIFY(seen);
        QVERIFY(!result);
        QCOMPARE(fault.Failed(), 1L);
        QCOMPARE(Contents(path), QByteArray("other"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.bin"});
    }

    // What a save stopped part way leaves beside its file (a killed program,
    // a power cut): the earlier file under its second name, a staged file's
    // scratch file, the toolkit's scratch file where the disk names it. The
    // next save of that file, a day or more later by the program's clock,
    // removes the program's own names anywhere and the toolkit's in the
    // program's own folders; what may be another's (a younger file, another
    // account's, a link, a folder, another file's, a user's copy beside a
    // document) stays.
    void leftoversOfKilledCommits_data()
    {
        QTest::addColumn<QString>("folder");  // "settings", "users" or "documents"
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QString>("kind");  // "file", "link", "folder", "another account's"
        QTest::addColumn<int>("hours");     // how long before the save it was left
        QTest::addColumn<bool>("staged");   // the save is a staged file's commit
        QTest::addColumn<bool>("removed");
        const auto row = [](const char *name, const char *folder, const char *target, const char *leftover,
                            const char *kind, int hours, bool staged, bool removed) {
            QTest::newRow(name) << folder << target << leftover << kind << hours << staged << removed;
        };
        // The earlier file's second name.
        row("second name, settings folder, two days", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3",
            "file", 48, false, true);
        row("second name, settings folder, 25 hours", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3",
            "file", 25, false, true);
        row("second name, settings folder, 23 hours", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3",
            "file", 23, false, false);
        row("second name, users folder", "users", ".ua.bin", ".ua.bin.~Zz9y8X", "file", 48, false, true);
        row("second name beside a document", "documents", "report.pdf", "report.pdf.~k2j3h4", "file", 48, false, true);
        row("second name, staged save", "documents", "ua.bin", "ua.bin.~Qm4Rt7", "file", 48, true, true);
        // A staged file's scratch file.
        row("staged scratch beside a backup copy", "documents", "check.txt", "check.txt.~0aZ9bY", "file", 48, true,
            true);
        row("staged scratch, 23 hours", "documents", "check.txt", "check.txt.~0aZ9bY", "file", 23, true, false);
        // The toolkit's scratch file.
        row("toolkit scratch, settings folder", "settings", "VexloManager.conf", "VexloManager.conf.AbCdEf", "file",
            48, false, true);
        row("toolkit scratch, settings folder, 23 hours", "settings", "VexloManager.conf", "VexloManager.conf.AbCdEf",
            "file", 23, false, false);
        row("toolkit scratch, users folder", "users", ".ua.bin", ".ua.bin.QwErTy", "file", 48, false, true);
        row("toolkit scratch, users folder, staged save", "users", ".ua.bin", ".ua.bin.QwErTy", "file", 48, true,
            true);
        row("the toolkit's form beside a document", "documents", "report.pdf", "report.pdf.AbCdEf", "file", 48, false,
            false);
        row("a user's copy beside a document", "documents", "report.pdf", "report.pdf.backup", "file", 48, false,
            false);
        row("a user's copy beside a data file", "documents", "data.vxl", "data.vxl.old123", "file", 48, true, false);
        // A copy a person made by hand in the program's own folders, under a
        // name of six letters or digits: the toolkit's form, yet the person's.
        row("a user's copy of the settings", "settings", "VexloManager.conf", "VexloManager.conf.backup", "file", 48,
            false, false);
        row("a user's copy of the settings, capitals", "settings", "VexloManager.conf", "VexloManager.conf.BACKUP",
            "file", 48, false, false);
        row("a user's copy of the settings, a capital", "settings", "VexloManager.conf", "VexloManager.conf.Backup",
            "file", 48, false, false);
        row("a user's dated copy of the users file", "users", ".ua.bin", ".ua.bin.261201", "file", 48, false, false);
        row("a user's copy, Polish name", "documents", "Pomiary łódź.vxl", "Pomiary łódź.vxl.kopia1", "file", 48, false,
            false);
        row("second name, Polish name", "documents", "Pomiary łódź.vxl", "Pomiary łódź.vxl.~Ął2c3d", "file", 48, false,
            false);
        row("second name of a Polish name", "documents", "Pomiary łódź.vxl", "Pomiary łódź.vxl.~a1B2c3", "file", 48,
            false, true);
        // Names and entries that are not leftovers of this file.
        row("another file's second name", "settings", "VexloManager.conf", "Other.conf.~a1b2c3", "file", 48, false,
            false);
        row("another file's toolkit scratch", "settings", "VexloManager.conf", "VexloManager.AbCdEf", "file", 48, false,
            false);
        row("seven letters", "settings", "VexloManager.conf", "VexloManager.conf.~a1b2c3d", "file", 48, false, false);
        row("five letters", "settings", "VexloManager.conf", "VexloManager.conf.~a1b2c", "file", 48, false, false);
        row("a sign among the letters", "settings", "VexloManager.conf", "VexloManager.conf.~a1b-c3", "file", 48,
            false, false);
        row("a second name with an ending", "documents", "report.pdf", "report.pdf.~a1b2c3.pdf", "file", 48, false,
            false);
        row("a link named as a second name", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3", "link", 48,
            false, false);
        row("a link named as a toolkit scratch", "users", ".ua.bin", ".ua.bin.QwErTy", "link", 48, false, false);
        row("a folder named as a second name", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3", "folder",
            48, false, false);
        row("another account's second name", "settings", "VexloManager.conf", "VexloManager.conf.~a1B2c3",
            "another account's", 48, false, false);
        row("another account's toolkit scratch", "users", ".ua.bin", ".ua.bin.QwErTy", "another account's", 48, true,
            false);
    }
    void leftoversOfKilledCommits()
    {
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QFETCH(QString, leftover);
        QFETCH(QString, kind);
        QFETCH(int, hours);
        QFETCH(bool, staged);
        QFETCH(bool, removed);
        const QString home = QDir::homePath();
        const QString place = folder == QLatin1String("settings")
                                  ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                        + QStringLiteral("/Vexlo")
                              : folder == QLatin1String("users") ? FileModes::DefaultUsersFolder()
                                                                 : home + QStringLiteral("/Documents");
        QVERIFY(QDir(place).removeRecursively());
        QVERIFY(FileModes::MakeFolder(place, true));
        QCOMPARE(FileModes::IsOwn(place), folder != QLatin1String("documents"));
        const auto cleanUp = qScopeGuard([place]() {
            Clock::Reset();
            QDir(place).removeRecursively();
        });
        const QString path = place + QLatin1Char('/') + target;
        const QString left = place + QLatin1Char('/') + leftover;
        QVERIFY(WriteEarlier(path));
        // What a link would lead to: a file of the user's elsewhere.
        QTemporaryDir elsewhere;
        const QString elsewhereFile = elsewhere.filePath(QStringLiteral("kept.txt"));
        QVERIFY(WriteEarlier(elsewhereFile));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhereFile, left));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(left));
        } else {
            QVERIFY(WriteEarlier(left));
            if (kind == QLatin1String("another account's") && ::chown(QFile::encodeName(left).constData(), 4242, 4242) != 0)
                QSKIP("Only the administrator may give a file to another account.");
        }

        Clock::SetNow(QDateTime::currentDateTimeUtc().addSecs(qint64(hours) * 60 * 60));
        const QByteArray bytes(3000, 'n');
        QString error;
        if (staged) {
            SavedFile::Staged file(path);
            QVERIFY2(file.Write(bytes, &error), qPrintable(error));
            QVERIFY2(file.Commit(&error), qPrintable(error));
        } else {
            QVERIFY2(SavedFile::Write(path, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, &error),
                     qPrintable(error));
        }
        QCOMPARE(Contents(path), bytes);
        QCOMPARE(QFileInfo(left).exists() || QFileInfo(left).isSymLink(), !removed);
        if (kind == QLatin1String("link"))
            QCOMPARE(Contents(elsewhereFile), QByteArray("earlier"));
        QStringList expected{target};
        if (!removed)
            expected << leftover;
        expected.sort();
        QStringList there = QDir(place).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        there.sort();
        QCOMPARE(there, expected);
    }

    // A disk that refuses the removal of the earlier file's second name once
    // the new file is in place: the save is done, the second name stays, and
    // the next save of the file two days later removes it.
    void secondNameWhoseRemovalWasRefused_data()
    {
        QTest::addColumn<bool>("staged");
        QTest::newRow("commit") << false;
        QTest::newRow("staged") << true;
    }
    void secondNameWhoseRemovalWasRefused()
    {
        QFETCH(bool, staged);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        QVERIFY(WriteEarlier(path));
        const auto save = [&path, staged](const QByteArray &bytes) {
            QString error;
            if (!staged)
                return SavedFile::Write(path, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, &error);
            SavedFile::Staged file(path);
            return file.Write(bytes, &error) && file.Commit(&error);
        };
        {
            FailAt::Fault fault(dir.path(), QStringLiteral("unlink"), QStringLiteral("every"));
            QVERIFY(fault.Armed());
            QVERIFY(save("first"));
            QVERIFY(fault.Failed() > 0);
        }
        QCOMPARE(Contents(path), QByteArray("first"));
        QCOMPARE(SaveChild::ScratchBeside(path).size(), 1);

        const auto resetClock = qScopeGuard([]() { Clock::Reset(); });
        Clock::SetNow(QDateTime::currentDateTimeUtc().addDays(2));
        QVERIFY(save("second"));
        QCOMPARE(Contents(path), QByteArray("second"));
        QCOMPARE(SaveChild::ScratchBeside(path), QStringList());
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestSavedFile)
#include "tst_savedfile.moc"
