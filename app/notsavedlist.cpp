#include "app/notsavedlist.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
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

namespace {

// What marks the list as shown: its size then and a hash of its bytes.
QByteArray MarkOf(const QByteArray &list)
{
    return QByteArray::number(list.size()) + ':'
           + QCryptographicHash::hash(list, QCryptographicHash::Sha256).toHex();
}

QString ShownPath()
{
    return NotSavedList::Path() + QStringLiteral(".shown");
}

}  // namespace

QStringList NotSavedList::NotShown(QByteArray *mark)
{
    QByteArray bytes;
    if (!QFileInfo::exists(Path())
        || !DeviceFile::ReadCapped(Path(), kLargestList, DeviceFile::Links::Refuse, &bytes))
        bytes.clear();
    *mark = MarkOf(bytes);
    QByteArray shown;
    if (QFileInfo::exists(ShownPath()))
        DeviceFile::ReadCapped(ShownPath(), 1024, DeviceFile::Links::Refuse, &shown);
    // Lines are only ever appended: the list shown before is the start of
    // this one, unless it was emptied or replaced since.
    const qint64 size = shown.left(shown.indexOf(':')).toLongLong();
    if (size > 0 && size <= bytes.size() && MarkOf(bytes.left(size)) == shown.trimmed())
        bytes = bytes.mid(size);
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool NotSavedList::RememberShown(const QByteArray &mark)
{
    if (!FileModes::MakeFolder(QFileInfo(ShownPath()).absolutePath(), true))
        return false;
    QSaveFile file(ShownPath());
    QString reason;
    if (!file.open(QIODevice::WriteOnly) || file.write(mark) != mark.size() || !SavedFile::Commit(&file, &reason)) {
        qWarning().noquote() << "Which files not written were shown is not kept:"
                             << (reason.isEmpty() ? SavedFile::Reason(&file) : reason);
        return false;
    }
    return true;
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
