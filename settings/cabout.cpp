// About box.
#include "settings/cabout.h"

#include "ui_cabout.h"

#include "app/cmainapp.h"
#include "platform/formslots.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"
#include "shared/version.h"

// Everything shown in the about box is set once, at construction, from the version functions, the
// built-in pictures and the address reached through the main window; nothing is refreshed while it
// is open.
CAbout::CAbout(QObject *parent) : QDialog(nullptr), ui(new Ui::CAbout)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    const QString appName = Version::AppName() + QStringLiteral(" for Dalvier Canada");
    setWindowTitle(QStringLiteral("%1 %2").arg(appName, Version::AppVersion()));
    ui->m_labelAppName->setText(appName);
    ui->m_labelDevName->setText(tr("by the VexloManager developers"));

    // A null parent, an object that is no main window and a main window without an application all
    // lead to the default address.
    auto *window = dynamic_cast<CMainWindowLink *>(parent);
    const QString site = window && window->MainApp() ? window->MainApp()->ServerAddress()
                                                     : QString::fromLatin1(ServerRequest::DefaultServerAddress);
    // The address stands inside a quoted attribute, so it is escaped: a quote in it would
    // otherwise end the href early.
    ui->m_labelCompanyName->setText(
        QStringLiteral("<a href=\"%1\">%2</a>").arg(site.toHtmlEscaped(), QStringLiteral("Vexlo")));
    ui->m_labelCompanyName->setTextFormat(Qt::RichText);
    ui->m_labelCompanyName->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                    | Qt::LinksAccessibleByKeyboard);
    // Qt opens a clicked link in the desktop's browser itself, so the dialog needs no
    // linkActivated handler.
    ui->m_labelCompanyName->setOpenExternalLinks(true);

    ui->m_labelHistory->clear();
    ui->m_labelLogo->setPixmap(QPixmap(QStringLiteral(":/Pictures/VexloLogo_002_small.jpeg")));
    ui->m_labelVersion->setText(tr("Version:") + QStringLiteral(" %1").arg(Version::AppVersion()));
    ui->m_labelLogo2->setPixmap(QPixmap(QStringLiteral(":/Pictures/logoDalvierCanada.png")));
}

CAbout::~CAbout()
{
    delete ui;
}
