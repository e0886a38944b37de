// Main window: user administration (login and logout, the User / Admin tab,
// the audit-trail view, backup and restore) and the about box.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "admin/cuseradminnewpass.h"
#include "admin/cuseradminpass.h"
#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/unfinishedwrite.h"
#include "platform/besidework.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/prompter.h"
#include "settings/cabout.h"
#include "shared/version.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <QSignalBlocker>

namespace {
const QString defaultAdmin = QStringLiteral("korvo");
const QString newUserName = QStringLiteral("New User");
const QString expiryFormat = QStringLiteral("hh:mm dd/MM/yyyy");
constexpr int auditMessageLimit = 512;

// The account-expiry editor shows what the account keeps. An account without
// a valid expiry cannot log in: the editor shows its earliest date rather than
// the last user's.
void ShowAccountExpiry(QDateTimeEdit *editor, const QDateTime &expiry)
{
    editor->setDateTime(expiry.isValid() ? expiry : editor->minimumDateTime());
}

// The trail's line of a new password, whoever sets it.
QString PasswordChangeLine(const QString &name)
{
    return QStringLiteral("User: ") + name + QStringLiteral(" Change password: **** --> ****");
}

// The days field shows the days from today to the password date, within its
// range; an unset date shows 0.
int ShownPasswordDays(const userStruct &user)
{
    const qint64 days = user.passwordExpiry.isValid() ? Clock::Now().date().daysTo(user.passwordExpiry) : 0;
    return int(qBound(qint64(0), days, qint64(365)));
}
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
        const bool expired = admin->IsPasswordExpired(index);
        std::shared_ptr<UnfinishedWrite> passwordLine;
        if (expired) {
            if (!ChangeLoginPassword(index, &passwordLine))
                continue;
            // The list was read again while the dialog was open and the keys
            // were derived: another window may have moved the user in it.
            index = admin->SearchForUserName(name);
            if (index < 0 || index >= admin->m_users.size())
                continue;
        }
        AcceptLogin(index, expired, passwordLine);
        return;
    }
}

// An expired or missing password is changed before the login goes on; false
// sends the user back to the login dialog with nothing changed.
bool MainWindow::ChangeLoginPassword(int index, std::shared_ptr<UnfinishedWrite> *pending)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    const QString name = admin->m_users.at(index).userName;
    // The dialog checks what is typed beside the window, against a copy of the
    // stored password; the change checks it again against the users file.
    CUserAdminNewPass dialog(this, name, [stored = admin->m_users.at(index).password](const QString &typed) {
        return PasswordHash::Matches(stored, typed);
    });
    if (Prompter::Instance().Exec(&dialog) != QDialog::Accepted)
        return false;
    if (!admin->CheckPasswordStyle(dialog.newPassword)) {
        Prompter::Information(this, CUserAdmin::PasswordRuleText());
        return false;
    }
    // The user by name in the lists as they are now: they may have been read
    // again while the dialog was open.
    const int at = admin->SearchForUserName(name);
    *pending = m_mainApp->ChangeLineRecord(admin->m_usersFile, {PasswordChangeLine(name)}, admin->AuditUser(at));
    if (!admin->ChangeUserPassword(at, dialog.OldPassword(), dialog.newPassword)) {
        if (*pending)
            (*pending)->EndFailed(admin);
        pending->reset();
        Prompter::Warning(this, admin->ErrorText());
        return false;
    }
    return true;
}

void MainWindow::AcceptLogin(int index, bool passwordChanged, const std::shared_ptr<UnfinishedWrite> &pending)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    admin->SetLoggedUser(index);
    // The change was made by the user logging in: its line carries that
    // user's name, and comes before the login's.
    if (passwordChanged) {
        const QString line = PasswordChangeLine(admin->LoggedUserName());
        if (pending)
            pending->Writing(line, admin);
        AddStrInAuditTrail(line);
        if (pending)
            pending->End();
    }
    setWindowTitle(tr("%1 %2 User: %3 (#%4)")
                       .arg(Version::AppName(), Version::AppVersion(), admin->LoggedUserName(),
                            QString::number(admin->LoggedUserNumber())));
    ui->m_tabWidget->setTabEnabled(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin), admin->IsCurrentUserAdmin());
    ui->m_dateEditUserAdminDate->setDateTime(Clock::Now());
    admin->UpdateTimeOut();
    AddStrInAuditTrail(QStringLiteral("Login"));
    UpdateControls();
    // The login read the users file again: the tab shows it as it is now.
    ShowUsersAgain(QString());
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

void MainWindow::UpdateUAList()
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    QListWidget *list = ui->m_listWidgetUserAdminList;
    list->setCurrentRow(-1);
    list->clear();
    if (!admin)
        return;
    for (const userStruct &user : admin->m_users)
        list->addItem(user.userName);
    for (const userStruct &user : admin->m_removedUsers) {
        auto *item = new QListWidgetItem(user.userName + QStringLiteral("-Disable"), list);
        item->setData(Qt::UserRole, true);  // a removed user
    }
}

