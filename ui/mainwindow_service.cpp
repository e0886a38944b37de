// Main window: calibration, production and firmware.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "documents/configuresequence.h"
#include "platform/prompter.h"
#include "service/firmware/cfirmware.h"
#include "shared/serverrequests.h"
#include "ui/windowrules.h"

#include <QFileInfo>

namespace {
constexpr int kFirmwareMessageSeconds = 10;
}  // namespace

bool MainWindow::IsCalReportEnable() { return ui->m_checkBoxCalReportEnable->isChecked(); }
bool MainWindow::GetStatementOfAccuracyCheckBox()
{
    // The box speaks for the logger the tab shows. Asked about a logger just
    // made current (the detection tick), before the tab shows it, the box of
    // the logger shown before is not its own: it answers as an empty tab does.
    if (CurrentLogger() && !TabLogger())
        return false;
    return ui->m_checkBoxConfStatementOfAccuracy->isChecked();
}
void MainWindow::on_m_actionCalibrationReport_triggered() {}

void MainWindow::HandOverFirmware()
{
    // Only the production tab's "Latest" ends here: a firmware dialog's own
    // check and download stay the dialog's.
    if (!m_mainApp->m_firmwareForProduction)
        return;
    if (!m_mainApp->m_serverReply.isEmpty()) {
        const QString reply = m_mainApp->m_serverReply;
        m_mainApp->m_serverReply.clear();
        m_mainApp->m_receivedText.clear();
        if (reply.startsWith(QLatin1String(ServerRequest::ImageNotKept))) {
            m_mainApp->m_firmwareForProduction = false;
            ShowMessage(reply.mid(int(qstrlen(ServerRequest::ImageNotKept))), kFirmwareMessageSeconds);
        } else if (reply == QLatin1String("#ERROR") || !m_mainApp->RequestFirmwareImage(reply)) {
            m_mainApp->m_firmwareForProduction = false;
            ShowMessage(tr("The newest firmware could not be had from the update server."), kFirmwareMessageSeconds);
        }
    }
    if (!(m_mainApp->m_serverRequests & ServerRequest::FileStored))
        return;
    m_mainApp->m_serverRequests &= ~quint32(ServerRequest::FileStored);
    m_mainApp->m_firmwareForProduction = false;
    const QString path = m_mainApp->m_downloadFilePath;
    const loggerStruct *logger = CurrentLogger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    QString refused;
    const firmwareStruct version =
        driver ? CFirmware::ReadImageVersion(driver, path, driver->HeaderFirmware().major, &refused) : firmwareStruct();
    ui->m_lineEditProdFirmwareFile->setText(path);
    if (QFileInfo(path).isFile() && version.major != 0)
        ui->m_lineEditProdVersion->setText(CFirmware::VersionText(version));
    else if (!refused.isEmpty())
        ShowMessage(refused, kFirmwareMessageSeconds);
    m_mainApp->m_settings.prodVersion = ui->m_lineEditProdVersion->text();
    m_mainApp->SetProductionFirmwareFile(path, m_mainApp->m_downloadFileRow);
    if (m_mainApp->m_file)
        m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
}

void MainWindow::on_m_actionFirmware_triggered()
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger || m_mainApp->m_loggers.isEmpty())
        return;
    // An upgrade erases the logger's memory and writes its configuration back:
    // it needs what a configuration needs. The dialog asks again at "Upgrade".
    if (!CheckTemplateRights(*logger))
        return;
    m_mainApp->m_receivedText.clear();
    CFirmware dialog(m_mainApp, logger->recordId, m_mainApp->FirmwareFileFor(*logger));
    Prompter::Instance().Exec(&dialog);
}

bool MainWindow::RunFirmwareUpdate(quint64 recordId, const QString &file, const loggerFirmwareRow *fileFor,
                                   QString *failure)
{
    CFirmware dialog(m_mainApp, recordId, QString());
    dialog.UpdateData(file, fileFor);
    dialog.Event(true);
    Prompter::Instance().Exec(&dialog);
    if (failure)
        *failure = dialog.FailureText();
    return dialog.Upgraded();
}

bool MainWindow::LoggerWriteRefused(const loggerStruct &logger)
{
    // Nothing is written beside a running configuration or firmware update,
    // nor without the right and the logger's password.
    QString refused = m_mainApp->LoggerBusyRefusal();
    if (refused.isEmpty())
        refused = m_mainApp->LoggerWriteRefusal(logger.recordId);
    if (refused.isEmpty())
        return false;
    ShowMessage(refused, kFirmwareMessageSeconds);
    return true;
}

QString MainWindow::GivenLoggerPassword() const
{
    return ui->m_lineEditConfPassword->text();
}

bool MainWindow::LoggerPasswordPending(quint64 recordId) const
{
    return m_askLoggerPassword || m_passwordRequest.IsPendingFor(recordId);
}

bool MainWindow::WriteRestoredConfiguration(quint64 recordId, QString *error)
{
    CConfigureSequence::options run;
    run.confirmErase = false;
    run.asker = this;
    run.readConfiguration = [this](CLoggerDriver *driver, loggerStruct *record) {
        return ReadConfigurationTab(driver, record);
    };
    CConfigureSequence sequence(m_mainApp);
    if (sequence.Run(recordId, run) == CConfigureSequence::outcome::Done)
        return true;
    if (error)
        *error = sequence.ErrorText();
    return false;
}
