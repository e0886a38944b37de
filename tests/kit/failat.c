/* Preloaded into a test's process: makes chosen calls of one kind on files
 * under one folder fail with an error the system gives, without doing
 * anything, the way a failing USB stick or network folder (EIO), a full disk
 * (ENOSPC) or a file system turned read-only (EROFS) answers.
 *
 *   VEXLO_FAILAT_FOLDER  only files below this folder count
 *   VEXLO_FAILAT_CALL    write   (write, writev, pwrite, pwritev)
 *                        sync    (fsync, fdatasync)
 *                        rename  (rename, renameat, renameat2, and linkat
 *                                 that gives a file made without a name,
 *                                 O_TMPFILE, its name)
 *                        link    (link, linkat that give a file that has a
 *                                 name a second one)
 *                        unlink  (unlink, unlinkat of a file)
 *                        mkdir   (mkdir, mkdirat)
 *                        create  (open, openat, creat with O_CREAT or
 *                                 O_TMPFILE: a file that may be made)
 *                        unnamed (open, openat with O_TMPFILE: a file made
 *                                 without a name; counted as a create too.
 *                                 Failed with EOPNOTSUPP or EISDIR, it is a
 *                                 disk that cannot make such files)
 *                        lock    (flock of a file: a network folder
 *                                 whose lock service does not answer,
 *                                 ENOLCK, or a handle gone stale, ESTALE)
 *                        none    (counts only)
 *   VEXLO_FAILAT_AT      N (the Nth call, from 1), N-M (the Nth to the Mth),
 *                        N- (the Nth and every later one), every
 *   VEXLO_FAILAT_ERRNO   EIO, ENOSPC, EROFS, EDQUOT, EACCES, EPERM, EOPNOTSUPP,
 *                        EISDIR, ESTALE, ENOLCK or a number; none: the
 *                        calls chosen are only slowed (VEXLO_FAILAT_SLOW_MS)
 *                        and then done, as a slow medium or network folder;
 *                        HOLD: the calls chosen do not fail but wait, as on
 *                        a folder that does not answer, until
 *                        vexlo_failat_release() (or a disarm) lets them go on
 *   VEXLO_FAILAT_AFTER   optional: nothing counts until a rename or link has
 *                        given this file its name (one file of a set written
 *                        after another in the same folder is aimed at)
 *   VEXLO_FAILAT_THEN_CALL   optional: once a call has been made to fail
 *                        (or let go after a HOLD), every later call of this kind (or of every kind
 *                        but lock: "any") fails too, as a medium that refuses one call
 *                        goes on refusing, or turns read-only
 *   VEXLO_FAILAT_THEN_ERRNO  the error of those later calls (EIO by default)
 *   VEXLO_FAILAT_NO_LINKS optional, 1: the files below the folder are on a
 *                        file system without hard links (a FAT stick): every
 *                        second name of a named file is refused with EPERM,
 *                        whatever the count, and is not a failure made
 *   VEXLO_FAILAT_SLOW_MS optional: the calls chosen to fail take this long
 *                        before they refuse, as a failing medium does (another
 *                        program goes on meanwhile)
 *
 * Nothing counts before the process calls vexlo_failat_arm() (which reads the
 * variables) or vexlo_failat_set() (which is given them, the file to wait for
 * and the calls that fail after the first given before by vexlo_failat_after()
 * and vexlo_failat_then()), so the set-up of the
 * process stays out of the count; vexlo_failat_disarm() ends the failures and
 * the count. vexlo_failat_count() gives the calls of a kind since arming,
 * vexlo_failat_failed() how many were made to fail, vexlo_failat_holding()
 * how many wait now on a HOLD. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include "watchedfolder.h"

enum Kind {
    KindWrite,
    KindSync,
    KindRename,
    KindUnlink,
    KindMkdir,
    KindCreate,
    KindLink,
    KindUnnamed,
    KindLock,
    KindCount
};

static const char *const g_kindNames[KindCount] = {"write",  "sync", "rename",  "unlink", "mkdir",
                                                   "create", "link", "unnamed", "lock"};

static int g_armed;
static long g_counts[KindCount];
static long g_failed;
static int g_failKind = -1;
static long g_failFrom;
static long g_failTo;
static int g_failErrno = EIO;
/* The file whose naming starts the count; empty: counting starts when armed. */
static char g_after[PATH_MAX];
static int g_afterNamed;
/* The kind that fails once a call has failed: -1 none, KindCount every kind. */
static int g_thenKind = -1;
static int g_thenErrno = EIO;
static long g_slowMs;
/* The folder's file system has no hard links. */
static int g_noLinks;
/* The error that is none: the calls chosen wait while g_held. */
enum { HoldErrno = -1 };
static int g_held;
/* A call held has been let go: the calls of the then kind fail from now on. */
static int g_heldDone;
/* Calls of any thread between their first look at the settings and their
 * last: the settings are changed only while none is. */
