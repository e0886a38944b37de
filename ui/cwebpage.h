// The page of the Home tab: links the user clicks and pages that ask for a new
// window open in the desktop's browser instead of inside the program.
#pragma once

#include <QUrl>
#include <QWebEnginePage>

class CWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit CWebPage(QObject *parent = nullptr);

    // Hands an address to the desktop's browser. Only http and https addresses
    // are passed on; anything else is refused (false).
    static bool OpenInBrowser(const QUrl &url);

    // The embedded web engine refuses to start as root with its sandbox on:
    // only then is the sandbox switched off. Call before the engine starts
    // (before the first page or view).
    static void AllowEngineAsRoot();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};
