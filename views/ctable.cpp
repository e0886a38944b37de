// CTable: the object, the data table's columns and the frame every section shares.
#include "views/ctable.h"

#include "app/cmainapp.h"
#include "platform/besidework.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTableWidget>

#include <iterator>
#include <tuple>

namespace {

// Data cells carry no alignment of their own: a cell without one is centred.
// The section cells set theirs (left, vertically centred).
class CenteredCells : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.data(Qt::TextAlignmentRole).isValid())
            option->displayAlignment = Qt::AlignCenter;
    }
};

const QColor TitleText(128, 128, 128);
const QColor TitleBackground(230, 230, 230);
constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;  // 129

QFont Font(const QString &family, int points, int weight)
{
    QFont font(family, points);
    font.setWeight(QFont::Weight(weight));
    return font;
}
// Width the time cells need. The column is 160 pixels where "Courier New" has
// its usual width; where the system substitutes a wider monospace font, the
// column grows so that "dd/MM/yyyy hh:mm:ss" is shown whole, never elided.
int TimeColumnWidth()
{
    const QFontMetrics metrics(Font(QStringLiteral("Courier New"), 11, 400));
    return metrics.horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 12;
}
}  // namespace

CTable::CTable(QObject *parent) : QObject(parent), m_mainApp(qobject_cast<CMainApp *>(parent))
{
    const bool celsius = !m_mainApp || m_mainApp->m_settings.modeCelsius;
    m_unitDegree = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    m_unitPercent = QStringLiteral("%");
    m_unitLux = QStringLiteral("Lux");
    m_cellFont = Font(QStringLiteral("Courier New"), 11, 400);
    m_cellBoldFont = Font(QStringLiteral("Courier New"), 11, 700);
    // The steps of the page made in later turns share each turn's time: the
    // turn's clock starts when the event loop wakes up.
    m_turn.start();
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this]() { m_turn.start(); });
    m_rowWork = new BesideWork(this);
    m_buildShowTimer = new QTimer(this);
    m_buildShowTimer->setSingleShot(true);
    m_buildShowTimer->setInterval(BesideWork::kShowAfterMs);
    connect(m_buildShowTimer, &QTimer::timeout, this, &CTable::UpdateProgress);
    // The system looks a font up the first time it is measured or drawn, tens
    // of milliseconds each: the page's fonts are looked up while the window is
    // idle, one per turn of its event loop, not all at once on the first Data
    // page of the session.
    QTimer::singleShot(0, this, [this] { LoadFonts(0); });
}

void CTable::LoadFonts(int next)
{
    const QFont fonts[] = {m_cellFont, m_cellBoldFont, Font(QStringLiteral("Courier New"), 14, 700),
                           Font(QStringLiteral("Helvetica"), 11, 400)};
    if (next >= int(std::size(fonts)))
        return;
    QFontMetrics(fonts[next]).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00"));
    QTimer::singleShot(0, this, [this, next] { LoadFonts(next + 1); });
}

CTable::~CTable()
{
    // Rows still being made are given up, and their thread ends before the
    // rows go. The window, going too, hears of it no more.
    m_buildShown = false;
    NewGeneration();
    delete m_rowWork;
    m_rowWork = nullptr;
    qDeleteAll(m_oldCells);
}

namespace {
// Frees up to count elements from the back of the last list; drops emptied lists.
template <typename T>
void FreeBack(QList<QList<T>> *lists, qsizetype count)
{
    QList<T> &last = lists->last();
    last.resize(qMax<qsizetype>(0, last.size() - count));
    if (last.isEmpty())
        lists->removeLast();
}
}  // namespace

bool CTable::RowsBusy() const
{
    return m_rowWork && m_rowWork->Busy();
}

