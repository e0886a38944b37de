// CPdf: the common time axis of several loggers and the nearest-record lookups.
#include "reports/engine/cpdf.h"

#include "loggers/common/recordcopy.h"
#include "shared/loggerstruct.h"

#include <QDebug>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace {

// Above this many axis points a build must also stay within four points per
// record: loggers years apart at a short interval would otherwise make a
// timeline of millions of empty rows.
constexpr qint64 AxisPointsAlwaysAllowed = 65535;
constexpr qint64 AxisPointsPerRecord = 4;

// Index of the record nearest to a time that lies secondsFromStart after the
// first record of a series of count records taken every interval seconds; -1
// when none lies within half an interval (both bounds inclusive).
qint32 NearestRecord(qint64 secondsFromStart, qint64 count, qint64 interval)
{
    if (count < 1)
        return -1;
    const qint64 half = interval / 2;
    if (secondsFromStart < -half || secondsFromStart > (count - 1) * interval + half)
        return -1;
    if (interval == 0)
        return 0;
    const double q = double(secondsFromStart) / double(interval);
    const qint64 r = qint64(q + (q < 0 ? -0.5 : 0.5));  // half away from zero
    return qint32(qBound<qint64>(0, r, count - 1));
}

// A logger whose clock formed no date has no place on the axis: it counts as
// a logger without records.
qint64 RecordCount(const loggerStruct &logger)
{
    if (logger.dataY.isEmpty() || !logger.startTime.isValid())
        return 0;
    return RecordCopy::ReadingCount(logger);
}

// Whole seconds from the logger's first record to time, negative before it.
qint64 SecondsFromStart(const loggerStruct &logger, qint64 timeMs)
{
    return (timeMs - logger.startTime.toMSecsSinceEpoch()) / 1000;
}

// The instant ms as a date-time in the same time representation as like: the
// axis points read as the loggers' times do. Built from the instant, not by
// adding to a local time, which would convert through the time zone each time.
QDateTime InstantLike(const QDateTime &like, qint64 ms)
{
    switch (like.timeSpec()) {
    case Qt::TimeZone: return QDateTime::fromMSecsSinceEpoch(ms, like.timeZone());
    case Qt::OffsetFromUTC: return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, like.offsetFromUtc());
    default: return QDateTime::fromMSecsSinceEpoch(ms, like.timeSpec());
    }
}

double Closest(const loggerStruct &logger, int series, const QDateTime &time)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (series >= logger.dataY.size() || !time.isValid() || !logger.startTime.isValid())
        return nan;
    const QList<double> &values = logger.dataY.at(series);
    const qint32 index = NearestRecord(SecondsFromStart(logger, time.toMSecsSinceEpoch()), values.size(),
                                       logger.samplingInterval);
    return index < 0 ? nan : values.at(index);
}

}  // namespace

