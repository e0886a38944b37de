// The figures of a set of readings (highest, lowest, average, mean kinetic
// temperature) and the one rounding every page, export and report shows them
// with: half away from zero at the hundredth, in the unit the readings are in.
#pragma once

#include <QList>
#include <QString>

#include <limits>

namespace ReadingFigures {

struct Figures {
    qsizetype count = 0;  // readings counted
    // In the unit of the series; NaN without a reading (the mean kinetic
    // temperature also when it was not asked for or no reading lies above
    // absolute zero).
    double highest = std::numeric_limits<double>::quiet_NaN();
    double lowest = std::numeric_limits<double>::quiet_NaN();
    double average = std::numeric_limits<double>::quiet_NaN();
    double meanKinetic = std::numeric_limits<double>::quiet_NaN();
    // Indices into the series; the first of equal extremes; -1 without a reading.
    qsizetype highIndex = -1;
    qsizetype lowIndex = -1;
};

struct Input {
    // The series holds degrees Fahrenheit (a temperature series only).
    bool fahrenheit = false;
    // A temperature series: its mean kinetic temperature is worked out with
    // this activation energy in kJ/mol; 0 works out none.
    double mktEnergy = 0;
    // A reading at or below this temperature in degrees Celsius is the
    // logger's sensor-fault mark, no reading (temperature series only).
    double faultMarkCelsius = -std::numeric_limits<double>::infinity();
};

// The figures of the readings first to last (inclusive) of series; indices
// outside the series are left out. Non-finite values are no readings.
Figures Of(const QList<double> &series, qsizetype first, qsizetype last, const Input &input);

// The readings' figures of the first count values.
inline Figures OfFirst(const QList<double> &series, qsizetype count, const Input &input)
{
    return Of(series, 0, count - 1, input);
}

// value rounded half away from zero at the hundredth. A value that is a half
// hundredth but came out of binary arithmetic a hair below it (20.775) counts
// as the half it stands for.
double Rounded(double value);

// The rounded value with two decimals ("20.78", "-3.00"); empty for NaN.
QString Text(double value);
// The same with its sign always written ("+20.78", "-3.00").
QString SignedText(double value);

}  // namespace ReadingFigures
