// The uTote full report written from blocks built byte by byte: page count and
// size, the configuration, alarm and summary rows, the graph's scale, limit
// lines, both curves and bookmarks read from the content stream, the data
// pages of both sensors, fonts by language, the logo and the certificate link.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/common/recordcopy.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"
#include "reports/datapagecheck.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/rangefixture.h"
#include "reports/reportfixture.h"
#include "shared/tablerows.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {

// Byte offsets of the uTote block, written out here.
constexpr int kStatus = 8, kInterval = 12, kRecords = 64, kCapacity = 66, kRangeLow = 74, kRangeHigh = 76,
              kLimitHH = 86, kDelayHH = 94, kCounterH = 112, kAlarmWord = 118, kCalibration = 120,
              kSensorSerial = 128, kSerial = 461, kBattery = 568, kBookmarks = 571, kBookmarkRecords = 572,
              kCurveX = 600, kMarkSide = 787;
// Status bit: the report graph spans the measuring range (-40 to 80 here).
constexpr quint32 kFullRange = 0x200;

using ReportFixture::CheckClean;
using ReportFixture::ReadAll;

// n records of 20.00 inside and 10.00 outside, with 30.00 inside at each spike.
QList<UToteImage::Record> Readings(int n, const QList<int> &spikes = {})
{
    QList<int> hundredths;
    for (int i = 0; i < n; ++i)
        hundredths << (spikes.contains(i) ? 3000 : 2000);
    return UToteImage::Internal(hundredths);
}

// Baselines of texts starting at x in a content stream, below a height.
QList<int> Baselines(const QByteArray &stream, int x, int below)
{
    QList<int> found;
    const QRegularExpression at(QStringLiteral("\\n%1 (\\d+) Td\\n").arg(x));
    for (auto it = at.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
        const int y = it.next().captured(1).toInt();
        if (y < below)
            found << y;
    }
    return found;
}

}  // namespace

class TestUToteReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Report {
        QObject window;
        CMainApp app{&window};
        loggerStruct logger;
        QList<tableStruct> internalRows;
        QList<tableStruct> externalRows;
        std::shared_ptr<CuTote> driver;

