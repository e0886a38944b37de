// Values of the configuration tab as the q4Lcd and uTote headers store them:
// temperatures, counts of sampling intervals, the recording duration, texts,
// the export characters and the activation energy.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace HeaderEncode {

// Alarm limit or start temperature of a spin-box value in the display unit:
// hundredths of a degree Celsius, rounded to the nearest and held in 16 bits.
qint16 Temperature(double value, bool celsius);

// A duration as a count of sampling intervals in a 16-bit field: a longer
// duration is held at the largest count instead of wrapping to a short one.
// The tab refuses such a duration before it gets here (LongestIntervalCount).
quint16 IntervalCount(qint64 seconds, quint32 interval);
// The longest duration a 16-bit count of samples of interval seconds keeps.
qint64 LongestIntervalCount(qint64 interval);

// Seconds of the recording-duration editor: whole days in its millisecond field,
// the rest as time of day (the same value whatever language its text is shown in).
qint64 StopDelaySeconds(const QDateTime &value);
// Seconds of a count of samples taken every step seconds, shared by channels:
// both are unsigned 32-bit header words (an erased block holds 0xFFFFFFFF in
// each), so the product is taken in 64 unsigned bits and held at the largest
// qint64.
qint64 CountSeconds(quint32 count, quint32 step, int channels = 1);

// Writes text into the NUL-terminated field of fieldLength bytes at offset as
// UTF-8, cut on a character boundary so that the zero byte fits; the rest of the
// field is zero. A field that already reads as that text is left as it is (an
// erased one stays erased, one filled to its last byte keeps it). Returns the
// text stored.
QString SetText(QByteArray *image, int offset, int fieldLength, const QString &text);

// The password field at offset: the logger's scramble of the password and a zero byte; an empty password is a
// zero first byte. False, the field unchanged, when the coded password needs more
// than 16 bytes: it would run into the next field.
bool SetPassword(QByteArray *image, int offset, const QString &password);

// Export characters of the logger's own files: the field separator of the
// settings' index (0 Tab, 1 ';', 2 ',', 3 space, any other ';') and the
// decimal mark (',' for index 1, else '.').
quint8 CsvSeparator(int index);
quint8 DecimalMark(int index);

// The bits of a single-precision float, as the headers store the activation energy.
quint32 FloatBits(double value);

// The date byte triple at offset: day, month and (year + 48) mod 256, plain bytes.
void SetDateBytes(QByteArray *image, int offset, const QDate &date);

// Sets (on) or clears the bits of mask in the little-endian 16-bit or 32-bit
// word at offset.
void SetBits16(QByteArray *image, int offset, quint16 mask, bool on);
void SetBits32(QByteArray *image, int offset, quint32 mask, bool on);

}  // namespace HeaderEncode
