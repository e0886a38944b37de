// The application object's construction and lifetime.
#include "kit/testmain.h"

#include "kit/envguard.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "app/cfile.h"
#include "platform/settingsstore.h"

#include <QScopeGuard>
#include <QTimer>

// Builds the application object on a plain QObject window and checks what its constructor takes
// from the stored settings and what its destruction writes back. Settings are read during
// construction, so a test has to call Store first, and init empties them before each test. Tests
// of exit behaviour end the application's life inside the test, then look at the settings or at
// the audit through a second application.
class TestMainApp : public QObject
{
    Q_OBJECT

private:
    // Replaces the whole stored set. An empty map stays empty and stands for a first start, while
    // {HomePath} alone ends up as three keys, the two markers included.
    static void Store(const QVariantMap &values)
    {
        // A record counts as stored once it carries its version (and, from this
        // version on, the user-administration marker).
        QVariantMap stored;
        if (!values.isEmpty()) {
            stored.insert(QStringLiteral("appVersion"), QStringLiteral("1.26.14"));
            stored.insert(QStringLiteral("flagForceModeUA4Dalvier"), 0);
        }
        // Inserted after the markers, so a caller that passes one of those keys overrides the
        // default.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            stored.insert(it.key(), it.value());
        TestKit::ReplaceStoredSettings(stored);
    }

private slots:
    void init() { Store({}); }

    void firstStart()
    {
        QObject window;
        // Declared after the window so that it is destroyed first and detaches itself. In the
        // reverse order the window would delete a child that lives on the stack.
        CMainApp app(&window);
        QCOMPARE(app.m_mainWindow, &window);
        QCOMPARE(app.parent(), &window);
        QCOMPARE(app.m_settings.HomePath, QDir::homePath());
        QCOMPARE(app.m_settings.timeZone, QString("America/New_York"));
        QCOMPARE(app.m_settings.templateButtons.size(), 30);
        for (const templateButtonStruct &button : app.m_settings.templateButtons)
            QVERIFY(button.enable == 0 && button.text.isEmpty() && button.picture.isEmpty() && button.file.isEmpty());
        QCOMPARE(app.m_currentLogger, -1);
        QVERIFY(app.m_loggers.isEmpty());
        QCOMPARE(app.m_serverRequests, 0u);
        QVERIFY(!app.m_manualUpdateCheck);
        QVERIFY(app.m_file && app.m_table && app.m_production && app.m_downloader && app.m_crypt);
        QCOMPARE(app.m_file->parent(), &app);
        QVERIFY(app.m_timer1Sec->isActive());
    }

    void storedHomeKeepsAnEmptyZone()
    {
        Store({{"HomePath", "/data/loggers"}});
        QObject window;
        CMainApp app(&window);
        QCOMPARE(app.m_settings.HomePath, QString("/data/loggers"));
        // The America/New_York default belongs to a first start only. Once a record counts as
        // stored, a missing zone stays empty.
        QCOMPARE(app.m_settings.timeZone, QString());
    }

