// Helpers of the user-administration window tests: administration switched on
// in the stored settings, a fresh users folder, the login dialogs answered
// through the prompter, and the audit trail read back entry by entry.
#pragma once

#include "windowfixture.h"

#include "admin/cuseradmin.h"
#include "admin/cuseradminnewpass.h"
#include "admin/cuseradminpass.h"
#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"

#include <QLineEdit>

namespace UaWindow {

inline QString UsersFolder() { return TestKit::Home() + QStringLiteral("/.VexloManagerUA"); }

// Administration on, a first start of the user administration. The settings
// are those a start leaves without administration (its defaults, restored and
// stored with no line), so that the start under test restores nothing.
inline void FreshStart()
{
    TestKit::ReplaceStoredSettings({{QStringLiteral("modeUAEnable"), 0},
                                    {QStringLiteral("flagForceModeUA4Dalvier"), 0},
                                    {QStringLiteral("appVersion"), QStringLiteral("1.26.14")}});
    WindowFixture::MakeWindow();
    {
        auto store = SettingsStore::Open();
        store->setValue(QStringLiteral("Settings/modeUAEnable"), 1);
        store->remove(QStringLiteral("Settings/filePathUACreated"));
        SettingsStore::Sync(store.get());
    }
    QDir(UsersFolder()).removeRecursively();
    TestKit::Prompts().Clear();
    TestKit::EndStatuses().clear();
}

inline void Type(QDialog *dialog, const char *field, const QString &text)
{
    if (auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field))) {
        edit->setText(text);
        emit edit->editingFinished();
    }
}

// The next login dialog: name and password typed, then OK.
inline void AnswerLogin(const QString &name, const QString &password)
{
    TestKit::Prompts().AnswerDialog([name, password](QDialog *dialog) {
        if (!qobject_cast<CUserAdminPass *>(dialog))
            return int(QDialog::Rejected);
        Type(dialog, "m_lineEditUserName", name);
        Type(dialog, "m_lineEditPassword", password);
        return int(QDialog::Accepted);
    });
}

// The next new-password dialog: the old password typed, the new entries typed
// only where the dialog lets a user type them, then OK (or Cancel).
inline void AnswerNewPassword(const QString &oldPassword, const QString &new1, const QString &new2,
                              bool ok = true)
{
    TestKit::Prompts().AnswerDialog([=](QDialog *dialog) {
        if (!qobject_cast<CUserAdminNewPass *>(dialog))
            return int(QDialog::Rejected);
        Type(dialog, "m_lineEditOldPassword", oldPassword);
        // The old password is checked beside the window; the fields open on its answer.
        auto *newPass = static_cast<CUserAdminNewPass *>(dialog);
        if (!QTest::qWaitFor([newPass]() { return !newPass->IsCheckingOldPassword(); }, 60000))
            return int(QDialog::Rejected);
        auto *first = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"));
        if (first->isEnabled()) {
            Type(dialog, "m_lineEditNewPassword", new1);
            Type(dialog, "m_lineEditNewPassword_2", new2);
        }
        return int(ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

// A login through the dialog as the user would make it; the prompts are
// cleared afterwards. False when somebody else (or nobody) is logged in.
inline bool LogIn(MainWindow *window, const QString &name, const QString &password)
{
    AnswerLogin(name, password);
    window->UserAdminLogin();
    const bool in = window->m_mainApp->m_userAdmin->LoggedUserName() == name;
    TestKit::Prompts().Clear();
    return in;
}

// The messages of a day's audit trail, one per entry (the header line dropped).
inline QStringList AuditMessages(const CUserAdmin *admin, const QDate &date)
{
    QStringList messages;
    const QStringList entries = admin->ReadAudit(date).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString &entry : entries)
        messages << entry.section(QLatin1Char('\n'), 1);
    return messages;
}

// The header's user of each entry.
inline QStringList AuditUsers(const CUserAdmin *admin, const QDate &date)
{
    QStringList users;
    const QStringList entries = admin->ReadAudit(date).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (const QString &entry : entries)
        users << entry.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" - User: "), 1);
    return users;
}

// The entries of a day's audit trail as "header's user: message".
inline QStringList AuditEntries(const CUserAdmin *admin, const QDate &date)
{
    const QStringList users = AuditUsers(admin, date);
    const QStringList messages = AuditMessages(admin, date);
    QStringList entries;
    for (int i = 0; i < users.size() && i < messages.size(); ++i)
        entries << users.at(i) + QStringLiteral(": ") + messages.at(i);
    return entries;
}

inline userStruct User(const QString &name, const QString &password, const QString &number, const QDate &expiry,
                       quint16 flags)
{
    userStruct user;
    user.userName = name;
    user.firstName = QStringLiteral("First") + name;
    user.lastName = QStringLiteral("Last") + name;
    user.password = password.isEmpty() ? QString() : PasswordHash::Make(password);
    user.employeeNumber = number;
    user.accountExpiry = Clock::Now().addYears(1);
    user.passwordExpiry = expiry;
    user.flags = flags;
    return user;
}

// A window whose users are korvo (0, administrator), maria (1, viewer,
// password due today, number 7, a previous password "Prev1pw"), tom (2,
// viewer, due tomorrow, number "x1"), an inactive sleeper (3) and a removed
// user "gone"; nobody logged in, prompts and end statuses cleared.
inline std::unique_ptr<MainWindow> WindowWithUsers()
{
    FreshStart();
    auto window = WindowFixture::MakeWindow();  // the first login closes unanswered
    CUserAdmin *admin = window->m_mainApp->m_userAdmin;
    const QDate today = Clock::Now().date();
    userStruct maria = User(QStringLiteral("maria"), QStringLiteral("Maria1pw"), QStringLiteral("7"), today, 0x8002);
    maria.previousPassword = PasswordHash::Make(QStringLiteral("Prev1pw"));
    admin->m_users = {User(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"), QStringLiteral("0"),
                           today.addDays(30), 0xC001),
                      maria,
                      User(QStringLiteral("tom"), QStringLiteral("Tom1pw"), QStringLiteral("x1"), today.addDays(1),
                           0x8002),
                      User(QStringLiteral("sleeper"), QStringLiteral("Sleep1pw"), QStringLiteral("4"),
                           today.addDays(30), 0x0002)};
    admin->m_removedUsers = {User(QStringLiteral("gone"), QStringLiteral("Gone1pw"), QStringLiteral("9"),
                                  today.addDays(30), 0xA002)};
    if (!admin->SaveUA(admin->m_usersFile))
        return nullptr;
    window->UpdateUAList();
    window->UpdateUAControls();
    TestKit::Prompts().Clear();
    TestKit::EndStatuses().clear();
    return window;
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace UaWindow
