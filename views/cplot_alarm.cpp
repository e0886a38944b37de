// Graph builder: alarm limits as lines or zones, bookmarks, automatic range.
#include "views/cplot.h"

#include "loggers/common/cloggerdriver.h"
#include "views/plotrules.h"

namespace {

// Look of one alarm level, its colour and line width. DrawAlarm takes a width of 0 as a level not
// to be drawn, while FillAlarm uses the colour alone.
struct levelStyle {
    QColor colour;
    int width;
};

// Fills the styles in the order HH, H, L, LL. The same index picks the bit in the alarm flags, the
// entry in alarmLimit and the slot in the item arrays, so reordering here would give a limit the
// colour of another level.
void Levels(const settingStruct &s, levelStyle out[4])
{
    out[0] = {s.alarmHHColor, s.alarmWidthHH};
    out[1] = {s.alarmHColor, s.alarmWidthH};
    out[2] = {s.alarmLColor, s.alarmWidthL};
    out[3] = {s.alarmLLColor, s.alarmWidthLL};
}

// First and last key of the logger's own times; false when it has none.
bool Extent(const loggerStruct &logger, double *first, double *last)
{
    // Both the list of series and its first series are tested, because first() must not be called
    // on an empty list. The outputs stay untouched on false, and the callers then draw nothing.
    if (logger.dataX.isEmpty() || logger.dataX.first().isEmpty())
        return false;
    *first = logger.dataX.first().first();
    *last = logger.dataX.first().last();
    return true;
}

}  // namespace

// Draws each enabled limit as a horizontal line from the logger's first to its last key: solid for
// the first channel, dotted for the second. The item arrays are overwritten without removing what
// they held, so the items of an earlier drawing must be taken away before this runs.
void CPlot::DrawAlarm(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings)
{
    double first = 0;
    double last = 0;
    if (!Extent(*logger, &first, &last))
        return;
    levelStyle levels[4];
    Levels(*settings, levels);
    // Expects the limit in the unit of the value axis, so callers convert it first. The new item
    // belongs to the plot.
    auto line = [&](double limit, const QPen &pen) {
        auto *item = new QCPItemLine(plot);
        item->start->setCoords(first, limit);
        item->end->setCoords(last, limit);
        item->setPen(pen);
        return item;
    };
    if (logger->showChannel1 == 1) {
        const channelAlarmStruct &ch = logger->channel[0];
        for (int k = 0; k < 4; ++k) {
            // Bit k enables level k: flags of 5 (bits 0 and 2) draw HH and L only.
            if (!(ch.alarmFlags & (1u << k)) || levels[k].width == 0)
                continue;
            QPen pen(levels[k].colour);
            pen.setWidth(levels[k].width);
            pen.setStyle(Qt::SolidLine);
            m_alarmLines[k] = line(PlotRules::ToDisplay(ch.alarmLimit[k], m_celsius), pen);
        }
    }
    CLoggerDriver *driver = logger->m_driver.get();
    // The second channel needs a driver, since its enabling bits come from there and not from the
    // channel's alarmFlags. Its limits are in channel[2].
    if (logger->showChannel2 == 1 && driver && PlotFamily(logger->loggerType).secondAlarmLines) {
        const quint16 word = driver->SecondChannelAlarmWord();
        const channelAlarmStruct &ch = logger->channel[2];
        const bool temperature = PlotRules::SecondIsTemperature(logger->loggerType, driver->SensorStatus());
        for (int k = 0; k < 4; ++k) {
            if (!(word & (1u << k)) || levels[k].width == 0)
                continue;
            QPen pen(levels[k].colour);
            // Half as wide again as the first channel's line, so a width of 3 gives 4.5; hence
            // setWidthF, which takes fractions.
            pen.setWidthF(1.5 * levels[k].width);
            pen.setStyle(Qt::DotLine);
            const double limit = ch.alarmLimit[k];
            // Only a temperature limit follows the °C or °F choice; any other quantity is drawn as
            // stored.
            m_alarmLines2[k] = line(temperature ? PlotRules::ToDisplay(limit, m_celsius) : limit, pen);
        }
    }
}

