// User administration: the upgrade of clear-text passwords from older users
// files to hashes, worked off a thread so that the window keeps running.
#include "admin/cuseradmin.h"

#include "admin/passwordhash.h"
#include "shared/apphost.h"
#include "shared/simplecrypt.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

CUserAdmin::~CUserAdmin() { StopPasswordUpgrade(); }

void CUserAdmin::StopPasswordUpgrade()
{
    if (!m_upgradeThread)
        return;
    m_upgradeStop->store(true);
    EndUpgradeThread();  // at most the hash in progress
}

void CUserAdmin::EndUpgradeThread()
{
    m_upgradeThread->wait();
    // The worker's end, taken under the hand-over's lock: everything it did
    // comes before what follows here, its own objects' end too.
    {
        const std::lock_guard<std::mutex> lock(m_upgradeHandOver->lock);
        Q_ASSERT(m_upgradeHandOver->ended);
    }
    delete m_upgradeThread;
    m_upgradeThread = nullptr;
    m_upgradeLook->stop();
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
    auto handOver = std::make_shared<upgradeHandOver>();
    handOver->scrambler = scrambler;
    m_upgradeHandOver = handOver;
    if (!m_upgradeLook) {
        m_upgradeLook = new QTimer(this);
        m_upgradeLook->setTimerType(Qt::PreciseTimer);
        m_upgradeLook->setInterval(kUpgradeLookEveryMs);
        connect(m_upgradeLook, &QTimer::timeout, this, &CUserAdmin::TakeUpgradedPasswords);
    }
    m_upgradeThread = QThread::create([pending, stop, handOver, crypt = SimpleCrypt(*scrambler)]() mutable {
        qsizetype from = 0;
        for (qsizetype i = 0; i < pending.size() && !stop->load(); ++i) {
            upgradedPasswordStruct &entry = pending[i];
            entry.hash = PasswordHash::Make(entry.clearText);
            entry.cipher = crypt.encryptToString(entry.hash);
            // Handed back to the window's thread, which owns the records, a
            // batch at a time: what is done is saved as it goes, and a program
            // that quits meanwhile loses at most one batch.
            const bool last = i + 1 == pending.size();
            if (!last && i + 1 - from < kUpgradeBatch)
                continue;
            QList<upgradedPasswordStruct> batch = pending.mid(from, i + 1 - from);
            from = i + 1;
            const std::lock_guard<std::mutex> lock(handOver->lock);
            handOver->batches.emplace_back(std::move(batch), last);
        }
        const std::lock_guard<std::mutex> lock(handOver->lock);
        handOver->ended = true;
    });
    m_upgradeThread->start(QThread::LowPriority);
    m_upgradeLook->start();
}

void CUserAdmin::TakeUpgradedPasswords()
{
    // A batch's save may start the next upgrade, with a hand-over of its own.
    const std::shared_ptr<upgradeHandOver> handOver = m_upgradeHandOver;
    while (handOver && handOver == m_upgradeHandOver) {
        std::pair<QList<upgradedPasswordStruct>, bool> next;
        {
            const std::lock_guard<std::mutex> lock(handOver->lock);
            if (handOver->batches.empty())
                return;
            next = std::move(handOver->batches.front());
            handOver->batches.pop_front();
        }
        ApplyUpgradedPasswords(next.first, handOver->scrambler, next.second);
    }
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
    if (last && m_upgradeThread)
        EndUpgradeThread();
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
