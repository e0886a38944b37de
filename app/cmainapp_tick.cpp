// Application object: detection tick, disconnection check and reloads.
#include "app/cmainapp.h"

#include "admin/cuseradmin.h"
#include "app/mainwindowlink.h"
#include "app/serverrequests.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"
#include "service/cproduction.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>

namespace {

// The families share method names but no base class; these overloads let one
// detection routine serve all of them.
void Attach(loggerStruct &record, Cq4Lcd *family) { record.m_q4Lcd = family; }
void Attach(loggerStruct &record, Cq4LcdMu *family) { record.m_q4LcdMu = family; }
void Attach(loggerStruct &record, Cq4Mu *family) { record.m_q4Mu = family; }
void Attach(loggerStruct &record, CuTote *family) { record.m_uTote = family; }
void Copy(Cq4Lcd *family, loggerStruct *record) { family->CopyQ4Lcd2Log(record); }
void Copy(Cq4LcdMu *family, loggerStruct *record) { family->CopyQ4Lcd2Log(record); }
void Copy(Cq4Mu *family, loggerStruct *record) { family->CopyQ4Mu2Log(record); }
void Copy(CuTote *family, loggerStruct *record) { family->CopyUTote2Log(record); }

// Why a family could not read the memory file it found (only the q4Lcd driver
// keeps a reason so far).
QString LoadErrorText(const Cq4Lcd *family) { return family->ErrorText(); }
template <class Family>
QString LoadErrorText(const Family *) { return QString(); }

}  // namespace

// A new family object that found its logger and read it, or null.
template <class Family>
Family *CMainApp::Search()
{
    auto *family = new Family(this);
    if (family->SearchForLogger()) {
        if (family->LoadFromLogger(family->m_memoryPath))
            return family;
        ReportUnreadableLogger(family->m_memoryPath, LoadErrorText(family));
    }
    delete family;
    return nullptr;
}

namespace {

template <class Family>
void Fill(Family *family, quint16 type, loggerStruct *record)
{
    Attach(*record, family);
    Copy(family, record);
    // The family is known here whatever the copy leaves in the field, and the
    // tick must see this logger as connected in the next pass.
    record->loggerType = type;
    family->FillData(record, false);
}

template <class Family>
void Refresh(Family *family, quint16 type, loggerStruct *record)
{
    Fill(family, type, record);
    record->readTime = family->ExtractDateTimeFromPdf(family->m_memoryPath);
}

quint8 HeaderByte(const QByteArray &header, int offset)
{
    return offset < header.size() ? quint8(header.at(offset)) : 0;
}

}  // namespace

bool CMainApp::CheckForConnectedLogger(int loggerType)
{
    for (const loggerStruct &logger : std::as_const(m_loggers))
        if (logger.loggerType == loggerType && logger.connected == 1)
            return true;
    return false;
}

void CMainApp::Timer()
{
}

bool CMainApp::UserLoggedIn() const
{
    return m_userAdmin && m_userAdmin->m_loggedUser >= 0;
}

bool CMainApp::LoginPending()
{
    if (m_settings.modeUAEnable == 0)
        return false;
    if (m_userAdmin)
        m_userAdmin->TimeOutTick();
    return !UserLoggedIn();
}

void CMainApp::Timer1Sec()
{
    // Nothing is detected, removed or reloaded while a login is pending.
    if (LoginPending())
        return;

    loggerStruct record;
    quint16 type = 0;
    if (!CheckForConnectedLogger(LoggerType::q4Lcd)) {
        if (auto *family = Search<Cq4Lcd>()) {
            Refresh(family, LoggerType::q4Lcd, &record);
            type = LoggerType::q4Lcd;
        }
    }
    if (!type && !CheckForConnectedLogger(LoggerType::q4LcdMu)) {
        if (auto *family = Search<Cq4LcdMu>()) {
            Refresh(family, LoggerType::q4LcdMu, &record);
            type = LoggerType::q4LcdMu;
        }
    }
    if (!type && !CheckForConnectedLogger(LoggerType::q4Mu)) {
        if (auto *family = Search<Cq4Mu>()) {
            Refresh(family, LoggerType::q4Mu, &record);
            type = LoggerType::q4Mu;
        }
    }
    if (!type && !CheckForConnectedLogger(LoggerType::uTote)) {
        if (auto *family = Search<CuTote>()) {
            Fill(family, LoggerType::uTote, &record);
            type = LoggerType::uTote;
        }
    }
    if (type) {
        AddDetectedLogger(record);
        return;
    }

    CheckConnectedLogger();
    const quint16 automation = m_settings.automtion;
    const bool doubleCheck = !(automation & Automation::DoubleCheckOff);
    if (automation & Automation::AutoReload) {
        ManagerReloadCMD();
        ManagerReloadVXL();
        if (doubleCheck)
            ManagerReloadVXL();
    } else if (doubleCheck) {
        ManagerReloadVXL();
    }
}

