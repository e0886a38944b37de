// Changes of the settings through the preferences dialog and a settings
// import, read back from the audit trail: one line per changed setting with its
// old and new value, written before the change is stored; a settings file that
// switches the user administration off is audited under the administrator who
// imported it, the running program keeps logging out until it ends, and the
// next start runs without user administration with the line still in the trail.
#include "kit/blockedfolder.h"
#include "uawindowfixture.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "platform/settingsstore.h"
#include "settings/csettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
const QString korvo = QStringLiteral("Firstkorvo Lastkorvo");

template <typename T>
T *Field(QDialog *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}
}  // namespace

class TestSettingsAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    QStringList Audit() const { return AuditMessages(Admin(), now.date()); }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }

    // The window with its users; the stored zone and its code agree, as the
    // preferences leave them, so that opening them changes nothing by itself.
    // Stored before anybody logs in: the lines that follow are the test's.
    bool MakeWindowWithUsers()
    {
        m_window = WindowWithUsers();
        if (!m_window)
            return false;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        App()->m_settings.GMT = 24;
        App()->m_file->SaveSetting(&App()->m_settings);
        return true;
    }
    // A settings file: the running record with the given changes.
    QString SettingsFile(const std::function<void(settingStruct &)> &change)
    {
        settingStruct copy = App()->m_settings;
        change(copy);
        const QString path = TestKit::Home() + QStringLiteral("/import.json");
        QFile::remove(path);
        if (!App()->m_file->ExportSettingsToJson(&copy, path))
            return QString();
        return path;
    }
    // The preferences opened, the file imported in them, the dialog closed.
    void ImportInPreferences(const QString &path)
    {
        TestKit::Prompts().AnswerDialog([path](QDialog *dialog) {
            if (!qobject_cast<CSettings *>(dialog))
                return int(QDialog::Rejected);
            TestKit::Prompts().AnswerFile(path);
            Field<QPushButton>(dialog, "m_pushButtonSettingsImport")->click();
            return int(QDialog::Rejected);
        });
        m_window->ui->m_actionPreferences->trigger();
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup() { m_window.reset(); }

    void importSwitchingUserAdministrationOff()
    {
        QVERIFY(MakeWindowWithUsers());
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        const QString path = SettingsFile([](settingStruct &s) { s.modeUAEnable = 0; });
        QVERIFY(!path.isEmpty());
        ImportInPreferences(path);
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("Settings imported successfully.\nPlease, restart the application.")});
        // One line, under the administrator, before the next start reads it.
        const QString line = QStringLiteral("Change setting modeUAEnable: 1 --> 0");
        QCOMPARE(Audit().count(line), 1);
        QVERIFY(Audit().filter(QStringLiteral("Change setting modeUAEnable")).size() == 1);
        QCOMPARE(AuditUsers(Admin(), now.date()).at(Audit().indexOf(line)), korvo);
        QCOMPARE(SettingsStore::Open()->value(QStringLiteral("Settings/modeUAEnable")).toInt(), 0);

        // This run keeps its user administration: a logout by hand happens, and
        // its line is written when it does, under the user it ends.
        m_window->ui->m_actionUserAdminLogout->trigger();
        QVERIFY(Audit().last() != QStringLiteral("Logout"));
        AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        m_window->Timer();
        QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("tom"));
        QCOMPARE(Audit().mid(Audit().size() - 2), QStringList({"Logout", "Login"}));
        const QStringList users = AuditUsers(Admin(), now.date());
        QCOMPARE(users.at(users.size() - 2), korvo);
        // And the automatic logout still comes.
        for (int i = 0; i < Admin()->m_timeOutMinutes * 60; ++i)
            Tick();
        QVERIFY(Admin()->m_autoLogout);
        m_window->Timer();  // the login dialog closes unanswered
        QCOMPARE(Admin()->m_loggedUser, -1);
        QCOMPARE(Audit().last(), QStringLiteral("Auto Logout"));

        // The next start: no login, and the trail still says who switched it off.
        m_window.reset();
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        QVERIFY(!Admin()->m_enabled);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList());
        QVERIFY(Audit().contains(line));
        QCOMPARE(AuditUsers(Admin(), now.date()).at(Audit().indexOf(line)), korvo);
    }

    // Only an administrator switches user administration off: for a user of
    // any other right the file is refused, and nothing changes or is stored.
    void otherRightsCannotSwitchItOff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flags");
        QTest::newRow("viewer") << "vera" << 0x8002;
        QTest::newRow("download") << "dora" << 0x8004;
        QTest::newRow("configure") << "carl" << 0x8008;
    }
    void otherRightsCannotSwitchItOff()
    {
        QFETCH(QString, name);
        QFETCH(int, flags);
        QVERIFY(MakeWindowWithUsers());
        CUserAdmin *admin = Admin();
        admin->m_users << User(name, QStringLiteral("Pass1word"), QStringLiteral("5"), now.date().addDays(30),
                               quint16(flags));
        QVERIFY(admin->SaveUA(admin->m_usersFile));
        QVERIFY(UaWindow::LogIn(m_window.get(), name, QStringLiteral("Pass1word")));
        const int before = Audit().size();
        const QString path = SettingsFile([](settingStruct &s) { s.modeUAEnable = 0; });
        QVERIFY(!path.isEmpty());
        ImportInPreferences(path);
        QCOMPARE(App()->m_settings.modeUAEnable, 1);
        QCOMPARE(SettingsStore::Open()->value(QStringLiteral("Settings/modeUAEnable"), 1).toInt(), 1);
        QCOMPARE(Audit().mid(before).filter(QStringLiteral("Change setting")), QStringList());
        const QStringList said = TestKit::Prompts().Texts();
        QVERIFY(said.isEmpty()
                || said == QStringList{"Only an administrator can import settings while user administration is on."});
    }

    // The switch-off is an act that must be recorded: with the trail's folder
    // blocked, the import keeps user administration on and says so.
    void switchOffWithoutATrailIsTakenBack()
    {
        QVERIFY(MakeWindowWithUsers());
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        const QString path = SettingsFile([](settingStruct &s) {
            s.modeUAEnable = 0;
            s.modeCelsius = !s.modeCelsius;
        });
        QVERIFY(!path.isEmpty());
        {
            BlockedFolder block(UsersFolder());
            QVERIFY(block.Holds());
            ImportInPreferences(path);
        }
        QCOMPARE(App()->m_settings.modeUAEnable, 1);
        QCOMPARE(SettingsStore::Open()->value(QStringLiteral("Settings/modeUAEnable")).toInt(), 1);
        QVERIFY(TestKit::Prompts().Texts().contains(CMainApp::UserAdministrationKeptText()));
        QVERIFY(Admin()->m_enabled);
    }

    // Changes made on the pages of the preferences: one line each, with the
    // old and the new value, under the user who made them.
    void preferenceChangesAreAudited_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("unit") << "unit" << QStringList{"Change setting modeCelsius: true --> false"};
        QTest::newRow("time zone") << "zone"
                                   << QStringList{"Change setting timeZone: Europe/Berlin --> Asia/Tokyo",
                                                  "Change setting GMT: 24 --> 144"};
        QTest::newRow("automatic saving") << "automatic pdf" << QStringList{"Change setting automtion: 1 --> 17"};
        QTest::newRow("users folder") << "users folder"
                                      << QStringList{"Change setting filePathUA:  --> /srv/ua",
                                                     "Change setting modeRemoteFilePathUA: 0 --> 1"};
        QTest::newRow("nothing changed") << "none" << QStringList();
    }
    void preferenceChangesAreAudited()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, lines);
        QVERIFY(MakeWindowWithUsers());
        settingStruct &s = App()->m_settings;
        s.modeCelsius = true;
        s.automtion = 0x0001;
        s.filePathUA.clear();
        s.modeRemoteFilePathUA = 0;
        App()->m_file->SaveSetting(&s);
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        const int before = Audit().size();
        TestKit::Prompts().AnswerDialog([change](QDialog *dialog) {
            if (change == QLatin1String("unit"))
                Field<QComboBox>(dialog, "m_comboBoxTemperatureUnit")->setCurrentIndex(1);
            else if (change == QLatin1String("zone"))
                Field<QComboBox>(dialog, "m_comboBoxTimeZone")->setCurrentText(QStringLiteral("Asia/Tokyo"));
            else if (change == QLatin1String("automatic pdf"))
                Field<QCheckBox>(dialog, "m_checkBoxAutoPdf")->click();
            else if (change == QLatin1String("users folder")) {
                Field<QRadioButton>(dialog, "m_radioButtonUARemote")->click();
                auto *edit = Field<QLineEdit>(dialog, "m_lineEditUARemotePath");
                edit->setText(QStringLiteral("/srv/ua"));
                emit edit->editingFinished();
            }
            return int(QDialog::Rejected);
        });
        m_window->ui->m_actionPreferences->trigger();
        QCOMPARE(Audit().mid(before), lines);
        for (const QString &user : AuditUsers(Admin(), now.date()).mid(before))
            QCOMPARE(user, korvo);
    }

    // A logout time taken from a settings file is audited and holds from then on.
    void importedLogoutTimeHolds()
    {
        QVERIFY(MakeWindowWithUsers());
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        const int minutes = Admin()->m_timeOutMinutes;
        const int before = Audit().size();
        const QString path = SettingsFile([minutes](settingStruct &s) { s.UserAdminLogoutTime = minutes + 7; });
        ImportInPreferences(path);
        // Written once: by the import, not again when the preferences close.
        QCOMPARE(Audit().mid(before).filter(QStringLiteral("Change setting UserAdminLogoutTime")),
                 QStringList{QStringLiteral("Change setting UserAdminLogoutTime: %1 --> %2").arg(minutes).arg(minutes + 7)});
        QCOMPARE(Admin()->m_timeOutMinutes, minutes + 7);
        QCOMPARE(Admin()->m_timeOutCountdown, (minutes + 7) * 60);
    }

    // A site's first day: the program's first start writes the settings, the
    // site switches user administration on in the settings file, and korvo
    // chooses a password at the first login. Nobody changed a setting, and the
    // trail says none changed, whatever value every load makes of a stored one.
    void aFirstDayHasNoSettingChange_data()
    {
        QTest::addColumn<QString>("key");  // empty: the file as the first start wrote it
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("as the first start wrote it") << QString() << QVariant();
        QTest::newRow("no polynomial degree") << "calRepPolyDegree" << QVariant(0);
        QTest::newRow("no activation energy") << "mktActivationEvergy" << QVariant(0.0);
        QTest::newRow("start button delay too long") << "startButtonDelay" << QVariant(40);
        QTest::newRow("data page without a cell style") << "dataStatus" << QVariant(0);
    }
    void aFirstDayHasNoSettingChange()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        TestKit::StartAfresh();
        MakeWindow();
        int firstDegree = -1;
        {
            auto store = SettingsStore::Open();
            firstDegree = store->value(QStringLiteral("Settings/calRepPolyDegree")).toInt();
            if (!key.isEmpty())
                store->setValue(QStringLiteral("Settings/") + key, stored);
            store->setValue(QStringLiteral("Settings/modeUAEnable"), 1);
            QVERIFY(SettingsStore::Sync(store.get()));
        }
        AnswerLogin(QStringLiteral("korvo"), QString());
        AnswerNewPassword(QString(), QStringLiteral("Korvo1pw"), QStringLiteral("Korvo1pw"));
        m_window = MakeWindow();
        QVERIFY(Admin()->m_enabled);
        QCOMPARE(Admin()->m_loggedUser, 0);
        // A save of the settings as the preferences' OK makes it.
        QVERIFY(App()->m_file->SaveSetting(&App()->m_settings));
        QCOMPARE(Audit().filter(QStringLiteral("Change setting")), QStringList());
        QCOMPARE(Audit().last(), QStringLiteral("Login"));
        // The first start stored what every later load reads.
        QCOMPARE(firstDegree, 2);
    }
};

VEXLO_TEST_MAIN(TestSettingsAudit)
#include "tst_settingsaudit.moc"
