// A reply of the maker's server as the server link hands it on, under each kind
// of request the program sends (update information, certificate record and
// updates, calibration file, firmware lists), or the failure of that request;
// a firmware list's reply is then taken as the firmware dialog takes it: the
// image it names is asked for, and the bytes that come back are stored in the
// download folder and read for their version.
// The first byte picks the request and how it ends (see LLVMFuzzerTestOneInput);
// the rest is the reply, and for a firmware list the text before the first NUL
// byte is the list's reply and the bytes after it the image downloaded.
// fuzz options: -max_len=8192
#include "kit/fuzzkit.h"

#include "kit/testprompter.h"

#include "app/cdownloader.h"
#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "service/firmware/cfirmware.h"
#include "shared/serverrequests.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

const int Requests[] = {1, 2, 3, 4, 8, 5, 10, 12};
const QString Serial = QStringLiteral("AB12");
const QString CalId = QStringLiteral("CAL7");

QVariant Tag(int request)
{
    return QVariantList{request, Serial, request == 8 ? CalId : QString()};
}

// Requests the handling sent are ended here, as failed transfers, before the
// next input.
void EndRequests(CDownloader *downloader)
{
    if (!downloader)
        return;
    for (int round = 0; round < 4; ++round) {
        const QList<QNetworkReply *> replies = downloader->m_manager->findChildren<QNetworkReply *>();
        bool running = false;
        for (QNetworkReply *reply : replies) {
            if (!reply->isFinished()) {
                running = true;
                reply->abort();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!running)
            break;
    }
}

// The current logger the certificate and calibration replies are about.
void AddLogger(CMainApp &app)
{
    loggerStruct logger;
    logger.serialNumber = Serial;
    logger.description = QStringLiteral("Cold room");
    logger.loggerType = LoggerType::q4Lcd;
    logger.connected = 1;
    app.m_loggers.append(logger);
    app.m_currentLogger = 0;
    app.m_selectedLoggers = {0};
}

// The firmware dialog's handling of a list reply and of the download it asks for.
void TakeFirmwareList(CMainApp &app, const QByteArray &image)
{
    const QString reply = app.m_serverReply;
    app.m_serverReply.clear();
    // As if the list of the family the reply names had been asked for.
    app.m_firmwareListAsked = FirmwareListOfImage(reply);
    if (reply.isEmpty() || reply == QLatin1String("#ERROR") || !app.RequestFirmwareImage(reply))
        return;
    const loggerFirmwareList *list = app.m_firmwareListAsked;
    app.m_downloader->m_tag = QVariantList{list->downloadRequest, QString()};
    QByteArray bytes = image;
    emit app.m_downloader->DataReadyRead(&bytes);
    if (!(app.m_serverRequests & ServerRequest::FileStored))
        return;
    app.m_serverRequests &= ~quint32(ServerRequest::FileStored);
    const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(list->type, &app);
    if (driver) {
        const firmwareStruct version = CFirmware::ReadImageVersion(driver.get(), app.m_downloadFilePath, 5);
        if (version.major != 0)
            driver->FirmwareImageFault(app.m_downloadFilePath, quint8(version.major));
    }
    QFile::remove(app.m_downloadFilePath);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The requests the handling sends go to a local address that names no
    // file: they fail without a network thread, which would otherwise still be
    // working on aborted connections while the run ends.
    static const bool offline = [] {
        qputenv("VEXLO_SERVER", "file:///nonexistent/vexlo-server");
        return true;
    }();
    Q_UNUSED(offline);
    FuzzKit::Init();
    if (size < 1)
        return 0;
    CMainApp &app = FuzzKit::App();
    FuzzKit::WriteInput(QStringLiteral("reply.txt"), data, size);
    AddLogger(app);
    app.m_settings.modeCalUpdateEnable = 1;
    app.m_descriptionSynced.clear();
    app.m_updateLines.clear();
    app.m_receivedText.clear();
    app.m_firmwareForProduction = false;
    TestKit::Prompts().Clear();
    TestKit::OpenedUrls().clear();
    app.DownloadFromServer(0, QUrl());  // the server link as at the start: nothing pending

    // Bits 0-2: the request; bit 3: the request failed; bit 4: a manual update check.
    const int request = Requests[data[0] & 7];
    const bool failed = data[0] & 8;
    app.m_manualUpdateCheck = data[0] & 16;
    QByteArray reply(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    QByteArray image;
    const bool list = request == 5 || request == 10 || request == 12;
    if (list) {
        const qsizetype end = reply.indexOf('\0');
        if (end >= 0) {
            image = reply.mid(end + 1);
            reply.truncate(end);
        }
    }

    CDownloader *page = app.m_serverPage;
    page->m_tag = Tag(request);
    if (failed) {
        page->m_status = 404;
        page->m_error = QStringLiteral("Not Found");
        emit page->DownloadFailed(page->m_error);
    } else {
        page->m_status = 200;
        page->m_error.clear();
        page->m_data = reply;
        emit page->DataReadyRead(&page->m_data);
    }
    if (list)
        TakeFirmwareList(app, image);
    EndRequests(app.m_serverPage);
    EndRequests(app.m_downloader);
    TestKit::Prompts().Clear();
    TestKit::OpenedUrls().clear();
    return 0;
}
