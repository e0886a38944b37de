// Report range of the q4Lcd and uTote full reports' graph.
#include "loggers/common/reportrange.h"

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

void FirstChannelReportRange::SetAutomaticRange(const QDateTime &start, const QDateTime &end, int low, int high)
{
    m_graphRangeStart = start;
    m_graphRangeEnd = end;
    m_graphRangeLow = low;
    m_graphRangeHigh = high;
}
