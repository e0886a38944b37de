// q4Mu configuration tab filled on the real form, and the Q5 image shown and read back.
#include "kit/testmain.h"

#include "q4muimage.h"

#include "app/cmainapp.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/tabfill.h"
#include "loggers/q5/cq5.h"
#include "shared/apphelpers.h"
#include "platform/clock.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Q4MuImage;

namespace {

// A window, an application object with the logger in its list, and the logger.
struct Form {
    // Members are built in the order they stand. The application object takes the address of the
    // window and the driver that of the application, so window has to come first and driver after
    // app. Destruction runs in reverse, so neither of them outlives what it points to.
    MainWindow window;
    CMainApp app{&window};
    Cq4Mu driver{&app};
    loggerStruct logger;
    Ui::MainWindow *ui = window.ui;

    // Takes the image through the steps the tab needs: into the driver, header copied to the
    // logger, samples filled, logger added to the application's list. The temperature unit is set
    // before them, so no step runs with the other unit.
    explicit Form(const QByteArray &image, bool celsius = true)
    {
        // The window disables the configuration groups while its own list is empty.
        window.ui->m_groupBoxConfGeneral->setEnabled(true);
        // passwordLock reads this group's own enabled state, and a Qt widget inside a disabled
        // group reports itself disabled too. Starting from an enabled group means a later
        // "disabled" comes from filling the tab.
        window.ui->m_groupBoxConfAlarm->setEnabled(true);
        app.m_settings.modeCelsius = celsius;
        Load(&driver, image);
        driver.CopyQ4Mu2Log(&logger);
        driver.FillData(&logger, false);
        app.m_loggers.append(logger);
    }
    // Kept apart from the constructor so that a test can change the driver, the logger or a field
    // first: passwordLock types the password and texts() sets the graph text before the tab is
    // filled.
    void Fill() { driver.UpdateControls(ui, &logger); }
    // The three tab helpers find the index from the page widget, so the checks do not depend on
    // where a page stands in the tab bar.
    QString TabTitle(QWidget *page) const { return ui->m_tabWidgetAlarm->tabText(ui->m_tabWidgetAlarm->indexOf(page)); }
    bool TabVisible(QWidget *page) const { return ui->m_tabWidgetAlarm->isTabVisible(ui->m_tabWidgetAlarm->indexOf(page)); }
    bool TabEnabled(QWidget *page) const { return ui->m_tabWidgetAlarm->isTabEnabled(ui->m_tabWidgetAlarm->indexOf(page)); }
};

// Bit 3 of the status word, which the driver holds at offset 8. The start delay option is bit 1 of
// the same word.
constexpr quint32 StartAtTime = 1u << 3;

// A Q5 image read through its file, as opening the file reads it.
bool LoadQ5(CQ5 *q5, loggerStruct *logger, const QByteArray &image)
{
    // The directory and the file in it are deleted when this function returns, so the logger must
    // have its bytes by the end of LoadLogger.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("q5.bin"));
    QFile file(path);
    // A short write counts as a failure too; otherwise a truncated file would be padded with zeros
    // on loading and the test would check the wrong image.
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return false;
    // Closing flushes the buffered bytes to disk. LoadLogger opens the path by itself and could
    // otherwise find a shorter file.
    file.close();
    return q5->LoadLogger(path, logger);
}

}  // namespace

