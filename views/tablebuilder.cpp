// CTableBuilder: the data table's columns and whole builds for a selection.
#include "views/tablebuilder.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "views/tablelogger.h"

// Turns a list of logger indices into the titles and rows that the report tables and text exports
// use. Selection resolves the indices to records, Columns lays out the value columns, and Build
// passes the same records on to the section, channel and combined row makers. ReportRowsFor does
// the column and channel steps for one record found by its id, and WriteTextExport hands a fresh
// Build to the file writer. The records are passed as pointers into m_mainApp->m_loggers, so that
// list must not change while a build runs.
CTableBuilder::CTableBuilder(CMainApp *mainApp) : m_mainApp(mainApp)
{
    // Without an application object the units fall back to Celsius. The texts are set once here
    // and do not follow a later change of the setting.
    const bool celsius = !m_mainApp || m_mainApp->m_settings.modeCelsius;
    m_unitDegree = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
    m_unitPercent = QStringLiteral("%");
    m_unitLux = QStringLiteral("Lux");
}

QList<const loggerStruct *> CTableBuilder::Selection(const QList<int> *selected) const
{
    QList<const loggerStruct *> loggers;
    if (!m_mainApp || !selected)
        return loggers;
    // An index that occurs twice gives the record twice. Because invalid indices are skipped, a
    // position in the result need not equal the position in the selection.
    for (int index : *selected) {
        if (index >= 0 && index < m_mainApp->m_loggers.size())
            loggers.append(&m_mainApp->m_loggers.at(index));
    }
    return loggers;
}

tableColumnsStruct CTableBuilder::Columns(const QList<const loggerStruct *> &loggers,
                                          QList<tableListStruct> *lists) const
{
    tableColumnsStruct columns;
    const bool celsius = m_mainApp->m_settings.modeCelsius;
    QStringList &titles = columns.titles;
    titles = QStringList{QStringLiteral("#"), tr("Elapsed"), TableTimeTitle()};
    // With a single logger the titles need no serial number to tell the columns apart.
    const bool single = loggers.size() == 1;
    for (const loggerStruct *record : loggers) {
        const CTableLogger logger(record);
        tableListStruct list;
        list.header = {QStringLiteral("#"), tr("Elapsed"), TableTimeTitle()};
        QStringList own;
        if (logger.Present()) {
            const auto second = logger.Second();
            bool external = logger.AmbientProbe();
            if (logger.layout.externalTitleByModel) {
                // The ending of the model name can only add the external title; it never takes it
                // away from a logger with an ambient probe.
                for (const char *end : {"E", "ET", "T1", "EL", "EC"})
                    external = external || record->modelName.endsWith(QLatin1String(end));
            }
            const QString internalT = celsius ? tr("Internal T.°C") : tr("Internal T.°F");
            const QString externalT = celsius ? tr("External T.°C") : tr("External T.°F");
            const QString ambientT = celsius ? tr("Ambient T.°C") : tr("Ambient T.°F");
            const QString serial = record->serialNumber;
            // Plain titles are also used for a logger whose second channel is External when
            // several loggers are selected. The other loggers get their serial number in front.
            if (single || second == CTableLogger::Channel::External) {
                own << (external ? externalT : internalT);
                if (second == CTableLogger::Channel::Humidity)
                    own << tr("Internal R.H.%");
                else if (second == CTableLogger::Channel::Ambient)
                    own << ambientT;
                else if (second == CTableLogger::Channel::Light)
                    own << tr("Internal Lux");
                else if (second == CTableLogger::Channel::External)
                    own << externalT;
                if (logger.Third() == CTableLogger::Channel::Light)
                    own << tr("Internal Lux");
            } else if (logger.ValueColumns() == 1) {
                own << serial;
            } else {
                own << serial + QStringLiteral(" T.") + m_unitDegree;
                if (second == CTableLogger::Channel::Humidity)
                    own << serial + QStringLiteral(" R.H.%");
                else if (second == CTableLogger::Channel::Ambient)
                    own << serial + QStringLiteral(" ") + ambientT;
                else if (second == CTableLogger::Channel::Light)
                    own << serial + QStringLiteral(" Lux");
                if (logger.Third() == CTableLogger::Channel::Light)
                    own << serial + QStringLiteral(" Lux");
            }
            // Channels switched off in the tree hide their columns.
            const bool hides = logger.layout.hideColumnsByShowFlags
                || (single && logger.layout.second == loggerTableLayout::Second::HumidityOrAmbient);
            if (hides) {
                // titles does not yet contain this logger's columns, so its size is the index of
                // the first of them. This block must therefore stay ahead of the append below.
                if (!record->showChannel1)
                    columns.hidden << titles.size();
                // showChannel2 controls every column after the first, including a light column
                // from the third channel.
                for (int c = 1; c < own.size(); ++c) {
                    if (!record->showChannel2)
                        columns.hidden << titles.size() + c;
                }
            }
        }
        // Also has to run before the append. If the first logger has two columns, its slot is {3,
        // 2} and the next one starts at 5. A record that is not Present() gets a slot with count
        // 0, which keeps the slots aligned with the loggers.
        columns.loggers.append({int(titles.size()), int(own.size())});
        titles << own;
        list.header << own;
        list.valueColumns = int(own.size());
        lists->append(list);
    }
    // The first list carries the titles of the whole table, so with several loggers its header is
    // longer than its own valueColumns suggest.
    if (!lists->isEmpty())
        (*lists)[0].header = titles;
    return columns;
}

