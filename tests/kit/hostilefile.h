// Files that stand where a file to read is expected and are none: a FIFO (with
// its guard, which frees a reader stuck on it after the grace time), a
// character device, a link to /dev/zero, or a regular file made a sparse
// gigabyte (what it held stays at its start).
#pragma once

#include "kit/fifoguard.h"

#include <QFile>
#include <QString>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace TestKit {

// The size an "oversized" file is given.
constexpr qint64 kOversizedFile = 1024LL * 1024 * 1024;

// Puts the kind asked for ("fifo", "character device", "link to /dev/zero",
// "oversized") at path; false when this system cannot make it.
inline bool MakeHostileFile(const QString &kind, const QString &path, std::unique_ptr<FifoGuard> *fifo,
                            int graceMs = 2000)
{
    if (kind == QLatin1String("fifo")) {
        QFile::remove(path);
        *fifo = std::make_unique<FifoGuard>(path, graceMs);
        return (*fifo)->Made();
    }
    if (kind == QLatin1String("character device")) {
        QFile::remove(path);
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;  // as /dev/zero
    }
    if (kind == QLatin1String("link to /dev/zero")) {
        QFile::remove(path);
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    QFile file(path);
    return kind == QLatin1String("oversized") && file.open(QIODevice::ReadWrite) && file.resize(kOversizedFile);
}

}  // namespace TestKit
