/*
 * Draws a logger's PDF template with the installed builder if there is one, else with CPdf for the
 * q4Lcd and uTote types; other types are refused with a reason.
 */
#include "ui/configuretemplate.h"

#include "app/loggerstruct.h"
#include "reports/engine/cpdf.h"

#include <QCoreApplication>

namespace {
LoggerTemplateBuilder &Builder()
{
    // A function-local static exists from its first use, so a builder can be set even during
    // static initialisation.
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
    // An installed builder replaces all that follows, the null check on logger included.
    if (Builder())
        return Builder()(logger, path, error);
    QString reason;
    const quint16 family = logger ? logger->loggerType : 0;
    if (family == LoggerType::q4Lcd || family == LoggerType::uTote) {
        CPdf pdf(app);
        if (family == LoggerType::q4Lcd)
            pdf.Create_q4LcdPdf(logger, path);
        else
            pdf.Create_uTotePdf(logger, path);
        // The generator keeps the outcome of the template it last drew.
        if (pdf.TemplateError().isEmpty())
            return true;
        reason = pdf.TemplateError();
    } else {
        reason = QCoreApplication::translate("MainWindow", "No logger-side PDF template can be drawn for this logger.");
    }
    if (error)
        *error = reason;
    return false;
}
