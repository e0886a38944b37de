// Main window: the report range on the graph, the reassessment panel, the
// report-graph ranges taken from the graph and the text on the graph.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "documents/savedrecording.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/besidework.h"
#include "platform/prompter.h"
#include "platform/volumes.h"
#include "shared/tablerows.h"
#include "views/cplot.h"
#include "views/plotrules.h"
#include "views/tablebuilder.h"

#include <QDebug>
#include <QProgressBar>
#include <QStatusBar>

namespace {

// Last reading shown of a logger by its header's record count (values of all
// channels), counted from the first shown; 0 for an empty recording.
int LastShown(const loggerStruct &logger)
{
    const int count = logger.m_driver ? logger.m_driver->RecordCountField() : 0;
    if (count <= 0)
        return 0;
    return qMax(0, count / qMax(1, int(logger.channelCount)) - 1);
}

QDateTime RecordTime(const loggerStruct &logger, qint64 record)
{
    return logger.startTime.addSecs(record * qint64(logger.samplingInterval));
}

// The stored range's record numbers as the family counts them. A recording
// shown cut to its stored range shows the readings from record first on, so
// the editors, the check boxes and the graph's commands turn times and shown
// readings into records here, never from the readings shown.
struct RangeFrame {
    QDateTime base;     // time of record 0
    qint64 step = 0;    // seconds a record
    int first = 0;      // record of the first reading shown
    int shownLast = 0;  // record of the last reading shown
    int last = 0;       // last record of the recording
    int openEnd = 0;    // record a range without a stop runs to
    QDateTime Time(qint64 record) const { return base.addSecs(record * step); }
    // The record a time falls on, truncated, kept within the recording.
    int Record(const QDateTime &time) const
    {
        const qint64 r = step > 0 ? base.secsTo(time) / step : 0;
        return int(qBound(qint64(0), r, qint64(last)));
    }
};

RangeFrame FrameOf(const loggerStruct &logger)
{
    RangeFrame frame;
    const CLoggerDriver *driver = logger.m_driver.get();
    frame.step = qint64(logger.samplingInterval);
    frame.base = driver ? driver->RangeBase(logger) : logger.startTime;
    if (!frame.base.isValid() || !logger.startTime.isValid())
        frame.base = logger.startTime;
    if (frame.step > 0)
        frame.first = int(qMax(qint64(0), frame.base.secsTo(logger.startTime) / frame.step));
    frame.shownLast = frame.first + LastShown(logger);
    frame.last = qMax(frame.shownLast, driver ? driver->RangeLastRecord() : -1);
    frame.openEnd = driver ? driver->RangeOpenEnd() : frame.last;
    return frame;
}

// The last record a start may take: the one before its stop, or with the
// stop open one before the end it runs to (a trip shown may end before it),
// so that a reading always follows it.
int LastStart(const RangeFrame &frame, int stop)
{
    return qMax(0, stop != 0 ? stop - 1 : qMin(frame.last, frame.openEnd - 1));
}

bool Reassessable(const loggerStruct &logger)
{
    return logger.m_driver && logger.m_driver->HasReassessment();
}

// The record an editor moved to from record from: a time between two readings
// lands on the reading in the direction it moved, so that the editor shows a
// reading the range keeps and an arrow step shorter than the interval still
// reaches the next reading.
int RecordMovedTo(const RangeFrame &frame, const QDateTime &time, int from)
{
    const int record = frame.Record(time);
    if (time > frame.Time(from) && time > frame.Time(record))
        return qMin(record + 1, frame.last);
    return record;
}

// The reading the start (or stop) editor of a logger's range moved to from
// the record it keeps; a start stays before its stop.
QDateTime ReadingMovedTo(const loggerStruct &logger, const RangeFrame &frame, const QDateTime &time, bool start)
{
    int first = 0;
    int stop = 0;
    logger.m_driver->StoredReassessmentRange(&first, &stop);
    if (start)
        return frame.Time(qMin(RecordMovedTo(frame, time, first), LastStart(frame, stop)));
    return frame.Time(RecordMovedTo(frame, time, stop != 0 ? stop : frame.last));
}

// The editor shows the reading the shown logger's range keeps (chosen, the
// reading it moved to, where it keeps none), whichever logger the last turn
// made current.
void ShowStoredRecord(const CMainApp &app, quint64 id, QDateTimeEdit *editor, bool start, const QDateTime &chosen,
                      bool &updatingControls)
{
    const int index = app.IndexOfRecord(id);
    if (index < 0)
        return;
    const loggerStruct &logger = app.m_loggers.at(index);
    if (!Reassessable(logger))
        return;
    int first = 0;
    int stop = 0;
    logger.m_driver->StoredReassessmentRange(&first, &stop);
    const int record = start ? first : stop;
    const bool updating = updatingControls;
    updatingControls = true;
    editor->setDateTime(record != 0 ? FrameOf(logger).Time(record) : chosen);
    updatingControls = updating;
}

// The family leaves a stop set beyond the recording open.
bool OpenReassessmentStop(const loggerStruct &logger)
{
    const loggerFamilyRow *row = logger.m_driver ? FindLoggerFamily(logger.m_driver->FamilyCode()) : nullptr;
    return row && row->window.openReassessmentStop;
}

}  // namespace

