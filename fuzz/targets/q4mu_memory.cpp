// A q4Mu memory file as its volume holds it: read as the detection tick reads
// it, then decoded, shown in the tables, saved, and drawn into the full
// report's graphs of both channels. The same bytes opened as a Q5 image file:
// read into a document record. (The configuration tab it is shown on next is
// not built here: the main window's form holds the embedded web view, whose
// teardown at the program's end fails in this process.)
// fuzz options: -max_len=27000
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "reports/full/fullreport.h"

namespace {

void ReportGraphs(Cq4Mu *driver, loggerStruct *logger)
{
    using namespace q4MuHeader;
    for (int channel = 0; channel < 2; ++channel) {
        driver->CalculateGraphPdf(channel, logger);
        driver->CreateHistPdf(logger, channel);
        const FullReportGraph g = FullGraphScale(driver);
        Q_UNUSED(g);
        for (int k = 0; k <= 12; ++k)
            driver->CalculateGraphDateTime(k);
        const bool humidity = driver->HumidityGraph(channel);
        for (int level = 0; level < 4; ++level) {
            const int limit = driver->S16(Cq4Mu::Ch(channel, q4MuChannel::alarmLimit) + 2 * level);
            humidity ? driver->Hum2Graph(limit) : driver->Val2Graph(limit);
        }
        int low = 0;
        int high = 0;
        for (int column = 0; column < 600; ++column)
            driver->GetDataMinMaxForGraph(logger, column, channel, &low, &high);
        const FullReportBookmarks marks = FullBookmarkMarks(
            driver, logger, channel == 1 ? reportGraph2BookmarkSide : reportGraphBookmarkSide,
            channel == 1 ? reportGraph2CurveX : reportGraphCurveX, 100);
        const QList<double> none;
        const QList<double> &values = channel < logger->dataY.size() ? logger->dataY.at(channel) : none;
        for (int index : marks.indices)
            if (index < values.size())
                driver->Val2GraphBookmark(int(values.at(index) * 100));
    }
}

// The Q5 image document: read into a record as opening it does.
void OpenAsQ5(const QString &path)
{
    auto driver = std::make_shared<CQ5>(&FuzzKit::App());
    loggerStruct record;
    if (!driver->LoadLogger(path, &record))
        return;
    CLoggerDriver::Attach(&record, driver);
    record.loggerType = driver->FamilyCode();
    record.connected = 0;
    record.documentPath = path;
    const int index = FuzzKit::App().AddRecord(record);
    loggerStruct &document = FuzzKit::App().m_loggers[index];
    document.q5Loaded = 1;
    HoldsImageDocument(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    const QString path = FuzzKit::WriteMemory(QStringLiteral("q4Mu/LOG1.VXL"), data, size);
    auto driver = std::make_shared<Cq4Mu>(&FuzzKit::App());
    if (loggerStruct *logger = FuzzKit::ReadMemory(driver, path))
        ReportGraphs(driver.get(), logger);
    OpenAsQ5(path);
    return 0;
}
