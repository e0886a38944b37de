// The family of a logger data file from its first bytes.
#pragma once

#include <QtGlobal>

class QIODevice;

// No family writes a data file larger than this (the q4LcdMu file, with its
// graph annotations, is the largest): a larger file is no data file of ours.
constexpr qint64 kLargestDataFileOfAnyFamily = 64 * 1024 * 1024;

// Reads bytes 0 and 1 of an open file: after the marker 0xAA, byte 1 is the
// family code as stored. A file written before the marker existed carries its
// model name instead (16 bytes, zero-terminated, at offset 4, or at 164 when
// byte 1 is 0): "q4" gives 15 (the q4 family without a marker), names beginning
// "q4Mu" 16, "q4Lcd" 17, names beginning "q4LcdMu" 18 and names beginning
// "jCase" 33; any other name leaves byte 1 as the result. A missing byte reads
// as 0.
int DataFileFamilyCode(QIODevice *file);
