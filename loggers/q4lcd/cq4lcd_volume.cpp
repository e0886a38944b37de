// q4Lcd driver: volume detection, memory-file reading, header and PDF writes with
// their read-back checks, and the logger PDF's creation time.
#include "loggers/q4lcd/cq4lcd.h"

#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

struct VolumeRule {
    const char *label;
    const char *filter;
    const char *ending;
};

// Searched in this order; the first volume that exists decides.
const VolumeRule kVolumes[] = {
    {"q4Lcd", "*.vxl", ".VXL"},
    {"rv7Lcd", "*.rvl", ".RVL"},
    {"Rv7LcdSu", "*.rvl", ".RVL"},
    {"Pexa", "*.vxl", ".VXL"},
};

constexpr qint64 kLargestMemoryImage = q4LcdHeader::RecordsStart + 2 * qint64(0xFFFF);

// Far more than any logger's own storage: a PDF that claims to be larger comes
// from a damaged volume, and only its start is searched for the creation time.
constexpr qint64 kLargestLoggerPdf = 16 * 1024 * 1024;

// The loggers name their memory file after the serial number; the firmware of the
// older generations used "<2 letters>6<digit below 9>...", the newer ones a letter third.
bool AcceptableMemoryFileName(const QString &name, const QString &ending)
{
    if (!name.endsWith(ending, Qt::CaseSensitive) || name.size() < 4)
        return false;
    const QChar third = name.at(2);
    return third.unicode() > 64 || (third == QLatin1Char('6') && name.at(3) < QLatin1Char('9'));
}

// Reads the first bytes of a device file back and compares them with what was written.
bool ReadsBackAs(const QString &path, const QByteArray &expected)
{
    QByteArray back;
    if (!DeviceFile::ReadAll(path, &back, nullptr, expected.size()))
        return false;
    return back.left(expected.size()) == expected;
}

}  // namespace

