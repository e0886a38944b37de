// Preferences dialog: construction, the fill of the controls, the time zone and
// its code, the one-second clock, drops, first-run defaults and graph themes.
#include "settings/csettings.h"

#include "ui_csettings.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "app/writeguard.h"
#include "loggers/common/configuredzone.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "platform/formslots.h"
#include "platform/prompter.h"
#include "shared/profileid.h"
#include "shared/loggerstruct.h"
#include "shared/mainwindowlink.h"
#include "shared/settledvalues.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

// Ties the controls of the preferences dialog to one settings record, which is edited in place.
// Construction fills the lists, selects the stored time zone and then calls UpdateControls, which
// copies the record and the report range of the logger's driver into the controls.
// m_updatingControls is up during construction and during each fill. The zone also travels the
// other way: UpdateTimeZone takes it from the combo and stores it, with its code, in the record.
// Several combos are set by a position kept in the record, so the order of their items gives those
// numbers their meaning.
const char *const LanguageNames[] = {"Chinese", "Dansk", "Deutsch", "English", "Francais", "Nederlands",
                                     "Italian", "Polski", "Portugu\u00eas", "Japanese", "Spanish", "Vietnamese"};
// Must equal the number of names above: UpdateControls tests the record's language against it
// before using it as a position in the combo.
constexpr int LanguageCount = 12;

// QColor(255, 102, 102) gives "background-color: rgb(255,102,102);". The alpha part of a colour is
// not carried over.
QString ColorStyle(const QColor &color)
{
    return QStringLiteral("background-color: rgb(%1);").arg(CSettings::FillRgbString(color));
}

}  // namespace

// The order counts: the form first, then the lists, then the record's values and UpdateControls
// last, since an item can be selected only once it is in its list. The dialog gets no Qt parent,
// so no parent deletes it and its lifetime is up to its creator.
CSettings::CSettings(QObject *parent, settingStruct *settings, loggerStruct *logger)
    : QDialog(nullptr), m_mainWindow(dynamic_cast<CMainWindowLink *>(parent)), m_settings(settings)
{
    ui = new Ui::CSettings;
    ui->setupUi(this);
    FormSlots::Connect(this);
    ui->m_lineEditProfilesName->setMaxLength(LongestShownName);
    // The report's time range shows a logger's times, its clock's fields held
    // in UTC date-times.
    for (QDateTimeEdit *range : {ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1,
                                 ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2})
        range->setTimeSpec(Qt::UTC);
    // The form has no OK button: no button of it is the default that Return
    // would press (a focused button takes Space); Return ends the typing in a
    // field, Escape closes the dialog.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    setAcceptDrops(true);
    if (App())
        m_loggerId = logger ? logger->recordId : 0;
    else
        m_detachedLogger = logger;
    // Adding the first item to an empty combo makes it current and emits a change signal, and
    // FormSlots::Connect has already run. The flag marks such changes as the program's own;
    // UpdateControls lowers it at the end of construction.
    m_updatingControls = true;
    m_updatingProfiles = false;

    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Version::Title());

    ui->m_tabWidgetSettings->setCurrentWidget(ui->m_tabGeneral);
    ui->m_checkBoxSettingsBeepButton->hide();

    // removeTab takes a page off the tab bar without deleting it, so UpdateControls can still fill
    // the controls of a removed page. An index below zero means the page is not in the tab widget,
    // and nothing is done.
    auto removePage = [this](QWidget *page) {
        const int index = ui->m_tabWidgetSettings->indexOf(page);
        if (index >= 0)
            ui->m_tabWidgetSettings->removeTab(index);
    };
    removePage(ui->m_tabCalibration);
    removePage(ui->m_tabAdmin);
    // Either mode alone is enough to keep the page.
    if (m_settings->modeHRLEnable == 0 && m_settings->modeProfilesEnable == 0)
        removePage(ui->m_tabProfiles);

    ui->m_comboBoxTimeZone->clear();
    const QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    for (const QByteArray &id : zones)
        ui->m_comboBoxTimeZone->addItem(QString::fromLatin1(id));
    ui->m_comboBoxStartButtonDelay->clear();
    // The numbers 0 to 12 stand at their own positions, so startButtonDelay serves directly as the
    // index: a delay of 5 selects position 5, which reads "5".
    for (int seconds = 0; seconds <= 12; ++seconds)
        ui->m_comboBoxStartButtonDelay->addItem(QString::number(seconds));

    // The timer is a child of the dialog and is deleted with it, so it needs no line in the
    // destructor.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CSettings::Timer1Sec);
    m_timer->start(1000);

    ui->m_comboBoxTab->clear();
    ui->m_comboBoxTab->addItems({tr("Configure"), tr("Graph"), tr("Data")});
    ui->m_comboBoxTheme->clear();
    // The positions are the numbers SetGraphTheme takes; "-" holds position 0 so that White comes
    // out as 1.
    ui->m_comboBoxTheme->addItems({QStringLiteral("-"), QStringLiteral("White"), QStringLiteral("Grey"),
                                   QStringLiteral("Dark")});
    ui->m_comboBoxLanguage->clear();
    for (const char *name : LanguageNames)
        ui->m_comboBoxLanguage->addItem(QString::fromUtf8(name));
    ui->m_comboBoxTemperatureUnit->clear();
    // Position 0 must stay Celsius and 1 Fahrenheit: UpdateControls sets the combo from
    // modeCelsius and then reads the position back to choose the letter in the range captions.
    ui->m_comboBoxTemperatureUnit->addItems({QStringLiteral("Celsius"), QStringLiteral("Fahrenheit")});
    ui->m_comboBoxExcelCsvSeparator->clear();
    ui->m_comboBoxExcelCsvSeparator->addItems(
        {QStringLiteral("Tab"), QStringLiteral(";"), QStringLiteral(","), QStringLiteral("Space")});
    ui->m_comboBoxExcelCsvDecimal->clear();
    ui->m_comboBoxExcelCsvDecimal->addItems({QStringLiteral("."), QStringLiteral(",")});

    // Must come before UpdateControls, which stores the combo's zone in the record: without the
    // selection made here, whichever zone the combo happened to show would replace the stored one.
    LoadConstructionControls();
    ui->m_checkBoxSoundEnable->hide();

    // The ranges are reset before UpdateControls runs, because that copies whatever range the
    // driver holds into the controls.
    if (Logger())
        PrepareReportRange();

    ui->m_pushButtonUAPathDefault->show();
    if (m_settings->modeUAEnable != 0) {
        // Without an application or a user administration object the box is disabled, just as it
        // is for a user who is not an administrator.
        const CUserAdmin *admin = App() ? App()->m_userAdmin : nullptr;
        ui->m_groupBoxUA->setEnabled(admin && admin->IsCurrentUserAdmin());
    } else {
        removePage(ui->m_tabUserAdmin);
    }

    UpdateControls();
}

