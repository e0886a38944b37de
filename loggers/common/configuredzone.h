// The time zone the settings name for the loggers' clocks: its current time and
// the check of a logger's clock against it.
#pragma once

#include <QDateTime>
#include <QString>

class QTimeZone;

namespace ConfiguredZone {

// Current wall-clock time of the zone the setting names (local time when it names
// no valid zone).
QDateTime Now(const QString &zoneName);
// The same as bare date and time fields (a UTC date-time): the time a logger's
// clock set now shows, as the start and stop editors hold it.
QDateTime WallNow(const QString &zoneName);

// The logger's clock (its date and time fields, as it reads) is less than 3
// seconds from the configured zone's wall-clock time now: in the hour the zone
// repeats, in either pass; a time the zone skips never matches. An invalid
// clock never matches.
bool ClockMatches(const QDateTime &loggerClock, const QString &zoneName);

// The check after setting a logger's clock: empty when the clock just read matches
// the configured zone, else the reason (unreadable, or off by more than 2 s).
QString ClockProblem(const QDateTime &loggerClock, const QString &zoneName);

// The seconds a zone's clocks are put forward at one moment for daylight time:
// 0 in standard time, and 0 in a winter time its law counts back from a
// standard summer time (tzdata's negative saving).
int DaylightShift(const QTimeZone &zone, const QDateTime &utc);

// The time-zone code loggers carry, for a zone at one moment: whole hours of
// the standard offset in bits 7-4, daylight time in effect (8), west of
// Greenwich (4), quarter hours in bits 1-0. The standard offset is the real
// offset less DaylightShift(); the byte cannot say a shift other than one hour.
// quarters and daylight are optional outputs.
int ZoneCode(const QTimeZone &zone, const QDateTime &utc, int *quarters = nullptr, bool *daylight = nullptr);

// The code of the zone a logger's clock is set in now (Now(zoneName)).
int CodeNow(const QString &zoneName);

// A recording's readings are drawn at keys (seconds) counted from the
// logger's clock fields as if they were UTC (LoggerClock::LoggerTime); a
// document keeps its keys counted as the instants at which the zone the
// logger's clock is set in (zoneName; the computer's zone where it names
// none) shows those fields, so that they name the same readings on a computer
// in any zone and as the documents of earlier versions kept them. The two
// counts differ by the zone's offset at the wall time of anchor (the
// recording's first reading, a logger time), one shift for every key of the
// recording, as its readings move together. The keys are unchanged where
// anchor is invalid. The wall time is read in zoneName as LoggerClock::Instant
// reads it: an hour the zone repeats in its first pass, a time it skips at the
// offset before the skip.
double KeyInZone(double graphKey, const QDateTime &anchor, const QString &zoneName);
// The inverse: a key kept in zoneName's count placed on the graph.
double KeyOnGraph(double keptKey, const QDateTime &anchor, const QString &zoneName);

}  // namespace ConfiguredZone
