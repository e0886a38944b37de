// The duration editor takes typed digits: a click into a section and digits
// replace its number, a full section hands on to the next, a number past the
// section's largest is refused, and the recording duration's three-digit day
// field reads digits as whole days.
#include "kit/testmain.h"

#include "sectionclick.h"
#include "ui/cdurationedit.h"

#include <QApplication>

namespace {

const QString kDuration = QStringLiteral("yy'd' hh'h'mm'm'ss's'");
const QString kRecording = QStringLiteral("zzz'd' hh'h'mm'm'ss's'");
// The day field of a duration that may last 100 days or more.
const QString kLongDuration = QStringLiteral("yyyy'd' hh'h'mm'm'ss's'");

// A duration value: 1 January 2000 plus days, the rest as time of day.
QDateTime Duration(int days, int hours, int minutes, int seconds)
{
    return QDateTime(QDate(2000, 1, 1).addYears(days), QTime(hours, minutes, seconds), Qt::UTC);
}

// The recording duration's value: days in the millisecond field.
QDateTime Recording(int days, int hours, int minutes, int seconds)
{
    return QDateTime(QDate(1900, 1, 1), QTime(hours, minutes, seconds, days), Qt::UTC);
}

QDateTimeEdit::Section SectionOf(QChar code)
{
    switch (code.unicode()) {
    case 'd':
        return QDateTimeEdit::YearSection;
    case 'z':
        return QDateTimeEdit::MSecSection;
    case 'h':
        return QDateTimeEdit::HourSection;
    case 'm':
        return QDateTimeEdit::MinuteSection;
    default:
        return QDateTimeEdit::SecondSection;
    }
}

}  // namespace

class TestDurationEdit : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "m:10" clicks into the minutes and types 10 (d days, z the
    // three-digit days, h, m, s); "keys:5" types without a click; "up" and
    // "shift" press those keys; "enter" ends the editing.
    void typed_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QDateTime>("expected");

        const QDateTime zero = Duration(0, 0, 0, 0);
        QTest::newRow("minutes 10") << kDuration << zero << QStringList{"m:10"} << Duration(0, 0, 10, 0);
        QTest::newRow("every section") << kDuration << zero << QStringList{"d:3", "h:2", "m:15", "s:30"}
                                       << Duration(3, 2, 15, 30);
        QTest::newRow("over what was there") << kDuration << Duration(12, 23, 59, 59)
                                             << QStringList{"d:05", "m:07"} << Duration(5, 23, 7, 59);
        QTest::newRow("a full section hands on") << kDuration << zero << QStringList{"h:0130"}
                                                 << Duration(0, 1, 30, 0);
        QTest::newRow("no further digit fits") << kDuration << zero << QStringList{"m:75"} << Duration(0, 0, 7, 5);
        QTest::newRow("past the largest refused") << kDuration << zero << QStringList{"h:25", "keys:3"}
                                                  << Duration(0, 23, 0, 0);
        QTest::newRow("a new click starts again") << kDuration << zero << QStringList{"m:1", "m:5"}
                                                  << Duration(0, 0, 5, 0);
        QTest::newRow("an arrow starts again") << kDuration << zero << QStringList{"m:1", "up", "keys:4"}
                                               << Duration(0, 0, 4, 0);
        QTest::newRow("shift between digits") << kDuration << zero << QStringList{"m:1", "shift", "keys:2"}
                                              << Duration(0, 0, 12, 0);
        QTest::newRow("last section stays") << kDuration << zero << QStringList{"s:45", "keys:1"}
                                            << Duration(0, 0, 0, 1);
        QTest::newRow("99 days") << kDuration << zero << QStringList{"d:99", "enter"} << Duration(99, 0, 0, 0);
        // Four day digits: each digit typed counts, none is kept from the value before.
        QTest::newRow("138 days") << kLongDuration << zero << QStringList{"d:138", "enter"} << Duration(138, 0, 0, 0);
        QTest::newRow("over 138 days, 05") << kLongDuration << Duration(138, 21, 20, 0) << QStringList{"d:05", "enter"}
                                           << Duration(5, 21, 20, 0);
        QTest::newRow("1250 days hands on") << kLongDuration << zero << QStringList{"d:1250", "keys:3"}
                                            << Duration(1250, 3, 0, 0);
        QTest::newRow("two digits over 138 days") << kDuration << Duration(138, 0, 0, 0) << QStringList{"d:05"}
                                                  << Duration(5, 0, 0, 0);
        QTest::newRow("start delay") << QStringLiteral("yy'd' hh'h'mm'm'") << zero << QStringList{"d:2", "h:5", "m:30"}
                                     << Duration(2, 5, 30, 0);
        QTest::newRow("start-on-temperature delay") << QStringLiteral("hh'h'mm'm'") << zero
                                                    << QStringList{"h:01", "m:45"} << Duration(0, 1, 45, 0);
        // The standard editor reads these digits as a fraction: 12 would be 120.
        QTest::newRow("recording days 12") << kRecording << Recording(0, 0, 0, 0) << QStringList{"z:12", "enter"}
                                           << Recording(12, 0, 0, 0);
        QTest::newRow("recording days 999") << kRecording << Recording(3, 4, 0, 0) << QStringList{"z:999", "h:06"}
                                            << Recording(999, 6, 0, 0);
        QTest::newRow("recording, German letters") << QStringLiteral("zzz'T' hh'S'mm'M'ss's'") << Recording(0, 0, 0, 0)
                                                   << QStringList{"z:7", "m:20"} << Recording(7, 0, 20, 0);
    }

    void typed()
    {
        QFETCH(QString, format);
        QFETCH(QDateTime, start);
        QFETCH(QStringList, steps);
        QFETCH(QDateTime, expected);

        CDurationEdit editor;
        editor.setDisplayFormat(format);
        editor.setDateTime(start);
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        for (const QString &step : steps) {
            if (step == QLatin1String("up")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            } else if (step == QLatin1String("shift")) {
                QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift);
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
            } else if (step == QLatin1String("enter")) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            } else {
                const QString keys = step.section(QLatin1Char(':'), 1);
                if (!step.startsWith(QLatin1String("keys:")))
                    SectionClick::Into(&editor, SectionOf(step.at(0)));
                if (QTest::currentTestFailed())
                    return;
                QCOMPARE(QApplication::focusWidget(), &editor);
                QTest::keyClicks(QApplication::focusWidget(), keys);
            }
        }
        QCOMPARE(editor.dateTime(), expected);
    }
};

VEXLO_TEST_MAIN(TestDurationEdit)
#include "tst_durationedit.moc"
