// The sampling interval and the counts made at it, and the alarm levels the
// readings are evaluated at, as the header the readings were read with holds
// them.
#include "loggers/common/recordedtimebase.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/tablelayout.h"

RecordedTimeBase::RecordedTimeBase(const CLoggerDriver &driver)
{
    const loggerTableLayout layout = driver.TableLayout();
    const QByteArray recorded = driver.ReadHeader();
    if (!layout.present || recorded.isEmpty() || driver.RecordCountField() <= 0)
        return;
    // The interval and the planned count (32 bits each), four delays and four
    // totals of 16 bits a channel.
    QList<QPair<int, int>> spans{{layout.interval, 4}, {layout.planned, 4}};
    for (const tableAlarmBlock &block : layout.alarm)
        if (block.Present())
            spans << QPair<int, int>{block.consecutive, 8} << QPair<int, int>{block.total, 8};
    for (const auto &[offset, size] : spans)
        if (offset >= 0 && offset + size <= recorded.size())
            m_fields.append({offset, recorded.mid(offset, size)});
    for (const field &f : m_fields)
        if (f.offset != layout.interval && f.offset != layout.planned)
            m_alarmTimes.append(f);
    if (!m_fields.isEmpty() && m_fields.first().offset == layout.interval)
        m_interval = layout.interval;
    // Four signed limits of 16 bits a channel, and the enabled levels in the
    // low bits of its alarm word; the reached bits are the evaluation's.
    for (const tableAlarmBlock &block : layout.alarm) {
        if (!block.Present())
            continue;
        if (block.limits >= 0 && block.limits + 8 <= recorded.size())
            m_levels.append({block.limits, recorded.mid(block.limits, 8)});
        if (block.word + 1 <= recorded.size())
            m_levels.append({block.word, recorded.mid(block.word, 1), 0x0F});
    }
}

void RecordedTimeBase::Put(const field &f, QByteArray *header)
{
    if (f.offset + f.bytes.size() > header->size())
        return;
    for (int i = 0; i < f.bytes.size(); ++i) {
        const quint8 kept = quint8(header->at(f.offset + i)) & quint8(~f.mask);
        (*header)[f.offset + i] = char(kept | (quint8(f.bytes.at(i)) & f.mask));
    }
}

RecordedTimeBase::field RecordedTimeBase::Taken(const QByteArray &header, const field &f)
{
    return {f.offset, header.mid(f.offset, int(f.bytes.size())), f.mask};
}

bool RecordedTimeBase::IntervalDiffers(const QByteArray &header) const
{
    if (m_interval < 0)
        return false;
    const QByteArray &recorded = m_fields.first().bytes;
    return header.mid(m_interval, recorded.size()) != recorded;
}

bool RecordedTimeBase::AlarmLevelsDiffer(const QByteArray &header) const
{
    for (const QList<field> *fields : {&m_levels, &m_alarmTimes})
        for (const field &f : *fields)
            if (!Holds(header, f))
                return true;
    return false;
}

bool RecordedTimeBase::Holds(const QByteArray &header, const field &f)
{
    const field there = Taken(header, f);
    if (there.bytes.size() != f.bytes.size())
        return false;
    for (int i = 0; i < f.bytes.size(); ++i)
        if ((quint8(there.bytes.at(i)) ^ quint8(f.bytes.at(i))) & f.mask)
            return false;
    return true;
}

void RecordedTimeBase::ApplyTo(QByteArray *header) const
{
    for (const QList<field> *fields : {&m_fields, &m_levels})
        for (const field &f : *fields)
            Put(f, header);
}

RecordedTimeBase::Scope::Scope(CLoggerDriver *driver, When when) : m_driver(driver)
{
    if (!m_driver)
        return;
    const RecordedTimeBase recorded(*m_driver);
    QList<field> put;
    if (when == When::Always || recorded.IntervalDiffers(m_driver->Vexlo))
        put = recorded.m_fields;
    if (when != When::IntervalChanged)
        put += recorded.m_levels;
    for (const field &f : put) {
        // A field that holds its recorded bytes already is left alone: a
        // scope opened inside another one leaves it to the outer one.
        if (Holds(m_driver->Vexlo, f))
            continue;
        m_tab.append(Taken(m_driver->Vexlo, f));
        Put(f, &m_driver->Vexlo);
    }
}

RecordedTimeBase::Scope::~Scope()
{
    // Only the fields put in go back.
    for (const field &f : m_tab)
        Put(f, &m_driver->Vexlo);
}
