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
    memset(g_counts, 0, sizeof g_counts);
    WatchFolder(folder);
    g_killKind = -1;
    g_killAfter = 0;
    if (call && strcmp(call, "write") == 0)
        g_killKind = KindWrite;
    else if (call && strcmp(call, "sync") == 0)
        g_killKind = KindSync;
    else if (call && strcmp(call, "rename") == 0)
        g_killKind = KindRename;
    else if (call && strcmp(call, "unlink") == 0)
        g_killKind = KindUnlink;
    else if (call && strcmp(call, "link") == 0)
        g_killKind = KindLink;
    else if (call && strcmp(call, "renamed") == 0) {
        g_killKind = KindRename;
        g_killAfter = 1;
    }
    g_killAt = at ? atol(at) : 0;
    g_armed = g_folderLength > 0;
}

long vexlo_killat_count(const char *kind)
{
    if (strcmp(kind, "write") == 0)
        return g_counts[KindWrite];
    if (strcmp(kind, "sync") == 0)
        return g_counts[KindSync];
    if (strcmp(kind, "rename") == 0)
        return g_counts[KindRename];
    if (strcmp(kind, "unlink") == 0)
        return g_counts[KindUnlink];
    if (strcmp(kind, "link") == 0)
        return g_counts[KindLink];
    return -1;
}

/* Counts a call of the kind; true when this call is the one to kill at. */
static int Counts(int kind)
{
    ++g_counts[kind];
    return kind == g_killKind && g_counts[kind] == g_killAt;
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
    if (g_armed && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(write)(fd, data, size / 2);
        Kill();
    }
    return NEXT(write)(fd, data, size);
}

ssize_t writev(int fd, const struct iovec *parts, int count)
{
    if (g_armed && FdBelow(fd) && Counts(KindWrite)) {
        if (count > 0)
            NEXT(write)(fd, parts[0].iov_base, parts[0].iov_len / 2);
        Kill();
    }
    return NEXT(writev)(fd, parts, count);
}

ssize_t pwrite(int fd, const void *data, size_t size, off_t offset)
{
    if (g_armed && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(pwrite)(fd, data, size / 2, offset);
        Kill();
    }
    return NEXT(pwrite)(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void *data, size_t size, off64_t offset)
{
    if (g_armed && FdBelow(fd) && Counts(KindWrite)) {
        NEXT(pwrite64)(fd, data, size / 2, offset);
        Kill();
    }
    return NEXT(pwrite64)(fd, data, size, offset);
}

int fsync(int fd)
{
    if (g_armed && FdBelow(fd) && Counts(KindSync))
        Kill();
    return NEXT(fsync)(fd);
}

int fdatasync(int fd)
{
    if (g_armed && FdBelow(fd) && Counts(KindSync))
        Kill();
    return NEXT(fdatasync)(fd);
}

/* The rename of a save: killed before it, or right after it has been done. */
static int Renaming(int counted, int result)
{
    if (counted && g_killAfter)
        Kill();
    return result;
}

int rename(const char *from, const char *to)
{
    const int counted = g_armed && (PathBelow(AT_FDCWD, to) || PathBelow(AT_FDCWD, from)) && Counts(KindRename);
    if (counted && !g_killAfter)
        Kill();
    return Renaming(counted, NEXT(rename)(from, to));
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    const int counted = g_armed && (PathBelow(toDir, to) || PathBelow(fromDir, from)) && Counts(KindRename);
    if (counted && !g_killAfter)
        Kill();
    return Renaming(counted, NEXT(renameat)(fromDir, from, toDir, to));
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    const int counted = g_armed && (PathBelow(toDir, to) || PathBelow(fromDir, from)) && Counts(KindRename);
    if (counted && !g_killAfter)
        Kill();
    return Renaming(counted, NEXT(renameat2)(fromDir, from, toDir, to, flags));
}

int link(const char *from, const char *to)
{
    if (g_armed && PathBelow(AT_FDCWD, to) && Counts(KindLink))
        Kill();
    return NEXT(link)(from, to);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    /* A file opened without a name is named through its handle: the toolkit's
     * save puts its new file in place so. */
    if ((flags & AT_EMPTY_PATH) || (from && strncmp(from, "/proc/self/fd/", 14) == 0)) {
        const int counted = g_armed && PathBelow(toDir, to) && Counts(KindRename);
        if (counted && !g_killAfter)
            Kill();
        return Renaming(counted, NEXT(linkat)(fromDir, from, toDir, to, flags));
    }
    if (g_armed && PathBelow(toDir, to) && Counts(KindLink))
        Kill();
    return NEXT(linkat)(fromDir, from, toDir, to, flags);
}

int unlink(const char *path)
{
    if (g_armed && PathBelow(AT_FDCWD, path) && Counts(KindUnlink))
        Kill();
    return NEXT(unlink)(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    if (g_armed && !(flags & AT_REMOVEDIR) && PathBelow(dir, path) && Counts(KindUnlink))
        Kill();
    return NEXT(unlinkat)(dir, path, flags);
}
