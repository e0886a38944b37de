// uTote data file: block, filler, records and trailer written and read back byte
// for byte; damaged files refused with the driver unchanged.
#include "kit/testmain.h"

#include "utoteimage.h"
#include "platform/clock.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

using namespace uToteBlock;

namespace {

// A device that accepts limit bytes and then fails.
class FailDevice : public QIODevice
{
public:
    // Opens the device at once, because QIODevice::write refuses a closed device before writeData
    // is reached.
    explicit FailDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // Refuses a block of data as a whole when it would cross the limit; nothing is accepted in
    // part. With a limit of 500, a first write of 796 bytes already fails.
    qint64 writeData(const char *, qint64 len) override
    {
        if (m_written + len > m_limit)
            return -1;
        m_written += len;
        return len;
    }

private:
    qint64 m_limit;
    // Total accepted over all writes, so the failure can fall in a later part of the file.
    qint64 m_written = 0;
};

}  // namespace

// The tests write a file through the driver or byte by byte, read it with a second driver and
// compare bytes, block and decoded values. The layout they rely on is the 796-byte block, 0xFF up
// to 1024, 4 bytes for each record, then an optional read time and the note.
class TestUToteDataFile : public QObject
{
    Q_OBJECT

private:
    // One folder serves all tests and is removed with the object. Rows reuse file names, which
    // works because opening for writing truncates the old content.
    QTemporaryDir m_dir;

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // A short write counts as failure too, so a test does not go on with an incomplete input file.
    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A file that cannot be opened reads as empty, which makes the comparison in the test fail
    // instead of needing a check of its own.
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A driver holding a memory as read from the logger at readTime.
    static void ReadAsFromLogger(CuTote *driver, const QString &path, const QByteArray &image)
    {
        // A failed check returns from this helper alone; the calling test records the failure but
        // carries on.
        QVERIFY(WriteFile(path, image));
        QVERIFY(driver->LoadFromLogger(path));
    }

private slots:
    // Runs after each test function and row, even a failed one, so a clock fixed by one test
    // cannot leak into the next.
    void cleanup() { ::Clock::Reset(); }

