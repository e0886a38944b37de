// Data-file trailer: read time and note.
#include "loggers/common/datafiletrailer.h"

#include "loggers/common/loggerclock.h"

#include <QIODevice>

namespace {
// The empty note: a zero-terminated empty byte string.
const QByteArray kEmptyNote("\0\0\0\1\0", 5);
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
    if (offset < 0 || offset > data.size())
        return false;
    const QByteArray tail = QByteArray::fromRawData(data.constData() + offset, int(data.size() - offset));
    QDataStream in(tail);
    in.setVersion(StreamVersion);
    QDateTime time;
    in >> time;
    if (in.status() != QDataStream::Ok)
        return false;
    if (!PlausibleReadTime(time))
        return false;
    const qint64 at = in.device()->pos();
    QString text;
    if (tail.mid(at) != kEmptyNote) {
        // The string's byte length must fill the rest exactly.
        quint32 length = 0;
        in >> length;
        if (in.status() != QDataStream::Ok || (length != 0xFFFFFFFF && qint64(length) != tail.size() - at - 4))
            return false;
        in.device()->seek(at);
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
