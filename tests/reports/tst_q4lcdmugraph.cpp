// The graph box of the q4LcdMu full report, read back from the page's
// uncompressed content stream: value labels of the temperature and humidity
// pages, alarm lines only within the axis, the 600 column segments and the
// gaps, histogram bars, the light axis and envelope, tick dates and bookmarks.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/common/recordcopy.h"
#include "loggers/q4lcdmuimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/graphstream.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QColor>
#include <QRegularExpression>

#include <memory>

using namespace q4LcdMuHeader;
using GraphStream::AlarmLine;
using GraphStream::Count;
using GraphStream::Segments;

namespace {
constexpr quint32 kTemperature = 0x21000040;  // bit 24
constexpr quint32 kHumidity = 0x24000040;     // bit 26
constexpr quint32 kLight = kTemperature | (1u << 27);
}  // namespace

class TestQ4LcdMuGraph : public QObject
{
    Q_OBJECT

    // A page with the report fonts, and a q4LcdMu logger of the given status
    // whose channels each hold samples readings (a minute apart): temperature
    // 20.00 C (68.00 F), humidity 50.00, light 120. Extremes 18.50 / 26.20 C and 35.50 /
    // 62.20 %; temperature limits HH 45, H 31, L 21, LL -10 and humidity limits
    // 90, 80, 20, 10, all enabled.
    struct Page : ReportFixture::DrawingPage {
        std::shared_ptr<Cq4LcdMu> driver;
        loggerStruct logger;
        Page(quint32 status, int samples, int channels, bool celsius = true, int language = 3)
        {
            ReportFixture::PrepareGraphPage(this, celsius);
            app.m_settings.language = language;

            Bytes header = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), status);
            header.U16LE(nbRecord, quint16(samples * channels));
            header.I16LE(intTemp + minValue, 1850).I16LE(intTemp + maxValue, 2620);
            header.I16LE(intHum + minValue, 3550).I16LE(intHum + maxValue, 6220);
            const qint16 limits[4] = {4500, 3100, 2100, -1000};
            for (int k = 0; k < 4; ++k)
                header.I16LE(intTemp + alarmLimit + 2 * k, limits[k]);
            header.U16LE(intTemp + alarmFlags, 0x008F).U16LE(intHum + alarmFlags, 0x008F);
            driver = std::make_shared<Cq4LcdMu>(&app);
            Q4LcdMuImage::Load(driver.get(), header);
            logger.m_q4LcdMu = driver.get();
            logger.m_driver = driver;
            logger.statusFlags = status;
            logger.channelCount = channels;
            QList<double> times;
            for (int i = 0; i < samples; ++i)
                times << double(Q4LcdMuImage::Start().toSecsSinceEpoch()) + 60.0 * i;
            logger.dataX = {times};
            logger.dataY = {QList<double>(samples, celsius ? 20.0 : 68.0)};
            if (status & (1u << 26))
                logger.dataY << QList<double>(samples, 50.0);
            if (status & (1u << 27))
                logger.dataY << QList<double>(samples, 120.0);
        }
        // The box as the report places it on Letter landscape: bottom 42, plot
        // from (135, 92).
        QByteArray Draw(int channel)
        {
            // The record's bookmarks, copied from the header as decoding does.
            RecordCopy::Bookmarks(&logger, driver->Vexlo, q4LcdMuHeader::bookmarkCount, q4LcdMuHeader::bookmarkRecord, 0xFFFFFFFFu);
            pdf.DrawGraphBox_q4LcdMuFull(&logger, 35, 422, 722, 380, QStringLiteral("Description: Cold room 3"),
                                         nullptr, 600, 0, 0, channel);
            return Stream();
        }
    };

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void pageLayout_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channel");
        GraphStream::AddPageColumns();
        // Axis 16..28: labels at x + 76, 26 points apart, 2 below their tick.
        // Limits H 31 and HH 45 lie above it, LL -10 below; L 21 at 130.
        QTest::newRow("temperature") << kTemperature << true << 0
                                     << QList<QByteArray>{"111 90 Td\n(+16) Tj", "111 402 Td\n(+28) Tj",
                                                          "(Temperature \260C) Tj", "135 404 m\n135 92 l\n735 92 l\nS",
                                                          "(09/03/25) Tj"}
                                     << QList<QByteArray>{"Light", "(240) Tj"} << QList<int>{222}
                                     << QList<int>{482, 846, -584};
        // In Fahrenheit the axis is 60..84 and L 21 C (69.8 F) is drawn at
        // 6980 - 6000 of 2400: 127 above the bottom.
        QTest::newRow("Fahrenheit") << kTemperature << false << 0
                                    << QList<QByteArray>{"111 90 Td\n(+60) Tj", "111 402 Td\n(+84) Tj",
                                                         "(Temperature \260F) Tj"}
                                    << QList<QByteArray>{"(+16) Tj"} << QList<int>{219} << QList<int>{222};
        // Humidity axis 33..63 in steps of 3: labels at x + 80, 31 points apart.
        // Limits 90, 80, 20, 10 all lie off it.
        QTest::newRow("humidity") << kHumidity << true << 1
                                  << QList<QByteArray>{"115 90 Td\n(+33) Tj", "115 400 Td\n(+63) Tj",
                                                       "(Humidity %R.H.) Tj", "135 402 m\n135 92 l\n735 92 l\nS"}
                                  << QList<QByteArray>{"(+16) Tj"} << QList<int>{}
                                  << QList<int>{577};
        // Without a humidity sensor the humidity page has ticks only.
        QTest::newRow("humidity page without sensor")
            << kTemperature << true << 1 << QList<QByteArray>{"(Humidity %R.H.) Tj", "135 123 m\n130 123 l\nS"}
            << QList<QByteArray>{"(+33) Tj", "115 90 Td"} << QList<int>{} << QList<int>{};
        // A light logger: right axis of 0 to 240 lux at x + 708.
        QTest::newRow("light") << kLight << true << 0
                               << QList<QByteArray>{"735 92 l\n735 404 l\nS", "743 90 Td\n(0) Tj",
                                                    "743 402 Td\n(240) Tj", "(Temperature \260C / Light (Lux)) Tj",
                                                    "735 118 m\n740 118 l\nS"}
                               << QList<QByteArray>{} << QList<int>{222} << QList<int>{};
    }
    void pageLayout()
    {
        QFETCH(quint32, status);
        QFETCH(bool, celsius);
        QFETCH(int, channel);
        Page p(status, 10, (status & (1u << 26)) ? 2 : (status & (1u << 27)) ? 2 : 1, celsius);
        const QByteArray s = p.Draw(channel);
        GraphStream::CheckPage(s);
    }

    void valueLabelSigns()
    {
        // Extremes -2.50 / 40.10: axis -4..44 in steps of 4; 0 is padded, not signed.
        Page p(kTemperature, 10, 1);
        p.driver->SetS16(intTemp + minValue, -250);
        p.driver->SetS16(intTemp + maxValue, 4010);
        const QByteArray s = p.Draw(0);
        QVERIFY(s.contains("111 90 Td\n(-4) Tj"));
        QVERIFY(s.contains("111 116 Td\n( 0) Tj"));
        QVERIFY(s.contains("111 142 Td\n(+4) Tj"));
        QVERIFY(s.contains("111 402 Td\n(+44) Tj"));
        // L 21.00 on it: 2500 x 312 / 4800 = 162 above the bottom.
        QVERIFY(s.contains(AlarmLine(254)));
    }

    void columnsAndGaps_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("shortSeries");  // readings left in the page's series, -1 all
        QTest::addColumn<int>("y");            // height of the page's values
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("lightSegments");
        QTest::addColumn<int>("bars");
        // 20.00 on 16..28 is 104 above the bottom: 600 columns of one reading.
        QTest::newRow("temperature") << kTemperature << 1 << 0 << -1 << 196 << 600 << 0 << 24;
        // 120 lux is half the plot, under the temperature envelope.
        QTest::newRow("light") << kLight << 2 << 0 << -1 << 196 << 600 << 600 << 24;
        // 50 % on 33..63 (header plot height 312): 176 above the bottom; 20 bars.
        QTest::newRow("humidity") << kHumidity << 2 << 1 << -1 << 268 << 600 << 0 << 20;
        // A humidity series of 5 of 10 readings: columns 300 to 599 are gaps.
        QTest::newRow("short humidity series") << kHumidity << 2 << 1 << 5 << 268 << 300 << 0 << 20;
        // No channels: every column is a gap; the histogram is empty but drawn.
        QTest::newRow("channel count 0") << kTemperature << 0 << 0 << -1 << 196 << 0 << 0 << 24;
    }
    void columnsAndGaps()
    {
        QFETCH(quint32, status);
        QFETCH(int, channels);
        QFETCH(int, channel);
        QFETCH(int, shortSeries);
        QFETCH(int, y);
        QFETCH(int, bars);
        Page p(status, 10, channels);
        if (channels == 0)
            p.driver->SetU16(nbRecord, 10);
        if (shortSeries >= 0)
            p.logger.dataY[channel] = p.logger.dataY.at(channel).mid(0, shortSeries);
        const QByteArray s = p.Draw(channel);
        QTEST(Segments(s, y), "segments");
        QTEST(Segments(s, 92 + 156), "lightSegments");
        const int barHeight = channel == 1 ? 12 : 10;
        QCOMPARE(Count(s, QStringLiteral("\\n110 \\d+ -?\\d+ %1 re(?=\\n)").arg(barHeight)), bars);
        // No gap reaches the page as a number.
        QVERIFY(!s.contains("-2147483"));
    }

    void histogramBars()
    {
        // All readings in the band 20.0..20.5 (band 8): that bar is the full 60.
        Page t(kTemperature, 10, 1);
        QByteArray s = t.Draw(0);
        QVERIFY(s.contains("\n110 199 -60 10 re\n"));  // 92 + 3 + 8 x 13
        QVERIFY(s.contains("\n110 95 0 10 re\n") || s.contains("\n110 95 -0 10 re\n"));
        // Humidity 50 % on 33..63 step 3 lies in band 11; 20 bars 15.5 apart.
        Page h(kHumidity, 10, 2);
        s = h.Draw(1);
        QVERIFY(s.contains("\n110 265 -60 12 re\n"));  // 92 + 3 + 11 x 15.5, truncated
        QVERIFY(s.contains("(Max. #10) Tj"));
        QVERIFY(s.contains("(+49.5/+51.0%) Tj"));
    }

    void noRecords()
    {
        // Frame, labels, ticks and alarm lines; nothing of the readings.
        Page p(kTemperature, 10, 1);
        p.driver->SetU16(nbRecord, 0);
        const QByteArray s = p.Draw(0);
        // The measuring range -40..80 in steps of 10; L 21 at 61 x 312 / 120.
        QVERIFY(s.contains("111 90 Td\n(-40) Tj"));
        QVERIFY(s.contains(AlarmLine(92 + 158)));
        QCOMPARE(Segments(s, 92 + 156), 0);
        QCOMPARE(Count(s, QStringLiteral("\\n110 \\d+ -?\\d+ 10 re(?=\\n)")), 0);
        QVERIFY(s.contains("(Max. #0) Tj"));
    }

    void tickDates_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("English") << 3 << QByteArray("(09/03/25) Tj");
        QTest::newRow("Japanese") << 9 << QByteArray("(25/03/09) Tj");
    }
    void tickDates()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, date);
        Page p(kTemperature, 10, 1, true, language);
        const QByteArray s = p.Draw(0);
        QVERIFY(s.contains(date));
        QVERIFY(s.contains("(13:00:00) Tj"));
    }

    void bookmarks()
    {
        // 10 readings a channel: half a column step is (600 / 10) / 2 = 30.
        // Bookmark 5 lies at column 300; bookmark 50 lies past the readings.
        Page t(kTemperature, 10, 1);
        t.driver->SetU8(bookmarkCount, 2);
        t.driver->SetU16(bookmarkRecord, 5);
        t.driver->SetU16(bookmarkRecord + 2, 50);
        QByteArray s = t.Draw(0);
        // A field table never written: the plot edge and a side of 10.
        QVERIFY(s.contains("\n460 191 10 10 re\n"));  // 300 + 30 + 135 - 5, 92 + 104 - 5
        QCOMPARE(Count(s, QStringLiteral("\\n\\d+ \\d+ 10 10 re(?=\\n)")), 1);

        // The humidity page places them with the second field table.
        Page h(kHumidity, 10, 2);
        h.driver->SetU8(bookmarkCount, 1);
        h.driver->SetU16(bookmarkRecord, 5);
        h.driver->SetU16(graphPdf2CurveX, 200);
        h.driver->SetU8(graphPdf2BookmarkSide, 8);
        s = h.Draw(1);
        QVERIFY(s.contains("\n526 264 8 8 re\n"));  // 300 + 30 + 200 - 4, 92 + 176 - 4

        // Fewer readings than channels: no place for a mark.
        Page none(kHumidity, 10, 2);
        none.driver->SetU8(bookmarkCount, 1);
        none.driver->SetU16(nbRecord, 1);
        s = none.Draw(0);
        QCOMPARE(Count(s, QStringLiteral("\\n\\d+ \\d+ 10 10 re(?=\\n)")), 0);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuGraph)
#include "tst_q4lcdmugraph.moc"
