// Main window: the control state refresh and its small refreshers.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "documents/documentreports.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/loggerclock.h"
#include "loggers/loggerfamilies.h"
#include "loggers/common/tabfill.h"
#include "loggers/loggerforms.h"
#include "platform/volumes.h"
#include "shared/version.h"

#include <QDir>
#include <QPainter>
#include <QProgressBar>
#include <QShortcut>

namespace {

// Together with the three groups below these give the twelve alarm levels. The texts are parts of
// widget names, so they must match the form exactly.
const char *const AlarmLevels[] = {"HH", "H", "L", "LL"};

// The names of one alarm level's check box and the four editors it enables.
struct AlarmGroup {
    const char *group;      // IT, IH, ET
    const char *delayName;  // IntTemp, Hum, ExtTemp
};
const AlarmGroup AlarmGroups[] = {{"IT", "IntTemp"}, {"IH", "Hum"}, {"ET", "ExtTemp"}};

// Pattern fields: {G} group, {D} delay-editor group name, {L} level.
QString AlarmName(const char *pattern, const AlarmGroup &group, const char *level)
{
    // For the Hum group and level HH, "m_timeEditConfAlarmDelay{D}{L}" gives
    // m_timeEditConfAlarmDelayHumHH, and "m_checkBoxConfAlarm_{G}_{L}" gives
    // m_checkBoxConfAlarm_IH_HH. The compiler cannot check such names: a wrong one makes findChild
    // return null, and the callers pass over it silently.
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("{G}"), QLatin1String(group.group))
        .replace(QLatin1String("{D}"), QLatin1String(group.delayName))
        .replace(QLatin1String("{L}"), QLatin1String(level));
}

}  // namespace

