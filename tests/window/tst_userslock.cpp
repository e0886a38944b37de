// The lock every change of the users file takes, ".ua.bin.lock" beside it, met
// the user's way: a user added with New, a password typed on the tab, a
// restore from the menu, a login whose password is due, the first start of the
// user administration, and a backup, which takes no lock. At the lock's name
// stand a FIFO, a folder or a link to a colleague's file (refused at once and
// said, left as they are, the users file untouched), the lock of a program
// killed meanwhile (taken over, the change made) or of a program changing the
// file now (waited for, then refused and said). A users folder on a network
// whose lock service does not answer, or whose lock file's handle went stale,
// refuses the lock: the change is refused at once and said with the folder's
// own reason, the users file untouched.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "kit/fifoguard.h"
#include "kit/slowdown.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
const QByteArray kColleagues("a colleague's file, never written through a link\n");

// Frees a change stuck on a folder or a link at the lock's name after the
// grace time by removing it (a FIFO has its own guard), so that a change that
// would hang ends, and the test fails on the time it measured and on the thing
// gone from the name.
class StuckGuard
{
public:
    StuckGuard(const QString &path, int graceMs) : m_path(QFile::encodeName(path))
    {
        m_watch = std::thread([this, graceMs]() {
            QElapsedTimer since;
            since.start();
            while (!m_done.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                struct stat seen {};
                if (since.elapsed() < graceMs || ::lstat(m_path.constData(), &seen) != 0)
                    continue;
                if (S_ISDIR(seen.st_mode))
                    ::rmdir(m_path.constData());
                else if (S_ISLNK(seen.st_mode))
                    ::unlink(m_path.constData());
            }
        });
    }
    ~StuckGuard()
    {
        m_done.store(true);
        m_watch.join();
    }
    StuckGuard(const StuckGuard &) = delete;
    StuckGuard &operator=(const StuckGuard &) = delete;

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::thread m_watch;
};

// What stands at path, as the test checks it is left.
QString KindAt(const QString &path)
{
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(seen.st_mode))
        return QStringLiteral("fifo");
    if (S_ISDIR(seen.st_mode))
        return QStringLiteral("folder");
    if (S_ISLNK(seen.st_mode))
        return QStringLiteral("link to another file");
    return QStringLiteral("file");
}

}  // namespace

