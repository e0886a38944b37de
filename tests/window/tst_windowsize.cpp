// Window size: the window fits 1000 x 800 with its dock, starts at that size,
// and every control of every page and of the dock can be scrolled into view
// without overlapping its neighbours.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdimage.h"

#include <QDockWidget>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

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

}  // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;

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

    void cleanup() { m_window.reset(); }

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
        QCOMPARE(chain(m_window->ui->m_lineEditUserAdminUserName), expected);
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
