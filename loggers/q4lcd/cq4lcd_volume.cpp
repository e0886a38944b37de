// q4Lcd driver: volume detection, memory-file reading, header and PDF writes with
// their read-back checks, and the logger PDF's creation time.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/headertext.h"
#include "loggers/common/headerwrite.h"
#include "loggers/common/loggerpdf.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QDebug>
#include <QDir>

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

// The loggers name their memory file after the serial number; the firmware of the
// older generations used "<2 letters>6<digit below 9>...", the newer ones a letter third.
bool AcceptableMemoryFileName(const QString &name, const QString &ending)
{
    if (!name.endsWith(ending, Qt::CaseSensitive) || name.size() < 4)
        return false;
    const QChar third = name.at(2);
    return third.unicode() > 64 || (third == QLatin1Char('6') && name.at(3) < QLatin1Char('9'));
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
    if (!ReadMemoryImage(path, q4LcdHeader::Size, q4LcdHeader::RecordsStart, 2, tr("The memory file %1 is too short."),
                         &image))
        return false;
    const int records = ImageWord(image, q4LcdHeader::nbRecord);
    if (q4LcdHeader::RecordsStart + 2 * qint64(records) > image.size())
        return Fail(tr("The memory file %1 holds fewer records than its header says.").arg(path));
    m_image = image;
    Vexlo = image.left(q4LcdHeader::Size);
    HeaderText::ClearErased(&Vexlo, {q4LcdHeader::strDeviceDescription, q4LcdHeader::strModel, q4LcdHeader::strSerial});
    // A fresh read describes the whole recording of the logger: a graph range
    // backup or data-file figures of an earlier image no longer apply.
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_headerCopy.clear();
    m_fileLoaded = false;
    // The logger keeps its own reassessment range; a live read shows the whole recording.
    for (int i = q4LcdHeader::reassessmentFlags; i <= q4LcdHeader::reassessmentEnd + 1; ++i)
        SetU8(i, 0);
    m_readTime = Clock::Now();
    m_readBack = true;
    return true;
}

bool Cq4Lcd::Save2Logger(const QString &path)
{
    QString error;
    if (!HeaderWrite::InPlace(path, Vexlo.left(q4LcdHeader::Size), q4LcdHeader::Size, &error))
        return Fail(error);
    return true;
}

bool Cq4Lcd::SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath)
{
    QString error;
    if (!LoggerPdf::Write(pdf, LoggerPdf::PathOf(memoryPath), memoryPath, &error))
        return Fail(error);
    return true;
}

bool Cq4Lcd::CopyPdfLogger2PC(const QString &memoryPath, const QString &destination)
{
    QString error;
    if (!LoggerPdf::SaveCopy(LoggerPdf::PathOf(memoryPath), destination, &error))
        return Fail(error);
    return true;
}

QDateTime Cq4Lcd::ExtractDateTimeFromPdf(const QString &memoryPath)
{
    return LoggerPdf::CreationTime(LoggerPdf::PathOf(memoryPath),
                                   LoggerPdf::FieldOf(Vexlo, q4LcdHeader::createdAtPos, q4LcdHeader::createdAtLen));
}

void Cq4Lcd::Copy_Vexlo2vexloMem()
{
    vexloMem = Vexlo;
    // A read-back that does not replace the header leaves this byte at 0.
    SetU8(28, 0);
    // That byte is 0 already in a header without a start time: only a header
    // read from the logger after this snapshot may be compared.
    m_readBack = false;
}

bool Cq4Lcd::Compare_Vexlo2VexloMem()
{
    if (!m_readBack)
        return Fail(tr("The logger's header was not read back."));
    constexpr int compared = q4LcdHeader::sensorKind + 2;  // bytes 0 to 69
    return Vexlo.size() >= compared && vexloMem.size() >= compared && Vexlo.left(compared) == vexloMem.left(compared);
}

bool Cq4Lcd::CompareTemplate(const QString &memoryPath, const QByteArray &pdf)
{
    return LoggerPdf::Matches(LoggerPdf::PathOf(memoryPath), pdf, &m_volumeUnread);
}
