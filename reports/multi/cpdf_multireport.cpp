// CPdf: the report over several q4LcdMu loggers of a mapping study. On the
// loggers' common time axis a temperature page and a humidity page (by the
// first logger's channels) show the cycle, the hot and cold spots and the
// combined graph between the envelopes of all loggers; the legend, statistics
// and data pages follow. The loggers, their drivers and headers are only read.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/recordcopy.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "reports/multi/multilogger.h"
#include "shared/loggerstruct.h"

#include <QDebug>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace q4LcdMuHeader;

namespace {

// Rows of the spots box, hot and cold together.
constexpr int kSpotRows = 9;

// The series of the channel (0 temperature, 1 humidity) of a logger that shows
// it; null otherwise.
const QList<double> *ShownSeries(const loggerStruct &logger, int channel)
{
    const bool shown = channel == 0 ? MultiLogger::ShowsTemperature(logger) : MultiLogger::ShowsHumidity(logger);
    return shown && channel < logger.dataY.size() ? &logger.dataY.at(channel) : nullptr;
}

// Cycle start and end: English month words, the year first in Japanese.
QString CycleTime(const QDateTime &t, bool japanese)
{
    return QLocale::c().toString(t, japanese ? QStringLiteral("yyyy-MMM-dd hh:mm:ss")
                                             : QStringLiteral("dd-MMM-yyyy hh:mm:ss"));
}

// "hh:mm:ss", from a day on "<days>d hh:mm:ss" with the days unpadded.
QString CycleDuration(qint64 seconds)
{
    const qint64 days = seconds / 86400;
    const QString time = QTime(0, 0).addSecs(int(seconds - 86400 * days)).toString(QStringLiteral("hh:mm:ss"));
    return days <= 0 ? time : QStringLiteral("%1d %2").arg(days).arg(time);
}

// A spot value as the series holds it, two decimals with its sign. From the
// double: a count of hundredths in 16 bits wraps below -327.68.
QString SpotValue(double value)
{
    return QString::asprintf("+%3.2f", value).replace(QLatin1String("+-"), QLatin1String("-"));
}

// A copy of a logger whose only readings are the envelope of the channel, at
// the axis points; the copy shares the logger's driver.
loggerStruct EnvelopeRecord(const loggerStruct &logger, int channel, const QList<double> &values,
                            const QList<double> &axisSeconds)
{
    loggerStruct record = logger;
    record.dataY = QList<QList<double>>(qMax(record.dataY.size(), channel + 1));
    record.dataY[channel] = values;
    record.dataX = {axisSeconds};
    return record;
}

// The graph's time window: the earliest header start clock and the latest
// last reading of the loggers (a logger with fewer than two readings ends at
// its start). Clocks that form no date take no part.
void CycleWindow(const multiReportRun &run, QDateTime *start, QDateTime *end)
{
    // A logger without readings has no part in the cycle, unless none has any.
    const bool anyReadings = std::any_of(run.participants.cbegin(), run.participants.cend(),
                                         [](const loggerStruct *l) { return MultiLogger::HasReadings(*l); });
    for (const loggerStruct *logger : run.participants) {
        if (anyReadings && !MultiLogger::HasReadings(*logger))
            continue;
        const QDateTime s = logger->m_q4LcdMu->RecordedFirst();
        if (!s.isValid())
            continue;
        const qint64 n = RecordCopy::ReadingCount(*logger);
        const QDateTime e = n >= 2 ? s.addSecs((n - 1) * qint64(logger->samplingInterval)) : s;
        if (!start->isValid() || s < *start)
            *start = s;
        if (!end->isValid() || e > *end)
            *end = e;
    }
}

}  // namespace

