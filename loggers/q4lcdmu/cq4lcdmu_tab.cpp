// q4LcdMu driver: the configuration tab and status controls filled from the header,
// with the calibration link and dates, and the tab encoded into the header.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/alarmwidgets.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggercalibration.h"
#include "loggers/common/recordingclock.h"
#include "loggers/common/tabfill.h"
#include "platform/opener.h"
#include "platform/plaintext.h"
#include "shared/apphost.h"
#include "shared/mainwindowlink.h"
#include "ui_mainwindow.h"

#include <QDebug>

using namespace q4LcdMuHeader;

namespace {

// Both ends are whole degrees Celsius. UpdateControls converts them when the display unit is
// Fahrenheit, so values entered here stay in Celsius.
struct ModelRange {
    int low;
    int high;
};

// Alarm ranges of the temperature sliders by model class, degrees Celsius.
ModelRange AlarmRange(const QString &model)
{
    // The tests run from top to bottom and the first match wins. The first three look anywhere in
    // the name and the fourth only at its end: a name that contains "LcdMuEL" and ends in "T1"
    // gets -90 to 40, not -40 to 130. A name that matches nothing, an empty one included, falls
    // through to -40 to 80.
    auto ends = [&model](const char *tail) { return model.endsWith(QLatin1String(tail)); };
    if (model.contains(QLatin1String("LcdMuEL")) || model.contains(QLatin1String("LcdMuEC")))
        return {-90, 40};
    if (model.contains(QLatin1String("LcdMuC")) || model.contains(QLatin1String("Pexa-D")))
        return {-200, 130};
    if (model.contains(QLatin1String("tarvi TC")) || model.contains(QLatin1String("tarvi TB")))
        return {-200, 200};
    if (ends("LcdMuE") || ends("TE") || ends("T1"))
        return {-40, 130};
    return {-40, 80};
}

// What an offset box is shown from: the channel's offset in use (its flag
// and the bits of c0), 0 for none. The humidity block has an offset only
// while the logger has a humidity channel.
qint64 OffsetSource(const QByteArray &header, int block)
{
    if (block == intHum && !(HeaderFields::U32(header, status) & StatusHumidity))
        return 0;
    // Without the user offset flag, c0 may belong to a calibration polynomial, so it is not
    // reported as an offset.
    if (!(HeaderFields::U16(header, block + alarmFlags) & AlarmUserOffset))
        return 0;
    // Bit 32 keeps an offset in use apart from "none" even when the bits of c0 are all zero. An
    // offset of 1.0 has the float bits 0x3F800000 and gives 0x13F800000; an offset of 0.0 with its
    // flag set gives 0x100000000, not 0.
    return qint64(1) << 32 | HeaderFields::U32(header, block + calibCoef);
}

// Battery picture thresholds, hundredths of a volt.
constexpr int kBatteryPictures[4] = {290, 270, 250, 230};

using TabFill::SetTabEnabled;

}  // namespace

