// The quality report: the "Quality Report" box read from production log lines
// of both forms (with and without the logger's identity columns) under each
// separator, and the page it is drawn on.
#include "kit/testmain.h"

#include "platform/clock.h"
#include "reports/certificatefixture.h"

#include <QTemporaryDir>

using namespace CertificateFixture;
using ReportFixture::ReadAll;

namespace {

// One cell border as it stands in a row string: a bar between two tabs. Rows() below joins its
// cells with it, so the expected rows hold their borders as plain text.
const QString kTab = QStringLiteral("\t|\t");
const QString kTemplate = QStringLiteral("/Users/prod/templates/q4LcdMu_std.vxt");
// The closing blank matters: the reading cases below expect empty readings when the text ends
// right after a value.
const QString kResults = QStringLiteral("Done... T=23.45 H=45.60 ");

// The fields a production log line holds, the identity and battery columns
// (name, serial, description, firmware; battery) only when the logger and the
// production model matched.
QStringList LogFields(bool identity, const QString &templ = kTemplate, const QString &results = kResults)
{
    // The first field holds the time, one blank, then the date. The box shows them in two separate
    // rows, the date first.
    QStringList f = {QStringLiteral("10:15:30 05/03/2025")};
    if (identity)
        f << "q4LcdMu" << "XJ9A1234" << "Cold room 3" << "2.05A";
    // With identity this gives 15 fields, the template at index 5 and the results at 11. Without
    // it there are 10, with the template at 1 and the results at 7. Tests that overwrite fields by
    // index rely on the 15-field order.
    f << templ << "-" << "Yes" << "-" << "Yes" << "10:14:58 05/03/2025" << results;
    if (identity)
        f << "2.95";
    f << "1.26.14" << "YES";
    return f;
}

// Joins the fields and closes them with the CRLF of a log line. Cases that need a line without
// that ending join the fields themselves.
QString Line(const QStringList &fields, const QString &separator = QStringLiteral(";"))
{
    return fields.join(separator) + QStringLiteral("\r\n");
}

// The rows of that line, with the template name, readings and channel count given.
QStringList Rows(const QString &templateName = QStringLiteral("q4LcdMu_std.vxt"),
                 const QString &temperature = QStringLiteral("23.45"), const QString &humidity = QStringLiteral("45.60"),
                 int channels = 2, const QString &date = QStringLiteral("05/03/2025"),
                 const QString &time = QStringLiteral("10:15:30"))
{
    // Each of these eight rows has four cells and so three bars: a label and value from the log
    // line, then a component and "Pass". The reading row starts with a border and a bare bar
    // instead, which leaves its two left cells empty but keeps the count at three bars.
    QStringList rows = {
        "Test Date:" + kTab + date + kTab + "LCD:" + kTab + "Pass",
        "Test Time:" + kTab + time + kTab + "PDF:" + kTab + "Pass",
        "Template:" + kTab + templateName + kTab + "Buttons:" + kTab + "Pass",
        "Turn OFF:" + kTab + "-" + kTab + "Battery:" + kTab + "Pass",
        "Clean Cal.:" + kTab + "Yes" + kTab + "USB:" + kTab + "Pass",
        "Accuracy Statement.:" + kTab + "-" + kTab + "Memory:" + kTab + "Pass",
        "Double Check:" + kTab + "Yes" + kTab + "Current:" + kTab + "Pass",
        "Logger's time:" + kTab + "10:14:58 05/03/2025" + kTab + "RTC:" + kTab + "Pass",
        kTab + "|\tTemperature:" + kTab + temperature + "°C",
    };
    // Humidity is a row of its own and exists only from two channels up. For 1 or 0 channels the
    // humidity argument is ignored and the list has 9 rows instead of 10.
    if (channels > 1)
        rows << kTab + "|\tHumidity:" + kTab + humidity + "%RH";
    return rows;
}

}  // namespace

