// uTote driver: the program's own data file (block, filler, records, read time and
// note). A bare memory file from the logger loads the same way, without trailer.
#include "loggers/utote/cutote.h"

#include "loggers/common/datafiletrailer.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "platform/devicefile.h"

#include <QDataStream>
#include <QFile>

namespace {

// Block, filler and the largest record count the block can name, plus room for a
// trailer with a long note: a file that claims more is not read whole.
constexpr qint64 kLargestDataFile =
    uToteBlock::RecordsStart + uToteBlock::RecordSize * qint64(0xFFFF) + 16 * 1024 * 1024;

}  // namespace

bool CuTote::SaveLoggerFile(const QString &path)
{
    if (!CommitDataFile(path, [this](QIODevice *out) { return WriteDataFileTo(out); }))
        return false;
    NoteDataFileSaved(path);
    return true;
}

void CuTote::NoteDataFileSaved(const QString &path)
{
    // Only a file that was written is this recording's saved file.
    m_dataFilePath = path;
}

bool CuTote::WriteFamilyDataFile(QIODevice *out)
{
    return WriteDataFile(out);
}

bool CuTote::WriteDataFile(QIODevice *device)
{
    using namespace uToteBlock;
    m_errorText.clear();
    // The file keeps the whole recording together with its stored range; the
    // working block stays narrowed to the range shown. A block the range has not
    // narrowed already describes the whole recording. Levels edited on the tab
    // go with counts made at them.
    QByteArray head = HeaderCountedAtItsLevels().left(Size);
    if (m_rangeApplied) {
        HeaderFields::SetU16(&head, nbRecord, m_fileRecordCount);
        m_fileStartClock.ToBytes(&head, startClock);
        m_fileStopClock.ToBytes(&head, stopClock);
    }
    const int count = HeaderFields::U16(head, nbRecord);
    if (count > RecordsInImage())
        return Fail(tr("The recording holds fewer records than its block says."));

    QDataStream out(device);
    out.setVersion(DataFileTrailer::StreamVersion);
    head.append(QByteArray(RecordsStart - Size, char(FillerByte)));
    if (out.writeRawData(head.constData(), int(head.size())) != head.size())
        return Fail(tr("Cannot write the data file."));
    // The records exactly as the logger wrote them.
    const int bytes = RecordSize * count;
    if (bytes > 0 && out.writeRawData(m_image.constData() + RecordsStart, bytes) != bytes)
        return Fail(tr("Cannot write the data file."));
    return DataFileTrailer::Write(out, m_readTime, m_noteText);
}

bool CuTote::LoadLoggerFile(const QString &path, bool keepRaw)
{
    QByteArray data;
    return ReadDataFile(path, kLargestDataFile, &data) && LoadDataFileBytes(data, path, keepRaw);
}

bool CuTote::LoadDataFileBytes(const QByteArray &data, const QString &path, bool keepRaw)
{
    using namespace uToteBlock;
    if (data.size() < Size)
        return Fail(tr("The data file %1 is too short.").arg(path));
    const quint16 count = quint16(quint8(data.at(nbRecord)) | (quint8(data.at(nbRecord + 1)) << 8));
    if (count > 0 && RecordsStart + RecordSize * qint64(count) > data.size())
        return Fail(tr("The data file %1 holds fewer records than its block says.").arg(path));
    if (!DataFileTrailer::RecordsEndAtTrailer(data, RecordsStart, RecordsStart + RecordSize * qint64(count),
                                              RecordSize))
        return Fail(DataFileTrailer::MisplacedTrailerText(path));

    TakeImage(data);
    HeaderText::ClearErased(&Vexlo, {strDescription, strModel, strSerial});
    RememberWholeRecording();
    DataFileTrailer::Read(data.mid(RecordsStart + RecordSize * qsizetype(count)), &m_readTime, &m_noteText);

    const quint32 flags = U32(status2);
    const quint16 first = U16(reassessmentStart);
    const quint16 last = U16(reassessmentEnd);
    if (flags == 0xFFFFFFFF || first == 0xFFFF || last == 0 || last == 0xFFFF || first >= last)
        ClearReassessment();
    if ((U32(status2) & flagReassessmentEnable) && !keepRaw)
        SetReassessment();
    return true;
}
