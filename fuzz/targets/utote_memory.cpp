// A uTote memory file as its volume holds it: read as the detection tick reads
// it, then decoded, shown in the tables, saved, and drawn into the full
// report's graph (both sensors' columns, time axis, alarm lines, histogram and
// bookmarks).
// fuzz options: -max_len=9300
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/utote/cutote.h"
#include "reports/full/fullreport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    const QString path = FuzzKit::WriteMemory(QStringLiteral("uTote/LOG.VXL"), data, size);
    auto driver = std::make_shared<CuTote>(&FuzzKit::App());
    loggerStruct *logger = FuzzKit::ReadMemory(driver, path);
    if (!logger)
        return 0;

    using namespace uToteBlock;
    FullGraphNumbers(driver.get(), logger, driver->U16(intTemp + channel::alarmFlags),
                     intTemp + channel::alarmLimit);
    for (int sensor = 0; sensor < 2; ++sensor)
        for (int column = 0; column < 600; ++column)
            driver->GetDataForGraph(logger, column, sensor);
    const FullReportBookmarks marks = FullBookmarkMarks(driver.get(), logger, 787, 600, 0);
    const QList<double> none;
    const QList<double> &internal = logger->dataY.isEmpty() ? none : logger->dataY.first();
    for (int index : marks.indices)
        if (index >= 0 && index < internal.size())
            driver->Val2GraphBookmark(int(internal.at(index) * 100));
    driver->PlotHeight();
    driver->HistBarMaxLength();
    return 0;
}
