// q4Mu firmware images: the older image up to generation 4, the two-region PIC32 image from 5.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/firmwareimages.h"

bool Cq4Mu::Hex2Bin(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::OlderKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4Mu::Hex2BinPIC32(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::NewerKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4Mu::ConvertFirmwareHex(const QString &hexPath, unsigned char generation)
{
    return FirmwareImages::KindFor(FamilyCode(), generation) == FirmwareImages::NewerKind(FamilyCode())
        ? Hex2BinPIC32(hexPath)
        : Hex2Bin(hexPath);
}

bool Cq4Mu::ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                  unsigned char generation)
{
    QString error;
    return FirmwareImages::ReadVersion(path, FamilyCode(), generation, &m_firmwareBuffer, version, &error)
        || Fail(error);
}

QString Cq4Mu::FirmwareImageFault(const QString &imagePath, unsigned char generation) const
{
    return FirmwareImages::FileFault(imagePath, FamilyCode(), generation);
}

bool Cq4Mu::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    return error.isEmpty() ? false : Fail(error);
}
