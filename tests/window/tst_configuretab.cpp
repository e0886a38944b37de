// Configuration tab handlers on a q4Lcd record: alarm sliders in order, interval
// bounds and minimum, delay rounding, the "Max" duration, and identity edits as
// header bytes (documented offsets written out).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdimage.h"
#include "loggers/common/loggerclock.h"
#include "loggers/q5/cq5.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QDialogButtonBox>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

using namespace WindowFixture;

// Each case drives the real window through its widgets or slots and then reads the result back
// from the widgets, the record and the raw header bytes. init() gives every case a new window with
// one record at index 0. Cases that need a start state the handlers must not react to put it in
// while m_updatingControls is true, then lower the flag for the one change under test.
class TestConfigureTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Ui() { return m_window->ui; }
    // Gives a reference, not a copy, so the cases can both poke bytes and check them. It looks up
    // record 0 on each call and therefore needs the record that init() appends.
    QByteArray &Header() { return m_window->m_mainApp->m_loggers[0].m_driver->Vexlo; }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        // Set before the window is made, so whatever reads the variable from construction onwards
        // gets a port on this machine and not a real server.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("XQ8A0001"), 0x21000042);
        // Low byte first: 20216 is 0x4EF8, so byte 66 gets 0xF8 and byte 67 gets 0x4E.
        // maximumDuration() counts on this number of records.
        logger.m_driver->Vexlo[66] = char(20216 & 0xFF);
        logger.m_driver->Vexlo[67] = char(20216 >> 8);
        // The interval takes three bytes, 12 to 14, as interval() reads them. A value of 60 fits
        // in the first.
        logger.m_driver->Vexlo[12] = 60;
        logger.m_driver->Vexlo[288] = char(290 & 0xFF);
        logger.m_driver->Vexlo[289] = char(290 >> 8);
        Append(m_window.get(), logger);
        m_window->UpdateControls();
        // Qt clamps setValue() to a widget's range. The wide range lets the moves to 5, 31 and 40
        // arrive unclamped, so that any stop seen in a case comes from the window's handler. It is
        // set after UpdateControls() so that no range set there stays in force.
        for (QSlider *s : {Ui()->m_horizontalSlider_IT_HH, Ui()->m_horizontalSlider_IT_H, Ui()->m_horizontalSlider_IT_L,
                           Ui()->m_horizontalSlider_IT_LL})
            s->setRange(-100, 100);
        for (QDoubleSpinBox *s : {Ui()->m_spinBoxConfAlarm_IT_HH, Ui()->m_spinBoxConfAlarm_IT_H,
                                  Ui()->m_spinBoxConfAlarm_IT_L, Ui()->m_spinBoxConfAlarm_IT_LL})
            s->setRange(-100, 100);
    }
    void cleanup()
    {
        // The window goes first, so it is torn down while a clock pinned by the case still holds.
        // The reset then keeps that pinned time out of the next case.
        m_window.reset();
        ::Clock::Reset();
    }

    void sliders_data()
    {
        QTest::addColumn<bool>("hhOn");
        QTest::addColumn<double>("hh");
        QTest::addColumn<double>("l");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("spin");
        // With HH on at 30 the move to 31 ends at 29, one whole step below the limit. The row for
        // L is the mirror image: a move to 5 ends at 11, one step above 10.
        QTest::newRow("H stops below enabled HH") << true << 30.0 << 10.0 << 31 << 29 << 29.0;
        QTest::newRow("H passes a disabled HH") << false << 30.0 << 10.0 << 31 << 31 << 31.0;
        QTest::newRow("H stops above enabled L") << true << 30.0 << 10.0 << 5 << 11 << 11.0;
        // No whole number lies strictly between 24 and 25, so the slider goes back to 20 and the
        // spin box keeps its fraction, 20.5. Rounding the spin box to the slider would show up
        // here as 20.0.
        QTest::newRow("no room between HH and L: refused") << true << 25.0 << 24.0 << 40 << 20 << 20.5;
    }
    void sliders()
    {
        QFETCH(bool, hhOn);
        QFETCH(double, hh);
        QFETCH(double, l);
        QFETCH(int, move);
        QFETCH(int, slider);
        QFETCH(double, spin);
        // A live slider move writes its whole number into the spin box. Without the flag, setting
        // the slider to 20 could overwrite the 20.5 that the last row expects to find again.
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfAlarm_IT_HH->setChecked(hhOn);
        Ui()->m_checkBoxConfAlarm_IT_H->setChecked(true);
        Ui()->m_checkBoxConfAlarm_IT_L->setChecked(true);
        Ui()->m_spinBoxConfAlarm_IT_HH->setValue(hh);
        Ui()->m_spinBoxConfAlarm_IT_L->setValue(l);
        Ui()->m_spinBoxConfAlarm_IT_H->setValue(20.5);
        Ui()->m_horizontalSlider_IT_H->setValue(20);
        m_window->m_updatingControls = false;
        // The one change made with the flag down. Every row moves to a value other than 20,
        // because a QSlider reports no change when it is given the value it already has.
        Ui()->m_horizontalSlider_IT_H->setValue(move);
        QCOMPARE(Ui()->m_horizontalSlider_IT_H->value(), slider);
        QCOMPARE(Ui()->m_spinBoxConfAlarm_IT_H->value(), spin);
    }

    // H limits HH even while its own box is unticked, unlike a disabled HH, which H may pass. The
    // stop is the first whole number above the spin box value: 25 is below 25.7, so HH lands on
    // 26.
    void hhBelowH()
    {
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfAlarm_IT_H->setChecked(false);
        Ui()->m_spinBoxConfAlarm_IT_H->setValue(25.7);
        Ui()->m_horizontalSlider_IT_HH->setValue(40);
        m_window->m_updatingControls = false;
        Ui()->m_horizontalSlider_IT_HH->setValue(25);
        QCOMPARE(Ui()->m_horizontalSlider_IT_HH->value(), 26);
        QCOMPARE(Ui()->m_spinBoxConfAlarm_IT_HH->value(), 26.0);
    }

    // The accepted range here is 60 s to 86400 s, one day. The upper bound is the row that needs
    // the third header byte: 86400 is 0x015180, stored as 0x80, 0x51, 0x01.
    void interval_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("result");
        QTest::newRow("zero becomes 5 s, then the 60 s minimum") << 0 << 60;
        QTest::newRow("30 s") << 30 << 60;
        QTest::newRow("2 days") << 2 * 86400 << 86400;
        QTest::newRow("1 day") << 86400 << 86400;
        QTest::newRow("90 s") << 90 << 90;
    }
    void interval()
    {
        QFETCH(int, seconds);
        QFETCH(int, result);
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(seconds));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()), result);
        QCOMPARE(quint8(Header().at(12)) | (quint8(Header().at(13)) << 8) | (quint8(Header().at(14)) << 16),
                 result);
    }

    // Delays go to the nearest multiple of the 60 s interval, with a half rounded up: 89 s is 1.48
    // intervals and gives 60, 90 s is 1.5 and gives 120.
    void delayRounding_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("rounded");
        QTest::newRow("89 s") << 89 << 60;
        QTest::newRow("90 s") << 90 << 120;
        QTest::newRow("0 s") << 0 << 0;
    }
    void delayRounding()
    {
        QFETCH(int, delay);
        QFETCH(int, rounded);
        // The logger's H level has a total of 2 samples, which the user clears.
        Header()[104] = 2;
        // Brings the total just written to the header into the tab, so that clearing it below is a
        // real change made by the user and not the state the tab already had.
        m_window->UpdateControls();
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(60));
        Ui()->m_timeEditConfAlarmDelayIntTempH->setDateTime(LoggerClock::Sec2TimeControl(delay));
        Ui()->m_timeEditConfAlarmTotalIntTempH->setDateTime(LoggerClock::Sec2TimeControl(0));
        // Rounds the delay and then settles the pair. With the delay at 0 and the total cleared,
        // the total comes back as one interval, 60 s; with a delay of 60 or 120 s the total may
        // stay 0.
        m_window->AdjustControls();
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_timeEditConfAlarmDelayIntTempH->dateTime()), rounded);
        // No level keeps both a zero delay and a zero total.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_timeEditConfAlarmTotalIntTempH->dateTime()),
                 rounded == 0 ? 60 : 0);
    }

    void maximumDuration()
    {
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(60));
        m_window->on_m_pushButtonConfMax_clicked();
        const QTime t = Ui()->m_dateTimeEditConfStopDelay->dateTime().time();
        // 20216 records of 60 s: 14 days 00:56:00.
        QCOMPARE(t.msec(), 14);
        // A QTime cannot go past 24 hours, so the control carries the days in the milliseconds.
        // 20216 * 60 s is 1212960 s; 14 days take 1209600 s of that and leave 3360 s, which is 56
        // minutes.
        QCOMPARE(t, QTime(0, 56, 0, 14));
        // The header holds the stop delay as a number of records, not seconds. The 1212960 s shown
        // in the editor would not fit in these two bytes.
        const quint32 stopDelay = quint8(Header().at(20)) | (quint8(Header().at(21)) << 8);
        QCOMPARE(stopDelay, 20216u);
    }

    void startTimeInThePast()
    {
        // The editors hold the wall clock of the zone the logger's clock is set in.
        m_window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        ::Clock::SetNow(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
        // The stop goes in first, so the start edit finds a stop that lies before the corrected
        // start and has to be moved along with it. Both values are already past at the pinned
        // 12:00.
        Ui()->m_dateTimeEditConfStopTime->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(11, 0), Qt::UTC));
        Ui()->m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC));
        // A start in the past becomes three minutes after now. The expected value carries Qt::UTC
        // like the values typed in, since QDateTime compares instants and a local time with the
        // same digits could differ.
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(12, 3), Qt::UTC));
        QVERIFY(Ui()->m_dateTimeEditConfStopTime->dateTime() > Ui()->m_dateTimeEditConfStartTime->dateTime());
    }

    void identityBytes()
    {
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setText(QStringLiteral("XQC11234"));
        // setText() does not emit editingFinished(), which Qt sends when the user leaves the field
        // or presses Return, so the case emits it by hand.
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        // All 17 bytes are compared, 8 characters and 9 zeros, so that remains of a longer old
        // serial number would be noticed. The field ends at byte 197, right before the description
        // at 198.
        QCOMPARE(Header().mid(181, 17), QByteArray("XQC11234").leftJustified(17, '\0'));
        QCOMPARE(m_window->m_mainApp->m_loggers[0].serialNumber, QStringLiteral("XQC11234"));
        QVERIFY(Ui()->m_labelQualityReport->text().contains(QLatin1String("/Vexlo/2022/QualityReport_XQC11234.pdf")));

        // QLineEdit cuts its text at maxLength. The raised limit lets all 14 typed characters
        // reach the handler, which then drops the dots at both ends, the colon and the slash.
        Ui()->m_lineEditConfDeviceDescription->setMaxLength(100);
        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("..Fr:eezer/2.."));
        QCOMPARE(Ui()->m_lineEditConfDeviceDescription->text(), QStringLiteral("Freezer2"));
        QCOMPARE(Header().mid(198, 33), QByteArray("Freezer2").leftJustified(33, '\0'));

        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(Ui()->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(Header().mid(6, 2), QByteArray("\xFF\xFF", 2));
        // The two header bytes cannot tell -1 from 65535, as both are 0xFF 0xFF. Only the record's
        // maxTrip keeps them apart, so it is checked as well.
        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("-1"));
        QCOMPARE(m_window->m_mainApp->m_loggers[0].maxTrip, -1);
        QCOMPARE(Header().mid(6, 2), QByteArray("\xFF\xFF", 2));
    }

    // Trip edits: the record takes the number, header bytes 4-5 (current) or 6-7
    // (maximum) its low 16 bits. Each row: edit, typed text, the edit's text
    // afterwards, the record's value and the two header bytes.
    void tripEdits_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("record");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("current 1234") << false << "1234" << "1234" << 1234 << QByteArray("\xD2\x04", 2);
        // 70000 is 0x11170. The low 16 bits are 0x1170, or 4464, stored as 0x70, 0x11. Unlike the
        // maximum trip, the current trip is not capped, so the edit and the record keep 70000.
        QTest::newRow("current 70000 keeps its low bits") << false << "70000" << "70000" << 70000
                                                          << QByteArray("\x70\x11", 2);
        QTest::newRow("current -2") << false << "-2" << "-2" << -2 << QByteArray("\xFE\xFF", 2);
        QTest::newRow("current not a number") << false << "12a" << "12a" << 0 << QByteArray(2, '\0');
        QTest::newRow("current eleven digits") << false << "12345678901" << "12345678901" << 0 << QByteArray(2, '\0');
        QTest::newRow("maximum 70000 becomes 65535") << true << "70000" << "65535" << 65535 << QByteArray("\xFF\xFF", 2);
        // This row and the next stand on either side of the largest 32-bit int. 2147483647 still
        // parses and is capped at 65535; one more does not parse, so the typed text stays and the
        // number counts as 0.
        QTest::newRow("maximum 2147483647 becomes 65535") << true << "2147483647" << "65535" << 65535
                                                          << QByteArray("\xFF\xFF", 2);
        QTest::newRow("maximum 2147483648 is no number") << true << "2147483648" << "2147483648" << 0
                                                         << QByteArray(2, '\0');
        QTest::newRow("maximum 65535") << true << "65535" << "65535" << 65535 << QByteArray("\xFF\xFF", 2);
        QTest::newRow("maximum -1") << true << "-1" << "-1" << -1 << QByteArray("\xFF\xFF", 2);
        QTest::newRow("maximum eleven digits") << true << "12345678901" << "12345678901" << 0 << QByteArray(2, '\0');
    }
    void tripEdits()
    {
        QFETCH(bool, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, record);
        QFETCH(QByteArray, bytes);
        QLineEdit *edit = maximum ? Ui()->m_lineEditConfMaxTrip : Ui()->m_lineEditConfCurrentTrip;
        edit->setText(typed);
        QCOMPARE(edit->text(), shown);
        const loggerStruct &logger = m_window->m_mainApp->m_loggers.at(0);
        QCOMPARE(maximum ? logger.maxTrip : logger.currentTrip, record);
        QCOMPARE(Header().mid(maximum ? 6 : 4, 2), bytes);
        // The other counter is left alone.
        QCOMPARE(Header().mid(maximum ? 4 : 6, 2), QByteArray(2, '\0'));
    }

    // "HRL Enable" shows its picture and takes "Manual Restart Enable" out of play;
    // the option boxes re-encode the tab: "Stop Button Enable" is bit 29 of the
    // option word (bytes 8-11), "Statement of Accuracy" bit 5 of the flag word
    // (bytes 118-119).
    void optionBoxes()
    {
        // Each byte goes through quint8 so that values from 0x80 up are not sign-extended, and
        // through quint32 before the shift so that the top bit of byte 11 does not run into the
        // sign of an int.
        auto optionWord = [this]() {
            return quint32(quint8(Header().at(8))) | quint32(quint8(Header().at(9))) << 8
                   | quint32(quint8(Header().at(10))) << 16 | quint32(quint8(Header().at(11))) << 24;
        };
        auto flagWord = [this]() { return quint8(Header().at(118)) | (quint8(Header().at(119)) << 8); };
        QCheckBox *restart = Ui()->m_checkBoxConfManualRestartEnable;
        restart->setEnabled(true);
        restart->setChecked(true);
        Ui()->m_checkBoxConfStopButtonEnable->setChecked(true);
        // click() toggles the box, so it starts from a known unticked state and the first click
        // below ticks it.
        Ui()->m_checkBoxConfHRLEnable->setChecked(false);
        Ui()->m_checkBoxConfHRLEnable->click();
        // isHidden() reports the label's own state. isVisible() would also be false when the
        // window or the tab around the label is not shown.
        QVERIFY(!Ui()->m_labelHRL->isHidden());
        QVERIFY(!restart->isChecked() && !restart->isEnabled());
        // Bit 29 is bit 5 of byte 11. The click was on another box, so finding it set shows that
        // the click encodes the whole tab and not just its own option.
        QVERIFY(optionWord() & (1u << 29));
        Ui()->m_checkBoxConfHRLEnable->click();
        QVERIFY(Ui()->m_labelHRL->isHidden());
        // Unticking gives the restart box back to the user but does not restore the tick it had
        // before.
        QVERIFY(!restart->isChecked() && restart->isEnabled());

        Ui()->m_checkBoxConfStopButtonEnable->click();
        QCOMPARE(optionWord() & (1u << 29), 0u);
        Ui()->m_checkBoxConfStopButtonEnable->click();
        QVERIFY(optionWord() & (1u << 29));

        // Ticking the statement asks nothing of the server; the next re-encode
        // sets its bit. Unticking clears the bit at once, leaving the other flags.
        Header()[118] = char(0x80);
        // Bits 7 and 15 serve as neighbours that must survive. Setting bit 5 turns 0x8080 into
        // 0x80A0, and clearing it must give exactly 0x8080 again.
        Header()[119] = char(0x80);
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(false);
        m_window->m_mainApp->m_serverRequests = 0;
        Ui()->m_checkBoxConfStatementOfAccuracy->click();
        QCOMPARE(m_window->m_mainApp->m_serverRequests & 0x200u, 0u);
        QCOMPARE(flagWord(), 0x8080);
        Ui()->m_checkBoxConfStopButtonEnable->click();
        QCOMPARE(flagWord(), 0x80A0);
        Ui()->m_checkBoxConfStatementOfAccuracy->click();
        QCOMPARE(flagWord(), 0x8080);
    }

    // The password "Edit" button: only OK on a complete choice changes the edit,
    // the record and the field at byte 231 (coded bytes, then a zero byte).
    void passwordEdit_data()
    {
        QTest::addColumn<QString>("choice");  // "set", "none"
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("result");
        QTest::newRow("new password, OK") << "set" << true << "Kx9";
        QTest::newRow("new password, Escape") << "set" << false << "abc";
        QTest::newRow("No Password, OK") << "none" << true << "";
        QTest::newRow("No Password, Escape") << "none" << false << "abc";
    }
    void passwordEdit()
    {
        QFETCH(QString, choice);
        QFETCH(bool, ok);
        QFETCH(QString, result);
        loggerStruct &logger = m_window->m_mainApp->m_loggers[0];
        QVERIFY(logger.m_driver->SetPasswordField(QStringLiteral("abc")));
        logger.password = QStringLiteral("abc");
        m_window->m_updatingControls = true;
        Ui()->m_lineEditConfPassword->setText(QStringLiteral("abc"));
        m_window->m_updatingControls = false;
        // The answer is queued before the click, because the dialog runs inside click() and the
        // lambda has to be ready by then. It captures its values by copy.
        TestKit::Prompts().AnswerDialog([choice, ok](QDialog *dialog) {
            const char *radio = choice == QLatin1String("none") ? "m_radioButtonNoPass" : "m_radioButtonPass";
            dialog->findChild<QRadioButton *>(QLatin1String(radio))->click();
            if (choice == QLatin1String("set")) {
                dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass1"))->setText(QStringLiteral("Kx9"));
                dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass2"))->setText(QStringLiteral("Kx9"));
            }
            if (ok)
                dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
            else
                dialog->reject();  // what Escape does
            // The same value is returned in every row, so what sets the rows apart is the OK press
            // or the reject() above.
            return int(QDialog::Rejected);
        });
        Ui()->m_pushButtonConfPassword->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPass")});
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), result);
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).password, result);
        const QByteArray coded = AppHelpers::EncodePassword(result);
        // One byte more than the coded password is compared, to include the closing zero. In the
        // Escape rows this is still the coding of "abc", which shows that the field was not
        // touched.
        QCOMPARE(Header().mid(231, coded.size() + 1), coded + '\0');
        QVERIFY(!Header().contains("Kx9"));
    }

    // "Device Name" is the model field at bytes 164-179, a zero at 180; an empty
    // name leaves it and the record as they were.
    void deviceName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("record");
        QTest::newRow("short name") << "Pexa" << QByteArray("Pexa").leftJustified(17, '\0') << "Pexa";
        // The length 17 is given explicitly so that the zero written in the literal counts. The 20
        // typed letters stop at P, the 16th, and byte 180 stays zero ahead of the serial number at
        // 181.
        QTest::newRow("cut to 16 bytes") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOP\0", 17)
                                         << "ABCDEFGHIJKLMNOP";
        QTest::newRow("empty keeps the old name") << "" << QByteArray("d4UveRo").leftJustified(17, '\0') << "d4UveRo";
    }
    void deviceName()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, field);
        QFETCH(QString, record);
        Ui()->m_lineEditConfDeviceName->setReadOnly(false);
        // Wide enough for the 20-letter row, so the cut to 16 bytes is made by the handler and not
        // by the edit.
        Ui()->m_lineEditConfDeviceName->setMaxLength(100);
        Ui()->m_lineEditConfDeviceName->setText(typed);
        emit Ui()->m_lineEditConfDeviceName->editingFinished();
        QCOMPARE(Header().mid(164, 17), field);
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).modelName, record);
    }

    // "LCD / PDF": the dialog opens on the word at bytes 148-149; OK writes the
    // boxes back (bits 9-11, which no box shows, as they were), anything else
    // leaves it.
    void lcdMenuButton_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("word");
        // The MKT box is bit 2, so 0x2FFF becomes 0x2FFB. Bits 9 to 11 are set beforehand, and
        // losing them would change the result. The Cancel row unticks the same box and must still
        // give 0x2FFF.
        QTest::newRow("OK without MKT") << int(QDialog::Accepted) << 0x2FFB;
        QTest::newRow("Cancel") << int(QDialog::Rejected) << 0x2FFF;
    }
    void lcdMenuButton()
    {
        QFETCH(int, result);
        QFETCH(int, word);
        Header()[148] = char(0xFF);
        Header()[149] = char(0x2F);
        TestKit::Prompts().AnswerDialog([result](QDialog *dialog) {
            dialog->findChild<QCheckBox *>(QStringLiteral("m_checkBoxLcdMenuMkt"))->setChecked(false);
            return result;
        });
        Ui()->m_pushButtonConfLcdMenu->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CLcdMenu")});
        QCOMPARE(quint8(Header().at(148)) | (quint8(Header().at(149)) << 8), word);
    }

    // Options "Default" in the "LCD / PDF" dialog sets the options only: the
    // menu screens the user unticked before stay unticked in the word written.
    void lcdOptionsDefaultKeepsUntickedScreens_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QStringList>("unticked");
        QTest::addColumn<int>("word");
        QTest::newRow("MKT") << 0x23FF << QStringList{"Mkt"} << 0x23FB;
        // Stat is bit 1 and Serial bit 7, which takes the low byte from 0xFF to 0x7D. Default
        // itself changes the high byte from 0x43 to 0x23: bit 14 goes off and bit 13 comes on.
        QTest::newRow("statistics and serial, alternate on") << 0x43FF << QStringList{"Stat", "Serial"} << 0x237D;
        // The nine boxes are bits 0 to 8, so all of them go and bit 9, which has no box, stays.
        // Bits 12 and 13 were set before and are set after, giving 0x3200.
        QTest::newRow("every screen, 30 s kept")
            << 0x33FF
            << QStringList{"CurrentValue", "Stat", "Mkt", "Alarm", "NbRecords", "Time", "Battery", "Serial", "Conf"}
            << 0x3200;
    }
    void lcdOptionsDefaultKeepsUntickedScreens()
    {
        QFETCH(int, before);
        QFETCH(QStringList, unticked);
        QFETCH(int, word);
        Header()[148] = char(before & 0xFF);
        Header()[149] = char(before >> 8);
        TestKit::Prompts().AnswerDialog([unticked](QDialog *dialog) {
            // Bits 0 to 8 are set in every start word, so one click unticks a screen. This comes
            // before the Default click, so that a Default that ticked the screens again would be
            // caught.
            for (const QString &name : unticked)
                dialog->findChild<QCheckBox *>(QStringLiteral("m_checkBoxLcdMenu") + name)->click();
            dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonLcdOption"))->click();
            return int(QDialog::Accepted);
        });
        Ui()->m_pushButtonConfLcdMenu->click();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CLcdMenu")});
        QCOMPARE(quint8(Header().at(148)) | (quint8(Header().at(149)) << 8), word);
    }

    // Load Template through the window: a whole q4Lcd template goes into the
    // header (HH limit at bytes 86-87) and asks for the "Max" duration again; a
    // truncated one is named in a warning and changes nothing.
    void loadTemplate_data()
    {
        // A length of 0 stands for no truncation. The last row is the tightest case: 511 bytes,
        // one short of the header, must be refused just like 300.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("whole template") << 0 << true;
        QTest::newRow("truncated to 300 bytes") << 300 << false;
        QTest::newRow("truncated to the header less one byte") << 511 << false;
    }
    void loadTemplate()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        QByteArray tpl = Q4LcdImage::Header({1, 2, 3}).U16LE(86, 1234);
        if (length > 0)
            tpl.truncate(length);
        const QString path = TestKit::Home() + QStringLiteral("/template.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tpl);
        file.close();
        // A copy of its own: QByteArray shares data only until one side is written, so later
        // changes to the header do not reach it.
        const QByteArray before = Header();
        // Cleared first, so that a true value afterwards can only come from this load.
        m_window->m_confMaxRequest = false;
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(m_window->m_confMaxRequest, taken);
        if (taken) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QCOMPARE(quint8(Header().at(86)) | (quint8(Header().at(87)) << 8), 1234);
        } else {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QCOMPARE(Header(), before);
        }
    }

    // A Q5 document keeps its settings in the record's image: the handlers that
    // write the tab as they go, and Configure, read the tab into it (options
    // bits 1-4 at byte 12, the H limit as a double at byte 120, the
    // description at byte 664).
    void q5DocumentTakesTheTab()
    {
        loggerStruct q5;
        CLoggerDriver::Attach(&q5, std::make_shared<CQ5>(m_window->m_mainApp));
        q5.loggerType = LoggerType::Q5;
        quint8 *image = q5.loggerInternal.bytes;
        image[0] = image[1] = 0xA5;
        image[2] = 0x20;
        image[15] = 0x01;  // bit 24: the temperature channel
        // The replacement takes over the id of the record it displaces, so a lookup by id still
        // ends at this document.
        q5.recordId = m_window->m_mainApp->m_loggers.at(0).recordId;
        m_window->m_mainApp->m_loggers[0] = q5;
        m_window->UpdateControls();
        // Taken after the assignment above, which copies the local record into the list. The
        // window works on the list's bytes; those behind image belong to the local record and no
        // longer show any change.
        const quint8 *stored = m_window->m_mainApp->m_loggers[0].loggerInternal.bytes;
        auto options = [stored]() { return quint32(stored[12]) | quint32(stored[13]) << 8; };
        // A Q5 document has no tab filler: the tab shows what the user set.
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfStartDelay->setChecked(true);
        Ui()->m_checkBoxConfStopDelay->setChecked(true);
        for (QCheckBox *box : {Ui()->m_checkBoxConfStartTime, Ui()->m_checkBoxConfStopTime,
                               Ui()->m_checkBoxConfStartTemp})
            box->setChecked(false);
        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("Freezer 9"));
        m_window->m_updatingControls = false;
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->ConfigureLogger(true);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(stored) + 664, 10), QByteArray("Freezer 9\0", 10));
        QCOMPARE(m_window->m_progressBar->value(), 0);
        // The mask keeps bits 1 to 4: start delay, stop delay, start time and stop time. Both
        // delays are ticked, so 0x02 and 0x04 give 0x06.
        QCOMPARE(options() & 0x1E, 0x06u);

        Ui()->m_checkBoxConfStartTime->click();
        QVERIFY(Ui()->m_checkBoxConfStartTime->isChecked());
        QCOMPARE(options() & 0x1E, 0x0Eu);
        Ui()->m_checkBoxConfStopTime->click();
        QVERIFY(!Ui()->m_checkBoxConfStopDelay->isChecked());
        // Stop time and stop delay exclude each other: bit 4 comes on and bit 2 goes off, so 0x0E
        // becomes 0x1A. Start time and start delay may stand together, and bits 1 and 3 stay.
        QCOMPARE(options() & 0x1E, 0x1Au);

        Ui()->m_checkBoxConfAlarm_IT_H->setChecked(true);
        Ui()->m_spinBoxConfAlarm_IT_H->setEnabled(true);
        Ui()->m_spinBoxConfAlarm_IT_H->setValue(25.7);
        emit Ui()->m_spinBoxConfAlarm_IT_H->editingFinished();
        double limit = 0;
        // Copied out because a byte pointer is not guaranteed to be aligned for a double. The
        // limit is stored in hundredths, so 25.7 reads back as 2570, and QCOMPARE allows doubles a
        // small rounding error.
        std::memcpy(&limit, stored + 120, sizeof limit);  // little-endian hosts
        QCOMPARE(limit, 2570.0);
        QCOMPARE(int(stored[192]) & 0x02, 0x02);
    }
};

VEXLO_TEST_MAIN(TestConfigureTab)
#include "tst_configuretab.moc"
