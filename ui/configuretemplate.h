// The logger-side PDF template a configuration writes beside the memory file.
#pragma once

#include <QString>

struct loggerStruct;

// Draws the template of the logger's family into path; false, with the reason in
// error, when no template could be drawn. Nothing may reach the volume then.
bool BuildLoggerTemplate(loggerStruct *logger, const QString &path, QString *error);
