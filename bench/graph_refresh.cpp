// Times the graph tab with two q4Lcd loggers of 65,535 records: the window's
// RefreshPlot with one forced replot against a bare plotting widget of the same
// size (two graphs, sorted data, immediate replot); then one wheel-like zoom
// step and one cursor update, each with its replot. Best of five runs.
//
// Goal: RefreshPlot + replot at most 2 times the bare widget's.
//
// Usage: graph_refresh     (--short: 2 runs of 3,000 records a logger)
#include "benchform.h"
#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "ui/cwebpage.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "views/cplot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr double kGoal = 2;
// The short form takes fewer.
int g_records = 65535;
// How many times BestMs repeats each piece of work; main lowers it and g_records for the short
// form before anything reads them.
int g_runs = 5;

// Builds a logger entirely in memory, with no volume behind it: a driver is attached, one channel
// is filled in, and the samples go straight into dataX and dataY. The offset shifts the whole
// curve so that two loggers don't draw over each other.
loggerStruct Logger(CMainApp *app, const QString &serial, double offset)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    driver->Vexlo = QByteArray(q4LcdHeader::Size, '\0');
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    logger.loggerType = LoggerType::q4Lcd;
    logger.modelName = QStringLiteral("d4UveRo");
    logger.serialNumber = serial;
    logger.description = serial;
    logger.rangeLow1 = -40;
    logger.rangeHigh1 = 85;
    logger.channel[0].rangeLow = -40;
    logger.channel[0].rangeHigh = 85;
    logger.channel[0].alarmFlags = 0x03;
    logger.channel[0].alarmLimit[0] = 30;
    logger.channel[0].alarmLimit[1] = 25;
    logger.showChannel1 = 1;
    logger.channelCount = 1;
    logger.recordCount = g_records;
    logger.samplingInterval = 60;
    const double start = 1709629200;
    logger.startTime = QDateTime::fromSecsSinceEpoch(qint64(start));
    QList<double> times, values;
    times.reserve(g_records);
    values.reserve(g_records);
    for (int i = 0; i < g_records; ++i) {
        // Keys ascend by 60 s, in step with samplingInterval. The bare widget relies on this order
        // when it is told that its data is sorted.
        times.append(start + 60.0 * i);
        // A slow wave with a small sawtooth of 0 to 0.30 on top, so neighbouring samples differ.
        // With offset 0 the values run from about 15 to 25.3, and with offset 3 from about 18 to
        // 28.3: both cross the limit of 25 and stay under 30.
        values.append(20.0 + offset + 5.0 * std::sin(i / 500.0) + (i % 7) * 0.05);
    }
    logger.dataX = {times};
    logger.dataY = {values};
    logger.maxSampleIndex1 = logger.minSampleIndex1 = -1;
    return logger;
}

