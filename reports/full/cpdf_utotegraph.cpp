// CPdf: the graph box of the uTote full report: the frame, axes, grid and alarm
// lines of the q4Lcd box, then one curve per sensor with one point a column
// (each column's highest reading), the histogram of the internal sensor and the
// bookmarks on the internal curve. The numbers come from the uTote driver.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/utote/cutote.h"
#include "reports/full/fullreport.h"

#include <QColor>

#include <algorithm>

namespace {
constexpr int kMaxColumns = 1024;
// PDF field table of the block: x of the logger-side curve's first point and the
// side of a bookmark mark. A block whose template was never made by this program
// has 0 there; the marks then start at the plot edge and are 10 points wide.
constexpr int kCurveStartX = 600;
constexpr int kBookmarkSide = 787;
}  // namespace

void CPdf::DrawGraphBox_uToteFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                  int *columnBuffer, int columns, int, int)
{
    if (!m_page || !logger || !logger->m_uTote)
        return;
    CuTote *driver = logger->m_uTote;
    const settingStruct &settings = m_mainApp->m_settings;
    using namespace uToteBlock;
    const int B = y - h;
    const int P = B + 50;
    const FullReportGraph g =
        FullGraphNumbers(driver, logger, driver->U16(intTemp + channel::alarmFlags), intTemp + channel::alarmLimit);
    DrawFullGraphFrame(x, y, w, h, title, 33, g);

    // Curves, histogram and bookmarks cover the readings both the block and the
    // decoded series hold.
    const QList<double> &internal = logger->dataY.isEmpty() ? QList<double>() : logger->dataY.first();
    const int readings = int(std::min<qsizetype>(driver->U16(nbRecord), internal.size()));
    if (readings == 0)
        return;

    columns = std::clamp(columns, 1, kMaxColumns);
    QList<int> own;
    int *buffer = columnBuffer;
    if (!buffer) {
        own.resize(columns);
        buffer = own.data();
    }
    DrawFullGraphHistogram(x, B, driver->m_histBins);

    // Curves and bookmarks stay inside the plot, whatever the report range's
    // value axis leaves outside it.
    BeginPlotClip(x, P, g.plotHeight);
    const QColor colours[2] = {settings.curveLogPdfColor, settings.curveLog2PdfColor};
    const int widths[2] = {settings.curveLogPdfWidth, settings.curveLog2PdfWidth};
    for (int sensor = 0; sensor < 2; ++sensor) {
        for (int c = 0; c < columns; ++c)
            buffer[c] = driver->GetDataForGraph(logger, c, sensor);
        // A column without a reading (a report range beside the readings)
        // breaks the curve.
        StrokeColumnCurve(x + 100, P, buffer, columns, Col2F(colours[sensor].red()), Col2F(colours[sensor].green()),
                          Col2F(colours[sensor].blue()), widths[sensor]);
    }

    FullReportBookmarks marks =
        FullBookmarkMarks(driver, logger, kBookmarkSide, kCurveStartX, x + 100);
    marks.recordCount = readings;
    // A record without its channel count is one channel.
    marks.channelCount = std::max(logger->channelCount, 1);
    FullBookmarkRange(driver, logger, &marks);
    DrawFullGraphBookmarks(B, internal, marks, [driver](int value) { return driver->Val2GraphBookmark(value); });
    EndPlotClip();
}
