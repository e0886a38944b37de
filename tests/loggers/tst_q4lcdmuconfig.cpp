// q4LcdMu configuration: the tab encoded into the header, the header finished for
// writing, and the header edits the configuration tab makes as it goes. Offsets
// below are the header's documented byte positions, written out, not the
// driver's constants.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "configform.h"


namespace {

using ConfigForm::FloatBits;
using ConfigForm::StopDelayValue;

}  // namespace

class TestQ4LcdMuConfig : public QObject
{
    Q_OBJECT

private:
    // A driver on a documented header with the tab of the main window's form.
    struct Form : ConfigForm::Form<Cq4LcdMu> {
        explicit Form(const QByteArray &image = Q4LcdMuImage::Header(), bool celsius = true)
            : ConfigForm::Form<Cq4LcdMu>(celsius)
        {
            Q4LcdMuImage::Load(&driver, image);
            Widen({AlarmWidgets::IntTemp(&ui), AlarmWidgets::Hum(&ui)}, false);
        }
        void Prepare(const QString &model = QStringLiteral("q4LcdMu")) { ConfigForm::Form<Cq4LcdMu>::Prepare(model); }
    };

private slots:
    void cleanup() { ::Clock::Reset(); }

    // --- the tab into the header ---

    // Limits: a Fahrenheit display is converted, every limit is rounded to the
    // hundredth (33.8 °F is 1.00 °C although the arithmetic gives 0.9999);
    // humidity is taken as it is in either unit.
    void limits_data()
    {
        ConfigForm::AddLimitColumns();
        QTest::newRow("98.6 F") << false << 98.6 << 3700 << 9860;
        QTest::newRow("32.0 F") << false << 32.0 << 0 << 3200;
        QTest::newRow("33.8 F rounds to 100") << false << 33.8 << 100 << 3380;
        QTest::newRow("-40 F") << false << -40.0 << -4000 << -4000;
        QTest::newRow("25.7 C") << true << 25.7 << 2570 << 2570;
        QTest::newRow("8.2 C rounds to 820") << true << 8.2 << 820 << 820;
        QTest::newRow("400 C holds at 32767") << true << 400.0 << 32767 << 32767;
    }
    void limits()
    {
        QFETCH(bool, celsius);
        Form f(Q4LcdMuImage::HumidityHeader({}), celsius);
        // HH limit, start temperature; humidity LL limit.
        ConfigForm::CheckLimits(f, {{f.ui.m_spinBoxConfAlarm_IT_HH, 86}, {f.ui.m_spinBoxConfStartTemp, 46}},
                                {f.ui.m_spinBoxConfAlarm_IH_LL, 536});
    }

    // Enables of both channels; the humidity page only for a humidity logger
    // (status bit 26). Word 118 keeps its calibration and reached bits.
    void alarmEnables_data()
    {
        QTest::addColumn<bool>("humidityLogger");
        QTest::newRow("temperature logger") << false;
        QTest::newRow("humidity logger") << true;
    }
    void alarmEnables()
    {
        QFETCH(bool, humidityLogger);
        Form f(humidityLogger ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header());
        f.driver.SetU16(118, 0x8F06);
        f.driver.SetU16(562, 0x0005);
        f.ui.m_checkBoxConfAlarm_IT_HH->setChecked(true);
        f.ui.m_checkBoxConfAlarm_IT_LL->setChecked(true);
        f.ui.m_checkBoxConfAlarm_IH_H->setChecked(true);
        f.ui.m_spinBoxConfAlarm_IH_H->setValue(77.5);
        f.Encode();
        QCOMPARE(f.u16(118), 0x8F00 | 0x0009);
        QCOMPARE(f.u16(562), humidityLogger ? 0x0002 : 0x0005);
        QCOMPARE(int(f.s16(532)), humidityLogger ? 7750 : 8000);
    }

