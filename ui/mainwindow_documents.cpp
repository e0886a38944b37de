// Main window: logger documents, configuration and automatic saving.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"

using WindowRules::Right;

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
void MainWindow::on_m_actionOpen_triggered() { CheckRight(Right::OpenClose); }
void MainWindow::on_m_actionCloseCurrentFile_triggered() { CheckRight(Right::OpenClose); }
void MainWindow::on_m_actionSave_triggered() { CheckRight(Right::Save); }
void MainWindow::on_m_actionSave_As_triggered() { CheckRight(Right::Save); }
void MainWindow::on_m_actionSaveTextFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionSaveExcelFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionSavePdfFile_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchText_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchExcel_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchPdf_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionProgramLogger_triggered() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonConfigureLogger_clicked() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonStartStopLogger_clicked() { CheckRight(Right::Configure); }
void MainWindow::on_m_pushButtonConfMax_clicked() {}
void MainWindow::AdjustControls() {}
void MainWindow::ConfigureLogger(bool) {}
void MainWindow::SaveFileAutomation(int) {}
