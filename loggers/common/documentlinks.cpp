// Addresses of a logger's documents on the maker's server.
#include "loggers/common/documentlinks.h"

#include "shared/apphost.h"
#include "shared/serverrequests.h"

#include <QRegularExpression>

bool DocumentLinks::LinkableSerial(const QString &serial)
{
    // Static, so the pattern is built once and reused; an empty serial fails because at least one
    // character is required.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]{1,16}$"));
    return pattern.match(serial).hasMatch();
}

QUrl DocumentLinks::DocumentUrl(const CAppHost *app, const QString &path)
{
    if (app)
        return app->ServerUrl(path);
    QUrl url(QString::fromLatin1(ServerRequest::DefaultServerAddress));
    // Replaces whatever path the default address has, while its scheme and host stay.
    url.setPath(path);
    return url;
}
