// q4Lcd data file: round trip, exact trailer bytes, reassessment ranges and bad files.
#include "kit/testmain.h"

#include "q4lcdimage.h"

#include <QFile>
#include <QTemporaryDir>

using namespace q4LcdHeader;

// Saves, loads and re-saves q4Lcd data files and compares their bytes and decoded values with
// images built in memory. A file is the header, two bytes per record, then a trailer with an
// optional read time and the note. The usual path is Load or LoadLoggerFile, then CopyQ4Lcd2Log,
// then FillData, with a second driver reading what the first one saved. A stored reassessment
// range or a graph range narrows the header while it is shown, yet a save must still write the
// whole recording. The tests share one temporary folder and the fixed read time.
class TestQ4LcdDataFile : public QObject
{
    Q_OBJECT

private:
    // The folder is deleted together with the test object. Rows of a data-driven test reuse one
    // file name, so a row has to write its file before it reads it.
    QTemporaryDir m_dir;
    // The time spec is part of the saved bytes, so this must stay a local time and keep in step
    // with ReadTimeBytes. The logger's own clock times are compared as UTC instead.
    const QDateTime m_readTime{QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime};

    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    // Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
    // byte comparison in the caller.
    static QByteArray ReadFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opening for writing truncates an earlier file of that name. The QFile closes on return, so
    // the bytes are written out before a driver opens the path. A short write makes the result
    // false.
    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // Record i holds 1000 + i hundredths of a degree, so a decoded value tells its own index:
    // 10.10 is record 10. The range tests rely on this to see where a cut begins.
    static QList<quint16> Ramp(int count)
    {
        QList<quint16> records;
        for (int i = 0; i < count; ++i)
            records << quint16(1000 + i);
        return records;
    }
    // The stream form of a local date-time: Julian day, milliseconds, time spec 0 (local time).
    static QByteArray ReadTimeBytes() { return QByteArray::fromHex("0000000000258AD7030796C800"); }

private slots:
    void roundTripGivesTheSameRecord()
    {
        // The words decode to 21.00, -1.00 and 23.04 degrees, so a negative reading makes the
        // round trip too.
        const QByteArray memory = Q4LcdImage::Header({0x0834, 0x3F9C, 0x0900});
        Cq4Lcd live(nullptr);
        Q4LcdImage::Load(&live, memory + QByteArray(100, char(0xFF)));  // a logger memory is longer
        live.m_readTime = m_readTime;
        // The en dash lies outside Latin-1, so the note would not come back unchanged if the file
        // stored it in an 8-bit Latin-1 form.
        live.m_noteText = QStringLiteral("Truck 7 – door opened");
        loggerStruct before;
        live.CopyQ4Lcd2Log(&before);
        // FillData writes the MKT into Vexlo, so it has to run before the save. In the other order
        // the file could hold a different MKT from the header it is compared with below.
        QVERIFY(live.FillData(&before, false));
        QVERIFY(live.SaveLoggerFile(PathOf("round.vxl")));
        QCOMPARE(live.m_dataFilePath, PathOf("round.vxl"));

        const QByteArray file = ReadFile(PathOf("round.vxl"));
        QCOMPARE(file.left(Size), live.Vexlo);  // header (with its computed MKT) byte for byte
        QCOMPARE(file.mid(Size, 6), memory.mid(Size, 6));

        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("round.vxl"), false));
        loggerStruct after;
        doc.CopyQ4Lcd2Log(&after);
        QVERIFY(doc.FillData(&after, false));
        QCOMPARE(doc.m_readTime, m_readTime);
        QCOMPARE(doc.m_noteText, live.m_noteText);
        QCOMPARE(doc.Vexlo, live.Vexlo);
        QCOMPARE(after.dataX, before.dataX);
        QCOMPARE(after.dataY, before.dataY);
        QCOMPARE(after.serialNumber, before.serialNumber);
        QCOMPARE(after.startTime, before.startTime);
        QCOMPARE(doc.m_fileRecordCount, 3u);
        QCOMPARE(doc.m_fileStartTime, before.startTime);
    }

    // The read time takes 13 bytes: eight for the Julian day (0x258AD7 = 2460375), four for the
    // milliseconds (0x030796C8 = 50829000, which is 14:07:09) and one for the time spec. The note
    // abc is a byte length of 6 and three big-endian UTF-16 units. An empty note is not a bare
    // zero length but a length of 1 followed by one zero byte.
    void trailerBytes_data()
    {
        QTest::addColumn<bool>("withReadTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QByteArray>("trailer");
        QTest::newRow("read time and note abc")
            << true << "abc" << ReadTimeBytes() + QByteArray::fromHex("00000006006100620063");
        QTest::newRow("read time, empty note") << true << "" << ReadTimeBytes() + QByteArray::fromHex("0000000100");
        QTest::newRow("no read time, empty note") << false << "" << QByteArray::fromHex("0000000100");
    }
    void trailerBytes()
    {
        QFETCH(bool, withReadTime);
        QFETCH(QString, note);
        QFETCH(QByteArray, trailer);
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({0x0834}));
        if (withReadTime)
            driver.m_readTime = m_readTime;
        driver.m_noteText = note;
        QVERIFY(driver.SaveLoggerFile(PathOf("trailer.vxl")));
        const QByteArray file = ReadFile(PathOf("trailer.vxl"));
        // The single record takes two bytes after the header, so the trailer starts at Size + 2.
        QCOMPARE(file.mid(Size + 2).toHex(), trailer.toHex());

        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("trailer.vxl"), false));
        // Without a read time the trailer starts directly with the note. The loader has to tell
        // the two forms apart and leave m_readTime invalid instead of taking note bytes for a
        // date.
        QCOMPARE(doc.m_readTime.isValid(), withReadTime);
        if (withReadTime)
            QCOMPARE(doc.m_readTime, m_readTime);
        QCOMPARE(doc.m_noteText, note);
    }

    // The note's 16 characters take 36 bytes with their length, more than the 13 of a read time,
    // so the length of the trailer alone cannot show whether a read time is present.
    void noteWithoutReadTimeStaysReadable()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({0x0834}));
        driver.m_noteText = QStringLiteral("made on the desk");
        QVERIFY(driver.SaveLoggerFile(PathOf("note.vxl")));
        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("note.vxl"), false));
        QVERIFY(!doc.m_readTime.isValid());
        QCOMPARE(doc.m_noteText, QStringLiteral("made on the desk"));
    }

    void storedRangeIsAppliedAndKept()
    {
        Bytes image = Q4LcdImage::Header(Ramp(100));
        // Both ends belong to the range: 10 to 19 gives ten records. At one record a minute from
        // 10:00, the start clock moves to 10:10 and the stop clock to 10:19.
        image.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 10).U16LE(reassessmentEnd, 19);
        image.U8(bookmarkCount, 2).U16LE(bookmarkRecord, 12).U16LE(bookmarkRecord + 2, 50);
        QVERIFY(WriteFile(PathOf("range.vxl"), image));

        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("range.vxl"), false));
        QCOMPARE(doc.U16(nbRecord), quint16(10));
        QCOMPARE(Cq4Lcd::Rtcc2DateTimeControl(doc.Clock(startClock)),
                 QDateTime(QDate(2024, 3, 5), QTime(10, 10), Qt::UTC));
        QCOMPARE(Cq4Lcd::Rtcc2DateTimeControl(doc.Clock(stopClock)),
                 QDateTime(QDate(2024, 3, 5), QTime(10, 19), Qt::UTC));
        loggerStruct logger;
        doc.CopyQ4Lcd2Log(&logger);
        QVERIFY(doc.FillData(&logger, false));
        QCOMPARE(logger.dataY.first().size(), 10);
        QCOMPARE(logger.dataY.first().first(), 10.10);
        // Bookmarks count from the whole recording: record 12 is the range's third
        // sample, record 50 lies after the range and is not shown.
        QCOMPARE(logger.markerCount, quint8(1));
        QCOMPARE(logger.markerIndex[0], quint16(2));

        // Saved again, the file still holds the whole recording and its range.
        QVERIFY(doc.SaveLoggerFile(PathOf("range2.vxl")));
        const QByteArray saved = ReadFile(PathOf("range2.vxl"));
        // FillData put the MKT of the ten shown records into the header, and the save keeps it.
        // The expected image takes over this one field; the count, clocks, bookmarks and range
        // must come back as first written.
        image.I16LE(mktValue, doc.S16(mktValue));  // the decoder's MKT of the range
        QCOMPARE(saved.left(Size + 200).toHex(), QByteArray(image).toHex());
        // What is shown stays the range.
        QCOMPARE(doc.U16(nbRecord), quint16(10));
        QVERIFY(doc.FillData(&logger, false));
        QCOMPARE(logger.dataY.first().first(), 10.10);

        Cq4Lcd raw(nullptr);
        // With true as second argument the load leaves the stored range unapplied: the count stays
        // 100, while the range fields can still be read from the header.
        QVERIFY(raw.LoadLoggerFile(PathOf("range2.vxl"), true));
        QCOMPARE(raw.U16(nbRecord), quint16(100));
        QCOMPARE(raw.U16(reassessmentStart), quint16(10));
        loggerStruct whole;
        raw.CopyQ4Lcd2Log(&whole);
        QVERIFY(raw.FillData(&whole, true));
        QCOMPARE(whole.dataY.first().size(), 100);
    }

    void rangeSetOnALoggerReadIsSavedWhole()
    {
        // A range stored on a logger read (not a data file), then saved twice.
        Bytes image = Q4LcdImage::Header(Ramp(20));
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, image);
        driver.SetU32(reassessmentFlags, 1);
        driver.SetU16(reassessmentStart, 2);
        driver.SetU16(reassessmentEnd, 5);
        QVERIFY(driver.SaveLoggerFile(PathOf("live-range.vxl")));
        // The first save ran on the uncut header. This call narrows it to records 2 to 5, so the
        // next save has to fetch the original count and clocks from somewhere other than the
        // current header, or the file would describe four records instead of twenty.
        driver.SetReassessment();
        QCOMPARE(driver.U16(nbRecord), quint16(4));
        QVERIFY(driver.SaveLoggerFile(PathOf("live-range.vxl")));
        const QByteArray file = ReadFile(PathOf("live-range.vxl"));
        QCOMPARE(file.mid(nbRecord, 2), QByteArray(image).mid(nbRecord, 2));
        QCOMPARE(file.mid(startClock, 16), QByteArray(image).mid(startClock, 16));
        QCOMPARE(file.mid(Size, 40), QByteArray(image).mid(Size, 40));

        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("live-range.vxl"), false));
        loggerStruct logger;
        doc.CopyQ4Lcd2Log(&logger);
        QVERIFY(doc.FillData(&logger, false));
        QCOMPARE(logger.dataY.first(), (QList<double>{10.02, 10.03, 10.04, 10.05}));
        QCOMPARE(logger.startTime, QDateTime(QDate(2024, 3, 5), QTime(10, 2), Qt::UTC));
    }

    // A range counts when the flags are exactly 1 and start lies before end, with end a valid
    // record index. Erased flags are refused although 10 to 19 would fit, a range of one record is
    // refused too, and end 100 is one past the last index, 99.
    void invalidRangesAreCleared_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("erased flags") << 0xFFFFFFFFu << 10 << 19;
        QTest::newRow("start after end") << 1u << 20 << 19;
        QTest::newRow("start equals end") << 1u << 5 << 5;
        QTest::newRow("erased start") << 1u << 0xFFFF << 19;
        QTest::newRow("end zero") << 1u << 0 << 0;
        QTest::newRow("end past the records") << 1u << 10 << 100;
    }
    void invalidRangesAreCleared()
    {
        QFETCH(quint32, flags);
        QFETCH(int, start);
        QFETCH(int, end);
        Bytes image = Q4LcdImage::Header(Ramp(100));
        image.U32LE(reassessmentFlags, flags).U16LE(reassessmentStart, quint16(start)).U16LE(reassessmentEnd, quint16(end));
        QVERIFY(WriteFile(PathOf("bad-range.vxl"), image));
        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("bad-range.vxl"), false));
        // Flags take four bytes, start and end two each. The load zeroes these eight bytes and
        // shows the whole recording; it does not fail because of a bad range.
        QCOMPARE(doc.Vexlo.mid(276, 8), QByteArray(8, 0));
        QCOMPARE(doc.U16(nbRecord), quint16(100));
    }

    // Applying the range 3 to 9 changes the clocks in memory, but the re-saved file must hold the
    // eight 0xFF bytes again and not a computed stop time. FillData is not called, so even the MKT
    // has to match; the 60 bytes are the 30 records.
    void erasedStopClockIsKeptAsStored()
    {
        Bytes image = Q4LcdImage::Header(Ramp(30));
        image.Fill(stopClock, 8, char(0xFF));
        image.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 3).U16LE(reassessmentEnd, 9);
        QVERIFY(WriteFile(PathOf("erased-stop.vxl"), image));
        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("erased-stop.vxl"), false));
        QVERIFY(doc.SaveLoggerFile(PathOf("erased-stop2.vxl")));
        QCOMPARE(ReadFile(PathOf("erased-stop2.vxl")).left(Size + 60), QByteArray(image));
    }

    void erasedTextsAndPlotHeight()
    {
        Bytes image = Q4LcdImage::Header({0x0834});
        image.Fill(strModel, strModelLength, char(0xFF)).Fill(strSerial, strSerialLength, char(0xFF));
        // Just the first four bytes of the description are erased and the rest of the field stays
        // as Header wrote it, yet the text must read as empty. A plot height of 0 is replaced by
        // 312.
        image.Fill(strDeviceDescription, 4, char(0xFF)).U16LE(plotHeight, 0);
        QVERIFY(WriteFile(PathOf("erased.vxl"), image));
        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("erased.vxl"), false));
        loggerStruct logger;
        doc.CopyQ4Lcd2Log(&logger);
        QCOMPARE(logger.modelName, QString());
        QCOMPARE(logger.serialNumber, QString());
        QCOMPARE(logger.description, QString());
        QCOMPARE(doc.U16(plotHeight), quint16(312));
    }

    // Ten records need Size + 20 bytes. The last row keeps Size + 18, a complete header with nine
    // records, so checking the header length alone would not catch it.
    void badFilesFailCleanly_data()
    {
        QTest::addColumn<int>("cut");  // bytes kept of a file with 10 records
        QTest::newRow("empty") << 0;
        QTest::newRow("half a header") << 256;
        QTest::newRow("header only") << Size;
        QTest::newRow("one record short") << Size + 18;
    }
    void badFilesFailCleanly()
    {
        QFETCH(int, cut);
        QVERIFY(WriteFile(PathOf("short.vxl"), QByteArray(Q4LcdImage::Header(Ramp(10))).left(cut)));
        Cq4Lcd doc(nullptr);
        // The driver starts with a good recording so that the test can see a failed load leave it
        // alone. The loader must therefore check the file before it replaces Vexlo.
        Q4LcdImage::Load(&doc, Q4LcdImage::Header({0x0834}));
        const QByteArray before = doc.Vexlo;
        QVERIFY(!doc.LoadLoggerFile(PathOf("short.vxl"), false));
        QVERIFY(!doc.ErrorText().isEmpty());
        QCOMPARE(doc.Vexlo, before);  // nothing changed
        QVERIFY(!doc.LoadLoggerFile(PathOf("missing.vxl"), false));
    }

    void failedSaveKeepsThePreviousFile()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({0x0834}));
        QVERIFY(!driver.SaveLoggerFile(PathOf("no/such/folder/x.vxl")));
        // A header that claims more records than the image holds is not written.
        QVERIFY(driver.SaveLoggerFile(PathOf("keep.vxl")));
        const QByteArray good = ReadFile(PathOf("keep.vxl"));
        driver.SetU16(nbRecord, 50);
        // The image holds one record and the header now claims 50. The save must find this out
        // before the existing file is replaced, since the old bytes have to survive.
        QVERIFY(!driver.SaveLoggerFile(PathOf("keep.vxl")));
        QCOMPARE(ReadFile(PathOf("keep.vxl")), good);
    }

    void savingWithAGraphRangeWritesAConsistentFile()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header(Ramp(10)));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        // Save_Vexlo keeps a copy of the full header and must come before SetRangeStartStop, which
        // overwrites the count and clocks. The cut runs from 180 to 420 seconds: 240 seconds at 60
        // a record keep four records, 3 to 6. Unlike in a reassessment range, the end is not
        // included.
        driver.Save_Vexlo();
        QVERIFY(driver.SetRangeStartStop(&logger, logger.startTime.addSecs(180), logger.startTime.addSecs(420)));
        const QByteArray cut = driver.Vexlo;
        QCOMPARE(driver.U16(nbRecord), quint16(4));
        QVERIFY(driver.SaveLoggerFile(PathOf("ranged.vxl")));
        QCOMPARE(driver.Vexlo, cut);  // the range stays applied on screen

        Cq4Lcd doc(nullptr);
        QVERIFY(doc.LoadLoggerFile(PathOf("ranged.vxl"), false));
        loggerStruct reread;
        doc.CopyQ4Lcd2Log(&reread);
        QVERIFY(doc.FillData(&reread, false));
        // Header count and start clock describe the records written: the whole recording.
        QCOMPARE(doc.U16(nbRecord), quint16(10));
        QCOMPARE(reread.startTime, QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
        QCOMPARE(reread.dataY.first().first(), 10.00);
        // Ten records make 20 bytes, and the trailer without read time and note adds 5.
        QCOMPARE(ReadFile(PathOf("ranged.vxl")).size(), Size + 20 + 5);
    }

    void aSecondRangeKeepsTheWholeRecordingBackedUp()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header(Ramp(10)));
        const QByteArray whole = driver.Vexlo;
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        driver.Save_Vexlo();
        QVERIFY(driver.SetRangeStartStop(&logger, logger.startTime.addSecs(180), logger.startTime.addSecs(420)));
        // The graph narrows the range again without switching it off first.
        driver.Save_Vexlo();
        // The first cut moved logger.startTime to 10:03, so these offsets count from there and not
        // from 10:00. The second Save_Vexlo found an already cut header; had it replaced the
        // backup, the full count and clocks would be lost.
        QVERIFY(driver.SetRangeStartStop(&logger, logger.startTime.addSecs(60), logger.startTime.addSecs(120)));
        QVERIFY(driver.SaveLoggerFile(PathOf("ranged-twice.vxl")));
        const QByteArray file = ReadFile(PathOf("ranged-twice.vxl"));
        QCOMPARE(file.left(Size).mid(nbRecord, 2), whole.mid(nbRecord, 2));
        QCOMPARE(file.left(Size).mid(startClock, 16), whole.mid(startClock, 16));
        QCOMPARE(file.size(), Size + 20 + 5);
        driver.Restore_Vexlo();
        // The copy in whole was taken before FillData wrote the MKT, so the comparison stops at
        // the first 80 bytes.
        QCOMPARE(driver.Vexlo.mid(0, 80), whole.mid(0, 80));
    }

    void aFreshReadDropsTheOldRangeBackup()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header(Ramp(10)));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        driver.Save_Vexlo();
        QVERIFY(driver.SetRangeStartStop(&logger, logger.startTime.addSecs(180), logger.startTime.addSecs(420)));

        // The logger is read again (reload, read-back) while the range is shown.
        Bytes fresh = Q4LcdImage::Header(Ramp(12));
        fresh.U16LE(vBatt, 281);
        QVERIFY(WriteFile(PathOf("ABC1.VXL"), fresh));
        // A new read must discard the backup made for the graph range. Otherwise the save would
        // pair the old ten-record header with the twelve new records, and Restore_Vexlo would
        // bring the old header back. The changed vBatt tells the two headers apart.
        QVERIFY(driver.LoadFromLogger(PathOf("ABC1.VXL")));
        const QByteArray read = driver.Vexlo;
        QVERIFY(driver.SaveLoggerFile(PathOf("fresh.vxl")));
        const QByteArray file = ReadFile(PathOf("fresh.vxl"));
        QCOMPARE(file.left(Size), read);
        QCOMPARE(file.mid(Size, 24), QByteArray(fresh).mid(Size, 24));
        driver.Restore_Vexlo();  // switching the range off keeps the fresh header
        QCOMPARE(driver.Vexlo, read);

        // Opening a data file likewise.
        QVERIFY(driver.SaveLoggerFile(PathOf("fresh.vxl")));
        driver.SetU16(vBatt, 100);
        // Backs up a header with a different vBatt on purpose: if LoadLoggerFile kept this backup,
        // the Restore_Vexlo below would bring 100 back instead of the 281 from the file.
        driver.Save_Vexlo();
        QVERIFY(driver.LoadLoggerFile(PathOf("fresh.vxl"), false));
        driver.Restore_Vexlo();
        QCOMPARE(driver.Vexlo, read);
    }
};

// The Q_OBJECT class stands in a source file, so moc's output has to be included after it; without
// that the meta-object would be missing at link time.
VEXLO_TEST_MAIN(TestQ4LcdDataFile)
#include "tst_q4lcddatafile.moc"
