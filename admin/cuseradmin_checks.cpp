// User administration: login checks, rights, password rules, searches and the
// automatic-logout countdown.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "platform/clock.h"
#include "shared/apphost.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString defaultAdmin = QStringLiteral("korvo");
// How often a password check starts again when the users file stored the
// password anew while it ran.
constexpr int kCheckAttempts = 3;
}  // namespace

int CUserAdmin::EmployeeNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

int CUserAdmin::CheckUserAdminAccess(const QString &name, const QString &password)
{
    if (m_usersFileFailed)
        return userAccessRefused;  // ErrorText() tells why
    // Who may log in is what the users file says now.
    if (!Reload())
        return userAccessRefused;
    // Only the default administrator may come without a password, and only to
    // set one: the first start leaves it without.
    if (password.isEmpty() && name != defaultAdmin)
        return userAccessRefused;
    if (m_users.isEmpty()) {
        Fail(tr("The users file %1 holds no user who can log in. Restore it from a backup.")
                 .arg(QDir::toNativeSeparators(QFileInfo(m_usersFile).absoluteFilePath())));
        return userAccessRefused;
    }
    // The stored passwords that may open the account, checked beside the
    // window on copies: each check derives a key. The users file may change
    // meanwhile (the upgrade of older passwords stores a clear text's hash):
    // a password stored anew is checked again.
    struct candidateStruct {
        QString stored;
        bool matches = false;
        QString upgraded;
    };
    const QDateTime now = Clock::Now();
    for (int attempt = 0; attempt < kCheckAttempts; ++attempt) {
        if (attempt > 0 && !Reload())
            return userAccessRefused;
        QList<candidateStruct> candidates;
        bool setPasswordFirst = false;
        for (const userStruct &user : std::as_const(m_users)) {
            if (user.userName != name || !(user.flags & userFlagActive) || !(user.accountExpiry > now))
                continue;
            if (user.password.isEmpty()) {
                // No password set: never a login. The default administrator is
                // sent to choose one; anyone else waits for the administrator.
                if (name == defaultAdmin && password.isEmpty()) {
                    setPasswordFirst = true;
                    break;
                }
                continue;
            }
            candidates.append({user.password, false, QString()});
        }
        if (candidates.isEmpty())
            return setPasswordFirst ? userAccessSetPasswordFirst : userAccessRefused;
        PasswordHash::RunBeside([&candidates, password]() {
            for (candidateStruct &candidate : candidates) {
                candidate.matches = PasswordHash::Matches(candidate.stored, password);
                if (!candidate.matches)
                    continue;
                // A clear text from an older users file, or a hash made with
                // fewer iterations: stored at today's work factor from now on.
                if (PasswordHash::NeedsUpgrade(candidate.stored))
                    candidate.upgraded = PasswordHash::Make(password);
                return;
            }
        });
        const auto matched = std::find_if(candidates.cbegin(), candidates.cend(),
                                          [](const candidateStruct &candidate) { return candidate.matches; });
        if (matched == candidates.cend())
            return setPasswordFirst ? userAccessSetPasswordFirst : userAccessRefused;
        // The account opens only while the file still holds the password checked.
        if (!Reload())
            return userAccessRefused;
        const int at = ActiveIndex(name);
        if (at < 0 || !(m_users.at(at).flags & userFlagActive) || !(m_users.at(at).accountExpiry > now))
            return userAccessRefused;
        if (m_users.at(at).password != matched->stored)
            continue;
        if (matched->upgraded.isEmpty())
            return at;
        // The login goes on even when the save fails; the next login tries again.
        const QString &before = matched->stored;
        const QString &upgraded = matched->upgraded;
        ChangeUsers([this, &name, &before, &upgraded]() {
            const int at = ActiveIndex(name);
            // A password changed meanwhile keeps its new value.
            if (at >= 0 && m_users.at(at).password == before)
                m_users[at].password = upgraded;
            return true;
        });
        return ActiveIndex(name);
    }
    return userAccessRefused;
}

void CUserAdmin::SetLoggedUser(int index) { m_loggedUser = IsUserIndex(index) ? index : -1; }

void CUserAdmin::ClearLogin()
{
    m_loggedUser = -1;
    m_logoutRequest = false;
    m_autoLogout = false;
}

QString CUserAdmin::LoggedUserName() const
{
    return IsUserIndex(m_loggedUser) ? m_users.at(m_loggedUser).userName : QString();
}

int CUserAdmin::LoggedUserNumber() const
{
    return IsUserIndex(m_loggedUser) ? EmployeeNumber(m_users.at(m_loggedUser).employeeNumber) : 0;
}

QString CUserAdmin::LoggedUserFullName() const
{
    return AuditUser(m_loggedUser).fullName;
}

auditUserStruct CUserAdmin::LoggedAuditUser() const
{
    return AuditUser(m_loggedUser);
}

auditUserStruct CUserAdmin::AuditUser(int index) const
{
    if (!IsUserIndex(index))
        return auditUserStruct();
    const userStruct &user = m_users.at(index);
    return auditUserStruct{user.userName, user.firstName + QLatin1Char(' ') + user.lastName};
}

