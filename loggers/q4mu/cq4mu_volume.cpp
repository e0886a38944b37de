// q4Mu driver: volume detection, reading the memory file, the header repairs of a
// read, the battery estimate and the logger PDF's creation time.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/headertext.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/recordingclock.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QDebug>
#include <QDir>

using namespace q4MuHeader;

namespace {

struct VolumeRule {
    const char *label;
    const char *filter;
    const char *ending;
};

// Searched in this order; the first volume whose first memory file qualifies wins.
const VolumeRule kVolumes[] = {
    {"q4Mu", "*.vxl", ".VXL"},  {"rv7Mu", "*.rvl", ".RVL"}, {"PexaMu", "*.vxl", ".VXL"},
    {"q4HT", "*.vxl", ".VXL"},  {"rv7HT", "*.rvl", ".RVL"}, {"PexaHT", "*.vxl", ".VXL"},
};

}  // namespace

bool Cq4Mu::SearchForLogger()
{
    for (const VolumeRule &rule : kVolumes) {
        const QString folder = Volumes::Locate(QLatin1String(rule.label));
        if (folder.isEmpty())
            continue;
        const QStringList entries = QDir(folder).entryList(QStringList{QLatin1String(rule.filter)}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
        // The logger names its memory file in capitals; a lower-case first entry
        // is no logger's and the next volume is looked at.
        if (entries.isEmpty() || !entries.first().endsWith(QLatin1String(rule.ending), Qt::CaseSensitive))
            continue;
        m_memoryPath = folder + entries.first();
        return true;
    }
    return Fail(tr("No q4Mu volume is mounted."));
}

void Cq4Mu::RememberWholeRecording()
{
    m_fileRecNb = U16(recNb);
    m_fileStartClock = Clock(recStartTime);
    m_fileStopClock = Clock(recStopTime);
    m_fileStartTime = RecordedFirst();
    m_fileStopTime = RecordedLast();
}

bool Cq4Mu::LoadFromLogger(const QString &path)
{
    QByteArray image;
    if (!ReadMemoryImage(path, Size, RecordsStart, 2, tr("The memory file %1 is too short."),
                         &image))
        return false;
    const int words = ImageWord(image, recNb);
    if (words > 0 && RecordsStart + 2 * qint64(words) > image.size())
        return Fail(tr("The memory file %1 holds fewer records than its header says.").arg(path));

    m_image = image;
    Vexlo = image.left(Size);
    HeaderText::ClearErased(&Vexlo, {description, modelName, serialNumber});
    m_memoryPath = path;
    m_recordWords = -1;
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_readBack = true;
    PatchStopTimeError(::Clock::Now());
    if (Text(serialNumber, serialNumberLength).startsWith(QLatin1String("XQ"))) {
        SetU8(serialNumber, '4');
        SetU8(serialNumber + 1, 'M');
    }
    // The logger keeps its own reassessment range; a live read shows the whole recording.
    for (int i = reassessmentFlags; i < reassessmentStop + 2; ++i)
        SetU8(i, 0);
    RememberWholeRecording();
    m_readTime = ::Clock::Now();
    MeasureBatteryCapacity();
    return true;
}

void Cq4Mu::PatchStopTimeError(const QDateTime &readTime)
{
    const quint16 words = U16(recNb);
    if (words == 0)
        return;
    const quint32 flags = U32(status);
    if ((flags & StatusStopKept) && Rtcc2DateTimeControl(Clock(recStopTime)).isValid())
        return;
    int samples = words;
    if (!(flags & (StatusIntTemp | StatusExtProbe)) && (flags & StatusHumidity))
        samples = words / 2;
    const qint64 span = qint64(qMax(samples - 1, 0)) * U32(samplingInterval);
    const QDateTime start = LoggerClock::StartReadAt(LoggerClock::YearByDigits(Clock(recStartTime)), span, readTime);
    // No start, no stop: an unreadable start clock stays as the logger left it.
    if (!start.isValid())
        return;
    SetClock(recStopTime, DateTimeControl2Rtcc(start.addSecs(span)));
}

quint16 Cq4Mu::PatchRecNbError(int count)
{
    const quint32 flags = U32(status);
    if (count < U16(recNb) || !(flags & (StatusRunning | StatusStopKept)))
        return 0;
    const int capacity = U16(recNbMax);
    const qint64 available = m_image.size() > RecordsStart ? (m_image.size() - RecordsStart) / 2 : 0;
    int found = 0;
    // In a data file the trailer follows the records: it is never counted.
    const qint64 limit = m_recordWords >= 0 ? qMin<qint64>(available, m_recordWords) : available;
    for (int i = 0; i < capacity && i < limit; ++i) {
        const int at = RecordsStart + 2 * i;
        const quint16 word = quint16(quint8(m_image.at(at)) << 8 | quint8(m_image.at(at + 1)));
        if (word == 0xFFFF)
            break;
        ++found;
    }
    return quint16(found);
}

void Cq4Mu::MeasureBatteryCapacity()
{
    const int usage = U16(batteryUsage);
    const int voltage = U16(batteryVoltage);
    const int a = usage > 7005 ? 0 : (7006 - usage) * 100 / 6411;
    const int b = voltage < 251 ? 0 : quint16((voltage * 100 - 25000) / 50);
    SetU16(batteryPercent, quint16((a + b) / 2));
}

QDateTime Cq4Mu::ExtractDateTimeFromPdf(const QString &memoryPath)
{
    return LoggerPdf::CreationTime(LoggerPdf::PathOf(memoryPath),
                                   LoggerPdf::FieldOf(Vexlo, createdAtPos, createdAtLen));
}
