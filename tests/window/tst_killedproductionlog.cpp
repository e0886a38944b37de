// A production run's line that another program's hold on the production log
// keeps back, with the program ended (killed, crashed, the power lost) while
// the line waits, while it goes into the log, or while its record is
// committed, then started again: every such line ends up in its log once. The
// bench runs in a child of this test (see kit/savechild.h), killed as a row
// says; further children are the program started again on the same home.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"

#include "app/unfinishedwrite.h"
#include "kit/envguard.h"
#include "kit/productionlog.h"
#include "kit/savechild.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/devicefile.h"
#include "service/production/cproduction.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimeZone>

#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

namespace {

const QTimeZone &Berlin()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}
const QDateTime &Now()
{
    static const QDateTime now(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
    return now;
}
// The last minute of 2026 and the first of 2027 on the bench's clock.
const QDateTime &LastMinute()
{
    static const QDateTime at(QDate(2026, 12, 31), QTime(23, 59, 0), Berlin());
    return at;
}
const QDateTime &NewYear()
{
    static const QDateTime at(QDate(2027, 1, 1), QTime(0, 0, 30), Berlin());
    return at;
}

QString ProdPath(const QString &home)
{
    return home + QStringLiteral("/data/2026/Batch7");
}
QString LogOf(const QString &home, int year)
{
    return ProdPath(home) + QStringLiteral("/VexloManagerAdmin_%1.csv").arg(year);
}

// Another program's turn on a log: the lock every append takes, held on an
// open of its own until let go (or until this process ends, however it ends).
class HeldTurn
{
public:
    explicit HeldTurn(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600))
    {
        m_holds = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~HeldTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldTurn(const HeldTurn &) = delete;
    HeldTurn &operator=(const HeldTurn &) = delete;
    bool Holds() const { return m_holds; }

private:
    int m_fd = -1;
    bool m_holds = false;
};

// The kill the parent asked for, put aside while the child's bench reaches
// the moment the row is about: the kill-at library kills nowhere until then.
QByteArray &KillAside()
{
    static QByteArray call;
    return call;
}
void PutKillAside()
{
    KillAside() = qgetenv("VEXLO_KILLAT_CALL");
    qputenv("VEXLO_KILLAT_CALL", "none");
}
// The kill-at library counts from here, with the kill asked for: the calls
// the child made before do not count.
void CountFromHere()
{
    if (!KillAside().isEmpty())
        qputenv("VEXLO_KILLAT_CALL", KillAside());
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "vexlo_killat_arm")))
        arm();
}

// About a second of the production timer, twice.
void Seconds(CProduction *production)
{
    for (int tick = 0; tick < 25; ++tick)
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
}

// The production bench below home: korvo logged in, q4Lcd loggers configured
// from a template and given the serials from XQFB0100 on.
struct Bench {
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<Plug> plug;
    std::vector<std::unique_ptr<HeldTurn>> held;
    // Done once another program has taken the log, before the next tick.
    std::function<void()> atHold;
    QString home;

    CProduction *Production() const { return window->m_mainApp->m_production; }

    bool Open(const QString &folder)
    {
        home = folder;
        window = WindowWithUsers();
        if (!window)
            return false;
        return Setup(QStringLiteral("XQFB0100"));
    }

    // The program closed and started again on the same bench, the next
    // logger to be given serial.
    bool Reopen(const QString &serial)
    {
        plug.reset();
        window.reset();
        window = MakeWindow();
        return window && Setup(serial);
    }

    bool Setup(const QString &serial)
    {
        const QString &folder = home;
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        TestKit::Prompts().Clear();
        settingStruct &settings = window->m_mainApp->m_settings;
        settings.flagAutoUpgradeDisable = true;
        settings.timeZone = QStringLiteral("Europe/Berlin");
        settings.HomePath = folder + QStringLiteral("/data");
        settings.subFolder = 0;
        settings.prodPath = ProdPath(folder);
        const QString templatePath = folder + QStringLiteral("/data/bench.vxl");
        UseTemplate(TemplateBytes());
        Cq4Lcd driver(window->m_mainApp);
        Q4LcdImage::Load(&driver, MemoryImage("XQ8A0001", "Bench template"));
        if (!QDir().mkpath(settings.prodPath) || !driver.SetPasswordField(QStringLiteral("Tp1"))
            || !driver.SaveLoggerFile(templatePath))
            return false;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodTemplate = templatePath;
        settings.prodStatus = ProdStatus::Configure | ProdStatus::SerialNumber;
        window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        window->UpdateControls();
        window->ui->m_lineEditProdSerial->setText(serial);
        emit window->ui->m_lineEditProdSerial->editingFinished();
        window->ui->m_checkBoxProdStressTestEnable->click();
        return settings.prodStatus & ProdStatus::BatchEnable;
    }

