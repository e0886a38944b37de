// The stepping date-time editor: steps carry across sections and stop at the range limits.
#include "kit/testmain.h"

#include "ui/cdatetimeedit.h"

#include <QSignalSpy>
#include <QTimeZone>


namespace {

// Shared by the editors and by At(), so a row's text reads exactly as the editor shows it. It has
// no milliseconds, so no row can hold any.
const QString kFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// Reads the text as local time, which is why rows near a clock change depend on the zone. Text
// that doesn't match kFormat gives an invalid QDateTime rather than an error.
QDateTime At(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), kFormat);
}

// An editor showing value with section current; limited editors span the year 2021 up to its last noon.
struct Editor : CDateTimeEdit
{
    using CDateTimeEdit::stepEnabled;

    // The order matters. The format comes first, because a section missing from it can't be made
    // current. The range comes before the value, so that value is set under the limits the test
    // runs with. The section comes last, so nothing done here moves it afterwards. It is an int
    // because the test tables hold it as one.
    Editor(const QDateTime &value, int section, bool limited = false)
    {
        setDisplayFormat(kFormat);
        if (limited)
            setDateTimeRange(At("01/01/2021 00:00:00"), At("31/12/2021 12:00:00"));
        setDateTime(value);
        setCurrentSection(QDateTimeEdit::Section(section));
    }
};

}  // namespace

