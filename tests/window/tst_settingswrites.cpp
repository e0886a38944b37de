// Settings written outside the preferences, read back from the audit trail:
// the production tab, the template buttons and their lock password, the
// calibration report page, the side bar, the user tab's logout time, a settings
// import, the production's serial bookkeeping, the defaults restored at
// start-up and the legend's place at the end. Each changed setting leaves
// "Change setting K: old --> new" before it is stored, under the user who
// changed it; a secret leaves its name only; a change whose line cannot be
// written is not stored. The production's template and firmware file need the
// Configure right.
#include "kit/blockedfolder.h"
#include "kit/failat.h"
#include "uawindowfixture.h"

#include "ui_mainwindow.h"

#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "shared/settingskeys.h"
#include "service/production/cproduction.h"
#include "settings/csettings.h"
#include "ui/windowrules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>

#include <cstring>
#include <functional>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

// The users beside WindowWithUsers' own: one of each right below administrator.
const struct {
    const char *name;
    quint16 flags;
} extraUsers[] = {{"vera", 0x8002}, {"dora", 0x8004}, {"carl", 0x8008}};

void Edit(QLineEdit *field, const QString &text)
{
    field->setText(text);
    emit field->editingFinished();
}
}  // namespace

class TestSettingsWrites : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    settingStruct &Settings() const { return App()->m_settings; }
    Ui::MainWindow *Form() const { return m_window->ui; }
    QStringList Audit() const { return AuditMessages(Admin(), now.date()); }
    QStringList Users() const { return AuditUsers(Admin(), now.date()); }
    QString Stored(const QString &key) const
    {
        return SettingsStore::Open()->value(QStringLiteral("Settings/") + key).toString();
    }
    QString Home(const QString &name) const { return TestKit::Home() + QLatin1Char('/') + name; }
    static QByteArray StoreBytes()
    {
        QByteArray bytes;
        DeviceFile::ReadCapped(SettingsStore::OwnFile(), SettingsStore::LargestFile, DeviceFile::Links::Refuse, &bytes);
        return bytes;
    }
    // What the user was told: the boxes shown and the status bar's failure.
    QString Told() const
    {
        QStringList told = TestKit::Prompts().Texts();
        if (const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure")); failure && !failure->isHidden())
            told << failure->text();
        return told.join(QLatin1Char('\n'));
    }

    // The window with its users and a production prepared and stored before
    // anybody logs in; name is logged in afterwards.
    bool Start(const QString &name)
    {
        m_window = WindowWithUsers();
        if (!m_window)
            return false;
        for (const auto &user : extraUsers)
            Admin()->m_users << User(QLatin1String(user.name), QStringLiteral("Pass1word"), QStringLiteral("5"),
                                     now.date().addDays(30), user.flags);
        if (!Admin()->SaveUA(Admin()->m_usersFile))
            return false;
        settingStruct &s = Settings();
        // Configure, firmware upgrade and its version check: their fields are on.
        s.prodStatus = 0x2300;
        s.prodPath = Home(QStringLiteral("Production/2026"));
        s.prodDeviceName = QStringLiteral("q4");
        s.prodTemplate = Home(QStringLiteral("old.vxl"));
        s.prodDescriptionNumber = QStringLiteral("Batch0099");
        App()->m_file->SaveSetting(&s);
        Form()->m_tabWidget->setCurrentWidget(Form()->m_tabProduction);
        const QString password = name == QLatin1String("korvo") ? QStringLiteral("Korvo1pw") : QStringLiteral("Pass1word");
        if (!UaWindow::LogIn(m_window.get(), name, password))
            return false;
        m_window->UpdateControls();
        TestKit::Prompts().Clear();
        return true;
    }

    // Admin mode of the template tab, its lock password set on the way.
    void EnterTemplateAdminMode(const QString &password)
    {
        TestKit::Prompts().AnswerDialog([password](QDialog *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass1"))->setText(password);
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass2"))->setText(password);
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return int(QDialog::Accepted);
        });
        Form()->m_checkBoxTemplateButtonAdmin->click();
    }
    QPushButton *TemplateButton(int k) const
    {
        return m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_%1").arg(k));
    }
    // A settings file: the running record with a change, imported in the
    // preferences.
    void ImportInPreferences(const std::function<void(settingStruct &)> &change)
    {
        settingStruct copy = Settings();
        change(copy);
        const QString path = Home(QStringLiteral("import.json"));
        QFile::remove(path);
        QVERIFY(App()->m_file->ExportSettingsToJson(&copy, path));
        TestKit::Prompts().AnswerDialog([path](QDialog *dialog) {
            if (!qobject_cast<CSettings *>(dialog))
                return int(QDialog::Rejected);
            TestKit::Prompts().AnswerFile(path);
            dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonSettingsImport"))->click();
            return int(QDialog::Rejected);
        });
        Form()->m_actionPreferences->trigger();
    }

    using Step = std::function<void(TestSettingsWrites *)>;
    // Each way in: what it needs first (its own lines are not counted), and
    // the user's act.
    static QMap<QString, QPair<Step, Step>> Ways()
    {
        const Step none = [](TestSettingsWrites *) {};
        QMap<QString, QPair<Step, Step>> ways;
        ways.insert(QStringLiteral("option box"), {none, [](TestSettingsWrites *t) {
                        t->Form()->m_checkBoxProdSaveTxt->click();
                    }});
        ways.insert(QStringLiteral("production folder"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditProdPath, t->Home(QStringLiteral("Production/2027")));
                    }});
        ways.insert(QStringLiteral("device type"), {none, [](TestSettingsWrites *t) {
                        t->Form()->m_comboBoxProdDeviceType->setCurrentIndex(1);
                    }});
        ways.insert(QStringLiteral("typed serial"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditProdSerial, QStringLiteral("4SEB0012"));
                    }});
        ways.insert(QStringLiteral("template field"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditProdTemplate, t->Home(QStringLiteral("new.vxl")));
                    }});
        ways.insert(QStringLiteral("template chooser"), {none, [](TestSettingsWrites *t) {
                        TestKit::Prompts().AnswerFile(t->Home(QStringLiteral("new.vxl")));
                        t->Form()->m_pushButtonProdTemplatePath->click();
                    }});
        ways.insert(QStringLiteral("firmware field"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditProdFirmwareFile, t->Home(QStringLiteral("q4.vxf")));
                    }});
        ways.insert(QStringLiteral("firmware chooser"), {none, [](TestSettingsWrites *t) {
                        TestKit::Prompts().AnswerFile(t->Home(QStringLiteral("q4.vxf")));
                        t->Form()->m_pushButtonFirmwareFilePath->click();
                    }});
        ways.insert(QStringLiteral("latest firmware"), {none, [](TestSettingsWrites *t) {
                        t->Form()->m_pushButtonProdGetLatest->click();
                    }});
        ways.insert(QStringLiteral("template button edit"), {none, [](TestSettingsWrites *t) {
                        t->Form()->m_tabWidget->setCurrentWidget(t->Form()->m_tabTemplate);
                        t->EnterTemplateAdminMode(QStringLiteral("secret7"));
                        t->TemplateButton(4)->click();
                        const QString file = t->Home(QStringLiteral("fridge.vxl"));
                        TestKit::Prompts().AnswerDialog([file](QDialog *dialog) {
                            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Fridge"));
                            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditTextTemplate"))->setText(file);
                            return int(QDialog::Accepted);
                        });
                        t->Form()->m_pushButtonTemplateButtonEdit->click();
                    }});
        ways.insert(QStringLiteral("template button disable"),
                    {[](TestSettingsWrites *t) {
                         t->Settings().templateButtons[2] = templateButtonStruct{1, QStringLiteral("Freezer"), QString(), QString()};
                         t->App()->m_file->SaveSetting(&t->Settings());
                         t->Form()->m_tabWidget->setCurrentWidget(t->Form()->m_tabTemplate);
                         t->EnterTemplateAdminMode(QStringLiteral("secret7"));
                         t->TemplateButton(3)->click();
                     },
                     [](TestSettingsWrites *t) { t->Form()->m_pushButtonTemplateButtonDisable->click(); }});
        ways.insert(QStringLiteral("calibration report folder"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditCalReportPdfPath, t->Home(QStringLiteral("reports")));
                    }});
        ways.insert(QStringLiteral("side bar"), {none, [](TestSettingsWrites *t) {
                        t->Form()->m_actionDeviceList->toggle();
                    }});
        ways.insert(QStringLiteral("logout time"), {none, [](TestSettingsWrites *t) {
                        Edit(t->Form()->m_lineEditUserAdminTimeOut, QStringLiteral("9"));
                    }});
        ways.insert(QStringLiteral("settings import"), {none, [](TestSettingsWrites *t) {
                        t->ImportInPreferences([](settingStruct &s) {
                            s.modeTemplateEnable = 1;
                            s.templateButtons[5] = templateButtonStruct{1, QStringLiteral("Imported"), QString(),
                                                                        QStringLiteral("/srv/t.vxl")};
                        });
                    }});
        ways.insert(QStringLiteral("preferences closed"), {none, [](TestSettingsWrites *t) {
                        t->Settings().HomePath = t->Home(QStringLiteral("Data"));
                        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                            return int(qobject_cast<CSettings *>(dialog) ? QDialog::Accepted : QDialog::Rejected);
                        });
                        t->Form()->m_actionPreferences->trigger();
                    }});
        ways.insert(QStringLiteral("passed run"), {none, [](TestSettingsWrites *t) {
                        CProduction *production = t->App()->m_production;
                        production->IncrementDescriptionNumber();
                        production->IncrementSerial();
                    }});
        return ways;
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup() { m_window.reset(); }

    // Each way in, by a user who may take it: its lines, in order, under that
    // user, before the store holds the new value.
    void writesLeaveTheirLines_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString home = TestKit::Home();
        QTest::newRow("option box") << "option box" << "carl" << QStringList{"Change setting prodStatus: 8960 --> 8968"}
                                    << "prodStatus" << "8968";
        QTest::newRow("production folder")
            << "production folder" << "korvo"
            << QStringList{"Change setting prodPath: " + home + "/Production/2026 --> " + home + "/Production/2027"}
            << "prodPath" << home + "/Production/2027";
        QTest::newRow("device type") << "device type" << "carl" << QStringList{"Change setting prodDeviceName: q4 --> q4Mu"}
                                     << "prodDeviceName" << "q4Mu";
        QTest::newRow("typed serial, viewer")
            << "typed serial" << "vera" << QStringList{"Change setting latestProdSerial4S:  --> 4SEB0012"}
            << "latestProdSerial4S" << "4SEB0012";
        QTest::newRow("template field")
            << "template field" << "carl"
            << QStringList{"Change setting prodTemplate: " + home + "/old.vxl --> " + home + "/new.vxl"} << "prodTemplate"
            << home + "/new.vxl";
        QTest::newRow("template chooser")
            << "template chooser" << "korvo"
            << QStringList{"Change setting prodTemplate: " + home + "/old.vxl --> " + home + "/new.vxl"} << "prodTemplate"
            << home + "/new.vxl";
        QTest::newRow("firmware field") << "firmware field" << "carl"
                                        << QStringList{"Change setting prodFirmwarePath:  --> " + home + "/q4.vxf"}
                                        << "prodFirmwarePath" << home + "/q4.vxf";
        QTest::newRow("firmware chooser") << "firmware chooser" << "korvo"
                                          << QStringList{"Change setting prodFirmwarePath:  --> " + home + "/q4.vxf"}
                                          << "prodFirmwarePath" << home + "/q4.vxf";
        // The lock password's line names it only.
        QTest::newRow("template button edit")
            << "template button edit" << "korvo"
            << QStringList{"Change setting templateButtonPass", "Change setting templateButtonEnable3: 0 --> 1",
                           "Change setting templateButtonText3:  --> Fridge",
                           "Change setting templateButtonFile3:  --> " + home + "/fridge.vxl"}
            << "templateButtonText3" << "Fridge";
        QTest::newRow("template button disable")
            << "template button disable" << "korvo"
            << QStringList{"Change setting templateButtonEnable2: 1 --> 0",
                           "Change setting templateButtonText2: Freezer --> "}
            << "templateButtonEnable2" << "0";
        QTest::newRow("calibration report folder")
            << "calibration report folder" << "korvo"
            << QStringList{"Change setting calRepPdfPath:  --> " + home + "/reports"} << "calRepPdfPath"
            << home + "/reports";
        QTest::newRow("side bar") << "side bar" << "vera" << QStringList{"Change setting apparenceConfFrame: 0 --> 1"}
                                  << "apparenceConfFrame" << "1";
        QTest::newRow("logout time") << "logout time" << "korvo"
                                     << QStringList{"Change setting UserAdminLogoutTime: 3 --> 9", "Change time out: 9 min"}
                                     << "UserAdminLogoutTime" << "9";
        QTest::newRow("settings import")
            << "settings import" << "korvo"
            << QStringList{"Change setting modeTemplateEnable: 0 --> 1", "Change setting templateButtonEnable5: 0 --> 1",
                           "Change setting templateButtonText5:  --> Imported",
                           "Change setting templateButtonFile5:  --> /srv/t.vxl"}
            << "templateButtonFile5" << "/srv/t.vxl";
        QTest::newRow("passed run's serial")
            << "passed run" << "carl" << QStringList{"Change setting prodDescriptionNumber: Batch0099 --> Batch0100"}
            << "prodDescriptionNumber" << "Batch0100";
    }
    void writesLeaveTheirLines()
    {
        QFETCH(QString, way);
        QFETCH(QString, user);
        QFETCH(QStringList, lines);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVERIFY(Start(user));
        Ways().value(way).first(this);
        const int before = Audit().size();
        Ways().value(way).second(this);
        const QStringList written = Audit().mid(before);
        // Each line in order, among those of whatever else the act changed.
        int at = 0;
        for (const QString &line : lines) {
            at = written.indexOf(line, at);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n in: ") + written.join(QLatin1Char('\n'))));
        }
        const QString fullName = QStringLiteral("First%1 Last%1").arg(user);
        for (const QString &name : Users().mid(before))
            QCOMPARE(name, fullName);
        QCOMPARE(Stored(key), value);
        // The lock password is in the trail neither typed nor as stored.
        const QString trail = Admin()->ReadAudit(now.date());
        QVERIFY(!trail.contains(QStringLiteral("secret7")));
        if (!Settings().templateButtonPass.isEmpty())
            QVERIFY(!trail.contains(Settings().templateButtonPass));
    }

    // A change whose line the trail cannot take is not stored, and the record
    // goes back to what the store holds.
    void lostLineIsNotStored_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("key");
        QTest::newRow("production folder") << "production folder" << "prodPath";
        QTest::newRow("template field") << "template field" << "prodTemplate";
        QTest::newRow("passed run's serial") << "passed run" << "prodDescriptionNumber";
    }
    void lostLineIsNotStored()
    {
        QFETCH(QString, way);
        QFETCH(QString, key);
        QVERIFY(Start(QStringLiteral("korvo")));
        const QString stored = Stored(key);
        const int before = Audit().size();
        {
            BlockedFolder block(UsersFolder());
            QVERIFY(block.Holds());
            Ways().value(way).second(this);
        }
        QCOMPARE(Stored(key), stored);
        QCOMPARE(StoredSettings().prodPath, Settings().prodPath);
        QCOMPARE(StoredSettings().prodTemplate, Settings().prodTemplate);
        QCOMPARE(StoredSettings().prodDescriptionNumber, Settings().prodDescriptionNumber);
        QVERIFY(!TestKit::Prompts().Texts().filter(QStringLiteral("could not be written")).isEmpty());
        QVERIFY(Audit().mid(before).filter(QStringLiteral("Change setting ") + key).isEmpty());
    }

    // A save the disk refuses (a failing medium, a full disk, a file system
    // turned read-only) at the settings file's write, its sync, its rename or
    // its lock, whichever way in asked for it: the user is told why, the file
    // is the earlier one byte for byte, the trail records no change, and the
    // next save stores.
    void refusedSaveIsNotRecorded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        // The lock file's own write comes first. The latest firmware is asked
        // of a server none of the tests reaches: nothing is saved.
        QStringList ways = Ways().keys();
        ways.removeAll(QStringLiteral("latest firmware"));
        for (const QString &way : ways)
            QTest::addRow("%s, file write fails", qPrintable(way)) << way << "write" << "2-" << "EIO";
        for (const char *way : {"logout time", "settings import", "option box"}) {
            QTest::addRow("%s, disk full", way) << way << "write" << "2-" << "ENOSPC";
            QTest::addRow("%s, sync fails", way) << way << "sync" << "every" << "EIO";
            QTest::addRow("%s, rename on a read-only disk", way) << way << "rename" << "every" << "EROFS";
            QTest::addRow("%s, no room for the lock", way) << way << "create" << "every" << "ENOSPC";
            QTest::addRow("%s, the earlier file's second name refused", way) << way << "link" << "every" << "EIO";
            QTest::addRow("%s, no room for the earlier file's second name", way) << way << "link" << "every" << "ENOSPC";
        }
    }
    void refusedSaveIsNotRecorded()
    {
        QFETCH(QString, way);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        QVERIFY(Start(QStringLiteral("korvo")));
        Ways().value(way).first(this);
        TestKit::Prompts().Clear();
        const QByteArray before = StoreBytes();
        const int lines = Audit().size();
        {
            const FailAt::Fault fault(QFileInfo(SettingsStore::OwnFile()).absolutePath(), call, at, error);
            QVERIFY2(fault.Armed(), "the failure injector is not loaded");
            Ways().value(way).second(this);
            QVERIFY(fault.Failed() > 0);
        }
        const QString reason = QString::fromLocal8Bit(std::strerror(error == QLatin1String("EIO")      ? EIO
                                                                    : error == QLatin1String("ENOSPC") ? ENOSPC
                                                                                                       : EROFS));
        QVERIFY2(Told().contains(reason), qPrintable(Told()));
        QCOMPARE(StoreBytes(), before);
        const QStringList written = Audit().mid(lines);
        QVERIFY2(written.filter(QRegularExpression(QStringLiteral("^Change (setting|time out)"))).isEmpty(),
                 qPrintable(written.join(QLatin1Char('\n'))));
        QVERIFY2(App()->m_file->SaveSettingChecked(&Settings()), qPrintable(App()->m_file->LastError()));
        QCOMPARE(SettingsStore::OwnFileState(), SettingsStore::FileState::Readable);
    }

    // The production's template and firmware file are written to and flashed
    // on every logger of the next armed run: like arming, they need the
    // Configure right. Refused, nothing changes, nothing is stored or recorded.
    void productionFilesNeedConfigure_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        for (const char *way : {"template field", "template chooser", "firmware field", "firmware chooser"}) {
            QTest::addRow("%s, viewer", way) << way << "vera" << false;
            QTest::addRow("%s, download", way) << way << "dora" << false;
            QTest::addRow("%s, configure", way) << way << "carl" << true;
            QTest::addRow("%s, administrator", way) << way << "korvo" << true;
        }
        QTest::newRow("latest firmware, viewer") << "latest firmware" << "vera" << false;
        QTest::newRow("latest firmware, download") << "latest firmware" << "dora" << false;
    }
    void productionFilesNeedConfigure()
    {
        QFETCH(QString, way);
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        QVERIFY(Start(user));
        const settingStruct before = Settings();
        const int lines = Audit().size();
        Ways().value(way).second(this);
        const QStringList refused{WindowRules::RefusedText()};
        if (allowed) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QVERIFY(Settings().prodTemplate != before.prodTemplate || Settings().prodFirmwarePath != before.prodFirmwarePath);
            QCOMPARE(Audit().mid(lines).filter(QRegularExpression(QStringLiteral("^Change setting prod(Template|FirmwarePath)"))).size(), 1);
            return;
        }
        QCOMPARE(TestKit::Prompts().Texts(), refused);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("open")), QStringList());
        QCOMPARE(Settings().prodTemplate, before.prodTemplate);
        QCOMPARE(Settings().prodFirmwarePath, before.prodFirmwarePath);
        QCOMPARE(StoredSettings().prodTemplate, before.prodTemplate);
        QCOMPARE(StoredSettings().prodFirmwarePath, before.prodFirmwarePath);
        QCOMPARE(Form()->m_lineEditProdTemplate->text(), before.prodTemplate);
        QCOMPARE(Form()->m_lineEditProdFirmwareFile->text(), before.prodFirmwarePath);
        QCOMPARE(Audit().mid(lines), QStringList());
    }

    // The defaults the start restores over a store whose graph colours were
    // lost are the program's own act: recorded with no user, before anybody
    // logs in.
    void startUpDefaultsAreRecorded()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        m_window.reset();
        TestKit::ReplaceStoredSettings({{QStringLiteral("modeUAEnable"), 1},
                                        {QStringLiteral("appVersion"), QStringLiteral("1.26.14")},
                                        {QStringLiteral("language"), 1},
                                        {QStringLiteral("csvSepIndex"), 0}});
        m_window = MakeWindow();
        const QStringList lines = Audit();
        const QStringList users = Users();
        for (const QString &line : {QStringLiteral("Change setting language: 1 --> 3"),
                                    QStringLiteral("Change setting csvSepIndex: 0 --> 1")}) {
            QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('\n'))));
            QCOMPARE(users.at(lines.lastIndexOf(line)), QString());
        }
        QCOMPARE(Stored(QStringLiteral("language")), QStringLiteral("3"));
    }

    // The legend's place, kept when the program ends, is recorded under the
    // user still logged in, before the logout.
    void legendPlaceAtTheEnd()
    {
        QVERIFY(Start(QStringLiteral("korvo")));
        Settings().plotLegendPositionCurrent = QRectF(10, 20, 30, 40);
        m_window.reset();
        m_window = MakeWindow();
        const QStringList lines = Audit();
        const int legend = lines.indexOf(QRegularExpression(QStringLiteral("^Change setting plotLegendPosition: .* --> 10,20,30,40$")));
        QVERIFY2(legend >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.value(legend + 1), QStringLiteral("Logout"));
        QCOMPARE(Users().at(legend), QStringLiteral("Firstkorvo Lastkorvo"));
    }

    // A save the disk took but would neither confirm nor give back (its
    // folder's sync refused once the new file has its name, then the rename
    // that would put the earlier file back): the new file stands. Whichever
    // way in made the change, the window then holds and shows what the file
    // holds, as the next start does. Last of the tests: the lines of a change
    // left in place are kept in this process for the next change of the file.
    void saveLeftInPlaceIsWhatTheWindowHolds_data()
    {
        QTest::addColumn<QString>("way");
        QStringList ways = Ways().keys();
        ways.removeAll(QStringLiteral("latest firmware"));
        ways.removeAll(QStringLiteral("template button edit"));
        for (const QString &way : std::as_const(ways))
            QTest::newRow(qPrintable(way)) << way;
    }
    void saveLeftInPlaceIsWhatTheWindowHolds()
    {
        QFETCH(QString, way);
        QVERIFY(Start(QStringLiteral("korvo")));
        Ways().value(way).first(this);
        TestKit::Prompts().Clear();
        const QByteArray before = StoreBytes();
        const QString file = SettingsStore::OwnFile();
        const QString config = QFileInfo(QFileInfo(file).absolutePath()).absolutePath();
        {
            const FailAt::Fault fault(FailAt::Spec{QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("EIO"),
                                                   config, file, QStringLiteral("rename"), QStringLiteral("EIO"), 0});
            QVERIFY2(fault.Armed(), "the failure injector is not loaded");
            Ways().value(way).second(this);
            QVERIFY(fault.Failed() > 0);
        }
        QVERIFY(StoreBytes() != before);
        QVERIFY(!Told().isEmpty());
        const settingStruct stored = StoredSettings();
        QStringList apart;
        for (const SettingsKeys::Change &change : SettingsKeys::Changes(stored, Settings()))
            apart << change.line;
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
        QCOMPARE(Admin()->m_timeOutMinutes, stored.UserAdminLogoutTime);
        QCOMPARE(Form()->m_lineEditUserAdminTimeOut->text(), QString::number(stored.UserAdminLogoutTime));
    }

    // An edited template button stays selected: after its save the session
    // arms the production with the button's template (its file, the model
    // word read from it, the options a button sets), which no save holds.
    // A save the disk left in place leaves the window as a confirmed one does:
    // the button as the file holds it, and nothing else apart but the arming.
    void templateButtonEditLeftInPlaceIsAsConfirmed_data()
    {
        QTest::addColumn<bool>("leftInPlace");
        QTest::newRow("confirmed") << false;
        QTest::newRow("left in place") << true;
    }
    void templateButtonEditLeftInPlaceIsAsConfirmed()
    {
        QFETCH(bool, leftInPlace);
        QVERIFY(Start(QStringLiteral("korvo")));
        Form()->m_tabWidget->setCurrentWidget(Form()->m_tabTemplate);
        EnterTemplateAdminMode(QStringLiteral("secret7"));
        TemplateButton(4)->click();
        QCOMPARE(App()->m_templateButtonIndex, 3);
        TestKit::Prompts().Clear();
        const QByteArray before = StoreBytes();
        const QString file = SettingsStore::OwnFile();
        const QString config = QFileInfo(QFileInfo(file).absolutePath()).absolutePath();
        const QString fridge = Home(QStringLiteral("fridge.vxl"));
        {
            std::unique_ptr<FailAt::Fault> fault;
            if (leftInPlace) {
                fault = std::make_unique<FailAt::Fault>(FailAt::Spec{QStringLiteral("sync"), QStringLiteral("1"),
                                                                     QStringLiteral("EIO"), config, file,
                                                                     QStringLiteral("rename"), QStringLiteral("EIO"), 0});
                QVERIFY2(fault->Armed(), "the failure injector is not loaded");
            }
            TestKit::Prompts().AnswerDialog([fridge](QDialog *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditText"))->setText(QStringLiteral("Fridge"));
                dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditTextTemplate"))->setText(fridge);
                return int(QDialog::Accepted);
            });
            Form()->m_pushButtonTemplateButtonEdit->click();
            if (fault)
                QVERIFY(fault->Failed() > 0);
        }
        QVERIFY(StoreBytes() != before);
        QCOMPARE(Told().contains(QStringLiteral("the new file is there all the same")), leftInPlace);
        const settingStruct stored = StoredSettings();
        QCOMPARE(Settings().templateButtons.at(3).file, fridge);
        QStringList apart;
        for (const SettingsKeys::Change &change : SettingsKeys::Changes(stored, Settings()))
            if (!QStringList{"prodTemplate", "prodDeviceName", "prodStatus"}.contains(change.name))
                apart << change.line;
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
        QCOMPARE(App()->m_templateButtonIndex, 3);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestSettingsWrites)
#include "tst_settingswrites.moc"