static long g_inside;
static long g_holding;

static int KindNamed(const char *name)
{
    for (int kind = 0; kind < KindCount; ++kind)
        if (name && strcmp(name, g_kindNames[kind]) == 0)
            return kind;
    return -1;
}

static int ErrnoNamed(const char *name)
{
    static const struct {
        const char *name;
        int value;
    } known[] = {{"EIO", EIO},       {"ENOSPC", ENOSPC}, {"EROFS", EROFS},
                 {"EDQUOT", EDQUOT}, {"EACCES", EACCES}, {"EPERM", EPERM},
                 {"EOPNOTSUPP", EOPNOTSUPP}, {"EISDIR", EISDIR}, {"ESTALE", ESTALE},
                 {"ENOLCK", ENOLCK}};
    if (!name || !*name)
        return EIO;
    if (strcmp(name, "HOLD") == 0)
        return HoldErrno;
    for (size_t i = 0; i < sizeof known / sizeof known[0]; ++i)
        if (strcmp(name, known[i].name) == 0)
            return known[i].value;
    /* "none": the chosen calls are only slow (VEXLO_FAILAT_SLOW_MS), then done. */
    if (strcmp(name, "none") == 0)
        return 0;
    const int number = atoi(name);
    return number > 0 ? number : EIO;
}

/* "N", "N-M", "N-" or "every" into the first and last call that fail; a last
 * of 0 has no end. Nothing fails for what cannot be read. */
static void ParseAt(const char *at)
{
    g_failFrom = 0;
    g_failTo = -1;
    if (!at || !*at)
        return;
    if (strcmp(at, "every") == 0) {
        g_failFrom = 1;
        g_failTo = 0;
        return;
    }
    char *end = NULL;
    const long from = strtol(at, &end, 10);
    if (from < 1)
        return;
    if (*end == 0) {
        g_failFrom = from;
        g_failTo = from;
    } else if (*end == '-' && end[1] == 0) {
        g_failFrom = from;
        g_failTo = 0;
    } else if (*end == '-') {
        const long to = strtol(end + 1, &end, 10);
        if (*end == 0 && to >= from) {
            g_failFrom = from;
            g_failTo = to;
        }
    }
}

void vexlo_failat_disarm(void)
{
    __atomic_store_n(&g_armed, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_held, 0, __ATOMIC_SEQ_CST);
    /* The settings change only once no call of another thread looks at them. */
    const struct timespec tick = {0, 100000L};
    while (__atomic_load_n(&g_inside, __ATOMIC_SEQ_CST) > 0)
        nanosleep(&tick, NULL);
}

/* The calls held go on, and later ones no longer wait. */
void vexlo_failat_release(void)
{
    __atomic_store_n(&g_held, 0, __ATOMIC_SEQ_CST);
}

long vexlo_failat_holding(void)
{
    return __atomic_load_n(&g_holding, __ATOMIC_SEQ_CST);
}

void vexlo_failat_set(const char *folder, const char *call, const char *at, const char *error)
{
    vexlo_failat_disarm();
    memset(g_counts, 0, sizeof g_counts);
    g_failed = 0;
    WatchFolder(folder);
    /* The folder "/" is every file. */
    if (g_folderLength == 1 && g_folder[0] == '/')
        g_folderLength = 0;
    g_failKind = KindNamed(call);
    ParseAt(at);
    g_failErrno = ErrnoNamed(error);
    __atomic_store_n(&g_held, g_failErrno == HoldErrno, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_afterNamed, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_heldDone, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_armed, folder && *folder, __ATOMIC_SEQ_CST);
}

/* Called while disarmed, before vexlo_failat_set(); kept for every later set. */
void vexlo_failat_after(const char *path)
{
    /* By its real name when it is there already, as the calls will name it. */
    if (!path || !*path) {
        g_after[0] = 0;
    } else if (!realpath(path, g_after)) {
        snprintf(g_after, sizeof g_after, "%s", path);
    }
    __atomic_store_n(&g_afterNamed, 0, __ATOMIC_SEQ_CST);
}

/* Called while disarmed, before vexlo_failat_set(); kept for every later set. */
void vexlo_failat_then(const char *call, const char *error)
{
    g_thenKind = call && strcmp(call, "any") == 0 ? KindCount : KindNamed(call);
    g_thenErrno = ErrnoNamed(error);
}

