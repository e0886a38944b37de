// Login checks, rights, password rules and expiry, the automatic-logout
// countdown, the searches, and the rights the tab's operations check.
#include "kit/testmain.h"

#include "uatestfixture.h"

#include "platform/clock.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>

using namespace UaTest;

namespace {
// The one moment the tests live in. init() sets the program's clock to it and the expiry dates are
// computed from it, so a limit such as "expires today" gives the same result on every day the
// tests run.
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

// Builds a complete record that passes the login checks as long as its flags hold the active bit:
// both expiries lie 30 days ahead. The password is hashed at the work factor in force at the call,
// and every user made here shares employee number 5.
userStruct User(const QString &name, const QString &password, quint16 flags)
{
    userStruct user;
    user.userName = name;
    user.firstName = QStringLiteral("F") + name;
    user.lastName = QStringLiteral("L") + name;
    user.password = PasswordHash::Make(password);
    user.employeeNumber = QStringLiteral("5");
    user.accountExpiry = now.addDays(30);
    user.passwordExpiry = now.date().addDays(30);
    user.flags = flags;
    return user;
}
}  // namespace

// Each test, and each data row, works on its own fixture with the same four active users and one
// removed user. The tests set members of CUserAdmin directly to reach a state, then call the
// checks and compare their results, the lists in memory and often the file read back by a second
// Start().
class TestUserChecks : public QObject
{
    Q_OBJECT

private:
    Fixture *m_fixture = nullptr;
    // Comes from m_fixture->Start() and is not deleted by this class. A test that starts the
    // program again points it at the new object.
    CUserAdmin *m_ua = nullptr;

private slots:
    // Qt Test runs this once before the first init(). Both counts must be compared before
    // SetIterations lowers the current one; afterwards Iterations() would no longer show the
    // program's own value.
    void initTestCase()
    {
        // The program's own work factor, before the tests lower it.
        QCOMPARE(PasswordHash::Iterations(), 120000);
        QCOMPARE(PasswordHash::DefaultIterations(), 120000);
        PasswordHash::SetIterations(1000);
    }

    void init()
    {
        // The clock is set before the start because the default administrator made at a first
        // start gets an account expiry counted from the current time.
        Clock::SetNow(now);
        m_fixture = new Fixture;
        m_ua = m_fixture->Start();
        // korvo (0), an administrator (1), a viewer (2), an inactive user (3)
        m_ua->m_users[0].password = PasswordHash::Make(QStringLiteral("Korvo1pw"));
        // Positions in this list are the indices the tests use. In the flags 0x8000 is the active
        // bit, 0x0001 administrator and 0x0002 viewer, so 0x8001 is an active administrator, while
        // 0x0002 alone has a right but may not log in.
        m_ua->m_users << User("admin", "Admin1pw", 0x8001) << User("viewer", "View1pw", 0x8002)
                      << User("sleeper", "Sleep1pw", 0x0002);
        // Removed users are kept in a list of their own and carry the bit 0x2000: 0xA002 is 0x8000
        // + 0x2000 + 0x0002.
        m_ua->m_removedUsers << User("gone", "Gone1pw", 0xA002);
        // Puts the added users into the file, so that a test calling Start() again reads the same
        // users back, and a test comparing the file's bytes has a known state.
        QVERIFY(m_ua->SaveUA(m_ua->m_usersFile));
    }
    void cleanup()
    {
        // A failed check leaves its test function at once, perhaps while the full work factor is
        // still set. Lowering it here keeps the following tests fast in that case too.
        PasswordHash::SetIterations(1000);
        delete m_fixture;
        Clock::Reset();
    }

