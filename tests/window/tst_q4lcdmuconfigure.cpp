// A q4LcdMu logger, plugged or a document, in the main window: the start
// options, identity, password, trip and statement edits of the configuration
// tab reaching header and record, the Start/Stop command, and the configure
// run's own steps (calibration taken again for a statement of accuracy, the
// re-read after the read-back). Offsets are the header's documented byte
// positions, written out.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdconfigurebench.h"
#include "../loggers/q4lcdmuimage.h"
#include "admin/cuseradmin.h"
#include "kit/readonlypath.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using namespace WindowFixture;

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
const QDateTime kLocalNow(QDate(2026, 12, 12), QTime(13, 0, 0));  // Berlin
const QByteArray kClockLine = ".310D0000060C0C1A\r\n";
const QString kSerial = QStringLiteral("XJ9A1234");

// The window with the calibration commands and the audit lines noted.
class NotingWindow : public MainWindow
{
public:
    QStringList calls;
    void CalClr() override { calls << QStringLiteral("CalClr"); }
    void CalSet() override { calls << QStringLiteral("CalSet"); }
    bool AddStrInAuditTrail(const QString &text) override
    {
        calls << QStringLiteral("Audit(%1)").arg(text);
        return true;
    }
};

// A q4LcdMu driver that takes any template as located, so that a run reaches
// the writes with a small template of the test's own.
class LocatingQ4LcdMu : public Cq4LcdMu
{
public:
    using Cq4LcdMu::Cq4LcdMu;
    int SetPdfFileNameAndSize(const QString &path) override
    {
        m_pdfSize = int(QFileInfo(path).size());
        return m_pdfSize;
    }
    bool LocatePdfField(const QString &) override { return true; }
};

const QByteArray kTemplate = "%PDF-1.3\n% a logger template\n%%EOF\n";

int U16(const QByteArray &b, int at)
{
    return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8);
}

quint32 U32(const QByteArray &b, int at)
{
    return quint32(U16(b, at)) | (quint32(U16(b, at + 2)) << 16);
}

}  // namespace

