#include "platform/clock.h"

namespace Clock {

namespace {
QDateTime g_fixed;      // invalid: the real clock runs
QTimeZone g_zone;       // invalid: the system zone
}

QTimeZone Zone()
{
    return g_zone.isValid() ? g_zone : QTimeZone::systemTimeZone();
}

QDateTime NowUtc()
{
    return g_fixed.isValid() ? g_fixed.toUTC() : QDateTime::currentDateTimeUtc();
}

QDateTime Now()
{
    const QDateTime utc = NowUtc();
    if (!g_zone.isValid())
        return utc.toLocalTime();
    return utc.toTimeZone(g_zone);
}

void SetNow(const QDateTime &now) { g_fixed = now; }

void Advance(qint64 seconds)
{
    if (!g_fixed.isValid())
        g_fixed = QDateTime::currentDateTimeUtc();
    g_fixed = g_fixed.addSecs(seconds);
}

void SetZone(const QTimeZone &zone) { g_zone = zone; }

void Reset()
{
    g_fixed = QDateTime();
    g_zone = QTimeZone();
}

}  // namespace Clock
