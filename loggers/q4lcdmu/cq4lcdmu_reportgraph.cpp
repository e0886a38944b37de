// q4LcdMu driver: the numbers of the full report's graphs (temperature page
// with the light readings, humidity page) and of the graph over several
// loggers, and the report ranges the preferences' PDF page edits. The set
// ranges are kept in degrees Celsius and %RH; the axis is in the display unit.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/modelrules.h"
#include "loggers/common/reportgraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

using namespace q4LcdMuHeader;

namespace {
// The graph over several loggers: 650 columns, 362 points high.
constexpr int kMultiColumns = 650;
constexpr int kMultiPlotHeight = 362;
// Light readings are drawn on a fixed scale.
constexpr int kLightTop = 240;
// A temperature column whose lowest value lies below this (degrees Celsius,
// whatever the display unit) is a sensor fault, left as a gap; any other
// column at the axis bottom is drawn.
constexpr double kFaultBelowCelsius = -199.99;

const QList<double> &Series(const loggerStruct *logger, int index)
{
    static const QList<double> none;
    return (logger && index >= 0 && index < logger->dataY.size()) ? logger->dataY.at(index) : none;
}

const QList<double> &Times(const loggerStruct *logger)
{
    static const QList<double> none;
    return (logger && !logger->dataX.isEmpty()) ? logger->dataX.first() : none;
}

// Degrees between Celsius and the display unit, exact enough that a whole
// degree survives the way there and back.
double ToDisplay(double celsius, bool celsiusUnit)
{
    return celsiusUnit ? celsius : std::round((celsius * 9.0 / 5.0 + 32.0) * 1e6) / 1e6;
}
double FromDisplay(double value, bool celsiusUnit) { return celsiusUnit ? value : (value - 32.0) * 5.0 / 9.0; }

// A plotted logger's own sensor-fault mark, in the display unit.
double FaultMarkShown(const loggerStruct *logger, bool celsiusUnit)
{
    return ToDisplay(ModelRules::FaultMarkCelsius(logger ? logger->modelName : QString()), celsiusUnit);
}

// Whole units toward zero, forgiving the last bits of a conversion.
int Whole(double value) { return int(std::trunc(value + (value < 0 ? -1e-9 : 1e-9))); }
}  // namespace

int Cq4LcdMu::PlotHeight() const { return ReportGraph::FieldOr(U16(plotHeight), 312); }

int Cq4LcdMu::HistBarMaxLength() const { return ReportGraph::FieldOr(U16(graphPdfHistBarMax), 60); }

void Cq4LcdMu::CalculateGraphPdf(int kind, int low, int high, const QList<const loggerStruct *> &plotted)
{
    const bool humidity = kind == 1;
    const bool celsius = Settings()->modeCelsius;
    const int block = humidity ? intHum : intTemp;
    ReportGraph::ScaleInput in;
    in.divisions = humidity ? 10 : 12;
    in.celsius = celsius;
    in.fullRange = (U32(status) & StatusPdfRangeFull) != 0;
    in.recordCount = U16(nbRecord);
    // The humidity axis over the full range is the humidity channel's range.
    in.rangeLow = S16(block + rangeLow);
    in.rangeHigh = S16(block + rangeHigh);
    const bool set = humidity ? m_pdfHumRangeSet : m_pdfTempRangeSet;
    if (set) {
        // Kept in degrees Celsius: converted once, into the display unit.
        in.fromGraph = true;
        in.graphLow = Whole(humidity ? m_pdfHumMin : ToDisplay(m_pdfTempMin, celsius));
        in.graphHigh = Whole(humidity ? m_pdfHumMax : ToDisplay(m_pdfTempMax, celsius));
    } else if (low <= high) {
        in.minValue = low;
        in.maxValue = high;
    } else {
        in.minValue = S16(block + minValue);
        in.maxValue = S16(block + maxValue);
    }
    for (const loggerStruct *logger : plotted) {
        in.plotted.append(&Series(logger, kind));
        // Each logger's own sensor-fault mark.
        if (!humidity)
            in.faultsAtOrBelow.append(FaultMarkShown(logger, celsius));
    }
    const ReportGraph::Scale scale = ReportGraph::CalculateScale(in);
    m_graphMin = scale.low;
    m_graphMax = scale.high;
    m_graphStep = scale.step;
}

