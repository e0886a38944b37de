// What the full reports hand to their shared parts: the numbers of the graph
// box as the family's driver computed them, and the values of the summary box.
#pragma once

#include "loggers/common/reportgraph.h"
#include "shared/loggerstruct.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <climits>

struct FullReportGraph {
    // Value axis in whole degrees of the display unit.
    int low = 0;
    int high = 0;
    int step = 1;
    QString histMaxText;
    QString histRangeText;
    QDateTime times[13];     // time of each division of the time axis
    quint16 alarmWord = 0;   // bits 0-3: levels HH, H, L, LL enabled
    int limits[4] = {};      // hundredths of a degree Celsius
    int limitHeights[4] = {};
    // Layout of the plot; the defaults are the q4Lcd and uTote graph's.
    int plotHeight = 312;
    int divisions = 12;
    QString axisTitle;       // empty: "Temperature" and the unit
    bool valueLabels = true;
    int labelX = 80;         // offset of the value labels from the box's left edge
    int plusFrom = 1;        // labels from plusFrom to plusTo carry a "+"
    int plusTo = 99;
    bool limitsInDegrees = true;  // limits convert to the display unit (else percent)
    bool lightAxis = false;  // a right axis of 0 to 240 lux
};

struct FullReportBookmarks {
    QList<int> indices;      // record indices, at most 8
    int recordCount = 0;     // readings the graph shows
    int channelCount = 1;
    int side = 10;           // marker side in points
    int curveX = 0;          // x of the curve's first point
    // A report range: the graph's 600 columns show the span readings from
    // first on, and a mark outside them has no place.
    bool ranged = false;
    qint64 first = 0;
    qint64 span = 0;
};

struct FullReportSummary {
    QString maximum, minimum, average, meanKinetic;  // with the unit symbol
    QString status, tripDuration, withinSpec, firstTime, lastTime;
    int bookmarks = 0;
    QString startedBy, memory;
    // A humidity page: humidity labels, no mean kinetic row, and the stop
    // reason of statusWord in the sixth row.
    bool humidity = false;
    quint32 statusWord = 0;
};

// The scale and histogram texts a family's driver last computed.
template <class Driver>
FullReportGraph FullGraphScale(const Driver *driver)
{
    FullReportGraph g;
    g.low = driver->m_graphMin;
    g.high = driver->m_graphMax;
    g.step = driver->m_graphStep;
    g.histMaxText = driver->m_histMaxText;
    g.histRangeText = driver->m_histRangeText;
    return g;
}

// The four alarm levels HH, H, L, LL of a channel: signed limits (hundredths),
// and the delays, totals and out-of-limit counters as the unsigned counts of
// records the header stores.
struct FullReportAlarms {
    int limits[4] = {};
    qint64 delays[4] = {};
    qint64 totals[4] = {};
    qint64 counters[4] = {};
};

// Every family lays them out as four 16-bit fields each from the offsets given.
template <class Driver>
FullReportAlarms FullAlarmFields(const Driver *driver, int limitOffset, int delayOffset, int totalOffset,
                                 int counterOffset)
{
    FullReportAlarms a;
    for (int level = 0; level < 4; ++level) {
        a.limits[level] = driver->S16(limitOffset + 2 * level);
        a.delays[level] = driver->U16(delayOffset + 2 * level);
        a.totals[level] = driver->U16(totalOffset + 2 * level);
        a.counters[level] = driver->U16(counterOffset + 2 * level);
    }
    return a;
}

// The time axis of a graph whose columns show a window of readings: it runs
// from the window's first reading to its last, so each reading is drawn under
// its time. A window without readings keeps the times given.
inline void FullGraphWindowTimes(FullReportGraph *g, const QList<double> &times, const ReportGraph::ColumnWindow &window)
{
    double first = 0;
    double last = 0;
    if (!g->times[0].isValid() || !ReportGraph::WindowTimes(times, window, &first, &last))
        return;
    // In the zone and form of the times given.
    const QDateTime base = g->times[0];
    const QDateTime start = base.addSecs(qint64(first) - base.toSecsSinceEpoch());
    const QDateTime stop = base.addSecs(qint64(last) - base.toSecsSinceEpoch());
    for (int j = 0; j <= 12; ++j)
        g->times[j] = ReportGraph::DivisionTime(start, stop, j);
}