void CTable::TakeOldBuild(QTableWidget *table)
{
    // Freeing a full logger's 262,000 cells and its row lists, and the allocator
    // merging the blocks they free, would hold the window as long as the new
    // build does. Cells are taken out with the model silent (the table is
    // cleared right after, which resets its views); the new build's cells reuse
    // the memory freed between its slices.
    if (table && qint64(table->rowCount()) * table->columnCount() >= 4096) {
        const int rows = table->rowCount(), columns = table->columnCount();
        QSignalBlocker blocker(table->model());
        m_oldCells.reserve(m_oldCells.size() + rows * columns);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (QTableWidgetItem *item = table->takeItem(r, c))
                    m_oldCells.append(item);
            }
        }
    }
    TakeOldRows();
}

void CTable::TakeOldRows()
{
    KeepForRelease(&m_tableList, &m_tableListMulti);
}

void CTable::KeepForRelease(QList<tableListStruct> *lists, QList<tableListMultiStruct> *combined)
{
    for (tableListStruct &list : *lists) {
        for (QList<tableStruct> *rows : {&list.intTempRows, &list.humRows, &list.lightRows, &list.extTempRows}) {
            if (!rows->isEmpty())
                m_oldRows.append(std::move(*rows));
        }
    }
    if (!combined->isEmpty())
        m_oldCombined.append(std::move(*combined));
    lists->clear();
    combined->clear();
    if (!m_releasing && (!m_oldCells.isEmpty() || !m_oldRows.isEmpty() || !m_oldCombined.isEmpty())) {
        m_releasing = true;
        QTimer::singleShot(0, this, &CTable::ReleaseOldBuild);
    }
}

void CTable::NewGeneration()
{
    ++m_generation;
    m_pendingRow = m_pendingEnd = 0;
    if (m_rowsGivenUp)
        m_rowsGivenUp->store(true);
    m_rowsGivenUp.reset();
    m_rowsBeside = false;
    m_buildPaused = false;
    EndProgress(false);
}

void CTable::DropBuild(QTableWidget *table)
{
    // No cells are owed to a build that is given up.
    NewGeneration();
    StopClearing();
    m_pendingTable = nullptr;
    TakeOldRows();
    m_dropTable = table && table->rowCount() > 0 ? table : nullptr;
    if (!m_dropTable)
        return;
    // A drop already under way goes on in this one's turns.
    Later(&CTable::DropRows);
}

void CTable::DropRows()
{
    // Taking a full logger's 262,000 cells out of the table at once, as the
    // next build would, holds the window longer than any slice of that build:
    // a hidden table gives up its last rows, cells and all, a slice per turn.
    QTableWidget *table = m_dropTable;
    if (!table || table->isVisible()) {
        m_dropTable = nullptr;
        return;
    }
    if (ShrinkRows(table))
        m_dropTable = nullptr;
    else
        Later(&CTable::DropRows);
}

bool CTable::ShrinkRows(QTableWidget *table) const
{
    do {
        table->setRowCount(qMax(0, table->rowCount() - 512));
    } while (table->rowCount() > 0 && InTurn(10));
    return table->rowCount() == 0;
}

void CTable::ClearThenBuild()
{
    QTableWidget *table = m_clearTable;
    if (!table)
        return;
    if (!ShrinkRows(table)) {
        Later(&CTable::ClearThenBuild);
        return;
    }
    StopClearing();
    QList<int> selection = m_clearSelection;
    InitTable(table, &selection);
    FillTable(table, &selection);
}

void CTable::StopClearing()
{
    if (m_clearTable)
        m_clearTable->setUpdatesEnabled(true);
    m_clearTable = nullptr;
}

void CTable::Later(void (CTable::*step)())
{
    // A step of a build that a newer one has replaced is not run.
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation, step] {
        if (generation == m_generation)
            (this->*step)();
    });
}

void CTable::ReleaseOldBuild()
{
    constexpr qsizetype batch = 4096;
    for (bool first = true; first || InTurn(10); first = false) {
        if (!m_oldCells.isEmpty()) {
            const qsizetype from = qMax<qsizetype>(0, m_oldCells.size() - batch);
            for (qsizetype i = from; i < m_oldCells.size(); ++i)
                delete m_oldCells.at(i);
            m_oldCells.resize(from);
        } else if (!m_oldCombined.isEmpty()) {
            FreeBack(&m_oldCombined, batch);
        } else if (!m_oldRows.isEmpty()) {
            FreeBack(&m_oldRows, batch);
        } else {
            break;
        }
    }
    m_releasing = !m_oldCells.isEmpty() || !m_oldRows.isEmpty() || !m_oldCombined.isEmpty();
    if (m_releasing)
        QTimer::singleShot(0, this, &CTable::ReleaseOldBuild);
    else
        m_oldCells.squeeze();
}

