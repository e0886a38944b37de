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
