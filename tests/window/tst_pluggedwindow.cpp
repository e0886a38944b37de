// The window as a user works it with loggers plugged on fake volumes and found
// by the detection tick: the mouse wheel over the editors of every page while
// the page scrolls, the channel boxes of the tree with loggers of different
// families in the list (the Data page, the graph and the saved report follow
// them), and unplugging the logger on screen.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "reports/pdfcheck.h"
#include "ui/wheelguard.h"
#include "views/ctable.h"

#include "platform/clock.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

using namespace WindowFixture;

namespace {

const QSize kStartSize(1000, 800);

// Plugs one logger of the family on its own fake volume, with readings.
// Serials: q4Lcd AB123456, q4LcdMuH XJ9A1234, q4MuHT 4M123456.
void Plug(const FakeVolumes &volumes, const QString &family)
{
    if (family == QLatin1String("q4Lcd")) {
        QList<quint16> words;
        for (int i = 0; i < 40; ++i)
            words << quint16(2000 + 10 * i);
        volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(words));
    } else if (family == QLatin1String("q4LcdMuH")) {
        QList<quint16> words;
        for (int i = 0; i < 20; ++i)
            words << quint16(2000 + 10 * i) << quint16(4500 + 25 * i);
        volumes.Plug(QStringLiteral("q4LcdMu")).Write(QStringLiteral("XJ9A1234.VXL"),
                                                      Q4LcdMuImage::HumidityHeader(words));
    } else {
        // A high-temperature model with its ambient probe (bit 2 of the second
        // channel's sensor bits): it shows one of its two channels at a time.
        QList<int> hundredths;
        for (int i = 0; i < 20; ++i)
            hundredths << 2000 + 10 * i;
        const QByteArray image =
            Bytes(Q4MuImage::Header(Q4MuImage::T14(hundredths), Q4MuImage::OneChannel, "q4MuHT")).U16LE(148, 0x04);
        volumes.Plug(QStringLiteral("q4Mu")).Write(QStringLiteral("LOG00001.VXL"), image);
    }
}

QString SerialOf(const QString &family)
{
    if (family == QLatin1String("q4Lcd"))
        return QStringLiteral("AB123456");
    if (family == QLatin1String("q4LcdMuH"))
        return QStringLiteral("XJ9A1234");
    return QStringLiteral("4M123456");
}

// What an editor holds, to see whether a wheel turn changed it.
QString ValueOf(QWidget *editor)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(editor))
        return spin->text();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        return QString::number(combo->currentIndex());
    if (auto *slider = qobject_cast<QAbstractSlider *>(editor))
        return QString::number(slider->value());
    return QString();
}

// A wheel turn at the centre of the widget, delivered as the application
// delivers one: to the innermost widget under the pointer, then to its parents
// while none takes it.
void TurnWheelOver(QWidget *widget, int delta)
{
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    QWidget *window = widget->window();
    QWidget *target = window->childAt(window->mapFromGlobal(global));
    for (QWidget *w = target ? target : widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QWheelEvent wheel(w->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted())
            return;
    }
}

QString KindOf(QWidget *editor)
{
    if (qobject_cast<QDateTimeEdit *>(editor))
        return QStringLiteral("date-time editor");
    if (qobject_cast<QAbstractSpinBox *>(editor))
        return QStringLiteral("spin box");
    if (qobject_cast<QComboBox *>(editor))
        return QStringLiteral("combo box");
    return QStringLiteral("slider");
}

QScrollArea *AreaOf(QWidget *widget)
{
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(up))
            return area;
    return nullptr;
}

// The editors of the page a wheel could change: shown and enabled.
QList<QPointer<QWidget>> EditorsOf(QWidget *page)
{
    QList<QPointer<QWidget>> editors;
    const auto children = page->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (WheelGuard::EditorAt(child) == child && child->isVisibleTo(page->window()) && child->isEnabled()
            && !child->objectName().isEmpty())
            editors << child;
    }
    return editors;
}

