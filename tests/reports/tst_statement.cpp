// Statements of accuracy of one logger and of a lot, read back from the
// written file: content streams expanded by qpdf (identity lines, serial lines,
// body baselines, table corners, cells), link annotations and their URIs, the
// words' boxes of pdftotext, fonts, page, hostile texts and failed saves.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>

namespace {

// Serves both as the server address that Statement sets by default and as the start of the
// expected link URIs, so the two stay in step. Only the last row of referenceLink_data passes
// another server.
const QString kSite = QStringLiteral("https://www.vexlo.com");

// The file as qpdf --qdf expands it: streams uncompressed, one key a line.
QByteArray Expanded(const QString &path)
{
    // The expanded copy lies beside the PDF under the same name plus ".qdf" and is removed again
    // before returning, so a test that lists its folder meets no leftover from here.
    const QString qdf = path + QStringLiteral(".qdf");
    // With object streams disabled, dictionaries such as the link annotations stand as plain text
    // in the output, which the patterns in Links() need.
    PdfCheck::Run(QStringLiteral("qpdf"),
                  {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, qdf});
    const QByteArray expanded = ReportFixture::ReadAll(qdf);
    QFile::remove(qdf);
    return expanded;
}

// The page's content streams, octal escapes undone.
QByteArray Content(const QString &path)
{
    const QByteArray expanded = Expanded(path);
    QByteArray content;
    // All streams are joined in file order, so a check on the result does not depend on which
    // stream holds a text. A pattern that spans several operators must still find them next to
    // each other.
    for (int i = 0; i < PdfCheck::ContentStreams(expanded).size(); ++i)
        content += PdfCheck::UnescapedStream(expanded, i);
    return content;
}

// Every string the content shows (Tj or '), its escapes undone; hexadecimal
// strings as their bytes.
QList<QByteArray> Shown(const QByteArray &content)
{
    QList<QByteArray> texts;
    // Matches a parenthesised or hexadecimal string only when a showing operator follows. Inside
    // parentheses a backslash takes the next character with it, so an escaped closing parenthesis
    // does not end the string. A bare one does.
    static const QRegularExpression shown(QStringLiteral("(\\((?:\\\\.|[^\\\\)])*\\)|<[0-9a-fA-F]*>) (?:Tj|')"));
    // Latin-1 maps each byte to one character and back, so the pattern runs over the binary
    // content without loss. The degree and plus-minus signs have the same codes in WinAnsi and
    // Latin-1, which lets callers compare with toLatin1().
    const QString text = QString::fromLatin1(content);
    for (auto it = shown.globalMatch(text); it.hasNext();) {
        const QString raw = it.next().captured(1);
        if (raw.startsWith(QLatin1Char('<'))) {
            texts << QByteArray::fromHex(raw.mid(1, raw.size() - 2).toLatin1());
            continue;
        }
        QByteArray bytes;
        // The bounds leave out the enclosing parentheses. A backslash is dropped and the character
        // after it kept, so "\(NIST\)" comes out as "(NIST)". Octal escapes must be gone by now,
        // which Content() sees to.
        for (qsizetype i = 1; i + 1 < raw.size(); ++i) {
            if (raw.at(i) == QLatin1Char('\\'))
                ++i;
            bytes.append(char(raw.at(i).toLatin1()));
        }
        texts << bytes;
    }
    return texts;
}

// One link annotation as read from the file: its target, its border array as text, and its
// rectangle as left, bottom, right and top in page points.
struct link {
    QString uri;
    QString border;
    QList<double> rect;
};

// The URI link annotations of the expanded file (qpdf sorts the keys).
QList<link> Links(const QString &path)
{
    const QString text = QString::fromLatin1(Expanded(path));
    // Depends on the sorted key order: the action with its URI closes first, then come the border,
    // an optional page reference and the rectangle. A URI holding a closing parenthesis would not
    // match and its link would be left out of the list.
    static const QRegularExpression annotation(
        QStringLiteral("/URI \\(([^)]*)\\)\\s*>>\\s*/Border \\[([^\\]]*)\\]\\s*(?:/P \\d+ 0 R\\s*)?/Rect \\[([^\\]]*)\\]"));
    QList<link> links;
    for (auto it = annotation.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        link l;
        l.uri = m.captured(1);
        // The expanded file may spread an array over several lines. simplified() folds that white
        // space to single blanks, so the border compares as "0 0 0" and the rectangle below splits
        // cleanly into numbers.
        l.border = m.captured(2).simplified();
        for (const QString &n : m.captured(3).simplified().split(QLatin1Char(' ')))
            l.rect << n.toDouble();
        links << l;
    }
    return links;
}

// A word of pdftotext -bbox, in page coordinates (origin bottom left).
struct word {
    QString text;
    // Bottom is smaller than top here, the reverse of the yMin and yMax order in the tool's
    // output; Words() does the turn.
    double left, bottom, right, top;
};
QList<word> Words(const QString &path)
{
    // The last argument "-" sends the result to standard output, so no file is left behind.
    const QString xml = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"),
                                                        {QStringLiteral("-bbox"), path, QStringLiteral("-")}));
    static const QRegularExpression box(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<word> words;
    for (auto it = box.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // pdftotext measures heights downwards from the top edge, so they are taken from the page
        // height of 612 and change places: yMin 288 and yMax 300 give a bottom of 312 and a top of
        // 324. This holds for Letter landscape only.
        words << word{m.captured(5), m.captured(1).toDouble(), 612 - m.captured(4).toDouble(),
                      m.captured(3).toDouble(), 612 - m.captured(2).toDouble()};
    }
    return words;
}

