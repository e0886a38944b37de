// Main window: the debug page's service buttons other than the certificates
// (logger template, set-clock command, diagnostics, saving and re-reading) and
// the debug action.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "documents/loggertemplate.h"
#include "loggers/common/loggerclock.h"
#include "platform/clock.h"
#include "platform/opener.h"

#include <QTreeWidgetItem>

namespace {

constexpr int kMessageSeconds = 10;
// The byte size of a Q5 logger's raw memory image, the one line "Show" lists.
constexpr int kQ5ImageBytes = 784;

}  // namespace

QString MainWindow::DebugTemplatePath()
{
    return m_mainApp->GetHomePath() + QStringLiteral("/abcd.pdf");
}

void MainWindow::on_m_pushButtonDebugGetFromConfig_clicked()
{
    ui->m_lineEditDebugStatementBatchName->setText(ui->m_lineEditConfDeviceName->text());
    ui->m_dateEditDebugStatementBatchDate->setDate(Clock::Now().date());
    ui->m_lineEditDebugStatementBatchSerial->setText(ui->m_lineEditConfDeviceSerial->text());
}

void MainWindow::on_m_pushButtonDebugCreatePDF_clicked()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver || !logger->m_driver->CanConfigure())
        return;
    CLoggerDriver *driver = logger->m_driver.get();
    // The template of the configuration on the tab, as a configuration would draw it.
    if (const QString refused = ReadTabInto(logger); !refused.isEmpty()) {
        ShowMessage(refused, kMessageSeconds);
        return;
    }
    const QString path = DebugTemplatePath();
    if (!MayWriteTo(path, std::nullopt, true))
        return;
    QString error;
    if (!BuildLoggerTemplate(m_mainApp, logger, path, &error)) {
        ShowMessage(tr("The logger template could not be written: ") + error, kMessageSeconds);
        return;
    }
    driver->SetPdfFileNameAndSize(path);
    driver->LocatePdfField(path);
    Opener::OpenFile(path);
}

void MainWindow::on_m_pushButtonDebugSavePDF_clicked()
{
    loggerStruct *logger = CurrentLogger();
    // Only a plugged logger takes a clock command and a template.
    if (!logger || !logger->connected || !logger->m_driver || !logger->m_driver->CanConfigure()
        || LoggerWriteRefused(*logger))
        return;
    logger->m_driver->SyncRTC(logger);
    if (!logger->m_driver->SavePdf2Logger(DebugTemplatePath(), logger->loggerPath))
        ShowMessage(tr("The logger template could not be written to the logger: ") + logger->serialNumber,
                    kMessageSeconds);
}

void MainWindow::on_m_pushButtonDebugSyncTime_clicked()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->connected || !logger->m_driver || LoggerWriteRefused(*logger))
        return;
    // The computer's own local time: the configured zone is not applied.
    const QString command = LoggerClock::SetClockCommand(Clock::Now());
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(command);
    if (!logger->m_driver->SendCmd2Logger(logger, command))
        ShowMessage(tr("The clock command could not be written to the logger: ") + logger->serialNumber,
                    kMessageSeconds);
}

void MainWindow::DebugShowLoggerStruct()
{
    ui->m_listWidgetDebugInfo->clear();
    ui->m_listWidgetDebugInfo->addItem(QStringLiteral("loggerInternalStruct:%1").arg(kQ5ImageBytes));
}

void MainWindow::on_m_pushButtonDebugShow_clicked()
{
    DebugShowLoggerStruct();
}

void MainWindow::on_m_pushButtonDebugSaveAllFiles_clicked()
{
    // Each save may run a nested event loop in which the list changes: the
    // tree item of each index is taken afresh.
    for (int i = 0; i < m_mainApp->m_loggers.size(); ++i) {
        QTreeWidgetItem *item = ui->m_treeWidgetLogger->topLevelItem(i);
        if (!item)
            break;
        ui->m_treeWidgetLogger->setCurrentItem(item);
        on_m_actionSave_triggered();
    }
}

void MainWindow::on_m_pushButtonDebugRefreshVXL_clicked()
{
    m_mainApp->ReloadVXL();
}

void MainWindow::on_m_pushButtonDebugCheckUpgrade_clicked()
{
    m_mainApp->UpgradeCheck();
}

void MainWindow::on_m_actionDebug_triggered()
{
    LoadFile({m_mainApp->m_settings.HomePath + QStringLiteral("/debug.vxl")});
}

void MainWindow::UpdateSerialNumberControl(const QString &serial)
{
    ui->m_lineEditConfDeviceSerial->setText(serial);
}
