// Application object: server link (requests, transports, stored downloads).
#include "app/cmainapp.h"

#include "app/cdownloader.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrlQuery>

#include <cerrno>

using namespace ServerRequest;

namespace {


// The request number, the logger it is about and the session it was sent in
// travel with the reply. A calibration file's request also carries the id it names.
QVariant Tag(int request, const QString &serialNumber, quint32 session, const QString &calId = QString())
{
    return QVariantList{request, serialNumber, calId, session};
}

// The id of a calibration-file address ".../<id>.ini".
QString CalIdFromUrl(const QUrl &url)
{
    QString name = url.fileName(QUrl::FullyDecoded);
    if (!name.endsWith(QLatin1String(".ini")))
        return QString();
    name.chop(4);
    return name;
}

// The serial number of a certificate command ("... SERIAL=<serial> GET").
QString SerialFromCalCertQuery(const QUrl &url)
{
    const QString set = QUrlQuery(url).queryItemValue(QStringLiteral("set"), QUrl::FullyDecoded);
    const int from = set.indexOf(QStringLiteral(" SERIAL="));
    if (from < 0)
        return QString();
    QString serial = set.mid(from + 8);
    if (serial.endsWith(QStringLiteral(" GET")))
        serial.chop(4);
    return serial;
}

}  // namespace

QUrl CMainApp::ServerUrl(const QString &path, const QString &query) const
{
    QUrl url(m_serverAddress, QUrl::StrictMode);
    url.setPath(url.path() + path, QUrl::DecodedMode);
    if (!query.isEmpty())
        url.setQuery(query, QUrl::StrictMode);
    return url;
}

QUrl CMainApp::CalCertUrl(const QString &command) const
{
    // Everything but "/" and "=" is percent-encoded, so a normal serial number
    // goes out exactly as the service has always received it, and any other
    // character stays inside the one "set" value.
    const QString value = QLatin1String(CalCertPath) + command;
    return ServerUrl(QStringLiteral("/update.php"),
                     QStringLiteral("set=") + QString::fromLatin1(QUrl::toPercentEncoding(value, "/=")));
}

bool CMainApp::RequestCalCertRecord(const QString &serialNumber)
{
    if (!IsServerId(serialNumber)) {
        qDebug() << "Certificate record not asked for, no valid id:" << serialNumber;
        return false;
    }
    DownloadFromServer(2, CalCertUrl(QStringLiteral(" SERIAL=%1 GET").arg(serialNumber)), serialNumber);
    return true;
}

void CMainApp::DownloadFromServer(int request, const QString &url)
{
    DownloadFromServer(request, QUrl(url, QUrl::TolerantMode));
}

void CMainApp::DownloadFromServer(int request, const QUrl &url, const QString &serialNumber)
{
    QString subject = serialNumber;
    switch (request) {
    case 0:
        m_serverRequests = 0;
        m_serverReply.clear();
        m_pageLoaded = true;
        if (!m_serverPage) {
            m_serverPage = new CDownloader(this);
            connect(m_serverPage, &CDownloader::DataReadyRead, this, [this]() { ReceivedFromServer(true); });
            connect(m_serverPage, &CDownloader::DownloadFailed, this, &CMainApp::PageFailed);
            connect(this, &CMainApp::GetText, this, &CMainApp::ReadFromServer);
        }
        return;
    case 2:
        m_serverRequests |= CertQueryPending;
        if (subject.isEmpty())
            subject = SerialFromCalCertQuery(url);
        break;
    case 3:
    case 4:
        m_serverRequests |= CertUpdatePending;
        break;
    case 8:
        m_serverRequests |= CalIniPending;
        // The calibration file is always asked for the current logger.
        if (subject.isEmpty() && m_currentLogger >= 0 && m_currentLogger < m_loggers.size())
            subject = m_loggers.at(m_currentLogger).serialNumber;
        break;
    case 5:
    case 10:
    case 12:
        m_serverRequests |= FirmwareListPending;
        break;
    case 6:
    case 11:
    case 13:
    case 14:
        // Firmware files are fetched over the same secure scheme as everything else.
        m_serverRequests |= FilePending;
        if (m_downloader)
            // The image travels with its own name, so that one asked for in
            // an ended session is never taken for the next one's.
            m_downloader->MakeRequest(url, Tag(request, m_receivedText, m_serverSession), ReplyMaxBytes(request));
        return;
    default:
        break;
    }
    if (!m_serverPage)
        DownloadFromServer(0, QUrl());
    m_serverPage->MakeRequest(url,
                              Tag(request, subject, m_serverSession, request == 8 ? CalIdFromUrl(url) : QString()),
                              ReplyMaxBytes(request));
}

void CMainApp::ReceivedFromServer(bool ok)
{
    const QVariantList tag = m_serverPage->m_tag.toList();
    m_replyRequest = tag.value(0, -1).toInt();
    m_replySerial = tag.value(1).toString();
    m_replyCalId = tag.value(2).toString();
    m_replySession = tag.value(3).toUInt();
    m_pageLoaded = ok;
    emit GetText(ok ? QString::fromUtf8(m_serverPage->m_data) : QString());
}

void CMainApp::PageFailed(const QString &error)
{
    ReceivedFromServer(false);
    Q_UNUSED(error);
}

