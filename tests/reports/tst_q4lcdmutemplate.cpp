// The q4LcdMu logger-side template written from headers built byte by byte: the
// template graph box of each page (keys, limit lines, marks, histogram, light),
// the printed rows of both pages, the field contract checked by an independent
// search (tests/reports/templatesearch.py) and a simulated logger, refused
// header texts, and the configure step that draws it.
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "documents/loggertemplate.h"
#include "loggers/q4lcdmuimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/engine/pdfdocument.h"
#include "reports/pdfcheck.h"
#include "reports/templatecheck.h"
#include "shared/loggerstruct.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

using namespace q4LcdMuHeader;

namespace {

using TemplateCheck::ReadAll;
using TemplateCheck::ShowsLoosely;
using TemplateCheck::Chinese;
using TemplateCheck::French;
using TemplateCheck::Japanese;
using TemplateCheck::TableTranslator;

// Labels the independent search must find on page 1, as untranslated source texts; contract() maps
// them through Labels() before use. They number 22, the same as the labelled entries fieldSearch()
// walks for page 1 when trips are limited (18 plus 4).
const char *const kPage1Sources[] = {"Battery:", "Total Records:", "EH:", "H:", "L:", "EL:", "Trip Number:",
                                     "Trips Remaining:", "Maximum Temperature:", "Status:", "Minimum Temperature:",
                                     "Trip Duration:", "Average Temperature:", "Time within Spec:",
                                     "Mean Kinetic Temp:", "Started Time:", "Active Bookmarks:", "Stopped Time:",
                                     "Started by:", "Memory Used:", "Stopped by:", "File Created at:"};
// Page 2 has no "Mean Kinetic Temp:" and no "Memory Used:" label. fieldSearch() leaves out records
// 40 and 52 for page 2 for the same reason, so a label added here has to be matched there.
const char *const kPage2Sources[] = {"Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:",
                                     "Trip Number:", "Trips Remaining:", "Maximum Humidity:", "Minimum Humidity:",
                                     "Average Humidity:", "Active Bookmarks:", "Trip Duration:", "Time within Spec:",
                                     "Started Time:", "Stopped Time:", "Started by:", "Stopped by:",
                                     "File Created at:"};

// The searched labels of a page as the test expects them drawn.
template <size_t N>
QStringList Labels(const char *const (&sources)[N], bool tripsRemaining, const QHash<QString, QString> &kept)
{
    // Builds the list in the order of the source array. The page-size template parameter N lets
    // one function serve both arrays without a separate count that could fall out of step.
    QStringList labels;
    for (const char *source : sources) {
        const QString key = QString::fromLatin1(source);
        // With maxTrip at 0xFFFF the logger has no trip count to fill in: a two-page template
        // prints "Trips Remaining: Multiple" and the one-page row expects no such label. Searching
        // for a field behind it would then fail, so the label is dropped.
        if (key == QLatin1String("Trips Remaining:") && !tripsRemaining)
            continue;
        // kept holds just the labels that are drawn differently from their source; a label not in
        // it is expected unchanged. With an empty hash the result is the source list itself.
        labels << kept.value(key, key);
    }
    return labels;
}

}  // namespace

// Each slot with a _data twin runs once per row. All output goes to one temporary folder, and rows
// of a slot reuse the same file name, so a slot that checks that nothing was written must first
// remove what an earlier row left.
class TestQ4LcdMuTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A logger, its driver and the application around them, set up from one header image. Write()
    // has to run before Snippets() or a field search, because drawing the template is what gives
    // the driver its graph keys.
    struct Template : TemplateCheck::DriverTemplate<Cq4LcdMu> {
        explicit Template(const QByteArray &image)
        {
            // The image goes into the driver first, since CopyQ4Lcd2Log fills the logger struct
            // from the driver. The report serial number is set after that copy so that it stands
            // whatever the copy put there.
            UseDefaultColours();
            Q4LcdMuImage::Load(driver.get(), image);
            driver->CopyQ4Lcd2Log(&logger);
            // Differs on purpose from the XJ9A1234 that the footers print from the header, so
            // footers() can tell which of the two serials a link uses: the certificate link
            // carries XJ9A1234, the statement of accuracy link XJ6A1234.
            logger.reportSerialNumber = QStringLiteral("XJ6A1234");
            RecordFor(7);
        }
        QString Write(const QString &path)
        {
            // A new CPdf for each call, so no drawing state passes from one template to the next.
            // The result is the error text; an empty string means the template was written.
            CPdf pdf(&app);
            pdf.Create_q4LcdMuPdf(&logger, path);
            return pdf.TemplateError();
        }
        QStringList Snippets(int page) const
        {
            // The order curve, histogram bar, bookmark is a contract: it is the order
            // DrawGraphBox_q4LcdMu returns its keys in, and fieldSearch() picks the bar with at(1)
            // and the bookmark with at(2).
            const Cq4LcdMu &d = *driver;
            return page == 0 ? QStringList{d.m_curveSnippet, d.m_histBarSnippet, d.m_bookmarkSnippet}
                             : QStringList{d.m_curveSnippet2, d.m_histBarSnippet2, d.m_bookmarkSnippet2};
        }
    };

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    static QString Text(const QString &path) { return TemplateCheck::RawText(path); }
    // The template of t written in the unit, user administration and language
    // (with the test's translations); then, still translated, after(). Its error.
    static QString WriteConfigured(Template *t, const QString &path, bool celsius, int userAdmin, int language,
                                   const std::function<void()> &after = {})
    {
        // Settings and login come before the drawing because the template depends on them: the
        // unit changes the printed values, and user administration replaces the device and range
        // rows by "Configured by: J.Smith".
        t->app.m_settings.modeCelsius = celsius;
        t->app.m_settings.modeUAEnable = userAdmin;
        t->LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        // after() runs inside the same language scope as the drawing. A field search must see the
        // same translations as the drawn labels, or it would look for texts that are not on the
        // page.
        return TemplateCheck::InLanguage(&t->app, language,
                                         TemplateCheck::Translations(language),
                                         [&] { return t->Write(path); }, after);
    }
    // One content stream for each page, in page order, so value(0) is page 1.
    static QList<QByteArray> Pages(const QString &path) { return PdfCheck::ContentStreams(ReadAll(path)); }

    // The independent search and the simulated logger over the template's pages;
    // empty when every check holds.
    static QString Search(const QString &path, const QList<QStringList> &labels, const QList<QStringList> &snippets,
                          bool hex, bool humidity)
    {
        // The numbers are the value marks of each page: 13 on a temperature page (GY0 to GYC) and
        // 11 on a humidity page (GY0 to GYA). The second one matters just when labels and snippets
        // hold a second page.
        return TemplateCheck::SearchPages(path, QStringLiteral("q4LcdMu"), labels, snippets, {13, humidity ? 11 : 13},
                                          hex);
    }