void CTable::InitTable(QTableWidget *table, QList<int> *selected)
{
    // A new build owes no cells of the last one, and no export may carry the
    // rows of a selection that is gone.
    NewGeneration();
    StopClearing();
    m_pendingTable = nullptr;
    m_dropTable = nullptr;
    const QList<const loggerStruct *> loggers = Builder().Selection(selected);
    const bool building = !loggers.isEmpty() && selected->first() != -1;
    const qint64 cells = table ? qint64(table->rowCount()) * table->columnCount() : 0;
    if (building && table && table->isVisible() && cells >= kClearInTurnsFrom) {
        // Taking the last build's cells out of a shown table holds the window
        // longer than a turn may (a full logger's 262,000, four loggers'
        // 1,400,000): its rows go a slice per turn, unseen, and the build for
        // the selection follows once the table is empty.
        TakeOldRows();
        m_specList.clear();
        m_sectionList.clear();
        m_columns.clear();
        m_clearTable = table;
        m_clearSelection = *selected;
        table->setUpdatesEnabled(false);
        Later(&CTable::ClearThenBuild);
        return;
    }
    TakeOldBuild(table);
    m_specList.clear();
    m_sectionList.clear();
    m_columns.clear();
    if (!table)
        return;
    if (loggers.isEmpty() || selected->first() == -1) {
        m_tableList.clear();
        table->clearContents();
        table->clear();
        table->clearSpans();
        table->setColumnCount(0);
        table->setRowCount(0);
        return;
    }
    const QFont bold = Font(QStringLiteral("Courier New"), 11, 700);
    table->clear();
    const CTableBuilder builder = Builder();
    m_unitDegree = builder.m_unitDegree;
    m_tableList.clear();
    const tableColumnsStruct columns = builder.Columns(loggers, &m_tableList);
    m_columns = columns.loggers;
    const QStringList &titles = columns.titles;
    const QList<int> &hidden = columns.hidden;

    table->clearContents();
    table->clear();
    // The rows go before the columns change: the sections write their own row
    // counts, and a column added to or taken from the last build's rows (a full
    // logger's 65,536) moves the cells after it once for every row.
    table->setRowCount(0);
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    // Hidden only after the column count is set, and every other column shown:
    // columns hidden by an earlier build must not hide this one's data.
    for (int c = 0; c < titles.size(); ++c)
        table->setColumnHidden(c, hidden.contains(c));
    table->setColumnWidth(0, 65);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, qMax(160, TimeColumnWidth()));
    for (int c = 3; c < titles.size(); ++c)
        table->setColumnWidth(c, 135);
    m_fitWidths.clear();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setFont(bold);
    table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    if (!dynamic_cast<CenteredCells *>(table->itemDelegate()))
        table->setItemDelegate(new CenteredCells(table));
}

int CTable::FillTable(QTableWidget *table, QList<int> *selected)
{
    // A table still being emptied is built once it is empty.
    if (m_clearTable && m_clearTable == table)
        return 0;
    if (!table || Builder().Selection(selected).isEmpty() || m_tableList.isEmpty())
        return 0;
    table->clearSpans();
    const quint16 status = m_mainApp->m_settings.dataStatus;
    int row = 0;
    if (status & DataStatus::Specification)
        row = FillSpec(table, selected, row);
    if (status & DataStatus::Alarms)
        row = FillAlarms(table, selected, row);
    if (status & DataStatus::Statistics)
        row = FillStatistics(table, selected, row);
    const int next = FillData(table, selected, row);
    FitColumns(table, row);
    return next;
}

