// q4Lcd driver: the configuration tab and status controls filled from the header.
#include "loggers/q4lcd/cq4lcd.h"

#include "app/apphost.h"
#include "app/mainwindowlink.h"
#include "loggers/common/alarmwidgets.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggercalibration.h"
#include "loggers/common/tabfill.h"
#include "ui_mainwindow.h"

#include <limits>

namespace {

constexpr quint16 kLcdMenuFirmware = 0x0403;  // first firmware with the LCD menu
constexpr int kLowBattery = 269;              // hundredths of a volt

// Battery picture thresholds, hundredths of a volt.
constexpr int kBatteryPictures[4] = {290, 280, 270, 260};

using TabFill::ClampSeconds;
using TabFill::SetTabEnabled;

}  // namespace

void Cq4Lcd::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace q4LcdHeader;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    auto shown = [celsius](qint16 hundredths) {
        const double c = hundredths / 100.0;
        return celsius ? c : c * 9.0 / 5.0 + 32.0;
    };
    const QString model = Text(strModel, strModelLength);
    const bool wideRange = model.contains(QLatin1String("LcdC")) || model.contains(QLatin1String("PexaC"));
    const quint16 tripsUsed = U16(currentTrip);
    const quint16 tripsMax = U16(maxTrip);
    const bool tripsLeft = tripsMax == 0xFFFF || tripsUsed < tripsMax;
    const quint32 flags = U32(status);
    const quint16 alarms = U16(alarmFlags);
    const qint32 step = qint32(U32(interval));

    ui->m_actionProgramLogger->setEnabled(tripsLeft);

    const int low = wideRange ? (celsius ? -100 : -148) : -40;
    const int high = celsius ? 80 : 176;
    const AlarmWidgets::Set alarmSet = AlarmWidgets::IntTemp(ui);
    QSlider *const *sliders = alarmSet.slider;
    QDoubleSpinBox *const *limits = alarmSet.limit;
    for (int k = 0; k < 4; ++k) {
        sliders[k]->setRange(low, high);
        limits[k]->setRange(low, high);
    }

    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntTemp, flags & StatusIntTemp);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntHum, flags & StatusHumidity);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, flags & StatusExtTemp);
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(step, logger->channelCount));
    const int intTab = ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        ui->m_tabWidgetAlarm->setTabText(intTab, tr("Int. Temp."));

    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(true);
    ui->m_checkBoxConfStopButtonEnable->setEnabled(true);
    ui->m_checkBoxConfLedOnDemand->setEnabled(true);
    ui->m_checkBoxConfLoopMode->hide();

    if (flags & StatusIntTemp) {
        SetS16(rangeLow, wideRange ? -100 : -40);
        SetS16(rangeHigh, 80);
    }

    const QString serial = Text(strSerial, strSerialLength);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(Text(strDeviceDescription, strDeviceDescriptionLength));
    ui->m_lineEditConfFirmwareVersion->setText(
        HeaderText::FirmwareText(U8(fwMajor), U8(fwMinor), U8(fwRevision)));
    logger->reportSerialNumber = serial;
    logger->modelName = model;

    QCheckBox *const *enables = alarmSet.enable;
    QDateTimeEdit *const *delays = alarmSet.delay;
    QDateTimeEdit *const *totals = alarmSet.total;
    for (int k = 0; k < 4; ++k) {
        enables[k]->setChecked(alarms & (1u << k));
        limits[k]->setValue(shown(S16(alarmLimit + 2 * k)));
        sliders[k]->setValue(int(limits[k]->value()));
        // Whole duration-editor values: the editors count days in their year field,
        // so a delay of a day or more is shown and read back whole.
        delays[k]->setDateTime(Sec2TimeControl(ClampSeconds(qint64(S16(alarmDelay + 2 * k)) * step)));
        totals[k]->setDateTime(Sec2TimeControl(ClampSeconds(qint64(S16(alarmTotal + 2 * k)) * step)));
    }

    ui->m_checkBoxConfStartTime->setChecked(flags & (1u << 3));
    ui->m_checkBoxConfStartDelay->setChecked(flags & (1u << 1));
    ui->m_checkBoxConfStartTemp->setChecked(flags & (1u << 10));
    ui->m_checkBoxConfStopTime->setChecked(flags & (1u << 4));
    ui->m_checkBoxConfStopDelay->setChecked(flags & (1u << 2));
    ui->m_checkBoxConfStopButtonEnable->setChecked(flags & (1u << 29));
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(alarms & (1u << 5));
    ui->m_checkBoxConfManualResetAlarms->hide();

    // Start delays of 100 days or more cannot be shown (the day field has two digits).
    QDateTime startDelayValue = Sec2TimeControl(qint32(U32(startDelay)));
    if (startDelayValue.date().year() >= 2100) {
        SetU32(startDelay, 0);
        startDelayValue = Sec2TimeControl(0);
    }
    ui->m_dateTimeEditConfStartDelay->setDateTime(startDelayValue);

    m_durationText = DurationText(qint64(qint32(U32(stopDelay))) * step);
    ui->m_dateTimeEditConfStopDelay->setDateTime(
        QDateTime::fromString(m_durationText, QStringLiteral("zzz'd' hh'h'mm'm'ss's'")));

    ui->m_dateTimeEditConfInterval->setDateTime(Sec2TimeControl(step));
    ui->m_dateTimeEditConfStartTime->setDateTime(Rtcc2DateTimeControl(Clock(startTime)));
    ui->m_dateTimeEditConfStopTime->setDateTime(Rtcc2DateTimeControl(Clock(stopTime)));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(
        Sec2TimeControl(0).addSecs((qint64(S16(startTempDelay)) * 60) % 86400));

    ui->m_spinBoxConfStartTemp->setRange(-40, high);
    ui->m_spinBoxConfStartTemp->setValue(shown(S16(startTemp)));
    ui->m_comboBoxConfStartTemp->setCurrentIndex((flags & (1u << 11)) ? 0 : 1);

    const quint16 used = U16(nbRecord);
    TabFill::ShowMemoryUse(ui->m_progressBarMem, ui->m_labelProgressBar, used, U16(nbRecordMax),
                           TabFill::NoCapacity::LabelOnly);

    ui->m_dateEditConfCalDate->setDate(QDate(2000 + U8(calDate + 2), U8(calDate + 1), U8(calDate)));
    ui->m_dateEditConfCalDue->setDate(QDate(2000 + U8(calDue + 2), U8(calDue + 1), U8(calDue)));

    const int battery = U16(vBatt);
    ui->m_labelBatt->setStyleSheet(TabFill::BatteryStyle(battery, kBatteryPictures));
    ui->m_labelBatt->show();

    const bool startOption = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked()
        || ui->m_checkBoxConfStartTemp->isChecked();
    if (battery <= kLowBattery) {
        ui->m_pushButtonConfigureLogger->setText(tr("Low Batt."));
        ui->m_pushButtonConfigureLogger->setEnabled(false);
    } else if (tripsUsed < tripsMax) {
        ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
        ui->m_pushButtonConfigureLogger->setEnabled(startOption);
    } else {
        ui->m_pushButtonConfigureLogger->setText(tr("No more trip available."));
        ui->m_pushButtonConfigureLogger->setEnabled(false);
    }
    const bool configurable = ui->m_pushButtonConfigureLogger->isEnabled();
    ui->m_pushButtonStartStopLogger->setEnabled(configurable);
    ui->m_actionProgramLogger->setEnabled(configurable && tripsLeft);

    if (settings.modeDeviceEditEnable != 0) {
        ui->m_lineEditConfCurrentTrip->setText(QStringLiteral("%1").arg(tripsUsed));
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("%1").arg(tripsMax));
    }

    UpdateCalCertLink(ui, logger);

    const CAppHost *app = App();
    if (app && app->LoggerCount() > 0)
        TabFill::ApplyPassword(TabFill::PasswordWidgetsOf(ui), logger->password);

    const bool serviceHeader = S16(minValue) == LoggerCalibration::ServiceValue;
    ui->m_actionGetCalibrationFromCloud->setVisible(serviceHeader);
    ui->m_actionOpenCalibrationFile->setVisible(serviceHeader);

    const bool stored = U32(reassessmentFlags) & flagReassessmentEnable;
    const TabFill::StoredRange range{stored, U16(reassessmentStart), U16(reassessmentEnd), used, logger->startTime};
    TabFill::ShowReassessmentRange(TabFill::ReassessmentWidgets(ui), range, *logger, Window());

    ui->m_lineEditAddEditText2Graph->setText(m_noteText);
    if ((quint16(U8(fwMajor)) << 8 | U8(fwMinor)) >= kLcdMenuFirmware)
        ui->m_pushButtonConfLcdMenu->show();
}

