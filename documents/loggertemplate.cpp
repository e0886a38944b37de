/*
 * Produces a logger's PDF template as bytes or as a file. A builder set through
 * SetLoggerTemplateBuilder takes precedence; otherwise Draw uses the writer in the logger's family
 * row, handing it the path. With a builder, the path version first builds the bytes in memory and
 * then saves them through SavedFile.
 */
#include "documents/loggertemplate.h"

#include "loggers/loggerfamilies.h"
#include "platform/savedfile.h"
#include "reports/engine/cpdf.h"
#include "shared/loggerstruct.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {
LoggerTemplateBuilder &Builder()
{
    // One instance serves the whole program until it is replaced.
    static LoggerTemplateBuilder builder;
    return builder;
}

// Draws the family's template; into the file at path as well unless path is
// empty.
bool Draw(QObject *app, loggerStruct *logger, const QString &path, QByteArray *pdf, QString *error)
{
    QString reason;
    const loggerFamilyRow *family = logger ? FindLoggerFamily(logger->loggerType) : nullptr;
    if (family && family->writeLoggerTemplate) {
        CPdf drawer(app);
        family->writeLoggerTemplate(&drawer, logger, path);
        // The generator keeps the outcome of the template it last drew.
        if (drawer.TemplateError().isEmpty()) {
            *pdf = drawer.TemplateBytes();
            return true;
        }
        reason = drawer.TemplateError();
    } else {
        reason = QCoreApplication::translate("CConfigureSequence", "No logger-side PDF template can be drawn for this logger.");
    }
    if (error)
        *error = reason;
    return false;
}
}  // namespace

void SetLoggerTemplateBuilder(LoggerTemplateBuilder builder)
{
    Builder() = std::move(builder);
}

bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, QByteArray *pdf, QString *error)
{
    pdf->clear();
    if (Builder()) {
        QString reason;
        if (Builder()(logger, pdf, &reason))
            return true;
        // A failing builder may have left part of a template in *pdf.
        pdf->clear();
        if (error)
            *error = reason;
        return false;
    }
    return Draw(app, logger, QString(), pdf, error);
}

bool BuildLoggerTemplate(QObject *app, loggerStruct *logger, const QString &path, QString *error)
{
    QByteArray pdf;
    // The family writer gets the path itself here, and the bytes Draw also returns are dropped.
    if (!Builder())
        return Draw(app, logger, path, &pdf, error);
    // A failure here returns before SavedFile is called, so the file at path stays as it was.
    if (!BuildLoggerTemplate(app, logger, &pdf, error))
        return false;
    QString reason;
    if (SavedFile::Write(path, [&pdf](QIODevice *out) { return SavedFile::WriteAll(out, pdf); }, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}