int MainWindow::SelectedUserRow() const
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    const QListWidgetItem *item = ui->m_listWidgetUserAdminList->currentItem();
    if (!admin || !item || item->data(Qt::UserRole).toBool())
        return -1;
    // By name: the lists may have been read again since the list was filled.
    const QString name = item->text();
    for (int i = 0; i < admin->m_users.size(); ++i) {
        if (admin->m_users.at(i).userName == name)
            return i;
    }
    return -1;
}

void MainWindow::ShowUsersAgain(const QString &name)
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin)
        return;
    UpdateUAList();
    for (int i = 0; i < admin->m_users.size() && !name.isEmpty(); ++i) {
        if (admin->m_users.at(i).userName == name) {
            ui->m_listWidgetUserAdminList->setCurrentRow(i);
            return;  // the selection fills the fields
        }
    }
    UpdateUAControls();
}

void MainWindow::FollowUsersFile()
{
    CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin || !admin->m_enabled || admin->m_loggedUser < 0 || !admin->IsCurrentUserAdmin())
        return;
    // The window's own focus field, kept while another program is active: an
    // edit left there is finished when its user comes back.
    if (QWidget *focus = focusWidget(); focus && ui->m_tabUserAdmin->isAncestorOf(focus)
                                         && focus != ui->m_listWidgetUserAdminList)
        return;
    if (!admin->IsFileNewer() || !admin->Reload())
        return;
    ShowUsersAgain(m_uaShown ? m_uaShown->userName : QString());
}

void MainWindow::ClearUserAdminTab()
{
    // An edit left unfinished goes with the session, as does every name shown.
    m_updatingUserAdmin = true;
    if (QWidget *focus = focusWidget(); focus && ui->m_tabUserAdmin->isAncestorOf(focus))
        focus->clearFocus();
    ui->m_listWidgetUserAdminList->clear();
    m_uaShown.reset();
    for (QLineEdit *edit : {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                            ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                            ui->m_lineEditUserAdminPassword2})
        edit->clear();
    ui->m_comboBoxUserAdminEmployeeNb->clear();
    for (QCheckBox *box : {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                           ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure})
        box->setChecked(false);
    m_updatingUserAdmin = false;
}

void MainWindow::UpdateUAControls()
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin)
        return;
    m_updatingUserAdmin = true;
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(!ui->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelUAUnlock),
                            static_cast<QWidget *>(ui->m_radioButtonUserAdminUnlockUser),
                            static_cast<QWidget *>(ui->m_radioButtonUserAdminUnlockAdmin)})
        widget->hide();
    ui->m_lineEditUserAdminTimeOut->setText(QString::number(admin->m_timeOutMinutes));

    const int row = ui->m_listWidgetUserAdminList->currentRow();
    const bool selected = row != -1;
    QLineEdit *texts[] = {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                          ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                          ui->m_lineEditUserAdminPassword2};
    QCheckBox *boxes[] = {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                          ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    QRadioButton *radios[] = {ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo,
                              ui->m_radioButtonUserAdminUnlockUser, ui->m_radioButtonUserAdminUnlockAdmin};
    ui->m_pushButtonUserAdminRemove->setEnabled(selected);
    for (QWidget *widget : texts)
        widget->setEnabled(selected);
    for (QWidget *widget : boxes)
        widget->setEnabled(selected);
    for (QWidget *widget : radios)
        widget->setEnabled(selected);
    ui->m_comboBoxUserAdminEmployeeNb->setEnabled(selected);
    ui->m_dateTimeEditUserAdminPassExp->setEnabled(selected);
    ui->m_spinBoxUserAdminPassDuration->setEnabled(selected);
    ui->m_comboBoxUserAdminEmployeeNb->clear();

    const int userRow = SelectedUserRow();
    m_uaShown.reset();
    if (userRow < 0) {
        if (!selected) {
            for (QLineEdit *edit : texts)
                edit->clear();
            ui->m_dateTimeEditUserAdminPassExp->setDateTime(Clock::Now());
            m_uaShownDays = 0;
            ui->m_spinBoxUserAdminPassDuration->setValue(m_uaShownDays);
            for (QCheckBox *box : boxes)
                box->setChecked(false);
            for (QRadioButton *radio : radios)
                radio->setChecked(false);
        }
        m_updatingUserAdmin = false;
        return;
    }

    m_uaShown = std::make_shared<userStruct>(admin->m_users.at(userRow));
    const userStruct &user = *m_uaShown;
    ui->m_lineEditUserAdminUserName->setEnabled(user.userName == newUserName);
    ui->m_lineEditUserAdminUserName->setText(user.userName);
    ui->m_lineEditUserAdminFirstName->setText(user.firstName);
    ui->m_lineEditUserAdminLastName->setText(user.lastName);
    admin->FillEmployeeComboBox(userRow, ui->m_comboBoxUserAdminEmployeeNb);
    const bool isAdmin = user.flags & userFlagAdmin;
    ui->m_dateTimeEditUserAdminPassExp->setVisible(!isAdmin);
    ui->m_labelUserAdminPassExp->setVisible(!isAdmin);
    ShowAccountExpiry(ui->m_dateTimeEditUserAdminPassExp, user.accountExpiry);
    m_uaShownDays = ShownPasswordDays(user);
    ui->m_spinBoxUserAdminPassDuration->setValue(m_uaShownDays);
    // An administrator has every level: the other boxes are shown unticked.
    ui->m_checkBoxUserAdminAccessAdmin->setChecked(isAdmin);
    ui->m_checkBoxUserAdminAccessViewer->setChecked(!isAdmin && (user.flags & userFlagViewer));
    ui->m_checkBoxUserAdminAccessDownload->setChecked(!isAdmin && (user.flags & userFlagDownload));
    ui->m_checkBoxUserAdminAccessConfigure->setChecked(!isAdmin && (user.flags & userFlagConfigure));
    const bool active = user.flags & userFlagActive;
    ui->m_radioButtonUserAdminActiveYes->setChecked(active);
    ui->m_radioButtonUserAdminActiveNo->setChecked(!active);
    const bool unlockByAdmin = user.flags & userFlagUnlockByAdmin;
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(unlockByAdmin);
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!unlockByAdmin);
    ui->m_pushButtonUserAdminNew->setEnabled(admin->CheckForCurrentUserIntegrity(userRow));
    m_updatingUserAdmin = false;
}

