#include "documents/loggertemplate.h"

#include "loggers/loggerfamilies.h"
#include "reports/engine/cpdf.h"
#include "shared/loggerstruct.h"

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

bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, const QString &path, QString *error)
{
    if (Builder())
        return Builder()(logger, path, error);
    QString reason;
    const loggerFamilyRow *family = logger ? FindLoggerFamily(logger->loggerType) : nullptr;
    if (family && family->writeLoggerTemplate) {
        CPdf pdf(app);
        family->writeLoggerTemplate(&pdf, logger, path);
        // The generator keeps the outcome of the template it last drew.
        if (pdf.TemplateError().isEmpty())
            return true;
        reason = pdf.TemplateError();
    } else {
        reason = QCoreApplication::translate("CConfigureSequence", "No logger-side PDF template can be drawn for this logger.");
    }
    if (error)
        *error = reason;
    return false;
}
