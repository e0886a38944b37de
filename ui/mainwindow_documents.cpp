// Main window: logger documents, configuration and automatic saving.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "reports/engine/cpdf.h"
#include "views/ctable.h"
#include "views/tablerows.h"

#include <QApplication>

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
void MainWindow::on_m_actionSavePdfFile_triggered()
{
    if (CheckRight(Right::Export))
        SavePdf(QString());
}
void MainWindow::on_m_actionExportBatchText_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchExcel_triggered() { CheckRight(Right::Export); }
void MainWindow::on_m_actionExportBatchPdf_triggered() { CheckRight(Right::Export); }
void MainWindow::SaveFileAutomation(int) {}

namespace {

// The label of a description "group|label|...": its second part, when the
// sub-folder settings ask for description groups; else empty.
QString DescriptionLabel(const settingStruct &settings, const QString &description)
{
    const quint8 both = SubFolder::Description | SubFolder::DescriptionHead;
    if ((settings.subFolder & both) != both || !description.contains(QLatin1Char('|')))
        return QString();
    return description.split(QLatin1Char('|')).value(1);
}

}  // namespace

void MainWindow::SavePdf(const QString &path)
{
    CMainApp *app = m_mainApp;
    const int index = app->m_currentLogger;
    if (index < 0 || index >= app->m_loggers.size())
        return;
    const quint64 recordId = app->m_loggers.at(index).recordId;
    {
        loggerStruct &logger = app->m_loggers[index];
        if (!logger.m_q4Lcd || !logger.m_driver)
            return;
        logger.m_driver->PopulateLogFromControls(ui, logger.connected);
    }
    const QString stamp = Clock::Now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    QString file;
    {
        const loggerStruct &logger = app->m_loggers.at(index);
        const QString serial = logger.m_driver->SerialNumber();
        if (path.isEmpty()) {
            const QString label = DescriptionLabel(app->m_settings, logger.description);
            file = app->GetHomePath() + QLatin1Char('/') + (label.isEmpty() ? serial : label) + stamp
                   + QStringLiteral(".pdf");
        } else {
            file = path + QLatin1Char('/') + serial + stamp + QStringLiteral(".pdf");
        }
    }
    // The report prints the rows as the data table shows them now.
    app->m_table->InitTable(ui->m_tableWidgetTable, &app->m_selectedLoggers);
    app->m_table->FillTable(ui->m_tableWidgetTable, &app->m_selectedLoggers);
    const int current = app->IndexOfRecord(recordId);
    if (current < 0 || app->m_table->m_tableList.isEmpty())
        return;
    const QList<tableStruct> rows = app->m_table->m_tableList.first().intTempRows;
    CPdf pdf(app);
    const bool saved = pdf.Create_q4LcdFullPdf(&app->m_loggers[current], rows, file);
    if (!saved) {
        // The warning box is a Qt one in every desktop.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Prompter::Warning(this, tr("This home path doesn't exist: ") + file);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        return;
    }
    if (app->m_userAdmin && app->m_userAdmin->m_loggedUser != -1)
        AddStrInAuditTrail(QStringLiteral("Save file: ") + file);
    ShowMessage(tr("Saved:") + file, 10);
    if (app->m_settings.pdfstatus & PdfStatus::OpenAfter)
        CPdf::OpenPdf(file);
}
