// Header values of the configuration tab.
#include "loggers/common/headerencode.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "shared/apphelpers.h"

#include <cmath>
#include <cstring>
#include <limits>

// Turns editor values into the numbers and bytes a logger header stores. The numeric conversions
// return a value for the caller to place, and out-of-range temperatures, counts and durations are
// held at a limit rather than wrapped. The functions given an image change it in place and keep
// its size. SetText first reads the field through HeaderText, so that it rewrites only what would
// read differently.
qint16 HeaderEncode::Temperature(double value, bool celsius)
{
    if (!celsius)
        value = (value - 32.0) * 5.0 / 9.0;
    // Rounded, not truncated: 33.8 °F is 1.00 °C although the double arithmetic
    // gives 0.9999999.
    const double hundredths = std::round(value * 100.0);
    // The clamp comes before the cast: 400 °C gives 40000 hundredths and is stored as 32767, not
    // as a negative temperature.
    return qint16(qBound(double(std::numeric_limits<qint16>::min()), hundredths,
                         double(std::numeric_limits<qint16>::max())));
}

quint16 HeaderEncode::IntervalCount(qint64 seconds, quint32 interval)
{
    if (interval == 0)
        return 0;
    // A started interval is dropped: 100 s at 60 s gives 1. A negative duration ends as 0.
    const qint64 count = seconds / qint64(interval);
    return quint16(qBound(qint64(0), count, qint64(0xFFFF)));
}

qint64 HeaderEncode::LongestIntervalCount(qint64 interval)
{
    return qint64(0xFFFF) * qMax(qint64(0), interval);
}

qint64 HeaderEncode::StopDelaySeconds(const QDateTime &value)
{
    const QTime t = value.time();
    // The date part is ignored. 3 ms at 04:05:06 gives 259200 + 14706 = 273906 seconds.
    return qint64(t.msec()) * 86400 + t.hour() * 3600 + t.minute() * 60 + t.second();
}

QString HeaderEncode::SetText(QByteArray *image, int offset, int fieldLength, const QString &text)
{
    if (offset < 0 || offset + fieldLength > image->size())
        return QString();
    // A field that already reads as the text keeps its bytes: an erased field
    // stays erased, a Latin-1 one is not re-encoded, and one the logger filled
    // to its last byte (no zero) keeps that byte.
    const QString held = HeaderText::Read(*image, offset, fieldLength);
    if (held == text)
        return held;
    qsizetype taken = 0;
    const QByteArray bytes = HeaderText::Utf8Field(text, fieldLength, &taken);
    // Text too long for the field counts as unchanged when its storable beginning is already
    // there.
    if (held == text.left(taken))
        return held;
    // Zeros to the field's end remove the tail of a longer earlier text and supply the terminator,
    // as Utf8Field leaves at least one byte free.
    for (int k = 0; k < fieldLength; ++k)
        (*image)[offset + k] = k < bytes.size() ? bytes.at(k) : '\0';
    return text.left(taken);
}

bool HeaderEncode::SetPassword(QByteArray *image, int offset, const QString &password)
{
    constexpr int kPasswordBytes = 16;
    const QByteArray coded = password.isEmpty() ? QByteArray() : AppHelpers::EncodePassword(password);
    // The >= keeps room for the zero byte after the code, so a full 16-byte code takes 17 bytes of
    // the image.
    if (coded.size() > kPasswordBytes || offset < 0 || offset + coded.size() >= image->size())
        return false;
    image->replace(offset, coded.size(), coded);
    (*image)[offset + coded.size()] = '\0';
    return true;
}

quint8 HeaderEncode::CsvSeparator(int index)
{
    static const char separators[4] = {'\t', ';', ',', ' '};
    return quint8((index >= 0 && index < 4) ? separators[index] : ';');
}

quint8 HeaderEncode::DecimalMark(int index)
{
    return quint8(index == 1 ? ',' : '.');
}

quint32 HeaderEncode::FloatBits(double value)
{
    const float single = float(value);
    quint32 bits = 0;
    // Copies the bit pattern instead of converting the number: 1.0 gives 0x3F800000.
    std::memcpy(&bits, &single, sizeof bits);
    return bits;
}

void HeaderEncode::SetDateBytes(QByteArray *image, int offset, const QDate &date)
{
    HeaderFields::SetU8(image, offset, quint8(date.day()));
    HeaderFields::SetU8(image, offset + 1, quint8(date.month()));
    // 2000 is stored as 0 and 2024 as 24, since 2072 mod 256 is 24.
    HeaderFields::SetU8(image, offset + 2, quint8((date.year() + 48) % 256));
}

void HeaderEncode::SetBits16(QByteArray *image, int offset, quint16 mask, bool on)
{
    const quint16 word = HeaderFields::U16(*image, offset);
    HeaderFields::SetU16(image, offset, on ? quint16(word | mask) : quint16(word & ~mask));
}

void HeaderEncode::SetBits32(QByteArray *image, int offset, quint32 mask, bool on)
{
    const quint32 word = HeaderFields::U32(*image, offset);
    HeaderFields::SetU32(image, offset, on ? (word | mask) : (word & ~mask));
}

qint64 HeaderEncode::CountSeconds(quint32 count, quint32 step, int channels)
{
    // Multiplying before dividing keeps the remainder: 5 samples of 3 s over 2 channels give 7 s,
    // not 5 or 6.
    const quint64 seconds = quint64(count) * step / quint64(qMax(1, channels));
    return qint64(qMin<quint64>(seconds, quint64(std::numeric_limits<qint64>::max())));
}