/* Called while disarmed, before vexlo_failat_set(); kept for every later set. */
void vexlo_failat_slow(long ms)
{
    g_slowMs = ms > 0 ? ms : 0;
}

/* Called while disarmed, before vexlo_failat_set(); kept for every later set. */
void vexlo_failat_nolinks(int none)
{
    g_noLinks = none != 0;
}

void vexlo_failat_arm(void)
{
    vexlo_failat_disarm();
    vexlo_failat_nolinks(getenv("VEXLO_FAILAT_NO_LINKS") ? atoi(getenv("VEXLO_FAILAT_NO_LINKS")) : 0);
    vexlo_failat_slow(getenv("VEXLO_FAILAT_SLOW_MS") ? atol(getenv("VEXLO_FAILAT_SLOW_MS")) : 0);
    vexlo_failat_after(getenv("VEXLO_FAILAT_AFTER"));
    vexlo_failat_then(getenv("VEXLO_FAILAT_THEN_CALL"), getenv("VEXLO_FAILAT_THEN_ERRNO"));
    vexlo_failat_set(getenv("VEXLO_FAILAT_FOLDER"), getenv("VEXLO_FAILAT_CALL"), getenv("VEXLO_FAILAT_AT"),
                     getenv("VEXLO_FAILAT_ERRNO"));
}

long vexlo_failat_count(const char *kind)
{
    const int index = KindNamed(kind);
    return index < 0 ? -1 : __atomic_load_n(&g_counts[index], __ATOMIC_SEQ_CST);
}

long vexlo_failat_failed(void)
{
    return __atomic_load_n(&g_failed, __ATOMIC_SEQ_CST);
}

/* Counts a call of the kind; true, with errno set, when this call fails. */
static int Fails(int kind)
{
    const long count = __atomic_add_fetch(&g_counts[kind], 1, __ATOMIC_SEQ_CST);
    if (g_thenKind >= 0 && ((g_thenKind == KindCount && kind != KindLock) || g_thenKind == kind)
        && (__atomic_load_n(&g_failed, __ATOMIC_SEQ_CST) > 0 || __atomic_load_n(&g_heldDone, __ATOMIC_SEQ_CST))) {
        __atomic_add_fetch(&g_failed, 1, __ATOMIC_SEQ_CST);
        errno = g_thenErrno;
        return 1;
    }
    if (kind != g_failKind || g_failFrom < 1 || count < g_failFrom || (g_failTo > 0 && count > g_failTo))
        return 0;
    if (g_failErrno == HoldErrno) {
        /* Counted as held, not failed: the call then goes on. */
        const struct timespec tick = {0, 1000000L};
        __atomic_add_fetch(&g_holding, 1, __ATOMIC_SEQ_CST);
        while (__atomic_load_n(&g_held, __ATOMIC_SEQ_CST))
            nanosleep(&tick, NULL);
        __atomic_sub_fetch(&g_holding, 1, __ATOMIC_SEQ_CST);
        __atomic_store_n(&g_heldDone, 1, __ATOMIC_SEQ_CST);
        return 0;
    }
    if (g_slowMs > 0) {
        const struct timespec wait = {g_slowMs / 1000, (g_slowMs % 1000) * 1000000L};
        nanosleep(&wait, NULL);
    }
    if (g_failErrno == 0)
        return 0;
    __atomic_add_fetch(&g_failed, 1, __ATOMIC_SEQ_CST);
    errno = g_failErrno;
    return 1;
}

static void Enter(void)
{
    __atomic_add_fetch(&g_inside, 1, __ATOMIC_SEQ_CST);
}

static int Leave(int result)
{
    __atomic_sub_fetch(&g_inside, 1, __ATOMIC_SEQ_CST);
    return result;
}

/* A child made by fork alone has only the thread that forked: no call of
 * another thread is inside there. */
static void NoneInside(void)
{
    __atomic_store_n(&g_inside, 0, __ATOMIC_SEQ_CST);
}

__attribute__((constructor)) static void ForgetOthersInChildren(void)
{
    pthread_atfork(NULL, NULL, NoneInside);
}

static int Armed(void)
{
    return __atomic_load_n(&g_armed, __ATOMIC_SEQ_CST)
           && (g_after[0] == 0 || __atomic_load_n(&g_afterNamed, __ATOMIC_SEQ_CST));
}

/* After a rename or link that succeeded: the count starts once it has named
 * the file waited for. */
static int Named(int result, int dir, const char *path)
{
    char full[PATH_MAX];
    Enter();
    if (result == 0 && __atomic_load_n(&g_armed, __ATOMIC_SEQ_CST) && g_after[0] != 0
        && FullPath(dir, path, full) && strcmp(full, g_after) == 0)
        __atomic_store_n(&g_afterNamed, 1, __ATOMIC_SEQ_CST);
    Leave(0);
    return result;
}

