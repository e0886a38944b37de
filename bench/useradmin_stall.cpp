// The longest time the window's event loop is held by a login, an added user
// and a password change, with users files of 10, 100, 500 and 2,000 users in
// the older form (every password a clear text) and in the current one (every
// password a hash), against the cost of one hash made by the bare library
// (QPasswordDigestor at the program's work factor).
//
// A 5 ms timer notes the time between its turns; an action's stall is the
// longest of them from the action until 300 ms have passed quietly after it.
// The clear texts of an older file are hashed off the window's thread, which
// keeps running meanwhile; "whole upgrade" times a login until every one of
// them is a hash and saved (up to 500 users unless told otherwise).
//
// Fails when an action fails.
//
// Goal: every stall at most 3 times one bare hash (a password change checks the
// old password and hashes the new one).
//
//   bench/useradmin_stall [largest user count] [largest count timed to the end of the upgrade]
//                         (2,000 and 500; --short: 10 and 10, a hash of 1,000 rounds)
#include "benchform.h"
#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cmainapp.h"
#include "shared/simplecrypt.h"
#include "shared/version.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPasswordDigestor>
#include <QTemporaryDir>
#include <QTimer>

#include "stallmeter.h"

#include <cstdio>
#include <functional>

namespace {

constexpr double kGoal = 3;
constexpr int kTickMs = 5;
constexpr int kQuietTailMs = 300;

QString PasswordOf(int n) { return QStringLiteral("Pass%1word").arg(n); }

// A users file of the program's layout (version 2, six texts scrambled).
QByteArray UsersFile(SimpleCrypt *crypt, int count, bool legacy)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_6_4);
    out.setByteOrder(QDataStream::BigEndian);
    out << QStringLiteral("UA_ENCRYPTED_V2") << Version::AppName() << Version::AppVersion() << QStringLiteral("09/11/2026");
    out << qint16(count);
    const auto enc = [crypt](const QString &text) { return text.isEmpty() ? text : crypt->encryptToString(text); };
    for (int n = 0; n < count; ++n) {
        const QString name = n == 0 ? QStringLiteral("korvo") : QStringLiteral("user%1").arg(n);
        const QString password = legacy ? PasswordOf(n) : PasswordHash::Make(PasswordOf(n));
        const QString previous = legacy ? QStringLiteral("Old%1pass").arg(n) : QString();
        out << enc(name) << enc(QStringLiteral("First")) << enc(QStringLiteral("Last")) << enc(password)
            << enc(previous) << enc(QString::number(n));
        out << QDateTime(QDate(2035, 1, 1), QTime(12, 0)) << QDate(2030, 1, 1) << qint16(n == 0 ? 0xC001 : 0x800E);
    }
    return bytes;
}

double OneHashMs()
{
    QElapsedTimer clock;
    clock.start();
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, "Pass1word",
                                                              QByteArray(16, 's'), PasswordHash::Iterations(), 32);
    Q_UNUSED(key);
    return clock.nsecsElapsed() / 1e6;
}

// Runs the action from the event loop and returns the longest stall until it
// is done, then until finished() holds (when given), and the loop has run
// quietly for a while.
double Stall(StallMeter *meter, const std::function<bool()> &action, bool *ok,
             const std::function<bool()> &finished = nullptr)
{
    QEventLoop loop;
    QTimer poll;
    meter->Restart();
    QTimer::singleShot(kTickMs, &loop, [&]() {
        *ok = action();
        if (!finished) {
            QTimer::singleShot(kQuietTailMs, &loop, &QEventLoop::quit);
            return;
        }
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (!finished())
                return;
            poll.stop();
            QTimer::singleShot(kQuietTailMs, &loop, &QEventLoop::quit);
        });
        poll.start(20);
    });
    loop.exec();
    return meter->LongestMs();
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchForm::Take(&argc, argv);
    QApplication application(argc, argv);
    const int largest = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : BenchForm::Pick(2000, 10);
    // Up to this many users, the older form is also timed until the worker has
    // hashed every clear text and the window has saved them.
    const int wholeUpgrade = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : BenchForm::Pick(500, 10);
    // The short form hashes with a small work factor; its one bare hash too.
    if (BenchForm::ShortForm())
        PasswordHash::SetIterations(1000);
    CMainApp app(nullptr);
    app.m_timer1Sec->stop();
    app.m_settings.modeRemoteFilePathUA = 1;
    app.m_settings.modeUAEnable = 1;
    StallMeter meter(kTickMs);

    std::printf("%-7s %-7s %-16s %12s %12s %8s  (goal <= %g x one bare hash)\n", "users", "form", "action",
                "stall ms", "1 hash ms", "ratio", kGoal);
    bool failed = false;
    for (const int count : {10, 100, 500, 2000}) {
        if (count > largest)
            break;
        for (const bool legacy : {true, false}) {
            const QByteArray file = UsersFile(app.Scrambler(), count, legacy);
            for (const char *action : {"login", "add user", "password change", "whole upgrade"}) {
                const bool whole = QLatin1String(action) == QLatin1String("whole upgrade");
                if (whole && (!legacy || count > wholeUpgrade))
                    continue;
                const QString folder = home.path() + QStringLiteral("/ua-%1-%2").arg(count).arg(legacy);
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
                QFile out(folder + QStringLiteral("/.ua.bin"));
                if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
                    return 1;
                out.close();
                app.m_settings.filePathUA = folder;
                auto *ua = new CUserAdmin(&app);
                ua->m_enabled = true;
                // Only an administrator adds users.
                const bool adding = QLatin1String(action) == QLatin1String("add user");
                const int target = adding ? 0 : count / 2;
                const QString name = target == 0 ? QStringLiteral("korvo") : QStringLiteral("user%1").arg(target);
                const bool login = whole || QLatin1String(action) == QLatin1String("login");
                int index = -1;
                if (!login) {
                    // Logged in before the timed action.
                    index = ua->CheckUserAdminAccess(name, PasswordOf(target));
                    ua->SetLoggedUser(index);
                }
                bool ok = false;
                QElapsedTimer wall;
                wall.start();
                const double stall = Stall(&meter, [&]() {
                    if (login) {
                        index = ua->CheckUserAdminAccess(name, PasswordOf(target));
                        ua->SetLoggedUser(index);
                        return index >= 0;
                    }
                    if (adding)
                        return ua->CreateUA(QStringLiteral("newcomer"));
                    return ua->ChangeUserPassword(index, PasswordOf(target), QStringLiteral("Fresh%1Pass").arg(target));
                }, &ok, whole ? std::function<bool()>([ua]() { return !ua->IsUpgradingPasswords(); }) : nullptr);
                const double wallSeconds = wall.nsecsElapsed() / 1e9;
                if (whole) {
                    // Every stored password is a hash now.
                    for (const userStruct &user : ua->m_users + ua->m_removedUsers)
                        ok = ok && PasswordHash::IsHash(user.password) && PasswordHash::IsHash(user.previousPassword);
                }
                const double hash = OneHashMs();
                failed = failed || !ok;
                std::printf("%-7d %-7s %-16s %12.1f %12.1f %8.2f%s", count, legacy ? "clear" : "hashed", action, stall,
                            hash, stall / hash, ok ? "" : "  (FAILED)");
                if (whole)
                    std::printf("  (%.0f s until every password was a hash)", wallSeconds);
                std::printf("\n");
                std::fflush(stdout);
                delete ua;  // stops the background upgrade after its current hash
            }
        }
    }
    return failed ? 1 : 0;
}
