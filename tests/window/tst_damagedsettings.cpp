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
