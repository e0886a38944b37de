// Graph builder: the drawing of the selected loggers.
#include "views/cplot.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "shared/apphelpers.h"
#include "views/plotrules.h"

#include <algorithm>
#include <cmath>

namespace {

// Name of the extra layer UpdatePlot puts right above "main". Drawing puts the curves there, while
// items left on "main" stay behind them.
const QString kAboveMain = QStringLiteral("abovemain");

// Hands a series to the widget once; keys that are not ascending are sorted there.
void SetSeries(QCPGraph *graph, const QList<double> &keys, const QList<double> &values)
{
    // Keys and values are paired by position, so a longer list loses its tail: 100 keys with 98
    // values draw 98 points.
    const qsizetype n = qMin(keys.size(), values.size());
    const QVector<double> k(keys.cbegin(), keys.cbegin() + n);
    const QVector<double> v(values.cbegin(), values.cbegin() + n);
    // The last argument tells QCPGraph whether it may skip its own sort. It must be true only for
    // ascending keys, because the graph looks points up by binary search; equal neighbours still
    // count as sorted.
    graph->setData(k, v, std::is_sorted(k.cbegin(), k.cend()));
}

QPen SolidPen(const QColor &colour, double width)
{
    QPen pen(colour);
    pen.setWidthF(width);
    pen.setStyle(Qt::SolidLine);
    return pen;
}

}  // namespace

const loggerPlotTraits &PlotFamily(quint16 family)
{
    return LoggerFrame(family).plot;
}

CPlot::CPlot()
{
    // Exactly sixteen entries, because UpdatePlot picks a colour with "& 15". A shorter or longer
    // table would need another wrap there.
    const Qt::GlobalColor colours[16] = {Qt::black,    Qt::red,         Qt::green,      Qt::blue,
                                         Qt::cyan,     Qt::magenta,     Qt::gray,       Qt::yellow,
                                         Qt::darkRed,  Qt::darkGreen,   Qt::darkBlue,   Qt::darkCyan,
                                         Qt::darkMagenta, Qt::darkYellow, Qt::darkGray, Qt::lightGray};
    for (int i = 0; i < 16; ++i)
        m_palette[i] = QColor(colours[i]);
}

// Takes off the plot what the last drawing added and forgets the pointers to it. The plot must be
// the widget the items were drawn on, since removeItem deletes only items that widget holds.
// UpdatePlot calls this first, so each drawing starts without leftovers.
void CPlot::RemoveAllGraphs(QCustomPlot *plot)
{
    if (!plot)
        return;
    // clearGraphs deletes the graphs, so the curve list and the two graph pointers kept here would
    // dangle if they were not reset right after it.
    plot->clearGraphs();
    m_curves.clear();
    m_graph1 = m_graph2 = nullptr;
    if (m_title && plot->plotLayout()->rowCount() > 1) {
        plot->plotLayout()->remove(m_title);
        // Removing the title leaves an empty row behind; simplify drops it. Without this the row
        // count would stay at two and the empty row would remain above the axes.
        plot->plotLayout()->simplify();
    }
    m_title = nullptr;
    // Takes the member by reference, so that the same step that deletes the item also nulls the
    // member. The auto parameter lets it serve the different item types; a null member is left
    // alone.
    auto drop = [plot](auto *&item) {
        if (item)
            plot->removeItem(item);
        item = nullptr;
    };
    drop(m_tracer);
    for (auto *&item : m_statisticsItems)
        drop(item);
    for (int k = 0; k < 4; ++k) {
        drop(m_alarmBands[k]);
        drop(m_alarmLines[k]);
        drop(m_alarmLines2[k]);
    }
    for (auto *&item : m_bookmarkLines)
        drop(item);
    drop(m_reassessmentStartRect);
    drop(m_reassessmentStopRect);
    while (!m_tripRects.isEmpty())
        plot->removeItem(m_tripRects.takeLast());
    while (!m_annotations.isEmpty())
        plot->removeItem(m_annotations.takeLast());
    // This map is keyed by the item pointers just deleted. It has to be emptied with them, or a
    // new label allocated at an old address would be given an earlier label's full text.
    m_annotationWhole.clear();
    m_annotationSavedText.clear();
    m_annotationSavedItem = nullptr;
    m_annotationIndex = -1;
    m_annotationRecord = nullptr;
}

