// Application object: detection tick, disconnection check and reloads.
#include "app/cmainapp.h"

#include "admin/cuseradmin.h"
#include "app/failuresstanding.h"
#include "app/stagedconfiguration.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"

#include <QDebug>
#include <QEvent>
#include <QFileInfo>

namespace {

// Whether a record re-read for a reassessment still stands for the memory file
// it was read from: a file is there, and it is the one read (device, inode and
// mount). Another logger of the family plugged at that place while no tick ran
// has another file, and is a new plug.
bool StillReassessedFrom(const loggerStruct &logger)
{
    return !logger.reassessedFrom.isEmpty() && QFileInfo::exists(logger.reassessedFrom)
           && !(logger.m_driver && logger.m_driver->MemoryFileChanged());
}

}  // namespace

std::shared_ptr<CLoggerDriver> CMainApp::Search(const loggerFamilyRow &family)
{
    std::shared_ptr<CLoggerDriver> driver = family.create(this);
    if (!driver->SearchForLogger() || ReassessedOnItsVolume(driver->m_memoryPath))
        return nullptr;
    if (driver->LoadFromLogger(driver->m_memoryPath))
        return driver;
    ReportUnreadableLogger(driver->m_memoryPath, driver->ErrorText());
    return nullptr;
}

void CMainApp::FillRecord(const std::shared_ptr<CLoggerDriver> &driver, const loggerFamilyRow &family,
                          loggerStruct *record)
{
    CLoggerDriver::Attach(record, driver);
    driver->CopyToLog(record);
    // The family is known here whatever the copy leaves in the field, and the
    // tick must see this logger as connected in the next pass.
    record->loggerType = family.type;
    driver->FillData(record, false);
    if (family.pdfReadTime)
        record->readTime = driver->ExtractDateTimeFromPdf(driver->m_memoryPath);
}

bool CMainApp::ReassessedOnItsVolume(const QString &memoryPath) const
{
    for (const loggerStruct &logger : m_loggers)
        if (logger.reassessedFrom == memoryPath && StillReassessedFrom(logger))
            return true;
    return false;
}

int CMainApp::AddRecord(const loggerStruct &record)
{
    m_loggers.append(record);
    m_loggers.last().recordId = ++m_lastRecordId;
    return int(m_loggers.size()) - 1;
}

void CMainApp::RemoveRecord(int index)
{
    if (index < 0 || index >= m_loggers.size())
        return;
    m_loggers.removeAt(index);
    // Selections name loggers by index: drop the removed one, close the gap.
    QList<int> selected;
    for (int i : std::as_const(m_selectedLoggers))
        if (i != index && !selected.contains(i > index ? i - 1 : i))
            selected << (i > index ? i - 1 : i);
    if (selected.isEmpty() && !m_loggers.isEmpty())
        selected << 0;
    m_selectedLoggers = selected;
    m_currentLogger = selected.isEmpty() ? -1 : selected.last();
    m_currentChild = -1;
}

int CMainApp::IndexOfRecord(quint64 recordId) const
{
    if (recordId == 0)
        return -1;
    for (int i = 0; i < m_loggers.size(); ++i)
        if (m_loggers.at(i).recordId == recordId)
            return i;
    return -1;
}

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
    // The state of this run, not the stored setting: an import that switches
    // user administration off takes effect at the next start.
    if (!m_userAdmin || !m_userAdmin->m_enabled)
        return false;
    m_userAdmin->TimeOutTick();
    return !UserLoggedIn();
}