    void storedPasswordForms()
    {
        const QString a = PasswordHash::Make(QStringLiteral("Secret7x"));
        const QString b = PasswordHash::Make(QStringLiteral("Secret7x"));
        // The stored text names its own iteration count, so a hash can still be checked after the
        // program's count has changed.
        QVERIFY(a.startsWith(QStringLiteral("$pbkdf2-sha256$1000$")));
        QVERIFY(a != b);  // a salt of its own each time
        QVERIFY(PasswordHash::Matches(a, QStringLiteral("Secret7x")));
        QVERIFY(PasswordHash::Matches(b, QStringLiteral("Secret7x")));
        QVERIFY(!PasswordHash::Matches(a, QStringLiteral("Secret7X")));
        QVERIFY(PasswordHash::Make(QString()).isEmpty());
        // An empty stored password matches an empty entry, so Matches alone does not keep out a
        // user without a password. The login has to refuse that case itself, which
        // passwordNotSetIsNeverALogin checks.
        QVERIFY(PasswordHash::Matches(QString(), QString()));
        QVERIFY(!PasswordHash::Matches(QString(), QStringLiteral("x")));
        // A damaged hash matches nothing, also not its own text.
        QString broken = a;
        // Cuts into the key at the end of the text: 32 bytes are 44 Base64 characters, and the 40
        // left decode to only 30 bytes.
        broken.chop(4);
        QVERIFY(!PasswordHash::Matches(broken, QStringLiteral("Secret7x")));
        // Older files hold clear-text passwords, which are compared directly. A broken hash must
        // not be taken for one of those, or typing the stored text itself would log in.
        QVERIFY(!PasswordHash::Matches(broken, broken));
    }

