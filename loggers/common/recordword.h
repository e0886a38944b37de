// The 16-bit record word of the q4Lcd and uTote loggers: a 14-bit two's-complement
// number of hundredths of a degree Celsius whose sign is bit 13. Bits 14 and 15
// are not masked, so an erased word (0xFFFF) reads as 491.51 degrees.
#pragma once

#include <QtGlobal>

namespace RecordWord {

// Hundredths of a degree Celsius. Inline: decoders call it once a record.
inline int Hundredths(quint16 word)
{
    return (word & 0x2000) ? int(word) - 0x4000 : int(word);
}

// Degrees Celsius.
inline double Celsius(quint16 word)
{
    return Hundredths(word) / 100.0;
}

}  // namespace RecordWord
