// Calibration block rules shared by every family's header.
#include "loggers/common/calibrationheader.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/headerfields.h"
#include "shared/settingstruct.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace CalibrationHeader {

int CoefficientCount(int points)
{
    return qBound(0, points, CoefficientSlots);
}

quint16 FlagsWord(quint16 word, int points)
{
    // The order bits and the mark go first: the word may already carry a higher order, whose bits
    // would otherwise mix with the new ones.
    word &= quint16(~(CalibrationApplied | 0x0040 | 0x2000 | 0x1000 | StatementMark));
    if (points < 3)
        return word;
    word |= CalibrationApplied;
    // Six points give order 3, so a word of 0 comes out as 0x8000 + 0x2000 + 0x1000 = 0xB000;
    // counts above seven stay at order 4.
    const int order = CoefficientCount(points) - 3;
    if (order & 4)
        word |= 0x0040;
    if (order & 2)
        word |= 0x2000;
    if (order & 1)
        word |= 0x1000;
    return word;
}

void ApplyFlagsWord(QByteArray *image, int offset, int points)
{
    HeaderFields::SetU16(image, offset, FlagsWord(HeaderFields::U16(*image, offset), points));
}

void WriteCoefficients(QByteArray *image, int offset, const double *coeff, int points)
{
    const int count = CoefficientCount(points);
    // Each slot is written, so a shorter polynomial leaves nothing of a longer one behind: with 3
    // points, slots 0 to 2 take coeff[2], coeff[1], coeff[0] and slots 3 to 6 take 0.
    for (int j = 0; j < CoefficientSlots; ++j)
        SetFloat(image, offset + 4 * j, j < count ? coeff[count - 1 - j] : 0.0);
}

void WriteHumidity(QByteArray *image, int flagsOffset, int termsOffset, const settingStruct &cal)
{
    const bool present = cal.calNbPointHum != 0;
    HeaderEncode::SetBits16(image, flagsOffset, CalibrationApplied, present);
    SetFloat(image, termsOffset, present ? cal.calCoeffHumC0 : 0.0);
    SetFloat(image, termsOffset + 4, present ? cal.calCoeffHumC1 : 0.0);
}

namespace {

int PairsWritten(const settingStruct &cal)
{
    return qBound(0, cal.calTableNbPoint, TablePairs);
}

}  // namespace

QString PointTableProblem(const settingStruct &cal)
{
    if (cal.calTableNbPoint == 0)
        return QString();
    qint16 whole = 0;
    for (int i = 0; i < PairsWritten(cal); ++i) {
        if (!FitsInt16(cal.calTableRef[i] * 100.0, &whole) || !FitsInt16(cal.calTableLogg[i], &whole))
            return QCoreApplication::translate("CalibrationHeader",
                                               "Calibration write refused: point %1 of the table is out of range")
                .arg(i + 1);
    }
    return QString();
}

void WritePointTable(QByteArray *image, int countOffset, int refOffset, int loggOffset, const settingStruct &cal)
{
    // A zero count leaves the table already in the image standing, its stored count included; a
    // negative one passes here and stores a count of 0 with no pairs.
    if (cal.calTableNbPoint == 0)
        return;
    const int pairs = PairsWritten(cal);
    HeaderFields::SetU16(image, countOffset, quint16(pairs));
    for (int i = 0; i < pairs; ++i) {
        qint16 ref = 0;
        qint16 logg = 0;
        // FitsInt16 leaves its output alone when it refuses, so a pair that PointTableProblem
        // rejects would go in as 0; ask that method first. A reference of 25.5 is stored as 2550.
        FitsInt16(cal.calTableRef[i] * 100.0, &ref);
        FitsInt16(cal.calTableLogg[i], &logg);
        HeaderFields::SetU16(image, refOffset + 2 * i, quint16(ref));
        HeaderFields::SetU16(image, loggOffset + 2 * i, quint16(logg));
    }
}

bool FitsFloat(double value)
{
    // The range is tested on the double, before narrowing: 1e39 is finite here yet too large for a
    // float.
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

QString FirstNonFloat(const QString &key, const double *values, int count)
{
    for (int i = 0; i < count; ++i)
        if (!FitsFloat(values[i]))
            return key + QString::number(i);
    return QString();
}

QString HumidityNonFloat(const settingStruct &cal)
{
    if (cal.calNbPointHum == 0)
        return QString();
    if (!FitsFloat(cal.calCoeffHumC0))
        return QStringLiteral("calCoeffHumC0");
    if (!FitsFloat(cal.calCoeffHumC1))
        return QStringLiteral("calCoeffHumC1");
    return QString();
}

QString NonFloatRefusal(const QString &key)
{
    return QCoreApplication::translate("CalibrationHeader", "Calibration write refused: %1 is not a finite number")
        .arg(key);
}

bool ZeroPolynomial(const double *coeff, int points)
{
    const int count = CoefficientCount(points);
    // all_of is true for an empty range, so the count test keeps a calibration without points from
    // passing for a zero polynomial.
    return count > 0 && std::all_of(coeff, coeff + count, [](double c) { return c == 0.0; });
}

QString ZeroPolynomialRefusal()
{
    return QCoreApplication::translate(
        "CalibrationHeader", "Calibration write refused: the calibration holds no coefficients for this logger");
}

bool FitsInt16(double value, qint16 *whole)
{
    const double truncated = std::trunc(value);
    // Compared before the cast, since converting a double that qint16 cannot hold is undefined.
    // The fraction is gone by then: 32767.9 passes as 32767, while 32768.0 is refused and leaves
    // *whole as it was.
    if (!(truncated >= -32768.0 && truncated <= 32767.0))  // also false for NaN
        return false;
    *whole = qint16(truncated);
    return true;
}

double Round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Adding half away from zero lets the truncating cast below do the rounding: -1.25 to one
    // decimal gives -12.5 - 0.5 = -13, hence -1.3.
    const double scaled = value * scale + (value < 0 ? -0.5 : 0.5);
    // The whole part is kept in 32 bits; beyond that a float has no decimals left.
    if (!(std::fabs(scaled) < 2147483647.0))
        return value;
    return double(qint32(scaled)) / scale;
}

double Float(const QByteArray &image, int offset)
{
    const quint32 bits = HeaderFields::U32(image, offset);
    float value = 0;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? double(value) : 0.0;
}

void SetFloat(QByteArray *image, int offset, double value)
{
    HeaderFields::SetU32(image, offset, HeaderEncode::FloatBits(value));
}

}  // namespace CalibrationHeader
