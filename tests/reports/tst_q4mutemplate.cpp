// The q4Mu logger-side template written from headers built byte by byte: the
// pages by the logger's kind, the printed rows and footers of both pages, the
// field contract checked by an independent search (tests/reports/
// templatesearch.py) and a simulated logger, refused header texts, and the
// configure step that draws it through the family table.
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "documents/loggertemplate.h"
#include "loggers/q4muimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/templatecheck.h"
#include "shared/loggerstruct.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

namespace {

using TemplateCheck::ReadAll;
using TemplateCheck::ShowsLoosely;
using TemplateCheck::Chinese;
using TemplateCheck::TableTranslator;

// Statuses: one channel; humidity (bit 26); an "HT" model's probe bit is byte 148 bit 2.
constexpr quint32 kOne = Q4MuImage::OneChannel;
// The image helper calls this bit TwoChannels. It gives an ordinary model a humidity page 2, but
// on a high-temperature model the probe bit wins over it, as the "Kalder with probe bit, humidity
// bit" row shows.
constexpr quint32 kHumidity = Q4MuImage::TwoChannels;

// The search's order of the labels of a temperature page.
const QStringList kTemperatureLabels = {
    "Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:", "Trip Number:", "Trips Remaining:",
    "Maximum Temperature:", "Minimum Temperature:", "Average Temperature:", "Mean Kinetic Temp:",
    "Active Bookmarks:", "Trip Duration:", "Time within Spec:", "Started Time:", "Stopped Time:", "Started by:",
    "Stopped by:", "Memory Used:", "File Created at:"};

// The labels of a page as the test expects them drawn and searched.
QStringList Labels(bool humidity, bool highTemperature, bool trips, const QHash<QString, QString> &kept)
{
    // An empty value drops the label from a humidity page, while a label missing from the map
    // keeps its own text. The two dropped labels go with the two fewer value marks contract()
    // expects there, 11 against 13.
    const QHash<QString, QString> humidityLabels = {{"Maximum Temperature:", "Maximum Humidity:"},
                                                    {"Minimum Temperature:", "Minimum Humidity:"},
                                                    {"Average Temperature:", "Average Humidity:"},
                                                    {"Mean Kinetic Temp:", ""},
                                                    {"Memory Used:", ""}};
    QStringList labels;
    for (const QString &source : kTemperatureLabels) {
        // highTemperature here means a high-temperature model with its probe bit, as such a model
        // without the bit keeps its bookmarks. Of the 22 labels, a q4Mu with trips 0xFFFF leaves
        // 21 and a probe model with 0xFFFF leaves 20.
        if ((source == QLatin1String("Trips Remaining:") && !trips)
            || (source == QLatin1String("Active Bookmarks:") && highTemperature))
            continue;
        // The humidity swap comes before the lookup in kept, so kept must be keyed by the swapped
        // text. In French "Maximum Temperature:" becomes "Maximum Humidity:" and then "Humidité
        // maximale:", while "Minimum Humidity:" has no entry and stays English.
        const QString label = humidity ? humidityLabels.value(source, source) : source;
        if (!label.isEmpty())
            labels << kept.value(label, label);
    }
    return labels;
}

// A header of the model and status, HT probe bit as asked.
Bytes Image(const QByteArray &model, quint32 status, bool probe = false)
{
    // The header is complete at this point, and callers may patch further fields on the returned
    // image. An unpatched one has 0xFFFF at bytes 6 and 7, which stands for no trip limit.
    Bytes image = Q4MuImage::Header({}, status, model);
    if (probe)
        image.U8(148, 0x04);
    return image;
}

// In the order Snippets() returns them: begin, bar, square. The bar has a negative width, so it
// reaches left from x 110 to x 50. The square is four bare numbers without an operator, so it
// can't be compared with a whole drawing command.
const QStringList kTemperatureKeys = {"135 404 m\n136 404 l\n", "110 95 -60 10 re\n", "130 399 10 10"};
// The humidity graph sits 2 points lower: the line at 402 instead of 404, the square at 397
// instead of 399, and the bar is 12 high instead of 10. Moving the graph on either page means
// changing these keys too.
const QStringList kHumidityKeys = {"135 402 m\n136 402 l\n", "110 95 -60 12 re\n", "130 397 10 10"};

}  // namespace

