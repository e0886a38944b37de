// CTableBuilder: the data section's rows: channel rows per logger and combined
// rows over the selection.
#include "views/tablebuilder.h"

#include "app/cmainapp.h"
#include "loggers/common/modelrules.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "views/celltext.h"
#include "views/plotrules.h"
#include "views/tablelogger.h"

#include <QTimeZone>

#include <climits>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include <cmath>

namespace {

const QString Placeholder = QStringLiteral("  -  ");
const QColor Black(Qt::black);

// Elapsed times count from 2000-01-01 00:00 UTC: no hour is lost or added at a
// change to or from daylight-saving time.
QDateTime ElapsedBase()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

// Wall-clock times of a run of records in the zone of their start time. The
// zone's offset is looked up once per stretch between two of its transitions, not
// at every record: a local-time conversion per record costs more than the rest of
// the row.
class RecordTimes
{
public:
    explicit RecordTimes(const QDateTime &start) : m_start(start)
    {
        switch (start.timeSpec()) {
        case Qt::LocalTime:
            m_zone = Clock::SystemZone();
            break;
        case Qt::TimeZone:
            m_zone = start.timeZone();
            break;
        default:
            m_fixed = true;
            m_offset = start.offsetFromUtc();
            break;
        }
        m_startMs = start.toMSecsSinceEpoch();
    }

    QDateTime AfterSeconds(qint64 seconds)
    {
        if (!m_start.isValid())
            return QDateTime();
        const qint64 ms = m_startMs + seconds * 1000;
        if (!m_fixed && (ms < m_from || ms >= m_to)) {
            const QDateTime utc = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            m_offset = m_zone.offsetFromUtc(utc);
            const QTimeZone::OffsetData next = m_zone.nextTransition(utc);
            const QTimeZone::OffsetData previous = m_zone.previousTransition(utc.addMSecs(1));
            m_from = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : LLONG_MIN;
            m_to = next.atUtc.isValid() ? next.atUtc.toMSecsSinceEpoch() : LLONG_MAX;
        }
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, m_offset);
    }

private:
    QDateTime m_start;
    QTimeZone m_zone;
    bool m_fixed = false;
    int m_offset = 0;
    qint64 m_startMs = 0;
    qint64 m_from = 0;
    qint64 m_to = -1;
};

// The one-text lists of a channel's rows, one per reading value: the rows of
// equal readings share it. A value is told by its bits, so that every text
// shared is the one its own reading gives.
class SharedTexts
{
public:
    template <typename Format>
    const QList<QString> &Of(double value, const Format &format)
    {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        auto found = m_texts.find(bits);
        if (found == m_texts.end())
            found = m_texts.emplace(bits, QList<QString>{format()}).first;
        return found->second;
    }

private:
    std::unordered_map<quint64, QList<QString>> m_texts;
};

struct channelRule {
    int series = 0;
    int slot = 0;             // alarm slot of loggerStruct::channel
    bool temperature = true;  // limits compared in the display unit
    bool light = false;
    bool plain = false;       // never coloured or marked (external probe)
    bool raw16 = false;
};

}  // namespace

