// q4LcdMu driver: the program's own data file (header, records, read time, note and
// graph annotations) and configuration templates taken from such a file.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/datafiletrailer.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headerswap.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordcopy.h"
#include "loggers/common/templaterule.h"
#include "loggers/datafilefamily.h"
#include "platform/devicefile.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

using namespace q4LcdMuHeader;

namespace {

// Whether a whole trailer begins at offset and ends with the data: a plausible
// read time, the note, the annotation count and that many annotations (a text,
// then two 64-bit numbers). Lengths are checked against the bytes left before
// anything is read, so that any offset of a large file can be tried.
bool ExactTrailer(const QByteArray &data, qint64 offset)
{
    constexpr qint64 kDateTime = 13;
    constexpr qint64 kOffset = 4;
    const qint64 size = data.size();
    if (offset < 0 || size - offset < kDateTime + 8)
        return false;
    const char *bytes = data.constData();
    const qint8 spec = qint8(bytes[offset + kDateTime - 1]);
    if (spec != Qt::LocalTime && spec != Qt::UTC && spec != Qt::OffsetFromUTC)
        return false;
    qint64 at = offset + kDateTime + (spec == Qt::OffsetFromUTC ? kOffset : 0);
    const QByteArray timeBytes = QByteArray::fromRawData(bytes + offset, qsizetype(at - offset));
    QDataStream in(timeBytes);
    in.setVersion(DataFileTrailer::StreamVersion);
    QDateTime time;
    in >> time;
    if (in.status() != QDataStream::Ok || !DataFileTrailer::PlausibleReadTime(time))
        return false;
    const auto u32 = [&](quint32 *value) {
        if (size - at < 4)
            return false;
        *value = qFromBigEndian<quint32>(bytes + at);
        at += 4;
        return true;
    };
    const auto text = [&] {
        quint32 length = 0;
        if (!u32(&length))
            return false;
        if (length == 0xFFFFFFFF)
            return true;
        if (length % 2 != 0 || qint64(length) > size - at)
            return false;
        at += length;
        return true;
    };
    quint32 count = 0;
    if (!text() || !u32(&count) || qint32(count) < 0)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        if (!text() || size - at < 16)
            return false;
        at += 16;
    }
    return at == size;
}

}  // namespace

bool Cq4LcdMu::SaveLoggerFile(const QString &path)
{
    if (!CommitDataFile(path, [this](QIODevice *out) { return WriteDataFileTo(out); }))
        return false;
    NoteDataFileSaved(path);
    return true;
}

void Cq4LcdMu::NoteDataFileSaved(const QString &path)
{
    // Only a file that was written is this recording's saved file.
    m_dataFilePath = path;
}

bool Cq4LcdMu::WriteFamilyDataFile(QIODevice *out)
{
    // A graph range cuts the working header; the file keeps what was shown
    // before the cut (the copy taken then) with the edits made since.
    const bool ranged = m_rangeApplied && m_headerCopy.size() == Size;
    return HeaderSwap::WithWholeHeader(&Vexlo, &m_headerCopy, &m_cutHeader, ranged,
                                       [&] { return WriteDataFile(out); });
}

bool Cq4LcdMu::TripRange(int wholeStart, int wholeStop, int tripFirst, int samples, int *start, int *stop)
{
    *start = 0;
    *stop = 0;
    const int tripLast = tripFirst + samples - 1;
    const int from = qMax(wholeStart, tripFirst);
    const int until = wholeStop == 0 ? tripLast : qMin(wholeStop, tripLast);
    if (samples < 2 || until - from < 1)
        return false;
    *start = from - tripFirst;
    *stop = wholeStop == 0 ? 0 : until - tripFirst;
    return true;
}

