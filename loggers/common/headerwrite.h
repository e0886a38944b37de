// The write of a configured header over the start of a logger's memory file.
#pragma once

#include <QByteArray>
#include <QString>

namespace HeaderWrite {

// Writes the first length bytes of the memory image that starts with header (the
// rest erased, 0xFF, up to the loggers' 65,520-byte memory) over the start of the
// memory file at path and reads them back. The image is built in memory: nothing
// of it passes through another file, so a full or unwritable temporary folder
// does not keep the logger from being written. The memory file must still be
// there: a missing one means the logger is gone (a mount folder left behind), and
// a new file there would read back as a successful configuration. False with
// *error on failure.
bool InPlace(const QString &path, const QByteArray &header, int length, QString *error);

}  // namespace HeaderWrite