private slots:
    // The expected texts take 1 June 2024 as today, for example "Configured on: 01Jun2024" in
    // rows_data() and the due dates in calibrationDue_data().
    void initTestCase()
    {
        TemplateCheck::Begin();
    }
    // Puts the clock back once the last slot has run, so a changed time does not outlive these
    // tests.
    void cleanupTestCase() { Clock::Reset(); }

    // The graph box of one page drawn alone: its keys, limit lines, value marks,
    // histogram, axis title and light curve.
    void graphBox_data()
    {
        // The columns are filled by position with <<, so a new column must be added at the same
        // place in each row below.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QList<int>>("light");  // status bit 27 with the light range
        QTest::addColumn<QStringList>("keys");
        // The title as it stands in the content stream, with octal escapes: \260 is the degree
        // sign and \045 the percent sign.
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("valueMarks");
        QTest::addColumn<int>("bars");
        // Keys in the order curve, bar, bookmark. The curve starts at (135, 404), 312 points above
        // the base line at y 92. The bar is x 110, y 95, width -60 (drawn to the left) and height
        // 10. The bookmark square of side 10 starts at (130, 399), which centres it on the curve's
        // start.
        const QStringList temperature = {"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"};
        // The humidity curve is 310 points high (402 - 92), which divides evenly into ten steps of
        // 31; 312 divides into twelve steps of 26. The bookmark moves down by the same 2 points,
        // from 399 to 397, and the bars are 12 high instead of 10.
        const QStringList humidity = {"135 402 m\n136 402 l\n", "110 95 -60 12 re\n", "130 397 10 10"};
        // The limit lines stand 1 to 4 points below the curve, whatever the range.
        QTest::newRow("-40 to +85") << "q4LcdMu" << -40 << 85 << 0 << QList<int>{} << temperature
                                    << QByteArray("Temperature \\260C") << 13 << 24;
        // The keys do not depend on the range: the driver searches for fixed texts, so -40 to +125
        // must give the same ones as -40 to +85.
        QTest::newRow("E model, range above 40") << "q4LcdMuE" << -40 << 125 << 0 << QList<int>{} << temperature
                                                 << QByteArray("Temperature \\260C") << 13 << 24;
        QTest::newRow("high 40 or less") << "q4LcdMu" << -40 << 30 << 0 << QList<int>{} << temperature
                                         << QByteArray("Temperature \\260C") << 13 << 24;
        // A range of zero width leaves nothing to scale by. The box must still come out with its
        // full set of marks, bars and keys.
        QTest::newRow("equal ends") << "q4LcdMu" << 5 << 5 << 0 << QList<int>{} << temperature
                                    << QByteArray("Temperature \\260C") << 13 << 24;
        // Channel 1 of an H model is the humidity page: 11 value marks and 20 bars, two bars for
        // each of the ten steps, as 24 bars are two for each of twelve.
        QTest::newRow("humidity page") << "q4LcdMuH" << 0 << 100 << 1 << QList<int>{} << humidity
                                       << QByteArray("Humidity \\045R.H.") << 11 << 20;
        // On an HT model channel 1 is a second temperature, so page 2 keeps the temperature layout
        // and just its title changes. That makes its keys equal to page 1's, which
        // indistinctGraphKeys() expects to be refused.
        QTest::newRow("HT model, page 2") << "q4LcdMuHT" << -40 << 85 << 1 << QList<int>{} << temperature
                                          << QByteArray("Ambient Temperature \\260C") << 13 << 24;
        // The model name does not begin with q4LcdMu here, yet the page must still take the HT
        // title.
        QTest::newRow("HT model, page 1") << "KalderHT" << -200 << 400 << 0 << QList<int>{} << temperature
                                          << QByteArray("External Temperature \\260C") << 13 << 24;
        // A fourth key, the start of the light curve, appears when the light bit is set. Its
        // height lies among the limit lines (403 to 400 on this page) and depends on the light
        // range: 402 for 0 to 240, 403 for 0 to 1000.
        QTest::newRow("light 0 to 240") << "q4LcdMuL" << -40 << 85 << 0 << QList<int>{0, 240}
                                        << temperature + QStringList{"135 402 m\n136 402 l\n"}
                                        << QByteArray("Temperature \\260C") << 13 << 24;
        QTest::newRow("light 0 to 1000") << "q4LcdMuL" << -40 << 85 << 0 << QList<int>{0, 1000}
                                         << temperature + QStringList{"135 403 m\n136 403 l\n"}
                                         << QByteArray("Temperature \\260C") << 13 << 24;
        // A light range of zero width, 7 to 7, starts at the same height as 0 to 240.
        QTest::newRow("light, equal ends") << "q4LcdMuL" << -40 << 85 << 0 << QList<int>{7, 7}
                                           << temperature + QStringList{"135 402 m\n136 402 l\n"}
                                           << QByteArray("Temperature \\260C") << 13 << 24;
        // The light curve belongs to page 1. On channel 1 the light bit must have no effect, so
        // three keys are expected although the range is set.
        QTest::newRow("light on the humidity page") << "q4LcdMuL" << 0 << 100 << 1 << QList<int>{0, 240}
                                                    << humidity << QByteArray("Humidity \\045R.H.") << 11 << 20;
    }
    void graphBox()
    {
        QFETCH(QString, model);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, channel);
        QFETCH(QList<int>, light);
        // The two status words differ in bit 27 alone (0x29000040 - 0x21000040 = 0x08000000), the
        // bit that turns the light curve on.
        Bytes image = Q4LcdMuImage::Header({}, model, light.isEmpty() ? 0x21000040 : 0x29000040);
        // The ends are stored as signed 16-bit values, low byte first.
        if (!light.isEmpty())
            image.I16LE(lightRangeLow, qint16(light.at(0))).I16LE(lightRangeHigh, qint16(light.at(1)));
        Template t(image);
        PdfDocument doc;
        CPdf pdf(&t.app);
        // The graph box is drawn here without Create_q4LcdMuPdf, so the handle, the page and both
        // fonts it draws with have to be set by hand first.
        pdf.m_pdf = doc.Handle();
        pdf.m_page = doc.AddPage();
        pdf.m_fontBold = doc.Font("Courier-Bold", "WinAnsiEncoding");
        pdf.m_fontRegular = doc.Font("Courier", "WinAnsiEncoding");
        int samples[600];
        const QStringList drawn = pdf.DrawGraphBox_q4LcdMu(&t.logger, 35, 422, 722, 380,
                                                            QStringLiteral("Description: x"), samples, 600, low, high,
                                                            channel, model);
        QFETCH(QStringList, keys);
        // The returned keys are what the driver will search for, so they are compared exactly,
        // line feeds included; the checks further down then look for them in the drawn page.
        QCOMPARE(drawn, keys);
        const QByteArray page = PdfCheck::ContentStreams(doc.Bytes()).value(0);
        // Drawn again, the same keys.
        PdfDocument again;
        pdf.m_page = again.AddPage();
        pdf.m_fontBold = again.Font("Courier-Bold", "WinAnsiEncoding");
        pdf.m_fontRegular = again.Font("Courier", "WinAnsiEncoding");
        // The same CPdf object is used again, so anything the first drawing left in it must not
        // shift the keys.
        QCOMPARE(pdf.DrawGraphBox_q4LcdMu(&t.logger, 35, 422, 722, 380, QStringLiteral("Description: x"), samples, 600,
                                          low, high, channel, model),
                 keys);
        // Takes the curve's height out of its key. "135 404 m\n136 404 l\n" split at blanks gives
        // "404" as the second word, so y is 404 and the limit lines are expected at 403, 402, 401
        // and 400.
        const QStringList words = keys.at(0).split(QLatin1Char(' '));
        const int y = words.at(1).section(QLatin1Char('\n'), 0, 0).toInt();
        // Limit lines HH to LL, then the light curve, then the curve.
        qsizetype at = 0;
        // For y = 404 and k = 1 the text is "135 403 m\n735 403 l\n": one line over the whole
        // plot, 600 points wide. Its far end, 735, is what separates it from a curve starting at
        // the same height, which goes on to 136.
        for (int k = 1; k <= 4; ++k) {
            const QByteArray line = QByteArray::number(135) + ' ' + QByteArray::number(y - k) + " m\n735 "
                                    + QByteArray::number(y - k) + " l\n";
            // The search starts at the previous line and must land beyond it, which proves the
            // drawing order and not just the presence of the four lines.
            QVERIFY2(page.indexOf(line, at) > at, line.constData());
            at = page.indexOf(line, at);
        }
        // More than three keys means the light key is there, at index 3.
        if (keys.size() > 3) {
            QVERIFY(page.indexOf(keys.at(3).toLatin1()) > at);
            // The sample curve must come after the light curve in the stream, because the field
            // search tells curves with similar starts apart by their order.
            QVERIFY(page.indexOf(keys.at(0).toLatin1()) > page.indexOf(keys.at(3).toLatin1()));
            // The light axis carries its own scale, 0 to 240 in steps of 20, thus 13 numbers,
            // whichever light range the header holds.
            for (int lux = 0; lux <= 240; lux += 20)
                QVERIFY2(page.contains("(" + QByteArray::number(lux) + ") Tj"), QByteArray::number(lux).constData());
            // The lowest tick of the right-hand axis, at the plot's base line y = 92.
            QVERIFY(page.contains("735 92 m\n740 92 l\n"));
        } else {
            // Without light the curve follows the limit lines directly, and the top number of the
            // light axis must not be drawn.
            QVERIFY(page.indexOf(keys.at(0).toLatin1()) > at);
            QVERIFY(!page.contains("(240) Tj"));
        }
        const qsizetype start = page.indexOf(keys.at(0).toLatin1());
        // 600 samples make one moveto and 599 linetos. The count runs from the curve's key to its
        // stroke operator, so the lines of other shapes do not enter it.
        QCOMPARE(page.mid(start, page.indexOf("S\n", start) - start).count(" l\n"), 599);
        // Value marks "GY%X " with the blank, histogram bars in one fill, eight bookmarks.
        QFETCH(int, valueMarks);
        QFETCH(int, bars);
        // %X writes 10 to 12 as A to C, which keeps each mark three characters long. On a humidity
        // page i = 11 and 12 must give a count of 0, so GYB and GYC are absent there.
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(page.count(QString::asprintf("(GY%X ) Tj", i).toLatin1()), i < valueMarks ? 1 : 0);
        // Word 3 of the bar key is its height: "110 95 -60 10 re" gives " -60 10 re". Leaving out
        // x and y lets one text match each bar, since they differ in position alone.
        const QByteArray bar = " -60 " + keys.at(1).section(QLatin1Char(' '), 3, 3).toLatin1() + " re\n";
        QCOMPARE(page.count(bar), bars);
        // All eight bookmark squares stand at the same origin in the template, so the single key
        // occurs eight times.
        QCOMPARE(page.count(keys.at(2).toLatin1() + " re"), 8);
        for (int k = 0; k <= 12; ++k) {
            // Placeholders state their own length: GT0xx008 is 8 characters long, the length
            // fieldSearch() later reads from the table for time and date marks.
            QCOMPARE(page.count(QString::asprintf("(GT%Xxx008) Tj", k).toLatin1()), 1);
            QCOMPARE(page.count(QString::asprintf("(GD%Xxx008) Tj", k).toLatin1()), 1);
        }
        QFETCH(QByteArray, title);
        QVERIFY2(page.contains("(" + title + ") Tj"), page.left(3000).constData());
        // The curve in the first or the second curve colour (127/0/127 and 0/180/0).
        const QByteArray colour = channel == 0 ? "0.49 0 0.49 RG\n" : "0 0.7 0 RG\n";
        // The colour must stand immediately before the curve, with at most a line width between
        // them. Any other operator in between would fail here.
        QVERIFY(page.left(start).endsWith(colour + "2 w\n") || page.left(start).endsWith(colour));
    }

    // The printed rows of both pages and their footers.
    void rows_data()
    {
        // shown and absent are not fetched in rows() itself; the shared check CheckRowShown() uses
        // them by column name, so the names must stay.
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // Header() gives a logger with one page, HumidityHeader() one with two.
        const Bytes one = Q4LcdMuImage::Header();
        const Bytes two = Q4LcdMuImage::HumidityHeader({});
        QTest::newRow("one page") << one.Data() << 0 << 1
                                  << QStringList{"Device Type: Multi-use Int.Temp.", "Temp. Range: -40 to +80°C",
                                                 "Conf. Trip Dur.: 007d 00h00m00s", "Trip Number: xx005",
                                                 "Firmware Version: 2.05A", "Start Time: Parameter not set"}
                                  << QStringList{"Configured by:", "Humidity", "Trips Remaining:"};
        QTest::newRow("two pages") << two.Data() << 0 << 2
                                   << QStringList{"Device Type: Multi-use Temp/Hum", "Hum. Range: 0 to +100 %RH",
                                                  "Maximum Humidity: xx0000000012", "Trips Remaining: Multiple",
                                                  "Type: Hum. Consecutive Total Out of Spec."}
                                   << QStringList{"Configured by:"};
        // User administration replaces rows and does not add to them: who configured the logger
        // and when takes the place of the device type and the ranges. The name is shortened to the
        // initial and the surname.
        QTest::newRow("user administration on") << two.Data() << 1 << 2
                                                << QStringList{"Configured by: J.Smith", "Configured on: 01Jun2024"}
                                                << QStringList{"Device Type:", "Temp. Range:", "Hum. Range:"};
        Bytes trips = Q4LcdMuImage::HumidityHeader({});
        // With a real trip limit the word "Multiple" gives way to a placeholder, xx005, five
        // characters that the logger can overwrite.
        trips.U16LE(maxTrip, 3);
        QTest::newRow("trips 3") << trips.Data() << 0 << 2 << QStringList{"Trips Remaining: xx005"}
                                 << QStringList{"Conf. Trip Dur.:", "Multiple"};
        Bytes set = Q4LcdMuImage::Header();
        // Writes one byte of the 32-bit status word, so the other bytes, with the light and
        // humidity bits, stay as Header() set them. The expected rows then show both clocks and
        // not "Parameter not set".
        set.U8(status, 0x58).U16LE(intTemp + alarmFlags, 0x0081).U8(zoneCode, 0x5E);
        set.Raw(startTime, Q4LcdMuImage::ClockBytes(QDateTime(QDate(2024, 6, 2), QTime(8, 30))));
        set.Raw(stopTime, Q4LcdMuImage::ClockBytes(QDateTime(QDate(2024, 6, 9), QTime(8, 30))));
        QTest::newRow("clocks, zone, a level set") << set.Data() << 0 << 1
                                                   << QStringList{"Start Time: 02Jun2024 08:30",
                                                                  "Stop Time: 09Jun2024 08:30", "GMT:-530 DST",
                                                                  "EH: +32.00°C 00:01:00 00:01:00 xx 012",
                                                                  "H: not set xx 012"}
                                                   << QStringList{};
        Bytes humidityLevels = Q4LcdMuImage::HumidityHeader({});
        // 0x0083 differs from the 0x0081 of the row above in bit 1, and the H level goes from "not
        // set" to a value with it; EH is set in both.
        humidityLevels.U16LE(intHum + alarmFlags, 0x0083);
        QTest::newRow("humidity levels") << humidityLevels.Data() << 0 << 2
                                         << QStringList{"EH: +90.00% 00:01:00", "H: +80.00% 00:01:00"}
                                         << QStringList{};
    }
    void rows()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, userAdmin);
        Template t(image);
        t.app.m_settings.modeUAEnable = userAdmin;
        t.LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        const QString path = Path(QStringLiteral("rows.pdf"));
        // An empty error is required before anything is read: otherwise the file of an earlier
        // row, under the same name, could be checked instead.
        QCOMPARE(t.Write(path), QString());
        QFETCH(int, pages);
        QCOMPARE(PdfCheck::PageCount(path), pages);
        // US Letter in landscape, in points: 11 x 72 = 792 and 8.5 x 72 = 612.
        QCOMPARE(PdfCheck::PageSize(path), QStringLiteral("792 x 612"));
        const QString text = Text(path);
        TemplateCheck::CheckRowShown(text);
        // A failed check inside a helper returns from the helper alone, not from this slot. The
        // flag has to be asked here, or the later checks would run on after the failure.
        if (QTest::currentTestFailed())
            return;
        // Each page with its number, its own summary and graph.
        for (int p = 1; p <= pages; ++p)
            QVERIFY(text.contains(QStringLiteral("(p.%1)").arg(p)));
        // Each page has its own summary with one "Stopped by:", while the mean kinetic temperature
        // is printed on page 1 alone.
        QCOMPARE(int(text.count(QStringLiteral("Stopped by:"))), pages);
        QCOMPARE(int(text.count(QStringLiteral("Mean Kinetic Temp:"))), 1);
        // The page content must stay uncompressed, because the keys and fields are found as plain
        // bytes in the file and later overwritten there.
        QVERIFY(!ReadAll(path).contains("/FlateDecode"));
        QVERIFY(TemplateCheck::QpdfClean(path));
    }

    // Footer links: certificate (serial or probe), statement of accuracy by firmware.
    void footers_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // A probe number set in the header adds a certificate link of its own. It is written as
        // eight hexadecimal digits, 0x1A2B giving 00001A2B, beside the link for the logger's
        // serial number.
        Bytes probe = Q4LcdMuImage::HumidityHeader({});
        probe.Text(strModel, "q4LcdMuTE", strModelLength).U8(intTemp, 0x48).U32LE(probeId, 0x1A2B);
        // A date is three bytes: day, month and year counted from 2000, here 1 January 2024.
        probe.U8(calDate, 1).U8(calDate + 1, 1).U8(calDate + 2, 24);
        QTest::newRow("probe link") << probe.Data()
                                    << QStringList{"/Vexlo/calCert/CalCert_00001A2B_Latest.pdf",
                                                   "/Vexlo/calCert/CalCert_XJ9A1234_Latest.pdf"}
                                    << QStringList{"#00001A2B", "#XJ9A1234",
                                                   "This q4LcdMuTE has an accuracy of ±0.2°C from -40°C to +80°C"}
                                    << QStringList{"Statement of accuracy"};
        // The same flags as the firmware 6 row but with major version 5: the accuracy sentence is
        // printed without any link, where version 6 adds the statement of accuracy.
        Bytes fw5 = Q4LcdMuImage::Header();
        fw5.U8(fwMajor, 5).U16LE(intTemp + alarmFlags, 0x00A0);
        QTest::newRow("statement, firmware 5") << fw5.Data() << QStringList{}
                                               << QStringList{"This q4LcdMu has an accuracy of ±0.2°C"}
                                               << QStringList{"Statement of accuracy", "traceable", "Calibration due:"};
        // The link carries the report serial XJ6A1234 while the visible text carries XJ9A1234, so
        // the row fails if the two are mixed up.
        Bytes fw6 = Q4LcdMuImage::HumidityHeader({});
        fw6.U8(fwMajor, 6).U16LE(intTemp + alarmFlags, 0x00A0);
        QTest::newRow("statement, firmware 6")
            << fw6.Data() << QStringList{"/Vexlo/2026/VexloStatementOfAccuracy_XJ6A1234.pdf"}
            << QStringList{"Statement of accuracy: #XJ9A1234",
                           "This q4LcdMuH has an accuracy of ±2.0%RH from 0%RH to 90%RH."}
            << QStringList{"traceable", "Calibration due:"};
        Bytes ntc = Q4LcdMuImage::Header();
        // The first byte of the temperature block selects the sensor, and with it the accuracy
        // printed: ±0.3°C up to +130°C instead of ±0.2°C up to +80°C.
        ntc.U8(intTemp, 0x02).U8(fwMajor, 6);
        QTest::newRow("NTC probe, no calibration date")
            << ntc.Data() << QStringList{"/Vexlo/2026/VexloStatementOfAccuracy_XJ6A1234.pdf"}
            << QStringList{"accuracy of ±0.3°C from -40°C to +130°C."} << QStringList{"traceable"};
    }
    void footers()
    {
        QFETCH(QByteArray, image);
        Template t(image);
        const QString path = Path(QStringLiteral("footer.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        TemplateCheck::CheckRowShown(text);
        if (QTest::currentTestFailed())
            return;
        // Compares the link targets in the file with the row's links column, which is empty for
        // firmware 5.
        TemplateCheck::CheckRowLinks(path);
    }

    void calibrationDue_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("red");  // -1: no due date printed
        // Today is 1 June 2024 for these rows. The due day itself already counts as due and is
        // printed in red; one day later is not.
        QTest::newRow("tomorrow") << 2 << 24 << 0;
        QTest::newRow("today") << 1 << 24 << 1;
        // A year byte of 0 means that no due date is stored, so neither label nor date may appear.
        QTest::newRow("year byte 0") << 1 << 0 << -1;
    }
    void calibrationDue()
    {
        QFETCH(int, day);
        QFETCH(int, year);
        QFETCH(int, red);
        Bytes image = Q4LcdMuImage::Header();
        // The month is fixed to 6, so day 2 and year 24 make 02Jun2024.
        image.U8(calDue, quint8(day)).U8(calDue + 1, 6).U8(calDue + 2, quint8(year));
        Template t(image);
        const QString path = Path(QStringLiteral("due.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QByteArray page = Pages(path).value(0);
        const qsizetype at = page.indexOf("(Calibration due:) Tj");
        // indexOf gives -1 when the label is not drawn, so this one comparison covers both the
        // rows with a date and the row without.
        QCOMPARE(at > 0, red >= 0);
        if (red < 0)
            return;
        // The fill colour is set shortly before the label, so the last 60 bytes ahead of it are
        // enough; looking further back could meet the red of another text.
        QCOMPARE(page.left(at).right(60).contains("1 0 0 rg"), red == 1);
        QVERIFY(Text(path).contains(day == 1 ? QStringLiteral("01Jun2024") : QStringLiteral("02Jun2024")));
    }

    // Fonts by interface language: Chinese keeps its CID fonts and every text of
    // the pages is a hexadecimal string; Japanese takes Courier in WinAnsi.
    void fonts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("fonts");
        // The blank after "Courier" keeps the entry from being satisfied by "Courier-Bold" in the
        // pdffonts listing.
        QTest::newRow("English") << 3 << QStringList{"Courier-Bold", "Courier ", "Times-Italic"};
        QTest::newRow("Japanese") << 9 << QStringList{"Courier-Bold", "Courier ", "Times-Italic"};
        QTest::newRow("Chinese") << 0 << QStringList{"SimHei", "SimSun"};
    }
    void fonts()
    {
        QFETCH(int, language);
        Template t(Q4LcdMuImage::HumidityHeader({}));
        t.app.m_settings.language = language;
        // The code table turns Chinese text into the bytes for its hexadecimal strings, so it is
        // loaded before the template is written.
        if (language == 0)
            t.app.InitChineseCodes();
        if (language == 9)
            t.app.InitJapaneseCodes();
        // The English row also runs under the Japanese translations, so its fonts have to follow
        // from the language setting and not from the texts.
        TableTranslator translator(language == 0 ? Chinese() : Japanese());
        QCoreApplication::installTranslator(&translator);
        const QString path = Path(QStringLiteral("fonts.pdf"));
        const QString error = t.Write(path);
        // Removed before the first check, because a failed QCOMPARE leaves the slot at once; the
        // error is kept in a variable for that reason.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        const QString listed = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QFETCH(QStringList, fonts);
        for (const QString &font : fonts)
            QVERIFY2(listed.contains(font), qPrintable(listed));
        QCOMPARE(listed.contains(QStringLiteral("MS-Mincyo")), false);
        for (const QByteArray &page : Pages(path)) {
            // Only the logo's customer name (Helvetica) stands in parentheses in Chinese.
            const int literal = int(page.count(") Tj"));
            // The two string forms exclude each other: in Chinese the three logo strings are the
            // only literal ones on a page and more than 100 are hexadecimal, in the other
            // languages there is no hexadecimal string at all.
            if (language == 0)
                QVERIFY2(literal == 3 && page.contains("(DAL) Tj") && page.count("> Tj") > 100,
                         page.left(2000).constData());
            else
                QCOMPARE(page.count("> Tj"), 0);
        }
        // In Chinese a searched label without translation stands as its characters,
        // a translated one as its code-table bytes.
        if (language == 0) {
            QVERIFY(PdfCheck::Shows(ReadAll(path), "Trip Number:"));
            QVERIFY(PdfCheck::Shows(ReadAll(path), QByteArray::fromHex(t.app.GetChineseStringCodes(
                                                                           QString::fromUtf8("總錄總數:"))
                                                                           .toLatin1())));
        } else {
            // Japanese text has no place in WinAnsi, so the label falls back to its source.
            QVERIFY(Text(path).contains(QStringLiteral("Total Records:")));
        }
    }

    // The real template through the independent search and the simulated logger.
    void contract_data()
    {
        // fieldSearch_data() uses these same rows, so a new column or row affects both slots.
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("lightKey");  // first segment of page 1's light curve
        const Bytes one = Q4LcdMuImage::Header();
        const Bytes two = Q4LcdMuImage::HumidityHeader({});
        // Any limit other than 0xFFFF makes "Trips Remaining:" a searched field. Rows built from
        // this image cover it, rows built from one, two or light() cover its absence.
        Bytes limited = Q4LcdMuImage::HumidityHeader({});
        limited.U16LE(maxTrip, 5);
        // Returns the finished bytes, as the rows need a QByteArray. The status word passed in
        // decides the pages: 0x29000040 has the light bit alone, 0x2C000040 the humidity bit as
        // well.
        auto light = [](const QString &model, quint32 status, qint16 high) {
            Bytes image = Q4LcdMuImage::Header({}, model, status);
            image.I16LE(lightRangeLow, 0).I16LE(lightRangeHigh, high);
            return image.Data();
        };
        // The light curve starts at the height of the H limit line (0 to 240)
        // or of the HH line (0 to 1000); with humidity its key is also page 2's.
        const QString atH = QStringLiteral("135 402 m\n136 402 l\n");
        const QString atHH = QStringLiteral("135 403 m\n136 403 l\n");
        QTest::newRow("one page") << one.Data() << true << 0 << 3 << QString();
        QTest::newRow("two pages") << limited.Data() << true << 0 << 3 << QString();
        QTest::newRow("light") << light("q4LcdMuL", 0x29000040, 240) << true << 0 << 3 << atH;
        QTest::newRow("light 0 to 1000") << light("q4LcdMuL", 0x29000040, 1000) << true << 0 << 3 << atHH;
        QTest::newRow("light and humidity") << light("q4LcdMuH", 0x2C000040, 240) << true << 0 << 3 << atH;
        // Combines Fahrenheit, user administration, French and the higher light start in one row.
        QTest::newRow("light 0 to 1000 and humidity") << light("q4LcdMuH", 0x2C000040, 1000) << false << 1 << 4
                                                      << atHH;
        QTest::newRow("Chinese, light and humidity") << light("q4LcdMuH", 0x2C000040, 240) << true << 0 << 0 << atH;
        QTest::newRow("Fahrenheit") << limited.Data() << false << 0 << 3 << QString();
        QTest::newRow("user administration") << limited.Data() << true << 1 << 3 << QString();
        QTest::newRow("trips 0xFFFF") << two.Data() << true << 0 << 3 << QString();
        QTest::newRow("French") << limited.Data() << true << 1 << 4 << QString();
        QTest::newRow("Chinese") << limited.Data() << true << 0 << 0 << QString();
        QTest::newRow("Chinese, one page, trips 0xFFFF") << one.Data() << true << 1 << 0 << QString();
        QTest::newRow("Japanese") << limited.Data() << false << 1 << 9 << QString();
        // Languages 0, 3, 4 and 9 have rows of their own above. The remaining ones each get one
        // row with a trip limit and one with light, Fahrenheit and user administration.
        for (int language : {1, 2, 5, 6, 7, 8, 10, 11}) {
            QTest::addRow("language %d, two pages", language) << limited.Data() << true << 0 << language << QString();
            QTest::addRow("language %d, light, trips 0xFFFF, user administration", language)
                << light("q4LcdMuH", 0x2C000040, 240) << false << 1 << language << atH;
        }
    }
    void contract()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, celsius);
        QFETCH(int, userAdmin);
        QFETCH(int, language);
        Template t(image);
        const QString path = Path(QStringLiteral("contract.pdf"));
        const QString error = WriteConfigured(&t, path, celsius, userAdmin, language);
        QCOMPARE(error, QString());
        // Read back from the driver and not given by the row, so the expected labels follow the
        // image when a row changes.
        const bool trips = t.driver->U16(maxTrip) != 0xFFFF;
        const bool humidity = t.logger.statusFlags & StatusHumidity;
        // Only the French é labels keep their translation; ç, the title's label
        // and non-Latin-1 translations fall back to the source.
        QHash<QString, QString> kept;
        // Labels() falls back to the source for any label not listed here, so a further French
        // label drawn translated has to be added or the search will look for the wrong text.
        if (language == 4)
            kept = {{"Trip Duration:", "Durée du voyage:"}, {"Minimum Temperature:", "Température minimale:"},
                    {"Maximum Humidity:", "Humidité maximale:"}};
        QList<QStringList> labels = {Labels(kPage1Sources, trips, kept)};
        // In Chinese the translated labels stand as their code-table bytes.
        QHash<QString, QString> codes;
        if (language == 0) {
            const QHash<QString, QString> chinese = Chinese();
            // The prefix "hex:" marks a label given as the hexadecimal digits of its bytes, which
            // is how translated labels stand in a Chinese template. Labels without translation are
            // not in the table and keep their characters.
            for (auto it = chinese.begin(); it != chinese.end(); ++it)
                codes.insert(it.key(), QStringLiteral("hex:") + t.app.GetChineseStringCodes(it.value()));
            labels = {Labels(kPage1Sources, trips, codes)};
        }
        QFETCH(QString, lightKey);
        QList<QStringList> snippets = {t.Snippets(0)};
        // Guards the table itself: a row with a light key must have the light bit set, and a row
        // without one must not.
        QCOMPARE(bool(t.logger.statusFlags & StatusLight), !lightKey.isEmpty());
        // Becomes the fourth snippet of page 1, after curve, bar and bookmark, the same place it
        // has among the keys of the graph box.
        if (!lightKey.isEmpty())
            snippets[0] << lightKey;
        // Without a second page the driver uses the second curve key for the light curve. With
        // neither light nor humidity both sides are empty.
        if (!humidity)
            QCOMPARE(t.driver->m_curveSnippet2, lightKey);
        if (humidity) {
            // labels and snippets hold one list for each page and must grow together, or the
            // search would pair page 2's labels with no keys.
            labels << Labels(kPage2Sources, trips, language == 0 ? codes : kept);
            snippets << t.Snippets(1);
            QCOMPARE(snippets.at(1), (QStringList{"135 402 m\n136 402 l\n", "110 95 -60 12 re\n", "130 397 10 10"}));
        }
        QCOMPARE(t.Snippets(0), (QStringList{"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"}));
        QCOMPARE(PdfCheck::PageCount(path), humidity ? 2 : 1);
        // Field positions are stored as 16-bit numbers, so a byte at 65536 or beyond could not be
        // addressed.
        QVERIFY(ReadAll(path).size() < 65536);
        QVERIFY(TemplateCheck::QpdfClean(path));
        const QString report = Search(path, labels, snippets, language == 0, humidity);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        if (language == 4)
            QVERIFY(Text(path).contains(QStringLiteral("Durée du voyage:")));
        // Off unless the variable is set. It is used as a prefix and the row's name is added with
        // blanks turned into underscores, giving one set of pictures for each row to look at.
        if (!qEnvironmentVariableIsEmpty("VEXLO_TEMPLATE_PNG"))
            PdfCheck::Run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), path,
                           qEnvironmentVariable("VEXLO_TEMPLATE_PNG")
                               + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))});
    }

    // The same logger configured twice gives the same keys and the same file.
    void sameTwice()
    {
        Bytes image = Q4LcdMuImage::HumidityHeader({});
        Template t(image);
        const QString first = Path(QStringLiteral("first.pdf"));
        const QString second = Path(QStringLiteral("second.pdf"));
        QCOMPARE(t.Write(first), QString());
        // Copied before the second write, which sets the driver's keys anew.
        const QStringList keys = t.Snippets(0) + t.Snippets(1);
        QCOMPARE(t.Write(second), QString());
        QCOMPARE(t.Snippets(0) + t.Snippets(1), keys);
        // Equal byte for byte, so the output may hold nothing that changes from run to run, such
        // as a random identifier or the real time.
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

    // Header texts the search would take for one of its keys are refused and
    // nothing is written; in hexadecimal strings the check is on their bytes.
    void refusedTexts_data()
    {
        QTest::addColumn<bool>("twoPages");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");  // empty: written
        QTest::newRow("label in the model") << false << 3 << int(strModel) << "Battery: x" << "Device name";
        QTest::newRow("graph mark in the serial") << false << 3 << int(strSerial) << "GD3" << "Serial number";
        // The same text is accepted here and refused in the next row: for the description,
        // "Battery: x" clashes when the logger has two pages.
        QTest::newRow("label in the description, one page") << false << 3 << int(strDeviceDescription)
                                                            << "Battery: x" << "";
        QTest::newRow("label in the description, two pages") << true << 3 << int(strDeviceDescription)
                                                             << "Battery: x" << "Description";
        QTest::newRow("Chinese: mark in the description") << false << 0 << int(strDeviceDescription)
                                                          << "Room GY3" << "Description";
        // "t" and the character of GB18030 bytes 83 A1: the hexadecimal digits
        // 74 83 A1 hold 48 3A, the search's form of "H:".
        QTest::newRow("Chinese: label only in hexadecimal") << false << 0 << int(strModel)
                                                            << QString::fromUtf8("t儭") << "Device name";
        // In a Latin template the text is not written as hexadecimal digits, so the accidental
        // "483A" inside 7483A1 never arises and the name is accepted.
        QTest::newRow("Latin: the same text") << false << 3 << int(strModel) << QString::fromUtf8("t儭") << "";
    }
    void refusedTexts()
    {
        QFETCH(bool, twoPages);
        QFETCH(int, language);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        Bytes image = twoPages ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header();
        image.Text(field, text.toUtf8(), field == strDeviceDescription ? strDeviceDescriptionLength : strModelLength);
        Template t(image);
        // No translator is installed, so language 0 changes the form of the strings but leaves the
        // labels in their source text.
        t.app.m_settings.language = language;
        if (language == 0)
            t.app.InitChineseCodes();
        const QString path = Path(QStringLiteral("refused.pdf"));
        // An earlier row may have written this file, and the last check would then see that one.
        QFile::remove(path);
        const QString error = t.Write(path);
        if (reason.isEmpty()) {
            QCOMPARE(error, QString());
            QVERIFY(QFile::exists(path));
            return;
        }
        // The message opens with the field's name and quotes the offending text, which tells the
        // user what to change.
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        QVERIFY2(error.contains(text), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    // An erased header and a logger without a driver: a reason, no file, no crash.
    void damagedInput()
    {
        // Both outcomes are accepted for a header full of 0xFF: a well-formed file with no error,
        // or an error with no file. An error together with a file is not.
        Template erased(QByteArray(Size, char(0xFF)));
        const QString path = Path(QStringLiteral("erased.pdf"));
        QFile::remove(path);
        const QString error = erased.Write(path);
        if (error.isEmpty())
            QVERIFY(TemplateCheck::QpdfClean(path));
        else
            QVERIFY(!QFile::exists(path));
        CPdf pdf(&erased.app);
        // A logger struct with no driver attached: the message must name the model family, so the
        // reader knows which template failed.
        loggerStruct bare;
        pdf.Create_q4LcdMuPdf(&bare, path);
        QVERIFY(pdf.TemplateError().contains(QStringLiteral("q4LcdMu")));
        // The same CPdf takes a null logger next and has to report an error again instead of
        // reading through the pointer.
        pdf.Create_q4LcdMuPdf(nullptr, path);
        QVERIFY(!pdf.TemplateError().isEmpty());
        // A folder that does not exist.
        Template t(Q4LcdMuImage::Header());
        // A write into a folder that does not exist must fail with a reason, and must not create
        // the folder as a side effect.
        QVERIFY(!t.Write(Path(QStringLiteral("gone/temp.pdf"))).isEmpty());
        QVERIFY(!QFile::exists(Path(QStringLiteral("gone"))));
    }

    // Layouts whose graph keys the search cannot tell apart are refused: a
    // high-temperature model's second page (its bookmark key equals page 1's).
    // A light curve that starts like page 2's humidity curve is told apart by
    // order (page 2's curve is searched past page 1's): that logger is
    // configured, its template drawn and its tables filled.
    void indistinctGraphKeys_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("reason");  // empty: configured
        // 0x2C000040 holds both the light and the humidity bit, so page 1's light curve and page
        // 2's humidity curve both start with "135 402 m\n136 402 l\n".
        QTest::newRow("light and humidity") << "q4LcdMuH" << quint32(0x2C000040) << "";
        QTest::newRow("HT model, two pages") << "q4LcdMuHT" << quint32(0x24000040) << "its bookmark marks";
    }
    void indistinctGraphKeys()
    {
        QFETCH(QString, model);
        QFETCH(quint32, status);
        QFETCH(QString, reason);
        Bytes image = Q4LcdMuImage::Header({}, model, status);
        // Written for both rows; the HT row has no light bit (0x24000040), so the range plays no
        // part there.
        image.I16LE(lightRangeLow, 0).I16LE(lightRangeHigh, 240);
        Template t(image);
        const QString path = Path(QStringLiteral("indistinct.pdf"));
        QFile::remove(path);
        QString error;
        // Goes through the configure step and not through Write(), because the refusal under test
        // is reported there, through the error argument.
        const bool built = BuildLoggerTemplate(&t.app, &t.logger, path, &error);
        if (!reason.isEmpty()) {
            QVERIFY(!built);
            QVERIFY2(error.contains(reason), qPrintable(error));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(built, qPrintable(error));
        QCOMPARE(PdfCheck::PageCount(path), 2);
        const QByteArray before = ReadAll(path);
        // The driver is told the file before the field search, as when a logger is configured, and
        // must report exactly the size of the bytes on disk.
        QCOMPARE(t.driver->SetPdfFileNameAndSize(path), int(before.size()));
        QVERIFY2(t.driver->LocatePdfField(path), qPrintable(t.driver->ErrorText()));
        // The field search fills the driver's tables and must leave the template itself unchanged.
        QCOMPARE(ReadAll(path), before);
        // Page 1's sample curve after its light curve, page 2's humidity curve
        // after both, though it starts like the light curve.
        const QByteArray light("135 402 m\n136 402 l\n");
        const qsizetype lightAt = before.indexOf(light);
        // pdf and pdf2 are offsets of the two field tables in the header. The first entry points 4
        // characters into the curve, past "135 ", at the first height; subtracting 4 gives the
        // start of the key.
        const int curve = t.driver->U16(pdf) - 4;
        const int humidityCurve = t.driver->U16(pdf2) - 4;
        // This order is what keeps the two equal keys apart: light curve, then page 1's samples,
        // then page 2's humidity.
        QVERIFY(lightAt > 0 && lightAt < curve && curve < humidityCurve);
        QVERIFY(before.mid(curve).startsWith("135 404 m\n136 404 l\n"));
        QCOMPARE(before.mid(humidityCurve, light.size()), light);
        // The last occurrence of the shared key is the humidity curve, so the driver did not
        // settle on the light curve for page 2.
        QCOMPARE(before.lastIndexOf(light), qsizetype(humidityCurve));
        // The plot height of each page, from the base line at 92 to the curve's start: 404 - 92 =
        // 312 and 402 - 92 = 310.
        QCOMPARE(int(t.driver->U16(pdf + 8)), 312);
        QCOMPARE(int(t.driver->U16(pdf2 + 8)), 310);
    }

    // The driver's own field search over the real template: every entry of both
    // tables points at what was drawn for it.
    void fieldSearch_data() { contract_data(); }
    void fieldSearch()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, celsius);
        QFETCH(int, userAdmin);
        QFETCH(int, language);
        Template t(image);
        const QString path = Path(QStringLiteral("fields.pdf"));
        bool located = false;
        // The driver's search runs while the translations are still installed, and its result is
        // stored because the checks come after the language scope has ended.
        const QString error = WriteConfigured(&t, path, celsius, userAdmin, language,
                                              [&] { located = t.driver->LocatePdfField(path); });
        QCOMPARE(error, QString());
        QVERIFY2(located, qPrintable(t.driver->ErrorText()));
        const QByteArray file = ReadAll(path);
        const bool hex = language == 0;
        const bool humidity = t.driver->U32(status) & StatusHumidity;
        const bool light = t.driver->U32(status) & StatusLight;
        const bool trips = t.driver->U16(maxTrip) != 0xFFFF;
        // Text of the file at a field: hexadecimal strings decoded.
        auto field = [&](int position, int length) {
            // Lengths in the table count characters, while a hexadecimal string takes two digits
            // for each: a length of 5 covers 10 bytes of the file.
            return hex ? QByteArray::fromHex(file.mid(position, 2 * length)) : file.mid(position, length);
        };
        const char close = hex ? '>' : ')';
        const QList<QByteArray> streams = PdfCheck::ContentStreams(file);
        QCOMPARE(streams.size(), humidity ? 2 : 1);
        for (int page = 0; page < (humidity ? 2 : 1); ++page) {
            // Both tables have the same layout, so one loop serves them with a different base.
            // Records are byte offsets from that base.
            const int base = page == 0 ? pdf : pdf2;
            const QByteArray where = "page " + QByteArray::number(page + 1) + " entry ";
            // A position is a 16-bit number and so takes two records; a length is a single byte.
            auto position = [&](int record) { return int(t.driver->U16(base + record)); };
            auto length = [&](int record) { return int(t.driver->U8(base + record)); };
            // Every position the search wrote lies in its own page's content
            // stream: curve, limit lines, fields, marks, bar, bookmark, colours.
            const qsizetype pageStart = file.indexOf(streams.at(page));
            const qsizetype pageEnd = pageStart + streams.at(page).size();
            for (int record = 0; record <= 162; record += 2) {
                // These records hold sizes and not positions in the file: 8 is the plot height
                // (312 or 310) and 134 the bar width (60).
                const bool notPosition = (record >= 4 && record <= 8) || record == 134;
                // Page 2 has no mean kinetic temperature nor GYB, GYC; its
                // memory use is page 1's field.
                const bool notOnPage2 = record == 40 || record == 52 || record == 128 || record == 130;
                // Record 162 belongs to "Trips Remaining:", which has no field when the trip limit
                // is 0xFFFF.
                if (notPosition || (page == 1 && notOnPage2) || (record == 162 && !trips))
                    continue;
                QVERIFY2(pageStart <= position(record) && position(record) < pageEnd,
                         (where + QByteArray::number(record)).constData());
            }
            // Labelled fields: records 18 to 52 (lengths from 168), 156 to 162 (from 197).
            QList<QPair<int, int>> labelled;
            // Position and length run in parallel: k = 11 is record 40 with its length at 179, the
            // mean kinetic temperature that page 2 leaves out.
            for (int k = 0; k < 18; ++k)
                if (!(page == 1 && k == 11))  // page 2 has no mean kinetic temperature
                    labelled << qMakePair(18 + 2 * k, 168 + k);
            // The last four fields stand apart from the first 18; k = 3 is record 162 with its
            // length at 200, present with a trip limit alone.
            for (int k = 0; k < 4; ++k)
                if (trips || k != 3)
                    labelled << qMakePair(156 + 2 * k, 197 + k);
            for (const auto &entry : labelled) {
                const int at = position(entry.first);
                const int n = length(entry.second);
                // A placeholder starts with xx and ends with its own length. For xx0000000012 n is
                // 12, the text ends in "12", and the closing bracket must follow at once, so the
                // logger can overwrite the whole string and nothing beyond it.
                const QByteArray text = field(at, n);
                QVERIFY2(n > 0 && text.startsWith("xx") && text.endsWith(QByteArray::number(n))
                             && file.at(at + (hex ? 2 * n : n)) == close,
                         (where + QByteArray::number(entry.first) + ": " + text).constData());
            }
            // Marks: dates, times, value labels, histogram texts, status, colours.
            const int valueMarks = page == 1 ? 11 : 13;
            for (int k = 0; k <= 12; ++k) {
                // Dates, times and value marks are three runs of 13 records, starting at 54, 80
                // and 106. Comparing the first three characters is enough to tell which mark an
                // entry found.
                QCOMPARE(field(position(54 + 2 * k), 3), QString::asprintf("GD%X", k).toLatin1());
                QCOMPARE(field(position(80 + 2 * k), 3), QString::asprintf("GT%X", k).toLatin1());
                if (k < valueMarks)
                    QCOMPARE(field(position(106 + 2 * k), 3), QString::asprintf("GY%X", k).toLatin1());
            }
            QCOMPARE(length(186), 8);
            QCOMPARE(length(187), 8);
            // The value mark is drawn with a blank, "GY0 ", but its field covers the three
            // characters before it.
            QCOMPARE(length(188), 3);
            // These texts also end in their own length: HMax.000011 has 11 characters,
            // HRange......00017 has 17 and ALR05 has 5.
            QCOMPARE(field(position(136), length(190)), QByteArray("HMax.000011"));
            QCOMPARE(field(position(138), length(191)), QByteArray("HRange......00017"));
            QCOMPARE(field(position(152), length(195)), QByteArray("ALR05"));
            // Six placeholder colours differ in their last digit, 1 to 6, so each can be found by
            // its text. Five share the length at 194; the sixth has its own record, 154, and
            // length, 196. They are operators and not strings, so they are read without decoding
            // in Chinese too.
            for (int k = 0; k < 6; ++k) {
                const int at = position(k < 5 ? 142 + 2 * k : 154);
                QCOMPARE(file.mid(at, length(k < 5 ? 194 : 196)), QString::asprintf("0.99 0.99 0.99%d rg", k + 1).toLatin1());
            }
            // Graph: the curve 4 characters after its key, the first bar 7 after,
            // the bookmark square at its key, the limit lines' y numbers.
            const QString curve = page == 0 ? t.driver->m_curveSnippet : t.driver->m_curveSnippet2;
            QVERIFY2(file.mid(position(0) - 4).startsWith(curve.toLatin1()), where.constData());
            // Entry 2 marks the curve's end: four characters further on comes the stroke operator.
            QVERIFY(file.mid(position(2) + 4).startsWith("S\n"));
            // Seven characters are "110 95 ", so the entry points at the bar's width, -60, the
            // number whose size record 134 gives as 60.
            QCOMPARE(file.mid(position(132) - 7).left(t.Snippets(page).at(1).size()), t.Snippets(page).at(1).toLatin1());
            QCOMPARE(int(t.driver->U16(base + 134)), 60);
            // The recorded length must cover exactly the key, 13 characters for "130 399 10 10".
            QCOMPARE(file.mid(position(140), length(192)), t.Snippets(page).at(2).toLatin1());
            QCOMPARE(length(193), 10);
            const QStringList words = curve.split(QLatin1Char(' '));
            const int y = words.at(1).section(QLatin1Char('\n'), 0, 0).toInt();
            // A limit line runs across the plot; a light curve starting at the
            // same height goes on one column.
            for (int k = 1; k <= 4; ++k) {
                // For page 1 and k = 1 this is "135 403 m\n735 403 l\n". The entry points past
                // "135 " at the height, and its recorded length of 3 covers the digits of that
                // number.
                const QByteArray line = QString::asprintf("%3d %3d m\n%3d %3d l\n", 135, y - k, 735, y - k).toLatin1();
                QVERIFY2(file.mid(position(8 + 2 * k) - 4).startsWith(line), line.constData());
                QCOMPARE(length(164 + k - 1), 3);
            }
        }
        // A logger with light but no second page has its light curve's position in the first entry
        // of the second table.
        if (light && !humidity)
            QVERIFY(ReadAll(path).mid(t.driver->U16(pdf2) - 4).startsWith(t.driver->m_curveSnippet2.toLatin1()));
    }

    // The configure step draws the template of a q4LcdMu logger.
    void configureStep()
    {
        Template t(Q4LcdMuImage::HumidityHeader({}));
        const QString path = Path(QStringLiteral("temp.pdf"));
        QString error;
        // Writes through the same entry point a configuration uses, so a q4LcdMu logger has to be
        // recognised and sent to its own template there.
        QVERIFY2(BuildLoggerTemplate(&t.app, &t.logger, path, &error), qPrintable(error));
        QCOMPARE(PdfCheck::PageCount(path), 2);
        // The keys must remain in the driver after the step, because the field search that follows
        // reads them from it.
        QCOMPARE(t.driver->m_curveSnippet2, QStringLiteral("135 402 m\n136 402 l\n"));
    }
};

// The class is declared in a source file and not in a header, so its generated moc code is
// included below; without it the slots would have no meta object to be run from.
VEXLO_TEST_MAIN(TestQ4LcdMuTemplate)
#include "tst_q4lcdmutemplate.moc"
