// Two programs on one users folder (two windows on one computer, or two
// computers on a shared folder): what one changes, the other honours at its
// next action and its next login, and no change of one undoes the other's.
#include "kit/testmain.h"

#include "uatestfixture.h"

#include "kit/bindmount.h"
#include "kit/failat.h"
#include "platform/clock.h"
#include "platform/heldlock.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace UaTest;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

userStruct User(const QString &name, const QString &password, quint16 flags, int passwordDays = 30)
{
    userStruct user;
    user.userName = name;
    user.firstName = QStringLiteral("F") + name;
    user.lastName = QStringLiteral("L") + name;
    user.password = PasswordHash::Make(password);
    user.employeeNumber = QString::number(name.size() + name.at(0).unicode() % 50);
    user.accountExpiry = now.addDays(300);
    user.passwordExpiry = now.date().addDays(passwordDays);
    user.flags = flags;
    return user;
}

// One program: its application object and user administration on folder.
class Program
{
public:
    explicit Program(const QString &folder) : m_app(nullptr), m_crypt(cryptKey)
    {
        delete m_app.m_crypt;
        m_app.m_crypt = &m_crypt;
        m_app.m_file = new CFile(&m_app);
        m_app.m_settings.modeRemoteFilePathUA = 1;
        m_app.m_settings.modeUAEnable = 1;
        m_app.m_settings.filePathUA = folder;
    }
    ~Program()
    {
        delete m_admin;
        m_app.m_crypt = nullptr;
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    CUserAdmin *Start()
    {
        delete m_admin;
        m_admin = new CUserAdmin(&m_app);
        m_admin->m_enabled = true;
        return m_admin;
    }
    CUserAdmin *Admin() const { return m_admin; }
    // The login dialog's check and the login it accepts; the index or a refusal.
    int LogIn(const QString &name, const QString &password)
    {
        m_admin->ClearLogin();
        const int index = m_admin->CheckUserAdminAccess(name, password);
        if (index >= 0)
            m_admin->SetLoggedUser(index);
        return index;
    }

private:
    CMainApp m_app;
    SimpleCrypt m_crypt;
    CUserAdmin *m_admin = nullptr;
};

int Row(const CUserAdmin *admin, const QString &name)
{
    for (int i = 0; i < admin->m_users.size(); ++i) {
        if (admin->m_users.at(i).userName == name)
            return i;
    }
    return -1;
}

// The users file as a program started now reads it.
struct OnDisk {
    QList<userStruct> users, removed;
};
OnDisk ReadFile(const QString &folder)
{
    Program reader(folder);
    CUserAdmin *admin = reader.Start();
    return {admin->m_users, admin->m_removedUsers};
}

const userStruct *Find(const QList<userStruct> &list, const QString &name)
{
    for (const userStruct &user : list) {
        if (user.userName == name)
            return &user;
    }
    return nullptr;
}
}  // namespace

