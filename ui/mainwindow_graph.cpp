// Main window: graph and data-table handlers.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/datafiletrailer.h"
#include "platform/prompter.h"

#include <QKeyEvent>
#include <QMenu>
#include <QStatusBar>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <functional>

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

bool MainWindow::SaveLoggerPlotJpg(int logger, const QString &fileName)
{
    if (!m_mainApp || logger < 0 || logger >= m_mainApp->m_loggers.size())
        return false;
    QCustomPlot widget;
    widget.resize(ui->m_widgetGraph->size());
    CPlot plot;
    QList<int> selection{logger};
    plot.UpdatePlot(&m_mainApp->m_loggers, &selection, &widget, &m_mainApp->m_settings, true,
                    ui->m_actionReassessment->isChecked());
    return plot.SaveJpg(&widget, fileName);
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
    if (!logger || m_mainApp->m_selectedLoggers.size() != 1)
        return;
    // The box and the table beside the graph describe the same readings.
    m_plot->RecalculateStatistics(logger, ui->m_widgetGraph, &m_mainApp->m_settings, m_plot->m_statisticsChannel);
    std::copy(std::begin(m_plot->m_viewRect), std::end(m_plot->m_viewRect), std::begin(m_statisticsView));
    if (m_mainApp->m_settings.showStatistics) {
        m_plot->ShowStatistics(logger, ui->m_widgetGraph, &m_mainApp->m_settings, m_plot->m_statisticsChannel % 2,
                               true);
        ui->m_widgetGraph->replot(QCustomPlot::rpQueuedReplot);
    }
    m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &m_mainApp->m_selectedLoggers);
}

// The mouse has left the graph page: the cursor goes.
void MainWindow::UpdateGraphCursor()
{
    if (!m_plot)
        return;
    m_plot->UpdateCursor(QPoint(0, 0), ui->m_widgetGraph, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
}

// A click elsewhere, or on another annotation, ended the typing into one: its
// unconfirmed typing goes.
void MainWindow::CheckAnnotationEditing()
{
    QCustomPlot *widget = ui->m_widgetGraph;
    const bool editable = m_plot->IsAnnotationEditable(widget);
    if (m_plot->m_annotationSavedItem && !m_plot->m_annotationSavedItem->selected())
        m_plot->RestoreAnnotationText(widget);
    if (m_annotationEditable && !editable)
        CPlot::SetDragZoom(widget, true);
    m_annotationEditable = editable;
    if (editable)
        m_plot->UpdateCursor(QPoint(0, 0), widget, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                             &m_mainApp->m_settings);
}

// The current document, when the graph shows it alone with its stored
// annotations: the graph's annotations are then that document's. A graph of
// several loggers shows none of theirs; what is placed there stays on it.
CLoggerDriver *MainWindow::AnnotationKeeper()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver || !m_plot || m_plot->AnnotationRecord() != logger->m_driver.get())
        return nullptr;
    return logger->m_driver.get();
}

// Annotations stay with the document only where the family keeps them.
void MainWindow::CopyAnnotations()
{
    if (CLoggerDriver *keeper = AnnotationKeeper())
        keeper->SetAnnotations(m_plot->ConfirmedAnnotations());
}

// A family whose data file keeps the annotations takes no more than it keeps:
// one more would take every one of them out of the file at the next opening.
bool MainWindow::AnnotationRoomLeft()
{
    const CLoggerDriver *keeper = AnnotationKeeper();
    const int kept = keeper ? keeper->AnnotationsKept() : -1;
    if (kept < 0 || m_plot->m_annotations.size() < kept)
        return true;
    Prompter::Instance().Message(this, Prompter::InformationIcon, DataFileTrailer::AnnotationLimitText(kept));
    return false;
}

