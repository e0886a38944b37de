// q4LcdMu driver: volume detection, memory-file reading, header and PDF writes with
// their read-back checks, the logger PDF's creation time and the clock check.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/headerswap.h"
#include "loggers/common/recordingclock.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/headerwrite.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QDebug>
#include <QDir>

using namespace q4LcdMuHeader;

namespace {

struct VolumeRule {
    const char *label;
    const char *filter;
    const char *ending;
    bool digitThird;  // the volume name is shared with another family
};

// Tried in this order.
const VolumeRule kVolumes[] = {
    {"q4LcdMu", "*.vxl", ".VXL", false},  {"q4Lcd", "*.vxl", ".VXL", true},
    {"tarviTx", "*.vxl", ".VXL", false},  {"rv7LcdMu", "*.rvl", ".RVL", false},
    {"Rv7LcdSu", "*.rvl", ".RVL", true},  {"Pexa-R", "*.vxl", ".VXL", false},
    {"Pexa", "*.vxl", ".VXL", true},
};

// Firmware 1.00 to 1.22 is configured with this first coefficient; it is no
// damaged calibration, whatever its size.
constexpr float kDefaultC0 = 132.516479f;

}  // namespace

bool Cq4LcdMu::SearchForLogger()
{
    for (const VolumeRule &rule : kVolumes) {
        const QString folder = Volumes::Locate(QLatin1String(rule.label));
        if (folder.isEmpty())
            continue;
        // The first entry in the volume's own order, as the logger lists it.
        const QStringList entries =
            QDir(folder).entryList(QStringList{QLatin1String(rule.filter)}, QDir::Files, QDir::Unsorted);
        if (entries.isEmpty())
            continue;
        const QString name = entries.first();
        if (!name.endsWith(QLatin1String(rule.ending), Qt::CaseSensitive))
            continue;
        if (rule.digitThird && !(name.size() > 2 && name.at(2) >= QLatin1Char('0') && name.at(2) <= QLatin1Char('9')))
            continue;
        m_memoryPath = folder + name;
        return true;
    }
    return Fail(tr("No q4LcdMu volume is mounted."));
}

bool Cq4LcdMu::LoadFromLogger(const QString &path)
{
    QByteArray image;
    if (!ReadMemoryImage(path, Size, RecordsStart, 2, tr("The memory file %1 is too short."),
                         &image))
        return false;
    const int version = quint8(image.at(fwMajor)) << 8 | quint8(image.at(fwMinor));
    const int base = version >= LayoutVersion ? RecordsStart : RecordsStartOld;
    const int records = ImageWord(image, nbRecord);
    // Never padded: a sample that is not in the file is not shown.
    if (records > 0 && base + 2 * qint64(records) > image.size())
        return Fail(tr("The memory file %1 holds fewer records than its header says.").arg(path));

    m_image = image;
    m_recordsBase = base;
    Vexlo = image.left(Size);
    HeaderText::ClearErased(&Vexlo, {strDeviceDescription, strModel, strSerial});
    m_keptByte290 = U8(keptByte);
    for (int i = reassessmentStart; i < reassessmentEnd + 2; ++i)
        SetU8(i, 0);
    m_readTime = ::Clock::Now();
    m_readBack = true;
    m_fileLoaded = false;
    m_dataFile = false;
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_loopShifted = false;
    m_headerCopy.clear();
    m_tripsWholeHeader.clear();
    m_tripHeader.clear();
    m_trips.clear();
    m_shownTrip = -1;
    PatchStopTimeError();

    const quint16 tempFlags = U16(intTemp + alarmFlags);
    const float c0 = F32(intTemp + calibCoef);
    if ((tempFlags & AlarmCalibrationValid) && c0 >= 100.0f && c0 != kDefaultC0)
        EraseCalibrationSettings();

    const QString model = Text(strModel, strModelLength);
    const bool tarviProbe = model == QLatin1String("tarvi TE") || model == QLatin1String("tarvi T1");
    if (U8(fwMajor) <= 4 && tarviProbe)
        SetU16(intTemp + sensorKind, 1);
    else if ((U16(intTemp + sensorKind) & 1) && tarviProbe)
        SetU16(intTemp + sensorKind, quint16((U16(intTemp + sensorKind) & ~0x3u) | 2));
    if (U16(intTemp + sensorKind) & 1) {
        if (model == QLatin1String("tarviTE"))
            SetText(strModel, "tarvi TE", strModelLength);
        else if (model == QLatin1String("tarviT1"))
            SetText(strModel, "tarvi T1", strModelLength);
    }
    if (Settings()->modeHRLEnable == 0)
        SetU32(status2, U32(status2) & ~modeHRL);

    qDebug().noquote() << QStringLiteral("strDeviceDescription: %1").arg(Text(strDeviceDescription, strDeviceDescriptionLength));
    qDebug().noquote() << QStringLiteral("strName1: %1").arg(Text(strName1, strName1Length));
    qDebug().noquote() << QString::asprintf("vBatt: %04X", U16(vBatt));
    qDebug().noquote() << QString::asprintf("RtdRef: %X", U32(RtdRef));
    qDebug().noquote() << QString::asprintf("RtdCur: %X", U32(RtdCur));
    qDebug().noquote() << QString::asprintf("nbReset: %d", U8(nbReset));
    qDebug().noquote() << QString::asprintf("Vexlo.status.bits.detectIntLight: %d", (U32(status) & StatusLight) ? 1 : 0);
    qDebug().noquote() << QString::asprintf("Vexlo.status2.bits.loopMode: %d", (U32(status2) & loopMode) ? 1 : 0);
    qDebug().noquote() << QString::asprintf("Vexlo.status2.bits.flagLoop: %d", (U32(status2) & flagLoop) ? 1 : 0);
    qDebug().noquote() << QString::asprintf("Vexlo.recNbLoop: %d", U16(recNbLoop));

    MeasureBatteryCapacity();
    m_annotationCount = 0;
    m_annotationTexts.clear();
    m_annotationKeys.clear();
    m_annotationValues.clear();
    return true;
}