bool Cq4LcdMu::WriteDataFile(QIODevice *device)
{
    m_errorText.clear();
    // The file stores the whole recording together with its reassessment range,
    // with the clocks as stored; the working header stays narrowed to the range shown.
    QByteArray header = Vexlo.left(Size);
    auto put32 = [&header](int offset, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[offset + i] = char((value >> (8 * i)) & 0xFF);
    };
    // The sensors the loader gave the header from the model name are how the
    // records are read; the file keeps the bits it held.
    const quint32 flags = HeaderFields::U32(header, status);
    if (m_dataFile && (flags & StatusSensors) == m_modelSensors)
        put32(status, (flags & ~StatusSensors) | m_fileSensors);
    const quint32 mode = U32(status2);
    const int channels = GetNbSensor();
    const bool trip = (mode & modeHRL) && m_shownTrip >= 0 && m_shownTrip < m_trips.size() && channels > 0;
    // A trip is written alone, as a recording of its own.
    const bool narrowed = m_storedRangeShown && m_fileLoaded && !trip;
    if (narrowed) {
        HeaderFields::SetU16(&header, nbRecord, quint16(m_fileRecordCount));
        m_fileStartClock.ToBytes(&header, startClock);
        m_fileStopClock.ToBytes(&header, stopClock);
    }

    QList<quint16> words;
    const int count = HeaderFields::U16(header, nbRecord);
    words.reserve(count);
    auto wordAt = [this](qint64 at) { return quint16(quint8(m_image.at(at)) << 8 | quint8(m_image.at(at + 1))); };
    if (trip) {
        // That trip alone, as a recording of its own: no trip marks, no wrap.
        const int firstSample = m_trips.at(m_shownTrip).firstIndex;
        const int samples = count / channels;
        // Its stored range is what lies on its own readings of the whole
        // recording's range, counted from its first one; none where that
        // holds fewer than two readings.
        // The range as the whole recording stores it, with every edit made on
        // the trip or on a graph range cut from it.
        const QByteArray whole = WholeHeaderWithEdits();
        int rangeStart = 0;
        int rangeStop = 0;
        const bool ranged = (HeaderFields::U32(whole, status2) & flagReassessmentEnable)
                            && TripRange(HeaderFields::U16(whole, reassessmentStart),
                                         HeaderFields::U16(whole, reassessmentEnd), firstSample + m_decodedFirst,
                                         samples, &rangeStart, &rangeStop);
        const quint32 ownMode = mode & ~(modeHRL | flagLoop | flagReassessmentEnable);
        put32(status2, ranged ? ownMode | flagReassessmentEnable : ownMode);
        HeaderFields::SetU16(&header, reassessmentStart, quint16(rangeStart));
        HeaderFields::SetU16(&header, reassessmentEnd, quint16(rangeStop));
        // Its bookmarks on its own readings: those of the whole recording
        // inside the trip, counted from the trip's first sample.
        const int wholeFirst = firstSample + m_decodedFirst;
        const RecordCopy::ShownSamples own{true, wholeFirst, wholeFirst + samples - 1};
        QList<quint16> marks;
        for (int i = 0; i < qMin<int>(HeaderFields::U8(header, bookmarkCount), 8); ++i) {
            const int at = own.Of(HeaderFields::U16(header, bookmarkRecord + 2 * i));
            if (at >= 0)
                marks << quint16(at);
        }
        HeaderFields::SetU8(&header, bookmarkCount, quint8(marks.size()));
        for (int i = 0; i < 8; ++i)
            HeaderFields::SetU16(&header, bookmarkRecord + 2 * i, marks.value(i));
        for (int s = 0; s < samples; ++s) {
            const qint64 at = SamplePosition(firstSample + s, channels, m_decodedFirst);
            if (at < 0)
                return Fail(tr("The recording holds fewer records than its header says."));
            for (int c = 0; c < channels; ++c)
                words << quint16(wordAt(at + 2 * c) & 0x7FFF);
        }
    } else {
        // A new document has no image at all, and no records to take from one.
        const int base = RecordsBase();
        if (count > 0 && base + 2 * qint64(count) > m_image.size())
            return Fail(tr("The recording holds fewer records than its header says."));
        for (int i = 0; i < count; ++i)
            words << wordAt(base + 2 * i);
        // A header written without trip mode makes the reader take the marks of
        // trip samples for readings (+163.84 °C): they go with the mode.
        if (!(mode & modeHRL) && ImageMarksTrips() && channels > 0) {
            for (int s = 0; s + channels <= words.size(); s += channels) {
                if (!(words.at(s) & 0x8000))
                    continue;
                for (int c = 0; c < channels; ++c)
                    words[s + c] &= 0x7FFF;
            }
        }
        // The memory's own start clock: opening the file moves it once more.
        if (m_loopShifted && (mode & flagLoop) && !narrowed)
            m_loopStartClock.ToBytes(&header, startClock);
    }

    const qint32 annotations =
        qint32(qMin(qMin(m_annotationTexts.size(), m_annotationKeys.size()), m_annotationValues.size()));
    // More would be read back as none: the file is not written, the one there stays.
    if (annotations > AnnotationsInFile)
        return Fail(DataFileTrailer::AnnotationLimitText(AnnotationsInFile));

    QDataStream out(device);
    out.setVersion(DataFileTrailer::StreamVersion);
    out.writeRawData(header.constData(), Size);
    if (HeaderVersion() >= LayoutVersion) {
        const QByteArray padding(RecordsStart - Size, char(0xFF));
        out.writeRawData(padding.constData(), int(padding.size()));
    }
    for (quint16 word : std::as_const(words))
        out << word;
    // Always a date-time first (an invalid one without a read time), so that the
    // reader finds the note and the annotations where it looks for them.
    DataFileTrailer::WriteReadTime(out, m_readTime);
    out << (m_noteText.isEmpty() ? QString(QLatin1String("")) : m_noteText);
    out << annotations;
    // A trip written alone is a recording of its own: its annotations' keys
    // count from its first reading, as the file opened again counts them.
    const auto key = [&](int i) {
        const double kept = m_annotationKeys.at(i);
        if (!trip)
            return kept;
        const QString &zone = Settings()->timeZone;
        return ConfiguredZone::KeyInZone(ConfiguredZone::KeyOnGraph(kept, AnnotationBase(loggerStruct()), zone),
                                         m_trips.at(m_shownTrip).start, zone);
    };
    for (int i = 0; i < annotations; ++i)
        out << m_annotationTexts.at(i) << key(i) << m_annotationValues.at(i);
    if (out.status() != QDataStream::Ok)
        return Fail(tr("Cannot write the data file."));
    return true;
}

