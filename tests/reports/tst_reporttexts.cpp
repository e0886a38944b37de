// Report texts under a translator that brackets what it is asked for: labels and
// titles come out translated, while formats, the program's name, the uTote
// template's description prefix, the heat report's protocol and the statement
// of accuracy print as written. The summary box's title is made of the two
// labels' own translations.
#include "kit/testmain.h"

#include "kit/bracketingtranslator.h"
#include "reports/certificatefixture.h"

class TestReportTexts : public QObject
{
    Q_OBJECT

    enum Report { Q4LcdFull, UToteTemplate, HeatReport, Statement };

    BracketingTranslator m_translator;
    QTemporaryDir m_dir;

    // The texts the report shows, each as one string of the content streams.
    QList<QByteArray> Shown(Report report)
    {
        const QString path = m_dir.filePath(QStringLiteral("report_%1.pdf").arg(int(report)));
        QFile::remove(path);
        CertificateFixture::Logger logger(report == UToteTemplate ? 33 : 17);
        CPdf pdf(&logger.app);
        bool written = false;
        switch (report) {
        case Q4LcdFull:
            written = pdf.Create_q4LcdFullPdf(&logger.logger, {}, path);
            break;
        case UToteTemplate:
            written = !pdf.Create_uTotePdf(&logger.logger, path).isEmpty();
            break;
        case HeatReport:
            written = pdf.CreateHeatReport(&logger.logger, QString(), path);
            break;
        case Statement:
            written = pdf.CreateStatement(QStringLiteral("q4Lcd"), QStringLiteral("XQ612345"),
                                          QStringLiteral("01/06/2025"), path, 0x0105);
            break;
        }
        if (!written)
            return {};
        // Certificates compress their pages; qpdf writes them out plain.
        const QString plain = path + QStringLiteral(".qdf");
        PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                                               plain});
        return PdfCheck::ShownTexts(ReportFixture::ReadAll(plain));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ReportFixture::Begin(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("qpdf")));
        QVERIFY(QCoreApplication::installTranslator(&m_translator));
    }
    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_translator);
        Clock::Reset();
    }

    void shownTexts_data()
    {
        QTest::addColumn<int>("report");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("atEnd");  // a shown text ends with it; else begins with it

        // The bracketed labels are longer than the English: one blank is left
        // of the nine between them.
        QTest::newRow("full report: summary title of the two labels")
            << int(Q4LcdFull) << QByteArray("[CPdf|Summary / Statistics] [CPdf|File Created at:] 01/06/24 12:00:00") << false;
        QTest::newRow("full report: box title translated")
            << int(Q4LcdFull) << QByteArray("[CPdf|Specification & Configuration]") << false;
        QTest::newRow("full report: graph title translated")
            << int(Q4LcdFull) << QByteArray("[CPdf|Description:] ") << false;
        QTest::newRow("uTote template: description prefix as written")
            << int(UToteTemplate) << QByteArray("Description: ") << false;
        QTest::newRow("heat report: title translated")
            << int(HeatReport) << QByteArray("[CPdf|Vexlo Virus Heat Treat Protocol    File Created:] 24/06/01 12:00:00") << false;
        QTest::newRow("heat report: protocol as written")
            << int(HeatReport) << QByteArray("We are conscious of the global hardships") << false;
        QTest::newRow("heat report: link as written") << int(HeatReport) << QByteArray("Cleaning to Prevent the Flu") << false;
        QTest::newRow("statement: title as written") << int(Statement) << QByteArray("Statement of Accuracy") << false;
        QTest::newRow("statement: device line as written") << int(Statement) << QByteArray("Device Name: q4Lcd") << false;
        // The program's name follows the translated "File Created by:" directly.
        QTest::newRow("full report: footer names the program")
            << int(Q4LcdFull) << QByteArray(" [CPdf|File Created by:]VexloManager") << true;
    }
    void shownTexts()
    {
        QFETCH(int, report);
        QFETCH(QByteArray, text);
        QFETCH(bool, atEnd);
        const QList<QByteArray> shown = Shown(Report(report));
        QVERIFY(!shown.isEmpty());
        bool found = false;
        for (const QByteArray &one : shown)
            found = found || (atEnd ? one.endsWith(text) : one.startsWith(text));
        QVERIFY2(found, shown.join("\n").constData());
    }
};

VEXLO_TEST_MAIN(TestReportTexts)
#include "tst_reporttexts.moc"
