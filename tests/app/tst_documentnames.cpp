// Names of saved and exported logger files: the name table with trip, stamp
// and description label, hostile logger texts kept inside the home folder, the
// several-logger report name, and the batch output paths.
#include "kit/testmain.h"

#include "documents/documentnames.h"
#include "shared/settingstruct.h"

#include <QTimeZone>

using namespace DocumentNames;

// Checks functions that turn settings, logger texts and a moment into file names and paths, by
// comparing strings; no file is opened or written. Each table row holds the inputs together with
// the expected result of every function under test, and QTEST compares a call with the column it
// names. Reading across a row therefore shows where saving, exporting and automatic output differ.
// The stamp is built first and passed on to the naming functions as finished text, so its own
// rules are tested apart from theirs.
class TestDocumentNames : public QObject
{
    Q_OBJECT

    static settingStruct Settings(quint8 subFolder, quint16 automtion)
    {
        // Only the two fields the names are tested against are set; the others keep what
        // settingStruct gives them.
        settingStruct s;
        s.subFolder = subFolder;
        s.automtion = automtion;
        return s;
    }

private slots:
    void names_data()
    {
        QTest::addColumn<quint8>("subFolder");
        QTest::addColumn<quint16>("automtion");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("trip");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("exported");
        QTest::addColumn<QString>("automatic");
        // The text Stamp gives for the moment used in names(), noon on 1 June 2024. The two must
        // be changed together.
        const QString s = QStringLiteral("_20240601_120000");
        // The trip is padded to four digits, so 7 becomes 0007. The export name leaves the trip
        // out and carries the stamp even with no flag set. The description "x" has no effect while
        // subFolder is 0.
        QTest::newRow("trip 7") << quint8(0) << quint16(0) << "AB1" << 7 << "x" << "/h/AB1_0007.vxl"
                                << "/h/AB1" + s + ".vxl" << "/h/AB1_0007.vxl";
        // Four digits are a minimum, not a limit: 12345 is written in full.
        QTest::newRow("trip 12345") << quint8(0) << quint16(0) << "AB1" << 12345 << "" << "/h/AB1_12345.vxl"
                                    << "/h/AB1" + s + ".vxl" << "/h/AB1_12345.vxl";
        // 0x0080 puts the stamp after the trip in the saved and the automatic name; the export
        // name is the same as without it.
        QTest::newRow("stamp with 0x0080") << quint8(0) << quint16(0x0080) << "AB1" << 7 << ""
                                           << "/h/AB1_0007" + s + ".vxl" << "/h/AB1" + s + ".vxl"
                                           << "/h/AB1_0007" + s + ".vxl";
        // With 0x18 the text after the bar replaces both serial and trip, so trip 7 appears in
        // none of the three names.
        QTest::newRow("label") << quint8(0x18) << quint16(0) << "AB1" << 7 << "Freezer 2|Batch 117"
                               << "/h/Batch 117.vxl" << "/h/Batch 117" + s + ".vxl" << "/h/Batch 117.vxl";
        // Here saving and automatic output part ways: with a label, 0x0080 adds the stamp to the
        // saved name but not to the automatic one.
        QTest::newRow("label with stamp") << quint8(0x18) << quint16(0x0080) << "AB1" << 7 << "Freezer 2|Batch 117"
                                          << "/h/Batch 117" + s + ".vxl" << "/h/Batch 117" + s + ".vxl"
                                          << "/h/Batch 117.vxl";
        // The label is the second part alone: a further bar ends it, and C is dropped.
        QTest::newRow("A|B|C") << quint8(0x18) << quint16(0) << "AB1" << 7 << "A|B|C" << "/h/B.vxl"
                               << "/h/B" + s + ".vxl" << "/h/B.vxl";
        // The bar decides, not the text behind it: an empty label is still a label, so the serial
        // is not used in its place.
        QTest::newRow("A|") << quint8(0x18) << quint16(0) << "AB1" << 7 << "A|" << "/h/.vxl" << "/h/" + s + ".vxl"
                            << "/h/.vxl";
        // Without a bar there is no label, and the names fall back to serial and trip even though
        // 0x18 is set.
        QTest::newRow("no bar") << quint8(0x18) << quint16(0) << "AB1" << 7 << "Freezer 2" << "/h/AB1_0007.vxl"
                                << "/h/AB1" + s + ".vxl" << "/h/AB1_0007.vxl";
        // 0x08 is just one of the two bits in 0x18 and does not switch the label on by itself.
        QTest::newRow("0x08 alone") << quint8(0x08) << quint16(0) << "AB1" << 7 << "A|B" << "/h/AB1_0007.vxl"
                                    << "/h/AB1" + s + ".vxl" << "/h/AB1_0007.vxl";
        // Both dots and the slash become an underscore each, so ../x turns into ___x and the file
        // stays directly in /h. A single dot inside a name is kept, as LMTH.exe shows further
        // down.
        QTest::newRow("hostile serial") << quint8(0) << quint16(0) << "../x" << 1 << "" << "/h/___x_0001.vxl"
                                        << "/h/___x" + s + ".vxl" << "/h/___x_0001.vxl";
        // The label goes through the same replacement as the serial: ../b becomes ___b.
        QTest::newRow("hostile label") << quint8(0x18) << quint16(0) << "AB1" << 1 << "a|../b" << "/h/___b.vxl"
                                       << "/h/___b" + s + ".vxl" << "/h/___b.vxl";
        // Characters that make a name read otherwise than it is written: a
        // right-to-left override, a zero-width space, a byte order mark.
        QTest::newRow("right-to-left override in the serial")
            << quint8(0) << quint16(0) << QString::fromUtf8("\u202ELMTH.exe") << 0 << "" << "/h/_LMTH.exe_0000.vxl"
            << "/h/_LMTH.exe" + s + ".vxl" << "/h/_LMTH.exe_0000.vxl";
        // Each invisible character is replaced by an underscore of its own and not just dropped,
        // hence the two between B and 1.
        QTest::newRow("zero-width characters in the label")
            << quint8(0x18) << quint16(0) << "AB1" << 1 << QString::fromUtf8("A|B\u200B\uFEFF1") << "/h/B__1.vxl"
            << "/h/B__1" + s + ".vxl" << "/h/B__1.vxl";
    }
    void names()
    {
        QFETCH(quint8, subFolder);
        QFETCH(quint16, automtion);
        QFETCH(QString, serial);
        QFETCH(int, trip);
        QFETCH(QString, description);
        const settingStruct settings = Settings(subFolder, automtion);
        const QString stamp = Stamp(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
        const QString home = QStringLiteral("/h");
        QTEST(SaveName(settings, home, serial, quint16(trip), description, stamp, QStringLiteral(".vxl")), "save");
        QTEST(ExportName(settings, home, serial, description, stamp, QStringLiteral(".vxl")), "exported");
        QTEST(AutomationName(settings, home, serial, quint16(trip), description, stamp, QStringLiteral(".vxl")),
              "automatic");
    }

    // The stamp of a moment as a zone shows it: the times of the hour the
    // clocks repeat when they go back carry the offset from UTC in the later
    // pass, so that the two passes never give the same name.
    void stamps_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("stamp");
        // Moments are given in UTC because a local time in the repeated hour would fit two
        // moments. The rows can then name each pass exactly.
        const auto utc = [](int y, int m, int d, int h, int min, int sec = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, min, sec), QTimeZone::utc());
        };
        // 00:30 UTC is 02:30 at two hours ahead. The row for 01:30 UTC shows 02:30 again, at one
        // hour ahead, and just that later one gets +0100.
        QTest::newRow("Warsaw, summer time before the change")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 0, 30) << "_20261025_023000";
        QTest::newRow("Warsaw, last second of summer time")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 0, 59, 59) << "_20261025_025959";
        // The first moment of the second pass: 01:00 UTC is shown as 02:00 once more, so the
        // offset has to appear from this second on.
        QTest::newRow("Warsaw, the hour again")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 1, 0) << "_20261025_020000+0100";
        QTest::newRow("Warsaw, the same time an hour later")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 1, 30) << "_20261025_023000+0100";
        QTest::newRow("Warsaw, last second of the hour again")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 1, 59, 59) << "_20261025_025959+0100";
        // 03:00 occurs once that night, so the offset is gone again although the zone is still one
        // hour ahead.
        QTest::newRow("Warsaw, past the hour again")
            << QByteArray("Europe/Warsaw") << utc(2026, 10, 25, 2, 0) << "_20261025_030000";
        // The clocks jump from 02:00 to 03:00, so 01:30 UTC is shown as 03:30. A skipped hour
        // leaves nothing ambiguous and adds no offset.
        QTest::newRow("Warsaw, the hour skipped in spring")
            << QByteArray("Europe/Warsaw") << utc(2026, 3, 29, 1, 30) << "_20260329_033000";
        QTest::newRow("New York, daylight time before the change")
            << QByteArray("America/New_York") << utc(2026, 11, 1, 5, 30) << "_20261101_013000";
        // The offset is written with its sign: 06:30 UTC is 01:30 at five hours behind, the time
        // that 05:30 UTC showed an hour earlier.
        QTest::newRow("New York, the same time an hour later")
            << QByteArray("America/New_York") << utc(2026, 11, 1, 6, 30) << "_20261101_013000-0500";
        // This zone moves its clocks by 30 minutes, so code that assumes a whole hour would fail
        // here. 14:45 UTC at +11:00 and 15:15 UTC at +10:30 both show 01:45 on the next day.
        QTest::newRow("Lord Howe, half an hour repeated, first pass")
            << QByteArray("Australia/Lord_Howe") << utc(2026, 4, 4, 14, 45) << "_20260405_014500";
        QTest::newRow("Lord Howe, half an hour repeated, second pass")
            << QByteArray("Australia/Lord_Howe") << utc(2026, 4, 4, 15, 15) << "_20260405_014500+1030";
        // The same moment as Warsaw's second 02:30, in a zone without clock changes: no offset is
        // added.
        QTest::newRow("UTC") << QByteArray("UTC") << utc(2026, 10, 25, 1, 30) << "_20261025_013000";
    }
    void stamps()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, moment);
        const QTimeZone local(zone);
        // Fails early when the system does not know the zone, so that a missing time zone entry is
        // not mistaken for a wrong stamp.
        QVERIFY(local.isValid());
        // Stamp takes the zone from the QDateTime it is given, so the conversion has to come
        // first.
        QTEST(Stamp(moment.toTimeZone(local)), "stamp");
    }

    void multiReportName()
    {
        const QString stamp = QStringLiteral("_20240601_120000");
        // Starts as true so that the false checked below must have been written by the call.
        bool split = true;
        // The apostrophe is removed from the serial, O'Hare giving OHare, but stays in the folder:
        // that part must keep naming the existing folder.
        QCOMPARE(MultiReportName(Settings(0, 0), QStringLiteral("/h/O'Dir"), QStringLiteral("O'Hare"), QString(),
                                 stamp, &split),
                 QStringLiteral("/h/O'Dir/OHare") + stamp + ".pdf");
        QVERIFY(!split);
        // The report takes the text before the bar, Freezer 2, whereas SaveName takes the part
        // after it. Using that first part is reported through split, which was false from the call
        // above.
        QCOMPARE(MultiReportName(Settings(0x18, 0), QStringLiteral("/h"), QStringLiteral("q4LcdMu"),
                                 QStringLiteral("Freezer 2|Batch 117"), stamp, &split),
                 QStringLiteral("/h/Freezer 2") + stamp + ".pdf");
        QVERIFY(split);
        // Just the last .pdf is exchanged: an earlier one in the file name stays, and so does one
        // in a folder name, as the next check shows.
        QCOMPARE(MultiReportTwin(QStringLiteral("/h/x.pdf.pdf")), QStringLiteral("/h/x.pdf.csv"));
        QCOMPARE(MultiReportTwin(QStringLiteral("/h/a.pdf/x.pdf")), QStringLiteral("/h/a.pdf/x.csv"));
    }

    // An empty expected path means that this kind of output is not made for the source. An empty
    // folder column means that the output goes beside the source.
    void batchPaths_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("excel");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("run.vxl") << "/d/run.vxl" << "" << "/d/run.txt" << "/d/run.csv" << "/d/run.pdf";
        // Text and PDF names are formed by adding the extension when there is none to replace; a
        // CSV name is given just for .vxl sources, in any case.
        QTest::newRow("no dot") << "/d/run" << "" << "/d/run.txt" << "" << "/d/run.pdf";
        // The dot in run.v2 belongs to the folder. Cutting at the last dot of the whole path would
        // give /d/run.txt, outside that folder.
        QTest::newRow("dot in folder only") << "/d/run.v2/rec" << "" << "/d/run.v2/rec.txt" << ""
                                            << "/d/run.v2/rec.pdf";
        QTest::newRow(".VXL") << "/d/RUN.VXL" << "" << "/d/RUN.txt" << "/d/RUN.csv" << "/d/RUN.pdf";
        QTest::newRow(".Vxl") << "/d/run.Vxl" << "" << "/d/run.txt" << "/d/run.csv" << "/d/run.pdf";
        // A given folder replaces the source's own, so nothing is placed on the logger's volume.
        // The base name LOG00001 keeps its case while the new extension is lower case.
        QTest::newRow("connected logger") << "/media/q4/LOG00001.VXL" << "/h" << "/h/LOG00001.txt"
                                          << "/h/LOG00001.csv" << "/h/LOG00001.pdf";
        QTest::newRow("partner brand .rvl") << "/d/run.rvl" << "" << "/d/run.txt" << "" << "/d/run.pdf";
        QTest::newRow("connected lower case") << "/media/q4/log.vxl" << "/h" << "/h/log.txt" << "/h/log.csv"
                                              << "/h/log.pdf";
        QTest::newRow("no source") << "" << "" << "" << "" << "";
        // The text output would have the path of the source itself, so none is given; the PDF has
        // a different name and is.
        QTest::newRow("source is a text file") << "/d/run.txt" << "" << "" << "" << "/d/run.pdf";
    }
    void batchPaths()
    {
        QFETCH(QString, source);
        QFETCH(QString, folder);
        QTEST(BatchOutputPath(source, BatchKind::Text, folder), "text");
        QTEST(BatchOutputPath(source, BatchKind::Excel, folder), "excel");
        QTEST(BatchOutputPath(source, BatchKind::Pdf, folder), "pdf");
    }

    void dataFileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("data");
        QTest::newRow("lower") << "/d/a.vxl" << true;
        QTest::newRow("upper") << "/d/A.VXL" << true;
        QTest::newRow("mixed") << "a.VxL" << true;
        // Only the last extension counts, so a .vxl further inside the name does not make it a
        // data file.
        QTest::newRow("bak") << "/d/x.vxl.bak" << false;
        QTest::newRow("pdf") << "/d/x.pdf" << false;
        // The extension belongs to a folder here; the file itself, x, has none.
        QTest::newRow("folder named .vxl") << "/d.vxl/x" << false;
    }
    void dataFileNames()
    {
        QFETCH(QString, path);
        QTEST(IsDataFileName(path), "data");
    }
};

VEXLO_TEST_MAIN(TestDocumentNames)
#include "tst_documentnames.moc"
