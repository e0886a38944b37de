// q4Mu driver: the configuration tab filled from the header and read back into
// it, the document links, the longest recording text and the sensor description.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/alarmwidgets.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggercalibration.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/tabfill.h"
#include "platform/plaintext.h"
#include "shared/apphost.h"
#include "shared/mainwindowlink.h"
#include "ui_mainwindow.h"

#include <limits>

using namespace q4MuHeader;

namespace {

// Configure and Start/Stop need a reading above this value: 269 still counts as low, 270 passes.
constexpr int kLowBattery = 269;  // hundredths of a volt

// Battery picture thresholds, hundredths of a volt.
constexpr int kBatteryPictures[4] = {290, 280, 270, 260};

// The page is looked up by its pointer because tab positions can shift. A page that is not in the
// widget gives index -1 and is skipped.
void SetTabVisible(QTabWidget *tabs, QWidget *page, bool visible)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabVisible(index, visible);
}

void SetTabTitle(QTabWidget *tabs, QWidget *page, const QString &title)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabText(index, title);
}

using AlarmWidgets::Set;
using TabFill::SetTabEnabled;

// Applies one range to the four alarms of a page. The slider works in whole units, so int() drops
// any fraction toward zero, while the limit box keeps it. Call this before the limits are filled
// in: Qt range widgets clamp a value to the range they have at that moment, so an old range could
// cut a new limit.
void SetRanges(const Set &set, double low, double high)
{
    for (int k = 0; k < 4; ++k) {
        set.slider[k]->setRange(int(low), int(high));
        set.limit[k]->setRange(low, high);
    }
}

}  // namespace

