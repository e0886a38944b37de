// The User / Admin tab: each field operation with its audit line, New and
// Remove, the taken-name, mismatch and rule boxes, the time-out field, the
// administrator right in every handler, and a failed save.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/failat.h"
#include "platform/savedfile.h"
#include "ui/windowrules.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <QStandardPaths>

#include <cerrno>
#include <cstring>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
const QString rule =
    QStringLiteral("Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
const QString mismatch = QStringLiteral("Warning!\n\nPassword incorrect, please retry...");

void Finish(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

// Keys pressed where the focus is: "<Tab>", "<Shift+Tab>", "<Up>", "<Down>",
// "<Return>", "<Ctrl+A>", or text typed. False when nothing has the focus.
bool Press(const QStringList &keys)
{
    for (const QString &key : keys) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        if (key == "<Tab>")
            QTest::keyClick(focus, Qt::Key_Tab);
        else if (key == "<Shift+Tab>")
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ShiftModifier);
        else if (key == "<Return>")
            QTest::keyClick(focus, Qt::Key_Return);
        else if (key == "<Up>")
            QTest::keyClick(focus, Qt::Key_Up);
        else if (key == "<Down>")
            QTest::keyClick(focus, Qt::Key_Down);
        else if (key == "<Ctrl+A>")
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        else
            QTest::keyClicks(focus, key);
    }
    return true;
}
}  // namespace

class TestUserAdminTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }

    void LogIn(const QString &name, const QString &password)
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        AnswerLogin(name, password);
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), name);
        Form()->m_tabWidget->setCurrentWidget(Form()->m_tabUserAdmin);
        TestKit::Prompts().Clear();
    }
    void Select(int row)
    {
        Form()->m_listWidgetUserAdminList->setCurrentRow(row);
        QCOMPARE(Form()->m_listWidgetUserAdminList->currentRow(), row);
    }

    // One operation of the tab on the selected user, as a user makes it.
    void Operate(const QString &op)
    {
        Ui::MainWindow *f = Form();
        if (op == QLatin1String("first name"))
            Finish(f->m_lineEditUserAdminFirstName, QStringLiteral("Anna"));
        else if (op == QLatin1String("first name unchanged"))
            Finish(f->m_lineEditUserAdminFirstName, QStringLiteral("Firstmaria"));
        else if (op == QLatin1String("last name"))
            Finish(f->m_lineEditUserAdminLastName, QStringLiteral("Berg"));
        else if (op.startsWith(QLatin1String("password "))) {
            const QStringList texts = op.mid(9).split(QLatin1Char('/'));
            Finish(f->m_lineEditUserAdminPassword, texts.at(0));
            Finish(f->m_lineEditUserAdminPassword2, texts.at(1));
        } else if (op.startsWith(QLatin1String("employee ")))
            f->m_comboBoxUserAdminEmployeeNb->setCurrentIndex(op.mid(9).toInt());
        else if (op == QLatin1String("expiry later"))
            f->m_dateTimeEditUserAdminPassExp->setDateTime(QDateTime(QDate(2027, 1, 2), QTime(8, 30)));
        else if (op == QLatin1String("expiry past"))
            f->m_dateTimeEditUserAdminPassExp->setDateTime(now.addDays(-1));
        else if (op == QLatin1String("days 30"))
            f->m_spinBoxUserAdminPassDuration->setValue(30);
        else if (op == QLatin1String("click viewer"))
            f->m_checkBoxUserAdminAccessViewer->click();
        else if (op == QLatin1String("click download"))
            f->m_checkBoxUserAdminAccessDownload->click();
        else if (op == QLatin1String("click configure"))
            f->m_checkBoxUserAdminAccessConfigure->click();
        else if (op == QLatin1String("click admin"))
            f->m_checkBoxUserAdminAccessAdmin->click();
        else if (op == QLatin1String("click no"))
            f->m_radioButtonUserAdminActiveNo->click();
        else if (op == QLatin1String("click yes"))
            f->m_radioButtonUserAdminActiveYes->click();
        else if (op == QLatin1String("new"))
            m_window->on_m_pushButtonUserAdminNew_clicked();
        else if (op == QLatin1String("remove"))
            m_window->on_m_pushButtonUserAdminRemove_clicked();
        else if (op == QLatin1String("time out 5"))
            Finish(f->m_lineEditUserAdminTimeOut, QStringLiteral("5"));
        else
            QFAIL(qPrintable(QStringLiteral("unknown operation ") + op));
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup() { m_window.reset(); }

    void listAndSelection()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QListWidget *list = Form()->m_listWidgetUserAdminList;
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(4)->text(), QStringLiteral("gone-Disable"));
        // korvo: neither removable nor renamable.
        Select(0);
        QVERIFY(!Form()->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(!Form()->m_lineEditUserAdminUserName->isEnabled());
        QVERIFY(Form()->m_pushButtonUserAdminNew->isEnabled());
        QVERIFY(Form()->m_checkBoxUserAdminAccessAdmin->isChecked());
        QVERIFY(!Form()->m_dateTimeEditUserAdminPassExp->isVisible());
        // Stored passwords are never shown.
        Select(1);
        QVERIFY(Form()->m_lineEditUserAdminPassword->text().isEmpty());
        QVERIFY(Form()->m_lineEditUserAdminPassword2->text().isEmpty());
        QCOMPARE(Form()->m_lineEditUserAdminFirstName->text(), QStringLiteral("Firstmaria"));
        QCOMPARE(Form()->m_comboBoxUserAdminEmployeeNb->currentIndex(), 7);
        QCOMPARE(Form()->m_spinBoxUserAdminPassDuration->value(), 0);  // due today
        QVERIFY(Form()->m_checkBoxUserAdminAccessViewer->isChecked());
        QVERIFY(Form()->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(!Form()->m_radioButtonUserAdminActiveNo->isChecked());
        QVERIFY(Form()->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(Form()->m_dateTimeEditUserAdminPassExp->isVisible());
        // A removed user: nothing to edit, only Remove.
        Select(4);
        QVERIFY(Form()->m_lineEditUserAdminFirstName->text().isEmpty());
        QVERIFY(!Form()->m_lineEditUserAdminFirstName->isEnabled());
        QVERIFY(!Form()->m_checkBoxUserAdminAccessViewer->isEnabled());
        QVERIFY(!Form()->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(Form()->m_pushButtonUserAdminRemove->isEnabled());
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }

    void fieldOperations_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("first name") << "first name" << QStringList{"User: maria Change first name: Firstmaria-->Anna"}
                                    << QStringList();
        QTest::newRow("first name unchanged") << "first name unchanged" << QStringList() << QStringList();
        QTest::newRow("last name") << "last name" << QStringList{"User: maria Change last name: Lastmaria-->Berg"}
                                   << QStringList();
        QTest::newRow("password") << "password Secret1x/Secret1x"
                                  << QStringList{"User: maria Change password: **** --> ****"} << QStringList();
        QTest::newRow("password breaks the rule") << "password secret/secret" << QStringList() << QStringList{rule};
        QTest::newRow("password entries differ") << "password Secret1x/Secret1y" << QStringList()
                                                 << QStringList{mismatch};
        QTest::newRow("employee number") << "employee 12" << QStringList{"User: maria Change employee number: 7 --> 12"}
                                         << QStringList();
        QTest::newRow("employee number unchanged") << "employee 7" << QStringList() << QStringList();
        QTest::newRow("account expiry")
            << "expiry later"
            << QStringList{"User: maria Change expiration date: " + now.addYears(1).toString("hh:mm dd/MM/yyyy")
                           + "-->08:30 02/01/2027"}
            << QStringList();
        QTest::newRow("account expiry in the past") << "expiry past" << QStringList() << QStringList();
        QTest::newRow("password days") << "days 30" << QStringList{"User: maria Change password duration: 30 days"}
                                       << QStringList();
        QTest::newRow("unticking the only level") << "click viewer" << QStringList() << QStringList();
        QTest::newRow("download on") << "click download"
                                     << QStringList{"User: maria Change download access level: Enable"}
                                     << QStringList();
        QTest::newRow("configure on") << "click configure"
                                      << QStringList{"User: maria Change configure access level: Enable"}
                                      << QStringList();
        QTest::newRow("administrator on") << "click admin"
                                          << QStringList{"User: maria Change admin access level: Enable"}
                                          << QStringList();
        QTest::newRow("active: No") << "click no" << QStringList{"User: maria Change active: No"} << QStringList();
        QTest::newRow("active: Yes already ticked") << "click yes" << QStringList() << QStringList();
    }
    void fieldOperations()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, messages);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        const userStruct before = Admin()->m_users.at(1);
        const QStringList auditBefore = Audit();
        Operate(op);
        QCOMPARE(TestKit::Prompts().Texts(), messages);
        QCOMPARE(Audit().mid(auditBefore.size()), lines);

        // What the record holds now, as the users file gives it at the next start.
        CUserAdmin *admin = Admin();
        QVERIFY(admin->LoadUA(admin->m_usersFile));
        const userStruct &after = admin->m_users.at(1);
        QCOMPARE(after.firstName, op == "first name" ? QStringLiteral("Anna") : before.firstName);
        QCOMPARE(after.lastName, op == "last name" ? QStringLiteral("Berg") : before.lastName);
        QCOMPARE(after.employeeNumber, op == "employee 12" ? QStringLiteral("12") : before.employeeNumber);
        QCOMPARE(admin->CheckUserPassword(1, QStringLiteral("Secret1x")), op == "password Secret1x/Secret1x");
        QCOMPARE(admin->CheckUserPassword(1, QStringLiteral("Maria1pw")), op != "password Secret1x/Secret1x");
        QCOMPARE(after.previousPassword, before.previousPassword);
        QCOMPARE(after.accountExpiry, op == "expiry later" ? QDateTime(QDate(2027, 1, 2), QTime(8, 30))
                                                           : before.accountExpiry);
        QCOMPARE(after.passwordExpiry, op == "days 30" ? now.date().addDays(30) : before.passwordExpiry);
        quint16 flags = before.flags;
        if (op == "click download")
            flags |= userFlagDownload;
        if (op == "click configure")
            flags |= userFlagConfigure;
        if (op == "click admin")
            flags |= userFlagAdmin;
        if (op == "click no")
            flags &= ~userFlagActive;
        QCOMPARE(after.flags, flags);
        // Both password fields are empty afterwards, and the screen shows the record.
        QVERIFY(Form()->m_lineEditUserAdminPassword->text().isEmpty());
        QVERIFY(Form()->m_lineEditUserAdminPassword2->text().isEmpty());
        // An administrator is shown with the single levels unticked.
        QCOMPARE(Form()->m_checkBoxUserAdminAccessViewer->isChecked(),
                 bool(flags & userFlagViewer) && !(flags & userFlagAdmin));
        QCOMPARE(Form()->m_radioButtonUserAdminActiveNo->isChecked(), !(flags & userFlagActive));
        // A refused date leaves the editor showing what the record holds.
        if (op == "expiry past")
            QCOMPARE(Form()->m_dateTimeEditUserAdminPassExp->dateTime(), before.accountExpiry);
    }

    // Every field's write-back saves the whole record from the tab. The two
    // dates reach the record only through their own editors, each with its
    // line: a past expiry the editor refused, a date the tab cannot show, or a
    // day gone by since the tab was filled never rides along with another field.
    void otherFieldsKeepTheStoredDates_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");  // how the record's dates are set before the tab shows it
        QTest::addColumn<QString>("first");   // what happens before the operation
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("lines");
        const QStringList download{"User: maria Change download access level: Enable"};
        const QStringList firstName{"User: maria Change first name: Firstmaria-->Anna"};
        QTest::newRow("past expiry refused, then Download") << 1 << "" << "expiry past" << "click download" << download;
        QTest::newRow("past expiry refused, then first name") << 1 << "" << "expiry past" << "first name" << firstName;
        QTest::newRow("past expiry refused, then Active No")
            << 1 << "" << "expiry past" << "click no" << QStringList{"User: maria Change active: No"};
        QTest::newRow("no account expiry, shown after tom") << 1 << "no account expiry" << "select tom"
                                                            << "first name" << firstName;
        QTest::newRow("password date 500 days ahead") << 1 << "password in 500 days" << "" << "first name" << firstName;
        QTest::newRow("password date never set") << 1 << "password date unset" << "" << "click download" << download;
        QTest::newRow("tab filled the day before")
            << 2 << "" << "next day" << "click download"
            << QStringList{"User: tom Change download access level: Enable"};
    }
    void otherFieldsKeepTheStoredDates()
    {
        QFETCH(int, row);
        QFETCH(QString, stored);
        QFETCH(QString, first);
        QFETCH(QString, op);
        QFETCH(QStringList, lines);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        CUserAdmin *admin = Admin();
        if (stored == "no account expiry")
            admin->m_users[row].accountExpiry = QDateTime();
        else if (stored == "password in 500 days")
            admin->m_users[row].passwordExpiry = now.date().addDays(500);
        else if (stored == "password date unset")
            admin->m_users[row].passwordExpiry = QDate();
        QVERIFY(admin->SaveUA(admin->m_usersFile));
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        Form()->m_tabWidget->setCurrentWidget(Form()->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        if (first == "select tom")
            Select(2);
        Select(row);
        const userStruct before = admin->m_users.at(row);
        if (first == "next day")
            Clock::SetNow(now.addDays(1));
        else if (first.startsWith(QLatin1String("expiry")))
            Operate(first);
        const QStringList auditBefore = Audit();
        Operate(op);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Audit().mid(auditBefore.size()), lines);

        QVERIFY(admin->LoadUA(admin->m_usersFile));
        const userStruct &after = admin->m_users.at(row);
        QCOMPARE(after.accountExpiry, before.accountExpiry);
        QCOMPARE(after.passwordExpiry, before.passwordExpiry);
        if (before.accountExpiry.isValid())
            QCOMPARE(Form()->m_dateTimeEditUserAdminPassExp->dateTime(), before.accountExpiry);
        // The account opens as before: only its own editor ends it.
        if (op != "click no") {
            const QString password = row == 1 ? QStringLiteral("Maria1pw") : QStringLiteral("Tom1pw");
            QCOMPARE(admin->CheckUserAdminAccess(before.userName, password) >= 0, before.accountExpiry.isValid());
        }
    }

    void viewerUnticksAdministrator()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(2);
        Operate(QStringLiteral("click admin"));
        Operate(QStringLiteral("click viewer"));
        QVERIFY(!Form()->m_checkBoxUserAdminAccessAdmin->isChecked());
        QVERIFY(Form()->m_checkBoxUserAdminAccessViewer->isChecked());
        QCOMPARE(Admin()->m_users.at(2).flags & (userFlagAdmin | userFlagViewer), int(userFlagViewer));
        // The administrator rights the viewer box took away have a line of their own.
        QCOMPARE(Audit().mid(1), QStringList({"User: tom Change admin access level: Enable",
                                              "User: tom Change viewer access level: Enable",
                                              "User: tom Change admin access level: Disable"}));
    }

    // The days and the account's expiry typed by keys alone, as one value:
    // what the record keeps and the trail says is the value typed, not each
    // digit or section on the way to it.
    void typedByKeysIsOneChange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("keys");  // as Press takes them
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QDateTime>("expiry");  // the account's, when typed into its editor
        const QString before = QStringLiteral("User: maria Change expiration date: 10:00 15/06/2027-->");
        QTest::newRow("days 30, Return") << "days" << QStringList{"<Ctrl+A>", "30", "<Return>"}
                                         << QStringList{"User: maria Change password duration: 30 days"}
                                         << QDateTime();
        QTest::newRow("days 365, Tab away") << "days" << QStringList{"<Ctrl+A>", "365", "<Tab>"}
                                            << QStringList{"User: maria Change password duration: 365 days"}
                                            << QDateTime();
        QTest::newRow("days: Up five times, Tab away")
            << "days" << QStringList{"<Up>", "<Up>", "<Up>", "<Up>", "<Up>", "<Tab>"}
            << QStringList{"User: maria Change password duration: 5 days"} << QDateTime();
        // The editor starts in the hours; a section typed whole moves on to the next.
        QTest::newRow("expiry: day and month") << "expiry" << QStringList{"<Tab>", "<Tab>", "05", "01", "<Return>"}
                                               << QStringList{before + "10:00 05/01/2027"}
                                               << QDateTime(QDate(2027, 1, 5), QTime(10, 0));
        QTest::newRow("expiry: year, then month, through a past date")
            << "expiry" << QStringList{"<Tab>", "<Tab>", "<Tab>", "<Tab>", "2026", "<Shift+Tab>", "07", "<Return>"}
            << QStringList{before + "10:00 15/07/2026"} << QDateTime(QDate(2026, 7, 15), QTime(10, 0));
        QTest::newRow("expiry: month and year, Tab away")
            << "expiry" << QStringList{"<Tab>", "<Tab>", "<Tab>", "07", "2026", "<Tab>"}
            << QStringList{before + "10:00 15/07/2026"} << QDateTime(QDate(2026, 7, 15), QTime(10, 0));
        QTest::newRow("expiry: Up on the year twice")
            << "expiry" << QStringList{"<Tab>", "<Tab>", "<Tab>", "<Tab>", "<Up>", "<Up>", "<Return>"}
            << QStringList{before + "10:00 15/06/2029"} << QDateTime(QDate(2029, 6, 15), QTime(10, 0));
        QTest::newRow("expiry: hour and minutes") << "expiry" << QStringList{"17", "45", "<Return>"}
                                                  << QStringList{before + "17:45 15/06/2027"}
                                                  << QDateTime(QDate(2027, 6, 15), QTime(17, 45));
        QTest::newRow("expiry: a past date typed is refused")
            << "expiry" << QStringList{"<Tab>", "<Tab>", "<Tab>", "<Tab>", "2026", "<Return>"} << QStringList()
            << QDateTime(QDate(2027, 6, 15), QTime(10, 0));
    }
    void typedByKeysIsOneChange()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, lines);
        QFETCH(QDateTime, expiry);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        CUserAdmin *admin = Admin();
        // The account expires a year from now (15/06/2027 10:00).
        const userStruct before = admin->m_users.at(1);
        QWidget *editor = field == "days" ? static_cast<QWidget *>(Form()->m_spinBoxUserAdminPassDuration)
                                          : static_cast<QWidget *>(Form()->m_dateTimeEditUserAdminPassExp);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QVERIFY(editor->isVisible() && editor->isEnabled());
        const QStringList auditBefore = Audit();
        editor->setFocus(Qt::TabFocusReason);
        QVERIFY(Press(keys));
        QCOMPARE(Audit().mid(auditBefore.size()), lines);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(admin->LoadUA(admin->m_usersFile));
        const userStruct &after = admin->m_users.at(1);
        if (field == "days") {
            QCOMPARE(after.passwordExpiry, now.date().addDays(keys.at(0) == "<Up>" ? 5 : keys.at(1).toInt()));
            QCOMPARE(after.accountExpiry, before.accountExpiry);
        } else {
            QCOMPARE(after.accountExpiry, expiry);
            QCOMPARE(after.passwordExpiry, before.passwordExpiry);
            QCOMPARE(Form()->m_dateTimeEditUserAdminPassExp->dateTime(), expiry);
        }
    }


    // The days field left open past midnight shows the days counted the day
    // before: passing through it, or Return on it, is no change of its own.
    // A number typed there is counted from the new day.
    void daysShownTheDayBefore_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("storedDays");  // from the new day; -1: the date kept
        QTest::newRow("Tab through") << QStringList{"<Tab>"} << QStringList() << -1;
        QTest::newRow("Return") << QStringList{"<Return>"} << QStringList() << -1;
        QTest::newRow("Up, then Down, Tab away") << QStringList{"<Up>", "<Down>", "<Tab>"} << QStringList() << -1;
        QTest::newRow("5 typed") << QStringList{"<Ctrl+A>", "5", "<Return>"}
                                 << QStringList{"User: tom Change password duration: 5 days"} << 5;
    }
    void daysShownTheDayBefore()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, lines);
        QFETCH(int, storedDays);
        Clock::SetNow(QDateTime(QDate(2026, 6, 15), QTime(23, 58)));
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(2);  // tom: password due tomorrow
        QSpinBox *days = Form()->m_spinBoxUserAdminPassDuration;
        QCOMPARE(days->value(), 1);
        const QDate stored = Admin()->m_users.at(2).passwordExpiry;
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        Clock::SetNow(QDateTime(QDate(2026, 6, 16), QTime(0, 1)));
        const QStringList auditBefore = Audit();
        days->setFocus(Qt::TabFocusReason);
        QVERIFY(Press(keys));
        QCOMPARE(Audit().mid(auditBefore.size()), lines);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QCOMPARE(Admin()->m_users.at(2).passwordExpiry,
                 storedDays < 0 ? stored : Clock::Now().date().addDays(storedDays));
    }

    void daysFromTheFirstOfMarch()
    {
        Clock::SetNow(QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(2);
        Operate(QStringLiteral("days 30"));
        QCOMPARE(Admin()->m_users.at(2).passwordExpiry, QDate(2027, 3, 31));
        QCOMPARE(Form()->m_spinBoxUserAdminPassDuration->value(), 30);
    }

    void newAndRemove()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QListWidget *list = Form()->m_listWidgetUserAdminList;
        Select(0);
        Operate(QStringLiteral("new"));
        QCOMPARE(list->currentRow(), 4);
        QCOMPARE(list->item(4)->text(), QStringLiteral("New User"));
        QVERIFY(!Form()->m_pushButtonUserAdminNew->isEnabled());  // finish this one first
        QVERIFY(Form()->m_lineEditUserAdminUserName->isEnabled());
        QCOMPARE(Admin()->m_users.at(4).employeeNumber, QStringLiteral("1"));

        // A removed user's name is taken.
        Finish(Form()->m_lineEditUserAdminUserName, QStringLiteral("gone"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"This user name is taken: gone"});
        QCOMPARE(Admin()->m_users.at(4).userName, QStringLiteral("New User"));
        Finish(Form()->m_lineEditUserAdminUserName, QStringLiteral("zed"));
        QCOMPARE(list->item(4)->text(), QStringLiteral("zed"));
        QCOMPARE(Admin()->m_users.at(4).userName, QStringLiteral("zed"));

        // tom is removed, then deleted for good.
        Select(2);
        Operate(QStringLiteral("remove"));
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("tom-Disable"));
        Select(list->count() - 1);
        QVERIFY(Form()->m_pushButtonUserAdminRemove->isEnabled());
        Operate(QStringLiteral("remove"));
        QCOMPARE(Admin()->SearchForUserName(QStringLiteral("tom")), -1);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->text().startsWith(QStringLiteral("tom")));
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QCOMPARE(Admin()->SearchForUserName(QStringLiteral("tom")), -1);

        // korvo, who is also logged in, stays.
        Select(0);
        Operate(QStringLiteral("remove"));
        QCOMPARE(Admin()->m_users.at(0).userName, QStringLiteral("korvo"));
        QCOMPARE(Audit().mid(1), QStringList({"Add new user", "User: New User Change user name: New User-->zed",
                                              "Remove user: tom", "Remove diabled user: tom"}));
    }

    // A user made with the keyboard alone: every field of the new record and
    // the audit message are reached with Tab, in the tab's order, and a Tab in
    // the message moves on rather than being written into it.

    void keyboardOnlyMakesAUser()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        Form()->m_listWidgetUserAdminList->setFocus(Qt::TabFocusReason);
        // Tab until the widget has the focus; false when it never comes.
        auto tabTo = [](QWidget *target) {
            for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget() == target;
        };
        auto typeInto = [&](QWidget *target, const QString &text) {
            if (!tabTo(target))
                return false;
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(target, text);
            return true;
        };
        QVERIFY(tabTo(Form()->m_pushButtonUserAdminNew));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Form()->m_listWidgetUserAdminList->currentItem()->text(), QStringLiteral("New User"));
        // The new record's name is typed first.
        QCOMPARE(QApplication::focusWidget(), Form()->m_lineEditUserAdminUserName);
        QVERIFY(typeInto(Form()->m_lineEditUserAdminUserName, QStringLiteral("anna")));
        QVERIFY(typeInto(Form()->m_lineEditUserAdminFirstName, QStringLiteral("Anna")));
        QVERIFY(typeInto(Form()->m_lineEditUserAdminLastName, QStringLiteral("Berg")));
        QVERIFY(typeInto(Form()->m_lineEditUserAdminPassword, QStringLiteral("Secret1x")));
        QVERIFY(typeInto(Form()->m_lineEditUserAdminPassword2, QStringLiteral("Secret1x")));
        QVERIFY(tabTo(Form()->m_checkBoxUserAdminAccessViewer));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(tabTo(Form()->m_radioButtonUserAdminActiveNo));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(typeInto(Form()->m_plainTextEditUserAdminMessage, QStringLiteral("Anna starts")));
        QVERIFY(tabTo(Form()->m_pushButtonUserAdminAddAuditMessage));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());

        QCOMPARE(Audit().mid(1), QStringList({"Add new user", "User: New User Change user name: New User-->anna",
                                              "User: anna Change first name: -->Anna",
                                              "User: anna Change last name: -->Berg",
                                              "User: anna Change password: **** --> ****",
                                              "User: anna Change viewer access level: Enable",
                                              "User: anna Change admin access level: Disable",
                                              "User: anna Change active: No", "Message: Anna starts"}));
        CUserAdmin *admin = Admin();
        QVERIFY(admin->LoadUA(admin->m_usersFile));
        const int at = admin->SearchForUserName(QStringLiteral("anna"));
        QVERIFY(at >= 0 && at < admin->m_users.size());
        const userStruct &anna = admin->m_users.at(at);
        QCOMPARE(anna.firstName, QStringLiteral("Anna"));
        QCOMPARE(anna.lastName, QStringLiteral("Berg"));
        QVERIFY(admin->CheckUserPassword(at, QStringLiteral("Secret1x")));
        QCOMPARE(anna.flags & (userFlagAdmin | userFlagViewer | userFlagActive), int(userFlagViewer));
    }

    // Remove on a user still being created takes that record away, as its
    // line says: the list, memory and the users file agree, and New is
    // offered again.
    void removeAUserBeingCreated()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QListWidget *list = Form()->m_listWidgetUserAdminList;
        Select(0);
        Operate(QStringLiteral("new"));
        QCOMPARE(list->item(4)->text(), QStringLiteral("New User"));
        Operate(QStringLiteral("remove"));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Audit().mid(1), QStringList({"Add new user", "Remove user: New User"}));
        QCOMPARE(Admin()->SearchForUserName(QStringLiteral("New User")), -1);
        QCOMPARE(Admin()->m_users.size(), 4);
        QCOMPARE(list->count(), 5);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->text().contains(QStringLiteral("New User")));
        QCOMPARE(Admin()->m_loggedUser, 0);
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QCOMPARE(Admin()->m_users.size(), 4);
        QCOMPARE(Admin()->m_removedUsers.size(), 1);
        Select(0);
        QVERIFY(Form()->m_pushButtonUserAdminNew->isEnabled());
    }

    // The users file never keeps a record whose name holds "New User": a new
    // user renamed to such a name is refused with a message and no line, and
    // stays the record being created; a name that only looks alike is taken
    // and kept in the file.
    void renameToANameTheFileDoesNotKeep_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("New User 2") << "New User 2" << false;
        QTest::newRow("the mark inside") << "My New User" << false;
        QTest::newRow("another letter case") << "New user 2" << true;
    }
    void renameToANameTheFileDoesNotKeep()
    {
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(0);
        Operate(QStringLiteral("new"));
        Finish(Form()->m_lineEditUserAdminUserName, typed);
        const QString shown = Form()->m_listWidgetUserAdminList->item(4)->text();
        QCOMPARE(Admin()->m_users.at(4).userName, kept ? typed : QStringLiteral("New User"));
        QCOMPARE(shown, Admin()->m_users.at(4).userName);
        const QStringList messages = TestKit::Prompts().Texts();
        if (kept) {
            QVERIFY(messages.isEmpty());
            QCOMPARE(Audit().mid(1), QStringList({"Add new user", "User: New User Change user name: New User-->" + typed}));
        } else {
            QCOMPARE(messages, QStringList{"This user name cannot be kept: " + typed
                                           + "\nA name containing \"New User\" is only for a user being created."});
            QCOMPARE(Audit().mid(1), QStringList{"Add new user"});
        }
        // What the next start reads: the renamed account, or no such name.
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QCOMPARE(Admin()->SearchForUserName(typed) >= 0, kept);
    }

    // A user's name is the user's text: percent signs and figures in it are
    // written into the trail's lines as typed, whatever figures follow it.
    void percentSignsInANameStayInItsLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("op");
        for (const char *name : {"lab%1", "lab%2x%3"})
            for (const char *op : {"employee 12", "first name", "days 30"})
                QTest::addRow("%s, %s", name, op) << name << op;
    }
    void percentSignsInANameStayInItsLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, op);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(0);
        Operate(QStringLiteral("new"));
        Finish(Form()->m_lineEditUserAdminUserName, name);
        QCOMPARE(Admin()->m_users.at(4).userName, name);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        const userStruct made = Admin()->m_users.at(4);
        const QString line = QStringLiteral("User: ") + name
                             + (op == QLatin1String("employee 12")
                                    ? QStringLiteral(" Change employee number: ") + made.employeeNumber + QStringLiteral(" --> 12")
                                : op == QLatin1String("first name")
                                    ? QStringLiteral(" Change first name: ") + made.firstName + QStringLiteral("-->Anna")
                                    : QStringLiteral(" Change password duration: 30 days"));
        const QStringList auditBefore = Audit();
        Operate(op);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Audit().mid(auditBefore.size()), QStringList{line});
    }
    void timeOut_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QStringList>("lines");
        // The setting's own line comes first, before the store holds it.
        QTest::newRow("5") << "5" << 5
                           << QStringList{"Change setting UserAdminLogoutTime: 3 --> 5", "Change time out: 5 min"};
        QTest::newRow("unchanged") << "3" << 3 << QStringList();
        QTest::newRow("0") << "0" << 3 << QStringList();
        QTest::newRow("negative") << "-2" << 3 << QStringList();
        QTest::newRow("not a number") << "abc" << 3 << QStringList();
        QTest::newRow("empty") << "" << 3 << QStringList();
    }
    void timeOut()
    {
        QFETCH(QString, typed);
        QFETCH(int, minutes);
        QFETCH(QStringList, lines);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Finish(Form()->m_lineEditUserAdminTimeOut, typed);
        QCOMPARE(Admin()->m_timeOutMinutes, minutes);
        QCOMPARE(Admin()->m_timeOutCountdown, minutes * 60);
        QCOMPARE(m_window->m_mainApp->m_settings.UserAdminLogoutTime, minutes);
        QCOMPARE(Form()->m_lineEditUserAdminTimeOut->text(), QString::number(minutes));
        QCOMPARE(Audit().mid(1), lines);
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }

    // The settings cannot be stored: the time-out stays what the store holds,
    // in the session too, and the trail records no change.
    void timeOutThatCannotBeStored()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        const QString store = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                              + QStringLiteral("/Vexlo/VexloManager.conf");
        QVERIFY(QFile::remove(store));
        QVERIFY(QDir().mkpath(store));
        const QStringList auditBefore = Audit();
        Finish(Form()->m_lineEditUserAdminTimeOut, QStringLiteral("5"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(Audit().mid(auditBefore.size()), QStringList());
        QCOMPARE(Admin()->m_timeOutMinutes, 3);
        QCOMPARE(Admin()->m_timeOutCountdown, 180);
        QCOMPARE(m_window->m_mainApp->m_settings.UserAdminLogoutTime, 3);
        QCOMPARE(Form()->m_lineEditUserAdminTimeOut->text(), QStringLiteral("3"));
        QVERIFY(QDir(store).removeRecursively());
    }

    void nonAdministratorRefused_data()
    {
        QTest::addColumn<QString>("op");
        for (const char *op : {"first name", "last name", "password Secret1x/Secret1x", "employee 12",
                               "expiry later", "days 30", "click download", "click admin", "click no", "new",
                               "remove", "time out 5"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void nonAdministratorRefused()
    {
        QFETCH(QString, op);
        // tom may view only; the tab is disabled for him, but every handler
        // checks the right itself.
        LogIn(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        QTabWidget *tabs = Form()->m_tabWidget;
        QVERIFY(!tabs->isTabEnabled(tabs->indexOf(Form()->m_tabUserAdmin)));
        tabs->setTabEnabled(tabs->indexOf(Form()->m_tabUserAdmin), true);
        Select(1);
        const QByteArray before = ReadBytes(Admin()->m_usersFile);
        const QStringList auditBefore = Audit();
        Operate(op);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{WindowRules::RefusedText()});
        QCOMPARE(ReadBytes(Admin()->m_usersFile), before);
        QCOMPARE(Audit(), auditBefore);
        QCOMPARE(Admin()->m_timeOutMinutes, 3);
        QCOMPARE(Admin()->m_users.size(), 4);
    }

    // A logout with a name half typed on the tab: the edit goes with the
    // session, and the login comes up over a tab that shows no user.
    void logoutLeavesNoUserOnScreen_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("by hand") << false;
        QTest::newRow("automatic") << true;
    }
    void logoutLeavesNoUserOnScreen()
    {
        QFETCH(bool, automatic);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        const QByteArray before = ReadBytes(Admin()->m_usersFile);
        m_window->show();
        m_window->activateWindow();
        QLineEdit *field = Form()->m_lineEditUserAdminFirstName;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Half"));
        QCOMPARE(field->text(), QStringLiteral("Half"));
        if (automatic) {
            Admin()->m_logoutRequest = true;
            Admin()->m_autoLogout = true;
        } else {
            Form()->m_actionUserAdminLogout->trigger();
        }
        m_window->Timer();  // the login comes up and is closed
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList({"CUserAdminPass"}));
        QVERIFY(!TestKit::Prompts().Texts().contains(WindowRules::RefusedText()));
        QCOMPARE(Admin()->m_loggedUser, -1);
        QCOMPARE(Form()->m_listWidgetUserAdminList->count(), 0);
        for (QLineEdit *edit : {Form()->m_lineEditUserAdminUserName, Form()->m_lineEditUserAdminFirstName,
                                Form()->m_lineEditUserAdminLastName})
            QVERIFY(edit->text().isEmpty());
        QCOMPARE(ReadBytes(Admin()->m_usersFile), before);
        QVERIFY(Audit().filter(QStringLiteral("first name")).isEmpty());
    }



    // A change the file refuses opens one box. The box takes the focus from
    // the editor the change was finished in, which is no second try of it.
    void refusedChangeOneBox_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cause");  // "no file": a folder stands at the users file
        QTest::newRow("days, changed meanwhile") << "days" << "meanwhile";
        QTest::newRow("days, no users file") << "days" << "no file";
        QTest::newRow("account expiry, changed meanwhile") << "expiry" << "meanwhile";
        QTest::newRow("account expiry, no users file") << "expiry" << "no file";
        QTest::newRow("first name, changed meanwhile") << "first" << "meanwhile";
    }
    void refusedChangeOneBox()
    {
        QFETCH(QString, field);
        QFETCH(QString, cause);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        CUserAdmin *admin = Admin();
        // Another program's change of the same field, not yet shown here.
        userStruct other = admin->m_users.at(1);
        other.passwordExpiry = now.date().addDays(10);
        other.accountExpiry = QDateTime(QDate(2028, 1, 1), QTime(8, 0));
        other.firstName = QStringLiteral("Marta");
        if (cause == "meanwhile")
            QVERIFY(admin->UpdateUser(1, other));
        else
            QVERIFY(QFile::remove(admin->m_usersFile) && QDir().mkdir(admin->m_usersFile));
        const QStringList auditBefore = Audit();
        QWidget box;
        for (int i = 0; i < 2; ++i) {
            TestKit::Prompts().WhileNextOpen([&box]() {
                box.show();
                box.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&box));
            });
        }
        QWidget *editor = field == "days"    ? static_cast<QWidget *>(Form()->m_spinBoxUserAdminPassDuration)
                          : field == "first" ? static_cast<QWidget *>(Form()->m_lineEditUserAdminFirstName)
                                             : static_cast<QWidget *>(Form()->m_dateTimeEditUserAdminPassExp);
        editor->setFocus(Qt::TabFocusReason);
        QVERIFY(Press(field == "days"    ? QStringList{"<Ctrl+A>", "30", "<Return>"}
                      : field == "first" ? QStringList{"<Ctrl+A>", "Anna", "<Return>"}
                                         : QStringList{"17", "45", "<Return>"}));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(Audit(), auditBefore);
        if (cause == "meanwhile") {
            QVERIFY(admin->LoadUA(admin->m_usersFile));
            const userStruct &stored = admin->m_users.at(1);
            QCOMPARE(stored.passwordExpiry, other.passwordExpiry);
            QCOMPARE(stored.accountExpiry, other.accountExpiry);
            QCOMPARE(stored.firstName, other.firstName);
        }
    }

    void failedSave()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        // The users file cannot be replaced: a folder stands in its place.
        QVERIFY(QFile::remove(Admin()->m_usersFile));
        QVERIFY(QDir().mkdir(Admin()->m_usersFile));
        const QStringList auditBefore = Audit();
        Operate(QStringLiteral("first name"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(Audit(), auditBefore);
        QCOMPARE(Admin()->m_users.at(1).firstName, QStringLiteral("Firstmaria"));
        QCOMPARE(Form()->m_lineEditUserAdminFirstName->text(), QStringLiteral("Firstmaria"));
        TestKit::Prompts().Clear();
        Operate(QStringLiteral("password Secret1x/Secret1x"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(Admin()->CheckUserPassword(1, QStringLiteral("Maria1pw")));
        QCOMPARE(Audit(), auditBefore);
    }

    // A rights change whose users file the disk refuses at one call (its
    // bytes not confirmed by the sync, as a failing stick or network folder
    // answers, or a write or rename refused): said with the system's reason,
    // the users file keeps its bytes, the trail gets no line, and the same
    // change made again is kept and recorded.
    void aChangeTheDiskRefusesIsNotKept_data()
    {
        // The lock file beside the users file takes the first write in the
        // folder and no sync; the users file's own write comes second.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        QTest::newRow("sync, input/output error") << "sync" << "1" << "EIO";
        QTest::newRow("sync, disk full") << "sync" << "1" << "ENOSPC";
        // The folder's sync, made before the rename too.
        QTest::newRow("folder sync, input/output error") << "sync" << "2" << "EIO";
        // The folder's sync after the rename (the toolkit's own sync of the
        // file, the third, takes no refusal for an answer).
        QTest::newRow("folder sync after the rename, input/output error") << "sync" << "4" << "EIO";
        QTest::newRow("write, input/output error") << "write" << "2" << "EIO";
        QTest::newRow("rename, read-only file system") << "rename" << "1" << "EROFS";
    }
    void aChangeTheDiskRefusesIsNotKept()
    {
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        const QByteArray users = ReadBytes(Admin()->m_usersFile);
        const QStringList auditBefore = Audit();
        {
            FailAt::Fault fault(Admin()->m_folder, call, at, error);
            QVERIFY(fault.Armed());
            Operate(QStringLiteral("click download"));
            QCOMPARE(fault.Failed(), 1L);
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        QVERIFY2(said.first().contains(QString::fromLocal8Bit(std::strerror(code))), qPrintable(said.first()));
        QCOMPARE(ReadBytes(Admin()->m_usersFile), users);
        QCOMPARE(Audit(), auditBefore);
        QVERIFY(!(Admin()->m_users.at(1).flags & userFlagDownload));
        QCOMPARE(QDir(Admin()->m_folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("ua.bin")),
                 QStringList{QFileInfo(Admin()->m_usersFile).fileName()});
        // What the next start reads: the earlier rights.
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QVERIFY(!(Admin()->m_users.at(1).flags & userFlagDownload));

        TestKit::Prompts().Clear();
        Select(0);
        Select(1);
        if (!Form()->m_checkBoxUserAdminAccessDownload->isChecked())
            Operate(QStringLiteral("click download"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(Audit().mid(auditBefore.size()), QStringList{"User: maria Change download access level: Enable"});
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QVERIFY(Admin()->m_users.at(1).flags & userFlagDownload);
    }

    // User / Admin Backup over an earlier backup of the same folder, the disk
    // refusing a later copy its place after the first took its own (a copy's
    // rename, the check file's, the folder's sync after the check file's
    // rename): the user is told, and the folder holds the earlier backup byte
    // for byte, restorable as it was. So on a disk without hard links (a FAT
    // stick).
    void refusedBackupKeepsTheEarlierOne_data()
    {
        QTest::addColumn<int>("daysBefore");  // the earlier backup's age
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<bool>("noHardLinks");
        for (const int days : {0, 1}) {
            const char *earlier = days == 0 ? "earlier the same day" : "earlier the day before";
            QTest::addRow("%s, the second copy's rename", earlier) << days << "rename" << "2" << false;
            QTest::addRow("%s, the check file's rename", earlier) << days << "rename" << "3" << false;
            QTest::addRow("%s, the folder's sync after the check file", earlier) << days << "sync" << "12" << false;
            QTest::addRow("%s, no hard links, the second copy's rename", earlier) << days << "rename" << "2" << true;
            QTest::addRow("%s, no hard links, the check file's rename", earlier) << days << "rename" << "3" << true;
        }
    }
    void refusedBackupKeepsTheEarlierOne()
    {
        QFETCH(int, daysBefore);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(bool, noHardLinks);
        const auto files = [](const QString &folder) {
            QMap<QString, QByteArray> found;
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                found.insert(name, ReadBytes(folder + QLatin1Char('/') + name));
            return found;
        };
        Clock::SetNow(now.addDays(-daysBefore));
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QTemporaryDir folder;
        TestKit::Prompts().AnswerFile(folder.path());
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder.path() + "\nSuccess"});
        Clock::SetNow(now);
        Select(1);
        Operate(QStringLiteral("first name"));
        TestKit::Prompts().Clear();
        const QMap<QString, QByteArray> earlier = files(folder.path());
        QVERIFY(earlier.contains(QStringLiteral("check.txt")));
        {
            FailAt::Spec spec;
            spec.folder = folder.path();
            spec.call = call;
            spec.at = at;
            spec.noHardLinks = noHardLinks;
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            TestKit::Prompts().AnswerFile(folder.path());
            Form()->m_actionUserAdminBackup->trigger();
            QVERIFY(fault.Failed() > 0);
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("Backup Failed.")), qPrintable(said.first()));
        QVERIFY2(said.first().contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(said.first()));
        QCOMPARE(files(folder.path()), earlier);

        // The disk answers again: the backup is made, and nothing of the
        // earlier one is left beside it.
        TestKit::Prompts().Clear();
        TestKit::Prompts().AnswerFile(folder.path());
        Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Backup done.\n" + folder.path() + "\nSuccess"});
        const QStringList names = files(folder.path()).keys();
        QCOMPARE(names.filter(QRegularExpression(QStringLiteral("\\.~[A-Za-z0-9]{6}$"))), QStringList());
        QCOMPARE(names.size(), earlier.size() + daysBefore);
    }

    // The users file's lock, whose removal the disk refuses (once, or every
    // time): the lock file stays, naming this program, and keeps every other
    // program out. The next changes of the session take it as their own at
    // once: each is kept and recorded, and no other program is said to be
    // changing the file. Once the disk lets it go, the lock is gone.
    void aLockThisProgramCouldNotRemoveIsItsOwn_data()
    {
        // The commit removes the second name it kept of the earlier users
        // file before the lock goes: the lock's removal is the second.
        QTest::addColumn<QString>("refused");
        QTest::newRow("removal refused once") << "2";
        QTest::newRow("removal refused every time") << "every";
    }
    void aLockThisProgramCouldNotRemoveIsItsOwn()
    {
        QFETCH(QString, refused);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(1);
        const QString lock = SavedFile::Target(Admin()->m_usersFile) + QStringLiteral(".lock");
        const QStringList auditBefore = Audit();
        QStringList lines;
        {
            FailAt::Fault fault(Admin()->m_folder, QStringLiteral("unlink"), refused);
            QVERIFY(fault.Armed());
            Operate(QStringLiteral("click download"));
            lines << QStringLiteral("User: maria Change download access level: Enable");
            QVERIFY(fault.Failed() >= 1);
            QVERIFY(QFileInfo::exists(lock));
            for (const char *op : {"click configure", "last name"}) {
                QElapsedTimer took;
                took.start();
                Operate(QLatin1String(op));
                QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
                lines << (op == QLatin1String("last name")
                              ? QStringLiteral("User: maria Change last name: Lastmaria-->Berg")
                              : QStringLiteral("User: maria Change configure access level: Enable"));
                QCOMPARE(TestKit::Prompts().Texts(), QStringList());
                QCOMPARE(Audit().mid(auditBefore.size()), lines);
            }
            QCOMPARE(QFileInfo::exists(lock), refused == QLatin1String("every"));
        }
        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        QCOMPARE(Admin()->m_users.at(1).flags & (userFlagDownload | userFlagConfigure),
                 userFlagDownload | userFlagConfigure);
        QCOMPARE(Admin()->m_users.at(1).lastName, QStringLiteral("Berg"));
        // The disk lets the lock go now: the next change removes it.
        Operate(QStringLiteral("first name"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QVERIFY(!QFileInfo::exists(lock));
    }

    // "Active: No" for korvo or for the administrator at the keyboard could
    // leave no one to log in: refused with the reason, nothing saved or
    // audited. Any other user can be made inactive.
    void inactiveRefused_data()
    {
        QTest::addColumn<QString>("login");  // korvo, or tom made an administrator
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("korvo by korvo") << "korvo" << 0 << "The default administrator cannot be made inactive.";
        QTest::newRow("korvo by another administrator") << "tom" << 0
                                                         << "The default administrator cannot be made inactive.";
        QTest::newRow("the logged-in administrator") << "tom" << 2 << "The logged-in user cannot be made inactive.";
        QTest::newRow("another user") << "korvo" << 1 << QString();
    }
    void inactiveRefused()
    {
        QFETCH(QString, login);
        QFETCH(int, row);
        QFETCH(QString, refusal);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        Admin()->m_users[2].flags |= userFlagAdmin;
        QVERIFY(Admin()->SaveUA(Admin()->m_usersFile));
        AnswerLogin(login, login == QLatin1String("tom") ? QStringLiteral("Tom1pw") : QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), login);
        TestKit::Prompts().Clear();
        const QString name = Admin()->m_users.at(row).userName;
        Select(row);
        Operate(QStringLiteral("click no"));

        QVERIFY(Admin()->LoadUA(Admin()->m_usersFile));
        const bool active = Admin()->m_users.at(row).flags & userFlagActive;
        if (refusal.isEmpty()) {
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            QVERIFY(!active);
            QCOMPARE(Audit(), QStringList({"Login", "User: " + name + " Change active: No"}));
            return;
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{refusal});
        QVERIFY(active);
        QVERIFY(Form()->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(!Form()->m_radioButtonUserAdminActiveNo->isChecked());
        QCOMPARE(Audit(), QStringList{"Login"});
    }

    void loggedInAdministratorNotRemovable()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        Admin()->m_users[2].flags |= userFlagAdmin;
        QVERIFY(Admin()->SaveUA(Admin()->m_usersFile));
        AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->m_loggedUser, 2);
        TestKit::Prompts().Clear();
        Select(2);
        QVERIFY(!Form()->m_pushButtonUserAdminRemove->isEnabled());
        Operate(QStringLiteral("remove"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"The logged-in user cannot be removed."});
        QCOMPARE(Admin()->m_users.at(2).userName, QStringLiteral("tom"));
        QCOMPARE(Audit(), QStringList{"Login"});
        // Another user is.
        Select(1);
        QVERIFY(Form()->m_pushButtonUserAdminRemove->isEnabled());
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestUserAdminTab)
#include "tst_useradmintab.moc"
