// CTableBuilder: the rows of the device-and-configuration section and of the
// alarm section.
#include "views/tablebuilder.h"

#include "app/cmainapp.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerclock.h"
#include "reports/engine/cpdf.h"
#include "views/tablelogger.h"

#include <climits>
#include <memory>

namespace {

// Header durations are 32-bit counts of seconds.
QDateTime DurationForm(qint64 seconds)
{
    // The clamp keeps the value within an unsigned 32-bit count before it is handed on: -5 becomes
    // 0, and anything above 4294967295 stays at 4294967295 instead of wrapping.
    return LoggerClock::Sec2TimeControl(qBound(qint64(0), seconds, qint64(UINT_MAX)));
}

// An invalid time gives an empty cell, whatever the format.
QString DateText(const QDateTime &dateTime, const QString &format)
{
    return dateTime.isValid() ? dateTime.toString(format) : QString();
}

}  // namespace

// Builds one row per label with a cell for each logger, through addRow. The first logger decides
// whether there are rows at all and which optional ones appear; the last one also has a say in the
// calibration row. The order of the addRow calls is the order of the rows.
QList<specStruct> CTableBuilder::SpecRows(const QList<const loggerStruct *> &records) const
{
    const tableLoggerList loggers = ReadTableLoggers(records);
    if (loggers.empty())
        return {};
    CPdf pdf(m_mainApp);
    const CTableLogger &first = *loggers.front();
    const CTableLogger &last = *loggers.back();
    const bool celsius = m_mainApp->m_settings.modeCelsius;

    QList<specStruct> rows;
    // Returns the index of the new row in rows, which the unit and range rows use to find their
    // entry again.
    const auto addRow = [&](const QString &label, const auto &value) {
        return AppendSectionRow(&rows, label, loggers, value);
    };
    // The header holds whole degrees Celsius. For a Fahrenheit display they are converted and cut
    // to whole degrees toward zero: -25 gives -13, and 1 gives 33 from 33.8.
    const auto range = [&](const CTableLogger &l) {
        int low = l.S16(l.layout.rangeLow), high = l.S16(l.layout.rangeHigh);
        if (!celsius) {
            low = int(low * 9.0 / 5.0 + 32);
            high = int(high * 9.0 / 5.0 + 32);
        }
        return QString::asprintf("%d to +%d", low, high) + m_unitDegree;
    };
    // The word follows status bit 8 of the logger itself, whereas range above follows the
    // application's display setting.
    const auto unitWord = [&](const CTableLogger &l) {
        return l.StatusBit(8) ? tr("Fahrenheit") : tr("Celsius");
    };
    // The two light limits are signed 16-bit values, the upper one two bytes after the lower.
    const auto lightRange = [](const CTableLogger &l) {
        return QString::asprintf("%d to %dLux", l.S16(l.layout.lightRange), l.S16(l.layout.lightRange + 2));
    };
    // The layout chooses between the translated text and the fixed English one, so the cells of
    // one row can differ in language when the loggers' layouts differ.
    const auto notSet = [&](const CTableLogger &l) {
        return l.layout.translateParameterNotSet ? tr("Parameter not set") : QStringLiteral("Parameter not set");
    };

    // Without a readable first logger the section stays empty, even if later loggers could be
    // read.
    if (first.Present()) {
        addRow(tr("Device Name:"), [](const CTableLogger &l) { return l.Text(l.layout.model, l.layout.modelLength); });
        addRow(tr("Serial Number:"), [](const CTableLogger &l) { return l.Text(l.layout.serial, l.layout.serialLength); });
        addRow(tr("Time Zone:"), [&](const CTableLogger &l) { return l.TimeZoneText(tr("Daylight")); });
        addRow(tr("Firmware Version:"), [](const CTableLogger &l) { return l.FirmwareText(); });
        // A negative offset means the layout has no description. Only the first logger is asked,
        // so its layout settles the row for the whole selection.
        if (first.layout.description >= 0) {
            addRow(tr("Description:"),
                   [](const CTableLogger &l) { return l.Text(l.layout.description, l.layout.descriptionLength); });
        }
        addRow(tr("Trip Number:"), [](const CTableLogger &l) { return QString::number(l.U16(l.layout.trip)); });
        addRow(tr("Trips Remaining:"), [&](const CTableLogger &l) {
            // 0xFFFF is a special value shown as a word; any other maximum is passed on with the
            // trip number to work out what is left.
            const int max = l.U16(l.layout.maxTrips);
            return max == 0xFFFF ? tr("Multiple:") : HeaderText::TripsRemaining(quint16(max), l.U16(l.layout.trip));
        });
        // Unit and range rows: the second channel beside the first.
        const int unitAt = addRow(tr("Temp. Unit:"), unitWord);
        const int rangeAt = addRow(tr("Temp. Range:"), range);
        // These pointers are taken only after both rows exist, because appending to rows may move
        // its elements. For the same reason no addRow call may come between here and the last use
        // of unit and rangeRow.
        specStruct *unit = &rows[unitAt];
        specStruct *rangeRow = &rows[rangeAt];
        // These record whether at least one logger needs a second or third column; the columns are
        // dropped afterwards if none does.
        bool seconds = false;
        bool thirds = false;
        for (const auto &logger : loggers) {
            const CTableLogger &l = *logger;
            QString unit2, range2;
            // An absent logger is treated as having no second channel, so it still adds its empty
            // texts below and the later loggers keep their positions.
            switch (l.Present() ? l.Second() : CTableLogger::Channel::None) {
            case CTableLogger::Channel::Humidity:
                unit2 = tr("%R.H.");
                range2 = QString::asprintf("%d to %d%%R.H.", l.S16(l.layout.humRange), l.S16(l.layout.humRange + 2));
                break;
            // The ambient channel is a second temperature, so it repeats the unit and range of the
            // first channel.
            case CTableLogger::Channel::Ambient:
                unit2 = unitWord(l);
                range2 = range(l);
                break;
            case CTableLogger::Channel::Light:
                unit2 = tr("Lux");
                range2 = lightRange(l);
                break;
            default:
                break;
            }
            // A logger with humidity and light shows its light in a third column.
            const bool light3 = l.Present() && l.Third() == CTableLogger::Channel::Light;
            seconds = seconds || l.ValueColumns() > 1;
            thirds = thirds || light3;
            // Every logger adds exactly one entry to each of the four lists, empty or not, so that
            // entry i belongs to logger i.
            unit->values2 << unit2;
            rangeRow->values2 << range2;
            unit->values3 << (light3 ? tr("Lux") : QString());
            rangeRow->values3 << (light3 ? lightRange(l) : QString());
        }
        // The second texts are either one per logger or none at all, never a partial list; the
        // third texts below follow the same rule.
        if (!seconds) {
            unit->values2.clear();
            rangeRow->values2.clear();
        }
        if (!thirds) {
            unit->values3.clear();
            rangeRow->values3.clear();
        }
        // The labels describe the first logger's channels only. One with humidity and a third
        // light channel passes both tests, so its unit label gains the humidity part and then the
        // lux part.
        const CTableLogger::Channel firstSecond = first.Second();
        if (firstSecond == CTableLogger::Channel::Humidity) {
            unit->label += QStringLiteral(" / ") + tr("Hum. Unit:");
            rangeRow->label += QStringLiteral(" / ") + tr("Hum. Range:");
        }
        if (firstSecond == CTableLogger::Channel::Light || first.Third() == CTableLogger::Channel::Light) {
            unit->label += QStringLiteral(" / ") + tr("Lux Unit:");
            rangeRow->label += QStringLiteral(" / ") + tr("Light Range:");
        }
        addRow(tr("Battery:"), [](const CTableLogger &l) { return l.BatteryText(); });
        // Samples, as every report counts them: a record count that holds every
        // channel's values is divided by the channels.
        addRow(tr("Total Records:"), [](const CTableLogger &l) {
            // A logger with no channels per record gets an empty cell rather than a count.
            return l.ChannelsPerRecord() > 0 ? QString::number(l.SampleCount()) : QString();
        });
        addRow(tr("Sampling Rate:"), [&](const CTableLogger &l) {
            return pdf.FormatDateTimeToString(DurationForm(l.Interval()));
        });
        addRow(tr("Start Delay:"), [&](const CTableLogger &l) {
            return pdf.FormatDateTimeToString(DurationForm(l.U32(l.layout.startDelay)));
        });
        addRow(tr("Start Time:"), [&](const CTableLogger &l) {
            // Status bit 3 tells whether a start time was set, and bit 4 does the same for the
            // stop time below. A time that is set but not valid gives an empty cell, not the "not
            // set" text.
            return l.StatusBit(3) ? DateText(l.Clock(l.layout.startClock), QStringLiteral("dd/MM/yy hh:mm")) : notSet(l);
        });
        addRow(tr("Stop Time:"), [&](const CTableLogger &l) {
            return l.StatusBit(4) ? DateText(l.Clock(l.layout.stopClock), QStringLiteral("dd/MM/yy hh:mm")) : notSet(l);
        });
        addRow(tr("Recording Duration:"), [](const CTableLogger &l) {
            // A negative duration means there is none to show. Otherwise 93784 seconds splits into
            // 1 day, 2 hours, 3 minutes and 4 seconds and reads "001d 02h03m04s"; 1000 days would
            // read "000d".
            const qint64 s = l.RecordingSeconds();
            if (s < 0)
                return QString();
            // Three day digits: the days modulo 1000.
            return QString::asprintf("%03lldd %02lldh%02lldm%02llds", s / 86400 % 1000, s % 86400 / 3600,
                                     s % 3600 / 60, s % 60);
        });
        // The row needs the first logger's layout to have it and the last logger to hold a date: a
        // due field, a year byte other than 0 and flag 0x20 clear. Loggers between the two have no
        // influence on whether the row appears.
        const bool dueRow = first.layout.hasCalDueRow && last.Present() && last.layout.calDue >= 0
            && last.U8(last.layout.calDue + 2) != 0 && !(last.U16(last.layout.flags) & 0x20);
        if (dueRow) {
            addRow(tr("Calibration Due:"), [](const CTableLogger &l) {
                if (l.layout.calDue < 0)
                    return QString();
                // The date is stored as three bytes, day, month and year since 2000: 15, 6, 24
                // reads 15/06/2024. An impossible date, such as month 0, leaves the cell empty.
                const QDate due(2000 + l.U8(l.layout.calDue + 2), l.U8(l.layout.calDue + 1), l.U8(l.layout.calDue));
                return due.isValid() ? due.toString(QStringLiteral("dd/MM/yyyy")) : QString();
            });
        }
    }
    return rows;
}