void Cq4LcdMu::CreateHistPdf(loggerStruct *logger, int kind)
{
    ReportGraph::ColumnWindow range;
    const bool ranged = RangeWindow(logger, kind, &range);
    const qint64 count = (logger && logger->channelCount > 0) ? U16(nbRecord) / logger->channelCount : 0;
    QString unit = QStringLiteral("%");
    double fault = -std::numeric_limits<double>::infinity();
    if (kind == 0) {
        unit = Settings()->modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
        fault = FaultMarkShown(logger, Settings()->modeCelsius);
    }
    const ReportGraph::Histogram histogram = ReportGraph::ReadingsHistogram(
        ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, Series(logger, kind), ranged ? &range : nullptr,
        count, U16(nbRecord) != 0, HistBarMaxLength(), unit, fault);
    std::copy(std::begin(histogram.bins), std::end(histogram.bins), std::begin(m_histBins));
    m_histMaxText = histogram.maxText;
    m_histRangeText = histogram.rangeText;
}

bool Cq4LcdMu::RangeWindow(const loggerStruct *logger, int kind, ReportGraph::ColumnWindow *window, int columns) const
{
    const bool humidity = kind == 1;
    if (kind != 0 && !humidity)
        return false;
    if (!(humidity ? m_pdfHumRangeSet : m_pdfTempRangeSet))
        return false;
    const QDateTime &start = humidity ? m_pdfHumStart : m_pdfTempStart;
    const QDateTime &stop = humidity ? m_pdfHumStop : m_pdfTempStop;
    *window = ReportGraph::TimeRangeWindow(Times(logger), double(start.toSecsSinceEpoch()),
                                           double(stop.toSecsSinceEpoch()), columns);
    return true;
}

// Both graphs take a column's values the same way; the one over several
// loggers has more columns on a taller plot.
static int ColumnHeights(const Cq4LcdMu *driver, const loggerStruct *logger, int column, int channel, int columns,
                         int plotHeight, bool celsius, int *low, int *high)
{
    if (channel != 0 && channel != 1)
        return 0;
    const QList<double> &times = Times(logger);
    ReportGraph::ColumnWindow window;
    if (!driver->RangeWindow(logger, channel, &window, columns))
        window = ReportGraph::WholeRecordWindow(int(times.size()), driver->U16(q4LcdMuHeader::nbRecord),
                                                logger ? logger->channelCount : 0, columns);
    const ReportGraph::Scale scale = ReportGraph::Scale{driver->m_graphMin, driver->m_graphMax, driver->m_graphStep};
    // The logger's own sensor-fault marks are no readings, also in a column of
    // several readings whose extremes are limited to the axis: a column of
    // marks only is a gap.
    const double fault = channel == 0 ? FaultMarkShown(logger, celsius) : -std::numeric_limits<double>::infinity();
    // A logger without channels has no series to read from.
    const ReportGraph::Extremes e =
        (logger && logger->channelCount > 0)
            ? ReportGraph::ColumnExtremes(Series(logger, channel), window, column, 100,
                                          qint64(scale.low) * 100, qint64(scale.high) * 100, fault)
            : ReportGraph::Extremes();
    if (!e.valid) {
        *low = *high = ReportGraph::NoHeight;
        return *low;
    }
    *high = ReportGraph::HundredthsHeight(scale, e.highest, plotHeight);
    *low = ReportGraph::HundredthsHeight(scale, e.lowest, plotHeight);
    if (channel == 0 && FromDisplay(e.lowest / 100.0, celsius) >= kFaultBelowCelsius - 1e-9) {
        // Height 0 marks a gap on the temperature curve: a value at the axis
        // bottom is lifted to 1.
        if (*high == 0)
            *high = 1;
        if (*low == 0)
            *low = 1;
    }
    return *low;
}

int Cq4LcdMu::GetDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *low, int *high)
{
    return ColumnHeights(this, logger, column, channel, ReportGraph::Columns, PlotHeight(), Settings()->modeCelsius, low,
                         high);
}

