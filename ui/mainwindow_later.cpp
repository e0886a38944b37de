// Main window: handlers and services whose work belongs to parts built later
// (documents, graph and tables, calibration, production and firmware, the
// user-administration dialogs and tab, the template buttons, the about box).
// They exist under their final names; where a right applies it is checked now.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"

#include <QKeyEvent>

using WindowRules::Right;

// --- graph and data table ---
void MainWindow::RefreshPlot(QList<int> *, bool) {}
void MainWindow::RefreshCurrentPlot() {}
void MainWindow::ForceRefreshTable() {}
void MainWindow::RecalculateGraphStatistics() {}
void MainWindow::UpdateGraphCursor() {}
void MainWindow::CheckAnnotationEditing() {}
void MainWindow::CopyAnnotations() {}
void MainWindow::on_mousePressSignal(QMouseEvent *) {}
// Repeated releases leave the flag simply true, so they do not add up: one reset answers them all.
void MainWindow::on_mouseRelease(QMouseEvent *) { m_annotationCheckRequest = true; }
void MainWindow::on_beforeReplot() {}
// The move is noted but its position is not kept, so whoever acts on the flag has to find the
// cursor's place itself.
void MainWindow::on_mouseMove(QMouseEvent *) { m_cursorUpdateRequest = true; }
void MainWindow::on_mouseWheel() {}
void MainWindow::on_contextMenuRequest(QPoint) {}
void MainWindow::on_m_actionReassessment_triggered() {}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // The flag goes up for any key, since the event is not examined here. The base class must
    // still get the event: without that call the window would swallow keys it has no use for
    // instead of passing them on.
    m_annotationCopyRequest = true;
    QMainWindow::keyPressEvent(event);
}

// --- documents, configuration and automatic saving ---
void MainWindow::on_m_actionNew_q4Lcd_triggered() {}
void MainWindow::on_m_actionNew_q4LcdMu_triggered() {}
void MainWindow::on_m_actionNew_q4LcdMuH_triggered() {}
void MainWindow::on_m_actionNew_q4LcdMuE_triggered() {}
void MainWindow::on_m_actionNew_q4LcdMuEL_triggered() {}
void MainWindow::on_m_actionNew_v4AduRiZ_triggered() {}
void MainWindow::on_m_actionNew_q4_triggered() {}
void MainWindow::on_m_actionNew_q4Mu_triggered() {}
void MainWindow::on_m_actionNew_q4MuH_triggered() {}
void MainWindow::on_m_actionNew_q4MuV5_triggered() {}
void MainWindow::on_m_actionNew_q4MuHV5_triggered() {}
void MainWindow::on_m_actionNew_q5_triggered() {}
void MainWindow::on_m_actionNew_uTote_triggered() {}
// The outcome of CheckRight is dropped because no statement follows that it could hold back. Work
// added to this handler, or to the ones below that ask for a right, must run only when the call
// returns true.
void MainWindow::on_m_actionOpen_triggered() { CheckRight(Right::OpenClose); }
void MainWindow::on_m_actionCloseCurrentFile_triggered() { CheckRight(Right::OpenClose); }
// Save and Save As ask for the same right, so a user who may not overwrite a document may not
// write a copy either.
void MainWindow::on_m_actionSave_triggered() { CheckRight(Right::Save); }
void MainWindow::on_m_actionSave_As_triggered() { CheckRight(Right::Save); }
// The single-file exports and the batch exports share one right: whoever may export one file may
// export a batch.
void MainWindow::on_m_actionSaveTextFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionSaveExcelFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionSavePdfFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchText_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchExcel_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchPdf_triggered() { CheckRight(Right::Export); }
// The menu action and the two buttons after it ask for the same right, so neither way of reaching
// the logger's configuration is easier than the other.
void MainWindow::on_m_actionProgramLogger_triggered() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonConfigureLogger_clicked() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonStartStopLogger_clicked() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonConfMax_clicked() {}
void MainWindow::AdjustControls() {}
// ConfigureProductionLogger calls this with false and then reads m_configureSent and
// m_configureWritten. The function returns nothing, so those two members are the only way an
// outcome reaches that caller.
void MainWindow::ConfigureLogger(bool) {}
void MainWindow::SaveFileAutomation() {}

// --- calibration, production and firmware ---
bool MainWindow::IsCalReportEnable() { return ui->m_checkBoxCalReportEnable->isChecked(); }
// The answer is the box's state at the moment of the call, not a stored setting, so it can differ
// between two calls.
bool MainWindow::GetStatementOfAccuracyCheckBox() { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }
void MainWindow::CalGet() {}
void MainWindow::CalSet() {}
void MainWindow::CalClr() {}
void MainWindow::GetCalibrationDates() {}
void MainWindow::SetCalibrationDates(const QString &) {}
void MainWindow::SetCalibrationIniFile(const QString &) {}
void MainWindow::on_m_actionCalibrationReport_triggered() {}
void MainWindow::on_m_actionGetCalibrationDates_triggered() {}
void MainWindow::on_m_actionGetCalibrationFromCloud_triggered() {}
void MainWindow::on_m_actionOpenCalibrationFile_triggered() {}
// The click stores a state number and returns at once; no calibration function is called from the
// handler.
void MainWindow::on_m_pushButtonCalGetSetConf_clicked() { m_calSequenceState = 10; }
void MainWindow::HandOverFirmware() {}

void MainWindow::on_m_actionFirmware_triggered()
{
    // Without a current logger the click does nothing, and the text received so far is kept.
    if (!CurrentLogger())
        return;
    // Text that arrived before the click is dropped, so that what is read afterwards belongs to
    // this request.
    m_mainApp->m_receivedText.clear();
    // The firmware dialog opens here once it is built.
}

// --- user administration ---
void MainWindow::UserAdminLogin() {}
void MainWindow::UpdateUAList() {}
void MainWindow::UpdateUAControls() {}
void MainWindow::on_m_actionUserAdminBackup_triggered() {}
void MainWindow::on_m_actionUserAdminRestore_triggered() {}

// --- template buttons, about box ---
void MainWindow::UpdateTemplateButton(int) {}
void MainWindow::on_m_actionAbout_triggered() {}
