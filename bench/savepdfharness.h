// What the Save PDF benches share: a scratch application, the timed path (the
// report's rows from the row builder and the family's full report, best of
// five), and its floor done bare (a QTableWidget filled with the data table's
// cells, plus three bare libharu runs writing as many pages of boxes and text as
// the report has, the first kept on the disk as the report is), printed in one run with the ratio against the goal: the
// report at most as long as the bare floor. A bench fails when its report is not
// saved. In the short form (--short) a run of each side on 2,000 records.
#pragma once

#include "benchform.h"
#include "app/cmainapp.h"
#include "reports/engine/cpdf.h"
#include "service/appparts.h"
#include "shared/tablerows.h"
#include "views/ctable.h"
#include "views/tablebuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <hpdf.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

namespace SavePdfHarness {

constexpr double kGoal = 1;

// The records of a bench's logger: its full memory, or the short form's few.
inline int Records(int full)
{
    return BenchForm::Pick(full, 2000);
}

// The BCD clock records of a recording from 5 March 2024 10:00 to 19 April
// 2024 12:14 (year, reserved, day, month, hour, weekday, second, minute).
inline void PutClocks(QByteArray *image, int startOffset, int stopOffset)
{
    const char start[8] = {0x24, 0, 0x05, 0x03, 0x10, 2, 0, 0};
    const char stop[8] = {0x24, 0, 0x19, 0x04, 0x12, 2, 0, 0x14};
    for (int i = 0; i < 8; ++i) {
        (*image)[startOffset + i] = start[i];
        (*image)[stopOffset + i] = stop[i];
    }
}

// The model and serial texts, and count big-endian record words from offset:
// 18.00 rising by 0.01 over a thousand readings.
inline void PutIdentityAndReadings(QByteArray *image, int modelOffset, const QByteArray &model, int serialOffset,
                                   const QByteArray &serial, int offset, int count)
{
    image->replace(modelOffset, model.size(), model);
    image->replace(serialOffset, serial.size(), serial);
    for (int i = 0; i < count; ++i) {
        const quint16 w = quint16(1800 + (i % 1000));
        (*image)[offset + 2 * i] = char(w >> 8);
        (*image)[offset + 2 * i + 1] = char(w & 0xFF);
    }
}

// Data pages as the bare run writes them: blocks of rows of cells (92 rows of
// five unless said otherwise).
struct Layout {
    int pages = 0;
    int blocks = 0;      // a page
    int left = 0;        // x of the first block
    int step = 0;        // from block to block
    int width = 0;       // of a block
    int cellStep = 0;    // from cell to cell
    int rows = 92;       // a block
    int cells = 5;       // a row
    int pitch = 6;       // from row to row, and the font size
};

// The report is kept only once it is on the disk. The floor keeps a document
// the same way, bare: written to a scratch file, synced, the folder synced,
// renamed over the file, the folder synced again. A disk other programs keep
// busy then slows both sides alike; without it, the report's own syncs made
// the ratio follow how busy the disk was, not the work.
inline bool KeepDurably(HPDF_Doc doc, const QString &path)
{
    const QString scratch = path + QStringLiteral(".new");
    const auto sync = [](const QString &name, int flags) {
        const int fd = ::open(QFile::encodeName(name).constData(), flags | O_CLOEXEC);
        const bool synced = fd >= 0 && ::fsync(fd) == 0;
        return fd >= 0 && ::close(fd) == 0 && synced;
    };
    const QString folder = QFileInfo(path).absolutePath();
    return HPDF_SaveToFile(doc, QFile::encodeName(scratch).constData()) == HPDF_OK && sync(scratch, O_RDONLY)
           && sync(folder, O_RDONLY | O_DIRECTORY)
           && ::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) == 0
           && sync(folder, O_RDONLY | O_DIRECTORY);
}

