// Application object: server replies, update check and certificate updates.
#include "app/cmainapp.h"

#include "app/cdownloader.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "platform/opener.h"
#include "platform/prompter.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"
#include "shared/simplecrypt.h"
#include "shared/version.h"

#include <QDebug>
#include <QRegularExpression>
#include <climits>

using namespace ServerRequest;

namespace {


// major x 65536 + minor x 256 + build, read as "%d.%d.%d" reads them; numbers
// that cannot be read count as 0. The text comes from the server: each number is
// held to the int range and the code is computed wide, so no text can overflow it.
qint64 VersionCode(const QString &version)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?[0-9]+)(?:\\.\\s*([+-]?[0-9]+)(?:\\.\\s*([+-]?[0-9]+))?)?"));
    const QRegularExpressionMatch match = pattern.match(version);
    qint64 parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const QString digits = match.captured(i + 1);
        if (digits.isEmpty())
            break;
        bool ok = false;
        const qint64 value = digits.toLongLong(&ok);
        if (!ok)  // more digits than any 64-bit number holds
            parts[i] = digits.startsWith(QLatin1Char('-')) ? INT_MIN : INT_MAX;
        else
            parts[i] = qBound(qint64(INT_MIN), value, qint64(INT_MAX));
    }
    return parts[0] * 65536 + parts[1] * 256 + parts[2];
}

// The address of the installer archive the update information's installer
// line names: ".exe" becomes the archive's ending, the signs "+=" and the
// carriage returns go, and the address is cut before its last "=".
QString InstallerAddress(const QString &archives, const QString &installerLine)
{
    QString installer = installerLine;
    installer.replace(QLatin1String(".exe"), QLatin1String("Dalvier.dmg"));
    installer.remove(QStringLiteral("+="));
    installer.remove(QLatin1Char('\r'));
    QString address = archives + installer;
    const int lastEquals = address.lastIndexOf(QLatin1Char('='));
    if (lastEquals >= 0)
        address.truncate(lastEquals);
    return address;
}

}  // namespace

void CMainApp::ReadFromServer(const QString &text)
{
    const bool ok = m_pageLoaded;
    const QString serial = m_replySerial;

    // A reply to a session that has ended (a logout) is nobody's any more: it
    // changes nothing and records nothing. The update check is the program's own.
    if (m_replySession != m_serverSession && m_replyRequest != 1) {
        qDebug() << "Server reply of an ended session dropped, request" << m_replyRequest;
        return;
    }
    // Every reply knows which request it answers, so it is handled as that one.
    switch (m_replyRequest) {
    case 2:
        m_serverRequests &= ~quint32(CertQueryPending);
        if (ok)
            ApplyCalCertRecord(serial, text);
        if (CMainWindowLink *window = Window())
            window->CalCertRecordEnded(serial, ok ? QString() : m_serverPage->m_error);
        return;
    case 3:
    case 4:
        m_serverRequests &= ~quint32(CertUpdatePending);
        if (!ok) {
            // The server keeps its old text: the next record of the logger sends it again.
            if (m_replyRequest == 3)
                m_descriptionSynced.removeIf(
                    [&serial](const QPair<QString, QString> &sent) { return sent.first == serial; });
            // The server keeps its old dates: whoever waits for the new ones hears why.
            if (CMainWindowLink *window = Window(); window && m_replyRequest == 4)
                window->CalDatesNotSent(serial, m_serverPage->m_error);
            return;
        }
        // Ask again so that the dates shown are the ones the server now holds.
        if (IndexOfSerial(serial) >= 0)
            RequestCalCertRecord(serial);
        return;
    case 8:
        m_serverRequests &= ~quint32(CalIniPending);
        if (!ok) {
            // The transport's reason says what happened: an error status, a
            // silent or dripping server, a reply past its cap.
            const QString why = m_serverPage->m_error;
            CalIniFailed(m_serverPage->m_status == 404
                             ? tr("Calibration file not found on the server.")
                             : tr("Calibration file could not be loaded from the server.")
                                   + (why.isEmpty() ? QString() : QLatin1Char(' ') + why));
            return;
        }
        ApplyCalIni(serial, text);
        return;
    case 5:
    case 10:
    case 12:
        // A list nobody waits for any more is dropped.
        if (!(m_serverRequests & FirmwareListPending))
            return;
        m_serverRequests &= ~quint32(FirmwareListPending);
        m_serverReply = ok ? QString(text).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))
                           : QStringLiteral("#ERROR");
        return;
    default:
        break;
    }

    if (ok) {
        UpgradeCheckVersion(text);
    } else if (m_manualUpdateCheck) {
        m_manualUpdateCheck = false;
        Prompter::Instance().Message(Prompter::WindowOf(m_mainWindow), Prompter::InformationIcon,
                                     tr("Upgrade information not found on the server:") + QStringLiteral("\n ")
                                         + m_serverPage->m_error);
    }
}

