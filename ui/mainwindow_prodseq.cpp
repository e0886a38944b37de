// What the production sequence asks of the window: its status line and
// warnings, the configuration tab's fields and the configuration write.
#include "ui/mainwindow.h"

#include "app/cmainapp.h"
#include "platform/prompter.h"
#include "service/production/cproduction.h"
#include "shared/version.h"
#include "ui_mainwindow.h"

#include <QApplication>

void MainWindow::ProductionWarning(const QString &text)
{
    ::ProductionWarning(this, Version::Title(), text);
}

void MainWindow::SetProdCheckTime(const QString &text)
{
    ui->m_lineEditProdCheckTime->setText(text);
}

void MainWindow::PopulateLogFromControls(quint64 recordId)
{
    const int index = m_mainApp->IndexOfRecord(recordId);
    if (index < 0)
        return;
    // A tab that shows another record leaves this one's header as it is.
    ReadTabInto(&m_mainApp->m_loggers[index]);
}

bool MainWindow::ConfigureProductionLogger(bool *sent)
{
    // The read-back compares the logger's PDF with the template written here.
    ConfigureLogger(false);
    *sent = m_configureSent;
    return m_configureWritten;
}
