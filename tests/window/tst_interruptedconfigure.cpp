// A program ended in the middle of a run that writes a logger (killed, crashed,
// the power lost), then started again: the logger holds what the run wrote,
// and the audit trail holds the run's line. Each run goes in a child of this
// test (see kit/savechild.h) with user administration on and korvo logged in,
// killed at each write and sync that reaches the logger's volume; a second
// child is the program started again on the same home folder.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"

#include "app/unfinishedwrite.h"
#include "kit/envguard.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "service/production/cproduction.h"
#include "kit/leftlock.h"
#include "kit/savechild.h"

#include <QDirIterator>
#include <QLabel>
#include <QStatusBar>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

namespace {

const QDateTime &Now()
{
    static const QDateTime now(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
    return now;
}

// The window, logged in as korvo, with the logger plugged and detected: the
// objects the run needs stay alive with the returned save.
struct Bench {
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Plug> plug;
};

std::shared_ptr<Bench> OpenBench(const QByteArray &image)
{
    auto bench = std::make_shared<Bench>();
    bench->window = WindowWithUsers();
    if (!bench->window)
        return nullptr;
    AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
    bench->window->UserAdminLogin();
    TestKit::Prompts().Clear();
    bench->window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
    bench->window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
    bench->plug = std::make_unique<Plug>(Now());
    UseTemplate(TemplateBytes());
    if (!Detect(bench->window.get(), bench->plug->volume, image))
        return nullptr;
    return bench;
}

// The logger's memory file as the run finds it: recording for the start/stop
// button (which then sends the stop command), ready for a configuration.
QByteArray PluggedImage(const QString &run)
{
    if (run != QLatin1String("start/stop"))
        return MemoryImage();
    Bytes image;
    return image.Raw(0, MemoryImage()).U32LE(8, 0x0001);
}

// What the window tells of the run: the failure beside the progress bar and
// the status bar's message.
QString Told(MainWindow *window)
{
    const auto *label = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
    return (label ? label->text() : QString()) + QStringLiteral(" | ") + window->statusBar()->currentMessage();
}

// The run: the window's action on the bench opened for it.
SaveChild::Prepare Clicks(const QString &run, void (MainWindow::*action)())
{
    return [run, action](const QString &, int) {
        std::shared_ptr<Bench> bench = OpenBench(PluggedImage(run));
        // A stop is not answered; the record holds the state its file says.
        if (bench && run == QLatin1String("start/stop")) {
            bench->plug->logger.answer = false;
            bench->window->m_mainApp->m_loggers[0].statusFlags = 0x0001;
        }
        return SaveChild::Save([bench, action](QString *error) {
            if (!bench) {
                *error = QStringLiteral("no bench");
                return false;
            }
            (bench->window.get()->*action)();
            *error = Told(bench->window.get());
            return true;
        });
    };
}

// The production bench below the child's home: korvo logged in, q4Lcd
// loggers configured from a template and given the serial the operator typed
// (typed empty: the one the Enable box offers); the run the detection tick
// starts on a logger of serial own, stepped until the bench is idle.
SaveChild::Prepare Produces(const QString &typed, const QByteArray &own)
{
    return [typed, own](const QString &folder, int) {
        auto bench = std::make_shared<Bench>();
        bench->window = WindowWithUsers();
        if (!bench->window)
            return SaveChild::Save();
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        bench->window->UserAdminLogin();
        TestKit::Prompts().Clear();
        MainWindow *window = bench->window.get();
        settingStruct &settings = window->m_mainApp->m_settings;
        settings.flagAutoUpgradeDisable = true;
        settings.timeZone = QStringLiteral("Europe/Berlin");
        settings.HomePath = folder + QStringLiteral("/data");
        settings.subFolder = 0;
        settings.prodPath = folder + QStringLiteral("/data/2026/Batch7");
        const QString templatePath = folder + QStringLiteral("/data/bench.vxl");
        UseTemplate(TemplateBytes());
        Cq4Lcd driver(window->m_mainApp);
        Q4LcdImage::Load(&driver, MemoryImage("XQ8A0001", "Bench template"));
        if (!QDir().mkpath(settings.prodPath) || !driver.SetPasswordField(QStringLiteral("Tp1"))
            || !driver.SaveLoggerFile(templatePath))
            return SaveChild::Save();
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodTemplate = templatePath;
        settings.prodStatus = ProdStatus::Configure | ProdStatus::SerialNumber;
        window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        window->UpdateControls();
        if (!typed.isEmpty()) {
            window->ui->m_lineEditProdSerial->setText(typed);
            emit window->ui->m_lineEditProdSerial->editingFinished();
        }
        window->ui->m_checkBoxProdStressTestEnable->click();
        return SaveChild::Save([bench, own](QString *error) {
            MainWindow *window = bench->window.get();
            bench->plug = std::make_unique<Plug>(Now());
            if (!bench->plug->volume.Write(QStringLiteral("LOG00001.VXL"), MemoryImage(own))
                || !bench->plug->volume.Write(QStringLiteral("CMD.TXT"), bench->plug->logger.Answer())) {
                *error = QStringLiteral("no logger");
                return false;
            }
            QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
            CProduction *production = window->m_mainApp->m_production;
            for (int tick = 0; tick < 600 && production->Step() != 0; ++tick) {
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
                QMetaObject::invokeMethod(window, "Timer", Qt::DirectConnection);
                QTest::qWait(2);
            }
            *error = production->Step() != 0 ? QStringLiteral("the run did not end")
                                              : window->ui->m_labelProdInfo->text() + QStringLiteral(" | ")
                                                    + Told(window);
            return production->Step() == 0;
        });
    };
}

QHash<QString, SaveChild::Prepare> Runs()
{
    QHash<QString, SaveChild::Prepare> runs;
    runs.insert(QStringLiteral("configure"),
                Clicks(QStringLiteral("configure"), &MainWindow::on_m_actionProgramLogger_triggered));
    runs.insert(QStringLiteral("start/stop"),
                Clicks(QStringLiteral("start/stop"), &MainWindow::on_m_pushButtonStartStopLogger_clicked));
    // The same, by a user whose name holds a soft hyphen (pasted into the
    // user editor with the name).
    runs.insert(QStringLiteral("configure, hyphen"), [](const QString &, int) {
        std::shared_ptr<Bench> bench = OpenBench(PluggedImage(QStringLiteral("configure")));
        if (bench) {
            CUserAdmin *admin = bench->window->m_mainApp->m_userAdmin;
            admin->m_users[admin->m_loggedUser].firstName = QStringLiteral("First\u00adkorvo");
        }
        return SaveChild::Save([bench](QString *error) {
            if (!bench) {
                *error = QStringLiteral("no bench");
                return false;
            }
            bench->window->on_m_actionProgramLogger_triggered();
            return true;
        });
    });
    // The production bench gives XQ0001 typed by the operator; started again,
    // the operator types XQ0001 once more.
    runs.insert(QStringLiteral("production"), Produces(QStringLiteral("XQ0001"), "XQ8A0001"));
    runs.insert(QStringLiteral("production, typed again"), Produces(QStringLiteral("XQ0001"), "XQ8A0002"));
    // The program started again: its window made, nobody logged in.
    runs.insert(QStringLiteral("restart"), [](const QString &, int) {
        return SaveChild::Save([](QString *) {
            MakeWindow();
            return true;
        });
    });
    // The same in a container or sandbox, where every start gets the same
    // process id: the locks the killed run left name this start's.
    runs.insert(QStringLiteral("restart, same id"), [](const QString &, int) {
        const QDir records(UnfinishedWrite::Folder());
        for (const QString &name : records.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden))
            TestKit::LeaveLockOfThisProcess(records.filePath(name));
        return SaveChild::Save([](QString *) {
            MakeWindow();
            return true;
        });
    });
    return runs;
}

// The entries of every day of the trail in folder's users folder: message and user.
QList<QPair<QString, QString>> Trail(const QString &folder)
{
    QList<QPair<QString, QString>> entries;
    QDirIterator days(folder + QStringLiteral("/.VexloManagerUA"), {QStringLiteral(".VexloManagerAudit-*.txt")},
                      QDir::Files | QDir::Hidden);
    while (days.hasNext()) {
        const QByteArray bytes = ReadBytes(days.next());
        for (const QString &entry : QString::fromUtf8(bytes).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
            entries.append({entry.section(QLatin1Char('\n'), 1),
                            entry.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" - User: "), 1)});
    }
    return entries;
}

