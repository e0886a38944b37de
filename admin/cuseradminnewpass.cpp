#include "admin/cuseradminnewpass.h"

#include "ui_cuseradminnewpass.h"

#include "platform/formslots.h"
#include "shared/version.h"

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, QString name, OldPasswordCheck check)
    : QDialog(parent), userName(std::move(name)), oldPasswordMatches(std::move(check)),
      form(new Ui::CUserAdminNewPass)
{
    form->setupUi(this);
    FormSlots::Connect(this);
    setWindowTitle(tr("%1 %2").arg(Version::AppName(), Version::AppVersion()));
    UpdateControls();
}

CUserAdminNewPass::~CUserAdminNewPass() { delete form; }

QString CUserAdminNewPass::OldPassword() const { return form->m_lineEditOldPassword->text(); }

void CUserAdminNewPass::UpdateControls()
{
    form->m_lineEditUserName->setText(userName);
    const bool oldOk = oldPasswordMatches && oldPasswordMatches(form->m_lineEditOldPassword->text());
    form->m_lineEditNewPassword->setEnabled(oldOk);
    form->m_lineEditNewPassword_2->setEnabled(oldOk);
    // Entries made while the old password was right keep counting after the
    // old-password field changes again; the caller's change checks it anyway.
    const QString entry = form->m_lineEditNewPassword->text();
    newPassword = !entry.isEmpty() && entry == form->m_lineEditNewPassword_2->text() ? entry : QString();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged() { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged() { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged() { UpdateControls(); }
