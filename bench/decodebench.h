// The frame of the decode benchmarks: a full memory file written once, then in
// each round the driver's way (load, copy into a logger record, decode with
// statistics and MKT), the bare loop doing the same work, and the uncached read
// alone; prints the best of the rounds, the average and MKT each way (they
// must agree) and the ratio against its goal.
#pragma once

#include "platform/devicefile.h"
#include "shared/loggerstruct.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace DecodeBench {

// The bare loop's statistics; a bench adds what else its loop keeps.
struct floorStats {
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();
    double avg = 0;
    double mkt = 0;
};

// The record word of sample i of a bench's full memory: -20.00 to 39.99 degrees
// in hundredths, negative values as the loggers' 14-bit two's complement.
inline quint16 SampleWord(int i)
{
    const int hundredths = -2000 + (i * 37) % 6000;
    return quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
}

// Average and MKT of one way of decoding; ok false (with error) when the driver failed.
struct result {
    bool ok = true;
    double avg = 0;
    double mkt = 0;
    QString error;
};

inline int Run(int argc, char *argv[], const QString &fileName, int records, const QByteArray &memory,
               const std::function<result(const QString &path)> &ours,
               const std::function<result(const QString &path)> &bare, double goal = 3)
{
    // The driver's debug lines would time the terminal, not the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(memory) != memory.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    qint64 oursBest = std::numeric_limits<qint64>::max();
    qint64 bareBest = std::numeric_limits<qint64>::max();
    qint64 readBest = std::numeric_limits<qint64>::max();
    result ourResult;
    result bareResult;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        ourResult = ours(path);
        oursBest = std::min(oursBest, timer.nsecsElapsed());
        if (!ourResult.ok) {
            std::fprintf(stderr, "decode failed: %s\n", qPrintable(ourResult.error));
            return 1;
        }

        timer.restart();
        bareResult = bare(path);
        bareBest = std::min(bareBest, timer.nsecsElapsed());

        timer.restart();
        QByteArray bytes;
        DeviceFile::ReadAll(path, &bytes);
        readBest = std::min(readBest, timer.nsecsElapsed());
    }
    std::printf("records %d, best of %d rounds\n", records, rounds);
    std::printf("driver (load, copy, FillData):   %8.3f ms  avg %.4f  MKT %.2f\n", oursBest / 1e6, ourResult.avg,
                ourResult.mkt);
    std::printf("  of which the uncached read:    %8.3f ms\n", readBest / 1e6);
    std::printf("bare loop (read, decode, stats): %8.3f ms  avg %.4f  MKT %.2f\n", bareBest / 1e6, bareResult.avg,
                bareResult.mkt);
    std::printf("ratio %.2f (goal <= %g)\n", double(oursBest) / double(bareBest), goal);
    return 0;
}

// The driver's way for Run: a new driver of the family reads the file, copies
// it into a logger record and decodes it, showing Celsius with the given
// activation energy; and the bare way, from a loop returning avg and mkt.
template <class Driver, class BareLoop>
int RunDriver(int argc, char *argv[], const QString &fileName, int records, const QByteArray &memory,
              double activationEnergy, BareLoop bareLoop)
{
    const auto ours = [activationEnergy](const QString &path) {
        Driver driver(nullptr);
        driver.m_detachedSettings.modeCelsius = true;
        driver.m_detachedSettings.mktActivationEvergy = activationEnergy;
        loggerStruct logger;
        result r;
        if (!driver.LoadFromLogger(path)) {
            r.ok = false;
            r.error = driver.ErrorText();
            return r;
        }
        driver.CopyToLog(&logger);
        driver.FillData(&logger, false);
        r.avg = logger.avgValue1;
        driver.MktValue(&r.mkt);
        return r;
    };
    const auto bare = [bareLoop](const QString &path) {
        const auto b = bareLoop(path);
        result r;
        r.avg = b.avg;
        r.mkt = b.mkt;
        return r;
    };
    return Run(argc, argv, fileName, records, memory, ours, bare);
}

}  // namespace DecodeBench
