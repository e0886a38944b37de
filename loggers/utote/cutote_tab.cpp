// uTote driver: the configuration tab and status controls filled from the block.
#include "loggers/utote/cutote.h"

#include "loggers/common/alarmwidgets.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/tabfill.h"
#include "shared/apphost.h"
#include "ui_mainwindow.h"



// Fills the tab from the block held in memory, in the unit the settings ask for. Beside many
// displayed values the raw block value goes to MarkShown, and PopulateLogFromControls later passes
// the same controls with the block's current value to the Kept helpers, so a field shown here and
// written there has to use the same raw form in both.
void CuTote::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace uToteBlock;
    namespace ch = uToteBlock::channel;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    // Temperatures are stored as signed hundredths of a degree Celsius: 2550 gives 25.5, or 25.5 *
    // 9 / 5 + 32 = 77.9 in Fahrenheit.
    auto shown = [celsius](qint16 hundredths) {
        const double c = hundredths / 100.0;
        return celsius ? c : c * 9.0 / 5.0 + 32.0;
    };
    const quint32 flags = U32(status);
    const quint16 alarms = U16(intTemp + ch::alarmFlags);
    const qint64 step = U32(interval);

    ui->m_actionProgramLogger->setEnabled(true);

    // 80 °C is 176 °F. The lower bound needs no such choice, because -40 is the same temperature
    // on both scales.
    const int high = celsius ? 80 : 176;
    const AlarmWidgets::Set internal = AlarmWidgets::IntTemp(ui);
    const AlarmWidgets::Set external = AlarmWidgets::ExtTemp(ui);
    QSlider *const *sliders = internal.slider;
    QDoubleSpinBox *const *limits = internal.limit;
    // The ranges come before the values: a Qt spin box clamps what it is given to its current
    // range, so with a Celsius range left over, a limit of 100 °F would be cut to 80.
    for (int k = 0; k < 4; ++k) {
        sliders[k]->setRange(-40, high);
        limits[k]->setRange(-40, high);
    }

    TabFill::SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntTemp, flags & StatusIntTemp);
    TabFill::SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntHum, flags & StatusHumidity);
    // The page is disabled whatever the status says, yet its delay and total editors are still
    // filled below, since PopulateLogFromControls reads them back into the external channel's
    // block.
    TabFill::SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, false);

    const QString model = Text(strModel, strModelLength);
    const QString serial = Text(strSerial, strSerialLength);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(Text(strDescription, strDescriptionLength));
    ui->m_lineEditConfFirmwareVersion->setText(
        HeaderText::FirmwareText(U8(fwMajor), U8(fwMinor), U8(fwRevision)));
    // The audit lines and the configure bar name the logger by its serial:
    // every uTote of a model shares the model name.
    logger->reportSerialNumber = serial;

    QCheckBox *const *enables = internal.enable;
    // Indexed as channel, then delay (0) or total (1), then limit; the channel order must match
    // blocks below.
    QDateTimeEdit *const *editors[2][2] = {{internal.delay, internal.total}, {external.delay, external.total}};
    const int blocks[2] = {intTemp, extTemp};
    for (int k = 0; k < 4; ++k) {
        // Bit k enables limit k: a flags word of 5 checks limits 0 and 2.
        enables[k]->setChecked(alarms & (1u << k));
        TabFill::MarkShown(enables[k], (alarms >> k) & 1u);
        // Limits are 16-bit words in a row, so limit 3 lies 6 bytes after the first.
        const qint16 limit = S16(intTemp + ch::alarmLimit + 2 * k);
        TabFill::ShowAlarmLimit(limits[k], sliders[k], shown(limit), limit);
        // Counts of samples as whole duration-editor values (days in the year field).
        for (int c = 0; c < 2; ++c)
            for (int e = 0; e < 2; ++e)
                TabFill::ShowCount(editors[c][e][k], U16(blocks[c] + (e ? ch::alarmTotal : ch::alarmDelay) + 2 * k),
                                   U32(interval));
    }

    TabFill::ShowStartStopOptions(ui, flags);

    TabFill::ShowStartDelay(ui->m_dateTimeEditConfStartDelay, U32(startDelay));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartDelay, U32(startDelay));

    // The block keeps this duration as a number of samples: 120 samples at a 60-second interval
    // stand for 7200 seconds.
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, HeaderEncode::CountSeconds(U32(stopDelay), quint32(step)));
    // The interval is passed along with the count, because the same count means another duration
    // once the interval changes.
    TabFill::MarkShown(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), step);

    TabFill::ShowInterval(ui->m_dateTimeEditConfInterval, step);
    TabFill::MarkShown(ui->m_dateTimeEditConfInterval, U32(interval));
    TabFill::ShowClock(ui->m_dateTimeEditConfStartTime, LoggerClock::WallTime(Clock(startTime)));
    TabFill::ShowClock(ui->m_dateTimeEditConfStopTime, LoggerClock::WallTime(Clock(stopTime)));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(TabFill::MinutesValue(S16(startTempDelay)));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartTempDelay, S16(startTempDelay));

    // Set before the value for the same clamping reason as the alarm limits.
    ui->m_spinBoxConfStartTemp->setRange(-40, high);
    ui->m_spinBoxConfStartTemp->setValue(shown(S16(startTemp)));
    TabFill::MarkShown(ui->m_spinBoxConfStartTemp, S16(startTemp));

    const quint16 used = U16(nbRecord);
    TabFill::ShowMemoryUse(ui->m_progressBarMem, ui->m_labelProgressBar, used, U16(nbRecordMax),
                           TabFill::NoCapacity::ZeroCounts, false);

    // Read from the check boxes, not from the status flags, so this has to follow
    // ShowStartStopOptions. With none of the three start options checked, both buttons are
    // disabled.
    const bool startOption = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked()
        || ui->m_checkBoxConfStartTemp->isChecked();
    ui->m_pushButtonConfigureLogger->setEnabled(startOption);
    ui->m_pushButtonStartStopLogger->setEnabled(startOption);

    const CAppHost *app = App();
    if (app && app->LoggerCount() > 0)
        TabFill::ApplyPassword(TabFill::PasswordWidgetsOf(ui), logger->password);

    TabFill::StoredRange range;
    range.stored = U32(status2) & flagReassessmentEnable;
    range.first = U16(reassessmentStart);
    range.last = U16(reassessmentEnd);
    range.records = quint16(RangeRecordCount());
    range.base = RangeBase(*logger);
    TabFill::ShowReassessmentRange(TabFill::ReassessmentWidgets(ui), range, *logger, Window());

    // The note comes from the driver object, not from the block.
    ui->m_lineEditAddEditText2Graph->setText(m_noteText);
}

