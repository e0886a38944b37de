// Main window: logger documents, configuration and automatic saving.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/apphelpers.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "platform/prompter.h"

#include <QDir>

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
void MainWindow::on_m_actionSave_triggered()
{
    SaveCurrentLogger();
}

// Name of the Save action's data file in the home folder: the serial and trip
// number, or the label of a "folder|label" description, with the time stamp
// when automatic saving asks for it.
bool MainWindow::SaveCurrentLogger()
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver || !logger->m_driver->HasReassessment())
        return false;
    if (!CheckRight(Right::Save))
        return false;
    logger = CurrentLogger();
    if (!logger)
        return false;
    std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
    const settingStruct &settings = m_mainApp->m_settings;
    const QString home = m_mainApp->GetHomePath();
    if (!QDir(home).exists()) {
        Prompter::Warning(this, tr("This home path doesn't exist: ") + home);
        return false;
    }
    const QString stamp = (settings.automtion & Automation::TimeStampNames)
                              ? Clock::Now().toString(QStringLiteral("_yyyyMMdd_hhmmss"))
                              : QString();
    QString name;
    const bool labelled = (settings.subFolder & SubFolder::Description) &&
                          (settings.subFolder & SubFolder::DescriptionHead) &&
                          logger->description.contains(QLatin1Char('|'));
    if (labelled)
        name = AppHelpers::SafeFolderName(logger->description.split(QLatin1Char('|')).value(1));
    else
        name = AppHelpers::SafeFolderName(driver->SerialNumber()) +
               QString::asprintf("_%04d", driver->TripNumber());
    const QString path = home + QLatin1Char('/') + name + stamp + QStringLiteral(".vxl");
    driver->PopulateLogFromControls(ui, logger->connected);
    return WriteDataFile(driver.get(), path);
}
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
