// q4Lcd driver: the configuration tab and status controls filled from the header,
// the tab encoded into the header, and the tab's links to the logger's
// calibration document and quality report on the maker's server.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/alarmwidgets.h"
#include "loggers/common/documentlinks.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggercalibration.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/tabfill.h"
#include "platform/opener.h"
#include "shared/apphost.h"
#include "shared/mainwindowlink.h"
#include "shared/serverrequests.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QRegularExpression>

#include <limits>

namespace {

// Moves the configuration between the header and the tab's controls, and builds the links to the
// calibration and quality documents. UpdateControls fills the controls and marks each editable one
// with the raw header value behind it; PopulateLogFromControls later hands those controls and the
// current header values to the Kept helpers, so that an untouched field need not be re-encoded
// from its displayed form. Both directions share the header Vexlo and m_durationText.
// UpdateControls ends up calling UpdateCalCertLink, which also writes to the header.
constexpr quint16 kLcdMenuFirmware = 0x0403;  // first firmware with the LCD menu
// The limit itself counts as low: 269 blocks configuring, 270 does not.
constexpr int kLowBattery = 269;              // hundredths of a volt

// Battery picture thresholds, hundredths of a volt.
constexpr int kBatteryPictures[4] = {290, 280, 270, 260};

using TabFill::SetTabEnabled;

}  // namespace