        explicit Report(const QByteArray &image, bool celsius = true)
        {
            ReportFixture::Prepare(&app, celsius);
            app.m_settings.curveLog2PdfColor = QColor(0, 153, 0);
            app.m_settings.curveLog2PdfWidth = 3;
            app.m_settings.logPdfAlarmColorHH = QColor(255, 0, 0);
            app.m_settings.logPdfAlarmWidthHH = 1;
            driver = std::make_shared<CuTote>(&app);
            CLoggerDriver::Attach(&logger, driver);
            UToteImage::Load(driver.get(), image);
            driver->CopyUTote2Log(&logger);
            driver->FillData(&logger, false);
            driver->AlarmManager(&logger);
            const QList<double> internal = logger.dataY.value(0);
            const QList<double> external = logger.dataY.value(1);
            for (int i = 0; i < internal.size(); ++i) {
                internalRows << ReportFixture::TableRow(i, QString::number(internal.at(i), 'f', 2));
                externalRows << ReportFixture::TableRow(i, QString::number(external.value(i), 'f', 2));
            }
        }
        // Block fields set after decoding, as a logger would have left them.
        Report &Set(int offset, int size, qint64 value)
        {
            ReportFixture::SetField(driver.get(), offset, size, value);
            return *this;
        }
        bool Write(const QString &path)
        {
            // The record's bookmarks, copied from the header as decoding does.
            RecordCopy::Bookmarks(&logger, driver->Vexlo, uToteBlock::bookmarkCount, uToteBlock::bookmarkRecord,
                                  0xFFFFFFFFu);
            CPdf pdf(&app);
            return pdf.Create_uTotePdfFull(&logger, internalRows, externalRows, path);
        }
        QByteArray Page1(const QString &path)
        {
            if (!Write(path))
                return QByteArray();
            return PdfCheck::ContentStreams(ReadAll(path)).value(0);
        }
    };

    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        ReportFixture::Begin(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }

    void pages_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<bool>("dataPages");
        QTest::addColumn<int>("pages");
        QTest::newRow("no data pages") << 276 << false << 1;
        QTest::newRow("empty logger") << 0 << true << 1;
        QTest::newRow("276 readings") << 276 << true << 2;
        QTest::newRow("277 readings") << 277 << true << 3;
    }
    void pages()
    {
        QFETCH(int, readings);
        QFETCH(bool, dataPages);
        Report r(UToteImage::Memory(Readings(readings)));
        r.app.m_settings.pdfstatus = dataPages ? 0x01 : 0;
        const QString path = Path(QStringLiteral("pages.pdf"));
        QVERIFY(r.Write(path));
        QFETCH(int, pages);
        ReportFixture::CheckPages(path, pages);
        const QByteArray pdf = ReadAll(path);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        // Only data pages carry a number (at 735, 20 - their regular size 6): the
        // first of them is (p.2).
        const QList<QByteArray> streams = PdfCheck::ContentStreams(pdf);
        QVERIFY(!streams.first().contains("735 12 Td"));
        QVERIFY(!streams.first().contains("(\\050p."));
        QCOMPARE(PdfCheck::Shows(pdf, "(p.1)"), false);
        if (pages > 1)
            QVERIFY(streams.at(1).contains("735 14 Td\n(\\050p.2\\051) Tj"));
        if (readings == 277 && dataPages) {
            QVERIFY(shown.contains("00276"));
            QVERIFY(shown.contains("00277"));
            QVERIFY(!shown.contains("00278"));
            QVERIFY(PdfCheck::Shows(pdf, "(p.3)"));
            // Three blocks a page, from x 35 by 252: the third block of page 2.
            QVERIFY(streams.at(1).contains("539 582 m") || streams.at(1).contains("539 582 "));
        }
        if (readings == 276 && dataPages) {
            // Record 0 is 00001 with both sensors side by side.
            QVERIFY(shown.contains("00001"));
            QVERIFY(shown.contains("000 00:00:00"));
            QVERIFY(shown.contains("20.00"));
            QVERIFY(shown.contains("10.00"));
            QVERIFY(PdfCheck::Shows(pdf, "iT\xB0" "C"));
            QVERIFY(PdfCheck::Shows(pdf, "eT\xB0" "C"));
        }
    }

    void dataPageRowsAndIdentification()
    {
        Report r(UToteImage::Memory(Readings(5)));
        r.Set(kSensorSerial, 4, 0xABCD).Set(kSensorSerial + 4, 4, 0x12345678);
        CPdf pdf(&r.app);
        QCOMPARE(pdf.GetDataTable_uTote(&r.logger, r.internalRows.at(1), r.externalRows.at(1), 1),
                 QStringLiteral("00002\t|\t000 00:01:00\t|\t05/03/2024 10:01:00\t|\t20.00\t|\t10.00"));
        r.app.m_settings.pdfstatus = 0x01;
        r.app.m_settings.modeCelsius = false;
        const QString path = Path(QStringLiteral("ident.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf2 = ReadAll(path);
        QVERIFY(PdfCheck::Shows(pdf2, "jCase#UT123456 Sensor Serial:#0000ABCD12345678 Description:Box 7    "
                                      "File Created at:01/06/24 12:00:00"));
        int dataPages = 0;
        for (const QByteArray &stream : PdfCheck::ContentStreams(pdf2)) {
            if (DataPageCheck::Boxes(stream).isEmpty())
                continue;
            ++dataPages;
            const QStringList past = DataPageCheck::CellsPastTheirColumn(stream);
            QVERIFY2(past.isEmpty(), qPrintable(past.join(QLatin1Char('\n'))));
        }
        QVERIFY(dataPages > 0);
        QVERIFY(PdfCheck::Shows(pdf2, "iT\xB0" "F  eT\xB0" "F"));
        // Fewer rows of the external sensor than the block counts: the pages stop there.
        Report s(UToteImage::Memory(Readings(200)));
        s.app.m_settings.pdfstatus = 0x01;
        s.externalRows = s.externalRows.mid(0, 100);
        QVERIFY(s.Write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(shown.contains("00100"));
        QVERIFY(!shown.contains("00101"));
    }

    void configurationAndSummaryValues_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("battery above 300") << kBattery << 2 << qint64(320) << QByteArray("3.00V - 100%");
        QTest::newRow("battery 150") << kBattery << 2 << qint64(150) << QByteArray("1.50V -  50%");
        QTest::newRow("zone +530") << 567 << 1 << qint64(0x52) << QByteArray("GMT:+530");
        QTest::newRow("zone -5 DST") << 567 << 1 << qint64(0x5C) << QByteArray("GMT:-5 DST");
        QTest::newRow("status recording") << kStatus << 4 << qint64(0x21) << QByteArray("Recording");
        QTest::newRow("status stopped") << kStatus << 4 << qint64(0x61) << QByteArray("Stopped");
        QTest::newRow("stopped by low battery") << kStatus << 4 << qint64(0x30000) << QByteArray("Low batt.");
        QTest::newRow("stopped by button") << kStatus << 4 << qint64(0x50000) << QByteArray("Manual");
        QTest::newRow("stopped by full memory") << kStatus << 4 << qint64(0xA0000) << QByteArray("Memory full");
        QTest::newRow("started by temperature") << kStatus << 4 << qint64(0x800040) << QByteArray("Temperature");
        QTest::newRow("trips without limit") << 6 << 2 << qint64(0xFFFF) << QByteArray("Multiple");
        QTest::newRow("memory") << kCapacity << 2 << qint64(40) << QByteArray("50% 20/40");
        QTest::newRow("capacity 0") << kCapacity << 2 << qint64(0) << QByteArray("0% 20/0");
        QTest::newRow("range -30 to -10") << kRangeLow << 2 << qint64(-30) << QByteArray("-30 to +80\xB0" "C");
        QTest::newRow("sampling 25 h") << kInterval << 4 << qint64(90000) << QByteArray("01d 01:00:00");
        QTest::newRow("sensor serial") << kSensorSerial << 4 << qint64(0xBEEF) << QByteArray("0000BEEF00000000");
        // 20 readings: 19 intervals of 60 s.
        QTest::newRow("time within spec") << kCounterH << 2 << qint64(4) << QByteArray("00:15:00");
        // An out-of-limits counter is unsigned: 65535 records out leaves nothing inside.
        QTest::newRow("counter is unsigned") << kCounterH << 2 << qint64(0xFFFF) << QByteArray("00:00:00");
    }
    void configurationAndSummaryValues()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        QFETCH(QByteArray, shown);
        Report r(UToteImage::Memory(Readings(20)));
        r.Set(offset, size, value);
        const QString path = Path(QStringLiteral("values.pdf"));
        QVERIFY(r.Write(path));
        QVERIFY2(PdfCheck::ShownTexts(ReadAll(path)).contains(shown), shown.constData());
    }

    void negativeUpperRangeEnd()
    {
        Report r(UToteImage::Memory(Readings(3)));
        r.Set(kRangeLow, 2, -30).Set(kRangeHigh, 2, -10);
        // Trip 3 of 1: a negative number of trips remaining.
        r.Set(4, 2, 3).Set(6, 2, 1);
        const QString path = Path(QStringLiteral("range.pdf"));
        QVERIFY(r.Write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(shown.contains("-30 to +-10\xB0" "C"));
        QVERIFY(shown.contains("-2"));
    }

    void durationsInSixtyFourBits_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("counterH");
        QTest::addColumn<QByteArray>("withinSpec");
        QTest::addColumn<QByteArray>("tripDuration");
        QTest::newRow("exactly a day") << 3 << 86400u << 1 << QByteArray("01d 00:00:00") << QByteArray("02d 00:00:00");
        // The box trims the blanks that align a duration below a day.
        QTest::newRow("below a day") << 3 << 43199u << 1 << QByteArray("11:59:59") << QByteArray("23:59:58");
        // 2 x 2^31 s passes the 32-bit range; the product stays positive.
        QTest::newRow("past 32 bits") << 3 << 0x80000000u << 2 << QByteArray("00:00:00") << QByteArray();
    }
    void durationsInSixtyFourBits()
    {
        QFETCH(int, readings);
        QFETCH(quint32, interval);
        QFETCH(int, counterH);
        QFETCH(QByteArray, withinSpec);
        QFETCH(QByteArray, tripDuration);
        Report r(UToteImage::Memory(Readings(readings)));
        r.Set(kInterval, 4, interval).Set(kCounterH, 2, counterH);
        // Level HH enabled: its delay of 65535 records is unsigned, never negative.
        r.Set(kAlarmWord, 2, 0x01).Set(kDelayHH, 2, 0xFFFF);
        const QString path = Path(QStringLiteral("durations.pdf"));
        QVERIFY(r.Write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY2(shown.contains(withinSpec), withinSpec.constData());
        if (!tripDuration.isEmpty())
            QVERIFY2(shown.contains(tripDuration), tripDuration.constData());
        if (interval < 0x10000) {
            CPdf pdf(&r.app);
            const QByteArray delay =
                pdf.FormatDateTimeToStringFull(CPdf::DurationOf(qint64(0xFFFF) * interval)).toLatin1();
            QVERIFY(!delay.contains('-'));
            QVERIFY2(shown.contains(delay), delay.constData());
        }
    }

    void summaryRows_data()
    {
        QTest::addColumn<int>("calibrated");
        QTest::addColumn<int>("rows");
        QTest::newRow("no calibration date") << 0 << 8;
        QTest::newRow("calibration date") << 1 << 9;
    }
    void summaryRows()
    {
        QFETCH(int, calibrated);
        Report r(UToteImage::Memory(Readings(20)));
        r.Set(kCalibration, 1, calibrated).Set(kCalibration + 1, 1, 7).Set(kCalibration + 2, 1, 8);
        r.Set(kCalibration + 3, 1, 25);
        const QByteArray page1 = r.Page1(Path(QStringLiteral("summary.pdf")));
        // Summary box at x 375, top 508: rows below its title band, with a label
        // in the first column (x 379) or the third (x 574).
        QSet<int> rows;
        for (int x : {379, 574})
            for (int y : Baselines(page1, x, 499))
                rows.insert(y);
        QTEST(int(rows.size()), "rows");
        const QByteArray pdf = ReadAll(Path(QStringLiteral("summary.pdf")));
        QCOMPARE(PdfCheck::ShownTexts(pdf).contains("07/08/25"), calibrated != 0);
        QVERIFY(PdfCheck::Shows(pdf, "VexloManager:"));
        // The configuration box at x 170 has its 15 rows.
        QCOMPARE(Baselines(page1, 174, 563).size(), 15);
    }

    void emptyRecording()
    {
        Report r(UToteImage::Memory());
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("empty.pdf"));
        const QByteArray page1 = r.Page1(path);
        QVERIFY(!page1.isEmpty());
        QCOMPARE(PdfCheck::PageCount(path), 1);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(shown.contains("0% 0/2048"));
        QVERIFY(shown.contains("Max. #0"));
        // Frame, axis and grid, but no curve and no histogram bar.
        QVERIFY(page1.contains("135 404 m\n135 92 l\n735 92 l\nS"));
        QVERIFY(!page1.contains("0.49 0 0.49 RG\n2 w\n135 "));
        QVERIFY(!page1.contains("0 0.6 0 RG\n3 w\n135 "));
        QVERIFY(!page1.contains("0.61 0.61 0.99 rg"));
    }

    void scaleLabels_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QByteArray>("label");
        QTest::newRow("+5") << -7 << 5 << QByteArray("+5");
        QTest::newRow("0 as blank and 0") << -7 << 5 << QByteArray(" 0");
        QTest::newRow("-5") << -7 << 5 << QByteArray("-5");
        QTest::newRow("100 without sign") << 76 << 100 << QByteArray("100");
        QTest::newRow("99 with sign") << 75 << 99 << QByteArray("+99");
    }
    void scaleLabels()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QByteArray, label);
        // No readings: the axis is the measuring range.
        Report r(UToteImage::Memory());
        r.Set(kRangeLow, 2, low).Set(kRangeHigh, 2, high);
        const QByteArray page1 = r.Page1(Path(QStringLiteral("labels.pdf")));
        // Labels start at x + 80 = 115.
        QVERIFY2(page1.contains("\n115 ") && page1.contains("(" + label + ") Tj"), label.constData());
        QVERIFY(PdfCheck::ShownTexts(ReadAll(Path(QStringLiteral("labels.pdf")))).contains(label));
    }

    void limitLines_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("drawn");
        // Axis -40..80 (status bit), 312 points from 92: 25.00 lies 169 above.
        QTest::newRow("on the scale") << 2500 << true << 261 << true;
        QTest::newRow("off the scale") << 9000 << true << 430 << false;
        // Fahrenheit axis -40..176: 25.00 C is 77 F, (77 + 40) x 312 / 216 = 169.
        QTest::newRow("Fahrenheit") << 2500 << false << 261 << true;
    }
    void limitLines()
    {
        QFETCH(int, limit);
        QFETCH(bool, celsius);
        QFETCH(int, height);
        QFETCH(bool, drawn);
        Report r(UToteImage::Memory(Readings(20)), celsius);
        r.Set(kStatus, 4, 0x40 | kFullRange).Set(kAlarmWord, 2, 0x01).Set(kLimitHH, 2, limit);
        const QByteArray page1 = r.Page1(Path(QStringLiteral("limits.pdf")));
        const QByteArray line = "1 0 0 RG\n135 " + QByteArray::number(height) + " m\n735 " + QByteArray::number(height) + " l";
        QCOMPARE(page1.contains(line), drawn);
        // Disabled, the level draws nothing.
        r.Set(kAlarmWord, 2, 0);
        QVERIFY(!r.Page1(Path(QStringLiteral("limits.pdf"))).contains("135 " + QByteArray::number(height) + " m\n735"));
    }

    void curves_data()
    {
        QTest::addColumn<int>("readings");
        QTest::addColumn<QList<int>>("spikes");
        QTest::addColumn<QList<QByteArray>>("points");
        // Axis -40..80: 20.00 at 248, 30.00 at 274, the probe's 10.00 at 222.
        QTest::newRow("one record: two flat curves")
            << 1 << QList<int>{} << QList<QByteArray>{"734 248 l", "734 222 l", "135 248 m", "135 222 m"};
        // 300 records: column c shows record c / 2.
        QTest::newRow("300 records, stepped")
            << 300 << QList<int>{10} << QList<QByteArray>{"154 248 l", "155 274 l", "156 274 l", "157 248 l"};
        // 1200 records: column c is the highest of records 2c, 2c+1 and 2c+2.
        QTest::newRow("1200 records, highest of three")
            << 1200 << QList<int>{12} << QList<QByteArray>{"139 248 l", "140 274 l", "141 274 l", "142 248 l"};
    }
    void curves()
    {
        QFETCH(int, readings);
        QFETCH(QList<int>, spikes);
        QFETCH(QList<QByteArray>, points);
        Report r(UToteImage::Memory(Readings(readings, spikes)));
        r.Set(kStatus, 4, 0x40 | kFullRange);
        const QByteArray page1 = r.Page1(Path(QStringLiteral("curves.pdf")));
        // Internal curve in 127/0/127 at width 2, then the probe in 0/153/0 at
        // width 3, each from the value axis at x 135 (the legend uses the colours too).
        const qsizetype internal = page1.indexOf("0.49 0 0.49 RG\n2 w\n135 ");
        const qsizetype external = page1.indexOf("0 0.6 0 RG\n3 w\n135 ");
        QVERIFY(internal > 0);
        QVERIFY(external > internal);
        for (const QByteArray &point : points)
            QVERIFY2(page1.contains("\n" + point + "\n"), point.constData());
        // 600 points each: a move and 599 lines.
        QCOMPARE(page1.mid(internal, external - internal).count(" l\n"), 599);
        QVERIFY(page1.contains("0.61 0.61 0.99 rg"));
    }

    void bookmarks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("past");  // index of a bookmark beyond the readings, or -1
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("squares");
        QTest::newRow("9 bookmarks draw 8") << 9 << -1 << 1 << 8;
        QTest::newRow("one past the readings") << 3 << 1 << 1 << 2;
        // A record without a channel count is one channel.
        QTest::newRow("channel count 0") << 3 << -1 << 0 << 3;
    }
    void bookmarks()
    {
        QFETCH(int, count);
        QFETCH(int, past);
        QFETCH(int, channels);
        QFETCH(int, squares);
        Report r(UToteImage::Memory(Readings(300, {10})));
        r.logger.channelCount = channels;
        r.Set(kStatus, 4, 0x40 | kFullRange).Set(kBookmarks, 1, count);
        for (int k = 0; k < 9; ++k)
            r.Set(kBookmarkRecords + 2 * k, 2, k == past ? 300 : 10 + k);
        r.Set(kCurveX, 2, 135).Set(kMarkSide, 1, 6);
        const QByteArray page1 = r.Page1(Path(QStringLiteral("bookmarks.pdf")));
        QCOMPARE(int(page1.count("0.6 0.1 0.6 rg")), squares);
        // Record 10 of 300 at 30.00: x 10 x 600 / 300 + 1 + 135 - 3, y 92 + 182 - 3.
        QVERIFY(page1.contains("153 271 6 6 re"));
    }

    void fahrenheit()
    {
        Report r(UToteImage::Memory(Readings(20)), false);
        const QString path = Path(QStringLiteral("f.pdf"));
        QVERIFY(r.Write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(shown.contains("Fahrenheit"));
        QVERIFY(shown.contains("-40 to +176\xB0" "F"));
        QVERIFY(PdfCheck::Shows(ReadAll(path), "Temperature \xB0" "F"));
        // The histogram band is in Fahrenheit too: on 24..72 (the axis holds
        // the external sensor's 32 and the internal 68) 68 lies in 68.0/70.0.
        QVERIFY(shown.contains("+68.0/+70.0\xB0" "F"));
    }

    // A report range: the time labels are the range's, both curves cover the
    // range's readings only, bookmarks sit at their place in the range, and
    // curves and marks are clipped to the plot.
    void reportRange()
    {
        Report r(UToteImage::Memory(Readings(1200, {310})));
        r.Set(kBookmarks, 1, 2).Set(kBookmarkRecords, 2, 600).Set(kBookmarkRecords + 2, 2, 100);
        RangeFixture::SetRange(r.driver.get());
        const QString path = Path(QStringLiteral("range.pdf"));
        QVERIFY(r.Write(path));
        const QByteArray pdf = ReadAll(path);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        RangeFixture::CheckRangeLabels(shown);
        const QByteArray page1 = PdfCheck::ContentStreams(pdf).first();
        // Axis 10..22: readings 300 to 660 (361 of them) over 600 columns put
        // the spike of reading 310 (30.00, far above the axis) in columns 17 and
        // 18 and 20.00 beside them; the whole recording would put it in columns
        // 154 and 155.
        QVERIFY(page1.contains("\n153 612 l\n"));
        QVERIFY(page1.contains("\n154 352 l\n"));
        QVERIFY(!page1.contains("\n289 612 l\n"));
        // Reading 600 (20.00) of the range: (600 - 300) x 600 / 361 + 135 - 5;
        // reading 100 lies before the range.
        QCOMPARE(int(page1.count("0.6 0.1 0.6 rg")), 1);
        QVERIFY(page1.contains("\n628 347 10 10 re\n"));
        RangeFixture::CheckClipped(page1, {"0.49 0 0.49 RG\n2 w\n135 ", "0 0.6 0 RG\n3 w\n135 ", "0.6 0.1 0.6 rg"});
    }

    // The report range in every shipped language: the time labels are the
    // range's, the dates in the language's order.
    void reportRangeInEveryLanguage_data()
    {
        RangeFixture::AddLanguageRows();
    }
    void reportRangeInEveryLanguage()
    {
        Report r(UToteImage::Memory(Readings(1200, {310})));
        RangeFixture::CheckRangeInLanguage(&r, Path(QStringLiteral("range.pdf")), QStringLiteral("utote"));
    }

    // Japanese prints the graph's dates year first, as its axis caption says.
    void graphDatesByLanguage_data()
    {
        RangeFixture::AddDateRows();
    }
    void graphDatesByLanguage()
    {
        QFETCH(int, language);
        Report r(UToteImage::Memory(Readings(30)));
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("dates.pdf"));
        QVERIFY(r.Write(path));
        RangeFixture::CheckDates(PdfCheck::ShownTexts(ReadAll(path)));
    }

    // A recording without a counted reading prints no statistics, not the
    // alarm pass's start values.
    void emptiedRecordingStatistics()
    {
        Report r(UToteImage::Memory());
        const QString path = Path(QStringLiteral("emptied.pdf"));
        QVERIFY(r.Write(path));
        RangeFixture::CheckNoStatistics(PdfCheck::ShownTexts(ReadAll(path)));
    }

    void fontsLogoAndLink_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("font");
        QTest::newRow("English") << 3 << "Courier";
        QTest::newRow("Chinese") << 0 << "SimSun";
        QTest::newRow("Japanese") << 9 << "MS-Mincho";
    }
    void fontsLogoAndLink()
    {
        QFETCH(int, language);
        QFETCH(QString, font);
        Bytes image = UToteImage::Memory(Readings(300));
        image.Text(kSerial, "A/../B?x", 17);
        Report r(image);
        r.app.m_settings.pdfstatus = 0x01;
        ReportFixture::SetLanguage(&r.app, language);
        r.app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        const QString path = Path(QStringLiteral("fonts.pdf"));
        CPdf pdf(&r.app);
        QVERIFY(pdf.Create_uTotePdfFull(&r.logger, r.internalRows, r.externalRows, path));
        // Nothing of the document is left behind for the next report.
        QVERIFY(!pdf.m_pdf && !pdf.m_page && !pdf.m_page1 && !pdf.m_fontBold && !pdf.m_fontRegular);
        CheckClean(path);
        const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
        QVERIFY2(fonts.contains(font), qPrintable(fonts));
        QVERIFY(fonts.contains(QStringLiteral("Courier")));
        // The untranslated footer stays in Times-Italic: CJK glyphs would run it off the page.
        QVERIFY(fonts.contains(QStringLiteral("Times-Italic")));
        const QString images = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}));
        QVERIFY2(QRegularExpression(QStringLiteral("\\n\\s*1\\s+\\d+\\s+image\\s+128\\s+120\\s")).match(images).hasMatch(),
                 qPrintable(images));
        const QByteArray bytes = ReadAll(path).replace("\\057", "/").replace("\\045", "%");
        QVERIFY(bytes.contains("/URI (https://www.vexlo.com/Vexlo/calCert/CalCert_A%2F..%2FB%3Fx_Latest.pdf)"));
        QVERIFY(bytes.contains("/URI (https://www.vexlo.com)"));
        // The same generator writes the next report from a fresh document.
        QVERIFY(pdf.Create_uTotePdfFull(&r.logger, r.internalRows, r.externalRows, path));
    }

    void translatedLabelsPrintTheirCodeBytes_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::newRow("Chinese") << ":/Lang/VexloManager_cn.qm" << 0 << QByteArray::fromHex("D44F82E4C3FBB751");
        QTest::newRow("Japanese") << ":/Lang/VexloManager_jp.qm" << 9 << QByteArray::fromHex("9195927596BC3A");
    }
    void translatedLabelsPrintTheirCodeBytes()
    {
        QFETCH(QString, qm);
        QFETCH(int, language);
        QTranslator translator;
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
        Report r(UToteImage::Memory(Readings(300)));
        r.app.m_settings.pdfstatus = 0x01;
        ReportFixture::SetLanguage(&r.app, language);
        const QString path = Path(QStringLiteral("translated.pdf"));
        const bool written = r.Write(path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);
        ReportFixture::CheckTranslated(path, language);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QFETCH(QByteArray, deviceName);
        QVERIFY(shown.contains(deviceName));
        // The data pages stay Latin: their rows print as they are.
        QVERIFY(shown.contains("00001"));
    }

    void garbageBlockGivesAReport()
    {
        // Texts, clocks, battery and counts all 0xFF, 200 bookmarks.
        QByteArray image(1024 + 4 * 10, char(0xFF));
        image[0] = char(0xAA);
        image[1] = char(0x21);
        Report r(image);
        r.Set(kBookmarks, 1, 200);
        r.app.m_settings.pdfstatus = 0x01;
        const QString path = Path(QStringLiteral("garbage.pdf"));
        QVERIFY(r.Write(path));
        CheckClean(path);
        // The block counts 65535 records; the pages stop at the 10 read.
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReadAll(path));
        QVERIFY(!shown.contains("00011"));
    }

    void unwritableTargets()
    {
        Report r(UToteImage::Memory(Readings(5)));
        ReportFixture::CheckUnwritable(m_dir.path(), [&r](const QString &path) { return r.Write(path); });
        if (QTest::currentTestFailed())
            return;
        // A record without its uTote driver writes nothing.
        loggerStruct other;
        CPdf pdf(&r.app);
        QVERIFY(!pdf.Create_uTotePdfFull(&other, {}, {}, Path(QStringLiteral("none.pdf"))));
        QVERIFY(!QFile::exists(Path(QStringLiteral("none.pdf"))));
    }
};

VEXLO_TEST_MAIN(TestUToteReport)
#include "tst_utotereport.moc"
