// Configured header over the logger's memory file.
#include "loggers/common/headerwrite.h"

#include "loggers/common/readback.h"
#include "platform/devicefile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int kMemorySize = 65520;

// The error pointer is dereferenced unchecked, so callers must pass a real one. Returning false
// lets a caller set the message and leave in one statement.
bool Fail(QString *error, const char *text, const QString &path = QString())
{
    *error = QCoreApplication::translate("HeaderWrite", text);
    if (!path.isEmpty())
        *error = error->arg(path);
    return false;
}

}  // namespace

bool HeaderWrite::InPlace(const QString &path, const QByteArray &header, int length, QString *error)
{
    if (!QFileInfo(path).isFile())
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "The memory file %1 is no longer on the logger."), path);
    QByteArray memory = header;
    // qMax keeps the fill count from going negative when the header is already longer than the
    // memory. A 512-byte header gets 65,008 bytes of 0xFF behind it, so a length above 512 writes
    // erased bytes over whatever the file held there.
    memory.append(QByteArray(qMax(0, kMemorySize - int(header.size())), char(0xFF)));
    const QByteArray bytes = memory.left(length);
    if (!DeviceFile::WriteAt(path, 0, bytes, error))
        return false;
    // A volume that cannot give the header back says why, not that it differs.
    QString unread;
    if (!ReadBack::Matches(path, bytes, &unread)) {
        if (!unread.isEmpty()) {
            *error = unread;
            return false;
        }
        return Fail(error, QT_TRANSLATE_NOOP("HeaderWrite", "The header written to %1 does not read back."), path);
    }
    return true;
}
