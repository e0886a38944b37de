// Builds q4Mu memory images byte by byte for the driver tests. Offsets are the
// header's own, written out as numbers.
#pragma once

#include "kit/fakevolume.h"
#include "loggers/q4mu/cq4mu.h"
#include "q4lcdimage.h"

#include <QDateTime>
#include <QList>

namespace Q4MuImage {

// Status words of the layouts.
constexpr quint32 OneChannel = 0x01000000;   // bit 24: case A
constexpr quint32 TwoChannels = 0x04000000;  // bit 26: case B (or D, newer firmware)

using Q4LcdImage::ClockBytes;

inline QByteArray ClockBytes(const QDateTime &t)
{
    return ClockBytes(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
                      t.time().second(), t.date().dayOfWeek());
}

inline const QDateTime &Start()
{
    static const QDateTime start(QDate(2024, 3, 5), QTime(10, 0), Qt::LocalTime);  // a Tuesday
    return start;
}

// The start as the driver holds a logger's time: the clock's fields in a UTC
// date-time, running on evenly through any hour a zone skips or repeats.
inline QDateTime StartClock()
{
    return QDateTime(Start().date(), Start().time(), Qt::UTC);
}

// A stopped logger: firmware 4.02 "A", interval 60 s, first record 5 March 2024
// 10:00:00, channel 1 range -40..80 with HH 32.00, H 30.00, L 20.00, LL 18.00,
// channel 2 range 0..100 with 90, 80, 20, 10 (%RH), delays and totals 1, no level
// enabled, battery 2.90 V with usage 595 (90 %), then the record words.
inline Bytes Header(const QList<quint16> &words = {}, quint32 status = OneChannel, const QByteArray &model = "q4Mu")
{
    Bytes b(784);
    b.U8(0, 0xAA).U8(1, 0x10).U8(2, 4).U8(3, 2);
    b.U16LE(4, 1).U16LE(6, 0xFFFF).U32LE(8, status).U32LE(12, 60);
    const int perSample = (status & 0x01000000) ? 1 : ((status & 0x04000000) ? 2 : 1);
    const int samples = int(words.size()) / perSample;
    b.Raw(48, ClockBytes(Start()));
    b.Raw(56, ClockBytes(Start().addSecs(60 * qMax(0, samples - 1))));
    b.U16LE(64, quint16(words.size())).U16LE(66, 12792);
    // channel 1 at 68
    b.U16LE(68, 1).I16LE(74, -40).I16LE(76, 80);
    const qint16 limits1[4] = {3200, 3000, 2000, 1800};
    const qint16 limits2[4] = {9000, 8000, 2000, 1000};
    for (int k = 0; k < 4; ++k) {
        b.I16LE(86 + 2 * k, limits1[k]).U16LE(94 + 2 * k, 1).U16LE(102 + 2 * k, 1);
        b.I16LE(166 + 2 * k, limits2[k]).U16LE(174 + 2 * k, 1).U16LE(182 + 2 * k, 1);
    }
    b.U16LE(118, 0x0080);
    // channel 2 at 148
    b.U16LE(148, (status & 0x04000000) ? 8 : 0).I16LE(154, 0).I16LE(156, 100).U16LE(198, 0x0080);
    b.Text(244, model, 17).Text(261, "4M123456", 17).Text(278, "Cold room 3", 33);
    b.U8(328, 'A').U16LE(330, 290).U16LE(350, 595).U16LE(360, 312).U16LE(782, 90);
    b.Fill(784, 240, char(0xFF));
    for (int i = 0; i < words.size(); ++i)
        b.U16BE(1024 + 2 * i, words.at(i));
    return b;
}

// Record words of temperatures in hundredths (14-bit two's complement).
inline QList<quint16> T14(const QList<int> &hundredths)
{
    QList<quint16> words;
    for (int v : hundredths)
        words << quint16(v < 0 ? v + 16384 : v);
    return words;
}

// Puts an image into a driver as a memory read would.
inline void Load(Cq4Mu *driver, const QByteArray &image)
{
    driver->m_image = image;
    driver->Vexlo = image.left(784);
    driver->m_fileRecNb = driver->U16(64);
}

// A logger record decoded from the image, as the tick makes it.
inline loggerStruct Decode(Cq4Mu *driver, const QByteArray &image, bool raw = false)
{
    Load(driver, image);
    loggerStruct logger;
    driver->CopyQ4Mu2Log(&logger);
    driver->FillData(&logger, raw);
    return logger;
}

}  // namespace Q4MuImage
