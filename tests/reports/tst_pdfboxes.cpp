// Boxed tables and the alarm status box, read back from the page's content
// stream: title band, column rules, cell positions and baselines, tags, colour
// codes and alarm marks, the multi-column and statement boxes.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "reports/templatecheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

class TestPdfBoxes : public QObject
{
    Q_OBJECT

    // A page ready for drawing with the report fonts at 10 / 8 points.
    struct Page : ReportFixture::DrawingPage {
        Page()
        {
            app.m_timer->stop();
            app.m_timer1Sec->stop();
            app.m_settings.language = 3;
            ReportFixture::PreparePage(&pdf, &doc);
        }
        static bool Has(const QByteArray &stream, const QString &pattern)
        {
            return QRegularExpression(pattern).match(QString::fromLatin1(stream)).hasMatch();
        }
    };

private slots:
    void titleBandRulesAndBaselines()
    {
        Page p;
        p.pdf.DrawGroupBox(135, 572, 215, 142, QStringLiteral("Title"),
                           {QStringLiteral("A\t|\tB"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"),
                            QStringLiteral("F"), QStringLiteral("G")},
                           100, 0, 0, 0, 17);
        const QByteArray s = p.Stream();
        QVERIFY(s.contains("135 572 215 -11 re\nf"));            // grey band B + 1 high
        QVERIFY(s.contains("135 572 215 -142 re\nS"));           // frame
        QCOMPARE(s.count("235 561 m\n235 430 l\nS"), 4);         // (100,0,0,0): one rule, four strokes
        QVERIFY(s.contains("139 563 Td\n(Title) Tj"));           // title at y + 1 - B
        QVERIFY(s.contains("139 554 Td\n(A) Tj"));               // first row at H - 58
        QVERIFY(s.contains("239 554 Td\n(B) Tj"));               // second cell at x + 104
        QVERIFY(s.contains("139 514 Td\n(G) Tj"));               // sixth row at H - 98
    }

    void emptyTitleAndZeroWidths()
    {
        Page p;
        p.pdf.DrawGroupBox(10, 500, 100, 50, QString(), {QStringLiteral("a|b|c")}, 0, 0, 0, 0, 17);
        const QByteArray s = p.Stream();
        QVERIFY(!s.contains("-11 re"));
        QVERIFY(!s.contains(" l\nS"));
        QCOMPARE(s.count("14 482 Td"), 3);  // every cell at x + 4
    }

    void tags()
    {
        Page p;
        p.pdf.DrawGroupBox(0, 600, 300, 100, QStringLiteral("T"),
                           {QStringLiteral("[B]Type:|Temp."), QStringLiteral("x|[B]y|z"),
                            QStringLiteral("[RGB1.0,0.0,0.0]Highest:|[B]b"), QStringLiteral("[RGB7,-1,0.5]c"),
                            QStringLiteral("[R]red|plain")},
                           50, 50, 50, 50, 17);
        const QByteArray s = p.Stream();
        // Bold row: both cells in the bold font (F1 is the first font used: bold).
        QVERIFY(s.contains("/F1 8 Tf\n4 582 Td\n(Type:) Tj"));
        QVERIFY(s.contains("54 582 Td\n(Temp.) Tj"));
        QVERIFY(s.contains("1 0 0 rg\nBT\n/F2 8 Tf\n4 566 Td\n(Highest:) Tj"));
        // Colours are clamped to 0..1.
        QVERIFY(s.contains("1 0 0.5 rg"));
        QVERIFY(Page::Has(s, QStringLiteral("1 0 0 rg\nBT\n(/F\\d 8 Tf\n)?4 550 Td\n\\(red\\) Tj\nET\n0 0 0 rg")));
    }

    void colourRows()
    {
        Page p;
        p.pdf.DrawGroupBoxColor(25, 582, 180, 562, QStringLiteral("T"),
                                {QStringLiteral("00001\t|\t000 00:00:00\t|\t05/03/2024 10:00:00\t|\t20.00\t|\t000000"),
                                 QStringLiteral("00002\t|\t000 00:01:00\t|\t05/03/2024 10:01:00\t|\t--> 35.00 <--\t|\tFF0000"),
                                 QStringLiteral("00003\t|\tx\t|\ty\t|\t1.0\t|\tnot-a-colour")},
                                25, 50, 75, 30, 17);
        const QByteArray s = p.Stream();
        QVERIFY(s.contains("(20.00) Tj"));
        QVERIFY(!s.contains("-->"));
        QVERIFY(s.contains("/F1 8 Tf\n29 556 Td\n(00002) Tj"));  // the marked row is bold (F1)
        QVERIFY(Page::Has(s, QStringLiteral("1 0 0 rg\nBT\n(/F1 8 Tf\n)?179 556 Td\n\\(35.00\\) Tj")));
        QVERIFY(!s.contains("(FF0000)"));
        QVERIFY(!s.contains("(not-a-colour)"));
    }

    void headerTextsAreNotTags()
    {
        Page p;
        p.pdf.DrawGroupBox(0, 600, 300, 100, QStringLiteral("T"),
                           {QStringLiteral("Device Name:\t|\t") + CPdf::CellText(QStringLiteral("[R]a|b[B]"))}, 100, 0,
                           0, 0, 17);
        const QByteArray s = p.Stream();
        QVERIFY2(s.contains("104 582 Td\n([R]a|b[B]) Tj"), s.constData());
        QVERIFY(!s.contains("1 0 0 rg"));
    }

    void multiColumnAndStatementBoxes()
    {
        Page p;
        p.pdf.DrawGroupBoxMultiCol(35, 582, 562, QStringLiteral("##\tHeading"),
                                   {QStringLiteral("a|b|[FILL0.5,0.5,2]|d|e|f|g")}, {25, 50, 75, 30, 30}, 5, 33);
        p.pdf.DrawStatementGroupBoxMultiCol(100, 300, 120, {QStringLiteral("H1|H2"), QStringLiteral("a|b"),
                                                            QStringLiteral("c|d"), QStringLiteral("e|f")},
                                            {100, 100}, 2, 18);
        const QByteArray s = p.Stream();
        QVERIFY(s.contains("(#\tHeading) Tj"));
        QVERIFY(s.contains("0.5 0.5 1 rg\n114 563 67 6 re"));  // swatch at x + 25 + 50 + 4, width 75 - 8
        QVERIFY(s.contains("0 0.07 0.5 rg\n100 300 200 -30 re\nf"));  // rows of 120 / 4
    }

    // The uTote curve legend belongs to the graph box titled with the
    // description, whether the title is English (the template) or translated
    // (the full report); only a uTote box carries it.
    void curveLegend_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("legend");
        QTest::newRow("English") << QString() << "Description: Freezer" << 33 << true;
        QTest::newRow("English under a translation") << "Beschreibung:" << "Description: Freezer" << 33 << true;
        QTest::newRow("translated") << "Beschreibung:" << "Beschreibung: Freezer" << 33 << true;
        QTest::newRow("bracketed") << "<<Description:>>" << "<<Description:>> Freezer" << 33 << true;
        QTest::newRow("translated, q4Lcd") << "Beschreibung:" << "Beschreibung: Freezer" << 17 << false;
        QTest::newRow("other title") << "Beschreibung:" << "Summary" << 33 << false;
        QTest::newRow("untranslated other title") << QString() << "Freezer" << 33 << false;
    }
    void curveLegend()
    {
        QFETCH(QString, translation);
        QFETCH(QString, title);
        QFETCH(int, family);
        QFETCH(bool, legend);
        TemplateCheck::TableTranslator translator({{QStringLiteral("Description:"), translation}});
        QCoreApplication::installTranslator(&translator);
        Page p;
        p.pdf.DrawGroupBox(35, 572, 722, 380, title, {}, 0, 0, 0, 0, family);
        const QByteArray box = p.Stream();
        Page c;
        c.pdf.DrawGroupBoxColor(35, 572, 722, 380, title, {}, 0, 0, 0, 0, family);
        const QByteArray colour = c.Stream();
        Page m;
        m.pdf.DrawGroupBoxMultiCol(35, 572, 380, title, {}, {100, 100}, 2, family);
        const QByteArray multi = m.Stream();
        QCoreApplication::removeTranslator(&translator);
        // Both legend strokes, 510 and 660 points right of the box's left edge.
        for (const QByteArray &s : {box, colour, multi}) {
            QCOMPARE(Page::Has(s, QStringLiteral("\n545 \\d+ m\n585 \\d+ l\nS")), legend);
            QCOMPARE(Page::Has(s, QStringLiteral("\n695 \\d+ m\n735 \\d+ l\nS")), legend);
        }
        QCOMPARE(box.contains("(Internal:) Tj"), legend);
        QCOMPARE(colour.contains("(External:) Tj"), legend);
    }

