// Window size: the window fits 1000 x 800 with its dock, opens at that size
// inside the screen's available area, and every control of every page and of
// the dock can be scrolled into view without overlapping its neighbours; in
// English, German and Japanese no page needs sideways scrolling and the Data
// page shows each value whole. With VEXLO_SCREENSHOT_DIR set the language rows
// also save pictures of the pages there.
#include "ui_mainwindow.h"
#include "windowfixture.h"
#include "dialogscenes.h"

#include "../loggers/q4lcdimage.h"
#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "app/startup.h"
#include "views/ctable.h"
#include "ui/windowrules.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <QDockWidget>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>
#include <QTranslator>

using namespace WindowFixture;

namespace {

const QSize kStartSize(1000, 800);

QScrollArea *EnclosingScrollArea(QWidget *widget)
{
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(up))
            return area;
    }
    return nullptr;
}

QRect RectIn(QWidget *widget, QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

// The form's own widgets inside the container (the toolkit's helpers, such as
// a spin box's line edit or a table's viewport, have no name or a "qt_" one).
QList<QWidget *> NamedWidgets(QWidget *container)
{
    QList<QWidget *> widgets;
    const auto children = container->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            widgets << child;
    }
    return widgets;
}

// The languages the pages are checked in, by their index in the settings.
void AddLanguageColumn()
{
    QTest::addColumn<int>("language");
}
const QList<QPair<const char *, int>> kLanguages{{"English", 3}, {"German", 2}, {"Japanese", 9}};

void SaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Plugs one logger of the family on a fake volume, with readings on every
// channel the family has.
void PlugFamily(const FakeVolumes &volumes, const QString &family)
{
    if (family == QLatin1String("q4Lcd")) {
        QList<quint16> words;
        for (int i = 0; i < 40; ++i)
            words << quint16(0x0800 + 40 * i);
        Bytes image = Q4LcdImage::Header(words);
        image.U16LE(118, 0x0181).U16LE(110, 4).U8(291, 1).U16LE(292, 3).U8(287, 0x5C);
        volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), image);
    } else if (family == QLatin1String("q4MuH")) {
        Bytes image = Q4MuImage::Header({0x0834, 0x1194, 0x0898, 0x251C, 0x0835, 0x1195}, Q4MuImage::TwoChannels,
                                        "q4MuH");
        image.U8(118, 0x80).U16LE(198, 0x0181).U16LE(190, 1);
        volumes.Plug(QStringLiteral("q4Mu")).Write(QStringLiteral("LOG00001.VXL"), image);
    } else if (family == QLatin1String("q4LcdMuH")) {
        QList<quint16> words;
        for (int i = 0; i < 20; ++i)
            words << quint16(2000 + 10 * i) << quint16(4500 + 25 * i);
        volumes.Plug(QStringLiteral("q4LcdMu")).Write(QStringLiteral("XJ9A1234.VXL"),
                                                      Q4LcdMuImage::HumidityHeader(words));
    } else {
        QList<UToteImage::Record> records;
        for (int i = 0; i < 20; ++i)
            records << UToteImage::Record{quint16(2000 + 10 * i), quint16(0x4000 - 150 + 5 * i)};
        volumes.Plug(QStringLiteral("jCase")).Write(QStringLiteral("LOG.VXL"), UToteImage::Memory(records));
    }
}

