// The firmware-update dialog: checking the maker's server for the newest image
// and downloading it.
#include "service/firmware/cfirmware.h"

#include "app/cmainapp.h"
#include "platform/clock.h"
#include "shared/loggerstruct.h"
#include "shared/serverrequests.h"

#include <QLabel>

#include <utility>

namespace {

// Seconds the server has for the list and then for the image.
constexpr int kListSeconds = 25;
constexpr int kImageSeconds = 45;

}  // namespace

void CFirmware::SetCheckStatus(const QString &text, bool error)
{
    m_checkStatusLabel->setText(text);
    m_checkStatusLabel->setStyleSheet(
        error ? QStringLiteral("QLabel{background:#ffbebe;color:#501313;border:1px solid #f09595;border-radius:4px;"
                               "padding:3px 8px;}")
              : QStringLiteral("QLabel{background:#eef4fb;color:#164a7e;border:1px solid #b5d4f4;border-radius:4px;"
                               "padding:3px 8px;}"));
    m_checkStatusLabel->show();
}

void CFirmware::on_m_pushButtonCheckFirmware_clicked()
{
    SetCheckStatus(tr("Contacting the update server..."), false);
    const loggerStruct *logger = Logger();
    if (!logger || !m_mainApp->RequestFirmwareList(*logger, false)) {
        m_checking = false;
        SetCheckStatus(tr("No online firmware available for this device / revision"), true);
        return;
    }
    m_checking = true;
    m_serverDeadline = Clock::NowUtc().addSecs(kListSeconds);
}

bool CFirmware::NewFirmware(const QString &name)
{
    return m_mainApp->RequestFirmwareImage(name);
}

void CFirmware::PollServer()
{
    // Only the dialog's own check is taken here; a request of the production
    // tab is the main window's.
    if (m_checking && !m_mainApp->m_firmwareForProduction)
        TakeServerResults();
    // A running sequence sends the image it began with: a download that
    // arrived meanwhile is offered once it has ended.
    if (m_step == 0 && !m_downloaded.isEmpty())
        UpdateData(std::exchange(m_downloaded, QString()));
}

void CFirmware::TakeServerResults()
{
    if (!m_mainApp->m_serverReply.isEmpty()) {
        const QString reply = m_mainApp->m_serverReply;
        m_mainApp->m_serverReply.clear();
        if (reply == QLatin1String("#ERROR")) {
            m_checking = false;
            SetCheckStatus(tr("Update server not reachable: no network access, or blocked by a firewall/proxy"), true);
        } else if (reply.startsWith(QLatin1String(ServerRequest::ImageNotKept))) {
            m_checking = false;
            SetCheckStatus(reply.mid(int(qstrlen(ServerRequest::ImageNotKept))), true);
        } else if (NewFirmware(reply)) {
            SetCheckStatus(tr("Server OK, latest firmware: %1 - downloading...").arg(reply), false);
            m_serverDeadline = Clock::NowUtc().addSecs(kImageSeconds);
        } else {
            m_checking = false;
            SetCheckStatus(tr("Update server blocked: unexpected reply (company proxy or captive portal?)"), true);
        }
    }
    if (m_mainApp->m_serverRequests & ServerRequest::FileStored) {
        m_mainApp->m_serverRequests &= ~quint32(ServerRequest::FileStored);
        m_checking = false;
        SetCheckStatus(tr("Firmware downloaded: %1").arg(m_mainApp->m_receivedText), false);
        m_downloaded = m_mainApp->m_downloadFilePath;
    }
}
