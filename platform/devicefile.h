// Device files: files on a logger volume are read past the system file cache and
// overwritten in place, so that what the program sees is what the logger holds.
// Every operation reports its outcome; nothing here starts a child process.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace DeviceFile {

// Whether a link is taken for what it points to. A volume's files never are; a
// file the user chose may be a link to a regular file.
enum class Links { Refuse, Follow };

// Reads the whole file, bypassing the page cache (O_DIRECT where the file system
// allows it, and the cached pages dropped either way). With a limit of 0 or more,
// reading stops after that many bytes: a small answer file on a damaged volume may
// be any size. A file that ends before the size it had when opened (its volume
// removed while it was read) fails: part of a file is never returned as the whole.
bool ReadAll(const QString &path, QByteArray *data, QString *error = nullptr, qint64 limit = -1);

// What tells one file at path from another put in its place: its device,
// inode and mount, link not followed. Empty when nothing is at path. A logger
// swapped for another on the same mount point, or plugged again, is another
// file, even where the medium gives the new file the same device and inode
// numbers: the mount is new. A running logger's memory growing in place under
// the same mount is the same one.
QByteArray State(const QString &path);

// Reads a file the program is given to read (a data file, a calibration file, a
// template, a profile, settings, users, firmware, a logger's PDF): a regular file
// only, opened without waiting (a FIFO or a device never holds the caller) and
// checked again once open, and refused before anything of it is read when it is
// larger than cap, the most its kind can hold. With take 0 or more, only the
// first take bytes are returned. False, with a message naming the file and the
// reason and data empty, when the file is refused or cannot be read whole.
bool ReadCapped(const QString &path, qint64 cap, Links links, QByteArray *data, QString *error = nullptr,
                qint64 take = -1);

// ReadCapped of the bytes from offset on, the cap counting those only: none
// when the file ends before offset.
bool ReadCappedFrom(const QString &path, qint64 offset, qint64 cap, Links links, QByteArray *data,
                    QString *error = nullptr);

// Which file an open found and how it stood: its device and inode, its size and
// the times of its last content change and last change of any kind, in
// nanoseconds.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
};

// ReadCapped with links refused, for a file the program keeps on a computer's
// disk rather than one of a logger's volume: its cached pages stay, so reading
// it again soon costs little. need is asked once the file is open, with what
// was opened, whether its bytes are wanted; when it says no, nothing is read,
// data stays empty and the call succeeds. identity receives what was opened.
bool ReadCappedIfNeeded(const QString &path, qint64 cap, const std::function<bool(const FileIdentity &)> &need,
                        QByteArray *data, FileIdentity *identity, QString *error = nullptr);

// Writes data at offset without truncating: bytes before and beyond the written
// range, and the file's size when the range ends inside it, stay as they are.
// The file is created when missing and flushed to the device before returning.
bool WriteAt(const QString &path, qint64 offset, const QByteArray &data, QString *error = nullptr);

// Copies the first count bytes of source over the start of target in place
// (fewer when source is shorter); the rest of target stays as it is.
bool CopyBytes(const QString &source, const QString &target, qint64 count, QString *error = nullptr);

// Copies source to target, replacing target's content, and flushes it.
bool Copy(const QString &source, const QString &target, QString *error = nullptr);

// Replaces the whole content of path with data (created when missing) and
// flushes it to the device.
bool Replace(const QString &path, const QByteArray &data, QString *error = nullptr);

// Appends data to the end of path (created when missing) in one write: only to
// a regular file, never through a link, and never waiting on a FIFO or a
// device. A write cut short takes back what it added and fails. When data
// ends in line ends and the file's last entry lacks them (its write was cut by
// a kill or a power cut), they are written first, so that data starts an entry
// of its own. head (a log's column names) goes before data when the file is
// empty. Programs appending to one file take turns, each waiting a few
// seconds at most: a turn another program holds longer fails the append (see
// HeldByAnother). A file another program took away meanwhile is appended to
// afresh under its name.
bool Append(const QString &path, const QByteArray &data, QString *error = nullptr,
            const QByteArray &head = QByteArray());

// True while the last Append to path failed because another program held
// its turn longer than the wait; such a file is tried without waiting until
// its turn is taken again.
bool HeldByAnother(const QString &path);

// Why Append could not add to path now, by this account: a link, no regular
// file, a file this account may not write, a file whose turn another program
// holds longer than Append waits, or, while the file is missing, a folder
// this account may not make it in. Empty when it could.
QString AppendRefusal(const QString &path);

// Sees every write that reached a device file in full (path, offset, byte count),
// in order; tests record the sequence of writes through it. An empty observer,
// the default, sees nothing.
using WriteObserver = std::function<void(const QString &path, qint64 offset, qint64 count)>;
void SetWriteObserver(WriteObserver observer);

// Sees each read of a device file before it is made: the path, the bytes read so
// far and, in *count, how many bytes the read asks for. Tests play a failing volume
// through it: a lower *count gives a short read (0: the file ends here), changing
// or removing the file acts under the open read, and a nonzero return is the errno
// the read then fails with. An empty observer, the default, sees nothing.
using ReadObserver = std::function<int(const QString &path, qint64 offset, qint64 *count)>;
void SetReadObserver(ReadObserver observer);

}  // namespace DeviceFile
