// The header bytes that give a recording's readings their times: the sampling
// interval, the planned number of samples and every channel's alarm delays and
// totals, which the header counts in samples; and the alarm levels the
// readings' alarm counts are made at: every channel's limits and enabled levels.
#pragma once

#include <QByteArray>
#include <QList>

class CLoggerDriver;

// The working header follows the configuration tab, which describes the
// logger's next recording: an interval typed there is not the one the readings
// in memory were taken at, and limits typed there are not the ones the alarm
// counts were made at. The full report and the data tables of those readings
// take these fields from the header the readings were read with; what
// evaluates the readings again counts at the limits the readings were read
// with too. A data file written keeps the tab's limits, with the counts made
// at them (CLoggerDriver::HeaderCountedAtItsLevels): read again (as "Save and
// Update Data" does), its readings are evaluated at them.
class RecordedTimeBase
{
    struct field {
        int offset = 0;
        QByteArray bytes;
        quint8 mask = 0xFF;  // the bits of each byte the field holds
    };

public:
    // Empty when the driver holds no readings or no header they were read with.
    explicit RecordedTimeBase(const CLoggerDriver &driver);
    bool IsEmpty() const { return m_fields.isEmpty(); }
    // Whether header names another sampling interval than the readings were
    // taken at; false without readings.
    bool IntervalDiffers(const QByteArray &header) const;
    // Whether header counts alarms otherwise than the readings were read
    // with: other limits, enabled levels, delays or totals in any alarm
    // block; false without readings.
    bool AlarmLevelsDiffer(const QByteArray &header) const;
    void ApplyTo(QByteArray *header) const;
    // A copy of header with the recorded fields.
    QByteArray Applied(QByteArray header) const
    {
        ApplyTo(&header);
        return header;
    }

    // While it lives, the driver's working header carries the recorded fields;
    // the tab's come back when it goes.
    class Scope
    {
    public:
        // Always: for what states the readings (reports, tables).
        // IntervalChanged: for what saves them; delays and totals typed at
        // the recorded interval count in the readings' samples already, so
        // only a new interval brings the recorded ones.
        // Evaluate: for what decodes or re-evaluates them: the recorded alarm
        // levels always, the time base as IntervalChanged. The reached bits
        // the evaluation writes stay when the tab's levels come back.
        enum class When { Always, IntervalChanged, Evaluate };
        explicit Scope(CLoggerDriver *driver, When when = When::Always);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        CLoggerDriver *m_driver;
        QList<field> m_tab;  // the working header's own bytes of the fields
    };

private:
    static void Put(const field &f, QByteArray *header);
    static field Taken(const QByteArray &header, const field &f);
    // header holds f's bits as recorded.
    static bool Holds(const QByteArray &header, const field &f);

    QList<field> m_fields;  // the time base
    QList<field> m_levels;  // limits and enabled levels of every alarm block
    QList<field> m_alarmTimes;  // delays and totals of every alarm block (also in m_fields)
    int m_interval = -1;    // offset of the interval in m_fields' header
};
