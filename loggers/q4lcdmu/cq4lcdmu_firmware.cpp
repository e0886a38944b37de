// q4LcdMu firmware images: the older image for generations 0 and 1, the PIC24 image from 2.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/firmwareimages.h"

bool Cq4LcdMu::Hex2Bin(const QString &hexPath)
{
    // The family code selects the image kind; Hex2BinPIC24 differs only in asking for the newer
    // one.
    return ConvertFirmware(hexPath, *FirmwareImages::OlderKind(FamilyCode()));
}

bool Cq4LcdMu::Hex2BinPIC24(const QString &hexPath)
{
    return ConvertFirmware(hexPath, *FirmwareImages::NewerKind(FamilyCode()));
}

bool Cq4LcdMu::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    // Lets the shared upgrade routine issue commands through this object, at the same memory path
    // it is given.
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    // A failure that left no message returns plain false, without going through Fail.
    return error.isEmpty() ? false : Fail(error);
}
