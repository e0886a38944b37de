// The longest time the program window keeps its event loop from running, step
// by step, as a user works with a full logger of each family:
//  - a logger plugged on a fake volume (found by the detection tick), selected
//    in the logger tree, its Graph and Data pages shown, the graph zoomed by
//    three wheel notches, the logger reloaded, saved as a data file, exported
//    as text and CSV and as its PDF report;
//  - then eight data files (two of each family) opened at once with Open, the
//    last of them selected, shown, zoomed, saved and exported, and all eight exported by Export Batch
//    as text, as CSV and as PDF reports;
//  - then the users folder, with 200 days of audit trail of 256 KB each,
//    backed up with User / Admin Backup.
// Exports, reports, batches and backups run beside the window: a step ends
// when its files are written and the window has said so.
// A 5 ms timer notes the time between its turns; a step's stall is the longest
// of them from the step's start until its work is done and 300 ms have passed
// quietly. Each step is followed by its floor: the same event loop over the same
// time with the program's timers stopped, so that only the toolkit runs.
//
// Goal: every step, saves, exports and reports among them, holds the event loop
// at most 100 ms (its floor beside it is what the toolkit alone holds it); the
// full form fails when a step misses it.
//
// Run it under a display server:
//   xvfb-run -a bench/gui_stall [runs]
// Each run starts a new window on new volumes; the table at the end gives the
// smallest stall of every step over the runs (default 3) beside its floor.
// The short form (--short) makes one run with loggers of 3,000 records and a
// quiet tail of 100 ms, and holds no goal.
//
// The window runs as in its tests (tests/kit): in a home folder of its own,
// every message box answered unseen with its default button (their texts are
// printed), no browser, no maker's server.
#include "kit/testmain.h"
#include "window/windowfixture.h"

#include "window/familydocuments.h"

#include "admin/cuseradmin.h"
#include "platform/besidework.h"
#include "ui/cwebpage.h"
#include "views/ctable.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QEventLoop>
#include <QTabWidget>
#include <QTreeWidget>
#include <QWheelEvent>

#include "benchform.h"
#include "stallmeter.h"

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using FamilyDocuments::familyCase;
using FamilyDocuments::Families;

namespace {

constexpr int kTickMs = 5;            // the meter's timer
constexpr int kStepTimeoutMs = 20000;
constexpr double kGoalMs = 100;
// The short form takes fewer.
int g_words = 0xFFFF;                 // a full memory: the record counter's largest value
int g_quietTailMs = 300;              // time after a step's work is seen done

struct step {
    QString name;
    std::function<void()> prepare;  // before the step, not measured
    std::function<void()> act;      // run by the event loop
    std::function<bool()> done;     // the step's work has ended
};

struct measured {
    double stallMs = 0;
    double floorMs = 0;
    double durationMs = 0;
    bool timedOut = false;
};

// One run: a window on volumes of its own, the steps measured one after another.
class Run
{
public:
    Run(StallMeter *meter, const QString &folder, const QStringList &documents)
        : m_meter(meter), m_folder(folder), m_documents(documents)
    {
    }

    bool Start()
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_window = WindowFixture::MakeWindow();
        m_window->resize(1000, 800);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.HomePath = m_folder;
        app->m_settings.subFolder = 0;
        QObject::connect(m_window->m_beside, &BesideWork::Ended, m_window.get(), [this]() { m_batchEnded = true; });
        StartTimers();
        Idle(500);
        return true;
    }

