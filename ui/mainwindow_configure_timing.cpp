// Main window: configuration tab, sampling interval, alarm delays and totals,
// recording duration and the automatic start and stop times.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/tabfill.h"
#include "shared/apphelpers.h"

namespace {

// Seconds that replace an interval of zero. The slot then runs again with them and may raise them
// further, to the driver's minimum.
constexpr int kZeroIntervalSeconds = 5;
constexpr qint64 kLongestRecording = 31536000;  // 365 days
constexpr int kFutureMargin = 180;              // a past time becomes now + 3 min
// Seconds put between start and stop when the stop would otherwise not come after the start.
constexpr int kStopAfterStart = 60;
constexpr int kMessageSeconds = 10;

// An interval editor showing zero holds this moment, and five seconds is 00:00:05 of the same day.
// UTC keeps daylight saving changes out of the sums.
QDateTime DurationBase()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
}

// The nearer whole multiple of step (the upper one from the truncated midpoint
// on); false when step is 0 or value is already a non-zero multiple.
bool RoundToStep(qint64 *value, qint64 step)
{
    // A value of zero passes this test, so with a step of 10 it stays 0 but the result is still
    // true. A step of zero must leave here, because the remainder below would divide by it.
    if (step <= 0 || (*value != 0 && *value % step == 0))
        return false;
    // With step 60 the midpoint between 60 and 120 is 90, so 89 becomes 60 and 90 becomes 120.
    // With step 5 the midpoint of 5 and 10 truncates to 7, so 7 already becomes 10.
    const qint64 lower = *value - *value % step;
    const qint64 upper = lower + step;
    *value = *value < (lower + upper) / 2 ? lower : upper;
    return true;
}

}  // namespace

// The 24 delay and total slots share one pass, because a delay and its total are judged together.
// They need not say which editor was left: AdjustControls finds the edited levels itself.
void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished() { AdjustControls(); }
void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished() { AdjustControls(); }

// Brings a new interval into range, then carries it on to what depends on it: the maximum duration
// label, the alarm editors, the recording duration and the record of the tab.
void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime &value)
{
    // While the controls are being filled by code, a change is no user edit and must not set
    // m_intervalEdited or write to the record.
    if (m_updatingControls)
        return;
    // The corrections run this slot again with the corrected value.
    if (value == DurationBase() || value.date().year() < 2000) {
        ui->m_dateTimeEditConfInterval->setDateTime(DurationBase().addSecs(kZeroIntervalSeconds));
        return;
    }
    const QDateTime oneDay(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    if (value > oneDay) {
        ui->m_dateTimeEditConfInterval->setDateTime(oneDay);
        return;
    }
    // Reached only with a value that needed no range correction above. The flag tells the
    // editingFinished slot that there is something to adjust.
    m_intervalEdited = true;
    loggerStruct *logger = TabLogger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    if (!driver)
        return;
    int seconds = int(LoggerClock::DateTimeControl2Sec(value));
    const int minimum = driver->MinimumInterval(*logger);
    // A negative minimum ends the work here: label, alarm editors, recording duration and record
    // stay as they are.
    if (minimum < 0)
        return;
    // The guard keeps this correction from running the slot a second time, so seconds has to be
    // set by hand for the label below.
    if (seconds < minimum) {
        m_updatingControls = true;
        ui->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(minimum));
        m_updatingControls = false;
        seconds = minimum;
    }
    ui->m_labelConfDurationMax->setText(driver->CalculateDurationMax(seconds, logger->channelCount));
    // This reads the interval back from its editor, so it must follow the correction to the
    // minimum.
    FitAlarmDurations(*logger);
    // A new interval also resets the recording duration to the longest the capacity allows,
    // replacing what was typed there.
    on_m_pushButtonConfMax_clicked();
    // The record is looked up again because the call above ends in UpdateLogger, after which the
    // earlier pointer is not relied on.
    if ((logger = TabLogger()))
        ReadTabInto(logger);
}

// Qt also sends editingFinished when the editor merely loses the focus. The flag limits the
// adjustment to intervals that really changed.
void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
    if (!m_intervalEdited)
        return;
    m_intervalEdited = false;
    AdjustControls();
}

// The order is a contract: twelve delays, then the twelve totals in the same group and level
// order. AdjustControls pairs entry i with entry i + 12, so 5 is the Hum H delay and 17 its total.
QList<QDateTimeEdit *> MainWindow::AlarmDurationEditors() const
{
    return {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
            ui->m_timeEditConfAlarmDelayIntTempL,  ui->m_timeEditConfAlarmDelayIntTempLL,
            ui->m_timeEditConfAlarmDelayHumHH,     ui->m_timeEditConfAlarmDelayHumH,
            ui->m_timeEditConfAlarmDelayHumL,      ui->m_timeEditConfAlarmDelayHumLL,
            ui->m_timeEditConfAlarmDelayExtTempHH, ui->m_timeEditConfAlarmDelayExtTempH,
            ui->m_timeEditConfAlarmDelayExtTempL,  ui->m_timeEditConfAlarmDelayExtTempLL,
            ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
            ui->m_timeEditConfAlarmTotalIntTempL,  ui->m_timeEditConfAlarmTotalIntTempLL,
            ui->m_timeEditConfAlarmTotalHumHH,     ui->m_timeEditConfAlarmTotalHumH,
            ui->m_timeEditConfAlarmTotalHumL,      ui->m_timeEditConfAlarmTotalHumLL,
            ui->m_timeEditConfAlarmTotalExtTempHH, ui->m_timeEditConfAlarmTotalExtTempH,
            ui->m_timeEditConfAlarmTotalExtTempL,  ui->m_timeEditConfAlarmTotalExtTempLL};
}