QList<quint64> MainWindow::SelectedRecordIds() const
{
    QList<quint64> ids;
    for (int index : std::as_const(m_mainApp->m_selectedLoggers))
        if (index >= 0 && index < m_mainApp->m_loggers.size())
            ids << m_mainApp->m_loggers.at(index).recordId;
    return ids;
}

loggerStruct *MainWindow::TakeTurn(quint64 id, int count)
{
    const int index = m_mainApp->IndexOfRecord(id);
    if (index < 0)
        return nullptr;
    if (count > 1)
        m_mainApp->m_currentLogger = index;
    return &m_mainApp->m_loggers[index];
}

int MainWindow::RecordUnderMouse(loggerStruct *logger) const
{
    if (!m_plot)
        return 0;
    if (!m_plot->m_commonTimes.isEmpty() && (m_mainApp->m_settings.dataStatus & 0x10))
        return m_plot->GetMouseCoordinateMultiLink(m_graphMousePoint, ui->m_widgetGraph, logger);
    return m_plot->GetMouseCoordinate(m_graphMousePoint, ui->m_widgetGraph, logger);
}

void MainWindow::SetGraphRange2Pdf(bool humidity)
{
    loggerStruct *logger = CurrentLogger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    int view[4];
    if (!driver || !driver->TakesGraphRangeForReport() || !GetCurrentViewCoordinate(*logger, view))
        return;
    // The view is in the display unit; the ranges are kept in degrees Celsius.
    const bool celsius = humidity || m_mainApp->m_settings.modeCelsius;
    const double high = PlotRules::ToCelsius(view[3], celsius);
    const double low = PlotRules::ToCelsius(view[1], celsius);
    driver->SetReportGraphRange(humidity, low, high, RecordTime(*logger, view[0]), RecordTime(*logger, view[2]));
}

void MainWindow::SetGraphTempRange2PDF()
{
    SetGraphRange2Pdf(false);
}

void MainWindow::SetGraphHumRange2PDF()
{
    SetGraphRange2Pdf(true);
}

void MainWindow::SetReassessmentStart()
{
    if (!CurrentLogger())
        return;
    const QList<quint64> ids = SelectedRecordIds();
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger))
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        const RangeFrame frame = FrameOf(*logger);
        const int d = RecordUnderMouse(logger);
        int start = 0;
        int stop = 0;
        const bool set = driver->ReassessmentRange(&start, &stop);
        driver->StoredReassessmentRange(&start, &stop);
        const int shown = frame.first + qBound(0, d, frame.shownLast - frame.first);
        const int s = qMin(shown, LastStart(frame, set ? stop : 0));
        driver->SetReassessmentRange(true, s, stop);
        driver->ReassessmentStartChosen(true);
        RefreshPlot(&m_mainApp->m_selectedLoggers, false);
        m_updatingControls = true;
        ui->m_dateTimeEditReassessmentStart->setDateTime(frame.Time(s));
        ui->m_checkBoxReassessmentStart->setChecked(true);
        m_updatingControls = false;
        if (OpenReassessmentStop(*logger))
            qDebug("Sel=%d, Pos=%d, %s", m_mainApp->IndexOfRecord(id), d,
                   qPrintable(RecordTime(*logger, d).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));
    }
    UpdateControls();
}