void MainWindow::on_m_listWidgetUserAdminList_itemSelectionChanged()
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    const int row = ui->m_listWidgetUserAdminList->currentRow();
    if (!admin || row == -1)
        return;
    if (const int userRow = SelectedUserRow(); userRow >= 0) {
        UpdateUAControls();
        // Stored passwords are never shown; a new one is typed into both fields.
        ui->m_lineEditUserAdminPassword->clear();
        ui->m_lineEditUserAdminPassword2->clear();
        const bool removable =
            admin->m_users.at(userRow).userName != defaultAdmin && userRow != admin->m_loggedUser;
        ui->m_pushButtonUserAdminRemove->setEnabled(removable);
        return;
    }
    // A removed user can only be deleted for good.
    m_updatingUserAdmin = true;
    QLineEdit *texts[] = {ui->m_lineEditUserAdminUserName, ui->m_lineEditUserAdminFirstName,
                          ui->m_lineEditUserAdminLastName, ui->m_lineEditUserAdminPassword,
                          ui->m_lineEditUserAdminPassword2};
    for (QLineEdit *edit : texts) {
        edit->clear();
        edit->setEnabled(false);
    }
    ui->m_comboBoxUserAdminEmployeeNb->clear();
    ui->m_comboBoxUserAdminEmployeeNb->setEnabled(false);
    ui->m_dateTimeEditUserAdminPassExp->hide();
    ui->m_labelUserAdminPassExp->hide();
    ui->m_spinBoxUserAdminPassDuration->clear();
    ui->m_spinBoxUserAdminPassDuration->setEnabled(false);
    for (QCheckBox *box : {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                           ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    for (QRadioButton *radio : {ui->m_radioButtonUserAdminActiveYes, ui->m_radioButtonUserAdminActiveNo}) {
        radio->setChecked(false);
        radio->setEnabled(false);
    }
    ui->m_pushButtonUserAdminRemove->setEnabled(true);
    m_updatingUserAdmin = false;
}

void MainWindow::on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex &) {}

bool MainWindow::PopulateSelectedUA() { return WriteBackUA({}); }

bool MainWindow::WriteBackUA(const std::function<void(userStruct &)> &change, const QStringList &lines)
{
    CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || !admin || row < 0)
        return false;
    QLineEdit *password = ui->m_lineEditUserAdminPassword;
    QLineEdit *password2 = ui->m_lineEditUserAdminPassword2;
    if (!password->text().isEmpty() && !password2->text().isEmpty() && password->text() != password2->text()) {
        password->clear();
        password2->clear();
        Prompter::Instance().Message(this, QMessageBox::Warning, tr("Warning!\n\nPassword incorrect, please retry..."),
                                     QMessageBox::Ok, QMessageBox::Ok);
        return false;
    }
    // Passwords never travel with the record: they change only through
    // SetUserPassword. Nor do the two dates: each changes only through its own
    // editor, which writes its line. The editors show a refused value, a date
    // out of their range or a day count taken on another day, none of which
    // another field may save.
    if (!m_uaShown)
        return false;
    const userStruct shown = *m_uaShown;
    userStruct record = shown;
    record.userName = ui->m_lineEditUserAdminUserName->text();
    record.firstName = ui->m_lineEditUserAdminFirstName->text();
    record.lastName = ui->m_lineEditUserAdminLastName->text();
    quint16 flags = 0;
    if (ui->m_checkBoxUserAdminAccessAdmin->isChecked())
        flags |= userFlagAdmin;
    if (ui->m_checkBoxUserAdminAccessViewer->isChecked())
        flags |= userFlagViewer;
    if (ui->m_checkBoxUserAdminAccessDownload->isChecked())
        flags |= userFlagDownload;
    if (ui->m_checkBoxUserAdminAccessConfigure->isChecked())
        flags |= userFlagConfigure;
    if (ui->m_radioButtonUserAdminActiveYes->isChecked())
        flags |= userFlagActive;
    if (ui->m_radioButtonUserAdminUnlockAdmin->isChecked())
        flags |= userFlagUnlockByAdmin;
    record.flags = flags;
    if (change)
        change(record);
    return ChangeUsersWithLines(lines, [&]() {
        // Merged into the users file as it is now: the fields the user
        // changed, nothing else of what the tab showed.
        const bool saved = admin->UpdateUser(shown, record);
        if (!saved)
            Prompter::Warning(this, admin->ErrorText());
        ShowUsersAgain(saved ? record.userName : shown.userName);
        return saved;
    });
}

