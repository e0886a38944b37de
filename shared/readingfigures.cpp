// Figures of a set of readings and their rounding.
#include "shared/readingfigures.h"

#include "shared/cmkt.h"

#include <cmath>

namespace ReadingFigures {

namespace {

// Readings are kept to the millionth when summed: hundredths of a degree
// Celsius shown in Fahrenheit are thousandths, and every one of them adds up
// exactly, so that the average's half hundredths are found as halves.
constexpr double Micro = 1e6;

double ToCelsius(double value, bool fahrenheit)
{
    return fahrenheit ? (value - 32.0) * 5.0 / 9.0 : value;
}

}  // namespace

Figures Of(const QList<double> &series, qsizetype first, qsizetype last, const Input &input)
{
    Figures f;
    first = qMax<qsizetype>(0, first);
    last = qMin<qsizetype>(series.size() - 1, last);
    const bool withMkt = input.mktEnergy > 0;
    CMkt mkt(withMkt ? input.mktEnergy : 1.0);
    // The sum in millionths; a reading too large for them falls back to a
    // plain sum.
    qint64 micros = 0;
    double plain = 0;
    bool exact = true;
    for (qsizetype i = first; i <= last; ++i) {
        const double v = series.at(i);
        if (!std::isfinite(v))
            continue;
        const double celsius = ToCelsius(v, input.fahrenheit);
        if (celsius <= input.faultMarkCelsius + 1e-9)
            continue;
        if (f.count == 0 || v > f.highest) {
            f.highest = v;
            f.highIndex = i;
        }
        if (f.count == 0 || v < f.lowest) {
            f.lowest = v;
            f.lowIndex = i;
        }
        ++f.count;
        plain += v;
        if (std::fabs(v) < 1e9)
            micros += qint64(std::llround(v * Micro));
        else
            exact = false;
        if (withMkt)
            mkt.AddTempIntoMkt(celsius);
    }
    if (f.count == 0)
        return f;
    f.average = exact ? double(micros) / Micro / double(f.count) : plain / double(f.count);
    if (withMkt && mkt.m_count > 0) {
        const double celsius = mkt.CalculateMkt();
        f.meanKinetic = input.fahrenheit ? celsius * 9.0 / 5.0 + 32.0 : celsius;
    }
    return f;
}

double Rounded(double value)
{
    if (!std::isfinite(value))
        return value;
    const double scaled = std::fabs(value) * 100.0;
    double whole = std::floor(scaled);
    // Averages of readings in hundredths or thousandths lie at least a few
    // millionths of a hundredth away from a half unless they are one.
    if (scaled - whole >= 0.5 - 1e-7)
        whole += 1.0;
    return std::copysign(whole / 100.0, value);
}

QString Text(double value)
{
    if (std::isnan(value))
        return QString();
    const double r = Rounded(value);
    // No "-0.00" for a value that rounds to zero.
    return QString::number(r == 0.0 ? 0.0 : r, 'f', 2);
}

QString SignedText(double value)
{
    const QString text = Text(value);
    return text.isEmpty() || text.startsWith(QLatin1Char('-')) ? text : QLatin1Char('+') + text;
}

}  // namespace ReadingFigures
