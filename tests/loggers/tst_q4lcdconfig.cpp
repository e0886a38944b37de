// q4Lcd configuration encoding: the tab into the header, the header finished for
// writing, templates and the calibration clear. Offsets below are the header's
// documented byte positions, written out, not the driver's constants.
#include "kit/testmain.h"

#include "q4lcdimage.h"

#include "shared/apphelpers.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QTemporaryDir>
#include <cstring>

class TestQ4LcdConfig : public QObject
{
    Q_OBJECT

private:
    struct Form : DriverFields<Form> {
        QMainWindow window;
        Ui::MainWindow ui;
        Cq4Lcd driver{nullptr};
        explicit Form(const QByteArray &image = Q4LcdImage::Header(), bool celsius = true)
        {
            ui.setupUi(&window);
            driver.m_detachedSettings.modeCelsius = celsius;
            Q4LcdImage::Load(&driver, image);
            for (QDoubleSpinBox *box : {ui.m_spinBoxConfAlarm_IT_HH, ui.m_spinBoxConfAlarm_IT_H,
                                        ui.m_spinBoxConfAlarm_IT_L, ui.m_spinBoxConfAlarm_IT_LL,
                                        ui.m_spinBoxConfStartTemp})
                box->setRange(-1000, 1000);
            ui.m_dateTimeEditConfInterval->setDateTime(Cq4Lcd::Sec2TimeControl(60));
            // The main window fills the comparison combo at start.
            ui.m_comboBoxConfStartTemp->addItems({QStringLiteral(">="), QStringLiteral("<=")});
        }
        void Encode() { driver.PopulateLogFromControls(&ui, 1); }
        // The tab read back and the header finished for writing, as Configure does.
        void Configure()
        {
            Encode();
            loggerStruct logger;
            driver.PrepareLogger(&logger);
        }
    };

