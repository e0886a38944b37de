// A q4Lcd memory file as its volume holds it: read as the detection tick reads
// it, then decoded, shown in the tables, saved, and drawn into the full
// report's graph and histogram.
// fuzz options: -max_len=48000
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    const QString path = FuzzKit::WriteMemory(QStringLiteral("LOGGER/ABC1.VXL"), data, size);
    auto driver = std::make_shared<Cq4Lcd>(&FuzzKit::App());
    loggerStruct *logger = FuzzKit::ReadMemory(driver, path);
    if (!logger)
        return 0;
    driver->CalculateGraphPdf(logger);
    driver->CreateHistPdf(logger);
    return 0;
}
