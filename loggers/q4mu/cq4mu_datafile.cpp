// q4Mu driver: the program's own data file (header, fill, records, read time and
// the text on the graph) and the repairs of old files on loading.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/datafiletrailer.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/headertext.h"
#include "platform/devicefile.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>

using namespace q4MuHeader;

namespace {

// Far beyond any header, full memory and text: a larger file is no q4Mu data file.
constexpr qint64 kLargestDataFile = 16 * 1024 * 1024;
// What old firmware leaves in a recording whose count it got wrong: records up
// to the first erased word, then erased words alone, then the trailer or the end
// of the file. Bytes of any other kind after the records (another family's
// header and trailer read as a q4Mu's) make no such recording.
bool RecordsOfOldFirmware(const QByteArray &data, qint64 recordsStart)
{
    bool erased = false;
    qint64 at = recordsStart;
    for (; at + 2 <= data.size(); at += 2) {
        if (DataFileTrailer::ReadExact(data, at, nullptr, nullptr))
            return true;
        const bool erasedWord = quint8(data.at(at)) == 0xFF && quint8(data.at(at + 1)) == 0xFF;
        if (erased && !erasedWord)
            return false;
        erased = erasedWord;
    }
    return at == data.size() || DataFileTrailer::ReadExact(data, at, nullptr, nullptr);
}

}  // namespace

bool Cq4Mu::SaveLoggerFile(const QString &path)
{
    qDebug().noquote() << QStringLiteral("SaveLoggerFile: %1").arg(path);
    if (!CommitDataFile(path, [this](QIODevice *out) { return WriteDataFileTo(out); }))
        return false;
    qDebug() << "SaveLoggerFile: done";
    NoteDataFileSaved(path);
    return true;
}

void Cq4Mu::NoteDataFileSaved(const QString &path)
{
    // Only a file that was written is this recording's saved file.
    m_savedFilePath = path;
}

bool Cq4Mu::WriteFamilyDataFile(QIODevice *out)
{
    // A graph range cuts the working header; the file keeps the whole recording
    // (the header kept before the cut, with the edits made since), and the range
    // stays applied on screen.
    const bool ranged = m_rangeApplied && m_vexloBackup.size() == Size;
    return HeaderSwap::WithWholeHeader(&Vexlo, &m_vexloBackup, &m_cutHeader, ranged,
                                       [&] { return WriteDataFile(out); });
}

bool Cq4Mu::WriteDataFile(QIODevice *device)
{
    m_errorText.clear();
    // Levels edited on the tab go with counts made at them; the readings shown
    // keep their F0 and their drawn points.
    const double f0 = m_f0;
    const bool copiedPoint = m_copiedPoint;
    const bool recalc = m_alarmRecalcRequest;
    QByteArray header = HeaderCountedAtItsLevels();
    m_f0 = f0;
    m_copiedPoint = copiedPoint;
    m_alarmRecalcRequest = recalc;
    // The file stores the whole recording together with its reassessment range;
    // the working header stays narrowed to the range shown.
    if (m_storedRangeShown) {
        header[recNb] = char(m_fileRecNb & 0xFF);
        header[recNb + 1] = char(m_fileRecNb >> 8);
        m_fileStartClock.ToBytes(&header, recStartTime);
        m_fileStopClock.ToBytes(&header, recStopTime);
    }
    const int count = quint8(header.at(recNb)) | (quint8(header.at(recNb + 1)) << 8);
    if (count > RecordWordsPresent())
        return Fail(tr("The recording holds fewer records than its header says."));

    QDataStream out(device);
    out.setVersion(DataFileTrailer::StreamVersion);
    out.writeRawData(header.constData(), Size);
    out.writeRawData(QByteArray(RecordsStart - Size, char(0xFF)).constData(), RecordsStart - Size);
    if (count > 0)
        out.writeRawData(m_image.constData() + RecordsStart, 2 * count);
    // Always a read time, an invalid one too: readers find the date-time, then the text.
    return DataFileTrailer::Write(out, m_readTime, m_graphText, DataFileTrailer::ReadTimeRule::Always);
}