// The page as a text extractor sees it. Unlike Content(), it joins pieces that were drawn
// separately, so a sentence and the link word after it can be checked as one.
QString Text(const QString &path)
{
    return QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
}

// Builds a lot's serial list with a comma after every serial, the last one included: Serials(3)
// gives "4M800000,4M800001,4M800002,". A test that wants no trailing comma chops it off.
QString Serials(int count, const QString &prefix = QStringLiteral("4M8"))
{
    QString list;
    for (int i = 0; i < count; ++i)
        list += prefix + QStringLiteral("%1,").arg(i, 5, 10, QLatin1Char('0'));
    return list;
}

// Header cells and row cells of a table as the page shows them.
QList<QByteArray> Cells(const QStringList &rows)
{
    // Turns the row notation of the constants below into what the page should show: "|" separates
    // cells and the "[B]" mark is dropped, since it must not print. Latin-1 bytes make the cells
    // comparable with Shown().
    QList<QByteArray> cells;
    for (const QString &row : rows)
        for (const QString &cell : row.split(QLatin1Char('|')))
            cells << cell.trimmed().remove(QStringLiteral("[B]")).toLatin1();
    return cells;
}

const QString kFullHeader = QStringLiteral("[B]Full Range|[B]Temp./Hum. Range|[B]Accuracy");
// Besides being expected text, this header selects the column widths: accuracyTable and lotLayout
// compare the first row with it and then expect a middle column of 220 points instead of 200.
const QString kRangeHeader = QStringLiteral("[B]Range|[B]Operating condition|[B]Accuracy");
const QString k03 = QStringLiteral("-40°C to +80°C|-40°C to +80°C|±0.3°C");
const QString k02 = QStringLiteral("-40°C to +80°C|-40°C to +80°C|±0.2°C");
const QString kHum20 = QStringLiteral("0%RH to 90%RH|10%RH to 90%RH|±2.0%RH");
// The star in the last cell refers to the footnote, so the tests that expect this row also expect
// the footnote.
const QString kOutside = QStringLiteral("outside|-40°C to +80°C|±0.5°C *");
const QString kCryo = QStringLiteral("-200°C to +130°C|-200°C to +130°C|±0.5°C");
const QString kTc = QStringLiteral("-200°C to +200°C|-40°C to +80°C|±0.5°C");

}  // namespace