// Adds four rows for each of the four alarm levels: limit, consecutive delay, total delay and out
// of specification. Each level takes two passes over the loggers, because a delay cell can depend
// on whether some other logger has the level off.
QList<specStruct> CTableBuilder::AlarmRows(const QList<const loggerStruct *> &records) const
{
    const tableLoggerList loggers = ReadTableLoggers(records);
    if (loggers.empty())
        return {};
    CPdf pdf(m_mainApp);
    const CTableLogger &first = *loggers.front();
    // A q4Mu-style section leaves a level's delay cells empty when any logger has
    // that level off.
    const bool notSetMemory = first.layout.second == loggerTableLayout::Second::HumidityOrAmbient;
    const auto hasAlarm2 = [](const CTableLogger &l) { return l.SecondAlarm(); };
    // One logger with a second alarm is enough to give every row a second text per logger; the
    // others get empty ones.
    const bool anySecond = std::any_of(loggers.begin(), loggers.end(), [&](const auto &l) { return hasAlarm2(*l); });

    enum class Kind { Temperature, Humidity, Light };
    // Says where a channel's alarm data lies in the header and how to format it. In the word at
    // offsets.word, bits 0 to 3 mark the levels enabled and bits 8 to 11 the levels reached. The
    // blocks are initialised by position, so the field order matters.
    struct block {
        tableAlarmBlock offsets;
        Kind kind = Kind::Temperature;
        bool present = false;
    };
    const auto limitText = [&](const CTableLogger &l, const block &b, int k) {
        // The limits lie two bytes apart in level order, so level 2, the low alarm, is at limits +
        // 4. They are read as signed, which lets a limit be below zero.
        const qint16 limit = l.S16(b.offsets.limits + 2 * k);
        if (b.kind == Kind::Temperature)
            return pdf.FormatTempToString(limit) + m_unitDegree;
        // Light shares the humidity number format and differs only in its unit.
        return pdf.FormatHumToString(limit) + (b.kind == Kind::Humidity ? m_unitPercent : m_unitLux);
    };
    const auto delayText = [&](const CTableLogger &l, int offset) {
        // A delay is stored as a number of sampling intervals: 3 at an interval of 600 seconds is
        // 1800 seconds. The count is widened first so that the product does not wrap at 32 bits.
        const qint64 s = qint64(l.U16(offset)) * l.Interval();
        return pdf.FormatDurationFull(s).trimmed();
    };
    const auto outText = [&](const CTableLogger &l, const block &b, int k) {
        // The interval is capped at INT_MAX before the cast, since a larger one would turn
        // negative as an int.
        return pdf.FormatDelay(l.U16(b.offsets.counters + 2 * k), int(qMin<quint32>(l.Interval(), INT_MAX)));
    };
    // The block a logger's second column shows for level k: humidity, else light,
    // whichever first has the level enabled, or reached on the Out of
    // Specification rows.
    const auto secondBlock = [&](const CTableLogger &l, int k, bool reached) {
        // For level 1 this is bit 1 when asking for enabled and bit 9 when asking for reached.
        const int bit = reached ? 8 + k : k;
        block b;
        switch (l.Second()) {
        case CTableLogger::Channel::Humidity:
        case CTableLogger::Channel::Light: {
            const bool humidity = l.Second() == CTableLogger::Channel::Humidity;
            const tableAlarmBlock &hum = l.layout.alarm[1], &light = l.layout.alarm[2];
            if (humidity && hum.Present() && (l.U16(hum.word) >> bit & 1))
                return block{hum, Kind::Humidity, true};
            const bool hasLight = l.StatusBit(27) && light.Present();
            if (hasLight && l.layout.second == loggerTableLayout::Second::HumidityOrLight
                && (l.U16(light.word) >> bit & 1))
                return block{light, Kind::Light, true};
            // Neither block has the bit, so present stays false. Callers then take the level as
            // off and do not read through the offsets filled in here.
            b.offsets = humidity ? hum : light;
            b.kind = humidity ? Kind::Humidity : Kind::Light;
            return b;
        }
        case CTableLogger::Channel::Ambient:
            // Unlike humidity and light, this block is returned without testing the level's bit,
            // so callers must test it themselves.
            return block{l.layout.alarm[1], Kind::Temperature, l.layout.alarm[1].Present()};
        default:
            return b;
        }
    };

    QList<specStruct> rows;
    if (first.Present()) {
        // One alarm word per logger and channel, attached to every row. In the second and third
        // lists -1 means the logger has no such alarm, as distinct from 0, an alarm word with no
        // bit set.
        QList<int> flags1, flags2, flags3;
        for (const auto &logger : loggers) {
            const CTableLogger &l = *logger;
            flags1 << (l.Present() ? l.U16(l.layout.alarm[0].word) : 0);
            const auto second = l.Present() ? l.Second() : CTableLogger::Channel::None;
            const bool humidityWord = second == CTableLogger::Channel::Humidity || second == CTableLogger::Channel::Ambient;
            flags2 << (humidityWord && l.layout.alarm[1].Present() ? l.U16(l.layout.alarm[1].word) : -1);
            flags3 << (l.StatusBit(27) && l.layout.alarm[2].Present() ? l.U16(l.layout.alarm[2].word) : -1);
        }
        // The order of these label tables is the level order of the header: index k selects the
        // label, the bit in the alarm word and the two-byte slot of each value.
        const char *alarmLabels[4] = {QT_TR_NOOP("Extra High Alarm:"), QT_TR_NOOP("High Alarm:"),
                                      QT_TR_NOOP("Low Alarm:"), QT_TR_NOOP("Extra Low Alarm:")};
        const char *consecutiveLabels[4] = {
            QT_TR_NOOP("Extra High Consecutive delay before alarm:"), QT_TR_NOOP("High Consecutive delay before alarm:"),
            QT_TR_NOOP("Low Consecutive delay before alarm:"), QT_TR_NOOP("Extra Low Consecutive delay before alarm:")};
        const char *totalLabels[4] = {
            QT_TR_NOOP("Extra High Total delay before alarm:"), QT_TR_NOOP("High Total delay before alarm:"),
            QT_TR_NOOP("Low Total delay before alarm:"), QT_TR_NOOP("Extra Low Total delay before alarm:")};
        const char *outLabels[4] = {QT_TR_NOOP("Extra High Out of Specification:"), QT_TR_NOOP("High Out of Specification:"),
                                    QT_TR_NOOP("Low Out of Specification:"), QT_TR_NOOP("Extra Low Out of Specification:")};
        const QString notSet = QStringLiteral("not set");
        for (int k = 0; k < 4; ++k) {
            specStruct alarm, consecutive, total, out;
            alarm.label = tr(alarmLabels[k]);
            consecutive.label = tr(consecutiveLabels[k]);
            total.label = tr(totalLabels[k]);
            out.label = tr(outLabels[k]);
            out.outOfSpecLevel = quint8(1u << k);
            // Set when a logger that is present has this level off on its first channel (n1) or
            // its second alarm (n2). Absent loggers, and for n2 those without a second alarm, do
            // not count.
            bool n1 = false, n2 = false;
            for (const auto &logger : loggers) {
                const CTableLogger &l = *logger;
                const block b0{l.layout.alarm[0], Kind::Temperature, l.layout.alarm[0].Present()};
                // A word of 0x0105 has levels 0 and 2 enabled and level 0 reached.
                const bool enabled = b0.present && (l.U16(b0.offsets.word) >> k & 1);
                alarm.values << (!l.Present() ? QString() : enabled ? limitText(l, b0, k) : notSet);
                const block b2 = secondBlock(l, k, false);
                const bool enabled2 = b2.present && (l.U16(b2.offsets.word) >> k & 1);
                if (anySecond) {
                    alarm.values2 << (!hasAlarm2(l) ? QString() : enabled2 ? limitText(l, b2, k) : notSet);
                    n2 = n2 || (hasAlarm2(l) && !enabled2);
                }
                n1 = n1 || (l.Present() && !enabled);
            }
            // This has to be a separate pass: n1 and n2 are final only after every logger has been
            // seen, and the cells of the first logger already depend on them.
            for (const auto &logger : loggers) {
                const CTableLogger &l = *logger;
                const block b0{l.layout.alarm[0], Kind::Temperature, l.layout.alarm[0].Present()};
                const bool enabled = b0.present && (l.U16(b0.offsets.word) >> k & 1);
                const bool reached = b0.present && (l.U16(b0.offsets.word) >> (8 + k) & 1);
                // With one logger on and another off at this level, both cells are empty if
                // notSetMemory holds; otherwise the first shows its delay and the second "not
                // set". The offset is read only when the level is on.
                const auto delayCell = [&](bool on, bool memory, int offset) {
                    if (!l.Present())
                        return QString();
                    if (on && !(notSetMemory && memory))
                        return delayText(l, offset + 2 * k);
                    return notSetMemory && memory ? QString() : notSet;
                };
                consecutive.values << delayCell(enabled, n1, b0.offsets.consecutive);
                total.values << delayCell(enabled, n1, b0.offsets.total);
                // This depends on the reached bit alone, and a level not reached leaves the cell
                // empty instead of "not set".
                out.values << (reached ? outText(l, b0, k) : QString());
                if (anySecond) {
                    const block b2 = secondBlock(l, k, false);
                    const bool enabled2 = b2.present && (l.U16(b2.offsets.word) >> k & 1);
                    // Looked up separately because the answer may be another block: with humidity
                    // enabled but only light reached at this level, the delay cells show humidity
                    // and the out-of-specification cell shows light.
                    const block reached2 = secondBlock(l, k, true);
                    const bool has = hasAlarm2(l);
                    consecutive.values2 << (has ? delayCell(enabled2, n2, b2.offsets.consecutive) : QString());
                    total.values2 << (has ? delayCell(enabled2, n2, b2.offsets.total) : QString());
                    out.values2 << (has && reached2.present && (l.U16(reached2.offsets.word) >> (8 + k) & 1)
                                        ? outText(l, reached2, k)
                                        : QString());
                }
            }
            // The loop runs over pointers so that the flags go into the four rows themselves
            // before each is copied into rows. The order of this list is the order of the rows
            // within a level.
            for (specStruct *spec : {&alarm, &consecutive, &total, &out}) {
                spec->alarmFlags1 = flags1;
                spec->alarmFlags2 = flags2;
                spec->alarmFlags3 = flags3;
                rows.append(*spec);
            }
        }
    }
    return rows;
}
