// The Data tab while files are written: reports, exports, the batch export and
// automatic saving take their rows without the table on screen, which keeps its
// rows, cells, selected cell and scroll position.
#include "kit/testmain.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/ctable.h"

#include <QDir>
#include <QScrollBar>
#include <QTableWidget>

using namespace WindowFixture;

namespace {

// What the table shows: every cell with its looks, the selected cells and the
// scroll bars.
struct tabState {
    QStringList headers;
    // Row by row: the cell at row r and column c is entry r * columnCount + c. With 5 columns, row
    // 2, column 3 is entry 13.
    QStringList cells;
    QStringList selected;
    // Qt gives -1 for a table without a current cell, so the default reads the same as that case.
    int currentRow = -1;
    int currentColumn = -1;
    int vertical = -1;
    int horizontal = -1;
};

// Copies everything into strings and numbers and keeps no item pointers, so the state stays valid
// when the table is later cleared or filled again.
tabState StateOf(const QTableWidget *table)
{
    tabState state;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        state.headers << (header ? header->text() : QStringLiteral("<none>"));
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            state.cells << (item ? QStringLiteral("%1|%2|%3|%4")
                                       .arg(item->text(), item->foreground().color().name(),
                                            item->background().color().name())
                                       .arg(item->font().weight())
                                 : QStringLiteral("<none>"));
        }
    }
    // Kept in the order Qt returns the items, and compared in that order. A selected cell without
    // an item is not in this list; the current row and column still record where it is.
    for (const QTableWidgetItem *item : table->selectedItems())
        state.selected << QStringLiteral("%1,%2").arg(item->row()).arg(item->column());
    state.currentRow = table->currentRow();
    state.currentColumn = table->currentColumn();
    state.vertical = table->verticalScrollBar()->value();
    state.horizontal = table->horizontalScrollBar()->value();
    return state;
}

// A failing QCOMPARE leaves this helper only: the test is marked as failed, but the calling
// function goes on with its next statement.
void CompareStates(const tabState &after, const tabState &before)
{
    QCOMPARE(after.headers, before.headers);
    // The count comes before the contents, so added or lost rows are reported as a different size
    // and not as some first differing cell.
    QCOMPARE(after.cells.size(), before.cells.size());
    QCOMPARE(after.cells, before.cells);
    QCOMPARE(after.selected, before.selected);
    QCOMPARE(after.currentRow, before.currentRow);
    QCOMPARE(after.currentColumn, before.currentColumn);
    QCOMPARE(after.vertical, before.vertical);
    QCOMPARE(after.horizontal, before.horizontal);
}

}  // namespace

class TestDataTabWrites : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    // The writer's data file saved under the sources' test folder and opened
    // as the one document of the window.
    bool Open(Cq4Lcd *writer, const QString &name)
    {
        // The folder is made first, since the file is saved inside it; mkpath also succeeds when
        // the folder exists. The result is true only if the window then holds exactly one
        // document, so call this on a window with none open.
        const QString path = DocumentFixture::PathOf(name);
        if (!QDir().mkpath(QFileInfo(path).path()) || !writer->SaveLoggerFile(path))
            return false;
        m_window->LoadFile({path});
        Pump();
        return App()->m_loggers.size() == 1;
    }