// Each test builds a header image, loads it into a fresh Template, writes a PDF into m_dir and
// examines that file from outside. Expected texts, links and page counts come from the _data()
// rows, and several helpers fetch row columns themselves, so they work only under tests whose data
// has those columns.
class TestQ4MuTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Bundles a driver, a logger and an app for one drawing. The constructor's order matters: the
    // image has to be in the driver before it is copied to the logger, and tests then adjust
    // settings or fields before calling Write().
    struct Template : TemplateCheck::DriverTemplate<Cq4Mu> {
        explicit Template(const QByteArray &image)
        {
            UseDefaultColours();
            Q4MuImage::Load(driver.get(), image);
            driver->CopyQ4Mu2Log(&logger);
            // Set after the copy from the driver, so this serial stands whatever the copy filled
            // in. footers() replaces it again to steer the link of the accuracy statement.
            logger.reportSerialNumber = QStringLiteral("4M9A1234");
            RecordFor(7);
        }
        QString Write(const QString &path)
        {
            // Create_q4MuPdf() is expected to return an empty list on success and failure alike,
            // so only TemplateError() tells them apart. A list with entries is itself turned into
            // an error, which makes the caller's comparison with an empty string fail.
            CPdf pdf(&app);
            const QStringList result = pdf.Create_q4MuPdf(&logger, path);
            return result.isEmpty() ? pdf.TemplateError() : QStringLiteral("a list returned");
        }
        QStringList Snippets(int page) const
        {
            // Page 0 is the first page and any other index reads the second set. The order must
            // stay that of kTemperatureKeys and kHumidityKeys, since the lists are compared whole.
            const Cq4Mu &d = *driver;
            return page == 0 ? QStringList{d.pdfGraphBegining, d.pdfGraphBar, d.pdfGraphSquare}
                             : QStringList{d.pdfGraphBegining2, d.pdfGraphBar2, d.pdfGraphSquare2};
        }
    };

    // A test reuses one file name for all its rows, so a file from an earlier row may still be
    // there. Tests that expect no file must remove it first.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // Writes t's template to path with the row's unit, user administration,
    // language and colours, in the language's translation; after runs while
    // the translation is installed. The template's error, empty on success.
    static QString WriteRow(Template *t, const QString &path, const std::function<void()> &after = {})
    {
        // QFETCH looks the columns up by name in the running test's current row, so this helper
        // can be called only from tests fed by contract_data().
        QFETCH(bool, celsius);
        QFETCH(int, userAdmin);
        QFETCH(int, language);
        QFETCH(bool, longColours);
        settingStruct &s = t->app.m_settings;
        s.modeCelsius = celsius;
        s.modeUAEnable = userAdmin;
        // This is the row that presses hardest on the size limit in contract(), because every
        // colour and width operator grows while the rest of the page stays the same.
        if (longColours) {
            // Colours of three-digit fractions and wide lines: the longest operators.
            s.curveLogPdfColor = QColor(254, 253, 251);
            s.curveLog2PdfColor = QColor(251, 254, 253);
            s.logPdfAlarmColorHH = s.logPdfAlarmColorH = QColor(253, 251, 254);
            s.logPdfAlarmColorL = s.logPdfAlarmColorLL = QColor(252, 250, 249);
            s.curveLogPdfWidth = s.curveLog2PdfWidth = 10;
            s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = 10;
        }
        // The settings, user administration among them, are in place before the login, the same
        // order rows() uses.
        t->LogIn();
        // The template is written first and then after runs, with the labels still in the row's
        // language. fieldTables() depends on this, because the driver must look for the same
        // translated labels that were drawn.
        return TemplateCheck::InLanguage(&t->app, language,
                                         TemplateCheck::Translations(language),
                                         [&] { return t->Write(path); }, after);
    }

    // The labels drawn in their translation, by source text. Only the French é
    // labels keep it; ç, the title's label and non-Latin-1 translations fall
    // back to the source. In Chinese the translated labels stand as their
    // code-table bytes.
    static QHash<QString, QString> Kept(Template &t, int language)
    {
        // Stays empty for languages other than 0 (Chinese) and 4 (French), and Labels() then falls
        // back to the English source. Japanese, language 9, is tested that way.
        QHash<QString, QString> kept;
        if (language == 4)
            kept = {{"Trip Duration:", "Durée du voyage:"}, {"Minimum Temperature:", "Température minimale:"},
                    {"Maximum Humidity:", "Humidité maximale:"}};
        if (language == 0) {
            // Held in a local so that begin() and end() belong to the same hash during the loop.
            // The "hex:" prefix marks a value as code-table bytes instead of readable text.
            const QHash<QString, QString> chinese = Chinese();
            for (auto it = chinese.begin(); it != chinese.end(); ++it)
                kept.insert(it.key(), QStringLiteral("hex:") + t.app.GetChineseStringCodes(it.value()));
        }
        return kept;
    }

    static QString Text(const QString &path) { return TemplateCheck::RawText(path); }
    // Writes t's template to path and checks its text against the row's
    // "shown" texts (blanks loosely) and "absent" ones; the text.
    static QString WriteShowing(Template *t, const QString &path)
    {
        const QString error = t->Write(path);
        if (!error.isEmpty()) {
            // qFail() records the failure but does not leave the calling test. Callers therefore
            // have to check QTest::currentTestFailed() before they go on to use the file or the
            // text.
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return QString();
        }
        const QString text = Text(path);
        TemplateCheck::CheckRowShown(text);
        return text;
    }

