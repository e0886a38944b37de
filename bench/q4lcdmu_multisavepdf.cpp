// Times the Save PDF path of eight full one-channel q4LcdMu loggers selected
// together (65,535 records each, their starts a minute apart; legend, mean
// kinetic temperature and data pages on): the report over the eight and its
// text/CSV twin, against the floor of the same work done bare: filling a
// QTableWidget with the cells of the eight loggers' data table, plus three
// bare libharu runs writing as many pages of 67-row boxes of ten cells. Prints
// both, in one run, and the ratio.
#include "documents/documentnames.h"
#include "q4lcdmubenchimage.h"

namespace {

constexpr int kLoggers = 8;
using Q4LcdMuBench::kRecords;
// The axis runs from the first start to the last end, a point a minute.
constexpr int kPoints = kRecords + kLoggers - 1;
// Temperature page, legend page, statistics page, then one data box of 67
// rows a page (eight columns of 35 points do not fit twice).
constexpr int kPages = 3 + (kPoints + 66) / 67;

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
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
        "q4LcdMu records x 8 loggers", kRecords, {kPages, 1, 35, 0, 405, 35, 67, 10, 8},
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
            *rows = kPoints;
            return saved && twin;
        });
    std::printf("  last run: report %lld ms, twin %lld ms\n", static_cast<long long>(reportMs),
                static_cast<long long>(twinMs));
    // The report and its twin each build the common time axis, a date-time a
    // point; its share of both, best of three.
    QList<const loggerStruct *> selected;
    for (int i : app.m_selectedLoggers)
        selected << &app.m_loggers.at(i);
    qint64 axisNs = -1;
    AlignedTimeline timeline;
    for (int run = 0; run < 3; ++run) {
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
