/*
 * Finds the folder of a mounted volume, rewrites paths onto it and tells whether a path lies below
 * a mount root. Map relies on Locate, and both Locate and IsOnVolume take their roots from
 * MountRoots. Nothing is cached: the environment and the disk are read at each call, so an answer
 * can change when a volume comes or goes.
 */
#include "platform/volumes.h"

#include "platform/pathlinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Volumes {

namespace {
const QString kVolumesPrefix = QStringLiteral("/Volumes/");
}

QStringList MountRoots()
{
    const QByteArray configured = qgetenv("VEXLO_VOLUMES");
    // An empty variable counts as unset, but ":" gives an empty list, and then no volume is found.
    if (!configured.isEmpty()) {
        QStringList roots;
        for (const QString &root : QString::fromLocal8Bit(configured).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            roots << QDir::cleanPath(root);
        return roots;
    }
    QString user = QString::fromLocal8Bit(qgetenv("USER"));
    if (user.isEmpty())
        user = QString::fromLocal8Bit(qgetenv("LOGNAME"));
    QStringList roots;
    // Without a user name "/media/" itself would become a root.
    if (!user.isEmpty())
        roots << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    roots << QStringLiteral("/Volumes");
    return roots;
}

QString Locate(const QString &label)
{
    // The label must be one plain folder name, as ".." would lead out of the root.
    if (label.isEmpty() || label.contains(QLatin1Char('/')) || label == QLatin1String("..") || label == QLatin1String("."))
        return QString();
    for (const QString &root : MountRoots()) {
        const QString folder = root + QLatin1Char('/') + label;
        if (QFileInfo(folder).isDir())
            return QDir(folder).absolutePath() + QLatin1Char('/');
    }
    return QString();
}

QString Map(const QString &volumesPath)
{
    if (!volumesPath.startsWith(kVolumesPrefix))
        return volumesPath;
    const QString rest = volumesPath.mid(kVolumesPrefix.size());
    // "/Volumes/LOG1/a.pdf" has its slash at 4 of the rest; "/media/u/LOG1/" plus "a.pdf" follows.
    // A bare "/Volumes/LOG1" gains a trailing slash.
    const int slash = rest.indexOf(QLatin1Char('/'));
    const QString label = slash < 0 ? rest : rest.left(slash);
    const QString folder = Locate(label);
    if (folder.isEmpty())
        return volumesPath;
    return slash < 0 ? folder : folder + rest.mid(slash + 1);
}

bool IsOnVolume(const QString &path)
{
    if (path.isEmpty())
        return false;
    // As typed, and where the file system leads it: every link followed, the
    // file's own name too (a link to a volume's file, or one whose target is
    // yet to be made there, is written through onto the volume).
    const QByteArrayList forms{QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())),
                               PathLinks::Resolve(path).path};
    for (const QString &root : MountRoots()) {
        // A root may itself be a link, so it too is compared in both forms. The added '/' keeps
        // "/Volumes2/x" from matching "/Volumes".
        const QByteArrayList roots{QFile::encodeName(QDir::cleanPath(root)), PathLinks::Resolve(root).path};
        for (const QByteArray &r : roots)
            for (const QByteArray &f : forms)
                if (f == r || f.startsWith(r + '/'))
                    return true;
    }
    return false;
}

}  // namespace Volumes
