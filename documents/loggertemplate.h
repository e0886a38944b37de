// The logger-side PDF template a configuration writes beside the memory file.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
struct loggerStruct;

// Draws the template of the logger's family into *pdf, in memory (app: the
// application object, for the settings and the logged-in user); false, with
// the reason in error, when no template could be drawn. Nothing may reach the
// volume then. No file is made: a full or unwritable temporary folder keeps no
// logger from being configured.
bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, QByteArray *pdf, QString *error);

// The same drawn into the file at path, which is committed whole or left as it
// was.
bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, const QString &path, QString *error);

// For tests: draw templates with builder instead; an empty builder restores the
// program's own.
using LoggerTemplateBuilder = std::function<bool(loggerStruct *, QByteArray *, QString *)>;
void SetLoggerTemplateBuilder(LoggerTemplateBuilder builder);
