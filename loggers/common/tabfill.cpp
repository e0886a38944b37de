// Shared configuration-tab pieces.
#include "loggers/common/tabfill.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordingclock.h"
#include "platform/opener.h"
#include "shared/apphelpers.h"
#include "shared/mainwindowlink.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <limits>

namespace {

// Sets an editor with the window's guard on.
void SetQuietly(QDateTimeEdit *editor, const QDateTime &value, CMainWindowLink *window)
{
    if (window)
        window->SetUpdatingControls(true);
    editor->setDateTime(value);
    if (window)
        window->SetUpdatingControls(false);
}

// The blank value of a calibration date editor: the day before the first date a
// header can hold.
const QDate kUnsetCalibrationDate(1999, 12, 31);

// The first date a clock record can hold; the blank start and stop editors
// hold the day before.
const QDate kFirstClockDate(2000, 1, 1);

// Where an editor keeps what it was shown and from which header value: the
// value and the context, "none" over no header value.
const char kShownValue[] = "vexloShownValue";
const char kShownSource[] = "vexloShownSource";
const QString kNoSource = QStringLiteral("none");

// What an editor of the tab holds; invalid for a widget that edits nothing.
QVariant EditorValue(const QObject *editor)
{
    if (const auto *dateTime = qobject_cast<const QDateTimeEdit *>(editor))
        return dateTime->dateTime();
    if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(editor))
        return spin->value();
    if (const auto *spin = qobject_cast<const QSpinBox *>(editor))
        return spin->value();
    if (const auto *box = qobject_cast<const QAbstractButton *>(editor))
        return box->isCheckable() ? QVariant(box->isChecked()) : QVariant();
    if (const auto *combo = qobject_cast<const QComboBox *>(editor))
        return combo->currentIndex();
    return QVariant();
}

QString SourceText(qint64 source, qint64 context)
{
    return QStringLiteral("%1/%2").arg(source).arg(context);
}

// The last day a duration editor shows in two and in four day digits, and the
// value below zero on which a longer duration is shown as text.
const QDate kLastTwoDigitDay(2099, 1, 1);
const QDate kLastFourDigitDay(9999, 1, 1);
const qint64 kLongestShown = qint64(7999) * 86400 + 86399;
const QDateTime kBelowZero(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC);
const QDateTime kZero(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
// The recording duration's three day digits, and the date below its values.
const qint64 kLongestRecordingShown = qint64(999) * 86400 + 86399;
const QDate kBeforeRecordingDay(1899, 12, 31);

}  // namespace

void TabFill::ForgetShown(QWidget *page)
{
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QVariant value = EditorValue(widget);
        if (!value.isValid())
            continue;
        widget->setProperty(kShownValue, value);
        widget->setProperty(kShownSource, kNoSource);
    }
}

void TabFill::MarkShown(QWidget *editor, qint64 source, qint64 context)
{
    editor->setProperty(kShownValue, EditorValue(editor));
    editor->setProperty(kShownSource, SourceText(source, context));
}

bool TabFill::Untouched(const QWidget *editor, qint64 source, qint64 context)
{
    if (!AsShown(editor))
        return false;
    const QString from = editor->property(kShownSource).toString();
    return from == kNoSource || from == SourceText(source, context);
}

bool TabFill::AsShown(const QWidget *editor)
{
    const QVariant shown = editor->property(kShownValue);
    return shown.isValid() && EditorValue(editor) == shown;
}

void TabFill::FitDayDigits(QDateTimeEdit *editor, qint64 longest)
{
    static const QRegularExpression dayField(QStringLiteral("y+'d'"));
    const qint64 held = DurationBeyondEditor(editor) ? 0 : LoggerClock::DateTimeControl2Sec(editor->dateTime());
    const bool four = qMax(longest, held) >= qint64(100) * 86400;
    editor->setMaximumDateTime(
        QDateTime(four ? kLastFourDigitDay : kLastTwoDigitDay, QTime(23, 59, 59), editor->dateTime().timeSpec()));
    QString format = editor->displayFormat();
    format.replace(dayField, four ? QStringLiteral("yyyy'd'") : QStringLiteral("yy'd'"));
    if (format != editor->displayFormat())
        editor->setDisplayFormat(format);
}

void TabFill::ShowDuration(QDateTimeEdit *editor, qint64 seconds, qint64 longest)
{
    if (seconds < 0 || seconds > kLongestShown) {
        editor->setMinimumDateTime(kBelowZero);
        editor->setSpecialValueText(AppHelpers::DurationText(seconds));
        editor->setDateTime(kBelowZero);
        FitDayDigits(editor, longest);
        return;
    }
    editor->setSpecialValueText(QString());
    editor->setMinimumDateTime(kZero);
    FitDayDigits(editor, qMax(longest, seconds));
    editor->setDateTime(LoggerClock::Sec2TimeControl(seconds));
}

