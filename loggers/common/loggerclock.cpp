// Logger clock records and duration-editor conversions for every family.
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordingclock.h"

#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Adds 6 for each full ten, which moves the tens into the high nibble: 47 + 24 = 71 = 0x47. 100
// gives 0xA0, which FromBcd rejects.
quint8 ToBcd(int value)
{
    // Packed BCD for 0-99; larger values wrap the same way the loggers' firmware does.
    return quint8((value + 6 * (value / 10)) & 0xFF);
}

// -1 when the byte holds a nibble above 9.
int FromBcd(quint8 byte)
{
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high > 9 || low > 9)
        return -1;
    return high * 10 + low;
}

}  // namespace

quint64 rtccTimeDate::ToWord() const
{
    // The array lists the fields in stored byte order, byte 0 first. Running from 7 down leaves
    // the year in the lowest byte; FromWord must keep the same order or records change on a round
    // trip.
    const quint8 b[8] = {year, reserved, day, month, hour, weekday, second, minute};
    quint64 word = 0;
    for (int i = 7; i >= 0; --i)
        word = (word << 8) | b[i];
    return word;
}

rtccTimeDate rtccTimeDate::FromWord(quint64 word)
{
    rtccTimeDate r;
    quint8 *fields[8] = {&r.year, &r.reserved, &r.day, &r.month, &r.hour, &r.weekday, &r.second, &r.minute};
    for (int i = 0; i < 8; ++i)
        *fields[i] = quint8((word >> (8 * i)) & 0xFF);
    return r;
}

rtccTimeDate rtccTimeDate::FromBytes(const QByteArray &image, int offset)
{
    quint64 word = 0;
    for (int i = 7; i >= 0; --i) {
        const int at = offset + i;
        // Bounds are checked for each byte, so a record cut off by the end of the image keeps the
        // bytes it has. An all-zero record is valid BCD, but its day 0 and month 0 make WallTime
        // return an invalid date-time.
        const quint8 byte = (at >= 0 && at < image.size()) ? quint8(image.at(at)) : 0;
        word = (word << 8) | byte;
    }
    return FromWord(word);
}

void rtccTimeDate::ToBytes(QByteArray *image, int offset) const
{
    if (!image || offset < 0 || offset + 8 > image->size())
        return;
    const quint64 word = ToWord();
    for (int i = 0; i < 8; ++i)
        (*image)[offset + i] = char((word >> (8 * i)) & 0xFF);
}

namespace LoggerClock {

namespace {

// The wall time's fields as milliseconds counted as if it were UTC.
qint64 WallMsecs(const QDate &date, const QTime &time)
{
    // UTC has no skipped or repeated hours, so each wall time maps to one number and an offset can
    // be subtracted from it directly.
    return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
}

QDateTime AtInstant(qint64 msecs, const QTimeZone &zone)
{
    if (zone == Clock::SystemZone())
        return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
    return QDateTime::fromMSecsSinceEpoch(msecs, zone);
}

// The zone's offsets a day before and a day after the wall time: every offset a
// clock of the zone may read it with (transitions lie more than a day apart).
QList<int> NearbyOffsets(qint64 wall, const QTimeZone &zone)
{
    // The wall time is taken as if it were UTC, which misses the true instant by the zone's
    // offset, always less than a day. A day each way therefore still straddles a nearby
    // transition. The earlier offset comes first in the list, and Instant relies on that.
    constexpr qint64 day = 86400 * 1000LL;
    QList<int> offsets;
    for (const qint64 at : {wall - day, wall + day}) {
        const int offset = zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC));
        if (!offsets.contains(offset))
            offsets << offset;
    }
    return offsets;
}

}  // namespace

QList<QDateTime> Passes(const QDate &date, const QTime &time, const QTimeZone &zone)
{
    QList<QDateTime> passes;
    if (!date.isValid() || !time.isValid() || !zone.isValid())
        return passes;
    const qint64 wall = WallMsecs(date, time);
    QList<qint64> instants;
    for (const int offset : NearbyOffsets(wall, zone)) {
        const qint64 at = wall - offset * 1000LL;
        // A candidate counts only if the zone really uses that offset at that instant. When clocks
        // go back from +2 to +1 at 01:00 UTC, 02:30 gives 00:30 and 01:30 UTC and both stay. When
        // they go forward from +1 to +2 at 01:00 UTC, 02:30 gives the same two candidates and both
        // drop out, leaving the list empty.
        if (zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(at, Qt::UTC)) == offset && !instants.contains(at))
            instants << at;
    }
    std::sort(instants.begin(), instants.end());
    for (const qint64 at : instants)
        passes << AtInstant(at, zone);
    return passes;
}

QDateTime Instant(const QDate &date, const QTime &time, const QTimeZone &zone)
{
    if (!date.isValid() || !time.isValid() || !zone.isValid())
        return QDateTime();
    const QList<QDateTime> passes = Passes(date, time, zone);
    if (!passes.isEmpty())
        return passes.first();
    // A wall time the zone skips: a clock not put forward reads it at the
    // offset in force before the skip, which places it just after the skip.
    const qint64 wall = WallMsecs(date, time);
    // For 02:30 skipped by a change from +1 to +2, the earlier offset gives 01:30 UTC, which the
    // zone shows as 03:30.
    return AtInstant(wall - NearbyOffsets(wall, zone).first() * 1000LL, zone);
}

QDateTime LocalDateTime(const QDate &date, const QTime &time)
{
    return Instant(date, time, Clock::Zone());
}

QDateTime LoggerTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

namespace {

qint64 Span(qint64 samples, qint64 step)
{
    // A recording of n samples spans n - 1 steps: 10 samples at 60 seconds last 540 seconds. No
    // samples or one sample give 0.
    return qMax<qint64>(0, samples - 1) * step;
}

}  // namespace