    QList<step> Steps()
    {
        QList<step> steps;
        // Each family's logger joins the list after the ones plugged before it.
        for (int i = 0; i < int(Families().size()); ++i)
            steps << FamilySteps(Families().at(i), i);
        steps << step{QStringLiteral("open 8 documents"), nullptr,
                      [this]() {
                          for (const QString &path : std::as_const(m_documents))
                              TestKit::Prompts().AnswerFile(path);
                          m_window->ui->m_actionOpen->trigger();
                      },
                      [this]() { return Quiet() && m_window->m_mainApp->m_loggers.size() == 12; }};
        // The last document opened, shown as a plugged logger is.
        steps << ViewSteps(QStringLiteral("document"), 11);
        steps << Exports(QStringLiteral("document"));
        // Export Batch of the eight documents: each file is written beside its
        // document.
        const struct {
            const char *what;
            QAction *action;
        } batches[] = {{"batch text", m_window->ui->m_actionExportBatchText},
                       {"batch CSV", m_window->ui->m_actionExportBatchExcel},
                       {"batch PDF", m_window->ui->m_actionExportBatchPdf}};
        for (const auto &b : batches) {
            QAction *action = b.action;
            steps << step{QStringLiteral("8 documents ") + QLatin1String(b.what),
                          [this]() {
                              CMainApp *app = m_window->m_mainApp;
                              app->m_selectedLoggers.clear();
                              for (int i = app->m_loggers.size() - 8; i < app->m_loggers.size(); ++i)
                                  app->m_selectedLoggers << i;
                              app->m_currentLogger = app->m_selectedLoggers.last();
                          },
                          [this, action]() {
                              m_batchEnded = false;
                              action->trigger();
                          },
                          [this]() { return m_batchEnded && Quiet(); }};
        }
        // Backup of the users folder with a long audit trail, into a folder of
        // the run's own.
        steps << step{QStringLiteral("backup users folder"), [this]() { WriteTrail(); },
                      [this]() {
                          m_batchEnded = false;
                          const QString target = m_folder + QStringLiteral("/users-backup");
                          QDir().mkpath(target);
                          TestKit::Prompts().AnswerFile(target);
                          m_window->ui->m_actionUserAdminBackup->trigger();
                      },
                      [this]() { return m_batchEnded && Quiet(); }};
        return steps;
    }

    // Days of audit trail before today in the users folder, made once.
    void WriteTrail()
    {
        const QString folder = m_window->m_mainApp->m_userAdmin->m_folder;
        const int days = BenchForm::Pick(200, 20);
        const QByteArray day(BenchForm::Pick(256 * 1024, 16 * 1024), 'a');
        const QDate today = QDate::currentDate();
        for (int i = 1; i <= days; ++i) {
            QFile file(folder + QStringLiteral("/.VexloManagerAudit-") + today.addDays(-i).toString(QStringLiteral("yyMMdd"))
                       + QStringLiteral(".txt"));
            if (!file.exists() && file.open(QIODevice::WriteOnly))
                file.write(day);
        }
    }

    measured Measure(const step &s)
    {
        if (s.prepare) {
            s.prepare();
            Settle();
        }
        QEventLoop loop;
        QElapsedTimer elapsed;
        bool acted = false;
        qint64 doneAt = -1;
        measured result;
        QTimer poll;
        poll.setInterval(kTickMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (!acted)
                return;
            if (doneAt < 0 && s.done())
                doneAt = elapsed.elapsed();
            if (doneAt >= 0 && elapsed.elapsed() - doneAt >= g_quietTailMs)
                loop.quit();
            else if (elapsed.elapsed() > kStepTimeoutMs) {
                result.timedOut = true;
                loop.quit();
            }
        });
        QTimer::singleShot(0, &loop, [&]() {
            s.act();
            acted = true;
        });
        m_meter->Restart();
        elapsed.start();
        poll.start();
        loop.exec();
        result.stallMs = m_meter->LongestMs();
        result.durationMs = double(elapsed.elapsed());
        result.floorMs = Floor(int(result.durationMs));
        return result;
    }

    void Finish()
    {
        m_window.reset();
        m_volumes.reset();
    }

