// CTable: the cells of the device-and-configuration section and of the alarm
// section.
#include "views/ctable.h"

#include "app/cmainapp.h"
#include "views/tablelogger.h"

#include <QTableWidget>

namespace {

// Span of a closing row: the leading columns and the first logger's columns, plus one.
int ClosingSpan(const loggerStruct *record)
{
    // A logger with two value columns gives 3 + 2 = 5. One without value columns still counts as
    // one and gives 4, and a record that is not Present() gives 0.
    const CTableLogger logger(record);
    return logger.Present() ? 3 + qMax(1, logger.ValueColumns()) : 0;
}

}  // namespace

// The section takes a title row, the rows of m_specList and a closing row, and the return value is
// the next free row. With row = 0 and ten rows the title is in 0, the closing row is 11 and the
// result is 12. An empty selection returns row unchanged, so a caller can chain sections.
int CTable::FillSpec(QTableWidget *table, QList<int> *selected, int row)
{
    // Cleared before the early return, so that an empty selection does not leave the rows of the
    // previous build behind.
    m_specList.clear();
    const QList<const loggerStruct *> loggers = Builder().Selection(selected);
    if (loggers.isEmpty())
        return row;
    m_specList = Builder().SpecRows(loggers);
    const int span = CTableLogger(loggers.first()).Present() ? table->columnCount() + 1 : 1;
    WriteSection(table, row, tr("Specification & Configuration"), span, m_specList, true, loggers.size());
    WriteClosing(table, row + m_specList.size() + 1, ClosingSpan(loggers.first()));
    return row + m_specList.size() + 2;
}

int CTable::FillAlarms(QTableWidget *table, QList<int> *selected, int row)
{
    m_sectionList.clear();
    const QList<const loggerStruct *> loggers = Builder().Selection(selected);
    if (loggers.isEmpty())
        return row;
    m_sectionList = Builder().AlarmRows(loggers);
    const QList<specStruct> &rows = m_sectionList;
    const settingStruct &settings = m_mainApp->m_settings;
    const int span = CTableLogger(loggers.first()).Present() ? 3 : 1;
    // The cells have to be written before the lamps and colours below, since the colouring looks
    // up existing items and skips a position that has none.
    WriteSection(table, row, tr("Alarms (Time above / below Alarms)"), span, rows, false, loggers.size());
    // Lamps of the reached levels in the title row, one per channel column.
    if (!rows.isEmpty() && loggers.last()->recordCount != 0) {
        const specStruct &head = rows.first();
        // A negative word means no lamp. The table takes ownership of the item.
        const auto lamp = [&](int column, int word) {
            if (column >= table->columnCount() || word < 0)
                return;
            auto *item = new QTableWidgetItem();
            // Only the part of the word above its low byte chooses the pixmap: 0x0400 passes 4.
            item->setData(Qt::DecorationRole, m_mainApp->CreateAlarmPixmap(word >> 8)
                                                  .scaled(75, 15, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            table->setItem(row, column, item);
        };
        for (int j = 0; j < head.alarmFlags1.size(); ++j) {
            const columnSlot slot = Slot(j);
            if (slot.count == 0)
                continue;
            lamp(slot.first, head.alarmFlags1.at(j));
            // The second lamp prefers alarmFlags3 and falls back to alarmFlags2 when that entry is
            // missing or negative. If both are missing, the word is -1 and lamp draws nothing.
            if (slot.count > 1 && CTableLogger(loggers.at(j)).SecondAlarm())
                lamp(slot.first + 1, head.alarmFlags3.value(j, -1) >= 0 ? head.alarmFlags3.at(j) : head.alarmFlags2.value(j, -1));
        }
    }
    // Alarm colours on the out-of-limits cells that hold a time.
    const quint16 status = settings.dataStatus;
    for (int r = 0; r < rows.size(); ++r) {
        const specStruct &spec = rows.at(r);
        if (!spec.outOfSpecLevel || !(status & (DataStatus::CellsText | DataStatus::CellsBackground)))
            continue;
        // The level is compared as a whole value, not bit by bit, so a nonzero value other than 1,
        // 2 or 4 takes the LL colour.
        const QColor colour = spec.outOfSpecLevel == 0x01 ? settings.alarmHHColor
            : spec.outOfSpecLevel == 0x02                 ? settings.alarmHColor
            : spec.outOfSpecLevel == 0x04                 ? settings.alarmLColor
                                                          : settings.alarmLLColor;
        // Columns 0 to 2 are the leading ones, and row + 1 skips the title row.
        for (int c = 3; c < table->columnCount(); ++c) {
            QTableWidgetItem *item = table->item(row + 1 + r, c);
            if (!item || item->text().isEmpty())
                continue;
            // With both bits set the text colour wins and the background stays white.
            if (status & DataStatus::CellsText) {
                item->setForeground(colour);
                item->setBackground(Qt::white);
            } else {
                item->setForeground(Qt::white);
                item->setBackground(colour);
            }
        }
    }
    WriteClosing(table, row + rows.size() + 1, ClosingSpan(loggers.last()));
    return row + rows.size() + 2;
}