class TestQ4LcdMuConfigure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<NotingWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<FakeVolume> m_volume;
    std::unique_ptr<ConfigureBench::FakeLogger> m_logger;
    QTemporaryDir m_files;

    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    QByteArray &Header() { return App()->m_loggers[App()->m_currentLogger].m_driver->Vexlo; }
    loggerStruct &Record() { return App()->m_loggers[App()->m_currentLogger]; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }

    // A plugged temperature-humidity logger, found by the tick, its tab filled
    // and readied for runs without questions (manual start, recording duration).
    // locating: its driver takes the test's template as located.
    void Plug(const QByteArray &image, bool locating = false)
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(QStringLiteral("q4LcdMu")));
        QVERIFY(m_volume->Write(QStringLiteral("XJ9A1234.VXL"), image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), kNow);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        if (locating) {
            auto driver = std::make_shared<LocatingQ4LcdMu>(App());
            const QString memory = Record().m_driver->m_memoryPath;
            QVERIFY(driver->LoadFromLogger(memory));
            driver->m_memoryPath = memory;
            driver->CopyToLog(&Record());
            CLoggerDriver::Attach(&Record(), driver);
        }
        Ready();
    }

    // A q4LcdMu data file opened as a document.
    void OpenDocument(const QByteArray &image)
    {
        Cq4LcdMu writer(nullptr);
        Q4LcdMuImage::Load(&writer, image);
        const QString path = m_files.filePath(QStringLiteral("XJ9A1234.vxl"));
        QVERIFY(writer.SaveLoggerFile(path));
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QVERIFY(!Record().connected);
        Ready();
    }

    void Open(bool plugged, const QByteArray &image = Q4LcdMuImage::HumidityHeader({}))
    {
        if (plugged)
            Plug(image);
        else
            OpenDocument(image);
    }

    void Ready()
    {
        m_window->UpdateControls();
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfStartTime->setChecked(false);
        Ui()->m_checkBoxConfStopTime->setChecked(false);
        Ui()->m_checkBoxConfStartDelay->setChecked(true);
        Ui()->m_checkBoxConfStopDelay->setChecked(true);
        m_window->m_updatingControls = false;
        m_window->calls.clear();
    }

    QStringList Files(const QString &folder) const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        ::Clock::SetNow(kNow);
        UseLocalHomePage();
        m_window = std::make_unique<NotingWindow>();
        HoldTimers(m_window.get());
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        App()->m_settings.GMT = 0x0102;
        // Configure and Start/Stop lines are audited while a user is logged in.
        App()->m_userAdmin->m_loggedUser = 0;
        SetLoggerTemplateBuilder([](loggerStruct *, const QString &path, QString *) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(kTemplate) == kTemplate.size();
        });
    }
    void cleanup()
    {
        SetLoggerTemplateBuilder({});
        m_logger.reset();
        m_window.reset();
        m_volume.reset();
        m_volumes.reset();
        ::Clock::Reset();
    }

    // --- the tab's handlers, plugged and as a document ---

    void startOptions_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::newRow("plugged") << true;
        QTest::newRow("document") << false;
    }
    // "Auto Start Time" sets the start timer to now and bit 3; the other start
    // modes set their bits; the last start mode cannot be unticked.
    void startOptions()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Header().replace(24, 8, QByteArray(8, '\0'));
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(Header().mid(24, 8), Q4LcdMuImage::ClockBytes(kLocalNow));
        QVERIFY(U32(Header(), 8) & (1u << 3));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(U32(Header(), 8) & (1u << 10));
        Ui()->m_checkBoxConfStartDelay->click();
        QVERIFY(U32(Header(), 8) & (1u << 1));
        Ui()->m_checkBoxConfStartDelay->click();
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 1) | (1u << 3) | (1u << 10)), 1u << 10);
        // The start time stays as it was when its box is unticked.
        QCOMPARE(Header().mid(24, 8), Q4LcdMuImage::ClockBytes(kLocalNow));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(Ui()->m_checkBoxConfStartTemp->isChecked());
        // Exactly one stop mode: "Auto Stop Time" replaces "Recording Duration".
        Ui()->m_checkBoxConfStopTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 2) | (1u << 4)), 1u << 4);
    }

    void identity_data() { startOptions_data(); }
    // Serial (9 bytes), model and description into header and record; trips
    // into bytes 4-7; the statement of accuracy unticked clears word 118 bit 5.
    void identity()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setMaxLength(100);
        Ui()->m_lineEditConfDeviceSerial->setText(QStringLiteral("XJ9A12345678"));
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(Header().mid(181, 10), QByteArray("XJ9A12345\0", 10));
        QCOMPARE(Record().serialNumber, QStringLiteral("XJ9A12345"));
        QCOMPARE(Record().reportSerialNumber, QStringLiteral("XJ9A12345"));

        Ui()->m_lineEditConfDeviceName->setReadOnly(false);
        Ui()->m_lineEditConfDeviceName->setText(QStringLiteral("q4LcdMuEL"));
        emit Ui()->m_lineEditConfDeviceName->editingFinished();
        QCOMPARE(Header().mid(164, 17), QByteArray("q4LcdMuEL").leftJustified(17, '\0'));
        QCOMPARE(Record().modelName, QStringLiteral("q4LcdMuEL"));

        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("..Fr:eezer/2.."));
        QCOMPARE(Header().mid(198, 33), QByteArray("Freezer2").leftJustified(33, '\0'));
        QCOMPARE(Record().description, QStringLiteral("Freezer2"));

        Ui()->m_lineEditConfCurrentTrip->setText(QStringLiteral("3"));
        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(Ui()->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(Header().mid(4, 4), QByteArray("\x03\x00\xFF\xFF", 4));
        QCOMPARE(Record().currentTrip, 3);
        QCOMPARE(Record().maxTrip, 65535);

        Header()[118] = char(0xA0);
        Header()[119] = char(0x80);
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        Ui()->m_checkBoxConfStatementOfAccuracy->click();
        QCOMPARE(U16(Header(), 118), 0x8080);
    }

    void optionBoxes_data() { startOptions_data(); }
    // The option boxes re-encode the tab: manual restart (bit 28), stop button
    // (bit 29), "LCD always on" (LCD word bit 11 clear).
    void optionBoxes()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Ui()->m_checkBoxConfManualRestartEnable->setEnabled(true);
        Ui()->m_checkBoxConfManualRestartEnable->setChecked(false);
        Ui()->m_checkBoxConfManualRestartEnable->click();
        QVERIFY(U32(Header(), 8) & (1u << 28));
        Ui()->m_checkBoxConfStopButtonEnable->setChecked(true);
        Ui()->m_checkBoxConfStopButtonEnable->click();
        QCOMPARE(U32(Header(), 8) & (1u << 29), 0u);
        Ui()->m_checkBoxConfLcdAlwaysOn->setChecked(false);
        Ui()->m_checkBoxConfLcdAlwaysOn->click();
        QCOMPARE(U16(Header(), 148) & 0x0800, 0);
        Ui()->m_checkBoxConfLcdAlwaysOn->click();
        QCOMPARE(U16(Header(), 148) & 0x0800, 0x0800);
    }

    void password_data() { startOptions_data(); }
    // The password dialog's choice goes to the edit, the record and the field at
    // 231 (coded bytes and a zero).
    void password()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            dialog->findChild<QRadioButton *>(QStringLiteral("m_radioButtonPass"))->click();
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass1"))->setText(QStringLiteral("Kx9"));
            dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass2"))->setText(QStringLiteral("Kx9"));
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return int(QDialog::Accepted);
        });
        Ui()->m_pushButtonConfPassword->click();
        QCOMPARE(Record().password, QStringLiteral("Kx9"));
        const QByteArray coded = AppHelpers::EncodePassword(QStringLiteral("Kx9"));
        QCOMPARE(Header().mid(231, coded.size() + 1), coded + '\0');
    }

    // --- Start/Stop ---

    // A recording logger is stopped, a ready or stopped one started; the line
    // goes into CMD.TXT beside the memory file and the logger is read again at
    // the next tick.
    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("recording: stop") << 0x24000041u << QByteArray(".0E00\r\n");
        QTest::newRow("stopped: start") << 0x24000040u << QByteArray(".0E01\r\n");
        QTest::newRow("ready: start") << 0x24000020u << QByteArray(".0E01\r\n");
        QTest::newRow("external-probe model: start") << 0x24002000u << QByteArray(".0E01\r\n");
    }
    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, line);
        Plug(Bytes(Q4LcdMuImage::HumidityHeader({})).U32LE(8, status));
        App()->m_vxlOnce = 0;
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_logger->Poll();
        QCOMPARE(m_logger->commands, QList<QByteArray>{line});
        QCOMPARE(App()->m_vxlOnce, 1);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Start/Stop: XJ9A1234)")});
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // A document has no logger: nothing is asked, nothing is written beside its
    // file.
    void startStopOnADocument()
    {
        OpenDocument(Q4LcdMuImage::HumidityHeader({}));
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(false);
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Files(m_files.path()), QStringList{QStringLiteral("XJ9A1234.vxl")});
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Start/Stop: ")).isEmpty());
    }

    // --- the configure run's own steps ---

    // With the statement asked for over a valid calibration without user
    // offset, the calibration is cleared and set again before the writes; the
    // logger is read again five ticks after the read-back, whatever its outcome.
    void configureSteps_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("calls");
        const QStringList renewed{QStringLiteral("CalClr"), QStringLiteral("CalSet"),
                                  QStringLiteral("Audit(Configure: XJ9A1234)")};
        const QStringList plain{QStringLiteral("Audit(Configure: XJ9A1234)")};
        QTest::newRow("statement over a calibration") << true << 0x8080 << true << renewed;
        QTest::newRow("statement with a user offset") << true << 0x8090 << true << plain;
        QTest::newRow("statement without calibration") << true << 0x0080 << true << plain;
        QTest::newRow("no statement") << false << 0x8080 << true << plain;
        QTest::newRow("clock never answered") << false << 0x8080 << false
                                              << QStringList{QStringLiteral("Audit(Configure failed: XJ9A1234)")};
    }
    void configureSteps()
    {
        QFETCH(bool, statement);
        QFETCH(int, flags);
        QFETCH(bool, answer);
        QFETCH(QStringList, calls);
        Plug(Bytes(Q4LcdMuImage::HumidityHeader({})).U16LE(118, quint16(flags)), true);
        m_logger->answer = answer;
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(statement);
        App()->m_vxlCountdown = 0;
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->calls, calls);
        QCOMPARE(App()->m_vxlCountdown, 5);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(),
                 answer ? QStringLiteral("Ready, please disconnect logger: XJ9A1234")
                        : QStringLiteral("Verification Failed, Logger: XJ9A1234"));
        QCOMPARE(m_logger->commands, QList<QByteArray>{kClockLine});

        // The header as it went out: zone code, ready, nothing recorded, the
        // template's size, the light range.
        const QByteArray header = m_volume->Read(QStringLiteral("XJ9A1234.VXL")).left(1024);
        QCOMPARE(quint8(header.at(287)), quint8(0x02));
        QCOMPARE(U32(header, 8) & 0x00FF00E1u, 0x20u);
        QCOMPARE(U16(header, 64), 0);
        QCOMPARE(U32(header, 160), quint32(kTemplate.size()));
        QCOMPARE(U16(header, 600), 240);
        QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.PDF")), kTemplate);
    }

    // Verification switched off: no read-back, and no re-read is scheduled.
    void verificationOff()
    {
        Plug(Q4LcdMuImage::HumidityHeader({}), true);
        // Nothing reads the logger back: its answer would only overwrite the line.
        m_logger->answer = false;
        App()->m_settings.automtion |= 0x4000;
        App()->m_vxlCountdown = 0;
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XJ9A1234"));
        QCOMPARE(App()->m_vxlCountdown, 0);
        QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), kClockLine);
    }

    // Each row: what goes wrong, and at which progress step (-1: before the
    // run). The run ends red with its reason in the status bar; until the header
    // is on the volume the program keeps the header the logger holds, and a
    // volume that went away is not made again.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::newRow("memory file gone before the run") << "unplug" << -1;
        QTest::newRow("memory file gone at 25 %") << "unplug" << 25;
        QTest::newRow("volume gone at 25 %") << "volume" << 25;
        QTest::newRow("memory file gone at 50 %") << "unplug" << 50;
        QTest::newRow("volume gone at 50 %") << "volume" << 50;
        QTest::newRow("memory file gone at 75 %") << "unplug" << 75;
        QTest::newRow("volume gone at 75 %") << "volume" << 75;
        QTest::newRow("clock never answered") << "clock" << -1;
        QTest::newRow("read-only volume") << "readonly" << -1;
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        Plug(Q4LcdMuImage::HumidityHeader({2000, 4500, 2010, 4510}), true);
        const QByteArray headerDetected = Header();
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("XJ9A1234.VXL"));
        m_logger->answer = fault != QLatin1String("clock");
        const auto pull = [this, fault]() {
            if (fault == QLatin1String("volume"))
                m_volume->Unplug();
            else
                QVERIFY(m_volume->Remove(QStringLiteral("XJ9A1234.VXL")));
        };
        if (step < 0 && fault == QLatin1String("unplug"))
            pull();
        if (step >= 0)
            connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [step, pull](int value) {
                if (value == step)
                    pull();
            });
        // A volume mounted read-only: its folder and both files.
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (fault == QLatin1String("readonly")) {
            for (const QString &name : {QStringLiteral("XJ9A1234.VXL"), QStringLiteral("CMD.TXT"), QString()}) {
                readOnly.push_back(std::make_unique<ReadOnlyPath>(name.isEmpty() ? m_volume->Path()
                                                                                 : m_volume->FilePath(name)));
                if (!readOnly.back()->Holds())
                    QSKIP("this system cannot make a path read-only");
            }
        }
        m_window->ConfigureLogger(true);
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: XJ9A1234"));
        QVERIFY(m_window->m_progressBar->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        // The reason, after the failure text.
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(
            QStringLiteral("Verification Failed, Logger: XJ9A1234 (")));
        QVERIFY(m_window->statusBar()->currentMessage().size() > 40);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: XJ9A1234)")});
        QVERIFY(!App()->m_configureRunning);
        readOnly.clear();

        if (fault == QLatin1String("volume"))
            QVERIFY(!m_volume->IsPlugged());
        if (fault == QLatin1String("unplug"))
            QVERIFY(!m_volume->Exists(QStringLiteral("XJ9A1234.VXL")));
        if (step < 50 && fault != QLatin1String("clock")) {
            // Refused before anything reached the volume.
            if (m_volume->IsPlugged()) {
                QVERIFY(!m_volume->Exists(QStringLiteral("XJ9A1234.PDF")));
                QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), QByteArray());
            }
            QVERIFY(m_logger->commands.isEmpty());
            if (fault == QLatin1String("readonly"))
                QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.VXL")), memoryBefore);
        }
        if (fault == QLatin1String("clock"))
            QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), kClockLine);
        // Until the header is on the volume, the program keeps the logger's.
        if (step < 75 && fault != QLatin1String("clock"))
            QCOMPARE(Header(), headerDetected);
        // Only a verified run updates the record.
        QCOMPARE(Record().recordCount, 4);
    }

    // A document is no logger: Configure ends red before anything is drawn or
    // written, and is never audited as configured.
    void configureADocument()
    {
        OpenDocument(Q4LcdMuImage::HumidityHeader({}));
        const QByteArray before = Header();
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: XJ9A1234"));
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: XJ9A1234)")});
        QCOMPARE(Files(m_files.path()), QStringList{QStringLiteral("XJ9A1234.vxl")});
        QVERIFY(!QFile::exists(m_window->LoggerTemplatePath()));
        QCOMPARE(Header(), before);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuConfigure)
#include "tst_q4lcdmuconfigure.moc"
