// Times CTable::InitTable + FillTable of a 65,535-record q4Lcd logger on a shown
// data table (channel rows, combined rows and every cell, made in slices between
// turns of the event loop) against a bare QTableWidget fill of the same cells:
// the same texts, the bold font of the bookmarked rows, the alarm backgrounds with
// white text and the "Data" title row.
//
// The bare fill is timed twice, each in one stretch without the event loop:
//  - formatted: each text made inside the timing by the plain Qt calls
//    (QString::number, QString::asprintf, QDateTime::toString), the times from
//    QDateTime::addSecs; the ratio's base, since our path formats its texts too;
//  - ready texts: the texts and colours made before the timing; the floor of
//    item creation alone, printed as a second ratio.
// Both bare tables are compared cell by cell with ours before anything is printed.
// Each run starts from an empty table: the last run's cells and row lists are
// freed before the timing, as the bare fill starts with a new widget, and the
// allocator merges its freed blocks (malloc_trim) before every timed fill of
// either side, so that no fill pays for the frees of the one before it.
// Prints the best of several runs of each, the ratios, and the longest time the
// event loop was held while our table filled, from empty and over its own full
// table (the old cells and rows freed inside that timing, as in the window).
//
// Goal: InitTable + FillTable at most as long as the formatted bare fill.
//
// Usage: table_fill [runs]     (5 runs; --short: 2 runs of 3,000 records)
#include "benchform.h"
#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "service/appparts.h"
#include "views/ctable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <malloc.h>

#include <cstdio>

namespace {

constexpr double kGoal = 1;  // to the formatted bare fill
// The first argument sets another count of runs; the short form takes fewer.
int g_runs = 5;
int g_records = 65535;
constexpr int kInterval = 60;
constexpr double kHigh = 25.0, kExtraHigh = 30.0;
constexpr int kBookmarks[] = {100, 2000};

QDateTime Start()
{
    return QDateTime(QDate(2026, 1, 1), QTime(0, 0));
}

loggerStruct Logger(CMainApp *app)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    QByteArray header(512, 0);
    header[0] = char(0xAA);
    header[1] = 17;
    header[12] = kInterval;               // interval 60 s
    header[64] = char(g_records & 0xFF);   // records
    header[65] = char(g_records >> 8);
    header[66] = char(0xFF);
    header[67] = char(0xFF);
    header[118] = 0x03;                   // Extra High and High enabled
    driver->Vexlo = header;
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    logger.loggerType = 17;
    logger.serialNumber = QStringLiteral("BENCH");
    logger.samplingInterval = kInterval;
    logger.startTime = Start();
    logger.recordCount = g_records;
    logger.channelCount = 1;
    logger.showChannel1 = 1;
    logger.channel[0].alarmLimit[0] = kExtraHigh;
    logger.channel[0].alarmLimit[1] = kHigh;
    logger.channel[0].alarmFlags = 0x03;
    QList<double> values;
    values.reserve(g_records);
    for (int j = 0; j < g_records; ++j)
        values << 20.0 + (j % 1500) / 100.0;
    logger.dataY = {values};
    logger.markerCount = 2;
    logger.markerIndex[0] = kBookmarks[0];
    logger.markerIndex[1] = kBookmarks[1];
    return logger;
}

// What one value cell shows besides its text.
struct cellLook {
    bool bold = false;
    QColor background;  // invalid: none
};

// The look of the bare tables: fonts, title and colours as the data tab sets them.
struct bareLook {
    QFont normal{QStringLiteral("Courier New"), 11};
    QFont bold{QStringLiteral("Courier New"), 11};
    QFont title{QStringLiteral("Courier New"), 14};
    QColor high, extraHigh;
    bareLook(const settingStruct &settings) : high(settings.alarmHColor), extraHigh(settings.alarmHHColor)
    {
        bold.setWeight(QFont::Bold);
        title.setWeight(QFont::Bold);
    }

    void Prepare(QTableWidget *table, int rows, int columns) const
    {
        table->setFont(normal);
        table->setColumnCount(columns);
        table->setRowCount(rows + 1);
        table->setSpan(0, 0, 1, columns);
        auto *item = new QTableWidgetItem(QStringLiteral("Data"));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setFont(title);
        item->setForeground(QColor(128, 128, 128));
        item->setBackground(QColor(230, 230, 230));
        table->setItem(0, 0, item);
    }

