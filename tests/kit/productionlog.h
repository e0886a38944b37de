// The production log as a test reads it back.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace TestKit {

// The lines of the production log at path, without its column names; none
// when there is no log.
inline QStringList ProductionLogLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return lines;
}

}  // namespace TestKit
