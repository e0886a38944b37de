// CellText: digit-by-digit texts of the data table's cells.
#include "views/celltext.h"

#include "shared/apphelpers.h"

#include <QTime>

#include <cmath>

namespace {

constexpr qint64 kMsPerDay = 86400000;
// Days from 1970-01-01 to 0001-01-01 and to 9999-12-31: the years the fast
// paths write, where the proleptic Gregorian arithmetic below is QDate's own.
constexpr qint64 kFirstDay = -719162;
constexpr qint64 kLastDay = 2932896;

void Digits(QChar *&out, qint64 value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QLatin1Char(char('0' + value % 10));
        value /= 10;
    }
    out += width;
}

// Civil date of a day counted from 1970-01-01 (proleptic Gregorian).
void CivilFromDays(qint64 days, int *year, int *month, int *day)
{
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    *day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    *month = int(mp < 10 ? mp + 3 : mp - 9);
    *year = int(yearOfEra + era * 400 + (*month <= 2 ? 1 : 0));
}

qint64 DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The wall-clock day (counted from 1970-01-01) and millisecond of that day of a
// date-time whose offset from UTC it holds itself; false for one that needs a
// zone look-up or lies outside the years 1 to 9999.
bool WallClock(const QDateTime &dateTime, qint64 *days, qint64 *msOfDay)
{
    const Qt::TimeSpec spec = dateTime.timeSpec();
    if (spec != Qt::UTC && spec != Qt::OffsetFromUTC)
        return false;
    const qint64 ms = dateTime.toMSecsSinceEpoch() + qint64(dateTime.offsetFromUtc()) * 1000;
    *days = ms >= 0 ? ms / kMsPerDay : -((-ms + kMsPerDay - 1) / kMsPerDay);
    *msOfDay = ms - *days * kMsPerDay;
    return *days >= kFirstDay && *days <= kLastDay;
}

void ClockDigits(QChar *&out, qint64 msOfDay)
{
    const qint64 seconds = msOfDay / 1000;
    Digits(out, seconds / 3600, 2);
    *out++ = QLatin1Char(':');
    Digits(out, seconds / 60 % 60, 2);
    *out++ = QLatin1Char(':');
    Digits(out, seconds % 60, 2);
}

void ClockDigits(QChar *&out, const QTime &t)
{
    Digits(out, t.hour(), 2);
    *out++ = QLatin1Char(':');
    Digits(out, t.minute(), 2);
    *out++ = QLatin1Char(':');
    Digits(out, t.second(), 2);
}

}  // namespace

namespace CellText {

QString Fixed2(double value)
{
    // Hundredths far from a tie round the same way whether the product or the
    // exact binary value is rounded: their digits are written directly. Ties,
    // huge values, negative zero and what is no number take the plain call.
    const double scaled = value * 100.0;
    if (std::fabs(scaled) < 1e15) {
        const double rounded = std::nearbyint(scaled);
        if (std::fabs(scaled - rounded) < 0.25 && (rounded != 0 || !std::signbit(value))) {
            qint64 hundredths = qint64(std::fabs(rounded));
            int digits = 3;  // "0.05" keeps its leading zero
            for (qint64 rest = hundredths / 1000; rest > 0; rest /= 10)
                ++digits;
            const bool negative = rounded < 0;
            const int length = digits + 1 + (negative ? 1 : 0);
            const int pad = length < 5 ? 5 - length : 0;
            QString text(pad + length, Qt::Uninitialized);
            QChar *out = text.data();
            for (int i = 0; i < pad; ++i)
                *out++ = QLatin1Char(' ');
            if (negative)
                *out++ = QLatin1Char('-');
            Digits(out, hundredths / 100, digits - 2);
            *out++ = QLatin1Char('.');
            Digits(out, hundredths % 100, 2);
            return text;
        }
    }
    return QString::asprintf("%5.2f", value);
}

QString DateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    int year, month, day;
    qint64 days, msOfDay;
    const bool wall = WallClock(dateTime, &days, &msOfDay);
    if (wall)
        CivilFromDays(days, &year, &month, &day);
    else
        dateTime.date().getDate(&year, &month, &day);
    QString text(19, Qt::Uninitialized);
    QChar *out = text.data();
    Digits(out, day, 2);
    *out++ = QLatin1Char('/');
    Digits(out, month, 2);
    *out++ = QLatin1Char('/');
    Digits(out, qBound(0, year, 9999), 4);
    *out++ = QLatin1Char(' ');
    if (wall)
        ClockDigits(out, msOfDay);
    else
        ClockDigits(out, dateTime.time());
    return text;
}

QString Elapsed(const QDateTime &elapsed)
{
    qint64 days, msOfDay;
    if (!WallClock(elapsed, &days, &msOfDay))
        return AppHelpers::ElapsedText(elapsed);
    // Whole days since 2000-01-01, at least three digits.
    const qint64 count = qMax(qint64(0), days - DaysFromCivil(2000, 1, 1));
    int width = 3;
    for (qint64 rest = count / 1000; rest > 0; rest /= 10)
        ++width;
    QString text(width + 9, Qt::Uninitialized);
    QChar *out = text.data();
    Digits(out, count, width);
    *out++ = QLatin1Char(' ');
    ClockDigits(out, msOfDay);
    return text;
}

}  // namespace CellText
