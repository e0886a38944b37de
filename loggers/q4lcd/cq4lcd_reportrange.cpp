// q4Lcd driver: the value axis and the time range of the report graph.
#include "loggers/q4lcd/cq4lcd.h"

#include <cmath>

using namespace q4LcdHeader;

void Cq4Lcd::CalculateGraphPdf()
{
    const bool celsius = Settings()->modeCelsius;
    // Whole degrees Celsius to whole degrees of the display unit, truncated.
    auto toUnit = [celsius](int degrees) { return celsius ? degrees : int(degrees * 9.0 / 5.0 + 32.0); };

    if ((U32(status) & StatusReportOverRange) || U16(nbRecord) == 0) {
        // The measuring range is stored in Celsius; the report labels its axis
        // in the display unit.
        m_graphMin = toUnit(S16(rangeLow));
        m_graphMax = toUnit(S16(rangeHigh));
        m_graphStep = (m_graphMax - m_graphMin) / 12;
        return;
    }

    int lo = 0;
    int hi = 0;
    if (m_graphRangeFromGraph) {
        // Taken from the screen graph or typed: already in the display unit.
        lo = int(m_graphRangeLow);
        hi = int(m_graphRangeHigh);
    } else {
        // Extremes in hundredths of a degree Celsius.
        const int mn = S16(minValue);
        const int mx = S16(maxValue);
        lo = int(std::floor(mn / 100.0));
        hi = mx > 0 ? int(std::ceil(mx / 100.0)) : int(std::floor(mx / 100.0));
        lo = toUnit(lo);
        hi = toUnit(hi);
    }

    const int span = hi - lo;
    if (span >= 59) {
        m_graphMin = lo;
        m_graphMax = hi;
        m_graphStep = span / 12;
        if (lo + 12 * m_graphStep < hi) {
            ++m_graphStep;
            m_graphMax = lo + 12 * m_graphStep;
        }
        return;
    }
    m_graphStep = span > 48 ? 5 : span > 36 ? 4 : span > 24 ? 3 : span >= 13 ? 2 : 1;
    int mid = (lo + hi) / 2;
    mid -= mid % m_graphStep;
    m_graphMin = mid - 6 * m_graphStep;
    m_graphMax = mid + 6 * m_graphStep;
}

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
