// q4Mu logger-side PDF: the field tables found in small one- and two-page
// templates written here byte by byte, with the header offsets of the layout
// written out as numbers, and the PDF's transfer to and from fake volumes.
#include "kit/testmain.h"

#include "kit/readonlypath.h"
#include "pdffieldcheck.h"
#include "q4muimage.h"
#include "reports/templatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace {

using PdfFieldCheck::U16;
using PdfFieldCheck::U8;

// Page 1's labelled fields with the header offsets of their position and
// length; page 2's lie 202 bytes further.
struct labelEntry {
    const char *label;
    int position;
    int length;
};
// Positions are two bytes apart and lengths one byte apart, in the same order: 370 to 404 pairs
// with 520 to 537, and 508 to 514 with 549 to 552. The temperature names stand here for the
// humidity page too; CheckPage() rewrites them.
const labelEntry kLabels[] = {
    {"Total Records:", 370, 520},       {"Battery:", 372, 521},          {"Started by:", 374, 522},
    {"Stopped by:", 376, 523},          {"EH:", 378, 524},               {"H:", 380, 525},
    {"L:", 382, 526},                   {"EL:", 384, 527},               {"Maximum Temperature:", 386, 528},
    {"Minimum Temperature:", 388, 529}, {"Average Temperature:", 390, 530}, {"Mean Kinetic Temp:", 392, 531},
    {"Active Bookmarks:", 394, 532},    {"Trip Duration:", 396, 533},    {"Time within Spec:", 398, 534},
    {"Started Time:", 400, 535},        {"Stopped Time:", 402, 536},     {"Memory Used:", 404, 537},
    {"Status:", 508, 549},              {"File Created at:", 510, 550},  {"Trip Number:", 512, 551},
    {"Trips Remaining:", 514, 552},
};
// The field tables start at header byte 352 and page 2's at 554, so 554 - 352 = 202. "Total
// Records:" has its position at 370 for page 1 and at 370 + 202 = 572 for page 2.
constexpr int kStep = 202;

// Graph and mark entries of page 1's block.
struct graphEntries {
    // Positions take two bytes, lengths and square sizes one. Where a mark comes in a numbered
    // series, the value here is the entry of its first member and the others follow at steps of
    // two.
    int curveStart = 352, curveEnd = 354, graphX = 356, graphBottom = 358, graphHeight = 360;
    // Four positions at 362, 364, 366 and 368, and four lengths at 516 to 519, directly before the
    // first label entries at 370 and 520.
    int alarmPos = 362, alarmLen = 516;
    // GD and GT have 13 positions each, digits 0 to C, so GD runs from 406 to 430 and GT starts at
    // 432. One length byte serves a whole series.
    int gd = 406, gt = 432, gy = 458, gdLen = 538, gtLen = 539, gyLen = 540;
    int bar = 484, barWidth = 486, barLen = 541, hMax = 488, hMaxLen = 542, hRange = 490, hRangeLen = 543;
    int square = 492, squareLen = 544, squareSize = 545;
    // The lamp series has five positions, 494 to 502. The sixth colour mark is not part of it and
    // has its own entry at 506.
    int lamp = 494, lampLen = 546, alr = 504, alrLen = 547, alrColour = 506, alrColourLen = 548;
};

enum class pageKind { Temperature, Humidity };

// A small q4Mu template. Each page: the six colour marks, the configuration,
// alarm and summary rows with their placeholders as the logger template draws
// them, the graph marks, the four alarm lines below the curve key, the curve,
// a histogram bar and a bookmark square. Both pages draw the same graph keys.
struct muTemplate {
    // The list index plus one is the page number used in the keys of spots, drop and widths. Set
    // this and the other options before Build(), which reads them while drawing.
    QList<pageKind> pages = {pageKind::Temperature};
    bool limitedTrips = true;
    bool hex = false;
    QHash<QByteArray, QByteArray> drawn;  // label -> bytes drawn in its place
    QSet<QByteArray> drop;                // "page:what" left out
    QHash<QByteArray, int> widths;        // "page:label" -> placeholder width
    int alarmLinesGap = 0;                // filler between the last alarm line and the curve
    int padTo = 0;

    QByteArray file;
    QHash<QByteArray, QPair<int, int>> spots;  // "page:label or mark" -> position, length
    // File offset of the first byte of the curve key, bar key and square key, by page number. A
    // dropped item gets no entry.
    QHash<int, qsizetype> curves, bars, squares;

    // Two temperature pages stand for the ambient-probe models; a humidity second page does not
    // count. The result changes what is drawn on both pages, not just on page 2.
    bool HighTemperatureLayout() const { return pages.size() == 2 && pages.at(1) == pageKind::Temperature; }
    // These three strings are used twice: Page() draws them and Setup hands them to the driver as
    // search keys. Changing one here keeps both sides equal, but the fixed offsets and numbers in
    // CheckPage() must then follow.
    static QByteArray Curve() { return "150 400 m\n151 400 l\n"; }
    static QByteArray Bar() { return "500 300 -60 10 re\n"; }
    static QByteArray Square() { return "200 300 10 10"; }

