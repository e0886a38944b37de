// Main window: the Home tab's web page and the web engine's downloads.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "ui/cwebpage.h"

#include <QFile>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

// No file is ever downloaded by the web views: the address goes to the browser.
void MainWindow::ConnectDownloads()
{
    connect(QWebEngineProfile::defaultProfile(), &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest *download) {
                CWebPage::OpenInBrowser(download->url());
                download->cancel();
            });
}

void MainWindow::SetUpHomePage()
{
    if (m_mainApp->m_settings.flagAutoUpgradeDisable) {
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabHome));
        return;
    }
    QUrl url;
    QWebEnginePage *page = nullptr;
    const QString local = QStringLiteral("url.txt");
    if (QFile::exists(local)) {
        // The file's whole text, as written: an unreadable file gives an empty address.
        CFile files(nullptr);
        const QString text = files.File2String(local);
        url = QUrl(text, QUrl::TolerantMode);
        page = new QWebEnginePage(this);
    } else {
        url = MakerUrl(QStringLiteral("/"));
        page = new CWebPage(this);
    }
    ui->m_widgetWebHome->setPage(page);
    QTimer::singleShot(2000, page, [page, url]() { page->setUrl(url); });
}
