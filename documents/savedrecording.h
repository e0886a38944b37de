// Whether a logger's data file may go where a file of that name already is.
// A name made from a description label, or from a serial number and trip that
// another recording also carries, can point at the saved file of another
// logger or trip; that file may be its only copy once the logger is
// configured again, so it is never replaced by another recording.
#pragma once

#include <QString>

class CLoggerDriver;

namespace SavedRecording {

// Empty when the data file of driver may be written at path: no logger data
// file is there, or the one there is of the same family, serial number and
// trip, starts at the same clock and holds no more records than the file the
// driver writes (the same recording read again, later or edited). Otherwise
// the reason, which names neither path nor logger. The driver writes its data
// file to a scratch file to be compared; nothing of it changes.
QString ReplaceRefusal(const QString &path, CLoggerDriver &driver);

}  // namespace SavedRecording