// Refreshes the whole window from the current record and the settings. The steps run from general
// to specific, and later ones override earlier ones: general states, the configuration tab, the
// family's actions, the user's rights, then a refused password. A new state belongs after whatever
// could undo it.
void MainWindow::UpdateControls()
{
    if (!m_mainApp)
        return;
    // The guard marks the changes made from here on as the program's own; the timing slots, for
    // example, return at once while it is set. The early return above comes first, so the guard is
    // never left standing.
    m_updatingControls = true;
    UpdateTree(m_mainApp->m_currentLogger);

    settingStruct &settings = m_mainApp->m_settings;
    const bool any = !m_mainApp->m_loggers.isEmpty();
    const int selected = int(m_mainApp->m_selectedLoggers.size());

    // General states.
    for (QWidget *group : std::initializer_list<QWidget *>{ui->m_groupBoxConfAlarm, ui->m_groupBoxConfGeneral,
                                                           ui->m_groupBoxCalOffset, ui->m_groupBoxCalRtd})
        group->setEnabled(any);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_pushButtonCalDateUpdate, ui->m_comboBoxCalDateUpdate}) {
        widget->setVisible(settings.modeCalDateUpdateEnable != 0);
        widget->setEnabled(!settings.flagAutoUpgradeDisable);
    }
    // A batch export needs at least two selected loggers.
    for (QAction *action : {ui->m_actionExportBatchText, ui->m_actionExportBatchExcel, ui->m_actionExportBatchPdf})
        action->setVisible(selected >= 2);
    // Exports are open while the current logger has something to write; the
    // rights only take them away.
    for (QAction *action : {ui->m_actionSavePdfFile, ui->m_actionSaveExcelFile, ui->m_actionSaveTextFile})
        action->setEnabled(CurrentLogger() && DocumentReports::HasExport(*CurrentLogger()));
    ui->m_groupBoxRecoverMode->hide();

    loggerStruct *logger = CurrentLogger();
    // The text is set only when it differs, since setText would otherwise move the cursor to the
    // end while the user types.
    if (logger) {
        // The password field speaks for the current record only.
        if (ui->m_lineEditConfPassword->text() != logger->givenPassword)
            ui->m_lineEditConfPassword->setText(logger->givenPassword);
        // A record with a password opens its alarm settings only while the field holds that same
        // password. The field was brought in line with the record just above, so the comparison
        // concerns this record and not the one shown before.
        if (!logger->password.isEmpty())
            ui->m_groupBoxConfAlarm->setEnabled(any && ui->m_lineEditConfPassword->text() == logger->password);
    }
    // With an empty list there is nothing to calibrate or annotate, so an annotation half typed
    // for a logger now gone is dropped too.
    if (!any) {
        ui->m_actionGetCalibrationFromCloud->setVisible(false);
        ui->m_actionOpenCalibrationFile->setVisible(false);
        m_annotationEditorShown = false;
        ui->m_lineEditAddEditText2Graph->clear();
    }

    // Model-dependent controls: the family fillers show those their model has.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->m_checkBoxConfLedOnDemand, ui->m_pushButtonConfLcdMenu, ui->m_checkBoxConfLcdAlwaysOn,
             ui->m_checkBoxConfTurnOff, ui->m_pushButtonSensor, ui->m_checkBoxConfHRLEnable, ui->m_labelHRL})
        widget->hide();

    // The configuration tab from the current record.
    if (!any || !logger) {
        // This also sets m_tabRecordId to 0, so a document with another id that is shown later
        // counts as new and is filled in full.
        CleanAllControls();
    } else if (IsQ5Document(*logger) && logger->recordId == m_tabRecordId) {
        // A document whose image lives in the record is not filled again while
        // the tab shows it: only its alarm-enable bits follow the tab.
        LoggerForm::TakeAlarmEnables(logger->m_driver.get(), ui, logger);
    } else if (logger->m_driver) {
        // Any other record with a driver is filled anew at each refresh. An edit that has not
        // reached the record by then can be replaced by the record's value.
        FillConfigurationTab(logger);
    } else {
        CleanAllControls();
    }
    if (any) {
        // Bit 0x4000 is the barcode reader option. Focus and selection return to the serial field
        // at every refresh, so that the next scan replaces the previous text instead of being
        // added to it.
        if (settings.prodStatus & 0x4000) {
            ui->m_lineEditProdBarcodeSerial->setFocus();
            ui->m_lineEditProdBarcodeSerial->selectAll();
        }
        if (logger && logger->connected)
            m_annotationEditorShown = false;
    }

    // Saving in place needs a path the record already has; saving under a new name needs only a
    // record.
    ui->m_actionSave->setEnabled(logger && !logger->loggerPath.isEmpty());
    ui->m_actionSave_As->setEnabled(logger != nullptr);

    // Alarm editors follow their level's check box.
    for (const AlarmGroup &group : AlarmGroups) {
        // This must follow the filling of the tab, because the check boxes read here get their
        // state from the record. A level without a check box is passed over, and so is an editor
        // the form lacks.
        for (const char *level : AlarmLevels) {
            const auto *box = findChild<QCheckBox *>(AlarmName("m_checkBoxConfAlarm_{G}_{L}", group, level));
            if (!box)
                continue;
            for (const char *pattern : {"m_spinBoxConfAlarm_{G}_{L}", "m_horizontalSlider_{G}_{L}",
                                        "m_timeEditConfAlarmDelay{D}{L}", "m_timeEditConfAlarmTotal{D}{L}"})
                if (QWidget *editor = findChild<QWidget *>(AlarmName(pattern, group, level)))
                    editor->setEnabled(box->isChecked());
        }
    }

    ui->m_actionLoadTemplate->setEnabled(any);
    ui->m_actionCalibrationReport->setEnabled(any);
    // Both actions start disabled and are opened further down only if the logger's family offers
    // them. An unknown family thus leaves them closed.
    ui->m_actionFirmware->setEnabled(false);
    ui->m_actionReassessment->setEnabled(false);
    ui->m_dateTimeEditReassessmentStart->setEnabled(ui->m_checkBoxReassessmentStart->isChecked());
    ui->m_dateTimeEditReassessmentStop->setEnabled(ui->m_checkBoxReassessmentStop->isChecked());
    ui->m_pushButtonReassessmentApplyToAll->setEnabled(selected == 1);

    if (any) {
        const QString serial = ui->m_lineEditConfDeviceSerial->text();
        // A serial ending in six zeros leaves name and serial open for editing, for example
        // 12000000 but not 12000001. A text shorter than six characters cannot match. The device
        // editing mode opens them for every serial.
        const bool editable = serial.right(6) == QLatin1String("000000") || settings.modeDeviceEditEnable != 0;
        for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial}) {
            edit->setReadOnly(!editable);
            edit->setFrame(false);
        }
        ui->m_lineEditConfFirmwareVersion->setReadOnly(true);
        ui->m_lineEditConfFirmwareVersion->setFrame(false);
        if (settings.modeDeviceEditEnable != 0)
            for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_labelConfCurrentTrip,
                                                                    ui->m_lineEditConfCurrentTrip,
                                                                    ui->m_labelConfMaxTrip, ui->m_lineEditConfMaxTrip})
                widget->show();
        if (logger) {
            // A type without a family row gives null, so each use of family below tests it first.
            const loggerFamilyRow *row = FindLoggerFamily(logger->loggerType);
            const loggerFamilyWindow *family = row ? &row->window : nullptr;
            ui->m_actionFirmware->setEnabled(family && family->firmwareUpdate && !IsQ5Document(*logger));
            ui->m_actionReassessment->setEnabled(family && family->reassessment && !IsQ5Document(*logger));
            // While the volume of the family's own firmware tool is found on this computer, the
            // firmware action stays closed, even though the family supports updates.
            if (family && family->firmwareToolVolume
                && !Volumes::Locate(QString::fromLatin1(family->firmwareToolVolume)).isEmpty())
                ui->m_actionFirmware->setEnabled(false);
        }
    }

    const bool offsets = settings.modeUserOffsetEnable != 0;
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_labelConfOffsetTemp, ui->m_labelConfOffsetHum,
                                                            ui->m_spinBoxConfOffsetTemp, ui->m_spinBoxConfOffsetHum})
        widget->setVisible(offsets);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_labelConfCalDate, ui->m_labelConfCalDue,
                                                            ui->m_dateEditConfCalDate, ui->m_dateEditConfCalDue})
        widget->hide();

    const CUserAdmin *admin = m_mainApp->m_userAdmin;
    // The admin object may be missing. The test here, repeated through uaEnabled in the two lines
    // that call IsCurrentUserAdmin, keeps the null pointer from being used.
    const bool uaEnabled = admin && admin->m_enabled;
    ui->m_actionUserAdminLogout->setVisible(uaEnabled);
    ui->m_actionUserAdminBackup->setVisible(uaEnabled && admin->IsCurrentUserAdmin());
    ui->m_actionUserAdminRestore->setVisible(uaEnabled && admin->IsCurrentUserAdmin());
    // The rights come after the general enabling above, which would otherwise overwrite them. Code
    // that enables a control covered by the rights has to stay before this call.
    ApplyRightsStates();

    // A record whose password was refused is neither saved nor exported.
    if (logger && logger->passwordRefused)
        for (QAction *action : {ui->m_actionSave, ui->m_actionSave_As, ui->m_actionSaveTextFile,
                                ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
            action->setEnabled(false);

    // The check boxes for start and stop have their final state by now, which this call needs for
    // the editors and the picture.
    ApplyStartStopPicture();
    ApplyProductionStates();
    ApplyCalibrationStates();

    for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_labelCalReportCol, ui->m_labelCalReportRow,
                                                            ui->m_labelCalReportLevel, ui->m_spinBoxCalReportCol,
                                                            ui->m_spinBoxCalReportRow, ui->m_spinBoxCalReportLevel})
        widget->setVisible(ui->m_checkBoxCalChamberT->isChecked());
    ui->m_groupBoxReassessment->setVisible(ui->m_actionReassessment->isChecked());
    ui->m_groupBoxMultiStat->setVisible(settings.showStatisticsTable);
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_labelAddEditText2Graph,
                                                            ui->m_lineEditAddEditText2Graph,
                                                            ui->m_pushButtonAddEditText2Graph})
        widget->setVisible(m_annotationEditorShown);

    // The list is rebuilt only after a change, since rebuilding it drops the selection. While both
    // modes are off the flag stays set, so a change made in that time is picked up once a mode is
    // turned on.
    if (settings.modeHRLEnable != 0 || settings.modeProfilesEnable != 0) {
        if (m_profilesChanged) {
            m_profilesChanged = false;
            UpdateProfiles();
        }
    } else {
        ui->m_comboBoxConfProfile->hide();
        ui->m_labelConfProfile->hide();
    }

    UpdateStatus();
    LimitIdentityEdits();
    // The guard is cleared whatever it was on entry, unlike in UpdateProfiles. A caller that held
    // it and goes on changing controls has to set it again.
    m_updatingControls = false;
}

