// The system's reason for a failed call, in the window's language. The system
// speaks its own language (English on most computers, whatever the program's
// preferences say), so the reasons a disk, a folder or a device gives most
// often are looked up in the program's catalogues; any other is the system's
// own text.
#pragma once

#include <QString>

namespace SystemReason {

// The reason for the error number err.
QString Of(int err);

// A reason the toolkit gave (QFileDevice::errorString()): the same in the
// window's language when it is one of the system's texts Of knows, else as
// given.
QString Of(const QString &toolkitReason);

}  // namespace SystemReason
