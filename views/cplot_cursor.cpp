// Graph builder: the cursor (tracer and read-out) and the conversions from
// graph positions to record numbers.
#include "views/cplot.h"

#include "views/plotrules.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>

#include <cmath>
#include <cstdlib>

namespace {

QString TimeText(double seconds, bool commonBase)
{
    // The common time base counts days from 2000-01-01 UTC; a logger's keys
    // count its clock fields as if UTC.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
    return t.toString(commonBase ? QStringLiteral("dd hh:mm:ss: ") : QStringLiteral("dd/MM/yyyy hh:mm:ss: "));
}

// The cursor's tracer. It follows a graph only while that graph is on the
// plot: it holds the graph as a guarded pointer, so a graph the plot removed
// (and whose memory a new graph may take) is never taken for it. The plot
// places the tracer anew on its graph at every replot (a zoom, a pan, new
// readings, a selection drawn again), so the checks are made there too: a
// tracer whose graph left the plot or whose point is not finite (a reading
// that is not a number, or interpolated from one) is hidden, never drawn or
// hit at a position made of NaN.
class CursorTracer : public QCPItemTracer
{
public:
    using QCPItemTracer::QCPItemTracer;

    void Follow(QCPGraph *graph, double key)
    {
        m_followed = graph;
        setGraph(graph);
        setGraphKey(key);
    }

    // Places the tracer on its graph at its key; false when it follows no
    // graph of the plot with readings, or the point found there is not finite.
    bool Place()
    {
        if (!FollowsGraph())
            return false;
        updatePosition();
        return FinitePoint();
    }

    double selectTest(const QPointF &pos, bool onlySelectable, QVariant *details = nullptr) const override
    {
        if (!FollowsGraph() || !FinitePoint())
            return -1;
        return QCPItemTracer::selectTest(pos, onlySelectable, details);
    }

protected:
    void draw(QCPPainter *painter) override
    {
        if (!Place()) {
            setVisible(false);
            return;
        }
        QCPItemTracer::draw(painter);
    }

private:
    bool FollowsGraph() const
    {
        return m_followed && m_followed == graph() && parentPlot() && parentPlot()->hasPlottable(m_followed)
               && !m_followed->data()->isEmpty();
    }
    bool FinitePoint() const
    {
        const QPointF at = position->pixelPosition();
        return std::isfinite(position->key()) && std::isfinite(position->value()) && std::isfinite(at.x())
               && std::isfinite(at.y());
    }

    QPointer<QCPGraph> m_followed;
};

}  // namespace

// The reading a point of a curve stands for: the record nearest to its key on
// the logger's own times, bounded by the readings (the second point drawn for
// a recording of one reading is that reading), with that record's drawn time
// and value unless the value is none. -1 for a logger without readings.
int CPlot::ReadingAt(const loggerStruct &logger, const curveEntry &curve, double *key, double *value) const
{
    const int samples = PlotRules::SampleCount(logger);
    if (samples <= 0)
        return -1;
    const QList<double> &times = PlotRules::SeriesAt(logger.dataX, 0);
    const double shift = CommonShift(logger);
    const int record = qMin(PlotRules::RecordAtTime(times, *key - shift, samples), samples - 1);
    const double reading = PlotRules::SeriesAt(logger.dataY, curve.channel).value(record, *value);
    if (std::isfinite(reading) && reading > curve.gapMark) {
        *key = times.at(record) + shift;
        *value = reading;
    }
    return record;
}

void CPlot::RemoveCursor(QCustomPlot *plot)
{
    if (!plot)
        return;
    if (m_tracer)
        plot->removeItem(m_tracer);
    if (m_cursorText)
        plot->removeItem(m_cursorText);
    m_tracer = nullptr;
    m_cursorText = nullptr;
}

