// CPdf: construction and the value and duration formatters.
#include "reports/engine/cpdf.h"

#include "shared/apphelpers.h"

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
    return FormatDuration(AppHelpers::Delay2Sec(duration));
}

QString CPdf::FormatDuration(qint64 seconds) const
{
    if (seconds >= 0 && seconds < 86400) {
        const QTime time = QTime(0, 0).addSecs(int(seconds));
        if (time.hour() != 0 || time.minute() != 0)
            return time.toString(QStringLiteral("hh:mm:ss"));
        return QString::number(time.second()) + QLatin1Char(' ') + Shown(QT_TR_NOOP("sec"));
    }
    return AppHelpers::DurationText(seconds);
}

QString CPdf::FormatDateTimeToStringFull(const QDateTime &duration) const
{
    return FormatDurationFull(AppHelpers::Delay2Sec(duration));
}

QString CPdf::FormatDurationFull(qint64 seconds) const
{
    // Below a day the time lines up under "05d " of the longer rows.
    if (seconds < 86400)
        return QStringLiteral("    ") + AppHelpers::DurationText(seconds);
    return AppHelpers::DurationText(seconds);
}

QString CPdf::FormatDelay(int count, int secondsPerCount) const
{
    return AppHelpers::DurationText(count < 1 || secondsPerCount < 0 ? 0 : qint64(count) * secondsPerCount);
}
