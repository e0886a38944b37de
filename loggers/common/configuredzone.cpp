// Configured time zone of the loggers' clocks.
#include "loggers/common/configuredzone.h"

#include "platform/clock.h"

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
