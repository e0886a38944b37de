// The full report of a logger, by the writer its family's row names, and the
// report over several loggers with its text twin.
#pragma once

#include <QList>
#include <QString>

class CPdf;
struct loggerStruct;
struct tableListStruct;

namespace DocumentReports {

// The family's documents are saved and exported (its row says so).
bool IsExportFamily(int loggerType);
// Text, CSV and PDF exports of the record have something to write: a family
// that exports, a channel shown, and no password refused.
bool HasExport(const loggerStruct &record);
// The family's full report of the logger with the rows of one selected logger;
// false when nothing was written, then *reason (when given) says why if the
// report itself could not be made (it stays empty when the file could not be
// written).
bool WriteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                     QString *reason = nullptr);

// The report over the selected q4LcdMu loggers (the first selected one of the
// family decides its pages), and its text/CSV twin. labelByDescription names
// the loggers by their description tag, else by serial number.
bool Create_q4LcdMuFullMultiPdf(CPdf *pdf, const QList<int> *selected, const QList<loggerStruct> *loggers,
                                const QString &path, bool labelByDescription, QString *reason = nullptr);
bool SaveLoggerTxtFileMulti(CPdf *pdf, const QList<int> *selected, const QList<loggerStruct> *loggers,
                            const QString &path, int csvSepIndex, int csvDecIndex, bool labelByDescription,
                            QString *reason = nullptr);

}  // namespace DocumentReports
