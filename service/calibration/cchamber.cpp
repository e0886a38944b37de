// Chamber lookup tables: reading and checking the JSON table file, its download,
// and the correction lookup.
#include "service/calibration/cchamber.h"

#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/devicefile.h"
#include "platform/savedfile.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <limits>
#include <set>

namespace {

// Reported for broken JSON by ParseJson as well as by the download, so a stored file gives the
// same words.
const QString InvalidJsonText = QStringLiteral("Invalid JSON format in downloaded data");

}  // namespace

// A parent that is not a CMainApp leaves m_app null; the object then works without settings, audit
// or window, which is why later uses of m_app test it first.
CChamber::CChamber(QObject *parent)
    : QObject(parent), m_app(qobject_cast<CMainApp *>(parent))
{
    m_downloader = new CDownloader(this);
    connect(m_downloader, &CDownloader::DataReadyRead, this, &CChamber::onDownloadFinished);
    connect(m_downloader, &CDownloader::DownloadFailed, this, &CChamber::onDownloadFailed);
    if (m_app)
        m_jsonPath = m_app->m_settings.calChamberLookupTable;
    if (!m_jsonPath.isEmpty() && QFileInfo::exists(m_jsonPath)) {
        // Runs while the object is still being constructed, so no outside receiver is connected
        // yet and a downloadFinished emitted here goes unheard; the outcome remains in
        // m_errorText.
        ParseJson(m_jsonPath);
        TakeStoredSize();
    }
}

// Only starts the request. The outcome comes back through onDownloadFinished or onDownloadFailed,
// connected in the constructor.
void CChamber::downloadAndLoad(const QUrl &url)
{
    // A table file is a text of the size the server link's texts have.
    m_downloader->MakeRequest(url, QVariant(), ServerRequest::TextReplyMaxBytes);
}

// Keeps and logs the text but emits nothing; callers that want to tell the outside emit
// downloadFinished themselves.
void CChamber::Failed(const QString &text)
{
    m_errorText = text;
    qDebug().noquote() << text;
}

// Unlike a download, a file that is valid JSON without usable tables empties m_tables. One that
// cannot be read or is not JSON leaves them as they were.
CChamber::ReadResult CChamber::Read(const QString &path)
{
    // The tables come from the server as a text of its size.
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(path, ServerRequest::TextReplyMaxBytes, DeviceFile::Links::Follow, &bytes, &error)) {
        Failed(QStringLiteral("Failed to open %1 (%2)").arg(path, error));
        return ReadResult::CannotOpen;
    }
    levels tables;
    const ReadResult result = Parse(bytes, path, &tables);
    // A file that is JSON replaces the tables, even when it gives none.
    if (result != ReadResult::InvalidJson)
        m_tables = tables;
    return result;
}

// Expects an object of levels, each an object of set points, each an array of rows, as in {"Level
// 1": {"25": [[0.1, 0.2], [0.3, 0.4]]}} for a size of two by two. Parts that do not fit are logged
// and skipped, and only a text that yields no table at all fails. m_tables is left alone; the
// caller decides whether to take the result over.
CChamber::ReadResult CChamber::Parse(const QByteArray &bytes, const QString &source, levels *tables)
{
    // Cleared first, so a return with an error hands back no tables from an earlier call.
    tables->clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        Failed(QStringLiteral("Invalid JSON format in ") + source);
        return ReadResult::InvalidJson;
    }
    if (!document.isObject()) {
        Failed(QStringLiteral("JSON root is not an object"));
        return ReadResult::NotAnObject;
    }
    const QJsonObject root = document.object();
    for (auto level = root.begin(); level != root.end(); ++level) {
        const QString levelName = level.key();
        if (!level.value().isObject()) {
            qDebug() << "Invalid format for level" << levelName;
            continue;
        }
        QMap<int, table> setPoints;
        const QJsonObject points = level.value().toObject();
        for (auto point = points.begin(); point != points.end(); ++point) {
            bool ok = false;
            // The key must be a whole decimal number: "25" is taken, "25.5" is skipped. Keys such
            // as "25" and "025" give the same set point, and the one read last stays.
            const int setPoint = point.key().toInt(&ok, 10);
            if (!ok) {
                qDebug() << "Invalid set point" << point.key() << "for level" << levelName;
                continue;
            }
            if (!point.value().isArray()) {
                qDebug() << "Set point" << point.key() << "is not an array for level" << levelName;
                continue;
            }
            table values;
            for (const QJsonValue &rowValue : point.value().toArray()) {
                if (!rowValue.isArray()) {
                    qDebug() << "Row is not an array for level" << levelName << "set point" << setPoint;
                    // Emptying the table makes the check after the loop refuse it, so rows already
                    // read are not kept as a partial table.
                    values.clear();
                    break;
                }
                QList<double> row;
                bool rowValid = true;
                for (const QJsonValue &cell : rowValue.toArray()) {
                    if (!cell.isDouble()) {
                        qDebug() << "Invalid value in table for level" << levelName << "set point" << setPoint;
                        rowValid = false;
                        break;
                    }
                    row << cell.toDouble();
                }
                // A row with a cell that is not a number is left out whole. In a table of exactly
                // m_rows rows that leaves one too few, so validateArray refuses the set point.
                if (rowValid && !row.isEmpty())
                    values << row;
            }
            if (validateArray(values) && !values.isEmpty())
                setPoints.insert(setPoint, values);
            else
                qDebug() << "Invalid table dimensions for level" << levelName << "set point" << setPoint;
        }
        // A level is stored only with at least one set point, so a level found in the tables is
        // not empty.
        if (!setPoints.isEmpty())
            tables->insert(levelName, setPoints);
    }
    if (tables->isEmpty()) {
        Failed(QStringLiteral("No valid data parsed from JSON"));
        return ReadResult::NothingValid;
    }
    m_errorText.clear();
    return ReadResult::Stored;
}

