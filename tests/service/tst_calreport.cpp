// The calibration verification report: counts, chips, rows, escaping, and a
// document an HTML parser reads without complaint.
#include "kit/testmain.h"

#include "service/calibration/ccalreport.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

calVerifyRowStruct Row(const QString &serial, int status, const QString &findings = QString())
{
    calVerifyRowStruct row;
    row.serial = serial;
    row.status = status;
    row.findings = findings;
    row.degree = 2;
    row.points = 5;
    row.pointsHum = 3;
    row.maxResidual = 0.01234;
    row.loocv = 0.123456;
    row.maxAdjust = 1.25;
    row.excess = -0.5;
    return row;
}

// The first reference name contains markup characters, and both paths have folders that the report
// must leave out.
CCalReport::verifyReportInputs Inputs()
{
    CCalReport::verifyReportInputs inputs;
    inputs.now = QDateTime(QDate(2025, 3, 10), QTime(14, 5, 9));
    inputs.refFile = QStringLiteral("/data/ref/T<1>&.txt");
    inputs.refFileHum = QStringLiteral("/data/ref/hum.txt");
    inputs.docUrl = QStringLiteral("https://maker.example/doc/polynomial-calibration.html");
    return inputs;
}

// xmllint's answer on the document: its text output and whether it parsed cleanly.
struct Lint {
    QString output;
    QString errors;
    // Stays -1 when xmllint cannot be started or does not finish in time, so a comparison with 0
    // fails in that case.
    int exitCode = -1;
};

// Writes the document to one file that all calls reuse, truncating it each time, and runs xmllint
// on it. Calls are sequential, each waiting up to 30 seconds for its process.
Lint RunXmllint(const QString &html, const QStringList &arguments)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(html.toUtf8());
    // Closing flushes the buffered text, which must be on disk before the other process reads it.
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), QStringList{QStringLiteral("--html")} << arguments << path);
    Lint result;
    if (!lint.waitForFinished(30000))
        return result;
    result.output = QString::fromUtf8(lint.readAllStandardOutput());
    result.errors = QString::fromUtf8(lint.readAllStandardError());
    result.exitCode = lint.exitCode();
    return result;
}

// Returns the text value of an XPath expression on the document. Errors are dropped here, so a run
// that fails shows up as an unexpected or empty text.
QString XPath(const QString &html, const QString &expression)
{
    // xmllint ends its answer with a line break of its own.
    QString output = RunXmllint(html, {QStringLiteral("--xpath"), expression}).output;
    // One line break at most is removed, so a break that belongs to the value itself survives.
    if (output.endsWith(QLatin1Char('\n')))
        output.chop(1);
    return output;
}

}  // namespace

