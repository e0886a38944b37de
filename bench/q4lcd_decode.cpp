// Times reading a full q4Lcd memory (20,216 records, the logger's capacity) the
// driver's way (load, copy into a logger record, decode with statistics and MKT)
// beside a bare loop that reads the same file and does the same work: decoding
// each big-endian word, extremes, average, MKT and the time and value series.
// The driver reads again into the record it holds, as the tick's reload and a
// reassessment reload do; the first read into a new record follows. Prints the
// times, their ratios and how much of the driver's time is the read past the
// system file cache that volume files get.
//
// Goal: each read at most 3 times the bare loop.
//
// Usage: q4lcd_decode [rounds]     (15 rounds; --short: 3 rounds of 2,000 records)
#include "decodebench.h"

#include "loggers/common/recordword.h"
#include "loggers/q4lcd/cq4lcd.h"

#include <QFile>
#include <QList>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRecords = 20216;
constexpr double kActivationEnergy = 83.144;  // kJ/mol

QByteArray FullMemory(int records)
{
    using namespace q4LcdHeader;
    QByteArray image(RecordsStart + 2 * records, 0);
    auto put16 = [&image](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[marker] = char(0xAA);
    image[familyCode] = char(0x11);
    image[fwMajor] = 4;
    image[fwMinor] = 3;
    put16(currentTrip, 1);
    put16(maxTrip, 0xFFFF);
    put16(status, 0x0040);
    put16(status + 2, 0x2100);
    put16(interval, 60);
    // 5 March 2024 10:00:00 as the logger's BCD clock record.
    const char start[8] = {0x24, 0, 0x05, 0x03, 0x10, 2, 0, 0};
    image.replace(startClock, 8, QByteArray(start, 8));
    put16(nbRecord, records);
    put16(nbRecordMax, records);
    put16(sensorKind, 1);
    put16(rangeLow, quint16(-40));
    put16(rangeHigh, 80);
    const quint16 limits[4] = {3200, 3000, 2000, 1800};
    for (int k = 0; k < 4; ++k) {
        put16(alarmLimit + 2 * k, limits[k]);
        put16(alarmDelay + 2 * k, 1);
        put16(alarmTotal + 2 * k, 1);
    }
    put16(alarmFlags, 0x0080);
    image.replace(strModel, 7, "d4UveRo");
    image.replace(strSerial, 8, "AB123456");
    for (int i = 0; i < records; ++i) {
        const quint16 w = DecodeBench::SampleWord(i);
        image[RecordsStart + 2 * i] = char(w >> 8);
        image[RecordsStart + 2 * i + 1] = char(w & 0xFF);
    }
    return image;
}

struct Bare : DecodeBench::floorStats {
    QList<double> times;
    QList<double> values;
};

Bare BareLoop(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    const int n = p[q4LcdHeader::nbRecord] | p[q4LcdHeader::nbRecord + 1] << 8;
    const uchar *r = p + q4LcdHeader::RecordsStart;
    const double s = 1709632800.0;
    const double kelvin = double(273.15f);
    const double k = kActivationEnergy * 1000.0 / 8.3144;
    Bare b;
    b.times.reserve(n + 1);
    b.values.reserve(n + 1);
    double sum = 0;
    double sumExp = 0;
    for (int i = 0; i < n; ++i, r += 2) {
        const double c = RecordWord::Celsius(quint16(r[0] << 8 | r[1]));
        b.min = std::min(b.min, c);
        b.max = std::max(b.max, c);
        sum += c;
        sumExp += std::exp(-k / (c + kelvin));
        b.values.append(c);
        b.times.append(s + 60.0 * i);
    }
    b.avg = sum / n;
    b.mkt = -kelvin - k / std::log(sumExp / n);
    return b;
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchForm::Take(&argc, argv);
    const int records = BenchForm::Pick(kRecords, 2000);
    return DecodeBench::RunDriver<Cq4Lcd>(argc, argv, QStringLiteral("AB123456.VXL"), records, FullMemory(records),
                                          kActivationEnergy, BareLoop);
}
