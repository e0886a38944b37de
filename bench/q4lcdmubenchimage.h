// The memory image of a full one-channel q4LcdMu logger the Save PDF benches
// decode: 65,535 records (2,000 in the short form) a minute apart from 5 March 2024 10:00, internal
// temperature sensor, two alarm limits.
#pragma once

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "savepdfharness.h"

namespace Q4LcdMuBench {

inline int Records()
{
    return SavePdfHarness::Records(65535);
}

// serial names the logger; minutesLater moves its start clock on.
inline QByteArray Image(const QByteArray &serial = "XJ6A1234", int minutesLater = 0)
{
    using namespace q4LcdMuHeader;
    const int records = Records();
    QByteArray image(RecordsStart + 2 * records, 0);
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
    // The clock's minute byte is BCD.
    const int minute = minutesLater % 60;
    image[startClock + 7] = char(((minute / 10) << 4) | (minute % 10));
    u16(nbRecord, records);
    u16(nbRecordMax, records);
    u16(intTemp + sensorKind, 0x04);
    u16(intTemp + rangeLow, quint16(-40));
    u16(intTemp + rangeHigh, 80);
    u16(intTemp + alarmFlags, 0x0083);
    u16(intTemp + alarmLimit, 3000);
    u16(intTemp + alarmLimit + 2, 2500);
    u16(plotHeight, 312);
    SavePdfHarness::PutIdentityAndReadings(&image, strModel, "q4LcdMu", strSerial, serial, RecordsStart, records);
    return image;
}

}  // namespace Q4LcdMuBench
