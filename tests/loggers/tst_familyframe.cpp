// What each family's row of the family table tells the graph, the reports, the
// detection tick and the preferences, and the calibration flags the drivers
// read from their headers for the tick.
#include "kit/testmain.h"

#include "documents/documentreports.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "reports/engine/cpdf.h"
#include "shared/loggerstruct.h"
#include "shared/tablerows.h"
#include "views/cplot.h"
#include "views/plotrules.h"

Q_DECLARE_METATYPE(loggerSecondChannel)
Q_DECLARE_METATYPE(loggerDetectCalibration)

class TestFamilyFrame : public QObject
{
    Q_OBJECT

private slots:
    // Graph: the second curve, its colour with several loggers, the channel kinds
    // it waits for, its dotted limit lines, the gap segments and the shaded
    // reassessment range, family by family.
    void plotTraits_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("secondCurve");
        QTest::addColumn<bool>("paletteColour");
        QTest::addColumn<bool>("needsKinds");
        QTest::addColumn<bool>("alarmLines");
        QTest::addColumn<bool>("gapSegments");
        QTest::addColumn<bool>("firstOnly");
        QTest::addColumn<bool>("shaded");
        QTest::addColumn<loggerSecondChannel>("second");
        QTest::newRow("q4Mu: humidity or ambient") << int(LoggerType::q4Mu) << true << false << false << true
                                                   << false << true << true << loggerSecondChannel::HumidityOrAmbient;
        QTest::newRow("q4Lcd: one channel") << int(LoggerType::q4Lcd) << false << false << false << false << false
                                            << false << true << loggerSecondChannel::None;
        QTest::newRow("q4LcdMu: humidity or light by kind")
            << int(LoggerType::q4LcdMu) << true << true << true << true << true << false << true
            << loggerSecondChannel::HumidityOrLight;
        QTest::newRow("uTote: external probe") << int(LoggerType::uTote) << true << false << false << false << false
                                               << false << false << loggerSecondChannel::ExternalTemperature;
        QTest::newRow("Q5: nothing") << int(LoggerType::Q5) << false << false << false << false << false << false
                                     << false << loggerSecondChannel::None;
        QTest::newRow("unknown code") << 15 << false << false << false << false << false << false << false
                                      << loggerSecondChannel::None;
    }
    void plotTraits()
    {
        QFETCH(int, family);
        const loggerPlotTraits &plot = PlotFamily(quint16(family));
        QTEST(plot.secondCurve, "secondCurve");
        QTEST(plot.secondPaletteColour, "paletteColour");
        QTEST(plot.secondNeedsKinds, "needsKinds");
        QTEST(plot.secondAlarmLines, "alarmLines");
        QTEST(plot.gapSegments, "gapSegments");
        QTEST(plot.reassessmentFirstOnly, "firstOnly");
        QTEST(plot.reassessmentShaded, "shaded");
        QTEST(plot.second, "second");
    }

    // The second series is a temperature (converted to the display unit) only for
    // the external probe and for the ambient sensor of a q4Mu without humidity;
    // the status word decides only for the families whose second channel may be
    // humidity.
    void secondChannelRules_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<bool>("byStatus");
        const quint32 humidity = PlotRules::StatusHumidity;
        QTest::newRow("uTote") << int(LoggerType::uTote) << humidity << true << false;
        QTest::newRow("q4Mu humidity") << int(LoggerType::q4Mu) << humidity << false << true;
        QTest::newRow("q4Mu ambient") << int(LoggerType::q4Mu) << 0u << true << true;
        QTest::newRow("q4LcdMu humidity") << int(LoggerType::q4LcdMu) << humidity << false << true;
        QTest::newRow("q4LcdMu light") << int(LoggerType::q4LcdMu) << quint32(PlotRules::StatusLight) << false << true;
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << 0u << false << false;
        QTest::newRow("Q5") << int(LoggerType::Q5) << 0u << false << false;
    }
    void secondChannelRules()
    {
        QFETCH(int, family);
        QFETCH(quint32, status);
        QTEST(PlotRules::SecondIsTemperature(quint16(family), status), "temperature");
        QTEST(PlotRules::SecondByStatus(quint16(family)), "byStatus");
    }

    // Documents and reports: the four families with a logger are saved and
    // exported and print a full report; Q5 documents have neither.
    void reports_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("writer");
        QTest::addColumn<QString>("reason");
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << true << true << QString();
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << true << true << QString();
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << true << true << QString();
        QTest::newRow("uTote") << int(LoggerType::uTote) << true << true << QString();
        QTest::newRow("Q5") << int(LoggerType::Q5) << false << false << QString();
        QTest::newRow("unknown code") << 0x7F << false << false << QString();
        QTest::newRow("negative code") << -1 << false << false << QString();
    }
    void reports()
    {
        QFETCH(int, family);
        QFETCH(bool, writer);
        QFETCH(QString, reason);
        QTEST(DocumentReports::IsExportFamily(family), "exported");
        QCOMPARE(LoggerFrame(quint16(family)).fullReport != nullptr, writer);
        if (reason.isEmpty())
            return;
        // A family that prints no report says so and writes nothing.
        CPdf pdf(nullptr);
        loggerStruct logger;
        logger.loggerType = quint16(family);
        QString said;
        const QString path = TestKit::Home() + QStringLiteral("/report.pdf");
        QVERIFY(!DocumentReports::WriteFullReport(&pdf, &logger, tableListStruct(), path, &said));
        QCOMPARE(said, reason);
        QVERIFY(!QFile::exists(path));
    }

    void writerWithoutFamily()
    {
        // No writer: false, and no reason is made up.
        CPdf pdf(nullptr);
        loggerStruct logger;
        logger.loggerType = LoggerType::Q5;
        QString said;
        QVERIFY(!DocumentReports::WriteFullReport(&pdf, &logger, tableListStruct(), QStringLiteral("x.pdf"), &said));
        QVERIFY(said.isEmpty());
        QVERIFY(!DocumentReports::WriteFullReport(nullptr, &logger, tableListStruct(), QStringLiteral("x.pdf")));
    }

    // Detection: q4LcdMu rebuilds the profile combo and runs the calibration hook,
    // q4Mu asks for its calibration certificate, the others do neither.
    // Preferences: the uTote names its curves after its two sensors, the q4LcdMu
    // offers the alarm beeper from firmware 6.03.
    void detectionAndPreferences_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("profiles");
        QTest::addColumn<loggerDetectCalibration>("calibration");
        QTest::addColumn<int>("beeper");
        QTest::addColumn<bool>("curveNames");
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << false << loggerDetectCalibration::None << 0 << false;
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << true << loggerDetectCalibration::StatementHook
                                 << 0x0603 << false;
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << false << loggerDetectCalibration::CertificateRequest << 0
                              << false;
        QTest::newRow("uTote") << int(LoggerType::uTote) << false << loggerDetectCalibration::None << 0 << true;
        QTest::newRow("Q5") << int(LoggerType::Q5) << false << loggerDetectCalibration::None << 0 << false;
    }
    void detectionAndPreferences()
    {
        QFETCH(int, family);
        const loggerFrameTraits &frame = LoggerFrame(quint16(family));
        QTEST(frame.detectRebuildsProfiles, "profiles");
        QTEST(frame.detectCalibration, "calibration");
        QTEST(int(frame.beepAlarmFirmware), "beeper");
        QTEST(frame.externalCurveNames, "curveNames");
    }

    // The light sensor's range, asked of every driver alike: a q4LcdMu header
    // with its light sensor (option word bit 27) gives its range at bytes
    // 598-601; without the sensor, and in any other family, there is none.
    void lightRange_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("has");
        QTest::newRow("q4LcdMu with light") << int(LoggerType::q4LcdMu) << quint32(0x09000040) << true;
        QTest::newRow("q4LcdMu without light") << int(LoggerType::q4LcdMu) << quint32(0x01000040) << false;
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << quint32(0x09000040) << false;
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << quint32(0x09000040) << false;
        QTest::newRow("uTote") << int(LoggerType::uTote) << quint32(0x09000040) << false;
    }
    void lightRange()
    {
        QFETCH(int, family);
        QFETCH(quint32, status);
        QFETCH(bool, has);
        std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(family), nullptr);
        QVERIFY(driver);
        QByteArray header(1024, '\0');
        for (int i = 0; i < 4; ++i)
            header[8 + i] = char(status >> (8 * i));
        header[598] = char(0xF6);  // -10
        header[599] = char(0xFF);
        header[600] = char(0xE8);  // 1000
        header[601] = char(0x03);
        driver->Vexlo = header;
        int low = 0;
        int high = 0;
        QCOMPARE(driver->LightRange(&low, &high), has);
        if (has) {
            QCOMPARE(low, -10);
            QCOMPARE(high, 1000);
        }
    }

    // The calibration flags the tick reads: bit 7 of header byte 119 of a
    // q4LcdMu (top bit of its first alarm and calibration word), bit 5 of
    // header byte 118 of a q4Mu; every other byte and family reads false.
    void calibrationFlags_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<bool>("statement");
        QTest::newRow("q4LcdMu 119 bit 7") << int(LoggerType::q4LcdMu) << 119 << 0x80 << true << false;
        QTest::newRow("q4LcdMu 119 other bits") << int(LoggerType::q4LcdMu) << 119 << 0x7F << false << false;
        QTest::newRow("q4LcdMu 118 bit 7") << int(LoggerType::q4LcdMu) << 118 << 0x80 << false << false;
        QTest::newRow("q4LcdMu 118 bit 5") << int(LoggerType::q4LcdMu) << 118 << 0x20 << false << false;
        QTest::newRow("q4Mu 118 bit 5") << int(LoggerType::q4Mu) << 118 << 0x20 << false << true;
        QTest::newRow("q4Mu 118 other bits") << int(LoggerType::q4Mu) << 118 << 0xDF << false << false;
        QTest::newRow("q4Mu 119 bit 7") << int(LoggerType::q4Mu) << 119 << 0x80 << false << false;
        QTest::newRow("q4Lcd 119 bit 7") << int(LoggerType::q4Lcd) << 119 << 0x80 << false << false;
        QTest::newRow("q4Lcd 118 bit 5") << int(LoggerType::q4Lcd) << 118 << 0x20 << false << false;
        QTest::newRow("uTote 119 bit 7") << int(LoggerType::uTote) << 119 << 0x80 << false << false;
    }
    void calibrationFlags()
    {
        QFETCH(int, family);
        QFETCH(int, offset);
        QFETCH(int, value);
        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(family), nullptr);
        QVERIFY(driver);
        QVERIFY(driver->Vexlo.size() > offset);
        QVERIFY(!driver->CalibratedForStatement());
        QVERIFY(!driver->StatementOfAccuracyRequested());
        driver->Vexlo[offset] = char(value);
        QTEST(driver->CalibratedForStatement(), "calibrated");
        QTEST(driver->StatementOfAccuracyRequested(), "statement");
    }

    void shortHeaderReadsNoFlag()
    {
        for (quint16 family : {quint16(LoggerType::q4LcdMu), quint16(LoggerType::q4Mu)}) {
            const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(family, nullptr);
            driver->Vexlo.fill(char(0xFF));
            driver->Vexlo.truncate(118);
            QVERIFY(!driver->CalibratedForStatement());
            QVERIFY(!driver->StatementOfAccuracyRequested());
        }
    }
};

VEXLO_TEST_MAIN(TestFamilyFrame)
#include "tst_familyframe.moc"