CSettings::~CSettings()
{
    delete ui;
}

// Null when the parent was null or no main window, so callers have to test the result.
CMainApp *CSettings::App() const
{
    return m_mainWindow ? m_mainWindow->MainApp() : nullptr;
}

// With an application, the record id is looked up again at each call and the address of the list
// element is returned. That pointer holds only until the list changes, so fetch it anew after
// anything that may run the event loop, such as a message box.
loggerStruct *CSettings::Logger() const
{
    CMainApp *app = App();
    if (!app)
        return m_detachedLogger;
    const int index = app->IndexOfRecord(m_loggerId);
    return index < 0 ? nullptr : &app->m_loggers[index];
}

// The driver that keeps this channel's report range, or null.
CLoggerDriver *CSettings::RangeDriver(int channel) const
{
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    return driver && driver->HasReportRange(channel) ? driver : nullptr;
}

void CSettings::LoadConstructionControls()
{
    // The earlier state is put back at the end instead of simply lowering the flag: the
    // constructor calls this with the flag up and still has controls to fill afterwards.
    const bool updating = m_updatingControls;
    m_updatingControls = true;
    SelectTimeZone();
    ui->m_comboBoxStartButtonDelay->setCurrentIndex(m_settings->startButtonDelay);

    const quint16 pdf = m_settings->pdfstatus;
    ui->m_checkBoxPdfAddData->setChecked(pdf & PdfStatus::DataPages);
    ui->m_checkBoxPdfAddMkt->setChecked(pdf & PdfStatus::Mkt);
    ui->m_checkBoxPdfAddLegend->setChecked(pdf & PdfStatus::LegendTable);
    ui->m_checkBoxPdfGraphFill->setChecked(pdf & PdfStatus::FillTraces);
    ui->m_checkBoxPdfOpen->setChecked(pdf & PdfStatus::OpenAfter);

    ui->m_checkBoxRawData->setChecked(m_settings->flagRawData);
    ui->m_checkBoxForceLcdOn->setChecked(m_settings->flagForceLcdOn);
    ui->m_checkBoxExtBrute->setChecked(m_settings->flagExtBrute);
    ui->m_checkBoxSoundEnable->setChecked(m_settings->flagSoundEnable);
    ui->m_checkBoxCalAsFound->setChecked(m_settings->flagCalAsFound);
    ui->m_checkBoxCalValidDisable->setChecked(m_settings->flagCalValidDisable);

    ui->m_lineEditSettingsMktActivationEnergy->setText(EnergyText(m_settings->mktActivationEvergy));
    m_updatingControls = updating;
}