void MainWindow::SetReassessmentStop()
{
    if (!CurrentLogger())
        return;
    const QList<quint64> ids = SelectedRecordIds();
    QStringList refused;
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger))
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        const RangeFrame frame = FrameOf(*logger);
        const int d = qMax(0, RecordUnderMouse(logger));
        int start = 0;
        int stop = 0;
        const bool set = driver->ReassessmentRange(&start, &stop);
        driver->StoredReassessmentRange(&start, &stop);
        int t = frame.first + d;
        if (OpenReassessmentStop(*logger)) {
            // Beyond the readings shown: no stop bound.
            if (t > frame.shownLast)
                t = 0;
        } else {
            if (set && t <= start)
                t = start + 1;
            t = qMin(t, frame.shownLast);
        }
        if (t != 0 && set && t <= start) {
            refused << logger->serialNumber;
            continue;
        }
        driver->SetReassessmentRange(true, start, t);
        RefreshPlot(&m_mainApp->m_selectedLoggers, false);
        m_updatingControls = true;
        ui->m_dateTimeEditReassessmentStop->setDateTime(frame.Time(OpenReassessmentStop(*logger) ? frame.first + d : t));
        ui->m_checkBoxReassessmentStop->setChecked(true);
        m_updatingControls = false;
    }
    UpdateControls();
    if (!refused.isEmpty())
        Prompter::Warning(this, tr("The report stop must come after the report start: %1").arg(refused.join(", ")));
}

void MainWindow::SetGraphRange2Data(bool checked)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    CLoggerDriver *driver = logger->m_driver.get();
    if (!driver || !driver->CutsToTimeRange()) {
        logger->rangeToData = checked;
        return;
    }
    if (checked) {
        int view[4];
        if (!GetCurrentViewCoordinate(*logger, view))
            return;
        CutToRecords(logger, view[0], view[2]);
    } else {
        EndGraphCut(logger);
    }
    on_resetZoom();
    RefreshTable(m_mainApp->m_currentLogger, true);
}

// The recording shown whole is cut to its records first to last.
void MainWindow::CutToRecords(loggerStruct *logger, int first, int last)
{
    CLoggerDriver *driver = logger->m_driver.get();
    logger->rangeToData = true;
    driver->SaveHeader();
    // The cut counts whole intervals from its start: ending one interval
    // after the last visible record keeps that record.
    driver->CutToTimeRange(logger, RecordTime(*logger, first),
                           RecordTime(*logger, last).addSecs(qint64(logger->samplingInterval)));
}

void MainWindow::EndGraphCut(loggerStruct *logger)
{
    CLoggerDriver *driver = logger->m_driver.get();
    logger->rangeToData = false;
    driver->RestoreHeader();
    logger->recordCount = driver->RecordCountField();
    driver->FillData(logger, false);
    // The cut's bookmarks count from its first record and leave out those
    // it does not show: the whole header's bookmarks are read again.
    driver->CopyBookmarks(logger);
    driver->ReassessAlarms(logger);
}

// Decodes a recording again from its driver's image (another unit). One cut
// to the graph's range is decoded whole and cut again to the same records:
// the cut header alone would put the recording's first readings at the
// cut's times.
void MainWindow::DecodeAgain(loggerStruct *logger)
{
    CLoggerDriver *driver = logger->m_driver.get();
    if (!logger->rangeToData || !driver->CutsToTimeRange()) {
        driver->FillData(logger, false);
        return;
    }
    const QDateTime cutStart = logger->startTime;
    const int shownLast = LastShown(*logger);
    EndGraphCut(logger);
    const qint64 step = qint64(logger->samplingInterval);
    const int first = step > 0 && logger->startTime.isValid() && cutStart.isValid()
                          ? int(qMax<qint64>(0, qRound64(double(logger->startTime.secsTo(cutStart)) / double(step))))
                          : 0;
    CutToRecords(logger, first, first + shownLast);
}