// Fills the tab from the header and also copies serial and model into the record. The order
// matters: ranges are set before values, and the options before the buttons and links that read
// them back.
void Cq4Lcd::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace q4LcdHeader;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    // Hundredths of a degree Celsius to the display unit: 3200 gives 32.0, or 89.6 in Fahrenheit.
    auto shown = [celsius](qint16 hundredths) {
        const double c = hundredths / 100.0;
        return celsius ? c : c * 9.0 / 5.0 + 32.0;
    };
    const QString model = Text(strModel, strModelLength);
    const bool wideRange = WideRangeModel(model);
    const quint16 tripsUsed = U16(currentTrip);
    const quint16 tripsMax = U16(maxTrip);
    // A maximum of 0xFFFF means no trip limit.
    const bool tripsLeft = tripsMax == 0xFFFF || tripsUsed < tripsMax;
    const quint32 flags = U32(status);
    const quint16 alarms = U16(alarmFlags);
    const qint32 step = qint32(U32(interval));

    // Provisional: the action is set again below, once the state of the Configure button is known.
    ui->m_actionProgramLogger->setEnabled(tripsLeft);

    // The bounds are the same temperatures in either unit: -100 °C is -148 °F and 80 °C is 176 °F.
    // The narrow lower bound needs no conversion, as -40 is equal on both scales.
    const int low = wideRange ? (celsius ? -100 : -148) : -40;
    const int high = celsius ? 80 : 176;
    const AlarmWidgets::Set alarmSet = AlarmWidgets::IntTemp(ui);
    QSlider *const *sliders = alarmSet.slider;
    QDoubleSpinBox *const *limits = alarmSet.limit;
    for (int k = 0; k < 4; ++k) {
        // Qt clamps a value to the current range, so the range must be in place before the limits
        // are shown below.
        sliders[k]->setRange(low, high);
        limits[k]->setRange(low, high);
    }

    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntTemp, flags & StatusIntTemp);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntHum, flags & StatusHumidity);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, flags & StatusExtTemp);
    ui->m_labelConfDurationMax->setText(CalculateDurationMax(step, logger->channelCount));
    // indexOf gives -1 when the page is not in the tab widget; the title is then left alone.
    const int intTab = ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntTemp);
    if (intTab >= 0)
        ui->m_tabWidgetAlarm->setTabText(intTab, tr("Int. Temp."));

    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    ui->m_checkBoxConfManualRestartEnable->setEnabled(true);
    ui->m_checkBoxConfStopButtonEnable->setEnabled(true);
    ui->m_checkBoxConfLedOnDemand->setEnabled(true);
    ui->m_checkBoxConfLoopMode->hide();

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
        // The mark is the bit shifted down to 0 or 1, not the mask value.
        TabFill::MarkShown(enables[k], (alarms >> k) & 1u);
        // The four levels lie in consecutive 16-bit words, hence the step of two bytes.
        const qint16 limit = S16(alarmLimit + 2 * k);
        TabFill::ShowAlarmLimit(limits[k], sliders[k], shown(limit), limit);
        TabFill::ShowCount(delays[k], U16(alarmDelay + 2 * k), U32(interval));
        TabFill::ShowCount(totals[k], U16(alarmTotal + 2 * k), U32(interval));
    }

    TabFill::ShowStartStopOptions(ui, flags);
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(alarms & (1u << 5));
    TabFill::MarkShown(ui->m_checkBoxConfStatementOfAccuracy, (alarms >> 5) & 1u);
    ui->m_checkBoxConfManualResetAlarms->hide();

    TabFill::ShowStartDelay(ui->m_dateTimeEditConfStartDelay, U32(startDelay));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartDelay, U32(startDelay));

    // Both words are unsigned 32-bit: the product needs 64 bits.
    const qint64 duration = HeaderEncode::CountSeconds(U32(stopDelay), U32(interval));
    m_durationText = ConfiguredDurationText();
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, duration);
    // The displayed duration depends on the count and on the interval, so both are marked.
    // PopulateLogFromControls asks about the same pair, with the new interval.
    TabFill::MarkShown(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), U32(interval));

    TabFill::ShowInterval(ui->m_dateTimeEditConfInterval, U32(interval));
    TabFill::MarkShown(ui->m_dateTimeEditConfInterval, U32(interval));
    TabFill::ShowClock(ui->m_dateTimeEditConfStartTime, LoggerClock::WallTime(Clock(startTime)));
    TabFill::ShowClock(ui->m_dateTimeEditConfStopTime, LoggerClock::WallTime(Clock(stopTime)));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(TabFill::MinutesValue(S16(startTempDelay)));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartTempDelay, S16(startTempDelay));

    // The lower bound stays at -40 for the wide-range model too, unlike the alarm limits.
    ui->m_spinBoxConfStartTemp->setRange(-40, high);
    ui->m_spinBoxConfStartTemp->setValue(shown(S16(startTemp)));
    // The mark holds the header's own word, not the value the control may have clamped.
    TabFill::MarkShown(ui->m_spinBoxConfStartTemp, S16(startTemp));

    const quint16 used = U16(nbRecord);
    TabFill::ShowMemoryUse(ui->m_progressBarMem, ui->m_labelProgressBar, used, U16(nbRecordMax),
                           TabFill::NoCapacity::LabelOnly);

    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDate, TabFill::CalibrationDateAt(Vexlo, calDate));
    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDue, TabFill::CalibrationDateAt(Vexlo, calDue));

    const int battery = U16(vBatt);
    ui->m_labelBatt->setStyleSheet(TabFill::BatteryStyle(battery, kBatteryPictures));
    ui->m_labelBatt->show();

    // Reads the checkboxes back, so it must follow ShowStartStopOptions.
    const bool startOption = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked()
        || ui->m_checkBoxConfStartTemp->isChecked();
    // The checks go by priority: a low battery hides the trip message, and the start option counts
    // only when battery and trips both allow configuring.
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
    // isEnabled() is also false while a parent widget is disabled, and the start/stop button and
    // the menu action then follow.
    const bool configurable = ui->m_pushButtonConfigureLogger->isEnabled();
    ui->m_pushButtonStartStopLogger->setEnabled(configurable);
    ui->m_actionProgramLogger->setEnabled(configurable && tripsLeft);

    if (settings.modeDeviceEditEnable != 0) {
        ui->m_lineEditConfCurrentTrip->setText(QStringLiteral("%1").arg(tripsUsed));
        ui->m_lineEditConfMaxTrip->setText(QStringLiteral("%1").arg(tripsMax));
    }

    // Must come after the statement checkbox has been set from the header: the call reads that box
    // and writes its state back to bit 5 of the alarm flags.
    UpdateCalCertLink(ui, logger);

    // The password is applied only when the application object exists and knows at least one
    // logger.
    const CAppHost *app = App();
    if (app && app->LoggerCount() > 0)
        TabFill::ApplyPassword(TabFill::PasswordWidgetsOf(ui), logger->password);

    // The minimum field doubles as a mark: the two calibration actions are visible only while it
    // holds ServiceValue.
    const bool serviceHeader = S16(minValue) == LoggerCalibration::ServiceValue;
    ui->m_actionGetCalibrationFromCloud->setVisible(serviceHeader);
    ui->m_actionOpenCalibrationFile->setVisible(serviceHeader);

    const bool stored = U32(reassessmentFlags) & flagReassessmentEnable;
    // Stored positions count from the whole recording's first record. RangeRecordCount and
    // RangeBase therefore give the whole recording's length and start, even while a range narrows
    // the header.
    const TabFill::StoredRange range{stored, U16(reassessmentStart), U16(reassessmentEnd), quint16(RangeRecordCount()),
                                     RangeBase(*logger)};
    TabFill::ShowReassessmentRange(TabFill::ReassessmentWidgets(ui), range, *logger, Window());

    ui->m_lineEditAddEditText2Graph->setText(m_noteText);
    // Major and minor version form one comparable number: 4.3 gives 0x0403 and passes, 4.2 gives
    // 0x0402 and does not, 5.0 gives 0x0500 and passes.
    if ((quint16(U8(fwMajor)) << 8 | U8(fwMinor)) >= kLcdMenuFirmware)
        ui->m_pushButtonConfLcdMenu->show();
}

