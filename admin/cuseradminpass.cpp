/*
 * Copies each field's text into its public member when Qt reports editingFinished, on Return or
 * loss of focus, so typing alone leaves the members unchanged.
 */
#include "admin/cuseradminpass.h"

#include "ui_cuseradminpass.h"

#include "platform/formslots.h"
#include "shared/version.h"

CUserAdminPass::CUserAdminPass(QWidget *parent)
    : QDialog(parent), form(new Ui::CUserAdminPass)
{
    form->setupUi(this);
    FormSlots::Connect(this);
    // No close-box-only or help buttons: the dialog ends through OK or Close.
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(tr("%1 %2").arg(Version::AppName(), Version::AppVersion()));
}

// The form is no QObject child of the dialog, so it is deleted here.
CUserAdminPass::~CUserAdminPass() { delete form; }

void CUserAdminPass::on_m_lineEditUserName_editingFinished() { userName = form->m_lineEditUserName->text(); }

void CUserAdminPass::on_m_lineEditPassword_editingFinished() { password = form->m_lineEditPassword->text(); }
