// The Data tab with a q4Lcd logger plugged in: the tick reads it, the tab shows
// its four sections, and the statistics beside the graph fill. With
// VEXLO_SCREENSHOT_DIR set the test also saves pictures of both tables there.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdimage.h"
#include "views/ctable.h"

#include <QTableWidget>

using namespace WindowFixture;

// Every test function works on its own window: init makes it and cleanup destroys it, so the
// helpers below may be called only between the two.
class TestDataTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    CMainApp *App() const { return m_window->m_mainApp; }
    // Called by name as a direct connection, the slot has run to its end when this returns, so a
    // test need not wait for a real timer.
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    void Save(QWidget *widget, const QString &name)
    {
        const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
        // With the variable unset no picture is taken. The folder must already exist, as
        // QPixmap::save does not create it.
        if (!dir.isEmpty())
            widget->grab().save(dir + QLatin1Char('/') + name);
    }

private slots:
    // Set once, before init makes the first window; the loopback address keeps whatever uses it on
    // this machine.
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
    }
    void cleanup() { m_window.reset(); }

    void sectionsOfAPluggedLogger()
    {
        QList<quint16> words;
        for (int i = 0; i < 40; ++i)
            words << quint16(0x0800 + 40 * i);
        Bytes image = Q4LcdImage::Header(words);
        // Extra High enabled and reached, a bookmark on record 3.
        image.U16LE(118, 0x0181).U16LE(110, 4).U8(291, 1).U16LE(292, 3).U8(287, 0x5C);
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), image);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08 | 0x80;
        settings.showStatisticsTable = true;
        // The order matters: the tick brings the logger into m_loggers, the window's timer runs
        // after it, and index 0 can be selected only once the list holds it.
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        App()->m_selectedLoggers = {0};
        QVERIFY(WindowFixture::ShowDataTab(m_window.get(), QSize(1400, 900)));
        Ui::MainWindow *ui = m_window->ui;
        QTableWidget *table = ui->m_tableWidgetTable;
        QStringList titles;
        // Section titles are told from other rows by their grey background in column 0. A cell may
        // have no item, hence the null check first.
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->item(r, 0) && table->item(r, 0)->background().color() == QColor(230, 230, 230))
                titles << table->item(r, 0)->text();
        }
        QCOMPARE(titles, QStringList({"Specification & Configuration", "Alarms (Time above / below Alarms)",
                                      "Summary / Statistics", "Data"}));
        QCOMPARE(table->item(3, 3)->text(), QString("GMT:-5:00 Daylight"));  // shown without the trailing blank
        // The Data section comes last: one title row and 40 readings make 41 rows. Reading i,
        // counted from zero, is in row data + 1 + i, so the bookmarked record 3 is looked for in
        // row data + 4.
        const int data = table->rowCount() - 41;
        QCOMPARE(table->item(data, 0)->text(), QString("Data"));
        QVERIFY(table->item(data + 4, 3)->text().startsWith("-->"));
        Save(m_window.get(), "datatab.png");
        table->scrollToItem(table->item(17, 0), QAbstractItemView::PositionAtTop);
        Save(m_window.get(), "datatab_alarms.png");
        table->scrollToItem(table->item(35, 0), QAbstractItemView::PositionAtTop);
        Save(m_window.get(), "datatab_statistics.png");
        table->scrollToItem(table->item(data, 0), QAbstractItemView::PositionAtTop);
        Save(m_window.get(), "datatab_data.png");

        // The statistics beside the graph.
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        ui->m_groupBoxMultiStat->setVisible(true);
        // The side table is filled by a direct call with the selection; one logger is selected, so
        // one row is expected.
        App()->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &App()->m_selectedLoggers);
        QCOMPARE(ui->m_tableWidgetMultiStat->rowCount(), 1);
        QCOMPARE(ui->m_tableWidgetMultiStat->item(0, 0)->text(), QString("AB123456"));
        Save(ui->m_tableWidgetMultiStat, "sidetable.png");
    }
};

VEXLO_TEST_MAIN(TestDataTab)
#include "tst_datatab.moc"
