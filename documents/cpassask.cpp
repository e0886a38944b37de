// Password prompt.
#include "documents/cpassask.h"

#include "ui_cpassask.h"

#include "platform/formslots.h"
#include "shared/version.h"

// Asks for a password and compares the typed text with the expected one at every change.
// UpdateControls keeps the outcome in m_passwordOk, which drives the label, the OK button and
// Matched(). OK closes with that flag still true, whereas the rejected signal resets it.
CPassAsk::CPassAsk(QWidget *parent, const QString &password, bool hideTitle, const QString &logger)
    : QDialog(parent), m_password(password), m_hideTitle(hideTitle), ui(new Ui::CPassAsk)
{
    ui->setupUi(this);
    if (!logger.isEmpty())
        ui->m_labelTitle->setText(ui->m_labelTitle->text() + QLatin1Char('\n') + logger);
    FormSlots::Connect(this);
    setWindowTitle(Version::Title());
    // Only OK gives the password: a prompt closed otherwise leaves it untold,
    // whatever the entry holds.
    connect(this, &QDialog::rejected, this, [this]() { m_passwordOk = false; });
    UpdateControls();
}

CPassAsk::~CPassAsk()
{
    delete ui;
}

void CPassAsk::UpdateControls()
{
    const QString typed = ui->m_lineEditPassword->text();
    // An empty expected password can never be matched, since empty input is refused first.
    m_passwordOk = !typed.isEmpty() && typed == m_password;
    ui->m_labelPass->setVisible(m_passwordOk);
    ui->m_pushButtonOk->setEnabled(m_passwordOk);
    ui->m_labelTitle->setVisible(!m_hideTitle);
}

void CPassAsk::on_m_lineEditPassword_textChanged(const QString &)
{
    UpdateControls();
}

void CPassAsk::on_m_pushButtonOk_clicked()
{
    accept();
}