private:
    QList<step> FamilySteps(const familyCase &family, int before)
    {
        const QString name = QLatin1String(family.name);
        QList<step> steps;
        // The volume's files are made aside; the step mounts the volume whole.
        steps << step{name + QStringLiteral(" plug"),
                      [this, &family]() {
                          const QString staged = StagedVolume(family);
                          QDir(staged).removeRecursively();
                          QDir().mkpath(staged);
                          const QByteArray image = family.image(g_words);
                          QFile memory(staged + QLatin1Char('/') + QLatin1String(family.memoryFile));
                          QFile cmd(staged + QStringLiteral("/CMD.TXT"));
                          if (!memory.open(QIODevice::WriteOnly) || memory.write(image) != image.size()
                              || !cmd.open(QIODevice::WriteOnly))
                              std::fprintf(stderr, "cannot stage the %s volume\n", family.name);
                      },
                      [this, &family]() {
                          QDir().rename(StagedVolume(family),
                                        m_volumes->Root() + QLatin1Char('/') + QLatin1String(family.label));
                      },
                      [this, before]() { return Quiet() && m_window->m_mainApp->m_loggers.size() == before + 1; }};
        steps << ViewSteps(name, before);
        steps << step{name + QStringLiteral(" reload"), nullptr,
                      [this]() { m_window->ui->m_pushButtonRefreshVXL->click(); },
                      [this]() { return Quiet(); }};
        steps << Exports(name);
        return steps;
    }

    // The logger at index selected from the configuration page (the one
    // before it selected, when there is one), its Graph and Data pages shown
    // and the graph zoomed.
    QList<step> ViewSteps(const QString &name, int index)
    {
        QList<step> steps;
        steps << step{name + QStringLiteral(" select"),
                      [this, index]() {
                          m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_configure);
                          QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
                          if (index > 0)
                              tree->setCurrentItem(tree->topLevelItem(index - 1));
                      },
                      [this, index]() { ClickTreeItem(index); },
                      [this, index]() { return Quiet() && m_window->m_mainApp->m_currentLogger == index; }};
        steps << step{name + QStringLiteral(" graph"), nullptr,
                      [this]() { m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph); },
                      [this]() { return Quiet() && m_window->m_plot; }};
        steps << step{name + QStringLiteral(" data"), nullptr,
                      [this]() { m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_table); },
                      [this]() { return Quiet() && m_window->ui->m_tableWidgetTable->rowCount() > g_words; }};
        steps << step{name + QStringLiteral(" zoom"),
                      [this]() { m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph); },
                      [this]() {
                          m_notches = 0;
                          m_shownSpan = m_window->ui->m_widgetGraph->xAxis->range().size();
                          for (int notch = 0; notch < 3; ++notch)
                              QTimer::singleShot(40 * notch, m_window.get(), [this]() { WheelNotch(); });
                      },
                      [this]() {
                          return m_notches == 3 && Quiet()
                                 && m_window->ui->m_widgetGraph->xAxis->range().size() < m_shownSpan;
                      }};
        return steps;
    }

    QList<step> Exports(const QString &name)
    {
        // Each writes one more file into the home folder.
        const struct {
            const char *what;
            QAction *action;
        } writes[] = {{" save", m_window->ui->m_actionSave},
                      {" export text", m_window->ui->m_actionSaveTextFile},
                      {" export CSV", m_window->ui->m_actionSaveExcelFile},
                      {" report PDF", m_window->ui->m_actionSavePdfFile}};
        QList<step> steps;
        for (const auto &w : writes) {
            QAction *action = w.action;
            steps << step{name + QLatin1String(w.what), nullptr,
                          [this, action]() {
                              m_filesBefore = FileCount();
                              action->trigger();
                          },
                          [this]() { return Quiet() && FileCount() > m_filesBefore; }};
        }
        return steps;
    }

    // What a click on the logger's row of the tree does: the row becomes the
    // current and only selected one, and the tree says it was clicked.
    void ClickTreeItem(int index)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(index);
        if (!item)
            return;
        tree->scrollToItem(item);
        tree->setCurrentItem(item);
        emit tree->itemClicked(item, 0);
    }

    // One notch of the mouse wheel over the middle of the graph, zooming in.
    void WheelNotch()
    {
        QWidget *graph = m_window->ui->m_widgetGraph;
        const QPointF at(graph->width() / 2.0, graph->height() / 2.0);
        QWheelEvent wheel(at, graph->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(graph, &wheel);
        ++m_notches;
    }

    // The window has worked off what the step asked of it. Data cells are made
    // only while the Data page is shown.
    bool Quiet() const
    {
        const MainWindow *w = m_window.get();
        const CTable *table = w->m_mainApp->m_table;
        return !w->m_refreshRequest && !w->m_adjustControlsRequest && !w->m_saveAutomationRequest
               && w->m_saveAutomationPending.isEmpty() && !table->ReleasePending()
               && !(table->FillPending() && w->ui->m_tableWidgetTable->isVisible()) && !w->m_beside->Busy();
    }

    QString StagedVolume(const familyCase &family) const
    {
        return m_volumes->Root() + QStringLiteral("/.staged-") + QLatin1String(family.label);
    }

    int FileCount() const { return int(QDir(m_folder).entryList(QDir::Files).size()); }

    void StartTimers()
    {
        m_window->m_timer->start();
        m_window->m_timer1s->start();
        m_window->m_mainApp->m_timer->start();
        m_window->m_mainApp->m_timer1Sec->start();
    }

    void Idle(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Until the window is quiet, and a little more.
    void Settle()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!Quiet() && elapsed.elapsed() < kStepTimeoutMs)
            Idle(kTickMs);
        Idle(g_quietTailMs);
    }

    // The toolkit's own longest gap over ms, with the program's timers stopped.
    double Floor(int ms)
    {
        WindowFixture::HoldTimers(m_window.get());
        m_meter->Restart();
        Idle(ms);
        const double floor = m_meter->LongestMs();
        StartTimers();
        return floor;
    }

    StallMeter *m_meter;
    QString m_folder;
    QStringList m_documents;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<MainWindow> m_window;
    int m_notches = 0;
    double m_shownSpan = 0;
    int m_filesBefore = 0;
    bool m_batchEnded = false;
};

