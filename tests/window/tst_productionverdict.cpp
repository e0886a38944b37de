// A production run's verdict in the window, for a q4Lcd on a fake volume with
// the logger's side of its command file: each option, and each step made to
// fail, be refused or lose its logger, and a second logger plugged in while the
// first settles. What the operator reads (the production tab's line), the
// production log's line, the audit trail, the next serial and what the logger
// holds afterwards (its memory file and command lines) agree: no line says
// done for a step that did not happen, and a written logger always has its
// line in the log.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"
#include "writebench.h"

#include "appobj/localhttpserver.h"
#include "documents/cpassask.h"
#include "kit/readonlypath.h"
#include "kit/productionlog.h"
#include "loggers/common/headerencode.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmuimage.h"
#include "service/production/cproduction.h"
#include "shared/settingstruct.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>
#include <vector>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

namespace {

const QByteArray kOwnDescription = "Cold room 3";
const QByteArray kTemplateDescription = "Bench template";
const QString kOwnPassword = QStringLiteral("Ab1");

// The calibration file the server gives for the logger: four coefficients,
// its validity word as given.
QByteArray CalibrationFile(int validStatus)
{
    return QStringLiteral("[Settings]\nsensorId=XQ8A0001\ncalDate=12/31/2029\ncalDue=06/15/2030\ncalNbPoint=4\n"
                          "calValidStatus=%1\ncalCoeff0=1\ncalCoeff1=2\ncalCoeff2=3\ncalCoeff3=4\n")
        .arg(validStatus)
        .toLatin1();
}

}  // namespace