    QByteArray Str(const QByteArray &bytes) const
    {
        // In hexadecimal form each character takes two digits, so "xx005" becomes <7878303035>.
        // The opening bracket is one byte in both forms, which is why callers add 1 to reach the
        // first character.
        return hex ? "<" + bytes.toHex().toUpper() + ">" : "(" + bytes + ")";
    }
    bool Dropped(int page, const QByteArray &what) const { return drop.contains(QByteArray::number(page) + ":" + what); }
    // A label and its placeholder; the width's digits end the placeholder.
    void Field(int page, const QByteArray &label, const QByteArray &placeholder)
    {
        // The key keeps the English label even when other text is drawn, so the checks find the
        // spot of a translated label under its usual name.
        const QByteArray key = QByteArray::number(page) + ":" + label;
        if (Dropped(page, label))
            return;
        file += Str(drawn.value(label, label)) + " Tj\n";
        QByteArray text = placeholder;
        // A forced width is written as three digits after the "xx", so width 0 gives "xx000" and a
        // recorded length of 0.
        if (widths.contains(key))
            text = "xx" + QByteArray::number(widths.value(key)).rightJustified(3, '0');
        qsizetype digits = text.size();
        // Walks back over the trailing digits and stops at the "xx" at the latest. For "xx
        // 012" it ends at "012", which toInt() reads as 12; for "xx0000000012" it reads ten digits
        // and also gets 12.
        while (digits > 2 && text.at(digits - 1) >= '0' && text.at(digits - 1) <= '9')
            --digits;
        // Must come before the placeholder is appended: the file's size is then the offset of the
        // opening bracket, and one more is the first "x".
        spots[key] = {int(file.size()) + 1, text.mid(digits).toInt()};
        file += Str(text) + " Tj\n";
    }
    void Mark(int page, const QByteArray &mark, const QByteArray &drawnText, int length)
    {
        if (Dropped(page, mark))
            return;
        // The length is passed in and not taken from the text, because a GY mark is drawn with a
        // blank behind it that is not counted.
        spots[QByteArray::number(page) + ":" + mark] = {int(file.size()) + 1, length};
        file += Str(drawnText) + " Tj\n";
    }
    void Page(int page, pageKind kind)
    {
        const bool humidity = kind == pageKind::Humidity;
        const QByteArray p = QByteArray::number(page) + ":";
        file += "% page " + QByteArray::number(page) + "\nq\n";
        for (int k = 1; k <= 6; ++k) {
            const QByteArray mark = "0.99 0.99 0.99" + QByteArray::number(k) + " rg";
            if (Dropped(page, mark))
                continue;
            // Colour marks are plain operators without a bracket, so the offset needs no + 1.
            // "0.99 0.99 0.991 rg" is 18 characters long.
            spots[p + mark] = {int(file.size()), 18};
            file += mark + "\n";
        }
        file += "BT\n";
        Field(page, "Trip Number:", "xx005");
        if (limitedTrips)
            Field(page, "Trips Remaining:", "xx005");
        Field(page, "Battery:", "xx       012");
        Field(page, "Total Records:", "xx005");
        for (const char *level : {"EH:", "H:", "L:", "EL:"})
            Field(page, level, "xx       012");
        // The summary title holds "File Created at:" and its placeholder.
        if (!Dropped(page, "File Created at:")) {
            // Title and placeholder share one string, unlike the other fields, which draw them as
            // two. The position therefore skips the bracket, the title and one blank: file size +
            // 1 + title size + 1. The placeholder itself is 17 characters.
            const QByteArray title = "Summary / Statistics         " + drawn.value("File Created at:", "File Created at:");
            const QByteArray whole = title + " xx            017";
            spots[p + "File Created at:"] = {int(file.size()) + 1 + int(title.size()) + 1, 17};
            file += Str(whole) + " Tj\n";
        }
        // On the humidity page the three extreme and average rows change their names, while the
        // mean kinetic temperature and memory rows further down are left out.
        const QByteArray unit = humidity ? "Humidity:" : "Temperature:";
        Field(page, "Maximum " + unit, "xx0000000012");
        Field(page, "Status:", "xx           0017");
        Field(page, "Minimum " + unit, "xx0000000012");
        Field(page, "Trip Duration:", "xx        013");
        Field(page, "Average " + unit, "xx0000000012");
        Field(page, "Time within Spec:", "xx        013");
        if (!humidity)
            Field(page, "Mean Kinetic Temp:", "xx0000000012");
        Field(page, "Started Time:", "xx            017");
        // The high-temperature template (two temperature pages) has no bookmark count.
        if (!HighTemperatureLayout())
            Field(page, "Active Bookmarks:", "xx3");
        Field(page, "Stopped Time:", "xx            017");
        Field(page, "Started by:", "xx           016");
        if (!humidity)
            Field(page, "Memory Used:", "xx            017");
        Field(page, "Stopped by:", "xx           016");
        for (const char *axis : {"GD", "GT"})
            for (int k = 0; k <= 0xC; ++k) {
                // The digit is upper-case hexadecimal, so the marks run from GD0 to GDC, 13 in
                // number. "GD0xx008" is 8 characters, the number at its end.
                const QByteArray mark = axis + QByteArray::number(k, 16).toUpper();
                Mark(page, mark, mark + "xx008", 8);
            }
        // A temperature page has GY0 to GYC, a humidity page stops at GYA. CheckPage() and the
        // untouched range 682 to 686 in wholeTemplate() rely on the same two counts.
        for (int k = 0; k < (humidity ? 11 : 13); ++k) {
            const QByteArray mark = "GY" + QByteArray::number(k, 16).toUpper();
            Mark(page, mark, mark + " ", 3);
        }
        Mark(page, "HMax", "HMax.000011", 11);
        Mark(page, "HRange", "HRange......00017", 17);
        Mark(page, "ALR", "ALR05", 5);
        file += "ET\n";
        for (int k = 1; k <= 4; ++k) {
            if (Dropped(page, "alarm" + QByteArray::number(k)))
                continue;
            spots[p + "alarm" + QByteArray::number(k)] = {int(file.size()) + 4, 3};
            file += "150 " + QByteArray::number(400 - k) + " m\n450 " + QByteArray::number(400 - k) + " l\nS\n";
        }
        // Written on each page, after the alarm lines and before the curve, so the spots already
        // recorded stay right and just the distance to the curve grows.
        file += QByteArray(alarmLinesGap, '\n');
        if (!Dropped(page, "curve")) {
            // The key is followed by one more point and the closing S, so the curve that is found
            // extends past the key itself.
            curves[page] = file.size();
            file += Curve() + "152 401 l\nS\n";
        }
        if (!Dropped(page, "bar")) {
            bars[page] = file.size();
            file += Bar() + "f\n";
        }
        if (!Dropped(page, "square")) {
            squares[page] = file.size();
            file += Square() + " re\nf\n";
        }
        file += "Q\n";
    }
    // Call it once per template: it starts the file anew but does not clear the recorded spots and
    // offsets.
    void Build()
    {
        // The pages are appended behind this head, so recorded offsets count from the first byte
        // of the file and not from the start of the stream.
        file = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
        for (int i = 0; i < pages.size(); ++i)
            Page(i + 1, pages.at(i));
        file += "endstream\nendobj\n%%EOF\n";
        // Filler goes behind %%EOF and moves no field. A padTo of 65535 gives a file of exactly
        // that size; one below the natural size, such as 0, changes nothing.
        if (padTo > file.size())
            file += QByteArray(padTo - file.size(), '\n');
    }
};

