// Where a path leads: links followed on bytes, as the kernel does.
#include "platform/pathlinks.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace PathLinks {

namespace {

QByteArray Parent(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray Child(const QByteArray &folder, const QByteArray &name)
{
    return folder == "/" ? folder + name : folder + '/' + name;
}

QList<QByteArray> Parts(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    return parts;
}

QByteArray CurrentFolder()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer))
        return QByteArray(buffer);
    return QFile::encodeName(QDir::currentPath());
}

// The target of the link at path, as stored; false when it cannot be read.
bool ReadLink(const QByteArray &path, QByteArray *target)
{
    for (qsizetype size = 256; size <= 1 << 20; size *= 4) {
        QByteArray buffer(size, '\0');
        const ssize_t length = ::readlink(path.constData(), buffer.data(), size_t(buffer.size()));
        if (length <= 0)
            return false;
        // A target that fills the buffer may have been cut: read again, larger.
        if (length < buffer.size()) {
            buffer.truncate(length);
            *target = buffer;
            return true;
        }
    }
    return false;
}

}  // namespace

Walk Resolve(const QByteArray &localPath)
{
    // Not QFileInfo's absolute path: it takes ".." by the name before it,
    // which a link may have sent elsewhere.
    QList<QByteArray> rest = Parts(localPath.startsWith('/') ? localPath : CurrentFolder() + '/' + localPath);
    Walk walk;
    QByteArray resolved("/");
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part == ".")
            continue;
        // The folder resolved so far is a real one: its parent is where ".." leads.
        if (part == "..") {
            resolved = Parent(resolved);
            continue;
        }
        const QByteArray next = Child(resolved, part);
        struct stat seen {};
        // A name that cannot be looked at is one no write of this process
        // passes either; one that does not exist is where a write creates it.
        if (::lstat(next.constData(), &seen) != 0 || !S_ISLNK(seen.st_mode)) {
            resolved = next;
            continue;
        }
        QByteArray target;
        if (++links > kMaxLinks)
            walk.stop = Stop::TooManyLinks;
        else if (!ReadLink(next, &target))
            walk.stop = Stop::UnreadableLink;
        if (!walk.Complete()) {
            walk.link = next;
            walk.path = rest.isEmpty() ? next : next + '/' + rest.join('/');
            return walk;
        }
        rest = Parts(target) + rest;
        if (target.startsWith('/'))
            resolved = "/";
    }
    walk.path = resolved;
    return walk;
}

Walk Resolve(const QString &path)
{
    return Resolve(QFile::encodeName(QDir::fromNativeSeparators(path)));
}

}  // namespace PathLinks