void Cq4LcdMu::ReadTrailer(const QByteArray &trailer, QDateTime *readTime, QString *note, QList<QString> *texts,
                           QList<double> *keys, QList<double> *values)
{
    *readTime = QDateTime();
    note->clear();
    texts->clear();
    keys->clear();
    values->clear();
    // A file that ends with its records has no trailer: no read time, no note.
    if (trailer.isEmpty())
        return;
    QDataStream in(trailer);
    in.setVersion(DataFileTrailer::StreamVersion);
    QDateTime time;
    QString text;
    qint32 count = 0;
    in >> time >> text >> count;
    // A trailer saved without its read time, cut short or with a negative count
    // says nothing reliable: the records load without any of it.
    if (in.status() != QDataStream::Ok || !DataFileTrailer::PlausibleReadTime(time) || count < 0)
        return;
    QList<QString> annotationTexts;
    QList<double> annotationKeys;
    QList<double> annotationValues;
    // A larger count than the file keeps is none that was written: it keeps none.
    if (count <= AnnotationsInFile) {
        for (qint32 i = 0; i < count; ++i) {
            QString annotation;
            double key = 0;
            double value = 0;
            in >> annotation >> key >> value;
            if (in.status() != QDataStream::Ok)
                return;
            annotationTexts.append(annotation);
            annotationKeys.append(key);
            annotationValues.append(value);
        }
    }
    *readTime = DataFileTrailer::LocalReadTime(time);
    *note = text;
    *texts = annotationTexts;
    *keys = annotationKeys;
    *values = annotationValues;
}

bool Cq4LcdMu::LoadLoggerFile(const QString &path, bool keepWholeRecording)
{
    QByteArray data;
    return ReadDataFile(path, kLargestDataFileOfAnyFamily, &data) && LoadDataFileBytes(data, path, keepWholeRecording);
}

