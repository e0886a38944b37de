#include "platform/volumes.h"

#include <QDir>
#include <QFileInfo>

namespace Volumes {

namespace {
const QString kVolumesPrefix = QStringLiteral("/Volumes/");
}

QStringList MountRoots()
{
    const QByteArray configured = qgetenv("VEXLO_VOLUMES");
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
    if (!user.isEmpty())
        roots << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    roots << QStringLiteral("/Volumes");
    return roots;
}

QString Locate(const QString &label)
{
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
    QStringList forms{QDir::cleanPath(QFileInfo(path).absoluteFilePath())};
    const QFileInfo info(path);
    const QString canonicalFolder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!canonicalFolder.isEmpty())
        forms << QDir::cleanPath(canonicalFolder + QLatin1Char('/') + info.fileName());
    for (QString root : MountRoots()) {
        QStringList roots{QDir::cleanPath(root)};
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        if (!canonicalRoot.isEmpty())
            roots << canonicalRoot;
        for (const QString &r : std::as_const(roots))
            for (const QString &f : std::as_const(forms))
                if (f == r || f.startsWith(r + QLatin1Char('/')))
                    return true;
    }
    return false;
}

}  // namespace Volumes
