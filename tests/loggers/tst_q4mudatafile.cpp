// The q4Mu data file: layout, trailer bytes, round trips, stored ranges and the
// repairs of old files.
#include "kit/testmain.h"
#include "kit/slowdown.h"

#include "q4muimage.h"

#include "loggers/common/datafiletrailer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace Q4MuImage;

namespace {

// 2025-03-12 10:11:12 local time as the stream writes it: Julian day (8 bytes),
// milliseconds of the day (4 bytes), time spec 0 (local time).
const QByteArray kReadTime = QByteArray::fromHex("0000000000258C4B022F920000");
// Five bytes, a big-endian 1 and one zero byte. Together with the 13 bytes of kReadTime they make
// a trailer of 18 bytes, the length of nine record words, which decodingNeverReadsTheTrailer
// relies on.
const QByteArray kEmptyText = QByteArray::fromHex("0000000100");

// Neighbouring words differ, so a decoded value tells which record it came from: the default start
// 0x0800 is 2048 and decodes to 20.48, the word at index 10 to 20.58.
QList<quint16> Words(int count, quint16 first = 0x0800)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(first + i);
    return words;
}

// A short write counts as a failure too. The QFile destructor closes the file on return, so the
// bytes have left its buffer before a driver opens the path.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as an empty array, so a comparison with non-empty bytes also
// proves that the file exists.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QtTest runs the private slots in the order of their declaration, and a test once for each row of
// the slot of the same name ending in _data. The tests share m_dir, so each keeps to file names of
// its own, which its rows overwrite. No test may create "missing.vxl" or the folder
// "no/such/folder", because two tests need them absent. Q_OBJECT in a .cpp file is the reason for
// the .moc include at the end.
class TestQ4MuDataFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // The header takes 784 bytes, 0xFF fills the gap up to 1024, and the records follow with the
    // high byte first, unlike the little-endian numbers of the header. 500 words take 1000 bytes,
    // which puts the trailer at 1024 + 1000 = 2024.
    void layoutAndTrailer()
    {
        Cq4Mu driver(nullptr);
        Load(&driver, Header(Words(500)));
        driver.m_readTime = QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::LocalTime);
        QVERIFY(driver.SaveLoggerFile(Path("a.vxl")));
        const QByteArray file = ReadFile(Path("a.vxl"));
        QCOMPARE(file.left(784), QByteArray(Header(Words(500))).left(784));
        QCOMPARE(file.mid(784, 240), QByteArray(240, char(0xFF)));
        QCOMPARE(quint8(file.at(1024)), quint8(0x08));
        QCOMPARE(quint8(file.at(1025)), quint8(0x00));
        // Without a length, mid() returns everything up to the end, so this also proves that
        // nothing follows the note.
        QCOMPARE(file.mid(2024), kReadTime + kEmptyText);
        QCOMPARE(driver.m_savedFilePath, Path("a.vxl"));

        // A second driver makes sure that the values come from the file and not from what the
        // first one still holds in memory.
        Cq4Mu reader(nullptr);
        QVERIFY(reader.LoadLoggerFile(Path("a.vxl"), false));
        QCOMPARE(reader.m_readTime, driver.m_readTime);
        QVERIFY(reader.m_graphText.isEmpty());
        QCOMPARE(reader.U16(64), quint16(500));
    }

    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readTime");
        QTest::addColumn<bool>("raw");
        QTest::newRow("empty text") << QString() << true << false;
        QTest::newRow("text") << QString::fromUtf8("Tür 3 geöffnet") << true << false;
        QTest::newRow("never read: invalid read time") << QStringLiteral("note") << false << false;
        QTest::newRow("raw") << QString() << true << true;
    }
    // Two equal files after load and save show that loading loses nothing: header, records, note
    // and read time all take part in the comparison, the invalid read time included.
    void roundTrips()
    {
        QFETCH(QString, text);
        QFETCH(bool, readTime);
        QFETCH(bool, raw);
        Cq4Mu first(nullptr);
        Load(&first, Header(Words(20), TwoChannels, "q4MuH"));
        first.m_graphText = text;
        if (readTime)
            first.m_readTime = QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::LocalTime);
        QVERIFY(first.SaveLoggerFile(Path("1.vxl")));
        Cq4Mu second(nullptr);
        QVERIFY(second.LoadLoggerFile(Path("1.vxl"), raw));
        QCOMPARE(second.m_graphText, text);
        QCOMPARE(second.m_readTime.isValid(), readTime);
        QVERIFY(second.SaveLoggerFile(Path("2.vxl")));
        QCOMPARE(ReadFile(Path("2.vxl")), ReadFile(Path("1.vxl")));
        // The loaded document decodes like the logger.
        loggerStruct logger;
        // The record takes its header values first, then FillData adds the series. 20 words shared
        // by two channels leave 10 samples for each.
        second.CopyQ4Mu2Log(&logger);
        QVERIFY(second.FillData(&logger, raw));
        QCOMPARE(logger.dataY.first().size(), 10);
    }

    void storedRange_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::newRow("raw false: the range") << false;
        QTest::newRow("raw true: the whole recording") << true;
    }
    // The flags at 756 switch the range on; 760 and 762 hold its first and last sample, both
    // included, so 10 to 19 is ten samples. Here raw only chooses between the range and the whole
    // recording: the values are scaled to degrees either way, as the expected 20.48 shows.
    void storedRange()
    {
        QFETCH(bool, raw);
        Bytes image = Header(Words(100));
        image.U32LE(756, 1).U16LE(760, 10).U16LE(762, 19);
        const QByteArray original = QByteArray(image) + kReadTime + kEmptyText;
        QVERIFY(WriteFile(Path("r.vxl"), original));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("r.vxl"), raw));
        QCOMPARE(driver.U16(64), quint16(raw ? 100 : 10));
        // The start and stop clocks move with the range. At one sample a minute the range runs
        // from minute 10 to minute 19, and the whole recording of 100 samples ends at minute 99,
        // not 100.
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(48)), StartClock().addSecs(raw ? 0 : 600));
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(56)), StartClock().addSecs(raw ? 99 * 60 : 19 * 60));
        // Saving keeps the whole recording and the range: the same bytes.
        QVERIFY(driver.SaveLoggerFile(Path("r2.vxl")));
        QCOMPARE(ReadFile(Path("r2.vxl")), original);
        loggerStruct logger;
        driver.CopyQ4Mu2Log(&logger);
        driver.FillData(&logger, raw);
        QCOMPARE(logger.dataY.first().size(), raw ? 100 : 10);
        QCOMPARE(logger.dataY.first().first(), raw ? 20.48 : 20.58);
        // After decoding too, apart from the MKT the decoding computed.
        QVERIFY(driver.SaveLoggerFile(Path("r3.vxl")));
        QByteArray decoded = ReadFile(Path("r3.vxl"));
        // Bytes 84 and 85 are the 16-bit MKT of channel 1. Copying the original ones over them
        // leaves every other byte of the file under comparison.
        decoded[84] = original[84];
        decoded[85] = original[85];
        QCOMPARE(decoded, original);
    }

    // Each row breaks one rule. A range of a single sample, 50 to 50, is dropped as well; with 100
    // samples the highest index is 99, so a stop of 100 is already outside; and the last row has
    // usable indexes but flags other than 1.
    void invalidRangesAreDropped_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("50 to 50") << 1u << 50 << 50;
        QTest::newRow("start 0xFFFF") << 1u << 0xFFFF << 60;
        QTest::newRow("stop 0") << 1u << 0 << 0;
        QTest::newRow("past the recording") << 1u << 10 << 100;
        QTest::newRow("flags 2") << 2u << 10 << 19;
    }
    void invalidRangesAreDropped()
    {
        QFETCH(quint32, flags);
        QFETCH(int, first);
        QFETCH(int, last);
        Bytes image = Header(Words(100));
        image.U32LE(756, flags).U16LE(760, quint16(first)).U16LE(762, quint16(last));
        QVERIFY(WriteFile(Path("i.vxl"), QByteArray(image) + kReadTime + kEmptyText));
        Cq4Mu driver(nullptr);
        // An unusable range is no reason to refuse the file: it loads, and all 100 samples stay in
        // view.
        QVERIFY(driver.LoadLoggerFile(Path("i.vxl"), false));
        QCOMPARE(driver.U16(64), quint16(100));
        // With flags 1 the flags and both indexes, bytes 756 to 763, are cleared together. For
        // other flags only the flags themselves are checked.
        if (flags == 1)
            QCOMPARE(driver.Vexlo.mid(756, 8), QByteArray(8, 0));
        else
            QCOMPARE(driver.U32(756), 0u);
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << QByteArray(Header()).left(784);
        // The count asks for 500 words, 1000 bytes, and only 600 bytes follow the first 1024.
        QTest::newRow("truncated records") << QByteArray(Header(Words(500))).left(1024 + 600);
        QTest::newRow("all 0xFF") << QByteArray(4096, char(0xFF));
        QTest::newRow("garbage count") << QByteArray(Bytes(Header(Words(10))).U16LE(64, 30000));
        // Two words said (bit 6), 40 written and an erased word: what follows is
        // neither erased memory nor a trailer.
        const QByteArray recounted = QByteArray(Bytes(Header(Words(40), OneChannel | 0x40)).U16LE(64, 2))
                                     + QByteArray(2, char(0xFF));
        QTest::newRow("recount, bytes after the erased word") << recounted + QByteArray::fromHex("0102030405");
        QTest::newRow("recount, bytes before the trailer")
            << recounted + QByteArray::fromHex("0102") + kReadTime + kEmptyText;
        QTest::newRow("recount, half a word at the end") << recounted + QByteArray(1, char(0x20));
    }
    void badFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteFile(Path("bad.vxl"), bytes));
        Cq4Mu driver(nullptr);
        // The driver holds a good recording before the attempt, so the test can show that a
        // refused file leaves the loaded image as it was. The file on disk stays unchanged too,
        // and the error text names its path.
        Load(&driver, Header(Words(3)));
        const QByteArray before = driver.Vexlo;
        QVERIFY(!driver.LoadLoggerFile(Path("bad.vxl"), false));
        QVERIFY(driver.ErrorText().contains(Path("bad.vxl")));
        QCOMPARE(driver.Vexlo, before);
        QCOMPARE(ReadFile(Path("bad.vxl")), bytes);
        QVERIFY(!driver.LoadLoggerFile(Path("missing.vxl"), false));
    }

    void repairsOnLoading()
    {
        Bytes image = Header(Words(4));
        // In turn: a serial number whose first two characters are to become "4M", a description
        // and a model name that begin with an erased byte and so read as empty, and a zero word at
        // 360 that loading sets to 312.
        image.Text(261, "XQ654321", 17).U8(278, 0xFF).U8(244, 0xFF).U16LE(360, 0);
        QVERIFY(WriteFile(Path("old.vxl"), QByteArray(image) + kReadTime + kEmptyText));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("old.vxl"), false));
        QCOMPARE(driver.SerialNumber(), QStringLiteral("4M654321"));
        QVERIFY(driver.ModelName().isEmpty());
        QVERIFY(driver.Text(278, 33).isEmpty());
        QCOMPARE(driver.U16(360), quint16(312));
        // Firmware up to 4.01 without a stored maximum: the alarms are evaluated again.
        QVERIFY(!driver.m_alarmRecalcRequest);
        // Bytes 2 and 3 hold the firmware version. The first load ran with 4.02 and asked for no
        // new alarm pass; 1 in byte 3 makes it 4.01, which does.
        image.U8(3, 1);
        QVERIFY(WriteFile(Path("old.vxl"), QByteArray(image) + kReadTime + kEmptyText));
        QVERIFY(driver.LoadLoggerFile(Path("old.vxl"), false));
        QVERIFY(driver.m_alarmRecalcRequest);
    }

    // Two words said, 40 written (bit 6): recounted up to the erased word.
    void recordCountRepair_data()
    {
        QTest::addColumn<QByteArray>("tail");  // after the 40 words and the erased word
        QTest::addColumn<bool>("erasedWord");
        QTest::newRow("no trailer") << QByteArray() << true;
        QTest::newRow("trailer after the erased word") << kReadTime + kEmptyText << true;
        QTest::newRow("trailer right after the records") << kReadTime + kEmptyText << false;
    }
    void recordCountRepair()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, erasedWord);
        Bytes image = Header(Words(40), OneChannel | 0x40);
        // The header now disagrees with the data: it says 2 words where 40 follow. The repair has
        // to correct both the count in the image and m_fileRecNb, and the alarms need a new pass
        // because they were stored for another count.
        image.U16LE(64, 2);
        QByteArray bytes = image;
        if (erasedWord)
            bytes += QByteArray(2, char(0xFF));
        bytes += tail;
        QVERIFY(WriteFile(Path("n.vxl"), bytes));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("n.vxl"), false));
        QCOMPARE(driver.U16(64), quint16(40));
        QCOMPARE(driver.m_fileRecNb, quint16(40));
        QVERIFY(driver.m_alarmRecalcRequest);
        // With no erased word to mark the end of the records, the 40 can only come from
        // recognising the trailer behind them, so the read time has to be there as well.
        if (!erasedWord)
            QCOMPARE(driver.m_readTime, QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::LocalTime));
    }

    // A trailer is only one where its note ends exactly at the end of the data.
    void trailerAtItsPlace_data()
    {
        // The smallest 64-bit day and 0xFFFFFFFF milliseconds are what QDataStream writes for an
        // invalid date and time. Such a time still forms a trailer, otherwise the note of a logger
        // that was never read would be lost.
        const QByteArray noTime = QByteArray::fromHex("8000000000000000FFFFFFFF00");
        // A byte length of 4, then the UTF-16 units of "Hi" with the high byte first.
        const QByteArray hi = QByteArray::fromHex("0000000400480069");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("trailer");
        QTest::addColumn<QString>("note");
        QTest::newRow("read time, empty note") << kReadTime + kEmptyText << true << "";
        QTest::newRow("read time, note") << kReadTime + hi << true << "Hi";
        // The length 0xFFFFFFFF stands for a null QString and has no text behind it, so the
        // trailer ends after these four bytes.
        QTest::newRow("read time, null note") << kReadTime + QByteArray(4, char(0xFF)) << true << "";
        QTest::newRow("no read time, empty note") << noTime + kEmptyText << true << "";
        // Time spec 2 is an offset from UTC and brings four more bytes, here 0x0E10 = 3600
        // seconds. The note therefore starts at byte 17 of the trailer instead of 13.
        QTest::newRow("no read time as an offset time")
            << QByteArray::fromHex("8000000000000000FFFFFFFF0200000E10") + kEmptyText << true << "";
        // The length promises six bytes and two are left.
        QTest::newRow("note longer than the data") << kReadTime + QByteArray::fromHex("000000060048") << false << "";
        QTest::newRow("note shorter than the data") << kReadTime + hi + "x" << false << "";
        QTest::newRow("byte after the empty note") << kReadTime + kEmptyText + "x" << false << "";
        QTest::newRow("time with a zone") << QByteArray::fromHex("8000000000000000FFFFFFFF03") + kEmptyText << false
                                          << "";
        QTest::newRow("time out of range") << QByteArray::fromHex("0000000000000001022F920000") + kEmptyText
                                           << false << "";
        QTest::newRow("cut date-time") << kReadTime.left(12) << false << "";
        QTest::newRow("nothing") << QByteArray() << false << "";
    }
    void trailerAtItsPlace()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, trailer);
        QFETCH(QString, note);
        // The six bytes in front make the trailer start at an offset other than 0, as it does
        // behind records.
        const QByteArray data = QByteArray(6, char(0x11)) + tail;
        QDateTime readTime;
        QString text = QStringLiteral("unchanged");
        // On a refusal the text variable must keep its old content, so a caller can try one place
        // after another without resetting it.
        QCOMPARE(DataFileTrailer::ReadExact(data, 6, &readTime, &text), trailer);
        if (trailer)
            QCOMPARE(text, note);
        else
            QCOMPARE(text, QStringLiteral("unchanged"));
    }

    // The record-count repair tries every word of the file as the start of the
    // trailer. Filler that reads as an empty date-time at every word made each try
    // copy the rest of the file; the largest file the loader takes, of that shape,
    // loads in linear time.
    void largestFileOfTheWorstShape()
    {
        const qint64 largest = 16 * 1024 * 1024;
        QByteArray bytes = Header(Words(2), OneChannel | 0x40);
        // The header says two words and has bit 6 set, which starts the recount. The filler holds
        // no erased word to stop it early.
        bytes += QByteArray(largest - bytes.size(), char(0x7F));
        QVERIFY(WriteFile(Path("worst.vxl"), bytes));
        Cq4Mu driver(nullptr);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(driver.LoadLoggerFile(Path("worst.vxl"), false));
        const qint64 ms = timer.elapsed();
        qInfo("16 MB worst-shape file loaded in %lld ms", ms);
        // The limit of three seconds is scaled by kSlowdown for slower test builds. It is wide
        // enough for a linear search; one that copies the rest of the file at each word would take
        // far longer.
        QVERIFY2(ms < 3000 * TestKit::kSlowdown, "the trailer search must stay linear");
        QVERIFY(!driver.m_readTime.isValid());
        // Behind the first 1024 bytes there is room for 8388096 words, yet the recount yields no
        // more than 12792.
        QCOMPARE(driver.U16(64), quint16(12792));
        // One byte more is beyond what the loader takes.
        QVERIFY(WriteFile(Path("worst.vxl"), bytes + 'x'));
        QVERIFY(!driver.LoadLoggerFile(Path("worst.vxl"), false));
    }

    void trailerWhereTheCountSaysIsNotRecounted()
    {
        // Bit 6 is set as in the recount tests, but here the trailer starts right after the two
        // words that the header announces. That confirms the count, so nothing is repaired and a
        // save gives back the same bytes.
        Bytes image = Header(Words(2), OneChannel | 0x40);
        QVERIFY(WriteFile(Path("k.vxl"), QByteArray(image) + kReadTime + kEmptyText));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("k.vxl"), false));
        QCOMPARE(driver.U16(64), quint16(2));
        QVERIFY(!driver.m_alarmRecalcRequest);
        QVERIFY(driver.SaveLoggerFile(Path("k2.vxl")));
        QCOMPARE(ReadFile(Path("k2.vxl")), ReadFile(Path("k.vxl")));
    }

    void savingWithAGraphRangeWritesTheWholeRecording()
    {
        Cq4Mu driver(nullptr);
        // Decoding comes before the first save so that both files carry what it writes into the
        // header. They can then differ only if the range finds its way into the second one.
        loggerStruct logger = Decode(&driver, Header(Words(30)));
        driver.m_readTime = QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::LocalTime);
        QVERIFY(driver.SaveLoggerFile(Path("w1.vxl")));
        driver.Save_Vexlo();
        // The end time is not part of the range: 60 to 360 seconds at one sample a minute gives
        // samples 1 to 5.
        QVERIFY(driver.SetRangeStartStop(&logger, StartClock().addSecs(60), StartClock().addSecs(360)));
        QCOMPARE(driver.U16(64), quint16(5));
        QCOMPARE(logger.startTime, StartClock().addSecs(60));
        QVERIFY(driver.SaveLoggerFile(Path("w2.vxl")));
        QCOMPARE(ReadFile(Path("w2.vxl")), ReadFile(Path("w1.vxl")));
        QCOMPARE(driver.U16(64), quint16(5));  // the range stays on screen
    }

    // A reassessment applied to a logger read from its volume: the file still
    // holds the whole recording and its range.
    void volumeReadWithAReassessmentSavesTheWholeRecording()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        volume.Write(QStringLiteral("LOG1.VXL"), Header(Words(100)));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        // Flags, first and last sample are written straight into the loaded image, and
        // SetReassessment then cuts the view down to samples 10 to 19.
        driver.SetU32(756, 1);
        driver.SetU16(760, 10);
        driver.SetU16(762, 19);
        driver.SetReassessment();
        QCOMPARE(driver.U16(64), quint16(10));
        QVERIFY(driver.SaveLoggerFile(Path("v.vxl")));
        const QByteArray file = ReadFile(Path("v.vxl"));
        QCOMPARE(file.size(), 1024 + 200 + kReadTime.size() + kEmptyText.size());
        // Bytes 48 to 63 are the start and stop clocks. They have to be those of the whole
        // recording, although the driver's own clocks now describe the range.
        QCOMPARE(file.mid(48, 16), QByteArray(Header(Words(100))).mid(48, 16));
        QCOMPARE(quint8(file.at(64)), quint8(100));
        Cq4Mu reader(nullptr);
        QVERIFY(reader.LoadLoggerFile(Path("v.vxl"), false));
        QCOMPARE(reader.U16(64), quint16(10));
        QVERIFY(reader.LoadLoggerFile(Path("v.vxl"), true));
        QCOMPARE(reader.U16(64), quint16(100));
    }

    // A header count raised after loading never reaches into the trailer.
    void decodingNeverReadsTheTrailer()
    {
        QVERIFY(WriteFile(Path("t.vxl"), QByteArray(Header(Words(10))) + kReadTime + kEmptyText));
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadLoggerFile(Path("t.vxl"), true));
        // 10 real words plus the 18 trailer bytes read as nine more make 19, the highest count
        // that would still fit into the file. Decoding stops at the 10 words that were loaded, and
        // saving with this count is refused.
        driver.SetU16(64, 19);
        loggerStruct logger;
        driver.CopyQ4Mu2Log(&logger);
        QVERIFY(driver.FillData(&logger, true));
        QCOMPARE(logger.dataY.first().size(), 10);
        QVERIFY(!driver.SaveLoggerFile(Path("t2.vxl")));
    }

    void failedSaveKeepsTheOldFile()
    {
        QVERIFY(WriteFile(Path("keep.vxl"), "old"));
        Cq4Mu driver(nullptr);
        Load(&driver, Header(Words(10)));
        // Five words are left of ten. The save fails, and the file that was there before keeps its
        // content instead of being cut or emptied.
        driver.m_image.truncate(1024 + 10);  // fewer words than the header says
        QVERIFY(!driver.SaveLoggerFile(Path("keep.vxl")));
        QCOMPARE(ReadFile(Path("keep.vxl")), QByteArray("old"));
        QVERIFY(!driver.SaveLoggerFile(Path("no/such/folder/x.vxl")));
        QVERIFY(!driver.ErrorText().isEmpty());
    }
};

VEXLO_TEST_MAIN(TestQ4MuDataFile)
#include "tst_q4mudatafile.moc"
