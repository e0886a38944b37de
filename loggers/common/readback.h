// Read-back check of a device file write.
#pragma once

#include <QByteArray>
#include <QString>

namespace ReadBack {

// The first bytes of the device file at path are exactly expected.
bool Matches(const QString &path, const QByteArray &expected);

}  // namespace ReadBack
