// The graph box of a q4Mu document, read back from the page's uncompressed
// content stream: axis titles and value labels of the temperature, humidity
// and HT pages, alarm lines only within the axis, the 600 column segments,
// histogram bars and texts, tick times and bookmarks.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/common/recordcopy.h"
#include "loggers/q4muimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/graphstream.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QColor>

#include <memory>

using namespace q4MuHeader;
using GraphStream::AlarmLine;
using GraphStream::Count;
using GraphStream::Segments;

namespace {
constexpr quint32 kOne = Q4MuImage::OneChannel;
constexpr quint32 kTwo = Q4MuImage::TwoChannels;
}  // namespace

class TestQ4MuGraph : public QObject
{
    Q_OBJECT

    // A page with the report fonts, and a q4Mu logger of the given status and
    // model whose channels each hold samples readings (a minute apart from 5
    // March 2024 10:00): channel 1 at 20.00, channel 2 at 50.00 % (20.00 on an
    // HT model). Extremes 18.50 / 24.20 on channel 1, 35.50 / 62.20 on channel 2
    // (18.50 / 24.20 on an HT model). Channel 1 limits 32, 30, 20, 18; channel 2
    // limits 90, 80, 40, 10 (32, 30, 20, 18 on an HT model); all enabled.
    struct Page : ReportFixture::DrawingPage {
        std::shared_ptr<Cq4Mu> driver;
        loggerStruct logger;
        Page(quint32 status, const QByteArray &model, int samples, int channels, bool celsius = true)
        {
            ReportFixture::PrepareGraphPage(this, celsius);

            const bool ht = model.endsWith("HT");
            Bytes header = Q4MuImage::Header({}, status, model);
            header.U16LE(64, quint16(samples * channels));
            header.I16LE(78, 1850).I16LE(82, 2420);
            header.I16LE(158, ht ? 1850 : 3550).I16LE(162, ht ? 2420 : 6220);
            const qint16 humidityLimits[4] = {9000, 8000, 4000, 1000};
            const qint16 ambientLimits[4] = {3200, 3000, 2000, 1800};
            for (int k = 0; k < 4; ++k)
                header.I16LE(166 + 2 * k, ht ? ambientLimits[k] : humidityLimits[k]);
            header.U16LE(118, 0x008F).U16LE(198, 0x008F);
            driver = std::make_shared<Cq4Mu>(&app);
            Q4MuImage::Load(driver.get(), header);
            logger.m_q4Mu = driver.get();
            logger.m_driver = driver;
            logger.modelName = QString::fromLatin1(model);
            logger.channelCount = channels;
            QList<double> times;
            for (int i = 0; i < samples; ++i)
                times << double(Q4MuImage::Start().toSecsSinceEpoch()) + 60.0 * i;
            logger.dataX = {times};
            const double first = celsius ? 20.0 : 68.0;
            logger.dataY = {QList<double>(samples, first), QList<double>(samples, ht ? first : 50.0)};
        }
        // The box as the report places it on Letter landscape: bottom 42, plot
        // from (135, 92).
        QByteArray Draw(int channel)
        {
            // The record's bookmarks, copied from the header as decoding does.
            RecordCopy::Bookmarks(&logger, driver->Vexlo, q4MuHeader::bookmarkCount, q4MuHeader::bookmarkRecord, 0xFFFFFFFFu);
            pdf.DrawGraphBox_q4MuFull(&logger, 35, 422, 722, 380, QStringLiteral("Description: Cold room 3"),
                                      nullptr, 600, 0, 0, channel);
            return Stream();
        }
    };

