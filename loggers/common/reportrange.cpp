// Report range of the q4Lcd and uTote full reports' graph.
#include "loggers/common/reportrange.h"

#include "loggers/common/reportgraph.h"

// The one range is held in degrees Celsius and meets the display unit only at its edges: RangeOf
// and TakeRange convert through ShownReportRange and KeepReportRange, and RangeScaleInput converts
// for the value axis. One flag, m_graphRangeFromGraph, decides whether the reading window and the
// time divisions follow the kept range or the whole recording. Channels other than 0 read as a
// default range and are ignored on writing.
CLoggerDriver::reportRange FirstChannelReportRange::RangeOf(int channel, bool celsius) const
{
    if (channel != 0)
        return CLoggerDriver::reportRange();
    return ShownReportRange(m_graphRangeFromGraph, m_graphRangeStart, m_graphRangeEnd, m_graphRangeHigh,
                            m_graphRangeLow, true, celsius);
}

void FirstChannelReportRange::TakeRange(int channel, const CLoggerDriver::reportRange &range, bool celsius)
{
    if (channel != 0)
        return;
    // The flag comes from range.manual, so a range handed in with manual false makes channel 0
    // automatic again.
    KeepReportRange(range, true, celsius, &m_graphRangeFromGraph, &m_graphRangeStart, &m_graphRangeEnd,
                    &m_graphRangeHigh, &m_graphRangeLow);
}

void FirstChannelReportRange::RangeScaleInput(ReportGraph::ScaleInput *in, bool celsius) const
{
    in->fromGraph = m_graphRangeFromGraph;
    // The axis takes whole degrees: 2.5 °C shown in Fahrenheit is 36.5 and goes in as 36.
    in->graphLow = ReportGraph::WholeUnits(ReportGraph::DisplayDegrees(m_graphRangeLow, celsius));
    in->graphHigh = ReportGraph::WholeUnits(ReportGraph::DisplayDegrees(m_graphRangeHigh, celsius));
}

bool FirstChannelReportRange::RangeWindow(const loggerStruct *logger, ReportGraph::ColumnWindow *window) const
{
    if (!m_graphRangeFromGraph)
        return false;
    // Static, so the reference below has a list to bind to without a record or series; the window
    // then has span 0, yet the result is true because a range is set.
    static const QList<double> none;
    const QList<double> &times = (logger && !logger->dataX.isEmpty()) ? logger->dataX.first() : none;
    *window = ReportGraph::TimeRangeWindow(times, double(m_graphRangeStart.toSecsSinceEpoch()),
                                           double(m_graphRangeEnd.toSecsSinceEpoch()));
    return true;
}

QDateTime FirstChannelReportRange::RangeDivisionTime(const QDateTime &start, const QDateTime &stop, int division) const
{
    if (m_graphRangeFromGraph)
        return ReportGraph::DivisionTime(m_graphRangeStart, m_graphRangeEnd, division);
    return ReportGraph::DivisionTime(start, stop, division);
}

void FirstChannelReportRange::SetAutomaticRange(const QDateTime &start, const QDateTime &end, int low, int high,
                                                bool celsius)
{
    m_graphRangeStart = start;
    m_graphRangeEnd = end;
    // Kept as a fraction: 40 °F is stored as 4.444... °C, and WholeUnits brings it back to 40.
    m_graphRangeLow = ReportGraph::CelsiusDegrees(low, celsius);
    m_graphRangeHigh = ReportGraph::CelsiusDegrees(high, celsius);
}

// --- two-channel report ranges kept in degrees Celsius (percent kept as they are) ---
CLoggerDriver::reportRange ShownReportRange(bool manual, const QDateTime &start, const QDateTime &end, double high,
                                            double low, bool degrees, bool celsius)
{
    // Percent take the Celsius path, which converts nothing: 50 % stays 50 on a Fahrenheit display
    // instead of becoming 122.
    const bool unchanged = !degrees || celsius;
    CLoggerDriver::reportRange range;
    range.manual = manual;
    range.start = start;
    range.end = end;
    range.high = ReportGraph::DisplayDegrees(high, unchanged);
    range.low = ReportGraph::DisplayDegrees(low, unchanged);
    return range;
}

void KeepReportRange(const CLoggerDriver::reportRange &range, bool degrees, bool celsius, bool *manual,
                     QDateTime *start, QDateTime *end, double *high, double *low)
{
    // Has to be the same condition as in ShownReportRange, or a range shown and kept again would
    // change its values.
    const bool unchanged = !degrees || celsius;
    *manual = range.manual;
    *start = range.start;
    *end = range.end;
    *high = ReportGraph::CelsiusDegrees(range.high, unchanged);
    *low = ReportGraph::CelsiusDegrees(range.low, unchanged);
}