bool MainWindow::ChangeUsersWithLines(const QStringList &lines, const std::function<bool()> &change)
{
    // The lines are kept on this computer before the users file is replaced:
    // a program ended after the file and before the trail has them written at
    // the next start, one ended before the file nothing. A change said to have
    // failed whose new file stands all the same (the disk refused to confirm
    // it and to put the earlier one back) is left to the next start too.
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    const std::shared_ptr<UnfinishedWrite> pending = m_mainApp->ChangeLineRecord(admin->m_usersFile, lines);
    const bool changed = change();
    for (const QString &line : changed ? lines : QStringList()) {
        if (pending)
            pending->Writing(line, admin);
        AddStrInAuditTrail(line);
    }
    if (pending && changed)
        pending->End();
    else if (pending)
        pending->EndFailed(admin);
    // A change said to have failed whose new file stands all the same: the
    // tab shows what the file holds, so that the next change starts from it
    // and its lines say what it changes there.
    if (!changed) {
        const int row = SelectedUserRow();
        const QString name = row >= 0 && row < admin->m_users.size() ? admin->m_users.at(row).userName : QString();
        if (admin->Reload())
            ShowUsersAgain(name);
    }
    return changed;
}

void MainWindow::on_m_lineEditUserAdminUserName_editingFinished()
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    QLineEdit *field = ui->m_lineEditUserAdminUserName;
    const QString stored = admin->m_users.at(row).userName;
    const QString typed = field->text();
    if (typed.isEmpty()) {
        field->setText(stored);
        return;
    }
    if (!CheckUserAdminRight())
        return;
    if (typed == stored) {
        PopulateSelectedUA();
        return;
    }
    // Only a record still being created is named here; "korvo" and every
    // finished user keep their names.
    if (stored != newUserName) {
        field->setText(stored);
        return;
    }
    if (admin->SearchForUserName(typed) != -1) {
        field->clear();
        Prompter::Warning(this, tr("This user name is taken: ") + typed);
        return;
    }
    WriteBackUA({}, {QStringLiteral("User: ") + stored + QStringLiteral(" Change user name: ") + stored
                     + QStringLiteral("-->") + typed});
}

// A name field of the selected user: written back through the engine, then one
// audit line naming the old and the new text.
void MainWindow::CommitUserAdminName(QString userStruct::*field, const QString &typed, const QString &what)
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    const userStruct before = m_mainApp->m_userAdmin->m_users.at(row);
    if (typed == before.*field)
        return;
    if (!CheckUserAdminRight()) {
        UpdateUAControls();  // the field shows what the user keeps
        return;
    }
    WriteBackUA({}, {QStringLiteral("User: ") + before.userName + QStringLiteral(" Change ") + what
                     + QStringLiteral(": ") + before.*field + QStringLiteral("-->") + typed});
}

void MainWindow::on_m_lineEditUserAdminFirstName_editingFinished()
{
    CommitUserAdminName(&userStruct::firstName, ui->m_lineEditUserAdminFirstName->text(),
                        QStringLiteral("first name"));
}

void MainWindow::on_m_lineEditUserAdminLastName_editingFinished()
{
    CommitUserAdminName(&userStruct::lastName, ui->m_lineEditUserAdminLastName->text(),
                        QStringLiteral("last name"));
}