// Applies the states that follow from the current rights. Each entry pairs an object name with its
// enabled state. The lookup by QObject and the use of the property let one loop serve actions and
// widgets alike; a name without an object is skipped.
void MainWindow::ApplyRightsStates()
{
    for (const auto &state : WindowRules::RightsControlStates(CurrentRights()))
        if (QObject *control = findChild<QObject *>(state.first))
            control->setProperty("enabled", state.second);
}

// Opens the start and stop editors whose check boxes are set and shows the arrow picture for the
// combination. It reads only check boxes, so they must be up to date before the call.
void MainWindow::ApplyStartStopPicture()
{
    const bool st = ui->m_checkBoxConfStartTime->isChecked();
    const bool sd = ui->m_checkBoxConfStartDelay->isChecked();
    const bool t = ui->m_checkBoxConfStartTemp->isChecked();
    const bool pt = ui->m_checkBoxConfStopTime->isChecked();
    const bool pd = ui->m_checkBoxConfStopDelay->isChecked();
    ui->m_dateTimeEditConfStartTime->setEnabled(st);
    ui->m_dateTimeEditConfStartDelay->setEnabled(sd);
    ui->m_comboBoxConfStartTemp->setEnabled(t);
    ui->m_dateTimeEditConfStartTempDelay->setEnabled(t);
    ui->m_spinBoxConfStartTemp->setEnabled(t);
    ui->m_dateTimeEditConfStopTime->setEnabled(pt);
    ui->m_dateTimeEditConfStopDelay->setEnabled(pd);

    // Start (time, delay, temperature) and stop (time, delay) as five bits.
    struct Arrow {
        // From high to low: start time 16, start delay 8, start temperature 4, stop time 2, stop
        // delay 1.
        int bits;
        const char *name;
    };
    // The fourteen rows cover each of the seven non-empty start combinations with exactly one of
    // the two stops. Having no stop, or both, has no picture.
    static const Arrow arrows[] = {
        {0b10010, "confArrow_H_H"},   {0b01001, "confArrow_M_M"},   {0b10001, "confArrow_H_M"},
        {0b01010, "confArrow_M_H"},   {0b11010, "confArrow_HM_H"},  {0b11001, "confArrow_HM_M"},
        {0b00110, "confArrow_T_H"},   {0b00101, "confArrow_T_M"},   {0b10101, "confArrow_HT_M"},
        {0b10110, "confArrow_HT_H"},  {0b01101, "confArrow_MT_M"},  {0b11101, "confArrow_HMT_M"},
        {0b11110, "confArrow_HMT_H"}, {0b01110, "confArrow_MT_H"}};
    // Start time with stop delay gives 16 + 1 = 17, or 0b10001, which selects confArrow_H_M.
    const int bits = (st << 4) | (sd << 3) | (t << 2) | (pt << 1) | int(pd);
    QLabel *picture = ui->m_labelConfStartStopArrow;
    picture->setScaledContents(true);
    // Without a start time or start delay the previous picture is removed first. A start by
    // temperature alone still gets its own picture from the loop below.
    if (!st && !sd)
        picture->setStyleSheet(QString());
    for (const Arrow &arrow : arrows) {
        if (arrow.bits == bits) {
            picture->setStyleSheet(QStringLiteral("image: url(:/Pictures/%1.png)").arg(QLatin1String(arrow.name)));
            break;
        }
    }
}