// One bare libharu run; with a path, its document is kept there as a report is.
inline void BareHaru(const QStringList &cells, const Layout &layout, const QString &keep = QString())
{
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font font = HPDF_GetFont(doc, "Courier", "WinAnsiEncoding");
    int cell = 0;
    for (int p = 0; p < layout.pages; ++p) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        for (int b = 0; b < layout.blocks; ++b) {
            const int x = layout.left + layout.step * b;
            HPDF_Page_SetLineWidth(page, 0.1f);
            HPDF_Page_Rectangle(page, HPDF_REAL(x), 582, HPDF_REAL(layout.width), -562);
            HPDF_Page_Stroke(page);
            for (int r = 0; r < layout.rows; ++r) {
                for (int c = 0; c < layout.cells; ++c) {
                    const QByteArray text = cells.at(cell++ % cells.size()).toLatin1();
                    HPDF_Page_BeginText(page);
                    HPDF_Page_SetFontAndSize(page, font, HPDF_REAL(layout.pitch));
                    HPDF_Page_MoveTextPos(page, HPDF_REAL(x + 4 + layout.cellStep * c),
                                          HPDF_REAL(566 - layout.pitch * r));
                    HPDF_Page_ShowText(page, text.constData());
                    HPDF_Page_EndText(page);
                }
            }
        }
    }
    if (keep.isEmpty())
        HPDF_SaveToStream(doc);
    else if (!KeepDurably(doc, keep))
        std::fprintf(stderr, "the bare run could not keep %s\n", qPrintable(keep));
    HPDF_Free(doc);
}

// The application of a bench: offscreen, under a scratch HOME, timers stopped,
// English, Celsius, data pages on.
class Bench
{
public:
    Bench(int &argc, char *argv[])
        : m_environment(Prepare(m_home, &argc, argv)), m_qapp(argc, argv), m_app(&m_window)
    {
        m_app.m_timer->stop();
        m_app.m_timer1Sec->stop();
        m_app.m_settings.language = 3;
        m_app.m_settings.modeCelsius = true;
        m_app.m_settings.pdfstatus = 0x01;
        m_app.m_settings.dataStatus = DataStatus::Data;
    }
    CMainApp &App() { return m_app; }

    // Decodes a memory image with the family's driver as a download would and
    // makes the record current and selected.
    template <class Driver>
    void Load(const QByteArray &image, int headerSize)
    {
        auto driver = std::make_shared<Driver>(&m_app);
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        driver->m_image = image;
        driver->Vexlo = image.left(headerSize);
        driver->CopyToLog(&logger);
        driver->FillData(&logger, false);
        driver->AlarmManager(&logger);
        logger.showChannel1 = 1;
        m_app.m_currentLogger = m_app.AddRecord(logger);
        m_app.m_selectedLoggers = {m_app.m_currentLogger};
    }

    // Times report (its rows included) against the bare floor, prints both and
    // the ratio; 0 when the report was saved.
    int Run(const char *what, int records, const Layout &layout,
            const std::function<bool(CPdf *, loggerStruct *, const tableListStruct &, const QString &)> &report)
    {
        return RunPath(what, records, layout, [this, &report](const QString &path, qint64 *rowsMs, int *rows) {
            QElapsedTimer timer;
            timer.start();
            tableListStruct tables;
            CTableBuilder(&m_app).ReportRowsFor(m_app.m_loggers.at(m_app.m_currentLogger).recordId, &tables);
            *rowsMs = timer.elapsed();
            *rows = int(tables.intTempRows.size());
            CPdf pdf(&m_app);
            return report(&pdf, &m_app.m_loggers[m_app.m_currentLogger], tables, path);
        });
    }