// Each _data slot fills a table, and QTest runs the slot of the same name once for each row, with
// a new Editor every time. Rows therefore share no state and can be added or reordered freely.
class TestDateTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void stepBy_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDateTime>("expected");

        // The enum values become ints here because QTest checks each value streamed into a row
        // against the type its column was declared with.
        const int sec = QDateTimeEdit::SecondSection, min = QDateTimeEdit::MinuteSection,
                  hour = QDateTimeEdit::HourSection, day = QDateTimeEdit::DaySection,
                  month = QDateTimeEdit::MonthSection, year = QDateTimeEdit::YearSection;
        QTest::newRow("second up") << At("15/06/2021 10:59:30") << sec << 1 << At("15/06/2021 10:59:31");
        QTest::newRow("second carries into the minute") << At("15/06/2021 10:59:59") << sec << 1 << At("15/06/2021 11:00:00");
        QTest::newRow("minute carries into the hour") << At("15/06/2021 10:59:30") << min << 1 << At("15/06/2021 11:00:30");
        QTest::newRow("minute down across midnight") << At("01/01/2021 00:00:10") << min << -1 << At("31/12/2020 23:59:10");
        QTest::newRow("hour carries into the next day") << At("15/06/2021 23:30:00") << hour << 1 << At("16/06/2021 00:30:00");
        // 20:00 plus 30 hours is 50 hours after the midnight that began the 15th: two whole days
        // and 02:00, hence the 17th.
        QTest::newRow("several hours at once") << At("15/06/2021 20:00:00") << hour << 30 << At("17/06/2021 02:00:00");
        QTest::newRow("day carries into the next year") << At("31/12/2021 08:00:00") << day << 1 << At("01/01/2022 08:00:00");
        QTest::newRow("day down across a month") << At("01/03/2021 08:00:00") << day << -1 << At("28/02/2021 08:00:00");
        // There is no 31 February, so the day drops to the month's last, 28 in 2021 and 29 in the
        // leap year below. The time of day is kept.
        QTest::newRow("month keeps the last day of February") << At("31/01/2021 12:00:00") << month << 1 << At("28/02/2021 12:00:00");
        QTest::newRow("month in a leap year") << At("31/01/2024 12:00:00") << month << 1 << At("29/02/2024 12:00:00");
        // Month 12 plus 2 is 14, which is month 2 of the following year.
        QTest::newRow("month carries into the year") << At("15/12/2021 12:00:00") << month << 2 << At("15/02/2022 12:00:00");
        QTest::newRow("year from a leap day") << At("29/02/2024 12:00:00") << year << 1 << At("28/02/2025 12:00:00");
        QTest::newRow("year down") << At("15/06/2021 12:00:00") << year << -3 << At("15/06/2018 12:00:00");
        // Real elapsed time: the hour lost at the spring change in Europe/Berlin (the tests' zone) is skipped.
        if (QTimeZone::systemTimeZoneId() == "Europe/Berlin") {
            // Clocks jump from 02:00 to 03:00 that night, so one real hour after 01:30 reads
            // 03:30.
            QTest::newRow("hour across daylight saving") << At("29/03/2026 01:30:00") << hour << 1 << At("29/03/2026 03:30:00");
            // When the clocks go back, an hour on shows the same time again.
            const QDateTime summer = QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toLocalTime();
            // The start is built from UTC because the text 02:30 can't tell which of the two hours
            // is meant. 00:30 UTC is 02:30 summer time, and 3600 seconds later, 01:30 UTC, is
            // 02:30 winter time. QDateTime compares instants, so a step that stood still would
            // fail although the text is the same.
            QTest::newRow("hour into the repeated hour") << summer << hour << 1 << summer.addSecs(3600);
        }
    }

    void stepBy()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, section);
        QFETCH(int, steps);
        QFETCH(QDateTime, expected);
        // A mistyped date in a row fails here instead of showing up as a puzzling difference after
        // the step.
        QVERIFY(start.isValid() && expected.isValid());

        Editor editor(start, section);
        // Attached after the constructor has set the value, so only signals from the step are
        // counted.
        QSignalSpy changed(&editor, &QDateTimeEdit::dateTimeChanged);
        editor.stepBy(steps);
        QCOMPARE(editor.dateTime(), expected);
        // Whoever keeps the time is told of the step once, with the new time.
        QCOMPARE(changed.size(), 1);
        // The first index picks the emission, the second its argument.
        QCOMPARE(changed.at(0).at(0).toDateTime(), expected);
        // The same section stays current so that the next step works on it again.
        QCOMPARE(int(editor.currentSection()), section);
    }

    void repeatedStepsKeepTheSection()
    {
        // The second step crosses the hour, 10:59 to 11:00, and the third must still move minutes.
        // The section is selected only once, in the constructor, so a carry that moved it would
        // spoil the result.
        Editor editor(At("15/06/2021 10:58:30"), QDateTimeEdit::MinuteSection);
        editor.stepBy(1);
        editor.stepBy(1);
        editor.stepBy(1);
        QCOMPARE(editor.dateTime(), At("15/06/2021 11:01:30"));
    }

    void stopsAtTheLimits_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDateTime>("expected");
        // Every row uses the limited editor.
        QTest::newRow("one minute below the maximum, hour up") << At("31/12/2021 11:59:00") << int(QDateTimeEdit::HourSection) << 1 << At("31/12/2021 12:00:00");
        // Three months on is 15/02/2022, past the range. The result is the maximum itself, noon
        // included, and not the last 15th that would still fit.
        QTest::newRow("month past the maximum") << At("15/11/2021 00:00:00") << int(QDateTimeEdit::MonthSection) << 3 << At("31/12/2021 12:00:00");
        QTest::newRow("year past the maximum") << At("15/06/2021 00:00:00") << int(QDateTimeEdit::YearSection) << 1 << At("31/12/2021 12:00:00");
        // Five days back is 28/12/2020 06:00. Stopping at the minimum also replaces the time of
        // day, so 06:00 becomes 00:00.
        QTest::newRow("day below the minimum") << At("02/01/2021 06:00:00") << int(QDateTimeEdit::DaySection) << -5 << At("01/01/2021 00:00:00");
        QTest::newRow("second below the minimum") << At("01/01/2021 00:00:05") << int(QDateTimeEdit::SecondSection) << -10 << At("01/01/2021 00:00:00");
    }

    void stopsAtTheLimits()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, section);
        QFETCH(int, steps);
        QFETCH(QDateTime, expected);

        Editor editor(start, section, true);
        editor.stepBy(steps);
        QCOMPARE(editor.dateTime(), expected);
    }

    void stepEnabled_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        const int sec = QDateTimeEdit::SecondSection, year = QDateTimeEdit::YearSection;
        QTest::newRow("inside the range") << At("15/06/2021 00:00:00") << sec << true << true;
        QTest::newRow("at the maximum, seconds") << At("31/12/2021 12:00:00") << sec << false << true;
        // A whole year down would be 31/12/2020, below the minimum, yet down is still offered,
        // since the step can move as far as the limit.
        QTest::newRow("at the maximum, years") << At("31/12/2021 12:00:00") << year << false << true;
        QTest::newRow("at the minimum") << At("01/01/2021 00:00:00") << sec << true << false;
        // The standard editor would refuse a year step here; this one offers it and stops at the limit.
        QTest::newRow("less than a year below the maximum") << At("15/06/2021 00:00:00") << year << true << true;
    }

    void stepEnabled()
    {
        QFETCH(QDateTime, value);
        QFETCH(int, section);
        QFETCH(bool, up);
        QFETCH(bool, down);

        Editor editor(value, section, true);
        // The flags are turned into bool because QCOMPARE needs both sides to have the same type.
        QCOMPARE(bool(editor.stepEnabled() & QAbstractSpinBox::StepUpEnabled), up);
        QCOMPARE(bool(editor.stepEnabled() & QAbstractSpinBox::StepDownEnabled), down);

        // The arrow keys follow the same rules and step by real time.
        const QDateTime before = editor.dateTime();
        // When up is false the value must not grow: staying at the maximum makes the comparison
        // false, as the row expects.
        QTest::keyClick(&editor, Qt::Key_Up);
        QCOMPARE(editor.dateTime() > before, up);
        // Undoes the Up step, so that Down is judged from the row's own value and section.
        editor.setDateTime(before);
        editor.setCurrentSection(QDateTimeEdit::Section(section));
        QTest::keyClick(&editor, Qt::Key_Down);
        QCOMPARE(editor.dateTime() < before, down);
    }

    // Text typed over a section and taken with Enter: a number shorter than its
    // section is completed as typed; a time left unfinished or outside the
    // limits leaves the time the editor held.
    void typedTextTakenOnEnter_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QDateTime>("expected");

        const int min = QDateTimeEdit::MinuteSection, hour = QDateTimeEdit::HourSection,
                  month = QDateTimeEdit::MonthSection, year = QDateTimeEdit::YearSection;
        const QDateTime held = At("14/03/2026 10:47:00");
        // Stands for the Backspace key in the typed column; the test turns it into a key press.
        const QString erase(QLatin1Char('\b'));
        QTest::newRow("minutes without the leading zero") << held << min << "5" << false << At("14/03/2026 10:05:00");
        QTest::newRow("hour zero") << held << hour << "0" << false << At("14/03/2026 00:47:00");
        QTest::newRow("month one digit") << held << month << "1" << false << At("14/01/2026 10:47:00");
        QTest::newRow("two digits over the minutes") << held << min << "09" << false << At("14/03/2026 10:09:00");
        QTest::newRow("hour erased") << held << hour << erase << false << held;
        QTest::newRow("year cut short") << held << year << "26" << false << held;
        // Unlike a step, a typed year outside the range isn't pulled to the nearest limit: the old
        // value returns whole.
        QTest::newRow("year past the maximum") << At("15/06/2021 10:00:00") << year << "2023" << true << At("15/06/2021 10:00:00");
        QTest::newRow("year before the minimum") << At("15/06/2021 10:00:00") << year << "2019" << true << At("15/06/2021 10:00:00");
        // The hour repeated when the clocks go back in Europe/Berlin (the
        // tests' zone) shows the same text twice: a number typed, or a time
        // left unfinished, stays in the one of the two the editor held.
        if (QTimeZone::systemTimeZoneId() == "Europe/Berlin") {
            const QDateTime summer = QDateTime(QDate(2026, 10, 25), QTime(0, 30), QTimeZone::utc()).toLocalTime();
            const QDateTime winter = summer.addSecs(3600);
            // Checks what the rows below rest on: two different instants with one and the same
            // text.
            QCOMPARE(summer.toString(kFormat), winter.toString(kFormat));
            // Typing 4 over 02:30 gives 02:04, which is 26 minutes earlier. Counting back from the
            // start instant keeps the expected value in the same one of the two hours, which
            // parsing a text could not promise.
            QTest::newRow("minutes in the first repeated hour") << summer << min << "4" << false << summer.addSecs(-26 * 60);
            QTest::newRow("minutes in the second repeated hour") << winter << min << "4" << false << winter.addSecs(-26 * 60);
            QTest::newRow("hour erased in the first repeated hour") << summer << hour << erase << false << summer;
        }
    }
    void typedTextTakenOnEnter()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, section);
        QFETCH(QString, typed);
        QFETCH(bool, limited);
        QFETCH(QDateTime, expected);

        Editor editor(start, section, limited);
        editor.show();
        editor.setFocus();
        // Selects the section's digits rather than just placing the cursor there, so the first key
        // replaces them all and Backspace empties the section.
        editor.setSelectedSection(QDateTimeEdit::Section(section));
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(&editor, Qt::Key_Backspace);
            else
                QTest::keyClick(&editor, c.toLatin1());
        }
        QTest::keyClick(&editor, Qt::Key_Enter);
        QCOMPARE(editor.dateTime(), expected);
        // The text is checked as well as the value: after Enter a typed 5 must read 05, and an
        // erased or refused section must show the held number again.
        QCOMPARE(editor.text(), expected.toString(kFormat));
    }

    // Uses a plain CDateTimeEdit, since Editor always sets kFormat, which has no millisecond
    // section to step. 998 to 999 stays short of a carry into the seconds.
    void otherSectionsStepAsUsual()
    {
        CDateTimeEdit editor;
        editor.setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz"));
        editor.setDateTime(QDateTime(QDate(2021, 6, 15), QTime(10, 0, 0, 998)));
        editor.setCurrentSection(QDateTimeEdit::MSecSection);
        editor.stepBy(1);
        QCOMPARE(editor.dateTime(), QDateTime(QDate(2021, 6, 15), QTime(10, 0, 0, 999)));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included after it; QTest finds
// the test slots through that meta-object.
VEXLO_TEST_MAIN(TestDateTimeEdit)
#include "tst_datetimeedit.moc"