void TabFill::ShowInterval(QDateTimeEdit *editor, qint64 seconds)
{
    ShowDuration(editor, seconds, 86400);
}

bool TabFill::DurationBeyondEditor(const QDateTimeEdit *editor)
{
    return !editor->specialValueText().isEmpty() && editor->dateTime() == editor->minimumDateTime();
}

void TabFill::ShowRecordingDuration(QDateTimeEdit *editor, qint64 seconds)
{
    // The editor has no date field: each value pins its date range to the
    // value's own date, so its minimum is midnight of the day it holds. The
    // durations it shows hold 1 January 1900; the text of a longer one stands
    // on the day before, where no shown duration ever lies.
    if (seconds < 0 || seconds > kLongestRecordingShown) {
        editor->setSpecialValueText(AppHelpers::DurationText(seconds));
        editor->setDateTime(QDateTime(kBeforeRecordingDay, QTime(0, 0), Qt::UTC));
        return;
    }
    editor->setSpecialValueText(QString());
    editor->setDateTime(LoggerClock::StopDelayValue(seconds));
}

qint64 TabFill::RecordingSeconds(const QDateTimeEdit *editor)
{
    return HeaderEncode::StopDelaySeconds(editor->dateTime());
}

void TabFill::ShowCount(QDateTimeEdit *editor, quint16 samples, qint64 step)
{
    ShowDuration(editor, qint64(samples) * step, HeaderEncode::LongestIntervalCount(step));
    MarkShown(editor, samples, step);
}

quint16 TabFill::KeptCount(const QDateTimeEdit *editor, quint16 header, quint32 step)
{
    return Kept(editor, header,
                HeaderEncode::IntervalCount(LoggerClock::DateTimeControl2Sec(editor->dateTime()), step), step);
}

quint32 TabFill::KeptSeconds(const QDateTimeEdit *editor, quint32 header)
{
    return Kept(editor, header, quint32(LoggerClock::DateTimeControl2Sec(editor->dateTime())));
}

void TabFill::ShowStartDelay(QDateTimeEdit *editor, quint32 seconds)
{
    ShowDuration(editor, seconds, qint64(std::numeric_limits<quint32>::max()));
}

QDateTime TabFill::MinutesValue(qint64 minutes)
{
    return LoggerClock::Sec2TimeControl(0).addSecs(qBound(qint64(0), minutes, qint64(1439)) * 60);
}

int TabFill::ClampSeconds(qint64 seconds)
{
    return int(qBound(qint64(0), seconds, qint64(std::numeric_limits<int>::max())));
}

void TabFill::ShowCalibrationDate(QDateEdit *edit, const QDate &date)
{
    edit->setMinimumDate(kUnsetCalibrationDate);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(date.isValid() && date > kUnsetCalibrationDate ? date : kUnsetCalibrationDate);
}

QDate TabFill::CalibrationDateAt(const QByteArray &image, int offset)
{
    return QDate(2000 + HeaderFields::U8(image, offset + 2), HeaderFields::U8(image, offset + 1),
                 HeaderFields::U8(image, offset));
}

void TabFill::WriteCalibrationDate(QByteArray *image, int offset, const QDateEdit *edit)
{
    const QDate date = edit->date();
    if (date > kUnsetCalibrationDate) {
        HeaderEncode::SetDateBytes(image, offset, date);
        return;
    }
    if (!CalibrationDateAt(*image, offset).isValid())
        return;
    for (int k = 0; k < 3; ++k)
        HeaderFields::SetU8(image, offset + k, 0);
}

void TabFill::ShowClock(QDateTimeEdit *edit, const QDateTime &clock)
{
    const QSignalBlocker quiet(edit);
    const QDateTime unset(kFirstClockDate.addDays(-1), QTime(0, 0), Qt::UTC);
    edit->setMinimumDateTime(unset);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDateTime(clock.isValid() ? QDateTime(clock.date(), clock.time(), Qt::UTC) : unset);
}

bool TabFill::ClockBlank(const QDateTimeEdit *edit)
{
    return edit->date() < kFirstClockDate;
}

bool TabFill::WriteClock(QByteArray *image, int offset, const QDateTimeEdit *edit)
{
    if (offset < 0 || offset + 8 > image->size())
        return false;
    const QDateTime held = LoggerClock::WallTime(rtccTimeDate::FromBytes(*image, offset));
    if (ClockBlank(edit)) {
        if (!held.isValid())
            return false;
        rtccTimeDate().ToBytes(image, offset);
        return true;
    }
    if (held.isValid() && held == edit->dateTime())
        return false;
    LoggerClock::DateTimeControl2Rtcc(edit->dateTime()).ToBytes(image, offset);
    return true;
}

void TabFill::ShowAlarmLimit(QDoubleSpinBox *spin, QSlider *slider, double shown, qint16 header)
{
    spin->setValue(shown);
    slider->setValue(int(spin->value()));
    MarkShown(spin, header);
}