void CMainApp::ApplyCalCertRecord(const QString &serialNumber, const QString &text)
{
    if (!text.contains(QLatin1String("Desc=")))
        return;
    // The record belongs to the logger it was asked for; a logger that has gone
    // meanwhile gets nothing, and the dates go to the tab only while it is current.
    if (IndexOfSerial(serialNumber) < 0) {
        qDebug() << "Certificate record for a logger no longer loaded:" << serialNumber;
        return;
    }
    CMainWindowLink *window = Window();

    // Taking a date may configure the logger, in whose waits the tick can remove
    // loggers and change the current one: the logger is looked up for each field.
    QString serverDescription;
    const QStringList parts = text.split(QStringLiteral(" %&% "));
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1String("Desc=")))
            serverDescription = QString(part).remove(QStringLiteral("Desc="));
        else if ((part.startsWith(QLatin1String("CalDate=")) || part.startsWith(QLatin1String("CalDue=")))
                 && window && IndexOfSerial(serialNumber) == m_currentLogger && m_currentLogger >= 0)
            window->SetCalibrationDates(part);
    }

    const int after = IndexOfSerial(serialNumber);
    if (after < 0)
        return;
    const loggerStruct logger = m_loggers.at(after);
    // The server takes over each description of a logger once per run: a text
    // given to the logger later is sent too, but a server that keeps a different
    // text must not start an endless exchange.
    const QPair<QString, QString> sent(serialNumber, logger.description);
    if (m_settings.modeCalUpdateEnable != 0 && serverDescription != logger.description
        && !m_descriptionSynced.contains(sent)) {
        m_descriptionSynced.insert(sent);
        UpdateCalCertDescription(logger.serialNumber, logger.description);
    }
}

void CMainApp::CalIniFailed(const QString &message)
{
    // The waiting production step sees a failure, and a calibration asked to be
    // applied after this file is dropped: applied later, it would write whatever
    // calibration happens to be loaded by then.
    m_serverRequests |= CalIniNotFound;
    m_serverRequests &= ~quint32(ApplyCalAfterIni);
    CMainWindowLink *window = Window();
    if (window && !message.isEmpty())
        window->ShowMessage(message, 10);
}

void CMainApp::ApplyCalIni(const QString &serialNumber, const QString &text)
{
    CMainWindowLink *window = Window();
    const bool forCurrent = serialNumber.isEmpty()
        || (m_currentLogger >= 0 && m_currentLogger < m_loggers.size()
            && m_loggers.at(m_currentLogger).serialNumber == serialNumber);
    if (!forCurrent) {
        // Another logger is current now: its calibration must not be taken from
        // this file.
        qDebug() << "Calibration file for a logger no longer current:" << serialNumber;
        CalIniFailed(QString());
        return;
    }
    if (text.contains(QLatin1String("Not Found"))) {
        CalIniFailed(tr("Calibration file not found on the server."));
        return;
    }
    // A calibration file names its sensor; anything else (an empty page, a
    // server's error page sent with status 200) is not one.
    if (!text.contains(QLatin1String("sensorId="))) {
        CalIniFailed(tr("Calibration file could not be loaded from the server."));
        return;
    }
    // Only the calibration of the sensor asked for is taken.
    const QString sensorId = CalIniSensorId(text);
    if (sensorId.isEmpty() || sensorId != m_replyCalId) {
        qDebug() << "Calibration file for sensor" << sensorId << "when" << m_replyCalId << "was asked for";
        CalIniFailed(tr("Calibration file is not the one asked for: ") + m_replyCalId + QStringLiteral(".ini"));
        return;
    }
    m_serverRequests &= ~quint32(CalIniNotFound);
    if (window)
        window->SetCalibrationIniFile(text);
    if (m_serverRequests & ApplyCalAfterIni) {
        m_serverRequests &= ~quint32(ApplyCalAfterIni);
        if (window)
            window->CalSet();
    }
}

void CMainApp::UpgradeCheck()
{
    m_updateLines.clear();
    DownloadFromServer(1, ServerUrl(QStringLiteral("/app/Dalvier/WinUser/VexloUpdate.txt")));
}