bool CPdf::BuildAlignedTimeline(const QList<const loggerStruct *> &loggers, AlignedTimeline *timeline)
{
    if (!timeline || loggers.isEmpty())
        return false;
    for (const loggerStruct *logger : loggers) {
        if (!logger)
            return false;
    }
    timeline->times.clear();
    timeline->indexByLogger.clear();
    // The axis is laid by the loggers with records: one without has no step
    // and no times of its own to give (its start clock may be long past, or
    // counted back from when it was read). Without any, by the first.
    const loggerStruct *leading = loggers.first();
    for (const loggerStruct *logger : loggers) {
        if (RecordCount(*logger) > 0) {
            leading = logger;
            break;
        }
    }
    timeline->stepSec = leading->samplingInterval;
    if (timeline->stepSec == 0)
        return false;
    // The axis steps by the shortest interval among the loggers with records:
    // every reading of every logger then has a point of its own. A longer step
    // would leave out a faster logger's readings between its points, with
    // them perhaps the very excursion the report names as a hot or cold spot.
    for (const loggerStruct *logger : loggers) {
        if (RecordCount(*logger) > 0 && logger->samplingInterval > 0)
            timeline->stepSec = qMin(timeline->stepSec, logger->samplingInterval);
    }

    for (const loggerStruct *logger : loggers) {
        if (logger->samplingInterval != timeline->stepSec) {
            qWarning().noquote() << "BuildAlignedTimeline: mixed sampling intervals; stepping by" << timeline->stepSec
                                 << "s (logger" << QStringLiteral("\"%1\"").arg(logger->serialNumber) << "has"
                                 << logger->samplingInterval << "s)";
            break;
        }
    }

    timeline->start = leading->startTime;
    if (!timeline->start.isValid()) {
        for (const loggerStruct *logger : loggers) {
            if (logger->startTime.isValid()) {
                timeline->start = logger->startTime;
                break;
            }
        }
        if (!timeline->start.isValid())
            return false;
    }
    qint64 startMs = timeline->start.toMSecsSinceEpoch();
    qint64 endMs = startMs;
    qint64 totalRecords = 0;
    for (const loggerStruct *logger : loggers) {
        const qint64 n = RecordCount(*logger);
        if (n < 1)
            continue;
        totalRecords += n;
        const qint64 firstMs = logger->startTime.toMSecsSinceEpoch();
        const qint64 lastMs = firstMs + (n - 1) * qint64(logger->samplingInterval) * 1000;
        if (firstMs < startMs) {
            startMs = firstMs;
            timeline->start = logger->startTime;
        }
        endMs = qMax(endMs, lastMs);
    }

    const qint64 stepMs = qint64(timeline->stepSec) * 1000;
    const qint64 points = (endMs - startMs) / stepMs + 1;
    if (points > AxisPointsAlwaysAllowed && points > AxisPointsPerRecord * totalRecords)
        return false;

    // The indices of a column follow from its logger's first instant, count and
    // interval: they are worked out when read, not stored for every point.
    timeline->times.reserve(points);
    for (qint64 k = 0; k < points; ++k)
        timeline->times.append(InstantLike(timeline->start, startMs + k * stepMs));
    timeline->indexByLogger.reserve(loggers.size());
    for (const loggerStruct *logger : loggers) {
        const qint64 count = RecordCount(*logger);
        timeline->indexByLogger.append(AlignedColumn(startMs, stepMs, points,
                                                     count > 0 ? logger->startTime.toMSecsSinceEpoch() : 0, count,
                                                     qint64(logger->samplingInterval)));
    }
    return true;
}

AlignedColumn::AlignedColumn(qint64 axisStartMs, qint64 stepMs, qsizetype points, qint64 firstMs, qint64 count,
                             qint64 interval)
    : m_axisStartMs(axisStartMs), m_stepMs(stepMs), m_points(points), m_firstMs(firstMs), m_count(count),
      m_interval(interval)
{
}

qint32 AlignedColumn::at(qsizetype point) const
{
    Q_ASSERT(point >= 0 && point < m_points);
    if (m_interval == 0)
        return -1;
    return NearestRecord((m_axisStartMs + point * m_stepMs - m_firstMs) / 1000, m_count, m_interval);
}

QList<qint32> AlignedColumn::mid(qsizetype from, qsizetype length) const
{
    const qsizetype begin = qBound<qsizetype>(0, from, m_points);
    const qsizetype end = length < 0 ? m_points : qBound<qsizetype>(begin, begin + length, m_points);
    QList<qint32> indices;
    indices.reserve(end - begin);
    for (qsizetype k = begin; k < end; ++k)
        indices.append(at(k));
    return indices;
}

double CPdf::GetClosestTemperature(const loggerStruct &logger, const QDateTime &time)
{
    return Closest(logger, 0, time);
}

double CPdf::GetClosestHumidity(const loggerStruct &logger, const QDateTime &time)
{
    return Closest(logger, 1, time);
}
