// The 16-bit record word of the q4Lcd and uTote loggers: a 14-bit two's-complement
// number of hundredths of a degree Celsius whose sign is bit 13. Bits 14 and 15
// are not masked, so an erased word (0xFFFF) reads as 491.51 degrees.
#pragma once

#include <QtGlobal>

namespace RecordWord {

// Hundredths of a degree Celsius.
int Hundredths(quint16 word);
// Degrees Celsius.
double Celsius(quint16 word);

}  // namespace RecordWord