void CMainApp::UpgradeCheckVersion(const QString &text)
{
    QObject *parent = Prompter::WindowOf(m_mainWindow);
    // The boxes below run nested event loops in which another reply may replace
    // m_updateLines: this check works on its own copy.
    const QStringList lines = text.split(QLatin1Char('\n'));
    m_updateLines = lines;
    if (lines.size() < 2)
        return;
    // A reply ended only by the connection closing can break off inside the
    // installer's name, also between the signs that follow its ".exe": the
    // information is whole only when the archive's address made of that name
    // ends with the archive's own ending.
    const QString address =
        InstallerAddress(ServerUrl(QStringLiteral("/app/Dalvier/MacUserArchives/")).toString(), lines.at(1));
    if (!lines.first().startsWith(QLatin1String("Ver=")) || !address.endsWith(QLatin1String("Dalvier.dmg"))) {
        if (m_manualUpdateCheck) {
            m_manualUpdateCheck = false;
            Prompter::Instance().Message(parent, Prompter::InformationIcon,
                                         tr("Upgrade information not found on the server:") + QStringLiteral("\n ")
                                             + text);
        }
        return;
    }
    const QString version = QString(lines.first()).remove(QStringLiteral("Ver="));
    if (VersionCode(version) == VersionCode(Version::AppVersion())) {
        if (!m_manualUpdateCheck)
            return;
        m_manualUpdateCheck = false;
        if (!Prompter::Instance().MessageWithAction(parent, Prompter::InformationIcon,
                                                    tr("This application is up to date: ") + version,
                                                    tr("Force Update"), Prompter::Ok, Prompter::Ok))
            return;
        qDebug() << "Force Update...";
    }

    if (Prompter::Instance().Message(parent, Prompter::QuestionIcon,
                                     tr("This new version is available: ") + version + QStringLiteral("\n ")
                                         + tr("Do you want this upgrade ?"),
                                     Prompter::Ok | Prompter::Cancel, Prompter::Ok)
        != Prompter::Ok)
        return;

    m_updateLines = lines.mid(1);
    Opener::Open(QUrl(address, QUrl::TolerantMode));
}

void CMainApp::UpdateCalCertDescription(const QString &serialNumber, const QString &description)
{
    const QString command = QStringLiteral(" SERIAL=%1 DESC=%2")
                                .arg(serialNumber, QString(description).replace(QLatin1Char(' '), QLatin1Char('~')));
    SendCalCertUpdate(3, serialNumber, command);
}

void CMainApp::UpdateCalCertDate(int days, QDate *calDate, QDate *dueDate)
{
    if (m_currentLogger < 0 || m_currentLogger >= m_loggers.size())
        return;
    const QDate cal = Clock::Now().date().addDays(-days);
    const QDate due = cal.addYears(1);  // 29 February becomes 28 February
    if (calDate)
        *calDate = cal;
    if (dueDate)
        *dueDate = due;
    const QString serial = m_loggers.at(m_currentLogger).serialNumber;
    SendCalCertUpdate(4, serial,
                      QStringLiteral(" SERIAL=%1 CALDATE=%2 CALDUE=%3")
                          .arg(serial, cal.toString(QStringLiteral("dd-MM-yyyy")),
                               due.toString(QStringLiteral("dd-MM-yyyy"))));
}

bool CMainApp::CalDatesUpdatePending(const QString &serialNumber) const
{
    const quint32 session = m_serverSession;
    return m_serverPage && m_serverPage->Pending([&serialNumber, session](const QVariant &tag) {
        const QVariantList fields = tag.toList();
        return fields.value(0).toInt() == 4 && fields.value(1).toString() == serialNumber
               && fields.value(3).toUInt() == session;
    });
}

void CMainApp::SendCalCertUpdate(int request, const QString &serialNumber, const QString &command)
{
    if (!m_crypt)
        return;
    // The whole "PATH=..." text travels enciphered; the service reads a "+" of
    // the Base64 text as "%PLUS%".
    QString enciphered = m_crypt->encryptToString(QLatin1String(CalCertPath) + command);
    enciphered.replace(QLatin1Char('+'), QLatin1String("%PLUS%"));
    DownloadFromServer(request,
                       ServerUrl(QStringLiteral("/update.php"),
                                 QStringLiteral("set=") + QString::fromLatin1(QUrl::toPercentEncoding(enciphered, "/="))),
                       serialNumber);
}