    // A logger of serial own plugged with its clock at the bench's; the run
    // the detection tick starts is stepped until the bench is idle, or until
    // it reaches stopAt. Once the logger is written (step 900), another
    // program takes the log of year holdYear (0: none).
    bool Produce(const QByteArray &own, int holdYear = 0, int stopAt = 0)
    {
        plug = std::make_unique<Plug>(::Clock::Now());
        if (!plug->volume.Write(QStringLiteral("LOG00001.VXL"), MemoryImage(own))
            || !plug->volume.Write(QStringLiteral("CMD.TXT"), plug->logger.Answer()))
            return false;
        QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        CProduction *production = Production();
        bool taken = holdYear == 0;
        for (int tick = 0; tick < 600 && production->Step() != 0; ++tick) {
            if (!taken && production->Step() >= 900) {
                taken = true;
                held.push_back(std::make_unique<HeldTurn>(LogOf(home, holdYear)));
                if (!held.back()->Holds())
                    return false;
                if (atHold)
                    atHold();
            }
            if (stopAt != 0 && production->Step() >= stopAt)
                return true;
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(2);
        }
        if (production->Step() != 0)
            return false;
        // The logger taken away, as the operator does once its run ended.
        plug.reset();
        QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        return true;
    }

    // The program closes, then the other program lets go of the logs.
    void Close()
    {
        plug.reset();
        window.reset();
        held.clear();
    }
};

// The child's run: the bench opened (on the bench's clock at start), then
// steps, each false with the reason when it did not go as the row needs.
using Steps = std::function<bool(Bench &, QString *)>;
SaveChild::Prepare OnTheBench(const QDateTime &start, const Steps &steps)
{
    return [start, steps](const QString &folder, int) {
        PutKillAside();
        ::Clock::SetZone(Berlin());
        ::Clock::SetNow(start);
        auto bench = std::make_shared<Bench>();
        const bool opened = bench->Open(folder);
        return SaveChild::Save([bench, opened, steps](QString *error) {
            if (!opened) {
                *error = QStringLiteral("no bench");
                return false;
            }
            return steps(*bench, error);
        });
    };
}

// The loggers a bench produces while the log stays held (the first given
// its serial, the others refused with their own), each line with a long
// description.
constexpr int kManyRuns = 40;
QString ManyRunsSerial(int run)
{
    return run == 1 ? QStringLiteral("XQFB0100") : QStringLiteral("XQ8A%1").arg(run, 4, 10, QLatin1Char('0'));
}

bool Fails(QString *error, const QString &why)
{
    *error = why;
    return false;
}

