#include "ui/configuretemplate.h"

#include <QCoreApplication>

namespace {
LoggerTemplateBuilder &Builder()
{
    static LoggerTemplateBuilder builder;
    return builder;
}
}  // namespace

void SetLoggerTemplateBuilder(LoggerTemplateBuilder builder)
{
    Builder() = std::move(builder);
}

bool BuildLoggerTemplate(loggerStruct *logger, const QString &path, QString *error)
{
    if (Builder())
        return Builder()(logger, path, error);
    if (error)
        *error = QCoreApplication::translate("MainWindow", "No logger-side PDF template can be drawn for this logger.");
    return false;
}
