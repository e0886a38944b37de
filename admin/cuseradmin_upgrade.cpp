// User administration: the upgrade of clear-text passwords from older users
// files to hashes, worked off a thread so that the window keeps running.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "shared/apphost.h"
#include "shared/simplecrypt.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

CUserAdmin::~CUserAdmin() { StopPasswordUpgrade(); }

void CUserAdmin::StopPasswordUpgrade()
{
    if (!m_upgradeThread)
        return;
    m_upgradeStop->store(true);
    m_upgradeThread->wait();  // at most the hash in progress
    delete m_upgradeThread;
    m_upgradeThread = nullptr;
}

void CUserAdmin::StartPasswordUpgrade()
{
    if (m_upgradeThread || m_usersFileFailed || m_usersFileRestored)
        return;
    QList<upgradedPasswordStruct> pending;
    for (const QList<userStruct> *list : {&m_users, &m_removedUsers}) {
        for (const userStruct &user : *list) {
            if (!IsKeptName(user.userName))
                continue;
            if (!user.password.isEmpty() && !PasswordHash::IsHash(user.password))
                pending.append({user.userName, false, user.password, QString()});
            if (!user.previousPassword.isEmpty() && !PasswordHash::IsHash(user.previousPassword))
                pending.append({user.userName, true, user.previousPassword, QString()});
        }
    }
    if (pending.isEmpty())
        return;
    // The worker scrambles the new hashes too, with its own copy of the
    // scrambler: the save that follows then scrambles nothing.
    const SimpleCrypt *scrambler = m_mainApp ? m_mainApp->Scrambler() : nullptr;
    if (!scrambler)
        return;
    auto stop = std::make_shared<std::atomic_bool>(false);
    m_upgradeStop = stop;
    QPointer<CUserAdmin> self(this);
    m_upgradeThread = QThread::create([pending, stop, self, scrambler, crypt = SimpleCrypt(*scrambler)]() mutable {
        qsizetype from = 0;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            if (stop->load())
                return;
            upgradedPasswordStruct &entry = pending[i];
            entry.hash = PasswordHash::Make(entry.clearText);
            entry.cipher = crypt.encryptToString(entry.hash);
            // Handed back to the window's thread, which owns the records, a
            // batch at a time: what is done is saved as it goes, and a program
            // that quits meanwhile loses at most one batch.
            const bool last = i + 1 == pending.size();
            if (!last && i + 1 - from < kUpgradeBatch)
                continue;
            const QList<upgradedPasswordStruct> batch = pending.mid(from, i + 1 - from);
            from = i + 1;
            QMetaObject::invokeMethod(
                self.data(),
                [self, batch, scrambler, last]() {
                    if (self)
                        self->ApplyUpgradedPasswords(batch, scrambler, last);
                },
                Qt::QueuedConnection);
        }
    });
    m_upgradeThread->start(QThread::LowPriority);
}

void CUserAdmin::ApplyUpgradedPasswords(const QList<upgradedPasswordStruct> &upgraded, const SimpleCrypt *scrambler,
                                        bool last)
{
    const bool scrambled = m_mainApp && scrambler == m_mainApp->Scrambler();
    if (scrambled && m_ciphersScrambler != scrambler) {
        m_ciphers.clear();
        m_ciphersScrambler = scrambler;
    }
    // After the last batch the worker has ended: the save below may start
    // another for clear texts that came meanwhile.
    if (last && m_upgradeThread) {
        m_upgradeThread->wait();
        delete m_upgradeThread;
        m_upgradeThread = nullptr;
    }
    // Names are unique over both lists; a user holds two passwords.
    QHash<QString, const upgradedPasswordStruct *> current, previous;
    for (const upgradedPasswordStruct &entry : upgraded) {
        if (!entry.hash.isEmpty())
            (entry.previous ? previous : current).insert(entry.userName, &entry);
    }
    // Applied to the users file as it is now: a password changed meanwhile,
    // here or in another program, keeps its new value. A failed save keeps
    // the clear texts, and the next save tries again.
    bool changed = false;
    const bool saved = ChangeUsers([&]() {
        for (QList<userStruct> *list : {&m_users, &m_removedUsers}) {
            for (userStruct &user : *list) {
                for (const bool old : {false, true}) {
                    const upgradedPasswordStruct *entry = (old ? previous : current).value(user.userName);
                    QString &field = old ? user.previousPassword : user.password;
                    if (!entry || field != entry->clearText || PasswordHash::IsHash(field))
                        continue;
                    field = entry->hash;
                    changed = true;
                    if (scrambled && !entry->cipher.isEmpty())
                        m_ciphers.insert(CipherKey(user.userName, old ? 4 : 3, entry->hash), entry->cipher);
                }
            }
        }
        // Nothing to write: the change ends here, as a refusal that says nothing.
        return changed;
    });
    if (!saved && changed)
        qDebug() << "========> " << m_errorText;
}