void CPlot::UpdateCursor(QPoint position, QCustomPlot *plot, QList<loggerStruct> *loggers, QList<int> *selected,
                         settingStruct *settings)
{
    if (!plot || !settings || !selected || !loggers || loggers->isEmpty() || selected->size() > 10)
        return;
    const QString u = settings->modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
    m_statisticsDirty = false;
    if (m_curveCount == 0 || m_curves.isEmpty())
        return;
    RemoveCursor(plot);

    const QRect area = plot->axisRect()->rect();
    if (position.x() < area.left() || position.x() > area.left() + area.width() || position.y() < area.top() ||
        position.y() > area.top() + area.height()) {
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    const double x = plot->xAxis->pixelToCoord(position.x());
    const double y = plot->yAxis->pixelToCoord(position.y());
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const double key = std::trunc(x);
    const int first = selected->isEmpty() ? -1 : selected->first();
    if (first < 0 || first >= loggers->size())
        return;
    loggerStruct *logger = &(*loggers)[first];

    auto *tracer = new CursorTracer(plot);
    m_tracer = tracer;
    m_tracer->setInterpolating(false);
    double lowT = 1000000, highT = -1000000, lowH = 1000000, highH = -1000000;
    int nearest = -1;
    double nearestDistance = 0;
    QString nearestSerial;
    double nearestTime = 0;
    double nearestValue = 0;
    int nearestRecord = -1;
    QString text;
    const bool several = selected->size() > 1;
    QList<bool> hasLine(selected->size(), false);

    for (int c = 0; c < m_curves.size(); ++c) {
        const curveEntry &curve = m_curves.at(c);
        // A graph no longer on the plot, or a reading that is not a number
        // there, has no point under the cursor.
        if (!plot->hasPlottable(curve.graph))
            continue;
        tracer->Follow(curve.graph, key);
        if (!tracer->Place())
            continue;
        double tc = m_tracer->position->key();
        double vc = m_tracer->position->value();
        const int at = curve.position < selected->size() ? selected->at(curve.position) : -1;
        const int record = at >= 0 && at < loggers->size() ? ReadingAt(loggers->at(at), curve, &tc, &vc) : -1;
        // Of several loggers, a sensor-fault mark is no reading: neither listed
        // nor counted in the spread.
        if (several && vc <= curve.gapMark)
            continue;
        const QString serial = at >= 0 && at < loggers->size() ? loggers->at(at).serialNumber : QString();
        if (several && at >= 0 && at < loggers->size()) {
            // Humidity and light continue their logger's line.
            QString line;
            if (!curve.temperature && hasLine.at(curve.position)) {
                line = QLatin1Char(' ') + QString::number(vc, 'f', 2) + curve.unit;
            } else {
                line = QStringLiteral("\r\n") + serial + QLatin1Char(' ') + TimeText(tc, m_commonTimeBase) +
                       QString::number(vc, 'f', 2) + curve.unit;
            }
            hasLine[curve.position] = true;
            if (curve.humidity) {
                lowH = qMin(lowH, vc);
                highH = qMax(highH, vc);
            } else if (curve.temperature) {
                lowT = qMin(lowT, vc);
                highT = qMax(highT, vc);
            }
            text += line;
        }
        // Whole units apart, as the values are read; in double, so that no
        // value is out of an int's range.
        const double distance = std::abs(std::trunc(vc) - std::trunc(y));
        if (nearest < 0 || distance < nearestDistance) {
            nearest = c;
            nearestDistance = distance;
            nearestSerial = serial;
            nearestTime = tc;
            nearestValue = vc;
            nearestRecord = record;
        }
    }
    if (nearest < 0) {
        RemoveCursor(plot);
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    const curveEntry &near = m_curves.at(nearest);

    if (several) {
        text = text.mid(2);
        SortByColumnDescending(&text, near.channel + 3);
        const int mark = text.indexOf(nearestSerial);
        if (mark >= 0)
            text.insert(mark, QLatin1Char('>'));
        text += QStringLiteral("\r\ndeltaT: ") + QString::asprintf("%3.2f", highT - lowT) + u;
        if (lowH <= highH)
            text += QStringLiteral(" deltaH: ") + QString::asprintf("%3.2f", highH - lowH) + QStringLiteral("%R.H.");
    }

    tracer->Follow(near.graph, key);
    m_tracer->setInterpolating(true);
    m_tracer->setStyle(QCPItemTracer::tsCircle);
    m_tracer->setPen(QPen(Qt::green));
    m_tracer->setBrush(QBrush(Qt::green));
    m_tracer->setSize(10);
    // Between a reading and one that is not a number the point interpolated
    // is none: the cursor is hidden there.
    const bool placed = tracer->Place();
    m_tracer->setVisible(placed);

    if (m_curveCount > 0 && (m_rangeChanged || nearest != m_nearestCurve)) {
        m_nearestCurve = nearest;
        m_statisticsChannel = near.channel;
        if (settings->showStatistics && m_selectedCount == 1) {
            RecalculateFor(logger, *settings);
            ShowStatistics(logger, plot, settings, m_statisticsChannel % 2, true);
        } else if (settings->showStatisticsTable) {
            if (m_selectedCount == 1) {
                RecalculateFor(logger, *settings);
            } else {
                for (int index : *selected) {
                    if (index >= 0 && index < loggers->size())
                        RecalculateFor(&(*loggers)[index], *settings);
                }
            }
        }
        m_rangeChanged = false;
    }

    m_cursorText = new QCPItemText(plot);
    m_cursorText->setPositionAlignment(several ? Qt::AlignTop | Qt::AlignLeft : Qt::AlignTop | Qt::AlignHCenter);
    m_cursorText->position->setType(QCPItemPosition::ptAbsolute);
    const QPointF at = placed ? m_tracer->position->pixelPosition() : QPointF();
    m_cursorText->position->setCoords(at.x(), at.y() - 46);
    m_cursorText->setVisible(placed);
    m_cursorText->setPen(QPen(Qt::black));
    m_cursorText->setBrush(QBrush(Qt::white));
    if (plot->layer(QStringLiteral("abovemain")))
        m_cursorText->setLayer(QStringLiteral("abovemain"));

    if (!several) {
        // The record nearest to the mouse time, its time and its reading.
        text.clear();
        if (nearestRecord >= 0)
            text = QStringLiteral("#%1 ").arg(nearestRecord + 1);
        text += TimeText(nearestTime, false) + QString::number(nearestValue, 'f', 2) +
                (near.temperature ? QStringLiteral("°C ") : near.unit);
        // A sensor-fault mark under the cursor: nothing is shown.
        if (nearestValue <= near.gapMark) {
            m_tracer->setVisible(false);
            m_cursorText->setVisible(false);
        }
    }
    if (!m_celsius)
        text.replace(QStringLiteral("°C"), QStringLiteral("°F"));
    m_cursorText->setText(text);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

// The records at the edges of the view: at each edge the reading nearest to
// it, as the cursor names them, on the logger's own times (the view moved back
// from the common time base), bounded by the recording's readings: a view
// reaching beyond an end gives that end's reading, and a view holding no
// reading gives a first record after the last.
CPlot::viewCoordinate CPlot::GetCurrentViewCoordinate(const loggerStruct *logger) const
{
    viewCoordinate v{0, qint32(m_viewRect[3]), 0, qint32(m_viewRect[1])};
    if (!logger)
        return v;
    const QList<double> &times = PlotRules::SeriesAt(logger->dataX, 0);
    if (times.isEmpty() || logger->samplingInterval == 0)
        return v;
    const double t0 = std::trunc(times.first());
    const double step = logger->samplingInterval;
    const double shift = CommonShift(*logger);
    // The header counts the values of every channel; the second point drawn
    // for a recording of one reading is none.
    const double samples = PlotRules::SampleCount(*logger);
    auto record = [](double r) { return qint32(qBound(-2147483647.0, r, 2147483647.0)); };
    v.firstRecord = record(qMax(0.0, std::floor((double(m_viewRect[0]) - shift - t0) / step + 0.5)));
    v.lastRecord = record(qMin(samples - 1, std::floor((double(m_viewRect[2]) - shift - t0) / step + 0.5)));
    return v;
}

// The record the cursor names under the mouse: the reading nearest to the
// mouse time on the logger's own times (moved back from the common time base,
// where it is drawn at its own elapsed times).
int CPlot::GetMouseCoordinate(QPoint position, QCustomPlot *plot, loggerStruct *logger) const
{
    if (!plot || !logger)
        return 0;
    const double x = plot->xAxis->pixelToCoord(position.x());
    qDebug("====> plot->xAxis->pixelToCoord(pos.x())=%lf", x);
    return PlotRules::RecordAtTime(PlotRules::SeriesAt(logger->dataX, 0), x - CommonShift(*logger),
                                   PlotRules::SampleCount(*logger));
}

int CPlot::GetMouseCoordinateMultiLink(QPoint position, QCustomPlot *plot, loggerStruct *logger) const
{
    return GetMouseCoordinate(position, plot, logger);
}
