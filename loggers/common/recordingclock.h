// A logger clock record turned into instants: the wall times a zone repeats or
// skips, and a recording's first and last sample from its start and stop clocks.
#pragma once

#include "loggers/common/loggerclock.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace LoggerClock {

// Every instant at which the zone's clocks show this wall time, earliest first:
// one on an ordinary day, two in the hour a zone repeats, none in the hour it skips.
QList<QDateTime> Passes(const QDate &date, const QTime &time, const QTimeZone &zone);
// The one instant a wall time stands for: its first pass; a time the zone skips
// is read at the offset in force before the skip (as a clock that was not put
// forward shows it), which lands just after the skip. Invalid for an invalid date or time.
QDateTime Instant(const QDate &date, const QTime &time, const QTimeZone &zone);
// The record's date and time fields as they stand, carried in a UTC date-time
// (no zone applied); invalid as for Rtcc2DateTimeControl.
QDateTime WallTime(const rtccTimeDate &record);
// A clock as the loggers print it, "dd/MM/yyyy hh:mm:ss", as a logger time
// (LoggerTime: its fields in a UTC date-time); invalid when the text is no
// such clock.
QDateTime StampClock(const QString &stamp);
// A logger time (its fields in a UTC date-time) to the whole second, as a clock
// record written from it reads back.
QDateTime WrittenInstant(const QDateTime &instant);
// The logger time of a recording's first sample, from its start clock, its
// stop clock (the logger's clock at its last sample), the number of samples
// and the interval in seconds: the start clock; an unreadable start clock is
// counted back from the stop clock; invalid when neither clock can be read.
QDateTime RecordingStart(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 samples, qint64 step);
// The logger time of a start clock span seconds before the stop clock (a
// wrapped memory's first sample ever, its readings since overwritten): the
// start clock; counted back from the stop clock when the start clock cannot be
// read; invalid when neither can.
QDateTime StartBefore(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 span);
// The logger time of a start clock whose recording has no stop clock (a logger
// still recording), read at readTime: the start clock as it stands (the
// logger's clock runs on evenly, so neither the span nor the read time changes
// it).
QDateTime StartReadAt(const rtccTimeDate &start, qint64 span, const QDateTime &readTime);
// The logger time of the same recording's last sample: the stop clock; counted
// on from the start when the stop clock cannot be read.
QDateTime RecordingStop(const rtccTimeDate &start, const rtccTimeDate &stop, qint64 samples, qint64 step);
// The record as a reader that takes the year digit by digit and stops at the
// first one that is not decimal reads it: a year byte 0x1A as year 1.
rtccTimeDate YearByDigits(rtccTimeDate record);

}  // namespace LoggerClock
