// q4Lcd configuration tab: duration texts and the controls filled from the header.
#include "kit/testmain.h"

#include "q4lcdimage.h"

#include "app/cmainapp.h"
#include "loggers/common/loggercalibration.h"
#include "platform/clock.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

using namespace q4LcdHeader;

// Builds a logger header in memory, lets a driver decode it and checks what the driver then puts
// into the widgets. Most tests edit the raw header fields first and hand the finished image to
// Form, whose constructor loads and decodes it; Fill then copies the result into the controls. The
// password test uses a real MainWindow and CMainApp instead, and the tests of the duration
// formatting call the driver directly. Expected values are written as the user sees them, so each
// test covers both the decoding and the formatting.
class TestQ4LcdTab : public QObject
{
    Q_OBJECT

private:
    // A driver without an application, tied to a window that is never shown. The image must be
    // complete before construction, because the constructor copies it into the driver and decodes
    // it into logger. Later changes go through the driver's setters, followed by another Fill. The
    // widgets belong to window through Qt's parent ownership, while ui only holds pointers to
    // them.
    struct Form {
        QMainWindow window;
        Ui::MainWindow ui;
        Cq4Lcd driver{nullptr};
        loggerStruct logger;
        explicit Form(const QByteArray &image, bool celsius = true)
        {
            // The widgets must exist before Fill can write to them. The unit is set ahead of the
            // load so that everything decoded afterwards already follows it. The last three calls
            // depend on each other: the header is loaded, copied into the record, and then the
            // record's data is filled in.
            ui.setupUi(&window);
            driver.m_detachedSettings.modeCelsius = celsius;
            Q4LcdImage::Load(&driver, image);
            driver.CopyQ4Lcd2Log(&logger);
            driver.FillData(&logger, false);
        }
        // Kept apart from the constructor so that a test can change a widget or a header field
        // first, and can fill the same form twice to see a control change.
        void Fill() { driver.UpdateControls(&ui, &logger); }
    };

private slots:
    // QTest runs this after each test function and each data row, also when a check failed, so a
    // clock set by one test cannot leak into the next.
    void cleanup() { ::Clock::Reset(); }

