// A q4LcdMu logger, plugged or a document, in the main window: the start
// options, identity, password, trip and statement edits of the configuration
// tab reaching header and record, the Start/Stop command, and the configure
// run's own steps (calibration taken again for a statement of accuracy, the
// re-read after the read-back), runs with the program's own template and
// field search, and the bad input a run can meet. Offsets are the header's
// documented byte positions, written out.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "configurebench.h"
#include "../loggers/q4lcdmuimage.h"
#include "admin/cuseradmin.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

    // A plugged logger, found by the tick, its tab filled and readied for runs
    // without questions (manual start, recording duration).
    void Plug(const QByteArray &image)
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(QStringLiteral("q4LcdMu")));
        QVERIFY(m_volume->Write(QStringLiteral("XJ9A1234.VXL"), image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), kNow);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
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
        Plug(Bytes(Q4LcdMuImage::HumidityHeader({})).U16LE(118, quint16(flags)));
        m_logger->answer = answer;
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(statement);
        App()->m_vxlCountdown = 0;
        const QByteArray drawn = ConfigureBench::ConfigureKeepingTemplate(m_window.get());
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
        QCOMPARE(U32(header, 160), quint32(drawn.size()));
        QCOMPARE(U16(header, 600), 240);
        QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.PDF")), drawn);
    }

    // The program's own template, drawn, located and written: the volume PDF is
    // the template; every labelled field of the header's tables points at the
    // "xx" of a placeholder after its label with the placeholder's own width, the
    // graph marks at their marks. Tables: page 1 at 310, page 2 at 672; the
    // template's size at 160. A light logger's light curve is described by the
    // page 2 curve entries and drawn before the sample curve.
    void configuredWithTheProgramsTemplate_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("light");
        QTest::newRow("temperature, one page") << QByteArray(Q4LcdMuImage::Header()) << 1 << false;
        QTest::newRow("temperature and humidity, two pages")
            << QByteArray(Q4LcdMuImage::HumidityHeader({})) << 2 << false;
        QTest::newRow("temperature and light, one page")
            << QByteArray(Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMuL"), 0x29000040).I16LE(598, 0).I16LE(600, 240))
            << 1 << true;
    }
    void configuredWithTheProgramsTemplate()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, pages);
        QFETCH(bool, light);
        Plug(image);
        m_window->ConfigureLogger(false);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XJ9A1234"));
        QFile kept(m_window->LoggerTemplatePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray pdf = m_volume->Read(QStringLiteral("XJ9A1234.PDF"));
        QCOMPARE(pdf, kept.readAll());
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() < 65536);
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), pages);
        const QByteArray header = m_volume->Read(QStringLiteral("XJ9A1234.VXL")).left(1024);
        QCOMPARE(U32(header, 160), quint32(pdf.size()));
        QCOMPARE(m_logger->commands, QList<QByteArray>{kClockLine});
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure: XJ9A1234)")});
        // Record offsets of the labelled fields: position, length.
        const QList<std::tuple<QByteArray, int, int>> fields = {
            {"Total Records:", 18, 168}, {"Battery:", 20, 169}, {"Started by:", 22, 170}, {"Stopped by:", 24, 171},
            {"EH:", 26, 172}, {"H:", 28, 173}, {"L:", 30, 174}, {"EL:", 32, 175}, {"Active Bookmarks:", 42, 180},
            {"Trip Duration:", 44, 181}, {"Time within Spec:", 46, 182}, {"Started Time:", 48, 183},
            {"Stopped Time:", 50, 184}, {"Memory Used:", 52, 185}, {"Status:", 156, 197},
            {"File Created at:", 158, 198}, {"Trip Number:", 160, 199}};
        // A curve's start: "x y m" then "x y l", the point at the entry.
        const QRegularExpression curveStart(QStringLiteral("^\\d+ \\d+ m\\n\\d+ \\d+ l\\n"));
        const auto curveAt = [&](int table, int plotHeight) {
            const int start = U16(header, table);
            QVERIFY(curveStart.match(QString::fromLatin1(pdf.mid(start - 4, 40))).hasMatch());
            QCOMPARE(pdf.at(U16(header, table + 2) + 4), 'S');
            QCOMPARE(U16(header, table + 8), plotHeight);
        };
        QList<int> tables{310};
        if (pages == 2)
            tables << 672;
        for (int table : tables) {
            QList<std::tuple<QByteArray, int, int>> page = fields;
            const bool first = table == 310;
            page << std::make_tuple(QByteArray(first ? "Maximum Temperature:" : "Maximum Humidity:"), 34, 176)
                 << std::make_tuple(QByteArray(first ? "Minimum Temperature:" : "Minimum Humidity:"), 36, 177)
                 << std::make_tuple(QByteArray(first ? "Average Temperature:" : "Average Humidity:"), 38, 178);
            if (first)
                page << std::make_tuple(QByteArray("Mean Kinetic Temp:"), 40, 179);
            for (const auto &[label, at, lengthAt] : page) {
                const int position = U16(header, table + at);
                const int length = quint8(header.at(table + lengthAt));
                const QByteArray field = pdf.mid(position, length);
                QVERIFY2(field.startsWith("xx"), label.constData());
                // "xx", blanks or zeros, then the placeholder's own width.
                QVERIFY2(field.mid(2).trimmed().toInt() == length, label.constData());
                QCOMPARE(pdf.at(position + length), ')');
                QVERIFY2(pdf.lastIndexOf(label, position) >= 0, label.constData());
            }
            for (int k = 0; k <= 0xC; ++k) {
                const QByteArray digit = QByteArray::number(k, 16).toUpper();
                QCOMPARE(pdf.mid(U16(header, table + 54 + 2 * k), 3), "GD" + digit);
                QCOMPARE(pdf.mid(U16(header, table + 80 + 2 * k), 3), "GT" + digit);
                if (first || k <= 0xA)
                    QCOMPARE(pdf.mid(U16(header, table + 106 + 2 * k), 3), "GY" + digit);
            }
            QCOMPARE(quint8(header.at(table + 186)), quint8(8));
            QCOMPARE(quint8(header.at(table + 187)), quint8(8));
            QCOMPARE(quint8(header.at(table + 188)), quint8(3));
            QCOMPARE(pdf.mid(U16(header, table + 136), quint8(header.at(table + 190))), QByteArray("HMax.000011"));
            QCOMPARE(pdf.mid(U16(header, table + 138), quint8(header.at(table + 191))), QByteArray("HRange......00017"));
            QCOMPARE(pdf.mid(U16(header, table + 152), quint8(header.at(table + 195))), QByteArray("ALR05"));
            for (int k = 0; k < 6; ++k) {
                const int at = k < 5 ? 142 + 2 * k : 154;
                const int length = quint8(header.at(table + (k < 5 ? 194 : 196)));
                QCOMPARE(pdf.mid(U16(header, table + at), length), "0.99 0.99 0.99" + QByteArray::number(k + 1) + " rg");
            }
            curveAt(table, first ? 312 : 310);
            QCOMPARE(U16(header, table + 134), 60);
            QCOMPARE(quint8(header.at(table + 193)), quint8(10));
        }
        if (light) {
            // The light curve first, on the one page, with the humidity page's height.
            curveAt(672, 310);
            QVERIFY(U16(header, 672) < U16(header, 310));
        }
        if (pages == 2)
            QVERIFY(U16(header, 310) < U16(header, 672));
    }

    // Verification switched off: no read-back, and no re-read is scheduled.
    void verificationOff()
    {
        Plug(Q4LcdMuImage::HumidityHeader({}));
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
    void failures_data() { ConfigureBench::AddFaultRows(); }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        Plug(Q4LcdMuImage::HumidityHeader({2000, 4500, 2010, 4510}));
        const QByteArray headerDetected = Header();
        const QString memory = QStringLiteral("XJ9A1234.VXL");
        const QByteArray memoryBefore = m_volume->Read(memory);
        ConfigureBench::Fault laid(fault, step, m_volume.get(), memory, m_window->m_progressBar, m_logger.get());
        if (!laid.Arm())
            QSKIP("this system cannot make a path read-only");
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: XJ9A1234"));
        QVERIFY(m_window->m_progressBar->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        // The reason, after the failure text.
        QVERIFY(m_window->statusBar()->currentMessage().startsWith(
            QStringLiteral("Verification Failed, Logger: XJ9A1234 (")));
        QVERIFY(m_window->statusBar()->currentMessage().size() > 40);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: XJ9A1234)")});
        QVERIFY(!App()->m_configureRunning);
        laid.CheckVolume(QStringLiteral("XJ9A1234.PDF"), memoryBefore, m_logger->commands, kClockLine);
        if (laid.KeepsDetectedHeader())
            QCOMPARE(Header(), headerDetected);
        // Only a verified run updates the record.
        QCOMPARE(Record().recordCount, 4);
    }

    // Descriptions holding what the field search looks for, or a hostile
    // one: a run either programs the logger with a table that points at the
    // template's own fields, or ends red with its reason and nothing on the
    // volume.
    void badInput_data()
    {
        ConfigureBench::AddDescriptionRows([](const QByteArray &description, bool humidity) {
            Bytes b = humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header();
            return QByteArray(b.Raw(198, description.leftJustified(33, '\0', true)));
        });
    }
    void badInput()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, configured);
        QFETCH(QString, reason);
        Plug(image);
        const QString serial = Record().reportSerialNumber;
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("XJ9A1234.VXL"));
        m_window->ConfigureLogger(true);
        if (configured) {
            QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + serial);
            const QByteArray pdf = m_volume->Read(QStringLiteral("XJ9A1234.PDF"));
            const QByteArray header = m_volume->Read(QStringLiteral("XJ9A1234.VXL")).left(1024);
            // The description is drawn after the labels: every labelled field
            // points at a placeholder of the template, none at the description's.
            const int described = ConfigureBench::DescriptionAt(pdf, image, 198);
            QVERIFY(described > 0);
            QCOMPARE(pdf.mid(U16(header, 328), quint8(header.at(478))), QByteArray("xx005"));
            for (int at = 328; at <= 362; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            for (int at = 466; at <= 470; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            return;
        }
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: ") + serial);
        QVERIFY(m_window->m_progressBar->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        QVERIFY(m_window->statusBar()->currentMessage().contains(reason));
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), QStringLiteral("XJ9A1234.VXL")}));
        QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.VXL")), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());
        QVERIFY(!App()->m_configureRunning);
    }

    // An erased logger (everything 0xFF but marker and family: texts without
    // their NUL, clocks without a date, humidity and light, measuring range -1
    // to -1, interval 0, 200 bookmarks, and the 65,535 records it claims): the
    // tab shows a sampling rate of 0, and a configure refuses it, red with its
    // reason, nothing on the volume; once the user sets a rate the tab's values
    // replace the erased ones and a sound header goes out with its template.
    void erasedLogger()
    {
        Bytes erased = Q4LcdMuImage::HumidityHeader({});
        erased.Fill(4, 1020, char(0xFF)).Append(QByteArray(2 * 65535, char(0xFF)));
        erased.U32LE(12, 0).I16LE(74, -1).I16LE(76, -1).U8(291, 200);
        Plug(erased);
        const QString serial = Record().reportSerialNumber;
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("XJ9A1234.VXL"));
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: ") + serial);
        QVERIFY(m_window->statusBar()->currentMessage().contains(QLatin1String("The sampling rate is 0")));
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), QStringLiteral("XJ9A1234.VXL")}));
        QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.VXL")), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());

        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(300));
        const QByteArray kept = ConfigureBench::ConfigureKeepingTemplate(m_window.get());
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + serial);
        const QByteArray header = m_volume->Read(QStringLiteral("XJ9A1234.VXL")).left(1024);
        QCOMPARE(quint8(header.at(0)), quint8(0xAA));
        QCOMPARE(quint8(header.at(1)), quint8(0x12));
        QCOMPARE(U32(header, 12), quint32(300));
        QCOMPARE(U16(header, 64), quint16(0));        // no records
        QCOMPARE(quint8(header.at(291)), quint8(0));  // no bookmarks
        QVERIFY(U32(header, 8) & (1u << 5));          // ready
        const QByteArray pdf = m_volume->Read(QStringLiteral("XJ9A1234.PDF"));
        QCOMPARE(pdf, kept);
        QCOMPARE(U32(header, 160), quint32(pdf.size()));
        QCOMPARE(pdf.mid(U16(header, 328), quint8(header.at(478))), QByteArray("xx005"));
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
