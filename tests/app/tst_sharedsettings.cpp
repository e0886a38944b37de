// Two programs of one user (one HOME, one settings store): a save of the one
// writes back only what it changed, the store as it is now keeps what the
// other stored, and the trail records a setting only once the store holds it.
#include "kit/testmain.h"

#include "kit/failat.h"
#include "kit/readonlypath.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "shared/settingstruct.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>

#include <atomic>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

QVariant Stored(const QString &key) { return SettingsStore::Open()->value(QStringLiteral("Settings/") + key); }

// One program with korvo, the default administrator, logged in.
std::unique_ptr<CMainApp> Program()
{
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_userAdmin->m_enabled = true;
    app->m_userAdmin->SetLoggedUser(0);
    return app;
}

// The profiles one program adds, one save each, named after it.
constexpr int kProfilesEach = 60;

void AddProfiles(const QString &program)
{
    auto app = std::make_unique<CMainApp>(nullptr);
    app->m_userAdmin->m_enabled = false;
    for (int i = 0; i < kProfilesEach; ++i) {
        profileStruct profile;
        profile.name = program + QLatin1Char('-') + QString::number(i);
        profile.color = QColor(255, 255, 255);
        app->m_settings.profiles.append(profile);
        if (!app->m_file->SaveSettingChecked(&app->m_settings))
            qFatal("%s", qPrintable(app->m_file->LastError()));
    }
}

// A profile named name, its ID the name's first two letters, white.
profileStruct Profile(const QString &name)
{
    profileStruct profile;
    profile.name = name;
    profile.id = name.left(2);
    profile.color = QColor(255, 255, 255);
    return profile;
}

