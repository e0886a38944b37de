// The set-password dialog: two masked entries that must agree. The optional form
// also offers "No Password". Its results change only when OK closes it: Cancel,
// Escape and the title-bar button leave the given password in place.
#pragma once

#include "loggers/common/headertext.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CPass;
}

class CPass : public QDialog
{
    Q_OBJECT

public:
    CPass(QWidget *parent, const QString &password, bool mandatory);
    ~CPass() override;

    // The result: the given password until OK chose another one (or none).
    QString GetPassword() const { return m_password; }

    // The logger's password field holds 16 bytes: longer texts are refused.
    static constexpr int kMaxBytes = 16;
    static bool Fits(const QString &password) { return HeaderText::FitsField(password, kMaxBytes + 1); }

    QString m_oldPassword;
    QString m_password;
    bool m_mandatory = false;
    // OK closed the optional form on a complete choice: a new password typed
    // twice, or "No Password". The mandatory form leaves it false.
    bool m_passwordValid = false;

public slots:
    void UpdateControls();

private slots:
    void on_m_radioButtonNoPass_clicked();
    void on_m_radioButtonPass_clicked();
    void on_m_lineEditPass1_textChanged(const QString &text);
    void on_m_lineEditPass2_textChanged(const QString &text);
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

private:
    bool Match() const;

    Ui::CPass *ui;
};
