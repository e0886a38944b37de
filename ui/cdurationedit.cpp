// Duration editor: typed digits go into the section under the cursor.
#include "ui/cdurationedit.h"

#include "shared/apphelpers.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// How many digits a section holds and its largest number; width 0 for a
// section that keeps the standard editor's typing.
struct SectionDigits {
    int width = 0;
    int maximum = 0;
};

SectionDigits DigitsOf(QDateTimeEdit::Section section, const QString &format)
{
    switch (section) {
    case QDateTimeEdit::YearSection:
        // The year field followed by 'd' counts days, in two or four digits;
        // any other year is a date.
        if (format.contains(QLatin1String("yyyy'd'")))
            return {4, 9999};
        if (format.contains(QLatin1String("yy'd'")))
            return {2, 99};
        return {};
    case QDateTimeEdit::HourSection:
        return {2, 23};
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
        return {2, 59};
    case QDateTimeEdit::MSecSection:
        // The recording duration keeps whole days here: a number, not a fraction.
        return {3, 999};
    default:
        return {};
    }
}

// Keys that only change the next key (Shift on layouts whose digits need it).
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

}  // namespace

CDurationEdit::CDurationEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    // A duration is a count of seconds: held in UTC, no zone's jump at the
    // dates that stand for its days can change what it shows or gives back.
    // The default range and value were local times: made again in UTC, not
    // converted (a zone's old local mean time would put minutes and seconds
    // into the range's ends).
    setTimeSpec(Qt::UTC);
    setDateTimeRange(QDateTime(QDate(1752, 9, 14), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    // A click places the cursor in the field itself: the next digit starts a
    // new number in the section clicked.
    lineEdit()->installEventFilter(this);
    // A value set any other way (arrows, wheel, the tab's filling) ends the number being typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this]() {
        if (!m_typing)
            EndEntry();
    });
}

bool CDurationEdit::FourDayDigits() const
{
    return displayFormat().startsWith(QLatin1String("yyyy'd'"));
}

// The text swaps its first four characters only: the day field and the year
// field have the same width, so every section keeps its place in the text.
QString CDurationEdit::DaysToYear(const QString &text) const
{
    if (!FourDayDigits() || text.size() < 4)
        return text;
    bool number = false;
    const int days = text.left(4).toInt(&number);
    // Text the editor rendered as its year before the day field had four
    // digits names the current value's year: a day count never equals it.
    if (!number || days < 0 || 2000 + days > 9999 || days == dateTime().date().year())
        return text;
    return QString::number(2000 + days) + text.mid(4);
}

QString CDurationEdit::YearToDays(const QString &text) const
{
    if (!FourDayDigits() || text.size() < 4)
        return text;
    bool number = false;
    const int year = text.left(4).toInt(&number);
    if (!number || year < 2000)
        return text;
    return QString::number(year - 2000).rightJustified(4, QLatin1Char('0')) + text.mid(4);
}

QString CDurationEdit::textFromDateTime(const QDateTime &dateTime) const
{
    return YearToDays(QDateTimeEdit::textFromDateTime(dateTime));
}

QDateTime CDurationEdit::dateTimeFromText(const QString &text) const
{
    return QDateTimeEdit::dateTimeFromText(DaysToYear(text));
}

QValidator::State CDurationEdit::validate(QString &input, int &pos) const
{
    QString year = DaysToYear(input);
    const QValidator::State state = QDateTimeEdit::validate(year, pos);
    input = YearToDays(year);
    return state;
}

void CDurationEdit::EndEntry()
{
    m_entrySection = NoSection;
    m_entryDigits = 0;
    m_entryValue = 0;
}

// The standard editor takes a digit only into a selected section or a section
// with room left, so a click into "00" and "10" typed left 00. Here the first
// digit replaces the section's number and the next ones extend it, as on a
// selected section; a full section, or one that no further digit can fit, hands
// the cursor to the next section. A digit that would pass the section's
// largest number is refused.
bool CDurationEdit::TypeDigit(int digit)
{
    const Section section = currentSection();
    const SectionDigits digits = DigitsOf(section, displayFormat());
    if (digits.width == 0)
        return false;
    const bool extending = section == m_entrySection;
    const int value = extending ? m_entryValue * 10 + digit : digit;
    if (value > digits.maximum)
        return true;
    // Nor is a number past the longest the editor is limited to.
    if (section == YearSection && 2000 + value > maximumDate().year())
        return true;

    const QDateTime current = dateTime();
    QDate date = current.date();
    QTime time = current.time();
    switch (section) {
    case YearSection:
        // The whole day count: 1 January of the year 2000 + days.
        date = QDate(2000 + value, 1, 1);
        break;
    case HourSection:
        time.setHMS(value, time.minute(), time.second(), time.msec());
        break;
    case MinuteSection:
        time.setHMS(time.hour(), value, time.second(), time.msec());
        break;
    case SecondSection:
        time.setHMS(time.hour(), time.minute(), value, time.msec());
        break;
    default:
        time.setHMS(time.hour(), time.minute(), time.second(), value);
        break;
    }
    QDateTime next = current;
    next.setDate(date);
    next.setTime(time);

    m_typing = true;
    setDateTime(next);
    m_typing = false;
    m_entrySection = section;
    m_entryValue = value;
    m_entryDigits = extending ? m_entryDigits + 1 : 1;

    Section shown = section;
    if (m_entryDigits >= digits.width || value * 10 > digits.maximum) {
        EndEntry();
        for (int i = 0; i + 1 < sectionCount(); ++i)
            if (sectionAt(i) == section) {
                shown = sectionAt(i + 1);
                break;
            }
    }
    setCurrentSection(shown);
    setSelectedSection(shown);
    return true;
}

bool CDurationEdit::event(QEvent *event)
{
    // The spin box hands what an input method commits straight to its text.
    if (event->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent *>(event));
        return true;
    }
    return QDateTimeEdit::event(event);
}

void CDurationEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // An input method commits the digits typed, in full-width mode in their
    // wide forms: they enter the section as the same keys do.
    const QString digits = AppHelpers::NarrowForms(event->commitString());
    bool typed = !isReadOnly() && event->preeditString().isEmpty() && !digits.isEmpty();
    for (const QChar c : digits)
        typed = typed && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (typed && TypeDigit(digits.at(0).unicode() - '0')) {
        for (qsizetype i = 1; i < digits.size(); ++i)
            TypeDigit(digits.at(i).unicode() - '0');
        event->accept();
        return;
    }
    QDateTimeEdit::inputMethodEvent(event);
}

void CDurationEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = AppHelpers::NarrowForms(event->text());
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && !isReadOnly() && text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')
        && TypeDigit(text.at(0).unicode() - '0')) {
        event->accept();
        return;
    }
    if (!IsModifierKey(event->key()))
        EndEntry();
    QDateTimeEdit::keyPressEvent(event);
}

void CDurationEdit::focusOutEvent(QFocusEvent *event)
{
    EndEntry();
    QDateTimeEdit::focusOutEvent(event);
}

void CDurationEdit::mousePressEvent(QMouseEvent *event)
{
    EndEntry();
    QDateTimeEdit::mousePressEvent(event);
}

bool CDurationEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        EndEntry();
    return QDateTimeEdit::eventFilter(watched, event);
}
