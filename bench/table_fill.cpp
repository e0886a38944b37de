// Times CTable::InitTable + FillTable of a 65,535-record q4Lcd logger on a shown
// data table (channel rows, combined rows and every cell, made in slices) against
// a bare QTableWidget fill of the same cells with their texts ready. Prints the
// best of several runs of each, their ratio, and the longest time the event loop
// was held while the table filled.
#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "views/ctable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 5;
constexpr int kRecords = 65535;

loggerStruct Logger(CMainApp *app)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    QByteArray header(512, 0);
    header[0] = char(0xAA);
    header[1] = 17;
    header[12] = 60;                      // interval 60 s
    header[64] = char(kRecords & 0xFF);   // records
    header[65] = char(kRecords >> 8);
    header[66] = char(0xFF);
    header[67] = char(0xFF);
    header[118] = 0x03;                   // Extra High and High enabled
    driver->Vexlo = header;
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    logger.loggerType = 17;
    logger.serialNumber = QStringLiteral("BENCH");
    logger.samplingInterval = 60;
    logger.startTime = QDateTime(QDate(2026, 1, 1), QTime(0, 0));
    logger.recordCount = kRecords;
    logger.channelCount = 1;
    logger.showChannel1 = 1;
    logger.channel[0].alarmLimit[0] = 30.0;
    logger.channel[0].alarmLimit[1] = 25.0;
    logger.channel[0].alarmFlags = 0x03;
    QList<double> values;
    values.reserve(kRecords);
    for (int j = 0; j < kRecords; ++j)
        values << 20.0 + (j % 1500) / 100.0;
    logger.dataY = {values};
    logger.markerCount = 2;
    logger.markerIndex[0] = 100;
    logger.markerIndex[1] = 2000;
    return logger;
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
    QApplication application(argc, argv);
    QObject window;
    CMainApp app(&window);
    app.m_settings.dataStatus = 0x08 | 0x80;
    app.m_settings.modeCelsius = true;
    app.m_loggers = {Logger(&app)};
    app.m_selectedLoggers = {0};
    QTableWidget table;
    table.resize(900, 600);
    table.show();

    double best = 1e9, longestStall = 0;
    for (int run = 0; run < kRuns; ++run) {
        // The last run's cells go first, outside the timing, as the bare fill
        // starts from an empty table too.
        table.clear();
        table.setRowCount(0);
        QElapsedTimer total, stall;
        total.start();
        stall.start();
        app.m_table->InitTable(&table, &app.m_selectedLoggers);
        app.m_table->FillTable(&table, &app.m_selectedLoggers);
        double worst = stall.nsecsElapsed() / 1e6;
        while (app.m_table->FillPending()) {
            stall.restart();
            QCoreApplication::processEvents();
            worst = qMax(worst, stall.nsecsElapsed() / 1e6);
        }
        best = qMin(best, total.nsecsElapsed() / 1e6);
        longestStall = qMax(longestStall, worst);
    }
    const int rows = table.rowCount(), columns = table.columnCount();

    // The same cells, texts ready, straight into a bare table.
    QStringList texts;
    texts.reserve(rows * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem *item = table.item(r, c);
            texts << (item ? item->text() : QString());
        }
    }
    double bare = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QTableWidget plain;
        plain.resize(900, 600);
        plain.show();
        QElapsedTimer timer;
        timer.start();
        plain.setColumnCount(columns);
        plain.setRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                plain.setItem(r, c, new QTableWidgetItem(texts.at(r * columns + c)));
        }
        bare = qMin(bare, timer.nsecsElapsed() / 1e6);
    }
    std::printf("table_fill: %d rows x %d columns\n", rows, columns);
    std::printf("  InitTable + FillTable (best of %d): %8.1f ms\n", kRuns, best);
    std::printf("  bare QTableWidget fill (best of %d): %8.1f ms\n", kRuns, bare);
    std::printf("  ratio: %.2f\n", best / bare);
    std::printf("  longest event-loop stall while filling: %.1f ms\n", longestStall);
    return 0;
}
