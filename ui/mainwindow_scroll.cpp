// Main window: fitting the window to its screen and the pages to the window:
// scroll areas around the large pages and the dock's contents, and the
// reassessment bar in two rows.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "ui/screenfit.h"
#include "ui/windowrules.h"
#include "views/ctable.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QScreen>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>

#include <climits>

namespace {

// In one row the reassessment bar is wider than the graph page beside the dock
// at the opening size, which would push the graph past the page's right edge:
// its three buttons move to a second row, centred under the editors. Parents,
// names and the tab order stay as the form made them.
void PutReassessmentButtonsBelow(Ui::MainWindow *ui)
{
    auto *grid = qobject_cast<QGridLayout *>(ui->m_groupBoxReassessment->layout());
    if (!grid)
        return;
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {ui->m_pushButtonReassessmentApplyToAll, ui->m_pushButtonReassessmentUpdateData,
                                ui->m_pushButtonReassessmentOK}) {
        grid->removeWidget(button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    grid->addLayout(buttons, grid->rowCount(), 0, 1, grid->columnCount());
}

// The graph's statistics table is as wide as its columns, which is more than
// the graph page beside the dock: there it scrolls sideways, taller by its
// scroll bar, and it takes the width it has before the spacers beside it do.
// Its height is its rows': the graph below takes the rest of the page.
class StatisticsTableFit : public QObject
{
public:
    explicit StatisticsTableFit(QTableWidget *table) : QObject(table)
    {
        table->setSizePolicy(table->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        table->installEventFilter(this);
        if (auto *grid = qobject_cast<QGridLayout *>(table->parentWidget()->layout())) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(table), &row, &column, &rows, &columns);
            grid->setColumnStretch(column, 1);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the layout pass that resized the table: a new height asks for
        // another one.
        if (event->type() == QEvent::Resize) {
            auto *table = static_cast<QTableWidget *>(watched);
            QMetaObject::invokeMethod(table, [table]() { CTable::FitGraphTableStatHeight(table); },
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

// Lays a grid out in one of two ways by the width of the scroll area that shows
// it: side by side as the form made it, or, while the area is narrower than
// that, with the items of the columns from firstMoved on put below the others
// (the rows after them move down, rows after lastRow keep their columns),
// each column from firstMoved on to the column named for it in columnsBelow.
// Items that cross into those columns stay.
class GridReflow : public QObject
{
public:
    GridReflow(QGridLayout *grid, int firstMoved, QScrollArea *area, const QList<int> &columnsBelow,
               int lastRow = INT_MAX)
        : QObject(area), m_grid(grid), m_area(area), m_firstMoved(firstMoved), m_columnsBelow(columnsBelow)
    {
        for (int i = 0; i < grid->count(); ++i) {
            Placed placed;
            placed.item = grid->itemAt(i);
            grid->getItemPosition(i, &placed.row, &placed.column, &placed.rows, &placed.columns);
            placed.moves = placed.column >= firstMoved && placed.column - firstMoved < columnsBelow.size()
                           && placed.row + placed.rows - 1 <= lastRow;
            m_items << placed;
            if (placed.moves)
                m_lastMovedRow = qMax(m_lastMovedRow, placed.row + placed.rows - 1);
        }
        area->installEventFilter(this);
        // Filled with a logger's texts the content asks for a new layout
        // without the area changing: it may then need the narrow form.
        if (area->widget())
            area->widget()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            Apply();
            // Once the other grids of the page have chosen their form too.
            QMetaObject::invokeMethod(this, [this] { Apply(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    struct Placed {
        QLayoutItem *item = nullptr;
        int row = 0, column = 0, rows = 1, columns = 1;
        bool moves = false;
    };

    // The width the area's content may take without sideways scrolling.
    int Room() const
    {
        return m_area->width() - 2 * m_area->frameWidth() - m_area->verticalScrollBar()->sizeHint().width();
    }

    void Apply()
    {
        QWidget *content = m_area->widget();
        if (!content || m_applying)
            return;
        m_applying = true;
        if (!m_narrow)
            m_wideWidth = content->minimumSizeHint().width();
        const bool narrow = m_wideWidth > Room();
        if (narrow != m_narrow) {
            m_narrow = narrow;
            while (m_grid->count() > 0)
                m_grid->takeAt(0);
            for (const Placed &placed : std::as_const(m_items)) {
                int row = placed.row, column = placed.column;
                if (narrow && placed.moves) {
                    row += m_lastMovedRow + 1;
                    column = m_columnsBelow.at(column - m_firstMoved);
                } else if (narrow && placed.row > m_lastMovedRow) {
                    row += m_lastMovedRow + 1;
                }
                m_grid->addItem(placed.item, row, column, placed.rows, placed.columns);
            }
            // A grid on a hidden page tells its parents only when asked.
            if (QWidget *owner = m_grid->parentWidget())
                owner->updateGeometry();
        }
        m_applying = false;
    }

    QGridLayout *m_grid;
    QScrollArea *m_area;
    int m_firstMoved;
    QList<int> m_columnsBelow;
    int m_lastMovedRow = -1;
    QList<Placed> m_items;
    bool m_narrow = false;
    bool m_applying = false;
    int m_wideWidth = 0;
};

// The template buttons, each with its caption below, six to a row where the
// page has the room and as many as fit where it has not. The rows between
// keep one spacer each.
class ButtonFlow : public QObject
{
public:
    ButtonFlow(QGridLayout *grid, QScrollArea *area, int perRow) : QObject(area), m_grid(grid), m_area(area), m_perRow(perRow)
    {
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            // Buttons at rows 0, 3, 6, ..., captions below them, spacers after.
            const int index = (row / 3) * perRow + column;
            if (row % 3 == 0)
                m_buttons.insert(index, item);
            else if (row % 3 == 1)
                m_captions.insert(index, item);
            else if (column == 0)
                m_spacers << item;
            else
                m_spare << item;
        }
        area->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            Apply();
        return false;
    }

private:
    void Apply()
    {
        const QWidget *first = m_buttons.isEmpty() ? nullptr : m_buttons.first()->widget();
        if (!first)
            return;
        const int step = first->minimumWidth() + m_grid->horizontalSpacing();
        // The page's margins around the grid and the vertical scroll bar.
        const int room = m_area->width() - 2 * m_area->frameWidth() - m_area->verticalScrollBar()->sizeHint().width()
                         - 2 * 11 - 2 * 11;
        const int perRow = qBound(1, (room + m_grid->horizontalSpacing()) / step, m_perRow);
        if (perRow == m_shown)
            return;
        m_shown = perRow;
        while (m_grid->count() > 0)
            m_grid->takeAt(0);
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
            const int row = 3 * (it.key() / perRow), column = it.key() % perRow;
            m_grid->addItem(it.value(), row, column);
            if (QLayoutItem *caption = m_captions.value(it.key()))
                m_grid->addItem(caption, row + 1, column);
        }
        const int rows = (int(m_buttons.size()) + perRow - 1) / perRow;
        for (int k = 0; k < m_spacers.size(); ++k)
            m_grid->addItem(m_spacers.at(k), 3 * qMin(k, rows - 1) + 2, k < rows ? 0 : perRow);
        for (QLayoutItem *spare : std::as_const(m_spare))
            m_grid->addItem(spare, 2, perRow);
    }

    QGridLayout *m_grid;
    QScrollArea *m_area;
    int m_perRow;
    int m_shown = 0;
    QMap<int, QLayoutItem *> m_buttons;
    QMap<int, QLayoutItem *> m_captions;
    QList<QLayoutItem *> m_spacers;
    QList<QLayoutItem *> m_spare;
};

QScrollArea *AreaOf(QWidget *page)
{
    return page->findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

// The form's minimum widths and heights add up to more than a laptop screen:
// the pages whose controls need that room, and the dock's tree with the status
// panel, scroll instead of growing the window. The graph, data, home and
// inventory pages are filled by a view that scrolls or scales by itself; the
// graph page's two boxes below the graph are made to fit its width.
void MainWindow::FitPagesToWindow()
{
    PutReassessmentButtonsBelow(ui);
    new StatisticsTableFit(ui->m_tableWidgetMultiStat);
    // Beside the dock the alarm sliders give up their width first. Before the
    // scroll areas measure the pages: a hidden alarm page keeps the widths its
    // tab widget measured first.
    for (QSlider *slider : ui->m_configure->findChildren<QSlider *>())
        slider->setMinimumWidth(qMin(slider->minimumWidth(), 40));
    for (QCheckBox *level : ui->m_tabWidgetAlarm->findChildren<QCheckBox *>())
        level->setMinimumWidth(0);
    // The start and stop check boxes are as wide as their texts.
    for (QCheckBox *condition : {ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTemp,
                                 ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStopDelay})
        condition->setMinimumWidth(0);
    // Filled with a logger's texts the Configure page's widest rows: the
    // sampling rate with the longest recording beside it starts under the
    // start check boxes instead of beside them, and the certificate link wraps.
    if (QLayoutItem *rate = ui->m_gridLayoutConfigurationLedLcd->itemAtPosition(0, 1)) {
        ui->m_gridLayoutConfigurationLedLcd->removeItem(rate);
        ui->m_gridLayoutConfigurationLedLcd->addItem(rate, 0, 0, 1, 9);
    }
    ui->m_labelCalCert->setWordWrap(true);
    // The battery stands at the end of the Configure button's row instead of
    // in a column of its own.
    ui->m_gridLayoutConfigurationLedLcd->removeWidget(ui->m_labelBatt);
    ui->horizontalLayout_17->addWidget(ui->m_labelBatt);
    // The arrow from the start to the stop conditions gives up half its width
    // (its picture scales down with it).
    ui->m_labelConfStartStopArrow->setMinimumWidth(32);
    // The row labels are as wide as their texts.
    for (QLabel *label : {ui->label, ui->label_2, ui->label_4, ui->label_5, ui->label_3})
        label->setMinimumWidth(0);
    for (QWidget *container : std::initializer_list<QWidget *>{
             ui->m_configure, ui->m_tabTemplate, ui->m_tabUserAdmin, ui->m_tabProduction, ui->dockWidgetContents})
        ScreenFit::WrapInScrollArea(container);
    // Beside the dock the pages are narrower than the form's rows: the stop
    // conditions go below the start conditions, the template page's check
    // boxes below its title and its buttons into fewer columns, the audit trail
    // below the users.
    // Below, the stop time editors stand under the start editors and their
    // check boxes under the start check boxes.
    new GridReflow(ui->m_gridLayoutConfigurationLedLcd, 6, AreaOf(ui->m_configure), {2, 0, 1}, 9);
    new GridReflow(ui->gridLayout, 5, AreaOf(ui->m_configure), {0, 1});
    // The alarm pages' total times go below their consecutive times.
    for (QGridLayout *levels : {ui->gridLayout_30, ui->gridLayout_11, ui->gridLayout_6})
        new GridReflow(levels, 4, AreaOf(ui->m_configure), {3});
    new GridReflow(ui->gridLayout_34, 5, AreaOf(ui->m_tabTemplate), {0, 1, 2});
    new GridReflow(ui->gridLayout_44, 1, AreaOf(ui->m_tabUserAdmin), {0});
    new ButtonFlow(ui->gridLayout_29, AreaOf(ui->m_tabTemplate), 6);
}

// A laptop's available area is smaller than the opening size: the window keeps
// its frame, status bar and progress bar on the screen.
void MainWindow::PlaceInScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        resize(WindowRules::kOpeningWidth, WindowRules::kOpeningHeight);
        return;
    }
    const QRect inner = geometry(), outer = frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect opening = WindowRules::OpeningGeometry(screen->availableGeometry(), frame);
    resize(opening.size());
    // A window's position is that of its frame.
    move(opening.topLeft() - QPoint(frame.left(), frame.top()));
}
