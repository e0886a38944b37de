// A q4Mu logger, plugged or a document, in the main window: the start options,
// identity, links, password, trip, option and statement edits of the
// configuration tab reaching header and record, the interval's lower bound, the
// Start/Stop command, Configure of a plugged logger (green with the program's
// template; red on a vanished memory file or volume, a read-only volume, a
// silent clock, a description holding search keys, an erased header) and on a
// document. Offsets are the header's documented byte positions, written out.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "configurebench.h"
#include "../loggers/q4muimage.h"
#include "../reports/templatecheck.h"
#include "admin/cuseradmin.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace WindowFixture;

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC);
const QDateTime kLocalNow(QDate(2026, 12, 12), QTime(13, 0, 0));  // Berlin
const QString kSerial = QStringLiteral("4M123456");
const QString kMemory = QStringLiteral("LOG00001.VXL");
const QString kPdf = QStringLiteral("LOG00001.PDF");
const QByteArray kClockLine = ".310D0000060C0C1A\r\n";

// The window with the audit lines noted.
class NotingWindow : public MainWindow
{
public:
    QStringList calls;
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

Bytes HumidityHeader()
{
    return Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH");
}

}  // namespace

class TestQ4MuConfigure : public QObject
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

    // A plugged logger, found by the tick, its tab filled and readied.
    void Plug(const QByteArray &image)
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(QStringLiteral("q4Mu")));
        QVERIFY(m_volume->Write(kMemory, image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), kNow);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QVERIFY(Record().connected);
        Ready();
    }

    // A q4Mu data file opened as a document.
    void OpenDocument(const QByteArray &image)
    {
        Cq4Mu writer(nullptr);
        Q4MuImage::Load(&writer, image);
        const QString path = m_files.filePath(QStringLiteral("4M123456.vxl"));
        QVERIFY(writer.SaveLoggerFile(path));
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        QVERIFY(!Record().connected);
        Ready();
    }

    void Open(bool plugged, const QByteArray &image = HumidityHeader())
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


    // The PDF bytes pass qpdf's check.
    static bool TemplateCheckClean(const QByteArray &pdf)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("check.pdf"));
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pdf) == pdf.size()
               && (file.close(), TemplateCheck::QpdfClean(path));
    }

    // The run ended red with its reason after the failure text, audited as
    // failed, and is over.
    void CheckRed(const QString &reason = QString())
    {
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: ") + kSerial);
        QVERIFY(m_window->m_progressBar->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        const QString message = m_window->statusBar()->currentMessage();
        QVERIFY2(message.startsWith(QStringLiteral("Verification Failed, Logger: ") + kSerial + QStringLiteral(" (")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: ") + kSerial + ')'});
        QVERIFY(!App()->m_configureRunning);
    }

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
    // modes set their bits; the last start mode cannot be unticked; one stop mode.
    void startOptions()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Header().replace(24, 8, QByteArray(8, '\0'));
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(Header().mid(24, 8), Q4MuImage::ClockBytes(kLocalNow));
        QVERIFY(U32(Header(), 8) & (1u << 3));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(U32(Header(), 8) & (1u << 10));
        Ui()->m_checkBoxConfStartDelay->click();
        QVERIFY(U32(Header(), 8) & (1u << 1));
        Ui()->m_checkBoxConfStartDelay->click();
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 1) | (1u << 3) | (1u << 10)), 1u << 10);
        QCOMPARE(Header().mid(24, 8), Q4MuImage::ClockBytes(kLocalNow));
        Ui()->m_checkBoxConfStartTemp->click();
        QVERIFY(Ui()->m_checkBoxConfStartTemp->isChecked());
        Ui()->m_checkBoxConfStopTime->click();
        QCOMPARE(U32(Header(), 8) & ((1u << 2) | (1u << 4)), 1u << 4);
    }

    void identity_data() { startOptions_data(); }
    // Serial (16 bytes), model and description into header and record, the
    // serial's links refreshed; trips into bytes 4-7; the statement of accuracy
    // unticked clears word 118 bit 5.
    void identity()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setMaxLength(100);
        Ui()->m_lineEditConfDeviceSerial->setText(QStringLiteral("4M9A1234567890ABCD"));
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(Header().mid(261, 17), QByteArray("4M9A1234567890AB\0", 17));
        QCOMPARE(Record().serialNumber, QStringLiteral("4M9A1234567890AB"));
        QCOMPARE(Record().reportSerialNumber, QStringLiteral("4M9A1234567890AB"));
        QVERIFY(Ui()->m_labelQualityReport->text().contains(
            QLatin1String("/Vexlo/2019/QualityReport_4M9A1234567890AB.pdf\">Quality Report</a>")));
        QVERIFY(Ui()->m_labelCalCert->text().contains(
            QLatin1String("/Vexlo/2019/VexloStatementOfAccuracy_4M9A1234567890AB.pdf\">Statement of Accuracy</a>")));

        Ui()->m_lineEditConfDeviceName->setReadOnly(false);
        Ui()->m_lineEditConfDeviceName->setText(QStringLiteral("q4MuHT"));
        emit Ui()->m_lineEditConfDeviceName->editingFinished();
        QCOMPARE(Header().mid(244, 17), QByteArray("q4MuHT").leftJustified(17, '\0'));
        QCOMPARE(Record().modelName, QStringLiteral("q4MuHT"));

        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("..Fr:eezer/2.."));
        QCOMPARE(Header().mid(278, 33), QByteArray("Freezer2").leftJustified(33, '\0'));
        QCOMPARE(Record().description, QStringLiteral("Freezer2"));

        Ui()->m_lineEditConfCurrentTrip->setText(QStringLiteral("3"));
        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(Header().mid(4, 4), QByteArray("\x03\x00\xFF\xFF", 4));
        QCOMPARE(Record().currentTrip, 3);
        QCOMPARE(Record().maxTrip, 65535);

        Header()[118] = char(0xA0);
        Header()[119] = char(0x80);
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        Ui()->m_checkBoxConfStatementOfAccuracy->click();
        QCOMPARE(U16(Header(), 118) & 0x0020, 0);
    }

    void optionBoxes_data() { startOptions_data(); }
    // The option boxes re-encode the tab: manual restart (bit 13), stop button
    // (bit 29), manual reset of alarms (bit 15).
    void optionBoxes()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        const struct {
            QCheckBox *box;
            quint32 bit;
        } boxes[] = {{Ui()->m_checkBoxConfManualRestartEnable, 1u << 13},
                     {Ui()->m_checkBoxConfStopButtonEnable, 1u << 29},
                     {Ui()->m_checkBoxConfManualResetAlarms, 1u << 15}};
        for (const auto &row : boxes) {
            row.box->setEnabled(true);
            row.box->setVisible(true);
            row.box->setChecked(false);
            row.box->click();
            QVERIFY2(U32(Header(), 8) & row.bit, qPrintable(row.box->objectName()));
            row.box->click();
            QVERIFY2(!(U32(Header(), 8) & row.bit), qPrintable(row.box->objectName()));
        }
    }

    void password_data() { startOptions_data(); }
    // The password dialog's choice goes to the edit, the record and the field at
    // 311 (coded bytes and a zero).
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
        QCOMPARE(Header().mid(311, coded.size() + 1), coded + '\0');
    }

    // The interval editor's lower bound: 60 s, any interval for the HT models.
    void interval_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("seconds");
        QTest::newRow("q4MuH") << QByteArray("q4MuH") << 60;
        QTest::newRow("q4MuHT") << QByteArray("q4MuHT") << 30;
    }
    void interval()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, seconds);
        Plug(Q4MuImage::Header({}, Q4MuImage::OneChannel, model));
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(30));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()), seconds);
    }

    // Load Template through the window: a q4Mu data file's configuration goes
    // into the header (interval at 12, HH limit at 86) while the logger keeps its
    // serial and records; a damaged one is named in a warning and changes nothing.
    void loadTemplate_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("whole template") << 0 << true;
        QTest::newRow("shorter than its header") << 700 << false;
        QTest::newRow("fewer records than it says") << 1026 << false;
    }
    void loadTemplate()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        Plug(HumidityHeader());
        QByteArray tpl = Bytes(Q4MuImage::Header({1, 2}, Q4MuImage::TwoChannels, "q4MuH"))
                             .U32LE(12, 600)
                             .U16LE(86, 1234)
                             .Text(261, "4M000777", 17);
        if (length > 0)
            tpl.truncate(length);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("template.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tpl);
        file.close();
        const QByteArray before = Header();
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        if (taken) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QCOMPARE(U32(Header(), 12), 600u);
            QCOMPARE(U16(Header(), 86), 1234);
            QCOMPARE(Header().mid(261, 9), QByteArray("4M123456\0", 9));
            QCOMPARE(Record().samplingInterval, 600u);
        } else {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QCOMPARE(Header(), before);
        }
    }

    // --- Start/Stop ---

    // A recording logger is stopped, a ready or stopped one started; the line
    // goes into CMD.TXT beside the memory file and is audited.
    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("recording: stop") << (Q4MuImage::TwoChannels | 0x1u) << QByteArray(".0E00\r\n");
        QTest::newRow("stopped: start") << (Q4MuImage::TwoChannels | 0x40u) << QByteArray(".0E01\r\n");
        QTest::newRow("ready: start") << (Q4MuImage::TwoChannels | 0x20u) << QByteArray(".0E01\r\n");
    }
    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, line);
        Plug(Bytes(HumidityHeader()).U32LE(8, status));
        App()->m_vxlOnce = 0;
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_logger->Poll();
        QCOMPARE(m_logger->commands, QList<QByteArray>{line});
        QCOMPARE(App()->m_vxlOnce, 1);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Start/Stop: ") + kSerial + ')'});
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // A document has no logger: nothing is asked, nothing is written beside its
    // file.
    void startStopOnADocument()
    {
        OpenDocument(Bytes(HumidityHeader()).U32LE(8, Q4MuImage::TwoChannels | 0x40u));
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(false);
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Files(m_files.path()), QStringList{QStringLiteral("4M123456.vxl")});
        QVERIFY(m_window->calls.filter(QStringLiteral("Audit(Start/Stop: ")).isEmpty());
    }

    // --- what goes wrong during a configure ---

    // Each row: what goes wrong, and at which progress step (-1: before the
    // run). The run ends red with its reason in the status bar; until the header
    // is on the volume the program keeps the header the logger holds, nothing is
    // created beside a memory file that went away, and a volume that went away
    // is not made again.
    void failures_data() { ConfigureBench::AddFaultRows(); }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        Plug(Q4MuImage::Header({2000, 4500, 2010, 4510}, Q4MuImage::TwoChannels, "q4MuH"));
        const QByteArray headerDetected = Header();
        const int recordsDetected = Record().recordCount;
        const QByteArray memoryBefore = m_volume->Read(kMemory);
        ConfigureBench::Fault laid(fault, step, m_volume.get(), kMemory, m_window->m_progressBar, m_logger.get());
        if (!laid.Arm())
            QSKIP("this system cannot make a path read-only");
        m_window->ConfigureLogger(true);
        CheckRed();
        laid.CheckVolume(kPdf, memoryBefore, m_logger->commands, kClockLine);
        if (laid.KeepsDetectedHeader())
            QCOMPARE(Header(), headerDetected);
        // Only a verified run updates the record.
        QCOMPARE(Record().recordCount, recordsDetected);
    }

    // A description holding what the field search looks for, or a hostile
    // one: the run either programs the logger with tables that point at the
    // template's own fields, or ends red with its reason and nothing on the
    // volume.
    void badInput_data()
    {
        ConfigureBench::AddDescriptionRows([](const QByteArray &description, bool humidity) {
            Bytes b = humidity ? HumidityHeader() : Q4MuImage::Header();
            return QByteArray(b.Raw(278, description.leftJustified(33, '\0', true)));
        });
    }
    void badInput()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, configured);
        QFETCH(QString, reason);
        Plug(image);
        const QByteArray memoryBefore = m_volume->Read(kMemory);
        m_window->ConfigureLogger(true);
        if (configured) {
            QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + kSerial);
            const QByteArray pdf = m_volume->Read(kPdf);
            QVERIFY(TemplateCheckClean(pdf));
            const QByteArray header = m_volume->Read(kMemory).left(784);
            // The description is drawn after the labels: every labelled field
            // points at a placeholder of the template, none into the description.
            const int described = ConfigureBench::DescriptionAt(pdf, image, 278);
            QVERIFY(described > 0);
            QCOMPARE(pdf.mid(U16(header, 352 + 18), quint8(header.at(352 + 168))), QByteArray("xx005"));
            for (int at = 352 + 18; at <= 352 + 52; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            for (int at = 352 + 156; at <= 352 + 160; at += 2)
                QVERIFY(U16(header, at) < described || U16(header, at) > described + 50);
            return;
        }
        CheckRed(reason);
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), kMemory}));
        QCOMPARE(m_volume->Read(kMemory), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());
    }

    // An erased logger (everything 0xFF but marker and family: texts without
    // their NUL, clocks without a date, measuring range -1 to -1, interval 0,
    // 200 bookmarks, and the 65,535 records it claims): a configure refuses
    // it, red with its reason, nothing on the volume; once the user sets a rate
    // the tab's values replace the erased ones and a sound header goes out with
    // its template.
    void erasedLogger()
    {
        Bytes erased = HumidityHeader();
        erased.Fill(4, 780, char(0xFF)).Append(QByteArray(2 * 65535, char(0xFF)));
        erased.U32LE(12, 0).I16LE(74, -1).I16LE(76, -1).U8(333, 200);
        Plug(erased);
        const QString serial = Record().reportSerialNumber;
        const QByteArray memoryBefore = m_volume->Read(kMemory);
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: ") + serial);
        QVERIFY(m_window->statusBar()->currentMessage().contains(QLatin1String("The sampling rate is 0")));
        QCOMPARE(Files(m_volume->Path()), (QStringList{QStringLiteral("CMD.TXT"), kMemory}));
        QCOMPARE(m_volume->Read(kMemory), memoryBefore);
        QVERIFY(m_logger->commands.isEmpty());

        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(300));
        const QByteArray kept = ConfigureBench::ConfigureKeepingTemplate(m_window.get());
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + serial);
        const QByteArray header = m_volume->Read(kMemory).left(784);
        QCOMPARE(quint8(header.at(0)), quint8(0xAA));
        QCOMPARE(quint8(header.at(1)), quint8(0x10));
        QCOMPARE(U32(header, 12), quint32(300));
        QCOMPARE(U16(header, 64), 0);                 // no records
        QCOMPARE(quint8(header.at(333)), quint8(0));  // no bookmarks
        const QByteArray pdf = m_volume->Read(kPdf);
        QCOMPARE(pdf, kept);
        QCOMPARE(U32(header, 240), quint32(pdf.size()));
        QVERIFY(TemplateCheckClean(pdf));
    }

    // Configure of a plugged logger with the program's own template: green, the
    // volume's PDF is the template as drawn, its size and every field position
    // in the header point into it, the clock line in CMD.TXT, one audit line.
    void configuredWithTheProgramsTemplate_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("pages");
        QTest::newRow("temperature, one page") << QByteArray(Q4MuImage::Header()) << 1;
        QTest::newRow("temperature and humidity, two pages") << QByteArray(HumidityHeader()) << 2;
        QTest::newRow("high temperature with its second probe, two pages")
            << QByteArray(Q4MuImage::Header({}, Q4MuImage::OneChannel, "q4HT").U16LE(68, 4).U16LE(148, 4)) << 2;
    }
    void configuredWithTheProgramsTemplate()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, pages);
        Plug(image);
        m_window->ConfigureLogger(false);
        QVERIFY2(m_window->m_progressBar->format() == QStringLiteral("Ready, please disconnect logger: ") + kSerial,
                 qPrintable(m_window->m_progressBar->format() + QStringLiteral(" / ")
                            + m_window->statusBar()->currentMessage()));
        QFile kept(m_window->LoggerTemplatePath());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray pdf = m_volume->Read(QStringLiteral("LOG00001.PDF"));
        QCOMPARE(pdf, kept.readAll());
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() < 65536);
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), pages);
        const QByteArray header = m_volume->Read(kMemory).left(784);
        // The template's size at 240; the first entry of each page's table
        // (bytes 352 and 554) the start of that page's curve: "x y m", "x y l".
        QCOMPARE(U32(header, 240), quint32(pdf.size()));
        QList<int> tables{352};
        if (pages == 2)
            tables << 554;
        for (int table : tables) {
            const int position = U16(header, table);
            QVERIFY(position > 4 && position < pdf.size());
            const QRegularExpression curveStart(QStringLiteral("^\\d+ \\d+ m\\n\\d+ \\d+ l\\n"));
            QVERIFY2(curveStart.match(QString::fromLatin1(pdf.mid(position - 4, 40))).hasMatch(),
                     pdf.mid(position - 4, 40).constData());
        }
        QCOMPARE(m_logger->commands, QList<QByteArray>{kClockLine});
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure: ") + kSerial + ')'});

        // Both field tables as written are what the independent search of the
        // volume's PDF gives, with the graph keys the template was drawn with.
        const auto *driver = dynamic_cast<const Cq4Mu *>(Record().m_driver.get());
        QVERIFY(driver);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("volume.pdf"));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(pdf) == pdf.size());
        written.close();
        QString error;
        const QByteArray table = TemplateCheck::Q4MuTables(
            copy, header, {},
            {driver->pdfGraphBegining, driver->pdfGraphBar, driver->pdfGraphSquare, driver->pdfGraphBegining2,
             driver->pdfGraphBar2, driver->pdfGraphSquare2},
            false, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(table.toHex(), header.mid(352, 404).toHex());
    }

    // A document is no logger: Configure ends red before anything is drawn or
    // written, and is never audited as configured.
    void configureADocument()
    {
        OpenDocument(HumidityHeader());
        const QByteArray before = Header();
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Verification Failed, Logger: ") + kSerial);
        QCOMPARE(m_window->calls, QStringList{QStringLiteral("Audit(Configure failed: ") + kSerial + ')'});
        QCOMPARE(Files(m_files.path()), QStringList{QStringLiteral("4M123456.vxl")});
        QVERIFY(!QFile::exists(m_window->LoggerTemplatePath()));
        QCOMPARE(Header(), before);
    }
};

VEXLO_TEST_MAIN(TestQ4MuConfigure)
#include "tst_q4muconfigure.moc"