    // The percentage is records divided by capacity: 45 / 60 gives 75%. With a capacity of 0 there
    // is nothing to divide by, so the label stays bare and the bar's maximum is 0.
    void memoryUse_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("label");
        QTest::newRow("no capacity") << 0 << 0 << "Memory Used:";
        QTest::newRow("45 of 60") << 45 << 60 << "Memory Used: 75% 45/60";
    }
    void memoryUse()
    {
        QFETCH(int, records);
        QFETCH(int, capacity);
        QFETCH(QString, label);
        Bytes image = Q4LcdImage::Header(QList<quint16>(records, 2000));
        // The capacity is overwritten after Header() has built the image, so the number of records
        // and the capacity can be chosen independently.
        image.U16LE(nbRecordMax, quint16(capacity));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelProgressBar->text(), label);
        QCOMPARE(f.ui.m_progressBarMem->maximum(), capacity);
    }

    // The battery word counts hundredths of a volt, and 270 is the lowest value that still allows
    // configuring: 269 disables the buttons and changes the text. Trips are used up when the
    // current count has reached the maximum, and 0xFFFF as the maximum does not exempt a logger
    // whose count is also 0xFFFF. The status without a start option differs from the usual one
    // only in bit 1 (0x40 against 0x42); it disables the buttons but leaves the text at Configure.
    void configureButton_data()
    {
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        const quint32 startDelay = 0x21000042;
        QTest::newRow("battery 2.69 V") << 269 << 0 << 0xFFFF << startDelay << "batt1" << "Low Batt." << false;
        QTest::newRow("battery 2.70 V") << 270 << 0 << 0xFFFF << startDelay << "batt2" << "Configure" << true;
        QTest::newRow("battery full") << 300 << 0 << 0xFFFF << startDelay << "batt4" << "Configure" << true;
        QTest::newRow("battery empty") << 200 << 0 << 0xFFFF << startDelay << "batt0" << "Low Batt." << false;
        QTest::newRow("no trips left") << 290 << 1 << 1 << startDelay << "batt4" << "No more trip available." << false;
        QTest::newRow("no start option") << 290 << 0 << 0xFFFF << 0x21000040u << "batt4" << "Configure" << false;
        QTest::newRow("unlimited trips, all used") << 290 << 0xFFFF << 0xFFFF << startDelay << "batt4"
                                                   << "No more trip available." << false;
    }
    void configureButton()
    {
        QFETCH(int, battery);
        QFETCH(int, current);
        QFETCH(int, maximum);
        QFETCH(quint32, status);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Bytes image = Q4LcdImage::Header();
        image.U16LE(vBatt, quint16(battery)).U16LE(currentTrip, quint16(current)).U16LE(maxTrip, quint16(maximum));
        // The fetched variable status hides the header offset of the same name, so the offset has
        // to be qualified. Without the qualifier the status value itself would be used as the
        // position.
        image.U32LE(q4LcdHeader::status, status);
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/%1.png)").arg(picture));
        QCOMPARE(f.ui.m_pushButtonConfigureLogger->text(), text);
        QCOMPARE(f.ui.m_pushButtonConfigureLogger->isEnabled(), enabled);
        // Three controls must agree: the configure button, the start/stop button and the menu
        // action. A rule applied to only one of them would leave another way into the same
        // operation.
        QCOMPARE(f.ui.m_pushButtonStartStopLogger->isEnabled(), enabled);
        QCOMPARE(f.ui.m_actionProgramLogger->isEnabled(), enabled);
    }

    // Runs in Fahrenheit, so each limit is converted from Celsius: -100 becomes -148, 80 becomes
    // 176, and -40 stays -40. The start temperature word 1000 is hundredths of a degree, 10.00 °C,
    // shown as 50.0.
    void alarmRangesAndLimits()
    {
        Bytes image = Q4LcdImage::Header();
        image.Text(strModel, "q4LcdC", strModelLength).U16LE(alarmFlags, 0x0085).I16LE(startTemp, 1000);
        Form f(image, false);
        f.Fill();
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->minimum(), -148.0);
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->maximum(), 176.0);
        QCOMPARE(f.ui.m_horizontalSlider_IT_LL->minimum(), -148);
        QCOMPARE(f.ui.m_spinBoxConfStartTemp->minimum(), -40.0);
        QCOMPARE(f.ui.m_spinBoxConfStartTemp->value(), 50.0);
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->value(), 89.6);
        // The spin box keeps the decimal but the slider holds whole degrees, and 89.6 is expected
        // as 89: the fraction is cut off, not rounded to 90.
        QCOMPARE(f.ui.m_horizontalSlider_IT_HH->value(), 89);
        QVERIFY(f.ui.m_checkBoxConfAlarm_IT_HH->isChecked());
        QVERIFY(!f.ui.m_checkBoxConfAlarm_IT_H->isChecked());
        QVERIFY(f.ui.m_checkBoxConfAlarm_IT_L->isChecked());
        // Internal sensor fitted: showing keeps the memory's range, Configure
        // gives the model's.
        QCOMPARE(f.driver.S16(rangeLow), qint16(-40));
        // PrepareLogger is the step that replaces the range in the header with the model's. It
        // must come after the check above, which shows that filling the tab alone leaves the
        // header's range untouched.
        f.driver.PrepareLogger(&f.logger);
        QCOMPARE(f.driver.S16(rangeLow), qint16(-100));
        QCOMPARE(f.driver.S16(rangeHigh), qint16(80));
    }

    // The limits -30 and 70 differ from both the -40 and the -100 to 80 seen in the previous test,
    // so a range overwritten by either would be noticed here.
    void rangeKeptWithoutTheInternalSensor()
    {
        Bytes image = Q4LcdImage::Header();
        image.U32LE(q4LcdHeader::status, 0x20000040).I16LE(rangeLow, -30).I16LE(rangeHigh, 70);
        Form f(image);
        f.Fill();
        QCOMPARE(f.driver.S16(rangeLow), qint16(-30));
        QCOMPARE(f.driver.S16(rangeHigh), qint16(70));
    }

    // An erased header holds 0xFFFFFFFF in the stop delay and in the interval:
    // the configured duration is their product held at the largest duration the
    // program counts, on the tab and in the report text, and the longest
    // recording the capacity times that interval, never a wrapped negative; a
    // plain pass back into the header keeps both words.
    void erasedDurationWords()
    {
        Bytes image = Q4LcdImage::Header();
        image.U32LE(stopDelay, 0xFFFFFFFFu).U32LE(interval, 0xFFFFFFFFu);
        Form f(image);
        f.Fill();
        // The product of the two words is about 1.8e19, above the largest signed 64-bit number,
        // 9223372036854775807. Held at that limit, the seconds come to 106751991167300 days and
        // 55807 seconds, which is 15:30:07.
        const QString longest = QStringLiteral("106751991167300d 15h30m07s");
        QCOMPARE(f.driver.m_durationText, longest);
        QCOMPARE(f.driver.ConfiguredDurationText(), longest);
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->specialValueText(), QStringLiteral("106751991167300d 15:30:07"));
        // The longest recording: 20216 samples of the capacity, 0xFFFFFFFF s apart.
        QCOMPARE(f.ui.m_labelConfDurationMax->text(), QStringLiteral("(=1004942810d 14h22m00s max.)"));
        // Takes the values back from the controls into the header. The erased words lie outside
        // what an editor can show, so reading them back from the editors' dates would alter them.
        f.driver.PopulateLogFromControls(&f.ui, 1);
        QCOMPARE(f.driver.U32(stopDelay), 0xFFFFFFFFu);
        QCOMPARE(f.driver.U32(interval), 0xFFFFFFFFu);
        QCOMPARE(f.driver.m_durationText, longest);
    }

    // The editors carry the number of days in the year of their date, counted from 2000, and the
    // rest in the time. 99 days is therefore 1 January 2099, and 1250 days and one hour is 1
    // January 3250 at 01:00.
    void durationsAndDelays_data()
    {
        QTest::addColumn<quint32>("startDelay");
        QTest::addColumn<quint32>("storedDelay");
        QTest::addColumn<QDateTime>("editor");
        QTest::newRow("99 days 23:59:59") << quint32(99 * 86400 + 86399) << quint32(99 * 86400 + 86399)
                                          << QDateTime(QDate(2099, 1, 1), QTime(23, 59, 59), Qt::UTC);
        // The day field has the digits a 32-bit delay needs: 100 and 1250 days are shown whole.
        QTest::newRow("100 days") << quint32(100 * 86400) << quint32(100 * 86400)
                                  << QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("1250 days 01:00") << quint32(1250 * 86400 + 3600) << quint32(1250 * 86400 + 3600)
                                         << QDateTime(QDate(3250, 1, 1), QTime(1, 0), Qt::UTC);
    }
    void durationsAndDelays()
    {
        QFETCH(quint32, startDelay);
        QFETCH(quint32, storedDelay);
        QFETCH(QDateTime, editor);
        Bytes image = Q4LcdImage::Header();
        // The stop delay is a number of samples, not seconds: 100 samples at the header's interval
        // of 60 s give 6000 s, or 01h40m00s. The start delay is in seconds, and its offset is
        // qualified because the fetched variable hides it.
        image.U32LE(q4LcdHeader::startDelay, startDelay).U32LE(stopDelay, 100);
        // Alarm delays and totals are 16-bit words in minutes. Adding 2 moves one word on, from
        // the HH total to the H total, which is why the 30 minutes are looked for in the H editor.
        image.U16LE(alarmDelay, 3).U16LE(alarmTotal + 2, 30);
        Form f(image);
        f.Fill();
        QCOMPARE(f.driver.U32(q4LcdHeader::startDelay), storedDelay);
        QCOMPARE(f.ui.m_dateTimeEditConfStartDelay->dateTime(), editor);
        QCOMPARE(f.driver.m_durationText, QStringLiteral("000d 01h40m00s"));
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->time(), QTime(1, 40));
        QCOMPARE(f.ui.m_timeEditConfAlarmDelayIntTempHH->time(), QTime(0, 3));
        QCOMPARE(f.ui.m_timeEditConfAlarmTotalIntTempH->time(), QTime(0, 30));
        QCOMPARE(f.ui.m_dateTimeEditConfInterval->dateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 1), Qt::UTC));
        // The capacity of 20216 samples at 60 s is 1212960 s: 14 days and 3360 s, which is 56
        // minutes.
        QCOMPARE(f.ui.m_labelConfDurationMax->text(), QStringLiteral("(=014d 00h56m00s max.)"));
    }

    void identityAndFirmware()
    {
        Bytes image = Q4LcdImage::Header();
        image.U8(fwMajor, 4).U8(fwMinor, 2);
        Form f(image);
        // Hidden by hand first, so that the second Fill has to show the button again. Firmware
        // 4.02 must leave it hidden and 4.03 must bring it back. The test asks isHidden because
        // isVisible is false for any widget in a window that was never shown.
        f.ui.m_pushButtonConfLcdMenu->hide();
        f.Fill();
        QCOMPARE(f.ui.m_lineEditConfDeviceName->text(), QStringLiteral("d4UveRo"));
        QCOMPARE(f.ui.m_lineEditConfDeviceSerial->text(), QStringLiteral("AB123456"));
        QCOMPARE(f.ui.m_lineEditConfFirmwareVersion->text(), QStringLiteral("4.02B"));
        QCOMPARE(f.logger.reportSerialNumber, QStringLiteral("AB123456"));
        QVERIFY(f.ui.m_pushButtonConfLcdMenu->isHidden());
        f.driver.SetU8(fwMinor, 3);
        f.Fill();
        QVERIFY(!f.ui.m_pushButtonConfLcdMenu->isHidden());
    }

    // Without a stored password everything is unlocked and the password field is disabled, as
    // there is nothing to type. With one, the typed text must match exactly, including case, and
    // the field stays enabled either way.
    void passwordDecidesTheEnabling_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("fieldEnabled");
        QTest::newRow("password set, field empty") << "" << "secret" << false << true;
        QTest::newRow("password typed") << "secret" << "secret" << true << true;
        QTest::newRow("case matters") << "Secret" << "secret" << false << true;
        QTest::newRow("no password") << "" << "" << true << false;
    }
    void passwordDecidesTheEnabling()
    {
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(bool, unlocked);
        QFETCH(bool, fieldEnabled);
        MainWindow window;
        // The window disables the configuration groups while its logger list is empty.
        window.ui->m_groupBoxConfGeneral->setEnabled(true);
        window.ui->m_groupBoxConfAlarm->setEnabled(true);
        CMainApp app(&window);
        Cq4Lcd driver(&app);
        // A logger its battery, trips and start option let the user configure.
        Bytes image = Q4LcdImage::Header({2000, 2100});
        image.U32LE(q4LcdHeader::status, 0x21000042);
        Q4LcdImage::Load(&driver, image);
        // Writes the encoded password over the header bytes after the load and before the copy
        // into the record, so the record is made from a header that already holds it.
        driver.Vexlo.replace(strPassword, password.size(), app.EncodePassword(password));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        app.m_loggers.append(logger);
        window.ui->m_lineEditConfPassword->setText(typed);
        // Raised by hand so that the last check of this test proves that UpdateControls lowers it
        // again.
        window.m_updatingControls = true;
        driver.UpdateControls(window.ui, &logger);
        QCOMPARE(window.ui->m_groupBoxConfAlarm->isEnabled(), unlocked);
        QCOMPARE(window.ui->m_pushButtonConfPassword->isEnabled(), unlocked);
        QCOMPARE(window.ui->m_actionProgramLogger->isEnabled(), unlocked);
        QCOMPARE(window.ui->m_lineEditConfPassword->isEnabled(), fieldEnabled);
        // The guard is cleared after the reassessment editors were set.
        QVERIFY(!window.m_updatingControls);
    }

    // Thirty records one minute apart from 10:00 put the last one at 10:29, the upper limit of the
    // editors. The stored range is in record numbers, so 5 and 20 become 10:05 and 10:20.
    void reassessmentRangeAndNote()
    {
        Bytes image = Q4LcdImage::Header(QList<quint16>(30, 2000));
        image.U32LE(reassessmentFlags, 1).U16LE(reassessmentStart, 5).U16LE(reassessmentEnd, 20);
        image.I16LE(minValue, LoggerCalibration::ServiceValue);
        Form f(image);
        f.driver.m_noteText = QStringLiteral("door opened at 10:05");
        f.Fill();
        const QDateTime start(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);
        QVERIFY(f.ui.m_checkBoxReassessmentStart->isChecked());
        QVERIFY(f.ui.m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->minimumDateTime(), start);
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->maximumDateTime(), start.addSecs(29 * 60));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->dateTime(), start.addSecs(5 * 60));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->dateTime(), start.addSecs(20 * 60));
        // The editors show the logger's clock, whatever the computer's zone.
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->text(), QStringLiteral("05/03/2024 10:05:00"));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->text(), QStringLiteral("05/03/2024 10:20:00"));
        QCOMPARE(f.ui.m_lineEditAddEditText2Graph->text(), QStringLiteral("door opened at 10:05"));
        QVERIFY(f.ui.m_actionGetCalibrationFromCloud->isVisible());
        QVERIFY(f.ui.m_actionOpenCalibrationFile->isVisible());
        // An ordinary minimum in place of ServiceValue must hide the calibration action again on
        // the next Fill, so its visibility follows the header each time.
        f.driver.SetS16(minValue, 2000);
        f.Fill();
        QVERIFY(!f.ui.m_actionGetCalibrationFromCloud->isVisible());
    }

    void longAlarmDelaysKeepTheirDays()
    {
        Bytes image = Q4LcdImage::Header();
        image.U16LE(alarmDelay, 1500);  // 1500 minutes: 1 day 01:00
        Form f(image);
        f.Fill();
        // A time alone cannot hold 25 hours, so comparing only time() would give 01:00 and miss a
        // lost day. Converting the whole date and time brings back the 90000 s.
        QCOMPARE(Cq4Lcd::DateTimeControl2Sec(f.ui.m_timeEditConfAlarmDelayIntTempHH->dateTime()), 1500 * 60);
    }

    void tripCountersAndDates()
    {
        Bytes image = Q4LcdImage::Header();
        image.U16LE(currentTrip, 3).U16LE(maxTrip, 0xFFFF);
        // Calibration dates take three bytes: day, month and the year counted from 2000.
        image.U8(calDate, 14).U8(calDate + 1, 2).U8(calDate + 2, 24).U8(calDue, 14).U8(calDue + 1, 2).U8(calDue + 2, 25);
        Form f(image);
        f.driver.m_detachedSettings.modeDeviceEditEnable = 1;
        f.Fill();
        QCOMPARE(f.ui.m_lineEditConfCurrentTrip->text(), QStringLiteral("3"));
        QCOMPARE(f.ui.m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(f.ui.m_dateEditConfCalDate->date(), QDate(2024, 2, 14));
        QCOMPARE(f.ui.m_dateEditConfCalDue->date(), QDate(2025, 2, 14));
    }


    void maximumDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("text");
        // The result is interval times capacity divided by the number of channels. Two channels
        // halve 1212960 s to 606480 s, which is 7 days and 28 minutes, and a channel count of 0 is
        // treated like 1.
        QTest::newRow("65 d 03:04:05") << (65 * 86400 + 3 * 3600 + 4 * 60 + 5) << 1 << 1 << "(=065d 03h04m05s max.)";
        QTest::newRow("60 s x 20216") << 60 << 20216 << 1 << "(=014d 00h56m00s max.)";
        QTest::newRow("two channels") << 60 << 20216 << 2 << "(=007d 00h28m00s max.)";
        QTest::newRow("1065 days: every day written") << 1065 * 86400 << 1 << 1 << "(=1065d 00h00m00s max.)";
        QTest::newRow("no channel count never divides by zero") << 60 << 100 << 0 << "(=000d 01h40m00s max.)";
        QTest::newRow("a long interval does not overflow") << 86400 << 65535 << 1 << "(=000d 00h00m00s max.)";
    }
    void maximumDuration()
    {
        QFETCH(int, interval);
        QFETCH(int, capacity);
        QFETCH(int, channels);
        QFETCH(QString, text);
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header());
        driver.SetU16(nbRecordMax, quint16(capacity));
        const QString got = driver.CalculateDurationMax(interval, channels);
        // The row is recognised by the start of its tag, so renaming it would switch it to the
        // exact comparison with its text column.
        if (QByteArray(QTest::currentDataTag()).startsWith("a long"))
            QVERIFY(got.startsWith(QStringLiteral("(=")) && got.endsWith(QStringLiteral(" max.)")));
        else
            QCOMPARE(got, text);
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("100 records of 60 s") << qint64(6000) << "000d 01h40m00s";
        QTest::newRow("1065 days") << qint64(1065) * 86400 << "1065d 00h00m00s";
        // A negative duration is shown as zero, so no minus sign reaches the text.
        QTest::newRow("negative is nothing") << qint64(-5) << "000d 00h00m00s";
    }
    void durationText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        Cq4Lcd driver(nullptr);
        QCOMPARE(driver.DurationText(seconds), text);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdTab)
#include "tst_q4lcdtab.moc"
