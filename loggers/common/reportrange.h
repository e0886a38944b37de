// The report range of the one channel whose graph the q4Lcd and uTote full
// reports draw: set on the preferences' PDF page or taken from the screen graph,
// otherwise the whole recording on the report's automatic value axis. It lives
// as long as the driver object; the header does not hold it. Its values are
// kept in degrees Celsius, so a change of the display unit, whichever logger is
// current then, leaves it the same temperatures.
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/reportgraph.h"

#include <QDateTime>

class FirstChannelReportRange
{
public:
    bool m_graphRangeFromGraph = false;  // set by hand or taken from the screen graph
    double m_graphRangeLow = 0;          // degrees Celsius
    double m_graphRangeHigh = 0;
    QDateTime m_graphRangeStart;
    QDateTime m_graphRangeEnd;

    // The readings a set range shows (by the times of the record's first
    // series); false, with window untouched, while the graph shows the whole
    // recording.
    bool RangeWindow(const loggerStruct *logger, ReportGraph::ColumnWindow *window) const;

protected:
    // Time of division k of the report graph's time axis: the set range's, else
    // the recording's from start to stop.
    QDateTime RangeDivisionTime(const QDateTime &start, const QDateTime &stop, int division) const;
    // The driver interface's view of the members (channel 0 only), in the
    // display unit.
    CLoggerDriver::reportRange RangeOf(int channel, bool celsius) const;
    void TakeRange(int channel, const CLoggerDriver::reportRange &range, bool celsius);
    // Channel 0's range is not set by hand: the caller recomputes it.
    bool RangeIsAutomatic(int channel) const { return channel == 0 && !m_graphRangeFromGraph; }
    // low and high in whole degrees of the display unit.
    void SetAutomaticRange(const QDateTime &start, const QDateTime &end, int low, int high, bool celsius);
    // The value axis input of a set range: whole degrees of the display unit.
    void RangeScaleInput(ReportGraph::ScaleInput *in, bool celsius) const;
};

// --- two-channel report ranges kept in degrees Celsius (percent kept as they are) ---
// One channel's range as the preferences show it: degrees in the display unit
// when degrees is set.
CLoggerDriver::reportRange ShownReportRange(bool manual, const QDateTime &start, const QDateTime &end, double high,
                                            double low, bool degrees, bool celsius);
// Keeps a range the preferences give into a driver's members, degrees back in Celsius.
void KeepReportRange(const CLoggerDriver::reportRange &range, bool degrees, bool celsius, bool *manual,
                     QDateTime *start, QDateTime *end, double *high, double *low);
