// q4Mu driver: the numbers of the full report's graphs (page 1 the temperature
// or the probe of an HT model, page 2 the humidity or the HT model's ambient
// temperature) and the report ranges the preferences' PDF page edits. The set
// ranges are kept in degrees Celsius and percent; the axis is in the display unit.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/reportgraph.h"
#include "loggers/common/reportrange.h"

#include <algorithm>

using namespace q4MuHeader;

namespace {
const QList<double> &Series(const loggerStruct *logger, int index)
{
    static const QList<double> none;
    return (logger && index >= 0 && index < logger->dataY.size()) ? logger->dataY.at(index) : none;
}

// Readings per channel the header counts; 0 for a record without channels.
int PerChannel(int recordWords, const loggerStruct *logger)
{
    return (logger && logger->channelCount > 0) ? recordWords / logger->channelCount : 0;
}
}  // namespace

int Cq4Mu::PlotHeight() const { return ReportGraph::FieldOr(U16(graphHeight), 312); }

int Cq4Mu::HistBarMaxLength() const { return ReportGraph::FieldOr(U16(barWidth), 60); }

bool Cq4Mu::HumidityGraph(int channel) const { return channel == 1 && !IsHtModel(ModelName()); }

void Cq4Mu::CalculateGraphPdf(int channel, const loggerStruct *logger)
{
    const bool humidity = HumidityGraph(channel);
    const bool celsius = Settings()->modeCelsius;
    const int block = channel == 1 ? 1 : 0;
    ReportGraph::ScaleInput in;
    in.divisions = humidity ? 10 : 12;
    in.celsius = celsius;
    in.fullRange = (U32(status) & StatusPdfRangeFull) != 0;
    in.recordCount = U16(recNb);
    // A humidity axis over the measuring range is the humidity channel's own;
    // every temperature axis takes channel 1's.
    in.rangeLow = S16(Ch(humidity ? 1 : 0, q4MuChannel::rangeLow));
    in.rangeHigh = S16(Ch(humidity ? 1 : 0, q4MuChannel::rangeHigh));
    in.wideSpanIsRange = humidity;
    const bool set = block == 1 ? m_pdfGraph2UseRange : m_pdfGraph1UseRange;
    if (set) {
        // Kept in degrees Celsius (percent): converted once, into the display unit.
        const double top = block == 1 ? m_pdfGraph2Top : m_pdfGraph1Top;
        const double bottom = block == 1 ? m_pdfGraph2Bottom : m_pdfGraph1Bottom;
        in.fromGraph = true;
        in.graphLow = ReportGraph::WholeUnits(humidity ? bottom : ReportGraph::DisplayDegrees(bottom, celsius));
        in.graphHigh = ReportGraph::WholeUnits(humidity ? top : ReportGraph::DisplayDegrees(top, celsius));
    } else {
        in.minValue = S16(Ch(block, q4MuChannel::minValue));
        in.maxValue = S16(Ch(block, q4MuChannel::maxValue));
        in.plotted = {&Series(logger, channel)};
    }
    const ReportGraph::Scale scale = ReportGraph::CalculateScale(in);
    m_graphMin = scale.low;
    m_graphMax = scale.high;
    m_graphStep = scale.step;
}

void Cq4Mu::CreateHistPdf(loggerStruct *logger, int channel)
{
    QString unit = QStringLiteral("%");
    if (!HumidityGraph(channel))
        unit = Settings()->modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
    const ReportGraph::Histogram histogram = ReportGraph::ReadingsHistogram(
        ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, Series(logger, channel), nullptr,
        PerChannel(U16(recNb), logger), U16(recNb) != 0, HistBarMaxLength(), unit);
    std::copy(std::begin(histogram.bins), std::end(histogram.bins), std::begin(m_histBins));
    m_histMaxText = histogram.maxText;
    m_histRangeText = histogram.rangeText;
}