namespace MultiLogger {

bool FindSpots(const multiReportRun &run, int channel, bool celsius, double *gmin, double *gmax,
               QList<spotStruct> *hot, QList<spotStruct> *cold)
{
    *gmin = 1e9;
    *gmax = -1e9;
    bool any = false;
    for (const loggerStruct *logger : run.participants) {
        if (const QList<double> *values = ShownSeries(*logger, channel)) {
            for (double v : values->first(RecordCopy::ReadingCount(*logger, channel))) {
                if (!Usable(v, channel, celsius, FaultMark(*logger)))
                    continue;
                *gmin = any ? qMin(*gmin, v) : v;
                *gmax = any ? qMax(*gmax, v) : v;
                any = true;
            }
        }
    }
    if (!any)
        return false;
    QSet<QString> hotSerials, coldSerials;
    for (const loggerStruct *logger : run.participants) {
        const QList<double> *values = ShownSeries(*logger, channel);
        if (!values)
            continue;
        // Whether this logger's serial is in a list already: asked once per logger.
        bool hotHeld = false, coldHeld = false;
        auto keeps = [&logger](const QList<spotStruct> *list, const QSet<QString> &serials, bool *held) {
            if (list->size() < kSpotRows)
                return true;
            *held = *held || serials.contains(logger->serialNumber);
            return !*held;
        };
        const QString label = run.labelByDescription ? DescriptionTag(logger->description) : QString();
        const qsizetype readings = RecordCopy::ReadingCount(*logger, channel);
        for (qsizetype j = 0; j < readings; ++j) {
            const double v = values->at(j);
            if (!Usable(v, channel, celsius, FaultMark(*logger)))
                continue;
            const bool toCold = SameValue(v, *gmin) && keeps(cold, coldSerials, &coldHeld);
            const bool toHot = SameValue(v, *gmax) && keeps(hot, hotSerials, &hotHeld);
            if (!toCold && !toHot)
                continue;
            const spotStruct spot{logger->serialNumber, label, v,
                                  logger->startTime.addSecs(qint64(j) * qint64(logger->samplingInterval))};
            if (toCold) {
                cold->append(spot);
                coldSerials.insert(spot.serial);
                coldHeld = true;
            }
            if (toHot) {
                hot->append(spot);
                hotSerials.insert(spot.serial);
                hotHeld = true;
            }
        }
    }
    return true;
}

void EnvelopeRecords(const multiReportRun &run, int channel, bool celsius, loggerStruct *lower, loggerStruct *upper)
{
    QList<const QList<double> *> series;
    for (const loggerStruct *logger : run.participants)
        series << ShownSeries(*logger, channel);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int points = run.timeline.times.size();
    QList<double> low(points, nan), high(points, nan), axisSeconds(points);
    // The axis points lie a whole step apart from its start.
    const qint64 startSecs = points > 0 ? run.timeline.start.toSecsSinceEpoch() : 0;
    for (int k = 0; k < points; ++k) {
        axisSeconds[k] = double(startSecs + qint64(k) * run.timeline.stepSec);
        for (int i = 0; i < series.size(); ++i) {
            const qint32 index = run.timeline.indexByLogger.at(i).at(k);
            if (!series.at(i) || index < 0 || index >= series.at(i)->size())
                continue;
            const double v = series.at(i)->at(index);
            if (!Usable(v, channel, celsius, FaultMark(*run.participants.at(i))))
                continue;
            // NaN compares false: the first usable reading starts both.
            if (!(v >= low.at(k)))
                low[k] = v;
            if (!(v <= high.at(k)))
                high[k] = v;
        }
    }
    const loggerStruct *first = Leading(run.participants, channel);
    if (!first)
        return;
    const loggerStruct *second = first;
    for (qsizetype i = run.participants.indexOf(first) + 1; i < run.participants.size(); ++i) {
        const loggerStruct *other = run.participants.at(i);
        if (HasReadings(*other) && ShownSeries(*other, channel)) {
            second = other;
            break;
        }
    }
    *lower = EnvelopeRecord(*first, channel, low, axisSeconds);
    *upper = EnvelopeRecord(*second, channel, high, axisSeconds);
}

QString TwinPath(const QString &reportPath)
{
    if (reportPath.endsWith(QLatin1String(".pdf")))
        return reportPath.left(reportPath.size() - 4) + QStringLiteral(".csv");
    return reportPath + QStringLiteral(".csv");
}

QString DatasetName(const QString &reportPath)
{
    QString name = TwinPath(reportPath);
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')}) {
        const qsizetype at = name.lastIndexOf(separator);
        if (at >= 1)
            name = name.mid(at + 1);
    }
    return name;
}

}  // namespace MultiLogger

