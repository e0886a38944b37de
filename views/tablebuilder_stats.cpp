// CTableBuilder: the rows of the statistics section and of the statistics
// table beside the graph.
#include "views/tablebuilder.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/recordfigures.h"
#include "reports/engine/cpdf.h"
#include "views/tablelogger.h"

#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace {
// The header's statistics of a channel are shown only where the reports print
// them: a recording or range without readings keeps the alarm pass's start
// values there (maximum below minimum), which no page shows.
bool FirstCounted(const CTableLogger &l)
{
    return CPdf::StatisticsCounted(l.SampleCount(), l.S16(l.layout.statMax), l.S16(l.layout.statMin));
}

// A second channel's block of minimum, average and maximum (2 bytes apart);
// light is counted unsigned.
bool BlockCounted(const CTableLogger &l, int block, bool unsignedValues)
{
    if (block < 0)
        return false;
    const int minimum = unsignedValues ? l.U16(block) : l.S16(block);
    const int maximum = unsignedValues ? l.U16(block + 4) : l.S16(block + 4);
    return CPdf::StatisticsCounted(l.SampleCount(), maximum, minimum);
}

// The header's mean kinetic temperature field, in hundredths of a degree
// Celsius; false where the pages leave the figure blank.
bool MeanKinetic(const CTableLogger &l, qint16 *hundredths)
{
    *hundredths = l.S16(l.layout.statMkt);
    return FirstCounted(l) && CPdf::MeanKineticCounted(*hundredths);
}
}  // namespace