// Fills the tab from the header and marks the editable controls with the raw header values they
// were filled from. PopulateLogFromControls hands the header's values to the matching TabFill
// helpers, so a control added here needs its mark, and its encoding there has to use the same raw
// value.
void Cq4LcdMu::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;
    // The header keeps temperatures in hundredths of a degree Celsius: 2550 is shown as 25.5, or
    // as 77.9 in Fahrenheit. Humidities must not pass through here, as they have no second unit.
    auto shown = [celsius](qint16 hundredths) {
        const double c = hundredths / 100.0;
        return celsius ? c : c * 9.0 / 5.0 + 32.0;
    };
    const int version = HeaderVersion();
    const quint32 flags = U32(status);
    const quint32 mode = U32(status2);
    const quint16 kind = U16(intTemp + sensorKind);

    ui->m_labelPassword->show();
    ui->m_lineEditConfPassword->show();
    ui->m_pushButtonConfPassword->show();
    // The header keeps its interval until the user edits the editor.
    const qint32 step = qint32(LoggerInterval(U32(interval)));
    if (version >= 0x0118 || version == 0x0101)
        ui->m_pushButtonConfLcdMenu->show();
    ui->m_checkBoxConfLcdAlwaysOn->setVisible(logger->firmwareVersion >= 0x0507);

    const QString model = Text(strModel, strModelLength);
    const ModelRange alarm = AlarmRange(model);
    // The ends are rounded to whole degrees after the conversion: -90 to 40 becomes -130 to 104,
    // and -200 to 130 becomes -328 to 266.
    const int low = celsius ? alarm.low : qRound(alarm.low * 9.0 / 5.0 + 32.0);
    const int high = celsius ? alarm.high : qRound(alarm.high * 9.0 / 5.0 + 32.0);
    const AlarmWidgets::Set temp = AlarmWidgets::IntTemp(ui);
    const AlarmWidgets::Set hum = AlarmWidgets::Hum(ui);
    // The ranges have to be set before showPage fills in the limits. Qt's sliders and spin boxes
    // clamp a value to the range they have at that moment, so the range of the logger shown before
    // could cut off this one's limits.
    for (int k = 0; k < 4; ++k) {
        temp.slider[k]->setRange(low, high);
        temp.limit[k]->setRange(low, high);
        hum.slider[k]->setRange(0, 100);
        hum.limit[k]->setRange(0, 100);
    }

    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntTemp,
                  (flags & (StatusIntTemp | StatusHumidity)) || (kind & SensorExtProbe));
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntHum, flags & StatusHumidity);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, (flags & StatusExtTemp) || (kind & SensorExtProbe));
    // This is a reference to the record's model name, which is overwritten with the header's model
    // further down. The probe test has to be finished before that, and the variable reads as the
    // new name afterwards.
    const QString &recordModel = logger->modelName;
    bool probeModel = false;
    for (const char *tail : {"E", "ET", "T1", "EL", "EC", "MuC", "-D", "tarvi TC", "tarvi TB"})
        probeModel = probeModel || recordModel.endsWith(QLatin1String(tail));
    // indexOf gives -1 for a page that is not in the tab widget, hence the two checks before the
    // index is used.
    const int intTab = ui->m_tabWidgetAlarm->indexOf(ui->m_tabIntTemp);
    const int extTab = ui->m_tabWidgetAlarm->indexOf(ui->m_tabExtTemp);
    // Hidden, not removed: the next logger of another model gets the page back.
    if (extTab >= 0)
        ui->m_tabWidgetAlarm->setTabVisible(extTab, !probeModel);
    if (intTab >= 0)
        ui->m_tabWidgetAlarm->setTabText(intTab, probeModel ? tr("Ext. Temp.") : tr("Int. Temp."));

    ui->m_labelConfDurationMax->setText(CalculateDurationMax(step, logger->channelCount));
    ui->m_checkBoxConfStartDelay->setEnabled(true);
    ui->m_dateTimeEditConfStartDelay->setEnabled(true);
    // Not the final state of this box: once the trip count has been read, it is shown again for a
    // logger that allows two or more trips. The HRL box and its label are likewise hidden here and
    // decided further down.
    ui->m_checkBoxConfManualRestartEnable->hide();
    ui->m_checkBoxConfStopButtonEnable->show();
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_checkBoxConfLoopMode->setVisible(version >= 0x0508);
    ui->m_checkBoxConfHRLEnable->hide();
    ui->m_labelHRL->hide();

    const QString serial = Text(strSerial, strSerialLength);
    ui->m_lineEditConfDeviceName->setText(model);
    ui->m_lineEditConfDeviceSerial->setText(serial);
    ui->m_lineEditConfDeviceDescription->setText(Text(strDeviceDescription, strDeviceDescriptionLength));
    ui->m_lineEditConfFirmwareVersion->setText(
        HeaderText::FirmwareText(U8(fwMajor), U8(fwMinor), U8(fwRevision)));
    // The record takes over the header's serial and model here, ahead of UpdateCalCertLink, which
    // builds the certificate link from the record's model name.
    logger->reportSerialNumber = serial;
    logger->modelName = model;

    const quint16 tempFlags = U16(intTemp + alarmFlags);
    const quint16 humFlags = U16(intHum + alarmFlags);
    // Bits 0 to 3 of the enables belong to the four alarms, and each alarm's limit, delay and
    // total are 16-bit entries, so alarm k lies 2 * k bytes into each array. Limits are
    // hundredths: 5500 on the humidity page is 55 %RH. Delays and totals are sample counts, which
    // is why the interval goes along with them.
    auto showPage = [&](const AlarmWidgets::Set &page, int block, quint16 enables, bool temperature) {
        for (int k = 0; k < 4; ++k) {
            page.enable[k]->setChecked(enables & (1u << k));
            TabFill::MarkShown(page.enable[k], (enables >> k) & 1u);
            const qint16 limit = S16(block + alarmLimit + 2 * k);
            TabFill::ShowAlarmLimit(page.limit[k], page.slider[k], temperature ? shown(limit) : limit / 100.0, limit);
            const quint16 delay = U16(block + alarmDelay + 2 * k);
            const quint16 total = U16(block + alarmTotal + 2 * k);
            TabFill::ShowCount(page.delay[k], delay, step);
            TabFill::ShowCount(page.total[k], total, step);
        }
    };
    showPage(temp, intTemp, tempFlags, true);
    showPage(hum, intHum, humFlags, false);

    const quint16 tripsUsed = U16(currentTrip);
    const quint16 tripsMax = U16(maxTrip);
    // Each option box with the header bit it shows ("LCD always on" is ticked
    // while its bit is clear).
    struct OptionBox {
        // The bit and the tick are kept apart for the inverted option: with LcdNotAlwaysOn set,
        // bit is true and ticked is false. The tick goes to the box, the bit to its mark.
        QCheckBox *box;
        bool bit;
        bool ticked;
    };
    const bool lcdNotAlwaysOn = U16(lcdMenu) & LcdNotAlwaysOn;
    const OptionBox optionBoxes[] = {
        {ui->m_checkBoxConfLoopMode, bool(mode & loopMode), bool(mode & loopMode)},
        {ui->m_checkBoxConfLcdAlwaysOn, lcdNotAlwaysOn, !lcdNotAlwaysOn},
        {ui->m_checkBoxConfManualRestartEnable, bool(flags & StatusManualRestart), bool(flags & StatusManualRestart)},
        {ui->m_checkBoxConfStatementOfAccuracy, bool(tempFlags & AlarmStatement), bool(tempFlags & AlarmStatement)},
        {ui->m_checkBoxConfHRLEnable, bool(mode & modeHRL), bool(mode & modeHRL)}};
    TabFill::ShowStartStopOptions(ui, flags);
    for (const OptionBox &option : optionBoxes)
        option.box->setChecked(option.ticked);
    ui->m_checkBoxConfManualRestartEnable->setVisible(tripsMax >= 2);
    ui->m_checkBoxConfHRLEnable->setVisible(settings.modeHRLEnable != 0);
    // The label follows the tick, so this has to come after the loop that sets the boxes.
    ui->m_labelHRL->setVisible(ui->m_checkBoxConfHRLEnable->isChecked());
    ui->m_checkBoxConfManualRestartEnable->setEnabled(!(mode & modeHRL));
    // HRL mode rules out a manual restart, so the box is disabled and cleared whatever the
    // header's restart bit says.
    if (mode & modeHRL)
        ui->m_checkBoxConfManualRestartEnable->setChecked(false);
    // The marks carry the header's bit, not the tick. With modeHRL and StatusManualRestart both
    // set, the restart box stands unticked but is marked with a set bit.
    for (const OptionBox &option : optionBoxes)
        TabFill::MarkShown(option.box, option.bit);

    TabFill::ShowStartDelay(ui->m_dateTimeEditConfStartDelay, U32(startDelay));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartDelay, U32(startDelay));

    // The configured stop delay in seconds, as the reports print it. Without a
    // channel there is none to show; the header keeps its own.
    m_durationText = ConfiguredDurationText(logger->channelCount);
    qint64 duration = 0;
    // The stop delay is a count over all channels, so the channel count is needed to turn it into
    // time: 120 records of 2 channels at 60 s are 3600 s.
    if (logger->channelCount != 0)
        duration = HeaderEncode::CountSeconds(U32(stopDelay), quint32(step), logger->channelCount);
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, duration);
    // The step is part of the mark because the same duration is a different count at another
    // interval: 3600 s is 60 records per channel at 60 s, but 120 at 30 s.
    TabFill::MarkShown(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), step);

    TabFill::ShowInterval(ui->m_dateTimeEditConfInterval, LoggerInterval(U32(interval)));
    TabFill::MarkShown(ui->m_dateTimeEditConfInterval, U32(interval));
    TabFill::ShowClock(ui->m_dateTimeEditConfStartTime, LoggerClock::WallTime(Clock(startTime)));
    TabFill::ShowClock(ui->m_dateTimeEditConfStopTime, LoggerClock::WallTime(Clock(stopTime)));
    ui->m_dateTimeEditConfStartTempDelay->setDateTime(TabFill::MinutesValue(S16(startTempDelay)));
    TabFill::MarkShown(ui->m_dateTimeEditConfStartTempDelay, S16(startTempDelay));
    // Both ranges are the same span, as -40 is equal in both units and 80 °C is 176 °F. The range
    // comes before the value, which would otherwise be clamped to the old one.
    ui->m_spinBoxConfStartTemp->setRange(-40, celsius ? 80 : 176);
    ui->m_spinBoxConfStartTemp->setValue(shown(S16(startTemp)));
    TabFill::MarkShown(ui->m_spinBoxConfStartTemp, S16(startTemp));

    const quint16 used = U16(nbRecord);
    TabFill::ShowMemoryUse(ui->m_progressBarMem, ui->m_labelProgressBar, used, U16(nbRecordMax),
                           TabFill::NoCapacity::KeepLabel);
    ui->m_lineEditConfCurrentTrip->setText(QString::number(tripsUsed));
    if (settings.modeDeviceEditEnable != 0)
        ui->m_lineEditConfMaxTrip->setText(QString::number(tripsMax));
    ui->m_tableWidgetCalRepLoggerList->setVisible(logger->showChannel1);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(logger->showChannel2);

    // This call also writes the statement of accuracy bit into the header from its box. It must
    // stay behind the loops that tick and mark that box, or the state left by the logger shown
    // before could be taken for this one's.
    UpdateCalCertLink(ui, logger);

    const int volts = U16(vBatt);
    ui->m_labelBatt->show();
    ui->m_labelBatt->setStyleSheet(TabFill::BatteryStyle(volts, kBatteryPictures));
    if (logger->firmwareVersion >= 0x0600) {
        ui->m_pushButtonSensor->show();
        ui->m_pushButtonSensor->setToolTip(PlainText::ToolTip(GetSensorInfo()));
    } else {
        ui->m_pushButtonSensor->hide();
    }

    const bool startOption = ui->m_checkBoxConfStartTime->isChecked() || ui->m_checkBoxConfStartDelay->isChecked()
                             || ui->m_checkBoxConfStartTemp->isChecked();
    bool enabled = false;
    // The battery value is in hundredths of a volt, so 2.49 V blocks the logger and 2.50 V does
    // not. A low battery is reported ahead of used-up trips, and only when neither applies does
    // the choice of a start option decide.
    if (volts <= 249) {
        ui->m_pushButtonConfigureLogger->setText(tr("Low Batt."));
    } else if (tripsUsed >= tripsMax) {
        ui->m_pushButtonConfigureLogger->setText(tr("No more trip available."));
    } else {
        ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
        enabled = startOption;
    }
    ui->m_pushButtonConfigureLogger->setEnabled(enabled);
    ui->m_pushButtonStartStopLogger->setEnabled(enabled);
    ui->m_actionProgramLogger->setEnabled(enabled && (tripsMax == 0xFFFF || tripsUsed < tripsMax));

    const CAppHost *app = App();
    if (app && app->LoggerCount() > 0)
        TabFill::ApplyPassword(TabFill::PasswordWidgetsOf(ui), logger->password);

    // A service header is recognised by the special value in the temperature minimum; only then
    // are the two actions for fetching a calibration offered.
    const bool serviceHeader = S16(intTemp + minValue) == LoggerCalibration::ServiceValue;
    ui->m_actionGetCalibrationFromCloud->setVisible(serviceHeader);
    ui->m_actionOpenCalibrationFile->setVisible(serviceHeader);

    // The user offsets of this record, 0 for a channel without one: never the
    // offset of the logger shown before.
    auto showOffset = [this](QDoubleSpinBox *box, int block) {
        // The source is taken from the header once and serves both as the test for an offset and
        // as the mark. encodeOffset later compares the box against the same OffsetSource value.
        const qint64 source = OffsetSource(Vexlo, block);
        box->setValue(source != 0 ? double(F32(block + calibCoef)) : 0.0);
        TabFill::MarkShown(box, source);
    };
    showOffset(ui->m_spinBoxConfOffsetTemp, intTemp);
    showOffset(ui->m_spinBoxConfOffsetHum, intHum);

    const bool stored = mode & flagReassessmentEnable;
    qDebug().noquote() << QString::asprintf("====> Vexlo.status2.bits.flagReassessmentEnable=%d Vexlo.reassessmentStart=%d",
                                            stored ? 1 : 0, U16(reassessmentStart));
    const TabFill::StoredRange range{stored, U16(reassessmentStart), U16(reassessmentEnd), quint16(RangeRecordCount()),
                                     RangeBase(*logger)};
    TabFill::ShowReassessmentRange(TabFill::ReassessmentWidgets(ui), range, *logger, Window());
    ui->m_lineEditAddEditText2Graph->setText(m_noteText);
}

