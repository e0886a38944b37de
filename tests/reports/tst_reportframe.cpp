// The frame the multi-use families' report writers share: fonts by writer and
// language on both report pages, the footer font, the certificate year and the
// statement address, the footer links, logos and saving.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "reports/engine/cpdf.h"
#include "reports/engine/reportframe.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QFile>
#include <QTemporaryDir>

// Drives a CPdf through its frame calls in the order a report needs them: open for a writer, add
// the first page, add the second, draw the footer, close to a path. The tests of the certificate
// year and statement address need no document and call free functions with the writer's style. The
// others look at the fonts while the document is open or at the bytes of the saved file. The
// metatype declaration lets writers travel through the QVariant-based columns of the data tables.
Q_DECLARE_METATYPE(reportWriter)

namespace {

// A null font gives "-", which the tables expect for a font the page leaves unset. The encoding is
// part of the result because Courier in WinAnsiEncoding and Courier in CP1258 share a font name.
QString FontName(HPDF_Font font)
{
    return font ? QString::fromLatin1(HPDF_Font_GetFontName(font)) + QLatin1Char('/')
                      + QString::fromLatin1(HPDF_Font_GetEncodingName(font))
                : QStringLiteral("-");
}

// A report object of an application whose interface speaks language.
struct Frame {
    // The members are built before this body runs, so pdf already exists when the language is set.
    // The tests therefore need CPdf to pick its fonts from the language later, not in its
    // constructor.
    explicit Frame(int language)
    {
        ReportFixture::Prepare(&app);
        ReportFixture::SetLanguage(&app, language);
    }
    // The order matters: app takes the address of window and pdf that of app, and destruction runs
    // in reverse.
    QObject window;
    CMainApp app{&window};
    CPdf pdf{&app};
};

}  // namespace