    // Times a Save PDF path (path: the report to write; it tells the time
    // spent on rows and how many it made) against the bare floor over the data
    // table of the selection, prints both and the ratio; 0 when it was saved.
    int RunPath(const char *what, int records, const Layout &layout,
                const std::function<bool(const QString &path, qint64 *rowsMs, int *rows)> &savePath)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bench.pdf"));
        QTableWidget table;
        // The data table's cells, filled bare: first build the table and let it
        // finish the cells it fills in slices (only while it is shown), then
        // copy their texts. The report's rows do not come from this table.
        table.show();
        m_app.m_table->InitTable(&table, &m_app.m_selectedLoggers);
        m_app.m_table->FillTable(&table, &m_app.m_selectedLoggers);
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 10000 && table.rowCount() > 0
               && !table.item(table.rowCount() - 1, table.columnCount() - 1))
            QCoreApplication::processEvents();
        if (table.rowCount() > 0 && !table.item(table.rowCount() - 1, table.columnCount() - 1)) {
            std::fprintf(stderr, "the data table was not filled\n");
            return 1;
        }
        QStringList cells;
        QList<QStringList> texts;
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < table.columnCount(); ++c)
                row << (table.item(r, c) ? table.item(r, c)->text() : QString());
            texts << row;
            if (r < 2000)
                cells << row;
        }
        // Best of several runs of each side, the two sides taking turns: a
        // machine whose load or clock changes during the bench slows both
        // alike, where all runs of one side and then all of the other would
        // each meet a different machine.
        const int runs = BenchForm::Pick(5, 1);
        QElapsedTimer timer;
        qint64 ours = -1, tablePart = 0, floor = -1, haruFloor = -1;
        bool saved = true;
        int reportRows = 0;
        for (int run = 0; run < runs; ++run) {
            timer.restart();
            qint64 rebuilt = 0;
            int rows = 0;
            saved = savePath(path, &rebuilt, &rows) && saved;
            const qint64 elapsed = timer.elapsed();
            if (ours < 0 || elapsed < ours) {
                ours = elapsed;
                tablePart = rebuilt;
            }
            reportRows = rows;

            timer.restart();
            {
                QTableWidget bare;
                bare.setRowCount(int(texts.size()));
                bare.setColumnCount(table.columnCount());
                for (int r = 0; r < texts.size(); ++r)
                    for (int c = 0; c < texts.at(r).size(); ++c)
                        bare.setItem(r, c, new QTableWidgetItem(texts.at(r).at(c)));
                const qint64 filled = timer.elapsed();
                for (int i = 0; i < 3; ++i)
                    BareHaru(cells.isEmpty() ? QStringList{QStringLiteral("00001")} : cells, layout,
                             i == 0 ? dir.filePath(QStringLiteral("bare.pdf")) : QString());
                const qint64 bareElapsed = timer.elapsed();
                if (floor < 0 || bareElapsed < floor)
                    floor = bareElapsed;
                if (haruFloor < 0 || bareElapsed - filled < haruFloor)
                    haruFloor = bareElapsed - filled;
            }
        }
        std::printf("Save PDF, %d %s (data table %d x %d, %d report rows, saved: %s): %lld ms\n", records, what,
                    table.rowCount(), table.columnCount(), reportRows, saved ? "yes" : "no",
                    static_cast<long long>(ours));
        std::printf("  report rows %lld ms, report %lld ms\n", static_cast<long long>(tablePart),
                    static_cast<long long>(ours - tablePart));
        std::printf("bare table fill + 3 x bare libharu %d pages: %lld ms\n", layout.pages,
                    static_cast<long long>(floor));
        BenchForm::Ratio("Save PDF against the bare floor", double(ours), double(floor), kGoal);
        // The report no longer fills the data table: its path against the bare
        // libharu runs alone.
        std::printf("3 x bare libharu alone: %lld ms, ratio: %.2f\n", static_cast<long long>(haruFloor),
                    haruFloor > 0 ? double(ours) / double(haruFloor) : 0.0);
        return saved ? 0 : 1;
    }

private:
    static bool Prepare(const QTemporaryDir &home, int *argc, char *argv[])
    {
        BenchForm::Take(argc, argv);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The application object keeps its files under HOME: a scratch one.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        // The application object gets its data table as in the program.
        AppParts::Install();
        return true;
    }
    QTemporaryDir m_home;
    bool m_environment;
    QApplication m_qapp;
    QObject m_window;
    CMainApp m_app;
};

}  // namespace SavePdfHarness
