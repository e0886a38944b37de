// uTote decoding, statistics, alarms and the stored reassessment range, from
// memory images the tests build byte by byte.
#include "kit/testmain.h"

#include "utoteimage.h"

#include <QTemporaryDir>
#include <cmath>
#include <optional>

using namespace uToteBlock;
using UToteImage::Record;

// Decodes hand-built uTote memory images and compares the outcome with values worked out
// beforehand. An image is loaded into a CuTote, CopyUTote2Log carries the block's settings into a
// loggerStruct, and FillData then turns the records into time and temperature series with their
// statistics. AlarmManager runs on the filled structure and writes flags, counters and statistics
// back into the driver's block, so the tests read both objects. The block holds hundredths of a
// degree Celsius, while dataY holds degrees in the display unit.
class TestUToteDecode : public QObject
{
    Q_OBJECT

private:
    // One driver and its record after a full decode. The constructor keeps the order settings,
    // image, block copy, records, and stores FillData's result instead of asserting it, so a test
    // can also examine a decode that must fail.
    struct Decoded {
        CuTote driver{nullptr};
        loggerStruct logger;
        bool filled = false;
        explicit Decoded(const QByteArray &image, bool celsius = true)
        {
            driver.m_detachedSettings.modeCelsius = celsius;
            driver.m_detachedSettings.mktActivationEvergy = 83.144;
            UToteImage::Load(&driver, image);
            driver.CopyUTote2Log(&logger);
            filled = driver.FillData(&logger, false);
        }
    };

