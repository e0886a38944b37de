// q4Lcd byte layouts pinned by fixtures written with the numbers of the layout
// itself (offsets, byte orders, stream forms), never with the driver's own
// constants: a wrong offset in the driver fails here even when the driver and
// its other tests agree with each other.
#include "kit/testmain.h"

#include "kit/fakevolume.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "shared/apphelpers.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// 25 March 2024 13:07:45, a Monday, as a clock record: year, 0, day, month,
// hour, weekday, second, minute (BCD).
const QByteArray kStartClock = QByteArray::fromHex("2400250313014507");
// Its key on the graph: the clock's fields counted in seconds since 1970 as if
// they were UTC, whatever the computer's zone (13:07:45 the logger shows).
constexpr double kStartEpoch = 1711372065.0;
// 25 March 2024 13:17:45: the last of three records 300 s apart.
const QByteArray kStopClock = QByteArray::fromHex("2400250313014517");

// A configured q4Lcd header, every field at its documented byte.
Bytes LiteralHeader()
{
    Bytes b(512);
    b.U8(0, 0xAA).U8(1, 0x11);                 // marker, family code
    b.U8(2, 4).U8(3, 3);                       // firmware 4.03
    b.U16LE(4, 2).U16LE(6, 0xFFFF);            // trip 2 of no limit
    // Two of these bits are pinned in headerBits: 0x00000001 is StatusRecording and 0x01000000 is
    // StatusIntTemp. copyIntoRecord expects the word to reach statusFlags unchanged.
    b.U32LE(8, 0x21000041);                    // recording, stopped, stop button, internal sensor
    b.U32LE(12, 300);                          // interval, seconds
    // The two clocks take eight bytes each, 48 to 55 and 56 to 63. They must agree with the count
    // and the interval: three records span two intervals, 2 * 300 = 600 s, which is 13:07:45 to
    // 13:17:45.
    b.Raw(48, kStartClock).Raw(56, kStopClock);
    b.U16LE(64, 3).U16LE(66, 20216).U16LE(68, 1);
    // Range ends are whole degrees in signed 16-bit words: 0xFFD8 is 65496, and 65496 - 65536 =
    // -40.
    b.U16LE(74, 0xFFD8).U16LE(76, 80);         // range -40 .. 80
    // Limits are stored in hundredths of a degree, unlike the range above, so 3200 must come out
    // as 32.0.
    b.U16LE(86, 3200).U16LE(88, 3000).U16LE(90, 2000).U16LE(92, 1800);
    // Eight words are filled, at bytes 94 to 108: four delays from 94 and four totals from 102.
    for (int at = 94; at < 110; at += 2)
        b.U16LE(at, 1);                        // delays and totals
    // The second counter is 0xFFFF on purpose: the record must show it as -1, not 65535, so the
    // test notices when the word is widened without its sign.
    b.U16LE(110, 5).U16LE(112, 0xFFFF).U16LE(114, 7).U16LE(116, 8);
    b.U16LE(118, 0x0083);                      // HH and H enabled, bit 7
    b.Text(164, "d4UveRo");
    b.Text(181, "AB123456");
    b.Text(198, "Cold room 3");
    // The count is a single byte at 291 and the record numbers follow as 16-bit words from the
    // even byte 292.
    b.U8(291, 2).U16LE(292, 1).U16LE(294, 2);  // two bookmarks
    b.U16LE(318, 312);                         // plot height
    return b;
}

// Records 21.00, -1.00 and 23.04 degrees, most significant byte first.
const QByteArray kRecords = QByteArray::fromHex("08343F9C0900");

// Stream forms of the trailer: a local date-time is the Julian day (64 bits),
// the milliseconds of the day (32 bits) and the time spec 0; a text is its byte
// length (32 bits) and UTF-16 big-endian; the empty C string is 0, 0, 0, 1, 0.
// 25 March 2024 = Julian day 2460395 (0x258AEB); 14:07:09 = 50829000 ms.
const QByteArray kReadTimeBytes = QByteArray::fromHex("0000000000258AEB030796C800");
// The length counts bytes, not characters: three UTF-16 units make 6.
const QByteArray kNoteAbcBytes = QByteArray::fromHex("00000006006100620063");
const QByteArray kEmptyNoteBytes = QByteArray::fromHex("0000000100");
// This must stay the same moment as kReadTimeBytes. 14 * 3600 + 7 * 60 + 9 = 50829 s, and the
// local time spec is what puts the final 0 byte in the stream.
const QDateTime kReadTime(QDate(2024, 3, 25), QTime(14, 7, 9), Qt::LocalTime);