// Qt Test runs a slot once per row of the slot with the same name and "_data". The q4Mu tests
// patch a header image at fixed offsets, put it through Form and compare the widgets. The Q5 tests
// need no Form: they use a window, a CQ5 without an application and a logger, and after filling
// the tab some of them read it back into the logger's bytes.
class TestQ4MuTab : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test row, also when a check failed and left the test early, so a clock set
    // by one row cannot reach the next.
    void cleanup() { ::Clock::Reset(); }

    // Configure, Start/Stop and the program action by battery, trips and start options.
    void configureAndProgram_data()
    {
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("maxTrip");
        QTest::addColumn<int>("tripsDone");
        QTest::addColumn<quint32>("startBits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("icon");
        // The rows fix the battery steps from both sides: 269 still reads "Low Batt." and 270
        // allows Configure. The icons change on their own scale: 259 gives batt0, 269 batt1, 270
        // batt2, 285 batt3 and 290 batt4. A trip maximum of 0xFFFF means no limit, so 500 trips
        // done do not block programming.
        QTest::newRow("battery 269, unlimited trips, no password: program off")
            << 269 << 0xFFFF << 500 << StartAtTime << "Low Batt." << false << false << "batt1";
        QTest::newRow("battery 270") << 270 << 0xFFFF << 500 << StartAtTime << "Configure" << true << true << "batt2";
        QTest::newRow("battery 259") << 259 << 0xFFFF << 0 << StartAtTime << "Low Batt." << false << false << "batt0";
        QTest::newRow("battery 290") << 290 << 0xFFFF << 0 << StartAtTime << "Configure" << true << true << "batt4";
        // With one trip allowed and one done, Configure stays on and the program action alone goes
        // off.
        QTest::newRow("last trip used") << 285 << 1 << 1 << StartAtTime << "Configure" << true << false << "batt3";
        // Without a start bit the button keeps its text "Configure" but is disabled: the text
        // follows the battery, the enabled state also needs a start option.
        QTest::newRow("no start option") << 290 << 0xFFFF << 0 << 0u << "Configure" << false << false << "batt4";
        QTest::newRow("start delay") << 290 << 5 << 1 << (1u << 1) << "Configure" << true << true << "batt4";
    }
    void configureAndProgram()
    {
        QFETCH(int, battery);
        QFETCH(int, maxTrip);
        QFETCH(int, tripsDone);
        QFETCH(quint32, startBits);
        QFETCH(QString, text);
        QFETCH(bool, configure);
        QFETCH(bool, program);
        QFETCH(QString, icon);
        Bytes image = Header(T14({2000, 2100}), OneChannel | startBits);
        // Battery voltage in hundredths of a volt at 330, the trip maximum at 6 and the trips done
        // at 4, written over what Header() put there.
        image.U16LE(330, quint16(battery)).U16LE(6, quint16(maxTrip)).U16LE(4, quint16(tripsDone));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui->m_pushButtonConfigureLogger->text(), text);
        QCOMPARE(f.ui->m_pushButtonConfigureLogger->isEnabled(), configure);
        QCOMPARE(f.ui->m_pushButtonStartStopLogger->isEnabled(), configure);
        QCOMPARE(f.ui->m_actionProgramLogger->isEnabled(), program);
        // The icon is compared through the style sheet text, so a change in how that string is put
        // together fails here even if the picture stays the same.
        QCOMPARE(f.ui->m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/%1.png)").arg(icon));
        // No password: the tab stays open and the password field is off.
        QVERIFY(f.ui->m_groupBoxConfAlarm->isEnabled());
        QVERIFY(f.ui->m_pushButtonConfPassword->isEnabled());
        QVERIFY(!f.ui->m_lineEditConfPassword->isEnabled());
    }

    void passwordLock_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("unlocked");
        // Both rows have a password in the header. An empty field leaves the tab locked; the
        // matching text opens it and allows programming.
        QTest::newRow("not typed") << "" << false;
        QTest::newRow("typed") << "secret" << true;
    }
    void passwordLock()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocked);
        Bytes image = Header(T14({2000, 2100}), OneChannel | StartAtTime);
        Form f(image);
        // The six encoded bytes go straight into the driver's header at 311. replace() would shift
        // the bytes behind them if the encoded password had another length.
        f.driver.Vexlo.replace(311, 6, f.app.EncodePassword(QStringLiteral("secret")));
        // The constructor copied the header before the password was in it, so the logger needs a
        // second copy.
        f.driver.CopyQ4Mu2Log(&f.logger);
        // Typed before Fill(), because filling the tab is what compares the field with the stored
        // password.
        f.ui->m_lineEditConfPassword->setText(typed);
        f.Fill();
        QCOMPARE(f.ui->m_groupBoxConfAlarm->isEnabled(), unlocked);
        QCOMPARE(f.ui->m_actionProgramLogger->isEnabled(), unlocked);
        // Enabled in both rows, since a locked tab needs the field to be opened again. Without a
        // password in the header the field is off, as configureAndProgram checks.
        QVERIFY(f.ui->m_lineEditConfPassword->isEnabled());
    }

    void alarmPagesByModel_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("humVisible");
        QTest::addColumn<bool>("humEnabled");
        QTest::addColumn<bool>("extEnabled");
        QTest::addColumn<QString>("intTitle");
        QTest::addColumn<QString>("extTitle");
        QTest::addColumn<bool>("startDelay");
        // Each status has bit 1, the start delay, set, so a row with startDelay false shows the
        // model overriding the header. The humidity page can be visible and still disabled: q4Mu
        // shows it greyed out, q4MuH enables it and q4HT without bit 26 hides it.
        QTest::newRow("q4Mu") << QByteArray("q4Mu") << (OneChannel | 2u) << true << false << false << "Int. Temp."
                              << "Ext. Temp." << true;
        QTest::newRow("q4MuH") << QByteArray("q4MuH") << (TwoChannels | 2u) << true << true << false << "Int. Temp."
                               << "Ext. Temp." << true;
        QTest::newRow("q4HT without bit 26") << QByteArray("q4HT") << 2u << false << false << true << "Ext. Temp."
                                             << "Ambient Temp." << false;
    }
    void alarmPagesByModel()
    {
        QFETCH(QByteArray, model);
        QFETCH(quint32, status);
        QFETCH(bool, humVisible);
        QFETCH(bool, humEnabled);
        QFETCH(bool, extEnabled);
        QFETCH(QString, intTitle);
        QFETCH(QString, extTitle);
        QFETCH(bool, startDelay);
        Bytes image = Header(T14({2000, 2100}), status, model);
        // These two words are the same in each row, so the differences between rows come from the
        // model name and the status alone.
        image.U16LE(68, 4).U16LE(148, 4);
        Form f(image);
        f.Fill();
        QCOMPARE(f.TabVisible(f.ui->m_tabIntHum), humVisible);
        QCOMPARE(f.TabEnabled(f.ui->m_tabIntHum), humEnabled);
        QCOMPARE(f.TabEnabled(f.ui->m_tabExtTemp), extEnabled);
        QVERIFY(f.TabEnabled(f.ui->m_tabIntTemp));
        QCOMPARE(f.TabTitle(f.ui->m_tabIntTemp), intTitle);
        // startDelay is false just for the HT row, so it also serves as the mark of that model
        // here and for the sensor button below.
        if (!startDelay)
            QCOMPARE(f.TabTitle(f.ui->m_tabExtTemp), extTitle);
        QCOMPARE(f.ui->m_checkBoxConfStartDelay->isEnabled(), startDelay);
        // The tab shows an HT model without start delay; the header keeps its
        // bit until Configure applies the model's rule.
        QCOMPARE(f.ui->m_checkBoxConfStartDelay->isChecked(), startDelay);
        QVERIFY(f.driver.U32(8) & 2u);
        loggerStruct logger;
        // PrepareLogger applies the model's rule to the driver's own header. For q4HT the status 2
        // loses bit 1, while the other two models keep it.
        f.driver.PrepareLogger(&logger);
        QCOMPARE(bool(f.driver.U32(8) & 2u), startDelay);
        // The window is not shown in this test, so isVisible() would be false for any widget.
        // isVisibleTo() tells whether the button would appear with the window.
        QCOMPARE(f.ui->m_pushButtonSensor->isVisibleTo(&f.window), !startDelay);
    }

    void limitsInFahrenheit()
    {
        Bytes image = Header({0x0834, 0x1194}, TwoChannels, "q4MuH");
        // The low four bits of an alarm word switch HH, H, L and LL, from bit 0 up. 0x0083
        // therefore has HH and H on and L off, and 0x0081 at 198 has the humidity HH on.
        image.U16LE(118, 0x0083).U16LE(198, 0x0081);
        Form f(image, false);
        f.Fill();
        // Temperatures are converted and humidity is not: 86 °F is 30 °C × 9/5 + 32, while the
        // humidity limit stays 90.
        QCOMPARE(f.ui->m_spinBoxConfAlarm_IT_H->value(), 86.0);
        QCOMPARE(f.ui->m_horizontalSlider_IT_H->value(), 86);
        QCOMPARE(f.ui->m_spinBoxConfAlarm_IH_HH->value(), 90.0);
        QVERIFY(f.ui->m_checkBoxConfAlarm_IT_H->isChecked());
        QVERIFY(!f.ui->m_checkBoxConfAlarm_IT_L->isChecked());
        QVERIFY(f.ui->m_checkBoxConfAlarm_IH_HH->isChecked());
        // The spin box range is converted as well: 80 °C × 9/5 + 32 = 176 °F. A maximum left at 80
        // would clamp a limit such as 86.
        QCOMPARE(f.ui->m_spinBoxConfAlarm_IT_HH->maximum(), 176.0);
    }

    void texts()
    {
        Bytes image = Header(T14({2000, 2100}), OneChannel | StartAtTime);
        image.U8(3, 7);
        Form f(image);
        // The graph text is a member of the driver, set after loading and shown from there.
        f.driver.m_graphText = QStringLiteral("door open");
        f.Fill();
        QCOMPARE(f.ui->m_lineEditConfDeviceName->text(), QStringLiteral("q4Mu"));
        QCOMPARE(f.ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("4M123456"));
        QCOMPARE(f.ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Cold room 3"));
        QCOMPARE(f.ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("4.07A"));
        QCOMPARE(f.ui->m_lineEditAddEditText2Graph->text(), QStringLiteral("door open"));
        // For a q4Mu the report takes the serial number; a Q5 puts its device name in the same
        // field.
        QCOMPARE(f.logger.reportSerialNumber, QStringLiteral("4M123456"));
    }

    void memory_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("label");
        // 6396 of 12792 words is exactly half, so the percentage does not depend on rounding.
        QTest::newRow("half") << 6396 << 12792 << "Memory Used: 50% 6396/12792";
        // A capacity of 0 leaves the label without figures, as there is nothing to divide by.
        QTest::newRow("no capacity") << 0 << 0 << "Memory Used:";
    }
    void memory()
    {
        QFETCH(int, stored);
        QFETCH(int, capacity);
        QFETCH(QString, label);
        Bytes image = Header(QList<quint16>(stored, 0x0834));
        image.U16LE(66, quint16(capacity));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui->m_labelProgressBar->text(), label);
    }

    void durations()
    {
        Bytes image = Header(T14({2000, 2100}), OneChannel | StartAtTime);
        // The second value is 12 × 1440 + 8 × 60 = 17760 words. With one channel and 60 seconds
        // between samples that is 17760 minutes, or 12 days 8 hours.
        image.U32LE(16, 1000 * 86400).U32LE(20, 12 * 1440 + 8 * 60);  // stop delay in words, interval 60
        Form f(image);
        f.Fill();
        // A start delay of 1000 days stays, and the editor shows it whole.
        QCOMPARE(f.driver.U32(16), quint32(1000 * 86400));
        // Days are carried in the year, counted from 2000: 1000 days become 1 January 3000, and
        // the year section shows 1000.
        QCOMPARE(f.ui->m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(3000, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(f.ui->m_dateTimeEditConfStartDelay->sectionText(QDateTimeEdit::YearSection), QStringLiteral("1000"));
        QCOMPARE(f.driver.m_tripDurationText, QStringLiteral("012d 08h00m00s"));
        // The maximum follows from the capacity: 12792 words, one per minute, last 8 days 21 hours
        // 12 minutes.
        QCOMPARE(f.ui->m_labelConfDurationMax->text(), QStringLiteral("(=008d 21h12m00s max.)"));
        // Two channels take two words per sample, so the same memory holds 6396 minutes: 4 days 10
        // hours 36 minutes.
        QCOMPARE(f.driver.CalculateDurationMax(60, 2), QStringLiteral("(=004d 10h36m00s max.)"));
    }

    void sensorInfo()
    {
        Bytes image = Header({0x0834, 0x1194}, TwoChannels, "q4MuH");
        image.U16LE(68, 8).U16LE(148, 8);
        // No application object and no window: the sensor text comes from the header alone. The
        // value 8 at 68 and 148 gives SHT40 for both quantities.
        Cq4Mu driver(nullptr);
        Load(&driver, image);
        QCOMPARE(driver.GetSensorInfo(),
                 QString::fromUtf8("q4MuH\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C Range:-40 +80°C"
                                   "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H. Range:0 +100%"));
    }

    // --- Q5 ---

    void q5ShownAndReadBack()
    {
        Bytes image(784);
        // Option word at 12: channel bits 24, 25 and 27, and bit 4, which ticks the stop time box.
        // Below, the interval is 600 s, the start delay 3600 s and the recording duration 120
        // days.
        image.U8(2, 0x20).U32LE(12, (1u << 24) | (1u << 25) | (1u << 27) | (1u << 4));
        image.U32LE(16, 600).U32LE(20, 3600).U32LE(24, 120 * 86400);
        // Clock record of eight bytes: year 24, 0, day 5, month 3, hour 14, weekday 2, second 9,
        // minute 7. Seconds stand before minutes. The length is passed because the second byte is
        // 0 and would end a plain C string.
        image.Raw(32, QByteArray("\x18\x00\x05\x03\x0E\x02\x09\x07", 8));
        // Chosen to differ from the -40 and 85 expected below, so that check proves the values
        // were replaced and not just carried through.
        image.I16LE(94, 0).I16LE(96, 10);
        double limits[4] = {3200, 3000, 2000, 1800};
        // Four limits in the order HH, H, L, LL: doubles in hundredths from 112, 32-bit delays
        // from 144 and 32-bit totals from 160. The LL total, for k = 3, lands at 172.
        for (int k = 0; k < 4; ++k) {
            QByteArray raw(8, 0);
            memcpy(raw.data(), &limits[k], 8);
            image.Raw(112 + 8 * k, raw).U32LE(144 + 4 * k, 60).U32LE(160 + 4 * k, 120);
        }
        // Alarm words for internal temperature, humidity and external temperature. 0x0085 has bits
        // 0 and 2 on, so HH and L are ticked; 0x0002 is H and 0x0008 is LL.
        image.U16LE(192, 0x0085).U16LE(464, 0x0002).U16LE(328, 0x0008);
        image.Text(632, "Q5 one", 16).Text(648, "Q5SERIAL", 16).Text(664, "Freezer", 64);

        MainWindow window;
        CQ5 q5(nullptr);
        loggerStruct logger;
        QVERIFY(LoadQ5(&q5, &logger, image));
        q5.UpdateControls(window.ui, &logger);
        Ui::MainWindow *ui = window.ui;
        // The two bytes are joined as an int and then cast to qint16; without the cast 0xFFD8
        // would read 65496 instead of -40.
        QCOMPARE(qint16(logger.loggerInternal.bytes[94] | logger.loggerInternal.bytes[95] << 8), qint16(-40));
        QCOMPARE(logger.loggerInternal.bytes[96], quint8(85));
        QCOMPARE(ui->m_lineEditConfDeviceName->text(), QStringLiteral("Q5 one"));
        QCOMPARE(logger.reportSerialNumber, QStringLiteral("Q5 one"));
        QCOMPARE(ui->m_spinBoxConfAlarm_IT_HH->value(), 32.0);
        QVERIFY(ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        QVERIFY(ui->m_checkBoxConfAlarm_IT_L->isChecked());
        QVERIFY(ui->m_checkBoxConfAlarm_IH_H->isChecked());
        QVERIFY(ui->m_checkBoxConfAlarm_ET_LL->isChecked());
        QVERIFY(ui->m_checkBoxConfStopTime->isChecked());
        // The recording duration keeps its days in the millisecond field.
        QCOMPARE(ui->m_dateTimeEditConfStopDelay->sectionText(QDateTimeEdit::MSecSection), QStringLiteral("120"));
        QCOMPARE(ui->m_dateTimeEditConfStartTime->dateTime(),
                 QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));

        // Read back: 120 days stay 120; of the channel bits only bit 24 is left.
        ui->m_lineEditConfDeviceName->clear();
        ui->m_lineEditConfDeviceSerial->setText(QStringLiteral("NEW"));
        ui->m_lineEditConfDeviceDescription->clear();
        ui->m_checkBoxConfAlarm_IT_HH->setChecked(false);
        q5.PopulateLogFromControls(ui, &logger);
        const quint8 *b = logger.loggerInternal.bytes;
        // The test put no value into the first two bytes, so A5 A5 comes from the driver; byte 2
        // keeps its 0x20.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b), 4), QByteArray("\xA5\xA5\x20\x00", 4));
        // The top byte is made unsigned before the shift by 24, since as an int a byte of 0x80 or
        // more would reach the sign bit.
        QCOMPARE(quint32(b[24] | b[25] << 8 | b[26] << 16 | quint32(b[27]) << 24), quint32(120 * 86400));
        QCOMPARE(quint32(b[16] | b[17] << 8), 600u);
        QCOMPARE(quint32(b[12] | b[13] << 8 | b[14] << 16 | quint32(b[15]) << 24), (1u << 24) | (1u << 4));
        // Unticking HH clears bit 0 alone: 0x0085 becomes 0x0084, with L and bit 7 kept.
        QCOMPARE(quint16(b[192] | b[193] << 8), quint16(0x0084));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b + 32), 8), QByteArray("\x18\x00\x05\x03\x0E\x02\x09\x07", 8));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b + 632), 7), QByteArray("Q5 one\0", 7));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b + 648), 4), QByteArray("NEW\0", 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b + 664), 64), QByteArray(64, 0));
        QCOMPARE(quint32(b[144] | b[145] << 8), 60u);
        double hh;
        memcpy(&hh, b + 112, 8);
        // The limit of an alarm that was switched off stays in the image, so ticking the box again
        // can bring it back.
        QCOMPARE(hh, 3200.0);
    }

    // Every duration of a Q5 image (32-bit seconds) shown and read back: the
    // editor shows every day the image holds (the recording duration three
    // digits, the others two or four), a duration longer than the editor holds
    // as its whole text; reading the tab back writes what it shows, or the
    // image's own value while the text stands. A day typed into an alarm
    // delay is written with its days.
    void q5DurationsShownAsHeld_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<quint32>("seconds");
        // Offset in the image and object name of the editor showing it. The entry at 24 is the
        // recording duration, which has its own day field and limit.
        const QList<std::pair<int, const char *>> fields{{16, "m_dateTimeEditConfInterval"},
                                                         {20, "m_dateTimeEditConfStartDelay"},
                                                         {24, "m_dateTimeEditConfStopDelay"},
                                                         {144, "m_timeEditConfAlarmDelayIntTempHH"},
                                                         {172, "m_timeEditConfAlarmTotalIntTempLL"}};
        // The values sit at the edges: 99 to 100 days adds a digit, 138 d 21:20 is 12,000,000 s,
        // 1000 days no longer fits three digits, 24856 days is the first whole day count above a
        // signed 32-bit integer, and the largest is 49710 days and some hours.
        const QList<std::pair<const char *, quint32>> values{{"0", 0},
                                                             {"99 d", 99 * 86400},
                                                             {"100 d", 100 * 86400},
                                                             {"138 d 21:20", 138 * 86400 + 21 * 3600 + 1200},
                                                             {"1000 d 01:00", 1000 * 86400 + 3600},
                                                             {"24856 d", 24856u * 86400},
                                                             {"largest", 0xFFFFFFFFu}};
        // Pairs each of the five editors with each of the seven values, 35 rows in all.
        for (const auto &[offset, editor] : fields)
            for (const auto &[name, seconds] : values)
                QTest::addRow("%s, %s", editor, name) << offset << QString::fromLatin1(editor) << seconds;
    }
    void q5DurationsShownAsHeld()
    {
        QFETCH(int, offset);
        QFETCH(QString, editor);
        QFETCH(quint32, seconds);
        Bytes image(784);
        // The duration under test is written last: for offset 16 it has to replace the interval of
        // 60.
        image.U8(2, 0x20).U32LE(12, 1u << 24).U32LE(16, 60).U32LE(offset, seconds);
        MainWindow window;
        CQ5 q5(nullptr);
        loggerStruct logger;
        QVERIFY(LoadQ5(&q5, &logger, image));
        // As opening the file shows it: the tab's handlers held.
        window.m_updatingControls = true;
        q5.UpdateControls(window.ui, &logger);
        window.m_updatingControls = false;
        // The table gives the editor by object name. The time editors are found as well, since
        // QTimeEdit derives from QDateTimeEdit.
        auto *edit = window.findChild<QDateTimeEdit *>(editor);
        QVERIFY(edit);
        const bool recording = offset == 24;
        // Last second an editor can show. The millisecond field has three digits, so recording
        // ends at 999 days. The others hold days as 2000 plus the count, and 9999 - 2000 leaves
        // 7999.
        const qint64 lastShown = recording ? qint64(999) * 86400 + 86399 : qint64(7999) * 86400 + 86399;
        const QString shown = edit->text();
        if (seconds > lastShown) {
            QCOMPARE(shown, AppHelpers::DurationText(seconds));
        } else {
            // The recording duration has its days in the millisecond section and the others in the
            // year, so the two need different conversions back to seconds.
            const qint64 held = recording ? TabFill::RecordingSeconds(edit)
                                          : LoggerClock::DateTimeControl2Sec(edit->dateTime());
            QCOMPARE(held, qint64(seconds));
            const QString days = edit->sectionText(recording ? QDateTimeEdit::MSecSection : QDateTimeEdit::YearSection);
            QCOMPARE(days.toLongLong(), qint64(seconds / 86400));
        }
        const quint8 *b = logger.loggerInternal.bytes;
        // The lambda keeps a pointer into the logger, so a call after PopulateLogFromControls sees
        // the new bytes.
        auto word = [b](int at) { return quint32(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | quint32(b[at + 3]) << 24); };
        q5.PopulateLogFromControls(window.ui, &logger);
        // Holds for the oversized values too: as long as the text is untouched, the image's own
        // value is written and not a clipped one.
        QCOMPARE(word(offset), seconds);
        // Two days typed into the editor's day field are written as two days.
        if (offset == 144) {
            // 2 days and 1 hour, 176400 s. The days must survive although this editor is meant for
            // a time.
            edit->setDateTime(LoggerClock::Sec2TimeControl(2 * 86400 + 3600));
            q5.PopulateLogFromControls(window.ui, &logger);
            QCOMPARE(word(offset), quint32(2 * 86400 + 3600));
        }
        qInfo().noquote() << QStringLiteral("Q5 | %1 | stored %2 s | shown %3 | read back %4 s")
                                 .arg(editor).arg(seconds).arg(shown).arg(word(offset));
    }

    // The option word read back from the tab: bits 24 to 28 cleared, then bit 24
    // set; the start and stop bits from their boxes (all clear here); the rest kept.
    void q5OptionWordReadBack_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<quint32>("readBack");
        QTest::newRow("no channel") << 0x00000000u << 0x01000000u;
        QTest::newRow("first, external and humidity") << 0x0B000000u << 0x01000000u;
        QTest::newRow("bits 24 to 28") << 0x1F000000u << 0x01000000u;
        QTest::newRow("bit 28 alone") << 0x10000000u << 0x01000000u;
        // 0xE0000001 has bits 29 to 31 and bit 0, which lie outside the rewritten range; bit 24 is
        // added and gives 0xE1000001.
        QTest::newRow("bits around kept") << 0xE0000001u << 0xE1000001u;
        // 0x1E is bits 1 to 4. They are set in the stored word but the boxes are clear, and the
        // boxes win.
        QTest::newRow("start and stop bits follow the boxes") << 0x0100001Eu << 0x01000000u;
    }
    void q5OptionWordReadBack()
    {
        QFETCH(quint32, stored);
        MainWindow window;
        CQ5 q5(nullptr);
        loggerStruct logger;
        // The tab is filled from a fresh logger before the word is stored. The other way round,
        // the boxes would take over the stored start and stop bits and the last row would keep
        // them.
        q5.UpdateControls(window.ui, &logger);
        quint8 *b = logger.loggerInternal.bytes;
        // Lowest byte first: for 0x0B000000 the 0x0B goes to byte 15.
        for (int i = 0; i < 4; ++i)
            b[12 + i] = quint8(stored >> (8 * i));
        q5.PopulateLogFromControls(window.ui, &logger);
        QTEST(quint32(b[12] | b[13] << 8 | b[14] << 16 | quint32(b[15]) << 24), "readBack");
    }

    // A file shorter than the 784-byte image fills it from the start and the
    // bytes it lacks read 0; a longer one gives its first 784 bytes.
    void q5ImageFiles_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("100 bytes") << 100;
        QTest::newRow("783 bytes") << 783;
        QTest::newRow("empty") << 0;
        QTest::newRow("784 bytes") << 784;
        QTest::newRow("800 bytes") << 800;
    }
    void q5ImageFiles()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("image.bin");
        const QByteArray bytes(size, char(0x11));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        CQ5 q5(nullptr);
        loggerStruct logger;
        // Filled with 0x42 beforehand, so a zero found after loading was written by LoadLogger and
        // not left over from the logger's initial state.
        memset(logger.loggerInternal.bytes, 0x42, 784);
        QVERIFY(q5.LoadLogger(path, &logger));
        const QByteArray image(reinterpret_cast<const char *>(logger.loggerInternal.bytes), 784);
        // For 100 bytes this expects 100 times 0x11 and then 684 zeros. For 800 bytes the last 16
        // are dropped and the zero part is empty.
        QCOMPARE(image.left(qMin(size, 784)), bytes.left(784));
        QCOMPARE(image.mid(qMin(size, 784)), QByteArray(784 - qMin(size, 784), '\0'));
    }

    void q5MissingFileIsRefused()
    {
        QTemporaryDir dir;
        CQ5 q5(nullptr);
        loggerStruct logger;
        // A marker byte: a refused load must leave the logger as it was, and name the path in its
        // error text.
        logger.loggerInternal.bytes[0] = 0x42;
        QVERIFY(!q5.LoadLogger(dir.filePath("missing.bin"), &logger));
        QVERIFY(q5.ErrorText().contains(dir.filePath("missing.bin")));
        QCOMPARE(logger.loggerInternal.bytes[0], quint8(0x42));
    }

    void q5ClockRecord()
    {
        // Tuesday 2024-03-05 14:07:09: 24, 0, 5, 3, 14, 2, 9, 7.
        QCOMPARE(CQ5::DateTimeControl2Rtcc(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
                 quint64(0x0709020E'03050018ull));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class has no meta-object code to link.
VEXLO_TEST_MAIN(TestQ4MuTab)
#include "tst_q4mutab.moc"
