// Main window: the Home tab's web page and the web engine's downloads.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "ui/cwebpage.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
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
    if (LocalHomeUrl(&url)) {
        page = new QWebEnginePage(this);
    } else {
        url = MakerUrl(QStringLiteral("/"));
        page = new CWebPage(this);
    }
    ui->m_widgetWebHome->setPage(page);
    SetUpHomeOffline(page, url);
    QTimer::singleShot(2000, page, [page, url]() { page->setUrl(url); });
}

// The address in "url.txt" of the working folder: a web address, or the blank
// page an installation kept off the network names. A local page in the home
// tab could read the computer's files, so any other address, and a file that
// cannot be read, leave the view blank and say why; the maker's site is never
// contacted in their place. False when there is no "url.txt".
bool MainWindow::LocalHomeUrl(QUrl *address)
{
    const QFileInfo local(QStringLiteral("url.txt"));
    if (!local.exists() && !local.isSymLink())
        return false;
    const QString path = local.absoluteFilePath();
    CFile files(nullptr);
    const QString text = files.File2String(path);
    QString reason = files.LastError();
    // The file's whole text, as written.
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = url.isValid() && !url.host().isEmpty()
                     && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    const QUrl blank(QStringLiteral("about:blank"));
    if (reason.isEmpty() && (web || url == blank)) {
        *address = url;
        return true;
    }
    if (reason.isEmpty())
        reason = tr("%1 holds no http or https address.").arg(QDir::toNativeSeparators(path));
    ShowFailure(tr("The home page address was not used: %1").arg(reason));
    *address = blank;
    return true;
}

// A page that does not load (no network, the site down) leaves the view for a
// plain sentence and a button that loads the page again.
void MainWindow::SetUpHomeOffline(QWebEnginePage *page, const QUrl &url)
{
    auto *panel = new QWidget(ui->m_tabHome);
    panel->setObjectName(QStringLiteral("m_widgetHomeOffline"));
    auto *column = new QVBoxLayout(panel);
    auto *sentence = new QLabel(tr("The maker's web site cannot be reached. Check the connection to the internet, "
                                   "then try again."),
                                panel);
    sentence->setObjectName(QStringLiteral("m_labelHomeOffline"));
    sentence->setTextFormat(Qt::PlainText);
    sentence->setWordWrap(true);
    sentence->setAlignment(Qt::AlignCenter);
    auto *retry = new QPushButton(tr("Try Again"), panel);
    retry->setObjectName(QStringLiteral("m_pushButtonHomeRetry"));
    column->addStretch();
    column->addWidget(sentence);
    column->addWidget(retry, 0, Qt::AlignHCenter);
    column->addStretch();
    panel->hide();
    ui->gridLayout_45->addWidget(panel, 0, 0);

    connect(page, &QWebEnginePage::loadFinished, panel, [this, panel](bool loaded) {
        ui->m_widgetWebHome->setVisible(loaded);
        panel->setVisible(!loaded);
    });
    connect(retry, &QPushButton::clicked, page, [this, page, panel, url]() {
        panel->hide();
        ui->m_widgetWebHome->show();
        page->setUrl(url);
    });
}
