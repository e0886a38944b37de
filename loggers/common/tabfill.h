// Pieces of the configuration tab that the single-channel temperature families
// fill the same way. The widgets are passed in; the form itself stays with each
// family's tab slice.
#pragma once

#include "shared/loggerstruct.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QtGlobal>

#include <array>
#include <utility>

class CMainWindowLink;
class QAction;
class QByteArray;
class QCheckBox;
class QDateEdit;
class QDateTimeEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QTabWidget;
class QUrl;
class QWidget;

namespace TabFill {

// Seconds as an int for the duration editors: negative ones are 0, huge ones the
// largest int.
int ClampSeconds(qint64 seconds);


// The calibration date editors. A header date that is not set (bytes that make
// no date: zero on a new logger, 0xFF on an erased one) shows the editor blank;
// a blank editor writes no date back: the header keeps bytes that make none, a
// date the header had becomes zero bytes. day, month, year - 2000 at offset.
void ShowCalibrationDate(QDateEdit *edit, const QDate &date);
void WriteCalibrationDate(QByteArray *image, int offset, const QDateEdit *edit);
// The header's date at offset (day, month, year - 2000); invalid when not set.
QDate CalibrationDateAt(const QByteArray &image, int offset);

// The start and stop time editors. They hold the logger's wall-clock time (its
// date and time fields in a UTC date-time, as WallTime() gives them): the
// time of the zone the logger's clock is set in, whatever the computer's zone.
// A clock record that makes no date (zero
// bytes of a logger never programmed, 0xFF of an erased one) shows the editor
// blank, never the time of the logger shown before. The editor's change signal
// stays quiet: showing a record is no edit.
void ShowClock(QDateTimeEdit *edit, const QDateTime &clock);
// Whether the editor is blank (shows a clock without a date).
bool ClockBlank(const QDateTimeEdit *edit);
// The editor into the clock record at offset. The record is left as it is while
// the editor shows the time it holds, or is blank over a record without a date,
// so reading the tab back writes no clock the logger did not have (nor its own
// weekday byte for the one the logger keeps); a blank editor over a date makes
// it zero bytes. Returns whether the record was written.
bool WriteClock(QByteArray *image, int offset, const QDateTimeEdit *edit);

// --- what the tab was shown ---
// Every editor of the tab keeps the header's value until the user edits that
// editor. An editor that cannot hold a stored value (a range, its decimals, a
// day field too short, an hh:mm field) shows it as near as it can; reading the
// tab back writes the header's own value while the editor still holds what it
// was shown from it, and the editor's value, encoded, once it was edited.
//
// Before a fill: what each editor of page holds now was shown from no header,
// so an editor the filler leaves alone (hidden for this model, or a value the
// record cannot give) keeps the header's value too until it is edited.
void ForgetShown(QWidget *page);
// After the filler gave editor its value from the header value source;
// context holds what else the shown value was worked out from (an interval).
void MarkShown(QWidget *editor, qint64 source, qint64 context = 0);
// Whether editor still holds what it was shown from source and context, or
// what it held over no header value. An editor never marked counts as edited.
bool Untouched(const QWidget *editor, qint64 source, qint64 context = 0);
// Whether editor still holds what the latest fill gave it, whichever header
// value that was: false once the user changed it.
bool AsShown(const QWidget *editor);
// The header's value while editor is untouched, else edited.
template <class T>
T Kept(const QWidget *editor, T header, T edited, qint64 context = 0)
{
    return Untouched(editor, qint64(header), context) ? header : edited;
}
// word with the bits of mask set as the box is ticked, the header's own while
// the box is untouched.
template <class T>
T KeptBits(const QWidget *box, T word, T mask, bool ticked)
{
    const bool on = Kept(box, (word & mask) != 0, ticked);
    return on ? T(word | mask) : T(word & ~mask);
}

// A duration editor's day field sized for the longest duration its header
// field keeps and for the value it holds: two digits up to 99 days, else four
// (up to 7999 days, the last year a date editor holds). The editor takes no
// longer duration than its digits show; its value is left as it is.
void FitDayDigits(QDateTimeEdit *editor, qint64 longest);
// seconds shown on a duration editor whose header field keeps at most longest
// seconds, its day field sized by FitDayDigits. A duration longer than the
// editor can show is not shown as another one: the editor shows its text on
// a value below zero, read back as the header's own while untouched.
void ShowDuration(QDateTimeEdit *editor, qint64 seconds, qint64 longest);
// The sampling interval (seconds) on its editor: the tab sets at most one day,
// a stored longer one is shown whole (ShowDuration).
void ShowInterval(QDateTimeEdit *editor, qint64 seconds);
// Whether editor shows a duration longer than it can hold (ShowDuration).
bool DurationBeyondEditor(const QDateTimeEdit *editor);

// The recording duration on its editor, whose millisecond field holds the
// whole days (three digits). A duration longer than 999 d 23:59:59, or below
// zero, is not shown as another one: the editor shows its text on a value
// below every duration it holds, read back as the header's own while
// untouched (DurationBeyondEditor).
void ShowRecordingDuration(QDateTimeEdit *editor, qint64 seconds);
// The seconds the recording-duration editor shows.
qint64 RecordingSeconds(const QDateTimeEdit *editor);

// An alarm delay or total of samples of step seconds (the header's interval
// word, as KeptCount gets it) shown on its duration editor.
void ShowCount(QDateTimeEdit *editor, quint16 samples, qint64 step);
// A duration editor read back: a count of samples of step seconds (an alarm
// delay or total), and a number of seconds (the interval, the start delay).
quint16 KeptCount(const QDateTimeEdit *editor, quint16 header, quint32 step);
quint32 KeptSeconds(const QDateTimeEdit *editor, quint32 header);

// The start delay (32-bit seconds) on its editor.
void ShowStartDelay(QDateTimeEdit *editor, quint32 seconds);
// The hh:mm editor of the start-on-temperature delay: minutes past a day show
// as 23:59, negative ones as 0.
QDateTime MinutesValue(qint64 minutes);

// An alarm limit on its spin box and slider (the slider takes the whole part).
// header is the limit's word, shown its value in the display unit; a spin box
// whose range or decimals cannot hold it shows it clamped or rounded.
void ShowAlarmLimit(QDoubleSpinBox *spin, QSlider *slider, double shown, qint16 header);
// The limit's word read back: the header's own while the spin box still holds
// what ShowAlarmLimit gave it from that word (a limit past the editor's range
// stays as the logger had it), else edited, the spin box's value encoded.
qint16 AlarmLimit(const QDoubleSpinBox *spin, qint16 header, qint16 edited);

void SetTabEnabled(QTabWidget *tabs, QWidget *page, bool enabled);

// The memory bar and its label "Memory Used: 12% 1536/12792". The families differ
// on a header without capacity and on the blank after the colon.
enum class NoCapacity {
    LabelOnly,   // "Memory Used:" alone
    KeepLabel,   // the label keeps its text
    ZeroCounts,  // "0% 0/0"
};
void ShowMemoryUse(QProgressBar *bar, QLabel *label, quint16 used, quint16 capacity, NoCapacity rule,
                   bool blankAfterColon = true);

// The battery picture of a voltage in hundredths of a volt: picture 4 from the
// first threshold on, 3, 2 and 1 from the next ones, else 0.
QString BatteryStyle(int voltage, const int (&thresholds)[4]);

// The alarm settings, the password button and Configure are open only to the
// entered password (an empty entry matches a logger without password); the entry
// is needed only for a logger that has one. The password never opens Program
// where the family's rules (a low battery, no trip left) closed it.
struct PasswordWidgets {
    QWidget *alarmGroup;
    QWidget *passwordButton;
    QAction *program;
    QLineEdit *password;
};
void ApplyPassword(const PasswordWidgets &widgets, const QString &loggerPassword);

// The reassessment controls: both check boxes from the stored range, the editors'
// limits from the recording the range counts in (a recording shown cut to its
// range still offers its whole recording) and, with a stored range, the editors
// at its first and last record counted from base. The window's guard is set around every editor
// change so that its change handlers stay quiet.
struct RangeWidgets {
    QCheckBox *startBox;
    QCheckBox *stopBox;
    QDateTimeEdit *start;
    QDateTimeEdit *stop;
};
struct StoredRange {
    bool stored = false;
    quint16 first = 0;
    quint16 last = 0;
    quint16 records = 0;  // record count of the recording the range counts in
    QDateTime base;       // time of record 0 of the range's indices
};
void ShowReassessmentRange(const RangeWidgets &widgets, const StoredRange &range, const loggerStruct &logger,
                           CMainWindowLink *window);

// The reassessment controls and the password widgets of the main window's form.
template <class Form>
RangeWidgets ReassessmentWidgets(Form *ui)
{
    return {ui->m_checkBoxReassessmentStart, ui->m_checkBoxReassessmentStop, ui->m_dateTimeEditReassessmentStart,
            ui->m_dateTimeEditReassessmentStop};
}
template <class Form>
PasswordWidgets PasswordWidgetsOf(Form *ui)
{
    return {ui->m_groupBoxConfAlarm, ui->m_pushButtonConfPassword, ui->m_actionProgramLogger,
            ui->m_lineEditConfPassword};
}

// The start and stop option boxes with their bits in the status word, the
// word at bytes 8-11 of every family: 1 start delay, 10 start on temperature,
// 2 stop delay, 3 start time, 4 stop time, 29 stop button.
template <class Form>
std::array<std::pair<QAbstractButton *, int>, 6> StartStopBoxes(Form *ui)
{
    return {{{ui->m_checkBoxConfStartDelay, 1},
             {ui->m_checkBoxConfStartTemp, 10},
             {ui->m_checkBoxConfStopDelay, 2},
             {ui->m_checkBoxConfStartTime, 3},
             {ui->m_checkBoxConfStopTime, 4},
             {ui->m_checkBoxConfStopButtonEnable, 29}}};
}

// The start and stop options of status on the tab: the boxes and the
// start-on-temperature direction (bit 11: rising, the combo's first entry).
template <class Form>
void ShowStartStopOptions(Form *ui, quint32 status)
{
    for (const auto &box : StartStopBoxes(ui)) {
        box.first->setChecked(status & (1u << box.second));
        MarkShown(box.first, (status >> box.second) & 1u);
    }
    ui->m_comboBoxConfStartTemp->setCurrentIndex((status & (1u << 11)) ? 0 : 1);
    MarkShown(ui->m_comboBoxConfStartTemp, (status >> 11) & 1u);
}

// The start and stop options of the tab into the driver's status word, each
// bit the header's own (status) while its box is untouched. Returns the
// start-on-temperature delay in minutes, heldDelay while its editor is
// untouched; the editor keeps the date 1 January 2000.
template <class Form, class Driver>
qint64 ReadStartStopOptions(Form *ui, Driver *driver, quint32 status, qint64 heldDelay)
{
    for (const auto &box : StartStopBoxes(ui))
        driver->SetStatusBit(box.second,
                             Kept(box.first, (status >> box.second & 1u) != 0, box.first->isChecked()));
    driver->SetStatusBit(11, Kept(ui->m_comboBoxConfStartTemp, (status >> 11 & 1u) != 0,
                                  ui->m_comboBoxConfStartTemp->currentIndex() == 0));
    QDateTime tempDelay = ui->m_dateTimeEditConfStartTempDelay->dateTime();
    tempDelay.setDate(QDate(2000, 1, 1));
    const qint64 edited = tempDelay.time().hour() * 60 + tempDelay.time().minute();
    const qint64 minutes = Kept(ui->m_dateTimeEditConfStartTempDelay, heldDelay, edited);
    if (ui->m_dateTimeEditConfStartTempDelay->dateTime() != tempDelay)
        ui->m_dateTimeEditConfStartTempDelay->setDateTime(tempDelay);
    return minutes;
}

// --- document links of the tab ---

// The label shows an anchor to url with text (both escaped) and hands a click to
// the desktop through the opener; an empty url clears the label. Either way the
// label is shown.
void ShowLink(QLabel *label, const QUrl &url, const QString &text);

}  // namespace TabFill