bool Cq4LcdMu::PatchStopTimeError()
{
    const quint16 count = U16(nbRecord);
    const int channels = GetNbSensor();
    if (count == 0 || channels == 0)
        return false;
    constexpr quint32 stopped = 1u << 6;
    if ((U32(status) & stopped) && Rtcc2DateTimeControl(Clock(stopClock)).isValid())
        return false;
    const qint64 samples = quint16(count / channels);
    const qint64 span = (samples - 1) * qint64(U32(interval));
    const QDateTime start = LoggerClock::StartReadAt(Clock(startClock), span, m_readTime);
    if (!start.isValid())
        return false;
    SetClock(stopClock, DateTimeControl2Rtcc(start.addSecs(span)));
    return true;
}

int Cq4LcdMu::WriteLength() const
{
    const QString model = Text(strModel, strModelLength);
    if ((U32(status) & StatusHumidity) || model.endsWith(QLatin1String("EC")) || model.endsWith(QLatin1String("EL"))
        || model.endsWith(QLatin1String("L")) || U8(fwMajor) > 5)
        return 1024;
    // A set PDF range and a profile identifier lie beyond the first 512
    // bytes: a header that has the fields takes them along, or the logger
    // would draw over the range it held and carry no profile or another's.
    // The identifier goes out too when the logger's memory holds one, so that
    // a profile without identifier clears it.
    if (HeaderVersion() < LayoutVersion)
        return 512;
    const auto holdsProfile = [](const QByteArray &header) {
        const quint8 first = header.size() > profileId ? quint8(header.at(profileId)) : 0x00;
        return first != 0x00 && first != 0xFF;
    };
    if ((U32(status2) & modePdfRangeSet) || holdsProfile(Vexlo) || holdsProfile(m_image))
        return 1024;
    return 512;
}

bool Cq4LcdMu::Save2Logger(const QString &path)
{
    QString error;
    if (!HeaderWrite::InPlace(path, Vexlo.left(Size), WriteLength(), &error))
        return Fail(error);
    return true;
}

bool Cq4LcdMu::SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath)
{
    QString error;
    if (!LoggerPdf::Write(pdf, LoggerPdf::PathOf(memoryPath), memoryPath, &error))
        return Fail(error);
    return true;
}

