// Correction tables of a calibration chamber: per chamber level and set point
// (a chamber temperature) a table of corrections by row and column of the
// position in the chamber. Read from a JSON file, which can be downloaded and
// kept in the home folder; a lookup takes the nearest set point within two
// degrees.
//
// The file's root object maps level names ("Level 1", ...) to objects that map
// set points (decimal integers) to arrays of rows, each an array of numbers.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

class CDownloader;
class CMainApp;

class CChamber : public QObject
{
    Q_OBJECT

public:
    using table = QList<QList<double>>;

    // parent: the application object, whose settings name the stored table file;
    // that file is read when it exists.
    explicit CChamber(QObject *parent);

    // Fetches a table file. A reply that gives tables replaces the stored file
    // and the tables; any other leaves both as they were. The reply is capped
    // and the request abandoned when the server stays silent, as every request
    // of the server link.
    void downloadAndLoad(const QUrl &url);
    // Reads the file into the tables; on success the settings name it.
    void ParseJson(const QString &path);
    // The same reading of any file; true when a level was stored. The settings
    // are not touched.
    bool loadFromJson(const QString &path);
    bool validateArray(const table &values) const;
    // The correction at a 1-based row and column for the level and the nearest
    // stored set point within two degrees (the lower of two equally near); NaN
    // when the level is not stored, no set point is near enough or the position
    // lies outside the tables.
    double getCorrection(int level, int setPoint, int row, int column) const;
    QStringList getLevels() const;
    QList<int> getSetPoints(const QString &level) const;
    QStringList getAllSetPoints() const;
    // (columns, rows) of the largest stored tables; (0, 0) when none is stored.
    QPair<int, int> getMaxRowsAndColumns() const;
    QStringList GetInfo();
    // Why the last reading or download stored nothing; empty after a success.
    QString ErrorText() const { return m_errorText; }

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    QString JsonPath() const { return m_jsonPath; }

signals:
    void downloadFinished(bool success, const QString &error);

private slots:
    void onDownloadFinished(QByteArray *bytes);
    void onDownloadFailed(const QString &error);

private:
    using levels = QMap<QString, QMap<int, table>>;
    enum class ReadResult { Stored, CannotOpen, InvalidJson, NotAnObject, NothingValid };
    ReadResult Read(const QString &path);
    // The tables of a table file's bytes into *tables; Stored when at least one
    // level was taken.
    ReadResult Parse(const QByteArray &bytes, const QString &source, levels *tables);
    // What the window and the settings learn of tables newly stored.
    void TablesStored();
    // The expected table size becomes that of the largest stored table; with
    // nothing stored it stays as it is, so that later tables can still be taken.
    void TakeStoredSize();
    void Failed(const QString &text);
    void RememberFile();

    CMainApp *m_app = nullptr;
    QString m_jsonPath;
    int m_columns = 10;
    int m_rows = 24;
    levels m_tables;
    CDownloader *m_downloader = nullptr;
    QString m_errorText;
};
