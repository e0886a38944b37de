// The commit of the program's own files: a write cut short (a full disk) fails
// and leaves the earlier file, byte for byte, with no scratch file beside it;
// a named pipe where the file goes is never replaced; a folder that refuses
// to sync the new name leaves the earlier file in its place.
#include "kit/failat.h"
#include "kit/filesizelimit.h"
#include "kit/testmain.h"

#include "platform/savedfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSaveFile>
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
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestSavedFile)
#include "tst_savedfile.moc"
