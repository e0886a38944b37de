#include "ui/configuretemplate.h"

#include <QCoreApplication>

bool BuildLoggerTemplate(loggerStruct *, const QString &, QString *error)
{
    if (error)
        *error = QCoreApplication::translate("MainWindow", "No logger-side PDF template can be drawn for this logger.");
    return false;
}
