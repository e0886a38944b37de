// The graph builder on a real plotting widget: curves, names, pens, layers,
// axes, alarm limits and zones, bookmarks, the reassessment range, the title,
// the second channel of each family, gap segments, the statistics box, the
// cursor and the JPEG export.
#include "kit/testmain.h"
#include "plotfixture.h"

#include "views/cplot.h"
#include "views/plotrules.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/resource.h>

using namespace PlotFixture;

namespace {

// Matches by meta-object class name, base classes included, and keeps the plot's own item order.
// Callers static_cast the result, so the name given here must be that of the cast's target type or
// of a class derived from it.
QList<QCPAbstractItem *> ItemsOf(QCustomPlot *plot, const char *className)
{
    QList<QCPAbstractItem *> out;
    for (int i = 0; i < plot->itemCount(); ++i) {
        if (plot->item(i)->inherits(className))
            out.append(plot->item(i));
    }
    return out;
}

// The casts hold because ItemsOf has already dropped the items that are not text items. The
// statistics test uses this to look for "nan" in whatever text is on the plot.
QStringList Texts(QCustomPlot *plot)
{
    QStringList out;
    for (QCPAbstractItem *item : ItemsOf(plot, "QCPItemText"))
        out.append(static_cast<QCPItemText *>(item)->text());
    return out;
}

// The library keeps graph data sorted by key, so the result is ascending whatever order the points
// were added in. Points with equal keys are all kept.
QList<double> Keys(QCPGraph *graph)
{
    QList<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys.append(it->key);
    return keys;
}

// An axis without a date-time ticker gives an empty string, so a comparison fails with a readable
// message instead of the test crashing on a null pointer.
QString TickerFormat(QCustomPlot *plot)
{
    auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
    return ticker ? ticker->dateTimeFormat() : QString();
}

// Every tracer on the plot is hidden, or follows a graph of the plot at a
// point whose coordinates and pixel position are finite.
bool TracersPlacedOn(QCustomPlot *plot)
{
    for (QCPAbstractItem *item : ItemsOf(plot, "QCPItemTracer")) {
        auto *tracer = static_cast<QCPItemTracer *>(item);
        // A hidden tracer is not drawn, so its position and its graph do not matter.
        if (!tracer->visible())
            continue;
        const QPointF at = tracer->position->pixelPosition();
        // The graph pointer is only looked up in the plot's list and never followed, so a tracer
        // whose graph has been deleted is reported as misplaced without reading freed memory.
        if (!tracer->graph() || !plot->hasPlottable(tracer->graph()) || !std::isfinite(tracer->position->key())
            || !std::isfinite(tracer->position->value()) || !std::isfinite(at.x()) || !std::isfinite(at.y()))
            return false;
    }
    return true;
}

// The plotting library's complaints about a tracer, while the object lives.
class TracerMessages
{
public:
    // The message handler is a plain function, so what it collects has to be static. That allows
    // one object at a time: a second one would store Take as its own predecessor, and Take would
    // then call itself without end. The lines are cleared so that an earlier test's messages do
    // not count.
    TracerMessages() { s_previous = qInstallMessageHandler(&TracerMessages::Take); s_lines.clear(); }
    ~TracerMessages() { qInstallMessageHandler(s_previous); }
    QStringList Lines() const { return s_lines; }

private:
    static void Take(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // The library starts its debug messages with the function's signature, which holds the
        // class name, so this picks out the tracer's complaints and leaves out other warnings.
        if (text.contains(QLatin1String("QCPItemTracer")))
            s_lines << text;
        // Passing the message on keeps the test framework's own logging working while the object
        // lives.
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_lines;
};

}  // namespace

// Qt Test calls init() and cleanup() around each data row, so every row starts with an empty
// widget, empty lists and fresh settings. The tests share the pattern: fill m_loggers and
// m_selected, call Draw, then read the result from the widget or from CPlot's members. Because the
// Q_OBJECT class sits in a .cpp file, the generated .moc has to be included at the end.
class TestCPlot : public QObject
{
    Q_OBJECT

private:
    // The widget is declared before the builder, so it is destroyed after it. It owns the graphs
    // and items that CPlot's members point to.
    std::unique_ptr<QCustomPlot> m_widget;
    QList<loggerStruct> m_loggers;
    // Positions in m_loggers, not identifiers. Order and repeats count, and some tests put invalid
    // positions in on purpose.
    QList<int> m_selected;
    settingStruct m_settings;
    std::unique_ptr<CPlot> m_plot;

    QCustomPlot *Widget() { return m_widget.get(); }
    // Makes a new CPlot on the same widget each time, so a second call also checks that a builder
    // copes with what another one left there. Tests that need the same builder to draw twice call
    // UpdatePlot themselves. The replot lays out the axis rectangle, which PixelOf and the legend
    // and label positions depend on.
    void Draw(bool reassessment = false)
    {
        m_plot = std::make_unique<CPlot>();
        m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, reassessment);
        Widget()->replot();
    }
    void SelectAll()
    {
        m_selected.clear();
        for (int i = 0; i < m_loggers.size(); ++i)
            m_selected.append(i);
    }
    bool TracersPlaced() { return TracersPlacedOn(Widget()); }
    // Needs a drawn plot, as the axes have no valid pixel geometry before. Rounding to whole
    // pixels loses up to half a pixel: with 180 s across some 800 pixels that is about 0.1 s,
    // which is why the cursor tests compare times with a tolerance.
    QPoint PixelOf(double key, double value)
    {
        return QPoint(qRound(Widget()->xAxis->coordToPixel(key)), qRound(Widget()->yAxis->coordToPixel(value)));
    }

private slots:
    void init()
    {
        m_widget = std::make_unique<QCustomPlot>();
        // A fixed size keeps the relation between pixels and keys the same from run to run. The
        // widget is never shown, so no window system sets its size.
        m_widget->resize(900, 600);
        m_loggers.clear();
        m_selected.clear();
        m_settings = Settings();
        m_plot.reset();
    }
    void cleanup()
    {
        // The builder goes first, while the items its members point to still exist.
        m_plot.reset();
        m_widget.reset();
    }

