// Application object: the firmware lists and images of the maker's server.
#include "app/cmainapp.h"

#include "app/cdownloader.h"

#include "loggers/loggerfamilies.h"
#include "shared/serverrequests.h"

bool CMainApp::RequestFirmwareList(const loggerStruct &logger, bool production)
{
    const loggerFirmwareList *list = FirmwareListFor(logger.loggerType, logger.modelName, logger.firmwareVersion);
    if (!list)
        return false;
    // A result left from an earlier request must not pass for this one's.
    m_serverReply.clear();
    m_serverRequests &= ~quint32(ServerRequest::FileStored);
    m_firmwareForProduction = production;
    m_firmwareListAsked = list;
    m_firmwareRowAsked = LoggerFirmware(logger.loggerType, logger.modelName);
    // The image this list leads to is fetched later, maybe after a logout.
    m_downloadAskedBy = m_userAdmin ? m_userAdmin->LoggedAuditUser() : auditUserStruct();
    DownloadFromServer(list->listRequest, ServerUrl(QLatin1String(list->listPath)));
    return true;
}

void CMainApp::DropServerRequests()
{
    // Nothing the session asked for reaches the next one: every text request
    // it sent that is still on its way is ended, and what was to
    // follow a reply (a calibration written after its file, a production
    // step waiting for a result) is forgotten. An image already on its way is
    // only stored and recorded under the user who asked for it: it changes
    // nothing the next user works with until they choose it.
    m_endedSessionAskers.insert(m_serverSession, m_downloadAskedBy);
    ++m_serverSession;
    m_firmwareForProduction = false;
    m_firmwareListAsked = nullptr;
    m_serverRequests &= ~quint32(ServerRequest::CertQueryPending | ServerRequest::CertUpdatePending
                                 | ServerRequest::CalIniPending | ServerRequest::FirmwareListPending
                                 | ServerRequest::CalIniNotFound | ServerRequest::ApplyCalAfterIni
                                 | ServerRequest::FilePending);
    m_serverReply.clear();
    // Ended and freed: a server that answers slowly keeps no connection of
    // the next session busy. The update check (type 1) is the program's own.
    if (m_serverPage)
        m_serverPage->Abort([](const QVariant &tag) { return tag.toList().value(0).toInt() != 1; });
    // The program's own update check goes on; the box the user asked for with
    // it is no longer shown.
    m_manualUpdateCheck = false;
}

bool CMainApp::RequestFirmwareImage(const QString &name)
{
    // The name comes from the server: only a firmware file name of the family
    // whose list was asked for is fetched, from that list's folder. Images of
    // the families cannot be told apart by their checks, so a name of another
    // family's list must never reach the logger.
    const loggerFirmwareList *list = m_firmwareListAsked;
    if (!list || !IsFirmwareFileName(list->downloadRequest, name))
        return false;
    const QString listPath = QLatin1String(list->listPath);
    m_receivedText = name;
    DownloadFromServer(list->downloadRequest, ServerUrl(listPath.left(listPath.lastIndexOf(QLatin1Char('/')) + 1) + name));
    return true;
}

QString CMainApp::FirmwareFileFor(const loggerStruct &logger) const
{
    const loggerFirmwareRow *row = LoggerFirmware(logger.loggerType, logger.modelName);
    if (!row || row != m_downloadFileRow || !FirmwareFileNameFits(m_downloadFilePath, logger.loggerType, logger.modelName))
        return QString();
    return m_downloadFilePath;
}

void CMainApp::RememberFirmwareFile(const QString &path, const loggerStruct &logger)
{
    m_downloadFilePath = path;
    m_downloadFileRow = LoggerFirmware(logger.loggerType, logger.modelName);
}

namespace {

// The line of a production file the operator named: the one its name gives,
// else the one of the loggers of the production model.
const loggerFirmwareRow *NamedFileLine(const QString &path, const QString &model)
{
    const loggerFirmwareRow *line = FirmwareLineOfImage(path);
    return line ? line : ProductionFirmwareLine(OwnProductionDeviceName(model));
}

}  // namespace

void CMainApp::SetProductionFirmwareFile(const QString &path, const loggerFirmwareRow *fetchedFor)
{
    // A file fetched for a logger is for that logger's line.
    const loggerFirmwareRow *line = fetchedFor ? fetchedFor : NamedFileLine(path, m_settings.prodDeviceName);
    m_settings.prodFirmwarePath = path;
    m_settings.prodFirmwareFor = line ? QLatin1String(line->typeWord) : QString();
}

const loggerFirmwareRow *CMainApp::ProductionFirmwareLine() const
{
    if (!m_settings.prodFirmwareFor.isEmpty())
        return FirmwareLineNamed(m_settings.prodFirmwareFor);
    // Settings stored before the line was kept.
    return NamedFileLine(m_settings.prodFirmwarePath, m_settings.prodDeviceName);
}