tableBuildStruct CTableBuilder::Build(const QList<int> *selected) const
{
    tableBuildStruct build;
    const QList<const loggerStruct *> loggers = Selection(selected);
    // A record was found, so selected is neither null nor empty by the time first() is called.
    if (loggers.isEmpty() || selected->first() == -1)
        return build;
    build.columns = Columns(loggers, &build.tableList);
    const quint16 status = m_mainApp->m_settings.dataStatus;
    if (status & DataStatus::Specification)
        build.specList = SpecRows(loggers);
    if (status & DataStatus::Alarms)
        build.sectionList = AlarmRows(loggers);
    // Shares sectionList with the alarms; when both bits are set, the statistics replace the alarm
    // rows.
    if (status & DataStatus::Statistics)
        build.sectionList = StatisticsRows(loggers);
    // Runs whatever the status bits say, and must come before CombinedRows, which reads the
    // channel rows from tableList.
    ChannelRows(loggers, &build.tableList);
    if (status & DataStatus::Data)
        build.tableListMulti = CombinedRows(loggers, build.tableList);
    return build;
}

bool CTableBuilder::ReportRowsFor(quint64 recordId, tableListStruct *rows) const
{
    if (!m_mainApp)
        return false;
    // The record is looked up by id because its index in the logger list may have changed. On
    // failure rows is left untouched.
    const int index = m_mainApp->IndexOfRecord(recordId);
    if (index < 0)
        return false;
    // A logger's channel rows depend on that logger alone: the report takes the
    // same rows whatever else is selected, and also while nothing is (a
    // logger's password still asked for holds back the selection of the
    // loggers read meanwhile, whose automatic saving writes their reports).
    const QList<const loggerStruct *> loggers{&m_mainApp->m_loggers.at(index)};
    QList<tableListStruct> lists;
    // Columns adds the list with the titles, and ChannelRows then fills the rows into that same
    // element. With one record the titles are the single-logger ones.
    Columns(loggers, &lists);
    ChannelRows(loggers, &lists);
    *rows = lists.value(0);
    return true;
}

bool CTableBuilder::WriteTextExport(const QString &path, QList<int> *selection, QString *reason) const
{
    if (!m_mainApp || !m_mainApp->m_file)
        return false;
    // The export follows dataStatus: without the Data bit tableListMulti stays empty, and without
    // the Specification bit specList does.
    tableBuildStruct build = Build(selection);
    const settingStruct &settings = m_mainApp->m_settings;
    const bool saved = m_mainApp->m_file->SaveLoggerTxtFile(path, selection, &build.tableListMulti, &build.specList,
                                                            settings.csvSepIndex, settings.csvDecIndex);
    if (!saved && reason)
        *reason = m_mainApp->m_file->LastError();
    return saved;
}
