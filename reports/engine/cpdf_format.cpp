// CPdf: construction and the value and duration formatters.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/pdffieldtable.h"

CPdf::CPdf(QObject *parent) : QObject(parent), m_mainApp(qobject_cast<CMainApp *>(parent))
{
    m_unit = Celsius() ? QStringLiteral("°C") : QStringLiteral("°F");
}

CPdf::~CPdf() = default;

// Read at every call: a change of the setting shows on a generator made earlier.
bool CPdf::Celsius() const
{
    return !m_mainApp || m_mainApp->m_settings.modeCelsius;
}

double CPdf::C2F(double value) const
{
    return Celsius() ? value : value * 9.0 / 5.0 + 32.0;
}

static QString SignedHundredths(double value)
{
    // A literal plus in front of the number: negative numbers first come out as "+-".
    return QString::asprintf("+%3.2f", value).replace(QLatin1String("+-"), QLatin1String("-"));
}

QString CPdf::ReplaceChar(const QString &text, const QString &from, const QString &to)
{
    return PdfFieldTable::ReplaceCharInText(text, from, to, -1);
}

QString CPdf::FormatTempToString(short value) const
{
    return SignedHundredths(C2F(value / 100.0));
}

QString CPdf::FormatHumToString(short value) const
{
    return SignedHundredths(value / 100.0);
}

QString CPdf::FormatDoubleTempToString(double value) const
{
    return QString::asprintf("+%7.4f", C2F(value))
        .replace(QLatin1String("+-"), QLatin1String("-"))
        .remove(QLatin1Char(' '));
}

QString CPdf::FormatLightToString(short value) const
{
    return QString::asprintf("%5u", unsigned(quint16(value)));
}

QString CPdf::FormatDateTimeToString(const QDateTime &duration) const
{
    const QDate date = duration.date();
    const QTime time = duration.time();
    if (date.year() == 2000) {
        if (time.hour() != 0 || time.minute() != 0)
            return time.toString(QStringLiteral("hh:mm:ss"));
        return QString::number(time.second()) + QLatin1Char(' ') + Shown(QT_TR_NOOP("sec"));
    }
    return QStringLiteral("%1d %2")
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(time.toString(QStringLiteral("hh:mm:ss")));
}

QString CPdf::FormatDateTimeToStringFull(const QDateTime &duration) const
{
    const int year = duration.date().year();
    const QString time = duration.time().toString(QStringLiteral("hh:mm:ss"));
    if (year == 2000)
        return QStringLiteral("    ") + time;
    if (year <= 2099)
        return QStringLiteral("%1d %2").arg(year % 100, 2, 10, QLatin1Char('0')).arg(time);
    // Four year digits without the first: 100 to 999 days print as three digits.
    return QStringLiteral("%1d %2").arg(year, 4, 10, QLatin1Char('0')).mid(1).arg(time);
}

QString CPdf::FormatDelay(int count, int secondsPerCount) const
{
    const qint64 total = count < 1 || secondsPerCount < 0 ? 0 : qint64(count) * secondsPerCount;
    const qint64 days = total / 86400;
    const int rest = int(total % 86400);
    const int h = rest / 3600, m = rest % 3600 / 60, s = rest % 60;
    if (total >= 86400)
        return QString::asprintf("%02lldd %02d:%02d:%02d", days, h, m, s);
    return QString::asprintf("%02d:%02d:%02d", h, m, s);
}
