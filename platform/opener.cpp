/*
 * Hands a URL to the installed handler if there is one, otherwise to the desktop; local files go
 * the same way as file URLs.
 */
#include "platform/opener.h"

#include <QDesktopServices>

namespace Opener {

namespace {
Handler &CurrentHandler()
{
    static Handler handler;
    return handler;
}
}

bool Open(const QUrl &url)
{
    if (const Handler &handler = CurrentHandler())
        return handler(url);
    return QDesktopServices::openUrl(url);
}

bool OpenFile(const QString &path)
{
    return Open(QUrl::fromLocalFile(path));
}

void SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

}  // namespace Opener