    static QDateTime StopDelayValue(int days, int h, int m, int s)
    {
        return QDateTime(QDate(1900, 1, 1), QTime(h, m, s, days), Qt::UTC);
    }

private slots:
    void alarmLimits_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("30.5 C") << true << 30.5 << 3050;
        QTest::newRow("8.2 C rounds to 820") << true << 8.2 << 820;
        QTest::newRow("-0.1 C") << true << -0.1 << -10;
        QTest::newRow("86.0 F") << false << 86.0 << 3000;
        QTest::newRow("33.8 F rounds to 100") << false << 33.8 << 100;
        QTest::newRow("-40 F") << false << -40.0 << -4000;
        QTest::newRow("400 C clamps") << true << 400.0 << 32767;
    }
    void alarmLimits()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(int, stored);
        Form f(Q4LcdImage::Header(), celsius);
        f.ui.m_spinBoxConfAlarm_IT_H->setValue(value);
        f.ui.m_spinBoxConfStartTemp->setValue(value);
        f.Encode();
        QCOMPARE(int(f.s16(88)), stored);   // H limit
        QCOMPARE(int(f.s16(46)), stored);   // start temperature
    }

    void alarmBits()
    {
        Form f;
        f.ui.m_checkBoxConfAlarm_IT_HH->setChecked(true);
        f.ui.m_checkBoxConfAlarm_IT_LL->setChecked(true);
        f.ui.m_checkBoxConfStatementOfAccuracy->setChecked(true);
        f.driver.SetU16(118, 0x8F06);  // calibration bit 15, reached bits, stale H and L enables
        f.driver.SetU16(68, 3);
        f.Encode();
        QCOMPARE(f.u16(118), (0x8F06 & ~0x000F) | 0x0009 | 0x0020);
        QCOMPARE(f.u16(68), 3);  // the tab keeps the sensor kind read
        f.ui.m_checkBoxConfStatementOfAccuracy->setChecked(false);
        f.Configure();
        QCOMPARE(f.u16(118) & 0x00A0, 0x0080);  // encoded alarms, no statement
        QCOMPARE(f.u16(68), 1);                 // sensor kind
    }

    void counts_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("delaySeconds");
        QTest::addColumn<int>("delayCount");
        QTest::newRow("89 s at 60 s") << 60 << 89 << 1;
        QTest::newRow("2 h at 60 s") << 60 << 7200 << 120;
        QTest::newRow("50 days at 60 s clamps") << 60 << 50 * 86400 << 65535;
        QTest::newRow("interval 0 keeps") << 0 << 7200 << 1;
    }
    void counts()
    {
        QFETCH(int, interval);
        QFETCH(int, delaySeconds);
        QFETCH(int, delayCount);
        Form f;
        f.ui.m_dateTimeEditConfInterval->setDateTime(Cq4Lcd::Sec2TimeControl(interval));
        f.ui.m_timeEditConfAlarmDelayIntTempL->setDateTime(Cq4Lcd::Sec2TimeControl(delaySeconds));
        f.ui.m_timeEditConfAlarmTotalIntTempLL->setDateTime(Cq4Lcd::Sec2TimeControl(delaySeconds));
        f.Encode();
        QCOMPARE(int(f.u32(12)), interval);
        QCOMPARE(f.u16(98), delayCount);   // L delay
        QCOMPARE(f.u16(108), delayCount);  // LL total
    }

    void recordingDuration_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("German") << 2;
    }
    void recordingDuration()
    {
        QFETCH(int, language);
        Form f;
        f.driver.m_detachedSettings.language = language;
        if (language == 2)
            f.ui.m_dateTimeEditConfStopDelay->setDisplayFormat(QStringLiteral("zzz'T' hh'S'mm'M'ss's'"));
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(1, 2, 0, 0));
        f.Encode();
        QCOMPARE(int(f.u32(20)), (86400 + 7200) / 60);
        QVERIFY(f.driver.m_durationText.startsWith(QLatin1String("001")));
    }

    void recordingDurationWithoutInterval()
    {
        Form f;
        f.driver.SetU32(20, 77);
        f.driver.m_durationText = QStringLiteral("kept");
        f.ui.m_dateTimeEditConfInterval->setDateTime(Cq4Lcd::Sec2TimeControl(0));
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(3, 0, 0, 0));
        f.Encode();
        QCOMPARE(int(f.u32(20)), 77);
        QCOMPARE(f.driver.m_durationText, QStringLiteral("kept"));
    }

    void identity_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("modelField");
        QTest::addColumn<QByteArray>("descriptionField");
        QTest::addColumn<bool>("bit27");
        const QByteArray oldModel = QByteArray("d4UveRo").leftJustified(17, '\0');
        QTest::newRow("empty name keeps, empty description clears")
            << QString() << QString() << oldModel << QByteArray(33, '\0') << false;
        QTest::newRow("q4LcdC sets bit 27") << "q4LcdC" << "Room" << QByteArray("q4LcdC").leftJustified(17, '\0')
                                            << QByteArray("Room").leftJustified(33, '\0') << true;
        // Nine two-byte letters do not fit 16 bytes: eight are kept whole.
        QTest::newRow("UTF-8 cut on a character")
            << QString(9, QChar(0xE9)) << QString(40, QLatin1Char('x'))
            << (QString(8, QChar(0xE9)).toUtf8() + '\0') << (QByteArray(32, 'x') + '\0') << false;
    }
    void identity()
    {
        QFETCH(QString, model);
        QFETCH(QString, description);
        QFETCH(QByteArray, modelField);
        QFETCH(QByteArray, descriptionField);
        QFETCH(bool, bit27);
        Form f;
        f.ui.m_lineEditConfDeviceName->setText(model);
        f.ui.m_lineEditConfDeviceDescription->setMaxLength(100);
        f.ui.m_lineEditConfDeviceDescription->setText(description);
        f.driver.SetU8(290, 7);
        f.Encode();
        QCOMPARE(f.u8(290), 7);  // the tab keeps what the logger holds
        f.Configure();
        QCOMPARE(f.bytes(164, 17), modelField);
        QCOMPARE(f.bytes(198, 33), descriptionField);
        QCOMPARE(bool(f.u32(8) & (1u << 27)), bit27);
        QCOMPARE(f.u32(8) & 0x1F000000u, bit27 ? 0x09000000u : 0x01000000u);
        QCOMPARE(f.u8(290), 0);
        QCOMPARE(f.driver.Text(164, 17), QString::fromUtf8(modelField.left(modelField.indexOf('\0'))));
    }

    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("field");
        const QByteArray old = QByteArray("\x11\x22\x33", 3) + '\0';
        QTest::newRow("none") << QString() << QByteArray(1, '\0');
        QTest::newRow("abc") << "abc" << (AppHelpers::EncodePassword(QStringLiteral("abc")) + '\0');
        QTest::newRow("16 letters") << QString(16, QLatin1Char('k'))
                                    << (AppHelpers::EncodePassword(QString(16, QLatin1Char('k'))) + '\0');
        QTest::newRow("9 two-byte letters refused") << QString(9, QChar(0xE9)) << old;
    }
    void password()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, field);
        Form f;
        const QByteArray old = QByteArray("\x11\x22\x33", 3) + '\0';
        f.driver.Vexlo.replace(231, 4, old);
        // The tab's password entry encodes nothing; Edit sets the field.
        f.ui.m_lineEditConfPassword->setText(password);
        f.Encode();
        QCOMPARE(f.bytes(231, 4), old);
        f.driver.SetPasswordField(password);
        QCOMPARE(f.bytes(231, int(field.size())), field);
    }

    void optionsAndDates()
    {
        Form f;
        f.ui.m_checkBoxConfStartDelay->setChecked(true);
        f.ui.m_checkBoxConfStopTime->setChecked(true);
        f.ui.m_checkBoxConfStopButtonEnable->setChecked(true);
        f.ui.m_checkBoxConfStartTemp->setChecked(false);
        f.ui.m_comboBoxConfStartTemp->setCurrentIndex(0);
        f.ui.m_dateTimeEditConfStartTempDelay->setDateTime(QDateTime(QDate(2003, 5, 5), QTime(2, 30), Qt::UTC));
        f.ui.m_dateTimeEditConfStartDelay->setDateTime(Cq4Lcd::Sec2TimeControl(86400 + 60));
        f.ui.m_dateEditConfCalDate->setDate(QDate(2024, 7, 15));
        f.ui.m_dateEditConfCalDue->setDate(QDate(2025, 7, 15));
        f.ui.m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 24), QTime(18, 30, 0), Qt::UTC));
        f.Encode();
        const quint32 s = f.u32(8);
        QVERIFY(s & (1u << 1));
        QVERIFY(!(s & (1u << 2)));
        QVERIFY(!(s & (1u << 3)));
        QVERIFY(s & (1u << 4));
        QVERIFY(!(s & (1u << 10)));
        QVERIFY(s & (1u << 11));
        QVERIFY(s & (1u << 29));
        QCOMPARE(f.s16(44), 150);
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->date(), QDate(2000, 1, 1));
        QCOMPARE(int(f.u32(16)), 86460);
        QCOMPARE(f.bytes(153, 6), QByteArray("\x0F\x07\x18\x0F\x07\x19", 6));
        // BCD clock: year, reserved, day, month, hour, weekday, second, minute.
        QCOMPARE(f.bytes(24, 8), QByteArray("\x26\x00\x24\x12\x18\x04\x00\x30", 8));
    }

    void prepare_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<quint32>("c0");
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("polynomial");
        QTest::addColumn<int>("bit15");
        QTest::newRow("1.1 default polynomial") << 1 << 1 << 0u << false << true << 1;
        QTest::newRow("2.0 (word 0x0002) default polynomial") << 2 << 0 << 0u << false << true << 1;
        QTest::newRow("1.1 raw data clears bit 15") << 1 << 1 << 0u << true << true << 0;
        QTest::newRow("1.2 with default c0 clears bit 15") << 1 << 2 << 0x43048438u << false << false << 0;
        QTest::newRow("1.2 with own c0 keeps bit 15") << 1 << 2 << 0x43048439u << false << false << 1;
    }
    void prepare()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(quint32, c0);
        QFETCH(bool, raw);
        QFETCH(bool, polynomial);
        QFETCH(int, bit15);
        Form f(Q4LcdImage::Header({2000, 2100}), false);
        f.driver.SetU8(2, quint8(major));
        f.driver.SetU8(3, quint8(minor));
        f.driver.SetU32(120, c0);
        f.driver.SetU16(118, 0x8F80);
        f.driver.SetU32(8, 0x21FF00C1);
        f.driver.m_detachedSettings.flagRawData = raw;
        f.driver.m_detachedSettings.csvSepIndex = 7;
        f.driver.m_detachedSettings.csvDecIndex = 1;
        f.driver.m_detachedSettings.mktActivationEvergy = 83.144;
        f.driver.m_detachedSettings.flagForceLcdOn = true;
        f.driver.m_pdfSize = 0x1234;
        loggerStruct logger;
        f.driver.PrepareLogger(&logger);
        QCOMPARE(f.u32(8), (0x21FF00C1u & ~0x00FF00C1u) | 0x20u | 0x100u | 0x80000000u);
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.u16(118) & 0x0F00, 0);
        QCOMPARE(bool(f.u16(118) & 0x4000), raw);
        QCOMPARE((f.u16(118) >> 15) & 1, bit15);
        QCOMPARE(f.u32(120) == 0x43048438u, polynomial || c0 == 0x43048438u);
        if (polynomial)
            QCOMPARE(f.u32(144), 0x9A9FE9A5u);
        QCOMPARE(f.u32(160), 0x1234u);
        QCOMPARE(f.u8(159), int(';'));
        QCOMPARE(f.u8(152), int(','));
        float energy = 0;
        const quint32 bits = f.u32(40);
        std::memcpy(&energy, &bits, 4);
        QCOMPARE(energy, 83.144f);
    }

    void loadTemplate_data()
    {
        QTest::addColumn<QByteArray>("loggerSerial");
        QTest::addColumn<QString>("serialAfter");
        QTest::newRow("blank serial takes the template's") << QByteArray("AB12000000") << "TPL99";
        QTest::newRow("own serial kept") << QByteArray("AB12345678") << "AB12345678";
    }
    void loadTemplate()
    {
        QFETCH(QByteArray, loggerSerial);
        QFETCH(QString, serialAfter);
        QTemporaryDir dir;
        Bytes tpl = Q4LcdImage::Header({1, 2, 3});
        tpl.Text(181, "TPL99", 17).Text(164, "q4LcdC", 17).U16LE(118, 0x4FBF).U8(2, 9).U16LE(288, 111);
        tpl.U32LE(276, 1).U16LE(280, 0).U16LE(282, 2).U16LE(86, 1234);
        const QString path = dir.filePath(QStringLiteral("tpl.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(tpl);
        file.close();

        Bytes own = Q4LcdImage::Header({5});
        own.Text(181, loggerSerial, 17).U16LE(118, 0xB040).U8(2, 4).U16LE(288, 300).Fill(120, 28, 0x5A);
        own.Raw(153, QByteArray("\x01\x02\x03\x04\x05\x06", 6));
        Form f(own);
        f.driver.LoadTemplate(path);
        QCOMPARE(f.driver.Text(181, 17), serialAfter);
        // The model, and the signed-sample bit 27 that follows it, stay the logger's.
        QCOMPARE(f.driver.Text(164, 17), QStringLiteral("d4UveRo"));
        // No level reached: the header names no readings.
        QCOMPARE(f.u16(118), 0xFFFF & ~0x0F00);
        QCOMPARE(f.u8(2), 4);
        QCOMPARE(f.u16(288), 300);
        QCOMPARE(f.bytes(120, 28), QByteArray(28, 0x5A));
        QCOMPARE(f.bytes(153, 6), QByteArray("\x01\x02\x03\x04\x05\x06", 6));
        QCOMPARE(f.u16(64), 0);
        QCOMPARE(f.bytes(276, 8), QByteArray(8, '\0'));
        QCOMPARE(f.s16(86), 1234);
    }

    void loadTemplateDamaged_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("truncated") << QByteArray(300, char(0xAA));
        QTest::newRow("other family") << QByteArray(Bytes(Q4LcdImage::Header()).U8(1, 0x12));
    }
    void loadTemplateDamaged()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.vxl"));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Form f(Q4LcdImage::Header({7, 8}));
        const QByteArray before = f.driver.Vexlo;
        f.driver.LoadTemplate(path);
        QCOMPARE(f.driver.Vexlo, before);
        QVERIFY(!f.driver.ErrorText().isEmpty());
    }

    void links_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("calPath");
        QTest::addColumn<QString>("qualityPath");
        const QString generic = QStringLiteral("/Vexlo/calCert/VexloStatementOfAccuracy_q4Lcd.pdf");
        QTest::newRow("XQ8A0001 report") << QByteArray("XQ8A0001") << QByteArray("q4Lcd") << false
                                         << "/Vexlo/calCert/CalCert_XQ8A0001_Latest.pdf"
                                         << "/Vexlo/2018/QualityReport_XQ8A0001.pdf";
        QTest::newRow("XQ8A0001 per-serial statement")
            << QByteArray("XQ8A0001") << QByteArray("q4Lcd") << true
            << "/Vexlo/2018/VexloStatementOfAccuracy_XQ8A0001.pdf" << "/Vexlo/2018/QualityReport_XQ8A0001.pdf";
        QTest::newRow("XQ8500001 below 0x87") << QByteArray("XQ8500001") << QByteArray("q4Lcd") << true << generic
                                              << "/Vexlo/2018/QualityReport_XQ8500001.pdf";
        QTest::newRow("XQC11234") << QByteArray("XQC11234") << QByteArray("d4UveRo") << true
                                  << "/Vexlo/2022/VexloStatementOfAccuracy_XQC11234.pdf"
                                  << "/Vexlo/2022/QualityReport_XQC11234.pdf";
        QTest::newRow("XQc11234 lower case") << QByteArray("XQc11234") << QByteArray("Pexa") << true
                                             << "/Vexlo/2022/VexloStatementOfAccuracy_XQc11234.pdf"
                                             << "/Vexlo/2018/QualityReport_XQc11234.pdf";
        QTest::newRow("q4LcdC model") << QByteArray("XQC11234") << QByteArray("q4LcdC") << true << generic
                                      << "/Vexlo/2022/QualityReport_XQC11234.pdf";
        QTest::newRow("XJ") << QByteArray("XJ") << QByteArray("q4Lcd") << true << generic
                            << "/Vexlo/2018/QualityReport_XJ.pdf";
        QTest::newRow("hostile serial") << QByteArray("<b>x\"&") << QByteArray("q4Lcd") << false << QString()
                                        << QString();
    }
    void links()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, model);
        QFETCH(bool, statement);
        QFETCH(QString, calPath);
        QFETCH(QString, qualityPath);
        Bytes image = Q4LcdImage::Header();
        image.Text(181, serial, 17).Text(164, model, 17);
        Form f(image);
        loggerStruct logger;
        logger.serialNumber = QString::fromLatin1(serial);
        f.ui.m_checkBoxConfStatementOfAccuracy->setChecked(statement);
        f.driver.UpdateQualityReportLink(&f.ui, &logger);
        f.driver.UpdateCalCertLink(&f.ui, &logger);
        QCOMPARE(logger.reportSerialNumber, QString::fromLatin1(serial));
        QCOMPARE(bool(f.u16(118) & 0x20), statement);
        auto href = [](const QString &text) {
            const int from = text.indexOf(QLatin1String("href=\""));
            return from < 0 ? QString() : QUrl(text.mid(from + 6, text.indexOf(QLatin1Char('"'), from + 6) - from - 6)).path();
        };
        QCOMPARE(href(f.ui.m_labelCalCert->text()), calPath);
        QCOMPARE(href(f.ui.m_labelQualityReport->text()), qualityPath);
        QVERIFY(!f.ui.m_labelCalCert->text().contains(QLatin1String("<b>")));
        if (!calPath.isEmpty())
            QVERIFY(f.ui.m_labelCalCert->text().startsWith(QLatin1String("<a href=\"https://")));
    }

    void eraseCalibration()
    {
        Form f;
        f.driver.SetU16(118, 0xFFFF);
        f.driver.Vexlo.replace(120, 28, QByteArray(28, 0x33));
        f.driver.EraseCalibrationSettings();
        QCOMPARE(f.u16(118), 0x4FBF);
        QCOMPARE(f.bytes(120, 28), QByteArray(28, '\0'));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdConfig)
#include "tst_q4lcdconfig.moc"
