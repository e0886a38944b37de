// uTote driver: volume detection, memory-file reading, and the block and PDF
// writes onto the volume.
#include "loggers/utote/cutote.h"

#include "loggers/common/headertext.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/readback.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/volumes.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Searched in this order.
const char *const kVolumes[] = {"jCase", "uTote"};

// Bytes a memory file must hold for the records its block names.
qint64 NeededBytes(quint16 records)
{
    return records == 0 ? uToteBlock::Size : uToteBlock::RecordsStart + uToteBlock::RecordSize * qint64(records);
}

}  // namespace

bool CuTote::SearchForLogger()
{
    for (const char *label : kVolumes) {
        const QString folder = Volumes::Locate(QLatin1String(label));
        if (folder.isEmpty())
            continue;
        // The first entry the file system lists; the name filter ignores case, the
        // ending must be upper case as the logger writes it.
        const QStringList entries =
            QDir(folder).entryList(QStringList{QStringLiteral("*.vxl")}, QDir::Files, QDir::Unsorted);
        if (!entries.isEmpty() && entries.first().endsWith(QLatin1String(".VXL"), Qt::CaseSensitive)) {
            m_memoryPath = folder + entries.first();
            return true;
        }
    }
    return Fail(tr("No uTote memory file on a mounted volume."));
}

bool CuTote::LoadFromLogger(const QString &path)
{
    using namespace uToteBlock;
    QByteArray image;
    if (!ReadMemoryImage(path, Size, RecordsStart, RecordSize, tr("The memory file %1 is too short."),
                         &image))
        return false;
    const quint16 records = quint16(ImageWord(image, nbRecord));
    if (NeededBytes(records) > image.size())
        return Fail(tr("The memory file %1 holds fewer records than its block says.").arg(path));
    TakeImage(image);
    HeaderText::ClearErased(&Vexlo, {strDescription, strModel, strSerial});
    // A recording logger's last record is now.
    if (U32(status) & StatusRecording)
        SetClock(stopClock, LoggerClock::DateTimeControl2Rtcc(ConfiguredZoneNow()));
    // A range stored in the logger is not applied to a live read.
    ClearReassessment();
    RememberWholeRecording();
    m_readTime = ::Clock::Now();
    return true;
}

bool CuTote::Save2Logger(const QString &memoryPath)
{
    using namespace uToteBlock;
    // Written over the logger's own memory file only: a missing one means the
    // logger is gone, and nothing is to be created in a mount folder left behind.
    if (!QFileInfo(memoryPath).isFile())
        return Fail(tr("The memory file %1 is no longer on the logger.").arg(memoryPath));
    QByteArray bytes = Vexlo.left(Size);
    bytes.append(QByteArray(RecordsStart - Size, char(FillerByte)));
    QString error;
    // Exactly 1024 bytes over the start: the records after them stay as they are.
    if (!DeviceFile::WriteAt(memoryPath, 0, bytes, &error))
        return Fail(error);
    // A volume that cannot give the block back says why, not that it differs.
    QString unread;
    if (!ReadBack::Matches(memoryPath, bytes, &unread))
        return Fail(!unread.isEmpty() ? unread : tr("The block written to %1 does not read back.").arg(memoryPath));
    return true;
}

QString CuTote::PdfPathOf(const QString &memoryPath)
{
    if (!memoryPath.contains(QLatin1String(".VXL")))
        return QString();
    QString target = memoryPath;
    return target.replace(QLatin1String(".VXL"), QLatin1String(".PDF"));
}

bool CuTote::SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath)
{
    QString error;
    // Over the start of the logger's PDF, as many bytes as the new PDF has, then
    // read back.
    if (!LoggerPdf::Write(pdf, PdfPathOf(memoryPath), memoryPath, &error))
        return Fail(error);
    return true;
}

void CuTote::CheckAndDownloadCalibrationFile(loggerStruct *)
{
}