namespace {

QPoint Rounded(const QMouseEvent *event)
{
    const QPointF p = event->position();
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// A pixel as fractions of the axis rectangle (width and height counted with
// both edge pixels).
QPointF AxisFraction(QCustomPlot *widget, QPoint point)
{
    const QRect r = widget->axisRect()->rect();
    const double width = r.right() - r.left() + 1;
    const double height = r.bottom() - r.top() + 1;
    return QPointF((point.x() - r.left()) / width, (point.y() - r.top()) / height);
}

QCPLayoutInset *LegendInset(QCustomPlot *widget)
{
    return widget->axisRect() ? widget->axisRect()->insetLayout() : nullptr;
}

int LegendInsetIndex(QCustomPlot *widget)
{
    QCPLayoutInset *inset = LegendInset(widget);
    if (!inset)
        return -1;
    for (int i = 0; i < inset->elementCount(); ++i)
        if (inset->elementAt(i) == widget->legend)
            return i;
    return -1;
}

// A title wider than the graph would widen the plot's one column past the
// widget and cut off the right edge of the axes: it is drawn smaller instead,
// down to a size that stays readable.
void FitTitle(QCPTextElement *title, int width)
{
    constexpr double kSmallest = 8;
    const int room = width - title->margins().left() - title->margins().right();
    QFont font = title->font();
    auto wide = [title](const QFont &f) {
        return QFontMetrics(f).boundingRect(QRect(), Qt::AlignCenter, title->text()).width();
    };
    double points = CPlot::TitlePointSize;
    font.setPointSizeF(points);
    const int full = wide(font);
    if (full > room && room > 0) {
        points = qMax(kSmallest, points * room / full);
        font.setPointSizeF(points);
        // Glyph widths do not shrink exactly with the size.
        while (points > kSmallest && wide(font) > room) {
            points = qMax(kSmallest, points - 0.5);
            font.setPointSizeF(points);
        }
    }
    if (font != title->font())
        title->setFont(font);
}

}  // namespace

void MainWindow::on_mousePressSignal(QMouseEvent *event)
{
    if (!event || !m_mainApp)
        return;
    QCustomPlot *widget = ui->m_widgetGraph;
    const QPoint point = Rounded(event);
    const int legendIndex = LegendInsetIndex(widget);
    if (legendIndex >= 0 && widget->legend->visible() && widget->legend->selectTest(point, false) > 0) {
        if (!m_graphMousePressed)
            CPlot::SetDragZoom(widget, false);
        m_graphMousePressed = true;
        // The drag starts where the legend is drawn, which on a narrow graph can
        // lie left of or above its stored place.
        QRectF inset = LegendInset(widget)->insetRect(legendIndex);
        inset.moveTopLeft(AxisFraction(widget, widget->legend->outerRect().topLeft()));
        LegendInset(widget)->setInsetRect(legendIndex, inset);
        m_legendDragOrigin = AxisFraction(widget, point) - inset.topLeft();
    } else if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier) && m_plot
               && AnnotationRoomLeft()) {
        m_plot->AddAnnotation(point, widget, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                              &m_mainApp->m_settings);
        m_annotationEditable = true;
        CPlot::SetDragZoom(widget, false);
    }
    if (m_plot)
        m_annotationEditable = m_plot->IsAnnotationEditable(widget);
}

void MainWindow::on_mouseRelease(QMouseEvent *)
{
    if (m_graphMousePressed)
        CPlot::SetDragZoom(ui->m_widgetGraph, true);
    m_graphMousePressed = false;
    if (m_plot)
        m_annotationEditable = m_plot->IsAnnotationEditable(ui->m_widgetGraph);
    m_annotationCheckRequest = true;
}

// The legend box keeps to the size of its entries; the title fits the graph's width.
void MainWindow::on_beforeReplot()
{
    QCustomPlot *widget = ui->m_widgetGraph;
    QCPLegend *legend = widget->legend;
    if (legend)
        legend->setMaximumSize(legend->minimumOuterSizeHint());
    if (m_plot && m_plot->m_title)
        FitTitle(m_plot->m_title, widget->viewport().width());
}

