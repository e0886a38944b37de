// Chamber lookup tables: the nearest set point within two degrees, positions,
// the checks of the table file, files of the wrong shape and the download.
#include "kit/failat.h"
#include "kit/filesizelimit.h"
#include "kit/testmain.h"
#include "appobj/fakewindow.h"
#include "appobj/localhttpserver.h"

#include "admin/cuseradmin.h"
#include "app/cdownloader.h"
#include "service/calibration/cchamber.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// A distinct value per set point and position: set point + row / 100 + column / 10000.
double Cell(int setPoint, int row, int column) { return setPoint + row / 100.0 + column / 10000.0; }

// Rows and columns are counted from 1, as getCorrection counts them: the first cell of the table
// for 25 is 25.0101. The default size of 24 by 10 is the one CChamber accepts; tests pass other
// sizes to get a table refused.
QJsonArray Table(int setPoint, int rows = 24, int columns = 10)
{
    QJsonArray table;
    for (int r = 1; r <= rows; ++r) {
        QJsonArray row;
        for (int c = 1; c <= columns; ++c)
            row << Cell(setPoint, r, c);
        table << row;
    }
    return table;
}

// Builds one level as the file stores it, with the set points as text keys. An empty list gives a
// level without tables.
QJsonObject Level(const QList<int> &setPoints)
{
    QJsonObject level;
    for (int point : setPoints)
        level.insert(QString::number(point), Table(point));
    return level;
}

QByteArray Json(const QJsonObject &root) { return QJsonDocument(root).toJson(QJsonDocument::Compact); }

}  // namespace

// Most tests follow one pattern: write or serve a JSON table file, let a fresh CChamber read it,
// then ask for corrections whose value reveals the table and cell they came from. The download
// tests share one stored file in the home folder, so those that depend on its absence remove it
// first.
class TestChamber : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Replaces the file of that name and returns its path, or an empty path if it cannot be
    // opened. The QFile flushes and closes as it goes out of scope, so the caller can read the
    // file at once.
    QString Write(const QByteArray &bytes, const QString &name = QStringLiteral("tables.json"))
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return path;
    }

