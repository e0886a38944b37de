// Application object: joining the recordings and the reference texts of a
// temperature logger and a humidity logger that ran side by side.
#include "app/cmainapp.h"

#include "app/cfile.h"
#include "loggers/datafilefamily.h"
#include "platform/devicefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kHeaderBytes = 1024;
constexpr int kRecordBytes = 4;

bool ReadWhole(const QString &path, QByteArray *bytes)
{
    return DeviceFile::ReadCapped(path, kLargestDataFileOfAnyFamily, DeviceFile::Links::Follow, bytes);
}

// Whether output names the same file as input (a merge must never replace its own input).
bool SameFile(const QString &output, const QString &input)
{
    const QFileInfo out(output);
    const QFileInfo in(input);
    if (out.exists() && in.exists())
        return out.canonicalFilePath() == in.canonicalFilePath();
    return out.absoluteFilePath() == in.absoluteFilePath();
}

char ByteAt(const QByteArray &bytes, qsizetype at)
{
    return at < bytes.size() ? bytes.at(at) : '\0';
}

QString FileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The file not written, with why: the write's own words, which end in the
// system's reason (a full disk, a failing medium, a read-only file system).
void Unwritten(const QString &path, bool written, const QString &reason, QString *unwritten)
{
    if (written || !unwritten)
        return;
    *unwritten = reason.isEmpty() ? QCoreApplication::translate("MainWindow", "%1 was not written.").arg(path)
                                  : QCoreApplication::translate("MainWindow", "%1 was not written: %2").arg(path, reason);
}

}  // namespace

QString CMainApp::MergeLoggerFile(const QString &tempPath, const QString &humPath, const QString &outputFolder,
                                  QString *unwritten)
{
    QByteArray temp;
    QByteArray hum;
    // The output starts with the temperature file's whole header.
    if (!ReadWhole(tempPath, &temp) || temp.size() < kHeaderBytes || !ReadWhole(humPath, &hum) || !m_file)
        return QString();
    const QString output = outputFolder + QLatin1Char('/') + FileName(tempPath).section(QLatin1Char('_'), 0, 0)
        + QStringLiteral("_merge.vxl");
    if (SameFile(output, tempPath) || SameFile(output, humPath))
        return QString();

    // Each record: its first two bytes (temperature) from the temperature file,
    // its last two (humidity) from the humidity file at the same position.
    QByteArray merged = temp.left(kHeaderBytes);
    for (qsizetype p = kHeaderBytes; p < temp.size(); p += kRecordBytes) {
        merged += ByteAt(temp, p);
        merged += ByteAt(temp, p + 1);
        merged += ByteAt(hum, p + 2);
        merged += ByteAt(hum, p + 3);
    }
    // A file linked away is refused with the rule's own words.
    if (const QString refused = NamedWriteRefusal(output); !refused.isEmpty()) {
        if (unwritten)
            *unwritten = refused;
        return QString();
    }
    const bool written = m_file->WriteFileAtomic(output, merged);
    AuditFileWrite(output, written);
    Unwritten(output, written, m_file->LastError(), unwritten);
    return written ? output : QString();
}

bool CMainApp::MergeLoggerRefFile(const QString &tempPath, const QString &humPath, const QString &outputFolder,
                                  QString *unwritten)
{
    QByteArray tempBytes;
    QByteArray humBytes;
    if (!ReadWhole(tempPath, &tempBytes) || !ReadWhole(humPath, &humBytes) || !m_file)
        return false;
    QString name = FileName(tempPath);
    const int extension = name.indexOf(QLatin1String(".txt"));
    if (extension < 0)
        return false;
    name.insert(extension, QLatin1String("_merge"));
    const QString output = outputFolder + QLatin1Char('/') + name;
    if (SameFile(output, tempPath) || SameFile(output, humPath))
        return false;

    const QStringList tempLines = QString::fromUtf8(tempBytes).split(QLatin1Char('\n'));
    const QStringList humLines = QString::fromUtf8(humBytes).split(QLatin1Char('\n'));
    QString text;
    for (int i = 0; i < tempLines.size(); ++i) {
        QString line = QString(tempLines.at(i)).remove(QStringLiteral("-------")).remove(QLatin1Char('\r'));
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 4)
            line = fields.at(0) + QLatin1Char('\t') + fields.at(1) + QLatin1Char('\t') + fields.at(2) + QLatin1Char('\t');
        const QStringList humFields = i < humLines.size() ? humLines.at(i).split(QLatin1Char('\t')) : QStringList();
        if (humFields.size() >= 4)
            line += QString(humFields.at(3)).remove(QLatin1Char('\t')).remove(QLatin1Char('\r'));
        else
            line += QLatin1Char('0');
        text += line + QStringLiteral("\r\n");
    }
    // The text is written as a C string: a NUL in an input ends it.
    QByteArray bytes = text.toUtf8();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A file linked away is refused with the rule's own words.
    if (const QString refused = NamedWriteRefusal(output); !refused.isEmpty()) {
        if (unwritten)
            *unwritten = refused;
        return false;
    }
    const bool written = m_file->WriteFileAtomic(output, bytes);
    AuditFileWrite(output, written);
    Unwritten(output, written, m_file->LastError(), unwritten);
    return written;
}
