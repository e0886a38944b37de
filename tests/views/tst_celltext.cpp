// The data cells' texts composed digit by digit: the same characters as the
// plain Qt calls, at roundings, signs, ties and the ends of the calendar.
#include "kit/testmain.h"

#include "shared/apphelpers.h"
#include "views/celltext.h"

#include <QRandomGenerator>
#include <QTimeZone>

#include <cmath>
#include <limits>

// Compares the texts of CellText::Fixed2, DateTime and Elapsed with written-out expectations and
// with Qt's general formatting. Each slot ending in _data fills a table of inputs and texts, and
// Qt Test runs the slot of the same name once per row. The two slots ending in AgainstPlainCall
// have no table: they sweep many values and take the general call's result as the expected text,
// which reaches inputs nobody wrote a text for.
class TestCellText : public QObject
{
    Q_OBJECT

private slots:
    void fixed2_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The text is padded on the left to five characters: 5.00 has four and gets one space.
        // Longer texts are not cut.
        QTest::newRow("padded to five") << 5.0 << " 5.00";
        QTest::newRow("zero") << 0.0 << " 0.00";
        QTest::newRow("hundredth") << 0.05 << " 0.05";
        QTest::newRow("negative hundredth") << -0.05 << "-0.05";
        QTest::newRow("negative zero shows no sign") << -0.0 << " 0.00";
        // The sign follows the value before rounding: -0.004 is below zero and keeps its minus,
        // while -0.0 above is not and shows none. The printf of the C library writes a minus for
        // both, so it cannot replace QString::asprintf as the reference.
        QTest::newRow("negative, rounds to zero") << -0.004 << "-0.00";
        QTest::newRow("positive, rounds to zero") << 0.004 << " 0.00";
        QTest::newRow("99.99") << 99.99 << "99.99";
        QTest::newRow("99.994 rounds down") << 99.994 << "99.99";
        // Rounding adds a digit here, so the length of the text cannot be worked out from the
        // unrounded value.
        QTest::newRow("99.996 rounds up to 100") << 99.996 << "100.00";
        QTest::newRow("-99.996 rounds to -100") << -99.996 << "-100.00";
        QTest::newRow("100") << 100.0 << "100.00";
        QTest::newRow("12.5") << 12.5 << "12.50";
        QTest::newRow("-3.25") << -3.25 << "-3.25";
        QTest::newRow("-50.00") << -50.0 << "-50.00";
        QTest::newRow("-49.99") << -49.99 << "-49.99";
        QTest::newRow("8 °C in °F") << 8.0 * 9.0 / 5.0 + 32.0 << "46.40";
        QTest::newRow("0.01 °C in °F") << 0.01 * 9.0 / 5.0 + 32.0 << "32.02";
        QTest::newRow("-40 °C in °F") << -40.0 * 9.0 / 5.0 + 32.0 << "-40.00";
        // -17.78 * 9 / 5 is -32.004, and adding 32 leaves about -0.004: another negative value
        // that rounds to zero and keeps its sign.
        QTest::newRow("-17.78 °C in °F") << -17.78 * 9.0 / 5.0 + 32.0 << "-0.00";
        QTest::newRow("large") << 123456.789 << "123456.79";
        // Beyond the range of a 64-bit integer, so a count of hundredths in such an integer cannot
        // hold it.
        QTest::newRow("huge") << 1e20 << "100000000000000000000.00";
    }

    void fixed2()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CellText::Fixed2(value), text);
        // Also checks the table itself: a wrongly written text fails against the plain call.
        QCOMPARE(CellText::Fixed2(value), QString::asprintf("%5.2f", value));
    }

    // Values no hand-picked row reaches: binary ties (x.xx5 held exactly), what is
    // no number, and every hundredth of the loggers' ranges in both units.
    void fixed2AgainstPlainCall()
    {
        // 0.125 and 0.375 are exact in binary and lie truly halfway between two hundredths. 2.675
        // and 1.005 only look like ties: the stored doubles are slightly smaller, so they round
        // down.
        QList<double> values{0.125, -0.125, 2.675, 1.005, 0.375, 1e15, -1e15, 4.5e15,
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min()};
        // Runs from -300.00 to 300.00 °C, which is -508 to 572 °F: 60001 steps with two values
        // each.
        for (int hundredths = -30000; hundredths <= 30000; ++hundredths) {
            const double celsius = hundredths / 100.0;
            values << celsius << celsius * 9.0 / 5.0 + 32.0;
        }
        // The fixed seed gives the same values in every run, so a failure can be repeated.
        QRandomGenerator random(17);
        // The upper bound 9 is excluded, so the powers run from 0.001 to 100000000 and the values
        // stay within 50 million either side of zero.
        for (int k = 0; k < 20000; ++k)
            values << (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-3, 9));
        for (double v : values)
            QCOMPARE(CellText::Fixed2(v), QString::asprintf("%5.2f", v));
    }

    void dateTime_data()
    {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<QString>("text");
        // The 999 ms must be cut off, not rounded: the text ends in 00:59:59 and not in 01:00:00.
        const QDateTime utc(QDate(2026, 3, 29), QTime(0, 59, 59, 999), Qt::UTC);
        QTest::newRow("utc") << utc << "29/03/2026 00:59:59";
        QTest::newRow("offset +2 h") << QDateTime::fromMSecsSinceEpoch(utc.toMSecsSinceEpoch(), Qt::OffsetFromUTC, 7200)
                                     << "29/03/2026 02:59:59";
        QTest::newRow("offset -5 h over midnight")
            << QDateTime::fromMSecsSinceEpoch(utc.toMSecsSinceEpoch(), Qt::OffsetFromUTC, -5 * 3600)
            << "28/03/2026 19:59:59";
        QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(23, 0), Qt::UTC) << "29/02/2024 23:00:00";
        QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC)
                                     << "31/12/1969 23:59:59";
        QTest::newRow("year 1") << QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC) << "01/01/0001 00:00:00";
        QTest::newRow("year 9999") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC)
                                   << "31/12/9999 23:59:59";
        // The year stops at 9999 while day and month are kept, so the field stays four digits
        // wide.
        QTest::newRow("year 10000 held") << QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC)
                                         << "01/01/9999 00:00:00";
        // The text shows the clock time of the value's own zone, with no conversion to UTC or
        // local time.
        QTest::newRow("zone, summer") << QDateTime(QDate(2026, 7, 1), QTime(12, 0), QTimeZone("Europe/Berlin"))
                                      << "01/07/2026 12:00:00";
        // In zones that leave summer time that night, 02:30 can occur twice; both readings have
        // the same text.
        QTest::newRow("local") << QDateTime(QDate(2026, 10, 25), QTime(2, 30), Qt::LocalTime)
                               << "25/10/2026 02:30:00";
        QTest::newRow("invalid") << QDateTime() << "";
    }

    void dateTime()
    {
        QFETCH(QDateTime, dateTime);
        QFETCH(QString, text);
        QCOMPARE(CellText::DateTime(dateTime), text);
    }

    // Every hour over two years around a leap year and both changes of
    // daylight-saving time, held as the table holds them: a fixed offset per
    // stretch, and UTC.
    void dateTimeAgainstPlainCall()
    {
        const QTimeZone berlin("Europe/Berlin");
        const qint64 first = QDateTime(QDate(2023, 12, 31), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        // 2 * 366 days from 2023-12-31 end with the last hour of 2025-12-31, so all of 2024 and
        // 2025 is covered.
        for (qint64 hour = 0; hour < 2 * 366 * 24; ++hour) {
            // The extra 1234 ms put each time one second past the hour with 234 ms left over, so
            // the cutting of milliseconds is checked too.
            const qint64 ms = first + hour * 3600000 + 1234;
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            // Looked up anew for each hour: 3600 seconds in winter and 7200 in summer, so the
            // offset changes within the sweep.
            const QDateTime offset = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, berlin.offsetFromUtc(utc));
            for (const QDateTime &t : {utc, offset})
                QCOMPARE(CellText::DateTime(t), t.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        }
    }

    void elapsed_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "000 00:00:00";
        QTest::newRow("ten minutes") << qint64(600) << "000 00:10:00";
        QTest::newRow("last second of day 0") << qint64(86399) << "000 23:59:59";
        QTest::newRow("day 1") << qint64(86400) << "001 00:00:00";
        QTest::newRow("day 365 of the leap year 2000") << qint64(365) * 86400 << "365 00:00:00";
        // Day 366 falls on 2001-01-01, where a count taken from the day of the year would start
        // again at 000.
        QTest::newRow("366 days keep counting") << qint64(366) * 86400 << "366 00:00:00";
        QTest::newRow("two years") << qint64(366 + 365) * 86400 + 5 << "731 00:00:05";
        // Three digits are the least width, not the limit: day 1000 shows all four.
        QTest::newRow("1000 days keep their thousands") << qint64(1000) * 86400 + 61 << "1000 00:01:01";
        QTest::newRow("45 days 12 hours") << qint64(45) * 86400 + 12 * 3600 << "045 12:00:00";
    }

    // From 2000-01-01 00:00 UTC, as the table counts elapsed time.
    void elapsed()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        const QDateTime elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).addSecs(seconds);
        QCOMPARE(CellText::Elapsed(elapsed), text);
        QCOMPARE(CellText::Elapsed(elapsed), AppHelpers::ElapsedText(elapsed));
        // A local date-time takes the plain way to the same text.
        const QDateTime local(elapsed.date(), elapsed.time());
        // The local value copies the date and time digits, not the instant, so the machine's
        // offset from UTC must not enter the count.
        QCOMPARE(CellText::Elapsed(local), text);
    }
};

VEXLO_TEST_MAIN(TestCellText)
#include "tst_celltext.moc"