// Refreshes the certificate link and the two calibration dates. It also changes the header: the
// statement of accuracy bit is brought in line with its box. The serial is read anew from the
// header, while the model is taken from the record as it stands.
void Cq4LcdMu::UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger)
{
    logger->reportSerialNumber = Text(strSerial, strSerialLength);
    SetU16(intTemp + alarmFlags,
           TabFill::KeptBits(ui->m_checkBoxConfStatementOfAccuracy, quint16(U16(intTemp + alarmFlags)), AlarmStatement,
                             ui->m_checkBoxConfStatementOfAccuracy->isChecked()));
    QLabel *label = ui->m_labelCalCert;
    label->show();
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // Links open through the program's one opener, in the external browser.
    label->setOpenExternalLinks(false);
    // The property on the label records that the handler is connected. This method runs for every
    // refresh of the tab, and without the check each run would add another connection, so that one
    // click opened the link several times.
    if (!label->property("q4LcdMuLinkOpener").toBool()) {
        QObject::connect(label, &QLabel::linkActivated, label, [](const QString &link) { Opener::Open(QUrl(link)); });
        label->setProperty("q4LcdMuLinkOpener", true);
    }
    label->setText(CalCertLinkText(logger->modelName, logger->reportSerialNumber));

    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDate, TabFill::CalibrationDateAt(Vexlo, calDate));
    TabFill::ShowCalibrationDate(ui->m_dateEditConfCalDue, TabFill::CalibrationDateAt(Vexlo, calDue));
}