// A password is set once both fields hold the same text that meets the rule;
// the fields are emptied afterwards, so each new password is one change.
void MainWindow::CommitUserAdminPassword()
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    QLineEdit *password = ui->m_lineEditUserAdminPassword;
    QLineEdit *password2 = ui->m_lineEditUserAdminPassword2;
    const QString typed = password->text();
    if (typed.isEmpty() || password2->text().isEmpty())
        return;
    if (typed != password2->text()) {
        PopulateSelectedUA();  // warns and empties both
        return;
    }
    if (!CheckUserAdminRight())
        return;
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    if (!admin->CheckPasswordStyle(typed)) {
        password->clear();
        password2->clear();
        Prompter::Information(this, CUserAdmin::PasswordRuleText());
        return;
    }
    const QString name = admin->m_users.at(row).userName;
    password->clear();
    password2->clear();
    const QString line = PasswordChangeLine(name);
    const bool changed = ChangeUsersWithLines({line}, [&]() {
        if (admin->SetUserPassword(row, typed))
            return true;
        Prompter::Warning(this, admin->ErrorText());
        ShowUsersAgain(name);
        return false;
    });
    if (!changed)
        return;
    ShowUsersAgain(name);
}

void MainWindow::on_m_lineEditUserAdminPassword_editingFinished() { CommitUserAdminPassword(); }

void MainWindow::on_m_lineEditUserAdminPassword_textChanged(const QString &text)
{
    if (text.isEmpty())
        ui->m_lineEditUserAdminPassword2->clear();
}

void MainWindow::on_m_lineEditUserAdminPassword2_editingFinished() { CommitUserAdminPassword(); }

void MainWindow::on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged()
{
    const int row = SelectedUserRow();
    const int number = ui->m_comboBoxUserAdminEmployeeNb->currentIndex();
    if (m_updatingControls || m_updatingUserAdmin || row < 0 || number < 0)
        return;
    const QString stored = m_mainApp->m_userAdmin->m_users.at(row).employeeNumber;
    const QString name = m_mainApp->m_userAdmin->m_users.at(row).userName;
    if (number == CUserAdmin::EmployeeNumber(stored))
        return;
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    WriteBackUA([number](userStruct &record) { record.employeeNumber = QString::number(number); },
                {QStringLiteral("User: %1 Change employee number: %2 --> %3").arg(name, stored, QString::number(number))});
}

// What is typed, stepped or turned in the account's expiry and the password
// days while the editor has the focus is taken once, when editing is finished
// (Return, or the focus leaving the editor): the digits and sections on the
// way there are no change of their own, and a date passed on the way is not
// refused. A value set while the editor has no focus is taken at once.
void MainWindow::on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime &dateTime)
{
    if (!ui->m_dateTimeEditUserAdminPassExp->hasFocus())
        TakeAccountExpiry(dateTime);
}

void MainWindow::on_m_dateTimeEditUserAdminPassExp_editingFinished()
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    const QDateTime dateTime = ui->m_dateTimeEditUserAdminPassExp->dateTime();
    if (dateTime != m_mainApp->m_userAdmin->m_users.at(row).accountExpiry)
        TakeAccountExpiry(dateTime);
}

void MainWindow::TakeAccountExpiry(const QDateTime &dateTime)
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || m_uaTaking || row < 0)
        return;
    const QScopedValueRollback<bool> taking(m_uaTaking, true);
    const userStruct before = m_mainApp->m_userAdmin->m_users.at(row);
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    if (dateTime <= Clock::Now()) {
        // An account cannot expire in the past: the editor goes back to the
        // date the account keeps.
        m_updatingUserAdmin = true;
        ShowAccountExpiry(ui->m_dateTimeEditUserAdminPassExp, before.accountExpiry);
        m_updatingUserAdmin = false;
        return;
    }
    if (dateTime == before.accountExpiry) {
        PopulateSelectedUA();
        return;
    }
    WriteBackUA([dateTime](userStruct &record) { record.accountExpiry = dateTime; },
                {QStringLiteral("User: ") + before.userName + QStringLiteral(" Change expiration date: ")
                 + before.accountExpiry.toString(expiryFormat) + QStringLiteral("-->")
                 + dateTime.toString(expiryFormat)});
}

void MainWindow::on_m_spinBoxUserAdminPassDuration_valueChanged(int days)
{
    if (!ui->m_spinBoxUserAdminPassDuration->hasFocus())
        TakePasswordDays(days);
}

void MainWindow::on_m_spinBoxUserAdminPassDuration_editingFinished()
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    // Against the days the field was given, not those counted now: a field
    // shown the day before and passed through after midnight changes nothing.
    const int days = ui->m_spinBoxUserAdminPassDuration->value();
    if (days != m_uaShownDays)
        TakePasswordDays(days);
}

void MainWindow::TakePasswordDays(int days)
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || m_uaTaking || row < 0)
        return;
    const QScopedValueRollback<bool> taking(m_uaTaking, true);
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    const QString name = m_mainApp->m_userAdmin->m_users.at(row).userName;
    const QDate expiry = Clock::Now().date().addDays(days);
    WriteBackUA([expiry](userStruct &record) { record.passwordExpiry = expiry; },
                {QStringLiteral("User: ") + name + QStringLiteral(" Change password duration: ") + QString::number(days)
                 + QStringLiteral(" days")});
}

