// Main window: user administration and the about box.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "platform/prompter.h"
#include "settings/cabout.h"

void MainWindow::UserAdminLogin() {}
void MainWindow::UpdateUAList() {}
void MainWindow::UpdateUAControls() {}
void MainWindow::on_m_actionUserAdminBackup_triggered() {}
void MainWindow::on_m_actionUserAdminRestore_triggered() {}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout box(this);
    Prompter::Instance().Exec(&box);
}
