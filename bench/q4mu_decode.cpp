// Times Cq4Mu::FillData on a full "V5" memory (45568 one-channel words) and on a
// two-channel memory against a bare loop doing the same work per sample (word
// decoding, extremes, sums, exp for the MKT and pow for F0) into plain arrays.
// Prints the best of several runs of each and their ratio.
//
// Goal: FillData at most 3 times the bare loop.
//
// Usage: q4mu_decode     (7 runs; --short: 2 runs of 2,000 words)
#include "benchform.h"
#include "loggers/q4mu/cq4mu.h"
#include "shared/loggerstruct.h"
#include "shared/scalarmath.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kGoal = 3;

QByteArray Memory(int words, quint32 status, const char *model)
{
    QByteArray image(1024 + 2 * words, char(0xFF));
    image.replace(0, 784, QByteArray(784, 0));
    auto u16 = [&](int at, quint16 v) {
        image[at] = char(v & 0xFF);
        image[at + 1] = char(v >> 8);
    };
    auto u32 = [&](int at, quint32 v) {
        u16(at, quint16(v & 0xFFFF));
        u16(at + 2, quint16(v >> 16));
    };
    image[0] = char(0xAA);
    image[1] = char(0x10);
    image[2] = 5;
    u32(8, status);
    u32(12, 60);
    const char clock[8] = {0x24, 0, 0x05, 0x03, 0x10, 2, 0, 0};
    for (int i = 0; i < 8; ++i)
        image[48 + i] = clock[i];
    u16(64, quint16(words));
    u16(66, 0xB200);
    u16(68, 1);
    u16(74, quint16(-40));
    u16(76, 80);
    for (int i = 0; model[i]; ++i)
        image[244 + i] = model[i];
    for (int i = 0; i < words; ++i) {
        const quint16 w = (i & 1) && (status & (1u << 26)) ? quint16(4000 + i % 3000) : quint16(1500 + i % 1500);
        image[1024 + 2 * i] = char(w >> 8);
        image[1024 + 2 * i + 1] = char(w & 0xFF);
    }
    return image;
}

// The same work without the driver: decode, extremes, sums, MKT and F0 terms.
double BareLoop(const QByteArray &image, int words, bool twoChannels)
{
    const uchar *p = reinterpret_cast<const uchar *>(image.constData()) + 1024;
    const int stride = twoChannels ? 2 : 1;
    const int n = words / stride;
    std::vector<double> times(n), v1(n), v2(twoChannels ? n : 0), f0(n);
    const double k = 83.144 * 1000.0 / 8.3144;
    double max1 = -1e9, min1 = 1e9, max2 = -1e9, min2 = 1e9, sum1 = 0, sum2 = 0, mkt = 0;
    for (int i = 0; i < n; ++i) {
        const int at = 2 * i * stride;
        int w = p[at] << 8 | p[at + 1];
        if (w & 0x2000)
            w -= 16384;
        const double x = w / 100.0;
        mkt += std::exp(-k / (x + 273.15f));
        f0[i] = std::pow(10.0, (x - 121.0) / 10.0);
        v1[i] = x;
        times[i] = 1.7e9 + 60.0 * i;
        max1 = std::max(max1, x);
        min1 = std::min(min1, x);
        sum1 += x;
        if (twoChannels) {
            const double h = (p[at + 2] << 8 | p[at + 3]) / 100.0;
            v2[i] = h;
            max2 = std::max(max2, h);
            min2 = std::min(min2, h);
            sum2 += h;
        }
    }
    double integral = 0;
    for (int i = 1; i < n; ++i)
        integral += (f0[i - 1] + f0[i]) / 2 * 60;
    return max1 + min1 + sum1 + max2 + min2 + sum2 + mkt + integral + times.back() + v1.back() + (v2.empty() ? 0 : v2.back());
}

void Measure(const char *name, int words, quint32 status, const char *model)
{
    const QByteArray image = Memory(words, status, model);
    Cq4Mu driver(nullptr);
    driver.m_detachedSettings.mktActivationEvergy = 83.144;
    driver.m_image = image;
    driver.Vexlo = image.left(784);
    loggerStruct logger;
    driver.CopyQ4Mu2Log(&logger);
    qint64 best = -1;
    qint64 bare = -1;
    volatile double sink = 0;
    const int runs = BenchForm::Pick(7, 2);
    for (int run = 0; run < runs; ++run) {
        ScalarMath::ReleaseWideRegisters();
        QElapsedTimer timer;
        timer.start();
        driver.FillData(&logger, false);
        const qint64 ours = timer.nsecsElapsed();
        ScalarMath::ReleaseWideRegisters();
        timer.restart();
        sink = sink + BareLoop(image, words, status & (1u << 26));
        const qint64 floor = timer.nsecsElapsed();
        best = best < 0 ? ours : std::min(best, ours);
        bare = bare < 0 ? floor : std::min(bare, floor);
    }
    std::printf("%-28s FillData %8.3f ms   bare loop %8.3f ms\n", name, best / 1e6, bare / 1e6);
    BenchForm::Ratio(name, double(best), double(bare), kGoal);
}

}  // namespace

int main(int argc, char **argv)
{
    // The driver's debug lines would time the terminal, not the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    BenchForm::Take(&argc, argv);
    QCoreApplication app(argc, argv);
    const int words = BenchForm::Pick(45568, 2000);
    const QByteArray one = QByteArray("V5, ") + QByteArray::number(words) + " words, 1 channel";
    const QByteArray two = QByteArray("2 channels, ") + QByteArray::number(words) + " words";
    Measure(one.constData(), words, 1u << 24, "q4Mu");
    Measure(two.constData(), words, 1u << 26, "q4MuH");
    return 0;
}
