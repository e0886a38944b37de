// Logger password prompt.
#include "documents/cpassask.h"

#include "app/version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPassAsk::CPassAsk(QWidget *parent, const QString &expected, bool hideTitle)
    : QDialog(parent), m_expected(expected)
{
    setObjectName(QStringLiteral("CPassAsk"));
    setWindowTitle(Version::Title());
    auto *layout = new QVBoxLayout(this);
    m_labelTitle = new QLabel(tr("This logger / file is password protected."), this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setVisible(!hideTitle);
    layout->addWidget(m_labelTitle);
    m_lineEditPassword = new QLineEdit(this);
    m_lineEditPassword->setObjectName(QStringLiteral("m_lineEditPassword"));
    m_lineEditPassword->setEchoMode(QLineEdit::Password);
    m_lineEditPassword->setMaxLength(16);
    layout->addWidget(m_lineEditPassword);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttonBox);
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lineEditPassword, &QLineEdit::textChanged, this, &CPassAsk::TextChanged);
}

CPassAsk::~CPassAsk() = default;

void CPassAsk::TextChanged(const QString &text)
{
    m_match = !text.isEmpty() && text == m_expected;
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(m_match);
}
