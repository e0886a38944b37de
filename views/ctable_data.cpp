// CTable: the data section: the builder's channel and combined rows, and the
// data cells of the widget, made in slices.
#include "views/ctable.h"

#include "app/cmainapp.h"
#include "views/celltext.h"

#include <QElapsedTimer>
#include <QTableWidget>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

const QColor Black(Qt::black);

}  // namespace

int CTable::FillData(QTableWidget *table, QList<int> *selected, int row)
{
    ++m_generation;
    m_pendingRow = m_pendingEnd = 0;
    const CTableBuilder builder = Builder();
    const QList<const loggerStruct *> records = builder.Selection(selected);
    if (!table || records.isEmpty())
        return row;
    builder.ChannelRows(records, &m_tableList);
    m_tableListMulti.clear();
    const quint16 status = m_mainApp->m_settings.dataStatus;
    if (!(status & DataStatus::Data))
        return row;
    m_tableListMulti = builder.CombinedRows(records, m_tableList);

    PrepareSection(table, true);
    table->setSortingEnabled(false);
    table->setRowCount(row + 1 + m_tableListMulti.size());
    WriteTitle(table, row, tr("Data"), table->columnCount() + 1);
    m_pendingTable = table;
    m_pendingFirstRow = row + 1;
    m_pendingRow = 0;
    m_pendingEnd = m_tableListMulti.size();
    m_pendingTimeCells = !((status & DataStatus::AlignFirstRecord) && records.size() > 1);
    table->removeEventFilter(this);
    table->installEventFilter(this);
    // The cells follow in later turns of the event loop: the rows above already
    // took this one.
    if (table->isVisible())
        ScheduleDataCells();
    return row + 1 + m_tableListMulti.size();
}

void CTable::ScheduleDataCells()
{
    Later(&CTable::FillDataCells);
}

void CTable::FillDataCells()
{
    QTableWidget *table = m_pendingTable;
    if (!table || !FillPending())
        return;
    // Cells are made only while the table is shown; a hidden table gets them
    // when it is shown again.
    if (!table->isVisible())
        return;
    const quint16 status = m_mainApp->m_settings.dataStatus;
    const bool text = status & DataStatus::CellsText;
    const bool background = !text && (status & DataStatus::CellsBackground);
    // A cell is a copy of a prototype that carries its font and colours: the
    // copy shares the prototype's brushes and font, and its property list is
    // made once at its final size when the text goes in. Every property is set
    // before the item joins the table: a change to an item in the table costs a
    // model signal.
    struct prototype {
        bool bold;
        bool coloured;
        QColor colour;
        std::unique_ptr<QTableWidgetItem> item;
    };
    std::vector<prototype> prototypes;
    const auto make = [&](int r, int c, const QString &value, bool bold, const QColor *c2 = nullptr) {
        const bool coloured = c2 && (text || (background && *c2 != Black));
        const QColor key = coloured ? *c2 : QColor();
        auto found = std::find_if(prototypes.begin(), prototypes.end(), [&](const prototype &p) {
            return p.bold == bold && p.coloured == coloured && p.colour == key;
        });
        if (found == prototypes.end()) {
            auto item = std::make_unique<QTableWidgetItem>();
            if (bold)
                item->setFont(m_cellBoldFont);
            if (coloured && text) {
                item->setForeground(*c2);
            } else if (coloured) {
                item->setBackground(*c2);
                item->setForeground(Qt::white);
            }
            prototypes.push_back({bold, coloured, key, std::move(item)});
            found = prototypes.end() - 1;
        }
        QTableWidgetItem *item = found->item->clone();
        item->setText(value);
        table->setItem(r, c, item);
    };
    // Slices of about 20 ms keep the window answering, with room for the
    // repaint that follows each and for a machine that is busy elsewhere.
    QElapsedTimer clock;
    clock.start();
    const int columns = table->columnCount();
    // The model tells its views once per slice that the slice's rows changed,
    // not once per cell: each of those signals has every view (the table and
    // both headers) work out where the cell lies and what to repaint.
    const int firstRow = m_pendingFirstRow + m_pendingRow;
    QAbstractItemModel *model = table->model();
    QSignalBlocker blocker(model);
    while (m_pendingRow < m_pendingEnd) {
        const int stop = qMin(m_pendingEnd, m_pendingRow + 64);
        for (int r = m_pendingRow; r < stop; ++r) {
            const tableListMultiStruct &row = m_tableListMulti.at(r);
            const int widgetRow = m_pendingFirstRow + r;
            for (int n = 0; n < row.cellText.size(); ++n) {
                const QString &value = row.cellText.at(n);
                const bool font = value.startsWith(QLatin1String("-->"));
                if (n == 0) {
                    make(widgetRow, 0, QString::number(r + 1), font);
                    make(widgetRow, 1, CellText::Elapsed(row.elapsed), font);
                    make(widgetRow, 2, m_pendingTimeCells ? CellText::DateTime(row.dateTime) : QString(), font);
                }
                const columnSlot slot = Slot(n);
                if (slot.count == 0 || slot.first >= columns)
                    continue;
                const QColor c1 = row.cellColor.value(n, Black);
                make(widgetRow, slot.first, value, font, &c1);
                if (slot.count > 1 && n < row.cellText2.size()) {
                    const QColor c2 = row.cellColor2.value(n, Black);
                    make(widgetRow, slot.first + 1, row.cellText2.at(n), font, &c2);
                }
                if (slot.count > 2 && n < row.cellText3.size()) {
                    const QColor c3 = row.cellColor3.value(n, Black);
                    make(widgetRow, slot.first + 2, row.cellText3.at(n), font, &c3);
                }
            }
        }
        m_pendingRow = stop;
        if (clock.elapsed() >= 20)
            break;
    }
    blocker.unblock();
    const QModelIndex from = model->index(firstRow, 0);
    const QModelIndex to = model->index(m_pendingFirstRow + m_pendingRow - 1, columns - 1);
    if (from.isValid() && to.isValid())
        emit model->dataChanged(from, to);
    if (FillPending())
        ScheduleDataCells();
}
