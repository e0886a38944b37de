// Times the Save PDF path of a full one-channel q4LcdMu logger (65,535 records,
// data pages on): the report rows and the report, against the floor of the
// same work done bare: filling a QTableWidget with the same cells, plus three
// bare libharu runs writing the same 180 pages of boxes and text. Prints both,
// in one run, and the ratio.
//
// Goal: the Save PDF path at most as long as the bare floor (savepdfharness.h).
//
// Usage: q4lcdmu_savepdf     (--short: one run of each side on 2,000 records)
#include "q4lcdmubenchimage.h"

namespace {

// The temperature page and 92-row boxes, four a page.
int Pages()
{
    return 1 + (Q4LcdMuBench::Records() + 367) / 368;
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    bench.Load<Cq4LcdMu>(Q4LcdMuBench::Image(), q4LcdMuHeader::Size);
    return bench.Run("q4LcdMu records", Q4LcdMuBench::Records(), {Pages(), 4, 25, 183, 178, 30},
                     [](CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path) {
                         return pdf->Create_q4LcdMuFullPdf(logger, &rows, path);
                     });
}