#define NEXT(name) ((name##_t)dlsym(RTLD_NEXT, #name))

typedef ssize_t (*write_t)(int, const void *, size_t);
typedef ssize_t (*writev_t)(int, const struct iovec *, int);
typedef ssize_t (*pwrite_t)(int, const void *, size_t, off_t);
typedef ssize_t (*pwrite64_t)(int, const void *, size_t, off64_t);
typedef ssize_t (*pwritev_t)(int, const struct iovec *, int, off_t);
typedef ssize_t (*pwritev64_t)(int, const struct iovec *, int, off64_t);
typedef int (*fsync_t)(int);
typedef int (*fdatasync_t)(int);
typedef int (*rename_t)(const char *, const char *);
typedef int (*renameat_t)(int, const char *, int, const char *);
typedef int (*renameat2_t)(int, const char *, int, const char *, unsigned int);
typedef int (*link_t)(const char *, const char *);
typedef int (*linkat_t)(int, const char *, int, const char *, int);
typedef int (*unlink_t)(const char *);
typedef int (*unlinkat_t)(int, const char *, int);
typedef int (*mkdir_t)(const char *, mode_t);
typedef int (*mkdirat_t)(int, const char *, mode_t);
typedef int (*open_t)(const char *, int, ...);
typedef int (*open64_t)(const char *, int, ...);
typedef int (*openat_t)(int, const char *, int, ...);
typedef int (*openat64_t)(int, const char *, int, ...);
typedef int (*creat_t)(const char *, mode_t);
typedef int (*creat64_t)(const char *, mode_t);
typedef int (*__open_2_t)(const char *, int);
typedef int (*__open64_2_t)(const char *, int);
typedef int (*__openat_2_t)(int, const char *, int);
typedef int (*__openat64_2_t)(int, const char *, int);

#define FAILS_ON_FD(fd, kind) (Enter(), Leave(Armed() && FdBelow(fd) && Fails(kind)))

ssize_t write(int fd, const void *data, size_t size)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(write)(fd, data, size);
}

ssize_t writev(int fd, const struct iovec *parts, int count)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(writev)(fd, parts, count);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(pwrite)(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(pwrite64)(fd, data, size, offset);
}

ssize_t pwritev(int fd, const struct iovec *parts, int count, off_t offset)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(pwritev)(fd, parts, count, offset);
}

ssize_t pwritev64(int fd, const struct iovec *parts, int count, off64_t offset)
{
    return FAILS_ON_FD(fd, KindWrite) ? -1 : NEXT(pwritev64)(fd, parts, count, offset);
}

int fsync(int fd)
{
    return FAILS_ON_FD(fd, KindSync) ? -1 : NEXT(fsync)(fd);
}

int fdatasync(int fd)
{
    return FAILS_ON_FD(fd, KindSync) ? -1 : NEXT(fdatasync)(fd);
}

typedef int (*flock_t)(int, int);

/* Letting go of a lock never fails: only a lock asked for does. */
int flock(int fd, int operation)
{
    return !(operation & LOCK_UN) && FAILS_ON_FD(fd, KindLock) ? -1 : NEXT(flock)(fd, operation);
}

#define FAILS_ON_PATHS(dirA, a, dirB, b, kind) \
    (Enter(), Leave(Armed() && (PathBelow(dirA, a) || PathBelow(dirB, b)) && Fails(kind)))

int rename(const char *from, const char *to)
{
    return FAILS_ON_PATHS(AT_FDCWD, to, AT_FDCWD, from, KindRename) ? -1 : Named(NEXT(rename)(from, to), AT_FDCWD, to);
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    return FAILS_ON_PATHS(toDir, to, fromDir, from, KindRename) ? -1
                                                                 : Named(NEXT(renameat)(fromDir, from, toDir, to), toDir, to);
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    return FAILS_ON_PATHS(toDir, to, fromDir, from, KindRename)
               ? -1
               : Named(NEXT(renameat2)(fromDir, from, toDir, to, flags), toDir, to);
}

/* A second name below the folder on a file system without hard links:
 * refused as such a file system refuses it, counted as a call. */
static int WithoutLinks(int dir, const char *path)
{
    Enter();
    if (!__atomic_load_n(&g_armed, __ATOMIC_SEQ_CST) || !g_noLinks || !PathBelow(dir, path))
        return Leave(0);
    __atomic_add_fetch(&g_counts[KindLink], 1, __ATOMIC_SEQ_CST);
    errno = EPERM;
    return Leave(1);
}

