// A settings file damaged or lost between two starts (cut short before its
// version, before the user administration's keys or their once-only switch,
// after them or inside a value, emptied, overwritten with random bytes,
// deleted) while the users file and the audit trail are intact: the window
// starts with the user administration on and asks for a login, grants nothing
// without one, takes no value the cut falls in, keeps damaged bytes aside
// before it writes the store, says so and records it in the trail; the next
// start asks for a login again.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "app/unfinishedwrite.h"

#include <QDir>
#include <QLabel>
#include <QRandomGenerator>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));

QString StoreFile() { return TestKit::Home() + QStringLiteral("/.config/Vexlo/VexloManager.conf"); }

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The damaged store's bytes as they are left in the store's folder: the store
// itself, or a copy kept beside it.
bool KeptSomewhere(const QByteArray &damaged)
{
    if (ReadBytes(StoreFile()) == damaged)
        return true;
    const QFileInfo store(StoreFile());
    const QStringList kept = store.dir().entryList({store.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    for (const QString &name : kept)
        if (ReadBytes(store.dir().filePath(name)) == damaged)
            return true;
    return false;
}

// Moves the users folder to own and names it in the settings, as choosing a
// users folder of its own does.
bool MoveUsersTo(const QString &own)
{
    if (!QDir().rename(UsersFolder(), own))
        return false;
    auto store = SettingsStore::Open();
    store->setValue(QStringLiteral("Settings/filePathUA"), own);
    store->setValue(QStringLiteral("Settings/modeRemoteFilePathUA"), 1);
    store->setValue(QStringLiteral("Settings/filePathUACreated"), own);
    return SettingsStore::Sync(store.get());
}

}  // namespace

class TestDamagedSettings : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::SetNow(now); }
    void cleanup()
    {
        Clock::Reset();
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();
    }

    // The users file every first start makes, user administration never
    // switched on: a settings file lost or damaged beside it gives a first
    // start, without a login, as before.
    void unusedUserAdministrationStaysOff_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("deleted") << QStringLiteral("deleted");
        QTest::newRow("emptied") << QStringLiteral("empty");
    }
    void unusedUserAdministrationStaysOff()
    {
        QFETCH(QString, damage);
        TestKit::StartAfresh();
        QFile::remove(StoreFile());
        MakeWindow();
        QVERIFY(QFileInfo::exists(UsersFolder() + QStringLiteral("/.ua.bin")));
        if (damage == QLatin1String("deleted"))
            QVERIFY(QFile::remove(StoreFile()));
        else
            QVERIFY(WriteBytes(StoreFile(), QByteArray()));
        TestKit::Prompts().Clear();
        auto window = MakeWindow();
        QVERIFY(!window->m_mainApp->m_userAdmin->m_enabled);
        QVERIFY(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
        QVERIFY(window->CheckRight(WindowRules::Right::Configure));
    }

    // The users folder the settings name is out of reach (a share not mounted)
    // at the start after the settings file was cut short before the user
    // administration's keys: no fresh administrator is made in the default
    // folder, nothing is granted, and once the share is back its users log in.
    void cutStoreKeepsAnUnreachableUsersFolder_data()
    {
        QTest::addColumn<QByteArray>("cutBefore");
        QTest::newRow("before the once-only switch") << QByteArray("\nflagForceModeUA4Dalvier=");
        QTest::newRow("before the user administration") << QByteArray("\nmodeUAEnable=");
    }
    void cutStoreKeepsAnUnreachableUsersFolder()
    {
        QFETCH(QByteArray, cutBefore);
        const QString share = TestKit::Home() + QStringLiteral("/share");
        const QString away = TestKit::Home() + QStringLiteral("/unmounted");
        const QString own = share + QStringLiteral("/ua");
        QDir(share).removeRecursively();
        QDir(away).removeRecursively();
        QVERIFY(QDir().mkpath(share));
        {
            auto window = WindowWithUsers();
            QVERIFY(window);
        }
        QVERIFY(MoveUsersTo(own));
        {
            auto window = MakeWindow();
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        }
        const QByteArray users = ReadBytes(own + QStringLiteral("/.ua.bin"));
        const QByteArray stored = ReadBytes(StoreFile());
        const qsizetype at = stored.indexOf(cutBefore);
        QVERIFY(at > 0);
        QVERIFY(WriteBytes(StoreFile(), stored.left(at + 1)));
        QVERIFY(QDir().rename(share, away));
        TestKit::Prompts().Clear();
        {
            auto window = MakeWindow();
            CUserAdmin *admin = window->m_mainApp->m_userAdmin;
            QVERIFY(admin->m_enabled);
            QCOMPARE(admin->m_usersFile, own + QStringLiteral("/.ua.bin"));
            QVERIFY(!QFileInfo::exists(UsersFolder() + QStringLiteral("/.ua.bin")));
            QVERIFY(!window->CheckRight(WindowRules::Right::Configure));
            QVERIFY(!LogIn(window.get(), QStringLiteral("korvo"), QString()));
        }
        QVERIFY(QDir().rename(away, share));
        TestKit::Prompts().Clear();
        auto window = MakeWindow();
        QVERIFY(window->m_mainApp->m_userAdmin->m_enabled);
        QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        QVERIFY(window->CheckRight(WindowRules::Right::Configure));
        QCOMPARE(ReadBytes(own + QStringLiteral("/.ua.bin")), users);
        QVERIFY(!QFileInfo::exists(UsersFolder() + QStringLiteral("/.ua.bin")));
    }

    // The users live in a folder only the settings name, and the settings file
    // is cut inside that folder's name: the folder is not known, as one out of
    // reach is not. At each start nobody logs in and the program says what is
    // left of the name and where the file's bytes were kept; no users file is
    // made anywhere (neither in the default folder nor in a folder of the name
    // that is left), and the users and their trail are untouched. The name
    // written back into the settings file brings the login back. A cut before
    // the name leaves nothing that names the folder: a login is still asked,
    // and the users folder is untouched. The default folder every first start
    // leaves gets nothing either, not even the line of a run a program left
    // unfinished, which waits for the users folder.
    void cutInTheUsersFolderKeepsTheLogin_data()
    {
        QTest::addColumn<int>("left");  // characters of the value left; -1: the line lost
        QTest::addColumn<bool>("known");  // what is left names a folder of its own
        QTest::newRow("inside, one character left") << 1 << true;
        QTest::newRow("inside, a folder that exists left") << int(qstrlen("/sites")) << true;
        QTest::newRow("inside, all but the last character") << int(qstrlen("/sites/shared-ua")) - 1 << true;
        QTest::newRow("right after the equals sign") << 0 << false;
        QTest::newRow("before its line") << -1 << false;
    }
    void cutInTheUsersFolderKeepsTheLogin()
    {
        QFETCH(int, left);
        QFETCH(bool, known);
        const QString sites = TestKit::Home() + QStringLiteral("/sites");
        const QString own = sites + QStringLiteral("/shared-ua");
        QDir(sites).removeRecursively();
        QVERIFY(QDir().mkpath(sites));
        {
            auto window = WindowWithUsers();
            QVERIFY(window);
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        }
        QVERIFY(MoveUsersTo(own));
        {
            auto window = MakeWindow();
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        }
        const QStringList trailNames = QDir(own).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QVERIFY(trailNames.size() >= 2);
        QList<QByteArray> trail;
        for (const QString &name : trailNames)
            trail << ReadBytes(own + QLatin1Char('/') + name);
        const QByteArray stored = ReadBytes(StoreFile());
        const QByteArray line = "\nfilePathUA=" + QFile::encodeName(own) + '\n';
        const qsizetype at = stored.indexOf(line);
        QVERIFY(at > 0);
        const qsizetype valueAt = at + qstrlen("\nfilePathUA=");
        const QByteArray damaged = stored.left(left < 0 ? at + 1 : valueAt + TestKit::Home().size() * (left > 1) + left);
        const QString partial = known ? QString::fromUtf8(damaged.mid(valueAt)) : QString();
        const QFileInfo store(StoreFile());
        for (const QString &name : store.dir().entryList({store.fileName() + QStringLiteral(".damaged-*")}))
            QVERIFY(store.dir().remove(name));
        QVERIFY(WriteBytes(StoreFile(), damaged));
        QVERIFY(QDir().mkpath(UsersFolder()));
        const QString unfinished = QStringLiteral("Configure failed: XQ8A0001");
        {
            UnfinishedWrite run;
            QString error;
            QVERIFY2(run.Begin(unfinished, auditUserStruct{QStringLiteral("korvo"), QStringLiteral("Firstkorvo Lastkorvo")},
                               &error),
                     qPrintable(error));
        }
        const auto records = []() { return QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.json")}); };
        QCOMPARE(records().size(), 1);

        for (int start = 0; start < 2; ++start) {
            TestKit::Prompts().Clear();
            TestKit::EndStatuses().clear();
            const QString which = QStringLiteral("start %1: ").arg(start);
            auto window = MakeWindow();
            CUserAdmin *admin = window->m_mainApp->m_userAdmin;
            const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
            QVERIFY2(admin->m_enabled, qPrintable(which + shown));
            QVERIFY(!window->CheckRight(WindowRules::Right::Configure));
            // The users and their trail as they were; no users file anywhere else.
            for (int i = 0; i < trailNames.size(); ++i)
                QCOMPARE(ReadBytes(own + QLatin1Char('/') + trailNames.at(i)), trail.at(i));
            QCOMPARE(QDir(own).entryList(QDir::Files | QDir::Hidden, QDir::Name), trailNames);
            QVERIFY2(KeptSomewhere(damaged), qPrintable(which + shown));
            if (!known) {
                QVERIFY2(TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")),
                         qPrintable(which + shown));
                continue;
            }
            QCOMPARE(QDir(UsersFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
            QCOMPARE(records().size(), 1);
            // The settings file as it was found, for the next start and for whoever mends it.
            QCOMPARE(ReadBytes(StoreFile()), damaged);
            if (partial != QLatin1String("/") && partial != sites)
                QVERIFY2(!QFileInfo::exists(partial), qPrintable(which + shown));
            QCOMPARE(QDir(sites).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("shared-ua")});
            // Nobody is asked to log in: the program says why and ends.
            QVERIFY2(!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")),
                     qPrintable(which + shown));
            QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
            QVERIFY2(shown.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(partial))), qPrintable(which + shown));
            const QStringList kept = store.dir().entryList({store.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QVERIFY2(shown.contains(QDir::toNativeSeparators(store.dir().filePath(kept.first()))), qPrintable(which + shown));
            QVERIFY2(shown.contains(QDir::toNativeSeparators(StoreFile())), qPrintable(which + shown));
        }
        if (!known)
            return;
        // The folder's name written back into the settings file.
        QVERIFY(WriteBytes(StoreFile(), stored.left(at + line.size())));
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();
        auto window = MakeWindow();
        QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        QCOMPARE(window->m_mainApp->m_userAdmin->m_usersFile, own + QStringLiteral("/.ua.bin"));
        QVERIFY(window->CheckRight(WindowRules::Right::Configure));
        QCOMPARE(ReadBytes(own + QStringLiteral("/.ua.bin")), trail.at(trailNames.indexOf(QStringLiteral(".ua.bin"))));
        QVERIFY(AuditMessages(window->m_mainApp->m_userAdmin, now.date()).contains(unfinished));
        QVERIFY(records().isEmpty());
    }

    // A cut inside a template button's field: the button never gets the
    // field's first characters (a template path "room.vxt.cold" cut to
    // "room.vxt", another template), at the start that finds the cut nor at
    // the next.
    void cutInAButtonTakesNoPartialValue_data()
    {
        QTest::addColumn<QByteArray>("cutAfter");
        QTest::newRow("in its template file") << QByteArray("templateButtonFile2=/srv/t/room.vxt");
        QTest::newRow("in its text") << QByteArray("templateButtonText2=Co");
    }
    void cutInAButtonTakesNoPartialValue()
    {
        QFETCH(QByteArray, cutAfter);
        {
            auto window = WindowWithUsers();
            QVERIFY(window);
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            settingStruct &settings = window->m_mainApp->m_settings;
            settings.templateButtons[2].enable = 1;
            settings.templateButtons[2].text = QStringLiteral("Cold");
            settings.templateButtons[2].file = QStringLiteral("/srv/t/room.vxt.cold");
            QVERIFY(window->m_mainApp->m_file->SaveSettingChecked(&settings));
        }
        const QByteArray stored = ReadBytes(StoreFile());
        const qsizetype at = stored.indexOf(cutAfter);
        QVERIFY(at > 0);
        QVERIFY(WriteBytes(StoreFile(), stored.left(at + cutAfter.size())));
        for (int start = 0; start < 2; ++start) {
            TestKit::Prompts().Clear();
            auto window = MakeWindow();
            const templateButtonStruct &button = window->m_mainApp->m_settings.templateButtons.at(2);
            QVERIFY2(button.file != QLatin1String("/srv/t/room.vxt"), qPrintable(QStringLiteral("start %1").arg(start)));
            QVERIFY2(button.text != QLatin1String("Co"), qPrintable(QStringLiteral("start %1").arg(start)));
            QVERIFY(window->m_mainApp->m_userAdmin->m_enabled);
        }
    }

    void damagedStoreKeepsUserAdministration_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short before the user administration") << QStringLiteral("cut");
        QTest::newRow("emptied") << QStringLiteral("empty");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("deleted") << QStringLiteral("deleted");
        QTest::newRow("cut short before the once-only switch") << QStringLiteral("cut switch");
        QTest::newRow("the same, users in a folder of their own") << QStringLiteral("cut switch own");
        QTest::newRow("cut short before the version") << QStringLiteral("cut version");
        QTest::newRow("cut short after the user administration") << QStringLiteral("cut after");
        QTest::newRow("cut short in the name of the zone") << QStringLiteral("cut zone");
    }

    void damagedStoreKeepsUserAdministration()
    {
        QFETCH(QString, damage);
        QString usersFile;
        {
            auto window = WindowWithUsers();
            QVERIFY(window);
            usersFile = window->m_mainApp->m_userAdmin->m_usersFile;
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        }
        if (damage.endsWith(QLatin1String("own"))) {
            // The users folder the settings name, made there by the program.
            const QString own = TestKit::Home() + QStringLiteral("/shared-ua");
            QVERIFY(MoveUsersTo(own));
            auto window = MakeWindow();
            usersFile = window->m_mainApp->m_userAdmin->m_usersFile;
            QCOMPARE(usersFile, own + QStringLiteral("/.ua.bin"));
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        }
        const QByteArray users = ReadBytes(usersFile);
        const QByteArray stored = ReadBytes(StoreFile());
        QVERIFY(stored.contains("modeUAEnable=1"));

        QByteArray damaged;
        if (damage.startsWith(QLatin1String("cut"))) {
            const char *before = damage == QLatin1String("cut version")   ? "\nappVersion="
                                 : damage == QLatin1String("cut after") || damage == QLatin1String("cut zone") ? "\ntimeZone="
                                 : damage.startsWith(QLatin1String("cut switch")) ? "\nflagForceModeUA4Dalvier="
                                                                                  : "\nmodeUAEnable=";
            const qsizetype at = stored.indexOf(before);
            QVERIFY(at > 0);
            // A cut inside a value leaves its first characters ("timeZone=Amer").
            damaged = stored.left(at + 1 + (damage == QLatin1String("cut zone") ? qstrlen(before) + 3 : 0));
            QCOMPARE(damaged.contains("appVersion="), damage != QLatin1String("cut version"));
            QVERIFY(damaged.contains("HomePath="));
        } else if (damage == QLatin1String("random")) {
            QRandomGenerator random(94);
            for (int i = 0; i < 4096; ++i)
                damaged.append(char(random.bounded(256)));
        }
        if (damage == QLatin1String("deleted"))
            QVERIFY(QFile::remove(StoreFile()));
        else
            QVERIFY(WriteBytes(StoreFile(), damaged));
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();

        for (int start = 0; start < 2; ++start) {
            auto window = MakeWindow();  // the login asked at the start is cancelled
            CUserAdmin *admin = window->m_mainApp->m_userAdmin;
            QVERIFY2(admin->m_enabled, qPrintable(QStringLiteral("start %1").arg(start)));
            QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CUserAdminPass")));
            QCOMPARE(admin->LoggedUserName(), QString());
            QVERIFY(!admin->IsCurrentUserAllowForView());
            QVERIFY(!admin->IsCurrentUserAllowForConfigure());
            QVERIFY(!window->CheckRight(WindowRules::Right::Configure));
            QCOMPARE(ReadBytes(usersFile), users);
            // The zone is not taken from the first characters of its name.
            if (damage == QLatin1String("cut zone"))
                QCOMPARE(window->m_mainApp->m_settings.timeZone, settingStruct().timeZone);
            if (start == 0) {
                const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                const bool deleted = damage == QLatin1String("deleted");
                QVERIFY2(deleted || KeptSomewhere(damaged), qPrintable(failure ? failure->text() : QString()));
                QVERIFY(failure && !failure->isHidden());
                QVERIFY2(failure->text().contains(QDir::toNativeSeparators(StoreFile())), qPrintable(failure->text()));
                const QStringList trail = AuditMessages(admin, now.date());
                const QString line = deleted ? QStringLiteral("Settings file missing") : QStringLiteral("Settings file damaged");
                QVERIFY2(trail.filter(line).size() == 1, qPrintable(trail.join('|')));
            }
            // A login against the intact users file still works.
            QVERIFY(LogIn(window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            QVERIFY(admin->IsCurrentUserAllowForConfigure());
            QCOMPARE(admin->m_usersFile, usersFile);
            TestKit::Prompts().Clear();
            TestKit::EndStatuses().clear();
        }
    }
};

VEXLO_TEST_MAIN(TestDamagedSettings)
#include "tst_damagedsettings.moc"
