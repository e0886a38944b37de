// The data tab's table; the application object creates it. InitTable and
// FillTable rebuild the data table for the selected loggers: the rows come from
// the row builder (CTableBuilder), which the reports and exports call without
// the table, and this class fills the cells. It keeps the rows of its last build.
//
// The data rows of a selection with many readings are made beside the window,
// on a copy of the records and settings taken when the build starts; a newer
// build gives them up. Their cells follow in slices once they are there.
//
// The .cpp is split by section: ctable.cpp (columns, section frame),
// ctable_spec.cpp ("Specification & Configuration" and alarms), ctable_stats.cpp (statistics and
// the side table of the graph), ctable_data.cpp (data rows beside the window, data cells made in
// slices).
#pragma once

#include "shared/tablerows.h"
#include "views/tablebuilder.h"

#include <QFont>
#include <QList>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class BesideWork;
class CMainApp;
class QTimer;
class QTableWidget;
class QTableWidgetItem;
struct loggerStruct;

class CTable : public QObject
{
    Q_OBJECT

public:
    explicit CTable(QObject *parent);
    ~CTable() override;

    // Clears the widget and the row lists and sets the columns for the selection.
    void InitTable(QTableWidget *table, QList<int> *selected);
    // Writes the sections the setting dataStatus asks for, from row 0; the data
    // section always last. Returns the next free row; when the data rows are
    // made beside the window, the row after the data section's title (its rows
    // follow once they are made).
    int FillTable(QTableWidget *table, QList<int> *selected);

    // Sections: each writes from row and returns the next free row.
    int FillSpec(QTableWidget *table, QList<int> *selected, int row);
    int FillAlarms(QTableWidget *table, QList<int> *selected, int row);
    int FillStatistics(QTableWidget *table, QList<int> *selected, int row);
    int FillData(QTableWidget *table, QList<int> *selected, int row);

    // The statistics table beside the graph: one row per selection entry.
    void FillGraphTableStat(QTableWidget *table, QList<int> *selected);
    // Height of the graph statistics table for its rows (at most 126 points of
    // them), and for its sideways scroll bar while the table is narrower than its
    // columns. Run again whenever the table is resized.
    static void FitGraphTableStatHeight(QTableWidget *table);

    // True while the data rows are being made beside the window, or data cells
    // are still being made in slices (or wait for the table to be shown).
    bool FillPending() const { return m_rowsBeside || CellsPending() || !m_clearTable.isNull(); }
    // Rows are being made beside the window, also those of a build given up
    // whose thread has yet to end.
    bool RowsBusy() const;
    // True while the last build's cells and rows are still being freed.
    bool ReleasePending() const { return m_releasing || !m_dropTable.isNull(); }
    // The build in the hidden table no longer fits the selection: its cells,
    // rows and row lists are freed a slice per turn of the event loop, so that
    // the page, once shown, builds into an empty table. The caller rebuilds the
    // page before it is shown again.
    void DropBuild(QTableWidget *table);

    CMainApp *m_mainApp = nullptr;
    QList<tableListStruct> m_tableList;
    QList<tableListMultiStruct> m_tableListMulti;
    QList<specStruct> m_specList;
    QList<specStruct> m_sectionList;
    QList<double> m_graphStatLists[2][4];
    QString m_unitDegree;
    QString m_unitPercent;
    QString m_unitLux;

    // Selections of at least this many readings have their data rows made
    // beside the window: a few milliseconds of work on the window's thread.
    static constexpr qint64 kRowsBesideFrom = 10000;
    // A shown table of at least this many cells is emptied a slice per turn
    // before it is built again.
    static constexpr qint64 kClearInTurnsFrom = 65536;

signals:
    // A build whose rows are made beside the window has run about a second:
    // percent done, its rows first, then its cells.
    void BuildProgress(const QString &title, int percent);
    // That build, once its progress was given, is over: complete, or given up
    // for a newer build or an empty page, or its cells wait for the page to
    // be shown again (its progress then starts afresh).
    void BuildEnded(bool complete);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using columnSlot = tableColumnSlot;
    CTableBuilder Builder() const { return CTableBuilder(m_mainApp); }
    // Title row of a section at row, spanning span columns from column 0.
    void WriteTitle(QTableWidget *table, int row, const QString &title, int span);
    // Empty closing row of a section.
    void WriteClosing(QTableWidget *table, int row, int span);
    // A label cell spanning the three leading columns.
    void WriteLabel(QTableWidget *table, int row, const QString &label);
    void WriteValue(QTableWidget *table, int row, int column, const QString &text, int span = 1);
    void SetSpan(QTableWidget *table, int row, int column, int rows, int columns);
    void PrepareSection(QTableWidget *table, bool tableFont);
    // The logger's value columns: from the column map of the last InitTable.
    columnSlot Slot(int position) const;
    // Writes configuration, alarm or statistics rows: values at each logger's
    // first column, second and third values beside them, a value spanning the
    // logger's columns when the row has no second value for it.
    void WriteRows(QTableWidget *table, int row, const QList<specStruct> &rows, bool spanValues, int loggers);
    // A configuration, alarm or statistics section from row: the look, the row
    // count (with room for a closing row), the title row and the rows.
    void WriteSection(QTableWidget *table, int row, const QString &title, int titleSpan,
                      const QList<specStruct> &rows, bool tableFont, int loggers);