QHash<QString, SaveChild::Prepare> Runs()
{
    QHash<QString, SaveChild::Prepare> runs;
    // A logger produced while another program holds the log: its line is
    // held back.
    const auto heldAtTheEnd = [](Bench &bench, QString *error) {
        return bench.Produce("XQ8A0001", 2026) || Fails(error, QStringLiteral("the run did not end"));
    };
    // ... and the program killed while the line waits.
    runs.insert(QStringLiteral("run's end held, killed"), OnTheBench(Now(), [heldAtTheEnd](Bench &bench, QString *error) {
                    if (!heldAtTheEnd(bench, error))
                        return false;
                    ::kill(::getpid(), SIGKILL);
                    return true;
                }));
    // ... a second logger plugged while the log is still held: its run writes
    // nothing to it, and its failed line waits behind the first; the program
    // killed.
    runs.insert(QStringLiteral("two runs held, killed"), OnTheBench(Now(), [heldAtTheEnd](Bench &bench, QString *error) {
                    if (!heldAtTheEnd(bench, error))
                        return false;
                    if (!bench.Produce("XQ8A0002"))
                        return Fails(error, QStringLiteral("the second run did not end"));
                    ::kill(::getpid(), SIGKILL);
                    return true;
                }));
    // ... the program closed while the log is held.
    runs.insert(QStringLiteral("run's end held, closed"), OnTheBench(Now(), [heldAtTheEnd](Bench &bench, QString *error) {
                    if (!heldAtTheEnd(bench, error))
                        return false;
                    bench.Close();
                    return true;
                }));
    // ... the other program lets go and the line goes into the log.
    runs.insert(QStringLiteral("run's end held, let go"), OnTheBench(Now(), [heldAtTheEnd](Bench &bench, QString *error) {
                    if (!heldAtTheEnd(bench, error))
                        return false;
                    bench.held.clear();
                    CountFromHere();
                    Seconds(bench.Production());
                    return true;
                }));
    // The disk refuses the record of the held line as the run ends (at its
    // end, production switched off, a logout), then takes records again for
    // a while of the production timer; the program killed.
    const auto notKeptAtTheHold = [](const QString &way) {
        return OnTheBench(Now(), [way](Bench &bench, QString *error) {
            std::unique_ptr<FailAt::Fault> refusing;
            bench.atHold = [&refusing]() {
                refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), QStringLiteral("write"),
                                                           QStringLiteral("every"), QStringLiteral("EIO"));
            };
            const QDir records(UnfinishedWrite::Folder());
            const auto kept = [&records]() {
                return records.entryList({QStringLiteral("*.productionlog")}, QDir::Files).size();
            };
            if (way == QLatin1String("run's end")) {
                if (!bench.Produce("XQ8A0001", 2026))
                    return Fails(error, QStringLiteral("the run did not end"));
            } else {
                if (!bench.Produce("XQ8A0001", 2026, 900))
                    return Fails(error, QStringLiteral("the run did not come to its read-back"));
                if (way == QLatin1String("switched off")) {
                    bench.window->ui->m_checkBoxProdStressTestEnable->click();
                } else {
                    AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
                    bench.window->ui->m_actionUserAdminLogout->trigger();
                    QMetaObject::invokeMethod(bench.window.get(), "Timer", Qt::DirectConnection);
                }
                QMetaObject::invokeMethod(bench.Production(), "Timer", Qt::DirectConnection);
                if (bench.Production()->Step() != 0)
                    return Fails(error, QStringLiteral("the run did not end"));
            }
            const auto *label = bench.window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
            const QString refused = QStringLiteral("The production log line another program holds is not kept for "
                                                   "the next start yet: ");
            if (!refusing || !refusing->Armed() || refusing->Failed() == 0 || kept() != 0 || !label
                || label->text().count(refused) != 1)
                return Fails(error, QStringLiteral("not refused at the hold: %1").arg(label ? label->text() : QString()));
            // A try refused again says nothing new.
            Seconds(bench.Production());
            if (kept() != 0 || label->text().count(refused) != 1)
                return Fails(error, QStringLiteral("refused again: %1").arg(label->text()));
            refusing.reset();
            Seconds(bench.Production());
            ::kill(::getpid(), SIGKILL);
            return true;
        });
    };
    for (const char *way : {"run's end", "switched off", "logout"})
        runs.insert(QStringLiteral("%1 held, not kept at the hold, killed").arg(QLatin1String(way)),
                    notKeptAtTheHold(QLatin1String(way)));
    // The program closed once the logger is written, while another program
    // holds the log: the close ends the run and its line is held back.
    runs.insert(QStringLiteral("closed before the end, held"), OnTheBench(Now(), [](Bench &bench, QString *error) {
                    if (!bench.Produce("XQ8A0001", 2026, 900))
                        return Fails(error, QStringLiteral("the run did not come to its read-back"));
                    CountFromHere();
                    bench.Close();
                    return true;
                }));
    // Across New Year: the last run of 2026 held back from its log, the first
    // of 2027 goes into the new log (held too when asked); the program killed
    // or closed.
    const auto acrossNewYear = [](bool bothHeld, bool killed) {
        return OnTheBench(LastMinute(), [bothHeld, killed](Bench &bench, QString *error) {
            if (!bench.Produce("XQ8A0001", 2026))
                return Fails(error, QStringLiteral("the first run did not end"));
            ::Clock::SetNow(NewYear());
            if (!bench.Produce("XQ8A0002", bothHeld ? 2027 : 0))
                return Fails(error, QStringLiteral("the second run did not end"));
            if (killed)
                ::kill(::getpid(), SIGKILL);
            bench.Close();
            return true;
        });
    };
    runs.insert(QStringLiteral("across New Year, last year's held, killed"), acrossNewYear(false, true));
    runs.insert(QStringLiteral("across New Year, both held, closed"), acrossNewYear(true, false));
    // A bench whose log another program holds for long: a logger after the
    // first, each refused by the log, then the program killed or closed.
    const auto manyRunsHeld = [heldAtTheEnd](bool killed) {
        return OnTheBench(Now(), [heldAtTheEnd, killed](Bench &bench, QString *error) {
            settingStruct &settings = bench.window->m_mainApp->m_settings;
            settings.prodStatus |= ProdStatus::Description;
            settings.prodDescription = QStringLiteral("Cold room 3, shelf B, pharmacy wing. ").repeated(40);
            if (!heldAtTheEnd(bench, error))
                return false;
            for (int run = 2; run <= kManyRuns; ++run)
                if (!bench.Produce(ManyRunsSerial(run).toLatin1()))
                    return Fails(error, QStringLiteral("run %1 did not end").arg(run));
            if (killed)
                ::kill(::getpid(), SIGKILL);
            bench.Close();
            return true;
        });
    };
    runs.insert(QStringLiteral("many runs held, killed"), manyRunsHeld(true));
    runs.insert(QStringLiteral("many runs held, closed"), manyRunsHeld(false));
    // The program started again, its production timer let run for a while:
    // the longest the window waited on one of its ticks, in milliseconds, the
    // bytes it asked of the production logs, and the most bytes one tick
    // appended to this year's log.
    runs.insert(QStringLiteral("restart, timed"), [](const QString &folder, int) {
        auto window = std::shared_ptr<MainWindow>(MakeWindow());
        return SaveChild::Save([window, folder](QString *error) {
            qint64 asked = 0;
            DeviceFile::SetReadObserver([&asked](const QString &path, qint64, qint64 *count) {
                if (path.endsWith(QLatin1String(".csv")))
                    asked += *count;
                return 0;
            });
            CProduction *production = window->m_mainApp->m_production;
            qint64 longest = 0;
            qint64 mostAppended = 0;
            const QString log = LogOf(folder, 2026);
            // On after those while lines kept are still to go in.
            const QDir records(UnfinishedWrite::Folder());
            for (int tick = 0;
                 tick < 25
                 || (tick < 600 && !records.entryList({QStringLiteral("*.productionlog")}, QDir::Files).isEmpty());
                 ++tick) {
                const qint64 size = QFileInfo(log).size();
                QElapsedTimer clock;
                clock.start();
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
                longest = qMax(longest, clock.elapsed());
                mostAppended = qMax(mostAppended, QFileInfo(log).size() - size);
            }
            DeviceFile::SetReadObserver({});
            *error = QStringLiteral("%1 %2 %3").arg(longest).arg(asked).arg(mostAppended);
            return true;
        });
    });
    // The bench started again an hour later with many lines kept (put aside
    // by the test until then): once some of them went in over the first
    // ticks, a logger is produced.
    runs.insert(QStringLiteral("bench again, run amid kept lines"), OnTheBench(Now(), [](Bench &bench, QString *error) {
                    const QDir records(UnfinishedWrite::Folder());
                    for (const QString &name : records.entryList({QStringLiteral("*.productionlog.aside")}, QDir::Files))
                        if (!QFile::rename(records.filePath(name), records.filePath(name.chopped(6))))
                            return Fails(error, QStringLiteral("the kept lines were not put back"));
                    ::Clock::SetNow(Now().addSecs(3600));
                    if (!bench.Reopen(QStringLiteral("XQFB0200")))
                        return Fails(error, QStringLiteral("no bench again"));
                    for (int tick = 0; tick < 12; ++tick)
                        QMetaObject::invokeMethod(bench.Production(), "Timer", Qt::DirectConnection);
                    const qsizetype written = TestKit::ProductionLogLines(LogOf(bench.home, 2026)).size();
                    if (written < 2 || records.entryList({QStringLiteral("*.productionlog")}, QDir::Files).isEmpty())
                        return Fails(error, QStringLiteral("not amid the kept lines: %1 in the log").arg(written));
                    if (!bench.Produce("XQ8A0003"))
                        return Fails(error, QStringLiteral("the run did not end"));
                    bench.Close();
                    return true;
                }));
    // The program started again while many lines are kept: a few ticks of
    // its production timer write some of them, then another program takes
    // the log and keeps it over more ticks; the program killed, or closed
    // (the other program letting go once it has closed).
    const auto heldBetweenPasses = [](bool killed) {
        return [killed](const QString &folder, int) {
            auto window = std::shared_ptr<MainWindow>(MakeWindow());
            return SaveChild::Save([window, folder, killed](QString *error) mutable {
                CProduction *production = window->m_mainApp->m_production;
                // About a second: the first pass, and two more.
                for (int tick = 0; tick < 12; ++tick)
                    QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
                HeldTurn held(LogOf(folder, 2026));
                if (!held.Holds())
                    return Fails(error, QStringLiteral("the log was not taken"));
                Seconds(production);
                if (killed)
                    ::kill(::getpid(), SIGKILL);
                window.reset();
                return true;
            });
        };
    };
    runs.insert(QStringLiteral("restart, held between passes, killed"), heldBetweenPasses(true));
    runs.insert(QStringLiteral("restart, held between passes, closed"), heldBetweenPasses(false));
    // The program started again on the same home, its production timer let
    // run for a while.
    runs.insert(QStringLiteral("restart"), [](const QString &, int) {
        auto window = std::shared_ptr<MainWindow>(MakeWindow());
        return SaveChild::Save([window](QString *) {
            Seconds(window->m_mainApp->m_production);
            return true;
        });
    });
    return runs;
}