void CMainApp::ReportUnreadableLogger(const QString &memoryPath, const QString &reason)
{
    const QFileInfo file(memoryPath);
    const QString state = QStringLiteral("%1|%2|%3")
                              .arg(memoryPath)
                              .arg(file.size())
                              .arg(file.lastModified().toMSecsSinceEpoch());
    if (state == m_unreadableLogger)
        return;
    m_unreadableLogger = state;
    qDebug().noquote() << "Logger not read:" << memoryPath << reason;
    // The status bar has room for the file's name, not for its whole path.
    QString text = reason.isEmpty() ? file.fileName() : reason;
    text.replace(memoryPath, file.fileName());
    if (CMainWindowLink *window = Window())
        window->ShowMessage(tr("Logger not read: %1").arg(text), 10);
}

void CMainApp::AddDetectedLogger(const loggerStruct &record)
{
    CMainWindowLink *window = Window();
    if (window && UserLoggedIn())
        // Audit lines are records, kept in one language whatever the interface shows.
        window->AddStrInAuditTrail(QStringLiteral("Download: ") + record.serialNumber);

    m_loggers.append(record);
    m_currentLogger = int(m_loggers.size()) - 1;

    const bool production = m_settings.prodStatus & 0x1;
    if (window && (m_settings.automtion & Automation::SwitchTab) && !window->IsCalReportEnable()
        && m_templateButtonIndex == -1 && !production && m_settings.autoSetTab >= 0 && m_settings.autoSetTab <= 2)
        window->ShowAutoTab(m_settings.autoSetTab);

    if (window) {
        if (record.loggerType != LoggerType::uTote)
            window->ReadCmd();
        // Only ever raised here: a request of an earlier logger that the window
        // has not worked off yet (its pump waits inside a modal prompt) stays.
        if (record.loggerType != LoggerType::uTote && !record.password.isEmpty())
            window->m_askLoggerPassword = true;
        window->m_refreshRequest = true;
        window->m_adjustControlsRequest = true;
        window->m_saveAutomationRequest = true;
        if (record.loggerType == LoggerType::q4LcdMu)
            window->m_profilesChanged = true;
    }

    if (record.loggerType == LoggerType::q4LcdMu) {
        // Top bit of the alarm and calibration word: the logger carries a
        // statement-of-accuracy calibration.
        const bool calibrated = HeaderByte(record.m_q4LcdMu->Vexlo, 119) & 0x80;
        const bool statement = window && window->GetStatementOfAccuracyCheckBox();
        if (m_settings.flagAutoUpgradeDisable) {
            if (window && statement && calibrated) {
                window->CalClr();
                window->CalSet();
            }
        } else if (m_settings.modeCalUpdateEnable != 0) {
            RequestCalCertRecord(record.serialNumber);
        } else if (!statement) {
            m_serverRequests |= ServerRequest::ApplyCalAfterIni;
            if (window)
                window->CalGet();
        } else if (window && calibrated) {
            window->CalClr();
            window->CalSet();
        }
    } else if (record.loggerType == LoggerType::q4Mu) {
        if (!m_settings.flagAutoUpgradeDisable && m_settings.modeCalUpdateEnable != 0
            && !(HeaderByte(record.m_q4Mu->Vexlo, 118) & 0x20))
            RequestCalCertRecord(record.serialNumber);
    }

    if (production && m_production)
        m_production->Process(1);
    m_cmdOnce = 1;

    switch (record.loggerType) {
    case LoggerType::q4Lcd:
        qDebug() << "========> Detect d4UveRo";
        break;
    case LoggerType::q4LcdMu:
        qDebug() << "========> Detect q4LcdMu";
        break;
    case LoggerType::q4Mu:
        qDebug() << "========> Detect q4Mu";
        break;
    default:
        break;
    }
}

