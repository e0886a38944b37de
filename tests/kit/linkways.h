// Links that lead a write elsewhere than its path says: a chain of links, and a
// link on the file's name whose ".." the system's lookup and the toolkit's
// save take to different folders.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

namespace TestKit {

// A chain of count links to end: at, then count - 1 more in folder.
inline bool MakeLinkChain(const QString &end, int count, const QString &folder, const QString &at)
{
    QString previous = end;
    for (int i = count; i > 1; --i) {
        const QString link = folder + QStringLiteral("/l%1").arg(i);
        if (!QFile::link(previous, link))
            return false;
        previous = link;
    }
    return QFile::link(previous, at);
}

// at, in folder, links to "a/../b": "a" links to folder/deep/inner, "b" to
// end. The lookup takes "a/.." to folder/deep, where "b" is not; the toolkit's
// save takes it by name to folder and writes end.
inline bool MakeDotDotLink(const QString &end, const QString &folder, const QString &at)
{
    return QDir().mkpath(folder + QStringLiteral("/deep/inner"))
           && QFile::link(folder + QStringLiteral("/deep/inner"), folder + QStringLiteral("/a"))
           && QFile::link(end, folder + QStringLiteral("/b"))
           && ::symlink("a/../b", QFile::encodeName(at).constData()) == 0;
}

}  // namespace TestKit
