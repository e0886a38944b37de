// Read-back check of a device file write.
#include "loggers/common/readback.h"

#include "platform/devicefile.h"

bool ReadBack::Matches(const QString &path, const QByteArray &expected)
{
    QByteArray back;
    if (!DeviceFile::ReadAll(path, &back, nullptr, expected.size()))
        return false;
    return back.left(expected.size()) == expected;
}
