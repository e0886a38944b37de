// The firmware-update dialog: the update sequence, one step per 100 ms tick.
#include "service/firmware/cfirmware.h"

#include "ui_cfirmware.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "app/datafilecommit.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"
#include "shared/loggerstruct.h"
#include "shared/mainwindowlink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <utility>

namespace {

// How long a restarting logger may take to leave and to come back.
constexpr int kLeaveSeconds = 60;
constexpr int kReturnSeconds = 180;
// How long the main window may take to show the restored settings: its refresh
// waits while the returned logger's password is being asked.
constexpr int kRefreshSeconds = 180;

// What failed, followed by the driver's or the window's reason when it gave one.
QString WithReason(const QString &what, const QString &reason)
{
    return reason.isEmpty() ? what : what + QLatin1Char(' ') + reason;
}

}  // namespace

void CFirmware::StartWait()
{
    m_waitStart = Clock::NowUtc();
}

bool CFirmware::WaitedLongerThan(int seconds) const
{
    return m_waitStart.secsTo(Clock::NowUtc()) >= seconds;
}

void CFirmware::SetStatus(const QString &text, int progress)
{
    ui->m_labelInfo->setText(text);
    if (progress >= 0)
        ui->m_progressBarUpgrade->setValue(progress);
}

QString CFirmware::FreeBackupName(const QString &serial) const
{
    const QString stem = m_mainApp->GetHomePath() + QLatin1Char('/')
        + AppHelpers::SafeFolderName(serial.isEmpty() ? QStringLiteral("logger") : serial);
    QString path = stem + QStringLiteral(".vxl");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("_%1.vxl").arg(n);
    return path;
}

void CFirmware::AuditUpgrade(bool done)
{
    if (m_auditSerial.isEmpty())
        return;
    // Audit lines are records, kept in one language whatever the interface shows.
    const QString line = AuditedLine(done);
    m_auditSerial.clear();
    m_unfinished.Writing(line, m_mainApp->m_userAdmin);
    m_mainApp->AuditLine(line);
    m_unfinished.End();
}

QString CFirmware::AuditedLine(bool done) const
{
    return (done ? QStringLiteral("Firmware upgrade: ") : QStringLiteral("Firmware upgrade failed: ")) + m_auditSerial
           + QLatin1Char(' ') + m_auditFrom + QStringLiteral(" --> ") + m_auditTo;
}

