// The alarm re-evaluation of one temperature channel, as the q4Lcd and uTote
// loggers do it over their samples: four levels HH, H, L, LL, each with a
// consecutive-sample delay and a total-sample count. Delays, totals and counts
// are unsigned sample counts.
#pragma once

#include "shared/loggerstruct.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace AlarmPass {

constexpr int Levels = 4;  // HH, H, L, LL
constexpr quint16 ReachedMask = 0x0F00;

struct Levels4 {
    quint16 flags = 0;  // bits 0-3: level enabled
    qint16 limit[Levels] = {};
    quint16 delay[Levels] = {};
    quint16 total[Levels] = {};
};

struct Result {
    quint16 reached = 0;  // bits 8-11
    quint16 counter[Levels] = {};
    qint16 lowest = 10000;
    qint16 highest = -10000;
    qint16 average = -10000;
    qint16 last = 0;
    bool empty = true;
};

// Hundredths of a degree Celsius, rounded half away from zero; values beyond the
// 16-bit field saturate.
qint16 ToHundredths(double celsius);

// Runs over the first samples values of series (in the display unit: Fahrenheit
// when celsius is false).
Result Run(const QList<double> &series, qsizetype samples, bool celsius, const Levels4 &levels);

// Re-evaluates the channel block at offset block of a header (one layout in the
// q4Lcd header and both uTote channel blocks: last value +4, minimum +10, average
// +12, maximum +14, limits +18, delays +26, totals +34, counters +42, alarm word
// +50) over the first series of the record, and writes statistics, counters and
// reached bits back. A single record's drawn second point is no sample. Returns
// the rounded average.
qint16 ReassessChannel(QByteArray *header, int block, const loggerStruct &logger, bool celsius);

}  // namespace AlarmPass
