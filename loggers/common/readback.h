// Read-back check of a device file write.
#pragma once

#include <QByteArray>
#include <QString>

namespace ReadBack {

// The first bytes of the device file at path are exactly expected. When the
// file is there but cannot be read back, unread (if given) names the file and
// the system's reason; it is empty when the bytes were read and differ, or
// when the file is gone.
bool Matches(const QString &path, const QByteArray &expected, QString *unread = nullptr);

}  // namespace ReadBack
