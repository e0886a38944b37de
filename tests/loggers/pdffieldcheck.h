// Checks of a logger-side PDF field table against the template file it was found
// in: the graph marks and colour marks, whose table entries the q4Lcd header and
// the uTote block hold at their own offsets.
#pragma once

#include <QByteArray>
#include <QTest>
#include <QTranslator>

namespace PdfFieldCheck {

inline int U16(const QByteArray &h, int at)
{
    return quint8(h.at(at)) | (quint8(h.at(at + 1)) << 8);
}
inline int U8(const QByteArray &h, int at)
{
    return quint8(h.at(at));
}

// Translates "Battery:" as a label with an accented letter.
class AccentTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "CPdf") == 0 && qstrcmp(source, "Battery:") == 0)
            return QString::fromUtf8("Batteri\xC3\xA9:");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Offsets of the mark entries: positions, then the lengths they share.
struct markSlots {
    int gd, gt, gy, gdLen, gtLen, gyLen;
    int hMax, hMaxLen, hRange, hRangeLen, alr, alrLen;
    int colour, colourLen, colour6, colour6Len;
};

// Each mark entry names the first place the template drew that mark, with its
// documented length.
inline void Marks(const QByteArray &h, const QByteArray &file, const markSlots &s)
{
    for (int k = 0; k <= 0xC; ++k) {
        const QByteArray digit = QByteArray::number(k, 16).toUpper();
        QCOMPARE(U16(h, s.gd + 2 * k), int(file.indexOf("GD" + digit + "xx")));
        QCOMPARE(U16(h, s.gt + 2 * k), int(file.indexOf("GT" + digit + "xx")));
        QCOMPARE(U16(h, s.gy + 2 * k), int(file.indexOf("(GY" + digit + ")")) + 1);
    }
    QCOMPARE(U8(h, s.gdLen), 8);
    QCOMPARE(U8(h, s.gtLen), 8);
    QCOMPARE(U8(h, s.gyLen), 3);
    QCOMPARE(U16(h, s.hMax), int(file.indexOf("HMax")));
    QCOMPARE(U8(h, s.hMaxLen), 11);
    QCOMPARE(U16(h, s.hRange), int(file.indexOf("HRange")));
    QCOMPARE(U8(h, s.hRangeLen), 17);
    QCOMPARE(U16(h, s.alr), int(file.indexOf("ALR05")));
    QCOMPARE(U8(h, s.alrLen), 5);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(U16(h, s.colour + 2 * (k - 1)), int(file.indexOf("0.99 0.99 0.99" + QByteArray::number(k))));
    QCOMPARE(U8(h, s.colourLen), 18);
    QCOMPARE(U16(h, s.colour6), int(file.indexOf("0.99 0.99 0.996")));
    QCOMPARE(U8(h, s.colour6Len), 18);
}

}  // namespace PdfFieldCheck