// Headers of the second-page cases: status word, model, probe bit (byte 148 bit 2).
struct equipment {
    quint32 status;
    QByteArray model;
    bool probe;
};
const equipment kQ4Mu = {Q4MuImage::OneChannel, "q4Mu", false};
const equipment kQ4MuH = {Q4MuImage::TwoChannels, "q4MuH", false};
// This pair differs in the probe bit alone, which shows that the model name by itself does not
// bring a second page.
const equipment kHtProbe = {Q4MuImage::OneChannel, "q4MuHT", true};
const equipment kHtNoProbe = {Q4MuImage::OneChannel, "q4MuHT", false};

}  // namespace

// Lets the struct be a column type for addColumn() and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace, and before the first use of the type in a test.
Q_DECLARE_METATYPE(equipment)

class TestQ4MuPdfFields : public QObject
{
    Q_OBJECT

private:
    // A driver whose field tables hold 0x5C everywhere, the graph keys the
    // template's graph frames would hand it, and the template written to a file.
    struct Setup {
        // The directory is deleted together with the Setup, so the path is good only while the
        // Setup lives.
        QTemporaryDir dir;
        QString path;
        Cq4Mu driver{nullptr};
        // The template is changed here: limitedTrips is set from maxTrips and Build() runs. The
        // tests read the spots and the file bytes from the same object afterwards, so the options
        // must be set before the Setup is made.
        Setup(muTemplate &t, const equipment &e, quint16 maxTrips = 20)
        {
            Bytes image = Q4MuImage::Header({}, e.status, e.model);
            // Covers bytes 352 to 755, which are the two page blocks of 202 bytes. An entry that
            // still reads 0x5C later was not written; see Untouched().
            image.U16LE(6, maxTrips).Fill(352, 404, char(0x5C));
            if (e.probe)
                image.U16LE(148, 4);
            Q4MuImage::Load(&driver, image);
            // Language 0 goes with hexadecimal strings and 3 with bracketed ones; this has to
            // agree with the form in which Str() draws the template.
            driver.m_detachedSettings.language = t.hex ? 0 : 3;
            driver.pdfGraphBegining = QString::fromLatin1(muTemplate::Curve());
            driver.pdfGraphBar = QString::fromLatin1(muTemplate::Bar());
            driver.pdfGraphSquare = QString::fromLatin1(muTemplate::Square());
            // Page 2 gets the very same keys as page 1, so the text of a key does not tell the
            // pages apart. A one-page template leaves the second set of keys unset.
            if (t.pages.size() > 1) {
                driver.pdfGraphBegining2 = driver.pdfGraphBegining;
                driver.pdfGraphBar2 = driver.pdfGraphBar;
                driver.pdfGraphSquare2 = driver.pdfGraphSquare;
            }
            // A maximum of 0xFFFF means unlimited trips. The template must then lack the row, so
            // header and drawing are kept in step here whatever the test had set.
            t.limitedTrips = maxTrips != 0xFFFF;
            t.Build();
            path = dir.filePath(QStringLiteral("temp.pdf"));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(t.file);
        }
    };

    // The range is half open: 514, 516 looks at bytes 514 and 515.
    static bool Untouched(const QByteArray &h, int from, int to)
    {
        for (int i = from; i < to; ++i)
            if (h.at(i) != char(0x5C))
                return false;
        return true;
    }

