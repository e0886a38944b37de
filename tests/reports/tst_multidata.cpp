// The aligned data pages of the report over several q4LcdMu loggers, read back
// from the written file: where the boxes stand and on which pages, the rows of
// each logger on the common time axis, and the column headings.
#include "kit/testmain.h"

#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/multistudy.h"
#include "reports/pdfcheck.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using MultiStudy::sensors;
using ReportFixture::ReadAll;

namespace {

// The frames of the data boxes (top at H-40 = 572, 550 high) in one content
// stream, as "x width".
QStringList BoxFrames(const QByteArray &stream)
{
    QStringList frames;
    static const QRegularExpression frame(QStringLiteral("(\\d+) 572 (\\d+) -550 re"));
    auto it = frame.globalMatch(QString::fromLatin1(stream));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        frames << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    return frames;
}

// The texts shown by one content stream.
QList<QByteArray> ShownOn(const QByteArray &stream)
{
    return PdfCheck::ShownTexts("stream\n" + stream + "endstream");
}

// The cells shown after the first shown text equal to label, count of them.
QByteArrayList CellsAfter(const QList<QByteArray> &shown, const QByteArray &label, int count)
{
    const qsizetype at = shown.indexOf(label);
    if (at < 0)
        return {"<missing " + label + ">"};
    return shown.mid(at + 1, count);
}

}  // namespace