// Puts the current m_jsonPath into the settings, from which the constructor reads it at the next
// start. Without m_file the path is kept only in memory.
void CChamber::RememberFile()
{
    if (!m_app)
        return;
    m_app->m_settings.calChamberLookupTable = m_jsonPath;
    if (m_app->m_file)
        m_app->m_file->SaveSetting(&m_app->m_settings);
}

// Reads the file and reports the result. downloadFinished is emitted only when the file was read
// but gave no tables; one that cannot be opened shows just in m_errorText.
void CChamber::ParseJson(const QString &path)
{
    switch (Read(path)) {
    case ReadResult::Stored:
        TablesStored();
        break;
    case ReadResult::InvalidJson:
        m_errorText = InvalidJsonText;
        emit downloadFinished(false, InvalidJsonText);
        break;
    case ReadResult::NotAnObject:
    case ReadResult::NothingValid:
        emit downloadFinished(false, m_errorText);
        break;
    case ReadResult::CannotOpen:
        break;
    }
}

// Asks the window, if there is one, for a refresh and saves the path. m_jsonPath must be set
// before this call, because RememberFile stores what it holds.
void CChamber::TablesStored()
{
    if (m_app)
        if (CMainWindowLink *window = m_app->Window())
            window->m_refreshRequest = true;
    RememberFile();
}

// Replaces the tables without the follow-up of ParseJson: no signal, no refresh request, and the
// remembered path stays the same.
bool CChamber::loadFromJson(const QString &path)
{
    return Read(path) == ReadResult::Stored;
}

// Demands the exact size, m_rows rows of m_columns cells each. getMaxRowsAndColumns relies on this
// when it measures only the first row of a table.
bool CChamber::validateArray(const table &values) const
{
    if (values.size() != m_rows)
        return false;
    for (const QList<double> &row : values)
        if (row.size() != m_columns)
            return false;
    return true;
}

// The pair holds columns first, then rows. With no tables both are 0 and the former size stays;
// taking over zeros would make validateArray refuse later tables.
void CChamber::TakeStoredSize()
{
    const QPair<int, int> size = getMaxRowsAndColumns();
    if (size.first == 0 && size.second == 0)
        return;
    m_columns = size.first;
    m_rows = size.second;
}

void CChamber::onDownloadFailed(const QString &error)
{
    Failed(QStringLiteral("Download failed: ") + error);
}