// Reads a logger's recording again for the reassessment: a document from its
// data file, a plugged-in logger from its memory file as detection reads it
// (never as a data file, and nothing is written to its volume). whole: the
// whole recording, else cut to the stored range and re-evaluated.
// A reassessment reads, saves and cuts the whole recording: a trip shown gives
// way to it before, so that the file saved is never a trip alone and the range
// counts the records of the recording.
void MainWindow::ShowWholeRecording(loggerStruct *logger)
{
    CLoggerDriver *driver = logger->m_driver.get();
    if (driver && driver->HrlTripsRecorded() && !logger->dataTrip.isEmpty())
        driver->SelectTripHRL(logger, -1);
    logger->selectedChannel = -1;
    const int index = m_mainApp->IndexOfRecord(logger->recordId);
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    QTreeWidgetItem *item = index >= 0 && index < tree->topLevelItemCount() ? tree->topLevelItem(index) : nullptr;
    if (!item)
        return;
    bool tripSelected = false;
    const QSignalBlocker blocked(tree);
    for (int j = 0; j < item->childCount(); ++j) {
        tripSelected = tripSelected || item->child(j)->isSelected();
        item->child(j)->setSelected(false);
    }
    if (tripSelected || index == m_mainApp->m_currentLogger) {
        item->setSelected(true);
        m_mainApp->m_currentChild = -1;
    }
}

bool MainWindow::ReloadForReassessment(loggerStruct *logger, bool whole)
{
    ShowWholeRecording(logger);
    CLoggerDriver *driver = logger->m_driver.get();
    const QString path = logger->loggerPath;
    bool ok;
    if (Volumes::IsOnVolume(path)) {
        // The range chosen in memory outlives the read of the logger's own header.
        int start = 0;
        int stop = 0;
        const bool set = driver->ReassessmentRange(&start, &stop);
        driver->StoredReassessmentRange(&start, &stop);
        ok = driver->ReloadMemory(path);
        if (ok) {
            driver->SetReassessmentRange(set, start, stop);
            if (!whole)
                driver->ApplyReassessment();
        }
    } else {
        ok = driver->LoadLoggerFile(path, whole);
    }
    if (!ok) {
        Prompter::Warning(this, tr("The recording could not be read again: %1").arg(driver->ErrorText()));
        return false;
    }
    driver->SetFilePath(path);
    driver->BeforeReassessmentCopy();
    driver->CopyToLog(logger);
    logger->loggerPath = path;
    logger->connected = 0;
    if (Volumes::IsOnVolume(path))
        logger->reassessedFrom = path;
    logger->rangeToData = 0;
    driver->FillData(logger, whole);
    if (!whole)
        driver->ReassessAlarms(logger);
    return true;
}

void MainWindow::on_m_actionReassessment_triggered()
{
    if (!CurrentLogger())
        return;
    // The switch reads each document again from its file: not while a save
    // writes a document's file and then tells it where that file lies.
    if (RefusedWhileSaving()) {
        ui->m_actionReassessment->setChecked(!ui->m_actionReassessment->isChecked());
        return;
    }
    ReadAgainForReassessment();
}

void MainWindow::ReadAgainForReassessment()
{
    if (ui->m_actionReassessment->isChecked()) {
        for (quint64 id : SelectedRecordIds()) {
            const int index = m_mainApp->IndexOfRecord(id);
            if (index >= 0 && Reassessable(m_mainApp->m_loggers.at(index)))
                ReloadForReassessment(&m_mainApp->m_loggers[index], true);
        }
        UpdateControls();
        RefreshTable(m_mainApp->m_currentLogger, false);
        RefreshPlot(&m_mainApp->m_selectedLoggers, true);
        ui->m_tabWidget->setCurrentWidget(ui->m_graph);
    } else {
        loggerStruct *logger = CurrentLogger();
        if (logger && Reassessable(*logger))
            ReloadForReassessment(logger, false);
        UpdateControls();
        RefreshTable(m_mainApp->m_currentLogger, true);
        RefreshPlot(&m_mainApp->m_selectedLoggers, true);
    }
}

void MainWindow::on_m_checkBoxReassessmentStart_clicked()
{
    if (m_updatingControls || !CurrentLogger())
        return;
    const bool checked = ui->m_checkBoxReassessmentStart->isChecked();
    ui->m_dateTimeEditReassessmentStart->setEnabled(checked);
    const QList<quint64> ids = SelectedRecordIds();
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger))
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        int start = 0;
        int stop = 0;
        driver->StoredReassessmentRange(&start, &stop);
        const bool flag = checked || ui->m_checkBoxReassessmentStop->isChecked();
        driver->ReassessmentStartChosen(checked);
        if (checked) {
            driver->SetReassessmentRange(flag, start, stop);
            ui->m_dateTimeEditReassessmentStart->setDateTime(FrameOf(*logger).Time(start));
        } else {
            driver->SetReassessmentRange(flag, 0, stop);
            // The range now begins at the recording's first reading, also
            // where the recording is shown cut to the start it had: the editor
            // shows that reading and the stop may be any reading after it.
            ui->m_dateTimeEditReassessmentStart->setDateTime(FrameOf(*logger).Time(0));
            RefreshPlot(&m_mainApp->m_selectedLoggers, false);
        }
    }
}

