// Pending-request bits of CMainApp::m_serverRequests and the fixed texts of the
// certificate service, shared by the server link and its users.
#pragma once

#include <QtGlobal>

namespace ServerRequest {

enum : quint32 {
    CertQueryPending = 0x0001,     // certificate record asked for
    CertUpdatePending = 0x0002,    // description or dates sent
    CalIniPending = 0x0004,        // calibration file asked for
    FirmwareListPending = 0x0008,  // firmware list asked for
    FilePending = 0x0010,          // firmware file on its way
    CalIniNotFound = 0x0100,       // the last calibration file could not be had
    ApplyCalAfterIni = 0x0200,     // write the calibration once the file is loaded
    FileStored = 0x0400,           // a downloaded file waits in m_downloadFilePath
};

// The most a reply may bring. Update information, certificate records,
// calibration files and firmware lists are texts of a few kilobytes; a firmware
// file is at most the largest firmware image of the families (0x55000 bytes).
constexpr qint64 TextReplyMaxBytes = 4 * 1024 * 1024;
constexpr qint64 FirmwareFileMaxBytes = 0x55000;

// The cap of a request type of CMainApp::DownloadFromServer.
constexpr qint64 ReplyMaxBytes(int request)
{
    return (request == 6 || request == 11 || request == 13 || request == 14) ? FirmwareFileMaxBytes
                                                                            : TextReplyMaxBytes;
}

// The maker's site when neither the settings store ("serverAddress") nor the
// environment (VEXLO_SERVER) names another: server requests, home page and help.
constexpr const char *DefaultServerAddress = "https://www.vexlo.com";

// How CMainApp::m_serverReply begins when a firmware image arrived whole but
// could not be kept on this computer; the reason, as said to the user, follows.
// "#ERROR" stays the sign that the server could not be had. A firmware list
// reaches m_serverReply without its line feeds, so no server's text can pass
// for this one.
constexpr const char *ImageNotKept = "#NOTKEPT\n";

// The certificate service's folder, the start of every command it is sent.
constexpr const char *CalCertPath = "PATH=/var/www/html/Vexlo/calCert/";

}  // namespace ServerRequest
