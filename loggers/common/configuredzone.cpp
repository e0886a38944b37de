// Configured time zone of the loggers' clocks.
#include "loggers/common/configuredzone.h"

#include "loggers/common/recordingclock.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cstdlib>

namespace {

// The zone the preferences name; invalid when they name none. An empty name
// is no name: QTimeZone would read it as the system's zone, which need not be
// the computer's zone the program keeps (Clock::Zone()).
QTimeZone NamedZone(const QString &zoneName)
{
    return zoneName.isEmpty() ? QTimeZone() : QTimeZone(zoneName.toLatin1());
}

// The zone a logger's clock is set in: the one the preferences name, else the
// computer's.
QTimeZone ZoneOrComputers(const QString &zoneName)
{
    const QTimeZone named = NamedZone(zoneName);
    return named.isValid() ? named : Clock::Zone();
}

// Seconds from a key counted from the logger's clock fields (as if UTC) to the
// instant at which zoneName's clocks show those fields, taken at anchor (the
// recording's first reading, a logger time): the instant LoggerClock::Instant
// reads that wall time at, which depends on the wall time alone and so is the
// same from every computer. A setting that names no zone: the logger's clock
// is set in the computer's zone.
qint64 WallShift(const QDateTime &anchor, const QString &zoneName)
{
    if (!anchor.isValid())
        return 0;
    const QTimeZone zone = ZoneOrComputers(zoneName);
    const QDateTime wall = anchor.toUTC();
    const QDateTime instant = LoggerClock::Instant(wall.date(), wall.time(), zone);
    return instant.isValid() ? wall.secsTo(instant) : 0;
}

}  // namespace

QDateTime ConfiguredZone::Now(const QString &zoneName)
{
    const QTimeZone zone = NamedZone(zoneName);
    if (zone.isValid())
        return Clock::NowUtc().toTimeZone(zone);
    return Clock::Now();
}

QDateTime ConfiguredZone::WallNow(const QString &zoneName)
{
    const QDateTime now = Now(zoneName);
    return QDateTime(now.date(), now.time(), Qt::UTC);
}

bool ConfiguredZone::ClockMatches(const QDateTime &loggerClock, const QString &zoneName)
{
    if (!loggerClock.isValid())
        return false;
    // The logger keeps a wall clock: it is right when it shows what the zone's
    // clocks show now. Held field for field, a time in the hour the zone
    // repeats matches in either pass, a time the zone skips never does, and
    // the computer's own zone plays no part.
    const QDateTime now = Now(zoneName);
    const QDateTime shown(loggerClock.date(), loggerClock.time(), Qt::UTC);
    return std::llabs(shown.secsTo(QDateTime(now.date(), now.time(), Qt::UTC))) < 3;
}

QString ConfiguredZone::ClockProblem(const QDateTime &loggerClock, const QString &zoneName)
{
    if (!loggerClock.isValid())
        return QCoreApplication::translate("ConfiguredZone", "The logger's clock could not be read.");
    if (!ClockMatches(loggerClock, zoneName))
        return QCoreApplication::translate("ConfiguredZone", "The logger's clock is off by more than 2 seconds.");
    return QString();
}

int ConfiguredZone::DaylightShift(const QTimeZone &zone, const QDateTime &utc)
{
    if (!zone.isValid() || !zone.isDaylightTime(utc))
        return 0;
    // A zone whose law calls its summer time standard keeps a negative shift in
    // winter (Dublin, Casablanca in Ramadan): that winter time is shown as
    // standard time at its own offset.
    return qMax(0, zone.offsetFromUtc(utc) - zone.standardTimeOffset(utc));
}

int ConfiguredZone::ZoneCode(const QTimeZone &zone, const QDateTime &utc, int *quarters, bool *daylight)
{
    const int shift = DaylightShift(zone, utc);
    const bool summer = shift > 0;
    // The code carries the standard offset and a daylight flag; the shift itself
    // has no room in the byte.
    const int standard = zone.offsetFromUtc(utc) - shift;
    const int minutes = qAbs(standard) / 60;
    const int hours = qMin(minutes / 60, 15);
    const int quarterHours = (minutes % 60) / 15;
    if (quarters)
        *quarters = quarterHours;
    if (daylight)
        *daylight = summer;
    return hours * 16 + quarterHours + (summer ? 8 : 0) + (standard < 0 ? 4 : 0);
}

int ConfiguredZone::CodeNow(const QString &zoneName)
{
    // The clock is set in the named zone, or in local time when it names none.
    return ZoneCode(ZoneOrComputers(zoneName), Clock::NowUtc());
}

double ConfiguredZone::KeyInZone(double graphKey, const QDateTime &anchor, const QString &zoneName)
{
    const qint64 shift = WallShift(anchor, zoneName);
    return shift == 0 ? graphKey : graphKey + double(shift);
}

double ConfiguredZone::KeyOnGraph(double keptKey, const QDateTime &anchor, const QString &zoneName)
{
    const qint64 shift = WallShift(anchor, zoneName);
    return shift == 0 ? keptKey : keptKey - double(shift);
}
