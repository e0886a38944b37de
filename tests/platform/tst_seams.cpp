// Test seams: clock, prompter and opener.
#include "kit/testmain.h"

#include "platform/clock.h"
#include "platform/opener.h"
#include "shared/version.h"

#include <QDialog>
#include <QMessageBox>

class TestSeams : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and data row, even when a failed QCOMPARE left
    // it early, so a fixed time or zone cannot leak into the next.
    void cleanup() { Clock::Reset(); }

    void clockCanBeFixedAndMoved()
    {
        Clock::SetZone(QTimeZone("America/New_York"));
        // 06:59:59 UTC is 01:59:59 in New York at UTC-5; one second later the offset is UTC-4, so
        // 07:00:00 UTC reads 03:00:00.
        Clock::SetNow(QDateTime(QDate(2024, 3, 10), QTime(6, 59, 59), Qt::UTC));
        QCOMPARE(Clock::Now().time(), QTime(1, 59, 59));
        Clock::Advance(1);
        // Daylight saving starts: 2:00 does not exist in New York that night.
        QCOMPARE(Clock::Now().time(), QTime(3, 0, 0));
        QCOMPARE(Clock::NowUtc(), QDateTime(QDate(2024, 3, 10), QTime(7, 0, 0), Qt::UTC));
        QCOMPARE(Clock::Zone().id(), QByteArray("America/New_York"));
    }

    void clockUsesTheSystemZoneByDefault()
    {
        // The test needs Berlin as the system zone: 10:00 UTC in July is 12:00 there. Checking it
        // first makes a wrong environment fail here, not in the time comparison.
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
        Clock::SetNow(QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(Clock::Now().time(), QTime(12, 0));
        Clock::Reset();
        // The two clock reads happen at different moments, hence a tolerance instead of equality.
        QVERIFY(qAbs(Clock::NowUtc().secsTo(QDateTime::currentDateTimeUtc())) < 5);
    }

    void prompterIsAnsweredWithoutShowing()
    {
        TestPrompter &prompts = TestKit::Prompts();
        prompts.Clear();
        // One answer serves one prompt: "Save?" uses up the Yes, so "Delete?" finds none.
        prompts.AnswerMessage(QMessageBox::Yes);
        QCOMPARE(Prompter::Question(nullptr, QStringLiteral("Save?")), QMessageBox::Yes);
        // Unanswered: the cautious button.
        QCOMPARE(Prompter::Question(nullptr, QStringLiteral("Delete?")), QMessageBox::No);
        QCOMPARE(Prompter::Warning(nullptr, QStringLiteral("Careful")), QMessageBox::Ok);
        QCOMPARE(prompts.Texts(), (QStringList{"Save?", "Delete?", "Careful"}));

        QDialog dialog;
        dialog.setObjectName(QStringLiteral("LoginDialog"));
        // With no answer queued, the dialog ends as if cancelled. It is recorded by its object
        // name, which is why one is set.
        QCOMPARE(Prompter::Instance().Exec(&dialog), int(QDialog::Rejected));
        prompts.AnswerDialog([](QDialog *) { return int(QDialog::Accepted); });
        QCOMPARE(Prompter::Instance().Exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(prompts.Texts(QStringLiteral("dialog")), (QStringList{"LoginDialog", "LoginDialog"}));

        prompts.AnswerFile(QStringLiteral("/tmp/x.vxl"));
        QCOMPARE(Prompter::Instance().OpenFileName(nullptr, QStringLiteral("Open"), QString()),
                 QStringLiteral("/tmp/x.vxl"));
        // The queued file was used up by the first call, so this one returns the empty name of a
        // cancelled dialog.
        QCOMPARE(Prompter::Instance().OpenFileName(nullptr, QStringLiteral("Open"), QString()), QString());
    }

    // A save dialog's answer takes the chosen type's ending when its file
    // name has none, as the toolkit's own dialog gives it.
    void savedNameTakesTheChosenEnding_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("given");
        QTest::newRow("no ending") << "/h/mytrip" << "VexloManager (*.vxl)" << "/h/mytrip.vxl";
        QTest::newRow("first of several patterns") << "/h/set" << "JSON Files (*.json *.JSON)" << "/h/set.json";
        QTest::newRow("an ending of another type") << "/h/report.pdf" << "VexloManager (*.vxl)" << "/h/report.pdf";
        QTest::newRow("an unknown ending") << "/h/my.trip" << "VexloManager (*.vxl)" << "/h/my.trip";
        // Only the part after the last slash is searched for a dot; "v1.2" must not count as an
        // ending.
        QTest::newRow("a dot in the folder only") << "/h/v1.2/mytrip" << "Text files (*.txt)" << "/h/v1.2/mytrip.txt";
        QTest::newRow("every file") << "/h/mytrip" << "All Files (*)" << "/h/mytrip";
        QTest::newRow("a pattern without parentheses") << "/h/mytrip" << "*.csv" << "/h/mytrip.csv";
        // "*.v*" names no definite ending, so there is nothing to append.
        QTest::newRow("a wildcard ending") << "/h/mytrip" << "Logs (*.v*)" << "/h/mytrip";
        // An empty name must stay empty, or a cancelled dialog would return ".vxl".
        QTest::newRow("cancelled") << "" << "VexloManager (*.vxl)" << "";
    }
    void savedNameTakesTheChosenEnding()
    {
        QFETCH(QString, typed);
        QFETCH(QString, type);
        QFETCH(QString, given);
        TestKit::Prompts().Clear();
        TestKit::Prompts().AnswerSave(typed, type);
        QString chosen;
        QCOMPARE(Prompter::Instance().SaveFileName(nullptr, QStringLiteral("Save"), QString(),
                                                   type + QStringLiteral(";;All Files (*)"), &chosen),
                 given);
        // A cancelled dialog reports no chosen type either.
        QCOMPARE(chosen, typed.isEmpty() ? QString() : type);
    }

    void messageTitle()
    {
        QCOMPARE(Version::Title(), QStringLiteral("VexloManager 1.26.14"));
    }

    void openerIsRecorded()
    {
        TestKit::OpenedUrls().clear();
        QVERIFY(Opener::Open(QUrl(QStringLiteral("https://example.invalid/help"))));
        QVERIFY(Opener::OpenFile(QStringLiteral("/tmp/report.pdf")));
        QCOMPARE(TestKit::OpenedUrls().size(), 2);
        // A local path is recorded as a file URL, in the same list as web addresses.
        QCOMPARE(TestKit::OpenedUrls().at(1), QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf")));
    }
};

VEXLO_TEST_MAIN(TestSeams)
#include "tst_seams.moc"
