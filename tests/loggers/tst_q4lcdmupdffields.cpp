// q4LcdMu logger-side PDF field tables: the search on small one- and two-page
// templates written here byte by byte (plain and hexadecimal strings, a light
// curve), and the entries it leaves in the header, whose byte offsets are the
// header layout's own numbers written out.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "q4lcdmuimage.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Joins two bytes with the low one first: 0x48 at offset 328 and 0x01 at 329 read as 0x0148 = 328.
// The quint8 casts matter because char may be signed, and a byte of 0x80 or more would otherwise
// set the upper bits of the result.
int U16(const QByteArray &h, int at) { return quint8(h.at(at)) | (quint8(h.at(at + 1)) << 8); }
int U8(const QByteArray &h, int at) { return quint8(h.at(at)); }

// Page 1's labelled fields in the order the template draws them, with the
// header offsets of their position and length.
struct labelEntry {
    // The label is the untranslated source text. It also serves as the key under which the
    // template files the spot, even when other bytes are drawn in its place.
    const char *label;
    int position;
    int length;
};
// The order fixes the default placeholder widths, since Labels() adds the index to 5 on page 1 and
// to 30 on page 2. These 22 entries get widths 5 to 26. Inserting an entry in the middle shifts
// the widths after it, which is harmless as long as they stay distinct.
const labelEntry kPage1[] = {
    {"Total Records:", 328, 478},       {"Battery:", 330, 479},          {"Started by:", 332, 480},
    {"Stopped by:", 334, 481},          {"EH:", 336, 482},               {"H:", 338, 483},
    {"L:", 340, 484},                   {"EL:", 342, 485},               {"Maximum Temperature:", 344, 486},
    {"Minimum Temperature:", 346, 487}, {"Average Temperature:", 348, 488}, {"Mean Kinetic Temp:", 350, 489},
    {"Active Bookmarks:", 352, 490},    {"Trip Duration:", 354, 491},    {"Time within Spec:", 356, 492},
    {"Started Time:", 358, 493},        {"Stopped Time:", 360, 494},     {"Memory Used:", 362, 495},
    {"Status:", 466, 507},              {"File Created at:", 468, 508},  {"Trip Number:", 470, 509},
    {"Trips Remaining:", 472, 510},
};
// Page 2: the humidity statistics in place of the temperature ones, no MKT;
// "Memory Used:" is drawn but not searched (its entry copies page 1's).
const labelEntry kPage2[] = {
    {"Total Records:", 690, 840},    {"Battery:", 692, 841},          {"Started by:", 694, 842},
    {"Stopped by:", 696, 843},       {"EH:", 698, 844},               {"H:", 700, 845},
    {"L:", 702, 846},                {"EL:", 704, 847},               {"Maximum Humidity:", 706, 848},
    {"Minimum Humidity:", 708, 849}, {"Average Humidity:", 710, 850}, {"Active Bookmarks:", 714, 852},
    {"Trip Duration:", 716, 853},    {"Time within Spec:", 718, 854}, {"Started Time:", 720, 855},
    {"Stopped Time:", 722, 856},     {"Memory Used:", 724, 857},      {"Status:", 828, 869},
    {"File Created at:", 830, 870},  {"Trip Number:", 832, 871},      {"Trips Remaining:", 834, 872},
};

// Mark and graph entries of one page's table.
struct pageEntries {
    // Members without Len or Size in their names are offsets of 16-bit entries, apart from
    // alarmLen, which starts four single bytes. alarmPos, gd, gt, gy and colour are the first of a
    // run of words, so entry k lies 2 * k further on: GD3 of page 1 is at 364 + 6 = 370.
    int graphStart, graphEnd, originX, originY, plotHeight, alarmPos, alarmLen;
    int gd, gdLen, gt, gtLen, gy, gyLen, histBar, histMax, histBarLen, hMax, hMaxLen, hRange, hRangeLen;
    int bookmark, bookmarkLen, bookmarkSize, colour, colourLen, alr, alrLen, colour6, colour6Len;
};
// Filled by position, so the numbers must follow the declaration order of pageEntries exactly. The
// runs meet without gaps: 13 GD words from 364 end at 390, where GT starts, and 13 GT words end at
// 416, where GY starts.
const pageEntries kEntries1 = {310, 312, 314, 316, 318, 320, 474, 364, 496, 390, 497, 416, 498, 442, 444, 499,
                               446, 500, 448, 501, 450, 502, 503, 452, 504, 462, 505, 464, 506};
// Page 2 repeats page 1's layout 362 bytes further on: 310 becomes 672, 474 becomes 836 and 506
// becomes 868. The same shift holds between the label tables, which helps when checking a changed
// offset.
const pageEntries kEntries2 = {672, 674, 676, 678, 680, 682, 836, 726, 858, 752, 859, 778, 860, 804, 806, 861,
                               808, 862, 810, 863, 812, 864, 865, 814, 866, 824, 867, 826, 868};

// Where the template put one field: position and length the logger needs.
struct spot {
    // -1 can't equal a value read by U16(), so looking up a mark the template never drew makes the
    // comparison fail instead of passing by chance.
    int position = -1;
    int length = 0;
};