    // A failed check returns from this helper only, and the caller goes on with its next step, so
    // the first message in the log is the one to read. The skip set holds labels as spelled in
    // kLabels.
    static void CheckPage(const QByteArray &h, const muTemplate &t, int page, const QSet<QByteArray> &skip)
    {
        const int d = (page - 1) * kStep;
        const bool humidity = t.pages.at(page - 1) == pageKind::Humidity;
        const QByteArray p = QByteArray::number(page) + ":";
        for (const labelEntry &e : kLabels) {
            QByteArray label = e.label;
            // Comes before the renaming below, so skip entries are compared with the temperature
            // spelling on the humidity page too.
            if (skip.contains(label))
                continue;
            // "Maximum Temperature:" becomes "Maximum Humidity:". "Mean Kinetic Temp:" does not
            // match this ending, so the caller must skip it for a humidity page.
            if (humidity && label.endsWith(" Temperature:"))
                label = label.left(label.indexOf(' ')) + " Humidity:";
            // The default of -1 makes a label that was never drawn fail by name in the next line,
            // where 0 could pass for an offset.
            const auto spot = t.spots.value(p + label, {-1, 0});
            QVERIFY2(spot.first >= 0, label.constData());
            QCOMPARE(U16(h, e.position + d), spot.first);
            QCOMPARE(U8(h, e.length + d), spot.second);
        }
        const graphEntries g;
        for (int k = 0; k <= 0xC; ++k) {
            const QByteArray digit = QByteArray::number(k, 16).toUpper();
            QCOMPARE(U16(h, g.gd + d + 2 * k), t.spots.value(p + "GD" + digit).first);
            QCOMPARE(U16(h, g.gt + d + 2 * k), t.spots.value(p + "GT" + digit).first);
            if (k < (humidity ? 11 : 13))
                QCOMPARE(U16(h, g.gy + d + 2 * k), t.spots.value(p + "GY" + digit).first);
        }
        QCOMPARE(U8(h, g.gdLen + d), 8);
        QCOMPARE(U8(h, g.gtLen + d), 8);
        // The three characters of "GY0"; the blank drawn behind them is not counted.
        QCOMPARE(U8(h, g.gyLen + d), 3);
        QCOMPARE(U16(h, g.hMax + d), t.spots.value(p + "HMax").first);
        QCOMPARE(U8(h, g.hMaxLen + d), 11);
        QCOMPARE(U16(h, g.hRange + d), t.spots.value(p + "HRange").first);
        QCOMPARE(U8(h, g.hRangeLen + d), 17);
        QCOMPARE(U16(h, g.alr + d), t.spots.value(p + "ALR").first);
        QCOMPARE(U8(h, g.alrLen + d), 5);
        // Marks 1 to 5 are the lamp colours; the sixth is checked below against the entry of the
        // alarm text colour.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(U16(h, g.lamp + d + 2 * (k - 1)),
                     t.spots.value(p + "0.99 0.99 0.99" + QByteArray::number(k) + " rg").first);
        QCOMPARE(U8(h, g.lampLen + d), 18);
        QCOMPARE(U16(h, g.alrColour + d), t.spots.value(p + "0.99 0.99 0.996 rg").first);
        QCOMPARE(U8(h, g.alrColourLen + d), 18);

        // The curve key starts at y 400, and the bottom is that value less the height: 88 on a
        // temperature page, 90 on a humidity page.
        const int height = humidity ? 310 : 312;
        // "150 " is four bytes, so the start entry names the y value of the first point.
        QCOMPARE(U16(h, g.curveStart + d), int(t.curves.value(page)) + 4);
        // The curve ends at the next S. Four bytes before it, past the line feed, the l and a
        // blank, is the last digit of 401: S is at offset 30 of the curve and the entry at 26.
        QCOMPARE(U16(h, g.curveEnd + d), int(t.file.indexOf('S', t.curves.value(page) + 4)) - 4);
        QCOMPARE(U16(h, g.graphX + d), 150);
        QCOMPARE(U16(h, g.graphBottom + d), 400 - height);
        QCOMPARE(U16(h, g.graphHeight + d), height);
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(U16(h, g.alarmPos + d + 2 * (k - 1)), t.spots.value(p + "alarm" + QByteArray::number(k)).first);
            QCOMPARE(U8(h, g.alarmLen + d + k - 1), 3);
        }
        // "500 300" is seven bytes, so the entry names the blank before the width. The width is
        // stored as 60, without the minus sign it is drawn with.
        QCOMPARE(U16(h, g.bar + d), int(t.bars.value(page)) + 7);
        QCOMPARE(U16(h, g.barWidth + d), 60);
        QCOMPARE(U8(h, g.barLen + d), 3);
        QCOMPARE(U16(h, g.square + d), int(t.squares.value(page)));
        // "200 300 10 10" has 13 characters; the size of 10 is the side of the square.
        QCOMPARE(U8(h, g.squareLen + d), 13);
        QCOMPARE(U8(h, g.squareSize + d), 10);
    }