void CTableBuilder::ChannelRows(const QList<const loggerStruct *> &records, QList<tableListStruct> *lists) const
{
    const settingStruct &settings = m_mainApp->m_settings;
    const bool celsius = settings.modeCelsius;
    while (lists->size() < records.size())
        lists->append(tableListStruct());

    // One row per record and channel.
    for (int i = 0; i < records.size(); ++i) {
        const loggerStruct &record = *records.at(i);
        const CTableLogger logger(&record);
        tableListStruct &list = (*lists)[i];
        if (!logger.Present())
            continue;
        list.intTempRows.clear();
        list.humRows.clear();
        list.lightRows.clear();
        list.extTempRows.clear();
        const int channels = logger.ChannelsPerRecord();
        // Counts come from the file: never more rows than the series hold.
        const qint64 rows = channels > 0 && !record.dataY.isEmpty()
            ? qMin<qint64>(logger.RecordCountField() / channels, record.dataY.first().size()) : 0;
        // A logger without readings adds no row; the loggers after it still do.
        if (rows < 1)
            continue;

        QList<std::pair<QList<tableStruct> *, channelRule>> targets;
        targets.append({&list.intTempRows, channelRule{0, 0, true, false, false, logger.layout.rawMask16}});
        switch (logger.Second()) {
        case CTableLogger::Channel::Humidity:
            targets.append({&list.humRows, channelRule{1, 2, false}});
            break;
        case CTableLogger::Channel::Ambient:
            targets.append({&list.humRows, channelRule{1, 2, true}});
            break;
        case CTableLogger::Channel::Light:
            targets.append({&list.lightRows, channelRule{1, 3, false, true}});
            break;
        case CTableLogger::Channel::External:
            targets.append({&list.extTempRows, channelRule{1, 1, true, false, true, logger.layout.rawMask16}});
            break;
        case CTableLogger::Channel::None:
            break;
        }
        if (logger.Third() == CTableLogger::Channel::Light)
            targets.append({&list.lightRows, channelRule{2, 3, false, true}});

        const QDateTime start = logger.layout.startFromHeaderClock ? logger.RecordingStart(rows) : record.startTime;
        const qint64 interval = logger.Interval();
        const bool raw = logger.RawValues();
        const int bookmarkCount = qMin<int>(record.markerCount, 8);
        // The model's sensor-fault mark, compared in degrees Celsius whatever
        // the display unit.
        const double faultMark = ModelRules::FaultMarkCelsius(record.modelName);
        const qint64 baseMs = ElapsedBase().toMSecsSinceEpoch();

        RecordTimes times(start);
        QList<QDateTime> rowTimes;
        rowTimes.reserve(rows);
        for (qint64 j = 0; j < rows; ++j)
            rowTimes << times.AfterSeconds(j * interval);
        // Progress in thousandths of a logger, its channels one after another.
        constexpr qint64 perLogger = 1000;
        const qint64 perTarget = perLogger / targets.size();
        for (int t = 0; t < targets.size(); ++t) {
            auto &[target, rule] = targets[t];
            const QList<double> &series = record.dataY.value(rule.series);
            const qint64 count = qMin<qint64>(rows, series.size());
            target->reserve(count);
            // Alarm limits of the slot, temperature slots in the display unit.
            const channelAlarmStruct &alarm = record.channel[rule.slot];
            double limit[4];
            for (int k = 0; k < 4; ++k)
                limit[k] = rule.temperature && !celsius ? alarm.alarmLimit[k] * 9.0 / 5.0 + 32.0 : alarm.alarmLimit[k];
            const quint16 enabled = alarm.alarmFlags;
            // One colour list per alarm level, shared by every row of that colour.
            const QList<QColor> colours[5] = {{Black}, {settings.alarmHColor}, {settings.alarmHHColor},
                                              {settings.alarmLColor}, {settings.alarmLLColor}};
            // Readings repeat: rows of the same reading share one text list
            // instead of each making its own, which is most of a full logger's
            // build.
            SharedTexts texts;
            for (qint64 j = 0; j < count; ++j) {
                if (!GoOn(0, j, i * perLogger + t * perTarget + j * perTarget / count, records.size() * perLogger))
                    return;
                const double v = series.at(j);
                tableStruct cell;
                cell.dateTime = rowTimes.at(j);
                cell.elapsed = QDateTime::fromMSecsSinceEpoch(baseMs + j * interval * 1000, Qt::UTC);
                bool marked = false;
                if (!raw && !rule.plain) {
                    for (int b = 0; b < bookmarkCount && !marked; ++b)
                        marked = record.markerIndex[b] == j;
                }
                // The model's sensor-fault mark shows dashes and counts as no reading.
                const bool fault = !raw && !rule.light && rule.series == 0 && logger.layout.dashesByModel
                                   && PlotRules::ToCelsius(v, celsius) <= faultMark;
                const bool number = std::isfinite(v) && !fault;
                const auto format = [&]() {
                    if (raw) {
                        const quint32 word = std::isfinite(v) ? quint32(qint64(v)) : 0;
                        return QString::number(word & (rule.raw16 ? 0xFFFFu : 0x3FFFu));
                    }
                    if (rule.light) {
                        QString text = QString::number(std::isfinite(v) ? quint16(qint64(v)) : 0u);
                        if (text.size() == 4)
                            text.prepend(QLatin1Char(' '));
                        return text;
                    }
                    return fault ? QStringLiteral("-----") : CellText::Fixed2(v);
                };
                // A bookmarked reading's text is its own.
                if (marked)
                    cell.valueText = {QStringLiteral("--> ") + format() + QStringLiteral(" <--")};
                else
                    cell.valueText = texts.Of(v, format);
                int colour = 0;
                if (!raw && !rule.plain && number) {
                    if ((enabled & 0x02) && v >= limit[1])
                        colour = 1;
                    if ((enabled & 0x01) && v >= limit[0])
                        colour = 2;
                    if ((enabled & 0x04) && v <= limit[2])
                        colour = 3;
                    if ((enabled & 0x08) && v <= limit[3])
                        colour = 4;
                }
                cell.valueColor = colours[colour];
                target->append(std::move(cell));
            }
        }
    }
}

