// q4Lcd driver: the program's own data file (header, records, read time and note).
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/datafiletrailer.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/headertext.h"
#include "platform/devicefile.h"

#include <QDataStream>
#include <QFile>

namespace {
constexpr QDataStream::Version kStreamVersion = DataFileTrailer::StreamVersion;
// Header, the largest record count the header can name, plus room for a trailer
// with a long note: a larger file is no q4Lcd data file.
constexpr qint64 kLargestDataFile = q4LcdHeader::RecordsStart + 2 * qint64(0xFFFF) + 16 * 1024 * 1024;
}

bool Cq4Lcd::SaveLoggerFile(const QString &path)
{
    if (!CommitDataFile(path, [this](QIODevice *out) { return WriteDataFileTo(out); }))
        return false;
    NoteDataFileSaved(path);
    return true;
}

void Cq4Lcd::NoteDataFileSaved(const QString &path)
{
    // Only a file that was written is this recording's saved file.
    m_dataFilePath = path;
}

bool Cq4Lcd::WriteFamilyDataFile(QIODevice *out)
{
    using namespace q4LcdHeader;
    // A graph range cuts the working header; the file keeps the whole recording
    // (the header saved before the cut, with the edits made since), and the range
    // stays applied on screen.
    const bool ranged = m_rangeApplied && m_headerCopy.size() == Size;
    return HeaderSwap::WithWholeHeader(&Vexlo, &m_headerCopy, &m_cutHeader, ranged,
                                       [&] { return WriteDataFile(out); });
}

bool Cq4Lcd::WriteDataFile(QIODevice *device)
{
    using namespace q4LcdHeader;
    m_errorText.clear();
    // The file stores the whole recording together with its reassessment range;
    // the working header stays narrowed to the range shown. Levels edited on
    // the tab go with counts made at them.
    QByteArray header = HeaderCountedAtItsLevels();
    if (m_storedRangeShown && m_fileLoaded) {
        HeaderFields::SetU16(&header, nbRecord, quint16(m_fileRecordCount));
        // The clocks as the file stored them: an unreadable one is kept, not rewritten.
        m_fileStartClock.ToBytes(&header, startClock);
        m_fileStopClock.ToBytes(&header, stopClock);
    }
    const int count = HeaderFields::U16(header, nbRecord);
    if (count > RecordsInImage())
        return Fail(tr("The recording holds fewer records than its header says."));

    QDataStream out(device);
    out.setVersion(kStreamVersion);
    for (int i = 0; i < Size; ++i)
        out << qint8(header.at(i));
    for (int i = 0; i < count; ++i) {
        const int at = RecordsStart + 2 * i;
        out << quint16(quint8(m_image.at(at)) << 8 | quint8(m_image.at(at + 1)));
    }
    return DataFileTrailer::Write(out, m_readTime, m_noteText);
}

bool Cq4Lcd::LoadLoggerFile(const QString &path, bool raw)
{
    QByteArray data;
    return ReadDataFile(path, kLargestDataFile, &data) && LoadDataFileBytes(data, path, raw);
}

bool Cq4Lcd::LoadDataFileBytes(const QByteArray &data, const QString &path, bool raw)
{
    using namespace q4LcdHeader;
    if (data.size() < Size)
        return Fail(tr("The data file %1 is too short.").arg(path));
    const int count = quint8(data.at(nbRecord)) | (quint8(data.at(nbRecord + 1)) << 8);
    if (RecordsStart + 2 * qint64(count) > data.size())
        return Fail(tr("The data file %1 holds fewer records than its header says.").arg(path));
    if (!DataFileTrailer::RecordsEndAtTrailer(data, RecordsStart, RecordsStart + 2 * qint64(count), 2))
        return Fail(DataFileTrailer::MisplacedTrailerText(path));

    m_image = data;
    Vexlo = data.left(Size);
    m_fileLoaded = true;
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_headerCopy.clear();  // a range backup of the previous image must not come back
    HeaderText::ClearErased(&Vexlo, {strDeviceDescription, strModel, strSerial});
    m_fileRecordCount = quint32(count);
    m_fileStartClock = Clock(startClock);
    m_fileStopClock = Clock(stopClock);
    m_fileStartTime = RecordedFirst();
    m_fileStopTime = RecordedLast();

    DataFileTrailer::Read(data.mid(RecordsStart + 2 * count), &m_readTime, &m_noteText);

    if (U16(plotHeight) == 0)
        SetU16(plotHeight, 312);
    // A stored range must lie inside the records the file holds.
    const quint32 flags = U32(reassessmentFlags);
    const quint16 first = U16(reassessmentStart);
    const quint16 last = U16(reassessmentEnd);
    if (flags == 0xFFFFFFFF || first == 0xFFFF || last == 0 || last == 0xFFFF || first >= last || last >= count)
        for (int i = reassessmentFlags; i <= reassessmentEnd + 1; ++i)
            SetU8(i, 0);
    if ((U32(reassessmentFlags) & flagReassessmentEnable) && !raw)
        SetReassessment();
    return true;
}