private slots:
    // One rule decides the second page and its kind.
    void secondPage_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("sensorBits2");
        // The enum travels as int, so it needs no metatype declaration.
        QTest::addColumn<int>("kind");
        const int none = int(Cq4Mu::SecondPageKind::None);
        const int humidity = int(Cq4Mu::SecondPageKind::Humidity);
        const int ambient = int(Cq4Mu::SecondPageKind::Ambient);
        // The model is wrapped in QByteArray because Qt Test stores a bare string literal as a
        // QString, which would not match the column type.
        QTest::newRow("q4Mu") << Q4MuImage::OneChannel << QByteArray("q4Mu") << 0 << none;
        QTest::newRow("q4MuH: humidity bit") << Q4MuImage::TwoChannels << QByteArray("q4MuH") << 8 << humidity;
        QTest::newRow("HT with probe bit") << Q4MuImage::OneChannel << QByteArray("q4MuHT") << 4 << ambient;
        QTest::newRow("HT without probe bit: one page") << Q4MuImage::OneChannel << QByteArray("q4MuHT") << 0 << none;
        QTest::newRow("Kalder with probe bit") << Q4MuImage::OneChannel << QByteArray("Kalder") << 4 << ambient;
        // 12 is 8 + 4, both bits set: with an HT name the probe bit wins over the humidity bit.
        QTest::newRow("HT with probe and humidity bits") << Q4MuImage::TwoChannels << QByteArray("q4MuHT") << 12
                                                         << ambient;
        // The model name is compared with regard to case, so the probe bit has no effect here.
        QTest::newRow("lower-case ht is no HT model") << Q4MuImage::OneChannel << QByteArray("q4MuHt") << 4 << none;
        QTest::newRow("probe bit without HT name") << Q4MuImage::OneChannel << QByteArray("q4Mu") << 4 << none;
        QTest::newRow("HT without probe, humidity bit") << Q4MuImage::TwoChannels << QByteArray("q4MuHT") << 8
                                                        << humidity;
    }
    void secondPage()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, model);
        QFETCH(int, sensorBits2);
        QFETCH(int, kind);
        Cq4Mu driver(nullptr);
        Bytes image = Q4MuImage::Header({}, status, model);
        // Written in each row, 0 included, so the row and not Header() decides the bits at byte
        // 148.
        image.U16LE(148, quint16(sensorBits2));
        Q4MuImage::Load(&driver, image);
        QCOMPARE(int(driver.SecondPage()), kind);
    }

    // Whole templates: every entry names the place the template drew its field;
    // the entries no row writes keep their bytes and the file stays as it was.
    void wholeTemplate_data()
    {
        QTest::addColumn<equipment>("fitted");
        QTest::addColumn<int>("maxTrips");
        QTest::addColumn<QString>("battery");      // translation of "Battery:"
        QTest::addColumn<QByteArray>("drawn");     // as the template draws it
        QTest::addColumn<bool>("hex");
        QTest::addColumn<int>("padTo");
        // An empty translation means that no translator is installed and the driver looks for the
        // English text.
        const QString english;
        const QByteArray asIs = "Battery:";
        const QString acute = QString::fromUtf8("Batteri\xC3\xA9:");
        QTest::newRow("q4Mu, one page") << kQ4Mu << 20 << english << asIs << false << 0;
        QTest::newRow("unlimited trips: no Trips Remaining") << kQ4Mu << 0xFFFF << english << asIs << false << 0;
        // In the file the accented letter is an octal escape: \351 is 3 * 64 + 5 * 8 + 1 = 233, or
        // 0xE9, the Latin-1 code of the letter.
        QTest::newRow("accented label") << kQ4Mu << 20 << acute << QByteArray("Batteri\\351:") << false << 0;
        // A letter whose escape the search does not undo: both sides take the
        // English text.
        QTest::newRow("label with a cedilla drawn in English")
            << kQ4Mu << 20 << QString::fromUtf8("Fa\xC3\xA7on pile:") << asIs << false << 0;
        // The largest size that still passes: offsets are stored in 16 bits. The row with one byte
        // more is in failures_data().
        QTest::newRow("65535 bytes") << kQ4Mu << 20 << english << asIs << false << 0xFFFF;
        QTest::newRow("q4MuH, humidity page") << kQ4MuH << 20 << english << asIs << false << 0;
        QTest::newRow("q4MuH, unlimited trips, accented") << kQ4MuH << 0xFFFF << acute
                                                          << QByteArray("Batteri\\351:") << false << 0;
        QTest::newRow("HT with probe, ambient page") << kHtProbe << 20 << english << asIs << false << 0;
        QTest::newRow("HT without probe, one page") << kHtNoProbe << 20 << english << asIs << false << 0;
        QTest::newRow("hexadecimal strings, humidity page") << kQ4MuH << 20 << english << asIs << true << 0;
    }
    void wholeTemplate()
    {
        QFETCH(equipment, fitted);
        QFETCH(int, maxTrips);
        QFETCH(QString, battery);
        QFETCH(QByteArray, drawn);
        QFETCH(bool, hex);
        QFETCH(int, padTo);
        TemplateCheck::TableTranslator translator({{QStringLiteral("Battery:"), battery}});
        // Has to be in place before the driver searches for the label. If a check fails before the
        // removal below, the test returns early and QTranslator's destructor takes the translator
        // out.
        if (!battery.isEmpty())
            QCoreApplication::installTranslator(&translator);
        muTemplate t;
        t.hex = hex;
        if (fitted.status & Q4MuImage::TwoChannels)
            t.pages << pageKind::Humidity;
        else if (fitted.probe)
            t.pages << pageKind::Temperature;
        // Changes the text drawn on both pages, since the lookup in Field() goes by label and not
        // by page.
        t.drawn.insert("Battery:", drawn);
        t.padTo = padTo;
        Setup s(t, fitted, quint16(maxTrips));
        CLoggerDriver *base = &s.driver;
        // The calls go through the base class pointer, as a caller that knows only the general
        // driver would make them. The returned size is that of the file on disk.
        QCOMPARE(base->SetPdfFileNameAndSize(s.path), int(t.file.size()));
        QVERIFY2(base->LocatePdfField(s.path), qPrintable(s.driver.ErrorText()));
        QCoreApplication::removeTranslator(&translator);
        const QByteArray &h = s.driver.Vexlo;

        QSet<QByteArray> skip;
        // 514 and 552 are the position and length of "Trips Remaining:" on page 1; 716 and 754 are
        // the same entries 202 bytes further.
        if (maxTrips == 0xFFFF) {
            skip << "Trips Remaining:";
            QVERIFY(Untouched(h, 514, 516));
            QVERIFY(Untouched(h, 552, 553));
            QVERIFY(Untouched(h, 716, 718));
            QVERIFY(Untouched(h, 754, 755));
        }
        if (t.HighTemperatureLayout()) {
            skip << "Active Bookmarks:";
            QVERIFY(Untouched(h, 394, 396));
            QVERIFY(Untouched(h, 532, 533));
            QVERIFY(Untouched(h, 394 + kStep, 396 + kStep));
            QVERIFY(Untouched(h, 532 + kStep, 533 + kStep));
        }
        if (hex) {
            // Positions at the placeholder's 7878, lengths in characters.
            QCOMPARE(t.file.mid(U16(h, 370), 10), QByteArray("7878303035"));
            QCOMPARE(U8(h, 520), 5);
        } else {
            CheckPage(h, t, 1, skip);
        }
        if (t.pages.size() == 2 && !hex) {
            const bool humidity = t.pages.at(1) == pageKind::Humidity;
            CheckPage(h, t, 2, humidity ? skip | QSet<QByteArray>{"Mean Kinetic Temp:", "Memory Used:"} : skip);
            // Offsets here are page 1's plus 202: 404 gives 606, 537 gives 739, 392 gives 594 and
            // 531 gives 733. GYB lies at 458 + 202 + 22 = 682 and GYC at 684, so the range ends at
            // 686.
            if (humidity) {
                // Memory use copied from page 1; no MKT, GYB or GYC entries.
                QCOMPARE(U16(h, 606), U16(h, 404));
                QCOMPARE(U8(h, 739), U8(h, 537));
                QVERIFY(Untouched(h, 594, 596));
                QVERIFY(Untouched(h, 733, 734));
                QVERIFY(Untouched(h, 682, 686));
            }
        } else if (t.pages.size() == 1) {
            // With a single page the whole second block must still hold the fill bytes.
            QVERIFY(Untouched(h, 554, 756));
        }
        // The last byte of each block belongs to no entry.
        QVERIFY(Untouched(h, 553, 554));
        QVERIFY(Untouched(h, 755, 756));
        QCOMPARE(h.left(352), s.driver.m_image.left(352));
        // The left side runs to the end of the header and the right side holds at most 28 bytes,
        // so this also fails if the header has grown past 784 bytes.
        QCOMPARE(h.mid(756), s.driver.m_image.mid(756, 28));

        QFile f(s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), t.file);
    }

    // A template the logger could not fill in: false with the reason, the
    // header as it was, the file unchanged.
    void failures_data()
    {
        QTest::addColumn<equipment>("fitted");
        QTest::addColumn<int>("pages");
        // Entries have the form "page:what", as muTemplate::drop expects; widthZero uses the same
        // form with a label.
        QTest::addColumn<QStringList>("drop");
        QTest::addColumn<QString>("widthZero");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("padTo");
        QTest::addColumn<bool>("noSecondKey");
        // Text that must occur in the error message, so that a row cannot pass by failing for some
        // other reason.
        QTest::addColumn<QString>("named");
        const QStringList none;
        QTest::newRow("label") << kQ4Mu << 1 << QStringList{"1:Status:"} << "" << 0 << 0 << false << "Status:";
        QTest::newRow("label of the humidity page") << kQ4MuH << 2 << QStringList{"2:Minimum Humidity:"} << "" << 0
                                                    << 0 << false << "Minimum Humidity:";
        QTest::newRow("MKT of the ambient page") << kHtProbe << 2 << QStringList{"2:Mean Kinetic Temp:"} << "" << 0
                                                 << 0 << false << "Mean Kinetic Temp:";
        QTest::newRow("summary title") << kQ4Mu << 1 << QStringList{"1:File Created at:"} << "" << 0 << 0 << false
                                       << "File Created at:";
        QTest::newRow("width 0") << kQ4Mu << 1 << none << "1:Started by:" << 0 << 0 << false << "Started by:";
        QTest::newRow("mark ALR") << kQ4Mu << 1 << QStringList{"1:ALR"} << "" << 0 << 0 << false << "ALR";
        // GYA is the last GY mark of a humidity page, so this row also pins the count of 11.
        QTest::newRow("GYA of the humidity page") << kQ4MuH << 2 << QStringList{"2:GYA"} << "" << 0 << 0 << false
                                                  << "GYA";
        QTest::newRow("lamp colour 3") << kQ4Mu << 1 << QStringList{"1:0.99 0.99 0.993 rg"} << "" << 0 << 0 << false
                                       << "0.99 0.99 0.993 rg";
        QTest::newRow("alarm text colour") << kQ4Mu << 1 << QStringList{"1:0.99 0.99 0.996 rg"} << "" << 0 << 0
                                           << false << "0.99 0.99 0.996 rg";
        QTest::newRow("curve key") << kQ4Mu << 1 << QStringList{"1:curve"} << "" << 0 << 0 << false << "curve";
        QTest::newRow("curve of page 2") << kQ4MuH << 2 << QStringList{"2:curve"} << "" << 0 << 0 << false << "curve";
        QTest::newRow("ambient page without its curve key") << kHtProbe << 2 << none << "" << 0 << 0 << true
                                                            << "curve";
        QTest::newRow("bar key") << kQ4Mu << 1 << QStringList{"1:bar"} << "" << 0 << 0 << false << "histogram";
        QTest::newRow("square of page 2") << kHtProbe << 2 << QStringList{"2:square"} << "" << 0 << 0 << false
                                          << "bookmark";
        QTest::newRow("alarm line 4") << kQ4Mu << 1 << QStringList{"1:alarm4"} << "" << 0 << 0 << false
                                      << "alarm line 4";
        QTest::newRow("alarm line 2 of page 2") << kQ4MuH << 2 << QStringList{"2:alarm2"} << "" << 0 << 0 << false
                                                << "alarm line 2";
        QTest::newRow("page 2's alarm lines far before its curve") << kQ4MuH << 2 << none << "" << 300 << 0 << false
                                                                   << "alarm line 1";
        QTest::newRow("HT with probe, one-page template") << kHtProbe << 1 << none << "" << 0 << 0 << false
                                                          << "page 2";
        // 0x10000 is 65536, the first size whose end no longer fits a 16-bit offset.
        QTest::newRow("past 64 KiB") << kQ4Mu << 1 << none << "" << 0 << 0x10000 << false << "large";
    }
    void failures()
    {
        QFETCH(equipment, fitted);
        QFETCH(int, pages);
        QFETCH(QStringList, drop);
        QFETCH(QString, widthZero);
        QFETCH(int, gap);
        QFETCH(int, padTo);
        QFETCH(bool, noSecondKey);
        QFETCH(QString, named);
        muTemplate t;
        // The page count comes from the row and not from the logger, so that a probe logger can be
        // given a one-page template.
        if (pages == 2)
            t.pages << ((fitted.status & Q4MuImage::TwoChannels) ? pageKind::Humidity : pageKind::Temperature);
        for (const QString &d : drop)
            t.drop << d.toUtf8();
        if (!widthZero.isEmpty())
            t.widths.insert(widthZero.toUtf8(), 0);
        t.alarmLinesGap = gap;
        t.padTo = padTo;
        Setup s(t, fitted);
        // After the Setup, which has just filled this key for a two-page template.
        if (noSecondKey)
            s.driver.pdfGraphBegining2.clear();
        // The Setup gave no second keys to this one-page template. They are added so that the row
        // differs from the one with a missing curve key; the curve at y 380 does not occur in the
        // file.
        if (pages == 1 && fitted.probe) {
            // The keys of a second graph that this template does not hold.
            s.driver.pdfGraphBegining2 = QStringLiteral("150 380 m\n151 380 l\n");
            s.driver.pdfGraphBar2 = s.driver.pdfGraphBar;
            s.driver.pdfGraphSquare2 = s.driver.pdfGraphSquare;
        }
        // Compared again after the call. In the page 2 rows the fields of page 1 are present, so
        // an unchanged header shows that no partial result is left behind.
        const QByteArray before = s.driver.Vexlo;
        QVERIFY(!s.driver.LocatePdfField(s.path));
        QVERIFY2(s.driver.ErrorText().contains(named), qPrintable(s.driver.ErrorText()));
        QCOMPARE(s.driver.Vexlo, before);
        QFile f(s.path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), t.file);
    }

    void unreadableTemplate()
    {
        Cq4Mu driver(nullptr);
        Q4MuImage::Load(&driver, Q4MuImage::Header());
        const QByteArray before = driver.Vexlo;
        // A file that cannot be read counts as size 0, in the return value and in the driver's own
        // record.
        QCOMPARE(driver.SetPdfFileNameAndSize(QStringLiteral("/nonexistent/temp.pdf")), 0);
        QCOMPARE(driver.m_pdfSize, 0);
        QVERIFY(!driver.LocatePdfField(QStringLiteral("/nonexistent/temp.pdf")));
        QVERIFY(!driver.ErrorText().isEmpty());
        QCOMPARE(driver.Vexlo, before);
    }

    // The template written over the logger's PDF in place, checked, copied back.
    void transfer_data()
    {
        QTest::addColumn<QString>("memory");      // memory file name on the volume
        QTest::addColumn<QString>("pdf");         // the PDF beside it
        QTest::addColumn<QByteArray>("present");  // the logger PDF before (absent: null)
        QTest::addColumn<bool>("memoryThere");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("after");
        // 28 bytes, and the same text that transfer() writes to the template file; change both
        // together. Over a PDF of 28 + 12 = 40 bytes the last 12 stay.
        const QByteArray source = "%PDF-1.4 template 0123456789";
        QTest::newRow("longer PDF keeps its tail") << "ABC.VXL" << "ABC.PDF" << QByteArray(source.size() + 12, 'o')
                                                   << true << false << true << source + QByteArray(12, 'o');
        QTest::newRow("shorter PDF grows") << "ABC.VXL" << "ABC.PDF" << QByteArray("old") << true << false << true
                                           << source;
        QTest::newRow("partner .RVL") << "RV01.RVL" << "RV01.PDF" << QByteArray(40, 'o') << true << false << true
                                      << source + QByteArray(40 - source.size(), 'o');
        // A null array means no PDF on the volume, before in one column and afterwards in the
        // other.
        QTest::newRow("lower-case .vxl has no PDF") << "abc.vxl" << "abc.PDF" << QByteArray() << true << false << false
                                                    << QByteArray();
        QTest::newRow("memory file gone") << "ABC.VXL" << "ABC.PDF" << QByteArray() << false << false << false
                                          << QByteArray();
        // The old bytes must survive whole, and the transfer must report failure.
        QTest::newRow("read-only PDF") << "ABC.VXL" << "ABC.PDF" << QByteArray(40, 'o') << true << true << false
                                       << QByteArray(40, 'o');
    }
    void transfer()
    {
        QFETCH(QString, memory);
        QFETCH(QString, pdf);
        QFETCH(QByteArray, present);
        QFETCH(bool, memoryThere);
        QFETCH(bool, readOnly);
        QFETCH(bool, written);
        QFETCH(QByteArray, after);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        QVERIFY(QDir().mkpath(volume.Path()));
        if (memoryThere)
            QVERIFY(volume.Write(memory, Q4MuImage::Header()));
        if (!present.isNull())
            QVERIFY(volume.Write(pdf, present));
        QTemporaryDir home;
        const QString source = home.filePath(QStringLiteral("temp.pdf"));
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 template 0123456789");
        // Closing flushes the buffered bytes, so the driver finds the complete template when it
        // opens the path.
        file.close();

        Cq4Mu driver(nullptr);
        CLoggerDriver *base = &driver;
        std::unique_ptr<ReadOnlyPath> guard;
        if (readOnly) {
            guard = std::make_unique<ReadOnlyPath>(volume.FilePath(pdf));
            // Some systems or users can write to the file all the same; the row would then prove
            // nothing and is skipped.
            if (!guard->Holds())
                QSKIP("no read-only file on this system");
        }
        // Success and an empty error text have to go together, which the next line checks in both
        // directions.
        QCOMPARE(base->SavePdf2Logger(source, volume.FilePath(memory)), written);
        QCOMPARE(driver.ErrorText().isEmpty(), written);
        // The guard is held across the transfer and released before the PDF is read back.
        guard.reset();
        if (after.isNull())
            QVERIFY(!volume.Exists(pdf));
        else
            QCOMPARE(volume.Read(pdf), after);
        // True also where the logger's PDF is longer than the template, so the comparison covers
        // the template's length and not the tail. In the read-only row the old content makes it
        // false.
        QCOMPARE(base->ComparePdfFiles(volume.FilePath(memory), source), written);

        const QString copy = home.filePath(QStringLiteral("copy_logger.pdf"));
        // Copying back depends on a PDF being there and not on the transfer: in the read-only row
        // it succeeds and yields the old 40 bytes.
        QCOMPARE(driver.CopyPdfLogger2PC(volume.FilePath(memory), copy), !after.isNull());
        if (!after.isNull())
            QCOMPARE(DeviceFileBytes(copy), after);
        else
            QVERIFY(!QFile::exists(copy));
    }

    // The check fails on a missing template or logger PDF.
    void compareWithoutFiles()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        QVERIFY(volume.Write(QStringLiteral("ABC.VXL"), Q4MuImage::Header()));
        QVERIFY(volume.Write(QStringLiteral("ABC.PDF"), QByteArray("%PDF")));
        QTemporaryDir home;
        Cq4Mu driver(nullptr);
        // The logger PDF exists here, so the missing template is the cause of the failure.
        QVERIFY(!driver.ComparePdfFiles(volume.FilePath(QStringLiteral("ABC.VXL")), home.filePath("none.pdf")));
        QVERIFY(!driver.ErrorText().isEmpty());
        // Now the other way round: the template written next holds the same four bytes the logger
        // PDF had, so only the absence of that PDF can make the check fail.
        QVERIFY(volume.Remove(QStringLiteral("ABC.PDF")));
        QFile file(home.filePath(QStringLiteral("t.pdf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF");
        file.close();
        QVERIFY(!driver.ComparePdfFiles(volume.FilePath(QStringLiteral("ABC.VXL")), file.fileName()));
    }

private:
    static QByteArray DeviceFileBytes(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened gives an empty array, which differs from the non-empty
        // contents the transfer rows expect.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The test class with its Q_OBJECT stands in this source file and not in a header, so the output
// of moc is included at the end.
VEXLO_TEST_MAIN(TestQ4MuPdfFields)
#include "tst_q4mupdffields.moc"