    // Internal sensor with HH enabled (limit, delay, total) and the given samples.
    static Bytes AlarmImage(const QList<int> &hundredths, quint16 enabled, qint16 limit, quint16 delay,
                            quint16 total)
    {
        Bytes image = UToteImage::Memory(UToteImage::Internal(hundredths));
        // The low byte of word 118 holds the enable bits, and 0x0F00 covers the four reached
        // flags. Those start at zero here, so a flag found later was set during the test.
        image.U16LE(118, quint16(0x0080 | enabled));
        for (int k = 0; k < 4; ++k) {
            image.U16LE(94 + 2 * k, delay);
            image.U16LE(102 + 2 * k, total);
        }
        image.I16LE(86, limit).I16LE(88, limit);
        // The low limits mirror the high ones. For 3000 the cast gives 62536, whose 16 bits read
        // back as -3000, so samples between 19.00 and 31.00 stay far from them.
        image.I16LE(90, qint16(-limit)).I16LE(92, qint16(-limit));
        return image;
    }

private slots:
    void recordWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // the four record bytes as stored
        QTest::addColumn<double>("internal");
        QTest::addColumn<double>("external");
        // Words are little endian and count hundredths; when bit 13 is set, 16384 is taken off.
        // 0x0910 is 2320, giving 23.20, and 0x3F30 is 16176 - 16384 = -208, giving -2.08.
        QTest::newRow("0x0910 and 0x3F30") << QByteArray("\x10\x09\x30\x3F", 4) << 23.20 << -2.08;
        // An erased record is decoded like other words and not skipped: 0xFFFF has bit 13 set, so
        // it gives 65535 - 16384 = 49151.
        QTest::newRow("erased record") << QByteArray("\xFF\xFF\xFF\xFF", 4) << 491.51 << 491.51;
        QTest::newRow("bit 13 boundary: 0x1FFF, 0x2000") << QByteArray("\xFF\x1F\x00\x20", 4) << 81.91 << -81.92;
        // Bits 14 and 15 keep their weight: 0x4000 is 16384, and 0x6000 is 24576 - 16384 = 8192.
        // The explicit size of 4 is needed because a QByteArray built from the pointer alone would
        // stop at the first zero byte.
        QTest::newRow("bit 14 alone, bits 13 and 14") << QByteArray("\x00\x40\x00\x60", 4) << 163.84 << 81.92;
        QTest::newRow("bit 15 alone, bits 15 and 13") << QByteArray("\x00\x80\x00\xA0", 4) << 327.68 << 245.76;
        QTest::newRow("zero and -0.01") << QByteArray("\x00\x00\xFF\x3F", 4) << 0.0 << -0.01;
    }
    void recordWords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, internal);
        QFETCH(double, external);
        Bytes image = UToteImage::Memory();
        // Word 64 is the record count. The records start at byte 1024 and take four bytes each,
        // the internal word before the external one.
        image.U16LE(64, 1).Raw(1024, bytes);
        Decoded d(image);
        QVERIFY(d.filled);
        QCOMPARE(d.logger.dataY.size(), 2);
        QCOMPARE(d.logger.dataY.at(0).first(), internal);
        QCOMPARE(d.logger.dataY.at(1).first(), external);
    }

    void statistics_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QList<double>>("internal");
        QTest::addColumn<double>("average");
        QTest::newRow("Celsius") << true << QList<double>{20.0, 25.5, 19.0} << 21.5;
        // The average follows the display unit: 64.5 / 3 = 21.5 degrees Celsius, and 21.5 * 1.8 +
        // 32 = 70.7 Fahrenheit.
        QTest::newRow("Fahrenheit") << false << QList<double>{68.0, 77.9, 66.2} << 70.7;
    }
    void statistics()
    {
        QFETCH(bool, celsius);
        QFETCH(QList<double>, internal);
        QFETCH(double, average);
        Decoded d(UToteImage::Memory(UToteImage::Internal({2000, 2550, 1900})), celsius);
        QVERIFY(d.filled);
        for (int i = 0; i < 3; ++i)
            QVERIFY(qAbs(d.logger.dataY.at(0).at(i) - internal.at(i)) < 1e-9);
        QVERIFY(qAbs(d.logger.avgValue1 - average) < 1e-9);
        // Highest and lowest stay in degrees Celsius.
        QCOMPARE(d.logger.maxValue1, 25.5);
        QCOMPARE(d.logger.maxSampleIndex1, 1);
        QCOMPARE(d.logger.minValue1, 19.0);
        QCOMPARE(d.logger.minSampleIndex1, 2);
        const double start = double(UToteImage::StartClock().toSecsSinceEpoch());
        QCOMPARE(d.logger.dataX.first(), (QList<double>{start, start + 60, start + 120}));
        QCOMPARE(d.logger.startTime, UToteImage::StartClock());
    }

    void extremesOutsideTheRange()
    {
        // Never above rangeLow1 (-40): no maximum found, and never below rangeHigh1.
        Decoded d(UToteImage::Memory(UToteImage::Internal({-5000, -4500})));
        QCOMPARE(d.logger.maxValue1, -40.0);
        // An index of -1 means that no sample qualified as the highest. Code that uses
        // maxSampleIndex1 to look into the series has to check for it first.
        QCOMPARE(d.logger.maxSampleIndex1, -1);
        QCOMPARE(d.logger.minValue1, -50.0);
        QCOMPARE(d.logger.minSampleIndex1, 0);
    }

    void oneRecordDrawsAShortLine()
    {
        Decoded d(UToteImage::Memory({Record{2000, 1500}}));
        const double start = double(UToteImage::StartClock().toSecsSinceEpoch());
        // A single reading gets a second point one interval later with the same value, since a
        // line needs two points. Whoever counts samples must therefore use the record count and
        // not the length of the series.
        QCOMPARE(d.logger.dataX.first(), (QList<double>{start, start + 60}));
        QCOMPARE(d.logger.dataY.at(0), (QList<double>{20.0, 20.0}));
        QCOMPARE(d.logger.dataY.at(1), (QList<double>{15.0, 15.0}));
        // The drawn second point is no sample: HH above 19.00 with a total of 2
        // is not reached by one sample.
        Bytes image = AlarmImage({2000}, 0x1, 1900, 0, 2);
        Decoded a(image);
        a.driver.AlarmManager(&a.logger);
        QCOMPARE(a.driver.U16(118) & 0x0F00, 0);
        QCOMPARE(a.driver.U16(110), quint16(0));
        QCOMPARE(a.driver.S16(80), qint16(2000));
    }

    void emptyRecording()
    {
        Decoded d(UToteImage::Memory());
        QVERIFY(d.filled);
        QVERIFY(d.logger.dataY.at(0).isEmpty());
        QVERIFY(std::isnan(d.logger.avgValue1));
        // No MKT: the block's mark, never a NaN squeezed into 16 bits.
        QCOMPARE(d.driver.S16(84), qint16(-32768));
        QVERIFY(!d.driver.MktValue(nullptr));
        d.driver.AlarmManager(&d.logger);
        // Without samples the lowest reads 100.00, and the average and highest read -100.00. A
        // lowest above the highest is how the block shows that nothing was counted.
        QCOMPARE(d.driver.S16(78), qint16(10000));
        QCOMPARE(d.driver.S16(80), qint16(-10000));
        QCOMPARE(d.driver.S16(82), qint16(-10000));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(d.driver.U16(110 + 2 * k), quint16(0));
    }

    void mktOfAConstantRecording()
    {
        Decoded d(UToteImage::Memory(UToteImage::Internal({2500, 2500, 2500})));
        double mkt = 0;
        QVERIFY(d.driver.MktValue(&mkt));
        // The mean kinetic temperature of a constant series is that temperature whatever the
        // activation energy, so 25.0 needs no separate calculation. The margin is just over one
        // hundredth of a degree, the step of the stored readings.
        QVERIFY2(qAbs(mkt - 25.0) <= 0.011, qPrintable(QString::number(mkt)));
    }

    void alarmManager_data()
    {
        QTest::addColumn<QList<int>>("samples");  // hundredths of a degree
        QTest::addColumn<quint16>("delay");
        QTest::addColumn<quint16>("total");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("counter");
        // The limit is 30.00. A total of 0 triggers nothing by itself, so the alarm rests on the
        // delay, although the longest run beyond the limit is just two samples. Falling back to
        // 29.00 does not take the flag away.
        QTest::newRow("31, 31, 29, 31: delay 2") << QList<int>{3100, 3100, 2900, 3100} << quint16(2) << quint16(0)
                                                << true << 2;
        // With delay and total both 1, one sample beyond the limit would be enough, so this row
        // fails as soon as the comparison lets equality through.
        QTest::newRow("equal to the limit is not beyond") << QList<int>{3000, 3000, 3000} << quint16(1) << quint16(1)
                                                          << false << 0;
        // Once alarmed, every later sample counts.
        QTest::newRow("total 2 over separate samples") << QList<int>{3100, 2900, 3100, 2900} << quint16(0)
                                                       << quint16(2) << true << 2;
        // 0xFFFF must count as 65535 samples, which three readings cannot reach. Taken as a signed
        // -1 it would be met at once.
        QTest::newRow("erased delay 0xFFFF") << QList<int>{3100, 3100, 3100} << quint16(0xFFFF) << quint16(0)
                                             << false << 0;
        QTest::newRow("erased total 0xFFFF") << QList<int>{3100, 3100, 3100} << quint16(0) << quint16(0xFFFF)
                                             << false << 0;
        QTest::newRow("delay above 32767") << QList<int>{3100, 3100} << quint16(0x8001) << quint16(0) << false << 0;
        QTest::newRow("erased delay and total") << QList<int>{3100} << quint16(0xFFFF) << quint16(0xFFFF) << false
                                                << 0;
    }
    void alarmManager()
    {
        QFETCH(QList<int>, samples);
        QFETCH(quint16, delay);
        QFETCH(quint16, total);
        QFETCH(bool, reached);
        QFETCH(int, counter);
        Decoded d(AlarmImage(samples, 0x1, 3000, delay, total));
        d.driver.AlarmManager(&d.logger);
        // Bit 0x0100 is the flag of the alarm enabled by bit 0. The same word also holds the
        // enable bits, so the low byte must come through unchanged as 0x0080 | 0x1 = 0x0081.
        QCOMPARE(bool(d.driver.U16(118) & 0x0100), reached);
        QCOMPARE(d.driver.U16(118) & 0x0E00, 0);
        QCOMPARE(int(d.driver.U16(110)), counter);
        QCOMPARE(d.driver.U16(118) & 0x00FF, 0x0081);
    }

    void alarmManagerStatistics_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit display") << false;
    }
    void alarmManagerStatistics()
    {
        QFETCH(bool, celsius);
        Decoded d(AlarmImage({2000, 2550, 1900}, 0x0, 3000, 1, 1), celsius);
        const quint32 average = d.driver.ReassessAlarmAndStats(&d.logger);
        // The block stays in hundredths Celsius in both display modes. In the Fahrenheit row dataY
        // holds 66.2 for the lowest sample, yet word 78 must be 1900 and not 6620.
        QCOMPARE(d.driver.S16(78), qint16(1900));
        QCOMPARE(d.driver.S16(82), qint16(2550));
        QCOMPARE(d.driver.S16(80), qint16(2150));
        QCOMPARE(d.driver.S16(72), qint16(1900));
        QCOMPARE(qint32(average), 2150);
    }

    void copyIntoTheRecord()
    {
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000}));
        // Bytes 0 and 1 are zeroed so that the 0xAA and 0x21 found after load and copy cannot come
        // from the image. Bytes 2 and 3 form the firmware version, high byte first: 3 and 7 give
        // 0x0307.
        image.U8(0, 0).U8(1, 0).U32LE(8, 0x21000021).U8(2, 3).U8(3, 7);
        image.I16LE(266, 4500).U16LE(298, 0x0103).U16LE(290, 0xFFFE);
        // Three bookmarks with indices 0, 5 and 0 for a recording of one record. Index 5 is
        // dropped, the third entry moves up into slot 1, and the repeated 0 is kept, so two
        // remain.
        image.U8(571, 3).U16LE(572, 0).U16LE(574, 5).U16LE(576, 0);
        image.Fill(511, 17, char(0xFF));
        CuTote driver(nullptr);
        driver.m_memoryPath = QStringLiteral("/x/LOG.VXL");
        UToteImage::Load(&driver, image);
        loggerStruct logger;
        driver.CopyUTote2Log(&logger);
        QCOMPARE(driver.U8(0), quint8(0xAA));
        QCOMPARE(driver.U8(1), quint8(0x21));
        QCOMPARE(logger.loggerType, quint16(33));
        QCOMPARE(logger.loggerPath, QStringLiteral("/x/LOG.VXL"));
        QCOMPARE(logger.modelName, QStringLiteral("jCase"));
        QCOMPARE(logger.serialNumber, QStringLiteral("UT123456"));
        QCOMPARE(logger.description, QStringLiteral("Box 7"));
        QVERIFY(logger.password.isEmpty());
        QCOMPARE(logger.statusFlags, 0x21000021u);
        QCOMPARE(logger.firmwareVersion, quint16(0x0307));
        QCOMPARE(logger.channel[0].alarmLimit[0], 32.0);
        QCOMPARE(logger.channel[1].alarmLimit[0], 45.0);
        QCOMPARE(logger.channel[1].alarmFlags, quint16(0x0103));
        QCOMPARE(logger.channel[1].alarmCounter[0], -2);
        QCOMPARE(logger.channel[1].rangeLow, qint16(0));
        QCOMPARE(logger.rangeLow1, -40);
        QCOMPARE(logger.rangeHigh1, 80);
        QCOMPARE(logger.recordCount, 1);
        QCOMPARE(logger.channelCount, 1);
        QCOMPARE(logger.samplingInterval, 60u);
        // Bookmark 5 lies past the one record.
        QCOMPARE(logger.markerCount, quint8(2));
        QCOMPARE(logger.markerIndex[0], quint16(0));
        QCOMPARE(logger.markerIndex[1], quint16(0));
        QCOMPARE(logger.showChannel1, quint8(1));
        QCOMPARE(logger.showChannel2, quint8(1));
        QCOMPARE(logger.connected, quint8(1));
    }

    void texts_data()
    {
        QTest::addColumn<QByteArray>("field");  // the 17 bytes of the model field
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("K\xC3\xBChlbox\0", 9) << QString::fromUtf8("Kühlbox");
        QTest::newRow("Latin-1 as the tab writes it") << QByteArray("K\xFChlbox\0", 8) << QString::fromUtf8("Kühlbox");
        QTest::newRow("no NUL: cut at the field") << QByteArray(17, 'A') << QString(17, QLatin1Char('A'));
    }
    void texts()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        Bytes image = UToteImage::Memory();
        // The model field covers bytes 444 to 460 and the serial number follows directly at 461.
        // With 17 letters and no NUL, a read that ran on would append SERIAL to the name.
        image.Fill(444, 17, 0).Raw(444, field).Text(461, "SERIAL", 17);
        Decoded d(image);
        QCOMPARE(d.logger.modelName, text);
        QCOMPARE(d.driver.ModelName(), text);
        QCOMPARE(d.driver.SerialNumber(), QStringLiteral("SERIAL"));
    }

    void setReassessment_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("applied");
        QTest::newRow("10..20 of 30") << 30 << 10 << 20 << true;
        // 21 records have the indices 0 to 20, so an end of 20 just fits; with 20 records the same
        // end is one too far.
        QTest::newRow("end is the last record") << 21 << 10 << 20 << true;
        QTest::newRow("end past the records") << 20 << 10 << 20 << false;
        QTest::newRow("start equals end") << 30 << 10 << 10 << false;
        QTest::newRow("start after end") << 30 << 20 << 10 << false;
    }
    void setReassessment()
    {
        QFETCH(int, records);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, applied);
        QList<int> values;
        // Each reading carries its own index: record 10 is stored as 1010 and shown as 10.10, so
        // the decoded values tell which records were taken.
        for (int i = 0; i < records; ++i)
            values << 1000 + i;
        Bytes image = UToteImage::Memory(UToteImage::Internal(values));
        image.U32LE(528, 1).U16LE(562, quint16(first)).U16LE(564, quint16(last));
        QTemporaryDir dir;
        const QString path = dir.filePath("RANGE.VXL");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = true;
        QVERIFY(driver.LoadLoggerFile(path, true));
        // The range has to be applied before the copy and the decode, so that both work on the
        // narrowed block.
        driver.SetReassessment();
        loggerStruct logger;
        driver.CopyUTote2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        if (applied) {
            // Both ends belong to the range: 10 to 20 gives 20 - 10 + 1 = 11 records.
            QCOMPARE(driver.U16(64), quint16(last - first + 1));
            QCOMPARE(LoggerClock::Rtcc2DateTimeControl(driver.Clock(48)), UToteImage::StartClock().addSecs(60 * first));
            QCOMPARE(LoggerClock::Rtcc2DateTimeControl(driver.Clock(56)), UToteImage::StartClock().addSecs(60 * last));
            // Decoded from the range's first record.
            QCOMPARE(logger.dataY.at(0).size(), last - first + 1);
            QCOMPARE(logger.dataY.at(0).first(), (1000 + first) / 100.0);
            QCOMPARE(logger.dataY.at(0).last(), (1000 + last) / 100.0);
            // A second call does not narrow twice.
            driver.SetReassessment();
            QCOMPARE(driver.U16(64), quint16(last - first + 1));
            QCOMPARE(LoggerClock::Rtcc2DateTimeControl(driver.Clock(48)), UToteImage::StartClock().addSecs(60 * first));
        } else {
            // A refused range is wiped from the block, the switch and both indices, and the whole
            // recording is decoded.
            QCOMPARE(driver.U32(528), 0u);
            QCOMPARE(driver.U16(562), quint16(0));
            QCOMPARE(driver.U16(564), quint16(0));
            QCOMPARE(driver.U16(64), quint16(records));
            QCOMPARE(logger.dataY.at(0).size(), records);
        }
    }

    void fullMemory()
    {
        // 65,535 records of the highest word the bit-13 rule gives (573.43 degrees):
        // the 16-bit statistics saturate, the sum does not overflow.
        Bytes image = UToteImage::Memory();
        image.U16LE(64, 0xFFFF).U16LE(66, 0xFFFF);
        QByteArray records;
        records.reserve(4 * 0xFFFF);
        // 0xDFFF is the highest result because bit 13 is clear: 57343 stays whole, while 0xFFFF
        // loses 16384 and gives 49151.
        for (int i = 0; i < 0xFFFF; ++i)
            records.append("\xFF\xDF\x10\x09", 4);
        image.Raw(1024, records);
        Decoded d(image);
        QVERIFY(d.filled);
        QCOMPARE(d.logger.dataY.at(0).size(), 65535);
        QCOMPARE(d.logger.dataY.at(1).last(), 23.2);
        QCOMPARE(d.logger.dataX.first().last(), double(UToteImage::StartClock().toSecsSinceEpoch()) + 60.0 * 65534);
        // 57343 does not fit a signed 16-bit field, so it is clamped to 32767; a plain cast would
        // give -8193.
        QCOMPARE(d.driver.S16(84), qint16(32767));
        d.driver.AlarmManager(&d.logger);
        // The average needs the sum 65535 * 57343 = 3757973505, which is beyond the 2147483647 of
        // a signed 32-bit integer.
        QCOMPARE(d.driver.S16(80), qint16(32767));
        QCOMPARE(d.driver.S16(82), qint16(32767));
    }

    // A record decoded again is written over in place: series of the same
    // length keep their storage and get the new values, a longer or shorter
    // recording gets its own length, and series the record shares with a copy
    // of it stay as the copy had them.
    void decodingAgainWritesTheRecordsSeriesInPlace_data()
    {
        QTest::addColumn<int>("first");   // readings of the first decode
        QTest::addColumn<int>("second");  // readings of the second
        QTest::addColumn<bool>("copied"); // a copy of the record holds its series
        QTest::newRow("same length") << 500 << 500 << false;
        QTest::newRow("same length, a copy kept") << 500 << 500 << true;
        QTest::newRow("shorter") << 500 << 3 << false;
        QTest::newRow("longer") << 3 << 500 << false;
        QTest::newRow("one reading after many") << 500 << 1 << false;
        QTest::newRow("none after many") << 500 << 0 << false;
    }
    void decodingAgainWritesTheRecordsSeriesInPlace()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, copied);
        // The first decode uses values from 1000 and the second from 2000. With at most 500
        // readings the two ranges do not overlap, so a leftover value is noticed.
        const auto readings = [](int count, int base) {
            QList<int> hundredths;
            for (int i = 0; i < count; ++i)
                hundredths << base + i;
            return hundredths;
        };
        Decoded d(UToteImage::Memory(UToteImage::Internal(readings(first, 1000))));
        QVERIFY(d.filled);
        std::optional<loggerStruct> copy;
        if (copied)
            copy = d.logger;
        const double *before = d.logger.dataY.at(0).constData();
        d.driver.m_detachedSettings.modeCelsius = true;
        UToteImage::Load(&d.driver, UToteImage::Memory(UToteImage::Internal(readings(second, 2000))));
        d.driver.CopyUTote2Log(&d.logger);
        QVERIFY(d.driver.FillData(&d.logger, false));
        const qsizetype points = second == 1 ? 2 : second;
        QCOMPARE(d.logger.dataX.size(), 1);
        QCOMPARE(d.logger.dataY.size(), 2);
        for (const QList<double> &series : {d.logger.dataX.at(0), d.logger.dataY.at(0), d.logger.dataY.at(1)})
            QCOMPARE(series.size(), points);
        for (int i = 0; i < second; ++i)
            QCOMPARE(d.logger.dataY.at(0).at(i), (2000 + i) / 100.0);
        if (second > 0)
            QCOMPARE(d.logger.dataX.at(0).first(), double(UToteImage::StartClock().toSecsSinceEpoch()));
        // An unshared list must keep its buffer. With a copy sharing it, writing has to detach
        // into a new one, and as the copy still holds the old buffer the two addresses cannot be
        // equal.
        if (first == second)
            QCOMPARE(d.logger.dataY.at(0).constData() == before, !copied);
        if (copied) {
            QCOMPARE(copy->dataY.at(0).size(), first);
            for (int i = 0; i < first; ++i)
                QCOMPARE(copy->dataY.at(0).at(i), (1000 + i) / 100.0);
        }
    }

    void fewerRecordsThanTheBlockSays()
    {
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 2100}));
        // The block claims five records while the image was built with two. FillData then fails
        // with an error text but leaves the two decoded readings in place, so callers must check
        // its result and not whether the series is empty.
        image.U16LE(64, 5);
        Decoded d(image);
        QVERIFY(!d.filled);
        QVERIFY(!d.driver.ErrorText().isEmpty());
        QCOMPARE(d.logger.dataY.at(0), (QList<double>{20.0, 21.0}));
    }
};

VEXLO_TEST_MAIN(TestUToteDecode)
#include "tst_utotedecode.moc"