bool CPdf::Create_q4LcdMuFullMultiPdf(const QList<int> *selectedRows, const QList<loggerStruct> *loggers,
                                      const QString &path, bool labelByDescription)
{
    m_reportError.clear();
    if (!m_mainApp)
        return false;
    multiReportRun run;
    run.participants = MultiLogger::Participants(selectedRows, loggers);
    run.labelByDescription = labelByDescription;
    if (run.participants.isEmpty()) {
        m_reportError = tr("None of the selected loggers is a q4LcdMu logger that can be read.");
        return false;
    }
    // The first logger with readings decides the pages, and its header fills the
    // specification box and the footers: one without readings decides nothing.
    const loggerStruct &first = *MultiLogger::Leading(run.participants, -1);
    const Cq4LcdMu *d = first.m_q4LcdMu;
    run.temperature = first.showChannel1 != 0;
    run.humidity = first.showChannel2 == 1 && MultiLogger::HumidityFitted(first);
    if (!run.temperature && !run.humidity) {
        qWarning() << "Create_q4LcdMuFullMultiPdf: No sensors enabled for display";
        m_reportError = tr("The first selected logger shows neither temperature nor humidity: the report would "
                           "have no page.");
        return false;
    }
    if (!BuildAlignedTimeline(run.participants, &run.timeline)) {
        bool anyStart = false;
        for (const loggerStruct *logger : run.participants)
            anyStart = anyStart || logger->startTime.isValid();
        const char *why = QT_TR_NOOP("the recordings lie too far apart for one time axis");
        if (first.samplingInterval == 0)
            why = QT_TR_NOOP("the first logger's sampling interval is 0");
        else if (!anyStart)
            why = QT_TR_NOOP("no logger has a start time");
        qWarning().noquote() << "Create_q4LcdMuFullMultiPdf: no common time axis:" << why;
        m_reportError = tr("The selected loggers have no common time axis: %1.").arg(tr(why));
        return false;
    }
    if (!OpenReportFrame(reportWriter::MultiLogger)) {
        DiscardFrame();
        m_reportError = tr("The PDF document could not be started.");
        return false;
    }

    const settingStruct &settings = m_mainApp->m_settings;
    const bool celsius = settings.modeCelsius;
    const bool japanese = Language() == 9;
    const QString dataset = MultiLogger::DatasetName(path);
    const QString model = d->Text(strModel, strModelLength);
    const quint16 sensors = d->U16(intTemp + sensorKind);

    // The cycle's rows are the same on both pages.
    const QString S1 = QStringLiteral("\t|\t"), S2 = QStringLiteral("\t\t|\t"), S3 = QStringLiteral("\t\t\t|\t");
    const QDateTime cycleEnd = run.timeline.times.last();
    QStringList specification;
    specification << Shown(QT_TR_NOOP("Device Name:")) + S2 + CellText(model);
    specification << Shown(QT_TR_NOOP("Software Version:")) + S1
                         + QStringLiteral("%1").arg(QStringLiteral(VEXLO_VERSION));
    specification << Shown(QT_TR_NOOP("Sampling Rate:")) + S2 + FormatDateTimeToString(DurationOf(d->U32(interval)));
    specification << Shown(QT_TR_NOOP("Cycle start:")) + S3 + CycleTime(run.timeline.start, japanese);
    specification << Shown(QT_TR_NOOP("Cycle end:")) + S3 + CycleTime(cycleEnd, japanese);
    specification << Shown(QT_TR_NOOP("Duration cycle:")) + QStringLiteral(" | ")
                         + CycleDuration(run.timeline.start.secsTo(cycleEnd));
    specification << Shown(QT_TR_NOOP("# Loggers:")) + S3 + QStringLiteral("%1").arg(run.participants.size());

    for (const int channel : {0, 1}) {
        const bool humidity = channel == 1;
        if (!(humidity ? run.humidity : run.temperature))
            continue;
        if (!AddReportPage(humidity))
            continue;
        const int W = m_width;
        const int H = m_height;

        DrawGroupBox(135, H - 40, 215, 90, Shown(QT_TR_NOOP("Specification & Configuration")), specification, 100, 0, 0,
                     0, 18);

        // --- spots ---
        double gmin = 0, gmax = 0;
        QList<spotStruct> *hot = humidity ? &run.highHum : &run.hotTemp;
        QList<spotStruct> *cold = humidity ? &run.lowHum : &run.coldTemp;
        QStringList rows;
        if (MultiLogger::FindSpots(run, channel, celsius, &gmin, &gmax, hot, cold)) {
            auto row = [&](const spotStruct &spot, bool isHot) {
                const QString tag = isHot ? QStringLiteral("[RGB1.0,0.0,0.0]") : QStringLiteral("[RGB0.0,0.0,1.0]");
                const QString separator = QStringLiteral(" | ") + tag;
                const QString value = SpotValue(isHot ? gmax : gmin) + (humidity ? QStringLiteral("%") : m_unit);
                return (isHot ? Shown(QT_TR_NOOP("[RGB1.0,0.0,0.0]Highest:"))
                              : Shown(QT_TR_NOOP("[RGB0.0,0.0,1.0]Lowest:")))
                       + separator + CellText(labelByDescription ? spot.label : spot.serial) + separator + value
                       + separator + QLocale::c().toString(spot.time, QStringLiteral("dd-MMM-yyyy hh:mm:ss"));
            };
            for (int k = 0; k < hot->size() && rows.size() < kSpotRows; ++k)
                rows << row(hot->at(k), true);
            for (int k = 0; k < cold->size() && rows.size() < kSpotRows; ++k)
                rows << row(cold->at(k), false);
        }
        DrawGroupBox(W - 285, H - 40, 250, 90,
                     humidity ? Shown(QT_TR_NOOP("High & Low spots")) : Shown(QT_TR_NOOP("Hot & Cold spots")), rows, 50,
                     45, 50, 0, 18);

        // --- graph between the envelopes, over the cycle's window ---
        if (!humidity || run.temperature) {
            run.windowStart = run.windowEnd = QDateTime();
            CycleWindow(run, &run.windowStart, &run.windowEnd);
        } else {
            const Cq4LcdMu *own = MultiLogger::Leading(run.participants, channel)->m_q4LcdMu;
            run.windowStart = own->RecordedFirst();
            run.windowEnd = own->RecordedLast();
        }
        loggerStruct lower, upper;
        MultiLogger::EnvelopeRecords(run, channel, celsius, &lower, &upper);
        DrawGraphBox_q4LcdMuFullMulti(run, &lower, &upper, 35, H - 140, W - 70, 430,
                                      Shown(QT_TR_NOOP("Dataset:")) + dataset, 650, channel);

        // --- footer: the accuracy text, then the traceability line without a link ---
        reportFooter footer;
        footer.accuracy = Q4LcdMuAccuracyText(sensors, humidity, model);
        DrawReportFooter(footer, humidity);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        ShowTextAt(
            m_fontRegular, 7, 39, 40 - 2 * m_sizeRegular,
            FooterShown(QT_TR_NOOP("The reference equipment used is traceable to National Institute of Standards and "
                                   "Technology.")));
    }

    if (settings.pdfstatus & PdfStatus::LegendTable)
        DrawMultiLegendPages(run);
    DrawMultiStatisticsPages(run);
    if (settings.pdfstatus & PdfStatus::DataPages)
        AddDataTableMulti_q4LcdMu(run);
    return CloseReportFrame(path);
}
