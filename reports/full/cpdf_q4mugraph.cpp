// CPdf: the graph box of one page of a q4Mu document: channel 0 the
// temperature (the probe of an HT model), channel 1 the humidity (10 divisions
// of 31 points) or the ambient temperature of an HT model, which keeps the
// temperature page's geometry, unit and limits. The numbers come from the q4Mu
// driver's report-graph services; frame, envelopes, histogram and bookmarks are
// the full reports' shared parts.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/reportgraph.h"
#include "loggers/q4mu/cq4mu.h"
#include "reports/full/fullreport.h"

#include <QColor>

#include <algorithm>
#include <climits>

namespace {
constexpr int kMaxColumns = 1024;
}  // namespace

void CPdf::DrawGraphBox_q4MuFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *,
                                 int columns, int, int, int channel)
{
    using namespace q4MuHeader;
    if (!m_page || !logger || !logger->m_q4Mu || (channel != 0 && channel != 1))
        return;
    Cq4Mu *driver = logger->m_q4Mu;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool ht = Cq4Mu::IsHtModel(driver->ModelName());
    const bool humidity = driver->HumidityGraph(channel);
    const int B = y - h;
    const int P = B + 50;

    driver->CalculateGraphPdf(channel, logger);
    driver->CreateHistPdf(logger, channel);
    FullReportGraph g = FullGraphScale(driver);
    for (int k = 0; k <= 12; ++k)
        g.times[k] = driver->CalculateGraphDateTime(k);
    FullGraphLimits(driver, &g, driver->U16(Cq4Mu::Ch(channel, q4MuChannel::alarmFlags)),
                    Cq4Mu::Ch(channel, q4MuChannel::alarmLimit),
                    [driver, humidity](int limit) { return humidity ? driver->Hum2Graph(limit) : driver->Val2Graph(limit); });
    if (humidity) {
        FullHumidityAxis(&g, (driver->U32(status) & StatusHumidity) != 0);
        g.axisTitle = Shown(QT_TR_NOOP("Humidity %R.H."));
    } else if (ht) {
        g.axisTitle =
            (channel == 0 ? Shown(QT_TR_NOOP("External Temperature")) : Shown(QT_TR_NOOP("Ambient Temperature")))
            + QLatin1Char(' ') + m_unit;
    } else {
        g.axisTitle = Shown(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
    }
    DrawFullGraphFrame(x, y, w, h, title, 16, g);

    const int recordCount = driver->U16(recNb);
    if (recordCount == 0)
        return;

    columns = std::clamp(columns, 1, kMaxColumns);
    DrawFullGraphHistogram(x, B, driver->m_histBins, humidity ? 20 : 24, g.plotHeight);

    // Curve and bookmarks stay inside the plot, whatever the report range's
    // value axis leaves outside it.
    BeginPlotClip(x, P, g.plotHeight);
    QList<int> low(columns), high(columns);
    for (int c = 0; c < columns; ++c)
        driver->GetDataMinMaxForGraph(logger, c, channel, &low[c], &high[c]);
    // Every column is joined to the next; one without a reading is left out.
    DrawFullGraphEnvelope(x, P, low, high, channel == 0 ? settings.curveLogPdfColor : settings.curveLog2PdfColor,
                          channel == 0 ? settings.curveLogPdfWidth : settings.curveLog2PdfWidth, INT_MIN);

    // Bookmarks: at most 8, placed with the page's own field-table entries; one
    // past the readings, or a recording with fewer records than channels, has
    // no place on the graph.
    FullReportBookmarks marks = FullBookmarkMarks(
        driver, logger, channel == 1 ? reportGraph2BookmarkSide : reportGraphBookmarkSide,
        channel == 1 ? reportGraph2CurveX : reportGraphCurveX, x + 100);
    marks.recordCount = recordCount;
    marks.channelCount = logger->channelCount;
    static const QList<double> none;
    const QList<double> &values = channel < logger->dataY.size() ? logger->dataY.at(channel) : none;
    DrawFullGraphBookmarks(B, values, marks, [driver](int value) { return driver->Val2GraphBookmark(value); });
    EndPlotClip();
}
