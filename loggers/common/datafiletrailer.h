// The trailer of the program's data files, after the records: the time the logger
// was read (when known) and the user's note, written with a QDataStream of a pinned
// version (big-endian). The q4LcdMu file adds its graph annotations behind them.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QString>

#include <functional>

namespace DataFileTrailer {

// Pinned so the bytes of the date-time and string forms stay the same whichever
// Qt the program is built with.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// Which files write a read time that is not known: the q4Lcd and uTote files only
// before a note, the q4Mu and q4LcdMu files always.
enum class ReadTimeRule { BeforeNote, Always };

// The read time as the file stores it: a local wall-clock time, or the invalid
// date-time when it is not known.
void WriteReadTime(QDataStream &out, const QDateTime &readTime);
// A stored read time as a time of the program's local zone; invalid stays invalid.
QDateTime LocalReadTime(const QDateTime &stored);
// Whether a date-time read where the read time belongs is one a data file holds:
// the empty one, or a local time of the years 2000 to 2255. Bytes of a note or of
// records read as a date-time are not.
bool PlausibleReadTime(const QDateTime &stored);

// Writes the read time when it is valid (as a local wall-clock time), an invalid
// date-time before a note when it is not (the reader expects a date-time first),
// then the note; an empty note as the empty C string (00 00 00 01 00). False when
// the stream failed.
bool Write(QDataStream &out, const QDateTime &readTime, const QString &note,
           ReadTimeRule rule = ReadTimeRule::BeforeNote);

// Reads the trailer from the bytes after the records. A missing or cut trailer
// gives an invalid read time and an empty note; a date-time read past the end is
// no read time.
void Read(const QByteArray &tail, QDateTime *readTime, QString *note);

// Reads the trailer at offset of data and tells whether it is exactly what a data
// file ends with: a plausible read time (local, years 2000 to 2255, or the empty
// one) and a note that fills the rest to the byte, or the empty note alone (the
// form written without a read time). Record words that happen to
// parse as a date-time are no trailer. readTime and note may be null.
bool ReadExact(const QByteArray &data, qint64 offset, QDateTime *readTime, QString *note);

// Whether a file's records, which its count says end at recordsEnd, really end
// where its trailer begins. exact tells whether a whole trailer begins at an
// offset. True when one begins at recordsEnd, or when none begins at any other
// record boundary from recordsStart on (a bare memory file, or a trailer damaged
// in itself: the records are still the file's own). A trailer at another
// boundary means a wrong count: the records would take trailer bytes for
// readings, or leave readings of the file out.
bool RecordsEndAtTrailer(const QByteArray &data, qint64 recordsStart, qint64 recordsEnd, int recordSize,
                         const std::function<bool(qint64 offset)> &exact);
// The same for the trailers ReadExact reads.
bool RecordsEndAtTrailer(const QByteArray &data, qint64 recordsStart, qint64 recordsEnd, int recordSize);
// The message for a file whose records do not end at its trailer.
QString MisplacedTrailerText(const QString &path);
// The message for an annotation past the number a data file keeps.
QString AnnotationLimitText(int kept);

}  // namespace DataFileTrailer
