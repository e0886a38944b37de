/* Preloaded into a test's child process: ends the process with SIGKILL at the
 * Nth call of one kind on a file under one folder, the way a power cut or a
 * killed program stops a save at that moment.
 *
 *   VEXLO_KILLAT_FOLDER  only files below this folder count
 *   VEXLO_KILLAT_CALL    write   (write, writev, pwrite: half the bytes of the
 *                                 Nth call reach the file, then the kill)
 *                        sync    (fsync, fdatasync: killed before it)
 *                        rename  (rename, renameat, renameat2, and linkat
 *                                 that gives a file made without a name,
 *                                 O_TMPFILE, its name: killed before it)
 *                        renamed (the same calls: killed right after the Nth
 *                                 one has been done)
 *                        unlink  (unlink, unlinkat of a file: killed before it)
 *                        link    (link, linkat that give a file that has a
 *                                 name a second one: killed before it)
 *                        none    (counts only)
 *   VEXLO_KILLAT_AT      N, counted from 1
 *
 * Nothing counts before the process calls vexlo_killat_arm(), so the set-up of
 * the child stays out of the count; vexlo_killat_count() gives the calls of a
 * kind since then. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include "watchedfolder.h"

enum Kind { KindWrite, KindSync, KindRename, KindUnlink, KindLink, KindCount };

/* Read by every thread that writes; set once the rest of the arming is in
 * place, so that a thread seeing it armed sees the folder and the kill too. */
static int g_armed;
static long g_counts[KindCount];
static int g_killKind = -1;
static int g_killAfter;
static long g_killAt;

void vexlo_killat_arm(void)
{
    const char *folder = getenv("VEXLO_KILLAT_FOLDER");
    const char *call = getenv("VEXLO_KILLAT_CALL");
    const char *at = getenv("VEXLO_KILLAT_AT");
    __atomic_store_n(&g_armed, 0, __ATOMIC_SEQ_CST);
    for (int kind = 0; kind < KindCount; ++kind)
        __atomic_store_n(&g_counts[kind], 0, __ATOMIC_SEQ_CST);
    WatchFolder(folder);
    int kind = -1;
    int after = 0;
    if (call && strcmp(call, "write") == 0)
        kind = KindWrite;
    else if (call && strcmp(call, "sync") == 0)
        kind = KindSync;
    else if (call && strcmp(call, "rename") == 0)
        kind = KindRename;
    else if (call && strcmp(call, "unlink") == 0)
        kind = KindUnlink;
    else if (call && strcmp(call, "link") == 0)
        kind = KindLink;
    else if (call && strcmp(call, "renamed") == 0) {
        kind = KindRename;
        after = 1;
    }
    __atomic_store_n(&g_killKind, kind, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_killAfter, after, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_killAt, at ? atol(at) : 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&g_armed, g_folderLength > 0, __ATOMIC_RELEASE);
}

static int KillsAfter(void)
{
    return __atomic_load_n(&g_killAfter, __ATOMIC_SEQ_CST);
}

static int Armed(void)
{
    return __atomic_load_n(&g_armed, __ATOMIC_ACQUIRE);
}

long vexlo_killat_count(const char *kind)
{
    if (strcmp(kind, "write") == 0)
        return __atomic_load_n(&g_counts[KindWrite], __ATOMIC_SEQ_CST);
    if (strcmp(kind, "sync") == 0)
        return __atomic_load_n(&g_counts[KindSync], __ATOMIC_SEQ_CST);
    if (strcmp(kind, "rename") == 0)
        return __atomic_load_n(&g_counts[KindRename], __ATOMIC_SEQ_CST);
    if (strcmp(kind, "unlink") == 0)
        return __atomic_load_n(&g_counts[KindUnlink], __ATOMIC_SEQ_CST);
    if (strcmp(kind, "link") == 0)
        return __atomic_load_n(&g_counts[KindLink], __ATOMIC_SEQ_CST);
    return -1;
}

/* Counts a call of the kind; true when this call is the one to kill at. */
static int Counts(int kind)
{
    const long count = __atomic_add_fetch(&g_counts[kind], 1, __ATOMIC_SEQ_CST);
    return kind == __atomic_load_n(&g_killKind, __ATOMIC_SEQ_CST)
           && count == __atomic_load_n(&g_killAt, __ATOMIC_SEQ_CST);
}

