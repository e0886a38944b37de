// The new-password dialog of the login: the old password and a new one typed
// twice. It holds no stored password: the caller hands in a check of the
// old-password field and reads back the new password after OK.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

namespace Ui { class CUserAdminNewPass; }

class CUserAdminNewPass : public QDialog
{
    Q_OBJECT

public:
    using OldPasswordCheck = std::function<bool(const QString &typed)>;

    CUserAdminNewPass(QWidget *parent, QString userName, OldPasswordCheck oldPasswordMatches);
    ~CUserAdminNewPass() override;

    // Enables the new-password fields while the old password is right and
    // takes the new password when both entries are equal and not empty.
    void UpdateControls();
    // What the user typed as the old password, for the caller's change.
    QString OldPassword() const;

    QString userName;
    // The result: empty while the two new entries do not qualify.
    QString newPassword;
    OldPasswordCheck oldPasswordMatches;
    Ui::CUserAdminNewPass *form = nullptr;

private slots:
    void on_m_lineEditOldPassword_textChanged();
    void on_m_lineEditNewPassword_textChanged();
    void on_m_lineEditNewPassword_2_textChanged();
};
