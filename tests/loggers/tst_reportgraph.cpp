// The report-graph numbers of the q4Lcd and uTote full reports: axis choice,
// histogram bins and band text, column extremes, division times and heights,
// and how each driver feeds them from its header or block.
#include "kit/testmain.h"

#include "loggers/common/reportgraph.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdimage.h"
#include "loggers/utoteimage.h"

using namespace ReportGraph;

class TestReportGraph : public QObject
{
    Q_OBJECT

private slots:
    void scale_data()
    {
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<int>("maxValue");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // Recorded extremes 21.37 / 24.05: lo 21, hi 25, step 1, mid 23.
        QTest::newRow("21.37..24.05") << false << 10 << 2137 << 2405 << true << 17 << 29 << 1;
        // -5.50 / 80.00: span 86, 86/12 = 7 leaves 78 < 80, so step 8 up to 90.
        QTest::newRow("-5.5..80") << false << 10 << -550 << 8000 << true << -6 << 90 << 8;
        // No records: the measuring range -40..80, step 10.
        QTest::newRow("empty logger") << false << 0 << 0 << 0 << true << -40 << 80 << 10;
        QTest::newRow("full-range option") << true << 10 << 2000 << 2100 << true << -40 << 80 << 10;
        // In Fahrenheit the measuring range is in display units too.
        QTest::newRow("empty logger F") << false << 0 << 0 << 0 << false << -40 << 176 << 18;
        // A negative maximum rounds down: -3.20 -> -4; mid (-11 - 4) / 2 = -7.
        QTest::newRow("negative max") << false << 5 << -1050 << -320 << true << -13 << -1 << 1;
        // Span 15 uses step 2; mid -7 loses its remainder -1 to -6.
        QTest::newRow("step 2") << false << 5 << -1500 << 0 << true << -18 << 6 << 2;
        // -8.00 / 24.75: span 33, step 3, mid 8 - 2 = 6 gives -12..24, which
        // cuts the peak off: one step up, -9..27, holds both.
        QTest::newRow("peak 24.75 beside -8.00") << false << 5 << -800 << 2475 << true << -9 << 27 << 3;
        // -3.50 as the highest reading (rounded down to -4): -16..-4 would leave
        // it above the axis; no shift of step 1 holds both, step 2 about -10 does.
        QTest::newRow("maximum -3.50, span 12") << false << 5 << -1550 << -350 << true << -22 << 2 << 2;
    }
    void scale()
    {
        QFETCH(bool, fullRange);
        QFETCH(int, records);
        QFETCH(int, minValue);
        QFETCH(int, maxValue);
        QFETCH(bool, celsius);
        ScaleInput in;
        in.fullRange = fullRange;
        in.recordCount = records;
        in.rangeLow = -40;
        in.rangeHigh = 80;
        in.minValue = minValue;
        in.maxValue = maxValue;
        in.celsius = celsius;
        const Scale s = CalculateScale(in);
        QTEST(s.low, "low");
        QTEST(s.high, "high");
        QTEST(s.step, "step");
    }

    void aZeroStepNeverDivides()
    {
        ScaleInput in;
        in.fullRange = true;
        in.rangeLow = 20;
        in.rangeHigh = 25;  // narrower than 12 degrees
        Scale s = CalculateScale(in);
        QCOMPARE(s.step, 1);
        QCOMPARE(s.high, 32);
        in.rangeHigh = 20;  // a blank or equal range
        s = CalculateScale(in);
        QCOMPARE(s.high - s.low, 12);
        // Even a hand-made scale of zero height gives heights, not a crash.
        const Scale flat{5, 5, 0};
        QCOMPARE(LimitHeight(flat, 500, true, 312), 0);
        QCOMPARE(ValueHeight(flat, 500, 312), 0);
        int low = -1, high = -1;
        ColumnMinMax(flat, {5.0, 6.0}, WholeRecordWindow(2, 2, 1), 0, 312, &low, &high);
        QCOMPARE(low, 0);
        const Histogram h = CreateHistogram(flat, {5.0}, 1, 60, true);
        QCOMPARE(h.maxText, QStringLiteral("Max. #0"));
    }

    void aRangeFromTheScreenGraphIsNotConvertedTwice()
    {
        ScaleInput in;
        in.recordCount = 10;
        in.fromGraph = true;
        in.graphLow = 40;
        in.graphHigh = 52;
        in.celsius = false;
        const Scale s = CalculateScale(in);
        QCOMPARE(s.low, 40);
        QCOMPARE(s.high, 52);
    }