void Cq4Mu::GetDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *yMin, int *yMax)
{
    if (channel != 0 && channel != 1)
        return;
    *yMin = *yMax = ReportGraph::NoHeight;
    // Fewer records than channels leave no reading to place.
    if (PerChannel(U16(recNb), logger) == 0)
        return;
    const int times = logger->dataX.isEmpty() ? 0 : int(logger->dataX.first().size());
    const ReportGraph::ColumnWindow window =
        ReportGraph::WholeRecordWindow(times, U16(recNb), logger->channelCount);
    const ReportGraph::Scale scale{m_graphMin, m_graphMax, m_graphStep};
    const ReportGraph::Extremes e = ReportGraph::ColumnExtremes(Series(logger, channel), window, column, 100,
                                                                qint64(scale.low) * 100, qint64(scale.high) * 100);
    if (!e.valid)
        return;
    *yMin = ReportGraph::HundredthsHeight(scale, e.lowest, PlotHeight());
    *yMax = ReportGraph::HundredthsHeight(scale, e.highest, PlotHeight());
}

QDateTime Cq4Mu::CalculateGraphDateTime(int k)
{
    return ReportGraph::DivisionTime(RecordedFirst(), RecordedLast(), k);
}

int Cq4Mu::Val2Graph(int limit)
{
    // The limit itself in hundredths of the display unit, not whole degrees.
    const double value = Settings()->modeCelsius ? double(limit) : limit * 9.0 / 5.0 + 3200.0;
    return ReportGraph::ValueHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, value, PlotHeight());
}

int Cq4Mu::Val2GraphBookmark(int value)
{
    return ReportGraph::ValueHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, value, PlotHeight());
}

int Cq4Mu::Hum2Graph(int limit)
{
    // The humidity page's plot is 2 points lower than the temperature page's.
    return ReportGraph::ValueHeight(ReportGraph::Scale{m_graphMin, m_graphMax, m_graphStep}, limit,
                                    PlotHeight() - 2);
}

bool Cq4Mu::HasReportRange(int channel) const
{
    return channel == 0 || (channel == 1 && (U32(status) & StatusHumidity));
}

CLoggerDriver::reportRange Cq4Mu::ReportRange(int channel) const
{
    const bool celsius = Settings()->modeCelsius;
    if (channel == 0)
        return ShownReportRange(m_pdfGraph1UseRange, m_pdfGraph1From, m_pdfGraph1To, m_pdfGraph1Top,
                                m_pdfGraph1Bottom, true, celsius);
    if (channel == 1)
        return ShownReportRange(m_pdfGraph2UseRange, m_pdfGraph2From, m_pdfGraph2To, m_pdfGraph2Top,
                                m_pdfGraph2Bottom, false, celsius);
    return reportRange();
}

void Cq4Mu::SetReportRange(int channel, const reportRange &range)
{
    const bool celsius = Settings()->modeCelsius;
    if (channel == 0)
        KeepReportRange(range, true, celsius, &m_pdfGraph1UseRange, &m_pdfGraph1From, &m_pdfGraph1To,
                        &m_pdfGraph1Top, &m_pdfGraph1Bottom);
    else if (channel == 1)
        KeepReportRange(range, false, celsius, &m_pdfGraph2UseRange, &m_pdfGraph2From, &m_pdfGraph2To,
                        &m_pdfGraph2Top, &m_pdfGraph2Bottom);
}

void Cq4Mu::ResetReportRange(int channel)
{
    if (!HasReportRange(channel) || (channel == 0 ? m_pdfGraph1UseRange : m_pdfGraph2UseRange))
        return;
    // The automatic choice: the whole recording on the report's own axis.
    CalculateGraphPdf(channel, nullptr);
    reportRange range;
    range.start = RecordedFirst();
    range.end = RecordedLast();
    range.high = m_graphMax;
    range.low = m_graphMin;
    SetReportRange(channel, range);
}
