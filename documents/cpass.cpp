// Set-password dialog.
#include "documents/cpass.h"

#include "app/version.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CPass::CPass(QWidget *parent, const QString &current, bool mandatory)
    : QDialog(parent), m_current(current), m_mandatory(mandatory)
{
    setObjectName(QStringLiteral("CPass"));
    setWindowTitle(Version::Title());
    auto *layout = new QVBoxLayout(this);
    m_radioButtonSet = new QRadioButton(tr("Set Password"), this);
    m_radioButtonSet->setObjectName(QStringLiteral("m_radioButtonSet"));
    m_radioButtonNone = new QRadioButton(tr("No Password"), this);
    m_radioButtonNone->setObjectName(QStringLiteral("m_radioButtonNone"));
    m_radioButtonSet->setChecked(true);
    m_radioButtonSet->setVisible(!mandatory);
    m_radioButtonNone->setVisible(!mandatory);
    layout->addWidget(m_radioButtonSet);
    layout->addWidget(m_radioButtonNone);

    auto *form = new QFormLayout;
    m_lineEditPassword = new QLineEdit(this);
    m_lineEditPassword->setObjectName(QStringLiteral("m_lineEditPassword"));
    m_lineEditConfirm = new QLineEdit(this);
    m_lineEditConfirm->setObjectName(QStringLiteral("m_lineEditConfirm"));
    for (QLineEdit *edit : {m_lineEditPassword, m_lineEditConfirm}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setMaxLength(16);
    }
    form->addRow(tr("Password:"), m_lineEditPassword);
    form->addRow(tr("Confirm:"), m_lineEditConfirm);
    layout->addLayout(form);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto entriesOn = [this]() {
        const bool on = m_radioButtonSet->isChecked();
        m_lineEditPassword->setEnabled(on);
        m_lineEditConfirm->setEnabled(on);
    };
    connect(m_radioButtonSet, &QRadioButton::toggled, this, entriesOn);
}

CPass::~CPass() = default;

QString CPass::GetPassword() const
{
    if (result() != QDialog::Accepted)
        return m_current;
    if (!m_mandatory && m_radioButtonNone->isChecked())
        return QString();
    const QString password = m_lineEditPassword->text();
    if (!password.isEmpty() && password == m_lineEditConfirm->text())
        return password;
    return m_current;
}