QList<specStruct> CTableBuilder::StatisticsRows(const QList<const loggerStruct *> &records) const
{
    const tableLoggerList loggers = ReadTableLoggers(records);
    if (loggers.empty())
        return {};
    CPdf pdf(m_mainApp);
    const CTableLogger &first = *loggers.front();
    const auto light = [&](qint16 v) { return pdf.FormatLightToString(v) + m_unitLux; };

    QList<specStruct> rows;
    const auto addRow = [&](const QString &label, const auto &value) {
        return AppendSectionRow(&rows, label, loggers, value);
    };
    const auto samples = [](const CTableLogger &l) { return l.SampleCount(); };

    if (first.Present()) {
        const char *labels[4] = {QT_TR_NOOP("Maximum Temperature:"), QT_TR_NOOP("Minimum Temperature:"),
                                 QT_TR_NOOP("Average Temperature:"), QT_TR_NOOP("Mean Kinetic Temperature:")};
        bool anySecond = false;
        bool anyThird = false;
        for (const auto &logger : loggers) {
            anySecond = anySecond || (logger->Present() && logger->Second() != CTableLogger::Channel::None
                                      && logger->Second() != CTableLogger::Channel::External);
            anyThird = anyThird || (logger->Present() && logger->Third() == CTableLogger::Channel::Light);
        }
        // The figures of the readings the document holds, as every page and
        // report shows them; blank where the header counts no statistics.
        const settingStruct &settings = m_mainApp->m_settings;
        const auto figureText = [&](const ReadingFigures::Figures &f, int r, const QString &unit) {
            const double values[4] = {f.highest, f.lowest, f.average, f.meanKinetic};
            const QString text = ReadingFigures::SignedText(values[r]);
            return text.isEmpty() ? text : text + unit;
        };
        // Each logger's series is read once for all of its rows.
        std::map<std::tuple<const loggerStruct *, int, bool>, ReadingFigures::Figures> figures;
        const auto figuresOf = [&](const CTableLogger &l, int series, bool temperature) -> const ReadingFigures::Figures & {
            const auto key = std::make_tuple(l.record, series, temperature);
            auto found = figures.find(key);
            if (found == figures.end())
                found = figures.emplace(key, RecordFigures::Of(*l.record, series, settings.modeCelsius,
                                                               settings.mktActivationEvergy, temperature))
                            .first;
            return found->second;
        };
        // The light readings in view (series 1, or 2 beside humidity) in whole
        // lux, the average rounded once; blank without a reading.
        const auto lightText = [&](const CTableLogger &l, int series, int r) {
            const ReadingFigures::Figures &f = figuresOf(l, series, false);
            if (f.count == 0)
                return QString();
            const double values[3] = {f.highest, f.lowest, f.average};
            return light(qint16(quint16(std::lround(values[r]))));
        };
        for (int r = 0; r < 4; ++r) {
            const int at = addRow(tr(labels[r]), [&](const CTableLogger &l) {
                qint16 kinetic = 0;
                if (!FirstCounted(l) || (r == 3 && !MeanKinetic(l, &kinetic)))
                    return QString();
                return figureText(figuresOf(l, 0, true), r, m_unitDegree);
            });
            specStruct *spec = &rows[at];
            if (!anySecond)
                continue;
            for (const auto &logger : loggers) {
                const CTableLogger &l = *logger;
                QString text;
                switch (l.Present() ? l.Second() : CTableLogger::Channel::None) {
                case CTableLogger::Channel::Ambient:
                    if (BlockCounted(l, l.layout.stat2, false)
                        && (r < 3 || CPdf::MeanKineticCounted(l.S16(l.layout.stat2 + 6))))
                        text = figureText(figuresOf(l, 1, true), r, m_unitDegree);
                    break;
                case CTableLogger::Channel::Humidity:
                    if (r < 3) {
                        const int block = l.layout.humStat >= 0 ? l.layout.humStat : l.layout.stat2;
                        if (BlockCounted(l, block, false))
                            text = figureText(figuresOf(l, 1, false), r, m_unitPercent);
                    }
                    break;
                case CTableLogger::Channel::Light:
                    if (r < 3)
                        text = lightText(l, 1, r);
                    break;
                default:
                    break;
                }
                spec->values2 << text;
                // A logger with humidity and light shows its light in a third column.
                const bool light3 = anyThird && l.Present() && l.Third() == CTableLogger::Channel::Light;
                if (anyThird)
                    spec->values3 << (light3 && r < 3 ? lightText(l, 2, r) : QString());
            }
        }
        addRow(tr("Active Bookmarks:"), [](const CTableLogger &l) { return QString::number(l.U8(l.layout.bookmarks)); });
        addRow(tr("Started by:"), [&](const CTableLogger &l) {
            const QString words[3] = {tr("Manual"), tr("Start timer"), tr("Temperature")};
            QString text;
            for (int b = 0; b < 3; ++b) {
                if (!l.StatusBit(21 + b))
                    continue;
                text = words[b];
                if (l.layout.startedByFirstBit)
                    break;
            }
            return text;
        });
        addRow(tr("Stopped by:"), [&](const CTableLogger &l) {
            if (l.StatusBit(16) && l.StatusBit(17))
                return tr("Low batt.");
            if (l.StatusBit(16))
                return tr("Manual");
            if (l.StatusBit(19))
                return tr("Memory full");
            if (l.StatusBit(17))
                return tr("#Records reached");
            if (l.StatusBit(20))
                return tr("Reset");
            if (l.StatusBit(18))
                return tr("Stop  timer");
            return QString();
        });
        addRow(tr("Status:"), [&](const CTableLogger &l) {
            if (l.StatusBit(5))
                return tr("Ready");
            if (l.StatusBit(7))
                return tr("In start delay");
            if (l.StatusBit(0))
                return tr("Recording");
            if (l.StatusBit(6))
                return tr("Stopped");
            return QString();
        });
        addRow(tr("Trip Duration:"), [&](const CTableLogger &l) {
            const qint64 n = samples(l);
            if (l.RecordCountField() == 0 || n < 1)
                return QString();
            // Durations run from the first sample to the last, as in the reports.
            return CPdf::DurationText((n - 1) * l.Interval());
        });
        // Time within specification of one channel: its samples less those
        // counted outside any of its levels (unsigned counters).
        const auto withinSpec = [&](const CTableLogger &l, const tableAlarmBlock &block) {
            if (l.RecordCountField() == 0)
                return QString();
            qint64 counters[4] = {};
            for (int k = 0; k < 4; ++k)
                counters[k] = l.U16(block.counters + 2 * k);
            qint64 n = samples(l) - CPdf::OffSpecRecords(counters) - 1;
            if (l.ChannelsPerRecord() == 0 || n < 1)
                n = 0;
            return CPdf::DurationText(n * l.Interval());
        };
        const int within = addRow(tr("Time within Specifications:"),
                                  [&](const CTableLogger &l) { return withinSpec(l, l.layout.alarm[0]); });
        // A humidity or ambient channel has its own counters and its own time.
        if (anySecond) {
            for (const auto &logger : loggers) {
                const CTableLogger &l = *logger;
                const CTableLogger::Channel second = l.Present() ? l.Second() : CTableLogger::Channel::None;
                const tableAlarmBlock &block = l.layout.alarm[1];
                const bool own = (second == CTableLogger::Channel::Humidity || second == CTableLogger::Channel::Ambient)
                                 && block.Present();
                rows[within].values2 << (own ? withinSpec(l, block) : QString());
            }
        }
        addRow(tr("Started Time:"), [](const CTableLogger &l) {
            const QDateTime start = l.RecordingStart(l.SampleCount());
            return l.RecordCountField() != 0 && start.isValid() ? start.toString(QStringLiteral("dd/MM/yy hh:mm:ss"))
                                                                : QString();
        });
        addRow(tr("Stopped Time:"), [](const CTableLogger &l) {
            // Shown only where the logger kept a readable stop clock.
            const bool shown = l.RecordCountField() != 0 && (!l.layout.stopTimeNeedsStoppedBit || l.StatusBit(6))
                               && l.Clock(l.layout.stopClock).isValid();
            return shown ? l.RecordingStop(l.SampleCount()).toString(QStringLiteral("dd/MM/yy hh:mm:ss")) : QString();
        });
        addRow(tr("Memory Used:"), [](const CTableLogger &l) {
            const int count = l.RecordCountField(), capacity = l.U16(l.layout.capacity);
            return QString::asprintf("%d%% %d/%d", capacity ? count * 100 / capacity : 0, count, capacity);
        });
        // A document that was never downloaded, or whose data file keeps no
        // plausible download time, has none to show: the cell stays empty
        // rather than giving the time of this build as a download.
        addRow(tr("Downloaded at:"), [](const CTableLogger &l) {
            const QDateTime time = l.driver->DownloadTime();
            if (!time.isValid() || time.date().year() < 2001 || time.date().year() > 2049)
                return QString();
            return time.toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        });
        if (first.layout.hasF0) {
            addRow(tr("F0:"), [this](const CTableLogger &l) {
                if (!l.layout.hasF0)
                    return QString();
                const double f0 = RecordFigures::F0Seconds(*l.record, m_mainApp->m_settings.modeCelsius);
                return QString::asprintf("+%7.4f", f0 / 60.0)
                           .replace(QLatin1String("+-"), QLatin1String("-"))
                           .remove(QLatin1Char(' '))
                    + tr(" min");
            });
        }
        if (first.layout.probeSerial >= 0) {
            addRow(tr("Sensor Serial:"), [](const CTableLogger &l) {
                return l.layout.probeSerial < 0 ? QString()
                                                : QString::asprintf("%08X%08X", l.U32(l.layout.probeSerial),
                                                                    l.U32(l.layout.probeSerial + 4));
            });
            const auto date = [](const CTableLogger &l, int offset) {
                return offset < 0 ? QString()
                                  : QString::asprintf("%02d/%02d/20%02d", l.U8(offset), l.U8(offset + 1), l.U8(offset + 2));
            };
            addRow(tr("Calibration Date:"), [&](const CTableLogger &l) { return date(l, l.layout.calDate); });
            addRow(tr("Calibration Due:"), [&](const CTableLogger &l) { return date(l, l.layout.calDueStat); });
            addRow(tr("Odometer:"), [&](const CTableLogger &l) {
                return l.layout.odometer < 0 ? QString() : pdf.FormatDelay(qint32(l.U32(l.layout.odometer)), 60);
            });
        }
    }
    return rows;
}

