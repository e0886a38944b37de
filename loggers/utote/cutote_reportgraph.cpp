// uTote driver: the numbers of the full report's graph, from the block and the
// decoded readings of both sensors (display unit).
#include "loggers/utote/cutote.h"

#include <algorithm>

namespace {
// PDF field table of the block: plot height and longest histogram bar, as the
// logger template left them.
constexpr int kPlotHeight = 604;
// Both offsets must stay equal to plotHeight and histBarMaxLength in the PDF table's Layout(), or
// the report reads some other field.
constexpr int kHistBarMaxLength = 730;

ReportGraph::Scale ScaleOf(int low, int high, int step)
{
    ReportGraph::Scale scale;
    scale.low = low;
    scale.high = high;
    scale.step = step;
    return scale;
}

// A null logger or a channel without a series gives the shared empty list. It is static so that
// the returned reference, and the pointers CalculateGraphPdf takes from it, stay valid.
const QList<double> &Series(const loggerStruct *logger, int channel)
{
    static const QList<double> none;
    return (logger && channel >= 0 && channel < logger->dataY.size()) ? logger->dataY.at(channel) : none;
}
}  // namespace

int CuTote::PlotHeight() const { return ReportGraph::FieldOr(U16(kPlotHeight), 312); }

int CuTote::HistBarMaxLength() const { return ReportGraph::FieldOr(U16(kHistBarMaxLength), 60); }

// Sets m_graphMin, m_graphMax and m_graphStep, from which the histogram, the curve heights and the
// limit lines are worked out, so it has to run before them. With a null logger the scale rests on
// the block's values alone.
void CuTote::CalculateGraphPdf(const loggerStruct *logger)
{
    using namespace uToteBlock;
    ReportGraph::ScaleInput in;
    in.fullRange = (U32(status) & 0x0200) != 0;
    in.recordCount = U16(nbRecord);
    in.rangeLow = S16(intTemp + channel::rangeLow);
    in.rangeHigh = S16(intTemp + channel::rangeHigh);
    RangeScaleInput(&in, Settings()->modeCelsius);
    // The axis spans both sensors.
    in.minValue = std::min(S16(intTemp + channel::minValue), S16(extTemp + channel::minValue));
    in.maxValue = std::max(S16(intTemp + channel::maxValue), S16(extTemp + channel::maxValue));
    in.celsius = Settings()->modeCelsius;
    in.plotted = {&Series(logger, 0), &Series(logger, 1)};
    const ReportGraph::Scale scale = ReportGraph::CalculateScale(in);
    m_graphMin = scale.low;
    m_graphMax = scale.high;
    m_graphStep = scale.step;
}

// Counts the internal sensor's readings only, series 0, over the scale left by CalculateGraphPdf.
void CuTote::CreateHistPdf(loggerStruct *logger)
{
    ReportGraph::ColumnWindow range;
    const bool ranged = RangeWindow(logger, &range);
    const int records = U16(uToteBlock::nbRecord);
    const ReportGraph::Histogram histogram = ReportGraph::ReadingsHistogram(
        ScaleOf(m_graphMin, m_graphMax, m_graphStep), Series(logger, 0), ranged ? &range : nullptr, records,
        records > 0, HistBarMaxLength(), Settings()->modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F"));
    // m_histBins needs at least as many elements as histogram.bins, since the copy does not check
    // its size.
    std::copy(std::begin(histogram.bins), std::end(histogram.bins), std::begin(m_histBins));
    m_histMaxText = histogram.maxText;
    m_histRangeText = histogram.rangeText;
}

int CuTote::GetDataForGraph(loggerStruct *logger, int column, int channel)
{
    const QList<double> &values = Series(logger, channel);
    const ReportGraph::Scale scale = ScaleOf(m_graphMin, m_graphMax, m_graphStep);
    ReportGraph::ColumnWindow window;
    if (RangeWindow(logger, &window)) {
        // The highest reading of the column's share of the range.
        const ReportGraph::Extremes e = ReportGraph::ColumnExtremes(values, window, column, 100,
                                                                    qint64(scale.low) * 100, qint64(scale.high) * 100);
        return e.valid ? ReportGraph::HundredthsHeight(scale, e.highest, PlotHeight()) : ReportGraph::NoHeight;
    }
    // A block counting more records than were read spreads the columns over the
    // readings there are.
    const int count = int(std::min<qsizetype>(U16(uToteBlock::nbRecord), values.size()));
    // With one record the decoder adds a second point to draw a line; the minimum with nbRecord
    // keeps that point out, and an empty series ends here.
    if (count <= 0)
        return ReportGraph::NoHeight;
    return ReportGraph::ColumnMax(scale, values, count, column, PlotHeight());
}

// The channel only decides whether the range is automatic; the new scale covers both sensors and
// replaces the one held for the graph.
void CuTote::ResetReportRange(int channel)
{
    if (!RangeIsAutomatic(channel))
        return;
    CalculateGraphPdf(nullptr);
    SetAutomaticRange(RecordedFirst(), RecordedLast(), m_graphMin, m_graphMax, Settings()->modeCelsius);
}

// Both ends come from the block's clocks, so a stored range that has narrowed them also narrows
// the time axis.
QDateTime CuTote::CalculateGraphDateTime(int division)
{
    return RangeDivisionTime(RecordedFirst(), RecordedLast(), division);
}

int CuTote::Val2Graph(int limit)
{
    return ReportGraph::LimitHeight(ScaleOf(m_graphMin, m_graphMax, m_graphStep), limit, Settings()->modeCelsius,
                                    PlotHeight());
}

// Unlike Val2Graph, no unit is passed along, so the value has to be in the unit of the scale
// already.
int CuTote::Val2GraphBookmark(int value)
{
    return ReportGraph::ValueHeight(ScaleOf(m_graphMin, m_graphMax, m_graphStep), value, PlotHeight());
}
