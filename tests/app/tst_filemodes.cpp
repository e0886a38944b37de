// Who may read and write what the program makes. In the user's own folders
// (the default users folder, the settings, the records of unfinished runs)
// the users, the secrets and the trail are the user's alone whatever the
// umask; in a users or production folder a group shares (setgid, umask 002)
// every account of the group appends to the trail and the production log.
// A second account is a child of the test running under another user id in
// the folder's group.
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/unfinishedwrite.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QDateTime kNow(QDate(2026, 6, 15), QTime(10, 0, 0));
// The second account: "nobody", in the group the shared folder belongs to.
constexpr uid_t kOtherAccount = 65534;

int Mode(const QString &path)
{
    struct stat seen {};
    return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 ? int(seen.st_mode & 07777) : -1;
}

gid_t Group(const QString &path)
{
    struct stat seen {};
    return ::lstat(QFile::encodeName(path).constData(), &seen) == 0 ? seen.st_gid : gid_t(-1);
}

QString Modes(const QStringList &paths)
{
    QStringList modes;
    for (const QString &path : paths)
        modes << QFileInfo(path).fileName() + QLatin1Char(' ') + QString::number(Mode(path), 8);
    return modes.join(QStringLiteral(", "));
}

// The group a lab's computers share folders with; any group other than root's.
gid_t SharedGroup()
{
    const struct group *users = ::getgrnam("users");
    return users ? users->gr_gid : gid_t(100);
}

// Sets the process's umask for the guard's lifetime.
class Umask
{
public:
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_before;
};

// A folder a lab's IT shares: setgid, of the shared group, open to it.
bool MakeSharedFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    return QDir().mkpath(path) && ::chown(native.constData(), 0, SharedGroup()) == 0
           && ::chmod(native.constData(), 02775) == 0;
}

// Runs work in a child as the second account of the shared group, under
// umask 002; true when it returned true.
bool AsSecondAccount(const std::function<bool()> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t group = SharedGroup();
        ::umask(002);
        if (::setgroups(1, &group) != 0 || ::setresgid(group, group, group) != 0
            || ::setresuid(kOtherAccount, kOtherAccount, kOtherAccount) != 0)
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program started on the settings values, korvo logged in.
std::unique_ptr<CMainApp> Program(const QVariantMap &settings)
{
    TestKit::StartAfresh();
    if (!settings.isEmpty())
        TestKit::ReplaceStoredSettings(settings);
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_userAdmin->m_enabled = true;
    app->m_userAdmin->SetLoggedUser(0);
    return app;
}

QVariantMap NamedUsersFolder(const QString &folder)
{
    return {{QStringLiteral("appVersion"), QStringLiteral("1.26.14")},
            {QStringLiteral("flagForceModeUA4Dalvier"), 0},
            {QStringLiteral("modeUAEnable"), 1},
            {QStringLiteral("modeRemoteFilePathUA"), 1},
            {QStringLiteral("filePathUA"), folder}};
}

}  // namespace

