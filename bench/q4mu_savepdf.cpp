// Times the Save PDF path of a full one-channel "V5" q4Mu logger (45,568
// readings, data pages on): the report rows and the report, against the floor
// of the same work done bare: filling a QTableWidget with the same cells, plus
// three bare libharu runs writing the same 167 pages of boxes and text. Prints
// both, in one run, and the ratio.
//
// Goal: the Save PDF path at most as long as the bare floor (savepdfharness.h).
//
// Usage: q4mu_savepdf     (--short: one run of each side on 2,000 records)
#include "loggers/q4mu/cq4mu.h"
#include "savepdfharness.h"

namespace {

int Records()
{
    return SavePdfHarness::Records(45568);
}

// The temperature page and 92-row boxes, three a page: 166 data pages.
int Pages()
{
    return 1 + (Records() + 275) / 276;
}

// A stopped V5 q4Mu with a full memory of one-channel words.
QByteArray Image()
{
    const int records = Records();
    QByteArray image(q4MuHeader::RecordsStart + 2 * records, char(0xFF));
    image.replace(0, q4MuHeader::Size, QByteArray(q4MuHeader::Size, 0));
    auto u16 = [&image](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[0] = char(0xAA);
    image[1] = char(0x10);
    image[2] = 5;
    image[3] = 2;
    u16(6, 0xFFFF);
    u16(8, 0x0000);
    u16(10, 0x0100);  // bit 24: one channel
    u16(12, 60);
    u16(64, quint16(records));
    u16(66, quint16(records));
    u16(68, 1);
    u16(74, quint16(-40));
    u16(76, 80);
    u16(330, 290);
    SavePdfHarness::PutClocks(&image, 48, 56);
    SavePdfHarness::PutIdentityAndReadings(&image, 244, "q4Mu", 261, "4M123456", q4MuHeader::RecordsStart, records);
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    bench.Load<Cq4Mu>(Image(), q4MuHeader::Size);
    return bench.Run("q4Mu records", Records(), {Pages(), 3, 25, 180, 175, 30},
                     [](CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path) {
                         return pdf->Create_q4MuFullPdf(logger, &rows, path);
                     });
}