// Draws each enabled level of the first channel as a filled band over the logger's time span. The
// edges are worked out for all four levels first, then the disabled ones are skipped.
void CPlot::FillAlarm(loggerStruct *logger, QCustomPlot *plot, settingStruct *settings)
{
    double first = 0;
    double last = 0;
    if (!Extent(*logger, &first, &last))
        return;
    levelStyle levels[4];
    Levels(*settings, levels);
    const channelAlarmStruct &ch = logger->channel[0];
    const quint16 flags = ch.alarmFlags;
    const double rangeHigh = PlotRules::ToDisplay(logger->rangeHigh1, m_celsius);
    const double rangeLow = PlotRules::ToDisplay(logger->rangeLow1, m_celsius);
    double limit[4];
    for (int k = 0; k < 4; ++k)
        limit[k] = PlotRules::ToDisplay(ch.alarmLimit[k], m_celsius);
    // A band ends where the next more extreme enabled one begins, else at the range end. With a
    // range up to 80, HH at 60 and H at 40, H fills 40 to 60 and HH 60 to 80; with HH off, H fills
    // 40 to 80. L and LL mirror this downwards.
    const double upper[4] = {rangeHigh, (flags & 1) ? limit[0] : rangeHigh, limit[2], limit[3]};
    const double lower[4] = {limit[0], limit[1], (flags & 8) ? limit[3] : rangeLow, rangeLow};
    for (int k = 0; k < 4; ++k) {
        if (!(flags & (1u << k)))
            continue;
        auto *rect = new QCPItemRect(plot);
        rect->topLeft->setCoords(first, upper[k]);
        rect->bottomRight->setCoords(last, lower[k]);
        QPen pen(levels[k].colour);
        pen.setWidth(1);
        pen.setStyle(Qt::SolidLine);
        rect->setPen(pen);
        rect->setBrush(QBrush(levels[k].colour));
        m_alarmBands[k] = rect;
    }
}

// Draws bookmarks as vertical red lines spanning the first channel's range, and none while that
// channel is hidden.
void CPlot::DrawMarkers(loggerStruct *logger, QCustomPlot *plot, settingStruct *)
{
    if (logger->showChannel1 != 1)
        return;
    const qint64 start = logger->startTime.isValid() ? logger->startTime.toSecsSinceEpoch() : 0;
    int low = int(PlotRules::ToDisplay(logger->channel[0].rangeLow, m_celsius));
    int high = int(PlotRules::ToDisplay(logger->channel[0].rangeHigh, m_celsius));
    CLoggerDriver *driver = logger->m_driver.get();
    const bool humidity = driver && (driver->SensorStatus() & PlotRules::StatusHumidity);
    // With a humidity second channel on show, the lines are stretched to span both channels'
    // ranges.
    if (PlotRules::SecondByStatus(logger->loggerType) && humidity && logger->showChannel2 == 1) {
        low = qMin(low, int(PlotRules::ToDisplay(logger->channel[2].rangeLow, m_celsius)));
        high = qMax(high, int(PlotRules::ToDisplay(logger->channel[2].rangeHigh, m_celsius)));
    }
    // Bounded by the eight slots of m_bookmarkLines as well as by the logger's own count. A
    // bookmark is a record number: with a start of 1000 s, an interval of 60 s and index 5, the
    // line stands at 1300.
    for (int i = 0; i < logger->markerCount && i < 8; ++i) {
        // 64-bit: logger clocks run to 2099.
        const qint64 x = start + qint64(logger->markerIndex[i]) * qint64(logger->samplingInterval);
        auto *item = new QCPItemLine(plot);
        item->start->setCoords(double(x), low);
        item->end->setCoords(double(x), high);
        QPen pen(Qt::red);
        pen.setWidth(3);
        pen.setStyle(Qt::SolidLine);
        item->setPen(pen);
        m_bookmarkLines[i] = item;
    }
}

// Passes the shared range rule what it needs from here: the display unit, the gap threshold chosen
// by model name, and the sensor status, which is 0 without a driver.
QPair<int, int> CPlot::GetAutoRange(loggerStruct *logger, int step)
{
    CLoggerDriver *driver = logger->m_driver.get();
    return PlotRules::GetAutoRange(*logger, step, m_celsius, PlotRules::UsesGapThreshold50(logger->modelName),
                                   driver ? driver->SensorStatus() : 0);
}
