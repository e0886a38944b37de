// Main window: scroll areas around the large pages and the dock's contents.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include <QGridLayout>
#include <QScrollArea>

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

}  // namespace

// The form's minimum widths and heights add up to more than a laptop screen:
// the pages whose controls need that room, and the dock's tree with the status
// panel, scroll instead of growing the window. The graph, data, home and
// inventory pages are filled by a view that scrolls or scales by itself.
void MainWindow::AddScrollAreas()
{
    for (QWidget *container : std::initializer_list<QWidget *>{
             ui->m_configure, ui->m_tabTemplate, ui->m_tabUserAdmin, ui->m_tabProduction, ui->dockWidgetContents})
        WrapInScrollArea(container);
}
