// The rows of the report tables, made from the logger records alone: column
// titles, the configuration summary, alarm and statistics sections, each selected
// logger's channel rows, the combined data rows and the rows of the statistics
// table beside the graph. The data tab fills its cells from them (CTable), and
// the reports, the text and CSV exports, the batch export and automatic saving
// take them straight from here, so that writing a file never rebuilds the
// table on screen. No widgets.
//
// The .cpp is split by section: tablebuilder.cpp (columns, whole builds),
// tablebuilder_spec.cpp (device and configuration, alarms), tablebuilder_stats.cpp
// (statistics, graph statistics), tablebuilder_data.cpp (channel and combined rows).
#pragma once

#include "shared/tablerows.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CMainApp;
struct loggerStruct;

// First value column of a selected logger in the data table, and its number of
// value columns.
struct tableColumnSlot {
    int first = 3;
    int count = 0;
};

// The data table's columns for one selection.
struct tableColumnsStruct {
    QStringList titles;             // "#", "Elapsed", "Time", then the loggers' value columns
    QList<int> hidden;              // columns of channels switched off in the tree
    QList<tableColumnSlot> loggers;  // one per selected logger, in selection order
};

// Everything one build of the report tables holds for a selection, as the data
// tab's rebuild leaves it in the table builder.
struct tableBuildStruct {
    tableColumnsStruct columns;
    QList<tableListStruct> tableList;
    QList<tableListMultiStruct> tableListMulti;
    QList<specStruct> specList;     // specification section, when the settings show it
    QList<specStruct> sectionList;  // the alarm or statistics section built last
};

// The statistics table beside the graph: one row per selection entry.
struct graphStatTableStruct {
    enum class Outcome {
        Unchanged,  // statistics table off, or no logger loaded: the table keeps what it shows
        Filled      // one row per selection entry; a logger without readings has empty cells
    };
    Outcome outcome = Outcome::Unchanged;
    QStringList titles;             // eight column titles
    QStringList serials;            // column 0, one per selection entry
    QList<QList<QString>> cells;    // the seven value texts of a row; empty where the logger has none
    int maxRow[2] = {-1, -1};       // highest maximum per group (shown red)
    int minRow[2] = {-1, -1};       // lowest minimum per group (shown blue)
    QList<specStruct> rows;         // the values with their units, for the exports
    QList<double> lists[2][4];      // the numbers, NaN where a logger has none
    QString unitDegree;
};

// Asked every few thousand rows while the channel rows (part 0) and the
// combined rows (part 1) are made: done of total in that part. False gives the
// build up; the rows made so far are incomplete.
using tableBuildProgress = std::function<bool(int part, qint64 done, qint64 total)>;

class CTableBuilder
{
    Q_DECLARE_TR_FUNCTIONS(CTable)

public:
    explicit CTableBuilder(CMainApp *mainApp);

    // For a build made beside the window: its progress, and a way to give it up.
    void SetProgress(tableBuildProgress progress) { m_progress = std::move(progress); }

    // The selected records that exist, in selection order (an index out of the
    // logger list is skipped).
    QList<const loggerStruct *> Selection(const QList<int> *selected) const;

    // The whole build of the data tab for the selection, without the tab: the
    // sections the setting dataStatus asks for, the channel rows and, with the
    // data section on, the combined rows. Empty for an empty selection or one
    // whose first index is -1.
    tableBuildStruct Build(const QList<int> *selected) const;
    // The channel rows the single-logger report of one record (by id) prints;
    // false when the record is gone or nothing is selected.
    bool ReportRowsFor(quint64 recordId, tableListStruct *rows) const;
    // The text export of the selection, or the CSV export for a path with
    // ".csv", with the rows a build for the selection makes. False, with reason
    // naming the path and why, when the file was not written.
    bool WriteTextExport(const QString &path, QList<int> *selection, QString *reason = nullptr) const;

    // Column titles; appends one list with its logger's own titles per logger.
    tableColumnsStruct Columns(const QList<const loggerStruct *> &loggers, QList<tableListStruct> *lists) const;
    QList<specStruct> SpecRows(const QList<const loggerStruct *> &loggers) const;
    QList<specStruct> AlarmRows(const QList<const loggerStruct *> &loggers) const;
    QList<specStruct> StatisticsRows(const QList<const loggerStruct *> &loggers) const;
    // Fills each logger's channel rows into lists (one element per logger, made
    // when missing). A logger without readings gets empty lists; the others'
    // rows are made all the same.
    void ChannelRows(const QList<const loggerStruct *> &loggers, QList<tableListStruct> *lists) const;
    // The data section's combined rows over the loggers' channel rows.
    QList<tableListMultiStruct> CombinedRows(const QList<const loggerStruct *> &loggers,
                                             const QList<tableListStruct> &lists) const;
    graphStatTableStruct GraphStatistics(const QList<int> *selected) const;

    QString m_unitDegree;
    QString m_unitPercent;
    QString m_unitLux;

private:
    // False once the build is given up; asked at every 4096th step only.
    bool GoOn(int part, qint64 step, qint64 done, qint64 total) const
    {
        return !m_progress || (step & 4095) != 0 || m_progress(part, done, total);
    }

    CMainApp *m_mainApp = nullptr;
    tableBuildProgress m_progress;
};