void MainWindow::on_m_checkBoxReassessmentStop_clicked()
{
    if (m_updatingControls || !CurrentLogger())
        return;
    const bool checked = ui->m_checkBoxReassessmentStop->isChecked();
    ui->m_dateTimeEditReassessmentStop->setEnabled(checked);
    const QList<quint64> ids = SelectedRecordIds();
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger))
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        int start = 0;
        int stop = 0;
        driver->StoredReassessmentRange(&start, &stop);
        const RangeFrame frame = FrameOf(*logger);
        const bool flag = ui->m_checkBoxReassessmentStart->isChecked() || checked;
        if (checked) {
            m_updatingControls = true;
            if (stop == 0)
                stop = frame.last;
            ui->m_dateTimeEditReassessmentStop->setDateTime(frame.Time(stop));
            driver->SetReassessmentRange(flag, start, stop);
            m_updatingControls = false;
        } else {
            driver->SetReassessmentRange(flag, start, 0);
            m_updatingControls = true;
            ui->m_dateTimeEditReassessmentStop->setDateTime(frame.Time(frame.last));
            // Without a stop, the start may be any reading before the last.
            ui->m_dateTimeEditReassessmentStart->setMaximumDateTime(frame.Time(LastStart(frame, 0)));
            m_updatingControls = false;
        }
        RefreshPlot(&m_mainApp->m_selectedLoggers, false);
    }
}

void MainWindow::on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime &dateTime)
{
    loggerStruct *current = CurrentLogger();
    if (m_updatingControls || !current)
        return;
    const quint64 shownId = current->recordId;
    const RangeFrame shown = FrameOf(*current);
    const bool ranged = ui->m_checkBoxReassessmentStart->isChecked() && Reassessable(*current) && shown.step > 0;
    const QDateTime chosen = ranged ? ReadingMovedTo(*current, shown, dateTime, true) : dateTime;
    // The stop stays on a reading after the one the start falls on.
    ui->m_dateTimeEditReassessmentStop->setMinimumDateTime(shown.Time(qMin(shown.Record(chosen) + 1, shown.last)));
    if (!ui->m_checkBoxReassessmentStart->isChecked())
        return;
    const QList<quint64> ids = SelectedRecordIds();
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger) || logger->samplingInterval == 0)
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        int start = 0;
        int stop = 0;
        const bool set = driver->ReassessmentRange(&start, &stop);
        driver->StoredReassessmentRange(&start, &stop);
        const RangeFrame frame = FrameOf(*logger);
        const int record = qMin(frame.Record(chosen), LastStart(frame, stop));
        driver->SetReassessmentRange(set, record, stop);
        RefreshPlot(&m_mainApp->m_selectedLoggers, false);
    }
    if (ranged)
        ShowStoredRecord(*m_mainApp, shownId, ui->m_dateTimeEditReassessmentStart, true, chosen, m_updatingControls);
}