private slots:
    void initTestCase()
    {
        TemplateCheck::Begin();
    }
    // The expected texts put today at 1 June 2024, for example "Configured on: 01/06/24" and the
    // "today" row of calibrationDue(), so the clock is put back once the tests are over.
    void cleanupTestCase() { Clock::Reset(); }

    // The real template through the independent search and the simulated
    // logger: pages by the logger's kind, every field after its label, the
    // graph keys kept in the driver, qpdf clean, under 64 KiB.
    void contract_data()
    {
        // fieldTables() runs on these rows as well, so a new row must suit both tests. Languages
        // are 0 Chinese, 4 French, 9 Japanese, and 3 in the rows that name none.
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("longColours");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("ambient");  // page 2 an ambient-temperature page
        Bytes limited = Image("q4MuH", kHumidity);
        // Bytes 6 and 7 hold the trip limit, low byte first. Any value but 0xFFFF makes "Trips
        // Remaining:" a label to be searched, which is why the translated rows use this image to
        // cover it.
        limited.U16LE(6, 5);
        QTest::newRow("q4Mu") << Image("q4Mu", kOne).Data() << true << 0 << 3 << false << 1 << false;
        QTest::newRow("q4MuH, trips 0xFFFF") << Image("q4MuH", kHumidity).Data() << true << 0 << 3 << false << 2
                                             << false;
        QTest::newRow("q4MuH, trips 5") << limited.Data() << true << 0 << 3 << false << 2 << false;
        QTest::newRow("HT with probe bit") << Image("q4MuHT", kOne, true).Data() << true << 0 << 3 << false << 2
                                           << true;
        // Shows the order of the rules: the probe bit of a high-temperature model decides page 2
        // before the humidity bit is considered. The two rows after it clear the probe bit,
        // leaving one page, or a humidity page if that bit is set.
        QTest::newRow("Kalder with probe bit, humidity bit") << Image("Kalder", kHumidity, true).Data() << true << 0
                                                             << 3 << false << 2 << true;
        QTest::newRow("HT without probe bit") << Image("q4MuHT", kOne).Data() << true << 0 << 3 << false << 1
                                              << false;
        QTest::newRow("HT without probe bit, humidity bit") << Image("q4MuHT", kHumidity).Data() << true << 0 << 3
                                                            << false << 2 << false;
        QTest::newRow("user administration") << limited.Data() << true << 1 << 3 << false << 2 << false;
        QTest::newRow("Fahrenheit, HT") << Image("q4MuHT", kOne, true).Data() << false << 0 << 3 << false << 2
                                        << true;
        QTest::newRow("French, ç label") << limited.Data() << true << 1 << 4 << false << 2 << false;
        QTest::newRow("French, HT") << Image("q4MuHT", kOne, true).Data() << true << 0 << 4 << false << 2 << true;
        QTest::newRow("Chinese") << limited.Data() << true << 0 << 0 << false << 2 << false;
        QTest::newRow("Chinese, HT, user administration") << Image("q4MuHT", kOne, true).Data() << true << 1 << 0
                                                          << false << 2 << true;
        QTest::newRow("Japanese") << limited.Data() << false << 1 << 9 << false << 2 << false;
        // Joins the long colours with French, Fahrenheit, user administration and two pages, so
        // that the size limit is tested with many long parts at once.
        QTest::newRow("long colour settings") << Image("q4MuHT", kOne, true).Data() << false << 1 << 4 << true << 2
                                              << true;
    }
    void contract()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, language);
        Template t(image);
        const QString path = Path(QStringLiteral("contract.pdf"));
        QCOMPARE(WriteRow(&t, path), QString());

        QFETCH(int, pages);
        QFETCH(bool, ambient);
        QCOMPARE(PdfCheck::PageCount(path), pages);
        // In points of 1/72 inch this is 11 by 8.5 inches, US Letter in landscape.
        QCOMPARE(PdfCheck::PageSize(path), QStringLiteral("792 x 612"));
        QVERIFY(ReadAll(path).size() < 65536);
        // The content must stay uncompressed, because labels and graph keys are looked for as
        // plain bytes in the file.
        QVERIFY(!ReadAll(path).contains("/FlateDecode"));
        QVERIFY(TemplateCheck::QpdfClean(path));
        QCOMPARE(t.Snippets(0), kTemperatureKeys);
        // A one-page template must leave all three keys of page 2 empty, so the driver holds no
        // graph position for a page that does not exist.
        if (pages == 2)
            QCOMPARE(t.Snippets(1), ambient ? kTemperatureKeys : kHumidityKeys);
        else
            QCOMPARE(t.Snippets(1), (QStringList{QString(), QString(), QString()}));

        const QHash<QString, QString> kept = Kept(t, language);
        // Read back from the loaded driver, so the expected labels follow the header itself and
        // the rows need no column for it.
        const bool trips = t.driver->U16(6) != 0xFFFF;
        // Page 1 is a temperature page for every logger. The probe affects it too: with ambient
        // set, neither page has "Active Bookmarks:".
        QList<QStringList> labels = {Labels(false, ambient, trips, kept)};
        QList<int> valueMarks = {13};
        if (pages == 2) {
            // A second page is either ambient temperature or humidity, hence the negation. labels
            // and valueMarks must grow together, one entry for each page.
            labels << Labels(!ambient, ambient, trips, kept);
            valueMarks << (ambient ? 13 : 11);
        }
        const QString report = TemplateCheck::SearchPages(path, QStringLiteral("q4Mu"), labels,
                                                          {t.Snippets(0), t.Snippets(1)}, valueMarks, language == 0);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        if (language == 4)
            QVERIFY(Text(path).contains(QStringLiteral("Durée du voyage:")));
        // The Chinese font may appear only when Chinese is drawn. The Japanese font must appear in
        // no row, as Japanese labels fall back to their source text.
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QCOMPARE(fonts.contains(QStringLiteral("SimSun")), language == 0);
        QVERIFY(!fonts.contains(QStringLiteral("MS-Mincyo")));
    }

    // The driver's field tables (header bytes 352 to 755) on the real template
    // are the ones the independent search gives for the same header bytes.
    void fieldTables_data() { contract_data(); }
    void fieldTables()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, language);
        Template t(image);
        const QString path = Path(QStringLiteral("tables.pdf"));
        // Taken after the template is written but before LocatePdfField() fills in the tables. The
        // independent search thus starts from the header the driver had, and the final comparisons
        // can show which bytes the driver changed.
        QByteArray before;
        bool located = false;
        QCOMPARE(WriteRow(&t, path,
                          [&] {
                              before = t.driver->Vexlo;
                              located = t.driver->LocatePdfField(path);
                          }),
                 QString());
        QVERIFY2(located, qPrintable(t.driver->ErrorText()));
        QCOMPARE(before.size(), 784);

        QString error;
        // The six keys go in as one list, page 1 first. On a one-page template the last three are
        // empty strings.
        const QByteArray table = TemplateCheck::Q4MuTables(path, before, Kept(t, language),
                                                           t.Snippets(0) + t.Snippets(1), language == 0, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(table.size(), 404);
        // The 784 bytes split into 352 before the tables, 404 of tables (352 to 755) and 28 after
        // them. All three parts are compared, so a write outside the tables fails the test too.
        const QByteArray driver = t.driver->Vexlo.mid(352, 404);
        // Compared byte by byte so that a failure names the header position: index 0 is byte 352
        // and index 403 is byte 755.
        for (int at = 0; at < 404; ++at)
            QVERIFY2(table.at(at) == driver.at(at),
                     qPrintable(QStringLiteral("byte %1: search %2, driver %3")
                                    .arg(352 + at)
                                    .arg(quint8(table.at(at)))
                                    .arg(quint8(driver.at(at)))));
        // The bytes outside the tables are the search's input.
        QCOMPARE(t.driver->Vexlo.left(352), before.left(352));
        QCOMPARE(t.driver->Vexlo.mid(756), before.mid(756));
    }

    // The printed rows of both pages.
    void rows_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // The number of pages that print "Active Bookmarks:": 1 for a one-page logger, 2 with
        // humidity, and 0 for a high-temperature model with its probe bit, although that one has
        // two pages.
        QTest::addColumn<int>("bookmarkRows");
        QTest::newRow("q4Mu") << Image("q4Mu", kOne).Data() << 0 << true
                              << QStringList{"Device Type: Multi-use Int.Temp.", "Temp. Range: -40 to +80°C",
                                             "Conf. Trip Dur.: 007d 00h00m00s", "Trip Number: xx005",
                                             "Firmware Version: 4.02A", "Start Time: Parameter not set",
                                             "Stop Time: Parameter not set", "Sampling Rate: 00:01:00",
                                             "Time Zone GMT:+0", "Active Bookmarks: xx3",
                                             "Type: Temp. Consecutive Total Out of Spec.", "EH: not set xx 012"}
                              << QStringList{"Configured by:", "Humidity", "Trips Remaining:", "Multiple"} << 1;
        // The header's trip limit is 0xFFFF here, which a humidity model prints as "Multiple". The
        // plain q4Mu above has the same value and no such row at all.
        QTest::newRow("q4MuH") << Image("q4MuH", kHumidity).Data() << 0 << true
                               << QStringList{"Device Type: Multi-use Int.Temp/Hum", "Trips Remaining: Multiple",
                                              "Maximum Humidity: xx0000000012", "Type: Hum. Consecutive Total"}
                               << QStringList{"Configured by:"} << 2;
        // With user administration on, the "Configured" rows appear and "Device Type:" and "Temp.
        // Range:" are gone, so both sides of the exchange are checked.
        QTest::newRow("user administration on") << Image("q4MuH", kHumidity).Data() << 1 << true
                                                << QStringList{"Configured by: J.Smith", "Configured on: 01/06/24"}
                                                << QStringList{"Device Type:", "Temp. Range:"} << 2;
        Bytes trips = Image("q4MuH", kHumidity);
        // A real limit replaces "Multiple" with a field text. The expected xx005 is the same text
        // the trip number shows, not the 3 stored here.
        trips.U16LE(6, 3);
        QTest::newRow("trips 3") << trips.Data() << 0 << true << QStringList{"Trips Remaining: xx005"}
                                 << QStringList{"Conf. Trip Dur.:", "Multiple"} << 2;
        Bytes set = Image("q4Mu", kOne);
        // The interval of 90000 seconds is 86400 + 3600, printed as "01d 01:00:00". The times in
        // the EH row follow the interval: they show the same text here and 00:01:00 in the probe
        // row, where the interval is one minute. The 30 at byte 16 is the start delay in seconds.
        set.U8(8, 0x19).U16LE(118, 0x0081).U8(329, 0x56).U32LE(12, 90000).U32LE(16, 30);
        // Bytes 24 and 32 hold the start and stop clocks. They print day first, so 2 June 2024
        // becomes 02/06/24.
        set.Raw(24, Q4MuImage::ClockBytes(QDateTime(QDate(2024, 6, 2), QTime(8, 30))));
        set.Raw(32, Q4MuImage::ClockBytes(QDateTime(QDate(2024, 6, 9), QTime(8, 30))));
        QTest::newRow("clocks, zone, a level") << set.Data() << 0 << true
                                               << QStringList{"Start Time: 02/06/24 08:30",
                                                              "Stop Time: 09/06/24 08:30", "GMT:-530",
                                                              "Sampling Rate: 01d 01:00:00", "Start Delay: 30 sec",
                                                              "EH: +32.00°C 01d 01:00:00 01d 01:00:00 xx 012",
                                                              "H: not set xx 012"}
                                               << QStringList{"DST"} << 1;
        Bytes dst = Image("q4Mu", kOne);
        dst.U8(329, 0x18);
        // The upper limit is converted, 80 x 9 / 5 + 32 = 176, while -40 is the same in both
        // units. The absent texts therefore include the +80, since "-40" alone would prove
        // nothing.
        QTest::newRow("zone with DST, Fahrenheit") << dst.Data() << 0 << false
                                                   << QStringList{"GMT:+1 DST", "Temp. Range: -40 to +176°F",
                                                                  "Temp. Unit: Fahrenheit"}
                                                   << QStringList{"Temp. Range: -40 to +80", "Temp. Unit: Celsius"} << 1;
        Bytes ht = Image("q4MuHT", kOne, true);
        // A level on the probe model's second page must be printed in °C. The absent "+90.00%"
        // catches the page being treated as humidity.
        ht.U16LE(198, 0x0081);
        QTest::newRow("HT with probe bit") << ht.Data() << 0 << true
                                           << QStringList{"Device Type: Multi-use High Temp.",
                                                          "Started by: xx 016 Stopped Time:",
                                                          "Stopped by: xx 016 Memory Used:",
                                                          "EH: +90.00°C 00:01:00 00:01:00 xx 012"}
                                           << QStringList{"Active Bookmarks:", "Humidity", "Hum.", "+90.00%"} << 0;
        QTest::newRow("HT without probe bit") << Image("q4MuHT", kOne).Data() << 0 << true
                                              << QStringList{"Device Type: Multi-use High Temp.",
                                                             "Active Bookmarks: xx3"}
                                              << QStringList{} << 1;
        QTest::newRow("single use") << Image("q4", kOne).Data() << 0 << true
                                    << QStringList{"Device Type: Single use Int.Temp."} << QStringList{} << 1;
    }
    void rows()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, userAdmin);
        QFETCH(bool, celsius);
        Template t(image);
        t.app.m_settings.modeUAEnable = userAdmin;
        t.app.m_settings.modeCelsius = celsius;
        t.LogIn();
        const QString path = Path(QStringLiteral("rows.pdf"));
        const QString text = WriteShowing(&t, path);
        // Without the text, the counts below would only add misleading failures to the one already
        // recorded.
        if (QTest::currentTestFailed())
            return;
        // Each page with its number and 16 configuration rows, its own summary.
        const int pages = PdfCheck::PageCount(path);
        for (int p = 1; p <= pages; ++p)
            QVERIFY(text.contains(QStringLiteral("(p.%1)").arg(p)));
        // Each page carries its own summary, so a label that is on every page occurs as often as
        // there are pages.
        QCOMPARE(int(text.count(QStringLiteral("Stopped by:"))), pages);
        QCOMPARE(int(text.count(QStringLiteral("Trip Number:"))), pages);
        QFETCH(int, bookmarkRows);
        QCOMPARE(int(text.count(QStringLiteral("Active Bookmarks:"))), bookmarkRows);
        // Looks for the four characters of the PDF escape \011, octal for 9, the tab. The content
        // streams are checked because extracted text could show a tab as an ordinary blank.
        for (const QByteArray &page : PdfCheck::ContentStreams(ReadAll(path)))
            QCOMPARE(page.count("\\011"), 0);  // cell separators never reach the page
    }

    // Footer sentences and links by the logger's case, and the calibration due date.
    void footers_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("reportSerial");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // The certificate link is built on the device's serial 4M123456, while the statement links
        // carry the report serial of the row.
        const QString certificate = QStringLiteral("/Vexlo/calCert/CalCert_4M123456_Latest.pdf");
        QTest::newRow("plain, calibration due") << Image("q4Mu", kOne).Data() << "4M9A1234"
                                                << QStringList{certificate}
                                                << QStringList{"This q4Mu with an accuracy of +/-0.3°C",
                                                               "calibration chamber of Vexlo.",
                                                               "Technology. Device:", "#4M123456",
                                                               "Calibration due:"}
                                                << QStringList{"Statement of accuracy"};
        Bytes statement = Image("q4MuH", kHumidity);
        // With this value at byte 118 the calibration due date and the traceable sentence are
        // gone. "q4MuHH" is listed as absent because the model name already ends in H and must not
        // get a second one.
        statement.U16LE(118, 0x00A0);
        QTest::newRow("statement mode, firmware 4") << statement.Data() << "4M9A1234" << QStringList{}
                                                    << QStringList{"This q4MuH with an accuracy of +/-0.3°C from"}
                                                    << QStringList{"Statement of accuracy", "traceable",
                                                                   "Calibration due:", "q4MuHH"};
        Bytes fw6 = Image("q4MuH", kHumidity);
        // Byte 2 is the major firmware version. From the firmware 4 row to this one, the single
        // accuracy sentence gives way to separate temperature and humidity sentences and the
        // statement link appears.
        fw6.U8(2, 6).U16LE(118, 0x00A0);
        QTest::newRow("firmware 6, humidity") << fw6.Data() << "4MAA1234"
                                              << QStringList{"/Vexlo/2020/VexloStatementOfAccuracy_4MAA1234.pdf"}
                                              << QStringList{"This q4MuH with a Typ. temperature accuracy",
                                                             "This q4MuH with a Typ. relative humidity accuracy",
                                                             "Statement of accuracy: #4M123456"}
                                              << QStringList{"traceable", "q4MuHH"};
        Bytes both = Image("q4Mu", kOne);
        // Only the firmware changes here, so both links are expected, the statement first. The
        // year folder follows the report serial: 4M9A1234 goes to 2019, 4MAA1234 to 2020 and 4MZ
        // to 2010.
        both.U8(2, 6);
        QTest::newRow("firmware 6, calibration due") << both.Data() << "4MZ"
                                                     << QStringList{"/Vexlo/2010/VexloStatementOfAccuracy_4MZ.pdf",
                                                                    certificate}
                                                     << QStringList{"calibration chamber of Vexlo.",
                                                                    "Statement of accuracy: #4M123456",
                                                                    "Technology. Device:", "#4M123456"}
                                                     << QStringList{};
        // A high-temperature model is called q4HT in the sentence whatever its own name is, and it
        // gets the statement link even below firmware 6.
        Bytes ht = Image("Kalder", kOne, true);
        ht.U16LE(118, 0x00A0);
        QTest::newRow("high temperature") << ht.Data() << "4M9A1234"
                                          << QStringList{"/Vexlo/2019/VexloStatementOfAccuracy_4M9A1234.pdf"}
                                          << QStringList{"This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C"}
                                          << QStringList{"traceable", "Kalder with"};
        // The probe of a high-temperature model without its ambient sensor is
        // the same probe: its own accuracy and range, at any firmware.
        for (const int major : {5, 6}) {
            // Versions 5 and 6 are both tried because the wording of an ordinary model is
            // different at firmware 6, and this model must not follow it.
            Bytes probeOnly = Image("q4MuHT", kOne);
            probeOnly.U8(2, quint8(major)).U16LE(118, 0x00A0);
            QTest::addRow("high temperature without its ambient sensor, firmware %d", major)
                << probeOnly.Data() << "4M9A1234"
                << QStringList{"/Vexlo/2019/VexloStatementOfAccuracy_4M9A1234.pdf"}
                << QStringList{"This q4HT with an accuracy of +/-0.2°C from -40°C to +125°C"}
                << QStringList{"traceable", "q4MuHT with", "from -40°C to +80°C"};
        }
        // Same status and firmware as the first row, so the missing due date comes from the model
        // name alone.
        QTest::newRow("tarvi: no calibration due") << Image("tarvi", kOne).Data() << "4M9A1234" << QStringList{}
                                                   << QStringList{"This tarvi with an accuracy"}
                                                   << QStringList{"Calibration due:", "traceable"};
    }
    void footers()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, reportSerial);
        Template t(image);
        t.logger.reportSerialNumber = reportSerial;
        const QString path = Path(QStringLiteral("footer.pdf"));
        // The returned text is not needed, as the links are read from the file itself.
        WriteShowing(&t, path);
        if (QTest::currentTestFailed())
            return;
        TemplateCheck::CheckRowLinks(path);
    }

    void calibrationDue_data()
    {
        QTest::addColumn<bool>("ht");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QStringList>("dates");  // as page 1 and page 2 print them
        // The due day itself already counts as due: 2 June is not red, 1 June is. With all three
        // bytes 0 the label is still drawn, in red, and no date is expected.
        QTest::newRow("tomorrow") << false << 2 << 24 << false << QStringList{"02Jun2024"};
        QTest::newRow("today") << false << 1 << 24 << true << QStringList{"01Jun2024"};
        QTest::newRow("all bytes 0") << false << 0 << 0 << true << QStringList{};
        QTest::newRow("HT, tomorrow") << true << 2 << 24 << false << QStringList{"02Jun2024", "02/06/2024"};
    }
    void calibrationDue()
    {
        QFETCH(bool, ht);
        QFETCH(int, day);
        QFETCH(int, year);
        Bytes image = ht ? Image("q4MuHT", kOne, true) : Image("q4Mu", kOne);
        // Day, month and two-digit year. The month is cleared along with the day, so the zero row
        // really has three zero bytes.
        image.U8(236, quint8(day)).U8(237, day ? 6 : 0).U8(238, quint8(year));
        Template t(image);
        const QString path = Path(QStringLiteral("due.pdf"));
        QCOMPARE(t.Write(path), QString());
        // value(0) gives an empty array if there is no content stream, so the search below yields
        // -1 and the test fails instead of crashing.
        const QByteArray page = PdfCheck::ContentStreams(ReadAll(path)).value(0);
        const qsizetype at = page.indexOf("(Calibration due:) Tj");
        QVERIFY(at > 0);
        QFETCH(bool, red);
        // "1 0 0 rg" sets the fill colour to pure red. Only the 60 bytes before the label count,
        // so red used elsewhere on the page does not pass for the label's colour.
        QCOMPARE(page.left(at).right(60).contains("1 0 0 rg"), red);
        const QString text = Text(path);
        QFETCH(QStringList, dates);
        for (const QString &date : dates)
            QVERIFY2(text.contains(date), qPrintable(date));
        // The page 2 of a high-temperature model repeats the due date, in the form 02/06/2024
        // where page 1 has 02Jun2024.
        QCOMPARE(int(text.count(QStringLiteral("Calibration due:"))), ht ? 2 : 1);
    }

    // Header texts the search would take for one of its keys are refused and
    // nothing is written; any other hostile text is printed as it stands.
    void hostileTexts_data()
    {
        QTest::addColumn<bool>("twoPages");
        // The byte where the text goes in the header: 244 is the model, 261 the serial number and
        // 278 the description. A refusal must begin with the name of that field.
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");  // empty: written and shown
        QTest::newRow("label in the serial") << false << 261 << QByteArray("Battery: x") << "Serial number";
        QTest::newRow("graph mark in the model") << false << 244 << QByteArray("GD3") << "Device name";
        // The same shape as the start of a graph key, which has 135 404 m or 135 402 m. A height
        // between the two is refused as well, so the check is wider than the exact keys.
        QTest::newRow("limit line in the description") << false << 278 << QByteArray("135 403 m") << "Description";
        QTest::newRow("label in the description, one page") << false << 278 << QByteArray("Battery: x") << "";
        // The same description is accepted on one page and refused on two, so the check has to
        // know the page count before it judges the text.
        QTest::newRow("label in the description, two pages") << true << 278 << QByteArray("Battery: x")
                                                             << "Description";
        // Unescaped, the parenthesis would end the PDF string early and the rest would be read as
        // operators. The text must come back unchanged and the file must still pass qpdf.
        QTest::newRow("delimiters in the description") << true << 278 << QByteArray("a) Tj (b|[R]\\") << "";
        QTest::newRow("delimiters in the serial") << false << 261 << QByteArray("(x)|[B]") << "";
    }
    void hostileTexts()
    {
        QFETCH(bool, twoPages);
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        Bytes image = twoPages ? Image("q4MuH", kHumidity) : Image("q4Mu", kOne);
        // The model and serial fields are 17 bytes long, 244 to 260 and 261 to 277, and the
        // description is 33, so no text runs into the next field.
        image.Text(field, text, field == 278 ? 33 : 17);
        Template t(image);
        const QString path = Path(QStringLiteral("hostile.pdf"));
        // The previous row may have written this file, and the last check of the test would then
        // find it and fail wrongly.
        QFile::remove(path);
        const QString error = t.Write(path);
        if (reason.isEmpty()) {
            QCOMPARE(error, QString());
            QVERIFY(TemplateCheck::QpdfClean(path));
            QVERIFY2(Text(path).contains(QString::fromLatin1(text)), qPrintable(Text(path)));
            return;
        }
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        QVERIFY2(error.contains(QString::fromLatin1(text)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    // An erased header, a logger without a q4Mu driver, a folder that is not
    // there: a reason, no file, no crash.
    void damagedInput()
    {
        Template erased(QByteArray(784, char(0xFF)));
        const QString path = Path(QStringLiteral("erased.pdf"));
        QFile::remove(path);
        // Either outcome is accepted for a header of nothing but 0xFF: a file that is valid, or a
        // reason and no file. A broken or half-written file is not.
        if (erased.Write(path).isEmpty())
            QVERIFY(TemplateCheck::QpdfClean(path));
        else
            QVERIFY(!QFile::exists(path));
        CPdf pdf(&erased.app);
        // This logger never had a driver attached, so the reason must name q4Mu. The null logger
        // below must also end in a reason.
        loggerStruct bare;
        QVERIFY(pdf.Create_q4MuPdf(&bare, path).isEmpty());
        QVERIFY(pdf.TemplateError().contains(QStringLiteral("q4Mu")));
        QVERIFY(pdf.Create_q4MuPdf(nullptr, path).isEmpty());
        QVERIFY(!pdf.TemplateError().isEmpty());
        Template t(Image("q4Mu", kOne));
        QVERIFY(!t.Write(Path(QStringLiteral("gone/temp.pdf"))).isEmpty());
        // The missing folder must not be created on the way to the error.
        QVERIFY(!QFile::exists(Path(QStringLiteral("gone"))));
    }

    // The configure step reaches the template through the family table; drawn
    // twice, the same file and keys.
    void configureStep()
    {
        Template t(Image("q4MuHT", kOne, true));
        const QString first = Path(QStringLiteral("temp.pdf"));
        const QString second = Path(QStringLiteral("again.pdf"));
        QString error;
        // Goes through BuildLoggerTemplate() instead of calling Create_q4MuPdf() directly, so a
        // wrong family entry would show up here as another page count or other keys.
        QVERIFY2(BuildLoggerTemplate(&t.app, &t.logger, first, &error), qPrintable(error));
        QCOMPARE(PdfCheck::PageCount(first), 2);
        QCOMPARE(t.Snippets(1), kTemperatureKeys);
        // Uses the same driver, which already holds the keys of the first drawing. The files can
        // be equal byte for byte only if nothing left over from that drawing, and nothing that
        // varies between runs, gets into the second.
        QVERIFY2(BuildLoggerTemplate(&t.app, &t.logger, second, &error), qPrintable(error));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }
};

VEXLO_TEST_MAIN(TestQ4MuTemplate)
#include "tst_q4mutemplate.moc"
