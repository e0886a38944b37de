// q4Lcd firmware images: the standard image up to generation 4, the PIC24 image from 5.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/firmwareimages.h"

bool Cq4Lcd::Hex2Bin(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::OlderKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4Lcd::Hex2BinPIC24(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::NewerKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool Cq4Lcd::ConvertFirmwareHex(const QString &hexPath, unsigned char generation)
{
    return FirmwareImages::KindFor(FamilyCode(), generation) == FirmwareImages::NewerKind(FamilyCode())
        ? Hex2BinPIC24(hexPath)
        : Hex2Bin(hexPath);
}

bool Cq4Lcd::ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                   unsigned char generation)
{
    QString error;
    return FirmwareImages::ReadVersion(path, FamilyCode(), generation, &m_firmwareBuffer, version, &error)
        || Fail(error);
}

QString Cq4Lcd::FirmwareImageFault(const QString &imagePath, unsigned char generation) const
{
    return FirmwareImages::FileFault(imagePath, FamilyCode(), generation);
}

bool Cq4Lcd::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    const auto send = [this](const QString &command) { return SaveCmd2Logger(m_memoryPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    return error.isEmpty() ? false : Fail(error);
}
