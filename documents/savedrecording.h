// Whether a logger's files may go where files of that name already are. A
// name made from a description label, a memory file's name, or a serial number
// and trip that another recording also carries, can point at the saved files
// of another logger or trip; they may be its only copy once the logger is
// configured again, so they are never replaced by another recording's.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CLoggerDriver;
struct specStruct;

namespace SavedRecording {

// A file kept in place of one a run would write, and why (a reason naming
// neither path nor logger); a null path when the run may write.
struct Kept {
    QString path;
    QString reason;
};

// What keeps a run from writing the files of one recording that share one
// name: dataFile, the recording's data file of that name (empty for none), and
// exports, the text, CSV, report and picture paths the run writes (none for
// a save of the data file alone). head holds the logger details rows of the
// recording, as its text export carries them; known, files the caller wrote
// for this recording itself, each with its Fingerprint when written: one
// changed since, or one written before the recording became another (a
// logger's new trip read into the same record), is no longer known.
// A data file there of this recording (of the same family, serial number and
// trip, starting at the same clock and holding no more records than the file
// the driver writes, each of its readings the same as that file's at its
// place: the same recording read again, later or edited) lets
// every file be replaced; one of another recording, or a file there that
// cannot be read as a data file, is kept. The driver writes its data file into
// memory to be compared; nothing of it changes, and nothing is written to disk. Without a data file of
// the run, the data file of the exports' name stands for it. Otherwise each export of those names that is
// there must be this recording's, whether the run writes it or not (a file of
// the run would otherwise come to vouch for another logger's): a text or CSV
// export whose head rows name this logger (and its trip, where they state
// one), a report or picture, which the run cannot read, only beside such a
// text or CSV export. The first file there that nothing shows to be this
// recording's is kept, and the run writes none; a file the run does not write
// is said by the run's first file, the reason naming the file kept beside it.
Kept RunRefusal(const QString &dataFile, const QStringList &exports, CLoggerDriver &driver,
                const QList<specStruct> &head, const QHash<QString, QByteArray> &known = {});

// The recording a file is written for, as its fingerprint names it: family,
// serial number and trip.
struct Identity {
    quint16 family = 0;
    QString serial;
    int trip = 0;
};
Identity IdentityOf(const CLoggerDriver &recording);

// The same for the bytes the driver's data file holds (written, from its
// DataFileBytes; empty when it cannot be written) and the recording identity
// names: it reads files and copies of its own only, and may run on another
// thread than the driver's.
Kept RunRefusal(const QString &dataFile, const QStringList &exports, const QByteArray &written,
                const Identity &identity, const QList<specStruct> &head, const QHash<QString, QByteArray> &known = {});

// What tells the file at path, written for recording, from another put in its
// place or a file written for another recording: its size, the recording's
// family, serial number and trip, and a hash of its bytes; empty when it is no
// file that can be read.
QByteArray Fingerprint(const QString &path, const CLoggerDriver &recording);

// Why a file there is not replaced: it holds another recording, which is kept.
QString AnotherRecordingKept();

}  // namespace SavedRecording