// The legend's stored place starts it at 0.8 of the axes' width: on a narrow
// graph it is drawn moved in, whole inside the axes. Its stored place is kept
// for a wider graph.
void MainWindow::on_afterLayout()
{
    QCustomPlot *widget = ui->m_widgetGraph;
    QCPLegend *legend = widget->legend;
    if (!legend || !legend->visible() || LegendInsetIndex(widget) < 0)
        return;
    const QRect inside = widget->axisRect()->rect();
    QRect box = legend->outerRect();
    box.moveLeft(qMax(inside.left(), qMin(box.left(), inside.right() - box.width() + 1)));
    box.moveTop(qMax(inside.top(), qMin(box.top(), inside.bottom() - box.height() + 1)));
    if (box == legend->outerRect())
        return;
    legend->setOuterRect(box);
    legend->update(QCPLayoutElement::upLayout);
}

void MainWindow::on_mouseMove(QMouseEvent *event)
{
    if (!event || !m_mainApp)
        return;
    QCustomPlot *widget = ui->m_widgetGraph;
    const QPoint point = Rounded(event);
    if (m_graphMousePressed) {
        const int legendIndex = LegendInsetIndex(widget);
        if (legendIndex < 0)
            return;
        QCPLayoutInset *inset = LegendInset(widget);
        QRectF rect = inset->insetRect(legendIndex);
        rect.moveTopLeft(AxisFraction(widget, point) - m_legendDragOrigin);
        m_mainApp->m_settings.plotLegendPositionCurrent = rect;
        inset->setInsetRect(legendIndex, rect);
        widget->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    loggerStruct *logger = CurrentLogger();
    if (logger && m_plot) {
        const bool editable = m_plot->IsAnnotationEditable(widget);
        if (m_annotationEditable && !editable)
            CPlot::SetDragZoom(widget, true);
        m_annotationEditable = editable;
    }
    if (!m_annotationEditable) {
        // The cursor goes once the mouse has left the graph page.
        if (DrawGraphCursor(point))
            m_cursorUpdateRequest = true;
    } else if ((event->buttons() & Qt::LeftButton) && m_plot && m_plot->MoveAnnotation(point, widget)) {
        m_plot->UpdateCursor(QPoint(0, 0), widget, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                             &m_mainApp->m_settings);
    }
}

// The cursor at point, the side table with its readings; false when no
// selected logger has readings to point at.
bool MainWindow::DrawGraphCursor(QPoint point)
{
    // The current logger (the last selected) may be one without readings
    // while the others have theirs drawn.
    const QList<loggerStruct> &loggers = m_mainApp->m_loggers;
    const QList<int> &selected = m_mainApp->m_selectedLoggers;
    const bool anyReadings = std::any_of(selected.cbegin(), selected.cend(), [&loggers](int i) {
        return i >= 0 && i < loggers.size() && loggers.at(i).recordCount != 0;
    });
    if (!CurrentLogger() || !m_plot || loggers.isEmpty() || !anyReadings)
        return false;
    m_plot->UpdateCursor(point, ui->m_widgetGraph, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
    m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &m_mainApp->m_selectedLoggers);
    m_graphMousePoint = point;
    return true;
}

namespace {

// Hands the key presses of one widget to a handler before the widget sees them.
class KeyHook : public QObject
{
public:
    KeyHook(QObject *parent, std::function<bool(QKeyEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && m_handler(static_cast<QKeyEvent *>(event));
    }

private:
    std::function<bool(QKeyEvent *)> m_handler;
};

}  // namespace

// The graph takes the focus by Tab or a click; its menu and its zoom then have
// keys of their own.
void MainWindow::InstallGraphKeys()
{
    QCustomPlot *widget = ui->m_widgetGraph;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->installEventFilter(new KeyHook(widget, [this](QKeyEvent *event) { return GraphKeyPressed(event); }));
}

// The graph's keys: the menu key or Shift+F10 open its menu at the cursor;
// "+" and "-" zoom in and out about the middle, along the selected axis as
// the wheel does, "0" shows the whole range again; Left and Right move the
// cursor one pixel (ten with Shift), the reading "Set Report Start" and "Set
// Report Stop" then take. While an annotation is edited the keys are its.
bool MainWindow::GraphKeyPressed(QKeyEvent *event)
{
    if (m_annotationEditable && m_plot) {
        keyPressEvent(event);
        return true;
    }
    QCustomPlot *widget = ui->m_widgetGraph;
    const QRect axes = widget->axisRect() ? widget->axisRect()->rect() : widget->rect();
    const QPoint at = axes.contains(m_graphMousePoint) ? m_graphMousePoint : axes.center();
    const Qt::KeyboardModifiers chord = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if ((key == Qt::Key_Menu && chord == Qt::NoModifier) || (key == Qt::Key_F10 && chord == Qt::ShiftModifier)) {
        // The menu's report start and stop take the reading under the cursor:
        // one is shown where the menu opens.
        if (at != m_graphMousePoint)
            DrawGraphCursor(at);
        on_contextMenuRequest(at);
        return true;
    }
    if (!m_plot || (chord & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus: {
        CPlot::UpdateZoom(widget);
        QCPAxisRect *rect = widget->axisRect();
        const double factor = key == Qt::Key_Minus ? 1.25 : 0.8;
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            if (!rect->rangeZoom().testFlag(orientation))
                continue;
            for (QCPAxis *axis : rect->rangeZoomAxes(orientation))
                axis->scaleRange(factor, axis->range().center());
        }
        widget->replot();
        return true;
    }
    case Qt::Key_0:
        on_resetZoom();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = (chord & Qt::ShiftModifier) ? 10 : 1;
        const int x = qBound(axes.left(), at.x() + (key == Qt::Key_Left ? -step : step), axes.right());
        DrawGraphCursor(QPoint(x, at.y()));
        return true;
    }
    default:
        return false;
    }
}

void MainWindow::on_mouseWheel()
{
    if (m_plot)
        CPlot::UpdateZoom(ui->m_widgetGraph);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (m_annotationEditable && m_plot && event) {
        m_annotationEditable = m_plot->PlotKeyPressEvent(true, ui->m_widgetGraph, event);
        // Only a confirmed change reaches the document, once.
        if (m_plot->m_annotationEdited) {
            m_plot->m_annotationEdited = false;
            m_annotationCopyRequest = true;
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The graph's own menu; its entries are fixed texts, not translated.
void MainWindow::on_contextMenuRequest(QPoint position)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !m_plot)
        return;
    const settingStruct &settings = m_mainApp->m_settings;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("graphContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto checkable = [menu](const QString &text, bool checked) {
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    connect(checkable(QStringLiteral("Zoom Fit to Screen"), settings.zoomFitToScreen), &QAction::triggered, this,
            &MainWindow::on_fitToScreen);
    connect(menu->addAction(QStringLiteral("Reset Zoom")), &QAction::triggered, this, &MainWindow::on_resetZoom);
    connect(checkable(QStringLiteral("Show Title"), settings.showTitle), &QAction::triggered, this,
            &MainWindow::on_showTitle);
    connect(checkable(QStringLiteral("Show Statistics"), settings.showStatistics), &QAction::triggered, this,
            &MainWindow::on_showStatistics);
    connect(checkable(QStringLiteral("Show Legends"), settings.showLegends), &QAction::triggered, this,
            &MainWindow::on_showLegends);
    connect(checkable(QStringLiteral("Show Statistics Table"), settings.showStatisticsTable), &QAction::triggered,
            this, &MainWindow::on_showStatisticsTable);
    connect(menu->addAction(QStringLiteral("Capture Graph")), &QAction::triggered, this, &MainWindow::ScreenShot);
    if (!logger->connected)
        connect(checkable(QStringLiteral("Add / Edit Text"), m_annotationEditorShown), &QAction::triggered, this,
                &MainWindow::AddEditText2Graph);
    if (logger->m_driver && logger->m_driver->TakesGraphRangeForReport()) {
        connect(menu->addAction(QStringLiteral("Set Graph's range to Temperature PDF")), &QAction::triggered, this,
                &MainWindow::SetGraphTempRange2PDF);
        if (logger->m_driver->HumidityChannelPresent())
            connect(menu->addAction(QStringLiteral("Set Graph's range to Humidity PDF")), &QAction::triggered, this,
                    &MainWindow::SetGraphHumRange2PDF);
    }
    if (ui->m_actionReassessment->isChecked()) {
        connect(menu->addAction(QStringLiteral("Set Report Start")), &QAction::triggered, this,
                &MainWindow::SetReassessmentStart);
        connect(menu->addAction(QStringLiteral("Set Report Stop")), &QAction::triggered, this,
                &MainWindow::SetReassessmentStop);
    }
    connect(checkable(QStringLiteral("Set Graph's range to Data"), logger->rangeToData != 0), &QAction::triggered,
            this, &MainWindow::SetGraphRange2Data);
    menu->popup(ui->m_widgetGraph->mapToGlobal(position));
}

// Redraws with the full range and puts the cursor back where it was.
void MainWindow::RedrawGraph(bool refreshSideTable)
{
    if (!m_plot)
        return;
    QCustomPlot *widget = ui->m_widgetGraph;
    m_plot->UpdatePlot(&m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers, widget, &m_mainApp->m_settings, true,
                       ui->m_actionReassessment->isChecked());
    m_plot->UpdateCursor(m_graphMousePoint, widget, &m_mainApp->m_loggers, &m_mainApp->m_selectedLoggers,
                         &m_mainApp->m_settings);
    if (refreshSideTable)
        m_mainApp->m_table->FillGraphTableStat(ui->m_tableWidgetMultiStat, &m_mainApp->m_selectedLoggers);
}

// Fit to screen reaches the settings store with their next save.
void MainWindow::on_fitToScreen()
{
    if (!m_plot)
        return;
    m_mainApp->m_settings.zoomFitToScreen = !m_mainApp->m_settings.zoomFitToScreen;
    RedrawGraph(true);
}

void MainWindow::on_showTitle()
{
    m_mainApp->m_settings.showTitle = !m_mainApp->m_settings.showTitle;
    RedrawGraph(false);
    m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
}

void MainWindow::on_showStatistics()
{
    m_mainApp->m_settings.showStatistics = !m_mainApp->m_settings.showStatistics;
    RedrawGraph(false);
    m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
}

void MainWindow::on_showLegends()
{
    m_mainApp->m_settings.showLegends = !m_mainApp->m_settings.showLegends;
    RedrawGraph(false);
    m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
}

void MainWindow::on_showStatisticsTable()
{
    m_mainApp->m_settings.showStatisticsTable = !m_mainApp->m_settings.showStatisticsTable;
    RedrawGraph(true);
    m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
    UpdateControls();
}

void MainWindow::on_resetZoom()
{
    RedrawGraph(true);
}

void MainWindow::ScreenShot()
{
    if (!CurrentLogger() || !m_plot)
        return;
    m_plot->Copy2Clipboard(ui->m_widgetGraph);
    statusBar()->showMessage(tr("Copy Graph to Clipboard."), 10000);
}

void MainWindow::AddEditText2Graph()
{
    if (!CurrentLogger())
        return;
    m_annotationEditorShown = !m_annotationEditorShown;
    UpdateControls();
    if (m_annotationEditorShown)
        ui->m_lineEditAddEditText2Graph->setFocus();
}
