// uTote volume detection, memory-file reading and the block, PDF and command
// writes, on fake volumes.
#include "kit/testmain.h"

#include "utoteimage.h"
#include "platform/clock.h"

#include <QDir>
#include <QTemporaryDir>

using namespace uToteBlock;

// Runs a CuTote driver against files on fake volumes and compares both the driver's fields and the
// bytes left on the volume. The tests build an image with UToteImage, write it to a plugged volume
// as LOG.VXL, then let a fresh driver find, read or overwrite it. Qt Test calls a slot once per
// row of its _data partner, so rows share no driver or volume. The one state that outlives a row
// is the process-wide Clock, which cleanup() puts back. Numbers given to U16, U32 and Clock are
// byte offsets into the 796-byte block that starts the file; records follow from byte 1024.
class TestUToteVolume : public QObject
{
    Q_OBJECT

private:
    static QDateTime ChristmasAfternoon()
    {
        // Wednesday 25 December 2024 14:05:09.
        return QDateTime(QDate(2024, 12, 25), QTime(14, 5, 9), Qt::LocalTime);
    }

private slots:
    // Qt Test runs this after every test function and data row, also after a failed one, so a time
    // pinned with SetNow cannot leak into the next test.
    void cleanup() { ::Clock::Reset(); }

    void detection_data()
    {
        QTest::addColumn<QStringList>("volumes");  // "label:file" entries
        QTest::addColumn<QString>("found");       // "label/file", or empty when refused
        QTest::newRow("jCase memory file") << QStringList{"jCase:LOG.VXL"} << "jCase/LOG.VXL";
        QTest::newRow("uTote memory file") << QStringList{"uTote:LOG.VXL"} << "uTote/LOG.VXL";
        // A volume with a matching label but no .VXL file must not end the search; the next label
        // still gets its turn.
        QTest::newRow("jCase without .VXL, then uTote DATA.VXL")
            << QStringList{"jCase:README.TXT", "uTote:DATA.VXL"} << "uTote/DATA.VXL";
        QTest::newRow("empty jCase, then uTote") << QStringList{"jCase:", "uTote:DATA.VXL"} << "uTote/DATA.VXL";
        QTest::newRow("lower-case ending refused") << QStringList{"uTote:data.vxl"} << "";
        // The uTote volume is plugged first here, so the result shows that the label decides the
        // order and not the order of plugging.
        QTest::newRow("jCase before uTote") << QStringList{"uTote:B.VXL", "jCase:A.VXL"} << "jCase/A.VXL";
        QTest::newRow("no volume") << QStringList{} << "";
        QTest::newRow("a q4Lcd volume is not a uTote") << QStringList{"q4Lcd:LOG.VXL"} << "";
    }
    void detection()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, found);
        FakeVolumes roots;
        for (const QString &entry : volumes) {
            // "jCase:LOG.VXL" splits at the colon into the label jCase and the file LOG.VXL;
            // "jCase:" gives an empty file name, which leaves the volume mounted but empty.
            const FakeVolume volume = roots.Plug(entry.section(QLatin1Char(':'), 0, 0));
            const QString file = entry.section(QLatin1Char(':'), 1);
            QDir().mkpath(volume.Path());
            if (!file.isEmpty())
                QVERIFY(volume.Write(file, UToteImage::Memory()));
        }
        const QString before = QDir::currentPath();
        CuTote driver(nullptr);
        QCOMPARE(driver.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(driver.m_memoryPath, roots.Root() + QLatin1Char('/') + found);
        // The search must leave the process's working directory alone, since relative paths
        // elsewhere depend on it.
        QCOMPARE(QDir::currentPath(), before);
    }

    void loadingTheMemoryFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("records");  // nbRecord in the block
        QTest::addColumn<bool>("ok");
        QTest::newRow("795 bytes") << 795 << 0 << false;
        QTest::newRow("exactly the block") << 796 << 0 << true;
        // 1024 + 4 * 9 = 1060 bytes hold nine records of four bytes, one short of the ten the
        // block claims.
        QTest::newRow("block claims records it lacks") << 1024 + 4 * 9 << 10 << false;
        QTest::newRow("all records present") << 1024 + 4 * 10 << 10 << true;
        // A file may be longer than its records need: room for 2048 records with only 10 used is
        // accepted, and the whole 9216 bytes are kept.
        QTest::newRow("full memory beyond the records") << 1024 + 4 * 2048 << 10 << true;
    }
    void loadingTheMemoryFile()
    {
        QFETCH(int, size);
        QFETCH(int, records);
        QFETCH(bool, ok);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        QByteArray image = UToteImage::Memory(UToteImage::Internal(QList<int>(records, 2000)));
        // Cuts the image short or pads it with 0xFF, the erased state, to reach the row's exact
        // file size.
        image.resize(size, char(0xFF));
        Bytes patched;
        patched.Append(image).U16LE(64, quint16(records));
        volume.Write("LOG.VXL", patched);
        CuTote driver(nullptr);
        UToteImage::Load(&driver, UToteImage::Memory());
        // The file's block holds 60 at offset 12, so 1234 serves as a marker: it gives way to 60
        // after a good read and must survive a refused one.
        driver.SetU32(12, 1234);  // a block read earlier
        QCOMPARE(driver.LoadFromLogger(volume.FilePath("LOG.VXL")), ok);
        if (ok) {
            QCOMPARE(driver.U32(12), 60u);
            QCOMPARE(driver.m_image.size(), size);
            QCOMPARE(driver.m_fileRecordCount, quint16(records));
        } else {
            QCOMPARE(driver.U32(12), 1234u);
            QVERIFY(!driver.ErrorText().isEmpty());
        }
    }

    void erasedMemoryIsRefused()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        // An erased block reads as 65535 records, while 2048 bytes have room for only (2048 -
        // 1024) / 4 = 256, so the count check is what refuses it.
        volume.Write("LOG.VXL", QByteArray(2048, char(0xFF)));
        CuTote driver(nullptr);
        QVERIFY(!driver.LoadFromLogger(volume.FilePath("LOG.VXL")));
        QVERIFY(driver.ErrorText().contains("fewer records"));
        QVERIFY(driver.m_image.isEmpty());
    }

    void erasedBlockWithoutRecords()
    {
        // Erased clocks, texts without NUL, status and status2 all ones: read,
        // copied and decoded without reading past a field or the image; the
        // erased texts are empty.
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        Bytes image(1024, char(0xFF));
        // With the count at zero the length check passes, and the remaining 0xFF fields reach the
        // decoding code.
        image.U16LE(64, 0);
        volume.Write("LOG.VXL", image);
        CuTote driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("LOG.VXL")));
        // The file holds all ones here; the zero comes from the load, which clears this field.
        QCOMPARE(driver.U32(528), 0u);
        loggerStruct logger;
        driver.CopyUTote2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        QCOMPARE(logger.modelName, QString());
        QCOMPARE(logger.serialNumber, QString());
        QCOMPARE(logger.description, QString());
        QVERIFY(logger.password.isEmpty());
        QVERIFY(logger.dataY.at(0).isEmpty());
        QCOMPARE(logger.markerCount, quint8(0));
        QVERIFY(!driver.MktValue(nullptr));
    }

    void hugeMemoryFileIsReadOnlyAsFarAsRecordsReach()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        QByteArray image = UToteImage::Memory();
        // The file is 5000 bytes longer than the largest 16-bit record count can reach: 1024 + 4 *
        // 65535 = 263164.
        image.resize(1024 + 4 * 65535 + 5000, char(0x11));
        volume.Write("LOG.VXL", image);
        CuTote driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("LOG.VXL")));
        // The block itself claims no records, so the limit follows from the widest possible count
        // and not from the count stored in this file.
        QCOMPARE(driver.m_image.size(), 1024 + 4 * 65535);
    }

    void readingStampsARecordingLogger_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("stamped");
        QTest::newRow("recording (bit 0)") << 0x21000001u << true;
        QTest::newRow("stopped") << 0x21000040u << false;
    }
    void readingStampsARecordingLogger()
    {
        QFETCH(quint32, status);
        QFETCH(bool, stamped);
        ::Clock::SetNow(ChristmasAfternoon());
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("jCase");
        // Three records 60 s apart put the stored stop clock at 10:02:00, two minutes after the
        // start; the stopped row must still show that value.
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 2100, 2200}));
        image.U32LE(8, status);
        // A range stored in the logger's memory.
        image.U32LE(528, 1).U16LE(562, 1).U16LE(564, 2);
        volume.Write("LOG.VXL", image);
        CuTote driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("LOG.VXL")));
        const QDateTime stop = LoggerClock::Rtcc2DateTimeControl(driver.Clock(56));
        // The stamp is the logger's clock now (no zone set: the computer's wall
        // clock), the read time the computer's own.
        const QDateTime wallNow(ChristmasAfternoon().date(), ChristmasAfternoon().time(), Qt::UTC);
        QCOMPARE(stop, stamped ? wallNow : UToteImage::StartClock().addSecs(120));
        QCOMPARE(driver.m_fileStopTime, stop);
        QCOMPARE(driver.m_fileStartTime, UToteImage::StartClock());
        QCOMPARE(driver.m_readTime, ChristmasAfternoon());
        // The stored range is cleared in both rows, whether or not the logger is recording.
        QCOMPARE(driver.U32(528), 0u);
        QCOMPARE(driver.U16(562), quint16(0));
        QCOMPARE(driver.U16(564), quint16(0));
    }

    void blockWrite()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        // A memory longer than the data: 1024 bytes of other content, then records.
        QByteArray memory(1024, char(0x5A));
        for (int i = 0; i < 100; ++i)
            memory.append(char(i));
        volume.Write("LOG.VXL", memory);
        CuTote driver(nullptr);
        // Only these 796 bytes are loaded, so the driver has no records it could write back.
        const QByteArray block = Bytes(UToteImage::Memory()).Data().left(796);
        UToteImage::Load(&driver, block);
        QVERIFY(driver.Save2Logger(volume.FilePath("LOG.VXL")));
        const QByteArray written = volume.Read("LOG.VXL");
        QCOMPARE(written.size(), memory.size());
        QCOMPARE(written.left(796), block);
        // The gap between block and records, 1024 - 796 = 228 bytes, is filled with 0xFF instead
        // of keeping the old 0x5A content.
        QCOMPARE(written.mid(796, 228), QByteArray(228, char(0xFF)));
        // The recorded data must come through a block write unchanged, and the file must keep its
        // length.
        QCOMPARE(written.mid(1024), memory.mid(1024));
        // Nothing in the home folder.
        QVERIFY(!QFile::exists(QDir::homePath() + "/temp.vxl"));
    }

    void writesToAnUnpluggedLoggerFail()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        volume.Write("LOG.VXL", UToteImage::Memory());
        QDir().mkpath(volume.FilePath("SYSTEM"));
        const QString memory = volume.FilePath("LOG.VXL");
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath("source.pdf");
        QFile source(pdf);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("%PDF-1.4");
        source.close();
        volume.Unplug();
        QDir().mkpath(volume.Path());  // the mount folder left behind
        CuTote driver(nullptr);
        UToteImage::Load(&driver, UToteImage::Memory());
        loggerStruct logger;
        logger.loggerPath = memory;
        QVERIFY(!driver.Save2Logger(memory));
        QVERIFY(!driver.ErrorText().isEmpty());
        QVERIFY(!driver.SavePdf2Logger(pdf, memory));
        QVERIFY(!driver.SendCmd2Logger(&logger, ".0C\r\n"));
        QVERIFY(!driver.SyncRTC(&logger));
        // A mount folder that still exists must not pass for a mounted logger: a write landing
        // there would go to the computer's disk and look like success.
        QCOMPARE(QDir(volume.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void pdfWrite()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        volume.Write("LOG.VXL", UToteImage::Memory());
        volume.Write("LOG.PDF", QByteArray(40, 'o'));
        QTemporaryDir pdfDir;
        const QString pdf = pdfDir.filePath("temp.pdf");
        QFile source(pdf);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("%PDF-new");
        source.close();
        CuTote driver(nullptr);
        QVERIFY(driver.SavePdf2Logger(pdf, volume.FilePath("LOG.VXL")));
        // The PDF is overwritten in place without truncation: 8 new bytes, then the last 32 of the
        // old 40.
        QCOMPARE(volume.Read("LOG.PDF"), QByteArray("%PDF-new") + QByteArray(32, 'o'));
        QCOMPARE(volume.Read("LOG.VXL"), UToteImage::Memory().Data());
        QCOMPARE(CuTote::PdfPathOf("/Volumes/uTote/LOG.VXL"), QString("/Volumes/uTote/LOG.PDF"));
        // The ending is matched by case, as in detection, and a path that does not match gives an
        // empty string.
        QCOMPARE(CuTote::PdfPathOf("/Volumes/uTote/log.vxl"), QString());
    }

    void commands_data()
    {
        QTest::addColumn<QByteArray>("before");  // CMD.TXT before the command
        QTest::addColumn<QString>("command");   // empty: the clock command
        QTest::addColumn<QByteArray>("after");
        // After 31 come two hex digits each for hour, minute, second, weekday, day, month and
        // year: 14:05:09 is 0E0509, Wednesday 03, and 25/12/24 is 190C18.
        QTest::newRow("clock") << QByteArray() << QString() << QByteArray("CMD.TXT.310E050903190C18\r\n");
        QTest::newRow(".0C") << QByteArray() << ".0C\r\n" << QByteArray("CMD.TXT.0C\r\n");
        // The 14 bytes written replace the start of a 26-byte file, so the last 12 bytes of the
        // older command remain after the new line end.
        QTest::newRow(".0B00 over the clock command")
            << QByteArray("CMD.TXT.310E050903190C18\r\n") << ".0B00\r\n"
            << QByteArray("CMD.TXT.0B00\r\n0903190C18\r\n");
    }
    void commands()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, command);
        QFETCH(QByteArray, after);
        ::Clock::SetNow(ChristmasAfternoon());
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        volume.Write("LOG.VXL", UToteImage::Memory());
        QDir().mkpath(volume.FilePath("SYSTEM"));
        // An empty "before" leaves CMD.TXT absent, so those rows also check that the command
        // creates the file.
        if (!before.isEmpty())
            volume.Write("SYSTEM/CMD.TXT", before);
        loggerStruct logger;
        // The logger's own name for its volume, mapped onto the mount root.
        logger.loggerPath = QStringLiteral("/Volumes/uTote/LOG.VXL");
        CuTote driver(nullptr);
        QVERIFY(command.isEmpty() ? driver.SyncRTC(&logger) : driver.SendCmd2Logger(&logger, command));
        QCOMPARE(volume.Read("SYSTEM/CMD.TXT"), after);
    }

    void commandFilePath()
    {
        QCOMPARE(CuTote::CmdPathOf("/Volumes/uTote/LOG.VXL"), QString("/Volumes/uTote/SYSTEM/CMD.TXT"));
        QCOMPARE(CuTote::CmdPathOf(QString()), QString());
        // One dot, 16 hex digits and CR LF make 19 characters; the "CMD.TXT" prefix brings the
        // file to 26.
        QCOMPARE(CuTote::SetClockCommand(ChristmasAfternoon()).size(), 19);
        QCOMPARE(QString("CMD.TXT" + CuTote::SetClockCommand(ChristmasAfternoon())).toLatin1().size(), 26);
    }

    void noSystemFolderNothingCreated()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("uTote");
        volume.Write("LOG.VXL", UToteImage::Memory());
        loggerStruct logger;
        logger.loggerPath = volume.FilePath("LOG.VXL");
        CuTote driver(nullptr);
        QVERIFY(!driver.SendCmd2Logger(&logger, ".0C\r\n"));
        // The missing folder makes the command fail; the driver must not create it on the logger.
        QVERIFY(!volume.Exists("SYSTEM"));
    }
};

// The .moc include after this line has to stay, because a Q_OBJECT class declared in a .cpp file
// gets its meta-object code from there.
VEXLO_TEST_MAIN(TestUToteVolume)
#include "tst_utotevolume.moc"
