// CTable: the data section: the builder's channel and combined rows, and the
// data cells of the widget, made in slices.
#include "views/ctable.h"

#include "app/cmainapp.h"
#include "platform/besidework.h"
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
    NewGeneration();
    const CTableBuilder builder = Builder();
    const QList<const loggerStruct *> records = builder.Selection(selected);
    if (!table || records.isEmpty())
        return row;
    const quint16 status = m_mainApp->m_settings.dataStatus;
    const bool data = status & DataStatus::Data;
    qint64 readings = 0;
    for (const loggerStruct *record : records)
        readings += record->dataY.isEmpty() ? 0 : record->dataY.first().size();
    const bool beside = readings >= kRowsBesideFrom;
    if (!beside) {
        builder.ChannelRows(records, &m_tableList);
        m_tableListMulti.clear();
        if (!data)
            return row;
        m_tableListMulti = builder.CombinedRows(records, m_tableList);
    } else {
        m_tableListMulti.clear();
        if (!data) {
            MakeRowsBeside(*selected, false);
            return row;
        }
    }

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
    if (beside) {
        // The rows, and after them their cells, follow once they are made.
        MakeRowsBeside(*selected, true);
        return row + 1;
    }
    // The cells follow in later turns of the event loop: the rows above already
    // took this one.
    if (table->isVisible())
        ScheduleDataCells();
    return row + 1 + m_tableListMulti.size();
}

// What the work beside the window hands back: each logger's channel rows
// (with the column titles they started with) and the combined rows.
struct CTable::madeRows {
    QList<tableListStruct> lists;
    QList<tableListMultiStruct> combined;
};

void CTable::MakeRowsBeside(const QList<int> &selection, bool combined)
{
    // The records, their drivers and the settings as they are now: the window
    // may change or close them while the rows are made.
    auto copy = std::make_shared<CMainApp>(*m_mainApp, CMainApp::detachedCopy{});
    copy->m_selectedLoggers = selection;
    auto givenUp = std::make_shared<std::atomic<bool>>(false);
    auto made = std::make_shared<madeRows>();
    made->lists = m_tableList;
    const quint64 generation = m_generation;
    m_rowsGivenUp = givenUp;
    m_rowsBeside = true;
    StartProgress();
    const auto work = [this, copy, givenUp, made, combined, generation](BesideWork::Reporter &reporter) {
        CTableBuilder builder(copy.get());
        // The channel rows are about a fifth of the work, the combined rows the rest.
        const int channelShare = combined ? 20 : 100;
        int told = -1;
        builder.SetProgress([&](int part, qint64 done, qint64 total) {
            if (givenUp->load())
                return false;
            const qint64 fraction = total > 0 ? qBound(qint64(0), done * 100 / total, qint64(100)) : 0;
            const int percent = int(part == 0 ? fraction * channelShare / 100
                                              : channelShare + fraction * (100 - channelShare) / 100);
            if (percent != told) {
                told = percent;
                reporter.Post([this, percent, generation]() {
                    if (generation != m_generation)
                        return;
                    m_rowsPercent = percent;
                    UpdateProgress();
                });
            }
            return true;
        });
        const QList<const loggerStruct *> records = builder.Selection(&copy->m_selectedLoggers);
        builder.ChannelRows(records, &made->lists);
        if (combined && !givenUp->load())
            made->combined = builder.CombinedRows(records, made->lists);
        // Rows given up are freed here, not on the window's thread.
        if (givenUp->load())
            *made = madeRows();
    };
    m_rowWork->Run(tr("Data"), work, [this, made, generation]() { RowsMade(made, generation); }, copy.get());
}

void CTable::RowsMade(const std::shared_ptr<madeRows> &made, quint64 generation)
{
    if (generation != m_generation) {
        // Given up after the work last looked: freed a batch per turn, as the
        // rows of a build replaced are.
        KeepForRelease(&made->lists, &made->combined);
        return;
    }
    m_rowsGivenUp.reset();
    m_tableList = std::move(made->lists);
    m_tableListMulti = std::move(made->combined);
    if (!m_pendingTable || m_tableListMulti.isEmpty()) {
        m_rowsBeside = false;
        EndProgress(true);
        return;
    }
    AddRows();
}

