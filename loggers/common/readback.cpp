// Read-back check of a device file write.
#include "loggers/common/readback.h"

#include "platform/devicefile.h"

#include <QFileInfo>

bool ReadBack::Matches(const QString &path, const QByteArray &expected, QString *unread)
{
    QByteArray back;
    if (unread)
        unread->clear();
    if (!DeviceFile::ReadAll(path, &back, unread, expected.size())) {
        // A file gone with its logger is no read the volume refused: the
        // caller says that what it wrote is not there.
        if (unread && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            unread->clear();
        return false;
    }
    return back.left(expected.size()) == expected;
}