    // Histogram bars of one height, drawn left of x + 75.
    static int Bars(const QByteArray &stream, int height)
    {
        return Count(stream, QStringLiteral("\\n110 \\d+ -?\\d+ %1 re(?=\\n)").arg(height));
    }

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void page_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("channel");
        GraphStream::AddPageColumns();
        QTest::addColumn<int>("curveY");     // height of the page's readings
        QTest::addColumn<int>("barHeight");
        QTest::addColumn<int>("bars");
        // Axis 15..27: labels at x + 80, 26 points apart, 2 below their tick.
        // H 30 and HH 32 lie above it; L 20 at 130 and LL 18 at 78.
        QTest::newRow("temperature")
            << kOne << QByteArray("q4Mu") << true << 0
            << QList<QByteArray>{"115 90 Td\n(+15) Tj", "115 402 Td\n(+27) Tj", "(Temperature \260C) Tj",
                                 "135 404 m\n135 92 l\n735 92 l\nS", "(10:00:00) Tj", "(05/03/24) Tj",
                                 "(Max. #10) Tj", "(+20.0/+20.5\260C) Tj", "\n110 225 -60 10 re\n"}
            << QList<QByteArray>{"Humidity"} << QList<int>{222, 170} << QList<int>{534, 482} << 222 << 10 << 24;
        // In Fahrenheit the axis is 58..82; LL 18 C (64.4 F) lies at 83.
        QTest::newRow("Fahrenheit")
            << kOne << QByteArray("q4Mu") << false << 0
            << QList<QByteArray>{"115 90 Td\n(+58) Tj", "115 402 Td\n(+82) Tj", "(Temperature \260F) Tj",
                                 "(+68.0/+69.0\260F) Tj"}
            << QList<QByteArray>{"(+15) Tj"} << QList<int>{222, 175} << QList<int>{170} << 222 << 10 << 24;
        // Humidity axis 33..63 in steps of 3: 31 points apart, top at 402;
        // only L 40 lies on it. 50 % is 176 above the bottom (plot height 312).
        QTest::newRow("humidity")
            << kTwo << QByteArray("q4MuH") << true << 1
            << QList<QByteArray>{"115 90 Td\n(+33) Tj", "115 400 Td\n(+63) Tj", "(Humidity %R.H.) Tj",
                                 "135 402 m\n135 92 l\n735 92 l\nS", "(+49.5/+51.0%) Tj", "\n110 265 -60 12 re\n"}
            << QList<QByteArray>{"Temperature"} << QList<int>{164} << QList<int>{} << 268 << 12 << 20;
        // Without a humidity sensor the humidity page has ticks only.
        QTest::newRow("humidity page without sensor")
            << kOne << QByteArray("q4Mu") << true << 1
            << QList<QByteArray>{"(Humidity %R.H.) Tj", "135 123 m\n130 123 l\nS"}
            << QList<QByteArray>{"(+33) Tj", "115 90 Td"} << QList<int>{164} << QList<int>{} << 268 << 12 << 20;
        // An HT model: the probe page and the ambient page are both temperature
        // pages of 12 divisions, with their limits in the display unit.
        QTest::newRow("HT probe")
            << kOne << QByteArray("q4MuHT") << true << 0
            << QList<QByteArray>{"(External Temperature \260C) Tj", "115 402 Td\n(+27) Tj"}
            << QList<QByteArray>{"Ambient"} << QList<int>{222, 170} << QList<int>{482} << 222 << 10 << 24;
        QTest::newRow("HT ambient")
            << kOne << QByteArray("q4MuHT") << true << 1
            << QList<QByteArray>{"(Ambient Temperature \260C) Tj", "115 90 Td\n(+15) Tj", "115 402 Td\n(+27) Tj",
                                 "135 404 m\n135 92 l\n735 92 l\nS", "(+20.0/+20.5\260C) Tj"}
            << QList<QByteArray>{"Humidity", "External"} << QList<int>{222, 170} << QList<int>{482} << 222 << 10
            << 24;
        QTest::newRow("HT ambient F")
            << kOne << QByteArray("q4MuHT") << false << 1
            << QList<QByteArray>{"(Ambient Temperature \260F) Tj", "115 90 Td\n(+58) Tj", "(+68.0/+69.0\260F) Tj"}
            << QList<QByteArray>{} << QList<int>{222, 175} << QList<int>{} << 222 << 10 << 24;
    }
    void page()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, model);
        QFETCH(bool, celsius);
        QFETCH(int, channel);
        QFETCH(int, curveY);
        QFETCH(int, barHeight);
        QFETCH(int, bars);
        Page p(status, model, 10, 2, celsius);
        const QByteArray s = p.Draw(channel);
        GraphStream::CheckPage(s);
        QCOMPARE(Segments(s, curveY), 600);
        QCOMPARE(Bars(s, barHeight), bars);
        QCOMPARE(Bars(s, barHeight == 10 ? 12 : 10), 0);
    }

    void valueLabelSigns_data()
    {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<QList<QByteArray>>("labels");
        // -5 / 9: axis -10..14 in steps of 2; 0 is padded, not signed.
        QTest::newRow("-10..14") << -500 << 900
                                 << QList<QByteArray>{"115 90 Td\n(-10) Tj", "115 220 Td\n( 0) Tj",
                                                      "115 246 Td\n(+2) Tj", "115 402 Td\n(+14) Tj"};
        // 90 / 120: axis 87..123 in steps of 3; 100 and more carry no sign.
        QTest::newRow("87..123") << 9000 << 12000
                                 << QList<QByteArray>{"115 90 Td\n(+87) Tj", "115 194 Td\n(+99) Tj",
                                                      "115 220 Td\n(102) Tj"};
    }
    void valueLabelSigns()
    {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(QList<QByteArray>, labels);
        Page p(kOne, "q4Mu", 10, 1);
        p.driver->SetS16(78, qint16(lowest));
        p.driver->SetS16(82, qint16(highest));
        // Readings between those extremes, as the logger recorded them.
        p.logger.dataY[0] = QList<double>(10, lowest / 100.0);
        const QByteArray s = p.Draw(0);
        for (const QByteArray &label : labels)
            QVERIFY2(s.contains(label), label.constData());
    }

    void nothingOfTheReadings_data()
    {
        QTest::addColumn<int>("recordWords");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("seriesLength");
        QTest::addColumn<int>("bars");
        // No records: the measuring range -40..80 and its alarm lines, no bars.
        QTest::newRow("no records") << 0 << 1 << 10 << 0;
        // One record word over two channels: no reading per channel.
        QTest::newRow("q = 0") << 1 << 2 << 10 << 24;
        QTest::newRow("channel count 0") << 10 << 0 << 10 << 24;
        QTest::newRow("empty series") << 10 << 1 << 0 << 24;
    }
    void nothingOfTheReadings()
    {
        QFETCH(int, recordWords);
        QFETCH(int, channels);
        QFETCH(int, seriesLength);
        Page p(kOne, "q4Mu", 10, 1);
        p.driver->SetU16(recNb, quint16(recordWords));
        p.driver->SetU8(bookmarkCount, 1);
        p.driver->SetU16(bookmarkRecord, 0);
        p.logger.channelCount = channels;
        p.logger.dataY[0] = p.logger.dataY.at(0).mid(0, seriesLength);
        const QByteArray s = p.Draw(0);
        QVERIFY(s.contains("(Temperature \260C) Tj"));
        QCOMPARE(Count(s, QStringLiteral("(?<![\\d.])(\\d+) (\\d+) m\\n\\1 \\2 l(?=\\n)")), 0);
        QTEST(Bars(s, 10), "bars");
        QCOMPARE(Count(s, QStringLiteral("\\n\\d+ \\d+ 10 10 re(?=\\n)")), 0);
        QVERIFY(!s.contains("-2147483"));
        if (recordWords == 0) {
            // L 20 on -40..80: 6000 x 312 / 12000.
            QVERIFY(s.contains("115 90 Td\n(-40) Tj"));
            QVERIFY(s.contains(AlarmLine(92 + 156)));
            QVERIFY(s.contains("(Max. #0) Tj"));
            QVERIFY(s.contains("( ) Tj"));
        }
    }

    void bookmarks()
    {
        // 10 readings a channel: half a column step is (600 / 10) / 2 = 30.
        // Bookmark 5 lies at column 300; bookmark 50 lies past the readings.
        Page t(kOne, "q4Mu", 10, 1);
        t.driver->SetU8(bookmarkCount, 2);
        t.driver->SetU16(bookmarkRecord, 5);
        t.driver->SetU16(bookmarkRecord + 2, 50);
        QByteArray s = t.Draw(0);
        // A field table never written: the plot edge and a side of 10.
        QVERIFY(s.contains("\n460 217 10 10 re\n"));  // 300 + 30 + 135 - 5, 92 + 130 - 5
        QCOMPARE(Count(s, QStringLiteral("\\n\\d+ \\d+ 10 10 re(?=\\n)")), 1);

        // The second page places them with the second field table.
        Page h(kTwo, "q4MuH", 10, 2);
        h.driver->SetU8(bookmarkCount, 1);
        h.driver->SetU16(bookmarkRecord, 5);
        h.driver->SetU16(reportGraph2CurveX, 200);
        h.driver->SetU8(reportGraph2BookmarkSide, 8);
        s = h.Draw(1);
        QVERIFY(s.contains("\n526 264 8 8 re\n"));  // 300 + 30 + 200 - 4, 92 + 176 - 4

        // Nine stored bookmarks show the first eight.
        Page many(kOne, "q4Mu", 10, 1);
        many.driver->SetU8(bookmarkCount, 9);
        for (int k = 0; k < 9; ++k)
            many.driver->SetU16(bookmarkRecord + 2 * k, quint16(k));
        s = many.Draw(0);
        QCOMPARE(Count(s, QStringLiteral("\\n\\d+ \\d+ 10 10 re(?=\\n)")), 8);
    }

    void alarmWidthZero()
    {
        // A level of width 0 draws nothing visible; a disabled level nothing at all.
        Page p(kOne, "q4Mu", 10, 1);
        p.app.m_settings.logPdfAlarmWidthL = 0;
        p.driver->SetU16(118, 0x0087);
        const QByteArray s = p.Draw(0);
        QVERIFY(!s.contains(AlarmLine(222)));
        QVERIFY(!s.contains(AlarmLine(170)));
    }
};

VEXLO_TEST_MAIN(TestQ4MuGraph)
#include "tst_q4mugraph.moc"
