// The legend and statistics pages of the report over several q4LcdMu loggers,
// read back from the written file: legend rows, colours and layouts, boxes of
// statistics side by side and over pages, values, MKT in both units, hot and
// cold marks, names by description and hostile logger texts.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/engine/cpdf.h"
#include "reports/multi/multilogger.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// One text shown on a page, with the font, place and fill in force.
struct Shown {
    QByteArray font;
    int x = 0;
    int y = 0;
    QByteArray fill;
    QByteArray text;
};

QByteArray Unescape(const QByteArray &raw)
{
    QByteArray text;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) != '\\' || i + 1 >= raw.size()) {
            text.append(raw.at(i));
        } else if (raw.at(i + 1) >= '0' && raw.at(i + 1) <= '7') {
            text.append(char(raw.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
        } else {
            text.append(raw.at(++i));
        }
    }
    return text;
}

// A page's content stream, and what it shows and fills.
struct Page {
    QByteArray stream;
    QList<Shown> texts;

    explicit Page(const QByteArray &content) : stream(content)
    {
        Shown state;
        state.fill = "0 0 0";
        for (const QByteArray &line : content.split('\n')) {
            if (line.endsWith(" rg")) {
                state.fill = line.chopped(3);
            } else if (line.endsWith(" Tf")) {
                state.font = line.split(' ').value(0);
            } else if (line.endsWith(" Td")) {
                const QList<QByteArray> p = line.split(' ');
                state.x = p.value(0).toInt();
                state.y = p.value(1).toInt();
            } else if (line.startsWith('(') && line.endsWith(") Tj")) {
                Shown s = state;
                s.text = Unescape(line.mid(1, line.size() - 5));
                texts << s;
            }
        }
    }
    // The texts of the row at baseline y, left to right.
    QList<Shown> Row(int y, int fromX = 0, int toX = 100000) const
    {
        QList<Shown> row;
        for (const Shown &s : texts)
            if (s.y == y && s.x >= fromX && s.x < toX)
                row << s;
        std::sort(row.begin(), row.end(), [](const Shown &a, const Shown &b) { return a.x < b.x; });
        return row;
    }
    QByteArrayList RowTexts(int y, int fromX = 0, int toX = 100000) const
    {
        QByteArrayList out;
        for (const Shown &s : Row(y, fromX, toX))
            out << s.text;
        return out;
    }
    bool Shows(const QByteArray &text) const
    {
        return std::any_of(texts.cbegin(), texts.cend(), [&](const Shown &s) { return s.text == text; });
    }
    // The text shown at (x, y); empty when none.
    Shown Cell(int x, int y) const
    {
        for (const Shown &s : texts)
            if (s.x == x && s.y == y)
                return s;
        return {};
    }
    // The font of the box titles (bold) is the one the title row is shown in.
    QByteArray TitleFont() const { return Row(565).value(0).font; }
    // Rows below the title at the left edge of the box at x (cell 0 at x + 4).
    int RowsOfBoxAt(int x) const
    {
        int rows = 0;
        for (const Shown &s : texts)
            rows += s.x == x + 4 && s.y <= 554 && s.y > 20;
        return rows;
    }
    // Left edges of the boxes drawn: frames 550 high at y = 572.
    QList<int> Boxes(int width) const
    {
        QList<int> xs;
        const QRegularExpression frame(QStringLiteral("(\\d+) 572 %1 -550 re\\nS").arg(width));
        auto it = frame.globalMatch(QString::fromLatin1(stream));
        while (it.hasNext())
            xs << it.next().captured(1).toInt();
        return xs;
    }
};

// Row i of a box: baseline H - 40 + 2 - 2 x 10 - 8 i.
int RowY(int i) { return 554 - 8 * i; }

// The written document's pages in page order (each carries its "(p.N)").
QList<Page> Pages(const QByteArray &pdf)
{
    QList<Page> pages;
    for (const QByteArray &stream : PdfCheck::ContentStreams(pdf)) {
        // The page number "(p." as a string, or in hexadecimal on a CID font.
        const QByteArray unescaped = Unescape(stream);
        if (unescaped.contains("(p.") || stream.toUpper().contains("<28702E"))
            pages << Page(stream);
    }
    return pages;
}