    void threeRecordsWithNoteAndReadTime()
    {
        ::Clock::SetNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
        const Bytes memory = UToteImage::Memory({{2000, 1000}, {2550, 1100}, {1900, 1200}});
        CuTote driver(nullptr);
        ReadAsFromLogger(&driver, Path("mem3.VXL"), memory);
        driver.m_noteText = QStringLiteral("abc");
        QVERIFY(driver.SaveLoggerFile(Path("three.vxl")));
        QCOMPARE(driver.m_dataFilePath, Path("three.vxl"));

        // Block, 228 bytes 0xFF, the 12 record bytes, then the trailer: the date as
        // a 64-bit Julian day (2460375), the time as 32-bit milliseconds
        // (50829000), the local-time mark 0, then "abc" as 6 bytes of UTF-16.
        QByteArray expected = memory.Data().left(1036);
        // 14:07:09 is 50829 s after midnight, hence 50829000 ms. Date, time and mark take 8 + 4 +
        // 1 = 13 bytes, high byte first, unlike the little-endian fields of the block.
        expected += QByteArray::fromHex("0000000000258AD7" "030796C8" "00");
        // The length in front of the note counts bytes, not letters: three letters of UTF-16 make
        // 6.
        expected += QByteArray::fromHex("00000006" "006100620063");
        QCOMPARE(ReadFile(Path("three.vxl")), expected);

        CuTote back(nullptr);
        QVERIFY(back.LoadLoggerFile(Path("three.vxl"), false));
        QCOMPARE(back.m_noteText, QStringLiteral("abc"));
        QCOMPARE(back.m_readTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
        QCOMPARE(back.m_fileRecordCount, quint16(3));
        QCOMPARE(back.Vexlo, memory.Data().left(796));
        loggerStruct logger;
        back.CopyUTote2Log(&logger);
        QVERIFY(back.FillData(&logger, false));
        // The second value of each pair, 1000, 1100 and 1200, is in hundredths and lands in the
        // second curve.
        QCOMPARE(logger.dataY.at(1), (QList<double>{10.0, 11.0, 12.0}));
    }

    void trailerForms_data()
    {
        QTest::addColumn<bool>("readTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("trailer");
        QTest::newRow("empty note, read time")
            << true << QString() << QByteArray::fromHex("0000000000258AD7" "030796C8" "00" "0000000100");
        // Without a read time its 13 bytes are left out altogether, not zeroed. An empty note
        // still takes 5 bytes: length 1 and one zero byte.
        QTest::newRow("no read time, empty note") << false << QString() << QByteArray::fromHex("0000000100");
    }
    void trailerForms()
    {
        QFETCH(bool, readTime);
        QFETCH(QString, note);
        QFETCH(QByteArray, trailer);
        CuTote driver(nullptr);
        UToteImage::Load(&driver, UToteImage::Memory());
        if (readTime)
            driver.m_readTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
        driver.m_noteText = note;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(driver.WriteDataFile(&buffer));
        QCOMPARE(buffer.data().size(), 1024 + trailer.size());
        QCOMPARE(buffer.data().mid(1024), trailer);
    }

    // With no read time the note starts right at the trailer's beginning. Its 13 letters give 4 +
    // 26 = 30 bytes, enough to be mistaken for a date-time, so the reader has to tell the two
    // forms apart.
    void noteWithoutReadTimeSurvives()
    {
        CuTote driver(nullptr);
        UToteImage::Load(&driver, UToteImage::Memory());
        driver.m_noteText = QStringLiteral("cold chain ok");
        QVERIFY(driver.SaveLoggerFile(Path("noread.vxl")));
        CuTote back(nullptr);
        QVERIFY(back.LoadLoggerFile(Path("noread.vxl"), false));
        QCOMPARE(back.m_noteText, QStringLiteral("cold chain ok"));
        QVERIFY(!back.m_readTime.isValid());
    }

    void storedRange_data()
    {
        QTest::addColumn<bool>("keepRaw");
        QTest::newRow("range applied") << false;
        QTest::newRow("kept raw") << true;
    }
    // A file may carry a range of records to evaluate. Loading normally narrows the recording to
    // it, while keepRaw leaves the whole recording; saving has to give back the whole file in both
    // cases.
    void storedRange()
    {
        QFETCH(bool, keepRaw);
        QList<int> values;
        for (int i = 0; i < 30; ++i)
            values << 1500 + 10 * i;
        Bytes memory = UToteImage::Memory(UToteImage::Internal(values));
        // Records 10 to 20, counted from 0 and both included, which makes 11. The values start at
        // 1500 and rise by 10, so record 10 is 1600, shown as 16.0.
        memory.U32LE(528, 1).U16LE(562, 10).U16LE(564, 20);
        QByteArray file = memory.Data();
        file += QByteArray::fromHex("0000000100");
        QVERIFY(WriteFile(Path("range.vxl"), file));

        CuTote driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("range.vxl"), keepRaw));
        const QDateTime start = LoggerClock::Rtcc2DateTimeControl(driver.Clock(48));
        // The start clock moves with the first record: 10 records of 60 s are 600 s.
        QCOMPARE(start, UToteImage::StartClock().addSecs(keepRaw ? 0 : 600));
        QCOMPARE(driver.U16(64), quint16(keepRaw ? 30 : 11));
        loggerStruct logger;
        driver.CopyUTote2Log(&logger);
        QVERIFY(driver.FillData(&logger, keepRaw));
        QCOMPARE(logger.dataY.first().size(), keepRaw ? 30 : 11);
        QCOMPARE(logger.dataY.first().first(), keepRaw ? 15.0 : 16.0);

        // Saved again: the file's own count and clocks, byte for byte but for the
        // MKT the decoding wrote into the block.
        QVERIFY(driver.SaveLoggerFile(Path("range2.vxl")));
        QByteArray saved = ReadFile(Path("range2.vxl"));
        // Equal sizes are checked first, as the loop below indexes both arrays by the same
        // position.
        QCOMPARE(saved.size(), file.size());
        for (int i = 0; i < saved.size(); ++i)
            if (saved.at(i) != file.at(i))
                QVERIFY2(i == 84 || i == 85, qPrintable(QString::number(i)));
    }