class TestProductionVerdict : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<LocalHttpServer> m_http;
    QString m_template;
    QByteArray m_pulled;
    QString m_memory = QStringLiteral("LOG00001.VXL");  // the plugged logger's memory file
    QByteArray m_ownSerial = "XQ8A0001";
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CMainApp *App() const { return m_window->m_mainApp; }
    settingStruct &Settings() const { return App()->m_settings; }
    QString LogPath() const { return Settings().prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"); }

    // The lines of the production log, without its column names.
    QStringList LogLines() const { return TestKit::ProductionLogLines(LogPath()); }

    QStringList WriteLines() const { return WriteBench::WriteLines(App()->m_userAdmin); }

    // A window with carl (View and Configure) logged in, the production folder,
    // and the production template (a q4Lcd data file with its own description
    // and password), cut to cut bytes when cut is not 0.
    void Open(int cut)
    {
        Clock::SetNow(m_now);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(WriteBench::AddCarl(App()->m_userAdmin));
        QVERIFY(LogIn(m_window.get(), QStringLiteral("carl"), QStringLiteral("Carl1pw")));
        m_data = std::make_unique<QTemporaryDir>();
        Settings().HomePath = m_data->path();
        Settings().subFolder = 0;
        Settings().flagAutoUpgradeDisable = true;
        Settings().timeZone = QStringLiteral("Europe/Berlin");
        QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("prod")));
        Settings().prodPath = m_data->filePath(QStringLiteral("prod"));
        m_template = m_data->filePath(QStringLiteral("bench.vxl"));
        Cq4Lcd driver(App());
        Q4LcdImage::Load(&driver, MemoryImage("XQ8A0001", kTemplateDescription));
        QVERIFY(driver.SetPasswordField(QStringLiteral("Tp1")));
        QVERIFY2(driver.SaveLoggerFile(m_template), qPrintable(driver.ErrorText()));
        if (cut != 0) {
            QFile file(m_template);
            QVERIFY(file.resize(cut));
        }
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabProduction);
        // The bench configures without the question each write asks.
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        TestKit::Prompts().Clear();
    }

    // Production armed with the options and the model, serial XQFB0100 given,
    // through the Enable box.
    void Arm(quint32 options, const QString &model)
    {
        Settings().prodDeviceName = model;
        Settings().prodTemplate = m_template;
        Settings().prodSerial = QStringLiteral("XQFB0100");
        Settings().prodTempMin = QStringLiteral("15");
        Settings().prodTempMax = QStringLiteral("30");
        Settings().prodStatus = options | ProdStatus::SerialNumber;
        m_window->UpdateControls();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
    }

    // The q4Lcd plugged in, its readout already in its command file; the
    // detection tick finds it and starts the run. A logger with a password of
    // its own has it given at the detection prompt.
    // A q4LcdMu instead (lcdMu), with the same description.
    void PlugLogger(bool ownPassword = false, bool lcdMu = false)
    {
        m_plug = std::make_unique<Plug>(m_now, lcdMu ? QStringLiteral("q4LcdMu") : QStringLiteral("q4Lcd"));
        m_memory = lcdMu ? QStringLiteral("XJ9A1234.VXL") : QStringLiteral("LOG00001.VXL");
        m_ownSerial = lcdMu ? "XJ9A1234" : "XQ8A0001";
        QByteArray image = lcdMu ? QByteArray(Q4LcdMuImage::Header()) : MemoryImage("XQ8A0001", kOwnDescription);
        if (lcdMu)
            image.replace(198, 33, kOwnDescription.leftJustified(33, '\0'));
        if (ownPassword) {
            QVERIFY(HeaderEncode::SetPassword(&image, 231, kOwnPassword));
            WriteBench::AnswerPassword(kOwnPassword);
        }
        QVERIFY(m_plug->volume.Write(m_memory, image));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        if (ownPassword)
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CPassAsk"});
    }

    // Runs production until it is idle, the window's pump and the detection
    // tick beside it; at the step named, the fault of the row.
    void Run(int faultStep, const std::function<void()> &fault)
    {
        CProduction *production = App()->m_production;
        bool done = false;
        for (int tick = 0; tick < 400 && production->Step() != 0; ++tick) {
            // The run's own 100 ms timer goes on inside the configure write's
            // loop: the fault comes at the step or the first one after it.
            if (!done && fault && production->Step() >= faultStep && production->Step() < 1000) {
                done = true;
                fault();
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            }
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(2);
        }
        QCOMPARE(production->Step(), 0);
        QVERIFY(!fault || done);
    }

    // The description and serial the logger's memory file holds (as it was
    // pulled out, for one pulled out).
    QByteArray Held(int offset, int length) const
    {
        const QByteArray memory =
            m_plug->volume.IsPlugged() ? m_plug->volume.Read(m_memory) : m_pulled;
        const QByteArray field = memory.mid(offset, length);
        return field.left(field.indexOf('\0'));
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = std::make_unique<LocalHttpServer>();
    }

    void init()
    {
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
        UseTemplate(TemplateBytes());
    }

    void cleanup() { WriteBench::Close(m_plug, m_window, m_data); }

    void runs_data()
    {
        QTest::addColumn<quint32>("options");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("cut");          // template cut to this many bytes (0: whole)
        QTest::addColumn<int>("calibration");  // the server file's validity word (-1: no file)
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("configured");  // the logger holds the template's settings and the serial
        QTest::addColumn<QString>("serial");   // the next serial: moved on once a logger was sent it
        QTest::addColumn<bool>("off");         // the power-off command reached the logger
        QTest::addColumn<bool>("failedLine");  // the trail holds "Configure failed: " for the write tried
        QTest::addColumn<QString>("logger");   // the family of the logger plugged

        const quint32 configure = ProdStatus::Configure;
        const quint32 off = ProdStatus::TurnOff;
        const QString removed = QStringLiteral("ERROR... Logger removed before the end of the run");
        const QString notModel = QStringLiteral("ERROR... Logger not of the production model");
        QTest::newRow("configure, template") << configure << "d4UveRo" << 0 << -1 << "" << 0 << "Done..." << true
                                             << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("configure, template cut to 400 bytes")
            << configure << "d4UveRo" << 400 << -1 << "" << 0 << "ERROR... Template not loaded" << false
            << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("configure, template cut to 4 bytes")
            << configure << "d4UveRo" << 4 << -1 << "" << 0 << "ERROR... Template not loaded" << false
            << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("calibration taken") << (configure | ProdStatus::GetCalibration) << "d4UveRo" << 0 << 0 << ""
                                           << 0 << "Done..." << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("calibration refused") << (configure | ProdStatus::GetCalibration) << "d4UveRo" << 0 << 1
                                             << "" << 0 << "ERROR... Calibration not written" << false
                                             << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("calibration file missing") << (configure | ProdStatus::GetCalibration) << "d4UveRo" << 0
                                                  << -1 << "" << 0 << "ERROR... Calibration file not found" << false << "XQFB0100" << false
            << false << "q4Lcd";
        // The window offers no turn-off for the single-use display: the option
        // is dropped and nothing claims OFF.
        QTest::newRow("read sensor, turn off") << (configure | ProdStatus::ReadSensor | off) << "d4UveRo" << 0
                                               << -1 << "" << 0 << "Done...T=21.5" << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("stop") << (configure | ProdStatus::StopLogger) << "d4UveRo" << 0 << -1 << "" << 0
                              << "Done..." << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("double check") << (configure | ProdStatus::DoubleCheck) << "d4UveRo" << 0 << -1 << ""
                                      << 0 << "Done... Double Check: OK" << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("q4LcdMu model, read sensor") << quint32(ProdStatus::ReadSensor) << "q4LcdMu" << 0 << -1 << "" << 0
                                                    << notModel << false << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("q4Mu model, turn off") << off << "q4Mu" << 0 << -1 << "" << 0 << notModel << false
                                              << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("q4LcdMu model, configure") << configure << "q4LcdMu" << 0 << -1 << "" << 0 << notModel
                                                  << false << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("pulled after the write") << configure << "d4UveRo" << 0 << -1 << "pull" << 860 << removed
                                                << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("pulled in the settle wait") << (configure | off) << "d4UveRo" << 0 << -1 << "pull" << 900
                                                   << removed << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("pulled at the turn-off") << (configure | off) << "d4UveRo" << 0 << -1 << "pull" << 930
                                                << removed << true << "XQFB0101" << false << false << "q4Lcd";
        // The logger pulled in the settle wait and another of the same family,
        // still with the serial the first had before the write, plugged in.
        QTest::newRow("swapped for a logger of the same serial in the settle wait")
            << (configure | off) << "d4UveRo" << 0 << -1 << "swap" << 900
            << "ERROR... Another logger plugged in before the end of the run" << true << "XQFB0102" << false << false << "q4Lcd";
        QTest::newRow("q4LcdMu plugged in the settle wait")
            << (configure | off) << "d4UveRo" << 0 << -1 << "plug" << 900
            << "ERROR... Another logger plugged in before the end of the run" << true << "XQFB0101" << false << false << "q4Lcd";
        // A logger with a password of its own, given at the detection prompt:
        // a damaged template still configures nothing.
        QTest::newRow("own password, template") << configure << "d4UveRo" << 0 << -1 << "password" << 0 << "Done..."
                                                << true << "XQFB0101" << false << false << "q4Lcd";
        QTest::newRow("own password, template cut to 400 bytes")
            << configure << "d4UveRo" << 400 << -1 << "password" << 0 << "ERROR... Template not loaded" << false
            << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("own password, template cut to 4 bytes")
            << configure << "d4UveRo" << 4 << -1 << "password" << 0 << "ERROR... Template not loaded" << false
            << "XQFB0100" << false << false << "q4Lcd";
        // The logger's volume takes no write: the stop command, the
        // configuration.
        QTest::newRow("stop, volume read-only") << quint32(ProdStatus::StopLogger) << "d4UveRo" << 0 << -1
                                                << "readonly" << 0 << "ERROR... Logger not stopped: Cannot open %cmd: " << false
                                                << "XQFB0100" << false << false << "q4Lcd";
        QTest::newRow("stop and configure, volume read-only")
            << (configure | ProdStatus::StopLogger) << "d4UveRo" << 0 << -1 << "readonly" << 0
            << "ERROR... Logger not stopped: Cannot open %cmd: " << false << "XQFB0100" << false << false << "q4Lcd";
        // The clock command is refused before the header goes out: the logger
        // keeps its own serial, and the serial stays for the next logger.
        QTest::newRow("configure, volume read-only") << configure << "d4UveRo" << 0 << -1 << "readonly" << 0
                                                     << "ERROR... Logger not configured" << false << "XQFB0100" << false << true << "q4Lcd";
        // The configuration's read-back: the clock never answered, the header
        // read back differs, the volume gone while the writes go out.
        QTest::newRow("configure, clock never answered") << configure << "d4UveRo" << 0 << -1 << "clock" << 0
                                                         << "ERROR... Logger not configured" << true << "XQFB0101" << false << true << "q4Lcd";
        QTest::newRow("configure, header read back differs") << configure << "d4UveRo" << 0 << -1 << "differs" << 0
                                                             << "ERROR... Logger not configured" << true << "XQFB0101" << false << true << "q4Lcd";
        // A template the window refuses to write (its sampling rate is 0):
        // nothing goes out, the serial stays for the next logger.
        QTest::newRow("configure, template's sampling rate 0") << configure << "d4UveRo" << 0 << -1 << "rate 0" << 0
                                                               << "ERROR... Logger not configured" << false << "XQFB0100" << false << true
                                                               << "q4Lcd";
        QTest::newRow("configure, volume gone during the write")
            << configure << "d4UveRo" << 0 << -1 << "pull at 50 %" << 0 << "ERROR... Logger not configured" << false << "XQFB0101" << false
            << true << "q4Lcd";
        // The double check reads the logger back after the settle wait.
        QTest::newRow("double check, header changed in the settle wait")
            << (configure | ProdStatus::DoubleCheck) << "d4UveRo" << 0 << -1 << "change" << 900
            << "ERROR... Double Check: ERROR" << true << "XQFB0101" << false << false << "q4Lcd";
        // A q4LcdMu under its own model: the turn-off and the stop, taken and
        // refused by a read-only volume; the live values read.
        const quint32 none = 0;
        QTest::newRow("q4LcdMu, turn off") << off << "q4LcdMu" << 0 << -1 << "" << 0 << "Done... OFF " << false
                                           << "XQFB0101" << true << false << "q4LcdMu";
        QTest::newRow("q4LcdMu, turn off, volume read-only") << off << "q4LcdMu" << 0 << -1 << "readonly" << 0
                                                             << "ERROR... Logger not turned off: Cannot open %cmd: " << false << "XQFB0100"
                                                             << false << false << "q4LcdMu";
        QTest::newRow("q4LcdMu, stop, volume read-only")
            << quint32(ProdStatus::StopLogger) << "q4LcdMu" << 0 << -1 << "readonly" << 0
            << "ERROR... Logger not stopped: Cannot open %cmd: " << false << "XQFB0100" << false << false << "q4LcdMu";
        QTest::newRow("q4LcdMu, stop") << quint32(ProdStatus::StopLogger) << "q4LcdMu" << 0 << -1 << "" << 0
                                       << "Done..." << false << "XQFB0101" << false << false << "q4LcdMu";
        QTest::newRow("configure and read sensor, the logger run again")
            << (configure | ProdStatus::ReadSensor) << "d4UveRo" << 0 << -1 << "again" << 0 << "Done...T=21.5" << true
            << "XQFB0102" << false << false << "q4Lcd";
        QTest::newRow("configure and read sensor, the logger run again, its new password refused")
            << (configure | ProdStatus::ReadSensor) << "d4UveRo" << 0 << -1 << "again, password refused" << 0
            << "ERROR...T=21.5 The logger's password has not been given." << false << "XQFB0101" << false << false
            << "q4Lcd";
        // The serial option on and no serial to give: the logger keeps its own.
        QTest::newRow("configure, no serial to give") << configure << "d4UveRo" << 0 << -1 << "no serial" << 0
                                                      << "ERROR... No production serial to give the logger" << false
                                                      << "" << false << false << "q4Lcd";
        QTest::newRow("q4LcdMu, nothing to do") << none << "q4LcdMu" << 0 << -1 << "" << 0 << "Done..." << false
                                                << "XQFB0101" << false << false << "q4LcdMu";
    }

    void runs()
    {
        QFETCH(quint32, options);
        QFETCH(QString, model);
        QFETCH(int, cut);
        QFETCH(int, calibration);
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(QString, verdict);
        QFETCH(bool, configured);
        QFETCH(QString, serial);
        QFETCH(bool, off);
        QFETCH(bool, failedLine);
        QFETCH(QString, logger);

        Open(cut);
        m_pulled.clear();
        m_http->targets.clear();
        m_http->Set(QStringLiteral("/Vexlo/calCert/XQ8A0001.ini"),
                    calibration < 0 ? QByteArray() : CalibrationFile(calibration), calibration < 0 ? 404 : 200);
        if (fault == QLatin1String("rate 0")) {
            QByteArray image = MemoryImage("XQ8A0001", kTemplateDescription);
            image.replace(12, 4, QByteArray(4, '\0'));
            Cq4Lcd driver(App());
            Q4LcdImage::Load(&driver, image);
            QVERIFY(driver.SetPasswordField(QStringLiteral("Tp1")));
            QVERIFY2(driver.SaveLoggerFile(m_template), qPrintable(driver.ErrorText()));
        }
        Arm(options, model);
        if (fault == QLatin1String("no serial")) {
            Settings().prodSerial.clear();
            m_window->UpdateControls();
        }
        PlugLogger(fault == QLatin1String("password"), logger == QLatin1String("q4LcdMu"));
        // A verdict naming the logger's command file ends with the system's
        // reason, which follows it.
        verdict.replace(QStringLiteral("%cmd"), m_plug->volume.FilePath(QStringLiteral("CMD.TXT")));
        const bool reasonFollows = verdict.endsWith(QLatin1String(": "));
        std::optional<FakeVolume> other;
        std::optional<FakeLogger> otherLogger;
        std::function<void()> act;
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (fault == QLatin1String("readonly") && !WriteBench::MakeReadOnly(m_plug->volume, m_memory, &readOnly))
            QSKIP("this system cannot make a path read-only");
        m_plug->logger.answer = fault != QLatin1String("clock");
        // The logger changes a byte of its header (the interval) once it is
        // written (75 %), or in the settle wait: what is read back is not what
        // was written.
        const auto change = [this]() {
            QByteArray memory = m_plug->volume.Read(m_memory);
            memory[12] = char(memory.at(12) ^ 0x5A);
            m_plug->volume.Write(m_memory, memory);
        };
        if (fault == QLatin1String("differs") || fault == QLatin1String("pull at 50 %"))
            connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [this, fault, change](int value) {
                if (value == 75 && fault == QLatin1String("differs"))
                    change();
                if (value == 50 && fault == QLatin1String("pull at 50 %") && m_plug->volume.IsPlugged()) {
                    m_pulled = m_plug->volume.Read(m_memory);
                    m_plug->volume.Unplug();
                }
            });
        if (fault == QLatin1String("change"))
            act = change;
        if (fault == QLatin1String("pull"))
            act = [this]() {
                m_pulled = m_plug->volume.Read(m_memory);
                m_plug->volume.Unplug();
            };
        else if (fault == QLatin1String("swap"))
            act = [&other, &otherLogger, this]() {
                m_pulled = m_plug->volume.Read(m_memory);
                m_plug->volume.Unplug();
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
                other.emplace(m_plug->volumes.Plug(QStringLiteral("q4Lcd")));
                otherLogger.emplace(&*other, m_now);
                other->Write(QStringLiteral("LOG00001.VXL"), MemoryImage("XQ8A0001", kOwnDescription));
                other->Write(QStringLiteral("CMD.TXT"), otherLogger->Answer());
            };
        else if (fault == QLatin1String("plug"))
            act = [&other, this]() {
                other.emplace(m_plug->volumes.Plug(QStringLiteral("q4LcdMu")));
                other->Write(QStringLiteral("XJ9A1234.VXL"), Q4LcdMuImage::Header());
                other->Write(QStringLiteral("CMD.TXT"), QByteArray());
            };
        // Server replies come in while the run waits.
        Run(step, act);
        QTest::qWait(50);
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        readOnly.clear();
        if (fault.startsWith(QLatin1String("again"))) {
            const QString passwordGiven = fault.endsWith(QLatin1String("refused")) ? QStringLiteral("wrong") : QStringLiteral("Tp1");
            // The logger produced is pulled and plugged in again: a run of its
            // own, with the next serial; nothing of the first run carries over.
            const QByteArray produced = m_plug->volume.Read(m_memory);
            m_plug->volume.Unplug();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
            QVERIFY(App()->m_loggers.isEmpty());
            m_plug.reset();
            m_plug = std::make_unique<Plug>(m_now);
            // It holds the template's password now, asked at its detection.
            WriteBench::AnswerPassword(passwordGiven);
            QVERIFY(m_plug->volume.Write(m_memory, produced));
            QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
            for (int tick = 0; tick < 5 && App()->m_loggers.isEmpty(); ++tick)
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 1);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            Run(0, {});
            QTest::qWait(50);
            const QStringList lines = LogLines();
            qInfo().noquote() << "shown:" << m_window->ui->m_labelProdInfo->text() << "| log:"
                              << lines.join(QStringLiteral(" // ")) << "| audit:" << WriteLines().join(QStringLiteral("; "))
                              << "| serial:" << Settings().prodSerial << "| holds:" << Held(181, 17) << Held(198, 33);
            QCOMPARE(m_window->ui->m_labelProdInfo->text(), verdict);
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.at(0).contains(QLatin1String(";XQFB0100;")) && lines.at(0).endsWith(QLatin1String(";YES")),
                     qPrintable(lines.at(0)));
            QVERIFY2(lines.at(1).contains(verdict), qPrintable(lines.at(1)));
            QCOMPARE(Settings().prodSerial, serial);
            QCOMPARE(Held(198, 33), kTemplateDescription);
            if (configured) {
                QVERIFY2(lines.at(1).contains(QLatin1String(";XQFB0101;")) && lines.at(1).endsWith(QLatin1String(";YES")),
                         qPrintable(lines.at(1)));
                QCOMPARE(WriteLines(),
                         (QStringList{QStringLiteral("Configure: XQFB0100"), QStringLiteral("Configure: XQFB0101")}));
                QCOMPARE(Held(181, 17), QByteArray("XQFB0101"));
            } else {
                QVERIFY2(lines.at(1).endsWith(QLatin1String(";ERROR")), qPrintable(lines.at(1)));
                QCOMPARE(WriteLines(), QStringList{QStringLiteral("Configure: XQFB0100")});
                QCOMPARE(Held(181, 17), QByteArray("XQFB0100"));
            }
            return;
        }

        const QString shown = m_window->ui->m_labelProdInfo->text();
        const QStringList lines = LogLines();
        const QStringList audit = WriteLines();
        const bool plugged = m_plug->volume.IsPlugged() || fault.startsWith(QLatin1String("pull"));
        qInfo().noquote() << "shown:" << shown << "| log:" << lines.join(QStringLiteral(" // ")) << "| audit:"
                          << audit.join(QStringLiteral("; ")) << "| serial:" << Settings().prodSerial
                          << "| commands:" << QString::fromLatin1(m_plug->logger.commands.join(' ').replace("\r\n", ""))
                          << "| options:" << QString::number(Settings().prodStatus, 16) << "| holds:" << Held(181, 17) << Held(198, 33)
                          << "| status bar:" << m_window->statusBar()->currentMessage() << "| boxes:"
                          << TestKit::Prompts().Texts();
        if (fault == QLatin1String("swap")) {
            // The first logger's run ends failed with the serial it was sent;
            // the one plugged in its place is not taken for it and gets a run
            // and a serial of its own.
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.at(0).contains(QLatin1String(";XQFB0100;")) && lines.at(0).contains(verdict)
                         && lines.at(0).endsWith(QLatin1String(";ERROR")),
                     qPrintable(lines.at(0)));
            QVERIFY2(lines.at(1).contains(QLatin1String(";XQFB0101;")) && lines.at(1).endsWith(QLatin1String(";YES")),
                     qPrintable(lines.at(1)));
            QCOMPARE(m_pulled.mid(181, 8), QByteArray("XQFB0100"));
            QCOMPARE(Held(181, 17), QByteArray("XQFB0101"));
            QCOMPARE(Settings().prodSerial, serial);
            return;
        }
        if (reasonFollows)
            QVERIFY2(shown.startsWith(verdict) && shown.size() > verdict.size(), qPrintable(shown));
        else if (fault != QLatin1String("plug"))
            QCOMPARE(shown, verdict);
        QVERIFY(plugged);
        QVERIFY(!lines.isEmpty());
        // The run's own line is the first; a logger plugged in beside it has its own run after.
        const QString line = lines.first();
        QVERIFY2(line.contains(verdict), qPrintable(line));
        QCOMPARE(line.section(QLatin1Char(';'), 14, 14),
                 verdict.startsWith(QLatin1String("Done")) ? QStringLiteral("YES") : QStringLiteral("ERROR"));
        QCOMPARE(lines.size(), fault == QLatin1String("plug") ? 2 : 1);
        QCOMPARE(Settings().prodSerial, serial);
        // What the logger holds: the template's settings and the serial given,
        // with their Configure line, or its own, untouched.
        QCOMPARE(Held(198, 33), configured ? kTemplateDescription : kOwnDescription);
        QCOMPARE(Held(181, 17), configured ? QByteArray("XQFB0100") : m_ownSerial);
        const QStringList trail = failedLine   ? QStringList{QStringLiteral("Configure failed: XQFB0100")}
                                  : configured ? QStringList{QStringLiteral("Configure: XQFB0100")}
                                               : QStringList();
        QCOMPARE(audit, trail);
        QCOMPARE(m_plug->logger.commands.contains(QByteArray(".04\r\n")), off);
    }

    // The user configures the logger production is about to turn off: the
    // run's own 100 ms timer fires inside the configuration's read-back wait.
    // The power-off command waits until the configuration has ended; the run
    // then turns the logger off and ends as it would have. The configuration
    // ends with its audit line and its last progress (99 %); the window then
    // shows the result, and the run's timer may come in while it repaints, so
    // what the logger saw during the configuration is taken at each of the
    // configuration's own progress steps, not once the click has returned.
    void runWaitsForAUserConfiguration_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("repaintMs");  // what each repaint of the progress bar takes
        QTest::newRow("Configure button") << QStringLiteral("button") << 0;
        QTest::newRow("Program Logger menu") << QStringLiteral("menu") << 0;
        // A loaded machine: the run's timer is due again by the time the
        // configuration has ended and the window shows its result.
        QTest::newRow("Configure button, slow repaint") << QStringLiteral("button") << 150;
        QTest::newRow("Program Logger menu, slow repaint") << QStringLiteral("menu") << 150;
    }

    void runWaitsForAUserConfiguration()
    {
        QFETCH(QString, way);
        QFETCH(int, repaintMs);
        // The q4LcdMu's own report template.
        SetLoggerTemplateBuilder({});
        Open(0);
        m_http->targets.clear();
        Arm(ProdStatus::TurnOff, QStringLiteral("q4LcdMu"));
        PlugLogger(false, true);
        CProduction *production = App()->m_production;
        for (int tick = 0; tick < 400 && production->Step() != 930; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QCOMPARE(production->Step(), 930);
        QVERIFY(!m_plug->logger.commands.contains(QByteArray(".04\r\n")));

        // The user gives the logger a start option, which offers Configure.
        m_window->ui->m_checkBoxConfStartDelay->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->click();
        QVERIFY(m_window->ui->m_pushButtonConfigureLogger->isEnabled());
        // At each progress step of the running configuration: the run's step,
        // and what the logger has seen and holds in its command file.
        QList<int> progress;
        QList<int> runSteps;
        QList<QByteArray> duringConfiguration;
        QByteArray commandFile;
        const QMetaObject::Connection watch =
            connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [&](int value) {
                QThread::msleep(repaintMs);
                if (!App()->m_configureRunning)
                    return;
                progress << value;
                runSteps << production->Step();
                duringConfiguration = m_plug->logger.commands;
                commandFile = m_plug->volume.Read(QStringLiteral("CMD.TXT"));
            });
        if (way == QLatin1String("menu"))
            m_window->ui->m_actionProgramLogger->trigger();
        else
            m_window->ui->m_pushButtonConfigureLogger->click();
        disconnect(watch);
        qInfo().noquote() << "status bar:" << m_window->m_progressBar->format() << m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text() << "| boxes:" << TestKit::Prompts().Texts()
                          << "| progress:" << progress << "| run steps:" << runSteps << "| run step after:" << production->Step()
                          << "| commands:" << QString::fromLatin1(duringConfiguration.join(' ')) << "| audit:" << WriteLines();
        QVERIFY2(WriteLines().contains(QStringLiteral("Configure: XJ9A1234")), qPrintable(WriteLines().join("; ")));
        // The configuration ran to its end (read back and audited) with the run
        // held at its turn-off step, and no power-off command went out meanwhile.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), 99);
        QCOMPARE(runSteps, QList<int>(progress.size(), 930));
        QVERIFY(!commandFile.startsWith(".04"));
        QVERIFY2(!duringConfiguration.contains(QByteArray(".04\r\n")),
                 qPrintable(QString::fromLatin1(duringConfiguration.join(' '))));

        Run(0, {});
        QTest::qWait(50);
        QCOMPARE(m_window->ui->m_labelProdInfo->text(), QStringLiteral("Done... OFF "));
        const QList<QByteArray> commands = m_plug->logger.commands;
        QCOMPARE(commands.mid(0, duringConfiguration.size()), duringConfiguration);
        QCOMPARE(commands.count(QByteArray(".04\r\n")), 1);
    }
};

VEXLO_TEST_MAIN(TestProductionVerdict)
#include "tst_productionverdict.moc"