    void Put(QTableWidget *table, int row, int column, const QString &text, bool isBold,
             const QColor &background = QColor()) const
    {
        auto *item = new QTableWidgetItem(text);
        if (isBold)
            item->setFont(bold);
        if (background.isValid()) {
            item->setBackground(background);
            item->setForeground(Qt::white);
        }
        table->setItem(row, column, item);
    }
};

// The bare fill with every text formatted inside the timing by plain Qt calls.
double BareFormatted(const bareLook &look, const QList<double> &values, QTableWidget *table)
{
    QElapsedTimer timer;
    timer.start();
    look.Prepare(table, g_records, 4);
    const QDateTime start = Start();
    const QDateTime base(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    for (int r = 0; r < g_records; ++r) {
        const double v = values.at(r);
        QString text = QString::asprintf("%5.2f", v);
        const bool bookmark = r == kBookmarks[0] || r == kBookmarks[1];
        if (bookmark)
            text = QStringLiteral("--> ") + text + QStringLiteral(" <--");
        const QColor colour = v >= kExtraHigh ? look.extraHigh : v >= kHigh ? look.high : QColor();
        const QDateTime elapsed = base.addSecs(qint64(r) * kInterval);
        look.Put(table, r + 1, 0, QString::number(r + 1), bookmark);
        look.Put(table, r + 1, 1,
                 QString::asprintf("%03d ", elapsed.date().dayOfYear() - 1)
                     + elapsed.toString(QStringLiteral("hh:mm:ss")),
                 bookmark);
        look.Put(table, r + 1, 2, start.addSecs(qint64(r) * kInterval).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                 bookmark);
        look.Put(table, r + 1, 3, text, bookmark, colour);
    }
    return timer.nsecsElapsed() / 1e6;
}

// The bare fill of texts and colours made before the timing.
double BareReady(const bareLook &look, const QStringList &texts, const QList<cellLook> &looks, QTableWidget *table)
{
    QElapsedTimer timer;
    timer.start();
    look.Prepare(table, g_records, 4);
    for (int r = 0; r < g_records; ++r) {
        const cellLook &cell = looks.at(r);
        for (int c = 0; c < 4; ++c)
            look.Put(table, r + 1, c, texts.at(r * 4 + c), cell.bold, c == 3 ? cell.background : QColor());
    }
    return timer.nsecsElapsed() / 1e6;
}

struct fillTimes {
    double total = 0;  // until the last cell is made
    double call = 0;   // InitTable + FillTable, before the first slice of cells
    double stall = 0;  // the longest time the event loop was held
};

// Our path, the cells made in slices while the event loop turns.
fillTimes Fill(CMainApp *app, QTableWidget *table)
{
    fillTimes times;
    QElapsedTimer total, stall;
    total.start();
    stall.start();
    app->m_table->InitTable(table, &app->m_selectedLoggers);
    app->m_table->FillTable(table, &app->m_selectedLoggers);
    times.call = times.stall = stall.nsecsElapsed() / 1e6;
    while (app->m_table->FillPending()) {
        stall.restart();
        QCoreApplication::processEvents();
        times.stall = qMax(times.stall, stall.nsecsElapsed() / 1e6);
    }
    times.total = total.nsecsElapsed() / 1e6;
    // Work left for later turns (freeing the last build) counts for the stall.
    while (app->m_table->ReleasePending()) {
        stall.restart();
        QCoreApplication::processEvents();
        times.stall = qMax(times.stall, stall.nsecsElapsed() / 1e6);
    }
    return times;
}

// Cells of the two tables that differ in text, font weight, text colour or background.
int Differences(const QTableWidget &ours, const QTableWidget &bare)
{
    if (ours.rowCount() != bare.rowCount() || ours.columnCount() != bare.columnCount())
        return -1;
    int differences = 0;
    for (int r = 0; r < ours.rowCount(); ++r) {
        for (int c = 0; c < ours.columnCount(); ++c) {
            const QTableWidgetItem *a = ours.item(r, c), *b = bare.item(r, c);
            if (!a || !b) {
                differences += (a != b);
                continue;
            }
            const bool same = a->text() == b->text() && a->font().weight() == b->font().weight()
                && a->foreground() == b->foreground() && a->background() == b->background();
            if (!same && differences == 0)
                std::printf("  first difference: row %d column %d, \"%s\" against \"%s\"\n", r, c,
                            qPrintable(a->text()), qPrintable(b->text()));
            differences += !same;
        }
    }
    return differences;
}

}  // namespace