// The log's whole lines (its column names, a line cut short by a kill left
// out): the fifteen columns of a line ended with its result, the description
// a bench adds after them left out.
QStringList WholeLines(const QString &path)
{
    QStringList lines = TestKit::ProductionLogLines(path);
    for (QString &line : lines)
        if (line.count(QLatin1Char(';')) == 15 && line.contains(QLatin1String(";Cold room 3, shelf B")))
            line.truncate(line.lastIndexOf(QLatin1Char(';')));
    lines.removeIf([](const QString &line) {
        return line.count(QLatin1Char(';')) != 14
               || !(line.endsWith(QLatin1String(";YES")) || line.endsWith(QLatin1String(";ERROR")));
    });
    return lines;
}

// Each of the lines with the serial and ending that says what it is, in order.
QString Shape(const QStringList &lines)
{
    QStringList shapes;
    for (const QString &line : lines)
        shapes << line.section(QLatin1Char(';'), 2, 2) + QLatin1Char(' ')
                      + (line.contains(QLatin1String("Program closed before the end of the run")) ? QStringLiteral("closed")
                         : line.endsWith(QLatin1String(";YES"))                                    ? QStringLiteral("passed")
                                                                                                   : QStringLiteral("failed"));
    return shapes.join(QStringLiteral(", "));
}

QStringList KeptRecords(const QString &home)
{
    return QDir(home + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"))
        .entryList({QStringLiteral("*.productionlog")}, QDir::Files | QDir::Hidden);
}

}  // namespace

