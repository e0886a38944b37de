// The q4Mu full report written from headers built byte by byte: pages and data
// pages, the rows of the configuration, alarm and summary boxes on both pages,
// the footer's statement and certificate links, fonts by language, data rows,
// an erased header and unwritable targets.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/fullreports.h"
#include "loggers/q4muimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/datapagecheck.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "shared/tablerows.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace q4MuHeader;
using ReportFixture::ReadAll;

namespace {

// "q4Mu" with one channel, "q4MuH" with humidity (status bit 26): 20.00 °C
// rising by 0.01 and 45.00 %RH. A high-temperature model has its ambient
// sensor fitted.
Bytes Image(int samples, bool humidity = false, const QByteArray &model = QByteArray())
{
    // Both the channel words and the layout follow the humidity flag, so the two agree. The name
    // only fills the model field: a humid image can carry a high-temperature name, as accuracyText
    // uses, and an empty name takes the default that suits the flag.
    Bytes image = Q4MuImage::Header(ReportFixture::ChannelWords(samples, humidity),
                             humidity ? Q4MuImage::TwoChannels : Q4MuImage::OneChannel,
                             model.isEmpty() ? QByteArray(humidity ? "q4MuH" : "q4Mu") : model);
    // Offset 148 opens the second channel's block. The value 4 marks a fitted second temperature
    // sensor and replaces what Header put there, even for a humidity image. A test that wants the
    // sensor gone has to clear the word after calling Image.
    if (model.endsWith("HT") || model.endsWith("Kalder"))
        image.U16LE(148, 4);
    return image;
}

using ReportFixture::CellAfter;

using PdfCheck::LinkUris;

}  // namespace

// Each test follows one path: build a header image, let Report decode it, adjust settings or
// header fields, write a PDF into the temporary folder and read its texts, links, fonts or drawing
// operators back. Bytes that the decoding must see go into the image before Report is constructed,
// while r.Set and changes to r.logger come afterwards.
class TestQ4MuReport : public QObject, private ReportFixture::Folder
{
    Q_OBJECT

