// The full report of a q4LcdMu logger: this program does not print one, and says so.
#include "loggers/fullreports.h"

#include "reports/full/fullreport.h"

bool WriteQ4LcdMuFullReport(CPdf *, loggerStruct *, const tableListStruct &, const QString &, QString *reason)
{
    return ReportNotPrinted(reason,
                            QT_TRANSLATE_NOOP("DocumentReports",
                                              "This program does not print the full report of a q4LcdMu logger."));
}