QString FontName(HPDF_Font font)
{
    return font ? QString::fromLatin1(HPDF_Font_GetFontName(font)) + QLatin1Char('/')
                      + QString::fromLatin1(HPDF_Font_GetEncodingName(font))
                : QStringLiteral("-");
}

// A test logger: its own records, one a minute.
struct LoggerRecipe {
    QString serial;
    QList<double> temperature;
    QList<double> humidity;  // with a humidity header (status bit 26) when not empty
    QString description = QStringLiteral("Cold room");
    bool lightLogger = false;  // a second series that is light, not humidity
};

// An application, loggers built from recipes and a report document with its
// channel page open, as the report has it when its legend and statistics follow.
struct Report {
    QObject window;
    CMainApp app{&window};
    std::shared_ptr<Cq4LcdMu> temperatureDriver;
    std::shared_ptr<Cq4LcdMu> humidityDriver;
    QList<loggerStruct> loggers;
    multiReportRun run;
    // Bold, regular and italic font after the legend (when drawn) and after the statistics.
    QStringList fontsAfter;

    explicit Report(bool celsius = true, quint16 pdfstatus = 0)
    {
        ReportFixture::Prepare(&app, celsius);
        app.m_settings.pdfstatus = pdfstatus;
        app.m_settings.mktActivationEvergy = 83.1447;
        temperatureDriver = std::make_shared<Cq4LcdMu>(&app);
        Q4LcdMuImage::Load(temperatureDriver.get(), Q4LcdMuImage::Header());
        humidityDriver = std::make_shared<Cq4LcdMu>(&app);
        Q4LcdMuImage::Load(humidityDriver.get(), Q4LcdMuImage::HumidityHeader({}));
    }

    void Add(const LoggerRecipe &recipe)
    {
        loggerStruct logger;
        const bool humidity = !recipe.humidity.isEmpty() && !recipe.lightLogger;
        CLoggerDriver::Attach(&logger, humidity ? humidityDriver : temperatureDriver);
        logger.loggerType = 18;
        logger.serialNumber = recipe.serial;
        logger.modelName = humidity ? QStringLiteral("q4LcdMuH") : QStringLiteral("q4LcdMu");
        logger.description = recipe.description;
        logger.samplingInterval = 60;
        logger.startTime = Q4LcdMuImage::Start();
        logger.showChannel1 = 1;
        logger.showChannel2 = recipe.humidity.isEmpty() ? 0 : 1;
        logger.channelCount = recipe.humidity.isEmpty() ? 1 : 2;
        QList<double> times;
        for (int i = 0; i < recipe.temperature.size(); ++i)
            times << double(logger.startTime.toSecsSinceEpoch() + 60 * i);
        logger.dataX << times;
        logger.dataY << recipe.temperature;
        if (!recipe.humidity.isEmpty()) {
            logger.dataX << times;
            logger.dataY << recipe.humidity;
        }
        loggers << logger;
    }
    // count loggers "S001", "S002", ... each with a reading of 20 + its number / 100.
    void AddMany(int count)
    {
        for (int i = 1; i <= count; ++i)
            Add({QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), {20.0 + i / 100.0}, {}});
    }

    // Legend (when asked) and statistics after one channel page; the pages of
    // the saved file.
    QList<Page> Write(const QString &path, bool legend)
    {
        run.participants.clear();
        for (const loggerStruct &logger : loggers)
            run.participants << &logger;
        if (!run.participants.isEmpty()) {
            run.temperature = MultiLogger::ShowsTemperature(*run.participants.first());
            run.humidity = MultiLogger::ShowsHumidity(*run.participants.first());
        }
        CPdf pdf(&app);
        if (!pdf.OpenReportFrame(reportWriter::MultiLogger) || !pdf.AddReportPage(false))
            return {};
        const HPDF_Page channelPage = pdf.m_page1;
        auto fonts = [&pdf]() {
            return FontName(pdf.m_fontBold) + QLatin1Char(' ') + FontName(pdf.m_fontRegular) + QLatin1Char(' ')
                   + FontName(pdf.m_fontItalic);
        };
        fontsAfter.clear();
        if (legend) {
            pdf.DrawMultiLegendPages(run);
            fontsAfter << fonts();
        }
        pdf.DrawMultiStatisticsPages(run);
        fontsAfter << fonts();
        // The logos stay on the channel page.
        if (pdf.m_page1 != channelPage || pdf.m_page2)
            return {};
        if (!pdf.CloseReportFrame(path))
            return {};
        ReportFixture::CheckClean(path);
        return Pages(ReportFixture::ReadAll(path));
    }
};

