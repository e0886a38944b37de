// Times CFile::SaveLoggerTxtFile of 65,535 combined rows of one logger, as text
// and as CSV with the decimal comma, against a bare QTextStream write of the
// same row texts (with the decimal comma for the CSV file, as the export
// writes it). Prints the best of several runs of each and their ratio; fails
// when either side writes no file.
//
// Goal: the export at most 2 times the bare write.
//
// Usage: savetxt_bench     (5 runs; --short: 2 runs of 2,000 rows)
#include "benchform.h"
#include "app/cfile.h"
#include "shared/tablerows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <cstdio>

namespace {

constexpr double kGoal = 2;
// The short form takes fewer.
int g_runs = 5;
int g_rows = 65535;

QList<tableListMultiStruct> Rows()
{
    QList<tableListMultiStruct> rows;
    rows.reserve(g_rows);
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < g_rows; ++i) {
        tableListMultiStruct row;
        if (i == 0)
            row.columnTitles = {QStringLiteral("#"), QStringLiteral("Elapsed"), QStringLiteral("Time"),
                                QStringLiteral("Internal T.\u00B0C")};
        row.dateTime = start.addSecs(60LL * i);
        row.elapsed = origin.addSecs(60LL * i);
        row.cellText << QStringLiteral("+%1").arg(20.0 + (i % 1500) / 100.0, 0, 'f', 2);
        rows << row;
    }
    return rows;
}

// The same lines written straight through a text stream.
bool BareWrite(const QString &path, const QList<tableListMultiStruct> &rows, QChar separator, bool decimalComma)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Latin1);
    stream << "File Created at:\t01/01/26 00:00:00\r\n";
    for (const QString &title : rows.first().columnTitles)
        stream << title << separator;
    stream << "\r\n";
    int n = 0;
    QString line;
    for (const tableListMultiStruct &row : rows) {
        line.clear();
        line += QString::number(++n) + separator;
        line += QString::number(row.elapsed.date().dayOfYear() - 1).rightJustified(3, QLatin1Char('0'))
                + QLatin1Char(' ') + row.elapsed.time().toString(QStringLiteral("hh:mm:ss")) + separator;
        line += row.dateTime.toString(QStringLiteral("dd/MM/yyyy")) + separator;
        line += row.dateTime.toString(QStringLiteral("hh:mm:ss")) + separator;
        for (const QString &cell : row.cellText)
            line += cell + separator;
        line += QLatin1String("\r\n");
        if (decimalComma)
            line.replace(QLatin1Char('.'), QLatin1Char(','));
        stream << line;
    }
    stream.flush();
    return file.error() == QFile::NoError;
}

template <class F>
double Best(F run)
{
    double best = 1e99;
    for (int i = 0; i < g_runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchForm::Take(&argc, argv);
    QCoreApplication app(argc, argv);
    g_runs = BenchForm::Pick(g_runs, 2);
    g_rows = BenchForm::Pick(g_rows, 2000);
    QTemporaryDir dir;
    CFile file(nullptr);
    QList<tableListMultiStruct> rows = Rows();
    QList<specStruct> specs;
    QList<int> selected{0};
    for (const auto &kind : {QStringLiteral("txt"), QStringLiteral("csv")}) {
        const QString path = dir.filePath(QStringLiteral("rows.") + kind);
        bool exported = true;
        const double export_ = Best([&]() {
            exported = file.SaveLoggerTxtFile(path, &selected, &rows, &specs, 1, 1) && exported;
        });
        const QChar separator = kind == QLatin1String("csv") ? QLatin1Char(';') : QLatin1Char('\t');
        const bool comma = kind == QLatin1String("csv");
        const QString barePath = dir.filePath(QStringLiteral("bare.") + kind);
        bool bareWritten = true;
        const double bare = Best([&]() { bareWritten = BareWrite(barePath, rows, separator, comma) && bareWritten; });
        std::printf("%s: SaveLoggerTxtFile %.1f ms, bare QTextStream %.1f ms\n", qPrintable(kind), export_, bare);
        BenchForm::Ratio(qPrintable(kind), export_, bare, kGoal);
        if (!exported || !bareWritten) {
            std::fprintf(stderr, "the %s file was not written\n", qPrintable(kind));
            return 1;
        }
    }
    return 0;
}
