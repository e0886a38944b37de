// Configured time zone of the loggers' clocks.
#include "loggers/common/configuredzone.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <cstdlib>

QDateTime ConfiguredZone::Now(const QString &zoneName)
{
    const QTimeZone zone(zoneName.toLatin1());
    if (zone.isValid())
        return Clock::NowUtc().toTimeZone(zone);
    return Clock::Now();
}

bool ConfiguredZone::ClockMatches(const QDateTime &loggerClock, const QString &zoneName)
{
    if (!loggerClock.isValid())
        return false;
    const QTimeZone zone(zoneName.toLatin1());
    const QDateTime reference = Now(zoneName);
    QDateTime logger = loggerClock;
    if (zone.isValid() && !(logger.timeSpec() == Qt::TimeZone && logger.timeZone() == zone))
        logger = QDateTime(logger.date(), logger.time(), zone);
    return std::llabs(logger.secsTo(reference)) < 3;
}

QString ConfiguredZone::ClockProblem(const QDateTime &loggerClock, const QString &zoneName)
{
    if (!loggerClock.isValid())
        return QCoreApplication::translate("ConfiguredZone", "The logger's clock could not be read.");
    if (!ClockMatches(loggerClock, zoneName))
        return QCoreApplication::translate("ConfiguredZone", "The logger's clock is off by more than 2 seconds.");
    return QString();
}

int ConfiguredZone::ZoneCode(const QTimeZone &zone, const QDateTime &utc, int *quarters, bool *daylight)
{
    const int offset = zone.offsetFromUtc(utc);
    const bool summer = zone.hasDaylightTime() && zone.isDaylightTime(utc);
    int hours = offset / 3600;
    // The code carries the standard offset and a daylight flag.
    if (summer)
        hours -= 1;
    const int rest = offset - hours * 3600;
    const int quarterHours = (qAbs(rest) % 3600) / 900;
    if (quarters)
        *quarters = quarterHours;
    if (daylight)
        *daylight = summer;
    return qAbs(hours) * 16 + quarterHours + (summer ? 8 : 0) + (hours < 0 ? 4 : 0);
}

int ConfiguredZone::CodeNow(const QString &zoneName)
{
    // The clock is set in the named zone, or in local time when it names none.
    const QTimeZone zone(zoneName.toLatin1());
    return ZoneCode(zone.isValid() ? zone : QTimeZone::systemTimeZone(), Clock::NowUtc());
}