class TestReportFrame : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void certificateYear_data()
    {
        QTest::addColumn<reportWriter>("writer");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("year");
        const reportWriter mu = reportWriter::q4LcdMuFull;
        // The third character of the serial decides the year. The rows of this writer fit 2010
        // plus its value as a hex digit, with 6 moved on ten years: 7 gives 2017, C (12) gives
        // 2022, 6 gives 2026.
        QTest::newRow("6 is 2026") << mu << "AB6123" << 2026;
        QTest::newRow("9 is 2019") << mu << "AB9123" << 2019;
        QTest::newRow("7 is 2017") << mu << "AB7123" << 2017;
        QTest::newRow("C is 2022") << mu << "ABC123" << 2022;
        QTest::newRow("lower-case c") << mu << "ABc123" << 2022;
        // A third character that is no digit, or a serial too short to have one, counts as zero
        // and gives 2010.
        QTest::newRow("Z is no digit") << mu << "ABZ123" << 2010;
        QTest::newRow("short serial") << mu << "AB" << 2010;
        QTest::newRow("template rule") << reportWriter::q4LcdMuTemplate << "AB6" << 2026;
        // The q4Mu writers do not move 6 on by ten years, so the same serial gives 2016 here and
        // 2026 above.
        QTest::newRow("q4Mu 6 is 2016") << reportWriter::q4MuFull << "AB6123" << 2016;
        QTest::newRow("q4Mu 9 is 2019") << reportWriter::q4MuTemplate << "AB9123" << 2019;
    }
    void certificateYear()
    {
        QFETCH(reportWriter, writer);
        QFETCH(QString, serial);
        QFETCH(int, year);
        const reportFrameStyle &style = ReportFrameStyle(writer);
        QCOMPARE(ReportCertificateYear(style, serial), year);
        // The year is the folder of the address, so both functions must agree on it: "AB7123"
        // gives /Vexlo/2017/ and "AB" gives /Vexlo/2010/.
        QCOMPARE(ReportStatementPath(style, serial),
                 QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf").arg(year).arg(serial));
    }

    void statementPathKeepsTheSerialAsOneSegment()
    {
        const reportFrameStyle &style = ReportFrameStyle(reportWriter::q4LcdMuFull);
        QCOMPARE(ReportStatementPath(style, QStringLiteral("AB6calCert")),
                 QStringLiteral("/Vexlo/2026/VexloStatementOfAccuracy_AB6calCert.pdf"));
        // Each slash becomes %2F while the dots stay, so ".." never stands as a path segment of
        // its own and the file remains in the year's folder.
        QCOMPARE(ReportStatementPath(style, QStringLiteral("AB6/../b")),
                 QStringLiteral("/Vexlo/2026/VexloStatementOfAccuracy_AB6%2F..%2Fb.pdf"));
    }

    // Bold, regular and italic font of the first and of the second report page.
    void fontsByWriterAndLanguage_data()
    {
        QTest::addColumn<reportWriter>("writer");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The trailing space stands for the separator the test puts between fonts, so a row only
        // appends the italic font or "-".
        const QString chinese = "SimHei/GBK-EUC-H SimSun/GBK-EUC-H ";
        const QString japanese = "MS-Mincho,Bold/90ms-RKSJ-H MS-Mincho/90ms-RKSJ-H ";
        const QString latin = "Courier-Bold/WinAnsiEncoding Courier/WinAnsiEncoding ";
        const QString viet = "Courier-Bold/CP1258 Courier/CP1258 ";
        const QString timesItalic = "Times-Italic/WinAnsiEncoding";
        const reportWriter full = reportWriter::q4LcdMuFull;
        // Full reports have no italic font on the first page; the second page adds one, which for
        // Chinese and Japanese is the regular font again.
        QTest::newRow("full chinese") << full << 0 << chinese + "-" << chinese + "SimSun/GBK-EUC-H";
        QTest::newRow("full japanese") << full << 9 << japanese + "-" << japanese + "MS-Mincho/90ms-RKSJ-H";
        // The Vietnamese encoding holds for the first page only; the second goes back to
        // WinAnsiEncoding.
        QTest::newRow("full vietnamese") << full << 11 << viet + "-" << latin + timesItalic;
        QTest::newRow("full english") << full << 3 << latin + "-" << latin + timesItalic;
        const reportWriter tmpl = reportWriter::q4LcdMuTemplate;
        // Templates have their italic font from the first page on, and of the languages listed
        // only Chinese changes their fonts.
        QTest::newRow("template chinese") << tmpl << 0 << chinese + "SimSun/GBK-EUC-H" << chinese + "SimSun/GBK-EUC-H";
        QTest::newRow("template japanese") << tmpl << 9 << latin + timesItalic << latin + timesItalic;
        QTest::newRow("template vietnamese") << tmpl << 11 << latin + timesItalic << latin + timesItalic;
        const reportWriter multi = reportWriter::MultiLogger;
        QTest::newRow("multi japanese") << multi << 9 << japanese + "-" << japanese + "MS-Mincho/90ms-RKSJ-H";
        // Unlike the q4LcdMu full report, this writer prints Vietnamese in WinAnsiEncoding on the
        // first page too.
        QTest::newRow("multi vietnamese") << multi << 11 << latin + "-" << latin + timesItalic;
        const reportWriter q4Mu = reportWriter::q4MuFull;
        QTest::newRow("q4Mu japanese") << q4Mu << 9 << japanese + "-" << japanese + "MS-Mincho/90ms-RKSJ-H";
        QTest::newRow("q4Mu vietnamese") << q4Mu << 11 << latin + "-" << latin + timesItalic;
        QTest::newRow("q4Mu chinese") << q4Mu << 0 << chinese + "-" << chinese + "SimSun/GBK-EUC-H";
    }
    void fontsByWriterAndLanguage()
    {
        QFETCH(reportWriter, writer);
        QFETCH(int, language);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Frame frame(language);
        CPdf &pdf = frame.pdf;
        QVERIFY(pdf.OpenReportFrame(writer));
        // Captures pdf by reference and reads the members at each call, so one lambda serves both
        // pages.
        auto fonts = [&pdf] {
            return FontName(pdf.m_fontBold) + QLatin1Char(' ') + FontName(pdf.m_fontRegular) + QLatin1Char(' ')
                   + FontName(pdf.m_fontItalic);
        };
        QVERIFY(pdf.AddReportPage(false));
        // Has to be compared before the second page is added, since that call replaces the fonts.
        QCOMPARE(fonts(), first);
        QVERIFY(pdf.AddReportPage(true));
        QCOMPARE(fonts(), second);
        QCOMPARE(pdf.m_page1 != pdf.m_page2, true);
        QVERIFY(pdf.CloseReportFrame(m_dir.filePath(QStringLiteral("fonts.pdf"))));
    }

    // The footer font: full reports swap the regular font for Times-Italic unless
    // the page keeps its CJK font; templates write in their italic font.
    void footerFont_data()
    {
        QTest::addColumn<reportWriter>("writer");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("secondPage");
        QTest::addColumn<QString>("font");
        const reportWriter full = reportWriter::q4LcdMuFull;
        QTest::newRow("english") << full << 3 << false << "Times-Italic";
        QTest::newRow("chinese second") << full << 0 << true << "SimSun";
        QTest::newRow("japanese first") << full << 9 << false << "MS-Mincho";
        // The writers differ here: q4LcdMu goes to Times-Italic on the second Japanese page
        // although its regular font is still MS-Mincho, while q4Mu keeps MS-Mincho.
        QTest::newRow("japanese second") << full << 9 << true << "Times-Italic";
        QTest::newRow("q4Mu japanese first") << reportWriter::q4MuFull << 9 << false << "MS-Mincho";
        QTest::newRow("q4Mu japanese second") << reportWriter::q4MuFull << 9 << true << "MS-Mincho";
        QTest::newRow("q4Mu english second") << reportWriter::q4MuFull << 3 << true << "Times-Italic";
        QTest::newRow("template english") << reportWriter::q4LcdMuTemplate << 3 << false << "Times-Italic";
    }
    void footerFont()
    {
        QFETCH(reportWriter, writer);
        QFETCH(int, language);
        QFETCH(bool, secondPage);
        QFETCH(QString, font);
        Frame frame(language);
        CPdf &pdf = frame.pdf;
        QVERIFY(pdf.OpenReportFrame(writer));
        QVERIFY(pdf.AddReportPage(false));
        if (secondPage)
            QVERIFY(pdf.AddReportPage(true));
        CPdf::reportFooter footer;
        footer.accuracy = QStringLiteral("Accuracy");
        pdf.DrawReportFooter(footer, secondPage);
        // Reads the font still current after drawing, so the footer must leave its own font
        // selected on the page.
        QCOMPARE(QString::fromLatin1(HPDF_Font_GetFontName(HPDF_Page_GetCurrentFont(pdf.m_page))), font);
        QVERIFY(pdf.CloseReportFrame(m_dir.filePath(QStringLiteral("footer.pdf"))));
    }

    // Statement after the accuracy text on its line, the certificate line
    // below; each identifier in blue with a borderless link over it alone.
    void footerLinks()
    {
        QObject window;
        CMainApp app(&window);
        ReportFixture::Prepare(&app);
        CPdf pdf(&app);
        QVERIFY(pdf.OpenReportFrame(reportWriter::q4LcdMuFull));
        QVERIFY(pdf.AddReportPage(false));
        CPdf::reportFooter footer;
        footer.accuracy = QStringLiteral("Accuracy text.");
        footer.statement = footer.certificate = true;
        // Three different values show which one goes where: serial is printed in the statement
        // line, reportSerial builds the statement's address and its year (7 gives 2017), and
        // identifier serves both the certificate's text and its address.
        footer.serial = QStringLiteral("S123");
        footer.reportSerial = QStringLiteral("AB7123");
        footer.identifier = QStringLiteral("0000ABCD");
        pdf.DrawReportFooter(footer, false);
        const QString path = m_dir.filePath(QStringLiteral("links.pdf"));
        QVERIFY(pdf.CloseReportFrame(path));
        // The library escapes every "/" of a string.
        const QByteArray bytes = ReportFixture::ReadAll(path).replace("\\057", "/");
        QVERIFY(bytes.contains("/Vexlo/2017/VexloStatementOfAccuracy_AB7123.pdf"));
        QVERIFY(bytes.contains("/Vexlo/calCert/CalCert_0000ABCD_Latest.pdf"));
        QVERIFY(bytes.count("/Border [ 0 0 0 ]") >= 2);
        // Undoes the octal escape of "#" so that the identifiers below can be searched for as they
        // read on the page.
        const QByteArray page = PdfCheck::ContentStreams(bytes).value(0).replace("\\043", "#");
        QVERIFY2(page.contains("39 32 Td\n(Accuracy text.) Tj"), page.constData());
        QVERIFY(page.contains("(#S123) Tj"));
        QVERIFY(page.contains("39 24 Td"));
        QVERIFY(page.contains("(#0000ABCD) Tj"));
        // Each link covers its identifier alone, from 2 points below its
        // baseline to 6 above: "#S123" right of the accuracy text on line 32,
        // "#0000ABCD" right of the traceability text on line 24.
        const QString text = QString::fromLatin1(bytes);
        for (int baseline : {32, 24}) {
            // For baseline 32 the rectangle must run from 30 to 38, for 24 from 22 to 30, so the
            // two links touch but do not overlap. The captures are the left and right edges,
            // matched as whole numbers only.
            const QRegularExpression rect(
                QStringLiteral("/Rect \\[ (\\d+) %1 (\\d+) %2 \\]").arg(baseline - 2).arg(baseline + 6));
            const QRegularExpressionMatch m = rect.match(text);
            QVERIFY2(m.hasMatch(), qPrintable(QString::number(baseline)));
            // The line's own text starts at 39, so a link starting there would cover that text
            // too.
            QVERIFY(m.captured(1).toInt() > 39);
            const int width = m.captured(2).toInt() - m.captured(1).toInt();
            QVERIFY2(width > 10 && width < 50, qPrintable(QString::number(width)));
        }
        ReportFixture::CheckClean(path);
    }

    void closingSavesOnlyWhereItCan()
    {
        QObject window;
        CMainApp app(&window);
        ReportFixture::Prepare(&app);
        // Each path gets a new CPdf on the shared application. The chain stops at the first step
        // that fails, so true means the report was opened, given a page and saved.
        ReportFixture::CheckUnwritable(m_dir.path(), [&app](const QString &path) {
            CPdf pdf(&app);
            return pdf.OpenReportFrame(reportWriter::q4LcdMuFull) && pdf.AddReportPage(false)
                   && pdf.CloseReportFrame(path);
        });
    }
};

VEXLO_TEST_MAIN(TestReportFrame)
#include "tst_reportframe.moc"