// Encodes the tab into the header. It relies on the marks UpdateControls left on the controls, and
// the interval has to be settled before the alarm and stop counts, which are expressed in it.
void Cq4Lcd::PopulateLogFromControls(Ui::MainWindow *ui, int)
{
    using namespace q4LcdHeader;
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;

    SetIdentityText(IdentityField::Model, ui->m_lineEditConfDeviceName->text());
    SetIdentityText(IdentityField::Serial, ui->m_lineEditConfDeviceSerial->text());
    SetIdentityText(IdentityField::Description, ui->m_lineEditConfDeviceDescription->text());

    // All four arrays run HH, H, L, LL. The index is also the alarm's bit number and the position
    // of its 16-bit words, so the order must not change.
    const QCheckBox *enables[4] = {ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H,
                                   ui->m_checkBoxConfAlarm_IT_L, ui->m_checkBoxConfAlarm_IT_LL};
    const QDoubleSpinBox *limits[4] = {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H,
                                       ui->m_spinBoxConfAlarm_IT_L, ui->m_spinBoxConfAlarm_IT_LL};
    const QDateTimeEdit *delays[4] = {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
                                      ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL};
    const QDateTimeEdit *totals[4] = {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
                                      ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL};
    // Changes gather in this copy and are written once at the end, after the statement bit. Bits
    // that belong to no control here, such as 0x0080, carry over.
    quint16 alarms = U16(alarmFlags);
    for (int k = 0; k < 4; ++k) {
        alarms = TabFill::KeptBits(enables[k], alarms, quint16(1u << k), enables[k]->isChecked());
        const int at = alarmLimit + 2 * k;
        // The stored word is passed next to the re-encoded one, as the way through the display
        // unit can round.
        SetS16(at, TabFill::AlarmLimit(limits[k], S16(at), EncodeTemperature(limits[k]->value(), celsius)));
    }

    const quint32 step = TabFill::KeptSeconds(ui->m_dateTimeEditConfInterval, U32(interval));
    SetU32(interval, step);
    if (step != 0) {
        for (int k = 0; k < 4; ++k) {
            SetU16(alarmDelay + 2 * k, TabFill::KeptCount(delays[k], U16(alarmDelay + 2 * k), step));
            SetU16(alarmTotal + 2 * k, TabFill::KeptCount(totals[k], U16(alarmTotal + 2 * k), step));
        }
    }
    // A delay in seconds does not depend on the interval, so it is written even when the interval
    // is zero.
    SetU32(startDelay, TabFill::KeptSeconds(ui->m_dateTimeEditConfStartDelay, U32(startDelay)));

    // With a zero interval the stop count and the duration text stay as they were; the division
    // below would otherwise be by zero.
    if (step != 0) {
        const qint64 duration = TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay);
        // Asked with the new interval, because an old count would stand for another duration. If
        // 6000 seconds are re-encoded at an interval of 120, the count becomes 50.
        const bool kept = TabFill::Untouched(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), step);
        if (!kept)
            SetU32(stopDelay, quint32(duration / step));
        // A kept count is turned back into seconds; otherwise the entered duration is shown, even
        // where the division dropped a remainder. 6059 seconds at 60 store 100, yet the text is
        // built from 6059.
        m_durationText = DurationText(kept ? HeaderEncode::CountSeconds(U32(stopDelay), quint32(step)) : duration);
    }

    TabFill::WriteClock(&Vexlo, startTime, ui->m_dateTimeEditConfStartTime);
    TabFill::WriteClock(&Vexlo, stopTime, ui->m_dateTimeEditConfStopTime);

    // The result is narrowed to the header's signed 16-bit field.
    SetS16(startTempDelay, qint16(TabFill::ReadStartStopOptions(ui, this, U32(status), S16(startTempDelay))));

    SetS16(startTemp, TabFill::Kept(ui->m_spinBoxConfStartTemp, S16(startTemp),
                                    EncodeTemperature(ui->m_spinBoxConfStartTemp->value(), celsius)));

    TabFill::WriteCalibrationDate(&Vexlo, calDate, ui->m_dateEditConfCalDate);
    TabFill::WriteCalibrationDate(&Vexlo, calDue, ui->m_dateEditConfCalDue);

    alarms = TabFill::KeptBits(ui->m_checkBoxConfStatementOfAccuracy, alarms, quint16(1u << 5),
                               ui->m_checkBoxConfStatementOfAccuracy->isChecked());
    // Written last, so the four alarm bits and the statement bit reach the header together.
    SetU16(alarmFlags, alarms);
}