// The run's lines: those naming the logger, but for its detection's.
QStringList RunLines(const QList<QPair<QString, QString>> &trail)
{
    QStringList lines;
    for (const auto &entry : trail)
        if (entry.first.contains(QLatin1String("XQ8A0001")) && !entry.first.startsWith(QLatin1String("Download: ")))
            lines << entry.first + QStringLiteral(" (") + entry.second + QLatin1Char(')');
    return lines;
}

// The lines of runs that write a logger: those beginning with one of prefixes,
// with their user.
QStringList LinesOf(const QList<QPair<QString, QString>> &trail, const QStringList &prefixes)
{
    QStringList lines;
    for (const auto &entry : trail)
        for (const QString &prefix : prefixes)
            if (entry.first.startsWith(prefix)) {
                lines << entry.first + QStringLiteral(" (") + entry.second + QLatin1Char(')');
                break;
            }
    return lines;
}

// Did the run reach the logger: its command file or its memory file (plugged
// as image) changed, or its PDF is there.
bool LoggerWritten(const QString &volumes, const QByteArray &image, bool commands = true)
{
    QDirIterator it(volumes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        const QByteArray bytes = ReadBytes(path);
        if ((commands && name == QLatin1String("CMD.TXT") && !bytes.isEmpty()) || name == QLatin1String("LOG00001.PDF")
            || (name == QLatin1String("LOG00001.VXL") && bytes != image))
            return true;
    }
    return false;
}

}  // namespace