QDateTime StartBefore(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 span)
{
    const QDateTime startWall = WallTime(start);
    if (startWall.isValid())
        return startWall;
    // An unreadable start clock: counted back from the stop clock.
    const QDateTime stopWall = WallTime(stop);
    return stopWall.isValid() ? stopWall.addSecs(-span) : QDateTime();
}

QDateTime StartReadAt(const rtccTimeDate &start, qint64 span, const QDateTime &readTime)
{
    Q_UNUSED(span)
    Q_UNUSED(readTime)
    return WallTime(start);
}

QDateTime RecordingStart(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 samples, qint64 step)
{
    // Without samples there is nothing to count back over, so an unreadable start stays invalid
    // instead of taking the stop clock's value. A readable start is returned even for an empty
    // recording.
    if (!WallTime(start).isValid() && samples <= 0)
        return QDateTime();
    return StartBefore(start, stop, Span(samples, step));
}

QDateTime RecordingStop(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 samples, qint64 step)
{
    const QDateTime stopWall = WallTime(stop);
    if (stopWall.isValid())
        return stopWall;
    // The stop clock is unreadable here, so RecordingStart can only succeed through the start
    // clock. A start at 10:00:00 with 10 samples 60 seconds apart gives 10:09:00.
    const QDateTime first = RecordingStart(start, stop, samples, step);
    return first.isValid() ? first.addSecs(Span(samples, step)) : QDateTime();
}

rtccTimeDate YearByDigits(rtccTimeDate record)
{
    const int high = record.year >> 4;
    const int low = record.year & 0x0F;
    // Only a year with a decimal high nibble and a low nibble above 9 is changed: 0x2F becomes
    // 0x02. 0xFF stays as it is, so WallTime still rejects an erased record.
    if (high <= 9 && low > 9)
        record.year = quint8(high);
    return record;
}

QDateTime WallTime(const rtccTimeDate &record)
{
    const int hour = FromBcd(record.hour);
    const int minute = FromBcd(record.minute);
    const int second = FromBcd(record.second);
    const int day = FromBcd(record.day);
    const int month = FromBcd(record.month);
    const int year = FromBcd(record.year);
    // This test must come before the date is built: a year of -1 would otherwise pass as 1999.
    // Digits that are valid BCD but no real date, such as 31 February, are caught by isValid
    // below.
    if (hour < 0 || minute < 0 || second < 0 || day < 0 || month < 0 || year < 0)
        return QDateTime();
    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second, 0);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QDateTime StampClock(const QString &stamp)
{
    const qsizetype space = stamp.indexOf(QLatin1Char(' '));
    if (space < 0)
        return QDateTime();
    // The year needs four digits here; ParseStamp in the PDF reader inserts the "20" before it
    // calls this.
    const QDate date = QDate::fromString(stamp.left(space), QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(stamp.mid(space + 1), QStringLiteral("hh:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return LoggerTime(date, time);
}

QDateTime WrittenInstant(const QDateTime &instant)
{
    if (!instant.isValid())
        return QDateTime();
    // Keeps the instant and changes the fields, unlike LoggerTime: 10:00 at +2 becomes 08:00 UTC.
    // Milliseconds are dropped.
    return QDateTime::fromSecsSinceEpoch(instant.toSecsSinceEpoch(), Qt::UTC);
}

QDateTime Rtcc2DateTimeControl(const rtccTimeDate &record)
{
    const QDateTime wall = WallTime(record);
    return wall;
}

rtccTimeDate DateTimeControl2Rtcc(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    rtccTimeDate r;
    // 2000 + 48 is 2048, a multiple of 256, so the mask leaves the years since 2000: 2024 gives
    // 2072, then 24, stored as 0x24.
    r.year = ToBcd((date.year() + 48) & 0xFF);  // year - 2000 for 2000 to 2255
    r.reserved = 0;
    r.day = ToBcd(date.day());
    r.month = ToBcd(date.month());
    r.hour = ToBcd(time.hour());
    r.weekday = quint8(date.dayOfWeek());
    r.second = ToBcd(time.second());
    r.minute = ToBcd(time.minute());
    return r;
}

QDateTime Sec2TimeControl(qint64 seconds)
{
    return AppHelpers::Sec2Delay(seconds);
}

qint64 DateTimeControl2Sec(const QDateTime &duration)
{
    return AppHelpers::Delay2Sec(duration);
}

QDateTime StopDelayValue(qint64 seconds)
{
    // The day field has three digits: a longer duration shows as the longest
    // the editor holds, not wrapped past the thousands.
    const qint64 clamped = qBound(qint64(0), seconds, qint64(999) * 86400 + 86399);
    const int rest = int(clamped % 86400);
    // 90,061 seconds become 01:01:01 with 1 in the millisecond field, meaning one day. The clamp
    // above keeps the day count within the 999 that QTime accepts there.
    return QDateTime(QDate(1900, 1, 1), QTime(rest / 3600, rest / 60 % 60, rest % 60, int(clamped / 86400)),
                     Qt::UTC);
}

}  // namespace LoggerClock

QString LoggerClock::SetClockCommand(const QDateTime &wallClock)
{
    const QDate d = wallClock.date();
    const QTime t = wallClock.time();
    // Tuesday 14 May 2024, 13:45:30 gives ".310D2D1E020E0518". The width in %02X is only a
    // minimum, so the year must lie in 2000 to 2255 for the command to keep its fixed length.
    return QString::asprintf(".%02X%02X%02X%02X%02X%02X%02X%02X\r\n", 0x31, t.hour(), t.minute(), t.second(),
                             d.dayOfWeek(), d.day(), d.month(), d.year() - 2000);
}
