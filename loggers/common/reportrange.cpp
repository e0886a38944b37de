// Report range of the q4Lcd and uTote full reports' graph.
#include "loggers/common/reportrange.h"

#include "loggers/common/reportgraph.h"

CLoggerDriver::reportRange FirstChannelReportRange::RangeOf(int channel) const
{
    CLoggerDriver::reportRange range;
    if (channel != 0)
        return range;
    range.manual = m_graphRangeFromGraph;
    range.start = m_graphRangeStart;
    range.end = m_graphRangeEnd;
    range.high = m_graphRangeHigh;
    range.low = m_graphRangeLow;
    return range;
}

void FirstChannelReportRange::TakeRange(int channel, const CLoggerDriver::reportRange &range)
{
    if (channel != 0)
        return;
    m_graphRangeFromGraph = range.manual;
    m_graphRangeStart = range.start;
    m_graphRangeEnd = range.end;
    m_graphRangeHigh = range.high;
    m_graphRangeLow = range.low;
}

bool FirstChannelReportRange::RangeWindow(const loggerStruct *logger, ReportGraph::ColumnWindow *window) const
{
    if (!m_graphRangeFromGraph)
        return false;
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

void FirstChannelReportRange::SetAutomaticRange(const QDateTime &start, const QDateTime &end, int low, int high)
{
    m_graphRangeStart = start;
    m_graphRangeEnd = end;
    m_graphRangeLow = low;
    m_graphRangeHigh = high;
}

// --- two-channel report ranges kept in degrees Celsius (percent kept as they are) ---
CLoggerDriver::reportRange ShownReportRange(bool manual, const QDateTime &start, const QDateTime &end, double high,
                                            double low, bool degrees, bool celsius)
{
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
    const bool unchanged = !degrees || celsius;
    *manual = range.manual;
    *start = range.start;
    *end = range.end;
    *high = ReportGraph::CelsiusDegrees(range.high, unchanged);
    *low = ReportGraph::CelsiusDegrees(range.low, unchanged);
}
