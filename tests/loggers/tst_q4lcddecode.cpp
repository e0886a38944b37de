// q4Lcd decoding, statistics, MKT and the alarm re-evaluation, from byte-built images.
#include "kit/testmain.h"

#include "q4lcdimage.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <cmath>

using namespace q4LcdHeader;

// Decodes header images built byte by byte and checks the resulting series, statistics, MKT and
// alarm fields. A Fixture loads an image into a driver and copies its header into a logger record;
// FillData then turns the record words into dataX and dataY and writes the MKT into the header.
// AlarmManager works from dataY and writes extremes, average, counters and reached bits back into
// the header. The range functions change the header, so a test that changes it directly or through
// SetReassessment has to copy or decode again. Tests that set the global Clock reset it before
// their first check.
class TestQ4LcdDecode : public QObject
{
    Q_OBJECT

private:
    // Driver and record belong together: the copy fills logger from the header as it stands at
    // construction. A test that changes the header later has to call CopyQ4Lcd2Log again to see
    // the change in the record.
    struct Fixture {
        Cq4Lcd driver{nullptr};
        loggerStruct logger;
        explicit Fixture(const QByteArray &image, bool celsius = true)
        {
            // The settings are in place before the image is loaded and copied, so no step of the
            // fixture runs with other values. Decoding uses the unit and the activation energy
            // later, in FillData.
            driver.m_detachedSettings.modeCelsius = celsius;
            driver.m_detachedSettings.mktActivationEvergy = 83.1447;
            Q4LcdImage::Load(&driver, image);
            driver.CopyQ4Lcd2Log(&logger);
        }
    };

private slots:
    // Standard models use bit 13 as the sign: 0x3F9C is 16284, less 16384 gives -100, or -1.00
    // degrees. The signed models read the whole word as 16-bit two's complement: 0xD8F0 is 55536 -
    // 65536 = -10000, or -100.00. A name that merely contains LcdC does not select that reading.
    // Raw data skips both the sign and the division by 100, so 0xFF9C stays 65436.
    void recordWords_data()
    {
        QTest::addColumn<quint16>("word");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<double>("value");
        QTest::newRow("standard 21.00") << quint16(0x0834) << "d4UveRo" << false << 21.0;
        QTest::newRow("standard bit 13: -1.00") << quint16(0x3F9C) << "d4UveRo" << false << -1.0;
        QTest::newRow("standard -40.00") << quint16(0x4000 - 4000) << "d4UveRo" << false << -40.0;
        QTest::newRow("signed model LcdC") << quint16(0xFF9C) << "q4LcdC" << false << -1.0;
        QTest::newRow("signed model PexaC -100") << quint16(0xD8F0) << "PexaC" << false << -100.0;
        QTest::newRow("LcdC inside the name is standard") << quint16(0x3F9C) << "q4LcdCx" << false << -1.0;
        QTest::newRow("raw data word") << quint16(0x0834) << "d4UveRo" << true << 2100.0;
        QTest::newRow("raw data ignores the sign") << quint16(0xFF9C) << "q4LcdC" << true << 65436.0;
    }
    void recordWords()
    {
        QFETCH(quint16, word);
        QFETCH(QString, model);
        QFETCH(bool, raw);
        QFETCH(double, value);
        Bytes image = Q4LcdImage::Header({word});
        image.Text(strModel, model.toLatin1(), strModelLength);
        if (raw)
            image.U16LE(alarmFlags, 0x0080 | AlarmRawData);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.first().first(), value);
    }

    void copiesTheHeaderIntoTheRecord()
    {
        Bytes image = Q4LcdImage::Header({0x0834, 0x0900});
        // These two bytes are cleared to show that CopyQ4Lcd2Log writes to the driver's header as
        // well as to the record: afterwards they hold 0xAA and 0x11, and loggerType 17 is that
        // 0x11.
        image.U8(0, 0).U8(1, 0);  // rewritten by the copy
        // Counters take two bytes per level, so offset 2 belongs to index 1, and the value is read
        // as signed.
        image.I16LE(alarmCounter + 2, -3).U16LE(alarmFlags, 0x0383);
        image.U8(bookmarkCount, 12).U16LE(bookmarkRecord, 1).U16LE(bookmarkRecord + 2, 2).U16LE(bookmarkRecord + 4, 0);
        Fixture f(image);
        f.logger.loadedFromFile = 1;
        f.driver.m_memoryPath = QStringLiteral("/x/AB123456.VXL");
        // The fixture has already copied once. This second copy is needed to pick up the path set
        // just before and to show that loadedFromFile goes back to 0.
        f.driver.CopyQ4Lcd2Log(&f.logger);
        QCOMPARE(f.driver.U8(0), quint8(0xAA));
        QCOMPARE(f.driver.U8(1), quint8(0x11));
        QCOMPARE(f.logger.loggerType, quint16(17));
        QCOMPARE(f.logger.headerMarker, quint16(0xAA));
        QCOMPARE(f.logger.loggerPath, QStringLiteral("/x/AB123456.VXL"));
        QCOMPARE(f.logger.modelName, QStringLiteral("d4UveRo"));
        QCOMPARE(f.logger.serialNumber, QStringLiteral("AB123456"));
        QCOMPARE(f.logger.description, QStringLiteral("Cold room 3"));
        QCOMPARE(f.logger.password, QString());
        QCOMPARE(f.logger.firmwareVersion, quint16(0x0403));
        QCOMPARE(f.logger.samplingInterval, 60u);
        QCOMPARE(f.logger.recordCount, 2);
        QCOMPARE(f.logger.channelCount, 1);
        QCOMPARE(f.logger.rangeLow1, -40);
        QCOMPARE(f.logger.channel[0].rangeHigh, qint16(80));
        QCOMPARE(f.logger.channel[0].alarmLimit[1], 30.0);
        QCOMPARE(f.logger.channel[0].alarmCounter[1], -3);
        QCOMPARE(f.logger.channel[0].alarmFlags, quint16(0x0383));
        QCOMPARE(f.logger.showChannel1, quint8(1));
        QCOMPARE(f.logger.showChannel2, quint8(0));
        QCOMPARE(f.logger.connected, quint8(1));
        QCOMPARE(f.logger.loadedFromFile, quint8(0));
        // Twelve claimed bookmarks: at most eight are read, and only those that
        // point at a record that exists.
        QCOMPARE(f.logger.markerCount, quint8(7));
        // With two records the valid indices are 0 and 1. The first entries are 1, 2 and 0; the 2
        // is dropped and later entries move up, so index 1 of the list holds the 0. Of the eight
        // entries read, seven remain.
        QCOMPARE(f.logger.markerIndex[0], quint16(1));
        QCOMPARE(f.logger.markerIndex[1], quint16(0));
    }

    // An unset or erased field gives an empty password. The last row joins two separately encoded
    // parts to get 17 characters with no terminator, so the decoder has to stop at the field
    // length.
    void passwordIsDecoded_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("password");
        QTest::newRow("none") << QByteArray() << QString();
        QTest::newRow("erased") << QByteArray(17, char(0xFF)) << QString();
        QTest::newRow("secret") << AppHelpers::EncodePassword(QStringLiteral("secret")) << QStringLiteral("secret");
        QTest::newRow("16 characters without a zero")
            << AppHelpers::EncodePassword(QStringLiteral("0123456789abcdef")) + AppHelpers::EncodePassword(QStringLiteral("X"))
            << QStringLiteral("0123456789abcdefX");
    }
    void passwordIsDecoded()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, password);
        Bytes image = Q4LcdImage::Header();
        // Cutting to the field length keeps a long row from overwriting the bytes after the field.
        image.Raw(strPassword, field.left(strPasswordLength));
        image.Fill(confUser, 11, 'U');  // what follows the field is not read into it
        Fixture f(image);
        QCOMPARE(f.logger.password, password);
    }

    // Each of the three fields is filled to its last byte, so a reader that looked for a
    // terminating zero would run on into the bytes behind it. The field length has to bound the
    // text.
    void textFieldsStopAtTheirFieldEnd()
    {
        Bytes image = Q4LcdImage::Header();
        // A serial that fills its field without a terminating zero, followed by the description.
        image.Raw(strSerial, QByteArray(strSerialLength, 'S'));
        image.Raw(strDeviceDescription, QByteArray(strDeviceDescriptionLength, 'D'));
        image.Raw(strPassword, QByteArray(strPasswordLength, 'P'));
        Fixture f(image);
        QCOMPARE(f.logger.serialNumber, QString(strSerialLength, QLatin1Char('S')));
        QCOMPARE(f.logger.description, QString(strDeviceDescriptionLength, QLatin1Char('D')));
        QCOMPARE(f.driver.Text(500, 40), QString());  // never past the header
    }

    // The readings stand at the logger's clock, a minute apart, also where the
    // computer's zone skips or repeats an hour (the logger's clock is never put
    // forward or back).
    void decodesSeriesAndStatistics_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::newRow("5 March") << QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
        QTest::newRow("in the hour the computer's zone skips") << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
        QTest::newRow("in the hour the computer's zone repeats") << QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::UTC);
    }
    void decodesSeriesAndStatistics()
    {
        QFETCH(QDateTime, start);
        // 21.00, 25.00, 20.00, 25.00 degrees.
        Bytes image = Q4LcdImage::Header({2100, 2500, 2000, 2500});
        const QDateTime stop = start.addSecs(180);
        // The clock bytes carry the weekday as well, so it is taken from the same date. The stop
        // lies 180 seconds after the start, three intervals for four records.
        image.Raw(startClock, Q4LcdImage::ClockBytes(start.date().year(), start.date().month(), start.date().day(),
                                                     start.time().hour(), start.time().minute(), 0,
                                                     start.date().dayOfWeek()));
        image.Raw(stopClock, Q4LcdImage::ClockBytes(stop.date().year(), stop.date().month(), stop.date().day(),
                                                    stop.time().hour(), stop.time().minute(), 0,
                                                    stop.date().dayOfWeek()));
        ::Clock::SetZone(QTimeZone("Europe/Berlin"));
        Fixture f(image);
        // The result is kept and checked after Clock::Reset. QVERIFY returns from the test on
        // failure, and a check here would leave the Berlin zone set for the tests that follow.
        const bool filled = f.driver.FillData(&f.logger, false);
        ::Clock::Reset();
        QVERIFY(filled);
        QCOMPARE(f.logger.startTime, start);
        // dataX holds seconds since the epoch of the logger's wall clock read as UTC. Going
        // through the computer's zone would shift or bend the series in the two changeover rows.
        const double s = double(start.toSecsSinceEpoch());
        QCOMPARE(f.logger.dataX.first(), (QList<double>{s, s + 60, s + 120, s + 180}));
        QCOMPARE(f.logger.dataY.first(), (QList<double>{21.0, 25.0, 20.0, 25.0}));
        QCOMPARE(f.logger.maxValue1, 25.0);
        QCOMPARE(f.logger.maxSampleIndex1, 1);  // the first of equal extremes
        QCOMPARE(f.logger.minValue1, 20.0);
        QCOMPARE(f.logger.minSampleIndex1, 2);
        // The average is (21 + 25 + 20 + 25) / 4 = 91 / 4.
        QCOMPARE(f.logger.avgValue1, 22.75);
    }

    // The fixture's activation energy divided by the gas constant, 8.31447 J/(mol K), is 10000 K,
    // which makes the rows easy to recompute. For 20 and 30 degrees the mean of exp(-10000/T)
    // leads back to 26.26, above the plain mean of 25. Three samples at 4 and one at 30 give
    // 18.86, where the plain mean is 10.5.
    void mkt_data()
    {
        QTest::addColumn<QList<quint16>>("records");
        QTest::addColumn<int>("mkt");
        QTest::newRow("constant 25") << QList<quint16>{2500, 2500, 2500} << 2500;
        QTest::newRow("20 and 30") << QList<quint16>{2000, 3000} << 2626;
        QTest::newRow("4, 4, 4, 30") << QList<quint16>{400, 400, 400, 3000} << 1886;
    }
    void mkt()
    {
        QFETCH(QList<quint16>, records);
        QFETCH(int, mkt);
        Fixture f(Q4LcdImage::Header(records));
        QVERIFY(f.driver.FillData(&f.logger, false));
        // Truncated toward zero, in hundredths.
        QVERIFY2(qAbs(f.driver.S16(mktValue) - mkt) <= 1, qPrintable(QString::number(f.driver.S16(mktValue))));
        double celsius = 0;
        QVERIFY(f.driver.MktValue(&celsius));
    }

    // With no samples the average is NaN, the extreme's index is -1 and the header gets
    // NoMktValue, which makes MktValue return false; passing a null pointer is allowed here.
    void emptyRecordingHasNoMkt()
    {
        Fixture f(Q4LcdImage::Header());
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataX.first().size(), 0);
        QCOMPARE(f.logger.dataY.first().size(), 0);
        QVERIFY(std::isnan(f.logger.avgValue1));
        QCOMPARE(f.driver.S16(mktValue), NoMktValue);
        QVERIFY(!f.driver.MktValue(nullptr));
        QCOMPARE(f.logger.maxSampleIndex1, -1);
        // The alarm pass leaves its start values.
        f.driver.AlarmManager(&f.logger);
        // The minimum starts at 100.00 and the maximum at -100.00 degrees, so a first sample
        // between them replaces both. Seeing them afterwards means that no sample was counted.
        QCOMPARE(f.driver.S16(minValue), qint16(10000));
        QCOMPARE(f.driver.S16(maxValue), qint16(-10000));
        QCOMPARE(f.driver.S16(avgValue), qint16(-10000));
        // A record with no series list at all is handled the same way.
        f.logger.dataY.clear();
        // Clearing removes the series itself, not just its samples. AlarmManager must test for
        // this, because QList::first on an empty list is undefined.
        f.driver.AlarmManager(&f.logger);
        QCOMPARE(f.driver.S16(avgValue), qint16(-10000));
    }

    // A single point would draw no line, so FillData repeats the value one interval later. The MKT
    // is that of the one reading, 21.00.
    void oneRecordDrawsAsALine()
    {
        Fixture f(Q4LcdImage::Header({0x0834}));
        QVERIFY(f.driver.FillData(&f.logger, false));
        const QList<double> x = f.logger.dataX.first();
        QCOMPARE(x.size(), 2);
        QCOMPARE(x.at(1) - x.at(0), 60.0);
        QCOMPARE(f.logger.dataY.first(), (QList<double>{21.0, 21.0}));
        QCOMPARE(f.driver.S16(mktValue), qint16(2100));
    }

    // The repeated drawing point must not count as a second sample. At 31.00 over an HH limit of
    // 30.00, a delay of 1 is met; a delay or total of 2 would be met too if both points were
    // counted.
    void oneRecordCountsOnceInTheAlarmPass_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("counter");
        QTest::newRow("delay 1") << 1 << 0 << true << 1;
        QTest::newRow("delay 2: one sample is not two") << 2 << 0 << false << 0;
        QTest::newRow("total 2: one sample is not two") << 0 << 2 << false << 0;
    }
    void oneRecordCountsOnceInTheAlarmPass()
    {
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(bool, reached);
        QFETCH(int, counter);
        Bytes image = Q4LcdImage::Header({3100});
        image.I16LE(alarmLimit, 3000).U16LE(alarmDelay, quint16(delay)).U16LE(alarmTotal, quint16(total));
        // Bit 0 switches the HH level on, and bit 8, tested below, is its reached flag.
        image.U16LE(alarmFlags, 0x0081);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.first().size(), 2);  // drawn as a line
        f.driver.AlarmManager(&f.logger);
        QCOMPARE(bool(f.driver.U16(alarmFlags) & 0x0100), reached);
        QCOMPARE(int(f.driver.U16(alarmCounter)), counter);
        QCOMPARE(f.driver.S16(avgValue), qint16(3100));
        QCOMPARE(f.driver.S16(lastValue), qint16(3100));
    }

    void recordCountBeyondTheImageFails()
    {
        Bytes image = Q4LcdImage::Header({2100, 2200, 2300});
        image.U16LE(nbRecord, 500);
        // The image is cut to three records while the header claims 500. FillData must compare the
        // count with the bytes present and leave the series empty instead of reading past the end.
        Fixture f(QByteArray(image).left(Size + 6));
        QVERIFY(!f.driver.FillData(&f.logger, false));
        QVERIFY(!f.driver.ErrorText().isEmpty());
        QCOMPARE(f.logger.dataY.first().size(), 0);
        // A stored reassessment range past the records is refused as well once it
        // is applied; before, the whole recording decodes.
        Bytes ranged = Q4LcdImage::Header({2100, 2200, 2300});
        ranged.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 2).U16LE(reassessmentEnd, 5);
        Fixture g(ranged);
        QVERIFY(g.driver.FillData(&g.logger, false));
        QCOMPARE(g.logger.dataY.first().size(), 3);
        // SetReassessment applies the range 2 to 5 although the last index is 2, and gives no
        // result to check. The refusal comes from FillData, so its return value has to be tested
        // after a range is applied. Loading a data file is different: there a bad range is
        // cleared.
        g.driver.SetReassessment();
        QVERIFY(!g.driver.FillData(&g.logger, false));
    }

    void storedReassessmentRange()
    {
        QList<quint16> records;
        for (int i = 0; i < 100; ++i)
            records << quint16(1000 + i);
        Bytes image = Q4LcdImage::Header(records);
        image.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 10).U16LE(reassessmentEnd, 19);
        Fixture f(image);
        f.driver.SetReassessment();
        // The fixture copied the header before the range was applied. Without this second copy the
        // record would keep the old start time and count of 100.
        f.driver.CopyQ4Lcd2Log(&f.logger);
        QCOMPARE(f.driver.U16(nbRecord), quint16(10));
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.first().size(), 10);
        QCOMPARE(f.logger.dataY.first().first(), 10.10);
        QCOMPARE(f.logger.startTime, QDateTime(QDate(2024, 3, 5), QTime(10, 10), Qt::UTC));
        QCOMPARE(Cq4Lcd::Rtcc2DateTimeControl(f.driver.Clock(stopClock)),
                 QDateTime(QDate(2024, 3, 5), QTime(10, 19), Qt::UTC));
    }

    // A sample must lie strictly beyond the limit. Delay asks for an unbroken run: 31, 31, 29, 31
    // has three samples beyond but a longest run of 2, so delay 3 is not met. Total adds up
    // scattered samples, and 0 turns either test off. The counter is not a plain count of samples
    // beyond: the row LL delay 1 has two below 18.00 and expects 3.
    void alarmPasses_data()
    {
        QTest::addColumn<int>("level");     // 0 HH, 1 H, 2 L, 3 LL
        QTest::addColumn<int>("limit");     // hundredths
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("counter");
        QTest::newRow("HH delay 2, worked example")
            << 0 << 3000 << 2 << 0 << QList<double>{29, 31, 31, 31, 29, 29, 31, 29} << true << 4;
        QTest::newRow("H delay 3, exactly 3 beyond")
            << 1 << 3000 << 3 << 0 << QList<double>{31, 31, 31, 29} << true << 2;
        QTest::newRow("H delay 3, only 2 beyond") << 1 << 3000 << 3 << 0 << QList<double>{31, 31, 29, 31} << false << 0;
        QTest::newRow("H at the limit is not beyond") << 1 << 3000 << 1 << 0 << QList<double>{30, 30} << false << 0;
        QTest::newRow("L total 3, exactly 3 scattered")
            << 2 << 2000 << 0 << 3 << QList<double>{19, 21, 19, 21, 19, 21} << true << 2;
        QTest::newRow("L total 3, only 2") << 2 << 2000 << 0 << 3 << QList<double>{19, 21, 19, 21} << false << 0;
        QTest::newRow("LL delay and total off") << 3 << 1800 << 0 << 0 << QList<double>{10, 10} << false << 0;
        QTest::newRow("LL delay 1") << 3 << 1800 << 1 << 0 << QList<double>{17.99, 18, 17} << true << 3;
    }
    void alarmPasses()
    {
        QFETCH(int, level);
        QFETCH(int, limit);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(QList<double>, values);
        QFETCH(bool, reached);
        QFETCH(int, counter);
        Bytes image = Q4LcdImage::Header();
        // Limits, delays and totals are arrays of two-byte values in the order HH, H, L, LL, so a
        // level's entry lies 2 * level bytes in.
        image.I16LE(alarmLimit + 2 * level, qint16(limit));
        image.U16LE(alarmDelay + 2 * level, quint16(delay));
        image.U16LE(alarmTotal + 2 * level, quint16(total));
        // Bits 0 to 3 enable the levels and bits 8 to 11 report them as reached. Setting the four
        // reached bits beforehand shows that the pass clears the ones it does not confirm.
        image.U16LE(alarmFlags, quint16(0x0080 | 0x0F00 | (1u << level)));  // stale reached bits cleared
        Fixture f(image);
        // The series is put into the record directly and the header holds no records, so the
        // result has to come from dataY and not from the stored words.
        f.logger.dataY = {values};
        f.driver.AlarmManager(&f.logger);
        QCOMPARE(bool(f.driver.U16(alarmFlags) & (1u << (8 + level))), reached);
        QCOMPARE(f.driver.U16(alarmFlags) & 0x0F00 & ~(1u << (8 + level)), 0u);
        QCOMPARE(int(f.driver.U16(alarmCounter + 2 * level)), counter);
    }

    void alarmStatistics()
    {
        Fixture f(Q4LcdImage::Header());
        // 20.125 and -1.125 are exact in binary, so their hundredths, 2012.5 and -112.5, are true
        // halves and the rounding to 2013 and -113 does not depend on floating-point error.
        f.logger.dataY = {{20.125, -1.125, 25.5}};
        const quint32 average = f.driver.AlarmManager(&f.logger);
        QCOMPARE(f.driver.S16(minValue), qint16(-113));  // half away from zero
        QCOMPARE(f.driver.S16(maxValue), qint16(2550));
        QCOMPARE(f.driver.S16(lastValue), qint16(2550));
        // (2013 - 113 + 2550) / 3 = 1483.3
        QCOMPARE(f.driver.S16(avgValue), qint16(1483));
        QCOMPARE(average, 1483u);
    }

    // With Fahrenheit chosen, dataY holds display values while the extremes and the header stay in
    // Celsius. AlarmManager has to convert back before it compares: 86.0 taken as it stands would
    // exceed a limit of 30.00.
    void fahrenheitSettings()
    {
        Fixture f(Q4LcdImage::Header({3000}), false);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.first().first(), 86.0);
        QCOMPARE(f.logger.maxValue1, 30.0);  // Celsius, as the record keeps it
        f.driver.SetU16(alarmFlags, 0x0081);
        f.driver.AlarmManager(&f.logger);
        // 86.0 °F is 3000 hundredths of a degree Celsius: not beyond an HH limit of 3000.
        QCOMPARE(f.driver.S16(maxValue), qint16(3000));
        QVERIFY(!(f.driver.U16(alarmFlags) & 0x0100));
        f.driver.RecalculateMinMax(&f.logger);
        QCOMPARE(f.logger.maxValue1, 30.0);
        // The recalculated average is in the unit of the series, 86.0, while the maximum beside it
        // is in Celsius. Code that uses both has to keep the units apart.
        QCOMPARE(f.logger.avgValue1, 86.0);
    }

    void rangeCutAndRestore()
    {
        QList<quint16> records;
        for (int i = 0; i < 10; ++i)
            records << quint16(2000 + 100 * i);
        Fixture f(Q4LcdImage::Header(records));
        QVERIFY(f.driver.FillData(&f.logger, false));
        const QByteArray whole = f.driver.Vexlo;
        f.driver.Restore_Vexlo();  // no backup yet: the header stays
        QCOMPARE(f.driver.Vexlo, whole);
        f.driver.Save_Vexlo();
        const QDateTime from = f.logger.startTime.addSecs(2 * 60);
        const QDateTime to = f.logger.startTime.addSecs(6 * 60);
        // The range from minute 2 to minute 6 keeps (360 - 120) / 60 = 4 records, 2 to 5; the
        // record at the end time is left out. The call also refreshes the record's series and
        // count and the alarm statistics in the header, as the minimum of 2200 shows.
        QVERIFY(f.driver.SetRangeStartStop(&f.logger, from, to));
        QCOMPARE(f.driver.U16(nbRecord), quint16(4));
        QCOMPARE(f.logger.recordCount, 4);
        QCOMPARE(f.logger.startTime, from);
        QCOMPARE(f.logger.dataY.first(), (QList<double>{22, 23, 24, 25}));
        QCOMPARE(f.logger.dataX.first().size(), 4);
        QCOMPARE(f.logger.maxValue1, 25.0);
        QCOMPARE(f.driver.S16(minValue), qint16(2200));
        f.driver.Restore_Vexlo();
        QCOMPARE(f.driver.Vexlo, whole);
    }

    // Records are taken up to the end of the recording, so of three records a range from the
    // second one on keeps two. The interval is the divisor when times are turned into record
    // numbers; with 0 the cut must be refused and the series left as it was.
    void rangeCutNeverOverrunsOrDividesByZero()
    {
        Fixture f(Q4LcdImage::Header({2000, 2100, 2200}));
        QVERIFY(f.driver.FillData(&f.logger, false));
        // A range reaching past the recording keeps only the records that exist.
        QVERIFY(f.driver.SetRangeStartStop(&f.logger, f.logger.startTime.addSecs(60), f.logger.startTime.addSecs(6000)));
        QCOMPARE(f.driver.U16(nbRecord), quint16(2));
        QCOMPARE(f.logger.dataY.first().size(), 2);

        Bytes zero = Q4LcdImage::Header({2000, 2100});
        zero.U32LE(interval, 0);
        Fixture g(zero);
        QVERIFY(g.driver.FillData(&g.logger, false));
        QVERIFY(!g.driver.SetRangeStartStop(&g.logger, g.logger.startTime, g.logger.startTime.addSecs(60)));
        QCOMPARE(g.logger.dataY.first().size(), 2);
        QCOMPARE(g.driver.CalculateDurationMax(0, 0), QStringLiteral("(=000d 00h00m00s max.)"));
    }

    // A virgin logger's recording ends at its clock now: the wall clock of the
    // zone the preferences set it in (the computer's where they name none).
    void virginLoggerStartTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("end");
        const QDateTime now(QDate(2025, 3, 25), QTime(12, 0), Qt::UTC);
        const QDateTime computer = now.toTimeZone(::Clock::Zone());
        QTest::newRow("no zone named: the computer's clock")
            << QString() << QDateTime(computer.date(), computer.time(), Qt::UTC);
        QTest::newRow("Berlin") << "Europe/Berlin" << QDateTime(QDate(2025, 3, 25), QTime(13, 0), Qt::UTC);
        QTest::newRow("New York") << "America/New_York" << QDateTime(QDate(2025, 3, 25), QTime(8, 0), Qt::UTC);
        QTest::newRow("Kolkata") << "Asia/Kolkata" << QDateTime(QDate(2025, 3, 25), QTime(17, 30), Qt::UTC);
    }
    void virginLoggerStartTime()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, end);
        Fixture f(Q4LcdImage::Header());
        f.driver.m_detachedSettings.timeZone = zone;
        // The image has no records, so the planned count and interval are set in the record: 10 *
        // 60 = 600 seconds. For Berlin the recording ends at 13:00 and so starts at 12:50.
        f.logger.recordCount = 10;
        f.logger.samplingInterval = 60;
        ::Clock::SetNow(QDateTime(QDate(2025, 3, 25), QTime(12, 0), Qt::UTC));
        // The fixed time is dropped again before the first comparison, since a failing QCOMPARE
        // leaves the test at once. The call returns the end time and stores the start in three
        // places: the record, m_cmdClock and the header's start clock.
        const QDateTime got = f.driver.CreateStartTimeFromVirginLogger(&f.logger);
        ::Clock::Reset();
        QCOMPARE(f.logger.startTime, end.addSecs(-600));
        QCOMPARE(got, end);
        QCOMPARE(f.driver.m_cmdClock, f.logger.startTime);
        QCOMPARE(Cq4Lcd::Rtcc2DateTimeControl(f.driver.Clock(startClock)), end.addSecs(-600));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdDecode)
#include "tst_q4lcddecode.moc"
