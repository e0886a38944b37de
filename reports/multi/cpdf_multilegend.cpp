// CPdf: the legend and statistics pages of the report over several loggers.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/recordfigures.h"
#include "reports/multi/multilogger.h"
#include "shared/loggerstruct.h"

#include <algorithm>

namespace {

// PDF status bits of the settings that shape these pages.
constexpr quint16 kPdfMkt = 0x04;
// The same bit that the graph tests as kFillTraces: when it is set, the graph draws one band
// instead of a coloured curve per logger, so the legend has no colours to explain. Both constants
// must stay equal.
constexpr quint16 kPdfFilledTraces = 0x08;

// Both kinds of page load the Chinese or Japanese set for those languages and
// the Latin set with Times-Italic otherwise.
constexpr reportFontChoice kPageFonts{true, false, true};

constexpr int kLegendRows = 60;
constexpr int kStatisticsRows = 67;
constexpr int kBoxHeight = 550;
constexpr int kBoxFamily = 18;

// A value cell: right-aligned in 7 characters with 2 decimals, behind its mark.
QString ValueCell(double value, const char *mark = "")
{
    return QString::fromLatin1(mark) + QStringLiteral("%1").arg(ReadingFigures::Text(value), 7);
}

// Looks for a spot with this serial and value. The lists come from MultiLogger::FindSpots, which
// runs while the channel pages are drawn, so the statistics must follow those pages. Past its
// nine-row limit FindSpots still takes the first hit of a serial not yet listed, so loggers that
// share the extreme are found here too.
bool Marked(const QList<spotStruct> &spots, const QString &serial, double value)
{
    return std::any_of(spots.cbegin(), spots.cend(), [&](const spotStruct &spot) {
        // SameValue is also the test by which FindSpots collected the spots.
        return spot.serial == serial && MultiLogger::SameValue(spot.value, value);
    });
}

}  // namespace

// Cuts the rows into boxes of at most rowsPerBox and sets them on new pages, one box a page or
// several next to each other. Each row holds its cells joined by bars, in the order of widths.
void CPdf::DrawMultiListPages(const QString &title, const QList<int> &widths, const QStringList &rows,
                              int rowsPerBox, bool sideBySide)
{
    // With a row count below 1 the loop over the rows would not advance.
    if (!m_document || rowsPerBox < 1)
        return;
    LoadFrameFonts(kPageFonts);
    // NewPage, not AddReportPage: these pages never become the report pages
    // that carry the logos.
    auto startPage = [this]() {
        if (NewPage())
            AddPage();
    };
    startPage();
    int boxWidth = 0;
    for (int w : widths)
        boxWidth += w;
    // The 70 points are the margins of 35 on both sides. Boxes 315 wide on a page 842 wide give
    // 772 / 315 = 2. At least 1, since with 0 the first page would stay blank.
    const int perPage = sideBySide && boxWidth > 0 ? std::max(1, (m_width - 70) / boxWidth) : 1;
    int onPage = 0;
    for (qsizetype first = 0; first < rows.size(); first += rowsPerBox) {
        // A page is started only when another box is waiting, so no blank page follows the last
        // one.
        if (onPage == perPage) {
            startPage();
            onPage = 0;
        }
        DrawGroupBoxMultiCol(35 + boxWidth * onPage, m_height - 40, kBoxHeight, title, rows.mid(first, rowsPerBox),
                             widths, int(widths.size()), kBoxFamily);
        ++onPage;
    }
}

// Expects participants without null pointers, as they are dereferenced unchecked.
void CPdf::DrawMultiLegendPages(const multiReportRun &run)
{
    if (!m_document || !m_mainApp)
        return;
    const bool swatches = !(m_mainApp->m_settings.pdfstatus & kPdfFilledTraces);
    // One width per cell: the swatch adds a fifth column, and the cells below must be added under
    // the same condition.
    const QList<int> widths = swatches ? QList<int>{25, 35, 70, 90, 400} : QList<int>{25, 70, 90, 420};
    const QString title = swatches
                              ? QStringLiteral(" #|") + Shown(QT_TR_NOOP("Color")) + QLatin1Char('|')
                                    + Shown(QT_TR_NOOP("Serial")) + QLatin1Char('|') + Shown(QT_TR_NOOP("Product Code"))
                                    + QLatin1Char('|') + Shown(QT_TR_NOOP("Description"))
                              : Shown(QT_TR_NOOP(" #    Serial        Product Code           Description"));

    QStringList rows;
    // Number and swatch go by the position in participants, which the graph also uses to pick the
    // curve colour. Skipping or sorting loggers here would pair them with wrong colours.
    for (int i = 0; i < run.participants.size(); ++i) {
        const loggerStruct &logger = *run.participants.at(i);
        QStringList cells{QString::number(i + 1)};
        if (swatches)
            cells << MultiLogger::Swatch(i);
        QString description = logger.description;
        // A bar separates cells, so one inside the description would split it into two.
        description.replace(QLatin1Char('|'), QLatin1Char(' '));
        cells << CellText(logger.serialNumber) << CellText(logger.modelName) << CellText(description);
        rows << cells.join(QLatin1Char('|'));
    }
    DrawMultiListPages(title, widths, rows, kLegendRows, false);
}

