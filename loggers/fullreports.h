// The full-report writers the family table names. Each is defined beside its
// family's report in reports/full/ (cpdf_q4lcdfull.cpp, cpdf_utotefull.cpp,
// cpdf_q4mufull.cpp, cpdf_q4lcdmufull.cpp); see fullReportWriter in
// loggers/loggerfamilies.h for the contract.
#pragma once

class CPdf;
class QString;
struct loggerStruct;
struct tableListStruct;

bool WriteQ4LcdFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                          QString *reason);
bool WriteUToteFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                          QString *reason);
bool WriteQ4MuFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                         QString *reason);
bool WriteQ4LcdMuFullReport(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows, const QString &path,
                            QString *reason);
