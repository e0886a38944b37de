// Times the Save PDF path of a full one-channel q4LcdMu logger (65,535 records,
// data pages on): the report rows and the report, against the floor of the
// same work done bare: filling a QTableWidget with the same cells, plus three
// bare libharu runs writing the same 180 pages of boxes and text. Prints both,
// in one run, and the ratio.
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "savepdfharness.h"

namespace {

constexpr int kRecords = 65535;
// The temperature page and 92-row boxes, four a page.
constexpr int kPages = 1 + (kRecords + 367) / 368;

QByteArray Image()
{
    using namespace q4LcdMuHeader;
    QByteArray image(RecordsStart + 2 * kRecords, 0);
    auto u16 = [&](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[marker] = char(0xAA);
    image[familyCode] = char(LoggerType::q4LcdMu);
    image[fwMajor] = 2;  // records from byte 1024
    image[fwMinor] = 5;
    u16(maxTrip, 0xFFFF);
    u16(status, 0x0040);
    u16(status + 2, 0x0100);  // internal temperature sensor
    u16(interval, 60);
    SavePdfHarness::PutClocks(&image, startClock, stopClock);
    u16(nbRecord, kRecords);
    u16(nbRecordMax, kRecords);
    u16(intTemp + sensorKind, 0x04);
    u16(intTemp + rangeLow, quint16(-40));
    u16(intTemp + rangeHigh, 80);
    u16(intTemp + alarmFlags, 0x0083);
    u16(intTemp + alarmLimit, 3000);
    u16(intTemp + alarmLimit + 2, 2500);
    u16(plotHeight, 312);
    SavePdfHarness::PutIdentityAndReadings(&image, strModel, "q4LcdMu", strSerial, "XJ6A1234", RecordsStart,
                                           kRecords);
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    bench.Load<Cq4LcdMu>(Image(), q4LcdMuHeader::Size);
    return bench.Run("q4LcdMu records", kRecords, {kPages, 4, 25, 183, 178, 30},
                     [](CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path) {
                         return pdf->Create_q4LcdMuFullPdf(logger, &rows, path);
                     });
}