// Fills the tab from the header, which it leaves unchanged. MarkShown is handed the stored value
// next to a widget, and PopulateLogFromControls passes the same widget and field to the Kept
// helpers, so a field added here needs its counterpart there. The order matters: ranges come
// before values, and the start option boxes are filled before the buttons that depend on them.
void Cq4Mu::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace q4MuChannel;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    // Degrees Celsius to the display unit: 25 gives 77 in Fahrenheit, and -40 stays -40, which is
    // why the lower bounds below need no choice of unit.
    auto shown = [celsius](double c) { return celsius ? c : c * 9.0 / 5.0 + 32.0; };

    // 1-2: model kind and trips.
    const bool ht = IsHtModel(logger->modelName);
    // Firmware 6 or later on a model that is not HT keeps the internal temperature page enabled
    // even when neither status bit asks for it.
    const bool newer = !ht && U8(firmwareMajor) >= 6;
    const quint16 tripsUsed = U16(currentTrip);
    const quint16 tripsMax = U16(maxTrip);
    // A maximum of 0xFFFF means no trip limit. Otherwise the used count must be below the maximum:
    // 4 of 5 leaves a trip, 5 of 5 leaves none.
    const bool tripsLeft = tripsMax == 0xFFFF || tripsUsed < tripsMax;
    ui->m_actionProgramLogger->setEnabled(tripsLeft);
    ui->m_checkBoxConfLedOnDemand->setVisible(true);
    ui->m_checkBoxConfLcdAlwaysOn->hide();
    ui->m_checkBoxConfLoopMode->hide();

    // 3-4: alarm ranges.
    const Set intTemp = AlarmWidgets::IntTemp(ui);
    const Set extTemp = AlarmWidgets::ExtTemp(ui);
    const Set hum = AlarmWidgets::Hum(ui);
    if (!ht) {
        SetRanges(intTemp, -40.0, celsius ? 80.0 : 176.0);
    } else {
        // The channel range is stored in whole degrees, unlike the alarm limits, which are
        // hundredths. Both pages of an HT model take channel 0's range.
        const double low = shown(S16(Ch(0, rangeLow)));
        const double high = shown(S16(Ch(0, rangeHigh)));
        SetRanges(intTemp, low, high);
        SetRanges(extTemp, low, high);
    }
    SetRanges(hum, 0.0, 100.0);

    // 5-7: alarm pages.
    const QString model = Text(modelName, modelNameLength);
    // Taken from the header itself, whereas ht above comes from the logger record, which receives
    // this name only at the identity texts below.
    const bool htHeader = IsHtModel(model);
    // A working copy, because the HT branch clears the start delay bit in it. Code that needs the
    // stored bit must read U32(status) again.
    quint32 flags = U32(status);
    QTabWidget *tabs = ui->m_tabWidgetAlarm;
    SetTabEnabled(tabs, ui->m_tabIntTemp, (flags & (StatusIntTemp | StatusHumidity)) || htHeader || newer);
    SetTabEnabled(tabs, ui->m_tabIntHum, (flags & StatusHumidity) && !htHeader);
    SetTabEnabled(tabs, ui->m_tabExtTemp, (flags & StatusExtProbe) || model.endsWith(QLatin1String("HT")));
    if (htHeader) {
        SetTabVisible(tabs, ui->m_tabIntHum, false);
        SetTabTitle(tabs, ui->m_tabExtTemp, tr("Ambient Temp."));
        SetTabTitle(tabs, ui->m_tabIntTemp, tr("Ext. Temp."));
        ui->m_checkBoxConfStartDelay->setEnabled(false);
        ui->m_dateTimeEditConfStartDelay->setEnabled(false);
        // An HT model starts without delay: the box shows it so, the header
        // keeps its bit until Configure applies the model's rule.
        flags &= ~StatusStartDelay;
        ui->m_checkBoxConfManualRestartEnable->hide();
        ui->m_checkBoxConfStopButtonEnable->hide();
    } else {
        SetTabVisible(tabs, ui->m_tabIntHum, true);
        SetTabTitle(tabs, ui->m_tabIntTemp, tr("Int. Temp."));
        ui->m_checkBoxConfStartDelay->setEnabled(true);
        ui->m_dateTimeEditConfStartDelay->setEnabled(true);
        ui->m_checkBoxConfManualRestartEnable->show();
        ui->m_checkBoxConfStopButtonEnable->show();
    }
    // Replaces the visibility set near the top: an HT model has no such box, and the other models
    // keep it.
    ui->m_checkBoxConfLedOnDemand->setVisible(!htHeader);
    ui->m_checkBoxConfManualResetAlarms->setVisible(!htHeader);

    // 8: longest recording.
    const qint32 step = qint32(U32(samplingInterval));
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(step, logger->channelCount));

    // 10: identity texts.
    const QString serial = Text(serialNumber, serialNumberLength);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(Text(description, descriptionLength));
    ui->m_lineEditConfFirmwareVersion->setText(
        HeaderText::FirmwareText(U8(firmwareMajor), U8(firmwareMinor), U8(firmwareRevision)));
    logger->reportSerialNumber = serial;
    logger->modelName = model;

    // 11-12: alarm sets.
    auto fill = [&](const Set &set, int channel, bool temperature) {
        // Bits 0 to 3 enable the four alarms, so a low nibble of 5 ticks the first and the third.
        // Channel 0's word also carries the statement of accuracy bit, read further down.
        const quint16 alarms = U16(Ch(channel, alarmFlags));
        for (int k = 0; k < 4; ++k) {
            set.enable[k]->setChecked(alarms & (1u << k));
            TabFill::MarkShown(set.enable[k], (alarms >> k) & 1u);
            // Limits, delays and totals are arrays of 16-bit words, hence the step of two bytes. A
            // stored 2550 is 25.5 °C and shows as 77.9 in Fahrenheit; the raw limit is passed
            // along with the converted value.
            const qint16 limit = S16(Ch(channel, alarmLimit) + 2 * k);
            const double value = limit / 100.0;
            TabFill::ShowAlarmLimit(set.limit[k], set.slider[k], temperature ? shown(value) : value, limit);
            const quint16 delay = U16(Ch(channel, alarmDelay) + 2 * k);
            const quint16 total = U16(Ch(channel, alarmTotal) + 2 * k);
            // Delay and total are stored as counts, not times, so the sampling interval has to go
            // with them for display.
            TabFill::ShowCount(set.delay[k], delay, U32(samplingInterval));
            TabFill::ShowCount(set.total[k], total, U32(samplingInterval));
        }
    };
    fill(intTemp, 0, true);
    if (ht)
        fill(extTemp, 1, true);
    else
        fill(hum, 1, false);

    // 13-15: start and stop options; a box hidden for this model is not
    // ticked from the header and keeps its bit.
    TabFill::ShowStartStopOptions(ui, flags);
    // Marks the header's own bit, not the one in flags: for an HT model the box shows no delay
    // although the bit may still be set in the header.
    TabFill::MarkShown(ui->m_checkBoxConfStartDelay, (U32(status) & StatusStartDelay) != 0);
    for (const auto &[box, bit] : {std::pair(ui->m_checkBoxConfLedOnDemand, 28),
                                   std::pair(ui->m_checkBoxConfManualRestartEnable, 13)}) {
        box->setChecked(flags & (1u << bit));
        TabFill::MarkShown(box, (flags >> bit) & 1u);
    }
    if (!ht) {
        // A manual restart makes sense only when more than one trip is allowed; 0xFFFF passes this
        // test too.
        ui->m_checkBoxConfManualRestartEnable->setVisible(tripsMax > 1);
        // Major and minor are joined into one number for the comparison: 3.1 gives 0x0301 and
        // hides the box, 3.2 gives 0x0302 and shows it.
        ui->m_checkBoxConfManualResetAlarms->setVisible((U8(firmwareMajor) << 8 | U8(firmwareMinor)) > 0x0301);
        ui->m_checkBoxConfManualResetAlarms->setChecked(flags & (1u << 15));
        TabFill::MarkShown(ui->m_checkBoxConfManualResetAlarms, (flags >> 15) & 1u);
    }
    const quint16 firstFlags = U16(Ch(0, alarmFlags));
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(firstFlags & AlarmStatementOfAccuracy);
    TabFill::MarkShown(ui->m_checkBoxConfStatementOfAccuracy, (firstFlags & AlarmStatementOfAccuracy) != 0);

    // 16: start delay.
    TabFill::ShowStartDelay(ui->m_dateTimeEditConfStartDelay, U32(startDelay));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartDelay, U32(startDelay));

    // 17: trip duration; without a channel there is none to show, the header
    // keeps its own.
    qint64 seconds = 0;
    m_tripDurationText = ConfiguredDurationText(logger->channelCount);
    if (logger->channelCount != 0)
        seconds = HeaderEncode::CountSeconds(U32(stopDelay), quint32(step), logger->channelCount);
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, seconds);
    // The interval is marked together with the stop count because the duration depends on both.
    // The read back asks Untouched with the same pair, using the interval then in the tab.
    TabFill::MarkShown(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), U32(samplingInterval));

    // 18-21: interval, start and stop times, start on temperature.
    TabFill::ShowInterval(ui->m_dateTimeEditConfInterval, U32(samplingInterval));
    TabFill::MarkShown(ui->m_dateTimeEditConfInterval, U32(samplingInterval));
    TabFill::ShowClock(ui->m_dateTimeEditConfStartTime,
                       LoggerClock::WallTime(LoggerClock::YearByDigits(Clock(startTime))));
    TabFill::ShowClock(ui->m_dateTimeEditConfStopTime,
                       LoggerClock::WallTime(LoggerClock::YearByDigits(Clock(stopTime))));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(TabFill::MinutesValue(U16(startTempDelay)));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartTempDelay, U16(startTempDelay));
    // The range comes first, since setValue clamps to the current range: 150 °F would be cut if
    // the box still ended at 80.
    ui->m_spinBoxConfStartTemp->setRange(-40.0, celsius ? 80.0 : 176.0);
    ui->m_spinBoxConfStartTemp->setValue(shown(S16(startTemp) / 100.0));
    TabFill::MarkShown(ui->m_spinBoxConfStartTemp, S16(startTemp));

    // 22: memory.
    const quint16 used = U16(recNb);
    TabFill::ShowMemoryUse(ui->m_progressBarMem, ui->m_labelProgressBar, used, U16(recNbMax),
                           TabFill::NoCapacity::LabelOnly);

    // 23-25: battery, sensor button, Configure.
    const int battery = U16(batteryVoltage);
    ui->m_labelBatt->show();
    ui->m_labelBatt->setStyleSheet(TabFill::BatteryStyle(battery, kBatteryPictures));
    const bool sensorButton = ht || logger->firmwareVersion >= 0x600;
    ui->m_pushButtonSensor->setVisible(sensorButton);
    if (sensorButton)
        ui->m_pushButtonSensor->setToolTip(PlainText::ToolTip(GetSensorInfo()));
    ui->m_pushButtonConfigureLogger->setText(battery <= kLowBattery ? tr("Low Batt.") : tr("Configure"));
    // Reads the boxes rather than the header, so it must stay after the start options have been
    // filled in. For an HT model the start delay has already been dropped there.
    const bool startOption = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked()
        || ui->m_checkBoxConfStartTemp->isChecked();
    const bool configurable = battery > kLowBattery && startOption;
    ui->m_pushButtonConfigureLogger->setEnabled(configurable);
    ui->m_pushButtonStartStopLogger->setEnabled(configurable);
    // Used-up trips block only the program action; the two buttons follow the battery and the
    // start option. This result replaces the first setting of the action, made from the trips
    // alone.
    const bool programmable = configurable && tripsLeft;
    ui->m_actionProgramLogger->setEnabled(programmable);

    // 26-28: trip counters, calibration lists and links.
    if (settings.modeDeviceEditEnable != 0) {
        // The counters are written only in device edit mode; otherwise the two fields keep
        // whatever they held.
        ui->m_lineEditConfCurrentTrip->setText(QString::number(tripsUsed));
        ui->m_lineEditConfMaxTrip->setText(QString::number(tripsMax));
    }
    ui->m_tableWidgetCalRepLoggerList->setVisible(logger->showChannel1 || ht);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(!ht && logger->showChannel2);
    UpdateCalCertLink(ui, logger);

    // 29: the password lock never enables what the battery or trip rule disabled.
    const CAppHost *app = App();
    if (app && app->LoggerCount() > 0)
        TabFill::ApplyPassword(TabFill::PasswordWidgetsOf(ui), logger->password);

    // 30: calibration service header.
    const bool serviceHeader = S16(Ch(0, minValue)) == LoggerCalibration::ServiceValue;
    ui->m_actionGetCalibrationFromCloud->setVisible(serviceHeader);
    ui->m_actionOpenCalibrationFile->setVisible(serviceHeader);

    // 31-33: stored reassessment.
    const bool stored = U32(reassessmentFlags) & 1u;
    // LoadFromLogger zeroes the reassessment bytes, so directly after a live read bit 0 is clear
    // and no stored range is passed on.
    const TabFill::StoredRange range{stored, U16(reassessmentStart), U16(reassessmentStop), quint16(RangeRecordCount()),
                                     RangeBase(*logger)};
    TabFill::ShowReassessmentRange(TabFill::ReassessmentWidgets(ui), range, *logger, Window());

    // 34: text on the graph.
    ui->m_lineEditAddEditText2Graph->setText(m_graphText);
}