// The numbers of a family's graph box: the driver computes the scale and the
// histogram, then gives the division times and the heights of its alarm limits
// (four signed 16-bit fields from limitOffset).
template <class Driver>
FullReportGraph FullGraphNumbers(Driver *driver, loggerStruct *logger, quint16 alarmWord, int limitOffset)
{
    driver->CalculateGraphPdf(logger);
    driver->CreateHistPdf(logger);
    FullReportGraph g = FullGraphScale(driver);
    for (int j = 0; j <= 12; ++j)
        g.times[j] = driver->CalculateGraphDateTime(j);
    ReportGraph::ColumnWindow window;
    if (logger && !logger->dataX.isEmpty() && driver->RangeWindow(logger, &window))
        FullGraphWindowTimes(&g, logger->dataX.first(), window);
    g.alarmWord = alarmWord;
    for (int level = 0; level < 4; ++level) {
        g.limits[level] = driver->S16(limitOffset + 2 * level);
        g.limitHeights[level] = driver->Val2Graph(g.limits[level]);
    }
    return g;
}

// The bookmarks the record shows, as the graph and the data table mark them:
// at most 8 indices of its readings, with the marker side and the curve's first
// x from the PDF field table. Those indices are the header's whole-recording
// indices placed on the readings the record holds: a stored range and "Set
// Graph's range to Data" move them with their readings and leave out those on
// readings not shown. A field table never written by this program holds 0
// there: the marks then are 10 points wide and start at defaultCurveX.
template <class Driver>
FullReportBookmarks FullBookmarkMarks(const Driver *driver, const loggerStruct *logger, int sideOffset,
                                      int curveXOffset, int defaultCurveX)
{
    FullReportBookmarks marks;
    if (logger)
        for (int b = 0; b < std::min<int>(logger->markerCount, 8); ++b)
            marks.indices << logger->markerIndex[b];
    marks.side = driver->U8(sideOffset);
    if (marks.side == 0)
        marks.side = 10;
    marks.curveX = driver->U16(curveXOffset);
    if (marks.curveX == 0)
        marks.curveX = defaultCurveX;
    return marks;
}

// The bookmarks follow the readings of a report range's window.
inline void FullBookmarkWindow(const ReportGraph::ColumnWindow &window, FullReportBookmarks *marks)
{
    marks->ranged = true;
    marks->first = window.first;
    marks->span = window.span;
}

// A driver's report range, when one is set: the bookmarks follow its readings.
template <class Driver>
void FullBookmarkRange(const Driver *driver, const loggerStruct *logger, FullReportBookmarks *marks)
{
    ReportGraph::ColumnWindow window;
    if (driver->RangeWindow(logger, &window))
        FullBookmarkWindow(window, marks);
}

// A report this program does not print: false, with that said in *reason (text
// of the translation context "DocumentReports").
inline bool ReportNotPrinted(QString *reason, const char *text)
{
    if (reason)
        *reason = QCoreApplication::translate("DocumentReports", text);
    return false;
}

// --- the alarm lines of a two-channel graph box ---
// The channel's alarm word and its four limits (signed 16-bit fields from
// limitOffset) with their heights on the page's axis.
template <class Driver, class Height>
void FullGraphLimits(const Driver *driver, FullReportGraph *g, quint16 alarmWord, int limitOffset, Height height)
{
    g->alarmWord = alarmWord;
    for (int level = 0; level < 4; ++level) {
        g->limits[level] = driver->S16(limitOffset + 2 * level);
        g->limitHeights[level] = height(g->limits[level]);
    }
}

// The humidity page's axis: a plot of 310 points in 10 divisions, limits in
// percent. A logger without a humidity sensor shows the ticks only. Every
// label from 0 up carries its "+"; a value below 0 (an axis centred on a
// recording without readings) its own "-".
inline void FullHumidityAxis(FullReportGraph *g, bool sensor)
{
    g->plotHeight = 310;
    g->divisions = 10;
    g->valueLabels = sensor;
    g->plusFrom = 0;
    g->plusTo = INT_MAX;
    g->limitsInDegrees = false;
}