qint16 TabFill::AlarmLimit(const QDoubleSpinBox *spin, qint16 header, qint16 edited)
{
    return Kept(spin, header, edited);
}

void TabFill::SetTabEnabled(QTabWidget *tabs, QWidget *page, bool enabled)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->setTabEnabled(index, enabled);
}

void TabFill::ShowMemoryUse(QProgressBar *bar, QLabel *label, quint16 used, quint16 capacity, NoCapacity rule,
                            bool blankAfterColon)
{
    bar->setMaximum(capacity);
    bar->setValue(used);
    if (capacity == 0 && rule == NoCapacity::KeepLabel)
        return;
    QString text = QCoreApplication::translate("TabFill", "Memory Used:");
    if (capacity != 0 || rule == NoCapacity::ZeroCounts) {
        const unsigned percent = capacity ? unsigned(used) * 100u / capacity : 0u;
        text += QString::asprintf(blankAfterColon ? " %u%% %u/%u" : "%u%% %u/%u", percent, unsigned(used),
                                  unsigned(capacity));
    }
    label->setText(text);
}

QString TabFill::BatteryStyle(int voltage, const int (&thresholds)[4])
{
    int picture = 0;
    for (int i = 0; i < 4; ++i) {
        if (voltage >= thresholds[i]) {
            picture = 4 - i;
            break;
        }
    }
    return QStringLiteral("image: url(:/Pictures/batt%1.png)").arg(picture);
}

void TabFill::ApplyPassword(const PasswordWidgets &widgets, const QString &loggerPassword)
{
    const bool unlocked = widgets.password->text() == loggerPassword;
    widgets.alarmGroup->setEnabled(unlocked);
    widgets.passwordButton->setEnabled(unlocked);
    // The lock only takes Program Logger away: the family's battery, trip and
    // start rules set it just before.
    widgets.program->setEnabled(unlocked && widgets.program->isEnabled());
    widgets.password->setEnabled(!loggerPassword.isEmpty());
}

void TabFill::ShowReassessmentRange(const RangeWidgets &widgets, const StoredRange &range,
                                    const loggerStruct &logger, CMainWindowLink *window)
{
    const bool hasStart = range.stored && range.first != 0;
    const bool hasStop = range.stored && range.last != 0;
    widgets.startBox->setChecked(hasStart);
    widgets.stopBox->setChecked(hasStop);
    const QDateTime from = range.base.addSecs(qint64(range.first) * logger.samplingInterval);
    const QDateTime to = range.base.addSecs(qint64(range.last) * logger.samplingInterval);
    const bool counted = range.records != 0 && logger.channelCount != 0;
    QDateTime last;
    if (counted) {
        // The last record's index, in 16 bits as the header counts.
        const quint16 lastIndex = quint16(quint16(range.records / quint16(logger.channelCount)) - 1);
        last = range.base.addSecs(qint64(lastIndex) * logger.samplingInterval);
        // Every limit is this logger's: the start editor ends before the stop
        // it stores, or before the last reading without a stop, the stop
        // editor begins after its start, and nothing is left from the logger
        // or trip shown before.
        const bool apart = hasStart && hasStop ? from < to : true;
        if (window)
            window->SetUpdatingControls(true);
        // The end a range without a stop runs to: the whole recording's last
        // record, after a trip shown that ends before it.
        const int openEnd = logger.m_driver ? logger.m_driver->RangeOpenEnd() : int(lastIndex);
        const QDateTime beforeOpenEnd =
            qMin(last, range.base.addSecs(qint64(openEnd - 1) * logger.samplingInterval));
        // Each stops a reading short of the other, on a reading.
        const qint64 step = qMax<qint64>(1, logger.samplingInterval);
        const QDateTime startMax = qMax(range.base, hasStop && apart ? to.addSecs(-step) : beforeOpenEnd);
        const QDateTime stopMin = hasStart && apart ? qMin(from.addSecs(step), last) : range.base;
        widgets.start->setDateTimeRange(range.base, startMax);
        widgets.stop->setDateTimeRange(stopMin, last);
        if (window)
            window->SetUpdatingControls(false);
    }
    // A box left unticked shows where the range then runs from or to: the
    // recording's first reading, or its last; never what the editor held for
    // the logger shown before or before the box was unticked.
    if (range.stored || counted) {
        SetQuietly(widgets.start, hasStart ? from : range.base, window);
        SetQuietly(widgets.stop, hasStop || !counted ? to : last, window);
    }
}

// --- document links of the tab ---

void TabFill::ShowLink(QLabel *label, const QUrl &url, const QString &text)
{
    label->show();
    if (url.isEmpty()) {
        label->clear();
        return;
    }
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(false);
    if (!label->property("vexloLinkOpener").toBool()) {
        QObject::connect(label, &QLabel::linkActivated, label,
                         [](const QString &link) { Opener::Open(QUrl(link, QUrl::StrictMode)); });
        label->setProperty("vexloLinkOpener", true);
    }
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
}
