// The command file "CMD.TXT".
#include "loggers/common/commandfile.h"

#include "platform/devicefile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kCmdFile = QStringLiteral("CMD.TXT");
constexpr qint64 kAnswerBytes = 4096;

// Keeps the trailing slash so that a file name can be appended directly; a bare name has no folder
// and gives an empty string.
QString FolderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

}  // namespace

QString CommandFile::PathBeside(const QString &path, const QString &memoryPath)
{
    QString folder = FolderOf(path);
    if (folder.isEmpty())
        folder = FolderOf(memoryPath);
    return folder.isEmpty() ? QString() : folder + kCmdFile;
}

bool CommandFile::LoggerStillThere(const QString &path, const QString &memoryPath, QString *error)
{
    // When path is a folder or a bare name, memoryPath stands in as the file to look for.
    const QString memory = QFileInfo(path).isFile() ? path : memoryPath;
    // Equal command file paths show that the memory file found lies in the folder the command
    // would go to.
    if (QFileInfo(memory).isFile() && PathBeside(memory, memoryPath) == PathBeside(path, memoryPath))
        return true;
    *error = QCoreApplication::translate("CommandFile", "The memory file %1 is no longer on the logger.")
                 .arg(memory.isEmpty() ? path : memory);
    return false;
}

bool CommandFile::Write(const QString &target, const QString &text, QString *error)
{
    const QByteArray bytes = text.toLatin1();
    // Refused here, with a reason of its own, before the volume is touched.
    if (target.isEmpty()) {
        *error = QCoreApplication::translate("CommandFile", "No logger folder is known for the command file.");
        return false;
    }
    return DeviceFile::WriteAt(target, 0, bytes, error);
}

QString CommandFile::ReadAnswer(const QString &cmdPath, QString *unread)
{
    QByteArray bytes;
    if (unread)
        unread->clear();
    // Clearing after a failed read keeps partial bytes from passing for an answer. An empty path
    // skips the read and leaves *unread empty.
    if (cmdPath.isEmpty() || !DeviceFile::ReadAll(cmdPath, &bytes, unread, kAnswerBytes))
        bytes.clear();
    return QString::fromUtf8(bytes);
}
