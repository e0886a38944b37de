// uTote firmware image: one kind for every generation, handed over as "FIRMWARE.VXL"
// beside the memory file; the commands go to "SYSTEM/CMD.TXT".
#include "loggers/utote/cutote.h"

#include "loggers/common/firmwareimages.h"

bool CuTote::Hex2Bin(const QString &hexPath)
{
    QString error;
    return FirmwareImages::Convert(hexPath, *FirmwareImages::OlderKind(FamilyCode()), &m_firmwareBuffer, &error)
        || Fail(error);
}

bool CuTote::ConvertFirmwareHex(const QString &hexPath, unsigned char)
{
    return Hex2Bin(hexPath);
}

bool CuTote::ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                   unsigned char generation)
{
    QString error;
    return FirmwareImages::ReadVersion(path, FamilyCode(), generation, &m_firmwareBuffer, version, &error)
        || Fail(error);
}

QString CuTote::FirmwareImageFault(const QString &imagePath, unsigned char generation) const
{
    return FirmwareImages::FileFault(imagePath, FamilyCode(), generation);
}

bool CuTote::UpgradeFirmware(const QString &imagePath, unsigned char generation)
{
    QString error;
    const QString cmdPath = ReplaceFileName(m_memoryPath, QStringLiteral("SYSTEM/CMD.TXT"));
    const auto send = [this, &cmdPath](const QString &command) { return SaveCmd2Logger(cmdPath, command); };
    if (FirmwareImages::Upgrade(imagePath, FamilyCode(), generation, m_memoryPath, send, &error))
        return true;
    return error.isEmpty() ? false : Fail(error);
}

QString CuTote::ReplaceFileName(const QString &path, const QString &name)
{
    return FirmwareImages::ReplaceFileName(path, name);
}
