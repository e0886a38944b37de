// The page the quality and heat-treatment certificates share: the
// "Specification & Configuration" rows of each q4 family from headers built
// byte by byte, the heat-treatment report's geometry, link, fonts and texts,
// a uTote document, hostile header texts, an erased header and unwritable paths.
#include "kit/testmain.h"

#include "platform/clock.h"
#include "reports/certificatefixture.h"

#include <QTemporaryDir>

using namespace CertificateFixture;
using ReportFixture::ReadAll;

namespace {

// Gives the header's clock bytes with seconds 0 and the weekday worked out from the date, so that
// a caller cannot pair a date with the wrong weekday.
QByteArray ClockAt(int year, int month, int day, int hour, int minute)
{
    return Q4LcdImage::ClockBytes(year, month, day, hour, minute, 0, QDate(year, month, day).dayOfWeek());
}

}  // namespace

// The tests start from a fixture Logger of one family, change header fields with Set() or the
// record directly, and then take one of two ways. Either they read the specification rows as text
// through Rows(), or they write a PDF into m_dir and examine it with qpdf, pdftotext and pdffonts.
// The families appear as numbers: 17 is q4Lcd, 16 q4Mu, 18 q4LcdMu, 32 Q5 and 33 uTote. The clock
// is shared by all tests, set before the first and reset after the last.
class TestCertificate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Files land in a temporary directory that goes away with the test object. Tests that use the
    // same name overwrite each other's file, so each checks its own before it returns.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // One row of the "Specification & Configuration" box: family, model, humidity sensor,
    // fields set after decoding, channel count (-1: as decoded), language,
    // Celsius, the row's index and its expected value cell.
    static void AddRow(const char *name, int family, const QByteArray &model, bool humidity,
                       const QList<Patch> &patches, int channels, int language, bool celsius, int row,
                       const QString &value)
    {
        // The values must stand in the order of the addColumn calls in specificationRow_data, as
        // QTest matches them by position and type. The patches travel inside a QVariant, which
        // specificationRow unpacks.
        QTest::newRow(name) << family << model << humidity << QVariant::fromValue(patches) << channels << language
                            << celsius << row << value;
    }

