// Audit trail: day-file names, the entry format, and texts that must stay one entry.
#include "kit/testmain.h"

#include "uatestfixture.h"

#include "platform/clock.h"

using namespace UaTest;

// The format tests fix the clock, start a user administration in a fresh fixture and compare the
// complete text of the day file, so one extra or missing byte fails them. Expected times are
// local, one hour ahead of the UTC input in winter and two in summer.
class TestAuditTrail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    // Qt Test calls this after each data row, even when a failed check has left the test early, so
    // a fixed time does not reach the next one.
    void cleanup() { Clock::Reset(); }

    void entriesInTheDayFile_data()
    {
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("stamp");
        // The stamp of the second entry, 61 seconds after the first, so that seconds and minutes
        // both move: 14:05:09 becomes 14:06:10.
        QTest::addColumn<QString>("later");
        // The zone is Europe/Berlin (kit): local date and time, with the abbreviation.
        QTest::newRow("winter") << QDateTime(QDate(2026, 12, 10), QTime(13, 5, 9), Qt::UTC)
                                << ".VexloManagerAudit-261210.txt" << "10/12/26 14:05:09 CET"
                                << "10/12/26 14:06:10 CET";
        QTest::newRow("summer") << QDateTime(QDate(2027, 7, 1), QTime(6, 0, 0), Qt::UTC)
                                << ".VexloManagerAudit-270701.txt" << "01/07/27 08:00:00 CEST"
                                << "01/07/27 08:01:01 CEST";
        // 23:30 UTC on 31 December is 00:30 on 1 January in Berlin, so day, month and year all
        // change. The file name takes the local date as year, month, day, while the stamp has day,
        // month, year.
        QTest::newRow("local date differs from UTC") << QDateTime(QDate(2026, 12, 31), QTime(23, 30, 0), Qt::UTC)
                                                     << ".VexloManagerAudit-270101.txt" << "01/01/27 00:30:00 CET"
                                                     << "01/01/27 00:31:01 CET";
    }
    void entriesInTheDayFile()
    {
        QFETCH(QDateTime, utc);
        QFETCH(QString, fileName);
        QFETCH(QString, stamp);
        QFETCH(QString, later);
        Clock::SetNow(utc);
        Fixture f;
        CUserAdmin *ua = f.Start();
        const QDate today = Clock::Now().date();
        // A day without a file reads as empty text. This also shows that starting the
        // administration writes no entry of its own.
        QCOMPARE(ua->ReadAudit(today), QString());

        // Nobody logged in: "User: " and the line end.
        QVERIFY(ua->AddMessageInAuditTrail(QStringLiteral("User: korvo Change password: **** --> ****")));
        // The name is set before the user is logged in, and its é checks that the file is written
        // as UTF-8.
        ua->m_users[0].firstName = QStringLiteral("Anna");
        ua->m_users[0].lastName = QStringLiteral("Bérg");
        ua->SetLoggedUser(0);
        Clock::Advance(61);
        QVERIFY(ua->AddMessageInAuditTrail(QStringLiteral("Login")));

        const QString path = f.Folder() + QLatin1Char('/') + fileName;
        QVERIFY(QFileInfo::exists(path));
        // An entry is the stamp, " - User: " with the name, a line end, the message and a blank
        // line. Only the two messages appear, so SetLoggedUser must not write an entry itself.
        const QString expected = stamp + QStringLiteral(" - User: \nUser: korvo Change password: **** --> ****\n\n")
                                 + later + QStringLiteral(" - User: Anna Bérg\nLogin\n\n");
        QCOMPARE(QString::fromUtf8(f.ReadFile(path)), expected);
        QCOMPARE(ua->ReadAudit(today), expected);
        QCOMPARE(ua->ReadAudit(today.addDays(-1)), QString());
    }

    // A text can never make a line that reads as the header of an entry.
    void textsStayOneEntry_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::newRow("line break") << "Message: first\n10/12/26 14:05:09 CET - User: Boss\nForged"
                                    << "Message: first\\n10/12/26 14:05:09 CET - User: Boss\\nForged";
        QTest::newRow("carriage return and tab") << "a\r\nb\tc" << "a\\r\\nb\\tc";
        // Backslashes are not doubled: a path that holds a backslash followed by n is stored
        // exactly as typed.
        QTest::newRow("backslash stays as typed") << "Save file: C:\\data\\n1.vxl" << "Save file: C:\\data\\n1.vxl";
        // Controls without a short form become a backslash, u and four hex digits. U+2028 is
        // included because it is a Unicode line separator.
        QTest::newRow("other controls") << QString::fromUtf8("x\x01y\x7f\u2028z") << "x\\u0001y\\u007f\\u2028z";
        QTest::newRow("plain text unchanged") << QString::fromUtf8("Save file: /tmp/Käse 25°C.vxl")
                                             << QString::fromUtf8("Save file: /tmp/Käse 25°C.vxl");
    }
    void textsStayOneEntry()
    {
        QFETCH(QString, message);
        QFETCH(QString, stored);
        Clock::SetNow(QDateTime(QDate(2026, 12, 10), QTime(13, 5, 9), Qt::UTC));
        Fixture f;
        CUserAdmin *ua = f.Start();
        ua->m_users[0].firstName = QStringLiteral("Eve\n10/12/26");  // names are escaped too
        ua->SetLoggedUser(0);
        QVERIFY(ua->AddMessageInAuditTrail(message));
        const QString text = ua->ReadAudit(Clock::Now().date());
        // The space before the line end is the one between first and last name; the last name is
        // empty here.
        QCOMPARE(text, QStringLiteral("10/12/26 14:05:09 CET - User: Eve\\n10/12/26 \n") + stored + QStringLiteral("\n\n"));
        // One line end after the header and two after the message; a break left unescaped in name
        // or message would raise the count.
        QCOMPARE(text.count(QLatin1Char('\n')), 3);
    }

    // A day file whose last entry was cut in its write (the program killed or
    // the power lost in the middle of it): the next entry still stands on its
    // own, after a blank line, and the cut one keeps every byte it has.
    void entryAfterACutOneStandsAlone_data()
    {
        QTest::addColumn<QByteArray>("cut");
        // What the next write must add before its own entry: two line ends after a cut inside a
        // line, one where the first is already there, none after a whole entry.
        QTest::addColumn<QByteArray>("closing");
        QTest::newRow("in the header") << QByteArray("10/12/26 14:00:00 CET - Us") << QByteArray("\n\n");
        QTest::newRow("in the message") << QByteArray("10/12/26 14:00:00 CET - User: Anna\nConfigure: XQ8")
                                        << QByteArray("\n\n");
        QTest::newRow("between its line ends")
            << QByteArray("10/12/26 14:00:00 CET - User: Anna\nLogin\n") << QByteArray("\n");
        QTest::newRow("whole") << QByteArray("10/12/26 14:00:00 CET - User: Anna\nLogin\n\n") << QByteArray();
    }
    void entryAfterACutOneStandsAlone()
    {
        QFETCH(QByteArray, cut);
        QFETCH(QByteArray, closing);
        // This is 14:05:09 in Berlin, the same local day as the cut entry of 14:00:00, so both
        // belong in one file.
        Clock::SetNow(QDateTime(QDate(2026, 12, 10), QTime(13, 5, 9), Qt::UTC));
        Fixture f;
        CUserAdmin *ua = f.Start();
        const QString path = ua->AuditFilePath(Clock::Now().date());
        {
            // The inner block closes the file, and so flushes it, before the administration
            // appends to it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(cut), qint64(cut.size()));
        }
        QVERIFY(ua->AddMessageInAuditTrail(QStringLiteral("Logout")));
        const QByteArray entry("10/12/26 14:05:09 CET - User: \nLogout\n\n");
        QCOMPARE(f.ReadFile(path), cut + closing + entry);
        // Splitting at blank lines separates the entries, and the empty part after the last one is
        // skipped. A cut entry not closed off would merge with the new one and give 1 instead of
        // 2.
        const QStringList entries = ua->ReadAudit(Clock::Now().date()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.last(), QStringLiteral("10/12/26 14:05:09 CET - User: \nLogout"));
    }

    void lostEntryIsReported()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        // The folder is moved after the start to one the test never creates, so the day file
        // cannot be opened. The failure must show both in the return value and in ErrorText.
        ua->m_folder = f.Temp() + QStringLiteral("/gone");
        QVERIFY(!ua->AddMessageInAuditTrail(QStringLiteral("Logout")));
        QVERIFY(!ua->ErrorText().isEmpty());
    }
};

VEXLO_TEST_MAIN(TestAuditTrail)
#include "tst_audittrail.moc"