// "row r, column c "text": w x h, text needs n x m" for every shown cell of the
// table whose text, wrapped at its spaces, is wider or taller than the cell
// (with the columns it spans).
QStringList CutCells(QTableWidget *table, int rows)
{
    QStringList cut;
    QStyleOptionViewItem option;
    option.initFrom(table);
    // The view item's text margins on either side.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, table) + 1);
    for (int r = 0; r < qMin(rows, table->rowCount()); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || item->text().isEmpty() || table->isColumnHidden(c))
                continue;
            int width = 0;
            for (int k = c; k < c + table->columnSpan(r, c) && k < table->columnCount(); ++k)
                width += table->isColumnHidden(k) ? 0 : table->columnWidth(k);
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            const QRect text = QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, width - margins), 100000),
                                                               Qt::TextWordWrap, item->text());
            // A text on one line is laid out by the view with its trailing
            // blanks, which the wrapped measure leaves out.
            const QFontMetrics metrics(font);
            const int line = metrics.horizontalAdvance(item->text()) + margins;
            if (text.height() <= metrics.height() && line > width)
                cut << QStringLiteral("row %1, column %2 \"%3\": %4 wide, the text needs %5 on one line")
                           .arg(r).arg(c).arg(item->text()).arg(width).arg(line);
            else if (text.width() + margins > width || text.height() > table->rowHeight(r))
                cut << QStringLiteral("row %1, column %2 \"%3\": %4 x %5, text needs %6 x %7")
                           .arg(r).arg(c).arg(item->text()).arg(width).arg(table->rowHeight(r))
                           .arg(text.width() + margins).arg(text.height());
        }
    }
    // The column titles, wrapped at their spaces, inside the header's sections.
    QHeaderView *header = table->horizontalHeader();
    const int headerMargins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *title = table->horizontalHeaderItem(c);
        if (!title || table->isColumnHidden(c))
            continue;
        const QRect text =
            header->fontMetrics().boundingRect(QRect(0, 0, qMax(1, table->columnWidth(c) - headerMargins), 100000),
                                               Qt::TextWordWrap, title->text());
        if (text.width() + headerMargins > table->columnWidth(c) || text.height() > header->height())
            cut << QStringLiteral("title of column %1 \"%2\": %3 x %4, text needs %5 x %6")
                       .arg(c).arg(title->text()).arg(table->columnWidth(c)).arg(header->height())
                       .arg(text.width() + headerMargins).arg(text.height());
    }
    return cut;
}

// Named widgets of the page shown beyond the visible width of the page (or of
// the scroll area that holds them), and scroll areas that scroll sideways.
QStringList OutsideThePage(QWidget *page)
{
    QStringList outside;
    const auto areas = page->findChildren<QScrollArea *>();
    for (QScrollArea *area : areas) {
        if (area->isVisibleTo(page) && area->horizontalScrollBar()->maximum() > 0)
            outside << QStringLiteral("%1 scrolls %2 px sideways")
                           .arg(area->parentWidget()->objectName())
                           .arg(area->horizontalScrollBar()->maximum());
    }
    for (QWidget *widget : NamedWidgets(page)) {
        if (!widget->isVisibleTo(page))
            continue;
        QRect clip = page->rect();
        for (QWidget *up = widget->parentWidget(); up && up != page; up = up->parentWidget()) {
            if (qobject_cast<QScrollArea *>(up))
                clip &= QRect(up->mapTo(page, QPoint(0, 0)), up->size());
        }
        const QRect rect(widget->mapTo(page, QPoint(0, 0)), widget->size());
        if (rect.right() > clip.right() || rect.left() < clip.left())
            outside << QStringLiteral("%1 spans x %2 to %3, the page shows %4 to %5")
                           .arg(widget->objectName())
                           .arg(rect.left()).arg(rect.right()).arg(clip.left()).arg(clip.right());
    }
    return outside;
}

}  // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    QTranslator m_translator;
    bool m_installed = false;

    // Builds the window again in the language of index (English has no catalogue).
    void RemakeIn(int language)
    {
        m_window.reset();
        if (!LanguageResource(language).isEmpty()) {
            QVERIFY(LoadTranslation(&m_translator, language));
            m_installed = QCoreApplication::installTranslator(&m_translator);
            QVERIFY(m_installed);
        }
        init();
    }

    void SetDockState(int state)
    {
        m_window->m_mainApp->m_settings.apparenceConfFrame = state;
        m_window->UpdateDeviceList();
        QCoreApplication::processEvents();
    }

    // Scrolls each visible named widget of the container into view through its
    // scroll area, as a user would with the scroll bars, and checks that it is
    // then shown whole: not cut by the viewport, by any other parent or by the
    // window. A widget larger than the viewport fills it instead.
    void CheckReachable(QWidget *container, const QString &where)
    {
        QWidget *window = m_window.get();
        for (QWidget *widget : NamedWidgets(container)) {
            if (!widget->isVisibleTo(window))
                continue;
            const QString what = where + QLatin1Char('/') + widget->objectName();
            QSize shownWhole = widget->size();
            if (QScrollArea *area = EnclosingScrollArea(widget)) {
                // Scroll bars that come or go resize the content: settle it first.
                QCoreApplication::processEvents();
                const QRect inContent(widget->mapTo(area->widget(), QPoint(0, 0)), widget->size());
                const QSize page = area->viewport()->size();
                ScrollTo(area->horizontalScrollBar(), inContent.x(), inContent.width(), page.width());
                ScrollTo(area->verticalScrollBar(), inContent.y(), inContent.height(), page.height());
                QCoreApplication::processEvents();
                shownWhole = widget->size().boundedTo(area->viewport()->size());
            }
            QRect clip = window->rect();
            for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
                clip &= RectIn(up, window);
            const QRect shown = RectIn(widget, window) & clip;
            QVERIFY2(shown.size() == shownWhole,
                     qPrintable(QStringLiteral("%1 shows %2 x %3 instead of %4 x %5")
                                    .arg(what)
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(shownWhole.width())
                                    .arg(shownWhole.height())));
        }
    }

    static void ScrollTo(QScrollBar *bar, int start, int length, int page)
    {
        if (length >= page || start < bar->value())
            bar->setValue(start);
        else if (start + length > bar->value() + page)
            bar->setValue(start + length - page);
    }

    // Widgets of one layout never cover each other: a layout squeezed below its
    // minimum size would stack them.
    void CheckNoOverlap(QWidget *container, const QString &where)
    {
        const auto layouts = container->findChildren<QLayout *>();
        for (QLayout *layout : layouts) {
            QList<QWidget *> widgets;
            for (int i = 0; i < layout->count(); ++i) {
                QWidget *widget = layout->itemAt(i)->widget();
                if (widget && widget->isVisibleTo(m_window.get()))
                    widgets << widget;
            }
            for (int a = 0; a < widgets.size(); ++a) {
                for (int b = a + 1; b < widgets.size(); ++b) {
                    QVERIFY2(!widgets.at(a)->geometry().intersects(widgets.at(b)->geometry()),
                             qPrintable(QStringLiteral("%1: %2 overlaps %3")
                                            .arg(where, widgets.at(a)->objectName(), widgets.at(b)->objectName())));
                }
            }
        }
    }

    void CheckPage(QWidget *page, const QString &where)
    {
        CheckReachable(page, where);
        CheckNoOverlap(page, where);
    }