class TestSharedUsers : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir *m_dir = nullptr;
    QString Folder() const { return m_dir->path() + QStringLiteral("/ua"); }

    // korvo, the administrator adam, the viewer bob, carol (viewer and
    // configure), dave (viewer whose password is due today).
    void WriteUsers()
    {
        Program first(Folder());
        CUserAdmin *admin = first.Start();
        admin->m_users[0].password = PasswordHash::Make(QStringLiteral("Korvo1pw"));
        admin->m_users[0].passwordExpiry = now.date().addDays(30);
        admin->m_users << User("adam", "Adam1pw", 0x8001) << User("bob", "Bob1pw", 0x8002)
                       << User("carol", "Carol1pw", 0x800A) << User("dave", "Dave1pw", 0x8002, 0);
        QVERIFY(admin->SaveUA(admin->m_usersFile));
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        Clock::SetNow(now);
        m_dir = new QTemporaryDir;
        WriteUsers();
    }
    void cleanup()
    {
        delete m_dir;
        Clock::Reset();
    }

    // A changes the users while B runs with the user concerned logged in. B
    // honours the change at its next action and its next login, and B's next
    // change of another user (by its administrator) keeps it in the file.
    void changeHoldsInTheOther_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("user");      // logged in in B while A changes
        QTest::addColumn<QString>("password");  // the user's password in B's next login
        QTest::addColumn<int>("login");         // 1: B's next login lets the user in
        QTest::addColumn<bool>("view");         // B's next action: may the user view
        QTest::addColumn<bool>("configure");    // ... configure
        QTest::addColumn<bool>("logout");       // B ends the session at its next tick
        QTest::newRow("deactivate") << "deactivate" << "bob" << "Bob1pw" << 0 << false << false << true;
        QTest::newRow("remove") << "remove" << "bob" << "Bob1pw" << 0 << false << false << true;
        QTest::newRow("password reset, old password")
            << "reset" << "carol" << "Carol1pw" << 0 << true << true << false;
        QTest::newRow("password reset, new password")
            << "reset" << "carol" << "Reset1pw" << 1 << true << true << false;
        QTest::newRow("rights") << "rights" << "carol" << "Carol1pw" << 1 << true << false << false;
        QTest::newRow("add") << "add" << "frank" << "Frank1pw" << 1 << true << true << false;
        QTest::newRow("edit") << "edit" << "bob" << "Bob1pw" << 1 << true << false << false;
        QTest::newRow("restore") << "restore" << "bob" << "Bob1pw" << 1 << true << false << false;
        QTest::newRow("forced change at login") << "forced" << "dave" << "Dave2pw" << 1 << true << false << false;
    }
    void changeHoldsInTheOther()
    {
        QFETCH(QString, change);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, login);
        QFETCH(bool, view);
        QFETCH(bool, configure);
        QFETCH(bool, logout);
        const QString backup = m_dir->path() + QStringLiteral("/backup");
        QVERIFY(QDir().mkpath(backup));
        Program a(Folder()), b(Folder());
        CUserAdmin *adminA = a.Start();
        CUserAdmin *adminB = b.Start();
        QVERIFY(a.LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")) >= 0);
        if (change == QLatin1String("restore")) {
            // The backup holds bob active; A closes his account, B sees that, then A restores.
            QVERIFY(adminA->Backup(backup));
            userStruct record = adminA->m_users.at(Row(adminA, "bob"));
            record.flags &= ~userFlagActive;
            QVERIFY(adminA->UpdateUser(Row(adminA, "bob"), record));
            QCOMPARE(b.LogIn(QStringLiteral("bob"), QStringLiteral("Bob1pw")), int(userAccessRefused));
        }
        if (user != QLatin1String("frank") && change != QLatin1String("forced") && change != QLatin1String("restore"))
            QVERIFY(b.LogIn(user, password == QLatin1String("Reset1pw") ? QStringLiteral("Carol1pw") : password) >= 0);

        // A's change, as its tab makes it.
        if (change == QLatin1String("deactivate") || change == QLatin1String("rights")
            || change == QLatin1String("edit")) {
            const int row = Row(adminA, user);
            userStruct record = adminA->m_users.at(row);
            if (change == QLatin1String("deactivate"))
                record.flags &= ~userFlagActive;
            else if (change == QLatin1String("rights"))
                record.flags &= ~userFlagConfigure;
            else
                record.lastName = QStringLiteral("Renamed");
            QVERIFY2(adminA->UpdateUser(row, record), qPrintable(adminA->ErrorText()));
        } else if (change == QLatin1String("remove")) {
            QVERIFY2(adminA->RemoveUser(Row(adminA, user)), qPrintable(adminA->ErrorText()));
        } else if (change == QLatin1String("reset")) {
            QVERIFY2(adminA->SetUserPassword(Row(adminA, user), QStringLiteral("Reset1pw")),
                     qPrintable(adminA->ErrorText()));
        } else if (change == QLatin1String("add")) {
            QVERIFY(adminA->CreateUA(QStringLiteral("New User")));
            const int row = Row(adminA, QStringLiteral("New User"));
            userStruct record = adminA->m_users.at(row);
            record.userName = QStringLiteral("frank");
            record.firstName = QStringLiteral("Frank");
            record.lastName = QStringLiteral("Fourth");
            record.passwordExpiry = now.date().addDays(30);
            record.flags = userFlagActive | userFlagViewer | userFlagConfigure;
            QVERIFY2(adminA->UpdateUser(row, record), qPrintable(adminA->ErrorText()));
            QVERIFY(adminA->SetUserPassword(Row(adminA, "frank"), QStringLiteral("Frank1pw")));
        } else if (change == QLatin1String("restore")) {
            QVERIFY2(adminA->Restore(backup), qPrintable(adminA->ErrorText()));
        } else if (change == QLatin1String("forced")) {
            // A closes bob's account; then dave, whose password is due, logs
            // in in B and changes it as the login asks.
            userStruct record = adminA->m_users.at(Row(adminA, "bob"));
            record.flags &= ~userFlagActive;
            QVERIFY(adminA->UpdateUser(Row(adminA, "bob"), record));
            const int index = adminB->CheckUserAdminAccess(QStringLiteral("dave"), QStringLiteral("Dave1pw"));
            QVERIFY(index >= 0);
            QVERIFY(adminB->IsPasswordExpired(index));
            QVERIFY2(adminB->ChangeUserPassword(index, QStringLiteral("Dave1pw"), QStringLiteral("Dave2pw")),
                     qPrintable(adminB->ErrorText()));
            adminB->SetLoggedUser(adminB->CheckUserAdminAccess(QStringLiteral("dave"), QStringLiteral("Dave2pw")));
        }

        // B's next action, then its tick.
        if (change != QLatin1String("add") && change != QLatin1String("restore")) {
            QCOMPARE(adminB->IsCurrentUserAllowForView(), view);
            QCOMPARE(adminB->IsCurrentUserAllowForConfigure(), configure);
            adminB->TimeOutTick();
            QCOMPARE(adminB->m_logoutRequest, logout);
        }
        // B's next login.
        const int index = b.LogIn(user, password);
        QCOMPARE(index >= 0, login == 1);
        if (index >= 0) {
            QCOMPARE(adminB->LoggedUserName(), user);
            QCOMPARE(adminB->IsCurrentUserAllowForView(), view);
            QCOMPARE(adminB->IsCurrentUserAllowForConfigure(), configure);
        }

        // B's administrator changes another user: A's change stays in the file.
        QVERIFY(b.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        userStruct korvo = adminB->m_users.at(Row(adminB, "korvo"));
        korvo.firstName = QStringLiteral("Kim");
        QVERIFY2(adminB->UpdateUser(Row(adminB, "korvo"), korvo), qPrintable(adminB->ErrorText()));

        const OnDisk disk = ReadFile(Folder());
        QCOMPARE(Find(disk.users, "korvo")->firstName, QStringLiteral("Kim"));
        const userStruct *stored = Find(disk.users, user);
        if (change == QLatin1String("remove")) {
            QVERIFY(!stored);
            QVERIFY(Find(disk.removed, user));
            return;
        }
        QVERIFY(stored);
        if (change == QLatin1String("deactivate"))
            QVERIFY(!(stored->flags & userFlagActive));
        if (change == QLatin1String("forced"))
            QVERIFY(!(Find(disk.users, "bob")->flags & userFlagActive));
        if (change == QLatin1String("restore"))
            QVERIFY(stored->flags & userFlagActive);
        if (change == QLatin1String("edit"))
            QCOMPARE(stored->lastName, QStringLiteral("Renamed"));
        QCOMPARE(bool(stored->flags & userFlagConfigure), configure);
        if (change == QLatin1String("reset") || change == QLatin1String("forced"))
            QCOMPARE(PasswordHash::Matches(stored->password, password), login == 1);
    }

    // Both programs show bob; A saves first. B's change of the same field is
    // refused with a message and leaves A's value; B's change of another
    // field is merged beside it.
    void sameRecordChangedMeanwhile()
    {
        Program a(Folder()), b(Folder());
        CUserAdmin *adminA = a.Start();
        CUserAdmin *adminB = b.Start();
        QVERIFY(a.LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")) >= 0);
        QVERIFY(b.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        const userStruct shownInB = adminB->m_users.at(Row(adminB, "bob"));

        userStruct record = adminA->m_users.at(Row(adminA, "bob"));
        record.firstName = QStringLiteral("Robert");
        record.flags &= ~userFlagActive;
        QVERIFY(adminA->UpdateUser(Row(adminA, "bob"), record));

        userStruct same = shownInB;
        same.firstName = QStringLiteral("Bobby");
        QVERIFY(!adminB->UpdateUser(shownInB, same));
        QVERIFY2(adminB->ErrorText().contains(QStringLiteral("was changed meanwhile")), qPrintable(adminB->ErrorText()));
        // B's lists now hold the file as it is.
        QCOMPARE(adminB->m_users.at(Row(adminB, "bob")).firstName, QStringLiteral("Robert"));

        userStruct other = shownInB;
        other.lastName = QStringLiteral("Builder");
        other.flags |= userFlagDownload;
        QVERIFY2(adminB->UpdateUser(shownInB, other), qPrintable(adminB->ErrorText()));
        const OnDisk disk = ReadFile(Folder());
        const userStruct *bob = Find(disk.users, "bob");
        QCOMPARE(bob->firstName, QStringLiteral("Robert"));
        QCOMPARE(bob->lastName, QStringLiteral("Builder"));
        QCOMPARE(bob->flags, quint16(userFlagViewer | userFlagDownload));  // still inactive

        // A password reset over one made meanwhile is refused too.
        QVERIFY(adminA->SetUserPassword(Row(adminA, "carol"), QStringLiteral("First1pw")));
        QVERIFY(!adminB->SetUserPassword(Row(adminB, "carol"), QStringLiteral("Second1pw")));
        QVERIFY(adminB->ErrorText().contains(QStringLiteral("was changed meanwhile")));
        QVERIFY(PasswordHash::Matches(Find(ReadFile(Folder()).users, "carol")->password, QStringLiteral("First1pw")));
    }

    // A restore replaces the users file only while no other program is
    // between reading it and writing its change back (which would undo the
    // restore): it waits for that change, and refuses when it does not end.
    void restoreWaitsForAChangeUnderWay()
    {
        const QString backup = m_dir->path() + QStringLiteral("/backup");
        QVERIFY(QDir().mkpath(backup));
        Program a(Folder());
        CUserAdmin *admin = a.Start();
        QVERIFY(a.LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")) >= 0);
        QVERIFY(admin->Backup(backup));
        userStruct record = admin->m_users.at(Row(admin, "bob"));
        record.flags &= ~userFlagActive;
        QVERIFY(admin->UpdateUser(Row(admin, "bob"), record));
        QFile file(admin->m_usersFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        {
            // Another program's change under way.
            QLockFile other(admin->m_usersFile + QStringLiteral(".lock"));
            QVERIFY(other.tryLock(0));
            QVERIFY(!admin->Restore(backup));
            QVERIFY2(admin->ErrorText().contains(QStringLiteral("another program")), qPrintable(admin->ErrorText()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
        }
        QVERIFY2(admin->Restore(backup), qPrintable(admin->ErrorText()));
        QVERIFY(Find(ReadFile(Folder()).users, "bob")->flags & userFlagActive);
    }

    // A program killed while changing the users file leaves its lock file:
    // the next change takes it over at once. A program on the same folder
    // through a link shares the lock and the changes.
    void killedHolderAndLinkedFolder()
    {
        const QString link = m_dir->path() + QStringLiteral("/link");
        QVERIFY(QFile::link(Folder(), link));
        Program a(Folder()), b(link);
        CUserAdmin *adminA = a.Start();
        CUserAdmin *adminB = b.Start();
        QVERIFY(a.LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")) >= 0);
        QVERIFY(b.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        const QString lockPath = adminA->m_usersFile + QStringLiteral(".lock");
        const pid_t child = fork();
        if (child == 0) {
            QLockFile held(lockPath);
            if (held.tryLock(0))
                ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(QFileInfo::exists(lockPath));
        QElapsedTimer timer;
        timer.start();
        userStruct record = adminB->m_users.at(Row(adminB, "bob"));
        record.flags &= ~userFlagActive;
        QVERIFY2(adminB->UpdateUser(Row(adminB, "bob"), record), qPrintable(adminB->ErrorText()));
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(a.LogIn(QStringLiteral("bob"), QStringLiteral("Bob1pw")), int(userAccessRefused));
        QVERIFY(a.LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")) >= 0);
        record = adminA->m_users.at(Row(adminA, "carol"));
        record.lastName = QStringLiteral("Linked");
        QVERIFY2(adminA->UpdateUser(Row(adminA, "carol"), record), qPrintable(adminA->ErrorText()));
        QCOMPARE(adminB->IsFileNewer(), true);
        QVERIFY(adminB->Reload());
        QCOMPARE(adminB->m_users.at(Row(adminB, "carol")).lastName, QStringLiteral("Linked"));
        QVERIFY(!(Find(ReadFile(link).users, "bob")->flags & userFlagActive));
    }

    // A program whose users file became unreadable meanwhile grants nobody a
    // right, lets nobody log in, and writes nothing over it.
    void fileDamagedMeanwhile()
    {
        Program a(Folder());
        CUserAdmin *admin = a.Start();
        QVERIFY(a.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        QVERIFY(admin->IsCurrentUserAdmin());
        QFile file(admin->m_usersFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("damaged");
        file.close();
        QVERIFY(!admin->IsCurrentUserAdmin());
        userStruct record = admin->m_users.at(Row(admin, "bob"));
        record.firstName = QStringLiteral("X");
        QVERIFY(!admin->UpdateUser(Row(admin, "bob"), record));
        QCOMPARE(a.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")), int(userAccessRefused));
        QVERIFY(admin->ErrorText().contains(QStringLiteral("damaged")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("damaged"));
    }

    // A shared folder on a network whose lock service does not answer, or
    // whose lock file's handle went stale under another computer: every
    // change of the users file is refused at once with the folder's own
    // reason, the file keeps its bytes; the same change goes through once
    // the folder locks again.
    void lockRefusedByTheShare_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("error");
        for (const char *change : {"add", "rights", "password"}) {
            QTest::addRow("%s, no lock service", change) << QString::fromLatin1(change) << ENOLCK;
            QTest::addRow("%s, stale handle", change) << QString::fromLatin1(change) << ESTALE;
        }
    }
    void lockRefusedByTheShare()
    {
        QFETCH(QString, change);
        QFETCH(int, error);
        Program a(Folder());
        CUserAdmin *admin = a.Start();
        QVERIFY(a.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        QFile file(admin->m_usersFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const auto make = [&]() {
            if (change == QLatin1String("add"))
                return admin->CreateUA(QStringLiteral("frank"));
            const int bob = Row(admin, "bob");
            if (change == QLatin1String("password"))
                return admin->SetUserPassword(bob, QStringLiteral("Bob2pwx"));
            userStruct record = admin->m_users.at(bob);
            record.flags ^= userFlagDownload;
            return admin->UpdateUser(bob, record);
        };
        {
            FailAt::Fault fault(Folder(), QStringLiteral("lock"), QStringLiteral("every"), QString::number(error));
            QVERIFY(fault.Armed());
            QElapsedTimer took;
            took.start();
            QVERIFY(!make());
            QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
            QVERIFY(fault.Failed() > 0);
        }
        const QString said = admin->ErrorText();
        QVERIFY2(said.contains(QDir::toNativeSeparators(admin->m_usersFile)), qPrintable(said));
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(said));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        QVERIFY2(make(), qPrintable(admin->ErrorText()));
    }

    // This computer's lock service does not answer, and another computer of
    // the share, whose service does, makes the users file's lock file and
    // takes it while this one's open of that name is on its way. The change
    // here is refused, and the other computer's lock file stays, still held:
    // a third program waits for it rather than making one of its own.
    void othersLockFileKeptWhenTheShareRefuses()
    {
        Program a(Folder());
        CUserAdmin *admin = a.Start();
        QVERIFY(a.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        const QString lockPath = QFileInfo(admin->m_usersFile).canonicalFilePath() + QStringLiteral(".lock");
        const QByteArray native = QFile::encodeName(lockPath);
        QVERIFY(!QFileInfo::exists(lockPath));
        FailAt::Spec spec;
        spec.call = QStringLiteral("create");
        spec.error = QStringLiteral("HOLD");
        spec.folder = lockPath;
        spec.thenCall = QStringLiteral("lock");
        spec.thenError = QStringLiteral("ENOLCK");
        int other = -1;
        bool otherHolds = false;
        {
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            // The other computer's calls pass by the injector of this one.
            std::thread otherComputer([&]() {
                for (int waited = 0; fault.Holding() < 1 && waited < 10000; ++waited)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                other = int(::syscall(SYS_openat, AT_FDCWD, native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
                otherHolds = other >= 0 && ::syscall(SYS_flock, other, LOCK_EX | LOCK_NB) == 0;
                fault.Release();
            });
            const bool made = admin->CreateUA(QStringLiteral("frank"));
            otherComputer.join();
            QVERIFY(!made);
            QVERIFY(fault.Failed() > 0);
        }
        QVERIFY(otherHolds);
        QVERIFY2(admin->ErrorText().contains(QString::fromLocal8Bit(std::strerror(ENOLCK))), qPrintable(admin->ErrorText()));
        struct stat held {};
        struct stat named {};
        QVERIFY(::fstat(other, &held) == 0);
        QVERIFY2(::lstat(native.constData(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev,
                 "the other computer's lock file was removed");
        HeldLock third(lockPath);
        QVERIFY(!third.TryLock(0));
        QCOMPARE(int(third.LastState()), int(HeldLock::State::Busy));
        ::close(other);
        QVERIFY2(admin->CreateUA(QStringLiteral("frank")), qPrintable(admin->ErrorText()));
    }

    // The users folder is the mount point of a network share, which drops
    // while a user is logged in: the folder is then an empty folder of this
    // computer. No trail line is appended there, where it would lie hidden
    // under the share once it is back: the line is refused with the reason,
    // and so is a run that would write a logger; once the share is mounted
    // again lines go into its trail.
    void trailNotWrittenWhereTheShareWas()
    {
        const QString share = m_dir->path() + QStringLiteral("/share");
        QVERIFY(QDir().rename(Folder(), share));
        QVERIFY(QDir().mkdir(Folder()));
        auto mount = std::make_unique<BindMount>(share, Folder());
        if (!mount->Holds())
            QSKIP("this process cannot mount");
        Program a(Folder());
        CUserAdmin *admin = a.Start();
        QVERIFY(admin->IsUsersFileUsable());
        QVERIFY(a.LogIn(QStringLiteral("adam"), QStringLiteral("Adam1pw")) >= 0);
        QVERIFY2(admin->AddMessageInAuditTrail(QStringLiteral("Login")), qPrintable(admin->ErrorText()));
        const QString day = QFileInfo(admin->AuditFilePath(now.date())).fileName();

        mount.reset();
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(!admin->AddMessageInAuditTrail(QStringLiteral("Download: XQ8A0001")));
        QVERIFY2(admin->ErrorText().contains(QDir::toNativeSeparators(admin->m_usersFile)),
                 qPrintable(admin->ErrorText()));
        QVERIFY2(!admin->TrailRefusal().isEmpty(), "a run would write the logger");
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());

        mount = std::make_unique<BindMount>(share, Folder());
        QVERIFY(mount->Holds());
        QVERIFY(admin->TrailRefusal().isEmpty());
        QVERIFY2(admin->AddMessageInAuditTrail(QStringLiteral("Download: XQ8A0002")), qPrintable(admin->ErrorText()));
        QFile trail(share + QLatin1Char('/') + day);
        QVERIFY(trail.open(QIODevice::ReadOnly));
        const QByteArray text = trail.readAll();
        QVERIFY(text.contains("\nLogin\n"));
        QVERIFY(!text.contains("XQ8A0001"));
        QVERIFY(text.contains("\nDownload: XQ8A0002\n"));
        mount.reset();
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestSharedUsers)
#include "tst_sharedusers.moc"
