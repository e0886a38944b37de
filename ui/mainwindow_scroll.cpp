// Main window: fitting the pages to the window: scroll areas around the large
// pages and the dock's contents, and the reassessment bar in two rows.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "views/ctable.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTableWidget>

namespace {

// Moves the container's layout, with every widget and layout it holds, onto a
// content widget inside a scroll area that becomes the container's only child.
// The container, the layout tree and every object name stay as the form made
// them; the widgets only gain the content widget as their new parent.
void WrapInScrollArea(QWidget *container)
{
    QLayout *layout = container->layout();
    if (!layout)
        return;
    // Born inside the window, so that moving the widgets keeps them where they
    // are in the window's tab order.
    auto *content = new QWidget(container);
    // Taking the layout over from its widget also moves the widgets it manages;
    // the ones hidden so far stay hidden.
    content->setLayout(layout);

    auto *area = new QScrollArea(container);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    // Tab goes straight from control to control; the area scrolls the focused
    // one into view by itself.
    area->setFocusPolicy(Qt::NoFocus);
    // The page's own background shows through, as it did without the area.
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto *outer = new QGridLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area, 0, 0);
}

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
    for (QWidget *container : std::initializer_list<QWidget *>{
             ui->m_configure, ui->m_tabTemplate, ui->m_tabUserAdmin, ui->m_tabProduction, ui->dockWidgetContents})
        WrapInScrollArea(container);
}