void CMainApp::Timer1Sec()
{
    // Lines of earlier detections and automatic saves the trail refused, as
    // soon as it takes them again, whoever is logged in now.
    WriteOwedAuditLines();
    m_notSaved.Write();
    // While a login is pending nothing is shown, removed or reloaded, and no
    // line is written without a user; a logger plugged meanwhile is read
    // while it is there, and held for the user who logs in next.
    if (LoginPending()) {
        HoldDetection();
        return;
    }
    if (m_configureRunning)
        return;
    // The loggers read while the login waited come first, in the order they
    // were plugged, as plugs of the user now logged in: recorded, shown and
    // saved. Those taken out meanwhile go together, saved as they leave the
    // list; one still plugged takes the tick's place of a new logger. A long
    // wait thus holds the detection of the next plugs for a tick or two, not
    // for as many ticks as loggers came and went.
    if (!m_heldDetections.isEmpty()) {
        bool left = false;
        while (!m_heldDetections.isEmpty()) {
            const heldDetection held = m_heldDetections.takeFirst();
            const loggerFamilyRow *family = FindLoggerFamily(held.family);
            if (!family)
                continue;
            const bool plugged = HeldPlugged(held);
            AddDetectedLogger(held.record, *family);
            if (plugged)
                break;
            left = true;
        }
        if (left)
            CheckConnectedLogger();
        return;
    }

    // At most one new logger per tick, looked for in the families' order.
    for (const loggerFamilyRow &family : LoggerFamilies()) {
        if (!family.onVolumes || CheckForConnectedLogger(family.type))
            continue;
        if (std::shared_ptr<CLoggerDriver> driver = Search(family)) {
            loggerStruct record;
            FillRecord(driver, family, &record);
            AddDetectedLogger(record, family);
            return;
        }
    }

    CheckConnectedLogger();
    // Work beside the window reads the drivers of the records it copied when it
    // started: a reload, which reads a logger's memory again into its driver,
    // waits for the work's end. A logger found meanwhile gets a driver of its
    // own, and a record that leaves the list leaves the work its copy.
    if (!m_besideWork.isEmpty())
        return;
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

bool CMainApp::StillPlugged(const loggerStruct &logger)
{
    return QFileInfo::exists(logger.loggerPath) && !(logger.m_driver && logger.m_driver->MemoryFileChanged());
}

bool CMainApp::HeldPlugged(const heldDetection &held)
{
    return StillPlugged(held.record);
}

bool CMainApp::HeldStillPlugged(int type) const
{
    for (const heldDetection &held : m_heldDetections)
        if (held.family == type && HeldPlugged(held))
            return true;
    return false;
}

bool CMainApp::HoldDetection()
{
    for (const loggerFamilyRow &family : LoggerFamilies()) {
        if (!family.onVolumes || CheckForConnectedLogger(family.type) || HeldStillPlugged(family.type))
            continue;
        if (std::shared_ptr<CLoggerDriver> driver = Search(family)) {
            heldDetection held;
            FillRecord(driver, family, &held.record);
            held.family = family.type;
            m_heldDetections.append(held);
            return true;
        }
    }
    return false;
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
    SayUnattended(tr("Logger not read: %1").arg(text), false);
}

void CMainApp::AddDetectedLogger(const loggerStruct &detected, const loggerFamilyRow &family)
{
    CMainWindowLink *window = Window();
    if (window)
        // Audit lines are records, kept in one language whatever the interface
        // shows. Nobody need be there: a line the trail refuses is kept.
        UnattendedAuditLine(QStringLiteral("Download: ") + detected.serialNumber);

    m_currentLogger = AddRecord(detected);
    // The window calls below may change the list: keep what is needed by value.
    const loggerStruct record = m_loggers.at(m_currentLogger);

    const bool production = m_settings.prodStatus & 0x1;
    if (window && (m_settings.automtion & Automation::SwitchTab) && !window->IsCalReportEnable()
        && m_templateButtonIndex == -1 && !production && m_settings.autoSetTab >= 0 && m_settings.autoSetTab <= 2)
        window->ShowAutoTab(m_settings.autoSetTab);

    if (window) {
        const quint64 recordId = record.recordId;
        if (family.commandFile)
            window->ReadCmd();
        // Only ever raised here: a request of an earlier logger that the window
        // has not worked off yet (its pump waits inside a modal prompt) stays.
        if (family.passwordPrompt && !record.password.isEmpty())
            window->m_askLoggerPassword = true;
        window->m_refreshRequest = true;
        window->m_adjustControlsRequest = true;
        window->m_saveAutomationRequest = true;
        window->m_saveAutomationRecords << recordId;
        if (family.frame.detectRebuildsProfiles)
            window->m_profilesChanged = true;
    }

    const loggerDetectCalibration calibration = family.frame.detectCalibration;
    if (calibration == loggerDetectCalibration::StatementHook) {
        const bool calibrated = record.m_driver->CalibratedForStatement();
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
    } else if (calibration == loggerDetectCalibration::CertificateRequest) {
        if (!m_settings.flagAutoUpgradeDisable && m_settings.modeCalUpdateEnable != 0
            && !record.m_driver->StatementOfAccuracyRequested())
            RequestCalCertRecord(record.serialNumber);
    }

    if (production && m_production && PartMakers().productionStep)
        PartMakers().productionStep(m_production, 1);
    m_cmdOnce = 1;

    if (family.detectMessage)
        qDebug() << family.detectMessage;
}

void CMainApp::CheckConnectedLogger()
{
    CMainWindowLink *window = Window();
    // Walk by index past the records that stay; after a removal the walk starts
    // again, since the save before it may have changed the list.
    for (int i = 0; i < m_loggers.size();) {
        loggerStruct &logger = m_loggers[i];
        // A recording re-read for a reassessment stays in the list as a
        // document; once its logger is unplugged or exchanged, the one
        // plugged there is new.
        if (!logger.reassessedFrom.isEmpty() && !StillReassessedFrom(logger))
            logger.reassessedFrom.clear();
        // A memory file that is no longer the one read (another logger swapped
        // in while the window was busy, or this one plugged again with new
        // readings) makes the record leave: the next tick reads it as a new
        // plug. A running logger's memory that grows in place is the reload's.
        if (logger.connected != 1 || (logger.locked != 1 && StillPlugged(logger))) {
            ++i;
            continue;
        }
        // What was read while it was plugged is saved before the record goes;
        // a save still running keeps it for a later tick.
        const quint64 recordId = logger.recordId;
        if (window && !window->SaveBeforeLeaving(recordId)) {
            ++i;
            continue;
        }
        // The save may have let the list change: find the record again, and
        // look at the whole list afresh after it.
        const int at = recordId ? IndexOfRecord(recordId) : i;
        i = 0;
        if (at < 0)
            continue;
        RemoveRecord(at);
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
    // A configuration staged in the driver for its write stays until written.
    // A logger whose password was refused is never read again here: it leaves
    // the list at the next tick and is asked for its password afresh.
    if (record.connected != 1 || record.locked || record.passwordRefused
        || StagedConfiguration::Held(this, record.recordId))
        return;
    const loggerFamilyRow *family = FindLoggerFamily(record.loggerType);
    const std::shared_ptr<CLoggerDriver> driver = record.m_driver;
    if (!family || !family->reloaded || !driver)
        return;
    // A failed read (the volume removed meanwhile) leaves the record as the last
    // whole read made it; the next tick finds the logger gone or reads it again.
    if (!driver->LoadFromLogger(driver->m_memoryPath))
        return;
    FillRecord(driver, *family, &record);
    if (CMainWindowLink *window = Window()) {
        window->m_refreshRequest = true;
        window->m_adjustControlsRequest = true;
        SayUnattended(tr("Reload Logger: ") + record.reportSerialNumber, false, 4);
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
        // Someone is at the window: the failures of unattended work have been
        // seen, and stay shown only until the next message.
        if (!m_standingFailures.isEmpty()) {
            m_standingFailures.clear();
            setProperty(kFailuresStanding, false);
        }
        if (m_userAdmin && m_userAdmin->m_enabled && m_userAdmin->m_loggedUser != -1)
            m_userAdmin->UpdateTimeOut();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
