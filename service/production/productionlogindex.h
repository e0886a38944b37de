// The serials the yearly production logs name, kept between look-ups: each log
// is taken in whole once and then followed: once it has changed, its bytes are
// read again, and when those taken in before are still there as they were,
// only the lines appended after them (by this program or another bench) are
// taken in. The file on disk stays the record: a log that shrank, was replaced
// or rewritten is taken in whole again, and one not changed since its times
// say so is not read at all.
#pragma once

#include "platform/devicefile.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <mutex>

class ProductionLogIndex
{
public:
    // Whether name is that of a production log ("VexloManagerAdmin_*.csv",
    // letter case ignored).
    static bool IsLogName(const QString &name);

    // The Serial column of every line of the logs at paths that has the
    // logger's identity columns, with the log's path, in the order of paths
    // and lines. A log's separator is the one its column names are joined by;
    // a log without them is read with fallback. A log that cannot be read
    // (too large, not a regular file, a link) adds its reason to unreadable.
    QList<QPair<QString, QString>> Serials(const QStringList &paths, QChar fallback, QStringList *unreadable);

    // The same for every log below folder, sub-folders included. Logs once
    // read below folder that are no longer listed are forgotten.
    QList<QPair<QString, QString>> SerialsBelow(const QString &folder, QChar fallback, QStringList *unreadable);

    // Forgets logs below folder that paths does not list.
    void Forget(const QString &folder, const QStringList &paths);

    // The most a production log is read to: some hundred thousand lines.
    static constexpr qint64 kCap = 64 * 1024 * 1024;

private:
    struct Log {
        DeviceFile::FileIdentity seen;  // the file as it stood when last read
        qint64 readAt = 0;              // when, in nanoseconds of this computer's time
        qint64 indexedEnd = 0;          // the bytes of its whole lines, read into serials
        size_t indexedHash = 0;         // of those bytes
        QChar fallback;
        QChar separator;                // in force after indexedEnd
        QList<QString> serials;         // of the whole lines
        QList<QString> unended;         // of the last line, when it has no line end yet
    };

    // Brings the log at path up to date and appends its serials; false, with
    // error, when it cannot be read.
    bool Follow(const QString &path, QChar fallback, QList<QPair<QString, QString>> *serials, QString *error);

    // A standard mutex, whose order the thread checker sees.
    std::mutex m_mutex;
    QHash<QString, Log> m_logs;
};
