#include "documents/documentreports.h"

#include "app/loggerstruct.h"
#include "reports/engine/cpdf.h"
#include "views/tablerows.h"

#include <QCoreApplication>

namespace DocumentReports {

namespace {

// A report this program does not print: false, with that said in *reason.
bool NotPrinted(QString *reason, const char *text)
{
    if (reason)
        *reason = QCoreApplication::translate("DocumentReports", text);
    return false;
}

}  // namespace

bool IsExportFamily(int loggerType)
{
    return loggerType == LoggerType::q4Mu || loggerType == LoggerType::q4Lcd || loggerType == LoggerType::q4LcdMu
           || loggerType == LoggerType::uTote;
}

bool WriteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                     QString *reason)
{
    if (!pdf || !logger)
        return false;
    switch (logger->loggerType) {
    case LoggerType::q4Mu:
        return Create_q4MuFullPdf(pdf, logger, &rows, path, reason);
    case LoggerType::q4Lcd:
        return pdf->Create_q4LcdFullPdf(logger, rows.intTempRows, path);
    case LoggerType::q4LcdMu:
        return Create_q4LcdMuFullPdf(pdf, logger, &rows, path, reason);
    case LoggerType::uTote:
        return Create_uTotePdfFull(pdf, logger, rows.intTempRows, rows.extTempRows, path);
    default:
        return false;
    }
}

bool Create_uTotePdfFull(CPdf *pdf, loggerStruct *logger, const QList<tableStruct> &rows,
                         const QList<tableStruct> &extRows, const QString &path)
{
    return pdf && pdf->Create_uTotePdfFull(logger, rows, extRows, path);
}

bool Create_q4MuFullPdf(CPdf *, loggerStruct *, const tableListStruct *, const QString &, QString *reason)
{
    return NotPrinted(reason,
                      QT_TRANSLATE_NOOP("DocumentReports",
                                        "This program does not print the full report of a q4Mu logger."));
}

bool Create_q4LcdMuFullPdf(CPdf *, loggerStruct *, const tableListStruct *, const QString &, QString *reason)
{
    return NotPrinted(reason,
                      QT_TRANSLATE_NOOP("DocumentReports",
                                        "This program does not print the full report of a q4LcdMu logger."));
}

bool Create_q4LcdMuFullMultiPdf(CPdf *, const QList<specStruct> &, QList<int> *, QList<loggerStruct> *,
                                const QString &, bool, QString *reason)
{
    return NotPrinted(reason,
                      QT_TRANSLATE_NOOP("DocumentReports",
                                        "This program does not print the report of several q4LcdMu loggers."));
}

bool SaveLoggerTxtFileMulti(CPdf *, const QList<specStruct> &, QList<int> *, QList<loggerStruct> *,
                            const QString &, int, int, bool)
{
    return false;
}

}  // namespace DocumentReports
