// Salted, slow password hashes for the users file.
#include "admin/passwordhash.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>
#include <thread>

namespace PasswordHash {

namespace {
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;
constexpr int defaultIterations = 120000;
// Ten times the program's own work factor: room for a stronger hash made
// elsewhere, while one wrong password still costs seconds at most.
constexpr int maxIterations = 10 * defaultIterations;
int g_iterations = defaultIterations;
thread_local quint64 t_derivations = 0;
// RunBeside calls waiting on this thread, nested ones included.
thread_local int t_waiting = 0;
// How often a waiting loop looks whether the work beside it has ended.
constexpr int kLookEveryMs = 2;

QByteArray Derive(const QString &password, const QByteArray &salt, int iterations)
{
    ++t_derivations;
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, keyBytes);
}

// Same time whatever the position of the first difference.
bool EqualBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

// The work factor a stored hash names; 0 when the text is no well-formed
// hash or names a factor outside 1 to maxIterations.
int StoredIterations(const QString &stored, QStringList *parts)
{
    if (!IsHash(stored))
        return 0;
    *parts = stored.mid(Marker().size()).split(QLatin1Char('$'));
    if (parts->size() != 3)
        return 0;
    bool ok = false;
    const int iterations = parts->at(0).toInt(&ok);
    return ok && iterations >= 1 && iterations <= maxIterations ? iterations : 0;
}
}  // namespace

int DefaultIterations() { return defaultIterations; }

quint64 DerivationsOnThisThread() { return t_derivations; }

int MaxIterations() { return maxIterations; }

QString Marker() { return QStringLiteral("$pbkdf2-sha256$"); }

int Iterations() { return g_iterations; }

void SetIterations(int iterations) { g_iterations = qBound(1, iterations, maxIterations); }

QString Make(const QString &password)
{
    if (password.isEmpty())
        return QString();
    QByteArray salt(saltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray key = Derive(password, salt, g_iterations);
    return Marker() + QString::number(g_iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
           + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

void RunBeside(const std::function<void()> &work)
{
    // Without an event loop to keep running there is nothing to gain.
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        work();
        return;
    }
    ++t_waiting;
    QEventLoop loop;
    std::atomic_bool ended(false);
    // The loop looks for the work's end itself rather than take a call posted
    // from the work's thread: the end is handed over by the flag alone, in
    // the open, and the work's results by the thread's join.
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    look.setInterval(kLookEveryMs);
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &ended]() {
        if (ended.load(std::memory_order_acquire))
            loop.quit();
    });
    std::thread worker([&work, &ended]() {
        work();
        ended.store(true, std::memory_order_release);
    });
    look.start();
    // A program quitting ends every event loop at once: the work still ends,
    // on its thread, before its results are read.
    if (!ended.load(std::memory_order_acquire))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    look.stop();
    worker.join();
    --t_waiting;
}

bool IsWaiting() { return t_waiting > 0; }

bool IsHash(const QString &stored) { return stored.startsWith(Marker()); }

bool IsAcceptable(const QString &stored)
{
    QStringList parts;
    return !IsHash(stored) || StoredIterations(stored, &parts) != 0;
}

bool Matches(const QString &stored, const QString &password)
{
    if (!IsHash(stored))
        return stored == password;
    QStringList parts;
    const int iterations = StoredIterations(stored, &parts);
    if (iterations == 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts.at(1).toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts.at(2).toLatin1());
    if (salt.isEmpty() || key.size() != keyBytes)
        return false;
    return EqualBytes(Derive(password, salt, iterations), key);
}

bool NeedsUpgrade(const QString &stored)
{
    if (stored.isEmpty())
        return false;
    if (!IsHash(stored))
        return true;
    QStringList parts;
    const int iterations = StoredIterations(stored, &parts);
    return iterations > 0 && iterations < g_iterations;
}

}  // namespace PasswordHash
