// q4Mu configuration: the tab encoded into the header, templates, the header
// finished for writing, the header edits of the tab's handlers and the document
// links. Offsets below are the header's documented byte positions, written out,
// not the driver's constants.
#include "kit/testmain.h"

#include "q4muimage.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "configform.h"

#include <QFile>
#include <QTemporaryDir>


using namespace Q4MuImage;

namespace {

using ConfigForm::StopDelayValue;

// A humidity logger of the older generation (two words a sample).
QByteArray HumidityHeader(const QByteArray &model = "q4MuH")
{
    return Header({}, TwoChannels, model);
}

}  // namespace

class TestQ4MuConfig : public QObject
{
    Q_OBJECT

private:
    // A driver on a documented header with the tab of the main window's form.
    struct Form : ConfigForm::Form<Cq4Mu> {
        explicit Form(const QByteArray &image = Header(), bool celsius = true) : ConfigForm::Form<Cq4Mu>(celsius)
        {
            Load(&driver, image);
            Widen({AlarmWidgets::IntTemp(&ui), AlarmWidgets::ExtTemp(&ui), AlarmWidgets::Hum(&ui)}, true);
            for (QLineEdit *edit : {ui.m_lineEditConfDeviceName, ui.m_lineEditConfDeviceSerial,
                                    ui.m_lineEditConfDeviceDescription, ui.m_lineEditConfPassword})
                edit->setMaxLength(100);
        }
    };

    // A data file of a configured logger, as a template: its own identity,
    // calibration, battery, flags, records and a stored reassessment.
    static QByteArray TemplateFile(const QByteArray &serial)
    {
        Bytes b(Header(T14({2000, 2100, 2200}), TwoChannels, "q4MuH"));
        b.U8(2, 9).U8(3, 9).U8(328, 'Z').Text(261, serial, 17).Text(278, "From the template", 33);
        b.U32LE(8, TwoChannels | (1u << 30) | (1u << 3)).U32LE(12, 300);
        b.U16LE(118, 0xFFFF).U16LE(198, 0xFFFF);
        b.Fill(120, 28, 0x11).Fill(200, 20, 0x11);
        b.Raw(233, QByteArray("\x01\x01\x01\x02\x02\x02", 6));
        b.U16LE(330, 111).U16LE(350, 222).U16LE(782, 33);
        b.U32LE(756, 1).U16LE(760, 5).U16LE(762, 9);
        return b;
    }

private slots:
    void cleanup() { ::Clock::Reset(); }

    // --- the tab into the header ---

    // Limits of both channels: temperatures shown in Fahrenheit are converted,
    // every limit is rounded to the hundredth (33.8 °F and 0.29 would truncate
    // to 99 and 28); humidity is taken as it is in either unit.
    void limits_data()
    {
        ConfigForm::AddLimitColumns();
        QTest::newRow("77.0 F") << false << 77.0 << 2500 << 7700;
        QTest::newRow("33.8 F rounds to 100") << false << 33.8 << 100 << 3380;
        QTest::newRow("-40 F") << false << -40.0 << -4000 << -4000;
        QTest::newRow("0.29 C rounds to 29") << true << 0.29 << 29 << 29;
        QTest::newRow("-12.5 C") << true << -12.5 << -1250 << -1250;
        QTest::newRow("400 C holds at 32767") << true << 400.0 << 32767 << 32767;
    }
    void limits()
    {
        QFETCH(bool, celsius);
        Form f(HumidityHeader(), celsius);
        // Channel 1 HH and LL, the start temperature; channel 2 L.
        ConfigForm::CheckLimits(f,
                                {{f.ui.m_spinBoxConfAlarm_IT_HH, 86},
                                 {f.ui.m_spinBoxConfAlarm_IT_LL, 92},
                                 {f.ui.m_spinBoxConfStartTemp, 46}},
                                {f.ui.m_spinBoxConfAlarm_IH_L, 170});
    }

