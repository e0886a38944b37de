// Stepping date-time editor of the reassessment range.
#include "ui/cdatetimeedit.h"

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>

CDateTimeEdit::CDateTimeEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    // A typed time is taken once typed (Enter or leaving the editor): the
    // window moves the editor onto a reading, which would cut a number short
    // while its digits are still being typed.
    setKeyboardTracking(false);
    // A click on a tool bar button or a window shortcut leaves the focus
    // here: the time typed so far is taken before the button or the action
    // acts.
    qApp->installEventFilter(this);
}

bool CDateTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut (File > Save, Open) reaches its action, not this editor.
    // Only one that fires takes the time typed: a key the editor leaves to
    // the window may be no shortcut at all, such as Shift for a digit.
    if (event->type() == QEvent::Shortcut && hasFocus())
        interpretText();
    else if (event->type() == QEvent::MouseButtonPress && hasFocus() && watched->isWidgetType()
             && !isAncestorOf(static_cast<QWidget *>(watched)) && watched != this)
        interpretText();
    return QDateTimeEdit::eventFilter(watched, event);
}

bool CDateTimeEdit::focusNextPrevChild(bool next)
{
    // Greyed while it has the focus (a step onto the last reading unticks the
    // stop), the editor passes the focus on to the next control: moving to
    // its next section would leave the focus on no widget.
    if (!isEnabled())
        return QWidget::focusNextPrevChild(next);
    return QDateTimeEdit::focusNextPrevChild(next);
}

void CDateTimeEdit::stepBy(int steps)
{
    // An arrow, Page Up/Down or the wheel steps from the time typed so far.
    interpretText();
    const Section section = currentSection();
    const QDateTime current = dateTime();
    QDateTime next;
    switch (section) {
    case SecondSection:
        next = current.addSecs(steps);
        break;
    case MinuteSection:
        next = current.addSecs(qint64(steps) * 60);
        break;
    case HourSection:
        next = current.addSecs(qint64(steps) * 3600);
        break;
    case DaySection:
        next = current.addDays(steps);
        break;
    case MonthSection:
        next = current.addMonths(steps);
        break;
    case YearSection:
        next = current.addYears(steps);
        break;
    default:
        // Milliseconds and AM/PM keep the editor's own stepping.
        QDateTimeEdit::stepBy(steps);
        return;
    }

    // A step beyond a limit lands on the limit rather than being refused.
    if (next < minimumDateTime())
        next = minimumDateTime();
    else if (next > maximumDateTime())
        next = maximumDateTime();

    setDateTime(next);
    // The base editor tells only a change of the time shown: a step into the
    // hour repeated when the clocks go back shows the same time an hour on,
    // and is told here.
    if (next != current && next.date() == current.date() && next.time() == current.time())
        emit dateTimeChanged(dateTime());
    // Keep the same section selected so that repeated steps go on working on it.
    setSelectedSection(section);
}

namespace {

// The numbers of a typed date-time, in the order typed ("14/03/2026 10:5:00"
// gives 14, 3, 2026, 10, 5, 0); a section left empty gives none.
QList<int> NumbersOf(const QString &text)
{
    QList<int> numbers;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (auto match = digits.globalMatch(text); match.hasNext();)
        numbers.append(match.next().captured().toInt());
    return numbers;
}

}  // namespace

void CDateTimeEdit::fixup(QString &input) const
{
    // A number typed with fewer digits than its section shows ("5" in the
    // minutes) is completed as typed. A time left unfinished (an hour erased,
    // a year cut short) is not guessed at: the editor goes back to the time
    // it holds, which is the one the range keeps.
    QString completed = input;
    QDateTimeEdit::fixup(completed);
    int position = 0;
    const QList<int> typed = NumbersOf(input);
    if (typed.size() == sectionCount() && NumbersOf(completed) == typed
        && validate(completed, position) == QValidator::Acceptable)
        input = completed;
    else
        input = textFromDateTime(dateTime());
}

QDateTime CDateTimeEdit::dateTimeFromText(const QString &text) const
{
    QDateTime typed = QDateTimeEdit::dateTimeFromText(text);
    const QDateTime held = dateTime();
    // A wall time the zone shows twice (the hour repeated when the clocks go
    // back) reads alike in both passes: it is taken in the pass of the time
    // held, so that a time shown, typed over or stepped from stays where the
    // editor shows it.
    if (typed.isValid() && held.isValid() && typed.offsetFromUtc() != held.offsetFromUtc()) {
        const QDateTime samePass = typed.addSecs(typed.offsetFromUtc() - held.offsetFromUtc());
        if (samePass.offsetFromUtc() == held.offsetFromUtc() && textFromDateTime(samePass) == textFromDateTime(typed))
            typed = samePass;
    }
    // The standard editor takes a time beyond a limit as the limit, which is
    // not the time typed: the editor keeps the time it holds.
    if (!typed.isValid() || typed < minimumDateTime() || typed > maximumDateTime())
        return held;
    return typed;
}

QAbstractSpinBox::StepEnabled CDateTimeEdit::stepEnabled() const
{
    StepEnabled enabled = StepNone;
    const QDateTime current = dateTime();
    if (current < maximumDateTime())
        enabled |= StepUpEnabled;
    if (current > minimumDateTime())
        enabled |= StepDownEnabled;
    return enabled;
}