// A small q4LcdMu template: page 1 (temperature) and, with humidity, page 2.
// Each page: six colour marks, labels and placeholders, graph marks, four alarm
// lines, a light curve (light sensor), the sample curve, a histogram bar and a
// bookmark square. Curve heights: page 1 at 400, page 2 at 398, so page 1's
// light curve starts exactly as page 2's sample curve does, and each light curve
// starts at the height of its page's H alarm line.
struct muTemplate {
    // The fields down to padTo are inputs and must be set before Build() runs; Setup overwrites
    // humidity and light from the status word. The fields after them are results, valid once
    // Build() has returned.
    bool humidity = false;
    bool light = false;
    bool hex = false;                    // every text a hexadecimal string
    // Keyed by the bare label, without a page, so a replacement shows up on both pages. The drop
    // and widths keys carry the page number and touch one page.
    QHash<QByteArray, QByteArray> drawn;  // label -> bytes drawn in its place
    QSet<QByteArray> drop;               // "page:text" left out
    QHash<QByteArray, int> widths;       // "page:label" -> placeholder width
    bool alarmLinesAfterCurve = false;
    int padTo = 0;

    QByteArray file;
    QHash<QByteArray, spot> spots;  // "page:label or mark" -> where it was written
    // Offsets of the first byte of a curve: index 0 is page 1's light curve, 1 and 2 are the
    // sample curves of pages 1 and 2. Page 2's light curve is drawn but its offset isn't kept. -1
    // means not drawn.
    qsizetype curve[3] = {-1, -1, -1};

    QByteArray Str(const QByteArray &bytes) const
    {
        // Nothing is escaped here. A caller that wants an octal escape in a plain string passes
        // the backslash and digits itself, as the accented label does.
        return hex ? "<" + bytes.toHex().toUpper() + ">" : "(" + bytes + ")";
    }
    // Appends a string shown with Tj; returns where its text starts.
    int Show(const QByteArray &bytes)
    {
        // The 1 steps over the opening ( or <, so the returned offset is that of the first
        // character or first hexadecimal digit of the text.
        const int at = int(file.size()) + 1;
        file += Str(bytes) + " Tj\n";
        return at;
    }
    bool Dropped(int page, const QByteArray &what) const
    {
        return drop.contains(QByteArray::number(page) + ":" + what);
    }
    void Labels(int page, const labelEntry *first, const labelEntry *last)
    {
        int i = 0;
        // The index advances for a dropped label too, so leaving one out doesn't change the widths
        // of those after it.
        for (const labelEntry *e = first; e != last; ++e, ++i) {
            const QByteArray label = e->label;
            const QByteArray key = QByteArray::number(page) + ":" + label;
            if (Dropped(page, label))
                continue;
            Show(drawn.value(label, label));
            // "Started by:" has index 2, so its field is 7 wide on page 1 and 32 on page 2.
            // Because the default widths differ from label to label across both pages, a length
            // stored under the wrong entry shows up in CheckLabels().
            const int width = widths.value(key, (page == 1 ? 5 : 30) + i);
            // The text is as long as the width it states: for 7 it is xx, two blanks and 007.
            // Below 5 there is no room for that, and qMax keeps the blank count from going
            // negative, so width 0 gives the five characters xx000.
            const QByteArray placeholder =
                "xx" + QByteArray(qMax(0, width - 5), ' ') + QByteArray::number(width).rightJustified(3, '0');
            const int at = Show(placeholder);
            spots[key] = {at, width};
        }
    }
    void Marks(int page, int gyMarks)
    {
        const QByteArray p = QByteArray::number(page) + ":";
        // Gives GD0 to GDC and then GT0 to GTC, 13 marks per axis. The digit is a single
        // hexadecimal character, so a mark such as GDAxx008 stays at the eight characters it
        // states.
        for (const char *axis : {"GD", "GT"})
            for (int k = 0; k <= 0xC; ++k) {
                const QByteArray mark = axis + QByteArray::number(k, 16).toUpper();
                if (!Dropped(page, mark))
                    spots[p + mark] = {Show(mark + "xx008"), 8};
            }
        for (int k = 0; k < gyMarks; ++k) {
            // The mark is followed by one blank inside the string, yet the recorded length is 3:
            // the logger's field covers the mark alone. The blank matters in the search, which
            // clears all four characters.
            const QByteArray mark = "GY" + QByteArray::number(k, 16).toUpper();
            if (!Dropped(page, mark))
                spots[p + mark] = {Show(mark + " "), 3};
        }
        // The digits at the end of these marks spell the mark's own length: HMax.000011 has 11
        // characters, HRange......00017 has 17 and ALR05 has 5. That is why qstrlen gives the
        // length the header must hold.
        for (const char *mark : {"HMax.000011", "HRange......00017", "ALR05"})
            if (!Dropped(page, mark))
                spots[p + mark] = {Show(mark), int(qstrlen(mark))};
    }
    void ColourMarks(int page)
    {
        for (int k = 1; k <= 6; ++k) {
            const QByteArray mark = "0.99 0.99 0.99" + QByteArray::number(k) + " rg";
            if (Dropped(page, mark))
                continue;
            // A colour mark is a drawing operator and not a string, so its position is the file
            // size itself with no bracket to skip, and it stays plain text in a hexadecimal
            // template. 0.99 0.99 0.991 rg is 18 characters long.
            spots[QByteArray::number(page) + ":" + mark] = {int(file.size()), 18};
            file += mark + "\n";
        }
    }
    void AlarmLines(int page, int y)
    {
        for (int k = 1; k <= 4; ++k) {
            const QByteArray move = "135 " + QByteArray::number(y - k) + " m";
            if (Dropped(page, "alarm" + QByteArray::number(k)))
                continue;
            // The 4 skips "135 ", so the spot covers just the three digits of the height. Heights
            // must keep three digits for the recorded length to hold.
            spots[QByteArray::number(page) + ":alarm" + QByteArray::number(k)] = {int(file.size()) + 4, 3};
            file += move + "\n735 " + QByteArray::number(y - k) + " l\nS\n";
        }
    }
    void Curve(int y, qsizetype *at)
    {
        *at = file.size();
        // Three points of ten bytes each, then the stroke. With the curve at offset c, the first
        // height starts at c + 4, the S is at c + 30 and the last digit of the last height is at c
        // + 26. CheckGraph() relies on this spacing.
        file += "135 " + QByteArray::number(y) + " m\n136 " + QByteArray::number(y) + " l\n137 "
                + QByteArray::number(y) + " l\nS\n";
    }
    void Page(int page)
    {
        // The page 2 height is 2 lower so that it coincides with page 1's light curve at 400 - 2.
        // Changing either number removes the ambiguity the humidity and light row is there to
        // test.
        const int y = page == 1 ? 400 : 398;
        file += "% page " + QByteArray::number(page) + "\nq\n";
        ColourMarks(page);
        file += "BT\n";
        if (page == 1)
            Labels(page, std::begin(kPage1), std::end(kPage1));
        else
            Labels(page, std::begin(kPage2), std::end(kPage2));
        // Page 1 has GY0 to GYC, page 2 stops at GYA. The same counts are passed to CheckGraph(),
        // and page 2's two remaining GY entries must stay unwritten.
        Marks(page, page == 1 ? 13 : 11);
        file += "ET\n";
        // The search needs the alarm lines ahead of the sample curve. The switch moves them behind
        // it to produce a template that must be refused.
        if (!alarmLinesAfterCurve)
            AlarmLines(page, y);
        qsizetype lightAt = -1;
        // Drawn before the sample curve, so on page 1 of a humidity and light template the text of
        // page 2's curve snippet turns up first in the wrong place.
        if (light)
            Curve(y - 2, &lightAt);
        if (page == 1 && light)
            curve[0] = lightAt;
        if (!Dropped(page, "curve"))
            Curve(y, &curve[page]);
        if (alarmLinesAfterCurve)
            AlarmLines(page, y);
        const QByteArray bar = Bar(page), mark = Mark(page);
        if (!Dropped(page, "bar"))
            file += bar + "f\n";
        if (!Dropped(page, "bookmark"))
            file += mark + " re\nf\n";
        file += "Q\n";
    }
    // The two pages differ in bar height, 10 against 12, so the snippet of one page doesn't match
    // the bar of the other.
    static QByteArray Bar(int page) { return page == 1 ? "110 333 -60 10 re\n" : "110 333 -60 12 re\n"; }
    // The square is centred on the first curve point: 130 + 5 = 135 and 395 + 5 = 400 on page 1,
    // 393 + 5 = 398 on page 2.
    static QByteArray Mark(int page) { return page == 1 ? "130 395 10 10" : "130 393 10 10"; }
    static QString CurveSnippet(int y)
    {
        // Holds only the first two of the curve's three points, so it matches as a prefix of what
        // Curve() writes. arg() replaces both occurrences of %1 with the same height.
        return QStringLiteral("135 %1 m\n136 %1 l\n").arg(y);
    }