void MainWindow::AccessBoxClicked(QCheckBox *box, bool checked, const QString &level)
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    QCheckBox *boxes[] = {ui->m_checkBoxUserAdminAccessAdmin, ui->m_checkBoxUserAdminAccessViewer,
                          ui->m_checkBoxUserAdminAccessDownload, ui->m_checkBoxUserAdminAccessConfigure};
    if (!checked && std::none_of(std::begin(boxes), std::end(boxes), [](QCheckBox *b) { return b->isChecked(); })) {
        // A user keeps at least one level.
        box->setChecked(true);
        return;
    }
    // Administrator and the single levels exclude each other.
    if (box != ui->m_checkBoxUserAdminAccessAdmin)
        ui->m_checkBoxUserAdminAccessAdmin->setChecked(false);
    const QString name = m_mainApp->m_userAdmin->m_users.at(row).userName;
    const QString prefix = QStringLiteral("User: ") + name;
    QStringList lines{prefix + QStringLiteral(" Change %1 access level: ").arg(level)
                      + (checked ? QStringLiteral("Enable") : QStringLiteral("Disable"))};
    // A single level ticked on an administrator takes the administrator's
    // rights away: that is a change of its own, in the same write of the
    // users file (the write takes the rights shown, administrator unticked).
    if (box != ui->m_checkBoxUserAdminAccessAdmin && m_uaShown && (m_uaShown->flags & userFlagAdmin))
        lines << prefix + QStringLiteral(" Change admin access level: Disable");
    WriteBackUA({}, lines);
}

void MainWindow::on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessAdmin, checked, QStringLiteral("admin"));
}

void MainWindow::on_m_checkBoxUserAdminAccessViewer_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessViewer, checked, QStringLiteral("viewer"));
}

void MainWindow::on_m_checkBoxUserAdminAccessDownload_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessDownload, checked, QStringLiteral("download"));
}

void MainWindow::on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked)
{
    AccessBoxClicked(ui->m_checkBoxUserAdminAccessConfigure, checked, QStringLiteral("configure"));
}

