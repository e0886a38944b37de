// Device files: uncached reads, in-place writes, copies; no child processes.
#include "kit/testmain.h"

#include "kit/bracketingtranslator.h"
#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "kit/fifoguard.h"
#include "kit/volumefault.h"
#include "platform/devicefile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <memory>

// Exercises the DeviceFile functions on real files, links, FIFOs and folders made in temporary
// directories, and checks the resulting bytes, the return value and often the error text. Plain
// QFile helpers set up and read back the content, so that DeviceFile is not judged by its own
// reads and writes. Rows from the _data slots feed the slot of the same name: it builds the file,
// makes one call, under an injected fault in some tests, then compares. Slots share one directory
// and a changed PATH, which is set before the first of them runs and put back after the last.
Q_DECLARE_METATYPE(VolumeFault::Kind)

class TestDeviceFile : public QObject
{
    Q_OBJECT

private:
    // Shared by the slots and removed with the test object. A file left by one slot or row is
    // still there for the next, so a slot writes or removes the names it depends on first.
    QTemporaryDir m_dir;
    // PATH as it was before initTestCase changed it, kept as raw bytes so that no text decoding
    // can alter it on the way back.
    QByteArray m_savedPath;

    QString PathOf(const QString &name) const { return m_dir.filePath(name); }
    // A file that cannot be opened reads as empty here, the same as a file without bytes;
    // comparisons against non-empty content tell the two apart.
    static QByteArray ReadPlain(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Replaces the whole file: 700 bytes written over 1024 leave 700. The QFile closes on return,
    // which flushes Qt's buffer, so the bytes are in the file before DeviceFile looks at it. A
    // failed check records the failure but returns only from this helper, not from the slot that
    // called it.
    static void WritePlain(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(data), qint64(data.size()));
    }
    // Bytes run 3, 10, 17 and so on, modulo 256: index 36 gives 255 and index 37 gives 262 & 0xFF
    // = 6. As 7 and 256 share no factor, the sequence repeats only after 256 bytes, so a block
    // shifted by a smaller distance shows up in a comparison.
    static QByteArray Pattern(int size)
    {
        QByteArray data(size, '\0');
        for (int i = 0; i < size; ++i)
            data[i] = char((i * 7 + 3) & 0xFF);
        return data;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs none of the test slots when initTestCase fails, so without a usable
        // directory nothing below is tried.
        QVERIFY(m_dir.isValid());
        // With no programs on the PATH, a dd or cp child process could not run:
        // everything below must still work.
        m_savedPath = qgetenv("PATH");
        // The folder is never created, so a search through PATH finds no program at all. It lies
        // in the temporary directory, where no real folder can have the same name.
        qputenv("PATH", QFile::encodeName(m_dir.filePath("no-programs")));
    }
    void cleanupTestCase() { qputenv("PATH", m_savedPath); }