    void Build()
    {
        file = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
        Page(1);
        if (humidity)
            Page(2);
        file += "endstream\nendobj\n%%EOF\n";
        // The padding goes after the end marker, so it moves no recorded position. padTo is the
        // total size wanted; a value below the size already reached has no effect.
        if (padTo > file.size())
            file += QByteArray(padTo - file.size(), '\n');
    }
};

// Labels of the template's report context, as a translation would give them.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(QHash<QString, QString> table) : m_table(std::move(table)) {}
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text, and the lookup then falls back
        // to the source text. Labels missing from the table therefore stay in English.
        return qstrcmp(context, "CPdf") == 0 ? m_table.value(QString::fromLatin1(source)) : QString();
    }
    // A QTranslator that has loaded no file reports itself as empty, and installTranslator() then
    // returns false. This one keeps its texts in a table, so it has to say otherwise.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_table;
};

// Status words of the four sensor equipments.
constexpr quint32 kTemperature = 0x21000040;
// Bit 26 marks humidity and bit 27 light: 0x24 in the top byte contains 0x04, 0x29 contains 0x08
// and 0x2C contains both. The temperature word has neither. Setup and wholeTemplate() decode the
// same two bits.
constexpr quint32 kHumidity = 0x24000040;
constexpr quint32 kLight = 0x29000040;
constexpr quint32 kHumidityLight = 0x2C000040;

}  // namespace

