// CPdf: the graph box of the q4Lcd full report: 600 columns by 312 points with
// value and time axes, grid, alarm limit lines, the envelope of each column's
// readings, a histogram beside the value axis and the bookmarks. The numbers
// come from the q4Lcd driver's report-graph services.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "reports/full/fullreport.h"

#include <QColor>

#include <algorithm>

namespace {
constexpr int kMaxColumns = 1024;
// PDF field table: x of the template curve's first point and the side of a
// bookmark mark. A logger whose template was never made by this program has 0
// there; the graph then starts the marks at its own plot edge, 10 points wide.
constexpr int kCurveStartX = 314;
constexpr int kBookmarkSide = 503;
}

void CPdf::DrawGraphBox_q4LcdFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *,
                                  int columns, int, int)
{
    if (!m_page || !logger || !logger->m_q4Lcd)
        return;
    Cq4Lcd *driver = logger->m_q4Lcd;
    const settingStruct &settings = m_mainApp->m_settings;
    const int B = y - h;
    const int P = B + 50;
    const FullReportGraph g =
        FullGraphNumbers(driver, logger, driver->U16(q4LcdHeader::alarmFlags), q4LcdHeader::alarmLimit);
    DrawFullGraphFrame(x, y, w, h, title, 17, g);

    const int recordCount = driver->U16(q4LcdHeader::nbRecord);
    if (recordCount == 0)
        return;

    columns = std::clamp(columns, 1, kMaxColumns);
    QList<int> low(columns), high(columns);
    for (int c = 0; c < columns; ++c)
        driver->GetDataMinMaxForGraph(logger, c, &low[c], &high[c]);

    DrawFullGraphHistogram(x, B, driver->m_histBins);

    // Curve and bookmarks stay inside the plot, whatever the report range's
    // value axis leaves outside it.
    BeginPlotClip(x, P, g.plotHeight);
    // A column whose lowest reading is at or below the plot bottom breaks the lines.
    DrawFullGraphEnvelope(x, P, low, high, settings.curveLogPdfColor, settings.curveLogPdfWidth, 1);

    // Bookmarks: at most 8; one past the readings, or a recording with fewer
    // readings than channels, has no place on the graph.
    FullReportBookmarks marks = FullBookmarkMarks(driver, logger, kBookmarkSide, kCurveStartX, x + 100);
    marks.recordCount = recordCount;
    marks.channelCount = logger->channelCount;
    FullBookmarkRange(driver, logger, &marks);
    const QList<double> &values = logger->dataY.isEmpty() ? QList<double>() : logger->dataY.first();
    DrawFullGraphBookmarks(B, values, marks, [driver](int value) { return driver->Val2GraphBookmark(value); });
    EndPlotClip();
}
