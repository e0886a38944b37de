// Configuring a uTote on a fake volume: block, template and commands written in
// the logger's order, each write read back; the green and red end states, the
// audit lines and the bad inputs that must end red with nothing created.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"
#include "kit/readonlypath.h"

#include "../loggers/utotetemplate.h"
#include "platform/clock.h"
#include "ui/configuretemplate.h"

#include <QLabel>
#include <QProgressBar>

using namespace WindowFixture;
using namespace UToteTemplate;

namespace {

const QDateTime kNow(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::LocalTime);

int U16(const QByteArray &b, int at)
{
    return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8);
}
quint32 U32(const QByteArray &b, int at)
{
    return quint32(U16(b, at)) | (quint32(U16(b, at + 2)) << 16);
}

// The detected logger's driver, with every volume step it takes written down and
// a hook between the block and the template.
class RecordingUTote : public CuTote
{
public:
    using CuTote::CuTote;
    QStringList steps;
    std::function<void()> afterBlock;

    bool Save2Logger(const QString &memoryPath) override
    {
        steps << QStringLiteral("block");
        const bool ok = CuTote::Save2Logger(memoryPath);
        if (afterBlock)
            afterBlock();
        return ok;
    }
    bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath) override
    {
        steps << QStringLiteral("pdf");
        return CuTote::SaveTemplate2Logger(pdf, memoryPath);
    }
    bool SaveCmd2Logger(const QString &cmdPath, const QString &text) override
    {
        steps << (text.startsWith(QLatin1String(".31")) ? QStringLiteral("clock") : text.trimmed());
        return CuTote::SaveCmd2Logger(cmdPath, text);
    }
};

}  // namespace