class TestKilledProductionLog : public QObject
{
    Q_OBJECT

private:
    // Runs the child run with the fake volumes below folder/volumes, killed
    // as asked at a call on the kept lines' records ("records") or on the
    // production folder ("log").
    static SaveChild::Outcome RunChild(const QString &run, const QString &folder, const QString &place = QString(),
                                       const SaveChild::KillAt &kill = {})
    {
        const QString volumes = folder + QStringLiteral("/volumes");
        QDir().mkpath(volumes);
        auto restore = TestKit::RestoreEnvironmentLater("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(volumes));
        const QString countIn = place == QLatin1String("log")       ? ProdPath(folder)
                                : place == QLatin1String("records") ? folder + QStringLiteral("/.local/share/Vexlo/"
                                                                                              "VexloManager/Unfinished")
                                                                    : volumes;
        return SaveChild::Run(run, folder, 0, kill, 0, countIn);
    }

    // The kill asked by a row: at 0, the last call of its kind that the same
    // run makes when nothing stops it.
    static SaveChild::KillAt KillOf(const QString &run, const QString &place, const QString &call, int at)
    {
        if (call.isEmpty() || at > 0)
            return {call, at};
        QTemporaryDir whole;
        const SaveChild::Outcome outcome = RunChild(run, whole.path(), place);
        qInfo().noquote() << "the run nothing stops:" << outcome.saved << outcome.error << "| calls:" << outcome.calls
                          << "| kept:" << KeptRecords(whole.path());
        return {call, outcome.calls.value(call == QLatin1String("renamed") ? QStringLiteral("rename") : call)};
    }

    // The one record of kept lines below home made to hold kept lines in
    // all, as a long hold leaves it: the first logger's line again for the
    // loggers produced after the two it holds, each with its own serial.
    // expected: the shapes of all of them; keptBytes: the bytes of the lines
    // added.
    static void KeepManyLines(const QString &home, int kept, QStringList *expected, qint64 *keptBytes)
    {
        QCOMPARE(KeptRecords(home).size(), 1);
        QFile record(home + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished/") + KeptRecords(home).constFirst());
        QVERIFY(record.open(QIODevice::ReadOnly));
        QJsonObject object = QJsonDocument::fromJson(record.readAll()).object();
        record.close();
        QJsonArray lines = object.value(QStringLiteral("lines")).toArray();
        QCOMPARE(lines.size(), 2);
        const QJsonObject firstLine = lines.at(0).toObject();
        QVERIFY(firstLine.value(QStringLiteral("line")).toString().contains(QLatin1String(";XQFB0100;")));
        *expected = QStringList{QStringLiteral("XQFB0100 passed"), QStringLiteral("XQ8A0002 failed")};
        *keptBytes = 0;
        for (int run = 3; run <= kept; ++run) {
            const QString serial = QStringLiteral("XQFD%1").arg(run, 4, 10, QLatin1Char('0'));
            QJsonObject line = firstLine;
            line.insert(QStringLiteral("line"), line.value(QStringLiteral("line")).toString().replace(
                                                    QLatin1String(";XQFB0100;"), QLatin1Char(';') + serial + QLatin1Char(';')));
            *keptBytes += line.value(QStringLiteral("line")).toString().toUtf8().size();
            lines.append(line);
            *expected << serial + QStringLiteral(" passed");
        }
        object.insert(QStringLiteral("lines"), lines);
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(record.write(QJsonDocument(object).toJson()) > 0);
        record.close();
    }

    // The program started again on home twice, as run: each start ends well,
    // the log of 2026 then holds the lines log2026 shapes and no record of
    // kept lines is left. With log2027 given, both logs are shown and the log
    // of 2027 holds the lines it shapes.
    static void StartTwice(const QString &home, const QString &run, const QString &log2026,
                           const std::optional<QString> &log2027 = std::nullopt)
    {
        for (int start = 0; start < 2; ++start) {
            const SaveChild::Outcome again = RunChild(run, home);
            QVERIFY2(again.saved, qPrintable(again.error));
            if (log2027)
                qInfo().noquote() << "2026:" << TestKit::ProductionLogLines(LogOf(home, 2026)).join(QStringLiteral(" // "))
                                  << "| 2027:" << TestKit::ProductionLogLines(LogOf(home, 2027)).join(QStringLiteral(" // "));
            QCOMPARE(Shape(WholeLines(LogOf(home, 2026))), log2026);
            if (log2027)
                QCOMPARE(Shape(WholeLines(LogOf(home, 2027))), *log2027);
            QCOMPARE(KeptRecords(home), QStringList());
        }
    }

private slots:
    // The bench ended while a line another program's hold keeps back waits:
    // killed as the line waits; killed in the close, in the commit of the
    // lines kept for the next start or right after it; killed once the other
    // program let go, after the line's write and before the record's update.
    // Started again (twice), the program writes each line into its log once,
    // and keeps no record of it.
    void heldLineSurvivesTheEnd_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("place");  // where the kill's calls count
        QTest::addColumn<QString>("call");   // none: the run kills itself, or is not killed
        QTest::addColumn<int>("at");         // 0: the run's last call of the kind
        QTest::addColumn<QString>("log2026");
        QTest::addColumn<QString>("log2027");
        QTest::newRow("run's end, killed while held")
            << "run's end held, killed" << "" << "" << 0 << "XQFB0100 passed" << "";
        QTest::newRow("two runs' ends, killed while held")
            << "two runs held, killed" << "" << "" << 0 << "XQFB0100 passed, XQ8A0002 failed" << "";
        QTest::newRow("run's end, held at the close")
            << "run's end held, closed" << "" << "" << 0 << "XQFB0100 passed" << "";
        // More lines than a small record holds.
        QStringList many;
        for (int run = 1; run <= kManyRuns; ++run)
            many << ManyRunsSerial(run) + (run == 1 ? QStringLiteral(" passed") : QStringLiteral(" failed"));
        QTest::newRow("many runs' ends, killed while held") << "many runs held, killed" << "" << "" << 0
                                                            << many.join(QStringLiteral(", ")) << "";
        QTest::newRow("many runs' ends, held at the close") << "many runs held, closed" << "" << "" << 0
                                                            << many.join(QStringLiteral(", ")) << "";
        QTest::newRow("last year's line, killed while held across New Year")
            << "across New Year, last year's held, killed" << "" << "" << 0 << "XQFB0100 passed" << "XQFB0101 passed";
        for (const char *call : {"write", "sync", "rename", "renamed"})
            QTest::addRow("closed before the end, killed at the close's last record %s", call)
                << "closed before the end, held" << "records" << call << 0 << "XQFB0100 closed" << "";
        QTest::newRow("let go, killed after the log write")
            << "run's end held, let go" << "log" << "sync" << 1 << "XQFB0100 passed" << "";
        // The disk refused the line's record at the hold and took it again
        // before the kill.
        QTest::newRow("run's end, not kept at the hold, killed once the disk took it")
            << "run's end held, not kept at the hold, killed" << "" << "" << 0 << "XQFB0100 passed" << "";
        QTest::newRow("switched off, not kept at the hold, killed once the disk took it")
            << "switched off held, not kept at the hold, killed" << "" << "" << 0 << "XQFB0100 failed" << "";
        QTest::newRow("logout, not kept at the hold, killed once the disk took it")
            << "logout held, not kept at the hold, killed" << "" << "" << 0 << "XQFB0100 failed" << "";
    }
    void heldLineSurvivesTheEnd()
    {
        QFETCH(QString, run);
        QFETCH(QString, place);
        QFETCH(QString, call);
        QFETCH(int, at);
        QFETCH(QString, log2026);
        QFETCH(QString, log2027);
        const SaveChild::KillAt kill = KillOf(run, place, call, at);
        QVERIFY(call.isEmpty() || kill.at > 0);
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(run, dir.path(), place, kill);
        qInfo().noquote() << "first:" << first.error << "| calls:" << first.calls << "| kept:" << KeptRecords(dir.path())
                          << QDir(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished")).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(first.killed == (!call.isEmpty() || run.endsWith(QLatin1String("killed"))), qPrintable(first.error));
        StartTwice(dir.path(), QStringLiteral("restart"), log2026, log2027);
    }

    // Lines kept at the close, then written by the next start, which is
    // killed in a line's write, after it, or before the record of the lines
    // goes: the start after that writes each line into its log once, a line
    // cut short by the kill followed by the whole line.
    void keptLineWrittenOnce_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("log2026");
        QTest::addColumn<QString>("log2027");
        QTest::addColumn<bool>("earlier");  // the record as an earlier version kept it: no log size noted
        const QString one = QStringLiteral("run's end held, closed");
        const QString two = QStringLiteral("across New Year, both held, closed");
        QTest::newRow("killed after its log write") << one << "log" << "sync" << 1 << "XQFB0100 passed" << "" << false;
        QTest::newRow("killed before its record goes") << one << "records" << "unlink" << 1 << "XQFB0100 passed" << "" << false;
        QTest::newRow("killed in its log write") << one << "log" << "write" << 1 << "XQFB0100 passed" << "" << false;
        QTest::newRow("two logs, killed after last year's write")
            << two << "log" << "sync" << 1 << "XQFB0100 passed" << "XQFB0101 passed" << false;
        // The third sync: this year's log, after last year's and its folder (both logs
        // begun empty by the other program).
        QTest::newRow("two logs, killed after this year's write")
            << two << "log" << "sync" << 3 << "XQFB0100 passed" << "XQFB0101 passed" << false;
        QTest::newRow("kept by an earlier version, killed after its log write")
            << one << "log" << "sync" << 1 << "XQFB0100 passed" << "" << true;
        QTest::newRow("kept by an earlier version, killed before its record goes")
            << one << "records" << "unlink" << 1 << "XQFB0100 passed" << "" << true;
    }
    void keptLineWrittenOnce()
    {
        QFETCH(QString, run);
        QFETCH(QString, place);
        QFETCH(QString, call);
        QFETCH(int, at);
        QFETCH(QString, log2026);
        QFETCH(QString, log2027);
        QFETCH(bool, earlier);
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(run, dir.path());
        QVERIFY2(first.saved, qPrintable(first.error));
        QCOMPARE(KeptRecords(dir.path()).size(), 1);
        if (earlier) {
            QFile record(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished/")
                         + KeptRecords(dir.path()).constFirst());
            QVERIFY(record.open(QIODevice::ReadOnly));
            QJsonObject kept = QJsonDocument::fromJson(record.readAll()).object();
            record.close();
            QJsonArray lines = kept.value(QStringLiteral("lines")).toArray();
            QVERIFY(!lines.isEmpty());
            for (QJsonValueRef line : lines) {
                QJsonObject held = line.toObject();
                QVERIFY(held.contains(QStringLiteral("logSize")));
                held.remove(QStringLiteral("logSize"));
                line = held;
            }
            kept.insert(QStringLiteral("lines"), lines);
            QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(record.write(QJsonDocument(kept).toJson()) > 0);
            record.close();
        }
        const SaveChild::Outcome killed = RunChild(QStringLiteral("restart"), dir.path(), place, {call, at});
        qInfo().noquote() << "killed:" << killed.error << "| calls:" << killed.calls;
        QVERIFY(killed.killed);
        StartTwice(dir.path(), QStringLiteral("restart"), log2026, log2027);
    }

    // A record damaged where it notes the log's size at the hold (less than
    // nothing, past any log, no whole number, no number): the next start
    // writes the line once, and the start after it finds nothing left.
    void damagedLogSizeWrittenOnce_data()
    {
        QTest::addColumn<QByteArray>("size");  // as the record holds it
        QTest::newRow("negative") << QByteArray("-5");
        QTest::newRow("past the log's end") << QByteArray("9000000000000000000");
        QTest::newRow("past any whole number") << QByteArray("1e30");
        QTest::newRow("a fraction") << QByteArray("2.5");
        QTest::newRow("a text") << QByteArray("\"big\"");
    }
    void damagedLogSizeWrittenOnce()
    {
        QFETCH(QByteArray, size);
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(QStringLiteral("run's end held, closed"), dir.path());
        QVERIFY2(first.saved, qPrintable(first.error));
        QCOMPARE(KeptRecords(dir.path()).size(), 1);
        QFile record(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished/")
                     + KeptRecords(dir.path()).constFirst());
        QVERIFY(record.open(QIODevice::ReadOnly));
        QJsonObject kept = QJsonDocument::fromJson(record.readAll()).object();
        record.close();
        QJsonArray lines = kept.value(QStringLiteral("lines")).toArray();
        QCOMPARE(lines.size(), 1);
        QJsonObject held = lines.at(0).toObject();
        held.insert(QStringLiteral("logSize"), QStringLiteral("@size@"));
        lines[0] = held;
        kept.insert(QStringLiteral("lines"), lines);
        QByteArray bytes = QJsonDocument(kept).toJson();
        bytes.replace("\"@size@\"", size);
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(record.write(bytes), bytes.size());
        record.close();
        StartTwice(dir.path(), QStringLiteral("restart"), QStringLiteral("XQFB0100 passed"));
    }

    // Many lines kept, the next start killed while it writes them over its
    // ticks (after a log write early, midway, late): the start after it
    // writes the rest, each line once, and the one after that finds nothing
    // left.
    void manyKeptLinesKilledWhileWritten_data()
    {
        QTest::addColumn<int>("at");  // the log's sync the kill comes after
        QTest::newRow("early") << 5;
        QTest::newRow("midway") << 500;
        QTest::newRow("late") << 990;
    }
    void manyKeptLinesKilledWhileWritten()
    {
        QFETCH(int, at);
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(QStringLiteral("two runs held, killed"), dir.path());
        QVERIFY2(first.killed, qPrintable(first.error));
        QStringList expected;
        qint64 keptBytes = 0;
        KeepManyLines(dir.path(), 1000, &expected, &keptBytes);
        if (QTest::currentTestFailed())
            return;
        const SaveChild::Outcome killed =
            RunChild(QStringLiteral("restart, timed"), dir.path(), QStringLiteral("log"), {QStringLiteral("sync"), at});
        QVERIFY2(killed.killed, qPrintable(killed.error));
        StartTwice(dir.path(), QStringLiteral("restart, timed"), expected.join(QStringLiteral(", ")));
    }

    // Many lines kept, a logger produced while they still go into the log
    // over the ticks of the window: its line comes after all of them, and
    // each of them is there once.
    void runAmidKeptLines()
    {
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(QStringLiteral("two runs held, killed"), dir.path());
        QVERIFY2(first.killed, qPrintable(first.error));
        QStringList expected;
        qint64 keptBytes = 0;
        KeepManyLines(dir.path(), 1000, &expected, &keptBytes);
        if (QTest::currentTestFailed())
            return;
        const QString record = dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished/")
                               + KeptRecords(dir.path()).constFirst();
        QVERIFY(QFile::rename(record, record + QStringLiteral(".aside")));
        const SaveChild::Outcome run = RunChild(QStringLiteral("bench again, run amid kept lines"), dir.path());
        QVERIFY2(run.saved, qPrintable(run.error));
        expected << QStringLiteral("XQFB0200 passed");
        QCOMPARE(Shape(WholeLines(LogOf(dir.path(), 2026))), expected.join(QStringLiteral(", ")));
        QCOMPARE(KeptRecords(dir.path()), QStringList());
        const SaveChild::Outcome again = RunChild(QStringLiteral("restart"), dir.path());
        QVERIFY2(again.saved, qPrintable(again.error));
        QCOMPARE(Shape(WholeLines(LogOf(dir.path(), 2026))), expected.join(QStringLiteral(", ")));
    }

    // Many lines kept, the next start writes some of them over its first
    // ticks, and another program takes the log between two of them; the
    // start killed, or closed while the log is held. The starts after it
    // write the rest after those, each line once and in its order.
    void keptLinesHeldBetweenPasses_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("killed") << "restart, held between passes, killed";
        QTest::newRow("closed") << "restart, held between passes, closed";
    }
    void keptLinesHeldBetweenPasses()
    {
        QFETCH(QString, run);
        QTemporaryDir dir;
        const SaveChild::Outcome first = RunChild(QStringLiteral("two runs held, killed"), dir.path());
        QVERIFY2(first.killed, qPrintable(first.error));
        QStringList expected;
        qint64 keptBytes = 0;
        KeepManyLines(dir.path(), 1000, &expected, &keptBytes);
        if (QTest::currentTestFailed())
            return;
        const SaveChild::Outcome held = RunChild(run, dir.path());
        QVERIFY2(held.killed == run.endsWith(QLatin1String("killed")), qPrintable(held.error));
        // Some of the lines went in before the hold, not all of them.
        const int before = int(WholeLines(LogOf(dir.path(), 2026)).size());
        qInfo().noquote() << "written before the hold:" << before;
        QVERIFY(before > 0 && before < 1000);
        QCOMPARE(Shape(WholeLines(LogOf(dir.path(), 2026))), expected.mid(0, before).join(QStringLiteral(", ")));
        StartTwice(dir.path(), QStringLiteral("restart, timed"), expected.join(QStringLiteral(", ")));
    }