private slots:
    void initTestCase()
    {
        // The printed creation time comes from this clock; heatReportPage expects 25/06/01
        // 12:00:00 in the page's title line.
        ReportFixture::SetClock();
        // A failure in initTestCase keeps the test functions from running, so a missing tool is
        // reported once here and not as a string of broken PDFs.
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("qpdf")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdffonts")));
    }
    void cleanupTestCase() { Clock::Reset(); }

    // Every row of a q4Lcd's box: labels, separators and values in their order.
    void specificationRowsOfQ4Lcd()
    {
        Logger l(17);
        // Each patched field shows in one row: zone 0x52 as +530, 45 as seconds, 3600 as 01:00:00,
        // battery 280 as hundredths of a volt. The Options value has the 0x08 bit that makes the
        // start time print, but not 0x10, so the stop time reads "Parameter not set".
        l.Set({{Zone, 0x52}, {Interval, 45}, {StartDelay, 3600}, {Options, 0x48},
               {StartClock, ClockAt(2024, 3, 5, 10, 0)}, {Battery, 280}, {Records, 1000}});
        const QStringList expected = {
            "Device Name:\t\t|\td4UveRo",
            "Device Type:\t\t|\tSingle use Int.Temp.",
            "Serial Number:\t\t|\tAB123456",
            "Time Zone\t\t\t|\tGMT:+530 ",
            "Firmware Version:\t|\t4.03B",
            "Software Version:\t|\t1.26.14",
            "Trip Number:\t\t|\t1",
            "Trips Remaining:\t\t|\tMultiple",
            "Temp. Unit:\t\t\t|\tCelsius",
            "Temp. Range:\t\t|\t-40 to +80°C",
            "Battery:\t\t\t|\t2.80V -  75%",
            "Total Records:\t\t|\t1000",
            "Sampling Rate:\t\t|\t45 sec",
            "Start Delay:\t\t|\t01:00:00",
            "Start Time:\t\t\t|\t05/03/24 10:00",
            "Stop Time:\t\t\t|\tParameter not set",
        };
        // Whole rows are compared, tabs and trailing spaces included. The tabs differ from label
        // to label, and the other row tests look at the value cell alone.
        QCOMPARE(l.Rows(), expected);
    }

    void specificationRow_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QVariant>("patches");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        // Zero-based places in the list of 16 rows, in the order specificationRowsOfQ4Lcd spells
        // out. A row put in or taken out moves the numbers after it.
        const int battery = 10, remaining = 7, records = 11, zone = 3, type = 1, start = 14, range = 9;

        // battery bands as the full reports print them: 2.60 V to 3.00 V for q4Lcd
        // and q4Mu, 2.30 V to 3.00 V for q4LcdMu
        for (const int family : {17, 16, 18}) {
            const bool mu = family == 18;
            // Either side of a band's edge is covered: 2.90 V still reads 100% and 2.89 V reads
            // 75%. At 2.60 V the families part, 50% for q4LcdMu against 25% for the others, as its
            // scale reaches down to 2.30 V. The percentage is padded to three places, hence the
            // extra spaces.
            const QList<std::pair<int, QString>> cases = {
                {300, "3.00V - 100%"}, {312, "3.12V - 100%"},
                {299, "2.99V - 100%"}, {290, "2.90V - 100%"},
                {289, "2.89V -  75%"},
                {260, mu ? "2.60V -  50%" : "2.60V -  25%"},
                {265, mu ? "2.65V -  50%" : "2.65V -  25%"},
                {229, "2.29V -   0%"}, {0, "0.00V -   0%"}};
            // The arguments after the patches mean: channel count as decoded, language 3
            // (English), Celsius.
            for (const auto &c : cases)
                AddRow(qPrintable(QStringLiteral("battery %1 family %2").arg(c.first).arg(family)), family, {}, false,
                       {{Battery, c.first}}, -1, 3, true, battery, c.second);
        }
        // trips: no limit, a count left, a trip number past its limit
        for (const int family : {17, 16, 18}) {
            // A trip limit of 0xFFFF stands for no limit, whatever the trip number.
            AddRow(qPrintable(QStringLiteral("no trip limit %1").arg(family)), family, {}, false,
                   {{Trip, 3}, {TripLimit, 0xFFFF}}, -1, 3, true, remaining, "Multiple");
            // The limit less the trip number: 10 - 3 = 7.
            AddRow(qPrintable(QStringLiteral("trips left %1").arg(family)), family, {}, false,
                   {{Trip, 3}, {TripLimit, 10}}, -1, 3, true, remaining, "7");
            // 10 - 12 would be negative; the row stops at 0.
            AddRow(qPrintable(QStringLiteral("past the limit %1").arg(family)), family, {}, false,
                   {{Trip, 12}, {TripLimit, 10}}, -1, 3, true, remaining, "0");
        }
        // records: per channel for the multi-use families, the count for q4Lcd
        AddRow("q4LcdMu 1000 over 2 channels", 18, {}, false, {{Records, 1000}}, 2, 3, true, records, "500");
        AddRow("q4Mu 1000 over 2 channels", 16, {}, false, {{Records, 1000}}, 2, 3, true, records, "500");
        // The division drops the remainder: 1001 records over 2 channels print as 500.
        AddRow("q4LcdMu 1001 over 2 channels", 18, {}, false, {{Records, 1001}}, 2, 3, true, records, "500");
        // With no channels there is nothing to divide by, so the cell stays empty while its row
        // remains.
        AddRow("q4LcdMu channel count 0", 18, {}, false, {{Records, 1000}}, 0, 3, true, records, "");
        AddRow("q4Mu channel count 0", 16, {}, false, {{Records, 1000}}, 0, 3, true, records, "");
        // A q4Lcd prints the record count as it stands, so neither 2 nor 0 channels change it.
        AddRow("q4Lcd count whatever the channels", 17, {}, false, {{Records, 1000}}, 2, 3, true, records, "1000");
        AddRow("q4Lcd channel count 0", 17, {}, false, {{Records, 1000}}, 0, 3, true, records, "1000");
        // device types by model name and humidity bit
        AddRow("q4Lcd type", 17, {}, false, {}, -1, 3, true, type, "Single use Int.Temp.");
        AddRow("q4LcdMu humidity", 18, "q4LcdMuH", true, {}, -1, 3, true, type, "Multi-use Temp/Hum");
        // The humidity bit outranks the name: MuE alone would read as an external sensor, as the
        // MuE row without the bit shows.
        AddRow("q4LcdMu humidity bit on MuE", 18, "q4LcdMuE", false, {{HumidityByte, 0x04}}, -1, 3, true, type,
               "Multi-use Temp/Hum");
        AddRow("q4LcdMuE", 18, "q4LcdMuE", false, {}, -1, 3, true, type, "Multi-use Ext.Temp.");
        // The letter E counts as external only in q4LcdMuE; MuET contains it too, yet stays
        // internal.
        AddRow("q4LcdMuET is internal", 18, "q4LcdMuET", false, {}, -1, 3, true, type, "Multi-use Int.Temp.");
        AddRow("q4LcdMu", 18, "q4LcdMu", false, {}, -1, 3, true, type, "Multi-use Int.Temp.");
        // For a q4Mu the high-temperature models come before humidity, so a Kalder with a humidity
        // sensor still reads "High Temp.".
        AddRow("Kalder with humidity", 16, "q4MuKalder", true, {}, -1, 3, true, type, "Multi-use High Temp.");
        AddRow("HT", 16, "q4MuHT", false, {}, -1, 3, true, type, "Multi-use High Temp.");
        // A family 16 name without "Mu" is a single-use device, and humidity does not change that,
        // as the next row shows.
        AddRow("no Mu", 16, "q4", false, {}, -1, 3, true, type, "Single use Int.Temp.");
        AddRow("no Mu with humidity", 16, "q4H", true, {}, -1, 3, true, type, "Single use Int.Temp.");
        AddRow("q4MuH", 16, "q4MuH", true, {}, -1, 3, true, type, "Multi-use Int.Temp/Hum");
        AddRow("q4Mu humidity bit alone", 16, "q4Mu", false, {{HumidityByte, 0x04}}, -1, 3, true, type,
               "Multi-use Int.Temp/Hum");
        AddRow("q4Mu", 16, "q4Mu", false, {}, -1, 3, true, type, "Multi-use Int.Temp.");
        // time zones
        for (const int family : {17, 16, 18}) {
            // The expected texts show how the byte is made up. The high four bits are hours, the
            // low two bits quarter hours, 0x04 the minus sign and 0x08 daylight saving. So 0x52 is
            // 5 hours and 2 quarters, +530; 0x5C is 5 hours with both flags, -5 DST; 0x4B is 4
            // hours, 3 quarters and daylight saving, +445 DST.
            const QList<std::pair<int, QString>> zones = {
                {0, "GMT:+0 "}, {0x50, "GMT:+5 "}, {0x52, "GMT:+530 "}, {0x5C, "GMT:-5 DST "}, {0x4B, "GMT:+445 DST "}};
            for (const auto &z : zones)
                AddRow(qPrintable(QStringLiteral("zone 0x%1 family %2").arg(z.first, 0, 16).arg(family)), family, {},
                       false, {{Zone, z.first}}, -1, 3, true, zone, z.second);
        }
        // start time: year first for a q4LcdMu in Japanese only
        const QList<Patch> started = {{Options, 0x08}, {StartClock, ClockAt(2024, 3, 5, 10, 7)}};
        AddRow("q4LcdMu start in Japanese", 18, {}, false, started, -1, 9, true, start, "24/03/05 10:07");
        AddRow("q4LcdMu start in English", 18, {}, false, started, -1, 3, true, start, "05/03/24 10:07");
        AddRow("q4Mu start in Japanese", 16, {}, false, started, -1, 9, true, start, "05/03/24 10:07");
        AddRow("q4Lcd start in Japanese", 17, {}, false, started, -1, 9, true, start, "05/03/24 10:07");
        // 0x10 marks the stop time in the same way. It prints one row below the start,
        // independently of whether a start is set.
        AddRow("stop set, start not", 16, {}, false,
               {{Options, 0x10}, {StopClock, ClockAt(2025, 12, 31, 23, 59)}}, -1, 3, true, start + 1,
               "31/12/25 23:59");
        // Valid clock bytes are not enough: only the stop bit is on, so the start row ignores
        // them.
        AddRow("start not set", 18, {}, false, {{Options, 0x10}, {StartClock, ClockAt(2024, 3, 5, 10, 7)}}, -1, 3,
               true, start, "Parameter not set");
        // range in either unit
        for (const int family : {17, 16, 18}) {
            // Both ends are converted: -40 °C is -40 °F as well, and 80 * 9 / 5 + 32 = 176. A
            // positive end carries its plus sign.
            AddRow(qPrintable(QStringLiteral("Fahrenheit %1").arg(family)), family, {}, false,
                   {{RangeLow, -40}, {RangeHigh, 80}}, -1, 3, false, range, "-40 to +176°F");
            AddRow(qPrintable(QStringLiteral("Celsius %1").arg(family)), family, {}, false,
                   {{RangeLow, -40}, {RangeHigh, 80}}, -1, 3, true, range, "-40 to +80°C");
        }
        // The range the model is certified over, whatever the header's range
        // fields hold: the one the footer and the statements of accuracy state.
        AddRow("header range of another model", 17, {}, false, {{RangeLow, -25}, {RangeHigh, 1}}, -1, 3, false,
               range, "-40 to +176°F");
        AddRow("HT model, Celsius", 16, "q4MuHT", false, {{RangeLow, -40}, {RangeHigh, 80}}, -1, 3, true, range,
               "-40 to +125°C");
        // 125 * 9 / 5 + 32 = 257. No range is patched into the header here, so the model name
        // alone settles it.
        AddRow("HT model, Fahrenheit", 16, "q4MuHT", false, {}, -1, 3, false, range, "-40 to +257°F");
        AddRow("cryogenic probe model", 18, "q4LcdMuC", false, {}, -1, 3, true, range, "-200 to +130°C");
    }
    void specificationRow()
    {
        QFETCH(int, family);
        QFETCH(QByteArray, model);
        QFETCH(bool, humidity);
        QFETCH(QVariant, patches);
        QFETCH(int, channels);
        QFETCH(int, language);
        QFETCH(bool, celsius);
        QFETCH(int, row);
        QFETCH(QString, value);
        Logger l(family, model, humidity);
        l.Set(patches.value<QList<Patch>>());
        // The count goes straight into the record, past the header. -1 leaves the decoded one,
        // while 0 is a real case and must get through.
        if (channels >= 0)
            l.logger.channelCount = channels;
        ReportFixture::SetLanguage(&l.app, language);
        l.app.m_settings.modeCelsius = celsius;
        const QStringList rows = l.Rows();
        // Checked first because at(row) must not reach past the end; an unsupported logger gives
        // an empty list.
        QCOMPARE(rows.size(), 16);
        QCOMPARE(ValueCell(rows.at(row)), value);
    }

    // The untranslated "Multiple" of a q4Mu and the separators of the rows that
    // differ between families.
    void specificationSeparators()
    {
        for (const int family : {16, 18}) {
            Logger l(family);
            // Nothing is patched, so the serial numbers, firmware versions and unlimited trips are
            // those of the fixture's own headers.
            const QStringList rows = l.Rows();
            QCOMPARE(rows.at(7), QStringLiteral("Trips Remaining:\t\t|\tMultiple"));
            QCOMPARE(rows.at(4), QStringLiteral("Firmware Version:\t|\t") + (family == 16 ? "4.02A" : "2.05A"));
            QCOMPARE(rows.at(2), QStringLiteral("Serial Number:\t\t|\t") + (family == 16 ? "4M123456" : "XJ9A1234"));
        }
    }

    // Header texts are read within their fields and never split or restyle a cell;
    // an erased header gives a page of its own values without a crash.
    void specificationHostileAndErased()
    {
        Logger l(16);
        // The model carries both a bar, which separates the cells of a row, and a [R] tag, which
        // would restyle one. The serial number fills all 17 bytes of its field, so only the
        // field's length can end the text.
        l.Set({{Model, QByteArray("a|b[R]x\0", 8)}, {Serial, QByteArray(17, 'S')}});
        // The serial field has no NUL: the text ends with the field, not in the description.
        const QStringList rows = l.Rows();
        // The single bar left is the row's own separator; one from the model name would split the
        // row into three cells.
        QCOMPARE(rows.at(0).count(QLatin1Char('|')), 1);
        QCOMPARE(ValueCell(rows.at(2)), QString(17, QLatin1Char('S')));
        QVERIFY(!rows.at(0).contains(QLatin1String("[R]")));

        Logger erased(18);
        // All bytes 0xFF stand for an erased header. Every field is then at its maximum and every
        // option bit is on.
        erased.driver->Vexlo.fill(char(0xFF));
        const QStringList e = erased.Rows();
        QCOMPARE(e.size(), 16);
        // 0xFF by the zone scheme: 15 hours, 3 quarters, minus and daylight saving.
        QCOMPARE(ValueCell(e.at(3)), QStringLiteral("GMT:-1545 DST "));
        // The erased trip limit is 0xFFFF, the same value as no limit.
        QCOMPARE(ValueCell(e.at(7)), QStringLiteral("Multiple"));
        // 0xFFFF is 65535 hundredths of a volt. The voltage is printed as stored, while the
        // percentage stops at 100.
        QCOMPARE(ValueCell(e.at(10)), QStringLiteral("655.35V - 100%"));
        // The start bit is on, so the row does not say "Parameter not set"; with no date to print
        // the cell is empty.
        QCOMPARE(ValueCell(e.at(14)), QString());  // the clock forms no date
        CPdf pdf(&erased.app);
        QVERIFY(pdf.CreateHeatReport(&erased.logger, QString(), Path("erased.pdf")));
        ReportFixture::CheckPages(Path("erased.pdf"), 1);
    }

    // A uTote or Q5 document has no rows and no graph; a record without its driver neither.
    void otherFamiliesGetThePageOnly()
    {
        Logger tote(33);
        // The box's heading and the fixed protocol text do not depend on the rows, so the page is
        // still written and keeps both.
        QVERIFY(tote.Rows().isEmpty());
        CPdf pdf(&tote.app);
        QVERIFY(pdf.CreateHeatReport(&tote.logger, QString(), Path("utote.pdf")));
        ReportFixture::CheckPages(Path("utote.pdf"), 1);
        const QString text = PdfText(Path("utote.pdf"));
        QVERIFY(text.contains(QLatin1String("Specification & Configuration")));
        QVERIFY(!text.contains(QLatin1String("Device Name:")));
        QVERIFY(!text.contains(QLatin1String("Description:")));
        QVERIFY(text.contains(QLatin1String("Cleaning to Prevent the Flu")));

        // A bare record with only its type set: the page must come out without touching a driver.
        loggerStruct q5;
        q5.loggerType = 32;
        QVERIFY(pdf.CertificateSpecificationRows(&q5).isEmpty());
        QVERIFY(pdf.CreateQualityReport(&q5, QString(), Path("q5.pdf")));
        ReportFixture::CheckPages(Path("q5.pdf"), 1);

        Logger lcd(17);
        // The record says q4LcdMu while the driver holds a q4Lcd header. Reading one layout as the
        // other would give wrong values, so no rows come back.
        lcd.logger.loggerType = 18;  // a record whose driver is of another family
        QVERIFY(lcd.Rows().isEmpty());
    }

    // The heat-treatment report: boxes, link strip, URI, fonts, texts and page.
    void heatReportPage_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("q4Lcd") << 17;
        QTest::newRow("q4LcdMu") << 18;
        QTest::newRow("q4Mu") << 16;
    }
    void heatReportPage()
    {
        QFETCH(int, family);
        Logger l(family);
        l.logger.description = QStringLiteral("Freezer 7");
        const QString path = Path(QStringLiteral("heat%1.pdf").arg(family));
        {
            // The inner scope destroys the CPdf before the file is examined.
            CPdf pdf(&l.app);
            QVERIFY(pdf.CreateHeatReport(&l.logger, QStringLiteral("any,history"), path));
        }
        ReportFixture::CheckPages(path, 1);
        const QByteArray raw = ReadAll(path);
        // The page content is compressed, so the drawing operators can only be searched in the
        // expanded copy made next.
        QVERIFY(raw.contains("/FlateDecode"));

        const QByteArray content = ExpandedContent(path);
        // Numbers are x, y, width and height in PDF points with y counted upwards, so the negative
        // height draws down from the top edge: 572 - 142 = 430. The box ends at x = 350, 7 points
        // left of the protocol box.
        QVERIFY(content.contains("135 572 215 -142 re"));      // specification box
        QVERIFY(content.contains("357 572 400 -142 re"));      // protocol box
        QVERIFY(content.contains("35 422 722 -380 re"));       // graph box
        // Blue 8-point text starting 4 points inside the protocol box, whose left edge is 357. The
        // font operator is optional in the pattern, as it need not be repeated when the font stays
        // the same.
        QVERIFY(QString::fromLatin1(content).contains(QRegularExpression(
            QStringLiteral("0 0 1 rg\\s+BT\\s+(/F\\d+ 8 Tf\\s+)?361 506 Td\\s+\\(Cleaning to Prevent the Flu\\) Tj"))));
        // The graph box ends at 422 - 380 = 42, so this baseline lies 10 points below it.
        QVERIFY(content.contains("39 32 Td"));                 // accuracy sentence
        QVERIFY(content.contains("(Vexlo Virus Heat Treat Protocol    File Created: 25/06/01 12:00:00) Tj"));

        const QString qdf = QString::fromLatin1(ReadAll(path + QStringLiteral(".qdf")));
        // The clickable strip runs over the protocol box's full width, 357 to 757, and is 8 points
        // high around the text's baseline at 506. The patterns allow any white space between the
        // numbers.
        QVERIFY2(qdf.contains(QRegularExpression(QStringLiteral("/Rect \\[\\s*357\\s+504\\s+757\\s+512\\s*\\]"))),
                 "link strip");
        // A border of width 0 keeps viewers from drawing a frame around the link.
        QVERIFY(qdf.contains(QRegularExpression(QStringLiteral("/Border \\[\\s*0\\s+0\\s+0\\s*\\]"))));
        // The comparison with a one-element list also asserts that the link appears only once.
        QCOMPARE(LinkUris(path).filter(QStringLiteral("cleaning")),
                 QStringList{"https://www.cdc.gov/flu/resource-center/images/multi-language-pdfs/"
                             "contamination_cleaning_english_508.pdf"});

        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        // The space after "Courier" matters: it ends the name in the tool's table, so Courier-Bold
        // cannot pass for the regular font.
        for (const char *font : {"Courier-Bold", "Courier ", "Times-Italic"})
            QVERIFY2(fonts.contains(QLatin1String(font)), font);

        const QString text = PdfText(path);
        // pdftotext pads and breaks lines to mimic the layout. simplified() reduces each run of
        // white space to one space on both sides, so a text wrapped over two lines still matches.
        for (const char *expected :
             {"Vexlo Virus Heat Treat Protocol    File Created: 25/06/01 12:00:00", "Specification & Configuration",
              "We are conscious of the global hardships this pandemic has caused and so we have",
              "167°F [75°C] we will be implementing a heat treatment to every batch of loggers",
              "Heat Treatment has been performed for the affirmed batch of loggers.",
              "Cleaning to Prevent the Flu", "Description: Freezer 7"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(expected).simplified()), expected);
        // The model's accuracy: ±0.2 °C for the q4LcdMu, ±0.3 °C for the others here.
        const bool fine = family == 18;
        const QString sentence = QStringLiteral("This %1 with an accuracy of +/-%2°C from -40°C to +80°C (+/-%3°F "
                                                "from -40°F to +176°F) and a resolution of 0.01°C (°F) has been "
                                                "tested in the environmental chamber of Vexlo.")
                                     .arg(l.logger.modelName, fine ? QStringLiteral("0.2") : QStringLiteral("0.3"),
                                          fine ? QStringLiteral("0.4") : QStringLiteral("0.6"));
        QVERIFY2(text.simplified().contains(sentence), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Device Name:")));
        QVERIFY(text.contains(QLatin1String("(p.1)")));
    }

    // The three certificates of a logger state the same range and accuracy,
    // those of its model: the heat-treatment report's range row and footer
    // sentence, the statement of accuracy of the logger and of its lot
    // (pdftotext of each file).
    void accuracyAgreesOnEveryCertificate_data()
    {
        // Accuracy goes by model and not by family: humidity brings a q4Mu from 0.3 to 0.2 but a
        // q4LcdMu from 0.2 to 0.3, and HT, Kalder and the C probe have ranges of their own.
        QTest::addColumn<int>("family");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("accuracy");
        QTest::newRow("q4Lcd d4UveRo") << 17 << QByteArray("d4UveRo") << -40 << 80 << "0.3";
        QTest::newRow("q4Lcd q4LcdC") << 17 << QByteArray("q4LcdC") << -40 << 80 << "0.3";
        QTest::newRow("q4Mu") << 16 << QByteArray("q4Mu") << -40 << 80 << "0.3";
        QTest::newRow("q4MuH") << 16 << QByteArray("q4MuH") << -40 << 80 << "0.2";
        QTest::newRow("q4MuHT") << 16 << QByteArray("q4MuHT") << -40 << 125 << "0.2";
        QTest::newRow("Kalder") << 16 << QByteArray("Kalder") << -40 << 125 << "0.2";
        QTest::newRow("q4LcdMu") << 18 << QByteArray("q4LcdMu") << -40 << 80 << "0.2";
        QTest::newRow("q4LcdMuH") << 18 << QByteArray("q4LcdMuH") << -40 << 80 << "0.3";
        QTest::newRow("q4LcdMuC") << 18 << QByteArray("q4LcdMuC") << -200 << 130 << "0.5";
    }
    void accuracyAgreesOnEveryCertificate()
    {
        QFETCH(int, family);
        QFETCH(QByteArray, model);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, accuracy);
        // For family 17 the logger is made with the fixture's default model; the name under test
        // goes into the header just below.
        Logger l(family, family == 17 ? QByteArray() : model);
        // The name is filled up with NULs to the 17 bytes of the field, so no letters of an
        // earlier, longer name remain behind it.
        l.Set({{Model, model + QByteArray(17 - model.size(), '\0')}});
        // Decodes the patched header into the record again. The statements below are given the
        // record's modelName, so it must agree with the header before they are written.
        l.driver->CopyToLog(&l.logger);
        QCOMPARE(l.logger.modelName, QString::fromLatin1(model));
        l.app.m_settings.modeCelsius = true;
        const QString heat = Path(QStringLiteral("agree-heat-%1.pdf").arg(QString::fromLatin1(model)));
        const QString single = Path(QStringLiteral("agree-single-%1.pdf").arg(QString::fromLatin1(model)));
        const QString lot = Path(QStringLiteral("agree-lot-%1.pdf").arg(QString::fromLatin1(model)));
        {
            CPdf pdf(&l.app);
            QVERIFY(pdf.CreateHeatReport(&l.logger, QString(), heat));
        }
        {
            CPdf pdf(&l.app);
            QVERIFY(pdf.CreateStatement(l.logger.modelName, l.logger.serialNumber, QStringLiteral("01/06/2025"),
                                        single, l.logger.firmwareVersion));
        }
        {
            CPdf pdf(&l.app);
            // The lot takes its serial numbers as one comma-separated text, here two of them with
            // a comma after the last.
            QVERIFY(pdf.CreateStatementLot(l.logger.modelName, l.logger.serialNumber + QStringLiteral(",4M800001,"),
                                           QStringLiteral("01/06/2025"), lot, l.logger.firmwareVersion));
        }
        // Adds the plus sign the certificates print; negative numbers bring their own sign.
        const auto sign = [](int degrees) {
            return degrees > 0 ? QStringLiteral("+%1").arg(degrees) : QString::number(degrees);
        };
        const QString range = QStringLiteral("%1°C to %2°C").arg(sign(low), sign(high));

        const QString heatText = PdfText(heat).simplified();
        // The range row gives the unit once, after the upper end, as in "-40 to +80°C", while the
        // sentence and the statements repeat it at both ends.
        QVERIFY2(heatText.contains(QStringLiteral("Temp. Range: %1 to %2°C").arg(low).arg(sign(high))),
                 qPrintable(heatText));
        QVERIFY2(heatText.contains(QStringLiteral("with an accuracy of +/-%1°C from %2").arg(accuracy, range)),
                 qPrintable(heatText));
        const qsizetype footer = heatText.indexOf(QLatin1String("with an accuracy"));
        QString lines = QStringLiteral("heat: %1").arg(heatText.mid(footer, 90));
        static const QRegularExpression accuracies(QStringLiteral("±(\\d\\.\\d)°C"));
        static const QRegularExpression ranges(QStringLiteral("(-?\\d+)°C to (\\+\\d+)°C"));
        for (const QString &path : {single, lot}) {
            const QString text = PdfText(path);
            QStringList found;
            for (auto it = accuracies.globalMatch(text); it.hasNext();)
                found << it.next().captured(1);
            // A statement may give its accuracy in several places. With repeats removed, one entry
            // must be left: an empty list means it is missing, two mean the document contradicts
            // itself.
            found.removeDuplicates();
            QCOMPARE(found, QStringList{accuracy});
            QStringList stated;
            for (auto it = ranges.globalMatch(text); it.hasNext();)
                stated << it.next().captured();
            // Here the whole match is kept and not one group, so both ends of the range and their
            // signs are compared.
            stated.removeDuplicates();
            QCOMPARE(stated, QStringList{range});
            lines += QStringLiteral(" | %1: %2 ±%3°C").arg(path == single ? "single" : "lot", range, accuracy);
        }
        // Prints what the three files state next to each other, so the log shows the agreement
        // even when the test passes.
        qInfo().noquote() << QString::fromLatin1(model) << lines;
    }

    // Chinese and Japanese: the translated texts in the CJK fonts, the fixed
    // English texts still in Courier.
    void heatReportCjk_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::newRow("Chinese") << 0 << "SimSun";
        QTest::newRow("Japanese") << 9 << "MS-Mincho";
    }
    void heatReportCjk()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        Logger l(18);
        ReportFixture::SetLanguage(&l.app, language);
        const QString path = Path(QStringLiteral("cjk%1.pdf").arg(language));
        CPdf pdf(&l.app);
        QVERIFY(pdf.CreateHeatReport(&l.logger, QString(), path));
        ReportFixture::CheckTranslated(path, language);
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QVERIFY2(fonts.contains(font), qPrintable(fonts));
        // The trailing space again tells plain Courier from Courier-Bold.
        QVERIFY(fonts.contains(QLatin1String("Courier ")));
        QVERIFY(PdfText(path).contains(QLatin1String("Cleaning to Prevent the Flu")));
    }

    // The q4Lcd certificate's graph prints its dates year first in Japanese,
    // as its axis caption says.
    void heatReportGraphDates_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QByteArray>("other");
        // Both orders of 5 March 2024 are listed, the one that must appear and the one that must
        // not. Only Japanese turns to year first.
        QTest::newRow("English") << 3 << QByteArray("05/03/24") << QByteArray("24/03/05");
        QTest::newRow("Chinese") << 0 << QByteArray("05/03/24") << QByteArray("24/03/05");
        QTest::newRow("Japanese") << 9 << QByteArray("24/03/05") << QByteArray("05/03/24");
    }
    void heatReportGraphDates()
    {
        QFETCH(int, language);
        Logger l(17);
        ReportFixture::SetLanguage(&l.app, language);
        const QString path = Path(QStringLiteral("dates%1.pdf").arg(language));
        CPdf pdf(&l.app);
        QVERIFY(pdf.CreateHeatReport(&l.logger, QString(), path));
        // The expanded content is put back between the stream keywords it has inside a PDF file,
        // and the texts drawn on the page come out one by one.
        const QList<QByteArray> shown = PdfCheck::ShownTexts("stream\n" + ExpandedContent(path) + "endstream");
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, other);
        QVERIFY(shown.contains(date));
        // Finding the right order is not enough, since one label in the other order would leave
        // the graph mixed.
        QVERIFY(!shown.contains(other));
    }

    // A hostile description stays one title; hostile header texts stay in their cells.
    void hostileTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("path") << "../../x";
        QTest::newRow("bar") << "a|b";
        QTest::newRow("tag") << "[R]x";
    }
    void hostileTexts()
    {
        QFETCH(QString, text);
        Logger l(17);
        l.logger.description = text;
        // The NUL ends the name inside its field. The same text goes into the description, the
        // header and the report's second argument, so each way onto the page meets it.
        l.Set({{Model, text.toUtf8() + '\0'}});
        const QString path = Path(QStringLiteral("hostile.pdf"));
        CPdf pdf(&l.app);
        QVERIFY(pdf.CreateHeatReport(&l.logger, text, path));
        ReportFixture::CheckPages(path, 1);
        const QString shown = PdfText(path);
        // The text must be printed letter for letter: neither cut at the bar nor robbed of its
        // tag.
        QVERIFY2(shown.contains(QStringLiteral("Description: ") + text), qPrintable(shown));
        // escape() makes the bar and the brackets match literally, and the white space required
        // after the name shows that nothing is left hanging on to it.
        QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("Device Name:\\s+")
                                                   + QRegularExpression::escape(text) + QStringLiteral("\\s"))),
                 qPrintable(shown));
    }

    // Channel count 0 still draws the page.
    void channelCountZero()
    {
        // The humidity sensor is on, so the zero channel count contradicts the header, and the
        // quality report must cope with a record that has nothing to plot.
        Logger l(18, QByteArray(), true);
        l.logger.channelCount = 0;
        const QString path = Path(QStringLiteral("zero.pdf"));
        CPdf pdf(&l.app);
        QVERIFY(pdf.CreateQualityReport(&l.logger, QString(), path));
        ReportFixture::CheckPages(path, 1);
    }

    // A path that cannot be written: false, no file, the earlier file intact.
    void unwritablePath_data()
    {
        QTest::addColumn<bool>("quality");
        QTest::newRow("quality") << true;
        QTest::newRow("heat") << false;
    }
    void unwritablePath()
    {
        QFETCH(bool, quality);
        Logger l(16);
        QTemporaryDir dir;
        // The callback may be run for several paths, so it makes a fresh CPdf each time and hands
        // the report's own result back. The directory belongs to this test alone, so files of
        // other tests cannot disturb the check.
        ReportFixture::CheckUnwritable(dir.path(), [&](const QString &path) {
            CPdf pdf(&l.app);
            return quality ? pdf.CreateQualityReport(&l.logger, QString(), path)
                           : pdf.CreateHeatReport(&l.logger, QString(), path);
        });
    }
};

VEXLO_TEST_MAIN(TestCertificate)
#include "tst_certificate.moc"
