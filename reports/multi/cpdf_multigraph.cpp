// CPdf: the combined graph of one channel page of the report over several
// q4LcdMu loggers. The value axis spans every logger that shows the channel,
// the time axis the cycle (or the first logger's set report range); then
// either one curve per logger in its palette colour, placed by time, or one
// band between the lowest and the highest reading of all loggers at each axis
// point; on the temperature page of a light logger its light readings as a
// band, placed by time too. The value axis comes from the first logger's
// driver; the columns are computed here.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/reportgraph.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "reports/multi/multilogger.h"
#include "shared/loggerstruct.h"

#include <QColor>

#include <algorithm>
#include <climits>
#include <limits>

namespace {

constexpr int kMaxColumns = 1024;
// The plot starts 50 points right of the box and is 650 points wide; the 12
// time divisions are 54 points apart, so the last tick stands 2 points short
// of its right edge.
constexpr int kPlotLeft = 50;
constexpr int kPlotRight = 700;
constexpr int kTimeDivisions = 12;
constexpr int kTimePitch = 54;
// Light readings are drawn on a fixed scale of 20 lux a division.
constexpr int kLightTop = 240;
constexpr quint16 kFillTraces = 0x08;
// Caller's low and high for the axis: the header extremes decide.
constexpr int kNoLow = INT_MAX;
constexpr int kNoHigh = -INT_MAX;

struct plotGeometry {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int height = 0;     // 362 on the temperature page, 360 on the humidity page
    int divisions = 0;  // 12 or 10
    int pitch = 0;      // height / divisions
};

qint64 RoundHalfAway(double q) { return qint64(q + (q < 0 ? -0.5 : 0.5)); }

// Heights of values between bottom and top (axis units) over plotHeight points.
int AxisHeight(qint64 value, qint64 bottom, qint64 top, int plotHeight)
{
    return int((value - bottom) * plotHeight / std::max<qint64>(top - bottom, 1));
}

// How one logger's readings are placed on the columns: the time window they
// span and the axis of their heights.
struct timeColumns {
    QDateTime start;
    qint64 span = 0;      // whole seconds
    double factor = 100;  // a reading in axis units: hundredths, or whole lux
    qint64 bottom = 0;
    qint64 top = 0;
    int plotHeight = 0;
};

// When a series' readings were taken: the first at firstMs (milliseconds
// since 1970), then one every interval seconds.
struct seriesClock {
    bool valid = false;
    qint64 firstMs = 0;
    qint64 interval = 0;
};

seriesClock RecordsClock(const loggerStruct &logger)
{
    return {logger.startTime.isValid(), logger.startTime.isValid() ? logger.startTime.toMSecsSinceEpoch() : 0,
            qint64(logger.samplingInterval)};
}

// An envelope record's readings stand at its axis points, a whole step apart
// (the first logger's interval when there is only one).
seriesClock EnvelopeClock(const loggerStruct &record)
{
    if (record.dataX.isEmpty() || record.dataX.first().isEmpty())
        return {};
    const QList<double> &times = record.dataX.first();
    const qint64 step = times.size() >= 2 ? qint64(times.at(1) - times.at(0)) : qint64(record.samplingInterval);
    return {true, qint64(times.first()) * 1000, step};
}

// Readings placed by time: column M stands for start + M x span / columns and
// takes the records from the one nearest to it up to the one before the record
// nearest to the next column (at least the nearest), limited to the axis.
// NoHeight where the series has no record within half an interval, or only
// readings that take no part. The curves of the loggers and the band between
// the envelope records are placed alike, so a reading stands under its time
// in both. faultMark: the sensor-fault mark of the logger the values are
// from (MultiLogger::FaultMark).
void TimeColumnHeights(const seriesClock &clock, const QList<double> &values, int channel, bool celsius,
                       double faultMark, const timeColumns &axis, QList<int> *low, QList<int> *high)
{
    const int columns = int(low->size());
    std::fill(low->begin(), low->end(), ReportGraph::NoHeight);
    std::fill(high->begin(), high->end(), ReportGraph::NoHeight);
    const qint64 n = values.size();
    const qint64 h = clock.interval;
    if (n == 0 || h <= 0 || axis.span <= 0 || axis.top <= axis.bottom || !axis.start.isValid() || !clock.valid)
        return;
    const qint64 half = h / 2;
    const qint64 offsetMs = axis.start.toMSecsSinceEpoch() - clock.firstMs;
    // Whole seconds from the logger's first record to the time of column M.
    auto secondsAt = [&](int M) {
        const qint64 seconds = qint64(double(M) * double(axis.span) / double(columns));
        return (offsetMs + seconds * 1000) / 1000;
    };
    qint64 d = secondsAt(0);
    for (int M = 0; M < columns; ++M) {
        const qint64 next = secondsAt(M + 1);
        if (d >= -half && d <= (n - 1) * h + half) {
            const qint64 first = std::clamp<qint64>(RoundHalfAway(double(d) / double(h)), 0, n - 1);
            const qint64 last = std::min(std::max(RoundHalfAway(double(next) / double(h)) - 1, first), n - 1);
            bool any = false;
            qint64 lo = 0;
            qint64 hi = 0;
            for (qint64 i = first; i <= last; ++i) {
                const double v = values.at(i);
                if (!MultiLogger::Usable(v, channel, celsius, faultMark))
                    continue;
                const qint64 g = qint64(v * axis.factor);
                lo = any ? std::min(lo, g) : g;
                hi = any ? std::max(hi, g) : g;
                any = true;
            }
            if (any) {
                (*low)[M] = AxisHeight(std::clamp(lo, axis.bottom, axis.top), axis.bottom, axis.top, axis.plotHeight);
                (*high)[M] = AxisHeight(std::clamp(hi, axis.bottom, axis.top), axis.bottom, axis.top, axis.plotHeight);
            }
        }
        d = next;
    }
}

void StrokeLine(HPDF_Page page, int x1, int y1, int x2, int y2)
{
    HPDF_Page_MoveTo(page, HPDF_REAL(x1), HPDF_REAL(y1));
    HPDF_Page_LineTo(page, HPDF_REAL(x2), HPDF_REAL(y2));
    HPDF_Page_Stroke(page);
}

}  // namespace

