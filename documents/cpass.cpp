// Set-password dialog.
#include "documents/cpass.h"

#include "ui_cpass.h"

#include "loggers/common/textfieldvalidator.h"
#include "platform/formslots.h"
#include "platform/prompter.h"
#include "shared/version.h"

#include <QMessageBox>
#include <QPushButton>

// Lets the user set, replace or drop a password held as text. The radio buttons and both entries
// feed UpdateControls, which shows the match label and decides whether OK can be pressed. The
// accept slot then judges the entries once more and stores the outcome in m_password, while the
// constructor's value stays in m_oldPassword as the fallback.
CPass::CPass(QWidget *parent, const QString &password, bool mandatory)
    : QDialog(parent), m_oldPassword(password), m_password(password), m_mandatory(mandatory), ui(new Ui::CPass)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
    setWindowTitle(Version::Title());
    ui->m_labelPass->hide();
    // Typing and pasting past the field's bytes are refused; a text set whole
    // is emptied with a warning (below).
    for (QLineEdit *entry : {ui->m_lineEditPass1, ui->m_lineEditPass2})
        entry->setValidator(new CTextFieldValidator(entry, kMaxBytes + 1));
    if (password.isEmpty())
        ui->m_radioButtonNoPass->setChecked(true);
    else
        ui->m_radioButtonPass->setChecked(true);
    // Hiding the radio buttons is enough: with m_mandatory set, UpdateControls and the accept slot
    // do not look at which one is checked.
    if (mandatory) {
        ui->m_radioButtonNoPass->hide();
        ui->m_radioButtonPass->hide();
    }
    // setChecked() emits no clicked(), so the slots have not run for it, and OK and the label need
    // their first state here.
    UpdateControls();
}

CPass::~CPass()
{
    delete ui;
}

bool CPass::Match() const
{
    const QString first = ui->m_lineEditPass1->text();
    // Two empty entries are equal, yet do not match.
    return !first.isEmpty() && first == ui->m_lineEditPass2->text();
}

void CPass::UpdateControls()
{
    const bool match = Match();
    QPushButton *ok = ui->m_buttonBox->button(QDialogButtonBox::Ok);
    ui->m_labelPass->setVisible(match);
    if (m_mandatory) {
        ui->m_groupBoxPass->setEnabled(true);
        ok->setEnabled(match);
        return;
    }
    const bool none = ui->m_radioButtonNoPass->isChecked();
    ui->m_groupBoxPass->setEnabled(!none);
    ok->setEnabled(match || none);
}

void CPass::on_m_radioButtonNoPass_clicked()
{
    UpdateControls();
}

void CPass::on_m_radioButtonPass_clicked()
{
    UpdateControls();
}

void CPass::on_m_lineEditPass1_textChanged(const QString &text)
{
    if (!Fits(text)) {
        // clear() emits textChanged again, so this slot runs nested with an empty text before the
        // warning opens.
        ui->m_lineEditPass1->clear();
        Prompter::Instance().Message(this, QMessageBox::Warning,
                                     QCoreApplication::translate("QDialog", "Maximum password length: 16 characters"));
    }
    UpdateControls();
}

// The second entry needs no limit of its own: it can only match a first entry
// that fits.
void CPass::on_m_lineEditPass2_textChanged(const QString &)
{
    UpdateControls();
}

void CPass::on_m_buttonBox_accepted()
{
    const bool match = Match();
    const QString typed = ui->m_lineEditPass1->text();
    if (m_mandatory) {
        m_password = match ? typed : m_oldPassword;
    } else if (ui->m_radioButtonNoPass->isChecked()) {
        // Text still standing in the disabled entries is ignored.
        m_password.clear();
        m_passwordValid = true;
    } else {
        m_password = match ? typed : m_oldPassword;
        m_passwordValid = match;
    }
    accept();
}

void CPass::on_m_buttonBox_rejected()
{
    m_password = m_oldPassword;
    reject();
}
