// Application object: construction and lifetime.
#include "app/cmainapp.h"

#include "app/cdownloader.h"
#include "app/mainwindowlink.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSysInfo>
#include <QTimer>

namespace {

// The maker's server: the store's "Server/address", overridden by VEXLO_SERVER;
// a bare host name is reached over https.
QString ConfiguredServerAddress()
{
    QString address = qEnvironmentVariable("VEXLO_SERVER");
    if (address.isEmpty()) {
        auto store = SettingsStore::Open();
        address = store->value(QStringLiteral("Server/address"), QStringLiteral("https://www.vexlo.com")).toString();
    }
    address = address.trimmed();
    if (!address.contains(QLatin1String("://")))
        address.prepend(QLatin1String("https://"));
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

}  // namespace

CMainApp::CMainApp(QObject *parent)
    : QObject(parent), m_mainWindow(parent)
{
    qDebug().noquote() << "OS=" + QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion();

    m_serverAddress = ConfiguredServerAddress();
    DownloadFromServer(0, QUrl());

    m_templateButtonIndex = -1;
    m_settings.templateButtons = QList<templateButtonStruct>(30);

    m_downloader = new CDownloader(this);
    connect(m_downloader, &CDownloader::DataReadyRead, this, &CMainApp::ReceivedData);
    connect(m_downloader, &CDownloader::DownloadFailed, this, &CMainApp::DownloadFailed);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CMainApp::Timer);
    m_timer->start(500);
    m_timer1Sec = new QTimer(this);
    connect(m_timer1Sec, &QTimer::timeout, this, &CMainApp::Timer1Sec);
    m_timer1Sec->start(1000);
}

CMainApp::~CMainApp() = default;

CMainWindowLink *CMainApp::Window() const
{
    return dynamic_cast<CMainWindowLink *>(m_mainWindow);
}

