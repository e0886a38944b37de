// CTable: the cells of the statistics section and of the statistics table
// beside the graph.
#include "views/ctable.h"

#include "app/cmainapp.h"
#include "views/tablelogger.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

// Writes the statistics section into the data table and rebuilds the separate statistics table,
// both from rows that Builder() makes. FillStatistics starts at the given row and returns the next
// free one; it has no closing row, so it uses one row more than m_sectionList holds.
// FillGraphTableStat takes one GraphStatistics result, copies its lists into members, and calls
// FitGraphTableStatHeight once rows, header and maximum width are set. Both fills replace
// m_sectionList, so it belongs to whichever ran last.
int CTable::FillStatistics(QTableWidget *table, QList<int> *selected, int row)
{
    m_sectionList.clear();
    const QList<const loggerStruct *> loggers = Builder().Selection(selected);
    if (loggers.isEmpty())
        return row;
    m_sectionList = Builder().StatisticsRows(loggers);
    const int span = CTableLogger(loggers.first()).Present() ? table->columnCount() + 1 : 1;
    WriteSection(table, row, tr("Summary / Statistics"), span, m_sectionList, true, loggers.size());
    return row + 1 + m_sectionList.size();
}

void CTable::FitGraphTableStatHeight(QTableWidget *table)
{
    // The cap applies before the 2 extra pixels, so the height without a scroll bar never exceeds
    // 128. Five rows of 18 with a header of 25 give 115 + 2 = 117.
    const int rows = qMin(126, table->verticalHeader()->length() + table->horizontalHeader()->height()) + 2;
    // The maximum width is the full width of the columns, so a narrower table has to scroll
    // sideways and needs extra height for the bar. This relies on setMaximumWidth having been
    // called first.
    const bool scrolls = table->width() < table->maximumWidth();
    table->setFixedHeight(rows + (scrolls ? table->horizontalScrollBar()->sizeHint().height() : 0));
}

void CTable::FillGraphTableStat(QTableWidget *table, QList<int> *selected)
{
    if (!table)
        return;
    graphStatTableStruct stat = Builder().GraphStatistics(selected);
    // Leaves before any member or cell is touched, so the table and the kept lists still match
    // each other.
    if (stat.outcome == graphStatTableStruct::Outcome::Unchanged)
        return;
    m_sectionList = stat.rows;
    for (int g = 0; g < 2; ++g) {
        for (int s = 0; s < 4; ++s)
            m_graphStatLists[g][s] = stat.lists[g][s];
    }
    m_unitDegree = stat.unitDegree;
    table->clearContents();
    // clear() also removes the header items, so the titles have to be set after it.
    table->clear();
    QFont bold(QStringLiteral("Courier New"), 11);
    bold.setWeight(QFont::Bold);
    table->setColumnCount(8);
    table->setHorizontalHeaderLabels(stat.titles);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setRowCount(stat.serials.size());
    table->setFont(bold);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setHorizontalHeaderLabels(stat.titles);
    const int width = (table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0)
        + table->horizontalHeader()->length() + table->verticalHeader()->width();
    // As wide as its columns where the page has the room; a narrower page
    // scrolls it sideways.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setMinimumWidth(0);
    table->setMaximumWidth(width);
    FitGraphTableStatHeight(table);

    const auto item = [&](int r, int c, const QString &text) {
        auto *cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFont(bold);
        table->setItem(r, c, cell);
        return cell;
    };
    for (int k = 0; k < stat.serials.size(); ++k) {
        item(k, 0, stat.serials.at(k));
        const QList<QString> &texts = stat.cells.at(k);
        for (int c = 0; c < texts.size(); ++c) {
            if (texts.at(c).isEmpty())
                continue;
            // Columns 1 to 4: first group (max, min, avg, MKT); 5 to 7: second group.
            const int g = c < 4 ? 0 : 1, s = c < 4 ? c : c - 4;
            // Column 0 holds the serial, hence 1 + c. For c = 5 the group is g = 1 and s = 1, the
            // second group's minimum, in table column 6.
            QTableWidgetItem *cell = item(k, 1 + c, texts.at(c));
            // maxRow and minRow start at -1, which matches no row, so a group without an extreme
            // gets no colour.
            if (s == 0 && k == stat.maxRow[g])
                cell->setForeground(Qt::red);
            if (s == 1 && k == stat.minRow[g])
                cell->setForeground(Qt::blue);
        }
    }
}