void CTable::FitColumns(QTableWidget *table, int dataRow)
{
    const int columns = table->columnCount();
    m_fitWidths = QList<int>(columns, 0);
    m_fitLeast = QList<int>(columns, 0);
    // The sections and the data section's title.
    m_fitRows = qMin(dataRow + 1, table->rowCount());
    if (columns < 3)
        return;
    const int margins = CellMargins(table);
    const int headerMargins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    auto textWidth = [&](const QTableWidgetItem *item) {
        return QFontMetrics(CellFont(table, item)).horizontalAdvance(item->text()) + margins;
    };
    // What the data rows need: number, elapsed time, date and time, and values
    // as wide as a marked reading in the bold cell font. Below that the
    // sections' texts wrap in their rows.
    // The data cells are drawn in the cell fonts or the table's.
    auto dataWidth = [&](const QString &text) {
        int width = 0;
        for (const QFont &font : {m_cellFont, m_cellBoldFont, table->font()})
            width = qMax(width, QFontMetrics(font).horizontalAdvance(text));
        return width + margins;
    };
    m_fitLeast[0] = qMax(dataWidth(QStringLiteral("65536")), 48);
    // One digit to spare: a substituted font may draw the digits wider.
    m_fitLeast[1] = dataWidth(QStringLiteral("0000 00:00:00"));
    m_fitLeast[2] = qMax(TimeColumnWidth(), dataWidth(QStringLiteral("00/00/0000 00:00:00")));
    const int reading = dataWidth(QStringLiteral("-->-100.00"));
    // Column titles wrap at their spaces where a column is narrower.
    const QFontMetrics header(table->horizontalHeader()->font());
    for (int c = 3; c < columns; ++c) {
        m_fitLeast[c] = reading;
        const QTableWidgetItem *title = table->horizontalHeaderItem(c);
        if (!title)
            continue;
        for (const QString &word : title->text().split(QLatin1Char(' ')))
            m_fitLeast[c] = qMax(m_fitLeast[c], header.horizontalAdvance(word) + headerMargins);
    }
    m_fitWidths = m_fitLeast;
    for (int c = 3; c < columns; ++c) {
        if (const QTableWidgetItem *title = table->horizontalHeaderItem(c))
            m_fitWidths[c] = qMax(m_fitWidths[c], header.horizontalAdvance(title->text()) + headerMargins);
    }
    // Texts of one column first; texts spanning several widen the last of them.
    int labels = 0;
    QList<std::tuple<int, int, int>> spanning;  // first column, span, width
    for (int r = 0; r < qMin(dataRow, m_fitRows); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            const int span = qMin(table->columnSpan(r, c), columns - c);
            if (c == 0 && span >= columns)
                continue;  // a section title over the whole table
            if (c == 0 && span <= 3)
                labels = qMax(labels, textWidth(item));
            else if (span == 1)
                m_fitWidths[c] = qMax(m_fitWidths[c], textWidth(item));
            else
                spanning.append({c, span, textWidth(item)});
        }
    }
    for (const auto &[first, span, width] : spanning) {
        int has = 0;
        for (int c = first; c < first + span; ++c)
            has += table->isColumnHidden(c) ? 0 : m_fitWidths[c];
        if (has < width)
            m_fitWidths[first + span - 1] += width - has;
    }
    const int leading = m_fitWidths[0] + m_fitWidths[1] + m_fitWidths[2];
    if (labels > leading)
        m_fitWidths[1] += labels - leading;
    m_fitTable = table;
    table->viewport()->removeEventFilter(this);
    table->viewport()->installEventFilter(this);
    SpreadColumns();
}

QFont CTable::CellFont(const QTableWidget *table, const QTableWidgetItem *item)
{
    return item->data(Qt::FontRole).isValid() ? item->font() : table->font();
}

int CTable::CellMargins(const QTableWidget *table)
{
    QStyleOptionViewItem option;
    option.initFrom(table);
    // The view item's text margins on either side, and the grid line that a
    // cell (spanning cells too) gives up on its right.
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, table) + 1)
           + (table->showGrid() ? 1 : 0);
}