// The channel boxes of every logger of the tree, "1" ticked and "0" not, a
// blank between loggers.
QString Boxes(QTreeWidget *tree)
{
    QStringList loggers;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QString boxes;
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        for (int j = 0; j < item->childCount(); ++j)
            boxes += item->child(j)->checkState(0) == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
        loggers << boxes;
    }
    return loggers.join(QLatin1Char(' '));
}

// Whether the Data page shows the column of the title: 1 shown, 0 hidden, -1 absent.
int DataColumn(QTableWidget *table, const QString &title)
{
    for (int c = 0; c < table->columnCount(); ++c) {
        bool found = table->horizontalHeaderItem(c) && table->horizontalHeaderItem(c)->text() == title;
        for (int r = 0; r < table->rowCount() && !found; ++r)
            found = table->item(r, c) && table->item(r, c)->text() == title;
        if (found)
            return table->isColumnHidden(c) ? 0 : 1;
    }
    return -1;
}

// The names of the graph's curves that hold data.
QStringList Curves(QCustomPlot *plot)
{
    QStringList names;
    for (int g = 0; g < plot->graphCount(); ++g)
        if (plot->graph(g)->dataCount() > 0 && !plot->graph(g)->name().isEmpty())
            names << plot->graph(g)->name();
    return names;
}

}  // namespace

class TestPluggedWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // Plugs the families one after the other, each found by its own tick.
    bool PlugInOrder(FakeVolumes &volumes, const QStringList &families)
    {
        for (const QString &family : families) {
            const int before = int(App()->m_loggers.size());
            Plug(volumes, family);
            Tick();
            Pump();
            if (App()->m_loggers.size() != before + 1)
                return false;
        }
        return true;
    }

    // Selects the logger's item in the tree, as a click on it does.
    void Select(int logger)
    {
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->setCurrentItem(tree->topLevelItem(logger));
        m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(logger), 0);
    }

    bool ShowWindow()
    {
        m_window->resize(kStartSize);
        m_window->show();
        return QTest::qWaitForWindowActive(m_window.get());
    }

    bool FillData()
    {
        m_window->ForceRefreshTable();
        return QTest::qWaitFor([this] { return !App()->m_table->FillPending(); });
    }

    // Pages of the full report of the current logger saved by Save PDF.
    int ReportPages()
    {
        QDir(TestKit::Home()).removeRecursively();
        QDir().mkpath(TestKit::Home());
        Ui()->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(TestKit::Home()).entryList({QStringLiteral("*.pdf")});
        return pdfs.size() == 1 ? PdfCheck::PageCount(TestKit::Home() + QLatin1Char('/') + pdfs.first()) : -1;
    }

