// Read-back check of a device file write.
#pragma once

#include <QByteArray>
#include <QString>

namespace ReadBack {

// The first bytes of the device file at path are exactly expected. When the
// file cannot be read back at all, unread (if given) names the file and the
// system's reason; it is empty when the bytes were read and differ.
bool Matches(const QString &path, const QByteArray &expected, QString *unread = nullptr);

}  // namespace ReadBack