void CMainApp::CheckConnectedLogger()
{
    CMainWindowLink *window = Window();
    // Walk by index and step on only past records that stay: removing one moves
    // the next into its place.
    for (int i = 0; i < m_loggers.size();) {
        const loggerStruct &logger = m_loggers.at(i);
        if (logger.connected != 1 || (QFileInfo::exists(logger.loggerPath) && logger.locked != 1)) {
            ++i;
            continue;
        }
        m_loggers.removeAt(i);
        // Selections name loggers by index: drop the removed one, close the gap.
        QList<int> selected;
        for (int index : std::as_const(m_selectedLoggers))
            if (index != i)
                selected << (index > i ? index - 1 : index);
        m_selectedLoggers = selected;
        m_currentLogger = m_loggers.isEmpty() ? -1 : 0;
        if (window) {
            window->UpdateControls();
            window->RefreshCurrentPlot();
            window->RefreshTable(m_currentLogger, false);
        }
    }
}

void CMainApp::ManagerReloadCMD()
{
    if (m_currentLogger < 0 || m_currentLogger >= m_loggers.size() || m_loggers.at(m_currentLogger).connected != 1)
        return;
    CMainWindowLink *window = Window();
    if (m_cmdOnce != 0) {
        --m_cmdOnce;
        if (m_cmdOnce == 0 && window)
            window->ReadCmd();
    }
    if (m_cmdCountdown == 0) {
        m_cmdCountdown = 9;
    } else {
        --m_cmdCountdown;
        if (m_cmdCountdown == 0) {
            if (window)
                window->ReadCmd();
            m_cmdCountdown = 10;
        }
    }
}

void CMainApp::ManagerReloadVXL()
{
    if (m_currentLogger < 0 || m_currentLogger >= m_loggers.size())
        return;
    if (m_vxlOnce != 0) {
        --m_vxlOnce;
        if (m_vxlOnce == 0)
            ReloadVXL();
    }
    // The one-shot reload may have changed the list; look again.
    if (m_currentLogger < 0 || m_currentLogger >= m_loggers.size())
        return;
    const bool running = m_loggers.at(m_currentLogger).statusFlags & 0x1;
    if (!running && m_vxlCountdown == 0)
        return;
    if (m_vxlCountdown == 0) {
        if (m_settings.automtion & Automation::AutoReload)
            m_vxlCountdown = 10;
        return;
    }
    --m_vxlCountdown;
    if (m_vxlCountdown == 0)
        ReloadVXL();
}

void CMainApp::ReloadVXL()
{
    qDebug() << "ReloadVXL";
    if (m_currentLogger < 0 || m_currentLogger >= m_loggers.size())
        return;
    loggerStruct &record = m_loggers[m_currentLogger];
    // A document has no volume to be read from; only live loggers are reloaded.
    if (record.connected != 1)
        return;
    switch (record.loggerType) {
    case LoggerType::q4Lcd:
        if (!record.m_q4Lcd || !record.m_q4Lcd->LoadFromLogger(record.m_q4Lcd->m_memoryPath))
            return;
        Refresh(record.m_q4Lcd, LoggerType::q4Lcd, &record);
        break;
    case LoggerType::q4LcdMu:
        if (!record.m_q4LcdMu || !record.m_q4LcdMu->LoadFromLogger(record.m_q4LcdMu->m_memoryPath))
            return;
        Refresh(record.m_q4LcdMu, LoggerType::q4LcdMu, &record);
        break;
    case LoggerType::q4Mu:
        if (!record.m_q4Mu || !record.m_q4Mu->LoadFromLogger(record.m_q4Mu->m_memoryPath))
            return;
        Refresh(record.m_q4Mu, LoggerType::q4Mu, &record);
        break;
    default:
        return;
    }
    if (CMainWindowLink *window = Window()) {
        window->m_refreshRequest = true;
        window->m_adjustControlsRequest = true;
        window->ShowMessage(tr("Reload Logger: ") + record.reportSerialNumber, 4);
    }
}

bool CMainApp::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        if (m_userAdmin && m_userAdmin->m_enabled && m_userAdmin->m_loggedUser != -1)
            m_userAdmin->UpdateTimeOut();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
