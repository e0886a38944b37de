// A q4LcdMu memory file as its volume holds it: read as the detection tick reads
// it (with the HRL trips enabled in the preferences, so that a recording in
// trips is split, each trip evaluated and selected), then decoded, shown in the
// tables, saved, and drawn into the full report's temperature and humidity
// graphs and the report over several loggers.
// fuzz options: -max_len=32768
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "reports/full/fullreport.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    const QString path = FuzzKit::WriteMemory(QStringLiteral("q4LcdMu/ABCD.VXL"), data, size);
    FuzzKit::App().m_settings.modeHRLEnable = 1;
    auto driver = std::make_shared<Cq4LcdMu>(&FuzzKit::App());
    loggerStruct *logger = FuzzKit::ReadMemory(driver, path);
    if (!logger)
        return 0;

    using namespace q4LcdMuHeader;
    for (int kind = 0; kind < 2; ++kind) {
        driver->CalculateGraphPdf(kind, INT_MAX, -INT_MAX, {logger});
        driver->CreateHistPdf(logger, kind);
        const FullReportGraph g = FullGraphScale(driver.get());
        Q_UNUSED(g);
        for (int k = 0; k <= 12; ++k)
            driver->CalculateGraphDateTime(k, kind);
        const int block = kind == 1 ? intHum : intTemp;
        for (int level = 0; level < 4; ++level) {
            const int limit = driver->S16(block + alarmLimit + 2 * level);
            kind == 1 ? driver->Hum2Graph(limit) : driver->Val2Graph(limit);
        }
        int low = 0;
        int high = 0;
        for (int column = 0; column < 600; ++column) {
            driver->GetDataMinMaxForGraph(logger, column, kind, &low, &high);
            if (kind == 0)
                driver->GetLightDataMinMaxForGraph(logger, column, 1, &low, &high);
        }
        for (int column = 0; column < 650; ++column)
            driver->GetDataMinMaxForGraphMulti(logger, column, kind, &low, &high);
        const FullReportBookmarks marks =
            FullBookmarkMarks(driver.get(), logger, kind == 1 ? graphPdf2BookmarkSide : graphPdfBookmarkSide,
                              kind == 1 ? graphPdf2CurveX : graphPdfCurveX, 100);
        const QList<double> none;
        const QList<double> &values = kind < logger->dataY.size() ? logger->dataY.at(kind) : none;
        for (int index : marks.indices)
            if (index < values.size())
                driver->Val2GraphBookmark(int(values.at(index) * 100));
    }
    driver->PlotHeight();
    driver->HistBarMaxLength();
    return 0;
}
