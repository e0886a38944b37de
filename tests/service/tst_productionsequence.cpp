// The production sequence on fake loggers of each model class: the result
// lines, the limit checks at their edges, the clock check, the firmware steps,
// re-entry during a nested loop, a logger that leaves and the saving steps.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"
#include "app/cmainapp.h"
#include "kit/fakevolume.h"
#include "kit/productionlog.h"
#include "kit/serialyearfolder.h"
#include "kit/volumefault.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"
#include "loggers/common/headerfields.h"
#include "loggers/loggerfamilies.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "platform/clock.h"
#include "app/cfile.h"
#include "service/production/cproduction.h"
#include "shared/serverrequests.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The window's production side as the sequence sees it: every status line,
// warning and request recorded, the answers set by the test.
class ProductionWindow : public FakeWindow
{
public:
    QStringList infos;
    QStringList warnings;
    bool versionsEqual = true;
    bool versionsEqualAfterUpgrade = true;
    bool upgradeResult = true;
    QString upgradeFailure;  // why the update failed, as its dialog said it
    int upgrades = 0;
    int configures = 0;
    bool configureResult = true;
    bool configureSent = true;  // the write began, whatever its end
    // What the write does to the logger's volume (nothing when unset).
    std::function<void()> onConfigure;
    // Runs inside the firmware dialog's nested loop.
    std::function<void()> duringUpgrade;
    // Runs while a warning box is open.
    std::function<void()> duringWarning;
    QString checkTime;
    QByteArray loggerTemplate;  // the logger template the configuration wrote

    QByteArray LoggerTemplate() const override { return loggerTemplate; }
    void SetProdInfo(const QString &text) override { infos << text; }
    void ProductionWarning(const QString &text) override
    {
        warnings << text;
        if (duringWarning)
            duringWarning();
    }
    bool CompareVersions() override { return versionsEqual; }
    void SetProdCheckTime(const QString &text) override { checkTime = text; }
    bool RunFirmwareUpdate(quint64 recordId, const QString &file, const loggerFirmwareRow *fileFor,
                           QString *failure) override
    {
        Q_UNUSED(recordId);
        Q_UNUSED(file);
        Q_UNUSED(fileFor);
        ++upgrades;
        if (duringUpgrade)
            duringUpgrade();
        versionsEqual = versionsEqualAfterUpgrade;
        if (failure)
            *failure = upgradeResult ? QString() : upgradeFailure;
        return upgradeResult;
    }
    bool ConfigureProductionLogger(bool *sent) override
    {
        ++configures;
        *sent = configureSent;
        if (configureSent && onConfigure)
            onConfigure();
        return configureResult;
    }
    QList<int> templateButtons;
    // What the calibration fetch leaves in the application's request bits.
    std::function<void()> onCalGet;
    void CalGet() override
    {
        calls << QStringLiteral("CalGet()");
        if (onCalGet)
            onCalGet();
    }
    void GetCalibrationDates() override { calls << QStringLiteral("GetCalibrationDates()"); }
    void UpdateTemplateButton(int index) override { templateButtons << index; }
    QString LastInfo() const { return infos.isEmpty() ? QString() : infos.last(); }

    // The report and the graph picture as the window writes them: a file named
    // by the window, or a failure with the window's own text.
    QList<quint64> reports;
    QString reportError;
    bool pictureFails = false;
    bool SaveRecordReport(quint64 recordId, const QString &path, QString *error) override
    {
        reports << recordId;
        if (!reportError.isEmpty()) {
            *error = reportError;
            return false;
        }
        return Write(path + QStringLiteral("/report.pdf"));
    }
    // The graph of one logger, by its index in the list, apart from the screen's.
    QList<int> pictures;
    bool SaveLoggerPlotJpg(int logger, const QString &fileName, QString * = nullptr) override
    {
        pictures << logger;
        return !pictureFails && Write(fileName);
    }

private:
    static bool Write(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("picture") == 7;
    }
};

struct family {
    quint16 type;
    QByteArray image;
};

// Header images with the fields the limits read set byte by byte.
QByteArray Image(quint16 type, int records, int resets, int battery)
{
    QList<quint16> words;
    for (int i = 0; i < records; ++i)
        words << quint16(2150);
    if (type == LoggerType::q4Lcd) {
        Bytes b = Q4LcdImage::Header(words);
        b.U8(308, quint8(resets));
        return b;
    }
    if (type == LoggerType::q4LcdMu) {
        Bytes b = Q4LcdMuImage::Header(words);
        b.U8(874, quint8(resets)).U8(888, quint8(battery));
        return b;
    }
    Bytes b = Q4MuImage::Header(words);
    b.U8(228, quint8(resets)).U16LE(782, quint16(battery));
    return b;
}

QString ModelOf(quint16 type)
{
    return type == LoggerType::q4Lcd ? QStringLiteral("d4UveRo")
                                     : type == LoggerType::q4LcdMu ? QStringLiteral("q4LcdMu") : QStringLiteral("q4Mu");
}

// The production of the family's model, live temperatures accepted from 15 to 30.
void ProduceModelOf(quint16 type, settingStruct *settings)
{
    settings->prodDeviceName = ModelOf(type);
    settings->prodTempMin = QStringLiteral("15");
    settings->prodTempMax = QStringLiteral("30");
}

// The same with the sensor step on, live humidities accepted from 20 to 80.
void ReadSensorOf(quint16 type, settingStruct *settings)
{
    ProduceModelOf(type, settings);
    settings->prodHumMin = QStringLiteral("20");
    settings->prodHumMax = QStringLiteral("80");
    settings->prodStatus |= ProdStatus::ReadSensor;
}

// The family's readout of 21.50 degrees, then the humidity text with its "%"
// (families with a humidity channel, when one is given), a tab and the clock.
QByteArray Readout(quint16 type, const QString &humidity, const QString &clock)
{
    QByteArray text = type == LoggerType::q4LcdMu ? "+21.50\xc2\xb0" "260C"
                      : type == LoggerType::q4Mu  ? "21.50\\260C"
                                                  : "+21.50\\260C";
    if (type != LoggerType::q4Lcd && !humidity.isEmpty())
        text += humidity.toLatin1() + '%';
    return text + '\t' + clock.toLatin1();
}

}  // namespace

class TestProductionSequence : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<ProductionWindow> m_window;
    CMainApp *m_app = nullptr;
    CProduction *m_sequence = nullptr;
    QList<FakeVolume> m_plugged;

    // A logger of the family read from a fake volume, appended and made current
    // as the detection tick does.
    quint64 Plug(quint16 type, const QByteArray &image)
    {
        const FakeVolume volume = m_volumes->Plug(QStringLiteral("LOGGER%1").arg(m_plugged.size()));
        volume.Write(QStringLiteral("LOG00001.VXL"), image);
        m_plugged << volume;
        std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(type, m_app);
        const QString memory = volume.FilePath(QStringLiteral("LOG00001.VXL"));
        driver->m_memoryPath = memory;
        if (!driver->LoadFromLogger(memory))
            qWarning() << "fixture not read:" << driver->ErrorText();
        loggerStruct record;
        CLoggerDriver::Attach(&record, driver);
        driver->CopyToLog(&record);
        record.loggerType = type;
        record.loggerPath = memory;
        record.connected = 1;
        m_app->m_currentLogger = m_app->AddRecord(record);
        return m_app->m_loggers.at(m_app->m_currentLogger).recordId;
    }

    // The run the detection tick starts for a new logger, then the per-run
    // options the operator ticks again.
    void Start(quint32 perRun = 0)
    {
        m_sequence->Process(1);
        m_app->m_settings.prodStatus |= perRun;
    }

    // Ticks until the sequence reaches step (or stops moving); false when it does not.
    bool RunTo(int step, int ticks = 200)
    {
        for (int i = 0; i < ticks && m_sequence->Step() != step; ++i)
            m_sequence->Process(0);
        return m_sequence->Step() == step;
    }

    // The template is a data file saved from a logger of its family.
    QString MakeTemplate(const QTemporaryDir &folder, quint16 type, const QString &password)
    {
        const QString path = folder.filePath(QStringLiteral("template.vxl"));
        const quint64 source = Plug(type, Image(type, 10, 0, 0));
        CLoggerDriver *driver = m_app->m_loggers[m_app->IndexOfRecord(source)].m_driver.get();
        if (!driver->SetPasswordField(password) || !driver->SaveLoggerFile(path))
            qWarning() << "template not written";
        Remove(source);
        return path;
    }

    // Ticks to the end of the run; the window takes the template's settings
    // (its refresh) only after three ticks at the configuration step.
    void RunConfiguring()
    {
        for (int tick = 0; tick < 200 && m_sequence->Step() != 0; ++tick) {
            m_sequence->Process(0);
            if (m_sequence->Step() == 850 && m_window->m_refreshRequest) {
                // No write before the window has taken the template's settings.
                for (int i = 0; i < 3; ++i)
                    m_sequence->Process(0);
                QCOMPARE(m_sequence->Step(), 850);
                QCOMPARE(m_window->configures, 0);
                m_window->m_refreshRequest = false;
            }
        }
        QCOMPARE(m_sequence->Step(), 0);
    }

    void Remove(quint64 recordId)
    {
        m_app->m_loggers.removeAt(m_app->IndexOfRecord(recordId));
        m_app->m_currentLogger = m_app->m_loggers.isEmpty() ? -1 : 0;
    }

    // The lines of this year's production log in folder, without its column names.
    static QStringList LogLines(const QTemporaryDir &folder)
    {
        return TestKit::ProductionLogLines(folder.filePath(QStringLiteral("VexloManagerAdmin_2026.csv")));
    }

    // A log line whose result column is the failure mark, whatever the separator.
    static bool Failed(const QString &line)
    {
        return line.contains(QRegularExpression(QStringLiteral("[,;\\t]ERROR$")));
    }

    // Ticks until the sequence reaches step, clearing the window's refresh as
    // the window does once it has taken the template's settings.
    bool RunConfiguringTo(int step)
    {
        for (int tick = 0; tick < 200 && m_sequence->Step() != step; ++tick) {
            m_sequence->Process(0);
            if (m_sequence->Step() == 850)
                m_window->m_refreshRequest = false;
        }
        return m_sequence->Step() == step;
    }

