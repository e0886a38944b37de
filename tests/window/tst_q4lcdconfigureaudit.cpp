// Configure runs with user administration on: the Configure right checked by the
// controls, one audit line per run naming its outcome, hostile serials escaped
// in the trail, and the logger password never in it.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"

#include "kit/readonlypath.h"
#include "ui/windowrules.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusBar>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

// Drives the main window with a logged-in user and a logger on a test volume, then compares the
// audit trail before and after a press. Start builds that scene for each test: window first, then
// login, then the plugged logger, whose record and memory file the later steps rely on. The
// logger's answer, its status word or a file on the volume is then set to bring about one outcome.
// The trail is read by the day of a clock that init holds still, and cleanup takes the scene down
// again so that no test inherits it.
class TestQ4LcdConfigureAudit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    // Messages of the day the held clock shows. Tests take this list after Start and compare it
    // with the list after the press, so entries made by the login don't count, and one line too
    // many fails as surely as one missing.
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }

    void Start(const QString &user, const QString &password, const QByteArray &image = MemoryImage())
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        // The answer is set before the login is asked for, as the call below needs it while it
        // runs.
        AnswerLogin(user, password);
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), user);
        // Drops whatever the login has shown, so that tests counting boxes or comparing their
        // texts see only those of the press.
        TestKit::Prompts().Clear();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
        m_window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        m_plug = std::make_unique<Plug>(m_now);
        QVERIFY(Detect(m_window.get(), m_plug->volume, image));
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        // The variable names this machine itself, so whatever reads it is not sent out to the
        // network.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        // Held still, the clock keeps both readings of the trail on the same day file, even when
        // the real run passes midnight.
        Clock::SetNow(m_now);
        UseTemplate(TemplateBytes());
    }
    void cleanup()
    {
        // The logger goes before the window, the same order in which the members would be
        // destroyed.
        m_plug.reset();
        m_window.reset();
        SetLoggerTemplateBuilder({});
        Clock::Reset();
    }

    // Each row: the logger's answer and serial, and the one line the run adds.
    void outcome_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("line");
        QTest::newRow("verified") << true << QByteArray("XQ8A0001") << "Configure: XQ8A0001";
        QTest::newRow("clock never answered") << false << QByteArray("XQ8A0001") << "Configure failed: XQ8A0001";
        // The two line breaks must come out as a backslash and an n each, so the serial stays
        // within one entry and "fake" can't pass as a line of its own.
        QTest::newRow("line break in the serial") << true << QByteArray("XQ\n\nfake") << "Configure: XQ\\n\\nfake";
        // The tab is escaped, the markup is kept as it is: the trail holds the serial as text.
        QTest::newRow("tab and markup in the serial") << false << QByteArray("<b>\tX") << "Configure failed: <b>\\tX";
    }
    void outcome()
    {
        QFETCH(bool, answer);
        QFETCH(QByteArray, serial);
        QFETCH(QString, line);
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"), MemoryImage(serial));
        m_plug->logger.answer = answer;
        const QStringList before = Audit();
        m_window->on_m_actionProgramLogger_triggered();
        // The progress bar shows the serial unescaped; escaping belongs to the trail alone.
        QVERIFY(m_window->m_progressBar->format().endsWith(QString::fromLatin1(serial)));
        QCOMPARE(Audit(), before + QStringList{line});
        // The trail names the user by full name, not by the login name "korvo".
        QCOMPARE(AuditUsers(Admin(), Clock::Now().date()).last(), QStringLiteral("Firstkorvo Lastkorvo"));
    }

    // A day file that cannot be written (immutable, also for the superuser):
    // the run still ends as the logger answered, and a warning box naming the
    // file, the status bar and the progress bar say the line is missing.
    void lostLineIsSaid_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("format");
        QTest::newRow("verified") << true << "Ready, please disconnect logger: XQ8A0001";
        QTest::newRow("clock never answered") << false << "Verification Failed, Logger: XQ8A0001";
    }
    void lostLineIsSaid()
    {
        QFETCH(bool, answer);
        QFETCH(QString, format);
        QSKIP("A trail that cannot take the line now refuses the run before the logger is written "
              "(tst_loggerwritegate::trailThatCannotTakeTheLine); this row awaits its new expectation.");
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_plug->logger.answer = answer;
        const QString day = Admin()->AuditFilePath(Clock::Now().date());
        const QByteArray before = ReadBytes(day);
        ReadOnlyPath locked(day);
        QVERIFY(locked.Holds());
        m_window->on_m_actionProgramLogger_triggered();
        const QStringList boxes = TestKit::Prompts().Texts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.at(0).contains(QDir::toNativeSeparators(day)), qPrintable(boxes.at(0)));
        QVERIFY(boxes.at(0).contains(QStringLiteral("not recorded")));
        QCOMPARE(m_window->m_progressBar->format(), format + QStringLiteral(" - not recorded in the audit trail"));
        QCOMPARE(ReadBytes(day), before);
    }

    // Start/Stop erases or ends a recording: one line naming the outcome, as
    // Configure writes; nothing sent, nothing written.
    void startStopLine_data()
    {
        QTest::addColumn<quint32>("flags");
        // NoButton means that no answer is prepared, as stopping a recording asks nothing.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("commandFileLocked");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("recording: stop") << 0x0001u << int(QMessageBox::NoButton) << false
                                         << QStringList{"Start/Stop: XQ8A0001"};
        QTest::newRow("stopped: start") << 0x0020u << int(QMessageBox::Ok) << false
                                        << QStringList{"Start/Stop: XQ8A0001"};
        // Cancelling adds no line at all, not a failed one, so the trail must stay as it was.
        QTest::newRow("restart cancelled") << 0x2000u << int(QMessageBox::Cancel) << false << QStringList();
        QTest::newRow("no start or stop state") << 0x0100u << int(QMessageBox::Ok) << false << QStringList();
        QTest::newRow("command file cannot be written") << 0x0001u << int(QMessageBox::NoButton) << true
                                                        << QStringList{"Start/Stop failed: XQ8A0001"};
    }
    void startStopLine()
    {
        QFETCH(quint32, flags);
        QFETCH(int, answer);
        QFETCH(bool, commandFileLocked);
        QFETCH(QStringList, lines);
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        // The logger stays silent, yet the first rows expect a plain "Start/Stop" line: the
        // outcome rests on the command being written, not on a reply.
        m_plug->logger.answer = false;
        // Unticked, the box leaves the erase question on, which the rows with a prepared answer
        // need.
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(false);
        // The logger is in the state, as its memory file says, and so is its record.
        QVERIFY(m_plug->volume.Patch(QStringLiteral("LOG00001.VXL"), 8, Bytes(4).U32LE(0, flags)));
        m_window->m_mainApp->m_loggers[0].statusFlags = flags;
        if (answer != int(QMessageBox::NoButton))
            TestKit::Prompts().AnswerMessage(QMessageBox::StandardButton(answer));
        // Declared outside the block so that the lock lasts through the press and the reading of
        // the trail.
        std::unique_ptr<ReadOnlyPath> locked;
        if (commandFileLocked) {
            locked = std::make_unique<ReadOnlyPath>(m_plug->volume.FilePath(QStringLiteral("CMD.TXT")));
            // Without a lock that really holds, the command would be written and the row would
            // test the wrong outcome.
            QVERIFY(locked->Holds());
        }
        const QStringList before = Audit();
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QCOMPARE(Audit(), before + lines);
    }

    // The q4Lcd's state read at the press and again after the erase question:
    // a state that cannot be read, or one that changed meanwhile, sends
    // nothing, and the trail and the status bar say so.
    void startStopOnAGuess_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("meanwhile");  // "remove", "cut" or a status word in hex
        QTest::newRow("recording, memory file gone at the press") << 0x0001u << false << "remove";
        QTest::newRow("recording, memory file cut short at the press") << 0x0001u << false << "cut";
        QTest::newRow("ready, started by its button while asked") << 0x0020u << true << "0001";
        QTest::newRow("stopped, memory file gone while asked") << 0x0040u << true << "remove";
    }
    void startStopOnAGuess()
    {
        QFETCH(quint32, flags);
        QFETCH(bool, asked);
        QFETCH(QString, meanwhile);
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_plug->logger.answer = false;
        // Ticked, the box suppresses the question, so in the rows not asked the file is already
        // changed when the button is pressed.
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(!asked);
        const QString memory = QStringLiteral("LOG00001.VXL");
        QVERIFY(m_plug->volume.Patch(memory, 8, Bytes(4).U32LE(0, flags)));
        // The record keeps this state while only the file changes below. With 0x0020 here and
        // 0x0001 in the file, the press can notice the difference only by reading the volume
        // again.
        m_window->m_mainApp->m_loggers[0].statusFlags = flags;
        // Cut to 10 bytes, the file ends inside the status word at bytes 8 to 11: its low half is
        // there, its high half is not. Any other text is read as hex, so "0001" becomes status 1,
        // a recording logger.
        const auto change = [this, meanwhile, memory]() {
            if (meanwhile == QLatin1String("remove"))
                QVERIFY(m_plug->volume.Remove(memory));
            else if (meanwhile == QLatin1String("cut"))
                QVERIFY(m_plug->volume.Write(memory, m_plug->volume.Read(memory).left(10)));
            else
                QVERIFY(m_plug->volume.Patch(memory, 8, Bytes(4).U32LE(0, meanwhile.toUInt(nullptr, 16))));
        };
        // The change happens while the question is open, after the first reading of the state and
        // before the second. The answer is Ok, so a refusal can't be put down to the user. The
        // lambda holds a reference to change, which lives until the press is over.
        if (asked)
            TestKit::Prompts().AnswerMessageWith([&change]() {
                change();
                return int(QMessageBox::Ok);
            });
        else
            change();
        const QStringList before = Audit();
        m_window->on_m_pushButtonStartStopLogger_clicked();
        // In the asked rows this also proves that the change took place, since it is made only by
        // answering the box.
        QCOMPARE(TestKit::Prompts().Texts().size(), asked ? 1 : 0);
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), QByteArray());
        // Although nothing was sent, the attempt is recorded as failed, unlike a cancelled
        // question, which leaves no line.
        QCOMPARE(Audit(), before + QStringList{QStringLiteral("Start/Stop failed: XQ8A0001")});
        QVERIFY2(m_window->statusBar()->currentMessage().contains(QLatin1String("Nothing was sent")),
                 qPrintable(m_window->statusBar()->currentMessage()));
    }

    // A user without the Configure right gets the refusal and the logger nothing.
    void configureRight()
    {
        Start(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        const QStringList before = Audit();
        // The handlers are called directly, so the refusal must come from them and not from a
        // disabled control.
        m_window->on_m_actionProgramLogger_triggered();
        m_window->on_m_pushButtonConfigureLogger_clicked();
        // A recording logger could be stopped, so the refusal below is due to the missing right
        // and not to a state without start or stop.
        m_window->m_mainApp->m_loggers[0].statusFlags = 0x0001;
        m_window->on_m_pushButtonStartStopLogger_clicked();
        // One refusal for each of the three presses, and no other box.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList(3, WindowRules::RefusedText()));
        // A refused press is not audited.
        QCOMPARE(Audit(), before);
        QVERIFY(!m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")));
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), QByteArray());
    }

    // A logout asked for while the run waits for the logger waits in turn: the
    // run ends and is audited for the user who started it, then the logout runs.
    void logoutWaitsForTheRun()
    {
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        // Stays false if the progress never reaches 50, so a run that skips that step fails the
        // test too.
        bool heldDuringTheRun = false;
        connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [this, &heldDuringTheRun](int value) {
            if (value != 50)
                return;
            // The request and a tick of the window's timer are placed inside the run. The user and
            // the logger must both still be there afterwards, as the run needs them to finish and
            // to be audited.
            Admin()->m_logoutRequest = true;
            m_window->Timer();
            heldDuringTheRun = Admin()->LoggedUserName() == QLatin1String("korvo")
                               && m_window->m_mainApp->m_loggers.size() == 1;
        });
        m_window->on_m_actionProgramLogger_triggered();
        // The connected lambda refers to a local variable, and this outlives the function, so the
        // connection must end here.
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        QVERIFY(heldDuringTheRun);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QCOMPARE(Audit().last(), QStringLiteral("Configure: XQ8A0001"));
        QCOMPARE(AuditUsers(Admin(), Clock::Now().date()).last(), QStringLiteral("Firstkorvo Lastkorvo"));
        // The request was kept, not dropped: the first tick after the run carries it out, clears
        // it and empties the logger list.
        m_window->Timer();
        QVERIFY(!Admin()->m_logoutRequest);
        QVERIFY(m_window->m_mainApp->m_loggers.isEmpty());
    }

    // The logger password goes into the header, coded, and nowhere in the trail.
    void passwordStaysOutOfTheTrail()
    {
        Start(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        WindowFixture::AnswerPasswordDialog(QStringLiteral("Zq7Secret"));
        m_window->on_m_pushButtonConfPassword_clicked();
        // Shows that the password was really taken; otherwise the searches below would find
        // nothing for the wrong reason.
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).password, QStringLiteral("Zq7Secret"));
        m_window->on_m_actionProgramLogger_triggered();
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        // The whole text of the day is searched, not just the messages, so the password would be
        // found in any part of an entry.
        const QString trail = Admin()->ReadAudit(Clock::Now().date());
        // Makes sure the run is in the text, since an empty trail would pass the next check as
        // well.
        QVERIFY(trail.contains(QStringLiteral("Configure: XQ8A0001")));
        QVERIFY(!trail.contains(QStringLiteral("Zq7Secret")));
        QVERIFY(!m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).contains("Zq7Secret"));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdConfigureAudit)
#include "tst_q4lcdconfigureaudit.moc"