    void damagedRangeIsCleared_data()
    {
        QTest::addColumn<quint32>("status2");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("status2 erased") << 0xFFFFFFFFu << 1 << 2;
        QTest::newRow("start erased") << 1u << 0xFFFF << 2;
        QTest::newRow("end 0") << 1u << 0 << 0;
        QTest::newRow("end erased") << 1u << 1 << 0xFFFF;
        // The end has to lie above the start, so a range of a single record, 3 to 3, is dropped as
        // well.
        QTest::newRow("start not below end") << 1u << 3 << 3;
    }
    // An unusable range does not make the file unreadable. The load succeeds, the three range
    // fields are zeroed and all 4 records stay.
    void damagedRangeIsCleared()
    {
        QFETCH(quint32, status2);
        QFETCH(int, first);
        QFETCH(int, last);
        Bytes memory = UToteImage::Memory(UToteImage::Internal({1, 2, 3, 4}));
        memory.U32LE(528, status2).U16LE(562, quint16(first)).U16LE(564, quint16(last));
        QVERIFY(WriteFile(Path("damaged.vxl"), memory));
        CuTote driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("damaged.vxl"), false));
        QCOMPARE(driver.U32(528), 0u);
        QCOMPARE(driver.U16(562), quint16(0));
        QCOMPARE(driver.U16(564), quint16(0));
        QCOMPARE(driver.U16(64), quint16(4));
    }

    void erasedTextsReadEmpty()
    {
        Bytes memory = UToteImage::Memory();
        // Erases the three texts to a different extent: 16 bytes, 3 bytes and a single one. A
        // first byte of 0xFF is enough for a text to count as erased.
        memory.Fill(444, 16, char(0xFF)).Fill(461, 3, char(0xFF)).U8(478, 0xFF);
        QVERIFY(WriteFile(Path("erased.vxl"), memory));
        CuTote driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("erased.vxl"), false));
        QCOMPARE(driver.U8(444), quint8(0));
        // Just the first byte is replaced by a zero to end the text; the remaining erased bytes
        // stay as they were read.
        QCOMPARE(driver.Vexlo.mid(445, 15), QByteArray(15, char(0xFF)));
        QCOMPARE(driver.ModelName(), QString());
        QCOMPARE(driver.SerialNumber(), QString());
        loggerStruct logger;
        driver.CopyUTote2Log(&logger);
        QCOMPARE(logger.description, QString());
    }

    void liveRecordingIsSavedWhole()
    {
        // A range set on a live read (the reassessment controls) never saves the
        // recording as 0 records.
        CuTote driver(nullptr);
        const Bytes memory = UToteImage::Memory(UToteImage::Internal({1, 2, 3, 4, 5}));
        ReadAsFromLogger(&driver, Path("live.VXL"), memory);
        driver.SetU32(528, 1);
        driver.SetU16(562, 1);
        driver.SetU16(564, 3);
        // SetReassessment works from the three fields set above, so they have to be in place
        // first. Records 1 to 3 leave a count of 3 in the block in memory.
        driver.SetReassessment();
        QCOMPARE(driver.U16(64), quint16(3));
        QVERIFY(driver.SaveLoggerFile(Path("live.vxl")));
        const QByteArray saved = ReadFile(Path("live.vxl"));
        // The file gets the count of the read, 5, not the narrowed 3, and below the original
        // clocks and all 5 x 4 record bytes.
        QCOMPARE(quint8(saved.at(64)), quint8(5));
        QCOMPARE(saved.mid(48, 8), memory.Data().mid(48, 8));
        QCOMPARE(saved.mid(1024, 20), memory.Data().mid(1024, 20));
    }

    void storedRangeOnANewBlock()
    {
        // A block put together in the program (no read, no file) with a stored
        // range: saved as it is, narrowed or not.
        CuTote driver(nullptr);
        Bytes memory = UToteImage::Memory(UToteImage::Internal({1, 2, 3, 4}));
        memory.U32LE(528, 1).U16LE(562, 1).U16LE(564, 2);
        UToteImage::Load(&driver, memory);
        QBuffer plain;
        plain.open(QIODevice::WriteOnly);
        QVERIFY(driver.WriteDataFile(&plain));
        // 1024 bytes plus 4 records of 4 bytes; the trailer behind them is left out of this
        // comparison.
        QCOMPARE(plain.data().left(1040), memory.Data());
        driver.SetReassessment();
        QCOMPARE(driver.U16(64), quint16(2));
        QBuffer narrowed;
        narrowed.open(QIODevice::WriteOnly);
        QVERIFY(driver.WriteDataFile(&narrowed));
        // Narrowing changes the count in memory from 4 to 2, yet the written file is identical,
        // trailer included.
        QCOMPARE(narrowed.data(), plain.data());
    }

    void damagedFiles_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("ok");
        // Where the trailer of the three-record file begins, 1036; the rows cut the file relative
        // to it.
        const int whole = 1024 + 4 * 3;
        QTest::newRow("cut in the block") << 795 << false;
        QTest::newRow("cut in the records") << whole - 1 << false;
        QTest::newRow("no trailer") << whole << true;
        QTest::newRow("cut in the trailer's date-time") << whole + 5 << true;
        // Leaves the 13 bytes of the read time, the note's length and its first letter. Such a
        // note is dropped as a whole, not shown in part.
        QTest::newRow("cut in the note") << whole + 13 + 6 << true;
    }
    // Damage in the block or the records refuses the file, whereas a damaged trailer costs just
    // the read time or the note.
    void damagedFiles()
    {
        QFETCH(int, size);
        QFETCH(bool, ok);
        CuTote source(nullptr);
        UToteImage::Load(&source, UToteImage::Memory(UToteImage::Internal({1, 2, 3})));
        source.m_readTime = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
        source.m_noteText = QStringLiteral("a long note");
        QVERIFY(source.SaveLoggerFile(Path("whole.vxl")));
        QVERIFY(WriteFile(Path("cut.vxl"), ReadFile(Path("whole.vxl")).left(size)));

        CuTote driver(nullptr);
        // The driver starts with a different recording and a note, so a refused file can be seen
        // to change nothing, and an accepted one to replace the old note even when it brings none.
        UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal({7})));
        driver.m_noteText = QStringLiteral("before");
        const QByteArray block = driver.Vexlo;
        QCOMPARE(driver.LoadLoggerFile(Path("cut.vxl"), false), ok);
        if (!ok) {
            QVERIFY(!driver.ErrorText().isEmpty());
            QCOMPARE(driver.Vexlo, block);
            QCOMPARE(driver.m_noteText, QStringLiteral("before"));
        } else {
            QCOMPARE(driver.U16(64), quint16(3));
            // A read time may be set just when the file reaches past its 13 bytes, as in the row
            // cut inside the note.
            QVERIFY(!driver.m_readTime.isValid() || size > 1036 + 13);
            QVERIFY(driver.m_noteText.isEmpty());
        }
    }

    void failedWritesAreReported()
    {
        CuTote driver(nullptr);
        UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal({1, 2, 3})));
        // The limits fall before the first byte, inside the block and inside the records, which
        // end at 1036.
        for (qint64 limit : {0, 500, 1030}) {
            FailDevice device(limit);
            QVERIFY2(!driver.WriteDataFile(&device), qPrintable(QString::number(limit)));
        }
        // The old file stays when the new one cannot be written.
        QVERIFY(WriteFile(Path("old.vxl"), "old"));
        driver.SetU16(64, 9);  // more records than the image holds
        // The image holds 3 records and the block names 9, so saving has to fail without having
        // emptied the file already there.
        QVERIFY(!driver.SaveLoggerFile(Path("old.vxl")));
        QCOMPARE(ReadFile(Path("old.vxl")), QByteArray("old"));
        QVERIFY(!driver.SaveLoggerFile(Path("no/such/folder/x.vxl")));
    }

    void newDocumentWithoutRecords()
    {
        // A block that names records but an image without any is never read past.
        CuTote driver(nullptr);
        // Sets the block alone; the driver's image stays empty, as in a new document.
        driver.Vexlo = UToteImage::Memory().Data().left(796);
        driver.SetU16(64, 2);
        QVERIFY(!driver.SaveLoggerFile(Path("new.vxl")));
        driver.SetU16(64, 0);
        QVERIFY(driver.SaveLoggerFile(Path("new.vxl")));
        // Block and filler plus the 5 bytes of an empty note without a read time.
        QCOMPARE(ReadFile(Path("new.vxl")).size(), 1024 + 5);
    }
};

VEXLO_TEST_MAIN(TestUToteDataFile)
#include "tst_utotedatafile.moc"
