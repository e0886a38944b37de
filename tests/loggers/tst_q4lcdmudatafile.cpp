// q4LcdMu data file: layout byte for byte, notes and annotations, reassessment,
// trips, old header versions, wrapped memories and damaged files.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"
#include "platform/clock.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QDataStream>
#include <QTemporaryDir>

using namespace q4LcdMuHeader;

// Saves q4LcdMu recordings as data files in a temporary folder and checks both the raw bytes and
// what a fresh driver makes of them. A Fixture takes a memory image through Load, CopyQ4Lcd2Log
// and FillData, and SaveLoggerFile then writes the header, the records and a trailer with read
// time, note and annotations. Reading back keeps the same order on a second driver:
// LoadLoggerFile, then CopyQ4Lcd2Log, then FillData for the values to compare. Other tests build
// or cut files by hand to pin down what the loader refuses and what it drops. The folder and the
// clock zone are shared by the tests, so a test that changes the zone has to put it back.
class TestQ4LcdMuDataFile : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object, deleted with it. Data-driven tests write the same file
    // name for each row, so a file from the row before can still be there.
    QTemporaryDir m_dir;

    // A driver holding a loaded image and the logger struct filled from it. The settings are made
    // before the image is processed, because trips are only expected with modeHRLEnable on, and
    // CopyQ4Lcd2Log comes before FillData, as in the tests that load a file.
    struct Fixture {
        Cq4LcdMu driver{nullptr};
        loggerStruct logger;
        explicit Fixture(const QByteArray &image)
        {
            driver.m_detachedSettings.modeHRLEnable = 1;
            driver.m_detachedSettings.mktActivationEvergy = 83.14472;
            Q4LcdMuImage::Load(&driver, image);
            driver.CopyQ4Lcd2Log(&logger);
            driver.FillData(&logger, false);
        }
    };

    // A file that can't be opened gives an empty array, the same as an empty file, so callers
    // check the save first and then index into the bytes.
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A short write counts as a failure too, so a damaged-file test can't run on a file shorter
    // than it meant to build.
    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    // Runs once before the tests. A fixed zone makes the start times and the stored local read
    // time independent of the computer's own zone.
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    // Pins the file format itself, without the loader, since a matching mistake in writer and
    // reader would pass a round trip.
    void layoutByteForByte()
    {
        Fixture f(Q4LcdMuImage::HumidityHeader({2000, 4500, 2100, 4600}));
        f.driver.m_readTime = QDateTime(QDate(2025, 3, 9), QTime(14, 0));
        const QString path = m_dir.filePath("layout.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        QCOMPARE(bytes.left(928), f.driver.Vexlo);
        QCOMPARE(bytes.mid(928, 96), QByteArray(96, char(0xFF)));
        // Records are big-endian words in the order of the channels: 2000 is 07 D0, 4500 is 11 94,
        // 2100 is 08 34 and 4600 is 11 F8. Four words end at 1024 + 8 = 1032, where the trailer
        // begins.
        QCOMPARE(bytes.mid(1024, 8), QByteArray("\x07\xD0\x11\x94\x08\x34\x11\xF8", 8));
        // Date-time: Julian day (qint64), milliseconds (quint32), local time (0).
        QDataStream time(bytes.mid(1032, 13));
        // The types set how many bytes each read takes: 8 + 4 + 1 = 13, which puts the note at
        // 1032 + 13 = 1045. Start values differ from the expected ones, except that a failed
        // stream read could leave zeros.
        qint64 day = 0;
        quint32 msecs = 0;
        qint8 spec = -1;
        time >> day >> msecs >> spec;
        QCOMPARE(day, QDate(2025, 3, 9).toJulianDay());
        QCOMPARE(msecs, 14u * 3600 * 1000);
        QCOMPARE(spec, qint8(0));
        // An empty note is an empty, non-null string; then no annotation.
        QCOMPARE(bytes.mid(1045), QByteArray("\x00\x00\x00\x00\x00\x00\x00\x00", 8));
        QCOMPARE(f.driver.m_dataFilePath, path);
    }

    // Has a Python script parse the file, so the format is checked by code that shares nothing
    // with the driver's own streaming. Without python3 the test is skipped, but a missing script
    // is a failure.
    void readByAnIndependentReader()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // Beside this source file; the compiler names it relative to the build folder.
        const QString source = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                                   .absoluteFilePath(QString::fromUtf8(__FILE__));
        const QString script = QFileInfo(source).absolutePath() + QStringLiteral("/q4lcdmu_datafile.py");
        QVERIFY2(QFileInfo::exists(script), qPrintable(script));
        Fixture f(Q4LcdMuImage::HumidityHeader({2000, 4500, 2100, 4600}));
        f.driver.m_readTime = QDateTime(QDate(2025, 3, 9), QTime(14, 0));
        // The umlaut shows whether the note survives as UTF-16 in the file and as UTF-8 on the
        // script's output; plain ASCII would hide a mix-up.
        f.driver.m_noteText = QStringLiteral("Kühl");
        f.driver.m_annotationTexts = {QStringLiteral("a"), QStringLiteral("b")};
        f.driver.m_annotationKeys = {1.5, 2.5};
        f.driver.m_annotationValues = {20, 21};
        const QString path = m_dir.filePath("python.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        QProcess reader;
        reader.start(python, {script, path});
        // Waits at most 30 seconds, so a hanging script fails the test. The exit code and output
        // are complete only after this.
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
                 QStringLiteral("records=4 first=[2000, 4500, 2100] day=%1 msecs=50400000 spec=0 note='Kühl' "
                                "annotations=2 a@1.5=20;b@2.5=21")
                     .arg(QDate(2025, 3, 9).toJulianDay()));
    }

    // Rows on both sides of the limit of 31 annotations. A kept value of -1 marks a save that must
    // be refused as a whole, not shortened to 31.
    void noteAndAnnotationsRoundTrip_data()
    {
        QTest::addColumn<int>("annotations");
        QTest::addColumn<int>("kept");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("31 kept") << 31 << 31;
        QTest::newRow("32 not written") << 32 << -1;
        QTest::newRow("100 not written") << 100 << -1;
    }
    void noteAndAnnotationsRoundTrip()
    {
        QFETCH(int, annotations);
        QFETCH(int, kept);
        Fixture f(Q4LcdMuImage::Header({2000, 2100, 2200}));
        // The seconds and the explicit zone matter: the file holds only a local clock reading, so
        // the comparison after loading passes only if the loader places it in the same zone.
        f.driver.m_readTime = QDateTime(QDate(2025, 3, 9), QTime(14, 0, 5), Clock::Zone());
        f.driver.m_noteText = QStringLiteral("Kühlraum 3: Tür offen");
        for (int i = 0; i < annotations; ++i) {
            f.driver.m_annotationTexts << QStringLiteral("note %1").arg(i);
            f.driver.m_annotationKeys << 1741525200.0 + i;
            f.driver.m_annotationValues << 20.5 + i;
        }
        const QString path = m_dir.filePath("notes.vxl");
        // The row with 31 annotations leaves this file behind. Without the removal, the check
        // below that a refused save creates no file would fail on the old one.
        QFile::remove(path);
        // More than the file keeps would be read back as none: nothing is written.
        if (kept < 0) {
            QVERIFY(!f.driver.SaveLoggerFile(path));
            QCOMPARE(f.driver.ErrorText(), QStringLiteral("A data file keeps at most 31 annotations."));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY(f.driver.SaveLoggerFile(path));
        Cq4LcdMu loaded(nullptr);
        QVERIFY(loaded.LoadLoggerFile(path, false));
        QCOMPARE(loaded.m_readTime, f.driver.m_readTime);
        QCOMPARE(loaded.m_noteText, f.driver.m_noteText);
        QCOMPARE(loaded.m_annotationCount, kept);
        QCOMPARE(loaded.m_annotationTexts, f.driver.m_annotationTexts.mid(0, kept));
        QCOMPARE(loaded.m_annotationKeys, f.driver.m_annotationKeys.mid(0, kept));
        QCOMPARE(loaded.m_annotationValues, f.driver.m_annotationValues.mid(0, kept));
        loggerStruct logger;
        loaded.CopyQ4Lcd2Log(&logger);
        QVERIFY(loaded.FillData(&logger, false));
        // Equal values and start time show that the notes in the trailer don't disturb the
        // recording in front of them.
        QCOMPARE(logger.dataY.at(0), f.logger.dataY.at(0));
        QCOMPARE(logger.startTime, f.logger.startTime);
    }

    // The read time has a fixed place in front of the note. An invalid one must still be written,
    // or the loader would take the note's first bytes for a date-time.
    void invalidReadTimeStillLeadsTheTrailer()
    {
        Fixture f(Q4LcdMuImage::Header({2000}));
        f.driver.m_readTime = QDateTime();
        f.driver.m_noteText = QStringLiteral("kept");
        const QString path = m_dir.filePath("noread.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        Cq4LcdMu loaded(nullptr);
        QVERIFY(loaded.LoadLoggerFile(path, false));
        QVERIFY(!loaded.m_readTime.isValid());
        QCOMPARE(loaded.m_noteText, QStringLiteral("kept"));
    }

    // A stored range narrows what the driver shows, but the file must hold the full recording. The
    // range runs from record 5 to record 9, both included and counted from 0, so 9 - 5 + 1 = 5
    // records are shown out of 20.
    void reassessmentOfALoggerReadKeepsTheWholeRecording()
    {
        QList<quint16> words;
        for (int i = 0; i < 20; ++i)
            words << quint16(2000 + i);
        Fixture f(Q4LcdMuImage::Header(words));
        f.driver.m_readTime = QDateTime(QDate(2025, 3, 9), QTime(14, 0));
        f.driver.SetU32(248, 1);
        f.driver.SetU16(282, 5);
        f.driver.SetU16(284, 9);
        // The range and its enable bit were written after the fixture had processed the image, so
        // the narrowing has to be started here. From now on the count at 64 is 5 in memory, while
        // the saved file must say 20.
        f.driver.SetReassessment();
        QCOMPARE(f.driver.U16(64), quint16(5));
        const QString path = m_dir.filePath("reassessed.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        QCOMPARE(quint8(bytes.at(64)), quint8(20));  // never 0 records
        // The start clock also goes back to that of the first record; narrowing must not leave a
        // later start in the file.
        QCOMPARE(bytes.mid(48, 8), Q4LcdMuImage::ClockBytes(Q4LcdMuImage::Start()));

        Cq4LcdMu narrowed(nullptr);
        // With false as the second argument the loader applies the stored range again. The first
        // value is then word 2000 + 5 = 2005, shown as 20.05.
        QVERIFY(narrowed.LoadLoggerFile(path, false));
        QCOMPARE(narrowed.U16(64), quint16(5));
        loggerStruct logger;
        narrowed.CopyQ4Lcd2Log(&logger);
        narrowed.FillData(&logger, false);
        QCOMPARE(logger.dataY.at(0).first(), 20.05);
        QCOMPARE(logger.dataY.at(0).size(), 5);

        Cq4LcdMu whole(nullptr);
        // With true the range is left unapplied and all 20 records count, yet its enable bit stays
        // set in the header, so the range isn't lost.
        QVERIFY(whole.LoadLoggerFile(path, true));
        QCOMPARE(whole.U16(64), quint16(20));
        QCOMPARE(whole.U32(248) & 1u, 1u);
    }

    // Four records of two channels, with 0x8000 marking words where a trip begins. The marks on
    // records 2 and 3 together give one further trip, so two are expected, and the second holds
    // the pairs 2200/4200 and 2300/4300.
    void tripSaveHoldsThatTripAlone()
    {
        Bytes image = Q4LcdMuImage::HumidityHeader({0x8000 | 2000, 0x8000 | 4000, 2100, 4100, 0x8000 | 2200,
                                                    0x8000 | 4200, 0x8000 | 2300, 0x8000 | 4300});
        image.U32LE(248, 1u << 5);
        Fixture f(image);
        QCOMPARE(f.driver.m_trips.size(), 2);
        f.driver.SelectTripHRL(&f.logger, 0, 1);
        const QString path = m_dir.filePath("trip.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        // The saved trip is a recording of its own, so the trip bit (bit 5) is cleared in the
        // file. The count of 4 is two records times two channels.
        QCOMPARE(quint8(bytes.at(248)) & 0x20, 0);
        QCOMPARE(quint8(bytes.at(64)), quint8(4));
        // The words are written without their 0x8000 marks: 0x8000 | 2200 becomes 08 98. Otherwise
        // the reopened file could be split into trips again.
        QCOMPARE(bytes.mid(1024, 8), QByteArray("\x08\x98\x10\x68\x08\xFC\x10\xCC", 8));
        // The trip begins at record 2, and at 60 seconds a record that is 120 seconds after the
        // start of the recording.
        QCOMPARE(bytes.mid(48, 8), Q4LcdMuImage::ClockBytes(Q4LcdMuImage::Start().addSecs(120)));
        QCOMPARE(f.driver.U32(248) & (1u << 5), 1u << 5);  // still trips on screen
    }

    // A trip saved while the whole recording's stored range is on: the trip's
    // file carries no range, and reopened it shows the trip's readings, all of them.
    void tripSaveCarriesNoStoredRange()
    {
        QList<quint16> words;
        for (int i = 0; i < 10; ++i)
            words << quint16((i == 0 || i == 6 ? 0x8000 : 0) | (2000 + i));
        // Marks at records 0 and 6 give two trips, while the stored range 2 to 8 reaches into
        // both. Applied to the trip's own file, those positions would point at the wrong records.
        Bytes image = Q4LcdMuImage::Header(words);
        image.U32LE(248, (1u << 5) | 1u).U16LE(282, 2).U16LE(284, 8);
        Fixture f(image);
        QCOMPARE(f.driver.m_trips.size(), 2);
        f.driver.SelectTripHRL(&f.logger, 0, 1);
        const QString path = m_dir.filePath("rangedtrip.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        QCOMPARE(quint8(bytes.at(248)) & 0x21, 0);
        QCOMPARE(bytes.mid(282, 4), QByteArray(4, '\0'));
        Cq4LcdMu reopened(nullptr);
        reopened.m_detachedSettings.modeHRLEnable = 1;
        QVERIFY(reopened.LoadLoggerFile(path, false));
        // Asks for the range explicitly. As the file carries none, the count must stay what byte
        // 64 of the file says.
        reopened.SetReassessment();
        loggerStruct logger;
        reopened.CopyQ4Lcd2Log(&logger);
        QVERIFY(reopened.FillData(&logger, false));
        QCOMPARE(reopened.U16(64), quint16(quint8(bytes.at(64))));
        QCOMPARE(logger.dataY.at(0).first(), f.logger.dataY.at(0).first());
    }

    // Version 1.16 keeps its records at byte 512 of the memory, but the file always has the
    // 928-byte header. Saving and loading must therefore move the records between two positions
    // and still agree on the values.
    void oldHeaderVersionKeepsItsRecords()
    {
        // Version 1.16 (272): records from byte 512 of the memory.
        Bytes image(512 + 2 * 300, 0);
        image.Raw(0, QByteArray(Q4LcdMuImage::Header({})).left(512));
        image.U8(2, 1).U8(3, 16).U16LE(64, 300);
        for (int i = 0; i < 300; ++i)
            image.U16BE(512 + 2 * i, quint16(1000 + i));
        // 300 records need both bytes of the count at 64. The first word, 1000, is shown as 10.0.
        Fixture f(image);
        QCOMPARE(f.logger.dataY.at(0).size(), 300);
        QCOMPARE(f.logger.dataY.at(0).first(), 10.0);
        const QString path = m_dir.filePath("old.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        QCOMPARE(bytes.mid(928, 2), QByteArray("\x03\xE8", 2));  // right after the 928 header bytes
        Cq4LcdMu loaded(nullptr);
        QVERIFY(loaded.LoadLoggerFile(path, false));
        loggerStruct logger;
        loaded.CopyQ4Lcd2Log(&logger);
        loaded.FillData(&logger, false);
        QCOMPARE(logger.dataY.at(0), f.logger.dataY.at(0));
    }

    // A memory that has wrapped holds only its latest records, so the start time is worked out
    // from header fields. The file must lead to the same times, in whatever zone it is opened.
    void wrappedMemoryKeepsItsTimes()
    {
        QList<quint16> words;
        for (int i = 0; i < 10; ++i)
            words << quint16(2000 + i);
        Bytes image = Q4LcdMuImage::Header(words);
        image.U32LE(248, 1u << 2).U16LE(890, 2).U16LE(66, 10).U16LE(884, 3);
        Fixture f(image);
        const QDateTime start = f.logger.startTime;
        // The numbers 2, 10 and 3 put into the header give 2 * 10 + 3 = 23 intervals of 60
        // seconds, so the first record held lies 23 minutes after the start clock.
        QCOMPARE(start, Q4LcdMuImage::StartClock().addSecs((2 * 10 + 3) * 60));
        const QString path = m_dir.filePath("wrapped.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        // Opened on a computer in another zone, the file shows the same clock.
        for (const QByteArray &zone : {QByteArray("Europe/Berlin"), QByteArray("America/New_York")}) {
            Clock::SetZone(QTimeZone(zone));
            Cq4LcdMu loaded(nullptr);
            QVERIFY(loaded.LoadLoggerFile(path, false));
            loggerStruct logger;
            loaded.CopyQ4Lcd2Log(&logger);
            loaded.FillData(&logger, false);
            QCOMPARE(logger.startTime, start);
            QCOMPARE(logger.dataX.at(0), f.logger.dataX.at(0));
            QCOMPARE(logger.dataY.at(0), f.logger.dataY.at(0));
        }
        // The zone outlives this test, and the ones after it expect the zone that initTestCase
        // set.
        Clock::SetZone(QTimeZone("Europe/Berlin"));
    }

    // Cut anywhere: before the end of its records the file is refused and the
    // driver keeps what it held; from there on the records load, and a trailer
    // that is not whole gives no read time, no note and no annotations.
    void cutFiles()
    {
        Fixture f(Q4LcdMuImage::Header({2000, 2100}));
        f.driver.m_readTime = QDateTime(QDate(2025, 3, 9), QTime(14, 0));
        f.driver.m_noteText = QStringLiteral("note");
        f.driver.m_annotationTexts << "a";
        f.driver.m_annotationKeys << 1.0;
        f.driver.m_annotationValues << 2.0;
        const QString path = m_dir.filePath("whole.vxl");
        QVERIFY(f.driver.SaveLoggerFile(path));
        const QByteArray bytes = ReadFile(path);
        // Two records of two bytes each end at 1028. This is the shortest length that the loader
        // may accept.
        const int recordsEnd = 1024 + 4;
        // Steps of 97 are enough inside the header: 0, 97 and so on up to 873, then 970. From
        // there each length is tried, across the end of the records and through the trailer to the
        // whole file.
        for (int cut = 0; cut <= bytes.size(); cut += (cut < 900 ? 97 : 1)) {
            QVERIFY(WriteFile(m_dir.filePath("cut.vxl"), bytes.left(cut)));
            Cq4LcdMu loaded(nullptr);
            // A pattern no valid header has shows any byte that a refused load changed. The loader
            // must check the length before it replaces what the driver holds.
            loaded.Vexlo = QByteArray(928, char(0x5A));
            const bool ok = loaded.LoadLoggerFile(m_dir.filePath("cut.vxl"), false);
            QCOMPARE(ok, cut >= recordsEnd);
            if (!ok) {
                QVERIFY(!loaded.ErrorText().isEmpty());
                QCOMPARE(loaded.Vexlo, QByteArray(928, char(0x5A)));
                continue;
            }
            QCOMPARE(loaded.U16(nbRecord), 2);
            // One missing byte at the end is enough to drop the read time, the note and the
            // annotation together; no part of a cut trailer is kept.
            const bool whole = cut == bytes.size();
            QCOMPARE(loaded.m_readTime.isValid(), whole);
            QCOMPARE(loaded.m_noteText, whole ? QStringLiteral("note") : QString());
            QCOMPARE(loaded.m_annotationCount, whole ? 1 : 0);
            QCOMPARE(loaded.m_annotationTexts.size(), whole ? 1 : 0);
        }
    }

    // Trailers built byte by byte behind a two-record file (header 0-927, 96 bytes
    // 0xFF, records big-endian from 1024): what the loader keeps of each.
    void damagedTrailers_data()
    {
        // Stream forms: a date-time is the Julian day (64 bits), the milliseconds
        // of the day (32 bits) and 0 for local time; a string its byte count
        // (32 bits) and UTF-16; numbers big-endian.
        const auto time = [] {
            // The 64-bit day is written as two halves, the upper one zero. With the milliseconds
            // at 8 and the zone byte at 12 this makes 13 bytes.
            Bytes b;
            return b.U32BE(0, 0).U32BE(4, quint32(QDate(2025, 3, 9).toJulianDay())).U32BE(8, 14u * 3600 * 1000)
                .U8(12, 0).Data();
        };
        const auto text = [](const QString &t) {
            Bytes b;
            b.U32BE(0, quint32(t.size() * 2));
            for (int i = 0; i < t.size(); ++i)
                b.U16BE(4 + 2 * i, t.at(i).unicode());
            return b.Data();
        };
        const auto count = [](quint32 n) { return Bytes().U32BE(0, n).Data(); };
        // Each annotation is its text, then key and value as 64-bit doubles. The bits are copied
        // into integers so that they can be written upper half first, whatever the computer's byte
        // order.
        const auto annotations = [&text](int n) {
            QByteArray out;
            for (int i = 0; i < n; ++i) {
                double key = 1741525200.0 + i;
                double value = 20.5;
                quint64 k = 0;
                quint64 v = 0;
                memcpy(&k, &key, 8);
                memcpy(&v, &value, 8);
                out += text(QStringLiteral("a%1").arg(i));
                out += Bytes().U32BE(0, quint32(k >> 32)).U32BE(4, quint32(k)).U32BE(8, quint32(v >> 32))
                           .U32BE(12, quint32(v)).Data();
            }
            return out;
        };
        const QByteArray note = text(QStringLiteral("note"));
        QTest::addColumn<QByteArray>("trailer");
        QTest::addColumn<bool>("readTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("annotations");
        QTest::newRow("whole") << time() + note + count(2) + annotations(2) << true << "note" << 2;
        QTest::newRow("none") << QByteArray() << false << "" << 0;
        // The note now lies where the date-time belongs, and its first 13 bytes would be read as
        // one. The loader must reject this instead of going on from a wrong position.
        QTest::newRow("without its read time") << note + count(2) + annotations(2) << false << "" << 0;
        QTest::newRow("without its read time, empty note") << text("") + count(0) << false << "" << 0;
        QTest::newRow("read time cut short") << time().left(9) << false << "" << 0;
        QTest::newRow("note cut short") << time() + note.left(7) << false << "" << 0;
        QTest::newRow("count cut short") << time() + note + count(2).left(2) << false << "" << 0;
        QTest::newRow("annotations cut short") << time() + note + count(2) + annotations(1) << false << "" << 0;
        // Read as a signed number this count is -1. It is treated as damage, so the read time and
        // the note go too, unlike a count that is merely too high.
        QTest::newRow("negative count") << time() + note + count(0xFFFFFFFFu) + annotations(1) << false << "" << 0;
        QTest::newRow("count 31") << time() + note + count(31) + annotations(31) << true << "note" << 31;
        QTest::newRow("count 32 keeps none") << time() + note + count(32) + annotations(32) << true << "note" << 0;
        // No annotations follow, yet the read time and note are kept. The count must be held
        // against the limit before anything is read or reserved for it.
        QTest::newRow("count 0x7FFFFFFF keeps none") << time() + note + count(0x7FFFFFFFu) << true << "note" << 0;
    }
    void damagedTrailers()
    {
        QFETCH(QByteArray, trailer);
        Bytes file = Q4LcdMuImage::Header({2000, 2100});
        file.Fill(928, 96, char(0xFF)).Append(trailer);
        const QString path = m_dir.filePath("trailer.vxl");
        QVERIFY(WriteFile(path, file));
        Cq4LcdMu loaded(nullptr);
        // Whatever the trailer looks like, the load succeeds, because the records in front of it
        // are whole.
        QVERIFY2(loaded.LoadLoggerFile(path, false), qPrintable(loaded.ErrorText()));
        loggerStruct logger;
        loaded.CopyQ4Lcd2Log(&logger);
        QVERIFY(loaded.FillData(&logger, false));
        QCOMPARE(logger.dataY.at(0), (QList<double>{20.0, 21.0}));
        QFETCH(bool, readTime);
        QCOMPARE(loaded.m_readTime.isValid(), readTime);
        if (readTime) {
            QCOMPARE(loaded.m_readTime.date(), QDate(2025, 3, 9));
            QCOMPARE(loaded.m_readTime.time(), QTime(14, 0));
        }
        QTEST(loaded.m_noteText, "note");
        QFETCH(int, annotations);
        QCOMPARE(loaded.m_annotationCount, annotations);
        QCOMPARE(loaded.m_annotationTexts.size(), annotations);
        QCOMPARE(loaded.m_annotationKeys.size(), annotations);
        QCOMPARE(loaded.m_annotationValues.size(), annotations);
        // The last entry shows that reading stayed in step through the whole list: with 31
        // annotations it must be a30.
        if (annotations > 0) {
            QCOMPARE(loaded.m_annotationTexts.last(), QStringLiteral("a%1").arg(annotations - 1));
            QCOMPARE(loaded.m_annotationKeys.last(), 1741525200.0 + annotations - 1);
            QCOMPARE(loaded.m_annotationValues.last(), 20.5);
        }
    }

    // A save that can't be completed has to return false: a device not open for writing, a folder
    // that doesn't exist, and an image too short for its record count.
    void failedWritesAreReported()
    {
        Fixture f(Q4LcdMuImage::Header({2000}));
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!f.driver.WriteDataFile(&readOnly));
        QVERIFY(!f.driver.SaveLoggerFile(m_dir.filePath("no/such/folder/x.vxl")));
        // An image that lost its records is not saved with made-up ones.
        f.driver.m_image.truncate(1024);
        QVERIFY(!f.driver.SaveLoggerFile(m_dir.filePath("short.vxl")));
        QVERIFY(!QFile::exists(m_dir.filePath("short.vxl")));
    }

    // A template supplies settings such as the interval, while identity, firmware version and
    // calibration stay those of the logger. The two headers differ in each field checked, so a
    // wrong source shows.
    void templateKeepsTheLoggersOwnFields()
    {
        Bytes templ = Q4LcdMuImage::Header({2000}, "q4LcdMuH", 0x24000000);
        templ.Text(181, "00000000", 10).U16LE(118, 0x0F0F).U32LE(12, 300).U8(2, 1).U8(3, 1);
        const QString path = m_dir.filePath("template.vxl");
        Cq4LcdMu source(nullptr);
        Q4LcdMuImage::Load(&source, templ);
        QVERIFY(source.SaveLoggerFile(path));

        Bytes logger = Q4LcdMuImage::Header({2100, 2200});
        // Word 118 is merged from both sides. The template's 0x0F0F under 0x4F9F stays 0x0F0F, the
        // logger's 0x80A0 under 0xB060 gives 0x8020, and together they make 0x8F2F. With bits 8 to
        // 11 cleared, 0x802F remains.
        logger.U16LE(118, 0x80A0).U32LE(120, 0x43048427).U8(155, 24);
        Fixture f(logger);
        f.driver.m_noteText = QStringLiteral("logger note");
        f.driver.LoadTemplate(path);
        QCOMPARE(f.driver.U32(12), 300u);
        // The model, and the sensors it names (status bits 24-27), stay the logger's.
        QCOMPARE(f.driver.Text(164, 17), QStringLiteral("q4LcdMu"));
        QCOMPARE(f.driver.U32(8) & 0x0F000000u, 0x01000000u);
        QCOMPARE(f.driver.Text(181, 10), QStringLiteral("XJ9A1234"));
        QCOMPARE(f.driver.U8(2), quint8(2));
        QCOMPARE(f.driver.U32(120), 0x43048427u);
        QCOMPARE(f.driver.U8(155), quint8(24));
        // No level reached: the header names no readings.
        QCOMPARE(f.driver.U16(118), quint16(((0x0F0F & 0x4F9F) | (0x80A0 & 0xB060)) & ~0x0F00));
        // Neither the template's one record nor the logger's two are counted any more, since the
        // header now describes a recording still to be made.
        QCOMPARE(f.driver.U16(64), quint16(0));
        QCOMPARE(f.driver.m_noteText, QStringLiteral("logger note"));
        // An empty template name changes nothing.
        const QByteArray before = f.driver.Vexlo;
        f.driver.LoadTemplate(QString());
        QCOMPARE(f.driver.Vexlo, before);
    }
};

// The class carries Q_OBJECT inside a source file, so its moc output has to be included here,
// after the class definition.
VEXLO_TEST_MAIN(TestQ4LcdMuDataFile)
#include "tst_q4lcdmudatafile.moc"
