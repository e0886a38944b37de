// The combined graph of the report over several q4LcdMu loggers, read back from
// the page's uncompressed content stream: one curve per logger in its palette
// colour placed by time with its gaps, the band between the envelope records,
// the value axis over the loggers that show the channel, the light band, the
// humidity curves and the tick dates.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdmuimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/multi/multilogger.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QColor>
#include <QPoint>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <memory>

using namespace q4LcdMuHeader;

namespace {
constexpr quint32 kTemperature = 0x21000040;  // bit 24
constexpr quint32 kHumidity = 0x25000040;     // bits 24 and 26
constexpr quint32 kLight = kTemperature | (1u << 27);
constexpr quint16 kFillTraces = 0x08;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The box as the report places it on Letter landscape: bottom 42, plot from
// (85, 92) to (735, 92), 650 columns.
constexpr int kPlotLeft = 85;
constexpr int kPlotBottom = 92;

using Subpath = QList<QPoint>;
using Curve = QList<Subpath>;

QDateTime T0() { return Q4LcdMuImage::Start(); }
}  // namespace

class TestMultiGraph : public QObject
{
    Q_OBJECT

    // A page with the report fonts and the loggers of a mapping study: each a
    // q4LcdMu logger with its own driver, one reading a minute from its start;
    // header extremes 18.50 / 26.20 C (axis 16..28) and 40.00 / 60.00 % (axis
    // 40..60). The cycle runs 650 minutes from 9 March 2025 13:00, one minute
    // a column.
    struct Graph {
        QObject window;
        CMainApp app{&window};
        PdfDocument doc;
        CPdf pdf{&app};
        // The application's own list, as the window holds it.
        QList<loggerStruct> &loggers = app.m_loggers;
        multiReportRun run;
        loggerStruct lower;
        loggerStruct upper;
        explicit Graph(int language = 3)
        {
            ReportFixture::Prepare(&app);
            app.m_settings.language = language;
            app.m_settings.curveLog2PdfColor = QColor(0, 180, 0);
            app.m_settings.curveLog2PdfWidth = 1;
            ReportFixture::PreparePage(&pdf, &doc);
            pdf.m_unit = QStringLiteral("°C");
        }
        // A logger whose first series holds first, its second (humidity or
        // light) second; it starts startMinute minutes into the cycle.
        loggerStruct &Add(quint32 status, int startMinute, const QList<double> &first,
                          const QList<double> &second = {})
        {
            Bytes header = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), status);
            const int channels = second.isEmpty() ? 1 : 2;
            header.U16LE(nbRecord, quint16(first.size() * channels));
            header.I16LE(intTemp + minValue, 1850).I16LE(intTemp + maxValue, 2620);
            header.I16LE(intHum + minValue, 4000).I16LE(intHum + maxValue, 6000);
            auto driver = std::make_shared<Cq4LcdMu>(&app);
            Q4LcdMuImage::Load(driver.get(), header);
            loggerStruct logger;
            logger.loggerType = 18;
            logger.serialNumber = QStringLiteral("XJ%1").arg(loggers.size());
            logger.m_q4LcdMu = driver.get();
            logger.m_driver = driver;
            logger.statusFlags = status;
            logger.channelCount = channels;
            logger.samplingInterval = 60;
            logger.startTime = T0().addSecs(60 * startMinute);
            logger.showChannel1 = 1;
            logger.showChannel2 = (status & StatusHumidity) ? 1 : 0;
            QList<double> times;
            for (int i = 0; i < first.size(); ++i)
                times << double(logger.startTime.toSecsSinceEpoch()) + 60.0 * i;
            logger.dataX = {times};
            logger.dataY = {first};
            if (!second.isEmpty())
                logger.dataY << second;
            loggers << logger;
            return loggers.last();
        }
        // The run over the selection (every logger in order when empty); the
        // envelope records are copies of the first and second participant.
        void Start(QList<int> selection = {})
        {
            if (selection.isEmpty()) {
                for (int i = 0; i < loggers.size(); ++i)
                    selection << i;
            }
            run.participants = MultiLogger::Participants(&selection, &loggers);
            run.windowStart = T0();
            run.windowEnd = T0().addSecs(650 * 60);
            lower = *run.participants.value(0);
            upper = *run.participants.value(run.participants.size() > 1 ? 1 : 0);
        }
        // Every participant's header and readings, to compare after drawing.
        QList<QByteArray> Snapshot() const
        {
            QList<QByteArray> state;
            for (const loggerStruct &logger : loggers) {
                QByteArray bytes = logger.m_q4LcdMu ? logger.m_q4LcdMu->Vexlo : QByteArray();
                for (const QList<double> &series : logger.dataY)
                    bytes.append(reinterpret_cast<const char *>(series.constData()),
                                 series.size() * qsizetype(sizeof(double)));
                state << bytes;
            }
            return state;
        }
        QByteArray Draw(int channel)
        {
            pdf.DrawGraphBox_q4LcdMuFullMulti(run, &lower, &upper, 35, 472, 722, 430, QStringLiteral("Dataset:Room.csv"),
                                              650, channel);
            return PdfCheck::UnescapedStream(doc.Bytes());
        }
    };

    static QList<double> Values(int count, double value) { return QList<double>(count, value); }

    // Every path stroked after "colour RG", up to its first stroke: its
    // subpaths of points.
    static QList<Curve> Curves(const QByteArray &stream, const QByteArray &colour)
    {
        QList<Curve> curves;
        const QList<QByteArray> lines = stream.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i) != colour + " RG")
                continue;
            Curve curve;
            for (int j = i + 1; j < lines.size() && lines.at(j) != "S"; ++j) {
                const QList<QByteArray> t = lines.at(j).split(' ');
                if (t.size() != 3)
                    continue;
                const QPoint point(t.at(0).toInt(), t.at(1).toInt());
                if (t.at(2) == "m")
                    curve << Subpath{point};
                else if (t.at(2) == "l" && !curve.isEmpty())
                    curve.last() << point;
            }
            curves << curve;
        }
        return curves;
    }
    // Matches of pattern in the stream (none of the patterns can overlap).
    static int Count(const QByteArray &stream, const QString &pattern)
    {
        return int(QString::fromLatin1(stream).count(QRegularExpression(pattern)));
    }
    // Vertical column segments of the band from height low to height high.
    static int Segments(const QByteArray &stream, int low, int high)
    {
        return Count(stream, QStringLiteral("(?<![\\d.])(\\d+) %1 m\\n\\1 %2 l(?=\\n)")
                                 .arg(kPlotBottom + low)
                                 .arg(kPlotBottom + high));
    }
    // A subpath from column first to column last at one height.
    static Subpath Flat(int first, int last, int height)
    {
        Subpath path;
        for (int c = first; c <= last; ++c)
            path << QPoint(kPlotLeft + c, kPlotBottom + height);
        return path;
    }

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void paletteCurves()
    {
        // Three loggers a minute apart in the palette's first three colours, each
        // from its own first record to its last: 20.00, 22.00, 24.00 C on 16..28
        // lie 120, 181 and 241 above the bottom. The first has no reading at
        // records 50 to 59 (NaN) and a sensor fault (-300 C) at 80; the second
        // ends 400 minutes into the cycle; the third starts at 300.
        Graph g;
        QList<double> a = Values(200, 20.0);
        for (int i = 50; i < 60; ++i)
            a[i] = kNaN;
        a[80] = -300.0;
        g.Add(kTemperature, 0, a);
        g.Add(kTemperature, 100, Values(300, 22.0));
        g.Add(kTemperature, 300, Values(350, 24.0));
        g.Start();
        const QList<QByteArray> before = g.Snapshot();
        const QByteArray s = g.Draw(0);
        // Nothing of the loggers or their headers changes.
        QCOMPARE(g.Snapshot(), before);

        const QList<Curve> red = Curves(s, "1 0 0");
        QCOMPARE(red.size(), 1);
        QCOMPARE(red.first(), (Curve{Flat(0, 49, 120), Flat(60, 79, 120), Flat(81, 199, 120)}));
        QCOMPARE(Curves(s, "0 0 1"), (QList<Curve>{Curve{Flat(100, 399, 181)}}));
        QCOMPARE(Curves(s, "0 0.6 0"), (QList<Curve>{Curve{Flat(300, 649, 241)}}));
        // Curves, not the band; every curve at the temperature width.
        QVERIFY(!s.contains("0.49 0 0.49 RG"));
        QCOMPARE(Count(s, QStringLiteral("RG\\n2 w\\n")), 3);
        // Frame, value axis and the ticks of the cycle.
        QVERIFY(s.contains("(Dataset:Room.csv) Tj"));
        QVERIFY(s.contains("(Temperature \260C) Tj"));
        QVERIFY(s.contains("85 454 m\n85 92 l\n735 92 l\nS"));
        QVERIFY(s.contains("61 90 Td\n(+16) Tj"));
        QVERIFY(s.contains("61 450 Td\n(+28) Tj"));
        QVERIFY(s.contains("733 92 m\n733 87 l\nS"));
        QVERIFY(!s.contains("-2147483"));
    }

    void curveColumns_data()
    {
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<int>("startSecond");   // of the logger, into the cycle
        QTest::addColumn<int>("cycleMinutes");  // over the 650 columns
        QTest::addColumn<Subpath>("start");  // the curve's first columns
        QTest::addColumn<int>("drawn");      // columns the records reach
        // A reading every two minutes: each record serves the columns nearest to
        // it; at 300 s into the cycle (record 2.5) the later record counts.
        // Readings 18, 19, 20 ... C: record r lies (200 + 100 r) x 362 / 1200 up.
        QTest::newRow("two-minute interval")
            << quint32(120) << 0 << 650
            << Subpath{QPoint(85, 152), QPoint(86, 182), QPoint(87, 182), QPoint(88, 212), QPoint(89, 212),
                       QPoint(90, 242)}
            << 12;
        // Two minutes a column over one-minute readings: a column spans records
        // 2M to 2M + 1 and sits between their heights.
        QTest::newRow("two readings a column")
            << quint32(60) << 0 << 1300
            << Subpath{QPoint(85, 167), QPoint(86, 227), QPoint(87, 288)} << 3;
        // A logger starting 29 s after a column's time is nearest to it (half an
        // interval is 30 s); one starting 31 s after is not.
        QTest::newRow("29 s late") << quint32(60) << 29 << 650
                                   << Subpath{QPoint(85, 152), QPoint(86, 182), QPoint(87, 212)} << 6;
        QTest::newRow("31 s late") << quint32(60) << 31 << 650
                                   << Subpath{QPoint(86, 152), QPoint(87, 182), QPoint(88, 212)} << 6;
    }
    void curveColumns()
    {
        QFETCH(quint32, interval);
        QFETCH(int, startSecond);
        QFETCH(int, cycleMinutes);
        QFETCH(Subpath, start);
        Graph g;
        QList<double> values;
        for (int r = 0; r < 6; ++r)
            values << 18.0 + r;
        loggerStruct &logger = g.Add(kTemperature, 0, values);
        logger.samplingInterval = interval;
        logger.startTime = T0().addSecs(startSecond);
        g.Start();
        g.run.windowEnd = T0().addSecs(60 * cycleMinutes);
        const QList<Curve> red = Curves(g.Draw(0), "1 0 0");
        QCOMPARE(red.size(), 1);
        QCOMPARE(red.first().size(), 1);
        QCOMPARE(red.first().first().mid(0, start.size()), start);
        QTEST(int(red.first().first().size()), "drawn");
    }

    void band_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("lowValue");
        QTest::addColumn<double>("highValue");
        QTest::addColumn<double>("spike");
        QTest::addColumn<QByteArray>("colour");
        QTest::addColumn<int>("lowHeight");
        QTest::addColumn<int>("highHeight");
        QTest::addColumn<int>("spikeHeight");
        // 20.00 / 22.00 C on 16..28 over 362 points; the spike of 27.00 at 331.
        QTest::newRow("temperature") << 0 << 20.0 << 22.0 << 27.0 << QByteArray("0.49 0 0.49") << 120 << 181 << 331;
        // 40 % / 50 % on 40..60 over the humidity page's 360 points: the lowest
        // readings sit on the axis bottom and are drawn, not left out.
        QTest::newRow("humidity") << 1 << 40.0 << 50.0 << 58.0 << QByteArray("0 0.7 0") << 0 << 180 << 324;
    }
    void band()
    {
        // Fill traces: one band between the envelope records over an axis of
        // 1,300 points a minute apart, far longer than the first logger's 10
        // records, placed by time like the curves: column c stands 119.9 s x c
        // after the first point and takes the points nearest to it up to the
        // next column's, so the spike at point 651 (39,060 s) shows in column
        // 326 (39,089 s). No logger covers points 200 to 299: columns 100 to
        // 149 are left out of both outlines and have no segment.
        QFETCH(int, channel);
        QFETCH(double, lowValue);
        QFETCH(double, highValue);
        QFETCH(double, spike);
        QFETCH(QByteArray, colour);
        QFETCH(int, lowHeight);
        QFETCH(int, highHeight);
        QFETCH(int, spikeHeight);
        Graph g;
        g.app.m_settings.pdfstatus = kFillTraces;
        g.Add(kHumidity, 0, Values(10, 20.0), Values(10, 45.0));
        g.Add(kHumidity, 0, Values(10, 21.0), Values(10, 55.0));
        g.Start();
        g.run.windowEnd = T0().addSecs(1299 * 60);
        QList<double> times, low = Values(1300, lowValue), high = Values(1300, highValue);
        for (int k = 0; k < 1300; ++k)
            times << double(T0().toSecsSinceEpoch()) + 60.0 * k;
        for (int k = 200; k < 300; ++k)
            low[k] = high[k] = kNaN;
        high[651] = spike;
        g.lower.dataX = g.upper.dataX = {times};
        g.lower.dataY[channel] = low;
        g.upper.dataY[channel] = high;
        const QByteArray s = g.Draw(channel);

        const QList<Curve> band = Curves(s, colour);
        QCOMPARE(band.size(), 1);
        QCOMPARE(band.first().size(), 4);
        QCOMPARE(band.first().at(0), Flat(0, 99, lowHeight));
        QCOMPARE(band.first().at(1), Flat(150, 649, lowHeight));
        QCOMPARE(band.first().at(2).size(), 100);
        QCOMPARE(band.first().at(3).value(326 - 150), QPoint(kPlotLeft + 326, kPlotBottom + spikeHeight));
        QCOMPARE(Segments(s, lowHeight, highHeight), 599);
        QCOMPARE(Segments(s, lowHeight, spikeHeight), 1);
        // No curve of a logger's own.
        QVERIFY(!s.contains("1 0 0 RG"));
        QVERIFY(!s.contains("0 0 1 RG"));
    }

    void scale_data()
    {
        QTest::addColumn<QString>("second");  // how the second logger takes part
        QTest::addColumn<QByteArray>("bottomLabel");
        QTest::addColumn<QByteArray>("topLabel");
        QTest::addColumn<bool>("blueCurve");
        // The second logger's extremes 10.00 / 30.00 C widen the axis to 8..32.
        QTest::newRow("shown") << "shown" << QByteArray("(+8)") << QByteArray("(+32)") << true;
        // Temperature off: neither in the axis nor a curve.
        QTest::newRow("channel off") << "off" << QByteArray("(+16)") << QByteArray("(+28)") << false;
        // Interval 0: in the axis, but no curve.
        QTest::newRow("interval 0") << "interval 0" << QByteArray("(+8)") << QByteArray("(+32)") << false;
        // A logger of another family between them takes no part: the second
        // q4LcdMu logger is still participant 1 (blue).
        QTest::newRow("other family between") << "uTote between" << QByteArray("(+8)") << QByteArray("(+32)") << true;
        // A logger without readings: its header extremes are none.
        QTest::newRow("no readings") << "no readings" << QByteArray("(+16)") << QByteArray("(+28)") << false;
        // A q4Lcd record carrying extremes of 0 / 80 C is no participant.
        QTest::newRow("q4Lcd") << "q4Lcd" << QByteArray("(+16)") << QByteArray("(+28)") << false;
        // A reading at -41.00, below the measuring range, that the extremes
        // 10.00 / 30.00 leave out: the axis holds it, -41..31 in steps of 6.
        QTest::newRow("reading past its extremes") << "reading below" << QByteArray("(-41)") << QByteArray("(+31)")
                                                   << true;
    }
    void scale()
    {
        QFETCH(QString, second);
        Graph g;
        g.Add(kTemperature, 0, Values(20, 20.0));
        QList<int> selection{0, 1};
        if (second == QLatin1String("uTote between")) {
            loggerStruct uTote;
            uTote.loggerType = 33;
            uTote.dataY = {Values(20, 95.0)};
            g.loggers << uTote;
            selection = {0, 1, 2};
        }
        loggerStruct &b = g.Add(kTemperature, 0, Values(20, 22.0));
        b.m_q4LcdMu->SetS16(intTemp + minValue, 1000);
        b.m_q4LcdMu->SetS16(intTemp + maxValue, 3000);
        if (second == QLatin1String("off"))
            b.showChannel1 = 0;
        if (second == QLatin1String("interval 0"))
            b.samplingInterval = 0;
        if (second == QLatin1String("reading below"))
            b.dataY[0][5] = -41.0;
        if (second == QLatin1String("no readings")) {
            b.dataX = {{}};
            b.dataY = {{}};
        }
        if (second == QLatin1String("q4Lcd")) {
            b.loggerType = 17;
            b.m_q4LcdMu->SetS16(intTemp + minValue, 0);
            b.m_q4LcdMu->SetS16(intTemp + maxValue, 8000);
        }
        // The window's own selection names a logger with far wider extremes:
        // the graph takes the report's participants only.
        loggerStruct &wide = g.Add(kTemperature, 0, Values(20, 50.0));
        wide.m_q4LcdMu->SetS16(intTemp + minValue, -4000);
        wide.m_q4LcdMu->SetS16(intTemp + maxValue, 8000);
        g.app.m_selectedLoggers = {int(g.loggers.size()) - 1};
        g.Start(selection);
        const QByteArray s = g.Draw(0);
        QFETCH(QByteArray, bottomLabel);
        QFETCH(QByteArray, topLabel);
        QVERIFY2(s.contains("61 90 Td\n" + bottomLabel + " Tj"), s.mid(s.indexOf("61 90 Td"), 20).constData());
        QVERIFY(s.contains("61 450 Td\n" + topLabel + " Tj"));
        QCOMPARE(Curves(s, "1 0 0").size(), 1);
        QTEST(Curves(s, "0 0 1").size() == 1, "blueCurve");
        QVERIFY(!s.contains("0 0.6 0 RG"));
    }

    void firstLoggerWithoutRecords()
    {
        // The first driver's header counts no records: the axis is its measuring
        // range, -40..80; frame, axes, ticks and grid, nothing of the readings.
        Graph g;
        g.Add(kTemperature, 0, Values(20, 20.0)).m_q4LcdMu->SetU16(nbRecord, 0);
        g.Add(kTemperature, 0, Values(20, 22.0));
        g.Start();
        const QByteArray s = g.Draw(0);
        QVERIFY(s.contains("61 90 Td\n(-40) Tj"));
        QVERIFY(s.contains("61 450 Td\n(+80) Tj"));
        QVERIFY(s.contains("(Notes:) Tj"));
        QVERIFY(s.contains("733 92 m\n733 87 l\nS"));
        QVERIFY(!s.contains("1 0 0 RG"));
        QVERIFY(!s.contains("0 0 1 RG"));
    }

    void lightBand_data()
    {
        QTest::addColumn<QList<double>>("lux");
        QTest::addColumn<Curve>("outline");  // the band's lower outline
        QTest::addColumn<int>("lowSegments");   // at 120 lux
        QTest::addColumn<int>("highSegments");  // at 240 lux
        // The light logger starts 100 minutes into the cycle: its readings stand
        // at their own times, one a column from column 100, and end with its
        // light series (shorter than its temperature series); 120 lux is half of
        // the 0..240 axis, 181 of the plot's 362 points.
        QTest::newRow("short light series") << QList<double>{120, 120, 120, 120, 240}
                                            << Curve{Subpath{QPoint(185, 273), QPoint(186, 273), QPoint(187, 273),
                                                             QPoint(188, 273), QPoint(189, 454)}}
                                            << 4 << 1;
        // A missing reading breaks the band.
        QTest::newRow("NaN reading") << QList<double>{120, kNaN, 120, 240}
                                     << Curve{Subpath{QPoint(185, 273)}, Subpath{QPoint(187, 273), QPoint(188, 454)}}
                                     << 2 << 1;
    }
    void lightBand()
    {
        QFETCH(QList<double>, lux);
        QFETCH(Curve, outline);
        Graph g;
        g.Add(kLight, 100, Values(10, 20.0), lux);
        g.Add(kTemperature, 0, Values(650, 22.0));
        g.Start();
        const QByteArray s = g.Draw(0);
        const QList<Curve> band = Curves(s, "0 0.7 0");
        QCOMPARE(band.size(), 1);
        QCOMPARE(band.first().mid(0, outline.size()), outline);
        QTEST(Segments(s, 181, 181), "lowSegments");
        QTEST(Segments(s, 362, 362), "highSegments");
        QVERIFY(s.contains("(Temperature \260C / Light (Lux)) Tj"));
        QVERIFY(s.contains("735 92 l\n735 454 l\nS"));
        QVERIFY(s.contains("743 450 Td\n(240) Tj"));
        // The light logger's temperature curve over it, from the same column.
        QCOMPARE(Curves(s, "1 0 0"), (QList<Curve>{Curve{Flat(100, 109, 120)}}));
    }

    void humidityCurves()
    {
        // Two humidity loggers and a light logger between them: the light
        // logger's second series is light, so it draws no humidity curve, and
        // the humidity loggers keep their positions' colours. The third starts
        // 100 minutes into the cycle: its curve begins at that column. 50 % and
        // 55 % on 40..60 lie 180 and 270 above the bottom of 360 points.
        Graph g;
        g.Add(kHumidity, 0, Values(200, 20.0), Values(200, 50.0));
        g.Add(kLight, 0, Values(200, 20.0), Values(200, 55.0));
        g.Add(kHumidity, 100, Values(200, 20.0), Values(200, 55.0));
        g.Start();
        const QByteArray s = g.Draw(1);
        QCOMPARE(Curves(s, "1 0 0"), (QList<Curve>{Curve{Flat(0, 199, 180)}}));
        QCOMPARE(Curves(s, "0 0.6 0"), (QList<Curve>{Curve{Flat(100, 299, 270)}}));
        QVERIFY(!s.contains("0 0 1 RG"));
        // At the humidity width; labels every 36 points.
        QCOMPARE(Count(s, QStringLiteral("(1 0 0|0 0\\.6 0) RG\\n1 w\\n")), 2);
        QVERIFY(s.contains("(Humidity %R.H.) Tj"));
        QVERIFY(s.contains("65 90 Td\n(+40) Tj"));
        QVERIFY(s.contains("65 450 Td\n(+60) Tj"));
        QVERIFY(!s.contains("Light"));
    }

    void thirtyThirdLogger()
    {
        // Position 32 takes entry 0's colour again; position 31 the last entry.
        Graph g;
        for (int p = 0; p < 33; ++p)
            g.Add(kTemperature, p, Values(10, p == 32 ? 24.0 : 20.0));
        g.Start();
        const QByteArray s = g.Draw(0);
        QCOMPARE(Curves(s, "1 0 0"), (QList<Curve>{Curve{Flat(0, 9, 120)}, Curve{Flat(32, 41, 241)}}));
        QCOMPARE(Curves(s, "0.4 0.4 0.4"), (QList<Curve>{Curve{Flat(31, 40, 120)}}));
    }

    // The band and the curves place a reading under its time alike, whatever
    // the first logger's set report range leaves around the readings. Two
    // loggers read 20.00 C a minute from 13:00 to 22:59; the first has a spike
    // of 27.00 C (331 up) at spikeMinute; the envelope records are those the
    // report builds.
    void rangePlacedByTimeInBothModes_data()
    {
        QTest::addColumn<int>("rangeStart");  // minutes from 13:00
        QTest::addColumn<int>("rangeEnd");
        QTest::addColumn<int>("spikeMinute");
        QTest::addColumn<int>("firstColumn");  // drawn columns, -1: none
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<QList<int>>("spikeColumns");
        // 11:00 to 01:00, 77.5 s a column: the readings fill columns 93 to 556
        // and 14:00 stands in column 139 (11:00 + 3 h), not under 12:24.
        QTest::newRow("range wider than the readings") << -120 << 720 << 60 << 93 << 556 << QList<int>{139};
        // 14:00 to 18:00, 22.2 s a column: every column holds a reading; the
        // reading of 15:00 is the nearest one to columns 162 and 163.
        QTest::newRow("range inside the readings") << 60 << 300 << 120 << 0 << 649 << QList<int>{162, 163};
        // 23:30 to 01:30: no reading, nothing drawn.
        QTest::newRow("range outside the readings") << 630 << 750 << 60 << -1 << -1 << QList<int>{};
    }
    void rangePlacedByTimeInBothModes()
    {
        QFETCH(int, rangeStart);
        QFETCH(int, rangeEnd);
        QFETCH(int, spikeMinute);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(QList<int>, spikeColumns);
        for (const bool fill : {false, true}) {
            Graph g;
            g.app.m_settings.pdfstatus = fill ? kFillTraces : 0;
            QList<double> spiked = Values(600, 20.0);
            spiked[spikeMinute] = 27.0;
            g.Add(kTemperature, 0, spiked);
            g.Add(kTemperature, 0, Values(600, 20.0));
            g.Start();
            QVERIFY(CPdf::BuildAlignedTimeline(g.run.participants, &g.run.timeline));
            MultiLogger::EnvelopeRecords(g.run, 0, true, &g.lower, &g.upper);
            CLoggerDriver::reportRange range = g.lower.m_q4LcdMu->ReportRange(0);
            range.manual = true;
            range.start = T0().addSecs(60 * rangeStart);
            range.end = T0().addSecs(60 * rangeEnd);
            range.low = 16;
            range.high = 28;
            g.lower.m_q4LcdMu->SetReportRange(0, range);
            const QByteArray s = g.Draw(0);
            // The first logger's curve, or the band's outlines (lower, then upper).
            const QList<Curve> drawn = Curves(s, fill ? "0.49 0 0.49" : "1 0 0");
            if (firstColumn < 0) {
                QVERIFY2(drawn.isEmpty(), fill ? "band" : "curve");
                continue;
            }
            QCOMPARE(drawn.size(), 1);
            const Subpath top = drawn.first().last();
            QCOMPARE(drawn.first().size(), fill ? 2 : 1);
            QCOMPARE(top.first().x() - kPlotLeft, firstColumn);
            QCOMPARE(top.last().x() - kPlotLeft, lastColumn);
            QCOMPARE(int(top.size()), lastColumn - firstColumn + 1);
            QList<int> spikes;
            for (const QPoint &point : top) {
                if (point.y() == kPlotBottom + 331)
                    spikes << point.x() - kPlotLeft;
                else
                    QCOMPARE(point.y(), kPlotBottom + 120);
            }
            QCOMPARE(spikes, spikeColumns);
            if (fill) {
                QCOMPARE(drawn.first().first(), Flat(firstColumn, lastColumn, 120));
                QCOMPARE(Segments(s, 120, 331), int(spikeColumns.size()));
            }
        }
    }

    void ticks_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("reportRange");
        QTest::addColumn<QList<QByteArray>>("shown");
        // The cycle of all loggers, 12:00 to 22:50, not the first logger's own
        // clocks (13:00 to 13:00): tick 6 at 17:25.
        QTest::newRow("English") << 3 << false
                                 << QList<QByteArray>{"(12:00:00) Tj", "(09/03/25) Tj", "(17:25:00) Tj",
                                                      "(22:50:00) Tj"};
        QTest::newRow("Japanese") << 9 << false << QList<QByteArray>{"(12:00:00) Tj", "(25/03/09) Tj"};
        // The first logger's set report range, 14:00 to 02:00 the next day.
        QTest::newRow("report range") << 3 << true
                                      << QList<QByteArray>{"(14:00:00) Tj", "(20:00:00) Tj", "(02:00:00) Tj",
                                                           "(10/03/25) Tj"};
    }
    void ticks()
    {
        QFETCH(int, language);
        QFETCH(bool, reportRange);
        QFETCH(QList<QByteArray>, shown);
        Graph g(language);
        g.Add(kTemperature, 0, Values(10, 20.0));
        g.Start();
        g.run.windowStart = T0().addSecs(-3600);
        g.run.windowEnd = T0().addSecs(590 * 60);
        if (reportRange) {
            CLoggerDriver::reportRange range = g.lower.m_q4LcdMu->ReportRange(0);
            range.manual = true;
            range.start = T0().addSecs(3600);
            range.end = T0().addSecs(13 * 3600);
            range.low = 16;
            range.high = 28;
            g.lower.m_q4LcdMu->SetReportRange(0, range);
        }
        const QList<QByteArray> before = g.Snapshot();
        const QByteArray s = g.Draw(0);
        QCOMPARE(g.Snapshot(), before);
        for (const QByteArray &text : shown)
            QVERIFY2(s.contains(text), text.constData());
        QVERIFY(!s.contains("(13:00:00) Tj"));
        QVERIFY(!s.contains("(09/03/25) Tj") || language != 9);
    }
};

VEXLO_TEST_MAIN(TestMultiGraph)
#include "tst_multigraph.moc"
