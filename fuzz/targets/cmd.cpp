// The command file "CMD.TXT" beside a plugged logger's memory file, read as
// the window's status refresh and the clock check before a configuration read
// it, for the q4Lcd, q4LcdMu and q4Mu families; then the live readout the
// status panel shows. The first input byte chooses the family (bits 0-1) and
// the temperature unit (bit 2); the rest is the file.
// fuzz options: -max_len=4200
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"

#include <QFile>

namespace {

const quint16 kFamilies[] = {LoggerType::q4Lcd, LoggerType::q4LcdMu, LoggerType::q4Mu, LoggerType::q4Lcd};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    if (size < 1)
        return 0;
    const quint16 family = kFamilies[data[0] & 3];
    const QString cmd = FuzzKit::WriteInput(QStringLiteral("LOGGER/CMD.TXT"), data + 1, size - 1);
    const QString memory = FuzzKit::Scratch() + QStringLiteral("/LOGGER/LOG1.VXL");
    QFile(memory).open(QIODevice::WriteOnly);
    CMainApp &app = FuzzKit::App();
    app.m_settings.modeCelsius = !(data[0] & 4);
    std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(family, &app);
    driver->m_memoryPath = memory;
    driver->ReadLoggerCMD(driver->m_memoryPath);
    driver->LiveTemperatureText();
    driver->LiveHumidityText();
    driver->CheckLoggerRTC();
    return 0;
}
