// Logger clock records and duration-editor values, shared by every logger family.
// The q4Lcd, uTote, q4LcdMu and q4Mu headers store dates as eight BCD bytes in one
// layout; the configuration tab shows durations in date-time editors whose year
// field counts whole days.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// One clock record as the loggers store it. Note the split time of day: hour in
// byte 4, second in byte 6, minute in byte 7. Passed around as one 64-bit word
// whose lowest byte is byte 0 (the year).
struct rtccTimeDate {
    quint8 year = 0;      // BCD, year - 2000
    quint8 reserved = 0;  // written 0, never read
    quint8 day = 0;       // BCD
    quint8 month = 0;     // BCD
    quint8 hour = 0;      // BCD
    quint8 weekday = 0;   // plain 1 (Monday) to 7; written, never read
    quint8 second = 0;    // BCD
    quint8 minute = 0;    // BCD

    quint64 ToWord() const;
    static rtccTimeDate FromWord(quint64 word);
    // The record at offset of a header image; zero bytes where the image ends.
    static rtccTimeDate FromBytes(const QByteArray &image, int offset);
    // Writes the eight bytes at offset; does nothing when they do not fit.
    void ToBytes(QByteArray *image, int offset) const;
    bool operator==(const rtccTimeDate &o) const { return ToWord() == o.ToWord(); }
};

using q4LcdRtccTimeDate = rtccTimeDate;
using q4LcdMuRtccTimeDate = rtccTimeDate;
using q4MuRtccTimeDate = rtccTimeDate;
using uToteRtccTimeDate = rtccTimeDate;

namespace LoggerClock {

// The record as the logger's clock shows it: its fields as they stand, in a
// UTC date-time (LoggerTime). Every logger time is held and shown that way, on
// the clock of the zone the logger was set in, never read through the
// computer's zone. A record whose bytes are not all BCD digits (an erased
// header) gives an invalid date-time.
QDateTime Rtcc2DateTimeControl(const rtccTimeDate &record);
// Built from the date-time's own calendar fields, with no zone conversion. Years
// outside 2000-2099 give a year byte that is not BCD, written as computed.
rtccTimeDate DateTimeControl2Rtcc(const QDateTime &dateTime);
// Seconds as a duration-editor value: year 2000 + whole days, time of day = rest.
// Every duration-editor value is UTC, as the duration editors hold it: no
// zone's history can move its fields.
QDateTime Sec2TimeControl(qint64 seconds);
// Duration-editor value back to seconds: year - 2000 days plus the time of day,
// every day counted.
qint64 DateTimeControl2Sec(const QDateTime &duration);
// Seconds as the recording-duration editor's value: whole days in its millisecond
// field (three digits: a longer duration is held at 999 days 23:59:59, which is
// why the tab shows one through TabFill::ShowRecordingDuration), the rest
// as time of day on 1 January 1900. A value, not a text: the editor's format is translated.
QDateTime StopDelayValue(qint64 seconds);

// The command that sets a logger's clock: ".31" then hour, minute, second, weekday
// (1 Monday to 7), day, month and year - 2000 as two upper-case hexadecimal digits
// of the plain value each (not BCD), then carriage return and line feed.
QString SetClockCommand(const QDateTime &wallClock);

// A wall-clock date and time of the computer's own clock, in its local zone
// (a time the computer kept, such as when a logger was read).
QDateTime LocalDateTime(const QDate &date, const QTime &time);
// A time of a logger's clock: the fields given, in a UTC date-time, with no
// zone in between. A logger's clock is never put forward or back, so these
// fields run on evenly through any hour a zone skips or repeats.
QDateTime LoggerTime(const QDate &date, const QTime &time);

}  // namespace LoggerClock
