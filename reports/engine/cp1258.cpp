// Windows code page 1258: the table of its upper half and the decomposition of
// letters it lacks into a base letter it has and combining marks it has.
#include "reports/engine/cp1258.h"

#include <QList>
#include <QtAlgorithms>

#include <algorithm>

namespace {

// Unicode of the bytes 0x80 to 0xFF; 0 where the code page defines no character.
// 0xCC, 0xD2, 0xDE, 0xEC and 0xF2 are the combining tone marks.
constexpr char16_t kUpperHalf[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0,      0x2039, 0x0152, 0,      0,      0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0,      0x203A, 0x0153, 0,      0,      0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x0300, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x0110, 0x00D1, 0x0309, 0x00D3, 0x00D4, 0x01A0, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x01AF, 0x0303, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0301, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x0111, 0x00F1, 0x0323, 0x00F3, 0x00F4, 0x01A1, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x01B0, 0x20AB, 0x00FF,  // F8
};

// The byte of one character, or -1 when the code page has none.
int ByteOf(uint c)
{
    if (c < 0x80)
        return int(c);
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] != 0 && kUpperHalf[i] == c)
            return 0x80 + i;
    return -1;
}

QString FromCodePoints(const QList<uint> &codes)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(codes.constData()), codes.size());
}

// A character the table lacks: its canonical decomposition is a base letter and
// marks; a subset of the marks may compose with the base into a letter of the
// table (â, ê, ô, ă, ơ, ư carry theirs), the others must be marks of the table.
// The largest such subset wins, and the bytes must still read as the character.
QByteArray Decomposed(uint c)
{
    const QString original = FromCodePoints({c});
    const QList<uint> parts = original.normalized(QString::NormalizationForm_D).toUcs4();
    const int marks = int(parts.size()) - 1;
    if (marks < 1 || marks > 4)
        return QByteArray();
    // Subsets of the marks, most marks first.
    QList<unsigned> subsets;
    for (unsigned s = 0; s < (1u << marks); ++s)
        subsets << s;
    std::stable_sort(subsets.begin(), subsets.end(),
                     [](unsigned a, unsigned b) { return qPopulationCount(a) > qPopulationCount(b); });
    for (const unsigned subset : subsets) {
        QList<uint> baseParts{parts.at(0)};
        QList<uint> rest;
        for (int m = 0; m < marks; ++m)
            (subset & (1u << m) ? baseParts : rest) << parts.at(m + 1);
        const QList<uint> base = FromCodePoints(baseParts).normalized(QString::NormalizationForm_C).toUcs4();
        if (base.size() != 1 || ByteOf(base.at(0)) < 0)
            continue;
        QByteArray bytes(1, char(ByteOf(base.at(0))));
        bool ok = true;
        for (const uint mark : rest) {
            const int byte = ByteOf(mark);
            ok = ok && byte >= 0;
            bytes.append(char(byte));
        }
        QList<uint> written = base;
        written << rest;
        if (ok && FromCodePoints(written).normalized(QString::NormalizationForm_C) == original)
            return bytes;
    }
    return QByteArray();
}

}  // namespace

QByteArray Cp1258::Encode(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // Composed first, so a letter written as base and marks is looked up whole.
    const QList<uint> codes = text.normalized(QString::NormalizationForm_C).toUcs4();
    for (const uint c : codes) {
        const int byte = ByteOf(c);
        if (byte >= 0) {
            out.append(char(byte));
            continue;
        }
        const QByteArray bytes = Decomposed(c);
        out.append(bytes.isEmpty() ? QByteArray("?") : bytes);
    }
    return out;
}