    void readAllReturnsBytesOnDisk_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("511") << 511;
        QTest::newRow("one block") << 4096;
        QTest::newRow("memory image") << 65520;
        // 262161 bytes: 17 past a multiple of both 512 and 4096, so the last block of the file is
        // only partly filled.
        QTest::newRow("over one chunk, unaligned") << 256 * 1024 + 17;
        // 1024 + 4 * 65535 = 263164 bytes, again not a multiple of 4096.
        QTest::newRow("full uTote memory") << 1024 + 4 * 0xFFFF;
        QTest::newRow("largest single read") << 4 * 1024 * 1024;
        // One full block of 4096 and one more byte past 4 MiB, so the size is passed by more than
        // a block and the end is unaligned.
        QTest::newRow("over the largest single read") << 4 * 1024 * 1024 + 4097;
    }
    void readAllReturnsBytesOnDisk()
    {
        QFETCH(int, size);
        const QString path = PathOf(QStringLiteral("read.bin"));
        const QByteArray data = Pattern(size);
        WritePlain(path, data);
        // Old content in the buffer shows whether the read replaces it or appends to it; in the
        // empty row it must be gone although no byte was read.
        QByteArray read("stale");
        QString error;
        QVERIFY2(DeviceFile::ReadAll(path, &read, &error), qPrintable(error));
        QCOMPARE(read, data);
    }

    void readAllStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // A limit of 0 is a real limit: the call succeeds and gives no bytes. No limit is
        // expressed by -1, as the rows for a failing volume show.
        QTest::newRow("limit 0") << 4096 << 0 << 0;
        // The cut is exact to the byte and not rounded up to a block: 100 of 4096 bytes come back.
        QTest::newRow("inside the first block") << 4096 << 100 << 100;
        QTest::newRow("limit past the end") << 700 << 4096 << 700;
        QTest::newRow("limit at the end") << 8192 << 8192 << 8192;
        // The file is 263173 bytes and the limit 263164, so just the last 9 bytes are dropped.
        QTest::newRow("memory image cut by its record limit") << 1024 + 4 * 0xFFFF + 9 << 1024 + 4 * 0xFFFF
                                                              << 1024 + 4 * 0xFFFF;
        // The limit of 4194604 lies 300 bytes past 4 MiB and well before the end at 5242880, so
        // both the continuation after a large read and the trimming are needed.
        QTest::newRow("large file cut inside its second chunk") << 5 * 1024 * 1024 << 4 * 1024 * 1024 + 300
                                                                << 4 * 1024 * 1024 + 300;
    }
    void readAllStopsAtTheLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, expected);
        const QString path = PathOf(QStringLiteral("limited.bin"));
        const QByteArray data = Pattern(size);
        WritePlain(path, data);
        QByteArray read("stale");
        QString error;
        QVERIFY2(DeviceFile::ReadAll(path, &read, &error, limit), qPrintable(error));
        // The expected count is the smaller of size and limit: 700 for a 700-byte file with limit
        // 4096.
        QCOMPARE(read, data.left(expected));
    }

    void readAllSeesChangesMadeBehindItsBack()
    {
        const QString path = PathOf(QStringLiteral("changing.bin"));
        WritePlain(path, QByteArray(1024, 'a'));
        QByteArray read;
        QVERIFY(DeviceFile::ReadAll(path, &read));
        // The second content is shorter as well as different. A cached read would give 1024 times
        // 'a', and a buffer not cut to the new length would keep 324 of them after the 'b' bytes.
        WritePlain(path, QByteArray(700, 'b'));
        QVERIFY(DeviceFile::ReadAll(path, &read));
        QCOMPARE(read, QByteArray(700, 'b'));
    }

    void readAllMissingFileFails()
    {
        QByteArray read;
        QString error;
        QVERIFY(!DeviceFile::ReadAll(PathOf(QStringLiteral("missing.bin")), &read, &error));
        // The message has to name the file, not just the system's reason.
        QVERIFY(error.contains(QStringLiteral("missing.bin")));
    }

    // A volume failing under the read: short reads that add up to the file are
    // the file; a read cut off by any means fails and hands back nothing. A
    // limit reached before the cut is a whole read.
    void readAllUnderAFailingVolume_data()
    {
        // QFETCH can hand over this enum only because it is declared as a metatype at the top.
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("whole");
        // Pattern gives 20000 bytes, so steps of 100 need 200 reads. A reader that took a short
        // read for the end of the file would stop after the first.
        QTest::newRow("short reads of 100 bytes") << VolumeFault::None << 0 << 100 << -1 << true;
        // Four steps of 4096 make 16384 bytes and the fifth read brings the remaining 3616.
        QTest::newRow("short reads of one block") << VolumeFault::None << 0 << 4096 << -1 << true;
        QTest::newRow("ends at once") << VolumeFault::EndsEarly << 0 << 4096 << -1 << false;
        QTest::newRow("ends after two blocks") << VolumeFault::EndsEarly << 8192 << 4096 << -1 << false;
        // The data ends at 4096, before the limit of 6000, so the limit does not excuse the
        // missing bytes.
        QTest::newRow("ends before the limit") << VolumeFault::EndsEarly << 4096 << 4096 << 6000 << false;
        // The same limit with the end at 8192: 6000 bytes are there before the cut, so the read
        // counts as whole.
        QTest::newRow("ends after the limit") << VolumeFault::EndsEarly << 8192 << 4096 << 6000 << true;
        QTest::newRow("I/O error at once") << VolumeFault::ReadError << 0 << 4096 << -1 << false;
        QTest::newRow("I/O error after two blocks") << VolumeFault::ReadError << 8192 << 4096 << -1 << false;
        QTest::newRow("shrinks after two blocks") << VolumeFault::Shrinks << 8192 << 4096 << -1 << false;
        QTest::newRow("unplugged after two blocks") << VolumeFault::Unplugged << 8192 << 4096 << -1 << false;
        // On Unix an open descriptor keeps a deleted file's bytes readable until it is closed,
        // which is why this row, unlike the other faults at 8192 without a limit, expects the full
        // content.
        QTest::newRow("deleted under the open read") << VolumeFault::FileRemoved << 8192 << 4096 << -1 << true;
    }
    void readAllUnderAFailingVolume()
    {
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(int, limit);
        QFETCH(bool, whole);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        const QString path = volume.FilePath(QStringLiteral("AB1234.VXL"));
        const QByteArray data = Pattern(20000);
        QVERIFY(volume.Write(QStringLiteral("AB1234.VXL"), data));
        QByteArray read("stale");
        QString error;
        // The inner block below ends the fault's lifetime right after the read, before any result
        // is compared.
        bool ok = false;
        {
            const VolumeFault fault(path, kind, at, step);
            ok = DeviceFile::ReadAll(path, &read, &error, limit);
        }
        QCOMPARE(ok, whole);
        if (whole) {
            // left() does not take -1 to mean everything, so the case without a limit compares
            // with the full data.
            QCOMPARE(read, limit < 0 ? data : data.left(limit));
            return;
        }
        // The buffer held "stale" and some rows fail only after 8192 bytes. Neither the old
        // content nor the part already read may remain, so a caller cannot take a fragment for the
        // file.
        QCOMPARE(read, QByteArray());
        QVERIFY2(error.contains(path), qPrintable(error));
    }

    void writeAtKeepsTheRest_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("length");
        QTest::newRow("header of a memory file") << 65520 << 0 << 512;
        QTest::newRow("middle") << 4096 << 1000 << 100;
        // 2000 + 48 = 2048: the last byte written is the last byte of the file, and the size
        // stays.
        QTest::newRow("up to the end") << 2048 << 2000 << 48;
        // 1000 + 100 = 1100: 24 bytes replace old ones and 76 extend the file.
        QTest::newRow("past the end grows") << 1024 << 1000 << 100;
        // Bytes 100 to 199 are never written and must read as zeros; the data fills 200 to 209,
        // for a size of 210.
        QTest::newRow("beyond the end leaves a hole") << 100 << 200 << 10;
    }
    void writeAtKeepsTheRest()
    {
        QFETCH(int, fileSize);
        QFETCH(int, offset);
        QFETCH(int, length);
        const QString path = PathOf(QStringLiteral("inplace.bin"));
        QByteArray original = Pattern(fileSize);
        WritePlain(path, original);
        // A run of one value cannot be mistaken for the original, where neighbouring bytes always
        // differ.
        const QByteArray data(length, char(0xA5));

        QString error;
        QVERIFY2(DeviceFile::WriteAt(path, offset, data, &error), qPrintable(error));

        // Builds the result in memory by the rule the file must follow: pad with zeros up to the
        // offset if the file is shorter, then overlay the data.
        QByteArray expected = original;
        if (offset > expected.size())
            expected.append(QByteArray(offset - expected.size(), '\0'));
        // The number of bytes taken out is capped by what lies after the offset. For 1024 bytes
        // written at 1000 that is 24, replaced by 100; after padding from 100 to 200 it is 0, and
        // the data is simply added at the end.
        expected.replace(offset, qMin<int>(length, int(expected.size()) - offset), data);
        QCOMPARE(ReadPlain(path), expected);
        // The write may grow the file but never shorten it: a 512-byte header in a 65520-byte file
        // leaves the size at 65520.
        QCOMPARE(QFileInfo(path).size(), qint64(qMax(fileSize, offset + length)));
    }

    void writeAtCreatesAMissingFile()
    {
        const QString path = PathOf(QStringLiteral("new.bin"));
        QVERIFY(DeviceFile::WriteAt(path, 0, "abc"));
        QCOMPARE(ReadPlain(path), QByteArray("abc"));
    }

    void writeAtReportsFailure()
    {
        QString error;
        // Missing parent folders are not made on the way; only the file itself is, as the test
        // before shows.
        QVERIFY(!DeviceFile::WriteAt(PathOf(QStringLiteral("no/such/folder/x.bin")), 0, "abc", &error));
        QVERIFY(!error.isEmpty());
        // A negative offset is refused. The error still holds the text of the call before, so here
        // only the return value says anything.
        QVERIFY(!DeviceFile::WriteAt(PathOf(QStringLiteral("neg.bin")), -1, "abc", &error));
        // This device exists on Linux but not on every platform, so the check runs only where it
        // is found.
        if (QFile::exists(QStringLiteral("/dev/full")))
            QVERIFY(!DeviceFile::WriteAt(QStringLiteral("/dev/full"), 0, QByteArray(8192, 'x'), &error));
    }

    // Each step of a write the disk refuses, and a file of a kind never
    // written: the reason is a whole sentence looked up in the device files'
    // context, so that it reaches the user in the window's language, naming
    // the file and the system's reason, which is looked up too.
    void refusalsAreSaidInTheWindowsLanguage_data()
    {
        QTest::addColumn<QString>("operation");  // write at, replace, append, append refusal
        QTest::addColumn<QString>("fault");      // a call of kit/failat.c made to fail, or "link"
        QTest::addColumn<QString>("source");     // the sentence looked up
        QTest::newRow("write at: the file cannot be made") << "write at" << "create" << "Cannot open %1: %2";
        QTest::newRow("write at: the write fails") << "write at" << "write" << "Cannot write %1: %2";
        QTest::newRow("write at: the flush fails") << "write at" << "sync" << "Cannot flush %1: %2";
        QTest::newRow("write at: a link") << "write at" << "link" << "Cannot open %1: it is a link";
        QTest::newRow("replace: the write fails") << "replace" << "write" << "Cannot write %1: %2";
        QTest::newRow("append: the write fails") << "append" << "write" << "Cannot write %1: %2";
        QTest::newRow("append: the flush fails") << "append" << "sync" << "Cannot flush %1: %2";
        QTest::newRow("append: a link") << "append" << "link" << "Cannot open %1: it is a link";
        QTest::newRow("append refusal: a link") << "append refusal" << "link" << "Cannot open %1: it is a link";
    }
    void refusalsAreSaidInTheWindowsLanguage()
    {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        QFETCH(QString, source);
        // The rows with a link need no injected failure, but they are skipped along with the
        // others when the injector is absent.
        if (!FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        // The injected fault is given this directory's path, so the row works in a folder of its
        // own, apart from the shared one.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CMD.TXT"));
        // Three starting states: a link whose target does not exist, no file at all for "create",
        // since the refusal wanted is that of making one, and an existing file for the failures
        // that come later.
        if (fault == QLatin1String("link"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.txt")), path));
        else if (fault != QLatin1String("create"))
            WritePlain(path, "before");
        // While it is installed, a text looked up in a translation context comes back bracketed. A
        // message put together without the lookup lacks the brackets and fails the comparison at
        // the end.
        BracketingTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QString error;
        bool done = false;
        {
            // Held by pointer because the link rows make no fault. It is destroyed at the end of
            // the block, so the fault covers the one DeviceFile call and not the checks.
            std::unique_ptr<FailAt::Fault> failing;
            if (fault != QLatin1String("link"))
                failing = std::make_unique<FailAt::Fault>(dir.path(), fault, QStringLiteral("every"));
            // The last branch differs from the rest: AppendRefusal returns the reason itself, and
            // an empty one stands for no refusal, so it is turned into the same pair of done and
            // error.
            if (operation == QLatin1String("write at"))
                done = DeviceFile::WriteAt(path, 0, ".0E01\r\n", &error);
            else if (operation == QLatin1String("replace"))
                done = DeviceFile::Replace(path, "template", &error);
            else if (operation == QLatin1String("append"))
                done = DeviceFile::Append(path, "a line\n", &error);
            else
                done = (error = DeviceFile::AppendRefusal(path)).isEmpty();
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(!done);
        // The brackets go around the sentence before its places are filled, as a translation is
        // looked up by its source text with %1 and %2 still in it.
        const QString sentence = BracketingTranslator::Bracketed("DeviceFile", source);
        // The link sentences have no %2 and take the path alone. With two arguments, arg() fills
        // both places in one pass, so a percent sequence inside the path is not taken for a place.
        // The system's reason is bracketed too, in its own context.
        QCOMPARE(error, source.contains(QLatin1String("%2"))
                            ? sentence.arg(path, BracketingTranslator::Bracketed("SystemReason",
                                                                                 QStringLiteral("Input/output error")))
                            : sentence.arg(path));
    }

    // A link in place of a device file is never followed, and nothing but a
    // regular file is opened: reads and writes fail with the reason, the file
    // the link points to keeps its bytes, and a FIFO never holds the caller.
    void onlyRegularFilesAreOpened_data()
    {
        QTest::addColumn<QString>("kind");       // link, dangling link, fifo
        QTest::addColumn<QString>("operation");  // read, write, replace, copy into, copy from
        // Three kinds times five operations give 15 rows, named like "fifo: copy into".
        for (const char *kind : {"link", "dangling link", "fifo"})
            for (const char *operation : {"read", "write", "replace", "copy into", "copy from"})
                QTest::addRow("%s: %s", kind, operation) << kind << operation;
    }
    void onlyRegularFilesAreOpened()
    {
        QFETCH(QString, kind);
        QFETCH(QString, operation);
        // The target lives outside the shared directory and is new for each row, so changed bytes
        // or a newly made file can only come from this row's call.
        QTemporaryDir home;
        const QString target = home.filePath(QStringLiteral("keep.txt"));
        const QByteArray kept = "the user's own file";
        WritePlain(target, kept);
        const QString plain = PathOf(QStringLiteral("plain.bin"));
        WritePlain(plain, "plain bytes");
        const QString path = PathOf(QStringLiteral("LOG00001.PDF"));
        // A row that fails a check returns before the removal at the end, so the name may still be
        // taken. Removing a link deletes the link and not its target.
        QFile::remove(path);
        // Declared out here so that the guard outlives the DeviceFile call: it frees a reader
        // stuck on the FIFO after 3 seconds, which turns a hang into a failed time check.
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoGuard>(path);
            QVERIFY(fifo->Made());
        } else {
            // Nothing ever creates new.txt. An open for writing that followed the dangling link
            // could make it, which the check near the end would notice.
            const QString pointsTo = kind == QLatin1String("link") ? target : home.filePath(QStringLiteral("new.txt"));
            QVERIFY(QFile::link(pointsTo, path));
        }
        QElapsedTimer timer;
        timer.start();
        QString error;
        QByteArray data;
        bool done = false;
        if (operation == QLatin1String("read"))
            done = DeviceFile::ReadAll(path, &data, &error);
        else if (operation == QLatin1String("write"))
            done = DeviceFile::WriteAt(path, 0, "CMD.TXT.310D", &error);
        else if (operation == QLatin1String("replace"))
            done = DeviceFile::Replace(path, "template", &error);
        else if (operation == QLatin1String("copy into"))
            done = DeviceFile::Copy(plain, path, &error);
        else
            done = DeviceFile::Copy(path, PathOf(QStringLiteral("copy.bin")), &error);
        // Taken once, so that the value checked is also the value printed.
        const qint64 elapsed = timer.elapsed();
        QVERIFY(!done);
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        const QString reason = kind == QLatin1String("fifo") ? QStringLiteral("it is not a regular file")
                                                             : QStringLiteral("it is a link");
        // Both copy directions must name the odd path, whether it was the source or the target,
        // and not the plain file at the other end.
        QCOMPARE(error, QStringLiteral("Cannot open %1: %2").arg(path, reason));
        QCOMPARE(ReadPlain(target), kept);
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("new.txt"))));
        // The plain file is the source of "copy into"; a refused target must leave it unchanged.
        QCOMPARE(ReadPlain(plain), QByteArray("plain bytes"));
        QFile::remove(path);
    }

    // The reader of files the program is given: what each kind of file in the
    // place of a good one gives, with a link followed (a file the user chose)
    // or refused (a volume's file). Refusals come at once, name the file and
    // read nothing; the cap is a size refused before the read.
    void readCappedTakesOnlyRegularFilesWithinTheCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("follow");
        // -1 reads the whole file. A positive count asks for the start only.
        QTest::addColumn<qint64>("take");
        QTest::addColumn<QString>("outcome");  // the bytes read, or the reason after "Cannot read <path>: "
        const QString good = QStringLiteral("good bytes");
        const QString notRegular = QStringLiteral("it is not a regular file.");
        const QString tooLarge =
            QStringLiteral("it holds 1073741824 bytes, more than the 4096 bytes a file of this kind can hold.");
        QTest::newRow("regular file") << "regular" << true << qint64(-1) << good;
        QTest::newRow("regular file, volume rule") << "regular" << false << qint64(-1) << good;
        QTest::newRow("regular file, its start") << "regular" << true << qint64(4) << QStringLiteral("good");
        // The cap is inclusive: 4096 bytes pass and 4097 do not.
        QTest::newRow("exactly the cap") << "at cap" << true << qint64(-1) << QString(4096, QLatin1Char('c'));
        QTest::newRow("one byte past the cap")
            << "past cap" << true << qint64(-1)
            << QStringLiteral("it holds 4097 bytes, more than the 4096 bytes a file of this kind can hold.");
        QTest::newRow("sparse gigabyte") << "oversized" << true << qint64(-1) << tooLarge;
        // Asking for 4 bytes does not get round the cap: it is held against the size of the file,
        // not against the part wanted.
        QTest::newRow("sparse gigabyte, its start only") << "oversized" << true << qint64(4) << tooLarge;
        QTest::newRow("link to a regular file") << "link" << true << qint64(-1) << good;
        // With links refused, the link itself is the reason, although its target is a regular file
        // that the row above reads.
        QTest::newRow("link to a regular file, volume rule") << "link" << false << qint64(-1)
                                                             << QStringLiteral("it is a link.");
        QTest::newRow("fifo") << "fifo" << true << qint64(-1) << notRegular;
        QTest::newRow("fifo, volume rule") << "fifo" << false << qint64(-1) << notRegular;
        // Following a link does not relax the rule: what it leads to must still be a regular file.
        QTest::newRow("link to a fifo") << "link to fifo" << true << qint64(-1) << notRegular;
        QTest::newRow("character device") << "/dev/zero" << true << qint64(-1) << notRegular;
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << true << qint64(-1) << notRegular;
        QTest::newRow("link to /dev/zero, volume rule") << "link to /dev/zero" << false << qint64(-1)
                                                        << QStringLiteral("it is a link.");
        QTest::newRow("folder") << "folder" << true << qint64(-1) << notRegular;
        // This reason is the system's own text and so has no full stop, unlike the sentences
        // above.
        QTest::newRow("missing") << "missing" << true << qint64(-1)
                                 << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("dangling link") << "dangling link" << true << qint64(-1)
                                       << QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    void readCappedTakesOnlyRegularFilesWithinTheCap()
    {
        QFETCH(QString, kind);
        QFETCH(bool, follow);
        QFETCH(qint64, take);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.bin"));
        WritePlain(target, "good bytes");
        // The "missing" kind matches no branch below, so nothing is ever made at this path.
        QString path = dir.filePath(QStringLiteral("x.vxl"));
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("regular")) {
            path = target;
        } else if (kind == QLatin1String("at cap") || kind == QLatin1String("past cap")) {
            WritePlain(path, QByteArray(kind == QLatin1String("at cap") ? 4096 : 4097, 'c'));
        } else if (kind == QLatin1String("oversized")) {
            WritePlain(path, "good bytes");
            // Extending a 10-byte file this way leaves a hole: the size is 1 GiB, but hardly any
            // disk space is used and nothing has to be written.
            QVERIFY(::truncate(QFile::encodeName(path).constData(), 1024LL * 1024 * 1024) == 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("fifo") || kind == QLatin1String("link to fifo")) {
            // For "link to fifo" the guard sits on a separate name, and the path under test
            // becomes a link to it.
            const QString at = kind == QLatin1String("fifo") ? path : dir.filePath(QStringLiteral("pipe"));
            fifo = std::make_unique<FifoGuard>(at);
            QVERIFY(fifo->Made());
            if (at != path)
                QVERIFY(QFile::link(at, path));
        } else if (kind == QLatin1String("/dev/zero")) {
            // Here the kind is itself the path to read.
            path = kind;
        } else if (kind == QLatin1String("link to /dev/zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.bin")), path));
        }
        QElapsedTimer timer;
        timer.start();
        QByteArray data("left from before");
        QString error;
        const bool read = DeviceFile::ReadCapped(path, 4096, follow ? DeviceFile::Links::Follow : DeviceFile::Links::Refuse,
                                                 &data, &error, take);
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // The outcome column holds either bytes or a reason, so the kind of result is derived from
        // it: "good bytes", "good" and the run of 'c' are content. The reasons spelled out in the
        // rows begin with "it".
        const bool refused = outcome != QLatin1String("good bytes") && outcome != QLatin1String("good")
                             && !outcome.startsWith(QLatin1Char('c'));
        QCOMPARE(read, !refused);
        if (refused) {
            QCOMPARE(error, QStringLiteral("Cannot read %1: %2").arg(path, outcome));
            // Earlier content is dropped on a refusal, so the caller never finds old bytes in
            // place of the file's.
            QVERIFY(data.isEmpty());
        } else {
            QCOMPARE(QString::fromLatin1(data), outcome);
            QVERIFY(error.isEmpty());
        }
        // The file a link points to keeps its bytes.
        QCOMPARE(ReadPlain(target), QByteArray("good bytes"));
    }

    // The bytes from an offset on: the cap counts those only, a file that
    // ends at or before the offset gives none, a link is refused as before.
    void readCappedFromTakesTheTail_data()
    {
        // Qt Test wants values of exactly the column's type, hence the qint64() around each number
        // in the rows.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("kind");     // what is at the path read: the file, a link to it, a FIFO, a folder
        QTest::addColumn<QString>("outcome");  // the bytes' size, or the reason after "Cannot read <path>: "
        QTest::newRow("from the start") << qint64(3000) << qint64(0) << "file" << "3000";
        // 10000 - 8000 = 2000 bytes remain, within the cap of 4096, although the whole file is
        // larger than that.
        QTest::newRow("a tail within the cap of a file past it") << qint64(10000) << qint64(8000) << "file" << "2000";
        // 10000 - 4000 = 6000 bytes remain. The message gives this number and not the size of the
        // file.
        QTest::newRow("a tail past the cap")
            << qint64(10000) << qint64(4000) << "file"
            << "it holds 6000 bytes, more than the 4096 bytes a file of this kind can hold.";
        QTest::newRow("the last byte") << qint64(10000) << qint64(9999) << "file" << "1";
        QTest::newRow("at the end") << qint64(10000) << qint64(10000) << "file" << "0";
        // An offset past the end, as after a log was replaced by a shorter one, is a success with
        // no bytes and not an error.
        QTest::newRow("past the end (a shorter file)") << qint64(100) << qint64(10000) << "file" << "0";
        QTest::newRow("an empty file") << qint64(0) << qint64(0) << "file" << "0";
        QTest::newRow("past the end of an empty file") << qint64(0) << qint64(10) << "file" << "0";
        QTest::newRow("link") << qint64(100) << qint64(10) << "link" << "it is a link.";
        QTest::newRow("FIFO, nobody writing") << qint64(0) << qint64(10) << "fifo" << "it is not a regular file.";
        QTest::newRow("folder") << qint64(0) << qint64(10) << "folder" << "it is not a regular file.";
    }
    void readCappedFromTakesTheTail()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, offset);
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QTemporaryDir dir;
        QByteArray bytes;
        // The alphabet repeats every 26 bytes, so a tail shows where it began: offset 8000 is 307
        // * 26 + 18, which is 's'.
        for (qint64 at = 0; at < size; ++at)
            bytes += char('a' + at % 26);
        const QString target = dir.filePath(QStringLiteral("log.csv"));
        WritePlain(target, bytes);
        QString path = target;
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("link")) {
            path = dir.filePath(QStringLiteral("link.csv"));
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("fifo")) {
            path = dir.filePath(QStringLiteral("fifo.csv"));
            fifo = std::make_unique<FifoGuard>(path);
            QVERIFY(fifo->Made());
        } else if (kind == QLatin1String("folder")) {
            path = dir.filePath(QStringLiteral("folder.csv"));
            QVERIFY(QDir().mkpath(path));
        }
        QByteArray data("left from before");
        QString error;
        QElapsedTimer clock;
        clock.start();
        const bool read = DeviceFile::ReadCappedFrom(path, offset, 4096, DeviceFile::Links::Refuse, &data, &error);
        // No wait for a writer of a FIFO (its guard frees a reader after 3 s).
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // An outcome that parses as a number is the size of a successful read, "0" included; any
        // other text is the reason for a refusal.
        bool sized = false;
        const qint64 expected = outcome.toLongLong(&sized);
        QCOMPARE(read, sized);
        if (sized) {
            // mid() from an offset at or past the end gives an empty array, which fits the rows
            // expecting 0. The size is compared with the row's own number as well.
            QCOMPARE(data, bytes.mid(offset));
            QCOMPARE(qint64(data.size()), expected);
            QVERIFY(error.isEmpty());
        } else {
            QCOMPARE(error, QStringLiteral("Cannot read %1: %2").arg(path, outcome));
            QVERIFY(data.isEmpty());
        }
    }

    void copyBytesOverwritesInPlace()
    {
        const QString source = PathOf(QStringLiteral("firmware.bin"));
        const QString target = PathOf(QStringLiteral("device.bin"));
        WritePlain(source, QByteArray(300, 'S'));
        WritePlain(target, QByteArray(1000, 'T'));

        // Only 200 of the source's 300 bytes are asked for, and the target's other 800 must stay:
        // the target is not truncated when it is opened.
        QVERIFY(DeviceFile::CopyBytes(source, target, 200));
        QCOMPARE(ReadPlain(target), QByteArray(200, 'S') + QByteArray(800, 'T'));

        // A count beyond the source copies what there is.
        QVERIFY(DeviceFile::CopyBytes(source, target, 5000));
        QCOMPARE(ReadPlain(target), QByteArray(300, 'S') + QByteArray(700, 'T'));

        // With no source the call fails, and the target keeps its full length of 1000.
        QVERIFY(!DeviceFile::CopyBytes(PathOf(QStringLiteral("absent")), target, 10));
        QCOMPARE(ReadPlain(target).size(), 1000);
    }

    void copyReplacesTarget()
    {
        const QString source = PathOf(QStringLiteral("report.pdf"));
        const QString target = PathOf(QStringLiteral("copy of report.pdf"));
        WritePlain(source, "%PDF-short");
        WritePlain(target, QByteArray(5000, 'x'));
        // Unlike CopyBytes, Copy gives the target the source's length: 10 bytes replace 5000 and
        // no 'x' is left behind.
        QVERIFY(DeviceFile::Copy(source, target));
        QCOMPARE(ReadPlain(target), QByteArray("%PDF-short"));
        // A source that cannot be opened must not cost the target its content, so the target may
        // not be emptied before the source is known to open.
        QVERIFY(!DeviceFile::Copy(PathOf(QStringLiteral("absent.pdf")), target));
        QCOMPARE(ReadPlain(target), QByteArray("%PDF-short"));
    }

    void worksOnAFakeVolume()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        // The two marked bytes at 0 and 1 lie inside the 512 written next, so neither may survive;
        // the 600 - 512 = 88 bytes after them must.
        QVERIFY(volume.Write(QStringLiteral("AB1234.VXL"), Bytes(600, char(0xFF)).U8(0, 0xAA).U8(1, 0x11)));
        QVERIFY(DeviceFile::WriteAt(volume.FilePath(QStringLiteral("AB1234.VXL")), 0, QByteArray(512, '\x01')));
        QByteArray read;
        QVERIFY(DeviceFile::ReadAll(volume.FilePath(QStringLiteral("AB1234.VXL")), &read));
        QCOMPARE(read, QByteArray(512, '\x01') + QByteArray(88, char(0xFF)));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestDeviceFile)
#include "tst_devicefile.moc"