private slots:
    void init()
    {
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        m_volumes = std::make_unique<FakeVolumes>();
        m_window = std::make_unique<ProductionWindow>();
        m_app = m_window->MakeApp();
        m_sequence = new CProduction(m_app);
        m_app->m_settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::SerialNumber;
        m_app->m_settings.prodSerial = QStringLiteral("4SFB0007");
        m_app->m_settings.prodDeviceName = QStringLiteral("d4UveRo");
        m_app->m_templateButtonIndex = -1;
        m_plugged.clear();
        // Each test is a bench of its own: no serial was given on it before,
        // and it has no production folder unless it names one (an earlier
        // test's folder is gone).
        m_app->m_settings.prodPath.clear();
        m_app->m_settings.prodGivenSerial.clear();
        if (m_app->m_file)
            QVERIFY(m_app->m_file->SaveSettingKey(&m_app->m_settings, QStringLiteral("prodGivenSerial")));
    }

    void cleanup()
    {
        delete m_app;
        m_app = nullptr;
        m_window.reset();
        m_volumes.reset();
        Clock::Reset();
    }

    void startUpLeavesProductionOff()
    {
        m_app->m_settings.prodStatus = 0xFFFFFFFF;
        CProduction production(m_app);
        QCOMPARE(m_app->m_settings.prodStatus & ProdStatus::BatchEnable, 0u);
        QCOMPARE(m_window->LastInfo(), QString());
    }

    // With the barcode reader the run waits for exactly eight characters.
    void barcode_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("step");
        QTest::newRow("7 characters") << "4SFB000" << 2;
        QTest::newRow("8 characters") << "4SFB0001" << 0;
        QTest::newRow("9 characters") << "4SFB00011" << 2;
    }

    void barcode()
    {
        QFETCH(QString, serial);
        QFETCH(int, step);
        m_app->m_settings.prodStatus |= ProdStatus::BarcodeReader;
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        QCOMPARE(m_app->m_settings.prodSerial, QString());
        QCOMPARE(m_window->LastInfo(), QString("Wait for Barcode Serial #"));
        m_app->m_settings.prodSerial = serial;
        RunTo(0, 50);
        QCOMPARE(m_sequence->Step(), step);
        // A finished run empties the scanned serial for the next logger.
        if (step == 0)
            QCOMPARE(m_app->m_settings.prodSerial, QString());
    }

    // Switched off, every tick only returns to idle; the status line is cleared once.
    void productionOff()
    {
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        m_app->m_settings.prodStatus &= ~quint32(ProdStatus::BatchEnable);
        const int shown = m_window->infos.size();
        for (int i = 0; i < 3; ++i)
            m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 0);
        QCOMPARE(m_window->infos.mid(shown), QStringList{QString()});
    }

    // With a template button selected the sequence waits for the logger to go,
    // then refreshes the button.
    void templateButtonWait()
    {
        m_app->m_templateButtonIndex = 4;
        const quint64 id = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        QVERIFY(RunTo(1010));
        for (int i = 0; i < 3; ++i)
            m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 1010);
        QCOMPARE(m_window->LastInfo(), QString("Done..."));
        Remove(id);
        m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 0);
        QCOMPARE(m_window->templateButtons, QList<int>{4});
        QCOMPARE(m_window->LastInfo(), QString());
    }

    // The record count, battery and reset limits of each class at their edges.
    void limits_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<quint32>("option");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("resets");
        QTest::addColumn<int>("battery");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("serial");

        const quint32 recs = ProdStatus::MinRecordCount, batt = ProdStatus::MinBattery,
                      resets = ProdStatus::MaxResetCount;
        const quint16 lcd = LoggerType::q4Lcd, lcdMu = LoggerType::q4LcdMu, mu = LoggerType::q4Mu;
        QTest::newRow("q4Lcd 99 records of 100") << lcd << recs << 99 << 0 << 0 << "100"
                                                 << "ERROR... Not enough data" << "4SFB0007";
        QTest::newRow("q4Lcd 100 records of 100") << lcd << recs << 100 << 0 << 0 << "100" << "Done..." << "4SFB0008";
        QTest::newRow("q4LcdMu 99 records of 100") << lcdMu << recs << 99 << 0 << 0 << "100"
                                                   << "ERROR... Not enough data" << "4SFB0007";
        QTest::newRow("q4Mu 100 records of 100") << mu << recs << 100 << 0 << 0 << "100" << "Done..." << "4SFB0008";
        // A limit that is no number (an empty field too) passes no logger.
        QTest::newRow("records limit no number") << lcd << recs << 0 << 0 << 0 << "ten"
                                                 << "ERROR... Not enough data The production limit \"ten\" is not a number."
                                                 << "4SFB0007";
        QTest::newRow("records limit empty") << lcdMu << recs << 500 << 0 << 0 << ""
                                             << "ERROR... Not enough data The production limit \"\" is not a number."
                                             << "4SFB0007";
        QTest::newRow("battery limit with a decimal comma") << lcdMu << batt << 10 << 0 << 20 << "2,9" << "Done..."
                                                            << "4SFB0008";
        QTest::newRow("battery limit above, decimal comma") << lcdMu << batt << 10 << 0 << 20 << "20,5"
                                                            << "ERROR... LowBatt" << "4SFB0007";
        QTest::newRow("battery limit with a unit") << lcdMu << batt << 10 << 0 << 20 << "2.9 V"
                                                   << "ERROR... LowBatt The production limit \"2.9 V\" is not a number."
                                                   << "4SFB0007";
        QTest::newRow("battery limit empty") << mu << batt << 10 << 0 << 299 << ""
                                             << "ERROR... LowBatt The production limit \"\" is not a number."
                                             << "4SFB0007";
        QTest::newRow("reset limit no number") << lcd << resets << 10 << 0 << 0 << "three"
                                               << "ERROR... The production limit \"three\" is not a number."
                                               << "4SFB0007";
        QTest::newRow("q4Lcd keeps no battery: reads 0") << lcd << batt << 10 << 0 << 0 << "1"
                                                         << "ERROR... LowBatt" << "4SFB0007";
        QTest::newRow("q4LcdMu battery at the minimum") << lcdMu << batt << 10 << 0 << 70 << "70" << "Done..."
                                                        << "4SFB0008";
        QTest::newRow("q4LcdMu battery below") << lcdMu << batt << 10 << 0 << 69 << "70" << "ERROR... LowBatt"
                                               << "4SFB0007";
        QTest::newRow("q4Mu 16-bit battery below") << mu << batt << 10 << 0 << 299 << "300" << "ERROR... LowBatt"
                                                   << "4SFB0007";
        QTest::newRow("q4Lcd 3 resets of 3") << lcd << resets << 10 << 3 << 0 << "3" << "Done..." << "4SFB0008";
        QTest::newRow("q4Lcd 4 resets of 3") << lcd << resets << 10 << 4 << 0 << "3" << "ERROR... Reset:4"
                                             << "4SFB0007";
        QTest::newRow("q4LcdMu 4 resets of 3") << lcdMu << resets << 10 << 4 << 0 << "3" << "ERROR... Reset:4"
                                               << "4SFB0007";
        QTest::newRow("q4Mu 4 resets of 3") << mu << resets << 10 << 4 << 0 << "3" << "ERROR... Reset:4"
                                            << "4SFB0007";
    }

    void limits()
    {
        QFETCH(quint16, type);
        QFETCH(quint32, option);
        QFETCH(int, records);
        QFETCH(int, resets);
        QFETCH(int, battery);
        QFETCH(QString, limit);
        QFETCH(QString, result);
        QFETCH(QString, serial);

        settingStruct &settings = m_app->m_settings;
        settings.prodDeviceName = ModelOf(type);
        settings.prodNbRecMin = settings.prodBattMin = settings.prodNbReset = limit;
        const quint64 id = Plug(type, Image(type, records, resets, battery));
        if (type == LoggerType::q4LcdMu) {
            // The driver measures its battery when it reads the logger: the test
            // sets the measured value.
            m_app->m_loggers[m_app->IndexOfRecord(id)].m_driver->Vexlo[888] = char(battery);
        }
        Start(option);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(settings.prodSerial, serial);
        QVERIFY(m_window->m_refreshRequest);
    }

    // The sensor and turn-off parts of the result and the serial taken from the logger.
    void resultLines_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<quint32>("options");
        QTest::addColumn<QString>("cmd");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("warnings");

        const quint32 sensor = ProdStatus::ReadSensor, off = ProdStatus::TurnOff;
        QTest::newRow("q4Lcd in range") << quint16(LoggerType::q4Lcd) << sensor
                                        << "+21.50\\260C\t05/03/26 14:07:09" << "Done...T=21.5" << QStringList();
        QTest::newRow("q4Lcd at the upper limit") << quint16(LoggerType::q4Lcd) << sensor
                                                  << "+30.00\\260C\t05/03/26 14:07:09" << "Done...T=30"
                                                  << QStringList();
        QTest::newRow("q4Lcd at the lower limit") << quint16(LoggerType::q4Lcd) << sensor
                                                  << "+15.00\\260C\t05/03/26 14:07:09" << "Done...T=15"
                                                  << QStringList();
        QTest::newRow("q4Lcd above") << quint16(LoggerType::q4Lcd) << sensor << "+30.01\\260C\t05/03/26 14:07:09"
                                     << "ERROR...T=30.01" << QStringList{"Temperature ERROR = 30.01°C"};
        // %1: the command file's path.
        QTest::newRow("q4Lcd no readout") << quint16(LoggerType::q4Lcd) << sensor << QString()
                                          << "ERROR...T=nan Cannot open %1: No such file or directory"
                                          << QStringList{"Cannot open %1: No such file or directory"};
        QTest::newRow("q4Lcd turned off") << quint16(LoggerType::q4Lcd) << off << QString() << "Done... OFF "
                                          << QStringList();
        // Without the configuration's template the logger's PDF matches nothing:
        // a failed read-back fails the run of every class.
        const quint32 check = ProdStatus::DoubleCheck;
        QTest::newRow("q4Lcd read-back failed") << quint16(LoggerType::q4Lcd) << check << QString()
                                                << "ERROR... Double Check: ERROR" << QStringList();
        QTest::newRow("q4Lcd turned off, read-back failed") << quint16(LoggerType::q4Lcd) << (off | check)
                                                            << QString() << "ERROR... OFF  Double Check: ERROR"
                                                            << QStringList();
        QTest::newRow("q4Mu read-back failed") << quint16(LoggerType::q4Mu) << check << QString()
                                               << "ERROR... Double Check: ERROR" << QStringList();
    }

    void resultLines()
    {
        QFETCH(quint16, type);
        QFETCH(quint32, options);
        QFETCH(QString, cmd);
        QFETCH(QString, result);
        QFETCH(QStringList, warnings);

        settingStruct &settings = m_app->m_settings;
        ProduceModelOf(type, &settings);
        settings.prodStatus |= options;
        Plug(type, Image(type, 10, 0, 0));
        if (!cmd.isEmpty())
            m_plugged.last().Write(QStringLiteral("CMD.TXT"), cmd.toLatin1());
        const QString cmdPath = m_plugged.last().FilePath(QStringLiteral("CMD.TXT"));
        result.replace(QLatin1String("%1"), cmdPath);
        warnings.replaceInStrings(QLatin1String("%1"), cmdPath);
        Start();
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_window->warnings, warnings);
        if (options & ProdStatus::TurnOff)
            QCOMPARE(m_plugged.last().Read(QStringLiteral("CMD.TXT")), QByteArray(".04\r\n"));
    }

    // A sensor limit that is no number passes no reading: 21.50 degrees
    // against limits of 15 and 30 written with a unit or left empty. Either
    // decimal mark is a number.
    void sensorLimitNoNumber_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("result");
        QTest::newRow("upper limit with a unit") << "15" << "30 C"
                                                 << "ERROR...T=21.5 The production limit \"30 C\" is not a number.";
        QTest::newRow("upper limit with a decimal comma") << "15" << "30,0" << "Done...T=21.5";
        QTest::newRow("upper limit below the reading, decimal comma") << "15" << "21,4"
                                                                      << "ERROR...T=21.5";
        QTest::newRow("lower limit empty") << "" << "30" << "ERROR...T=21.5 The production limit \"\" is not a number.";
        QTest::newRow("both numbers") << " 15 " << "30.0" << "Done...T=21.5";
    }
    void sensorLimitNoNumber()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, result);
        settingStruct &settings = m_app->m_settings;
        ProduceModelOf(LoggerType::q4Lcd, &settings);
        settings.prodTempMin = low;
        settings.prodTempMax = high;
        settings.prodStatus |= ProdStatus::ReadSensor;
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        m_plugged.last().Write(QStringLiteral("CMD.TXT"), QByteArray("+21.50\\260C\t05/03/26 14:07:09"));
        Start();
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
    }

    // The double check of a q4Lcd passes only on a header read back from its
    // memory file, also when the logger's PDF and clock match and the start
    // clock's hour byte is 0 (no start time set).
    void doubleCheckReadsTheMemoryBack_data()
    {
        QTest::addColumn<int>("memoryBytes");
        QTest::addColumn<QString>("result");
        QTest::newRow("memory read back") << -1 << "Done... Double Check: OK";
        QTest::newRow("memory file cut short") << 511 << "ERROR... Double Check: ERROR";
        QTest::newRow("memory file emptied") << 0 << "ERROR... Double Check: ERROR";
    }

    void doubleCheckReadsTheMemoryBack()
    {
        QFETCH(int, memoryBytes);
        QFETCH(QString, result);
        const QByteArray pdf("%PDF-1.4 logger template");
        m_window->loggerTemplate = pdf;
        settingStruct &settings = m_app->m_settings;
        ProduceModelOf(LoggerType::q4Lcd, &settings);
        settings.prodStatus |= ProdStatus::DoubleCheck;
        const QByteArray image = Image(LoggerType::q4Lcd, 10, 0, 0);
        QCOMPARE(quint8(image.at(28)), quint8(0));
        Plug(LoggerType::q4Lcd, image);
        FakeVolume &volume = m_plugged.last();
        volume.Write(QStringLiteral("LOG00001.PDF"), pdf);
        Start();
        // The logger answers the clock command, then is read back.
        QVERIFY(RunTo(901));
        const QString shown = ConfiguredZone::Now(settings.timeZone).toString(QStringLiteral("dd/MM/yy hh:mm:ss"));
        volume.Write(QStringLiteral("CMD.TXT"), Readout(LoggerType::q4Lcd, QString(), shown));
        if (memoryBytes >= 0)
            volume.Write(QStringLiteral("LOG00001.VXL"), image.left(memoryBytes));
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
    }

    void serialFromTheLogger_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("serial");
        QTest::newRow("q4Lcd") << quint16(LoggerType::q4Lcd) << "AB123457";
        QTest::newRow("q4LcdMu") << quint16(LoggerType::q4LcdMu) << "XJ9A1235";
        QTest::newRow("q4Mu") << quint16(LoggerType::q4Mu) << "4M123457";
    }

    void serialFromTheLogger()
    {
        QFETCH(quint16, type);
        QFETCH(QString, serial);
        m_app->m_settings.prodStatus = ProdStatus::BatchEnable;
        m_app->m_settings.prodDeviceName = ModelOf(type);
        Plug(type, Image(type, 10, 0, 0));
        Start();
        QVERIFY(RunTo(0));
        // Taken from the header at step 10, moved on by the passed run.
        QCOMPARE(m_app->m_settings.prodSerial, serial);
    }

    void clock_data()
    {
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("behind");
        QTest::addColumn<QString>("result");
        QTest::newRow("599 s behind") << true << 599 << "Done...";
        QTest::newRow("600 s behind") << true << 600 << "ERROR... 05/03/26 13:57:09, 600s";
        QTest::newRow("600 s ahead") << true << -600 << "ERROR... 05/03/26 14:17:09, -600s";
        // A clock that could not be read agrees with nothing.
        QTest::newRow("clock not read") << false << 0 << "ERROR... Logger's clock not read";
    }

    void clock()
    {
        QFETCH(bool, read);
        QFETCH(int, behind);
        QFETCH(QString, result);
        const quint64 id = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        m_app->m_loggers[m_app->IndexOfRecord(id)].readTime = read ? Clock::Now().addSecs(-behind) : QDateTime();
        m_app->m_settings.timeZone = QStringLiteral("No/SuchZone");
        Start(ProdStatus::CheckTime);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        const bool passes = result.startsWith("Done");
        QCOMPARE(m_window->warnings.size(), passes ? 0 : 1);
        QCOMPARE(m_app->m_settings.prodSerial, QString(passes ? "4SFB0008" : "4SFB0007"));
    }

    // A logger whose run ends before its own clock check carries nothing of the
    // previous logger's clock into its result line.
    void clockOfThePreviousLogger_data()
    {
        QTest::addColumn<quint32>("option");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("resets");
        QTest::addColumn<QString>("result");
        QTest::newRow("too few records") << quint32(ProdStatus::MinRecordCount) << 9 << 0
                                         << "ERROR... Not enough data";
        QTest::newRow("too many resets") << quint32(ProdStatus::MaxResetCount) << 10 << 4 << "ERROR... Reset:4";
    }

    void clockOfThePreviousLogger()
    {
        QFETCH(quint32, option);
        QFETCH(int, records);
        QFETCH(int, resets);
        QFETCH(QString, result);
        const quint64 first = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        m_app->m_loggers[m_app->IndexOfRecord(first)].readTime = Clock::Now().addSecs(-600);
        m_app->m_settings.timeZone = QStringLiteral("No/SuchZone");
        Start(ProdStatus::CheckTime);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), QString("ERROR... 05/03/26 13:57:09, 600s"));

        m_app->m_settings.prodNbRecMin = QStringLiteral("10");
        m_app->m_settings.prodNbReset = QStringLiteral("3");
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, records, resets, 0));
        Start(option);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_app->m_settings.prodSerial, QString("4SFB0007"));
        // The production tab's clock field no longer shows the first logger's clock.
        QCOMPARE(m_window->checkTime, QString());
    }

    // Version check and upgrade: only a logger that ends with the production
    // version passes.
    void firmware_data()
    {
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("upgradeOption");
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<bool>("equalAfter");
        QTest::addColumn<int>("upgrades");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("failure");  // the dialog's failure line

        QTest::newRow("versions equal") << true << true << true << true << 0 << "Done..." << "";
        QTest::newRow("differ, no upgrade option") << false << false << true << true << 0
                                                   << "ERROR...Firmware version: ERROR " << "";
        QTest::newRow("differ, upgraded") << false << true << true << true << 1 << "Done..." << "";
        QTest::newRow("differ, upgrade failed") << false << true << false << false << 1
                                                << "ERROR...Firmware version: ERROR " << "";
        // The dialog closes by itself: the run's line says why it failed.
        const QString disk = QStringLiteral("Upgrade failed: the logger's clock could not be set. Cannot write "
                                            "/media/q4Lcd/CMD.TXT: Input/output error");
        QTest::newRow("differ, upgrade refused by the logger's volume")
            << false << true << false << false << 1 << "ERROR...Firmware version: ERROR  " + disk << disk;
        QTest::newRow("differ, upgraded but still different") << false << true << true << false << 1
                                                               << "ERROR...Firmware version: ERROR " << "";
    }

    void firmware()
    {
        QFETCH(bool, equal);
        QFETCH(bool, upgradeOption);
        QFETCH(bool, upgraded);
        QFETCH(bool, equalAfter);
        QFETCH(int, upgrades);
        QFETCH(QString, result);
        QFETCH(QString, failure);
        m_window->versionsEqual = equal;
        m_window->upgradeFailure = failure;
        m_window->upgradeResult = upgraded;
        m_window->versionsEqualAfterUpgrade = equalAfter;
        if (upgradeOption)
            m_app->m_settings.prodStatus |= ProdStatus::UpgradeFirmware;
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start(ProdStatus::CheckVersion);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->upgrades, upgrades);
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_app->m_settings.prodSerial, QString(result == "Done..." ? "4SFB0008" : "4SFB0007"));
    }

    // Ticks that arrive while the firmware dialog runs its loop do nothing; a new
    // logger plugged in meanwhile restarts the sequence once the dialog is closed.
    void reentryDuringNestedLoop()
    {
        m_window->versionsEqual = false;
        m_app->m_settings.prodStatus |= ProdStatus::UpgradeFirmware;
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start(ProdStatus::CheckVersion);
        quint64 second = 0;
        QStringList infosDuring;
        m_window->duringUpgrade = [&]() {
            const int step = m_sequence->Step();
            const int shown = m_window->infos.size();
            for (int i = 0; i < 5; ++i)
                m_sequence->Process(0);
            second = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
            m_sequence->Process(1);
            QCOMPARE(m_sequence->Step(), step);
            infosDuring = m_window->infos.mid(shown);
        };
        QVERIFY(RunTo(750));
        m_sequence->Process(0);
        QCOMPARE(m_window->upgrades, 1);
        QCOMPARE(infosDuring, QStringList());
        QCOMPARE(m_sequence->Step(), 1);
        // The restarted run belongs to the new logger.
        m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 2);
        Remove(m_app->m_loggers.first().recordId);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), QString("Done..."));
        QVERIFY(second != 0);
    }

    // A warning left open (the template of another family) while a logger is
    // plugged and taken out again: once it is answered, the restart that
    // logger asked for finds it gone and ends there. The logger the warning
    // was about gets no second run, and no second warning.
    void restartForALoggerGoneWhileAWarningWaits()
    {
        m_app->m_settings.prodStatus |= ProdStatus::Configure;
        m_app->m_settings.prodTemplate = QStringLiteral("/nonexistent/template.vxl");
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        int warned = 0;
        m_window->duringWarning = [&]() {
            if (++warned > 1)
                return;
            const quint64 passing = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
            m_sequence->Process(1);
            Remove(passing);
        };
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->warnings, QStringList{QStringLiteral("Logger Type Error. Template=")});
        QCOMPARE(m_app->m_loggers.size(), 1);
    }

    // The upgraded logger restarts and comes back as a new record of the same
    // serial, asking for a run of its own; this run goes on with it, and
    // compares the version only once the window has shown it: a tab that still
    // shows the old version is waited for, up to 3 min by the clock; a logger
    // that keeps its old version fails, and so does an update that failed
    // after the logger came back.
    void versionAfterUpgrade_data()
    {
        QTest::addColumn<bool>("upgraded");      // the update ended "Upgrade done..."
        QTest::addColumn<bool>("refreshed");     // the window refreshes the tab a tick after the return
        QTest::addColumn<bool>("newVersion");    // the refreshed tab shows the production version
        QTest::addColumn<int>("waited");         // seconds the tab stays stale
        QTest::addColumn<QString>("result");
        const QString failed = QStringLiteral("ERROR...Firmware version: ERROR ");
        QTest::newRow("tab refreshed a tick after the return") << true << true << true << 0 << "Done...";
        QTest::newRow("logger keeps its old version") << true << true << false << 0 << failed;
        QTest::newRow("tab stale for 179 s, then refreshed") << true << true << true << 179 << "Done...";
        QTest::newRow("tab stale for 180 s") << true << false << true << 180 << failed;
        QTest::newRow("update failed after the logger came back") << false << false << false << 0 << failed;
    }

    void versionAfterUpgrade()
    {
        QFETCH(bool, upgraded);
        QFETCH(bool, refreshed);
        QFETCH(bool, newVersion);
        QFETCH(int, waited);
        QFETCH(QString, result);
        m_window->versionsEqual = false;
        m_window->versionsEqualAfterUpgrade = false;  // the tab still shows the old version
        m_window->upgradeResult = upgraded;
        m_app->m_settings.prodStatus |= ProdStatus::UpgradeFirmware;
        const quint64 first = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start(ProdStatus::CheckVersion);
        quint64 returned = 0;
        m_window->duringUpgrade = [&]() {
            // The logger leaves; the detection tick finds it again and asks for a run.
            Remove(first);
            returned = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 0, 0, 0));
            m_window->m_refreshRequest = true;
            m_sequence->Process(1);
        };
        QVERIFY(RunTo(750));
        m_sequence->Process(0);
        QCOMPARE(m_window->upgrades, 1);
        QCOMPARE(m_sequence->Step(), upgraded ? 755 : 999);
        Clock::Advance(waited);
        m_sequence->Process(0);
        if (refreshed) {
            QCOMPARE(m_sequence->Step(), 755);
            QCOMPARE(m_window->LastInfo(), QString("Upgrade Firmware"));
            m_window->m_refreshRequest = false;
            m_window->versionsEqual = newVersion;
        }
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_app->m_settings.prodSerial, QString(result == "Done..." ? "4SFB0008" : "4SFB0007"));
        // One run, for the returned logger: no second run, no second upgrade.
        QCOMPARE(m_window->upgrades, 1);
        QCOMPARE(m_window->infos.count(QStringLiteral("Check Version")), 1);
        QVERIFY(returned != 0);
    }

    // A logger unplugged mid-run while another stays: the run does not move on
    // to the other logger; nothing is reported or counted.
    void loggerLeavesMidRun()
    {
        const quint64 other = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start(ProdStatus::MinRecordCount);
        QVERIFY(RunTo(200));
        Remove(tested);
        QCOMPARE(m_app->IndexOfRecord(other), 0);
        m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 0);
        QCOMPARE(m_window->LastInfo(), QString());
        QCOMPARE(m_app->m_settings.prodSerial, QString("4SFB0007"));
    }

    // A logger turned off leaves its volume: its run still gets its result and serial.
    void loggerGoneAfterTurnOff()
    {
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        m_app->m_settings.prodStatus |= ProdStatus::TurnOff;
        Start();
        QVERIFY(RunTo(940));
        Remove(tested);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), QString("Done... OFF "));
        // The empty list does not wipe the result the operator has to read.
        m_sequence->Process(0);
        QCOMPARE(m_window->LastInfo(), QString("Done... OFF "));
        QCOMPARE(m_app->m_settings.prodSerial, QString("4SFB0008"));
    }

    // A logger no class of the production model takes ends its run red instead
    // of waiting at the stop step for ever.
    void noClassMatched_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("result");
        QTest::newRow("plain q4Lcd model") << quint16(LoggerType::q4Lcd) << "q4Lcd" << "ERROR...";
        QTest::newRow("q4LcdMu under a q4Lcd production") << quint16(LoggerType::q4LcdMu) << "d4UveRo" << "ERROR...";
    }

    void noClassMatched()
    {
        QFETCH(quint16, type);
        QFETCH(QString, model);
        QFETCH(QString, result);
        m_app->m_settings.prodDeviceName = model;
        m_app->m_settings.prodStatus |= ProdStatus::StopLogger;
        Plug(type, Image(type, 10, 0, 0));
        Start();
        QVERIFY(RunTo(0, 20));
        QVERIFY(m_window->LastInfo().startsWith(result));
        QVERIFY(!m_plugged.last().Exists(QStringLiteral("CMD.TXT")));
        QCOMPARE(m_app->m_settings.prodSerial, QString("4SFB0007"));
    }

    // The stop command, then 40 ticks of the timer before the checks go on.
    void stopWaitsForTheTimer()
    {
        m_app->m_settings.prodStatus |= ProdStatus::StopLogger;
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        QVERIFY(RunTo(110));
        QCOMPARE(m_window->LastInfo(), QString("Stop d4UveRo..."));
        QCOMPARE(m_plugged.last().Read(QStringLiteral("CMD.TXT")), QByteArray(".2000\r\n"));
        for (int i = 0; i < 10; ++i)
            m_sequence->Process(0);
        QCOMPARE(m_sequence->Step(), 110);
        QTRY_COMPARE_WITH_TIMEOUT(m_sequence->Step(), 0, 15000);
        QCOMPARE(m_window->LastInfo(), QString("Done..."));
    }

    // Template, configuration and the wait for the window's refresh between them.
    void configure_data()
    {
        QTest::addColumn<quint16>("templateType");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("configureResult");
        QTest::addColumn<bool>("sent");  // the window's write began
        QTest::addColumn<int>("configures");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("result");

        const quint16 lcd = LoggerType::q4Lcd;
        QTest::newRow("configured") << lcd << "pw" << "d4UveRo" << true << true << 1 << QStringList() << "Done...";
        QTest::newRow("plain q4Lcd model configures") << lcd << "pw" << "q4Lcd" << true << true << 1 << QStringList()
                                                      << "Done...";
        QTest::newRow("template of another family")
            << quint16(LoggerType::q4Mu) << "pw" << "d4UveRo" << true << true << 0
            << QStringList{"Logger Type Error. Template=q4Mu"} << "ERROR... Template not of the logger's type";
        QTest::newRow("template without password") << lcd << "" << "d4UveRo" << true << true << 0 << QStringList()
                                                   << "ERROR... The production template gives no password";
        QTest::newRow("configuration not written") << lcd << "pw" << "d4UveRo" << false << true << 1 << QStringList()
                                                   << "ERROR... Logger not configured";
        QTest::newRow("configuration refused before anything went out")
            << lcd << "pw" << "d4UveRo" << false << false << 1 << QStringList() << "ERROR... Logger not configured";
        QTest::newRow("model of another class") << lcd << "pw" << "q4Mu" << true << true << 0 << QStringList()
                                                << "ERROR... Logger not of the production model";
    }

    void configure()
    {
        QFETCH(quint16, templateType);
        QFETCH(QString, password);
        QFETCH(QString, model);
        QFETCH(bool, configureResult);
        QFETCH(bool, sent);
        QFETCH(int, configures);
        QFETCH(QStringList, warnings);
        QFETCH(QString, result);

        QTemporaryDir folder;
        const QString templatePath = MakeTemplate(folder, templateType, password);
        settingStruct &settings = m_app->m_settings;
        settings.prodTemplate = templatePath;
        settings.prodDeviceName = model;
        settings.prodStatus |= ProdStatus::Configure;
        m_window->configureResult = configureResult;
        m_window->configureSent = sent;
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        RunConfiguring();
        QCOMPARE(m_window->configures, configures);
        QCOMPARE(m_window->warnings, warnings);
        QCOMPARE(m_window->LastInfo(), result);
        // A serial sent to the logger is spent, whether the run passed or not;
        // one whose write never began stays.
        QCOMPARE(settings.prodSerial,
                 QString(result == "Done..." || (configures != 0 && sent) ? "4SFB0008" : "4SFB0007"));
        if (configures != 0) {
            // The production serial went into the header within its field.
            const loggerStruct &logger = m_app->m_loggers.at(m_app->IndexOfRecord(tested));
            QCOMPARE(logger.m_driver->SerialNumber(), QString("4SFB0007"));
        }
    }

    // The production template, saved from an unlimited logger of another
    // capacity that made 7 trips, brings its configuration only: the logger on
    // the bench keeps its trip counters (one trip left of three) and capacity.
    void templateKeepsTheLoggersTrips()
    {
        QTemporaryDir folder;
        const QString templatePath = folder.filePath(QStringLiteral("template.vxl"));
        const QByteArray base = Image(LoggerType::q4Lcd, 10, 0, 0);
        Bytes source;
        source.Raw(0, base);
        const quint16 capacity = HeaderFields::U16(source, 66);
        source.U16LE(4, 7).U16LE(6, 0xFFFF).U16LE(66, quint16(capacity + 1000));
        const quint64 sourceId = Plug(LoggerType::q4Lcd, source);
        CLoggerDriver *sourceDriver = m_app->m_loggers[m_app->IndexOfRecord(sourceId)].m_driver.get();
        QVERIFY(sourceDriver->SetPasswordField(QStringLiteral("pw")) && sourceDriver->SaveLoggerFile(templatePath));
        Remove(sourceId);

        settingStruct &settings = m_app->m_settings;
        settings.prodTemplate = templatePath;
        settings.prodStatus |= ProdStatus::Configure;
        Bytes own;
        own.Raw(0, base);
        own.U16LE(4, 2).U16LE(6, 3);
        const quint64 tested = Plug(LoggerType::q4Lcd, own);
        Start();
        RunConfiguring();
        QCOMPARE(m_window->configures, 1);
        const CLoggerDriver *driver = m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver.get();
        QCOMPARE(HeaderFields::U16(driver->Vexlo, 4), quint16(2));
        QCOMPARE(HeaderFields::U16(driver->Vexlo, 6), quint16(3));
        QCOMPARE(HeaderFields::U16(driver->Vexlo, 66), capacity);
    }

    // A run that is to give the logger the production serial and has none, or
    // one longer than the logger's serial field keeps (cut, it would be given
    // to the next loggers too), fails before the logger's own serial is touched.
    void noSerialToGive_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("result");
        const QString none = QStringLiteral("ERROR... No production serial to give the logger");
        QTest::newRow("empty") << quint16(LoggerType::q4Lcd) << "" << none;
        QTest::newRow("blanks") << quint16(LoggerType::q4Lcd) << "   " << none;
        QTest::newRow("q4LcdMu, ten characters")
            << quint16(LoggerType::q4LcdMu) << "XJ9A000001"
            << "ERROR... The production serial XJ9A000001 does not fit the logger's serial field";
        QTest::newRow("q4Lcd, seventeen characters")
            << quint16(LoggerType::q4Lcd) << "4SFB0007000000001"
            << "ERROR... The production serial 4SFB0007000000001 does not fit the logger's serial field";
    }

    void noSerialToGive()
    {
        QFETCH(quint16, type);
        QFETCH(QString, serial);
        QFETCH(QString, result);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        ProduceModelOf(type, &settings);
        settings.prodTemplate = MakeTemplate(folder, type, QStringLiteral("pw"));
        settings.prodStatus |= ProdStatus::Configure;
        settings.prodSerial = serial;
        const quint64 tested = Plug(type, Image(type, 10, 0, 0));
        const QString own = m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver->SerialNumber();
        Start();
        RunConfiguring();
        QCOMPARE(m_window->configures, 0);
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver->SerialNumber(), own);
        QCOMPARE(settings.prodSerial, serial);
    }

    // Only a calibration this run's request loaded is written into the logger.
    void calibration_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("staleNotFound");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("taken");  // the window writes the calibration into the header image

        const QStringList fetched{"CalGet()", "CalSet()", "GetCalibrationDates()"};
        QTest::newRow("file loaded") << false << true << true << false << fetched << "Done..." << true;
        QTest::newRow("a failure of an earlier request") << false << true << true << true << fetched << "Done..."
                                                         << true;
        QTest::newRow("file not found") << false << true << false << false << QStringList{"CalGet()"}
                                        << "ERROR... Calibration file not found" << true;
        QTest::newRow("nothing asked") << false << false << false << false << QStringList{"CalGet()"}
                                       << "ERROR... Calibration file not found" << true;
        QTest::newRow("statement of accuracy: none fetched") << true << true << true << false << QStringList()
                                                             << "Done..." << true;
        // The file's blocking validity bit: the window refuses the write; no
        // dates are asked for and the logger is not configured.
        QTest::newRow("calibration refused") << false << true << true << false
                                             << QStringList{"CalGet()", "CalSet()"}
                                             << "ERROR... Calibration not written" << false;
    }

    void calibration()
    {
        QFETCH(bool, statement);
        QFETCH(bool, asked);
        QFETCH(bool, found);
        QFETCH(bool, staleNotFound);
        QFETCH(QStringList, calls);
        QFETCH(QString, result);
        QFETCH(bool, taken);

        QTemporaryDir folder;
        m_window->calSetResult = taken;
        settingStruct &settings = m_app->m_settings;
        settings.prodTemplate = MakeTemplate(folder, LoggerType::q4Lcd, QStringLiteral("pw"));
        settings.prodStatus |= ProdStatus::Configure | ProdStatus::GetCalibration;
        if (statement)
            settings.prodStatus |= ProdStatus::StatementOfAccuracy;
        if (staleNotFound)
            m_app->m_serverRequests |= ServerRequest::CalIniNotFound;
        m_window->onCalGet = [&]() {
            if (asked)
                m_app->m_serverRequests |= ServerRequest::CalIniPending;
        };
        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        m_window->Take();
        Start();
        QVERIFY(RunTo(812, 50) || m_sequence->Step() == 0 || statement);
        if (m_sequence->Step() == 812) {
            // The reply is on its way: the step waits.
            m_sequence->Process(0);
            QCOMPARE(m_sequence->Step(), 812);
            m_app->m_serverRequests &= ~quint32(ServerRequest::CalIniPending);
            if (!found)
                m_app->m_serverRequests |= ServerRequest::CalIniNotFound;
        }
        RunConfiguring();
        const QStringList calibrationCalls = m_window->Take().filter(QRegularExpression("^(Cal|GetCal)"));
        QCOMPARE(calibrationCalls, calls);
        QCOMPARE(m_window->configures, result == "Done..." ? 1 : 0);
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(settings.prodSerial, QString(result == "Done..." ? "4SFB0008" : "4SFB0007"));
    }

    // The serial a passed run moves on to, for every serial family code, year
    // (A to Z, two characters from 2026 on) and month, with running numbers
    // below, at and past 9999: the run saves its data file in the year folder,
    // beside data files named so that a low serial comes first (higher numbers
    // of earlier months and years, of other families). When another bench has
    // saved the next serials, the move goes past them. The serial given is the
    // successor of the highest and no data file's.
    void movedSerialIsNew_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        const QStringList years = SerialYearFolder::Years();
        const QStringList months = SerialYearFolder::Months();
        // Each year with one month, the months in turn.
        for (int i = 0; i < years.size(); ++i) {
            const QString month = months.at(i % months.size());
            QTest::addRow("year %s, month %s", qPrintable(years.at(i)), qPrintable(month)) << years.at(i) << month;
        }
    }

    void movedSerialIsNew()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QTemporaryDir root;
        QVERIFY(!root.path().contains(QLatin1String("/20")));
        settingStruct &settings = m_app->m_settings;
        QStringList codes{"JC"};
        for (const SerialYearFolder::Family &family : SerialYearFolder::Families())
            codes << QLatin1String(family.code);
        // The serial in work; whether another bench saved the two after it.
        const QList<QPair<int, bool>> cases{{2, false},   {2, true},      {9999, false},
                                            {9998, true}, {10001, false}, {10001, true}};
        int line = 0;
        for (const QString &code : codes) {
            for (const auto &[inWork, otherBench] : cases) {
                const QString yearFolder = root.filePath(QStringLiteral("%1/2026").arg(++line));
                const QList<int> present = otherBench ? QList<int>{inWork + 1, inWork + 2} : QList<int>{inWork - 1};
                QVERIFY(SerialYearFolder::Fill(yearFolder, code, year, month, present));
                QVERIFY(QDir().mkpath(yearFolder + QStringLiteral("/Run")));
                settings.prodPath = yearFolder + QStringLiteral("/Run");
                settings.prodSerial = SerialYearFolder::Serial(code, year, month, inWork);
                const QString expected =
                    SerialYearFolder::Serial(code, year, month, otherBench ? inWork + 3 : inWork + 1);
                const quint64 logger = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
                Start(ProdStatus::DataFile);
                QVERIFY(RunTo(0));
                Remove(logger);
                QVERIFY2(m_window->LastInfo().startsWith("Done..."), qPrintable(m_window->LastInfo()));
                const QStringList saved = SerialYearFolder::DataFileSerials(yearFolder);
                const QByteArray where = (settings.prodSerial + " instead of " + expected).toUtf8();
                QVERIFY2(saved.contains(SerialYearFolder::Serial(code, year, month, inWork)), where);
                QVERIFY2(!saved.contains(settings.prodSerial.toUpper()), where);
                QVERIFY2(settings.prodSerial == expected, where);
            }
        }
    }

    // The data file: its name, the calibration position of a q4LcdMu, a serial
    // that is no file name, and a write that fails the run.
    void dataFile_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("position");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("files");

        QTest::newRow("q4Lcd") << quint16(LoggerType::q4Lcd) << "4SFB0007" << false << false << 10
                               << QStringList{"4SFB0007_20260305_140709.vxl"};
        QTest::newRow("q4LcdMu with its position") << quint16(LoggerType::q4LcdMu) << "XJ1C0001" << true << false << 10
                                                   << QStringList{"XJ1C0001_20260305_140709_10x24_(0,0,0).vxl"};
        QTest::newRow("serial with a separator") << quint16(LoggerType::q4Lcd) << "../x/y" << false << false << 10
                                                 << QStringList{};
        QTest::newRow("failing write") << quint16(LoggerType::q4Lcd) << "4SFB0007" << false << true << 10
                                       << QStringList{"4SFB0007_20260305_140709.vxl"};
        // A q4LcdMu without records gets no data file, and that is no failure.
        QTest::newRow("q4LcdMu without records") << quint16(LoggerType::q4LcdMu) << "XJ1C0001" << false << false << 0
                                                 << QStringList{};
    }

    void dataFile()
    {
        QFETCH(quint16, type);
        QFETCH(QString, serial);
        QFETCH(bool, position);
        QFETCH(bool, blocked);
        QFETCH(int, records);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        settings.prodSerial = serial;
        settings.prodDeviceName = ModelOf(type);
        if (position)
            settings.prodStatus |= ProdStatus::CalibrationPosition;
        if (blocked)
            QVERIFY(QDir(folder.path()).mkdir(files.first()));
        Plug(type, Image(type, records, 0, 0));
        Start(ProdStatus::DataFile);
        QVERIFY(RunTo(0));
        QVERIFY(m_window->infos.contains("Save VXL"));
        QDir dir(folder.path());
        QStringList written = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        // Beside the data file, the run's line went into the year's production log.
        QVERIFY(written.removeAll(QStringLiteral("VexloManagerAdmin_2026.csv")) == 1);
        if (serial.contains('/')) {
            // The serial's separators never make a path outside the folder.
            QCOMPARE(written.size(), 1);
            QVERIFY(!written.first().contains('/'));
            QVERIFY(QFileInfo(dir.filePath(written.first())).isFile());
        } else {
            QCOMPARE(written, files);
            for (const QString &file : files)
                QCOMPARE(QFileInfo(dir.filePath(file)).isFile(), !blocked);
        }
        // A data file asked for and not written fails the run and says which.
        QCOMPARE(m_window->LastInfo().startsWith("ERROR..."), blocked);
        QCOMPARE(m_window->warnings.size(), blocked ? 1 : 0);
        if (blocked) {
            QVERIFY(m_window->warnings.first().startsWith(dir.filePath(files.first()) + " was not written: "));
            QCOMPARE(settings.prodSerial, serial);
        }
    }

    // The humidity limits 20..80 of a logger with its humidity sensor: at, just
    // inside and just outside each limit; a reading the logger did not give.
    void humidity_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<bool>("sensor");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("warnings");

        const quint16 lcdMu = LoggerType::q4LcdMu, mu = LoggerType::q4Mu;
        const QString unconfigured = QStringLiteral("\nThis logger is not configured !!!");
        QTest::newRow("q4LcdMu at the lower limit") << lcdMu << true << "20.0" << "Done...T=21.5 H=20" << QStringList();
        QTest::newRow("q4LcdMu just inside the lower") << lcdMu << true << "20.1" << "Done...T=21.5 H=20.1"
                                                       << QStringList();
        QTest::newRow("q4LcdMu just below the lower") << lcdMu << true << "19.9" << "ERROR...T=21.5 H=19.9"
                                                      << QStringList{"Humidity ERROR = 19.9%"};
        QTest::newRow("q4LcdMu at the upper limit") << lcdMu << true << "80.0" << "Done...T=21.5 H=80" << QStringList();
        QTest::newRow("q4LcdMu just inside the upper") << lcdMu << true << "79.9" << "Done...T=21.5 H=79.9"
                                                       << QStringList();
        QTest::newRow("q4LcdMu just above the upper") << lcdMu << true << "80.1" << "ERROR...T=21.5 H=80.1"
                                                      << QStringList{"Humidity ERROR = 80.1%"};
        QTest::newRow("q4LcdMu no humidity reading") << lcdMu << true << "" << "ERROR...T=21.5 H=nan"
                                                     << QStringList{"Humidity ERROR = nan%"};
        QTest::newRow("q4LcdMu without the sensor: no test") << lcdMu << false << "95.0" << "Done...T=21.5 H=95"
                                                             << QStringList();
        QTest::newRow("q4Mu at the lower limit") << mu << true << "20.00" << "Done...T=21.5 H=20" << QStringList();
        QTest::newRow("q4Mu just below the lower") << mu << true << "19.99" << "ERROR...T=21.5 H=19.99"
                                                   << QStringList{"Humidity ERROR = 19.99%" + unconfigured};
        QTest::newRow("q4Mu at the upper limit") << mu << true << "80.00" << "Done...T=21.5 H=80" << QStringList();
        QTest::newRow("q4Mu just above the upper") << mu << true << "80.01" << "ERROR...T=21.5 H=80.01"
                                                   << QStringList{"Humidity ERROR = 80.01%" + unconfigured};
        QTest::newRow("q4Mu no humidity reading") << mu << true << "" << "ERROR...T=21.5 H=nan"
                                                  << QStringList{"Humidity ERROR = nan%" + unconfigured};
    }

    void humidity()
    {
        QFETCH(quint16, type);
        QFETCH(bool, sensor);
        QFETCH(QString, humidity);
        QFETCH(QString, result);
        QFETCH(QStringList, warnings);

        settingStruct &settings = m_app->m_settings;
        ReadSensorOf(type, &settings);
        QList<quint16> pairs;
        for (int i = 0; i < 10; ++i)
            pairs << quint16(2150) << quint16(4500);
        // Status bit 26: the humidity sensor is fitted.
        const quint32 status = sensor ? 0x04000000 : 0x01000000;
        if (type == LoggerType::q4LcdMu)
            Plug(type, Q4LcdMuImage::Header(pairs, QStringLiteral("q4LcdMuH"), status | 0x20000040));
        else
            Plug(type, Q4MuImage::Header(pairs, status, "q4MuH"));
        m_plugged.last().Write(QStringLiteral("CMD.TXT"), Readout(type, humidity, "05/03/26 14:07:09"));
        Start();
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(m_window->warnings, warnings);
        QCOMPARE(settings.prodSerial, QString(result.startsWith("Done...") ? "4SFB0008" : "4SFB0007"));
    }

    // The sensor step judges what the logger answers at the step: the window's
    // last readout (21.50 degrees, in the limits) counts for nothing once the
    // logger no longer answers, the volume refuses the read or another logger
    // stands at the same place. The run fails with the reason, and the serial
    // stays for the next logger.
    void sensorNotReadNow_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");

        const QList<quint16> types{LoggerType::q4Lcd, LoggerType::q4LcdMu, LoggerType::q4Mu};
        for (const quint16 type : types) {
            const QString name = ModelOf(type);
            QTest::addRow("%s stop not yet answered", qPrintable(name)) << type << "stop" << "gave no live readout";
            QTest::addRow("%s answer emptied", qPrintable(name)) << type << "emptied" << "gave no live readout";
            QTest::addRow("%s read refused", qPrintable(name)) << type << "refused" << "Input/output error";
            QTest::addRow("%s logger swapped", qPrintable(name)) << type << "swapped" << "is no longer the one read";
        }
    }

    void sensorNotReadNow()
    {
        QFETCH(quint16, type);
        QFETCH(QString, change);
        QFETCH(QString, reason);

        settingStruct &settings = m_app->m_settings;
        ReadSensorOf(type, &settings);
        if (change == QLatin1String("stop"))
            settings.prodStatus |= ProdStatus::StopLogger;
        const quint64 id = Plug(type, Image(type, 10, 0, 0));
        const FakeVolume volume = m_plugged.last();
        const QString cmd = QStringLiteral("CMD.TXT");
        QVERIFY(volume.Write(cmd, Readout(type, "45.00", "05/03/26 14:07:09")));
        // The window's one-second tick reads the answer as it stood.
        CLoggerDriver *driver = m_app->m_loggers[m_app->IndexOfRecord(id)].m_driver.get();
        driver->ReadLoggerCMD(driver->m_memoryPath);
        QCOMPARE(driver->LiveTemperatureText(), QString("+21.50°C"));

        std::unique_ptr<VolumeFault> fault;
        if (change == QLatin1String("emptied")) {
            QVERIFY(volume.Write(cmd, QByteArray()));
        } else if (change == QLatin1String("refused")) {
            fault = std::make_unique<VolumeFault>(volume.FilePath(cmd), VolumeFault::ReadError, 0);
        } else if (change == QLatin1String("swapped")) {
            // Another logger of the family mounted at the same place, answering
            // in the limits.
            QVERIFY(volume.Write(QStringLiteral("LOG00001.NEW"), Image(type, 10, 0, 0)));
            QVERIFY(volume.Remove(QStringLiteral("LOG00001.VXL")));
            QVERIFY(QFile::rename(volume.FilePath(QStringLiteral("LOG00001.NEW")),
                                  volume.FilePath(QStringLiteral("LOG00001.VXL"))));
            QVERIFY(volume.Write(cmd, Readout(type, "45.00", "05/03/26 14:07:09")));
        }
        Start();
        if (change == QLatin1String("stop")) {
            // The stop command waits in the file for the logger, whose answer
            // has not come when the timer's wait is over.
            QVERIFY(RunTo(110));
            QTRY_VERIFY_WITH_TIMEOUT(m_sequence->Step() != 110, 15000);
            QVERIFY(volume.Read(cmd).startsWith('.'));
        }
        QVERIFY(RunTo(0));
        const QString result = m_window->LastInfo();
        const QString nothing = type == LoggerType::q4Lcd ? QStringLiteral("ERROR...T=nan ")
                                                          : QStringLiteral("ERROR...T=nan H=nan ");
        QVERIFY2(result.startsWith(nothing) && result.contains(reason), qPrintable(result));
        QCOMPARE(m_window->warnings.size(), 1);
        QVERIFY2(m_window->warnings.first().contains(reason), qPrintable(m_window->warnings.first()));
        QCOMPARE(settings.prodSerial, QString("4SFB0007"));
        // Nor does the window show the readout the logger no longer gives.
        QCOMPARE(driver->LiveTemperatureText(), QString());
    }

    // The exports, the logger's own PDF, the report and the graph picture: each
    // in the production folder under the serial made safe for a file name; one
    // asked for and not written fails the run and says which.
    void saves_data()
    {
        QTest::addColumn<quint32>("option");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");

        const QString stamp = QStringLiteral("_20260305_140709");
        const quint32 txt = ProdStatus::TextExport, csv = ProdStatus::CsvExport, own = ProdStatus::LoggerPdf,
                      pdf = ProdStatus::PdfReport, jpg = ProdStatus::Picture;
        QTest::newRow("text export") << txt << "4SFB0007" << "" << "Save TXT" << "4SFB0007" + stamp + ".txt" << "";
        QTest::newRow("CSV export") << csv << "4SFB0007" << "" << "Save TXT" << "4SFB0007" + stamp + ".csv" << "";
        QTest::newRow("logger's PDF") << own << "4SFB0007" << "" << "" << "4SFB0007_logger" + stamp + ".pdf" << "";
        QTest::newRow("PDF report") << pdf << "4SFB0007" << "" << "Save PDF" << "report.pdf" << "";
        QTest::newRow("picture") << jpg << "4SFB0007" << "" << "Save JPG" << "4SFB0007" + stamp + ".jpg" << "";
        QTest::newRow("text export, serial with separators") << txt << "../x/y" << "" << "Save TXT"
                                                             << "___x_y" + stamp + ".txt" << "";
        QTest::newRow("logger's PDF, serial with separators") << own << "a\\b/c" << "" << ""
                                                              << "a_b_c_logger" + stamp + ".pdf" << "";
        QTest::newRow("picture, serial with separators") << jpg << ".." << "" << "Save JPG" << "__" + stamp + ".jpg"
                                                         << "";
        QTest::newRow("text export not written") << txt << "4SFB0007" << "blocked" << "Save TXT"
                                                 << "4SFB0007" + stamp + ".txt" << "was not written: ";
        QTest::newRow("CSV export not written") << csv << "4SFB0007" << "blocked" << "Save TXT"
                                                << "4SFB0007" + stamp + ".csv" << "was not written: ";
        QTest::newRow("logger's PDF not on the volume") << own << "4SFB0007" << "no PDF" << ""
                                                        << "4SFB0007_logger" + stamp + ".pdf" << "was not written: ";
        QTest::newRow("PDF report not written") << pdf << "4SFB0007" << "report" << "Save PDF" << "report.pdf"
                                                << "report.pdf was not written: disk full";
        QTest::newRow("picture not drawn") << jpg << "4SFB0007" << "picture" << "Save JPG"
                                           << "4SFB0007" + stamp + ".jpg" << "was not written.";
    }

    void saves()
    {
        QFETCH(quint32, option);
        QFETCH(QString, serial);
        QFETCH(QString, failure);
        QFETCH(QString, status);
        QFETCH(QString, file);
        QFETCH(QString, warning);

        QTemporaryDir folder;
        QDir dir(folder.path());
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        settings.prodSerial = serial;
        settings.dataStatus = DataStatus::Specification | DataStatus::Data;
        settings.csvSepIndex = 1;
        const QString path = dir.filePath(file);
        if (failure == "blocked")
            QVERIFY(dir.mkdir(file));
        if (failure == "report")
            m_window->reportError = path + " was not written: disk full";
        m_window->pictureFails = failure == "picture";
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        const QByteArray loggerPdf = "%PDF-1.4 the logger's own report";
        if (failure != "no PDF")
            m_plugged.last().Write(QStringLiteral("LOG00001.PDF"), loggerPdf);
        // Its readings decoded and selected, as the detection tick leaves them.
        loggerStruct &record = m_app->m_loggers[m_app->IndexOfRecord(tested)];
        record.m_driver->FillData(&record, false);
        m_app->m_selectedLoggers = {m_app->IndexOfRecord(tested)};
        Start(option);
        QVERIFY(RunTo(0));

        QCOMPARE(m_window->reports, QList<quint64>(option == ProdStatus::PdfReport ? QList<quint64>{tested}
                                                                                   : QList<quint64>()));
        if (!status.isEmpty())
            QVERIFY(m_window->infos.contains(status));
        QStringList written = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(written.removeAll(QStringLiteral("VexloManagerAdmin_2026.csv")) == 1);
        QCOMPARE(written, failure.isEmpty() || failure == "blocked" ? QStringList{file} : QStringList());
        if (!failure.isEmpty()) {
            QVERIFY(m_window->LastInfo().startsWith("ERROR..."));
            QCOMPARE(m_window->warnings.size(), 1);
            QVERIFY2(m_window->warnings.first().startsWith(failure == "report" ? m_window->reportError
                                                                                : path + " " + warning),
                     qPrintable(m_window->warnings.first()));
            QCOMPARE(settings.prodSerial, serial);
            return;
        }
        QCOMPARE(m_window->LastInfo(), QString("Done..."));
        QCOMPARE(m_window->warnings, QStringList());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        if (option == ProdStatus::LoggerPdf)
            QCOMPARE(bytes, loggerPdf);
        else if (option == ProdStatus::TextExport)
            QVERIFY(bytes.contains("\r\nSerial Number:\tAB123456\r\n") &&
                    bytes.endsWith("\r\n10\t000 00:09:00\t05/03/2024\t10:09:00\t21.50\t\r\n"));
        else if (option == ProdStatus::CsvExport)
            QVERIFY(bytes.contains("\r\nSerial Number:;AB123456\r\n") &&
                    bytes.endsWith("\r\n10;000 00:09:00;05/03/2024;10:09:00;21.50;\r\n"));
        else
            QCOMPARE(bytes, QByteArray("picture"));
    }

    // A stress-test unit gets the production serial and the clock of a logger
    // never configured (started one recording's length before now, read now,
    // on the logger's clock: the wall clock of the preferences' zone, here the
    // computer's) before its data file is written; the sensor step keeps that
    // read time only for a unit with both marks, and takes the logger's own
    // clock otherwise. Both are logger times, their fields held as they are.
    void stressTestUnit_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("loggerSerial");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<QTime>("readTime");

        const QTime now(14, 7, 9), loggerClock(14, 0, 0);
        const quint16 lcd = LoggerType::q4Lcd, lcdMu = LoggerType::q4LcdMu, mu = LoggerType::q4Mu;
        QTest::newRow("q4Lcd Stress and 0000") << lcd << "Stress 3" << "AB120000" << true << now;
        QTest::newRow("q4Lcd 0000 alone is no unit") << lcd << "" << "AB120000" << false << loggerClock;
        QTest::newRow("q4Lcd Stress without 0000") << lcd << "Stress 3" << "AB120001" << false << loggerClock;
        QTest::newRow("q4Lcd stress in lower case") << lcd << "stress 3" << "AB120000" << false << loggerClock;
        QTest::newRow("q4LcdMu Stress and 0000") << lcdMu << "Stress rack" << "XJ9A0000" << true << now;
        QTest::newRow("q4LcdMu 0000 alone is no unit") << lcdMu << "Cold room" << "XJ9A0000" << false << loggerClock;
        QTest::newRow("q4Mu Stress and 0000") << mu << "Stress" << "4M120000" << true << now;
        // The data file takes it for a unit; the sensor step, wanting both marks, does not.
        QTest::newRow("q4Mu 0000 alone") << mu << "" << "4M120000" << true << loggerClock;
        QTest::newRow("q4Mu no unit") << mu << "" << "4M120001" << false << loggerClock;
    }

    void stressTestUnit()
    {
        QFETCH(quint16, type);
        QFETCH(QString, description);
        QFETCH(QString, loggerSerial);
        QFETCH(bool, renewed);
        QFETCH(QTime, readTime);

        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        ProduceModelOf(type, &settings);
        QByteArray image = Image(type, 10, 0, 0);
        // Serial and description texts, zero-filled to their fields.
        const auto text = [&image](int at, const QString &value, int field) {
            image.replace(at, field, value.toLatin1().leftJustified(field, '\0', true));
        };
        text(type == LoggerType::q4Mu ? 261 : 181, loggerSerial, 10);
        text(type == LoggerType::q4Mu ? 278 : 198, description, 33);
        const quint64 tested = Plug(type, image);
        // The window's refresh of the configuration tab sets the report serial.
        m_app->m_loggers[m_app->IndexOfRecord(tested)].reportSerialNumber = loggerSerial;
        m_plugged.last().Write(QStringLiteral("CMD.TXT"), Readout(type, "45.00", "05/03/26 14:00:00"));
        settings.prodStatus |= ProdStatus::ReadSensor;
        Start(ProdStatus::DataFile);
        QVERIFY(RunTo(0));
        QVERIFY2(m_window->LastInfo().startsWith("Done..."), qPrintable(m_window->LastInfo()));

        const QString saved = folder.filePath("4SFB0007_20260305_140709.vxl");
        std::shared_ptr<CLoggerDriver> reader = CreateLoggerDriver(type, m_app);
        QVERIFY2(reader->LoadLoggerFile(saved, false), qPrintable(reader->ErrorText()));
        QCOMPARE(reader->SerialNumber(), renewed ? QString("4SFB0007") : loggerSerial);
        const loggerStruct &logger = m_app->m_loggers.at(m_app->IndexOfRecord(tested));
        QCOMPARE(logger.readTime, QDateTime(QDate(2026, 3, 5), readTime, Qt::UTC));
        // Ten readings a minute apart end now.
        QCOMPARE(logger.startTime == QDateTime(QDate(2026, 3, 5), QTime(13, 57, 9), Qt::UTC), renewed);
    }

    // A stress-test unit is given the production serial in its data file: with
    // none to give, or one its serial field would cut, the run fails and no
    // file names the unit without it.
    void stressTestUnitWithoutSerial_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("result");
        QTest::newRow("none") << "" << "ERROR... No production serial to give the logger";
        QTest::newRow("seventeen characters")
            << "4M12000000000000X"
            << "ERROR... The production serial 4M12000000000000X does not fit the logger's serial field";
    }

    void stressTestUnitWithoutSerial()
    {
        QFETCH(QString, serial);
        QFETCH(QString, result);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        settings.prodSerial = serial;
        ProduceModelOf(LoggerType::q4Mu, &settings);
        QByteArray image = Image(LoggerType::q4Mu, 10, 0, 0);
        image.replace(261, 10, QByteArray("4M120000").leftJustified(10, '\0'));
        const quint64 tested = Plug(LoggerType::q4Mu, image);
        m_app->m_loggers[m_app->IndexOfRecord(tested)].reportSerialNumber = QStringLiteral("4M120000");
        Start(ProdStatus::DataFile);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), result);
        QCOMPARE(QDir(folder.path()).entryList({"*.vxl"}, QDir::Files), QStringList());
        QCOMPARE(m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver->SerialNumber(), QString("4M120000"));
    }

    // A production template of the logger's family that is cut short is not
    // loaded: the run fails with the driver's reason before anything is
    // written, and the logger keeps its own settings.
    void damagedTemplate_data()
    {
        QTest::addColumn<quint16>("type");
        QTest::addColumn<int>("length");
        for (const quint16 type : {quint16(LoggerType::q4Lcd), quint16(LoggerType::q4LcdMu), quint16(LoggerType::q4Mu)})
            for (const int length : {400, 4})
                QTest::addRow("%s cut to %d bytes", qPrintable(ModelOf(type)), length) << type << length;
    }

    void damagedTemplate()
    {
        QFETCH(quint16, type);
        QFETCH(int, length);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        ProduceModelOf(type, &settings);
        settings.prodPath = folder.path();
        settings.prodTemplate = MakeTemplate(folder, type, QStringLiteral("pw"));
        QFile cut(settings.prodTemplate);
        QVERIFY(cut.resize(length));
        settings.prodStatus |= ProdStatus::Configure;
        const quint64 tested = Plug(type, Image(type, 10, 0, 0));
        const QByteArray header = m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver->Vexlo;
        Start();
        RunConfiguring();
        QCOMPARE(m_window->configures, 0);
        QCOMPARE(m_window->warnings.size(), 1);
        QVERIFY2(m_window->warnings.first().endsWith(QStringLiteral("is too short.")),
                 qPrintable(m_window->warnings.first()));
        QCOMPARE(m_window->LastInfo(), QString("ERROR... Template not loaded"));
        QCOMPARE(settings.prodSerial, QString("4SFB0007"));
        QCOMPARE(m_app->m_loggers.at(m_app->IndexOfRecord(tested)).m_driver->Vexlo, header);
        const QStringList lines = LogLines(folder);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(Failed(lines.first()), qPrintable(lines.first()));
    }

    // A q4Lcd plugged while another model is produced: no step of the run
    // takes it, so the run fails; it shows no reading of an earlier logger,
    // says no OFF, sends no command and keeps the serial.
    void loggerOfAnotherModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("options");
        for (const char *model : {"q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, read sensor", model) << model << quint32(ProdStatus::ReadSensor);
            QTest::addRow("%s, turn off", model) << model << quint32(ProdStatus::TurnOff);
            QTest::addRow("%s, no option", model) << model << quint32(0);
        }
    }

    void loggerOfAnotherModel()
    {
        QFETCH(QString, model);
        QFETCH(quint32, options);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        const quint16 produced = model == QLatin1String("q4Mu") ? LoggerType::q4Mu : LoggerType::q4LcdMu;
        ProduceModelOf(produced, &settings);
        settings.prodPath = folder.path();
        settings.prodStatus |= options;
        // A logger of the model first, reading 25 degrees.
        const quint64 first = Plug(produced, Image(produced, 10, 0, 0));
        m_plugged.last().Write(QStringLiteral("CMD.TXT"),
                               Readout(produced, QStringLiteral("45.00"), QStringLiteral("05/03/26 14:07:09"))
                                   .replace("21.50", "25.00"));
        Start();
        QVERIFY(RunTo(0));
        QVERIFY2(m_window->LastInfo().startsWith(QStringLiteral("Done...")), qPrintable(m_window->LastInfo()));
        QCOMPARE(settings.prodSerial, QString("4SFB0008"));
        Remove(first);

        Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), QString("ERROR... Logger not of the production model"));
        QVERIFY(!m_plugged.last().Exists(QStringLiteral("CMD.TXT")));
        QCOMPARE(settings.prodSerial, QString("4SFB0008"));
        const QStringList lines = LogLines(folder);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(Failed(lines.last()), qPrintable(lines.last()));
        QVERIFY(!lines.last().contains(QStringLiteral("T=")));
    }

    // A logger pulled during the settle wait, the read-back or before the
    // power-off command: the run fails with its reason and its record, no OFF,
    // the serial kept.
    void pulledBeforeTheEnd_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<quint32>("options");
        const quint32 off = ProdStatus::TurnOff;
        QTest::newRow("settle wait, turn off on") << 900 << off;
        QTest::newRow("turn-off step") << 930 << off;
        QTest::newRow("read-back") << 901 << quint32(ProdStatus::DoubleCheck | off);
        QTest::newRow("settle wait, nothing after") << 900 << quint32(0);
    }

    void pulledBeforeTheEnd()
    {
        QFETCH(int, step);
        QFETCH(quint32, options);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        settings.prodStatus |= options;
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        Start();
        QVERIFY(RunTo(step));
        Remove(tested);
        QVERIFY(RunTo(0));
        QCOMPARE(m_window->LastInfo(), QString(step == 901 ? "ERROR... Double Check: ERROR Logger removed before the end of the run"
                                                           : "ERROR... Logger removed before the end of the run"));
        QCOMPARE(settings.prodSerial, QString("4SFB0007"));
        QVERIFY(!m_plugged.last().Exists(QStringLiteral("CMD.TXT")));
        const QStringList lines = LogLines(folder);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(Failed(lines.first()), qPrintable(lines.first()));
    }

    // A logger written by the run's configuration gets its record before any
    // other run begins: pulled after the write, another logger plugged beside
    // it, or production switched off. The record is a failure; the serial the
    // logger was given is spent, so the next logger never carries it too.
    void writtenLoggerGetsItsRecord_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("reason");
        const QString removed = QStringLiteral("Logger removed before the end of the run");
        const QString another = QStringLiteral("Another logger plugged in before the end of the run");
        QTest::newRow("pulled after the write") << 860 << "pull" << removed;
        QTest::newRow("pulled in the settle wait") << 900 << "pull" << removed;
        QTest::newRow("q4LcdMu plugged in the settle wait") << 900 << "plug" << another;
        QTest::newRow("q4LcdMu plugged after the write") << 860 << "plug" << another;
        QTest::newRow("production switched off in the settle wait")
            << 900 << "off" << QStringLiteral("Production switched off before the end of the run");
    }

    void writtenLoggerGetsItsRecord()
    {
        QFETCH(int, step);
        QFETCH(QString, event);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        settingStruct &settings = m_app->m_settings;
        settings.prodPath = folder.path();
        settings.prodTemplate = MakeTemplate(folder, LoggerType::q4Lcd, QStringLiteral("pw"));
        settings.prodStatus |= ProdStatus::Configure;
        const quint64 tested = Plug(LoggerType::q4Lcd, Image(LoggerType::q4Lcd, 10, 0, 0));
        // The write puts the run's header, with the serial given, on the volume.
        m_window->onConfigure = [this, tested]() {
            CLoggerDriver *driver = m_app->m_loggers[m_app->IndexOfRecord(tested)].m_driver.get();
            QVERIFY(driver->SaveLoggerFile(driver->m_memoryPath));
        };
        Start();
        QVERIFY(RunConfiguringTo(step));
        QCOMPARE(m_window->configures, 1);
        if (event == QLatin1String("pull")) {
            Remove(tested);
            QVERIFY(RunTo(0));
        } else if (event == QLatin1String("plug")) {
            Plug(LoggerType::q4LcdMu, Image(LoggerType::q4LcdMu, 10, 0, 0));
            m_sequence->Process(1);
            // The written logger's line is in the log as the new run begins.
            QCOMPARE(m_sequence->Step(), 2);
            QCOMPARE(LogLines(folder).size(), 1);
            QVERIFY(RunTo(0));
        } else {
            settings.prodStatus &= ~quint32(ProdStatus::BatchEnable);
            m_sequence->Process(0);
            QCOMPARE(m_sequence->Step(), 0);
        }
        QCOMPARE(settings.prodSerial, QString("4SFB0008"));
        const QStringList lines = LogLines(folder);
        QVERIFY(!lines.isEmpty());
        // The written logger's line: its serial, the reason, no YES.
        QVERIFY2(lines.first().contains(QStringLiteral("4SFB0007")), qPrintable(lines.first()));
        QVERIFY2(lines.first().contains(QStringLiteral("ERROR... ") + reason), qPrintable(lines.first()));
        QVERIFY2(Failed(lines.first()), qPrintable(lines.first()));
        // The q4LcdMu is not of the production model: its own run fails too.
        QCOMPARE(lines.size(), event == QLatin1String("plug") ? 2 : 1);
        for (const QString &line : lines)
            QVERIFY2(Failed(line), qPrintable(line));
    }
};

VEXLO_TEST_MAIN(TestProductionSequence)
#include "tst_productionsequence.moc"
