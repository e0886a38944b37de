// Two programs of one user (one HOME, one settings store): a save of the one
// writes back only what it changed, the store as it is now keeps what the
// other stored, and the trail records a setting only once the store holds it.
#include "kit/testmain.h"

#include "kit/readonlypath.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFileInfo>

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
        QCOMPARE(Stored(QStringLiteral("modeCelsius")).toBool(), inB != QLatin1String("unit"));
        QCOMPARE(SettingLines(*b), lines);
        // A's next save keeps B's change in turn.
        QVERIFY(a->m_file->SaveSettingChecked(&a->m_settings));
        QCOMPARE(Stored(QStringLiteral("UserAdminLogoutTime")).toInt(), logout);
        QCOMPARE(Stored(QStringLiteral("modeCelsius")).toBool(), inB != QLatin1String("unit"));
        QCOMPARE(SettingLines(*a), lines);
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

VEXLO_TEST_MAIN(TestSharedSettings)
#include "tst_sharedsettings.moc"
