// uTote firmware image: one kind for every generation, handed over as "FIRMWARE.VXL"
// beside the memory file; the commands go to "SYSTEM/CMD.TXT".
#include "loggers/utote/cutote.h"

#include "loggers/common/firmwareimages.h"

bool CuTote::Hex2Bin(const QString &hexPath)
{
    return ConvertFirmware(hexPath, *FirmwareImages::OlderKind(FamilyCode()));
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