// Each test builds its own Statement, writes a PDF and reads it back in several ways: Content()
// and Shown() for exact drawing operators, Words() and Text() for what a reader extracts, Links()
// for annotations. Most expected positions are whole points, so a small shift in the layout fails
// the test.
class TestStatement : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The generator with all it depends on. The order of the members matters: the app is built
    // from the window and the generator from the app, and they are destroyed in reverse.
    struct Statement {
        QObject window;
        CMainApp app{&window};
        CPdf pdf{&app};
        explicit Statement(const QString &server = kSite)
        {
            // The server address is set after Prepare(), so the constructor's argument is the
            // value in force when a statement is written.
            ReportFixture::Prepare(&app);
            app.m_serverAddress = server;
        }
    };

    // The folder is shared by the whole class and data rows reuse the same file name, so each row
    // writes over the file of the row before it.
    QString PathOf(const QString &name) const { return m_dir.filePath(name); }

    // The table at (x, top), rows of 40 points: header band, every cell's
    // rectangle and the cells' texts in order.
    static void CheckTable(const QByteArray &content, int x, int top, const QList<int> &widths,
                           const QStringList &rows)
    {
        int total = 0;
        for (int w : widths)
            total += w;
        // The header band is a single filled rectangle over all columns. Its height is negative
        // because it is drawn downwards from the top: a table at 135 with three columns of 200
        // gives "135 263 600 -40".
        QVERIFY2(content.contains(QStringLiteral("0 0.07 0.5 rg\n%1 %2 %3 -40 re\nf").arg(x).arg(top).arg(total).toLatin1()),
                 content.constData());
        for (int i = 0; i < rows.size(); ++i) {
            int left = x;
            for (int w : widths) {
                // Cell rectangles are given by their lower left corner, so row i starts at top -
                // 40 * (i + 1): with the top at 263 the header cells lie at 223 and the first data
                // row at 183. Exactly one match also rules out a cell drawn twice.
                const QByteArray cell = QStringLiteral("%1 %2 %3 40 re\nS").arg(left).arg(top - 40 * (i + 1)).arg(w).toLatin1();
                QVERIFY2(content.count(cell) == 1, cell.constData());
                left += w;
            }
        }
        // Nothing below the last row.
        QVERIFY(!content.contains(QStringLiteral(" %1 200 40 re\nS").arg(top - 40 * (rows.size() + 1)).toLatin1()));
        const QList<QByteArray> shown = Shown(content);
        const QList<QByteArray> cells = Cells(rows);
        // The table's texts must follow each other without a gap from the first header cell on,
        // row by row. The count at the end shows that the header, and so the table, appears once
        // on the page.
        const qsizetype at = shown.indexOf(cells.first());
        QVERIFY2(at >= 0, cells.first().constData());
        QCOMPARE(shown.mid(at, cells.size()), cells);
        QCOMPARE(shown.count(cells.first()), 1);
    }

    // qpdf's verdict, one Letter landscape page, compressed streams and the
    // four standard fonts in WinAnsiEncoding.
    static void CheckDocument(const QString &path)
    {
        ReportFixture::CheckPages(path, 1);
        // The raw file is read here, not the expanded one: the title must not be found in it,
        // since the page's text should be there only in compressed form.
        const QByteArray raw = ReportFixture::ReadAll(path);
        QVERIFY(raw.contains("/FlateDecode"));
        QVERIFY(!raw.contains("Statement of Accuracy"));
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        // pdffonts prints a heading and a ruler line first; both are skipped so that each
        // remaining line is one font.
        const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QStringList names;
        for (const QString &line : lines) {
            names << line.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(line.contains(QLatin1String("Type 1")) && line.contains(QLatin1String("WinAnsi")),
                     qPrintable(line));
        }
        names.sort();
        // The list must match exactly, so a fifth font fails as well as a missing one. An embedded
        // subset would fail too, because its name carries a prefix. Sorting beforehand makes the
        // order in the file irrelevant.
        QCOMPARE(names, (QStringList{QStringLiteral("Courier"), QStringLiteral("Courier-Bold"),
                                     QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold")}));
    }

    // The footnote between the heights top and top - 12 from x 135, or none.
    static void CheckFootnote(const QString &path, bool footnote, int top)
    {
        // The word "without" stands for the footnote. It must occur nowhere else on the page, or
        // the rows that expect no footnote would fail.
        const QList<word> words = Words(path);
        const auto it = std::find_if(words.begin(), words.end(),
                                     [](const word &w) { return w.text == QLatin1String("without"); });
        QCOMPARE(it != words.end(), footnote);
        if (!footnote)
            return;
        // The word boxes reach a little beyond the nominal band, hence three points of slack below
        // and one above. For a top of 133 the box must lie between 118 and 134.
        QVERIFY2(it->bottom >= top - 12 - 3 && it->top <= top + 1, qPrintable(QString::number(it->bottom)));
        // The words come in the tool's reading order, so the one just before "without" must be the
        // star that opens the footnote.
        const word &star = *(it - 1);
        QCOMPARE(star.text, QStringLiteral("*"));
        // The footnote begins at 135 although the tables that carry one begin at 115; its left
        // edge does not follow the table's.
        QCOMPARE(std::floor(star.left), 135.0);
    }

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase skips every test of the class, so a machine without the tools
        // reports skips rather than a row of failures.
        QVERIFY(m_dir.isValid());
        for (const char *tool : {"qpdf", "pdftotext", "pdfinfo", "pdffonts"})
            if (!PdfCheck::HaveTool(QLatin1String(tool)))
                QSKIP("the poppler and qpdf tools are needed");
    }

    // The accuracy rows of one logger by its model and firmware.
    void accuracyTable_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("footnote");
        const QString hum18 = QStringLiteral("0%RH to 100%RH|0%RH to 100%RH|±1.8%RH");
        const QString hot = QStringLiteral("-40°C to +125°C|-40°C to +125°C|±0.2°C");
        const QString tb = QStringLiteral("-10°C to +130°C|-40°C to +80°C|±0.3°C *");
        // This row and the next differ only in firmware and expect the same table, which shows
        // that the cryogenic row does not depend on it.
        QTest::newRow("v4AduRiZ: cryogenic row") << "v4AduRiZ" << 0x0500 << QStringList{kFullHeader, kCryo} << 135 << false;
        QTest::newRow("v4AduRiZ, new firmware") << "v4AduRiZ" << 0x0605 << QStringList{kFullHeader, kCryo} << 135 << false;
        QTest::newRow("model ending MuC") << "q4LcdMuC" << 0x0500 << QStringList{kFullHeader, kCryo} << 135 << false;
        // The combination that changes most at once: other header, wider middle column, table
        // moved left to 115, an extra row for the outside range, and the footnote.
        QTest::newRow("TB: outside row, footnote") << "tarvi TB" << 0x0500 << QStringList{kRangeHeader, tb, kOutside}
                                                   << 115 << true;
        QTest::newRow("TB, new firmware") << "q4MuTB" << 0x0605 << QStringList{kRangeHeader, tb, kOutside} << 115
                                          << true;
        // Uses the range header and so the wider column, yet stays at 135 and has no footnote. The
        // left edge therefore cannot be derived from the header.
        QTest::newRow("TC") << "tarvi TC" << 0x0605 << QStringList{kRangeHeader, kTc} << 135 << false;
        // Same model with two firmwares: the temperature row stays at ±0.2°C, and only the
        // humidity row moves, from ±2.0%RH to ±1.8%RH with a wider operating range.
        QTest::newRow("q4MuH 0x0500") << "q4MuH" << 0x0500 << QStringList{kFullHeader, k02, kHum20} << 135 << false;
        QTest::newRow("q4MuH 0x0605") << "q4MuH" << 0x0605 << QStringList{kFullHeader, k02, hum18} << 135 << false;
        // This row and the next sit on either side of the limit: 0x05FF still gives ±0.3°C, 0x0600
        // already ±0.2°C. A comparison that is off by one fails one of them.
        QTest::newRow("q4Mu 0x05FF") << "q4Mu" << 0x05FF << QStringList{kFullHeader, k03} << 135 << false;
        QTest::newRow("q4Mu 0x0600") << "q4Mu" << 0x0600 << QStringList{kFullHeader, k02} << 135 << false;
        // With the same firmware the H model has ±0.3°C and the q4LcdMu below it ±0.2°C, so the
        // temperature row cannot be taken from the common start of the names.
        QTest::newRow("q4LcdMuH 0x0500") << "q4LcdMuH" << 0x0500 << QStringList{kFullHeader, k03, kHum20} << 135
                                         << false;
        QTest::newRow("q4LcdMu") << "q4LcdMu" << 0x0500 << QStringList{kFullHeader, k02} << 135 << false;
        QTest::newRow("FL") << "q4LcdMuFL" << 0x0605 << QStringList{kFullHeader, k02, hum18} << 135 << false;
        // Firmware 0x0605 brings the q4 humidity models to ±1.8%RH, but not this family. The next
        // row checks the same for a name that does not end in TH.
        QTest::newRow("tarvi TH keeps 2.0%RH") << "tarvi TH" << 0x0605 << QStringList{kFullHeader, k02, kHum20}
                                               << 135 << false;
        QTest::newRow("tarviTH 1 way") << "tarviTH 1 way" << 0x0605 << QStringList{kFullHeader, k02, kHum20} << 135
                                       << false;
        // A high firmware alone does not give the finer row: this model keeps ±0.3°C at 0x0605,
        // where q4Mu has had ±0.2°C since 0x0600.
        QTest::newRow("tarvi T1 before firmware") << "tarvi T1" << 0x0605 << QStringList{kFullHeader, k03} << 135
                                                  << false;
        QTest::newRow("Kalder") << "Kalder" << 0x0500 << QStringList{kFullHeader, hot} << 135 << false;
        // The name contains an H but must not get a humidity row; its one row is the same hot
        // range as Kalder's.
        QTest::newRow("HT: no humidity") << "q4MuHT" << 0x0500 << QStringList{kFullHeader, hot} << 135 << false;
        // The ending in small letters must not count as TB, so the model falls back to the
        // ordinary header, the table at 135 and no footnote.
        QTest::newRow("case-sensitive suffix") << "q4Mutb" << 0x0500 << QStringList{kFullHeader, k03} << 135 << false;
    }
    void accuracyTable()
    {
        QFETCH(QString, model);
        QFETCH(int, firmware);
        QFETCH(QStringList, rows);
        QFETCH(int, x);
        QFETCH(bool, footnote);
        Statement s;
        const QString path = PathOf(QStringLiteral("Statement.pdf"));
        QVERIFY(s.pdf.CreateStatement(model, QStringLiteral("4MG30099"), QStringLiteral("01/06/2025"), path,
                                      quint16(firmware)));
        const QByteArray content = Content(path);
        const QList<int> widths = rows.first() == kRangeHeader ? QList<int>{200, 220, 200} : QList<int>{200, 200, 200};
        // The top of 263 follows from the body, which starts at 343: two further lines end it at
        // 313, the validity line stands at 298, and the table begins 35 points lower. lotLayout
        // works out the same distances from a moving start.
        CheckTable(content, x, 263, widths, rows);
        // The footnote hangs below a table of three rows: 120 points of rows and 9.6 more down
        // from 263 leave 133.4, which is checked as 133.
        CheckFootnote(path, footnote, 133);
        // A failed check inside CheckTable or CheckFootnote returns only from that helper, so the
        // test has to ask for the failure itself and stop here.
        if (QTest::currentTestFailed())
            return;
        const QString text = Text(path);
        // The cells were already checked as drawn bytes. This checks that they can also be
        // extracted as text, with the degree and plus-minus signs coming out as the right
        // characters.
        for (const QByteArray &cell : Cells(rows))
            QVERIFY2(text.contains(QString::fromLatin1(cell)), cell.constData());
        // Identity lines in Courier 24, the model in bold starting the first body line.
        const QList<QByteArray> shown = Shown(content);
        QVERIFY(content.contains("205 530 Td\n(Statement of Accuracy) Tj"));
        QVERIFY(shown.contains(QStringLiteral("Device Name: %1").arg(model).toLatin1()));
        QVERIFY(content.contains("35 401 Td\n(Serial:      4MG30099) Tj"));
        QVERIFY(content.contains("35 372 Td\n(Date:        01/06/2025) Tj"));
        // The model alone is its own text at the start of the body line, because it is set in bold
        // and the rest of the sentence is not.
        QVERIFY(content.contains(QStringLiteral("35 343 Td\n(%1) Tj").arg(model).toLatin1()));
    }

    // Identity lines, body baselines, link, validity and document of one logger.
    void singleStatementPage()
    {
        Statement s;
        const QString path = PathOf(QStringLiteral("single.pdf"));
        QVERIFY(s.pdf.CreateStatement(QStringLiteral("q4MuH"), QStringLiteral("4MG30099"),
                                      QStringLiteral("01/06/2025"), path, 0x0500));
        CheckDocument(path);
        const QByteArray content = Content(path);
        // Baselines 430, 401, 372 (24 points), then 343 and 15 points apart.
        QVERIFY(content.contains("/F2 24 Tf\n35 430 Td\n(Device Name: q4MuH) Tj"));
        // The parentheses around NIST keep their backslashes here, since Content() undoes octal
        // escapes only; Shown() would have removed them.
        QVERIFY(content.contains("35 328 Td\n(The reference equipment used is traceable to National Institute of "
                                 "Standards and Technology \\(NIST\\).) Tj"));
        // The sentence ends in a blank because the link word "here." is drawn as a separate text
        // after it, in another colour.
        QVERIFY(content.contains("35 313 Td\n(Temperature Reference Meter: Dostmann P655 Digital Thermometer and can "
                                 "be downloaded ) Tj"));
        QVERIFY(content.contains("35 298 Td\n(This certificate is valid for 2 years from the date of purchase.) Tj"));
        QVERIFY(content.contains("0 0 1 rg\nBT"));
        const QString text = Text(path);
        QVERIFY(text.contains(QLatin1String("Statement of Accuracy")));
        QVERIFY(text.contains(
            QLatin1String("q4MuH data loggers are calibrated for temperature in Vexlo's Calibration Chamber.")));
        QVERIFY(text.contains(QLatin1String("Digital Thermometer and can be downloaded here.")));
        QVERIFY(text.contains(CPdf::StatementAddressLine()));

        // "here." in blue right after the sentence, linked over its width from
        // two points below to six above the baseline; no border.
        const QList<word> words = Words(path);
        const auto here = std::find_if(words.begin(), words.end(), [](const word &w) { return w.text == "here."; });
        QVERIFY(here != words.end());
        const QList<link> links = Links(path);
        // One link goes to the thermometer's certificate and one belongs to the logo. Both the
        // number and the order are fixed.
        QCOMPARE(links.size(), 2);
        QCOMPARE(links.at(0).uri, kSite + QStringLiteral("/Vexlo/VexloDostmann042926.pdf"));
        // The link word stands on the body's third baseline, 313, so the rectangle runs from 311
        // to 319. Its left and right edges are the word's, cut to whole points.
        QCOMPARE(links.at(0).rect,
                 (QList<double>{std::trunc(here->left), 311, std::trunc(here->right), 319}));
        QCOMPARE(links.at(0).border, QStringLiteral("0 0 0"));
        QCOMPARE(links.at(1).uri, kSite);  // the logo
        QCOMPARE(links.at(1).border, QStringLiteral("0 0 0"));
        // Reads the same URIs through the shared helper, so the local pattern in Links() is
        // checked against a second reader.
        QCOMPARE(PdfCheck::LinkUris(path), (QStringList{kSite + QStringLiteral("/Vexlo/VexloDostmann042926.pdf"), kSite}));

        // The address line centred on the page between the heights 28 and 40.
        const QStringList addressWords = CPdf::StatementAddressLine().split(QLatin1Char(' '));
        // The last run of words that reads the address line: it is the foot of the page.
        auto first = words.end();
        // The loop has no break on purpose: a later match replaces an earlier one, so the line at
        // the foot wins if the same words also occur higher up.
        for (auto at = words.begin(); at + addressWords.size() <= words.end(); ++at)
            if (std::equal(addressWords.begin(), addressWords.end(), at,
                           [](const QString &a, const word &w) { return a == w.text; }))
                first = at;
        QVERIFY(first != words.end());
        const word &last = *(first + addressWords.size() - 1);
        QCOMPARE(last.text, addressWords.last());
        // 396 is half the page width of 792. The middle of the first word's left edge and the last
        // word's right edge may miss it by less than 1.5 points.
        QVERIFY(std::abs((first->left + last.right) / 2 - 396) < 1.5);
        QVERIFY2(first->bottom >= 28 - 3 && first->top <= 40 + 1, qPrintable(QString::number(first->bottom)));
    }

    // The statement is English in standard fonts whatever the interface language.
    void everyLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 3;
        QTest::newRow("Chinese") << 0;
        QTest::newRow("Japanese") << 9;
        QTest::newRow("Vietnamese") << 11;
    }
    void everyLanguage()
    {
        QFETCH(int, language);
        Statement s;
        // The language must be set before the statements are created. CheckDocument then shows
        // that no further font was brought in for it, since it accepts the four standard fonts
        // only.
        ReportFixture::SetLanguage(&s.app, language);
        const QString one = PathOf(QStringLiteral("language-one.pdf"));
        const QString many = PathOf(QStringLiteral("language-lot.pdf"));
        QVERIFY(s.pdf.CreateStatement(QStringLiteral("q4MuH"), QStringLiteral("4MG30099"),
                                      QStringLiteral("01/06/2025"), one, 0x0605));
        QVERIFY(s.pdf.CreateStatementLot(QStringLiteral("q4MuH"), Serials(3), QStringLiteral("01/06/2025"), many));
        for (const QString &path : {one, many}) {
            CheckDocument(path);
            const QString text = Text(path);
            QVERIFY(text.contains(QLatin1String("Statement of Accuracy")));
            QVERIFY(text.contains(QLatin1String("Device Name: q4MuH")));
            // Either accuracy will do, as this test is about the signs surviving in each language.
            // Which of the two applies is settled by accuracyTable and lotLayout.
            QVERIFY(text.contains(QStringLiteral("±0.3°C")) || text.contains(QStringLiteral("±0.2°C")));
            QVERIFY(text.contains(QLatin1String("This certificate is valid for 2 years from the date of purchase.")));
        }
    }

    // Serial lines of a lot: 12 after the label, then 17 a line, 9.6 points
    // apart; the body and the table follow the last line.
    void lotLayout_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serials");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("baselines");
        QTest::addColumn<int>("body");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("footnote");
        const QStringList thirty = Serials(30).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // The first line keeps its comma because more serials follow it, while line2 below is
        // built without one. 12 and 17 make 29, so the thirtieth serial is the first to need a
        // third line.
        const QString line1 = thirty.mid(0, 12).join(QLatin1Char(',')) + QLatin1Char(',');
        const QString line2 = thirty.mid(12, 17).join(QLatin1Char(','));
        // The lot's table follows the model's rule, as the single statement's.
        const QString tb = QStringLiteral("-10°C to +130°C|-40°C to +80°C|±0.3°C *");
        QTest::newRow("one serial") << "q4Mu" << "4M800000," << QStringList{"4M800000"} << QList<int>{372} << 333
                                    << QStringList{kFullHeader, k03} << 135 << false;
        // Three lines at 372, 362 and 352, steps of 9.6 points seen as whole numbers. Each line
        // beyond the first lowers the body by 10, from 333 to 313 here.
        QTest::newRow("30 serials") << "q4MuH" << Serials(30) << QStringList{line1, line2 + ",", thirty.last()}
                                    << QList<int>{372, 362, 352} << 313 << QStringList{kFullHeader, k02, kHum20}
                                    << 135 << false;
        // A list without a trailing comma must lay out like one with it. The lot call takes no
        // firmware, so this model gets ±0.3°C and ±2.0%RH here, but ±0.2°C and ±1.8%RH as a single
        // statement with 0x0605.
        QTest::newRow("29 serials, no trailing comma") << "q4LcdMuFL" << Serials(29).chopped(1)
                                                       << QStringList{line1, line2} << QList<int>{372, 362} << 323
                                                       << QStringList{kFullHeader, k03, kHum20} << 135 << false;
        // The list ends in a comma right where the line is full. That comma is dropped and must
        // not open an empty second line, so the body stays at 333.
        QTest::newRow("12 serials fill one line") << "tarvi TH" << Serials(12)
                                                  << QStringList{line1.chopped(1)} << QList<int>{372} << 333
                                                  << QStringList{kFullHeader, k02, kHum20} << 135 << false;
        QTest::newRow("13 serials") << "q4Mu" << Serials(13) << QStringList{line1, thirty.at(12)}
                                    << QList<int>{372, 362} << 323 << QStringList{kFullHeader, k03} << 135 << false;
        QTest::newRow("TB lot") << "tarvi TB" << "4M800000," << QStringList{"4M800000"} << QList<int>{372} << 333
                                << QStringList{kRangeHeader, tb, kOutside} << 115 << true;
        QTest::newRow("TC lot: its thermocouple row") << "tarvi TC" << "4M800000," << QStringList{"4M800000"}
                                                      << QList<int>{372} << 333 << QStringList{kRangeHeader, kTc}
                                                      << 135 << false;
        const QString hot = QStringLiteral("-40°C to +125°C|-40°C to +125°C|±0.2°C");
        QTest::newRow("HT lot: the probe's range") << "q4MuHT" << "4M800000," << QStringList{"4M800000"}
                                                   << QList<int>{372} << 333 << QStringList{kFullHeader, hot} << 135
                                                   << false;
        // Only the comma at the end goes. The empty part between A and B is kept and printed as
        // two commas in a row.
        QTest::newRow("empty parts kept") << "q4Mu" << "A,,B," << QStringList{"A,,B"} << QList<int>{372} << 333
                                          << QStringList{kFullHeader, k03} << 135 << false;
    }
    void lotLayout()
    {
        QFETCH(QString, model);
        QFETCH(QString, serials);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, baselines);
        QFETCH(int, body);
        QFETCH(QStringList, rows);
        QFETCH(int, x);
        QFETCH(bool, footnote);
        Statement s;
        const QString path = PathOf(QStringLiteral("lot.pdf"));
        QVERIFY(s.pdf.CreateStatementLot(model, serials, QStringLiteral("01/06/2025"), path));
        const QByteArray content = Content(path);
        QVERIFY(content.contains(QStringLiteral("35 430 Td\n(Device Name: %1) Tj").arg(model).toLatin1()));
        QVERIFY(content.contains("35 401 Td\n(Date:        01/06/2025) Tj"));
        QVERIFY(content.contains("/F2 24 Tf\n35 372 Td\n(Serial:      ) Tj"));
        // 13 Courier characters of 14.4 points after x 35.
        for (int i = 0; i < lines.size(); ++i) {
            // The left edge is captured rather than fixed, since it differs between the first line
            // and the rest. The serials are escaped for the pattern and inserted last, so nothing
            // in them is taken for a placeholder.
            const QRegularExpression line(QStringLiteral("/F2 8 Tf\n([\\d.]+) %1 Td\n\\(%2\\) Tj")
                                              .arg(baselines.at(i))
                                              .arg(QRegularExpression::escape(lines.at(i))));
            const QRegularExpressionMatch m = line.match(QString::fromLatin1(content));
            QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
            // The first line follows the label on the same baseline: 35 + 13 * 14.4 = 222.2. Later
            // lines start at the left margin.
            QCOMPARE(m.captured(1).toDouble(), i == 0 ? 222.2 : 35.0);
        }
        // The small size is used for serial lines only, so this count shows that no additional
        // line, not even an empty one, was drawn.
        QCOMPARE(content.count("/F2 8 Tf"), lines.size());
        QVERIFY(content.contains(QStringLiteral("35 %1 Td\n(%2) Tj").arg(body).arg(model).toLatin1()));
        QVERIFY(content.contains(QStringLiteral("35 %1 Td\n(This certificate").arg(body - 45).toLatin1()));
        // The validity line is 45 points below the body's first line, and the table starts 35
        // points below that. A body at 333 gives a top of 253, one at 313 gives 233.
        const int top = body - 45 - 15 - 20;
        CheckTable(content, x, top,
                   rows.first() == kRangeHeader ? QList<int>{200, 220, 200} : QList<int>{200, 200, 200}, rows);
        // The cast cuts to whole points: a top of 253 gives 123.4 and so 123.
        CheckFootnote(path, footnote, int(top - 129.6));
    }

    void lotDocument()
    {
        Statement s;
        const QString path = PathOf(QStringLiteral("lotdocument.pdf"));
        QVERIFY(s.pdf.CreateStatementLot(QStringLiteral("q4MuH"), Serials(30), QStringLiteral("01/06/2025"), path));
        CheckDocument(path);
        const QString text = Text(path);
        QVERIFY(text.contains(QLatin1String("Device Name: q4MuH")));
        // The twelfth serial ends the first line and keeps its comma, while the last serial of the
        // lot, checked next, ends the list.
        QVERIFY(text.contains(QLatin1String("4M800011,")));
        QVERIFY(text.contains(QLatin1String("4M800029")));
        QVERIFY(text.contains(CPdf::StatementAddressLine()));
        QCOMPARE(PdfCheck::LinkUris(path), (QStringList{kSite + QStringLiteral("/Vexlo/VexloDostmann120818.pdf"), kSite}));
        const QList<link> links = Links(path);
        QCOMPARE(links.size(), 2);
        // Body at 313: "here." on the third line's baseline 283.
        QCOMPARE(links.at(0).rect.value(1), 281.0);
        // The rectangle spans two points below to six above the baseline of 283. value() yields 0
        // for a missing element, so a short rectangle fails the comparison instead of stopping the
        // program.
        QCOMPARE(links.at(0).rect.value(3), 289.0);
    }

    // The reference thermometer's certificate by the third character.
    void referenceLink_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("lotSerials");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("lot");
        QTest::addColumn<QString>("server");
        const QString site = kSite + QStringLiteral("/Vexlo/");
        QTest::newRow("8") << "4M830099" << "4M830099," << "VexloDostmann120818.pdf" << "VexloDostmann120818.pdf"
                           << kSite;
        // The lot's second serial has an A in third place and is passed over; the first one, with
        // its 9, chooses the file.
        QTest::newRow("9") << "4M930099" << "4M930099,4MA1," << "VexloDostmann122719.pdf"
                           << "VexloDostmann122719.pdf" << kSite;
        QTest::newRow("A") << "4MA30099" << "4MA30099," << "VexloDostmann033020.pdf" << "VexloDostmann033020.pdf"
                           << kSite;
        // B and C share one certificate, so this row and the next expect the same name.
        QTest::newRow("B") << "4MB30099" << "4MB30099," << "VexloDostmann032921.pdf" << "VexloDostmann032921.pdf"
                           << kSite;
        QTest::newRow("C") << "4MC30099" << "4MC30099," << "VexloDostmann032921.pdf" << "VexloDostmann032921.pdf"
                           << kSite;
        QTest::newRow("D") << "4MD30099" << "4MD30099," << "VexloDostmann033023.pdf" << "VexloDostmann033023.pdf"
                           << kSite;
        QTest::newRow("E") << "4ME30099" << "4ME30099," << "VexloRefDostmann040524.pdf"
                           << "VexloRefDostmann040524.pdf" << kSite;
        QTest::newRow("F") << "4MF30099" << "4MF30099," << "VexloRefDostmann050125.pdf"
                           << "VexloRefDostmann050125.pdf" << kSite;
        // A third character without an entry of its own leads to a default, and the single
        // statement and the lot have different ones. Both are spelled out here so that they are
        // not merged by accident.
        QTest::newRow("G: the defaults differ") << "4MG30099" << "4MG30099," << "VexloDostmann042926.pdf"
                                                << "VexloRefDostmann050125.pdf" << kSite;
        // Compared with the row for A, this shows that the letter's case matters: a small letter
        // gets the defaults.
        QTest::newRow("lower-case letter") << "4Ma30099" << "4Ma30099," << "VexloDostmann042926.pdf"
                                           << "VexloRefDostmann050125.pdf" << kSite;
        QTest::newRow("first serial decides") << "4M830099" << "4MG1,4M8," << "VexloDostmann120818.pdf"
                                              << "VexloRefDostmann050125.pdf" << kSite;
        // With no third character the defaults apply. The lot's second serial would match the 8,
        // but is not consulted.
        QTest::newRow("two characters") << "4M" << "4M,4M830099," << "VexloDostmann042926.pdf"
                                        << "VexloRefDostmann050125.pdf" << kSite;
        QTest::newRow("empty") << "" << "" << "VexloDostmann042926.pdf" << "VexloRefDostmann050125.pdf" << kSite;
        // The address is configured with plain http and a port. The links must carry https and
        // keep the host and the port.
        QTest::newRow("configured server, on https") << "4M830099" << "4M830099," << "VexloDostmann120818.pdf"
                                                      << "VexloDostmann120818.pdf"
                                                      << "http://files.example.org:8080";
    }
    void referenceLink()
    {
        QFETCH(QString, serial);
        QFETCH(QString, lotSerials);
        QFETCH(QString, single);
        QFETCH(QString, lot);
        QFETCH(QString, server);
        Statement s(server);
        const QString site = server == kSite ? kSite : QStringLiteral("https://files.example.org:8080");
        const QString one = PathOf(QStringLiteral("link-one.pdf"));
        const QString many = PathOf(QStringLiteral("link-lot.pdf"));
        QVERIFY(s.pdf.CreateStatement(QStringLiteral("q4Mu"), serial, QStringLiteral("01/06/2025"), one, 0x0500));
        QVERIFY(s.pdf.CreateStatementLot(QStringLiteral("q4Mu"), lotSerials, QStringLiteral("01/06/2025"), many));
        // The certificate comes first, then the logo, which links to the bare server address. Both
        // have to follow the configured server.
        QCOMPARE(PdfCheck::LinkUris(one), (QStringList{site + QStringLiteral("/Vexlo/") + single, site}));
        QCOMPARE(PdfCheck::LinkUris(many), (QStringList{site + QStringLiteral("/Vexlo/") + lot, site}));
    }

    // Serials and names print as they are: no cell is split or restyled, no
    // file but the target is written.
    void hostileTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::newRow("path") << "../../x" << "../../x";
        // The bar is the cell separator in the table's row notation, so a name holding one would
        // show if it ever went through that splitting.
        QTest::newRow("bar") << "a|b" << "a|b";
        // Marks of this form style table cells. In a name they are ordinary characters and must
        // neither vanish nor change the font or colour.
        QTest::newRow("tags") << "[R]x" << "[B]y[R]";
        // Catches texts built by repeated arg() calls, where a placeholder inside the name would
        // be filled by the next argument.
        QTest::newRow("placeholder") << "%1 %2" << "%1";
    }
    void hostileTexts()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        // A fresh folder for each row makes the listing below exact: it may hold the two
        // statements and nothing else.
        QTemporaryDir dir;
        Statement s;
        const QString one = dir.filePath(QStringLiteral("one.pdf"));
        const QString many = dir.filePath(QStringLiteral("many.pdf"));
        QVERIFY(s.pdf.CreateStatement(model, serial, QStringLiteral("01/06/2025"), one, 0x0605));
        QVERIFY(s.pdf.CreateStatementLot(model, serial + QStringLiteral(",") + serial + QStringLiteral(","),
                                         QStringLiteral("01/06/2025"), many));
        // The folder is listed before anything is read back, because Content() writes its expanded
        // copy there for a moment.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("many.pdf"), QStringLiteral("one.pdf")}));
        for (const QString &path : {one, many}) {
            ReportFixture::CheckClean(path);
            const QByteArray content = Content(path);
            const QList<QByteArray> shown = Shown(content);
            QVERIFY(shown.contains(QStringLiteral("Device Name: %1").arg(model).toLatin1()));
            QVERIFY(shown.contains(model.toLatin1()));
            // Pure red as a fill colour must not occur, which would be the trace of a mark in a
            // name having been obeyed.
            QVERIFY(!content.contains("1 0 0 rg"));
            // Firmware 6 gives the single statement the finer row; a lot has the standard one.
            CheckTable(content, 135, path == one ? 263 : 253, {200, 200, 200},
                       {kFullHeader, path == one ? k02 : k03});
        }
        QVERIFY(Shown(Content(one)).contains(QStringLiteral("Serial:      %1").arg(serial).toLatin1()));
        // A lot draws its serials as a text apart from the label, and without the last comma; the
        // single statement above has label and serial in one text.
        QVERIFY(Shown(Content(many)).contains((serial + QStringLiteral(",") + serial).toLatin1()));
    }

    // A statement that cannot be written: false, nothing created, the earlier
    // file intact; the same generator writes the next one.
    void unwritable()
    {
        QTemporaryDir dir;
        Statement s;
        // The lambda hands back the generator's own result, so the shared check can compare it
        // with what is really on disk.
        ReportFixture::CheckUnwritable(dir.path(), [&](const QString &path) {
            return s.pdf.CreateStatement(QStringLiteral("q4Mu"), QStringLiteral("4M830099"),
                                         QStringLiteral("01/06/2025"), path, 0x0500);
        });
        ReportFixture::CheckUnwritable(dir.path(), [&](const QString &path) {
            return s.pdf.CreateStatementLot(QStringLiteral("q4Mu"), QStringLiteral("4M830099,"),
                                            QStringLiteral("01/06/2025"), path);
        });
        // A folder standing where the file would go.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Statement.pdf")));
        QVERIFY(!s.pdf.CreateStatement(QStringLiteral("q4Mu"), QStringLiteral("4M830099"),
                                       QStringLiteral("01/06/2025"), dir.filePath(QStringLiteral("Statement.pdf")),
                                       0x0500));
        // The folder in the way must still be a folder afterwards: a failed save may neither
        // delete nor replace it.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Statement.pdf"))).isDir());
        // The only file in the directory is the one left by CheckUnwritable. A temporary file
        // remaining from any of the failed saves would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.pdf")});
        const QString next = dir.filePath(QStringLiteral("next.pdf"));
        // Uses the same generator as the failed calls on purpose: no state of a broken document
        // may carry over into the next one.
        QVERIFY(s.pdf.CreateStatement(QStringLiteral("q4Mu"), QStringLiteral("4M830099"),
                                      QStringLiteral("01/06/2025"), next, 0x0500));
        ReportFixture::CheckPages(next, 1);
    }

    // A home folder with letters outside ASCII (and outside Latin-1) keeps its
    // name: the statement lands in it under its own name.
    void nonAsciiHome_data()
    {
        QTest::addColumn<QString>("folder");
        // The two kinds of letters fail in different ways: these fit in Latin-1 and survive a
        // detour through it, the Greek and Japanese names below do not.
        QTest::newRow("Latin-1 letters") << "Zoë Ångström";
        QTest::newRow("Greek") << "Ελένη";
        QTest::newRow("Japanese") << "データ";
    }
    void nonAsciiHome()
    {
        QFETCH(QString, folder);
        const QString home = QDir(TestKit::Home()).filePath(folder);
        QVERIFY(QDir().mkpath(home));
        Statement s;
        const QString one = home + QStringLiteral("/Statement.pdf");
        const QString many = home + QStringLiteral("/VexloStatementOfAccuracy_4M830099.pdf");
        QVERIFY(s.pdf.CreateStatement(QStringLiteral("q4Mu"), QStringLiteral("4M830099"),
                                      QStringLiteral("01/06/2025"), one, 0x0500));
        QVERIFY(s.pdf.CreateStatementLot(QStringLiteral("q4Mu"), QStringLiteral("4M830099,"),
                                         QStringLiteral("01/06/2025"), many));
        // Listing the folder through Qt shows that both files arrived under exactly these names. A
        // path converted through the wrong encoding would put them elsewhere or fail.
        QCOMPARE(QDir(home).entryList(QDir::Files),
                 (QStringList{QStringLiteral("Statement.pdf"), QStringLiteral("VexloStatementOfAccuracy_4M830099.pdf")}));
        ReportFixture::CheckPages(one, 1);
        ReportFixture::CheckPages(many, 1);
        // No statement may have landed one level up, in the home folder itself, as could happen if
        // the folder's name were lost from the path.
        QVERIFY(QDir(TestKit::Home()).entryList(QDir::Files).filter(QStringLiteral(".pdf")).isEmpty());
    }
};

// The class is defined in this source file and has Q_OBJECT, so its generated moc code must be
// included after it, as the next line does; without that the program would not link.
VEXLO_TEST_MAIN(TestStatement)
#include "tst_statement.moc"
