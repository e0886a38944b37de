// What the production sequence asks of the window: its status line and
// warnings, the configuration tab's fields and the configuration write.
#include "ui/mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/loggerforms.h"
#include "platform/prompter.h"
#include "shared/version.h"
#include "ui_mainwindow.h"

#include <QApplication>

void MainWindow::SetProdInfo(const QString &text)
{
    const char *colour = text.contains(QLatin1String("ERROR"))  ? "color: rgb(200, 0, 0);"
                         : text.contains(QLatin1String("Done")) ? "color: rgb(0, 160, 0);"
                                                                : "color: rgb(0, 0, 0);";
    ui->m_labelProdInfo->setStyleSheet(QLatin1String(colour));
    QWidget *page = ui->m_tabWidget->currentWidget();
    if (page == ui->m_tabProduction)
        ui->m_labelProdInfo->setText(text);
    else if (page == ui->m_tabTemplate)
        ui->m_labelTemplateButtonInfo->setText(text);
}

void MainWindow::ProductionWarning(const QString &text)
{
    const bool nativeDialogs = !QApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Prompter::Instance().Message(this, Prompter::WarningIcon, text, Prompter::Ok, Prompter::NoButton,
                                 Version::Title());
    if (nativeDialogs)
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
}

bool MainWindow::CompareVersions()
{
    return ui->m_lineEditConfFirmwareVersion->text() == ui->m_lineEditProdVersion->text();
}

void MainWindow::SetPassword(const QString &text)
{
    ui->m_lineEditConfPassword->setText(text);
}

void MainWindow::SetProdCheckTime(const QString &text)
{
    ui->m_lineEditProdCheckTime->setText(text);
}

void MainWindow::GetProdCalPos(int *row, int *column, int *level)
{
    *row = ui->m_spinBoxProdCalRow->value();
    *column = ui->m_spinBoxProdCalCol->value();
    *level = ui->m_spinBoxProdCalLevel->value();
}

void MainWindow::PopulateLogFromControls(quint64 recordId)
{
    const int index = m_mainApp->IndexOfRecord(recordId);
    if (index < 0)
        return;
    loggerStruct &logger = m_mainApp->m_loggers[index];
    if (logger.m_driver)
        LoggerForm::PopulateLogFromControls(logger.m_driver.get(), ui, logger.connected);
}

bool MainWindow::ConfigureProductionLogger()
{
    // The read-back compares the logger's PDF with the template written here.
    ConfigureLogger(false);
    return m_configureWritten;
}
