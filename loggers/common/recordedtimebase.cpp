// The sampling interval and the counts made at it, as the header the readings
// were read with holds them.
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
    if (!m_fields.isEmpty() && m_fields.first().offset == layout.interval)
        m_interval = layout.interval;
}

bool RecordedTimeBase::IntervalDiffers(const QByteArray &header) const
{
    if (m_interval < 0)
        return false;
    const QByteArray &recorded = m_fields.first().bytes;
    return header.mid(m_interval, recorded.size()) != recorded;
}

void RecordedTimeBase::ApplyTo(QByteArray *header) const
{
    for (const field &f : m_fields)
        if (f.offset + f.bytes.size() <= header->size())
            header->replace(f.offset, f.bytes.size(), f.bytes);
}

RecordedTimeBase::Scope::Scope(CLoggerDriver *driver, When when) : m_driver(driver)
{
    if (!m_driver)
        return;
    const RecordedTimeBase recorded(*m_driver);
    if (when == When::IntervalChanged && !recorded.IntervalDiffers(m_driver->Vexlo))
        return;
    for (const field &f : recorded.m_fields)
        m_tab.append({f.offset, m_driver->Vexlo.mid(f.offset, int(f.bytes.size()))});
    recorded.ApplyTo(&m_driver->Vexlo);
}

RecordedTimeBase::Scope::~Scope()
{
    // Only the fields put in go back.
    for (const field &f : m_tab)
        if (f.offset + f.bytes.size() <= m_driver->Vexlo.size())
            m_driver->Vexlo.replace(f.offset, f.bytes.size(), f.bytes);
}