class TestInterruptedConfigure : public QObject
{
    Q_OBJECT

private:
    // Runs the child run, killed as asked, with the fake volumes below
    // folder/volumes (counted there, or below countIn when given).
    static SaveChild::Outcome RunChild(const QString &run, const QString &folder, const SaveChild::KillAt &kill = {},
                                       const QString &countIn = QString(), const FailAt::Spec &fail = {})
    {
        const QString volumes = folder + QStringLiteral("/volumes");
        QDir().mkpath(volumes);
        auto restore = TestKit::RestoreEnvironmentLater("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(volumes));
        return SaveChild::Run(run, folder, 0, kill, 0, countIn.isEmpty() ? volumes : countIn, fail);
    }

private slots:
    // Each row: the run, and the kind of call it is killed at; the run is
    // killed at each such call in turn. Whenever the logger was written, the
    // program started again puts the run's failure line into the trail, once,
    // under the user who ran it; a run never killed keeps its own line only,
    // and one killed before it wrote the logger gets no other.
    void restartRecordsTheRun_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("line");
        QTest::newRow("configure, write") << "configure" << "write" << "Configure failed: XQ8A0001";
        QTest::newRow("configure, sync") << "configure" << "sync" << "Configure failed: XQ8A0001";
        QTest::newRow("start/stop, write") << "start/stop" << "write" << "Start/Stop failed: XQ8A0001";
        QTest::newRow("start/stop, sync") << "start/stop" << "sync" << "Start/Stop failed: XQ8A0001";
    }
    void restartRecordsTheRun()
    {
        QFETCH(QString, run);
        QFETCH(QString, call);
        QFETCH(QString, line);
        const QString user = QStringLiteral(" (Firstkorvo Lastkorvo)");
        long calls = 0;
        {
            QTemporaryDir whole;
            const SaveChild::Outcome outcome = RunChild(run, whole.path());
            QVERIFY2(outcome.saved, qPrintable(outcome.error));
            calls = outcome.calls.value(call);
            QVERIFY(calls > 0);
            const QStringList lines = RunLines(Trail(whole.path()));
            QVERIFY2(lines.size() == 1, qPrintable(lines.join(QStringLiteral(" | "))));
            QVERIFY(!lines.at(0).startsWith(line));
            RunChild(QStringLiteral("restart"), whole.path());
            QCOMPARE(RunLines(Trail(whole.path())), lines);
        }
        int written = 0;
        for (long at = 1; at <= calls; ++at) {
            QTemporaryDir dir;
            const SaveChild::Outcome outcome = RunChild(run, dir.path(), {call, at});
            if (!outcome.killed)
                continue;  // a call the run makes only sometimes
            const bool reached = LoggerWritten(dir.filePath(QStringLiteral("volumes")), PluggedImage(run));
            written += reached ? 1 : 0;
            QVERIFY2(RunLines(Trail(dir.path())).isEmpty(), qPrintable(QString::number(at)));
            QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
            // A run killed at its first write, before a byte reached the
            // logger, may be recorded as failed too.
            const QStringList expected = reached || !RunLines(Trail(dir.path())).isEmpty() ? QStringList{line + user}
                                                                                         : QStringList();
            QVERIFY2(RunLines(Trail(dir.path())) == expected,
                     qPrintable(QStringLiteral("killed at %1 %2: %3").arg(call).arg(at)
                                    .arg(RunLines(Trail(dir.path())).join(QStringLiteral(" | ")))));
            // Recorded once: a further start adds nothing.
            QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
            QCOMPARE(RunLines(Trail(dir.path())), expected);
        }
        QVERIFY(written > 0);
    }