class TestUToteConfigure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<FakeVolume> m_volume;
    std::shared_ptr<RecordingUTote> m_driver;

    QProgressBar *Bar() const { return m_window->m_progressBar; }
    CMainApp *App() const { return m_window->m_mainApp; }

    void MakeWindowAndVolume(bool withUsers)
    {
        if (!withUsers)
            TestKit::StartAfresh();  // no user administration left from an earlier test
        m_window = withUsers ? UaWindow::WindowWithUsers() : MakeWindow();
        QVERIFY(m_window);
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.GMT = 0x0154;
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(QStringLiteral("jCase")));
    }

    // The logger plugged in and detected, its driver replaced by the recording one.
    void Detect(const QByteArray &memory = UToteImage::Memory(UToteImage::Internal({2000, 2100})),
                bool systemFolder = true)
    {
        QVERIFY(m_volume->Write(QStringLiteral("LOG.VXL"), memory));
        if (systemFolder) {
            QVERIFY(QDir().mkpath(m_volume->FilePath(QStringLiteral("SYSTEM"))));
            QVERIFY(m_volume->Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
        }
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        loggerStruct &logger = App()->m_loggers[0];
        m_driver = std::make_shared<RecordingUTote>(App());
        m_driver->m_memoryPath = logger.m_driver->m_memoryPath;
        QVERIFY(m_driver->LoadFromLogger(m_driver->m_memoryPath));
        CLoggerDriver::Attach(&logger, m_driver);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        ui->m_checkBoxConfStartDelay->setChecked(true);
        ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Truck 4"));
    }

    QLabel *Failure() const { return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure")); }

    // The uTote is not read back: a failed run failed before any verification.
    void ExpectRed(const QString &serial)
    {
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), QStringLiteral("Configuration Failed, Logger: ") + serial);
        QVERIFY(Bar()->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        QVERIFY(Failure());
        const QString reason = Failure()->text();
        QVERIFY2(reason.startsWith(QLatin1String("Configuration failed: ")) && reason.size() > 22, qPrintable(reason));
        for (int i = 0; i < 6; ++i)
            m_window->ManageStatusProgressBar(false);
        QCOMPARE(Bar()->format(), QStringLiteral("Configuration Failed, Logger: ") + serial);
        // The reason stays until the next action.
        QVERIFY(!Failure()->isHidden());
        QCOMPARE(Failure()->text(), reason);
        QVERIFY(!App()->m_configureRunning);
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        ::Clock::SetNow(kNow);
        SetLoggerTemplateBuilder([](loggerStruct *logger, QByteArray *pdf, QString *) {
            SetSnippets(logger->m_uTote);
            *pdf = Template{}.Build();
            return true;
        });
    }
    void cleanup()
    {
        SetLoggerTemplateBuilder({});
        m_driver.reset();
        m_window.reset();
        m_volume.reset();
        m_volumes.reset();
        ::Clock::Reset();
    }

    void configuredGreen()
    {
        MakeWindowAndVolume(false);
        Detect();
        App()->m_settings.flagRawData = true;
        App()->m_settings.flagExtBrute = true;
        App()->m_settings.csvSepIndex = 2;
        const QByteArray records = m_volume->Read(QStringLiteral("LOG.VXL")).mid(1024);
        m_window->ConfigureLogger(false);

        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: UT123456"));
        QVERIFY(!Bar()->styleSheet().contains(QLatin1String("200,0,0")));
        QVERIFY(!App()->m_configureRunning);
        // Clock, block first, template, then the two closing commands.
        QCOMPARE(m_driver->steps, QStringList({"clock", "block", "pdf", ".0C", ".0B00"}));
        const QByteArray clock = "CMD.TXT" + LoggerClock::SetClockCommand(kNow).toLatin1();
        QCOMPARE(m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT")), "CMD.TXT.0B00\r\n" + clock.mid(14));
        // The template goes even when the caller would keep it.
        QVERIFY(m_window->LoggerTemplate().isEmpty());

        const QByteArray pdf = m_volume->Read(QStringLiteral("LOG.PDF"));
        QCOMPARE(pdf, Template{}.Build());
        const QByteArray memory = m_volume->Read(QStringLiteral("LOG.VXL"));
        QCOMPARE(memory.mid(796, 228), QByteArray(228, char(0xFF)));
        QCOMPARE(memory.mid(1024), records);  // the records stay until the logger starts anew
        const QByteArray block = memory.left(796);
        QCOMPARE(quint8(block.at(567)), quint8(0x54));          // time-zone code of the clock (New York)
        QCOMPARE(U32(block, 8) & 0x1F0000E1u, 0x01000020u);    // ready, internal sensor, not running
        QCOMPARE(U16(block, 64), 0);                           // no records
        QCOMPARE(quint8(block.at(571)), quint8(0));            // no bookmarks
        QCOMPARE(U16(block, 118) & 0xC000, 0x4000);            // raw data: no calibration; brute
        QCOMPARE(quint8(block.at(439)), quint8(','));
        QCOMPARE(block.mid(478, 8), QByteArray("Truck 4\0", 8));
        QCOMPARE(U32(block, 440), quint32(pdf.size()));
        // The field table points into the PDF on the volume.
        const int serialField = U16(block, 756);
        QCOMPARE(serialField, int(pdf.indexOf("xx", pdf.indexOf("(Sensor Serial:)"))));
        QCOMPARE(int(quint8(block.at(793))), 5 + 20);
        QCOMPARE(U16(block, 596), int(pdf.indexOf(kCurve.toLatin1())));
        QCOMPARE(U16(block, 598), int(pdf.indexOf(kCurve.toLatin1(), U16(block, 596) + 1)));
        QCOMPARE(U16(block, 604), 312);
        QCOMPARE(U16(block, 730), 60);
    }

    // A stopped logger with an alarm reached is erased and made ready: the
    // status panel shows what was written, not the state before.
    void statusPanelShowsTheWrittenState()
    {
        MakeWindowAndVolume(false);
        Bytes memory = UToteImage::Memory(UToteImage::Internal({2000, 3300}));
        memory.U16LE(68 + 50, 0x0181);
        Detect(memory);
        Ui::MainWindow *ui = m_window->ui;
        m_window->UpdateControls();
        QCOMPARE(ui->m_labelStatusAlarm->text(), QStringLiteral("ALARM"));
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: UT123456"));
        m_window->UpdateControls();
        const QByteArray block = m_volume->Read(QStringLiteral("LOG.VXL")).left(796);
        const loggerStruct &logger = App()->m_loggers.at(0);
        QCOMPARE(logger.statusFlags, U32(block, 8));
        QCOMPARE(int(logger.channel[0].alarmFlags), U16(block, 118));
        QCOMPARE(U16(block, 118) & 0x0F00, 0);
        QCOMPARE(ui->m_labelStatusAlarm->text(), QStringLiteral("OK"));
    }

    // A failed run's reason is shown whole beside the progress bar, in words
    // that say nothing was verified, and stays after the bar's hold runs out.
    void failureReasonStaysReadable()
    {
        MakeWindowAndVolume(false);
        Detect();
        m_window->resize(1000, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_volume->Unplug();
        m_window->ConfigureLogger(true);
        ExpectRed(QStringLiteral("UT123456"));
        QLabel *failure = Failure();
        QVERIFY(failure->isVisible());
        QVERIFY2(!failure->text().contains(QLatin1String("Verif")), qPrintable(failure->text()));
        // Whole: the label is tall enough for its wrapped text and ends where the
        // progress bar begins.
        QTRY_VERIFY(failure->height() >= failure->heightForWidth(failure->width()));
        const QRect bar(Bar()->mapTo(m_window.get(), QPoint()), Bar()->size());
        const QRect label(failure->mapTo(m_window.get(), QPoint()), failure->size());
        QVERIFY(label.right() < bar.left());
        QVERIFY(failure->fontMetrics().horizontalAdvance(failure->text()) <= label.width() * 3);
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
        // Ticks of the second timer do not take it away.
        for (int i = 0; i < 12; ++i)
            QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
        QVERIFY(failure->isVisible());
        // The unplugged logger leaves the list at a detection tick; the red bar
        // and the reason stay with the window.
        for (int i = 0; i < 5 && !App()->m_loggers.isEmpty(); ++i)
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 0);
        for (int i = 0; i < 3; ++i) {
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
        }
        QCOMPARE(Bar()->format(), QStringLiteral("Configuration Failed, Logger: UT123456"));
        QVERIFY(Bar()->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        QCOMPARE(Bar()->value(), 100);
        QVERIFY(failure->isVisible());
        // The next action's message ends it.
        m_window->ShowMessage(QStringLiteral("next"), 4);
        QVERIFY(failure->isHidden());
    }

    // The program's own template: drawn, its fields found, written and read back.
    void configuredWithTheProgramsTemplate()
    {
        SetLoggerTemplateBuilder({});
        MakeWindowAndVolume(false);
        Detect();
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: UT123456"));
        const QByteArray pdf = m_volume->Read(QStringLiteral("LOG.PDF"));
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.size() < 65536);
        const QByteArray block = m_volume->Read(QStringLiteral("LOG.VXL")).left(796);
        QCOMPARE(U32(block, 440), quint32(pdf.size()));
        const int serial = U16(block, 756);
        QCOMPARE(pdf.mid(serial, 2), QByteArray("xx"));
        QVERIFY(pdf.lastIndexOf("(Sensor Serial:)", serial) > 0);
        QCOMPARE(pdf.mid(U16(block, 598), 8), pdf.mid(U16(block, 596), 8));
    }

    // A description the logger would take for one of its report fields is
    // refused before anything is written.
    void hostileDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("time mark") << "Route GT5";
        QTest::newRow("colour mark") << "0.99 0.99 0.991 rg";
    }
    void hostileDescription()
    {
        QFETCH(QString, description);
        SetLoggerTemplateBuilder({});
        MakeWindowAndVolume(false);
        Detect();
        m_window->ui->m_lineEditConfDeviceDescription->setText(description);
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("LOG.VXL"));
        m_window->ConfigureLogger(true);
        ExpectRed(QStringLiteral("UT123456"));
        QVERIFY(Failure()->text().contains(description));
        QCOMPARE(m_driver->steps, QStringList());
        QCOMPARE(m_volume->Read(QStringLiteral("LOG.VXL")), memoryBefore);
        QVERIFY(!m_volume->Exists(QStringLiteral("LOG.PDF")));
        QCOMPARE(m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT")), QByteArray());
    }

    void audited_data()
    {
        QTest::addColumn<bool>("unplugged");
        QTest::addColumn<QString>("line");
        // The line names the logger by its serial, not by the model every
        // uTote shares.
        QTest::newRow("green") << false << "Configure: UT123456";
        QTest::newRow("red") << true << "Configure failed: UT123456";
    }
    void audited()
    {
        QFETCH(bool, unplugged);
        QFETCH(QString, line);
        MakeWindowAndVolume(true);
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        QCOMPARE(App()->m_userAdmin->LoggedUserName(), QStringLiteral("korvo"));
        TestKit::Prompts().Clear();
        Detect();
        if (unplugged)
            m_volume->Unplug();
        m_window->ConfigureLogger(true);
        const QStringList audit = UaWindow::AuditMessages(App()->m_userAdmin, ::Clock::Now().date());
        QCOMPARE(audit.filter(QStringLiteral("Configure")), QStringList({line}));
    }

    // A serial typed on the tab (a logger still carrying the factory serial, or
    // the device edit mode) is the one the logger is configured with: the audit
    // line and the ready bar name it, not the serial the tab was filled with.
    void auditedWithTheTypedSerial()
    {
        MakeWindowAndVolume(true);
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        TestKit::Prompts().Clear();
        App()->m_settings.modeDeviceEditEnable = 1;
        Detect();
        QLineEdit *serial = m_window->ui->m_lineEditConfDeviceSerial;
        QVERIFY(!serial->isReadOnly());
        serial->setText(QStringLiteral("UT654321"));
        emit serial->editingFinished();
        m_window->ConfigureLogger(true);
        QCOMPARE(m_volume->Read(QStringLiteral("LOG.VXL")).mid(461, 9), QByteArray("UT654321\0", 9));
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: UT654321"));
        const QStringList audit = UaWindow::AuditMessages(App()->m_userAdmin, ::Clock::Now().date());
        QCOMPARE(audit.filter(QStringLiteral("Configure")), QStringList({QStringLiteral("Configure: UT654321")}));
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("unplugged before") << "unplug";
        QTest::newRow("unplugged between block and template") << "between";
        QTest::newRow("no SYSTEM folder") << "system";
        QTest::newRow("SYSTEM folder gone before the closing commands") << "systemGone";
        QTest::newRow("template cannot be written") << "pdfFolder";
        QTest::newRow("read-only volume") << "readonly";
        QTest::newRow("template without a second curve") << "oneCurve";
    }
    void badInput()
    {
        QFETCH(QString, fault);
        MakeWindowAndVolume(false);
        Detect(UToteImage::Memory(UToteImage::Internal({2000, 2100})), fault != QLatin1String("system"));
        const QString root = m_volume->Path();
        if (fault == QLatin1String("unplug"))
            m_volume->Unplug();
        if (fault == QLatin1String("between"))
            m_driver->afterBlock = [this]() { m_volume->Unplug(); };
        if (fault == QLatin1String("systemGone"))
            m_driver->afterBlock = [this]() { QDir(m_volume->FilePath(QStringLiteral("SYSTEM"))).removeRecursively(); };
        if (fault == QLatin1String("pdfFolder"))
            QVERIFY(QDir().mkpath(m_volume->FilePath(QStringLiteral("LOG.PDF"))));
        if (fault == QLatin1String("oneCurve"))
            SetLoggerTemplateBuilder([](loggerStruct *logger, QByteArray *pdf, QString *) {
                SetSnippets(logger->m_uTote);
                Template t;
                t.curves = 1;
                *pdf = t.Build();
                return true;
            });
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (fault == QLatin1String("readonly")) {
            for (const QString &path : {m_volume->FilePath(QStringLiteral("LOG.VXL")),
                                        m_volume->FilePath(QStringLiteral("SYSTEM/CMD.TXT")),
                                        m_volume->FilePath(QStringLiteral("SYSTEM")), root}) {
                readOnly.push_back(std::make_unique<ReadOnlyPath>(path));
                if (!readOnly.back()->Holds())
                    QSKIP("this system cannot make the volume read-only");
            }
        }
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("LOG.VXL"));
        const QByteArray cmdBefore = m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT"));
        QElapsedTimer timer;
        timer.start();
        m_window->ConfigureLogger(true);
        QVERIFY(timer.elapsed() < 10000);
        ExpectRed(QStringLiteral("UT123456"));

        readOnly.clear();
        if (fault == QLatin1String("unplug") || fault == QLatin1String("between")) {
            // Nothing is created where the volume was.
            QVERIFY(!m_volume->IsPlugged());
            return;
        }
        if (fault == QLatin1String("systemGone")) {
            // Block and template went out; the logger was never told to take them.
            QCOMPARE(m_driver->steps, QStringList({"clock", "block", "pdf", ".0C"}));
            QVERIFY(!m_volume->Exists(QStringLiteral("SYSTEM")));
            return;
        }
        QVERIFY(!m_volume->Exists(QStringLiteral("LOG.PDF")) || fault == QLatin1String("pdfFolder"));
        if (fault != QLatin1String("pdfFolder"))
            QCOMPARE(m_volume->Read(QStringLiteral("LOG.VXL")), memoryBefore);
        if (fault == QLatin1String("system"))
            QVERIFY(!m_volume->Exists(QStringLiteral("SYSTEM")));
        // The logger is not told to take a configuration that did not arrive.
        QVERIFY(!m_driver->steps.contains(QStringLiteral(".0C")));
        if (fault != QLatin1String("system"))
            QCOMPARE(m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT")).startsWith("CMD.TXT.0B00"), false);
        Q_UNUSED(cmdBefore);
    }

    // A block as an erased logger holds it: every byte 0xFF (texts, clocks, 200
    // bookmarks), and the records its count names.
    void erasedBlock()
    {
        MakeWindowAndVolume(false);
        QByteArray memory(1024 + 4 * 0xFFFF, char(0xFF));
        Detect(memory);
        m_window->ConfigureLogger(true);
        QVERIFY(!App()->m_configureRunning);
        // The tab's values replace the erased ones: a sound block goes out.
        QVERIFY2(Bar()->format().startsWith(QLatin1String("Ready, please disconnect logger: ")),
                 qPrintable(Bar()->format()));
        const QByteArray block = m_volume->Read(QStringLiteral("LOG.VXL")).left(796);
        QCOMPARE(U16(block, 64), 0);
        QCOMPARE(quint8(block.at(571)), quint8(0));
        QCOMPARE(block.mid(478, 8), QByteArray("Truck 4\0", 8));
    }

    void startStopSendsNothing()
    {
        MakeWindowAndVolume(false);
        Detect();
        App()->m_loggers[0].statusFlags = 0x0001;
        const QByteArray cmdBefore = m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT"));
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QCOMPARE(m_driver->steps, QStringList());
        QCOMPARE(m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT")), cmdBefore);
        QCOMPARE(App()->m_vxlOnce, 1);
    }

    void damagedTemplateChangesNothing()
    {
        MakeWindowAndVolume(false);
        Detect();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cut.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Bytes(UToteImage::Memory(UToteImage::Internal({1, 2, 3}))).Data().left(1030));
        file.close();
        const QByteArray before = m_driver->Vexlo;
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(m_driver->Vexlo, before);
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
    }

    void programLoggerAction()
    {
        MakeWindowAndVolume(false);
        Detect();
        m_window->ui->m_actionProgramLogger->trigger();
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: UT123456"));
        QCOMPARE(m_driver->steps, QStringList({"clock", "block", "pdf", ".0C", ".0B00"}));
    }

    // A uTote data file as template: its configuration, the logger's identity.
    void loadTemplate()
    {
        MakeWindowAndVolume(false);
        Detect();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("template.vxl"));
        Bytes file = UToteImage::Memory(UToteImage::Internal({5, 6}));
        file.Text(461, "OTHER01", 17).Text(478, "From template", 33).U32LE(12, 600);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        m_window->m_confMaxRequest = false;
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(m_driver->Text(478, 33), QStringLiteral("From template"));
        QCOMPARE(m_driver->SerialNumber(), QStringLiteral("UT123456"));
        QCOMPARE(m_driver->U32(12), 600u);
        QCOMPARE(m_driver->U16(64), quint16(0));
        QVERIFY(m_window->m_confMaxRequest);
    }

    void newDocument()
    {
        MakeWindowAndVolume(false);
        m_window->on_m_actionNew_uTote_triggered();
        QCOMPARE(App()->m_loggers.size(), 1);
        const loggerStruct &record = App()->m_loggers[0];
        QVERIFY(record.m_uTote);
        QVERIFY(record.loggerPath.isEmpty());
        QCOMPARE(int(record.loggerType), 0x21);
        QCOMPARE(int(record.connected), 0);
        QCOMPARE(record.m_uTote->Text(478, 33), QStringLiteral("New uTote file..."));
        QCOMPARE(App()->m_currentLogger, 0);
    }
};

VEXLO_TEST_MAIN(TestUToteConfigure)
#include "tst_utoteconfigure.moc"
