// The q4Mu report-graph numbers: value axes of the temperature, humidity and HT
// ambient pages (fixed scale, set range, recorded extremes), histogram and its
// band text, column heights, tick times, limit and bookmark heights, and the
// report ranges the preferences edit, on q4MuImage headers and hand-made series.
#include "kit/testmain.h"

#include "loggers/common/reportgraph.h"
#include "reportgraphfixture.h"
#include "platform/clock.h"
#include "q4muimage.h"

using namespace q4MuHeader;

namespace {
constexpr quint32 kOne = Q4MuImage::OneChannel;
constexpr quint32 kTwo = Q4MuImage::TwoChannels;
constexpr quint32 kFixed = 1u << 9;
}  // namespace

class TestQ4MuReportGraph : public QObject
{
    Q_OBJECT

private:
    // A driver on a q4MuImage header of the given status and model, and a record
    // whose series hold samples per channel (one a minute from the header's
    // start), every reading 20.
    struct Fixture : ReportGraphFixture::Fixture<Cq4Mu> {
        Fixture(quint32 status, int samples, int channels, bool celsius = true, const QByteArray &model = "q4Mu")
        {
            driver.m_detachedSettings.modeCelsius = celsius;
            Q4MuImage::Load(&driver, Q4MuImage::Header({}, status, model));
            Series(samples, channels, recNb, Q4MuImage::StartClock());
        }
        void Extremes(int channel, int lowest, int highest)
        {
            driver.SetS16(Cq4Mu::Ch(channel, q4MuChannel::minValue), qint16(lowest));
            driver.SetS16(Cq4Mu::Ch(channel, q4MuChannel::maxValue), qint16(highest));
        }
    };

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void axis_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("lowest");   // the channel's extremes, hundredths
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // lo 18, hi 25, d 7: step 1 about mid 21.
        QTest::newRow("18.50/24.20") << 0 << true << kOne << QByteArray("q4Mu") << 10 << 1850 << 2420 << 15 << 27 << 1;
        // In Fahrenheit lo 64, hi 77, d 13: step 2 about 70.
        QTest::newRow("18.50/24.20 F") << 0 << false << kOne << QByteArray("q4Mu") << 10 << 1850 << 2420 << 58 << 82
                                       << 2;
        QTest::newRow("-40/80") << 0 << true << kOne << QByteArray("q4Mu") << 10 << -4000 << 8000 << -40 << 80 << 10;
        // A negative highest value rounds down: lo -6, hi -3, mid -4.
        QTest::newRow("-5.50/-2.10") << 0 << true << kOne << QByteArray("q4Mu") << 10 << -550 << -210 << -10 << 2
                                     << 1;
        // Fixed scale or no records: channel 1's range -40..80, converted in F.
        QTest::newRow("fixed") << 0 << true << (kOne | kFixed) << QByteArray("q4Mu") << 10 << 1850 << 2420 << -40
                               << 80 << 10;
        QTest::newRow("fixed F") << 0 << false << (kOne | kFixed) << QByteArray("q4Mu") << 10 << 1850 << 2420 << -40
                                 << 176 << 18;
        QTest::newRow("no records F") << 0 << false << kOne << QByteArray("q4Mu") << 0 << 1850 << 2420 << -40 << 176
                                      << 18;
        // Humidity: 10 divisions, never converted; lo 35, hi 63, d 28: step 3.
        QTest::newRow("humidity F") << 1 << false << kTwo << QByteArray("q4MuH") << 10 << 3550 << 6220 << 33 << 63
                                    << 3;
        // d 60: the humidity channel's measuring range 0..100 in steps of 10.
        QTest::newRow("humidity wide") << 1 << true << kTwo << QByteArray("q4MuH") << 10 << 3000 << 9000 << 0 << 100
                                       << 10;
        // The humidity axis over the measuring range is its own, never converted.
        QTest::newRow("humidity fixed F") << 1 << false << (kTwo | kFixed) << QByteArray("q4MuH") << 10 << 3550
                                          << 6220 << 0 << 100 << 10;
        QTest::newRow("humidity no records") << 1 << true << kTwo << QByteArray("q4MuH") << 0 << 3550 << 6220 << 0
                                             << 100 << 10;
        // An HT model's ambient channel is a temperature: 12 divisions, in F.
        QTest::newRow("HT ambient F") << 1 << false << kOne << QByteArray("q4MuHT") << 10 << 1850 << 2420 << 58 << 82
                                      << 2;
        QTest::newRow("HT ambient wide") << 1 << true << kOne << QByteArray("q4MuHT") << 10 << 1000 << 8000 << 10
                                         << 82 << 6;
    }
    void axis()
    {
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(quint32, status);
        QFETCH(QByteArray, model);
        QFETCH(int, records);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        Fixture f(status, records, 2, celsius, model);
        f.Extremes(channel, lowest, highest);
        // The other channel's extremes never count.
        f.Extremes(1 - channel, -30000, 30000);
        f.driver.CalculateGraphPdf(channel, nullptr);
        ReportGraphFixture::CheckAxis(f);
    }

    void axisNeverFlat_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("rangeLow");
        QTest::addColumn<int>("rangeHigh");
        QTest::addColumn<int>("divisions");
        // An erased header: both range ends -1, or a range narrower than the divisions.
        QTest::newRow("temperature -1..-1") << 0 << kOne << -1 << -1 << 12;
        QTest::newRow("temperature 20..25") << 0 << kOne << 20 << 25 << 12;
        QTest::newRow("humidity -1..-1") << 1 << kTwo << -1 << -1 << 10;
        QTest::newRow("humidity 40..45") << 1 << kTwo << 40 << 45 << 10;
    }
    void axisNeverFlat()
    {
        QFETCH(int, channel);
        QFETCH(quint32, status);
        QFETCH(int, rangeLow);
        QFETCH(int, rangeHigh);
        QFETCH(int, divisions);
        Fixture f(status, 0, channel + 1);
        f.driver.SetS16(Cq4Mu::Ch(channel, q4MuChannel::rangeLow), qint16(rangeLow));
        f.driver.SetS16(Cq4Mu::Ch(channel, q4MuChannel::rangeHigh), qint16(rangeHigh));
        f.driver.CalculateGraphPdf(channel, nullptr);
        QCOMPARE(f.driver.m_graphMin, rangeLow);
        QCOMPARE(f.driver.m_graphStep, 1);
        QCOMPARE(f.driver.m_graphMax, rangeLow + divisions);
        // Every height and the histogram are defined on it.
        QCOMPARE(f.driver.Val2GraphBookmark((rangeLow + divisions) * 100), 312);
        QCOMPARE(f.driver.Hum2Graph(rangeLow * 100), 0);
        QCOMPARE(f.driver.Val2Graph(rangeLow * 100), 0);
        f.driver.CreateHistPdf(&f.logger, channel);
        QCOMPARE(f.driver.m_histRangeText, QStringLiteral(" "));
    }

    void axisFromSetRange_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("setLow");   // degrees Celsius or percent
        QTest::addColumn<double>("setHigh");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // 10..30: span 20, step 2 about 20 (the extremes -10 / 50 do not count).
        QTest::newRow("set range") << 0 << true << 10.0 << 30.0 << 8 << 32 << 2;
        // 10..30 C is 50..86 F: span 36 needs step 3 from 50 exactly, not a
        // multiple of 3; step 4 about 68.
        QTest::newRow("set range F") << 0 << false << 10.0 << 30.0 << 44 << 92 << 4;
        // 25.5..26.9 C: whole units of the display unit, not of Celsius.
        QTest::newRow("fractional F") << 0 << false << 25.5 << 26.9 << 72 << 84 << 1;
        // Percent are never converted: 20..40, span 20, step 2 about 30.
        QTest::newRow("humidity F") << 1 << false << 20.0 << 40.0 << 20 << 40 << 2;
    }
    void axisFromSetRange()
    {
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(double, setLow);
        QFETCH(double, setHigh);
        Fixture f(kTwo, 10, 2, celsius, "q4MuH");
        f.Extremes(channel, -1000, 5000);
        (channel == 1 ? f.driver.m_pdfGraph2UseRange : f.driver.m_pdfGraph1UseRange) = true;
        (channel == 1 ? f.driver.m_pdfGraph2Bottom : f.driver.m_pdfGraph1Bottom) = setLow;
        (channel == 1 ? f.driver.m_pdfGraph2Top : f.driver.m_pdfGraph1Top) = setHigh;
        f.driver.CalculateGraphPdf(channel, nullptr);
        ReportGraphFixture::CheckAxis(f);
    }

    void histogram_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("channels");
        ReportGraphFixture::AddHistogramColumns();
        // Axis 15..27: bands of half a degree from 15.0; 24.5..25.0 is band 19.
        QTest::newRow("+24.5/+25.0") << 0 << true << QByteArray("q4Mu") << 1 << 15 << 1
                                     << QList<double>{24.6, 24.7, 20.2} << "Max. #2" << "+24.5/+25.0°C" << 19;
        // The sign of a band below zero is kept.
        QTest::newRow("-0.5/0.0") << 0 << true << QByteArray("q4Mu") << 1 << -6 << 1
                                  << QList<double>{-0.3, -0.2, 3.0} << "Max. #2" << "-0.5/0.0°C" << 11;
        QTest::newRow("Fahrenheit") << 0 << false << QByteArray("q4Mu") << 1 << 58 << 2 << QList<double>{72.5}
                                    << "Max. #1" << "+72.0/+73.0°F" << 14;
        // Humidity axis 33..63 step 3: bands of 1.5 %, 45.2 in band 8.
        QTest::newRow("humidity") << 1 << true << QByteArray("q4MuH") << 2 << 33 << 3 << QList<double>{45.2, 45.9}
                                  << "Max. #2" << "+45.0/+46.5%" << 8;
        // The HT model's ambient channel is in degrees of the display unit.
        QTest::newRow("HT ambient F") << 1 << false << QByteArray("q4MuHT") << 2 << 58 << 2 << QList<double>{72.5}
                                      << "Max. #1" << "+72.0/+73.0°F" << 14;
        // A value at the axis minimum falls into band 0 and is not counted.
        QTest::newRow("axis minimum") << 0 << true << QByteArray("q4Mu") << 1 << 15 << 1 << QList<double>{15.0, 15.4}
                                      << "Max. #0" << "+15.0/+15.5°C" << -1;
        // No channels: nothing is read.
        QTest::newRow("channel count 0") << 0 << true << QByteArray("q4Mu") << 0 << 15 << 1 << QList<double>{20.2}
                                         << "Max. #0" << "+15.0/+15.5°C" << -1;
    }
    void histogram()
    {
        QFETCH(int, channel);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, model);
        QFETCH(int, channels);
        QFETCH(QList<double>, values);
        Fixture f(channels > 1 ? kTwo : kOne, int(values.size()), channels, celsius, model);
        ReportGraphFixture::CheckHistogram(f, recNb, channels > 1 ? channel : 0, channels, channel);
    }

    void histogramCountsAndBars()
    {
        // Only the first records-per-channel readings count: 4 words over 2
        // channels are 2 readings, the third is left out.
        Fixture f(kTwo, 3, 2, true, "q4MuH");
        f.driver.SetU16(recNb, 4);
        f.logger.dataY[0] = {24.6, 20.2, 24.7};
        f.Axis(15, 27, 1);
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histMaxText, QStringLiteral("Max. #1"));
        QCOMPARE(f.driver.m_histBins[19], 60);
        QCOMPARE(f.driver.m_histBins[10], 60);
        // The field table's longest bar; the band text is a blank without records.
        f.driver.SetU16(barWidth, 40);
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histBins[19], 40);
        f.driver.SetU16(recNb, 0);
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histMaxText, QStringLiteral("Max. #0"));
        QCOMPARE(f.driver.m_histRangeText, QStringLiteral(" "));
    }

    void columns_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Axis 15..27 on 312 points: 26 points a degree. Sample i holds
        // 20 + (i % 7) - 3 (17..23); sample 2 holds 25 and sample 3 holds 16.
        // 1,200 samples: column 1 covers samples 2, 3 and 4 (19).
        QTest::newRow("1200: column 1") << 1200 << 1 << 1 << 26 << 260;
        // Column 0 covers samples 0, 1, 2: 17, 18, 25.
        QTest::newRow("1200: column 0") << 1200 << 1 << 0 << 52 << 260;
        // 600 samples: one a column.
        QTest::newRow("600: column 3") << 600 << 1 << 3 << 26 << 26;
        // 300 samples: column c shows sample c / 2.
        QTest::newRow("300: column 9") << 300 << 1 << 9 << 156 << 156;
        QTest::newRow("300: column 4") << 300 << 1 << 4 << 260 << 260;
        // 1,200 times over 2 channels: 1,200 records per channel, 2 extra a column.
        QTest::newRow("1200 x 2: column 1") << 1200 << 2 << 1 << 26 << 260;
        // 600 words over 2 channels are 300 readings: column 3 shows sample 1.
        QTest::newRow("300 x 2: column 3") << 300 << 2 << 3 << 78 << 78;
    }
    void columns()
    {
        QFETCH(int, samples);
        QFETCH(int, channels);
        QFETCH(int, column);
        Fixture f(channels == 2 ? kTwo : kOne, samples, channels, true, channels == 2 ? "q4MuH" : "q4Mu");
        for (int i = 0; i < samples; ++i)
            f.logger.dataY[0][i] = 20 + (i % 7) - 3;
        f.logger.dataY[0][2] = 25;
        f.logger.dataY[0][3] = 16;
        f.Axis(15, 27, 1);
        int low = -7, high = -7;
        f.driver.GetDataMinMaxForGraph(&f.logger, column, 0, &low, &high);
        QTEST(low, "low");
        QTEST(high, "high");
    }

    void columnsWithoutReadings_data()
    {
        QTest::addColumn<int>("recordWords");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("seriesLength");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("reading") << 10 << 2 << 5 << 0 << true;
        // Fewer record words than channels: no reading per channel.
        QTest::newRow("q = 0") << 1 << 2 << 5 << 0 << false;
        QTest::newRow("channel count 0") << 10 << 0 << 5 << 0 << false;
        QTest::newRow("empty series") << 10 << 2 << 0 << 0 << false;
        // Column 599 of 10 times is sample 9, past a series of 5.
        QTest::newRow("past a short series") << 10 << 2 << 5 << 599 << false;
    }
    void columnsWithoutReadings()
    {
        QFETCH(int, recordWords);
        QFETCH(int, channels);
        QFETCH(int, seriesLength);
        QFETCH(int, column);
        QFETCH(bool, drawn);
        Fixture f(kTwo, 10, 2, true, "q4MuH");
        f.driver.SetU16(recNb, quint16(recordWords));
        f.logger.channelCount = channels;
        f.logger.dataY[1] = QList<double>(seriesLength, 50.0);
        f.Axis(0, 100, 10);
        int low = -7, high = -7;
        f.driver.GetDataMinMaxForGraph(&f.logger, column, 1, &low, &high);
        QCOMPARE(low != ReportGraph::NoHeight, drawn);
        QCOMPARE(high != ReportGraph::NoHeight, drawn);
        if (drawn)
            QCOMPARE(high, 156);
        // Channels other than 0 and 1 write nothing.
        low = high = 42;
        f.driver.GetDataMinMaxForGraph(&f.logger, column, 2, &low, &high);
        QCOMPARE(low, 42);
        QCOMPARE(high, 42);
    }

    void ticks()
    {
        Fixture f(kOne, 10, 1);
        const QDateTime start = Q4MuImage::StartClock();
        f.driver.SetClock(recStopTime, Cq4Mu::DateTimeControl2Rtcc(start.addSecs(12 * 3600 + 11)));
        QCOMPARE(f.driver.CalculateGraphDateTime(0), start);
        // 43,211 s / 12 whole seconds a division.
        QCOMPARE(f.driver.CalculateGraphDateTime(1), start.addSecs(3600));
        QCOMPARE(f.driver.CalculateGraphDateTime(6), start.addSecs(6 * 3600 + 5));
        QCOMPARE(f.driver.CalculateGraphDateTime(12), start.addSecs(12 * 3600 + 11));
        // An erased stop clock: the axis runs from the start over the readings
        // (ten at the header's interval); both clocks erased: no time.
        QByteArray erased(8, char(0xFF));
        f.driver.Vexlo.replace(recStopTime, 8, erased);
        QCOMPARE(f.driver.CalculateGraphDateTime(0), start);
        QCOMPARE(f.driver.CalculateGraphDateTime(12), start.addSecs(9 * qint64(f.driver.U32(samplingInterval))));
        f.driver.Vexlo.replace(recStartTime, 8, erased);
        QVERIFY(!f.driver.CalculateGraphDateTime(6).isValid());
    }

    void heights_data()
    {
        ReportGraphFixture::AddHeightColumns();
        // 25.00 C on the axis 15..27 with plot height 312: 1000 x 312 / 1200.
        QTest::newRow("25 C") << true << 15 << 1 << 2500 << 260;
        // In Fahrenheit on 58..82: 77.00 F is 1900 x 312 / 2400.
        QTest::newRow("25 C on F axis") << false << 58 << 2 << 2500 << 247;
        // The limit itself is converted, not its whole degrees: 25.99 C is 78.78 F.
        QTest::newRow("25.99 C on F axis") << false << 58 << 2 << 2599 << 270;
    }
    void heights()
    {
        QFETCH(bool, celsius);
        Fixture f(kTwo, 10, 2, celsius, "q4MuH");
        ReportGraphFixture::CheckLimitHeight(f);
        // A bookmarked reading is already in the display unit.
        if (!celsius)
            QCOMPARE(f.driver.Val2GraphBookmark(7700), 247);
        ReportGraphFixture::CheckHumidityHeights(f, graphHeight);
    }

    void reportRanges()
    {
        Fixture f(kOne, 10, 1, false);
        Fixture h(kTwo, 10, 2, true, "q4MuH");
        const ReportGraphFixture::RangeFields<Cq4Mu> fields{
            &Cq4Mu::m_pdfGraph1UseRange, &Cq4Mu::m_pdfGraph1Top, &Cq4Mu::m_pdfGraph1To, &Cq4Mu::m_pdfGraph2Bottom,
            [](Cq4Mu &d) { d.CalculateGraphPdf(0, nullptr); },
            [](Cq4Mu &d, int lowest, int highest) {
                d.SetS16(Cq4Mu::Ch(0, q4MuChannel::minValue), qint16(lowest));
                d.SetS16(Cq4Mu::Ch(0, q4MuChannel::maxValue), qint16(highest));
            }};
        ReportGraphFixture::CheckReportRanges(f, h, Q4MuImage::StartClock(), fields, 2420, 58.0, 82.0);
    }
};

VEXLO_TEST_MAIN(TestQ4MuReportGraph)
#include "tst_q4mureportgraph.moc"