    // The program started again with the process id of the run killed in its
    // writes, as in a container or a sandbox: the run's lock is taken for the
    // killed program's, and its failure line goes into the trail, once.
    void restartWithTheSameIdRecordsTheRun_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("line");
        QTest::newRow("configure") << "configure" << "Configure failed: XQ8A0001";
        QTest::newRow("start/stop") << "start/stop" << "Start/Stop failed: XQ8A0001";
    }
    void restartWithTheSameIdRecordsTheRun()
    {
        QFETCH(QString, run);
        QFETCH(QString, line);
        const QString records = QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished");
        bool reached = false;
        for (long at = 1; at <= 8 && !reached; ++at) {
            QTemporaryDir dir;
            if (!RunChild(run, dir.path(), {QStringLiteral("write"), at}).killed)
                continue;
            reached = LoggerWritten(dir.filePath(QStringLiteral("volumes")), PluggedImage(run));
            if (!reached)
                continue;
            QVERIFY(!QDir(dir.path() + records).entryList({QStringLiteral("*.lock")}, QDir::Files).isEmpty());
            QVERIFY(RunChild(QStringLiteral("restart, same id"), dir.path()).saved);
            QCOMPARE(RunLines(Trail(dir.path())), QStringList{line + QStringLiteral(" (Firstkorvo Lastkorvo)")});
            QVERIFY(RunChild(QStringLiteral("restart, same id"), dir.path()).saved);
            QCOMPARE(RunLines(Trail(dir.path())), QStringList{line + QStringLiteral(" (Firstkorvo Lastkorvo)")});
        }
        QVERIFY(reached);
    }

    // The run killed once its own line is in the trail, before its record
    // went (the record's removal, then its lock's, are the run's last
    // unlinks in the records' folder): the program started again adds
    // nothing, the run is recorded once, with its own line.
    void restartKeepsTheOwnLineOnly_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("configure") << "configure";
        QTest::newRow("configure, a name with a soft hyphen") << "configure, hyphen";
        QTest::newRow("start/stop") << "start/stop";
    }
    void restartKeepsTheOwnLineOnly()
    {
        QFETCH(QString, run);
        const QString records = QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished");
        QTemporaryDir whole;
        const SaveChild::Outcome outcome = RunChild(run, whole.path(), {}, whole.path() + records);
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        const long unlinks = outcome.calls.value(QStringLiteral("unlink"));
        QVERIFY(unlinks >= 2);
        const QStringList lines = RunLines(Trail(whole.path()));
        QCOMPARE(lines.size(), 1);

        QTemporaryDir dir;
        QVERIFY(RunChild(run, dir.path(), {QStringLiteral("unlink"), unlinks - 1}, dir.path() + records).killed);
        QCOMPARE(RunLines(Trail(dir.path())), lines);
        QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
        QCOMPARE(RunLines(Trail(dir.path())), lines);
    }

    // The program started again after a run killed in its writes is itself
    // killed once it wrote the run's failure line, before the record went:
    // the next start adds no second one.
    void restartKilledAfterTheLineAddsNoOther()
    {
        const QString records = QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished");
        const QString line = QStringLiteral("Configure failed: XQ8A0001 (Firstkorvo Lastkorvo)");
        const SaveChild::KillAt inTheWrites{QStringLiteral("write"), 2};
        QTemporaryDir whole;
        QVERIFY(RunChild(QStringLiteral("configure"), whole.path(), inTheWrites).killed);
        const SaveChild::Outcome restart = RunChild(QStringLiteral("restart"), whole.path(), {}, whole.path() + records);
        QVERIFY(restart.saved);
        QCOMPARE(RunLines(Trail(whole.path())), QStringList{line});
        const long unlinks = restart.calls.value(QStringLiteral("unlink"));
        QVERIFY(unlinks >= 2);

        QTemporaryDir dir;
        QVERIFY(RunChild(QStringLiteral("configure"), dir.path(), inTheWrites).killed);
        QVERIFY(RunChild(QStringLiteral("restart"), dir.path(), {QStringLiteral("unlink"), unlinks - 1},
                         dir.path() + records)
                    .killed);
        QCOMPARE(RunLines(Trail(dir.path())), QStringList{line});
        QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
        QCOMPARE(RunLines(Trail(dir.path())), QStringList{line});
    }

    // The same logger configured again and again, in a day's trail that
    // also holds another program's bytes that are not UTF-8; the last run is
    // killed in the trail's last write, before its own line is whole: the
    // earlier runs' lines do not make it look recorded, the next start adds
    // the line the run was writing (it had written the whole logger), once.
    void laterRunKilledInItsLine()
    {
        const QString users = QStringLiteral("/.VexloManagerUA");
        // Another program's entry, in Latin-1, in every day file of the trail.
        const auto foreignEntry = [users](const QString &home) {
            QDirIterator days(home + users, {QStringLiteral(".VexloManagerAudit-*.txt")}, QDir::Files | QDir::Hidden);
            while (days.hasNext()) {
                QFile file(days.next());
                if (!file.open(QIODevice::Append)
                    || file.write("01/01/26 00:00:00 CET - User: " + QByteArray(1000, '\xfc') + "\nLogin\n\n") <= 0)
                    return false;
            }
            return true;
        };
        // How many entries of the trail hold message.
        const auto entries = [users](const QString &home, const QString &message) {
            int count = 0;
            QDirIterator days(home + users, {QStringLiteral(".VexloManagerAudit-*.txt")}, QDir::Files | QDir::Hidden);
            while (days.hasNext())
                count += int(ReadBytes(days.next()).count(("\n" + message + "\n\n").toUtf8()));
            return count;
        };
        const QString done = QStringLiteral("Configure: XQ8A0001");
        const QString failed = QStringLiteral("Configure failed: XQ8A0001");
        QTemporaryDir whole;
        QVERIFY(RunChild(QStringLiteral("configure"), whole.path()).saved);
        const SaveChild::Outcome outcome =
            RunChild(QStringLiteral("configure"), whole.path(), {}, whole.path() + users);
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        const long writes = outcome.calls.value(QStringLiteral("write"));
        QVERIFY(writes > 0);

        QTemporaryDir dir;
        QVERIFY(RunChild(QStringLiteral("configure"), dir.path()).saved);
        QVERIFY(foreignEntry(dir.path()));
        QVERIFY(RunChild(QStringLiteral("configure"), dir.path()).saved);
        QCOMPARE(entries(dir.path(), done), 2);
        QVERIFY(RunChild(QStringLiteral("configure"), dir.path(), {QStringLiteral("write"), writes},
                         dir.path() + users)
                    .killed);
        QCOMPARE(entries(dir.path(), done), 2);
        QCOMPARE(entries(dir.path(), failed), 0);
        QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
        QCOMPARE(entries(dir.path(), done), 3);
        QCOMPARE(entries(dir.path(), failed), 0);
        QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
        QCOMPARE(entries(dir.path(), done), 3);
        QCOMPARE(entries(dir.path(), failed), 0);
    }

    // A run that wrote the whole logger, killed in the write of its own line
    // into the trail: the next start records the line the run was writing,
    // under the user who ran it, once, and no failure.
    void killedInItsOwnLineIsRecordedAsItEnded_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("configure") << "configure";
        QTest::newRow("start/stop") << "start/stop";
    }
    void killedInItsOwnLineIsRecordedAsItEnded()
    {
        QFETCH(QString, run);
        const QString users = QStringLiteral("/.VexloManagerUA");
        QTemporaryDir whole;
        const SaveChild::Outcome outcome = RunChild(run, whole.path(), {}, whole.path() + users);
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        QCOMPARE(RunLines(Trail(whole.path())).size(), 1);
        const long writes = outcome.calls.value(QStringLiteral("write"));
        QVERIFY(writes > 0);

        // The run's entry as the trail holds it, its user's name ending the
        // line before it; the cut entry the kill left stands before it.
        const QString line = RunLines(Trail(whole.path())).constFirst();
        const QString message = line.left(line.indexOf(QStringLiteral(" (")));
        const QByteArray entry = (QStringLiteral("Firstkorvo Lastkorvo\n") + message + QStringLiteral("\n\n")).toUtf8();
        const auto count = [](const QString &home, const QByteArray &what) {
            int found = 0;
            QDirIterator days(home + QStringLiteral("/.VexloManagerUA"), {QStringLiteral(".VexloManagerAudit-*.txt")},
                              QDir::Files | QDir::Hidden);
            while (days.hasNext())
                found += int(ReadBytes(days.next()).count(what));
            return found;
        };
        QVERIFY(!message.contains(QLatin1String("failed")));
        QCOMPARE(count(whole.path(), entry), 1);

        QTemporaryDir dir;
        QVERIFY(RunChild(run, dir.path(), {QStringLiteral("write"), writes}, dir.path() + users).killed);
        QVERIFY(LoggerWritten(dir.filePath(QStringLiteral("volumes")), PluggedImage(run)));
        QCOMPARE(count(dir.path(), entry), 0);
        for (int start = 0; start < 2; ++start) {
            QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
            QCOMPARE(count(dir.path(), entry), 1);
            QCOMPARE(count(dir.path(), "failed"), 0);
            // An entry of its own after the one the kill cut, as a reader of
            // the trail finds it.
            QCOMPARE(RunLines(Trail(dir.path())).count(line), 1);
        }
    }

    // A production run killed once it claimed its serial, before the claim
    // was confirmed, or once the serial was stored as given, before the
    // logger's write; the program started again and the operator types the
    // serial again: the bench takes it for given, whether the killed run
    // reached its logger or not, and produces the next logger with another.
    void productionKilledAfterTheClaim_data()
    {
        QTest::addColumn<QString>("place");  // the calls counted below it: "claims" or "settings"
        QTest::addColumn<QString>("call");
        QTest::newRow("claim made, not confirmed") << "claims" << "sync";
        QTest::newRow("serial stored as given") << "settings" << "renamed";
    }
    void productionKilledAfterTheClaim()
    {
        QFETCH(QString, place);
        QFETCH(QString, call);
        QTemporaryDir dir;
        const QString claims = dir.filePath(QStringLiteral("data/2026/.VexloManagerSerials"));
        const QString settings = dir.filePath(QStringLiteral(".config/Vexlo"));
        const QString volumes = dir.filePath(QStringLiteral("volumes"));
        const SaveChild::Outcome killed = RunChild(QStringLiteral("production"), dir.path(), {call, 1},
                                                   place == QLatin1String("claims") ? claims : settings);
        QVERIFY2(killed.killed, qPrintable(killed.error));
        QCOMPARE(QDir(claims).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("XQ0001")});
        // The killed run's logger: the only one left plugged.
        QByteArrayList held;
        QDirIterator it(volumes, {QStringLiteral("LOG00001.VXL")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray field = ReadBytes(it.next()).mid(181, 17);
            held << field.left(field.indexOf('\0'));
        }
        QCOMPARE(held.size(), 1);
        const SaveChild::Outcome again = RunChild(QStringLiteral("production, typed again"), dir.path());
        QVERIFY2(again.saved, qPrintable(again.error));
        // The second run's line: the serial its logger got.
        const QStringList lines = QString::fromUtf8(ReadBytes(dir.filePath(QStringLiteral(
                                                        "data/2026/Batch7/VexloManagerAdmin_2026.csv"))))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                                      .mid(1);
        qInfo().noquote() << "killed run's logger:" << held.first() << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 1);
        const QString second = lines.first().section(QLatin1Char(';'), 2, 2);
        QVERIFY2(second != QLatin1String("XQ0001"), qPrintable(lines.first()));
        QVERIFY2(QString::fromLatin1(held.first()) != second, qPrintable(lines.first()));
    }

    // The records' folder cannot be made (a file, a FIFO or a link to nowhere
    // at its name, or the disk refuses to make it), the record's lock file
    // cannot be made, or the disk does not confirm the record (its sync
    // refused): the run writes nothing to the logger; a configuration is
    // recorded as failed, a start/stop refused before its write, as its other
    // refusals, gets no line. The window says why, with the disk's reason
    // where the disk refused.
    void noRecordNoWrite_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("error");  // the disk's answer, 0 for none
        QList<QPair<QString, int>> places{
            {QStringLiteral("file"), 0},
            {QStringLiteral("fifo"), 0},
            {QStringLiteral("link"), 0},
        };
        for (const char *place : {"folder refused", "lock refused", "write refused", "sync refused", "rename refused"})
            for (const int error : {EIO, ENOSPC, EROFS})
                places.append({QString::fromLatin1(place), error});
        for (const auto &[place, error] : places) {
            const QByteArray name = error ? place.toLatin1() + ", " + QByteArray(std::strerror(error)) : place.toLatin1();
            QTest::addRow("configure, %s", name.constData())
                << "configure" << "Configure failed: XQ8A0001" << place << error;
            QTest::addRow("start/stop, %s", name.constData()) << "start/stop" << "" << place << error;
            // The production bench's configure step, on the serial typed. The
            // bench's own settings changes have made the records' folder by then.
            if (place != QLatin1String("folder refused"))
                QTest::addRow("production, %s", name.constData())
                    << "production" << "Configure failed: XQ0001" << place << error;
        }
    }
    void noRecordNoWrite()
    {
        QFETCH(QString, run);
        QFETCH(QString, line);
        QFETCH(QString, place);
        QFETCH(int, error);
        QTemporaryDir dir;
        const QString records = dir.filePath(QStringLiteral(".local/share/Vexlo/VexloManager/Unfinished"));
        QVERIFY(QDir().mkpath(QFileInfo(records).path()));
        const QString errorName = error == ENOSPC ? QStringLiteral("ENOSPC")
                                  : error == EROFS ? QStringLiteral("EROFS")
                                                   : QStringLiteral("EIO");
        FailAt::Spec fail;
        if (place.endsWith(QLatin1String(" refused")) && place != QLatin1String("folder refused")
            && place != QLatin1String("lock refused"))
            fail = {place.section(QLatin1Char(' '), 0, 0), QStringLiteral("every"), errorName, records};
        else if (place == QLatin1String("folder refused"))
            fail = {QStringLiteral("mkdir"), QStringLiteral("every"), errorName, records};
        else if (place == QLatin1String("lock refused")) {
            QVERIFY(QDir().mkpath(records));
            fail = {QStringLiteral("create"), QStringLiteral("every"), errorName, records};
        } else if (place == QLatin1String("file"))
        {
            QFile file(records);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        }
        else if (place == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(records).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere/deeper")), records));
        const SaveChild::Outcome outcome = RunChild(run, dir.path(), {}, QString(), fail);
        QVERIFY(fail.Empty() || outcome.failed > 0);
        QVERIFY(!LoggerWritten(dir.filePath(QStringLiteral("volumes")), PluggedImage(run)));
        QCOMPARE(LinesOf(Trail(dir.path()), {QStringLiteral("Configure"), QStringLiteral("Start/Stop")}),
                 line.isEmpty() ? QStringList() : QStringList{line + QStringLiteral(" (Firstkorvo Lastkorvo)")});
        QVERIFY2(outcome.error.contains(QStringLiteral("could not be recorded")), qPrintable(outcome.error));
        if (error)
            QVERIFY2(outcome.error.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(outcome.error));
        if (QFileInfo(records).isDir())
            QCOMPARE(QDir(records).entryList({QStringLiteral("*.json*")}, QDir::Files | QDir::Hidden), QStringList());
        qInfo().noquote() << QTest::currentDataTag() << "|" << outcome.error;
    }

    // A run killed in the store of its own record, before any write to the
    // logger, or in a later change of that record (the note of its own line,
    // its removal), at each write, sync, rename (before and after it),
    // second name and removal made in the records' folder: the program
    // started again records the run once, under the user who ran it, as it
    // ended: its own line when the run came as far as writing it, else its
    // failure line, which a run killed before it wrote the logger may get
    // too; a run that never came as far as its record gets none. No record
    // is left, and a further start adds nothing.
    void killedInItsRecord_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("failure");
        // Every kind of call for the configuration; the start/stop and the
        // production step store the same record: a kill in its writes and
        // just after its naming.
        for (const char *call : {"write", "sync", "rename", "renamed", "link", "unlink"})
            QTest::addRow("configure, %s", call) << "configure" << call << "Configure failed: XQ8A0001";
        for (const char *call : {"write", "renamed"}) {
            QTest::addRow("start/stop, %s", call) << "start/stop" << call << "Start/Stop failed: XQ8A0001";
            QTest::addRow("production, %s", call) << "production" << call << "Configure failed: XQ0001";
        }
    }
    void killedInItsRecord()
    {
        QFETCH(QString, run);
        QFETCH(QString, call);
        QFETCH(QString, failure);
        const QString folder = QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished");
        const QStringList prefixes{QStringLiteral("Configure"), QStringLiteral("Start/Stop")};
        const QString user = QStringLiteral(" (Firstkorvo Lastkorvo)");
        const auto counting = [&folder](const QString &home) {
            return FailAt::Spec{QStringLiteral("none"), QStringLiteral("every"), QStringLiteral("EIO"), home + folder};
        };
        long calls = 0;
        QStringList own;
        {
            QTemporaryDir whole;
            QVERIFY(QDir().mkpath(whole.path() + folder));
            const SaveChild::Outcome outcome =
                RunChild(run, whole.path(), {}, whole.path() + folder, counting(whole.path()));
            QVERIFY2(outcome.saved, qPrintable(outcome.error));
            calls = outcome.calls.value(call == QLatin1String("renamed") ? QStringLiteral("rename") : call);
            own = LinesOf(Trail(whole.path()), prefixes);
            QCOMPARE(own.size(), 1);
            QVERIFY(!own.constFirst().contains(QLatin1String("failed")));
        }
        if (calls == 0)
            QSKIP("the run makes no such call in its records' folder");
        for (long at = 1; at <= calls; ++at) {
            QTemporaryDir dir;
            QVERIFY(QDir().mkpath(dir.path() + folder));
            const SaveChild::Outcome outcome =
                RunChild(run, dir.path(), {call, at}, dir.path() + folder, counting(dir.path()));
            if (!outcome.killed)
                continue;  // a call the run makes only sometimes
            // The production bench reads the logger's state through its
            // command file before the configure step: only its memory file or
            // template tell that the configuration went out.
            const bool reached = LoggerWritten(dir.filePath(QStringLiteral("volumes")), PluggedImage(run),
                                               run != QLatin1String("production"));
            const QStringList killed = LinesOf(Trail(dir.path()), prefixes);
            for (int start = 0; start < 2; ++start) {
                QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
                const QStringList lines = LinesOf(Trail(dir.path()), prefixes);
                const QString said = QStringLiteral("killed at %1 %2 (logger %3): %4")
                                         .arg(call)
                                         .arg(at)
                                         .arg(reached ? QStringLiteral("written") : QStringLiteral("untouched"))
                                         .arg(lines.join(QStringLiteral(" | ")));
                if (reached)
                    QVERIFY2(lines == own || lines == QStringList{failure + user}, qPrintable(said));
                else
                    QVERIFY2(lines.isEmpty() || lines == QStringList{failure + user}, qPrintable(said));
                // A line the killed run wrote itself stays the only one.
                if (!killed.isEmpty())
                    QVERIFY2(lines == killed, qPrintable(said));
                QCOMPARE(QDir(dir.path() + folder).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden),
                         QStringList());
            }
        }
    }
};

VEXLO_SAVECHILD_TEST_MAIN(TestInterruptedConfigure, Runs, [](bool) {
    PasswordHash::SetIterations(1000);
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    Clock::SetNow(Now());
})

#include "tst_interruptedconfigure.moc"
