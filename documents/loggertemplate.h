// The logger-side PDF template a configuration writes beside the memory file.
#pragma once

#include <QString>

#include <functional>

class QObject;
struct loggerStruct;

// Draws the template of the logger's family into path (app: the application
// object, for the settings and the logged-in user); false, with the reason in
// error, when no template could be drawn. Nothing may reach the volume then.
bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, const QString &path, QString *error);

// For tests: draw templates with builder instead; an empty builder restores the
// program's own.
using LoggerTemplateBuilder = std::function<bool(loggerStruct *, const QString &, QString *)>;
void SetLoggerTemplateBuilder(LoggerTemplateBuilder builder);
