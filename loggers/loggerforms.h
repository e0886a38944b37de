// The configuration-tab operations of each family: filling the tab and its links
// from the header, and encoding the tab into the header. They take the window's
// generated form, so they are kept apart from the driver interface; the window
// reaches them through this table, one row per family code.
#pragma once

#include <QList>
#include <QtGlobal>

class CLoggerDriver;
struct loggerStruct;
namespace Ui { class MainWindow; }

struct loggerFormRow {
    quint16 type;  // family code
    // Each takes the family's own driver; null where the family has no such step.
    void (*updateControls)(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
    void (*populateLogFromControls)(CLoggerDriver *driver, Ui::MainWindow *ui, int connected);
    // The tab into the image of the record's logger, for the handlers that write
    // the tab as they go; null: the form reader above with the record's
    // connected flag.
    void (*populateRecordFromControls)(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
    void (*updateCalCertLink)(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
    void (*updateQualityReportLink)(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
    // The tab's alarm-enable boxes into a document that is not filled again
    // (its image lives in the record).
    void (*takeAlarmEnables)(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
};

// Every family with a configuration tab.
const QList<loggerFormRow> &LoggerForms();
// The row of a family code; null for a code without one.
const loggerFormRow *FindLoggerForm(quint16 type);

// The operations on a driver, by its family code; a null driver, or a family
// without the step, changes nothing.
namespace LoggerForm {
void UpdateControls(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
void PopulateLogFromControls(CLoggerDriver *driver, Ui::MainWindow *ui, int connected);
void PopulateRecordFromControls(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
void UpdateCalCertLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
void UpdateQualityReportLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
void TakeAlarmEnables(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger);
}  // namespace LoggerForm
