// Main window: graph and data-table handlers.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "views/ctable.h"

#include <QKeyEvent>

void MainWindow::RefreshPlot(QList<int> *, bool) {}
void MainWindow::RefreshCurrentPlot() {}
void MainWindow::ForceRefreshTable()
{
    if (!m_mainApp || !m_mainApp->m_table)
        return;
    CTable *builder = m_mainApp->m_table;
    builder->InitTable(ui->m_tableWidgetTable, &m_mainApp->m_selectedLoggers);
    builder->FillTable(ui->m_tableWidgetTable, &m_mainApp->m_selectedLoggers);
}
void MainWindow::RecalculateGraphStatistics() {}
void MainWindow::UpdateGraphCursor() {}
void MainWindow::CheckAnnotationEditing() {}
void MainWindow::CopyAnnotations() {}
void MainWindow::on_mousePressSignal(QMouseEvent *) {}
void MainWindow::on_mouseRelease(QMouseEvent *) { m_annotationCheckRequest = true; }
void MainWindow::on_beforeReplot() {}
void MainWindow::on_mouseMove(QMouseEvent *) { m_cursorUpdateRequest = true; }
void MainWindow::on_mouseWheel() {}
void MainWindow::on_contextMenuRequest(QPoint) {}
void MainWindow::on_m_actionReassessment_triggered() {}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    m_annotationCopyRequest = true;
    QMainWindow::keyPressEvent(event);
}
