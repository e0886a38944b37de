// Backup and Restore of the users folder run beside the window: its timers keep
// ticking and the progress shows while a large trail is copied, what would
// conflict waits or is refused with its reason, closing the window lets the
// work end whole, and the files and trail lines are those the user
// administration writes on the window's thread.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"
#include "window/loopturns.h"

#include "platform/besidework.h"

#include <QLabel>
#include <QLockFile>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <sys/stat.h>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
// Days of trail before today, each of this many bytes: some megabytes in
// hundreds of files, each copied, synced and read back.
constexpr int kDays = 300;
constexpr int kDayBytes = 40 * 1024;
constexpr int kWaitMs = 600000;

QString DayName(const QDate &date, bool live)
{
    return (live ? QStringLiteral(".") : QString()) + QStringLiteral("VexloManagerAudit-")
           + date.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".txt");
}

// Every file of folder by name, with its bytes.
QMap<QString, QByteArray> Files(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadBytes(folder + QLatin1Char('/') + name));
    return files;
}

}  // namespace

class TestBesideBackup : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    BesideWork *Beside() const { return m_window->m_beside; }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    QString Failure() const { return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text(); }
    QString MacLine(const char *what) const
    {
        return QString::fromLatin1(what) + QStringLiteral(" Audit Trail: (MAC:")
               + m_window->m_mainApp->m_netHardwareAddress + QStringLiteral(")");
    }
    bool WaitForTheWork() { return QTest::qWaitFor([this]() { return !Beside()->Busy(); }, kWaitMs); }
    QString LockPath() const { return Admin()->m_usersFile + QStringLiteral(".lock"); }

    // korvo logged in, and a trail of kDays days before today in the users
    // folder beside today's.
    void LogInWithALargeTrail()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        QByteArray day;
        while (day.size() < kDayBytes)
            day += "15/06/26 09:00:00 CEST - User: korvo (First korvo Last korvo)\nSave file: /home/data/LOG.vxl\n\n";
        for (int i = 1; i <= kDays; ++i) {
            QFile file(Admin()->m_folder + QLatin1Char('/') + DayName(now.date().addDays(-i), true));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(day.left(kDayBytes - i)), qint64(kDayBytes - i));
        }
    }
    // A backup of the users folder as it is now into folder, by the user
    // administration on this thread; the window's own trail is not touched.
    void DirectBackup(const QString &folder) { QVERIFY2(Admin()->Backup(folder), qPrintable(Admin()->ErrorText())); }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        BesideWork::WaitForEachRun(false);
    }
    void cleanupTestCase() { BesideWork::WaitForEachRun(true); }
    void init() { Clock::SetNow(now); }
    void cleanup()
    {
        m_window.reset();
        TestKit::Prompts().Clear();
    }

    // The backup of a large trail: the action returns at once, the window's
    // timer keeps ticking, the bar names the work once it runs a second, and
    // the folder holds the bytes the user administration writes here, the
    // trail the same line.
    void backupRunsBesideTheWindow()
    {
        LogInWithALargeTrail();
        QTemporaryDir direct, beside;
        DirectBackup(direct.path());
        const QStringList before = Audit();
        QProgressBar *bar = m_window->statusBar()->findChild<QProgressBar *>();
        QVERIFY(bar);
        BarSeen seen(bar);
        const QList<int> &shown = seen.values;
        const QStringList &formats = seen.formats;
        QElapsedTimer took;
        took.start();
        LoopTurns ticks(Beside(), 100);
        TestKit::Prompts().AnswerFile(beside.path());
        Form()->m_actionUserAdminBackup->trigger();
        QVERIFY2(Beside()->Busy(), "the backup held the window until it ended");
        QVERIFY(WaitForTheWork());
        QVERIFY2(ticks.Turns() > 0, "the window's timer did not tick while the backup ran");
        if (took.elapsed() > 2 * BesideWork::kShowAfterMs) {
            QVERIFY(!shown.isEmpty());
            QVERIFY2(formats.first().startsWith(QStringLiteral("User / Admin Backup ")), qPrintable(formats.first()));
            QCOMPARE(shown.last(), 100);
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY(shown.at(i) >= shown.at(i - 1));
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + beside.path() + "\nSuccess"});
        QCOMPARE(Audit(), before + QStringList{MacLine("Backup") + " " + beside.path() + ": Success"});
        const QMap<QString, QByteArray> expected = Files(direct.path()), written = Files(beside.path());
        QCOMPARE(written.size(), kDays + 3);  // the days, today, ua.bin and check.txt
        QCOMPARE(written.keys(), expected.keys());
        for (const QString &name : expected.keys())
            QVERIFY2(written.value(name) == expected.value(name), qPrintable(name));
    }

    // While a restore runs (here waiting for the users file's lock another
    // program holds), its progress shows, what would conflict with it is
    // refused or waits with the reason said, and once it ends the logout
    // asked for meanwhile follows its line.
    void conflictsWaitForTheRestore_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("said");  // where the reason shows: "status" or "box"
        QTest::newRow("another backup") << "m_actionUserAdminBackup" << "status";
        QTest::newRow("another restore") << "m_actionUserAdminRestore" << "status";
        QTest::newRow("a new user") << "new user" << "box";
        QTest::newRow("a message for the trail") << "message" << "status";
        QTest::newRow("logout") << "m_actionUserAdminLogout" << "status";
        QTest::newRow("automatic logout") << "countdown" << "status";
    }
    void conflictsWaitForTheRestore()
    {
        QFETCH(QString, way);
        QFETCH(QString, said);
        LogInWithALargeTrail();
        QTemporaryDir backup;
        DirectBackup(backup.path());
        const QByteArray users = ReadBytes(Admin()->m_usersFile);
        // Two days gone from the users folder: the restore adds them.
        const QStringList lost{DayName(now.date().addDays(-3), true), DayName(now.date().addDays(-200), true)};
        for (const QString &name : lost)
            QVERIFY(QFile::remove(Admin()->m_folder + QLatin1Char('/') + name));
        const QStringList before = Audit();

        QLockFile other(LockPath());
        QVERIFY(other.tryLock(0));
        QProgressBar *bar = m_window->statusBar()->findChild<QProgressBar *>();
        TestKit::Prompts().AnswerFile(backup.path());
        Form()->m_actionUserAdminRestore->trigger();
        QVERIFY2(Beside()->Busy(), "the restore held the window until it ended");
        TestKit::Prompts().Clear();
        const QString reason = QStringLiteral("Please wait: User / Admin Restore is not finished yet.");

        if (way == QLatin1String("countdown")) {
            Admin()->m_timeOutCountdown = 1;
            QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
            QVERIFY(Admin()->m_logoutRequest);
        } else if (QAction *action = m_window->findChild<QAction *>(way)) {
            TestKit::Prompts().AnswerFile(backup.path());
            action->trigger();
        } else if (way == QLatin1String("message")) {
            Form()->m_plainTextEditUserAdminMessage->setPlainText(QStringLiteral("hello"));
            Form()->m_pushButtonUserAdminAddAuditMessage->click();
            QCOMPARE(Form()->m_plainTextEditUserAdminMessage->toPlainText(), QStringLiteral("hello"));
        } else {
            // korvo's row shown: the tab offers a new user.
            Form()->m_listWidgetUserAdminList->setCurrentRow(0);
            QVERIFY(Form()->m_pushButtonUserAdminNew->isEnabled());
            Form()->m_pushButtonUserAdminNew->click();
        }
        Pump();
        QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("korvo"));
        if (said == QLatin1String("box")) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{reason});
        } else {
            QCOMPARE(Failure(), reason);
            // Nothing was asked: no folder for another backup or restore.
            QVERIFY(TestKit::Prompts().Texts(QStringLiteral("folder")).isEmpty());
        }
        QCOMPARE(ReadBytes(Admin()->m_usersFile), users);
        QCOMPARE(Audit(), before);
        // The bar shows the restore by name once it has run a second.
        QTRY_VERIFY_WITH_TIMEOUT(bar->format().startsWith(QStringLiteral("User / Admin Restore ")), 10000);
        QVERIFY(Beside()->Busy());

        TestKit::Prompts().Clear();
        other.unlock();
        QVERIFY(WaitForTheWork());
        const QString restoreLine = MacLine("Restore") + " " + backup.path()
                                    + ": Success, restored: " + QStringList{lost.at(1), lost.at(0), ".ua.bin"}.join(", ");
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{"Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application..."});
        QVERIFY(!m_window->isVisible());
        for (const QString &name : lost)
            QCOMPARE(ReadBytes(Admin()->m_folder + QLatin1Char('/') + name),
                     ReadBytes(backup.path() + QLatin1Char('/') + name.mid(1)));
        QCOMPARE(ReadBytes(Admin()->m_usersFile), ReadBytes(backup.path() + QStringLiteral("/ua.bin")));
        QStringList after = before + QStringList{restoreLine};
        Pump();
        if (way.contains(QLatin1String("Logout")) || way == QLatin1String("countdown"))
            after << (way == QLatin1String("countdown") ? QStringLiteral("Auto Logout") : QStringLiteral("Logout"));
        QCOMPARE(Audit(), after);
    }

    // Closing the window while the work runs lets it end whole: the files are
    // written, the outcome said and its line in the trail before the program
    // goes.
    void closingLetsTheWorkEndWhole_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("backup") << false;
        QTest::newRow("restore") << true;
    }
    void closingLetsTheWorkEndWhole()
    {
        QFETCH(bool, restore);
        LogInWithALargeTrail();
        QTemporaryDir direct, target;
        DirectBackup(direct.path());
        const QString folder = Admin()->m_folder;
        const QString today = folder + QLatin1Char('/') + DayName(now.date(), true);
        const QString lost = DayName(now.date().addDays(-7), true);
        if (restore) {
            DirectBackup(target.path());
            QVERIFY(QFile::remove(folder + QLatin1Char('/') + lost));
        }
        const QStringList before = Audit();
        // The restore waits for the users file's lock until after the window
        // began to close.
        auto other = std::make_unique<QLockFile>(LockPath());
        QVERIFY(other->tryLock(0));
        if (!restore)
            other->unlock();
        TestKit::Prompts().AnswerFile(target.path());
        (restore ? Form()->m_actionUserAdminRestore : Form()->m_actionUserAdminBackup)->trigger();
        QVERIFY(Beside()->Busy());
        const QString line = restore ? MacLine("Restore") + " " + target.path() + ": Success, restored: " + lost + ", .ua.bin"
                                     : MacLine("Backup") + " " + target.path() + ": Success";
        std::thread release([&other]() {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            other->unlock();
        });
        m_window.reset();
        release.join();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY2(TestKit::Prompts().Texts().at(0).startsWith(restore ? "Restore done." : "Backup done."),
                 qPrintable(TestKit::Prompts().Texts().at(0)));
        const QByteArray trail = ReadBytes(today);
        QVERIFY2(trail.contains(line.toUtf8()), trail.right(600).constData());
        // After what the trail held when the work began.
        QVERIFY(trail.indexOf(line.toUtf8()) > trail.indexOf(before.last().toUtf8()));
        if (restore) {
            QCOMPARE(ReadBytes(folder + QLatin1Char('/') + lost), ReadBytes(target.path() + QLatin1Char('/') + lost.mid(1)));
            QCOMPARE(ReadBytes(folder + QStringLiteral("/.ua.bin")), ReadBytes(target.path() + QStringLiteral("/ua.bin")));
        } else {
            const QMap<QString, QByteArray> expected = Files(direct.path()), written = Files(target.path());
            QCOMPARE(written.keys(), expected.keys());
            for (const QString &name : expected.keys())
                QVERIFY2(written.value(name) == expected.value(name), qPrintable(name));
        }
    }

    // A backup holds the users file and the trail: password hashes and
    // records. Written through the menu into a folder the user chose, its
    // files are this user's alone unless the folder is one a group shares
    // (its setgid bit, or a group other than the user's own let write while
    // not every account is), where the umask and the folder's group decide:
    // a copy replacing one left there is made afresh, whatever mode (another
    // account's, open to every account) the one before had.
    void backupFilesAreTheUsersAlone_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("earlier");  // mode of copies left there before; 0: none
        QTest::addColumn<int>("fileMode");
        QTest::newRow("own folder, umask 022") << 0755 << 022 << 0 << 0600;
        QTest::newRow("own folder, umask 002") << 0755 << 002 << 0 << 0600;
        QTest::newRow("own folder closed, umask 022") << 0700 << 022 << 0 << 0600;
        QTest::newRow("every account's folder") << 01777 << 022 << 0 << 0600;
        QTest::newRow("group's setgid folder, umask 002") << 02770 << 002 << 0 << 0664;
        QTest::newRow("group's setgid folder, umask 022") << 02750 << 022 << 0 << 0644;
        QTest::newRow("writable by the user's own group, umask 002") << 0775 << 002 << 0 << 0600;
        // A copy replaced is made afresh: it keeps no mode of the one before.
        QTest::newRow("own folder, copies open to every account") << 0755 << 022 << 0666 << 0600;
        QTest::newRow("group's setgid folder, copies open to every account, umask 022")
            << 02770 << 022 << 0666 << 0644;
        QTest::newRow("group's setgid folder, copies open to the group, umask 022") << 02770 << 022 << 0664 << 0644;
        QTest::newRow("group's setgid folder, copies of the owner alone, umask 002") << 02770 << 002 << 0600 << 0664;
    }
    void backupFilesAreTheUsersAlone()
    {
        QFETCH(int, folderMode);
        QFETCH(int, mask);
        QFETCH(int, earlier);
        QFETCH(int, fileMode);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        if (earlier) {
            for (const QString &name : {QStringLiteral("ua.bin"), DayName(now.date(), false)}) {
                QFile copy(QDir(folder).filePath(name));
                QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write("an earlier backup") == 17);
                copy.close();
                QVERIFY(::chmod(QFile::encodeName(copy.fileName()).constData(), mode_t(earlier)) == 0);
            }
        }
        const mode_t before = ::umask(mode_t(mask));
        const auto back = qScopeGuard([before]() { ::umask(before); });
        TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        QVERIFY(WaitForTheWork());
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder + "\nSuccess"});
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(names.contains(QStringLiteral("ua.bin")));
        QVERIFY(names.size() >= 3);  // the users file, today's trail, the check file
        for (const QString &name : names) {
            struct stat seen {};
            QVERIFY(::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &seen) == 0);
            QVERIFY2(int(seen.st_mode & 07777) == fileMode,
                     qPrintable(name + QStringLiteral(" is made 0") + QString::number(seen.st_mode & 07777, 8)));
        }
    }
};

VEXLO_TEST_MAIN(TestBesideBackup)
#include "tst_besidebackup.moc"