    void logoutTime_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("used");
        // Values below 1 become 3 minutes, and 1 is the smallest that is kept.
        QTest::newRow("zero") << 0 << 3;
        QTest::newRow("negative") << -5 << 3;
        QTest::newRow("one") << 1 << 1;
        QTest::newRow("ten") << 10 << 10;
    }

    void logoutTime()
    {
        QFETCH(int, stored);
        QFETCH(int, used);
        Store({{"UserAdminLogoutTime", stored}});
        QObject window;
        CMainApp app(&window);
        QCOMPARE(app.m_settings.UserAdminLogoutTime, used);
        QCOMPARE(app.m_userAdmin->m_timeOutMinutes, used);
        // Not saved by the construction itself.
        auto store = SettingsStore::Open();
        // Read while the application is still alive, so this covers construction alone. For the
        // first row the store must still hold 0 although the running value is 3.
        QCOMPARE(store->value("Settings/UserAdminLogoutTime").toInt(), stored);
    }

    void userAdministrationFollowsTheSetting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("off") << 0;
        QTest::newRow("on") << 1;
    }

    void userAdministrationFollowsTheSetting()
    {
        QFETCH(int, mode);
        Store({{"modeUAEnable", mode}});
        QObject window;
        CMainApp app(&window);
        QCOMPARE(app.m_userAdmin->m_enabled, mode != 0);
        QCOMPARE(app.m_userAdmin->parent(), &app);
    }

    void closingWhileLoggedInAuditsLogout()
    {
        // Fixes the date, so that the entry lands on the same day's audit that the test reads.
        Clock::SetNow(QDateTime(QDate(2026, 3, 4), QTime(10, 0), Clock::Zone()));
        // Resets the clock even when a failed check returns early.
        const auto resetClock = qScopeGuard([] { Clock::Reset(); });
        {
            QObject window;
            CMainApp app(&window);
            QVERIFY(!app.m_userAdmin->ReadAudit(QDate(2026, 3, 4)).contains("Logout"));
        }
        QObject window;
        auto *app = new CMainApp(&window);
        // The first application has closed by now without a login, so this shows that such a close
        // writes no logout entry.
        QVERIFY(!app->m_userAdmin->ReadAudit(QDate(2026, 3, 4)).contains("Logout"));
        // Marks a user as logged in directly, with no login step, which is the state the
        // destructor has to audit.
        app->m_userAdmin->m_loggedUser = 0;
        delete app;
        // A new application reads the audit, so the entry must have outlived the one that wrote
        // it.
        CMainApp reader(&window);
        QVERIFY(reader.m_userAdmin->ReadAudit(QDate(2026, 3, 4)).contains("Logout"));
    }

    void legendPositionSavedAtExitOnlyWhenMoved()
    {
        {
            QObject window;
            CMainApp app(&window);
        }
        QVERIFY2(!SettingsStore::Open()->contains("Settings/plotLegendPosition"), "nothing saved when unchanged");
        {
            QObject window;
            // The window owns this object and deletes it at the closing brace, so the save has
            // happened before the store is read below.
            auto *app = new CMainApp(&window);
            app->m_settings.plotLegendPositionCurrent = QRectF(0.1, 0.2, 0.5, 0.3);
        }
        QCOMPARE(SettingsStore::Open()->value("Settings/plotLegendPosition").toRectF(), QRectF(0.1, 0.2, 0.5, 0.3));
    }

    void serverAddress_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("address");
        QTest::newRow("default is https") << "" << "" << "https://www.vexlo.com";
        // The stored host gains the scheme and loses its trailing slash. The next row shows that
        // an address from the environment keeps its plain http.
        QTest::newRow("stored host gets https") << "" << "files.example.org/" << "https://files.example.org";
        QTest::newRow("environment wins") << "http://127.0.0.1:8080" << "files.example.org" << "http://127.0.0.1:8080";
    }

    void serverAddress()
    {
        QFETCH(QString, environment);
        QFETCH(QString, stored);
        QFETCH(QString, address);
        // An empty column stores nothing at all, which tests the built-in default and not a stored
        // empty address.
        Store(stored.isEmpty() ? QVariantMap() : QVariantMap{{"serverAddress", stored}});
        // Taken before the variable is touched, so the earlier value comes back however the test
        // ends.
        const auto restore = TestKit::RestoreEnvironmentLater("VEXLO_SERVER");
        // A value inherited from the surrounding environment would win over the stored host and
        // spoil the first two rows.
        if (environment.isEmpty())
            qunsetenv("VEXLO_SERVER");
        else
            qputenv("VEXLO_SERVER", environment.toLatin1());
        QObject window;
        CMainApp app(&window);
        QCOMPARE(app.ServerAddress(), address);
        // The address ends without a slash and the path begins with one, so joining them gives
        // exactly one.
        QCOMPARE(app.ServerUrl("/Vexlo/firmware/q4LcdFirmware.txt").toString(),
                 address + "/Vexlo/firmware/q4LcdFirmware.txt");
    }
};

VEXLO_TEST_MAIN(TestMainApp)
#include "tst_mainapp.moc"
