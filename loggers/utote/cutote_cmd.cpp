// uTote driver: the command file "SYSTEM/CMD.TXT" beside the memory file. Every
// command is written over the start of the file behind the text "CMD.TXT"; the
// logger gives no answer there.
#include "loggers/utote/cutote.h"

#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QFileInfo>

namespace {
const QString kCmdPrefix = QStringLiteral("CMD.TXT");
const QString kCmdFile = QStringLiteral("/SYSTEM/CMD.TXT");
}  // namespace

QString CuTote::CmdPathOf(const QString &loggerPath)
{
    const int slash = loggerPath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return loggerPath.left(slash) + kCmdFile;
}

bool CuTote::SaveCmd2Logger(const QString &cmdPath, const QString &text)
{
    // The logger's SYSTEM folder must be there: a missing one means the volume is
    // gone, and nothing is to be created in a mount folder left behind.
    const QString folder = QFileInfo(cmdPath).absolutePath();
    if (cmdPath.isEmpty() || !QFileInfo(folder).isDir())
        return Fail(tr("The logger's command folder %1 is not there.").arg(folder));
    const QByteArray bytes = (kCmdPrefix + text).toLatin1();
    QString error;
    // Over the start of the file: a shorter command leaves the tail of a longer one.
    if (!DeviceFile::WriteAt(cmdPath, 0, bytes, &error))
        return Fail(error);
    return true;
}

bool CuTote::SendCmd2Logger(loggerStruct *logger, const QString &text)
{
    const QString path = CmdPathOf(Volumes::Map(logger->loggerPath));
    if (path.isEmpty())
        return Fail(tr("No logger volume is known for the command file."));
    return SaveCmd2Logger(path, text);
}

QString CuTote::SetClockCommand(const QDateTime &wallClock)
{
    return LoggerClock::SetClockCommand(wallClock);
}

bool CuTote::SyncRTC(loggerStruct *logger)
{
    // The same zone as the zone code the configuration writes beside it.
    return SendCmd2Logger(logger, SetClockCommand(ConfiguredZoneNow()));
}