static void Kill(void)
{
    kill(getpid(), SIGKILL);
    for (;;)
        pause();
}

#define NEXT(name) ((name##_t)dlsym(RTLD_NEXT, #name))

typedef ssize_t (*write_t)(int, const void *, size_t);
typedef ssize_t (*writev_t)(int, const struct iovec *, int);
typedef ssize_t (*pwrite_t)(int, const void *, size_t, off_t);
typedef ssize_t (*pwrite64_t)(int, const void *, size_t, off64_t);
typedef int (*fsync_t)(int);
typedef int (*fdatasync_t)(int);
typedef int (*rename_t)(const char *, const char *);
typedef int (*renameat_t)(int, const char *, int, const char *);
typedef int (*renameat2_t)(int, const char *, int, const char *, unsigned int);
typedef int (*link_t)(const char *, const char *);
typedef int (*linkat_t)(int, const char *, int, const char *, int);
typedef int (*unlink_t)(const char *);
typedef int (*unlinkat_t)(int, const char *, int);

ssize_t write(int fd, const void *data, size_t size)
{
    if (Armed() && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(write)(fd, data, size / 2);
        Kill();
    }
    return NEXT(write)(fd, data, size);
}

ssize_t writev(int fd, const struct iovec *parts, int count)
{
    if (Armed() && FdBelow(fd) && Counts(KindWrite)) {
        if (count > 0)
            NEXT(write)(fd, parts[0].iov_base, parts[0].iov_len / 2);
        Kill();
    }
    return NEXT(writev)(fd, parts, count);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    if (Armed() && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(pwrite)(fd, data, size / 2, offset);
        Kill();
    }
    return NEXT(pwrite)(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset)
{
    if (Armed() && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(pwrite64)(fd, data, size / 2, offset);
        Kill();
    }
    return NEXT(pwrite64)(fd, data, size, offset);
}

int fsync(int fd)
{
    if (Armed() && FdBelow(fd) && Counts(KindSync))
        Kill();
    return NEXT(fsync)(fd);
}

int fdatasync(int fd)
{
    if (Armed() && FdBelow(fd) && Counts(KindSync))
        Kill();
    return NEXT(fdatasync)(fd);
}

/* The rename of a save: killed before it, or right after it has been done. */
static int Renaming(int counted, int result)
{
    if (counted && KillsAfter())
        Kill();
    return result;
}

int rename(const char *from, const char *to)
{
    const int counted = Armed() && (PathBelow(AT_FDCWD, to) || PathBelow(AT_FDCWD, from)) && Counts(KindRename);
    if (counted && !KillsAfter())
        Kill();
    return Renaming(counted, NEXT(rename)(from, to));
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    const int counted = Armed() && (PathBelow(toDir, to) || PathBelow(fromDir, from)) && Counts(KindRename);
    if (counted && !KillsAfter())
        Kill();
    return Renaming(counted, NEXT(renameat)(fromDir, from, toDir, to));
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    const int counted = Armed() && (PathBelow(toDir, to) || PathBelow(fromDir, from)) && Counts(KindRename);
    if (counted && !KillsAfter())
        Kill();
    return Renaming(counted, NEXT(renameat2)(fromDir, from, toDir, to, flags));
}

int link(const char *from, const char *to)
{
    if (Armed() && PathBelow(AT_FDCWD, to) && Counts(KindLink))
        Kill();
    return NEXT(link)(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    /* A file opened without a name is named through its handle: the toolkit's
     * save puts its new file in place so. */
    if ((flags & AT_EMPTY_PATH) || (from && strncmp(from, "/proc/self/fd/", 14) == 0)) {
        const int counted = Armed() && PathBelow(toDir, to) && Counts(KindRename);
        if (counted && !KillsAfter())
            Kill();
        return Renaming(counted, NEXT(linkat)(fromDir, from, toDir, to, flags));
    }
    if (Armed() && PathBelow(toDir, to) && Counts(KindLink))
        Kill();
    return NEXT(linkat)(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    if (Armed() && PathBelow(AT_FDCWD, path) && Counts(KindUnlink))
        Kill();
    return NEXT(unlink)(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    if (Armed() && !(flags & AT_REMOVEDIR) && PathBelow(dir, path) && Counts(KindUnlink))
        Kill();
    return NEXT(unlinkat)(dir, path, flags);
}
