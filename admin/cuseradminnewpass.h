// The new-password dialog of the login: the old password and a new one typed
// twice. It holds no stored password: the caller hands in a check of the
// old-password field and reads back the new password after OK. The check runs
// beside the window on a thread of its own (it derives a key, a fifth of a
// second on purpose), one text at a time, and gets nothing but that text.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QTimer;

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
    // The old-password field's text is still being checked: the new-password
    // fields stay disabled until the answer comes.
    bool IsCheckingOldPassword() const { return m_checking; }
    // What the user typed as the old password, for the caller's change.
    QString OldPassword() const;

    QString userName;
    // The result: empty while the two new entries do not qualify.
    QString newPassword;
    OldPasswordCheck oldPasswordMatches;
    Ui::CUserAdminNewPass *form = nullptr;

private:
    void CheckOldPassword();
    void StartCheck();
    void OldPasswordChecked(quint64 generation, bool matches);
    // Each text typed in the old-password field gets a number; only the
    // answer for the text now in the field counts.
    quint64 m_generation = 0;
    // One check at a time: a text typed while one runs is checked after it.
    bool m_inFlight = false;
    bool m_checking = false;
    bool m_oldMatches = false;
    // The running check's answer, handed over under a standard mutex whose
    // order the thread checker sees; the window looks for it on a timer.
    struct answerStruct {
        std::mutex lock;
        bool given = false;    // guarded by lock
        bool matches = false;  // guarded by lock
    };
    std::shared_ptr<answerStruct> m_answer;
    quint64 m_answerGeneration = 0;
    std::thread m_checker;
    QTimer *m_look = nullptr;
    static constexpr int kLookEveryMs = 10;
    void LookForAnswer();

private slots:
    void on_m_lineEditOldPassword_textChanged();
    void on_m_lineEditNewPassword_textChanged();
    void on_m_lineEditNewPassword_2_textChanged();
};
