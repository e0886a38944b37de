// The q4LcdMu full report written from headers built byte by byte: pages and
// data pages, the rows of both report pages, the footer's statement and
// certificate links, fonts by language, data rows, an erased header and
// unwritable targets.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcdmuimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/datapagecheck.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "shared/tablerows.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

using namespace q4LcdMuHeader;

namespace {

// Builds the header most tests start from. With humidity each sample carries two readings and the
// header is the one for the humidity model. Going by the expected rows, temperatures start at
// 20.00 and rise 0.01 a sample, humidity starts at 45.00 and rises the same way, and samples lie
// one minute apart.
Bytes Image(int samples, bool humidity = false)
{
    // The same words serve both headers, so the flag given here must match the one that picks the
    // header below; otherwise the words would be split among the wrong number of channels.
    const QList<quint16> words = ReportFixture::ChannelWords(samples, humidity);
    return humidity ? Q4LcdMuImage::HumidityHeader(words) : Q4LcdMuImage::Header(words);
}

using ReportFixture::ReadAll;

using ReportFixture::CellAfter;

// Readings of the first channel that hold an F0 of 630 s at one-minute
// intervals: eleven at 121 °C (ten intervals), then 21 °C (half an interval
// more); in the unit shown.
void HoldF0Of630Seconds(loggerStruct *logger, bool celsius)
{
    // Taken by reference so that the writes reach the logger's own readings and not a copy.
    QList<double> &values = logger->dataY[0];
    // Ten full intervals of 60 s give 600 s and the falling one counts half, 30 s, so 630 s or
    // 10.5 minutes. The Fahrenheit figures are the same temperatures: 121 x 1.8 + 32 = 249.8 and
    // 21 x 1.8 + 32 = 69.8. At least twelve readings are needed, or the falling interval is
    // missing.
    for (qsizetype i = 0; i < values.size(); ++i)
        values[i] = celsius ? (i < 11 ? 121.0 : 21.0) : (i < 11 ? 249.8 : 69.8);
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own Report, so a changed header field or setting
// does not reach the next test. The files go into the folder of the base class, which Path names.
class TestQ4LcdMuReport : public QObject, private ReportFixture::Folder
{
    Q_OBJECT

    struct Report : ReportFixture::DriverReport<Cq4LcdMu, &CPdf::Create_q4LcdMuFullPdf> {
        // The order matters: the image must be in the driver before the logger is copied from it,
        // and the logger filled before the rows are made. Fields set in the header afterwards
        // leave these readings and rows as they are, but the report still picks them up when it is
        // written.
        explicit Report(const QByteArray &image)
        {
            Q4LcdMuImage::Load(driver.get(), image);
            driver->CopyQ4Lcd2Log(&logger);
            driver->FillData(&logger, false);
            FillRows();
        }
        // The written report's bytes, its "/" unescaped.
        QByteArray WriteAndRead(const QString &path)
        {
            // A failed write gives empty bytes, so the caller's comparison with an expected text
            // fails instead of reading a file left by an earlier row.
            if (!Write(path))
                return QByteArray();
            // A PDF string can hold a character as a backslash and three octal digits, and 057 is
            // the slash. With it restored, texts such as "50% 20/40" and link paths compare as
            // plain bytes.
            return ReadAll(path).replace("\\057", "/");
        }
    };

private slots:
    // Runs once, before the first test. The expected creation time, 01-Jun-25 12:00:00, and the
    // calibration rows around 1 June 2025 hold only while the clock stands at that moment.
    void initTestCase()
    {
        ReportFixture::Begin();
    }
    // Runs once, after the last test, and undoes the clock setting that the tests relied on.
    void cleanupTestCase() { Clock::Reset(); }

    // 92 rows a box; 4 boxes of 186 a page with one channel, 3 of 218 with
    // temperature and humidity; every cell inside its column.
    void pages_data()
    {
        // The sample counts sit on the edges of boxes and pages. With one channel a page holds 4 x
        // 92 = 368 rows, so 369 opens a second data page; with humidity it holds 3 x 92 = 276, so
        // 277 does. The report pages, one or two, are counted in the expected total.
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("dataPages");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QByteArrayList>("boxes");  // frames of the data boxes on page `reportPages` + 1
        // A frame is x, y, width and height followed by the PDF rectangle operator. The negative
        // height makes the box run down from 582 to 20. Narrow boxes start 188 apart, 186 plus a
        // gap of 2; wide ones start 265 apart.
        const QByteArrayList four{"25 582 186 -562 re", "213 582 186 -562 re"};
        const QByteArrayList three{"25 582 218 -562 re", "290 582 218 -562 re", "555 582 218 -562 re"};
        QTest::newRow("no data pages") << 92 << false << false << 1 << QByteArrayList();
        // Data pages are asked for, but without a sample there is nothing to put on them, so the
        // report page stays alone.
        QTest::newRow("no samples") << 0 << false << true << 1 << QByteArrayList();
        QTest::newRow("92 samples") << 92 << false << true << 2 << QByteArrayList{four.first()};
        // Row 93 is the first that no longer fits the first box, so the second frame must appear
        // on the same page.
        QTest::newRow("93 samples") << 93 << false << true << 2 << four;
        QTest::newRow("369 samples") << 369 << false << true << 3 << QByteArrayList{four.first()};
        QTest::newRow("humidity, no data pages") << 276 << true << false << 2 << QByteArrayList();
        QTest::newRow("276 with humidity") << 276 << true << true << 3 << three;
        QTest::newRow("277 with humidity") << 277 << true << true << 4 << three;
    }
    void pages()
    {
        QFETCH(int, samples);
        QFETCH(bool, humidity);
        QFETCH(bool, dataPages);
        QFETCH(QByteArrayList, boxes);
        Report r(Image(samples, humidity));
        // Bit 0x01 of pdfstatus asks for the data pages; with 0 only the report pages are written.
        r.app.m_settings.pdfstatus = dataPages ? 0x01 : 0;
        const QString path = Path(QStringLiteral("pages.pdf"));
        QVERIFY(r.Write(path));
        PdfCheck::KeepCopy(path, QStringLiteral("q4lcdmu-pages-%1").arg(QLatin1String(QTest::currentDataTag())));
        QFETCH(int, pages);
        ReportFixture::CheckPages(path, pages);
        const QByteArray pdf = ReadAll(path);
        const QList<QByteArray> streams = PdfCheck::ContentStreams(pdf);
        // One report page for each channel here. Streams are counted from 0, so this number is
        // also the index of the first data page. Looking it up with value gives an empty stream if
        // the page is missing, and the check then fails without reading out of range.
        const int reportPages = humidity ? 2 : 1;
        for (const QByteArray &frame : boxes)
            QVERIFY2(streams.value(reportPages).contains(frame), frame.constData());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        if (dataPages && samples > 0) {
            // Sample 1 first, the last one last, numbered five digits wide.
            QVERIFY(shown.contains("00001"));
            // The number is padded with zeros to five digits, so 92 becomes 00092. The line after
            // it looks for the next number, 00093, to show that no row is added past the last
            // sample.
            QVERIFY(shown.contains(QString::asprintf("%05d", samples).toLatin1()));
            QVERIFY(!shown.contains(QString::asprintf("%05d", samples + 1).toLatin1()));
            QVERIFY(shown.contains("05-Mar-2024 10:00:00"));
            // The elapsed time of the second sample, one interval after the first, written as days
            // and then hours, minutes and seconds.
            QVERIFY(shown.contains("000 00:01:00"));
            // The last page carries the total as its own number, so the data pages are numbered on
            // from the report pages and do not start again at 1.
            QVERIFY(PdfCheck::Shows(pdf, QString::asprintf("(p.%d)", pages).toLatin1()));
            // The page line: model, serial, description and the time of writing.
            QVERIFY(PdfCheck::Shows(
                pdf, "q4Lcd" + QByteArray(humidity ? "MuH" : "Mu")
                         + " #XJ9A1234 Description:Cold room 3    File Created at:01-Jun-25 12:00:00"));
            // Goes through the data pages only, as mid skips the report pages. Both lists are
            // joined so that a failure names the offending cells and heads together.
            for (const QByteArray &stream : streams.mid(reportPages)) {
                const QStringList past = DataPageCheck::CellsPastTheirColumn(stream)
                                         + DataPageCheck::HeadsOffTheirColumns(stream);
                QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
            }
        }
        // The humidity page follows the temperature page.
        QCOMPARE(PdfCheck::Shows(pdf, "Maximum Humidity:"), humidity);
        // The data pages are not needed for this text: it is the head of the alarm table on the
        // humidity page, so it must be there exactly when that page is.
        QCOMPARE(PdfCheck::Shows(pdf, "Hum."), humidity);
    }

    // Neither channel shown: no report page; the data pages alone, their rows
    // with their times, or, without them, no file and the reason.
    void noChannelShown()
    {
        Report r(Image(20));
        // The image has a single channel, so hiding it leaves no channel to report on, while the
        // readings and their times stay in the rows.
        r.logger.showChannel1 = 0;
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("none.pdf"));
        QVERIFY(r.Write(path));
        ReportFixture::CheckPages(path, 1);
        const QByteArray pdf = ReadAll(path);
        QVERIFY(!PdfCheck::Shows(pdf, "Device Name:"));
        QVERIFY(PdfCheck::ShownTexts(pdf).contains("05-Mar-2024 10:00:00"));
        // A writer of its own, so that the function returning the reason can be called directly
        // and the state it leaves in the writer can be looked at.
        CPdf pdfWriter(&r.app);
        // With no channel shown the row keeps number, elapsed time and time. No value follows, but
        // the colour field is still there, as 000000.
        QCOMPARE(pdfWriter.GetDataTableColor_q4LcdMu(&r.logger, &r.rows, 0),
                 QStringLiteral("00001\t|\t000 00:00:00\t|\t05-Mar-2024 10:00:00\t|\t000000"));
        // The file from the first part must go, or the check that the refused report left no file
        // would find the old one.
        QVERIFY(QFile::remove(path));
        r.app.m_settings.pdfstatus = 0;
        QString reason;
        QVERIFY(!WriteQ4LcdMuFullReport(&pdfWriter, &r.logger, r.rows, path, &reason));
        QCOMPARE(reason, QStringLiteral("No channel of this logger is shown: the report would have no page."));
        QVERIFY(!QFile::exists(path));
        // After a refusal the writer must not hold on to a document, as a later report would start
        // from it.
        QVERIFY(!pdfWriter.m_pdf);
    }

    // A light logger (status bit 27): no page of its own, and data pages of
    // three temperature boxes of 186 as for any two-channel logger.
    void lightLogger()
    {
        // The words alternate between the two channels: the first of each pair is the temperature
        // in hundredths of a degree, from 2000 for 20.00, and the second belongs to the light
        // channel. 277 pairs are one more than three boxes of 92 can hold.
        QList<quint16> words;
        for (int i = 0; i < 277; ++i)
            words << quint16(2000 + i % 300) << quint16(500 + i);
        // The third argument is the status word, and bit 27 in it makes this a light logger. The
        // model name stays the plain one, so the status alone has to tell the two kinds apart.
        Report r(Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMu"), 0x29000040));
        QCOMPARE(r.logger.channelCount, 2);
        QCOMPARE(int(r.logger.showChannel2), 1);
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("light.pdf"));
        QVERIFY(r.Write(path));
        // One report page and two data pages: 277 rows in boxes of 92, three to a page, leave one
        // row for the second. Four boxes to a page would hold 368 and give only two pages in all,
        // so the count also tells the layouts apart.
        ReportFixture::CheckPages(path, 3);
        const QByteArray pdf = ReadAll(path);
        const QByteArray data = PdfCheck::ContentStreams(pdf).value(1);
        for (const QByteArray frame : {"25 582 186 -562 re", "213 582 186 -562 re", "401 582 186 -562 re"})
            QVERIFY2(data.contains(frame), frame.constData());
        // 589 is 25 + 3 x 188, the place where a fourth narrow box would stand, as it does for a
        // logger with one channel.
        QVERIFY(!data.contains("589 582 186 -562 re"));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        // The head names the temperature alone, so the light channel gets no column. The literal
        // is split after \xB0 because a hex escape takes in every hex digit that follows, and C is
        // one; the same split recurs below.
        QVERIFY(shown.contains(" #    Elapsed         Time      T\xB0" "C"));
        QVERIFY(shown.contains("00277"));
        QVERIFY(!shown.contains("Maximum Humidity:"));
        QCOMPARE(CellAfter(shown, "Device Type:", 1), QByteArray("Multi-use Int.Temp."));
    }

    // Values of the temperature page's boxes, each a row of the table drawn
    // with one header field changed.
    void temperaturePage_data()
    {
        // Offset, size and value describe one header field to overwrite. A size of 0 leaves the
        // header as the test prepared it, for rows that check a value already there.
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");  // 1, 2 or 4 bytes
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("label");
        // Counts the texts drawn after the label. An empty cell draws no text and so is not
        // counted, which is why some rows expect the next label as the value.
        QTest::addColumn<int>("cell");  // cells after the label
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("device type internal") << 0 << 0 << qint64(0) << QByteArray("Device Type:") << 1
                                              << QByteArray("Multi-use Int.Temp.");
        // The field holds hundredths of a volt. The rows stand on both sides of the steps: 290
        // still gives 100% and 289 gives 75%, 250 gives 50% and 249 gives 25%, 230 gives 25% and
        // 229 gives 0%. The percentage is padded to three places, hence the extra blanks.
        QTest::newRow("battery 300") << int(vBatt) << 2 << qint64(300) << QByteArray("Battery:") << 1
                                     << QByteArray("3.00V - 100%");
        QTest::newRow("battery 290") << int(vBatt) << 2 << qint64(290) << QByteArray("Battery:") << 1
                                     << QByteArray("2.90V - 100%");
        QTest::newRow("battery 289") << int(vBatt) << 2 << qint64(289) << QByteArray("Battery:") << 1
                                     << QByteArray("2.89V -  75%");
        QTest::newRow("battery 250") << int(vBatt) << 2 << qint64(250) << QByteArray("Battery:") << 1
                                     << QByteArray("2.50V -  50%");
        QTest::newRow("battery 249") << int(vBatt) << 2 << qint64(249) << QByteArray("Battery:") << 1
                                     << QByteArray("2.49V -  25%");
        QTest::newRow("battery 230") << int(vBatt) << 2 << qint64(230) << QByteArray("Battery:") << 1
                                     << QByteArray("2.30V -  25%");
        QTest::newRow("battery 229") << int(vBatt) << 2 << qint64(229) << QByteArray("Battery:") << 1
                                     << QByteArray("2.29V -   0%");
        // The box trims the blank after the zone.
        QTest::newRow("zone +530") << int(zoneCode) << 1 << qint64(0x52) << QByteArray("Time Zone") << 1
                                   << QByteArray("GMT:+530");
        // 0x5A is 0x52 with bit 0x08 added. The offset must stay the same and only the DST mark be
        // appended.
        QTest::newRow("zone +530 DST") << int(zoneCode) << 1 << qint64(0x5A) << QByteArray("Time Zone") << 1
                                       << QByteArray("GMT:+530 DST");
        QTest::newRow("zone -5") << int(zoneCode) << 1 << qint64(0x54) << QByteArray("Time Zone") << 1
                                 << QByteArray("GMT:-5");
        // Only the major number is changed; the rest of the version text comes from the header as
        // built.
        QTest::newRow("firmware") << int(fwMajor) << 1 << qint64(6) << QByteArray("Firmware Version:") << 1
                                  << QByteArray("6.05A");
        // A limit of 5 leaves 4: the count shown is one less than the field.
        QTest::newRow("trips remaining") << int(maxTrip) << 2 << qint64(5) << QByteArray("Trips Remaining:") << 1
                                         << QByteArray("4");
        // With no limit on trips this page shows the configured duration in place of the trips
        // left. It comes from the 14400 records set in the test: 14400 x 60 s = 864000 s, which is
        // ten days.
        QTest::newRow("trips 0xFFFF: configured duration") << int(maxTrip) << 2 << qint64(0xFFFF)
                                                           << QByteArray("Conf. Trip Dur.:") << 1
                                                           << QByteArray("010d 00h00m00s");
        QTest::newRow("status bits 5 and 0") << int(status) << 4 << qint64(0x01000021) << QByteArray("Status:") << 1
                                             << QByteArray("Recording");
        QTest::newRow("stopped by low battery") << int(status) << 4 << qint64(0x01030040) << QByteArray("Stopped by:")
                                                << 1 << QByteArray("Low batt.");
        QTest::newRow("started by temperature") << int(status) << 4 << qint64(0x01A00040) << QByteArray("Started by:")
                                                << 1 << QByteArray("Temperature");
        // The 20 samples against a capacity of 40 give 50%. This row replaces the capacity of 1000
        // that the test sets first.
        QTest::newRow("memory") << int(nbRecordMax) << 2 << qint64(40) << QByteArray("Memory Used:") << 1
                                << QByteArray("50% 20/40");
        // Twenty samples span 19 intervals, not 20, so an interval of 3600 s gives 19 hours.
        QTest::newRow("trip duration") << int(interval) << 4 << qint64(3600) << QByteArray("Trip Duration:") << 1
                                       << QByteArray("19:00:00");
        // 90000 s is one day of 86400 s and one hour, so the days are written in front once the
        // interval reaches a day.
        QTest::newRow("sampling") << int(interval) << 4 << qint64(90000) << QByteArray("Sampling Rate:") << 1
                                  << QByteArray("01d 01:00:00");
        QTest::newRow("bookmarks") << int(bookmarkCount) << 1 << qint64(3) << QByteArray("Active Bookmarks:") << 1
                                   << QByteArray("3");
        // This date comes from a clock field in the header. It differs from the time of the first
        // reading, 05-Mar-2024, so a report that took one for the other would fail here.
        QTest::newRow("started time") << 0 << 0 << qint64(0) << QByteArray("Started Time:") << 1
                                      << QByteArray("09Mar2025 13:00:00");
        QTest::newRow("start time not set") << 0 << 0 << qint64(0) << QByteArray("Start Time:") << 1
                                            << QByteArray("Parameter not set");
        // The readings' figures (20.00 to 20.19 °C), whatever the header's fields
        // hold; their average 20.095 is a half: 20.10.
        QTest::newRow("mean kinetic") << int(intTemp + mktValue) << 2 << qint64(2150)
                                      << QByteArray("Mean Kinetic Temp:") << 1 << QByteArray("+20.10\xB0" "C");
        // The header's field would give 21.50, well away from the figure of the readings, so the
        // row shows which of the two is used.
        QTest::newRow("average") << int(intTemp + avgValue) << 2 << qint64(2150)
                                 << QByteArray("Average Temperature:") << 1 << QByteArray("+20.10\xB0" "C");
        // The header's marker of no value shows nothing: the next label follows.
        QTest::newRow("no mean kinetic value") << int(intTemp + mktValue) << 2 << qint64(0x8000)
                                               << QByteArray("Mean Kinetic Temp:") << 1
                                               << QByteArray("Started Time:");
        // 630 s / 60 = 10.5 minutes, written with four decimals. The test recognises this row by
        // its label and replaces the readings first.
        QTest::newRow("F0 in minutes") << 0 << 0 << qint64(0) << QByteArray("F0") << 1 << QByteArray("+10.5000 min");
        // In the flags 0x01 turns on EH, 0x02 H and 0x08 EL. This value replaces 0x0088, so EH is
        // on and its limit is printed.
        QTest::newRow("limit EH") << int(intTemp + alarmFlags) << 2 << qint64(0x0081) << QByteArray("EH:") << 1
                                  << QByteArray("+32.00\xB0" "C");
        // The test's own flags, 0x0088, leave EH off, and the cell then says so instead of giving
        // a limit.
        QTest::newRow("level not set") << 0 << 0 << qint64(0) << QByteArray("EH:") << 1 << QByteArray("not set");
        // Counts are unsigned: 65535 x 60 s.
        QTest::newRow("EL counter 0xFFFF") << int(intTemp + alarmCounter + 6) << 2 << qint64(0xFFFF)
                                           << QByteArray("EL:") << 4 << QByteArray("45d 12:15:00");
    }
    void temperaturePage()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        QFETCH(QByteArray, label);
        QFETCH(int, cell);
        Report r(Image(20));
        // The mean kinetic rows depend on this setting, so the test fixes it and does not rely on
        // the value the settings happen to hold.
        r.app.m_settings.mktActivationEvergy = 83.144;
        r.Set(stopDelay, 4, 14400);  // ten days of one-minute records
        // Only the F0 row gets these readings. In the other rows they would change the average and
        // the mean kinetic temperature, which are worked out from the readings.
        if (label == "F0")
            HoldF0Of630Seconds(&r.logger, true);
        r.Set(intTemp + alarmFlags, 2, 0x0088);  // EL enabled
        r.Set(nbRecordMax, 2, 1000);
        // The row's own field is set last, so that it wins over the flags and the capacity set
        // just above, which some rows overwrite.
        if (size > 0)
            r.Set(offset, size, value);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(r.WriteAndRead(Path(QStringLiteral("values.pdf"))));
        // QTEST compares with the column of that name in the current row, so the expected text
        // needs no fetch of its own.
        QTEST(CellAfter(shown, label, cell), "shown");
    }

