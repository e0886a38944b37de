// Builds q4Lcd memory images byte by byte for the driver tests.
#pragma once

#include "kit/fakevolume.h"
#include "loggers/q4lcd/cq4lcd.h"

#include <QDateTime>
#include <QList>

namespace Q4LcdImage {

// The BCD clock record of a wall-clock date-time (bytes in header order).
inline QByteArray ClockBytes(int year, int month, int day, int hour, int minute, int second, int weekday)
{
    auto bcd = [](int v) { return char(((v / 10) << 4) | (v % 10)); };
    QByteArray b(8, 0);
    b[0] = bcd(year - 2000);
    b[2] = bcd(day);
    b[3] = bcd(month);
    b[4] = bcd(hour);
    b[5] = char(weekday);
    b[6] = bcd(second);
    b[7] = bcd(minute);
    return b;
}

// A configured, stopped logger: interval 60 s, started 5 March 2024 10:00:00
// (a Tuesday), range -40 to 80, HH 32.00, H 30.00, L 20.00, LL 18.00 with delays
// and totals 1 (levels not enabled), followed by the given record words.
inline Bytes Header(const QList<quint16> &records = {})
{
    using namespace q4LcdHeader;
    Bytes b(Size);
    b.U8(marker, 0xAA).U8(familyCode, 0x11).U8(fwMajor, 4).U8(fwMinor, 3);
    b.U16LE(currentTrip, 1).U16LE(maxTrip, 0xFFFF);
    b.U32LE(status, 0x21000040).U32LE(interval, 60);
    b.Raw(startClock, ClockBytes(2024, 3, 5, 10, 0, 0, 2));
    const QDateTime stop = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(60 * qMax(0, int(records.size()) - 1));
    b.Raw(stopClock, ClockBytes(stop.date().year(), stop.date().month(), stop.date().day(), stop.time().hour(),
                                stop.time().minute(), 0, stop.date().dayOfWeek()));
    b.U16LE(nbRecord, quint16(records.size())).U16LE(nbRecordMax, 20216).U16LE(sensorKind, 1);
    b.I16LE(rangeLow, -40).I16LE(rangeHigh, 80);
    const qint16 limits[4] = {3200, 3000, 2000, 1800};
    for (int k = 0; k < 4; ++k) {
        b.I16LE(alarmLimit + 2 * k, limits[k]);
        b.U16LE(alarmDelay + 2 * k, 1);
        b.U16LE(alarmTotal + 2 * k, 1);
    }
    b.U16LE(alarmFlags, 0x0080);
    b.Text(strModel, "d4UveRo", strModelLength);
    b.Text(strSerial, "AB123456", strSerialLength);
    b.Text(strDeviceDescription, "Cold room 3", strDeviceDescriptionLength);
    b.U8(fwRevision, 'B').U16LE(vBatt, 290).U16LE(plotHeight, 312);
    for (int i = 0; i < records.size(); ++i)
        b.U16BE(RecordsStart + 2 * i, records.at(i));
    return b;
}

// A logger at the end of a production run: 120 records from 20.00 up by 0.01
// and the serial given.
inline Bytes ProducedHeader(const QByteArray &serial)
{
    QList<quint16> words;
    for (int i = 0; i < 120; ++i)
        words << quint16(2000 + i);
    Bytes image = Header(words);
    image.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
    return image;
}

// Puts an image into a driver as a memory read would.
inline void Load(Cq4Lcd *driver, const QByteArray &image)
{
    driver->m_image = image;
    driver->Vexlo = image.left(q4LcdHeader::Size);
}

}  // namespace Q4LcdImage