    // The second channel: the humidity page for a humidity logger (status bit
    // 26), the ambient temperature page (converted like a temperature) for an HT
    // model, and nothing for a one-channel logger of another model.
    void secondChannel_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("enables");
        QTest::addColumn<int>("limitH");
        QTest::addColumn<int>("delayLL");
        QTest::newRow("humidity page") << TwoChannels << "q4MuH" << 0x8A << 5000 << 3;
        QTest::newRow("HT: ambient page in F") << OneChannel << "q4MuHT" << 0x85 << 1000 << 4;
        QTest::newRow("one channel keeps") << OneChannel << "q4Mu" << 0x80 << 8000 << 1;
    }
    void secondChannel()
    {
        QFETCH(quint32, status);
        QFETCH(QString, model);
        QFETCH(int, enables);
        QFETCH(int, limitH);
        QFETCH(int, delayLL);
        Form f(Header({}, status, "q4Mu"), false);
        f.ui.m_lineEditConfDeviceName->setText(model);
        f.ui.m_checkBoxConfAlarm_IH_H->setChecked(true);
        f.ui.m_checkBoxConfAlarm_IH_LL->setChecked(true);
        f.ui.m_spinBoxConfAlarm_IH_H->setValue(50.0);
        f.ui.m_timeEditConfAlarmDelayHumLL->setDateTime(LoggerClock::Sec2TimeControl(180));
        f.ui.m_checkBoxConfAlarm_ET_HH->setChecked(true);
        f.ui.m_checkBoxConfAlarm_ET_L->setChecked(true);
        f.ui.m_spinBoxConfAlarm_ET_H->setValue(50.0);  // °F
        f.ui.m_timeEditConfAlarmDelayExtTempLL->setDateTime(LoggerClock::Sec2TimeControl(240));
        f.Encode();
        QCOMPARE(f.u16(198), enables);
        QCOMPARE(int(f.s16(168)), limitH);
        QCOMPARE(f.u16(180), delayLL);
    }

    // Delays and totals are counts of the interval, truncated and held at 65535;
    // without an interval the header keeps its counts, its stop delay and its text.
    void counts_data()
    {
        ConfigForm::AddCountColumns();
        QTest::newRow("00:05:30 at 60 s truncates") << 60 << 330 << 5;
        QTest::newRow("50 days at 60 s holds at 65535") << 60 << 50 * 86400 << 65535;
        QTest::newRow("interval 0 keeps") << 0 << 300 << 1;
    }
    void counts()
    {
        Form f(HumidityHeader());
        ConfigForm::CheckCounts(f, &Cq4Mu::m_tripDurationText, 180, 184);
    }

    // The stop delay comes from the editor's value, not its text: the same in
    // every language; stored as record words (one per channel and sample).
    void stopDelay_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("words");
        const QByteArray humidity = HumidityHeader();
        const QByteArray one = Header();
        // An HT model with its probe (channel 1 bit 2) and ambient sensor (channel 2 bit 2).
        const QByteArray ht = Bytes(Header({}, OneChannel, "q4MuHT")).U16LE(68, 4).U16LE(148, 4);
        // 12 days 8 hours at 60 s, two words a sample: 35520.
        QTest::newRow("English, humidity") << 0 << "zzz'd' hh'h'mm'm'ss's'" << humidity << 35520;
        QTest::newRow("German, humidity") << 2 << "zzz'T' hh'S'mm'M'ss's'" << humidity << 35520;
        QTest::newRow("French, humidity") << 4 << "zzz'j' hh'h'mm'm'ss's'" << humidity << 35520;
        QTest::newRow("English, one channel") << 0 << "zzz'd' hh'h'mm'm'ss's'" << one << 17760;
        QTest::newRow("HT with both sensors") << 0 << "zzz'd' hh'h'mm'm'ss's'" << ht << 35520;
    }
    void stopDelay()
    {
        QFETCH(int, language);
        QFETCH(QString, format);
        QFETCH(QByteArray, image);
        QFETCH(int, words);
        Form f(image);
        f.driver.m_detachedSettings.language = language;
        f.ui.m_dateTimeEditConfStopDelay->setDisplayFormat(format);
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(12, 8, 0, 0));
        f.Encode();
        QCOMPARE(int(f.u32(20)), words);
        QCOMPARE(f.driver.m_tripDurationText, QStringLiteral("012d 08h00m00s"));
    }

    // Identity texts: UTF-8 cut on a character boundary with the zero inside the
    // field, an empty model or serial keeps the field, an empty description
    // clears it; the tab keeps the configuration byte and word 118, which
    // Configure clears and gives bit 7.
    void identity_data()
    {
        ConfigForm::AddIdentityColumns();
        const QByteArray oldModel = QByteArray("q4Mu").leftJustified(17, '\0');
        const QByteArray oldSerial = QByteArray("4M123456").leftJustified(17, '\0');
        QTest::newRow("empty model and serial keep, empty description clears")
            << QString() << QString() << QString() << oldModel << oldSerial << QByteArray(33, '\0');
        QTest::newRow("20-character serial keeps 16")
            << "q4MuH" << "4M9A1234567890ABCDEF" << "Freezer" << QByteArray("q4MuH").leftJustified(17, '\0')
            << (QByteArray("4M9A1234567890AB") + '\0') << QByteArray("Freezer").leftJustified(33, '\0');
        // Nine two-byte letters do not fit 16 bytes: eight are kept.
        QTest::newRow("UTF-8 cut") << QString(9, QChar(0xE9)) << QString() << QString(40, QLatin1Char('x'))
                                   << (QString(8, QChar(0xE9)).toUtf8() + '\0') << oldSerial
                                   << (QByteArray(32, 'x') + '\0');
    }
    void identity()
    {
        Form f;
        ConfigForm::TypeIdentity(f);
        f.driver.SetU8(332, 7);
        f.driver.SetU16(118, 0);
        f.Encode();
        ConfigForm::CheckIdentityFields(f, 244, 261, 17, 278);
        QCOMPARE(f.u8(332), 7);
        QCOMPARE(f.u16(118), 0);
        f.Prepare();
        QCOMPARE(f.u8(332), 0);
        QCOMPARE(f.u16(118) & 0x0080, 0x0080);
    }

    // Password set through Edit: coded bytes and a zero; empty clears the first
    // byte only; more than 16 coded bytes is refused and the field stays
    // (nothing past byte 327). The tab's password entry encodes nothing.
    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<bool>("accepted");
        const QByteArray old = QByteArray("\x05\x06\x07\x08", 4) + QByteArray(13, '\x09');
        QTest::newRow("abc") << "abc" << (AppHelpers::EncodePassword(QStringLiteral("abc")) + '\0' + old.mid(4))
                             << true;
        QTest::newRow("16 characters") << QString(16, QLatin1Char('p'))
                                       << (AppHelpers::EncodePassword(QString(16, QLatin1Char('p'))) + '\0') << true;
        QTest::newRow("empty") << QString() << ('\0' + old.mid(1)) << true;
        QTest::newRow("17 characters refused") << QString(17, QLatin1Char('p')) << old << false;
        QTest::newRow("nine two-byte letters refused") << QString(9, QChar(0xE9)) << old << false;
    }
    void password()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, field);
        QFETCH(bool, accepted);
        Form f;
        const QByteArray old = QByteArray("\x05\x06\x07\x08", 4) + QByteArray(13, '\x09');
        f.driver.Vexlo.replace(311, 17, old);
        f.ui.m_lineEditConfPassword->setText(password);
        f.Encode();
        QCOMPARE(f.bytes(311, 17), old);
        f.driver.ClearError();
        f.driver.SetPasswordField(password);
        QCOMPARE(f.bytes(311, 17), field);
        QCOMPARE(f.u8(328), int('A'));
        QCOMPARE(f.driver.ErrorText().isEmpty(), accepted);
    }

    // Options: start and stop bits, LED on demand (28), manual restart (13),
    // manual reset of alarms (15), whether shown or not; the statement of
    // accuracy (word 118 bit 5); start-temperature delay in minutes; dates.
    void options()
    {
        Form f;
        f.ui.m_checkBoxConfStartDelay->setChecked(true);
        f.ui.m_checkBoxConfStartTime->setChecked(true);
        f.ui.m_checkBoxConfStopTime->setChecked(true);
        f.ui.m_checkBoxConfStopButtonEnable->setChecked(true);
        f.ui.m_checkBoxConfLedOnDemand->setChecked(true);
        f.ui.m_checkBoxConfManualRestartEnable->setChecked(true);
        f.ui.m_checkBoxConfManualResetAlarms->setChecked(true);
        f.ui.m_checkBoxConfManualResetAlarms->hide();
        f.ui.m_checkBoxConfStatementOfAccuracy->setChecked(true);
        f.ui.m_comboBoxConfStartTemp->setCurrentIndex(0);
        f.ui.m_dateTimeEditConfStartTempDelay->setDateTime(QDateTime(QDate(2003, 5, 5), QTime(2, 30, 45), Qt::UTC));
        f.ui.m_dateTimeEditConfStartDelay->setDateTime(LoggerClock::Sec2TimeControl(86400 + 60));
        f.ui.m_dateEditConfCalDate->setDate(QDate(2024, 7, 15));
        f.ui.m_dateEditConfCalDue->setDate(QDate(2025, 7, 15));
        f.ui.m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 24), QTime(18, 30, 0), Qt::UTC));
        f.Encode();
        const quint32 on = (1u << 1) | (1u << 3) | (1u << 4) | (1u << 11) | (1u << 13) | (1u << 15) | (1u << 28)
            | (1u << 29);
        QCOMPARE(f.u32(8), OneChannel | on);
        QCOMPARE(f.u16(118), 0x0080 | 0x0020);
        QCOMPARE(f.u16(44), 150);
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->date(), QDate(2000, 1, 1));
        QCOMPARE(int(f.u32(16)), 86460);
        QCOMPARE(f.bytes(233, 6), QByteArray("\x0F\x07\x18\x0F\x07\x19", 6));
        // BCD clock: year, reserved, day, month, hour, weekday, second, minute.
        QCOMPARE(f.bytes(24, 8), QByteArray("\x26\x00\x24\x12\x18\x04\x00\x30", 8));

        for (QCheckBox *box : {f.ui.m_checkBoxConfLedOnDemand, f.ui.m_checkBoxConfManualRestartEnable,
                               f.ui.m_checkBoxConfManualResetAlarms, f.ui.m_checkBoxConfStatementOfAccuracy,
                               f.ui.m_checkBoxConfStartTime})
            box->setChecked(false);
        f.ui.m_comboBoxConfStartTemp->setCurrentIndex(1);
        f.Encode();
        QCOMPARE(f.u32(8), OneChannel | (1u << 1) | (1u << 4) | (1u << 29));
        QCOMPARE(f.u16(118), 0x0080);
    }

    // An erased header (all 0xFF): every field the tab owns is written inside
    // its bounds, the rest stays 0xFF, the image keeps its size.
    void erasedHeader()
    {
        Form f(QByteArray(1024, char(0xFF)));
        f.ui.m_lineEditConfDeviceDescription->setText(QString(40, QLatin1Char('d')));
        f.ui.m_lineEditConfPassword->setText(QStringLiteral("pw"));
        f.ui.m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(0));
        f.Encode();
        QCOMPARE(f.driver.Vexlo.size(), 784);
        QCOMPARE(f.bytes(244, 17), QByteArray(17, char(0xFF)));  // empty model keeps
        QCOMPARE(f.bytes(278, 33), QByteArray(32, 'd') + '\0');
        QCOMPARE(f.bytes(311, 17), QByteArray(17, char(0xFF)));  // the logger's own password
        QCOMPARE(f.u16(94), 0xFFFF);  // no interval: delays stay
        QCOMPARE(f.u32(20), 0xFFFFFFFFu);
        QCOMPARE(f.bytes(334, 16), QByteArray(16, char(0xFF)));
        QCOMPARE(f.bytes(352, 404), QByteArray(404, char(0xFF)));
        f.Prepare();
        QCOMPARE(f.driver.Vexlo.size(), 784);
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.u8(228), 0);
    }

    // --- templates ---

    // A template brings the configuration; the logger keeps its identity,
    // calibration and battery (and its serial unless that ends in 000000), and
    // the result holds no record and no stored reassessment.
    void loadTemplate_data()
    {
        QTest::addColumn<QByteArray>("loggerSerial");
        QTest::addColumn<QByteArray>("serialField");
        QTest::newRow("own serial stays") << QByteArray("12345678") << QByteArray("12345678");
        QTest::newRow("serial of a new document is replaced") << QByteArray("12000000") << QByteArray("4M9A0001");
    }
    void loadTemplate()
    {
        QFETCH(QByteArray, loggerSerial);
        QFETCH(QByteArray, serialField);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("template.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TemplateFile("4M9A0001"));
        file.close();
        Bytes image(Header(T14({100, 200})));
        image.Text(261, loggerSerial, 17).U16LE(118, 0x0080 | 0x8000 | 0x0040).U16LE(198, 0x0080 | 0x1000);
        image.Fill(120, 28, 0x22).Fill(200, 20, 0x22).Raw(233, QByteArray("\x0A\x0B\x18\x0C\x0D\x19", 6));
        Form f(image);
        f.driver.LoadTemplate(path);
        QVERIFY2(f.driver.ErrorText().isEmpty(), qPrintable(f.driver.ErrorText()));
        QCOMPARE(f.bytes(0, 4), QByteArray("\xAA\x10\x04\x02", 4));
        QCOMPARE(f.u8(328), int('A'));
        QCOMPARE(f.bytes(261, 17), serialField.leftJustified(17, '\0'));
        QCOMPARE(f.bytes(278, 18), QByteArray("From the template\0", 18));
        QCOMPARE(f.u32(12), 300u);
        // The template's options and no stored reassessment; the channels the
        // logger has (bits 24-27) stay its own.
        QCOMPARE(f.u32(8), OneChannel | (1u << 3));
        // No level reached: the header names no readings.
        QCOMPARE(f.u16(118), ((0xFFFF & 0x4FBF) | 0x8040) & ~0x0F00);
        QCOMPARE(f.u16(198), ((0xFFFF & 0x4FBF) | 0x1000) & ~0x0F00);
        QCOMPARE(f.bytes(120, 28), QByteArray(28, 0x22));
        // The second channel's seven slots (an HT model's ambient polynomial) stay the logger's.
        QCOMPARE(f.bytes(200, 20), QByteArray(20, 0x22));
        QCOMPARE(f.bytes(233, 6), QByteArray("\x0A\x0B\x18\x0C\x0D\x19", 6));
        QCOMPARE(f.u16(330), 290);
        QCOMPARE(f.u16(350), 595);
        QCOMPARE(f.u16(782), 90);
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.bytes(756, 8), QByteArray(8, '\0'));
        // The logger's records stay.
        QCOMPARE(f.driver.m_image.mid(1024, 4), QByteArray("\x00\x64\x00\xC8", 4));
    }

    // A template that cannot be read, or is no q4Mu data file, changes nothing
    // and says why.
    void loadTemplateRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("too short") << QByteArray(100, '\x01');
        QByteArray q4Lcd = TemplateFile("4M9A0001");
        q4Lcd[1] = 0x11;
        QTest::newRow("another family") << q4Lcd;
    }
    void loadTemplateRefused()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("template.vxl"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Form f(Header(T14({100, 200})));
        const QByteArray before = f.driver.Vexlo;
        f.driver.LoadTemplate(path);
        QVERIFY(!f.driver.ErrorText().isEmpty());
        QCOMPARE(f.driver.Vexlo, before);
    }

    // --- the header finished for writing ---

    // Mission state and statistics reset, the settings copied.
    void prepare_data()
    {
        ConfigForm::AddPrepareColumns();
        QTest::newRow("Celsius, tab, point") << true << 0 << int('\t') << 0 << int('.') << false;
        QTest::newRow("Fahrenheit, semicolon, comma") << false << 1 << int(';') << 1 << int(',') << false;
        QTest::newRow("comma, display forced on") << true << 2 << int(',') << 2 << int('.') << true;
        QTest::newRow("space") << true << 3 << int(' ') << 0 << int('.') << false;
        QTest::newRow("unknown separator") << true << 9 << int(';') << 0 << int('.') << false;
    }
    void prepare()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, forceLcd);
        Bytes image(Header(T14({2000, 2100}), TwoChannels));
        // Recording, reasons and state bits of a mission, bookmarks, levels reached.
        image.U32LE(8, TwoChannels | 0x1u | 0x40u | 0x80u | 0x00FF0000u | 0x80000100u);
        image.U8(333, 3).U16LE(334, 1).U16LE(118, 0x0F81).U16LE(198, 0x0A81).U8(228, 9);
        image.I16LE(78, 1900).I16LE(80, 2000).I16LE(82, 2100).I16LE(158, 4400).I16LE(160, 4500).I16LE(162, 4600);
        Form f(image, celsius);
        ConfigForm::UseRowSettings(f);
        f.Prepare();
        const quint32 expected = TwoChannels | 0x20u | (celsius ? 0u : 0x100u) | (forceLcd ? 0x80000000u : 0u);
        QCOMPARE(f.u32(8), expected);
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.u8(333), 0);
        QCOMPARE(f.u16(334), 1);  // bookmark records stay
        QCOMPARE(f.u16(118), 0x0081);
        QCOMPARE(f.u16(198), 0x0081);
        QCOMPARE(f.bytes(78, 6), QByteArray(6, '\0'));
        QCOMPARE(f.bytes(158, 6), QByteArray(6, '\0'));
        ConfigForm::CheckRowSettings(f, 240);
        QCOMPARE(f.u8(228), 0);
        // Firmware 4.02: the calibration is not touched.
        QCOMPARE(f.bytes(120, 28), QByteArray(28, '\0'));
    }

    // Firmware up to 1.18 gets the default polynomial and its valid bit; the raw
    // data option then sets bit 14 and, up to header version 274, bit 15 as its
    // inverse.
    void firmwareCalibration_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("polynomial");
        QTest::addColumn<int>("flags");
        QTest::newRow("1.18") << 1 << 18 << false << true << 0x8080;
        QTest::newRow("1.18 raw data") << 1 << 18 << true << true << 0x4080;
        QTest::newRow("1.19") << 1 << 19 << false << false << 0x0080;
        QTest::newRow("1.19 raw data") << 1 << 19 << true << false << 0x4080;
        QTest::newRow("0.255") << 0 << 255 << false << true << 0x8080;
    }
    void firmwareCalibration()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, raw);
        QFETCH(bool, polynomial);
        QFETCH(int, flags);
        Form f;
        f.driver.SetU8(2, quint8(major));
        f.driver.SetU8(3, quint8(minor));
        f.Prepare();
        f.driver.SetRawDataBits(raw, true);
        QCOMPARE(f.u16(118), flags);
        const QByteArray defaults("\x47\x99\x02\x43\xfc\xa8\xe6\xbc\x81\x63\x3d\x36\xd1\xc1"
                                  "\xec\xac\x66\x45\x05\xa9\xc9\x61\x39\x22\x7e\x49\xa1\x9a",
                                  28);
        QCOMPARE(f.bytes(120, 28), polynomial ? defaults : QByteArray(28, '\0'));
    }

    // With user administration the logged-in user's short name (at most eleven
    // bytes and a zero) and today's date are kept; without it both stay.
    void startedBy_data()
    {
        ConfigForm::AddUserColumns();
        const QByteArray today("\x0C\x0C\x1A", 3);
        QTest::newRow("14 characters keep 11") << 1 << "Alexandra" << "Montgomeryyy" << QByteArray("A.Montgomer\0", 12)
                                               << today;
        QTest::newRow("short name") << 1 << "Jo" << "Li" << QByteArray("J.Li").leftJustified(12, '\0') << today;
        // A two-byte letter at the cut is left out whole.
        QTest::newRow("UTF-8 cut") << 1 << "Anna" << QStringLiteral("Bcdefghi\u00E9")
                                   << QByteArray("A.Bcdefghi").leftJustified(12, '\0') << today;
        QTest::newRow("administration off") << 0 << "Alexandra" << "Montgomery"
                                            << QByteArray("old").leftJustified(12, '\0') << QByteArray("\x01\x02\x03", 3);
    }
    void startedBy()
    {
        ConfigForm::CheckConfiguredBy<Cq4Mu>(
            Header(), 764, 12, 776, [](Cq4Mu *driver, const QByteArray &image) { Load(driver, image); },
            [](const QByteArray &header) { QCOMPARE(header.size(), 784); });
    }

    void eraseCalibration()
    {
        Form f(HumidityHeader());
        f.driver.SetU16(118, 0xFFFF);
        f.driver.SetU16(198, 0xFFFF);
        f.driver.Vexlo.replace(120, 28, QByteArray(28, 0x33));
        f.driver.Vexlo.replace(200, 8, QByteArray(8, 0x33));
        f.driver.EraseCalibrationSettings();
        QCOMPARE(f.u16(118), 0x4FBF);
        QCOMPARE(f.u16(198), 0x7FFF);
        QCOMPARE(f.bytes(120, 28), QByteArray(28, '\0'));
        QCOMPARE(f.bytes(200, 8), QByteArray(8, 0x33));
    }

    // --- header edits of the tab's handlers and the configure steps ---

    void minimumInterval_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("minimum");
        QTest::newRow("q4Mu") << "q4Mu" << 60;
        QTest::newRow("q4MuH") << "q4MuH" << 60;
        QTest::newRow("HT") << "q4MuHT" << 0;
        QTest::newRow("Kalder") << "Kalder" << 0;
        QTest::newRow("ht lower case") << "q4Muht" << 60;
    }
    void minimumInterval()
    {
        QFETCH(QString, model);
        QFETCH(int, minimum);
        Form f;
        loggerStruct logger;
        logger.modelName = model;
        QCOMPARE(f.driver.MinimumInterval(logger), minimum);
    }

    void hooks()
    {
        Form f;
        ConfigForm::CheckHooks(f, {329, 0x8u, QStringLiteral("4M9A1234567890ABCD"), QStringLiteral("4M9A1234567890AB"),
                                   QStringLiteral("q4Mu"), 310, 311});
        if (QTest::currentTestFailed())
            return;

        const CLoggerDriver::configureSteps steps = f.driver.ConfigureSteps();
        QVERIFY(steps.readBack);
        QVERIFY(!steps.blockFirst);
        QVERIFY(!steps.statementCalibration);
        QVERIFY(steps.closingCommands.isEmpty());
    }

    // The read-back through the family-free interface covers the whole header:
    // without a header read back since the snapshot it fails.
    void readBackWithoutReload()
    {
        Form f;
        f.driver.Copy_Vexlo2vexloMem();
        CLoggerDriver &driver = f.driver;
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
        QVERIFY(!driver.ErrorText().isEmpty());
    }

    // --- document links ---

    void calCertLink_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("requested");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const QString report = QStringLiteral("Calibration Report");
        const QString statement = QStringLiteral("Statement of Accuracy");
        QTest::newRow("q4MuH, 4M9A") << QByteArray("q4MuH") << QByteArray("4M9A1234") << false
                                     << "/Vexlo/2019/VexloStatementOfAccuracy_4M9A1234.pdf" << statement;
        QTest::newRow("q4MuH, 4M84") << QByteArray("q4MuH") << QByteArray("4M841234") << true
                                     << "/Vexlo/calCert/CalCert_4M841234_Latest.pdf" << report;
        QTest::newRow("q4Mu not requested") << QByteArray("q4Mu") << QByteArray("4M9A1234") << false
                                            << "/Vexlo/calCert/CalCert_4M9A1234_Latest.pdf" << report;
        QTest::newRow("q4Mu requested") << QByteArray("q4Mu") << QByteArray("4MA51234") << true
                                        << "/Vexlo/2020/VexloStatementOfAccuracy_4MA51234.pdf" << statement;
        QTest::newRow("q4Mu requested, older serial") << QByteArray("q4Mu") << QByteArray("4M801234") << true
                                                      << "/Vexlo/calCert/CalCert_4M801234_Latest.pdf" << report;
        QTest::newRow("tarvi 4M7F generic") << QByteArray("tarvi 1 way") << QByteArray("4M7F0001") << false
                                            << "/Vexlo/calCert/VexloStatementOfAccuracyTarvi1Way.pdf" << statement;
        QTest::newRow("tarvi 4M85 per logger") << QByteArray("tarvi 1 way") << QByteArray("4M850001") << false
                                               << "/Vexlo/2018/VexloStatementOfAccuracy_4M850001.pdf" << statement;
        QTest::newRow("tarvi other serial") << QByteArray("tarvi 1 way") << QByteArray("XQ850001") << false
                                            << "/Vexlo/calCert/VexloStatementOfAccuracyTarvi1Way.pdf" << statement;
        QTest::newRow("HT requested, any serial") << QByteArray("q4MuHT") << QByteArray("12345678") << true
                                                  << "/Vexlo/2013/VexloStatementOfAccuracy_12345678.pdf" << statement;
        QTest::newRow("HT not requested") << QByteArray("q4MuHT") << QByteArray("4M9A1234") << false
                                          << "/Vexlo/calCert/CalCert_4M9A1234_Latest.pdf" << report;
        QTest::newRow("Kalder requested, non-hex year") << QByteArray("Kalder") << QByteArray("4MZ1") << true
                                                        << "/Vexlo/2010/VexloStatementOfAccuracy_4MZ1.pdf" << statement;
        QTest::newRow("q4, 4MF0") << QByteArray("q4") << QByteArray("4MF01234") << false
                                  << "/Vexlo/2025/VexloStatementOfAccuracy_4MF01234.pdf" << statement;
        QTest::newRow("q4, short serial") << QByteArray("q4") << QByteArray("4M") << false
                                          << "/Vexlo/calCert/CalCert_4M_Latest.pdf" << report;
    }
    void calCertLink()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, serial);
        QFETCH(bool, requested);
        QFETCH(QString, path);
        QFETCH(QString, text);
        Bytes image(Header({}, OneChannel, model));
        image.Text(261, serial, 17).U16LE(118, requested ? 0x00A0 : 0x0080);
        image.Raw(233, QByteArray("\x0F\x07\x18\x0F\x07\x19", 6));
        Form f(image);
        loggerStruct logger;
        f.driver.UpdateCalCertLink(&f.ui, &logger);
        QCOMPARE(logger.reportSerialNumber, QString::fromLatin1(serial));
        QCOMPARE(logger.modelName, QString::fromLatin1(model));
        QCOMPARE(f.ui.m_labelCalCert->text(),
                 QStringLiteral("<a href=\"https://www.vexlo.com%1\">%2</a>").arg(path, text));
        QCOMPARE(f.ui.m_labelCalCert->textFormat(), Qt::RichText);
        QVERIFY(f.ui.m_labelCalCert->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        QCOMPARE(f.ui.m_dateEditConfCalDate->date(), QDate(2024, 7, 15));
        QCOMPARE(f.ui.m_dateEditConfCalDue->date(), QDate(2025, 7, 15));
    }

    // The quality report's year comes from the header's serial, its file name
    // from the record's serial.
    void qualityReportLink_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("year");
        QTest::newRow("9") << QByteArray("4M9A1234") << 2019;
        QTest::newRow("A") << QByteArray("4MA01234") << 2020;
        QTest::newRow("F") << QByteArray("4MF01234") << 2025;
        QTest::newRow("digit 6") << QByteArray("4M601234") << 2026;
        QTest::newRow("G keeps 2018") << QByteArray("4MG01234") << 2018;
        QTest::newRow("8") << QByteArray("4M801234") << 2018;
        QTest::newRow("short") << QByteArray("4M") << 2018;
    }
    void qualityReportLink()
    {
        QFETCH(QByteArray, serial);
        QFETCH(int, year);
        Bytes image(Header());
        image.Text(261, serial, 17);
        Form f(image);
        loggerStruct logger;
        logger.serialNumber = QString::fromLatin1(serial);
        f.driver.UpdateQualityReportLink(&f.ui, &logger);
        QCOMPARE(logger.reportSerialNumber, QString::fromLatin1(serial));
        QCOMPARE(f.ui.m_labelQualityReport->text(),
                 QStringLiteral("<a href=\"https://www.vexlo.com/Vexlo/%1/QualityReport_%2.pdf\">Quality Report</a>")
                     .arg(year)
                     .arg(QString::fromLatin1(serial)));
    }

    // A serial the server cannot name a document by gets no link: nothing of it
    // reaches the label's rich text or an address.
    void hostileSerial_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("markup") << QByteArray("4M9\"><b>x");
        QTest::newRow("path") << QByteArray("../../x");
        QTest::newRow("space") << QByteArray("4M9A 12");
        QTest::newRow("empty") << QByteArray();
    }
    void hostileSerial()
    {
        QFETCH(QByteArray, serial);
        Bytes image(Header({}, OneChannel, "q4MuH"));
        image.Text(261, serial, 17);
        Form f(image);
        f.ui.m_labelCalCert->setText(QStringLiteral("old"));
        loggerStruct logger;
        logger.serialNumber = QString::fromLatin1(serial);
        f.driver.UpdateCalCertLink(&f.ui, &logger);
        f.driver.UpdateQualityReportLink(&f.ui, &logger);
        QVERIFY(f.ui.m_labelCalCert->text().isEmpty());
        QVERIFY(f.ui.m_labelQualityReport->text().isEmpty());
        bool statement = true;
        QVERIFY(f.driver.CalCertUrl(&statement).isEmpty());
    }
};

VEXLO_TEST_MAIN(TestQ4MuConfig)
#include "tst_q4muconfig.moc"
