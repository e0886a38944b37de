/*
 * Turns an error number or an error text into words for the user through one table of known
 * reasons. One overload searches it by number, the other by English text, and a hit from either
 * goes through Translated. A miss is no failure: the caller gets the system's text, or its own
 * text back.
 */
#include "platform/systemreason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// The text serves twice, as what the second overload compares with and as the source text of the
// translation, so a changed word breaks both lookups.
struct Known {
    int err;
    const char *text;  // the C library's own words, as the catalogues hold them
};

// The reasons of files, folders and devices: a failing or full medium, a
// read-only or shared folder, a logger pulled out, a home folder on a network.
const Known kKnown[] = {
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "Input/output error")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "Read-only file system")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "No such file or directory")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "Is a directory")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "File exists")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemReason", "Too many levels of symbolic links")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemReason", "File too large")},
    {ESTALE, QT_TRANSLATE_NOOP("SystemReason", "Stale file handle")},
    {ENOLCK, QT_TRANSLATE_NOOP("SystemReason", "No locks available")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemReason", "No such device or address")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemReason", "No such device")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "Device or resource busy")},
};

QString Translated(const char *text)
{
    return QCoreApplication::translate("SystemReason", text);
}

}  // namespace

QString SystemReason::Of(int err)
{
    for (const Known &known : kKnown)
        if (known.err == err)
            return Translated(known.text);
    // strerror answers in the locale's encoding; the conversion also copies the text out of a
    // buffer a later call may overwrite.
    return QString::fromLocal8Bit(std::strerror(err));
}

QString SystemReason::Of(const QString &toolkitReason)
{
    // The whole text must match: "File exists" is translated, "File exists: a.ini" is not.
    for (const Known &known : kKnown)
        if (toolkitReason == QLatin1String(known.text))
            return Translated(known.text);
    return toolkitReason;
}
