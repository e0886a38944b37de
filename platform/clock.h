// The one clock of the program: every "now" and the local time zone come from
// here, so that tests can fix both.
#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace Clock {

// Current local date-time (in Zone()), or the fixed time a test has set.
QDateTime Now();
// Current time in UTC.
QDateTime NowUtc();
// The local time zone: the system's, or the one a test has set.
QTimeZone Zone();
// The computer's zone. Where Qt cannot name it (TZ holding a zone file's path,
// with or without the C library's leading colon), the zone that file is, else
// the C library's offset now.
QTimeZone SystemZone();

// The time a file name carries: "yyyyMMdd_hhmmss" of time as it shows it. In
// the later pass of the hour the clocks repeat when they go back, followed by
// the offset from UTC ("+0100", "-0500"), so that a name given then does not
// meet the name given an hour earlier.
QString NameStamp(const QDateTime &time);

// For tests: fix the current time (any time spec), move it on, change the zone,
// and go back to the real clock and zone.
void SetNow(const QDateTime &now);
void Advance(qint64 seconds);
void SetZone(const QTimeZone &zone);
void Reset();

}  // namespace Clock
