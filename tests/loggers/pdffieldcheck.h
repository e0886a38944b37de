// Checks of a logger-side PDF field table against the template file it was found
// in: the graph marks and colour marks, whose table entries the q4Lcd header and
// the uTote block hold at their own offsets.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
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

// The graph snippets of the small templates below, as a template's graph box
// hands them to the driver.
inline const QString kCurve = QStringLiteral("150 400 m\n251 400 l\n");
inline const QString kBar = QStringLiteral("500 300 -60 10 re\n");
inline const QString kMark = QStringLiteral("200 300 10 10");

// Start of a small template: the six status-box colour marks are filled before
// the texts are drawn.
inline QByteArray TemplateStart()
{
    QByteArray t = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
    for (int k = 1; k <= 6; ++k)
        t += "0.99 0.99 0.99" + QByteArray::number(k) + " rg\n";
    t += "BT\n";
    return t;
}

// A label as the small templates draw it: "Battery:" with an accented letter
// (escaped as the PDF writer escapes it) when accented.
inline QByteArray DrawnLabel(const QByteArray &label, bool accented)
{
    return accented && label == "Battery:" ? QByteArrayLiteral("Batteri\\351:") : label;
}

// A label and its placeholder of width characters: "xx", blanks and the width
// in three digits, so that each row's length is its own.
inline QByteArray LabelText(const QByteArray &label, int width)
{
    return "(" + label + ") Tj (xx" + QByteArray(width - 5, ' ') + QByteArray::number(width).rightJustified(3, '0')
           + ") Tj\n";
}

// The graph's texts: placeholders GD0-GDC and GT0-GTC, marks GY0-GYC, then
// HMax, HRange and ALR (but drop), ending the text object.
inline QByteArray GraphMarks(const QString &drop = QString())
{
    QByteArray t;
    for (const char *axis : {"GD", "GT"})
        for (int k = 0; k <= 0xC; ++k)
            t += QByteArray("(") + axis + QByteArray::number(k, 16).toUpper() + "xx008) Tj\n";
    for (int k = 0; k <= 0xC; ++k)
        t += "(GY" + QByteArray::number(k, 16).toUpper() + ") Tj\n";
    for (const char *m : {"HMax.000011", "HRange......00017", "ALR05"})
        if (drop != QLatin1String(m))
            t += QByteArray("(") + m + ") Tj\n";
    t += "ET\n";
    return t;
}

// The four alarm-limit lines.
inline QByteArray AlarmLines()
{
    QByteArray t;
    for (int k = 1; k <= 4; ++k)
        t += "150 " + QByteArray::number(400 - k) + " m 300 " + QByteArray::number(400 - k) + " l S\n";
    return t;
}

// The histogram bar and the bookmark square, and the end of the file.
inline QByteArray TemplateEnd()
{
    return kBar.toLatin1() + kMark.toLatin1() + " re f\nendstream\nendobj\n%%EOF\n";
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

// A template file written into a folder of its own.
struct templateFile {
    QTemporaryDir dir;
    QString path;
    QByteArray file;
    void Write(const QByteArray &bytes)
    {
        file = bytes;
        path = dir.filePath(QStringLiteral("temp.pdf"));
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(file);
    }
    // Offset of the first "xx" after the label's own string in the file.
    int Placeholder(const QByteArray &label) const
    {
        return int(file.indexOf("xx", file.indexOf("(" + label + ")")));
    }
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