void CFirmware::Fail(const QString &why)
{
    AuditUpgrade(false);
    m_step = 0;
    m_upgraded = false;
    m_failure = tr("Upgrade failed: ") + why;
    QString text = m_failure;
    if (m_backupWritten)
        text += QLatin1Char('\n') + tr("The logger's settings are kept in %1").arg(QDir::toNativeSeparators(m_backupFile));
    // The controls first: they show an image's fault, which the failure
    // names itself.
    UpdateControls();
    SetStatus(text);
    if (m_closeWhenDone)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void CFirmware::done(int result)
{
    // Closed while the backup is written beside the window: its outcome comes
    // first, then the step ends as closed (nothing more reaches the logger)
    // and the dialog closes.
    if (m_backupHeld) {
        m_closeWhenDone = false;
        m_closedInStep = true;
        m_closeAfterBackup = true;
        m_closeResult = result;
        SetStatus(QCoreApplication::translate("MainWindow", "Please wait: %1 is not finished yet.")
                      .arg(m_mainApp->m_besideWork));
        return;
    }
    if (m_step != 0) {
        m_closeWhenDone = false;
        // Closed while a step is performed (the configuration's waits let the
        // click in): the step ends with what it did, in Event.
        if (m_inStep) {
            m_closedInStep = true;
        } else {
            EndClosed();
            m_mainApp->m_firmwareRunning = false;
        }
    }
    QDialog::done(result);
}

void CFirmware::EndClosed()
{
    // Once the settings are written back (step 50 only removes the backup and
    // reports) the update is done, whenever the dialog is closed.
    if (m_step == 50)
        Finish();
    else if (m_step != 0)
        Fail(tr("the dialog was closed during the update."));
}

void CFirmware::Event(bool begin)
{
    if (begin) {
        m_step = 1;
        m_upgraded = false;
        m_failure.clear();
        m_backupWritten = false;
        m_backupFile.clear();
        m_auditSerial.clear();
        m_mainApp->m_firmwareRunning = true;
    }
    // A step whose driver work lets events run must not be entered again.
    if (m_inStep)
        return;
    m_inStep = true;
    switch (m_step) {
    case 1:
        Prepare();
        break;
    case 5:
        RequestUpgradeMode();
        break;
    case 6:
        if (!LoggerPresent()) {
            SetStatus(tr("Wait for Logger to reboot..."));
            m_step = 7;
            StartWait();
        } else if (WaitedLongerThan(kLeaveSeconds)) {
            Fail(tr("the logger did not restart for the upgrade."));
        }
        break;
    case 7:
        if (LoggerPresent()) {
            SetStatus(tr("Prepare Firmware Upgrade"));
            m_step = 10;
        } else if (WaitedLongerThan(kReturnSeconds)) {
            Fail(tr("the logger did not come back for the upgrade."));
        }
        break;
    case 10:
        Upload();
        break;
    case 15:
        if (LoggerPresent()) {
            if (WaitedLongerThan(kLeaveSeconds))
                Fail(tr("the logger did not restart after the upload."));
            break;
        }
        m_step = 20;
        Q_FALLTHROUGH();
    case 20:
        SetStatus(tr("Wait for Logger to reboot..."), 20);
        m_step = 30;
        StartWait();
        break;
    case 30:
        Restore();
        break;
    case 40:
        WriteConfiguration();
        break;
    case 50:
        Finish();
        break;
    default:
        break;
    }
    // A step whose backup is written beside the window lasts until it is.
    if (m_backupHeld) {
        m_backupEndsStep = true;
        return;
    }
    EndStep();
}

void CFirmware::EndStep()
{
    m_inStep = false;
    // Closed during the step: the sequence ends now, with what the step did.
    if (std::exchange(m_closedInStep, false))
        EndClosed();
    m_mainApp->m_firmwareRunning = m_step != 0;
}

void CFirmware::Prepare()
{
    ui->m_progressBarUpgrade->setMaximum(50);
    ui->m_progressBarUpgrade->setMinimum(0);
    ui->m_progressBarUpgrade->setValue(0);
    UpdateControls();

    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    const loggerFirmwareRow *row = logger ? LoggerFirmware(logger->loggerType, logger->modelName) : nullptr;
    if (!driver || !row)
        return Fail(tr("this logger takes no firmware update."));
    // Nothing is written to a logger the user may not configure; a refusal is
    // no attempt and is not audited.
    if (const QString refused = m_mainApp->LoggerWriteRefusal(logger->recordId); !refused.isEmpty())
        return Fail(refused);
    // Nor while a configuration, whose waits let the menu in, writes a logger:
    // the two would write the same logger at once.
    if (m_mainApp->m_configureRunning)
        return Fail(QCoreApplication::translate("CConfigureSequence", "A logger configuration is running."));
    if (const QString wrong = FamilyFault(*logger); !wrong.isEmpty())
        return Fail(wrong);
    // Nor from an image that failed a check when it was taken.
    if (!m_imageFault.isEmpty())
        return Fail(m_imageFault);
    // Nor from one that fails them now: the file may have changed since it was
    // taken, and the logger now there may run another generation (the kind of
    // image it takes) than when the dialog was built.
    m_currentMajor = driver->HeaderFirmware().major;
    if (m_newFirmware.major != 0) {
        if (const QString fault = OfferedImageFault(driver, m_firmwareFile); !fault.isEmpty()) {
            m_imageFault = fault;
            m_newFirmware = firmwareStruct();
            return Fail(fault);
        }
    }
    m_family = logger->loggerType;
    m_serial = logger->serialNumber;
    // From here on the attempt is audited, done or failed.
    m_auditSerial = logger->reportSerialNumber.isEmpty() ? logger->serialNumber : logger->reportSerialNumber;
    m_auditFrom = VersionText(driver->HeaderFirmware());
    m_auditTo = VersionText(m_newFirmware);
    // The logger is written from here on: a program that ends before the
    // sequence's line leaves the failure line for its next start.
    if (const auditUserStruct user = m_mainApp->m_userAdmin ? m_mainApp->m_userAdmin->LoggedAuditUser()
                                                              : auditUserStruct();
        !user.userName.isEmpty()) {
        QString error;
        if (!m_unfinished.Begin(AuditedLine(false), user, &error))
            return Fail(QCoreApplication::translate("CConfigureSequence",
                                                    "The run could not be recorded before writing the logger: %1")
                            .arg(error));
    }
    if (!LoggerPresent())
        return Fail(tr("the logger is not connected."));
    if (m_newFirmware.major == 0)
        return Fail(tr("the firmware version cannot be read from the file."));

    // The backup carries the new version; the restored header takes the
    // version the logger reports on its return instead.
    m_backupFile = FreeBackupName(driver->SerialNumber());
    if (const QString refused = m_mainApp->NamedWriteRefusal(m_backupFile); !refused.isEmpty())
        return Fail(refused);
    const firmwareStruct old = driver->HeaderFirmware();
    firmwareStruct next = old;
    next.major = m_newFirmware.major;
    next.minor = m_newFirmware.minor;
    next.revision = m_newFirmware.revision;
    driver->SetHeaderFirmware(next);
    // The bytes are made with the new version, and the record has its own
    // back at once; the sequence goes on once the backup's outcome is known.
    m_backupHeld = true;
    DataFileCommit::Commit(
        m_mainApp->m_runBeside, logger->m_driver, m_backupFile,
        [self = QPointer<CFirmware>(this), app = m_mainApp, path = m_backupFile](bool saved, const QString &reason) {
            // A dialog gone meanwhile goes no further; the file's line is written.
            if (self)
                self->BackupDone(saved, reason);
            else
                app->AuditFileWrite(path, saved);
        },
        [driver, old]() { driver->SetHeaderFirmware(old); });
}

void CFirmware::BackupDone(bool saved, const QString &reason)
{
    m_backupHeld = false;
    BackupSaved(saved, reason);
    if (std::exchange(m_backupEndsStep, false))
        EndStep();
    if (std::exchange(m_closeAfterBackup, false))
        QDialog::done(m_closeResult);
}

void CFirmware::BackupSaved(bool saved, const QString &reason)
{
    m_mainApp->AuditFileWrite(m_backupFile, saved);
    // The sequence was set back meanwhile: nothing follows the backup.
    if (m_step != 1)
        return;
    if (!saved)
        return Fail(WithReason(tr("the logger's settings could not be saved to %1.").arg(QDir::toNativeSeparators(m_backupFile)),
                               reason));
    m_backupWritten = true;
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    const loggerFirmwareRow *row = logger ? LoggerFirmware(logger->loggerType, logger->modelName) : nullptr;
    if (!driver || !row)
        return Fail(tr("the logger was disconnected."));

    if (row->directFromMajor == 0) {
        SetStatus(tr("Prepare Firmware Upgrade"));
        m_step = 10;
        return;
    }
    const int generation = row->generationFromImage ? m_newFirmware.major : m_currentMajor;
    if (generation >= row->directFromMajor) {
        SetStatus(tr("Upload Firmware"), 10);
        m_step = 10;
    } else if (driver->UpgradeModeRequested()) {
        m_step = 10;
    } else {
        SetStatus(tr("Reboot Logger"));
        m_step = 5;
    }
}

void CFirmware::RequestUpgradeMode()
{
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    if (!driver || !LoggerPresent())
        return Fail(tr("the logger was disconnected."));
    // Until the request is on the volume, the record keeps the header the
    // logger holds (its records, its state), not the one prepared for it.
    const QByteArray held = driver->Vexlo;
    driver->PrepareLogger(logger);
    driver->SetUpgradeModeRequest(true);
    // What another program gave the logger since it was read (a calibration,
    // a serial) goes out as the logger holds it.
    if (!driver->TakeLoggersOwnFieldsNow() || !driver->SyncRTC(logger) || !driver->Save2Logger(driver->m_memoryPath)) {
        const QString error = driver->ErrorText();
        driver->Vexlo = held;
        return Fail(WithReason(tr("the upgrade request could not be written to the logger."), error));
    }
    m_step = 6;
    StartWait();
}

void CFirmware::Upload()
{
    SetStatus(tr("Upload Firmware..."), 10);
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    const loggerFirmwareRow *row = logger ? LoggerFirmware(logger->loggerType, logger->modelName) : nullptr;
    if (!driver || !row || !LoggerPresent())
        return Fail(tr("the logger was disconnected."));
    m_recordId = logger->recordId;
    const int newMajor = m_newFirmware.major;
    if (m_firmwareFile.endsWith(QLatin1String(".hex"))) {
        if (const QString refused = ImageRefusal(m_firmwareFile); !refused.isEmpty())
            return Fail(refused);
        const int generation = row->generationFromImage ? newMajor : m_currentMajor;
        const bool converted = driver->ConvertFirmwareHex(m_firmwareFile, quint8(generation));
        AuditImageWrite(driver);
        if (!converted) {
            const QString error = driver->ErrorText();
            return Fail(WithReason(tr("the HEX file could not be converted."), error));
        }
        m_firmwareFile = m_firmwareFile.left(m_firmwareFile.size() - 4) + QStringLiteral(".vxf");
    }
    // The image about to be sent, as it is now: the one offered.
    if (const QString fault = OfferedImageFault(driver, m_firmwareFile); !fault.isEmpty()) {
        m_imageFault = fault;
        return Fail(fault);
    }
    if (row->clockBeforeUpload && !driver->SyncRTC(logger))
        return Fail(WithReason(tr("the logger's clock could not be set."), driver->ErrorText()));
    if (!driver->UpgradeFirmware(m_firmwareFile, quint8(newMajor))) {
        const QString error = driver->ErrorText();
        return Fail(WithReason(tr("the firmware could not be written to the logger."), error));
    }
    m_step = 15;
    StartWait();
}

void CFirmware::Restore()
{
    // The configuration tab shows the current logger: the restore waits until
    // this logger is back and current.
    const int current = m_mainApp->m_currentLogger;
    loggerStruct *logger = nullptr;
    if (current >= 0 && current < m_mainApp->m_loggers.size()) {
        loggerStruct &candidate = m_mainApp->m_loggers[current];
        if (candidate.loggerType == m_family && candidate.serialNumber == m_serial && candidate.connected)
            logger = &candidate;
    }
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    if (!driver) {
        if (WaitedLongerThan(kReturnSeconds))
            Fail(tr("the logger did not come back after the upload."));
        return;
    }
    SetStatus(tr("Reconfigure the logger..."), 30);
    m_recordId = logger->recordId;
    // Only the logger says which firmware it runs: the version in the header
    // it presented on its return. The backup carries the version expected,
    // which must not speak for it.
    const firmwareStruct running = driver->HeaderFirmware();
    if (running.major != m_newFirmware.major || running.minor != m_newFirmware.minor
        || running.revision != m_newFirmware.revision)
        return Fail(tr("the logger came back on firmware %1, not %2.")
                        .arg(VersionText(running), VersionText(m_newFirmware)));
    if (!driver->LoadLoggerFile(m_backupFile, false))
        return Fail(tr("the saved settings could not be loaded."));
    driver->SetHeaderFirmware(running);
    driver->ClearRecordCount();
    driver->SetUpgradeModeRequest(false);
    if (const quint8 family = driver->HeaderFamilyByte())
        logger->loggerType = family;
    logger->connected = 1;
    logger->loadedFromFile = 0;
    if (CMainWindowLink *window = m_mainApp->Window())
        window->m_refreshRequest = true;
    m_step = 40;
    StartWait();
}

void CFirmware::WriteConfiguration()
{
    CMainWindowLink *window = m_mainApp->Window();
    if (!window)
        return Fail(tr("there is no main window to write the configuration from."));
    // The tab must show the restored record before it is read.
    if (window->m_refreshRequest) {
        if (WaitedLongerThan(kRefreshSeconds))
            Fail(tr("the main window did not show the restored settings."));
        return;
    }
    const loggerStruct *logger = Logger();
    if (!logger || !LoggerPresent())
        return Fail(tr("the logger was disconnected."));
    // A logger detected meanwhile became current: the tab shows its settings,
    // which must not go into this one.
    const int current = m_mainApp->m_currentLogger;
    if (current < 0 || current >= m_mainApp->m_loggers.size()
        || m_mainApp->m_loggers.at(current).recordId != logger->recordId)
        return Fail(tr("another logger was made current before the settings were written back."));
    QString error;
    if (!window->WriteRestoredConfiguration(logger->recordId, &error))
        return Fail(WithReason(tr("the configuration could not be written back to the logger."), error));
    m_step = 50;
}

void CFirmware::Finish()
{
    // The settings are in the logger again: the backup has served. Its
    // writing was recorded, so is its removal.
    const bool removed = QFile::remove(m_backupFile);
    if (!removed)
        qDebug() << "Firmware backup not removed:" << m_backupFile;
    m_mainApp->AuditFileRemove(m_backupFile, removed);
    m_backupWritten = false;
    SetStatus(tr("Upgrade done..."), 50);
    m_upgraded = true;
    AuditUpgrade(true);
    UpdateControls();
    m_step = 0;
    if (m_closeWhenDone)
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}
