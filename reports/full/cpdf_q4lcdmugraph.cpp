// CPdf: the graph box of one page of the q4LcdMu full report: the temperature
// page (12 divisions of 26 points, with the light readings against a right
// axis of 0 to 240 lux on a light logger) or the humidity page (10 divisions of
// 31 points). The numbers come from the q4LcdMu driver's report-graph services;
// frame, envelopes, histogram and bookmarks are the full reports' shared parts.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/reportgraph.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "reports/full/fullreport.h"

#include <QColor>

#include <algorithm>
#include <climits>

namespace {
constexpr int kMaxColumns = 1024;
// The scale of a column is asked for with a reversed pair: the recorded
// extremes or the set report range decide.
constexpr int kNoLow = INT_MAX;
constexpr int kNoHigh = -INT_MAX;
}  // namespace

void CPdf::DrawGraphBox_q4LcdMuFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *,
                                    int columns, int, int, int channel)
{
    using namespace q4LcdMuHeader;
    if (!m_page || !logger || !logger->m_q4LcdMu)
        return;
    Cq4LcdMu *driver = logger->m_q4LcdMu;
    const settingStruct &settings = m_mainApp->m_settings;
    // Channel 1 draws the humidity page, any other the temperature page.
    const bool humidity = channel == 1;
    const int kind = humidity ? 1 : 0;
    const bool light = !humidity && (logger->statusFlags & StatusLight);
    const int B = y - h;
    const int P = B + 50;

    driver->CalculateGraphPdf(kind, kNoLow, kNoHigh, {logger});
    driver->CreateHistPdf(logger, kind);
    FullReportGraph g = FullGraphScale(driver);
    for (int k = 0; k <= 12; ++k)
        g.times[k] = driver->CalculateGraphDateTime(k, kind);
    ReportGraph::ColumnWindow window;
    const bool ranged = driver->RangeWindow(logger, kind, &window);
    if (ranged && !logger->dataX.isEmpty())
        FullGraphWindowTimes(&g, logger->dataX.first(), window);
    const int block = humidity ? intHum : intTemp;
    FullGraphLimits(driver, &g, driver->U16(block + alarmFlags), block + alarmLimit,
                    [driver, humidity](int limit) { return humidity ? driver->Hum2Graph(limit) : driver->Val2Graph(limit); });
    if (humidity) {
        FullHumidityAxis(&g, (driver->U32(status) & StatusHumidity) != 0);
        g.axisTitle = Shown(QT_TR_NOOP("Humidity %R.H."));
    } else {
        g.axisTitle = Shown(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
        if (light)
            g.axisTitle += QStringLiteral(" / ") + Shown(QT_TR_NOOP("Light (Lux)"));
        g.labelX = 76;
        g.plusTo = 139;
        g.lightAxis = light;
    }
    DrawFullGraphFrame(x, y, w, h, title, 17, g);

    const int recordCount = driver->U16(nbRecord);
    if (recordCount == 0)
        return;

    columns = std::clamp(columns, 1, kMaxColumns);
    DrawFullGraphHistogram(x, B, driver->m_histBins, humidity ? 20 : 24, g.plotHeight);

    // Curves and bookmarks stay inside the plot, whatever the report range's
    // value axis leaves outside it.
    BeginPlotClip(x, P, g.plotHeight);
    QList<int> low(columns), high(columns);
    if (humidity) {
        for (int c = 0; c < columns; ++c)
            driver->GetDataMinMaxForGraph(logger, c, 1, &low[c], &high[c]);
        // Every humidity column is drawn; only one without readings is left out.
        DrawFullGraphEnvelope(x, P, low, high, settings.curveLog2PdfColor, settings.curveLog2PdfWidth, INT_MIN);
    } else {
        if (light) {
            // Under the temperature envelope; a negative light height is a gap.
            for (int c = 0; c < columns; ++c)
                driver->GetLightDataMinMaxForGraph(logger, c, 1, &low[c], &high[c]);
            DrawFullGraphEnvelope(x, P, low, high, settings.curveLog2PdfColor, settings.curveLog2PdfWidth, 0);
        }
        for (int c = 0; c < columns; ++c)
            driver->GetDataMinMaxForGraph(logger, c, 0, &low[c], &high[c]);
        // Height 0 is a temperature gap (a value at the axis bottom comes as 1).
        DrawFullGraphEnvelope(x, P, low, high, settings.curveLogPdfColor, settings.curveLogPdfWidth, 1);
    }

    // Bookmarks: at most 8, placed with the page's own field-table entries on
    // the readings the columns show; one past the readings, or a recording with
    // fewer readings than channels, has no place on the graph.
    FullReportBookmarks marks =
        FullBookmarkMarks(driver, logger, humidity ? graphPdf2BookmarkSide : graphPdfBookmarkSide,
                          humidity ? graphPdf2CurveX : graphPdfCurveX, x + 100);
    marks.recordCount = recordCount;
    marks.channelCount = logger->channelCount;
    if (ranged)
        FullBookmarkWindow(window, &marks);
    static const QList<double> none;
    const QList<double> &values = kind < logger->dataY.size() ? logger->dataY.at(kind) : none;
    DrawFullGraphBookmarks(B, values, marks, [driver](int value) { return driver->Val2GraphBookmark(value); });
    EndPlotClip();
}
