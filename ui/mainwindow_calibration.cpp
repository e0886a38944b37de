// Main window: the calibration of the current logger moved between the settings'
// calibration block and the logger's header image (get, set, clear, and the
// get-set-configure sequence). The family work is the driver's.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/calibrationlayout.h"
#include "app/cmainapp.h"
#include "shared/serverrequests.h"

namespace {

constexpr int kCalMessageSeconds = 10;
constexpr int kRefusalSeconds = 30;
// Validity bits of the calibration bench that forbid writing the calibration.
constexpr int kValidityFailures = 0x77;

// The sensor identity a calibration must carry to go into the logger: the
// sensor serial a logger keeping its whole calibration holds, else the name
// of its file at the maker's service.
QString OwnCalibrationId(const loggerStruct &logger)
{
    const CLoggerDriver *driver = logger.m_driver.get();
    if (!driver->CalibrationInHeader())
        return driver->CalibrationFileId(logger, nullptr);
    settingStruct own;
    driver->ReadCalibration(&own);
    return own.sensorId;
}

}  // namespace

void MainWindow::CalGet()
{
    CMainApp *app = m_mainApp;
    loggerStruct *logger = CurrentLogger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    bool requested = false;
    if (driver && driver->CalibrationInHeader()) {
        settingStruct &settings = app->m_settings;
        driver->ReadCalibration(&settings);
        ui->m_lineEditCalId->setText(settings.sensorId);
        ui->m_dateEditCalDate->setDate(settings.calDate);
        ui->m_dateEditCalDue->setDate(settings.calDue);
        m_calSourceText = tr("Data Logger");
        ShowMessage(tr("Get Calibration file from the server: ") + settings.sensorId + QStringLiteral(".ini"),
                    kCalMessageSeconds);
    } else if (driver) {
        const QString id = driver->CalibrationFileId(*logger, &app->m_settings.sensorId);
        if (!id.isEmpty()) {
            ui->m_lineEditCalId->setText(id);
            requested = RequestCalibrationFile(id);
            if (requested)
                ShowMessage(tr("Get Calibration file from the server: ") + id + QStringLiteral(".ini"),
                            kCalMessageSeconds);
        }
    }
    // Without a request on its way nothing may be applied when a file arrives.
    if (!requested)
        app->m_serverRequests &= ~quint32(ServerRequest::ApplyCalAfterIni);
    if (!logger)
        return;
    // The tree and its selection stay as they are.
    const bool blocked = m_treeUpdateBlocked;
    m_treeUpdateBlocked = true;
    UpdateControls();
    m_treeUpdateBlocked = blocked;
}

bool MainWindow::CalSet()
{
    QString refused;
    if (SetCalibration(&refused))
        return true;
    if (!refused.isEmpty()) {
        // The Set button marks a calibration that has been set: not this one.
        ui->m_pushButtonCalSet->setChecked(false);
        ShowMessage(refused, kRefusalSeconds);
    }
    return false;
}

bool MainWindow::SetCalibration(QString *refused)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver)
        return false;
    settingStruct &settings = m_mainApp->m_settings;
    if ((settings.calValidStatus & kValidityFailures) && !settings.flagCalValidDisable) {
        *refused = tr("Calibration write refused: integrity check failed");
        return false;
    }
    settings.calDate = ui->m_dateEditCalDate->date();
    settings.calDue = ui->m_dateEditCalDue->date();
    CLoggerDriver *driver = logger->m_driver.get();
    if (!driver->TakesCalibration())
        return false;
    // A file names the logger (or probe) it calibrates: one opened while another
    // logger was current is not this logger's, whichever of its parts goes in
    // (points, a point table, or the arrays and dates of a logger that keeps its
    // whole calibration, written whatever the point count).
    const QString ownId = OwnCalibrationId(*logger);
    const bool carries = settings.calNbPoint != 0 || settings.calTableNbPoint != 0 || driver->CalibrationInHeader();
    if (carries && !ownId.isEmpty() && settings.sensorId.compare(ownId, Qt::CaseInsensitive) != 0) {
        *refused = tr("Calibration write refused: the calibration is that of %1, not of this logger's %2")
                       .arg(settings.sensorId, ownId);
        return false;
    }
    if (!CalibrationLayout::Fits(settings, logger->modelName)) {
        *refused = tr("Calibration write refused: the calibration file was read for another kind of model; open it "
                      "again with this logger current");
        return false;
    }
    if (!driver->WriteCalibration(settings, *logger)) {
        *refused = driver->ErrorText();
        return false;
    }
    ShowMessage(tr("Set Calibration to the logger: ") + logger->serialNumber, kCalMessageSeconds);
    return true;
}

void MainWindow::CalClr()
{
    ui->m_pushButtonCalSet->setChecked(false);
    loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    settingStruct &settings = m_mainApp->m_settings;
    settings.calNbPoint = 0;
    settings.calTableNbPoint = 0;
    if (CLoggerDriver *driver = logger->m_driver.get()) {
        driver->ClearCalibration();
        // The points read back from such a logger are gone with it.
        if (driver->CalibrationInHeader()) {
            ui->m_tableWidgetCal->clearContents();
            ui->m_tableWidgetCal->setColumnCount(0);
            ui->m_tableWidgetCal->setRowCount(0);
            if (m_mainApp->m_file)
                m_mainApp->m_file->SaveSetting(&settings);
        }
    }
    ShowMessage(tr("Clear Calibration from the logger: ") + logger->serialNumber, kCalMessageSeconds);
}