// Starts with the model name and appends one line for each sensor whose bit is set; with no known
// bit the name stands alone.
QString Cq4Mu::GetSensorInfo() const
{
    QString info = Text(modelName, modelNameLength);
    // The first temperature sensor is described by channel 0's bits, while the ambient or humidity
    // sensor has its bits in a separate byte.
    const quint16 k = U16(Ch(0, q4MuChannel::sensorBits));
    const quint8 p = U8(intHum);
    if (IsHtModel(info)) {
        if (k & 0x04)
            info += QStringLiteral("\r\nTemperature Ext.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C");
        if (p & 0x04)
            info += QStringLiteral("\r\nTemperature Ambient.:\tSTS40 - Accuracy:±0.2°C Range:-40 +125°C");
    } else {
        // At most one internal temperature line appears: if both bits are set, 0x04 wins over
        // 0x08. The humidity line is decided independently.
        if (k & 0x04)
            info += QStringLiteral("\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C Range:-40 +80°C");
        else if (k & 0x08)
            info += QStringLiteral("\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C Range:-40 +80°C");
        if (p & 0x08)
            info += QStringLiteral("\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H. Range:0 +100%");
    }
    return info;
}

// --- the tab into the header, and the document links ---

void Cq4Mu::UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    // The record's texts are refreshed from the header first, as the header may have been edited
    // since the tab was filled.
    logger->reportSerialNumber = Text(serialNumber, serialNumberLength);
    logger->modelName = Text(modelName, modelNameLength);
    bool statement = false;
    // The call reports through its argument whether the link is a statement of accuracy, so it
    // must run before the label text is chosen.
    const QUrl url = CalCertUrl(&statement);
    TabFill::ShowLink(ui->m_labelCalCert, url, statement ? tr("Statement of Accuracy") : tr("Calibration Report"));

    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDate, TabFill::CalibrationDateAt(Vexlo, calDate));
    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDue, TabFill::CalibrationDateAt(Vexlo, calDueDate));
}

