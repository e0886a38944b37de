// Alarm re-evaluation shared by the single-channel temperature families.
#include "loggers/common/alarmpass.h"

#include "loggers/common/headerfields.h"

#include <cmath>
#include <limits>

namespace {

// A plain 16-bit increment would wrap 65535 to 0, and a long excursion would drop back below its
// delay or total.
quint16 SaturatingIncrement(quint16 v)
{
    return v == 0xFFFF ? v : quint16(v + 1);
}

}  // namespace

qint16 AlarmPass::ToHundredths(double celsius)
{
    const long v = std::lround(celsius * 100.0);
    // Clamps before narrowing, so 400.0 becomes 32767 rather than a wrapped negative value.
    return qint16(qBound(long(std::numeric_limits<qint16>::min()), v, long(std::numeric_limits<qint16>::max())));
}

// One pass over the samples: each is converted to hundredths, compared with the enabled levels,
// and added to the statistics. A level's delay and total are tested independently, and zero
// switches that test off.
AlarmPass::Result AlarmPass::Run(const QList<double> &series, qsizetype samples, bool celsius,
                                 const Levels4 &levels)
{
    Result result;
    samples = qBound<qsizetype>(0, samples, series.size());
    if (samples == 0)
        return result;
    result.empty = false;

    // Beyond: the sample is past the limit in this pass. Counting: the level has
    // alarmed and every sample is counted until a fresh excursion starts. Seen:
    // a beyond-sample was counted towards the total.
    enum : quint8 { Beyond = 1, Counting = 2, Seen = 4 };
    quint16 consecutive[Levels] = {};
    quint16 total[Levels] = {};
    quint8 state[Levels] = {};
    qint64 sum = 0;
    for (qsizetype i = 0; i < samples; ++i) {
        const double c = celsius ? series.at(i) : (series.at(i) - 32.0) * 5.0 / 9.0;
        const qint16 w = ToHundredths(c);
        result.last = w;
        result.highest = qMax(result.highest, w);
        result.lowest = qMin(result.lowest, w);
        for (int k = 0; k < Levels; ++k) {
            if (!(levels.flags & (1u << k)))
                continue;
            // HH and H alarm above their limit, L and LL below; a sample equal to the limit is not
            // beyond.
            const bool beyond = k < 2 ? w > levels.limit[k] : w < levels.limit[k];
            if (levels.delay[k] != 0) {
                if (beyond) {
                    consecutive[k] = SaturatingIncrement(consecutive[k]);
                    // Assignment drops Counting, so a fresh excursion pauses the counter until the
                    // delay is met again. With delay 3, five samples beyond and two within count 3
                    // + 2 = 5; one more beyond adds nothing.
                    state[k] = Beyond;
                } else {
                    consecutive[k] = 0;
                }
                if (consecutive[k] >= levels.delay[k]) {
                    result.reached |= quint16(1u << (8 + k));
                    state[k] = state[k] ? Counting : 0;
                }
            }
            if (levels.total[k] != 0) {
                if (beyond) {
                    // Unlike consecutive, this is not reset by a sample within the limit, so
                    // separate excursions add up.
                    total[k] = SaturatingIncrement(total[k]);
                    state[k] |= Seen;
                }
                if (total[k] >= levels.total[k]) {
                    result.reached |= quint16(1u << (8 + k));
                    if (state[k] & Seen)
                        state[k] |= Counting;
                }
            }
        }
        for (int k = 0; k < Levels; ++k)
            if (state[k] & Counting)
                result.counter[k] = quint16(result.counter[k] + 1);
        sum += w;
    }
    // The early return for zero samples keeps this division valid.
    result.average = qint16(std::lround(double(sum) / double(samples)));
    return result;
}

qint16 AlarmPass::ReassessChannel(QByteArray *header, int block, const loggerStruct &logger, bool celsius)
{
    using namespace HeaderFields;
    Levels4 levels;
    // Reached bits from an earlier evaluation are cleared here, or they would survive into the
    // word written back below.
    levels.flags = U16(*header, block + 50) & ~ReachedMask;
    for (int k = 0; k < Levels; ++k) {
        levels.limit[k] = qint16(U16(*header, block + 18 + 2 * k));
        levels.delay[k] = U16(*header, block + 26 + 2 * k);
        levels.total[k] = U16(*header, block + 34 + 2 * k);
    }
    static const QList<double> none;
    const QList<double> &series = logger.dataY.isEmpty() ? none : logger.dataY.first();
    qsizetype samples = series.size();
    // A recordCount of zero or less leaves the whole series in use.
    if (logger.recordCount > 0 && logger.recordCount < samples)
        samples = logger.recordCount;
    const Result r = Run(series, samples, celsius, levels);
    // With no samples, the Result defaults are written: 10000 as lowest, -10000 as highest and
    // average.
    SetU16(header, block + 10, quint16(r.lowest));
    SetU16(header, block + 14, quint16(r.highest));
    SetU16(header, block + 12, quint16(r.average));
    for (int k = 0; k < Levels; ++k)
        SetU16(header, block + 42 + 2 * k, r.counter[k]);
    SetU16(header, block + 50, quint16(levels.flags | r.reached));
    // An empty run keeps the header's last value, since the default 0 would read as 0 degrees.
    if (!r.empty)
        SetU16(header, block + 4, quint16(r.last));
    return r.average;
}
