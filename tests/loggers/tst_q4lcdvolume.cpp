// q4Lcd volume detection and memory-file access on fake volumes.
#include "kit/testmain.h"

#include "q4lcdimage.h"
#include "platform/clock.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace q4LcdHeader;

// Runs the driver against folders that act as plugged-in logger volumes. The tests write memory
// files, PDFs and CMD.TXT into them, then follow the order used with a logger: search for the
// volume, load the memory file from the path found, and decode or write it back. The search leaves
// its result in m_memoryPath, which the later calls take as their argument. Paths to the logger's
// PDF are derived from the memory file's name, so both must lie in the same volume.
class TestQ4LcdVolume : public QObject
{
    Q_OBJECT

private:
    // Writes a file on the computer's side, outside the fake volumes. The QFile closes and flushes
    // when the function returns, so the content is on disk before the driver opens it.
    static bool WritePlainFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    void detection_data()
    {
        QTest::addColumn<QStringList>("volumes");  // "label:file" entries, files in that volume
        QTest::addColumn<QString>("found");       // "label/file", or empty when refused
        // The third character decides for q4Lcd: a letter is accepted, and a digit only if it is 6
        // followed by something other than 9. So AB6812 passes, while AB69 and AB1C are refused.
        QTest::newRow("q4Lcd, letter third") << QStringList{"q4Lcd:ABC1.VXL"} << "q4Lcd/ABC1.VXL";
        QTest::newRow("6 then a digit below 9") << QStringList{"q4Lcd:AB6812.VXL"} << "q4Lcd/AB6812.VXL";
        QTest::newRow("6 then 9") << QStringList{"q4Lcd:AB69.VXL"} << "";
        QTest::newRow("digit third") << QStringList{"q4Lcd:AB1C.VXL"} << "";
        QTest::newRow("lower-case ending") << QStringList{"q4Lcd:abcd.vxl"} << "";
        // AB69 sorts before ABC1 and is refused, and the search does not go on to the valid second
        // name.
        QTest::newRow("only the first entry counts")
            << QStringList{"q4Lcd:AB69.VXL", "q4Lcd:ABC1.VXL"} << "";
        // Both names are acceptable on their own, so this row shows which one is picked, whatever
        // the order in which the files were created.
        QTest::newRow("first entry by name, ignoring case")
            << QStringList{"q4Lcd:abz1.VXL", "q4Lcd:ABC1.VXL"} << "q4Lcd/ABC1.VXL";
        QTest::newRow("rv7Lcd memory file") << QStringList{"rv7Lcd:ABC1.RVL"} << "rv7Lcd/ABC1.RVL";
        QTest::newRow("rv7Lcd ignores .VXL") << QStringList{"rv7Lcd:ABC1.VXL"} << "";
        QTest::newRow("Rv7LcdSu memory file") << QStringList{"Rv7LcdSu:XYZ9.RVL"} << "Rv7LcdSu/XYZ9.RVL";
        QTest::newRow("Pexa memory file") << QStringList{"Pexa:PEX1.VXL"} << "Pexa/PEX1.VXL";
        // A volume with a matching label ends the search even when it holds no memory file, so the
        // usable Pexa volume behind it is not reached.
        QTest::newRow("empty q4Lcd volume hides Pexa")
            << QStringList{"q4Lcd:", "Pexa:PEX1.VXL"} << "";
        // Pexa is listed and plugged in first here, yet q4Lcd is found: the driver's own order
        // counts, not the order of plugging.
        QTest::newRow("a second logger: the first volume in order wins")
            << QStringList{"Pexa:PEX1.VXL", "q4Lcd:ABC1.VXL"} << "q4Lcd/ABC1.VXL";
        QTest::newRow("no volume") << QStringList{} << "";
        QTest::newRow("folder named like a memory file") << QStringList{"q4Lcd:DIR/"} << "";
    }
    void detection()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, found);
        FakeVolumes roots;
        for (const QString &entry : volumes) {
            const QString label = entry.section(QLatin1Char(':'), 0, 0);
            const QString file = entry.section(QLatin1Char(':'), 1);
            // Rows with two files on one label call this twice, and rely on the second call
            // leading to the same volume. An entry with nothing after the colon leaves the volume
            // empty.
            const FakeVolume volume = roots.Plug(label);
            if (file.endsWith(QLatin1Char('/')))
                QDir().mkpath(volume.FilePath(file + QStringLiteral("X.VXL")));
            else if (!file.isEmpty())
                QVERIFY(volume.Write(file, Q4LcdImage::Header()));
        }
        // The search must not leave the process in another working directory, since relative paths
        // used elsewhere would then point into the logger.
        const QString before = QDir::currentPath();
        Cq4Lcd driver(nullptr);
        QCOMPARE(driver.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(driver.m_memoryPath, roots.Root() + QLatin1Char('/') + found);
        QCOMPARE(QDir::currentPath(), before);
    }

    // The detection tick's sequence on one plugged logger.
    void detectedLoggerBecomesARecord()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        // The two words are 2100 and 2200, hundredths of a degree, so they decode to 21.0 and
        // 22.0. The 1000 bytes of 0xFF behind them are unused memory: the record count in the
        // header has to stop the decoding before them.
        volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header({0x0834, 0x0898}) + QByteArray(1000, char(0xFF)));
        volume.Write(QStringLiteral("AB612345.PDF"), "<< (File Created at: 05/03/24 14:07:09) >>");
        // The file spells the degree sign as a backslash and the octal digits 260, four characters
        // that the driver must turn into one. The time differs by two seconds from the one in the
        // PDF, so the check of readTime shows which source was used.
        volume.Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t05/03/24 14:07:11");
        Cq4Lcd driver(nullptr);
        QVERIFY(driver.SearchForLogger());
        QVERIFY(driver.LoadFromLogger(driver.m_memoryPath));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        logger.readTime = driver.ExtractDateTimeFromPdf(driver.m_memoryPath);
        QVERIFY(driver.ReadLoggerCMD(driver.m_memoryPath));
        QCOMPARE(logger.loggerPath, volume.FilePath(QStringLiteral("AB612345.VXL")));
        QCOMPARE(logger.serialNumber, QStringLiteral("AB123456"));
        QCOMPARE(logger.dataY.first(), (QList<double>{21.0, 22.0}));
        QCOMPARE(logger.readTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));
        QCOMPARE(driver.m_cmdValueText, QStringLiteral("+21.50°C"));
    }

    // While both volumes are present the q4Lcd one wins. Once it is gone, a new search on the same
    // driver must replace the remembered path instead of keeping the old one.
    void secondLoggerAfterTheFirstIsUnplugged()
    {
        FakeVolumes roots;
        const FakeVolume first = roots.Plug(QStringLiteral("q4Lcd"));
        const FakeVolume second = roots.Plug(QStringLiteral("Pexa"));
        first.Write(QStringLiteral("ABC1.VXL"), Q4LcdImage::Header());
        second.Write(QStringLiteral("PEX1.VXL"), Q4LcdImage::Header());
        Cq4Lcd driver(nullptr);
        QVERIFY(driver.SearchForLogger());
        QCOMPARE(driver.m_memoryPath, first.FilePath(QStringLiteral("ABC1.VXL")));
        first.Unplug();
        QVERIFY(driver.SearchForLogger());
        QCOMPARE(driver.m_memoryPath, second.FilePath(QStringLiteral("PEX1.VXL")));
        QVERIFY(driver.LoadFromLogger(driver.m_memoryPath));
    }

    // A file must hold the 512-byte header and two bytes for each record the header claims. Ten
    // records need 532 bytes, so 522 is refused and 532 accepted; extra bytes up to the full
    // memory do no harm.
    void loadingTheMemoryFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("records");  // nbRecord in the header
        QTest::addColumn<bool>("ok");
        QTest::newRow("511 bytes") << 511 << 0 << false;
        QTest::newRow("exactly the header") << 512 << 0 << true;
        QTest::newRow("header claims records it lacks") << 512 + 10 << 10 << false;
        QTest::newRow("all records present") << 512 + 20 << 10 << true;
        QTest::newRow("full memory beyond the records") << 512 + 2 * 20216 << 10 << true;
    }
    void loadingTheMemoryFile()
    {
        QFETCH(int, size);
        QFETCH(int, records);
        QFETCH(bool, ok);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Bytes image = Q4LcdImage::Header();
        image.U16LE(nbRecord, quint16(records));
        // Stores a non-zero range, flags, start and end, eight bytes in all, so that finding zeros
        // there after the load proves they were cleared.
        image.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 2).U16LE(reassessmentEnd, 5);
        image.Fill(Size, size - Size, char(0x08));
        // Header() gives at least the full header, so left() is what makes the 511-byte file of
        // the first row.
        QVERIFY(volume.Write(QStringLiteral("ABC1.VXL"), QByteArray(image).left(size)));
        Cq4Lcd driver(nullptr);
        ::Clock::SetNow(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC));
        // This class has no cleanup function, and a failed check returns from the test at once.
        // The guard resets the clock on every way out.
        const auto resetClock = qScopeGuard([] { ::Clock::Reset(); });
        // Announced only for a file shorter than the header. QTest fails a test whose announced
        // message does not come, so it must not be set for the other rows.
        if (size < Size)
            QTest::ignoreMessage(QtDebugMsg, "######## ERROR, NO LOGGER CONNECTED ########");
        QCOMPARE(driver.LoadFromLogger(volume.FilePath(QStringLiteral("ABC1.VXL"))), ok);
        // A refused file must leave an error text and no image, so that data from a failed read
        // cannot be taken for a logger's.
        if (!ok) {
            QVERIFY(!driver.ErrorText().isEmpty());
            QVERIFY(driver.m_image.isEmpty());
            return;
        }
        // m_image keeps the whole file including the records, while Vexlo holds just the 512
        // header bytes that the field getters and setters work on.
        QCOMPARE(driver.m_image.size(), size);
        QCOMPARE(driver.Vexlo.size(), Size);
        // The logger's stored reassessment range is not applied to a live read.
        QCOMPARE(driver.Vexlo.mid(276, 8), QByteArray(8, 0));
        // The clock's 03:04:05 UTC is expected as 04:04:05 local time, so this check depends on a
        // local zone one hour ahead of UTC in January.
        QCOMPARE(driver.m_readTime, QDateTime(QDate(2025, 1, 2), QTime(4, 4, 5), Qt::LocalTime));
    }

    // Save2Logger has only the header to write, while the file also holds three records behind it.
    // Opening the file in a way that truncates it would lose those six bytes, so the size and the
    // tail are compared with the original.
    void headerWriteKeepsTheRecordsAndReadsBack()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        const QByteArray original = Q4LcdImage::Header({0x0834, 0x0900, 0x0A00});
        volume.Write(QStringLiteral("ABC1.VXL"), original);
        Cq4Lcd driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
        driver.SetU32(interval, 300);
        QVERIFY(driver.Save2Logger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
        const QByteArray written = volume.Read(QStringLiteral("ABC1.VXL"));
        QCOMPARE(written.size(), original.size());
        QCOMPARE(written.left(Size), driver.Vexlo);
        QCOMPARE(written.mid(Size), original.mid(Size));
        // A volume that is gone is a failure, not a silent success.
        volume.Unplug();
        QVERIFY(!driver.Save2Logger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
    }

    // Covers the check made after configuring: take a snapshot of the header, write it, read the
    // logger again and compare. The snapshot keeps byte 28, whereas the working header has it set
    // to 0, so the two can only match after a real read has replaced the working header.
    void readBackSnapshot()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header());
        driver.SetU8(28, 0x55);
        driver.Copy_Vexlo2vexloMem();
        // Without a read-back replacing the header, byte 28 differs.
        QCOMPARE(driver.U8(28), quint8(0));
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
        // Read back from the logger: the header written is the one compared.
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        // Writes the snapshot, not the working header, because the snapshot still holds 0x55 in
        // byte 28.
        volume.Write(QStringLiteral("ABC1.VXL"), driver.vexloMem);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
        QVERIFY(driver.Compare_Vexlo2VexloMem());
        driver.SetU16(vBatt, 250);  // beyond byte 69: not compared
        driver.SetU8(70, 1);
        QVERIFY(driver.Compare_Vexlo2VexloMem());
        // Byte 69 is the last one compared and byte 70 the first one left out, so these two
        // changes mark the exact limit.
        driver.SetU8(69, 7);
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
        // Without a start time byte 28 is 0 already: a snapshot not followed by
        // a read from the logger still fails the comparison.
        driver.SetU8(69, 0);
        driver.SetU8(28, 0);
        driver.Copy_Vexlo2vexloMem();
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
        // With 100 bytes the file is shorter than a header and the load fails. A failed read must
        // not count as a read-back, so the comparison still fails.
        volume.Write(QStringLiteral("ABC1.VXL"), QByteArray(100, '\0'));
        QVERIFY(!driver.LoadFromLogger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
    }

    void pdfOnTheVolume()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("rv7Lcd"));
        QTemporaryDir home;
        const QString source = home.filePath(QStringLiteral("temp.pdf"));
        QVERIFY(WritePlainFile(source, "%PDF-new"));
        volume.Write(QStringLiteral("ABC1.PDF"), QByteArray("%PDF-older-and-longer"));
        volume.Write(QStringLiteral("ABC1.RVL"), QByteArray(512, '\0'));
        Cq4Lcd driver(nullptr);
        const QString memory = volume.FilePath(QStringLiteral("ABC1.RVL"));
        // The new PDF has 8 bytes and the old one 21. Writing over the start without truncating
        // leaves the old text from byte 8 on, which gives the mixed content expected below.
        QVERIFY(driver.SavePdf2Logger(source, memory));
        // Written in place: the tail of the older PDF stays, and compares equal.
        QCOMPARE(volume.Read(QStringLiteral("ABC1.PDF")), QByteArray("%PDF-newer-and-longer"));
        QVERIFY(driver.ComparePdfFiles(memory, source));
        // One byte shorter than the source: the comparison covers the source's full length, so a
        // cut-off copy on the logger is reported as different.
        volume.Write(QStringLiteral("ABC1.PDF"), QByteArray("%PDF-ne"));
        QVERIFY(!driver.ComparePdfFiles(memory, source));
        QVERIFY(!driver.ComparePdfFiles(memory, home.filePath(QStringLiteral("missing.pdf"))));
        QVERIFY(!driver.SavePdf2Logger(home.filePath(QStringLiteral("missing.pdf")), memory));

        const QString copy = home.filePath(QStringLiteral("copy.pdf"));
        QVERIFY(driver.CopyPdfLogger2PC(memory, copy));
        QVERIFY(QFile::exists(copy));
        QVERIFY(!driver.CopyPdfLogger2PC(volume.FilePath(QStringLiteral("NONE.RVL")), copy));
    }

    // The PDF's path comes from swapping the upper-case ending of the memory file. With a
    // lower-case ending there is nothing to swap, and using the unchanged path would write the PDF
    // over the memory file, so the call must refuse and leave the bytes as they were.
    void pdfNeverOverwritesTheMemoryFile()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        QTemporaryDir home;
        const QString source = home.filePath(QStringLiteral("temp.pdf"));
        QVERIFY(WritePlainFile(source, "%PDF-new"));
        // A path without the logger's upper-case ending (a data file, say) has no PDF beside it.
        const QByteArray memory = Q4LcdImage::Header({0x0834});
        volume.Write(QStringLiteral("ABC1.vxl"), memory);
        Cq4Lcd driver(nullptr);
        const QString path = volume.FilePath(QStringLiteral("ABC1.vxl"));
        QVERIFY(!driver.SavePdf2Logger(source, path));
        QVERIFY(!driver.ErrorText().isEmpty());
        QCOMPARE(volume.Read(QStringLiteral("ABC1.vxl")), memory);
        QVERIFY(!driver.ComparePdfFiles(path, source));
        QVERIFY(!driver.ExtractDateTimeFromPdf(path).isValid());
    }

    void pdfCreationTime_data()
    {
        QTest::addColumn<QString>("memoryName");
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        // The label and the date stand in separate text pieces, so the first closing parenthesis
        // after the label comes before the date. The parser has to read on to the one that ends
        // the date.
        QTest::newRow("VXL") << "ABC1.VXL" << QByteArray("(File Created at:) Tj (: 05/03/24 14:07:09) Tj") << when;
        QTest::newRow("RVL finds its PDF too") << "ABC1.RVL" << QByteArray("BT (File Created at: 05/03/24 14:07:09)") << when;
        QTest::newRow("no label") << "ABC1.VXL" << QByteArray("(Started Time: 05/03/24 14:07:09)") << QDateTime();
        // The date itself is readable here, but without the closing parenthesis the end of the
        // text is unknown and no time is returned.
        QTest::newRow("no closing parenthesis") << "ABC1.VXL" << QByteArray("File Created at: 05/03/24 14:07:09") << QDateTime();
        QTest::newRow("garbage date") << "ABC1.VXL" << QByteArray("File Created at: xx/yy)") << QDateTime();
    }
    void pdfCreationTime()
    {
        QFETCH(QString, memoryName);
        QFETCH(QByteArray, pdf);
        QFETCH(QDateTime, expected);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        // Only the PDF is written: the memory file's name is enough to find it, and the memory
        // file itself need not exist.
        volume.Write(QStringLiteral("ABC1.PDF"), pdf);
        Cq4Lcd driver(nullptr);
        const QDateTime got = driver.ExtractDateTimeFromPdf(volume.FilePath(memoryName));
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
        QVERIFY(!driver.ExtractDateTimeFromPdf(volume.FilePath(QStringLiteral("NONE.VXL"))).isValid());
    }
};

VEXLO_TEST_MAIN(TestQ4LcdVolume)
#include "tst_q4lcdvolume.moc"