QString CUserAdmin::LoggedUserShortName() const
{
    if (!IsUserIndex(m_loggedUser))
        return QString();
    const userStruct &user = m_users.at(m_loggedUser);
    return user.firstName.left(1) + QLatin1Char('.') + user.lastName;
}

const userStruct *CUserAdmin::LoggedRecord() const
{
    if (!IsUserIndex(m_loggedUser))
        return nullptr;
    const userStruct *user = &m_users.at(m_loggedUser);
    // The record as the users file holds it now: a right taken away, or the
    // account closed, in another window or on another computer counts at once.
    Refresh();
    if (m_usersFileFailed || (m_disk.failed && !m_disk.outOfReach))
        return nullptr;
    if (m_disk.newer) {
        const QString name = user->userName;
        user = nullptr;
        for (const userStruct &stored : m_disk.users) {
            if (stored.userName == name)
                user = &stored;
        }
    }
    return user && (user->flags & userFlagActive) ? user : nullptr;
}

bool CUserAdmin::HasRight(quint16 bit) const
{
    if (!m_enabled)
        return true;  // user administration off: everything is allowed
    const userStruct *user = LoggedRecord();
    return user && (user->flags & (bit | userFlagAdmin));
}

bool CUserAdmin::IsCurrentUserAllowForView() const { return HasRight(userFlagViewer); }

bool CUserAdmin::IsCurrentUserAllowForDownload() const { return HasRight(userFlagDownload); }

bool CUserAdmin::IsCurrentUserAllowForConfigure() const { return HasRight(userFlagConfigure); }

bool CUserAdmin::IsCurrentUserAdmin() const { return HasRight(userFlagAdmin); }

bool CUserAdmin::CheckAdminRight() const
{
    return IsCurrentUserAdmin() || Fail(tr("Only an administrator may do this."));
}

bool CUserAdmin::CheckPasswordStyle(const QString &password) const
{
    if (password.size() < 6)
        return false;
    bool lower = false, upper = false, digit = false;
    for (const QChar c : password) {
        const ushort code = c.unicode();
        const bool wide = code > 127;
        const QChar::Category category = c.category();
        lower = lower || (code >= 'a' && code <= 'z') || (wide && category == QChar::Letter_Lowercase);
        upper = upper || (code >= 'A' && code <= 'Z') || (wide && category == QChar::Letter_Uppercase);
        digit = digit || (code >= '0' && code <= '9')
                || (wide && (category == QChar::Number_DecimalDigit || category == QChar::Number_Letter
                             || category == QChar::Number_Other));
    }
    return lower && upper && digit;
}

bool CUserAdmin::IsPasswordExpired(int index) const
{
    if (!IsUserIndex(index))
        return false;
    const userStruct &user = m_users.at(index);
    return IsPasswordMissing(index) || !user.passwordExpiry.isValid() || user.passwordExpiry <= Clock::Now().date();
}

bool CUserAdmin::IsPasswordMissing(int index) const
{
    return IsUserIndex(index) && m_users.at(index).password.isEmpty();
}

bool CUserAdmin::CheckUserPassword(int index, const QString &password) const
{
    return IsUserIndex(index) && PasswordHash::Matches(m_users.at(index).password, password);
}

int CUserAdmin::UpdateTimeOut()
{
    m_timeOutCountdown = m_timeOutMinutes * 60;
    return m_timeOutCountdown;
}

void CUserAdmin::TimeOutTick()
{
    if (!m_enabled || m_loggedUser < 0)
        return;
    // An account closed in another window or on another computer ends the
    // session here too.
    // The user did not log out: the program did.
    if (!m_logoutRequest && !LoggedRecord()) {
        m_logoutRequest = true;
        m_autoLogout = true;
        return;
    }
    if (m_timeOutCountdown <= 0)
        return;
    if (--m_timeOutCountdown == 0) {
        m_logoutRequest = true;
        m_autoLogout = true;
    }
}

int CUserAdmin::SearchForUserName(const QString &name) const
{
    const QList<userStruct> all = m_users + m_removedUsers;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).userName == name)
            return i;
    }
    return -1;
}

int CUserAdmin::SearchForEmployeeNumber(int number) const
{
    const QList<userStruct> all = m_users + m_removedUsers;
    for (int i = 0; i < all.size(); ++i) {
        if (EmployeeNumber(all.at(i).employeeNumber) == number)
            return i;
    }
    return -1;
}

bool CUserAdmin::CheckForCurrentUserIntegrity(int index) const
{
    if (!IsUserIndex(index))
        return false;
    const userStruct &user = m_users.at(index);
    if (user.userName == defaultAdmin)
        return true;
    if (user.userName == QStringLiteral("New User"))
        return false;
    return !user.firstName.isEmpty() && !user.lastName.isEmpty() && !user.employeeNumber.isEmpty()
           && !user.password.isEmpty();
}