// The clicked button has toggled; the pair always shows opposite states. A
// click on the state already stored changes nothing.
void MainWindow::ActiveClicked(bool yes)
{
    const int row = SelectedUserRow();
    if (m_updatingUserAdmin || row < 0)
        return;
    const userStruct &user = m_mainApp->m_userAdmin->m_users.at(row);
    const bool active = user.flags & userFlagActive;
    if (active == yes || !CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    const QString name = user.userName;
    ui->m_radioButtonUserAdminActiveYes->setChecked(yes);
    ui->m_radioButtonUserAdminActiveNo->setChecked(!yes);
    WriteBackUA({}, {QStringLiteral("User: ") + name + QStringLiteral(" Change active: ")
                     + (yes ? QStringLiteral("Yes") : QStringLiteral("No"))});
}

void MainWindow::on_m_radioButtonUserAdminActiveYes_clicked() { ActiveClicked(true); }
void MainWindow::on_m_radioButtonUserAdminActiveNo_clicked() { ActiveClicked(false); }

void MainWindow::on_m_radioButtonUserAdminUnlockUser_clicked()
{
    if (m_updatingUserAdmin || SelectedUserRow() < 0)
        return;
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    ui->m_radioButtonUserAdminUnlockAdmin->setChecked(!ui->m_radioButtonUserAdminUnlockUser->isChecked());
    PopulateSelectedUA();
}

void MainWindow::on_m_radioButtonUserAdminUnlockAdmin_clicked()
{
    if (m_updatingUserAdmin || SelectedUserRow() < 0)
        return;
    if (!CheckUserAdminRight()) {
        UpdateUAControls();
        return;
    }
    ui->m_radioButtonUserAdminUnlockUser->setChecked(!ui->m_radioButtonUserAdminUnlockAdmin->isChecked());
    PopulateSelectedUA();
}

void MainWindow::on_m_pushButtonUserAdminNew_clicked()
{
    if (!CheckUserAdminRight())
        return;
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    const bool added =
        ChangeUsersWithLines({QStringLiteral("Add new user")}, [admin]() { return admin->CreateUA(newUserName); });
    if (!added)
        Prompter::Warning(this, admin->ErrorText());
    UpdateUAList();
    const int last = admin->m_users.size() - 1;
    const bool created = last >= 0 && admin->m_users.at(last).userName == newUserName;
    if (created)
        ui->m_listWidgetUserAdminList->setCurrentRow(last);
    UpdateUAControls();
    if (created) {
        // The new record is named first: its name is typed over at once.
        ui->m_lineEditUserAdminUserName->setFocus(Qt::OtherFocusReason);
        ui->m_lineEditUserAdminUserName->selectAll();
    }
}

void MainWindow::on_m_pushButtonUserAdminRemove_clicked()
{
    const QListWidgetItem *item = ui->m_listWidgetUserAdminList->currentItem();
    if (!item || !CheckUserAdminRight())
        return;
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    // The row of the lists by the name the list shows.
    const bool removedRow = item->data(Qt::UserRole).toBool();
    int row = -1;
    QString name;
    if (!removedRow) {
        row = SelectedUserRow();
        name = row >= 0 ? admin->m_users.at(row).userName : QString();
    } else {
        for (int i = 0; i < admin->m_removedUsers.size() && row < 0; ++i) {
            if (admin->m_removedUsers.at(i).userName + QStringLiteral("-Disable") == item->text()) {
                row = admin->m_users.size() + i;
                name = admin->m_removedUsers.at(i).userName;
            }
        }
    }
    if (row < 0)
        return;
    if (!ChangeUsersWithLines({(removedRow ? QStringLiteral("Remove diabled user: ") : QStringLiteral("Remove user: "))
                               + name},
                              [admin, row]() { return admin->RemoveUser(row); }))
        Prompter::Warning(this, admin->ErrorText());
    UpdateUAList();
    UpdateUAControls();
}

void MainWindow::on_m_lineEditUserAdminTimeOut_editingFinished()
{
    CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (m_updatingUserAdmin || !admin)
        return;
    QLineEdit *field = ui->m_lineEditUserAdminTimeOut;
    bool number = false;
    const int minutes = field->text().trimmed().toInt(&number);
    if (minutes == admin->m_timeOutMinutes && number) {
        field->setText(QString::number(minutes));
        return;
    }
    // Bad input never switches the automatic logout off.
    if (!number || minutes < 1 || !CheckUserAdminRight()) {
        field->setText(QString::number(admin->m_timeOutMinutes));
        return;
    }
    const int before = admin->m_timeOutMinutes;
    if (!admin->SetTimeOutMinutes(minutes)) {
        Prompter::Warning(this, admin->ErrorText());
        field->setText(QString::number(admin->m_timeOutMinutes));
        return;
    }
    // A time-out the store does not hold is no change: the session keeps the
    // one stored, and the trail records nothing. Its line follows the
    // setting's own, both kept with the settings' write.
    if (!m_mainApp->m_file->SaveSettingChecked(&m_mainApp->m_settings, {tr("Change time out: %1 min").arg(minutes)})) {
        // A file the disk took without confirming it stands, holding the new
        // time-out: the session follows what the file holds.
        bool read = false;
        const int stored =
            m_mainApp->m_file->StoredSettingText(QStringLiteral("UserAdminLogoutTime")).toInt(&read);
        const int kept = read && stored == minutes ? minutes : before;
        admin->SetTimeOutMinutes(kept);
        field->setText(QString::number(kept));
        Prompter::Warning(this, tr("The settings could not be saved.") + QLatin1Char('\n')
                                    + m_mainApp->m_file->LastError());
    }
}

// --- audit view ---

void MainWindow::UpdateUserAdminAudit(const QDate &date)
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin)
        return;
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    QString error;
    const QString text = admin->ReadAudit(date, &error);
    // A day that cannot be read says why in its place.
    view->setPlainText(error.isEmpty() ? text : error);
    m_auditViewDate = date;
    m_auditViewBytes = error.isEmpty() ? text.toUtf8().size() : -1;
    ScrollAuditToEnd();
}

void MainWindow::ShowAuditEntry(const QString &entry)
{
    const CUserAdmin *admin = m_mainApp ? m_mainApp->m_userAdmin : nullptr;
    if (!admin)
        return;
    const QDate today = Clock::Now().date();
    // Another writer (another computer on a shared folder, the application's
    // own lines) leaves the file larger than the view and this entry.
    const QFileInfo file(admin->AuditFilePath(today));
    const qint64 added = entry.toUtf8().size();
    if (m_auditViewDate != today || m_auditViewBytes < 0 || file.isSymLink() || !file.isFile()
        || file.size() != m_auditViewBytes + added) {
        UpdateUserAdminAudit(today);
        return;
    }
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    end.insertText(entry);
    m_auditViewBytes += added;
    ScrollAuditToEnd();
}

void MainWindow::ScrollAuditToEnd()
{
    QPlainTextEdit *view = ui->m_plainTextEditUserAdminAudit;
    view->ensureCursorVisible();
    view->setCenterOnScroll(true);
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->maximum() - 10);
}

void MainWindow::on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime &dateTime)
{
    UpdateUserAdminAudit(dateTime.date());
}

void MainWindow::on_m_pushButtonUserAdminAddAuditMessage_clicked()
{
    // A restore adds whole days to the trail: a line written meanwhile could
    // land in a day it puts in place. The message stays in its field.
    if (!CheckUserAdminRight() || RefusedWhileBeside())
        return;
    QPlainTextEdit *message = ui->m_plainTextEditUserAdminMessage;
    // A message that could not be written stays in the field.
    if (AddStrInAuditTrail(QStringLiteral("Message: ") + message->toPlainText()))
        message->clear();
}