    // The measuring range is -40 to 85 °C, widened by 0.001 at each end. In Fahrenheit the lower
    // bound is the widened one converted, -40.001 * 1.8 + 32 = -40.0018, while the upper is 85 °C
    // converted to 185 and then widened to 185.001.
    void oneQ4LcdLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("yLabel");
        QTest::addColumn<double>("yLow");
        QTest::addColumn<double>("yHigh");
        QTest::newRow("celsius") << true << "Temperature (°C)" << -40.001 << 85.001;
        QTest::newRow("fahrenheit") << false << "Temperature (°F)" << -40.0018 << 185.001;
    }
    void oneQ4LcdLogger()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, yLabel);
        QFETCH(double, yLow);
        QFETCH(double, yHigh);
        m_settings.modeCelsius = celsius;
        m_settings.showTitle = true;
        // Four readings 60 s apart, so the time axis must run from kStart to kStart + 3 * 60 =
        // kStart + 180.
        m_loggers = {Q4LcdRecord({20.0, 21.0, 22.5, 21.5})};
        static_cast<Cq4Lcd *>(m_loggers[0].m_driver.get())->m_noteText = QStringLiteral("Batch 7");
        m_selected = {0};
        Draw();
        QCOMPARE(Widget()->graphCount(), 1);
        QCPGraph *g = Widget()->graph(0);
        QCOMPARE(g->name(), QStringLiteral("Cold room 3"));
        QCOMPARE(g->pen().color(), m_settings.curveColor);
        QCOMPARE(g->pen().widthF(), 2.0);
        QVERIFY(g->visible());
        QCOMPARE(g->layer()->name(), QStringLiteral("abovemain"));
        // The curve layer has to be directly above "main", not just somewhere higher.
        QCOMPARE(Widget()->layer(Widget()->layer("main")->index() + 1)->name(), QStringLiteral("abovemain"));
        QCOMPARE(g->dataCount(), 4);
        QCOMPARE(Widget()->yAxis->label(), yLabel);
        QCOMPARE(Widget()->xAxis->label(), QStringLiteral("Date & Time"));
        QCOMPARE(TickerFormat(Widget()), QStringLiteral("hh:mm:ss\ndd/MM/yy"));
        QCOMPARE(Widget()->xAxis->range().lower, kStart);
        QCOMPARE(Widget()->xAxis->range().upper, kStart + 180);
        // The bounds come out of floating-point sums and conversions, so they are compared with a
        // tolerance far smaller than the 0.001 margin being checked.
        QVERIFY(qAbs(Widget()->yAxis->range().lower - yLow) < 1e-6);
        QVERIFY(qAbs(Widget()->yAxis->range().upper - yHigh) < 1e-6);
        // Two rows: the title in row 0 and the axis rectangle pushed down to row 1.
        QCOMPARE(Widget()->plotLayout()->rowCount(), 2);
        auto *title = qobject_cast<QCPTextElement *>(Widget()->plotLayout()->element(0, 0));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("d4UveRo AB123456 Cold room 3\nBatch 7"));
        QCOMPARE(title->font().pointSize(), 24);
        QCOMPARE(m_plot->m_curveCount, 1);
        // A second drawing leaves one title row.
        Draw();
        // Draw put a new CPlot on the same widget, so a title left behind by the first one would
        // show here as a third row.
        QCOMPARE(Widget()->plotLayout()->rowCount(), 2);
    }

    // With this setting the value axis follows the readings instead of the measuring range: 2.3
    // and 7.9 are widened outwards to 0 and 10, not to -40 and 85.
    void zoomFitToScreen()
    {
        m_settings.zoomFitToScreen = true;
        m_loggers = {Q4LcdRecord({2.3, 7.9})};
        m_selected = {0};
        Draw();
        QCOMPARE(Widget()->yAxis->range().lower, 0.0);
        QCOMPARE(Widget()->yAxis->range().upper, 10.0);
    }

    // Two loggers are enough to leave the single-curve colour, and seventeen go one past the end
    // of the palette.
    void paletteColours_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("two loggers") << 2;
        QTest::newRow("seventeen loggers") << 17;
    }
    void paletteColours()
    {
        QFETCH(int, count);
        m_settings.showTitle = true;
        // Each logger gets its own values and its own serial, "S0", "S1" and so on, from which the
        // expected curve name "Room S1" is made.
        for (int i = 0; i < count; ++i)
            m_loggers.append(Record({1.0 + i, 2.0 + i}, LoggerType::q4Lcd, QStringLiteral("S%1").arg(i)));
        SelectAll();
        Draw();
        QCOMPARE(Widget()->graphCount(), count);
        QCOMPARE(Widget()->graph(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(Widget()->graph(1)->pen().color(), QColor(Qt::green));
        // The colours repeat after sixteen: place 15 is black, the last one, and place 16 is red
        // again like place 0.
        if (count == 17) {
            QCOMPARE(Widget()->graph(14)->pen().color(), QColor(Qt::lightGray));
            QCOMPARE(Widget()->graph(15)->pen().color(), QColor(Qt::black));
            QCOMPARE(Widget()->graph(16)->pen().color(), QColor(Qt::red));
        }
        QCOMPARE(Widget()->graph(1)->name(), QStringLiteral("Room S1"));
        // No title with several loggers.
        QCOMPARE(Widget()->plotLayout()->rowCount(), 1);
        // More than ten loggers: no cursor.
        const int before = Widget()->itemCount();
        // The two items a cursor adds are its text and its tracer. Counting the difference leaves
        // out whatever the drawing itself put on the plot.
        m_plot->UpdateCursor(PixelOf(kStart + 30, 5), Widget(), &m_loggers, &m_selected, &m_settings);
        QCOMPARE(Widget()->itemCount() - before, count > 10 ? 0 : 2);
    }

    void legendNames()
    {
        m_settings.showLegends = true;
        // Switches the curve's name from the description, "Cold room 3" for this same record, to
        // the serial number.
        m_settings.showLegendSerial = true;
        m_loggers = {Q4LcdRecord({1, 2})};
        m_selected = {0};
        Draw();
        QCOMPARE(Widget()->graph(0)->name(), QStringLiteral("AB123456"));
        QVERIFY(Widget()->legend->visible());
    }

    // The span is the longest elapsed time of the two loggers: (20 - 1) * 60 = 1140, (5 - 1) * 60
    // = 240 and (2 - 1) * 86400 = 86400. keyCount is the size of m_commonTimes, here the larger
    // sample count, 20 and 3, but 0 when the first logger's interval is 0.
    void commonTimeBase_data()
    {
        QTest::addColumn<double>("interval1");
        QTest::addColumn<int>("count1");
        QTest::addColumn<double>("interval2");
        QTest::addColumn<int>("count2");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<double>("span");
        QTest::newRow("60 s, 10 and 20 samples") << 60.0 << 10 << 60.0 << 20 << 20 << 1140.0;
        QTest::newRow("interval 0") << 0.0 << 3 << 60.0 << 5 << 0 << 240.0;
        QTest::newRow("1 s with 1 day") << 1.0 << 3 << 86400.0 << 2 << 3 << 86400.0;
    }
    void commonTimeBase()
    {
        QFETCH(double, interval1);
        QFETCH(int, count1);
        QFETCH(double, interval2);
        QFETCH(int, count2);
        QFETCH(int, keyCount);
        QFETCH(double, span);
        // This bit of the status puts the loggers on a common time base, where curves start
        // together at day 01 instead of at their own clock times.
        m_settings.dataStatus = 0x10;
        // The second logger starts 5000 s after the first, so equal first keys prove that clock
        // times are left out. The round brackets matter: QList<double>(3, 5.0) is three fives,
        // while braces would make a list of the two numbers 3 and 5.
        m_loggers = {Record(QList<double>(count1, 5.0), LoggerType::q4Lcd, "A", interval1),
                     Record(QList<double>(count2, 6.0), LoggerType::q4Lcd, "B", interval2, kStart + 5000)};
        SelectAll();
        Draw();
        QCOMPARE(m_plot->m_commonTimes.size(), qsizetype(keyCount));
        QCOMPARE(TickerFormat(Widget()), QStringLiteral("dd hh:mm:ss"));
        auto ticker = Widget()->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        // In the computer's local zone the first key would not read 00:00:00 everywhere, and the
        // test would pass or fail by machine.
        QCOMPARE(ticker->dateTimeSpec(), Qt::UTC);
        QCOMPARE(Widget()->xAxis->range().lower, 946684800.0);
        QCOMPARE(Widget()->xAxis->range().upper, 946684800.0 + span);
        // Each logger at its own elapsed times from day 01 at 00:00:00, whatever
        // the first logger's interval.
        const QList<double> keys = Keys(Widget()->graph(1));
        QCOMPARE(keys.size(), qsizetype(count2));
        for (int k = 0; k < count2; ++k)
            QCOMPARE(keys.at(k), 946684800.0 + k * interval2);
        QCOMPARE(ticker->keyToDateTime(keys.first()).toUTC().toString("dd hh:mm:ss"), QStringLiteral("01 00:00:00"));
        // In the interval 0 row m_commonTimes is empty, yet the first logger still has to show its
        // three samples.
        QCOMPARE(Widget()->graph(0)->dataCount(), count1);
        QCOMPARE(Keys(Widget()->graph(0)).first(), 946684800.0);
    }

    // Style 1 draws lines and style 2 draws zones. Bit k of the flags belongs to limit k in the
    // order HH, H, L, LL, so 0x0F is all four, 0x02 is H alone and 0x03 is HH and H. A width of 0
    // suppresses a line but not a zone.
    void alarmStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<quint16>("flags");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("bands");
        QTest::newRow("lines") << 1 << 2 << quint16(0x0F) << true << 4 << 0;
        QTest::newRow("lines, widths 0") << 1 << 0 << quint16(0x0F) << true << 0 << 0;
        QTest::newRow("zones, widths 0") << 2 << 0 << quint16(0x0F) << true << 0 << 4;
        QTest::newRow("H without HH") << 2 << 2 << quint16(0x02) << true << 0 << 1;
        QTest::newRow("lines in fahrenheit") << 1 << 2 << quint16(0x03) << false << 2 << 0;
    }
    void alarmStyles()
    {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(quint16, flags);
        QFETCH(bool, celsius);
        QFETCH(int, lines);
        QFETCH(int, bands);
        m_settings.alarmStyle = style;
        m_settings.modeCelsius = celsius;
        m_settings.alarmWidthHH = m_settings.alarmWidthH = m_settings.alarmWidthL = m_settings.alarmWidthLL = width;
        loggerStruct l = Q4LcdRecord({20, 21, 22});
        // Flags and limits go into l before it is copied into m_loggers. Changing l after that
        // would not reach the plot.
        l.channel[0].alarmFlags = flags;
        const double limits[4] = {85.0, 30.0, 10.0, -40.0};  // HH and LL at the range edges
        std::copy(limits, limits + 4, l.channel[0].alarmLimit);
        m_loggers = {l};
        m_selected = {0};
        Draw();
        int lineCount = 0;
        int bandCount = 0;
        for (int k = 0; k < 4; ++k) {
            // The comparison counts as 0 or 1, so the sums are the number of limits that got an
            // item.
            lineCount += m_plot->m_alarmLines[k] != nullptr;
            bandCount += m_plot->m_alarmBands[k] != nullptr;
        }
        QCOMPARE(lineCount, lines);
        QCOMPARE(bandCount, bands);
        if (lines && m_plot->m_alarmLines[1]) {
            QCPItemLine *h = m_plot->m_alarmLines[1];
            // The limit is stored in Celsius and drawn in the display unit: 30 * 1.8 + 32 = 86.
            QCOMPARE(h->start->value(), celsius ? 30.0 : 86.0);
            QCOMPARE(h->start->key(), kStart);
            // The line ends at the last of three samples, 2 * 60 = 120 s after the start.
            QCOMPARE(h->end->key(), kStart + 120);
            QCOMPARE(h->pen().color(), m_settings.alarmHColor);
            QCOMPARE(h->pen().width(), width);
            // A lower layer index is painted earlier, so the curve stays visible where it crosses
            // a limit.
            QVERIFY(h->layer()->index() < Widget()->graph(0)->layer()->index());
        }
        if (bands && flags == 0x02) {
            // H alone reaches up to the top of the measuring range.
            QCPItemRect *hz = m_plot->m_alarmBands[1];
            QCOMPARE(hz->topLeft->value(), 85.0);
            QCOMPARE(hz->bottomRight->value(), 30.0);
            QCOMPARE(hz->brush().color(), m_settings.alarmHColor);
        }
        // With all four limits on, HH at 85 lies on the top of the measuring range, so its zone
        // runs from 85 to 85. It has no height but must still exist. The L zone reaches down to
        // -40, where the LL limit and the bottom of the range meet.
        if (bands == 4) {
            QCOMPARE(m_plot->m_alarmBands[0]->topLeft->value(), 85.0);
            QCOMPARE(m_plot->m_alarmBands[0]->bottomRight->value(), 85.0);
            QCOMPARE(m_plot->m_alarmBands[2]->bottomRight->value(), -40.0);
        }
    }

    // Dotted second-channel limits: an ambient probe's follow the display unit,
    // humidity and light limits are drawn as stored.
    void secondChannelAlarmLines_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("high");  // the H line's value
        QTest::newRow("q4Mu HT ambient °F") << int(LoggerType::q4Mu) << "q4MuHT" << 0u << false << 86.0;
        QTest::newRow("q4Mu HT ambient °C") << int(LoggerType::q4Mu) << "q4MuHT" << 0u << true << 30.0;
        QTest::newRow("q4Mu humidity °F") << int(LoggerType::q4Mu) << "q4MuH" << (1u << 26) << false << 30.0;
        QTest::newRow("q4LcdMu humidity °F") << int(LoggerType::q4LcdMu) << "q4LcdMuH" << (1u << 26) << false << 30.0;
        QTest::newRow("q4LcdMu light °F") << int(LoggerType::q4LcdMu) << "q4LcdMuL" << (1u << 27) << false << 30.0;
    }
    void secondChannelAlarmLines()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(quint32, status);
        QFETCH(bool, celsius);
        QFETCH(double, high);
        m_settings.modeCelsius = celsius;
        m_settings.alarmWidthHH = m_settings.alarmWidthH = m_settings.alarmWidthL = m_settings.alarmWidthLL = 2;
        loggerStruct l = Record({20, 21, 22}, quint16(family));
        l.modelName = model;
        l.showChannel2 = 1;
        l.channelCount = 2;
        // The second kind follows the status bit: 6 with the light bit, else 5. The ambient rows
        // also get 5.
        l.channelKind = {1, (status & (1u << 27)) ? 6 : 5};
        l.dataY.append(QList<double>{25, 26, 27});
        // The second channel's limits are read from channel[2], while the first channel's are in
        // channel[0]. Index 1 is H in both.
        l.channel[2].alarmLimit[1] = 30.0;
        auto driver = Attach(&l);
        driver->m_status = status;
        // True only for a status of 0, so a row is either an ambient probe or a humidity or light
        // sensor, never both.
        driver->m_ambient = !status;
        // Bit 1 is H alone. That is why the HH entry of m_alarmLines2 must stay null below
        // although the HH width is 2.
        driver->m_secondAlarmWord = 0x0002;
        m_loggers = {l};
        m_selected = {0};
        Draw();
        QVERIFY(!m_plot->m_alarmLines2[0]);
        QCPItemLine *h = m_plot->m_alarmLines2[1];
        QVERIFY(h);
        QCOMPARE(h->start->value(), high);
        QCOMPARE(h->end->value(), high);
        QCOMPARE(h->pen().style(), Qt::DotLine);
        // Second-channel lines are 3 wide here although the four alarm widths are set to 2.
        QCOMPARE(h->pen().widthF(), 3.0);
    }

    // A logger can report more markers than there are positions for: with a count of 10, the eight
    // stored ones are drawn and nothing beyond them is read.
    void bookmarks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("eight") << 8 << 8;
        QTest::newRow("ten recorded") << 10 << 8;
    }
    void bookmarks()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        // A clock late in the century: positions need more than 32 bits.
        const double start = 4070908800.0 - 86400.0 * 30;  // December 2098
        // The start is 4070908800 - 2592000 = 4068316800, above 2147483647, the largest signed
        // 32-bit number. A position kept in an int would come out wrong.
        loggerStruct l = Record(QList<double>(100, 5.0), LoggerType::q4Lcd, "S", 60, start);
        l.markerCount = quint8(count);
        // The positions are 1, 11, 21 and so on up to 71, all inside the 100 samples.
        for (int i = 0; i < 8; ++i)
            l.markerIndex[i] = quint16(10 * i + 1);
        m_loggers = {l};
        m_selected = {0};
        Draw();
        int drawn = 0;
        for (QCPItemLine *line : m_plot->m_bookmarkLines)
            drawn += line != nullptr;
        QCOMPARE(drawn, lines);
        // Marker positions count from 0: position 71 lies 71 intervals after the start, not 70.
        QCOMPARE(m_plot->m_bookmarkLines[7]->start->key(), start + 71 * 60);
        // A bookmark spans the measuring range itself, -40 to 85, without the 0.001 margin of the
        // axis.
        QCOMPARE(m_plot->m_bookmarkLines[7]->start->value(), -40.0);
        QCOMPARE(m_plot->m_bookmarkLines[7]->end->value(), 85.0);
        QCOMPARE(m_plot->m_bookmarkLines[7]->pen().color(), QColor(Qt::red));
    }

    // The recording has ten samples, so the last valid position is 9. S = 0 leaves nothing before
    // the range, hence no start area. E must lie after S and inside the recording for a stop area,
    // and an S outside it rules out both.
    void reassessment_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<bool>("startArea");
        QTest::addColumn<bool>("stopArea");
        QTest::newRow("both") << true << 2 << 6 << true << true;
        QTest::newRow("S = 0") << true << 0 << 6 << false << true;
        QTest::newRow("E <= S") << true << 5 << 5 << true << false;
        QTest::newRow("flag off") << false << 2 << 6 << false << false;
        QTest::newRow("S beyond the recording") << true << 40 << 50 << false << false;
        QTest::newRow("E beyond the recording") << true << 2 << 50 << true << false;
    }
    void reassessment()
    {
        QFETCH(bool, flag);
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(bool, startArea);
        QFETCH(bool, stopArea);
        // The range belongs to the record, but it is drawn only when the record's flag and the
        // reassessment argument of Draw are both on.
        m_loggers = {Q4LcdRecord(QList<double>(10, 5.0), "R1", flag, quint16(start), quint16(stop))};
        m_selected = {0};
        Draw(true);
        QCOMPARE(m_plot->m_reassessmentStartRect != nullptr, startArea);
        QCOMPARE(m_plot->m_reassessmentStopRect != nullptr, stopArea);
        if (startArea) {
            QCOMPARE(m_plot->m_reassessmentStartRect->topLeft->key(), kStart);
            // With S = 2 the start area covers the part of the recording before the range, from
            // kStart to kStart + 120.
            QCOMPARE(m_plot->m_reassessmentStartRect->bottomRight->key(), kStart + 60 * start);
            QCOMPARE(m_plot->m_reassessmentStartRect->layer()->name(), QStringLiteral("abovemain"));
        }
        if (stopArea)
            QCOMPARE(m_plot->m_reassessmentStopRect->bottomRight->key(), kStart + 60 * stop);
        // Not shown while the reassessment action is off.
        Draw(false);
        QVERIFY(!m_plot->m_reassessmentStartRect && !m_plot->m_reassessmentStopRect);
    }

    // The second channel of each family, through the driver interface.
    void secondChannelRows_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("ambient");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("loggers");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("yLabel");
        QTest::addColumn<int>("curveCount");
        QTest::addColumn<bool>("curveColour2");
        QTest::newRow("q4Mu humidity") << int(LoggerType::q4Mu) << "q4Mu" << QList<int>{} << (1u << 26) << false
                                       << true << 1 << "Internal Humidity (%RH)"
                                       << "Temperature (°C) / Humidity (%RH)" << 2 << true;
        QTest::newRow("q4Mu HT ambient °F") << int(LoggerType::q4Mu) << "q4MuHT" << QList<int>{} << 0u << true
                                            << false << 1 << "Ambient Temperature(°F)"
                                            << "External Temperature (°F) / Ambient Temperature (°F)" << 2 << true;
        QTest::newRow("q4LcdMu humidity") << int(LoggerType::q4LcdMu) << "q4LcdMuH" << QList<int>{4, 5}
                                          << (1u << 26) << false << true << 1 << "Internal Humidity (%RH)"
                                          << "Temperature (°C) / Humidity (%RH)" << 2 << true;
        QTest::newRow("q4LcdMu light, two loggers")
            << int(LoggerType::q4LcdMu) << "q4LcdMuL" << QList<int>{1, 6} << (1u << 27) << false << true << 2
            << "Internal Light (Lux)" << "Temperature (°C) / Light (Lux)" << 2 << false;
        QTest::newRow("q4LcdMu one kind") << int(LoggerType::q4LcdMu) << "q4LcdMu" << QList<int>{1} << 0u << false
                                          << true << 1 << "" << "Temperature (°C)" << 1 << true;
        QTest::newRow("uTote °F") << int(LoggerType::uTote) << "uTote" << QList<int>{} << 0u << false << false << 1
                                  << "External Temperature(°F)" << "Temperature (°F)" << 2 << true;
    }
    void secondChannelRows()
    {
        QFETCH(int, family);
        QFETCH(QString, model);
        QFETCH(QList<int>, kinds);
        QFETCH(quint32, status);
        QFETCH(bool, ambient);
        QFETCH(bool, celsius);
        QFETCH(int, loggers);
        QFETCH(QString, name);
        QFETCH(QString, yLabel);
        QFETCH(int, curveCount);
        QFETCH(bool, curveColour2);
        m_settings.modeCelsius = celsius;
        for (int i = 0; i < loggers; ++i) {
            loggerStruct l = Record({20, 21, 22}, quint16(family), QStringLiteral("M%1").arg(i));
            l.modelName = model;
            l.showChannel2 = 1;
            l.channelCount = 2;
            l.channelKind = kinds;
            // The second list of values is the second channel. No second time list is added here;
            // these readings belong to the same times as the first three.
            l.dataY.append(QList<double>{50, 55, 60});
            auto driver = Attach(&l);
            driver->m_status = status;
            driver->m_ambient = ambient;
            m_loggers.append(l);
        }
        SelectAll();
        Draw();
        // Holds for the one-kind row as well, so the number of graphs does not tell how many
        // channels a logger really has.
        QCOMPARE(Widget()->graphCount(), 2 * loggers);
        // A logger's curves are added one after the other, so graph 1 is the first logger's second
        // channel even when two loggers are drawn.
        QCPGraph *second = Widget()->graph(1);
        QCOMPARE(second->name(), name);
        QCOMPARE(second->pen().widthF(), 3.0);
        // One logger uses the second curve colour of the settings. With two loggers both curves of
        // a logger take its palette colour, red for the first place.
        QCOMPARE(second->pen().color(), curveColour2 ? m_settings.curveColor2 : QColor(Qt::red));
        QCOMPARE(Widget()->yAxis->label(), yLabel);
        QCOMPARE(m_plot->m_curveCount, curveCount);
        QCOMPARE(m_plot->m_curves.size(), qsizetype(2 * loggers));
    }

    // q4LcdMu valid stretches between gap marks: unnamed curves in the curve colour.
    void gapSegments_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("mark");
        QTest::newRow("celsius, -300") << true << "q4LcdMu" << -300.0;
        QTest::newRow("fahrenheit, -300 °C") << false << "q4LcdMu" << -508.0;
        QTest::newRow("E model, -50") << true << "q4LcdMuE" << -50.0;
    }
    void gapSegments()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, model);
        QFETCH(double, mark);
        m_settings.modeCelsius = celsius;
        // First sample already at the mark: one empty segment first.
        loggerStruct l = Record({mark, 5, 6, mark, mark, 7}, LoggerType::q4LcdMu);
        l.modelName = model;
        Attach(&l);
        m_loggers = {l};
        m_selected = {0};
        Draw();
        // The hidden whole curve plus three segments: an empty one before the leading mark,
        // samples 1 and 2, and sample 5. The two marks in a row, samples 3 and 4, end one segment
        // and do not add another empty one.
        QCOMPARE(Widget()->graphCount(), 4);
        QVERIFY(!Widget()->graph(0)->visible());
        QCOMPARE(Widget()->graph(1)->dataCount(), 0);
        // The brackets around the list are needed, as the macro would otherwise take the comma
        // inside the braces as the start of another argument.
        QCOMPARE(Keys(Widget()->graph(2)), (QList<double>{kStart + 60, kStart + 120}));
        QCOMPARE(Keys(Widget()->graph(3)), (QList<double>{kStart + 300}));
        QCOMPARE(Widget()->graph(3)->pen().color(), m_settings.curveColor);
        QVERIFY(Widget()->graph(3)->name().isEmpty());
        // The cursor over a gap shows nothing.
        m_plot->UpdateCursor(PixelOf(kStart + 200, 0), Widget(), &m_loggers, &m_selected, &m_settings);
        // The mouse is at 200 s, between the marks at 180 s and 240 s. The cursor's items exist
        // but are hidden, unlike outside the axis rectangle, where they are removed.
        QVERIFY(m_plot->m_cursorText && !m_plot->m_cursorText->visible());
        QVERIFY(!m_plot->m_tracer->visible());
    }

    void hrlTrips()
    {
        loggerStruct l = Record({1, 2, 3, 4}, LoggerType::q4LcdMu);
        l.dataTrip = {0, 1};
        auto driver = Attach(&l);
        driver->m_trips = true;
        // Each span is a start and an end time, so the second rectangle has to begin at kStart +
        // 120.
        driver->m_tripSpans = {{kStart, kStart + 60}, {kStart + 120, kStart + 180}};
        m_loggers = {l};
        m_selected = {0};
        Draw();
        QCOMPARE(m_plot->m_tripRects.size(), qsizetype(2));
        QCOMPARE(m_plot->m_tripRects.at(1)->topLeft->key(), kStart + 120);
        QCOMPARE(m_plot->m_tripRects.at(1)->brush().style(), Qt::Dense7Pattern);
        // A trip selected in the tree: no rectangles.
        m_loggers[0].selectedChannel = 1;
        Draw();
        // The same builder variable now holds a new CPlot drawn with a selected trip, so an empty
        // list means that no rectangle was made, not that old ones were taken away.
        QVERIFY(m_plot->m_tripRects.isEmpty());
    }

    void annotationsFromTheDriver()
    {
        loggerStruct l = Record({1, 2, 3}, LoggerType::q4LcdMu);
        auto driver = Attach(&l);
        // A document keeps the key of the second reading (09:01:00 on the
        // logger's clock) as the instant the computer's zone shows it at.
        const double kept = double(QDateTime(QDate(2024, 3, 5), QTime(9, 1)).toSecsSinceEpoch());
        // The stored key depends on the computer's zone: at one hour ahead of UTC it is 3600 less
        // than in UTC. The drawn key must be kStart + 60 in any zone, so the builder has to
        // convert it back to the logger's clock.
        driver->m_annotations = {{QStringLiteral("door open"), kept, 2.0}};
        m_loggers = {l};
        m_selected = {0};
        Draw();
        QCOMPARE(m_plot->m_annotations.size(), qsizetype(1));
        QCOMPARE(m_plot->m_annotations.first()->text(), QStringLiteral("door open"));
        QCOMPARE(m_plot->m_annotations.first()->position->key(), kStart + 60);
    }

    // A logger without records after one with alarm lines: nothing of the old drawing stays.
    void loggerWithoutRecordsClears()
    {
        loggerStruct l = Q4LcdRecord({20, 21});
        l.channel[0].alarmFlags = 0x0F;
        m_loggers = {l, Record({}, LoggerType::q4Lcd, "E")};
        m_selected = {0};
        Draw();
        // Makes sure there is something to clear, else the zero counts below would prove nothing.
        QVERIFY(Widget()->itemCount() > 0);
        m_selected = {1};
        // Uses the same CPlot instead of Draw, so the pointers it kept from the first drawing are
        // put to the test too.
        m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, false);
        QCOMPARE(Widget()->graphCount(), 0);
        QCOMPARE(Widget()->itemCount(), 0);
        // The second of three has no records: the first and the third are drawn,
        // each in the colour of its place.
        m_selected = {0, 1, 0};
        m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, false);
        QCOMPARE(Widget()->graphCount(), 2);
        QCOMPARE(Widget()->graph(0)->pen().color(), QColor(Qt::red));
        // The colour follows the place in the selection: red, green, blue. Counting only the drawn
        // loggers would give the second graph green.
        QCOMPARE(Widget()->graph(1)->pen().color(), QColor(Qt::blue));
    }

    void badSelectionsAndValues()
    {
        // Lives to the end of the test, so it collects messages from all the drawings and cursor
        // moves below.
        const TracerMessages messages;
        m_loggers = {Record({qQNaN(), 1, qQNaN()}, LoggerType::q4Lcd), Record({5}, LoggerType::q4Lcd)};
        // Positions 7 and -1 lie outside the two loggers and must be skipped without stopping the
        // valid ones after them, hence two graphs.
        m_selected = {0, 7, -1, 1};
        Draw();
        QCOMPARE(Widget()->graphCount(), 2);
        m_plot->UpdateCursor(PixelOf(kStart + 60, 1), Widget(), &m_loggers, &m_selected, &m_settings);
        Widget()->replot();
        QVERIFY(TracersPlaced());
        // Fewer times than values.
        m_loggers[0].dataX[0].removeLast();
        m_selected = {0};
        Draw();
        // Two times against three values: the shorter list decides, and the last value is left
        // out.
        QCOMPARE(Widget()->graph(0)->dataCount(), 2);
        QVERIFY(TracersPlaced());
        // Null lists clear the plot just as an empty selection does. The replot after it checks
        // that no tracer is left following a graph that is gone.
        m_plot->UpdatePlot(nullptr, nullptr, Widget(), &m_settings, true, false);
        QCOMPARE(Widget()->graphCount(), 0);
        Widget()->replot();
        QVERIFY(TracersPlaced());
        QCOMPARE(messages.Lines(), QStringList());
    }

    // The cursor over readings that are not numbers, and after what its tracer
    // followed is gone: the tracer is shown only on a graph of the plot at a
    // point with finite coordinates, else hidden, and no replot draws it at a
    // position made of NaN (whose rectangle overflows an int when drawn).
    void cursorOverBadReadings_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("shown");  // the tracer after the way
        QTest::newRow("on a NaN reading") << "NaN" << false;
        QTest::newRow("between a reading and a NaN one") << "between" << false;
        QTest::newRow("on a reading") << "reading" << true;
        QTest::newRow("on a reading, then zoomed") << "zoom" << true;
        QTest::newRow("readings become NaN, then replot") << "readings" << false;
        QTest::newRow("graphs removed, then replot") << "removed" << false;
        QTest::newRow("drawn again by another graph builder") << "redrawn" << false;
        QTest::newRow("selection emptied, then replot") << "emptied" << false;
    }
    void cursorOverBadReadings()
    {
        QFETCH(QString, way);
        QFETCH(bool, shown);
        const TracerMessages messages;
        // The NaN is at kStart + 60. A point at 20 s therefore lies between a good reading and a
        // bad one, and interpolating there would give NaN.
        m_loggers = {Record({20, qQNaN(), 22, 21}, LoggerType::q4Lcd)};
        m_selected = {0};
        Draw();
        // Between the two last readings, away from the NaN one.
        QPoint at = PixelOf(kStart + 150, 21.5);
        if (way == QLatin1String("NaN"))
            at = PixelOf(kStart + 60, 21);
        else if (way == QLatin1String("between"))
            at = PixelOf(kStart + 20, 20);
        m_plot->UpdateCursor(at, Widget(), &m_loggers, &m_selected, &m_settings);
        if (way == QLatin1String("zoom")) {
            // Halves the view around 120 s, so kStart to kStart + 180 becomes kStart + 60 to
            // kStart + 150. The tracer's pixel position changes while its key and value stay
            // finite.
            Widget()->xAxis->scaleRange(0.5, kStart + 120);
            Widget()->yAxis->scaleRange(0.5, 22);
        } else if (way == QLatin1String("readings")) {
            // The same graph, its readings replaced, drawn again.
            for (auto it = Widget()->graph(0)->data()->begin(); it != Widget()->graph(0)->data()->end(); ++it)
                it->value = qQNaN();
        } else if (way == QLatin1String("removed")) {
            // Removes the graph behind the builder's back, so CPlot gets no call in which it could
            // hide the tracer before the next replot.
            Widget()->clearGraphs();
        } else if (way == QLatin1String("redrawn")) {
            m_loggers = {Record({5, 6}, LoggerType::q4Lcd)};
            // The new builder does not know the old one's tracer, so a tracer left on the widget
            // would still be found below.
            Draw();
        } else if (way == QLatin1String("emptied")) {
            m_selected.clear();
            m_plot->UpdatePlot(&m_loggers, &m_selected, Widget(), &m_settings, true, false);
            // A cursor move with nothing selected must not bring the tracer back.
            m_plot->UpdateCursor(at, Widget(), &m_loggers, &m_selected, &m_settings);
        }
        Widget()->replot();
        QVERIFY(TracersPlaced());
        const QList<QCPAbstractItem *> tracers = ItemsOf(Widget(), "QCPItemTracer");
        // Looks at the tracers on the widget rather than at m_plot->m_tracer, so one left by an
        // earlier builder counts as well.
        const bool visible = std::any_of(tracers.cbegin(), tracers.cend(),
                                         [](const QCPAbstractItem *t) { return t->visible(); });
        QCOMPARE(visible, shown);
        QCOMPARE(messages.Lines(), QStringList());
    }

    void statisticsBox_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("legends");
        QTest::addColumn<int>("width");  // of the widget
        QTest::newRow("legend shown") << true << true << 900;
        QTest::newRow("legend hidden, °F") << false << false << 900;
        // Too narrow for the three side by side beside the legend: they wrap.
        QTest::newRow("narrow, legend shown") << true << true << 560;
        QTest::newRow("narrow, legend hidden") << true << false << 420;
    }
    void statisticsBox()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, legends);
        QFETCH(int, width);
        m_widget->resize(width, 600);
        m_settings.showStatistics = true;
        m_settings.showLegends = legends;
        m_settings.modeCelsius = celsius;
        loggerStruct l = Q4LcdRecord({20.0, 25.37, 18.5, 21.0});
        // The indexes count from 0 and point to 25.37 and 18.5. The average is (20 + 25.37 + 18.5
        // + 21) / 4 = 21.2175, shown rounded as 21.22.
        l.maxSampleIndex1 = 1;
        l.minSampleIndex1 = 2;
        l.avgValue1 = 21.2175;
        m_loggers = {l};
        m_selected = {0};
        Draw();
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        // The second reading, 09:01:00 on the logger's clock.
        const QString maxTime = QStringLiteral("09:01:00");
        auto *maxLabel = static_cast<QCPItemText *>(m_plot->m_statisticsItems[0]);
        auto *avgLabel = static_cast<QCPItemText *>(m_plot->m_statisticsItems[2]);
        // The readings are taken as already being in the display unit: 25.37 appears unchanged in
        // the Fahrenheit row and only the unit's text differs.
        QCOMPARE(maxLabel->text(), QStringLiteral("Max:") + maxTime + QStringLiteral(" 25.37") + unit);
        QVERIFY(static_cast<QCPItemText *>(m_plot->m_statisticsItems[1])->text().startsWith("Min:"));
        QVERIFY(static_cast<QCPItemText *>(m_plot->m_statisticsItems[1])->text().endsWith(unit));
        QCOMPARE(avgLabel->text(), QStringLiteral("Avg: 21.22") + unit);
        // Laid out along the top of the plot: none over another, none past its
        // right edge, none over the legend.
        const QRect area = Widget()->axisRect()->rect();
        QList<QRect> placed;
        // Slots 0, 1 and 2 are Max, Min and Avg. Starting with Min puts its rectangle first in the
        // list, and that is the one that must touch the top edge even when the others wrap.
        for (int slot : {1, 2, 0}) {
            auto *label = static_cast<QCPItemText *>(m_plot->m_statisticsItems[slot]);
            // The rectangle comes from the text item's anchors, which give pixel positions that
            // are valid because Draw has already replotted.
            const QRect r = QRectF(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition()).toRect();
            QVERIFY2(area.contains(r), qPrintable(label->text()));
            for (const QRect &other : placed)
                QVERIFY2(!r.intersects(other), qPrintable(label->text()));
            if (legends)
                QVERIFY2(!r.intersects(Widget()->legend->outerRect()), qPrintable(label->text()));
            placed << r;
        }
        QVERIFY(placed.at(0).top() == area.top());
        auto *arrow = static_cast<QCPItemCurve *>(m_plot->m_statisticsItems[3]);
        // The arrow of slot 3 points at the maximum, sample 1 at 60 s.
        QCOMPARE(arrow->end->key(), kStart + 60);
        QCOMPARE(arrow->end->value(), 25.37);
        auto *line = static_cast<QCPItemLine *>(m_plot->m_statisticsItems[6]);
        QCOMPARE(line->start->key(), kStart);
        QCOMPARE(line->end->key(), kStart + 180);
        QCOMPARE(line->pen().style(), Qt::DotLine);

        // A view without samples: "Avg: " alone, no line, never "nan".
        m_plot->m_viewRect[0] = qint64(kStart) - 1000;
        m_plot->m_viewRect[2] = qint64(kStart) - 500;
        m_plot->RecalculateStatistics(&m_loggers[0], Widget(), &m_settings, 0);
        // The order matters: RecalculateStatistics works out the figures for the view, and
        // ShowStatistics then replaces the labels with them.
        m_plot->ShowStatistics(&m_loggers[0], Widget(), &m_settings, 0, true);
        QVERIFY(!m_plot->m_statisticsItems[0] && !m_plot->m_statisticsItems[1] && !m_plot->m_statisticsItems[6]);
        QCOMPARE(static_cast<QCPItemText *>(m_plot->m_statisticsItems[2])->text(), QStringLiteral("Avg: "));
        for (const QString &text : Texts(Widget()))
            QVERIFY2(!text.contains("nan", Qt::CaseInsensitive), qPrintable(text));

        // An index beyond the time list draws no label.
        m_loggers[0].maxSampleIndex1 = 99;
        m_loggers[0].minSampleIndex1 = 1;
        m_loggers[0].avgValue1 = 20;
        // Called without RecalculateStatistics, so the values set by hand just above reach the
        // labels as they are.
        m_plot->ShowStatistics(&m_loggers[0], Widget(), &m_settings, 0, true);
        QVERIFY(!m_plot->m_statisticsItems[0]);
        QVERIFY(m_plot->m_statisticsItems[1]);
    }

    void cursorOneLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("celsius") << true;
        QTest::newRow("fahrenheit") << false;
    }
    void cursorOneLogger()
    {
        QFETCH(bool, celsius);
        m_settings.modeCelsius = celsius;
        m_loggers = {Q4LcdRecord({20.0, 26.0, 22.0})};
        m_selected = {0};
        Draw();
        // 20 s after the second sample, at its value: record 2 and its time.
        m_plot->UpdateCursor(PixelOf(kStart + 80, 26), Widget(), &m_loggers, &m_selected, &m_settings);
        const QString time = QStringLiteral("05/03/2024 09:01:00");
        // The text names the nearest record: 80 s is 20 s from sample 1 and 40 s from sample 2. It
        // counts from 1, hence "#2" with 09:01:00 and 26.00.
        QCOMPARE(m_plot->m_cursorText->text(),
                 QStringLiteral("#2 ") + time + QStringLiteral(": 26.00") + (celsius ? "°C " : "°F "));
        // The tracer sits on the curve at the mouse time.
        QVERIFY(qAbs(m_plot->m_tracer->position->key() - (kStart + 80)) < 1.0);
        // The tracer interpolates where the text does not: 26 + (22 - 26) * 20 / 60 = 24.6667. The
        // tolerances cover the rounding of the mouse position to whole pixels.
        QVERIFY(qAbs(m_plot->m_tracer->position->value() - 24.6667) < 0.01);
        QCOMPARE(m_plot->m_cursorText->layer()->name(), QStringLiteral("abovemain"));
        // Outside the axis rectangle: gone.
        m_plot->UpdateCursor(QPoint(0, 0), Widget(), &m_loggers, &m_selected, &m_settings);
        // Outside the axis rectangle the items are deleted and the pointers reset, so the next
        // cursor move cannot use them.
        QVERIFY(!m_plot->m_cursorText && !m_plot->m_tracer);
        QCOMPARE(Widget()->itemCount(), 0);
    }

    void cursorTwoLoggers()
    {
        m_loggers = {Record({20.0, 21.0, 22.0}, LoggerType::q4Lcd, "LOW"),
                     Record({30.0, 31.0, 32.0}, LoggerType::q4Lcd, "HIGH")};
        SelectAll();
        Draw();
        m_plot->UpdateCursor(PixelOf(kStart + 60, 21), Widget(), &m_loggers, &m_selected, &m_settings);
        const QString time = QStringLiteral("05/03/2024 09:01:00");
        // Lines are sorted by value, highest first, whatever the selection order. The ">" marks
        // the curve nearest the mouse, here LOW at 21, and deltaT is 31 - 21 = 10. The odd line
        // break before deltaT is part of the expected text.
        QCOMPARE(m_plot->m_cursorText->text(),
                 QStringLiteral("HIGH ") + time + QStringLiteral(": 31.00°C\n>LOW ") + time +
                     QStringLiteral(": 21.00°C\r\r\ndeltaT: 10.00°C"));
    }

    // On the common time base the cursor counts days from 01, in UTC.
    void cursorOnCommonTimeBase()
    {
        m_settings.dataStatus = 0x10;
        // B starts three days after A, yet both are read at 60 s of elapsed time, so both lines
        // must show 01 00:01:00.
        m_loggers = {Record({20.0, 21.0, 22.0}, LoggerType::q4Lcd, "A"),
                     Record({30.0, 31.0, 32.0}, LoggerType::q4Lcd, "B", 60, kStart + 86400 * 3)};
        SelectAll();
        Draw();
        m_plot->UpdateCursor(PixelOf(PlotRules::CommonTimeOrigin + 60, 31), Widget(), &m_loggers, &m_selected,
                             &m_settings);
        QCOMPARE(m_plot->m_cursorText->text(),
                 QStringLiteral(">B 01 00:01:00: 31.00°C\nA 01 00:01:00: 21.00°C\r\r\ndeltaT: 10.00°C"));
        // The record under the mouse on the common axis.
        QCOMPARE(m_plot->GetMouseCoordinateMultiLink(PixelOf(PlotRules::CommonTimeOrigin + 125, 0), Widget(),
                                                     &m_loggers[1]),
                 2);
    }

    // Loggers with different curve counts: names follow the curve, not c div m_curveCount.
    void cursorMapsCurvesToLoggers()
    {
        // The loggers have one, two and one curves, so graphs 1 and 2 belong to TWO and graph 3 to
        // THREE. Dividing by a fixed two curves per logger would give graph 1 to ONE.
        loggerStruct a = Record({20.0, 21.0}, LoggerType::q4Lcd, "ONE");
        loggerStruct b = Record({10.0, 11.0}, LoggerType::q4LcdMu, "TWO");
        b.showChannel2 = 1;
        b.channelKind = {4, 5};
        b.dataY.append(QList<double>{60.0, 61.0});
        Attach(&b)->m_status = 1u << 26;
        loggerStruct c = Record({40.0, 41.0}, LoggerType::q4Lcd, "THREE");
        m_loggers = {a, b, c};
        SelectAll();
        Draw();
        // The value 60 is on TWO's humidity curve, so the nearest curve is a second channel and
        // decides both the mark and the sorting.
        m_plot->UpdateCursor(PixelOf(kStart, 60), Widget(), &m_loggers, &m_selected, &m_settings);
        const QString text = m_plot->m_cursorText->text();
        QVERIFY2(text.contains("TWO") && text.contains("THREE") && text.contains("ONE"), qPrintable(text));
        QVERIFY2(text.contains(": 10.00°C 60.00%R.H."), qPrintable(text));
        QVERIFY2(text.contains(">TWO"), qPrintable(text));
        // The temperatures at the first sample are 20, 10 and 40, so deltaT is 40 - 10 = 30. Only
        // one logger has humidity, so deltaH is 0.
        QVERIFY2(text.endsWith("deltaT: 30.00°C deltaH: 0.00%R.H."), qPrintable(text));
        // Sorted on the humidity column: the humidity line first.
        QVERIFY2(text.startsWith(">TWO"), qPrintable(text));
    }

    void viewRectangleIsSixtyFourBit()
    {
        const double start = 4070908800.0 - 3600;  // 2098
        m_loggers = {Record({1, 2, 3}, LoggerType::q4Lcd, "S", 60, start)};
        m_selected = {0};
        Draw();
        // The start, 4070905200, does not fit a signed 32-bit number, so the view's edges must be
        // kept in a wider type.
        QVERIFY(m_plot->m_viewRect[0] > 4000000000LL);
        QVERIFY(m_plot->m_statisticsDirty);
        const auto view = m_plot->GetCurrentViewCoordinate(&m_loggers[0]);
        // The view's edges are turned back into record positions, expected as 0 and 2. One record
        // of slack allows for rounding at the edges.
        QVERIFY(qAbs(view.firstRecord) <= 1);
        QVERIFY(qAbs(view.lastRecord - 2) <= 1);
        // Interval 0: no division; the record under the mouse comes from the
        // drawn times (the middle one of three).
        m_loggers[0].samplingInterval = 0;
        QCOMPARE(m_plot->GetCurrentViewCoordinate(&m_loggers[0]).lastRecord, 0);
        QCOMPARE(m_plot->GetMouseCoordinate(QPoint(400, 300), Widget(), &m_loggers[0]), 1);
    }

    void saveJpg()
    {
        m_loggers = {Q4LcdRecord({20, 21, 22})};
        m_selected = {0};
        // Much smaller than the exported picture, so the 1024 by 768 check shows that the export
        // does not depend on the widget's size. The widget must have its own size again
        // afterwards.
        m_widget->resize(300, 200);
        Draw();
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.jpg");
        QVERIFY(m_plot->SaveJpg(Widget(), path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(1024, 768));
        QCOMPARE(Widget()->size(), QSize(300, 200));
        // A folder that is a file: false.
        QFile plain(dir.filePath("plain"));
        // Opening for writing creates the file. A path that uses it as a folder can then never be
        // written.
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(!m_plot->SaveJpg(Widget(), dir.filePath("plain/graph.jpg")));
    }

    // A write that fails half way (file size limit) returns false and leaves the old file.
    void saveJpgKeepsOldFile()
    {
        m_loggers = {Q4LcdRecord({20, 21, 22})};
        m_selected = {0};
        Draw();
        QTemporaryDir dir;
        const QString path = dir.filePath("graph.jpg");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old image");
        old.close();
        // The limit holds for the whole process, so the old one is saved here and put back right
        // after the export.
        struct rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write fails with an error that SaveJpg can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without special rights.
        small.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &small);
        // The result is kept and checked only after limit and signal handler are back. A failing
        // QVERIFY returns at once and would leave the small limit in place for the rest of the
        // run.
        const bool written = m_plot->SaveJpg(Widget(), path);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(!written);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // Reading the old text back shows that the failed export neither emptied nor partly
        // overwrote the file.
        QCOMPARE(old.readAll(), QByteArray("old image"));
    }
};

VEXLO_TEST_MAIN(TestCPlot)
#include "tst_cplot.moc"
