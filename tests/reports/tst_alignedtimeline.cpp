// The common time axis of several loggers and the nearest-record lookups.
#include "kit/testmain.h"

#include "reports/engine/cpdf.h"
#include "shared/loggerstruct.h"

#include <QRandomGenerator>
#include <QTimeZone>

#include <cmath>

#include <sys/resource.h>

namespace {

// UTC has no daylight-saving shifts, so a point k steps of h seconds along is T0.addSecs(k * h),
// with no zone to allow for.
const QDateTime T0(QDate(2026, 5, 4), QTime(10, 0), Qt::UTC);

// Each value names its own place: record j of series s holds s * 1000 + j, so record 3 of the
// second series reads 1003 and a lookup that returns it shows both series and index. With 0
// records a series is still added, but empty; with 0 series dataY itself is empty. The lookups are
// tested on both.
loggerStruct Logger(const QString &serial, const QDateTime &start, quint32 interval, int records, int series = 1)
{
    loggerStruct logger;
    logger.serialNumber = serial;
    logger.startTime = start;
    logger.samplingInterval = interval;
    for (int s = 0; s < series; ++s) {
        QList<double> values;
        for (int j = 0; j < records; ++j)
            values.append(s * 1000 + j);
        logger.dataY.append(values);
    }
    return logger;
}

// Gives from, from + 1 and so on, count entries in all: the column a logger has while the axis
// points fall on its successive records.
QList<qint32> Range(int from, int count)
{
    QList<qint32> list;
    for (int i = 0; i < count; ++i)
        list.append(from + i);
    return list;
}

// Peak resident memory of the process so far, in MiB (Linux counts in KiB).
double PeakMiB()
{
    // The peak never falls while the process runs. A difference of two readings therefore shows
    // only growth beyond the earlier peak, not memory that was taken and given back below it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

// Prints a column's indices when a comparison fails.
char *toString(const AlignedColumn &column)
{
    // QCOMPARE picks this overload up by argument type. The array it returns belongs to the
    // caller, which frees it, so it must come from QTest::toString or new[].
    return QTest::toString(column.toList());
}

// The tests make loggers with Logger(), pass pointers to them to CPdf::BuildAlignedTimeline and
// check the axis (times, start, stepSec) and one index column per logger, in the order the
// pointers were given. An entry is the number of the logger's record nearest to that axis point,
// or -1 when none lies within half an interval. The single lookups GetClosestTemperature and
// GetClosestHumidity follow the same window and answer NaN instead of -1. No test relies on
// another having run.
class TestAlignedTimeline : public QObject
{
    Q_OBJECT

private slots:
    void oneLogger()
    {
        // The pattern matches any message that is not empty, so with one interval throughout the
        // build has to stay silent.
        QTest::failOnWarning(QRegularExpression("."));
        const loggerStruct a = Logger("A", T0, 60, 5);
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&a}, &timeline));
        QCOMPARE(timeline.times.size(), 5);
        QCOMPARE(timeline.start, T0);
        QCOMPARE(timeline.stepSec, 60u);
        // Five records span four steps: 4 * 60 = 240 s.
        QCOMPARE(timeline.times.last(), T0.addSecs(240));
        QCOMPARE(timeline.indexByLogger.size(), 1);
        QCOMPARE(timeline.indexByLogger.at(0), Range(0, 5));
    }

    void secondStartsThreeIntervalsLater()
    {
        QTest::failOnWarning(QRegularExpression("."));
        const loggerStruct a = Logger("A", T0, 60, 10);
        const loggerStruct b = Logger("B", T0.addSecs(180), 60, 7);
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&a, &b}, &timeline));
        QCOMPARE(timeline.start, T0);
        QCOMPARE(timeline.indexByLogger.at(0), Range(0, 10));
        // B's first record stands at 180 s. The points at 0, 60 and 120 s are at least 60 s away
        // from it, more than the 30 s allowed, so they get -1; the other seven of the ten points
        // fall on B's records.
        QCOMPARE(timeline.indexByLogger.at(1), QList<qint32>({-1, -1, -1}) + Range(0, 7));
    }

    void secondStartsHalfAnIntervalEarlier()
    {
        QTest::failOnWarning(QRegularExpression("."));
        const loggerStruct a = Logger("A", T0, 5, 3);
        const loggerStruct b = Logger("B", T0.addSecs(-2), 5, 3);
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&a, &b}, &timeline));
        QCOMPARE(timeline.start, b.startTime);
        QCOMPARE(timeline.times.size(), 3);  // end is A's last record, 12 s after the start
        // Seen from T0 the points lie at -2, 3 and 8 s and A's records at 0, 5 and 10 s. Each
        // point is 2 s before its record, inside half of 5 s, so both loggers get the same indices
        // though only B's records lie on the axis.
        QCOMPARE(timeline.indexByLogger.at(0), QList<qint32>({0, 1, 2}));
        QCOMPARE(timeline.indexByLogger.at(1), QList<qint32>({0, 1, 2}));
    }

    // A point one second beyond half an interval from a logger's first or last
    // record finds nothing; exactly half an interval still finds the record.
    void windowBounds_data()
    {
        QTest::addColumn<qint64>("offset");  // axis point minus the logger's first record
        QTest::addColumn<double>("expected");
        // Half of the 60 s interval is 30 s. The rows step from 30 to 31 s on either side of the
        // records, because the limit itself still counts.
        QTest::newRow("half before") << qint64(-30) << 0.0;
        QTest::newRow("half + 1 before") << qint64(-31) << qQNaN();
        // 30 s is equally far from record 0 at 0 s and record 1 at 60 s; the later one wins.
        QTest::newRow("midway takes the later") << qint64(30) << 1.0;
        QTest::newRow("half after last") << qint64(4 * 60 + 30) << 4.0;
        QTest::newRow("half + 1 after last") << qint64(4 * 60 + 31) << qQNaN();
    }

    void windowBounds()
    {
        QFETCH(qint64, offset);
        QFETCH(double, expected);
        const loggerStruct a = Logger("A", T0, 60, 5, 2);
        const double temp = CPdf::GetClosestTemperature(a, T0.addSecs(offset));
        const double hum = CPdf::GetClosestHumidity(a, T0.addSecs(offset));
        // NaN is unequal to itself, so the "nothing found" case needs isnan and cannot go through
        // the comparison below.
        if (std::isnan(expected)) {
            QVERIFY(std::isnan(temp) && std::isnan(hum));
        } else {
            QCOMPARE(temp, expected);
            // Humidity is the second series, whose values Logger() starts at 1000; the same record
            // must be found in both series.
            QCOMPARE(hum, 1000 + expected);
        }
        // The axis opens at the earliest first record. With a positive offset that would be A's
        // own start, and point 0 would no longer be the instant under test.
        if (offset > 0)
            return;
        // The same window on the axis: an earlier logger opens it at the point.
        const loggerStruct b = Logger("B", T0.addSecs(offset), 60, 1);
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&b, &a}, &timeline));
        // For -30 the first point finds A's record 0; for -31 it finds none and the column holds
        // -1 where the lookup gave NaN.
        QCOMPARE(timeline.indexByLogger.at(1).at(0), std::isnan(expected) ? -1 : qint32(expected));
    }

    void mixedIntervalsWarnOnce()
    {
        const loggerStruct a = Logger("A", T0, 60, 5);
        const loggerStruct b = Logger("B-120", T0, 120, 3);
        const loggerStruct c = Logger("C", T0, 30, 3);
        // The axis steps by the shortest interval: every reading of C has its point.
        QTest::ignoreMessage(QtWarningMsg,
                             "BuildAlignedTimeline: mixed sampling intervals; stepping by 30 s (logger \"A\" has 60 s)");
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&a, &b, &c}, &timeline));
        QCOMPARE(timeline.stepSec, 30u);
        // The latest record is at 240 s, for A (4 * 60) as for B (2 * 120), so steps of 30 s make
        // 240 / 30 + 1 = 9 points.
        QCOMPARE(timeline.times.size(), 9);
        QCOMPARE(timeline.indexByLogger.at(0), QList<qint32>({0, 1, 1, 2, 2, 3, 3, 4, 4}));  // d = 30: 0.5 rounds up
        // Half of B's interval is 60 s. The point at 60 s is a tie between records 0 and 1 and
        // goes to 1, the one at 180 s is a tie between 1 and 2 and goes to 2.
        QCOMPARE(timeline.indexByLogger.at(1), QList<qint32>({0, 0, 1, 1, 1, 1, 2, 2, 2}));
        // C's last record is at 60 s and its window reaches 15 s further, so the point at 90 s is
        // already out of reach.
        QCOMPARE(timeline.indexByLogger.at(2), QList<qint32>({0, 1, 2, -1, -1, -1, -1, -1, -1}));
    }

    // A logger without records lays nothing of the axis, wherever it stands:
    // neither its start clock nor its interval (0 refuses no build).
    void loggerWithoutRecordsLaysNoAxis_data()
    {
        QTest::addColumn<int>("emptyAt");
        QTest::addColumn<int>("emptyInterval");
        QTest::newRow("first") << 0 << 60;
        QTest::newRow("first, interval 0") << 0 << 0;
        QTest::newRow("last") << 2 << 60;
    }
    void loggerWithoutRecordsLaysNoAxis()
    {
        QFETCH(int, emptyAt);
        QFETCH(int, emptyInterval);
        // A step of 60 s could only come from the empty logger; the two with records both have 30
        // s.
        QTest::failOnWarning(QRegularExpression("stepping by 60"));
        QList<loggerStruct> loggers{Logger("B", T0.addSecs(600), 30, 3), Logger("C", T0.addSecs(630), 30, 2)};
        // The pointers are taken after this insertion, since inserting may move the elements of
        // the list.
        loggers.insert(emptyAt, Logger("A", T0, quint32(emptyInterval), 0));
        AlignedTimeline timeline;
        // The empty logger still counts for the warning: its 60 or 0 differs from the 30 s of the
        // others, though it has no say in the step.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("mixed sampling intervals; stepping by 30"));
        QVERIFY(CPdf::BuildAlignedTimeline({&loggers[0], &loggers[1], &loggers[2]}, &timeline));
        QCOMPARE(timeline.stepSec, 30u);
        QCOMPARE(timeline.start, T0.addSecs(600));
        // B's records are at 600, 630 and 660 s and C's last is at 660 s as well, which leaves
        // three points.
        QCOMPARE(timeline.times.size(), 3);
        // The empty logger keeps its column at its own position, so columns and pointers still
        // match by index; it is full length and all -1.
        QCOMPARE(timeline.indexByLogger.at(emptyAt), QList<qint32>(3, -1));
    }

    void zeroIntervals()
    {
        const loggerStruct zero = Logger("Z", T0, 0, 3);
        const loggerStruct a = Logger("A", T0, 60, 3);
        AlignedTimeline timeline;
        // This build fills the timeline first, so that the refused one after it has something to
        // clear.
        QVERIFY(CPdf::BuildAlignedTimeline({&a}, &timeline));
        // A zero interval on the first logger, which has records here, refuses the build and
        // leaves the timeline empty. Further down the same interval on the second logger is
        // accepted.
        QVERIFY(!CPdf::BuildAlignedTimeline({&zero, &a}, &timeline));
        QVERIFY(timeline.times.isEmpty() && timeline.indexByLogger.isEmpty());
        QCOMPARE(timeline.stepSec, 0u);

        const loggerStruct laterZero = Logger("Z", T0.addSecs(-600), 0, 3);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("mixed sampling intervals"));
        QVERIFY(CPdf::BuildAlignedTimeline({&a, &laterZero}, &timeline));
        QCOMPARE(timeline.start, laterZero.startTime);  // widened by its first record
        // Not even the point at its own first record gives the zero-interval logger an index: its
        // column is -1 from end to end.
        QCOMPARE(timeline.indexByLogger.at(1), QList<qint32>(timeline.times.size(), -1));
        // The axis opens 600 s before A, and 600 / 60 = 10 points pass before A's first record.
        // Nothing may follow A's three records, as mid(10) takes the whole rest.
        QCOMPARE(timeline.indexByLogger.at(0).mid(10), Range(0, 3));
    }

    void nothingToBuild()
    {
        AlignedTimeline timeline;
        // Values no build would give here, so that any write to the timeline shows. An empty
        // logger list returns false and leaves them alone, unlike the refused zero interval, which
        // clears the result.
        timeline.times = {T0};
        timeline.stepSec = 9;
        const loggerStruct a = Logger("A", T0, 60, 3);
        QVERIFY(!CPdf::BuildAlignedTimeline({}, &timeline));
        QVERIFY(!CPdf::BuildAlignedTimeline({&a}, nullptr));
        QCOMPARE(timeline.times, QList<QDateTime>{T0});
        QCOMPARE(timeline.stepSec, 9u);
    }

    void lookupsWithoutSeries()
    {
        const loggerStruct one = Logger("A", T0, 60, 3, 1);
        // One series means no humidity to look up: the answer is NaN, not a temperature.
        QVERIFY(std::isnan(CPdf::GetClosestHumidity(one, T0)));
        // 119 s is 1 s before record 2 at 120 s, so the nearest record may lie after the point
        // asked for.
        QCOMPARE(CPdf::GetClosestTemperature(one, T0.addSecs(119)), 2.0);
        loggerStruct none = Logger("B", T0, 60, 0, 0);
        // Here dataY has no series at all, so the lookup must not reach for the first one.
        QVERIFY(std::isnan(CPdf::GetClosestTemperature(none, T0)));
        loggerStruct zero = Logger("Z", T0, 0, 3);
        // With interval 0 the window shrinks to the start instant itself: record 0 is found there,
        // and one second later nothing is.
        QCOMPARE(CPdf::GetClosestTemperature(zero, T0), 0.0);
        QVERIFY(std::isnan(CPdf::GetClosestTemperature(zero, T0.addSecs(1))));
    }

    // Instants, not wall-clock times: the axis steps evenly through a change to
    // daylight-saving time in the local zone.
    void localTimeAcrossDaylightSaving()
    {
        QTest::failOnWarning(QRegularExpression("."));
        // Berlin's clocks jump from 02:00 to 03:00 that night. The six records read 00:30, 01:00,
        // 01:30, 03:00, 03:30 and 04:00, and the gap from 01:30 to 03:00 is one step of 1800 s
        // like the others.
        const QDateTime start(QDate(2026, 3, 29), QTime(0, 30), QTimeZone("Europe/Berlin"));
        const loggerStruct a = Logger("A", start, 1800, 6);
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline({&a}, &timeline));
        QCOMPARE(timeline.times.size(), 6);
        for (int k = 1; k < 6; ++k)
            QCOMPARE(timeline.times.at(k - 1).secsTo(timeline.times.at(k)), 1800);
        QCOMPARE(timeline.indexByLogger.at(0), Range(0, 6));
    }

    // Every index against a search over all records: the nearest record, the later
    // one on a tie, none when it lies further than half an interval away.
    void bruteForceNearest()
    {
        // The fixed seed repeats the same forty rounds on every run, so a failing round can be run
        // again.
        QRandomGenerator random(1729);
        for (int round = 0; round < 40; ++round) {
            QList<loggerStruct> loggers;
            const quint32 step = 1 + random.bounded(120);
            for (int i = 0; i < 1 + int(random.bounded(4)); ++i) {
                // The first logger always takes the common step. Each later one keeps it in about
                // two cases of three and otherwise draws its own interval, which may by chance be
                // the same.
                const quint32 interval = i == 0 || random.bounded(3) ? step : 1 + random.bounded(240);
                loggers.append(Logger(QString::number(i), T0.addSecs(random.bounded(-600, 600)), interval,
                                      int(random.bounded(30))));
            }
            // Pointers are collected only once the list is complete, because appending may move
            // the loggers.
            QList<const loggerStruct *> pointers;
            for (const loggerStruct &logger : loggers)
                pointers.append(&logger);
            // At most one warning, and only when the intervals differ.
            bool mixed = false;
            for (const loggerStruct &logger : loggers)
                mixed = mixed || logger.samplingInterval != step;
            if (mixed)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("mixed sampling intervals"));
            AlignedTimeline timeline;
            QVERIFY(CPdf::BuildAlignedTimeline(pointers, &timeline));
            for (int i = 0; i < loggers.size(); ++i) {
                const loggerStruct &logger = loggers.at(i);
                const qint64 h = logger.samplingInterval;
                QCOMPARE(timeline.indexByLogger.at(i).size(), timeline.times.size());
                for (int k = 0; k < timeline.times.size(); ++k) {
                    // Seconds from the logger's first record to the point, negative before it.
                    // Record j lies at j * h on this scale.
                    const qint64 d = logger.startTime.secsTo(timeline.times.at(k));
                    qint32 best = -1;
                    qint64 bestDistance = 0;
                    for (int j = 0; j < logger.dataY.first().size(); ++j) {
                        const qint64 distance = std::llabs(d - j * h);
                        // "Not farther" rather than "nearer" lets the later record win a tie: with
                        // h = 60 and d = 30, records 0 and 1 are both 30 s away and best ends at
                        // 1.
                        if (best < 0 || distance <= bestDistance) {
                            best = j;
                            bestDistance = distance;
                        }
                    }
                    // Whole-number division loses nothing, since distances are whole seconds: for
                    // h = 5 the limit becomes 2, and 3 s is beyond 2.5 s anyway.
                    if (best >= 0 && bestDistance > h / 2)
                        best = -1;
                    QVERIFY2(timeline.indexByLogger.at(i).at(k) == best,
                             qPrintable(QString("round %1 logger %2 point %3").arg(round).arg(i).arg(k)));
                }
            }
        }
    }

    // Many short loggers far apart: the axis has about four points a record, and
    // the build takes memory for the points, not for points times loggers.
    void manySpreadLoggersStayLinear()
    {
        constexpr int loggers = 269;
        constexpr int records = 1000;
        constexpr qint64 gapSecs = 4000 * 60;
        QList<loggerStruct> spread;
        for (int i = 0; i < loggers; ++i)
            spread.append(Logger(QString::number(i), T0.addSecs(i * gapSecs), 60, records));
        QList<const loggerStruct *> pointers;
        for (const loggerStruct &logger : spread)
            pointers.append(&logger);
        // Read after the loggers exist, so that their own records do not count as memory of the
        // build.
        const double before = PeakMiB();
        AlignedTimeline timeline;
        QVERIFY(CPdf::BuildAlignedTimeline(pointers, &timeline));
        const double grown = PeakMiB() - before;
        // 268 gaps of 4000 points and the last logger's 1000 records make 1,073,000 points for
        // 269,000 records.
        const qsizetype points = (loggers - 1) * gapSecs / 60 + records;
        QCOMPARE(timeline.times.size(), points);
        // A date-time a point is about 8 MiB; an index a point and logger was 1.1 GiB.
        QVERIFY2(grown < 100, qPrintable(QString("the build took %1 MiB").arg(grown)));
        QCOMPARE(timeline.indexByLogger.size(), loggers);
        // The first, the second, a middle and the last logger stand for all; logger i starts at
        // point i * 4000.
        for (int i : {0, 1, 134, 268}) {
            const qsizetype first = i * gapSecs / 60;
            QCOMPARE(timeline.indexByLogger.at(i).size(), points);
            // mid() copies only the logger's own stretch of the column, so the check does not
            // unfold the million entries.
            QCOMPARE(timeline.indexByLogger.at(i).mid(first, records), Range(0, records));
            // The last logger ends the timeline: no point follows its records.
            if (first + records < points)
                QCOMPARE(timeline.indexByLogger.at(i).at(first + records), -1);
            else
                QCOMPARE(first + records, points);
            if (first > 0)
                QCOMPARE(timeline.indexByLogger.at(i).at(first - 1), -1);
        }
    }

    // Loggers years apart at a short interval: no timeline of millions of points.
    void axisBound_data()
    {
        QTest::addColumn<qint64>("gapSteps");  // steps between the two loggers' first records
        QTest::addColumn<int>("records");      // per logger
        QTest::addColumn<bool>("built");
        // An axis holds gapSteps + records points. Two limits show in the rows: fewer than 65536
        // points are built however few the records, and a longer axis only up to four points a
        // record. For 40000 records that is 160000, and one point more is refused.
        QTest::newRow("65535 points") << qint64(65534) << 1 << true;
        QTest::newRow("65536 points, 2 records") << qint64(65535) << 1 << false;
        QTest::newRow("160000 points, 2 x 20000 records") << qint64(160000 - 20000) << 20000 << true;
        QTest::newRow("160001 points, 2 x 20000 records") << qint64(160001 - 20000) << 20000 << false;
        QTest::newRow("six years at 60 s") << qint64(6 * 365 * 1440) << 10 << false;
    }

    void axisBound()
    {
        QFETCH(qint64, gapSteps);
        QFETCH(int, records);
        QFETCH(bool, built);
        const loggerStruct a = Logger("A", T0, 60, records);
        const loggerStruct b = Logger("B", T0.addSecs(gapSteps * 60), 60, records);
        AlignedTimeline timeline;
        QCOMPARE(CPdf::BuildAlignedTimeline({&a, &b}, &timeline), built);
        if (built) {
            QCOMPARE(timeline.times.size(), gapSteps + records);
            // The axis ends on B's last record, so the final entry of B's column is that record's
            // number.
            QCOMPARE(timeline.indexByLogger.at(1).last(), records - 1);
        } else {
            // A refused axis leaves no partial result behind.
            QVERIFY(timeline.times.isEmpty() && timeline.indexByLogger.isEmpty());
        }
    }
};

VEXLO_TEST_MAIN(TestAlignedTimeline)
#include "tst_alignedtimeline.moc"