// The template serves as the answer key: it notes where it wrote each field, the driver searches
// the finished file, and the checks compare the header entries in Vexlo with those notes. Tests of
// the single field search work on short texts with positions counted by hand.
class TestQ4LcdMuPdfFields : public QObject
{
    Q_OBJECT

private:
    // A driver on a stopped logger whose field tables hold 0x5C everywhere, with
    // the graph snippets the template's graph boxes would have handed it.
    struct Setup {
        // Owns the directory the template is written to, which is removed along with the Setup.
        // The path is therefore valid only while the Setup lives.
        QTemporaryDir dir;
        QString path;
        Cq4LcdMu driver;
        // Builds the template it is given, so what is drawn, dropped or padded must be set on t
        // beforehand; its spots and curve offsets can be read afterwards.
        explicit Setup(muTemplate &t, quint32 status, quint16 maxTrips = 20, QObject *host = nullptr)
            : driver(host)
        {
            Bytes image = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), status);
            // Each fill covers 202 bytes, 310 to 511 and 672 to 873, which spans one page's
            // entries. The known value lets Untouched() tell an unwritten entry from one that was
            // set. The word at offset 6 is the trip limit, where 0xFFFF stands for unlimited.
            image.U16LE(6, maxTrips).Fill(310, 202, char(0x5C)).Fill(672, 202, char(0x5C));
            Q4LcdMuImage::Load(&driver, image);
            // Language 0 makes the search expect hexadecimal strings and 3 plain ones, so this
            // must agree with how Str() writes them.
            driver.m_detachedSettings.language = t.hex ? 0 : 3;
            driver.m_curveSnippet = muTemplate::CurveSnippet(400);
            driver.m_histBarSnippet = QString::fromLatin1(muTemplate::Bar(1));
            driver.m_bookmarkSnippet = QString::fromLatin1(muTemplate::Mark(1));
            // A light curve's snippet, replaced by the humidity page's when there is one.
            if (status & (1u << 27))
                driver.m_curveSnippet2 = muTemplate::CurveSnippet(398);
            // Comes after the light case, so page 2's sample curve has the last word when both
            // bits are set. Both assignments happen to give the same text, because both curves lie
            // at 398.
            if (status & (1u << 26)) {
                driver.m_curveSnippet2 = muTemplate::CurveSnippet(398);
                driver.m_histBarSnippet2 = QString::fromLatin1(muTemplate::Bar(2));
                driver.m_bookmarkSnippet2 = QString::fromLatin1(muTemplate::Mark(2));
            }
            t.humidity = status & (1u << 26);
            t.light = status & (1u << 27);
            t.Build();
            path = dir.filePath(QStringLiteral("temp.pdf"));
            // A local file object, closed at the end of the constructor, so the whole template is
            // on disk before a test lets the driver read it.
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(t.file);
        }
    };

    static void CheckLabels(const QByteArray &h, const muTemplate &t, int page, const labelEntry *first,
                            const labelEntry *last, const QSet<QByteArray> &skip)
    {
        for (const labelEntry *e = first; e != last; ++e) {
            if (skip.contains(e->label))
                continue;
            const spot s = t.spots.value(QByteArray::number(page) + ":" + e->label);
            // A failed check returns from this helper only. Qt Test marks the test as failed, but
            // the caller carries on with its next check, so one mistake can produce several
            // messages.
            QVERIFY2(s.position >= 0, e->label);
            QCOMPARE(U16(h, e->position), s.position);
            QCOMPARE(U8(h, e->length), s.length);
        }
    }

    // Marks and graph entries of one page against where the template drew them.
    static void CheckGraph(const QByteArray &h, const muTemplate &t, int page, const pageEntries &e, int gyMarks,
                           qsizetype curve, int y)
    {
        const QByteArray p = QByteArray::number(page) + ":";
        for (int k = 0; k <= 0xC; ++k) {
            const QByteArray digit = QByteArray::number(k, 16).toUpper();
            QCOMPARE(U16(h, e.gd + 2 * k), t.spots.value(p + "GD" + digit).position);
            QCOMPARE(U16(h, e.gt + 2 * k), t.spots.value(p + "GT" + digit).position);
            if (k < gyMarks)
                QCOMPARE(U16(h, e.gy + 2 * k), t.spots.value(p + "GY" + digit).position);
        }
        QCOMPARE(U8(h, e.gdLen), 8);
        QCOMPARE(U8(h, e.gtLen), 8);
        QCOMPARE(U8(h, e.gyLen), 3);
        QCOMPARE(U16(h, e.hMax), t.spots.value(p + "HMax.000011").position);
        QCOMPARE(U8(h, e.hMaxLen), 11);
        QCOMPARE(U16(h, e.hRange), t.spots.value(p + "HRange......00017").position);
        QCOMPARE(U8(h, e.hRangeLen), 17);
        QCOMPARE(U16(h, e.alr), t.spots.value(p + "ALR05").position);
        QCOMPARE(U8(h, e.alrLen), 5);
        // The first five colour marks sit in consecutive words, 452 to 460 on page 1. The sixth
        // has its own entry behind the ALR word at 462, which is why it is compared separately.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(U16(h, e.colour + 2 * (k - 1)),
                     t.spots.value(p + "0.99 0.99 0.99" + QByteArray::number(k) + " rg").position);
        QCOMPARE(U8(h, e.colourLen), 18);
        QCOMPARE(U16(h, e.colour6), t.spots.value(p + "0.99 0.99 0.996 rg").position);
        QCOMPARE(U8(h, e.colour6Len), 18);

        // The two entries enclose the heights of the curve: the start is the first digit of the
        // first height, and the end, 4 bytes before the S, is the last digit of the last height.
        QCOMPARE(U16(h, e.graphStart), int(curve) + 4);
        QCOMPARE(U16(h, e.graphEnd), int(t.file.indexOf("S\n", curve)) - 4);
        QCOMPARE(U16(h, e.originX), 135);
        // The origin lies one plot height below the first sample: 400 - 312 = 88 on page 1 and 398
        // - 310 = 88 on page 2.
        QCOMPARE(U16(h, e.originY), int(quint16(y - (page == 1 ? 312 : 310))));
        QCOMPARE(U16(h, e.plotHeight), page == 1 ? 312 : 310);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(U16(h, e.alarmPos + 2 * (k - 1)), t.spots.value(p + "alarm" + QByteArray::number(k)).position);
            QCOMPARE(U8(h, e.alarmLen + k - 1), 3);
        }
        // The search starts at the page's own comment line, so a match earlier in the file can't
        // be taken for this page's.
        const qsizetype pageStart = t.file.indexOf("% page " + QByteArray::number(page));
        // In "110 333 -60 10 re" index 7 is the blank in front of -60. The maximum is stored
        // without its sign as 60, while the length 3 fits the three characters of -60.
        QCOMPARE(U16(h, e.histBar), int(t.file.indexOf(muTemplate::Bar(page), pageStart)) + 7);
        QCOMPARE(U16(h, e.histMax), 60);
        QCOMPARE(U8(h, e.histBarLen), 3);
        QCOMPARE(U16(h, e.bookmark), int(t.file.indexOf(muTemplate::Mark(page), pageStart)));
        QCOMPARE(U8(h, e.bookmarkLen), 13);
        QCOMPARE(U8(h, e.bookmarkSize), 10);
    }

    // The range is half open: 472, 474 checks bytes 472 and 473, one 16-bit entry. It is
    // meaningful only on a header filled by Setup.
    static bool Untouched(const QByteArray &h, int from, int to)
    {
        for (int i = from; i < to; ++i)
            if (h.at(i) != char(0x5C))
                return false;
        return true;
    }

