// Times the Save PDF path of eight full one-channel q4LcdMu loggers selected
// together (65,535 records each, their starts a minute apart; legend, mean
// kinetic temperature and data pages on): the report over the eight and its
// text/CSV twin, against the floor of the same work done bare: filling a
// QTableWidget with the cells of the eight loggers' data table, plus three
// bare libharu runs writing as many pages of 67-row boxes of ten cells. Prints
// both, in one run, and the ratio. Before that, the common time axis of many
// short loggers spread far apart, with the peak memory it takes.
//
// Goal: the Save PDF path at most as long as the bare floor (savepdfharness.h).
//
// Usage: q4lcdmu_multisavepdf     (--short: one run of each side on 2,000 records)
#include "documents/documentnames.h"
#include "q4lcdmubenchimage.h"

#include <QTimeZone>

#include <sys/resource.h>

namespace {

constexpr int kLoggers = 8;
// The axis runs from the first start to the last end, a point a minute.
int Points()
{
    return Q4LcdMuBench::Records() + kLoggers - 1;
}
// Temperature page, legend page, statistics page, then one data box of 67
// rows a page (eight columns of 35 points do not fit twice).
int Pages()
{
    return 3 + (Points() + 66) / 67;
}

// Many short loggers far apart: each starts 4,000 minutes after the one before,
// so the axis has 1,073,000 points, just under the four a record it may have
// (the short form: 20 loggers, 77,000 points).
int SpreadLoggers()
{
    return BenchForm::Pick(269, 20);
}
constexpr int kSpreadRecords = 1000;
constexpr qint64 kSpreadGapSecs = 4000 * 60;

// Peak resident memory of the process so far (Linux counts it in KiB).
double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Builds the axis of the spread loggers and reads every cell of it as the data
// pages do; prints the time and the peak memory before and after.
void SpreadAxis()
{
    const QDateTime t0(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
    QList<loggerStruct> loggers(SpreadLoggers());
    QList<const loggerStruct *> pointers;
    for (int i = 0; i < SpreadLoggers(); ++i) {
        loggerStruct &logger = loggers[i];
        logger.serialNumber = QStringLiteral("XJ6B%1").arg(i, 4, 10, QLatin1Char('0'));
        logger.startTime = t0.addSecs(i * kSpreadGapSecs);
        logger.samplingInterval = 60;
        logger.dataY = {QList<double>(kSpreadRecords, 4.5)};
        pointers << &logger;
    }
    const double peakBefore = PeakMiB();
    QElapsedTimer timer;
    timer.start();
    AlignedTimeline timeline;
    const bool built = CPdf::BuildAlignedTimeline(pointers, &timeline);
    const qint64 buildMs = timer.elapsed();
    qint64 placed = 0;
    if (built) {
        for (int i = 0; i < SpreadLoggers(); ++i) {
            for (qsizetype k = 0; k < timeline.times.size(); ++k)
                placed += timeline.indexByLogger.at(i).at(k) >= 0 ? 1 : 0;
        }
    }
    std::printf("%d loggers x %d records, %lld s apart: axis of %lld points %s in %lld ms, "
                "%lld readings placed in %lld ms; peak memory %.0f MiB (%.0f MiB before the axis)\n",
                SpreadLoggers(), kSpreadRecords, static_cast<long long>(kSpreadGapSecs),
                static_cast<long long>(timeline.times.size()), built ? "built" : "NOT built",
                static_cast<long long>(buildMs), static_cast<long long>(placed),
                static_cast<long long>(timer.elapsed() - buildMs), PeakMiB(), peakBefore);
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    SpreadAxis();
    for (int i = 0; i < kLoggers; ++i)
        bench.Load<Cq4LcdMu>(Q4LcdMuBench::Image("XJ6A123" + QByteArray::number(i), i), q4LcdMuHeader::Size);
    CMainApp &app = bench.App();
    app.m_selectedLoggers.clear();
    for (int i = 0; i < kLoggers; ++i)
        app.m_selectedLoggers << i;
    app.m_currentLogger = 0;
    // Data pages, mean kinetic temperature and legend.
    app.m_settings.pdfstatus = 0x01 | 0x04 | 0x10;
    qint64 reportMs = 0, twinMs = 0;
    const int result = bench.RunPath(
        "q4LcdMu records x 8 loggers", Q4LcdMuBench::Records(), {Pages(), 1, 35, 0, 405, 35, 67, 10, 8},
        [&](const QString &path, qint64 *, int *rows) {
            QElapsedTimer timer;
            timer.start();
            CPdf pdf(&app);
            const bool saved = pdf.Create_q4LcdMuFullMultiPdf(&app.m_selectedLoggers, &app.m_loggers, path, false);
            reportMs = timer.elapsed();
            const bool twin =
                saved && pdf.SaveLoggerTxtFileMulti(&app.m_selectedLoggers, &app.m_loggers,
                                                    DocumentNames::MultiReportTwin(path), app.m_settings.csvSepIndex,
                                                    app.m_settings.csvDecIndex, false);
            twinMs = timer.elapsed() - reportMs;
            *rows = Points();
            return saved && twin;
        });
    std::printf("  last run: report %lld ms, twin %lld ms\n", static_cast<long long>(reportMs),
                static_cast<long long>(twinMs));
    // The report and its twin each build the common time axis, a date-time a
    // point; its share of both, best of three (of one in the short form).
    QList<const loggerStruct *> selected;
    for (int i : app.m_selectedLoggers)
        selected << &app.m_loggers.at(i);
    qint64 axisNs = -1;
    AlignedTimeline timeline;
    for (int run = 0; run < BenchForm::Pick(3, 1); ++run) {
        QElapsedTimer timer;
        timer.start();
        CPdf::BuildAlignedTimeline(selected, &timeline);
        const qint64 elapsed = timer.nsecsElapsed();
        axisNs = axisNs < 0 ? elapsed : qMin(axisNs, elapsed);
    }
    std::printf("  of which the time axis of %lld points, built by each: %.1f ms\n",
                static_cast<long long>(timeline.times.size()), axisNs / 1e6);
    return result;
}
