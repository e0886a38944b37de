// Main window: calibration, production and firmware.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "shared/serverrequests.h"

bool MainWindow::IsCalReportEnable() { return ui->m_checkBoxCalReportEnable->isChecked(); }
bool MainWindow::GetStatementOfAccuracyCheckBox() { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }
void MainWindow::CalGet()
{
    // No calibration file is asked for: nothing may be applied when one arrives.
    m_mainApp->m_serverRequests &= ~quint32(ServerRequest::ApplyCalAfterIni);
}
void MainWindow::CalSet() {}
void MainWindow::CalClr() {}
void MainWindow::GetCalibrationDates() {}
void MainWindow::SetCalibrationDates(const QString &) {}
void MainWindow::SetCalibrationIniFile(const QString &) {}
void MainWindow::on_m_actionCalibrationReport_triggered() {}
void MainWindow::on_m_actionGetCalibrationDates_triggered() {}
void MainWindow::on_m_actionGetCalibrationFromCloud_triggered() {}
void MainWindow::on_m_actionOpenCalibrationFile_triggered() {}
void MainWindow::HandOverFirmware() {}

void MainWindow::on_m_actionFirmware_triggered()
{
    if (!CurrentLogger())
        return;
    m_mainApp->m_receivedText.clear();
}
