#include "platform/clock.h"

#include <QFile>
#include <QFileInfo>

namespace Clock {

namespace {
QDateTime g_fixed;      // invalid: the real clock runs
QTimeZone g_zone;       // invalid: the system zone

// The zone a zone file stands for: its path, or the path it links to, below a
// "zoneinfo" folder names it.
QTimeZone ZoneOfFile(const QString &path)
{
    const QFileInfo info(path);
    for (const QString &candidate : {path, info.symLinkTarget(), info.canonicalFilePath()}) {
        const qsizetype at = candidate.lastIndexOf(QLatin1String("/zoneinfo/"));
        if (at < 0)
            continue;
        QString id = candidate.mid(at + 10);
        // The leap-second and POSIX copies of the database hold the same zones.
        for (const QLatin1String copy : {QLatin1String("posix/"), QLatin1String("right/")})
            if (id.startsWith(copy))
                id = id.mid(copy.size());
        const QTimeZone zone(id.toLatin1());
        if (zone.isValid())
            return zone;
    }
    return QTimeZone();
}

QTimeZone NamedSystemZone(const QByteArray &tz)
{
    QByteArray value = tz;
    if (value.startsWith(':'))
        value.remove(0, 1);
    if (value.startsWith('/'))
        return ZoneOfFile(QFile::decodeName(value));
    if (value.isEmpty()) {
        const QTimeZone zone = ZoneOfFile(QStringLiteral("/etc/localtime"));
        if (zone.isValid())
            return zone;
        QFile named(QStringLiteral("/etc/timezone"));
        if (named.open(QIODevice::ReadOnly))
            return QTimeZone(named.readLine(256).trimmed());
        return QTimeZone();
    }
    return QTimeZone(value);
}

}  // namespace

QTimeZone SystemZone()
{
    const QTimeZone system = QTimeZone::systemTimeZone();
    if (system.isValid())
        return system;
    // Looked up once per value of TZ.
    static QByteArray s_tz;
    static QTimeZone s_zone;
    static bool s_known = false;
    const QByteArray tz = qgetenv("TZ");
    if (!s_known || tz != s_tz) {
        s_tz = tz;
        s_zone = NamedSystemZone(tz);
        s_known = true;
    }
    if (s_zone.isValid())
        return s_zone;
    return QTimeZone(QDateTime::currentDateTime().offsetFromUtc());
}

QTimeZone Zone()
{
    return g_zone.isValid() ? g_zone : SystemZone();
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

namespace {

// Whether the local time shown at time was shown once before, an hour (the
// change's step) earlier. One change at most falls within a few hours of
// another, and none moves the clocks by more.
bool RepeatsEarlierTime(const QDateTime &time)
{
    const int now = time.offsetFromUtc();
    const int before = time.addSecs(-6 * 3600).offsetFromUtc();
    if (before <= now)
        return false;
    // The moment the earlier pass showed the same time, when it was before the change.
    return time.addSecs(now - before).offsetFromUtc() == before;
}

}  // namespace

QString NameStamp(const QDateTime &time)
{
    QString stamp = time.toString(QStringLiteral("yyyyMMdd_hhmmss"));
    if (RepeatsEarlierTime(time)) {
        const int offset = time.offsetFromUtc();
        const int minutes = qAbs(offset) / 60;
        stamp += QStringLiteral("%1%2%3")
                     .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                     .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                     .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return stamp;
}

}  // namespace Clock