void MainWindow::on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime &dateTime)
{
    if (m_updatingControls)
        return;
    loggerStruct *current = CurrentLogger();
    if (!current)
        return;
    const quint64 shownId = current->recordId;
    const RangeFrame currentFrame = FrameOf(*current);
    const bool ranged = ui->m_checkBoxReassessmentStop->isChecked() && Reassessable(*current) && currentFrame.step > 0;
    const QDateTime chosen = ranged ? ReadingMovedTo(*current, currentFrame, dateTime, false) : dateTime;
    if (current->recordCount > 0 && current->channelCount > 0 && ui->m_checkBoxReassessmentStop->isChecked() &&
        chosen >= currentFrame.Time(currentFrame.last)) {
        ui->m_checkBoxReassessmentStop->setChecked(false);
        on_m_checkBoxReassessmentStop_clicked();
        return;
    }
    // The start stays on a reading before the one the stop falls on.
    ui->m_dateTimeEditReassessmentStart->setMaximumDateTime(
        currentFrame.Time(qMax(0, currentFrame.Record(chosen) - 1)));
    if (!ui->m_checkBoxReassessmentStop->isChecked())
        return;
    const QList<quint64> ids = SelectedRecordIds();
    for (quint64 id : ids) {
        loggerStruct *logger = TakeTurn(id, int(ids.size()));
        if (!logger || !Reassessable(*logger) || logger->samplingInterval == 0)
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        int start = 0;
        int stop = 0;
        const bool set = driver->ReassessmentRange(&start, &stop);
        driver->StoredReassessmentRange(&start, &stop);
        const int record = FrameOf(*logger).Record(chosen);
        if (record <= start)
            continue;
        driver->SetReassessmentRange(set, start, record);
        RefreshPlot(&m_mainApp->m_selectedLoggers, false);
    }
    if (ranged)
        ShowStoredRecord(*m_mainApp, shownId, ui->m_dateTimeEditReassessmentStop, false, chosen, m_updatingControls);
}

void MainWindow::on_m_pushButtonReassessmentUpdateData_clicked()
{
    if (!CurrentLogger() || RefusedWhileBeside())
        return;
    ShowStatusBar(0, 0);
    UpdateDataFrom(SelectedRecordIds(), 0, false);
}

// The loggers of ids from i on, one after another: each one's files are
// written beside the window, and the next one follows once they are.
void MainWindow::UpdateDataFrom(const QList<quint64> &ids, int i, bool failed)
{
    const int n = int(ids.size());
    for (; i < n; ++i) {
        m_progressBar->setFormat(tr("Reassessment: %1/%2").arg(i).arg(n));
        loggerStruct *logger = TakeTurn(ids.at(i), n);
        if (!logger)
            continue;
        if (ui->m_checkBoxReassessmentStart->isChecked() && !ui->m_checkBoxReassessmentStop->isChecked()) {
            ui->m_checkBoxReassessmentStop->setChecked(true);
            on_m_checkBoxReassessmentStop_clicked();
            logger = TakeTurn(ids.at(i), n);
            if (!logger)
                continue;
        }
        const auto next = [this, ids, i, n, failed](bool done) {
            // A failed logger keeps the bar below a finished run's green.
            const int percent = 100 * (i + 1) / n;
            ShowStatusBar(failed || !done ? qMin(percent, 99) : percent, 10);
            UpdateDataFrom(ids, i + 1, failed || !done);
        };
        if (!Reassessable(*logger)) {
            // Its turn made it current: the tab shows its own values before the save.
            if (logger->recordId != m_tabRecordId)
                FillConfigurationTab(logger);
            SaveCurrentLogger(next);
        } else {
            UpdateDataOf(ids.at(i), next);
        }
        return;
    }
    m_progressBar->setFormat(tr("Reassessment: %1/%2").arg(n).arg(n));
}

loggerStruct *MainWindow::TurnAgain(quint64 id)
{
    const int index = m_mainApp->IndexOfRecord(id);
    if (index < 0)
        return nullptr;
    m_mainApp->m_currentLogger = index;
    return &m_mainApp->m_loggers[index];
}

