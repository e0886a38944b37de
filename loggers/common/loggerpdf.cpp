// The logger's own PDF: name, creation time, write and comparison.
#include "loggers/common/loggerpdf.h"

#include "loggers/common/headerfields.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/readback.h"
#include "loggers/common/templatelabels.h"
#include "platform/devicefile.h"
#include "platform/savedfile.h"
#include "shared/apphelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cctype>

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

LoggerPdf::fieldEntry LoggerPdf::FieldOf(const QByteArray &header, int positionOffset, int lengthOffset)
{
    return {HeaderFields::U16(header, positionOffset), HeaderFields::U8(header, lengthOffset)};
}

namespace {

// "dd/MM/yy hh:mm:ss" with blanks around it, as a local wall-clock time.
QDateTime ParseStamp(const QString &text)
{
    QString stamp = text.trimmed();
    const int slash = stamp.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QDateTime();
    stamp.insert(slash + 1, QLatin1String("20"));
    return LoggerClock::StampClock(stamp);
}

bool IsHexadecimal(const QByteArray &digits)
{
    for (const char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return !digits.isEmpty();
}

// The field the header recorded: its own characters, or in a template of
// hexadecimal strings the two digits of each character.
QDateTime AtField(const QByteArray &bytes, const LoggerPdf::fieldEntry &field)
{
    if (field.length <= 0 || field.position + field.length > bytes.size())
        return QDateTime();
    const QDateTime plain = ParseStamp(QString::fromLatin1(bytes.mid(field.position, field.length)));
    if (plain.isValid())
        return plain;
    const QByteArray digits = bytes.mid(field.position, 2 * field.length);
    if (digits.size() != 2 * field.length || !IsHexadecimal(digits))
        return QDateTime();
    return ParseStamp(AppHelpers::ConvertCode2Ascii(QString::fromLatin1(digits)));
}

// The time after the label at label: in the label's own string, or after the
// next ": " when the value stands in a string of its own.
QDateTime AfterLabel(const QString &text, int label, int labelEnd)
{
    const int close = text.indexOf(QLatin1Char(')'), labelEnd);
    if (close < 0)
        return QDateTime();
    QString rest = text.mid(labelEnd, close - labelEnd).trimmed();
    if (rest.startsWith(QLatin1Char(':')))
        rest = rest.mid(1);
    if (!rest.trimmed().isEmpty())
        return ParseStamp(rest);
    const int colon = text.indexOf(QLatin1String(": "), label);
    if (colon < 0)
        return QDateTime();
    const int end = text.indexOf(QLatin1Char(')'), colon + 2);
    if (end < 0)
        return QDateTime();
    return ParseStamp(text.mid(colon + 2, end - colon - 2));
}

}  // namespace

QDateTime LoggerPdf::CreationTime(const QString &pdfPath, const fieldEntry &createdAt)
{
    QByteArray bytes;
    if (pdfPath.isEmpty() || !DeviceFile::ReadAll(pdfPath, &bytes, nullptr, kLargestLoggerPdf))
        return QDateTime();
    const QDateTime atField = AtField(bytes, createdAt);
    if (atField.isValid())
        return atField;
    const QString text = QString::fromUtf8(bytes);
    for (const QString &label : TemplateLabels::InEveryLanguage(QT_TRANSLATE_NOOP("CPdf", "File Created at:"))) {
        const int at = int(text.indexOf(label));
        if (at < 0)
            continue;
        const QDateTime time = AfterLabel(text, at, at + int(label.size()));
        if (time.isValid())
            return time;
    }
    return QDateTime();
}

bool LoggerPdf::ReadSource(const QString &sourcePath, QByteArray *pdf, QString *error)
{
    return DeviceFile::ReadCapped(sourcePath, kLargestLoggerPdf, DeviceFile::Links::Follow, pdf, error);
}

bool LoggerPdf::Matches(const QString &volumePdf, const QString &sourcePath)
{
    QByteArray original;
    return ReadSource(sourcePath, &original) && Matches(volumePdf, original);
}

bool LoggerPdf::Matches(const QString &volumePdf, const QByteArray &original, QString *unread)
{
    QByteArray onVolume;
    if (unread)
        unread->clear();
    if (volumePdf.isEmpty() || original.isEmpty())
        return false;
    if (!DeviceFile::ReadAll(volumePdf, &onVolume, unread, original.size()))
        return false;
    return onVolume == original;
}

bool LoggerPdf::Write(const QString &sourcePath, const QString &target, const QString &memoryPath, QString *error)
{
    QByteArray bytes;
    return ReadSource(sourcePath, &bytes, error) && Write(bytes, target, memoryPath, error);
}

bool LoggerPdf::Write(const QByteArray &bytes, const QString &target, const QString &memoryPath, QString *error)
{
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
    // A volume that cannot give the PDF back says why, not that it differs.
    QString unread;
    if (!ReadBack::Matches(target, bytes, &unread)) {
        *error = !unread.isEmpty()
                     ? unread
                     : QCoreApplication::translate("LoggerPdf", "The PDF written to %1 does not read back.").arg(target);
        return false;
    }
    return true;
}

bool LoggerPdf::WriteBeside(const QByteArray &bytes, const QString &memoryPath, QString *error)
{
    return Write(bytes, PathOf(memoryPath), memoryPath, error);
}

bool LoggerPdf::CopyBeside(const QString &memoryPath, const QString &destination, QString *error)
{
    const QString source = PathOf(memoryPath);
    if (source.isEmpty()) {
        *error = QCoreApplication::translate("LoggerPdf", "No logger PDF belongs to %1.").arg(memoryPath);
        return false;
    }
    return SaveCopy(source, destination, error);
}

bool LoggerPdf::SaveCopy(const QString &source, const QString &destination, QString *error)
{
    // The logger's own PDF, on its volume: never through a link.
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(source, kLargestLoggerPdf, DeviceFile::Links::Refuse, &bytes, error))
        return false;
    // Said as the file services say a write that failed, with the reason of
    // the step the disk refused (the write, its sync or the rename).
    return SavedFile::Write(
        destination, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, error);
}
