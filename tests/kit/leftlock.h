// A lock file as a killed program left it, naming this process's id: in a
// container or a sandbox every start of the program gets the same id, so the
// program starting again finds its own id in the lock.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <unistd.h>

namespace TestKit {

// Writes the lock at path in the lines QLockFile writes (process id, program,
// host, machine, boot), held by nobody.
inline bool LeaveLockOfThisProcess(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const QByteArray lines = QByteArray::number(qint64(::getpid())) + '\n'
                             + QCoreApplication::applicationName().toUtf8() + '\n'
                             + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
                             + QSysInfo::bootUniqueId() + '\n';
    return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size();
}

}  // namespace TestKit
