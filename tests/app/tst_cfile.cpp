// File services: logger type sniffing, small reads and writes, file search.
#include "kit/fakevolume.h"
#include "kit/filesizelimit.h"
#include "kit/hostilefile.h"
#include "kit/testmain.h"

#include "app/cfile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Runs CFile against real files in temporary folders and checks the returned value, the bytes left
// on disk and, for several failures, LastError(). Qt Test calls the private slots one after
// another on one object, and a slot whose name ends in _data feeds its rows to the slot of the
// same name without that ending. Fixtures are made by Write and results are read back by Read, so
// the outcome is judged without the class under test. One folder serves most tests, so file names
// matter across slots; tests that need an empty place make a folder of their own.
class TestCFile : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files from one slot are still there in the next. A test
    // that needs a file to be absent must use a name no other slot writes, as addStringInFile does
    // with log.txt.
    QTemporaryDir m_dir;

    QString Write(const QString &name, const QByteArray &bytes)
    {
        // WriteOnly truncates, so every row of a table can reuse one name without old bytes
        // showing behind a shorter fixture. The file is closed when it goes out of scope, so the
        // bytes are flushed before the caller uses the path. A failure ends the whole run, since
        // later results would mean nothing.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    static QByteArray Read(const QString &path)
    {
        // The "<missing>" text keeps a file that cannot be opened apart from an empty one;
        // saveStr2File relies on this when it expects no bytes at all.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void checkLoggerType_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        // 0xAA in byte 0 makes byte 1 the type itself: 0x12 is 18. The next row shows that two
        // bytes are enough and that the code is passed through as it is, here 5.
        QTest::newRow("marker q4LcdMu") << QByteArray(Bytes(200).U8(0, 0xAA).U8(1, 0x12)) << 18;
        QTest::newRow("marker any code") << QByteArray(Bytes(2).U8(0, 0xAA).U8(1, 0x05)) << 5;
        // Byte 1 holds 0x10, so the answer is 16; the name at offset 4 has no say once the marker
        // is there.
        QTest::newRow("marker wins over name") << QByteArray(Bytes(40).U8(0, 0xAA).U8(1, 0x10).Text(4, "q4Lcd", 16)) << 16;
        QTest::newRow("old 164 q4LcdMu") << QByteArray(Bytes(200).Text(164, "q4LcdMu", 16)) << 18;
        QTest::newRow("old 164 q4Lcd") << QByteArray(Bytes(200).Text(164, "q4Lcd", 16)) << 17;
        // A known beginning is not enough at offset 164: q4LcdX gives 0, not the 17 that q4Lcd
        // gives in the row above.
        QTest::newRow("old 164 q4LcdX") << QByteArray(Bytes(200).Text(164, "q4LcdX", 16)) << 0;
        QTest::newRow("old 164 q4") << QByteArray(Bytes(200).Text(164, "q4", 16)) << 15;
        QTest::newRow("old 164 jCase") << QByteArray(Bytes(200).Text(164, "jCase2", 16)) << 33;
        // With 30 bytes there is no offset 164 to read, so the name at offset 4 counts. Byte 1 is
        // set to 7 to show which source won: a known name gives its own type, here 16, while an
        // unknown one such as abc falls back to 7.
        QTest::newRow("offset 4 q4Mu2") << QByteArray(Bytes(30).U8(1, 7).Text(4, "q4Mu2", 16)) << 16;
        QTest::newRow("offset 4 abc") << QByteArray(Bytes(30).U8(1, 7).Text(4, "abc", 16)) << 7;
        // The fallback to 7 shows that upper case letters do not match the name q4Lcd.
        QTest::newRow("offset 4 case-sensitive") << QByteArray(Bytes(30).U8(1, 7).Text(4, "Q4LCD", 16)) << 7;
        // The name fills bytes 4 to 19, up to the end of the file, with no terminating zero. It
        // must still be read within those 16 bytes and give 18.
        QTest::newRow("name without zero, 16 bytes") << QByteArray(Bytes(20).U8(1, 7).Text(4, "q4LcdMuXXXXXXXXX")) << 18;
        // Only two bytes of the name field exist, at offsets 4 and 5. The short read is accepted
        // and q4 gives 15, as it does at offset 164.
        QTest::newRow("truncated name field") << QByteArray(Bytes(6).U8(1, 7).Text(4, "q4")) << 15;
        // One byte cannot hold both marker and code, so the result is 0, as for an empty file.
        QTest::newRow("one byte") << QByteArray(1, 'x') << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void checkLoggerType()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        CFile file(nullptr);
        QCOMPARE(file.CheckLoggerType(Write(QStringLiteral("type.bin"), bytes)), expected);
    }

    void checkLoggerTypeMissingFile()
    {
        CFile file(nullptr);
        // A missing file gives the same 0 as an unknown one, so the return value alone does not
        // tell them apart.
        QCOMPARE(file.CheckLoggerType(m_dir.filePath(QStringLiteral("nope.vxl"))), 0);
    }

    void addStringInFile()
    {
        CFile file(nullptr);
        const QString path = m_dir.filePath(QStringLiteral("log.txt"));
        // The first call has to create the file, the second to append to it. The expected bytes
        // show that text is stored as UTF-8 (é becomes c3 a9) and that no line break is added:
        // callers bring their own.
        QVERIFY(file.AddStringInFile(path, QStringLiteral("a")));
        QVERIFY(file.AddStringInFile(path, QString::fromUtf8("bé")));
        QCOMPARE(Read(path), QByteArray("ab\xc3\xa9"));
        // Missing parent folders are not created; the call fails and leaves a reason in
        // LastError().
        QVERIFY(!file.AddStringInFile(m_dir.filePath(QStringLiteral("no/such/dir.txt")), QStringLiteral("x")));
        QVERIFY(!file.LastError().isEmpty());
    }

    // An entry goes only into the regular file itself: whatever else stands
    // in its place is refused at once, with the file and the reason, and the
    // file a link names is left as it was (a missing one is not created).
    void addStringInFileOnlyToItsOwnFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << "fifo" << "it is not a regular file";
        QTest::newRow("character device") << "character device" << "it is not a regular file";
        QTest::newRow("link to /dev/zero") << "link to /dev/zero" << "it is a link";
        QTest::newRow("link to another file") << "link to another file" << "it is a link";
        QTest::newRow("link to a missing file") << "link to a missing file" << "it is a link";
        QTest::newRow("folder") << "folder" << "it is not a regular file";
    }
    void addStringInFileOnlyToItsOwnFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // A fresh folder for each row, because the path must be free for the next kind of entry
        // and other.txt must not exist unless the row makes it.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trail.txt"));
        const QString other = dir.filePath(QStringLiteral("other.txt"));
        // Declared outside the branches so that what MakeHostileFile puts in it lasts until the
        // checks are done.
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("link to another file")) {
            QFile kept(other);
            QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept") == 4);
            kept.close();
            QVERIFY(QFile::link(other, path));
        } else if (kind == QLatin1String("link to a missing file")) {
            // The link is made without its target, so an append that followed it would create
            // other.txt; the last check of this test would then fail.
            QVERIFY(QFile::link(other, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (!TestKit::MakeHostileFile(kind, path, &fifo, 5000)) {
            QSKIP("this system cannot make the file of this kind");
        }
        CFile file(nullptr);
        // Opening a FIFO for writing normally waits for a reader, so a refusal has to come without
        // such a wait. The limit of one second catches a slow one.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!file.AddStringInFile(path, QStringLiteral("10/12/26 14:06:10 CET - User: \nLogout\n\n")));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QCOMPARE(file.LastError(), QStringLiteral("Cannot open %1: %2").arg(path, reason));
        if (kind == QLatin1String("link to another file"))
            QCOMPARE(Read(other), QByteArray("kept"));
        else
            QVERIFY(!QFileInfo::exists(other));
    }

    // An entry is appended whole or not at all: a write cut short by a full
    // disk fails and leaves the file as it was.
    void addStringInFileWholeOrNothing_data()
    {
        QTest::addColumn<int>("room");  // bytes the file may still grow by
        QTest::addColumn<bool>("written");
        // The entry is 39 bytes long: 64 bytes of room hold it, 5 bytes hold only its start.
        QTest::newRow("room for the whole entry") << 64 << true;
        QTest::newRow("room for part of it") << 5 << false;
        QTest::newRow("no room at all") << 0 << false;
    }
    void addStringInFileWholeOrNothing()
    {
        QFETCH(int, room);
        QFETCH(bool, written);
        CFile file(nullptr);
        const QByteArray before("10/12/26 14:05:09 CET - User: \nLogin\n\n");
        const QString path = Write(QStringLiteral("trail.txt"), before);
        const QString entry = QStringLiteral("10/12/26 14:06:10 CET - User: \nLogout\n\n");
        bool ok = false;
        {
            // The limit is an absolute file size, hence the 38 bytes already there plus the room:
            // 43 for the row with 5, where 77 would be needed. The inner block ends the limit
            // before the file is read back and the results are reported.
            FileSizeLimit limit(rlim_t(before.size() + room));
            ok = file.AddStringInFile(path, entry);
        }
        QCOMPARE(ok, written);
        // In the row with 5 bytes of room a partial write would leave 43 bytes; the comparison
        // demands the original 38.
        QCOMPARE(Read(path), written ? before + entry.toUtf8() : before);
        if (!written)
            QVERIFY(file.LastError().contains(path));
    }

    void saveStr2File()
    {
        CFile file(nullptr);
        const QString path = m_dir.filePath(QStringLiteral("str.txt"));
        QVERIFY(file.SaveStr2File(path, QString::fromUtf8("first €")));
        QCOMPARE(Read(path), QByteArray("first \xe2\x82\xac"));
        // Text ends at the first zero character, so "cd" is not written. The result also shows
        // that a save replaces the old contents rather than adding to them.
        QVERIFY(file.SaveStr2File(path, QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
        QCOMPARE(Read(path), QByteArray("ab"));
        // Saving a null string returns false and still empties the file, so false does not by
        // itself mean that the earlier contents are kept.
        QVERIFY(!file.SaveStr2File(path, QString()));
        QCOMPARE(Read(path), QByteArray());
    }

    void failedWritesKeepThePreviousFile()
    {
        CFile file(nullptr);
        const QString path = Write(QStringLiteral("keep.txt"), "previous");
        // The target is a folder, the parent is a file: both cannot be written.
        QVERIFY(!file.SaveStr2File(m_dir.path(), QStringLiteral("x")));
        QVERIFY(!file.SaveStr2File(path + QStringLiteral("/child.txt"), QStringLiteral("x")));
        QVERIFY(!file.LastError().isEmpty());
        QCOMPARE(Read(path), QByteArray("previous"));

        // A device that stops accepting bytes is reported, not swallowed.
        QBuffer readOnly;
        // A buffer opened for reading refuses every write, which stands in for a failing device
        // without needing one. The second buffer shows the same call succeeding.
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!CFile::WriteAll(&readOnly, "abc"));
        QBuffer ok;
        ok.open(QIODevice::WriteOnly);
        QVERIFY(CFile::WriteAll(&ok, "abc"));
        QCOMPARE(ok.data(), QByteArray("abc"));
    }

    void file2String()
    {
        CFile file(nullptr);
        // The bytes are decoded as UTF-8 and the final line break is kept; a caller that wants a
        // bare address has to trim it.
        QCOMPARE(file.File2String(Write(QStringLiteral("url.txt"), "https://example.org/\xc3\xa4\n")),
                 QString::fromUtf8("https://example.org/ä\n"));
        // QString() compares equal to any empty string, so a missing file cannot be told from an
        // empty one by this result.
        QCOMPARE(file.File2String(m_dir.filePath(QStringLiteral("missing.txt"))), QString());
    }

    void findAllFiles()
    {
        QTemporaryDir root;
        QDir d(root.path());
        QVERIFY(d.mkpath(QStringLiteral("b/sub")));
        QVERIFY(d.mkpath(QStringLiteral("A")));
        QVERIFY(d.mkpath(QStringLiteral(".hidden")));
        const auto touch = [&](const QString &name) {
            QFile f(root.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("z.vxlg"));
        touch(QStringLiteral("a.txt"));
        touch(QStringLiteral("A/one.vxlg"));
        touch(QStringLiteral("b/sub/two.VXLG"));
        touch(QStringLiteral("b/sub/three.xlg"));
        touch(QStringLiteral(".hidden/four.vxlg"));
        touch(QStringLiteral(".five.vxlg"));
        // The link's name matches the pattern and its target is a regular file, yet it is absent
        // from the expected list: links are not reported.
        QVERIFY(QFile::link(root.filePath(QStringLiteral("z.vxlg")), root.filePath(QStringLiteral("link.vxlg"))));

        CFile file(nullptr);
        // The pattern takes in both vxlg and xlg, and two.VXLG is found although its case differs.
        // a.txt does not match; .five.vxlg and the file inside .hidden match but are left out as
        // hidden.
        const QStringList found = file.FindAllFiles(root.path(), QStringLiteral("*.*lg"), 0);
        const QString p = root.path() + QLatin1Char('/');
        // The list is compared in order, so the result has to be sorted by path, with sub-folders
        // and files of the root in one sequence.
        QCOMPARE(found, (QStringList{p + "A/one.vxlg", p + "b/sub/three.xlg", p + "b/sub/two.VXLG",
                                     p + "z.vxlg"}));
        QVERIFY(file.FindAllFiles(p + "missing", QStringLiteral("*"), 0).isEmpty());
    }
};

VEXLO_TEST_MAIN(TestCFile)
#include "tst_cfile.moc"