// Shows the production settings on their tab. It also writes to the settings: options that cannot
// hold together or that the device lacks are removed from prodStatus, and the device name is
// replaced. A refresh can therefore change what is saved later.
void MainWindow::ApplyProductionStates()
{
    settingStruct &settings = m_mainApp->m_settings;
    // One production option: its bit in prodStatus, the check box that shows it and the widgets
    // usable only while it is on.
    struct ProdRow {
        quint32 bit;
        const char *box;
        std::initializer_list<const char *> enabled;
    };
    // Each bit must match the one the rest of the program tests in prodStatus. The value 0x4000000
    // has no row, so that bit is neither shown nor altered here.
    static const ProdRow rows[] = {
        {0x1, "m_checkBoxProdStressTestEnable", {}},
        {0x2, "m_checkBoxProdStopLogger", {}},
        {0x4, "m_checkBoxProdSaveVxl", {}},
        {0x8, "m_checkBoxProdSaveTxt", {}},
        {0x10, "m_checkBoxProdSaveCsv", {}},
        {0x20, "m_checkBoxProdSavePdf", {}},
        {0x40, "m_checkBoxProdSaveLoggerPdf", {}},
        {0x80, "m_checkBoxProdSaveJpg", {}},
        {0x100, "m_checkBoxProdConfigure", {"m_lineEditProdTemplate", "m_pushButtonProdTemplatePath"}},
        {0x200, "m_checkBoxProdUpgradeFirmware", {"m_lineEditProdFirmwareFile", "m_pushButtonFirmwareFilePath"}},
        {0x400, "m_checkBoxProdSerialNumber", {"m_lineEditProdSerial", "m_pushButtonProdGenerateSerial"}},
        {0x800, "m_checkBoxProdReadSensor",
         {"m_lineEditProdTempMin", "m_lineEditProdTempMax", "m_lineEditProdHumMin", "m_lineEditProdHumMax"}},
        {0x1000, "m_checkBoxProdTurnOffLogger", {}},
        {0x2000, "m_checkBoxProdCheckVersion",
         {"m_lineEditProdVersion", "m_pushButtonProdGetVersion", "m_pushButtonProdGetLatest"}},
        {0x4000, "m_checkBoxProdBarcodeReader", {"m_lineEditProdBarcodeSerial"}},
        {0x8000, "m_checkBoxProdCleanCalibration", {}},
        {0x10000, "m_checkBoxProdStatementOfAccuracy", {}},
        {0x20000, "m_checkBoxProdDoubleCheck", {}},
        {0x40000, "m_checkBoxProdGetCalibration", {}},
        {0x80000, "m_checkBoxProdCreateStatementOfAccuracy", {}},
        {0x100000, "m_checkBoxProdCheckTime", {}},
        {0x200000, "m_checkBoxProdCheckHistory", {}},
        {0x400000, "m_checkBoxProdIncDescriptionNumber", {}},
        {0x800000, "m_checkBoxProdCheckNbRecMin", {"m_lineEditProdNbRecMin", "m_pushButtonProdGetNbRec"}},
        {0x1000000, "m_checkBoxProdCheckNbReset", {"m_lineEditNbResetMax"}},
        {0x2000000, "m_checkBoxProdCheckBattMin", {"m_lineEditProdBatt", "m_pushButtonProdGetBatt"}},
        {0x8000000, "m_checkBoxProdDescription", {"m_lineEditProdDescription"}},
    };
    // Upgrading firmware needs the version check.
    if (!(settings.prodStatus & 0x2000))
        settings.prodStatus &= ~quint32(0x200);
    // The loop runs after the correction above, so the check box for the firmware upgrade already
    // shows the corrected bit. With 0x2200 set both boxes are checked; with 0x200 alone neither
    // is.
    for (const ProdRow &row : rows) {
        const bool on = (settings.prodStatus & row.bit) != 0;
        if (auto *box = findChild<QCheckBox *>(QLatin1String(row.box)))
            box->setChecked(on);
        for (const char *name : row.enabled)
            if (QWidget *widget = findChild<QWidget *>(QLatin1String(name)))
                widget->setEnabled(on);
    }
    // The version box was set by the loop just finished, so this line has to stay behind it.
    ui->m_checkBoxProdUpgradeFirmware->setEnabled(ui->m_checkBoxProdCheckVersion->isChecked());

    ui->m_lineEditProdPath->setText(settings.prodPath);
    ui->m_lineEditProdSerial->setText(settings.prodSerial);
    ui->m_lineEditProdDescription->setText(settings.prodDescription);
    ui->m_lineEditProdVersion->setText(settings.prodVersion);
    ui->m_lineEditProdNbRecMin->setText(settings.prodNbRecMin);
    ui->m_lineEditProdBatt->setText(settings.prodBattMin);
    ui->m_lineEditNbResetMax->setText(settings.prodNbReset);
    ui->m_lineEditProdTemplate->setText(settings.prodTemplate);
    ui->m_lineEditProdFirmwareFile->setText(settings.prodFirmwarePath);
    ui->m_lineEditProdTempMin->setText(settings.prodTempMin);
    ui->m_lineEditProdTempMax->setText(settings.prodTempMax);
    ui->m_lineEditProdHumMin->setText(settings.prodHumMin);
    ui->m_lineEditProdHumMax->setText(settings.prodHumMax);
    // The position is looked up with the name as stored, before it is replaced below. A name
    // missing from the list gives -1 and leaves the selection as it is.
    const int device = int(ProductionDeviceNames().indexOf(settings.prodDeviceName));
    if (device >= 0)
        ui->m_comboBoxProdDeviceType->setCurrentIndex(device);
    // Partner-brand model names become the own ones.
    settings.prodDeviceName = OwnProductionDeviceName(settings.prodDeviceName);
    const bool turnOff = ProductionDeviceTurnsOff(settings.prodDeviceName);
    ui->m_checkBoxProdTurnOffLogger->setEnabled(turnOff);
    // Hiding the option from use is not enough: the bit would stay in prodStatus from a device
    // that could turn off. It is removed together with the check mark.
    if (!turnOff) {
        settings.prodStatus &= ~quint32(0x1000);
        ui->m_checkBoxProdTurnOffLogger->setChecked(false);
    }
    ui->m_checkBoxProdIncDescriptionNumber->hide();
    ui->m_lineEditProdDescriptionNumber->hide();
    ui->m_pushButtonProdGetDescriptionName->hide();
}

