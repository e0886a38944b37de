// q4Lcd driver: the report range of the PDF graph (one set of members for the
// preferences, the screen graph and the report).
#include "loggers/q4lcd/cq4lcd.h"

using namespace q4LcdHeader;

CLoggerDriver::reportRange Cq4Lcd::ReportRange(int channel) const
{
    reportRange range;
    if (channel != 0)
        return range;
    range.manual = m_graphRangeFromGraph;
    range.start = m_graphRangeStart;
    range.end = m_graphRangeEnd;
    range.high = m_graphRangeHigh;
    range.low = m_graphRangeLow;
    return range;
}

void Cq4Lcd::SetReportRange(int channel, const reportRange &range)
{
    if (channel != 0)
        return;
    m_graphRangeFromGraph = range.manual;
    m_graphRangeStart = range.start;
    m_graphRangeEnd = range.end;
    m_graphRangeHigh = range.high;
    m_graphRangeLow = range.low;
}

void Cq4Lcd::ResetReportRange(int channel)
{
    if (channel != 0 || m_graphRangeFromGraph)
        return;
    m_graphRangeStart = Rtcc2DateTimeControl(Clock(startClock));
    m_graphRangeEnd = Rtcc2DateTimeControl(Clock(stopClock));
    CalculateGraphPdf();
    m_graphRangeHigh = m_graphMax;
    m_graphRangeLow = m_graphMin;
}
