// Configured header over the logger's memory file.
#include "loggers/common/headerwrite.h"

#include "loggers/common/readback.h"
#include "platform/devicefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

constexpr int kMemorySize = 65520;

bool Fail(QString *error, const char *text, const QString &path = QString())
{
    *error = QCoreApplication::translate("HeaderWrite", text);
    if (!path.isEmpty())
        *error = error->arg(path);
    return false;
}

}  // namespace

bool HeaderWrite::ThroughScratch(const QString &path, const QByteArray &header, int length, QString *error)
{
    if (!QFileInfo(path).isFile())
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "The memory file %1 is no longer on the logger."), path);
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/temp-XXXXXX.vxl"));
    if (!scratch.open())
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "Cannot create the scratch file."));
    QByteArray memory = header;
    memory.append(QByteArray(qMax(0, kMemorySize - int(header.size())), char(0xFF)));
    if (scratch.write(memory) != memory.size() || !scratch.flush() || !scratch.seek(0))
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "Cannot write the scratch file."));
    const QByteArray bytes = scratch.read(length);
    scratch.close();
    if (bytes.size() != length)
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "Cannot read the scratch file back."));
    if (!DeviceFile::WriteAt(path, 0, bytes, error))
        return false;
    if (!ReadBack::Matches(path, bytes))
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "The header written to %1 does not read back."), path);
    return true;
}
