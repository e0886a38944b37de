// q4LcdMu decoding by model, circular memory, statistics, MKT, alarms, ranges and
// HRL trips, from byte-built images.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"
#include "platform/clock.h"
#include "shared/cmkt.h"

#include <cmath>

using namespace q4LcdMuHeader;

// Builds header and memory images byte by byte, loads them into a driver and compares what it
// decodes with hand-worked values. Most tests put every header change into the image first, since
// the Fixture constructor already copies header fields into the log, then call FillData to decode
// the words into dataX and dataY. The alarm tests instead write dataY themselves and call the
// alarm managers directly. Results are read both from the log and from the driver's header, which
// evaluation and trip or range selection rewrite.
class TestQ4LcdMuDecode : public QObject
{
    Q_OBJECT

private:
    // The settings are in place before the image is loaded and the header copied, so both steps
    // run under them. A test that changes the header through the driver afterwards has to call
    // CopyQ4Lcd2Log again before the log reflects it.
    struct Fixture {
        Cq4LcdMu driver{nullptr};
        loggerStruct logger;
        explicit Fixture(const QByteArray &image, bool celsius = true, int hrlSetting = 1)
        {
            driver.m_detachedSettings.modeCelsius = celsius;
            // This must stay equal to the value handed to CMkt in the tests below, because they
            // compare the header's MKT with one computed there.
            driver.m_detachedSettings.mktActivationEvergy = 83.14472;
            driver.m_detachedSettings.modeHRLEnable = hrlSetting;
            Q4LcdMuImage::Load(&driver, image);
            driver.CopyQ4Lcd2Log(&logger);
        }
        // Reads sample i of the first channel, counted from 0; First(1) is therefore the second
        // reading. QList::at does not tolerate an index past the end, so the series must hold more
        // than i values.
        double First(int i) const { return logger.dataY.at(0).at(i); }
    };