// A stored zone that is empty or unknown here starts the combo on the
// computer's own zone: any other choice would give loggers a foreign clock.
void CSettings::SelectTimeZone()
{
    QComboBox *combo = ui->m_comboBoxTimeZone;
    // The whole id must match, case included: a stored "europe/paris" does not find "Europe/Paris"
    // and is treated as unknown.
    int index = combo->findText(m_settings->timeZone, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (m_settings->timeZone.isEmpty() || index < 0)
        index = combo->findText(QString::fromLatin1(Clock::Zone().id()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The last resort. If the list has no "UTC" either, the combo keeps the choice it had.
    if (index < 0)
        index = combo->findText(QStringLiteral("UTC"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

namespace {

// The value boxes of one channel's report range take values in the unit the
// report shows: from the sensor's measuring range (low, high), converted to
// degrees Fahrenheit when shown so, and never narrower than the range in force,
// so that the boxes show the values the report uses.
void SetRangeLimits(QSpinBox *minBox, QSpinBox *maxBox, int low, int high, bool fahrenheit,
                    const CLoggerDriver::reportRange &range)
{
    double shownLow = low;
    double shownHigh = high;
    if (fahrenheit) {
        // The constants are floating point to keep the fraction: 1 becomes 33.8, where
        // whole-number division would give 33.
        shownLow = low * 9.0 / 5.0 + 32.0;
        shownHigh = high * 9.0 / 5.0 + 32.0;
    }
    // Both ends are rounded outwards, so a fractional end still lies inside the limits. A sensor
    // range of 0 to 50 shown in Fahrenheit is 32 to 122; with a range in force of 30.4 to 100, the
    // boxes run from 30 to 122.
    const int bottom = int(std::floor(qMin(shownLow, range.low)));
    const int top = int(std::ceil(qMax(shownHigh, range.high)));
    // A spin box moves its value into a new range at once and then emits valueChanged, so this
    // should run with m_updatingControls up, as it does in construction and in UpdateControls.
    for (QSpinBox *box : {minBox, maxBox})
        box->setRange(bottom, top);
}

}  // namespace

// The reset comes first because the limits are worked out from the range the driver reports.
// RangeDriver gives null for a channel without a report range, and that channel is passed over.
void CSettings::PrepareReportRange()
{
    if (!Logger())
        return;
    for (int channel : {0, 1})
        if (CLoggerDriver *driver = RangeDriver(channel))
            driver->ResetReportRange(channel);
    ApplyRangeLimits();
}

// The first channel is the temperature, in the unit the dialog shows now; the
// second (where a family has one) the humidity, which has no other unit.
void CSettings::ApplyRangeLimits()
{
    loggerStruct *logger = Logger();
    if (!logger)
        return;
    if (CLoggerDriver *driver = RangeDriver(0))
        SetRangeLimits(ui->m_spinBoxPdfRangeMinY1, ui->m_spinBoxPdfRangeMaxY1, logger->rangeLow1, logger->rangeHigh1,
                       !m_settings->modeCelsius, driver->ReportRange(0));
    if (CLoggerDriver *driver = RangeDriver(1))
        SetRangeLimits(ui->m_spinBoxPdfRangeMinY2, ui->m_spinBoxPdfRangeMaxY2, logger->rangeLow2, logger->rangeHigh2,
                       false, driver->ReportRange(1));
}

// Not purely a display step: through UpdateTimeZone it also writes the zone and its code to the
// record. It leaves the flag down whatever its state was before, unlike LoadConstructionControls,
// so code that goes on filling controls afterwards must raise it again.
void CSettings::UpdateControls()
{
    m_updatingControls = true;
    settingStruct &s = *m_settings;

    ui->m_lineEditSettingsHomePath->setText(s.HomePath);
    // Only the low four bits decide whether None is shown: a subFolder of 0x10 gives 0 here and
    // checks None, although the record's value is not zero.
    const quint8 folderBits = s.subFolder & 0x0F;
    ui->m_radioButtonSubFolderNone->setChecked(folderBits == 0);
    ui->m_radioButtonSubFolderDate->setChecked(s.subFolder & SubFolder::Date);
    ui->m_radioButtonSubFolderDeviceName->setChecked(s.subFolder & SubFolder::Model);
    ui->m_radioButtonSubFolderSerial->setChecked(s.subFolder & SubFolder::Serial);
    ui->m_radioButtonSubFolderDescription->setChecked(s.subFolder & SubFolder::Description);
    ui->m_checkBoxAutoUpgradeDisable->setChecked(s.flagAutoUpgradeDisable);
    ui->m_checkBoxDescriptionFileName->setEnabled(s.subFolder & SubFolder::Description);
    ui->m_checkBoxDescriptionFileName->setChecked(s.subFolder & SubFolder::DescriptionHead);

    // A number outside 0 to 11 leaves the combo's present choice alone.
    if (s.language >= 0 && s.language < LanguageCount)
        ui->m_comboBoxLanguage->setCurrentIndex(s.language);

    ui->m_comboBoxTemperatureUnit->setCurrentIndex(s.modeCelsius ? 0 : 1);
    ui->m_comboBoxExcelCsvSeparator->setCurrentIndex(s.csvSepIndex);
    ui->m_comboBoxExcelCsvDecimal->setCurrentIndex(s.csvDecIndex);

    const quint16 data = s.dataStatus;
    ui->m_checkBoxDataAddSpec->setChecked(data & DataStatus::Specification);
    ui->m_checkBoxDataAddAlarms->setChecked(data & DataStatus::Alarms);
    ui->m_checkBoxDataAddStat->setChecked(data & DataStatus::Statistics);
    ui->m_checkBoxDataAddData->setChecked(data & DataStatus::Data);
    ui->m_radioButtonDataBlack->setChecked(data & DataStatus::CellsPlain);
    ui->m_radioButtonDataTextColor->setChecked(data & DataStatus::CellsText);
    ui->m_radioButtonDataBackgroundColor->setChecked(data & DataStatus::CellsBackground);
    const bool dataRows = data & DataStatus::Data;
    ui->m_radioButtonDataBlack->setEnabled(dataRows);
    ui->m_radioButtonDataTextColor->setEnabled(dataRows);
    ui->m_radioButtonDataBackgroundColor->setEnabled(dataRows);
    ui->m_checkBoxDataMultiLinkSyncFirstRec->setChecked(data & DataStatus::AlignFirstRecord);
    // Both boxes show the same bit, one of them inverted, so a fill asks for exactly one of the
    // two to be checked.
    ui->m_checkBoxDataMultiLinkSyncTime->setChecked(!(data & DataStatus::AlignFirstRecord));
    ui->m_checkBoxDataRoundTime->setChecked(data & DataStatus::RoundAlignedTimes);

    // This reads the combo, not the record. When the record's zone has been changed elsewhere,
    // SelectTimeZone must run before this fill, or the zone still shown in the combo overwrites
    // the new one.
    UpdateTimeZone();

    ui->m_spinBoxCurveWidth->setValue(s.curveWidth);
    ui->m_spinBoxCurveWidth2->setValue(s.curveWidth2);
    ui->m_spinBoxGridWidth->setValue(s.gridWidth);
    ui->m_spinBoxTextSize->setValue(s.textSize);

    const quint16 automation = s.automtion;
    ui->m_checkBoxSetTab->setChecked(automation & Automation::SwitchTab);
    ui->m_comboBoxTab->setEnabled(ui->m_checkBoxSetTab->isChecked());
    ui->m_comboBoxTab->setCurrentIndex(s.autoSetTab);
    ui->m_checkBoxAutoVxl->setChecked(automation & Automation::SaveData);
    ui->m_checkBoxAddDateTimeVxl->setChecked(automation & Automation::TimeStampNames);
    ui->m_checkBoxAutoTxt->setChecked(automation & Automation::SaveText);
    ui->m_checkBoxAutoCsv->setChecked(automation & Automation::SaveCsv);
    ui->m_checkBoxAutoPdf->setChecked(automation & Automation::SavePdf);
    ui->m_checkBoxAutoOpenPdf->setChecked(automation & Automation::OpenPdf);
    ui->m_checkBoxAutoJpg->setChecked(automation & Automation::SavePicture);
    ui->m_checkBoxSettingsAutoReload->setChecked(automation & Automation::AutoReload);
    // The bit is stored the other way round: a clear bit shows the box checked, so a record in
    // which it was never set has the double check on.
    ui->m_checkBoxSettingsDoubleCheck->setChecked(!(automation & Automation::DoubleCheckOff));

    ui->m_pushButtonCurveColor->setStyleSheet(ColorStyle(s.curveColor));
    ui->m_pushButtonCurveColor2->setStyleSheet(ColorStyle(s.curveColor2));
    ui->m_pushButtonBackgroundColor->setStyleSheet(ColorStyle(s.backgroundColor));
    ui->m_pushButtonAlarmHHColor->setStyleSheet(ColorStyle(s.alarmHHColor));
    ui->m_pushButtonAlarmHColor->setStyleSheet(ColorStyle(s.alarmHColor));
    ui->m_pushButtonAlarmLColor->setStyleSheet(ColorStyle(s.alarmLColor));
    ui->m_pushButtonAlarmLLColor->setStyleSheet(ColorStyle(s.alarmLLColor));
    ui->m_pushButtonTextColor->setStyleSheet(ColorStyle(s.textColor));
    ui->m_pushButtonGridColor->setStyleSheet(ColorStyle(s.gridColor));

    ui->m_spinBoxAlarmWidthHH->setValue(s.alarmWidthHH);
    ui->m_spinBoxAlarmWidthH->setValue(s.alarmWidthH);
    ui->m_spinBoxAlarmWidthL->setValue(s.alarmWidthL);
    ui->m_spinBoxAlarmWidthLL->setValue(s.alarmWidthLL);
    // Style 1 is lines and 2 is filled; any other number selects neither button.
    ui->m_radioButtonStyleLines->setChecked(s.alarmStyle == 1);
    ui->m_radioButtonStyleFilled->setChecked(s.alarmStyle == 2);

    ui->m_checkBoxZoomFitToScreen->setChecked(s.zoomFitToScreen);
    ui->m_checkBoxShowTitle->setChecked(s.showTitle);
    ui->m_checkBoxShowStatistics->setChecked(s.showStatistics);
    ui->m_checkBoxShowStatisticsTable->setChecked(s.showStatisticsTable);
    ui->m_checkBoxShowLegends->setChecked(s.showLegends);
    ui->m_radioButtonShowLegendSerial->setChecked(s.showLegendSerial);
    ui->m_radioButtonShowLegendDescription->setChecked(s.showLegendDescription);
    ui->m_comboBoxTheme->setCurrentIndex(s.currentGraphTheme);

    ui->m_pushButtonPdfCurveColor->setStyleSheet(ColorStyle(s.curveLogPdfColor));
    ui->m_pushButtonPdfCurve2Color->setStyleSheet(ColorStyle(s.curveLog2PdfColor));
    ui->m_pushButtonLogPdfAlarmColorHH->setStyleSheet(ColorStyle(s.logPdfAlarmColorHH));
    ui->m_pushButtonLogPdfAlarmColorH->setStyleSheet(ColorStyle(s.logPdfAlarmColorH));
    ui->m_pushButtonLogPdfAlarmColorL->setStyleSheet(ColorStyle(s.logPdfAlarmColorL));
    ui->m_pushButtonLogPdfAlarmColorLL->setStyleSheet(ColorStyle(s.logPdfAlarmColorLL));
    ui->m_spinBoxPdfCurveWidth->setValue(s.curveLogPdfWidth);
    ui->m_spinBoxPdfCurve2Width->setValue(s.curveLog2PdfWidth);
    ui->m_spinBoxLogPdfAlarmWidthHH->setValue(s.logPdfAlarmWidthHH);
    ui->m_spinBoxLogPdfAlarmWidthH->setValue(s.logPdfAlarmWidthH);
    ui->m_spinBoxLogPdfAlarmWidthL->setValue(s.logPdfAlarmWidthL);
    ui->m_spinBoxLogPdfAlarmWidthLL->setValue(s.logPdfAlarmWidthLL);

    CMainApp *app = App();
    // The captions follow the application's current logger, not the one the dialog was opened for.
    // The index is tested against both ends of the list before it is used. For other logger
    // families the captions stay as they are.
    if (app && app->m_currentLogger >= 0 && app->m_currentLogger < app->m_loggers.size()
        && LoggerFrame(app->m_loggers.at(app->m_currentLogger).loggerType).externalCurveNames) {
        ui->m_labelGraphCurve->setText(tr("Internal Temperature"));
        ui->m_labelGraphCurve2->setText(tr("External Temperature"));
    }

    ui->m_lineEditSettingsCalHomePath->setText(s.CalHomePath);
    ui->m_lineEditSettingsAdminCalCertServerAddress->setText(s.calCertServerAddress);
    ui->m_lineEditSettingsAdminCalCertFtpUser->setText(s.calCertFtpUser);
    ui->m_lineEditSettingsAdminCalCertFtpPass->setText(s.calCertFtpPass);

    ui->m_tabWidgetPdfRange->setCurrentWidget(ui->m_tabPdfRange1);
    loggerStruct *logger = Logger();
    const QList<QWidget *> rangeControls = {
        ui->m_dateTimeEditPdfRangeStartX1, ui->m_dateTimeEditPdfRangeEndX1, ui->m_spinBoxPdfRangeMaxY1,
        ui->m_spinBoxPdfRangeMinY1,        ui->m_dateTimeEditPdfRangeStartX2, ui->m_dateTimeEditPdfRangeEndX2,
        ui->m_spinBoxPdfRangeMaxY2,        ui->m_spinBoxPdfRangeMinY2,        ui->m_checkBoxManualRange1,
        ui->m_checkBoxManualRange2};
    // Without a logger there is no driver to keep a range, so an entry would have nowhere to go.
    // The manual boxes play no part in this: they do not lock the other controls.
    for (QWidget *control : rangeControls)
        control->setEnabled(logger != nullptr);
    // The boxes hold the range in force in the unit shown.
    ApplyRangeLimits();
    if (CLoggerDriver *driver = RangeDriver(0)) {
        // The limits have to be set before these values, because a spin box clips a value outside
        // its limits. The range is a copy, so a handler set off by one setter cannot alter the
        // values still to be shown.
        const CLoggerDriver::reportRange range = driver->ReportRange(0);
        ui->m_checkBoxManualRange1->setChecked(range.manual);
        ui->m_dateTimeEditPdfRangeStartX1->setDateTime(range.start);
        ui->m_dateTimeEditPdfRangeEndX1->setDateTime(range.end);
        ui->m_spinBoxPdfRangeMaxY1->setValue(int(range.high));
        ui->m_spinBoxPdfRangeMinY1->setValue(int(range.low));
    }
    if (CLoggerDriver *driver = RangeDriver(1)) {
        const CLoggerDriver::reportRange range = driver->ReportRange(1);
        ui->m_checkBoxManualRange2->setChecked(range.manual);
        ui->m_dateTimeEditPdfRangeStartX2->setDateTime(range.start);
        ui->m_dateTimeEditPdfRangeEndX2->setDateTime(range.end);
        ui->m_spinBoxPdfRangeMaxY2->setValue(int(range.high));
        ui->m_spinBoxPdfRangeMinY2->setValue(int(range.low));
    }
    if (logger) {
        // A threshold of 0 leaves the box untouched. Otherwise the logger's firmware must have
        // reached it: with a threshold of 20, version 19 disables the box and version 20 enables
        // it.
        if (const quint16 beeper = LoggerFrame(logger->loggerType).beepAlarmFirmware)
            ui->m_checkBoxSettingsBeepAlarm->setEnabled(logger->firmwareVersion >= beeper);
    }

    const bool fahrenheit = ui->m_comboBoxTemperatureUnit->currentIndex() == 1;
    for (QLabel *label : {ui->m_labelPdfRangeMaxY1, ui->m_labelPdfRangeMaxY2, ui->m_labelPdfRangeMinY1,
                          ui->m_labelPdfRangeMinY2}) {
        // The letter is swapped in both directions, so fills may be repeated in either unit. The
        // replacement takes in each capital C or F of the caption, so a caption, translated or
        // not, should hold that letter only as the unit.
        QString text = label->text();
        if (fahrenheit)
            text.replace(QLatin1Char('C'), QLatin1Char('F'));
        else
            text.replace(QLatin1Char('F'), QLatin1Char('C'));
        label->setText(text);
    }

    ui->m_checkBoxSettingsBeepButton->setChecked(s.loggerStatus & LoggerStatus::BeepOnButton);
    ui->m_checkBoxSettingsBeepAlarm->setChecked(s.loggerStatus & LoggerStatus::BeepOnAlarm);

    // With this mode off the constructor has removed the page, and its fields are left as they
    // are.
    if (s.modeUAEnable != 0) {
        const bool remote = s.modeRemoteFilePathUA != 0;
        ui->m_radioButtonUALocal->setChecked(!remote);
        ui->m_radioButtonUARemote->setChecked(remote);
        ui->m_labelUARemotePath->setEnabled(remote);
        ui->m_lineEditUARemotePath->setEnabled(remote);
        ui->m_pushButtonUAPath->setEnabled(remote);
        ui->m_pushButtonUAPathDefault->setEnabled(remote);
        ui->m_lineEditUARemotePath->setText(s.filePathUA);
    }

    // The profile list is filled while the flag is still up, so the flag may be lowered only after
    // this call.
    UpdateProfiles(-1);
    m_updatingControls = false;
}

// Passes straight through to ConfiguredZone. UpdateTimeZone takes the returned code apart again,
// so a change to its layout must be made in both places.
int CSettings::ZoneCode(const QTimeZone &zone, const QDateTime &utc, int *quarters, bool *daylight)
{
    return ConfiguredZone::ZoneCode(zone, utc, quarters, daylight);
}

void CSettings::ShowCurrentTime()
{
    const QDateTime utc = Clock::NowUtc();
    // The result is still a UTC date-time, moved so that its fields read as the zone's clock: at
    // 12:00 UTC an offset of -12600 seconds prints 08:30. m_timeZone must be valid, which
    // UpdateTimeZone and Timer1Sec test before calling.
    const QDateTime local = utc.addSecs(m_timeZone.offsetFromUtc(utc));
    ui->m_labelTimeZoneCurrentTime->setText(tr("Current Time at specified location: ")
                                            + local.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
}

void CSettings::UpdateTimeZone()
{
    const QString id = ui->m_comboBoxTimeZone->currentText();
    // The member is replaced before the test. With an unusable id the record and the labels keep
    // their old contents, and Timer1Sec stops moving the clock because the zone is no longer
    // valid.
    m_timeZone = QTimeZone(id.toLatin1());
    if (id.isEmpty() || !m_timeZone.isValid())
        return;
    ShowCurrentTime();
    m_settings->timeZone = id;

    int quarters = 0;
    bool daylight = false;
    const int code = ZoneCode(m_timeZone, Clock::NowUtc(), &quarters, &daylight);
    // The code is right for this moment only: the same zone gives another one once daylight time
    // starts or ends, and the record keeps the old code until this method runs again.
    m_settings->GMT = code;
    // Takes the code apart for display. Code 62 with quarters 2: 62 / 16 is 3 hours, bit 4 is set
    // and gives the minus sign, 2 * 15 is 30 minutes, and bit 8 adds the word, so the text is
    // "-3:30 Daylight".
    QString offsetText = QString::asprintf((code & 4) ? "-%d:%02d" : "+%d:%02d", code / 16, quarters * 15);
    if (code & 8)
        offsetText += QLatin1Char(' ') + tr("Daylight");
    const QString location = QStringLiteral("GMT:%1 ").arg(offsetText);
    QString daylightText = daylight ? tr("Daylight time") : QString();
    // The code's flag stands for the usual one hour; a zone that moves its
    // clocks by another amount has it shown here.
    const int shift = ConfiguredZone::DaylightShift(m_timeZone, Clock::NowUtc());
    // A shift of 1800 seconds adds " (+0:30)": 1800 / 3600 is 0 hours and 1800 / 60 % 60 is 30
    // minutes. The usual 3600 adds nothing.
    if (daylight && shift != 3600)
        daylightText += QString::asprintf(" (+%d:%02d)", shift / 3600, shift / 60 % 60);
    ui->m_labelTimeZoneDescription->setText(
        tr("Location:")
        + QStringLiteral(" %1 %2 %3 %4")
              .arg(id, QLocale::territoryToString(m_timeZone.territory()), location, daylightText));
}

// Renews only the clock text; the zone and the code in the record are not touched by a tick.
void CSettings::Timer1Sec()
{
    if (m_timeZone.isValid())
        ShowCurrentTime();
}

void CSettings::dragEnterEvent(QDragEnterEvent *event)
{
    // Anything with URLs is let in wherever it enters the dialog; whether it is over the right
    // field is decided only at the drop.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CSettings::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    QLineEdit *field = ui->m_lineEditProfilesTemplateFile;
    for (const QUrl &url : urls) {
        // The drop position is in the dialog's coordinates and must be mapped into the field's
        // before it is compared with the field's rectangle.
        const QPoint point = field->mapFrom(this, event->position().toPoint());
        if (field->isVisible() && field->rect().contains(point)) {
            // setText does not emit editingFinished, so the handler is called by hand to treat the
            // dropped path like a typed one. When several files are dropped, each goes through in
            // turn and the last one remains in the field.
            field->setText(url.toLocalFile());
            on_m_lineEditProfilesTemplateFile_editingFinished();
        }
    }
}

void CSettings::Message(const QString &text)
{
    Prompter::Instance().Message(this, QMessageBox::Information, text);
}

// Without an application an ordinary folder meets no check and is accepted. Call this before
// storing the new folder: after a refusal UpdateControls refills the field from the record, which
// must still hold the old one.
bool CSettings::OutputFolderAllowed(const QString &folder, bool usersFolder)
{
    // The user administration writes its own files into the users folder.
    const QString refused = usersFolder ? WriteGuard::FolderRefusal(folder, QString())
                            : App()     ? App()->FolderRefusal(folder)
                                        : QString();
    if (refused.isEmpty())
        return true;
    Message(refused);
    // The field shows the folder the setting keeps.
    UpdateControls();
    return false;
}

QString CSettings::ExportRefusal(const QString &path) const
{
    if (m_mainWindow)
        return m_mainWindow->FileSaveRefusal(path);
    return App() ? App()->WriteRefusal(path) : QString();
}

QString CSettings::FillRgbString(const QColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Changes the record only; the controls and colour buttons show the result after the next
// UpdateControls.
void CSettings::SetGraphTheme(int theme)
{
    settingStruct &s = *m_settings;
    s.currentGraphTheme = theme;
    switch (theme) {
    case 1:
        s.backgroundColor = QColor(255, 255, 255);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(230, 230, 230);
        break;
    case 2:
        s.backgroundColor = QColor(230, 230, 230);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(204, 204, 204);
        break;
    case 3:
        s.backgroundColor = QColor(0, 0, 0);
        s.curveColor = QColor(255, 255, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(200, 200, 200);
        s.gridColor = QColor(76, 76, 76);
        break;
    // Position 0 of the theme combo ends here, so the background, curve, text and grid colours
    // stay as the user left them.
    default:
        break;
    }
    // HH and LL get the strong red and blue with width 3, H and L the paler shades with width 2.
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 102, 102);
    s.alarmLColor = QColor(102, 102, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
    s.gridWidth = 1;
    s.textSize = 12;
}

// The report has its own colour and width fields, apart from the graph's, so SetGraphTheme does
// not alter them and this method leaves the screen graph alone.
void CSettings::SetPdfDefault()
{
    settingStruct &s = *m_settings;
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = QColor(255, 0, 0);
    s.logPdfAlarmColorH = QColor(255, 102, 102);
    s.logPdfAlarmColorL = QColor(102, 102, 255);
    s.logPdfAlarmColorLL = QColor(0, 0, 255);
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

// The order matters: later steps override earlier ones, and the fill in the middle also writes to
// the record.
void CSettings::SetAllDefault()
{
    settingStruct &s = *m_settings;
    s.modeCelsius = true;
    s.automtion = Automation::SwitchTab;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;
    // The same choice every later start reads back from the store.
    SettleLegendChoice(s);
    s.currentGraphTheme = 1;
    SetGraphTheme(1);
    SetPdfDefault();
    // Besides filling the controls, this stores the zone chosen in the combo and its code, which
    // is how the defaults get a time zone. What is assigned below reaches the controls only with a
    // later fill.
    UpdateControls();
    // Data pages and MKT are switched on and opening afterwards is switched off; the other option
    // bits keep their values. The cast is needed because the bit operations work in int.
    s.pdfstatus = quint16((s.pdfstatus | PdfStatus::DataPages | PdfStatus::Mkt) & ~PdfStatus::OpenAfter);
    s.dataStatus |= DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics | DataStatus::Data
                    | DataStatus::CellsBackground;
    s.mktActivationEvergy = DefaultActivationEnergy;
    // What every later load would make of the rest.
    SettleLoadedValues(s);
    // From here on the values are set after SettleLoadedValues, so they stand whatever it put in
    // these fields.
    s.subFolder = 0;
    s.calNbPoint = 0;
    // Clears positions 0 to 31 of both arrays, so each must have room for at least 32 values.
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = 0.0;
        s.calLogg[i] = 0.0;
    }
    s.flagRawData = false;
    s.flagExtBrute = false;
    s.flagForceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    // These are positions in the lists filled by the constructor: language 3 is "English",
    // separator 1 is ";" and decimal mark 0 is ".". Reordering a list means changing its number
    // here as well.
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}

