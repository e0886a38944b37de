// Main window: graph and data-table handlers.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

void MainWindow::DiscardPlot()
{
    if (!m_plot)
        return;
    QCustomPlot *widget = ui->m_widgetGraph;
    m_plot->UpdatePlot(nullptr, nullptr, widget, &m_mainApp->m_settings, true, false);
    m_plot->UpdateCursor(QPoint(0, 0), widget, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
    // Without loggers the cursor update does nothing: its items still go.
    m_plot->RemoveCursor(widget);
    delete m_plot;
    m_plot = nullptr;
}

void MainWindow::RefreshPlot(QList<int> *selectedLoggers, bool update)
{
    if (!m_mainApp || !selectedLoggers || selectedLoggers->isEmpty())
        return;
    const int first = selectedLoggers->first();
    if (first >= 0 && first < m_mainApp->m_loggers.size()) {
        loggerStruct &logger = m_mainApp->m_loggers[first];
        logger.selectedChannel = m_mainApp->m_currentChild;
        CLoggerDriver *driver = logger.m_driver.get();
        if (driver && driver->HrlTripsRecorded() && !logger.dataTrip.isEmpty())
            driver->SelectTripHRL(&logger, m_mainApp->m_currentChild);
    }
    DiscardPlot();
    m_plot = new CPlot;
    std::copy(std::begin(m_statisticsView), std::end(m_statisticsView), std::begin(m_plot->m_viewRect));
    m_plot->UpdatePlot(&m_mainApp->m_loggers, selectedLoggers, ui->m_widgetGraph, &m_mainApp->m_settings, update,
                       ui->m_actionReassessment->isChecked());
    m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, selectedLoggers);
}

void MainWindow::RefreshCurrentPlot()
{
    if (!m_mainApp)
        return;
    if (m_plot) {
        DiscardPlot();
        m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &m_mainApp->m_selectedLoggers);
    }
    if (m_mainApp->m_currentLogger < 0 || m_mainApp->m_loggers.isEmpty())
        return;
    m_plot = new CPlot;
    std::copy(std::begin(m_statisticsView), std::end(m_statisticsView), std::begin(m_plot->m_viewRect));
    m_plot->UpdatePlot(&m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers, ui->m_widgetGraph,
                       &m_mainApp->m_settings, true, ui->m_actionReassessment->isChecked());
}

bool MainWindow::SavePlotJpg(const QString &fileName)
{
    if (!m_mainApp || m_mainApp->m_loggers.isEmpty() || !m_plot)
        return false;
    return m_plot->SaveJpg(ui->m_widgetGraph, fileName);
}

void MainWindow::ForceRefreshTable()
{
    if (!m_mainApp || !m_mainApp->m_table)
        return;
    CTable *builder = m_mainApp->m_table;
    builder->InitTable(ui->m_tableWidgetTable, &m_mainApp->m_selectedLoggers);
    builder->FillTable(ui->m_tableWidgetTable, &m_mainApp->m_selectedLoggers);
}

// After a zoom or pan that no mouse move followed: the statistics of the
// visible range.
void MainWindow::RecalculateGraphStatistics()
{
    if (!m_plot || !m_plot->m_statisticsDirty)
        return;
    m_plot->m_statisticsDirty = false;
    loggerStruct *logger = CurrentLogger();
    if (!logger || !m_mainApp->m_settings.showStatistics || m_mainApp->m_selectedLoggers.size() != 1)
        return;
    m_plot->RecalculateStatistics(logger, ui->m_widgetGraph, &m_mainApp->m_settings, m_plot->m_statisticsChannel);
    std::copy(std::begin(m_plot->m_viewRect), std::end(m_plot->m_viewRect), std::begin(m_statisticsView));
    m_plot->ShowStatistics(logger, ui->m_widgetGraph, &m_mainApp->m_settings, m_plot->m_statisticsChannel % 2, true);
    ui->m_widgetGraph->replot(QCustomPlot::rpQueuedReplot);
}

// The mouse has left the graph page: the cursor goes.
void MainWindow::UpdateGraphCursor()
{
    if (!m_plot)
        return;
    m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
}

void MainWindow::CheckAnnotationEditing() {}
void MainWindow::CopyAnnotations() {}
void MainWindow::on_mousePressSignal(QMouseEvent *) {}
void MainWindow::on_mouseRelease(QMouseEvent *) { m_annotationCheckRequest = true; }
void MainWindow::on_beforeReplot() {}

void MainWindow::on_mouseMove(QMouseEvent *event)
{
    if (!event || !m_mainApp)
        return;
    const QPointF p = event->position();
    const QPoint point(int(std::lround(p.x())), int(std::lround(p.y())));
    loggerStruct *logger = CurrentLogger();
    if (m_annotationEditable || !logger || !m_plot || m_mainApp->m_loggers.isEmpty() || logger->recordCount == 0)
        return;
    m_plot->UpdateCursor(point, ui->m_widgetGraph, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
    m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &m_mainApp->m_selectedLoggers);
    m_graphMousePoint = point;
    m_cursorUpdateRequest = true;
}

void MainWindow::on_mouseWheel() {}
void MainWindow::on_contextMenuRequest(QPoint) {}
void MainWindow::on_m_actionReassessment_triggered() {}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    m_annotationCopyRequest = true;
    QMainWindow::keyPressEvent(event);
}