const char *Verdict(double ms, bool timedOut)
{
    if (timedOut)
        return "TIMED OUT";
    return ms <= kGoalMs ? "pass" : "FAIL";
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchForm::Take(&argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : BenchForm::Pick(3, 1);
    g_words = BenchForm::Pick(g_words, 3000);
    g_quietTailMs = BenchForm::Pick(g_quietTailMs, 100);
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        return 2;
    }
    // On the display server the run was given; the kit's default is offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TestKit::PrepareEnvironment();
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    CWebPage::AllowEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TestKit::InstallSeams();
    TestKit::InstallWindowSeams();
    // As the user has it: the window runs while its exports are written.
    BesideWork::WaitForEachRun(false);
    std::printf("gui_stall on platform \"%s\", %d run(s)\n", qPrintable(QGuiApplication::platformName()), runs);

    const QString folder = TestKit::Home() + QStringLiteral("/bench");
    const QString documentFolder = TestKit::Home() + QStringLiteral("/documents");
    QDir().mkpath(folder);
    QDir().mkpath(documentFolder);
    const QStringList documents = FamilyDocuments::Write(documentFolder, g_words, 2);
    if (documents.size() != 8)
        return 1;

    StallMeter meter(kTickMs);
    QStringList order;
    std::map<QString, std::vector<measured>> results;
    bool complete = true;
    for (int r = 1; r <= runs; ++r) {
        const QString runFolder = folder + QStringLiteral("/run%1").arg(r);
        QDir().mkpath(runFolder);
        Run run(&meter, runFolder, documents);
        if (!run.Start()) {
            std::fprintf(stderr, "the window was not shown\n");
            return 1;
        }
        const QList<step> steps = run.Steps();
        for (const step &s : steps) {
            const measured m = run.Measure(s);
            std::printf("run %d  %-22s %8.1f ms  floor %6.1f ms  (%6.0f ms long)  %s\n", r, qPrintable(s.name),
                        m.stallMs, m.floorMs, m.durationMs, Verdict(m.stallMs, m.timedOut));
            std::fflush(stdout);
            if (!results.count(s.name))
                order << s.name;
            results[s.name].push_back(m);
            complete = complete && !m.timedOut;
        }
        run.Finish();
    }

    std::printf("\n%-22s %-22s %10s %10s %8s  %s\n", "step", "goal", "min (ms)", "floor (ms)", "ratio", "verdict");
    bool met = complete;
    const QByteArray goal = "<= " + QByteArray::number(kGoalMs) + " ms";
    for (const QString &name : std::as_const(order)) {
        const std::vector<measured> &all = results[name];
        double best = 1e99, floor = 1e99;
        bool timedOut = false;
        for (const measured &m : all) {
            best = qMin(best, m.stallMs);
            floor = qMin(floor, m.floorMs);
            timedOut = timedOut || m.timedOut;
        }
        std::printf("%-22s %-22s %10.1f %10.1f %8.1f  %s\n", qPrintable(name), goal.constData(), best, floor,
                    best / floor, Verdict(best, timedOut));
        met = met && best <= kGoalMs;
    }
    const QStringList asked = TestKit::Prompts().Texts();
    for (const QString &text : asked)
        std::printf("message answered unseen: %s\n", qPrintable(text.simplified()));
    // A step that never ended is a broken bench in either form.
    if (!complete)
        return 1;
    return met || BenchForm::ShortForm() ? 0 : 1;
}