// Asks the driver for the longest alarm duration at the interval now shown and fits every delay
// and total editor to it. Without a driver there is no limit, and the editors stay as they are.
void MainWindow::FitAlarmDurations(const loggerStruct &record)
{
    if (!record.m_driver)
        return;
    const qint64 longest = record.m_driver->LongestAlarmDuration(
        LoggerClock::DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime()));
    for (QDateTimeEdit *editor : AlarmDurationEditors())
        TabFill::FitDayDigits(editor, longest);
}

// Returns the first reason why the durations on the tab cannot be written, or an empty string when
// there is none or the record has no driver. It changes nothing, so it can be called at any time
// to test the tab.
QString MainWindow::DurationRefusal(const loggerStruct &record) const
{
    if (!record.m_driver)
        return QString();
    // A duration the user left as the tab showed it is written as the header
    // had it; one edited, or re-counted at an edited sampling rate, is written
    // as a count of samples and must fit the field.
    const bool intervalEdited = !TabFill::AsShown(ui->m_dateTimeEditConfInterval);
    const qint64 step = LoggerClock::DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime());
    const qint64 longest = record.m_driver->LongestAlarmDuration(step);
    for (const QDateTimeEdit *editor : AlarmDurationEditors()) {
        // The pages a family does not offer are not read back.
        if (!editor->isEnabled() || (!intervalEdited && TabFill::AsShown(editor)))
            continue;
        // This comes before the editor's value is read, because such a duration exists only as the
        // special value text. The message quotes that text for the same reason.
        if (TabFill::DurationBeyondEditor(editor))
            return tr("An alarm delay or total of %1 cannot be kept at the sampling rate %2: type a shorter one. "
                      "Nothing was written.")
                .arg(editor->specialValueText(), AppHelpers::DurationText(step));
        const qint64 seconds = LoggerClock::DateTimeControl2Sec(editor->dateTime());
        // A duration equal to the longest one is still accepted.
        if (seconds > longest)
            return tr("An alarm delay or total of %1 is longer than the logger keeps at the sampling rate %2 "
                      "(at most %3). Nothing was written.")
                .arg(AppHelpers::DurationText(seconds), AppHelpers::DurationText(step),
                     AppHelpers::DurationText(longest));
    }
    // The start delay is tested only against what its editor can hold, not against the longest
    // alarm duration.
    const QDateTimeEdit *startDelay = ui->m_dateTimeEditConfStartDelay;
    if (!TabFill::AsShown(startDelay) && TabFill::DurationBeyondEditor(startDelay))
        return tr("The start delay of %1 is longer than the editor holds: type a shorter one. Nothing was written.")
            .arg(startDelay->specialValueText());
    return QString();
}

// Rounds the edited delays and totals to the interval, keeps a level from having both at zero,
// reports what still cannot be written and then calls PopulateLogger. The setDateTime calls do not
// emit editingFinished, so the pass does not start itself again.
void MainWindow::AdjustControls()
{
    const QList<QDateTimeEdit *> editors = AlarmDurationEditors();
    QDateTimeEdit *const *delays = editors.data();
    QDateTimeEdit *const *totals = editors.data() + 12;
    const qint64 step = m_mainApp->Delay2Sec(ui->m_dateTimeEditConfInterval->dateTime());
    // Only what the user edited is adjusted: a level whose delay or total was
    // changed, every level once the interval was. A level still as the tab
    // was filled shows, and writes back, the logger's own values; showing a
    // logger (the refresh after detection) thus changes none of them.
    const bool intervalEdited = !TabFill::AsShown(ui->m_dateTimeEditConfInterval);
    // The flags are taken before any editor is set, so that the passes below follow the user's
    // edits and not their own corrections.
    bool edited[12];
    for (int i = 0; i < 12; ++i)
        edited[i] = intervalEdited || !TabFill::AsShown(delays[i]) || !TabFill::AsShown(totals[i]);
    // No level may have both a zero delay and a zero total: the total then
    // becomes one interval.
    // A duration shown as too long for its editor is left as it is: it has
    // no value to round.
    auto fillTotal = [this, step](QDateTimeEdit *delay, QDateTimeEdit *total) {
        if (TabFill::DurationBeyondEditor(delay) || TabFill::DurationBeyondEditor(total))
            return;
        // With an interval of 600 seconds, a delay and total of 0 become a delay of 0 and a total
        // of 600.
        if (m_mainApp->Delay2Sec(delay->dateTime()) == 0 && m_mainApp->Delay2Sec(total->dateTime()) == 0)
            total->setDateTime(LoggerClock::Sec2TimeControl(step));
    };
    auto round = [this, step](QDateTimeEdit *editor) {
        QDateTime value = editor->dateTime();
        if (!TabFill::DurationBeyondEditor(editor) && m_mainApp->DelayRound(&value, step))
            editor->setDateTime(value);
    };
    // Rounding can bring a delay to zero, so the pair is checked after it and not before.
    for (int i = 0; i < 12; ++i) {
        if (!edited[i])
            continue;
        round(delays[i]);
        fillTotal(delays[i], totals[i]);
    }
    // The totals are rounded in a second pass. That can bring a total to zero too, so the check
    // for a zero pair is repeated.
    for (int i = 0; i < 12; ++i) {
        if (!edited[i])
            continue;
        round(totals[i]);
        fillTotal(delays[i], totals[i]);
    }
    // The message comes after the corrections, so it concerns only what they could not settle. It
    // does not stop PopulateLogger below.
    if (const loggerStruct *logger = TabLogger())
        if (const QString refused = DurationRefusal(*logger); !refused.isEmpty())
            ShowMessage(refused, kMessageSeconds);
    PopulateLogger();
}

