// The login sequence through the prompter: administration off, the first
// start of "korvo", password expiry and change, refused attempts, Close, the
// title, an unusable users file; logout by hand and the automatic logout.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "platform/prompterwidgets.h"
#include "platform/settingsstore.h"
#include "settings/csettings.h"
#include "ui/windowrules.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QKeyEvent>

#include <cstdio>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
const QString rule =
    QStringLiteral("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
const QString changeLine = QStringLiteral(" Change password: **** --> ****");

// Puts the program's boxes and dialogs on screen as the program does; the
// login dialogs are still answered by the test's queue. Installed while it
// lives.
class ScreenBoxes : public Prompter
{
public:
    ScreenBoxes() { Prompter::Install(this); }
    ~ScreenBoxes() override { Prompter::Install(&TestKit::Prompts()); }
    ScreenBoxes(const ScreenBoxes &) = delete;
    ScreenBoxes &operator=(const ScreenBoxes &) = delete;

    int Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                const QString &title) override
    {
        return m_screen.Message(parent, icon, text, buttons, defaultButton, title);
    }
    int Exec(QObject *dialog) override
    {
        if (dialog && dialog->objectName().startsWith(QLatin1String("CUserAdmin")))
            return TestKit::Prompts().Exec(dialog);
        return m_screen.Exec(dialog);
    }
    void CloseOpen() override { m_screen.CloseOpen(); }

private:
    WidgetPrompter m_screen;
};

// A file that exists in the home folder, as a plugged logger's memory file.
QString ReadyFile(const QString &name)
{
    const QString path = TestKit::Home() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(16, '\0'));
    return path;
}

// One pass of the login per step: "L|name|password" answers the login dialog,
// "N|old|new|again" the new-password dialog with OK, "C" it with Cancel. The
// login dialog after the last step is left unanswered: it closes.
void Queue(const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList f = step.split(QLatin1Char('|'));
        if (f.at(0) == QLatin1String("L"))
            AnswerLogin(f.at(1), f.at(2));
        else if (f.at(0) == QLatin1String("N"))
            AnswerNewPassword(f.at(1), f.at(2), f.at(3));
        else
            AnswerNewPassword(QString(), QString(), QString(), false);
    }
}
}  // namespace

