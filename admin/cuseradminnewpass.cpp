/*
 * Checks the old password beside the window and opens the new-password fields on a match. Each
 * change of the old text takes a new number and starts a worker thread unless one is running. A
 * timer then looks for the answer, joins the worker and applies the result or, when the text has
 * moved on, checks again. Window and worker share just the answer struct, under its lock.
 */
#include "admin/cuseradminnewpass.h"

#include "ui_cuseradminnewpass.h"

#include "platform/formslots.h"
#include "shared/version.h"

#include <QTimer>

CUserAdminNewPass::CUserAdminNewPass(QWidget *parent, QString name, OldPasswordCheck check)
    : QDialog(parent), userName(std::move(name)), oldPasswordMatches(std::move(check)),
      form(new Ui::CUserAdminNewPass)
{
    form->setupUi(this);
    FormSlots::Connect(this);
    m_look = new QTimer(this);
    m_look->setTimerType(Qt::PreciseTimer);
    m_look->setInterval(kLookEveryMs);
    connect(m_look, &QTimer::timeout, this, &CUserAdminNewPass::LookForAnswer);
    setWindowTitle(tr("%1 %2").arg(Version::AppName(), Version::AppVersion()));
    // The field is checked before anything is typed, so a check that accepts empty text opens the
    // new fields at once.
    CheckOldPassword();
}

CUserAdminNewPass::~CUserAdminNewPass()
{
    // A check still running ends on its own, on its own copies: the dialog
    // does not wait for its key.
    if (m_checker.joinable())
        m_checker.detach();
    delete form;
}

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
    // Without a check function no thread starts and the new-password fields stay disabled.
    m_checking = static_cast<bool>(oldPasswordMatches);
    UpdateControls();
    if (m_checking && !m_inFlight)
        StartCheck();
}

void CUserAdminNewPass::StartCheck()
{
    m_inFlight = true;
    auto answer = std::make_shared<answerStruct>();
    m_answer = answer;
    m_answerGeneration = m_generation;
    // The text is read here, on the window's thread; the worker holds its own copies and can
    // finish after the dialog is gone.
    m_checker = std::thread([answer, check = oldPasswordMatches, typed = form->m_lineEditOldPassword->text()]() {
        const bool matches = check(typed);
        const std::lock_guard<std::mutex> lock(answer->lock);
        answer->matches = matches;
        answer->given = true;
    });
    m_look->start();
}

void CUserAdminNewPass::LookForAnswer()
{
    bool matches = false;
    {
        const std::lock_guard<std::mutex> lock(m_answer->lock);
        if (!m_answer->given)
            return;
        matches = m_answer->matches;
    }
    m_look->stop();
    // Joined before the answer is passed on: that may assign the next thread to m_checker, and
    // assigning over a joinable std::thread ends the program.
    m_checker.join();
    m_answer.reset();
    OldPasswordChecked(m_answerGeneration, matches);
}

void CUserAdminNewPass::OldPasswordChecked(quint64 generation, bool matches)
{
    m_inFlight = false;
    // The field holds another text now: that one is checked next.
    if (generation != m_generation) {
        // Three letters typed during check 1 raise the number to 4: answer 1 is dropped and the
        // full text is checked once, as 4.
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
