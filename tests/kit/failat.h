// The failure injector (kit/failat.c): chosen calls of one kind on files under
// one folder fail with a system error, nothing of them done, as a failing
// medium (EIO), a full disk (ENOSPC) or a read-only file system (EROFS) answers.
//
// A test program that injects into itself calls FailAt::Preload() first in
// main(): the program starts itself again with the injector preloaded, so
// that every call of the toolkit reaches it. A child of SaveChild gets it
// through SaveChild::Run.
#pragma once

#include <QString>

class QProcessEnvironment;

namespace FailAt {

// Which calls fail: a kind of kit/failat.c ("write", "sync", "rename",
// "unlink", "mkdir", "create", "link", "unnamed", "lock"), which of them ("3",
// "2-4", "2-", "every"), with which error ("EIO", "ENOSPC", "EROFS";
// "HOLD": the calls do not fail but wait until Release(), as on a folder
// that does not answer;
// "EOPNOTSUPP" for a disk that cannot make a file without a name; "ENOLCK" for
// a network folder whose lock service does not answer, "ESTALE" for a handle
// gone stale), on files below folder; with after, counted only from the
// moment a rename or link has named that file (the calls of a file written
// after it in the same folder); with thenCall, every call of that kind ("any":
// of every kind but "lock") after the first one made to fail (or let go after
// a HOLD) fails too, with thenError: a medium that goes on refusing; with noHardLinks, the folder's
// file system has none (a FAT stick): every second name given to a file
// below it is refused with EPERM, not counted as a failure made; with slowMs, each call chosen to
// fail takes that long before it refuses (with error "none", it is then done:
// a slow medium, not a failing one).
struct Spec {
    QString call;
    QString at = QStringLiteral("1");
    QString error = QStringLiteral("EIO");
    QString folder;
    QString after;
    QString thenCall;
    QString thenError = QStringLiteral("EIO");
    long slowMs = 0;
    bool noHardLinks = false;
    bool Empty() const { return call.isEmpty(); }
};

// Where the injector's library lies.
QString Library();

// Starts this program again under the injector unless it is loaded already;
// returns only then. Call first in main(), before anything reads the
// arguments or the environment.
void Preload(int argc, char *argv[]);

// True when the injector is loaded into this process.
bool Loaded();

// The variables that arm a child's injector with spec, and the library added
// to its preloaded ones.
void AddTo(QProcessEnvironment *environment, const Spec &spec);

// Armed in this process while it lives: the calls of spec fail, and the calls
// of every kind below spec's folder are counted.
class Fault
{
public:
    explicit Fault(const Spec &spec);
    Fault(const QString &folder, const QString &call, const QString &at = QStringLiteral("1"),
          const QString &error = QStringLiteral("EIO"));
    ~Fault();
    Fault(const Fault &) = delete;
    Fault &operator=(const Fault &) = delete;

    // False when the injector is not loaded: nothing fails.
    bool Armed() const { return m_armed; }
    // The calls of a kind since the fault was armed.
    long Count(const char *kind) const;
    // The calls made to fail.
    long Failed() const;
    // The calls that wait now on a HOLD.
    long Holding() const;
    // Lets the calls held go on; later calls no longer wait.
    void Release();

private:
    bool m_armed = false;
};

// Ends the failures armed in this process, by a Fault or by a parent that
// started it (a medium that recovered): later calls succeed.
void Disarm();

}  // namespace FailAt