// --- links to the calibration document and the quality report ---

namespace {

using DocumentLinks::DocumentUrl;
using DocumentLinks::LinkableSerial;
using TabFill::ShowLink;

// An empty URL with an empty text stands for "no document".
void ShowNoLink(QLabel *label)
{
    ShowLink(label, QUrl(), QString());
}

// Accepts either letter case: 'A' and 'a' give 10. A character that is no hex digit gives 0.
int HexDigit(QChar c)
{
    bool ok = false;
    const int v = QString(c).toInt(&ok, 16);
    return ok ? v : 0;
}

}  // namespace

// Picks the document by the statement checkbox: the calibration report when clear, the statement
// of accuracy when set. Besides the label it updates the record's serial and model and bit 5 of
// the header's alarm flags.
void Cq4Lcd::UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace q4LcdHeader;
    const QString serial = Text(strSerial, strSerialLength);
    logger->reportSerialNumber = serial;
    logger->modelName = Text(strModel, strModelLength);
    const bool statement = ui->m_checkBoxConfStatementOfAccuracy->isChecked();
    SetU16(alarmFlags, TabFill::KeptBits(ui->m_checkBoxConfStatementOfAccuracy, quint16(U16(alarmFlags)),
                                         quint16(1u << 5), statement));

    const CAppHost *app = App();
    if (!statement) {
        // The calibration report is named after the serial, so a serial that cannot be linked
        // leaves no link at all. The statement below has a general document to fall back on.
        if (!LinkableSerial(serial)) {
            ShowNoLink(ui->m_labelCalCert);
            return;
        }
        ShowLink(ui->m_labelCalCert,
                 DocumentUrl(app, QStringLiteral("/Vexlo/calCert/CalCert_%1_Latest.pdf").arg(serial)),
                 tr("Calibration Report"));
        return;
    }
    const QString model = logger->modelName;
    bool ok = false;
    // Third and fourth characters read as one hex number: a serial starting "XQ87" gives 0x87, the
    // lowest that gets its own statement. A serial too short or not hexadecimal there falls back
    // to the general one.
    const qint64 index = serial.mid(2, 2).toLongLong(&ok, 16);
    const bool perSerial = (model == QLatin1String("q4Lcd") || model == QLatin1String("d4UveRo")
                            || model == QLatin1String("Pexa"))
        && serial.startsWith(QLatin1String("XQ")) && ok && index >= 0x87 && LinkableSerial(serial);
    QString path = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
    if (perSerial) {
        // The third character counts years from 2010: '8' gives 2018. The condition above admits 8
        // to F here, so the years run from 2018 to 2025.
        const int year = 2010 + (serial.size() > 2 ? HexDigit(serial.at(2)) : 0);
        path = QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_%2.pdf").arg(year, 4, 10, QLatin1Char('0')).arg(serial);
    }
    ShowLink(ui->m_labelCalCert, DocumentUrl(app, path), tr("Statement of Accuracy"));
}

// Two serials are at work: the header's gives the year folder, while the record's own serialNumber
// names the file and decides whether there is a link.
void Cq4Lcd::UpdateQualityReportLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    using namespace q4LcdHeader;
    const QString serial = Text(strSerial, strSerialLength);
    logger->reportSerialNumber = serial;
    logger->modelName = Text(strModel, strModelLength);
    const QString own = logger->serialNumber;
    if (!LinkableSerial(own)) {
        ShowNoLink(ui->m_labelQualityReport);
        return;
    }
    // Stays 2018 for a serial shorter than three characters or a third character outside the
    // letters below.
    int year = 2018;
    if (serial.size() > 2) {
        static const QString letters = QStringLiteral("9ABCDEF");
        // The position is the offset from 2019: '9' gives 2019, 'A' 2020, 'F' 2025. The search is
        // case-sensitive, so 'a' stays at 2018, unlike in HexDigit.
        const int at = letters.indexOf(serial.at(2));
        if (at >= 0)
            year = 2019 + at;
    }
    ShowLink(ui->m_labelQualityReport,
             DocumentUrl(App(), QStringLiteral("/Vexlo/%1/QualityReport_%2.pdf").arg(year).arg(own)),
             tr("Quality Report"));
}
