// User administration: the changes the login and the user-administration tab
// make to the users; every one checks its right itself and saves at once.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/settingstruct.h"

namespace {
const QString defaultAdmin = QStringLiteral("korvo");
// How often a password change starts again when the users file stored the
// password anew while its keys were derived.
constexpr int kCheckAttempts = 3;
}

bool CUserAdmin::IsKeptName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QStringLiteral("New User"));
}

QString CUserAdmin::PasswordRuleText()
{
    return tr("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
}

bool CUserAdmin::ChangeUserPassword(int index, const QString &oldPassword, const QString &newPassword)
{
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    const QString name = m_users.at(index).userName;
    // Checked against the passwords the users file holds now: one reset
    // meanwhile by an administrator is no longer the old password. The keys
    // are derived beside the window on copies of them; the change is then
    // made only while the file still holds what was checked.
    if (m_usersFileFailed || m_usersFileRestored || !m_heldBy.isEmpty())
        return ChangeUsers([]() { return false; });  // says why, as every change does
    // The upgrade of older passwords may store a clear text's hash meanwhile:
    // passwords stored anew are checked again.
    for (int attempt = 0; attempt < kCheckAttempts; ++attempt) {
        if (!Reload())
            return false;
        const int at = ActiveIndex(name);
        if (at < 0)
            return Fail(ChangedMeanwhileText(name));
        const QString stored = m_users.at(at).password;
        const QString storedPrevious = m_users.at(at).previousPassword;
        const bool styleOk = CheckPasswordStyle(newPassword);
        struct checkedStruct {
            bool oldMatches = false;
            bool reused = false;
            QString previousHash;
            QString hash;
        } checked;
        PasswordHash::RunBeside([&checked, stored, storedPrevious, oldPassword, newPassword, styleOk]() {
            checked.oldMatches = PasswordHash::Matches(stored, oldPassword);
            if (!checked.oldMatches || !styleOk)
                return;
            checked.reused = (!stored.isEmpty() && PasswordHash::Matches(stored, newPassword))
                             || (!storedPrevious.isEmpty() && PasswordHash::Matches(storedPrevious, newPassword));
            if (checked.reused)
                return;
            checked.previousHash =
                stored.isEmpty() || PasswordHash::IsHash(stored) ? stored : PasswordHash::Make(stored);
            checked.hash = PasswordHash::Make(newPassword);
        });
        bool storedAnew = false;
        const bool changed = ChangeUsers([&]() {
            const int at = ActiveIndex(name);
            if (at < 0)
                return Fail(ChangedMeanwhileText(name));
            userStruct &user = m_users[at];
            if (user.password != stored || user.previousPassword != storedPrevious) {
                storedAnew = true;
                return Fail(ChangedMeanwhileText(name));
            }
            // The login's dialog may have stayed open for hours: an account
            // disabled or run out meanwhile gets no new password and no login.
            if (!(user.flags & userFlagActive) || !(user.accountExpiry > Clock::Now()))
                return Fail(tr("The account of %1 is disabled or has expired: the password was not changed.").arg(name));
            if (!checked.oldMatches)
                return Fail(tr("Warning!\n\nPassword incorrect, please retry..."));
            if (!styleOk)
                return Fail(PasswordRuleText());
            if (checked.reused)
                return Fail(tr("The new password must differ from the current and the previous password."));
            user.previousPassword = checked.previousHash;
            user.password = checked.hash;
            user.passwordExpiry = Clock::Now().date().addDays(365);
            return true;
        });
        if (changed || !storedAnew)
            return changed;
    }
    return false;
}

bool CUserAdmin::SetUserPassword(int index, const QString &password)
{
    if (!CheckAdminRight())
        return false;
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    if (!CheckPasswordStyle(password))
        return Fail(PasswordRuleText());
    const userStruct shown = m_users.at(index);
    QString hash;
    PasswordHash::RunBeside([&hash, password]() { hash = PasswordHash::Make(password); });
    // The right is the one the users file gives now, after the hash.
    if (!CheckAdminRight())
        return false;
    return ChangeUsers([&]() {
        const int at = ActiveIndex(shown.userName);
        if (at < 0 || m_users.at(at).password != shown.password)
            return Fail(ChangedMeanwhileText(shown.userName));
        m_users[at].password = hash;
        return true;
    });
}

bool CUserAdmin::UpdateUser(int index, const userStruct &record)
{
    if (!CheckAdminRight())
        return false;
    if (!IsUserIndex(index))
        return Fail(tr("No such user."));
    return UpdateUser(m_users.at(index), record);
}

bool CUserAdmin::UpdateUser(const userStruct &shownRecord, const userStruct &record)
{
    if (!CheckAdminRight())
        return false;
    const userStruct shown = shownRecord;  // may be a record of the lists the change replaces
    const QString name = shown.userName;
    constexpr quint16 kept =
        userFlagAdmin | userFlagViewer | userFlagDownload | userFlagConfigure | userFlagUnlockByAdmin | userFlagActive;
    return ChangeUsers([&]() {
        const int index = ActiveIndex(name);
        if (index < 0)
            return Fail(ChangedMeanwhileText(name));
        const userStruct &stored = m_users.at(index);
        // Only the fields the change touches are written. A field another
        // program changed meanwhile to something else refuses the change.
        bool meanwhile = false;
        auto check = [&](auto member) {
            if (record.*member != shown.*member && stored.*member != shown.*member && stored.*member != record.*member)
                meanwhile = true;
        };
        // The fields the tab edits; passwords and state have their own rules.
        auto eachField = [](const auto &apply) {
            apply(&userStruct::userName);
            apply(&userStruct::firstName);
            apply(&userStruct::lastName);
            apply(&userStruct::employeeNumber);
            apply(&userStruct::accountExpiry);
            apply(&userStruct::passwordExpiry);
        };
        eachField(check);
        if (meanwhile)
            return Fail(ChangedMeanwhileText(name));
        userStruct merged = stored;
        auto take = [&](auto member) {
            if (record.*member != shown.*member)
                merged.*member = record.*member;
        };
        eachField(take);
        // Each right, and the state, is a change of its own.
        const quint16 changedBits = (record.flags ^ shown.flags) & kept;
        merged.flags = quint16((stored.flags & ~changedBits) | (record.flags & changedBits));

        const int taken = SearchForUserName(merged.userName);
        if (merged.userName.isEmpty() || (taken >= 0 && taken != index))
            return Fail(tr("This user name is taken: ") + merged.userName);
        // A new name the users file would not keep loses the account, its
        // password and its rights at the next start.
        if (merged.userName != stored.userName && !IsKeptName(merged.userName))
            return Fail(tr("This user name cannot be kept: %1\nA name containing \"New User\" is only for a user "
                           "being created.")
                            .arg(merged.userName));
        if ((stored.flags & userFlagActive) && !(merged.flags & userFlagActive)) {
            // These two stay active: with no other active administrator nobody
            // could log in again but through a restore.
            if (stored.userName == defaultAdmin)
                return Fail(tr("The default administrator cannot be made inactive."));
            if (index == m_loggedUser)
                return Fail(tr("The logged-in user cannot be made inactive."));
        }
        // Passwords change only through SetUserPassword, never through a
        // record filled from the form.
        merged.password = stored.password;
        merged.previousPassword = stored.previousPassword;
        if (merged.userName == defaultAdmin)
            merged.flags |= userFlagAdmin;
        m_users[index] = merged;
        return true;
    });
}

bool CUserAdmin::RemoveUser(int row)
{
    if (!CheckAdminRight())
        return false;
    const int active = m_users.size();
    if (row < 0 || row >= active + m_removedUsers.size())
        return Fail(tr("No such user."));
    const bool removedRow = row >= active;
    const QString name = removedRow ? m_removedUsers.at(row - active).userName : m_users.at(row).userName;
    return ChangeUsers([&]() {
        if (removedRow) {
            // A removed user deleted for good.
            for (int i = 0; i < m_removedUsers.size(); ++i) {
                if (m_removedUsers.at(i).userName == name) {
                    m_removedUsers.removeAt(i);
                    return true;
                }
            }
            return Fail(ChangedMeanwhileText(name));
        }
        const int at = ActiveIndex(name);
        if (at < 0)
            return Fail(ChangedMeanwhileText(name));
        if (name == defaultAdmin)
            return Fail(tr("The default administrator cannot be removed."));
        if (at == m_loggedUser)
            return Fail(tr("The logged-in user cannot be removed."));
        // A record still being created was never in the file: it is dropped.
        // Any other goes to the removed users, whose names stay taken.
        userStruct removed = m_users.takeAt(at);
        if (IsKeptName(removed.userName)) {
            removed.flags |= userFlagRemoved;
            m_removedUsers.append(removed);
        }
        if (m_loggedUser > at)
            --m_loggedUser;  // the logged-in user keeps being the same record
        return true;
    });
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