void CTable::AddRows()
{
    // The table's rows for several full loggers (131,000 and more) take longer
    // to add at once than a turn of the event loop may: they are added a
    // block per turn, before the first of their cells is made.
    constexpr int block = 16384;
    QTableWidget *table = m_pendingTable;
    if (!table) {
        m_rowsBeside = false;
        EndProgress(false);
        return;
    }
    const int rows = m_pendingFirstRow + int(m_tableListMulti.size());
    // A turn the page's other steps have used up adds the next block in the
    // turn after.
    if (!InTurn(20) && !m_rowsWaited) {
        m_rowsWaited = true;
        Later(&CTable::AddRows);
        return;
    }
    m_rowsWaited = false;
    table->setRowCount(qMin(rows, table->rowCount() + block));
    if (table->rowCount() < rows) {
        Later(&CTable::AddRows);
        return;
    }
    m_rowsBeside = false;
    m_pendingRow = 0;
    m_pendingEnd = m_tableListMulti.size();
    UpdateProgress();
    if (table->isVisible())
        ScheduleDataCells();
    else
        PauseProgress();
}

void CTable::StartProgress()
{
    m_buildTracked = true;
    m_buildShown = false;
    m_buildPercent = -1;
    m_rowsPercent = 0;
    m_buildClock.start();
    m_buildShowTimer->start();
}

void CTable::UpdateProgress()
{
    if (!m_buildTracked || m_buildClock.elapsed() < BesideWork::kShowAfterMs)
        return;
    // The rows take about two fifths of the time the page takes, their cells the rest.
    constexpr int rowsShare = 40;
    const int percent = m_rowsBeside ? m_rowsPercent * rowsShare / 100
                                     : rowsShare + int(m_pendingEnd > 0 ? qint64(m_pendingRow) * (100 - rowsShare)
                                                                              / m_pendingEnd
                                                                        : 100 - rowsShare);
    if (percent == m_buildPercent)
        return;
    m_buildPercent = percent;
    m_buildShown = true;
    emit BuildProgress(tr("Data"), percent);
}

void CTable::PauseProgress()
{
    if (!m_buildTracked)
        return;
    EndProgress(false);
    m_buildPaused = true;
}

void CTable::ResumeProgress()
{
    if (!m_buildPaused)
        return;
    m_buildPaused = false;
    m_buildTracked = true;
    m_buildShown = false;
    m_buildPercent = -1;
    m_buildClock.start();
    m_buildShowTimer->start();
}

void CTable::EndProgress(bool complete)
{
    const bool shown = m_buildShown;
    m_buildTracked = false;
    m_buildShown = false;
    if (m_buildShowTimer)
        m_buildShowTimer->stop();
    if (shown)
        emit BuildEnded(complete);
}

void CTable::ScheduleDataCells()
{
    Later(&CTable::FillDataCells);
}

void CTable::FillDataCells()
{
    QTableWidget *table = m_pendingTable;
    if (!table || !CellsPending())
        return;
    // Cells are made only while the table is shown; a hidden table gets them
    // when it is shown again.
    if (!table->isVisible()) {
        PauseProgress();
        return;
    }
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
    // Slices of about 20 ms of a turn, shared with the page's other steps, keep
    // the window answering, with room for the repaint that follows each and
    // for a machine that is busy elsewhere.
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
        if (!InTurn(20))
            break;
    }
    blocker.unblock();
    const QModelIndex from = model->index(firstRow, 0);
    const QModelIndex to = model->index(m_pendingFirstRow + m_pendingRow - 1, columns - 1);
    if (from.isValid() && to.isValid())
        emit model->dataChanged(from, to);
    if (CellsPending()) {
        UpdateProgress();
        ScheduleDataCells();
    } else {
        EndProgress(true);
    }
}