    struct Report : ReportFixture::DriverReport<Cq4Mu, &CPdf::Create_q4MuFullPdf> {
        // The order matters: the driver needs the image before it can fill the logger record, the
        // record is filled before FillData reads the samples, and the table rows are built last
        // from the result. A test that changes the header later starts from rows that already
        // exist.
        explicit Report(const QByteArray &image)
        {
            Q4MuImage::Load(driver.get(), image);
            driver->CopyQ4Mu2Log(&logger);
            driver->FillData(&logger, false);
            // This serial differs on purpose from the 4M123456 in the header, so a test can tell
            // which of the two was printed. The data page heads and the certificate link carry the
            // header's serial, the statement link carries this one.
            logger.reportSerialNumber = QStringLiteral("4M623456");
            FillRows();
        }
        // Writes the report and returns its shown strings in drawing order, which lets the tests
        // find a value as the string after its label. If writing fails the list is empty, and
        // nothing is read from the path.
        QList<QByteArray> Shown(const QString &path)
        {
            return Write(path) ? PdfCheck::ShownTexts(ReadAll(path)) : QList<QByteArray>();
        }
    };

private slots:
    void initTestCase()
    {
        ReportFixture::Begin();
        // A failed check in initTestCase keeps Qt Test from running the test functions, so qpdf is
        // a hard requirement. pdftotext, in contrast, is asked for where it is used and its check
        // is left out without it.
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("qpdf")));
    }
    // The expected texts count on a present moment of 1 June 2025, 12:00:00: it is the creation
    // time on the data pages and the "today" of the calibration row. The clock is given back once
    // all tests have run.
    void cleanupTestCase() { Clock::Reset(); }

    // A second page for humidity or a high-temperature model; 92 rows a box,
    // 3 boxes a page at 25, 290, 555, 186 wide with one value and 218 with two;
    // every cell inside its column.
    void pages_data()
    {
        // The expected page count is the report pages plus the readings divided by 276 (3 boxes of
        // 92), rounded up. So 276 readings give 1 + 1 = 2 pages, one more gives 1 + 2 = 3, and
        // with humidity 2 + 2 = 4. With no readings, or with data pages off, only the report pages
        // remain.
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("dataPages");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QByteArrayList>("boxes");  // frames on the first data page
        QTest::addColumn<bool>("ambient");            // an HT model's ambient sensor fitted
        // The operands of the PDF operator re are x, y, width and height. The height is negative,
        // so each frame runs from 582 down to 20. The boxes start 265 apart, which leaves a gap of
        // 79 between narrow ones and 47 between wide ones.
        const QByteArrayList one{"25 582 186 -562 re", "290 582 186 -562 re", "555 582 186 -562 re"};
        const QByteArrayList two{"25 582 218 -562 re", "290 582 218 -562 re", "555 582 218 -562 re"};
        QTest::newRow("q4Mu, no data pages") << QByteArray("q4Mu") << 277 << false << false << 1 << QByteArrayList()
                                             << false;
        QTest::newRow("q4Mu, no readings") << QByteArray("q4Mu") << 0 << false << true << 1 << QByteArrayList()
                                           << false;
        // 92 readings fill the first box exactly, so only the first frame is listed. The rows with
        // 276 and 277 readings list all three, since the first data page is full in both.
        QTest::newRow("q4Mu, 92 readings") << QByteArray("q4Mu") << 92 << false << true << 2
                                           << QByteArrayList{one.first()} << false;
        QTest::newRow("q4Mu, 276 readings") << QByteArray("q4Mu") << 276 << false << true << 2 << one << false;
        QTest::newRow("q4Mu, 277 readings") << QByteArray("q4Mu") << 277 << false << true << 3 << one << false;
        QTest::newRow("q4MuH, 277 readings") << QByteArray("q4MuH") << 277 << true << true << 4 << two << false;
        QTest::newRow("HT without humidity") << QByteArray("q4MuHT") << 10 << false << false << 2
                                             << QByteArrayList() << true;
        // The name alone does not bring a second page. Without the sensor word at offset 148 the
        // same model with the same ten samples stays at one page.
        QTest::newRow("HT without its ambient sensor")
            << QByteArray("q4MuHT") << 10 << false << false << 1 << QByteArrayList() << false;
        QTest::newRow("Kalder") << QByteArray("q4Kalder") << 10 << false << false << 2 << QByteArrayList() << true;
    }
    void pages()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, samples);
        QFETCH(bool, humidity);
        QFETCH(bool, dataPages);
        QFETCH(int, pages);
        QFETCH(QByteArrayList, boxes);
        QFETCH(bool, ambient);
        Bytes image = Image(samples, humidity, model);
        // Image fits the sensor for any name ending in HT, so it is taken out here, before Report
        // decodes the image. Humidity images are left alone because their second channel uses the
        // same word.
        if (!ambient && !humidity)
            image.U16LE(148, 0);
        Report r(image);
        // Bit 0 of pdfstatus switches the data pages on. With it clear, 277 readings still give a
        // single page.
        r.app.m_settings.pdfstatus = dataPages ? 0x01 : 0;
        const QString path = Path(QStringLiteral("pages.pdf"));
        QVERIFY(r.Write(path));
        PdfCheck::KeepCopy(path, QStringLiteral("q4mu-pages-%1").arg(QLatin1String(QTest::currentDataTag())));
        ReportFixture::CheckPages(path, pages);
        const QByteArray pdf = ReadAll(path);
        // This is the number of report pages and also the zero-based index of the first data page
        // in the list of content streams, which is how the frame check and the column checks below
        // use it.
        const int reportPages = humidity || ambient ? 2 : 1;
        const QList<QByteArray> streams = PdfCheck::ContentStreams(pdf);
        // QList::value returns an empty stream for an index past the end, so a report that is too
        // short fails this check with the frame's text instead of reading outside the list.
        for (const QByteArray &frame : boxes)
            QVERIFY2(streams.value(reportPages).contains(frame), frame.constData());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        QCOMPARE(shown.count("Device Name:"), reportPages);
        // Readings are numbered from 1 in five digits. For 277 readings 00277 has to be there and
        // 00278 must not, which catches a row too few as well as a row too many.
        if (dataPages && samples > 0) {
            QVERIFY(shown.contains("00001"));
            QVERIFY(shown.contains(QString::asprintf("%05d", samples).toLatin1()));
            QVERIFY(!shown.contains(QString::asprintf("%05d", samples + 1).toLatin1()));
            QVERIFY(shown.contains("05-Mar-2024 10:00:00"));
            // Elapsed time is days, then hours, minutes and seconds. One minute is the second
            // reading, as the image samples every 60 seconds from 10:00:00.
            QVERIFY(shown.contains("000 00:01:00"));
            // The literal is split after \xB0 because C is a hexadecimal digit and would be taken
            // into the escape. The humidity heading is part of the expected line only when the
            // logger has that channel.
            QVERIFY(PdfCheck::Shows(pdf, " #    Elapsed         Time      T\xB0" "C" + QByteArray(humidity ? "   %RH" : "")));
            QVERIFY(PdfCheck::Shows(pdf, model + " #4M123456 Description:Cold room 3    File Created at:01/06/25 "
                                                 "12:00:00"));
            // The report pages are skipped, as they have no data columns. Both checks return their
            // findings as text, so a failure lists every misplaced cell or heading of the page at
            // once.
            for (const QByteArray &stream : streams.mid(reportPages)) {
                const QStringList past = DataPageCheck::CellsPastTheirColumn(stream)
                                         + DataPageCheck::HeadsOffTheirColumns(stream);
                QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
            }
            // Page numbers on the data pages count the report pages too: the last page of the
            // humidity report with 277 readings reads (p.4), not (p.2).
            QVERIFY(PdfCheck::Shows(pdf, QString::asprintf("(p.%d)", pages).toLatin1()));
        }
        if (PdfCheck::HaveTool(QStringLiteral("pdftotext"))) {
            const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
            QCOMPARE(text.count(QStringLiteral("Specification & Configuration")), reportPages);
        }
    }

    // The configuration box: each row's value by the header field it prints.
    void specificationRows_data()
    {
        // Each group of three numbers is one header write, so the firmware row with nine numbers
        // makes three writes: 5 at offset 2, 12 at offset 3 and the letter A at 328, printed
        // together as 5.12A. An empty list leaves the header as built.
        QTest::addColumn<QList<int>>("fields");  // offset, size, value, ...
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channels");  // 0: as decoded
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("value");
        using F = QList<int>;
        // In both zone rows the high half of the byte is the hours and the two lowest bits are
        // quarter hours: 0x5E holds 5 and 2, printed as 530, and 0xB1 holds 11 and 1, printed as
        // 1115. The two bits between are both set in the first, which shows a minus and DST, and
        // both clear in the second.
        QTest::newRow("zone -5:30 DST") << F{329, 1, 0x5E} << true << 0 << QByteArray("Time Zone")
                                        << QByteArray("GMT:-530 DST");
        QTest::newRow("zone +11:15") << F{329, 1, 0xB1} << true << 0 << QByteArray("Time Zone")
                                     << QByteArray("GMT:+1115");
        QTest::newRow("firmware") << F{2, 1, 5, 3, 1, 12, 328, 1, 'A'} << true << 0 << QByteArray("Firmware Version:")
                                  << QByteArray("5.12A");
        // The voltage is stored in hundredths of a volt and the percentage moves in steps, so the
        // rows sit on either side of the edges: 259 gives 0 and 260 gives 25, 289 gives 75 and 290
        // gives 100. Above that it stays at 100. The percentage is padded to three places.
        QTest::newRow("battery 2.59 V") << F{330, 2, 259} << true << 0 << QByteArray("Battery:")
                                        << QByteArray("2.59V -   0%");
        QTest::newRow("battery 2.60 V") << F{330, 2, 260} << true << 0 << QByteArray("Battery:")
                                        << QByteArray("2.60V -  25%");
        QTest::newRow("battery 2.89 V") << F{330, 2, 289} << true << 0 << QByteArray("Battery:")
                                        << QByteArray("2.89V -  75%");
        QTest::newRow("battery 2.90 V") << F{330, 2, 290} << true << 0 << QByteArray("Battery:")
                                        << QByteArray("2.90V - 100%");
        QTest::newRow("battery 3.00 V") << F{330, 2, 300} << true << 0 << QByteArray("Battery:")
                                        << QByteArray("3.00V - 100%");
        // Offset 4 holds the trip number and offset 6 the limit: 10 - 3 leaves 7. In the next row
        // 12 trips of 10 print 0, not a negative or wrapped number.
        QTest::newRow("trip 3 of 10") << F{4, 2, 3, 6, 2, 10} << true << 0 << QByteArray("Trips Remaining:")
                                      << QByteArray("7");
        QTest::newRow("trip past the limit") << F{4, 2, 12, 6, 2, 10} << true << 0 << QByteArray("Trips Remaining:")
                                             << QByteArray("0");
        // The upper end shows the conversion: 80 degrees Celsius is 80 * 1.8 + 32 = 176. The lower
        // end reads the same in both units because the scales meet at -40.
        QTest::newRow("range in °F") << F{} << false << 0 << QByteArray("Temp. Range:")
                                     << QByteArray("-40 to +176\xB0" "F");
        QTest::newRow("range in °C, upper end negative") << F{76, 2, -10} << true << 0 << QByteArray("Temp. Range:")
                                                         << QByteArray("-40 to +-10\xB0" "C");
        // Three forms by length: below a minute the seconds are printed as a number, from 60 on as
        // a clock, and from a day on with a day count. 90000 seconds are 86400 + 3600, hence 01d
        // 01:00:00.
        QTest::newRow("interval 30 s") << F{12, 4, 30} << true << 0 << QByteArray("Sampling Rate:")
                                       << QByteArray("30 sec");
        QTest::newRow("interval 60 s") << F{12, 4, 60} << true << 0 << QByteArray("Sampling Rate:")
                                       << QByteArray("00:01:00");
        QTest::newRow("interval 90000 s") << F{12, 4, 90000} << true << 0 << QByteArray("Sampling Rate:")
                                          << QByteArray("01d 01:00:00");
        // The header counts the values of all channels together, so 1001 values in two channels
        // are 500 records; the odd one is dropped by the whole-number division. With no channel
        // there is nothing to divide by, and the cell stays empty.
        QTest::newRow("two channels, 1001 values") << F{64, 2, 1001} << true << 2 << QByteArray("Total Records:")
                                                   << QByteArray("500");
        QTest::newRow("no channel") << F{64, 2, 1001} << true << -1 << QByteArray("Total Records:") << QByteArray("");
        QTest::newRow("start time not set") << F{8, 4, 0x01000000} << true << 0 << QByteArray("Start Time:")
                                            << QByteArray("Parameter not set");
        // The clock words are read by their hexadecimal digits. 0x03050024 holds month 03, day 05
        // and year 24; in 0x30000210 the lowest byte is hour 10 and the highest is minute 30.
        QTest::newRow("stop time set") << F{8, 4, 0x01000010, 32, 4, 0x03050024, 36, 4, 0x30000210} << true << 0
                                       << QByteArray("Stop Time:") << QByteArray("05/03/24 10:30");
        QTest::newRow("model without Mu") << F{} << true << 0 << QByteArray("Device Type:")
                                          << QByteArray("Single use Int.Temp.");
    }
    void specificationRows()
    {
        QFETCH(QList<int>, fields);
        QFETCH(bool, celsius);
        QFETCH(int, channels);
        QFETCH(QByteArray, label);
        // The model is chosen by the row's tag, so renaming the row "model without Mu" in the data
        // function would silently test a q4Mu instead. Comparing with a QByteArray compares the
        // text, not the pointer.
        Report r(Image(5, false, QTest::currentDataTag() == QByteArray("model without Mu") ? "q4" : "q4Mu"));
        r.app.m_settings.modeCelsius = celsius;
        for (int i = 0; i + 2 < fields.size(); i += 3)
            r.Set(fields.at(i), fields.at(i + 1), fields.at(i + 2));
        // Zero means that the decoded channel count is kept, so a row that wants no channel at all
        // gives -1, which qMax turns into a count of 0.
        if (channels != 0)
            r.logger.channelCount = qMax(channels, 0);
        const QList<QByteArray> shown = r.Shown(Path(QStringLiteral("spec.pdf")));
        const qsizetype at = shown.indexOf(label);
        QVERIFY2(at >= 0, label.constData());
        // Value cells are found by position, and value() gives an empty array when the label is
        // the last string on the page. "Time Zone" is tested apart because it is the label without
        // a colon.
        QByteArray value = shown.value(at + 1);
        // An empty value shows nothing: the next label follows.
        if (value.endsWith(':') || value == "Time Zone")
            value.clear();
        QTEST(value, "value");
    }

    // The device type by model and humidity; no type or range with user
    // administration on, the configured-by rows then only with a recorded date.
    void typeAndUserRows_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<QByteArray>("date");  // bytes 776, 777, 778
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("configuredOn");
        // The three date bytes are plain binary numbers, not decimal digits: 0x0e, 0x03 and 0x18
        // are 14, 3 and 24, so 14Mar2024. This date is present here too, which shows that it
        // prints nothing while user administration is off.
        QTest::newRow("q4Mu") << QByteArray("q4Mu") << false << 0 << QByteArray("\x0e\x03\x18", 3)
                              << QByteArray("Multi-use Int.Temp.") << QByteArray();
        QTest::newRow("q4MuH") << QByteArray("q4MuH") << true << 0 << QByteArray("\x0e\x03\x18", 3)
                               << QByteArray("Multi-use Int.Temp/Hum") << QByteArray();
        QTest::newRow("HT") << QByteArray("q4MuHT") << false << 0 << QByteArray("\x0e\x03\x18", 3)
                            << QByteArray("Multi-use High Temp.") << QByteArray();
        // The search for Mu is case-sensitive: q4mu is reported as a single-use device.
        QTest::newRow("lower-case mu") << QByteArray("q4mu") << false << 0 << QByteArray("\x0e\x03\x18", 3)
                                       << QByteArray("Single use Int.Temp.") << QByteArray();
        QTest::newRow("user administration") << QByteArray("q4Mu") << false << 1 << QByteArray("\x0e\x03\x18", 3)
                                             << QByteArray() << QByteArray("14Mar2024");
        // Only the year byte is 0xFF, with day and month still valid. That is enough for the date
        // to count as not recorded, and both configured rows disappear.
        QTest::newRow("no configuration date") << QByteArray("q4Mu") << false << 1 << QByteArray("\x0e\x03\xff", 3)
                                               << QByteArray() << QByteArray();
    }
    void typeAndUserRows()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, humidity);
        QFETCH(int, userAdmin);
        QFETCH(QByteArray, date);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, configuredOn);
        Bytes image = Image(5, humidity, model);
        // The name field takes 12 bytes from 764 and so ends right before the day at 776. The date
        // bytes are written after it.
        image.Text(764, "J.Smith", 12).U8(776, quint8(date.at(0))).U8(777, quint8(date.at(1))).U8(778, quint8(date.at(2)));
        Report r(image);
        r.app.m_settings.modeUAEnable = userAdmin;
        const QList<QByteArray> shown = r.Shown(Path(QStringLiteral("type.pdf")));
        // CellAfter gives "<missing>" when the label itself is not shown, so an empty expectation
        // in the data means that the whole row is gone, not that its cell is blank.
        QCOMPARE(CellAfter(shown, "Device Type:", 1), type.isEmpty() ? QByteArray("<missing>") : type);
        QCOMPARE(shown.contains("Temp. Range:"), userAdmin == 0);
        QCOMPARE(CellAfter(shown, "Configured on:", 1), configuredOn.isEmpty() ? QByteArray("<missing>") : configuredOn);
        QCOMPARE(CellAfter(shown, "Configured by:", 1),
                 configuredOn.isEmpty() ? QByteArray("<missing>") : QByteArray("J.Smith"));
    }

    // The trips row on both pages of a logger without trip limit.
    void tripsWithoutLimit()
    {
        Report r(Image(5, true));
        // Ten days of one-minute records of both channels.
        r.Set(q4MuHeader::stopDelay, 4, 2 * 14400);
        const QList<QByteArray> shown = r.Shown(Path(QStringLiteral("trips.pdf")));
        QCOMPARE(CellAfter(shown, "Conf. Trip Dur.:", 1), QByteArray("010d 00h00m00s"));
        QCOMPARE(CellAfter(shown, "Trips Remaining:", 1), QByteArray("Multiple"));
        // The report has two pages here, yet the configured duration appears on just one of them.
        QCOMPARE(shown.count("Conf. Trip Dur.:"), 1);
    }

    // The alarm table: a level not enabled, durations of 64-bit products of
    // unsigned counts, the second page of a humidity logger in percent and of a
    // high-temperature model as a temperature in the display unit.
    void alarmTable_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArrayList>("cells");  // header word, then the EH and H rows' five parts
        // The limit is stored in hundredths of a degree: 32.00 in Celsius and 32 * 1.8 + 32 =
        // 89.60 in Fahrenheit. A level that is not enabled takes just two strings, its name and
        // "not set", so the EH and H rows make seven strings together.
        QTest::newRow("page 1") << QByteArray("q4Mu") << false << true << 0
                                << QByteArrayList{"Temp.", "EH:", "+32.00\xB0" "C", "00:01:00", "01d 12:00:00",
                                                  "45d 12:15:00", "H:", "not set"};
        QTest::newRow("page 1 in °F") << QByteArray("q4Mu") << false << false << 0
                                      << QByteArrayList{"Temp.", "EH:", "+89.60\xB0" "F", "00:01:00",
                                                        "01d 12:00:00", "45d 12:15:00", "H:", "not set"};
        QTest::newRow("humidity page") << QByteArray("q4MuH") << true << true << 1
                                       << QByteArrayList{"Hum.", "EH:", "+90.00%", "00:01:00", "01d 12:00:00",
                                                         "45d 12:15:00", "H:", "not set"};
        QTest::newRow("HT second page") << QByteArray("q4MuHT") << false << false << 1
                                        << QByteArrayList{"Temp.", "EH:", "+194.00\xB0" "F", "00:01:00",
                                                          "01d 12:00:00", "45d 12:15:00", "H:", "not set"};
    }
    void alarmTable()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, humidity);
        QFETCH(bool, celsius);
        QFETCH(int, page);
        QFETCH(QByteArrayList, cells);
        Report r(Image(5, humidity, model));
        r.app.m_settings.modeCelsius = celsius;
        // EH enabled on both channels: a delay of 1, a total of 2160 and
        // 65535 samples out of spec (unsigned) at 60 s.
        r.Set(12, 4, 60);
        // The two channel blocks lie 80 bytes apart and share their inner offsets. Both get the
        // same counts, so either page shows the same times: 1 * 60 s, 2160 * 60 s = 129600 s = 1
        // day 12 hours, and 65535 * 60 s = 3932100 s = 45 days 12:15. Read as signed, 65535 would
        // be -1.
        for (const int block : {68, 148}) {
            r.Set(block + 50, 2, 0x0001);
            r.Set(block + 26, 2, 1);
            r.Set(block + 34, 2, 2160);
            r.Set(block + 42, 2, 65535);
        }
        // The second channel's EH limit gets its own value, so page 2 cannot pass by showing the
        // first channel's. 9000 prints as 90.00% for humidity and, as a temperature in Fahrenheit,
        // as 90 * 1.8 + 32 = 194.00.
        r.Set(148 + 18, 2, 9000);
        const QList<QByteArray> shown = r.Shown(Path(QStringLiteral("alarms.pdf")));
        qsizetype type = -1;
        // Each page has its own "Type:" label, so the search goes on behind the last hit until the
        // wanted page's label is reached. The EH row is then looked for from there, which keeps
        // page 1's row out of a page 2 check.
        for (int k = 0; k <= page; ++k)
            type = shown.indexOf("Type:", type + 1);
        QVERIFY(type >= 0);
        QCOMPARE(shown.value(type + 1), cells.at(0));
        const qsizetype eh = shown.indexOf("EH:", type);
        QVERIFY(eh > 0);
        QCOMPARE(shown.mid(eh, 7), cells.mid(1, 7));
    }

    // The summary box's values by status word, counters and calibration date.
    void summaryValues_data()
    {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<QByteArray>("value");
        using F = QList<int>;
        // Several status bits may be set at once: 0x40 is stopped and 0x01 is recording, and
        // stopped is shown when both are there. In the "Stopped by" rows bits 16 to 19 hold the
        // cause, 3 for the battery and 2 for the number of records.
        QTest::newRow("stopped wins over recording") << F{8, 4, 0x01000041} << QByteArray("Status:")
                                                     << QByteArray("Stopped");
        QTest::newRow("in start delay") << F{8, 4, 0x01000080} << QByteArray("Status:")
                                        << QByteArray("In start delay");
        QTest::newRow("low battery") << F{8, 4, 0x01030040} << QByteArray("Stopped by:") << QByteArray("Low batt.");
        QTest::newRow("records reached") << F{8, 4, 0x01020040} << QByteArray("Stopped by:")
                                         << QByteArray("#Records reached");
        QTest::newRow("memory used") << F{64, 2, 6396, 66, 2, 12792} << QByteArray("Memory Used:")
                                     << QByteArray("50% 6396/12792");
        // A capacity of zero prints 0% with the raw counts and is never used as a divisor.
        QTest::newRow("no capacity") << F{64, 2, 5, 66, 2, 0} << QByteArray("Memory Used:")
                                     << QByteArray("0% 5/0");
        // A trip lasts one interval fewer than it has readings: 1001 readings span 1000 minutes,
        // which is 16:40:00.
        QTest::newRow("trip duration") << F{64, 2, 1001} << QByteArray("Trip Duration:")
                                       << QByteArray("16:40:00");
        // Readings out of spec are taken off the intervals: 1442 readings make 1441 minutes, less
        // 1 is 1440, exactly one day. In the next row 5 readings make 4 intervals and 3 + 1 are
        // out of spec, which leaves zero.
        QTest::newRow("within spec, day form") << F{64, 2, 1442, 112, 2, 1} << QByteArray("Time within Spec:")
                                               << QByteArray("01d 00:00:00");
        QTest::newRow("within spec, none") << F{64, 2, 5, 112, 2, 3, 114, 2, 1} << QByteArray("Time within Spec:")
                                           << QByteArray("00:00:00");
        QTest::newRow("bookmarks") << F{333, 1, 3} << QByteArray("Active Bookmarks:") << QByteArray("3");
        QTest::newRow("started by timer") << F{8, 4, 0x01400000} << QByteArray("Started by:")
                                          << QByteArray("Start timer");
    }
    void summaryValues()
    {
        QFETCH(QList<int>, fields);
        QFETCH(QByteArray, label);
        Report r(Image(5));
        for (int i = 0; i + 2 < fields.size(); i += 3)
            r.Set(fields.at(i), fields.at(i + 1), fields.at(i + 2));
        QTEST(CellAfter(r.Shown(Path(QStringLiteral("summary.pdf"))), label, 1), "value");
    }

    // The calibration row: red and bold from its day on, none for loggers with
    // a statement of accuracy or without a certificate of their own; a
    // high-temperature model prints it alone in the last row.
    void calibrationDue_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QByteArray>("shown");  // the date's cell; empty: no row
        QTest::addColumn<bool>("red");
        // The clock stands at 1 June 2025, so these two rows lie on both sides of the change: one
        // day ahead is still black, and the due day itself already counts as due.
        QTest::newRow("tomorrow") << QByteArray("q4Mu") << QDate(2025, 6, 2) << false << QByteArray("02Jun2025")
                                  << false;
        QTest::newRow("today") << QByteArray("q4Mu") << QDate(2025, 6, 1) << false << QByteArray("01Jun2025") << true;
        QTest::newRow("statement of accuracy") << QByteArray("q4Mu") << QDate(2025, 6, 2) << true << QByteArray()
                                               << false;
        QTest::newRow("q4") << QByteArray("q4") << QDate(2025, 6, 2) << false << QByteArray() << false;
        QTest::newRow("tarvi") << QByteArray("tarvi T1") << QDate(2025, 6, 2) << false << QByteArray() << false;
        QTest::newRow("HT page 1") << QByteArray("q4MuHT") << QDate(2025, 6, 2) << false
                                   << QByteArray("02/06/2025") << false;
    }
    void calibrationDue()
    {
        QFETCH(QByteArray, model);
        QFETCH(QDate, due);
        QFETCH(bool, statement);
        QFETCH(QByteArray, shown);
        QFETCH(bool, red);
        Bytes image = Image(5, false, model);
        // Day, month and year since 2000 are single binary bytes. They are written for every
        // model, so a row that expects no calibration line shows that the model or the statement
        // bits suppress it, not a lack of a date.
        image.U8(236, quint8(due.day())).U8(237, quint8(due.month())).U8(238, quint8(due.year() - 2000));
        if (statement)
            image.U16LE(118, 0x0080 | 0x20);
        Report r(image);
        const QString path = Path(QStringLiteral("due.pdf"));
        const QList<QByteArray> texts = r.Shown(path);
        QCOMPARE(CellAfter(texts, "Calibration due:", 1), shown.isEmpty() ? QByteArray("<missing>") : shown);
        if (shown.isEmpty())
            return;
        // Red: "1 0 0 rg" right before the label is shown.
        const QByteArray page = PdfCheck::UnescapedStream(ReadAll(path), 0);
        const qsizetype label = page.indexOf("(Calibration due:) Tj");
        // A fill colour stays in force until the next one. The last red before the label counts
        // only if it was set after "Stopped by:", the label drawn earlier; lastIndexOf gives -1
        // when there is no red at all, which then compares as not red.
        QCOMPARE(page.lastIndexOf("1 0 0 rg", label) > page.lastIndexOf("(Stopped by:) Tj", label), red);
    }

    // The footer: statement of accuracy for a high-temperature model or the
    // newer firmware, the certificate link with a certificate of its own,
    // both, or neither; the years of the q4Mu rule.
    void footerLinks_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("statementBit");
        QTest::addColumn<QString>("reportSerial");
        QTest::addColumn<QStringList>("uris");
        const QString statement = QStringLiteral("https://www.vexlo.com/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf");
        const QString certificate = QStringLiteral("https://www.vexlo.com/Vexlo/calCert/CalCert_4M123456_Latest.pdf");
        QTest::newRow("certificate only") << QByteArray("q4Mu") << 4 << false << "4M623456"
                                          << QStringList{certificate};
        // The year in the statement's address follows the third character of the report serial: 6
        // gives 2016, C in the next row gives 2022, and a serial too short to have one gives 2010.
        // The statement link comes before the certificate link.
        QTest::newRow("firmware 6: both") << QByteArray("q4Mu") << 6 << false << "4M623456"
                                          << QStringList{statement.arg(2016).arg("4M623456"), certificate};
        QTest::newRow("firmware 6, statement bit") << QByteArray("q4Mu") << 6 << true << "4MC23456"
                                                   << QStringList{statement.arg(2022).arg("4MC23456")};
        // The two conditions are independent. The statement bits remove the certificate link, and
        // firmware below 6 on an ordinary model brings no statement, so together they leave the
        // footer without links.
        QTest::newRow("neither") << QByteArray("q4Mu") << 4 << true << "4M623456" << QStringList{};
        // The high-temperature model has its second sensor fitted and so has two report pages,
        // each with its own statement link; the same address is therefore expected twice.
        QTest::newRow("short report serial") << QByteArray("q4MuHT") << 4 << true << "4M"
                                             << QStringList{statement.arg(2010).arg("4M"),
                                                            statement.arg(2010).arg("4M")};
    }
    void footerLinks()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, firmware);
        QFETCH(bool, statementBit);
        QFETCH(QString, reportSerial);
        Bytes image = Image(5, false, model);
        image.U8(2, quint8(firmware));
        if (statementBit)
            image.U16LE(118, 0x0080 | 0x20);
        Report r(image);
        r.logger.reportSerialNumber = reportSerial;
        const QString path = Path(QStringLiteral("links.pdf"));
        QVERIFY(r.Write(path));
        // The links are gathered from the whole file, so links that do not point to these
        // documents are filtered out before the order and number are compared.
        const QStringList footer = LinkUris(path).filter(QStringLiteral("/Vexlo/"));
        QTEST(footer, "uris");
        const QByteArray page = PdfCheck::UnescapedStream(ReadAll(path), 0);
        QCOMPARE(PdfCheck::Shows(ReadAll(path), "Statement of accuracy: "), firmware >= 6 || model.endsWith("HT"));
        // After a statement the traceability text stays blue.
        if (footer.size() == 2 && footer.last().contains(QLatin1String("CalCert"))) {
            // Of the two fill colours the one set last before the text applies, so the position of
            // the last blue has to lie behind the last black. This is looked at only when both
            // links are present.
            const qsizetype trace = page.indexOf("(The reference equipment");
            QVERIFY(trace > 0);
            QVERIFY(page.lastIndexOf("0 0 1 rg", trace) > page.lastIndexOf("0 0 0 rg", trace));
        }
    }

    // The accuracy sentences, the model name in place of the model word.
    void accuracyText_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("page 1") << QByteArray("q4MuH") << 4 << 0 << QByteArray("This q4MuH has an accuracy of +/-0.3");
        QTest::newRow("page 1, firmware 6") << QByteArray("q4MuH") << 6 << 0
                                            << QByteArray("This q4MuH with a Typ. temperature accuracy");
        QTest::newRow("page 2, calibrated") << QByteArray("q4MuH") << 4 << 1
                                            << QByteArray("This q4MuH with an accuracy of +/-0.3");
        // The first page of a high-temperature model shows its probe: the
        // high-temperature sentence whatever the firmware.
        const QByteArray probe("This q4HT with an accuracy of +/-0.2");
        // On the probe page the sentence names q4HT for q4MuHT and Kalder alike, while the ambient
        // page prints the model's own name. Firmware 6 changes the sentence of an ordinary model's
        // first page but leaves this one as it is.
        QTest::newRow("high temperature, firmware 5") << QByteArray("q4MuHT") << 5 << 0 << probe;
        QTest::newRow("high temperature, firmware 6") << QByteArray("q4MuHT") << 6 << 0 << probe;
        QTest::newRow("Kalder, firmware 4") << QByteArray("Kalder") << 4 << 0 << probe;
        QTest::newRow("high temperature, ambient page") << QByteArray("q4MuHT") << 5 << 1
                                                        << QByteArray("This q4MuHT with an accuracy of +/-0.3");
    }
    void accuracyText()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, firmware);
        QFETCH(int, page);
        QFETCH(QByteArray, start);
        // Every image is built with two channels so that a second page exists to look at. For the
        // high-temperature names Image then turns the second channel into the ambient sensor.
        Bytes image = Image(5, true, model);
        image.U8(2, quint8(firmware));
        Report r(image);
        const QString path = Path(QStringLiteral("accuracy.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray stream = PdfCheck::UnescapedStream(ReadAll(path), page);
        // The opening parenthesis starts a PDF string, so the sentence has to begin a string and
        // not merely occur inside one. On failure the end of the stream is printed.
        QVERIFY2(stream.contains("(" + start), stream.right(1500).constData());
    }

    // Fonts by language: Chinese and Japanese their own on both pages and in
    // the footers, every other language Courier with a Times-Italic footer;
    // the data pages in Courier.
    void fontsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("Chinese") << 0 << QStringList{"SimHei", "SimSun"} << QStringList{"Times-Italic"};
        QTest::newRow("English") << 3 << QStringList{"Courier-Bold", "Courier", "Times-Italic"}
                                 << QStringList{"SimSun", "MS-Mincho"};
        QTest::newRow("Japanese") << 9 << QStringList{"MS-Mincho", "MS-Mincho,Bold"} << QStringList{"Times-Italic"};
    }
    void fontsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, fonts);
        QFETCH(QStringList, absent);
        // Humidity gives two report pages and the 30 readings fit on one data page, so page 3 is
        // known to be the data page that is looked at last.
        Report r(Image(30, true));
        ReportFixture::SetLanguage(&r.app, language);
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("fonts%1.pdf").arg(language));
        QVERIFY(r.Write(path));
        ReportFixture::CheckTranslated(path, language);
        // pdffonts is limited to one page at a time. A listing of the whole file would let a font
        // used on page 1 hide its absence on page 2, and the data page's Courier would be mixed
        // in.
        for (int page = 1; page <= 2; ++page) {
            const QString listing = QString::fromUtf8(PdfCheck::Run(
                QStringLiteral("pdffonts"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path}));
            for (const QString &font : fonts)
                QVERIFY2(listing.contains(font), qPrintable(font + QLatin1Char('\n') + listing));
            for (const QString &font : absent)
                QVERIFY2(!listing.contains(font), qPrintable(font + QLatin1Char('\n') + listing));
        }
        const QString data = QString::fromUtf8(PdfCheck::Run(
            QStringLiteral("pdffonts"), {QStringLiteral("-f"), QStringLiteral("3"), QStringLiteral("-l"),
                                         QStringLiteral("3"), path}));
        QVERIFY2(data.contains(QStringLiteral("Courier")), qPrintable(data));
    }

    // Data rows: one value, humidity, or the second probe of a
    // high-temperature model; the row without colours keeps humidity only.
    void dataRows_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<quint16>("secondSensor");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("plain");
        // The row index counts from 0 and the printed number from 1: index 1 is reading 00002, one
        // minute after the start and 0.01 above 20.00. With colours, each value is followed by its
        // own colour, black for temperature and blue for humidity.
        const QString start = QStringLiteral("00002\t|\t000 00:01:00\t|\t05-Mar-2024 10:01:00\t|\t20.01");
        QTest::newRow("q4Mu") << QByteArray("q4Mu") << false << quint16(0) << start + "\t|\t000000" << start;
        QTest::newRow("q4MuH") << QByteArray("q4MuH") << true << quint16(8)
                               << start + "\t|\t000000\t|\t45.01\t|\t0000FF" << start + "\t|\t45.01";
        // The image has one channel only, so the second probe has no reading. The coloured row
        // still keeps its place with an empty value and a colour, and the plain row leaves it out.
        QTest::newRow("HT with its second probe") << QByteArray("q4MuHT") << false << quint16(4)
                                                  << start + "\t|\t000000\t|\t\t|\t000000" << start;
        QTest::newRow("HT without it") << QByteArray("q4MuHT") << false << quint16(0) << start + "\t|\t000000"
                                       << start;
    }
    void dataRows()
    {
        QFETCH(QByteArray, model);
        QFETCH(bool, humidity);
        QFETCH(quint16, secondSensor);
        Report r(Image(5, humidity, model));
        // This sets the second sensor's word for each row and so overrides the 4 that Image writes
        // for HT names; "HT without it" depends on that.
        r.Set(148, 2, secondSensor);
        CPdf pdf(&r.app);
        QTEST(pdf.GetDataTableColor_q4Mu(&r.logger, &r.rows, 1), "colour");
        QTEST(pdf.GetDataTable_q4Mu(&r.logger, &r.rows, 1), "plain");
        // Five readings have the indexes 0 to 4. One past the end and -1 both give an empty
        // string.
        QCOMPARE(pdf.GetDataTableColor_q4Mu(&r.logger, &r.rows, 5), QString());
        QCOMPARE(pdf.GetDataTableColor_q4Mu(&r.logger, &r.rows, -1), QString());
    }

    // A header of 0xFF: texts without zero, clocks without a date, counts past
    // the readings; the report is written, its data pages stop at the rows.
    void erasedHeader()
    {
        Report r(Image(10, true));
        QByteArray erased(784, char(0xFF));
        erased[0] = char(0xAA);
        erased[1] = char(0x10);
        // The header is swapped only after Report has built its rows from a valid image. The
        // counts in the new header are then far larger than the rows present, and the writer has
        // to go by the rows.
        r.driver->Vexlo = erased;
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("erased.pdf"));
        QVERIFY(r.Write(path));
        ReportFixture::CheckClean(path);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        // A clock without a date prints nothing: the next label follows.
        QCOMPARE(CellAfter(shown, "Start Time:", 1), QByteArray("Stop Time:"));
        // The last expected number is taken from the rows themselves, since the erased header no
        // longer gives a usable count.
        QVERIFY(shown.contains(QString::asprintf("%05d", int(r.rows.intTempRows.size())).toLatin1()));
        QVERIFY(!shown.contains(QString::asprintf("%05d", int(r.rows.intTempRows.size()) + 1).toLatin1()));
    }

    // An unwritable target: false, nothing created, an earlier file unchanged;
    // a record without a q4Mu driver writes nothing.
    void unwritableFolder()
    {
        Report r(Image(5));
        ReportFixture::CheckUnwritable(m_dir.path(), [&r](const QString &path) { return r.Write(path); });
        // This record never had a driver attached. The path is one that can be written, so the
        // false result comes from the record and not from the target.
        loggerStruct other;
        CPdf pdf(&r.app);
        const QString path = Path(QStringLiteral("other.pdf"));
        QVERIFY(!pdf.Create_q4MuFullPdf(&other, &r.rows, path));
        QVERIFY(!QFile::exists(path));
        QString reason;
        // The same path and the same CPdf object now succeed with a proper record, which shows
        // that the refused call before left neither of them unusable.
        QVERIFY(WriteQ4MuFullReport(&pdf, &r.logger, r.rows, path, &reason));
        QVERIFY(QFile::exists(path));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below, after the class is complete.
VEXLO_TEST_MAIN(TestQ4MuReport)
#include "tst_q4mureport.moc"
