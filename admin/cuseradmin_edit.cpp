// User administration: the changes the login and the user-administration tab
// make to the users; every one checks its right itself and saves at once.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/settingstruct.h"

namespace {
const QString defaultAdmin = QStringLiteral("korvo");
}

bool CUserAdmin::IsKeptName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QStringLiteral("New User"));
}

QString CUserAdmin::PasswordRuleText()
{
    return tr("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
}

bool CUserAdmin::SaveOrUndo(int index, const userStruct &before)
{
    if (SaveUA(m_usersFile))
        return true;
    m_users[index] = before;  // memory and file stay alike
    return false;
}

bool CUserAdmin::ChangeUserPassword(int index, const QString &oldPassword, const QString &newPassword)
{
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    userStruct &user = m_users[index];
    if (!PasswordHash::Matches(user.password, oldPassword))
        return Fail(tr("Warning!\n\nPassword incorrect, please retry..."));
    if (!CheckPasswordStyle(newPassword))
        return Fail(PasswordRuleText());
    if ((!user.password.isEmpty() && PasswordHash::Matches(user.password, newPassword))
        || (!user.previousPassword.isEmpty() && PasswordHash::Matches(user.previousPassword, newPassword)))
        return Fail(tr("The new password must differ from the current and the previous password."));
    const userStruct before = user;
    user.previousPassword = user.password.isEmpty() ? QString() : PasswordHash::IsHash(user.password)
                                                                        ? user.password
                                                                        : PasswordHash::Make(user.password);
    user.password = PasswordHash::Make(newPassword);
    user.passwordExpiry = Clock::Now().date().addDays(365);
    return SaveOrUndo(index, before);
}

bool CUserAdmin::SetUserPassword(int index, const QString &password)
{
    if (!CheckAdminRight())
        return false;
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    if (!CheckPasswordStyle(password))
        return Fail(PasswordRuleText());
    const userStruct before = m_users.at(index);
    m_users[index].password = PasswordHash::Make(password);
    return SaveOrUndo(index, before);
}

bool CUserAdmin::UpdateUser(int index, const userStruct &record)
{
    if (!CheckAdminRight())
        return false;
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    const int taken = SearchForUserName(record.userName);
    if (record.userName.isEmpty() || (taken >= 0 && taken != index))
        return Fail(tr("This user name is taken: ") + record.userName);
    // A new name the users file would not keep loses the account, its
    // password and its rights at the next start.
    if (record.userName != m_users.at(index).userName && !IsKeptName(record.userName))
        return Fail(tr("This user name cannot be kept: %1\nA name containing \"New User\" is only for a user "
                       "being created.")
                        .arg(record.userName));

    if ((m_users.at(index).flags & userFlagActive) && !(record.flags & userFlagActive)) {
        // These two stay active: with no other active administrator nobody
        // could log in again but through a restore.
        if (m_users.at(index).userName == defaultAdmin)
            return Fail(tr("The default administrator cannot be made inactive."));
        if (index == m_loggedUser)
            return Fail(tr("The logged-in user cannot be made inactive."));
    }
    userStruct &user = m_users[index];
    const userStruct before = user;
    // Passwords change only through SetUserPassword, never through a record
    // filled from the form.
    user.userName = record.userName;
    user.firstName = record.firstName;
    user.lastName = record.lastName;
    user.employeeNumber = record.employeeNumber;
    user.accountExpiry = record.accountExpiry;
    user.passwordExpiry = record.passwordExpiry;
    user.flags = record.flags & (userFlagAdmin | userFlagViewer | userFlagDownload | userFlagConfigure
                                 | userFlagUnlockByAdmin | userFlagActive);
    if (user.userName == defaultAdmin)
        user.flags |= userFlagAdmin;
    return SaveOrUndo(index, before);
}

bool CUserAdmin::RemoveUser(int row)
{
    if (!CheckAdminRight())
        return false;
    const int active = m_users.size();
    if (row < 0 || row >= active + m_removedUsers.size())
        return Fail(tr("No such user."));
    // Memory and file stay alike: a failed save takes the removal back.
    const QList<userStruct> users = m_users, removedUsers = m_removedUsers;
    const int logged = m_loggedUser;
    auto saveOrUndo = [&]() {
        if (SaveUA(m_usersFile))
            return true;
        m_users = users;
        m_removedUsers = removedUsers;
        m_loggedUser = logged;
        return false;
    };
    if (row >= active) {
        m_removedUsers.removeAt(row - active);  // a removed user deleted for good
        return saveOrUndo();
    }
    if (m_users.at(row).userName == defaultAdmin)
        return Fail(tr("The default administrator cannot be removed."));
    if (row == m_loggedUser)
        return Fail(tr("The logged-in user cannot be removed."));
    // A record still being created was never in the file: it is dropped.
    // Any other goes to the removed users, whose names stay taken.
    userStruct removed = m_users.takeAt(row);
    if (IsKeptName(removed.userName)) {
        removed.flags |= userFlagRemoved;
        m_removedUsers.append(removed);
    }
    if (m_loggedUser > row)
        --m_loggedUser;  // the logged-in user keeps being the same record
    return saveOrUndo();
}

bool CUserAdmin::SetTimeOutMinutes(int minutes)
{
    if (!CheckAdminRight())
        return false;
    m_timeOutMinutes = minutes;
    if (m_mainApp)
        m_mainApp->HostSettings().UserAdminLogoutTime = minutes;
    UpdateTimeOut();
    return true;
}