private slots:
    // Each row stores some set points and asks for one temperature. The distance limit of two
    // degrees is inclusive: 23 answers for 21, while 24 does not.
    void nearestSetPoint_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("asked");
        QTest::addColumn<double>("expected");  // NaN: no correction
        const double none = std::nan("");
        QTest::newRow("20 and 22: the lower of two equally near") << QList<int>{20, 22} << 21 << 20.0;
        QTest::newRow("19 and 23: the lower of two equally near") << QList<int>{19, 23} << 21 << 19.0;
        QTest::newRow("23 only") << QList<int>{23} << 21 << 23.0;
        QTest::newRow("24 only: none within two degrees") << QList<int>{24} << 21 << none;
        QTest::newRow("18 only: none within two degrees") << QList<int>{18} << 21 << none;
        QTest::newRow("exact beats nearer neighbours") << QList<int>{20, 21, 22} << 21 << 21.0;
        QTest::newRow("one away beats two away") << QList<int>{19, 22} << 21 << 22.0;
        // Asking for -21 must find -20, one degree above it, so the distance has to hold below
        // zero too.
        QTest::newRow("negative set points") << QList<int>{-20, 0, 25} << -21 << -20.0;
    }
    // The correction is read at row 3, column 4, where the table for 20 holds 20.0304. The whole
    // part of the result therefore tells which set point was chosen.
    void nearestSetPoint()
    {
        QFETCH(QList<int>, stored);
        QFETCH(int, asked);
        QFETCH(double, expected);
        CChamber chamber(nullptr);
        QVERIFY(chamber.loadFromJson(Write(Json({{QStringLiteral("Level 1"), Level(stored)}}))));
        const double value = chamber.getCorrection(1, asked, 3, 4);
        // A missing correction is reported as NaN, and callers have to test for it with isnan.
        if (std::isnan(expected)) {
            // Never a plausible-looking correction of 0.0.
            QVERIFY2(std::isnan(value), qPrintable(QString::number(value)));
        } else {
            QCOMPARE(value, Cell(int(expected), 3, 4));
        }
    }

    // Positions count from 1, so the valid range is rows 1 to 24 and columns 1 to 10. The rows
    // test both ends and one step beyond each.
    void positions_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("setPoint");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("found");
        QTest::newRow("first cell") << 1 << 25 << 1 << 1 << true;
        QTest::newRow("last cell") << 1 << 25 << 24 << 10 << true;
        QTest::newRow("row 0") << 1 << 25 << 0 << 1 << false;
        QTest::newRow("row 25") << 1 << 25 << 25 << 1 << false;
        QTest::newRow("column 0") << 1 << 25 << 1 << 0 << false;
        QTest::newRow("column 11") << 1 << 25 << 1 << 11 << false;
        QTest::newRow("level not stored") << 3 << 25 << 1 << 1 << false;
        // Neither the set point nor the position exists here, and the answer is still NaN.
        QTest::newRow("far set point, bad position") << 1 << 40 << 0 << 11 << false;
    }
    // The level is passed as a number and matches the key "Level 1" in the file. The set points
    // asked for are either stored exactly or far from any table.
    void positions()
    {
        QFETCH(int, level);
        QFETCH(int, setPoint);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, found);
        CChamber chamber(nullptr);
        QVERIFY(chamber.loadFromJson(Write(Json({{QStringLiteral("Level 1"), Level({-20, 25})}}))));
        const double value = chamber.getCorrection(level, setPoint, row, column);
        if (found)
            QCOMPARE(value, Cell(setPoint, row, column));
        else
            QVERIFY(std::isnan(value));
    }

    // Tables of the wrong size or content are refused one by one; the rest of
    // the file is still read.
    void tableChecks()
    {
        // The tables for 0 and 25 are valid; each insertion below adds one with a single defect,
        // so a refusal can be traced to its cause.
        QJsonObject level = Level({0, 25});
        // One row too few here, and one column too few in the next table.
        level.insert(QStringLiteral("-5"), Table(-5, 23));
        level.insert(QStringLiteral("5"), Table(5, 24, 9));
        // The row count is right, but the eighth row has nine values, so checking the first row
        // alone would not find it.
        QJsonArray ragged = Table(10);
        ragged[7] = QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9};
        level.insert(QStringLiteral("10"), ragged);
        QJsonArray text = Table(15);
        // The row is taken out as a copy, so after the change it must be put back into the table.
        QJsonArray textRow = text.at(2).toArray();
        textRow[4] = QStringLiteral("0.5");
        text[2] = textRow;
        level.insert(QStringLiteral("15"), text);
        // The first row is a plain number where an array is expected.
        QJsonArray notRows = Table(20);
        notRows[0] = 1.5;
        level.insert(QStringLiteral("20"), notRows);
        // From here the tables are well formed but their keys are not set points: a word, a
        // fraction, and a number beyond the range of a 32-bit int.
        level.insert(QStringLiteral("warm"), Table(30));
        level.insert(QStringLiteral("12.5"), Table(12));
        level.insert(QStringLiteral("99999999999"), Table(12));
        level.insert(QStringLiteral("30"), QJsonObject());
        // At the level above, a text in place of an object and a level without tables must both be
        // skipped, while the valid levels around them are kept.
        QJsonObject root{{QStringLiteral("Level 1"), level},
                         {QStringLiteral("Level 10"), Level({40})},
                         {QStringLiteral("Level 2"), Level({0})},
                         {QStringLiteral("Level 3"), QStringLiteral("not a level")},
                         {QStringLiteral("Level 4"), Level({})}};
        CChamber chamber(nullptr);
        QVERIFY(chamber.loadFromJson(Write(Json(root))));
        // The levels come in text order, which places "Level 10" before "Level 2".
        QCOMPARE(chamber.getLevels(), (QStringList{"Level 1", "Level 10", "Level 2"}));
        QCOMPARE(chamber.getSetPoints(QStringLiteral("Level 1")), (QList<int>{0, 25}));
        QCOMPARE(chamber.getSetPoints(QStringLiteral("Level 4")), QList<int>());
        // The list covers all levels, and 0, stored in two of them, appears once.
        QCOMPARE(chamber.getAllSetPoints(), (QStringList{"0", "25", "40"}));
        // The pair gives columns first, then rows.
        QCOMPARE(chamber.getMaxRowsAndColumns(), qMakePair(10, 24));
        QCOMPARE(chamber.GetInfo(), (QStringList{"nbLevel: 3", "nbSetPoints: 2", "0", "25", "40"}));
        // Refused tables leave no set point within two degrees of them.
        for (int refused : {-5, 5, 10, 15, 20})
            QVERIFY2(std::isnan(chamber.getCorrection(1, refused, 1, 1)), qPrintable(QString::number(refused)));
        // 41 is one degree from the stored 40, and the last cell of that table holds 40.241. The
        // level number 10 must not be confused with level 1.
        QCOMPARE(chamber.getCorrection(10, 41, 24, 10), Cell(40, 24, 10));
    }

    // The set points of both levels are merged in rising order, with the shared 0 listed once.
    void allSetPointsByValue()
    {
        CChamber chamber(nullptr);
        QVERIFY(chamber.loadFromJson(Write(Json({{QStringLiteral("Level 1"), Level({-20, 0, 25})},
                                                 {QStringLiteral("Level 2"), Level({0, 40})}}))));
        QCOMPARE(chamber.getAllSetPoints(), (QStringList{"-20", "0", "25", "40"}));
        // The check concerns the size alone: zeros are accepted as values, while nine columns or a
        // table without rows are refused.
        QVERIFY(chamber.validateArray(CChamber::table(24, QList<double>(10))));
        QVERIFY(!chamber.validateArray(CChamber::table(24, QList<double>(9))));
        QVERIFY(!chamber.validateArray(CChamber::table()));
    }

    // Files of the wrong shape: a clear reason, no crash, and the expected table
    // size kept, so that a good file read afterwards is still taken.
    void wrongShape_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Tells two kinds of failure apart. Bytes that are no JSON leave the earlier tables in
        // place, whereas valid JSON without a usable table clears them.
        QTest::addColumn<bool>("keepsOldTables");
        QTest::newRow("root is an array") << QByteArray("[1, 2, 3]") << "JSON root is not an object" << false;
        QTest::newRow("empty object") << QByteArray("{}") << "No valid data parsed from JSON" << false;
        QTest::newRow("levels are numbers") << QByteArray("{\"Level 1\": 5}") << "No valid data parsed from JSON"
                                            << false;
        QTest::newRow("set point is text") << QByteArray("{\"Level 1\": {\"20\": \"x\"}}")
                                           << "No valid data parsed from JSON" << false;
        QTest::newRow("rows of objects") << QByteArray("{\"Level 1\": {\"20\": [{}, {}]}}")
                                         << "No valid data parsed from JSON" << false;
        QTest::newRow("truncated") << QByteArray("{\"Level 1\": {\"20\": [[1, 2") << "Invalid JSON format in downloaded data"
                                   << true;
        // The length of 10 is given because the text begins with a zero byte, at which a plain C
        // string would end.
        QTest::newRow("garbage") << QByteArray("\x00\xff garbage", 10) << "Invalid JSON format in downloaded data" << true;
        QTest::newRow("empty file") << QByteArray() << "Invalid JSON format in downloaded data" << true;
    }
    // One chamber reads a good file, a bad one and a good one again, so the test shows what the
    // failure leaves behind for the next read.
    void wrongShape()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(bool, keepsOldTables);
        CChamber chamber(nullptr);
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        chamber.ParseJson(Write(Json({{QStringLiteral("Level 1"), Level({20})}}), QStringLiteral("good.json")));
        // A successful read sends no downloadFinished; the signal reports failures here, with
        // false and the reason.
        QCOMPARE(finished.count(), 0);
        chamber.ParseJson(Write(bytes));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toString(), reason);
        QCOMPARE(chamber.ErrorText(), reason);
        QCOMPARE(chamber.getLevels().size(), keepsOldTables ? 1 : 0);
        // The expected size must survive a failure, since later tables are checked against it. If
        // it fell to 0, the good file below would be refused.
        QCOMPARE(chamber.Columns(), 10);
        QCOMPARE(chamber.Rows(), 24);
        chamber.ParseJson(Write(Json({{QStringLiteral("Level 2"), Level({30})}}), QStringLiteral("later.json")));
        QCOMPARE(chamber.getCorrection(2, 30, 24, 10), Cell(30, 24, 10));
        // A successful read also clears the error text of the failure before it.
        QVERIFY(chamber.ErrorText().isEmpty());
    }

    // A missing file gives a reason but no tables, and the queries then answer with an empty list
    // and a size of 0 by 0.
    void unreadableFile()
    {
        CChamber chamber(nullptr);
        QVERIFY(!chamber.loadFromJson(m_dir.filePath(QStringLiteral("missing.json"))));
        QVERIFY(chamber.ErrorText().startsWith(QStringLiteral("Failed to open ")));
        QVERIFY(chamber.GetInfo().isEmpty());
        QCOMPARE(chamber.getMaxRowsAndColumns(), qMakePair(0, 0));
    }

    // Three downloads run on one chamber: a good one, a page that is not JSON, and a 404. The good
    // one comes first, so that the other two have a stored file and tables to lose.
    void download()
    {
        LocalHttpServer server;
        const QByteArray good = Json({{QStringLiteral("Level 1"), Level({-20, 25})}});
        server.Set(QStringLiteral("/tables.json"), good);
        server.Set(QStringLiteral("/broken.json"), QByteArray("<html>error page</html>"));
        server.Set(QStringLiteral("/missing.json"), QByteArray("Not Found"), 404);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        // A file left by an earlier test could otherwise pass for the result of this download.
        QFile::remove(stored);

        CChamber chamber(nullptr);
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/tables.json")));
        // The download runs through the event loop, so the test keeps processing events until the
        // level appears.
        QTRY_COMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        QCOMPARE(chamber.JsonPath(), stored);
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file on disk is the reply byte for byte, not JSON written anew from the tables.
        QCOMPARE(file.readAll(), good);
        // The same QFile object is opened again below, which requires it to be closed first.
        file.close();

        // An error page is no table file: signalled, the stored file and tables kept.
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/broken.json")));
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(1).toString(), QStringLiteral("Invalid JSON format in downloaded data"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
        file.close();
        // 24 is one degree from 25, so the tables in memory still answer after the bad reply.
        QCOMPARE(chamber.getCorrection(1, 24, 2, 2), Cell(25, 2, 2));

        // A failed request changes nothing and signals nothing.
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/missing.json")));
        // No signal marks this failure, so the error text is what the test waits for.
        QTRY_VERIFY(chamber.ErrorText().startsWith(QStringLiteral("Download failed")));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(chamber.getCorrection(1, -20, 1, 1), Cell(-20, 1, 1));
    }

    // A reply that is JSON but gives no table leaves the stored file and the
    // tables as the last good download left them, and says why.
    void downloadOfTheWrongShapeKeepsTheStoredFile_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("reason");
        QTest::newRow("[]") << QByteArray("[]") << "JSON root is not an object";
        QTest::newRow("{}") << QByteArray("{}") << "No valid data parsed from JSON";
        QTest::newRow("{\"Level 1\": {}}") << QByteArray("{\"Level 1\": {}}") << "No valid data parsed from JSON";
    }
    // In wrongShape, ParseJson clears the tables for input of this kind. A download must instead
    // examine the reply before it replaces the stored file or the tables, which is what the second
    // half checks.
    void downloadOfTheWrongShapeKeepsTheStoredFile()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, reason);
        LocalHttpServer server;
        const QByteArray good = Json({{QStringLiteral("Level 1"), Level({-20, 25})}});
        server.Set(QStringLiteral("/tables.json"), good);
        server.Set(QStringLiteral("/shape.json"), reply);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        QFile::remove(stored);
        // The window is declared before the application that holds a pointer to it, so it is
        // destroyed after it.
        FakeWindow window;
        CMainApp app(&window);
        CChamber chamber(&app);
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/tables.json")));
        QTRY_COMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        // The application's settings now name the stored file; the last check makes sure that the
        // bad reply has not changed this.
        QCOMPARE(app.m_settings.calChamberLookupTable, stored);

        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/shape.json")));
        // The good download has sent no signal, so the first one recorded belongs to the bad
        // reply.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(0).at(1).toString(), reason);
        QCOMPARE(chamber.ErrorText(), reason);
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
        QCOMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        QCOMPARE(chamber.getCorrection(1, -20, 24, 10), Cell(-20, 24, 10));
        QCOMPARE(chamber.getMaxRowsAndColumns(), qMakePair(10, 24));
        QCOMPARE(app.m_settings.calChamberLookupTable, stored);
    }

    // A reply far beyond any table file (400 MB) is stopped on its way: the
    // server is cut off, nothing is stored, the tables stay.
    void downloadIsCapped()
    {
        LocalHttpServer server;
        const QByteArray good = Json({{QStringLiteral("Level 1"), Level({0})}});
        server.Set(QStringLiteral("/tables.json"), good);
        LocalHttpServer::Route huge;
        // The reply offers 400 MB without announcing a length, so the limit has to act on the
        // bytes as they arrive and cannot rely on a header.
        huge.streamBytes = qint64(400) * 1024 * 1024;
        huge.announceLength = false;
        server.Set(QStringLiteral("/huge.json"), huge);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        QFile::remove(stored);
        CChamber chamber(nullptr);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/tables.json")));
        QTRY_COMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});

        // The spy is created after the good download, so it records the oversized one alone.
        QSignalSpy finished(&chamber, &CChamber::downloadFinished);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/huge.json")));
        QTRY_VERIFY_WITH_TIMEOUT(chamber.ErrorText().startsWith(QStringLiteral("Download failed: The server sent more than")),
                                 20000);
        // The server notices the broken connection some time after the chamber has reported its
        // error, so this needs a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(server.streamsEnded, 1, 10000);
        // The server counts what it has sent, including data still buffered on the way, so the
        // bound of 64 MB is generous. It still shows that most of the 400 MB was not sent.
        QVERIFY2(server.streamedBytes < qint64(64) * 1024 * 1024, qPrintable(QString::number(server.streamedBytes)));
        QCOMPARE(finished.count(), 0);
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), good);
        QCOMPARE(chamber.getCorrection(1, 0, 3, 4), Cell(0, 3, 4));
    }

    // A server that accepts the request and never answers: the request ends
    // once the silence has lasted the transfer time-out.
    void stalledDownloadEnds()
    {
        LocalHttpServer server;
        // The last value makes the route stall after the request has been accepted.
        server.Set(QStringLiteral("/stalled.json"), LocalHttpServer::Route{200, "", true});
        CChamber chamber(nullptr);
        // The test's server may be silent for half a second, not the default.
        if (CDownloader *downloader = chamber.findChild<CDownloader *>())
            downloader->SetTimeoutMs(500);
        QElapsedTimer took;
        took.start();
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/stalled.json")));
        QTRY_VERIFY_WITH_TIMEOUT(chamber.ErrorText().startsWith(QStringLiteral("Download failed: The server sent nothing")),
                                 10000);
        // Five seconds is ten times the silence allowed above, which leaves room for a slow
        // machine while still showing that the request ended early.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        QVERIFY(chamber.getLevels().isEmpty());
    }

    // A table file larger than the write buffer goes out in one write: cut
    // short by a full disk, the download fails and the earlier file stays.
    void downloadOnAFullDiskKeepsTheEarlierFile()
    {
        LocalHttpServer server;
        const QByteArray small = Json({{QStringLiteral("Level 1"), Level({-20, 25})}});
        QList<int> points;
        // Ten set points from -40 to 50 in two levels make 20 tables, against the two tables of
        // the small file.
        for (int point = -40; point <= 50; point += 10)
            points << point;
        const QByteArray large = Json({{QStringLiteral("Level 1"), Level(points)}, {QStringLiteral("Level 2"), Level(points)}});
        // The limit set below is twice the small file. This check makes sure that the large one
        // lies well beyond it, so the write is bound to be cut short.
        QVERIFY(large.size() > 4 * small.size());
        server.Set(QStringLiteral("/small.json"), small);
        server.Set(QStringLiteral("/large.json"), large);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        QFile::remove(stored);

        CChamber chamber(nullptr);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/small.json")));
        QTRY_COMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        {
            // The limit lasts for this block alone, so the checks afterwards run without it. The
            // small file was stored before it was set.
            FileSizeLimit full(rlim_t(2 * small.size()));
            chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/large.json")));
            QTRY_VERIFY(chamber.ErrorText().startsWith(QStringLiteral("Failed to save JSON")));
        }
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), small);
        QCOMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        // The pattern also matches names with something added after ".json", and hidden files are
        // included, so a temporary file left behind by the failed write would be listed.
        QCOMPARE(QDir::home().entryList({QStringLiteral("Vexlo_lookup_tables.json*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Vexlo_lookup_tables.json")});
    }

    // A disk that refuses a call of the stored file's write (the write, the
    // sync before the rename, the rename) as a failing medium, a full disk or
    // a read-only file system does: the download fails with the system's
    // reason, is audited as failed, and the earlier file and its tables stay,
    // nothing beside them.
    void downloadRefusedByTheDisk_data()
    {
        // The two loops give nine rows, one for each refused call with each error, named like
        // "sync refused, EIO".
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    // A small file is stored first without a fault. Then every call of the chosen kind fails in
    // the home folder while a different file is downloaded, and the test checks the audit, the
    // reason and what is left on disk.
    void downloadRefusedByTheDisk()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        LocalHttpServer server;
        const QByteArray small = Json({{QStringLiteral("Level 1"), Level({-20, 25})}});
        const QByteArray other = Json({{QStringLiteral("Level 2"), Level({5})}});
        server.Set(QStringLiteral("/small.json"), small);
        server.Set(QStringLiteral("/other.json"), other);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        QFile::remove(stored);
        FakeWindow window;
        CMainApp app(&window);
        QVERIFY(app.m_userAdmin);
        // Logs in the user with index 0; the audit entry that the test waits for depends on a
        // logged-in user.
        app.m_userAdmin->m_loggedUser = 0;
        CChamber chamber(&app);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/small.json")));
        QTRY_COMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        // The first download has left its own audit entry. Without clearing, the wait below would
        // end at once on that entry.
        window.calls.clear();
        {
            // The home folder holds the stored file alone among the files written.
            FailAt::Fault fault(QDir::homePath(), call, QStringLiteral("every"), error);
            // If the fault were not in place, the download would succeed and the row would test
            // nothing.
            QVERIFY(fault.Armed());
            chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/other.json")));
            // The wait stays inside the block, so the fault is still active when the file is
            // written.
            QTRY_VERIFY(!window.calls.filter(QStringLiteral("Audit(Save file")).isEmpty());
            // Proves that the chosen call was really made and refused, so the failure did not come
            // from somewhere else.
            QVERIFY(fault.Failed() > 0);
        }
        // The whole filtered list is compared, so a second entry, or one that reports success,
        // also fails the test.
        QCOMPARE(window.calls.filter(QStringLiteral("Audit(Save file")),
                 QStringList{QStringLiteral("Audit(Save file failed: %1)").arg(stored)});
        // The row names the error as text; the number is needed to obtain the system's own
        // wording, which ErrorText must end with.
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        QCOMPARE(chamber.ErrorText(), QStringLiteral("Failed to save JSON: ") + QString::fromLocal8Bit(std::strerror(code)));
        QFile file(stored);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), small);
        // The other file holds "Level 2", so finding "Level 1" alone shows that its tables were
        // not taken over.
        QCOMPARE(chamber.getLevels(), QStringList{QStringLiteral("Level 1")});
        QCOMPARE(QDir::home().entryList({QStringLiteral("Vexlo_lookup_tables.json*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Vexlo_lookup_tables.json")});
    }

    // With the application object: the file its settings name is read at
    // construction; a file that gives tables is remembered and the window is
    // asked to refresh; one that gives none keeps the expected table size.
    void storedFileAtConstruction_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("levels");
        QTest::newRow("tables") << Json({{QStringLiteral("Level 1"), Level({-20, 25})}}) << 1;
        QTest::newRow("no table") << Json({{QStringLiteral("Level 1"), Level({})}}) << 0;
        QTest::newRow("wrong shape") << QByteArray("[[1, 2], [3, 4]]") << 0;
    }
    void storedFileAtConstruction()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, levels);
        FakeWindow window;
        CMainApp app(&window);
        const QString path = Write(bytes, QStringLiteral("stored.json"));
        // The setting must be in place before the chamber is built, because the constructor reads
        // it.
        app.m_settings.calChamberLookupTable = path;
        CChamber chamber(&app);
        QCOMPARE(chamber.getLevels().size(), levels);
        // The path is kept even when the file gives no tables.
        QCOMPARE(chamber.JsonPath(), path);
        // A refresh is requested only when at least one level was read, so the two bad files leave
        // the window alone.
        QCOMPARE(window.m_refreshRequest, levels > 0);
        // The size stays 10 by 24 after a bad file, and the read of next.json below depends on it.
        QCOMPARE(chamber.Columns(), 10);
        QCOMPARE(chamber.Rows(), 24);
        // A good file read afterwards is still taken.
        QVERIFY(chamber.loadFromJson(Write(Json({{QStringLiteral("Level 2"), Level({5})}}), QStringLiteral("next.json"))));
        QCOMPARE(chamber.getCorrection(2, 5, 24, 10), Cell(5, 24, 10));
    }

    // Follows a good download through to the application: the settings name the stored file, the
    // controls are updated and a refresh is requested.
    void downloadTellsTheApplication()
    {
        LocalHttpServer server;
        server.Set(QStringLiteral("/tables.json"), Json({{QStringLiteral("Level 1"), Level({0})}}));
        FakeWindow window;
        CMainApp app(&window);
        CChamber chamber(&app);
        chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/tables.json")));
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        // The wait is on the setting; the checks after it expect the window to have been told by
        // then.
        QTRY_COMPARE(app.m_settings.calChamberLookupTable, stored);
        QVERIFY(window.calls.contains(QStringLiteral("UpdateControls()")));
        QVERIFY(window.m_refreshRequest);
        // Asking for 2 finds the table for 0, exactly two degrees away and still within the limit.
        QCOMPARE(chamber.getCorrection(1, 2, 1, 1), Cell(0, 1, 1));
    }

    // With a user logged in, the stored file is audited with its outcome: as
    // written, and as failed when the disk takes only part of it.
    void downloadIsAudited_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("written") << false;
        QTest::newRow("disk full") << true;
    }
    // Both rows download the same file and differ only in whether a size limit is in force, so any
    // difference in the audit entry comes from the write.
    void downloadIsAudited()
    {
        QFETCH(bool, full);
        LocalHttpServer server;
        const QByteArray tables = Json({{QStringLiteral("Level 1"), Level({-20, 25})}});
        server.Set(QStringLiteral("/tables.json"), tables);
        const QString stored = QDir::homePath() + QStringLiteral("/Vexlo_lookup_tables.json");
        // With no earlier file, the existence check at the end reflects this download alone.
        QFile::remove(stored);
        FakeWindow window;
        CMainApp app(&window);
        QVERIFY(app.m_userAdmin);
        app.m_userAdmin->m_loggedUser = 0;
        CChamber chamber(&app);
        {
            // The pointer stays empty in the row without a limit. In the other row the limit ends
            // with the block, before the results are examined.
            std::unique_ptr<FileSizeLimit> limit;
            if (full)
                limit = std::make_unique<FileSizeLimit>(rlim_t(tables.size() / 2));
            chamber.downloadAndLoad(QUrl(server.Base() + QStringLiteral("/tables.json")));
            QTRY_VERIFY(!window.calls.filter(QStringLiteral("Audit(Save file")).isEmpty());
        }
        // The entry names the stored path in both cases; " failed" is inserted before the colon
        // when the disk was full.
        QCOMPARE(window.calls.filter(QStringLiteral("Audit(Save file")),
                 QStringList{QStringLiteral("Audit(Save file%1: %2)").arg(full ? " failed" : "", stored)});
        // A partly written file must not remain under the final name, so after a failure there is
        // no file at all.
        QCOMPARE(QFile::exists(stored), !full);
        if (full)
            QVERIFY(chamber.ErrorText().startsWith(QStringLiteral("Failed to save JSON")));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestChamber)
#include "tst_cchamber.moc"
