// Builds q4LcdMu memory images byte by byte for the driver tests. Offsets are the
// header layout's own numbers, written out here rather than taken from the driver.
#pragma once

#include "kit/fakevolume.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include <QDateTime>
#include <QList>

namespace Q4LcdMuImage {

// The BCD clock record of a wall-clock date-time (bytes in header order:
// year, 0, day, month, hour, weekday, second, minute).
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

inline QDateTime Start()
{
    return QDateTime(QDate(2025, 3, 9), QTime(13, 0));  // a Sunday
}

// The start as the driver holds a logger's time: the clock's fields in a UTC
// date-time, running on evenly through any hour a zone skips or repeats.
inline QDateTime StartClock()
{
    return QDateTime(Start().date(), Start().time(), Qt::UTC);
}

// A configured, stopped q4LcdMu logger: firmware 2.05 (records at byte 1024),
// interval 60 s, started 9 March 2025 13:00:00, temperature only (status bit 24),
// limits HH 32.00, H 30.00, L 20.00, LL 18.00 (not enabled), delays and totals 1;
// humidity limits 90, 80, 20, 10. Records are written big-endian from byte 1024.
inline Bytes Header(const QList<quint16> &records = {}, const QString &model = QStringLiteral("q4LcdMu"),
                    quint32 status = 0x21000040)
{
    Bytes b(1024, 0);
    b.U8(0, 0xAA).U8(1, 0x12).U8(2, 2).U8(3, 5);
    b.U16LE(4, 1).U16LE(6, 0xFFFF);
    b.U32LE(8, status).U32LE(12, 60);
    b.Raw(48, ClockBytes(Start()));
    b.Raw(56, ClockBytes(Start()));
    b.U16LE(64, quint16(records.size())).U16LE(66, 0xADFF);
    b.U16LE(68, 1 << 2);  // internal STS40
    b.I16LE(74, -40).I16LE(76, 80);
    const qint16 limits[4] = {3200, 3000, 2000, 1800};
    const qint16 humLimits[4] = {9000, 8000, 2000, 1000};
    for (int k = 0; k < 4; ++k) {
        b.I16LE(86 + 2 * k, limits[k]).U16LE(94 + 2 * k, 1).U16LE(102 + 2 * k, 1);
        b.I16LE(530 + 2 * k, humLimits[k]).U16LE(538 + 2 * k, 1).U16LE(546 + 2 * k, 1);
    }
    b.U16LE(118, 0x0080).U16LE(562, 0x0080);
    b.I16LE(518, 0).I16LE(520, 100);
    b.Text(164, model.toUtf8(), 17);
    b.Text(181, "XJ9A1234", 10);
    b.Text(198, "Cold room 3", 33);
    b.U8(286, 'A').U16LE(288, 290).U16LE(318, 312).U16LE(886, 7006);
    for (int i = 0; i < records.size(); ++i)
        b.U16BE(1024 + 2 * i, records.at(i));
    return b;
}

// A temperature-humidity logger ("q4LcdMuH", status bit 26): words in pairs.
inline Bytes HumidityHeader(const QList<quint16> &records)
{
    Bytes b = Header(records, QStringLiteral("q4LcdMuH"), 0x24000040);
    b.U16LE(68, 1 << 3);  // SHT40
    return b;
}

// Puts an image into a driver as a memory read would.
inline void Load(Cq4LcdMu *driver, const QByteArray &image)
{
    driver->m_image = image;
    driver->Vexlo = image.left(928);
}

// A temperature-humidity logger (or a one-channel HRL logger), firmware 6.03.
inline QByteArray Firmware603(bool hrl)
{
    Bytes b(1024, 0);
    b.U8(0, 0xAA).U8(1, 0x12).U8(2, 6).U8(3, 3).U16LE(4, 1).U16LE(6, 0xFFFF);
    b.U32LE(8, hrl ? 0x21000040 : 0x24000040).U32LE(12, 60).U16LE(66, 0xADFF);
    b.Raw(48, QByteArray("\x25\x00\x09\x03\x13\x07\x00\x00", 8));
    b.I16LE(74, -40).I16LE(76, 80).I16LE(518, 0).I16LE(520, 100);
    b.U16LE(68, hrl ? 1 << 2 : 1 << 3).U16LE(118, 0x0080).U16LE(562, 0x0080);
    b.Text(164, hrl ? "q4LcdMu" : "q4LcdMuH", 17).Text(181, "XJ9A1234", 10).U16LE(288, 275);
    b.U32LE(248, hrl ? 1u << 5 : 0);
    const QList<quint16> words = hrl ? QList<quint16>{0x8000 | 400, 0x8000 | 420, 500, 0x8000 | 440, 0x8000 | 460,
                                                      0x8000 | 480}
                                     : QList<quint16>{2000, 4550, 2100, 4600};
    b.U16LE(64, quint16(words.size()));
    for (int i = 0; i < words.size(); ++i)
        b.U16BE(1024 + 2 * i, words.at(i));
    return b;
}

}  // namespace Q4LcdMuImage