// Keeps the shortest of g_runs runs, since other load on the machine can only lengthen a run.
// Whatever the work changes carries over into the next run.
double BestMs(const std::function<void()> &work)
{
    double best = 1e99;
    for (int run = 0; run < g_runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char *argv[])
{
    // A private home: the program's settings of this machine stay untouched.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vexlo-bench-XXXXXX"));
    // Set before the application and the window exist, so that both start with these values.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    qputenv("VEXLO_VOLUMES", QFile::encodeName(home.path() + "/no-volumes"));
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CWebPage::AllowEngineAsRoot();
    // Qt requires this attribute to be set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    BenchForm::Take(&argc, argv);
    QApplication app(argc, argv);
    g_records = BenchForm::Pick(g_records, 3000);
    g_runs = BenchForm::Pick(g_runs, 2);
    // From here relative paths such as url.txt resolve inside the temporary home.
    QDir::setCurrent(home.path());
    QFile url(QStringLiteral("url.txt"));
    if (url.open(QIODevice::WriteOnly))
        url.write("http://127.0.0.1:9/");  // nothing answers: no network
    url.close();

    MainWindow window;
    // With the timers stopped, no periodic tick can run in the processEvents calls below and
    // disturb the hand-made state.
    window.m_timer->stop();
    window.m_timer1s->stop();
    if (window.m_mainApp->m_timer)
        window.m_mainApp->m_timer->stop();
    if (window.m_mainApp->m_timer1Sec)
        window.m_mainApp->m_timer1Sec->stop();
    // Made current before the window is shown, so that the graph is laid out and has its real size
    // when the bare widget copies it.
    window.ui->m_tabWidget->setCurrentWidget(window.ui->m_graph);
    window.show();
    CMainApp *mainApp = window.m_mainApp;
    mainApp->m_settings.showStatistics = true;
    mainApp->m_settings.alarmStyle = 1;
    mainApp->m_settings.curveWidth = 3;
    mainApp->m_loggers = {Logger(mainApp, QStringLiteral("A0001"), 0), Logger(mainApp, QStringLiteral("B0002"), 3)};
    mainApp->m_selectedLoggers = {0, 1};
    mainApp->m_currentLogger = 1;
    QCustomPlot *graph = window.ui->m_widgetGraph;
    QCoreApplication::processEvents();

    // An immediate refresh repaints within the call; a queued one would leave the painting outside
    // the measured time.
    const double refresh = BestMs([&]() {
        window.RefreshPlot(&mainApp->m_selectedLoggers, true);
        graph->replot(QCustomPlot::rpImmediateRefresh);
    });

    // The same data in a bare widget of the same size.
    QCustomPlot bare;
    bare.resize(graph->size());
    bare.show();
    QCoreApplication::processEvents();
    QVector<double> keys[2], values[2];
    for (int i = 0; i < 2; ++i) {
        // Copied before the timing starts, so the conversion doesn't count against the bare
        // widget.
        keys[i] = QVector<double>(mainApp->m_loggers[i].dataX[0].cbegin(), mainApp->m_loggers[i].dataX[0].cend());
        values[i] = QVector<double>(mainApp->m_loggers[i].dataY[0].cbegin(), mainApp->m_loggers[i].dataY[0].cend());
    }
    double setDataMs = 1e99;
    const double plain = BestMs([&]() {
        // Without this each run would add two more graphs, and the fifth would draw ten.
        bare.clearGraphs();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 2; ++i)
            bare.addGraph()->setData(keys[i], values[i], true);
        // A minimum of its own, so it may come from a different run than the best total.
        setDataMs = qMin(setDataMs, t.nsecsElapsed() / 1e6);
        bare.xAxis->setRange(keys[0].first(), keys[0].last());
        bare.yAxis->setRange(-40, 85);
        bare.replot(QCustomPlot::rpImmediateRefresh);
    });

    // The two halves timed apart. Each is its own best, so their sum need not equal the combined
    // figure.
    const double drawOnly = BestMs([&]() { window.RefreshPlot(&mainApp->m_selectedLoggers, true); });
    const double replotOnly = BestMs([&]() { graph->replot(QCustomPlot::rpImmediateRefresh); });

    // One wheel-like zoom step about the middle, and one cursor update.
    window.RefreshPlot(&mainApp->m_selectedLoggers, true);
    graph->replot(QCustomPlot::rpImmediateRefresh);
    // The runs build on each other: each narrows the range to 0.85 of the last, so five leave
    // about 0.44 of the starting span.
    const double zoom = BestMs([&]() {
        graph->xAxis->scaleRange(0.85, graph->xAxis->range().center());
        graph->replot(QCustomPlot::rpImmediateRefresh);
    });
    const QRect area = graph->axisRect()->rect();
    int step = 0;
    const double cursor = BestMs([&]() {
        // Each run moves the cursor 7 pixels to the right, starting a third of the way across, so
        // no position repeats.
        const QPoint at(area.left() + area.width() / 3 + 7 * step++, area.center().y());
        window.m_plot->UpdateCursor(at, graph, &mainApp->m_loggers, &mainApp->m_selectedLoggers, &mainApp->m_settings);
        graph->replot(QCustomPlot::rpImmediateRefresh);
    });

    // Like for like: the curves one pixel wide, as in the bare widget.
    mainApp->m_settings.curveWidth = 1;
    const double thin = BestMs([&]() {
        window.RefreshPlot(&mainApp->m_selectedLoggers, true);
        graph->replot(QCustomPlot::rpImmediateRefresh);
    });

    std::printf("graph_refresh: 2 x %d records, widget %dx%d, best of %d\n", g_records, graph->width(),
                graph->height(), g_runs);
    std::printf("  RefreshPlot + replot        %8.2f ms\n", refresh);
    std::printf("  bare QCustomPlot + replot   %8.2f ms (setData %.2f ms)\n", plain, setDataMs);
    BenchForm::Ratio("  RefreshPlot + replot against the bare widget", refresh, plain, kGoal);
    std::printf("  RefreshPlot + replot, curves 1 px wide %.2f ms, ratio %.2f\n", thin, thin / plain);
    std::printf("  (RefreshPlot alone %.2f ms, replot alone %.2f ms)\n", drawOnly, replotOnly);
    std::printf("  zoom step + replot          %8.2f ms\n", zoom);
    std::printf("  UpdateCursor + replot       %8.2f ms\n", cursor);
    return 0;
}
