// The q4LcdMu report-graph numbers: value axes of the temperature and humidity
// pages, histogram, column heights (temperature, humidity, light, the graph
// over several loggers), tick times, limit and bookmark heights, and the report
// ranges the preferences edit, on byte-built headers and hand-made series.
#include "kit/testmain.h"

#include "loggers/common/reportgraph.h"
#include "platform/clock.h"
#include "q4lcdmuimage.h"
#include "reportgraphfixture.h"

#include <climits>

using namespace q4LcdMuHeader;

namespace {
constexpr quint32 kTemperature = 0x21000040;       // bit 24
constexpr quint32 kHumidity = 0x24000040;          // bit 26
constexpr quint32 kLight = kTemperature | (1u << 27);
constexpr quint32 kHumidityLight = kHumidity | (1u << 27);
}  // namespace

class TestQ4LcdMuReportGraph : public QObject
{
    Q_OBJECT

private:
    // A driver on a header of the given status, and a record whose series hold
    // samples per channel (one a minute from the header's start), each value
    // from its channel's function.
    struct Fixture : ReportGraphFixture::Fixture<Cq4LcdMu> {
        Fixture(quint32 status, int samples, int channels, bool celsius = true)
        {
            driver.m_detachedSettings.modeCelsius = celsius;
            Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), status));
            Series(samples, channels, nbRecord, Q4LcdMuImage::StartClock());
        }
        QDateTime Time(int sample) const { return Q4LcdMuImage::StartClock().addSecs(60 * sample); }
    };

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void axis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("lowest");   // header extremes, hundredths
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // L 18, H 27, span 9: step 1 about mid 22.
        QTest::newRow("18.50/26.20") << 0 << true << kTemperature << 10 << 1850 << 2620 << 16 << 28 << 1;
        // In Fahrenheit L 64, H 80: span 16, step 2, mid 72.
        QTest::newRow("18.50/26.20 F") << 0 << false << kTemperature << 10 << 1850 << 2620 << 60 << 84 << 2;
        // L -3, H 41, span 44: step 4, mid 19 - 3 = 16 gives -8..40, which cuts
        // 40.10 off: one step up holds both ends.
        QTest::newRow("-2.50/40.10") << 0 << true << kTemperature << 10 << -250 << 4010 << -4 << 44 << 4;
        // Span 59 keeps L; 59 / 12 = 4 leaves 48 < 59, so step 5 up to 60.
        QTest::newRow("span 59") << 0 << true << kTemperature << 10 << 0 << 5900 << 0 << 60 << 5;
        // Span 58 is narrow: step 5 about mid 29 - 4 = 25 gives -5..55, short of
        // 58: one step up.
        QTest::newRow("span 58") << 0 << true << kTemperature << 10 << 0 << 5800 << 0 << 60 << 5;
        QTest::newRow("equal extremes") << 0 << true << kTemperature << 10 << 2000 << 2000 << 14 << 26 << 1;
        // No records: the measuring range -40..80, in the display unit.
        QTest::newRow("no records") << 0 << true << kTemperature << 0 << 1850 << 2620 << -40 << 80 << 10;
        QTest::newRow("no records F") << 0 << false << kTemperature << 0 << 1850 << 2620 << -40 << 176 << 18;
        QTest::newRow("full-range bit") << 0 << true << (kTemperature | 0x200) << 10 << 1850 << 2620 << -40 << 80
                                        << 10;
        // Humidity: 10 divisions, never converted. L 35, H 63, span 28: step 3
        // about mid 49 - 1 = 48.
        QTest::newRow("humidity") << 1 << true << kHumidity << 10 << 3550 << 6220 << 33 << 63 << 3;
        QTest::newRow("humidity F") << 1 << false << kHumidity << 10 << 3550 << 6220 << 33 << 63 << 3;
        // Span 55 >= 51: step 5 would end at 70, so it grows to 6.
        QTest::newRow("humidity wide") << 1 << true << kHumidity << 10 << 2000 << 7500 << 20 << 80 << 6;
        // The humidity page's full range is the humidity channel's, 10..90.
        QTest::newRow("humidity full range") << 1 << true << (kHumidity | 0x200) << 10 << 3550 << 6220 << 10 << 90
                                             << 8;
    }
    void axis()
    {
        QFETCH(int, kind);
        QFETCH(bool, celsius);
        QFETCH(quint32, status);
        QFETCH(int, records);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        Fixture f(status, records, 1, celsius);
        const int block = kind == 1 ? intHum : intTemp;
        f.driver.SetS16(block + minValue, qint16(lowest));
        f.driver.SetS16(block + maxValue, qint16(highest));
        f.driver.SetS16(intHum + rangeLow, 10);
        f.driver.SetS16(intHum + rangeHigh, 90);
        f.driver.CalculateGraphPdf(kind, INT_MAX, -INT_MAX, {});
        ReportGraphFixture::CheckAxis(f);
    }

    void axisNeverFlat_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rangeEnd");
        QTest::addColumn<int>("divisions");
        // An erased header: both range ends -1.
        QTest::newRow("temperature -1..-1") << 0 << -1 << 12;
        QTest::newRow("humidity -1..-1") << 1 << -1 << 10;
        QTest::newRow("temperature 20..20") << 0 << 20 << 12;
    }
    void axisNeverFlat()
    {
        QFETCH(int, kind);
        QFETCH(int, rangeEnd);
        QFETCH(int, divisions);
        Fixture f(kind == 1 ? kHumidity : kTemperature, 0, 1);
        const int block = kind == 1 ? intHum : intTemp;
        f.driver.SetS16(block + rangeLow, qint16(rangeEnd));
        f.driver.SetS16(block + rangeHigh, qint16(rangeEnd));
        f.driver.CalculateGraphPdf(kind, INT_MAX, -INT_MAX, {});
        QCOMPARE(f.driver.m_graphMin, rangeEnd);
        QCOMPARE(f.driver.m_graphStep, 1);
        QCOMPARE(f.driver.m_graphMax, rangeEnd + divisions);
        // Every height is defined on it.
        QCOMPARE(f.driver.Val2GraphBookmark((rangeEnd + divisions) * 100), 312);
        QCOMPARE(f.driver.Hum2Graph(rangeEnd * 100), 0);
    }

    void axisFromArgumentsAndSetRange_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("set");        // a set report range, degrees Celsius or %RH
        QTest::addColumn<double>("setLow");
        QTest::addColumn<double>("setHigh");
        QTest::addColumn<int>("argLow");      // extremes passed in, hundredths
        QTest::addColumn<int>("argHigh");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // The graph over several loggers passes its own extremes (the header's
        // are -10.00 / 50.00).
        QTest::newRow("passed extremes") << 0 << true << false << 0.0 << 0.0 << 1850 << 2620 << 16 << 28 << 1;
        // A set range wins over passed extremes: 10..30, span 20, step 2 about 20.
        QTest::newRow("set range") << 0 << true << true << 10.0 << 30.0 << 1850 << 2620 << 8 << 32 << 2;
        // 10..30 C is 50..86 F, converted once: span 36 needs step 3 from 50
        // exactly, not a multiple of 3; step 4 about 68.
        QTest::newRow("set range F") << 0 << false << true << 10.0 << 30.0 << INT_MAX << -INT_MAX << 44 << 92 << 4;
        QTest::newRow("set humidity range") << 1 << false << true << 20.0 << 80.0 << INT_MAX << -INT_MAX << 20 << 80
                                            << 6;
    }
    void axisFromArgumentsAndSetRange()
    {
        QFETCH(int, kind);
        QFETCH(bool, celsius);
        QFETCH(bool, set);
        QFETCH(double, setLow);
        QFETCH(double, setHigh);
        QFETCH(int, argLow);
        QFETCH(int, argHigh);
        Fixture f(kHumidity, 10, 2, celsius);
        f.driver.SetS16(intTemp + minValue, -1000);
        f.driver.SetS16(intTemp + maxValue, 5000);
        (kind == 1 ? f.driver.m_pdfHumRangeSet : f.driver.m_pdfTempRangeSet) = set;
        (kind == 1 ? f.driver.m_pdfHumMin : f.driver.m_pdfTempMin) = setLow;
        (kind == 1 ? f.driver.m_pdfHumMax : f.driver.m_pdfTempMax) = setHigh;
        f.driver.CalculateGraphPdf(kind, argLow, argHigh, {});
        ReportGraphFixture::CheckAxis(f);
    }

    void histogram_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channels");
        ReportGraphFixture::AddHistogramColumns();
        // Axis 16..28: bands of half a degree from 16.0; 24.5..25.0 is band 17.
        QTest::newRow("+24.5/+25.0") << 0 << true << 1 << 16 << 1 << QList<double>{24.6, 24.7, 20.2} << "Max. #2"
                                     << "+24.5/+25.0°C" << 17;
        QTest::newRow("-0.5/0.0") << 0 << true << 1 << -6 << 1 << QList<double>{-0.3, -0.2, 3.0} << "Max. #2"
                                  << "-0.5/0.0°C" << 11;
        QTest::newRow("Fahrenheit") << 0 << false << 1 << 60 << 2 << QList<double>{72.5} << "Max. #1"
                                    << "+72.0/+73.0°F" << 12;
        // Humidity axis 33..63 step 3: bands of 1.5 %, 45.2 in band 8.
        QTest::newRow("humidity") << 1 << true << 2 << 33 << 3 << QList<double>{45.2, 45.9} << "Max. #2"
                                  << "+45.0/+46.5%" << 8;
        // The lowest half-division is not counted.
        QTest::newRow("lowest band") << 0 << true << 1 << 16 << 1 << QList<double>{16.2, 16.4} << "Max. #0"
                                     << "+16.0/+16.5°C" << -1;
        // No channels: nothing is read.
        QTest::newRow("channel count 0") << 0 << true << 0 << 16 << 1 << QList<double>{20.2} << "Max. #0"
                                         << "+16.0/+16.5°C" << -1;
    }
    void histogram()
    {
        QFETCH(int, kind);
        QFETCH(bool, celsius);
        QFETCH(int, channels);
        QFETCH(QList<double>, values);
        Fixture f(kind == 1 ? kHumidity : kTemperature, int(values.size()), channels, celsius);
        ReportGraphFixture::CheckHistogram(f, nbRecord, kind == 1 && channels > 1 ? 1 : 0, channels, kind);
    }

    void histogramOfWindowAndOfNothing()
    {
        Fixture f(kTemperature, 10, 1);
        f.Axis(16, 28, 1);
        f.logger.dataY[0] = {20.2, 20.3, 24.6, 24.7, 24.8, 20.2, 20.3, 20.4, 20.1, 20.2};
        // The window from the last sample before 13:02 to the last before 13:06:
        // samples 1 to 4 count.
        f.driver.m_pdfTempRangeSet = true;
        f.driver.m_pdfTempStart = f.Time(2);
        f.driver.m_pdfTempStop = f.Time(6);
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histMaxText, QStringLiteral("Max. #3"));
        QCOMPARE(f.driver.m_histRangeText, QStringLiteral("+24.5/+25.0°C"));
        // A logger without records: the range text is a blank.
        f.driver.SetU16(nbRecord, 0);
        f.driver.m_pdfTempRangeSet = false;
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histMaxText, QStringLiteral("Max. #0"));
        QCOMPARE(f.driver.m_histRangeText, QStringLiteral(" "));
        // A bar is 60 long at the fullest band unless the field table says otherwise.
        f.driver.SetU16(graphPdfHistBarMax, 40);
        f.driver.SetU16(nbRecord, 10);
        f.driver.CreateHistPdf(&f.logger, 0);
        QCOMPARE(f.driver.m_histBins[8], 40);
    }

    void columns_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Axis 16..28 on 312 points: 26 points a degree. Sample i holds
        // 20 + (i % 7) - 3, i.e. 17..23, sample 4 holds 30 and sample 3 holds 10.
        // 1,200 samples: column 1 merges samples 2, 3 and 4, limited to the axis.
        QTest::newRow("1200: column 1") << 1200 << 1 << 0 + 1 << 312;
        // Column 0 merges samples 0, 1, 2: 17, 18, 19.
        QTest::newRow("1200: column 0") << 1200 << 0 << 26 << 78;
        // 600 samples: one sample a column, never limited.
        QTest::newRow("600: sample 4 above the axis") << 600 << 4 << 364 << 364;
        QTest::newRow("600: sample 3 below the axis") << 600 << 3 << -156 << -156;
        // 300 samples: column 9 takes sample 4.
        QTest::newRow("300: column 9") << 300 << 9 << 364 << 364;
    }
    void columns()
    {
        QFETCH(int, samples);
        QFETCH(int, column);
        Fixture f(kTemperature, samples, 1);
        for (int i = 0; i < samples; ++i)
            f.logger.dataY[0][i] = 20 + (i % 7) - 3;
        f.logger.dataY[0][3] = 10;
        f.logger.dataY[0][4] = 30;
        f.Axis(16, 28, 1);
        int low = 0, high = 0;
        const int returned = f.driver.GetDataMinMaxForGraph(&f.logger, column, 0, &low, &high);
        QCOMPARE(returned, low);
        QTEST(low, "low");
        QTEST(high, "high");
    }

    void axisBottomAndGaps_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("axisLow");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("celsius");
        // At the axis minimum the temperature curve stays drawn (1), humidity keeps 0.
        QTest::newRow("temperature at minimum") << 0 << 16.0 << 16 << 1 << true;
        QTest::newRow("humidity at minimum") << 1 << 16.0 << 16 << 0 << true;
        // A temperature below -199.99 °C is a sensor fault: its 0 stays a gap.
        QTest::newRow("fault at minimum") << 0 << -201.0 << -201 << 0 << true;
        QTest::newRow("fault at minimum, °F") << 0 << -330.0 << -330 << 0 << false;
        // -238 °F is -150 °C, a cryogenic probe's reading: drawn.
        QTest::newRow("cold reading at minimum, °F") << 0 << -238.0 << -238 << 1 << false;
    }
    void axisBottomAndGaps()
    {
        QFETCH(int, channel);
        QFETCH(double, value);
        QFETCH(int, axisLow);
        QFETCH(bool, celsius);
        Fixture f(kHumidity, 5, 2, celsius);
        f.logger.dataY[channel] = QList<double>(5, value);
        f.Axis(axisLow, axisLow + 12, 1);
        int low = -7, high = -7;
        f.driver.GetDataMinMaxForGraph(&f.logger, 0, channel, &low, &high);
        QTEST(low, "height");
        QTEST(high, "height");
    }

    void missingReadingsAreGaps()
    {
        // A humidity series shorter than the times: columns past it have no height.
        Fixture f(kHumidity, 10, 2);
        f.logger.dataY[1] = QList<double>(5, 50.0);
        f.Axis(0, 100, 10);
        int low = 0, high = 0;
        f.driver.GetDataMinMaxForGraph(&f.logger, 240, 1, &low, &high);  // sample 4
        QCOMPARE(high, 156);
        f.driver.GetDataMinMaxForGraph(&f.logger, 300, 1, &low, &high);  // sample 5
        QCOMPARE(low, ReportGraph::NoHeight);
        QCOMPARE(high, ReportGraph::NoHeight);
        f.driver.GetLightDataMinMaxForGraph(&f.logger, 300, 1, &low, &high);  // no light series at all
        QCOMPARE(low, ReportGraph::NoHeight);
        // A header without channels: every column is a gap.
        f.logger.channelCount = 0;
        for (int column : {0, 599}) {
            f.driver.GetDataMinMaxForGraph(&f.logger, column, 0, &low, &high);
            QCOMPARE(low, ReportGraph::NoHeight);
            f.driver.GetDataMinMaxForGraphMulti(&f.logger, column, 0, &low, &high);
            QCOMPARE(low, ReportGraph::NoHeight);
        }
        // Channels other than 0 and 1 write nothing.
        low = high = 42;
        f.logger.channelCount = 2;
        f.driver.GetDataMinMaxForGraph(&f.logger, 0, 2, &low, &high);
        QCOMPARE(low, 42);
        QCOMPARE(high, 42);
    }

    void windowColumns()
    {
        // 2,000 samples; a window of samples 100 to 1,299 (1,200 of them): column
        // 10 merges samples 120 to 122.
        Fixture f(kTemperature, 2000, 1);
        f.logger.dataY[0][121] = 27.0;
        f.logger.dataY[0][123] = 17.0;
        f.Axis(16, 28, 1);
        f.driver.m_pdfTempRangeSet = true;
        f.driver.m_pdfTempStart = f.Time(100);
        f.driver.m_pdfTempStop = f.Time(1299);
        int low = 0, high = 0;
        f.driver.GetDataMinMaxForGraph(&f.logger, 10, 0, &low, &high);
        QCOMPARE(low, 104);   // 20.00
        QCOMPARE(high, 286);  // 27.00
        f.driver.GetDataMinMaxForGraph(&f.logger, 11, 0, &low, &high);
        QCOMPARE(low, 26);    // 17.00 at sample 123
    }

    void multiColumns()
    {
        // 650 columns of 362 points: 1,302 samples give 2 extra samples a column;
        // column 649 starts at sample 1,299.
        Fixture f(kTemperature, 1302, 1);
        f.logger.dataY[0][1301] = 28.0;
        f.Axis(16, 28, 1);
        int low = 0, high = 0;
        f.driver.GetDataMinMaxForGraphMulti(&f.logger, 649, 0, &low, &high);
        QCOMPARE(low, 120);  // 20.00: 400 x 362 / 1200
        QCOMPARE(high, 362);
        // The report's graph on the same samples: 600 columns of 312 points.
        f.driver.GetDataMinMaxForGraph(&f.logger, 599, 0, &low, &high);
        QCOMPARE(high, 312);
    }

    void light_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("height");
        // 120 on the 0..240 scale is half the plot.
        QTest::newRow("temperature and light") << kLight << 10 << 120.0 << 156;
        // A logger with humidity holds its light readings in the third series.
        QTest::newRow("humidity and light") << kHumidityLight << 10 << 120.0 << 156;
        // One sample a column is not limited; merged columns are, to 240.
        QTest::newRow("single sample over 240") << kLight << 10 << 300.0 << 390;
        QTest::newRow("merged over 240") << kLight << 1200 << 300.0 << 312;
    }
    void light()
    {
        QFETCH(quint32, status);
        QFETCH(int, samples);
        QFETCH(double, value);
        const bool humidity = status & (1u << 26);
        Fixture f(status, samples, humidity ? 3 : 2);
        f.logger.dataY[humidity ? 2 : 1] = QList<double>(samples, value);
        int low = 0, high = 0;
        f.driver.GetLightDataMinMaxForGraph(&f.logger, 0, 1, &low, &high);
        QTEST(low, "height");
        QTEST(high, "height");
        // Only channel 1 has outputs.
        low = high = 42;
        f.driver.GetLightDataMinMaxForGraph(&f.logger, 0, 0, &low, &high);
        QCOMPARE(low, 42);
    }

    void ticks()
    {
        Fixture f(kHumidity, 10, 2);
        const QDateTime start = Q4LcdMuImage::StartClock();
        Bytes header = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMuH"), kHumidity);
        header.Raw(stopClock, Q4LcdMuImage::ClockBytes(start.addSecs(12 * 3600)));
        Q4LcdMuImage::Load(&f.driver, header);
        QCOMPARE(f.driver.CalculateGraphDateTime(0, 0), start);
        QCOMPARE(f.driver.CalculateGraphDateTime(6, 0), start.addSecs(6 * 3600));
        QCOMPARE(f.driver.CalculateGraphDateTime(12, 1), start.addSecs(12 * 3600));
        // A set window of 90 years: 12 x its seconds pass 32 bits.
        f.driver.m_pdfHumRangeSet = true;
        const QDateTime from(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime to(QDate(2090, 1, 1), QTime(0, 0), Qt::UTC);
        f.driver.m_pdfHumStart = from;
        f.driver.m_pdfHumStop = to;
        QCOMPARE(f.driver.CalculateGraphDateTime(12, 1), to);
        QCOMPARE(f.driver.CalculateGraphDateTime(3, 1), from.addSecs(from.secsTo(to) / 4));
        // The temperature page keeps the clocks.
        QCOMPARE(f.driver.CalculateGraphDateTime(12, 0), start.addSecs(12 * 3600));
    }

    void heights_data()
    {
        ReportGraphFixture::AddHeightColumns();
        // 25.00 C on the Celsius axis 16..28: 900 x 312 / 1200.
        QTest::newRow("25 C") << true << 16 << 1 << 2500 << 234;
        // In Fahrenheit 25.00 C is drawn at 7700 on the axis 60..84: 1700 x 312 / 2400.
        QTest::newRow("25 C on F axis") << false << 60 << 2 << 2500 << 221;
        // Whole degrees Celsius first: 25.99 C is 25 C, 77 F.
        QTest::newRow("25.99 C on F axis") << false << 60 << 2 << 2599 << 221;
    }
    void heights()
    {
        QFETCH(bool, celsius);
        Fixture f(kHumidity, 10, 2, celsius);
        ReportGraphFixture::CheckLimitHeight(f);
        // A bookmarked reading of 77.00 F is drawn at its own display value.
        if (!celsius)
            QCOMPARE(f.driver.Val2GraphBookmark(7700), 221);
        ReportGraphFixture::CheckHumidityHeights(f, plotHeight);
    }

    void reportRanges()
    {
        Fixture f(kTemperature, 10, 1, false);
        Fixture h(kHumidity, 10, 2);
        const ReportGraphFixture::RangeFields<Cq4LcdMu> fields{
            &Cq4LcdMu::m_pdfTempRangeSet, &Cq4LcdMu::m_pdfTempMax, &Cq4LcdMu::m_pdfTempStop, &Cq4LcdMu::m_pdfHumMin,
            [](Cq4LcdMu &d) { d.CalculateGraphPdf(0, INT_MAX, -INT_MAX, {}); },
            [](Cq4LcdMu &d, int lowest, int highest) {
                d.SetS16(intTemp + minValue, qint16(lowest));
                d.SetS16(intTemp + maxValue, qint16(highest));
            }};
        ReportGraphFixture::CheckReportRanges(f, h, Q4LcdMuImage::StartClock(), fields, 2620, 60.0, 84.0);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuReportGraph)
#include "tst_q4lcdmureportgraph.moc"
