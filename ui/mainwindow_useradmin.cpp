// Main window: user administration (login and logout, the User / Admin tab,
// the audit-trail view, backup and restore), template buttons and the about box.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "admin/cuseradminnewpass.h"
#include "admin/cuseradminpass.h"
#include "app/cmainapp.h"
#include "app/version.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/prompter.h"

#include <QScrollBar>
#include <QSignalBlocker>

namespace {
const QString defaultAdmin = QStringLiteral("korvo");
const QString newUserName = QStringLiteral("New User");
const QString expiryFormat = QStringLiteral("hh:mm dd/MM/yyyy");
constexpr int auditMessageLimit = 512;
}  // namespace

// --- login ---

void MainWindow::UserAdminLogin()
{
    CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin || !admin->m_enabled)
        return;
    hide();
    // Nobody can log in with a users file that could not be read; it is left
    // as it is for the administrator to restore.
    if (!admin->IsUsersFileUsable()) {
        Prompter::Critical(this, admin->ErrorText());
        ProgramEnd::End(1);
        return;
    }
    for (;;) {
        QString name, password;
        {
            CUserAdminPass dialog;
            if (Prompter::Instance().Exec(&dialog) != QDialog::Accepted) {
                ProgramEnd::End(0);
                return;
            }
            name = dialog.userName;
            password = dialog.password;
        }
        int index = admin->CheckUserAdminAccess(name, password);
        if (index == userAccessRefused) {
            if (admin->m_users.isEmpty()) {
                // No record at all: no attempt can ever succeed.
                Prompter::Critical(this, admin->ErrorText());
                ProgramEnd::End(1);
                return;
            }
            continue;
        }
        if (index == userAccessSetPasswordFirst)
            index = admin->SearchForUserName(name);
        if (index < 0 || index >= admin->m_users.size())
            continue;
        if (admin->IsPasswordExpired(index) && !ChangeLoginPassword(index))
            continue;
        AcceptLogin(index);
        return;
    }
}

// An expired or missing password is changed before the login goes on; false
// sends the user back to the login dialog with nothing changed.
bool MainWindow::ChangeLoginPassword(int index)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    const QString name = admin->m_users.at(index).userName;
    CUserAdminNewPass dialog(this, name,
                             [admin, index](const QString &typed) { return admin->CheckUserPassword(index, typed); });
    if (Prompter::Instance().Exec(&dialog) != QDialog::Accepted)
        return false;
    if (!admin->CheckPasswordStyle(dialog.newPassword)) {
        Prompter::Information(this, CUserAdmin::PasswordRuleText());
        return false;
    }
    if (!admin->ChangeUserPassword(index, dialog.OldPassword(), dialog.newPassword)) {
        Prompter::Warning(this, admin->ErrorText());
        return false;
    }
    AddStrInAuditTrail(QStringLiteral("User: ") + name + QStringLiteral(" Change password: **** --> ****"));
    return true;
}

void MainWindow::AcceptLogin(int index)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    admin->SetLoggedUser(index);
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg(Version::AppName(), Version::AppVersion(), admin->LoggedUserName(),
                            QString::number(admin->LoggedUserNumber())));
    ui->m_tabWidget->setTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), admin->IsCurrentUserAdmin());
    ui->m_dateEditUserAdminDate->setDateTime(Clock::Now());
    admin->UpdateTimeOut();
    admin->AddMessageInAuditTrail(QStringLiteral("Login"));
    UpdateUserAdminAudit(Clock::Now().date());
    UpdateControls();
    on_m_listWidgetUserAdminList_itemSelectionChanged();
    show();
}

bool MainWindow::CheckUserAdminRight()
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (admin && admin->IsCurrentUserAdmin())
        return true;
    Prompter::Warning(this, WindowRules::RefusedText());
    return false;
}

// --- the User / Admin tab ---

void MainWindow::UpdateUAList() {}
void MainWindow::UpdateUAControls() {}
void MainWindow::on_m_listWidgetUserAdminList_itemSelectionChanged() {}
bool MainWindow::PopulateSelectedUA() { return false; }
int MainWindow::SelectedUserRow() const { return -1; }
bool MainWindow::WriteBackUA(const std::function<void(userStruct &)> &) { return false; }
void MainWindow::AccessBoxClicked(QCheckBox *, bool, const QString &) {}
void MainWindow::ActiveClicked(bool) {}
void MainWindow::CommitUserAdminPassword() {}
void MainWindow::on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex &) {}
void MainWindow::on_m_lineEditUserAdminUserName_editingFinished() {}
void MainWindow::on_m_lineEditUserAdminFirstName_editingFinished() {}
void MainWindow::on_m_lineEditUserAdminLastName_editingFinished() {}
void MainWindow::on_m_lineEditUserAdminPassword_editingFinished() {}
void MainWindow::on_m_lineEditUserAdminPassword_textChanged(const QString &) {}
void MainWindow::on_m_lineEditUserAdminPassword2_editingFinished() {}
void MainWindow::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged() {}
void MainWindow::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime &) {}
void MainWindow::on_m_spinBoxUserAdminPassDuration_valueChanged(int) {}
void MainWindow::on_m_checkBoxUserAdminAccessAdmin_clicked(bool) {}
void MainWindow::on_m_checkBoxUserAdminAccessViewer_clicked(bool) {}
void MainWindow::on_m_checkBoxUserAdminAccessDownload_clicked(bool) {}
void MainWindow::on_m_checkBoxUserAdminAccessConfigure_clicked(bool) {}
void MainWindow::on_m_radioButtonUserAdminActiveYes_clicked() {}
void MainWindow::on_m_radioButtonUserAdminActiveNo_clicked() {}
void MainWindow::on_m_radioButtonUserAdminUnlockUser_clicked() {}
void MainWindow::on_m_radioButtonUserAdminUnlockAdmin_clicked() {}
void MainWindow::on_m_pushButtonUserAdminNew_clicked() {}
void MainWindow::on_m_pushButtonUserAdminRemove_clicked() {}
void MainWindow::on_m_lineEditUserAdminTimeOut_editingFinished() {}

// --- audit view ---

void MainWindow::UpdateUserAdminAudit(const QDate &date)
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin)
        return;
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    view->setPlainText(admin->ReadAudit(date));
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() - 10);
}

void MainWindow::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime &) {}
void MainWindow::on_m_pushButtonUserAdminAddAuditMessage_clicked() {}
void MainWindow::on_m_plainTextEditUserAdminMessage_textChanged() {}
void MainWindow::on_m_actionUserAdminBackup_triggered() {}
void MainWindow::on_m_actionUserAdminRestore_triggered() {}

void MainWindow::UpdateTemplateButton(int) {}
void MainWindow::on_m_actionAbout_triggered() {}
