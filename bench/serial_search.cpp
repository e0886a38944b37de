// Times CProduction::SearchForLatestSerialInProductionPath over a year folder
// of 100,000 files named as the bench saves them (data files of the family
// among exports of other kinds and other families, in 100 batch folders, the
// running numbers past 9999) and the year's production log of 100,000 lines,
// to which another bench appends a line before every search, against a bare
// QDirIterator walk of the same tree that picks the family's data-file names
// plus a bare read of the log's bytes. Prints the first search, the best of
// several runs of each and their ratio; fails when the search misses the
// highest serial.
//
// Goal: the search at most 1.5 times the bare walk and read.
//
// Usage: serial_search     (5 runs; --short: 2 runs over 5,000 files in 10
//                           folders and a log of 5,000 lines)
#include "benchform.h"
#include "app/cmainapp.h"
#include "service/production/cproduction.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr double kGoal = 1.5;
// The short form takes fewer.
int g_runs = 5;
int g_folders = 100;
int g_filesPerFolder = 1000;
int g_logLines = 100000;

QString LogLine(int logger)
{
    return QStringLiteral("09:30:00 05/11/2024;q4;%1EB%2;Rack 3;4.03B;t.vxl;Yes;-;-;-;09:29:58 05/11/2024;Done...;"
                          "2.95;1.26.14;YES\r\n")
        .arg(logger % 2 ? QStringLiteral("4M") : QStringLiteral("4S"))
        .arg(logger + 1, 4, 10, QLatin1Char('0'));
}

// The year's production log: a line for a logger of the tree each, round again
// when the log has more lines than the tree loggers.
bool MakeLog(const QString &path)
{
    const int loggers = g_folders * g_filesPerFolder / 4;
    QString text = QStringLiteral("Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;"
                                  "Statement of Accuracy;Double Check;Logger Time;Results;vBatt;ManagerVersion;"
                                  "Success\r\n");
    for (int line = 0; line < g_logLines; ++line)
        text += LogLine(line % loggers);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// Another bench's line, written as it writes it: one append.
bool AppendLine(const QString &path, int logger)
{
    QFile file(path);
    const QByteArray line = LogLine(logger).toUtf8();
    return file.open(QIODevice::Append) && file.write(line) == line.size();
}

// Four files a logger: its data file and exports; every other logger is of
// another family.
bool MakeTree(const QString &year)
{
    static const char *const kinds[] = {".vxl", ".txt", ".csv", ".pdf"};
    for (int folder = 0; folder < g_folders; ++folder) {
        const QString batch = year + QStringLiteral("/Batch%1").arg(folder, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(batch))
            return false;
        for (int i = 0; i < g_filesPerFolder; ++i) {
            const int logger = folder * g_filesPerFolder / 4 + i / 4;
            const QString name = QStringLiteral("%1EB%2_20241105_093000%3")
                                     .arg(logger % 2 ? QStringLiteral("4M") : QStringLiteral("4S"))
                                     .arg(logger + 1, 4, 10, QLatin1Char('0'))
                                     .arg(QLatin1String(kinds[i % 4]));
            QFile file(batch + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    return true;
}

qint64 BareRead(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().size() : -1;
}

int BareWalk(const QString &year)
{
    int found = 0;
    QDirIterator it(year, {QStringLiteral("4S*")}, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().endsWith(QLatin1String(".vxl"), Qt::CaseInsensitive))
            ++found;
    }
    return found;
}

}  // namespace

int main(int argc, char **argv)
{
    // The application object reads and writes its settings below HOME: a
    // temporary one keeps the user's untouched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    BenchForm::Take(&argc, argv);
    QCoreApplication application(argc, argv);
    g_runs = BenchForm::Pick(g_runs, 2);
    g_folders = BenchForm::Pick(g_folders, 10);
    g_filesPerFolder = BenchForm::Pick(g_filesPerFolder, 500);
    g_logLines = BenchForm::Pick(g_logLines, 5000);
    QTemporaryDir root;
    const QString year = root.filePath(QStringLiteral("2025"));
    if (!MakeTree(year)) {
        std::fprintf(stderr, "could not build the tree in %s\n", qPrintable(root.path()));
        return 1;
    }
    const QString log = year + QStringLiteral("/Batch000/VexloManagerAdmin_2024.csv");
    if (!MakeLog(log)) {
        std::fprintf(stderr, "could not write the production log %s\n", qPrintable(log));
        return 1;
    }
    CMainApp app(nullptr);
    CProduction production(&app);
    app.m_settings.prodPath = year + QStringLiteral("/Batch000");

    const int walked = BareWalk(year);  // warms the file system's caches
    BareRead(log);
    QElapsedTimer first;
    first.start();
    QString serial = production.SearchForLatestSerialInProductionPath(QStringLiteral("4S"));
    const qint64 firstSearch = first.nsecsElapsed();
    qint64 bestOurs = -1;
    qint64 bestBare = -1;
    for (int run = 0; run < g_runs; ++run) {
        if (!AppendLine(log, run))
            return 1;
        QElapsedTimer timer;
        timer.start();
        serial = production.SearchForLatestSerialInProductionPath(QStringLiteral("4S"));
        const qint64 ours = timer.nsecsElapsed();
        timer.restart();
        if (BareWalk(year) != walked || BareRead(log) <= 0)
            return 1;
        const qint64 bare = timer.nsecsElapsed();
        bestOurs = bestOurs < 0 ? ours : qMin(bestOurs, ours);
        bestBare = bestBare < 0 ? bare : qMin(bestBare, bare);
    }
    std::printf("serial search over %d files (%d data files of the family) and a log of %d lines: %s\n",
                g_folders * g_filesPerFolder, walked, g_logLines, qPrintable(serial));
    std::printf("first search, the log read whole:      %.1f ms\n", firstSearch / 1e6);
    std::printf("SearchForLatestSerialInProductionPath: %.1f ms\n", bestOurs / 1e6);
    std::printf("bare QDirIterator walk and log read:   %.1f ms\n", bestBare / 1e6);
    BenchForm::Ratio("search against the bare walk and read", double(bestOurs), double(bestBare), kGoal);
    // The 4S loggers take the odd running numbers, up to 24999 in the full
    // form; in name order 4SEB10001 comes long before 4SEB9999.
    const QString highest = QStringLiteral("4SEB%1").arg(g_folders * g_filesPerFolder / 4 - 1);
    if (serial != highest) {
        std::fprintf(stderr, "the search gave %s, not %s\n", qPrintable(serial), qPrintable(highest));
        return 1;
    }
    return 0;
}