    // Delays and totals are counts of the interval, truncated and held at 65535;
    // without an interval the header keeps its counts and its recording duration.
    void counts_data()
    {
        ConfigForm::AddCountColumns();
        QTest::newRow("00:05:00 at 60 s") << 60 << 300 << 5;
        QTest::newRow("00:05:30 at 60 s truncates") << 60 << 330 << 5;
        QTest::newRow("50 days at 60 s holds at 65535") << 60 << 50 * 86400 << 65535;
        QTest::newRow("interval 0 keeps") << 0 << 300 << 1;
    }
    void counts()
    {
        Form f(Q4LcdMuImage::HumidityHeader({}));
        ConfigForm::CheckCounts(f, &Cq4LcdMu::m_durationText, 544, 548);
    }

    // The recording duration is taken from the editor's value, not its text: the
    // same in every language. Stored as records of every channel.
    void recordingDuration_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("records");
        QTest::newRow("English, two channels") << 0 << "zzz'd' hh'h'mm'm'ss's'" << true << 576;
        QTest::newRow("German, two channels") << 2 << "zzz'T' hh'S'mm'M'ss's'" << true << 576;
        QTest::newRow("French, two channels") << 4 << "zzz'j' hh'h'mm'm'ss's'" << true << 576;
        QTest::newRow("English, one channel") << 0 << "zzz'd' hh'h'mm'm'ss's'" << false << 288;
    }
    void recordingDuration()
    {
        QFETCH(int, language);
        QFETCH(QString, format);
        QFETCH(bool, humidity);
        QFETCH(int, records);
        Form f(humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header());
        f.driver.m_detachedSettings.language = language;
        f.ui.m_dateTimeEditConfStopDelay->setDisplayFormat(format);
        f.ui.m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(300));
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(1, 0, 0, 0));
        f.Encode();
        QCOMPARE(int(f.u32(20)), records);
        QCOMPARE(f.driver.m_durationText, QStringLiteral("001d 00h00m00s"));
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(1, 2, 3, 4));
        f.Encode();
        QCOMPARE(f.driver.m_durationText, QStringLiteral("001d 02h03m04s"));
    }

    // Identity texts: UTF-8 cut on a character boundary, an empty model or serial
    // keeps the field, the description is written also when empty; at Configure
    // byte 290 is cleared and external-probe models get status bit 13.
    void identity_data()
    {
        ConfigForm::AddIdentityColumns();
        QTest::addColumn<bool>("bit13");
        const QByteArray oldModel = QByteArray("q4LcdMu").leftJustified(17, '\0');
        const QByteArray oldSerial = QByteArray("XJ9A1234").leftJustified(10, '\0');
        QTest::newRow("empty model and serial keep, empty description clears")
            << QString() << QString() << QString() << oldModel << oldSerial << QByteArray(33, '\0') << false;
        QTest::newRow("q4LcdMuEL sets bit 13")
            << "q4LcdMuEL" << "XJ9A0001" << "Freezer" << QByteArray("q4LcdMuEL").leftJustified(17, '\0')
            << QByteArray("XJ9A0001").leftJustified(10, '\0') << QByteArray("Freezer").leftJustified(33, '\0') << true;
        QTest::newRow("q4LcdMuH does not") << "q4LcdMuH" << QString() << "x" << QByteArray("q4LcdMuH").leftJustified(17, '\0')
                                           << oldSerial << QByteArray("x").leftJustified(33, '\0') << false;
        QTest::newRow("tarvi T1 sets bit 13") << "tarvi T1" << QString() << QString()
                                              << QByteArray("tarvi T1").leftJustified(17, '\0') << oldSerial
                                              << QByteArray(33, '\0') << true;
        // A 12-character serial keeps 9; nine two-byte letters do not fit 16 bytes.
        QTest::newRow("serial of 12 and a UTF-8 cut")
            << QString(9, QChar(0xE9)) << "XJ9A12345678" << QString(40, QLatin1Char('x'))
            << (QString(8, QChar(0xE9)).toUtf8() + '\0') << QByteArray("XJ9A12345\0", 10)
            << (QByteArray(32, 'x') + '\0') << false;
    }
    void identity()
    {
        QFETCH(bool, bit13);
        Form f;
        for (QLineEdit *edit : {f.ui.m_lineEditConfDeviceName, f.ui.m_lineEditConfDeviceSerial,
                                f.ui.m_lineEditConfDeviceDescription})
            edit->setMaxLength(100);
        ConfigForm::TypeIdentity(f);
        f.driver.SetU8(290, 7);
        f.Encode();
        ConfigForm::CheckIdentityFields(f, 164, 181, 10, 198);
        // Reading the tab keeps status and byte 290 as read; the configuration
        // finished for writing gives a probe model bit 13 and clears byte 290.
        QCOMPARE(f.u32(8) & (1u << 13), 0u);
        QCOMPARE(f.u8(290), 7);
        loggerStruct logger;
        f.driver.PrepareLogger(&logger);
        QCOMPARE(bool(f.u32(8) & (1u << 13)), bit13);
        QCOMPARE(f.u8(290), 0);
        // The next field after the description is the password, untouched.
        QCOMPARE(f.u8(231), 0);
    }

    // Options: start and stop bits, manual restart (28), loop (mode bit 1), HRL
    // (mode bit 5), "LCD always on" as LCD word bit 11 clear, the statement of
    // accuracy (word 118 bit 5), the start-temperature delay in minutes; the
    // tab's password entry encodes nothing (the header keeps its own at 231).
    void options()
    {
        Form f;
        f.driver.SetU16(148, 0x2BFF);
        f.driver.SetU32(248, 0x00000080);
        f.ui.m_checkBoxConfStartDelay->setChecked(true);
        f.ui.m_checkBoxConfStartTime->setChecked(true);
        f.ui.m_checkBoxConfStopTime->setChecked(true);
        f.ui.m_checkBoxConfStopButtonEnable->setChecked(true);
        f.ui.m_checkBoxConfManualRestartEnable->setChecked(true);
        f.ui.m_checkBoxConfLoopMode->setChecked(true);
        f.ui.m_checkBoxConfHRLEnable->setChecked(true);
        f.ui.m_checkBoxConfLcdAlwaysOn->setChecked(true);
        f.ui.m_checkBoxConfStatementOfAccuracy->setChecked(true);
        f.ui.m_comboBoxConfStartTemp->setCurrentIndex(0);
        f.ui.m_dateTimeEditConfStartTempDelay->setDateTime(QDateTime(QDate(2003, 5, 5), QTime(2, 30), Qt::UTC));
        f.ui.m_dateTimeEditConfStartDelay->setDateTime(LoggerClock::Sec2TimeControl(86400 + 60));
        f.ui.m_dateEditConfCalDate->setDate(QDate(2024, 7, 15));
        f.ui.m_dateEditConfCalDue->setDate(QDate(2025, 7, 15));
        f.ui.m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 24), QTime(18, 30, 0), Qt::UTC));
        const QByteArray password = f.bytes(231, 17);
        f.ui.m_lineEditConfPassword->setText(QStringLiteral("abc"));
        f.Encode();
        QCOMPARE(f.bytes(231, 17), password);
        QCOMPARE(f.u32(8), 0x21000040u | (1u << 1) | (1u << 3) | (1u << 4) | (1u << 11) | (1u << 28) | (1u << 29));
        QCOMPARE(f.u32(248), 0x00000080u | (1u << 1) | (1u << 5));
        QCOMPARE(f.u16(148), 0x23FF);
        QCOMPARE(f.u16(118), 0x0080 | 0x0020);
        QCOMPARE(f.s16(44), 150);
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->date(), QDate(2000, 1, 1));
        QCOMPARE(int(f.u32(16)), 86460);
        QCOMPARE(f.bytes(153, 6), QByteArray("\x0F\x07\x18\x0F\x07\x19", 6));
        // BCD clock: year, reserved, day, month, hour, weekday, second, minute.
        QCOMPARE(f.bytes(24, 8), QByteArray("\x26\x00\x24\x12\x18\x04\x00\x30", 8));
        QVERIFY(f.ui.m_checkBoxConfManualResetAlarms->isHidden());

        for (QCheckBox *box : {f.ui.m_checkBoxConfManualRestartEnable, f.ui.m_checkBoxConfLoopMode,
                               f.ui.m_checkBoxConfHRLEnable, f.ui.m_checkBoxConfLcdAlwaysOn,
                               f.ui.m_checkBoxConfStatementOfAccuracy, f.ui.m_checkBoxConfStartTime})
            box->setChecked(false);
        f.Encode();
        QCOMPARE(f.u32(8) & ((1u << 3) | (1u << 28)), 0u);
        QCOMPARE(f.u32(248), 0x00000080u);
        QCOMPARE(f.u16(148), 0x2BFF);
        QCOMPARE(f.u16(118), 0x0080);
    }

    // User offsets (when the settings show them): an offset replaces the
    // polynomial by a constant and sets bits 4, 5 and 15; no offset clears them
    // and asks for the statement (bit 5) only.
    void userOffsets_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("flags");
        QTest::newRow("offset 0.5") << 0.5 << (0x8000 | 0x0020 | 0x0010);
        QTest::newRow("no offset") << 0.0 << 0x0020;
    }
    void userOffsets()
    {
        QFETCH(double, offset);
        QFETCH(int, flags);
        Form f(Q4LcdMuImage::HumidityHeader({}));
        f.driver.m_detachedSettings.modeUserOffsetEnable = 1;
        f.driver.SetU16(118, 0x8010);
        f.driver.SetU16(562, 0x8010);
        f.driver.Vexlo.replace(120, 28, QByteArray(28, 0x44));
        f.driver.Vexlo.replace(564, 20, QByteArray(20, 0x44));
        f.ui.m_spinBoxConfOffsetTemp->setValue(offset);
        f.ui.m_spinBoxConfOffsetHum->setValue(offset);
        f.Encode();
        QCOMPARE(f.u16(118), flags);
        QCOMPARE(f.u16(562), flags);
        QCOMPARE(f.u32(120), FloatBits(float(offset)));
        QCOMPARE(f.bytes(124, 24), QByteArray(24, '\0'));
        QCOMPARE(f.u32(564), FloatBits(float(offset)));
        QCOMPARE(f.bytes(568, 4), QByteArray(4, '\0'));
        QCOMPARE(f.bytes(572, 12), QByteArray(12, 0x44));  // not part of the humidity calibration
    }

    // --- the header finished for writing ---

    // Mission state and statistics reset, the settings copied; each row changes
    // the settings the logger keeps.
    void prepare_data()
    {
        ConfigForm::AddPrepareColumns();
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("bit31");
        QTest::newRow("Celsius, tab, point") << true << 0 << int('\t') << 0 << int('.') << false << "q4LcdMu" << false;
        QTest::newRow("Fahrenheit, semicolon, comma") << false << 1 << int(';') << 1 << int(',') << false << "q4LcdMuH"
                                                      << false;
        QTest::newRow("comma separator, display forced") << true << 2 << int(',') << 2 << int('.') << true << "q4LcdMu"
                                                         << true;
        QTest::newRow("space, probe model E") << true << 3 << int(' ') << 0 << int('.') << false << "q4LcdMuE" << true;
        QTest::newRow("unknown separator, model -D") << true << 9 << int(';') << 0 << int('.') << false << "Pexa-D"
                                                     << true;
        QTest::newRow("model TB") << true << 0 << int('\t') << 0 << int('.') << false << "tarvi TB" << true;
        QTest::newRow("model EL keeps the display off") << true << 0 << int('\t') << 0 << int('.') << false
                                                        << "q4LcdMuEL" << false;
    }
    void prepare()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, model);
        QFETCH(bool, bit31);
        Bytes image = Q4LcdMuImage::HumidityHeader({2000, 4500, 2100, 4600});
        // Recording, stopped by the stop timer, started manually, in start delay,
        // 3 bookmarks, alarms reached on both channels, statistics of a mission.
        image.U32LE(8, 0x24000040u | 0x1u | 0x80u | 0x00240000u | 0x80000000u);
        image.U8(291, 3).U16LE(292, 1).U16LE(118, 0x0F81).U16LE(562, 0x0A81);
        image.I16LE(78, 1900).I16LE(80, 2000).I16LE(82, 2100).I16LE(522, 4400).I16LE(524, 4500).I16LE(526, 4600);
        image.U32LE(248, 0x0000000E);
        Form f(image, celsius);
        ConfigForm::UseRowSettings(f);
        f.Prepare(model);
        const quint32 expected = (0x24000040u & ~0x40u) | 0x20u | (celsius ? 0u : 0x100u) | (bit31 ? 0x80000000u : 0u);
        QCOMPARE(f.u32(8), expected);
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.u8(291), 0);
        QCOMPARE(f.u16(292), 1);  // bookmark records stay
        QCOMPARE(f.u16(118), 0x0081);
        QCOMPARE(f.u16(562), 0x0081);
        // Statistics from the ends of the range, in its whole units.
        QCOMPARE(int(f.s16(82)), -40);
        QCOMPARE(int(f.s16(80)), 0);
        QCOMPARE(int(f.s16(78)), 80);
        QCOMPARE(f.bytes(522, 6), QByteArray(6, '\0'));
        ConfigForm::CheckRowSettings(f, 160);
        QCOMPARE(f.u16(308), 3600);
        QCOMPARE(int(f.s16(598)), 0);
        QCOMPARE(int(f.s16(600)), 240);
        // Firmware 2.05: no calibration change, raw data off.
        QCOMPARE(f.bytes(120, 28), QByteArray(28, '\0'));
        // Mode bits 1 and 2 stay; 3 and 4 (firmware below 6.03) are cleared.
        QCOMPARE(f.u32(248), 0x00000006u);
    }

    // The word at 308 becomes 3600 only when it is zero.
    void wordAt308Kept()
    {
        Form f;
        f.driver.SetU16(308, 7);
        f.Prepare();
        QCOMPARE(f.u16(308), 7);
    }

    // The alarm beeper (mode bit 4) follows the settings from firmware 6.03 on.
    void beep_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("beepSetting");
        QTest::addColumn<bool>("beep");
        QTest::newRow("6.02") << 6 << 2 << true << false;
        QTest::newRow("6.03") << 6 << 3 << true << true;
        QTest::newRow("6.03, beeper off") << 6 << 3 << false << false;
        QTest::newRow("7.01") << 7 << 1 << true << true;
        QTest::newRow("5.10") << 5 << 10 << true << false;
        QTest::newRow("12.00") << 12 << 0 << true << true;
    }
    void beep()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, beepSetting);
        QFETCH(bool, beep);
        Form f;
        f.driver.SetU8(2, quint8(major));
        f.driver.SetU8(3, quint8(minor));
        f.driver.SetU32(248, 0x1Fu);
        // Bit 0 is the beep on a button, bit 1 the beep on an alarm.
        f.driver.m_detachedSettings.loggerStatus = beepSetting ? 0x3u : 0x1u;
        f.Prepare();
        QCOMPARE(f.u32(248), 0x07u | (beep ? 0x10u : 0u));
    }

    // Calibration by firmware: 1.00 to 1.22 (but 1.15) get the default
    // polynomial; from 1.23 on a default c0 is no calibration; raw data sets bit
    // 14 and, on the first generation, clears bit 15.
    void firmwareCalibration_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<quint32>("c0");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("polynomial");
        QTest::addColumn<int>("flagsAfter");
        const quint32 defaultC0 = 0x43048438;  // 132.51648
        QTest::newRow("1.20") << 1 << 20 << 0u << 0x0080 << false << true << 0x8080;
        QTest::newRow("1.20 raw data") << 1 << 20 << 0u << 0x8080 << true << true << 0x4080;
        QTest::newRow("1.15 keeps its polynomial") << 1 << 15 << 0x41200000u << 0x0080 << false << false << 0x8080;
        QTest::newRow("1.15 raw data") << 1 << 15 << 0x41200000u << 0x8080 << true << false << 0x4080;
        QTest::newRow("1.23 default c0") << 1 << 23 << defaultC0 << 0x8080 << false << false << 0x0080;
        QTest::newRow("1.23 own c0") << 1 << 23 << 0x43048439u << 0x8080 << false << false << 0x8080;
        QTest::newRow("2.05 default c0 kept") << 2 << 5 << defaultC0 << 0x8080 << false << false << 0x8080;
        QTest::newRow("2.05 raw data") << 2 << 5 << 0u << 0x0080 << true << false << 0x4080;
    }
    void firmwareCalibration()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(quint32, c0);
        QFETCH(int, flags);
        QFETCH(bool, raw);
        QFETCH(bool, polynomial);
        QFETCH(int, flagsAfter);
        Form f;
        f.driver.SetU8(2, quint8(major));
        f.driver.SetU8(3, quint8(minor));
        f.driver.SetU32(120, c0);
        f.driver.SetU16(118, quint16(flags));
        f.driver.m_detachedSettings.flagRawData = raw;
        f.Prepare();
        QCOMPARE(f.u16(118), flagsAfter);
        // c0 to c6 of the default polynomial, as single-precision bits.
        const quint32 polynomialBits[7] = {0x43048438, 0xBCEE1441, 0x365051CA, 0xAE569DED,
                                           0xA8EFB28A, 0x2232DE29, 0x9A9FE9A5};
        if (polynomial) {
            for (int k = 0; k < 7; ++k)
                QCOMPARE(f.u32(120 + 4 * k), polynomialBits[k]);
        } else {
            QCOMPARE(f.u32(120), c0);
            QCOMPARE(f.bytes(124, 24), QByteArray(24, '\0'));
        }
    }

    // With user administration the logged-in user's short name (ten bytes and a
    // zero) and today's date are kept; without it both fields stay.
    void configuredBy_data()
    {
        ConfigForm::AddUserColumns();
        QTest::newRow("12 characters keep 10") << 1 << "Alexandra" << "Montgomery" << QByteArray("A.Montgome\0", 11)
                                               << QByteArray("\x0C\x0C\x1A", 3);
        QTest::newRow("short name") << 1 << "Jo" << "Li" << QByteArray("J.Li").leftJustified(11, '\0')
                                    << QByteArray("\x0C\x0C\x1A", 3);
        // A two-byte letter at the cut is left out whole.
        QTest::newRow("UTF-8 cut") << 1 << "Anna" << QStringLiteral("Bcdefgh\u00E9") << QByteArray("A.Bcdefgh").leftJustified(11, '\0')
                                   << QByteArray("\x0C\x0C\x1A", 3);
        QTest::newRow("administration off") << 0 << "Alexandra" << "Montgomery" << QByteArray("old").leftJustified(11, '\0')
                                            << QByteArray("\x01\x02\x03", 3);
    }
    void configuredBy()
    {
        ConfigForm::CheckConfiguredBy<Cq4LcdMu>(
            Q4LcdMuImage::Header(), 252, 11, 263,
            [](Cq4LcdMu *driver, const QByteArray &image) { Q4LcdMuImage::Load(driver, image); });
    }

    // --- header edits of the configuration tab's handlers ---

    void hooks()
    {
        Form f;
        ConfigForm::CheckHooks(f, {287, (0x21000040u | 0x8u) & ~0x01000000u, QStringLiteral("XJ9A12345678"),
                                   QStringLiteral("XJ9A12345"), QStringLiteral("q4LcdMu"), 230, 231});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(f.driver.MinimumInterval(loggerStruct()), 0);
        f.driver.SetLcdMenuWord(0x2BCD);
        quint16 word = 0;
        QVERIFY(f.driver.LcdMenuWord(&word));
        QCOMPARE(word, quint16(0x2BCD));
        QCOMPARE(f.bytes(148, 2), QByteArray("\xCD\x2B", 2));
    }

    // The configure run's own steps: the calibration taken again for a statement
    // of accuracy over a valid calibration without user offset (word 118), and
    // the re-read five ticks after the read-back.
    void configureSteps_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("plain");
        QTest::newRow("valid calibration") << 0x8080 << true;
        QTest::newRow("with user offset") << 0x8090 << false;
        QTest::newRow("no calibration") << 0x0080 << false;
        QTest::newRow("offset without calibration") << 0x0010 << false;
    }
    void configureSteps()
    {
        QFETCH(int, flags);
        QFETCH(bool, plain);
        Form f;
        f.driver.SetU16(118, quint16(flags));
        QCOMPARE(f.driver.HoldsPlainCalibration(), plain);
        const CLoggerDriver::configureSteps steps = f.driver.ConfigureSteps();
        QVERIFY(steps.statementCalibration);
        QCOMPARE(steps.reloadAfterReadBack, 5);
        QVERIFY(steps.readBack);
        QVERIFY(!steps.blockFirst);
        QVERIFY(steps.sizeAfterSearch);
        QVERIFY(steps.closingCommands.isEmpty());
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuConfig)
#include "tst_q4lcdmuconfig.moc"