// Works in three steps: parse into a local, write the file, then take over tables and path. A
// failure in the first two returns early and leaves the tables in use untouched.
void CChamber::onDownloadFinished(QByteArray *bytes)
{
    // The reply is read before anything is kept: only one that gives tables
    // replaces the stored file, and the tables only once it is stored.
    levels tables;
    switch (Parse(*bytes, QStringLiteral("downloaded data"), &tables)) {
    case ReadResult::Stored:
        break;
    case ReadResult::InvalidJson:
        Failed(InvalidJsonText);
        emit downloadFinished(false, InvalidJsonText);
        return;
    // Covers a root that is not an object and a text without valid tables; Parse has already set
    // the message for both.
    default:
        emit downloadFinished(false, m_errorText);
        return;
    }
    // The name is fixed, so each stored download replaces the one before.
    const QString path = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
    // A refusal says the system's reason (a full disk, a failing medium, a
    // file system turned read-only), not the toolkit's words for the cancel.
    QSaveFile file(path);
    QString reason;
    // A write that took fewer bytes than the reply has counts as failed, and when open fails
    // nothing is written.
    bool written = file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size();
    if (!written) {
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
        file.commit();  // refused after the cancel: removes the scratch file
    } else {
        written = SavedFile::Commit(&file, &reason);
    }
    // Stands before the return below, so a failed write is audited as well as a good one.
    if (m_app)
        m_app->AuditFileWrite(path, written);
    if (!written) {
        Failed(QStringLiteral("Failed to save JSON: ") + reason);
        return;
    }
    // The path is set before TablesStored, which saves it to the settings.
    m_jsonPath = path;
    m_tables = tables;
    m_errorText.clear();
    TakeStoredSize();
    TablesStored();
    if (m_app)
        if (CMainWindowLink *window = m_app->Window())
            window->UpdateControls();
    qDebug().noquote() << "Saved downloaded JSON to" << path;
}

// row and column count from 1. NaN stands for no correction found, so callers have to test with
// std::isnan, as NaN compares unequal even to itself. The level is looked up by its exact name: 2
// becomes "Level 2".
double CChamber::getCorrection(int level, int setPoint, int row, int column) const
{
    const QString levelName = QStringLiteral("Level %1").arg(level);
    const auto stored = m_tables.constFind(levelName);
    if (stored == m_tables.constEnd()) {
        qDebug() << "Invalid level:" << levelName;
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The nearest set point within two degrees; of two equally near the lower.
    const table *values = nullptr;
    // The order of the offsets makes the choice. For 24 with tables at 22 and 25 it tries 24, 23
    // and then finds 25; with tables at 23 and 25 it takes 23.
    for (int offset : {0, -1, 1, -2, 2}) {
        const auto found = stored->constFind(setPoint + offset);
        if (found != stored->constEnd()) {
            values = &found.value();
            break;
        }
    }
    if (!values) {
        qDebug() << "No valid set point found within ±2 of" << setPoint << "for level" << levelName;
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The order matters: row is checked against the table before at(row - 1) is used to measure
    // that row.
    if (row < 1 || column < 1 || row > m_rows || column > m_columns || row > values->size()
        || column > values->at(row - 1).size()) {
        qDebug() << "Invalid position: Row" << row << "Col" << column;
        return std::numeric_limits<double>::quiet_NaN();
    }
    return values->at(row - 1).at(column - 1);
}

// Sorted as text, since the map's keys are strings: "Level 10" comes before "Level 2".
QStringList CChamber::getLevels() const
{
    return m_tables.keys();
}

// An unknown level gives an empty list; set points come in ascending order.
QList<int> CChamber::getSetPoints(const QString &level) const
{
    return m_tables.value(level).keys();
}

// The set merges set points that several levels share and sorts them as numbers, so -10, 5, 25
// come in this order before they become text.
QStringList CChamber::getAllSetPoints() const
{
    std::set<int> all;
    for (const QMap<int, table> &points : m_tables)
        for (auto it = points.begin(); it != points.end(); ++it)
            all.insert(it.key());
    QStringList texts;
    for (int point : all)
        texts << QString::number(point);
    return texts;
}

QPair<int, int> CChamber::getMaxRowsAndColumns() const
{
    int columns = 0;
    int rows = 0;
    for (const QMap<int, table> &points : m_tables)
        for (const table &values : points) {
            rows = qMax(rows, int(values.size()));
            if (!values.isEmpty())
                columns = qMax(columns, int(values.first().size()));
        }
    return qMakePair(columns, rows);
}

// The set point count is that of the first level in key order, while the entries after it list the
// set points of all levels. Levels with 5, 25 and with 25, 40 give "nbLevel: 2", "nbSetPoints: 2",
// "5", "25", "40".
QStringList CChamber::GetInfo()
{
    if (m_tables.isEmpty())
        return QStringList();
    QStringList info;
    info << QStringLiteral("nbLevel: %1").arg(m_tables.size());
    info << QStringLiteral("nbSetPoints: %1").arg(m_tables.first().size());
    info << getAllSetPoints();
    return info;
}