// The tests call the static functions of CCalReport with rows made by Row, so none depends on what
// another left behind.
class TestCalReport : public QObject
{
    Q_OBJECT

private slots:
    // The rows sort the status bits into two groups: 0x01, 0x02, 0x04, 0x10, 0x20 and 0x40 reject,
    // while 0x08, 0x80 and 0x100 merely warn. A status of 0 passes.
    void counts_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("warning");
        QTest::addColumn<int>("rejected");
        QTest::newRow("one of each") << QList<int>{0, 8, 1} << 1 << 1 << 1;
        QTest::newRow("none") << QList<int>{} << 0 << 0 << 0;
        QTest::newRow("each blocking bit") << QList<int>{0x01, 0x02, 0x04, 0x10, 0x20, 0x40} << 0 << 0 << 6;
        QTest::newRow("warning bits only") << QList<int>{0x08, 0x80, 0x100, 0x88} << 0 << 4 << 0;
        // 0x10A is 0x100 + 0x08 + 0x02. The blocking 0x02 outweighs the two warning bits, and the
        // row counts once, as rejected.
        QTest::newRow("a blocking bit among warnings") << QList<int>{0x10A, 0x0} << 1 << 0 << 1;
    }
    // The three counts are taken from the same list, so a row counted in two groups or in none
    // shows up.
    void counts()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(int, pass);
        QFETCH(int, warning);
        QFETCH(int, rejected);
        QList<calVerifyRowStruct> rows;
        for (int status : statuses)
            rows << Row(QStringLiteral("S"), status);
        QCOMPARE(CCalReport::PassCount(rows), pass);
        QCOMPARE(CCalReport::WarningCount(rows), warning);
        QCOMPARE(CCalReport::RejectedCount(rows), rejected);
    }

    void rowsAndEscaping()
    {
        // One row per outcome, each with a different kind of findings: text with outer blanks and
        // a line break, blanks alone, and a Windows line ending.
        const QList<calVerifyRowStruct> rows{Row(QStringLiteral("<b>&"), 0, QStringLiteral("  drift <high>\nsecond & last  ")),
                                             Row(QStringLiteral("XJ9A1234"), 8, QStringLiteral("   ")),
                                             Row(QStringLiteral("XJ9A1235"), 1, QStringLiteral("a\r\nb"))};
        const QString html = CCalReport::BuildVerifyReportHtml(rows, Inputs());

        // The date is printed day first, and the references appear as bare file names with their
        // markup characters escaped.
        QVERIFY(html.contains(QStringLiteral("<p>10/03/2025 14:05:09 &mdash; reference: T&lt;1&gt;&amp;.txt / hum.txt</p>")));
        QVERIFY(html.contains(QStringLiteral("3 logger(s):")));
        QVERIFY(html.contains(QStringLiteral("<span class=\"chip chip-ok\">&#10004; 1 pass</span>")));
        QVERIFY(html.contains(QStringLiteral("<span class=\"chip chip-warn\">&#9888; 1 warning</span>")));
        QVERIFY(html.contains(QStringLiteral("<span class=\"chip chip-fail\">&#10006; 1 rejected</span>")));
        // The whole row is compared as one string, which fixes the order of the columns as well as
        // the number of decimals. The outer blanks of the findings are gone and the inner line
        // break has become a br tag.
        QVERIFY(html.contains(QStringLiteral("<tr class=\"ok\"><td><b>PASS</b></td><td>&lt;b&gt;&amp;</td>"
                                             "<td>2</td><td>5</td><td>3</td><td>0.012</td><td>0.1235</td>"
                                             "<td>1.25</td><td>-0.50</td>"
                                             "<td>drift &lt;high&gt;<br>second &amp; last</td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr class=\"warn\"><td><b>WARNING</b></td><td>XJ9A1234</td>")));
        // Findings made of blanks alone are shown as a dash, not as an empty cell.
        QVERIFY(html.contains(QStringLiteral("<td>&mdash;</td></tr>")));
        QVERIFY(html.contains(QStringLiteral("<tr class=\"fail\"><td><b>REJECTED</b></td><td>XJ9A1235</td>")));
        // The pair "\r\n" gives a single br tag, not two.
        QVERIFY(html.contains(QStringLiteral("<td>a<br>b</td></tr>")));
        // The report has b tags of its own around the status, so the search includes the "&" that
        // follows in the raw serial.
        QVERIFY(!html.contains(QStringLiteral("<b>&")));
        QVERIFY(html.contains(QStringLiteral("See the documentation: <a href=\"https://maker.example/doc/"
                                             "polynomial-calibration.html\">")));
        QVERIFY(html.endsWith(QStringLiteral("</body></html>\n")));
    }

    // An HTML parser reads the document without a complaint, and the serial
    // cell gives back the serial as it was.
    void parsesAsHtml()
    {
        // Both serials hold characters that would break the markup if they were written unescaped.
        const QList<calVerifyRowStruct> rows{Row(QStringLiteral("<b>&"), 0, QStringLiteral("x\ny")),
                                             Row(QStringLiteral("A&B"), 0x40)};
        const QString html = CCalReport::BuildVerifyReportHtml(rows, Inputs());
        const Lint lint = RunXmllint(html, {QStringLiteral("--noout")});
        QCOMPARE(lint.exitCode, 0);
        // The error text is checked besides the exit code, so a complaint that leaves the code at
        // 0 still fails the test.
        QCOMPARE(lint.errors, QString());
        // XPath counts from 1 and the first table row is the heading, so the first logger is
        // tr[2]. That is also why two loggers give a count of 3 rows.
        QCOMPARE(XPath(html, QStringLiteral("string(//table/tr[2]/td[2])")), QStringLiteral("<b>&"));
        QCOMPARE(XPath(html, QStringLiteral("string(//table/tr[3]/td[2])")), QStringLiteral("A&B"));
        QCOMPARE(XPath(html, QStringLiteral("string(//table/tr[3]/td[1])")), QStringLiteral("REJECTED"));
        QCOMPARE(XPath(html, QStringLiteral("count(//table/tr)")), QStringLiteral("3"));
        QCOMPARE(XPath(html, QStringLiteral("string(//title)")), QStringLiteral("Calibration verification report"));
    }

    // With no rows the report is still a complete document, and its three chips use the chip-zero
    // class in place of their own colour class and icon.
    void emptyListShowsZeroChips()
    {
        const QString html = CCalReport::BuildVerifyReportHtml({}, Inputs());
        QVERIFY(html.contains(QStringLiteral("0 logger(s):")));
        for (const char *word : {"pass", "warning", "rejected"})
            QVERIFY(html.contains(QStringLiteral("<span class=\"chip chip-zero\">0 %1</span>").arg(QLatin1String(word))));
        QCOMPARE(RunXmllint(html, {QStringLiteral("--noout")}).exitCode, 0);
    }
};

VEXLO_TEST_MAIN(TestCalReport)
#include "tst_calreport.moc"