// Steps d to h of one logger: saved, reloaded from the file just written, cut
// and re-evaluated, then saved again with the configuration tab's header.
// then gets the outcome once the second file is written, or the step failed.
void MainWindow::UpdateDataOf(quint64 id, const std::function<void(bool)> &then)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || logger->recordId != id)
        return then(false);
    ShowWholeRecording(logger);
    // A start kept from the whole recording while a trip was shown may come
    // without a stop (the trip showed it at its own first reading) or with the
    // stop ticked at the end of a trip that ends before it: the range then runs
    // to the end of the recording, as "Apply to All" sets it. A range without
    // a stop after its start would be dropped when the data file is read, so
    // a start at the last reading is refused before anything is saved.
    CLoggerDriver *ranged = logger->m_driver.get();
    int start = 0;
    int stop = 0;
    const int last = FrameOf(*logger).last;
    if (ranged && Reassessable(*logger) && ranged->ReassessmentRange(&start, &stop) && start > 0
        && (stop == 0 || stop <= start)) {
        if (start >= last) {
            Prompter::Warning(this,
                              tr("The report stop must come after the report start: %1").arg(logger->serialNumber));
            return then(false);
        }
        ranged->SetReassessmentRange(true, start, last);
    }
    FillConfigurationTab(logger);
    SaveCurrentLogger([this, id, then](bool saved) {
        // The record is the work's current one again, whatever was opened or
        // plugged while its file was written.
        loggerStruct *logger = saved ? TurnAgain(id) : nullptr;
        if (!logger)
            return then(false);
        std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
        const QString path = driver->SavedFilePath();
        driver->SetFilePath(path);
        logger->loggerPath = path;
        // Read again from the file just written, also while saves asked
        // meanwhile (another logger's automatic save) wait for their turn.
        ui->m_actionReassessment->setChecked(false);
        ReadAgainForReassessment();
        logger = CurrentLogger();
        if (!logger || logger->recordId != id || !TabIntoSaved(logger))
            return then(false);
        WriteDataFileBeside(driver, path, false, [this, driver, id, then](bool written) {
            if (written) {
                TurnAgain(id);
                driver->ApplyReassessment();
            }
            then(written);
        });
    });
}

// The one writer of the data files of this window's saves: never onto a logger
// volume, audited, reported in the status bar, written beside the window.
bool MainWindow::WriteDataFileBeside(const std::shared_ptr<CLoggerDriver> &driver, const QString &path,
                                     bool replaceAsked, std::function<void(bool)> then)
{
    if (!driver || !MayWriteTo(path, WindowRules::Right::Save, true)) {
        if (then)
            then(false);
        return false;
    }
    // What the work needs, taken now: the bytes of the file as the record
    // holds them, the recording's identity, and for the check of a file of
    // that name the record's detail rows and the files this window wrote for it.
    struct dataFileSave {
        QByteArray bytes;
        bool made = false;
        bool check = false;
        SavedRecording::Identity identity;
        QList<specStruct> head;
        QHash<QString, QByteArray> known;
        SavedRecording::Kept kept;
        bool saved = false;
        QString reason;
    };
    const auto save = std::make_shared<dataFileSave>();
    save->made = driver->DataFileBytes(&save->bytes);
    if (!save->made)
        save->reason = driver->ErrorText();
    // A name shared with another recording's saved files keeps them, unless
    // the user chose to replace the file in the save dialog: the data file of
    // another recording, and the exports of that name that are not this
    // recording's, which this data file would later vouch for.
    if (!replaceAsked) {
        const loggerStruct *owner = nullptr;
        for (const loggerStruct &logger : m_mainApp->m_loggers)
            if (logger.m_driver == driver)
                owner = &logger;
        save->check = true;
        save->identity = SavedRecording::IdentityOf(*driver);
        if (owner) {
            save->head = CTableBuilder(m_mainApp).SpecRows({owner});
            save->known = m_mainApp->RunWrittenFor(owner->recordId);
        }
    }
    // An interval typed for the next recording does not retime the readings
    // the file holds: the user learns which interval the file keeps.
    const QString kept = driver->KeepsRecordedInterval() ? tr(" - the readings keep their recorded interval")
                                                         : QString();
    const auto work = [save, path](BesideWork::Reporter &) {
        if (save->check)
            save->kept = SavedRecording::RunRefusal(path, {}, save->made ? save->bytes : QByteArray(),
                                                    save->identity, save->head, save->known);
        if (save->kept.path.isEmpty() && save->made)
            save->saved = CLoggerDriver::CommitDataFileBytes(path, save->bytes, &save->reason);
        save->bytes.clear();
    };
    const auto done = [this, save, driver, path, kept, then]() {
        // The file's work is over: its outcome follows, a box among them, which
        // a logout due meanwhile closes as it closes any other.
        if (!m_saves->Busy())
            m_mainApp->m_besideWork = m_beside->Busy() ? m_beside->Title() : QString();
        if (!save->kept.path.isEmpty()) {
            ReportSaveOutcome(false, path, save->kept.reason);
        } else {
            if (save->saved) {
                driver->NoteDataFileSaved(path);
            } else if (!save->reason.isEmpty()) {
                ShowMessage(save->reason, 10);
            }
            ReportSaveOutcome(save->saved, path, save->saved ? QString() : save->reason, nullptr, kept);
        }
        if (then)
            then(save->kept.path.isEmpty() && save->saved);
    };
    m_saves->Run(BesideTitle(ui->m_actionSave), work, done);
    return true;
}

