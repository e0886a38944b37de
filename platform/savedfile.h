// The last step of every file the program owns: a QSaveFile is renamed over the
// earlier file only when every byte written has reached the disk.
#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QIODevice;
class QSaveFile;

namespace SavedFile {

// Who may read the file made: as its folder says (this user alone in the
// program's own folders, else the umask and the folder's group), or, for
// copies of users and records written where the user chose, this user alone
// unless the folder is one a group shares.
enum class Reach { AsFolder, Records };

// Flushes the file and commits it; false, with the earlier file left as it was
// and no scratch file behind, when the flush falls short. QSaveFile::commit()
// alone takes a write cut short by a full disk or a file-size limit for success
// and puts the cut file in place of the earlier one.
// A single write larger than the file's buffer goes straight to the disk: cut
// short, it returns fewer bytes than it was given and sets no error, so the
// writer compares what write() returns; Commit() cannot see it.
// With reason, a failure puts there the system's own reason (a full disk, a
// read-only file system): the cancel that follows would replace it.
// Nothing is put in place of what is not a file (NotAFile): the rename would
// replace a named pipe or a device node with the saved bytes.
// The scratch file's bytes are synced to the disk before the rename, and the
// folder before and after it; a refusal of any is a failure with the system's
// reason. A folder that refuses its sync after the rename, having taken the
// one before, gets the earlier file back (kept under a scratch name, a hard
// link, over the rename), or loses the new one where there was none. Where
// the disk has no hard links, or refuses that way back too, the new file is
// left in place, unconfirmed: the reason says so after the refusal, and
// TakeLeftInPlace() answers for it.
// A disk that has them and refuses that second name (an input/output error, a
// full disk or quota, a read-only file system) fails the save before the
// rename, with its reason. So does a folder with the sticky bit where the file
// is another account's: the rename would be refused after the second name.
bool Commit(QSaveFile *file, QString *reason = nullptr, Reach reach = Reach::AsFolder);

// Whether the last commit at path failed with its new file left there all the
// same, and that file still stands: a save that failed so has its file
// recorded as written. The answer is given once; the next commit at path
// forgets it too.
bool TakeLeftInPlace(const QString &path);

// A second name for the file at target as it is now, for a caller whose later
// commit of target it may have to take back: a hard link under one of the
// program's scratch names beside it, which a later save of target removes if
// it is left. Where the disk has no hard links (or will not link another
// account's file) a copy of its bytes takes that name. Empty where there is
// no file, or the disk refuses the name or the copy: nothing then can be
// taken back.
QString KeepAsItIs(const QString &target);

// Whether the file at path, its links followed, is the one identity names (as
// BeforeRename tells it: device, inode, size and time of its last change).
bool IsFile(const QString &path, const QByteArray &identity);

// The file at path written whole by writer and committed: false with
// "Cannot write <path>: <reason>" in *error, the earlier file left whole. The
// error text is the caller's own: writers on two threads share nothing.
bool Write(const QString &path, const std::function<bool(QIODevice *)> &writer, QString *error,
           Reach reach = Reach::AsFolder);
// Every byte of bytes into out; false when the device takes fewer.
bool WriteAll(QIODevice *out, const QByteArray &bytes);

// A file written whole under a scratch name beside path and put in its place
// only when the caller says so: for a set of files that all go in once every
// one of them has been checked, or none does. Until Commit the file at path is
// untouched; a scratch file left uncommitted is removed when its Staged goes.
// The scratch file holds no handle between Write and Commit (a set may be
// years of files), and takes the mode a QSaveFile at path would give it.
class Staged
{
public:
    explicit Staged(const QString &path);
    ~Staged();
    Staged(const Staged &) = delete;
    Staged &operator=(const Staged &) = delete;

    // Writes bytes into a new scratch file and syncs it to the disk; false
    // with "Cannot write <path>: <reason>" in *error. A disk that refuses the
    // bytes or their sync is found here, while every file of the set still
    // stands as it was.
    bool Write(const QByteArray &bytes, QString *error);
    // Syncs the scratch file and puts it in place of path as Commit does
    // (folder synced before and after the rename, the earlier file put back
    // when the one after is refused, or the new one left in place as Commit
    // says); false with the error as Write says it, the earlier file left
    // whole.
    bool Commit(QString *error, Reach reach = Reach::AsFolder);
    const QString &Path() const { return m_path; }

private:
    QString m_path;
    QString m_scratch;
};

// Told just before a committed file is put in place of path (its bytes and
// folder synced, the earlier file kept under its second name), on the thread
// that commits, while the object lives, with the identity of the file about to
// take that place (see IsFile): the record of a run that has to know whether
// the file there is the run's notes it there. A note that asks is told too
// whether the file is a staged copy (Staged: bytes from elsewhere, a restored
// backup, not made from the file there); a copy of the very bytes the file
// there holds is not.
class BeforeRename
{
public:
    BeforeRename(const QString &path, std::function<void(const QByteArray &made)> note);
    BeforeRename(const QString &path, std::function<void(const QByteArray &made, bool copied)> note);
    ~BeforeRename();
    BeforeRename(const BeforeRename &) = delete;
    BeforeRename &operator=(const BeforeRename &) = delete;

    // Tells every object watching target that made goes there; copy is the
    // path of made's bytes when they are a staged copy.
    static void Tell(const QString &target, const QByteArray &made, const QString &copy = QString());

private:
    QString m_target;
    std::function<void(const QByteArray &made, bool copied)> m_note;
};

// Removes from target's folder what saves of target stopped part way (a
// killed program, a power cut, a removal the disk refused) left there: the
// program's own scratch files and the earlier file's second names
// ("<name>.~" and six letters or digits, a form nothing else takes), which
// hold an earlier version of the file (of the users file: earlier password
// hashes) and its room on the disk; and, in the program's own folders only,
// the toolkit's scratch files ("<name>." and six random letters, not shaped
// as a word), which it names where the disk cannot make a file without a name,
// and anywhere just before it renames one over an earlier file. Beside a
// user's documents a name of that form may be the user's own copy and stays;
// in the program's own folders a copy a person named by a word or a date
// ("<name>.backup", "<name>.Backup", "<name>.261201") stays too, as does
// the rare scratch file of the toolkit's whose random letters take that
// shape. Only a regular file (a link is not followed) of this user, other
// than the target itself, whose status changed more than a day ago by the
// program's clock is removed: a younger one may be the scratch file of
// another program saving the same file now. A removal the disk refuses is
// left for the next save. Commit and Staged::Commit call it once their new
// file is in place.
void RemoveLeftovers(const QString &target);

// Syncs folder, so that the names made or replaced in it stay after a power
// cut; false, with the system's reason (and errno), when the disk refuses.
bool SyncFolder(const QString &folder, QString *reason = nullptr);

// Why file could not be opened or written, as the file system says it. The
// toolkit says neither of a read-only file system ("Existing file ... is not
// writable") nor of a write cut short by a full disk ("Unknown error"): a file
// that did not open is asked whether it or its folder may be written, and one
// that did is offered one byte more into its scratch file, dropped anyway.
QString Reason(QSaveFile *file);

// Where a QSaveFile named path puts the file: the toolkit follows the links on
// the file's own name itself, by their decoded names (a target that is no
// valid text names another file then) with ".." taken by the name before it,
// up to 127 links; path itself when its name is no link.
QString Target(const QString &path);

// Why what path names, its links followed, is no file a save may take the place
// of: a folder, a device, a named pipe or a socket, in words that follow
// "Cannot write <path>: ". Empty when it is a regular file or nothing is there.
QString NotAFile(const QString &path);

}  // namespace SavedFile