QList<tableListMultiStruct> CTableBuilder::CombinedRows(const QList<const loggerStruct *> &records,
                                                        const QList<tableListStruct> &lists) const
{
    QList<tableListMultiStruct> combined;
    const settingStruct &settings = m_mainApp->m_settings;
    const int n = records.size();
    if (n == 0 || lists.size() < n)
        return combined;
    // The intervals of the loggers with readings: one without has no step to give.
    QList<int> intervals;
    for (int i = 0; i < n; ++i)
        if (!lists.at(i).intTempRows.isEmpty())
            intervals << int(CTableLogger(records.at(i)).Interval());
    QList<CTableLogger::Channel> second, third;
    bool anySecond = false, anyThird = false;
    for (const loggerStruct *record : records) {
        const CTableLogger logger(record);
        second << (logger.Present() ? logger.Second() : CTableLogger::Channel::None);
        third << (logger.Present() ? logger.Third() : CTableLogger::Channel::None);
        anySecond = anySecond || second.last() != CTableLogger::Channel::None;
        anyThird = anyThird || third.last() != CTableLogger::Channel::None;
    }
    const auto secondRows = [&](int i) -> const QList<tableStruct> & {
        const tableListStruct &list = lists.at(i);
        return second.at(i) == CTableLogger::Channel::External ? list.extTempRows
            : second.at(i) == CTableLogger::Channel::Light   ? list.lightRows
                                                             : list.humRows;
    };
    // Each logger keeps its own columns: a second or third text for every logger
    // when any has that channel, empty for one that has not.
    // The first logger's one-entry lists are shared, not copied; so are the
    // lists of a channel it lacks.
    const QStringList noText{QString()};
    const QList<QColor> noColour{Black};
    const auto append = [](QStringList &texts, QList<QColor> &colours, const tableStruct *cell,
                           const QStringList &noTexts, const QList<QColor> &noColours) {
        const QStringList &text = cell ? cell->valueText : noTexts;
        const QList<QColor> &colour = cell ? cell->valueColor : noColours;
        if (texts.isEmpty() && text.size() == 1 && colour.size() == 1) {
            texts = text;
            colours = colour;
        } else {
            texts << text.value(0);
            colours << colour.value(0, Black);
        }
    };
    const auto take = [&](tableListMultiStruct &out, int i, qint64 p) {
        append(out.cellText, out.cellColor, &lists.at(i).intTempRows.at(p), noText, noColour);
        if (anySecond) {
            const QList<tableStruct> &rows2 = secondRows(i);
            const bool has = second.at(i) != CTableLogger::Channel::None && p < rows2.size();
            append(out.cellText2, out.cellColor2, has ? &rows2.at(p) : nullptr, noText, noColour);
        }
        if (anyThird) {
            const QList<tableStruct> &rows3 = lists.at(i).lightRows;
            const bool has = third.at(i) != CTableLogger::Channel::None && p < rows3.size();
            append(out.cellText3, out.cellColor3, has ? &rows3.at(p) : nullptr, noText, noColour);
        }
    };
    const auto placeholders = [&](tableListMultiStruct &out, int i) {
        out.cellText << Placeholder;
        out.cellColor << Black;
        if (anySecond) {
            out.cellText2 << (second.at(i) != CTableLogger::Channel::None ? Placeholder : QString());
            out.cellColor2 << Black;
        }
        if (anyThird) {
            out.cellText3 << (third.at(i) != CTableLogger::Channel::None ? Placeholder : QString());
            out.cellColor3 << Black;
        }
    };
    const QDateTime base = ElapsedBase();
    const quint16 status = settings.dataStatus;
    const bool byPosition = status & DataStatus::AlignFirstRecord;

    bool aligned = false;
    if ((status & DataStatus::RoundAlignedTimes) && n >= 2 && !intervals.isEmpty()
        && std::all_of(intervals.begin(), intervals.end(), [&](int v) { return v == intervals.first(); })) {
        AlignedTimeline timeline;
        if (CPdf::BuildAlignedTimeline(records, &timeline)) {
            aligned = true;
            combined.reserve(timeline.times.size());
            for (int k = 0; k < timeline.times.size(); ++k) {
                if (!GoOn(1, k, k, timeline.times.size()))
                    return combined;
                tableListMultiStruct out;
                out.dateTime = timeline.times.at(k);
                out.elapsed = base.addSecs(timeline.start.secsTo(out.dateTime));
                for (int i = 0; i < n; ++i) {
                    const qint32 idx = timeline.indexByLogger.at(i).at(k);
                    if (idx >= 0 && idx < lists.at(i).intTempRows.size())
                        take(out, i, idx);
                    else
                        placeholders(out, i);
                }
                combined.append(std::move(out));
            }
        }
    }
    if (!aligned) {
        // At least as many rows as the longest logger has.
        qint64 longest = 0, all = 0;
        for (const tableListStruct &list : lists) {
            longest = qMax<qint64>(longest, list.intTempRows.size());
            all += list.intTempRows.size();
        }
        combined.reserve(longest);
        QList<qint64> position(n, 0);
        qint64 taken = 0;  // the positions' sum
        QDateTime t0;
        const qint64 lastInterval = intervals.isEmpty() ? 0 : intervals.last();
        for (;;) {
            if (!GoOn(1, combined.size(), taken, all))
                return combined;
            QDateTime t;
            for (int i = 0; i < n; ++i) {
                const QList<tableStruct> &rows = lists.at(i).intTempRows;
                if (position.at(i) < rows.size()) {
                    const QDateTime &time = rows.at(position.at(i)).dateTime;
                    if (!t.isValid() || time < t)
                        t = time;
                }
            }
            bool any = false;
            for (int i = 0; i < n; ++i)
                any = any || position.at(i) < lists.at(i).intTempRows.size();
            if (!any)
                break;
            if (!t0.isValid())
                t0 = t;
            tableListMultiStruct out;
            out.dateTime = t;
            for (int i = 0; i < n; ++i) {
                const QList<tableStruct> &rows = lists.at(i).intTempRows;
                const qint64 p = position.at(i);
                const bool left = p < rows.size();
                if (byPosition || (left && rows.at(p).dateTime == t)) {
                    if (left) {
                        take(out, i, p);
                        if (n == 1)
                            out.elapsed = rows.at(p).elapsed;
                        else if (byPosition)
                            out.elapsed = base.addSecs(p * lastInterval);
                        else
                            out.elapsed = base.addSecs(t0.secsTo(t));
                    } else {
                        placeholders(out, i);
                    }
                    ++position[i];
                    ++taken;
                } else {
                    placeholders(out, i);
                }
            }
            combined.append(std::move(out));
        }
    }
    if (!combined.isEmpty()) {
        combined.first().columnTitles = lists.first().header;
        // The export writes as many cells of each logger as it has titles.
        for (int i = 0; i < n; ++i)
            combined.first().valueColumns << lists.at(i).valueColumns;
    }

    return combined;
}
