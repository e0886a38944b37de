// Serial numbers of the production bench: the search of the year folder's data
// files, the increment of a serial and of a description's running number.
#include "kit/testmain.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "service/production/cproduction.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

// Runs the production bench's serial logic against a throw-away folder tree. Each test lays out
// data files or logs below the root, points prodPath into that tree, calls the bench and compares
// the serial it returns or leaves in the settings. The bench and the tests share one settings
// struct, m_app->m_settings, so a result is read back from the place where the input was put. init
// builds the root, the application and the bench anew for each data row, and cleanup takes them
// down in reverse, so no file or kept log reaches the next row.
class TestProductionSerials : public QObject
{
    Q_OBJECT

private:
    // The bench is built on the raw pointer of m_app, so m_app has to outlive it. Declaring
    // m_bench after m_app gives that order even if cleanup does not run.
    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<CProduction> m_bench;
    std::unique_ptr<QTemporaryDir> m_root;

    // Empty files below the root, folders made as needed.
    void MakeFiles(const QStringList &relative)
    {
        for (const QString &path : relative) {
            // Row paths use forward slashes and may name several new levels, as 2025/B/deep does;
            // mkpath makes all missing parents and accepts a folder that exists.
            const QString full = m_root->filePath(path);
            QDir().mkpath(QFileInfo(full).path());
            // Opening for writing is enough to create the file, and it stays at zero bytes: these
            // tests need the name alone, not the content.
            QFile file(full);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

private slots:
    void init()
    {
        // A folder name that starts with letters cannot itself look like a year folder. The check
        // below covers the system's temporary path, since a "/20" there could be taken for the
        // year folder and upset the rows that have none.
        m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/serials-XXXXXX"));
        QVERIFY(m_root->isValid());
        // The production folders below are named by the test alone.
        QVERIFY(!m_root->path().contains(QLatin1String("/20")));
        m_app = std::make_unique<CMainApp>(nullptr);
        m_bench = std::make_unique<CProduction>(m_app.get());
    }

    void cleanup()
    {
        // The bench goes before the application it points to, and the folder goes last, when
        // nothing is left that could still look into it.
        m_bench.reset();
        m_app.reset();
        m_root.reset();
    }

    void generate_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("prodPath");  // below the root
        QTest::addColumn<QString>("device");
        // The same value goes into the settings of all three families, so a row need not say which
        // one its device reads.
        QTest::addColumn<QString>("latest");    // the family's latest-serial setting
        QTest::addColumn<QString>("expected");

        // A non-empty value that merely switches generation on: the rows below get their result
        // from the files, not from this serial.
        const QString history = QStringLiteral("4SEB0001");
        // Year and month rank before the running number: 4SFB0007 beats 4SEB0012 although 7 is
        // less than 12, because F is the later year. The result is 4SFB0008.
        QTest::newRow("year character F counts")
            << QStringList{"2025/4SFB0007.vxl", "2025/4SEB0012.vxl", "2025/4SE90003.vxl"} << "2025/Batch7" << "q4"
            << history << "4SFB0008";
        // There is no ceiling at 8999: 9000 is the highest, so 9001 follows.
        QTest::newRow("running numbers from 9000 count")
            << QStringList{"2025/4SEB8999.vxl", "2025/4SEB9000.vxl"} << "2025/Batch7" << "q4" << history
            << "4SEB9001";
        // The search goes down through all levels and takes .VXL like .vxl. The number 0012 found
        // twice still moves on by one, to 0013.
        QTest::newRow("sub-folders, same tail twice")
            << QStringList{"2025/A/4SEB0012.vxl", "2025/B/deep/4SEB0012.VXL", "2025/B/4SEB0002.vxl"}
            << "2025/Batch7" << "q4" << history << "4SEB0013";
        // The year 2026 written as the letter G or as the two characters 10.
        QTest::newRow("equal values: first in name order")
            << QStringList{"2025/b/4SGC0005.vxl", "2025/A/4S10C0005.vxl", "2025/C/4SFC0009.vxl"} << "2025/Batch7"
            << "q4" << history << "4S10C0006";
        // Files and folders are sorted together by name. Folder "4" comes before "4SGC0005.vxl"
        // and "Z", so 4S10C0005 is met first; the others have the same value and do not replace
        // it, and its spelling of the year is carried into 4S10C0006.
        QTest::newRow("equal values: a folder's files where the folder stands")
            << QStringList{"2025/Z/4SGC0005.vxl", "2025/4SGC0005.vxl", "2025/4/4S10C0005.vxl"} << "2025/Batch7"
            << "q4" << history << "4S10C0006";
        // The .RVL file with the small s holds the highest number, 20. The new serial is written
        // in capitals whatever the file name used.
        QTest::newRow("partner data files and letter case")
            << QStringList{"2025/4sEB0020.RVL", "2025/4SEB0019.vxl"} << "2025/Batch7" << "q4" << history
            << "4SEB0021";
        // Three higher numbers must be passed over: 0099 for its extension, 0098 for its code 4M,
        // and 0097 because the name does not begin with the code. That leaves 0050, so 0051.
        QTest::newRow("other files and other codes are not serials")
            << QStringList{"2025/4SEB0099.pdf", "2025/4MEB0098.vxl", "2025/4SEB0050.vxl", "2025/x4SEB0097.vxl"}
            << "2025/Batch7" << "q4" << history << "4SEB0051";
        // The year folder exists but yields no serial, so the result has neither year nor month,
        // just the family's code and the first number.
        QTest::newRow("no data file: the code and 0001") << QStringList{"2025/notes.txt"} << "2025/Batch7" << "q4"
                                                         << history << "4S0001";
        // With the year folder as the last part of the path, 4SEB0012 inside it is not taken up,
        // and the result lacks even the code.
        QTest::newRow("year folder last: no folder, 0001")
            << QStringList{"2025/4SEB0012.vxl"} << "2025" << "q4" << history << "0001";
        // 0001 moves on as the increment moves a serial of four characters.
        QTest::newRow("year folder last: past the 0001 saved there")
            << QStringList{"2025/0001_20250302_101500.vxl", "2025/0002_20250302_101900.vxl"} << "2025" << "q4"
            << history << "0003";
        // Without a year folder the search starts at prodPath itself and goes downwards only.
        // 4SEB0090 lies one level above and does not count, so 0030 leads to 0031.
        QTest::newRow("no year folder: the production folder")
            << QStringList{"Production/4SEB0012.vxl", "Production/Old/4SEB0030.vxl", "4SEB0090.vxl"}
            << "Production" << "q4" << history << "4SEB0031";
        // Rv7Mu belongs to the 4M family, so the higher 4SEB0080 is ignored. The latest serial is
        // only "4M" here, which is enough for generation to go ahead.
        QTest::newRow("partner device name")
            << QStringList{"2026/4MEB0004.vxl", "2026/4SEB0080.vxl"} << "2026/Run" << "Rv7Mu" << "4M" << "4MEB0005";
        // q4LcdMu takes the XJ family. 0099 carries to 0100 within four digits, and 4SFF0100 has
        // no say because its code differs.
        QTest::newRow("q4LcdMu")
            << QStringList{"2026/XJ1C0099.vxl", "2026/4SFF0100.vxl"} << "2026/Run" << "q4LcdMu" << "XJ" << "XJ1C0100";
        // An empty latest-serial setting stops generation: the serial in work stays, although the
        // folder would give 4SEB0013.
        QTest::newRow("no serial history: unchanged")
            << QStringList{"2025/4SEB0012.vxl"} << "2025/Batch7" << "q4" << QString() << "4SEB0001";
        // q4Lcd has no family here, so even a filled history changes nothing.
        QTest::newRow("device without serial family: unchanged")
            << QStringList{"2025/4SEB0012.vxl"} << "2025/Batch7" << "q4Lcd" << history << "4SEB0001";
    }

    void generate()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, prodPath);
        QFETCH(QString, device);
        QFETCH(QString, latest);
        QFETCH(QString, expected);
        MakeFiles(files);
        // A reference, not a copy: the pointer handed to GenerateSerial below is the application's
        // own settings struct.
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = m_root->filePath(prodPath);
        settings.prodDeviceName = device;
        // The starting serial is also the expected result of the "unchanged" rows. Every other row
        // expects something different, so a call that did nothing would fail there.
        settings.prodSerial = QStringLiteral("4SEB0001");
        settings.latestProdSerial4S = latest;
        settings.latestProdSerialXJ = latest;
        settings.latestProdSerial4M = latest;
        // The serial is both returned and stored in prodSerial, and the two must agree.
        QCOMPARE(m_bench->GenerateSerial(&settings), expected);
        QCOMPARE(settings.prodSerial, expected);
    }

    // The production logs of the year folder count as its data files do: a
    // serial a logger was given is never given again, whichever bench's log
    // names it, whatever separator it was written with, quoted or not. Lines
    // without the logger's identity columns name no serial.
    void loggedSerials_data()
    {
        QTest::addColumn<QString>("serial");    // the serial in work
        QTest::addColumn<QString>("generated");
        QTest::addColumn<QString>("incremented");
        // The first log holds 4SEB0008 and the second 4SEB0009. The increment finds 0009 used and
        // goes on to 0010, and generation reaches the same serial from the highest one logged.
        QTest::newRow("month serials") << "4SEB0008" << "4SEB0010" << "4SEB0010";
        // From 4S0001 the increment finds 4S0002 logged and gives 4S0003. Generation does not
        // start from the serial in work: the highest logged one is 4SEB0009, so it gives 4SEB0010.
        QTest::newRow("code and number") << "4S0001" << "4SEB0010" << "4S0003";
    }

    void loggedSerials()
    {
        QFETCH(QString, serial);
        QFETCH(QString, generated);
        QFETCH(QString, incremented);
        const QString header =
            QStringLiteral("Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;Statement of Accuracy;"
                           "Double Check;Logger Time;Results;vBatt;ManagerVersion;Success\r\n");
        // QVERIFY inside the lambda leaves only the lambda, though the test is still marked as
        // failed. The file closes when the lambda ends, so the whole text is on disk before the
        // bench looks.
        const auto write = [this](const QString &relative, const QString &text) {
            const QString full = m_root->filePath(relative);
            QDir().mkpath(QFileInfo(full).path());
            QFile file(full);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        // The quoted description contains the separator, so a plain split would miscount that
        // line. The ERROR line has 10 fields instead of 15: name, serial, description, firmware
        // and vBatt are absent, and its third field is a dash, not a serial.
        write(QStringLiteral("2025/A/VexloManagerAdmin_2025.csv"),
              header + QStringLiteral("10:00:00 02/03/2025;q4;4SEB0008;\"Rack;3\";4.03B;t.vxl;-;-;-;-;;Done...;2.90;1.26.14;YES\r\n")
                  + QStringLiteral("10:05:00 02/03/2025;t.vxl;-;-;-;-;;ERROR...;1.26.14;ERROR\r\n")
                  + QStringLiteral("10:06:00 02/03/2025;q4;4S0001;x;4.03B;t.vxl;-;-;-;-;;Done...;2.90;1.26.14;YES\r\n")
                  + QStringLiteral("10:07:00 02/03/2025;q4;4S0002;x;4.03B;t.vxl;-;-;-;-;;Done...;2.90;1.26.14;YES\r\n"));
        // This log belongs to a sibling folder of the production folder and is separated by tabs.
        // It alone holds 4SEB0009, so both expected results depend on its being found and split
        // correctly.
        write(QStringLiteral("2025/B/VexloManagerAdmin_2025.csv"),
              QString(header).replace(QLatin1Char(';'), QLatin1Char('\t'))
                  + QStringLiteral("10:00:00 02/03/2025\tq4\t4SEB0009\tx\t4.03B\tt.vxl\t-\t-\t-\t-\t\tDone...\t2.90\t1.26.14\tYES\r\n"));
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = m_root->filePath(QStringLiteral("2025/A"));
        settings.prodDeviceName = QStringLiteral("q4");
        settings.latestProdSerial4S = QStringLiteral("4SEB0001");
        settings.csvSepIndex = 2;  // the logs keep the separator they were written with
        settings.prodSerial = serial;
        // The increment has to run first: it starts from prodSerial, which GenerateSerial
        // overwrites with its own result.
        m_bench->IncrementSerial();
        QCOMPARE(settings.prodSerial, incremented);
        QCOMPARE(m_bench->GenerateSerial(&settings), generated);
        // The look-up ignores letter case. 4SEB0010 has just been generated but stands in no log,
        // and generating a serial does not log it.
        QVERIFY(m_bench->SerialLogged(QStringLiteral("4seb0009")));
        QVERIFY(!m_bench->SerialLogged(QStringLiteral("4SEB0010")));
    }

    // A log too large to read is said: the serial is not taken as unchecked.
    void unreadableLogIsSaid()
    {
        const QString path = m_root->filePath(QStringLiteral("2025/B/VexloManagerAdmin_2025.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 65 MiB, which is 68,157,440 bytes, reached by setting the length rather than by writing
        // content. The file is closed before the look-up so that the bench meets the finished
        // size.
        QVERIFY(file.resize(qint64(65) * 1024 * 1024));
        file.close();
        m_app->m_settings.prodPath = m_root->filePath(QStringLiteral("2025/A"));
        // The return value is false for a free serial and for a log that could not be read. Only
        // this text, which must name the log's path, tells the caller which of the two it was.
        QString unreadable;
        QVERIFY(!m_bench->SerialLogged(QStringLiteral("4SEB0009"), &unreadable));
        QVERIFY2(unreadable.contains(path), qPrintable(unreadable));
    }

    // The production logs are kept between look-ups and followed as they
    // grow: whichever way another bench or a person changes a log between two
    // look-ups, the next one answers from the log as it is now.
    void logFollowed_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("logged");  // serials the log names after the change
        QTest::addColumn<QStringList>("gone");    // serials it no longer names
        QTest::addColumn<QString>("generated");
        QTest::newRow("a line appended by another bench")
            << "append" << QStringList{"4SEB0001", "4SEB0399", "4SEB0400"} << QStringList{} << "4SEB0401";
        // The look-up between the writes sees half a line. The bench must not treat that half as
        // done with, or the rest would never form a serial.
        QTest::newRow("a line appended in two writes, looked up between")
            << "append in two" << QStringList{"4SEB0001", "4SEB0400"} << QStringList{} << "4SEB0401";
        QTest::newRow("a last line without its end")
            << "append unended" << QStringList{"4SEB0001", "4SEB0400"} << QStringList{} << "4SEB0401";
        // The file shrinks, so what was kept of the cut part has to go: 0399 is no longer used and
        // the next serial falls back to 0002.
        QTest::newRow("cut back to its first line")
            << "truncate" << QStringList{"4SEB0001"} << QStringList{"4SEB0002", "4SEB0399"} << "4SEB0002";
        // With no serial left in file or log, generation returns to the code and 0001.
        QTest::newRow("emptied") << "empty" << QStringList{} << QStringList{"4SEB0001", "4SEB0399"} << "4S0001";
        QTest::newRow("replaced by another log")
            << "replace" << QStringList{"4SEB0005"} << QStringList{"4SEB0001", "4SEB0399"} << "4SEB0006";
        // 4SEB0100 becomes 4SEB0900 at the same length, so the file size gives no hint of the
        // change. The old serial must vanish and the new highest, 0900, must lead to 0901.
        QTest::newRow("a serial rewritten in place")
            << "rewrite" << QStringList{"4SEB0900", "4SEB0399"} << QStringList{"4SEB0100"} << "4SEB0901";
        // The file grows just as it does after a plain append, yet an earlier line differs too.
        // Reading only the added bytes would find 0400 but miss 0900.
        QTest::newRow("a serial rewritten in place and a line appended")
            << "rewrite append" << QStringList{"4SEB0900", "4SEB0400"} << QStringList{"4SEB0100"} << "4SEB0901";
        // A log that is a link is not followed: its serials no longer count, and the look-up
        // reports it as unreadable.
        QTest::newRow("the log becomes a link")
            << "link" << QStringList{} << QStringList{"4SEB0001", "4SEB0399"} << "4S0001";
    }

    void logFollowed()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, logged);
        QFETCH(QStringList, gone);
        QFETCH(QString, generated);
        const QString header =
            QStringLiteral("Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;Statement of Accuracy;"
                           "Double Check;Logger Time;Results;vBatt;ManagerVersion;Success\r\n");
        // The number is padded to four digits, so 1 gives 4SEB0001 and every line up to 9999 has
        // the same length.
        const auto line = [](int number) {
            return QStringLiteral("10:00:00 02/03/2025;q4;4SEB%1;Rack;4.03B;t.vxl;-;-;-;-;;Done...;2.90;1.26.14;YES\r\n")
                .arg(number, 4, 10, QLatin1Char('0'));
        };
        QString text = header;
        for (int number = 1; number < 400; ++number)
            text += line(number);
        const QString path = m_root->filePath(QStringLiteral("2025/B/VexloManagerAdmin_2025.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Each call opens and closes the file itself, so its bytes are on disk before the next
        // look-up. Append on its own is enough for QFile to open for writing.
        const auto write = [&path](const QByteArray &bytes, QIODevice::OpenMode mode) {
            QFile file(path);
            QVERIFY(file.open(mode));
            QCOMPARE(file.write(bytes), bytes.size());
        };
        write(text.toUtf8(), QIODevice::WriteOnly);
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = m_root->filePath(QStringLiteral("2025/A"));
        settings.prodDeviceName = QStringLiteral("q4");
        settings.latestProdSerial4S = QStringLiteral("4SEB0001");
        // These look-ups come before the change on purpose: they make the bench read and keep the
        // log, so that the later answers test how it follows a change and not a first reading.
        QCOMPARE(m_bench->GenerateSerial(&settings), QStringLiteral("4SEB0400"));
        QVERIFY(m_bench->SerialLogged(QStringLiteral("4SEB0100")));

        const QByteArray added = line(400).toUtf8();
        if (change == QLatin1String("append")) {
            write(added, QIODevice::Append);
        } else if (change == QLatin1String("append in two")) {
            // The first 20 bytes are exactly the date field with its separator; the name, the
            // serial and the rest come with the second write.
            write(added.left(20), QIODevice::Append);
            QVERIFY(!m_bench->SerialLogged(QStringLiteral("4SEB0400")));
            write(added.mid(20), QIODevice::Append);
        } else if (change == QLatin1String("append unended")) {
            // Drops the carriage return and line feed, leaving a complete record without a line
            // end.
            write(added.chopped(2), QIODevice::Append);
        } else if (change == QLatin1String("truncate")) {
            write((header + line(1)).toUtf8(), QIODevice::WriteOnly | QIODevice::Truncate);
        } else if (change == QLatin1String("empty")) {
            write(QByteArray(), QIODevice::WriteOnly | QIODevice::Truncate);
        } else if (change == QLatin1String("replace")) {
            // QSaveFile writes a temporary file and renames it over the log on commit, so the path
            // then leads to a different file and not to the old one with new content.
            QSaveFile replacement(path);
            QVERIFY(replacement.open(QIODevice::WriteOnly));
            replacement.write((header + line(5)).toUtf8());
            QVERIFY(replacement.commit());
        } else if (change.startsWith(QLatin1String("rewrite"))) {
            // ReadWrite keeps the existing content. After readAll the position is at the end, so
            // the seek is needed to overwrite the bytes instead of adding a second copy.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            bytes.replace("4SEB0100", "4SEB0900");
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(bytes), bytes.size());
            // Closed before the append opens the same file again, so that the rewritten bytes are
            // flushed first.
            file.close();
            if (change.endsWith(QLatin1String("append")))
                write(added, QIODevice::Append);
        } else if (change == QLatin1String("link")) {
            // The target lies directly below the root, outside the year folder, so the search can
            // reach its serials only by following the link.
            const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere.csv"));
            QVERIFY(QFile::rename(path, elsewhere));
            QVERIFY(QFile::link(elsewhere, path));
        }

        for (const QString &serial : logged)
            QVERIFY2(m_bench->SerialLogged(serial), qPrintable(serial));
        for (const QString &serial : gone)
            QVERIFY2(!m_bench->SerialLogged(serial), qPrintable(serial));
        QCOMPARE(m_bench->GenerateSerial(&settings), generated);
        QString unreadable;
        // Only the message matters in this call. It must stay empty after all the other changes,
        // since a log that shrank or was replaced is still readable.
        m_bench->SerialLogged(QStringLiteral("4SEB0001"), &unreadable);
        QCOMPARE(unreadable.isEmpty(), change != QLatin1String("link"));
    }

    void generationSavesTheSettings()
    {
        MakeFiles({"2025/4SEB0012.vxl"});
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = m_root->filePath(QStringLiteral("2025/Batch7"));
        settings.prodDeviceName = QStringLiteral("Rv7");
        settings.latestProdSerial4S = QStringLiteral("4SEB0001");
        // A marker value: finding it in the stored settings shows that generating a serial also
        // saved them.
        settings.prodNbRecMin = QStringLiteral("123");
        QCOMPARE(m_bench->GenerateSerial(&settings), QStringLiteral("4SEB0013"));
        settingStruct stored;
        // Loads into a fresh struct, so the values come from storage and not from the
        // application's memory. The device was set as Rv7 and is stored as q4.
        CFile(nullptr).LoadSetting(&stored);
        QCOMPARE(stored.prodNbRecMin, QStringLiteral("123"));
        QCOMPARE(stored.prodDeviceName, QStringLiteral("q4"));
    }

    void unreadableFolderIsSkipped()
    {
        MakeFiles({"2025/A/4SEB0012.vxl", "2025/B/4SEB0040.vxl"});
        const QString locked = m_root->filePath(QStringLiteral("2025/B"));
        // Write permission alone lets the owner neither list nor enter the folder. Root is not
        // bound by this, hence the skip when it still reads as open.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        if (QFileInfo(locked).isReadable())
            QSKIP("the folder stays readable (running as root)");
        m_app->m_settings.prodPath = m_root->filePath(QStringLiteral("2025/Batch7"));
        // This call returns the highest serial found, not the next one. 0012 shows that the search
        // went on past the locked folder and did not see 0040.
        QCOMPARE(m_bench->SearchForLatestSerialInProductionPath(QStringLiteral("4S")), QStringLiteral("4SEB0012"));
        // The owner's rights must be back before cleanup, or the temporary tree could not be
        // removed.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void increment_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expected");
        // The number keeps its zeros while it fits: 0099 becomes 0100, not 100.
        QTest::newRow("carry") << "XJ1C0099" << "XJ1C0100";
        // Past 9999 the number grows to five digits; it neither wraps round nor carries into the
        // month.
        QTest::newRow("fifth digit") << "XJ1C9999" << "XJ1C10000";
        // The digits 10 are the year and C is the month, so only 0001 after the letter moves.
        QTest::newRow("two-character year keeps its month") << "4S10C0001" << "4S10C0002";
        QTest::newRow("two-character year past 9999") << "4S11A9999" << "4S11A10000";
        // Unlike generation, which writes capitals, the increment leaves the letters as they were
        // entered.
        QTest::newRow("lower-case letters kept") << "4seb0041" << "4seb0042";
        QTest::newRow("empty") << "" << "0001";
        // Without a running number, 0001 is added to whatever is there. The 4 of the code is not
        // taken for a number.
        QTest::newRow("code alone") << "4S" << "4S0001";
        QTest::newRow("no number at the end") << "4SEB" << "4SEB0001";
        QTest::newRow("code and number keep their width") << "XQ0001" << "XQ0002";
        QTest::newRow("code and number, carry") << "XQ0999" << "XQ1000";
        QTest::newRow("code and number past 9999") << "XQ9999" << "XQ10000";
    }

    void increment()
    {
        QFETCH(QString, serial);
        QFETCH(QString, expected);
        m_app->m_settings.prodSerial = serial;
        // A marker that must turn up in the stored settings, showing that IncrementSerial saves
        // them as well.
        m_app->m_settings.prodBattMin = QStringLiteral("250");
        // No serial stored as given: the move alone.
        m_app->m_settings.latestProdSerial4S.clear();
        m_app->m_settings.latestProdSerialXJ.clear();
        m_bench->IncrementSerial();
        QCOMPARE(m_app->m_settings.prodSerial, expected);
        settingStruct stored;
        CFile(nullptr).LoadSetting(&stored);
        QCOMPARE(stored.prodBattMin, QStringLiteral("250"));
    }

    // The move after a passed run goes past the serials of the data files in
    // the year folder: past the highest of the serial's month when the next
    // one is taken.
    void incrementStepsPast_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("prodPath");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("next one free") << QStringList{"2025/A/4SEB0003_20250302_101500.vxl"} << "2025/A" << "4SEB0003"
                                       << "4SEB0004";
        // 0004 and 0005 are both used in a sibling folder, so the step from 0003 ends at 0006.
        QTest::newRow("another bench's next serials")
            << QStringList{"2025/B/4SEB0005_20250302_101500.vxl", "2025/B/4SEB0004_20250302_101400.vxl"}
            << "2025/A" << "4SEB0003" << "4SEB0006";
        // Once 0004 proves taken, the serial goes past the month's highest, 0009, and does not
        // fill the gap at 0005. The higher numbers of month A and of code 4M do not count.
        QTest::newRow("past the month's highest")
            << QStringList{"2025/B/4SEB0004.vxl", "2025/B/4SEB0009.vxl", "2025/4SEA0050.vxl", "2025/4MEB0070.vxl"}
            << "2025/A" << "4SEB0003" << "4SEB0010";
        // 4S10C0007 blocks the G serials too, as both spell the same year and month. The result
        // keeps the spelling of the serial in work, and what follows the serial in a file name is
        // ignored.
        QTest::newRow("G and 10 are one year")
            << QStringList{"2026/4SGC0004.vxl", "2026/4S10C0007_20261201_080000_10x24_(1,2,3).vxl"} << "2026/A"
            << "4SGC0003" << "4SGC0008";
        // 9999 moves to 10000, which is taken, and the highest is 10001. The numbers must be
        // compared as values, since as text "10000" sorts before "9999".
        QTest::newRow("past 9999") << QStringList{"2026/4S10C10000.vxl", "2026/4S10C10001.vxl"} << "2026/A"
                                   << "4S10C9999" << "4S10C10002";
        QTest::newRow("exports do not count") << QStringList{"2025/4SEB0004_20250302_101500.pdf"} << "2025/A"
                                              << "4SEB0003" << "4SEB0004";
        // The increment does search a production folder that is itself the year folder: 0004 is
        // taken there, so 0005 follows.
        QTest::newRow("production folder that is its year folder")
            << QStringList{"2025/4SEB0004_20250302_101500.vxl"} << "2025" << "4SEB0003" << "4SEB0005";
        // A serial outside the usual layout just counts up its last digits at their own width, and
        // AB120001 does not stand in its way.
        QTest::newRow("serial without the layout")
            << QStringList{"2025/AB120001.vxl"} << "2025/A" << "AB12" << "AB13";
    }

    void incrementStepsPast()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, prodPath);
        QFETCH(QString, serial);
        QFETCH(QString, expected);
        MakeFiles(files);
        m_app->m_settings.prodPath = m_root->filePath(prodPath);
        m_app->m_settings.prodSerial = serial;
        m_bench->IncrementSerial();
        QCOMPARE(m_app->m_settings.prodSerial, expected);
    }

    void descriptionNumber_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("overflow");
        QTest::newRow("padded") << "Batch0099" << "Batch0100" << false;
        // 99 has no leading zero to use up, so the text grows by a digit and the bench reports it;
        // Batch0099 above has room and stays silent.
        QTest::newRow("a digit more") << "Lot99" << "Lot100" << true;
        QTest::newRow("one digit") << "Box7" << "Box8" << false;
        QTest::newRow("no number") << "Rack" << "Rack" << false;
        // Twelve digits are left untouched rather than counted up.
        QTest::newRow("twelve digits") << "123456789012" << "123456789012" << false;
        QTest::newRow("digits only") << "0099" << "0100" << false;
        // 2147483647 is the largest signed 32-bit value, so the sum needs a wider type. Both
        // numbers have ten digits, hence no overflow message.
        QTest::newRow("largest 32-bit value") << "X2147483647" << "X2147483648" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void descriptionNumber()
    {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QFETCH(bool, overflow);
        // Must be registered before the call. QtTest then also fails the row if the message does
        // not appear.
        if (overflow)
            QTest::ignoreMessage(QtDebugMsg, "Overflow detected, adding a digit");
        m_app->m_settings.prodDescriptionNumber = description;
        m_bench->IncrementDescriptionNumber();
        QCOMPARE(m_app->m_settings.prodDescriptionNumber, expected);
    }
};

VEXLO_TEST_MAIN(TestProductionSerials)
#include "tst_productionserials.moc"