// Redraws the selection from nothing: old items go, then each selected logger adds its curves,
// trips, axes and labels in one pass, and the final axis ranges are taken over as the view.
// Markers, statistics, title and annotations belong to a selection of one. With resetRange false
// the axes keep their ranges, and so the user's zoom. Without a plot or settings nothing is
// touched; without a logger list the plot is left empty.
void CPlot::UpdatePlot(QList<loggerStruct> *loggers, QList<int> *selected, QCustomPlot *plot, settingStruct *settings,
                       bool resetRange, bool reassessmentShown)
{
    if (!plot || !settings)
        return;
    // Set before anything is drawn, because GapMarkOf and the range conversions below read the
    // unit from this member.
    m_celsius = settings->modeCelsius;
    RemoveAllGraphs(plot);
    plot->setBackground(QBrush(settings->backgroundColor));
    // Curves are several pixels wide: one polyline per curve instead of one line
    // per segment keeps a replot of 2 x 65,535 samples within a frame.
    plot->setPlottingHint(QCP::phFastPolylines, true);
    if (!loggers) {
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    if (!selected || selected->isEmpty())
        return;
    const int n = int(selected->size());
    m_selectedCount = n;

    // Common time base: every logger from its first record on the same keys.
    const bool common = n >= 2 && (settings->dataStatus & 0x10);
    // CommonShift reads this member, so it has to be set before the first logger is drawn.
    m_commonTimeBase = common;
    double span = 0;
    if (common) {
        QList<const QList<double> *> timeLists;
        qsizetype longest = 0;
        for (int index : *selected) {
            if (index < 0 || index >= loggers->size())
                continue;
            const loggerStruct &l = loggers->at(index);
            // The step comes from the first logger with readings.
            if (l.recordCount == 0 || PlotRules::SeriesAt(l.dataX, 0).size() < 2)
                continue;
            // Only the address is stored, not a copy of the times. The logger list must not change
            // until BuildCommonTimes has run.
            timeLists.append(&PlotRules::SeriesAt(l.dataX, 0));
            // The longest series over the loggers' channels, not the sum: series of 500, 500 and
            // 1200 values give 1200.
            for (const QList<double> &values : l.dataY)
                longest = qMax(longest, values.size());
        }
        PlotRules::BuildCommonTimes(timeLists, longest, &m_commonTimes, &span);
    }

    const QString unit = settings->modeCelsius ? QStringLiteral("(°C)") : QStringLiteral("(°F)");
    double runFirst = 0;
    double runLast = 0;
    // Marks that runFirst and runLast hold real keys. Without it the starting 0 would win the qMin
    // below and stretch the time axis back to 1970.
    bool runSet = false;

    for (int i = 0; i < n; ++i) {
        // The selection holds indexes into the logger list and may be stale, so an index outside
        // the list is passed over. Here i is the place in the selection and index the place in the
        // list; colours and curve records go by i.
        const int index = selected->at(i);
        if (index < 0 || index >= loggers->size())
            continue;
        loggerStruct *logger = &(*loggers)[index];
        // A logger without readings has nothing to draw; those after it still do.
        // It keeps its place: the colours follow the positions in the selection.
        if (logger->recordCount == 0 || PlotRules::SeriesAt(logger->dataY, 0).isEmpty())
            continue;
        CLoggerDriver *driver = logger->m_driver.get();
        const loggerPlotTraits &family = PlotFamily(logger->loggerType);
        // Being true implies a driver, which is why the trip loop further down calls it without
        // another null check.
        const bool trips = driver && driver->HrlTripsRecorded() && !logger->dataTrip.isEmpty();

        m_customPlot = plot;
        // These lines run for each logger in each drawing. The unique connection keeps one link
        // per axis; otherwise the slots would run once more for each logger drawn. Connecting
        // here, ahead of setRange, lets the slots hear the new ranges too.
        connect(plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, &CPlot::PlotxAxisChanged,
                Qt::UniqueConnection);
        connect(plot->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, &CPlot::PlotyAxisChanged,
                Qt::UniqueConnection);

        const double mark = GapMarkOf(*logger);
        const QList<double> &ownKeys = PlotRules::SeriesAt(logger->dataX, 0);
        // On the common time base each logger is drawn at its own elapsed
        // times from day 01 00:00:00, whatever its interval.
        QList<double> shiftedKeys;
        if (common) {
            // Moves the first reading to the common origin and keeps the spacing: keys 1000, 1060,
            // 1120 become origin, origin + 60, origin + 120.
            const double shift = CommonShift(*logger);
            shiftedKeys.reserve(ownKeys.size());
            for (double t : ownKeys)
                shiftedKeys.append(t + shift);
        }
        const QList<double> &keys = common ? shiftedKeys : ownKeys;
        const QList<double> &values0 = PlotRules::SeriesAt(logger->dataY, 0);
        // The palette starts at its second entry and wraps: the first logger of several gets red,
        // the sixteenth black, the seventeenth red again. A single logger takes the user's curve
        // colour instead.
        const QColor colour = n == 1 ? settings->curveColor : m_palette[(i + 1) & 15];

        // First channel.
        if (logger->showChannel1 == 1) {
            m_graph1 = plot->addGraph();
            SetSeries(m_graph1, keys, values0);
            m_graph1->setName(settings->showLegends && settings->showLegendSerial ? logger->serialNumber
                                                                                   : logger->description);
            m_graph1->setPen(SolidPen(colour, settings->curveWidth));
            // The line would plunge to the mark at each gap, so the whole curve is hidden when it
            // holds one. For families with gapSegments the valid stretches are drawn as graphs of
            // their own further down.
            if (n == 1 && values0.contains(mark))
                m_graph1->setVisible(false);
            m_curveCount = 1;
            m_curves.append({m_graph1, i, 0, false, true, StatisticsUnit(*logger, 0), mark});
        }

        // Second channel, by family.
        const int secondKind = logger->channelKind.size() >= 2 ? logger->channelKind.at(1) : 0;
        if (logger->showChannel2 == 1 && family.secondCurve) {
            m_graph2 = plot->addGraph();
            m_graph2->setName(QString());
            SetSeries(m_graph2, keys, PlotRules::SeriesAt(logger->dataY, 1));
            QString name;
            switch (family.second) {
            case loggerSecondChannel::HumidityOrAmbient:
                name = PlotRules::IsAmbientModel(logger->modelName) ? tr("Ambient Temperature") + unit
                                                                    : tr("Internal Humidity (%RH)");
                break;
            case loggerSecondChannel::HumidityOrLight:
                if (secondKind == 5)
                    name = tr("Internal Humidity (%RH)");
                else if (secondKind == 6)
                    name = tr("Internal Light (Lux)");
                break;
            case loggerSecondChannel::ExternalTemperature:
                name = tr("External Temperature") + unit;
                break;
            case loggerSecondChannel::None:
                break;
            }
            m_graph2->setName(name);
            // With several loggers a family may ask for the logger's palette colour, so that both
            // its curves match; otherwise the second curve has the user's own second colour.
            const QColor second = family.secondPaletteColour && n != 1 ? colour : settings->curveColor2;
            m_graph2->setPen(SolidPen(second, settings->curveWidth2));
            if (!family.secondNeedsKinds || logger->channelKind.size() >= 2)
                m_curveCount = 2;
            const QString secondUnit = StatisticsUnit(*logger, 1);
            // The position in the selection and the channel number tie the graph back to its data.
            // The two flags tell whether it is humidity and whether it shares the first channel's
            // unit.
            m_curves.append({m_graph2, i, 1, secondUnit == QLatin1String(HumidityUnit),
                             secondUnit == StatisticsUnit(*logger, 0), secondUnit});
        }

        // Valid stretches between gap marks, first channel.
        if (family.gapSegments && values0.contains(mark)) {
            // Splits the first channel at the marks. For values 20, 21, mark, mark, 22 the first
            // mark draws the stretch 20, 21, the second does nothing, 22 starts a new stretch, and
            // the flush after the loop draws it.
            QVector<double> segmentKeys;
            QVector<double> segmentValues;
            bool inGap = false;
            auto flush = [&]() {
                QCPGraph *segment = plot->addGraph();
                segment->setData(segmentKeys, segmentValues, true);
                segment->setPen(SolidPen(settings->curveColor, settings->curveWidth));
                segment->setName(QString());
                // The stretches are parts of one curve; left in the legend, each would add a
                // nameless entry.
                segment->removeFromLegend();
            };
            // Keeps both reads inside their lists. On the common time base keys has one shifted
            // entry for each entry of ownKeys, so the bound holds there too.
            const qsizetype count = qMin(values0.size(), ownKeys.size());
            for (qsizetype k = 0; k < count; ++k) {
                const double v = values0.at(k);
                if (v <= mark) {
                    if (!inGap) {
                        flush();
                        inGap = true;
                    }
                } else {
                    if (inGap) {
                        segmentKeys.clear();
                        segmentValues.clear();
                        inGap = false;
                    }
                    segmentKeys.append(keys.at(k));
                    segmentValues.append(v);
                }
            }
            // No mark follows a stretch that runs to the last reading, so the loop itself has not
            // drawn it.
            if (!segmentKeys.isEmpty())
                flush();
        }

        // HRL trips of the whole logger, moved with its readings.
        if (trips && logger->selectedChannel == -1) {
            const double shift = CommonShift(*logger);
            const double top = PlotRules::ToDisplay(logger->channelCount == 1 ? logger->rangeHigh1
                                                                               : logger->rangeHigh2,
                                                    m_celsius);
            const double bottom = PlotRules::ToDisplay(logger->rangeLow1, m_celsius);
            for (const QPair<double, double> &trip : driver->HrlTripSpans()) {
                // The plot owns the item from its construction on; the list keeps the pointer so
                // that RemoveAllGraphs can take it off again.
                auto *rect = new QCPItemRect(plot);
                rect->topLeft->setCoords(trip.first + shift, top);
                rect->bottomRight->setCoords(trip.second + shift, bottom);
                rect->setPen(Qt::NoPen);
                rect->setBrush(QBrush(Qt::darkGray, Qt::Dense7Pattern));
                m_tripRects.append(rect);
            }
        }

        // Axes.
        const QPen axisPen(settings->textColor);
        QFont tickFont;
        tickFont.setPointSize(settings->textSize > 0 ? settings->textSize : tickFont.pointSize());
        QPen gridPen(settings->gridColor);
        gridPen.setWidth(settings->gridWidth);
        gridPen.setStyle(Qt::SolidLine);
        for (QCPAxis *axis : {plot->xAxis, plot->yAxis}) {
            axis->setBasePen(axisPen);
            axis->setTickPen(axisPen);
            axis->setSubTickPen(axisPen);
            axis->setLabelColor(settings->textColor);
            axis->setTickLabelColor(settings->textColor);
            axis->grid()->setPen(gridPen);
            // A pen of width 0 still draws a one-pixel line in Qt, so a width of 0 has to hide the
            // grid explicitly.
            axis->grid()->setVisible(settings->gridWidth != 0);
            axis->setTickLabelFont(tickFont);
        }
        // Keys count a logger's clock fields as if UTC (the common axis counts
        // from 2000-01-01): the labels show those fields, in no zone.
        QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
        ticker->setDateTimeSpec(Qt::UTC);
        // The common axis shows elapsed time as a day number and clock, starting at "01 00:00:00":
        // a reading taken 26 hours after the first stands at "02 02:00:00".
        ticker->setDateTimeFormat(common ? QStringLiteral("dd hh:mm:ss") : QStringLiteral("hh:mm:ss\ndd/MM/yy"));
        plot->xAxis->setTicker(ticker);

        // Title, for one logger.
        if (settings->showTitle && n == 1) {
            QString text = driver ? driver->ModelName() + QLatin1Char(' ') + driver->SerialNumber() +
                                        QLatin1Char(' ') + driver->DescriptionText()
                                  : logger->modelName + QLatin1Char(' ') + logger->serialNumber + QLatin1Char(' ') +
                                        logger->description;
            // The note of a data file may be far longer than any title can
            // show (the readers take notes of megabytes): the title shows its
            // start, the file keeps it whole.
            const QString graphText =
                driver ? AppHelpers::BoundedText(driver->GraphText(), ShownTextLines, ShownTextCharacters) : QString();
            if (!graphText.isEmpty())
                text += QLatin1Char('\n') + graphText;
            QFont font(QStringLiteral("Helvetica"), TitlePointSize);
            font.setWeight(QFont::Bold);
            m_title = new QCPTextElement(plot, text, font);
            m_title->setTextColor(settings->textColor);
            // The row is inserted at the top, which moves the axes down to the second row. An
            // occupied first cell could not take the title.
            if (plot->plotLayout()->rowCount() < 2)
                plot->plotLayout()->insertRow(0);
            plot->plotLayout()->addElement(0, 0, m_title);
        }

        // Axis labels.
        plot->xAxis->setLabel(tr("Date & Time"));
        const bool ambientCase = family.second == loggerSecondChannel::HumidityOrAmbient &&
                                 PlotRules::IsAmbientModel(logger->modelName) && driver && driver->AmbientSensor();
        QString yLabel = ambientCase ? tr("External Temperature (°C)") : tr("Temperature (°C)");
        QString secondLabel;
        if (family.second == loggerSecondChannel::HumidityOrLight && logger->showChannel2 == 1 &&
            logger->channelKind.size() >= 2) {
            if (secondKind == 5)
                secondLabel = tr("Humidity (%RH)");
            else if (secondKind == 6)
                secondLabel = tr("Light (Lux)");
        } else if (ambientCase) {
            secondLabel = tr("Ambient Temperature (°C)");
        } else if (family.second == loggerSecondChannel::HumidityOrAmbient && logger->showChannel2 == 1) {
            secondLabel = tr("Humidity (%RH)");
        }
        if (!secondLabel.isEmpty())
            yLabel += QStringLiteral(" / ") + secondLabel;
        // Runs after both parts are joined, so "Temperature (°C) / Ambient Temperature (°C)"
        // changes twice, while "(%RH)" and "(Lux)" do not match. Translated labels must keep the
        // characters "C)" for this to work.
        if (!settings->modeCelsius)
            yLabel.replace(QStringLiteral("C)"), QStringLiteral("F)"));
        plot->yAxis->setLabel(yLabel);

        // Replaces the whole set of interactions and so drops item selection; the annotation loop
        // below turns it on again when there are labels to select.
        plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes);

        if (!ownKeys.isEmpty()) {
            if (!runSet) {
                runFirst = ownKeys.first();
                runLast = ownKeys.last();
                runSet = true;
            } else {
                // Widens the span logger by logger: runs of 100 to 200 and 150 to 300 give 100 to
                // 300. The time axis is set again after each one, so the last setting covers the
                // loggers drawn.
                runFirst = qMin(runFirst, ownKeys.first());
                runLast = qMax(runLast, ownKeys.last());
            }
            if (resetRange) {
                if (common)
                    plot->xAxis->setRange(PlotRules::CommonTimeOrigin, PlotRules::CommonTimeOrigin + span);
                else if (n == 1)
                    plot->xAxis->setRange(ownKeys.first(), ownKeys.last());
                else
                    plot->xAxis->setRange(runFirst, runLast);

                int low = logger->rangeLow1;
                int high = int(PlotRules::ToDisplay(logger->rangeHigh1, m_celsius));
                int secondLow = 0;
                int secondHigh = 0;
                if (logger->showChannel2 == 1 && driver &&
                    driver->SecondChannelRange(secondKind, &secondLow, &secondHigh)) {
                    low = qMin(low, secondLow);
                    high = qMax(high, secondHigh);
                }
                if (settings->zoomFitToScreen) {
                    const QPair<int, int> bounds = GetAutoRange(logger, 5);
                    // The bounds may come in either order; they are sorted here.
                    plot->yAxis->setRange(qMin(bounds.first, bounds.second), qMax(bounds.first, bounds.second));
                } else {
                    plot->yAxis->setRange(PlotRules::ToDisplay(low - 0.001, m_celsius), high + 0.001);
                }
            }
            if (n == 1) {
                // With the second channel shown DrawAlarm runs whatever the alarm style, and
                // FillAlarm does not.
                if (settings->alarmStyle == 1 || logger->showChannel2 == 1)
                    DrawAlarm(logger, plot, settings);
                if (settings->alarmStyle == 2 && logger->showChannel2 == 0)
                    FillAlarm(logger, plot, settings);
                DrawMarkers(logger, plot, settings);
            }
            if (reassessmentShown && family.reassessmentShaded && (!family.reassessmentFirstOnly || i == 0)) {
                // Gets the keys as drawn, shifted ones included, so that the areas lie over the
                // curve on the common time base as well.
                ReassessmentAreas(logger, keys, plot);
            }
        }

        if (settings->showStatistics && n == 1)
            ShowStatistics(logger, plot, settings, m_statisticsChannel, false);

        // Legend.
        plot->legend->setVisible(settings->showLegends);
        plot->legend->setFont(QFont(QStringLiteral("Helvetica"), 13));
        // The flag lives in the settings, so the stored position is applied once and later
        // drawings leave the legend where it has been moved. The inset rectangle counts only with
        // free placement, hence ipFree first.
        if (!settings->flagLegendPlaced) {
            settings->flagLegendPlaced = true;
            QCPLayoutInset *insets = plot->axisRect()->insetLayout();
            if (insets->elementCount() > 0) {
                insets->setInsetPlacement(0, QCPLayoutInset::ipFree);
                insets->setInsetRect(0, settings->plotLegendPosition);
            }
        }

        // Curves above the zones, trips and bookmarks.
        QCPLayer *main = plot->layer(QStringLiteral("main"));
        QCPLayer *above = main ? plot->layer(main->index() + 1) : nullptr;
        // Layers outlive a drawing. The name is checked so that the layer is added on the first
        // drawing and found again on later ones.
        if (main && (!above || above->name() != kAboveMain))
            plot->addLayer(kAboveMain, main, QCustomPlot::limAbove);
        QCPLayer *layer = plot->layer(kAboveMain);
        if (layer) {
            // With several loggers m_graph1 may still point to an earlier logger's curve; the
            // check on showChannel1 makes sure it is this one's.
            if (logger->showChannel1 == 1 && m_graph1)
                m_graph1->setLayer(layer);
            if (logger->showChannel2 == 1 && m_graph2)
                m_graph2->setLayer(layer);
            // Moved after the curves on purpose: within a layer, what is added later is painted
            // later, so the white pattern covers the curves.
            if (m_reassessmentStartRect)
                m_reassessmentStartRect->setLayer(layer);
            if (m_reassessmentStopRect)
                m_reassessmentStopRect->setLayer(layer);
        }

        // Annotations stored with the document.
        if (n == 1 && driver) {
            // A plain pointer to the driver the logger holds, valid only as long as the logger
            // keeps it. RemoveAllGraphs clears it.
            m_annotationRecord = driver;
            // One count for the keys whatever part of the recording is shown.
            m_annotationAnchor = driver->AnnotationBase(*logger);
            m_annotationZone = settings->timeZone;
            m_annotations.clear();
            m_annotationWhole.clear();
            for (const graphAnnotation &a : driver->Annotations()) {
                auto *item = new QCPItemText(plot);
                // A label shows the start of a text of megabytes.
                const QString shown = AppHelpers::BoundedText(a.text, ShownTextLines, ShownTextCharacters);
                if (shown != a.text)
                    m_annotationWhole.insert(item, a.text);
                item->setText(shown);
                item->setColor(settings->textColor);
                item->setBrush(QBrush(settings->backgroundColor));
                const QFont font(QStringLiteral("Helvetica"), 16);
                item->setFont(font);
                item->setSelectedFont(font);
                item->setSelectable(true);
                item->setSelected(false);
                // The type comes before the coordinates, because setCoords reads its numbers in
                // the type set at that moment. In plot coordinates the label moves with the curve
                // when the user drags or zooms.
                item->position->setType(QCPItemPosition::ptPlotCoords);
                item->position->setCoords(
                    ConfiguredZone::KeyOnGraph(a.x, m_annotationAnchor, m_annotationZone), a.y);
                plot->setSelectionRectMode(QCP::srmNone);
                plot->setInteraction(QCP::iSelectItems, true);
                m_annotationCursor = int(shown.size());
                m_annotations.append(item);
                m_annotationSavedText.clear();
            }
        }
    }
    // The view is the widget's, also where a drawing kept its range and so
    // announced no change of it: nothing of an earlier drawing stands for it.
    TakeTimeView(plot->xAxis->range());
    TakeValueView(plot->yAxis->range());
    // Queued until control returns to the event loop, so several requests made before then end in
    // one repaint.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

double CPlot::GapMarkOf(const loggerStruct &logger) const
{
    // The mark is in the unit shown, because it is compared with the displayed values.
    return PlotRules::GapMark(PlotRules::UsesGapThreshold50(logger.modelName), m_celsius);
}

// What to add to a logger's own times to place them on the axis: 0 on the normal time base or
// without readings, so callers can add it without asking which base is in use.
double CPlot::CommonShift(const loggerStruct &logger) const
{
    const QList<double> &times = PlotRules::SeriesAt(logger.dataX, 0);
    return m_commonTimeBase && !times.isEmpty() ? PlotRules::CommonTimeOrigin - times.first() : 0.0;
}

// Covers the readings outside the reassessed stretch. Start and stop are record indexes: with 100
// keys, start 10 and stop 90, one area spans keys 0 to 10 and the other keys 90 to 99. A start of
// 0 needs no left area; a start outside the keys draws nothing.
void CPlot::ReassessmentAreas(loggerStruct *logger, const QList<double> &keys, QCustomPlot *plot)
{
    CLoggerDriver *driver = logger->m_driver.get();
    int start = 0;
    int stop = 0;
    if (!driver || !driver->ReassessmentRange(&start, &stop) || start < 0 || start >= keys.size())
        return;
    // Cut to a whole number like the upper axis limit in UpdatePlot, so both work from the same
    // height. A second upper range of 100 is taken as it stands, without conversion.
    const double top = logger->rangeHigh2 == 100 ? 100.0
                                                 : double(int(PlotRules::ToDisplay(logger->rangeHigh1, m_celsius)));
    const double bottom = PlotRules::ToDisplay(logger->rangeLow1, m_celsius);
    // The plot has one rectangle for each side, so an area drawn for a later logger replaces the
    // earlier one.
    auto area = [&](QCPItemRect *&member, double from, double to) {
        if (member)
            plot->removeItem(member);
        member = new QCPItemRect(plot);
        member->topLeft->setCoords(from, top);
        member->bottomRight->setCoords(to, bottom);
        member->setPen(QPen(Qt::white));
        member->setBrush(QBrush(Qt::white, Qt::Dense3Pattern));
    };
    if (start > 0)
        area(m_reassessmentStartRect, keys.first(), keys.at(start));
    // Drawn from the last key back to stop; the rectangle item accepts corners in either order.
    if (start < stop && stop < keys.size())
        area(m_reassessmentStopRect, keys.last(), keys.at(stop));
}
