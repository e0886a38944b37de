// Every lock of the program, left by a program that was killed: in a container
// or a sandbox each start gets the same process id, so the lock names the
// process id of the program starting again. It is taken over all the same;
// a lock whose holder lives (this version or an earlier one) is not.
#include "kit/slowdown.h"
#include "kit/testmain.h"

#include "kit/leftlock.h"
#include "kit/stoppedappender.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/unfinishedwrite.h"
#include "platform/clock.h"
#include "platform/heldlock.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime kNow(QDate(2026, 6, 15), QTime(10, 0, 0));

// The program started, korvo logged in.
std::unique_ptr<CMainApp> Program()
{
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_userAdmin->m_enabled = true;
    app->m_userAdmin->SetLoggedUser(0);
    return app;
}

}  // namespace

class TestLocksLeft : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::SetNow(kNow);
        TestKit::StartAfresh();
        QDir(UnfinishedWrite::Folder()).removeRecursively();
    }

    // Each lock of the program left with this process's id: what waits on it
    // goes on at once and does its work.
    void leftWithThisProcessId_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::newRow("users file, a password change") << "users";
        QTest::newRow("settings, a save") << "settings";
        QTest::newRow("a killed run's record, the next start") << "run";
    }
    void leftWithThisProcessId()
    {
        QFETCH(QString, lock);
        QElapsedTimer waited;
        if (lock == QLatin1String("users")) {
            auto app = Program();
            CUserAdmin *admin = app->m_userAdmin;
            QVERIFY(TestKit::LeaveLockOfThisProcess(admin->m_usersFile + QStringLiteral(".lock")));
            waited.start();
            QVERIFY2(admin->SetUserPassword(0, QStringLiteral("Korvo1pw")), qPrintable(admin->ErrorText()));
            auto again = Program();
            QVERIFY(again->m_userAdmin->CheckUserPassword(0, QStringLiteral("Korvo1pw")));
        } else if (lock == QLatin1String("settings")) {
            auto app = Program();
            QVERIFY(TestKit::LeaveLockOfThisProcess(SettingsStore::OwnFile() + QStringLiteral(".change.lock")));
            QTest::failOnWarning(QRegularExpression(QStringLiteral("without waiting")));
            app->m_settings.prodDeviceName = QStringLiteral("q4LcdMu");
            waited.start();
            QVERIFY(app->m_file->SaveSetting(&app->m_settings));
            QCOMPARE(SettingsStore::Open()->value(QStringLiteral("Settings/prodDeviceName")).toString(),
                     QStringLiteral("q4LcdMu"));
        } else {
            Program();  // the first start makes the users file
            const QString record = UnfinishedWrite::Folder() + QStringLiteral("/1-1-1.json");
            const QJsonObject run{{QStringLiteral("line"), QStringLiteral("Configure failed: XQ8A0001")},
                                  {QStringLiteral("user"), QStringLiteral("korvo")},
                                  {QStringLiteral("fullName"), QStringLiteral("Korvo")},
                                  {QStringLiteral("started"), kNow.toString(Qt::ISODateWithMs)}};
            QVERIFY(TestKit::LeaveLockOfThisProcess(record + QStringLiteral(".lock")));
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QJsonDocument(run).toJson());
            file.close();
            waited.start();
            auto app = Program();
            QVERIFY2(app->m_userAdmin->ReadAudit(kNow.date()).contains(QLatin1String("Configure failed: XQ8A0001")),
                     qPrintable(app->m_userAdmin->ReadAudit(kNow.date())));
            QVERIFY(!QFileInfo::exists(record));
            QVERIFY(!QFileInfo::exists(record + QStringLiteral(".lock")));
        }
        // Nothing waited for a holder that is not there.
        QVERIFY2(waited.elapsed() < 5000 * TestKit::kSlowdown, qPrintable(QString::number(waited.elapsed())));
    }

    // A holder alive, of this version or an earlier one, keeps the lock; once
    // it is killed, the lock is free.
    void liveHolderKeepsIt_data()
    {
        QTest::addColumn<bool>("earlierVersion");
        QTest::newRow("another program of this version") << false;
        QTest::newRow("a program of an earlier version (QLockFile)") << true;
    }
    void liveHolderKeepsIt()
    {
        QFETCH(bool, earlierVersion);
        const QString path = TestKit::Home() + QStringLiteral("/held.lock");
        int ready[2];
        QVERIFY(::pipe(ready) == 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            bool held = false;
            if (earlierVersion) {
                QLockFile *lock = new QLockFile(path);  // held until the kill
                held = lock->tryLock(0);
            } else {
                HeldLock *lock = new HeldLock(path);
                held = lock->TryLock(0);
            }
            const char answer = held ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        QVERIFY(::read(ready[0], &answer, 1) == 1);
        ::close(ready[0]);
        QCOMPARE(answer, 'y');
        HeldLock lock(path);
        QVERIFY(!lock.TryLock(0));
        QCOMPARE(int(lock.LastState()), int(HeldLock::State::Busy));
        QVERIFY(!lock.TryLock(100));
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        QVERIFY2(lock.TryLock(0), qPrintable(lock.Reason()));
        lock.Unlock();
        QVERIFY(!QFileInfo::exists(path));
    }

    // Another program is stopped while it holds its turn on the day's audit
    // trail file: the lines of two saves wait a few seconds at most, once, and
    // are kept; the first tick after that program lets go writes them after
    // its entry, in order and once, each with the time it was meant for.
    void trailTurnHeldByStoppedProgram()
    {
        auto app = Program();
        CUserAdmin *admin = app->m_userAdmin;
        const QString before = admin->ReadAudit(kNow.date());
        const QString others = QStringLiteral("15/06/26 10:00:00 CEST - User: Other\nChange time out: 5 min\n\n");
        {
            // Let go after 40 s at the latest: a wait without a limit fails
            // the test instead of holding it.
            StoppedAppender other(admin->AuditFilePath(kNow.date()), others.toUtf8(), 40000);
            QVERIFY(other.Holds());
            QElapsedTimer waited;
            waited.start();
            QVERIFY(app->AuditFileWrite(QStringLiteral("/home/lab/a.vxl"), true));
            QVERIFY(app->AuditFileWrite(QStringLiteral("/home/lab/b.vxl"), true));
            QVERIFY2(waited.elapsed() < 20000, qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(admin->ReadAudit(kNow.date()), before);
            QVERIFY(other.Continue());
        }
        QMetaObject::invokeMethod(app.get(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(app.get(), "Timer1Sec", Qt::DirectConnection);
        const QString added = admin->ReadAudit(kNow.date()).mid(before.size());
        const QString stamp = QStringLiteral(" (15/06/26 10:00:00)");
        QVERIFY2(added.startsWith(others), qPrintable(added));
        const QStringList entries = added.mid(others.size()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        QStringList messages;
        for (const QString &entry : entries)
            messages << entry.section(QLatin1Char('\n'), 1);
        QCOMPARE(messages, QStringList({QStringLiteral("Save file: /home/lab/a.vxl") + stamp,
                                        QStringLiteral("Save file: /home/lab/b.vxl") + stamp}));
    }

    // Two locks of one file in this process: the second waits for the first.
    void oneHolderAtATime()
    {
        const QString path = TestKit::Home() + QStringLiteral("/one.lock");
        HeldLock first(path);
        HeldLock second(path);
        QVERIFY(first.TryLock(0));
        QVERIFY(!second.TryLock(0));
        first.Unlock();
        QVERIFY(second.TryLock(0));
    }
};

VEXLO_TEST_MAIN(TestLocksLeft)
#include "tst_locksleft.moc"
