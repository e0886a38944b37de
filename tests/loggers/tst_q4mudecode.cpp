// q4Mu header, record decoding, statistics and alarms from images built byte by byte.
#include "kit/testmain.h"

#include "q4muimage.h"
#include "platform/clock.h"
#include "shared/cmkt.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Q4MuImage;

// Decode loads an image and returns the filled record; the driver then holds the computed header
// fields. A field of channel 2 lies 80 bytes behind its channel 1 twin: sensor type 68 and 148,
// last value 72 and 152, minimum 78 and 158, average 80 and 160, maximum 82 and 162, MKT 84 and
// 164, delay 94 and 174, total 102 and 182, alarm counter 110 and 190, flags 118 and 198.
class TestQ4MuDecode : public QObject
{
    Q_OBJECT

private slots:
    // A clock record is eight BCD bytes: year, an unused zero, day, month, hour, weekday, second,
    // minute. The last row shows the order, with second 58 in front of minute 59.
    void clockRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QDateTime>("expected");
        const QByteArray valid = ClockBytes(2024, 3, 5, 14, 7, 9, 2);
        QTest::newRow("valid") << valid << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        QByteArray hour = valid;
        hour[4] = char(0x1A);
        QTest::newRow("hour 0x1A") << hour << QDateTime();
        QTest::newRow("erased") << QByteArray(8, char(0xFF)) << QDateTime();
        QByteArray year = valid;
        year[0] = char(0x1A);
        // The year is more lenient than the hour: 0x1A is refused as an hour but gives 2001 as a
        // year.
        QTest::newRow("year 0x1A reads 2001") << year << QDateTime(QDate(2001, 3, 5), QTime(14, 7, 9), Qt::UTC);
        QByteArray day = valid;
        day[2] = char(0x32);
        QTest::newRow("day 32") << day << QDateTime();
        QTest::newRow("2099-12-31 23:59:58")
            << QByteArray("\x99\x00\x31\x12\x23\x04\x58\x59", 8)
            << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 58), Qt::UTC);
    }
    void clockRecords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QDateTime, expected);
        const QDateTime read = Cq4Mu::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(bytes, 0));
        QCOMPARE(read.isValid(), expected.isValid());
        // Two invalid times need no further comparison, and there is nothing to write back.
        if (!expected.isValid())
            return;
        QCOMPARE(read, expected);
        // The lenient year is left out of the way back, since 2001 is written as 0x01 and not as
        // 0x1A.
        if (bytes.at(0) != char(0x1A)) {
            QByteArray written(8, 0);
            Cq4Mu::DateTimeControl2Rtcc(read).ToBytes(&written, 0);
            QCOMPARE(written, bytes);
        }
    }

    // A duration travels as a date-time: 12 days and 8 hours become 1 January 2012, 08:00, with
    // the days in the year and the rest in the time of day. The second check takes 999 days and 5
    // seconds there and back.
    void durations()
    {
        QCOMPARE(Cq4Mu::Sec2TimeControl(12 * 86400 + 8 * 3600),
                 QDateTime(QDate(2012, 1, 1), QTime(8, 0), Qt::UTC));
        QCOMPARE(Cq4Mu::DateTimeControl2Sec(Cq4Mu::Sec2TimeControl(999 * 86400 + 5)), 999 * 86400 + 5);
    }

    // Status, model, firmware and the two sensor types together select how the words are read; the
    // letter in a row's name marks the rule. Values are hundredths unless the row is raw.
    void wordRules_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("sensors1");
        QTest::addColumn<int>("sensors2");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<QList<double>>("channel1");
        QTest::addColumn<QList<double>>("channel2");  // empty: one series only

        const QList<double> none;
        // 14-bit two's complement: 0x1FFF is 8191, the highest value, and 0x2000 is 8192 - 16384 =
        // -8192.
        QTest::newRow("A: 0x1FFF, 0x2000") << OneChannel << QByteArray("q4Mu") << 4 << 1 << 0 << false
                                           << QList<quint16>{0x1FFF, 0x2000} << QList<double>{81.91, -81.92} << none;
        // The upper two bits are not masked off before 16384 is subtracted: 0xFFFF gives 65535 -
        // 16384 = 49151, hence 491.51.
        QTest::newRow("A: 0x3FFF, 0xFFFF unmasked") << OneChannel << QByteArray("q4Mu") << 4 << 1 << 0 << false
                                                     << QList<quint16>{0x3FFF, 0xFFFF} << QList<double>{-0.01, 491.51}
                                                     << none;
        QTest::newRow("A raw") << OneChannel << QByteArray("q4Mu") << 4 << 1 << 0 << true
                               << QList<quint16>{0x3FFF, 0x0001} << QList<double>{16383, 1} << none;
        // The words alternate between the channels. Channel 1 uses the 14-bit rule, channel 2 is
        // unsigned over all 16 bits, so 0xFFFF is 655.35 there.
        QTest::newRow("B: T14 and U") << TwoChannels << QByteArray("q4MuH") << 4 << 1 << 8 << false
                                      << QList<quint16>{0x0834, 0x1194, 0x3FFF, 0xFFFF} << QList<double>{21.0, -0.01}
                                      << QList<double>{45.0, 655.35};
        // Both channels are 15-bit two's complement: 0x4000 is 16384 - 32768 = -16384, and 0x30D4
        // is 12500. The status is 0, so the second channel does not depend on the two-channel
        // status here.
        QTest::newRow("C: HT probe and ambient") << quint32(0) << QByteArray("q4MuHT") << 4 << 4 << 4 << false
                                                 << QList<quint16>{0x4000, 0x0834, 0x30D4, 0x7FFF}
                                                 << QList<double>{-163.84, 125.0} << QList<double>{21.0, -0.01};
        QTest::newRow("C: Kalder") << quint32(0) << QByteArray("Kalder") << 6 << 4 << 4 << false
                                   << QList<quint16>{0x0834, 0x0834, 0x0835, 0x0835}
                                   << QList<double>{21.0, 21.01} << QList<double>{21.0, 21.01};
        // Bit 15 is dropped in both channels, which leaves 0x4000. Channel 1 reads it as signed,
        // -163.84, and channel 2 as unsigned, 163.84.
        QTest::newRow("D: 0xC000 both channels") << TwoChannels << QByteArray("q4MuH") << 6 << 8 << 8 << false
                                                 << QList<quint16>{0xC000, 0xC000, 0x0834, 0x1194}
                                                 << QList<double>{-163.84, 21.0} << QList<double>{163.84, 45.0};
        // Raw output still drops bit 15 in channel 1, giving 16384, but keeps it in channel 2,
        // giving 49152.
        QTest::newRow("D raw") << TwoChannels << QByteArray("q4MuH") << 6 << 8 << 8 << true
                               << QList<quint16>{0xC000, 0xC000, 0x0834, 0x1194} << QList<double>{16384, 2100}
                               << QList<double>{49152, 4500};
        // 0x8834 and 0x0834 differ only in bit 15 and give the same 21.0.
        QTest::newRow("E: bit 15 dropped") << 0x08000000u << QByteArray("q4Mu") << 6 << 4 << 0 << false
                                           << QList<quint16>{0x8834, 0x0834} << QList<double>{21.0, 21.0} << none;
        // No rule fits this combination. The record still gets its first series, but an empty one,
        // so code that reads dataY.first() keeps working.
        QTest::newRow("F: nothing decoded") << quint32(0) << QByteArray("q4Mu") << 4 << 1 << 0 << false
                                            << QList<quint16>{0x0834, 0x0834} << QList<double>{} << none;
    }
    void wordRules()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, model);
        QFETCH(int, firmware);
        QFETCH(int, sensors1);
        QFETCH(int, sensors2);
        QFETCH(bool, raw);
        QFETCH(QList<quint16>, words);
        QFETCH(QList<double>, channel1);
        QFETCH(QList<double>, channel2);
        Bytes image = Header(words, status, model);
        image.U8(2, quint8(firmware)).U16LE(68, quint16(sensors1)).U16LE(148, quint16(sensors2));
        // The raw words are asked for through the header, by 0x4080 in the flags of channel 1, and
        // not by an argument of the decoding.
        if (raw)
            image.U16LE(118, 0x4080);
        Cq4Mu driver(nullptr);
        const loggerStruct logger = Decode(&driver, image);
        QVERIFY(!logger.dataY.isEmpty());
        QCOMPARE(logger.dataY.first().size(), channel1.size());
        for (int i = 0; i < channel1.size(); ++i)
            QVERIFY2(qAbs(logger.dataY.first().at(i) - channel1.at(i)) < 1e-9,
                     qPrintable(QString::number(logger.dataY.first().at(i))));
        QCOMPARE(logger.dataX.first().size(), channel1.size());
        // An empty second list means that the record must have one series only, not a second one
        // without values.
        if (channel2.isEmpty()) {
            QCOMPARE(logger.dataY.size(), 1);
            return;
        }
        QCOMPARE(logger.dataY.size(), 2);
        QCOMPARE(logger.channelCount, 2);
        QCOMPARE(logger.showChannel2, quint8(1));
        QCOMPARE(logger.dataY.at(1).size(), channel2.size());
        for (int i = 0; i < channel2.size(); ++i)
            QVERIFY2(qAbs(logger.dataY.at(1).at(i) - channel2.at(i)) < 1e-9,
                     qPrintable(QString::number(logger.dataY.at(1).at(i))));
    }

    void copyIntoTheRecord()
    {
        // Two words are one sample of each channel: 21.00 °C and 45.00 %RH. recordCount counts
        // words and is therefore 2.
        Bytes image = Header({0x0834, 0x1194}, TwoChannels, "q4MuH");
        // "ab" encoded: bits 0 and 7 exchanged, then inverted.
        image.U8(311, 0x1F).U8(312, 0x9D).U8(313, 0);
        // One bookmark, on sample 0. The count is the byte at 333 and the slots of 16 bits each
        // start at 334.
        image.U8(333, 1).U16LE(334, 0);
        image.U16LE(198, 0x0281);
        Cq4Mu driver(nullptr);
        // The path is set before Decode because the record takes its loggerPath from it.
        driver.m_memoryPath = QStringLiteral("/x/LOG.VXL");
        const loggerStruct logger = Decode(&driver, image);
        QCOMPARE(logger.loggerPath, QStringLiteral("/x/LOG.VXL"));
        QCOMPARE(logger.loggerType, quint16(16));
        QCOMPARE(logger.modelName, QStringLiteral("q4MuH"));
        QCOMPARE(logger.serialNumber, QStringLiteral("4M123456"));
        QCOMPARE(logger.description, QStringLiteral("Cold room 3"));
        QCOMPARE(logger.password, QStringLiteral("ab"));
        QCOMPARE(logger.firmwareVersion, quint16(0x0402));
        QCOMPARE(logger.samplingInterval, 60u);
        QCOMPARE(logger.recordCount, 2);
        QCOMPARE(logger.rangeLow2, 0);
        QCOMPARE(logger.rangeHigh2, 100);
        // Channel 2 sits at index 2 of the record's channel array, while channel 1 is at index 0.
        QCOMPARE(logger.channel[2].alarmFlags, quint16(0x0281));
        QCOMPARE(logger.channel[2].alarmLimit[0], 90.0);
        QCOMPARE(logger.channel[0].alarmLimit[3], 18.0);
        QCOMPARE(logger.markerCount, quint8(1));
        QCOMPARE(logger.startTime, StartClock());
        // A recording of one sample gets a copy of its point, so that there is a line to draw. The
        // average stays 45.0.
        QCOMPARE(logger.dataY.at(1), (QList<double>{45.0, 45.0}));
        QCOMPARE(logger.avgValue2, 45.0);
        // A humidity logger's second MKT field holds no value.
        QCOMPARE(driver.S16(164), qint16(0));
    }

    // Texts are read within their field, as UTF-8 when valid, else Latin-1.
    void texts_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8") << QByteArray("K\xC3\xBChlraum") << QString::fromUtf8("Kühlraum");
        QTest::newRow("Latin-1") << QByteArray("K\xFChlraum") << QString::fromUtf8("Kühlraum");
        // 40 characters are written without a closing zero. Reading stops after the 33 bytes of
        // the field, and the other seven lie in the field that follows.
        QTest::newRow("no zero: only the field") << QByteArray(40, 'x') << QString(33, QLatin1Char('x'));
    }
    void texts()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, expected);
        Bytes image = Header();
        // The field is zeroed first so that a short text ends where it should, whatever Header put
        // there.
        image.Fill(278, 33, 0).Raw(278, field.left(33));
        image.Raw(311, field.mid(33));  // the bytes after the field are another field's
        Cq4Mu driver(nullptr);
        Load(&driver, image);
        QCOMPARE(driver.Text(278, 33), expected);
    }

    // The count byte claims 20 bookmarks, but the image fills eight slots with 0 to 7 and slot 1
    // is then overwritten with 77. In a recording of five samples only 0, 2, 3 and 4 exist. They
    // are moved together without a gap, which is why markerIndex[1] is 2.
    void bookmarksStayInTheirSlots()
    {
        Bytes image = Header(T14({2100, 2100, 2100, 2100, 2100}));
        image.U8(333, 20);
        for (int i = 0; i < 8; ++i)
            image.U16LE(334 + 2 * i, quint16(i));
        image.U16LE(336, 77);  // past the recording
        Cq4Mu driver(nullptr);
        const loggerStruct logger = Decode(&driver, image);
        QCOMPARE(logger.markerCount, quint8(4));
        QCOMPARE(logger.markerIndex[1], quint16(2));
    }

    // The maximum 30.0 occurs at samples 1 and 3, and the first one counts. The average is (20 +
    // 30 - 5 + 30) / 4 = 18.75. The x values are seconds since the epoch, one interval of 60
    // seconds apart.
    void statistics()
    {
        Bytes image = Header(T14({2000, 3000, -500, 3000}));
        Cq4Mu driver(nullptr);
        driver.m_detachedSettings.mktActivationEvergy = 83.1447;
        const loggerStruct logger = Decode(&driver, image);
        QCOMPARE(logger.maxValue1, 30.0);
        QCOMPARE(logger.maxSampleIndex1, 1);
        QCOMPARE(logger.minValue1, -5.0);
        QCOMPARE(logger.minSampleIndex1, 2);
        QCOMPARE(logger.avgValue1, 18.75);
        QCOMPARE(logger.dataX.first(),
                 (QList<double>{double(StartClock().toSecsSinceEpoch()), double(StartClock().toSecsSinceEpoch() + 60),
                                double(StartClock().toSecsSinceEpoch() + 120), double(StartClock().toSecsSinceEpoch() + 180)}));
    }

    // 83.1447 kJ/mol divided by the gas constant 0.00831447 gives an even 10000 K. The exponential
    // mean weighs the warmer sample more, so 20 and 30 °C yield 26.26 and not 25. The header holds
    // 2625 because the hundredths are cut off, not rounded.
    void mkt()
    {
        Cq4Mu driver(nullptr);
        driver.m_detachedSettings.mktActivationEvergy = 83.1447;
        const loggerStruct logger = Decode(&driver, Header(T14({2000, 3000})));
        // 26.2599 °C, truncated to hundredths in the header.
        QCOMPARE(driver.S16(84), qint16(2625));
        // The calculator is fed directly with the decoded series, to tell a wrong formula from a
        // wrong way into the header.
        CMkt check(83.1447);
        for (double t : logger.dataY.first())
            check.AddTempIntoMkt(t);
        QVERIFY(qAbs(check.CalculateMkt() - 26.26) < 0.005);
    }

    // No samples: no average, the "no value" MKT, and the second channel's 0.
    void emptyRecording()
    {
        Cq4Mu driver(nullptr);
        loggerStruct logger = Decode(&driver, Header({}, TwoChannels, "q4MuH"));
        QVERIFY(std::isnan(logger.avgValue1));
        QCOMPARE(driver.S16(84), q4MuHeader::NoMktValue);
        QCOMPARE(driver.S16(164), qint16(0));
        QVERIFY(logger.dataY.first().isEmpty());

        // Here the second channel is a temperature, so its MKT field has to say "no value" instead
        // of the 0 of a humidity channel. The driver is the same one, which shows that the 0 left
        // by the first image is replaced.
        Bytes ht = Header({}, 0, "q4MuHT");
        ht.U16LE(68, 4).U16LE(148, 4);
        Decode(&driver, ht);
        QCOMPARE(driver.S16(164), q4MuHeader::NoMktValue);
    }

    // Only the temperature series changes its unit: 0x0D48 is 34.00 °C and becomes 93.2 °F, while
    // 45.0 %RH stays. The average follows the series, (93.2 + 69.8) / 2 = 81.5, but the extremes
    // do not.
    void fahrenheitDisplay()
    {
        Cq4Mu driver(nullptr);
        driver.m_detachedSettings.modeCelsius = false;
        Bytes image = Header({0x0D48, 0x1194, 0x0834, 0x1194}, TwoChannels, "q4MuH");
        image.U16LE(118, 0x0081);
        loggerStruct logger = Decode(&driver, image);
        QCOMPARE(logger.dataY.first(), (QList<double>{93.2, 69.8}));
        QCOMPARE(logger.dataY.at(1), (QList<double>{45.0, 45.0}));
        QCOMPARE(logger.maxValue1, 34.0);  // extremes stay in °C
        QCOMPARE(logger.minValue1, 21.0);
        QVERIFY(qAbs(logger.avgValue1 - 81.5) < 1e-9);
        // The alarm pass compares in °C hundredths.
        driver.AlarmManager(&logger);
        QCOMPARE(driver.S16(82), qint16(3400));
        QCOMPARE(driver.S16(78), qint16(2100));
        QCOMPARE(driver.U16(110), quint16(1));
        QCOMPARE(driver.U16(118) & 0x0100, 0x0100);
    }

    void valuesBeyondSixteenBitsSaturate()
    {
        Bytes image = Header({40000 & 0x7FFF, 0x0001});
        image.U16LE(118, 0x4080);  // raw words
        Cq4Mu driver(nullptr);
        loggerStruct logger = Decode(&driver, image);
        // No record word can reach such a value, so it is put into the decoded series before the
        // alarm pass. The maximum in the header then stops at 32767 instead of wrapping round.
        logger.dataY.first()[0] = 1e9;
        driver.AlarmManager(&logger);
        QCOMPARE(driver.S16(82), qint16(32767));
    }

    // Channel 1 above HH at samples 5, 6, 7, 8 and below at 9, delay 3.
    void alarmPass_data()
    {
        QTest::addColumn<QList<int>>("values");  // hundredths of °C
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("reached");
        const QList<int> run{2500, 2500, 2500, 2500, 2500, 3300, 3300, 3300, 3300, 2500};
        // The third sample in a row completes the delay and is the first to count, so of the
        // samples 5 to 8 only 7 and 8 do.
        QTest::newRow("delay 3") << run << 3 << 0 << 2 << true;
        // A delay of 0 switches that criterion off. The total is reached at sample 6, so 6, 7 and
        // 8 count; sample 9, back below the limit, does not.
        QTest::newRow("total 2") << run << 0 << 2 << 3 << true;
        QTest::newRow("delay 5 never reached") << run << 5 << 0 << 0 << false;
        QTest::newRow("at the limit is no alarm") << QList<int>{3200, 3200, 3200} << 1 << 1 << 0 << false;
        // The series gets a second, copied point for drawing. If the pass took it for a sample,
        // the counter would be 2.
        QTest::newRow("one sample counts once") << QList<int>{3300} << 1 << 0 << 1 << true;
    }
    void alarmPass()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(int, counter);
        QFETCH(bool, reached);
        Bytes image = Header(T14(values));
        image.U16LE(118, 0x0081).U16LE(94, quint16(delay)).U16LE(102, quint16(total));
        Cq4Mu driver(nullptr);
        // The request makes Decode run the alarm pass as well, and the pass clears it. Without it
        // the header would keep the stored results.
        driver.m_alarmRecalcRequest = true;
        const loggerStruct logger = Decode(&driver, image);
        QVERIFY(!driver.m_alarmRecalcRequest);
        QCOMPARE(driver.U16(110), quint16(counter));
        QCOMPARE(bool(driver.U16(118) & 0x0100), reached);
        QCOMPARE(driver.S16(72), qint16(values.last()));
        if (values.size() == 1) {
            // The copied point is drawn but counts in no statistic.
            QCOMPARE(logger.dataY.first().size(), 2);
            QCOMPARE(driver.S16(80), qint16(values.first()));
        }
    }

    // Channel 2 (humidity, HH 90.00 %RH) keeps each level's state from sample to
    // sample: once a level counts, samples back below the limit go on counting
    // until a sample in alarm restarts the delay.
    void humidityAlarmPass_data()
    {
        QTest::addColumn<QList<int>>("values");  // hundredths of %RH
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("counter");
        QTest::addColumn<bool>("reached");
        const QList<int> run{9500, 9500, 5000, 5000, 9500, 5000};
        // Samples 1, 2, 3 count; sample 4 in alarm starts the delay again.
        QTest::newRow("delay 2") << run << 2 << 0 << 3 << true;
        // Samples 1 and 2 count. Sample 3 is in alarm again after a break, so it starts a new
        // delay and is not counted itself.
        QTest::newRow("delay 2, one sample back") << QList<int>{9500, 9500, 5000, 9500} << 2 << 0 << 2 << true;
        // From sample 1, where the total is reached, every sample counts.
        QTest::newRow("total 2") << run << 0 << 2 << 5 << true;
        // The delay brings in samples 1, 2 and 3. Sample 4 restarts it, but as the third sample in
        // alarm it also reaches the total, and from there samples 4 and 5 count: five in all.
        QTest::newRow("delay 2 and total 3") << run << 2 << 3 << 5 << true;
        QTest::newRow("delay 3 never reached") << run << 3 << 0 << 0 << false;
        QTest::newRow("at the limit is no alarm") << QList<int>{9000, 9000, 9000} << 1 << 1 << 0 << false;
    }
    void humidityAlarmPass()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, delay);
        QFETCH(int, total);
        QFETCH(int, counter);
        QFETCH(bool, reached);
        QList<quint16> words;
        // Channel 1 gets a constant 21.00 °C, so any alarm found in this test belongs to the
        // humidity.
        for (int v : values)
            words << 0x0834 << quint16(v);
        Bytes image = Header(words, TwoChannels, "q4MuH");
        image.U16LE(198, 0x0081).U16LE(174, quint16(delay)).U16LE(182, quint16(total));
        Cq4Mu driver(nullptr);
        driver.m_alarmRecalcRequest = true;
        Decode(&driver, image);
        QCOMPARE(driver.U16(190), quint16(counter));
        QCOMPARE(bool(driver.U16(198) & 0x0100), reached);
        QCOMPARE(driver.S16(162), qint16(*std::max_element(values.cbegin(), values.cend())));  // max
        QCOMPARE(driver.S16(158), qint16(*std::min_element(values.cbegin(), values.cend())));  // min
        QCOMPARE(driver.S16(152), qint16(values.last()));                                     // last
        const double sum = std::accumulate(values.cbegin(), values.cend(), 0.0);
        // Rounded to the nearest hundredth, unlike the MKT, which is cut off.
        QCOMPARE(driver.S16(160), qint16(std::lround(sum / values.size())));  // average
        // Channel 1 (21.00 °C, below its limits) is untouched by the humidity rule.
        QCOMPARE(driver.U16(110), quint16(0));
    }

    void reassessment_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("sensors");
        QTest::newRow("two words per sample") << 4 << 1;
        QTest::newRow("newer generation") << 6 << 8;
    }
    // The stored range counts samples, not words: 100 to 199 are 100 samples, which in a
    // two-channel recording are 200 of the 600 words. The clocks move by 100 and 199 minutes. Both
    // generations have to agree on this, though they decode their words by different rules.
    void reassessment()
    {
        QFETCH(int, firmware);
        QFETCH(int, sensors);
        Bytes image = Header(QList<quint16>(600, 0x0834), TwoChannels, "q4MuH");
        image.U8(2, quint8(firmware)).U16LE(68, quint16(sensors)).U16LE(148, 8);
        image.U32LE(756, 1).U16LE(760, 100).U16LE(762, 199);
        Cq4Mu driver(nullptr);
        Load(&driver, image);
        driver.SetReassessment();
        QCOMPARE(driver.U16(64), quint16(200));
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(48)), StartClock().addSecs(100 * 60));
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(56)), StartClock().addSecs(199 * 60));
        loggerStruct logger;
        driver.CopyQ4Mu2Log(&logger);
        driver.FillData(&logger, false);
        QCOMPARE(logger.dataY.first().size(), 100);
    }

    // From minute 2 over ten minutes are the samples 2 to 11, 20.02 to 20.11; the sample at the
    // end time itself is left out. Save_Vexlo has to come before the range, since Restore_Vexlo
    // brings back that copy with its 30 words.
    void graphRange()
    {
        QList<int> values;
        for (int i = 0; i < 30; ++i)
            values << 2000 + i;
        Cq4Mu driver(nullptr);
        loggerStruct logger = Decode(&driver, Header(T14(values)));
        driver.Save_Vexlo();
        const QDateTime from = StartClock().addSecs(120);
        QVERIFY(driver.SetRangeStartStop(&logger, from, from.addSecs(600)));
        QCOMPARE(driver.U16(64), quint16(10));
        QCOMPARE(logger.recordCount, 10);
        QCOMPARE(logger.dataY.first().size(), 10);
        QCOMPARE(logger.dataY.first().first(), 20.02);
        QCOMPARE(logger.startTime, from);
        QCOMPARE(logger.maxValue1, 20.11);
        driver.Restore_Vexlo();
        QCOMPARE(driver.U16(64), quint16(30));
    }

    // The interval is a divisor when times are turned into sample numbers. With 0 the decoding
    // still delivers both samples, the range is refused and leaves the series alone, and the
    // longest duration is shown as zero.
    void intervalZeroNeverDivides()
    {
        Bytes image = Header(T14({2000, 2100}));
        image.U32LE(12, 0);
        Cq4Mu driver(nullptr);
        loggerStruct logger = Decode(&driver, image);
        QCOMPARE(logger.dataY.first().size(), 2);
        QVERIFY(!driver.SetRangeStartStop(&logger, StartClock(), StartClock().addSecs(60)));
        QCOMPARE(logger.dataY.first().size(), 2);
        QCOMPARE(driver.CalculateDurationMax(0, 0), QStringLiteral("(=000d 00h00m00s max.)"));
    }

    // The logger's clock now is the wall clock of the zone the preferences set
    // it in (the computer's where they name none).
    void virginLogger_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("the computer's zone") << QString() << QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::UTC);
        QTest::newRow("Tokyo") << QStringLiteral("Asia/Tokyo") << QDateTime(QDate(2025, 1, 2), QTime(6, 34, 5), Qt::UTC);
    }
    // The expected times carry the wall clock of the chosen zone in a UTC date-time. 03:04:05 in
    // Kolkata, at UTC+5:30, is 21:34:05 UTC on the day before and 06:34:05 in Tokyo. The start
    // lies ten samples of 60 seconds before that.
    void virginLogger()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, now);
        Cq4Mu driver(nullptr);
        driver.m_detachedSettings.timeZone = zone;
        Load(&driver, Header());
        loggerStruct logger;
        logger.recordCount = 10;
        logger.samplingInterval = 60;
        // A computer in Kolkata, whatever zone the process runs in.
        const QTimeZone kolkata("Asia/Kolkata");
        ::Clock::SetZone(kolkata);
        ::Clock::SetNow(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), kolkata));
        // The fixed clock is released before the first QCOMPARE, because a failing QCOMPARE
        // returns at once and would leave it in place for whatever runs next.
        const QDateTime end = driver.CreateStartTimeFromVirginLogger(&logger);
        ::Clock::Reset();
        QCOMPARE(logger.startTime, now.addSecs(-600));
        QCOMPARE(end, now);
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(48)), now.addSecs(-600));
    }
};

VEXLO_TEST_MAIN(TestQ4MuDecode)
#include "tst_q4mudecode.moc"
