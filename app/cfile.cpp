// File services: construction and the small file operations.
#include "app/cfile.h"

#include "loggers/datafilefamily.h"
#include "platform/devicefile.h"
#include "platform/savedfile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {
// The bytes that name a data file's family: the marker, or the model name at 164.
constexpr qint64 kDataFileHead = 180;
}  // namespace

quint8 AppHelpers::TypeFromLoggerFile(const QString &path)
{
    QByteArray head;
    if (!DeviceFile::ReadCapped(path, kLargestDataFileOfAnyFamily, DeviceFile::Links::Follow, &head, nullptr, 2))
        return 0;
    return head.size() < 2 ? 0 : quint8(head.at(1));
}

CFile::CFile(QObject *parent) : QObject(parent)
{
}

bool CFile::WriteAll(QIODevice *out, const QByteArray &bytes)
{
    return SavedFile::WriteAll(out, bytes);
}

bool CFile::WriteFileAtomic(const QString &path, const QByteArray &bytes)
{
    return WriteFileAtomicWith(path, [bytes](QIODevice *out) { return WriteAll(out, bytes); });
}

bool CFile::WriteFileAtomicWith(const QString &path, const std::function<bool(QIODevice *)> &writer)
{
    return SavedFile::Write(path, writer, &m_lastError);
}

bool CFile::AddStringInFile(const QString &path, const QString &text, const QString &head)
{
    // Appended, not rewritten: the audit trail and the production log grow entry
    // by entry and must never lose what is already in them. Only the regular
    // file itself takes an entry: a link there would send it into whatever file
    // the link names, and a FIFO would hold the window.
    return DeviceFile::Append(path, text.toUtf8(), &m_lastError, head.toUtf8());
}

int CFile::CheckLoggerType(const QString &path)
{
    // The family is in the first 180 bytes; the whole file must still be one a
    // family can have written.
    QByteArray head;
    if (!DeviceFile::ReadCapped(path, kLargestDataFileOfAnyFamily, DeviceFile::Links::Follow, &head, &m_lastError,
                                kDataFileHead))
        return 0;
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    return DataFileFamilyCode(&buffer);
}

bool CFile::SaveStr2File(const QString &path, const QString &text)
{
    QString content = text;
    const int nul = int(content.indexOf(QChar(0)));
    if (nul >= 0)
        content.truncate(nul);
    if (!WriteFileAtomic(path, content.toUtf8()))
        return false;
    if (content.isEmpty()) {
        m_lastError = tr("Nothing to write to %1").arg(path);
        return false;
    }
    return true;
}

QStringList CFile::FindAllFiles(const QString &folder, const QString &filter, int level)
{
    QStringList found;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QStringList{filter},
                          QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && entry.isReadable() && entry.isExecutable())
            found += FindAllFiles(path, filter, level + 1);
        else
            found.append(path);
    }
    return found;
}

QString CFile::File2String(const QString &path)
{
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, kLargestTextFile, DeviceFile::Links::Follow, &bytes, &m_lastError))
        return QString();
    return QString::fromUtf8(bytes);
}