    // Column widths for the sections above the data (rows before dataRow): each
    // value column as wide as its widest text, the leading three as wide as the
    // labels that span them. SpreadColumns fits them to the table's width,
    // again whenever its viewport is resized: with room to spare the value
    // columns take it; without, the sections' texts wrap in taller rows.
    void FitColumns(QTableWidget *table, int dataRow);
    void SpreadColumns();
    static QFont CellFont(const QTableWidget *table, const QTableWidgetItem *item);
    static int CellMargins(const QTableWidget *table);

    // The data rows of the selection made beside the window, on a copy; the
    // combined rows too when combined. RowsMade takes them on the window's
    // thread.
    struct madeRows;
    void MakeRowsBeside(const QList<int> &selection, bool combined);
    void RowsMade(const std::shared_ptr<madeRows> &made, quint64 generation);
    // The rows made beside the window join the table, a block per turn.
    void AddRows();
    // A new build, or none: the cells owed and the rows being made beside the
    // window are given up.
    void NewGeneration();
    void StartProgress();
    void UpdateProgress();
    void EndProgress(bool complete);
    // The cells wait for the hidden table: nothing is under way until it is
    // shown, when the build's progress starts afresh.
    void PauseProgress();
    void ResumeProgress();

    // Data cells in slices: the widget rows from m_pendingRow to m_pendingEnd.
    bool CellsPending() const { return m_pendingRow < m_pendingEnd; }
    void FillDataCells();
    void ScheduleDataCells();
    // The last build's cells (of a large table) and row lists are taken out at
    // once and freed a batch per later turn of the event loop.
    void TakeOldBuild(QTableWidget *table);
    void TakeOldRows();
    void KeepForRelease(QList<tableListStruct> *lists, QList<tableListMultiStruct> *combined);
    void ReleaseOldBuild();
    void DropRows();
    // The shown table's last build goes a slice per turn; the build for the
    // selection asked for follows.
    void ClearThenBuild();
    // Gives up the table's last rows, cells and all, a few hundred at a time
    // while the turn lasts; true once it has none.
    bool ShrinkRows(QTableWidget *table) const;
    void StopClearing();
    // The page's steps in later turns have used less than ms of this turn of
    // the event loop; each step does some work whatever is left.
    bool InTurn(int ms) const { return m_turn.elapsed() < ms; }
    // Runs step in a later turn of the event loop unless a new build begins first.
    void Later(void (CTable::*step)());
    // Looks up the page's fonts, from the one at next, one per turn.
    void LoadFonts(int next);

    QList<columnSlot> m_columns;
    QPointer<QTableWidget> m_fitTable;
    QList<int> m_fitWidths;  // the widths the texts need on one line, by column
    QList<int> m_fitLeast;   // the widths the data rows need, by column
    int m_fitRows = 0;       // rows of the sections above the data
    QFont m_cellFont;
    QFont m_cellBoldFont;
    QPointer<QTableWidget> m_pendingTable;
    int m_pendingRow = 0;
    int m_pendingEnd = 0;
    int m_pendingFirstRow = 0;  // widget row of combined row 0
    int m_pendingStride = 1;
    bool m_pendingTimeCells = true;
    quint64 m_generation = 0;
    QList<QTableWidgetItem *> m_oldCells;
    QList<QList<tableStruct>> m_oldRows;
    QList<QList<tableListMultiStruct>> m_oldCombined;
    bool m_releasing = false;
    QPointer<QTableWidget> m_dropTable;  // the hidden table whose rows are being dropped

    QPointer<QTableWidget> m_clearTable;  // the shown table being emptied before its build
    QList<int> m_clearSelection;          // the selection it is then built for
    QElapsedTimer m_turn;
    bool m_rowsWaited = false;  // the next block of rows waited a turn
    BesideWork *m_rowWork = nullptr;
    // Set to give up the rows being made beside the window.
    std::shared_ptr<std::atomic<bool>> m_rowsGivenUp;
    // This build's rows are being made beside the window, or join the table.
    bool m_rowsBeside = false;
    int m_rowsPercent = 0;      // of the rows made beside the window
    // The progress of a build whose rows are made beside the window.
    QElapsedTimer m_buildClock;
    QTimer *m_buildShowTimer = nullptr;
    bool m_buildTracked = false;
    bool m_buildShown = false;
    bool m_buildPaused = false;
    int m_buildPercent = -1;
};