// Sets the recording duration to the time in which the logger's capacity fills up at the interval
// shown, and moves the stop time with it when a start time is in use.
void MainWindow::on_m_pushButtonConfMax_clicked()
{
    loggerStruct *logger = TabLogger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    if (!driver || driver->RecordCapacity() <= 0)
        return;
    const qint64 step = LoggerClock::DateTimeControl2Sec(ui->m_dateTimeEditConfInterval->dateTime());
    // The channels share the capacity: 600 seconds, 32000 records and 2 channels give 9600000
    // seconds. At 3600 seconds the result would be 57600000, which the next line cuts to 365 days.
    // Without channels the result is 0 rather than a division by zero.
    qint64 seconds = logger->channelCount > 0 ? step * driver->RecordCapacity() / logger->channelCount : 0;
    seconds = qMin(seconds, kLongestRecording);
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, seconds);
    // The guard keeps the new stop time from running its own slot, which would set the timer in
    // the driver and refresh the whole window. UpdateLogger follows once the guard is released.
    m_updatingControls = true;
    if (ui->m_checkBoxConfStartTime->isChecked())
        ui->m_dateTimeEditConfStopTime->setDateTime(ui->m_dateTimeEditConfStartTime->dateTime().addSecs(seconds));
    m_updatingControls = false;
    UpdateLogger();
}

void MainWindow::on_m_pushButtonConfMaxUnder_clicked()
{
    on_m_pushButtonConfMax_clicked();
}

void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
    // A duration shown as too long for the editor has no value to round.
    if (TabFill::DurationBeyondEditor(ui->m_dateTimeEditConfStopDelay))
        return;
    // The recording duration must be a whole number of intervals: at 600 seconds, 1000 becomes
    // 1200. RoundToStep returns false for an interval of zero, and the editor then keeps its
    // value.
    qint64 seconds = TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay);
    const int step = m_mainApp->Delay2Sec(ui->m_dateTimeEditConfInterval->dateTime());
    if (RoundToStep(&seconds, step))
        TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, seconds);
}

// Hands the new start time to the driver, moved into the future if needed, and then moves the stop
// time when it no longer lies after the start.
void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime &value)
{
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger || !logger->m_driver)
        return;
    // The copy of the shared pointer keeps the driver alive through UpdateControls, whatever
    // happens to the record meanwhile.
    const std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
    const QDateTime now = ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone);
    const QDateTime start = value < now ? now.addSecs(kFutureMargin) : value;
    driver->SetTimerRecord(true, start);
    UpdateControls();
    // UpdateControls has refreshed the tab by now, so the stop time is compared as the tab shows
    // it after the new start was set. A start of 10:00:00 with a stop of 09:30:00 gives a stop of
    // 10:01:00.
    if (start >= ui->m_dateTimeEditConfStopTime->dateTime()) {
        driver->SetTimerRecord(false, start.addSecs(kStopAfterStart));
        UpdateControls();
    }
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime &value)
{
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger || !logger->m_driver)
        return;
    const std::shared_ptr<CLoggerDriver> driver = logger->m_driver;
    const QDateTime now = ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone);
    driver->SetTimerRecord(false, value < now ? now.addSecs(kFutureMargin) : value);
    UpdateControls();
    const QDateTime start = ui->m_dateTimeEditConfStartTime->dateTime();
    // The value as typed is compared, not the corrected one. A stop that is both past and not
    // after the start therefore ends 60 seconds after the start, replacing the three minutes from
    // now set above.
    if (value <= start) {
        driver->SetTimerRecord(false, start.addSecs(kStopAfterStart));
        UpdateControls();
    }
}
