// The window of the Data page tests: full loggers (65,535 readings) of each
// family plugged on fake volumes, read by the detection tick, selected with a
// click in the logger tree, and every cell of a table digested.
#pragma once

#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/q4lcdmuimage.h"
#include "window/documentfixture.h"
#include "window/familydocuments.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/besidework.h"
#include "platform/clock.h"
#include "views/ctable.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTableWidget>
#include <QTreeWidget>

namespace FullDataPage {

using FamilyDocuments::Families;


constexpr int kReadings = 0xFFFF;  // a full memory: the record counter's largest value
constexpr int kWaitMs = 300000;

// Bookmark count and first record index of each family's header, in family order.
constexpr int kBookmarkAt[4][2] = {{291, 292}, {571, 572}, {291, 292}, {333, 334}};
// Logger 4 is a q4LcdMu with humidity: its words come in pairs.
constexpr int kHumidity = 4;

// The memory of a full logger: the family's image with every alarm level of
// the first channel enabled (limits 32, 30, 20 and 18 degrees, readings 13 to
// 27) and bookmarks at the first, a middle and a late reading.
inline QByteArray FullMemory(int logger)
{
    const int family = logger == kHumidity ? 2 : logger;
    Bytes image(0);
    if (logger == kHumidity) {
        QList<quint16> words;
        for (int i = 0; i < kReadings / 2; ++i)
            words << quint16(FamilyDocuments::Hundredths(i)) << quint16(4000 + (i * 37) % 5500);
        image = Q4LcdMuImage::HumidityHeader(words);
        image.U16LE(66, quint16(words.size()));
        image.U16LE(562, 0x008F);
    } else {
        image.Append(Families().at(size_t(family)).image(kReadings));
    }
    const QByteArray bytes = image.Data();
    image.U16LE(118, quint16(quint8(bytes.at(118)) | quint8(bytes.at(119)) << 8) | 0x0F);
    const int marks[3] = {0, 30000, 32000};
    image.U8(kBookmarkAt[family][0], 3);
    for (int k = 0; k < 3; ++k)
        image.U16LE(kBookmarkAt[family][1] + 2 * k, quint16(marks[k]));
    return image.Data();
}

// The memory of a logger of the family at logger (kHumidity: a q4LcdMu with
// humidity) holding readings, each written on a volume of its own.
inline bool PlugFull(FakeVolumes *volumes, int logger, int readings = kReadings)
{
    const FamilyDocuments::familyCase &f = Families().at(size_t(logger == kHumidity ? 2 : logger));
    const FakeVolume volume = volumes->Plug(QLatin1String(f.label));
    const QByteArray memory = readings == kReadings ? FullMemory(logger) : f.image(readings);
    return volume.Write(QLatin1String(f.memoryFile), memory) && volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
}

// Every cell of the table, row by row: its span, text, weight and colours.
// With VEXLO_PAGE_DUMP_DIR set, the lines digested are also written there, one
// file per table, to be compared line by line.
inline QByteArray Digest(const QTableWidget *table, const QString &dumpName)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile dump;
    const QString dumpDir = qEnvironmentVariable("VEXLO_PAGE_DUMP_DIR");
    if (!dumpDir.isEmpty()) {
        dump.setFileName(dumpDir + QLatin1Char('/') + dumpName + QStringLiteral(".txt"));
        if (!dump.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qWarning("cannot write %s", qPrintable(dump.fileName()));
    }
    const auto add = [&hash, &dump](const QString &text) {
        const QByteArray line = text.toUtf8();
        hash.addData(line);
        hash.addData(QByteArrayView("\x1f", 1));
        if (dump.isOpen())
            dump.write(line + '\n');
    };
    add(QString::number(table->rowCount()) + QLatin1Char('x') + QString::number(table->columnCount()));
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *title = table->horizontalHeaderItem(c);
        add((title ? title->text() : QString()) + (table->isColumnHidden(c) ? QStringLiteral(" hidden") : QString()));
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            const QBrush foreground = item->foreground(), background = item->background();
            add(QStringLiteral("%1,%2 %3x%4 w%5 f%6 b%7 ")
                    .arg(r)
                    .arg(c)
                    .arg(table->rowSpan(r, c))
                    .arg(table->columnSpan(r, c))
                    .arg(item->font().weight())
                    .arg(foreground.style() == Qt::NoBrush ? QStringLiteral("-") : foreground.color().name())
                    .arg(background.style() == Qt::NoBrush ? QStringLiteral("-") : background.color().name())
                + item->text());
        }
    }
    return hash.result().toHex();
}


}  // namespace FullDataPage

class FullDataPageWindow : public QObject
{
protected:
    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The tick reads the loggers plugged one by one; the window is shown on
    // its Graph page.
    void ReadAndShow(int count)
    {
        for (int tick = 0; tick < 20 && App()->m_loggers.size() < count; ++tick) {
            Tick();
            Pump();
        }
        QCOMPARE(App()->m_loggers.size(), count);
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_graph);
    }
    // The window has worked off what it was asked: no table build or release
    // owed, the graph drawn.
    bool Quiet() const
    {
        const CTable *table = App()->m_table;
        return !m_window->m_refreshRequest && !m_window->m_adjustControlsRequest && !table->ReleasePending()
               && !(table->FillPending() && Ui()->m_tableWidgetTable->isVisible());
    }
    // A click on the logger's row of the tree; with Shift, the rows from the
    // current one to it are selected together.
    void ClickRow(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        const QRect rect = tree->visualItemRect(tree->topLevelItem(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, QPoint(rect.left() + 30, rect.center().y()));
    }
    void ShowPage(QWidget *page) { Ui()->m_tabWidget->setCurrentWidget(page); }
    // Four full loggers plugged (but the family at small, with 3,000 readings),
    // read and in the tree, the first one's Data page shown whole, with the
    // window's timer running.
    void ShowFourFullLoggers(FakeVolumes *volumes, int small = -1)
    {
        for (int logger : {0, 1, 2, 3})
            QVERIFY(FullDataPage::PlugFull(volumes, logger, logger == small ? 3000 : FullDataPage::kReadings));
        ReadAndShow(4);
        if (QTest::currentTestFailed())
            return;
        m_window->m_timer->start();
        ClickRow(0);
        ShowPage(Ui()->m_table);
        QVERIFY(QTest::qWaitFor([this]() { return Quiet(); }, FullDataPage::kWaitMs));
    }

    // Every section of the page, alarm levels as cell backgrounds, in °C,
    // with the statistics table beside the graph; no page chosen after a read.
    void EverySection()
    {
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                              | DataStatus::Data | DataStatus::CellsBackground;
        settings.modeCelsius = true;
        settings.showStatisticsTable = true;
        settings.autoSetTab = -1;
    }
    // Nothing is owed: no rows being made, no work beside the window, the page quiet.
    bool Settled() const { return !App()->m_table->RowsBusy() && !m_window->m_beside->Busy() && Quiet(); }
    // The clock fixed; the Data page's rows made beside the window while its
    // event loop runs.
    static void BeginCase()
    {
        DocumentFixture::FixClock();
        BesideWork::WaitForEachRun(false);
    }
    static void EndCase()
    {
        BesideWork::WaitForEachRun(true);
        Clock::Reset();
    }
};
