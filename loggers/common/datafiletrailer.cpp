// Data-file trailer: read time and note.
#include "loggers/common/datafiletrailer.h"

#include "loggers/common/loggerclock.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {
// The empty note: a zero-terminated empty byte string.
const QByteArray kEmptyNote("\0\0\0\1\0", 5);

// A stored date-time: Julian day (8 bytes), milliseconds of the day (4), time
// spec (1); an offset from UTC adds 4 bytes, a time zone its name.
constexpr qint64 kDateTimeBytes = 13;
constexpr qint64 kOffsetBytes = 4;

bool IsEmptyNote(const char *note, qint64 size)
{
    return size == kEmptyNote.size() && std::memcmp(note, kEmptyNote.constData(), size_t(size)) == 0;
}

// Whether the note that begins at note fills size bytes exactly: the empty C
// string, the null string, or a string whose byte length counts every byte
// after its length field. Looked at in place, so that the record-count repair
// can try every word of a large file cheaply.
bool NoteFills(const char *note, qint64 size)
{
    if (IsEmptyNote(note, size))
        return true;
    if (size < 4)
        return false;
    const quint32 length = qFromBigEndian<quint32>(note);
    return length == 0xFFFFFFFF ? size == 4 : qint64(length) == size - 4;
}

}  // namespace

void DataFileTrailer::WriteReadTime(QDataStream &out, const QDateTime &readTime)
{
    out << (readTime.isValid() ? QDateTime(readTime.date(), readTime.time(), Qt::LocalTime) : QDateTime());
}

QDateTime DataFileTrailer::LocalReadTime(const QDateTime &stored)
{
    return stored.isValid() ? LoggerClock::LocalDateTime(stored.date(), stored.time()) : QDateTime();
}

bool DataFileTrailer::PlausibleReadTime(const QDateTime &stored)
{
    const bool empty = !stored.date().isValid() && !stored.time().isValid();
    return empty
           || (stored.isValid() && stored.timeSpec() == Qt::LocalTime && stored.date().year() >= 2000
               && stored.date().year() <= 2255);
}

bool DataFileTrailer::Write(QDataStream &out, const QDateTime &readTime, const QString &note, ReadTimeRule rule)
{
    if (readTime.isValid() || rule == ReadTimeRule::Always || !note.isEmpty())
        WriteReadTime(out, readTime);
    if (note.isEmpty())
        out << "";
    else
        out << note;
    return out.status() == QDataStream::Ok;
}

void DataFileTrailer::Read(const QByteArray &tail, QDateTime *readTime, QString *note)
{
    QDataStream in(tail);
    in.setVersion(StreamVersion);
    QDateTime time;
    in >> time;
    *readTime = in.status() == QDataStream::Ok ? LocalReadTime(time) : QDateTime();
    QString text;
    if (in.status() == QDataStream::Ok)
        in >> text;
    *note = in.status() == QDataStream::Ok ? text : QString();
}

bool DataFileTrailer::ReadExact(const QByteArray &data, qint64 offset, QDateTime *readTime, QString *note)
{
    // An empty note without a read time is all such a trailer holds.
    if (offset >= 0 && offset <= data.size() && IsEmptyNote(data.constData() + offset, data.size() - offset)) {
        if (readTime)
            *readTime = QDateTime();
        if (note)
            note->clear();
        return true;
    }
    if (offset < 0 || offset > data.size() - kDateTimeBytes)
        return false;
    // Only a trailer whose note ends exactly at the end of the data can be one;
    // the length field says so before anything is parsed or copied. A time with
    // a zone would carry the zone's name, which no read time has.
    const char *start = data.constData() + offset;
    const qint8 spec = qint8(start[kDateTimeBytes - 1]);
    if (spec == Qt::TimeZone)
        return false;
    const qint64 noteAt = kDateTimeBytes + (spec == Qt::OffsetFromUTC ? kOffsetBytes : 0);
    const qint64 rest = data.size() - offset;
    if (noteAt > rest || !NoteFills(start + noteAt, rest - noteAt))
        return false;

    const QByteArray tail = QByteArray::fromRawData(start, qsizetype(rest));
    QDataStream in(tail);
    in.setVersion(StreamVersion);
    QDateTime time;
    in >> time;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!PlausibleReadTime(time))
        return false;
    QString text;
    if (!IsEmptyNote(start + noteAt, rest - noteAt)) {
        in >> text;
        if (in.status() != QDataStream::Ok || !in.atEnd())
            return false;
    }
    if (readTime)
        *readTime = LocalReadTime(time);
    if (note)
        *note = text;
    return true;
}

bool DataFileTrailer::RecordsEndAtTrailer(const QByteArray &data, qint64 recordsStart, qint64 recordsEnd,
                                          int recordSize, const std::function<bool(qint64 offset)> &exact)
{
    if (recordsEnd <= data.size() && exact(recordsEnd))
        return true;
    for (qint64 at = recordsStart; at <= data.size(); at += recordSize)
        if (at != recordsEnd && exact(at))
            return false;
    return true;
}

bool DataFileTrailer::RecordsEndAtTrailer(const QByteArray &data, qint64 recordsStart, qint64 recordsEnd,
                                          int recordSize)
{
    return RecordsEndAtTrailer(data, recordsStart, recordsEnd, recordSize,
                               [&data](qint64 at) { return ReadExact(data, at, nullptr, nullptr); });
}

QString DataFileTrailer::MisplacedTrailerText(const QString &path)
{
    return QCoreApplication::translate("DataFileTrailer",
                                       "The data file %1 is damaged: its record count does not match its records.")
        .arg(path);
}

QString DataFileTrailer::AnnotationLimitText(int kept)
{
    return QCoreApplication::translate("DataFileTrailer", "A data file keeps at most %1 annotations.").arg(kept);
}
