// Main window: calibration, production and firmware.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "platform/prompter.h"
#include "service/firmware/cfirmware.h"
#include "shared/serverrequests.h"

bool MainWindow::IsCalReportEnable() { return ui->m_checkBoxCalReportEnable->isChecked(); }
bool MainWindow::GetStatementOfAccuracyCheckBox() { return ui->m_checkBoxConfStatementOfAccuracy->isChecked(); }
void MainWindow::on_m_actionCalibrationReport_triggered() {}
void MainWindow::HandOverFirmware() {}

void MainWindow::on_m_actionFirmware_triggered()
{
    if (!CurrentLogger())
        return;
    m_mainApp->m_receivedText.clear();
}

bool MainWindow::RunFirmwareUpdate(quint64 recordId, const QString &file)
{
    CFirmware dialog(m_mainApp, recordId, QString());
    dialog.UpdateData(file);
    dialog.Event(true);
    Prompter::Instance().Exec(&dialog);
    return dialog.Upgraded();
}
