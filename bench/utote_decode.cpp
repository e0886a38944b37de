// Times reading a full uTote memory (65,535 records) the driver's way (load, copy
// into a logger record, decode with statistics and MKT) beside a bare loop that
// reads the same file and does the same decoding of both words, minimum, maximum,
// average and MKT. The driver reads again into the record it holds, as a
// reassessment reload does; the first read into a new record follows. Prints
// the times and their ratios and how much of the driver's time is the read past
// the system file cache.
//
// Goal: each read at most 3 times the bare loop.
//
// Usage: utote_decode [rounds]     (15 rounds; --short: 3 rounds of 2,000 records)
#include "decodebench.h"

#include "loggers/common/recordword.h"
#include "loggers/utote/cutote.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kRecords = 0xFFFF;
constexpr double kActivationEnergy = 83.144;  // kJ/mol
constexpr double kGasConstant = 8.314462618e-3;  // kJ/(mol K)

QByteArray FullMemory(int records)
{
    QByteArray image(1024, char(0xFF));
    image.fill(0, 796);
    auto put16 = [&image](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    image[0] = char(0xAA);
    image[1] = char(0x21);
    put16(12, 60);
    // 5 March 2024 10:00:00 as the logger's BCD clock record.
    const char start[8] = {0x24, 0, 0x05, 0x03, 0x10, 2, 0, 0};
    image.replace(48, 8, QByteArray(start, 8));
    put16(64, records);
    put16(66, records);
    put16(74, quint16(-40));
    put16(76, 80);
    image.resize(1024 + 4 * records);
    for (int i = 0; i < records; ++i) {
        put16(1024 + 4 * i, DecodeBench::SampleWord(i));
        put16(1024 + 4 * i + 2, quint16(1500 + i % 700));
    }
    return image;
}

struct Bare : DecodeBench::floorStats {
    double external = 0;
};

Bare BareLoop(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    const int n = p[64] | p[65] << 8;
    const uchar *r = p + 1024;
    Bare b;
    double sum = 0;
    double sumExp = 0;
    double sumExternal = 0;
    const double k = kActivationEnergy / kGasConstant;
    for (int i = 0; i < n; ++i, r += 4) {
        const double c1 = RecordWord::Celsius(quint16(r[0] | r[1] << 8));
        const double c2 = RecordWord::Celsius(quint16(r[2] | r[3] << 8));
        b.min = std::min(b.min, c1);
        b.max = std::max(b.max, c1);
        sum += c1;
        sumExternal += c2;
        sumExp += std::exp(-k / (c1 + 273.15));
    }
    b.avg = sum / n;
    b.external = sumExternal;
    b.mkt = k / -std::log(sumExp / n) - 273.15;
    return b;
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchForm::Take(&argc, argv);
    const int records = BenchForm::Pick(kRecords, 2000);
    return DecodeBench::RunDriver<CuTote>(argc, argv, QStringLiteral("LOG.VXL"), records, FullMemory(records),
                                          kActivationEnergy, BareLoop);
}
