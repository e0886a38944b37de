// Intel HEX reading for the firmware converters: one pass over the text already
// in memory, line by line, without a copy of any line.
#include "loggers/common/intelhex.h"

#include <QCoreApplication>

#include <cstring>

namespace IntelHex {

namespace {

// A record of 255 data bytes is 521 characters; a longer line is no record.
constexpr int kMaxLine = 1024;
constexpr int kPic32Region = 0x20000;     // first region of the PIC32 image
constexpr int kPic32BootEnd = 0x20800;    // end of its second region
constexpr quint32 kPic32FirstOther = 0x1D02;
constexpr quint32 kPic32LastBoot = 0x1FC0;
const char kEndRecord[] = ":00000001FF";

// The firmware file reader speaks for the logger drivers, in their translation context.
struct DriverText {
    Q_DECLARE_TR_FUNCTIONS(CLoggerDriver)
};

// Hexadecimal digit values; -1 for any other character.
struct digitTable {
    signed char value[256];
    constexpr digitTable() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = static_cast<signed char>(c - '0');
        for (int c = 'A'; c <= 'F'; ++c)
            value[c] = static_cast<signed char>(c - 'A' + 10);
        for (int c = 'a'; c <= 'f'; ++c)
            value[c] = static_cast<signed char>(c - 'a' + 10);
    }
};
constexpr digitTable kDigits;

// Decodes pairs of hexadecimal digits; false at the first character that is none.
bool DecodePairs(const char *text, int pairs, uchar *out)
{
    for (int i = 0; i < pairs; ++i) {
        const int high = kDigits.value[uchar(text[2 * i])];
        const int low = kDigits.value[uchar(text[2 * i + 1])];
        if (high < 0 || low < 0)
            return false;
        out[i] = uchar(high << 4 | low);
    }
    return true;
}

// The record check: every byte of the record, check byte included, sums to 0
// in its low eight bits.
bool Checks(const uchar *record, int size)
{
    uint sum = 0;
    for (int i = 0; i < size; ++i)
        sum += record[i];
    return (sum & 0xFF) == 0;
}

quint32 Base(const rules &r, quint32 value)
{
    if (r.mapping == Mapping::Plain)
        return value << 16;
    if (value < kPic32FirstOther)
        return (value & 1) << 16;
    if (value <= kPic32LastBoot)
        return kPic32Region;
    return value << 16;  // beyond the image: its data records are skipped
}

// End of the image region a record starting at target writes into.
quint32 RegionEnd(const rules &r, quint32 target)
{
    if (r.mapping == Mapping::Plain)
        return quint32(r.imageSize);
    return qMin<quint32>(target < quint32(kPic32Region) ? kPic32Region : kPic32BootEnd, quint32(r.imageSize));
}

}  // namespace

bool Read(const QByteArray &text, const rules &r, QByteArray *image, QString *error, QBitArray *covered)
{
    if (image->size() < r.imageSize)
        image->resize(r.imageSize);
    std::memset(image->data(), 0xFF, size_t(r.imageSize));
    if (covered)
        *covered = QBitArray(r.imageSize);
    uchar *out = reinterpret_cast<uchar *>(image->data());

    uchar record[kMaxLine / 2];
    quint32 base = 0;
    bool lastWasEnd = false;
    int lineNumber = 0;
    const char *next = text.constData();
    const char *const textEnd = next + text.size();
    while (next < textEnd) {
        const char *line = next;
        const char *newline = static_cast<const char *>(std::memchr(line, '\n', size_t(textEnd - line)));
        next = newline ? newline + 1 : textEnd;
        ++lineNumber;
        if ((newline ? newline : textEnd) - line > kMaxLine) {
            *error = DriverText::tr("Line %1 of the firmware file is no Intel HEX record.").arg(lineNumber);
            return false;
        }
        int length = int(next - line);
        while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
            --length;
        if (length == 0)
            continue;
        // ":" then byte count, address (2), type, data and check byte as digit pairs.
        const int pairs = (length - 1) / 2;
        if (line[0] != ':' || (length - 1) % 2 != 0 || pairs < 5 || !DecodePairs(line + 1, pairs, record)
            || record[0] + 5 != pairs) {
            *error = DriverText::tr("Line %1 of the firmware file is no Intel HEX record.").arg(lineNumber);
            return false;
        }
        lastWasEnd = length == int(sizeof kEndRecord) - 1 && std::memcmp(line, kEndRecord, size_t(length)) == 0;
        const int count = record[0];
        const quint32 address = quint32(record[1]) << 8 | record[2];
        const uchar *data = record + 4;
        if (record[3] == 0x00) {
            const quint32 target = base + address;
            const quint32 end = RegionEnd(r, target);
            if (target >= end)
                continue;
            if (!Checks(record, pairs)) {
                *error = DriverText::tr("Line %1 of the firmware file fails its record check.").arg(lineNumber);
                return false;
            }
            const size_t taken = qMin<size_t>(size_t(count), end - target);
            std::memcpy(out + target, data, taken);
            if (covered)
                covered->fill(true, qsizetype(target), qsizetype(target + taken));
        } else if (record[3] == 0x04 && r.linear != LinearAddress::Ignored) {
            if (r.linear == LinearAddress::Checked) {
                if (address != 0)
                    continue;
                if (!Checks(record, pairs)) {
                    *error = DriverText::tr("Line %1 of the firmware file fails its record check.").arg(lineNumber);
                    return false;
                }
            }
            const quint32 value = quint32(count > 0 ? data[0] : 0) << 8 | (count > 1 ? data[1] : 0);
            base = Base(r, value);
        }
    }
    if (r.endRecordRequired && !lastWasEnd) {
        *error = DriverText::tr("The firmware file does not close with the end record \":00000001FF\".");
        return false;
    }
    return true;
}

}  // namespace IntelHex