    // A year's log of 100,000 lines of another bench, before any hold.
    static void WriteBigLog(const QString &home, const QString &log)
    {
        QVERIFY(QDir().mkpath(ProdPath(home)));
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = "Date;Name;Serial;Description;Firmware;Template;Turn OFF;Clean Cal.;Statement of Accuracy;"
                           "Double Check;Logger Time;Results;vBatt;ManagerVersion;Success\r\n";
        const QByteArray other = "09:00:00 11/12/2026;d4UveRo;XQFC0001;Bench template;4.03B;/srv/bench.vxl;-;-;-;-;"
                                 "09:00:00 11/12/2026;Done...;2.90;1.26.14;YES\r\n";
        for (int line = 0; line < 100000; ++line)
            bytes += other;
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A year's log of many lines (other benches' among them) before the
    // hold; two lines kept, the program killed. The next start looks at what
    // came after the hold only, and writes the lines once.
    void bigLogStartAnswers()
    {
        QTemporaryDir dir;
        const QString log = LogOf(dir.path(), 2026);
        WriteBigLog(dir.path(), log);
        if (QTest::currentTestFailed())
            return;
        const qint64 before = QFileInfo(log).size();
        const SaveChild::Outcome first = RunChild(QStringLiteral("two runs held, killed"), dir.path());
        QVERIFY2(first.killed, qPrintable(first.error));
        const SaveChild::Outcome again = RunChild(QStringLiteral("restart, timed"), dir.path());
        QVERIFY2(again.saved, qPrintable(again.error));
        const QStringList measured = again.error.split(QLatin1Char(' '));
        QCOMPARE(measured.size(), 3);
        qInfo().noquote() << "longest tick:" << measured.at(0) << "ms | log bytes asked:" << measured.at(1);
        const QStringList lines = WholeLines(log);
        QCOMPARE(lines.size(), 100002);
        QCOMPARE(Shape(lines.mid(100000)), QStringLiteral("XQFB0100 passed, XQ8A0002 failed"));
        QCOMPARE(KeptRecords(dir.path()), QStringList());
        // Asked of the log: what came after the hold, for each line and for
        // the end the appends look at, far from the year's lines before it
        // (reading those held the window for about 300 ms).
        QVERIFY2(measured.at(1).toLongLong() < before / 10, qPrintable(measured.at(1)));
    }

