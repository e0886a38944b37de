// A program killed in the middle of an automatic save with a user logged in,
// then started again: every file in the home folder has its trail line, and
// every line owed to a trail that refused it comes in, each once. The save
// runs in a child of this test (see kit/savechild.h), killed as a row says; a
// second child is the program started again on the same home folder.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "app/unfinishedwrite.h"
#include "kit/envguard.h"
#include "kit/readonlypath.h"
#include "kit/savechild.h"
#include "loggers/familyimages.h"

#include <QDirIterator>

#include <csignal>
#include <unistd.h>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime &Now()
{
    static const QDateTime now(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
    return now;
}

// The window logged in as korvo, saving the data file of each logger read in
// folder/saved, with a q4Lcd logger plugged and read.
struct Bench {
    std::unique_ptr<FakeVolumes> volumes;
    std::unique_ptr<MainWindow> window;
};

std::shared_ptr<Bench> OpenBench(const QString &folder, quint16 outputs = 0)
{
    auto bench = std::make_shared<Bench>();
    bench->volumes = std::make_unique<FakeVolumes>();
    bench->window = WindowWithUsers();
    if (!bench->window || !LogIn(bench->window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")))
        return nullptr;
    HoldTimers(bench->window.get());
    TestKit::Prompts().Clear();
    CMainApp *app = bench->window->m_mainApp;
    app->m_settings.flagAutoUpgradeDisable = true;
    app->m_settings.HomePath = folder + QStringLiteral("/saved");
    app->m_settings.subFolder = 0;
    app->m_settings.automtion = Automation::SaveData | outputs;
    QDir().mkpath(app->m_settings.HomePath);
    const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Lcd);
    bench->volumes->Plug(QLatin1String(volume.label))
        .Write(QLatin1String(volume.file), FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
    QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    if (app->m_loggers.size() != 1)
        return nullptr;
    return bench;
}

void Pump(MainWindow *window)
{
    QMetaObject::invokeMethod(window, "Timer", Qt::DirectConnection);
}

QHash<QString, SaveChild::Prepare> Runs()
{
    QHash<QString, SaveChild::Prepare> runs;
    // The window's next pass saves the logger read.
    runs.insert(QStringLiteral("automatic save"), [](const QString &folder, int) {
        std::shared_ptr<Bench> bench = OpenBench(folder);
        return SaveChild::Save([bench](QString *error) {
            if (!bench) {
                *error = QStringLiteral("no bench");
                return false;
            }
            Pump(bench->window.get());
            return true;
        });
    });
    // The same while the day's trail refuses its lines, which are owed; the
    // program is killed before the trail takes them again. With the logout,
    // the session also ends by itself before then: the automatic logout's
    // line is owed after the save's.
    const auto refusingTrail = [](bool logout) {
        return [logout](const QString &folder, int) {
            std::shared_ptr<Bench> bench = OpenBench(folder);
            return SaveChild::Save([bench, logout](QString *error) {
                if (!bench) {
                    *error = QStringLiteral("no bench");
                    return false;
                }
                CUserAdmin *admin = bench->window->m_mainApp->m_userAdmin;
                {
                    ReadOnlyPath locked(admin->AuditFilePath(Clock::Now().date()));
                    Pump(bench->window.get());
                    if (logout) {
                        admin->m_logoutRequest = true;
                        admin->m_autoLogout = true;
                        // Nobody comes to the login.
                        Pump(bench->window.get());
                        if (admin->m_loggedUser != -1 || !TestKit::Prompts().Texts().isEmpty()) {
                            *error = QStringLiteral("the session did not end without a box");
                            return false;
                        }
                    }
                }
                ::kill(::getpid(), SIGKILL);
                return true;
            });
        };
    };
    runs.insert(QStringLiteral("automatic save, trail refusing"), refusingTrail(false));
    runs.insert(QStringLiteral("automatic logout, trail refusing"), refusingTrail(true));
    // The same with the text, CSV and report asked for too.
    runs.insert(QStringLiteral("automatic save, every output"), [](const QString &folder, int) {
        std::shared_ptr<Bench> bench =
            OpenBench(folder, Automation::SaveText | Automation::SaveCsv | Automation::SavePdf);
        return SaveChild::Save([bench](QString *error) {
            if (!bench) {
                *error = QStringLiteral("no bench");
                return false;
            }
            Pump(bench->window.get());
            return true;
        });
    });
    // Killed after the logger was read and its download recorded, before the
    // window's next pass came to save it.
    runs.insert(QStringLiteral("killed before the save"), [](const QString &folder, int) {
        std::shared_ptr<Bench> bench = OpenBench(folder);
        return SaveChild::Save([bench](QString *error) {
            if (!bench) {
                *error = QStringLiteral("no bench");
                return false;
            }
            ::kill(::getpid(), SIGKILL);
            return true;
        });
    });
    // The program started again: its window made, nobody logged in.
    runs.insert(QStringLiteral("restart"), [](const QString &, int) {
        return SaveChild::Save([](QString *) {
            MakeWindow();
            return true;
        });
    });
    return runs;
}

// The messages of every day of the trail in folder's users folder, each with
// its user: "<message> (<user>)".
QStringList Trail(const QString &folder)
{
    QStringList entries;
    QDirIterator days(folder + QStringLiteral("/.VexloManagerUA"), {QStringLiteral(".VexloManagerAudit-*.txt")},
                      QDir::Files | QDir::Hidden);
    while (days.hasNext()) {
        QFile file(days.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &entry : QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
            entries << entry.section(QLatin1Char('\n'), 1) + QStringLiteral(" (")
                           + entry.section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" - User: "), 1)
                           + QLatin1Char(')');
    }
    return entries;
}

// The trail's lines of the logger's download and files.
QStringList RunLines(const QString &folder)
{
    QStringList lines;
    for (const QString &entry : Trail(folder))
        if (entry.startsWith(QLatin1String("Download: ")) || entry.startsWith(QLatin1String("Save file"))
            || entry.startsWith(QLatin1String("Auto Logout")))
            lines << entry;
    return lines;
}

QStringList DataFiles(const QString &folder)
{
    return QDir(folder + QStringLiteral("/saved")).entryList({QStringLiteral("*.vxl")}, QDir::Files, QDir::Name);
}

}  // namespace

class TestKilledAutomaticSave : public QObject
{
    Q_OBJECT

    static SaveChild::Outcome RunChild(const QString &run, const QString &folder, const SaveChild::KillAt &kill = {})
    {
        const QString volumes = folder + QStringLiteral("/volumes");
        QDir().mkpath(volumes);
        auto restore = TestKit::RestoreEnvironmentLater("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(volumes));
        return SaveChild::Run(run, folder, 0, kill, 0, folder + QStringLiteral("/saved"));
    }

private slots:
    // Killed right before the data file is put in its place, right after,
    // between the data file and the next file, before the next file is in
    // place, before the save began, or with the lines owed to a trail that
    // refused them. The next start gives the trail what happened, once, under
    // korvo: a file's line when the file is there, its failure when it was
    // begun and is not; a second start adds nothing. No line names a file
    // that is not there.
    void restartRecordsEveryFile_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("call");  // of kit/killat.c in the home folder, none for a kill of its own
        QTest::addColumn<int>("at");        // that call's number, 0 for the last of a whole save
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("lines");  // after the download's; %1 the files' path without extension
        const QString vxl = QStringLiteral("AB123456_0001.vxl");
        QTest::newRow("before the data file is in place")
            << "automatic save" << "rename" << 0 << QStringList() << QStringList{"Save file failed: %1.vxl"};
        QTest::newRow("right after the data file is in place")
            << "automatic save" << "renamed" << 0 << QStringList{vxl} << QStringList{"Save file: %1.vxl"};
        QTest::newRow("in the data file's first write")
            << "automatic save" << "write" << 1 << QStringList() << QStringList{"Save file failed: %1.vxl"};
        QTest::newRow("between the data file and the text export")
            << "automatic save, every output" << "renamed" << 1 << QStringList{vxl}
            << QStringList{"Save file: %1.vxl"};
        QTest::newRow("before the text export is in place")
            << "automatic save, every output" << "rename" << 2 << QStringList{vxl}
            << QStringList{"Save file: %1.vxl", "Save file failed: %1.txt"};
        QTest::newRow("before the save began") << "killed before the save" << "" << 0 << QStringList() << QStringList();
        QTest::newRow("lines owed to a refusing trail")
            << "automatic save, trail refusing" << "" << 0 << QStringList{vxl} << QStringList{"Save file: %1.vxl"};
        QTest::newRow("an automatic logout's line owed to a refusing trail")
            << "automatic logout, trail refusing" << "" << 0 << QStringList{vxl}
            << QStringList{"Save file: %1.vxl", "Auto Logout"};
    }
    void restartRecordsEveryFile()
    {
        QFETCH(QString, run);
        QFETCH(QString, call);
        QFETCH(int, at);
        QFETCH(QStringList, files);
        QFETCH(QStringList, lines);
        long kill = at;
        if (!call.isEmpty() && at == 0) {
            QTemporaryDir whole;
            QDir().mkpath(whole.filePath(QStringLiteral("saved")));
            const SaveChild::Outcome outcome = RunChild(run, whole.path());
            QVERIFY2(outcome.saved, qPrintable(outcome.error));
            kill = outcome.calls.value(call == QLatin1String("renamed") ? QStringLiteral("rename") : call);
            QVERIFY(kill > 0);
        }
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(QStringLiteral("saved")));
        const SaveChild::Outcome outcome = RunChild(run, dir.path(), {call, call.isEmpty() ? 0 : kill});
        QVERIFY2(outcome.killed, qPrintable(outcome.error));
        const QString base = dir.filePath(QStringLiteral("saved/AB123456_0001"));
        QCOMPARE(DataFiles(dir.path()) + QDir(dir.filePath(QStringLiteral("saved")))
                                             .entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv"),
                                                         QStringLiteral("*.pdf")},
                                                        QDir::Files, QDir::Name),
                 files);
        // A line owed carries the time it was meant for.
        const QString owed =
            run.endsWith(QLatin1String("refusing"))
                ? QStringLiteral(" (") + Clock::Now().toString(QStringLiteral("dd/MM/yy hh:mm:ss")) + QLatin1Char(')')
                : QString();
        const QString user = QStringLiteral(" (Firstkorvo Lastkorvo)");
        QStringList expected{QStringLiteral("Download: AB123456") + user};
        for (const QString &line : std::as_const(lines))
            expected << (line.contains(QLatin1String("%1")) ? line.arg(base) : line) + owed + user;
        for (int start = 0; start < 2; ++start) {
            QVERIFY(RunChild(QStringLiteral("restart"), dir.path()).saved);
            QCOMPARE(RunLines(dir.path()), expected);
        }
        QCOMPARE(QDir(dir.filePath(QStringLiteral(".local/share/Vexlo/VexloManager/Unfinished")))
                     .entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }
};

VEXLO_SAVECHILD_TEST_MAIN(TestKilledAutomaticSave, Runs, [](bool) {
    PasswordHash::SetIterations(1000);
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    Clock::SetNow(Now());
})

#include "tst_killedautomaticsave.moc"
