// The certificate parts the family table names. Each is defined beside the
// certificates in reports/certificates/cpdf_certificatefamilies.cpp; see
// loggerCertificateRow in loggers/loggerfamilies.h.
#pragma once

class CPdf;
class QString;
struct loggerStruct;

const char *Q4LcdCertificateDeviceType(const QString &model, bool humidity);
const char *Q4LcdMuCertificateDeviceType(const QString &model, bool humidity);
const char *Q4MuCertificateDeviceType(const QString &model, bool humidity);
void DrawQ4LcdCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                               int columns);
void DrawQ4LcdMuCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                 int columns);
void DrawQ4MuCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                              int columns);