void CTable::SpreadColumns()
{
    QTableWidget *table = m_fitTable;
    if (!table || m_fitWidths.size() != table->columnCount() || m_fitWidths.size() < 3)
        return;
    auto shown = [table](const QList<int> &widths) {
        int sum = 0;
        for (int c = 0; c < widths.size(); ++c)
            sum += table->isColumnHidden(c) ? 0 : widths.at(c);
        return sum;
    };
    const int room = table->viewport()->width();
    QList<int> widths = m_fitWidths;
    // The number, time and label columns at their least, the values whole.
    int leadingLeast = 0, valuesWhole = 0;
    for (int c = 0; c < widths.size(); ++c) {
        if (!table->isColumnHidden(c))
            (c < 3 ? leadingLeast : valuesWhole) += (c < 3 ? m_fitLeast : m_fitWidths).at(c);
    }
    // Columns 0 to end - 1 at their least, plus a share of spare by what
    // each one's texts lack; what rounding leaves goes to the last that lacks.
    const auto shareByLack = [&](int end, int spare) {
        int lacking = 0;
        for (int c = 0; c < end; ++c) {
            widths[c] = m_fitLeast.at(c);
            if (!table->isColumnHidden(c))
                lacking += m_fitWidths.at(c) - m_fitLeast.at(c);
        }
        int given = 0, last = -1;
        for (int c = 0; c < end && lacking > 0; ++c) {
            if (table->isColumnHidden(c))
                continue;
            const int share = int(qint64(spare) * (m_fitWidths.at(c) - m_fitLeast.at(c)) / lacking);
            widths[c] += share;
            given += share;
            if (m_fitWidths.at(c) > m_fitLeast.at(c))
                last = c;
        }
        if (last >= 0)
            widths[last] += spare - given;
    };
    if (shown(m_fitWidths) <= room) {
        // Every text on one line; the spare width goes to the value columns.
        QList<int> values;
        for (int c = 3; c < widths.size(); ++c) {
            if (!table->isColumnHidden(c))
                values << c;
        }
        if (values.isEmpty())
            values << 1;
        const int spare = room - shown(m_fitWidths);
        for (int k = 0; k < values.size(); ++k)
            widths[values.at(k)] += spare / values.size() + (k < spare % values.size() ? 1 : 0);
    } else if (leadingLeast + valuesWhole <= room) {
        // The values keep their whole width on one line; the row labels wrap
        // in the width that is left.
        shareByLack(3, room - leadingLeast - valuesWhole);
    } else {
        // Each column gets what the data rows need and a share of the rest;
        // the sections' texts wrap within their cells.
        shareByLack(int(widths.size()), qMax(0, room - shown(m_fitLeast)));
    }
    for (int c = 0; c < widths.size(); ++c) {
        if (table->columnWidth(c) != widths.at(c))
            table->setColumnWidth(c, widths.at(c));
    }
    // The header as high as its wrapped titles.
    QHeaderView *header = table->horizontalHeader();
    const int headerMargins = 2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    int titles = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *title = table->horizontalHeaderItem(c);
        if (!title || table->isColumnHidden(c))
            continue;
        titles = qMax(titles, header->fontMetrics()
                                  .boundingRect(QRect(0, 0, qMax(1, widths.at(c) - headerMargins), 100000),
                                                Qt::TextWordWrap, title->text())
                                  .height());
    }
    header->setMinimumHeight(titles + headerMargins);
    // The sections' rows as high as their wrapped texts.
    const int margins = CellMargins(table);
    for (int r = 0; r < qMin(m_fitRows, table->rowCount()); ++r) {
        int height = table->verticalHeader()->defaultSectionSize();
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || item->text().isEmpty())
                continue;
            int width = 0;
            for (int k = c; k < qMin(c + table->columnSpan(r, c), table->columnCount()); ++k)
                width += table->isColumnHidden(k) ? 0 : table->columnWidth(k);
            const QRect text = QFontMetrics(CellFont(table, item))
                                   .boundingRect(QRect(0, 0, qMax(1, width - margins), 100000), Qt::TextWordWrap,
                                                 item->text());
            height = qMax(height, text.height() + 4);
        }
        if (table->rowHeight(r) != height)
            table->setRowHeight(r, height);
    }
}