    // The humidity page: its own alarm table, summary and footer, the trips
    // that are not limited written as Multiple.
    void humidityPage_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("device type") << 0 << 0 << qint64(0) << QByteArray("Device Type:") << 1
                                     << QByteArray("Multi-use Temp/Hum");
        // The page is given the same unlimited trip count that makes the temperature page show a
        // duration; here the row stays and says Multiple.
        QTest::newRow("trips 0xFFFF") << 0 << 0 << qint64(0) << QByteArray("Trips Remaining:") << 1
                                      << QByteArray("Multiple");
        QTest::newRow("alarm head") << 0 << 0 << qint64(0) << QByteArray("Type:") << 1 << QByteArray("Hum.");
        // 0x82 turns on the H level in the flags of the humidity channel, which has its own block
        // at intHum with the same field offsets as the temperature block.
        QTest::newRow("limit H") << int(intHum + alarmFlags) << 2 << qint64(0x0082) << QByteArray("H:") << 1
                                 << QByteArray("+80.00%");
        // The readings' (45.00 to 45.19 %RH), whatever the header's field holds.
        QTest::newRow("maximum") << int(intHum + maxValue) << 2 << qint64(5550) << QByteArray("Maximum Humidity:") << 1
                                 << QByteArray("+45.19%");
        // Rows 4 to 6 without the mean kinetic temperature; an empty cell shows nothing.
        QTest::newRow("bookmarks beside started time") << 0 << 0 << qint64(0) << QByteArray("Active Bookmarks:") << 2
                                                       << QByteArray("Started Time:");
        // The value after this label is empty, so the next text drawn is the label of the
        // neighbouring column. The row thereby fixes which two labels share a line.
        QTest::newRow("started by beside stopped time") << 0 << 0 << qint64(0) << QByteArray("Started by:") << 1
                                                        << QByteArray("Stopped Time:");
        QTest::newRow("stopped by beside memory") << 0 << 0 << qint64(0) << QByteArray("Stopped by:") << 1
                                                  << QByteArray("Memory Used:");
        // 20 samples, 2 of them above H: 17 intervals within the limits.
        QTest::newRow("within spec by humidity counters") << int(intHum + alarmCounter + 2) << 2 << qint64(2)
                                                          << QByteArray("Time within Spec:") << 1
                                                          << QByteArray("00:17:00");
        // 19 intervals of one minute, the same figure as on the temperature page: the duration
        // belongs to the trip and not to a channel.
        QTest::newRow("trip duration as page 1") << 0 << 0 << qint64(0) << QByteArray("Trip Duration:") << 1
                                                 << QByteArray("00:19:00");
        // The sentence serves as label and as expected text with a cell count of 0, so the row
        // only asks whether the page shows it. The literal is split after \xB1 because the 2 would
        // be read as part of the escape.
        const QByteArray accuracy("This q4LcdMuH has an accuracy of \xB1" "2.0%RH from 0%RH to 90%RH.");
        QTest::newRow("accuracy") << 0 << 0 << qint64(0) << accuracy << 0 << accuracy;
    }
    void humidityPage()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        QFETCH(QByteArray, label);
        QFETCH(int, cell);
        Report r(Image(20, true));
        r.Set(stopDelay, 4, 14400);  // ten days of one-minute records
        // As on the temperature page, a size of 0 leaves the header alone and the row checks what
        // is there already.
        if (size > 0)
            r.Set(offset, size, value);
        const QString path = Path(QStringLiteral("humidity.pdf"));
        QVERIFY(r.Write(path));
        // Only the second page.
        const QByteArray page2 = PdfCheck::ContentStreams(ReadAll(path)).value(1);
        // Without this an absent second page would pass the three checks below that certain texts
        // are not there.
        QVERIFY(!page2.isEmpty());
        // ShownTexts looks for content between the stream keywords. The page has already been
        // taken out of the file, so they are put back around it.
        const QList<QByteArray> shown = PdfCheck::ShownTexts("stream\n" + page2 + "endstream");
        QTEST(CellAfter(shown, label, cell), "shown");
        // These three belong to the temperature page. The whole file would contain them, which is
        // why the search is limited to the second page.
        QVERIFY(!shown.contains("Mean Kinetic Temp:"));
        QVERIFY(!shown.contains("Calibration due:"));
        QVERIFY(!shown.contains("F0"));
    }

    // Fewer records than channels: no duration, no time within spec, 0 records.
    void fewerRecordsThanChannels()
    {
        // One word for two channels makes no complete record: 1 / 2 is 0 in whole numbers.
        Report r(Q4LcdMuImage::HumidityHeader({2100}));
        QCOMPARE(r.logger.channelCount, 2);
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("short.pdf"));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(r.WriteAndRead(path));
        QCOMPARE(CellAfter(shown, "Total Records:", 1), QByteArray("0"));
        // An empty cell shows nothing: the next label follows.
        QCOMPARE(CellAfter(shown, "Trip Duration:", 1), QByteArray("Average Temperature:"));
        QCOMPARE(CellAfter(shown, "Time within Spec:", 1), QByteArray("Mean Kinetic Temp:"));
        // The start clock is a header field and does not depend on the records, so it is shown
        // even with none.
        QCOMPARE(CellAfter(shown, "Started Time:", 1), QByteArray("09Mar2025 13:00:00"));
        // Data pages are asked for, but with no complete record only the two report pages are
        // written.
        QCOMPARE(PdfCheck::PageCount(path), 2);
    }

    // Time within spec: the samples' intervals less those of the H and L
    // counters, from a day on with its days; never below 0.
    void timeWithinSpec_data()
    {
        // The expected time is (samples - 1 - outside) x seconds. The first two rows stand on
        // either side of a full day, where the day count begins to be written.
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("outside");  // H counter
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("86400 s") << 2 << 86400 << 0 << QByteArray("01d 00:00:00");
        QTest::newRow("86399 s") << 2 << 86399 << 0 << QByteArray("23:59:59");
        // 20 samples give 19 intervals; less 3 outside leaves 16, and 16 x 5400 s = 86400 s.
        QTest::newRow("16 x 5400 s") << 20 << 5400 << 3 << QByteArray("01d 00:00:00");
        // All 19 intervals are outside, so the result is exactly 0.
        QTest::newRow("all outside") << 20 << 60 << 19 << QByteArray("00:00:00");
        // 65535 intervals outside are far more than the 19 there are. The difference must stop at
        // 0 and not turn negative or wrap round.
        QTest::newRow("H counter 0xFFFF") << 20 << 60 << 0xFFFF << QByteArray("00:00:00");
    }
    void timeWithinSpec()
    {
        QFETCH(int, samples);
        QFETCH(int, seconds);
        QFETCH(int, outside);
        Report r(Image(samples));
        r.Set(interval, 4, seconds);
        // The alarm counters are two bytes each, and the one for H stands 2 bytes into the block,
        // as the one for EL stands 6 bytes into it.
        r.Set(intTemp + alarmCounter + 2, 2, outside);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(r.WriteAndRead(Path(QStringLiteral("spec.pdf"))));
        QTEST(CellAfter(shown, "Time within Spec:", 1), "shown");
    }

    void userAdministrationRows_data()
    {
        // With user administration on, the rows for who configured the logger and when take the
        // place of device type and temperature range.
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<int>("confYear");
        QTest::addColumn<bool>("configured");
        QTest::newRow("off") << 0 << 25 << false;
        QTest::newRow("on, configured") << 1 << 25 << true;
        // A year of 0xFF marks the configuration as not made, so neither name nor date may appear,
        // although the name is still in the header.
        QTest::newRow("on, year 0xFF") << 1 << 0xFF << false;
    }
    void userAdministrationRows()
    {
        QFETCH(int, userAdmin);
        QFETCH(int, confYear);
        QFETCH(bool, configured);
        Bytes image = Image(5);
        image.Text(strName1, "J.Smith", strName1Length);
        // The date is three bytes: day, month and years from 2000, so 5, 3, 25 reads 05Mar2025.
        image.U8(confDate, 5).U8(confDate + 1, 3).U8(confDate + 2, quint8(confYear));
        Report r(image);
        r.app.m_settings.modeUAEnable = userAdmin;
        const QList<QByteArray> shown = PdfCheck::ShownTexts(r.WriteAndRead(Path(QStringLiteral("ua.pdf"))));
        QCOMPARE(shown.contains("Device Type:"), userAdmin == 0);
        QCOMPARE(shown.contains("Temp. Range:"), userAdmin == 0);
        // Both sides are true or false, so the same line proves the name is shown in the
        // configured row and missing in the other two.
        QCOMPARE(CellAfter(shown, "Configured by:", 1) == "J.Smith", configured);
        QCOMPARE(CellAfter(shown, "Configured on:", 1) == "05Mar2025", configured);
    }

    void calibrationDue_data()
    {
        // The tests' clock stands at 1 June 2025, so day 1 is today and day 2 tomorrow. A
        // calibration due today is already red. Day 0 makes no valid date, and the label itself is
        // looked for in red.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("today") << 1 << 3 << QByteArray("01Jun2025") << true;
        QTest::newRow("tomorrow") << 2 << 3 << QByteArray("02Jun2025") << false;
        QTest::newRow("no date") << 0 << 3 << QByteArray("Calibration due:") << true;
    }
    void calibrationDue()
    {
        QFETCH(int, day);
        QFETCH(QByteArray, text);
        QFETCH(bool, red);
        Bytes image = Image(5);
        image.U8(calDue, quint8(day)).U8(calDue + 1, 6).U8(calDue + 2, 25);
        Report r(image);
        const QString path = Path(QStringLiteral("due.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray page1 = PdfCheck::ContentStreams(ReadAll(path)).first();
        // The text is sought with its parentheses, as a whole PDF string, so that it cannot match
        // inside a longer one.
        const qsizetype at = page1.indexOf("(" + text + ")");
        QVERIFY2(at > 0, text.constData());
        // The operator that sets the fill colour to red stands shortly before the text it applies
        // to. Looking back only 80 bytes keeps red used elsewhere on the page from counting.
        QCOMPARE(page1.left(at).right(80).contains("1 0 0 rg"), red);
        // A statement of accuracy leaves the row at its stop reason.
        r.Set(intTemp + alarmFlags, 2, 0x0080 | AlarmStatement);
        // The same report is written again over the first file. The flag set in between takes
        // effect because the header is read at the time of writing.
        QVERIFY(r.Write(path));
        QVERIFY(!PdfCheck::Shows(ReadAll(path), "Calibration due:"));
    }

    void fahrenheit()
    {
        Report r(Image(20));
        r.app.m_settings.modeCelsius = false;
        // The readings are held in the unit shown, so they are replaced by Fahrenheit figures once
        // the setting is changed. The F0 must still come out as 10.5 minutes, as the temperatures
        // are the same.
        HoldF0Of630Seconds(&r.logger, false);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(r.WriteAndRead(Path(QStringLiteral("f.pdf"))));
        QCOMPARE(CellAfter(shown, "Temp. Unit:", 1), QByteArray("Fahrenheit"));
        // The lower limit reads the same in both scales, -40; the upper is 80 x 1.8 + 32 = 176.
        QCOMPARE(CellAfter(shown, "Temp. Range:", 1), QByteArray("-40 to +176\xB0" "F"));
        QCOMPARE(CellAfter(shown, "F0", 1), QByteArray("+10.5000 min"));
    }

    // The footer: the statement of accuracy from firmware 6 on when the logger
    // carries one or has no calibration date, else the certificate of the
    // serial or of the probe with its own identity.
    void footerLinks_data()
    {
        // The report serial and the header's serial, XJ9A1234, differ in most rows, so a row tells
        // which of the two went into the link. The year in a statement's path follows the third
        // character of the report serial: 6 gives 2026, 9 gives 2019 and C gives 2022.
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("statementBit");
        QTest::addColumn<int>("calYear");
        QTest::addColumn<quint16>("sensors");
        QTest::addColumn<QString>("reportSerial");
        QTest::addColumn<QByteArray>("uri");  // empty: no link but the logo's
        QTest::addColumn<QByteArray>("identifier");
        QTest::newRow("statement 2026") << "q4LcdMu" << 6 << true << 24 << quint16(0x04) << "XJ6A1234"
                                        << QByteArray("/Vexlo/2026/VexloStatementOfAccuracy_XJ6A1234.pdf")
                                        << QByteArray("#XJ9A1234");
        // No statement flag here: the year of 0 means no calibration date, and with firmware 7
        // that alone leads to the statement.
        QTest::newRow("no calibration date, 2019") << "q4LcdMu" << 7 << false << 0 << quint16(0x04) << "XJ9A1234"
                                                   << QByteArray("/Vexlo/2019/VexloStatementOfAccuracy_XJ9A1234.pdf")
                                                   << QByteArray("#XJ9A1234");
        // A slash or a blank in the serial would break the address, so they become %2F and %20.
        QTest::newRow("report serial percent-encoded")
            << "q4LcdMu" << 6 << true << 24 << quint16(0x04) << "XJC/1 2"
            << QByteArray("/Vexlo/2022/VexloStatementOfAccuracy_XJC%2F1%202.pdf") << QByteArray("#XJ9A1234");
        // The flag is set but the firmware is too old for a statement. The certificate does not
        // step in for it, so the footer has neither link nor serial.
        QTest::newRow("statement before firmware 6") << "q4LcdMu" << 5 << true << 24 << quint16(0x04) << "XJ6A1234"
                                                     << QByteArray() << QByteArray();
        // The certificate is found by the header's serial, not by the report serial, which is
        // XJ6A1234 here.
        QTest::newRow("certificate") << "q4LcdMu" << 2 << false << 24 << quint16(0x04) << "XJ6A1234"
                                     << QByteArray("/Vexlo/calCert/CalCert_XJ9A1234_Latest.pdf")
                                     << QByteArray("#XJ9A1234");
        // The sensor bit 0x40 together with the TE model selects the probe's certificate. Its
        // number 0xABCD is written as eight hex digits with leading zeros.
        QTest::newRow("probe certificate") << "q4LcdMuTE" << 2 << false << 24 << quint16(0x40) << "XJ6A1234"
                                           << QByteArray("/Vexlo/calCert/CalCert_0000ABCD_Latest.pdf")
                                           << QByteArray("#0000ABCD");
        // The same sensor bit without a TE model keeps the logger's own serial, so both conditions
        // are needed.
        QTest::newRow("probe bit without TE model") << "q4LcdMuE" << 2 << false << 24 << quint16(0x40) << "XJ6A1234"
                                                    << QByteArray("/Vexlo/calCert/CalCert_XJ9A1234_Latest.pdf")
                                                    << QByteArray("#XJ9A1234");
    }
    void footerLinks()
    {
        QFETCH(QString, model);
        QFETCH(int, firmware);
        QFETCH(bool, statementBit);
        QFETCH(int, calYear);
        QFETCH(quint16, sensors);
        QFETCH(QString, reportSerial);
        QFETCH(QByteArray, uri);
        QFETCH(QByteArray, identifier);
        Bytes image = Q4LcdMuImage::Header(ReportFixture::ChannelWords(5, false), model);
        image.U8(fwMajor, quint8(firmware)).U8(calDate + 2, quint8(calYear)).U16LE(intTemp + sensorKind, sensors);
        // The probe's number is set in every row, so its mere presence must not bring up the probe
        // certificate.
        image.U32LE(probeId, 0xABCD);
        if (statementBit)
            image.U16LE(intTemp + alarmFlags, 0x0080 | AlarmStatement);
        Report r(image);
        // Set on the logger after it has been filled, since the header's own serial must stay
        // XJ9A1234 for the text beside the link.
        r.logger.reportSerialNumber = reportSerial;
        // Octal 043 is the number sign, which stands before the serial in the footer; it is
        // restored so that the identifier can be sought as written.
        const QByteArray pdf = r.WriteAndRead(Path(QStringLiteral("links.pdf"))).replace("\\043", "#");
        QVERIFY(!pdf.isEmpty());
        QStringList links;
        // Takes the text between the parentheses of each link target. The percent sign is escaped
        // in the file as octal 045 and is put back, or the encoded serial would not match.
        for (auto it = QRegularExpression(QStringLiteral("/URI \\(([^)]*)\\)")).globalMatch(QString::fromLatin1(pdf));
             it.hasNext();)
            links << it.next().captured(1).replace(QStringLiteral("\\045"), QStringLiteral("%"));
        // The logo links to the customer's site; the footer to its document.
        const QStringList footerLinks = links.filter(QStringLiteral("/Vexlo/"));
        // No document link is expected, so the serial in the footer must be missing too, and the
        // checks for a link below do not apply.
        if (uri.isEmpty()) {
            QVERIFY2(footerLinks.isEmpty(), qPrintable(footerLinks.join(QLatin1Char(' '))));
            QVERIFY(!PdfCheck::Shows(pdf, "#XJ9A1234"));
            return;
        }
        // Comparing the whole list also rejects a second document link, not only a wrong one.
        QCOMPARE(footerLinks, QStringList{QStringLiteral("https://www.vexlo.com") + QString::fromLatin1(uri)});
        QVERIFY(PdfCheck::Shows(pdf, identifier));
    }

    // The accuracy sentence by sensor, the model name in place of "q4Lcd".
    void accuracyText_data()
    {
        // The sensor word chooses the sentence and the device type, and the model name is carried
        // into the sentence. Only the 0x04 sensor states a resolution.
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint16>("sensors");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("internal STS40") << "q4LcdMu" << quint16(0x04)
                                        << QByteArray("This q4LcdMu has an accuracy of \xB1" "0.2\xB0" "C from -40\xB0"
                                                      "C to +80\xB0" "C and a resolution of 0.01\xB0" "C (\xB0" "F).")
                                        << QByteArray("Multi-use Int.Temp.");
        QTest::newRow("external NTC") << "q4LcdMuE" << quint16(0x02)
                                      << QByteArray("This q4LcdMuE has an accuracy of \xB1" "0.3\xB0" "C from -40\xB0"
                                                    "C to +130\xB0" "C. File Created by:VexloManager")
                                      << QByteArray("Multi-use Ext.Temp.");
        QTest::newRow("other") << "q4LcdMuT1" << quint16(0x40)
                               << QByteArray("This q4LcdMuT1 has an accuracy of \xB1" "0.3\xB0" "C from -40\xB0"
                                             "C to +80\xB0" "C. File Created by:VexloManager")
                               << QByteArray("Multi-use Ext.Temp.");
    }
    void accuracyText()
    {
        QFETCH(QString, model);
        QFETCH(quint16, sensors);
        Bytes image = Q4LcdMuImage::Header(ReportFixture::ChannelWords(5, false), model);
        // Overwrites the sensor word of the header as built, before the report is made from it.
        image.U16LE(intTemp + sensorKind, sensors);
        Report r(image);
        const QString path = Path(QStringLiteral("accuracy.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray page1 = PdfCheck::ContentStreams(ReadAll(path)).first();
        QFETCH(QByteArray, text);
        QVERIFY2(PdfCheck::ShownTexts("stream\n" + page1 + "endstream").contains(text), text.constData());
        // In Times-Italic at 7 points at (39, 32).
        QVERIFY(page1.contains("39 32 Td"));
        // pdffonts, from Poppler, lists the fonts of the file with their names.
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QVERIFY(fonts.contains(QStringLiteral("Times-Italic")));
        QTEST(CellAfter(PdfCheck::ShownTexts(ReadAll(path)), "Device Type:", 1), "type");
    }

    // Fonts by language on both report pages and the data pages.
    void fontsByLanguage_data()
    {
        // Each entry must be found in that page's list; further fonts are allowed. Vietnamese is
        // the case where the pages differ in encoding: Custom on the first and WinAnsi on the
        // second.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("page1");
        QTest::addColumn<QStringList>("page2");
        QTest::newRow("Chinese") << 0 << QStringList{"SimHei", "SimSun"} << QStringList{"SimHei", "SimSun"};
        QTest::newRow("English") << 3 << QStringList{"Courier-Bold WinAnsi", "Courier WinAnsi", "Times-Italic"}
                                 << QStringList{"Courier-Bold WinAnsi", "Courier WinAnsi", "Times-Italic"};
        QTest::newRow("Japanese") << 9 << QStringList{"MS-Mincho", "MS-Mincho,Bold"}
                                  << QStringList{"MS-Mincho", "MS-Mincho,Bold", "Times-Italic"};
        QTest::newRow("Vietnamese") << 11 << QStringList{"Courier-Bold Custom", "Courier Custom", "Times-Italic"}
                                    << QStringList{"Courier-Bold WinAnsi", "Courier WinAnsi", "Times-Italic"};
    }
    void fontsByLanguage()
    {
        QFETCH(int, language);
        // With humidity there are two report pages, so 300 samples put the first data page at page
        // 3, the third page looked at below.
        Report r(Image(300, true));
        r.app.m_settings.pdfstatus = 0x01;
        // The language must be set before the write, as it decides which fonts are loaded.
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("fonts%1.pdf").arg(language));
        QVERIFY(r.Write(path));
        ReportFixture::CheckTranslated(path, language);
        // The same number is given as first and last page, so the tool lists the fonts of that
        // page alone.
        auto fontsOf = [&path](int page) {
            const QString listing = QString::fromUtf8(PdfCheck::Run(
                QStringLiteral("pdffonts"),
                {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), path}));
            // Name and encoding by the columns the dashed line under the heads marks.
            const QStringList lines = listing.split(QLatin1Char('\n'));
            // Columns are found by where each run of dashes starts, since their values can contain
            // blanks and splitting a line at blanks would shift them.
            QList<qsizetype> starts;
            const QString dashes = lines.value(1);
            for (qsizetype i = 0; i < dashes.size(); ++i)
                if (dashes.at(i) == QLatin1Char('-') && (i == 0 || dashes.at(i - 1) == QLatin1Char(' ')))
                    starts << i;
            // Each entry is the name, from the first column, a blank and the encoding, from the
            // third. At least four column starts are needed to cut the encoding out; with fewer
            // the list stays empty and the checks fail.
            QStringList fonts;
            for (const QString &line : lines.mid(2))
                if (starts.size() >= 4 && !line.isEmpty())
                    fonts << line.left(starts.at(1)).trimmed() + QLatin1Char(' ')
                                 + line.mid(starts.at(2), starts.at(3) - starts.at(2)).trimmed();
            return fonts.join(QLatin1Char('\n'));
        };
        QFETCH(QStringList, page1);
        QFETCH(QStringList, page2);
        const QString fonts1 = fontsOf(1), fonts2 = fontsOf(2), fonts3 = fontsOf(3);
        // Contains is used and not equality, because an embedded font can have a subset prefix
        // before its name.
        for (const QString &font : page1)
            QVERIFY2(fonts1.contains(font), qPrintable(font + QLatin1Char('\n') + fonts1));
        for (const QString &font : page2)
            QVERIFY2(fonts2.contains(font), qPrintable(font + QLatin1Char('\n') + fonts2));
        // Data pages in Courier and WinAnsi whatever the language.
        QVERIFY2(fonts3.contains(QStringLiteral("Courier WinAnsi")), qPrintable(fonts3));
        // This matters for Vietnamese, whose first page uses the Custom encoding: it must not
        // carry over to the data pages.
        QVERIFY2(!fonts3.contains(QStringLiteral("Custom")), qPrintable(fonts3));
    }

    // Translated Chinese and Japanese reports print the label table's bytes on
    // both report pages.
    void translatedLabels_data()
    {
        // The label is compared as raw bytes in the encoding of the page's font, so the expected
        // value is given in hex.
        QTest::addColumn<QString>("qm");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::newRow("Chinese") << ":/Lang/VexloManager_cn.qm" << 0 << QByteArray::fromHex("D44F82E4C3FBB751");
        QTest::newRow("Japanese") << ":/Lang/VexloManager_jp.qm" << 9 << QByteArray::fromHex("9195927596BC3A");
    }
    void translatedLabels()
    {
        QFETCH(QString, qm);
        QFETCH(int, language);
        QTranslator translator;
        QVERIFY(translator.load(qm));
        // Installed before the report is built and written, so that labels taken at either step
        // come from the translation.
        QCoreApplication::installTranslator(&translator);
        Report r(Image(30, true));
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("translated%1.pdf").arg(language));
        // The result is kept and judged only after the translator has been removed, so a failed
        // write does not return from the test with it still in place.
        const bool written = r.Write(path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);
        ReportFixture::CheckTranslated(path, language);
        const QList<QByteArray> streams = PdfCheck::ContentStreams(ReadAll(path));
        QFETCH(QByteArray, deviceName);
        for (int page = 0; page < 2; ++page)
            QVERIFY2(PdfCheck::ShownTexts("stream\n" + streams.value(page) + "endstream").contains(deviceName),
                     qPrintable(QString::number(page)));
    }

    // Data rows: number, elapsed, time and each shown value with its colour.
    void dataRows_data()
    {
        // The coloured row follows the show flags and puts a colour after each value; the plain
        // row holds the values of both channels whatever the flags say.
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("show1");
        QTest::addColumn<int>("show2");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("plain");
        // The row at index 2 is the third sample: number 3, two minutes after the start. Its
        // values are therefore 20.02 and 45.02.
        const QString start = QStringLiteral("00003\t|\t000 00:02:00\t|\t05-Mar-2024 10:02:00");
        QTest::newRow("temperature") << false << 1 << 0 << start + "|\t20.02\t|\t000000"
                                     << start + "\t|\t20.02";
        QTest::newRow("both") << true << 1 << 1 << start + "|\t20.02\t|\t000000\t|\t45.02\t|\t0000FF"
                              << start + "\t|\t20.02\t|\t45.02";
        QTest::newRow("humidity hidden") << true << 1 << 0 << start + "|\t20.02\t|\t000000"
                                         << start + "\t|\t20.02\t|\t45.02";
        // The humidity keeps 0000FF although it is now the first value, so the colour belongs to
        // the channel and not to the position.
        QTest::newRow("temperature hidden") << true << 0 << 1 << start + "\t|\t45.02\t|\t0000FF"
                                            << start + "\t|\t20.02\t|\t45.02";
    }
    void dataRows()
    {
        QFETCH(bool, humidity);
        Report r(Image(5, humidity));
        QFETCH(int, show1);
        QFETCH(int, show2);
        // The flags are set on the logger only; the rows were made before, and the functions
        // choose from them at each call.
        r.logger.showChannel1 = quint8(show1);
        r.logger.showChannel2 = quint8(show2);
        CPdf pdf(&r.app);
        QTEST(pdf.GetDataTableColor_q4LcdMu(&r.logger, &r.rows, 2), "colour");
        QTEST(pdf.GetDataTable_q4LcdMu(&r.logger, &r.rows, 2), "plain");
        // Past the rows: nothing.
        QCOMPARE(pdf.GetDataTableColor_q4LcdMu(&r.logger, &r.rows, 5), QString());
        // A negative index must give an empty text just as one past the end does.
        QCOMPARE(pdf.GetDataTable_q4LcdMu(&r.logger, &r.rows, -1), QString());
    }

    // Column heads: T°C and %RH as shown, T°F in Fahrenheit, narrower in Dutch;
    // boxes of 186 with one shown column.
    void dataPageHeads_data()
    {
        // Each row names the second box of the page, because its position shows the pitch as well
        // as the width: 290 for wide boxes and 213 for narrow ones.
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("show1");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("both") << 3 << true << 1 << QByteArray(" #    Elapsed         Time      T\xB0" "C   %RH")
                              << QByteArray("290 582 218 -562 re");
        QTest::newRow("Fahrenheit") << 3 << false << 1
                                    << QByteArray(" #    Elapsed         Time      T\xB0" "F   %RH")
                                    << QByteArray("290 582 218 -562 re");
        QTest::newRow("Dutch") << 5 << true << 1 << QByteArray(" #   Elapsed       Time         T\xB0" "C   %RH")
                               << QByteArray("290 582 218 -562 re");
        // With the temperature hidden one column is left, and the box narrows from 218 to 186 even
        // though the logger has two channels.
        QTest::newRow("humidity only") << 3 << true << 0 << QByteArray(" #    Elapsed         Time      %RH")
                                       << QByteArray("213 582 186 -562 re");
    }
    void dataPageHeads()
    {
        QFETCH(int, language);
        QFETCH(bool, celsius);
        QFETCH(int, show1);
        // 200 samples need three boxes of 92, so the second box is drawn, and they fit on one data
        // page in either layout.
        Report r(Image(200, true));
        r.app.m_settings.language = language;
        r.app.m_settings.modeCelsius = celsius;
        r.app.m_settings.pdfstatus = 0x01;
        r.logger.showChannel1 = quint8(show1);
        const QString path = Path(QStringLiteral("heads.pdf"));
        QVERIFY(r.Write(path));
        const QList<QByteArray> streams = PdfCheck::ContentStreams(ReadAll(path));
        // The single data page comes after the report pages, so it is the last stream whether
        // there are one or two of them.
        const QByteArray data = streams.last();
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, frame);
        QVERIFY2(PdfCheck::ShownTexts("stream\n" + data + "endstream").contains(head), head.constData());
        QVERIFY2(data.contains(frame), frame.constData());
        const QStringList off = DataPageCheck::HeadsOffTheirColumns(data);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
        // Without the temperature page the humidity page is the first.
        QCOMPARE(PdfCheck::PageCount(path), show1 ? 3 : 2);
    }

    // An erased header (every byte 0xFF: texts without NUL, clocks without a
    // date, range -1 to -1, 200 bookmarks) and counts past the readings still
    // give a report.
    void erasedHeaderGivesAReport_data()
    {
        QTest::addColumn<bool>("zeroInterval");
        QTest::addColumn<bool>("humidity");
        QTest::newRow("0xFF") << false << false;
        QTest::newRow("0xFF, interval 0") << true << false;
        QTest::newRow("0xFF with humidity rows") << false << true;
    }
    void erasedHeaderGivesAReport()
    {
        QFETCH(bool, zeroInterval);
        QFETCH(bool, humidity);
        // The rows are made from a sound header first. Erasing it afterwards leaves 30 rows beside
        // a header that counts 65535 records.
        Report r(Image(30, humidity));
        r.driver->Vexlo.fill(char(0xFF));
        // The model is filled to its full length with no NUL, so reading it has to stop at the end
        // of the field. The device name below must be exactly that many letters.
        r.driver->Vexlo.replace(strModel, strModelLength, QByteArray(strModelLength, 'M'));
        // An interval of 0 on top of the erased header tries the figures worked out from it, the
        // durations and the sampling rate.
        if (zeroInterval)
            r.Set(interval, 4, 0);
        // Set by hand to match the rows that were made, since the erased header no longer
        // describes them.
        r.logger.channelCount = humidity ? 2 : 1;
        // Status bit 26 is set: a humidity column only where there are humidity rows.
        r.logger.showChannel2 = humidity ? 1 : 0;
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("erased.pdf"));
        QVERIFY(r.Write(path));
        ReportFixture::CheckClean(path);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        // Two bytes of 0xFF are read as a signed number, which is -1. The plus sign is put before
        // the upper limit whatever its sign, hence "+-1".
        QCOMPARE(CellAfter(shown, "Temp. Range:", 1), QByteArray("-1 to +-1\xB0" "C"));
        QCOMPARE(CellAfter(shown, "Device Name:", 1), QByteArray(strModelLength, 'M'));
        // 65535 records counted, 30 rows held: the data pages stop at the rows.
        QVERIFY(shown.contains("00030"));
        QVERIFY(!shown.contains("00031"));
        // The start clock holds no date, so its cell stays empty and the next label follows at
        // once.
        QCOMPARE(CellAfter(shown, "Started Time:", 1), QByteArray("Active Bookmarks:"));
    }

    void unwritableTargets()
    {
        Report r(Image(5, true));
        // The helper tries its targets through the function passed in, so the write runs exactly
        // as in the other tests.
        ReportFixture::CheckUnwritable(m_dir.path(), [&r](const QString &path) { return r.Write(path); });
        // A failed check inside the helper only leaves the helper. Without this the test would go
        // on and bury the first failure under later ones.
        if (QTest::currentTestFailed())
            return;
        CPdf pdf(&r.app);
        // The folder gone does not exist, so the file cannot be created, and the writer has to
        // report that and let go of its document.
        QVERIFY(!pdf.Create_q4LcdMuFullPdf(&r.logger, &r.rows, Path(QStringLiteral("gone/x.pdf"))));
        QVERIFY(!pdf.m_pdf);
        // No driver: nothing written.
        loggerStruct bare;
        // The header is reached through the logger's driver, so a logger without one must be
        // refused before a file is created.
        QVERIFY(!pdf.Create_q4LcdMuFullPdf(&bare, &r.rows, Path(QStringLiteral("bare.pdf"))));
        QVERIFY(!QFile::exists(Path(QStringLiteral("bare.pdf"))));
    }
};

// Supplies the main function that runs the class. The include after it brings in the code Qt's moc
// generates, which is needed because the Q_OBJECT class is defined in a source file and not in a
// header.
VEXLO_TEST_MAIN(TestQ4LcdMuReport)
#include "tst_q4lcdmureport.moc"
