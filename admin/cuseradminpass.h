// The login dialog of the user administration: a user name and a password,
// handed back to the caller, which checks them.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class CUserAdminPass; }

class CUserAdminPass : public QDialog
{
    Q_OBJECT

public:
    explicit CUserAdminPass(QWidget *parent = nullptr);
    ~CUserAdminPass() override;

    // The fields' texts as they were when their editing last finished.
    QString userName;
    QString password;
    Ui::CUserAdminPass *form = nullptr;

private slots:
    void on_m_lineEditUserName_editingFinished();
    void on_m_lineEditPassword_editingFinished();
};
