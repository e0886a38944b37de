// The trailer of the program's q4Lcd and uTote data files, after the records: the
// time the logger was read (when known) and the user's note, written with a
// QDataStream of a pinned version (big-endian).
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QString>

namespace DataFileTrailer {

// Pinned so the bytes of the date-time and string forms stay the same whichever
// Qt the program is built with.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// Writes the read time when it is valid (as a local wall-clock time), an invalid
// date-time before a note when it is not (the reader expects a date-time first),
// then the note; an empty note as the empty C string (00 00 00 01 00). False when
// the stream failed.
bool Write(QDataStream &out, const QDateTime &readTime, const QString &note);

// Reads the trailer from the bytes after the records. A missing or cut trailer
// gives an invalid read time and an empty note; a date-time read past the end is
// no read time.
void Read(const QByteArray &tail, QDateTime *readTime, QString *note);

}  // namespace DataFileTrailer
