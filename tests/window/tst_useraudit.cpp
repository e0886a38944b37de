// The audit-trail view, Add message, and the Backup and Restore actions of the
// main window.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "ui/windowrules.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
}

class TestUserAudit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    QString MacLine(const char *what) const
    {
        return QString::fromLatin1(what) + QStringLiteral(" Audit Trail: (MAC:") + m_window->m_mainApp->m_netHardwareAddress
               + QStringLiteral(")");
    }

    void LogIn(const QString &name, const QString &password)
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        AnswerLogin(name, password);
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), name);
        TestKit::Prompts().Clear();
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup() { m_window.reset(); }

    void viewShowsTodayAfterEachLine()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        // Yesterday's trail.
        Clock::SetNow(now.addDays(-1));
        QVERIFY(Admin()->AddMessageInAuditTrail(QStringLiteral("yesterday's line")));
        Clock::SetNow(now);
        QPlainTextEdit *view = Form()->m_plainTextEditUserAdminAudit;
        Form()->m_dateEditUserAdminDate->setDate(now.date().addDays(-1));
        QVERIFY(view->toPlainText().contains(QStringLiteral("yesterday's line")));
        QVERIFY(!view->toPlainText().contains(QStringLiteral("Login")));
        m_window->AddStrInAuditTrail(QStringLiteral("a line of today"));
        QVERIFY(view->toPlainText().contains(QStringLiteral("\nLogin\n")));
        QVERIFY(view->toPlainText().contains(QStringLiteral("a line of today")));
        QCOMPARE(Form()->m_dateEditUserAdminDate->date(), now.date().addDays(-1));
        // A day without a trail shows nothing.
        Form()->m_dateEditUserAdminDate->setDate(now.date().addDays(-10));
        QVERIFY(view->toPlainText().isEmpty());
    }

    void addMessage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("line");
        const QString long600 = QString(500, QLatin1Char('a')) + QString(100, QLatin1Char('b'));
        const QString first512 = long600.left(512);
        QTest::newRow("600 characters pasted") << long600 << first512 << "Message: " + first512;
        QTest::newRow("two lines") << "first line\nsecond line" << "first line\nsecond line"
                                   << "Message: first line\\nsecond line";
        QTest::newRow("a line that looks like a header")
            << "ok\n15/06/26 10:00:00 CEST - User: korvo" << "ok\n15/06/26 10:00:00 CEST - User: korvo"
            << "Message: ok\\n15/06/26 10:00:00 CEST - User: korvo";
    }
    void addMessage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, line);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QPlainTextEdit *message = Form()->m_plainTextEditUserAdminMessage;
        QPushButton *add = Form()->m_pushButtonUserAdminAddAuditMessage;
        QVERIFY(!add->isEnabled());
        message->moveCursor(QTextCursor::End);
        message->insertPlainText(typed);  // as a paste does
        QCOMPARE(message->toPlainText(), kept);
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(Audit(), QStringList({"Login", line}));
        QVERIFY(message->toPlainText().isEmpty());
        QVERIFY(!add->isEnabled());
        QVERIFY(Form()->m_plainTextEditUserAdminAudit->toPlainText().contains(line));
    }

    // A message whose entry the disk does not confirm (the trail's sync
    // refused): the trail keeps its bytes, the user is told, the message stays
    // in the field; added again, it is recorded once.
    void addMessageTheDiskDoesNotConfirm()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        const QString trail = Admin()->AuditFilePath(Clock::Now().date());
        const QByteArray before = ReadBytes(trail);
        Form()->m_plainTextEditUserAdminMessage->setPlainText(QStringLiteral("hello"));
        {
            FailAt::Fault fault(Admin()->m_folder, QStringLiteral("sync"), QStringLiteral("every"));
            QVERIFY(fault.Armed());
            Form()->m_pushButtonUserAdminAddAuditMessage->click();
            QVERIFY(fault.Failed() > 0);
        }
        QCOMPARE(ReadBytes(trail), before);
        QCOMPARE(Form()->m_plainTextEditUserAdminMessage->toPlainText(), QStringLiteral("hello"));
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(said.first()));

        TestKit::Prompts().Clear();
        Form()->m_pushButtonUserAdminAddAuditMessage->click();
        QCOMPARE(Audit(), QStringList({"Login", "Message: hello"}));
        QVERIFY(Form()->m_plainTextEditUserAdminMessage->toPlainText().isEmpty());
    }

    void typingOverTheLimitDropsTheNewCharacter()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QPlainTextEdit *message = Form()->m_plainTextEditUserAdminMessage;
        message->setPlainText(QString(512, QLatin1Char('x')));
        QTextCursor cursor = message->textCursor();
        cursor.setPosition(10);
        message->setTextCursor(cursor);
        message->insertPlainText(QStringLiteral("Y"));
        QCOMPARE(message->toPlainText(), QString(512, QLatin1Char('x')));
    }

    void nonAdministratorRefused_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("Add message") << "add";
        QTest::newRow("Backup") << "backup";
        QTest::newRow("Restore") << "restore";
    }
    void nonAdministratorRefused()
    {
        QFETCH(QString, action);
        LogIn(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        QVERIFY(!Form()->m_actionUserAdminBackup->isVisible());
        QVERIFY(!Form()->m_actionUserAdminRestore->isVisible());
        QTemporaryDir target;
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_plainTextEditUserAdminMessage->setPlainText(QStringLiteral("hello"));
        if (action == QLatin1String("add"))
            m_window->on_m_pushButtonUserAdminAddAuditMessage_clicked();
        else if (action == QLatin1String("backup"))
            m_window->on_m_actionUserAdminBackup_triggered();
        else
            m_window->on_m_actionUserAdminRestore_triggered();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{WindowRules::RefusedText()});
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("folder")).isEmpty());
        QCOMPARE(Audit(), QStringList{"Login"});
        QVERIFY(QDir(target.path()).isEmpty());
        QVERIFY(TestKit::EndStatuses().isEmpty());
    }

    void backup_data()
    {
        QTest::addColumn<QString>("choice");  // "cancel", "folder", "missing"
        QTest::addColumn<QString>("message");  // how the box begins
        QTest::newRow("cancelled") << "cancel" << "";
        QTest::newRow("success") << "folder" << "Backup done.\n%1\nSuccess";
        QTest::newRow("target missing") << "missing" << "Backup Failed.\nError\n";
    }
    void backup()
    {
        QFETCH(QString, choice);
        QFETCH(QString, message);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QVERIFY(Form()->m_actionUserAdminBackup->isVisible());
        QTemporaryDir target;
        const QString folder = choice == QLatin1String("missing") ? target.path() + QStringLiteral("/nowhere")
                                                                   : target.path();
        if (choice != QLatin1String("cancel"))
            TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("folder")),
                 QStringList{"VexloManager Backup Destination Path"});
        // The line follows the backup and says how it ended.
        const QString outcome = choice == QLatin1String("cancel") ? QStringLiteral(" Cancelled")
                                : choice == QLatin1String("folder") ? " " + folder + ": Success"
                                                                    : " " + folder + ": Failed";
        QCOMPARE(Audit(), QStringList({"Login", MacLine("Backup") + outcome}));
        const QStringList messages = TestKit::Prompts().Texts();
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(QDir(target.path()).isEmpty());
            return;
        }
        QCOMPARE(messages.size(), 1);
        if (choice == QLatin1String("folder")) {
            QCOMPARE(messages.at(0), message.arg(folder));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/ua.bin")));
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/check.txt")));
        } else {
            QVERIFY(messages.at(0).startsWith(message));
            QVERIFY(messages.at(0).size() > message.size());  // the reason follows
            QVERIFY(!QFileInfo::exists(folder));
        }
    }

    // A backup whose copies the disk does not confirm (every sync in the
    // target refused, as a failing stick or network folder answers) is no
    // success: the box and the trail say it failed, with the system's reason;
    // the same backup made again succeeds.
    void backupTheDiskDoesNotConfirmFails()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QTemporaryDir target;
        const QString folder = target.path();
        {
            FailAt::Fault fault(folder, QStringLiteral("sync"), QStringLiteral("every"));
            QVERIFY(fault.Armed());
            TestKit::Prompts().AnswerFile(folder);
            Form()->m_actionUserAdminBackup->trigger();
            QVERIFY(fault.Failed() > 0);
        }
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).startsWith(QStringLiteral("Backup Failed.\nError\n")), qPrintable(messages.at(0)));
        QVERIFY2(messages.at(0).contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(messages.at(0)));
        QCOMPARE(Audit().last(), MacLine("Backup") + " " + folder + ": Failed");

        TestKit::Prompts().Clear();
        TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder + "\nSuccess"});
        QCOMPARE(Audit().last(), MacLine("Backup") + " " + folder + ": Success");
    }

    // A backup made again into the folder of an earlier one (the stick the lab
    // backs up to every week), whose copies the disk refuses, fails with the
    // system's reason and leaves the earlier backup there whole: the same
    // files, the same bytes, still restorable; nothing of the failed one is
    // left behind. Made again on a sound disk, it succeeds.
    void aFailedBackupKeepsTheEarlierOne_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        QTest::newRow("first copy's write, failing medium") << "write" << "1" << "EIO";
        QTest::newRow("first copy's write, disk full") << "write" << "1" << "ENOSPC";
        QTest::newRow("second copy's write, disk full") << "write" << "2" << "ENOSPC";
        QTest::newRow("first copy made, read-only file system") << "create" << "1" << "EROFS";
        QTest::newRow("first copy's sync") << "sync" << "1" << "EIO";
        QTest::newRow("every sync") << "sync" << "every" << "EIO";
        // The earlier check file goes first, so that a backup cut short never
        // looks complete: its removal refused.
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            QTest::addRow("earlier check file's removal, %s", error) << "unlink" << "1" << error;
    }
    void aFailedBackupKeepsTheEarlierOne()
    {
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QTemporaryDir target;
        const QString folder = target.path();
        const auto files = [&folder]() {
            QMap<QString, QByteArray> found;
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
                found.insert(name, ReadBytes(QDir(folder).filePath(name)));
            return found;
        };
        TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder + "\nSuccess"});
        TestKit::Prompts().Clear();
        const QMap<QString, QByteArray> earlier = files();
        // Since then the trail grew and a user's password changed: both copies
        // differ from the earlier backup's.
        QVERIFY(m_window->AddStrInAuditTrail(QStringLiteral("after the first backup")));
        const int tom = Admin()->SearchForUserName(QStringLiteral("tom"));
        QVERIFY(tom >= 0);
        QVERIFY(Admin()->SetUserPassword(tom, QStringLiteral("Tom2pw")));
        QVERIFY(ReadBytes(Admin()->m_usersFile) != earlier.value(QStringLiteral("ua.bin")));
        {
            FailAt::Fault fault(folder, call, at, error);
            QVERIFY(fault.Armed());
            TestKit::Prompts().AnswerFile(folder);
            Form()->m_actionUserAdminBackup->trigger();
            QVERIFY(fault.Failed() > 0);
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.at(0).startsWith(QStringLiteral("Backup Failed.\nError\n")), qPrintable(said.at(0)));
        const int code = error == QLatin1String("ENOSPC") ? ENOSPC : error == QLatin1String("EROFS") ? EROFS : EIO;
        QVERIFY2(said.at(0).contains(QString::fromLocal8Bit(std::strerror(code))), qPrintable(said.at(0)));
        QCOMPARE(Audit().last(), MacLine("Backup") + " " + folder + ": Failed");
        const QMap<QString, QByteArray> left = files();
        QCOMPARE(left.keys(), earlier.keys());
        for (const QString &name : earlier.keys())
            QVERIFY2(left.value(name) == earlier.value(name), qPrintable(name + " is not the earlier backup's"));
        QVERIFY2(Admin()->CheckRestoreIntegrity(folder), qPrintable(Admin()->ErrorText()));

        TestKit::Prompts().Clear();
        TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder + "\nSuccess"});
        QCOMPARE(ReadBytes(folder + QStringLiteral("/ua.bin")), ReadBytes(Admin()->m_usersFile));
    }

    // The files of a backup and the days a restore adds are named by the
    // program: a link standing at such a name, wherever it leads, is refused
    // before anything is written, and the file it leads to stays as it was.
    void backupAndRestoreNeverWriteThroughALink_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");   // the link's name in the folder written
        QTest::addColumn<bool>("dangling");  // the link leads to nothing
        QTest::newRow("backup, ua.bin, to a file") << "Backup" << "ua.bin" << false;
        QTest::newRow("backup, ua.bin, to nothing") << "Backup" << "ua.bin" << true;
        QTest::newRow("backup, a day, to a file") << "Backup" << "VexloManagerAudit-260614.txt" << false;
        QTest::newRow("restore, a day, to nothing") << "Restore" << ".VexloManagerAudit-260614.txt" << true;
    }
    void backupAndRestoreNeverWriteThroughALink()
    {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(bool, dangling);
        // Yesterday's day, in the users folder and so in the backup.
        Clock::SetNow(now.addDays(-1));
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Clock::SetNow(now);
        QTemporaryDir target, elsewhere;
        const QString aimed = elsewhere.path() + QStringLiteral("/kept.txt");
        if (!dangling) {
            QFile file(aimed);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("someone else's file");
        }
        CUserAdmin *admin = Admin();
        QString folder = target.path();
        if (action == "Restore") {
            TestKit::Prompts().AnswerFile(target.path());
            Form()->m_actionUserAdminBackup->trigger();
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            TestKit::Prompts().Clear();
            // The day is gone from the users folder; a link stands at its name.
            QVERIFY(QFile::remove(admin->m_folder + QLatin1Char('/') + name));
            QVERIFY(QFile::link(aimed, admin->m_folder + QLatin1Char('/') + name));
        } else {
            QVERIFY(QFile::link(aimed, folder + QLatin1Char('/') + name));
        }
        const QByteArray users = ReadBytes(admin->m_usersFile);
        TestKit::Prompts().AnswerFile(folder);
        (action == "Backup" ? Form()->m_actionUserAdminBackup : Form()->m_actionUserAdminRestore)->trigger();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString said = TestKit::Prompts().Texts().at(0);
        QVERIFY2(said.startsWith(action + QStringLiteral(" Failed.\nError\n")), qPrintable(said));
        QVERIFY2(said.contains(name), qPrintable(said));
        QCOMPARE(Audit().last(), MacLine(qPrintable(action)) + " " + folder + ": Failed");
        QCOMPARE(QFileInfo::exists(aimed), !dangling);
        if (!dangling)
            QCOMPARE(ReadBytes(aimed), QByteArray("someone else's file"));
        QCOMPARE(ReadBytes(admin->m_usersFile), users);
        QVERIFY(m_window->isVisible());
    }

    // The users folder itself, or a folder inside it, is refused with its reason
    // before anything is written; a backup elsewhere still succeeds afterwards.
    void backupIntoTheUsersFolder_data()
    {
        QTest::addColumn<QString>("inside");
        QTest::newRow("the users folder") << "";
        QTest::newRow("a folder inside it") << "/copies";
    }
    void backupIntoTheUsersFolder()
    {
        QFETCH(QString, inside);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        const QString users = Admin()->m_folder;
        const QString folder = users + inside;
        QVERIFY(QDir().mkpath(folder));
        auto listing = [&users]() {
            QStringList names;
            QDirIterator it(users, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                names << it.next();
            names.sort();
            return names;
        };
        const QStringList before = listing();
        TestKit::Prompts().AnswerFile(folder);
        Form()->m_actionUserAdminBackup->trigger();
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).startsWith(QStringLiteral("Backup Failed.\nError\n")), qPrintable(messages.at(0)));
        QVERIFY2(messages.at(0).contains(QStringLiteral("user administration folder")), qPrintable(messages.at(0)));
        QCOMPARE(listing(), before);

        TestKit::Prompts().Clear();
        QTemporaryDir target;
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + target.path() + "\nSuccess"});
    }

    // A logger's volume is no backup folder: refused with the reason before
    // anything is written there, the attempt audited as failed.
    void backupOntoALoggersVolume()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), QByteArray(512, '\x55')));
        const QString root = volume.Path().chopped(1);
        const QMap<QString, QByteArray> before = volumes.Snapshot();
        TestKit::Prompts().AnswerFile(root);
        Form()->m_actionUserAdminBackup->trigger();
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).startsWith(QStringLiteral("Backup Failed.\nError\n")), qPrintable(messages.at(0)));
        QVERIFY2(messages.at(0).contains(QStringLiteral("A logger's own volume is not written")),
                 qPrintable(messages.at(0)));
        QCOMPARE(volumes.Snapshot(), before);
        QCOMPARE(volumes.Folders().size(), 1);
        QCOMPARE(Audit(), QStringList({"Login", MacLine("Backup") + " " + root + ": Failed"}));
    }

    // A backup whose users file this program cannot use (damaged, a newer
    // layout, texts no program writes, or no user who can log in) passes the
    // byte sum when its check.txt was made for it. Restored, it would leave
    // nobody able to log in: nothing is restored, and the reason is said.
    void restoreOfAnUnusableUsersFile_data()
    {
        QTest::addColumn<QString>("usersFile");
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("a name of megabytes") << "long name";
        QTest::newRow("only removed users") << "only removed";
        QTest::newRow("no record") << "empty list";
    }
    void restoreOfAnUnusableUsersFile()
    {
        QFETCH(QString, usersFile);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QTemporaryDir target;
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_actionUserAdminBackup->trigger();
        TestKit::Prompts().Clear();
        const QString backupUsers = target.path() + QStringLiteral("/ua.bin");
        CUserAdmin *admin = Admin();
        if (usersFile == "damaged") {
            QFile file(backupUsers);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray::fromHex("7fffffff0041"));
        } else {
            const QList<userStruct> users = admin->m_users, removed = admin->m_removedUsers;
            if (usersFile == "long name")
                admin->m_users[1].lastName = QString(1000000, QLatin1Char('m'));
            else
                admin->m_users.clear();
            if (usersFile == "empty list")
                admin->m_removedUsers.clear();
            QVERIFY(admin->SaveUA(backupUsers));
            admin->m_users = users;
            admin->m_removedUsers = removed;
        }
        // check.txt made for the files as they are now.
        quint32 total = 0;
        for (const QString &name : QDir(target.path()).entryList({"ua.bin", "VexloManagerAudit-*.txt"}, QDir::Files)) {
            QFile file(target.path() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const char byte : file.readAll())
                total += quint32(qint32(qint8(byte)));
        }
        QFile check(target.path() + QStringLiteral("/check.txt"));
        QVERIFY(check.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check.write(QByteArray::number(~total, 16).toUpper());
        check.close();
        QVERIFY(admin->CheckRestoreIntegrity(target.path()));

        const QByteArray live = ReadBytes(admin->m_usersFile);
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString said = TestKit::Prompts().Texts().at(0);
        QVERIFY2(said.startsWith(QStringLiteral("Restore Failed.\nError\nNothing was restored: ")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(backupUsers)), qPrintable(said));
        QVERIFY(m_window->isVisible());
        QCOMPARE(Audit().last(), MacLine("Restore") + " " + target.path() + ": Failed");
        // The users file is as it was: korvo still logs in, at the next start too.
        QCOMPARE(ReadBytes(admin->m_usersFile), live);
        m_window.reset();
        TestKit::Prompts().Clear();
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window = MakeWindow();
        QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("korvo"));
    }

    void restore()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QTemporaryDir target;
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_actionUserAdminBackup->trigger();
        TestKit::Prompts().Clear();

        // tom is removed for good after the backup.
        QVERIFY(Admin()->RemoveUser(2));
        QVERIFY(Admin()->RemoveUser(Admin()->m_users.size() + 1));
        QCOMPARE(Admin()->SearchForUserName(QStringLiteral("tom")), -1);

        // A folder without a backup: the reason, nothing else.
        QTemporaryDir empty;
        TestKit::Prompts().AnswerFile(empty.path());
        Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(TestKit::Prompts().Texts().at(0).startsWith(QStringLiteral("Restore Failed.\nError\n")));
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QVERIFY(m_window->isVisible());
        TestKit::Prompts().Clear();

        // Cancelled: the attempt's line only.
        Form()->m_actionUserAdminRestore->trigger();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Audit().mid(Audit().size() - 2),
                 QStringList({MacLine("Restore") + " " + empty.path() + ": Failed", MacLine("Restore") + " Cancelled"}));

        // Today's entries since the backup stay, and the restore's own line is
        // written after it ran, into the day file it kept.
        const QStringList today = Audit();
        TestKit::Prompts().AnswerFile(target.path());
        Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{"Restore done.\n" + target.path() + "\nSuccess\nRestart the Application..."});
        // The program ends through the normal close, not at once.
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QVERIFY(!m_window->isVisible());
        const QString restoreLine = MacLine("Restore") + " " + target.path() + ": Success, restored: .ua.bin";
        QCOMPARE(Audit(), today + QStringList{restoreLine});

        // The next start uses the restored users; korvo's logout was audited
        // when the program ended.
        m_window.reset();
        TestKit::Prompts().Clear();
        AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        m_window = MakeWindow();
        QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("tom"));
        const QStringList after = Audit();
        QCOMPARE(after.mid(after.size() - 3), QStringList({restoreLine, "Logout", "Login"}));
        const QStringList users = AuditUsers(Admin(), Clock::Now().date());
        QCOMPARE(users.size(), after.size());
        QCOMPARE(users.at(users.size() - 2), users.at(users.size() - 3));  // korvo's restore, korvo's logout
        QVERIFY(users.last() != users.at(users.size() - 2));                // tom's login
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestUserAudit)
#include "tst_useraudit.moc"