void CPdf::DrawGraphBox_q4LcdMuFullMulti(const multiReportRun &run, loggerStruct *lower, loggerStruct *upper, int x,
                                         int y, int w, int h, const QString &title, int columns, int channel)
{
    using namespace q4LcdMuHeader;
    if (!m_page || !lower || !upper || !lower->m_q4LcdMu)
        return;
    Cq4LcdMu *driver = lower->m_q4LcdMu;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool humidity = channel == 1;
    const int kind = humidity ? 1 : 0;
    const bool light = !humidity && (lower->statusFlags & StatusLight);
    const bool celsius = settings.modeCelsius;

    plotGeometry plot;
    plot.left = x + kPlotLeft;
    plot.right = x + kPlotRight;
    plot.bottom = y - h + 50;
    plot.height = humidity ? 360 : 362;
    plot.divisions = humidity ? 10 : 12;
    plot.pitch = plot.height / plot.divisions;
    const int B = y - h;

    // The value axis spans the recorded extremes and the readings of every
    // logger that shows the channel (the header of one without readings holds
    // none); without one the first logger's own extremes count.
    int low = kNoLow;
    int high = kNoHigh;
    QList<const loggerStruct *> plotted;
    for (const loggerStruct *logger : run.participants) {
        if (!logger || !logger->m_q4LcdMu)
            continue;
        if (!(humidity ? MultiLogger::ShowsHumidity(*logger) : MultiLogger::ShowsTemperature(*logger)) ||
            logger->dataY.at(kind).isEmpty())
            continue;
        const int block = humidity ? intHum : intTemp;
        low = std::min(low, int(logger->m_q4LcdMu->S16(block + minValue)));
        high = std::max(high, int(logger->m_q4LcdMu->S16(block + maxValue)));
        plotted.append(logger);
    }
    driver->CalculateGraphPdf(kind, low, high, plotted);
    const ReportGraph::Scale scale{driver->m_graphMin, driver->m_graphMax, driver->m_graphStep};

    // Curves and ticks follow the first logger's set report range of the
    // channel, else the cycle of all loggers.
    const CLoggerDriver::reportRange range = driver->ReportRange(kind);
    const QDateTime windowStart = range.manual ? range.start : run.windowStart;
    const QDateTime windowEnd = range.manual ? range.end : run.windowEnd;

    DrawGroupBox(x, y, w, h, title, {}, 0, 0, 0, 0, 17);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 50, plot.bottom - 4 * m_sizeBold,
               Shown(QT_TR_NOOP("Time/Date (dd/mm/yy)")));
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 200, plot.bottom - 4 * m_sizeBold, Shown(QT_TR_NOOP("Notes:")));

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.2f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(2 * x + 190), HPDF_REAL(B + 25), HPDF_REAL(w - x - 190), -25);
    HPDF_Page_Stroke(m_page);

    // Value-axis title, a quarter turn counter-clockwise, centred on the plot height.
    {
        QString axisTitle = humidity ? Shown(QT_TR_NOOP("Humidity %R.H."))
                                     : Shown(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
        if (light)
            axisTitle += QStringLiteral(" / ") + Shown(QT_TR_NOOP("Light (Lux)"));
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
        // Through the font rule, so a translated title prints every letter.
        const QList<TextRun> runs = FontRuns(m_fontBold, axisTitle);
        const double width = RunsWidth(m_page, runs, m_sizeBold);
        HPDF_Page_SetTextMatrix(m_page, 3.1391647e-7f, 1, -1, 3.1391647e-7f, HPDF_REAL(x - m_sizeBold + 20),
                                HPDF_REAL(plot.bottom + plot.height / 2 - width / 2));
        ShowRuns(m_page, runs, m_sizeBold);
        HPDF_Page_EndText(m_page);
    }

    const int top = plot.bottom + plot.height;
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(plot.left), HPDF_REAL(top));
    HPDF_Page_LineTo(m_page, HPDF_REAL(plot.left), HPDF_REAL(plot.bottom));
    HPDF_Page_LineTo(m_page, HPDF_REAL(plot.right), HPDF_REAL(plot.bottom));
    if (light)
        HPDF_Page_LineTo(m_page, HPDF_REAL(plot.right), HPDF_REAL(top));
    HPDF_Page_Stroke(m_page);

    // A humidity axis is labelled only when the first logger has the sensor.
    const bool valueLabels = !humidity || (driver->U32(status) & StatusHumidity);
    for (int i = 0; i <= plot.divisions; ++i) {
        const int Y = plot.bottom + i * plot.pitch;
        StrokeLine(m_page, plot.left, Y, x + 45, Y);
        if (!valueLabels)
            continue;
        const int v = scale.low + i * scale.step;
        const QString label = (humidity || (v >= 1 && v <= 139)) ? QStringLiteral("+%1").arg(v)
                                                                  : QString::asprintf("%2d", v);
        ShowTextAt(m_fontRegular, m_sizeRegular, x + (humidity ? 30 : 26), Y - m_sizeRegular / 4, label);
    }
    if (light) {
        for (int i = 0; i <= plot.divisions; ++i) {
            const int Y = plot.bottom + i * plot.pitch;
            StrokeLine(m_page, plot.right, Y, x + 705, Y);
            ShowTextAt(m_fontRegular, m_sizeRegular, x + 708, Y - m_sizeRegular / 4, QString::number(20 * i));
        }
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int i = 1; i <= plot.divisions; ++i) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(plot.left), HPDF_REAL(plot.bottom + i * plot.pitch));
        HPDF_Page_LineTo(m_page, HPDF_REAL(plot.right), HPDF_REAL(plot.bottom + i * plot.pitch));
    }
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    const QString dateFormat = GraphDateFormat();
    for (int k = 0; k <= kTimeDivisions; ++k) {
        const int X = plot.left + kTimePitch * k;
        StrokeLine(m_page, X, plot.bottom, X, B + 45);
        const QDateTime t = ReportGraph::DivisionTime(windowStart, windowEnd, k);
        if (!ReportGraph::TickLabelled(windowStart, windowEnd, k))
            continue;
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35, t.toString(QStringLiteral("hh:mm:ss")), true);
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35 - m_sizeRegular, t.toString(dateFormat), true);
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int k = 1; k <= kTimeDivisions; ++k) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(plot.left + kTimePitch * k), HPDF_REAL(plot.bottom));
        HPDF_Page_LineTo(m_page, HPDF_REAL(plot.left + kTimePitch * k), HPDF_REAL(top));
    }
    HPDF_Page_Stroke(m_page);

    if (driver->U16(nbRecord) == 0)
        return;

    columns = std::clamp(columns, 1, kMaxColumns);
    // The full report's envelope drawing places column c at its box's x + 100
    // + c: handed x - 50, its columns start at this plot's left edge.
    const int envelopeX = plot.left - 100;
    QList<int> lowHeights(columns), highHeights(columns);

    // Curves, the band and the light band are placed by time over the window.
    timeColumns placing;
    placing.start = windowStart;
    if (windowStart.isValid() && windowEnd.isValid())
        placing.span = (windowEnd.toMSecsSinceEpoch() - windowStart.toMSecsSinceEpoch()) / 1000;
    placing.plotHeight = plot.height;

    // The leading logger's own light readings (its last series), in whole lux.
    const loggerStruct *first = MultiLogger::Leading(run.participants, 0);
    if (light && first && first->dataY.size() >= 2) {
        timeColumns lux = placing;
        lux.factor = 1;
        lux.top = kLightTop;
        TimeColumnHeights(RecordsClock(*first), first->dataY.last(), 1, celsius, MultiLogger::FaultMark(*first), lux,
                          &lowHeights, &highHeights);
        DrawFullGraphEnvelope(envelopeX, plot.bottom, lowHeights, highHeights, settings.curveLog2PdfColor,
                              settings.curveLog2PdfWidth, 0);
    }

    // Temperature and humidity in hundredths on the value axis.
    placing.bottom = qint64(scale.low) * 100;
    placing.top = qint64(scale.high) * 100;
    if (settings.pdfstatus & kFillTraces) {
        // The band: per column the lowest of the lower envelope and the highest
        // of the upper one, placed by time like the curves; columns no logger
        // covers are left out.
        QList<int> upperLow(columns), upperHigh(columns);
        static const QList<double> none;
        const QList<double> &lowerValues = kind < lower->dataY.size() ? lower->dataY.at(kind) : none;
        const QList<double> &upperValues = kind < upper->dataY.size() ? upper->dataY.at(kind) : none;
        // The envelopes hold only readings each logger's own mark let through.
        const double noMark = -std::numeric_limits<double>::infinity();
        TimeColumnHeights(EnvelopeClock(*lower), lowerValues, kind, celsius, noMark, placing, &lowHeights,
                          &highHeights);
        TimeColumnHeights(EnvelopeClock(*upper), upperValues, kind, celsius, noMark, placing, &upperLow, &upperHigh);
        for (int c = 0; c < columns; ++c) {
            if (lowHeights[c] == ReportGraph::NoHeight) {
                lowHeights[c] = upperLow[c];
                highHeights[c] = upperHigh[c];
            } else if (upperLow[c] != ReportGraph::NoHeight) {
                lowHeights[c] = std::min(lowHeights[c], upperLow[c]);
                highHeights[c] = std::max(highHeights[c], upperHigh[c]);
            }
        }
        const QColor &colour = humidity ? settings.curveLog2PdfColor : settings.curveLogPdfColor;
        DrawFullGraphEnvelope(envelopeX, plot.bottom, lowHeights, highHeights, colour,
                              humidity ? settings.curveLog2PdfWidth : settings.curveLogPdfWidth, INT_MIN);
        return;
    }

    // One curve per logger that shows the channel, in its palette colour, at
    // the middle of each column's lowest and highest reading.
    for (int p = 0; p < run.participants.size(); ++p) {
        const loggerStruct *logger = run.participants.at(p);
        if (!logger || !(humidity ? MultiLogger::ShowsHumidity(*logger) : MultiLogger::ShowsTemperature(*logger)))
            continue;
        TimeColumnHeights(RecordsClock(*logger), logger->dataY.at(kind), kind, celsius, MultiLogger::FaultMark(*logger),
                          placing, &lowHeights, &highHeights);
        for (int c = 0; c < columns; ++c) {
            if (lowHeights[c] != ReportGraph::NoHeight)
                lowHeights[c] = (lowHeights[c] + highHeights[c]) / 2;
        }
        const multiLoggerColor &colour = multiLoggerPalette[p % 32];
        StrokeColumnCurve(plot.left, plot.bottom, lowHeights.constData(), columns, colour.red, colour.green,
                          colour.blue, humidity ? settings.curveLog2PdfWidth : settings.curveLogPdfWidth);
    }
}