class TestFileModes : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::SetNow(kNow);
        // The second account passes through the test's folders to the shared ones.
        QVERIFY(::chmod(QFile::encodeName(TestKit::Home()).constData(), 0755) == 0);
    }

    // What a program start, a login line, a settings save and a run's record
    // make, under each umask, in the user's own users folder and in one the
    // preferences name in a folder a group shares. The settings and the
    // records of unfinished runs are always the user's own.
    void madeWithTheirModes_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("file");
        QTest::newRow("own users folder, umask 022") << 022 << false << 0700 << 0600;
        QTest::newRow("own users folder, umask 002") << 002 << false << 0700 << 0600;
        QTest::newRow("shared users folder, umask 022") << 022 << true << 02755 << 0644;
        QTest::newRow("shared users folder, umask 002") << 002 << true << 02775 << 0664;
    }
    void madeWithTheirModes()
    {
        QFETCH(int, umask);
        QFETCH(bool, shared);
        QFETCH(int, folder);
        QFETCH(int, file);
        const Umask mask(mode_t(umask & 0777));
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString share = lab.filePath(QStringLiteral("share"));
        QVERIFY(MakeSharedFolder(share));
        const QString named = share + QStringLiteral("/users");
        auto app = Program(shared ? NamedUsersFolder(named) : QVariantMap());
        CUserAdmin *admin = app->m_userAdmin;
        QCOMPARE(admin->m_folder, shared ? named : TestKit::Home() + QStringLiteral("/.VexloManagerUA"));
        QVERIFY2(admin->AddMessageInAuditTrail(QStringLiteral("Login")), qPrintable(admin->ErrorText()));
        const QString users = admin->m_usersFile;
        const QString trail = admin->AuditFilePath(kNow.date());
        const QString expected = QStringLiteral("%1 %2, .ua.bin %3, %4 %3")
                                     .arg(QFileInfo(admin->m_folder).fileName(), QString::number(folder, 8),
                                          QString::number(file, 8), QFileInfo(trail).fileName());
        QCOMPARE(Modes({admin->m_folder, users, trail}), expected);
        if (shared) {
            for (const QString &path : {admin->m_folder, users, trail})
                QCOMPARE(Group(path), SharedGroup());
        }

        // The settings, with the certificate FTP password in them.
        app->m_settings.calCertFtpPass = QStringLiteral("ftp secret");
        QVERIFY(app->m_file->SaveSetting(&app->m_settings));
        const QString settings = SettingsStore::OwnFile();
        QCOMPARE(Mode(QFileInfo(settings).absolutePath()), 0700);
        QCOMPARE(Mode(settings), 0600);

        // A run's record, kept until its line is written.
        UnfinishedWrite run;
        QString error;
        QVERIFY2(run.Begin(QStringLiteral("Configure failed: XQ8A0001"), admin->LoggedAuditUser(), &error),
                 qPrintable(error));
        const QStringList records = QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.json*")},
                                                                             QDir::Files | QDir::Hidden);
        QCOMPARE(records.size(), 2);  // the record and its lock
        QCOMPARE(Mode(UnfinishedWrite::Folder()), 0700);
        for (const QString &name : records)
            QCOMPARE(Mode(UnfinishedWrite::Folder() + QLatin1Char('/') + name), 0600);
        run.End();
    }

    // What the program makes in folders the user chose (the data files'
    // sub-folder, the production folder's records of given serials) follows
    // the umask and, in a folder a group shares, the folder's group; a backup
    // of the users folder (password hashes and records) is the user's alone
    // unless its folder is one a group shares; what it makes in its own data
    // folder (a firmware download) is the user's alone.
    void madeInChosenFolders_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("file");
        QTest::newRow("plain folder, umask 022") << 022 << false << 0755 << 0644;
        QTest::newRow("plain folder, umask 002") << 002 << false << 0775 << 0664;
        QTest::newRow("shared folder, umask 022") << 022 << true << 02755 << 0644;
        QTest::newRow("shared folder, umask 002") << 002 << true << 02775 << 0664;
    }
    void madeInChosenFolders()
    {
        QFETCH(int, umask);
        QFETCH(bool, shared);
        QFETCH(int, folder);
        QFETCH(int, file);
        const Umask mask(mode_t(umask & 0777));
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString chosen = lab.filePath(QStringLiteral("chosen"));
        if (shared)
            QVERIFY(MakeSharedFolder(chosen));
        else
            QVERIFY(QDir().mkpath(chosen) && ::chmod(QFile::encodeName(chosen).constData(), 0777 & ~umask) == 0);
        auto app = Program(QVariantMap());
        CUserAdmin *admin = app->m_userAdmin;
        QVERIFY2(admin->AddMessageInAuditTrail(QStringLiteral("Login")), qPrintable(admin->ErrorText()));

        // The data files' sub-folder of the day.
        app->m_settings.HomePath = chosen;
        app->m_settings.subFolder = SubFolder::Date;
        const QString day = app->HomePathOf(nullptr);
        QCOMPARE(day, chosen + QStringLiteral("/20260615"));
        QCOMPARE(QString::number(Mode(day), 8), QString::number(folder, 8));

        // A backup of the users folder into a folder of its own.
        const QString backup = chosen + QStringLiteral("/backup");
        QVERIFY(QDir().mkdir(backup));
        QVERIFY2(admin->WriteBackup(backup), qPrintable(admin->ErrorText()));
        const QStringList names = QDir(backup).entryList(QDir::Files | QDir::Hidden);
        QVERIFY(!names.isEmpty());
        for (const QString &name : names)
            QCOMPARE(QString::number(Mode(backup + QLatin1Char('/') + name), 8),
                     QString::number(shared ? file : 0600, 8));
        if (shared) {
            QCOMPARE(Group(day), SharedGroup());
            for (const QString &name : names)
                QCOMPARE(Group(backup + QLatin1Char('/') + name), SharedGroup());
        }

        // A firmware download, in the program's own data folder.
        const QString download = app->WriteDownloadedFile(13, QStringLiteral("q4Lcd_1_05a.vxf"),
                                                          admin->LoggedAuditUser(), QByteArray("image"));
        QVERIFY(!download.isEmpty());
        QCOMPARE(Mode(CMainApp::DownloadFolder()), 0700);
        QCOMPARE(Mode(download), 0600);
    }

    // Own folders an earlier version made open to every account are closed
    // at the next start; a mode set on purpose stays.
    void ownFolderLeftOpen_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("made under umask 022") << 0755 << 0700;
        QTest::newRow("made under umask 002") << 0775 << 0700;
        QTest::newRow("closed to others on purpose") << 0750 << 0750;
        QTest::newRow("a group's, setgid") << 02770 << 02770;
    }
    void ownFolderLeftOpen()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        TestKit::StartAfresh();
        const QString folder = TestKit::Home() + QStringLiteral("/.VexloManagerUA");
        const QString settingsFolder = QFileInfo(SettingsStore::OwnFile()).absolutePath();
        for (const QString &path : {folder, settingsFolder}) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
        }
        auto app = std::make_unique<CMainApp>(nullptr);
        QVERIFY(app->m_file->SaveSetting(&app->m_settings));
        QCOMPARE(QString::number(Mode(folder), 8), QString::number(after, 8));
        QCOMPARE(QString::number(Mode(settingsFolder), 8), QString::number(after, 8));
        QVERIFY(::chmod(QFile::encodeName(settingsFolder).constData(), 0700) == 0);
    }

    // The settings hold the certificate FTP password: whichever way the file
    // is written (the first start, an import, a damaged file kept aside and
    // the defaults written after it, an export passing through its scratch
    // store), what stays on disk is the user's alone, and the scratch store
    // keeps no secret once the export is done. The settings folder and file
    // start as an earlier version left them under umask 002.
    void settingsTheirOwnEveryWay_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"first start", "import", "damaged file kept aside", "export"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void settingsTheirOwnEveryWay()
    {
        QFETCH(QString, way);
        const Umask mask(002);
        TestKit::StartAfresh();
        const QString settings = SettingsStore::OwnFile();
        const QString folder = QFileInfo(settings).absolutePath();
        if (way != QLatin1String("first start")) {
            TestKit::ReplaceStoredSettings({{QStringLiteral("appVersion"), QStringLiteral("1.26.14")},
                                            {QStringLiteral("flagForceModeUA4Dalvier"), 0},
                                            {QStringLiteral("modeUAEnable"), 1}});
            if (way == QLatin1String("damaged file kept aside")) {
                QFile damaged(settings);
                QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QVERIFY(damaged.write("not a settings file\n") > 0);
            }
            QVERIFY(::chmod(QFile::encodeName(settings).constData(), 0664) == 0);
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0775) == 0);
        }
        auto app = std::make_unique<CMainApp>(nullptr);
        app->m_settings.calCertFtpPass = QStringLiteral("ftp secret");
        QVERIFY(app->m_file->SaveSetting(&app->m_settings));
        QStringList written{settings};
        if (way == QLatin1String("import") || way == QLatin1String("export")) {
            QTemporaryDir out;
            const QString json = out.filePath(QStringLiteral("settings.json"));
            QVERIFY2(app->m_file->ExportSettingsToJson(&app->m_settings, json), qPrintable(app->m_file->LastError()));
            if (way == QLatin1String("import")) {
                QVERIFY2(app->m_file->ImportSettingsFromJson(&app->m_settings, json),
                         qPrintable(app->m_file->LastError()));
                QVERIFY(app->m_file->SaveSetting(&app->m_settings));
            }
            const QString scratch = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                    + QStringLiteral("/VexloTemp");
            // The settings travel through memory: no scratch folder holds them.
            QVERIFY(!QFileInfo::exists(scratch));
            for (const QString &name : QDir(scratch).entryList(QDir::Files | QDir::Hidden)) {
                QFile file(scratch + QLatin1Char('/') + name);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains("ftp secret"), qPrintable(name));
            }
        }
        if (way == QLatin1String("damaged file kept aside")) {
            for (const QString &name : QDir(folder).entryList({QStringLiteral("*.damaged-*")}, QDir::Files))
                written << folder + QLatin1Char('/') + name;
            QCOMPARE(written.size(), 2);
        }
        QCOMPARE(QString::number(Mode(folder), 8), QStringLiteral("700"));
        for (const QString &path : std::as_const(written))
            QCOMPARE(QFileInfo(path).fileName() + QLatin1Char(' ') + QString::number(Mode(path), 8),
                     QFileInfo(path).fileName() + QStringLiteral(" 600"));
    }

    // Two accounts of one group on one shared users folder and production
    // folder (umask 002): whichever writes first, the other's lines follow.
    void secondAccountAppends_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("audit trail") << "trail";
        QTest::newRow("production log") << "production log";
    }
    void secondAccountAppends()
    {
        QFETCH(QString, record);
        const Umask mask(002);
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString share = lab.filePath(QStringLiteral("share"));
        QVERIFY(MakeSharedFolder(share + QStringLiteral("/users")));
        QVERIFY(MakeSharedFolder(share + QStringLiteral("/production")));
        auto app = Program(NamedUsersFolder(share + QStringLiteral("/users")));
        CMainApp *program = app.get();
        const QString path = record == QLatin1String("trail")
                                 ? app->m_userAdmin->AuditFilePath(kNow.date())
                                 : share + QStringLiteral("/production/VexloManagerAdmin_2026.csv");
        const auto append = [program, path](const QString &line) {
            QString error;
            return program->AddStringInFile(path, line + QStringLiteral("\n"), &error);
        };
        QVERIFY(append(QStringLiteral("first account")));
        QVERIFY2(AsSecondAccount([append]() { return append(QStringLiteral("second account")); }),
                 qPrintable(Modes({path})));
        QVERIFY(append(QStringLiteral("first account again")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first account\nsecond account\nfirst account again\n"));
    }

    // Two accounts of one group saving the same data file of each family
    // in a home folder they share, under the umask the program started with
    // (the toolkit takes it once): the file takes the folder's group and the
    // umask's mode. Under umask 002 each account saves over the other's
    // file and the last save's bytes stand; under 022 the file the group may
    // only read is refused to the second account and stays whole. Its own
    // account saves over it either way, and nothing is left beside it.
    void dataFilesOfTwoAccounts_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"q4Mu", "q4LcdMu", "q4Lcd", "uTote"})
            QTest::addRow("%s", family) << QString::fromLatin1(family);
    }
    void dataFilesOfTwoAccounts()
    {
        QFETCH(QString, family);
        const mode_t started = ::umask(022);
        ::umask(started);
        const int file = int(0666 & ~started);
        const bool replaced = (file & 020) != 0;
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString share = lab.filePath(QStringLiteral("share"));
        QVERIFY(MakeSharedFolder(share));
        const QString path = share + QStringLiteral("/AB123456_0001.vxl");
        // A data file of readings all at hundredths.
        const auto save = [family, path](int hundredths) {
            if (family == QLatin1String("q4Mu")) {
                Cq4Mu driver(nullptr);
                Q4MuImage::Load(&driver, Q4MuImage::Header(Q4MuImage::T14(QList<int>(30, hundredths))));
                return driver.SaveLoggerFile(path);
            }
            if (family == QLatin1String("q4Lcd")) {
                Cq4Lcd driver(nullptr);
                Q4LcdImage::Load(&driver, Q4LcdImage::Header(QList<quint16>(30, quint16(hundredths))));
                return driver.SaveLoggerFile(path);
            }
            if (family == QLatin1String("uTote")) {
                CuTote driver(nullptr);
                UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal(QList<int>(30, hundredths))));
                return driver.SaveLoggerFile(path);
            }
            Cq4LcdMu driver(nullptr);
            Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header(QList<quint16>(30, quint16(hundredths))));
            return driver.SaveLoggerFile(path);
        };
        const auto bytes = [path]() {
            QFile saved(path);
            return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        };
        QVERIFY(save(2000));
        const QByteArray first = bytes();
        QCOMPARE(QString::number(Mode(path), 8), QString::number(file, 8));
        QCOMPARE(Group(path), SharedGroup());
        QCOMPARE(AsSecondAccount([save]() { return save(2100); }), replaced);
        const QByteArray second = bytes();
        QVERIFY(!second.isEmpty());
        QCOMPARE(second != first, replaced);
        QCOMPARE(QString::number(Mode(path), 8), QString::number(file, 8));
        QCOMPARE(Group(path), SharedGroup());
        QVERIFY(save(2200));
        QVERIFY(bytes() != second && bytes() != first);
        QCOMPARE(QString::number(Mode(path), 8), QString::number(file, 8));
        QCOMPARE(Group(path), SharedGroup());
        // No scratch file or second name is left beside it.
        QCOMPARE(QDir(share).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    // A folder with the sticky bit (every account's, or a group's that keeps
    // each account from removing another's files): a file another account
    // made there cannot be replaced by this one, even when it may write it.
    // The change or save is refused with the system's reason, the file stays
    // as it was, and nothing is left beside it: no scratch file, no second
    // name of the file that this account could never remove again.
    void stickyFolderOfAnotherAccount_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("file");
        QTest::addColumn<QString>("reason");
        for (const char *what : {"users change", "data file"}) {
            QTest::addRow("%s, every account's folder, file open to every account", what)
                << what << 01777 << 0666 << "Operation not permitted";
            QTest::addRow("%s, group's setgid folder, file open to the group", what)
                << what << 03775 << 0664 << "Operation not permitted";
            QTest::addRow("%s, group's setgid folder, file the group may only read", what)
                << what << 03775 << 0644 << "Permission denied";
        }
    }
    void stickyFolderOfAnotherAccount()
    {
        QFETCH(QString, what);
        QFETCH(int, folder);
        QFETCH(int, file);
        QFETCH(QString, reason);
        const Umask mask(002);
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString share = lab.filePath(QStringLiteral("share"));
        QVERIFY(QDir().mkpath(share));
        QVERIFY(::chown(QFile::encodeName(share).constData(), 0, SharedGroup()) == 0);
        QVERIFY(::chmod(QFile::encodeName(share).constData(), mode_t(folder)) == 0);
        const QString data = share + QStringLiteral("/AB123456_0001.vxl");
        const auto save = [data](int hundredths) {
            Cq4Mu driver(nullptr);
            Q4MuImage::Load(&driver, Q4MuImage::Header(Q4MuImage::T14(QList<int>(30, hundredths))));
            return driver.SaveLoggerFile(data);
        };
        std::unique_ptr<CMainApp> app;
        QString target = data;
        if (what == QLatin1String("users change")) {
            app = Program(NamedUsersFolder(share));
            QVERIFY2(app->m_userAdmin->SetUserPassword(0, QStringLiteral("Korvo1pw")),
                     qPrintable(app->m_userAdmin->ErrorText()));
            target = app->m_userAdmin->m_usersFile;
        } else {
            QVERIFY(save(2000));
        }
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(file)) == 0);
        const auto bytes = [target]() {
            QFile saved(target);
            return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
        };
        const QByteArray before = bytes();
        const QStringList entries = QDir(share).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        CUserAdmin *admin = app ? app->m_userAdmin : nullptr;
        // Twice: each refused attempt would leave one more name.
        for (int attempt = 0; attempt < 2; ++attempt) {
            QVERIFY(AsSecondAccount([admin, save, reason]() {
                if (!admin)
                    return !save(2100);
                userStruct record = admin->m_users.at(0);
                record.flags ^= userFlagDownload;
                if (admin->UpdateUser(0, record))
                    return false;
                qInfo().noquote() << admin->ErrorText();
                return admin->ErrorText().contains(reason);
            }));
        }
        QCOMPARE(QDir(share).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        QVERIFY(bytes() == before);
        QCOMPARE(Mode(target), file);
    }

    // The default users folder a link the lab's IT put to a folder the group
    // shares: the link leads where it was put, so the folder's group and the
    // umask decide there, as for a users folder the preferences name. The
    // second account of the group reads the users file a change of the first
    // wrote and appends to the trail.
    void defaultUsersFolderLinkedToAShare()
    {
        const Umask mask(002);
        TestKit::StartAfresh();
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString share = lab.filePath(QStringLiteral("share/users"));
        QVERIFY(MakeSharedFolder(share));
        const QString folder = TestKit::Home() + QStringLiteral("/.VexloManagerUA");
        QDir(folder).removeRecursively();
        QVERIFY(QFile::link(share, folder));
        auto app = Program(QVariantMap());
        CUserAdmin *admin = app->m_userAdmin;
        QCOMPARE(admin->m_folder, folder);
        QVERIFY2(admin->SetUserPassword(0, QStringLiteral("Korvo1pw")), qPrintable(admin->ErrorText()));
        QVERIFY2(admin->AddMessageInAuditTrail(QStringLiteral("Login")), qPrintable(admin->ErrorText()));
        const QString users = share + QStringLiteral("/.ua.bin");
        const QString trail = share + QLatin1Char('/') + QFileInfo(admin->AuditFilePath(kNow.date())).fileName();
        QCOMPARE(Modes({share, users, trail}),
                 QStringLiteral("users 2775, .ua.bin 664, %1 664").arg(QFileInfo(trail).fileName()));
        QVERIFY(QFileInfo(folder).isSymLink());
        QVERIFY(AsSecondAccount([users, trail]() {
            QFile read(users);
            QFile append(trail);
            return read.open(QIODevice::ReadOnly) && append.open(QIODevice::Append)
                   && append.write("second account\n") > 0;
        }));
    }

    // A trail made by an earlier version (0644, another account's): the
    // second account is told before a run writes any logger.
    // A logger's volume mounted by another account, which this one may read
    // and not write (a removable disk mounted for the account at the console):
    // the logger is read; its header, its template and a command are refused
    // with the system's reason, and the volume keeps every byte and name.
    void aVolumeOfAnotherAccount_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"q4Lcd", "uTote"})
            QTest::addRow("%s", family) << QString::fromLatin1(family);
    }
    void aVolumeOfAnotherAccount()
    {
        QFETCH(QString, family);
        const bool tote = family == QLatin1String("uTote");
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString volume = lab.filePath(tote ? QStringLiteral("uTote") : QStringLiteral("q4Lcd"));
        const QString commands = tote ? volume + QStringLiteral("/SYSTEM") : volume;
        QVERIFY(QDir().mkpath(commands));
        const QString memory = volume + (tote ? QStringLiteral("/UT123456.VXL") : QStringLiteral("/AB123456.VXL"));
        const QByteArray image = tote ? QByteArray(UToteImage::Memory(UToteImage::Internal(QList<int>(30, 2000))))
                                      : QByteArray(Q4LcdImage::Header(QList<quint16>(30, quint16(2000))));
        const QString command = commands + QStringLiteral("/CMD.TXT");
        const QByteArray answer("21.50\260C 12/12/26 13:00:00\r\n");
        for (const auto &[path, bytes] : {std::pair{memory, image}, std::pair{command, answer}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        // The other account's: its folders 0755, its files 0644.
        for (const QString &path : {volume, commands})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        for (const QString &path : {memory, command})
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        const auto listing = [volume, commands]() {
            return QDir(volume).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                   + QDir(commands).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList names = listing();

        QVERIFY(AsSecondAccount([tote, memory, command]() {
            const QString refused = QString::fromLocal8Bit(std::strerror(EACCES));
            std::unique_ptr<CLoggerDriver> driver;
            if (tote)
                driver = std::make_unique<CuTote>(nullptr);
            else
                driver = std::make_unique<Cq4Lcd>(nullptr);
            if (!driver->LoadFromLogger(memory)) {
                qInfo().noquote() << "not read:" << driver->ErrorText();
                return false;
            }
            const QList<std::pair<const char *, std::function<bool()>>> writes{
                {"header", [&]() { return driver->Save2Logger(memory); }},
                {"template", [&]() { return driver->SaveTemplate2Logger(QByteArray("%PDF-1.4\n%%EOF\n"), memory); }},
                {"command", [&]() { return driver->SaveCmd2Logger(tote ? command : memory, QStringLiteral(".04\r\n")); }},
            };
            bool allRefused = true;
            for (const auto &[what, write] : writes) {
                const bool written = write();
                qInfo().noquote() << what << (written ? QStringLiteral("written") : driver->ErrorText());
                allRefused = allRefused && !written && driver->ErrorText().contains(refused);
            }
            return allRefused;
        }));
        QCOMPARE(listing(), names);
        for (const auto &[path, bytes] : {std::pair{memory, image}, std::pair{command, answer}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
    }

    void trailAnotherAccountMadeIsRefusedBeforehand()
    {
        QTemporaryDir lab;
        QVERIFY(::chmod(QFile::encodeName(lab.path()).constData(), 0755) == 0);
        const QString users = lab.filePath(QStringLiteral("share/users"));
        QVERIFY(MakeSharedFolder(users));
        auto app = Program(NamedUsersFolder(users));
        CUserAdmin *admin = app->m_userAdmin;
        const QString trail = admin->AuditFilePath(kNow.date());
        QVERIFY(admin->AddMessageInAuditTrail(QStringLiteral("Login")));
        QVERIFY(admin->TrailRefusal().isEmpty());
        QVERIFY(::chmod(QFile::encodeName(trail).constData(), 0644) == 0);
        QVERIFY(AsSecondAccount([admin]() { return admin->TrailRefusal().contains(QLatin1String("denied")); }));
        QVERIFY(::chmod(QFile::encodeName(trail).constData(), 0664) == 0);
        QVERIFY(AsSecondAccount([admin]() { return admin->TrailRefusal().isEmpty(); }));
    }
};

VEXLO_TEST_MAIN(TestFileModes)
#include "tst_filemodes.moc"
