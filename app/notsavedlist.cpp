#include "app/notsavedlist.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"

#include <QDebug>
#include <QFileInfo>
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
    // Appended in one write, in turn with every other program of this account
    // on this computer, as the audit trail is: the lines of each arrive whole
    // and once, after what the list holds now, which is never written over.
    QString error;
    if (!DeviceFile::Append(path, (m_owed.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), &error)) {
        qWarning().noquote() << error;
        return false;
    }
    m_owed.clear();
    return true;
}