void Cq4Mu::UpdateQualityReportLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    logger->reportSerialNumber = Text(serialNumber, serialNumberLength);
    logger->modelName = Text(modelName, modelNameLength);
    TabFill::ShowLink(ui->m_labelQualityReport, QualityReportUrl(logger->serialNumber), tr("Quality Report"));
}

// Writes the tab back into the header. Identity goes first because the new model name decides the
// second channel and the channel count, and the interval is settled before the counts that depend
// on it. The unnamed int parameter is not used.
void Cq4Mu::PopulateLogFromControls(Ui::MainWindow *ui, int)
{
    using namespace q4MuChannel;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;

    SetIdentityText(IdentityField::Model, ui->m_lineEditConfDeviceName->text());
    SetIdentityText(IdentityField::Serial, ui->m_lineEditConfDeviceSerial->text());
    SetIdentityText(IdentityField::Description, ui->m_lineEditConfDeviceDescription->text());

    const quint32 step = TabFill::KeptSeconds(ui->m_dateTimeEditConfInterval, U32(samplingInterval));
    // Limits in hundredths: temperatures shown in Fahrenheit are converted to
    // degrees Celsius first, humidities are taken as they are.
    auto encodePage = [this, step](const AlarmWidgets::Set &page, int channel, bool celsiusValues) {
        // Starts from the stored word, so bits above the four enable bits, such as the statement
        // of accuracy, survive the rewrite.
        quint16 flags = U16(Ch(channel, alarmFlags));
        for (int k = 0; k < 4; ++k) {
            flags = TabFill::KeptBits(page.enable[k], flags, quint16(1u << k), page.enable[k]->isChecked());
            const int at = Ch(channel, alarmLimit) + 2 * k;
            SetS16(at, TabFill::AlarmLimit(page.limit[k], S16(at),
                                           HeaderEncode::Temperature(page.limit[k]->value(), celsiusValues)));
        }
        SetU16(Ch(channel, alarmFlags), flags);
        // Without an interval the counts cannot be had: the header keeps its own.
        if (step == 0)
            return;
        // A loop of its own, so that with a zero interval the enable bits and limits are still
        // stored and only the counts are left alone.
        for (int k = 0; k < 4; ++k) {
            const int delayAt = Ch(channel, alarmDelay) + 2 * k;
            const int totalAt = Ch(channel, alarmTotal) + 2 * k;
            SetU16(delayAt, TabFill::KeptCount(page.delay[k], U16(delayAt), step));
            SetU16(totalAt, TabFill::KeptCount(page.total[k], U16(totalAt), step));
        }
    };
    encodePage(AlarmWidgets::IntTemp(ui), 0, celsius);
    // Both pages count with the captured step, so storing the interval between them does not
    // affect the second page.
    SetU32(samplingInterval, step);
    // The second channel: humidity, or the ambient temperature of an HT model
    // (as named now); a model with neither keeps its fields.
    const QString model = Text(modelName, modelNameLength);
    // The humidity bit takes precedence over an HT name. Passing true keeps percent values out of
    // the Fahrenheit conversion.
    if (U32(status) & StatusHumidity)
        encodePage(AlarmWidgets::Hum(ui), 1, true);
    else if (IsHtModel(model))
        encodePage(AlarmWidgets::ExtTemp(ui), 1, celsius);

    SetU32(startDelay, TabFill::KeptSeconds(ui->m_dateTimeEditConfStartDelay, U32(startDelay)));
    // A zero interval is ruled out first because the count below divides by it.
    if (step != 0 && !TabFill::Untouched(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), step)) {
        // The logger counts the trip in record words: one per channel and sample.
        const qint64 duration = TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay);
        // Two channels for 3600 s at a 60 s interval give 2 * 3600 / 60 = 120 words. The product
        // is formed in 64 bits so that long trips do not overflow, and the division drops any
        // remainder.
        SetU32(stopDelay, quint32(qint64(ChannelCount(model)) * duration / step));
        m_tripDurationText = HeaderText::StopDelayText(duration, settings.language);
    }

    TabFill::WriteClock(&Vexlo, startTime, ui->m_dateTimeEditConfStartTime);
    TabFill::WriteClock(&Vexlo, stopTime, ui->m_dateTimeEditConfStopTime);

    SetU16(startTempDelay, quint16(TabFill::ReadStartStopOptions(ui, this, U32(status), U16(startTempDelay))));
    // Read after ReadStartStopOptions, which is handed this driver and may have changed status
    // bits; a copy taken earlier could be out of date.
    const quint32 flags = U32(status);
    for (const auto &[box, bit] : {std::pair(ui->m_checkBoxConfLedOnDemand, 28),
                                   std::pair(ui->m_checkBoxConfManualRestartEnable, 13),
                                   std::pair(ui->m_checkBoxConfManualResetAlarms, 15)})
        SetStatusBit(bit, TabFill::Kept(box, (flags >> bit & 1u) != 0, box->isChecked()));
    // Runs after encodePage and starts from the word it stored, so channel 0's new enable bits are
    // kept and only the accuracy bit is decided here.
    SetU16(Ch(0, alarmFlags),
           TabFill::KeptBits(ui->m_checkBoxConfStatementOfAccuracy, quint16(U16(Ch(0, alarmFlags))),
                             AlarmStatementOfAccuracy, ui->m_checkBoxConfStatementOfAccuracy->isChecked()));
    // The stored hundredths are offered as the value to keep, so an untouched box need not pass
    // through the display unit and its rounding.
    SetS16(startTemp, TabFill::Kept(ui->m_spinBoxConfStartTemp, S16(startTemp),
                                    HeaderEncode::Temperature(ui->m_spinBoxConfStartTemp->value(), celsius)));

    TabFill::WriteCalibrationDate(&Vexlo, calDate, ui->m_dateEditConfCalDate);
    TabFill::WriteCalibrationDate(&Vexlo, calDueDate, ui->m_dateEditConfCalDue);
}