// Copies the calibration settings to their tab, in that direction only. An edit that has not been
// stored in the settings is replaced at the next refresh, so the edit has to be stored before
// UpdateControls runs.
void MainWindow::ApplyCalibrationStates()
{
    const settingStruct &s = m_mainApp->m_settings;
    ui->m_pushButtonCalSave->setEnabled(!ui->m_lineEditCalId->text().isEmpty());
    ui->m_lineEditCalReportLoggerPath->setText(s.calRepLoggerPath);
    ui->m_lineEditCalReportPdfPath->setText(s.calRepPdfPath);
    ui->m_lineEditCalReportRefFile->setText(s.calRepRefFile);
    ui->m_lineEditCalReportRefFileHum->setText(s.calRepRefFileHum);
    // The test for an empty path is needed because QDir takes an empty path as the current
    // directory, which exists.
    ui->m_pushButtonCalRepPdf->setEnabled(!s.calRepPdfPath.isEmpty() && QDir(s.calRepPdfPath).exists());
    // Fixed notation with a set number of decimals: 0.5 with 3 decimals reads 0.500.
    // QString::number writes a point in every language, so code that reads these fields back must
    // expect one.
    const auto fixed = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    ui->m_lineEditCalReportStability->setText(fixed(s.calRepStability, 3));
    ui->m_lineEditCalReportNbPoints->setText(QString::number(s.calRepNbPoints));
    ui->m_spinBoxCalReportPolyDegree->setValue(s.calRepPolyDegree);
    ui->m_checkBoxCalRepPolyAuto->setChecked(s.calRepPolyAuto);
    ui->m_lineEditCalReportAccuracy->setText(fixed(s.calRepAccuracy, 2));
    ui->m_lineEditCalReportStabilityHum->setText(fixed(s.calRepStabilityHum, 3));
    ui->m_lineEditCalReportHumTMin->setText(fixed(s.calHumTmin, 3));
    ui->m_lineEditCalReportHumTMax->setText(fixed(s.calHumTmax, 3));
    ui->m_lineEditCalReportNbPointsHum->setText(QString::number(s.calRepNbPointsHum));
    ui->m_lineEditCalReportAccuracyHum->setText(fixed(s.calRepAccuracyHum, 2));
    ui->m_lineEditCalValidRangeLow->setText(fixed(s.calValidRangeLow, 1));
    ui->m_lineEditCalValidRangeHigh->setText(fixed(s.calValidRangeHigh, 1));
    ui->m_checkBoxCalReportAutoSync->setChecked(s.calRepAutoSync);
    ui->m_lineEditCalMergePathTemp->setText(s.calMergePathTemp);
    ui->m_lineEditCalMergePathHum->setText(s.calMergePathHum);
    ui->m_lineEditCalMergePathFinal->setText(s.calMergePathFinal);
}