    void alarmStatusBox_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("no alarm") << false << QByteArray("(OK) Tj");
        QTest::newRow("high") << true << QByteArray("(ALARM) Tj");
    }
    void alarmStatusBox()
    {
        QFETCH(bool, high);
        QFETCH(QByteArray, word);
        Page p;
        p.pdf.DrawAlarmBoxFull(357, 572, 125, 55, false, high, false, false);
        const QByteArray s = p.Stream();
        QVERIFY(s.contains(word));
        // Centres x + 20 ... x + 104 on 564; circles open at cx - r.
        for (const int cx : {377, 398, 419, 440, 461})
            QVERIFY(s.contains(QByteArray::number(cx - 8) + " 564 m"));
        // The lit lamp keeps its colour for the inner disc; the N lamp is a ring when an alarm is on.
        QCOMPARE(s.contains("0.99 0.99 0.992 rg"), !high);
        QCOMPARE(s.contains("0.99 0.99 0.993 rg"), high);
    }

    void logosDrawAndLink()
    {
        Page p;
        p.app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        p.pdf.DrawLogo(35, 572, 85, 60, false);
        p.pdf.DrawLogoDalvier(35, 400, 95, 60, true);
        p.pdf.DrawLogoHRL(200, 572, 120, 60, false);
        p.pdf.DrawOrvandLogo(400, 572, 85, 60, false);
        p.pdf.DrawLogo_uTote(35, 300, 0, 0, false);
        p.pdf.DrawLogoFromResource(200, 300, 0, 0, QStringLiteral(":/Pictures/OrvandLogoSquare_2024.jpg"), false);
        p.pdf.DrawLogoFromResource(300, 300, 0, 0, QStringLiteral(":/Pictures/none.jpg"), false);
        const QByteArray s = p.Stream();
        // The maker's mark: line width (85 - 5) / 8 = 10, disc centred at (116, 562).
        QVERIFY(s.contains("10 w"));
        QVERIFY(s.contains("101 562 m"));
        // The picture at its natural 128 x 120 with its top-left corner at (35, 300).
        QVERIFY(s.contains("128 0 0 120 35 180 cm"));
        const QByteArray pdf = p.doc.Bytes();
        QCOMPARE(pdf.count("/Subtype /Link"), 6);
        QCOMPARE(p.doc.ErrorCount(), 0);
    }

    void savedFilesAreLeftAsWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.pdf"));
        PdfDocument doc;
        doc.AddPage();
        QVERIFY(doc.Save(path));
        QFile f(path);
        const QFileDevice::Permissions before = f.permissions();
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        QObject window;
        CMainApp app(&window);
        CPdf pdf(&app);
        QVERIFY(pdf.ReformatPdfForEmbeddedJpg(path));
        QCOMPARE(f.permissions(), before);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
        f.close();
        QVERIFY(!pdf.ReformatPdfForEmbeddedJpg(dir.filePath(QStringLiteral("none.pdf"))));
        // The producer text is replaced byte for byte, keeping every offset.
        QVERIFY(bytes.contains("Haru Free PDF Library"));
        QVERIFY(pdf.SetDegreeInPdf(path));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray edited = f.readAll();
        QCOMPARE(edited.size(), bytes.size());
        QVERIFY(edited.contains("VexloManager 1.26.14"));
        QVERIFY(!edited.contains("Haru Free PDF Library"));
    }
};

VEXLO_TEST_MAIN(TestPdfBoxes)
#include "tst_pdfboxes.moc"
