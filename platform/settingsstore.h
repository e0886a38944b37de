// The platform's native settings store of the program (an INI file under the
// user's config folder on Linux), and the checked write of INI files.
#pragma once

#include "platform/heldlock.h"

#include <QSettings>
#include <memory>

namespace SettingsStore {
// The most a settings file can hold: every key with thirty template buttons and
// many profiles takes a few hundred kilobytes.
constexpr qint64 LargestFile = 4 * 1024 * 1024;
// The most profiles the settings hold: what loads, imports and the profile
// list take alike.
constexpr int MostProfiles = 1000;

// Organisation "Vexlo", application "VexloManager", native format, user scope.
// The store's files are read as the program reads every file it is given: one
// that is not a regular file (a FIFO, a device, a link) or is larger than
// LargestFile is not opened at all. The store is then empty, takes no write
// (nothing goes through a link into another file) and Refusal() says why.
std::unique_ptr<QSettings> Open();

// Why the last Open() left the store's file aside; empty when it was read.
QString Refusal();

// What the store's own file held when it was last looked at.
enum class FileState {
    Missing,     // no file: nothing was ever stored
    Empty,       // a file without a byte of settings
    Unreadable,  // bytes the toolkit could not read, or that hold no setting of the program's group
    Readable,
};

// The state of the store's own file (the one it writes), judged from its
// bytes read into memory.
FileState OwnFileState();

// The store's own file, the one its writes go to.
QString OwnFile();

// The key whose value the store's own file ends in, cut short: its last line
// has no line end, and the value read from it is only its first characters.
// Empty when the file ends with a whole line, or cannot be read.
QString KeyCutInItsValue();

// Copies the store's own file beside it as "<name>.damaged-<yyyyMMdd-HHmmss>",
// unless a copy beside it already holds the same bytes. The copy's path, or
// empty with error set when no copy could be made.
QString KeepAside(QString *error);

// The store's own file read into memory for a change: a settings object that
// holds the file's keys and values and never writes a file itself (the
// toolkit's writer takes a failed write for success and puts the cut file in
// place). Sync() writes it. When Open() would leave the file aside, the object
// is empty and every Sync() of it fails with Refusal()'s reason.
std::unique_ptr<QSettings> OpenToChange();

// An empty settings object in memory that writes no file: for a record
// gathered before it is checked, or measured.
std::unique_ptr<QSettings> Blank();

// The bytes of the settings file that would hold what store holds.
QByteArray Bytes(const QSettings &store);

// Writes what a store of OpenToChange() holds to the store's own file (what a
// settings object of a file holds, to that file) through the program's checked
// commit (write, flush, sync, rename) and reads the file back: true only when
// it holds those bytes. Else the earlier file stays as it was and reason says
// why, in the system's words where it has them.
bool Sync(QSettings *store, QString *reason = nullptr);

// Held while a program reads the store, merges its record into what it read
// and writes it back: a second program of the same user (or another window of
// this one) saving at the same moment waits for it, so that neither writes
// back what it read before the other's write. A lock file beside the store;
// one left by a killed program is taken over. Nested locks of one process
// share the outer one.
class ChangeLock
{
public:
    ChangeLock();
    ~ChangeLock();
    ChangeLock(const ChangeLock &) = delete;
    ChangeLock &operator=(const ChangeLock &) = delete;

    // Why the lock file could not be made (a full disk, a failing medium, a
    // folder that cannot be written), in the system's words: the save cannot
    // be written either and fails at once instead of waiting for a holder
    // there is none of. Empty when the lock is held, or when another
    // program's lock was not given up in time.
    QString Failure() const { return m_failure; }

private:
    std::unique_ptr<HeldLock> m_lock;
    QString m_failure;
};

// True when bytes, read as an INI file, hold every key of the store's own file
// with the value the store gives it (a file cut short lacks the last ones).
// The bytes are read in memory: a settings object of the store's file would
// answer from the store's cache.
bool Holds(const QByteArray &bytes, const QSettings &store);
}  // namespace SettingsStore
