// Graph builder: the statistics box ("Max:", "Min:", "Avg: ") and its
// recomputation over the visible range.
#include "views/cplot.h"

#include "loggers/common/cloggerdriver.h"
#include "shared/readingfigures.h"
#include "views/plotrules.h"

#include <QDateTime>
#include <QFontMetrics>

#include <cmath>

// Draws the Max, Min and Avg labels of one channel with their arrows and the dotted average line,
// and recomputes a logger's figures for the visible range. Drawing reads the averages and sample
// indexes the logger already holds, so after a change of view the recomputation has to come first.
// The drawn items share one array of slots: 0 to 2 hold the labels, a label's slot plus 3 its
// arrow, 6 the average line. Drawing gives the labels a provisional place; once the plot is laid
// out they are moved clear of the legend, and their anchored arrows follow.
QString CPlot::StatisticsUnit(const loggerStruct &logger, int channel) const
{
    const QString temperature = m_celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    if (channel != 1)
        return temperature;
    // Humidity is tested first, so a driver that reports it settles the unit even if the second
    // channel's kind is 6. A missing driver skips just that test; with no match the unit stays a
    // temperature.
    if (PlotRules::SecondByStatus(logger.loggerType)) {
        const CLoggerDriver *driver = logger.m_driver.get();
        if (driver && (driver->SensorStatus() & PlotRules::StatusHumidity))
            return QLatin1String(HumidityUnit);
        if (logger.channelKind.size() >= 2 && logger.channelKind.at(1) == 6)
            return QStringLiteral("Lux");
    }
    return temperature;
}