using RowCounts = QList<QList<int>>;  // per page after the channel page: rows per box

}  // namespace

class TestMultiStats : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString Path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Rows, swatches and column places of both legend layouts.
    void legendLayouts_data()
    {
        QTest::addColumn<quint16>("pdfstatus");
        QTest::addColumn<QList<int>>("cellX");  // where the cells of a row start
        QTest::addColumn<bool>("swatch");
        QTest::newRow("curves: colour column") << quint16(0x10) << QList<int>{39, 99, 169, 259} << true;
        QTest::newRow("filled traces: no colour column") << quint16(0x18) << QList<int>{39, 64, 134, 224} << false;
    }
    void legendLayouts()
    {
        QFETCH(quint16, pdfstatus);
        QFETCH(QList<int>, cellX);
        QFETCH(bool, swatch);
        Report r(true, pdfstatus);
        for (int i = 1; i <= 33; ++i)
            r.Add({QStringLiteral("L%1").arg(i), {20.0}, {}, QStringLiteral("Room|Shelf %1").arg(i)});
        const QList<Page> pages = r.Write(Path("legend.pdf"), true);
        QCOMPARE(pages.size(), 3);
        const Page &legend = pages.at(1);
        // Number, serial, product code and the description with its "|" as a blank.
        const QList<Shown> first = legend.Row(RowY(0));
        QCOMPARE(first.size(), 4);
        QByteArrayList texts;
        QList<int> xs;
        for (const Shown &s : first) {
            texts << s.text;
            xs << s.x;
        }
        QCOMPARE(texts, (QByteArrayList{"1", "L1", "q4LcdMu", "Room Shelf 1"}));
        QCOMPARE(xs, cellX);
        QCOMPARE(legend.RowTexts(RowY(32)).value(0), QByteArray("33"));
        const int width = swatch ? 620 : 605;
        QCOMPARE(legend.Boxes(width), QList<int>{35});
        if (swatch) {
            // 27-point swatches in the 35-point colour column; the 33rd takes the
            // first colour again, the second its own.
            auto swatchOf = [&](int row) {
                const QRegularExpression re(QStringLiteral("([0-9. ]+) rg\\n64 %1 27 6 re\\nf").arg(RowY(row) - 1));
                return re.match(QString::fromLatin1(legend.stream)).captured(1);
            };
            QCOMPARE(swatchOf(0), QStringLiteral("1 0 0"));
            QCOMPARE(swatchOf(1), QStringLiteral("0 0 1"));
            QCOMPARE(swatchOf(32), swatchOf(0));
            QCOMPARE(legend.RowTexts(565), (QByteArrayList{"#", "Color", "Serial", "Product Code", "Description"}));
        } else {
            QVERIFY(!legend.stream.contains(" 27 6 re"));
            QCOMPARE(legend.RowTexts(565), QByteArrayList{" #    Serial        Product Code           Description"});
        }
    }

    // 60 rows a legend page, the statistics on a page of their own; no legend
    // without its preference bit.
    void legendPages_data()
    {
        QTest::addColumn<quint16>("pdfstatus");
        QTest::addColumn<int>("loggers");
        QTest::addColumn<QList<int>>("legendRows");  // per legend page
        QTest::newRow("61 = 60 + 1") << quint16(0x10) << 61 << QList<int>{60, 1};
        QTest::newRow("60 on one page") << quint16(0x10) << 60 << QList<int>{60};
        QTest::newRow("legend off") << quint16(0) << 61 << QList<int>{};
    }
    void legendPages()
    {
        QFETCH(quint16, pdfstatus);
        QFETCH(int, loggers);
        QFETCH(QList<int>, legendRows);
        Report r(true, pdfstatus);
        r.AddMany(loggers);
        const QString path = Path("legendpages.pdf");
        const QList<Page> pages = r.Write(path, pdfstatus & 0x10);
        const int total = 1 + int(legendRows.size()) + 1;
        QCOMPARE(PdfCheck::PageCount(path), total);
        QCOMPARE(pages.size(), total);
        int number = 1;
        for (int k = 0; k < legendRows.size(); ++k) {
            const Page &page = pages.at(1 + k);
            QCOMPARE(page.RowsOfBoxAt(35), legendRows.at(k));
            QCOMPARE(page.RowTexts(RowY(0)).value(0), QByteArray::number(number));
            QVERIFY(page.Shows(QStringLiteral("(p.%1)").arg(2 + k).toLatin1()));
            number += legendRows.at(k);
        }
        // The statistics start a page of their own after the legend.
        const Page &stats = pages.last();
        QCOMPARE(stats.RowTexts(RowY(0)).value(0), QByteArray("1"));
        QVERIFY(stats.Shows(QStringLiteral("(p.%1)").arg(total).toLatin1()));
    }

    // Statistics boxes of at most 67 rows side by side, as many as the page
    // width takes for the columns shown.
    void statisticsBoxes_data()
    {
        QTest::addColumn<quint16>("pdfstatus");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("loggers");
        QTest::addColumn<int>("width");
        QTest::addColumn<RowCounts>("rows");
        QTest::newRow("150 with MKT") << quint16(0x04) << false << 150 << 210 << RowCounts{{67, 67, 16}};
        QTest::newRow("269 temperature only") << quint16(0) << false << 269 << 175 << RowCounts{{67, 67, 67, 67}, {1}};
        QTest::newRow("humidity, 135") << quint16(0) << true << 135 << 280 << RowCounts{{67, 67}, {1}};
        QTest::newRow("humidity and MKT, 67") << quint16(0x04) << true << 67 << 315 << RowCounts{{67}};
        QTest::newRow("one logger") << quint16(0x04) << false << 1 << 210 << RowCounts{{1}};
    }
    void statisticsBoxes()
    {
        QFETCH(quint16, pdfstatus);
        QFETCH(bool, humidity);
        QFETCH(int, loggers);
        QFETCH(int, width);
        QFETCH(RowCounts, rows);
        Report r(true, pdfstatus);
        for (int i = 1; i <= loggers; ++i)
            r.Add({QStringLiteral("S%1").arg(i), {20.0, 21.0}, humidity ? QList<double>{40.0, 50.0} : QList<double>{}});
        const QString path = Path("boxes.pdf");
        const QList<Page> pages = r.Write(path, false);
        QCOMPARE(PdfCheck::PageCount(path), 1 + int(rows.size()));
        int number = 1;
        for (int k = 0; k < rows.size(); ++k) {
            const Page &page = pages.at(1 + k);
            QList<int> xs;
            for (int b = 0; b < rows.at(k).size(); ++b)
                xs << 35 + width * b;
            QCOMPARE(page.Boxes(width), xs);
            for (int b = 0; b < xs.size(); ++b) {
                QCOMPARE(page.RowsOfBoxAt(xs.at(b)), rows.at(k).at(b));
                QCOMPARE(page.RowTexts(RowY(0), xs.at(b), xs.at(b) + 10).value(0), QByteArray::number(number));
                number += rows.at(k).at(b);
            }
        }
        QCOMPARE(number, loggers + 1);
    }

    // The title names the columns in the display unit; the values are those of
    // the series; MKT is computed on °C and shown in the display unit; NaN and
    // the sensor's fault readings take no part.
    void statisticsValues_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<QByteArrayList>("cells");  // max, min, avg, MKT
        const double nan = std::nan("");
        QTest::newRow("25") << true << QList<double>{25} << QByteArrayList{"25.00", "25.00", "25.00", "25.00"};
        QTest::newRow("{20, 30}") << true << QList<double>{20, 30} << QByteArrayList{"30.00", "20.00", "25.00", "26.26"};
        QTest::newRow("{2, 8, 8, 8, 25}")
            << true << QList<double>{2, 8, 8, 8, 25} << QByteArrayList{"25.00", "2.00", "10.20", "14.42"};
        QTest::newRow("{2, 8, 8, 8, 25} in °F")
            << false << QList<double>{35.6, 46.4, 46.4, 46.4, 77} << QByteArrayList{"77.00", "35.60", "50.36", "57.95"};
        QTest::newRow("NaN and -300 °C left out")
            << true << QList<double>{nan, 20, -300, 30, -327.68} << QByteArrayList{"30.00", "20.00", "25.00", "26.26"};
        QTest::newRow("NaN and -508 °F left out")
            << false << QList<double>{68, nan, -508, 86} << QByteArrayList{"86.00", "68.00", "77.00", "79.27"};
        QTest::newRow("no usable reading: empty cells")
            << true << QList<double>{nan, -300} << QByteArrayList{"", "", "", ""};
        // A reading the sensor leaves in but no thermometer can give (below
        // absolute zero) counts in min and average, never in the MKT.
        QTest::newRow("-290 °C kept out of the MKT")
            << true << QList<double>{20, -290, 30} << QByteArrayList{"30.00", "-290.00", "-80.00", "26.26"};
        QTest::newRow("only -290 °C: no MKT")
            << true << QList<double>{-290} << QByteArrayList{"-290.00", "-290.00", "-290.00", ""};
        QTest::newRow("below zero") << true << QList<double>{-20.5, -18.5} << QByteArrayList{"-18.50", "-20.50", "-19.50", "-19.43"};
    }
    void statisticsValues()
    {
        QFETCH(bool, celsius);
        QFETCH(QList<double>, readings);
        QFETCH(QByteArrayList, cells);
        Report r(celsius, 0x04);
        r.Add({QStringLiteral("A1"), readings, {}});
        const QList<Page> pages = r.Write(Path("values.pdf"), false);
        QCOMPARE(pages.size(), 2);
        const Page &stats = pages.at(1);
        const QByteArray u = celsius ? "\260C" : "\260F";
        QCOMPARE(stats.RowTexts(565),
                 QByteArrayList{" #    Serial   MaxT" + u + " MinT" + u + " AvgT" + u + "  MKT" + u});
        QByteArrayList row = stats.RowTexts(RowY(0));
        while (row.size() < 2 + cells.size())
            row << QByteArray();  // an empty cell may print nothing
        QCOMPARE(row, (QByteArrayList{"1", "A1"} + cells));
    }

    // A value that is a spot of its page is bold and red (hot) or blue (cold),
    // only for the logger that holds it; its neighbours stay plain.
    void marks()
    {
        Report r(true, 0);
        r.Add({QStringLiteral("A"), {20, 30}, {40, 70}});
        r.Add({QStringLiteral("B"), {15, 30}, {35, 60}});
        r.Add({QStringLiteral("C"), {10, 25}, {50, 55}});
        r.Add({QStringLiteral("D"), {10.5, 30}, {45, 70}});  // the hot value, but not among the spots
        r.run.hotTemp << spotStruct{QStringLiteral("A"), QString(), 30.0, QDateTime()}
                      << spotStruct{QStringLiteral("B"), QString(), 30.000000000001, QDateTime()};
        r.run.coldTemp << spotStruct{QStringLiteral("C"), QString(), 10.0, QDateTime()};
        r.run.highHum << spotStruct{QStringLiteral("A"), QString(), 70.0, QDateTime()};
        r.run.lowHum << spotStruct{QStringLiteral("B"), QString(), 35.0, QDateTime()}
                     << spotStruct{QStringLiteral("C"), QString(), 35.0, QDateTime()};  // not C's lowest
        const QList<Page> pages = r.Write(Path("marks.pdf"), false);
        QCOMPARE(pages.size(), 2);
        const Page &stats = pages.at(1);
        const QByteArray bold = stats.TitleFont();
        QVERIFY(!bold.isEmpty());
        // Per logger the columns MaxT MinT AvgT MaxH MinH AvgH: "r" red bold,
        // "b" blue bold, "-" plain black.
        const QList<QByteArray> expected{"r--r--", "r---b-", "-b----", "------"};
        for (int i = 0; i < expected.size(); ++i) {
            const QList<Shown> row = stats.Row(RowY(i));
            QCOMPARE(row.size(), 8);
            QByteArray got;
            for (int c = 2; c < 8; ++c) {
                const Shown &s = row.at(c);
                char mark = '?';
                if (s.font == bold && s.fill == "1 0 0")
                    mark = 'r';
                else if (s.font == bold && s.fill == "0 0 1")
                    mark = 'b';
                else if (s.font != bold && s.fill == "0 0 0")
                    mark = '-';
                got.append(mark);
            }
            QCOMPARE(got, expected.at(i));
        }
        QCOMPARE(stats.RowTexts(RowY(0)),
                 (QByteArrayList{"1", "A", "30.00", "20.00", "25.00", "70.00", "40.00", "55.00"}));
    }

    // Names by description tag: the second part, its last 6 characters; empty
    // without a "|".
    void namesByDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Truck|Front-left") << "Truck|Front-left" << QByteArray("t-left");
        QTest::newRow("Truck|Rear") << "Truck|Rear" << QByteArray("Rear");
        QTest::newRow("no bar") << "Room" << QByteArray();
        QTest::newRow("tag with a tag") << "Truck|[B]x|y" << QByteArray("[B]x");
    }
    void namesByDescription()
    {
        QFETCH(QString, description);
        QFETCH(QByteArray, name);
        Report r;
        r.Add({QStringLiteral("SER1"), {20}, {}, description});
        r.run.labelByDescription = true;
        const QList<Page> pages = r.Write(Path("names.pdf"), false);
        QCOMPARE(pages.size(), 2);
        const Page &stats = pages.at(1);
        QCOMPARE(stats.Cell(64, RowY(0)).text, name);
        const Shown maxT = stats.Cell(109, RowY(0));
        QCOMPARE(maxT.text, QByteArray("20.00"));
        QCOMPARE(maxT.font, stats.Cell(39, RowY(0)).font);  // a tag in a name is no tag
    }

    // Logger texts print as themselves in both tables; a logger without records
    // keeps its legend number and is left out of the statistics.
    void loggerTextsAndLoggersWithoutRecords()
    {
        Report r(true, 0x10);
        r.Add({QStringLiteral("a|[B]b"), {20}, {}, QStringLiteral("[R]x|[FILL0,1,0]")});
        r.Add({QStringLiteral("EMPTY"), {}, {}});
        r.Add({QStringLiteral("[FILL1,0,0]"), {21}, {}});
        const QList<Page> pages = r.Write(Path("texts.pdf"), true);
        QCOMPARE(pages.size(), 3);
        const Page &legend = pages.at(1);
        QCOMPARE(legend.RowTexts(RowY(0)), (QByteArrayList{"1", "a|[B]b", "q4LcdMu", "[R]x [FILL0,1,0]"}));
        QCOMPARE(legend.RowTexts(RowY(1)), (QByteArrayList{"2", "EMPTY", "q4LcdMu", "Cold room"}));
        QCOMPARE(legend.RowTexts(RowY(2)), (QByteArrayList{"3", "[FILL1,0,0]", "q4LcdMu", "Cold room"}));
        // Three palette swatches, none from the texts.
        QCOMPARE(legend.stream.count(" 27 6 re\nf"), 3);
        const QByteArray regular = legend.Row(RowY(0)).value(0).font;
        for (const Shown &s : legend.Row(RowY(0)) + legend.Row(RowY(2)))
            QVERIFY(s.font == regular && s.fill == "0 0 0");
        const Page &stats = pages.at(2);
        QCOMPARE(stats.RowTexts(RowY(0)), (QByteArrayList{"1", "a|[B]b", "20.00", "20.00", "20.00"}));
        QCOMPARE(stats.RowTexts(RowY(1)), (QByteArrayList{"2", "[FILL1,0,0]", "21.00", "21.00", "21.00"}));
        QCOMPARE(stats.RowsOfBoxAt(35), 2);
        QVERIFY(!stats.stream.contains(" 27 6 re"));
    }

    // Humidity columns follow the first logger; a logger's own second series
    // counts only when its header says humidity (a light logger's is light) and
    // a channel without usable readings leaves its cells empty.
    void humidityColumns_data()
    {
        QTest::addColumn<bool>("firstHumidity");
        QTest::addColumn<QByteArrayList>("light");  // row of the light logger
        QTest::addColumn<QByteArrayList>("title");
        QTest::newRow("first with humidity")
            << true << QByteArrayList{"2", "LUX", "21.00", "21.00", "21.00", "", "", ""}
            << QByteArrayList{" #    Serial   MaxT\260C MinT\260C AvgT\260C   MaxH%  MinH%  AvgH%"};
        QTest::newRow("first without humidity")
            << false << QByteArrayList{"2", "LUX", "21.00", "21.00", "21.00"}
            << QByteArrayList{" #    Serial   MaxT\260C MinT\260C AvgT\260C"};
    }
    void humidityColumns()
    {
        QFETCH(bool, firstHumidity);
        QFETCH(QByteArrayList, light);
        QFETCH(QByteArrayList, title);
        Report r;
        if (firstHumidity)
            r.Add({QStringLiteral("HUM"), {20}, {45.5, std::nan(""), 55.5}});
        else
            r.Add({QStringLiteral("HUM"), {20}, {}});
        LoggerRecipe lux{QStringLiteral("LUX"), {21}, {800, 900}};
        lux.lightLogger = true;
        r.Add(lux);
        const QList<Page> pages = r.Write(Path("humidity.pdf"), false);
        QCOMPARE(pages.size(), 2);
        const Page &stats = pages.at(1);
        QCOMPARE(stats.RowTexts(565), title);
        if (firstHumidity)
            QCOMPARE(stats.RowTexts(RowY(0)),
                     (QByteArrayList{"1", "HUM", "20.00", "20.00", "20.00", "55.50", "45.50", "50.50"}));
        QByteArrayList row = stats.RowTexts(RowY(1));
        while (row.size() < light.size())
            row << QByteArray();  // an empty cell may print nothing
        QCOMPARE(row, light);
    }

    // Both kinds of page load the fonts of the interface language with an
    // italic font: Chinese, Japanese, else Latin (Vietnamese too).
    void fontsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fonts");
        const QString latin =
            QStringLiteral("Courier-Bold/WinAnsiEncoding Courier/WinAnsiEncoding Times-Italic/WinAnsiEncoding");
        QTest::newRow("English") << 3 << latin;
        QTest::newRow("Vietnamese") << 11 << latin;
        QTest::newRow("Chinese") << 0 << QStringLiteral("SimHei/GBK-EUC-H SimSun/GBK-EUC-H SimSun/GBK-EUC-H");
        QTest::newRow("Japanese") << 9
                                  << QStringLiteral("MS-Mincho,Bold/90ms-RKSJ-H MS-Mincho/90ms-RKSJ-H "
                                                    "MS-Mincho/90ms-RKSJ-H");
    }
    void fontsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, fonts);
        Report r(false, 0x14);
        ReportFixture::SetLanguage(&r.app, language);
        r.Add({QStringLiteral("XJ1"), {68, 70}, {}, QStringLiteral("Kühlraum|Tür")});
        const QString path = Path("fonts.pdf");
        QCOMPARE(r.Write(path, true).size(), 3);
        QCOMPARE(r.fontsAfter, (QStringList{fonts, fonts}));
        QCOMPARE(PdfCheck::PageCount(path), 3);
    }

    // No logger with records: the statistics page holds its page number alone.
    void noRecords()
    {
        Report r(true, 0x04);
        r.Add({QStringLiteral("E1"), {}, {}});
        r.Add({QStringLiteral("E2"), {}, {}});
        const QString path = Path("norecords.pdf");
        const QList<Page> pages = r.Write(path, false);
        QCOMPARE(PdfCheck::PageCount(path), 2);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(1).texts.size(), 1);
        QCOMPARE(pages.at(1).texts.at(0).text, QByteArray("(p.2)"));
        QVERIFY(!pages.at(1).stream.contains("-550 re"));
    }
};

VEXLO_TEST_MAIN(TestMultiStats)
#include "tst_multistats.moc"
