// Home page: links and new windows go to the desktop's browser.
#include "ui/cwebpage.h"

#include "platform/opener.h"

#include <QDebug>
#include <QMetaEnum>

#include <unistd.h>

CWebPage::CWebPage(QObject *parent)
    : QWebEnginePage(parent)
{
}

void CWebPage::AllowEngineAsRoot()
{
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool CWebPage::OpenInBrowser(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qDebug() << "Not handed to the browser:" << url.toString();
        return false;
    }
    return Opener::Open(url);
}

bool CWebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    qDebug() << "Navigation requested:" << url << "type:"
             << QMetaEnum::fromType<NavigationType>().valueToKey(type);
    if (type == NavigationTypeLinkClicked) {
        OpenInBrowser(url);
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

QWebEnginePage *CWebPage::createWindow(WebWindowType)
{
    // The new page is only a catcher for the address the page wants to open;
    // no window is ever shown for it.
    auto *page = new CWebPage(this);
    connect(page, &QWebEnginePage::urlChanged, page, [page](const QUrl &url) {
        OpenInBrowser(url);
        page->deleteLater();
    }, Qt::SingleShotConnection);
    return page;
}