// Encodes the tab into the header that is already loaded, so whatever has no control here stays as
// it was. The interval comes first because the delays, totals and the stop delay are counted with
// it, and the user offsets come last because they overrule the statement of accuracy bit.
void Cq4LcdMu::PopulateLogFromControls(Ui::MainWindow *ui, int)
{
    const settingStruct &settings = *Settings();
    const bool celsius = settings.modeCelsius;

    SetIdentityText(IdentityField::Model, ui->m_lineEditConfDeviceName->text());
    SetIdentityText(IdentityField::Serial, ui->m_lineEditConfDeviceSerial->text());
    SetIdentityText(IdentityField::Description, ui->m_lineEditConfDeviceDescription->text());

    // The delays and the stop delay count samples of the interval the tab
    // shows; the header's own stays while the interval editor is untouched.
    const quint32 held = U32(interval);
    const quint32 step = LoggerInterval(TabFill::KeptSeconds(ui->m_dateTimeEditConfInterval, held));
    // The step may differ from the held value after LoggerInterval, so it is written back only for
    // an edited interval.
    if (!TabFill::Untouched(ui->m_dateTimeEditConfInterval, held))
        SetU32(interval, step);
    // Limits in hundredths: temperatures shown in Fahrenheit are converted to
    // degrees Celsius first, humidities are taken as they are.
    auto encodePage = [this, step](const AlarmWidgets::Set &page, int block, bool celsiusValues) {
        quint16 flags = U16(block + alarmFlags);
        for (int k = 0; k < 4; ++k) {
            // The flags go through all four boxes before they are written once, which leaves the
            // other bits of the word, such as the user offset flag, unchanged.
            flags = TabFill::KeptBits(page.enable[k], flags, quint16(1u << k), page.enable[k]->isChecked());
            const int at = block + alarmLimit + 2 * k;
            SetS16(at, TabFill::AlarmLimit(page.limit[k], S16(at),
                                           HeaderEncode::Temperature(page.limit[k]->value(), celsiusValues)));
        }
        SetU16(block + alarmFlags, flags);
        // Without an interval the counts cannot be had: the header keeps its own.
        if (step == 0)
            return;
        for (int k = 0; k < 4; ++k) {
            SetU16(block + alarmDelay + 2 * k, TabFill::KeptCount(page.delay[k], U16(block + alarmDelay + 2 * k), step));
            SetU16(block + alarmTotal + 2 * k, TabFill::KeptCount(page.total[k], U16(block + alarmTotal + 2 * k), step));
        }
    };
    encodePage(AlarmWidgets::IntTemp(ui), intTemp, celsius);
    // Passing true here keeps the humidity limits out of the Fahrenheit conversion, whatever the
    // display unit.
    if (U32(status) & StatusHumidity)
        encodePage(AlarmWidgets::Hum(ui), intHum, true);

    SetU32(startDelay, TabFill::KeptSeconds(ui->m_dateTimeEditConfStartDelay, U32(startDelay)));
    // This check also guards the division by step below.
    if (step != 0) {
        // The recording duration counts the records of every channel.
        const qint64 duration = TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay);
        if (!TabFill::Untouched(ui->m_dateTimeEditConfStopDelay, U32(stopDelay), step)) {
            // Inverse of the seconds shown by UpdateControls: 2 sensors for 3600 s at 60 s give
            // 120 records. The product is formed in 64 bits, and a part of a record is dropped: 2
            // sensors for 100 s at 60 s give 3.
            SetU32(stopDelay, quint32(qint64(GetNbSensor()) * duration / step));
            m_durationText = DurationText(duration);
        }
    }

    TabFill::WriteClock(&Vexlo, startTime, ui->m_dateTimeEditConfStartTime);
    TabFill::WriteClock(&Vexlo, stopTime, ui->m_dateTimeEditConfStopTime);

    SetS16(startTempDelay, qint16(TabFill::ReadStartStopOptions(ui, this, U32(status), S16(startTempDelay))));
    // The status is read again here rather than kept from the line above, so the bits are merged
    // into the word as it stands after the start and stop options were handled.
    SetU32(status, TabFill::KeptBits(ui->m_checkBoxConfManualRestartEnable, U32(status), StatusManualRestart,
                                     ui->m_checkBoxConfManualRestartEnable->isChecked()));
    SetU32(status2, TabFill::KeptBits(ui->m_checkBoxConfLoopMode, U32(status2), loopMode,
                                      ui->m_checkBoxConfLoopMode->isChecked()));
    // Reads status2 afresh so that the loop mode bit just written survives; a copy taken before
    // both calls would undo it.
    SetU32(status2, TabFill::KeptBits(ui->m_checkBoxConfHRLEnable, U32(status2), modeHRL,
                                      ui->m_checkBoxConfHRLEnable->isChecked()));
    // The header bit means the opposite of the box, so the tick is negated: a ticked box stands
    // for a clear bit.
    SetU16(lcdMenu, TabFill::KeptBits(ui->m_checkBoxConfLcdAlwaysOn, quint16(U16(lcdMenu)), LcdNotAlwaysOn,
                                      !ui->m_checkBoxConfLcdAlwaysOn->isChecked()));
    SetU16(intTemp + alarmFlags,
           TabFill::KeptBits(ui->m_checkBoxConfStatementOfAccuracy, quint16(U16(intTemp + alarmFlags)), AlarmStatement,
                             ui->m_checkBoxConfStatementOfAccuracy->isChecked()));
    ui->m_checkBoxConfManualResetAlarms->hide();
    SetS16(startTemp, TabFill::Kept(ui->m_spinBoxConfStartTemp, S16(startTemp),
                                    HeaderEncode::Temperature(ui->m_spinBoxConfStartTemp->value(), celsius)));

    TabFill::WriteCalibrationDate(&Vexlo, calDate, ui->m_dateEditConfCalDate);
    TabFill::WriteCalibrationDate(&Vexlo, calDue, ui->m_dateEditConfCalDue);

    if (settings.modeUserOffsetEnable != 0) {
        // A user offset replaces the calibration polynomial by a constant; no
        // offset leaves only the statement of accuracy asked for. An offset
        // box the user left as it was shown keeps the logger's calibration.
        auto encodeOffset = [this](const QDoubleSpinBox *box, int block, int coefficients) {
            // Nothing written above touches the user offset flag or c0, so the source computed
            // here still equals the one marked when the tab was filled.
            if (TabFill::Untouched(box, OffsetSource(Vexlo, block)))
                return;
            const double offset = box->value();
            const quint16 flags = U16(block + alarmFlags) & ~(AlarmUserOffset | AlarmStatement | AlarmCalibrationValid);
            // An offset of 0.5 sets all three flags; 0 leaves just the statement of accuracy.
            // Either way an edited offset sets the statement, even if its box is unticked.
            SetU16(block + alarmFlags, offset == 0 ? quint16(flags | AlarmStatement)
                                                   : quint16(flags | AlarmUserOffset | AlarmStatement
                                                             | AlarmCalibrationValid));
            // Every coefficient after c0 is cleared, so no term of an earlier polynomial is left:
            // 0.5 for the temperature gives c0 = 0.5 and c1 to c6 = 0. With an offset of 0 all of
            // them become zero.
            for (int k = 0; k < coefficients; ++k)
                SetF32(block + calibCoef + 4 * k, k == 0 ? float(offset) : 0.0f);
        };
        // The temperature block holds seven 4-byte coefficients and the humidity block two; a
        // larger count would write past the coefficients into other header fields.
        encodeOffset(ui->m_spinBoxConfOffsetTemp, intTemp, 7);
        // A logger without a humidity channel has no humidity calibration.
        if (U32(status) & StatusHumidity)
            encodeOffset(ui->m_spinBoxConfOffsetHum, intHum, 2);
    }
}
