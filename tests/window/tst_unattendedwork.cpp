// Nobody at the keyboard: loggers plugged on fake volumes and found by the
// detection tick while a failure or a logger's password prompt waits, or while
// the window is busy saving. Every logger plugged gets its files once, what
// failed is said in the status bar and recorded in the audit trail, and no
// question holds the work of the other loggers.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"
#include "window/documentfixture.h"

#include "app/startup.h"
#include "documents/cpassask.h"
#include "documents/documentnames.h"
#include "kit/bindmount.h"
#include "kit/readonlypath.h"
#include "kit/smallvolume.h"
#include "kit/stoppedappender.h"
#include "kit/temporaryfolderfault.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/common/headerencode.h"
#include "loggers/q4mu/cq4mu.h"
#include "reports/pdfcheck.h"
#include "service/production/cproduction.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimeZone>
#include <QTranslator>

#include <algorithm>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WindowFixture;

namespace {

// The serials of the data files under folder, by the names automatic saving
// gives them ("<serial>_<trip>[_<date>_<time>].vxl"), sorted.
QStringList SavedSerials(const QString &folder)
{
    QStringList serials;
    QDirIterator files(folder, {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        serials << QFileInfo(files.next()).fileName().section(QLatin1Char('_'), 0, 0);
    serials.sort();
    return serials;
}

// A saved file's path without its trip and time (with the offset from UTC a
// repeated hour's time carries): "<folder>/<serial>".
QString WithoutTripAndTime(const QString &path)
{
    static const QRegularExpression tail(QStringLiteral("_[0-9]{4}_[0-9]{8}_[0-9]{6}([+-][0-9]{4})?\\.vxl$"));
    return QString(path).remove(tail);
}

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

}  // namespace

class TestUnattendedWork : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    QString m_home;

    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The window again, with the user administration on and a user logged in.
    bool LoggedInWindow()
    {
        m_window.reset();
        m_window = UaWindow::WindowWithUsers();
        if (!m_window)
            return false;
        HoldTimers(m_window.get());
        return UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
    }

    // Home folder, flat names, the data file of every logger read.
    void SaveDataFiles(const QString &home, quint16 extra = 0)
    {
        m_home = home;
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        settingStruct &settings = App()->m_settings;
        settings.HomePath = home;
        settings.subFolder = 0;
        settings.automtion = Automation::SaveData | extra;
    }

    // Plugs the family's logger and lets the tick find it; its serial, empty
    // when no logger was read.
    QString PlugAndDetect(int type, const QByteArray &image)
    {
        const FamilyImages::Volume &volume = FamilyImages::Of(type);
        m_volumes->Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), image);
        const int before = int(App()->m_loggers.size());
        Tick();
        return App()->m_loggers.size() == before + 1 ? App()->m_loggers.last().serialNumber : QString();
    }
    void Unplug(int type)
    {
        m_volumes->Plug(QLatin1String(FamilyImages::Of(type).label)).Unplug();
        Tick();
    }

    // What the window waits on meanwhile runs inside the next question when
    // one opens, else right after the pump's pass: either way the user finds
    // the same on return.
    void PumpWhile(const std::function<void()> &meanwhile)
    {
        auto ran = std::make_shared<bool>(false);
        TestKit::Prompts().WhileNextOpen([ran, meanwhile]() {
            if (*ran)
                return;
            *ran = true;
            meanwhile();
        });
        Pump();
        if (!*ran) {
            *ran = true;
            meanwhile();
        }
    }

    // The files in the home folder automatic saving gives its data files:
    // the data file and each output asked for, under one name.
    QStringList ExpectedFiles(quint16 outputs) const
    {
        QStringList expected;
        for (const QString &data : QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files)) {
            expected << data;
            for (const auto &[bit, extension] : {std::pair{Automation::SaveText, ".txt"}, {Automation::SaveCsv, ".csv"},
                                                 {Automation::SavePdf, ".pdf"}, {Automation::SavePicture, ".jpg"}})
                if (outputs & bit)
                    expected << data.chopped(4) + QLatin1String(extension);
        }
        return Sorted(expected);
    }

    // The status bar's text: a failure shown whole, else the message.
    QString StatusText() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        if (failure && !failure->isHidden())
            return failure->text();
        return m_window->statusBar()->currentMessage();
    }

    // The boxes that said a line of the trail was lost.
    static QStringList LostLineBoxes()
    {
        QStringList lost;
        for (const QString &text : TestKit::Prompts().Texts())
            if (text.contains(QStringLiteral("could not be written")))
                lost << text;
        return lost;
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        TestKit::StartAfresh();
        FixReportClock();
        m_volumes = std::make_unique<FakeVolumes>();
        m_window = MakeWindow();
    }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
        TestKit::Prompts().Clear();
        Clock::SetZone(Clock::SystemZone());
    }

    // The files automatic saving writes for one logger read (data file, text,
    // CSV, report) share one name and one folder, however the clock moves on
    // while they are written: a second passes during a large data file, or
    // New Year's midnight, with the day's sub-folder. The user finds the
    // download's files together, and the check that the files of that name
    // are this recording's spoke for the names written.
    void aRunsFilesShareOneNameAsTheClockMovesOn_data()
    {
        QTest::addColumn<QDateTime>("plugged");
        QTest::addColumn<int>("passing");  // seconds that pass while the data file is written
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<int>("names");  // extra automation bits
        const QDateTime noon(QDate(2026, 5, 4), QTime(12, 0, 0));
        const QDateTime newYear(QDate(2026, 12, 31), QTime(23, 59, 59));
        QTest::newRow("a second passes, time-stamped names") << noon << 1 << 0 << int(Automation::TimeStampNames);
        QTest::newRow("midnight passes, the day's sub-folder") << newYear << 2 << int(SubFolder::Date) << 0;
        QTest::newRow("midnight passes, the day's sub-folder, time-stamped names")
            << newYear << 2 << int(SubFolder::Date) << int(Automation::TimeStampNames);
    }
    void aRunsFilesShareOneNameAsTheClockMovesOn()
    {
        QFETCH(QDateTime, plugged);
        QFETCH(int, passing);
        QFETCH(int, subFolder);
        QFETCH(int, names);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"),
                      quint16(Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | names));
        App()->m_settings.subFolder = quint8(subFolder);
        Clock::SetNow(plugged);
        bool passed = false;
        const QMetaObject::Connection moving =
            connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [&passed, passing](const QString &text) {
                if (!passed && text.startsWith(QStringLiteral("Files have successfully been saved:"))) {
                    passed = true;
                    Clock::Advance(passing);
                }
            });
        const QString serial = PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        QVERIFY(!serial.isEmpty());
        Pump();
        disconnect(moving);
        QVERIFY2(passed, "the data file was not saved");
        QStringList written;
        QDirIterator files(m_home, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            written << QDir(m_home).relativeFilePath(files.next());
        written.sort();
        QCOMPARE(written.size(), 4);
        const QString base = written.first().chopped(4);
        for (const char *extension : {".csv", ".pdf", ".txt", ".vxl"})
            QVERIFY2(written.contains(base + QLatin1String(extension)), qPrintable(written.join(QLatin1String(", "))));
        // The folder and the name are those of the moment the logger was read.
        if (subFolder)
            QVERIFY2(base.startsWith(plugged.toString(QStringLiteral("yyyyMMdd/"))), qPrintable(base));
        if (names)
            QVERIFY2(base.endsWith(plugged.toString(QStringLiteral("_yyyyMMdd_hhmmss"))), qPrintable(base));
    }

    // The home disk is full while two loggers are plugged and has room again
    // for the next two; one of those is unplugged before the window came to
    // save it. The two read with room get their file, the failures are said
    // in the status bar, and no box waits for anybody.
    void diskFullThenFreed()
    {
        const QString home = TestKit::Home() + QStringLiteral("/full");
        SmallVolume disk(home);
        if (!disk.Holds())
            QSKIP("this machine lets the test mount no small file system");
        SaveDataFiles(home);
        QVERIFY(disk.Fill());

        QString failureSaid;
        QStringList read;
        read << PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        PumpWhile([&]() {
            failureSaid = StatusText();
            Unplug(LoggerType::q4Lcd);
            read << PlugAndDetect(LoggerType::q4Mu, FamilyImages::Recording(LoggerType::q4Mu, 20, 2100));
            Pump();
            Unplug(LoggerType::q4Mu);
            // Room again.
            QVERIFY(QFile::remove(home + QStringLiteral("/.filler/blocks")));
            read << PlugAndDetect(LoggerType::q4LcdMu, FamilyImages::Recording(LoggerType::q4LcdMu, 20, 2200));
            Pump();
            Unplug(LoggerType::q4LcdMu);
            // Unplugged before the window's next pass.
            read << PlugAndDetect(LoggerType::uTote, FamilyImages::Recording(LoggerType::uTote, 20, 2300));
            Unplug(LoggerType::uTote);
        });
        Pump();
        Tick();

        QCOMPARE(read.size(), 4);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QVERIFY2(failureSaid.contains(QStringLiteral("was not written")), qPrintable(failureSaid));
        QCOMPARE(SavedSerials(home), Sorted({read.at(2), read.at(3)}));
        // The files not written are listed, one line a logger read while the
        // disk was full.
        const QStringList notSaved = NotSavedList::Lines();
        QCOMPARE(notSaved.size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY2(notSaved.at(i).contains(QLatin1Char(' ') + read.at(i) + QStringLiteral(": ")),
                     qPrintable(notSaved.at(i)));
        QVERIFY(App()->m_loggers.isEmpty());
        // Nobody has used the window since: the failures are still in view.
        QVERIFY2(StatusText().contains(QStringLiteral("was not written")), qPrintable(StatusText()));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
    }

    // The audit trail cannot be written while loggers are plugged: every
    // logger is saved, the loss is said in the status bar without a box, and
    // the lines come into the trail, each with its time, once it takes them.
    void trailUnwritable()
    {
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        CUserAdmin *admin = App()->m_userAdmin;
        const QString day = admin->AuditFilePath(Clock::Now().date());
        const QStringList before = UaWindow::AuditMessages(admin, Clock::Now().date());
        QStringList read;
        {
            ReadOnlyPath locked(day);
            QVERIFY(locked.Holds());
            read << PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
            PumpWhile([&]() {
                Unplug(LoggerType::q4Lcd);
                // Plugged and unplugged before the window's next pass.
                read << PlugAndDetect(LoggerType::q4Mu, FamilyImages::Recording(LoggerType::q4Mu, 20, 2100));
                Unplug(LoggerType::q4Mu);
            });
            Pump();
            QCOMPARE(UaWindow::AuditMessages(admin, Clock::Now().date()), before);
            QVERIFY2(StatusText().contains(QStringLiteral("Not recorded in the audit trail yet")),
                     qPrintable(StatusText()));
            // Why, once for all the lines: the trail's file that refuses them.
            QCOMPARE(StatusText().count(day), 1);
        }
        Clock::Advance(60);
        Tick();

        QCOMPARE(read.size(), 2);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        const QStringList added = UaWindow::AuditMessages(admin, Clock::Now().date()).mid(before.size());
        const QString stamp = QStringLiteral(" (") + Clock::Now().addSecs(-60).toString(QStringLiteral("dd/MM/yy hh:mm:ss"))
                              + QLatin1Char(')');
        QStringList expected;
        for (const QString &serial : std::as_const(read))
            expected << QStringLiteral("Download: ") + serial + stamp
                     << QStringLiteral("Save file: ") + m_home + QLatin1Char('/') + serial + QStringLiteral("_0001.vxl")
                            + stamp;
        QCOMPARE(added, expected);
    }

    // Another program appending to the audit trail is stopped while it holds
    // the day file's turn. The window waits for it a few seconds at most, once:
    // the login, the automatic save or the logout goes on, its lines are said
    // in the status bar as not recorded yet and no box waits. Once the other
    // program goes on and lets go, a tick writes them after its entry, in
    // order and once, each with the time it was meant for.
    void trailHeldByStoppedProgram_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("login") << "login";
        QTest::newRow("logger plugged and saved") << "plug";
        QTest::newRow("logout") << "logout";
    }
    void trailHeldByStoppedProgram()
    {
        QFETCH(QString, action);
        m_window.reset();
        m_window = UaWindow::WindowWithUsers();
        QVERIFY(m_window);
        HoldTimers(m_window.get());
        CUserAdmin *admin = App()->m_userAdmin;
        if (action != QLatin1String("login"))
            QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        const QDate today = Clock::Now().date();
        const QStringList before = UaWindow::AuditMessages(admin, today);
        const QString stamp =
            QStringLiteral(" (") + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QLatin1Char(')');
        const QString others = QStringLiteral("Change time out: 5 min");
        QStringList expected{others};
        {
            // Let go after 40 s at the latest: a window that waits without a
            // limit fails the test below instead of holding it.
            StoppedAppender other(admin->AuditFilePath(today),
                                  "04/05/26 12:00:00 CEST - User: Other Program\n" + others.toUtf8() + "\n\n", 40000);
            QVERIFY(other.Holds());
            QElapsedTimer waited;
            waited.start();
            if (action == QLatin1String("login")) {
                UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
                m_window->UserAdminLogin();
                QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
                expected << QStringLiteral("Login") + stamp;
            } else if (action == QLatin1String("plug")) {
                const QString serial =
                    PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
                QVERIFY(!serial.isEmpty());
                Pump();
                QCOMPARE(SavedSerials(m_home), QStringList{serial});
                expected << QStringLiteral("Download: ") + serial + stamp
                         << QStringLiteral("Save file: ") + m_home + QLatin1Char('/') + serial
                                + QStringLiteral("_0001.vxl") + stamp;
            } else {
                admin->m_logoutRequest = true;
                Pump();
                QCOMPARE(admin->m_loggedUser, -1);
                expected << QStringLiteral("Logout") + stamp;
            }
            // Well before the other program is let go (40 s), the sanitized
            // build's slower steps allowed for.
            const qint64 limit = TestKit::kSlowdown > 1 ? 35000 : 20000;
            QVERIFY2(waited.elapsed() < limit, qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(LostLineBoxes(), QStringList());
            QCOMPARE(UaWindow::AuditMessages(admin, today), before);
            for (const QString &line : expected.mid(1))
                QVERIFY2(StatusText().contains(QStringLiteral("Not recorded in the audit trail yet: ")
                                               + line.chopped(stamp.size())),
                         qPrintable(StatusText()));
            // The next ticks while it is still stopped wait for it no more.
            waited.restart();
            Tick();
            Tick();
            QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
            QCOMPARE(UaWindow::AuditMessages(admin, today), before);
            QVERIFY(other.Continue());
        }
        Clock::Advance(60);
        Tick();
        Tick();
        QCOMPARE(UaWindow::AuditMessages(admin, today).mid(before.size()), expected);
        QCOMPARE(LostLineBoxes(), QStringList());
    }

    // A logger's password prompt is left open while three loggers of the
    // other families are plugged and unplugged: each of those gets every file
    // asked for, though the prompt holds back their selection; the logger
    // whose password was never given gets none.
    void passwordPromptLeftOpen_data()
    {
        QTest::addColumn<quint16>("outputs");
        QTest::addColumn<int>("locked");          // the family of the logger whose password is asked
        QTest::addColumn<int>("passwordOffset");  // of its header
        const quint16 every = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | Automation::SavePicture;
        QTest::newRow("data file") << quint16(0) << int(LoggerType::q4Lcd) << 231;
        QTest::newRow("every output") << every << int(LoggerType::q4Lcd) << 231;
        QTest::newRow("q4Mu locked: data file") << quint16(0) << int(LoggerType::q4Mu) << int(q4MuHeader::password);
        QTest::newRow("q4Mu locked: every output") << every << int(LoggerType::q4Mu) << int(q4MuHeader::password);
    }
    void passwordPromptLeftOpen()
    {
        QFETCH(quint16, outputs);
        QFETCH(int, locked);
        QFETCH(int, passwordOffset);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), outputs);
        QByteArray image = FamilyImages::Recording(locked, 20, 2000);
        QVERIFY(HeaderEncode::SetPassword(&image, passwordOffset, QStringLiteral("Ab1")));
        QVERIFY(!PlugAndDetect(locked, image).isEmpty());
        QStringList read;
        PumpWhile([&]() {
            for (int type : {LoggerType::q4Lcd, LoggerType::q4Mu, LoggerType::q4LcdMu, LoggerType::uTote}) {
                if (type == locked)
                    continue;
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
                Pump();
                Unplug(type);
            }
        });
        Pump();

        QCOMPARE(read.size(), 3);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        QCOMPARE(Sorted(QDir(m_home).entryList(QDir::Files)), ExpectedFiles(outputs));
    }

    // The Italian window's reminder to check the time zone opens by itself
    // once the window is shown, and may wait all night: the loggers of every
    // family plugged and unplugged meanwhile get every file asked for, and no
    // other question opens.
    void timeZoneReminderLeftOpen_data()
    {
        QTest::addColumn<quint16>("outputs");
        QTest::newRow("data file") << quint16(0);
        QTest::newRow("every output") << quint16(Automation::SaveText | Automation::SaveCsv | Automation::SavePdf
                                                 | Automation::SavePicture);
    }
    void timeZoneReminderLeftOpen()
    {
        QFETCH(quint16, outputs);
        QTranslator italian;
        QVERIFY(LoadTranslation(&italian, 6));
        QVERIFY(QCoreApplication::installTranslator(&italian));
        const auto removal = qScopeGuard([&italian]() { QCoreApplication::removeTranslator(&italian); });
        m_window.reset();
        m_window = MakeWindow();
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), outputs);
        settingStruct &settings = App()->m_settings;
        settings.language = 6;
        settings.GMT = 0x21;
        settings.flagItalianTimeZone = false;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStringList read;
        TestKit::Prompts().WhileNextOpen([&]() {
            for (int type : {LoggerType::q4Lcd, LoggerType::q4Mu, LoggerType::q4LcdMu, LoggerType::uTote}) {
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
                Pump();
                Unplug(type);
            }
        });
        QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
        Pump();

        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CItalianTimeZone")});
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(read.size(), 4);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        QCOMPARE(Sorted(QDir(m_home).entryList(QDir::Files)), ExpectedFiles(outputs));
    }

    // A logger with a password is plugged while another logger's password
    // prompt is open, and taken out before that prompt is answered. Its
    // memory was read while it was plugged: once the open prompt is answered
    // it is asked for in turn, by a prompt that names it, and with its
    // password it gets every file asked for, with its lines in the trail; a
    // wrong or cancelled password leaves it without a file, as it leaves a
    // logger still plugged. So it is for a logger taken out while its own
    // prompt is open. A uTote is never asked for a password.
    void lockedLoggerTakenOutWhilePromptOpen_data()
    {
        QTest::addColumn<int>("asked");  // the family whose prompt is open
        QTest::addColumn<int>("taken");  // the family plugged and taken out meanwhile
        QTest::addColumn<QString>("askedAnswer");
        QTest::addColumn<QString>("takenAnswer");  // empty: no prompt of its own
        QTest::addColumn<quint16>("outputs");
        const quint16 every = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | Automation::SavePicture;
        const int q4Lcd = LoggerType::q4Lcd;
        const int q4LcdMu = LoggerType::q4LcdMu;
        const int q4Mu = LoggerType::q4Mu;
        const int uTote = LoggerType::uTote;
        QTest::newRow("q4Lcd asked, q4Mu taken out, right password")
            << q4Lcd << q4Mu << "right" << "right" << every;
        QTest::newRow("q4Mu asked, q4LcdMu taken out, right password")
            << q4Mu << q4LcdMu << "right" << "right" << every;
        QTest::newRow("q4LcdMu asked, q4Lcd taken out, right password")
            << q4LcdMu << q4Lcd << "right" << "right" << quint16(0);
        QTest::newRow("q4Lcd asked, q4Mu taken out, wrong password")
            << q4Lcd << q4Mu << "right" << "wrong" << every;
        QTest::newRow("q4Mu asked, q4Lcd taken out, prompt cancelled")
            << q4Mu << q4Lcd << "right" << "cancel" << quint16(0);
        QTest::newRow("q4Lcd cancelled, q4LcdMu taken out, right password")
            << q4Lcd << q4LcdMu << "cancel" << "right" << quint16(0);
        QTest::newRow("q4Mu taken out while its own prompt is open") << q4Mu << q4Mu << "right" << "" << every;
        QTest::newRow("q4Lcd taken out while its own prompt is open, cancelled")
            << q4Lcd << q4Lcd << "cancel" << "" << quint16(0);
        QTest::newRow("q4Lcd asked, uTote with a password taken out") << q4Lcd << uTote << "right" << "" << every;
        // The session times out while the prompt is open; the asked logger is
        // taken out while the login waits: the one held is asked after it.
        QTest::newRow("q4Lcd asked, q4Mu taken out, the session timed out meanwhile")
            << q4Lcd << q4Mu << "right, logout" << "right" << every;
        // Nothing to save: a logger gone is not asked for.
        QTest::newRow("q4Lcd asked, q4Mu taken out, automatic saving off")
            << q4Lcd << q4Mu << "right, nothing saved" << "" << quint16(0);
    }
    void lockedLoggerTakenOutWhilePromptOpen()
    {
        QFETCH(int, asked);
        QFETCH(int, taken);
        QFETCH(QString, askedAnswer);
        QFETCH(QString, takenAnswer);
        QFETCH(quint16, outputs);
        const bool logout = askedAnswer.endsWith(QLatin1String(", logout"));
        const bool nothingSaved = askedAnswer.endsWith(QLatin1String(", nothing saved"));
        askedAnswer = askedAnswer.section(QLatin1Char(','), 0, 0);
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), outputs);
        if (nothingSaved)
            App()->m_settings.automtion = 0;
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const int before = int(UaWindow::AuditMessages(admin, today).size());
        const auto locked = [](int type, int hundredths, const QString &password) {
            const QHash<int, int> offsets{{LoggerType::q4Lcd, 231},
                                          {LoggerType::q4LcdMu, 231},
                                          {LoggerType::q4Mu, int(q4MuHeader::password)},
                                          {LoggerType::uTote, 511}};
            QByteArray image = FamilyImages::Recording(type, 20, hundredths);
            return HeaderEncode::SetPassword(&image, offsets.value(type), password) ? image : QByteArray();
        };
        const QString first = PlugAndDetect(asked, locked(asked, 2000, QStringLiteral("Ab1")));
        QVERIFY(!first.isEmpty());
        QVERIFY(!App()->m_loggers.last().password.isEmpty());
        // Each prompt as the user finds it: its title line, then the answer.
        QStringList titles;
        QString second;
        const auto answer = [&titles](QDialog *dialog, const QString &how, const QString &password) {
            const auto *title = dialog->findChild<QLabel *>(QStringLiteral("m_labelTitle"));
            titles << (title ? title->text() : QString());
            if (how == QLatin1String("cancel"))
                return int(QDialog::Rejected);
            UaWindow::Type(dialog, "m_lineEditPassword", how == QLatin1String("right") ? password : QStringLiteral("Zz9"));
            auto *prompt = qobject_cast<CPassAsk *>(dialog);
            return prompt && prompt->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            if (taken != asked) {
                second = PlugAndDetect(taken, locked(taken, 2100, QStringLiteral("Cd2")));
                Pump();
            }
            Unplug(taken);
            Pump();
            Tick();
            if (logout) {
                admin->m_logoutRequest = true;
                admin->m_autoLogout = true;
            }
            return answer(dialog, askedAnswer, QStringLiteral("Ab1"));
        });
        if (logout)
            TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
                if (!qobject_cast<CUserAdminPass *>(dialog))
                    return int(QDialog::Rejected);
                Unplug(asked);
                UaWindow::Type(dialog, "m_lineEditUserName", QStringLiteral("korvo"));
                UaWindow::Type(dialog, "m_lineEditPassword", QStringLiteral("Korvo1pw"));
                return int(QDialog::Accepted);
            });
        if (!takenAnswer.isEmpty())
            TestKit::Prompts().AnswerDialog(
                [&](QDialog *dialog) { return answer(dialog, takenAnswer, QStringLiteral("Cd2")); });
        Pump();
        Pump();
        // A logger left plugged with its password refused is asked again
        // while it stays: taken out, it is not.
        if (askedAnswer != QLatin1String("right") && taken != asked)
            Unplug(asked);
        for (int pass = 0; pass < 3; ++pass) {
            Tick();
            Pump();
        }

        QVERIFY(taken == asked || !second.isEmpty());
        QStringList expectedTitles{first};
        if (!takenAnswer.isEmpty())
            expectedTitles << second;
        QCOMPARE(titles.size(), expectedTitles.size());
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(titles.at(i).contains(expectedTitles.at(i)), qPrintable(titles.at(i)));
        QStringList dialogs(expectedTitles.size(), QStringLiteral("CPassAsk"));
        if (logout)
            dialogs.insert(1, QStringLiteral("CUserAdminPass"));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), dialogs);
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QStringList saved;
        if (askedAnswer == QLatin1String("right") && !nothingSaved)
            saved << first;
        if (taken != asked && (takenAnswer.isEmpty() || takenAnswer == QLatin1String("right")) && !nothingSaved)
            saved << second;
        QCOMPARE(SavedSerials(m_home), Sorted(saved));
        QCOMPARE(Sorted(QDir(m_home).entryList(QDir::Files)), ExpectedFiles(outputs));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        QVERIFY(!m_window->m_passwordRequest.IsPending());
        // Each plug has its line, each file its own, once.
        const QStringList lines = UaWindow::AuditMessages(admin, today).mid(before);
        QStringList downloads;
        int files = 0;
        for (const QString &line : lines) {
            if (line.startsWith(QStringLiteral("Download: ")))
                downloads << line.mid(10);
            else if (line.startsWith(QStringLiteral("Save file: ")))
                ++files;
        }
        QStringList plugged{first};
        if (taken != asked)
            plugged << second;
        QCOMPARE(Sorted(downloads), Sorted(plugged));
        QCOMPARE(files, int(QDir(m_home).entryList(QDir::Files).size()));
        QCOMPARE(App()->m_loggers.size(), askedAnswer == QLatin1String("right") && taken != asked && !logout ? 1 : 0);
    }

    // A report's question left open, by nobody answering: Save As's chooser,
    // the box of a report not written, the list of an Export Batch PDF's
    // documents not written. Loggers plugged and removed meanwhile are each
    // read and saved once; the question is the only one asked.
    void reportQuestionLeftOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("kind");  // of the question left open
        QTest::newRow("Save As chooser") << "chooser" << "save";
        QTest::newRow("Save As PDF not written") << "refused" << "message";
        QTest::newRow("Export Batch PDF not written") << "batch" << "message";
    }
    void reportQuestionLeftOpen()
    {
        QFETCH(QString, way);
        QFETCH(QString, kind);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        const QString folder = TestKit::Home() + QStringLiteral("/documents");
        QDir(folder).removeRecursively();
        const QString document = DocumentFixture::WriteQ4LcdFile(QStringLiteral("documents/run.vxl"));
        m_window->LoadFile({document});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        // A folder stands at the name the report must take.
        const QString report = way == QLatin1String("batch") ? folder + QStringLiteral("/run.pdf")
                                                             : folder + QStringLiteral("/chosen.pdf");
        if (way != QLatin1String("chooser"))
            QVERIFY(QDir().mkpath(report));
        QStringList read;
        auto ran = std::make_shared<bool>(false);
        // Save As asks for the name first: the box comes second.
        if (way == QLatin1String("refused"))
            TestKit::Prompts().WhileNextOpen([]() {});
        TestKit::Prompts().WhileNextOpen([&, ran]() {
            *ran = true;
            for (int type : {LoggerType::q4Mu, LoggerType::q4LcdMu, LoggerType::uTote}) {
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
                Pump();
                Unplug(type);
                Pump();
            }
        });
        if (way == QLatin1String("batch")) {
            m_window->ui->m_actionExportBatchPdf->trigger();
        } else {
            TestKit::Prompts().AnswerFile(report);
            m_window->ui->m_actionSave_As->trigger();
        }
        Pump();
        Tick();
        QVERIFY(*ran);
        QCOMPARE(read.size(), 3);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(kind).size(), 1);
        if (way == QLatin1String("chooser")) {
            QFile written(report);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().startsWith("%PDF-"));
        } else {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QVERIFY2(TestKit::Prompts().Texts().first().contains(report), qPrintable(TestKit::Prompts().Texts().first()));
        }
        QCOMPARE(App()->m_loggers.size(), 1);
    }

    // The window is busy saving the logger just read while it is exchanged
    // on the same volume: the tick notices the other memory file, reads it
    // as a new plug, and both recordings get their file.
    void loggerSwappedWhileBusy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("secondRecords");
        for (const FamilyImages::Volume &volume : FamilyImages::Volumes())
            QTest::addRow("%s, new readings", volume.name)
                << volume.type << FamilyImages::Recording(volume.type, 30, 2500) << 30;
        QTest::newRow("q4Lcd, another serial")
            << int(LoggerType::q4Lcd)
            << Bytes()
                   .Append(FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000))
                   .Text(q4LcdHeader::strSerial, "AB999999", q4LcdHeader::strSerialLength)
                   .Data()
            << 20;
    }
    void loggerSwappedWhileBusy()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, second);
        QFETCH(int, secondRecords);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames);
        const QString first = PlugAndDetect(type, FamilyImages::Recording(type, 20, 2000));
        QVERIFY(!first.isEmpty());
        const FamilyImages::Volume &volume = FamilyImages::Of(type);
        // Exchanged before the window came to save the first logger: the
        // volume unmounted and another one mounted at the same place.
        // The first logger's memory stays somewhere (it is another stick), so
        // the second's is another file, not the same number reused.
        Clock::Advance(5);
        const QString kept = TestKit::Home() + QStringLiteral("/first-logger-memory");
        QFile::remove(kept);
        QCOMPARE(::link(QFile::encodeName(m_volumes->Plug(QLatin1String(volume.label)).FilePath(QLatin1String(volume.file)))
                            .constData(),
                        QFile::encodeName(kept).constData()),
                 0);
        m_volumes->Plug(QLatin1String(volume.label)).Unplug();
        QVERIFY(m_volumes->Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), second));
        Pump();
        Clock::Advance(5);
        Tick();
        Tick();
        Pump();

        QCOMPARE(App()->m_loggers.size(), 1);
        const loggerStruct &shown = App()->m_loggers.at(0);
        QVERIFY(shown.m_driver);
        QCOMPARE(shown.m_driver->RecordCountField(), secondRecords);
        QStringList files = QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QCOMPARE(SavedSerials(m_home), Sorted({first, shown.serialNumber}));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QVERIFY2(StatusText().endsWith(files.last()), qPrintable(StatusText()));
    }

    // A logger taken out and plugged again, whose files of the first read
    // hold the name the second read takes: the same logger and trip with
    // other readings, or another logger of the same description label. The
    // first files stay byte for byte, and the second recording gets every
    // output beside them, under the name and the time it was saved at. More
    // readings of the same recording replace its files.
    void plugAgainKeptBeside_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<quint16>("outputs");
        QTest::addColumn<bool>("labelled");  // named by the description label
        QTest::addColumn<bool>("beside");    // kept beside, else replacing
        const quint16 every = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | Automation::SavePicture;
        for (const FamilyImages::Volume &volume : FamilyImages::Volumes())
            QTest::addRow("%s, other readings", volume.name)
                << volume.type << FamilyImages::Recording(volume.type, 20, 2500) << quint16(0) << false << true;
        QTest::newRow("q4Lcd, other readings, every output")
            << int(LoggerType::q4Lcd) << FamilyImages::Recording(LoggerType::q4Lcd, 20, 2500) << every << false
            << true;
        QTest::newRow("q4Lcd, another logger of the label")
            << int(LoggerType::q4Lcd)
            << Bytes()
                   .Append(FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000))
                   .Text(q4LcdHeader::strSerial, "AB999999", q4LcdHeader::strSerialLength)
                   .Data()
            << every << true << true;
        QTest::newRow("q4Lcd, more readings")
            << int(LoggerType::q4Lcd) << FamilyImages::Recording(LoggerType::q4Lcd, 30, 2000) << every << false
            << false;
    }
    void plugAgainKeptBeside()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, second);
        QFETCH(quint16, outputs);
        QFETCH(bool, labelled);
        QFETCH(bool, beside);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), outputs);
        const auto labelOf = [labelled](QByteArray image) {
            return labelled ? Bytes()
                                  .Append(image)
                                  .Text(q4LcdHeader::strDeviceDescription, "Freezer|Batch 1",
                                        q4LcdHeader::strDeviceDescriptionLength)
                                  .Data()
                            : image;
        };
        if (labelled)
            App()->m_settings.subFolder = SubFolder::Description | SubFolder::DescriptionHead;
        const auto files = [this]() {
            QStringList found;
            QDirIterator it(m_home, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << QDir(m_home).relativeFilePath(it.next());
            return Sorted(found);
        };
        const QString first = PlugAndDetect(type, labelOf(FamilyImages::Recording(type, 20, 2000)));
        QVERIFY(!first.isEmpty());
        Pump();
        const QStringList firstFiles = files();
        QCOMPARE(firstFiles.size(), 1 + qPopulationCount(outputs));
        QHash<QString, QByteArray> firstBytes;
        for (const QString &name : firstFiles) {
            QFile file(m_home + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            firstBytes.insert(name, file.readAll());
        }
        Unplug(type);
        Clock::Advance(600);
        QVERIFY(!PlugAndDetect(type, labelOf(second)).isEmpty());
        Pump();

        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(NotSavedList::Lines(), QStringList());
        QVERIFY2(!StatusText().contains(QStringLiteral("not written")), qPrintable(StatusText()));
        const QStringList now = files();
        QStringList added = now;
        for (const QString &name : firstFiles)
            added.removeAll(name);
        if (!beside) {
            QCOMPARE(now, firstFiles);
            QFile grown(m_home + QLatin1Char('/') + firstFiles.constFirst());
            QVERIFY(grown.open(QIODevice::ReadOnly));
            QVERIFY(grown.readAll() != firstBytes.value(firstFiles.constFirst()));
            return;
        }
        for (const QString &name : firstFiles) {
            QFile file(m_home + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll() == firstBytes.value(name), qPrintable(name));
        }
        QCOMPARE(added.size(), firstFiles.size());
        // Each output of the second read beside its first, the base name
        // followed by the time it was saved at.
        const QString stamp = DocumentNames::Stamp(Clock::Now());
        for (const QString &name : firstFiles)
            QVERIFY2(added.contains(name.chopped(4) + stamp + name.right(4)), qPrintable(added.join(QLatin1Char(' '))));
        const QStringList data = added.filter(QRegularExpression(QStringLiteral("\\.vxl$")));
        QCOMPARE(data.size(), 1);
        QVERIFY2(StatusText().endsWith(data.constFirst()), qPrintable(StatusText()));
    }

    // No trail is kept and the home disk refuses every write or every sync
    // (full, failing, turned read-only) while two loggers are plugged:
    // neither file is written, and the list of the files not written, on the
    // same disk, is written once the disk takes it, one line a file with its
    // logger and reason. The failures stay in the status bar past a later
    // success until someone uses the window, and the next start shows the
    // list.
    void notSavedListedOnceThereIsRoom_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"write", "sync"})
            for (const char *error : {"ENOSPC", "EIO", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void notSavedListedOnceThereIsRoom()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        if (!FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        QStringList read;
        {
            FailAt::Fault full(TestKit::Home(), call, QStringLiteral("every"), error);
            QVERIFY(full.Armed());
            for (int type : {LoggerType::q4Lcd, LoggerType::q4Mu}) {
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2000));
                Pump();
                Unplug(type);
            }
            Tick();
            QVERIFY(full.Failed() > 0);
            QVERIFY(NotSavedList::Lines().isEmpty());
        }
        QCOMPARE(read.size(), 2);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), QStringList());

        // Room again: the next tick writes the list, the next logger its file.
        const QString saved = PlugAndDetect(LoggerType::uTote, FamilyImages::Recording(LoggerType::uTote, 20, 2300));
        Pump();
        QCOMPARE(SavedSerials(m_home), QStringList{saved});
        const QStringList lines = NotSavedList::Lines();
        QCOMPARE(lines.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(lines.at(i).contains(QLatin1Char(' ') + read.at(i) + QStringLiteral(": ") + m_home
                                          + QLatin1Char('/') + read.at(i)),
                     qPrintable(lines.at(i)));
            QVERIFY2(lines.at(i).contains(QStringLiteral("was not written")), qPrintable(lines.at(i)));
            const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("EROFS") ? EROFS : ENOSPC;
            QVERIFY2(lines.at(i).endsWith(QString::fromLocal8Bit(std::strerror(code))), qPrintable(lines.at(i)));
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());

        // On return both failures are in view, though a file was saved since.
        for (const QString &serial : std::as_const(read))
            QVERIFY2(StatusText().contains(m_home + QLatin1Char('/') + serial), qPrintable(StatusText()));
        // Someone uses the window: they have been seen, the next message
        // takes their place.
        QTest::keyClick(m_window.get(), Qt::Key_Shift);
        Unplug(LoggerType::uTote);
        PlugAndDetect(LoggerType::q4LcdMu, FamilyImages::Recording(LoggerType::q4LcdMu, 20, 2200));
        Pump();
        QVERIFY2(StatusText().startsWith(QStringLiteral("Files have successfully been saved:")),
                 qPrintable(StatusText()));

        // The next start names the list and its lines.
        m_window.reset();
        m_window = MakeWindow();
        QVERIFY2(StatusText().contains(QDir::toNativeSeparators(NotSavedList::Path())), qPrintable(StatusText()));
        for (const QString &line : lines)
            QVERIFY2(StatusText().contains(line), qPrintable(StatusText()));
    }

    // A list of files not written that an earlier run left is shown at the
    // next start, and at the starts after it only the lines added since.
    void notSavedShownOncePerLine()
    {
        const QString first = QStringLiteral("2026-05-04 11:00:00 AB123456: %1/AB123456_0001.vxl was not written.")
                                  .arg(TestKit::Home());
        const QString second = QStringLiteral("2026-05-04 11:30:00 XQ8A0001: %1/XQ8A0001_0002.vxl was not written.")
                                   .arg(TestKit::Home());
        NotSavedList earlier;
        earlier.Add({first});
        QVERIFY(!earlier.Owed());
        const auto start = [this]() {
            m_window.reset();
            m_window = MakeWindow();
            return StatusText();
        };
        QString said = start();
        QVERIFY2(said.contains(first), qPrintable(said));
        said = start();
        QVERIFY2(!said.contains(first) && !said.contains(NotSavedList::Path()), qPrintable(said));
        earlier.Add({second});
        said = start();
        QVERIFY2(said.contains(second) && !said.contains(first), qPrintable(said));
        said = start();
        QVERIFY2(!said.contains(second), qPrintable(said));
        // A list emptied and begun again is new from its first line.
        QVERIFY(QFile::remove(NotSavedList::Path()));
        earlier.Add({first});
        said = start();
        QVERIFY2(said.contains(first), qPrintable(said));
        QCOMPARE(NotSavedList::Lines(), QStringList{first});
    }

    // The automatic logout leaves the login waiting while loggers of three
    // families are plugged, two taken out again before anybody comes. Each is
    // read while it is plugged; nothing is shown, saved or recorded until
    // korvo logs in, then each gets its file and its lines under korvo.
    void pluggedWhileLoginWaits()
    {
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const int before = int(UaWindow::AuditMessages(admin, today).size());
        const QList<int> families{LoggerType::q4Mu, LoggerType::uTote, LoggerType::q4LcdMu};
        bool asked = false;
        QStringList whileWaiting;  // what the trail and the home folder held
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            if (!qobject_cast<CUserAdminPass *>(dialog))
                return int(QDialog::Rejected);
            asked = true;
            for (int type : families) {
                const FamilyImages::Volume &volume = FamilyImages::Of(type);
                m_volumes->Plug(QLatin1String(volume.label))
                    .Write(QLatin1String(volume.file), FamilyImages::Recording(type, 20, 2100));
                Tick();
                Pump();
                if (type != families.last())
                    Unplug(type);
            }
            for (const QString &line : UaWindow::AuditMessages(admin, today).mid(before))
                if (line.startsWith(QStringLiteral("Download: ")) || line.startsWith(QStringLiteral("Save file")))
                    whileWaiting << line;
            whileWaiting << SavedSerials(m_home) << TestKit::Prompts().Texts();
            UaWindow::Type(dialog, "m_lineEditUserName", QStringLiteral("korvo"));
            UaWindow::Type(dialog, "m_lineEditPassword", QStringLiteral("Korvo1pw"));
            return int(QDialog::Accepted);
        });
        admin->m_logoutRequest = true;
        admin->m_autoLogout = true;
        Pump();
        QVERIFY(asked);
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        QCOMPARE(whileWaiting, QStringList());
        for (int pass = 0; pass < 6; ++pass) {
            Tick();
            Pump();
        }

        const QStringList serials = SavedSerials(m_home);
        QCOMPARE(serials.size(), 3);
        QCOMPARE(QSet<QString>(serials.cbegin(), serials.cend()).size(), 3);
        QStringList expected;
        for (const QString &line : UaWindow::AuditMessages(admin, today).mid(before))
            if (line.startsWith(QStringLiteral("Download: ")) || line.startsWith(QStringLiteral("Save file")))
                expected << line;
        QCOMPARE(expected.size(), 6);
        for (const QString &serial : serials) {
            QVERIFY2(expected.contains(QStringLiteral("Download: ") + serial), qPrintable(serial));
            const QString saved = QStringLiteral("Save file: ") + m_home + QLatin1Char('/') + serial + QLatin1Char('_');
            QVERIFY2(std::any_of(expected.cbegin(), expected.cend(),
                                 [&saved](const QString &line) { return line.startsWith(saved); }),
                     qPrintable(serial));
        }
        const QStringList all = UaWindow::AuditMessages(admin, today).mid(before);
        QVERIFY(all.indexOf(QStringLiteral("Login")) < all.indexOf(expected.constFirst()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(App()->m_loggers.size(), 1);
    }

    // The home disk is full when a logger with a password, taken out while
    // another logger's prompt was open, is given its password: its files
    // fail as any logger's do, said in the status bar and in the trail,
    // without a box.
    void heldLoggerSavedOnFullDisk()
    {
        QVERIFY(LoggedInWindow());
        const QString home = TestKit::Home() + QStringLiteral("/full");
        SmallVolume disk(home);
        if (!disk.Holds())
            QSKIP("this machine lets the test mount no small file system");
        SaveDataFiles(home);
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const int before = int(UaWindow::AuditMessages(admin, today).size());
        QByteArray asked = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000);
        QVERIFY(HeaderEncode::SetPassword(&asked, 231, QStringLiteral("Ab1")));
        QByteArray taken = FamilyImages::Recording(LoggerType::q4Mu, 20, 2100);
        QVERIFY(HeaderEncode::SetPassword(&taken, int(q4MuHeader::password), QStringLiteral("Cd2")));
        const QString first = PlugAndDetect(LoggerType::q4Lcd, asked);
        QVERIFY(!first.isEmpty());
        QString second;
        const auto give = [](QDialog *dialog, const QString &password) {
            UaWindow::Type(dialog, "m_lineEditPassword", password);
            auto *prompt = qobject_cast<CPassAsk *>(dialog);
            return prompt && prompt->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            second = PlugAndDetect(LoggerType::q4Mu, taken);
            Pump();
            Unplug(LoggerType::q4Mu);
            return give(dialog, QStringLiteral("Ab1"));
        });
        QString failureSaid;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            return disk.Fill() ? give(dialog, QStringLiteral("Cd2")) : int(QDialog::Rejected);
        });
        Pump();
        Pump();
        failureSaid = StatusText();
        for (int pass = 0; pass < 2; ++pass) {
            Tick();
            Pump();
        }

        QVERIFY(!second.isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")),
                 QStringList({QStringLiteral("CPassAsk"), QStringLiteral("CPassAsk")}));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(SavedSerials(home), QStringList{first});
        QVERIFY2(failureSaid.contains(QStringLiteral("was not written")) && failureSaid.contains(second),
                 qPrintable(failureSaid));
        QStringList failed;
        for (const QString &line : UaWindow::AuditMessages(admin, today).mid(before))
            if (line.startsWith(QStringLiteral("Save file failed: ")))
                failed << line;
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().contains(second), qPrintable(failed.first()));
        QVERIFY(!m_window->m_passwordRequest.IsPending());
    }

    // Loggers with a password plugged while the login waits, one taken out
    // before anybody comes: after the login each is asked for in the order
    // they were plugged, by a prompt that names it, and saved with its
    // password under the user now logged in; a password refused leaves that
    // logger without a file.
    void lockedLoggersPluggedWhileLoginWaits_data()
    {
        QTest::addColumn<QString>("takenAnswer");  // for the logger taken out
        QTest::addColumn<QString>("stayingAnswer");
        QTest::newRow("both given") << "right" << "right";
        QTest::newRow("the one taken out refused") << "wrong" << "right";
        QTest::newRow("the one still plugged cancelled") << "right" << "cancel";
    }
    void lockedLoggersPluggedWhileLoginWaits()
    {
        QFETCH(QString, takenAnswer);
        QFETCH(QString, stayingAnswer);
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const int before = int(UaWindow::AuditMessages(admin, today).size());
        QByteArray taken = FamilyImages::Recording(LoggerType::q4Mu, 20, 2100);
        QVERIFY(HeaderEncode::SetPassword(&taken, int(q4MuHeader::password), QStringLiteral("Mu1")));
        QByteArray staying = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2200);
        QVERIFY(HeaderEncode::SetPassword(&staying, 231, QStringLiteral("Lcd1")));
        QStringList titles;
        const auto answer = [&titles](const QString &how, const QString &password) {
            TestKit::Prompts().AnswerDialog([&titles, how, password](QDialog *dialog) {
                const auto *title = dialog->findChild<QLabel *>(QStringLiteral("m_labelTitle"));
                titles << (title ? title->text() : QString());
                if (how == QLatin1String("cancel"))
                    return int(QDialog::Rejected);
                UaWindow::Type(dialog, "m_lineEditPassword",
                               how == QLatin1String("right") ? password : QStringLiteral("Zz9"));
                auto *prompt = qobject_cast<CPassAsk *>(dialog);
                return prompt && prompt->Matched() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
        };
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            if (!qobject_cast<CUserAdminPass *>(dialog))
                return int(QDialog::Rejected);
            m_volumes->Plug(QStringLiteral("q4Mu")).Write(QLatin1String(FamilyImages::Of(LoggerType::q4Mu).file), taken);
            Tick();
            Unplug(LoggerType::q4Mu);
            m_volumes->Plug(QStringLiteral("q4Lcd")).Write(QLatin1String(FamilyImages::Of(LoggerType::q4Lcd).file), staying);
            Tick();
            UaWindow::Type(dialog, "m_lineEditUserName", QStringLiteral("korvo"));
            UaWindow::Type(dialog, "m_lineEditPassword", QStringLiteral("Korvo1pw"));
            return int(QDialog::Accepted);
        });
        answer(takenAnswer, QStringLiteral("Mu1"));
        answer(stayingAnswer, QStringLiteral("Lcd1"));
        admin->m_logoutRequest = true;
        admin->m_autoLogout = true;
        Pump();
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        // The loggers held are taken in, then asked for one a pass.
        Tick();
        Pump();
        Pump();
        // A logger refused while it stays is asked again; taken out, it is not.
        Unplug(LoggerType::q4Lcd);
        for (int pass = 0; pass < 3; ++pass) {
            Tick();
            Pump();
        }

        QCOMPARE(titles.size(), 2);
        QVERIFY2(titles.at(0).contains(QStringLiteral("4M")), qPrintable(titles.at(0)));
        QVERIFY2(titles.at(1).contains(QStringLiteral("AB123456")), qPrintable(titles.at(1)));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QStringList saved;
        QStringList downloads;
        for (const QString &line : UaWindow::AuditMessages(admin, today).mid(before))
            if (line.startsWith(QStringLiteral("Download: ")))
                downloads << line.mid(10);
        QCOMPARE(downloads.size(), 2);
        if (takenAnswer == QLatin1String("right"))
            saved << downloads.at(0);
        if (stayingAnswer == QLatin1String("right"))
            saved << downloads.at(1);
        QCOMPARE(SavedSerials(m_home), Sorted(saved));
        QStringList files;
        for (const QString &line : UaWindow::AuditMessages(admin, today).mid(before))
            if (line.startsWith(QStringLiteral("Save file")))
                files << line;
        QCOMPARE(files.size(), saved.size());
        // The automatic logout's line is the last of the user it ended.
        const QStringList users = UaWindow::AuditUsers(admin, today).mid(before + 1);
        QCOMPARE(QSet<QString>(users.cbegin(), users.cend()), QSet<QString>{QStringLiteral("Firstkorvo Lastkorvo")});
        QVERIFY(!m_window->m_passwordRequest.IsPending());
        QVERIFY(App()->m_loggers.isEmpty());
    }

    // The automatic logout comes while the audit trail refuses its lines,
    // with nobody there to answer a box. The logout is done without one: its
    // line is said in the status bar and kept after the lines of the logger
    // saved before it, and all come into the trail, each once with the time
    // it was meant for, once the trail takes them. A logger plugged and taken
    // out while the login waits is saved for the user who logs in.
    void autoLogoutWhileTrailRefuses()
    {
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const QStringList before = UaWindow::AuditMessages(admin, today);
        const QString stamp =
            QStringLiteral(" (") + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QLatin1Char(')');
        auto locked = std::make_unique<ReadOnlyPath>(admin->AuditFilePath(today));
        QVERIFY(locked->Holds());
        const QString first = PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        QVERIFY(!first.isEmpty());
        Pump();
        Unplug(LoggerType::q4Lcd);

        // What the login found on its way: the boxes, the trail, the status bar.
        QStringList boxes;
        QStringList trail;
        QString status;
        bool asked = false;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            if (!qobject_cast<CUserAdminPass *>(dialog))
                return int(QDialog::Rejected);
            asked = true;
            boxes = TestKit::Prompts().Texts();
            trail = UaWindow::AuditMessages(admin, today).mid(before.size());
            status = StatusText();
            const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Mu);
            m_volumes->Plug(QLatin1String(volume.label))
                .Write(QLatin1String(volume.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100));
            Tick();
            Unplug(LoggerType::q4Mu);
            // Somebody comes; the trail takes lines again.
            locked.reset();
            UaWindow::Type(dialog, "m_lineEditUserName", QStringLiteral("korvo"));
            UaWindow::Type(dialog, "m_lineEditPassword", QStringLiteral("Korvo1pw"));
            return int(QDialog::Accepted);
        });
        admin->m_logoutRequest = true;
        admin->m_autoLogout = true;
        Pump();
        QVERIFY(asked);
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        for (int pass = 0; pass < 4; ++pass) {
            Tick();
            Pump();
        }

        QCOMPARE(boxes, QStringList());
        QCOMPARE(trail, QStringList());
        QVERIFY2(status.contains(QStringLiteral("Not recorded in the audit trail yet: Auto Logout")), qPrintable(status));
        QCOMPARE(LostLineBoxes(), QStringList());
        const QStringList serials = SavedSerials(m_home);
        QCOMPARE(serials.size(), 2);
        QVERIFY(serials.contains(first));
        const QString second = serials.at(serials.at(0) == first ? 1 : 0);
        const QString saved = QStringLiteral("Save file: ") + m_home + QLatin1Char('/');
        const QStringList expected{QStringLiteral("Download: ") + first + stamp,
                                   saved + first + QStringLiteral("_0001.vxl") + stamp,
                                   QStringLiteral("Auto Logout") + stamp,
                                   QStringLiteral("Login"),
                                   QStringLiteral("Download: ") + second,
                                   saved + second + QStringLiteral("_0001.vxl")};
        QCOMPARE(UaWindow::AuditMessages(admin, today).mid(before.size()), expected);
        QCOMPARE(UaWindow::AuditUsers(admin, today).mid(before.size()),
                 QStringList(expected.size(), QStringLiteral("Firstkorvo Lastkorvo")));
    }

    // The user logs out while the audit trail refuses its lines: somebody is
    // there, so the box says that the logout is not recorded, once the session
    // has ended; the line is not kept for later, and the status bar names it.
    void logoutAskedWhileTrailRefuses()
    {
        QVERIFY(LoggedInWindow());
        CUserAdmin *admin = App()->m_userAdmin;
        const QDate today = Clock::Now().date();
        const QStringList before = UaWindow::AuditMessages(admin, today);
        QString loggedWhenAsked;
        TestKit::Prompts().AnswerMessageWith([&]() {
            loggedWhenAsked = admin->m_loggedUser < 0 ? QString() : admin->LoggedUserName();
            return int(QMessageBox::Ok);
        });
        {
            ReadOnlyPath locked(admin->AuditFilePath(today));
            QVERIFY(locked.Holds());
            m_window->ui->m_actionUserAdminLogout->trigger();
            Pump();
            QCOMPARE(admin->m_loggedUser, -1);
            QVERIFY2(StatusText().contains(QStringLiteral("Not recorded in the audit trail: Logout")),
                     qPrintable(StatusText()));
        }
        const QStringList boxes = LostLineBoxes();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(admin->AuditFilePath(today).section(QLatin1Char('/'), -1)), qPrintable(boxes.first()));
        QCOMPARE(loggedWhenAsked, QString());
        for (int pass = 0; pass < 3; ++pass) {
            Tick();
            Pump();
        }
        QCOMPARE(UaWindow::AuditMessages(admin, today), before);
    }

    // A logger's password prompt is left open while a logger of each other
    // family is plugged and exchanged on its volume for another before the
    // window comes to it; then the logger asked about is exchanged too, for
    // one without a password. Every logger plugged is read and saved once,
    // but the one whose password was never given, and the prompt is the only
    // question.
    void promptLeftOpenWhileLoggersAreSwapped()
    {
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        QByteArray locked = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000);
        QVERIFY(HeaderEncode::SetPassword(&locked, 231, QStringLiteral("Ab1")));
        QCOMPARE(PlugAndDetect(LoggerType::q4Lcd, locked), QStringLiteral("AB123456"));
        // The memory file taken out stays on its stick: the one put in is
        // another file. Read by the next ticks; the serial, empty when none.
        int out = 0;
        const auto swap = [this, &out](int type, const QByteArray &next) {
            const FamilyImages::Volume &volume = FamilyImages::Of(type);
            const FakeVolume at = m_volumes->Plug(QLatin1String(volume.label));
            const QString stick = TestKit::Home() + QStringLiteral("/stick-%1").arg(++out);
            QFile::remove(stick);
            if (::link(QFile::encodeName(at.FilePath(QLatin1String(volume.file))).constData(),
                       QFile::encodeName(stick).constData())
                != 0)
                return QString();
            at.Unplug();
            m_volumes->Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), next);
            Tick();
            Tick();
            const int count = int(App()->m_loggers.size());
            return count > 0 && App()->m_loggers.last().m_driver->RecordCountField() == 30
                       ? App()->m_loggers.last().serialNumber
                       : QString();
        };
        QStringList read;
        PumpWhile([&]() {
            for (int type : {LoggerType::q4Mu, LoggerType::q4LcdMu, LoggerType::uTote}) {
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
                Clock::Advance(5);
                read << swap(type, FamilyImages::Recording(type, 30, 2600));
                Pump();
                Unplug(type);
            }
            read << swap(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 30, 2600));
            Pump();
        });
        Pump();
        Tick();
        Pump();

        QCOMPARE(read.size(), 7);
        QVERIFY2(!read.contains(QString()), qPrintable(read.join(QLatin1Char(' '))));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        // The q4Lcd put in for the one asked about is the one still there.
        QCOMPARE(App()->m_loggers.size(), 1);
        QVERIFY(App()->m_loggers.at(0).password.isEmpty());
    }

    // Hours of a fast clock, a minute a tick, over the night the clocks go
    // forward in Warsaw, with the user away: the automatic logout comes an
    // hour after the last input, and the login then waits an hour and a half
    // each time before korvo comes back, while a logger of the next family is
    // plugged every seven minutes and taken out four minutes later. Every
    // logger plugged gets its file, each file its two lines once, under
    // korvo; a logger plugged right after a login is not lost while those
    // read during the wait are taken in. No box waits for anybody.
    void loginWaitsOverHours()
    {
        const QTimeZone warsaw("Europe/Warsaw");
        QVERIFY(warsaw.isValid());
        Clock::SetZone(warsaw);
        Clock::SetNow(QDateTime(QDate(2026, 3, 28), QTime(21, 0), warsaw));
        QVERIFY(LoggedInWindow());
        CUserAdmin *admin = App()->m_userAdmin;
        admin->m_timeOutMinutes = 1;  // sixty ticks: an hour of this clock
        admin->UpdateTimeOut();
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames);
        App()->m_settings.subFolder = SubFolder::Date;
        App()->m_settings.timeZone = QStringLiteral("Europe/Warsaw");
        const QList<FamilyImages::Volume> &volumes = FamilyImages::Volumes();
        const int span = 8 * 60;
        int minute = 0;
        int plugs = 0;
        int logins = 0;
        QSet<QDate> days;
        const auto pass = [&]() {
            Clock::Advance(60);
            days << Clock::Now().date();
            if (minute % 7 == 0) {
                const FamilyImages::Volume &volume = volumes.at(plugs % volumes.size());
                m_volumes->Plug(QLatin1String(volume.label))
                    .Write(QLatin1String(volume.file),
                           FamilyImages::Recording(volume.type, 10 + plugs % 20, 1500 + plugs));
                ++plugs;
                Tick();
            } else if (minute % 7 == 4) {
                const FamilyImages::Volume &volume = volumes.at((plugs - 1) % volumes.size());
                // The memory file taken out stays on its stick.
                ::link(QFile::encodeName(m_volumes->Plug(QLatin1String(volume.label)).FilePath(QLatin1String(volume.file)))
                           .constData(),
                       QFile::encodeName(TestKit::Home() + QStringLiteral("/stick-%1").arg(plugs)).constData());
                Unplug(volume.type);
            } else {
                Tick();
            }
            ++minute;
            Pump();
        };
        std::function<int(QDialog *)> away = [&](QDialog *dialog) {
            if (!qobject_cast<CUserAdminPass *>(dialog))
                return int(QDialog::Rejected);
            for (int waited = 0; waited < 90 && minute < span; ++waited)
                pass();
            TestKit::Prompts().AnswerDialog(away);
            ++logins;
            UaWindow::Type(dialog, "m_lineEditUserName", QStringLiteral("korvo"));
            UaWindow::Type(dialog, "m_lineEditPassword", QStringLiteral("Korvo1pw"));
            return int(QDialog::Accepted);
        };
        TestKit::Prompts().AnswerDialog(away);
        while (minute < span)
            pass();
        Unplug(volumes.at((plugs - 1) % volumes.size()).type);
        for (int drain = 0; drain < 4; ++drain) {
            Tick();
            Pump();
        }

        QVERIFY(logins >= 3);
        QCOMPARE(admin->LoggedUserName(), QStringLiteral("korvo"));
        QVERIFY(App()->m_loggers.isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QDirIterator found(m_home, {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        for (; found.hasNext(); found.next())
            ++files;
        // A logger still plugged when the session ends is read again for the
        // next one, as the logout closes every logger.
        QVERIFY2(files >= plugs && files <= plugs + logins, qPrintable(QStringLiteral("%1 files of %2 plugs").arg(files).arg(plugs)));
        QHash<QString, int> counts;
        QStringList users;
        for (const QDate &day : std::as_const(days)) {
            for (const QString &line : UaWindow::AuditMessages(admin, day))
                ++counts[line.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 0, 1)];
            users << UaWindow::AuditUsers(admin, day);
        }
        QCOMPARE(counts.value(QStringLiteral("Download")), files);
        QCOMPARE(counts.value(QStringLiteral("Save file")), files);
        QCOMPARE(counts.value(QStringLiteral("Save file failed")), 0);
        QCOMPARE(counts.value(QStringLiteral("Auto Logout")), logins);
        QCOMPARE(QSet<QString>(users.cbegin(), users.cend()), QSet<QString>{QStringLiteral("Firstkorvo Lastkorvo")});
        qInfo("%d loggers plugged, %d files, %d automatic logouts", plugs, files, logins);
    }

    // The program ends before the next tick, the trail or the disk having
    // room again after an automatic save they refused: the lines owed are
    // written as the program ends, the trail's before its logout line.
    void programEndsWithLinesOwed_data()
    {
        QTest::addColumn<bool>("trail");
        QTest::newRow("audit trail") << true;
        QTest::newRow("list of files not written") << false;
    }
    void programEndsWithLinesOwed()
    {
        QFETCH(bool, trail);
        if (!trail && !FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        CUserAdmin *admin = nullptr;
        QStringList before;
        if (trail) {
            m_window.reset();
            m_window = UaWindow::WindowWithUsers();
            QVERIFY(m_window);
            HoldTimers(m_window.get());
            QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
            admin = App()->m_userAdmin;
            before = UaWindow::AuditMessages(admin, Clock::Now().date());
        }
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        QString serial;
        {
            std::unique_ptr<ReadOnlyPath> locked;
            std::unique_ptr<FailAt::Fault> full;
            if (trail) {
                locked = std::make_unique<ReadOnlyPath>(admin->AuditFilePath(Clock::Now().date()));
                QVERIFY(locked->Holds());
            } else {
                full = std::make_unique<FailAt::Fault>(TestKit::Home(), QStringLiteral("write"), QStringLiteral("every"),
                                                       QStringLiteral("ENOSPC"));
                QVERIFY(full->Armed());
            }
            serial = PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
            Pump();
        }
        QVERIFY(!serial.isEmpty());
        const QString stamp = QStringLiteral(" (") + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QLatin1Char(')');
        m_window.reset();

        if (trail) {
            m_window = MakeWindow();
            const QStringList added = UaWindow::AuditMessages(App()->m_userAdmin, Clock::Now().date()).mid(before.size());
            const QStringList expected{QStringLiteral("Download: ") + serial + stamp,
                                       QStringLiteral("Save file: ") + m_home + QLatin1Char('/') + serial
                                           + QStringLiteral("_0001.vxl") + stamp,
                                       QStringLiteral("Logout")};
            QCOMPARE(added, expected);
        } else {
            const QStringList lines = NotSavedList::Lines();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.constFirst().contains(QLatin1Char(' ') + serial + QStringLiteral(": ") + m_home),
                     qPrintable(lines.constFirst()));
            QVERIFY2(lines.constFirst().contains(QStringLiteral("was not written")), qPrintable(lines.constFirst()));
        }
    }

    // The home disk is full while the audit trail refuses its lines too, and
    // the program ends before the trail takes them again: closed (its last
    // try refused as well), or killed or cut from power right after the
    // save, which leaves what is on disk then. Either way the file not
    // written is in the list of them, once, and the next start shows it.
    void notWrittenWhileTrailRefuses()
    {
        if (!FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        QVERIFY(LoggedInWindow());
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        QString serial;
        QStringList lines;
        {
            ReadOnlyPath locked(App()->m_userAdmin->AuditFilePath(Clock::Now().date()));
            QVERIFY(locked.Holds());
            FailAt::Fault full(m_home, QStringLiteral("write"), QStringLiteral("every"), QStringLiteral("ENOSPC"));
            QVERIFY(full.Armed());
            serial = PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
            Pump();
            QVERIFY(full.Failed() > 0);
            QVERIFY2(StatusText().contains(QStringLiteral("was not written")), qPrintable(StatusText()));
            // What a kill here leaves.
            lines = NotSavedList::Lines();
            m_window.reset();
        }
        QVERIFY(!serial.isEmpty());
        QCOMPARE(SavedSerials(m_home), QStringList());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.constFirst().contains(QLatin1Char(' ') + serial + QStringLiteral(": ") + m_home + QLatin1Char('/')
                                             + serial),
                 qPrintable(lines.constFirst()));
        QVERIFY2(lines.constFirst().contains(QStringLiteral("was not written")), qPrintable(lines.constFirst()));
        // The program's end added nothing more.
        QCOMPARE(NotSavedList::Lines(), lines);

        // The next start, here one without the user administration, which
        // would ask for a login first.
        TestKit::ReplaceStoredSettings({});
        QDir(TestKit::Home() + QStringLiteral("/.VexloManagerUA")).removeRecursively();
        m_window = MakeWindow();
        QVERIFY2(StatusText().contains(lines.constFirst()), qPrintable(StatusText()));
    }

    // Two programs on this computer with automatic saving on both fail at
    // once on a full home disk: each failure of either is in the list of the
    // files not written, whichever program wrote its line last.
    void notWrittenByTwoProgramsAtOnce()
    {
        if (!FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        // The other program, failing as fast as it can; it counts the lines
        // it was told are kept.
        auto *told = static_cast<volatile int *>(
            ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        QVERIFY(told != MAP_FAILED);
        *told = 0;
        const pid_t other = ::fork();
        QVERIFY(other >= 0);
        if (other == 0) {
            // At most 20,000 lines, about 2 MB: the list stays within what
            // the program reads back of it however slowly this program's
            // loggers come on a busy machine.
            NotSavedList list;
            for (int n = 1; n <= 20000; ++n) {
                list.Add({QStringLiteral("2026-01-01 00:00:00 OTHER%1: %2/OTHER%1_0001.vxl was not written.")
                              .arg(n)
                              .arg(m_home)});
                if (!list.Owed())
                    *told = n;
            }
            for (;;)
                ::pause();
        }
        QStringList read;
        {
            FailAt::Fault full(m_home, QStringLiteral("write"), QStringLiteral("every"), QStringLiteral("ENOSPC"));
            QVERIFY(full.Armed());
            for (int plug = 0; plug < 40; ++plug) {
                read << PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000 + plug));
                Pump();
                Unplug(LoggerType::q4Lcd);
            }
        }
        ::kill(other, SIGKILL);
        int status = 0;
        ::waitpid(other, &status, 0);
        const int otherKept = *told;
        ::munmap(const_cast<int *>(told), sizeof(int));
        // Lines the list did not take while the other program held it wait
        // for this program's next tick.
        Tick();

        QCOMPARE(read.size(), 40);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), QStringList());
        const QStringList lines = NotSavedList::Lines();
        int ours = 0;
        QSet<int> others;
        for (const QString &line : lines) {
            if (line.contains(QStringLiteral(" OTHER")))
                others << line.section(QStringLiteral(" OTHER"), 1).section(QLatin1Char(':'), 0, 0).toInt();
            else if (line.contains(QLatin1Char(' ') + read.constFirst() + QStringLiteral(": ")))
                ++ours;
        }
        QCOMPARE(ours, 40);
        QVERIFY(otherKept > 0);
        for (int n = 1; n <= otherKept; ++n)
            QVERIFY2(others.contains(n), qPrintable(QStringLiteral("line %1 of the other program is lost").arg(n)));
    }

    // The temporary folder is full, or cannot be written at all, while
    // loggers of every family are plugged with every output asked for: each
    // logger gets its data file, text, CSV, report and picture, and nothing
    // is said to have failed.
    void temporaryFolderUnusable_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("full") << "full";
        QTest::newRow("unwritable") << "unwritable";
    }
    void temporaryFolderUnusable()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("full") && !FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::SaveText | Automation::SaveCsv
                                                                     | Automation::SavePdf | Automation::SavePicture);
        QStringList read;
        {
            TemporaryFolderFault fault(kind, TestKit::Home() + QStringLiteral("/tmp-") + kind);
            QVERIFY(fault.Holds());
            for (const FamilyImages::Volume &volume : FamilyImages::Volumes()) {
                // Each family's files alone in the folder.
                QDir(m_home).removeRecursively();
                QVERIFY(QDir().mkpath(m_home));
                read << PlugAndDetect(volume.type, FamilyImages::Recording(volume.type, 20, 2100));
                Pump();
                QVERIFY2(!StatusText().contains(QStringLiteral("not written")), qPrintable(StatusText()));
                QStringList missing;
                for (const char *extension : {".vxl", ".txt", ".csv", ".pdf", ".jpg"})
                    if (QDir(m_home).entryList({QLatin1Char('*') + QLatin1String(extension)}, QDir::Files).isEmpty())
                        missing << QLatin1String(volume.name) + QLatin1String(extension);
                QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
                Unplug(volume.type);
            }
        }
        QVERIFY(!read.contains(QString()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(NotSavedList::Lines(), QStringList());
    }

    // A q4Mu logger plugged while the disk refuses its files, the window in
    // each of its languages: the files not written are said with their names
    // and the disk's reason, both in the window's language, for whoever
    // comes back.
    void failureSaidInTheWindowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("reason");  // as the system says it
        const struct {
            const char *name;
            const char *reason;
        } errors[] = {{"EIO", "Input/output error"}, {"ENOSPC", "No space left on device"},
                      {"EROFS", "Read-only file system"}};
        int row = 0;
        for (int language = 0; language < 12; ++language) {
            const QString resource = LanguageResource(language);
            if (resource.isEmpty())
                continue;
            const auto &error = errors[row++ % 3];
            QTest::addRow("%s: %s", qPrintable(resource.section(QLatin1Char('_'), -1).chopped(3)), error.name)
                << language << error.name << error.reason;
        }
    }
    void failureSaidInTheWindowsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, error);
        QFETCH(QString, reason);
        if (!FailAt::Loaded())
            QSKIP("the failure injector is not loaded");
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto removal = qScopeGuard([&translator]() { QCoreApplication::removeTranslator(&translator); });
        m_window.reset();
        m_window = MakeWindow();
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::SaveText);
        QString said;
        {
            FailAt::Fault fault(m_home, QStringLiteral("write"), QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            QVERIFY(!PlugAndDetect(LoggerType::q4Mu, FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)).isEmpty());
            Pump();
            said = StatusText();
        }
        // With VEXLO_SCREENSHOT_DIR set, the window is kept there for a person to look at.
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty()) {
            m_window->resize(1366, 768);
            m_window->grab().save(QStringLiteral("%1/unattended-%2.png").arg(dir, QTest::currentDataTag()));
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        const QString translated = QCoreApplication::translate("SystemReason", qPrintable(reason));
        QVERIFY2(translated != reason, qPrintable(translated));
        const QStringList lines = said.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);  // the data file and the text
        for (const QString &line : lines) {
            QVERIFY2(line.contains(m_home + QLatin1Char('/')), qPrintable(line));
            QVERIFY2(line.contains(translated), qPrintable(line));
            QVERIFY2(!line.contains(reason), qPrintable(line));
        }
    }

    // What the tick starts at a detection beside reading the logger (the
    // calibration fetched for it, a production run begun) asks nobody
    // anything: the next loggers plugged are read and saved.
    void detectionWorkAsksNobody_data()
    {
        QTest::addColumn<QString>("work");
        QTest::newRow("calibration fetched") << "calibration";
        QTest::newRow("production run begun") << "production";
    }
    void detectionWorkAsksNobody()
    {
        QFETCH(QString, work);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        settingStruct &settings = App()->m_settings;
        if (work == QLatin1String("calibration")) {
            settings.flagAutoUpgradeDisable = false;
            settings.modeCalUpdateEnable = 0;
        } else {
            QVERIFY(App()->m_production);
            settings.prodStatus |= ProdStatus::BatchEnable;
        }
        QStringList read;
        for (int type : {LoggerType::q4LcdMu, LoggerType::q4Lcd, LoggerType::q4Mu, LoggerType::uTote}) {
            read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
            Pump();
            Unplug(type);
        }
        if (work == QLatin1String("production"))
            QVERIFY(App()->m_production->Step() != 0);

        QCOMPARE(TestKit::Prompts().calls.size(), 0);
        QCOMPARE(read.size(), 4);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), Sorted(read));
    }

    // Logger A plugged, then logger B, whose password is asked: B is taken out
    // while its prompt is left open, and the prompt is then cancelled. A gets
    // every file asked for, whether the window saw A before B came or only
    // with B; B, whose password was never given, gets none, and the prompt is
    // the only question. With production on, B's plug took the run: B leaves
    // with nothing written to it, and no production log line names it.
    void firstLoggerSavedWhenTheSecondLeavesUnderItsPrompt_data()
    {
        QTest::addColumn<bool>("production");
        QTest::addColumn<bool>("seenFirst");  // the window's pump ran between the two plugs
        QTest::newRow("A seen first") << false << true;
        QTest::newRow("A seen with B") << false << false;
        QTest::newRow("production on, A seen first") << true << true;
        QTest::newRow("production on, A seen with B") << true << false;
    }
    void firstLoggerSavedWhenTheSecondLeavesUnderItsPrompt()
    {
        QFETCH(bool, production);
        QFETCH(bool, seenFirst);
        const quint16 every = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf | Automation::SavePicture;
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), every);
        const QString folder = TestKit::Home() + QStringLiteral("/production/2026/Batch7");
        CProduction *run = production ? App()->m_production : nullptr;
        if (production) {
            QVERIFY(run);
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            settingStruct &settings = App()->m_settings;
            settings.prodPath = folder;
            settings.prodDeviceName = QStringLiteral("d4UveRo");
            settings.prodStatus = ProdStatus::BatchEnable;
        }
        const QByteArray imageOfA = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000);
        const QString a = PlugAndDetect(LoggerType::q4Lcd, imageOfA);
        QVERIFY(!a.isEmpty());
        if (seenFirst)
            Pump();
        QByteArray imageOfB = FamilyImages::Recording(LoggerType::q4Mu, 20, 2100);
        QVERIFY(HeaderEncode::SetPassword(&imageOfB, int(q4MuHeader::password), QStringLiteral("Cd2")));
        const QString b = PlugAndDetect(LoggerType::q4Mu, imageOfB);
        QVERIFY(!b.isEmpty());
        QVERIFY(a != b);
        const auto steps = [this, run]() {
            for (int pass = 0; pass < 3; ++pass) {
                Pump();
                if (run)
                    QMetaObject::invokeMethod(run, "Timer", Qt::DirectConnection);
                Tick();
            }
        };
        bool asked = false;
        TestKit::Prompts().AnswerDialog([&](QDialog *) {
            asked = true;
            Unplug(LoggerType::q4Mu);
            steps();
            return int(QDialog::Rejected);
        });
        Pump();
        steps();

        QVERIFY(asked);
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(SavedSerials(m_home), QStringList{a});
        QCOMPARE(Sorted(QDir(m_home).entryList(QDir::Files)), ExpectedFiles(every));
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().serialNumber, a);
        const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Lcd);
        QCOMPARE(m_volumes->Plug(QLatin1String(volume.label)).Read(QLatin1String(volume.file)), imageOfA);
        if (production)
            for (const QString &log : QDir(folder).entryList({QStringLiteral("*.csv")}, QDir::Files)) {
                QFile file(folder + QLatin1Char('/') + log);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains(b.toUtf8()), qPrintable(log));
            }
    }

    // A production run's warning box (the production log cannot take the
    // run's line: a folder stands at its name) left unanswered while loggers
    // of every other family are plugged, read and removed: automatic saving
    // goes on under the box, every logger plugged keeps its data file, the
    // one box is the only question, and no run starts for a logger gone.
    void productionWarningLeftOpen()
    {
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"));
        const QString production = TestKit::Home() + QStringLiteral("/production/2026/Batch7");
        QVERIFY(QDir().mkpath(production + QStringLiteral("/VexloManagerAdmin_")
                              + Clock::Now().toString(QStringLiteral("yyyy")) + QStringLiteral(".csv")));
        settingStruct &settings = App()->m_settings;
        settings.prodPath = production;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::StopLogger;
        CProduction *run = App()->m_production;
        QVERIFY(run);

        QStringList read;
        read << PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        QVERIFY(run->Step() != 0);
        bool opened = false;
        TestKit::Prompts().WhileNextOpen([&]() {
            opened = true;
            for (int type : {LoggerType::q4LcdMu, LoggerType::q4Mu, LoggerType::uTote}) {
                read << PlugAndDetect(type, FamilyImages::Recording(type, 20, 2100));
                Pump();
                QMetaObject::invokeMethod(run, "Timer", Qt::DirectConnection);
                Unplug(type);
            }
        });
        Pump();
        for (int tick = 0; tick < 200 && run->Step() != 0; ++tick) {
            QMetaObject::invokeMethod(run, "Timer", Qt::DirectConnection);
            Pump();
        }
        for (int tick = 0; tick < 5; ++tick) {
            Tick();
            QMetaObject::invokeMethod(run, "Timer", Qt::DirectConnection);
            Pump();
        }
        QVERIFY(opened);
        const QStringList boxes = TestKit::Prompts().Texts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("VexloManagerAdmin_")), qPrintable(boxes.first()));
        QCOMPARE(read.size(), 4);
        QVERIFY(!read.contains(QString()));
        QCOMPARE(SavedSerials(m_home), Sorted(read));
        QCOMPARE(run->Step(), 0);
        QVERIFY(m_window->m_saveAutomationPending.isEmpty());
    }

    // Hours of a fast clock beside the cold rooms, with the trail kept:
    // loggers of every family plugged and removed across a day, a month and a
    // year end and both daylight-saving changes of the zone the preferences
    // and the computer are in. Every logger plugged gets its file once, in
    // the folder of the day it was read on, and every line comes into the
    // trail once.
    void hoursOfPlugsAcrossDatesAndClockChanges()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Clock::SetZone(berlin);
        Clock::SetNow(QDateTime(QDate(2026, 3, 28), QTime(22, 0), berlin));
        m_window.reset();
        m_window = UaWindow::WindowWithUsers();
        QVERIFY(m_window);
        HoldTimers(m_window.get());
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CUserAdmin *admin = App()->m_userAdmin;
        // Nobody is logged out by the hours that pass.
        admin->m_timeOutMinutes = 60 * 24 * 365;
        admin->UpdateTimeOut();
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames);
        App()->m_settings.subFolder = SubFolder::Date;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");

        // Each span a few hours of plugs over one change, a minute a tick.
        const QList<QPair<QDateTime, int>> spans = {
            {QDateTime(QDate(2026, 3, 28), QTime(22, 0), berlin), 6 * 60},   // a day, and summer time
            {QDateTime(QDate(2026, 3, 31), QTime(22, 30), berlin), 3 * 60},  // a month
            {QDateTime(QDate(2026, 10, 24), QTime(23, 0), berlin), 6 * 60},  // winter time
            {QDateTime(QDate(2026, 12, 31), QTime(22, 0), berlin), 4 * 60},  // a year
        };
        const QList<FamilyImages::Volume> &volumes = FamilyImages::Volumes();
        QStringList expectedFiles;  // "<day folder>/<serial>" of each logger read
        QStringList expectedSaves;  // trail lines of the files
        QHash<QString, int> downloads;
        QSet<QDate> days;
        int plugs = 0;
        for (const auto &[start, minutes] : spans) {
            Clock::SetNow(start);
            for (int minute = 0; minute < minutes; ++minute) {
                Clock::Advance(60);
                days << Clock::Now().date();
                // A logger of the next family every seven minutes, taken out
                // four minutes later, its readings its own.
                if (minute % 7 == 0) {
                    const FamilyImages::Volume &volume = volumes.at(plugs % volumes.size());
                    const QString serial =
                        PlugAndDetect(volume.type, FamilyImages::Recording(volume.type, 10 + plugs % 20, 1500 + plugs));
                    QVERIFY2(!serial.isEmpty(), qPrintable(Clock::Now().toString(Qt::ISODate)));
                    const QDate day = Clock::Now().date();
                    Pump();
                    expectedFiles << day.toString(QStringLiteral("yyyyMMdd/")) + serial;
                    expectedSaves << QStringLiteral("Save file: ") + m_home + QLatin1Char('/')
                                         + day.toString(QStringLiteral("yyyyMMdd/")) + serial;
                    ++downloads[QStringLiteral("Download: ") + serial];
                    ++plugs;
                } else if (minute % 7 == 4) {
                    Unplug(volumes.at((plugs - 1) % volumes.size()).type);
                } else {
                    Tick();
                    Pump();
                }
            }
            // The last one taken out before the clock jumps to the next span.
            if ((minutes - 1) % 7 < 4) {
                Unplug(volumes.at((plugs - 1) % volumes.size()).type);
                Pump();
            }
        }
        QVERIFY(App()->m_loggers.isEmpty());
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());

        QStringList files;
        QDirIterator found(m_home, {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext()) {
            const QString path = found.next();
            files << WithoutTripAndTime(QDir(m_home).relativeFilePath(path));
            // Named by the local time it was saved at, on the day of its folder.
            QVERIFY2(QFileInfo(path).fileName().contains(QLatin1Char('_') + QFileInfo(path).dir().dirName() + QLatin1Char('_')),
                     qPrintable(path));
        }
        QCOMPARE(files.size(), plugs);
        QCOMPARE(Sorted(files), Sorted(expectedFiles));

        QStringList saves;
        QHash<QString, int> downloadLines;
        for (const QDate &day : std::as_const(days))
            for (const QString &line : UaWindow::AuditMessages(admin, day)) {
                if (line.startsWith(QStringLiteral("Save file")))
                    saves << WithoutTripAndTime(line);
                else if (line.startsWith(QStringLiteral("Download: ")))
                    ++downloadLines[line];
            }
        QCOMPARE(Sorted(saves), Sorted(expectedSaves));
        QCOMPARE(downloadLines, downloads);
        qInfo("%d loggers plugged over %d days", plugs, int(days.size()));
    }

    // A q4LcdMu logger in trip mode, read again and again by nobody across
    // the computer's daylight-saving changes and the year's end, its trips
    // recorded over the hour New York's clocks skip and over New Year's
    // midnight: each read keeps its data file, text, CSV and report, with no
    // box; the text lists the readings at the times the logger's clock
    // gave, and each data file opens with the trips of the read it holds.
    void tripsReadAcrossClockChangesAndTheYear()
    {
        const QTimeZone newYork("America/New_York");
        QVERIFY(newYork.isValid());
        Clock::SetZone(newYork);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"),
                      Automation::TimeStampNames | Automation::SaveText | Automation::SaveCsv | Automation::SavePdf);
        App()->m_settings.timeZone = QStringLiteral("America/New_York");
        App()->m_settings.modeHRLEnable = 1;
        // Two trips (readings 1-2 and 4-6) of six readings a minute apart.
        const auto recording = [](const QDateTime &start) {
            QByteArray image = Q4LcdMuImage::Firmware603(true);
            image.replace(48, 8, Q4LcdMuImage::ClockBytes(start));
            return image;
        };
        const QDateTime skipped(QDate(2026, 3, 8), QTime(1, 58));    // 02:00 to 03:00 does not exist there
        const QDateTime newYear(QDate(2026, 12, 31), QTime(23, 58));
        const QStringList skippedTimes = {"08/03/2026 01:58:00", "08/03/2026 01:59:00", "08/03/2026 02:00:00",
                                          "08/03/2026 02:01:00", "08/03/2026 02:02:00", "08/03/2026 02:03:00"};
        const QStringList newYearTimes = {"31/12/2026 23:58:00", "31/12/2026 23:59:00", "01/01/2027 00:00:00",
                                          "01/01/2027 00:01:00", "01/01/2027 00:02:00", "01/01/2027 00:03:00"};
        // The computer's clock at each read: before and after the spring
        // change, twice in the repeated autumn hour, around New Year.
        const QList<QDateTime> reads = {
            QDateTime(QDate(2026, 3, 8), QTime(1, 59, 30), newYork),
            QDateTime(QDate(2026, 3, 8), QTime(1, 59, 30), newYork).addSecs(60),
            QDateTime(QDate(2026, 11, 1), QTime(5, 30), QTimeZone::utc()).toTimeZone(newYork),
            QDateTime(QDate(2026, 11, 1), QTime(6, 30), QTimeZone::utc()).toTimeZone(newYork),
            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50), newYork),
            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 50), newYork).addSecs(20),
        };
        const QRegularExpression reading(QStringLiteral("(\\d\\d/\\d\\d/\\d{4})\t(\\d\\d:\\d\\d:\\d\\d)"));
        QList<QList<QPair<double, double>>> spans;
        for (int i = 0; i < reads.size(); ++i) {
            Clock::SetNow(reads.at(i));
            const bool spring = i % 2 == 0;
            const QStringList before = QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
            QVERIFY(!PlugAndDetect(LoggerType::q4LcdMu, recording(spring ? skipped : newYear)).isEmpty());
            Pump();
            const std::shared_ptr<CLoggerDriver> live = App()->m_loggers.last().m_driver;
            QCOMPARE(live->HrlTripSpans().size(), 2);
            QStringList files = QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
            for (const QString &old : before)
                files.removeOne(old);
            QCOMPARE(files.size(), 1);
            const QString base = m_home + QLatin1Char('/') + files.first().chopped(4);
            for (const char *extension : {".txt", ".csv", ".pdf"})
                QVERIFY2(QFile::exists(base + QLatin1String(extension)), qPrintable(base + QLatin1String(extension)));
            QFile text(base + QStringLiteral(".txt"));
            QVERIFY(text.open(QIODevice::ReadOnly));
            QStringList times;
            for (const QByteArray &line : text.readAll().split('\n')) {
                const QRegularExpressionMatch match = reading.match(QString::fromLatin1(line));
                if (match.hasMatch())
                    times << match.captured(1) + QLatin1Char(' ') + match.captured(2);
            }
            // Every reading at its own time, none moved by an hour.
            for (const QString &expected : spring ? skippedTimes : newYearTimes)
                QVERIFY2(times.contains(expected), qPrintable(expected + QStringLiteral(" in ") + times.join(", ")));
            QVERIFY(!times.contains(QStringLiteral("08/03/2026 03:00:00")));
            spans << live->HrlTripSpans();
            Unplug(LoggerType::q4LcdMu);
            QVERIFY(App()->m_loggers.isEmpty());
            // The data file opens with the trips of the read it holds.
            m_window->LoadFile({base + QStringLiteral(".vxl")});
            Pump();
            QCOMPARE(App()->m_loggers.size(), 1);
            QCOMPARE(App()->m_loggers.first().m_driver->HrlTripSpans(), spans.last());
            m_window->ui->m_actionCloseAllFiles->trigger();
            QVERIFY(App()->m_loggers.isEmpty());
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files).size(), int(reads.size()));
    }

    // The same logger read twice an hour apart inside the hour the clocks
    // repeat when they go back: both reads carry the same local time. Each
    // read keeps a file of its own, the first one as it was written.
    void repeatedHourReadsKeptApart_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("firstRead");  // in the earlier pass, UTC
        QTest::addColumn<int>("secondSamples");
        QTest::addColumn<int>("secondValue");
        const QDateTime warsaw(QDate(2026, 10, 25), QTime(0, 30, 0), QTimeZone::utc());   // 02:30 summer time
        const QDateTime newYork(QDate(2026, 11, 1), QTime(5, 30, 0), QTimeZone::utc());   // 01:30 daylight time
        QTest::newRow("Warsaw, more readings") << QByteArray("Europe/Warsaw") << warsaw << 30 << 2000;
        QTest::newRow("Warsaw, other readings") << QByteArray("Europe/Warsaw") << warsaw << 30 << 2500;
        QTest::newRow("New York, more readings") << QByteArray("America/New_York") << newYork << 30 << 2000;
        QTest::newRow("New York, other readings") << QByteArray("America/New_York") << newYork << 30 << 2500;
    }
    void repeatedHourReadsKeptApart()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, firstRead);
        QFETCH(int, secondSamples);
        QFETCH(int, secondValue);
        const QTimeZone local(zone);
        QVERIFY(local.isValid());
        Clock::SetZone(local);
        Clock::SetNow(firstRead.toTimeZone(local));
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames);
        const QString serial = PlugAndDetect(LoggerType::q4Lcd, FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        QVERIFY(!serial.isEmpty());
        Pump();
        const QStringList first = QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(first.size(), 1);
        QFile firstFile(m_home + QLatin1Char('/') + first.constFirst());
        QVERIFY(firstFile.open(QIODevice::ReadOnly));
        const QByteArray firstBytes = firstFile.readAll();
        firstFile.close();
        Unplug(LoggerType::q4Lcd);
        QVERIFY(App()->m_loggers.isEmpty());

        // An hour later, the clock showing the same time again.
        Clock::Advance(3600);
        QCOMPARE(Clock::Now().time(), firstRead.toTimeZone(local).time());
        QCOMPARE(PlugAndDetect(LoggerType::q4Lcd,
                               FamilyImages::Recording(LoggerType::q4Lcd, secondSamples, secondValue)),
                 serial);
        Pump();

        const QStringList files = QDir(m_home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(files.size(), 2);
        QVERIFY(firstFile.open(QIODevice::ReadOnly));
        QCOMPARE(firstFile.readAll(), firstBytes);
        QStringList second = files;
        second.removeAll(first.constFirst());
        QCOMPARE(second.size(), 1);
        QVERIFY2(StatusText().endsWith(second.constFirst()), qPrintable(StatusText()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
    }

    // Full reports of the q4LcdMu and q4Mu families written by nobody while a
    // locked logger's password prompt waits, each logger read on either side
    // of midnight at a month's or the year's end, of the hour summer time
    // skips, or twice in the hour winter time repeats: every read keeps its
    // own report in the folder of its day, named by the time it was read, and
    // the report opens, names the logger and says the time it was made.
    void reportsReadByNobodyAcrossDatesAndClockChanges_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QList<QDateTime>>("reads");  // UTC
        const auto utc = [](int year, int month, int day, int hour, int minute, int second) {
            return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
        };
        const QList<QPair<const char *, QList<QDateTime>>> changes = {
            // 23:59:50 and 00:00:10 in Berlin, summer time at the month's end
            {"a month's end", {utc(2026, 3, 31, 21, 59, 50), utc(2026, 3, 31, 22, 0, 10)}},
            {"the year's end", {utc(2026, 12, 31, 22, 59, 50), utc(2026, 12, 31, 23, 0, 10)}},
            // 01:59:50 winter time, then 03:00:10 summer time
            {"the hour summer time skips", {utc(2026, 3, 29, 0, 59, 50), utc(2026, 3, 29, 1, 0, 10)}},
            // 02:30 summer time, then 02:30 winter time
            {"the hour winter time repeats", {utc(2026, 10, 25, 0, 30, 0), utc(2026, 10, 25, 1, 30, 0)}},
        };
        for (const int family : {int(LoggerType::q4LcdMu), int(LoggerType::q4Mu)})
            for (const auto &[change, reads] : changes)
                QTest::addRow("%s, %s", FamilyImages::Of(family).name, change) << family << reads;
    }
    void reportsReadByNobodyAcrossDatesAndClockChanges()
    {
        QFETCH(int, family);
        QFETCH(QList<QDateTime>, reads);
        if (!PdfCheck::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Clock::SetZone(berlin);
        Clock::SetNow(reads.first().toTimeZone(berlin).addSecs(-60));
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames | Automation::SavePdf);
        App()->m_settings.subFolder = SubFolder::Date;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        QByteArray locked = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000);
        QVERIFY(HeaderEncode::SetPassword(&locked, 231, QStringLiteral("Ab1")));
        QVERIFY(!PlugAndDetect(LoggerType::q4Lcd, locked).isEmpty());
        QString serial;
        PumpWhile([&]() {
            for (int i = 0; i < reads.size(); ++i) {
                Clock::SetNow(reads.at(i).toTimeZone(berlin));
                serial = PlugAndDetect(family, FamilyImages::Recording(family, 20, 2100 + 100 * i));
                QVERIFY(!serial.isEmpty());
                Pump();
                Unplug(family);
            }
        });
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("message")), QStringList());

        QStringList reports;
        QDirIterator found(m_home, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            reports << QDir(m_home).relativeFilePath(found.next());
        QCOMPARE(reports.size(), int(reads.size()));
        for (const QDateTime &read : std::as_const(reads)) {
            const QDateTime local = read.toTimeZone(berlin);
            const QString day = local.toString(QStringLiteral("yyyyMMdd/"));
            const QString stamp = local.toString(QStringLiteral("_yyyyMMdd_hhmmss"));
            // In the repeated hour both reads carry the same local time: each
            // keeps a report of its own.
            const int alike = int(std::count_if(reads.cbegin(), reads.cend(), [&](const QDateTime &other) {
                return other.toTimeZone(berlin).toString(Qt::ISODate).left(19) == local.toString(Qt::ISODate).left(19);
            }));
            const QStringList named = reports.filter(QRegularExpression(
                QStringLiteral("^") + QRegularExpression::escape(day + serial) + QStringLiteral("_\\d{4}")
                + QRegularExpression::escape(stamp) + QStringLiteral("([+-]\\d{4})?\\.pdf$")));
            QVERIFY2(named.size() == alike, qPrintable(stamp + QStringLiteral(" in ") + reports.join(", ")));
            for (const QString &report : named) {
                const QString text = PdfCheck::LayoutText(m_home + QLatin1Char('/') + report);
                QVERIFY2(text.contains(serial), qPrintable(report));
                QVERIFY2(text.contains(local.toString(QStringLiteral("hh:mm:ss"))), qPrintable(report + QLatin1Char('\n') + text));
            }
        }
    }

    // The same medium taken out and put back at the same place keeps its
    // device and inode numbers, as a FAT stick can: the volume mounted again
    // is a new plug, read and saved again. A running logger's memory growing
    // under the same mount stays the record it was.
    void memoryRemountedOrGrown_data()
    {
        QTest::addColumn<bool>("remounted");
        QTest::newRow("mounted again, same file numbers") << true;
        QTest::newRow("grown under the same mount") << false;
    }
    void memoryRemountedOrGrown()
    {
        QFETCH(bool, remounted);
        SaveDataFiles(TestKit::Home() + QStringLiteral("/saved"), Automation::TimeStampNames);
        const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Lcd);
        const QString medium = TestKit::Home() + QStringLiteral("/medium");
        QDir().mkpath(medium);
        {
            QFile memory(medium + QLatin1Char('/') + QLatin1String(volume.file));
            const QByteArray image = FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000);
            QVERIFY(memory.open(QIODevice::WriteOnly) && memory.write(image) == image.size());
        }
        const FakeVolume at = m_volumes->Plug(QLatin1String(volume.label));
        auto mount = std::make_unique<BindMount>(medium, at.Path());
        if (!mount->Holds())
            QSKIP("this machine lets the test mount nothing");
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        const quint64 first = App()->m_loggers.at(0).recordId;
        Pump();
        QCOMPARE(SavedSerials(m_home).size(), 1);

        Clock::Advance(5);
        if (remounted) {
            // Out and in again between two ticks, while the window was busy.
            mount.reset();
            mount = std::make_unique<BindMount>(medium, at.Path());
            QVERIFY(mount->Holds());
        }
        QVERIFY(at.Write(QLatin1String(volume.file), FamilyImages::Recording(LoggerType::q4Lcd, 30, 2500)));
        Tick();
        Tick();
        Pump();

        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.at(0).recordId != first, remounted);
        if (remounted) {
            QCOMPARE(App()->m_loggers.at(0).m_driver->RecordCountField(), 30);
            QCOMPARE(SavedSerials(m_home).size(), 2);
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestUnattendedWork)
#include "tst_unattendedwork.moc"