class TestUserLogin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    void Tick() { QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection); }

    void MakeWindowWithUsers()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
    }

    // korvo logged in, then three minutes without input but the last second.
    void LogInBeforeTheTimeOut()
    {
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|korvo|Korvo1pw")});
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->m_loggedUser, 0);
        for (int i = 0; i < 179; ++i)
            Tick();
        QVERIFY(!Admin()->m_logoutRequest);
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup() { m_window.reset(); }

    void administrationOff()
    {
        FreshStart();
        TestKit::ReplaceStoredSettings({{QStringLiteral("modeUAEnable"), 0},
                                        {QStringLiteral("flagForceModeUA4Dalvier"), 0},
                                        {QStringLiteral("appVersion"), QStringLiteral("1.26.14")}});
        m_window = MakeWindow();
        QVERIFY(!Admin()->m_enabled);
        QVERIFY(TestKit::Prompts().calls.isEmpty());
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QVERIFY(!m_window->ui->m_actionUserAdminLogout->isVisible());
        QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("VexloManager 1.26.14 for ")));
    }

    void firstStartKorvoMustChooseAPassword()
    {
        FreshStart();
        // OK with empty entries is no way in; a qualifying password is.
        Queue({QStringLiteral("L|korvo|"), QStringLiteral("N|||"), QStringLiteral("L|korvo|"),
               QStringLiteral("N||Korvo1pw|Korvo1pw")});
        m_window = MakeWindow();
        CUserAdmin *admin = Admin();
        QVERIFY(admin->m_enabled);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")),
                 QStringList({"CUserAdminPass", "CUserAdminNewPass", "CUserAdminPass", "CUserAdminNewPass"}));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{rule});
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QCOMPARE(admin->m_loggedUser, 0);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("VexloManager 1.26.14 User: korvo (#0)"));
        QVERIFY(m_window->isVisible());
        QCOMPARE(AuditMessages(admin, now.date()), QStringList({"User: korvo" + changeLine, "Login"}));
        // The typed text is nowhere in the users file, scrambled or not.
        const QByteArray bytes = ReadBytes(admin->m_usersFile);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("Korvo1pw"));
        QVERIFY(!bytes.contains(QByteArray::fromRawData(reinterpret_cast<const char *>(u"Korvo1pw"), 16)));
        QVERIFY(admin->m_users.at(0).password != QStringLiteral("Korvo1pw"));
        QCOMPARE(admin->m_users.at(0).passwordExpiry, now.date().addDays(365));
        // The empty password no longer opens it.
        QCOMPARE(admin->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessRefused));
        QCOMPARE(admin->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")), 0);
    }

    void loginSequence_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("logged");  // empty: the program ended at the login
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("audit");
        QTest::addColumn<bool>("fileChanged");
        const QString same = QStringLiteral("The new password must differ from the current and the previous password.");
        QTest::newRow("expiry tomorrow: not asked")
            << QStringList{"L|tom|Tom1pw"} << "tom" << "VexloManager 1.26.14 User: tom (#0)" << QStringList()
            << QStringList{"Login"} << false;
        QTest::newRow("expiry today: a valid new password")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|New1pwA|New1pwA"} << "maria"
            << "VexloManager 1.26.14 User: maria (#7)" << QStringList()
            << QStringList{"User: maria" + changeLine, "Login"} << true;
        QTest::newRow("wrong password, then right")
            << QStringList{"L|tom|tom1pw", "L|tom|Tom1pw"} << "tom" << "VexloManager 1.26.14 User: tom (#0)"
            << QStringList() << QStringList{"Login"} << false;
        QTest::newRow("unknown name, inactive user, empty password")
            << QStringList{"L|nobody|Tom1pw", "L|sleeper|Sleep1pw", "L|tom|"} << "" << "" << QStringList()
            << QStringList() << false;
        QTest::newRow("expired: OK with empty entries")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw||"} << "" << "" << QStringList{rule} << QStringList()
            << false;
        QTest::newRow("expired: 5 characters")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|Ab1cd|Ab1cd"} << "" << "" << QStringList{rule}
            << QStringList() << false;
        QTest::newRow("expired: wrong old password")
            << QStringList{"L|maria|Maria1pw", "N|Maria1px|New1pwA|New1pwA"} << "" << "" << QStringList{rule}
            << QStringList() << false;
        QTest::newRow("expired: the previous password again")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|Prev1pw|Prev1pw"} << "" << "" << QStringList{same}
            << QStringList() << false;
        QTest::newRow("expired: the current password again")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|Maria1pw|Maria1pw"} << "" << "" << QStringList{same}
            << QStringList() << false;
        QTest::newRow("expired: Cancel, then another user")
            << QStringList{"L|maria|Maria1pw", "C", "L|tom|Tom1pw"} << "tom"
            << "VexloManager 1.26.14 User: tom (#0)" << QStringList() << QStringList{"Login"} << false;
        QTest::newRow("Close at once") << QStringList() << "" << "" << QStringList() << QStringList() << false;
    }
    void loginSequence()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, logged);
        QFETCH(QString, title);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, audit);
        QFETCH(bool, fileChanged);
        MakeWindowWithUsers();
        CUserAdmin *admin = Admin();
        const QByteArray before = ReadBytes(admin->m_usersFile);
        Queue(steps);
        m_window->UserAdminLogin();

        QCOMPARE(TestKit::Prompts().Texts(), messages);
        QCOMPARE(admin->LoggedUserName(), logged);
        QCOMPARE(AuditMessages(admin, now.date()), audit);
        QCOMPARE(ReadBytes(admin->m_usersFile) != before, fileChanged);
        if (logged.isEmpty()) {
            QCOMPARE(TestKit::EndStatuses(), QList<int>{0});
            QVERIFY(!m_window->isVisible());
            return;
        }
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QCOMPARE(m_window->windowTitle(), title);
        QVERIFY(m_window->isVisible());
        // Every line, the password change's too, names the user who made it.
        const QString fullName = QStringLiteral("First") + logged + QStringLiteral(" Last") + logged;
        QCOMPARE(AuditUsers(admin, now.date()), QStringList(audit.size(), fullName));
        if (fileChanged) {
            const userStruct &user = admin->m_users.at(admin->m_loggedUser);
            QCOMPARE(user.passwordExpiry, now.date().addDays(365));
            QCOMPARE(admin->CheckUserAdminAccess(logged, QStringLiteral("New1pwA")), admin->m_loggedUser);
            QVERIFY(PasswordHash::Matches(user.previousPassword, QStringLiteral("Maria1pw")));
        }
        // The tab is an administrator's only.
        QVERIFY(!m_window->ui->m_tabWidget->isTabEnabled(m_window->ui->m_tabWidget->indexOf(m_window->ui->m_tabUserAdmin)));
    }

    // The new-password dialog of an expired password left open while the
    // account closes: its expiry passes, or an administrator in another window
    // or on another computer disables it. The password is not changed and
    // nobody is logged in: the login asks again, and the account stays shut.
    void accountClosedWhileItsNewPasswordIsAsked_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("account expiry passes") << "expiry";
        QTest::newRow("account disabled elsewhere") << "disabled";
    }
    void accountClosedWhileItsNewPasswordIsAsked()
    {
        QFETCH(QString, meanwhile);
        MakeWindowWithUsers();
        CUserAdmin *admin = Admin();
        admin->m_users[1].accountExpiry = now.addSecs(3600);
        QVERIFY(admin->SaveUA(admin->m_usersFile));
        const QByteArray before = ReadBytes(admin->m_usersFile);
        AnswerLogin(QStringLiteral("maria"), QStringLiteral("Maria1pw"));
        QByteArray closed;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            auto *newPass = qobject_cast<CUserAdminNewPass *>(dialog);
            if (!newPass)
                return int(QDialog::Rejected);
            if (meanwhile == QLatin1String("expiry")) {
                Clock::Advance(2 * 3600);
            } else {
                // Another program's users file put in place: maria without
                // her active flag.
                const QList<userStruct> shown = admin->m_users;
                const QString written = admin->m_usersFile + QStringLiteral(".other");
                admin->m_users[1].flags &= quint16(~userFlagActive);
                const bool saved = admin->SaveUA(written);
                admin->m_users = shown;
                if (!saved || ::rename(QFile::encodeName(written).constData(),
                                       QFile::encodeName(admin->m_usersFile).constData())
                                  != 0)
                    return int(QDialog::Rejected);
            }
            closed = ReadBytes(admin->m_usersFile);
            Type(dialog, "m_lineEditOldPassword", QStringLiteral("Maria1pw"));
            if (!QTest::qWaitFor([newPass]() { return !newPass->IsCheckingOldPassword(); }, 60000))
                return int(QDialog::Rejected);
            Type(dialog, "m_lineEditNewPassword", QStringLiteral("New1pwA"));
            Type(dialog, "m_lineEditNewPassword_2", QStringLiteral("New1pwA"));
            return int(QDialog::Accepted);
        });
        m_window->UserAdminLogin();

        QCOMPARE(admin->LoggedUserName(), QString());
        QCOMPARE(TestKit::EndStatuses(), QList<int>{0});
        QVERIFY(!m_window->isVisible());
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{"The account of maria is disabled or has expired: the password was not changed."});
        QCOMPARE(AuditMessages(admin, Clock::Now().date()), QStringList());
        QCOMPARE(ReadBytes(admin->m_usersFile), meanwhile == QLatin1String("expiry") ? before : closed);
        QCOMPARE(admin->CheckUserAdminAccess(QStringLiteral("maria"), QStringLiteral("New1pwA")),
                 int(userAccessRefused));
    }

    // A login, a password change at the login and a password set on the tab
    // derive their keys beside the window: its timers turn meanwhile, its
    // thread derives none, and the trail gets the lines it always got.
    void keysAreDerivedBesideTheWindow_data()
    {
        QTest::addColumn<QStringList>("steps");  // none: korvo sets tom's password on the tab
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");  // what opens the account afterwards
        QTest::addColumn<QStringList>("audit");
        QTest::newRow("login") << QStringList{"L|tom|Tom1pw"} << "tom" << "Tom1pw" << QStringList{"Login"};
        QTest::newRow("password change at the login")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|New1pwA|New1pwA"} << "maria" << "New1pwA"
            << QStringList{"User: maria" + changeLine, "Login"};
        QTest::newRow("password set on the tab")
            << QStringList() << "tom" << "Secret1x" << QStringList{"Login", "User: tom" + changeLine};
    }
    void keysAreDerivedBesideTheWindow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QStringList, audit);
        // Keys slow enough for the window's timers to turn while one is made.
        PasswordHash::SetIterations(20000);
        const auto restore = qScopeGuard([]() { PasswordHash::SetIterations(1000); });
        MakeWindowWithUsers();
        if (steps.isEmpty()) {
            QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            m_window->ui->m_listWidgetUserAdminList->setCurrentRow(2);
            m_window->ui->m_lineEditUserAdminPassword->setText(QStringLiteral("Secret1x"));
            m_window->ui->m_lineEditUserAdminPassword2->setText(QStringLiteral("Secret1x"));
        } else {
            Queue(steps);
        }
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&turns]() { ++turns; });
        const quint64 derived = PasswordHash::DerivationsOnThisThread();
        turn.start();
        if (steps.isEmpty())
            emit m_window->ui->m_lineEditUserAdminPassword2->editingFinished();
        else
            m_window->UserAdminLogin();
        turn.stop();
        QCOMPARE(PasswordHash::DerivationsOnThisThread() - derived, quint64(0));
        QVERIFY(turns > 0);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(AuditMessages(Admin(), now.date()), audit);
        QCOMPARE(Admin()->CheckUserAdminAccess(name, password), Admin()->SearchForUserName(name));
    }

    // The window's timers turn while keys are derived: the detection tick with
    // a logger plugged meanwhile, and the countdown running out with the
    // request pump's turn. What the action read before its keys holds after
    // them: a password set on the tab is stored and audited under the
    // administrator who set it, and the logout follows it; a logger is read
    // once, and none while nobody is logged in.
    void timersTurnWhileKeysAreDerived_data()
    {
        QTest::addColumn<QStringList>("steps");  // none: korvo sets tom's password on the tab
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("readMeanwhile");  // the logger was read while the keys were derived
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QStringList>("trail");  // "user: message"
        const QString korvo = QStringLiteral("Firstkorvo Lastkorvo: ");
        const QString tom = QStringLiteral("Firsttom Lasttom: ");
        const QString maria = QStringLiteral("Firstmaria Lastmaria: ");
        QTest::newRow("the logout falls due during a password set on the tab")
            << QStringList{"L|tom|Secret1x"} << "logout" << false << "tom"
            << QStringList{korvo + "Login", korvo + "User: tom" + changeLine, korvo + "Auto Logout", tom + "Login"};
        QTest::newRow("a logger plugged during a password set on the tab")
            << QStringList() << "logger" << true << "korvo"
            << QStringList{korvo + "Login", korvo + "Download: 4S000777", korvo + "User: tom" + changeLine};
        QTest::newRow("a logger plugged during a login")
            << QStringList{"L|tom|Tom1pw"} << "logger" << false << "tom"
            << QStringList{tom + "Login", tom + "Download: 4S000777"};
        QTest::newRow("a logger plugged during a login with a password change")
            << QStringList{"L|maria|Maria1pw", "N|Maria1pw|New1pwA|New1pwA"} << "logger" << false << "maria"
            << QStringList{maria + "User: maria" + changeLine, maria + "Login", maria + "Download: 4S000777"};
    }
    void timersTurnWhileKeysAreDerived()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, event);
        QFETCH(bool, readMeanwhile);
        QFETCH(QString, logged);
        QFETCH(QStringList, trail);
        // Keys slow enough for the window's timers to turn while one is made.
        PasswordHash::SetIterations(20000);
        const auto restore = qScopeGuard([]() { PasswordHash::SetIterations(1000); });
        FakeVolumes volumes;
        MakeWindowWithUsers();
        CUserAdmin *admin = Admin();
        const bool onTheTab = steps.isEmpty() || event == QLatin1String("logout");
        if (onTheTab) {
            QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            m_window->ui->m_listWidgetUserAdminList->setCurrentRow(2);
            m_window->ui->m_lineEditUserAdminPassword->setText(QStringLiteral("Secret1x"));
            m_window->ui->m_lineEditUserAdminPassword2->setText(QStringLiteral("Secret1x"));
        }
        Queue(steps);
        // The first turn of the window's timers comes while the first key is made.
        bool waiting = false;
        bool read = false;
        QTimer::singleShot(0, this, [&]() {
            waiting = PasswordHash::IsWaiting();
            if (event == QLatin1String("logout")) {
                admin->m_timeOutCountdown = 1;
            } else {
                // q4Lcd memory file: marker 0xAA, family 0x11, status word at
                // 8, interval at 12, model at 164, serial at 181.
                const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
                Bytes header(512);
                header.U8(0, 0xAA).U8(1, 0x11).U8(2, 1).U8(3, 1).U32LE(8, 0).U32LE(12, 60);
                header.Text(164, "d4UveRo", 16).Text(181, "4S000777", 16);
                QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), header));
            }
            Tick();
            m_window->Timer();
            read = !m_window->m_mainApp->m_loggers.isEmpty();
        });
        if (onTheTab)
            emit m_window->ui->m_lineEditUserAdminPassword2->editingFinished();
        else
            m_window->UserAdminLogin();
        QVERIFY(waiting);
        QCOMPARE(read, readMeanwhile);
        // The next turns: the pump, then the tick.
        m_window->Timer();
        Tick();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(admin->LoggedUserName(), logged);
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), event == QLatin1String("logger") ? 1 : 0);
        QCOMPARE(AuditEntries(admin, now.date()), trail);
        if (onTheTab)
            QCOMPARE(admin->CheckUserAdminAccess(QStringLiteral("tom"), QStringLiteral("Secret1x")),
                     admin->SearchForUserName(QStringLiteral("tom")));
    }

    // The program is asked to end (the desktop's Quit) while a login derives
    // its keys: the keys are still derived whole on their thread before the
    // login reads them, the login ends as it would have, once, and the
    // program's event loop ends.
    void quitWhileALoginDerivesItsKeys()
    {
        PasswordHash::SetIterations(20000);
        const auto restore = qScopeGuard([]() { PasswordHash::SetIterations(1000); });
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        bool waiting = false;
        QTimer::singleShot(0, this, [&]() {
            QTimer::singleShot(0, this, [&waiting]() {
                waiting = PasswordHash::IsWaiting();
                QCoreApplication::quit();
            });
            m_window->UserAdminLogin();
        });
        QTimer stuck;  // a quit that ended nothing
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, this, []() { QCoreApplication::exit(1); });
        stuck.start(60000);
        QCOMPARE(QCoreApplication::exec(), 0);
        stuck.stop();
        QVERIFY(waiting);
        QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("tom"));
        QCOMPARE(AuditMessages(Admin(), now.date()), QStringList{"Login"});
        QVERIFY(TestKit::EndStatuses().isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
    }

    void administratorGetsTheTab()
    {
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|korvo|Korvo1pw")});
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->m_loggedUser, 0);
        QVERIFY(m_window->ui->m_tabWidget->isTabEnabled(m_window->ui->m_tabWidget->indexOf(m_window->ui->m_tabUserAdmin)));
        QVERIFY(m_window->ui->m_actionUserAdminLogout->isVisible());
        QVERIFY(m_window->ui->m_actionUserAdminBackup->isVisible());
        QVERIFY(m_window->ui->m_plainTextEditUserAdminAudit->toPlainText().contains(QStringLiteral("\nLogin\n")));
    }

    void unusableUsersFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("not a users file at all");
        QTest::newRow("short") << QByteArray::fromHex("0000001e0055");
        QTest::newRow("empty") << QByteArray();
    }
    void unusableUsersFile()
    {
        QFETCH(QByteArray, bytes);
        FreshStart();
        QDir().mkpath(UsersFolder());
        const QString path = UsersFolder() + QStringLiteral("/.ua.bin");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        AnswerLogin(QStringLiteral("korvo"), QString());
        m_window = MakeWindow();
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).contains(QDir::toNativeSeparators(path)), qPrintable(messages.at(0)));
        QVERIFY(messages.at(0).contains(QStringLiteral("\".ua.bin\"")));
        QCOMPARE(TestKit::EndStatuses(), QList<int>{1});
        QCOMPARE(ReadBytes(path), bytes);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(Admin()->m_loggedUser, -1);
    }

    void logoutByHand()
    {
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->UserAdminLogin();
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("100001"), 0x01));
        m_window->ui->m_actionUserAdminLogout->trigger();
        QCOMPARE(Admin()->m_loggedUser, 2);  // the timer does the rest
        // Still logged in: no line says otherwise yet.
        QCOMPARE(AuditMessages(Admin(), now.date()), QStringList({"Login"}));
        m_window->Timer();  // the login comes up and is closed
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList({"CUserAdminPass", "CUserAdminPass"}));
        QCOMPARE(TestKit::EndStatuses(), QList<int>{0});
        QVERIFY(m_window->m_mainApp->m_loggers.isEmpty());
        QCOMPARE(Admin()->m_loggedUser, -1);
        QVERIFY(!Admin()->m_logoutRequest);
        QCOMPARE(AuditMessages(Admin(), now.date()), QStringList({"Login", "Logout"}));
        QCOMPARE(AuditUsers(Admin(), now.date()).at(1), QStringLiteral("Firsttom Lasttom"));
    }

    // A logout by hand while a configuration runs waits for the run: its line
    // comes first, then "Logout", both under the user who worked.
    void logoutByHandWaitsForAConfigureRun()
    {
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->UserAdminLogin();
        CMainApp *app = m_window->m_mainApp;
        app->m_configureRunning = true;
        m_window->ui->m_actionUserAdminLogout->trigger();
        m_window->Timer();
        QCOMPARE(Admin()->m_loggedUser, 2);
        QCOMPARE(AuditMessages(Admin(), now.date()), QStringList({"Login"}));
        QVERIFY(app->AuditLine(QStringLiteral("Configure: 100001")));  // the run ends
        app->m_configureRunning = false;
        m_window->Timer();  // the login comes up and is closed
        QCOMPARE(Admin()->m_loggedUser, -1);
        QCOMPARE(AuditMessages(Admin(), now.date()), QStringList({"Login", "Configure: 100001", "Logout"}));
        const QStringList users = AuditUsers(Admin(), now.date());
        QCOMPARE(users.at(1), QStringLiteral("Firsttom Lasttom"));
        QCOMPARE(users.at(2), QStringLiteral("Firsttom Lasttom"));
    }

    void automaticLogout()
    {
        MakeWindowWithUsers();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->UserAdminLogin();
        CUserAdmin *admin = Admin();
        QCOMPARE(admin->m_timeOutMinutes, 3);
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("100001"), 0x01));

        for (int i = 0; i < 179; ++i)
            Tick();
        QVERIFY(!admin->m_logoutRequest);
        // Input anywhere restarts the count.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(m_window.get(), &key);
        for (int i = 0; i < 179; ++i)
            Tick();
        m_window->Timer();
        QVERIFY(!admin->m_logoutRequest);
        QCOMPARE(admin->m_loggedUser, 2);
        Tick();
        QVERIFY(admin->m_logoutRequest && admin->m_autoLogout);

        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->Timer();
        QCOMPARE(admin->m_loggedUser, 2);
        QVERIFY(!admin->m_logoutRequest && !admin->m_autoLogout);
        QVERIFY(m_window->m_mainApp->m_loggers.isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList({"CUserAdminPass", "CUserAdminPass"}));
        QCOMPARE(AuditMessages(admin, now.date()), QStringList({"Login", "Auto Logout", "Login"}));
        QCOMPARE(AuditUsers(admin, now.date()).at(1), QStringLiteral("Firsttom Lasttom"));
    }

    void pluggedLoggerReturnsAfterTheNextLogin()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        // q4Lcd memory file: marker 0xAA, family 0x11, status word at 8,
        // interval at 12, model at 164, serial at 181.
        Bytes header(512);
        header.U8(0, 0xAA).U8(1, 0x11).U8(2, 1).U8(3, 1).U32LE(8, 0).U32LE(12, 60);
        header.Text(164, "d4UveRo", 16).Text(181, "4S000777", 16);
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), header));

        MakeWindowWithUsers();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->UserAdminLogin();
        QList<loggerStruct> &loggers = m_window->m_mainApp->m_loggers;
        Tick();
        QCOMPARE(loggers.size(), 1);
        QCOMPARE(loggers.first().serialNumber, QStringLiteral("4S000777"));

        // Nobody is logged in while the login is up: nothing is detected then.
        m_window->ui->m_actionUserAdminLogout->trigger();
        bool detectedDuringLogin = true;
        TestKit::Prompts().AnswerDialog([this, &detectedDuringLogin](QDialog *dialog) {
            Tick();
            detectedDuringLogin = !m_window->m_mainApp->m_loggers.isEmpty();
            Type(dialog, "m_lineEditUserName", QStringLiteral("tom"));
            Type(dialog, "m_lineEditPassword", QStringLiteral("Tom1pw"));
            return int(QDialog::Accepted);
        });
        m_window->Timer();
        QVERIFY(!detectedDuringLogin);
        QCOMPARE(Admin()->m_loggedUser, 2);
        QVERIFY(loggers.isEmpty());
        Tick();
        QCOMPARE(loggers.size(), 1);
        QCOMPARE(loggers.first().serialNumber, QStringLiteral("4S000777"));
    }

    // The time-out passes while a dialog is open: the administrator's own
    // preferences with a change made in them, or a box the program opened
    // itself (a logger's password prompt from its request pump with the right
    // password typed, the warning of a Save that failed). The pump
    // closes it as cancelled while the user is still logged in; whatever is
    // answered afterwards counts for nothing, the logout follows with "Auto
    // Logout", and the next user logs in.
    void automaticLogoutClosesWhatIsOpen_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("dialog");  // the dialog's object name; empty for a message box
        QTest::newRow("the user's preferences") << "preferences" << "CSettings";
        QTest::newRow("a logger's password prompt") << "password" << "CPassAsk";
        QTest::newRow("a failed save") << "save" << "";
    }
    void automaticLogoutClosesWhatIsOpen()
    {
        QFETCH(QString, open);
        QFETCH(QString, dialog);
        LogInBeforeTheTimeOut();
        CUserAdmin *admin = Admin();
        CMainApp *app = m_window->m_mainApp;
        const settingStruct before = app->m_settings;

        // The last second passes while the box is open; the box then stays
        // open for whoever comes, as long as the program lets it.
        bool closedWhileLoggedIn = false;
        const auto timeOut = [this, admin, &closedWhileLoggedIn]() {
            Tick();
            Clock::Advance(180);
            closedWhileLoggedIn = QTest::qWaitFor([]() { return TestKit::Prompts().closings > 0; })
                                  && admin->m_loggedUser == 0 && admin->m_logoutRequest && admin->m_autoLogout;
        };
        m_window->m_timer->start(10);  // the request pump runs by itself, as in the program
        if (open == QLatin1String("preferences")) {
            TestKit::Prompts().AnswerDialog([&](QDialog *shown) {
                if (!qobject_cast<CSettings *>(shown))
                    return int(QDialog::Rejected);
                // The dialog edits the settings as the user changes them.
                auto *unit = shown->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"));
                unit->setCurrentIndex(before.modeCelsius ? 1 : 0);
                if (app->m_settings.modeCelsius == before.modeCelsius)
                    return int(QDialog::Rejected);
                timeOut();
                return int(QDialog::Rejected);  // the close box: the dialog has no OK
            });
            Queue({QStringLiteral("L|tom|Tom1pw")});
            m_window->ui->m_actionPreferences->trigger();
        } else if (open == QLatin1String("password")) {
            // A plugged logger with a password, read by the tick.
            loggerStruct logger = Q4Lcd(app, QStringLiteral("100002"), 0x01, 0, 10, QStringLiteral("Secret1"));
            logger.loggerPath = ReadyFile(QStringLiteral("LOG00002.VXL"));
            app->m_settings.automtion = Automation::DoubleCheckOff;
            TestKit::Prompts().AnswerDialog([&](QDialog *shown) {
                timeOut();
                Type(shown, "m_lineEditPassword", QStringLiteral("Secret1"));
                return int(QDialog::Accepted);
            });
            Queue({QStringLiteral("L|tom|Tom1pw")});
            Append(m_window.get(), logger);
            m_window->m_askLoggerPassword = true;
        } else {
            Append(m_window.get(), Q4Lcd(app, QStringLiteral("100003"), 0x01));
            app->m_settings.HomePath = QStringLiteral("/proc/no-such-folder/deeper");
            TestKit::Prompts().AnswerMessageWith([&]() {
                timeOut();
                return int(Prompter::Ok);
            });
            Queue({QStringLiteral("L|tom|Tom1pw")});
            // The tab shows the logger; Save as its menu entry runs it.
            m_window->UpdateControls();
            QMetaObject::invokeMethod(m_window.get(), "on_m_actionSave_triggered", Qt::DirectConnection);
        }
        QTRY_COMPARE(admin->LoggedUserName(), QStringLiteral("tom"));
        m_window->m_timer->stop();
        QVERIFY(closedWhileLoggedIn);

        const QStringList dialogs = TestKit::Prompts().Texts(QStringLiteral("dialog"));
        QCOMPARE(dialogs.last(), QStringLiteral("CUserAdminPass"));
        if (!dialog.isEmpty())
            QCOMPARE(dialogs.at(dialogs.size() - 2), dialog);
        else
            QVERIFY(TestKit::Prompts().Texts().last().startsWith(QStringLiteral("This home path doesn't exist: ")));
        // Nothing of the dialog reached the settings, the store, the next
        // session or the trail.
        QCOMPARE(app->m_settings.modeCelsius, before.modeCelsius);
        QCOMPARE(StoredSettings().modeCelsius, before.modeCelsius);
        QVERIFY(m_window->ui->m_lineEditConfPassword->text().isEmpty());
        QVERIFY(app->m_loggers.isEmpty());
        const QStringList audit = AuditMessages(admin, now.date());
        QCOMPARE(audit.first(), QStringLiteral("Login"));
        QCOMPARE(audit.mid(audit.size() - 2), QStringList({"Auto Logout", "Login"}));
        QVERIFY(audit.filter(QStringLiteral("Change setting")).isEmpty());
        const QStringList users = AuditUsers(admin, now.date());
        QCOMPARE(users.at(users.size() - 2), QStringLiteral("Firstkorvo Lastkorvo"));
        QCOMPARE(users.last(), QStringLiteral("Firsttom Lasttom"));
    }

    // The same with the toolkit's own boxes on screen: the program's warning
    // about a Save that failed, and the preferences dialog with
    // the unit changed in it. Nobody answers them.
    void automaticLogoutClosesTheBoxesOnScreen_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("shownClass");
        QTest::newRow("a failed save") << "save" << "QMessageBox";
        QTest::newRow("the user's preferences") << "preferences" << "CSettings";
    }
    void automaticLogoutClosesTheBoxesOnScreen()
    {
        QFETCH(QString, open);
        QFETCH(QString, shownClass);
        LogInBeforeTheTimeOut();
        CUserAdmin *admin = Admin();
        CMainApp *app = m_window->m_mainApp;
        const settingStruct before = app->m_settings;

        ScreenBoxes boxes;
        QString shown;
        bool closedWhileLoggedIn = false;
        bool leftOpen = false;
        // Runs inside the box's own event loop once it is on screen.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&]() {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !shown.isEmpty())
                return;
            shown = QString::fromLatin1(modal->metaObject()->className());
            if (auto *unit = modal->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit")))
                unit->setCurrentIndex(before.modeCelsius ? 1 : 0);
            Tick();
            Clock::Advance(180);
            closedWhileLoggedIn = QTest::qWaitFor([modal]() { return !modal->isVisible(); })
                                  && admin->m_loggedUser == 0;
            // A box the program failed to close must not hold the test.
            if (modal->isVisible()) {
                leftOpen = true;
                if (auto *box = qobject_cast<QDialog *>(modal))
                    box->reject();
            }
        });
        watch.start();
        Queue({QStringLiteral("L|tom|Tom1pw")});
        m_window->m_timer->start(10);
        if (open == QLatin1String("save")) {
            Append(m_window.get(), Q4Lcd(app, QStringLiteral("100004"), 0x01));
            app->m_settings.HomePath = QStringLiteral("/proc/no-such-folder/deeper");
            // The tab shows the logger; Save as its menu entry runs it.
            m_window->UpdateControls();
            QMetaObject::invokeMethod(m_window.get(), "on_m_actionSave_triggered", Qt::DirectConnection);
        } else {
            m_window->ui->m_actionPreferences->trigger();
        }
        QTRY_COMPARE(admin->LoggedUserName(), QStringLiteral("tom"));
        m_window->m_timer->stop();
        watch.stop();
        QCOMPARE(shown, shownClass);
        QVERIFY(!leftOpen);
        QVERIFY(closedWhileLoggedIn);
        QCOMPARE(app->m_settings.modeCelsius, before.modeCelsius);
        QCOMPARE(StoredSettings().modeCelsius, before.modeCelsius);
        const QStringList audit = AuditMessages(admin, now.date());
        QCOMPARE(audit.mid(audit.size() - 2), QStringList({"Auto Logout", "Login"}));
        QVERIFY(audit.filter(QStringLiteral("Change setting")).isEmpty());
        QCOMPARE(AuditUsers(admin, now.date()).at(audit.size() - 2), QStringLiteral("Firstkorvo Lastkorvo"));
    }

    // A context menu of the graph left open at the time-out holds nothing
    // off, but its entries act for the absent user (a setting saved from it
    // at the login): it closes with the session.
    void automaticLogoutClosesAContextMenu()
    {
        LogInBeforeTheTimeOut();
        CUserAdmin *admin = Admin();
        CMainApp *app = m_window->m_mainApp;
        const bool legends = app->m_settings.showLegends;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("100005"), 0x01));
        ShowOnGraph(m_window.get(), {0});
        m_window->on_contextMenuRequest(QPoint(200, 200));
        QPointer<QMenu> menu = m_window->findChild<QMenu *>(QStringLiteral("graphContextMenu"));
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());

        // Whoever comes to the login finds no menu of the last session open.
        bool openAtLogin = true;
        TestKit::Prompts().AnswerDialog([&](QDialog *shown) {
            openAtLogin = menu && menu->isVisible();
            if (openAtLogin) {
                const QList<QAction *> actions = menu->actions();
                for (QAction *action : actions)
                    if (action->text() == QLatin1String("Show Legends"))
                        action->trigger();
            }
            Type(shown, "m_lineEditUserName", QStringLiteral("tom"));
            Type(shown, "m_lineEditPassword", QStringLiteral("Tom1pw"));
            return int(QDialog::Accepted);
        });
        Tick();
        Clock::Advance(180);
        m_window->m_timer->start(10);
        QTRY_COMPARE(admin->LoggedUserName(), QStringLiteral("tom"));
        m_window->m_timer->stop();
        QVERIFY(!openAtLogin);
        QCOMPARE(app->m_settings.showLegends, legends);
        QCOMPARE(StoredSettings().showLegends, legends);
        const QStringList audit = AuditMessages(admin, now.date());
        QCOMPARE(audit.mid(audit.size() - 2), QStringList({"Auto Logout", "Login"}));
    }

    // The preferences are edited in place; when the dialog closes, its changes
    // stand only for the user who opened it, and a new users folder only for
    // an administrator.
    void preferencesCheckTheRightOnClosing_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("sessionEnds");  // another user is logged in when the dialog closes
        QTest::addColumn<bool>("unitKept");
        QTest::addColumn<bool>("folderKept");
        QTest::addColumn<QString>("warning");
        QTest::newRow("administrator") << "korvo" << false << true << true << QString();
        QTest::newRow("session ended while open")
            << "korvo" << true << false << false
            << "The preferences were not changed: the user who opened them is no longer logged in.";
        QTest::newRow("users folder without the administrator right")
            << "tom" << false << true << false << WindowRules::RefusedText();
    }
    void preferencesCheckTheRightOnClosing()
    {
        QFETCH(QString, login);
        QFETCH(bool, sessionEnds);
        QFETCH(bool, unitKept);
        QFETCH(bool, folderKept);
        QFETCH(QString, warning);
        MakeWindowWithUsers();
        Queue({"L|" + login + "|" + (login == QLatin1String("tom") ? "Tom1pw" : "Korvo1pw")});
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), login);
        TestKit::Prompts().Clear();
        settingStruct &s = m_window->m_mainApp->m_settings;
        const bool celsius = s.modeCelsius;
        const QString folder = s.filePathUA;
        const QString moved = TestKit::Home() + QStringLiteral("/elsewhere");
        TestKit::Prompts().AnswerDialog([this, &s, moved, sessionEnds](QDialog *) {
            s.modeCelsius = !s.modeCelsius;
            s.filePathUA = moved;
            if (sessionEnds) {
                Admin()->ClearLogin();
                Admin()->SetLoggedUser(2);
            }
            return int(QDialog::Rejected);
        });
        m_window->on_m_actionPreferences_triggered();
        QCOMPARE(TestKit::Prompts().Texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(s.modeCelsius, unitKept ? !celsius : celsius);
        QCOMPARE(s.filePathUA, folderKept ? moved : folder);
        QCOMPARE(SettingsStore::Open()->value(QStringLiteral("Settings/filePathUA")).toString(), s.filePathUA);
    }
};

VEXLO_TEST_MAIN(TestUserLogin)
#include "tst_userlogin.moc"