    void histogram_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<QString>("rangeText");
        QTest::addColumn<int>("fullestBin");
        // Axis -6..+6 step 1: bins of 0.5 degree from -6.0; -0.5..0.0 is bin 11.
        QTest::newRow("-0.5/0.0 band") << QList<double>{-0.3, -0.2, 0.7} << 3 << "Max. #2" << "-0.5/0.0°C" << 11;
        // Band edges fall on half degrees: 0.0 has no sign, +0.5 has one.
        QTest::newRow("0.0/+0.5 band") << QList<double>{0.2} << 1 << "Max. #1" << "0.0/+0.5°C" << 12;
        // Values in the first half-division are not counted.
        QTest::newRow("bin 0 uncounted") << QList<double>{-5.9, -5.8} << 2 << "Max. #0" << "-6.0/-5.5°C" << -1;
        QTest::newRow("no records") << QList<double>{} << 0 << "Max. #0" << " " << -1;
        // The header count is larger than the readings: only readings are read.
        QTest::newRow("count past readings") << QList<double>{1.2} << 500 << "Max. #1" << "+1.0/+1.5°C" << 14;
    }
    void histogram()
    {
        QFETCH(QList<double>, values);
        QFETCH(int, records);
        QFETCH(int, fullestBin);
        const Scale s{-6, 6, 1};
        const Histogram h = CreateHistogram(s, values, records, 60, true);
        QTEST(h.maxText, "maxText");
        QTEST(h.rangeText, "rangeText");
        if (fullestBin >= 0)
            QCOMPARE(h.bins[fullestBin], 60);
        QCOMPARE(h.bins[0], 0);
    }

    void heights()
    {
        // 8.00 C on a Fahrenheit axis 40..52: 312 x (4640 - 4000) / 1200 = 166.
        const Scale s{40, 52, 1};
        QCOMPARE(LimitHeight(s, 800, false, 312), 166);
        // A reading of 46.40 F lands at the same height.
        QCOMPARE(ValueHeight(s, 4640, 312), 166);
        QCOMPARE(LimitHeight(Scale{17, 29, 1}, 2300, true, 312), 156);
    }

    void columns()
    {
        const Scale s{0, 12, 1};
        // Fewer than 601 readings: one reading a column, never limited.
        QList<double> few{1.0, 20.0, 3.0};
        int low = 0, high = 0;
        ColumnMinMax(s, few, WholeRecordWindow(3, 3, 1), 300, 312, &low, &high);
        QCOMPARE(low, 520);  // 20 degrees above a 12-degree axis
        QCOMPARE(high, 520);
        // 1200 readings: two a column, limited to the axis.
        QList<double> many;
        for (int i = 0; i < 1200; ++i)
            many << (i == 2 ? 50.0 : i == 3 ? -5.0 : 6.0);
        ColumnMinMax(s, many, WholeRecordWindow(1200, 1200, 1), 1, 312, &low, &high);
        QCOMPARE(low, 0);
        QCOMPARE(high, 312);
        // A channel count of 0 never divides.
        ColumnMinMax(s, many, WholeRecordWindow(1200, 1200, 0), 0, 312, &low, &high);
        QCOMPARE(high, 156);
        // uTote: highest of the column, not limited.
        QCOMPARE(ColumnMax(s, many, 1200, 1, 312), 1300);
        QCOMPARE(ColumnMax(s, many, 5000, 599, 312), 0);  // count past the readings
    }

    void timeWindow()
    {
        QList<double> times;
        for (int i = 0; i < 2000; ++i)
            times << 1000.0 + 60 * i;
        // The first reading at or after the start, the last at or before the end.
        const ColumnWindow w = TimeRangeWindow(times, 1000.0 + 60 * 100 + 1, 1000.0 + 60 * 1900 + 1);
        QCOMPARE(w.first, 101);
        QCOMPARE(w.span, 1800);
        QCOMPARE(w.perColumn, 3);
        const ColumnWindow exact = TimeRangeWindow(times, 1000.0 + 60 * 100, 1000.0 + 60 * 160);
        QCOMPARE(exact.first, 100);
        QCOMPARE(exact.span, 61);
        const ColumnWindow none = TimeRangeWindow(times, 0, 10);
        QCOMPARE(none.first, 0);
        QCOMPARE(none.span, 0);
    }

    void divisionTimes()
    {
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0));
        QCOMPARE(DivisionTime(start, start.addSecs(1200), 6), start.addSecs(600));
        // A long recording: 65535 readings of a day do not overflow.
        const QDateTime stop = start.addSecs(qint64(65534) * 86400);
        QCOMPARE(DivisionTime(start, stop, 12), stop);
        QVERIFY(!DivisionTime(QDateTime(), stop, 3).isValid());
    }

    void q4LcdDriverUsesItsHeader()
    {
        Cq4Lcd driver(nullptr);
        driver.m_detachedSettings.modeCelsius = false;
        QList<quint16> words;
        Q4LcdImage::Load(&driver, Q4LcdImage::Header(words));
        // No records: the measuring range -40..80 C in Fahrenheit.
        driver.CalculateGraphPdf(nullptr);
        QCOMPARE(driver.m_graphMin, -40);
        QCOMPARE(driver.m_graphMax, 176);
        QCOMPARE(driver.m_graphStep, 18);
        QCOMPARE(driver.PlotHeight(), 312);
        loggerStruct logger;
        driver.CreateHistPdf(&logger);
        QCOMPARE(driver.m_histRangeText, QStringLiteral(" "));
        QCOMPARE(driver.m_histMaxText, QStringLiteral("Max. #0"));
        QCOMPARE(driver.CalculateGraphDateTime(0), QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC));
    }

    // The uTote axis spans the extremes of both sensors (internal block at 68,
    // external at 248; minimum +10, maximum +14).
    void uToteScaleSpansBothSensors_data()
    {
        QTest::addColumn<QList<int>>("extremes");  // internal min, max, external min, max (hundredths)
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("step");
        // 10..25: span 15, step 2, mid 17 -> 16.
        QTest::newRow("external lower") << QList<int>{2000, 2500, 1000, 2200} << 4 << 28 << 2;
        // 20..40: span 20, step 2, mid 30.
        QTest::newRow("external higher") << QList<int>{2000, 2500, 2100, 4000} << 18 << 42 << 2;
        // -5..30: span 35, step 3, mid 12.
        QTest::newRow("internal wider") << QList<int>{-500, 3000, 1000, 2000} << -6 << 30 << 3;
    }
    void uToteScaleSpansBothSensors()
    {
        QFETCH(QList<int>, extremes);
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = true;
        UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal({2100, 2200, 2300})));
        driver.SetS16(68 + 10, qint16(extremes.at(0)));
        driver.SetS16(68 + 14, qint16(extremes.at(1)));
        driver.SetS16(248 + 10, qint16(extremes.at(2)));
        driver.SetS16(248 + 14, qint16(extremes.at(3)));
        driver.CalculateGraphPdf(nullptr);
        QTEST(driver.m_graphMin, "low");
        QTEST(driver.m_graphMax, "high");
        QTEST(driver.m_graphStep, "step");
    }

    // Plot height (block 604) and longest histogram bar (block 730): the
    // template's values, 312 and 60 when the template left them 0.
    void uToteTemplateSizes_data()
    {
        QTest::addColumn<int>("plotField");
        QTest::addColumn<int>("barField");
        QTest::addColumn<int>("plotHeight");
        QTest::addColumn<int>("barLength");
        QTest::newRow("fall-backs") << 0 << 0 << 312 << 60;
        QTest::newRow("from the template") << 500 << 45 << 500 << 45;
    }
    void uToteTemplateSizes()
    {
        QFETCH(int, plotField);
        QFETCH(int, barField);
        QFETCH(int, plotHeight);
        QFETCH(int, barLength);
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = true;
        UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal({600, 600, 300})));
        driver.SetU16(604, quint16(plotField));
        driver.SetU16(730, quint16(barField));
        QCOMPARE(driver.PlotHeight(), plotHeight);
        QCOMPARE(driver.HistBarMaxLength(), barLength);
        // Both reach the graph: a reading at mid axis, the fullest bar.
        driver.m_graphMin = 0;
        driver.m_graphMax = 12;
        driver.m_graphStep = 1;
        loggerStruct logger;
        logger.dataY = {{6.0, 6.0, 3.0}};
        QCOMPARE(driver.GetDataForGraph(&logger, 0, 0), plotHeight / 2);
        driver.CreateHistPdf(&logger);
        QCOMPARE(driver.m_histBins[12], barLength);
        QCOMPARE(driver.m_histBins[6], barLength / 2);
    }

    // Column heights of either sensor: channel 1 reads the external probe's series.
    void uToteColumnsOfBothSensors()
    {
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = true;
        UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal({300, 300, 300})));
        driver.m_graphMin = 0;
        driver.m_graphMax = 12;
        driver.m_graphStep = 1;
        loggerStruct logger;
        logger.dataY = {{3.0, 3.0, 3.0}, {6.0, 9.0, 12.0}};
        QCOMPARE(driver.GetDataForGraph(&logger, 0, 0), 78);
        QCOMPARE(driver.GetDataForGraph(&logger, 0, 1), 156);
        QCOMPARE(driver.GetDataForGraph(&logger, 200, 1), 234);  // column 200 of 600: reading 1
        QCOMPARE(driver.GetDataForGraph(&logger, 599, 1), 312);
        QCOMPARE(driver.GetDataForGraph(&logger, 0, 2), ReportGraph::NoHeight);  // no third series
    }
};

VEXLO_TEST_MAIN(TestReportGraph)
#include "tst_reportgraph.moc"
