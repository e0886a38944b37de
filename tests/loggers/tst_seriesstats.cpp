// Highest, lowest and average of a channel's series, the rule every family uses.
#include "kit/testmain.h"

#include "loggers/common/seriesstats.h"

#include <cmath>
#include <limits>

namespace {

// Compares NaN as equal to NaN: an empty series may leave "no average".
bool SameValue(double a, double b)
{
    // Plain == is false for two NaNs, so that pair is tested first; a NaN against a number still
    // counts as different. Everything else must match exactly, with no tolerance.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace

// The first two tests call Series::Compute on a bare SeriesStats with a table of series; the last
// goes through a loggerStruct, where the channel number picks the fields to fill.
class TestSeriesStats : public QObject
{
    Q_OBJECT

private slots:
    // The start columns hold what the caller puts into the struct before the call, the later ones
    // what must be there afterwards. An index of -1 means that no sample took the place of the
    // start value.
    void compute_data()
    {
        // As a start average NaN stands for "none yet", so a row that expects a number shows that
        // the average was really written.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<QList<double>>("series");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<double>("startHigh");
        QTest::addColumn<double>("startLow");
        QTest::addColumn<double>("startAverage");
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("highIndex");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("lowIndex");
        QTest::addColumn<double>("average");

        // With no samples all three start figures come back unchanged, whether the average was a
        // number, NaN or 0.0. The highest starts at the low end, -40, and the lowest at the high
        // end, 85.
        QTest::newRow("empty keeps a kept average") << QList<double>() << 0 << false << -40.0 << 85.0 << 21.5
                                                    << -40.0 << -1 << 85.0 << -1 << 21.5;
        QTest::newRow("empty keeps no average") << QList<double>() << 0 << false << -40.0 << 85.0 << nan
                                                << -40.0 << -1 << 85.0 << -1 << nan;
        QTest::newRow("empty trip keeps the no-value marks") << QList<double>() << 0 << false << -20000.0
                                                             << 20000.0 << 0.0 << -20000.0 << -1 << 20000.0
                                                             << -1 << 0.0;
        QTest::newRow("one sample") << QList<double>{4.5} << 1 << false << -40.0 << 85.0 << nan << 4.5 << 0
                                    << 4.5 << 0 << 4.5;
        // 7.0 lies at 1 and 3, and 1.0 at 2 and 4: a later equal sample must not move the index.
        // The average is 19 / 5 = 3.8.
        QTest::newRow("first of equal extremes keeps its index")
            << QList<double>{3.0, 7.0, 1.0, 7.0, 1.0} << 5 << false << -40.0 << 85.0 << nan << 7.0 << 1 << 1.0
            << 2 << 3.8;
        QTest::newRow("copied point of a single sample not counted")
            << QList<double>{10.0, 10.0} << 1 << false << -40.0 << 85.0 << nan << 10.0 << 0 << 10.0 << 0
            << 10.0;
        // The average is divided by the samples read, not by the count passed in: (2 + 4) / 2 = 3,
        // where 6 / 9 would be wrong.
        QTest::newRow("count beyond the series") << QList<double>{2.0, 4.0} << 9 << false << -40.0 << 85.0
                                                 << nan << 4.0 << 1 << 2.0 << 0 << 3.0;
        // 212 °F and 32 °F are 100 °C and 0 °C; the average stays in °F.
        QTest::newRow("Fahrenheit series, extremes in Celsius")
            << QList<double>{32.0, 212.0} << 2 << true << -40.0 << 85.0 << nan << 100.0 << 1 << 0.0 << 0
            << 122.0;
        // A recording lying at an end of its measuring range still has both extremes.
        QTest::newRow("samples at the lower range end") << QList<double>{-40.0, -40.0} << 2 << false << -40.0
                                                        << 85.0 << nan << -40.0 << 0 << -40.0 << 0 << -40.0;
        // The lowest already starts at 85, so a sample equal to the start value must still be
        // taken and give index 0; a strict "less than" against the start value alone would leave
        // -1.
        QTest::newRow("samples at the upper range end") << QList<double>{85.0, 85.0} << 2 << false << -40.0
                                                        << 85.0 << nan << 85.0 << 0 << 85.0 << 0 << 85.0;
        // Start values of 100 and -100 enclose both samples, so neither extreme is replaced. The
        // average does not depend on them: (-50 + 90) / 2 = 20.
        QTest::newRow("samples inside the start values leave no index")
            << QList<double>{-50.0, 90.0} << 2 << false << 100.0 << -100.0 << nan << 100.0 << -1 << -100.0
            << -1 << 20.0;
    }
    void compute()
    {
        QFETCH(QList<double>, series);
        QFETCH(int, count);
        QFETCH(bool, fahrenheit);
        QFETCH(double, startHigh);
        QFETCH(double, startLow);
        QFETCH(double, startAverage);
        SeriesStats stats;
        // The start values go in before the call because Compute measures the samples against them
        // and leaves them standing when there are none.
        stats.highest = startHigh;
        stats.lowest = startLow;
        stats.average = startAverage;
        Series::Compute(&stats, series, count, fahrenheit);
        QTEST(stats.highest, "highest");
        // The cast gives QTEST the same type as the int column, which the fetch by column name
        // requires.
        QTEST(int(stats.highIndex), "highIndex");
        QTEST(stats.lowest, "lowest");
        QTEST(int(stats.lowIndex), "lowIndex");
        QFETCH(double, average);
        QVERIFY2(SameValue(stats.average, average), qPrintable(QString::number(stats.average)));
    }

    // A logger's sensor-fault mark is no reading: it counts in neither the
    // extremes nor the average, in either unit; a series of marks only keeps
    // the caller's figures, as an empty one does.
    void faultMarksLeftOut_data()
    {
        // The mark is given in °C in every row, even where the series itself is in °F.
        QTest::addColumn<QList<double>>("series");
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<double>("mark");  // °C
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("highIndex");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<int>("lowIndex");
        QTest::addColumn<double>("average");
        // The mark is skipped but keeps its place in the numbering: -22 stays at index 2. The
        // average divides by the two real readings, (-20 - 22) / 2 = -21.
        QTest::newRow("mark among readings") << QList<double>{-20.0, -50.0, -22.0} << false << -50.0 << -20.0 << 0
                                             << -22.0 << 2 << -21.0;
        // -58 °F is the -50 °C mark; -4 °F and -7.6 °F are -20 °C and -22 °C.
        QTest::newRow("mark among readings, °F") << QList<double>{-4.0, -58.0, -7.6} << true << -50.0 << -20.0 << 0
                                                 << -22.0 << 2 << -5.8;
        // With the mark at -300 the -50 is an ordinary reading: it becomes the lowest, and the
        // average is (4 - 50) / 2 = -23.
        QTest::newRow("another model's mark: -50 is a reading")
            << QList<double>{4.0, -50.0} << false << -300.0 << 4.0 << 0 << -50.0 << 1 << -23.0;
        QTest::newRow("marks only") << QList<double>{-50.0, -50.0} << false << -50.0 << -20000.0 << -1 << 20000.0
                                    << -1 << 0.0;
    }
    void faultMarksLeftOut()
    {
        QFETCH(QList<double>, series);
        QFETCH(bool, fahrenheit);
        QFETCH(double, mark);
        SeriesStats stats;
        // These start values lie far outside the readings in the table, so the first real reading
        // replaces both, and a series of marks only is recognised by their still being there.
        stats.highest = -20000;
        stats.lowest = 20000;
        stats.average = 0;
        // The count is the full series size, marks included; leaving them out is up to Compute.
        Series::Compute(&stats, series, series.size(), fahrenheit, mark);
        QTEST(stats.highest, "highest");
        QTEST(int(stats.highIndex), "highIndex");
        QTEST(stats.lowest, "lowest");
        QTEST(int(stats.lowIndex), "lowIndex");
        QFETCH(double, average);
        // Six decimals are compared, since sums such as (-4 - 7.6) / 2 = -5.8 need not be exact in
        // binary.
        QCOMPARE(QString::number(stats.average, 'f', 6), QString::number(average, 'f', 6));
    }

    // The steps share one record and build on each other: reset, then an empty channel 1, then a
    // filled channel 2.
    void recordChannels()
    {
        // The two channels get different ranges and averages, so a value written to the wrong
        // channel shows up.
        loggerStruct logger;
        logger.rangeLow1 = -40;
        logger.rangeHigh1 = 85;
        logger.rangeLow2 = 0;
        logger.rangeHigh2 = 100;
        logger.avgValue1 = 1.5;
        logger.avgValue2 = 2.5;
        Series::ResetExtremes(&logger);
        // After the reset each maximum holds the low end of its range and each minimum the high
        // end, so a reading within the range can replace either.
        QCOMPARE(logger.maxValue1, -40.0);
        QCOMPARE(logger.minValue1, 85.0);
        QCOMPARE(logger.maxValue2, 0.0);
        QCOMPARE(logger.minValue2, 100.0);
        QCOMPARE(logger.maxSampleIndex2, -1);
        // Averages survive the reset and an empty channel.
        QCOMPARE(logger.avgValue1, 1.5);
        Series::Compute(&logger, 1, QList<double>(), 0, false);
        QCOMPARE(logger.avgValue1, 1.5);
        QCOMPARE(logger.maxSampleIndex1, -1);

        // Channel 2 is filled without touching channel 1.
        Series::Compute(&logger, 2, QList<double>{40.0, 60.0, 20.0}, 3, false);
        // Of 40, 60, 20 the peak is at index 1 and the low at index 2; the average is 120 / 3 =
        // 40.
        QCOMPARE(logger.maxValue2, 60.0);
        QCOMPARE(logger.maxSampleIndex2, 1);
        QCOMPARE(logger.minValue2, 20.0);
        QCOMPARE(logger.minSampleIndex2, 2);
        QCOMPARE(logger.avgValue2, 40.0);
        // Channel 1 still holds its reset maximum and its kept average.
        QCOMPARE(logger.maxValue1, -40.0);
        QCOMPARE(logger.avgValue1, 1.5);
    }
};

VEXLO_TEST_MAIN(TestSeriesStats)
#include "tst_seriesstats.moc"