void CPlot::ShowStatistics(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings, int channel, bool replace)
{
    if (!logger || !plot || !settings)
        return;
    if (replace) {
        for (int slot : {0, 3, 1, 4, 2, 5, 6}) {
            if (m_statisticsItems[slot])
                plot->removeItem(m_statisticsItems[slot]);
            // removeItem deletes the item, so its slot must be emptied too: the placing after the
            // next layout uses whatever pointer a slot still holds.
            m_statisticsItems[slot] = nullptr;
        }
    }
    // Without samples the call ends here, after the removal, so a replaced box disappears rather
    // than keep outdated figures.
    const QList<double> times = logger->dataX.value(0);
    if (times.isEmpty())
        return;
    const QList<double> values = logger->dataY.value(channel == 0 ? 0 : 1);
    const double maxX = settings->showLegends ? 0.6 : 0.85;
    const double avgX = settings->showLegends ? 0.35 : 0.45;
    const QFont font(QStringLiteral("Helvetica"), 13);
    const QString unit = StatisticsUnit(*logger, channel);

    auto label = [&](double fraction, const QString &text) {
        auto *item = new QCPItemText(plot);
        item->position->setType(QCPItemPosition::ptAxisRectRatio);
        item->position->setCoords(fraction, 0);
        item->setPositionAlignment(Qt::AlignTop | Qt::AlignLeft);
        item->setTextAlignment(Qt::AlignLeft);
        item->setFont(font);
        item->setPadding(QMargins(8, 0, 0, 0));
        item->setColor(settings->textColor);
        item->setText(text);
        // Above the arrows, on the plot's background: where the labels stand
        // in a column, the arrows of the upper ones pass behind the lower ones.
        item->setBrush(QBrush(settings->backgroundColor));
        if (QCPLayer *above = plot->layer(QStringLiteral("axes")))
            item->setLayer(above);
        return item;
    };
    // The start hangs on the label's bottom edge and moves with it, while the end stays at a point
    // in plot coordinates. The direction points are pixel offsets from their anchors, with y
    // growing downwards: the curve leaves 40 pixels down from the label and reaches its target
    // from above.
    auto arrow = [&](QCPItemText *from, double x, double y, const QString &text) {
        auto *item = new QCPItemCurve(plot);
        item->start->setParentAnchor(from->bottom);
        item->startDir->setParentAnchor(item->start);
        item->startDir->setCoords(0, 40);
        item->end->setCoords(x, y);
        item->endDir->setParentAnchor(item->end);
        item->endDir->setCoords(0, -40);
        item->setHead(QCPLineEnding(QCPLineEnding::esSpikeArrow, 8, 10));
        // The tail bar lies across the curve's vertical start and so underlines the label: a text
        // 200 pixels wide gets a bar of 120.
        const double tail = 0.6 * QFontMetrics(font).boundingRect(text).width();
        item->setTail(QCPLineEnding(QCPLineEnding::esBar, tail, 10));
        QPen pen(QBrush(settings->textColor), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        item->setPen(pen);
        return item;
    };
    // A sample index the lists do not hold draws no label.
    auto extreme = [&](int slot, const char *title, int index) {
        if (index < 0 || index >= times.size() || index >= values.size())
            return;
        const QString text = QString::fromLatin1(title) +
                             QDateTime::fromSecsSinceEpoch(qint64(times.at(index)), Qt::UTC).toString(QStringLiteral("hh:mm:ss")) +
                             QLatin1Char(' ') + ReadingFigures::Text(values.at(index)) + unit;
        auto *item = label(slot == 0 ? maxX : 0.0, text);
        m_statisticsItems[slot] = item;
        m_statisticsItems[slot + 3] = arrow(item, times.at(index), values.at(index), text);
    };
    if (channel == 0 || channel == 1) {
        extreme(0, "Max:", channel == 0 ? logger->maxSampleIndex1 : logger->maxSampleIndex2);
        extreme(1, "Min:", channel == 0 ? logger->minSampleIndex1 : logger->minSampleIndex2);
    }

    // Connected once, however often the box is redrawn. The signal comes between layout and
    // drawing, so the labels are moved before they are painted.
    if (!m_statisticsLayout)
        m_statisticsLayout = connect(plot, &QCustomPlot::afterLayout, this, [this, plot]() { PlaceStatisticsLabels(plot); });

    const double average = channel == 0 ? logger->avgValue1 : logger->avgValue2;
    // A view without samples has no average: the label stays without a number.
    const bool hasAverage = std::isfinite(average);
    if (hasAverage) {
        auto *line = new QCPItemLine(plot);
        line->start->setCoords(times.first(), average);
        line->end->setCoords(times.last(), average);
        QPen pen(QBrush(channel == 0 ? settings->curveColor : settings->curveColor2),
                 channel == 0 ? settings->curveWidth : settings->curveWidth2, Qt::DotLine, Qt::SquareCap,
                 Qt::BevelJoin);
        line->setPen(pen);
        m_statisticsItems[6] = line;
    }
    QString avgText = QStringLiteral("Avg: ");
    if (hasAverage)
        avgText += ReadingFigures::Text(average) + unit;
    auto *avgLabel = label(avgX, avgText);
    m_statisticsItems[2] = avgLabel;
    // The average's arrow points at the sample midway between the first channel's extremes,
    // whichever channel is drawn: indexes 10 and 50 give 30. Two indexes of -1 give -1, and no
    // arrow is drawn.
    const int m = (logger->maxSampleIndex1 + logger->minSampleIndex1) / 2;
    if (hasAverage && m >= 0 && m < times.size())
        m_statisticsItems[5] = arrow(avgLabel, times.at(m), average, avgText);
}

// Lays the labels out from the top left of the axis rectangle in the order Min, Avg, Max, wrapping
// like words. An empty slot takes no room, so the labels after it close up.
void CPlot::PlaceStatisticsLabels(QCustomPlot *plot)
{
    QCPAxisRect *rect = plot->axisRect();
    if (!rect)
        return;
    const QRect area = rect->rect();
    // Only a legend in the axis rectangle's own inset layout can cover the labels; one placed
    // elsewhere is ignored.
    const bool legendShown = plot->legend && plot->legend->visible() && plot->legend->layout() == rect->insetLayout();
    const QRect legend = legendShown ? plot->legend->outerRect() : QRect();
    constexpr int gap = 6;
    int x = area.left();
    int y = area.top();
    int lineHeight = 0;
    for (int slot : {1, 2, 0}) {
        auto *label = static_cast<QCPItemText *>(m_statisticsItems[slot]);
        if (!label)
            continue;
        const QMargins padding = label->padding();
        const QSize size = QFontMetrics(label->font()).boundingRect(label->text()).size()
                           + QSize(padding.left() + padding.right(), padding.top() + padding.bottom());
        // The right end of a line: the plot's edge, or the legend where the
        // line runs beside it.
        const auto limit = [&](int top) {
            const QRect line(area.left(), top, area.width(), size.height());
            return legendShown && line.intersects(legend) ? legend.left() - gap : area.right();
        };
        // A label at the start of a line never wraps, as a new line would give it no more room.
        // With an area from 50 to 450, no legend and labels 180 wide, Min stands at 50 and Avg at
        // 236, ending at 416; Max would run from 422 to 602 and starts the next line at 50.
        if (x > area.left() && x + size.width() > limit(y)) {
            x = area.left();
            y += lineHeight;
            lineHeight = 0;
        }
        // A label too wide for the room beside the legend even at the start
        // of a line goes below the legend.
        if (legendShown && x + size.width() > limit(y))
            y = qMax(y, legend.bottom() + gap);
        // The type changes before the coordinates are set, because x and y are pixels: under the
        // ratio type they would count as multiples of the axis rectangle's size.
        label->position->setType(QCPItemPosition::ptAbsolute);
        label->position->setCoords(x, y);
        x += size.width() + gap;
        lineHeight = qMax(lineHeight, size.height());
    }
}

// The logger must not be null here. The view's edges are on the shared time axis, so the logger's
// shift is taken off them: with a shift of 3600, a view from 10000 to 20000 covers its own times
// 6400 to 16400.
void CPlot::RecalculateFor(loggerStruct *logger, const settingStruct &settings)
{
    PlotRules::viewStatisticsInput in;
    // The view on the logger's own times.
    const qint64 shift = qint64(std::llround(CommonShift(*logger)));
    in.left = m_viewRect[0] - shift;
    in.right = m_viewRect[2] - shift;
    in.celsius = m_celsius;
    in.mktEnergy = settings.mktActivationEvergy;
    in.gapMark = GapMarkOf(*logger);
    const CLoggerDriver *driver = logger->m_driver.get();
    // Without a driver the status counts as 0, leaving the decision to the logger type.
    in.secondIsTemperature = PlotRules::SecondIsTemperature(logger->loggerType, driver ? driver->SensorStatus() : 0);
    PlotRules::RecalculateViewStatistics(logger, in);
}

// The plot and the channel have no influence on the result; a null logger or null settings leaves
// the figures as they were.
void CPlot::RecalculateStatistics(loggerStruct *logger, QCustomPlot *, settingStruct *settings, int)
{
    if (logger && settings)
        RecalculateFor(logger, *settings);
}
