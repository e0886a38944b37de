// The logger's own PDF: name, creation time, write and comparison.
#include "loggers/common/loggerpdf.h"

#include "loggers/common/loggerclock.h"
#include "loggers/common/readback.h"
#include "platform/devicefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {
// Far more than any logger's own storage: a PDF that claims to be larger comes
// from a damaged volume, and only its start is searched for the creation time.
constexpr qint64 kLargestLoggerPdf = 16 * 1024 * 1024;
}  // namespace

QString LoggerPdf::PathOf(const QString &memoryPath)
{
    if (memoryPath.endsWith(QLatin1String(".VXL")) || memoryPath.endsWith(QLatin1String(".RVL")))
        return memoryPath.left(memoryPath.size() - 4) + QStringLiteral(".PDF");
    return QString();
}

QDateTime LoggerPdf::CreationTime(const QString &pdfPath)
{
    QByteArray bytes;
    if (pdfPath.isEmpty() || !DeviceFile::ReadAll(pdfPath, &bytes, nullptr, kLargestLoggerPdf))
        return QDateTime();
    const QString text = QString::fromUtf8(bytes);
    // The logger's own label, whatever the interface language.
    const int label = text.indexOf(QLatin1String("File Created at:"));
    if (label < 0)
        return QDateTime();
    const int colon = text.indexOf(QLatin1String(": "), label);
    if (colon < 0)
        return QDateTime();
    const int end = text.indexOf(QLatin1Char(')'), colon + 2);
    if (end < 0)
        return QDateTime();
    QString stamp = text.mid(colon + 2, end - colon - 2);
    const int slash = stamp.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QDateTime();
    stamp.insert(slash + 1, QLatin1String("20"));
    const QDateTime parsed = QDateTime::fromString(stamp, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    if (!parsed.isValid())
        return QDateTime();
    return LoggerClock::LocalDateTime(parsed.date(), parsed.time());
}

bool LoggerPdf::Matches(const QString &volumePdf, const QString &sourcePath)
{
    QFile source(sourcePath);
    if (volumePdf.isEmpty() || !source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = source.readAll();
    QByteArray onVolume;
    if (!DeviceFile::ReadAll(volumePdf, &onVolume, nullptr, original.size()))
        return false;
    return onVolume == original;
}

bool LoggerPdf::Write(const QString &sourcePath, const QString &target, const QString &memoryPath, QString *error)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("LoggerPdf", "Cannot open %1.").arg(sourcePath);
        return false;
    }
    const QByteArray bytes = source.readAll();
    source.close();
    if (target.isEmpty()) {
        *error = QCoreApplication::translate("LoggerPdf", "No logger PDF belongs to %1.").arg(memoryPath);
        return false;
    }
    if (!QFileInfo(memoryPath).isFile()) {
        *error = QCoreApplication::translate("LoggerPdf", "The memory file %1 is no longer on the logger.").arg(memoryPath);
        return false;
    }
    // Written in place: the logger keeps its PDF at a fixed place in its memory.
    if (!DeviceFile::WriteAt(target, 0, bytes, error))
        return false;
    if (!ReadBack::Matches(target, bytes)) {
        *error = QCoreApplication::translate("LoggerPdf", "The PDF written to %1 does not read back.").arg(target);
        return false;
    }
    return true;
}

bool LoggerPdf::WriteBeside(const QString &sourcePath, const QString &memoryPath, QString *error)
{
    return Write(sourcePath, PathOf(memoryPath), memoryPath, error);
}

bool LoggerPdf::CopyBeside(const QString &memoryPath, const QString &destination, QString *error)
{
    const QString source = PathOf(memoryPath);
    if (source.isEmpty()) {
        *error = QCoreApplication::translate("LoggerPdf", "No logger PDF belongs to %1.").arg(memoryPath);
        return false;
    }
    return DeviceFile::Copy(source, destination, error);
}