int Cq4LcdMu::GetDataMinMaxForGraphMulti(loggerStruct *logger, int column, int channel, int *low, int *high)
{
    return ColumnHeights(this, logger, column, channel, kMultiColumns, kMultiPlotHeight, Settings()->modeCelsius, low,
                         high);
}

int Cq4LcdMu::GetLightDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *low, int *high)
{
    if (channel != 1)
        return 0;
    // The light readings follow the humidity series on a logger that has both.
    const int series = (U32(status) & StatusHumidity) ? 2 : 1;
    const int channels = logger ? logger->channelCount : 0;
    const ReportGraph::ColumnWindow window =
        ReportGraph::WholeRecordWindow(int(Times(logger).size()), U16(nbRecord), channels);
    const ReportGraph::Extremes e =
        channels > 0 ? ReportGraph::ColumnExtremes(Series(logger, series), window, column, 1, 0, kLightTop)
                     : ReportGraph::Extremes();
    if (!e.valid) {
        *low = *high = ReportGraph::NoHeight;
        return *low;
    }
    *high = int(e.highest * PlotHeight() / kLightTop);
    *low = int(e.lowest * PlotHeight() / kLightTop);
    return *low;
}

QDateTime Cq4LcdMu::CalculateGraphDateTime(int k, int kind)
{
    const bool humidity = kind == 1;
    if (humidity ? m_pdfHumRangeSet : m_pdfTempRangeSet)
        return ReportGraph::DivisionTime(humidity ? m_pdfHumStart : m_pdfTempStart,
                                         humidity ? m_pdfHumStop : m_pdfTempStop, k);
    return ReportGraph::DivisionTime(RecordedFirst(), RecordedLast(), k);
}

int Cq4LcdMu::Val2Graph(int limit)
{
    return ReportGraph::LimitHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, limit, Settings()->modeCelsius,
                                    PlotHeight());
}

int Cq4LcdMu::Val2GraphBookmark(int value)
{
    return ReportGraph::ValueHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, value, PlotHeight());
}

int Cq4LcdMu::Hum2Graph(int limit)
{
    // The humidity page's plot is 2 points lower than the temperature page's.
    return ReportGraph::ValueHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, limit, PlotHeight() - 2);
}

bool Cq4LcdMu::HasReportRange(int channel) const
{
    return channel == 0 || (channel == 1 && HumidityChannelPresent());
}

CLoggerDriver::reportRange Cq4LcdMu::ReportRange(int channel) const
{
    reportRange range;
    const bool celsius = channel == 1 || Settings()->modeCelsius;
    if (channel == 0) {
        range.manual = m_pdfTempRangeSet;
        range.start = m_pdfTempStart;
        range.end = m_pdfTempStop;
        range.high = ToDisplay(m_pdfTempMax, celsius);
        range.low = ToDisplay(m_pdfTempMin, celsius);
    } else if (channel == 1) {
        range.manual = m_pdfHumRangeSet;
        range.start = m_pdfHumStart;
        range.end = m_pdfHumStop;
        range.high = m_pdfHumMax;
        range.low = m_pdfHumMin;
    }
    return range;
}

void Cq4LcdMu::SetReportRange(int channel, const reportRange &range)
{
    const bool celsius = Settings()->modeCelsius;
    if (channel == 0) {
        m_pdfTempRangeSet = range.manual;
        m_pdfTempStart = range.start;
        m_pdfTempStop = range.end;
        m_pdfTempMax = FromDisplay(range.high, celsius);
        m_pdfTempMin = FromDisplay(range.low, celsius);
    } else if (channel == 1) {
        m_pdfHumRangeSet = range.manual;
        m_pdfHumStart = range.start;
        m_pdfHumStop = range.end;
        m_pdfHumMax = range.high;
        m_pdfHumMin = range.low;
    }
}

void Cq4LcdMu::ResetReportRange(int channel)
{
    if (!HasReportRange(channel) || (channel == 0 ? m_pdfTempRangeSet : m_pdfHumRangeSet))
        return;
    // The automatic choice: the whole recording on the report's own axis.
    CalculateGraphPdf(channel, INT_MAX, -INT_MAX, {});
    reportRange range;
    range.start = RecordedFirst();
    range.end = RecordedLast();
    range.high = m_graphMax;
    range.low = m_graphMin;
    SetReportRange(channel, range);
}
