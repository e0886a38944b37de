// Times the Save PDF path of a full uTote logger (65,535 records of both
// sensors, data pages on): the data-table rebuild and the report, against the
// floor of the same work done bare: filling a QTableWidget with the same cells,
// plus three bare libharu runs writing the same 239 pages of boxes and text.
// Prints both, in one run, and the ratio.
#include "app/cmainapp.h"
#include "loggers/utote/cutote.h"
#include "reports/engine/cpdf.h"
#include "views/ctable.h"
#include "views/tablerows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <hpdf.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRecords = 65535;
constexpr int kPages = 1 + (kRecords + 275) / 276;

QByteArray Image()
{
    using namespace uToteBlock;
    QByteArray image(RecordsStart + RecordSize * kRecords, 0);
    auto u16 = [&](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[marker] = char(0xAA);
    image[familyCode] = char(LoggerType::uTote);
    u16(status, 0x0040);
    image[status + 3] = 0x03;  // internal and external sensor
    u16(interval, 60);
    const char start[8] = {0x24, 0, 0x05, 0x03, 0x10, 2, 0, 0};
    const char stop[8] = {0x24, 0, 0x19, 0x04, 0x12, 2, 0, 0x14};
    for (int i = 0; i < 8; ++i) {
        image[startClock + i] = start[i];
        image[stopClock + i] = stop[i];
    }
    u16(nbRecord, kRecords);
    u16(nbRecordMax, kRecords);
    for (int block : {intTemp, extTemp}) {
        u16(block + channel::rangeLow, quint16(-40));
        u16(block + channel::rangeHigh, 80);
        u16(block + channel::alarmFlags, 0x0003);
        u16(block + channel::alarmLimit, 3000);
        u16(block + channel::alarmLimit + 2, 2500);
    }
    const QByteArray model("jCase"), serial("UT123456");
    image.replace(strModel, model.size(), model);
    image.replace(strSerial, serial.size(), serial);
    image.replace(Size, RecordsStart - Size, QByteArray(RecordsStart - Size, char(FillerByte)));
    for (int i = 0; i < kRecords; ++i) {
        u16(RecordsStart + RecordSize * i, quint16(1800 + (i % 1000)));
        u16(RecordsStart + RecordSize * i + 2, quint16(500 + (i % 700)));
    }
    return image;
}

// 239 pages: page 1, then 238 pages of three 92-row blocks of five cells each,
// as the data pages are.
void BareHaru(const QStringList &cells)
{
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    HPDF_Font font = HPDF_GetFont(doc, "Courier", "WinAnsiEncoding");
    int cell = 0;
    for (int p = 0; p < kPages; ++p) {
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
        for (int b = 0; b < 3; ++b) {
            HPDF_Page_SetLineWidth(page, 0.1f);
            HPDF_Page_Rectangle(page, HPDF_REAL(35 + 252 * b), 582, 210, -562);
            HPDF_Page_Stroke(page);
            for (int r = 0; r < 92; ++r) {
                for (int c = 0; c < 5; ++c) {
                    const QByteArray text = cells.at(cell++ % cells.size()).toLatin1();
                    HPDF_Page_BeginText(page);
                    HPDF_Page_SetFontAndSize(page, font, 6);
                    HPDF_Page_MoveTextPos(page, HPDF_REAL(39 + 252 * b + 42 * c), HPDF_REAL(566 - 6 * r));
                    HPDF_Page_ShowText(page, text.constData());
                    HPDF_Page_EndText(page);
                }
            }
        }
    }
    HPDF_SaveToStream(doc);
    HPDF_Free(doc);
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object keeps its files under HOME: a scratch one.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication qapp(argc, argv);
    QObject window;
    CMainApp app(&window);
    app.m_timer->stop();
    app.m_timer1Sec->stop();
    app.m_settings.language = 3;
    app.m_settings.modeCelsius = true;
    app.m_settings.pdfstatus = 0x01;
    app.m_settings.dataStatus = DataStatus::Data;

    auto driver = std::make_shared<CuTote>(&app);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    const QByteArray image = Image();
    driver->m_image = image;
    driver->Vexlo = image.left(uToteBlock::Size);
    driver->CopyUTote2Log(&logger);
    driver->FillData(&logger, false);
    driver->AlarmManager(&logger);
    app.m_currentLogger = app.AddRecord(logger);
    app.m_selectedLoggers = {app.m_currentLogger};

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.pdf"));
    QTableWidget table;

    // Best of three runs of each side, so a busy machine does not decide.
    QElapsedTimer timer;
    qint64 ours = -1, tablePart = 0, floor = -1;
    bool saved = false;
    int reportRows = 0;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        app.m_table->InitTable(&table, &app.m_selectedLoggers);
        app.m_table->FillTable(&table, &app.m_selectedLoggers);
        const tableListStruct rows = app.m_table->m_tableList.value(0);
        const qint64 rebuilt = timer.elapsed();
        CPdf pdf(&app);
        saved = pdf.Create_uTotePdfFull(&app.m_loggers[app.m_currentLogger], rows.intTempRows, rows.extTempRows,
                                        path);
        const qint64 elapsed = timer.elapsed();
        if (ours < 0 || elapsed < ours) {
            ours = elapsed;
            tablePart = rebuilt;
        }
        reportRows = int(std::min(rows.intTempRows.size(), rows.extTempRows.size()));
    }
    // The same cells, filled bare: first let the table finish the cells it
    // fills in slices after the rebuild, then copy their texts.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 10000 && table.rowCount() > 0
           && !table.item(table.rowCount() - 1, table.columnCount() - 1))
        QCoreApplication::processEvents();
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
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        QTableWidget bare;
        bare.setRowCount(int(texts.size()));
        bare.setColumnCount(table.columnCount());
        for (int r = 0; r < texts.size(); ++r)
            for (int c = 0; c < texts.at(r).size(); ++c)
                bare.setItem(r, c, new QTableWidgetItem(texts.at(r).at(c)));
        for (int i = 0; i < 3; ++i)
            BareHaru(cells.isEmpty() ? QStringList{QStringLiteral("00001")} : cells);
        const qint64 elapsed = timer.elapsed();
        if (floor < 0 || elapsed < floor)
            floor = elapsed;
    }

    std::printf("Save PDF, uTote %d records (table rebuild %d x %d, %d report rows, saved: %s): %lld ms\n",
                kRecords, table.rowCount(), table.columnCount(), reportRows, saved ? "yes" : "no",
                static_cast<long long>(ours));
    std::printf("  table rebuild %lld ms, report %lld ms\n", static_cast<long long>(tablePart),
                static_cast<long long>(ours - tablePart));
    std::printf("bare table fill + 3 x bare libharu %d pages: %lld ms\n", kPages, static_cast<long long>(floor));
    std::printf("ratio: %.2f\n", floor > 0 ? double(ours) / double(floor) : 0.0);
    return saved ? 0 : 1;
}
