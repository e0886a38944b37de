// q4LcdMu decoding benchmark: reading, copying and decoding a memory file of
// 65,535 one-channel words through the driver, beside a bare loop that reads the
// same bytes and does the same decoding, extremes, average, MKT and F0. Both run
// in one process; the ratio is what counts. Also prints how much of the driver's
// time is the read past the system file cache, and fails when the two ways'
// average and F0 differ.
//
// Goal: the driver at most 3 times the bare loop.
//
// Usage: q4lcdmu_bench     (15 rounds; --short: 3 rounds of 2,000 words)
#include "benchform.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/devicefile.h"
#include "shared/scalarmath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kGoal = 3;
int g_words = 65535;  // the short form takes fewer

QByteArray MemoryImage()
{
    QByteArray b(1024 + 2 * g_words, 0);
    auto put16 = [&b](int at, quint16 v) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char(v >> 8);
    };
    b[0] = char(0xAA);
    b[1] = 0x12;
    b[2] = 2;
    b[3] = 5;
    put16(8, 0x0000);
    put16(10, 0x0100);  // status bit 24: one temperature channel
    put16(12, 60);
    // Start clock 9 March 2025 13:00:00 (BCD).
    const char clock[8] = {0x25, 0, 0x09, 0x03, 0x13, 7, 0, 0};
    for (int i = 0; i < 8; ++i)
        b[48 + i] = clock[i];
    put16(64, g_words);
    put16(66, g_words);
    put16(74, quint16(-40));
    put16(76, 80);
    put16(118, 0x0080);
    const QByteArray model("q4LcdMu");
    b.replace(164, model.size(), model);
    for (int i = 0; i < g_words; ++i) {
        const int hundredths = int(2000 + 800 * std::sin(i / 500.0));
        const quint16 w = quint16(hundredths < 0 ? hundredths + 16384 : hundredths);
        b[1024 + 2 * i] = char(w >> 8);
        b[1024 + 2 * i + 1] = char(w & 0xFF);
    }
    return b;
}

struct Result {
    double min = 0, max = 0, avg = 0, mkt = 0, f0 = 0;
};

// The same work without the driver: read, decode, statistics, MKT and F0.
Result Bare(const QString &path, double energy)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray b = file.readAll();
    const uchar *p = reinterpret_cast<const uchar *>(b.constData()) + 1024;
    const double k = energy * 1000.0 / 8.3144;
    const double kelvin = double(273.15f);
    Result r;
    r.min = std::numeric_limits<double>::max();
    r.max = -r.min;
    double sum = 0, mktSum = 0, f0 = 0, previous = 0;
    QList<double> times, values;
    times.reserve(g_words);
    values.reserve(g_words);
    for (int i = 0; i < g_words; ++i) {
        const quint16 w = quint16(p[2 * i] << 8 | p[2 * i + 1]);
        const int d = (w >= 7168 || (w & 0x2000)) ? int(w) - 16384 : int(w);
        const double v = (d < -4100 ? int(w) : d) / 100.0;
        r.min = qMin(r.min, v);
        r.max = qMax(r.max, v);
        sum += v;
        mktSum += std::exp(-k / (v + kelvin));
        const double lethality = std::pow(10.0, (v - 121.0) / 10.0);
        if (i > 0)
            f0 += (previous + lethality) * 0.5 * 60;
        previous = lethality;
        values.append(v);
        times.append(1741521600.0 + 60.0 * i);
    }
    r.avg = sum / g_words;
    r.mkt = -kelvin - k / std::log(mktSum / g_words);
    r.f0 = f0;
    return r;
}

}  // namespace

int main(int argc, char *argv[])
{
    // The driver's debug lines would time the terminal, not the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    BenchForm::Take(&argc, argv);
    QCoreApplication app(argc, argv);
    g_words = BenchForm::Pick(g_words, 2000);
    const int rounds = BenchForm::Pick(15, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("BENCH.VXL");
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(MemoryImage());
    out.close();
    const double energy = 83.14472;

    qint64 bestOurs = std::numeric_limits<qint64>::max();
    qint64 bestBare = std::numeric_limits<qint64>::max();
    qint64 bestRead = std::numeric_limits<qint64>::max();
    double checkOurs = 0, checkBare = 0;
    for (int round = 0; round < rounds; ++round) {
        ScalarMath::ReleaseWideRegisters();
        QElapsedTimer timer;
        timer.start();
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.mktActivationEvergy = energy;
        loggerStruct logger;
        driver.LoadFromLogger(path);
        driver.CopyQ4Lcd2Log(&logger);
        driver.FillData(&logger, false);
        bestOurs = qMin(bestOurs, timer.nsecsElapsed());
        checkOurs = logger.avgValue1 + driver.m_f0Value;

        ScalarMath::ReleaseWideRegisters();
        timer.restart();
        const Result r = Bare(path, energy);
        bestBare = qMin(bestBare, timer.nsecsElapsed());
        checkBare = r.avg + r.f0;

        timer.restart();
        QByteArray bytes;
        DeviceFile::ReadAll(path, &bytes);
        bestRead = qMin(bestRead, timer.nsecsElapsed());
    }
    std::printf("q4LcdMu load+copy+FillData of %d words: %.3f ms\n", g_words, bestOurs / 1e6);
    std::printf("  of which the uncached read:           %.3f ms\n", bestRead / 1e6);
    std::printf("bare loop on the same bytes:            %.3f ms\n", bestBare / 1e6);
    BenchForm::Ratio("driver against the bare loop", double(bestOurs), double(bestBare), kGoal);
    std::printf("check (average + F0) %.6f vs %.6f\n", checkOurs, checkBare);
    if (std::abs(checkOurs - checkBare) > 1e-6 * std::max(1.0, std::abs(checkBare))) {
        std::fprintf(stderr, "the driver and the bare loop disagree\n");
        return 1;
    }
    return 0;
}
