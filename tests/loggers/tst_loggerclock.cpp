// Logger clock records and duration-editor values shared by every family.
#include "kit/testmain.h"

#include "loggers/common/loggerclock.h"

// Qt Test runs a slot that has a _data twin once per row, and QFETCH picks each value by its
// column name, so a renamed column must change in both places.
class TestLoggerClock : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the byte order: year, reserved, day, month, hour, weekday, seconds, minutes. In
    // the first row 13:07:45 on a Monday ends in 13 01 45 07, with the seconds ahead of the
    // minutes.
    void encode_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Monday 25 March 2024 13:07:45")
            << QDateTime(QDate(2024, 3, 25), QTime(13, 7, 45))
            << QByteArray::fromHex("2400250313014507");
        QTest::newRow("31 December 2099 23:59:59") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))
                                                   << QByteArray::fromHex("9900311223045959");
        // Year 100 of the century has a tens part of 10, which fills the high half of the byte as
        // A, giving A0.
        QTest::newRow("1 January 2100: year byte not BCD")
            << QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC) << QByteArray::fromHex("A000010100050000");
        QTest::newRow("1 January 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC)
                                        << QByteArray::fromHex("0000010100060000");
    }
    void encode()
    {
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, bytes);
        // The array needs its full eight bytes beforehand, as ToBytes does not enlarge it.
        QByteArray image(8, 0);
        LoggerClock::DateTimeControl2Rtcc(when).ToBytes(&image, 0);
        QCOMPARE(image.toHex(), bytes.toHex());
        // The 64-bit word carries byte 0 in its lowest byte.
        QCOMPARE(LoggerClock::DateTimeControl2Rtcc(when).ToWord() & 0xFF, quint64(quint8(bytes.at(0))));
    }

    void decodeIgnoresWeekdayAndReserved()
    {
        QByteArray image = QByteArray::fromHex("2400250313014507");
        const QDateTime expected(QDate(2024, 3, 25), QTime(13, 7, 45), Qt::UTC);
        QCOMPARE(LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(image, 0)), expected);
        // Byte 1 is the reserved one. Byte 5 then claims weekday 5 for a Monday, and the date must
        // still decode unchanged.
        image[1] = char(0x77);
        image[5] = char(0x05);
        QCOMPARE(LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(image, 0)), expected);
        QCOMPARE(rtccTimeDate::FromWord(rtccTimeDate::FromBytes(image, 0).ToWord()).ToWord(),
                 rtccTimeDate::FromBytes(image, 0).ToWord());
    }

    void erasedOrShortRecordIsInvalid()
    {
        // FF holds no decimal digits, while the all-zero record below has month 0 and day 0, which
        // no calendar date has.
        QVERIFY(!LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(QByteArray(8, char(0xFF)), 0)).isValid());
        QVERIFY(!LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(QByteArray(8, 0), 0)).isValid());
        // Bytes beyond the image read as zero; writing past it writes nothing.
        QByteArray small(4, char(0x11));
        LoggerClock::DateTimeControl2Rtcc(QDateTime::currentDateTime()).ToBytes(&small, 0);
        QCOMPARE(small, QByteArray(4, char(0x11)));
        // Only bytes 2 and 3 exist from this offset; they land in the two lowest bytes of the word
        // and the other six stay zero.
        QCOMPARE(rtccTimeDate::FromBytes(small, 2).ToWord(), quint64(0x1111));
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QDateTime>("editor");
        QTest::newRow("0") << qint64(0) << QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        // Days are added to the year 2000 and the rest is the time of day: 90061 = 86400 + 3661,
        // so year 2001 and 01:01:01.
        QTest::newRow("1 day 01:01:01") << qint64(90061) << QDateTime(QDate(2001, 1, 1), QTime(1, 1, 1), Qt::UTC);
        QTest::newRow("99 days 23:59:59") << qint64(99 * 86400 + 86399)
                                          << QDateTime(QDate(2099, 1, 1), QTime(23, 59, 59), Qt::UTC);
        QTest::newRow("998 days 23:59:59") << qint64(998 * 86400 + 86399)
                                           << QDateTime(QDate(2998, 1, 1), QTime(23, 59, 59), Qt::UTC);
        // A thousand days and more are read back whole, past 32-bit seconds too.
        QTest::newRow("1000 days") << qint64(1000) * 86400 << QDateTime(QDate(3000, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("1250 days 01:00:00") << qint64(1250) * 86400 + 3600
                                            << QDateTime(QDate(3250, 1, 1), QTime(1, 0), Qt::UTC);
        QTest::newRow("7999 days 23:59:59") << qint64(7999) * 86400 + 86399
                                            << QDateTime(QDate(9999, 1, 1), QTime(23, 59, 59), Qt::UTC);
        // 24856 days are 2147558400 seconds, just above the 32-bit maximum of 2147483647, so the
        // cast has to come before the multiplication.
        QTest::newRow("24856 days") << qint64(24856) * 86400 << QDateTime(QDate(26856, 1, 1), QTime(0, 0), Qt::UTC);
    }
    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QDateTime, editor);
        QCOMPARE(LoggerClock::Sec2TimeControl(seconds), editor);
        QCOMPARE(LoggerClock::DateTimeControl2Sec(editor), seconds);
    }

    void durationIgnoresMonthAndDay()
    {
        // Year 2003 gives 3 days, 259200 seconds, plus 10; June 15 adds nothing.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(QDateTime(QDate(2003, 6, 15), QTime(0, 0, 10))), qint64(259210));
    }

    // The recording-duration editor counts its days in the millisecond field:
    // three digits, a longer duration shown as the longest it holds; a negative
    // duration shows as none.
    void recordingDurations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QTime>("editor");
        QTest::newRow("0") << qint64(0) << QTime(0, 0);
        QTest::newRow("16:40:00") << qint64(60000) << QTime(16, 40);
        // Twelve days become 12 milliseconds, so the editor value is 03:00:00.012.
        QTest::newRow("12 days 03:00:00") << qint64(12 * 86400 + 3 * 3600) << QTime(3, 0, 0, 12);
        QTest::newRow("999 days 23:59:59") << qint64(999 * 86400 + 86399) << QTime(23, 59, 59, 999);
        // The time of day is capped along with the days: 00:00:01 turns into 23:59:59, not 999
        // days and one second.
        QTest::newRow("1065 days 00:00:01") << qint64(1065 * 86400 + 1) << QTime(23, 59, 59, 999);
        QTest::newRow("negative") << qint64(-300) << QTime(0, 0);
    }
    void recordingDurations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QTime, editor);
        // The date part is always 1 January 1900 and carries none of the duration.
        QCOMPARE(LoggerClock::StopDelayValue(seconds), QDateTime(QDate(1900, 1, 1), editor, Qt::UTC));
    }
};

VEXLO_TEST_MAIN(TestLoggerClock)
#include "tst_loggerclock.moc"