class TestMultiData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A report document with its channel page, the data pages of the study
    // after it, saved to name. The file's bytes, empty when nothing was saved;
    // *added tells what the data pages answered.
    QByteArray Write(MultiStudy::Study &study, bool labelByDescription, const QString &name, bool *added = nullptr,
                     bool buildTimeline = true)
    {
        multiReportRun run;
        run.participants = study.Participants();
        run.labelByDescription = labelByDescription;
        if (buildTimeline)
            CPdf::BuildAlignedTimeline(run.participants, &run.timeline);
        CPdf pdf(&study.app);
        if (!pdf.OpenReportFrame(reportWriter::MultiLogger) || !pdf.AddReportPage(false))
            return QByteArray();
        const bool result = pdf.AddDataTableMulti_q4LcdMu(run);
        if (added)
            *added = result;
        const QString path = m_dir.filePath(name);
        if (!pdf.CloseReportFrame(path))
            return QByteArray();
        return ReadAll(path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Clock::SetZone(QTimeZone("Europe/Berlin"));
        Clock::SetNow(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdfinfo")));
    }
    void cleanupTestCase() { Clock::Reset(); }

    // Boxes of 67 rows, fewer than 18 value columns each (25 + 100 + 35 per
    // column wide), side by side from x = 35 while they end by W - 35 = 757,
    // 10 points apart; a box that does not fit begins a new page. Each data page
    // is listed with its boxes as "x width".
    void layout_data()
    {
        QTest::addColumn<int>("humidityLoggers");
        QTest::addColumn<int>("temperatureLoggers");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("dataPages");
        QTest::newRow("two T+H, 100 points: two chunks side by side")
            << 2 << 0 << 100 << QStringList{QStringLiteral("35 265;310 265")};
        QTest::newRow("two T+H, 67 points: one chunk") << 2 << 0 << 67 << QStringList{QStringLiteral("35 265")};
        QTest::newRow("two T+H, 68 points: a row of its own")
            << 2 << 0 << 68 << QStringList{QStringLiteral("35 265;310 265")};
        QTest::newRow("two T+H, 202 points: the fourth box on a new page")
            << 2 << 0 << 202 << QStringList{QStringLiteral("35 265;310 265"), QStringLiteral("35 265;310 265")};
        QTest::newRow("nine T+H: 16 and 2 columns, pages alternate")
            << 9 << 0 << 150
            << QStringList{QStringLiteral("35 685"), QStringLiteral("35 195"), QStringLiteral("35 685"),
                           QStringLiteral("35 195"), QStringLiteral("35 685"), QStringLiteral("35 195")};
        QTest::newRow("seventeen T: one group of 17") << 0 << 17 << 10 << QStringList{QStringLiteral("35 720")};
        QTest::newRow("eighteen T: the eighteenth in a group of its own")
            << 0 << 18 << 10 << QStringList{QStringLiteral("35 720"), QStringLiteral("35 160")};
        QTest::newRow("eight T+H and one T: 17 columns in one group")
            << 8 << 1 << 10 << QStringList{QStringLiteral("35 720")};
        QTest::newRow("one T: three chunks on one page")
            << 0 << 1 << 150 << QStringList{QStringLiteral("35 160;205 160;375 160")};
    }
    void layout()
    {
        QFETCH(int, humidityLoggers);
        QFETCH(int, temperatureLoggers);
        QFETCH(int, points);
        QFETCH(QStringList, dataPages);
        MultiStudy::Study study;
        for (int i = 0; i < humidityLoggers; ++i)
            study.Add(QStringLiteral("H%1").arg(i), sensors::Humidity, points);
        for (int i = 0; i < temperatureLoggers; ++i)
            study.Add(QStringLiteral("T%1").arg(i), sensors::Temperature, points);
        bool added = false;
        const QByteArray pdf = Write(study, false, QStringLiteral("layout.pdf"), &added);
        QVERIFY(added);
        const QString path = m_dir.filePath(QStringLiteral("layout.pdf"));
        ReportFixture::CheckPages(path, 1 + int(dataPages.size()));

        const QList<QByteArray> streams = PdfCheck::ContentStreams(pdf);
        // The channel page keeps the logo and has no data box; no data page has a logo.
        QVERIFY(streams.value(0).contains("(DAL) Tj"));
        QVERIFY(BoxFrames(streams.value(0)).isEmpty());
        for (int p = 0; p < dataPages.size(); ++p) {
            const QByteArray &stream = streams.value(1 + p);
            QCOMPARE(BoxFrames(stream).join(QLatin1Char(';')), dataPages.at(p));
            QVERIFY(!stream.contains("(DAL) Tj"));
            QVERIFY(ShownOn(stream).contains(QStringLiteral("(p.%1)").arg(2 + p).toLatin1()));
        }
        // Every axis point once per group of columns, numbered from 1.
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        const int groups = humidityLoggers * 2 + temperatureLoggers >= 18 ? 2 : 1;
        QCOMPARE(shown.count(QByteArray::number(points)), groups);
        QCOMPARE(shown.count(QByteArray::number(points + 1)), 0);
        QCOMPARE(shown.count(QByteArray("09-Mar-2025 13:00:00")), groups);
    }

    // The cells of a row in column order; "  -  " (shown trimmed) where a
    // logger has no record within half an interval, or no usable reading.
    void rows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("rowTime");
        QTest::addColumn<QByteArrayList>("cells");  // number first, then the values
        QTest::newRow("first row") << "late" << QByteArray("09-Mar-2025 13:00:00")
                                   << QByteArrayList{"1", "20.00", "45.00", "-"};
        QTest::newRow("third row: late logger still missing")
            << "late" << QByteArray("09-Mar-2025 13:02:00") << QByteArrayList{"3", "20.02", "45.02", "-"};
        QTest::newRow("fourth row: late logger's first record")
            << "late" << QByteArray("09-Mar-2025 13:03:00") << QByteArrayList{"4", "20.03", "45.03", "20.00"};
        QTest::newRow("after the first logger ended")
            << "late" << QByteArray("09-Mar-2025 13:10:00") << QByteArrayList{"11", "-", "-", "20.07"};
        QTest::newRow("NaN readings") << "nan" << QByteArray("09-Mar-2025 13:01:00")
                                      << QByteArrayList{"2", "-", "-", "20.01"};
        QTest::newRow("humidity series shorter") << "short" << QByteArray("09-Mar-2025 13:04:00")
                                                 << QByteArrayList{"5", "20.04", "-", "20.04"};
        QTest::newRow("negative and Fahrenheit values as held")
            << "negative" << QByteArray("09-Mar-2025 13:00:00") << QByteArrayList{"1", "-5.25", "45.00", "-40.00"};
        QTest::newRow("first row of the next day")
            << "midnight" << QByteArray("10-Mar-2025 00:00:00") << QByteArrayList{"661", "26.60", "45.60", "26.60"};
        QTest::newRow("first logger at 120 s: the second's reading at an odd minute")
            << "slow first" << QByteArray("09-Mar-2025 13:07:00") << QByteArrayList{"8", "20.04", "45.04", "20.07"};
        QTest::newRow("light logger: no humidity column")
            << "light" << QByteArray("09-Mar-2025 13:00:00") << QByteArrayList{"1", "20.00", "45.00", "20.00", "20.00"};
    }
    void rows()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, rowTime);
        QFETCH(QByteArrayList, cells);
        MultiStudy::Study study;
        // Eleven hours and a minute of records reach the next day.
        const bool nextDay = kind == QLatin1String("midnight");
        const int first = study.Add(QStringLiteral("A1"), sensors::Humidity, nextDay ? 662 : 10);
        if (kind == QLatin1String("light")) {
            // The light logger's second series is light, not humidity.
            study.Add(QStringLiteral("L1"), sensors::Light, 10);
            study.Add(QStringLiteral("Z1"), sensors::Temperature, 10);
        } else {
            study.Add(QStringLiteral("B2"), sensors::Temperature, nextDay ? 662 : 8,
                      kind == QLatin1String("late") ? 3 : 0);
        }
        loggerStruct &a = study.loggers[first];
        if (kind == QLatin1String("slow first"))
            a.samplingInterval = 120;
        if (kind == QLatin1String("nan")) {
            a.dataY[0][1] = std::nan("");
            a.dataY[1][1] = std::numeric_limits<double>::quiet_NaN();
        }
        if (kind == QLatin1String("short"))
            a.dataY[1] = a.dataY[1].mid(0, 4);
        if (kind == QLatin1String("negative")) {
            a.dataY[0][0] = -5.25;
            study.loggers[1].dataY[0][0] = -40.0;
        }
        const QByteArray pdf = Write(study, false, QStringLiteral("rows.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        const qsizetype at = shown.indexOf(rowTime);
        QVERIFY2(at > 0, rowTime.constData());
        QCOMPARE(shown.at(at - 1), cells.first());
        QCOMPARE(CellsAfter(shown, rowTime, int(cells.size()) - 1), cells.mid(1));
    }

    // The heading line of a box: "##" (one "#" shown, in the regular font), the
    // date-time title, then per logger a tab and its name, and "\t R.H.%" for
    // its humidity; a blank after every third name; "XJ" dropped; never split.
    void heading_data()
    {
        QTest::addColumn<QStringList>("serials");      // "H:" humidity, "T:" temperature only, "R:" humidity only
        QTest::addColumn<QStringList>("descriptions");  // given when loggers are named by their description
        QTest::addColumn<QByteArray>("heading");
        const QByteArray lead = "#\t   Date Time           ";
        QTest::newRow("humidity and temperature")
            << QStringList{"H:A1", "T:B2"} << QStringList() << lead + "\tA1\t R.H.%\tB2";
        QTest::newRow("a blank after every third name")
            << QStringList{"T:A", "T:B", "T:C", "T:D", "H:E", "T:F", "T:G"} << QStringList()
            << lead + "\tA\tB\tC \tD\tE\t R.H.%\tF \tG";
        QTest::newRow("production code XJ removed")
            << QStringList{"H:XJ9A1234", "T:B2XJ"} << QStringList() << lead + "\t9A1234\t R.H.%\tB2";
        QTest::newRow("humidity only: headed by its name")
            << QStringList{"R:A1", "H:B2"} << QStringList() << lead + "\tA1\tB2\t R.H.%";
        QTest::newRow("by description tag, XJ removed from the tag")
            << QStringList{"H:A1", "T:B2"} << QStringList{"Room|XJ-lef", "Room|Rear shelf"}
            << lead + "\t-lef\t R.H.%\t shelf";
        QTest::newRow("by description: no tag leaves the tab")
            << QStringList{"H:A1", "T:B2"} << QStringList{"Cold room", "Room|Rear"} << lead + "\t\t R.H.%\tRear";
        QTest::newRow("hostile serials stay one heading")
            << QStringList{"T:a|[B]b", "T:[FILL1,0,0]"} << QStringList() << lead + "\ta|[B]b\t[FILL1,0,0]";
    }
    void heading()
    {
        QFETCH(QStringList, serials);
        QFETCH(QStringList, descriptions);
        QFETCH(QByteArray, heading);
        MultiStudy::Study study;
        for (int i = 0; i < serials.size(); ++i) {
            const QString kind = serials.at(i).left(2);
            const int index = study.Add(serials.at(i).mid(2), kind == QLatin1String("T:") ? sensors::Temperature
                                                                                              : sensors::Humidity,
                                        5);
            if (kind == QLatin1String("R:"))
                study.loggers[index].showChannel1 = 0;
            if (i < descriptions.size())
                study.loggers[index].description = descriptions.at(i);
        }
        const QByteArray pdf = Write(study, !descriptions.isEmpty(), QStringLiteral("heading.pdf"));
        QVERIFY(!pdf.isEmpty());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        QVERIFY2(shown.contains(heading), shown.value(shown.indexOf("(p.2)") + 1).constData());
        // The heading is one line: its names are not shown as cells of their own.
        QCOMPARE(shown.count(heading), 1);
    }

    // The data pages print in the fonts the report set for its language: the
    // CJK fonts write every text as a hexadecimal string, Courier as a literal.
    void fonts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("font");
        QTest::newRow("Chinese") << 0 << QByteArray("SimSun");
        QTest::newRow("English") << 3 << QByteArray("Courier");
        QTest::newRow("Japanese") << 9 << QByteArray("MS-Mincho");
    }
    void fonts()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, font);
        MultiStudy::Study study;
        ReportFixture::SetLanguage(&study.app, language);
        study.Add(QStringLiteral("XJ9A1234"), sensors::Humidity, 5);
        const QByteArray pdf = Write(study, false, QStringLiteral("fonts.pdf"));
        QVERIFY(!pdf.isEmpty());
        ReportFixture::CheckClean(m_dir.filePath(QStringLiteral("fonts.pdf")));
        const QByteArray stream = PdfCheck::ContentStreams(pdf).value(1);
        const QList<QByteArray> shown = ShownOn(stream);
        QVERIFY(shown.contains("09-Mar-2025 13:04:00"));
        QVERIFY(shown.contains("45.04"));
        QVERIFY(shown.contains("#\t   Date Time           \t9A1234\t R.H.%"));
        const bool cjk = language != 3;
        QCOMPARE(stream.contains(") Tj"), !cjk);
        QCOMPARE(stream.contains("> Tj"), cjk);
        const QByteArray fonts = PdfCheck::Run(QStringLiteral("pdffonts"), {m_dir.filePath(QStringLiteral("fonts.pdf"))});
        QVERIFY2(fonts.contains(font), fonts.constData());
    }

    // Descriptions heading the columns print whole in every language: accented
    // letters under the Japanese and Chinese fonts, Chinese under Courier, none
    // of them as "?".
    void descriptionsPrintWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("tags");
        const QStringList accented{QStringLiteral("Café"), QStringLiteral("Müller"), QStringLiteral("Año")};
        QTest::newRow("Japanese, accented") << 9 << accented;
        QTest::newRow("Chinese, accented") << 0 << accented;
        QTest::newRow("English, Chinese") << 3 << QStringList{QStringLiteral("冷链"), QStringLiteral("仓库")};
    }
    void descriptionsPrintWhole()
    {
        QFETCH(int, language);
        QFETCH(QStringList, tags);
        MultiStudy::Study study;
        ReportFixture::SetLanguage(&study.app, language);
        for (int i = 0; i < tags.size(); ++i) {
            const int index = study.Add(QStringLiteral("A%1").arg(i), sensors::Humidity, 5);
            study.loggers[index].description = QStringLiteral("Room|") + tags.at(i);
        }
        const QString name = QStringLiteral("descriptions.pdf");
        QVERIFY(!Write(study, true, name).isEmpty());
        const QString path = m_dir.filePath(name);
        PdfCheck::KeepCopy(path, QStringLiteral("multidata_descriptions_%1").arg(language));
        // The CJK fonts' Latin letters read back as their full-width forms.
        const QString text = PdfCheck::LayoutText(path).normalized(QString::NormalizationForm_KC);
        QVERIFY2(PdfCheck::LinesWith(text, QLatin1Char('?')).isEmpty(),
                 qPrintable(PdfCheck::LinesWith(text, QLatin1Char('?')).join(QLatin1Char('\n'))));
        for (const QString &tag : tags)
            QVERIFY2(text.contains(tag), qPrintable(tag));
    }

    // Nothing to lay out: false, and the document keeps its one page.
    void refused_data()
    {
        QTest::addColumn<bool>("participants");
        QTest::addColumn<bool>("timeline");
        QTest::newRow("no participant") << false << true;
        QTest::newRow("no timeline") << true << false;
    }
    void refused()
    {
        QFETCH(bool, participants);
        QFETCH(bool, timeline);
        MultiStudy::Study study;
        study.Add(QStringLiteral("A1"), sensors::Humidity, 5);
        if (!participants)
            study.selected = {7};
        bool added = true;
        const QByteArray pdf = Write(study, false, QStringLiteral("refused.pdf"), &added, timeline);
        QVERIFY(!pdf.isEmpty());
        QVERIFY(!added);
        QCOMPARE(PdfCheck::PageCount(m_dir.filePath(QStringLiteral("refused.pdf"))), 1);
    }

    // Without a document the data pages add nothing and do not crash.
    void noDocument()
    {
        MultiStudy::Study study;
        study.Add(QStringLiteral("A1"), sensors::Humidity, 5);
        multiReportRun run;
        run.participants = study.Participants();
        QVERIFY(CPdf::BuildAlignedTimeline(run.participants, &run.timeline));
        CPdf pdf(&study.app);
        QVERIFY(!pdf.AddDataTableMulti_q4LcdMu(run));
    }
};

VEXLO_TEST_MAIN(TestMultiData)
#include "tst_multidata.moc"
