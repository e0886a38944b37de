// q4LcdMu firmware images: the older image for generations 0 and 1, the PIC24 image from 2.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/firmwareimages.h"

bool Cq4LcdMu::Hex2Bin(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::OlderKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4LcdMu::Hex2BinPIC24(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::NewerKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4LcdMu::ConvertFirmwareHex(const QString &hexPath, unsigned char generation)
{
    return FirmwareImages::KindFor(FamilyCode(), generation) == FirmwareImages::NewerKind(FamilyCode())
        ? Hex2BinPIC24(hexPath)
        : Hex2Bin(hexPath);
}

bool Cq4LcdMu::ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                     unsigned char generation)
{
    QString error;
    return FirmwareImages::ReadVersion(path, FamilyCode(), generation, &m_firmwareBuffer, version, &error)
        || Fail(error);
}

QString Cq4LcdMu::FirmwareImageFault(const QString &imagePath, unsigned char generation) const
{
    return FirmwareImages::FileFault(imagePath, FamilyCode(), generation);
}

bool Cq4LcdMu::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    return error.isEmpty() ? false : Fail(error);
}
