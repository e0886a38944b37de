// ProductionLogIndex: the production logs' serials, read once and followed.
#include "service/production/productionlogindex.h"

#include <QDirIterator>
#include <QSet>
#include <QStringDecoder>

#include <chrono>

namespace {

// How long after its last change a log must have been read for its times to
// tell any later change: longer than the coarsest time step of a file system
// (two seconds).
constexpr qint64 kSettle = qint64(3) * 1000 * 1000 * 1000;
constexpr size_t kSeed = 0x76786c6fu;

const QLatin1String kLogStart("VexloManagerAdmin_");
const QLatin1String kLogEnd(".csv");

// The cells of one line of a production log, read as the log writes them:
// separated by separator, a cell in double quotes when it holds one (an inner
// quote doubled).
QStringList LogCells(const QString &line, QChar separator)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"') && cell.isEmpty()) {
            quoted = true;
        } else if (c == separator) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

// Reads one line: the column names set the separator of the lines after them;
// a line with the logger's identity columns adds its serial.
void ReadLine(QString line, QChar *separator, QList<QString> *serials)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.startsWith(QLatin1String("Date")) && line.size() > 4 && line.mid(5, 4) == QLatin1String("Name")) {
        *separator = line.at(4);
        return;
    }
    const QStringList cells = LogCells(line, *separator);
    if (cells.size() >= 15 && !cells.at(2).isEmpty())
        serials->append(cells.at(2));
}

// The text of bytes that start at offset in the log. A byte order mark opening
// the file is no part of its text; one further on is a character of its line.
QString Decoded(const QByteArray &bytes, qint64 offset)
{
    if (offset == 0)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

}  // namespace

bool ProductionLogIndex::IsLogName(const QString &name)
{
    return name.size() >= kLogStart.size() + kLogEnd.size() && name.startsWith(kLogStart, Qt::CaseInsensitive)
           && name.endsWith(kLogEnd, Qt::CaseInsensitive);
}

QList<QPair<QString, QString>> ProductionLogIndex::Serials(const QStringList &paths, QChar fallback,
                                                           QStringList *unreadable)
{
    QList<QPair<QString, QString>> serials;
    for (const QString &path : paths) {
        QString error;
        if (!Follow(path, fallback, &serials, &error) && unreadable)
            unreadable->append(error);
    }
    return serials;
}

QList<QPair<QString, QString>> ProductionLogIndex::SerialsBelow(const QString &folder, QChar fallback,
                                                                QStringList *unreadable)
{
    // A link or a named pipe under a log's name is listed too, to be refused
    // by the read: skipped, a log it stands for would go unread.
    QStringList logs;
    QDirIterator it(folder, {QStringLiteral("VexloManagerAdmin_*.csv")}, QDir::Files | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        logs << it.next();
    Forget(folder, logs);
    return Serials(logs, fallback, unreadable);
}

void ProductionLogIndex::Forget(const QString &folder, const QStringList &paths)
{
    const QString below = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QSet<QString> listed(paths.cbegin(), paths.cend());
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (auto log = m_logs.begin(); log != m_logs.end();) {
        if (log.key().startsWith(below) && !listed.contains(log.key()))
            log = m_logs.erase(log);
        else
            ++log;
    }
}

bool ProductionLogIndex::Follow(const QString &path, QChar fallback, QList<QPair<QString, QString>> *serials,
                                QString *error)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_logs.constFind(path);
    const bool wasKnown = found != m_logs.cend() && found->fallback == fallback;
    Log log = wasKnown ? *found : Log();
    // The file's own times are compared with this computer's time, not with the
    // program's clock.
    const qint64 readAt = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    bool read = false;
    // A log is taken as unchanged without reading it only when it is the same
    // file, as large, with the same times, and was read well after its last
    // change: a change made since then would have given it other times.
    const auto need = [&](const DeviceFile::FileIdentity &now) {
        const DeviceFile::FileIdentity &seen = log.seen;
        const bool unchanged = wasKnown && now.device == seen.device && now.inode == seen.inode
                               && now.size == seen.size && now.modified == seen.modified
                               && now.changed == seen.changed
                               && log.readAt - qMax(seen.modified, seen.changed) > kSettle;
        read = !unchanged;
        return read;
    };
    QByteArray bytes;
    DeviceFile::FileIdentity opened;
    if (!DeviceFile::ReadCappedIfNeeded(path, kCap, need, &bytes, &opened, error)) {
        m_logs.remove(path);
        return false;
    }
    if (read) {
        // Only lines appended after the ones read are read now; a log whose
        // bytes read before are not all there as they were is read whole.
        const bool appended = wasKnown && bytes.size() >= log.indexedEnd
                              && qHash(QByteArrayView(bytes).first(log.indexedEnd), kSeed) == log.indexedHash;
        if (!appended) {
            log = Log();
            log.fallback = fallback;
            log.separator = fallback;
        }
        const qsizetype from = qsizetype(log.indexedEnd);
        const qsizetype lastEnd = bytes.lastIndexOf('\n');
        // Whole lines are kept; the last one, still without its line end, is
        // read again once the log changes.
        if (lastEnd >= from) {
            const QStringList lines = Decoded(bytes.mid(from, lastEnd - from), from).split(QLatin1Char('\n'));
            for (const QString &line : lines)
                ReadLine(line, &log.separator, &log.serials);
            log.indexedEnd = lastEnd + 1;
            log.indexedHash = qHash(QByteArrayView(bytes).first(log.indexedEnd), kSeed);
        }
        log.unended.clear();
        QChar separator = log.separator;
        ReadLine(Decoded(bytes.mid(log.indexedEnd), log.indexedEnd), &separator, &log.unended);
        log.seen = opened;
        log.readAt = readAt;
        m_logs.insert(path, log);
    }
    for (const QString &serial : std::as_const(log.serials))
        serials->append({serial, path});
    for (const QString &serial : std::as_const(log.unended))
        serials->append({serial, path});
    return true;
}