void MainWindow::on_m_plainTextEditUserAdminMessage_textChanged()
{
    QPlainTextEdit *message = ui->m_plainTextEditUserAdminMessage;
    const int length = message->document()->characterCount() - 1;  // without the closing paragraph mark
    ui->m_pushButtonUserAdminAddAuditMessage->setEnabled(length > 0);
    if (length <= auditMessageLimit)
        return;
    // What goes over the limit is taken before the cursor (the characters just
    // typed or pasted), the rest from the end.
    QTextCursor cursor = message->textCursor();
    const int excess = length - auditMessageLimit;
    const int before = qMin(excess, cursor.position());
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, before);
    cursor.removeSelectedText();
    if (excess > before) {
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, excess - before);
        cursor.removeSelectedText();
    }
}

void MainWindow::on_m_actionUserAdminBackup_triggered()
{
    if (!CheckUserAdminRight() || RefusedWhileBeside())
        return;
    m_mainApp->GetSystemNetworkInterface();
    const QString line =
        QStringLiteral("Backup Audit Trail: (MAC:") + m_mainApp->m_netHardwareAddress + QStringLiteral(")");
    const QString folder =
        Prompter::Instance().ExistingDirectory(this, tr("%1 Backup Destination Path").arg(Version::AppName()), QString());
    if (folder.isEmpty()) {
        AddStrInAuditTrail(line + QStringLiteral(" Cancelled"));
        return;
    }
    UsersFolderBeside(false, folder, line);
}

void MainWindow::on_m_actionUserAdminRestore_triggered()
{
    if (!CheckUserAdminRight() || RefusedWhileBeside())
        return;
    m_mainApp->GetSystemNetworkInterface();
    const QString line =
        QStringLiteral("Restore Audit Trail: (MAC:") + m_mainApp->m_netHardwareAddress + QStringLiteral(")");
    const QString folder =
        Prompter::Instance().ExistingDirectory(this, tr("%1 Restore Path").arg(Version::AppName()), QString());
    if (folder.isEmpty()) {
        AddStrInAuditTrail(line + QStringLiteral(" Cancelled"));
        return;
    }
    UsersFolderBeside(true, folder, line);
}

void MainWindow::UsersFolderBeside(bool restore, const QString &folder, const QString &line)
{
    CUserAdmin *admin = m_mainApp->m_userAdmin;
    // The work has its own copy of the folders, the users file's name and the
    // scrambler: the window goes on reading and refreshing the original.
    auto copy = std::make_shared<CUserAdmin>(*admin, CUserAdmin::detachedCopy{});
    struct outcomeStruct {
        bool done = false;
        QStringList restored;
    };
    auto outcome = std::make_shared<outcomeStruct>();
    const QString title = BesideTitle(restore ? ui->m_actionUserAdminRestore : ui->m_actionUserAdminBackup);
    // Users changes wait for the copy to be taken back whole: the restore
    // replaces the users file under its lock.
    admin->HoldChanges(tr("Please wait: %1 is not finished yet.").arg(title));
    m_beside->Run(
        title,
        [copy, outcome, restore, folder](BesideWork::Reporter &reporter) {
            const auto step = [&reporter](int done, int total) { reporter.Step(done, total); };
            outcome->done = restore ? copy->RestoreFrom(folder, &outcome->restored, step)
                                    : copy->WriteBackup(folder, step);
        },
        [this, admin, copy, outcome, restore, folder, line]() {
            admin->HoldChanges(QString());
            // As when it ran here: the line follows the work and says how it
            // ended, into the day file a restore kept.
            if (!outcome->done) {
                const QString reason = copy->ErrorText();
                AddStrInAuditTrail(line + QLatin1Char(' ') + folder + QStringLiteral(": Failed"));
                Prompter::Warning(this, (restore ? tr("Restore Failed.\nError") : tr("Backup Failed.\nError"))
                                            + QLatin1Char('\n') + reason);
                return;
            }
            if (!restore) {
                AddStrInAuditTrail(line + QLatin1Char(' ') + folder + QStringLiteral(": Success"));
                Prompter::Information(this, tr("Backup done.\n") + folder + tr("\nSuccess"));
                return;
            }
            admin->TakeRestore(*copy);
            AddStrInAuditTrail(line + QLatin1Char(' ') + folder + QStringLiteral(": Success, restored: ")
                               + outcome->restored.join(QStringLiteral(", ")));
            Prompter::Information(this, tr("Restore done.\n") + folder + tr("\nSuccess\nRestart the Application..."));
            // The restored users take effect at the next start. The program ends
            // as after any other exit: the logout is audited and the settings
            // are kept. A window already going ends it that way anyway.
            if (m_ending)
                return;
            close();
            QCoreApplication::quit();
        });
}

void MainWindow::on_m_actionAbout_triggered()
{
    CAbout box(this);
    Prompter::Instance().Exec(&box);
}