private slots:
    // The clock is fixed before init makes the first window and is put back only after the last
    // one has gone.
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init() { m_window = DocumentFixture::MakeWindow(); }
    void cleanup()
    {
        // The window goes before the folders do, so that it no longer exists when the files it
        // opened are deleted. Removing a folder that was never made does no harm.
        m_window.reset();
        QDir(DocumentFixture::PathOf(QStringLiteral("out"))).removeRecursively();
        QDir(DocumentFixture::PathOf(QStringLiteral("tab"))).removeRecursively();
    }

    void writingLeavesTheDataTabAsItIs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");  // relative to the home folder, or to the sources with "tab/"
        QTest::newRow("Save PDF of the current logger") << "pdf" << "AB123456_20240601_120000.pdf";
        QTest::newRow("Save As PDF") << "saveAsPdf" << "as.pdf";
        QTest::newRow("Save As text") << "saveAsText" << "as.txt";
        QTest::newRow("Save Text") << "text" << "AB123456_20240601_120000.txt";
        QTest::newRow("Save Excel") << "excel" << "AB123456_20240601_120000.csv";
        QTest::newRow("Export Batch Text") << "batchText" << "tab/shown.txt";
        QTest::newRow("Export Batch PDF") << "batchPdf" << "tab/shown.pdf";
        QTest::newRow("automatic saving") << "automatic" << "AB123456_0001.pdf";
    }
    void writingLeavesTheDataTabAsItIs()
    {
        QFETCH(QString, action);
        QFETCH(QString, written);
        // The tab shows the first logger (400 readings); the current logger is
        // the second, whose own rows its report prints.
        m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("tab/shown.vxl"), 400)});
        Pump();
        m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("tab/current.vxl"), 10)});
        Pump();
        // The files are loaded in turn, so index 0 is the document with 400 readings and index 1
        // the one with 10. The indices set below rely on this order.
        QCOMPARE(App()->m_loggers.size(), 2);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08 | 0x80;
        settings.automtion = 0x0004 | 0x0008 | 0x0010;
        // Selection and current logger differ on purpose. Were they the same, a write that put its
        // own rows into the table on screen could leave it looking unchanged.
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 1;

        QVERIFY(WindowFixture::ShowDataTab(m_window.get(), QSize(1200, 800)));
        Ui::MainWindow *ui = m_window->ui;
        QTableWidget *table = ui->m_tableWidgetTable;
        // More than 400 rows also guarantees that rows 200 and 250, used next, exist.
        QVERIFY(table->rowCount() > 400);
        // Making a cell current may itself scroll the table, so the scroll position is set after
        // it.
        table->setCurrentCell(250, 3);
        table->scrollToItem(table->item(200, 0), QAbstractItemView::PositionAtTop);
        const tabState before = StateOf(table);
        // A table still at the top could not show that a write had sent it back there, so the test
        // insists on a scrolled one.
        QVERIFY(before.vertical > 0);
        // A copy of the list, not a reference: it keeps the entries of this moment even if the
        // builder replaces its own list during the write.
        const QList<tableListStruct> listsBefore = App()->m_table->m_tableList;

        const QString home = settings.HomePath + QLatin1Char('/');
        if (action == QLatin1String("pdf")) {
            m_window->SavePdf(QString());
        } else if (action.startsWith(QLatin1String("saveAs"))) {
            // The answer must be in place before the action is triggered, because the file name is
            // asked for during the trigger. Both "saveAs" rows take this branch and differ only in
            // the extension of the name given, "as.pdf" or "as.txt".
            TestKit::Prompts().AnswerFile(home + written);
            ui->m_actionSave_As->trigger();
        } else if (action == QLatin1String("text")) {
            ui->m_actionSaveTextFile->trigger();
        } else if (action == QLatin1String("excel")) {
            ui->m_actionSaveExcelFile->trigger();
        } else if (action == QLatin1String("batchText")) {
            // The batch exports are expected beside the document and under its name: tab/shown.vxl
            // gives tab/shown.txt here and tab/shown.pdf in the next branch.
            ui->m_actionExportBatchText->trigger();
        } else if (action == QLatin1String("batchPdf")) {
            ui->m_actionExportBatchPdf->trigger();
        } else {
            App()->SaveFileAutomation();
        }
        // For example "tab/shown.txt" is looked for below the sources' test folder, and "as.pdf"
        // in the home folder.
        const QString file = written.startsWith(QLatin1String("tab/")) ? DocumentFixture::PathOf(written)
                                                                          : home + written;
        // There is no wait between the action and this check, so the file has to exist by the time
        // the call returns.
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(App()->m_selectedLoggers, QList<int>{0});

        // Compared first without a wait of its own, then again once no fill is pending, which
        // catches cells that a delayed fill would change.
        CompareStates(StateOf(table), before);
        // Nothing is owed to the table either: once the event loop has run, it
        // still shows the same.
        QTRY_VERIFY(!App()->m_table->FillPending());
        CompareStates(StateOf(table), before);
        // The builder's lists are checked as well, since they could be replaced while the cells on
        // screen stay as they were.
        QCOMPARE(App()->m_table->m_tableList.size(), listsBefore.size());
        QCOMPARE(App()->m_table->m_tableList.first().header, listsBefore.first().header);
        QCOMPARE(App()->m_table->m_tableList.first().intTempRows.size(), listsBefore.first().intTempRows.size());
    }

    // "Downloaded at:" of an opened data file: the download time the file
    // keeps, and none (an empty cell) where it keeps none, as for a document
    // that was never read from a logger; never the time the table was built.
    void downloadTimeOfAnOpenedFile_data()
    {
        QTest::addColumn<QDateTime>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file without a download time") << QDateTime() << QString();
        // The shown form puts the day first and the year in two digits: 30 May 2024 becomes
        // 30/05/24.
        QTest::newRow("file with a download time")
            << QDateTime(QDate(2024, 5, 30), QTime(8, 15, 0)) << QStringLiteral("30/05/24 08:15:00");
    }
    void downloadTimeOfAnOpenedFile()
    {
        QFETCH(QDateTime, kept);
        QFETCH(QString, shown);
        Cq4Lcd writer(nullptr);
        Q4LcdImage::Load(&writer, Q4LcdImage::Header(DocumentFixture::Readings(10)));
        // Set after the image is loaded and before Open saves the file, so this is the value the
        // writer holds when it saves.
        writer.m_readTime = kept;
        QVERIFY(Open(&writer, QStringLiteral("tab/opened.vxl")));
        App()->m_settings.dataStatus = 0x04;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        QVERIFY(WindowFixture::ShowDataTab(m_window.get(), QSize(1200, 800)));
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        // Stays -1 when no row has the label, which the check after the loop reports before the
        // row is used as an index.
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0) && table->item(r, 0)->text() == QLatin1String("Downloaded at:"))
                row = r;
        }
        QVERIFY(row >= 0);
        // The cell must exist even when no time is expected: the empty case is an item with empty
        // text, and the next line reads through the pointer.
        QVERIFY(table->item(row, 3));
        QCOMPARE(table->item(row, 3)->text(), shown);
    }

    // A recording longer than a year: the elapsed time of its last record counts
    // every day since the first, on the Data tab and in the exports, as the PDF
    // data pages print it.
    void elapsedBeyondAYear_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("written");  // relative to the home folder; empty: the Data tab
        QTest::newRow("Data tab") << "tab" << QString();
        QTest::newRow("Save Text") << "text" << "AB123456_20240601_120000.txt";
        QTest::newRow("Save Excel") << "excel" << "AB123456_20240601_120000.csv";
        QTest::newRow("Save As text") << "saveAsText" << "as.txt";
    }
    void elapsedBeyondAYear()
    {
        QFETCH(QString, action);
        QFETCH(QString, written);
        constexpr int readings = 1100;  // one a day: the last 1099 days after the first
        Cq4Lcd writer(nullptr);
        Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(readings));
        // 86400 seconds are 24 * 60 * 60, one day, so reading i lies exactly i days after the
        // first and its time part is 00:00:00.
        image.U32LE(q4LcdHeader::interval, 86400);
        Q4LcdImage::Load(&writer, image);
        QVERIFY(Open(&writer, QStringLiteral("tab/long.vxl")));
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = 0x08;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        Ui::MainWindow *ui = m_window->ui;
        // The last day count within a common year, the first beyond it, and the last record:
        // readings 365, 366 and 1099 counted from zero.
        const QString expected[3] = {QStringLiteral("365 00:00:00"), QStringLiteral("366 00:00:00"),
                                     QStringLiteral("1099 00:00:00")};
        if (action == QLatin1String("tab")) {
            QVERIFY(WindowFixture::ShowDataTab(m_window.get(), QSize(1200, 800)));
            const QTableWidget *table = ui->m_tableWidgetTable;
            // One title row and 1100 readings make 1101 rows. Reading i is in row i + 1, so 365
            // days stand in row 366 and the last record in row 1100.
            QCOMPARE(table->rowCount(), readings + 1);
            QCOMPARE(table->item(366, 1)->text(), expected[0]);
            QCOMPARE(table->item(367, 1)->text(), expected[1]);
            QCOMPARE(table->item(readings, 1)->text(), expected[2]);
            return;
        }
        const QString home = settings.HomePath + QLatin1Char('/');
        if (action == QLatin1String("saveAsText")) {
            TestKit::Prompts().AnswerFile(home + written);
            ui->m_actionSave_As->trigger();
        } else if (action == QLatin1String("text")) {
            ui->m_actionSaveTextFile->trigger();
        } else {
            ui->m_actionSaveExcelFile->trigger();
        }
        QFile file(home + written);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        // Skipping empty parts drops the piece after the final line break, so the last entry is
        // the last record and counting back from the end works.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > readings);
        // Whatever stands before the readings is cut off by counting from the end. In tail, unlike
        // in the table, there is no title row, so tail.at(365) is the reading 365 days after the
        // first.
        const QStringList tail = lines.mid(lines.size() - readings);
        // Only the elapsed time is searched for within the line, so one check serves the text and
        // the CSV layout alike.
        QVERIFY2(tail.at(365).contains(expected[0]), qPrintable(tail.at(365)));
        QVERIFY2(tail.at(366).contains(expected[1]), qPrintable(tail.at(366)));
        QVERIFY2(tail.last().contains(expected[2]), qPrintable(tail.last()));
    }
};

VEXLO_TEST_MAIN(TestDataTabWrites)
#include "tst_datatabwrites.moc"
