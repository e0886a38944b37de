// q4LcdMu configuration tab on the real form: ranges by model, battery, firmware
// steps, durations, the calibration link and the sensor list.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"

#include "app/cmainapp.h"
#include "platform/clock.h"
#include "ui_mainwindow.h"

#include <QMainWindow>

using namespace q4LcdMuHeader;

class TestQ4LcdMuTab : public QObject
{
    Q_OBJECT

private:
    struct Form {
        QMainWindow window;
        Ui::MainWindow ui;
        Cq4LcdMu driver{nullptr};
        loggerStruct logger;
        explicit Form(const QByteArray &image, bool celsius = true)
        {
            ui.setupUi(&window);
            driver.m_detachedSettings.modeCelsius = celsius;
            Q4LcdMuImage::Load(&driver, image);
            driver.CopyQ4Lcd2Log(&logger);
            driver.FillData(&logger, false);
        }
        void Fill() { driver.UpdateControls(&ui, &logger); }
        int TabIndex(QWidget *page) const { return ui.m_tabWidgetAlarm->indexOf(page); }
    };

private slots:
    void cleanup() { ::Clock::Reset(); }

    void rangesByModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("sliderLow");
        QTest::addColumn<int>("sliderHigh");
        QTest::addColumn<int>("headerLow");
        QTest::addColumn<int>("headerHigh");
        QTest::addColumn<bool>("extPageShown");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("q4LcdMu") << "q4LcdMu" << 0x01000000u << true << -40 << 80 << -40 << 80 << true << "Int. Temp.";
        QTest::newRow("q4LcdMuEL in F") << "q4LcdMuEL" << 0x01000000u << false << -130 << 104 << -90 << 40 << false
                                        << "Ext. Temp.";
        QTest::newRow("q4LcdMuEC") << "q4LcdMuEC" << 0x01000000u << true << -90 << 40 << -40 << 80 << false
                                   << "Ext. Temp.";
        QTest::newRow("RE ending") << "v4AduRE" << 0x01000000u << true << -40 << 80 << -40 << 130 << false << "Ext. Temp.";
        QTest::newRow("MuC") << "q4LcdMuC" << 0x01000000u << true << -200 << 130 << -200 << 130 << false << "Ext. Temp.";
        QTest::newRow("Pexa-D in F") << "Pexa-D" << 0x01000000u << false << -328 << 266 << -200 << 130 << false
                                     << "Ext. Temp.";
        QTest::newRow("q4LcdMuE in F") << "q4LcdMuE" << 0x01000000u << false << -40 << 266 << -40 << 130 << false
                                       << "Ext. Temp.";
        QTest::newRow("humidity, no probe") << "q4LcdMuH" << 0x04000000u << true << -40 << 80 << -40 << 80 << true
                                            << "Int. Temp.";
    }
    void rangesByModel()
    {
        QFETCH(QString, model);
        QFETCH(quint32, status);
        QFETCH(bool, celsius);
        QFETCH(int, sliderLow);
        QFETCH(int, sliderHigh);
        QFETCH(int, headerLow);
        QFETCH(int, headerHigh);
        QFETCH(bool, extPageShown);
        QFETCH(QString, firstTitle);
        Bytes image = Q4LcdMuImage::Header({}, model, status);
        image.I16LE(74, 1).I16LE(76, 2);
        Form f(image, celsius);
        f.Fill();
        QCOMPARE(f.ui.m_horizontalSlider_IT_HH->minimum(), sliderLow);
        QCOMPARE(f.ui.m_horizontalSlider_IT_HH->maximum(), sliderHigh);
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_LL->minimum(), double(sliderLow));
        // Showing keeps the range the memory holds; Configure gives the model's.
        QCOMPARE(f.driver.S16(74), qint16(1));
        QCOMPARE(f.driver.S16(76), qint16(2));
        f.driver.PrepareLogger(&f.logger);
        QCOMPARE(f.driver.S16(74), qint16(headerLow));
        QCOMPARE(f.driver.S16(76), qint16(headerHigh));
        QCOMPARE(f.ui.m_tabWidgetAlarm->isTabVisible(f.TabIndex(f.ui.m_tabExtTemp)), extPageShown);
        QCOMPARE(f.ui.m_tabWidgetAlarm->tabText(f.TabIndex(f.ui.m_tabIntTemp)), firstTitle);
        QCOMPARE(f.ui.m_horizontalSlider_IH_HH->maximum(), 100);
        // The page is hidden, not removed: the next logger gets it back.
        Bytes plain = Q4LcdMuImage::Header({});
        f.driver.Vexlo = QByteArray(plain).left(928);
        f.driver.CopyQ4Lcd2Log(&f.logger);
        f.Fill();
        QVERIFY(f.TabIndex(f.ui.m_tabExtTemp) >= 0);
        QVERIFY(f.ui.m_tabWidgetAlarm->isTabVisible(f.TabIndex(f.ui.m_tabExtTemp)));
    }

    void battery_data()
    {
        QTest::addColumn<int>("volts");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("249: low battery") << 249 << 0 << 0xFFFF << "batt1" << "Low Batt." << false;
        QTest::newRow("250: the trips decide") << 250 << 0 << 0xFFFF << "batt2" << "Configure" << true;
        QTest::newRow("290") << 290 << 0 << 0xFFFF << "batt4" << "Configure" << true;
        QTest::newRow("229") << 229 << 0 << 0xFFFF << "batt0" << "Low Batt." << false;
        QTest::newRow("270") << 270 << 0 << 0xFFFF << "batt3" << "Configure" << true;
        QTest::newRow("one trip, used") << 290 << 1 << 1 << "batt4" << "No more trip available." << false;
        QTest::newRow("unlimited, all used") << 290 << 0xFFFF << 0xFFFF << "batt4" << "No more trip available." << false;
    }
    void battery()
    {
        QFETCH(int, volts);
        QFETCH(int, current);
        QFETCH(int, maximum);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        Bytes image = Q4LcdMuImage::Header({});
        image.U16LE(288, quint16(volts)).U16LE(4, quint16(current)).U16LE(6, quint16(maximum));
        image.U32LE(8, 0x21000042);  // start delay chosen
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/%1.png)").arg(picture));
        QCOMPARE(f.ui.m_pushButtonConfigureLogger->text(), text);
        QCOMPARE(f.ui.m_pushButtonConfigureLogger->isEnabled(), enabled);
        QCOMPARE(f.ui.m_checkBoxConfManualRestartEnable->isHidden() == false, maximum >= 2);
    }

    void firmwareSteps_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("lcdAlwaysOn");
        QTest::addColumn<bool>("loopMode");
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<QString>("shown");
        QTest::newRow("5.07") << 0x0507 << true << false << false << "5.07A";
        QTest::newRow("5.08") << 0x0508 << true << true << false << "5.08A";
        QTest::newRow("6.00") << 0x0600 << true << true << true << "6.00A";
        QTest::newRow("1.20") << 0x0114 << false << false << false << "1.20A";
    }
    void firmwareSteps()
    {
        QFETCH(int, version);
        QFETCH(bool, lcdAlwaysOn);
        QFETCH(bool, loopMode);
        QFETCH(bool, sensor);
        QFETCH(QString, shown);
        Bytes image = Q4LcdMuImage::Header({});
        image.U8(2, quint8(version >> 8)).U8(3, quint8(version & 0xFF)).U16LE(68, (1 << 2) | (1 << 6));
        image.U32LE(192, 0xABCD0123);
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_checkBoxConfLcdAlwaysOn->isHidden() == false, lcdAlwaysOn);
        QCOMPARE(f.ui.m_checkBoxConfLoopMode->isHidden() == false, loopMode);
        QCOMPARE(f.ui.m_pushButtonSensor->isHidden() == false, sensor);
        QCOMPARE(f.ui.m_lineEditConfFirmwareVersion->text(), shown);
        if (sensor)
            QCOMPARE(f.ui.m_pushButtonSensor->toolTip(),
                     QStringLiteral("q4LcdMu\r\nTemperature Int.:\tSTS40 - Accuracy:±0.2°C\tRange:-40 +80°C"
                                    "\r\nTemperature Ext.:\tSTS40 - ABCD0123 - Accuracy:±0.2°C\tRange:-40 +130°C"));
    }

    void durationsAndInterval()
    {
        Bytes image = Q4LcdMuImage::HumidityHeader({2000, 5000});
        image.U32LE(12, 60).U32LE(20, 2000).U16LE(66, 1000).U32LE(16, 100 * 86400);
        Form f(image);
        f.Fill();
        QCOMPARE(f.driver.m_durationText, QStringLiteral("000d 16h40m00s"));
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->time(), QTime(16, 40));
        QCOMPARE(f.ui.m_labelConfDurationMax->text(), QStringLiteral("(=000d 08h20m00s max.)"));
        // A start delay of 100 days stays, and the editor shows it whole.
        QCOMPARE(f.driver.U32(16), quint32(100 * 86400));
        QCOMPARE(f.ui.m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(f.ui.m_labelProgressBar->text(), QStringLiteral("Memory Used: 0% 2/1000"));

        Bytes longInterval = Q4LcdMuImage::Header({});
        longInterval.U32LE(12, 90000);
        Form g(longInterval);
        g.Fill();
        // An interval above one day shows as 300 s; the header keeps its own
        // until Configure gives the logger 300 s.
        QCOMPARE(g.driver.U32(12), 90000u);
        QCOMPARE(g.ui.m_dateTimeEditConfInterval->time(), QTime(0, 5));
        QCOMPARE(g.ui.m_labelConfDurationMax->text(), QStringLiteral("(=154d 15h55m00s max.)"));
        loggerStruct logger;
        g.driver.PrepareLogger(&logger);
        QCOMPARE(g.driver.U32(12), 300u);
    }

    void passwordAndTrips()
    {
        Bytes image = Q4LcdMuImage::Header({});
        image.U16LE(4, 3).U16LE(6, 5).U32LE(248, 1u << 5).U32LE(8, 0x31000042);
        Form f(image);
        f.driver.m_detachedSettings.modeHRLEnable = 1;
        f.Fill();
        QCOMPARE(f.ui.m_lineEditConfCurrentTrip->text(), QStringLiteral("3"));
        QVERIFY(f.ui.m_checkBoxConfHRLEnable->isChecked());
        QVERIFY(!f.ui.m_labelHRL->isHidden());
        QVERIFY(!f.ui.m_checkBoxConfManualRestartEnable->isChecked());
        QVERIFY(!f.ui.m_checkBoxConfManualRestartEnable->isEnabled());
    }

    void calibrationLinks_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("statement");
        QTest::addColumn<int>("calYear");
        QTest::addColumn<QString>("link");
        const QString base = QStringLiteral("<a href=\"https://www.vexlo.com");
        const QString soa = QStringLiteral("\">Statement of Accuracy</a>");
        const QString report = QStringLiteral("\">Calibration Report</a>");
        QTest::newRow("per serial 0x9A") << "q4LcdMu" << "XJ9A1234" << true << 24
                                         << base + "/Vexlo/2019/VexloStatementOfAccuracy_XJ9A1234.pdf" + soa;
        QTest::newRow("0x80 generic") << "q4LcdMu" << "XJ8012345" << true << 24
                                      << base + "/Vexlo/calCert/VexloStatementOfAccuracy_q4LcdMu.pdf" + soa;
        QTest::newRow("E model 0x85 per serial") << "q4LcdMuE" << "XJ8512345" << true << 24
                                                 << base + "/Vexlo/2018/VexloStatementOfAccuracy_XJ8512345.pdf" + soa;
        QTest::newRow("same serial on q4LcdMu: generic") << "q4LcdMu" << "XJ8512345" << true << 24
                                                         << base + "/Vexlo/calCert/VexloStatementOfAccuracy_q4LcdMu.pdf"
                                                                + soa;
        QTest::newRow("H model per serial") << "q4LcdMuH" << "XJB01234" << true << 24
                                            << base + "/Vexlo/2021/VexloStatementOfAccuracy_XJB01234.pdf" + soa;
        QTest::newRow("tarvi T1, not requested, year 0") << "tarvi T1" << "TX1234" << false << 0
                                                         << base + "/Vexlo/calCert/VexloStatementOfAccuracyTarviT1.pdf"
                                                                + soa;
        QTest::newRow("tarvi T1, not requested, year 24") << "tarvi T1" << "TX1234" << false << 24
                                                          << base + "/Vexlo/calCert/CalCert_TX1234_Latest.pdf" + report;
        QTest::newRow("tarvi TC generic") << "tarvi TC" << "TX1234" << true << 24
                                          << base + "/Vexlo/calCert/VexloStatementOfAccuracyTarviT.pdf" + soa;
        QTest::newRow("tarvi TB generic") << "tarvi TB" << "TX1234" << true << 24
                                          << base + "/Vexlo/calCert/VexloStatementOfAccuracyTarviT1.pdf" + soa;
        QTest::newRow("tarvi year code 6 is 2026") << "tarvi T" << "TX6F99" << true << 24
                                                   << base + "/Vexlo/2026/VexloStatementOfAccuracy_TX6F99.pdf" + soa;
        QTest::newRow("same serial on q4LcdMu is generic") << "q4LcdMu" << "TX6F99" << true << 24
                                                           << base + "/Vexlo/calCert/VexloStatementOfAccuracy_q4LcdMu.pdf"
                                                                  + soa;
        QTest::newRow("hostile serial: no link") << "q4LcdMu" << "X\"><b>" << true << 24 << "";
        QTest::newRow("serial with a path: no link") << "q4LcdMu" << "../../x" << false << 24 << "";
    }
    void calibrationLinks()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(bool, statement);
        QFETCH(int, calYear);
        QFETCH(QString, link);
        Bytes image = Q4LcdMuImage::Header({}, model);
        image.Text(181, serial.toLatin1(), 10).U8(153, 15).U8(154, 6).U8(155, quint8(calYear)).U8(156, 15).U8(157, 6)
            .U8(158, 25);
        image.U16LE(118, statement ? 0x00A0 : 0x0080);
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelCalCert->text(), link);
        QCOMPARE(f.ui.m_checkBoxConfStatementOfAccuracy->isChecked(), statement);
        QCOMPARE(f.logger.reportSerialNumber, serial.left(9));
        if (calYear)
            QCOMPARE(f.ui.m_dateEditConfCalDate->date(), QDate(2000 + calYear, 6, 15));
        QCOMPARE(f.ui.m_dateEditConfCalDue->date(), QDate(2025, 6, 15));
    }

    void probeReportAndErasedDates()
    {
        Bytes image = Q4LcdMuImage::Header({}, "tarvi TE");
        image.U32LE(192, 0x00C0FFEE).U8(155, 24).Fill(153, 6, char(0xFF));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelCalCert->text(),
                 QStringLiteral("<a href=\"https://www.vexlo.com/Vexlo/calCert/CalCert_00C0FFEE_Latest.pdf\">"
                                "Calibration Report</a>"));
        // Erased dates are no dates: the editors show none, not another logger's.
        QCOMPARE(f.ui.m_dateEditConfCalDate->text().trimmed(), QString());
        QCOMPARE(f.ui.m_dateEditConfCalDue->text().trimmed(), QString());
    }

    void linkUsesTheConfiguredServerOverHttps()
    {
        qputenv("VEXLO_SERVER", "http://user:secret@calib.example.org:8443/old/path?x=1");
        CMainApp app(nullptr);
        qunsetenv("VEXLO_SERVER");
        Cq4LcdMu driver(&app);
        Bytes image = Q4LcdMuImage::Header({}, "q4LcdMu");
        image.U16LE(118, 0x00A0);
        Q4LcdMuImage::Load(&driver, image);
        QCOMPARE(driver.CalCertLinkText(QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234")),
                 QStringLiteral("<a href=\"https://calib.example.org:8443/Vexlo/2019/"
                                "VexloStatementOfAccuracy_XJ9A1234.pdf\">Statement of Accuracy</a>"));
    }

    void sensorList()
    {
        Cq4LcdMu driver(nullptr);
        Bytes image = Q4LcdMuImage::Header({}, "q4LcdMuH");
        image.U16LE(68, (1 << 3) | (1 << 0) | (1 << 1) | (1 << 4));
        Q4LcdMuImage::Load(&driver, image);
        QCOMPARE(driver.GetSensorInfo(),
                 QStringLiteral("q4LcdMuH"
                                "\r\nTemperature Int.:\tSHT40 - Accuracy:±0.2°C\t\tRange:-40 +80°C"
                                "\r\nHumidity Int.:\tSHT40 - Accuracy:±1.8%R.H.\tRange:0 +100%"
                                "\r\nTemperature Int.:\tNTC - Accuracy:±0.3°C\tRange:-40 +80°C"
                                "\r\nTemperature Ext.:\tNTC - Accuracy:±0.3°C\tRange:-40 +130°C"
                                "\r\nTemperature Ext.:\tRTD - Accuracy:±0.5°C\tRange:-200 +200°C"));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuTab)
#include "tst_q4lcdmutab.moc"