bool Cq4Lcd::SearchForLogger()
{
    for (const VolumeRule &rule : kVolumes) {
        const QString folder = Volumes::Locate(QLatin1String(rule.label));
        if (folder.isEmpty())
            continue;
        // Only the first memory file counts, as on the logger's own display.
        const QStringList entries = QDir(folder).entryList(QStringList{QLatin1String(rule.filter)}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
        if (entries.isEmpty() || !AcceptableMemoryFileName(entries.first(), QLatin1String(rule.ending)))
            return Fail(tr("No q4Lcd memory file on the volume %1.").arg(QLatin1String(rule.label)));
        m_memoryPath = folder + entries.first();
        return true;
    }
    return Fail(tr("No q4Lcd volume is mounted."));
}

bool Cq4Lcd::LoadFromLogger(const QString &path)
{
    QByteArray image;
    QString error;
    // Nothing past the largest record count the header can hold is ever decoded or
    // saved; a damaged volume that reports a file of gigabytes is not read whole
    // at every reload.
    if (!DeviceFile::ReadAll(path, &image, &error, kLargestMemoryImage))
        return Fail(error);
    if (image.size() < q4LcdHeader::Size) {
        qDebug() << "######## ERROR, NO LOGGER CONNECTED ########";
        return Fail(tr("The memory file %1 is too short.").arg(path));
    }
    const int records = quint8(image.at(q4LcdHeader::nbRecord)) | (quint8(image.at(q4LcdHeader::nbRecord + 1)) << 8);
    if (q4LcdHeader::RecordsStart + 2 * qint64(records) > image.size())
        return Fail(tr("The memory file %1 holds fewer records than its header says.").arg(path));
    m_image = image;
    Vexlo = image.left(q4LcdHeader::Size);
    // A fresh read describes the whole recording of the logger: a graph range
    // backup or data-file figures of an earlier image no longer apply.
    m_rangeApplied = false;
    m_headerCopy.clear();
    m_fileLoaded = false;
    // The logger keeps its own reassessment range; a live read shows the whole recording.
    for (int i = q4LcdHeader::reassessmentFlags; i <= q4LcdHeader::reassessmentEnd + 1; ++i)
        SetU8(i, 0);
    m_readTime = Clock::Now();
    return true;
}

bool Cq4Lcd::Save2Logger(const QString &path)
{
    // The header goes over the logger's own memory file; a missing one means the
    // logger is gone (a mount folder left behind), and a new file there would
    // read back as a successful configuration.
    if (!QFileInfo(path).isFile())
        return Fail(tr("The memory file %1 is no longer on the logger.").arg(path));
    // The header goes through a scratch image of the logger's memory size first.
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/temp-XXXXXX.vxl"));
    if (!scratch.open())
        return Fail(tr("Cannot create the scratch file."));
    QByteArray memory = Vexlo.left(q4LcdHeader::Size);
    memory.append(QByteArray(65520 - q4LcdHeader::Size, char(0xFF)));
    if (scratch.write(memory) != memory.size() || !scratch.flush() || !scratch.seek(0))
        return Fail(tr("Cannot write the scratch file."));
    const QByteArray header = scratch.read(q4LcdHeader::Size);
    scratch.close();
    if (header.size() != q4LcdHeader::Size)
        return Fail(tr("Cannot read the scratch file back."));
    QString error;
    if (!DeviceFile::WriteAt(path, 0, header, &error))
        return Fail(error);
    if (!ReadsBackAs(path, header))
        return Fail(tr("The header written to %1 does not read back.").arg(path));
    return true;
}

QString Cq4Lcd::PdfPathOf(const QString &memoryPath)
{
    if (memoryPath.endsWith(QLatin1String(".VXL")) || memoryPath.endsWith(QLatin1String(".RVL")))
        return memoryPath.left(memoryPath.size() - 4) + QStringLiteral(".PDF");
    // Any other name has no PDF beside it; never the memory file itself, which a
    // PDF write would overwrite.
    return QString();
}

bool Cq4Lcd::SavePdf2Logger(const QString &pdfPath, const QString &memoryPath)
{
    QFile source(pdfPath);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(tr("Cannot open %1.").arg(pdfPath));
    const QByteArray bytes = source.readAll();
    source.close();
    const QString target = PdfPathOf(memoryPath);
    if (target.isEmpty())
        return Fail(tr("No logger PDF belongs to %1.").arg(memoryPath));
    // Only a logger that is still there gets its PDF: a mount folder left behind
    // by an unplugged logger gets nothing created in it.
    if (!QFileInfo(memoryPath).isFile())
        return Fail(tr("The memory file %1 is no longer on the logger.").arg(memoryPath));
    QString error;
    // Written in place: the logger keeps its PDF at a fixed place in its memory.
    if (!DeviceFile::WriteAt(target, 0, bytes, &error))
        return Fail(error);
    if (!ReadsBackAs(target, bytes))
        return Fail(tr("The PDF written to %1 does not read back.").arg(target));
    return true;
}

bool Cq4Lcd::CopyPdfLogger2PC(const QString &memoryPath, const QString &destination)
{
    QString error;
    if (!DeviceFile::Copy(PdfPathOf(memoryPath), destination, &error))
        return Fail(error);
    return true;
}

QDateTime Cq4Lcd::ExtractDateTimeFromPdf(const QString &memoryPath)
{
    QByteArray bytes;
    if (!DeviceFile::ReadAll(PdfPathOf(memoryPath), &bytes, nullptr, kLargestLoggerPdf))
        return QDateTime();
    const QString text = QString::fromUtf8(bytes);
    const int label = text.indexOf(tr("File Created at:"));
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

void Cq4Lcd::Copy_Vexlo2vexloMem()
{
    vexloMem = Vexlo;
    // A read-back that does not replace the header leaves this byte at 0, so the
    // comparison fails instead of comparing the header with itself.
    SetU8(28, 0);
}

bool Cq4Lcd::Compare_Vexlo2VexloMem()
{
    constexpr int compared = q4LcdHeader::sensorKind + 2;  // bytes 0 to 69
    return Vexlo.size() >= compared && vexloMem.size() >= compared && Vexlo.left(compared) == vexloMem.left(compared);
}

bool Cq4Lcd::ComparePdfFiles(const QString &memoryPath, const QString &pdfPath)
{
    QFile source(pdfPath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray original = source.readAll();
    // The logger's PDF area may hold the tail of an older, longer PDF: only as
    // many bytes as the source has are read and compared.
    QByteArray onVolume;
    if (!DeviceFile::ReadAll(PdfPathOf(memoryPath), &onVolume, nullptr, original.size()))
        return false;
    return onVolume == original;
}
