// The logger-side PDF templates of the families that have one: the family table
// names the writer, the report engine defines it beside the family's template.
#pragma once

class CPdf;
class QString;
struct loggerStruct;

// Draws the logger's template into path with pdf; pdf's TemplateError() says
// whether it was saved.
using loggerTemplateWriter = void (*)(CPdf *pdf, loggerStruct *logger, const QString &path);

void WriteQ4LcdLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path);
void WriteUToteLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path);
void WriteQ4LcdMuLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path);
void WriteQ4MuLoggerTemplate(CPdf *pdf, loggerStruct *logger, const QString &path);
