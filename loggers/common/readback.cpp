// Read-back check of a device file write.
#include "loggers/common/readback.h"

#include "platform/devicefile.h"

bool ReadBack::Matches(const QString &path, const QByteArray &expected, QString *unread)
{
    QByteArray back;
    if (unread)
        unread->clear();
    if (!DeviceFile::ReadAll(path, &back, unread, expected.size()))
        return false;
    return back.left(expected.size()) == expected;
}