bool MainWindow::MayWriteTo(const QString &path, std::optional<WindowRules::Right> right, bool warn,
                            QString *error)
{
    QString text;
    if (right && !WindowRules::Allows(CurrentRights(), *right))
        text = WindowRules::RefusedText();
    else
        text = m_mainApp->NamedWriteRefusal(path);
    if (text.isEmpty())
        return true;
    if (error)
        *error = text;
    if (warn)
        Prompter::Warning(this, text);
    return false;
}

QString MainWindow::FileSaveRefusal(const QString &path)
{
    // A file of the user's own, named by the user: the guard of every path
    // the user chose.
    if (!WindowRules::Allows(CurrentRights(), WindowRules::Right::Save))
        return WindowRules::RefusedText();
    return m_mainApp->WriteRefusal(path);
}

bool MainWindow::OutputFolderAllowed(const QString &folder)
{
    const QString refused = m_mainApp->FolderRefusal(folder);
    if (refused.isEmpty())
        return true;
    Prompter::Warning(this, refused);
    UpdateControls();
    return false;
}

void MainWindow::on_m_pushButtonReassessmentApplyToAll_clicked()
{
    loggerStruct *current = CurrentLogger();
    if (!current || !Reassessable(*current) || RefusedWhileBeside())
        return;
    ShowWholeRecording(current);
    int start = 0;
    int stop = 0;
    current->m_driver->StoredReassessmentRange(&start, &stop);
    // Every logger, each once and whole: never one of its trips.
    QTreeWidget *tree = ui->m_treeWidgetLogger;
    {
        const QSignalBlocker blocked(tree);
        tree->selectAll();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                tree->topLevelItem(i)->child(j)->setSelected(false);
    }
    TreeSelectionChanged();
    QStringList skipped;
    for (quint64 id : SelectedRecordIds()) {
        const int index = m_mainApp->IndexOfRecord(id);
        if (index < 0)
            continue;
        loggerStruct &logger = m_mainApp->m_loggers[index];
        if (!Reassessable(logger))
            continue;
        const int last = FrameOf(logger).last;
        if (start > last || stop > last) {
            skipped << logger.serialNumber;
            continue;
        }
        logger.m_driver->SetReassessmentRange(true, start, stop);
    }
    if (!skipped.isEmpty())
        Prompter::Warning(this, tr("The range is longer than the recording of: %1").arg(skipped.join(", ")));
    on_m_pushButtonReassessmentUpdateData_clicked();
}

void MainWindow::on_m_pushButtonReassessmentOK_clicked()
{
    ui->m_actionReassessment->setChecked(false);
    UpdateControls();
}

// "Done" of the graph-text row: the text goes to every selected document and
// its data file; a plugged-in logger keeps it until its next save.
void MainWindow::on_m_pushButtonAddEditText2Graph_clicked()
{
    if (RefusedWhileSaving())
        return;
    m_annotationEditorShown = false;
    if (CurrentLogger()) {
        const QString text = ui->m_lineEditAddEditText2Graph->text();
        const QList<quint64> ids = SelectedRecordIds();
        bool mayWrite = true;
        bool rightAsked = false;
        for (quint64 id : ids) {
            const int index = m_mainApp->IndexOfRecord(id);
            if (index < 0 || !Reassessable(m_mainApp->m_loggers.at(index)))
                continue;
            std::shared_ptr<CLoggerDriver> driver = m_mainApp->m_loggers.at(index).m_driver;
            const QString path = m_mainApp->m_loggers.at(index).loggerPath;
            driver->SetGraphText(text);
            if (Volumes::IsOnVolume(path) || path.isEmpty()) {
                statusBar()->showMessage(
                    tr("The text stays with %1 until it is saved.").arg(m_mainApp->m_loggers.at(index).serialNumber),
                    10000);
                continue;
            }
            if (!rightAsked) {
                rightAsked = true;
                mayWrite = CheckRight(WindowRules::Right::Save);
            }
            if (mayWrite)
                WriteDataFileBeside(driver, path);
        }
    }
    UpdateControls();
    RefreshCurrentPlot();
}