private slots:
    void initTestCase()
    {
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Clock::SetNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
        m_window = MakeWindow();
        settingStruct &s = App()->m_settings;
        s.flagAutoUpgradeDisable = true;
        s.apparenceConfFrame = 1;
        s.showLegends = true;
        s.showLegendSerial = true;
        s.HomePath = TestKit::Home();
        s.subFolder = 0;
        s.pdfstatus = PdfStatus::DataPages;
    }
    void cleanup() { m_window.reset(); }

    // Over an editor that has not the focus the wheel scrolls the page and
    // leaves the editor as it was, on every page; an editor clicked or tabbed
    // into steps with the wheel. No editor takes the focus from the wheel.
    void wheelScrollsThePageOverEditors_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("q4Lcd") << "q4Lcd";
        QTest::newRow("q4LcdMuH") << "q4LcdMuH";
    }
    void wheelScrollsThePageOverEditors()
    {
        QFETCH(QString, family);
        FakeVolumes volumes;
        QVERIFY(PlugInOrder(volumes, {family}));
        QVERIFY(ShowWindow());
        QTabWidget *tabs = Ui()->m_tabWidget;
        // The user ticks every alarm level and the start delay: their editors open.
        tabs->setCurrentWidget(Ui()->m_configure);
        const auto boxes = Ui()->m_configure->findChildren<QCheckBox *>();
        for (QCheckBox *box : boxes) {
            if ((box->objectName().startsWith(QLatin1String("m_checkBoxConfAlarm_")) || box == Ui()->m_checkBoxConfStartDelay)
                && box->isEnabled() && !box->isChecked())
                box->click();
        }
        int editorsSeen = 0;
        int editorsStepped = 0;
        QSet<QString> steppedKinds;
        int pagesScrolled = 0;
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            QWidget *page = tabs->widget(t);
            QCoreApplication::processEvents();
            for (const QPointer<QWidget> &editor : EditorsOf(page)) {
                if (!editor || !editor->isVisible() || !editor->isEnabled())
                    continue;
                const QString what = page->objectName() + QLatin1Char('/') + editor->objectName();
                QVERIFY2(editor->focusPolicy() != Qt::WheelFocus, qPrintable(what));
                Ui()->m_treeWidgetLogger->setFocus();
                QScrollArea *area = AreaOf(editor);
                QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
                if (area)
                    area->ensureWidgetVisible(editor, 0, 0);
                QCoreApplication::processEvents();
                // Towards the side the page can still scroll to.
                const int delta = bar && bar->value() == bar->maximum() ? 120 : -120;
                const int scrolled = bar ? bar->value() : 0;
                const QString before = ValueOf(editor);
                TurnWheelOver(editor, delta);
                const int scrolledTo = bar ? bar->value() : 0;
                QCOMPARE(ValueOf(editor), before);
                QVERIFY2(!editor->hasFocus(), qPrintable(what));
                ++editorsSeen;
                if (bar && bar->maximum() > 0) {
                    QVERIFY2(bar->value() != scrolled, qPrintable(what + QStringLiteral(" did not scroll the page")));
                    ++pagesScrolled;
                }
                if (page != Ui()->m_configure)
                    continue;
                // Clicked into, a spin box, combo box or slider steps with the
                // wheel (one way or the other); a date-time or delay editor
                // steps the section clicked into, its first.
                const QString kind = KindOf(editor);
                if (auto *edit = qobject_cast<QAbstractSpinBox *>(editor.data())) {
                    auto *line = edit->findChild<QLineEdit *>();
                    QVERIFY(line);
                    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->fontMetrics().averageCharWidth(), line->height() / 2));
                } else {
                    editor->setFocus(Qt::MouseFocusReason);
                }
                QVERIFY2(editor->hasFocus(), qPrintable(what));
                const QString focused = ValueOf(editor);
                TurnWheelOver(editor, -120);
                if (ValueOf(editor) == focused)
                    TurnWheelOver(editor, 120);
                qInfo("%s (%s): unfocused \"%s\" kept, page %d -> %d; focused \"%s\" -> \"%s\"", qPrintable(what),
                      qPrintable(kind), qPrintable(before), scrolled, scrolledTo, qPrintable(focused),
                      qPrintable(ValueOf(editor)));
                QVERIFY2(ValueOf(editor) != focused, qPrintable(what + QStringLiteral(" does not step when focused")));
                steppedKinds.insert(kind);
                ++editorsStepped;
            }
        }
        QVERIFY2(editorsSeen >= 12, qPrintable(QString::number(editorsSeen)));
        QVERIFY2(editorsStepped >= 6, qPrintable(QString::number(editorsStepped)));
        QVERIFY(pagesScrolled > 0);
        // Each kind of editor of the Configure page was shown stepping.
        tabs->setCurrentWidget(Ui()->m_configure);
        QStringList kinds;
        for (QWidget *child : Ui()->m_configure->findChildren<QWidget *>()) {
            if (WheelGuard::EditorAt(child) == child && child->isVisibleTo(m_window.get()) && child->isEnabled())
                kinds << KindOf(child);
        }
        kinds.removeDuplicates();
        QVERIFY2(kinds.contains(QStringLiteral("date-time editor")), qPrintable(kinds.join(QLatin1Char(','))));
        for (const QString &kind : kinds)
            QVERIFY2(steppedKinds.contains(kind), qPrintable(kind));
    }

    // Tick and untick each box with loggers of different families in the
    // list: the user's box always takes effect; a channel the first logger has
    // is shown or hidden on every logger; a channel it lacks keeps its own
    // box; a clicked logger or channel row changes none. The q4LcdMuH's Data
    // page, graph and saved report follow its boxes.
    void channelBoxesOverListOrders_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<int>("logger");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("boxes");       // before the clicks
        QTest::addColumn<QString>("firstClick");
        QTest::addColumn<QString>("secondClick");
        const QStringList lcdFirst{"q4Lcd", "q4LcdMuH"};
        const QStringList muFirst{"q4LcdMuH", "q4Lcd"};
        const QStringList htFirst{"q4MuHT", "q4LcdMuH"};
        QTest::newRow("q4Lcd, q4LcdMuH: q4Lcd intTemp.") << lcdFirst << 0 << 0 << "1 11" << "0 01" << "1 11";
        QTest::newRow("q4Lcd, q4LcdMuH: q4LcdMuH intTemp.") << lcdFirst << 1 << 0 << "1 11" << "0 01" << "1 11";
        QTest::newRow("q4Lcd, q4LcdMuH: q4LcdMuH intHum.") << lcdFirst << 1 << 1 << "1 11" << "1 10" << "1 11";
        QTest::newRow("q4LcdMuH, q4Lcd: q4LcdMuH intTemp.") << muFirst << 0 << 0 << "11 1" << "01 0" << "11 1";
        QTest::newRow("q4LcdMuH, q4Lcd: q4LcdMuH intHum.") << muFirst << 0 << 1 << "11 1" << "10 1" << "11 1";
        QTest::newRow("q4LcdMuH, q4Lcd: q4Lcd intTemp.") << muFirst << 1 << 0 << "11 1" << "01 0" << "11 1";
        // The HT model, plugged with both channels shown: a box of its own
        // that the user unticks changes nothing (it shows one of the pair at
        // least), and it does not follow a hide of its temperature.
        QTest::newRow("q4MuHT, q4LcdMuH: q4MuHT intTemp.") << htFirst << 0 << 0 << "11 11" << "11 11" << "11 11";
        QTest::newRow("q4MuHT, q4LcdMuH: q4MuHT ambient T.") << htFirst << 0 << 1 << "11 11" << "11 11" << "11 11";
        QTest::newRow("q4MuHT, q4LcdMuH: q4LcdMuH intTemp.") << htFirst << 1 << 0 << "11 11" << "11 01" << "11 11";
        QTest::newRow("q4MuHT, q4LcdMuH: q4LcdMuH intHum.") << htFirst << 1 << 1 << "11 11" << "11 10" << "11 11";
    }
    void channelBoxesOverListOrders()
    {
        QFETCH(QStringList, order);
        QFETCH(int, logger);
        QFETCH(int, box);
        QFETCH(QString, boxes);
        QFETCH(QString, firstClick);
        QFETCH(QString, secondClick);
        FakeVolumes volumes;
        QVERIFY(PlugInOrder(volumes, order));
        QVERIFY(ShowDataTab(m_window.get(), kStartSize));
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        const int mu = int(order.indexOf(QStringLiteral("q4LcdMuH")));
        // Clicking each logger and each channel row changes no box.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            Select(i);
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(i)->child(j), 1);
        }
        QCOMPARE(Boxes(tree), boxes);

        for (const QString &expected : {firstClick, secondClick}) {
            QTreeWidgetItem *item = tree->topLevelItem(logger)->child(box);
            item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            m_window->on_m_treeWidgetLogger_itemClicked(item, 0);
            QCOMPARE(Boxes(tree), expected);
            // Clicking the loggers' rows afterwards keeps every box.
            Select(mu);
            Select(1 - mu);
            QCOMPARE(Boxes(tree), expected);
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const loggerStruct &record = App()->m_loggers.at(i);
                const QString own = expected.section(QLatin1Char(' '), i, i);
                const QString flags = QString::number(record.showChannel1) + QString::number(record.showChannel2);
                QCOMPARE(flags.left(own.size()), own);
            }

            // The q4LcdMuH on screen: its Data page columns, its curves and
            // the pages of its report.
            Select(mu);
            QVERIFY(FillData());
            const QString own = expected.section(QLatin1Char(' '), mu, mu);
            const bool temperature = own.at(0) == QLatin1Char('1');
            const bool humidity = own.at(1) == QLatin1Char('1');
            QTableWidget *table = Ui()->m_tableWidgetTable;
            QCOMPARE(DataColumn(table, QStringLiteral("Internal R.H.%")), humidity ? 1 : 0);
            QCOMPARE(DataColumn(table, QStringLiteral("Internal T.°C")), temperature ? 1 : 0);
            const QStringList curves = Curves(Ui()->m_widgetGraph);
            QCOMPARE(curves.contains(QStringLiteral("Internal Humidity (%RH)")), humidity);
            QCOMPARE(curves.contains(SerialOf(QStringLiteral("q4LcdMuH"))), temperature);
            if (temperature || humidity)
                QCOMPARE(ReportPages(), 1 + int(temperature) + int(humidity));
            else
                QVERIFY(!Ui()->m_actionSavePdfFile->isEnabled());
        }
    }

    // Unplugging the logger on screen, on each page: the tree highlights the
    // next logger and every page shows it; a click on it keeps it shown.
    void unplugShowsTheHighlightedLogger_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("Configure") << "m_configure";
        QTest::newRow("Data") << "m_table";
        QTest::newRow("Graph") << "m_graph";
    }
    void unplugShowsTheHighlightedLogger()
    {
        QFETCH(QString, page);
        FakeVolumes volumes;
        QVERIFY(PlugInOrder(volumes, {"q4Lcd", "q4LcdMuH"}));
        QVERIFY(ShowWindow());
        QTabWidget *tabs = Ui()->m_tabWidget;
        tabs->setCurrentWidget(tabs->findChild<QWidget *>(page));
        QCOMPARE(tabs->currentWidget()->objectName(), page);
        Select(0);
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), SerialOf(QStringLiteral("q4Lcd")));

        volumes.Plug(QStringLiteral("q4Lcd")).Unplug();
        Tick();
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        const QString serial = SerialOf(QStringLiteral("q4LcdMuH"));
        for (int click = 0; click < 2; ++click) {
            QTreeWidgetItem *highlighted = tree->currentItem();
            QVERIFY(highlighted);
            QVERIFY(highlighted->isSelected());
            QCOMPARE(highlighted->text(1), serial);
            QCOMPARE(App()->m_currentLogger, 0);
            QCOMPARE(App()->m_selectedLoggers, QList<int>{0});
            QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), serial);
            const QStringList curves = Curves(Ui()->m_widgetGraph);
            QVERIFY2(curves.contains(serial), qPrintable(curves.join(QLatin1Char(','))));
            QVERIFY(!curves.contains(SerialOf(QStringLiteral("q4Lcd"))));
            // The time axis is the remaining logger's.
            const QCPRange x = Ui()->m_widgetGraph->xAxis->range();
            const double start = double(Q4LcdMuImage::Start().toSecsSinceEpoch());
            QVERIFY(x.contains(start + 60) || x.lower >= start - 3600);
            // A click on the highlighted logger keeps it on every page.
            m_window->on_m_treeWidgetLogger_itemClicked(highlighted, 0);
        }
        // The Data page shows it too.
        tabs->setCurrentWidget(Ui()->m_table);
        QVERIFY(FillData());
        QTableWidget *table = Ui()->m_tableWidgetTable;
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(DataColumn(table, QStringLiteral("Internal R.H.%")), 1);
    }
};

VEXLO_TEST_MAIN(TestPluggedWindow)
#include "tst_pluggedwindow.moc"