graphStatTableStruct CTableBuilder::GraphStatistics(const QList<int> *selected) const
{
    graphStatTableStruct table;
    if (!m_mainApp || !m_mainApp->m_settings.showStatisticsTable || m_mainApp->m_loggers.isEmpty())
        return table;
    const QList<const loggerStruct *> records = Selection(selected);
    CPdf pdf(m_mainApp);
    // Several loggers: each one's whole readings (the graph works out a view
    // for one logger alone).
    const bool several = records.size() > 1;
    // The unit of the values shown now, also before the next rebuild of the data table.
    const QString unitDegree = pdf.m_unit;
    table.unitDegree = unitDegree;

    // One entry per selection entry: the number, or NaN where the logger has none.
    struct cellValues {
        double v[2][4];
    };
    QList<cellValues> cells;
    const double none = qQNaN();
    const CTableLogger firstLogger(records.isEmpty() ? nullptr : records.first());
    if (firstLogger.Present()) {
        for (const loggerStruct *record : records) {
            const CTableLogger l(record);
            cellValues c;
            std::fill(&c.v[0][0], &c.v[0][0] + 8, none);
            // A logger without readings keeps its row, with empty cells; the
            // others are shown all the same.
            if (record->recordCount == 0 || record->dataY.value(0).isEmpty()) {
                cells.append(c);
                continue;
            }
            const auto at = [&](int series, int index) {
                const QList<double> &values = record->dataY.value(series);
                return index >= 0 && index < values.size() ? values.at(index) : none;
            };
            const auto second = l.Present() ? l.Second() : CTableLogger::Channel::None;
            const bool hasSecond = second == CTableLogger::Channel::Ambient || second == CTableLogger::Channel::Humidity;
            const settingStruct &settings = m_mainApp->m_settings;
            // The table is filled again on every move of the pointer over the
            // graph: the whole series is read only where it is shown.
            std::optional<ReadingFigures::Figures> wholeFigures;
            const auto whole = [&]() -> const ReadingFigures::Figures & {
                if (!wholeFigures)
                    wholeFigures = RecordFigures::Of(*record, 0, settings.modeCelsius, settings.mktActivationEvergy);
                return *wholeFigures;
            };
            if (several && l.Present() && l.layout.statsTableFromHeader) {
                // The figures of the readings each logger holds.
                if (FirstCounted(l)) {
                    c.v[0][0] = whole().highest;
                    c.v[0][1] = whole().lowest;
                    c.v[0][2] = whole().average;
                }
                if (hasSecond && BlockCounted(l, l.layout.stat2, false)) {
                    const ReadingFigures::Figures f2 =
                        RecordFigures::Of(*record, 1, settings.modeCelsius, settings.mktActivationEvergy,
                                          second == CTableLogger::Channel::Ambient);
                    c.v[1][0] = f2.highest;
                    c.v[1][1] = f2.lowest;
                    c.v[1][2] = f2.average;
                }
            } else if (l.Present()) {
                // The figures of the readings in view. A view without samples
                // has no extremes and no average.
                if (record->maxSampleIndex1 != -1) {
                    c.v[0][0] = at(0, record->maxSampleIndex1);
                    c.v[0][1] = at(0, record->minSampleIndex1);
                    c.v[0][2] = record->avgValue1;
                }
                if (hasSecond && record->maxSampleIndex2 != -1 && record->minSampleIndex2 != -1) {
                    c.v[1][0] = at(1, record->maxSampleIndex2);
                    c.v[1][1] = at(1, record->minSampleIndex2);
                    c.v[1][2] = record->avgValue2;
                }
            }
            // The view's mean kinetic temperature where the graph worked one
            // out, else the whole series' (the graph shows it whole).
            qint16 kinetic = 0;
            if (l.Present() && MeanKinetic(l, &kinetic))
                c.v[0][3] = !several && std::isfinite(record->mktValue1) ? record->mktValue1 : whole().meanKinetic;
            cells.append(c);
        }
    }
    table.outcome = graphStatTableStruct::Outcome::Filled;
    // The rows the exports read, texts with their unit.
    const char *labels[4] = {QT_TR_NOOP("Maximum Temperature:"), QT_TR_NOOP("Minimum Temperature:"),
                             QT_TR_NOOP("Average Temperature:"), QT_TR_NOOP("Mean Kinetic Temperature:")};
    const auto number = [&](double v) {
        if (several && firstLogger.layout.statsTableFromHeader)
            return ReadingFigures::SignedText(v);
        return ReadingFigures::Text(v);
    };
    QList<bool> ambientRow;
    for (const loggerStruct *record : records)
        ambientRow << (CTableLogger(record).Second() == CTableLogger::Channel::Ambient);
    if (!cells.isEmpty()) {
        for (int r = 0; r < 4; ++r) {
            specStruct spec;
            spec.label = tr(labels[r]);
            for (int k = 0; k < cells.size(); ++k) {
                const double v1 = cells.at(k).v[0][r], v2 = cells.at(k).v[1][r];
                spec.values << (qIsNaN(v1) ? QString() : number(v1) + unitDegree);
                if (r < 3 && !qIsNaN(v2))
                    spec.values2 << number(v2) + (ambientRow.at(k) ? unitDegree : m_unitPercent);
                table.lists[0][r] << v1;
                table.lists[1][r] << v2;
            }
            table.rows.append(spec);
        }
    }

    // Second-group titles follow the last logger (or, with no selection, the first loaded).
    const loggerStruct *titleLogger = records.isEmpty() ? &m_mainApp->m_loggers.first() : records.last();
    const bool ambientTitles = CTableLogger(titleLogger).Second() == CTableLogger::Channel::Ambient;
    const QString unit2 = ambientTitles ? unitDegree : m_unitPercent;
    const QString t2 = ambientTitles ? QStringLiteral("T.") : QStringLiteral("H.");
    table.titles = QStringList{QStringLiteral("#"), QStringLiteral("Max.T.") + unitDegree,
                               QStringLiteral("Min.T.") + unitDegree, QStringLiteral("Avg.T.") + unitDegree,
                               QStringLiteral("MKT") + unitDegree, QStringLiteral("Max.") + t2 + unit2,
                               QStringLiteral("Min.") + t2 + unit2, QStringLiteral("Avg.") + t2 + unit2};

    // Highest maximum and lowest minimum per group; a tie keeps the earlier row.
    double highest[2] = {-10000, -10000}, lowest[2] = {10000, 10000};
    for (int k = 0; k < cells.size(); ++k) {
        for (int g = 0; g < 2; ++g) {
            // Compared as printed: values that print alike tie.
            const auto shown = [&](double v) { return qIsNaN(v) ? v : number(v).toDouble(); };
            const double max = shown(cells.at(k).v[g][0]), min = shown(cells.at(k).v[g][1]);
            if (!qIsNaN(max) && max > highest[g]) {
                highest[g] = max;
                table.maxRow[g] = k;
            }
            if (!qIsNaN(min) && min < lowest[g]) {
                lowest[g] = min;
                table.minRow[g] = k;
            }
        }
    }
    for (int k = 0; k < records.size(); ++k) {
        table.serials << records.at(k)->serialNumber;
        QList<QString> texts;
        if (k < cells.size()) {
            for (int g = 0; g < 2; ++g) {
                for (int s = 0; s < (g == 0 ? 4 : 3); ++s) {
                    const double v = cells.at(k).v[g][s];
                    texts << (qIsNaN(v) ? QString() : number(v));
                }
            }
        }
        table.cells << texts;
    }
    return table;
}