// Empties the window's logger controls when there is no record, or none with a driver, to fill
// them. UpdateControls calls it with the guard set, which keeps guarded slots from taking the
// zeros as user edits.
void MainWindow::CleanAllControls()
{
    // Zero means that the tab shows no record, so UpdateControls will not mistake leftover
    // contents for those of a document.
    m_tabRecordId = 0;
    for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfFirmwareVersion,
                            ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfDeviceDescription})
        edit->clear();
    const QDateTime zero = LoggerClock::Sec2TimeControl(0);
    for (const AlarmGroup &group : AlarmGroups) {
        for (const char *level : AlarmLevels) {
            if (auto *box = findChild<QCheckBox *>(AlarmName("m_checkBoxConfAlarm_{G}_{L}", group, level)))
                box->setChecked(false);
            // The limit is a decimal spin box for some levels and may be a whole-number one for
            // others. The typed lookup returns null for the wrong kind, so the second lookup is
            // tried.
            if (auto *limit = findChild<QDoubleSpinBox *>(AlarmName("m_spinBoxConfAlarm_{G}_{L}", group, level)))
                limit->setValue(0);
            else if (auto *intLimit = findChild<QSpinBox *>(AlarmName("m_spinBoxConfAlarm_{G}_{L}", group, level)))
                intLimit->setValue(0);
            if (qstrcmp(group.group, "IT") != 0)
                continue;
            for (const char *pattern : {"m_timeEditConfAlarmDelay{D}{L}", "m_timeEditConfAlarmTotal{D}{L}"})
                if (auto *editor = findChild<QDateTimeEdit *>(AlarmName(pattern, group, level)))
                    editor->setDateTime(zero);
        }
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    // The language's zero read with the language's format; no text of a
    // duration too long for the editor stays.
    ui->m_dateTimeEditConfStopDelay->setSpecialValueText(QString());
    // The day count sits in the millisecond digits of this editor, which is why the format begins
    // with zzz. Text and format are translated separately and must agree in each language,
    // otherwise fromString returns an invalid value.
    QDateTime stopZero = QDateTime::fromString(tr("000d 00h00m00s"), tr("zzz'd' hh'h'mm'm'ss's'"));
    // Changes only the time specification and keeps the clock reading, so the zero stays 00:00:00
    // instead of being shifted by the local offset.
    stopZero.setTimeSpec(Qt::UTC);
    ui->m_dateTimeEditConfStopDelay->setDateTime(stopZero);

    for (QCheckBox *box : {ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStartDelay,
                           ui->m_checkBoxConfStartTemp, ui->m_checkBoxConfStopDelay})
        box->setChecked(false);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));

    ui->m_labelConfDurationMax->clear();
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();

    ui->m_actionProgramLogger->setEnabled(false);
    ui->m_labelCalCert->hide();
    ui->m_labelQualityReport->hide();
    // An invalid date stands for no calibration date.
    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDate, QDate());
    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDue, QDate());

    // The serial is cleared only in a stress test without the serial number option. In all other
    // cases the typed or generated serial stays for the next logger.
    if (ui->m_checkBoxProdStressTestEnable->isChecked() && !ui->m_checkBoxProdSerialNumber->isChecked())
        ui->m_lineEditProdSerial->clear();
    ui->m_lineEditProdBarcodeSerial->clear();

    ui->m_labelBatt->setStyleSheet(QString());
    ui->m_labelBatt->hide();
    // The three logger buttons and the caption go back to their neutral state, so that nothing set
    // for the previous logger remains on them.
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_pushButtonStartStopLogger->setEnabled(true);
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    ui->m_lineEditConfPassword->clear();
    ui->m_checkBoxConfStatementOfAccuracy->hide();

    // QTableWidget::clear removes items and headers but keeps the dimensions, so rows and columns
    // are set to zero as well.
    ui->m_tableWidgetCal->clear();
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);

    // A failed run's red bar stays beside its reason until the next action,
    // also when the logger it was for has left the list.
    if (!m_labelFailure || m_labelFailure->isHidden()) {
        m_progressBar->setStyleSheet(QString());
        m_progressBar->setValue(0);
        m_progressBar->setFormat(QString());
    }
}

