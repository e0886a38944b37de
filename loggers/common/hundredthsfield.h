// The 16-bit statistics fields of a logger header hold hundredths of a degree
// (or of a percent). A figure beyond them, such as the raw counts of a logger
// recording raw data, has no place there: it is never written clipped, and the
// field keeps its "no value" mark, which no page shows as a number.
#pragma once

#include <QtGlobal>

#include <cmath>

namespace HundredthsField {

constexpr qint16 NoMkt = -32768;

// True when value, in hundredths rounded half away from zero, fits the field
// clear of its lowest word.
inline bool Fits(double value)
{
    return std::isfinite(value) && std::fabs(std::round(value * 100.0)) <= 32767.0;
}

// The MKT field of a temperature in degrees Celsius: hundredths truncated
// toward zero (rounded half away from zero when rounded), or the "no value"
// mark for a recording without an MKT or one beyond the field.
inline qint16 Mkt(double celsius, bool rounded = false)
{
    const double scaled = rounded ? std::round(celsius * 100.0) : std::trunc(celsius * 100.0);
    return std::isfinite(scaled) && std::fabs(scaled) <= 32767.0 ? qint16(scaled) : NoMkt;
}

}  // namespace HundredthsField