bool Cq4Mu::LoadLoggerFile(const QString &path, bool raw)
{
    QByteArray data;
    return ReadDataFile(path, kLargestDataFile, &data) && LoadDataFileBytes(data, path, raw);
}

bool Cq4Mu::LoadDataFileBytes(const QByteArray &data, const QString &path, bool raw)
{
    if (data.size() < RecordsStart)
        return Fail(tr("The data file %1 is too short.").arg(path));
    const int count = quint8(data.at(recNb)) | (quint8(data.at(recNb + 1)) << 8);
    if (RecordsStart + 2 * qint64(count) > data.size())
        return Fail(tr("The data file %1 holds fewer records than its header says.").arg(path));

    // Old firmware left a wrong count of at most three records in a running
    // recording, which the recount below mends; any other count must end at the trailer.
    const qint64 recordsEnd = RecordsStart + 2 * qint64(count);
    const bool recount = count <= 3 && (quint8(data.at(status)) & (StatusRunning | StatusStopKept))
                         && !DataFileTrailer::ReadExact(data, recordsEnd, nullptr, nullptr);
    if (recount ? !RecordsOfOldFirmware(data, RecordsStart)
                : !DataFileTrailer::RecordsEndAtTrailer(data, RecordsStart, recordsEnd, 2))
        return Fail(DataFileTrailer::MisplacedTrailerText(path));

    m_image = data;
    Vexlo = data.left(Size);
    m_memoryPath.clear();
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_copiedPoint = false;
    m_vexloBackup = Vexlo;
    HeaderText::ClearErased(&Vexlo, {description, modelName, serialNumber});
    RememberWholeRecording();

    // The trailer where the count says; a file whose trailer lies there is never recounted.
    QDateTime readTime;
    QString text;
    const bool trailerInPlace = DataFileTrailer::ReadExact(data, RecordsStart + 2 * qint64(count), &readTime, &text);
    m_recordWords = count;
    PatchStopTimeError(readTime);
    const quint32 flags = U32(status);
    if (!trailerInPlace && count <= 3 && (flags & (StatusRunning | StatusStopKept))) {
        // Old firmware left a wrong count: the records run up to the first erased
        // word, and never into a trailer behind them.
        int limit = int((data.size() - RecordsStart) / 2);
        for (int i = count; i < limit; ++i)
            if (DataFileTrailer::ReadExact(data, RecordsStart + 2 * qint64(i), nullptr, nullptr)) {
                limit = i;
                break;
            }
        m_recordWords = limit;
        const quint16 found = PatchRecNbError(3);
        SetU16(recNb, found);
        m_fileRecNb = found;
        m_recordWords = found;
        m_alarmRecalcRequest = true;
        DataFileTrailer::ReadExact(data, RecordsStart + 2 * qint64(found), &readTime, &text);
    }
    m_readTime = readTime;
    m_graphText = text;

    if (U16(Ch(0, q4MuChannel::maxValue)) == 0 && (U8(firmwareMajor) << 8 | U8(firmwareMinor)) <= 0x0401)
        m_alarmRecalcRequest = true;
    if (Text(serialNumber, serialNumberLength).startsWith(QLatin1String("XQ"))) {
        SetU8(serialNumber, '4');
        SetU8(serialNumber + 1, 'M');
    }
    if (U16(graphHeight) == 0)
        SetU16(graphHeight, 312);
    if (U32(reassessmentFlags) > 1)
        SetU32(reassessmentFlags, 0);
    if (!RangeFitsRecording())
        ClearStoredRange();
    if (!raw && (U32(reassessmentFlags) & 1u))
        SetReassessment();
    MeasureBatteryCapacity();
    return true;
}

bool Cq4Mu::RangeFitsRecording() const
{
    const quint16 first = U16(reassessmentStart);
    const quint16 last = U16(reassessmentStop);
    if (first == 0xFFFF || last == 0 || last == 0xFFFF || first >= last)
        return false;
    // A stored range past the recording is no range of it.
    const int perSample = qMax(1, ChannelCount(Text(modelName, modelNameLength)));
    return last < m_fileRecNb / perSample;
}

void Cq4Mu::ClearStoredRange()
{
    for (int i = reassessmentFlags; i < reassessmentStop + 2; ++i)
        SetU8(i, 0);
}
