// The set-password dialog: two masked entries of at most 16 characters that
// must agree. The non-mandatory form also offers to remove the password.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLineEdit;
class QRadioButton;

class CPass : public QDialog
{
    Q_OBJECT

public:
    CPass(QWidget *parent, const QString &current, bool mandatory);
    ~CPass() override;

    // After OK: the new password when both entries agree and are not empty (and,
    // in the non-mandatory form, "Set Password" is chosen); "" when "No
    // Password" is chosen; otherwise, and after Cancel, the current password.
    QString GetPassword() const;

private:
    QString m_current;
    bool m_mandatory = false;
    QLineEdit *m_lineEditPassword = nullptr;
    QLineEdit *m_lineEditConfirm = nullptr;
    QRadioButton *m_radioButtonSet = nullptr;
    QRadioButton *m_radioButtonNone = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