// Carries the tab's values back into the block in memory; Save2Logger is what puts the block on
// the volume. The interval is settled before the sample counts that are derived from it.
void CuTote::PopulateLogFromControls(Ui::MainWindow *ui, int)
{
    using namespace uToteBlock;
    namespace ch = uToteBlock::channel;
    const settingStruct &settings = *Settings();
    // The controls hold bare numbers, so the unit must still be the one UpdateControls displayed
    // them in; otherwise 77 °F would be encoded as 77 °C.
    const bool celsius = settings.modeCelsius;

    SetIdentityText(IdentityField::Model, ui->m_lineEditConfDeviceName->text());
    SetIdentityText(IdentityField::Serial, ui->m_lineEditConfDeviceSerial->text());
    SetIdentityText(IdentityField::Description, ui->m_lineEditConfDeviceDescription->text());

    // The external probe's enables and limits are not on the tab (its page stays
    // disabled): the block keeps its own.
    const AlarmWidgets::Set internal = AlarmWidgets::IntTemp(ui);
    const AlarmWidgets::Set external = AlarmWidgets::ExtTemp(ui);
    // Starts from the stored word instead of zero, and each pass names a single bit, so flags
    // above the four enables are carried along.
    quint16 alarms = U16(intTemp + ch::alarmFlags);
    for (int k = 0; k < 4; ++k) {
        alarms = TabFill::KeptBits(internal.enable[k], alarms, quint16(1u << k), internal.enable[k]->isChecked());
        const int at = intTemp + ch::alarmLimit + 2 * k;
        SetS16(at, TabFill::AlarmLimit(internal.limit[k], S16(at),
                                       HeaderEncode::Temperature(internal.limit[k]->value(), celsius)));
    }
    SetU16(intTemp + ch::alarmFlags, alarms);

    const quint32 step = TabFill::KeptSeconds(ui->m_dateTimeEditConfInterval, U32(interval));
    SetU32(interval, step);
    // Without an interval no duration can be turned into samples, so the stored counts stay as
    // they are.
    if (step != 0) {
        const AlarmWidgets::Set *pages[2] = {&internal, &external};
        const int blocks[2] = {intTemp, extTemp};
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < 4; ++k) {
                const int delayAt = blocks[c] + ch::alarmDelay + 2 * k;
                const int totalAt = blocks[c] + ch::alarmTotal + 2 * k;
                SetU16(delayAt, TabFill::KeptCount(pages[c]->delay[k], U16(delayAt), step));
                SetU16(totalAt, TabFill::KeptCount(pages[c]->total[k], U16(totalAt), step));
            }
    }
    // Held in seconds, not samples, hence outside the interval checks.
    SetU32(startDelay, TabFill::KeptSeconds(ui->m_dateTimeEditConfStartDelay, U32(startDelay)));
    // Guards the division below. It drops the remainder: 1000 seconds at a 300-second interval
    // become 3 samples.
    if (step != 0) {
        const qint64 duration = TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay);
        SetU32(stopDelay, TabFill::Kept(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), quint32(duration / step), step));
    }

    // The logger ignores the seconds of its timers.
    if (TabFill::WriteClock(&Vexlo, startTime, ui->m_dateTimeEditConfStartTime))
        SetU8(startTime + 6, 0);
    // The seconds byte sits at offset 6 of the clock field and is cleared only when WriteClock
    // reports true.
    if (TabFill::WriteClock(&Vexlo, stopTime, ui->m_dateTimeEditConfStopTime))
        SetU8(stopTime + 6, 0);

    SetS16(startTempDelay, qint16(TabFill::ReadStartStopOptions(ui, this, U32(status), S16(startTempDelay))));
    // Goes back to hundredths of a degree Celsius whatever the displayed unit: 77.9 °F is stored
    // as 2550.
    SetS16(startTemp, TabFill::Kept(ui->m_spinBoxConfStartTemp, S16(startTemp),
                                    HeaderEncode::Temperature(ui->m_spinBoxConfStartTemp->value(), celsius)));
}