bool Cq4LcdMu::CopyPdfLogger2PC(const QString &memoryPath, const QString &destination)
{
    const QString source = LoggerPdf::PathOf(memoryPath);
    if (source.isEmpty())
        return Fail(tr("No logger PDF belongs to %1.").arg(memoryPath));
    QString error;
    if (!LoggerPdf::SaveCopy(source, destination, &error))
        return Fail(error);
    return true;
}

QDateTime Cq4LcdMu::ExtractDateTimeFromPdf(const QString &memoryPath)
{
    return LoggerPdf::CreationTime(LoggerPdf::PathOf(memoryPath),
                                   LoggerPdf::FieldOf(Vexlo, createdAtPos, createdAtLen));
}

void Cq4LcdMu::Copy_Vexlo2vexloMem()
{
    vexloMem = Vexlo;
    // The snapshot is the header just written, and as much of it as went out.
    m_writtenLength = WriteLength();
    // Only a header read from the logger after this snapshot may be compared.
    m_readBack = false;
}

bool Cq4LcdMu::Compare_Vexlo2VexloMem()
{
    if (!m_readBack || Vexlo.size() < 512 || vexloMem.size() < 512)
        return Fail(tr("The logger's header was not read back."));
    for (int i = 0; i < 512; ++i) {
        // The channel's sensor kind and last reading change on their own.
        if (i >= intTemp && i < intTemp + 12)
            continue;
        if (Vexlo.at(i) != vexloMem.at(i)) {
            qDebug().noquote() << QStringLiteral("Comp:%1:%2-%3").arg(i).arg(quint8(Vexlo.at(i))).arg(quint8(vexloMem.at(i)));
            return Fail(tr("The header read back differs at byte %1.").arg(i));
        }
    }
    if (m_writtenLength <= 512)
        return true;
    // Beyond the first 512 bytes: the humidity channel's alarm levels, delays,
    // totals and flags, the field table of the humidity page, the PDF range
    // and the profile identifier, as written.
    const struct {
        int from, to;
    } configured[] = {{intHum + alarmLimit, intHum + alarmCounter},
                      {intHum + alarmFlags, intHum + alarmFlags + 2},
                      {pdf2, pdf2 + 201},
                      {pdfGraphMax, pdfGraphMin + 2},
                      {profileId, Size}};
    if (Vexlo.size() < Size || vexloMem.size() < Size)
        return Fail(tr("The logger's header was not read back."));
    for (const auto &span : configured) {
        for (int i = span.from; i < span.to; ++i) {
            if (Vexlo.at(i) != vexloMem.at(i)) {
                qDebug().noquote() << QStringLiteral("Comp:%1:%2-%3").arg(i).arg(quint8(Vexlo.at(i))).arg(quint8(vexloMem.at(i)));
                return Fail(tr("The header read back differs at byte %1.").arg(i));
            }
        }
    }
    return true;
}

bool Cq4LcdMu::CompareTemplate(const QString &memoryPath, const QByteArray &pdf)
{
    return LoggerPdf::Matches(LoggerPdf::PathOf(memoryPath), pdf, &m_volumeUnread);
}

bool Cq4LcdMu::CheckLoggerRTC()
{
    // Only a clock read now counts.
    m_cmdClock = QDateTime();
    ReadLoggerCMD(m_memoryPath);
    // A command file the volume could not give back is said with its reason.
    const QString problem = !m_cmdClock.isValid() && !m_volumeUnread.isEmpty()
                                ? m_volumeUnread
                                : ConfiguredZone::ClockProblem(m_cmdClock, Settings()->timeZone);
    return problem.isEmpty() || Fail(problem);
}

void Cq4LcdMu::Save_Vexlo()
{
    // While a graph range is applied the working header is cut; the copy keeps
    // describing what was shown before the cut.
    if (!m_rangeApplied)
        m_headerCopy = Vexlo;
}

void Cq4LcdMu::Restore_Vexlo()
{
    // The edits made on the cut header stay.
    if (m_headerCopy.size() == Size)
        Vexlo = m_rangeApplied ? HeaderSwap::WithEdits(m_headerCopy, m_cutHeader, Vexlo) : m_headerCopy;
    m_rangeApplied = false;
}
