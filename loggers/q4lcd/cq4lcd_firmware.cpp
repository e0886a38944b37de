// q4Lcd firmware images: the standard image up to generation 4, the PIC24 image from 5.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/firmwareimages.h"

// Converts a hex firmware file with the older or newer image kind looked up for this family code,
// and upgrades a logger by handing the shared routine a callback that sends each command through
// SaveCmd2Logger to m_memoryPath.
bool Cq4Lcd::Hex2Bin(const QString &hexPath)
{
    return ConvertFirmware(hexPath, *FirmwareImages::OlderKind(FamilyCode()));
}

bool Cq4Lcd::Hex2BinPIC24(const QString &hexPath)
{
    return ConvertFirmware(hexPath, *FirmwareImages::NewerKind(FamilyCode()));
}

bool Cq4Lcd::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    // An empty error text returns false without calling Fail, so no blank message is reported.
    return error.isEmpty() ? false : Fail(error);
}
