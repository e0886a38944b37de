// Times the Save PDF path of a full q4Lcd logger (65,535 readings, data pages
// on): the data-table rebuild and the report, against the floor of the same
// work done bare: filling a QTableWidget with the same cells, plus three bare
// libharu runs writing the same 180 pages of boxes and text. Prints both, in one
// run, and the ratio.
//
// Goal: the Save PDF path at most as long as the bare floor (savepdfharness.h).
//
// Usage: savepdf_bench     (--short: one run of each side on 2,000 records)
#include "loggers/q4lcd/cq4lcd.h"
#include "savepdfharness.h"

namespace {

int Readings()
{
    return SavePdfHarness::Records(65535);
}

// The temperature page and 92-row boxes, four a page.
int Pages()
{
    return 1 + (Readings() + 367) / 368;
}

QByteArray Image()
{
    using namespace q4LcdHeader;
    const int readings = Readings();
    QByteArray image(RecordsStart + 2 * readings, 0);
    auto u16 = [&](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[marker] = char(0xAA);
    image[familyCode] = char(LoggerType::q4Lcd);
    u16(status, 0x0040);
    u16(interval, 60);
    SavePdfHarness::PutClocks(&image, startClock, stopClock);
    u16(nbRecord, readings);
    u16(nbRecordMax, readings);
    u16(rangeLow, quint16(-40));
    u16(rangeHigh, 80);
    u16(alarmFlags, 0x0003);
    u16(alarmLimit, 3000);
    u16(alarmLimit + 2, 2500);
    SavePdfHarness::PutIdentityAndReadings(&image, strModel, "d4UveRo", strSerial, "AB123456", RecordsStart,
                                           readings);
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    bench.Load<Cq4Lcd>(Image(), q4LcdHeader::Size);
    return bench.Run("readings", Readings(), {Pages(), 4, 25, 185, 180, 30},
                     [](CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path) {
                         return pdf->Create_q4LcdFullPdf(logger, rows.intTempRows, path);
                     });
}
