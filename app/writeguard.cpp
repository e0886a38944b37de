// Where a file the user aims may go: the users folder rule.
#include "app/writeguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>
#include <unistd.h>

namespace WriteGuard {

namespace {

// As the system's own path resolution: a chain of links longer than this is
// taken as a loop and resolved no further.
constexpr int kMaxLinks = 40;

QString LinkTarget(const QString &path)
{
    const QByteArray local = QFile::encodeName(path);
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(local.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return QString();
    target.truncate(int(length));
    return QFile::decodeName(target);
}

QString Parent(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString Child(const QString &folder, const QString &name)
{
    return folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name;
}

// A second name of a file in the folder: a hard link writes the same bytes.
bool SameFileIn(const QString &resolvedPath, const QString &resolvedFolder)
{
    struct stat target;
    if (::stat(QFile::encodeName(resolvedPath).constData(), &target) != 0 || !S_ISREG(target.st_mode)
        || target.st_nlink < 2)
        return false;
    const QFileInfoList files =
        QDir(resolvedFolder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &file : files) {
        struct stat own;
        if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &own) == 0 && own.st_dev == target.st_dev
            && own.st_ino == target.st_ino)
            return true;
    }
    return false;
}

}  // namespace

QString Resolved(const QString &path)
{
    // Not QFileInfo's absolute path: it takes ".." by the name before it,
    // which a link may have sent elsewhere.
    QString absolute = QDir::fromNativeSeparators(path);
    if (QDir::isRelativePath(absolute))
        absolute = QDir::currentPath() + QLatin1Char('/') + absolute;
    QStringList rest = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = QStringLiteral("/");
    int links = 0;
    while (!rest.isEmpty()) {
        const QString part = rest.takeFirst();
        if (part == QLatin1String("."))
            continue;
        // The folder resolved so far is a real one: its parent is where ".." leads.
        if (part == QLatin1String("..")) {
            resolved = Parent(resolved);
            continue;
        }
        const QString next = Child(resolved, part);
        const QString target = links < kMaxLinks ? LinkTarget(next) : QString();
        if (target.isEmpty()) {
            resolved = next;
            continue;
        }
        ++links;
        rest = target.split(QLatin1Char('/'), Qt::SkipEmptyParts) + rest;
        if (target.startsWith(QLatin1Char('/')))
            resolved = QStringLiteral("/");
    }
    return resolved;
}

bool Inside(const QString &resolvedPath, const QString &resolvedFolder)
{
    const QString path = resolvedPath.toCaseFolded();
    const QString folder = resolvedFolder.toCaseFolded();
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QString UsersFolderRefusal(const QString &path, const QString &usersFolder)
{
    if (path.isEmpty() || usersFolder.isEmpty())
        return QString();
    const QString resolved = Resolved(path);
    const QString folder = Resolved(usersFolder);
    const bool inside = Inside(resolved, folder);
    if (!inside && !SameFileIn(resolved, folder))
        return QString();
    const QString shown = QDir::toNativeSeparators(path);
    const QString users = QDir::toNativeSeparators(usersFolder);
    // Which rule refused: the path as typed names the folder, or a link (or a
    // second name of a file) leads there.
    const QString typed = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (Inside(typed, folder) || Inside(typed, QDir::cleanPath(QFileInfo(usersFolder).absoluteFilePath())))
        return QCoreApplication::translate("MainWindow",
                                           "%1 lies in the users folder %2, which only user administration writes.")
            .arg(shown, users);
    return QCoreApplication::translate("MainWindow",
                                       "%1 leads through a link into the users folder %2, which only user "
                                       "administration writes.")
        .arg(shown, users);
}

}  // namespace WriteGuard
