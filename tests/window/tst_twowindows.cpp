// Two windows on one users folder: a change made in one while the other runs
// is what the other acts on at its next tick, edit and login; the file and
// the trail hold both.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

void Select(MainWindow *window, const QString &name)
{
    QListWidget *list = window->ui->m_listWidgetUserAdminList;
    const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    list->setCurrentItem(items.first());
}

}  // namespace

class TestTwoWindows : public QObject
{
    Q_OBJECT

private:
    // A: korvo on the User / Admin tab. B: a second window on the same HOME
    // and users folder.
    std::unique_ptr<MainWindow> m_a, m_b;

    void Open(const QString &nameB, const QString &passwordB)
    {
        m_a = WindowWithUsers();
        QVERIFY(m_a);
        QVERIFY(LogIn(m_a.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        m_a->ui->m_tabWidget->setCurrentWidget(m_a->ui->m_tabUserAdmin);
        m_b = MakeWindow();
        QVERIFY(m_b);
        TestKit::Prompts().Clear();
        QVERIFY(LogIn(m_b.get(), nameB, passwordB));
        m_b->ui->m_tabWidget->setCurrentWidget(m_b->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
    }
    CUserAdmin *AdminA() const { return m_a->m_mainApp->m_userAdmin; }
    CUserAdmin *AdminB() const { return m_b->m_mainApp->m_userAdmin; }
    // The entries of today's trail as "user: message".
    QStringList Trail() const { return AuditEntries(AdminA(), Clock::Now().date()); }
    // One second of B: the application's tick, then the window's.
    void TickB()
    {
        QMetaObject::invokeMethod(m_b->m_mainApp, "Timer1Sec");
        m_b->Timer1s();
        m_b->Timer();
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(now); }
    void cleanup()
    {
        PasswordHash::SetIterations(1000);
        m_b.reset();
        m_a.reset();
    }

    // The session of a user removed or closed in A ends in B at its next
    // tick, and the trail says so under that user's name, whether the
    // countdown ran out at the same time or not.
    void sessionEndedElsewhereIsAudited_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<QString>("line");
        QTest::newRow("removed") << "remove" << false << "Auto Logout";
        QTest::newRow("removed, countdown ran out") << "remove" << true << "Auto Logout";
        QTest::newRow("made inactive") << "inactive" << false << "Auto Logout";
        QTest::newRow("made inactive, countdown ran out") << "inactive" << true << "Auto Logout";
        QTest::newRow("removed, the window's second first") << "remove, window first" << false << "Auto Logout";
        QTest::newRow("made inactive, the window's second first") << "inactive, window first" << false << "Auto Logout";
    }
    void sessionEndedElsewhereIsAudited()
    {
        QFETCH(QString, change);
        QFETCH(bool, timedOut);
        QFETCH(QString, line);
        // maria is an administrator in B, so B's tab follows the file.
        {
            m_a = WindowWithUsers();
            QVERIFY(m_a);
            QVERIFY(LogIn(m_a.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            m_a->ui->m_tabWidget->setCurrentWidget(m_a->ui->m_tabUserAdmin);
            Select(m_a.get(), QStringLiteral("tom"));
            m_a->ui->m_checkBoxUserAdminAccessAdmin->click();
            QVERIFY(AdminA()->m_users.at(2).flags & userFlagAdmin);
            m_b = MakeWindow();
            TestKit::Prompts().Clear();
            QVERIFY(LogIn(m_b.get(), QStringLiteral("tom"), QStringLiteral("Tom1pw")));
            m_b->ui->m_tabWidget->setCurrentWidget(m_b->ui->m_tabUserAdmin);
            TestKit::Prompts().Clear();
        }
        TickB();
        QCOMPARE(AdminB()->LoggedUserName(), QStringLiteral("tom"));
        Select(m_a.get(), QStringLiteral("tom"));
        // The window's and the application's seconds run in either order.
        const bool windowFirst = change.endsWith(QLatin1String(", window first"));
        if (change.startsWith(QLatin1String("remove")))
            m_a->on_m_pushButtonUserAdminRemove_clicked();
        else
            m_a->ui->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        if (timedOut)
            AdminB()->m_timeOutCountdown = 1;
        TestKit::Prompts().AnswerDialog([](QDialog *) { return int(QDialog::Rejected); });
        if (windowFirst)
            m_b->Timer1s();
        TickB();
        TickB();
        QCOMPARE(AdminB()->m_loggedUser, -1);
        const QStringList trail = Trail();
        QVERIFY2(trail.contains(QStringLiteral("Firsttom Lasttom: ") + line), qPrintable(trail.join(QLatin1Char('|'))));
    }

    // A user ahead of tom in the list is removed in B while tom logs in to A
    // with a password that has expired: the login goes on with tom, whose new
    // password A stores and audits, wherever the list puts him now.
    void loginFollowsItsUserWhenTheListChanges_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("while the login's keys are derived") << "login";
        QTest::newRow("while the new-password dialog is open") << "dialog";
        QTest::newRow("while the new password's keys are derived") << "change";
    }
    void loginFollowsItsUserWhenTheListChanges()
    {
        QFETCH(QString, when);
        // Keys slow enough for the window's timers to turn while one is made.
        PasswordHash::SetIterations(20000);
        m_a = WindowWithUsers();
        QVERIFY(m_a);
        m_b = MakeWindow();
        TestKit::Prompts().Clear();
        QVERIFY(LogIn(m_b.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        m_b->ui->m_tabWidget->setCurrentWidget(m_b->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        Clock::SetNow(now.addDays(1));  // tom's password is due today
        bool removed = false;
        const auto remove = [this, &removed]() {
            Select(m_b.get(), QStringLiteral("maria"));
            m_b->on_m_pushButtonUserAdminRemove_clicked();
            removed = AdminB()->SearchForUserName(QStringLiteral("maria")) >= AdminB()->m_users.size();
        };
        AnswerLogin(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            Type(dialog, "m_lineEditOldPassword", QStringLiteral("Tom1pw"));
            auto *newPass = qobject_cast<CUserAdminNewPass *>(dialog);
            if (!newPass || !QTest::qWaitFor([newPass]() { return !newPass->IsCheckingOldPassword(); }, 60000))
                return int(QDialog::Rejected);
            Type(dialog, "m_lineEditNewPassword", QStringLiteral("Fresh1pw"));
            Type(dialog, "m_lineEditNewPassword_2", QStringLiteral("Fresh1pw"));
            if (when == QLatin1String("dialog"))
                remove();
            else if (when == QLatin1String("change"))
                QTimer::singleShot(0, m_b.get(), remove);
            return int(QDialog::Accepted);
        });
        if (when == QLatin1String("login"))
            QTimer::singleShot(0, m_b.get(), remove);
        m_a->UserAdminLogin();
        PasswordHash::SetIterations(1000);
        QVERIFY(removed);
        QCOMPARE(AdminA()->LoggedUserName(), QStringLiteral("tom"));
        QCOMPARE(m_a->windowTitle(), QStringLiteral("VexloManager 1.26.14 User: tom (#0)"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        const QStringList trail = Trail();
        QCOMPARE(trail.mid(trail.size() - 2),
                 QStringList({"Firsttom Lasttom: User: tom Change password: **** --> ****", "Firsttom Lasttom: Login"}));
        QVERIFY(trail.contains(QStringLiteral("Firstkorvo Lastkorvo: Remove user: maria")));
        QCOMPARE(AdminA()->CheckUserAdminAccess(QStringLiteral("tom"), QStringLiteral("Fresh1pw")), AdminA()->m_loggedUser);
    }

    // An edit left unfinished in B's tab while A changes the same user: B's
    // edit, once finished, is merged beside A's change; the user removed in A
    // refuses B's edit with a message, and nothing of it is stored or audited.
    void unfinishedEditInTheOther_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("made inactive") << "inactive";
        QTest::newRow("removed") << "remove";
    }
    void unfinishedEditInTheOther()
    {
        QFETCH(QString, change);
        Open(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        Select(m_b.get(), QStringLiteral("maria"));
        // B's user is at another program meanwhile: B's window is not active.
        m_b->show();
        QLineEdit *field = m_b->ui->m_lineEditUserAdminLastName;
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Half"));
        Select(m_a.get(), QStringLiteral("maria"));
        if (change == QLatin1String("remove"))
            m_a->on_m_pushButtonUserAdminRemove_clicked();
        else
            m_a->ui->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        TickB();
        QCOMPARE(field->text(), QStringLiteral("Half"));  // B's edit stays while it is made
        const QStringList trailBefore = Trail();
        emit field->editingFinished();
        // What the file holds now, as A reads it.
        QVERIFY(AdminA()->Reload());
        const CUserAdmin &reader = *AdminA();
        if (change == QLatin1String("remove")) {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QCOMPARE(Trail(), trailBefore);
            QCOMPARE(reader.m_removedUsers.size(), 2);
            QCOMPARE(reader.m_removedUsers.last().lastName, QStringLiteral("Lastmaria"));
            // The list B shows is the file's: maria is among the removed.
            QVERIFY(m_b->ui->m_listWidgetUserAdminList->findItems(QStringLiteral("maria"), Qt::MatchExactly).isEmpty());
        } else {
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            QCOMPARE(reader.m_users.at(1).lastName, QStringLiteral("Half"));
            QVERIFY(!(reader.m_users.at(1).flags & userFlagActive));
            QCOMPARE(Trail().size(), trailBefore.size() + 1);
        }
    }
};

VEXLO_TEST_MAIN(TestTwoWindows)
#include "tst_twowindows.moc"
