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
    void cleanup() { Clock::Reset(); }

    void clockCanBeFixedAndMoved()
    {
        Clock::SetZone(QTimeZone("America/New_York"));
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
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
        Clock::SetNow(QDateTime(QDate(2024, 7, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(Clock::Now().time(), QTime(12, 0));
        Clock::Reset();
        QVERIFY(qAbs(Clock::NowUtc().secsTo(QDateTime::currentDateTimeUtc())) < 5);
    }

    void prompterIsAnsweredWithoutShowing()
    {
        TestPrompter &prompts = TestKit::Prompts();
        prompts.Clear();
        prompts.AnswerMessage(QMessageBox::Yes);
        QCOMPARE(Prompter::Question(nullptr, QStringLiteral("Save?")), QMessageBox::Yes);
        // Unanswered: the cautious button.
        QCOMPARE(Prompter::Question(nullptr, QStringLiteral("Delete?")), QMessageBox::No);
        QCOMPARE(Prompter::Warning(nullptr, QStringLiteral("Careful")), QMessageBox::Ok);
        QCOMPARE(prompts.Texts(), (QStringList{"Save?", "Delete?", "Careful"}));

        QDialog dialog;
        dialog.setObjectName(QStringLiteral("LoginDialog"));
        QCOMPARE(Prompter::Instance().Exec(&dialog), int(QDialog::Rejected));
        prompts.AnswerDialog([](QDialog *) { return int(QDialog::Accepted); });
        QCOMPARE(Prompter::Instance().Exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(prompts.Texts(QStringLiteral("dialog")), (QStringList{"LoginDialog", "LoginDialog"}));

        prompts.AnswerFile(QStringLiteral("/tmp/x.vxl"));
        QCOMPARE(Prompter::Instance().OpenFileName(nullptr, QStringLiteral("Open"), QString()),
                 QStringLiteral("/tmp/x.vxl"));
        QCOMPARE(Prompter::Instance().OpenFileName(nullptr, QStringLiteral("Open"), QString()), QString());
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
        QCOMPARE(TestKit::OpenedUrls().at(1), QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf")));
    }
};

VEXLO_TEST_MAIN(TestSeams)
#include "tst_seams.moc"
