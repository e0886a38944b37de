// A firmware file as the firmware dialog and the production tab take it: a HEX
// file converted by a family's converter, or a HEX or image file whose version
// is read, followed by the checks an image must pass before it is sent.
// The first byte picks the family and the step, the second the logger's
// firmware generation; the rest is the file.
// fuzz options: -max_len=65600
#include "kit/fuzzkit.h"

#include "app/cmainapp.h"
#include "loggers/common/firmwareimages.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"

#include <memory>

namespace {

// What the dialog does with a chosen file: its version, then the image's checks.
void ReadVersion(CLoggerDriver *driver, const QString &path, int generation)
{
    firmwareStruct version;
    if (!driver->ExtractFirmwareVersionFromUpgradeFile(path, &version, quint8(generation)) || version.major == 0)
        return;
    QString image = path;
    if (image.endsWith(QLatin1String(".hex")))
        image = image.left(image.size() - 4) + QLatin1String(".vxf");
    driver->FirmwareImageFault(image, quint8(version.major));
}

// Each family's own converters: the older image, then the newer one.
bool Convert(CLoggerDriver *driver, int family, bool newer, const QString &hex)
{
    switch (family) {
    case 0:
        return newer ? static_cast<Cq4Lcd *>(driver)->Hex2BinPIC24(hex) : static_cast<Cq4Lcd *>(driver)->Hex2Bin(hex);
    case 1:
        return newer ? static_cast<Cq4LcdMu *>(driver)->Hex2BinPIC24(hex)
                     : static_cast<Cq4LcdMu *>(driver)->Hex2Bin(hex);
    case 2:
        return newer ? static_cast<Cq4Mu *>(driver)->Hex2BinPIC32(hex) : static_cast<Cq4Mu *>(driver)->Hex2Bin(hex);
    default:
        return static_cast<CuTote *>(driver)->Hex2Bin(hex);
    }
}

std::unique_ptr<CLoggerDriver> Driver(int family)
{
    CMainApp *app = &FuzzKit::App();
    switch (family) {
    case 0:
        return std::make_unique<Cq4Lcd>(app);
    case 1:
        return std::make_unique<Cq4LcdMu>(app);
    case 2:
        return std::make_unique<Cq4Mu>(app);
    default:
        return std::make_unique<CuTote>(app);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    if (size < 2)
        return 0;
    const int family = data[0] & 3;
    const int step = (data[0] >> 2) & 3;
    const int generation = data[1] & 7;
    const bool image = step == 3;
    const QString path = FuzzKit::WriteInput(image ? QStringLiteral("fw/image.vxf") : QStringLiteral("fw/image.hex"),
                                             data + 2, size - 2);
    const std::unique_ptr<CLoggerDriver> driver = Driver(family);
    if (step < 2) {
        if (!Convert(driver.get(), family, step == 1, path))
            return 0;
        ReadVersion(driver.get(), FirmwareImages::ImagePathOf(path), generation);
        return 0;
    }
    ReadVersion(driver.get(), path, generation);
    return 0;
}
