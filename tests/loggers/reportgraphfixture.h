// What the report-graph tests of the two-channel families share: a driver
// with a record of even series, the histogram and humidity-height checks, and
// the report ranges the preferences edit, each family naming its own fields.
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "shared/loggerstruct.h"

#include <QDateTime>
#include <QList>
#include <QTest>

#include <algorithm>
#include <functional>

namespace ReportGraphFixture {

// A family's driver and a record.
template <class Driver>
struct Fixture {
    Driver driver{nullptr};
    loggerStruct logger;

    // The header's record count at recordsAt for samples per channel, and the
    // record's series: one a minute from start, every reading 20.
    void Series(int samples, int channels, int recordsAt, const QDateTime &start)
    {
        driver.SetU16(recordsAt, quint16(samples * channels));
        logger.channelCount = channels;
        QList<double> times;
        const double first = double(start.toSecsSinceEpoch());
        for (int i = 0; i < samples; ++i)
            times << first + 60.0 * i;
        logger.dataX = {times};
        for (int c = 0; c < std::max(channels, 1); ++c)
            logger.dataY << QList<double>(samples, 20.0);
    }
    void Axis(int low, int high, int step)
    {
        driver.m_graphMin = low;
        driver.m_graphMax = high;
        driver.m_graphStep = step;
    }
};

// The axis f's driver drew: the row's "low", "high" and "step".
template <class Driver>
void CheckAxis(const Fixture<Driver> &f)
{
    QTEST(f.driver.m_graphMin, "low");
    QTEST(f.driver.m_graphMax, "high");
    QTEST(f.driver.m_graphStep, "step");
}

// The columns of a table of limit heights: the display unit, the axis from
// axisLow in 12 steps of axisStep, a limit (hundredths of a degree Celsius)
// and its height above the plot's bottom.
inline void AddHeightColumns()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("axisLow");
    QTest::addColumn<int>("axisStep");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("height");
}

// The row's limit drawn at its height on the row's axis.
template <class Driver>
void CheckLimitHeight(Fixture<Driver> &f)
{
    QFETCH(int, axisLow);
    QFETCH(int, axisStep);
    QFETCH(int, limit);
    f.Axis(axisLow, axisLow + 12 * axisStep, axisStep);
    QTEST(f.driver.Val2Graph(limit), "height");
}

// The columns of a histogram table after the family's own: the axis from
// axisLow in 12 steps of axisStep, the readings, the texts drawn with the bars
// and the fullest band (none when negative).
inline void AddHistogramColumns()
{
    QTest::addColumn<int>("axisLow");
    QTest::addColumn<int>("axisStep");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("rangeText");
    QTest::addColumn<int>("fullestBin");
}

// The histogram of the row's values on the series `series` of f (of
// channels) for the page: the row's texts, band 0 never counted and the
// fullest band at 60 points.
template <class Driver>
void CheckHistogram(Fixture<Driver> &f, int recordsAt, int series, int channels, int page)
{
    QFETCH(int, axisLow);
    QFETCH(int, axisStep);
    QFETCH(QList<double>, values);
    QFETCH(int, fullestBin);
    f.driver.SetU16(recordsAt, quint16(values.size() * std::max(channels, 1)));
    f.logger.dataY[series] = values;
    f.Axis(axisLow, axisLow + 12 * axisStep, axisStep);
    f.driver.CreateHistPdf(&f.logger, page);
    QTEST(f.driver.m_histMaxText, "maxText");
    QTEST(f.driver.m_histRangeText, "rangeText");
    QCOMPARE(f.driver.m_histBins[0], 0);
    if (fullestBin >= 0)
        QCOMPARE(f.driver.m_histBins[fullestBin], 60);
}

// Humidity limits on the humidity page, 2 points lower: 80 % of 0..100; the
// field table's plot height (at plotHeightAt) counts.
template <class Driver>
void CheckHumidityHeights(Fixture<Driver> &f, int plotHeightAt)
{
    f.Axis(0, 100, 10);
    QCOMPARE(f.driver.Hum2Graph(8000), 248);
    QCOMPARE(f.driver.Val2GraphBookmark(8000), 249);
    f.driver.SetU16(plotHeightAt, 200);
    QCOMPARE(f.driver.Hum2Graph(8000), 158);
}

// Where a family keeps the report range of its first page (set, top, end)
// and the bottom of its second, how it draws the first page's axis and sets
// its extremes (hundredths).
template <class Driver>
struct RangeFields {
    bool Driver::*set1;
    double Driver::*top1;
    QDateTime Driver::*end1;
    double Driver::*bottom2;
    std::function<void(Driver &)> calculate1;
    std::function<void(Driver &, int lowest, int highest)> extremes1;
};

// The report ranges of a one-channel temperature logger f shown in
// Fahrenheit (series from start) and a humidity logger h: the page edits in
// the display unit, the driver keeps degrees Celsius; a range set by hand is
// not reset; an automatic one becomes the whole recording on the automatic
// axis of extremes 18.50 / highest (automaticLow..automaticHigh F);
// humidity is never converted.
template <class Driver>
void CheckReportRanges(Fixture<Driver> &f, Fixture<Driver> &h, const QDateTime &start, const RangeFields<Driver> &at,
                       int highest, double automaticLow, double automaticHigh)
{
    QVERIFY(f.driver.HasReportRange(0));
    QVERIFY(!f.driver.HasReportRange(1));
    QVERIFY(h.driver.HasReportRange(1));

    CLoggerDriver::reportRange range;
    range.manual = true;
    range.start = start.addSecs(60);
    range.end = start.addSecs(480);
    range.low = 60;
    range.high = 84;
    f.driver.SetReportRange(0, range);
    QVERIFY(f.driver.*at.set1);
    QCOMPARE(f.driver.*at.top1, (84 - 32) * 5.0 / 9.0);
    QCOMPARE(f.driver.*at.end1, range.end);
    const CLoggerDriver::reportRange back = f.driver.ReportRange(0);
    QCOMPARE(back.high, 84.0);
    QCOMPARE(back.low, 60.0);
    QVERIFY(back.manual);
    // The report draws what the page shows: 60..84 F, step 2.
    at.calculate1(f.driver);
    QCOMPARE(f.driver.m_graphMin, 60);
    QCOMPARE(f.driver.m_graphMax, 84);
    f.driver.ResetReportRange(0);
    QCOMPARE(f.driver.ReportRange(0).high, 84.0);

    f.driver.*at.set1 = false;
    at.extremes1(f.driver, 1850, highest);
    f.driver.ResetReportRange(0);
    const CLoggerDriver::reportRange automatic = f.driver.ReportRange(0);
    QVERIFY(!automatic.manual);
    QCOMPARE(automatic.low, automaticLow);
    QCOMPARE(automatic.high, automaticHigh);
    QCOMPARE(automatic.start, start);

    range.low = 20;
    range.high = 80;
    h.driver.SetReportRange(1, range);
    QCOMPARE(h.driver.*at.bottom2, 20.0);
    QCOMPARE(h.driver.ReportRange(1).high, 80.0);
    QVERIFY(!(h.driver.*at.set1));
}

}  // namespace ReportGraphFixture
