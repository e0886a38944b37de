// q4Lcd driver: the numbers of the full report's graph, from the header and the
// decoded readings (first channel, display unit).
#include "loggers/q4lcd/cq4lcd.h"

using namespace q4LcdHeader;

// Turns the header and the first channel's decoded readings into the scale, histogram and curve
// heights of the report graph. CalculateGraphPdf has to run first: it stores the scale in
// m_graphMin, m_graphMax and m_graphStep, and the histogram, the curve and the limit heights read
// it back through GraphScale. The curve is then asked for column by column, with the search for a
// time window cached between calls.
bool Cq4Lcd::Celsius() const { return Settings()->modeCelsius; }

int Cq4Lcd::PlotHeight() const { return ReportGraph::FieldOr(U16(plotHeight), 312); }

int Cq4Lcd::HistBarMaxLength() const { return ReportGraph::FieldOr(U16(histBarMaxLength), 60); }

ReportGraph::Scale Cq4Lcd::GraphScale() const
{
    ReportGraph::Scale scale;
    scale.low = m_graphMin;
    scale.high = m_graphMax;
    scale.step = m_graphStep;
    return scale;
}

// A null logger is allowed, as in ResetReportRange; the scale then rests on the header alone,
// without plotted readings.
void Cq4Lcd::CalculateGraphPdf(const loggerStruct *logger)
{
    ReportGraph::ScaleInput in;
    in.fullRange = (U32(status) & StatusReportOverRange) != 0;
    in.recordCount = U16(nbRecord);
    in.rangeLow = S16(rangeLow);
    in.rangeHigh = S16(rangeHigh);
    RangeScaleInput(&in, Celsius());
    in.minValue = S16(minValue);
    in.maxValue = S16(maxValue);
    in.celsius = Celsius();
    if (logger && !logger->dataY.isEmpty())
        in.plotted = {&logger->dataY.first()};
    const ReportGraph::Scale scale = ReportGraph::CalculateScale(in);
    m_graphMin = scale.low;
    m_graphMax = scale.high;
    m_graphStep = scale.step;
}

void Cq4Lcd::CreateHistPdf(loggerStruct *logger)
{
    // A named empty list lets the conditional below bind a reference in both cases instead of
    // copying the readings.
    static const QList<double> none;
    const QList<double> &values = (logger && !logger->dataY.isEmpty()) ? logger->dataY.first() : none;
    ReportGraph::ColumnWindow range;
    const bool ranged = RangeWindow(logger, &range);
    // The range pointer is null when RangeWindow reports no range.
    const ReportGraph::Histogram histogram = ReportGraph::ReadingsHistogram(
        GraphScale(), values, ranged ? &range : nullptr, U16(nbRecord), U16(nbRecord) > 0, HistBarMaxLength(),
        Celsius() ? QStringLiteral("°C") : QStringLiteral("°F"));
    std::copy(std::begin(histogram.bins), std::end(histogram.bins), std::begin(m_histBins));
    m_histMaxText = histogram.maxText;
    m_histRangeText = histogram.rangeText;
}

// Without readings both heights stay 0, while a column that has no reading within the window gets
// NoHeight.
void Cq4Lcd::GetDataMinMaxForGraph(loggerStruct *logger, int column, int *lowest, int *highest)
{
    *lowest = *highest = 0;
    if (!logger || logger->dataY.isEmpty())
        return;
    const QList<double> &values = logger->dataY.first();
    ReportGraph::ColumnWindow window =
        ReportGraph::WholeRecordWindow(int(values.size()), U16(nbRecord), logger->channelCount);
    if (m_graphRangeFromGraph) {
        // The window is the same for all 600 columns of one graph: its first and
        // last reading are searched at column 0 (or when the recording or range
        // changed), not once per column.
        static const QList<double> noTimes;
        const QList<double> &times = logger->dataX.isEmpty() ? noTimes : logger->dataX.first();
        // Column 0 searches again even if nothing seems changed, since the pointer and size can
        // match a list whose values differ. The pointer serves as a comparison key here and is not
        // read through.
        if (column == 0 || times.constData() != m_columnWindowKey || times.size() != m_columnWindowSize
            || m_graphRangeStart != m_columnWindowStart || m_graphRangeEnd != m_columnWindowEnd) {
            m_columnWindow = ReportGraph::TimeRangeWindow(times, double(m_graphRangeStart.toSecsSinceEpoch()),
                                                          double(m_graphRangeEnd.toSecsSinceEpoch()));
            m_columnWindowKey = times.constData();
            m_columnWindowSize = times.size();
            m_columnWindowStart = m_graphRangeStart;
            m_columnWindowEnd = m_graphRangeEnd;
        }
        window = m_columnWindow;
    }
    // A column without a reading (a report range beside the readings) is left
    // out of the curve.
    if (!ReportGraph::ColumnMinMax(GraphScale(), values, window, column, PlotHeight(), lowest, highest))
        *lowest = *highest = ReportGraph::NoHeight;
}

// Uses the working header's clocks, so after a range cut the divisions span the cut.
QDateTime Cq4Lcd::CalculateGraphDateTime(int division)
{
    return RangeDivisionTime(RecordedFirst(), RecordedLast(), division);
}

int Cq4Lcd::Val2Graph(int limit) { return ReportGraph::LimitHeight(GraphScale(), limit, Celsius(), PlotHeight()); }

int Cq4Lcd::Val2GraphBookmark(int value) { return ReportGraph::ValueHeight(GraphScale(), value, PlotHeight()); }
