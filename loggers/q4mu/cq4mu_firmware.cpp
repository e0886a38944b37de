// q4Mu firmware images: the older image up to generation 4, the two-region PIC32 image from 5.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/firmwareimages.h"

bool Cq4Mu::Hex2Bin(const QString &hexPath)
{
    // The result is dereferenced directly, so FirmwareImages must hold an older kind for this
    // family code.
    return ConvertFirmware(hexPath, *FirmwareImages::OlderKind(FamilyCode()));
}

bool Cq4Mu::Hex2BinPIC32(const QString &hexPath)
{
    return ConvertFirmware(hexPath, *FirmwareImages::NewerKind(FamilyCode()));
}

bool Cq4Mu::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    // Binds each command to m_memoryPath, the same path Upgrade is given below.
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    // Without an error text Fail is skipped, and the caller gets a plain false.
    return error.isEmpty() ? false : Fail(error);
}