    // Block is the header offset of an alarm block: 68 for temperature, 512 for humidity. Limits,
    // delays and totals are tables of 16-bit entries indexed by level, so for block 68 and level 2
    // the limit lies at 68 + 18 + 4 = 90. The limit is in hundredths, 3000 being 30.00.
    static void EnableLevel(Bytes *image, int block, int level, qint16 limit, quint16 delay, quint16 total)
    {
        // Writes the whole status word (offset 118 for block 68, 562 for block 512), not just one
        // bit. A second call for the same block therefore leaves only the last level enabled, and
        // other flags set there before are lost.
        image->U16LE(block + 50, quint16(0x0080 | (1u << level)));
        image->I16LE(block + 18 + 2 * level, limit);
        image->U16LE(block + 26 + 2 * level, delay);
        image->U16LE(block + 34 + 2 * level, total);
    }

private slots:
    // Fixes the zone before the first test, so that expected times do not depend on the computer
    // running them.
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void valueRules_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("version");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<QList<double>>("values");
        // Bit 24 of the status marks a single temperature channel, so each word is one sample. The
        // humidity rows below use bit 26 instead, where the words come in pairs.
        const quint32 one = 0x21000040;
        // A single sample is drawn twice, one interval apart.
        QTest::newRow("plain 0x3FFF is -0.01") << "q4LcdMu" << one << 0x0205 << QList<quint16>{0x3FFF}
                                               << QList<double>{-0.01, -0.01};
        // Bit 13 is not a sign bit: 8192 reads as 81.92, not as -81.92. Negative values sit at the
        // top of the 14-bit range, as 0x3FFF = 16383 - 16384 = -1 shows.
        QTest::newRow("plain 0x2000 is 81.92") << "q4LcdMu" << one << 0x0205 << QList<quint16>{0x2000}
                                               << QList<double>{81.92, 81.92};
        QTest::newRow("plain 21.00") << "q4LcdMu" << one << 0x0205 << QList<quint16>{2100} << QList<double>{21.0, 21.0};
        // The word is 12384, and 12384 - 16384 = -4000 gives -40.00. The E rows below use the same
        // word to show that there its meaning depends on the readings before it.
        QTest::newRow("plain -40.00") << "q4LcdMu" << one << 0x0205 << QList<quint16>{quint16(16384 - 4000)}
                                      << QList<double>{-40.0, -40.0};
        // E model, header version 276: old format with the warm flag.
        QTest::newRow("E 9892 is 98.92") << "q4LcdMuE" << one << 276 << QList<quint16>{9892}
                                         << QList<double>{98.92, 98.92};
        // In the old E format 12384 can mean 123.84 or, less 16384, -40.00. The earlier reading
        // decides: 25.00 counts as warm and selects 123.84, while 0.10 in the next row does not.
        QTest::newRow("E 12384 after 25.00 is 123.84")
            << "q4LcdMuE" << one << 276 << QList<quint16>{2500, 12384} << QList<double>{25.0, 123.84};
        QTest::newRow("E 12384 after 0.10 is -40.00")
            << "q4LcdMuE" << one << 276 << QList<quint16>{10, 12384} << QList<double>{0.10, -40.0};
        // The middle word is 11384, which decodes to -50.00 even after a warm reading. The last
        // word still gives 123.84, so a cold reading in between must not clear the flag.
        QTest::newRow("E -50.00 keeps the warm flag")
            << "q4LcdMuE" << one << 276 << QList<quint16>{2500, quint16(16384 - 5000), 12384}
            << QList<double>{25.0, -50.0, 123.84};
        // The word is 31768, and 31768 - 32768 = -1000 gives -10.00. From this version on the
        // range is 15 bits wide, so no earlier reading is needed to tell the sign.
        QTest::newRow("E new format from 288: bit 14 is the sign")
            << "q4LcdMuE" << one << 288 << QList<quint16>{quint16(32768 - 1000)} << QList<double>{-10.0, -10.0};
        // 0xEC78 is 60536, and as a signed 16-bit word 60536 - 65536 = -5000.
        QTest::newRow("C model reads signed words") << "q4LcdMuC" << one << 0x0205 << QList<quint16>{0xEC78}
                                                    << QList<double>{-50.0, -50.0};
        // Tests both sides of the model's switch point: 5384 - 16384 = -11000 gives -110.00, while
        // 5383, one lower, stays positive.
        QTest::newRow("EC model from 5384") << "q4LcdMuEC" << one << 0x0205 << QList<quint16>{5384, 5383}
                                            << QList<double>{-110.0, 53.83};
        // 7168 - 16384 = -9216 gives -92.16, and 4000 lies below the switch point and stays 40.00.
        QTest::newRow("EL model from 7168") << "q4LcdMuEL" << one << 0x0205 << QList<quint16>{7168, 4000}
                                            << QList<double>{-92.16, 40.0};
        // The second word, 5000, is the humidity of the same sample. The row thus holds one
        // sample, and its temperature appears twice in the expected series.
        QTest::newRow("humidity logger: 12183 is 121.83")
            << "q4LcdMuH" << 0x24000040u << 0x0205 << QList<quint16>{12183, 5000} << QList<double>{121.83, 121.83};
        // One step above the previous row the sign flips: 12184 - 16384 = -4200.
        QTest::newRow("humidity logger: 12184 is -42.00")
            << "q4LcdMuH" << 0x24000040u << 0x0205 << QList<quint16>{12184, 5000} << QList<double>{-42.0, -42.0};
    }
    void valueRules()
    {
        QFETCH(QString, model);
        QFETCH(quint32, status);
        QFETCH(int, version);
        QFETCH(QList<quint16>, words);
        QFETCH(QList<double>, values);
        Bytes image = Q4LcdMuImage::Header(words, model, status);
        // The version is stored high byte first, unlike the little-endian fields elsewhere in the
        // header: 276 becomes the bytes 1 and 20. It has to be in the image before the Fixture
        // loads it.
        image.U8(2, quint8(version >> 8)).U8(3, quint8(version & 0xFF));
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QVERIFY(!f.logger.dataY.isEmpty());
        const QList<double> &series = f.logger.dataY.at(0);
        // The lengths are compared first, because the loop below indexes the series by the
        // expected count.
        QCOMPARE(series.size(), values.size());
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(series.at(i), values.at(i));
    }

    void humidityWords_data()
    {
        QTest::addColumn<quint16>("word");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<double>("value");
        QTest::newRow("45.50 %RH") << quint16(4550) << false << 45.5;
        // A value above the range is replaced by 0, not clamped to 100: 10050 would be 100.50 %RH.
        QTest::newRow("10050 is above 100 %RH: 0") << quint16(10050) << false << 0.0;
        // Raw mode skips both the division by 100 and the upper limit, so the stored word comes
        // through unchanged.
        QTest::newRow("raw data keeps 10050") << quint16(10050) << true << 10050.0;
    }
    void humidityWords()
    {
        QFETCH(quint16, word);
        QFETCH(bool, raw);
        QFETCH(double, value);
        // Temperature and humidity alternate, so the tested word stands second in each of the two
        // pairs.
        Bytes image = Q4LcdMuImage::HumidityHeader({2100, word, 2200, word});
        if (raw)
            image.U16LE(118, 0x0080 | 0x4000);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.size(), 2);
        QCOMPARE(f.logger.dataY.at(1).first(), value);
        QCOMPARE(f.logger.channelKind, (QList<int>{4, 5}));
    }

    void wrappedMemoryStartsAtTheOldestSample()
    {
        // nbLoop 1, capacity and count 44543 words, 100 written since the wrap.
        QList<quint16> words;
        // The remainder keeps every word below 0x2000, so each decodes as a plain positive value
        // and index 100 can be recognised as 1.00.
        for (int i = 0; i < 0xADFF; ++i)
            words << quint16(i % 8000);
        Bytes image = Q4LcdMuImage::Header(words);
        image.U32LE(248, 1u << 2).U16LE(890, 1).U16LE(884, 100).U16LE(66, 0xADFF);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        // The expected shift is 1 x 44543 + 100 = 44643 intervals of 60 seconds.
        QCOMPARE(f.logger.startTime, Q4LcdMuImage::StartClock().addSecs(qint64(44643) * 60));
        // The 100 newest words overwrote indexes 0 to 99, so the oldest surviving word is at index
        // 100. Decoding runs from there to the end and then from 0 to 99, which is why the series
        // ends on 0.99.
        QCOMPARE(f.First(0), 1.00);  // record 100
        QCOMPARE(f.logger.dataY.at(0).size(), 44543);
        QCOMPARE(f.logger.dataY.at(0).last(), 0.99);  // record 99

        // The shift applies once: leaving a range cut decodes again with the same times.
        f.driver.Save_Vexlo();
        QVERIFY(f.driver.SetRangeStartStop(&f.logger, f.logger.startTime.addSecs(600), f.logger.startTime.addSecs(1200)));
        f.driver.Restore_Vexlo();
        // Takes the start time from the restored header again before decoding. If the wrap shift
        // were added to an already shifted time, the start would end up 89286 intervals after the
        // start clock instead of 44643.
        f.driver.CopyQ4Lcd2Log(&f.logger);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.startTime, Q4LcdMuImage::StartClock().addSecs(qint64(44643) * 60));
    }

    void oneSampleIsDrawnTwiceAndEvaluatedOnce()
    {
        Bytes image = Q4LcdMuImage::Header({3100});
        // 31.00 lies beyond the limit of 30.00, but the delay asks for two samples. A total of 0
        // switches that condition off, so only the delay could raise the alarm.
        EnableLevel(&image, 68, 0, 3000, 2, 0);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataX.at(0).size(), 2);
        QCOMPARE(f.logger.dataX.at(0).at(1) - f.logger.dataX.at(0).at(0), 60.0);
        QCOMPARE(f.First(1), 31.0);
        // Delay 2: the copied point would make it a second sample beyond the limit.
        QCOMPARE(f.driver.U16(118) & 0x0F00, 0);
        QCOMPARE(f.driver.U16(110), quint16(0));
    }

    // Three ways to end up without a complete sample: no words at all, half a pair, and words with
    // no channel bit to assign them to.
    void noSamplesHaveNoMktAndNoAverages_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("no record") << QByteArray(Q4LcdMuImage::Header({}));
        QTest::newRow("one word on a two-channel logger") << QByteArray(Q4LcdMuImage::HumidityHeader({2100}));
        QTest::newRow("no sensor bit") << QByteArray(Q4LcdMuImage::Header({2100, 2200}, "q4LcdMu", 0x00000040));
    }
    void noSamplesHaveNoMktAndNoAverages()
    {
        QFETCH(QByteArray, image);
        Fixture f(image);
        // Having no samples is not an error: FillData succeeds and still leaves a first series,
        // which is empty. Averages become NaN, the header's MKT becomes -32768, and MktValue
        // returns false without needing a place for the result.
        QVERIFY(f.driver.FillData(&f.logger, false));
        QVERIFY(f.logger.dataY.at(0).isEmpty());
        QVERIFY(std::isnan(f.logger.avgValue1));
        QVERIFY(std::isnan(f.logger.avgValue2));
        QCOMPARE(f.driver.S16(84), qint16(-32768));
        QVERIFY(!f.driver.MktValue(nullptr));
    }

    void faultValuesAreDrawnButNotCounted()
    {
        // C model: 0x8000 is -327.68, a sensor fault.
        Fixture f(Q4LcdMuImage::Header({2000, 0x8000, 2200}, "q4LcdMuC"));
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.First(1), -327.68);
        QCOMPARE(f.logger.minValue1, 20.0);
        QCOMPARE(f.logger.maxValue1, 22.0);
        // The fault value is left out of the sum and of the divisor: (20 + 22) / 2 = 21.00.
        // Dividing by all three samples would give 14.00.
        QCOMPARE(f.logger.avgValue1, 21.0);  // over the two samples summed
        double mkt = 0;
        QVERIFY(f.driver.MktValue(&mkt));
        QVERIFY(mkt > 20.9 && mkt < 21.1);
    }

    // C model: -290.00 passes the fault filter but lies below absolute zero; it is
    // no temperature for the MKT, which stays that of the readings.
    void readingBelowAbsoluteZeroLeavesTheMkt()
    {
        // The cast stores -29000 as 36536, which the C model reads back as signed. -290.00 is
        // -16.85 K, and with a negative absolute temperature the exponential term of the MKT would
        // become huge and drown the two real readings.
        Fixture f(Q4LcdMuImage::Header({2000, quint16(-29000), 2200}, "q4LcdMuC"));
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.First(1), -290.0);
        double mkt = 0;
        QVERIFY(f.driver.MktValue(&mkt));
        QVERIFY2(mkt > 20.9 && mkt < 21.1, qPrintable(QString::number(mkt)));
    }

    void statisticsAndMkt()
    {
        // The pairs give the temperatures 20, 24 and 22 and the humidities 40, 50 and 60.
        Fixture f(Q4LcdMuImage::HumidityHeader({2000, 4000, 2400, 5000, 2200, 6000}));
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.maxValue1, 24.0);
        QCOMPARE(f.logger.maxSampleIndex1, 1);
        QCOMPARE(f.logger.minValue1, 20.0);
        QCOMPARE(f.logger.avgValue1, 22.0);
        QCOMPARE(f.logger.maxValue2, 60.0);
        QCOMPARE(f.logger.minValue2, 40.0);
        QCOMPARE(f.logger.avgValue2, 50.0);
        // The header keeps the results in hundredths: 82 holds the highest temperature, 78 the
        // lowest, and 526 the highest humidity.
        QCOMPARE(f.driver.S16(82), qint16(2400));
        QCOMPARE(f.driver.S16(78), qint16(2000));
        QCOMPARE(f.driver.S16(80), qint16(2200));
        QCOMPARE(f.driver.S16(526), qint16(6000));
        QCOMPARE(f.driver.S16(516), qint16(6000));  // last humidity
        CMkt mkt(83.14472);
        for (double t : {20.0, 24.0, 22.0})
            mkt.AddTempIntoMkt(t);
        // Fed with the same readings and the same activation energy, the calculator must agree
        // with the header once its result is rounded to hundredths.
        QCOMPARE(f.driver.S16(84), qint16(std::round(mkt.CalculateMkt() * 100)));
        QVERIFY(f.driver.m_f0Value >= 0);
    }

    void alarmSequences_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint16>("limit");
        QTest::addColumn<quint16>("delay");
        QTest::addColumn<quint16>("total");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("reached");
        QTest::addColumn<int>("counter");
        const QList<double> seq = {31, 31, 29, 31, 31, 31};
        // The delay counts consecutive samples beyond the limit. 29 at the third sample breaks the
        // first run of two, and the next run reaches three only at the sixth sample, so the
        // counter is 1.
        QTest::newRow("HH delay 3: at the sixth sample") << 0 << qint16(3000) << quint16(3) << quint16(0) << seq << true << 1;
        // The total counts samples beyond the limit without resetting: 1, 2, 4 and 5 make four at
        // the fifth sample. The sixth meets the condition again, which brings the counter to 2.
        QTest::newRow("HH total 4: fifth sample, counts 2") << 0 << qint16(3000) << quint16(0) << quint16(4) << seq << true
                                                            << 2;
        QTest::newRow("HH delay 3 not yet") << 0 << qint16(3000) << quint16(3) << quint16(0) << QList<double>{31, 31, 29}
                                            << false << 0;
        // The comparison is strict: with a delay of 1, a single 30.00 would raise the alarm if
        // equality counted.
        QTest::newRow("equal to the limit is not beyond") << 0 << qint16(3000) << quint16(1) << quint16(0)
                                                          << QList<double>{30, 30} << false << 0;
        // For a low level, beyond means below. 1.5 and 1.0 each meet a delay of 1 and are counted,
        // while 2.0 equals the limit and ends the run.
        QTest::newRow("L delay 1: below counts, 2.00 resets") << 2 << qint16(200) << quint16(1) << quint16(0)
                                                              << QList<double>{1.5, 2.0, 1.0} << true << 2;
        // 0xFFFF is taken as unsigned, a wait of 65535 samples. Read as -1 it would be satisfied
        // at once by the 31.
        QTest::newRow("erased delay and total wait, never at once")
            << 0 << qint16(3000) << quint16(0xFFFF) << quint16(0xFFFF) << QList<double>{31, 29} << false << 0;
        QTest::newRow("erased delay and total: nothing beyond")
            << 0 << qint16(3000) << quint16(0xFFFF) << quint16(0xFFFF) << QList<double>{20, 21} << false << 0;
    }
    void alarmSequences()
    {
        QFETCH(int, level);
        QFETCH(qint16, limit);
        QFETCH(quint16, delay);
        QFETCH(quint16, total);
        QFETCH(QList<double>, values);
        QFETCH(bool, reached);
        QFETCH(int, counter);
        Bytes image = Q4LcdMuImage::Header({});
        EnableLevel(&image, 68, level, limit, delay, total);
        Fixture f(image);
        // The series is set by hand and FillData is skipped, so the alarm logic sees exactly these
        // values, free of word decoding and of the doubled single sample.
        f.logger.dataY = {values};
        f.driver.AlarmManager(&f.logger);
        // The status word also carries the results: bit 8 + level says that the level was reached,
        // next to the enable bits in the low byte. The counters are 16-bit entries from offset
        // 110, so level 2 has its counter at 114.
        QCOMPARE(bool(f.driver.U16(118) & (1u << (8 + level))), reached);
        QCOMPARE(int(f.driver.U16(110 + 2 * level)), counter);
    }

    void fahrenheitSeriesIsEvaluatedInCelsius()
    {
        Bytes image = Q4LcdMuImage::Header({});
        EnableLevel(&image, 68, 0, 3000, 1, 0);
        Fixture f(image, false);
        // 86.0 °F is (86 - 32) / 1.8 = 30.00 °C, exactly the limit and so not beyond it. Compared
        // unconverted, 86 would exceed 30 and set the flag. The header's lowest and highest values
        // stay in Celsius as well.
        f.logger.dataY = {{86.0}};
        f.driver.AlarmManager(&f.logger);
        QCOMPARE(f.driver.U16(118) & 0x0100, 0);
        QCOMPARE(f.driver.S16(82), qint16(3000));
        QCOMPARE(f.driver.S16(78), qint16(3000));
    }

    void disabledLevelAndEmptyHumidity()
    {
        Bytes image = Q4LcdMuImage::HumidityHeader({});
        // Offset 86 is the level 0 limit of the temperature block. Both readings exceed 10.00, so
        // only the missing enable bit keeps the flag and the counter at zero.
        image.I16LE(86, 1000);  // HH limit 10.00, level not enabled
        Fixture f(image);
        f.logger.dataY = {{31.0, 32.0}, {}};
        f.driver.AlarmManager(&f.logger);
        f.driver.AlarmHumManager(&f.logger);
        QCOMPARE(f.driver.U16(118) & 0x0F00, 0);
        QCOMPARE(f.driver.U16(110), quint16(0));
        // With no humidity sample the lowest value stays at its starting point of 100.00, and the
        // two fields after it remain 0.
        QCOMPARE(f.driver.S16(522), qint16(10000));
        QCOMPARE(f.driver.S16(524), qint16(0));
        QCOMPARE(f.driver.S16(526), qint16(0));
    }

    void lightSamplesAndHumidityAlarmsOnlyForHumidity()
    {
        // Temperature and light words in pairs (status bits 24 and 27).
        Bytes image = Q4LcdMuImage::Header({2000, 500, 2100, 600, 2200, 700}, "q4LcdMu", 0x29000040);
        // The limit of 1.00 lies far below every light value, even divided by 100, so treating the
        // light series as humidity would raise this alarm.
        EnableLevel(&image, 512, 0, 100, 1, 0);  // humidity HH 1.00 %RH
        Fixture f(image);
        QCOMPARE(f.logger.channelCount, 2);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataX.at(0).size(), 3);
        QCOMPARE(f.logger.dataX.at(0).at(2) - f.logger.dataX.at(0).at(0), 120.0);  // k x interval
        QCOMPARE(f.logger.dataY.size(), 2);
        // Light words are taken over as they are, without the division by 100 used for temperature
        // and humidity.
        QCOMPARE(f.logger.dataY.at(1), (QList<double>{500, 600, 700}));
        QCOMPARE(f.logger.channelKind, (QList<int>{1, 6}));
        QCOMPARE(f.driver.U16(562) & 0x0F00, 0);  // the light series is no humidity
        QCOMPARE(f.driver.S16(522), qint16(10000));
    }

    void reassessmentNarrowsTheHeader()
    {
        QList<quint16> words;
        for (int i = 0; i < 60; ++i)
            words << quint16(2000 + i) << quint16(5000);
        Bytes image = Q4LcdMuImage::HumidityHeader(words);
        // Bit 0 of 248 marks a reassessment; 282 and 284 hold its first and last sample.
        image.U32LE(248, 1).U16LE(282, 10).U16LE(284, 19);
        Fixture f(image);
        f.driver.SetReassessment();
        // Both ends belong to the range: samples 10 to 19 are ten samples, or 20 words on two
        // channels. The start moves by 10 x 60 seconds and the stop lies 9 x 60 seconds after it.
        QCOMPARE(f.driver.U16(64), quint16(20));
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(f.driver.Clock(48)), Q4LcdMuImage::StartClock().addSecs(600));
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(f.driver.Clock(56)), Q4LcdMuImage::StartClock().addSecs(600 + 540));
        // The log was filled from the full header in the constructor and has to be copied again,
        // now that start and count have been narrowed.
        f.driver.CopyQ4Lcd2Log(&f.logger);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.logger.dataY.at(0).size(), 10);
        QCOMPARE(f.First(0), 20.10);
    }

    void rangeCutCountsLikeEveryFamily()
    {
        QList<quint16> words;
        for (int i = 0; i < 60; ++i)
            words << quint16(2000 + i) << quint16(5000);
        Fixture f(Q4LcdMuImage::HumidityHeader(words));
        QVERIFY(f.driver.FillData(&f.logger, false));
        const QDateTime from = f.logger.startTime.addSecs(5 * 60);
        // The cut rewrites the header's word count, so the header is saved first; Restore_Vexlo
        // below brings the count back to 120.
        f.driver.Save_Vexlo();
        QVERIFY(f.driver.SetRangeStartStop(&f.logger, from, from.addSecs(30 * 60)));
        // The end of the range is exclusive: samples 5 to 34 are kept, and the one at exactly 35
        // minutes is not. This differs from the reassessment, where the last sample is included.
        QCOMPARE(f.logger.dataY.at(0).size(), 30);
        QCOMPARE(f.logger.dataY.at(1).size(), 30);
        QCOMPARE(f.driver.U16(64), quint16(60));
        QCOMPARE(f.First(0), 20.05);
        f.driver.Restore_Vexlo();
        QCOMPARE(f.driver.U16(64), quint16(120));

        Bytes noInterval = Q4LcdMuImage::Header({2000, 2100});
        // Without an interval a time cannot be turned into a sample index. Decoding still
        // succeeds, but the range cut must refuse and leave an error text.
        noInterval.U32LE(12, 0);
        Fixture g(noInterval);
        QVERIFY(g.driver.FillData(&g.logger, false));
        QVERIFY(!g.driver.SetRangeStartStop(&g.logger, g.logger.startTime, g.logger.startTime.addSecs(60)));
        QVERIFY(!g.driver.ErrorText().isEmpty());
    }

    // The logger's clock now is the wall clock of the zone the preferences set
    // it in (the computer's where they name none).
    void virginLoggerStartsBeforeNow_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("now");
        // The wall clock digits are kept in a UTC date, so noon in Tokyo is expected as noon UTC
        // and not as 03:00.
        QTest::newRow("the computer's zone") << QString() << QDateTime(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
        // Noon in Tokyo is 03:00 UTC, which is 23:00 of the previous day in New York, four hours
        // behind UTC in summer.
        QTest::newRow("New York") << QStringLiteral("America/New_York")
                                  << QDateTime(QDate(2025, 5, 31), QTime(23, 0), Qt::UTC);
    }
    void virginLoggerStartsBeforeNow()
    {
        QFETCH(QString, zone);
        QFETCH(QDateTime, now);
        // A computer in Tokyo, whatever zone the process runs in.
        const QTimeZone tokyo("Asia/Tokyo");
        Clock::SetZone(tokyo);
        Clock::SetNow(QDateTime(QDate(2025, 6, 1), QTime(12, 0), tokyo));
        Fixture f(Q4LcdMuImage::Header({}));
        f.driver.m_detachedSettings.timeZone = zone;
        f.logger.recordCount = 100;
        f.logger.samplingInterval = 60;
        QCOMPARE(f.driver.CreateStartTimeFromVirginLogger(&f.logger), now);
        // 100 records of 60 seconds make 6000 seconds. The start is written to the log and to the
        // header clock at 48, while the call itself returns the logger's present time.
        QCOMPARE(f.logger.startTime, now.addSecs(-6000));
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(f.driver.Clock(48)), now.addSecs(-6000));
        Clock::Reset();
    }

    void tripsSplitAtMarkedSamples()
    {
        // Samples 0, 1 and 3 of four are marked.
        Bytes image = Q4LcdMuImage::Header({0x8000 | 2000, 0x8000 | 2100, 2200, 0x8000 | 2300});
        // Bit 5 of 248 switches trip recording on, so that bit 15 of a word is read as the trip
        // mark and not as part of the value.
        image.U32LE(248, 1u << 5);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        // Each sample gets the number of its trip, counted from 1, and 0 where it is unmarked.
        QCOMPARE(f.logger.dataTrip, (QList<double>{1, 1, 0, 2}));
        QCOMPARE(f.driver.m_trips.size(), 2);
        const tripStruct &first = f.driver.m_trips.at(0);
        QCOMPARE(first.firstIndex, 0);
        // This is the unmarked sample that closed the trip, not its last reading, which is sample
        // 1. The stop time and the list of temperatures exclude it.
        QCOMPARE(first.lastIndex, 2);
        // It stops at its own last reading.
        QCOMPARE(first.stop, Q4LcdMuImage::StartClock().addSecs(60));
        QCOMPARE(first.temperatures, (QList<double>{20.0, 21.0}));
        // Open at the end: it keeps its last sample.
        const tripStruct &second = f.driver.m_trips.at(1);
        QCOMPARE(second.firstIndex, 3);
        QCOMPARE(second.temperatures, (QList<double>{23.0}));
        QCOMPARE(second.recordCount, 1);
        QCOMPARE(second.stop, Q4LcdMuImage::StartClock().addSecs(180));
        // Whole recording shown again, bit 15 gone from every value.
        QCOMPARE(f.logger.dataY.at(0), (QList<double>{20.0, 21.0, 22.0, 23.0}));
        QCOMPARE(f.driver.U16(64), quint16(4));
        const QList<loggerTreeChannel> rows = f.driver.TreeChannels();
        // With trips present the tree shows one row per trip instead of one per channel, labelled
        // with the trip number.
        QCOMPARE(rows.size(), 2);
        QVERIFY(rows.at(0).trip);
        QCOMPARE(rows.at(1).text, QStringLiteral("2"));
    }

    void tripOfAHumidityLoggerAndTheWholeRecordingBack()
    {
        // Two trips; only the unmarked sample 2 is beyond HH 30.00.
        Bytes image = Q4LcdMuImage::HumidityHeader({0x8000 | 450, 0x8000 | 4000, 0x8000 | 463, 0x8000 | 4100,
                                                    3500, 4200, 0x8000 | 2000, 0x8000 | 4300});
        image.U32LE(248, 1u << 5);
        EnableLevel(&image, 68, 0, 3000, 1, 0);
        Fixture f(image);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.driver.m_trips.size(), 2);
        QCOMPARE(f.driver.m_trips.at(0).humidities, (QList<double>{40.0, 41.0}));
        // The 35.00 that raises the alarm lies between the trips, so the trip's own flags stay
        // clear although those of the whole recording are set.
        QCOMPARE(f.driver.m_trips.at(0).alarmFlags & 0x0F00, 0);
        // Kept for comparison, because selecting a trip overwrites these header fields with the
        // trip's results.
        const qint16 wholeMkt = f.driver.S16(84);
        const int wholeFlags = f.driver.U16(118);
        QVERIFY(wholeFlags & 0x0100);

        // The last argument is the index of the trip in m_trips, counted from 0; -1 further down
        // brings back the whole recording.
        f.driver.SelectTripHRL(&f.logger, 0, 0);
        QCOMPARE(f.driver.U16(64), quint16(4));  // two channels x two samples
        QCOMPARE(f.logger.recordCount, 4);
        // MKT of 4.50 and 4.63: truncated for the trip, rounded for the whole.
        CMkt mkt(83.14472);
        mkt.AddTempIntoMkt(4.50);
        mkt.AddTempIntoMkt(4.63);
        QCOMPARE(f.driver.S16(84), qint16(std::trunc(mkt.CalculateMkt() * 100)));
        QCOMPARE(f.driver.S16(84), qint16(456));
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(f.driver.Clock(56)), Q4LcdMuImage::StartClock().addSecs(60));
        QCOMPARE(f.logger.maxValue1, 4.63);

        // Everything the trip replaced has to return: word count, MKT, alarm flags in header and
        // log, extremes, both series and the start clock.
        f.driver.SelectTripHRL(&f.logger, 0, -1);
        QCOMPARE(f.driver.U16(64), quint16(8));
        QCOMPARE(f.driver.S16(84), wholeMkt);
        QCOMPARE(int(f.driver.U16(118)), wholeFlags);
        QCOMPARE(f.logger.channel[0].alarmFlags & 0x0100, 0x0100);
        QCOMPARE(f.logger.maxValue1, 35.0);
        QCOMPARE(f.logger.dataY.at(1), (QList<double>{40.0, 41.0, 42.0, 43.0}));
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(f.driver.Clock(48)), Q4LcdMuImage::StartClock());
    }

    void wholeRecordingMktIsRounded()
    {
        Fixture f(Q4LcdMuImage::Header({450, 463}));
        QVERIFY(f.driver.FillData(&f.logger, false));
        // The MKT of 4.50 and 4.63 lies just above 4.565, so rounding gives 457, where the trip
        // with the same readings above is truncated to 456.
        QCOMPARE(f.driver.S16(84), qint16(457));
    }

    void hiddenTripsStillLoseTheirMark()
    {
        // The logger recorded trips but the program hides them (setting off):
        // the loader cleared bit 5, the words still carry bit 15.
        Bytes image = Q4LcdMuImage::HumidityHeader({0x8000 | 2000, 0x8000 | 4550});
        image.U32LE(248, 1u << 5);
        Fixture f(image, true, 0);
        // Clears the trip bit in the loaded header, while the words keep their marks. Decoding
        // must still strip bit 15, or 0x8000 | 2000 would be taken as 34768.
        f.driver.SetU32(248, 0);
        QVERIFY(f.driver.FillData(&f.logger, false));
        QCOMPARE(f.First(0), 20.0);
        QCOMPARE(f.logger.dataY.at(1).first(), 45.5);
        QVERIFY(f.logger.dataTrip.isEmpty());
        // With trips hidden the tree falls back to ordinary channel rows.
        QCOMPARE(f.driver.TreeChannels().first().text, QStringLiteral("intTemp."));
    }

    void copyFillsTheRecord()
    {
        Bytes image = Q4LcdMuImage::HumidityHeader({2000, 5000});
        image.U8(0, 0).U8(1, 0).U32LE(192, 0x12AB34CD).U16LE(562, 0x0283);
        // The status has both bit 24 and bit 26 set. Bit 24 wins for the channel count, which is
        // expected to be 1, yet the second channel is still shown.
        image.Text(164, "q4LcdMuEL", 17).U32LE(8, 0x25000040);
        Fixture f(image);
        f.driver.m_memoryPath = QStringLiteral("/x/XJ9A1234.VXL");
        // The serial number is taken from the file name without its extension. The path is set
        // after the constructor ran, so the header has to be copied a second time.
        f.driver.CopyQ4Lcd2Log(&f.logger);
        // The first two bytes were zeroed in the image, so these values can only come from the
        // copy, which writes to the header as well as to the log.
        QCOMPARE(f.driver.U8(0), quint8(0xAA));
        QCOMPARE(f.driver.U8(1), quint8(0x12));
        QCOMPARE(f.logger.loggerType, quint16(18));
        QCOMPARE(f.logger.probeId, 0x12AB34CDu);
        QCOMPARE(f.logger.rangeLow1, -90);
        QCOMPARE(f.logger.rangeHigh1, 40);
        QCOMPARE(f.logger.rangeHigh2, 100);
        QCOMPARE(f.logger.channelCount, 1);
        QCOMPARE(f.logger.channel[2].alarmFlags, quint16(0x0283));
        QCOMPARE(f.logger.channel[2].alarmLimit[0], 90.0);
        QCOMPARE(f.logger.showChannel2, quint8(1));
        QCOMPARE(f.logger.firmwareVersion, quint16(0x0205));
        QCOMPARE(f.logger.serialNumber, QStringLiteral("XJ9A1234"));
    }

    void descriptionNamePart()
    {
        Fixture f(Q4LcdMuImage::Header({}));
        f.logger.description = QStringLiteral("Cold room 3|old");
        f.driver.ManageDescriptionName(&f.logger, QStringLiteral("17"));
        // Only the part after the bar is replaced; the text before it stays. Log and header must
        // end up with the same description.
        QCOMPARE(f.logger.description, QStringLiteral("Cold room 3|17"));
        QCOMPARE(f.driver.Text(198, 33), QStringLiteral("Cold room 3|17"));
        f.logger.description = QString(40, QLatin1Char('x'));
        f.driver.ManageDescriptionName(&f.logger, QStringLiteral("1"));
        // The field is 33 bytes long, 32 for text and one for the terminator at 198 + 32 = 230. A
        // description of 40 characters is cut to 32, which leaves no room for the name part in the
        // header.
        QCOMPARE(f.driver.Text(198, 33), QString(32, QLatin1Char('x')));
        QCOMPARE(f.driver.U8(230), quint8(0));
    }

    void headerHelpers()
    {
        Cq4LcdMu d(nullptr);
        Q4LcdMuImage::Load(&d, Q4LcdMuImage::Header({}));
        d.MeasureBatteryCapacity();
        QCOMPARE(d.U8(888), quint8(40));  // vBatt 290, battLevel2 7006
        d.SetU16(288, 250);
        d.SetU16(886, 595);
        d.MeasureBatteryCapacity();
        QCOMPARE(d.U8(888), quint8(50));
        d.SetU32(8, 0x00000040);
        QCOMPARE(d.GetNbSensor(), 0);
        // Bit 26 stands for a temperature and humidity pair and counts two, and bit 27 adds the
        // light channel.
        d.SetU32(8, 0x0C000000);
        QCOMPARE(d.GetNbSensor(), 3);
        // Texts: UTF-8 when valid, else Latin-1; an erased field is empty.
        d.SetText(198, QByteArray("K\xc3\xbchlraum"), 33);
        QCOMPARE(d.Text(198, 33), QStringLiteral("Kühlraum"));
        // A lone 0xFC is not valid UTF-8, so the field is read as Latin-1, where that byte is ü.
        d.SetText(198, QByteArray("K\xfchlraum"), 33);
        QCOMPARE(d.Text(198, 33), QStringLiteral("Kühlraum"));
        // Only the first byte is overwritten, and the rest of the old text still follows it. A
        // leading 0xFF alone is enough for the field to count as erased.
        d.SetU8(198, 0xFF);
        QCOMPARE(d.Text(198, 33), QString());
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuDecode)
#include "tst_q4lcdmudecode.moc"