// Title, widths and cells are built in three places under the same conditions (temperature, MKT,
// humidity) and must keep the same order. With all of them the widths add up to 315.
void CPdf::DrawMultiStatisticsPages(const multiReportRun &run)
{
    if (!m_document || !m_mainApp)
        return;
    const settingStruct &settings = m_mainApp->m_settings;
    const bool celsius = Celsius();
    const bool withMkt = run.temperature && (settings.pdfstatus & kPdfMkt);
    const QString u = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    QString title = QStringLiteral(" #    Serial  ");
    QList<int> widths{25, 45};
    if (run.temperature) {
        title += QStringLiteral(" MaxT") + u + QStringLiteral(" MinT") + u + QStringLiteral(" AvgT") + u;
        widths << 35 << 35 << 35;
    }
    if (withMkt) {
        title += QStringLiteral("  MKT") + u;
        widths << 35;
    }
    if (run.humidity) {
        title += QStringLiteral("   MaxH%  MinH%  AvgH%");
        widths << 35 << 35 << 35;
    }

    QStringList rows;
    for (const loggerStruct *logger : run.participants) {
        // A logger left out here takes no number, as the number counts the rows printed: if the
        // second of three is skipped, the third is 3 in the legend but 2 here.
        if (logger->dataY.isEmpty() || logger->dataY.first().isEmpty())
            continue;
        multiStatStruct stat;
        stat.serial = logger->serialNumber;
        const ReadingFigures::Figures temp = RecordFigures::Of(*logger, 0, celsius, settings.mktActivationEvergy);
        stat.minTemp = temp.lowest;
        stat.maxTemp = temp.highest;
        stat.sampleCount = int(temp.count);
        if (temp.count > 0) {
            stat.avgTemp = temp.average;
            if (withMkt)
                stat.mktTemp = temp.meanKinetic;
            stat.isHotTemp = Marked(run.hotTemp, stat.serial, stat.maxTemp);
            stat.isColdTemp = Marked(run.coldTemp, stat.serial, stat.minTemp);
        }
        ReadingFigures::Figures hum;
        // The humidity figures are worked out only for a logger that shows the channel; no mean
        // kinetic value is taken from them.
        if (run.humidity && MultiLogger::ShowsHumidity(*logger))
            hum = RecordFigures::Of(*logger, 1, celsius, 0, false);
        if (hum.count > 0) {
            stat.minHum = hum.lowest;
            stat.maxHum = hum.highest;
            stat.avgHum = hum.average;
            stat.sampleCount = int(hum.count);
            stat.isHighHum = Marked(run.highHum, stat.serial, stat.maxHum);
            stat.isLowHum = Marked(run.lowHum, stat.serial, stat.minHum);
        }

        // A channel without a usable reading leaves its cells empty.
        QStringList cells{QString::number(rows.size() + 1),
                          CellText(MultiLogger::Name(*logger, run.labelByDescription))};
        if (run.temperature) {
            const bool any = temp.count > 0;
            // Red marks the report's highest reading and blue its lowest, in bold. An empty string
            // still takes its place, so later columns do not shift.
            cells << (any ? ValueCell(stat.maxTemp, stat.isHotTemp ? "[B][RGB1.0,0.0,0.0]" : "") : QString())
                  << (any ? ValueCell(stat.minTemp, stat.isColdTemp ? "[B][RGB0.0,0.0,1.0]" : "") : QString())
                  << (any ? ValueCell(stat.avgTemp) : QString());
            if (withMkt)
                // No MKT without one reading above absolute zero: left empty.
                cells << (any && std::isfinite(stat.mktTemp) ? ValueCell(stat.mktTemp) : QString());
        }
        if (run.humidity) {
            const bool any = hum.count > 0;
            cells << (any ? ValueCell(stat.maxHum, stat.isHighHum ? "[B][RGB1.0,0.0,0.0]" : "") : QString())
                  << (any ? ValueCell(stat.minHum, stat.isLowHum ? "[B][RGB0.0,0.0,1.0]" : "") : QString())
                  << (any ? ValueCell(stat.avgHum) : QString());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    // 150 rows make boxes of 67, 67 and 16, placed side by side as far as the page width allows.
    DrawMultiListPages(title, widths, rows, kStatisticsRows, true);
}
