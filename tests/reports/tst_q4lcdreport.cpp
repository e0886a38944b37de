// The q4Lcd full report written from headers built byte by byte: page count and
// size, the device, alarm and summary rows, fonts by language, the
// certificate links, page geometry read from the content streams, garbage
// headers and unwritable targets.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/datapagecheck.h"
#include "reports/pdfcheck.h"
#include "reports/rangefixture.h"
#include "reports/reportfixture.h"
#include "shared/tablerows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace q4LcdHeader;

namespace {

// One record word per reading: 20.00 rising by 0.01 a reading, a spike at 10.
QList<quint16> Words(int count)
{
    // The index starts at zero, so the spike is the eleventh reading and a recording of ten or
    // fewer has none. The remainder restarts the slope after 300 readings: reading 299 is 22.99
    // and reading 300 is 20.00 again, a step the range test uses to tell one from the other.
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(i == 10 ? 3500 : 2000 + (i % 300));
    return words;
}

using ReportFixture::CheckClean;
using ReportFixture::ReadAll;

}  // namespace

// A typical test builds a header image, decodes it through a Report, writes a PDF and then reads
// the finished file back. A slot whose name ends in _data fills the table for the slot without
// that ending, which Qt Test runs once per row. QFETCH and QTEST find columns by name and need the
// exact type declared in addColumn.
class TestQ4LcdReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The member order matters. app takes the address of window and driver is built on app, and
    // C++ destroys members in reverse, so the logger and driver are gone before the app they refer
    // to, and the app before its window.
    struct Report {
        QObject window;
        CMainApp app{&window};
        loggerStruct logger;
        QList<tableStruct> rows;
        std::shared_ptr<Cq4Lcd> driver;

        // The steps build on each other: the driver is attached and loaded, its header is copied
        // to the logger, the readings are decoded, and the alarm pass then runs over them. The
        // table rows are formatted here once, so a later FillData in another unit changes the
        // logger's readings but not the text in rows.
        explicit Report(const QByteArray &image)
        {
            ReportFixture::Prepare(&app);
            driver = std::make_shared<Cq4Lcd>(&app);
            CLoggerDriver::Attach(&logger, driver);
            Q4LcdImage::Load(driver.get(), image);
            driver->CopyQ4Lcd2Log(&logger);
            driver->FillData(&logger, false);
            driver->AlarmManager(&logger);
            const QList<double> values = logger.dataY.value(0);
            for (int i = 0; i < values.size(); ++i) {
                tableStruct row = ReportFixture::TableRow(i, QString::number(values.at(i), 'f', 2));
                // The limit of 30 lies between the slope's highest value, 22.99, and the spike of
                // 35.00, so in Celsius a recording longer than ten readings has exactly one red
                // row.
                row.valueColor << (values.at(i) > 30 ? QColor(255, 0, 0) : QColor(0, 0, 0));
                rows << row;
            }
        }
        // Header fields set after decoding, as a logger would have left them.
        void Set(int offset, int size, qint64 value) { ReportFixture::SetField(driver.get(), offset, size, value); }
        // The logger, rows and settings are taken as they stand at the call, so a test makes its
        // changes between the constructor and this. A fresh CPdf per call keeps one report's state
        // out of the next.
        bool Write(const QString &path)
        {
            CPdf pdf(&app);
            return pdf.Create_q4LcdFullPdf(&logger, rows, path);
        }
    };

    // The directory is shared by the whole class and the rows of a table reuse one file name, so a
    // file has to be checked before the next row writes over it.
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // A fixed moment makes the printed creation time and the calibration comparison
        // repeatable: tests below expect 01/06/24 12:00:00 and take 1 June 2024 as today.
        ReportFixture::Begin(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }

    void pages_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<bool>("dataPages");
        QTest::addColumn<int>("pages");
        // Page 1 is the report itself and a data page holds 368 rows. So 368 readings give 1 + 1
        // pages and 369 give 1 + 2, while a report with the data pages off, or without readings,
        // stays at one page.
        QTest::newRow("no data pages") << 368 << false << 1;
        QTest::newRow("empty logger") << 0 << true << 1;
        QTest::newRow("368 readings") << 368 << true << 2;
        QTest::newRow("369 readings") << 369 << true << 3;
    }
    void pages()
    {
        QFETCH(int, readings);
        QFETCH(bool, dataPages);
        Report r(Q4LcdImage::Header(Words(readings)));
        // Bit 0x01 of pdfstatus turns the data pages on. It is read when the report is written, so
        // setting it after decoding is early enough.
        r.app.m_settings.pdfstatus = dataPages ? 0x01 : 0;
        const QString path = Path(QStringLiteral("pages.pdf"));
        QVERIFY(r.Write(path));
        QFETCH(int, pages);
        ReportFixture::CheckPages(path, pages);
        const QByteArray pdf = ReadAll(path);
        // The raw stream is searched here because the test needs the position operator next to the
        // text. In that form the parentheses around the page number are octal escapes, \050 and
        // \051.
        const QList<QByteArray> streams = PdfCheck::ContentStreams(pdf);
        // Every page carries its number at (735, 12); the logo is drawn on page 1 last.
        QVERIFY(streams.first().contains("735 12 Td\n(\\050p.1\\051) Tj"));
        // Row 368 is the last that fits on page 2, and row 369 stands alone on page 3. The two
        // elapsed times belong to the first two readings, which are 60 s apart.
        if (readings == 369 && dataPages) {
            QVERIFY(PdfCheck::ShownTexts(pdf).contains("00368"));
            QVERIFY(PdfCheck::ShownTexts(pdf).contains("00369"));
            QVERIFY(PdfCheck::Shows(pdf, "(p.3)"));
            QVERIFY(PdfCheck::Shows(pdf, "000 00:00:00"));
            QVERIFY(PdfCheck::Shows(pdf, "000 00:01:00"));
        }
    }

    // Elapsed time counts from 1 January 2000. For 1 June that is 31 + 29 + 31 + 30 + 31 = 152
    // days, 2000 being a leap year. Subtracting the two moments in a zone with summer time would
    // lose an hour and give 152 11:00:00. An invalid date gives an empty text.
    void dataRows()
    {
        // Elapsed text from days and time of day: no daylight-saving hour in Berlin.
        QCOMPARE(CPdf::ElapsedText(QDateTime(QDate(2000, 6, 1), QTime(12, 0), Qt::LocalTime)),
                 QStringLiteral("152 12:00:00"));
        QCOMPARE(CPdf::ElapsedText(QDateTime(QDate(2000, 1, 2), QTime(2, 0), Qt::UTC)), QStringLiteral("001 02:00:00"));
        QCOMPARE(CPdf::ElapsedText(QDateTime()), QString());
        // Fewer rows than the header counts: the pages stop at the rows.
        Report r(Q4LcdImage::Header(Words(400)));
        // The header's 400 readings would need two data pages, three pages in all. With the rows
        // cut to 100, one data page is enough, so a count of 2 shows that the rows set the length.
        r.app.m_settings.pdfstatus = 0x01;
        r.rows = r.rows.mid(0, 100);
        const QString path = Path(QStringLiteral("short.pdf"));
        QVERIFY(r.Write(path));
        QCOMPARE(PdfCheck::PageCount(path), 2);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(shown.contains("00100"));
        QVERIFY(!shown.contains("00101"));
        // This row is built by hand so that the exact line can be compared: the index 0 prints as
        // 00001, the elapsed date of 2 January 2000 as one day, the date day first, and the colour
        // as six hex digits without a leading sign.
        tableStruct row;
        row.dateTime = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        row.elapsed = QDateTime(QDate(2000, 1, 2), QTime(2, 0), Qt::UTC);
        row.valueText << QStringLiteral("21.00");
        row.valueColor << QColor(255, 0, 0);
        CPdf pdf(&r.app);
        QCOMPARE(pdf.GetDataTableColor(&r.logger, row, 0),
                 QStringLiteral("00001\t|\t001 02:00:00\t|\t05/03/2024 10:00:00\t|\t21.00\t|\tFF0000"));
    }

    void configurationRows_data()
    {
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("rows");
        // Two lines depend on the setting. With user administration off they are the device type
        // and temperature range; with it on they are the configuration date and user, so both
        // cases have 16. A logger never configured has neither pair, which leaves 14.
        QTest::newRow("user administration off") << 0 << true << 16;
        QTest::newRow("on, configured") << 1 << true << 16;
        QTest::newRow("on, never configured") << 1 << false << 14;
    }
    void configurationRows()
    {
        QFETCH(int, userAdmin);
        QFETCH(bool, configured);
        Bytes image = Q4LcdImage::Header(Words(20));
        // The user name is present even in the row that was never configured, so its absence from
        // that report comes from the unreadable date, not from an empty field.
        image.Text(confUser, "J.Smith", confUserLength);
        if (configured)
            image.U8(confDate, 5).U8(confDate + 1, 3).U8(confDate + 2, 24);
        else
            image.U8(confDate, 0xFF).U8(confDate + 1, 0xFF).U8(confDate + 2, 0xFF);
        Report r(image);
        r.app.m_settings.modeUAEnable = userAdmin;
        const QString path = Path(QStringLiteral("spec.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray page1 = PdfCheck::ContentStreams(ReadAll(path)).first();
        // Label baselines of the device box: x 139, from H - 58 = 554 down by 8.
        const QRegularExpression labels(QStringLiteral("\\n139 (\\d+) Td\\n"));
        // Matching the stream as Latin-1 keeps one character per byte, so binary text in it cannot
        // upset the search. The baselines are collected in drawing order, top line first.
        QList<int> baselines;
        for (auto it = labels.globalMatch(QString::fromLatin1(page1)); it.hasNext();) {
            const int baseline = it.next().captured(1).toInt();
            if (baseline < 560)  // the title stands at 563
                baselines << baseline;
        }
        // The count is compared first because QTEST leaves the test on a mismatch, which keeps
        // first() and at(5) from reaching into a list that is too short. The sixth line is at 554
        // - 5 x 8 = 514 and the sixteenth at 554 - 15 x 8 = 434.
        QTEST(int(baselines.size()), "rows");
        QCOMPARE(baselines.first(), 554);
        QCOMPARE(baselines.at(5), 514);
        if (baselines.size() == 16)
            QCOMPARE(baselines.last(), 434);
        const QByteArray pdf = ReadAll(path);
        // Comparing with the condition, not just requiring the text, also checks that the other
        // pair of lines is left out.
        QCOMPARE(PdfCheck::Shows(pdf, "Device Type:"), userAdmin == 0);
        QCOMPARE(PdfCheck::Shows(pdf, "Temp. Range:"), userAdmin == 0);
        QCOMPARE(PdfCheck::Shows(pdf, "05Mar2024"), userAdmin != 0 && configured);
        QCOMPARE(PdfCheck::Shows(pdf, "J.Smith"), userAdmin != 0 && configured);
    }

    void page1Values_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");  // 1, 2 or 4 bytes
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("shown");
        // The voltage is stored in hundredths, so 285 prints as 2.85V. The percentage moves in
        // steps of 25 and is padded to three places, which is why the expected texts for 75, 50,
        // 25 and 0 have extra blanks.
        QTest::newRow("battery 300") << int(vBatt) << 2 << qint64(300) << QByteArray("3.00V - 100%");
        QTest::newRow("battery 295") << int(vBatt) << 2 << qint64(295) << QByteArray("2.95V - 100%");
        QTest::newRow("battery 285") << int(vBatt) << 2 << qint64(285) << QByteArray("2.85V -  75%");
        QTest::newRow("battery 270") << int(vBatt) << 2 << qint64(270) << QByteArray("2.70V -  50%");
        QTest::newRow("battery 265") << int(vBatt) << 2 << qint64(265) << QByteArray("2.65V -  25%");
        QTest::newRow("battery 259") << int(vBatt) << 2 << qint64(259) << QByteArray("2.59V -   0%");
        // The box trims the blank that follows the zone.
        QTest::newRow("zone +5") << int(zoneCode) << 1 << qint64(0x50) << QByteArray("GMT:+5");
        // These three codes share the high half 5 and print the hour 5. A low half of 2 adds the
        // thirty minutes, and a low half of C gives the minus sign together with DST.
        QTest::newRow("zone +530") << int(zoneCode) << 1 << qint64(0x52) << QByteArray("GMT:+530");
        QTest::newRow("zone -5 DST") << int(zoneCode) << 1 << qint64(0x5C) << QByteArray("GMT:-5 DST");
        QTest::newRow("status recording") << int(status) << 4 << qint64(0x21) << QByteArray("Recording");
        QTest::newRow("status stopped") << int(status) << 4 << qint64(0x61) << QByteArray("Stopped");
        QTest::newRow("status start delay") << int(status) << 4 << qint64(0xA0) << QByteArray("In start delay");
        // This value and the next both contain 0x10000 yet print different reasons, so the other
        // high bit decides: 0x20000 gives the battery text and 0x80000 the manual one.
        QTest::newRow("stopped by low battery") << int(status) << 4 << qint64(0x30040) << QByteArray("Low batt.");
        QTest::newRow("stopped by button before memory") << int(status) << 4 << qint64(0x90040) << QByteArray("Manual");
        QTest::newRow("started by start timer") << int(status) << 4 << qint64(0x400040) << QByteArray("Start timer");
        QTest::newRow("trips past the maximum") << int(maxTrip) << 2 << qint64(0) << QByteArray("0");
        // The share is readings over capacity, 20 / 40 = 50%. A capacity of 0 has to print 0%
        // instead of dividing by it.
        QTest::newRow("memory") << int(nbRecordMax) << 2 << qint64(40) << QByteArray("50% 20/40");
        QTest::newRow("capacity 0") << int(nbRecordMax) << 2 << qint64(0) << QByteArray("0% 20/0");
        // 20 readings: 19 intervals of 60 s inside the alarm limits.
        QTest::newRow("time within spec") << int(alarmCounter + 2) << 2 << qint64(0) << QByteArray("00:19:00");
        // Thirty counted intervals are more than the 19 that the recording has, so the difference
        // would be -11 intervals. It is held at zero.
        QTest::newRow("time within spec never negative") << int(alarmCounter + 4) << 2 << qint64(30)
                                                         << QByteArray("00:00:00");
        QTest::newRow("sampling 60 s") << int(interval) << 4 << qint64(60) << QByteArray("00:01:00");
        // A day and more keeps its days.
        QTest::newRow("sampling 25 h") << int(interval) << 4 << qint64(90000) << QByteArray("01d 01:00:00");
        // The integer division gives 4547 s, and 19 x 4547 = 86393 s, seven seconds short of a
        // day, so no day part is printed. The next row is 19 full days.
        QTest::newRow("within spec below a day") << int(interval) << 4 << qint64(86400 / 19)
                                                 << QByteArray("23:59:53");
        QTest::newRow("within spec of days") << int(interval) << 4 << qint64(86400) << QByteArray("19d 00:00:00");
    }
    void page1Values()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        QFETCH(QByteArray, shown);
        Report r(Q4LcdImage::Header(Words(20)));
        // The value goes into the driver's header after decoding and nothing is decoded again, so
        // the table tests what the page prints for a field without disturbing the readings.
        r.Set(offset, size, value);
        const QString path = Path(QStringLiteral("values.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        // ShownTexts gives a list, and contains on a list compares whole entries. The expected "0"
        // is therefore not met by a zero inside some longer text.
        QVERIFY2(PdfCheck::ShownTexts(pdf).contains(shown), shown.constData());
    }

    // Delays, totals and out-of-limit counters are unsigned counts of records, as
    // the logger's own template prints them.
    void alarmCountsAreUnsigned_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("label");
        // The column is a distance in the list of shown texts. In an alarm row the delay is two
        // entries after the label, the total three and the counter four.
        QTest::addColumn<int>("cell");  // cells after the label
        QTest::addColumn<QByteArray>("shown");
        // 40,000 x 60 s = 2,400,000 s.
        QTest::newRow("EH delay 40000") << int(alarmDelay) << 40000 << QByteArray("EH:") << 2
                                        << QByteArray("27d 18:40:00");
        // 0x8000 is 32768 records, 1,966,080 s or 22 days 18:08:00. Read as a signed 16-bit number
        // it would be -32768.
        QTest::newRow("H total 0x8000") << int(alarmTotal + 2) << 0x8000 << QByteArray("H:") << 3
                                        << QByteArray("22d 18:08:00");
        // 65535 records are 3,932,100 s, or 45 days 12:15:00, where a signed reading would give
        // -1. This is the largest value the two-byte field can hold.
        QTest::newRow("EL counter 0xFFFF") << int(alarmCounter + 6) << 0xFFFF << QByteArray("EL:") << 4
                                           << QByteArray("45d 12:15:00");
        // 20 readings: an H counter of 65535 leaves no time within the limits.
        QTest::newRow("within spec, H counter 0xFFFF") << int(alarmCounter + 2) << 0xFFFF
                                                       << QByteArray("Time within Spec:") << 1 << QByteArray("00:00:00");
    }
    void alarmCountsAreUnsigned()
    {
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(QByteArray, label);
        QFETCH(int, cell);
        Report r(Q4LcdImage::Header(Words(20)));
        r.Set(alarmFlags, 2, 0x0080 | 0x0F);
        r.Set(offset, 2, count);
        const QString path = Path(QStringLiteral("counts.pdf"));
        QVERIFY(r.Write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        // indexOf needs an equal entry, so searching for "H:" does not stop at "EH:".
        const qsizetype at = shown.indexOf(label);
        QVERIFY2(at >= 0, label.constData());
        // value() returns an empty text when the position is past the end, so a missing cell shows
        // up as a failed comparison and not as an access outside the list.
        QTEST(shown.value(at + cell), "shown");
    }

    void celsiusAndFahrenheit()
    {
        Report r(Q4LcdImage::Header(Words(20)));
        // A change of unit decodes the readings again, as the window does.
        r.app.m_settings.modeCelsius = false;
        // Changing the setting alone would leave the logger's readings in Celsius. Decoding again
        // turns the lowest one into 20 x 9 / 5 + 32 = 68.00.
        r.driver->FillData(&r.logger, false);
        const QString path = Path(QStringLiteral("f.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        QVERIFY(PdfCheck::Shows(pdf, "Fahrenheit"));
        // The literal is split after \xB0 because F is itself a hex digit and would be read as
        // part of the escape. The lower limit is the same number in both units: -40 C is -40 F.
        QVERIFY(PdfCheck::Shows(pdf, "-40 to +176\xB0" "F"));
        QVERIFY(PdfCheck::Shows(pdf, "+68.00\xB0" "F"));  // minimum 20.00 C
    }

    void certificateLinks_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("reportSerial");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QByteArray>("uri");
        // The certificate link is built from the logger's own serial number. The report serial is
        // filled in too, to show that it is not the one used.
        QTest::newRow("certificate") << false << "q4Lcd" << "XQ87" << "AB123456"
                                     << QByteArray("https://www.vexlo.com/Vexlo/calCert/CalCert_AB123456_Latest.pdf");
        // The slashes and the question mark have to be percent-encoded, otherwise the serial would
        // add path segments or start a query. Dots need no encoding.
        QTest::newRow("serial is one segment") << false << "q4Lcd" << "" << "A/../B?x"
                                               << QByteArray("https://www.vexlo.com/Vexlo/calCert/CalCert_A%2F..%2FB%3Fx_Latest.pdf");
        // The statement link depends on the report serial and the model. XQ87 leads to the 2018
        // folder and XQ9 to 2019, each with the serial in the file name. Other serials, or a model
        // that is neither of these two, get the general statement.
        QTest::newRow("XQ87") << true << "d4UveRo" << "XQ871234" << "AB1"
                              << QByteArray("https://www.vexlo.com/Vexlo/2018/VexloStatementOfAccuracy_XQ871234.pdf");
        QTest::newRow("XQ9") << true << "q4Lcd" << "XQ910001" << "AB1"
                             << QByteArray("https://www.vexlo.com/Vexlo/2019/VexloStatementOfAccuracy_XQ910001.pdf");
        QTest::newRow("XQ86") << true << "q4Lcd" << "XQ860001" << "AB1"
                              << QByteArray("https://www.vexlo.com/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
        // A letter after XQ is a case of its own: the serial falls back to the general file just
        // as the older XQ86 does.
        QTest::newRow("XQA1") << true << "q4Lcd" << "XQA10001" << "AB1"
                              << QByteArray("https://www.vexlo.com/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
        QTest::newRow("other model") << true << "q4LcdC" << "XQ871234" << "AB1"
                                     << QByteArray("https://www.vexlo.com/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
    }
    void certificateLinks()
    {
        QFETCH(bool, statement);
        QFETCH(QString, model);
        QFETCH(QString, reportSerial);
        QFETCH(QString, serial);
        QFETCH(QByteArray, uri);
        Bytes image = Q4LcdImage::Header(Words(5));
        image.Text(strSerial, serial.toLatin1(), strSerialLength);
        Report r(image);
        // The flag 0x20 switches the link from the certificate to the statement.
        if (statement)
            r.Set(alarmFlags, 2, 0x0080 | 0x20);
        r.app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        // Model and report serial are replaced on the logger after decoding, while the serial
        // number above goes through the header image and its decoding.
        r.logger.modelName = model;
        r.logger.reportSerialNumber = reportSerial;
        const QString path = Path(QStringLiteral("link.pdf"));
        QVERIFY(r.Write(path));
        // In the file the slash and the percent sign of the address are octal escapes. Undoing
        // both lets the comparison use the plain address.
        const QByteArray pdf = ReadAll(path).replace("\\057", "/").replace("\\045", "%");
        QVERIFY2(pdf.contains("/URI (" + uri + ")"), uri.constData());
        // The maker's logo links to the site itself.
        QVERIFY(pdf.contains("/URI (https://www.vexlo.com)"));
    }

    void calibrationDue_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("red");
        // Today is 1 June 2024. A due date of tomorrow is still in order, and the due day itself
        // already counts as due.
        QTest::newRow("tomorrow") << 2 << 3 << QByteArray("02Jun2024") << false;
        QTest::newRow("today") << 1 << 3 << QByteArray("01Jun2024") << true;
        QTest::newRow("Japanese form") << 2 << 9 << QByteArray("2024/06/02") << false;
        // A day of 0xFF makes no valid date, so there is no date text to look for and the label is
        // checked instead.
        QTest::newRow("invalid date") << 0xFF << 3 << QByteArray("Calibration due:") << true;
    }
    void calibrationDue()
    {
        QFETCH(int, day);
        QFETCH(int, language);
        QFETCH(QByteArray, text);
        QFETCH(bool, red);
        Bytes image = Q4LcdImage::Header(Words(5));
        image.U8(calDue, quint8(day)).U8(calDue + 1, 6).U8(calDue + 2, 24);
        Report r(image);
        r.app.m_settings.language = language;
        const QString path = Path(QStringLiteral("due.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray page1 = PdfCheck::ContentStreams(ReadAll(path)).first();
        QVERIFY(PdfCheck::Shows(ReadAll(path), text));
        // A due or unreadable date prints red and bold.
        const qsizetype at = page1.indexOf(language == 9 ? QByteArray("Calibration").toHex().toUpper() : text);
        QVERIFY(at > 0);
        // Just the bytes shortly before the text are examined, enough to include its colour
        // operator. A wider window could take in the red of an earlier text and spoil the rows
        // that expect none. The Japanese window is longer.
        const QByteArray before = page1.left(at).right(language == 9 ? 120 : 80);
        QCOMPARE(before.contains("1 0 0 rg"), red);
    }

    void cjkFontsAndText_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::newRow("English") << 3 << "Courier";
        QTest::newRow("Chinese") << 0 << "SimSun";
        QTest::newRow("Japanese") << 9 << "MS-Mincho";
    }
    void cjkFontsAndText()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        // 400 readings with data pages on put both kinds of page into one file, so the language's
        // font and the data pages' Courier can be checked together.
        Report r(Q4LcdImage::Header(Words(400)));
        r.app.m_settings.pdfstatus = 0x01;
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("cjk.pdf"));
        QVERIFY(r.Write(path));
        CheckClean(path);
        // pdffonts lists the fonts in the file. The last check wants a blank or line end after
        // Courier, so that a variant such as Courier-Bold does not count as the plain font.
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QVERIFY2(fonts.contains(font), qPrintable(fonts));
        // Data pages stay Courier in every language.
        QVERIFY(fonts.contains(QStringLiteral("Courier ")) || fonts.contains(QStringLiteral("Courier\n")));
    }

    void translatedChineseReportPrintsLabelBytes_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QByteArray>("alarmHeading");
        QTest::newRow("Chinese") << ":/Lang/VexloManager_cn.qm" << 0 << QByteArray::fromHex("D44F82E4C3FBB751")
                                 << QByteArray::fromHex("C3E8CAF6A3BA") + "Cold room 3"
                                 << QByteArray::fromHex("BEAF88F3A3A8B8DF2FB5CDECB6BEAF88F3B5C49572E967A3A9");
        QTest::newRow("Japanese")
            << ":/Lang/VexloManager_jp.qm" << 9 << QByteArray::fromHex("9195927596BC3A")
            << QByteArray::fromHex("8A5497763A") + "Cold room 3"
            << QByteArray::fromHex("83418389815B838081698FE38CC092B489DF2F89BA8CC096A2969E82CC8E9E8AD4816A");
    }
    void translatedChineseReportPrintsLabelBytes()
    {
        QFETCH(QString, qm);
        QFETCH(int, language);
        QTranslator translator;
        QVERIFY(translator.load(qm));
        // The translator is installed before the report is made, so that labels looked up while
        // decoding or writing are already translated.
        QCoreApplication::installTranslator(&translator);
        Report r(Q4LcdImage::Header(Words(30)));
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("translated.pdf"));
        // The result is kept and tested after the translator is removed. A QVERIFY placed here
        // would return from the test with the translator still installed.
        const bool written = r.Write(path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);
        ReportFixture::CheckTranslated(path, language);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QFETCH(QByteArray, deviceName);
        QFETCH(QByteArray, description);
        QVERIFY(shown.contains(deviceName));
        QVERIFY(shown.contains(description));
        // The alarm box's heading, the longest label of the tables, prints whole.
        QFETCH(QByteArray, alarmHeading);
        QVERIFY2(shown.contains(alarmHeading), alarmHeading.toHex().constData());
    }

    // A logger's own texts print in the code of the page's fonts: the model name in
    // its box cell, the description in the graph title. A toned Vietnamese letter,
    // which code page 1258 writes as letter and mark, prints whole in the
    // embedded font: the page's own run stops before it.
    void headerTextsInTheFontsCode_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("modelBytes");
        QTest::addColumn<QByteArray>("titleBytes");
        // The Vietnamese title is expected to end at its first T. The next letter has a tone mark
        // and is drawn in the embedded font, so it starts a separate run.
        QTest::newRow("Vietnamese") << 11 << "Kho \u0110\u00F4ng" << "T\u1EE7 l\u1EA1nh s\u1ED1 2"
                                    << QByteArray("Kho \xD0\xF4ng")
                                    << QByteArray("Description: T");
        // A model name beginning with the labels "H" (Chinese) and "Temp." (Japanese).
        QTest::newRow("Chinese") << 0 << "高温冰箱" << "冷庫" << QByteArray::fromHex("B8DFCEC2B1F9CFE4")
                                 << QByteArray("Description: ") + QByteArray::fromHex("C0E48EEC");
        QTest::newRow("Japanese") << 9 << "温度計室" << "冷蔵" << QByteArray::fromHex("89B793788C768EBA")
                                  << QByteArray("Description: ") + QByteArray::fromHex("97E291A0");
    }
    void headerTextsInTheFontsCode()
    {
        QFETCH(int, language);
        QFETCH(QString, model);
        QFETCH(QString, description);
        Bytes image = Q4LcdImage::Header(Words(30));
        // The header holds its texts in UTF-8, while the expected bytes are in the code of the
        // page's font, so the test covers both the decoding and the encoding.
        image.Text(strModel, model.toUtf8(), strModelLength);
        image.Text(strDeviceDescription, description.toUtf8(), strDeviceDescriptionLength);
        Report r(image);
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("header%1.pdf").arg(language));
        QVERIFY(r.Write(path));
        ReportFixture::CheckTranslated(path, language);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QFETCH(QByteArray, modelBytes);
        QFETCH(QByteArray, titleBytes);
        QVERIFY2(shown.contains(modelBytes), modelBytes.toHex().constData());
        QVERIFY2(shown.contains(titleBytes), titleBytes.toHex().constData());
    }

    void textOutput_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("en label") << 3 << "Device Name:" << QByteArray("Device Name:");
        QTest::newRow("en degree") << 3 << "+25.00°C" << QByteArray("+25.00\xB0" "C");
        // Vietnamese fonts are in code page 1258: a letter it lacks goes out as a base
        // letter it has (â, ă, ê, ô, ơ, ư included) and its tone mark.
        QTest::newRow("vn dot below decomposed") << 11 << "a\u1EA1b" << QByteArray("aa\xF2" "b");
        // These four letters have a code of their own in 1258 and give one byte each, with no
        // separate mark.
        QTest::newRow("vn letters of the code page") << 11 << "\u0110\u01B0\u0103\u00F4" << QByteArray("\xD0\xFD\xE3\xF4");
        // The letter keeps its circumflex and only the tone is split off: the first becomes EA and
        // EC, the capital CA and F2.
        QTest::newRow("vn tone on a circumflex") << 11 << "\u1EBF\u1EC6" << QByteArray("\xEA\xEC\xCA\xF2");
        QTest::newRow("vn dot below under a circumflex") << 11 << "\u1EAD" << QByteArray("\xE2\xF2");
        QTest::newRow("vn horn with hook") << 11 << "\u1EDF\u1EED" << QByteArray("\xF5\xD2\xFD\xD2");
        // In 1258 the byte E3 is a with breve, so copying the Latin-1 value of a with tilde would
        // print another letter. It has to go out as a plain a and the tilde mark DE.
        QTest::newRow("vn Latin-1 tilde a is not a breve") << 11 << "\u00E3\u00DD" << QByteArray("a\xDEY\xEC");
        // A letter that arrives as base and two marks must first be joined as far as the code page
        // allows. The result is the same EA EC as for the ready-made letter.
        QTest::newRow("vn written decomposed") << 11 << "e\u0302\u0301" << QByteArray("\xEA\xEC");
        QTest::newRow("vn euro, dong, degree") << 11 << "\u20AC\u20AB+25.00\u00B0C" << QByteArray("\x80\xFE+25.00\xB0" "C");
        // A character that cannot be written becomes one question mark. The second one here could
        // be split into s and two dots, but still gives a single mark and not a bare s.
        QTest::newRow("vn outside the code page") << 11 << "a\u4E2D\u1E69b" << QByteArray("a??b");
        QTest::newRow("cn label drops colon") << 0 << "設備名稱:" << QByteArray::fromHex("D44F82E4C3FBB751");
        // The degree sign takes two bytes in the Chinese code, where the Western and Vietnamese
        // fonts use the single byte B0.
        QTest::newRow("cn degree") << 0 << "+25.00°C" << QByteArray("+25.00\xA1\xE3" "C");
        // The colon is treated label by label. The device name loses it, here it becomes a
        // two-byte colon, and the creation label keeps the plain 3A. In this row and in the
        // creation label the blank after the colon goes too, since the value follows directly.
        QTest::newRow("cn description") << 0 << "描述: Freezer 2"
                                        << QByteArray::fromHex("C3E8CAF6A3BA") + "Freezer 2";
        // fromHex skips characters that are not hex digits, so the blank inside the second literal
        // has no effect on the bytes.
        QTest::newRow("cn description in Chinese") << 0 << "描述: 冷庫"
                                                   << QByteArray::fromHex("C3E8CAF6A3BA") + QByteArray::fromHex("C0E4 8EEC");
        QTest::newRow("jp H1234 whole") << 9 << "H1234" << QByteArray("H1234");
        // Only a translated label is looked up: a logger's text that begins with
        // one prints whole.
        QTest::newRow("cn text beginning with a label") << 0 << "高温冰箱" << QByteArray::fromHex("B8DFCEC2B1F9CFE4");
        // The label is followed by a blank and not by its colon, so the blank stays and appears as
        // 20 before the digit.
        QTest::newRow("cn label and more") << 0 << "設備名稱 2" << QByteArray::fromHex("D44F82E4C3FBB7512032");
        QTest::newRow("jp text beginning with a label") << 9 << "温度計室" << QByteArray::fromHex("89B793788C768EBA");
        QTest::newRow("jp description title") << 9 << "概要: Box 7" << QByteArray::fromHex("8A5497763A") + "Box 7";
        // One text can hold two labels. Both are encoded, and the 31 blanks between them come
        // through unchanged, which keeps the second part in its place on the line.
        QTest::newRow("cn summary title")
            << 0 << QString::fromUtf8("總結/統計") + QString(31, QLatin1Char(' ')) + QString::fromUtf8("文件被建於: 01/06/24")
            << QByteArray::fromHex("BF82BD592FBD79D38B") + QByteArray(31, ' ') + QByteArray::fromHex("CEC4BCFEB1BBBDA8ECB63A")
                   + "01/06/24";
        QTest::newRow("jp XJ serial") << 9 << "XJ12" << QByteArray("XJ12");
        QTest::newRow("jp recording") << 9 << "記録中" << QByteArray::fromHex("8B4C985E9286");
        QTest::newRow("jp GMT DST") << 9 << "GMT:+9 サマータイム"
                                    << QByteArray("GMT:+9 ") + QByteArray::fromHex("8354837D815B835E83438380");
        QTest::newRow("any placeholder") << 0 << "xx005" << QByteArray("xx005");
        // The longest single labels of both tables, and a title whose value runs
        // the printed bytes far past any label's length: every byte is kept.
        QTest::newRow("jp alarm heading")
            << 9 << QString::fromUtf8("アラーム（上限超過/下限未満の時間）")
            << QByteArray::fromHex("83418389815B838081698FE38CC092B489DF2F89BA8CC096A2969E82CC8E9E8AD4816A");
        QTest::newRow("cn alarm heading")
            << 0 << QString::fromUtf8("警報（高/低於警報的時間）")
            << QByteArray::fromHex("BEAF88F3A3A8B8DF2FB5CDECB6BEAF88F3B5C49572E967A3A9");
        QTest::newRow("jp description title, long value")
            << 9 << QString::fromUtf8("概要: ") + QString(200, QLatin1Char('W'))
            << QByteArray::fromHex("8A5497763A") + QByteArray(200, 'W');
        // One hundred characters of two bytes each make 200 bytes after the label, so space
        // reckoned by characters would be half of what is needed.
        QTest::newRow("cn description in Chinese, long value")
            << 0 << QString::fromUtf8("描述: ") + QString(100, QChar(0x51B7))
            << QByteArray::fromHex("C3E8CAF6A3BA") + QByteArray::fromHex("C0E4").repeated(100);
    }
    void textOutput()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QObject window;
        CMainApp app(&window);
        // This test makes its app without Report and its preparation, so it stops the two timers
        // itself.
        app.m_timer->stop();
        app.m_timer1Sec->stop();
        ReportFixture::SetLanguage(&app, language);
        PdfDocument doc;
        HPDF_Page page = doc.AddPage();
        HPDF_Font bold = nullptr, regular = nullptr;
        doc.LanguageFonts(language, &bold, &regular);
        // EncodeForPage is given the page and not a font, so the language's regular font has to be
        // set on the page first.
        HPDF_Page_SetFontAndSize(page, regular, 8);
        CPdf pdf(&app);
        QTEST(pdf.EncodeForPage(page, text), "bytes");
    }

    void headerTextsNeverBecomeCellTags()
    {
        Bytes image = Q4LcdImage::Header(Words(5));
        // Both texts begin with a bracketed letter and contain a bar. If a cell took those as its
        // own markup, the characters would vanish from the page or split the text.
        image.Text(strModel, "[R]Ev|l", strModelLength);
        image.Text(strSerial, "[B]S|N", strSerialLength);
        Report r(image);
        const QString path = Path(QStringLiteral("tags.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        QVERIFY(PdfCheck::Shows(pdf, "[R]Ev|l"));
        QVERIFY(PdfCheck::Shows(pdf, "[B]S|N"));
    }

    void graphGeometry()
    {
        Bytes image = Q4LcdImage::Header(Words(1200));
        // Bookmarks are two-byte record numbers in a row, so the second starts two bytes after the
        // first. Record 5000 is well past the 1200 readings.
        image.U8(bookmarkCount, 2).U16LE(bookmarkRecord, 10).U16LE(bookmarkRecord + 2, 5000);
        Report r(image);
        // The flag is set after the alarm pass of the constructor, so the lamp and the ALARM text
        // come from the header and not from the readings.
        r.Set(alarmFlags, 2, 0x0080 | 0x0100);  // HH reached
        const QString path = Path(QStringLiteral("graph.pdf"));
        QVERIFY(r.Write(path));
        // 1200 readings on 600 columns put two readings in a column. The axis path runs from the
        // top of the value axis down to the corner and then 600 points to the right.
        const QByteArray page1 = PdfCheck::ContentStreams(ReadAll(path)).first();
        // Axes: B = 422 - 380 = 42, P = 92; value axis at x + 100 = 135.
        QVERIFY(page1.contains("135 404 m\n135 92 l\n735 92 l\nS"));
        // Alarm lamps at x + 20 ... x + 104 on y - r = 564 (circles start at cx - r).
        for (const int cx : {377, 398, 419, 440, 461})
            QVERIFY2(page1.contains(QByteArray::number(cx - 8) + " 564 m"), QByteArray::number(cx).constData());
        // One bookmark inside the readings, the one past them skipped: 10 x 600 / 1200 = 5.
        QCOMPARE(page1.count("0.6 0.1 0.6 rg"), 1);
        QVERIFY(PdfCheck::Shows(ReadAll(path), "ALARM"));
    }

    // A report range: the time labels are the range's, the curve covers the
    // range's readings only, bookmarks sit at their place in the range (one
    // outside it is left out), and the curve and marks are clipped to the plot.
    void reportRange()
    {
        Bytes image = Q4LcdImage::Header(Words(1200));
        // Record 600 lies inside the range that is set below and record 100 before it, so one mark
        // of the two may be drawn.
        image.U8(bookmarkCount, 2).U16LE(bookmarkRecord, 600).U16LE(bookmarkRecord + 2, 100);
        Report r(image);
        RangeFixture::SetRange(r.driver.get());
        const QString path = Path(QStringLiteral("range.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        RangeFixture::CheckRangeLabels(shown);
        const QByteArray page1 = PdfCheck::ContentStreams(pdf).first();
        // Axis 10..22 (the range 15..17 centred, 1 a division of 26 points).
        // Readings 300 (15:00) to 660 (21:00) over 600 columns: column 0 shows
        // reading 300 (20.00), not reading 299 before the range (22.99, at the
        // axis top).
        QVERIFY(page1.contains("\n135 352 m\n"));
        // A value's height is 92 + (value - 10) x 26. 20.00 gives 352, the start expected above,
        // and 22.99 gives 429, which would appear if the curve began one reading early.
        QVERIFY(!page1.contains("\n135 429 m\n"));
        // Reading 600 (20.00) of the range's 361 readings: (600 - 300) x 600 / 361
        // + 135 - 5; reading 100 lies before the range.
        QCOMPARE(int(page1.count("0.6 0.1 0.6 rg")), 1);
        // The horizontal place is 300 x 600 / 361 = 498, plus 135, less 5, which is 628. The mark
        // is 10 points wide and high and centred on the reading, so its lower edge is 352 - 5 =
        // 347.
        QVERIFY(page1.contains("\n628 347 10 10 re\n"));
        // The first colour is a stroke colour, for the curve, and the second the fill colour that
        // the bookmark count above relies on.
        RangeFixture::CheckClipped(page1, {"0.49 0 0.49 RG", "0.6 0.1 0.6 rg"});
    }

    // The report range in every shipped language: the time labels are the
    // range's, the dates in the language's order.
    void reportRangeInEveryLanguage_data()
    {
        RangeFixture::AddLanguageRows();
    }
    void reportRangeInEveryLanguage()
    {
        Report r(Q4LcdImage::Header(Words(1200)));
        RangeFixture::CheckRangeInLanguage(&r, Path(QStringLiteral("range.pdf")), QStringLiteral("q4lcd"));
    }

    // Japanese prints the graph's dates year first, as its axis caption says.
    void graphDatesByLanguage_data()
    {
        RangeFixture::AddDateRows();
    }
    void graphDatesByLanguage()
    {
        QFETCH(int, language);
        Report r(Q4LcdImage::Header(Words(30)));
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("dates.pdf"));
        QVERIFY(r.Write(path));
        RangeFixture::CheckDates(PdfCheck::ShownTexts(ReadAll(path)));
    }

    // A recording without a counted reading prints no statistics, not the
    // alarm pass's start values.
    void emptiedRecordingStatistics_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<bool>("emptyRange");
        QTest::newRow("no readings") << 0 << false;
        // Here the logger does have 30 readings, so the statistics must depend on the readings in
        // the range and not on the header's count.
        QTest::newRow("range without readings") << 30 << true;
    }
    void emptiedRecordingStatistics()
    {
        QFETCH(int, readings);
        QFETCH(bool, emptyRange);
        Report r(Q4LcdImage::Header(Words(readings)));
        if (emptyRange) {
            const QDateTime at(QDate(2024, 3, 5), QTime(10, 10));
            // Start and stop are the same moment. The driver has to accept this, otherwise the
            // report would cover the full recording and the row would test nothing.
            QVERIFY(r.driver->SetRangeStartStop(&r.logger, at, at));
        }
        const QString path = Path(QStringLiteral("emptied.pdf"));
        QVERIFY(r.Write(path));
        RangeFixture::CheckNoStatistics(PdfCheck::ShownTexts(ReadAll(path)));
    }

    // The histogram's band carries the unit as the page prints it.
    void histogramBandUnit_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("band");
        // Readings 20.00 to 20.19 and one of 35.00: axis 14..38 in steps of 2
        // (63..99 in steps of 3), bands of one step's half.
        QTest::newRow("Celsius") << true << QByteArray("+20.0/+21.0\xB0" "C");
        // 20.00 C is 68.0 F. Half of the 3-degree step is 1.5, and counting from 63 the third band
        // ends at 67.5, so the value falls into 67.5 to 69.0. In Celsius the half step is 1.0.
        QTest::newRow("Fahrenheit") << false << QByteArray("+67.5/+69.0\xB0" "F");
    }
    void histogramBandUnit()
    {
        QFETCH(bool, celsius);
        Report r(Q4LcdImage::Header(Words(20)));
        // The readings decoded again in the display unit.
        r.app.m_settings.modeCelsius = celsius;
        // The alarm pass follows the decoding, in the constructor's order, so that what it derives
        // is in the same unit as the readings.
        r.driver->FillData(&r.logger, false);
        r.driver->AlarmManager(&r.logger);
        const QString path = Path(QStringLiteral("band.pdf"));
        QVERIFY(r.Write(path));
        QFETCH(QByteArray, band);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        // This collects the shown texts that look like a band, with a slash and a degree sign, so
        // that a failure message lists what was printed instead.
        QByteArray bands;
        for (const QByteArray &text : shown)
            if (text.contains('/') && text.contains('\xB0'))
                bands += text + ' ';
        QVERIFY2(shown.contains(band), bands.constData());
    }

    // Data pages: the identification line keeps its fields apart and every
    // cell ends inside its column.
    void dataPageLineAndCells()
    {
        Report r(Q4LcdImage::Header(Words(400)));
        r.app.m_settings.pdfstatus = 0x01;
        // The rows were formatted in the constructor, so their value texts stay as they were; the
        // setting changes before writing without a new decoding.
        r.app.m_settings.modeCelsius = false;
        const QString path = Path(QStringLiteral("cells.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        QVERIFY(PdfCheck::Shows(pdf, "Description:Cold room 3    File Created at:01/06/24 12:00:00"));
        int dataPages = 0;
        for (const QByteArray &stream : PdfCheck::ContentStreams(pdf)) {
            // A page without table boxes is not a data page. This passes over page 1, whose texts
            // follow other columns.
            if (DataPageCheck::Boxes(stream).isEmpty())
                continue;
            ++dataPages;
            const QStringList past = DataPageCheck::CellsPastTheirColumn(stream);
            QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
        }
        // Without this check the loop would also pass if no page had been recognised as a data
        // page.
        QVERIFY(dataPages > 0);
    }

    void garbageHeaderGivesAReport()
    {
        // The image is the header plus 64 bytes, room for 32 record words, and filled with one
        // non-zero byte so that no text field has an end.
        QByteArray image(Size + 64, '\xEE');
        image[0] = char(0xAA);
        image[1] = char(0x11);
        Bytes b;
        // Zero interval, a count past the readings, 200 bookmarks, no NULs anywhere.
        QByteArray header = image;
        // Header numbers are stored low byte first. The lambda changes header itself through the
        // reference, so the calls must come before the Report is built from it.
        auto put16 = [&header](int offset, quint16 v) {
            header[offset] = char(v & 0xFF);
            header[offset + 1] = char(v >> 8);
        };
        // The interval is four bytes long, so both halves have to be cleared to make it zero.
        put16(interval, 0);
        put16(interval + 2, 0);
        // 60000 is far more than the 32 words that are there, so decoding has to stop at the data
        // and not at the count.
        put16(nbRecord, 60000);
        header[bookmarkCount] = char(200);
        Report r(header);
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("garbage.pdf"));
        QVERIFY(r.Write(path));
        CheckClean(path);
    }

    void unwritableTargets()
    {
        Report r(Q4LcdImage::Header(Words(5)));
        ReportFixture::CheckUnwritable(m_dir.path(), [&r](const QString &path) { return r.Write(path); });
        // A failed check inside the helper returns from the helper alone. Without this test the
        // slot would carry on after a failure.
        if (QTest::currentTestFailed())
            return;
        // A CPdf of its own is needed here, because Write makes and drops one internally and m_pdf
        // could not be examined afterwards.
        CPdf pdf(&r.app);
        QVERIFY(!pdf.Create_q4LcdFullPdf(&r.logger, r.rows, Path(QStringLiteral("gone/x.pdf"))));
        // After the failure no document may be left in the object, so that the next report starts
        // from an empty state.
        QVERIFY(!pdf.m_pdf);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code is included after
// it, where the full definition is known.
VEXLO_TEST_MAIN(TestQ4LcdReport)
#include "tst_q4lcdreport.moc"
