#include "admin/cuseradminnewpass.h"

#include "ui_cuseradminnewpass.h"

#include "platform/formslots.h"
#include "shared/version.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, QString name, OldPasswordCheck check)
    : QDialog(parent), userName(std::move(name)), oldPasswordMatches(std::move(check)),
      form(new Ui::CUserAdminNewPass)
{
    form->setupUi(this);
    FormSlots::Connect(this);
    setWindowTitle(tr("%1 %2").arg(Version::AppName(), Version::AppVersion()));
    CheckOldPassword();
}

CUserAdminNewPass::~CUserAdminNewPass() { delete form; }

QString CUserAdminNewPass::OldPassword() const { return form->m_lineEditOldPassword->text(); }

void CUserAdminNewPass::UpdateControls()
{
    form->m_lineEditUserName->setText(userName);
    const bool oldOk = !m_checking && m_oldMatches;
    form->m_lineEditNewPassword->setEnabled(oldOk);
    form->m_lineEditNewPassword_2->setEnabled(oldOk);
    // Entries made while the old password was right keep counting after the
    // old-password field changes again; the caller's change checks it anyway.
    const QString entry = form->m_lineEditNewPassword->text();
    newPassword = !entry.isEmpty() && entry == form->m_lineEditNewPassword_2->text() ? entry : QString();
}

void CUserAdminNewPass::CheckOldPassword()
{
    ++m_generation;
    m_oldMatches = false;
    m_checking = static_cast<bool>(oldPasswordMatches);
    UpdateControls();
    if (m_checking && !m_inFlight)
        StartCheck();
}

void CUserAdminNewPass::StartCheck()
{
    m_inFlight = true;
    QPointer<CUserAdminNewPass> self(this);
    QThreadPool::globalInstance()->start(
        [self, generation = m_generation, check = oldPasswordMatches, typed = form->m_lineEditOldPassword->text()]() {
            const bool matches = check(typed);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, matches]() {
                    if (self)
                        self->OldPasswordChecked(generation, matches);
                },
                Qt::QueuedConnection);
        });
}

void CUserAdminNewPass::OldPasswordChecked(quint64 generation, bool matches)
{
    m_inFlight = false;
    // The field holds another text now: that one is checked next.
    if (generation != m_generation) {
        StartCheck();
        return;
    }
    m_checking = false;
    m_oldMatches = matches;
    UpdateControls();
}

void CUserAdminNewPass::on_m_lineEditOldPassword_textChanged() { CheckOldPassword(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_textChanged() { UpdateControls(); }
void CUserAdminNewPass::on_m_lineEditNewPassword_2_textChanged() { UpdateControls(); }
