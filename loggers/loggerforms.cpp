// The form table.
#include "loggers/loggerforms.h"

#include "loggers/common/tabfill.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "shared/loggerstruct.h"
#include "ui_mainwindow.h"

namespace {

// The row's driver is always of the row's family (looked up by its own code).
template <class Family>
void Fill(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    // The cast is unchecked, so the class named in a table row must be the one whose FamilyCode()
    // returns that row's type; a mismatch still compiles and is undefined behaviour at run time.
    static_cast<Family *>(driver)->UpdateControls(ui, logger);
}

// Takes the connected flag instead of the record, because these families encode the tab into the
// header the driver itself holds.
template <class Family>
void Encode(CLoggerDriver *driver, Ui::MainWindow *ui, int connected)
{
    static_cast<Family *>(driver)->PopulateLogFromControls(ui, connected);
}

template <class Family>
void CalCertLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    static_cast<Family *>(driver)->UpdateCalCertLink(ui, logger);
}

template <class Family>
void QualityReportLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    static_cast<Family *>(driver)->UpdateQualityReportLink(ui, logger);
}

// A Q5 image lives in the record: its reader writes there.
void EncodeQ5Record(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    static_cast<CQ5 *>(driver)->PopulateRecordFromControls(ui, logger);
}

void Q5AlarmEnables(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    static_cast<CQ5 *>(driver)->TakeAlarmEnables(ui, logger);
}

// The family comes from the driver's own code, not from the record. A null driver is caught before
// the virtual call and gives null, just like a code without a row, so callers need one test for
// both.
const loggerFormRow *RowOf(const CLoggerDriver *driver)
{
    return driver ? FindLoggerForm(driver->FamilyCode()) : nullptr;
}

}  // namespace

const QList<loggerFormRow> &LoggerForms()
{
    // Built on the first call and kept until the program ends, so row pointers handed out by
    // FindLoggerForm stay valid. The entries are positional, in the member order of loggerFormRow;
    // several columns share one signature, so two swapped entries would still compile.
    static const QList<loggerFormRow> forms = {
        {LoggerType::q4Lcd, &Fill<Cq4Lcd>, &Encode<Cq4Lcd>, nullptr, &CalCertLink<Cq4Lcd>,
         &QualityReportLink<Cq4Lcd>, nullptr},
        {LoggerType::q4LcdMu, &Fill<Cq4LcdMu>, &Encode<Cq4LcdMu>, nullptr, &CalCertLink<Cq4LcdMu>,
         &QualityReportLink<Cq4LcdMu>, nullptr},
        {LoggerType::q4Mu, &Fill<Cq4Mu>, &Encode<Cq4Mu>, nullptr, &CalCertLink<Cq4Mu>,
         &QualityReportLink<Cq4Mu>, nullptr},
        {LoggerType::uTote, &Fill<CuTote>, &Encode<CuTote>, nullptr, nullptr, nullptr, nullptr},
        {LoggerType::Q5, &Fill<CQ5>, nullptr, &EncodeQ5Record, nullptr, nullptr, &Q5AlarmEnables},
    };
    return forms;
}

const loggerFormRow *FindLoggerForm(quint16 type)
{
    // The row is bound by reference because its address is returned: a copy would be gone after
    // the loop.
    for (const loggerFormRow &row : LoggerForms())
        if (row.type == type)
            return &row;
    return nullptr;
}

void LoggerForm::UpdateControls(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    // A driver without a filler leaves the whole tab as it is, the offset boxes included.
    if (const loggerFormRow *row = RowOf(driver); row && row->updateControls) {
        // Only the q4LcdMu keeps user offsets: any other record shows none,
        // never the offset of the q4LcdMu shown before.
        ui->m_spinBoxConfOffsetTemp->setValue(0.0);
        ui->m_spinBoxConfOffsetHum->setValue(0.0);
        // What the filler leaves alone was shown from no header of this record.
        TabFill::ForgetShown(ui->m_configure);
        // The filler runs last, so that the values it sets replace the zeros above; run earlier,
        // its offsets would be wiped.
        row->updateControls(driver, ui, logger);
    }
}

void LoggerForm::PopulateLogFromControls(CLoggerDriver *driver, Ui::MainWindow *ui, int connected)
{
    // Q5 has no entry in this column, so the call does nothing for it; its tab is encoded through
    // PopulateRecordFromControls.
    if (const loggerFormRow *row = RowOf(driver); row && row->populateLogFromControls)
        row->populateLogFromControls(driver, ui, connected);
}

void LoggerForm::PopulateRecordFromControls(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    const loggerFormRow *row = RowOf(driver);
    // Q5 takes the first branch. A q4Lcd has no record reader and falls through to its form reader
    // with the record's connected flag, or 0 for a null record. A driver without a row also falls
    // through, and the second lookup ends it there.
    if (row && row->populateRecordFromControls)
        row->populateRecordFromControls(driver, ui, logger);
    else
        PopulateLogFromControls(driver, ui, logger ? logger->connected : 0);
}

void LoggerForm::UpdateCalCertLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    // uTote and Q5 have null in this column, so their calls leave the tab's link as it was.
    if (const loggerFormRow *row = RowOf(driver); row && row->updateCalCertLink)
        row->updateCalCertLink(driver, ui, logger);
}

void LoggerForm::UpdateQualityReportLink(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    if (const loggerFormRow *row = RowOf(driver); row && row->updateQualityReportLink)
        row->updateQualityReportLink(driver, ui, logger);
}

void LoggerForm::TakeAlarmEnables(CLoggerDriver *driver, Ui::MainWindow *ui, loggerStruct *logger)
{
    // Only the Q5 row fills this column; for the other families the boxes are not read here.
    if (const loggerFormRow *row = RowOf(driver); row && row->takeAlarmEnables)
        row->takeAlarmEnables(driver, ui, logger);
}