private slots:
    // One field of a working text: position and length, and the field blanked
    // (with "20" digits in a hexadecimal string).
    void extract_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("blanked");
        // The bracket of the second string is at 14, so the field starts at 15. Its digits 005
        // give the length, and all five characters are blanked, keeping the text as long as before
        // so later positions still hold.
        QTest::newRow("xx005") << false << "(Battery:) Tj (xx005) Tj" << "Battery:" << 0 << 15 << 5
                               << "(Battery:) Tj (     ) Tj";
        QTest::newRow("xx       012") << false << "(Battery:) (xx       012)" << "Battery:" << 0 << 12 << 12
                                      << "(Battery:) (            )";
        // The first T: is at 1 and the second at 13, so a search from 6 finds the second, whose
        // placeholder starts at 18.
        QTest::newRow("from skips the first") << false << "(T:) (xx05) (T:) (xx005)" << "T:" << 6 << 18 << 5
                                              << "(T:) (xx05) (T:) (     )";
        QTest::newRow("GD mark") << false << "(GDAxx008) Tj" << "GDA" << 0 << 1 << 8 << "(        ) Tj";
        // The length is 3, yet four blanks appear in the result: the blank after the mark belongs
        // to the cleared text but not to the field.
        QTest::newRow("GY mark") << false << "(GY7 ) Tj" << "GY7" << 0 << 1 << 3 << "(    ) Tj";
        QTest::newRow("HMax") << false << "(HMax.000011)" << "HMax" << 0 << 1 << 11 << "(           )";
        QTest::newRow("HRange") << false << "(HRange......00017)" << "HRange" << 0 << 1 << 17
                                << "(                 )";
        QTest::newRow("ALR05") << false << "(ALR05)" << "ALR" << 0 << 1 << 5 << "(     )";
        QTest::newRow("colour mark") << false << "q 0.99 0.99 0.993 rg (a)" << "0.99 0.99 0.993 rg" << 0 << 2
                                     << 18 << "q " + QString(18, QLatin1Char(' ')) + " (a)";
        // The call still succeeds and gives the position, with length 0 and nothing blanked.
        // Success alone thus doesn't mean a usable field; a whole template with a zero width is
        // refused in failures().
        QTest::newRow("digits not a number") << false << "(Status:) (xxabc)" << "Status:" << 0 << 11 << 0
                                             << "(Status:) (xxabc)";
        // "Total Records:" as its bytes in hexadecimal, then "xx005": the field
        // starts at the digits 7878 and holds ten digits.
        const QString records = QString::fromLatin1(QByteArray("Total Records:").toHex().toUpper());
        // The label takes 14 bytes or 28 digits. One bracket before it and the six characters
        // between it and the placeholder put the field at 28 + 7 = 35. The position counts file
        // characters, the length counts text bytes.
        QTest::newRow("7878 width 5") << true << "<" + records + "> Tj <7878303035> Tj" << "Total Records:" << 0
                                      << int(records.size()) + 7 << 5
                                      << "<" + records + "> Tj <2020202020> Tj";
        // The digits decode to xx, four blanks and 009, nine bytes in eighteen digits. The padding
        // blanks are written as 20 and have to be passed over to reach the number.
        QTest::newRow("hexadecimal padded width") << true << "<4142> Tj <787820202020303039> Tj" << "AB" << 0 << 11
                                                  << 9 << "<4142> Tj <202020202020202020> Tj";
        const QString twenty = QStringLiteral("20");
        QTest::newRow("hexadecimal GD mark") << true << "<4744307878303038> Tj" << "GD0" << 0 << 1 << 8
                                             << "<" + twenty.repeated(8) + "> Tj";
        QTest::newRow("hexadecimal GY mark and its blank") << true << "<47594120> Tj" << "GYA" << 0 << 1 << 3
                                                           << "<" + twenty.repeated(4) + "> Tj";
        QTest::newRow("hexadecimal HRange") << true << "<4852616E67652E2E2E2E2E2E3030303137>" << "HRange" << 0 << 1
                                            << 17 << "<" + twenty.repeated(17) + ">";
        QTest::newRow("colour mark in a hexadecimal template")
            << true << "0.99 0.99 0.996 rg <41>" << "0.99 0.99 0.996 rg" << 0 << 0 << 18
            << QString(18, QLatin1Char(' ')) + " <41>";
    }
    void extract()
    {
        QFETCH(bool, hex);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(int, from);
        QFETCH(int, position);
        QFETCH(int, length);
        QFETCH(QString, blanked);
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.language = hex ? 0 : 3;
        QString working = text;
        quint16 p = 0;
        quint8 n = 0;
        // The working text is changed in place, so later searches on it can't find the same field
        // again.
        QVERIFY(driver.ExtractPdfField(&working, key, &p, &n, quint16(from)));
        QCOMPARE(int(p), position);
        QCOMPARE(int(n), length);
        QCOMPARE(working, blanked);
    }

    // Nothing found: false, and entry and text as they were.
    void extractMissing_data()
    {
        QTest::addColumn<bool>("hex");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("from");
        QTest::newRow("no label") << false << "(Battery:) (xx005)" << "Status:" << 0;
        QTest::newRow("no placeholder") << false << "(Battery:) (none)" << "Battery:" << 0;
        QTest::newRow("no closing parenthesis") << false << "(Battery:) (xx005" << "Battery:" << 0;
        // The label starts at 1, so from 2 on there is only the placeholder, and that alone must
        // not count as a match.
        QTest::newRow("label only before from") << false << "(Battery:) (xx005)" << "Battery:" << 2;
        QTest::newRow("hexadecimal, no 7878") << true << "<4142> Tj <3030> Tj" << "AB" << 0;
        QTest::newRow("hexadecimal, no closing bracket") << true << "<4142> Tj <7878303035" << "AB" << 0;
        QTest::newRow("hexadecimal, no label") << true << "<4142> Tj <7878303035>" << "CD" << 0;
    }
    void extractMissing()
    {
        QFETCH(bool, hex);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(int, from);
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.language = hex ? 0 : 3;
        QString working = text;
        // Arbitrary starting values that a search result for these texts wouldn't give, so an
        // output written before the search gave up would be noticed.
        quint16 p = 77;
        quint8 n = 7;
        QVERIFY(!driver.ExtractPdfField(&working, key, &p, &n, quint16(from)));
        QCOMPARE(int(p), 77);
        QCOMPARE(int(n), 7);
        QCOMPARE(working, text);
    }

    void pdfFileNameAndSize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("temp.pdf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1234, 'x'));
        // Closing writes out the buffered bytes; the size asked for next would otherwise depend on
        // what had reached the disk.
        f.close();
        Cq4LcdMu driver(nullptr);
        // Called through the base class to check that the call reaches this driver and sets its
        // own size.
        CLoggerDriver *base = &driver;
        QCOMPARE(base->SetPdfFileNameAndSize(path), 1234);
        QCOMPARE(driver.m_pdfSize, 1234);
        // A missing file must also reset the stored size, or the 1234 of the previous template
        // would remain.
        QCOMPARE(base->SetPdfFileNameAndSize(dir.filePath(QStringLiteral("none.pdf"))), 0);
        QCOMPARE(driver.m_pdfSize, 0);
    }

    // Whole templates: every entry the search writes names the place the
    // template drew its field; the entries it never writes keep their bytes and
    // the file stays as it was.
    void wholeTemplate_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("maxTrips");
        QTest::addColumn<bool>("accented");
        QTest::addColumn<int>("padTo");
        QTest::newRow("temperature, one page") << kTemperature << 20 << false << 0;
        QTest::newRow("unlimited trips: no Trips Remaining") << kTemperature << 0xFFFF << false << 0;
        QTest::newRow("accented label") << kTemperature << 20 << true << 0;
        // The largest accepted size. Entries are 16 bits wide, so each offset in a file of 65535
        // bytes fits; one byte more is the refused 64 KiB row of failures_data().
        QTest::newRow("65535 bytes") << kTemperature << 20 << false << 0xFFFF;
        QTest::newRow("humidity, two pages") << kHumidity << 20 << false << 0;
        QTest::newRow("humidity, unlimited trips") << kHumidity << 0xFFFF << true << 0;
        QTest::newRow("light, one page") << kLight << 20 << false << 0;
        QTest::newRow("humidity and light") << kHumidityLight << 20 << false << 0;
    }
    void wholeTemplate()
    {
        QFETCH(quint32, status);
        QFETCH(int, maxTrips);
        QFETCH(bool, accented);
        QFETCH(int, padTo);
        const bool humidity = status & (1u << 26);
        const bool light = status & (1u << 27);
        TableTranslator translator({{QStringLiteral("Battery:"), QString::fromUtf8("Batteri\xC3\xA9:")}});
        if (accented)
            QCoreApplication::installTranslator(&translator);
        muTemplate t;
        // U+00E9 is 233, octal 351, and the plain string carries it as that escape. The search has
        // to turn the translated label into the same form to find it.
        if (accented)
            t.drawn.insert("Battery:", "Batteri\\351:");
        if (maxTrips == 0xFFFF)
            t.drop << "1:Trips Remaining:" << "2:Trips Remaining:";
        t.padTo = padTo;
        Setup s(t, status, quint16(maxTrips));
        QVERIFY2(s.driver.LocatePdfField(s.path), qPrintable(s.driver.ErrorText()));
        // Removed straight after the search so that later rows see English labels again. In rows
        // that didn't install it the call changes nothing.
        QCoreApplication::removeTranslator(&translator);
        const QByteArray &h = s.driver.Vexlo;

        QSet<QByteArray> skip;
        // With unlimited trips the search must neither ask for the label nor touch its entries, so
        // both the position and length bytes on both pages keep the fill value.
        if (maxTrips == 0xFFFF) {
            skip << "Trips Remaining:";
            QVERIFY(Untouched(h, 472, 474));
            QVERIFY(Untouched(h, 510, 511));
            QVERIFY(Untouched(h, 834, 836));
            QVERIFY(Untouched(h, 872, 873));
        }
        CheckLabels(h, t, 1, std::begin(kPage1), std::end(kPage1), skip);
        CheckGraph(h, t, 1, kEntries1, 13, t.curve[1], 400);
        if (humidity) {
            // Page 2's own placeholder for this label is left out here because the entry must
            // equal page 1's, which the two comparisons below check.
            CheckLabels(h, t, 2, std::begin(kPage2), std::end(kPage2), skip | QSet<QByteArray>{"Memory Used:"});
            QCOMPARE(U16(h, 724), U16(h, 362));
            QCOMPARE(U8(h, 857), U8(h, 495));
            // The humidity curve, also when page 1 draws a light curve that
            // starts with the same text.
            CheckGraph(h, t, 2, kEntries2, 11, t.curve[2], 398);
            // Never written: MKT, GYB, GYC, the MKT length.
            QVERIFY(Untouched(h, 712, 714));
            QVERIFY(Untouched(h, 800, 804));
            QVERIFY(Untouched(h, 851, 852));
        } else if (light) {
            // The light curve in page 2's curve entries, nothing else of page 2.
            QCOMPARE(U16(h, 672), int(t.curve[0]) + 4);
            QCOMPARE(U16(h, 674), int(t.file.indexOf("S\n", t.curve[0])) - 4);
            QCOMPARE(U16(h, 676), 135);
            // Page 2's plot height of 310 applies to the light curve even though it is drawn on
            // page 1, giving an origin of 88.
            QCOMPARE(U16(h, 678), 398 - 310);
            QCOMPARE(U16(h, 680), 310);
            QVERIFY(Untouched(h, 682, 874));
        } else {
            QVERIFY(Untouched(h, 672, 874));
        }
        // Offsets 511 and 873 are the last byte of each filled range, just behind the final length
        // entry, so a write that runs one byte too far is caught.
        QVERIFY(Untouched(h, 511, 512));
        QVERIFY(Untouched(h, 873, 874));

        QFile f(s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), t.file);
    }

    // The Chinese interface: every text a hexadecimal string, a translated label
    // drawn as the code bytes of the application's code table, the summary title
    // in place of "File Created at:".
    void chineseTemplate()
    {
        QObject window;
        CMainApp app(&window);
        app.m_settings.language = 0;
        // Run after the language is set, and before the driver searches, since the translated
        // label is looked up through the application's code table.
        app.InitChineseCodes();
        TableTranslator translator({{QStringLiteral("Battery:"), QString::fromUtf8("電量:")}});
        QCoreApplication::installTranslator(&translator);
        muTemplate t;
        t.hex = true;
        t.drawn.insert("Battery:", QByteArray::fromHex("EB8AC1BF"));
        t.drawn.insert("File Created at:", "Summary / Statistics");
        // The application is passed as the driver's host, which the other tests leave null,
        // because this search needs its code table.
        Setup s(t, kHumidity, 20, &app);
        QVERIFY2(s.driver.LocatePdfField(s.path), qPrintable(s.driver.ErrorText()));
        QCoreApplication::removeTranslator(&translator);
        const QByteArray &h = s.driver.Vexlo;
        CheckLabels(h, t, 1, std::begin(kPage1), std::end(kPage1), {});
        CheckGraph(h, t, 1, kEntries1, 13, t.curve[1], 400);
        CheckLabels(h, t, 2, std::begin(kPage2), std::end(kPage2), {"Memory Used:"});
        CheckGraph(h, t, 2, kEntries2, 11, t.curve[2], 398);
        // "Total Records:" at its placeholder's 7878, five bytes long.
        QCOMPARE(t.file.mid(U16(h, 328), 10), QByteArray("7878303035"));
        // The ten digits checked above are five text bytes, and the header must hold the byte
        // count and not the digit count.
        QCOMPARE(U8(h, 478), 5);
    }

    // A template the logger could not fill in: false with a reason, the header
    // as it was, the file unchanged.
    void failures_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QString>("widthZero");
        QTest::addColumn<bool>("unknownEscape");
        QTest::addColumn<bool>("linesAfterCurve");
        QTest::addColumn<int>("padTo");
        // A piece of text that the error message must contain, so a row passes only if the search
        // failed for the intended reason.
        QTest::addColumn<QString>("named");
        const QStringList none;
        QTest::newRow("label") << kTemperature << QStringList{"1:Status:"} << "" << false << false << 0 << "Status:";
        QTest::newRow("label of page 2") << kHumidity << QStringList{"2:Maximum Humidity:"} << "" << false << false
                                         << 0 << "Maximum Humidity:";
        // The template then draws xx000. The placeholder is found, but a field of length 0 leaves
        // nothing to fill in.
        QTest::newRow("width 0") << kTemperature << none << "1:Started by:" << false << false << 0 << "Started by:";
        QTest::newRow("mark ALR") << kTemperature << QStringList{"1:ALR05"} << "" << false << false << 0 << "ALR";
        QTest::newRow("GYA of page 2") << kHumidity << QStringList{"2:GYA"} << "" << false << false << 0 << "GYA";
        QTest::newRow("colour mark 6") << kTemperature << QStringList{"1:0.99 0.99 0.996 rg"} << "" << false << false
                                       << 0 << "0.99 0.99 0.996 rg";
        QTest::newRow("sample curve") << kTemperature << QStringList{"1:curve"} << "" << false << false << 0
                                      << "sample curve";
        QTest::newRow("humidity curve") << kHumidity << QStringList{"2:curve"} << "" << false << false << 0
                                        << "sample curve";
        QTest::newRow("histogram bar") << kTemperature << QStringList{"1:bar"} << "" << false << false << 0
                                       << "histogram";
        QTest::newRow("bookmark of page 2") << kHumidity << QStringList{"2:bookmark"} << "" << false << false << 0
                                            << "bookmark";
        QTest::newRow("alarm line LL") << kTemperature << QStringList{"1:alarm4"} << "" << false << false << 0
                                       << "alarm line 4";
        QTest::newRow("alarm line H of page 2") << kHumidity << QStringList{"2:alarm2"} << "" << false << false << 0
                                                << "alarm line";
        QTest::newRow("alarm lines after the curve") << kTemperature << none << "" << false << true << 0
                                                     << "alarm line";
        // U+00E7 is octal 347, so the template draws the label with the matching escape. The
        // search is still expected to give up on the label, and to name it by its source text.
        QTest::newRow("unknown escape") << kTemperature << none << "" << true << false << 0 << "Battery:";
        QTest::newRow("64 KiB") << kTemperature << none << "" << false << false << 0x10000 << "large";
    }
    void failures()
    {
        QFETCH(quint32, status);
        QFETCH(QStringList, drop);
        QFETCH(QString, widthZero);
        QFETCH(bool, unknownEscape);
        QFETCH(bool, linesAfterCurve);
        QFETCH(int, padTo);
        QFETCH(QString, named);
        TableTranslator translator({{QStringLiteral("Battery:"), QString::fromUtf8("Batter\xC3\xA7:")}});
        if (unknownEscape)
            QCoreApplication::installTranslator(&translator);
        muTemplate t;
        for (const QString &d : drop)
            t.drop << d.toUtf8();
        if (!widthZero.isEmpty())
            t.widths.insert(widthZero.toUtf8(), 0);
        if (unknownEscape)
            t.drawn.insert("Battery:", "Batter\\347:");
        t.alarmLinesAfterCurve = linesAfterCurve;
        t.padTo = padTo;
        Setup s(t, status);
        // A copy that keeps the old bytes when the driver changes its own header. A template may
        // fail late, after many fields were found, and even then no partial result may show.
        const QByteArray before = s.driver.Vexlo;
        QVERIFY(!s.driver.LocatePdfField(s.path));
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(s.driver.ErrorText().contains(named), qPrintable(s.driver.ErrorText()));
        QCOMPARE(s.driver.Vexlo, before);
        QFile f(s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), t.file);
    }

    // An erased header (0xFF: humidity and light bits, unlimited trips) asks for
    // a humidity page that a one-page template lacks: refused, header kept.
    void erasedHeader()
    {
        muTemplate t;
        Setup s(t, kTemperature);
        s.driver.Vexlo = QByteArray(928, char(0xFF));
        // Setup ran with the temperature status and left this snippet unset. The erased header has
        // bits 26 and 27 set, so the search now wants a second curve.
        s.driver.m_curveSnippet2 = muTemplate::CurveSnippet(398);
        QVERIFY(!s.driver.LocatePdfField(s.path));
        QVERIFY(!s.driver.ErrorText().isEmpty());
        QCOMPARE(s.driver.Vexlo, QByteArray(928, char(0xFF)));
    }

    void unreadableTemplate()
    {
        Cq4LcdMu driver(nullptr);
        Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header());
        const QByteArray before = driver.Vexlo;
        QVERIFY(!driver.LocatePdfField(QStringLiteral("/nonexistent/temp.pdf")));
        QVERIFY(!driver.ErrorText().isEmpty());
        QCOMPARE(driver.Vexlo, before);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below the class.
VEXLO_TEST_MAIN(TestQ4LcdMuPdfFields)
#include "tst_q4lcdmupdffields.moc"