bool Cq4LcdMu::LoadDataFileBytes(const QByteArray &data, const QString &path, bool keepWholeRecording)
{
    if (data.size() < Size)
        return Fail(tr("The data file %1 is too short.").arg(path));
    const int version = quint8(data.at(fwMajor)) << 8 | quint8(data.at(fwMinor));
    // Below the layout version the records follow the 928 header bytes at once.
    const int base = version >= LayoutVersion ? RecordsStart : Size;
    const int count = quint8(data.at(nbRecord)) | (quint8(data.at(nbRecord + 1)) << 8);
    if (base + 2 * qint64(count) > data.size())
        return Fail(tr("The data file %1 holds fewer records than its header says.").arg(path));
    if (!DataFileTrailer::RecordsEndAtTrailer(data, base, base + 2 * qint64(count), 2,
                                              [&data](qint64 at) { return ExactTrailer(data, at); }))
        return Fail(DataFileTrailer::MisplacedTrailerText(path));
    QDateTime readTime;
    QString note;
    QList<QString> texts;
    QList<double> keys;
    QList<double> values;
    ReadTrailer(data.mid(base + 2 * count), &readTime, &note, &texts, &keys, &values);

    m_image = data;
    m_recordsBase = base;
    Vexlo = data.left(Size);
    m_dataFile = true;
    m_rangeApplied = false;
    m_storedRangeShown = false;
    m_loopShifted = false;
    m_singleSample = false;
    m_headerCopy.clear();
    m_tripsWholeHeader.clear();
    m_tripHeader.clear();
    m_trips.clear();
    m_shownTrip = -1;
    HeaderText::ClearErased(&Vexlo, {strDeviceDescription, strModel, strSerial});
    RememberWholeRecording();
    m_readTime = readTime;
    m_noteText = note;
    m_annotationCount = int(texts.size());
    m_annotationTexts = texts;
    m_annotationKeys = keys;
    m_annotationValues = values;
    if (PatchStopTimeError())
        RememberWholeRecording();

    const QString model = Text(strModel, strModelLength);
    m_fileSensors = U32(status) & StatusSensors;
    quint32 sensors = U32(status) & ~StatusSensors;
    bool setSensors = true;
    if (model.endsWith(QLatin1Char('H')))
        sensors |= StatusHumidity;
    else if (model.endsWith(QLatin1Char('C')))
        sensors |= StatusIntTemp;
    else if (model.endsWith(QLatin1Char('L')) && !model.endsWith(QLatin1String("EL")))
        sensors |= StatusIntTemp | StatusLight;
    else
        setSensors = false;
    if (setSensors)
        SetU32(status, sensors);
    m_modelSensors = U32(status) & StatusSensors;
    if (U16(plotHeight) == 0)
        SetU16(plotHeight, 312);

    // A stored range must lie inside the samples the file holds.
    const quint32 mode = U32(status2);
    const quint16 first = U16(reassessmentStart);
    const quint16 last = U16(reassessmentEnd);
    const int channels = GetNbSensor();
    const bool valid = mode != 0xFFFFFFFF && first != 0xFFFF && last != 0 && last != 0xFFFF && first < last
                       && channels > 0 && qint64(last) < count / channels;
    if (!valid) {
        SetU32(status2, mode & ~flagReassessmentEnable);
        for (int i = reassessmentStart; i < reassessmentEnd + 2; ++i)
            SetU8(i, 0);
    }
    if ((U32(status2) & flagReassessmentEnable) && !keepWholeRecording)
        SetReassessment();
    MeasureBatteryCapacity();
    return true;
}

TemplateRule::identity Cq4LcdMu::LoggersOwnFields() const
{
    // Family and firmware, trip counters and memory capacity, model (with the
    // sensors it names: their status bits, kinds and ranges, the probe and its
    // RTD references), serial, battery and reset count, both channels'
    // calibration with its dates and the statement and calibration bits of both
    // flag words; an "EL" logger keeps its calibration point table too.
    TemplateRule::identity identity{
        {{marker, 4}, {currentTrip, 4}, {nbRecordMax, 2}, {fwRevision, 1}, {strModel, strModelLength}, {probeId, 4}, {intTemp + sensorKind, 2},
         {intHum + sensorKind, 2}, {intTemp + rangeLow, 4}, {intHum + rangeLow, 4}, {lightRangeLow, 4}, {vBatt, 2},
         {battLevel2, 2}, {battCapacity, 1}, {nbReset, 2}, {RtdRef, 8}, {intTemp + calibCoef, 28},
         {intHum + calibCoef, 8}, {calDate, 3}, {calDue, 3}},
        {{status, 4, StatusSensors | StatusExtProbeModel}, {intTemp + alarmFlags, 2, 0xB060u},
         {intHum + alarmFlags, 2, 0xB060u}},
        strSerial,
        strSerialLength};
    if (Text(strModel, strModelLength).endsWith(QLatin1String("EL")))
        identity.fields.append({pdf2, 130});
    return identity;
}

void Cq4LcdMu::LoadTemplate(const QString &path)
{
    // The template is read into its own object: the logger's records, note and
    // read time stay as they are; only the configuration comes across.
    Cq4LcdMu source(nullptr);
    source.m_detachedSettings = *Settings();
    if (!source.LoadLoggerFile(path, false)) {
        m_errorText = source.ErrorText();
        return;
    }
    Vexlo = TemplateRule::Apply(Vexlo, source.Vexlo, LoggersOwnFields());
    SetU32(status2, U32(status2) & ~flagReassessmentEnable);
    SetU16(reassessmentStart, 0);
    SetU16(reassessmentEnd, 0);
    SetU16(nbRecord, 0);
    ClearAlarmCounts();
}
