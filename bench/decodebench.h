// The frame of the decode benchmarks: a full memory file written once, then
// rounds of the first read of a logger (a new driver reads the file and decodes
// it with statistics and MKT into a new record, whose series take new memory
// from the system), the bare loop doing the same work and the uncached read
// alone; then rounds of the read again, as the program reads a plugged logger
// again (a reassessment reload; a reload by the tick where the family has one):
// the driver and the record it already has read the file, copy the header and
// decode it into the series the record holds, beside the bare loop. Prints the
// best of the rounds, the average and MKT each way (they must agree, else the
// bench fails) and both ratios against the goal: each read at most 3 times the
// bare loop. Every way starts with the vector registers' upper halves released,
// as a decoder's loop does, so that no way pays for what the one before it left.
#pragma once

#include "benchform.h"
#include "platform/devicefile.h"
#include "shared/loggerstruct.h"
#include "shared/scalarmath.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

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
               const std::function<result(const QString &path)> &again,
               const std::function<result(const QString &path)> &first,
               const std::function<result(const QString &path)> &bare, double goal = 3)
{
    // The driver's debug lines would time the terminal, not the decoding.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : BenchForm::Pick(15, 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(memory) != memory.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    // The best time of a way and its last result; false when the driver failed.
    struct timed {
        qint64 best = std::numeric_limits<qint64>::max();
        result last;
    };
    const auto time = [&path](const std::function<result(const QString &)> &way, timed *t) {
        ScalarMath::ReleaseWideRegisters();
        QElapsedTimer timer;
        timer.start();
        t->last = way(path);
        t->best = std::min(t->best, timer.nsecsElapsed());
        if (!t->last.ok)
            std::fprintf(stderr, "decode failed: %s\n", qPrintable(t->last.error));
        return t->last.ok;
    };
    const std::function<result(const QString &)> readAlone = [](const QString &file) {
        QByteArray bytes;
        DeviceFile::ReadAll(file, &bytes);
        return result();
    };

    // The first read as every round of the earlier figures made it, then the
    // read again, each beside the bare loop.
    timed ourFirst;
    timed floorFirst;
    timed read;
    for (int round = 0; round < rounds; ++round)
        if (!time(first, &ourFirst) || !time(bare, &floorFirst) || !time(readAlone, &read))
            return 1;
    timed ours;
    timed floor;
    for (int round = 0; round < rounds; ++round)
        if (!time(again, &ours) || !time(bare, &floor))
            return 1;

    std::printf("records %d, best of %d rounds\n", records, rounds);
    std::printf("driver, read again (load, copy, FillData):  %8.3f ms  avg %.4f  MKT %.2f\n", ours.best / 1e6,
                ours.last.avg, ours.last.mkt);
    std::printf("bare loop (read, decode, stats):            %8.3f ms  avg %.4f  MKT %.2f\n", floor.best / 1e6,
                floor.last.avg, floor.last.mkt);
    BenchForm::Ratio("read again", double(ours.best), double(floor.best), goal);
    std::printf("driver, first read into a new record:       %8.3f ms  avg %.4f  MKT %.2f\n", ourFirst.best / 1e6,
                ourFirst.last.avg, ourFirst.last.mkt);
    std::printf("  of which the uncached read:               %8.3f ms\n", read.best / 1e6);
    std::printf("bare loop beside it:                        %8.3f ms\n", floorFirst.best / 1e6);
    BenchForm::Ratio("first read", double(ourFirst.best), double(floorFirst.best), goal);
    // Both ways decode the same readings: the same average, and MKT to the
    // hundredth of a degree a driver keeps it in.
    const auto agree = [](const result &a, const result &b) {
        return std::abs(a.avg - b.avg) < 1e-9 && std::abs(a.mkt - b.mkt) < 0.015;
    };
    if (!agree(ours.last, floor.last) || !agree(ourFirst.last, floorFirst.last)) {
        std::fprintf(stderr, "the driver and the bare loop disagree\n");
        return 1;
    }
    return 0;
}

// The driver's ways for Run, showing Celsius with the given activation energy:
// again, one driver and one record kept from round to round as the program
// keeps them, the memory file read as a plugged logger is read again; first, a
// new driver reading the file as detection does and decoding into a new record.
// And the bare way, from a loop returning avg and mkt.
template <class Driver, class BareLoop>
int RunDriver(int argc, char *argv[], const QString &fileName, int records, const QByteArray &memory,
              double activationEnergy, BareLoop bareLoop)
{
    const auto decode = [activationEnergy](Driver *driver, loggerStruct *logger, bool load, const QString &path) {
        driver->m_detachedSettings.modeCelsius = true;
        driver->m_detachedSettings.mktActivationEvergy = activationEnergy;
        result r;
        if (!(load ? driver->LoadFromLogger(path) : driver->ReloadMemory(path))) {
            r.ok = false;
            r.error = driver->ErrorText();
            return r;
        }
        driver->CopyToLog(logger);
        driver->FillData(logger, false);
        r.avg = logger->avgValue1;
        driver->MktValue(&r.mkt);
        return r;
    };
    // Made at the first round, once the application object is there.
    const auto kept = std::make_shared<std::unique_ptr<Driver>>();
    const auto record = std::make_shared<loggerStruct>();
    const auto again = [decode, kept, record](const QString &path) {
        if (!*kept)
            *kept = std::make_unique<Driver>(nullptr);
        return decode(kept->get(), record.get(), false, path);
    };
    const auto first = [decode](const QString &path) {
        Driver driver(nullptr);
        loggerStruct logger;
        return decode(&driver, &logger, true, path);
    };
    const auto bare = [bareLoop](const QString &path) {
        const auto b = bareLoop(path);
        result r;
        r.avg = b.avg;
        r.mkt = b.mkt;
        return r;
    };
    return Run(argc, argv, fileName, records, memory, again, first, bare);
}

}  // namespace DecodeBench
