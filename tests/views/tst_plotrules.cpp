// Rules of the measurement graph without a widget: automatic range, statistics
// of the visible range, common time base, record under a time, cursor sort.
#include "kit/testmain.h"

#include "shared/loggerstruct.h"
#include "views/plotrules.h"

#include <cmath>

namespace {

// A one-channel record: samples every interval seconds from t0, values as given
// in the display unit, range -40 to 85 °C.
loggerStruct Record(const QList<double> &values, quint16 family = LoggerType::q4Lcd, double interval = 60,
                    double t0 = 1709629200)
{
    loggerStruct l;
    l.loggerType = family;
    l.rangeLow1 = -40;
    l.rangeHigh1 = 85;
    l.rangeLow2 = 0;
    l.rangeHigh2 = 100;
    l.showChannel1 = 1;
    l.channelCount = 1;
    // Counts the values of the single channel. Tests that append a second list leave it as it is
    // unless they set it themselves.
    l.recordCount = int(values.size());
    // The field takes whole seconds, while the time list below keeps the interval as given.
    // Interval 0 gives a list of equal times.
    l.samplingInterval = quint32(interval);
    QList<double> times;
    for (int i = 0; i < values.size(); ++i)
        times.append(t0 + interval * i);
    // One inner list per channel; a second channel is made by appending to dataY.
    l.dataX = {times};
    l.dataY = {values};
    return l;
}

}  // namespace

