// Data-file trailer: read time and note.
#include "loggers/common/datafiletrailer.h"

#include "loggers/common/loggerclock.h"

bool DataFileTrailer::Write(QDataStream &out, const QDateTime &readTime, const QString &note)
{
    if (readTime.isValid())
        out << QDateTime(readTime.date(), readTime.time(), Qt::LocalTime);
    else if (!note.isEmpty())
        out << QDateTime();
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
    *readTime = (in.status() == QDataStream::Ok && time.isValid())
        ? LoggerClock::LocalDateTime(time.date(), time.time()) : QDateTime();
    QString text;
    if (in.status() == QDataStream::Ok)
        in >> text;
    *note = in.status() == QDataStream::Ok ? text : QString();
}