void CMainApp::ReceivedData(QByteArray *data)
{
    const QVariantList tag = m_downloader->m_tag.toList();
    const int request = tag.value(0, -1).toInt();
    const quint32 session = tag.value(3).toUInt();
    if (session != m_serverSession) {
        // An image asked for before a logout is kept under its own name and
        // recorded under the user who asked; the session now running, its
        // request and the file it chose are left alone.
        const auditUserStruct askedBy = m_endedSessionAskers.value(session);
        const QString runningReply = m_serverReply;
        if (data)
            WriteDownloadedFile(request, tag.value(1).toString(), askedBy, *data);
        m_serverReply = runningReply;
        return;
    }
    if (!(m_serverRequests & FilePending))
        return;
    m_serverRequests &= ~quint32(FilePending);
    if (data)
        StoreDownloadedFile(request, *data);
}

void CMainApp::DownloadFailed(const QString &error)
{
    if (m_downloader->m_tag.toList().value(3).toUInt() != m_serverSession)
        return;
    if (!(m_serverRequests & FilePending))
        return;
    m_serverRequests &= ~quint32(FilePending);
    // The firmware dialog takes this as a failed load and says so.
    m_serverReply = QStringLiteral("#ERROR");
    qDebug() << "Firmware download failed:" << error;
}

QString CMainApp::DownloadFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Vexlo/VexloManager/Downloads");
}

bool CMainApp::IsFirmwareFileName(int request, const QString &name)
{
    // The family's prefix, major number, "_", two-digit minor number, revision
    // letter and ".vxf": never a leading dot, a separator or a climb out.
    QLatin1String prefix;
    switch (request) {
    case 13:
        prefix = QLatin1String("q4Lcd_");
        break;
    case 11:
        prefix = QLatin1String("q4LcdMu_");
        break;
    case 6:
        prefix = QLatin1String("q4Mu_");
        break;
    case 14:
        prefix = QLatin1String("q4HT_");
        break;
    default:
        return false;
    }
    static const QRegularExpression rest(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}_[0-9]{2}[A-Za-z]\\.vxf")));
    return name.startsWith(prefix) && rest.match(QStringView(name).mid(prefix.size())).hasMatch();
}

QString CMainApp::WriteDownloadedFile(int request, const QString &name, const auditUserStruct &askedBy,
                                      const QByteArray &bytes)
{
    // The name comes from the server's list: only a firmware file name of the
    // family asked for is taken, and only into the program's download folder.
    if (!IsFirmwareFileName(request, name)) {
        qDebug() << "Download not stored, not a firmware file name:" << name;
        return QString();
    }
    const QString folder = DownloadFolder();
    const QString path = folder + QLatin1Char('/') + name;
    QString refusal;
    bool written = false;
    if (!FileModes::MakeFolder(folder, true)) {
        const QString reason = SystemReason::Of(errno);
        refusal = QCoreApplication::translate("CFile", "Cannot write %1: %2").arg(folder, reason);
    } else {
        written = SavedFile::Write(
            path, [&bytes](QIODevice *out) { return SavedFile::WriteAll(out, bytes); }, &refusal);
    }
    AuditLineFor(askedBy, FileOutcomeLine(path, written));
    if (!written) {
        qDebug() << "Download not stored:" << refusal;
        // Whoever waits for the image hears that it came and why this
        // computer could not keep it, not that the server is away. An image
        // of an ended session leaves the running one's reply (ReceivedData).
        m_serverReply = QLatin1String(ImageNotKept) + refusal;
    }
    return written ? path : QString();
}

bool CMainApp::StoreDownloadedFile(int request, const QByteArray &bytes)
{
    const QString path = WriteDownloadedFile(request, m_receivedText, m_downloadAskedBy, bytes);
    if (path.isEmpty())
        return false;
    m_downloadFilePath = path;
    m_downloadFileRow = m_firmwareRowAsked;
    m_serverRequests |= FileStored;
    return true;
}

int CMainApp::IndexOfSerial(const QString &serialNumber) const
{
    if (serialNumber.isEmpty())
        return -1;
    if (m_currentLogger >= 0 && m_currentLogger < m_loggers.size()
        && m_loggers.at(m_currentLogger).serialNumber == serialNumber)
        return m_currentLogger;
    for (int i = 0; i < m_loggers.size(); ++i)
        if (m_loggers.at(i).serialNumber == serialNumber)
            return i;
    return -1;
}

bool CMainApp::IsServerId(const QString &id)
{
    // The id becomes a path segment and a field of the service's command: a
    // separator, a blank, a "." or a "%" in it could name another file or command.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9-]{1,16}")));
    return pattern.match(id).hasMatch();
}

QString CMainApp::CalIniSensorId(const QString &text)
{
    // The key at the start of a line ("xsensorId=" or a value holding
    // "sensorId=" names nothing), its line ended by a line feed.
    static const QRegularExpression line(QStringLiteral("^[ \\t]*sensorId=([^\\n]*)\\n"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return QString();
    QString named = match.captured(1).trimmed();
    // An INI reader takes a quoted value without its quotes.
    if (named.size() >= 2 && named.startsWith(QLatin1Char('"')) && named.endsWith(QLatin1Char('"')))
        named = named.mid(1, named.size() - 2).trimmed();
    return named;
}

bool CMainApp::RequestCalIniFile(const QString &id, const QString &serialNumber)
{
    if (!IsServerId(id))
        return false;
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(id + QStringLiteral(".ini")));
    QUrl url(m_serverAddress, QUrl::StrictMode);
    url.setPath(url.path() + QStringLiteral("/Vexlo/calCert/") + segment, QUrl::StrictMode);
    DownloadFromServer(8, url, serialNumber);
    return true;
}
