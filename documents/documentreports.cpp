/*
 * Runs the report writers for one logger or several and decides which records have anything to
 * export. Family differences come from the row LoggerFrame returns, whose fullReport entry may be
 * null. Both PDF functions hold RecordedTimeBase::Scope guards on the drivers while the writer
 * runs; the text twin passes straight on to CPdf.
 */
#include "documents/documentreports.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/recordedtimebase.h"
#include "loggers/loggerfamilies.h"
#include "reports/engine/cpdf.h"
#include "reports/full/fullreport.h"
#include "shared/loggerstruct.h"
#include "shared/tablerows.h"

#include <QSet>

#include <memory>
#include <vector>

namespace DocumentReports {

bool IsExportFamily(int loggerType)
{
    return LoggerFrame(quint16(loggerType)).exported;
}

bool HasExport(const loggerStruct &record)
{
    return record.m_driver && IsExportFamily(record.loggerType) && !record.passwordRefused
           && (record.showChannel1 || record.showChannel2);
}

bool WriteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                     QString *reason)
{
    if (!pdf || !logger)
        return false;
    const fullReportWriter write = LoggerFrame(logger->loggerType).fullReport;
    // The report states the interval the readings were taken at, whatever the
    // configuration tab holds for the next recording.
    const RecordedTimeBase::Scope recorded(logger->m_driver.get());
    // A family without a writer gives false and leaves *reason untouched. The scope above lasts
    // until the writer has returned.
    return write && write(pdf, logger, rows, path, reason);
}

bool Create_q4LcdMuFullMultiPdf(CPdf *pdf, const QList<int> *selected, const QList<loggerStruct> *loggers,
                                const QString &path, bool labelByDescription, QString *reason)
{
    if (!pdf)
        return false;
    // The report states the interval each logger's readings were taken at,
    // whatever the configuration tab holds for its next recording.
    std::vector<std::unique_ptr<RecordedTimeBase::Scope>> recorded;
    // Selected records that share one driver get a single scope between them.
    QSet<const CLoggerDriver *> drivers;
    // A null list counts as an empty selection: no scope is taken, and CPdf still gets the
    // pointers as they came.
    for (const int index : selected && loggers ? *selected : QList<int>()) {
        if (index < 0 || index >= loggers->size())
            continue;
        CLoggerDriver *driver = loggers->at(index).m_driver.get();
        if (driver && !drivers.contains(driver)) {
            drivers.insert(driver);
            recorded.push_back(std::make_unique<RecordedTimeBase::Scope>(driver));
        }
    }
    // The scopes in recorded must live through this call; they end when the function returns.
    const bool saved = pdf->Create_q4LcdMuFullMultiPdf(selected, loggers, path, labelByDescription);
    if (!saved && reason)
        *reason = pdf->m_reportError;
    return saved;
}

bool SaveLoggerTxtFileMulti(CPdf *pdf, const QList<int> *selected, const QList<loggerStruct> *loggers,
                            const QString &path, int csvSepIndex, int csvDecIndex, bool labelByDescription,
                            QString *reason)
{
    return pdf && pdf->SaveLoggerTxtFileMulti(selected, loggers, path, csvSepIndex, csvDecIndex, labelByDescription,
                                              reason);
}

}  // namespace DocumentReports