class TestUsersLock : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }

    // maria's new password typed twice on the user administration tab.
    void TypeMariasPassword()
    {
        Form()->m_listWidgetUserAdminList->setCurrentRow(1);
        for (QLineEdit *edit : {Form()->m_lineEditUserAdminPassword, Form()->m_lineEditUserAdminPassword2}) {
            edit->setText(QStringLiteral("Secret1x"));
            emit edit->editingFinished();
        }
    }
    // korvo logged in on the user administration tab, the users file then
    // moved to target (the link to it is the test's).
    bool OnTheTabWithTheUsersFileMovedTo(const QString &target)
    {
        m_window = WindowWithUsers();
        if (!m_window || !LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")))
            return false;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_tabUserAdmin);
        return QFile::rename(UsersFolder() + QStringLiteral("/.ua.bin"), target);
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup()
    {
        m_window.reset();
        Clock::Reset();
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();
    }

    void everyChangeMeetsTheLockItFinds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("kind");
        const char *actions[] = {"new user", "password on the tab", "restore", "login with a password due",
                                 "first start", "backup"};
        const char *kinds[] = {"fifo", "folder", "link to another file", "lock of a killed program",
                               "lock of a program changing the file", "no lock service", "stale lock handle"};
        for (const char *action : actions)
            for (const char *kind : kinds)
                QTest::addRow("%s: %s", action, kind) << action << kind;
    }
    void everyChangeMeetsTheLockItFinds()
    {
        QFETCH(QString, action);
        QFETCH(QString, kind);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString colleagues = scratch.filePath(QStringLiteral("colleague.txt"));
        {
            QFile file(colleagues);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kColleagues) == kColleagues.size());
        }
        const QString backup = scratch.filePath(QStringLiteral("backup"));
        const QString usersFile = UsersFolder() + QStringLiteral("/.ua.bin");
        const QString lockPath = usersFile + QStringLiteral(".lock");
        const bool firstStart = action == QLatin1String("first start");
        const bool live = kind == QLatin1String("lock of a program changing the file");
        const bool killed = kind == QLatin1String("lock of a killed program");
        const bool takesTheLock = action != QLatin1String("backup");
        // The folder's lock service refuses every lock asked for in it.
        const int network = kind == QLatin1String("no lock service")     ? ENOLCK
                            : kind == QLatin1String("stale lock handle") ? ESTALE
                                                                         : 0;

        if (firstStart) {
            FreshStart();
            QVERIFY(QDir().mkpath(UsersFolder()));
        } else {
            m_window = WindowWithUsers();
            QVERIFY(m_window);
            if (action != QLatin1String("login with a password due")) {
                QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
                Form()->m_tabWidget->setCurrentWidget(Form()->m_tabUserAdmin);
            }
            if (action == QLatin1String("restore")) {
                // The backup holds maria renamed; the users file then holds her as she was.
                QVERIFY(QDir().mkpath(backup));
                userStruct maria = Admin()->m_users.at(1);
                maria.firstName = QStringLiteral("Restored");
                QVERIFY(Admin()->UpdateUser(1, maria));
                QVERIFY(Admin()->Backup(backup));
                maria.firstName = QStringLiteral("Firstmaria");
                QVERIFY(Admin()->UpdateUser(1, maria));
            }
        }
        const QByteArray before = ReadBytes(usersFile);
        QCOMPARE(before.isEmpty(), firstStart);

        // What stands at the lock's name.
        std::unique_ptr<FifoGuard> fifo;
        std::unique_ptr<QLockFile> held;
        if (kind == QLatin1String("fifo")) {
            fifo = std::make_unique<FifoGuard>(lockPath, 6000);
            QVERIFY(fifo->Made());
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(lockPath));
        } else if (kind == QLatin1String("link to another file")) {
            QVERIFY(QFile::link(colleagues, lockPath));
        } else if (network) {
            // Nothing stands at the lock's name.
        } else if (killed) {
            const pid_t child = ::fork();
            if (child == 0) {
                QLockFile lock(lockPath);
                if (lock.tryLock(0))
                    ::kill(::getpid(), SIGKILL);
                ::_exit(1);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFSIGNALED(status));
            QVERIFY(QFileInfo(lockPath).isFile());
        } else {
            held = std::make_unique<QLockFile>(lockPath);
            QVERIFY(held->tryLock(0));
        }
        // A change waits at most its ten seconds for a program changing the file.
        const StuckGuard guard(lockPath, live ? 20000 : 6000);
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();
        std::unique_ptr<FailAt::Fault> refusing;
        if (network) {
            refusing = std::make_unique<FailAt::Fault>(UsersFolder(), QStringLiteral("lock"), QStringLiteral("every"),
                                                       QString::number(network));
            QVERIFY(refusing->Armed());
        }

        QElapsedTimer timer;
        timer.start();
        if (action == QLatin1String("new user")) {
            Form()->m_listWidgetUserAdminList->setCurrentRow(0);
            m_window->on_m_pushButtonUserAdminNew_clicked();
        } else if (action == QLatin1String("password on the tab")) {
            TypeMariasPassword();
        } else if (action == QLatin1String("restore")) {
            TestKit::Prompts().AnswerFile(backup);
            Form()->m_actionUserAdminRestore->trigger();
        } else if (action == QLatin1String("login with a password due")) {
            AnswerLogin(QStringLiteral("maria"), QStringLiteral("Maria1pw"));
            AnswerNewPassword(QStringLiteral("Maria1pw"), QStringLiteral("Maria2pw"), QStringLiteral("Maria2pw"));
            m_window->UserAdminLogin();
        } else if (action == QLatin1String("first start")) {
            m_window = MakeWindow();  // the first login closes unanswered
        } else {
            TestKit::Prompts().AnswerFile(backup);
            QVERIFY(QDir().mkpath(backup));
            Form()->m_actionUserAdminBackup->trigger();
        }
        const qint64 elapsed = timer.elapsed();
        refusing.reset();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        qInfo().noquote() << QStringLiteral("%1 | %2 | %3 ms | %4").arg(action, kind).arg(elapsed).arg(shown);

        // Left as it was: the thing at the lock's name, and a linked file's bytes.
        QCOMPARE(ReadBytes(colleagues), kColleagues);
        if (!killed && !live && !network)
            QCOMPARE(KindAt(lockPath), kind);
        if (kind == QLatin1String("link to another file"))
            QCOMPARE(QFileInfo(lockPath).symLinkTarget(), colleagues);

        if (!takesTheLock) {
            QVERIFY2(shown.startsWith(QStringLiteral("Backup done.")), qPrintable(shown));
            QCOMPARE(ReadBytes(backup + QStringLiteral("/ua.bin")), before);
            QVERIFY2(elapsed < 2000 * TestKit::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
            return;
        }
        if (killed) {
            // Taken over at once, and the change made.
            QVERIFY2(elapsed < 3000 * TestKit::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
            QVERIFY2(!shown.contains(QLatin1String("cannot")) && !shown.contains(QLatin1String("Failed")),
                     qPrintable(shown));
            // A user being made is stored once named; the others are stored now.
            QCOMPARE(ReadBytes(usersFile) != before, action != QLatin1String("new user"));
            if (action == QLatin1String("new user"))
                QCOMPARE(Form()->m_listWidgetUserAdminList->currentItem()->text(), QStringLiteral("New User"));
            else if (action == QLatin1String("password on the tab"))
                QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Secret1x")));
            else if (action == QLatin1String("restore"))
                QVERIFY2(shown.startsWith(QStringLiteral("Restore done.")), qPrintable(shown));
            else if (action == QLatin1String("login with a password due"))
                QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("maria"));
            else
                QVERIFY(Admin()->IsUsersFileUsable());
            return;
        }
        // Refused and said, the users file as it was (none at a first start).
        QCOMPARE(ReadBytes(usersFile), before);
        QCOMPARE(QFileInfo::exists(usersFile), !firstStart);
        const QString name = QDir::toNativeSeparators(usersFile);
        if (live) {
            QVERIFY2(elapsed < 15000 * TestKit::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
            QVERIFY2(shown.contains(QStringLiteral("The users file %1 is being changed by another program").arg(name)),
                     qPrintable(shown));
        } else {
            QVERIFY2(elapsed < 1000 * TestKit::kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
            const QString reason = network                           ? QString::fromLocal8Bit(std::strerror(network))
                                   : kind == QLatin1String("fifo")   ? QStringLiteral("it is a named pipe (FIFO), not a file")
                                   : kind == QLatin1String("folder") ? QStringLiteral("it is a folder, not a file")
                                                                     : QStringLiteral("it is a link, not a file");
            const QString said = QStringLiteral("The users file %1 cannot be changed; nothing was saved. Its lock file "
                                                "%2 cannot be used: %3.")
                                     .arg(name, QDir::toNativeSeparators(lockPath), reason);
            QVERIFY2(shown.contains(said), qPrintable(said + QStringLiteral("\nnot in:\n") + shown));
        }
        if (action == QLatin1String("new user")) {
            for (int i = 0; i < Form()->m_listWidgetUserAdminList->count(); ++i)
                QVERIFY(Form()->m_listWidgetUserAdminList->item(i)->text() != QLatin1String("New User"));
        } else if (action == QLatin1String("password on the tab")) {
            QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Maria1pw")));
        } else if (action == QLatin1String("restore")) {
            QVERIFY2(shown.startsWith(QStringLiteral("Restore Failed.")), qPrintable(shown));
        } else if (action == QLatin1String("login with a password due")) {
            QCOMPARE(Admin()->LoggedUserName(), QString());
            QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Maria1pw")));
        } else {
            // Nobody logs in; the program ends and says why.
            QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
            QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
        }
    }

    // The users file is a link to a colleague's users file: the lock a change
    // takes is the one beside the file it writes, where the colleague's
    // program takes it. A change waits for that program, then is refused and
    // said, the file and the link as they were; once it is done, the change
    // is made in the colleague's file, the link kept.
    void aLinkedUsersFileIsLockedWhereItIs()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString colleagues = scratch.filePath(QStringLiteral("colleague-ua"));
        QVERIFY(QDir().mkpath(colleagues));
        const QString target = colleagues + QStringLiteral("/.ua.bin");
        const QString usersFile = UsersFolder() + QStringLiteral("/.ua.bin");
        QVERIFY(OnTheTabWithTheUsersFileMovedTo(target));
        QVERIFY(QFile::link(target, usersFile));
        const QByteArray before = ReadBytes(target);

        QLockFile held(target + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        TestKit::Prompts().Clear();
        QElapsedTimer timer;
        timer.start();
        TypeMariasPassword();
        const qint64 elapsed = timer.elapsed();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(elapsed >= 9000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY2(shown.contains(QStringLiteral("The users file %1 is being changed by another program")
                                    .arg(QDir::toNativeSeparators(usersFile))),
                 qPrintable(shown));
        QCOMPARE(ReadBytes(target), before);
        QCOMPARE(QFileInfo(usersFile).symLinkTarget(), target);
        QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Maria1pw")));

        held.unlock();
        TestKit::Prompts().Clear();
        TypeMariasPassword();
        QVERIFY(ReadBytes(target) != before);
        QCOMPARE(QFileInfo(usersFile).symLinkTarget(), target);
        QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Secret1x")));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral(".lock")));
    }

    // The users file is a link that leads on through another link, a relative
    // one, or one through a linked folder: the lock is taken beside the file
    // at its end, where the write goes. A folder standing at that lock's name
    // refuses the change at once and says so, the colleague's file as it was.
    void aLinkedUsersFileIsLockedAtItsEnd_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("link to a link") << QStringLiteral("chain");
        QTest::newRow("relative link") << QStringLiteral("relative");
        QTest::newRow("link into a linked folder") << QStringLiteral("folder");
    }
    void aLinkedUsersFileIsLockedAtItsEnd()
    {
        QFETCH(QString, link);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString colleagues = scratch.filePath(QStringLiteral("colleague-ua"));
        QVERIFY(QDir().mkpath(colleagues));
        const QString target = colleagues + QStringLiteral("/.ua.bin");
        const QString usersFile = UsersFolder() + QStringLiteral("/.ua.bin");
        QVERIFY(OnTheTabWithTheUsersFileMovedTo(target));
        if (link == QLatin1String("chain")) {
            const QString middle = scratch.filePath(QStringLiteral("middle.bin"));
            QVERIFY(QFile::link(target, middle));
            QVERIFY(QFile::link(middle, usersFile));
        } else if (link == QLatin1String("relative")) {
            QVERIFY(QFile::link(QDir(UsersFolder()).relativeFilePath(target), usersFile));
        } else {
            const QString share = scratch.filePath(QStringLiteral("share"));
            QVERIFY(QFile::link(colleagues, share));
            QVERIFY(QFile::link(share + QStringLiteral("/.ua.bin"), usersFile));
        }
        const QByteArray before = ReadBytes(target);
        QVERIFY(QDir().mkdir(target + QStringLiteral(".lock")));

        TestKit::Prompts().Clear();
        TypeMariasPassword();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(shown.contains(QStringLiteral("it is a folder, not a file")), qPrintable(shown));
        QCOMPARE(ReadBytes(target), before);
        QVERIFY(QFileInfo(usersFile).isSymLink());
        QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Maria1pw")));
        QVERIFY(QFileInfo(target + QStringLiteral(".lock")).isDir());
        QVERIFY(!QFileInfo::exists(usersFile + QStringLiteral(".lock")));
    }

    // A users file that is a link leading to nothing was the users file of
    // another folder: the start is no first start. No passwordless
    // administrator is made where the link leads; nobody logs in, the program
    // says why and ends.
    void aUsersFileLinkToNothingIsNoFirstStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("its folder there, the file gone") << QStringLiteral("file gone");
        QTest::newRow("its folder gone") << QStringLiteral("folder gone");
        QTest::newRow("a loop of links") << QStringLiteral("loop");
    }
    void aUsersFileLinkToNothingIsNoFirstStart()
    {
        QFETCH(QString, kind);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString colleagues = scratch.filePath(QStringLiteral("colleague-ua"));
        if (kind == QLatin1String("file gone"))
            QVERIFY(QDir().mkpath(colleagues));
        const QString usersFile = UsersFolder() + QStringLiteral("/.ua.bin");
        const QString linked = kind == QLatin1String("loop") ? scratch.filePath(QStringLiteral("loop.bin"))
                                                              : colleagues + QStringLiteral("/.ua.bin");
        // Where the link leads in the end: a loop leads nowhere but to itself.
        const QString target = kind == QLatin1String("loop") ? usersFile : linked;
        FreshStart();
        QVERIFY(QDir().mkpath(UsersFolder()));
        QVERIFY(QFile::link(linked, usersFile));
        if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(usersFile, linked));

        m_window = MakeWindow();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(!QFileInfo::exists(linked), qPrintable(shown));
        QCOMPARE(QFileInfo(usersFile).symLinkTarget(), linked);
        QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
        QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
        const QString said = QStringLiteral("The users file %1 is a link to %2, which cannot be found.")
                                 .arg(QDir::toNativeSeparators(usersFile), QDir::toNativeSeparators(target));
        QVERIFY2(shown.contains(said), qPrintable(shown));
    }

    // The users file is a link onto a logger's volume, to a users file there
    // or to none yet: the program starts as with a users folder on a volume.
    // Nothing is made or written on the volume, nobody logs in, the program
    // says why and ends.
    void aUsersFileLinkOntoAVolumeIsNotWritten_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("to a users file there") << true;
        QTest::newRow("to none there") << false;
    }
    void aUsersFileLinkOntoAVolumeIsNotWritten()
    {
        QFETCH(bool, fileThere);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        const QString target = volume.FilePath(QStringLiteral(".ua.bin"));
        const QString usersFile = UsersFolder() + QStringLiteral("/.ua.bin");
        if (fileThere) {
            m_window = WindowWithUsers();
            QVERIFY(m_window);
            m_window.reset();
            QVERIFY(QFile::rename(usersFile, target));
        } else {
            FreshStart();
            QVERIFY(QDir().mkpath(UsersFolder()));
        }
        QVERIFY(QFile::link(target, usersFile));
        const QByteArray before = ReadBytes(target);
        const QStringList onVolume = QDir(volume.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();

        m_window = MakeWindow();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QCOMPARE(QDir(volume.Path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), onVolume);
        QCOMPARE(ReadBytes(target), before);
        QCOMPARE(QFileInfo(usersFile).symLinkTarget(), target);
        QVERIFY2(shown.contains(QStringLiteral("A logger's own volume is not written: %1")
                                    .arg(QDir::toNativeSeparators(target))),
                 qPrintable(shown));
        QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
        QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
    }
    // The same link to nothing, with user administration switched off, or in
    // a users folder the settings name with a relative link: a site without
    // user administration starts and keeps its audit trail in its own folder;
    // the named folder is refused as the default one. Nothing is made where
    // the link leads.
    void aUsersFileLinkToNothingElsewhere_data()
    {
        QTest::addColumn<bool>("administration");
        QTest::newRow("administration off") << false;
        QTest::newRow("named folder, relative link") << true;
    }
    void aUsersFileLinkToNothingElsewhere()
    {
        QFETCH(bool, administration);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString colleagues = scratch.filePath(QStringLiteral("colleague-ua"));
        QVERIFY(QDir().mkpath(colleagues));
        const QString target = colleagues + QStringLiteral("/.ua.bin");
        const QString folder = administration ? scratch.filePath(QStringLiteral("site-ua")) : UsersFolder();
        const QString usersFile = folder + QStringLiteral("/.ua.bin");
        FreshStart();
        QVariantMap values{{QStringLiteral("modeUAEnable"), administration ? 1 : 0},
                           {QStringLiteral("flagForceModeUA4Dalvier"), 0},
                           {QStringLiteral("appVersion"), QStringLiteral("1.26.14")}};
        if (administration) {
            values.insert(QStringLiteral("modeRemoteFilePathUA"), 1);
            values.insert(QStringLiteral("filePathUA"), folder);
        }
        TestKit::ReplaceStoredSettings(values);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(administration ? QDir(folder).relativeFilePath(target) : target, usersFile));
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();

        m_window = MakeWindow();
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY(QFileInfo(usersFile).isSymLink());
        QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
        if (administration) {
            QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
            const QString said = QStringLiteral("The users file %1 is a link to %2, which cannot be found.")
                                     .arg(QDir::toNativeSeparators(usersFile), QDir::toNativeSeparators(target));
            QVERIFY2(shown.contains(said), qPrintable(shown));
        } else {
            QVERIFY2(TestKit::EndStatuses().isEmpty(), qPrintable(shown));
            QVERIFY(Admin()->AddMessageInAuditTrail(QStringLiteral("Probe entry")));
            QCOMPARE(AuditMessages(Admin(), Clock::Now().date()), QStringList{QStringLiteral("Probe entry")});
        }
        QVERIFY(QDir(colleagues).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestUsersLock)
#include "tst_userslock.moc"