// Rebuilds the profile list with "None" first and then selects the profile the current logger
// holds. Entry 0 is "None", so the profile at position i of the settings is entry i + 1.
void MainWindow::UpdateProfiles()
{
    QComboBox *combo = ui->m_comboBoxConfProfile;
    // UpdateControls calls this with the guard already set. Restoring the earlier value, instead
    // of clearing the guard, keeps it in force for the rest of that refresh.
    const bool guard = m_updatingControls;
    m_updatingControls = true;
    combo->clear();
    combo->addItem(tr("None"));
    const QList<profileStruct> &profiles = m_mainApp->m_settings.profiles;
    for (const profileStruct &profile : profiles) {
        QPixmap swatch(32, 32);
        swatch.fill(Qt::transparent);
        swatch.fill(profile.color);
        combo->addItem(QIcon(swatch), profile.name);
    }
    // "None" stays selected when no logger is current, its family has no profile field or its
    // identifier matches no profile.
    combo->setCurrentIndex(0);
    // A logger whose header holds a profile identifier selects that profile; an
    // empty field holds none, whatever profile was left without one.
    const loggerStruct *logger = CurrentLogger();
    const loggerFamilyRow *row = logger ? FindLoggerFamily(logger->loggerType) : nullptr;
    if (row && row->window.profileId && logger->m_driver) {
        const QString id = logger->m_driver->ProfileId();
        for (int i = 0; i < profiles.size() && !id.isEmpty(); ++i) {
            if (profiles.at(i).id == id) {
                // The third profile, at position 2, is entry 3. If two profiles share an
                // identifier, the first one is selected.
                combo->setCurrentIndex(i + 1);
                break;
            }
        }
    }
    m_updatingControls = guard;
}

