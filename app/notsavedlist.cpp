#include "app/notsavedlist.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"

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
    // Added to the end of the list as the trail's lines are: two programs of
    // this computer that fail at once take turns, and each keeps every line
    // of the other; a line a kill cut short is ended first, and lines the
    // disk refuses leave the list as it was, to be tried again.
    QString error;
    if (!DeviceFile::Append(path, (m_owed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
        qWarning().noquote() << error;
        return false;
    }
    m_owed.clear();
    return true;
}