    // A stored hash naming a work factor out of bounds is a damaged record:
    // it matches nothing, at once, and is never made again.
    void damagedWorkFactorIsRefused_data()
    {
        QTest::addColumn<QString>("iterations");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-5";
        // The bound is ten times the default, 1200000, so this row is 1200001, the smallest count
        // that must be refused for being too high.
        QTest::newRow("just above the bound") << QString::number(PasswordHash::MaxIterations() + 1);
        QTest::newRow("ten million") << "10000000";
        QTest::newRow("beyond 32 bits") << "99999999999";
        QTest::newRow("not a number") << "many";
        QTest::newRow("empty") << "";
    }
    void damagedWorkFactorIsRefused()
    {
        QFETCH(QString, iterations);
        QCOMPARE(PasswordHash::MaxIterations(), 10 * PasswordHash::DefaultIterations());
        const QString good = PasswordHash::Make(QStringLiteral("Admin1pw"));
        QVERIFY(good.startsWith(QStringLiteral("$pbkdf2-sha256$1000$")));
        QString damaged = good;
        // The dollar signs belong to the pattern so that just the count field is exchanged. Base64
        // has no dollar sign, so salt and key cannot match by chance.
        damaged.replace(QStringLiteral("$1000$"), QLatin1Char('$') + iterations + QLatin1Char('$'));
        QVERIFY(!PasswordHash::Matches(damaged, QStringLiteral("Admin1pw")));
        // Zero and -5 are below the current 1000, so a plain "fewer than now" comparison would ask
        // for an upgrade. The count has to be found valid first.
        QVERIFY(!PasswordHash::NeedsUpgrade(damaged));

        m_ua->m_users[1].password = damaged;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("admin"), QStringLiteral("Admin1pw")), -1);
        // The time limit shows that the count is rejected before any key is derived with it;
        // running ten million iterations first would give the same -1, only late.
        QVERIFY(timer.elapsed() < 1000);
        // The refused login leaves the damaged record exactly as it was, and the separate password
        // check below refuses it as well.
        QCOMPARE(m_ua->m_users.at(1).password, damaged);
        QVERIFY(!m_ua->CheckUserPassword(1, QStringLiteral("Admin1pw")));
    }

    // Hashes made with fewer iterations than new ones get are made again at
    // the next login and saved, at the program's own work factor.
    void olderHashIsUpgradedAtLogin()
    {
        const QString old = m_ua->m_users.at(1).password;
        QVERIFY(old.startsWith(QStringLiteral("$pbkdf2-sha256$1000$")));
        QVERIFY(!PasswordHash::NeedsUpgrade(old));
        // Raises the current count from 1000 to 120000, which turns the hash made in init() into
        // an older one without touching it.
        PasswordHash::SetIterations(PasswordHash::DefaultIterations());
        QVERIFY(PasswordHash::NeedsUpgrade(old));
        QElapsedTimer timer;
        timer.start();
        // A wrong password changes nothing.
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("admin"), QStringLiteral("Admin1pX")), -1);
        QCOMPARE(m_ua->m_users.at(1).password, old);
        // The clear password is known only during a successful login, so the new hash is made
        // within this same call and the record is already changed when it returns.
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("admin"), QStringLiteral("Admin1pw")), 1);
        const QString upgraded = m_ua->m_users.at(1).password;
        QVERIFY2(upgraded.startsWith(QStringLiteral("$pbkdf2-sha256$120000$")), qPrintable(upgraded));
        QVERIFY(!PasswordHash::NeedsUpgrade(upgraded));

        // Reading the file again proves that the upgraded hash was saved and not just exchanged in
        // memory.
        CUserAdmin *again = m_fixture->Start();
        m_ua = again;
        QCOMPARE(again->m_users.at(1).password, upgraded);
        timer.restart();
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("admin"), QStringLiteral("Admin1pw")), 1);
        qInfo("one check at 120000 iterations: %lld ms", qlonglong(timer.elapsed()));
        QCOMPARE(again->m_users.at(1).password, upgraded);  // nothing more to do

        // A hash with more iterations than the current count is kept as it is.
        PasswordHash::SetIterations(1000);
        // The upgrade goes in one direction: 120000 stored against 1000 wanted is no reason to
        // make a weaker hash.
        QVERIFY(!PasswordHash::NeedsUpgrade(upgraded));
    }

    void passwordStyle_data()
    {
        // The rule needs at least six characters with a lower-case letter, a capital and a digit
        // among them. Most refused rows break one part alone: "abE12" has all three kinds but five
        // characters.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("ok");
        QTest::newRow("lower, capital, digit, 6") << "abcdE1" << true;
        QTest::newRow("any order") << "1Eabcd" << true;
        QTest::newRow("no lower-case letter") << "ABCDE1" << false;
        QTest::newRow("no capital letter") << "abcde1" << false;
        QTest::newRow("no digit") << "abcdeF" << false;
        QTest::newRow("five characters") << "abE12" << false;
        QTest::newRow("other characters allowed") << "a-E 1!" << true;
        // The accented letter is two bytes in UTF-8 but one QChar, so the text has exactly six
        // characters, and its only capital is the accented one.
        QTest::newRow("accented capital counts") << QString::fromUtf8("abcdÉ1") << true;
        QTest::newRow("accented lower-case counts") << QString::fromUtf8("ÉÀÇDé1") << true;
        QTest::newRow("Arabic-Indic digit counts") << QString::fromUtf8("abcdE\u0663") << true;
        // Unicode classes the superscript two as a number but not as a decimal digit.
        // QChar::isNumber accepts it and QChar::isDigit does not, so exchanging one for the other
        // in the rule would fail here.
        QTest::newRow("superscript two counts") << QString::fromUtf8("abcdE\u00B2") << true;
        QTest::newRow("empty") << "" << false;
    }
    void passwordStyle()
    {
        QFETCH(QString, password);
        QFETCH(bool, ok);
        QCOMPARE(m_ua->CheckPasswordStyle(password), ok);
    }

    void passwordExpiry_data()
    {
        QTest::addColumn<QDate>("expiry");
        QTest::addColumn<bool>("expired");
        QTest::newRow("tomorrow") << now.date().addDays(1) << false;
        // The expiry date is the first day on which the password no longer counts, not the last
        // good one. A date that was never set is treated as expired too.
        QTest::newRow("today") << now.date() << true;
        QTest::newRow("yesterday") << now.date().addDays(-1) << true;
        QTest::newRow("never set") << QDate() << true;
    }
    void passwordExpiry()
    {
        QFETCH(QDate, expiry);
        QFETCH(bool, expired);
        m_ua->m_users[2].passwordExpiry = expiry;
        QCOMPARE(m_ua->IsPasswordExpired(2), expired);
        // The default administrator gets no exception once it has a password.
        m_ua->m_users[0].passwordExpiry = expiry;
        QCOMPARE(m_ua->IsPasswordExpired(0), expired);
    }

    void access_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        // The expected result is the user's position in m_users, or -1 for a refusal.
        QTest::addColumn<int>("index");
        QTest::newRow("administrator") << "admin" << "Admin1pw" << 1;
        QTest::newRow("viewer") << "viewer" << "View1pw" << 2;
        QTest::newRow("wrong password") << "viewer" << "View1pW" << -1;
        QTest::newRow("password with trailing blank") << "viewer" << "View1pw " << -1;
        QTest::newRow("name in other case") << "Viewer" << "View1pw" << -1;
        // Here and in the next row the password is the right one, so the refusal comes from the
        // missing active bit or from being in the removed list.
        QTest::newRow("inactive user") << "sleeper" << "Sleep1pw" << -1;
        QTest::newRow("removed user") << "gone" << "Gone1pw" << -1;
        QTest::newRow("unknown name") << "nobody" << "Admin1pw" << -1;
        QTest::newRow("empty password, other name") << "admin" << "" << -1;
        QTest::newRow("korvo with its password") << "korvo" << "Korvo1pw" << 0;
        QTest::newRow("korvo once it has a password, empty") << "korvo" << "" << -1;
        QTest::newRow("Korvo is not korvo") << "Korvo" << "Korvo1pw" << -1;
        QTest::newRow("korvo with a trailing blank") << "korvo " << "Korvo1pw" << -1;
    }
    void access()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(int, index);
        QCOMPARE(m_ua->CheckUserAdminAccess(name, password), index);
    }

    void accountExpiryIsStrict()
    {
        // The account must expire later than the current time: equal is already too late, one
        // second more is enough.
        m_ua->m_users[2].accountExpiry = now;
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("viewer"), QStringLiteral("View1pw")), -1);
        m_ua->m_users[2].accountExpiry = now.addSecs(1);
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("viewer"), QStringLiteral("View1pw")), 2);
    }

    // A user whose password is not set is never logged in; the default
    // administrator is told to set one first.
    void passwordNotSetIsNeverALogin()
    {
        m_ua->m_users[0].password.clear();
        m_ua->m_users[2].password.clear();
        // This special result needs both the default administrator and an empty entry. With a
        // password typed in, or for another user without one, the answer is the ordinary refusal.
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")), -1);
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("viewer"), QString()), -1);
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("viewer"), QStringLiteral("View1pw")), -1);
        QCOMPARE(m_ua->m_loggedUser, -1);
        // Only an account that could log in is sent to set a password.
        m_ua->m_users[0].flags &= ~userFlagActive;
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        m_ua->m_users[0].flags |= userFlagActive;
        // The active bit is back, so the expiry alone, equal to the current time, causes this
        // refusal.
        m_ua->m_users[0].accountExpiry = now;
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
    }

    void emptyUserListNeverBringsBackKorvo()
    {
        // An empty list must give an error and stay empty. Making the default administrator anew
        // here would open the program to whoever sets its password first.
        m_ua->m_users.clear();
        QCOMPARE(m_ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QVERIFY(m_ua->m_users.isEmpty());
        QVERIFY(!m_ua->ErrorText().isEmpty());
    }

    void rights_data()
    {
        QTest::addColumn<bool>("enabled");
        // The column is int rather than quint16 so that -1 can stand for nobody, a value no set of
        // flags can have.
        QTest::addColumn<int>("flags");  // -1: nobody logged in
        QTest::addColumn<QString>("expected");  // view, download, configure, admin as 1/0
        // With user administration off every right is granted, even when nobody is logged in.
        QTest::newRow("off, nobody") << false << -1 << "1111";
        QTest::newRow("off, plain user") << false << 0x8000 << "1111";
        QTest::newRow("on, nobody") << true << -1 << "0000";
        QTest::newRow("on, no right") << true << 0x8000 << "0000";
        QTest::newRow("on, viewer") << true << 0x8002 << "1000";
        QTest::newRow("on, download") << true << 0x8004 << "0100";
        QTest::newRow("on, configure") << true << 0x8008 << "0010";
        // 0x800A is 0x8000 + 0x0008 + 0x0002: each right has its own bit and they add up. Only the
        // administrator bit brings the other three with it.
        QTest::newRow("on, viewer and configure") << true << 0x800A << "1010";
        QTest::newRow("on, administrator only") << true << 0x8001 << "1111";
        QTest::newRow("on, removed and unlock bits give nothing") << true << 0x6000 << "0000";
    }
    void rights()
    {
        QFETCH(bool, enabled);
        QFETCH(int, flags);
        QFETCH(QString, expected);
        m_ua->m_enabled = enabled;
        if (flags >= 0) {
            m_ua->m_users[2].flags = quint16(flags);
            m_ua->SetLoggedUser(2);
        } else {
            m_ua->SetLoggedUser(-1);
        }
        const QString got = QString::number(m_ua->IsCurrentUserAllowForView()) + QString::number(m_ua->IsCurrentUserAllowForDownload())
                            + QString::number(m_ua->IsCurrentUserAllowForConfigure()) + QString::number(m_ua->IsCurrentUserAdmin());
        QCOMPARE(got, expected);
    }

    void loggedUserNames()
    {
        m_ua->SetLoggedUser(-1);
        QCOMPARE(m_ua->LoggedUserFullName(), QString());
        m_ua->SetLoggedUser(2);
        QCOMPARE(m_ua->LoggedUserName(), QStringLiteral("viewer"));
        QCOMPARE(m_ua->LoggedUserFullName(), QStringLiteral("Fviewer Lviewer"));
        QCOMPARE(m_ua->LoggedUserShortName(), QStringLiteral("F.Lviewer"));
        QCOMPARE(m_ua->LoggedUserNumber(), 5);
        // Missing parts are not tidied away: the blank and the dot stay in front of the last name.
        // An employee number that is not numeric reads as 0, the same value as the default
        // administrator's.
        m_ua->m_users[2].firstName.clear();
        m_ua->m_users[2].employeeNumber = QStringLiteral("x7");
        QCOMPARE(m_ua->LoggedUserFullName(), QStringLiteral(" Lviewer"));
        QCOMPARE(m_ua->LoggedUserShortName(), QStringLiteral(".Lviewer"));
        QCOMPARE(m_ua->LoggedUserNumber(), 0);
        m_ua->SetLoggedUser(17);  // no such user: nobody
        QCOMPARE(m_ua->m_loggedUser, -1);
    }

    void countdown()
    {
        m_ua->m_enabled = true;
        m_ua->m_timeOutMinutes = 3;
        // Nobody logged in: the countdown stands still.
        m_ua->TimeOutTick();
        QCOMPARE(m_ua->m_timeOutCountdown, 180);

        m_ua->SetLoggedUser(1);
        QCOMPARE(m_ua->UpdateTimeOut(), 180);
        // One tick takes one second off: 3 minutes are 180, and after 179 ticks 1 is left.
        // UpdateTimeOut sets it back to 180, so the next 179 ticks again end one short of the
        // logout.
        for (int i = 0; i < 179; ++i)
            m_ua->TimeOutTick();
        QVERIFY(!m_ua->m_logoutRequest);
        QCOMPARE(m_ua->m_timeOutCountdown, 1);
        m_ua->UpdateTimeOut();  // any input starts it again
        for (int i = 0; i < 179; ++i)
            m_ua->TimeOutTick();
        QVERIFY(!m_ua->m_logoutRequest);
        m_ua->TimeOutTick();
        QVERIFY(m_ua->m_logoutRequest);
        QVERIFY(m_ua->m_autoLogout);
        // A further tick while the request is waiting must leave the countdown at 0 and not take
        // it below.
        m_ua->TimeOutTick();
        QCOMPARE(m_ua->m_timeOutCountdown, 0);

        // Both flags are cleared together with the login; a request left standing would be taken
        // to concern the next user.
        m_ua->ClearLogin();
        QCOMPARE(m_ua->m_loggedUser, -1);
        QVERIFY(!m_ua->m_logoutRequest && !m_ua->m_autoLogout);

        // A time-out of 0 minutes never logs out; user administration off in
        // this run stops it too, while the stored setting alone does not (an
        // import that switched it off takes effect at the next start).
        m_ua->SetLoggedUser(1);
        m_ua->m_timeOutMinutes = 0;
        m_ua->UpdateTimeOut();
        for (int i = 0; i < 500; ++i)
            m_ua->TimeOutTick();
        QVERIFY(!m_ua->m_logoutRequest);
        m_ua->m_timeOutMinutes = 1;
        m_ua->UpdateTimeOut();
        const bool enabled = m_ua->m_enabled;
        // With m_enabled off, 60 ticks leave the countdown at 60. After it is switched on again
        // the same 60 ticks reach 0 although the stored setting is 0, so the tick goes by the
        // member and not by the setting.
        m_ua->m_enabled = false;
        for (int i = 0; i < 60; ++i)
            m_ua->TimeOutTick();
        QVERIFY(!m_ua->m_logoutRequest);
        QCOMPARE(m_ua->m_timeOutCountdown, 60);
        m_ua->m_enabled = enabled;
        m_fixture->App().m_settings.modeUAEnable = 0;
        for (int i = 0; i < 60; ++i)
            m_ua->TimeOutTick();
        QVERIFY(m_ua->m_logoutRequest && m_ua->m_autoLogout);
        QCOMPARE(m_ua->m_timeOutCountdown, 0);
    }

    void searches()
    {
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("viewer")), 2);
        // Search results count on from the active users into the removed ones: four active users
        // plus position 0 gives 4. A caller must compare the result with m_users.size() before
        // using it as an index there.
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("gone")), 4);  // just past the active users
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("Gone")), -1);
        QCOMPARE(m_ua->SearchForEmployeeNumber(0), 0);
        m_ua->m_users[0].employeeNumber = QStringLiteral("zero");  // not a number: 0
        QCOMPARE(m_ua->SearchForEmployeeNumber(0), 0);
        m_ua->m_removedUsers[0].employeeNumber = QStringLiteral("42");
        QCOMPARE(m_ua->SearchForEmployeeNumber(42), 4);
        QCOMPARE(m_ua->SearchForEmployeeNumber(43), -1);
    }

    void integrity()
    {
        QVERIFY(!m_ua->CheckForCurrentUserIntegrity(-1));
        QVERIFY(m_ua->CheckForCurrentUserIntegrity(0));
        QVERIFY(m_ua->CheckForCurrentUserIntegrity(2));
        m_ua->m_users[2].lastName.clear();
        QVERIFY(!m_ua->CheckForCurrentUserIntegrity(2));
        // The empty password and the flags 0xC001 are how a first start leaves the default
        // administrator; that state must pass the check.
        m_ua->m_users[0] = User("korvo", "", 0xC001);  // korvo is complete as it is
        QVERIFY(m_ua->CheckForCurrentUserIntegrity(0));
        // This name marks a user still being created, so the record counts as incomplete whatever
        // its other fields hold.
        m_ua->m_users[1].userName = QStringLiteral("New User");
        QVERIFY(!m_ua->CheckForCurrentUserIntegrity(1));
    }

    void employeeCombo()
    {
        QComboBox combo;
        // Adding the first item to an empty combo box normally selects it and emits this signal,
        // so a count of 0 means the filling keeps the signals back.
        QSignalSpy changes(&combo, &QComboBox::currentIndexChanged);
        m_ua->FillEmployeeComboBox(0, &combo);
        QCOMPARE(combo.count(), 100);
        QCOMPARE(combo.itemText(99), QStringLiteral("99"));
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(changes.count(), 0);  // filling is not a user's choice
        combo.clear();  // the caller empties it
        // Emptying the box changes its index and is recorded by the spy, so the count has to start
        // again before the second filling.
        changes.clear();
        m_ua->FillEmployeeComboBox(2, &combo);
        QCOMPARE(combo.currentText(), QStringLiteral("5"));
        QCOMPARE(changes.count(), 0);
    }

    void passwordChangeAtLogin()
    {
        // Wrong old password, broken rule, the current or the previous
        // password again: refused, nothing changed.
        const userStruct before = m_ua->m_users.at(2);
        QVERIFY(!m_ua->ChangeUserPassword(2, QStringLiteral("wrong1A"), QStringLiteral("Fresh1pw")));
        QVERIFY(!m_ua->ChangeUserPassword(2, QStringLiteral("View1pw"), QStringLiteral("fresh")));
        QVERIFY(!m_ua->ChangeUserPassword(2, QStringLiteral("View1pw"), QStringLiteral("View1pw")));
        QCOMPARE(m_ua->m_users.at(2).password, before.password);

        QVERIFY(m_ua->ChangeUserPassword(2, QStringLiteral("View1pw"), QStringLiteral("Fresh1pw")));
        const userStruct &after = m_ua->m_users.at(2);
        // The old hash moves over unchanged. That is what lets the program refuse the previous
        // password later, as the attempt to go back to View1pw shows.
        QCOMPARE(after.previousPassword, before.password);
        // The new period counts from the day of the change: 15 June 2026 plus 365 days is 15 June
        // 2027.
        QCOMPARE(after.passwordExpiry, now.date().addDays(365));
        QVERIFY(PasswordHash::IsHash(after.password));
        QVERIFY(!after.password.contains(QStringLiteral("Fresh1pw")));
        QVERIFY(!m_ua->ChangeUserPassword(2, QStringLiteral("Fresh1pw"), QStringLiteral("View1pw")));

        CUserAdmin *again = m_fixture->Start();
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("viewer"), QStringLiteral("Fresh1pw")), 2);
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("viewer"), QStringLiteral("View1pw")), -1);
        m_ua = again;
    }

    // Every entry point of the tab checks the right itself.
    void tabOperationsNeedAnAdministrator()
    {
        m_ua->m_enabled = true;
        m_ua->SetLoggedUser(2);  // a viewer
        userStruct edit = m_ua->m_users.at(3);
        edit.flags = 0x8001;
        // The bytes are taken before the refused calls and compared after them, which shows that
        // none of these calls wrote the users file before checking the right.
        const QByteArray file = m_fixture->ReadFile(m_ua->m_usersFile);
        QVERIFY(!m_ua->CreateUA(QStringLiteral("New User")));
        QVERIFY(!m_ua->UpdateUser(3, edit));
        QVERIFY(!m_ua->SetUserPassword(3, QStringLiteral("Other1pw")));
        QVERIFY(!m_ua->RemoveUser(3));
        QVERIFY(!m_ua->SetTimeOutMinutes(9));
        QVERIFY(!m_ua->Backup(m_fixture->Temp()));
        QVERIFY(!m_ua->Restore(m_fixture->Temp()));
        QCOMPARE(m_ua->m_users.size(), 4);
        QCOMPARE(m_ua->m_timeOutMinutes, 3);
        QCOMPARE(m_fixture->ReadFile(m_ua->m_usersFile), file);

        m_ua->SetLoggedUser(-1);
        QVERIFY(!m_ua->CreateUA(QStringLiteral("New User")));

        m_ua->SetLoggedUser(1);  // the administrator
        QVERIFY(m_ua->UpdateUser(3, edit));
        // The password rule binds the administrator as well when setting a password for someone
        // else.
        QVERIFY(!m_ua->SetUserPassword(3, QStringLiteral("weak")));
        QVERIFY(m_ua->SetUserPassword(3, QStringLiteral("Other1pw")));
        QVERIFY(m_ua->SetTimeOutMinutes(9));
        QCOMPARE(m_fixture->App().m_settings.UserAdminLogoutTime, 9);
        // The new time takes effect at once, 9 x 60 = 540 seconds, and is also stored in the
        // settings.
        QCOMPARE(m_ua->m_timeOutCountdown, 540);
        edit.userName = QStringLiteral("gone");  // a removed user's name stays taken
        QVERIFY(!m_ua->UpdateUser(3, edit));
        QVERIFY(m_ua->ErrorText().startsWith(QStringLiteral("This user name is taken: ")));
    }

    void removeKeepsTheLoggedInUser()
    {
        m_ua->m_enabled = true;
        m_ua->SetLoggedUser(3);
        // The right is given after the login and still counts for the removals below, so rights
        // are read from the user's record at each call and not kept from the login.
        m_ua->m_users[3].flags = 0x8001;
        QVERIFY(!m_ua->RemoveUser(0));  // korvo stays
        QVERIFY(!m_ua->RemoveUser(3));  // not oneself
        QVERIFY(m_ua->RemoveUser(1));
        // Removing index 1 moves this user from 3 to 2. The logged-in index has to move along, or
        // it would point past the three users left.
        QCOMPARE(m_ua->LoggedUserName(), QStringLiteral("sleeper"));
        // Removing adds the bit 0x2000 and keeps the rest: 0x8001 becomes 0xA001.
        QCOMPARE(m_ua->m_removedUsers.last().flags, quint16(0xA001));
        // Three active users are left, so "gone" is now found at 3 and "admin", appended behind
        // it, at 4. That is why index 3 in the next removal means "gone".
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("admin")), 4);
        // A removed user's row is deleted for good.
        QVERIFY(m_ua->RemoveUser(3));
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("gone")), -1);
        CUserAdmin *again = m_fixture->Start();
        QCOMPARE(again->m_removedUsers.size(), 1);
        QCOMPARE(again->m_removedUsers.at(0).userName, QStringLiteral("admin"));
        m_ua = again;
    }

    // A removal the users file could not take is taken back in memory too.
    void failedRemovalChangesNothing()
    {
        m_ua->m_enabled = true;
        m_ua->SetLoggedUser(3);
        m_ua->m_users[3].flags = 0x8001;
        // The folder does not exist, so the save fails after the start has already read a good
        // file.
        m_ua->m_usersFile = m_fixture->Temp() + QStringLiteral("/missing/.ua.bin");
        QVERIFY(!m_ua->RemoveUser(1));
        QVERIFY(!m_ua->ErrorText().isEmpty());
        QCOMPARE(m_ua->m_users.size(), 4);
        QCOMPARE(m_ua->m_removedUsers.size(), 1);
        // The user must return to the old position, not to the end of the list, because the
        // logged-in index 3 is only right with the former order.
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("admin")), 1);
        QCOMPARE(m_ua->LoggedUserName(), QStringLiteral("sleeper"));
        // Index 4 is the removed user, so this tries the final deletion, which has to be undone in
        // the same way when the save fails.
        QVERIFY(!m_ua->RemoveUser(4));
        QCOMPARE(m_ua->SearchForUserName(QStringLiteral("gone")), 4);
    }
};

VEXLO_TEST_MAIN(TestUserChecks)
#include "tst_userchecks.moc"