// Applies the panel state from the settings: 0 shows the file dock without the status box, 1 shows
// both, and any other value hides both. The icon follows the same three cases. Each call also
// saves the settings, so it belongs after the state was changed.
void MainWindow::UpdateDeviceList()
{
    const int state = m_mainApp->m_settings.apparenceConfFrame;
    ui->m_dockWidgetFile->setVisible(state == 0 || state == 1);
    ui->m_groupBoxStatus->setVisible(state == 1);
    const char *icon = state == 0 ? ":/Pictures/sidebar0.png"
                       : state == 1 ? ":/Pictures/sidebar2.png"
                                    : ":/Pictures/sidebar1.png";
    ui->m_actionDeviceList->setIcon(QIcon(QString::fromLatin1(icon)));
    SaveSettings();
}

void MainWindow::UpdateWindowTitle()
{
    // The application object is tested before its settings are read, so the title can be set while
    // there is none yet.
    QString title = Version::Title() + tr(" for Dalvier Canada");
    if (m_mainApp && m_mainApp->m_settings.modeTRWEnable != 0)
        title += tr(" for Tarrow");
    setWindowTitle(title);
}

// Adds the keys that move between the pages. Going back is registered twice, because Qt usually
// reports Tab pressed with Shift as Key_Backtab, but the plain Tab form is to work too. The tab
// widget owns the shortcuts and deletes them with itself.
void MainWindow::InstallPageKeys()
{
    // Shortcuts of the page widget come before the page's own editors, so that
    // a table that moves between its cells with Tab does not keep the keys.
    for (const auto &[keys, step] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
                                     std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1}}) {
        auto *shortcut = new QShortcut(keys, ui->m_tabWidget);
        // The keys then work wherever the focus is inside the tab widget, not only when the widget
        // itself has it.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // The step is copied under its own name because a structured binding cannot be captured
        // directly before C++20.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepPage(step); });
    }
}

// Moves to the next page in the given direction that is both visible and enabled, going round at
// the ends. If no page qualifies, nothing changes.
void MainWindow::StepPage(int step)
{
    QTabWidget *pages = ui->m_tabWidget;
    const int count = pages->count();
    int index = pages->currentIndex();
    // One round at most: the last page tried is the current one. With no pages the loop does not
    // run, so the remainder below never divides by zero.
    for (int k = 0; k < count; ++k) {
        // Adding count keeps the sum from going negative: from page 0 of 5 with step -1, (0 - 1 +
        // 5) % 5 gives 4.
        index = (index + step + count) % count;
        if (pages->isTabVisible(index) && pages->isTabEnabled(index)) {
            pages->setCurrentIndex(index);
            return;
        }
    }
}

// Tidies up after the page that was left and fills the data table when its page is opened, so that
// the table is not rebuilt while it is out of sight.
void MainWindow::on_m_tabWidget_currentChanged(int index)
{
    if (!m_mainApp)
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    // Qt reports -1 when no page is current. Forgetting the last logger and count makes the next
    // visit to the table fill it again.
    if (index == -1) {
        m_tableRefreshLogger = -1;
        m_tableRefreshCount = -1;
        return;
    }
    // A template button chosen earlier is released on leaving the template page; -1 stands for no
    // button.
    if (m_mainApp->m_settings.modeTemplateEnable != 0 && m_mainApp->m_templateButtonIndex != -1
        && ui->m_tabWidget->currentWidget() != ui->m_tabTemplate)
        UpdateTemplateButton(-1);
    if (m_mainApp->m_loggers.isEmpty())
        return;
    const loggerStruct *logger = CurrentLogger();
    if (index == ui->m_tabWidget->indexOf(ui->m_table) && logger) {
        // The table is filled again only for another logger or another number of records. With 500
        // records shown, a return to the page does nothing until the count differs. Code that
        // alters records without altering their number has to refresh the table itself.
        if (m_tableRefreshLogger != m_mainApp->m_currentLogger || m_tableRefreshCount != logger->recordCount) {
            m_tableRefreshLogger = m_mainApp->m_currentLogger;
            m_tableRefreshCount = logger->recordCount;
            RefreshTable(m_mainApp->m_currentLogger, false);
        }
        // The page changes, the selection stays: the keys that moved here
        // (Ctrl+Tab) are still held and must not act on the tree.
        if (m_mainApp->m_selectedLoggers.size() == 1)
            ui->m_treeWidgetLogger->setCurrentItem(ui->m_treeWidgetLogger->currentItem(), 0,
                                                   QItemSelectionModel::NoUpdate);
    }
}