CTable::columnSlot CTable::Slot(int position) const
{
    return position < m_columns.size() ? m_columns.at(position) : columnSlot{};
}

void CTable::SetSpan(QTableWidget *table, int row, int column, int rows, int columns)
{
    columns = qMin(columns, table->columnCount() - column);
    if (rows * columns > 1 && column < table->columnCount())
        table->setSpan(row, column, rows, columns);
}

void CTable::PrepareSection(QTableWidget *table, bool tableFont)
{
    table->verticalHeader()->setDefaultSectionSize(18);
    if (tableFont)
        table->setFont(Font(QStringLiteral("Courier New"), 11, 400));
}

void CTable::WriteTitle(QTableWidget *table, int row, const QString &title, int span)
{
    SetSpan(table, row, 0, 1, span);
    auto *item = new QTableWidgetItem(title);
    item->setTextAlignment(CellAlignment);
    item->setFont(Font(QStringLiteral("Courier New"), 14, 700));
    item->setForeground(TitleText);
    item->setBackground(TitleBackground);
    table->setItem(row, 0, item);
}

void CTable::WriteClosing(QTableWidget *table, int row, int span)
{
    SetSpan(table, row, 0, 1, span);
    auto *item = new QTableWidgetItem(tr(""));
    item->setTextAlignment(CellAlignment);
    table->setItem(row, 0, item);
}

void CTable::WriteLabel(QTableWidget *table, int row, const QString &label)
{
    SetSpan(table, row, 0, 1, 3);
    auto *item = new QTableWidgetItem(label);
    item->setTextAlignment(CellAlignment);
    item->setFont(Font(QStringLiteral("Helvetica"), 11, 400));
    table->setItem(row, 0, item);
}

void CTable::WriteValue(QTableWidget *table, int row, int column, const QString &text, int span)
{
    if (column >= table->columnCount())
        return;
    SetSpan(table, row, column, 1, span);
    // Trailing blanks show nothing, yet the view would lay them out and cut
    // the value short ("GMT:-5:00 …").
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace())
        shown.chop(1);
    auto *item = new QTableWidgetItem(shown);
    item->setTextAlignment(CellAlignment);
    table->setItem(row, column, item);
}

void CTable::WriteRows(QTableWidget *table, int row, const QList<specStruct> &rows, bool spanValues, int loggers)
{
    for (int r = 0; r < rows.size(); ++r) {
        const specStruct &spec = rows.at(r);
        const int tableRow = row + 1 + r;
        WriteLabel(table, tableRow, spec.label);
        for (int j = 0; j < spec.values.size() && j < loggers; ++j) {
            const columnSlot slot = Slot(j);
            if (slot.count == 0)
                continue;
            // A row with second values shows them beside the first; a row without
            // spreads each value over its logger's columns.
            const bool hasSecond = slot.count > 1 && j < spec.values2.size();
            WriteValue(table, tableRow, slot.first, spec.values.at(j),
                       spanValues && spec.values2.isEmpty() ? slot.count : 1);
            if (hasSecond)
                WriteValue(table, tableRow, slot.first + 1, spec.values2.at(j));
            if (hasSecond && slot.count > 2 && j < spec.values3.size())
                WriteValue(table, tableRow, slot.first + 2, spec.values3.at(j));
        }
    }
}

void CTable::WriteSection(QTableWidget *table, int row, const QString &title, int titleSpan,
                          const QList<specStruct> &rows, bool tableFont, int loggers)
{
    PrepareSection(table, tableFont);
    table->setRowCount(row + rows.size() + 2);
    WriteTitle(table, row, title, titleSpan);
    WriteRows(table, row, rows, true, loggers);
}

bool CTable::eventFilter(QObject *watched, QEvent *event)
{
    // Data cells owed to a table that was hidden are made once it is shown.
    if (event->type() == QEvent::Show && watched == m_pendingTable && CellsPending()) {
        ResumeProgress();
        ScheduleDataCells();
    }
    if (event->type() == QEvent::Resize && m_fitTable && watched == m_fitTable->viewport())
        SpreadColumns();
    return QObject::eventFilter(watched, event);
}
