// Times the Save PDF path of a full uTote logger (65,535 records of both
// sensors, data pages on): the data-table rebuild and the report, against the
// floor of the same work done bare: filling a QTableWidget with the same cells,
// plus three bare libharu runs writing the same 239 pages of boxes and text.
// Prints both, in one run, and the ratio.
//
// Goal: the Save PDF path at most as long as the bare floor (savepdfharness.h).
//
// Usage: utote_savepdf     (--short: one run of each side on 2,000 records)
#include "loggers/utote/cutote.h"
#include "savepdfharness.h"

namespace {

int Records()
{
    return SavePdfHarness::Records(65535);
}

int Pages()
{
    return 1 + (Records() + 275) / 276;
}

QByteArray Image()
{
    const int records = Records();
    using namespace uToteBlock;
    QByteArray image(RecordsStart + RecordSize * records, 0);
    auto u16 = [&](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[marker] = char(0xAA);
    image[familyCode] = char(LoggerType::uTote);
    u16(status, 0x0040);
    image[status + 3] = 0x03;  // internal and external sensor
    u16(interval, 60);
    SavePdfHarness::PutClocks(&image, startClock, stopClock);
    u16(nbRecord, records);
    u16(nbRecordMax, records);
    for (int block : {intTemp, extTemp}) {
        u16(block + channel::rangeLow, quint16(-40));
        u16(block + channel::rangeHigh, 80);
        u16(block + channel::alarmFlags, 0x0003);
        u16(block + channel::alarmLimit, 3000);
        u16(block + channel::alarmLimit + 2, 2500);
    }
    const QByteArray model("jCase"), serial("UT123456");
    image.replace(strModel, model.size(), model);
    image.replace(strSerial, serial.size(), serial);
    image.replace(Size, RecordsStart - Size, QByteArray(RecordsStart - Size, char(FillerByte)));
    for (int i = 0; i < records; ++i) {
        u16(RecordsStart + RecordSize * i, quint16(1800 + (i % 1000)));
        u16(RecordsStart + RecordSize * i + 2, quint16(500 + (i % 700)));
    }
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    SavePdfHarness::Bench bench(argc, argv);
    bench.Load<CuTote>(Image(), uToteBlock::Size);
    return bench.Run("uTote records", Records(), {Pages(), 3, 35, 252, 210, 42},
                     [](CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path) {
                         return pdf->Create_uTotePdfFull(logger, rows.intTempRows, rows.extTempRows, path);
                     });
}
