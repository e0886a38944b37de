// The calibration block of a logger header: the rules every family follows when
// the settings' calibration is written into a header image or read back from it.
// Offsets are absolute positions in the image; numbers and floats are
// little-endian. Writes past the image's end do nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

struct settingStruct;

namespace CalibrationHeader {

constexpr int CoefficientSlots = 7;
constexpr int TablePairs = 32;

// Bit 15 of a channel's flags word: the logger applies its correction.
constexpr quint16 CalibrationApplied = 0x8000;
// The statement-of-accuracy mark in the first channel's flags word.
constexpr quint16 StatementMark = 0x0020;

// Coefficients written for a point count: the count held to the seven slots.
int CoefficientCount(int points);

// A channel's flags word after a write of points: bit 15 when there are at least
// three points, the polynomial order (coefficients - 3, bit 2 in 0x0040, bit 1
// in 0x2000, bit 0 in 0x1000), the statement mark cleared, other bits kept.
quint16 FlagsWord(quint16 word, int points);
void ApplyFlagsWord(QByteArray *image, int offset, int points);

// The seven float slots at offset: the first CoefficientCount(points)
// coefficients in reverse index order (the logger evaluates the highest power
// first), the rest zero.
void WriteCoefficients(QByteArray *image, int offset, const double *coeff, int points);

// A humidity channel: with a humidity calibration, bit 15 of its flags word and
// the offset and slope terms; without, bit 15 cleared and both terms zero.
void WriteHumidity(QByteArray *image, int flagsOffset, int termsOffset, const settingStruct &cal);

// The point table: the count of pairs written (0 to 32) at countOffset, then
// references in hundredths and logger values in whole units, each truncated
// toward zero into 16 bits. Nothing when the table count is 0.
void WritePointTable(QByteArray *image, int countOffset, int refOffset, int loggOffset, const settingStruct &cal);
// Empty when every pair written fits 16 bits; else the reason the write is refused.
QString PointTableProblem(const settingStruct &cal);

// Single-precision floats of the header: a value that is not a finite number,
// or lies beyond what single precision holds (it would become infinity), never
// reaches a logger.
bool FitsFloat(double value);
// The key of the first of count values that does not fit a float, named as
// calibration files name it (key followed by the index: "calCoeff3"); empty
// when all fit.
QString FirstNonFloat(const QString &key, const double *values, int count);
// The humidity terms' key that does not fit a float when the block has a
// humidity calibration ("calCoeffHumC0", "calCoeffHumC1"); else empty.
QString HumidityNonFloat(const settingStruct &cal);
// The reason a write is refused for the value of key.
QString NonFloatRefusal(const QString &key);
// Every coefficient written for points is zero: no correction a logger may apply.
bool ZeroPolynomial(const double *coeff, int points);
// The reason a write of such a polynomial is refused.
QString ZeroPolynomialRefusal();

// The whole part of value toward zero when it is a number within int16.
bool FitsInt16(double value, qint16 *whole);

// value rounded to decimals places, half away from zero, the way the calibration
// tools round; a value too large to carry decimals is returned as it is.
double Round(double value, int decimals);

// Single-precision floats in the image; a stored value that is no finite number
// (an erased block reads 0xFF bytes) reads as 0.
double Float(const QByteArray &image, int offset);
void SetFloat(QByteArray *image, int offset, double value);

}  // namespace CalibrationHeader