private slots:
    void init()
    {
        m_window = MakeWindow();
        // Every page the window can show, including the ones these settings
        // leave out, so that each one is laid out in the window.
        QTabWidget *tabs = m_window->ui->m_tabWidget;
        for (QWidget *page : {m_window->ui->m_tabTemplate, m_window->ui->m_tabUserAdmin}) {
            if (tabs->indexOf(page) < 0)
                tabs->addTab(page, page->objectName());
        }
        tabs->setTabVisible(tabs->indexOf(m_window->ui->m_tabInventory), true);
    }

    void cleanup()
    {
        m_window.reset();
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }

    void startsAt1000x800()
    {
        QCOMPARE(m_window->size(), kStartSize);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), kStartSize);
        // The 1 s timer repeats the start-up size on its first two ticks.
        m_window->Timer1s();
        m_window->Timer1s();
        QCOMPARE(m_window->size(), kStartSize);
    }

    void minimumSizeFits_data()
    {
        QTest::addColumn<int>("dockState");
        QTest::newRow("tree") << 0;
        QTest::newRow("tree and status") << 1;
        QTest::newRow("no dock") << 2;
    }

    void minimumSizeFits()
    {
        QFETCH(int, dockState);
        SetDockState(dockState);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QSize minimum = m_window->minimumSizeHint().expandedTo(m_window->minimumSize());
        QVERIFY2(minimum.width() <= kStartSize.width() && minimum.height() <= kStartSize.height(),
                 qPrintable(QStringLiteral("minimum %1 x %2").arg(minimum.width()).arg(minimum.height())));
        QCOMPARE(m_window->size(), kStartSize);
    }

    void everyPageControlIsReachable()
    {
        SetDockState(1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), kStartSize);
        QTabWidget *tabs = m_window->ui->m_tabWidget;
        QVERIFY(m_window->rect().contains(RectIn(tabs, m_window.get())));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget *page = tabs->widget(i);
            QCoreApplication::processEvents();
            CheckPage(page, page->objectName());
            const auto inners = page->findChildren<QTabWidget *>();
            for (QTabWidget *inner : inners) {
                for (int k = 0; k < inner->count(); ++k) {
                    inner->setCurrentIndex(k);
                    QCoreApplication::processEvents();
                    CheckPage(inner->widget(k), page->objectName() + QLatin1Char('/') + inner->widget(k)->objectName());
                }
            }
        }
    }

    void dockControlsAreReachable_data()
    {
        QTest::addColumn<int>("loggers");
        QTest::newRow("no logger") << 0;
        QTest::newRow("one logger in alarm") << 1;
        QTest::newRow("a tree longer than the dock") << 40;
    }

    void dockControlsAreReachable()
    {
        QFETCH(int, loggers);
        SetDockState(1);
        for (int i = 0; i < loggers; ++i)
            Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4%1").arg(100 + i), 0x01, 0x0101));
        m_window->UpdateControls();
        // Hidden by the constructor and the refresh, shown by other modes: they must fit too.
        m_window->ui->m_groupBoxRecoverMode->show();
        m_window->ui->m_pushButtonRefreshVXL->show();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), kStartSize);
        Ui::MainWindow *ui = m_window->ui;
        if (loggers > 0)
            QVERIFY(!ui->m_labelStatusAlarm->text().isEmpty());
        QVERIFY(ui->m_dockWidgetFile->isVisible());
        QVERIFY(ui->m_groupBoxStatus->isVisible());
        QVERIFY(m_window->rect().contains(RectIn(ui->m_dockWidgetFile, m_window.get())));
        QVERIFY(EnclosingScrollArea(ui->m_groupBoxStatus));
        CheckPage(ui->dockWidgetContents, QStringLiteral("dock"));
        // The tree keeps a usable height beside the status panel.
        QVERIFY(ui->m_treeWidgetLogger->height() >= 100);
    }

    // Tab moves through the controls in the form's order: the scroll areas
    // take no stop in the chain and reorder nothing.
    void focusChainKeepsTheFormOrder()
    {
        auto chain = [](QWidget *first) {
            QStringList names;
            QWidget *widget = first;
            do {
                const QString name = widget->objectName();
                if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
                    names << name;
                else if (name.isEmpty() && (widget->focusPolicy() & Qt::TabFocus))
                    names << QString::fromLatin1(widget->metaObject()->className());
                widget = widget->nextInFocusChain();
            } while (widget != first);
            return names;
        };
        QMainWindow plain;
        Ui::MainWindow form;
        form.setupUi(&plain);
        const QStringList expected = chain(form.m_lineEditUserAdminUserName);
        // The window's own widgets beside the form (the failure reason, the
        // home page's offline panel) take no stop while the window opens and
        // leave the form's order as it is.
        QStringList actual;
        for (const QString &name : chain(m_window->ui->m_lineEditUserAdminUserName)) {
            if (expected.contains(name)) {
                actual << name;
                continue;
            }
            const QWidget *added = m_window->findChild<QWidget *>(name);
            QVERIFY2(added, qPrintable(name));
            QVERIFY2(!added->isVisibleTo(m_window.get()) || !(added->focusPolicy() & Qt::TabFocus), qPrintable(name));
        }
        QCOMPARE(actual, expected);
    }

    // The graph page at the opening size: the plot fills its page and resizes
    // with it, and its axis rectangle with the tick labels beside it and the
    // legend lie inside what the page shows. Each row: the dock's state, the
    // page's optional boxes (statistics table, reassessment) and the width the
    // window is given afterwards.
    void graphFitsItsPage_data()
    {
        QTest::addColumn<int>("dockState");
        QTest::addColumn<bool>("boxes");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<int>("width");
        const QByteArray shortText("Cold room 3");
        const QByteArray longText("Pharmacy cold room 2, shelf 12 B");  // the field's 32 characters
        QTest::newRow("tree and status") << 1 << false << shortText << 1000;
        QTest::newRow("tree and status, both boxes") << 1 << true << shortText << 1000;
        QTest::newRow("long description") << 1 << true << longText << 1000;
        QTest::newRow("tree") << 0 << true << longText << 1000;
        QTest::newRow("no dock") << 2 << true << longText << 1000;
        QTest::newRow("widened to 1400") << 1 << true << longText << 1400;
    }
    void graphFitsItsPage()
    {
        QFETCH(int, dockState);
        QFETCH(bool, boxes);
        QFETCH(QByteArray, description);
        QFETCH(int, width);
        Ui::MainWindow *ui = m_window->ui;
        CMainApp *app = m_window->m_mainApp;
        settingStruct &s = app->m_settings;
        s.showLegends = true;
        s.showTitle = true;
        s.showStatistics = true;
        s.showStatisticsTable = boxes;
        SetDockState(dockState);
        ui->m_actionReassessment->setChecked(boxes);

        auto driver = std::make_shared<Cq4Lcd>(app);
        QList<quint16> words;
        for (int i = 0; i < 600; ++i)
            words << quint16(2000 + (i % 120) * 10);
        Q4LcdImage::Load(driver.get(), Q4LcdImage::Header(words)
                                           .Text(q4LcdHeader::strSerial, "XQ8A0001", 17)
                                           .Text(q4LcdHeader::strDeviceDescription, description, 33));
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        driver->CopyQ4Lcd2Log(&logger);
        driver->FillData(&logger, false);
        Append(m_window.get(), logger);
        m_window->UpdateControls();

        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), kStartSize);
        if (width != kStartSize.width())
            m_window->resize(width, kStartSize.height());
        ShowOnGraph(m_window.get(), {0});
        QCoreApplication::processEvents();
        // The filled statistics table asks for a new layout of the page: the
        // boxes keep to their rows, the graph takes the rest.
        if (boxes)
            QTRY_COMPARE(ui->m_groupBoxMultiStat->height(), ui->m_groupBoxMultiStat->sizeHint().height());
        QCustomPlot *graph = ui->m_widgetGraph;
        graph->replot();
        QVERIFY(graph->legend->visible());
        QCOMPARE(ui->m_groupBoxReassessment->isVisibleTo(m_window.get()), boxes);

        // What the page shows of the graph, in the graph's own pixels.
        QWidget *window = m_window.get();
        QRect visible = window->rect();
        for (QWidget *up = graph; up && up != window; up = up->parentWidget())
            visible &= RectIn(up, window);
        visible.translate(-graph->mapTo(window, QPoint(0, 0)));
        QCOMPARE(visible, graph->rect());
        QCOMPARE(graph->viewport(), graph->rect());

        QCPAxisRect *axes = graph->axisRect();
        const QRect plotArea = axes->outerRect();
        QVERIFY2(graph->rect().contains(plotArea),
                 qPrintable(QStringLiteral("axis rectangle %1,%2 %3 x %4 in a graph of %5 x %6")
                                .arg(plotArea.x()).arg(plotArea.y()).arg(plotArea.width()).arg(plotArea.height())
                                .arg(graph->width()).arg(graph->height())));
        // The axes' labels sit in the margins around the inner rectangle.
        QVERIFY(plotArea.contains(axes->rect()));
        QVERIFY(axes->rect().width() > graph->width() / 2);
        const QRect legend = graph->legend->outerRect();
        QVERIFY2(axes->rect().contains(legend),
                 qPrintable(QStringLiteral("legend %1,%2 %3 x %4 outside the axes %5,%6 %7 x %8")
                                .arg(legend.x()).arg(legend.y()).arg(legend.width()).arg(legend.height())
                                .arg(axes->rect().x()).arg(axes->rect().y())
                                .arg(axes->rect().width()).arg(axes->rect().height())));
        QVERIFY(!legend.isEmpty());
        // The graph spans its page, and the statistics table is as wide as its
        // columns where the page has the room.
        QCOMPARE(graph->width(), ui->m_graph->width() - 22);
        if (boxes) {
            QTableWidget *table = ui->m_tableWidgetMultiStat;
            QCOMPARE(table->width() == table->maximumWidth(), width > kStartSize.width());
            QVERIFY(graph->height() > ui->m_graph->height() / 2);
        }
        // The title is shown whole above the axes.
        auto *title = qobject_cast<QCPTextElement *>(graph->plotLayout()->element(0, 0));
        QVERIFY(title);
        const int titleWidth =
            QFontMetrics(title->font()).boundingRect(QRect(), Qt::AlignCenter, title->text()).width();
        QVERIFY2(titleWidth <= title->rect().width() && graph->rect().contains(title->outerRect()),
                 qPrintable(QStringLiteral("title %1 wide in %2").arg(titleWidth).arg(title->rect().width())));
        CheckPage(ui->m_graph, QStringLiteral("m_graph"));
    }

    // The window opens inside the available area of its screen: as large as
    // its pages need, never larger than the area.
    void opensInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("expected");
        const QMargins frame(4, 30, 4, 4);
        QTest::newRow("1366 x 768 laptop, task bar below")
            << QRect(0, 0, 1366, 728) << frame << QRect(183, 30, 1000, 694);
        QTest::newRow("1920 x 1080, centred") << QRect(0, 0, 1920, 1040) << frame << QRect(460, 133, 1000, 800);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1280, 1024) << frame
                                                     << QRect(2060, 125, 1000, 800);
        QTest::newRow("no frame, exactly the size") << QRect(0, 0, 1000, 800) << QMargins() << QRect(0, 0, 1000, 800);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << frame << QRect(4, 30, 792, 566);
    }
    void opensInsideTheScreen()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, expected);
        const QRect opening = WindowRules::OpeningGeometry(available, frame);
        QCOMPARE(opening, expected);
        QVERIFY(available.contains(opening.marginsAdded(frame)));
    }

    // A dialog keeps its place and size where it fits the available area, and
    // is cut to the area and moved into it where it does not.
    void dialogFitsTheArea_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("fits") << QRect(0, 0, 1366, 728) << QRect(300, 100, 600, 400) << QRect(300, 100, 600, 400);
        QTest::newRow("827 px tall on a 768 px screen")
            << QRect(0, 0, 1366, 728) << QRect(200, 0, 900, 827) << QRect(200, 30, 900, 694);
        QTest::newRow("past the right edge") << QRect(0, 0, 1366, 728) << QRect(900, 50, 600, 400)
                                             << QRect(762, 50, 600, 400);
        QTest::newRow("wider and taller") << QRect(0, 0, 800, 600) << QRect(-20, -20, 1200, 900)
                                          << QRect(4, 30, 792, 566);
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1800, 100, 500, 1100)
                                       << QRect(1924, 30, 500, 990);
    }
    void dialogFitsTheArea()
    {
        QFETCH(QRect, available);
        QFETCH(QRect, wanted);
        QFETCH(QRect, expected);
        const QMargins frame(4, 30, 4, 4);
        const QRect fitted = WindowRules::FitGeometry(available, frame, wanted);
        QCOMPARE(fitted, expected);
        QVERIFY(available.contains(fitted.marginsAdded(frame)));
    }

    // Each dialog of the window opens inside the available area of its screen;
    // one that had to shrink holds its controls in a scroll area.
    void dialogsOpenInsideTheScreen_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString &scene : DialogScenes::Names())
            QTest::newRow(qPrintable(scene)) << scene;
    }
    void dialogsOpenInsideTheScreen()
    {
        QFETCH(QString, scene);
        const std::unique_ptr<DialogScenes::Scene> made = DialogScenes::Make(scene, m_window.get());
        QVERIFY(made);
        QDialog *dialog = made->dialog.get();
        const QSize natural = dialog->sizeHint();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QRect available = dialog->screen()->availableGeometry();
        QVERIFY2(available.contains(dialog->geometry()),
                 qPrintable(QStringLiteral("%1: %2,%3 %4 x %5 on %6 x %7")
                                .arg(scene).arg(dialog->x()).arg(dialog->y()).arg(dialog->width())
                                .arg(dialog->height()).arg(available.width()).arg(available.height())));
        if (natural.height() > available.height() || natural.width() > available.width())
            QVERIFY2(dialog->findChild<QScrollArea *>(), qPrintable(scene));
        dialog->hide();
    }

    // A dialog taller than the screen (as the preferences are on a 768 px
    // screen) opens inside the available area, its controls in a scroll area
    // that reaches the last one.
    void aTallDialogScrolls()
    {
        MakeWindow();  // installs the window's watchers
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *tall = new QWidget;
        const QRect available = dialog.screen()->availableGeometry();
        tall->setMinimumSize(300, available.height() + 200);
        auto *last = new QLabel(QStringLiteral("last"));
        last->setObjectName(QStringLiteral("last"));
        layout->addWidget(tall);
        layout->addWidget(last);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(available.contains(dialog.geometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog.width()).arg(dialog.height())));
        auto *area = dialog.findChild<QScrollArea *>();
        QVERIFY(area);
        QVERIFY(area->widget()->isAncestorOf(last));
        area->ensureWidgetVisible(last);
        QVERIFY(area->viewport()->rect().contains(QRect(last->mapTo(area->viewport(), QPoint(0, 0)), last->size())));
    }

    // The window as it starts on this screen.
    void startsInsideTheAvailableArea()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->Timer1s();
        m_window->Timer1s();
        const QRect available = m_window->screen()->availableGeometry();
        QVERIFY2(available.contains(m_window->frameGeometry()),
                 qPrintable(QStringLiteral("window %1,%2 %3 x %4 on %5 x %6")
                                .arg(m_window->frameGeometry().x()).arg(m_window->frameGeometry().y())
                                .arg(m_window->frameGeometry().width()).arg(m_window->frameGeometry().height())
                                .arg(available.width()).arg(available.height())));
        QVERIFY(m_window->statusBar()->isVisible());
    }

    // Each family's Data page at 1000 x 800 beside the dock: every value, label
    // and title is as wide as its text, and the page needs no sideways scrolling.
    void dataPageValuesFit_data()
    {
        AddLanguageColumn();
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("cells");
        for (const auto &language : kLanguages) {
            for (const char *family : {"q4Lcd", "q4MuH", "q4LcdMuH", "uTote"}) {
                QTest::addRow("%s %s", language.first, family)
                    << language.second << QString::fromLatin1(family) << int(DataStatus::CellsBackground);
                QTest::addRow("%s %s, labels in the cells", language.first, family)
                    << language.second << QString::fromLatin1(family) << int(DataStatus::CellsText);
            }
        }
    }
    void dataPageValuesFit()
    {
        QFETCH(int, language);
        QFETCH(QString, family);
        QFETCH(int, cells);
        RemakeIn(language);
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        FakeVolumes volumes;
        PlugFamily(volumes, family);
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.dataStatus = quint16(0x01 | 0x02 | 0x04 | 0x08 | cells);
        SetDockState(1);
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        app->m_selectedLoggers = {0};
        QVERIFY(ShowDataTab(m_window.get(), kStartSize));
        QCOMPARE(m_window->size(), kStartSize);
        QTableWidget *table = m_window->ui->m_tableWidgetTable;
        QCoreApplication::processEvents();
        // The sections above the data, and the first data rows.
        int sections = 0;
        while (sections < table->rowCount()
               && !(table->item(sections, 0) && table->item(sections, 0)->text() == CTable::tr("Data")))
            ++sections;
        const QStringList cut = CutCells(table, sections + 12);
        SaveShot(m_window.get(), QStringLiteral("data-%1-%2-%3").arg(language).arg(family).arg(cells));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
        // The table spends the page's width on its columns, and no more.
        int columns = 0;
        for (int c = 0; c < table->columnCount(); ++c)
            columns += table->isColumnHidden(c) ? 0 : table->columnWidth(c);
        QCOMPARE(columns, table->viewport()->width());
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    // The Data page as a user reaches it: the window open at its opening size
    // on the Data page, a logger plugged and found by the detection tick. Every
    // cell of the page, sections and readings, shows its text whole, with the
    // labels in the cells and without.
    void pluggedDataPageShowsEveryCell_data()
    {
        AddLanguageColumn();
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("second");
        for (const auto &language : kLanguages) {
            for (const char *family : {"q4Lcd", "q4MuH", "q4LcdMuH", "uTote"}) {
                for (const QSize &size : {kStartSize, QSize(1000, 768)}) {
                    QTest::addRow("%s, %s, %d x %d, labels in the cells", language.first, family, size.width(),
                                  size.height())
                        << language.second << QString::fromLatin1(family) << size << int(DataStatus::CellsText) << false;
                    QTest::addRow("%s, %s, %d x %d", language.first, family, size.width(), size.height())
                        << language.second << QString::fromLatin1(family) << size
                        << int(DataStatus::CellsBackground) << false;
                    if (QLatin1String(family) != QLatin1String("q4Lcd")) {
                        const QByteArray tag = QStringLiteral("%1, %2 after a q4Lcd, %3 x %4")
                                                   .arg(QLatin1String(language.first), QLatin1String(family))
                                                   .arg(size.width())
                                                   .arg(size.height())
                                                   .toLatin1();
                        QTest::newRow(tag.constData())
                            << language.second << QString::fromLatin1(family) << size << int(DataStatus::CellsText)
                            << true;
                    }
                }
            }
        }
    }
    void pluggedDataPageShowsEveryCell()
    {
        QFETCH(int, language);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        QFETCH(int, cells);
        QFETCH(bool, second);
        RemakeIn(language);
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.flagAutoUpgradeDisable = true;
        app->m_settings.dataStatus = quint16(0x01 | 0x02 | 0x04 | 0x08 | cells);
        SetDockState(1);
        m_window->resize(size);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        FakeVolumes volumes;
        // A q4Lcd plugged first, the family's logger after it and clicked in the tree.
        if (second) {
            PlugFamily(volumes, QStringLiteral("q4Lcd"));
            QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        PlugFamily(volumes, family);
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), second ? 2 : 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        if (second) {
            QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
            const QRect item = tree->visualItemRect(tree->topLevelItem(1));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, item.center());
            QCOMPARE(app->m_currentLogger, 1);
        }
        // The plugged logger opens on the graph; the user clicks the Data tab.
        QTabBar *bar = m_window->ui->m_tabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(m_window->ui->m_tabWidget->indexOf(m_window->ui->m_table)).center());
        QCOMPARE(m_window->ui->m_tabWidget->currentWidget(), m_window->ui->m_table);
        QVERIFY(QTest::qWaitFor([app] { return !app->m_table->FillPending(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QCOMPARE(m_window->size(), size);
        QTableWidget *table = m_window->ui->m_tableWidgetTable;
        SaveShot(m_window.get(), QStringLiteral("plugged-data-%1-%2-%3-%4").arg(language).arg(family).arg(size.height()).arg(cells + int(second)));
        QVERIFY2(table->rowCount() > 20, qPrintable(QString::number(table->rowCount())));
        // The humidity range, the widest value of the page, is among the cells measured.
        if (family == QLatin1String("q4LcdMuH"))
            QVERIFY(!table->findItems(QStringLiteral("0 to 100%R.H."), Qt::MatchExactly).isEmpty());
        const QStringList cut = CutCells(table, table->rowCount());
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }

    // Every page beside the dock reaches each control without sideways
    // scrolling: its controls lie inside the width the page shows. Empty, and
    // with a logger of each family plugged and found by the tick, at the
    // opening size on a 1000 x 800 screen and on a 1366 x 768 one (1000 x 768).
    void pagesNeedNoSidewaysScrolling_data()
    {
        AddLanguageColumn();
        QTest::addColumn<int>("dockState");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QSize>("size");
        for (const auto &language : kLanguages) {
            QTest::addRow("%s, tree and status", language.first) << language.second << 1 << QString() << kStartSize;
            QTest::addRow("%s, tree", language.first) << language.second << 0 << QString() << kStartSize;
            for (const char *family : {"q4Lcd", "q4MuH", "q4LcdMuH", "uTote"}) {
                for (const QSize &size : {kStartSize, QSize(1000, 768)})
                    QTest::addRow("%s, %s, %d x %d", language.first, family, size.width(), size.height())
                        << language.second << 1 << QString::fromLatin1(family) << size;
            }
        }
    }
    void pagesNeedNoSidewaysScrolling()
    {
        QFETCH(int, language);
        QFETCH(int, dockState);
        QFETCH(QString, family);
        QFETCH(QSize, size);
        RemakeIn(language);
        SetDockState(dockState);
        FakeVolumes volumes;
        if (!family.isEmpty()) {
            qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
            m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
            PlugFamily(volumes, family);
            QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            m_window->m_mainApp->m_selectedLoggers = {0};
            m_window->UpdateControls();
        }
        m_window->resize(size);
        // Every alarm page enabled, as for a logger with three channels.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), size);
        QStringList outside;
        QTabWidget *tabs = m_window->ui->m_tabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget *page = tabs->widget(i);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            // Grabbing lays the page out again: the picture and the measure
            // show what it settles to.
            const QString shot = QStringLiteral("page-%1-%2-%3-%4-%5")
                                     .arg(language).arg(dockState).arg(family.isEmpty() ? QStringLiteral("none") : family)
                                     .arg(size.height()).arg(page->objectName());
            for (int pass = 0; pass < 2; ++pass) {
                SaveShot(m_window.get(), shot);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QCoreApplication::processEvents();
            }
            for (const QString &line : OutsideThePage(page))
                outside << page->objectName() + QStringLiteral(": ") + line;
            const auto inners = page->findChildren<QTabWidget *>();
            for (QTabWidget *inner : inners) {
                for (int k = 0; k < inner->count(); ++k) {
                    inner->setCurrentIndex(k);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    QCoreApplication::processEvents();
                    for (const QString &line : OutsideThePage(page))
                        outside << page->objectName() + QLatin1Char('/') + inner->widget(k)->objectName()
                                       + QStringLiteral(": ") + line;
                }
            }
        }
        outside.removeDuplicates();
        QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("\n") + outside.join(QLatin1Char('\n'))));
    }

    void toolBarFits()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QToolBar *bar = m_window->ui->m_mainToolBar;
        QVERIFY(m_window->rect().contains(RectIn(bar, m_window.get())));
        const auto actions = bar->actions();
        for (QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            QWidget *button = bar->widgetForAction(action);
            QVERIFY(button);
            QVERIFY2(button->isVisible() && bar->rect().contains(button->geometry()),
                     qPrintable(action->objectName()));
        }
    }
};

VEXLO_TEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