int link(const char *from, const char *to)
{
    if (WithoutLinks(AT_FDCWD, to))
        return -1;
    return FAILS_ON_PATHS(AT_FDCWD, to, AT_FDCWD, to, KindLink) ? -1 : Named(NEXT(link)(from, to), AT_FDCWD, to);
}

/* A file opened without a name is named through its handle. */
static int NamesUnnamed(const char *from, int flags)
{
    return (flags & AT_EMPTY_PATH) || (from && strncmp(from, "/proc/self/fd/", 14) == 0);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    const int kind = NamesUnnamed(from, flags) ? KindRename : KindLink;
    if (kind == KindLink && WithoutLinks(toDir, to))
        return -1;
    return FAILS_ON_PATHS(toDir, to, toDir, to, kind) ? -1
                                                       : Named(NEXT(linkat)(fromDir, from, toDir, to, flags), toDir, to);
}

int unlink(const char *path)
{
    return FAILS_ON_PATHS(AT_FDCWD, path, AT_FDCWD, path, KindUnlink) ? -1 : NEXT(unlink)(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    if ((Enter(), Leave(Armed() && !(flags & AT_REMOVEDIR) && PathBelow(dir, path) && Fails(KindUnlink))))
        return -1;
    return NEXT(unlinkat)(dir, path, flags);
}

int mkdir(const char *path, mode_t mode)
{
    return FAILS_ON_PATHS(AT_FDCWD, path, AT_FDCWD, path, KindMkdir) ? -1 : NEXT(mkdir)(path, mode);
}

int mkdirat(int dir, const char *path, mode_t mode)
{
    return FAILS_ON_PATHS(dir, path, dir, path, KindMkdir) ? -1 : NEXT(mkdirat)(dir, path, mode);
}

static int Creates(int flags)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

#define MODE_OF(flags, mode)                   \
    do {                                       \
        if (Creates(flags)) {                  \
            va_list arguments;                 \
            va_start(arguments, flags);        \
            mode = va_arg(arguments, mode_t);  \
            va_end(arguments);                 \
        }                                      \
    } while (0)

static int Unnamed(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE;
}

#define FAILS_TO_CREATE(dir, path, flags)                                  \
    (Creates(flags) && (FAILS_ON_PATHS(dir, path, dir, path, KindCreate) \
                        || (Unnamed(flags) && FAILS_ON_PATHS(dir, path, dir, path, KindUnnamed))))

int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    MODE_OF(flags, mode);
    return FAILS_TO_CREATE(AT_FDCWD, path, flags) ? -1 : NEXT(open)(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    mode_t mode = 0;
    MODE_OF(flags, mode);
    return FAILS_TO_CREATE(AT_FDCWD, path, flags) ? -1 : NEXT(open64)(path, flags, mode);
}

int openat(int dir, const char *path, int flags, ...)
{
    mode_t mode = 0;
    MODE_OF(flags, mode);
    return FAILS_TO_CREATE(dir, path, flags) ? -1 : NEXT(openat)(dir, path, flags, mode);
}

int openat64(int dir, const char *path, int flags, ...)
{
    mode_t mode = 0;
    MODE_OF(flags, mode);
    return FAILS_TO_CREATE(dir, path, flags) ? -1 : NEXT(openat64)(dir, path, flags, mode);
}

int creat(const char *path, mode_t mode)
{
    return FAILS_ON_PATHS(AT_FDCWD, path, AT_FDCWD, path, KindCreate) ? -1 : NEXT(creat)(path, mode);
}

int creat64(const char *path, mode_t mode)
{
    return FAILS_ON_PATHS(AT_FDCWD, path, AT_FDCWD, path, KindCreate) ? -1 : NEXT(creat64)(path, mode);
}

/* What a caller built with _FORTIFY_SOURCE calls for an open without a mode. */
int __open_2(const char *path, int flags)
{
    return FAILS_TO_CREATE(AT_FDCWD, path, flags) ? -1 : NEXT(__open_2)(path, flags);
}

int __open64_2(const char *path, int flags)
{
    return FAILS_TO_CREATE(AT_FDCWD, path, flags) ? -1 : NEXT(__open64_2)(path, flags);
}

int __openat_2(int dir, const char *path, int flags)
{
    return FAILS_TO_CREATE(dir, path, flags) ? -1 : NEXT(__openat_2)(dir, path, flags);
}

int __openat64_2(int dir, const char *path, int flags)
{
    return FAILS_TO_CREATE(dir, path, flags) ? -1 : NEXT(__openat64_2)(dir, path, flags);
}