// Puts the driver in the state after a read without a volume or a file. Unlike LoadFromLogger, it
// leaves the stored range in bytes 276 to 283 of the header alone, which
// reassessmentStartIsTheWordAtByte280 depends on. An image shorter than 512 bytes would give a
// short header.
void Load(Cq4Lcd *driver, const QByteArray &image)
{
    driver->m_image = image;
    driver->Vexlo = image.left(512);
}

// Reads a word independently of the driver's own accessors. The quint8 casts matter where char is
// signed: without them a byte such as 0xD8 would be sign-extended and overwrite the high half.
// Bytes D8 FF give 0xD8 | 0xFF00 = 0xFFD8. Both at and at + 1 must lie inside the array.
quint16 Le16(const QByteArray &b, int at)
{
    return quint16(quint8(b.at(at)) | quint8(b.at(at + 1)) << 8);
}

}  // namespace

// QTest runs the private slots as tests and calls a slot once for each row of its matching _data
// function. The tests build their own drivers, so a change to a header or a driver in one test
// does not reach the next; what they share is the constants above and the temporary directory.
class TestQ4LcdLayout : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object and is removed with it. The file names must stay distinct
    // between tests, since they all write to the same directory.
    QTemporaryDir m_dir;

    // A file that can't be opened gives an empty array, so a comparison with non-empty expected
    // bytes fails instead of passing unnoticed.
    static QByteArray ReadFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A short write counts as failure, not just a failed open. The QFile is closed when the
    // function returns, so the bytes are in the file before a driver loads it.
    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // Fixes the two settings that would change the expected numbers: the temperature unit, since
    // the fixtures are compared in degrees Celsius, and the activation energy, which enters the
    // mean kinetic temperature. Call it before the driver copies or decodes anything.
    static void Prepare(Cq4Lcd *driver)
    {
        driver->m_detachedSettings.modeCelsius = true;
        driver->m_detachedSettings.mktActivationEvergy = 83.1447;
    }