int main(int argc, char *argv[])
{
    // The application object reads and writes its files under HOME: a scratch one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toLocal8Bit());
    BenchForm::Take(&argc, argv);
    QApplication application(argc, argv);
    g_runs = BenchForm::Pick(g_runs, 2);
    g_records = BenchForm::Pick(g_records, 3000);
    if (argc > 1)
        g_runs = qMax(1, QByteArray(argv[1]).toInt());
    QObject window;
    AppParts::Install();
    CMainApp app(&window);
    app.m_settings.dataStatus = 0x08 | 0x80;
    app.m_settings.modeCelsius = true;
    // The program's default screen alarm colours.
    app.m_settings.alarmHHColor = QColor(255, 0, 0);
    app.m_settings.alarmHColor = QColor(255, 102, 102);
    app.m_settings.alarmLColor = QColor(102, 102, 255);
    app.m_settings.alarmLLColor = QColor(0, 0, 255);
    app.m_loggers = {Logger(&app)};
    app.m_selectedLoggers = {0};
    const QList<double> values = app.m_loggers.first().dataY.first();
    QTableWidget table;
    table.resize(900, 600);
    table.show();

    double best = 1e9, bestRows = 0, longestStall = 0;
    for (int run = 0; run < g_runs; ++run) {
        // The last run's cells and row lists go first, outside the timing.
        table.clear();
        table.setRowCount(0);
        QList<int> none;
        app.m_table->InitTable(nullptr, &none);
        while (app.m_table->ReleasePending())
            QCoreApplication::processEvents();
        malloc_trim(0);
        const fillTimes times = Fill(&app, &table);
        if (times.total < best) {
            best = times.total;
            bestRows = times.call;
        }
        longestStall = qMax(longestStall, times.stall);
    }
    // Selecting the logger again while its full table is shown: the old cells and
    // rows are freed inside the timing, as they are in the window.
    double refillStall = 0;
    for (int run = 0; run < g_runs; ++run)
        refillStall = qMax(refillStall, Fill(&app, &table).stall);
    const int rows = table.rowCount() - 1, columns = table.columnCount();
    if (rows != g_records || columns != 4) {
        std::printf("table_fill: unexpected table of %d rows x %d columns\n", rows, columns);
        return 1;
    }

    const bareLook look(app.m_settings);
    QStringList texts;
    QList<cellLook> looks;
    texts.reserve(rows * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            texts << table.item(r + 1, c)->text();
        const QTableWidgetItem *value = table.item(r + 1, 3);
        looks.append({value->font().bold(),
                      value->background().style() == Qt::NoBrush ? QColor() : value->background().color()});
    }
    double formatted = 1e9, ready = 1e9;
    int differences = 0;
    for (int run = 0; run < g_runs; ++run) {
        QTableWidget plain;
        plain.resize(900, 600);
        plain.show();
        malloc_trim(0);
        formatted = qMin(formatted, BareFormatted(look, values, &plain));
        differences = qMax(differences, Differences(table, plain));
        QTableWidget plainReady;
        plainReady.resize(900, 600);
        plainReady.show();
        malloc_trim(0);
        ready = qMin(ready, BareReady(look, texts, looks, &plainReady));
        differences = qMax(differences, Differences(table, plainReady));
    }
    std::printf("table_fill: %d rows x %d columns\n", rows, columns);
    if (differences != 0) {
        std::printf("  the bare tables differ from ours in %d cells: no comparison\n", differences);
        return 1;
    }
    std::printf("  InitTable + FillTable (best of %d):             %8.1f ms\n", g_runs, best);
    std::printf("    of which the call itself (row lists):     %8.1f ms\n", bestRows);
    std::printf("  bare fill, texts formatted by Qt (best of %d):  %8.1f ms\n", g_runs, formatted);
    std::printf("  bare fill, texts ready (best of %d):            %8.1f ms\n", g_runs, ready);
    BenchForm::Ratio("  InitTable + FillTable against the formatted bare fill", best, formatted, kGoal);
    std::printf("  ratio to the ready-text bare fill: %.2f\n", best / ready);
    std::printf("  longest event-loop stall while filling: %.1f ms\n", longestStall);
    std::printf("  longest stall filling it again over its full table: %.1f ms\n", refillStall);
    return 0;
}
