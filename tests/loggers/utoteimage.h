// Builds uTote memory images byte by byte for the driver tests, from the block's
// published byte offsets (written out here, not taken from the driver).
#pragma once

#include "kit/fakevolume.h"
#include "loggers/utote/cutote.h"

#include <QDateTime>
#include <QList>
#include <QPair>

namespace UToteImage {

// The BCD clock record of a wall-clock date-time (bytes in block order: year,
// reserved, day, month, hour, weekday, second, minute).
inline QByteArray ClockBytes(const QDateTime &t)
{
    auto bcd = [](int v) { return char(((v / 10) << 4) | (v % 10)); };
    QByteArray b(8, 0);
    b[0] = bcd(t.date().year() - 2000);
    b[2] = bcd(t.date().day());
    b[3] = bcd(t.date().month());
    b[4] = bcd(t.time().hour());
    b[5] = char(t.date().dayOfWeek());
    b[6] = bcd(t.time().second());
    b[7] = bcd(t.time().minute());
    return b;
}

// First record of every recording built here: Tuesday 5 March 2024 10:00:00.
inline QDateTime Start()
{
    return QDateTime(QDate(2024, 3, 5), QTime(10, 0), Qt::LocalTime);
}

// The start as the driver holds a logger's time: the clock's fields in a UTC
// date-time, running on evenly through any hour a zone skips or repeats.
inline QDateTime StartClock()
{
    return QDateTime(Start().date(), Start().time(), Qt::UTC);
}

using Record = QPair<quint16, quint16>;  // internal word, external word

// A stopped uTote with interval 60 s, range -40..80 in both channels, limits
// 32.00/30.00/20.00/18.00, delays and totals 1 (levels not enabled), identity
// "jCase" / "UT123456" / "Box 7", capacity 2048, then the 228 filler bytes 0xFF
// and the records from byte 1024.
inline Bytes Memory(const QList<Record> &records = {})
{
    Bytes b(1024);
    b.U8(0, 0xAA).U8(1, 0x21).U8(2, 1).U8(3, 2);
    b.U16LE(4, 0).U16LE(6, 0xFFFF);
    b.U32LE(8, 0x21000040).U32LE(12, 60);
    b.Raw(48, ClockBytes(Start()));
    b.Raw(56, ClockBytes(Start().addSecs(60 * qMax(0, int(records.size()) - 1))));
    b.U16LE(64, quint16(records.size())).U16LE(66, 2048);
    const qint16 limits[4] = {3200, 3000, 2000, 1800};
    for (int block : {68, 248}) {
        b.U16LE(block + 0, 20).I16LE(block + 6, -40).I16LE(block + 8, 80);
        for (int k = 0; k < 4; ++k) {
            b.I16LE(block + 18 + 2 * k, limits[k]);
            b.U16LE(block + 26 + 2 * k, 1);
            b.U16LE(block + 34 + 2 * k, 1);
        }
        b.U16LE(block + 50, 0x0080);
    }
    b.Text(444, "jCase", 17).Text(461, "UT123456", 17).Text(478, "Box 7", 33);
    b.U8(566, 'A');
    b.Fill(796, 228, char(0xFF));
    for (int i = 0; i < records.size(); ++i)
        b.U16LE(1024 + 4 * i, records.at(i).first).U16LE(1024 + 4 * i + 2, records.at(i).second);
    return b;
}

// Records whose internal words are the given hundredths (external: 10.00).
inline QList<Record> Internal(const QList<int> &hundredths)
{
    QList<Record> records;
    for (int v : hundredths)
        records << Record{quint16(v < 0 ? v + 0x4000 : v), 1000};
    return records;
}

// Puts an image into a driver as a memory read would, without the volume.
inline void Load(CuTote *driver, const QByteArray &image)
{
    driver->m_image = image;
    driver->Vexlo = image.left(796);
}

}  // namespace UToteImage