private slots:
    void headerOffsets_data()
    {
        QTest::addColumn<int>("constant");
        QTest::addColumn<int>("offset");
        using namespace q4LcdHeader;
        // In each row the first number comes from the driver and the second is typed in by hand;
        // taking the second from the driver too would make the test compare a constant with
        // itself. The text fields form a chain that the lengths must keep: 164 + 17 = 181, 181 +
        // 17 = 198, 198 + 33 = 231, 231 + 17 = 248, 248 + 11 = 259. Byte 310 appears twice because
        // pdfTable and graphStartPos start at the same place, as do Size and RecordsStart at 512.
        const QList<QPair<const char *, QPair<int, int>>> rows{
            {"Size", {Size, 512}}, {"marker", {marker, 0}}, {"familyCode", {familyCode, 1}},
            {"fwMajor", {fwMajor, 2}}, {"fwMinor", {fwMinor, 3}}, {"currentTrip", {currentTrip, 4}},
            {"maxTrip", {maxTrip, 6}}, {"status", {status, 8}}, {"interval", {interval, 12}},
            {"startDelay", {startDelay, 16}}, {"stopDelay", {stopDelay, 20}}, {"startTime", {startTime, 24}},
            {"stopTime", {stopTime, 32}}, {"mktActivationEnergy", {mktActivationEnergy, 40}},
            {"startTempDelay", {startTempDelay, 44}}, {"startTemp", {startTemp, 46}},
            {"startClock", {startClock, 48}}, {"stopClock", {stopClock, 56}}, {"nbRecord", {nbRecord, 64}},
            {"nbRecordMax", {nbRecordMax, 66}}, {"sensorKind", {sensorKind, 68}}, {"lastValue", {lastValue, 72}},
            {"rangeLow", {rangeLow, 74}}, {"rangeHigh", {rangeHigh, 76}}, {"minValue", {minValue, 78}},
            {"avgValue", {avgValue, 80}}, {"maxValue", {maxValue, 82}}, {"mktValue", {mktValue, 84}},
            {"alarmLimit", {alarmLimit, 86}}, {"alarmDelay", {alarmDelay, 94}}, {"alarmTotal", {alarmTotal, 102}},
            {"alarmCounter", {alarmCounter, 110}}, {"alarmFlags", {alarmFlags, 118}},
            {"calibCoef", {calibCoef, 120}}, {"lcdMenu", {lcdMenu, 148}},
            {"startButtonDelay", {startButtonDelay, 150}}, {"language", {language, 151}},
            {"decimalMark", {decimalMark, 152}}, {"calDate", {calDate, 153}}, {"calDue", {calDue, 156}},
            {"csvSeparator", {csvSeparator, 159}}, {"pdfSize", {pdfSize, 160}}, {"strModel", {strModel, 164}},
            {"strModelLength", {strModelLength, 17}}, {"strSerial", {strSerial, 181}},
            {"strSerialLength", {strSerialLength, 17}}, {"strDeviceDescription", {strDeviceDescription, 198}},
            {"strDeviceDescriptionLength", {strDeviceDescriptionLength, 33}},
            {"strPassword", {strPassword, 231}}, {"strPasswordLength", {strPasswordLength, 17}},
            {"confUser", {confUser, 248}}, {"confUserLength", {confUserLength, 11}}, {"confDate", {confDate, 259}},
            {"reassessmentFlags", {reassessmentFlags, 276}}, {"reassessmentStart", {reassessmentStart, 280}},
            {"reassessmentEnd", {reassessmentEnd, 282}}, {"fwRevision", {fwRevision, 286}},
            {"zoneCode", {zoneCode, 287}}, {"vBatt", {vBatt, 288}}, {"bookmarkCount", {bookmarkCount, 291}},
            {"bookmarkRecord", {bookmarkRecord, 292}}, {"pdfTable", {pdfTable, 310}},
            {"graphStartPos", {graphStartPos, 310}}, {"plotHeight", {plotHeight, 318}},
            {"RecordsStart", {RecordsStart, 512}},
        };
        for (const auto &row : rows)
            QTest::newRow(row.first) << row.second.first << row.second.second;
    }
    void headerOffsets()
    {
        QFETCH(int, constant);
        QFETCH(int, offset);
        QCOMPARE(constant, offset);
    }

    // These masks are tested on words that come from the logger, so a changed value would misread
    // existing recordings. The int casts are there because QCOMPARE wants both sides to have the
    // same type.
    void headerBits()
    {
        QCOMPARE(q4LcdHeader::StatusRecording, 0x00000001u);
        QCOMPARE(q4LcdHeader::StatusReportOverRange, 0x00000200u);
        QCOMPARE(q4LcdHeader::StatusIntTemp, 0x01000000u);
        QCOMPARE(q4LcdHeader::StatusExtTemp, 0x02000000u);
        QCOMPARE(q4LcdHeader::StatusHumidity, 0x04000000u);
        QCOMPARE(int(q4LcdHeader::AlarmRawData), 0x4000);
        QCOMPARE(int(q4LcdHeader::AlarmReachedMask), 0x0F00);
        QCOMPARE(q4LcdHeader::flagReassessmentEnable, 1u);
    }

    // Two different fields must both read as no password: one that starts with a zero byte, and
    // one of 17 bytes 0xFF. The third row checks that the copy undoes what EncodePassword does.
    void copyIntoRecord_data()
    {
        QTest::addColumn<QByteArray>("passwordField");
        QTest::addColumn<QString>("password");
        QTest::newRow("no password") << QByteArray(1, 0) << QString();
        QTest::newRow("erased password field") << QByteArray(17, char(0xFF)) << QString();
        QTest::newRow("scrambled password") << AppHelpers::EncodePassword(QStringLiteral("Kx7")) << "Kx7";
    }
    void copyIntoRecord()
    {
        QFETCH(QByteArray, passwordField);
        QFETCH(QString, password);
        Bytes header = LiteralHeader();
        // With both bytes zeroed here, the checks for 0xAA and 0x11 below can pass only if
        // CopyQ4Lcd2Log writes them into the driver's header itself.
        header.U8(0, 0).U8(1, 0);  // rewritten by the copy
        header.Raw(231, passwordField);
        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        Load(&driver, QByteArray(header) + kRecords);
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);

        QCOMPARE(quint8(driver.Vexlo.at(0)), quint8(0xAA));
        QCOMPARE(quint8(driver.Vexlo.at(1)), quint8(0x11));
        QCOMPARE(logger.headerMarker, quint8(0xAA));
        // 17 is the family code 0x11 in decimal.
        QCOMPARE(int(logger.loggerType), 17);
        QCOMPARE(logger.modelName, QStringLiteral("d4UveRo"));
        QCOMPARE(logger.serialNumber, QStringLiteral("AB123456"));
        QCOMPARE(logger.description, QStringLiteral("Cold room 3"));
        QCOMPARE(logger.password, password);
        QCOMPARE(logger.statusFlags, 0x21000041u);
        QCOMPARE(logger.rangeLow1, -40);
        QCOMPARE(logger.rangeHigh1, 80);
        QCOMPARE(logger.recordCount, 3);
        QCOMPARE(logger.channelCount, 1);
        // Major and minor version are packed into one number, the major in the high byte: 4 * 256
        // + 3 = 0x0403.
        QCOMPARE(int(logger.firmwareVersion), 0x0403);
        QCOMPARE(logger.samplingInterval, 300u);
        const channelAlarmStruct &ch = logger.channel[0];
        QCOMPARE(int(ch.rangeLow), -40);
        QCOMPARE(int(ch.rangeHigh), 80);
        QCOMPARE(int(ch.alarmFlags), 0x0083);
        // The order is that of the words from byte 86 on, divided by 100. The counters from byte
        // 110 follow the same order, with 0xFFFF read as -1.
        const double limits[4] = {32.0, 30.0, 20.0, 18.0};
        const qint32 counters[4] = {5, -1, 7, 8};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(ch.alarmLimit[k], limits[k]);
            QCOMPARE(ch.alarmCounter[k], counters[k]);
        }
        QCOMPARE(int(logger.markerCount), 2);
        QCOMPARE(int(logger.markerIndex[0]), 1);
        QCOMPARE(int(logger.markerIndex[1]), 2);
    }

    void recordsDecodeFromByte512_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("alarmFlags");
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QList<double>>("values");

        // The sign bit is bit 13. 0x0834 = 2100 gives 21.00; 0x3F9C = 16284 has the bit set, so
        // 16284 - 16384 = -100 gives -1.00; 0x0900 = 2304 gives 23.04.
        QTest::newRow("standard: 14-bit two's complement")
            << QByteArray("d4UveRo") << 0x0083 << kRecords << QList<double>{21.00, -1.00, 23.04};
        // 0x4083 is the usual 0x0083 plus AlarmRawData, 0x4000. Neither the sign step nor the
        // division by 100 may happen, so 0x3F9C stays 16284.
        QTest::newRow("raw-data flag: the words themselves")
            << QByteArray("d4UveRo") << 0x4083 << kRecords << QList<double>{2100, 16284, 2304};
        // Here the model text selects the decoding: the word is a plain signed 16-bit number, so
        // 0xFF9C = 65436 - 65536 = -100 gives -1.00. The byte order is the same as for the other
        // model.
        QTest::newRow("signed-sample model")
            << QByteArray("q4LcdC") << 0x0083 << QByteArray::fromHex("FF9C08340000") << QList<double>{-1.00, 21.00, 0};
        // The single value is repeated one interval later, so the second point is expected at the
        // start time plus 300 s.
        QTest::newRow("one record draws two points")
            << QByteArray("d4UveRo") << 0x0083 << QByteArray::fromHex("0834") << QList<double>{21.00, 21.00};
    }
    void recordsDecodeFromByte512()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, alarmFlags);
        QFETCH(QByteArray, records);
        QFETCH(QList<double>, values);
        Bytes header = LiteralHeader();
        // The count at byte 64 has to follow the records of the row, at two bytes each, because it
        // tells the driver where the recording ends.
        header.Text(164, model, 17).U16LE(118, quint16(alarmFlags)).U16LE(64, quint16(records.size() / 2));
        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        // A logger memory is longer than its recording: the rest is erased.
        Load(&driver, QByteArray(header) + records + QByteArray(64, char(0xFF)));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));

        QCOMPARE(logger.startTime, QDateTime(QDate(2024, 3, 25), QTime(13, 7, 45), Qt::UTC));
        QCOMPARE(logger.dataY.size(), 1);
        // Shows that the 64 erased bytes after the recording, 32 more words, were not decoded. It
        // also has to come before the loop, which indexes by the expected size; a failed QCOMPARE
        // leaves the function.
        QCOMPARE(logger.dataY.first().size(), values.size());
        for (int i = 0; i < values.size(); ++i) {
            // An absolute tolerance is used because one expected value is 0, where QCOMPARE's
            // relative comparison of doubles would accept no rounding error.
            QVERIFY2(qAbs(logger.dataY.first().at(i) - values.at(i)) < 1e-9, qPrintable(QString::number(i)));
            QCOMPARE(logger.dataX.first().at(i), kStartEpoch + 300.0 * i);
        }
    }

    void mktIsWrittenToBytes84And85()
    {
        Bytes header = LiteralHeader();
        // A recognisable value that is far from 2100, so a driver that left the field alone would
        // fail below.
        header.U16LE(84, 0x7777);
        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        // Three times 21.00 degrees: the mean kinetic temperature is 21.00.
        Load(&driver, QByteArray(header) + QByteArray::fromHex("083408340834"));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        // The stored word is signed, in hundredths of a degree, so it is cast to qint16 before it
        // is compared.
        const int mkt = qint16(Le16(driver.Vexlo, 84));
        QVERIFY2(mkt == 2100 || mkt == 2099, qPrintable(QString::number(mkt)));  // truncated toward zero
        // Nothing else in the header moved.
        QByteArray rest = driver.Vexlo;
        // The two bytes that may change are put back to their old values, then the whole header is
        // compared at once. This catches a write that is one byte off or too wide.
        rest[84] = header.Data().at(84);
        rest[85] = header.Data().at(85);
        QCOMPARE(rest.toHex(), header.Data().toHex());
    }

    void reassessmentStartIsTheWordAtByte280()
    {
        Bytes header = LiteralHeader();
        // The flag at 276 switches the range on, and its ends are record indices counted from 0,
        // both included: 1 to 2 means the second and third record. The count is set to 2 although
        // three records are in the image, so the results before and after SetReassessment have the
        // same length and differ only in where they start.
        header.U16LE(64, 2).U32LE(276, 1).U16LE(280, 1).U16LE(282, 2);
        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        Load(&driver, QByteArray(header) + kRecords);
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        // The whole recording until the stored range is applied.
        QVERIFY(driver.FillData(&logger, true));
        QCOMPARE(logger.dataY.first(), (QList<double>{21.00, -1.00}));
        // Moves the start to record 1. The third value, 23.04, lies beyond the count of 2 measured
        // from record 0, so it can appear only when the start word has been used.
        driver.SetReassessment();
        QVERIFY(driver.FillData(&logger, false));
        QCOMPARE(logger.dataY.first(), (QList<double>{-1.00, 23.04}));
    }

    void memoryFileOnTheVolume()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Bytes header = LiteralHeader();
        header.U32LE(276, 1).U16LE(280, 0).U16LE(282, 2);  // a range the logger left behind
        const QByteArray memory = QByteArray(header) + kRecords + QByteArray(100, char(0xFF));
        QVERIFY(volume.Write(QStringLiteral("AB123456.VXL"), memory));

        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("AB123456.VXL"))));
        // The image keeps the memory exactly as read, stored range included; only the header copy
        // in Vexlo is cleaned, as the next lines check.
        QCOMPARE(driver.m_image, memory);
        QByteArray expected = memory.left(512);
        // Covers the 32-bit flag word at 276 and the two range words at 280 and 282.
        for (int at = 276; at <= 283; ++at)
            expected[at] = 0;  // a read never keeps a stored range
        QCOMPARE(driver.Vexlo.toHex(), expected.toHex());

        // The header goes back over bytes 0 to 511 only; the records stay.
        driver.Vexlo[12] = char(0x58);  // interval 600 s: 0x0258, little-endian
        driver.Vexlo[13] = char(0x02);
        QVERIFY(driver.Save2Logger(volume.FilePath(QStringLiteral("AB123456.VXL"))));
        // The expected header still has the zeroed range, so after the save the range is gone from
        // the file on the volume too, not just from the driver.
        expected[12] = char(0x58);
        expected[13] = char(0x02);
        const QByteArray written = volume.Read(QStringLiteral("AB123456.VXL"));
        QCOMPARE(written.left(512).toHex(), expected.toHex());
        QCOMPARE(written.mid(512).toHex(), memory.mid(512).toHex());
    }

    void dataFileFromLiteralBytes()
    {
        Bytes header = LiteralHeader();
        header.Fill(164, 17, char(0xFF));   // erased model text
        header.U32LE(276, 0xFFFFFFFF);      // erased reassessment word
        header.U16LE(280, 0xFFFF).U16LE(282, 0xFFFF);
        header.U16LE(318, 0);               // no plot height stored
        // The data file is the 512-byte header, 3 * 2 record bytes, 13 bytes of read time and 10
        // bytes of note, with nothing between them. The driver finds the trailer from the record
        // count at byte 64.
        const QByteArray file = QByteArray(header) + kRecords + kReadTimeBytes + kNoteAbcBytes;
        QVERIFY(WriteFile(m_dir.filePath("literal.vxl"), file));

        Cq4Lcd doc(nullptr);
        Prepare(&doc);
        QVERIFY(doc.LoadLoggerFile(m_dir.filePath("literal.vxl"), false));
        QCOMPARE(doc.m_readTime, kReadTime);
        QCOMPARE(doc.m_noteText, QStringLiteral("abc"));
        QCOMPARE(doc.m_fileRecordCount, 3u);
        QCOMPARE(doc.m_fileStartTime, QDateTime(QDate(2024, 3, 25), QTime(13, 7, 45), Qt::UTC));
        QCOMPARE(doc.m_fileStopTime, QDateTime(QDate(2024, 3, 25), QTime(13, 17, 45), Qt::UTC));
        // A stored height of 0 is replaced by 312 while loading, the same value LiteralHeader
        // writes.
        QCOMPARE(Le16(doc.Vexlo, 318), quint16(312));
        // With every bit of the erased word set, the enable bit is set as well. The load must
        // still treat the range as absent and clear it, or the three records would be cut by
        // indices of 65535.
        QCOMPARE(doc.Vexlo.mid(276, 8), QByteArray(8, 0));
        QCOMPARE(quint8(doc.Vexlo.at(164)), quint8(0));

        loggerStruct logger;
        doc.CopyQ4Lcd2Log(&logger);
        QVERIFY(doc.FillData(&logger, false));
        QCOMPARE(logger.modelName, QString());
        QCOMPARE(logger.serialNumber, QStringLiteral("AB123456"));
        QCOMPARE(logger.dataY.first(), (QList<double>{21.00, -1.00, 23.04}));
    }

    void dataFileWithAStoredRange()
    {
        // Ten records 20.00 .. 20.09 degrees, the range 2 to 5 stored with them.
        Bytes header = LiteralHeader();
        // The stop clock has to move with the count: ten records span 9 * 300 = 2700 s, or 45
        // minutes after 13:07:45.
        header.U16LE(64, 10).Raw(56, QByteArray::fromHex("2400250313014552"));  // stop 13:52:45
        header.U32LE(276, 1).U16LE(280, 2).U16LE(282, 5);
        const QByteArray records = QByteArray::fromHex("07D007D107D207D307D407D507D607D707D807D9");
        const QByteArray file = QByteArray(header) + records + kReadTimeBytes + kNoteAbcBytes;
        QVERIFY(WriteFile(m_dir.filePath("range.vxl"), file));

        Cq4Lcd doc(nullptr);
        Prepare(&doc);
        QVERIFY(doc.LoadLoggerFile(m_dir.filePath("range.vxl"), false));
        // Loading with false cuts the header down to the range: 5 - 2 + 1 = 4 records. The clocks
        // are recomputed from the indices, 2 * 300 = 600 s and 5 * 300 = 1500 s after the original
        // start.
        QCOMPARE(Le16(doc.Vexlo, 64), quint16(4));
        // First and last record of the range: 13:17:45 and 13:32:45, still Monday.
        QCOMPARE(doc.Vexlo.mid(48, 8).toHex(), QByteArray("2400250313014517"));
        QCOMPARE(doc.Vexlo.mid(56, 8).toHex(), QByteArray("2400250313014532"));
        loggerStruct logger;
        doc.CopyQ4Lcd2Log(&logger);
        QVERIFY(doc.FillData(&logger, false));
        // The words 0x07D2 to 0x07D5, records 2 to 5. The time axis starts at the first of them,
        // not at the start of the recording.
        QCOMPARE(logger.dataY.first(), (QList<double>{20.02, 20.03, 20.04, 20.05}));
        QCOMPARE(logger.dataX.first().first(), kStartEpoch + 600.0);

        // Saved again, the file holds the whole recording with its range: the same bytes.
        Cq4Lcd again(nullptr);
        Prepare(&again);
        QVERIFY(again.LoadLoggerFile(m_dir.filePath("range.vxl"), false));
        // This driver's header was cut to four records by the load, so the save must bring back
        // the count of 10, both original clocks and the records outside the range. Otherwise
        // saving a file would lose data.
        QVERIFY(again.SaveLoggerFile(m_dir.filePath("range-again.vxl")));
        QCOMPARE(ReadFile(m_dir.filePath("range-again.vxl")).toHex(), file.toHex());

        Cq4Lcd whole(nullptr);
        Prepare(&whole);
        // With true the stored range is not applied, and count and start clock stay those of the
        // whole recording.
        QVERIFY(whole.LoadLoggerFile(m_dir.filePath("range.vxl"), true));
        QCOMPARE(Le16(whole.Vexlo, 64), quint16(10));
        QCOMPARE(whole.Vexlo.mid(48, 8), kStartClock);
    }

    void savedDataFileBytes_data()
    {
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("trailer");
        // The trailers are 23, 18 and 5 bytes long. All rows save to the same file name, so a save
        // that left the tail of a longer earlier file in place would fail in the next row.
        QTest::newRow("read time and note") << true << "abc" << kReadTimeBytes + kNoteAbcBytes;
        QTest::newRow("read time, empty note") << true << "" << kReadTimeBytes + kEmptyNoteBytes;
        QTest::newRow("no read time, empty note") << false << "" << kEmptyNoteBytes;
    }
    void savedDataFileBytes()
    {
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        QFETCH(QByteArray, trailer);
        const QByteArray header = LiteralHeader();
        Cq4Lcd driver(nullptr);
        Prepare(&driver);
        // Only the records the header counts are saved, not the erased rest.
        Load(&driver, header + kRecords + QByteArray(40, char(0xFF)));
        // When this is skipped, m_readTime keeps its initial state and the file must hold no read
        // time at all: the note follows the records directly.
        if (withReadTime)
            driver.m_readTime = kReadTime;
        driver.m_noteText = note;
        QVERIFY(driver.SaveLoggerFile(m_dir.filePath("saved.vxl")));
        const QByteArray expected = header + kRecords + trailer;
        QCOMPARE(ReadFile(m_dir.filePath("saved.vxl")).toHex(), expected.toHex());
    }
};

// The include below is needed because a class with Q_OBJECT is declared in a .cpp file, so its
// generated meta-object code has to be compiled here.
VEXLO_TEST_MAIN(TestQ4LcdLayout)
#include "tst_q4lcdlayout.moc"