QStringList SettingLines(const CMainApp &app)
{
    QStringList lines;
    for (const QString &line : app.m_userAdmin->ReadAudit(now.date()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Change setting")))
            lines << line;
    return lines;
}
}  // namespace

class TestSharedSettings : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        Clock::SetNow(now);
        SettingsStore::Open()->clear();
        // A store as the program leaves it, logout after 5 minutes, and a
        // trail without its lines.
        auto first = std::make_unique<CMainApp>(nullptr);
        first->m_settings.UserAdminLogoutTime = 5;
        first->m_settings.modeUAEnable = 1;
        QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        first = std::make_unique<CMainApp>(nullptr);
        QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        first.reset();
        QDir(QDir::homePath() + QStringLiteral("/.VexloManagerUA")).removeRecursively();
    }
    void cleanup() { Clock::Reset(); }

    // A sets a value; B then saves its record (the preferences closed with no
    // change, or a change of its own). The store keeps A's value, B's record
    // takes it, and the trail holds A's line only.
    void saveKeepsTheOthersChange_data()
    {
        QTest::addColumn<QString>("inB");      // what B changes before its save
        QTest::addColumn<int>("logout");       // the logout time stored afterwards
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing") << "" << 9 << QStringList{"Change setting UserAdminLogoutTime: 5 --> 9"};
        QTest::newRow("another setting")
            << "unit" << 9
            << QStringList{"Change setting UserAdminLogoutTime: 5 --> 9", "Change setting modeCelsius: true --> false"};
        QTest::newRow("the same setting")
            << "logout" << 7
            << QStringList{"Change setting UserAdminLogoutTime: 5 --> 9", "Change setting UserAdminLogoutTime: 9 --> 7"};
    }
    void saveKeepsTheOthersChange()
    {
        QFETCH(QString, inB);
        QFETCH(int, logout);
        QFETCH(QStringList, lines);
        auto a = Program();
        auto b = Program();
        QCOMPARE(b->m_settings.UserAdminLogoutTime, 5);
        const bool celsius = Stored(QStringLiteral("modeCelsius")).toBool();
        QVERIFY(celsius);

        a->m_settings.UserAdminLogoutTime = 9;
        QVERIFY(a->m_file->SaveSettingChecked(&a->m_settings));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), 9);

        if (inB == QLatin1String("unit"))
            b->m_settings.modeCelsius = false;
        else if (inB == QLatin1String("logout"))
            b->m_settings.UserAdminLogoutTime = 7;
        QVERIFY(b->m_file->SaveSettingChecked(&b->m_settings));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), logout);
        QCOMPARE(b->m_settings.UserAdminLogoutTime, logout);
        // B's session ends after the time its record now holds.
        QCOMPARE(b->m_userAdmin->m_timeOutMinutes, logout);
        QCOMPARE(Stored(QStringLiteral("modeCelsius")).toBool(), inB != QLatin1String("unit"));
        QCOMPARE(SettingLines(*b), lines);
        // A's next save keeps B's change in turn.
        QVERIFY(a->m_file->SaveSettingChecked(&a->m_settings));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), logout);
        QCOMPARE(Stored(QStringLiteral("modeCelsius")).toBool(), inB != QLatin1String("unit"));
        QCOMPARE(SettingLines(*a), lines);
    }

    // Both programs change the profile list: each profile is kept as the
    // program that changed it last left it, and none the other added is lost.
    // A profile one program removed, then the settings file cut at a line end
    // after the profiles (its last key lost): the other program's next save
    // keeps the removal, and the lost key as it stored it last.
    void removalBeforeACutKept()
    {
        {
            auto first = Program();
            first->m_settings.profiles << Profile(QStringLiteral("Base")) << Profile(QStringLiteral("Other"));
            first->m_settings.zoomFitToScreen = true;
            QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        }
        auto a = Program();
        auto b = Program();
        a->m_settings.profiles.removeLast();
        QVERIFY(a->m_file->SaveSettingChecked(&a->m_settings));
        QByteArray bytes;
        QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &bytes));
        QVERIFY(bytes.endsWith("\nzoomFitToScreen=true\n"));
        QFile file(SettingsStore::OwnFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.left(bytes.lastIndexOf("zoomFitToScreen=")));
        file.close();

        b->m_settings.modeCelsius = !b->m_settings.modeCelsius;
        QVERIFY(b->m_file->SaveSettingChecked(&b->m_settings));
        QCOMPARE(Stored(QStringLiteral("profilesCount")).toInt(), 1);
        QCOMPARE(Stored(QStringLiteral("profileName0")).toString(), QStringLiteral("Base"));
        QVERIFY(!SettingsStore::Open()->contains(QStringLiteral("Settings/profileName1")));
        QCOMPARE(Stored(QStringLiteral("zoomFitToScreen")).toBool(), true);
        QCOMPARE(b->m_settings.profiles.size(), 1);
    }

    void profilesOfBothKept_data()
    {
        QTest::addColumn<QString>("inA");
        QTest::addColumn<QString>("inB");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("both add") << "add Fridge" << "add Freezer" << QStringList{"Base", "Other", "Freezer", "Fridge"};
        QTest::newRow("A removes, B adds") << "remove Base" << "add Freezer" << QStringList{"Other", "Freezer"};
        QTest::newRow("A adds, B removes") << "add Fridge" << "remove Other" << QStringList{"Base", "Fridge"};
        QTest::newRow("each renames another") << "rename Base" << "rename Other"
                                              << QStringList{"Other2", "Base2"};
    }
    void profilesOfBothKept()
    {
        QFETCH(QString, inA);
        QFETCH(QString, inB);
        QFETCH(QStringList, names);
        {
            auto first = Program();
            first->m_settings.profiles << Profile(QStringLiteral("Base")) << Profile(QStringLiteral("Other"));
            QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        }
        auto a = Program();
        auto b = Program();
        const auto change = [](CMainApp *app, const QString &what) {
            QList<profileStruct> &profiles = app->m_settings.profiles;
            const QString name = what.section(QLatin1Char(' '), 1);
            const auto at = std::find_if(profiles.begin(), profiles.end(),
                                         [&name](const profileStruct &p) { return p.name == name; });
            if (what.startsWith(QLatin1String("add"))) {
                profileStruct profile;
                profile.name = name;
                profile.color = QColor(255, 255, 255);
                profiles.append(profile);
            } else if (what.startsWith(QLatin1String("remove"))) {
                profiles.erase(at);
            } else {
                at->name = name + QStringLiteral("2");
            }
            return app->m_file->SaveSettingChecked(&app->m_settings);
        };
        QVERIFY(change(a.get(), inA));
        QVERIFY(change(b.get(), inB));
        QStringList stored;
        const auto restarted = Program();
        for (const profileStruct &profile : std::as_const(restarted->m_settings.profiles))
            stored << profile.name;
        QCOMPARE(stored, names);
    }

    // A second program of the same user saves at the same moments (each adds
    // its profiles, one save each): every profile of both is stored.
    void savesAtOnceKeepBothPrograms()
    {
        QProcess other;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VEXLO_PROFILE_SAVER"), QStringLiteral("B"));
        other.setProcessEnvironment(environment);
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(other.waitForStarted());
        AddProfiles(QStringLiteral("A"));
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);

        const auto restarted = Program();
        QStringList names;
        for (const profileStruct &profile : std::as_const(restarted->m_settings.profiles))
            names << profile.name;
        QStringList missing;
        for (const QString &program : {QStringLiteral("A"), QStringLiteral("B")})
            for (int i = 0; i < kProfilesEach; ++i)
                if (!names.contains(program + QLatin1Char('-') + QString::number(i)))
                    missing << program + QLatin1Char('-') + QString::number(i);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("lost: ") + missing.join(QLatin1Char(' '))));
    }

    // Something else than a lock file at the lock's name (a colleague's
    // folder copied over the config folder, a link, a FIFO): the saves go on
    // at once, store their change, and leave that thing as it was.
    void notALockFileIsNotWaitedFor_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "directory";
        QTest::newRow("link to nowhere") << "dangling link";
        QTest::newRow("link to a file") << "link";
    }
    void notALockFileIsNotWaitedFor()
    {
        QFETCH(QString, kind);
        const QString lock = SettingsStore::OwnFile() + QStringLiteral(".change.lock");
        const QString target = QDir::homePath() + QStringLiteral("/notes.txt");
        const QByteArray notes("the user's own notes\n");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(notes) == notes.size());
        }
        const QByteArray native = QFile::encodeName(lock);
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(lock));
        else
            QVERIFY(QFile::link(kind == QLatin1String("link") ? target : QDir::homePath() + QStringLiteral("/gone"),
                                lock));
        // A reader held at the FIFO's open is let go, as a writer would.
        std::atomic<bool> done{false};
        std::thread writer([&native, &done] {
            while (!done) {
                const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        auto a = Program();
        a->m_settings.UserAdminLogoutTime = 11;
        a->m_settings.automtion = 2;
        QElapsedTimer waited;
        waited.start();
        const bool saved = a->m_file->SaveSettingChecked(&a->m_settings);
        const bool keySaved = a->m_file->SaveSettingKey(&a->m_settings, QStringLiteral("automtion"));
        const qint64 took = waited.elapsed();
        done = true;
        writer.join();
        QVERIFY(saved);
        QVERIFY(keySaved);
        QVERIFY2(took < 3000, qPrintable(QStringLiteral("the saves took %1 ms").arg(took)));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), 11);
        QCOMPARE(Stored(QStringLiteral("automtion")).toInt(), 2);
        const QFileInfo left(lock);
        QCOMPARE(left.isSymLink(), kind.endsWith(QLatin1String("link")));
        QCOMPARE(left.isDir(), kind == QLatin1String("directory"));
        struct stat seen {};
        QCOMPARE(::lstat(native.constData(), &seen), 0);
        QCOMPARE(S_ISFIFO(seen.st_mode), kind == QLatin1String("fifo"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), notes);
        file.close();
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir(lock).removeRecursively());
        else
            QVERIFY(QFile::remove(lock));
    }

    // The settings file cut inside a value (the users folder's name, the
    // production's folder) while another program runs: neither its next save
    // nor the one key a production step stores alone takes the first
    // characters of that value as the other's change, nor stores them as if
    // whole. The whole value it stored last is stored, its record keeps it,
    // and a start afterwards finds its users in that folder, none elsewhere.
    void cutInsideAValueIsNoChange_data()
    {
        QTest::addColumn<QString>("key");
        // characters of the value left; -1: the parent folder's name; -2: all, with its line end
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("save");  // the whole record saved, else one key alone
        QTest::newRow("users folder, one character left, save") << "filePathUA" << 1 << true;
        QTest::newRow("users folder, a folder that exists left, save") << "filePathUA" << -1 << true;
        QTest::newRow("users folder, a folder that exists left, one key") << "filePathUA" << -1 << false;
        QTest::newRow("users folder whole, the keys after it lost, one key") << "filePathUA" << -2 << false;
        QTest::newRow("production folder, a folder that exists left, save") << "prodPath" << -1 << true;
        QTest::newRow("production folder, a folder that exists left, one key") << "prodPath" << -1 << false;
    }
    void cutInsideAValueIsNoChange()
    {
        QFETCH(QString, key);
        QFETCH(int, left);
        QFETCH(bool, save);
        const QString sites = QDir::homePath() + QStringLiteral("/sites");
        const QString users = sites + QStringLiteral("/shared-ua");
        const QString production = sites + QStringLiteral("/production");
        QDir(sites).removeRecursively();
        QVERIFY(QDir().mkpath(users));
        QVERIFY(QDir().mkpath(production));
        {
            auto first = Program();
            first->m_settings.filePathUA = users;
            first->m_settings.modeRemoteFilePathUA = 1;
            first->m_settings.prodPath = production;
            QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        }
        auto b = Program();
        const QString whole = key == QLatin1String("filePathUA") ? users : production;
        QCOMPARE(Stored(key).toString(), whole);
        QByteArray bytes;
        QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &bytes));
        const QByteArray line = '\n' + key.toLatin1() + '=' + QFile::encodeName(whole) + '\n';
        const qsizetype at = bytes.indexOf(line);
        QVERIFY(at > 0);
        const qsizetype valueAt = at + 2 + key.size();
        const qsizetype kept = left == -2 ? line.size() - 2 - key.size()
                               : left < 0 ? QFile::encodeName(sites).size()
                                          : left;
        {
            QFile file(SettingsStore::OwnFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes.left(valueAt + kept));
        }

        if (save) {
            b->m_settings.modeCelsius = !b->m_settings.modeCelsius;
            QVERIFY(b->m_file->SaveSettingChecked(&b->m_settings));
            QCOMPARE(Stored(QStringLiteral("modeCelsius")).toBool(), b->m_settings.modeCelsius);
        } else {
            b->m_settings.prodGivenSerial = QStringLiteral("XQ8A0042");
            QVERIFY(b->m_file->SaveSettingKey(&b->m_settings, QStringLiteral("prodGivenSerial")));
            QCOMPARE(Stored(QStringLiteral("prodGivenSerial")).toString(), QStringLiteral("XQ8A0042"));
        }
        QCOMPARE(Stored(key).toString(), whole);
        QCOMPARE(key == QLatin1String("filePathUA") ? b->m_settings.filePathUA : b->m_settings.prodPath, whole);
        b.reset();
        const auto restarted = Program();
        QCOMPARE(key == QLatin1String("filePathUA") ? restarted->m_settings.filePathUA : restarted->m_settings.prodPath,
                 whole);
        QCOMPARE(restarted->m_userAdmin->m_usersFile, users + QStringLiteral("/.ua.bin"));
        QVERIFY(!QFileInfo::exists(sites + QStringLiteral("/.ua.bin")));
    }

    // The settings file cut at a line end, after a key another program
    // changed, while B runs. B read it whole: the one key a production step
    // stores alone is stored, with the other's change the file still holds
    // and B's own values of the keys it lost; B's next save keeps the other's
    // change. B read it cut short: the key is refused and said, the file as
    // it was, until a save of B writes it whole.
    void cutAtALineEndOneKey_data()
    {
        QTest::addColumn<bool>("readWhole");
        QTest::newRow("read whole") << true;
        QTest::newRow("read cut short") << false;
    }
    void cutAtALineEndOneKey()
    {
        QFETCH(bool, readWhole);
        const QString users = QDir::homePath() + QStringLiteral("/sites/shared-ua");
        QVERIFY(QDir().mkpath(users));
        {
            auto first = Program();
            first->m_settings.filePathUA = users;
            first->m_settings.modeRemoteFilePathUA = 1;
            QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        }
        std::unique_ptr<CMainApp> b;
        if (readWhole)
            b = Program();
        QByteArray bytes;
        QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &bytes));
        // The other program's change, and the cut right after the version's line.
        QVERIFY(bytes.contains("\nUserAdminLogoutTime=5\n"));
        bytes.replace("\nUserAdminLogoutTime=5\n", "\nUserAdminLogoutTime=9\n");
        const qsizetype at = bytes.indexOf("\nappVersion=");
        QVERIFY(at > 0);
        {
            QFile file(SettingsStore::OwnFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes.left(bytes.indexOf('\n', at + 1) + 1));
        }
        QVERIFY(!Stored(QStringLiteral("filePathUA")).isValid());
        if (!readWhole)
            b = Program();
        QByteArray cut;
        QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &cut));

        b->m_settings.prodGivenSerial = QStringLiteral("XQ8A0042");
        const bool stored = b->m_file->SaveSettingKey(&b->m_settings, QStringLiteral("prodGivenSerial"));
        QCOMPARE(stored, readWhole);
        if (!readWhole) {
            QVERIFY2(b->m_file->LastError().contains(QStringLiteral("was cut short")), qPrintable(b->m_file->LastError()));
            QByteArray after;
            QVERIFY(DeviceFile::ReadAll(SettingsStore::OwnFile(), &after));
            QCOMPARE(after, cut);
            QVERIFY(b->m_file->SaveSettingChecked(&b->m_settings));
            QVERIFY(b->m_file->SaveSettingKey(&b->m_settings, QStringLiteral("prodGivenSerial")));
        }
        QCOMPARE(Stored(QStringLiteral("prodGivenSerial")).toString(), QStringLiteral("XQ8A0042"));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), 9);
        QCOMPARE(Stored(QStringLiteral("filePathUA")).toString(), readWhole ? users : b->m_settings.filePathUA);
        QVERIFY(b->m_file->SaveSettingChecked(&b->m_settings));
        QCOMPARE(b->m_settings.UserAdminLogoutTime, 9);
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), 9);
        QCOMPARE(Stored(QStringLiteral("prodGivenSerial")).toString(), QStringLiteral("XQ8A0042"));
    }

    // A save the medium refuses at the settings file's write, sync or rename
    // leaves the file that names a shared users folder whole: the next start
    // keeps the user administration in that folder, makes no first-start
    // administrator elsewhere, and the shared trail records no change.
    void refusedSaveKeepsTheSharedUsersFolder_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::newRow("file write") << "write" << "2-";  // after the lock file's
        QTest::newRow("sync") << "sync" << "every";
        QTest::newRow("rename") << "rename" << "every";
    }
    void refusedSaveKeepsTheSharedUsersFolder()
    {
        QFETCH(QString, call);
        QFETCH(QString, at);
        const QString sites = QDir::homePath() + QStringLiteral("/sites");
        const QString users = sites + QStringLiteral("/shared-ua");
        const QString ownFolder = QDir::homePath() + QStringLiteral("/.VexloManagerUA");
        QDir(sites).removeRecursively();
        QVERIFY(QDir().mkpath(users));
        {
            auto first = Program();
            first->m_settings.modeUAEnable = 1;
            first->m_settings.filePathUA = users;
            first->m_settings.modeRemoteFilePathUA = 1;
            QVERIFY(first->m_file->SaveSettingChecked(&first->m_settings));
        }
        QDir(ownFolder).removeRecursively();
        auto a = Program();
        QCOMPARE(a->m_userAdmin->m_usersFile, users + QStringLiteral("/.ua.bin"));
        a->m_settings.UserAdminLogoutTime = 7;
        {
            const FailAt::Fault fault(QFileInfo(SettingsStore::OwnFile()).absolutePath(), call, at, QStringLiteral("EIO"));
            QVERIFY2(fault.Armed(), "the failure injector is not loaded");
            QVERIFY(!a->m_file->SaveSettingChecked(&a->m_settings));
        }
        QVERIFY2(a->m_file->LastError().contains(QString::fromLocal8Bit(std::strerror(EIO))),
                 qPrintable(a->m_file->LastError()));
        QCOMPARE(SettingLines(*a), QStringList());
        a.reset();

        CMainApp next(nullptr);
        QCOMPARE(next.m_settings.modeUAEnable, 1);
        QCOMPARE(next.m_settings.filePathUA, users);
        QCOMPARE(next.m_settings.UserAdminLogoutTime, 5);
        QVERIFY(next.m_userAdmin->m_enabled);
        QCOMPARE(next.m_userAdmin->m_usersFile, users + QStringLiteral("/.ua.bin"));
        QVERIFY(!QFileInfo::exists(ownFolder + QStringLiteral("/.ua.bin")));
        QCOMPARE(next.m_file->LoadNote(), QString());
    }

    // A store that cannot be written takes no change, and the trail records none.
    void unstoredChangeIsNotAudited()
    {
        auto a = Program();
        a->m_settings.automtion = 2;
        {
            // Read as usual, but not written.
            const ReadOnlyPath readOnly(SettingsStore::Open()->fileName());
            QVERIFY(readOnly.Holds());
            QVERIFY(!a->m_file->SaveSettingChecked(&a->m_settings));
            QVERIFY(!a->m_file->SaveSettingKey(&a->m_settings, QStringLiteral("automtion")));
        }
        QCOMPARE(Stored(QStringLiteral("automtion")).toInt(), 0);
        QCOMPARE(SettingLines(*a), QStringList());
        // Stored later, it is recorded then.
        QVERIFY(a->m_file->SaveSettingChecked(&a->m_settings));
        QCOMPARE(Stored(QStringLiteral("automtion")).toInt(), 2);
        QCOMPARE(SettingLines(*a), QStringList{"Change setting automtion: 0 --> 2"});
    }
};

// Started again by savesAtOnceKeepBothPrograms as the second program: the
// same HOME, its own profiles.
int main(int argc, char *argv[])
{
    FailAt::Preload(argc, argv);
    const QString saver = qEnvironmentVariable("VEXLO_PROFILE_SAVER");
    if (saver.isEmpty()) {
        TestKit::PrepareEnvironment();
        QGuiApplication app(argc, argv);
        TestKit::InstallSeams();
        TestSharedSettings tc;
        QTEST_SET_MAIN_SOURCE_PATH
        return QTest::qExec(&tc, TestKit::TestArguments(*tc.metaObject(), argc, argv));
    }
    QGuiApplication app(argc, argv);
    TestKit::InstallSeams();
    AddProfiles(saver);
    return 0;
}
#include "tst_sharedsettings.moc"
