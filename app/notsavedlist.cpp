#include "app/notsavedlist.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"

#include <QDebug>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>

namespace {

// Far more than a lab's failures between two looks at the list.
constexpr qint64 kLargestList = 4 * 1024 * 1024;

}  // namespace

QString NotSavedList::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Vexlo/VexloManager/NotSaved.txt");
}

QStringList NotSavedList::Lines()
{
    QByteArray bytes;
    if (!QFileInfo::exists(Path())
        || !DeviceFile::ReadCapped(Path(), kLargestList, DeviceFile::Links::Refuse, &bytes))
        return QStringList();
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void NotSavedList::Add(const QStringList &lines)
{
    m_owed << lines;
    Write();
}

bool NotSavedList::Write()
{
    if (m_owed.isEmpty())
        return true;
    const QString path = Path();
    if (!FileModes::MakeFolder(QFileInfo(path).absolutePath(), true))
        return false;
    // The list on disk is the record: the new lines go after what it holds
    // now, and a list that cannot be read is never written over.
    QByteArray bytes;
    if (QFileInfo::exists(path)
        && !DeviceFile::ReadCapped(path, kLargestList, DeviceFile::Links::Refuse, &bytes)) {
        qWarning().noquote() << "The list of files not saved cannot be read:" << path;
        return false;
    }
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += '\n';
    bytes += (m_owed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    QString error;
    if (!SavedFile::Write(path, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, &error)) {
        qWarning().noquote() << error;
        return false;
    }
    m_owed.clear();
    return true;
}