// Calls the PlotRules functions directly with small records and lists whose results can be worked
// out by hand. Each test builds its own data, so the order of the tests doesn't matter. Times are
// in seconds, and record values are in the display unit, which is °C or °F depending on the
// celsius flag passed along.
class TestPlotRules : public QObject
{
    Q_OBJECT

private slots:
    // Bounds are expected on multiples of the step 5. Positive values go outwards to the nearest
    // one: 2.3 to 7.9 gives 0 to 10, and exactly 10 stays 10.
    void autoRange_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::newRow("2.3 to 7.9") << QList<double>{2.3, 5.0, 7.9} << true << "d4UveRo" << 0 << 10;
        QTest::newRow("max exactly 10") << QList<double>{2.0, 10.0} << true << "d4UveRo" << 0 << 10;
        QTest::newRow("max 10.5") << QList<double>{2.0, 10.5} << true << "d4UveRo" << 0 << 15;
        // A negative maximum gets one step more than the next multiple: -3.2 gives 5, not 0, and
        // -12.5 in the next row gives -5, not -10. A negative minimum already on a multiple also
        // moves a step out, here from -20 to -25.
        QTest::newRow("largest -3.2") << QList<double>{-20.0, -3.2} << true << "d4UveRo" << -25 << 5;
        QTest::newRow("largest -12.5") << QList<double>{-30.0, -12.5} << true << "d4UveRo" << -35 << -5;
        QTest::newRow("smallest -3.2") << QList<double>{-3.2, 4.0} << true << "d4UveRo" << -5 << 5;
        QTest::newRow("smallest exactly -10") << QList<double>{-10.0, 4.0} << true << "d4UveRo" << -15 << 5;
        // Only gap marks: the start values come out unchanged, max below min.
        QTest::newRow("all at -300") << QList<double>{-300.0, -300.0} << true << "d4UveRo" << 85 << -35;
        // The -50 drops out and only 3.0 counts, which gives 0 to 5. The model name alone makes
        // the difference to the next row, where -50 is a reading and the lower bound becomes -55.
        QTest::newRow("-50 is a gap for E models") << QList<double>{-50.0, 3.0} << true << "d4UveRoE" << 0 << 5;
        QTest::newRow("-50 is a value otherwise") << QList<double>{-50.0, 3.0} << true << "d4UveRo" << -55 << 5;
        // °F: range -40..185 °F; the mark -300 °C is -508 °F.
        QTest::newRow("fahrenheit") << QList<double>{50.0, 60.0} << false << "d4UveRo" << 50 << 60;
        QTest::newRow("fahrenheit gap") << QList<double>{-508.0, 61.0} << false << "d4UveRo" << 60 << 65;
        QTest::newRow("NaN ignored") << QList<double>{qQNaN(), 3.0} << true << "d4UveRo" << 0 << 5;
    }
    // The gap rule comes from the model name through UsesGapThreshold50(), so a row tests both
    // functions together. The status word is 0, as there is no second channel to switch on.
    void autoRange()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, celsius);
        QFETCH(QString, model);
        QFETCH(int, lower);
        QFETCH(int, upper);
        loggerStruct l = Record(values);
        l.modelName = model;
        const auto bounds =
            PlotRules::GetAutoRange(l, 5, celsius, PlotRules::UsesGapThreshold50(model), 0);
        QCOMPARE(bounds.first, lower);
        QCOMPARE(bounds.second, upper);
    }

    // The second list is read up to recordCount / channelCount, but never past its end.
    void autoRangeSecondChannel_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("upper");
        QTest::newRow("uTote always") << int(LoggerType::uTote) << 0u << 100;
        // The same bit that brings in humidity for q4Mu in the next row must have no effect for
        // this family.
        QTest::newRow("q4Lcd never") << int(LoggerType::q4Lcd) << (1u << 26) << 5;
        QTest::newRow("q4Mu humidity") << int(LoggerType::q4Mu) << (1u << 26) << 100;
        QTest::newRow("q4Mu without humidity bit") << int(LoggerType::q4Mu) << 0u << 5;
        QTest::newRow("q4LcdMu light") << int(LoggerType::q4LcdMu) << (1u << 27) << 100;
    }
    // The first channel ends at 4 and alone gives an upper bound of 5; the second reaches 99 and
    // gives 100. The upper bound therefore tells whether the second list was taken into account.
    void autoRangeSecondChannel()
    {
        QFETCH(int, family);
        QFETCH(quint32, status);
        QFETCH(int, upper);
        loggerStruct l = Record({1.0, 2.0, 3.0, 4.0}, quint16(family));
        l.recordCount = 1000;  // the header says more than the lists hold
        l.showChannel2 = 1;
        l.dataY.append(QList<double>{10.0, 99.0});
        QCOMPARE(PlotRules::GetAutoRange(l, 5, true, false, status).second, upper);
    }

    void viewStatistics_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<int>("maxIndex");
        QTest::addColumn<int>("minIndex");
        QTest::addColumn<double>("average");
        const qint64 t0 = 1709629200;
        QList<double> ramp;
        // Gives 10, 11, 50, 13, 14, 15, 16, 17, -5, 19: a slow rise with one clear maximum at
        // index 2 and one clear minimum at index 8.
        for (int i = 0; i < 10; ++i)
            ramp.append(i == 2 ? 50.0 : (i == 8 ? -5.0 : 10.0 + i));
        // Both ends of the view count: 180 to 360 s holds samples 3 to 6, the values 13 to 16,
        // with an average of 14.5. The extremes at 2 and 8 lie outside.
        QTest::newRow("middle view") << ramp << true << t0 + 180 << t0 + 360 << 6 << 3 << 14.5;
        // An average of 0.0 tells the test function to skip the average, not to expect zero.
        QTest::newRow("whole recording") << ramp << true << t0 << t0 + 540 << 2 << 8 << 0.0;
        // With no sample in view the indexes become -1 and the averages NaN, so that old figures
        // don't remain.
        QTest::newRow("empty view") << ramp << true << t0 - 600 << t0 - 60 << -1 << -1 << qQNaN();
        QList<double> flat(30, 5.0);
        flat[10] = flat[20] = 30.0;
        flat[12] = flat[22] = 1.0;
        // Of equal extremes the first counts: 10 and not 20 for the maximum, 12 and not 22 for the
        // minimum. The view ends after the last sample, which is at 1740 s.
        QTest::newRow("equal extremes at 10 and 20") << flat << true << t0 << t0 + 1800 << 10 << 12 << 0.0;
        // Above 85 °F: compared in °C against the °C range, so Min is found.
        QTest::newRow("fahrenheit above 85") << QList<double>{90.0, 95.0, 100.0} << false << t0 << t0 + 120 << 2
                                             << 0 << 95.0;
    }
    void viewStatistics()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, celsius);
        QFETCH(qint64, left);
        QFETCH(qint64, right);
        QFETCH(int, maxIndex);
        QFETCH(int, minIndex);
        QFETCH(double, average);
        loggerStruct l = Record(values);
        PlotRules::viewStatisticsInput in;
        in.left = left;
        in.right = right;
        in.celsius = celsius;
        PlotRules::RecalculateViewStatistics(&l, in);
        QCOMPARE(l.maxSampleIndex1, maxIndex);
        QCOMPARE(l.minSampleIndex1, minIndex);
        // NaN is unequal even to itself, so it is asked for with isnan() before any comparison of
        // numbers.
        if (std::isnan(average)) {
            QVERIFY(std::isnan(l.avgValue1));
            QVERIFY(std::isnan(l.mktValue1));
        } else if (average != 0.0) {
            QVERIFY(qAbs(l.avgValue1 - average) < 1e-9);
        }
        // The maximum is stored in °C even when the display unit is °F: 100 °F is expected as
        // about 37.78, while the average of the same row stays 95 in °F. An index of -1 would be
        // out of range for at().
        if (maxIndex >= 0)
            QVERIFY(qAbs(l.maxValue1 - PlotRules::ToCelsius(values.at(maxIndex), celsius)) < 1e-9);
        // A one-channel logger has no second-channel statistics.
        QCOMPARE(l.maxSampleIndex2, -1);
        QCOMPARE(l.minSampleIndex2, -1);
        QVERIFY(std::isnan(l.avgValue2));
    }

    // MKT is taken over °C and stored in the display unit.
    void mktInDisplayUnit()
    {
        // With constant readings the mean kinetic temperature is that reading itself, so 20 °C and
        // the equal 68 °F can be expected without working through the formula.
        loggerStruct c = Record({20.0, 20.0, 20.0});
        loggerStruct f = Record({68.0, 68.0, 68.0});
        PlotRules::viewStatisticsInput in;
        in.left = 0;
        // Later than the times Record() gives, so together with left 0 the view holds the whole
        // record.
        in.right = 2000000000;
        // Uses the default of in.celsius, which this record relies on being °C; only the second
        // call sets the flag.
        PlotRules::RecalculateViewStatistics(&c, in);
        in.celsius = false;
        PlotRules::RecalculateViewStatistics(&f, in);
        QVERIFY(qAbs(c.mktValue1 - 20.0) < 0.01);
        QVERIFY(qAbs(f.mktValue1 - 68.0) < 0.01);
    }

    // A reading below absolute zero (a probe fault) is no temperature: the MKT of
    // the view is that of the readings around it, in either unit.
    void mktOfTheViewLeavesOutImpossibleReadings_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("mkt");
        QTest::newRow("celsius") << QList<double>{5.0, -327.68, 5.0} << true << 5.0;
        // The same readings as in the row above, converted: 41 °F is 5 °C and -557.824 °F is
        // -327.68 °C, both below absolute zero.
        QTest::newRow("fahrenheit") << QList<double>{41.0, -557.824, 41.0} << false << 41.0;
    }
    void mktOfTheViewLeavesOutImpossibleReadings()
    {
        QFETCH(QList<double>, values);
        QFETCH(bool, celsius);
        QFETCH(double, mkt);
        loggerStruct l = Record(values);
        PlotRules::viewStatisticsInput in;
        in.left = 0;
        in.right = 2000000000;
        in.celsius = celsius;
        PlotRules::RecalculateViewStatistics(&l, in);
        // The tolerance is far smaller than any shift a wrongly included reading would cause, and
        // the message shows the value found.
        QVERIFY2(qAbs(l.mktValue1 - mkt) < 0.01, qPrintable(QString::number(l.mktValue1)));
    }

    // The view holds samples 1 to 3, but the second list ends at index 2. So 70 and 50 remain,
    // with their average 60, and sample 3 must not be read. channelCount is still 1 here: the
    // second list itself is enough for its statistics.
    void secondChannelInView()
    {
        loggerStruct l = Record({1, 2, 3, 4});
        l.dataY.append(QList<double>{40, 70, 50});  // shorter than the first
        PlotRules::viewStatisticsInput in;
        in.left = 1709629200 + 60;
        in.right = 1709629200 + 240;
        PlotRules::RecalculateViewStatistics(&l, in);
        QCOMPARE(l.maxSampleIndex2, 1);
        QCOMPARE(l.minSampleIndex2, 2);
        QCOMPARE(l.avgValue2, 60.0);
    }

    // First two samples less than a second apart, or fewer than two: nothing changes.
    void statisticsUnchangedWithoutInterval()
    {
        loggerStruct l = Record({1, 2, 3}, LoggerType::q4Lcd, 0);
        // Values no calculation on this record would give, so finding them again shows that the
        // fields weren't touched.
        l.maxSampleIndex1 = 7;
        l.avgValue1 = 42;
        PlotRules::viewStatisticsInput in;
        in.right = 2000000000;
        PlotRules::RecalculateViewStatistics(&l, in);
        QCOMPARE(l.maxSampleIndex1, 7);
        QCOMPARE(l.avgValue1, 42.0);
        // A single sample has no second time to form an interval with, so it too must leave the
        // fields alone.
        loggerStruct one = Record({1});
        one.avgValue1 = 42;
        PlotRules::RecalculateViewStatistics(&one, in);
        QCOMPARE(one.avgValue1, 42.0);
    }

    // On the common time base a sample is in view by its common key.
    void statisticsOnCommonTimes()
    {
        // The record's own times lie years after the common origin, so judged by them no sample
        // would be in this view. By the common keys samples 1 and 2 are in it, the values 9 and 3,
        // with an average of 6.
        loggerStruct l = Record({1, 9, 3, 4});
        const QList<double> common = {PlotRules::CommonTimeOrigin, PlotRules::CommonTimeOrigin + 60,
                                      PlotRules::CommonTimeOrigin + 120};
        PlotRules::viewStatisticsInput in;
        in.left = qint64(PlotRules::CommonTimeOrigin) + 60;
        in.right = qint64(PlotRules::CommonTimeOrigin) + 600;
        // Only a pointer is handed over, so the list must live until the call has returned.
        in.commonTimes = &common;
        PlotRules::RecalculateViewStatistics(&l, in);
        QCOMPARE(l.maxSampleIndex1, 1);
        QCOMPARE(l.minSampleIndex1, 2);  // sample 3 has no common key
        QCOMPARE(l.avgValue1, 6.0);
    }

    void commonTimes_data()
    {
        QTest::addColumn<QList<double>>("first");
        QTest::addColumn<QList<double>>("second");
        QTest::addColumn<qsizetype>("longestValues");
        QTest::addColumn<bool>("built");
        QTest::addColumn<qsizetype>("keyCount");
        QTest::addColumn<double>("span");
        // Without a usable interval no keys are built, yet the span is still reported: 600 s from
        // the second list.
        QTest::newRow("interval 0") << QList<double>{100, 100, 100} << QList<double>{0, 600} << qsizetype(3) << false
                                    << qsizetype(1) << 600.0;
        QTest::newRow("one sample") << QList<double>{100} << QList<double>{0, 600} << qsizetype(3) << false
                                    << qsizetype(1) << 600.0;
        // The span is that of the longer recording, 300 s, and the spacing 60 s, which makes 300 /
        // 60 + 1 = 6 keys.
        QTest::newRow("60 s, second longer") << QList<double>{0, 60, 120} << QList<double>{0, 300} << qsizetype(6)
                                             << true << qsizetype(6) << 300.0;
        // 1 s against one day: the keys stop at the longest value list.
        QTest::newRow("1 s with 1 day") << QList<double>{0, 1} << QList<double>{0, 86400} << qsizetype(2) << true
                                        << qsizetype(2) << 86400.0;
    }
    // The list starts with a single 42.0, so the caller can be seen to keep its old keys when
    // nothing is built and to get them replaced, not extended, when it is.
    void commonTimes()
    {
        QFETCH(QList<double>, first);
        QFETCH(QList<double>, second);
        QFETCH(qsizetype, longestValues);
        QFETCH(bool, built);
        QFETCH(qsizetype, keyCount);
        QFETCH(double, span);
        QList<double> keys = {42.0};
        double d = 0;
        QCOMPARE(PlotRules::BuildCommonTimes({&first, &second}, longestValues, &keys, &d), built);
        QCOMPARE(keys.size(), keyCount);
        QCOMPARE(d, span);
        if (built) {
            QCOMPARE(keys.first(), 946684800.0);  // 2000-01-01 00:00:00 UTC
            // Reads two keys and two times, which is possible only in the rows where keys were
            // built; the row with one sample has no second time.
            QCOMPARE(keys.at(1) - keys.at(0), first.at(1) - first.at(0));
        } else {
            QCOMPARE(keys.first(), 42.0);
        }
    }

    // The records are at 0, 60 and 120 s. The nearest one wins, and times outside are held to the
    // first or last record.
    void recordUnderTime_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<int>("record");
        QTest::newRow("20 s after the first") << 20.0 << 0;
        QTest::newRow("40 s after the first") << 40.0 << 1;
        QTest::newRow("tie goes to the later") << 30.0 << 1;
        QTest::newRow("before the first") << -100.0 << 0;
        QTest::newRow("after the last") << 1000.0 << 2;
    }
    void recordUnderTime()
    {
        QFETCH(double, time);
        QFETCH(int, record);
        QCOMPARE(PlotRules::RecordUnderTime({0, 60, 120}, time), record);
        // Without records the answer is -1, whereas RecordAtTime() below gives 0 for an empty
        // list.
        QCOMPARE(PlotRules::RecordUnderTime({}, time), -1);
    }

    // The record under the mouse is the one the cursor names: the nearest
    // reading, one past the last beyond it, never the second point drawn for a
    // single reading.
    void recordAtTime_data()
    {
        QTest::addColumn<double>("time");
        QTest::addColumn<double>("interval");  // of the keys, from 1000
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("record");
        QTest::newRow("left of the first") << 900.0 << 60.0 << 10 << 10 << 0;
        // The keys run 1000, 1060, 1120 and so on. 1130 is 10 s past key 2 and 50 s before key 3;
        // 1110 in the next row is 10 s before key 2.
        QTest::newRow("inside, nearer the earlier") << 1130.0 << 60.0 << 10 << 10 << 2;
        QTest::newRow("inside, nearer the later") << 1110.0 << 60.0 << 10 << 10 << 2;
        // The last key is 1540, and 20 s beyond it still belongs to record 9. Far beyond it, in
        // the next row, the answer is 10, one past the last, so a caller must not use it as an
        // index unchecked.
        QTest::newRow("just after the last") << 1560.0 << 60.0 << 10 << 10 << 9;
        QTest::newRow("beyond the last") << 99999.0 << 60.0 << 10 << 10 << 10;
        QTest::newRow("interval 0") << 1000.0 << 0.0 << 10 << 10 << 0;
        QTest::newRow("no records") << 1130.0 << 60.0 << 10 << 0 << 0;
        QTest::newRow("no keys") << 1130.0 << 60.0 << 0 << 10 << 0;
        // The time lies exactly on the second key, but with one sample the answer must stay 0.
        QTest::newRow("one reading drawn as two points") << 1060.0 << 60.0 << 2 << 1 << 0;
        // The shorter of the two counts sets the limit: 10 keys, although 20 records are claimed.
        QTest::newRow("more records than keys") << 99999.0 << 60.0 << 10 << 20 << 10;
        QTest::newRow("time not a number") << qQNaN() << 60.0 << 10 << 10 << 0;
    }
    void recordAtTime()
    {
        QFETCH(double, time);
        QFETCH(double, interval);
        QFETCH(int, keys);
        QFETCH(int, samples);
        QFETCH(int, record);
        QList<double> list;
        for (int i = 0; i < keys; ++i)
            list << 1000.0 + interval * i;
        QCOMPARE(PlotRules::RecordAtTime(list, time, samples), record);
    }

    // recordCount counts the values of all channels together, so 20 values of two channels are 10
    // samples. The result is never more than the number of times, and a channel count of 0 must
    // not lead to a division by zero.
    void sampleCount_data()
    {
        QTest::addColumn<int>("times");
        QTest::addColumn<int>("recordCount");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("samples");
        QTest::newRow("one channel") << 10 << 10 << 1 << 10;
        QTest::newRow("values of two channels") << 10 << 20 << 2 << 10;
        // 2 values shared by 2 channels are one reading, although the graph has two times for it.
        QTest::newRow("one reading drawn as two points") << 2 << 2 << 2 << 1;
        QTest::newRow("header counts more") << 10 << 40 << 1 << 10;
        QTest::newRow("no channel count") << 10 << 10 << 0 << 10;
    }
    void sampleCount()
    {
        QFETCH(int, times);
        QFETCH(int, recordCount);
        QFETCH(int, channels);
        QFETCH(int, samples);
        loggerStruct logger;
        // The parentheses matter: they make a list of that many equal times, where braces would
        // list the two numbers as elements.
        logger.dataX = {QList<double>(times, 1000.0)};
        logger.recordCount = recordCount;
        logger.channelCount = channels;
        QCOMPARE(PlotRules::SampleCount(logger), samples);
    }

    // Columns count from 0 and are separated by spaces, so column 3 of "A d t 5.5" is 5.5. Sorting
    // is by number and descending: 12 comes before 5.5, which a comparison as text would reverse,
    // and an entry that is no number goes last.
    void sortByColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("sorted");
        QTest::newRow("5.5, 12, a letter") << "A d t 5.5\nB d t 12\nC d t x" << 3 << "B d t 12\nA d t 5.5\nC d t x";
        // The number is read up to the unit. Lines are split at the line feed alone, so a carriage
        // return travels with its line: the last line, which had none, comes first without one.
        QTest::newRow("units after the number") << "S1 d t: 21.50°C\r\nS2 d t: -3.00°C\r\nS3 d t: 22.10°C" << 3
                                                << "S3 d t: 22.10°C\nS1 d t: 21.50°C\r\nS2 d t: -3.00°C\r";
        QTest::newRow("empty lines dropped") << "a 1\n\nb 2\n" << 1 << "b 2\na 1";
        // A negative column leaves the text as it is.
        QTest::newRow("negative column") << "a 1\nb 2" << -1 << "a 1\nb 2";
        QTest::newRow("missing column last") << "a\nb 2\nc 3" << 1 << "c 3\nb 2\na";
    }
    void sortByColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, sorted);
        PlotRules::SortByColumnDescending(&text, column);
        QCOMPARE(text, sorted);
        // A null text must be accepted without a crash.
        PlotRules::SortByColumnDescending(nullptr, 0);
    }
};

VEXLO_TEST_MAIN(TestPlotRules)
#include "tst_plotrules.moc"