    // A bench whose log another program held for a long while: many lines
    // kept after a year's log of many lines, the program killed. The next
    // start writes each line once, asks the log for what came after the hold
    // once, not again before each line it writes there, and writes them over
    // several ticks of the window.
    void manyKeptLinesStartAnswers()
    {
        QTemporaryDir dir;
        const QString log = LogOf(dir.path(), 2026);
        WriteBigLog(dir.path(), log);
        if (QTest::currentTestFailed())
            return;
        const SaveChild::Outcome first = RunChild(QStringLiteral("two runs held, killed"), dir.path());
        QVERIFY2(first.killed, qPrintable(first.error));
        QCOMPARE(KeptRecords(dir.path()).size(), 1);
        constexpr int kKept = 1000;
        QStringList expected;
        qint64 keptBytes = 0;
        KeepManyLines(dir.path(), kKept, &expected, &keptBytes);
        if (QTest::currentTestFailed())
            return;
        const SaveChild::Outcome again = RunChild(QStringLiteral("restart, timed"), dir.path());
        QVERIFY2(again.saved, qPrintable(again.error));
        const QStringList measured = again.error.split(QLatin1Char(' '));
        QCOMPARE(measured.size(), 3);
        qInfo().noquote() << "longest tick:" << measured.at(0) << "ms | log bytes asked:" << measured.at(1)
                          << "| most bytes one tick appended:" << measured.at(2) << "| bytes of the kept lines:" << keptBytes;
        const QStringList written = WholeLines(log);
        QCOMPARE(written.size(), 100000 + kKept);
        QCOMPARE(Shape(written.mid(100000)), expected.join(QStringLiteral(", ")));
        QCOMPARE(KeptRecords(dir.path()), QStringList());
        // Asked of the log: what came after the hold once, and the end the
        // appends look at; not what this start wrote there again and again.
        QVERIFY2(measured.at(1).toLongLong() < keptBytes, qPrintable(measured.at(1)));
        // No tick waits for all of them: writing them at once held the
        // window for about 300 ms. A tick's time depends on the machine and
        // its load, so what is checked is that they went in over several
        // ticks, none of which took most of them.
        QVERIFY2(measured.at(2).toLongLong() < keptBytes / 2, qPrintable(measured.at(2)));
    }
};

VEXLO_SAVECHILD_TEST_MAIN(TestKilledProductionLog, Runs, [](bool) {
    PasswordHash::SetIterations(1000);
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    Clock::SetNow(Now());
})

#include "tst_killedproductionlog.moc"
