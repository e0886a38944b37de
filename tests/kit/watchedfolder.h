/* The folder a preloaded kit (killat.c, failat.c) watches, and whether a
 * path, an open file or a path relative to a folder lies below it. Each kit
 * is its own module with its own copy. */
#pragma once

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char g_folder[PATH_MAX];
static size_t g_folderLength;

/* The folder by its real name, as the system names the files below it. The
 * same folder watched again is left as it is, as other threads may be
 * reading it. */
static void WatchFolder(const char *folder)
{
    char named[PATH_MAX];
    named[0] = 0;
    if (folder && !realpath(folder, named))
        snprintf(named, sizeof named, "%s", folder);
    if (strcmp(named, g_folder) == 0)
        return;
    memcpy(g_folder, named, sizeof named);
    g_folderLength = strlen(g_folder);
}

static int Below(const char *path)
{
    return strncmp(path, g_folder, g_folderLength) == 0
           && (path[g_folderLength] == '/' || path[g_folderLength] == 0);
}

static int FdBelow(int fd)
{
    char link[64];
    char target[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return 0;
    target[length] = 0;
    return Below(target);
}

/* A path as the call names it, made absolute against its folder into full
 * (PATH_MAX bytes); links in it are not followed, as the folder is usually
 * named without them. False when the folder cannot be named. */
static int FullPath(int dirFd, const char *path, char *full)
{
    if (!path)
        return 0;
    if (path[0] == '/') {
        snprintf(full, PATH_MAX, "%s", path);
        return 1;
    }
    if (dirFd == AT_FDCWD) {
        if (!getcwd(full, PATH_MAX))
            return 0;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", dirFd);
        const ssize_t length = readlink(link, full, PATH_MAX - 1);
        if (length <= 0)
            return 0;
        full[length] = 0;
    }
    const size_t used = strlen(full);
    snprintf(full + used, PATH_MAX - used, "/%s", path);
    return 1;
}

static int PathBelow(int dirFd, const char *path)
{
    char full[PATH_MAX];
    return FullPath(dirFd, path, full) && Below(full);
}