// Checks the quality report at two levels. The row tests hand a log line to QualityReportRows and
// compare the strings it returns; the page tests let CreateQualityReport write a PDF into the
// shared temporary folder and read its content and text back. Both build their lines with
// LogFields and Line, so a change to the field order there reaches every test. The page tests
// depend on the clock set in initTestCase.
class TestCertificateQuality : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Qt Test runs this before the other slots, and a failure here keeps them from running. A
    // missing tool therefore shows up once, not as a row of puzzling page failures.
    void initTestCase()
    {
        // The page test expects the creation time 25/06/01 12:00:00 in the title, so the clock has
        // to be set before any report is written.
        ReportFixture::SetClock();
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("qpdf")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
    }
    void cleanupTestCase() { Clock::Reset(); }

    // An empty list in the last column means that the text is not accepted as a log line. The
    // accepted lengths covered here are 10 and 15 fields, or 11 and 16 with a production
    // description at the end.
    void historyLine_data()
    {
        QTest::addColumn<int>("separatorIndex");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("empty") << 1 << QString() << 2 << QStringList();
        QStringList twelve = LogFields(true).mid(0, 12);
        // Split at commas this would give 15 parts, the length of a full identity line. The
        // expected empty list shows that trailing commas must not count as fields.
        QTest::newRow("12 fields and three commas") << 2 << twelve.join(",") + ",,," << 2 << QStringList();
        QTest::newRow("13 fields") << 1 << LogFields(true).mid(0, 13).join(";") << 2 << QStringList();
        QTest::newRow("9 fields") << 1 << LogFields(false).mid(0, 9).join(";") << 2 << QStringList();
        // 15 fields plus two make 17, one more than the description allows.
        QTest::newRow("17 fields") << 1 << Line(LogFields(true) << "lot 7" << "more") << 2 << QStringList();
        QTest::newRow("garbage") << 1 << "T=;;;H=\r\n\r\n" << 2 << QStringList();

        // both log forms, with and without the production description
        QTest::newRow("identity, two channels") << 1 << Line(LogFields(true)) << 2 << Rows();
        QTest::newRow("identity, one channel") << 1 << Line(LogFields(true)) << 1 << Rows("q4LcdMu_std.vxt", "23.45",
                                                                                        QString(), 1);
        // A count of 0 still gives the temperature row, as a count of 1 does.
        QTest::newRow("identity, channel count 0") << 1 << Line(LogFields(true)) << 0
                                                   << Rows("q4LcdMu_std.vxt", "23.45", QString(), 0);
        QTest::newRow("no identity, two channels") << 1 << Line(LogFields(false)) << 2 << Rows();
        QTest::newRow("no identity, one channel") << 1 << Line(LogFields(false)) << 1
                                                  << Rows("q4LcdMu_std.vxt", "23.45", QString(), 1);
        QTest::newRow("identity and description") << 1 << Line(LogFields(true) << "lot 7") << 2 << Rows();
        QTest::newRow("no identity and description") << 1 << Line(LogFields(false) << "lot 7") << 2 << Rows();
        QTest::newRow("empty description") << 1 << Line(LogFields(true) << "") << 2 << Rows();
        QTest::newRow("no line end") << 1 << LogFields(false).join(";") << 2 << Rows();

        // every separator of the CSV setting; a line in another separator is no log line
        QTest::newRow("tab") << 0 << Line(LogFields(true), "\t") << 2 << Rows();
        QTest::newRow("comma") << 2 << Line(LogFields(false), ",") << 2 << Rows();
        // The counterpart of the 12-field case: 15 real fields stay valid although the three
        // commas would raise the count to 18.
        QTest::newRow("comma, trailing commas") << 2 << LogFields(true).join(",") + ",,," << 2 << Rows();
        // The line has no comma, so at this setting it is a single field and gives no rows.
        QTest::newRow("semicolons read at commas") << 2 << Line(LogFields(true)) << 2 << QStringList();
        // Index 0 is the tab, 1 the semicolon and 2 the comma; an index outside these falls back
        // to the semicolon.
        QTest::newRow("unknown index reads semicolons") << 7 << Line(LogFields(true)) << 2 << Rows();

        // "\r\n" inside the line joins the texts on both sides
        QTest::newRow("CRLF inside") << 1 << Line(LogFields(true, kTemplate, "Done... T=23.\r\n45 H=45.60 ")) << 2
                                     << Rows();
        QTest::newRow("CRLF splitting a field") << 1 << Line(LogFields(true)).replace("q4LcdMu_std", "q4Lcd\r\nMu_std")
                                                << 2 << Rows();

        // template: the file name after the last slash, a text without one whole
        QTest::newRow("template not set") << 1 << Line(LogFields(true, "Configuration not set")) << 2
                                          << Rows("Configuration not set");
        QTest::newRow("template name only") << 1 << Line(LogFields(false, "std.vxt")) << 2 << Rows("std.vxt");
        // Nothing follows the last slash, so the cell is empty, but the row itself stays.
        QTest::newRow("template folder") << 1 << Line(LogFields(false, "/Users/prod/")) << 2 << Rows("");

        // readings
        QTest::newRow("readings without closing blank") << 1 << Line(LogFields(true, kTemplate, "Done... T=23.45 H=45.60"))
                                                        << 2 << Rows("q4LcdMu_std.vxt", "", "");
        QTest::newRow("T= alone") << 1 << Line(LogFields(true, kTemplate, "T=23.45 done")) << 2
                                  << Rows("q4LcdMu_std.vxt", "23.45", "");
        QTest::newRow("T= alone, no blank") << 1 << Line(LogFields(true, kTemplate, "T=23.45")) << 2
                                            << Rows("q4LcdMu_std.vxt", "", "");
        QTest::newRow("no readings") << 1 << Line(LogFields(true, kTemplate, "ERROR... battery low")) << 2
                                     << Rows("q4LcdMu_std.vxt", "", "");
        QTest::newRow("negative temperature") << 1 << Line(LogFields(false, kTemplate, "Done... T=-18.20 H=5.00 x"))
                                              << 1 << Rows("q4LcdMu_std.vxt", "-18.20", "", 1);

        // a date field without its blank
        QStringList noBlank = LogFields(true);
        // Without a blank the whole field counts as the time and the date cell stays empty.
        noBlank[0] = "10:15:30";
        QTest::newRow("time without date") << 1 << Line(noBlank) << 2
                                           << Rows("q4LcdMu_std.vxt", "23.45", "45.60", 2, "", "10:15:30");
    }
    void historyLine()
    {
        QFETCH(int, separatorIndex);
        QFETCH(QString, line);
        QFETCH(int, channels);
        // The window is declared before the app and the app before the pdf, so they are destroyed
        // in the reverse order. Each data row builds its own set, and no separator setting carries
        // over to the next.
        QObject window;
        CMainApp app(&window);
        ReportFixture::Prepare(&app);
        app.m_settings.csvSepIndex = separatorIndex;
        CPdf pdf(&app);
        QTEST(pdf.QualityReportRows(line, channels), "rows");
    }

    // Texts of the line never split or restyle the box's cells.
    void hostileFields()
    {
        QObject window;
        CMainApp app(&window);
        ReportFixture::Prepare(&app);
        app.m_settings.csvSepIndex = 1;
        // The bars and the [R] are put into the readings here and into two plain cells below, so
        // both kinds of row are tested. The template "../../x" must come out as "x".
        QStringList fields = LogFields(true, "../../x", "T=a|b H=[R]x ");
        fields[6] = "a|b";
        fields[9] = "[R]x";
        CPdf pdf(&app);
        const QStringList rows = pdf.QualityReportRows(Line(fields), 2);
        // Eight fixed rows and two readings. The size is checked first because the at() calls
        // below need indexes up to 9.
        QCOMPARE(rows.size(), 10);
        // Three bars are the row's own borders, so a fourth would mean that a bar from a field had
        // come through as a border.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(rows.at(i).count(QLatin1Char('|')), 3);
        QCOMPARE(rows.at(8).count(QLatin1Char('|')), 3);
        QCOMPARE(rows.at(9).count(QLatin1Char('|')), 3);
        QVERIFY(!rows.join(QString()).contains(QLatin1String("[R]")));
        QVERIFY(rows.at(2).contains(QLatin1String("\tx\t")));
    }

    // The page: box, column rules, rows and readings as printed, the title with
    // its creation time, and the written file.
    void qualityPage()
    {
        Logger l(18, QByteArray(), true);
        l.app.m_settings.csvSepIndex = 1;
        l.logger.channelCount = 2;
        QStringList fields = LogFields(true);
        fields[6] = "a|b";
        fields[9] = "[R]x";
        // Both reports of this test go to this path, the second replacing the first.
        const QString path = m_dir.filePath(QStringLiteral("QualityReport_XJ9A1234.pdf"));
        {
            CPdf pdf(&l.app);
            QVERIFY(pdf.CreateQualityReport(&l.logger, Line(fields), path));
        }
        ReportFixture::CheckPages(path, 1);
        const QByteArray content = ExpandedContent(path);
        // The negative height draws the box downwards, from y 572 to 430, and its width takes it
        // from x 357 to 757. The column rules start 11 below the top edge and end on the bottom
        // one at 430, giving columns 110, 110, 90 and 90 wide.
        QVERIFY(content.contains("357 572 400 -142 re"));
        for (const char *rule : {"467 561 m\n467 430 l", "577 561 m\n577 430 l", "667 561 m\n667 430 l"})
            QVERIFY2(content.contains(rule), rule);
        QVERIFY(content.contains("(Quality Report                 File Created at: 25/06/01 12:00:00) Tj"));
        QVERIFY(content.contains("361 554 Td\n(Test Date:) Tj"));
        QVERIFY(content.contains("(45.60%RH) Tj"));
        // On the page the field texts read "a|b" and "[R]x" again, although the row strings must
        // not hold them in that form. simplified() reduces the gaps between columns to single
        // blanks, so a whole row can be matched as one text.
        const QString text = PdfText(path).simplified();
        for (const char *expected :
             {"Test Date: 05/03/2025 LCD: Pass", "Test Time: 10:15:30 PDF: Pass",
              "Template: q4LcdMu_std.vxt Buttons: Pass", "Turn OFF: a|b Battery: Pass",
              "Double Check: [R]x Current: Pass", "Logger's time: 10:14:58 05/03/2025 RTC: Pass",
              "Temperature: 23.45°C", "Humidity: 45.60%RH", "Specification & Configuration", "Description:"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);

        // An empty history line: the title alone, the rest of the page unchanged.
        CPdf pdf(&l.app);
        QVERIFY(pdf.CreateQualityReport(&l.logger, QString(), path));
        const QString bare = PdfText(path).simplified();
        QVERIFY(bare.contains(QLatin1String("Quality Report File Created at: 25/06/01 12:00:00")));
        // Also shows that the first report's box is gone from the file. "Device Name:" remains
        // because it does not depend on the history line.
        QVERIFY(!bare.contains(QLatin1String("Test Date:")));
        QVERIFY(bare.contains(QLatin1String("Device Name:")));
    }

    // Texts of the record print whole in every language: a template name in
    // Chinese in the box's Courier, a description with accented letters in the
    // Japanese or Chinese fonts, none of their characters as "?".
    void recordTextsPrintWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("description");
        const QString chinese = QStringLiteral("冷链验证模板.vxt");
        const QString accented = QStringLiteral("Cámara fría Müller Año é");
        QTest::newRow("Japanese") << 9 << chinese << accented;
        QTest::newRow("Chinese") << 0 << chinese << accented;
        QTest::newRow("English") << 3 << chinese << accented;
        QTest::newRow("Japanese, Japanese texts") << 9 << QStringLiteral("冷蔵庫の検査.vxt")
                                                  << QStringLiteral("冷蔵庫 é");
    }
    // The two texts take different ways to the page: the template name comes from the log line,
    // the description from the logger record. The line keeps its own "Cold room 3", so finding the
    // description proves that the record was used.
    void recordTextsPrintWhole()
    {
        QFETCH(int, language);
        QFETCH(QString, templateName);
        QFETCH(QString, description);
        Logger l(18, QByteArray(), true);
        ReportFixture::SetLanguage(&l.app, language);
        l.app.m_settings.csvSepIndex = 1;
        l.logger.channelCount = 2;
        l.logger.description = description;
        const QString path = m_dir.filePath(QStringLiteral("QualityReport_texts.pdf"));
        {
            CPdf pdf(&l.app);
            QVERIFY(pdf.CreateQualityReport(&l.logger, Line(LogFields(true, "/Users/prod/templates/" + templateName)),
                                            path));
        }
        PdfCheck::KeepCopy(path, QStringLiteral("quality_texts_%1").arg(language));
        const QString text = PdfText(path);
        // No text given to the report contains a question mark, so one on the page stands for a
        // lost character. The message lists the lines concerned.
        QVERIFY2(PdfCheck::LinesWith(text, QLatin1Char('?')).isEmpty(),
                 qPrintable(PdfCheck::LinesWith(text, QLatin1Char('?')).join(QLatin1Char('\n'))));
        // The CJK fonts' Latin letters read back as their full-width forms.
        const QString words = text.normalized(QString::NormalizationForm_KC).simplified();
        // simplified() turns a line break into a blank, so a template name broken over two lines
        // would not be found here.
        QVERIFY2(words.contains(templateName), qPrintable(words));
        QVERIFY2(words.contains(description), qPrintable(words));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it; without that include its meta-object code would be missing at link time.
VEXLO_TEST_MAIN(TestCertificateQuality)
#include "tst_certificatequality.moc"
