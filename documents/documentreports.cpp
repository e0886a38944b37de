#include "documents/documentreports.h"

#include "loggers/loggerfamilies.h"
#include "reports/engine/cpdf.h"
#include "reports/full/fullreport.h"
#include "shared/loggerstruct.h"
#include "shared/tablerows.h"

namespace DocumentReports {

bool IsExportFamily(int loggerType)
{
    return LoggerFrame(quint16(loggerType)).exported;
}

bool WriteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                     QString *reason)
{
    if (!pdf || !logger)
        return false;
    const fullReportWriter write = LoggerFrame(logger->loggerType).fullReport;
    return write && write(pdf, logger, rows, path, reason);
}

bool Create_q4LcdMuFullMultiPdf(CPdf *, const QList<specStruct> &, QList<int> *, QList<loggerStruct> *,
                                const QString &, bool, QString *reason)
{
    return ReportNotPrinted(reason,
                            QT_TRANSLATE_NOOP("DocumentReports",
                                              "This program does not print the report of several q4LcdMu loggers."));
}

bool SaveLoggerTxtFileMulti(CPdf *, const QList<specStruct> &, QList<int> *, QList<loggerStruct> *,
                            const QString &, int, int, bool)
{
    return false;
}

}  // namespace DocumentReports
