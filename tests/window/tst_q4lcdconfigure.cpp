// Configuring a q4Lcd logger on a fake volume: template, header and clock written
// beside the memory file, read back and compared; the exact command lines, the
// green and red end states, and every bad input the run can meet.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "kit/readonlypath.h"

#include "../loggers/q4lcdmuimage.h"
#include "platform/clock.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>

using namespace WindowFixture;
using namespace ConfigureBench;

namespace {

// The set-clock line for 12 December 2026, 13:00:00 in Berlin (a Saturday):
// "." then 0x31, hour, minute, second, weekday (1 = Monday), day, month,
// year - 2000, each as two upper-case hexadecimal digits, then CR LF.
const QByteArray kClockLine = ".310D0000060C0C1A\r\n";

// A family that keeps the configure progress at 99 % during batch production.
class BatchQ4Lcd : public Cq4Lcd
{
public:
    using Cq4Lcd::Cq4Lcd;
    bool HoldsProgressInBatch() const override { return true; }
};

}  // namespace

class TestQ4LcdConfigure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    QProgressBar *Bar() const { return m_window->m_progressBar; }
    void Detect(const QByteArray &image = MemoryImage()) { QVERIFY(ConfigureBench::Detect(m_window.get(), m_plug->volume, image)); }
    QStringList VolumeFiles() const { return QDir(m_plug->volume.Path()).entryList(QDir::Files, QDir::Name); }
    static int U16(const QByteArray &b, int at) { return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8); }

    // With VEXLO_SCREENSHOTS naming a folder, the window as the run left it is
    // saved there for a person to look at.
    void Shot(const QString &name)
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        m_window->resize(1000, 800);
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_configure);
        // The refresh the run asked for, as the window's request timer runs it.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        m_window->show();
        QCoreApplication::processEvents();
        QVERIFY(m_window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // A run that reached its read-back failed a verification; any other run
    // failed its configuration.
    void ExpectRed()
    {
        const QString red = m_window->m_configureVerifying ? QStringLiteral("Verification Failed, Logger: XQ8A0001")
                                                           : QStringLiteral("Configuration Failed, Logger: XQ8A0001");
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), red);
        QVERIFY(Bar()->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        // The hold running out never turns a failed run green.
        for (int i = 0; i < 6; ++i)
            m_window->ManageStatusProgressBar(false);
        QCOMPARE(Bar()->format(), red);
        QVERIFY(!m_window->m_mainApp->m_configureRunning);
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        ::Clock::SetNow(m_now);
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
        m_window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        m_window->m_mainApp->m_settings.GMT = 0x0102;
        m_plug = std::make_unique<Plug>(m_now);
        UseTemplate(TemplateBytes());
    }
    void cleanup()
    {
        m_plug.reset();
        SetLoggerTemplateBuilder({});
        m_window.reset();
        ::Clock::Reset();
    }

    // The zone code written is the one of the zone the clock goes out in,
    // whatever code the settings store: on a first start (New York, code 0
    // until the preferences are opened), with a code left from another zone,
    // and for a zone of half hours.
    void zoneCodeOfTheClock_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("clockLine");
        // 12 December 2026, 12:00 UTC, a Saturday.
        QTest::newRow("first start: New York") << "" << 0 << 0x54 << QByteArray(".31070000060C0C1A\r\n");
        QTest::newRow("Berlin, code of another zone stored") << "Europe/Berlin" << 0x54 << 0x10 << kClockLine;
        QTest::newRow("Kolkata") << "Asia/Kolkata" << 0x10 << 0x52 << QByteArray(".31111E00060C0C1A\r\n");
    }

    void zoneCodeOfTheClock()
    {
        QFETCH(QString, zone);
        QFETCH(int, storedCode);
        QFETCH(int, code);
        QFETCH(QByteArray, clockLine);
        // The first-start state: the zone a new installation is given and no
        // code until the preferences are opened.
        m_window->m_mainApp->m_settings.timeZone = zone.isEmpty() ? QStringLiteral("America/New_York") : zone;
        m_window->m_mainApp->m_settings.GMT = storedCode;
        Detect();
        m_window->ConfigureLogger(true);
        QVERIFY(!m_plug->logger.commands.isEmpty());
        QCOMPARE(m_plug->logger.commands.first(), clockLine);
        const QByteArray header = m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(287)), quint8(code));
    }

    void configuredAndVerified()
    {
        Detect();
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QVERIFY(!Bar()->styleSheet().contains(QLatin1String("200,0,0")));
        // The run is over: the status bar no longer says it is verifying.
        QVERIFY2(!m_window->statusBar()->currentMessage().startsWith(QLatin1String("Verifying")),
                 qPrintable(m_window->statusBar()->currentMessage()));
        QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.PDF")), TemplateBytes());
        QVERIFY(m_window->LoggerTemplate().isEmpty());
        const QByteArray header = m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(287)), quint8(0x10));                      // time-zone code: Berlin, +1
        QCOMPARE(quint8(header.at(8)) & 0x21, 0x20);                         // ready, not recording
        QCOMPARE(quint8(header.at(64)) | quint8(header.at(65)), 0);          // no records
        const int size = int(TemplateBytes().size());
        QCOMPARE(quint8(header.at(160)) | (quint8(header.at(161)) << 8), size);
        QCOMPARE(quint8(header.at(318)) | (quint8(header.at(319)) << 8), 312);
        QCOMPARE(quint8(header.at(8)) & 0x1E, 0x02);                         // manual start with delay only
        QCOMPARE(header.mid(181, 17), QByteArray("XQ8A0001").leftJustified(17, '\0'));
        QCOMPARE(header.mid(198, 33), QByteArray("Cold room 3").leftJustified(33, '\0'));
        QCOMPARE(header.at(231), '\0');                                      // no password
        // The program holds the header as read back.
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).m_driver->Vexlo.left(512), header);
        QVERIFY(!m_window->m_mainApp->m_configureRunning);
        // One command went to the logger: its clock, in the configured zone.
        QCOMPARE(m_plug->logger.commands, QList<QByteArray>{kClockLine});
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), m_plug->logger.Answer());
        QCOMPARE(VolumeFiles(), (QStringList{QStringLiteral("CMD.TXT"), QStringLiteral("LOG00001.PDF"),
                                             QStringLiteral("LOG00001.VXL")}));
        Shot(QStringLiteral("configure-green"));
    }

    // A start or stop time more than 10 s past stops the run before anything is
    // written; up to 10 s is taken as now.
    void pastTimes_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<QString>("warning");
        QTest::newRow("start 5 s ago") << true << 5 << "";
        QTest::newRow("start 11 s ago") << true << 11 << "The autostart timer is past.";
        QTest::newRow("stop 5 s ago") << false << 5 << "";
        QTest::newRow("stop 11 s ago") << false << 11 << "The autostop timer is past.";
    }
    void pastTimes()
    {
        QFETCH(bool, start);
        QFETCH(int, secondsAgo);
        QFETCH(QString, warning);
        Detect();
        QCheckBox *box = start ? m_window->ui->m_checkBoxConfStartTime : m_window->ui->m_checkBoxConfStopTime;
        QDateTimeEdit *edit = start ? m_window->ui->m_dateTimeEditConfStartTime : m_window->ui->m_dateTimeEditConfStopTime;
        m_window->m_updatingControls = true;
        box->setChecked(true);
        // The editors hold the wall clock of the preferences' zone (Berlin).
        const QDateTime ago = ::Clock::Now().addSecs(-secondsAgo);
        edit->setDateTime(QDateTime(ago.date(), ago.time(), Qt::UTC));
        m_window->m_updatingControls = false;
        m_window->ConfigureLogger(true);
        QCOMPARE(TestKit::Prompts().Texts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")), warning.isEmpty());
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")).isEmpty(), !warning.isEmpty());
    }

    // The Configure button asks first when only a stop time ends the recording,
    // and has a restarted logger read again five ticks later.
    void configureButton_data()
    {
        QTest::addColumn<bool>("stopTime");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("runs");
        QTest::addColumn<int>("reread");
        QTest::newRow("stop time alone, Cancel") << true << int(QMessageBox::Cancel) << "Start" << false << 0;
        QTest::newRow("stop time alone, OK") << true << int(QMessageBox::Ok) << "Start" << true << 0;
        QTest::newRow("restarted logger") << false << int(QMessageBox::NoButton) << "Restart" << true << 5;
    }
    void configureButton()
    {
        QFETCH(bool, stopTime);
        QFETCH(int, answer);
        QFETCH(QString, caption);
        QFETCH(bool, runs);
        QFETCH(int, reread);
        Detect();
        m_window->m_updatingControls = true;
        m_window->ui->m_checkBoxConfStopTime->setChecked(stopTime);
        m_window->ui->m_checkBoxConfStopDelay->setChecked(!stopTime);
        m_window->ui->m_dateTimeEditConfStopTime->setDateTime(::Clock::Now().addDays(1).toLocalTime());
        m_window->m_updatingControls = false;
        m_window->ui->m_pushButtonStartStopLogger->setText(caption);
        m_window->m_mainApp->m_vxlOnce = 0;
        if (answer != int(QMessageBox::NoButton))
            TestKit::Prompts().AnswerMessage(QMessageBox::StandardButton(answer));
        m_window->on_m_pushButtonConfigureLogger_clicked();
        const QString question = QStringLiteral("Be aware that you have chosen Start option(s) that may occur after the "
                                                "Auto Stop Time is reached, which ends the recording.");
        QCOMPARE(TestKit::Prompts().Texts(), stopTime ? QStringList{question} : QStringList());
        QCOMPARE(m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")), runs);
        QCOMPARE(m_window->m_mainApp->m_vxlOnce, reread);
    }

    // The program's own template: drawn, its fields found, written and read back.
    void configuredWithTheProgramsTemplate()
    {
        SetLoggerTemplateBuilder({});
        Detect();
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        const QByteArray pdf = m_plug->volume.Read(QStringLiteral("LOG00001.PDF"));
        QVERIFY(pdf.startsWith("%PDF-"));
        const QByteArray header = m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(160)) | (quint8(header.at(161)) << 8), int(pdf.size()));
        // The "Total Records:" field points into the PDF, at its placeholder.
        const int position = quint8(header.at(328)) | (quint8(header.at(329)) << 8);
        QVERIFY(position > 0 && position < pdf.size());
    }

    // The power-off line goes last, written over the start of the logger's answer.
    void turnedOffAfterTheRun()
    {
        Detect();
        m_window->ui->m_checkBoxConfTurnOff->setChecked(true);
        // A logger that powers off answers nothing.
        m_plug->logger.onCommand = [this](const QByteArray &line) { m_plug->logger.answer = line != ".04\r\n"; };
        m_window->ConfigureLogger(true);
        m_plug->logger.Poll();
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QCOMPARE(m_plug->logger.commands, (QList<QByteArray>{kClockLine, ".04\r\n"}));
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), ".04\r\n" + m_plug->logger.Answer().mid(5));
    }

    // Verification off: no read-back, so an unanswered clock line is no failure;
    // the line stays in the command file as written.
    void verificationOff()
    {
        Detect();
        m_plug->logger.answer = false;
        m_window->m_mainApp->m_settings.automtion |= 0x4000;
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), kClockLine);
        QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.PDF")), TemplateBytes());
    }

    // Each row: what goes wrong, and at which progress step (-1: before the run).
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::newRow("no template") << "template" << -1;
        QTest::newRow("truncated template") << "truncated" << -1;
        QTest::newRow("template of 64 KiB") << "large" << -1;
        QTest::newRow("memory file gone before the run") << "unplug" << -1;
        QTest::newRow("memory file gone at 25 %") << "unplug" << 25;
        QTest::newRow("volume gone at 50 %") << "volume" << 50;
        QTest::newRow("memory file gone at 75 %") << "unplug" << 75;
        QTest::newRow("volume gone at 75 %") << "volume" << 75;
        QTest::newRow("clock never answered") << "clock" << -1;
        QTest::newRow("read-only PDF") << "readonly" << -1;
        QTest::newRow("PDF name taken by a folder") << "pdffolder" << -1;
    }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        Detect();
        const QByteArray headerDetected = m_window->m_mainApp->m_loggers.at(0).m_driver->Vexlo;
        m_plug->logger.answer = fault != QLatin1String("clock");
        if (fault == QLatin1String("template"))
            SetLoggerTemplateBuilder([](loggerStruct *, QByteArray *, QString *error) {
                *error = QStringLiteral("no template");
                return false;
            });
        if (fault == QLatin1String("truncated"))
            UseTemplate(TemplateBytes().left(TemplateBytes().indexOf("(Trip Number:)")));
        if (fault == QLatin1String("large")) {
            QByteArray big = TemplateBytes();
            big.insert(big.indexOf("%%EOF"), "%" + QByteArray(65536 - big.size() - 2, 'x') + "\n");
            QCOMPARE(big.size(), 65536);
            UseTemplate(big);
        }
        const auto pull = [this, fault]() {
            if (fault == QLatin1String("volume"))
                m_plug->volume.Unplug();
            else
                QVERIFY(m_plug->volume.Remove(QStringLiteral("LOG00001.VXL")));
        };
        if (step < 0 && fault == QLatin1String("unplug"))
            pull();
        if (step >= 0)
            connect(Bar(), &QProgressBar::valueChanged, this, [step, pull](int value) {
                if (value == step)
                    pull();
            });
        std::unique_ptr<ReadOnlyPath> readOnlyPdf;
        if (fault == QLatin1String("readonly")) {
            QVERIFY(m_plug->volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("old")));
            readOnlyPdf = std::make_unique<ReadOnlyPath>(m_plug->volume.FilePath(QStringLiteral("LOG00001.PDF")));
            if (!readOnlyPdf->Holds())
                QSKIP("this system cannot make a file read-only");
        }
        if (fault == QLatin1String("pdffolder"))
            QVERIFY(QDir(m_plug->volume.Path()).mkdir(QStringLiteral("LOG00001.PDF")));
        const QByteArray memoryBefore = m_plug->volume.Read(QStringLiteral("LOG00001.VXL"));
        m_window->ConfigureLogger(true);
        disconnect(Bar(), &QProgressBar::valueChanged, this, nullptr);
        Shot(QStringLiteral("configure-red-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        ExpectRed();

        const bool beforeAnyWrite = step < 0 && fault != QLatin1String("clock") && fault != QLatin1String("readonly")
                                    && fault != QLatin1String("pdffolder");
        if (beforeAnyWrite || step == 25) {
            // Refused before anything reached the volume.
            QVERIFY(!m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")));
            QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), QByteArray());
            QVERIFY(m_plug->logger.commands.isEmpty());
            if (fault != QLatin1String("unplug"))
                QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        }
        if (fault == QLatin1String("unplug"))
            QCOMPARE(VolumeFiles().contains(QStringLiteral("LOG00001.VXL")), false);
        // A volume that went away is not made again.
        if (fault == QLatin1String("volume"))
            QVERIFY(!m_plug->volume.IsPlugged());
        if (fault == QLatin1String("clock"))
            QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), kClockLine);
        // The header goes out only after the template is on the volume.
        if (fault == QLatin1String("pdffolder"))
            QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        if (fault == QLatin1String("readonly")) {
            readOnlyPdf.reset();
            QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.PDF")), QByteArray("old"));
        }
        // Until the header is on the volume, the program keeps the header the
        // logger holds: its records are not counted away, so a data file saved
        // now still holds them.
        if (step < 75 && fault != QLatin1String("clock"))
            QCOMPARE(m_window->m_mainApp->m_loggers.at(0).m_driver->Vexlo, headerDetected);
        // The record keeps what it had: only a verified run updates it.
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).recordCount, 3);
    }

    // Serials and descriptions a logger may carry: the run stays within its three
    // files and the identity fields stay within theirs.
    void hostileIdentity_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QByteArray>("description");
        QTest::newRow("path in the serial") << QByteArray("../../x/XQ8A") << QByteArray("Cold room 3");
        QTest::newRow("markup and a line break") << QByteArray("<b>X\nQ&amp;") << QByteArray("<i>a</i>\r\nb");
        QTest::newRow("full fields") << QByteArray(16, 'S') << QByteArray(32, 'D');
        QTest::newRow("control and high bytes") << QByteArray("X\x01\x7F\xFF") << QByteArray("a/b:c*d?\x1B");
    }
    void hostileIdentity()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, description);
        Detect(MemoryImage(serial, description));
        const QString shown = m_window->m_mainApp->m_loggers.at(0).reportSerialNumber;
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: ") + shown);
        QCOMPARE(VolumeFiles(), (QStringList{QStringLiteral("CMD.TXT"), QStringLiteral("LOG00001.PDF"),
                                             QStringLiteral("LOG00001.VXL")}));
        QCOMPARE(QDir(m_plug->volumes.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("q4Lcd")});
        const QByteArray header = m_plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(header.at(197), '\0');  // after the 16 serial bytes
        QCOMPARE(header.at(230), '\0');  // after the 32 description bytes
        QCOMPARE(header.mid(164, 17), QByteArray("d4UveRo").leftJustified(17, '\0'));
        QCOMPARE(U16(header, 318), 312);  // the field after the password is untouched
    }

    // Start/stop writes its command line beside the memory file; a logger that is
    // not recording asks first. Each row: status flags, the answer to the
    // question (NoButton: none asked), and the command file afterwards.
    void startStop_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("recording: stop, no question") << 0x0001u << int(QMessageBox::NoButton) << QByteArray(".0E00\r\n");
        QTest::newRow("ready: start") << 0x0020u << int(QMessageBox::Ok) << QByteArray(".0E01\r\n");
        QTest::newRow("stopped: restart") << 0x0040u << int(QMessageBox::Ok) << QByteArray(".0E01\r\n");
        QTest::newRow("waiting: start") << 0x2000u << int(QMessageBox::Ok) << QByteArray(".0E01\r\n");
        QTest::newRow("start cancelled") << 0x0040u << int(QMessageBox::Cancel) << QByteArray();
        QTest::newRow("no start or stop state") << 0x0100u << int(QMessageBox::Ok) << QByteArray();
    }
    void startStop()
    {
        QFETCH(quint32, flags);
        QFETCH(int, answer);
        QFETCH(QByteArray, command);
        Detect();
        m_plug->logger.answer = false;
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(false);
        // The logger is in the state, as its memory file says, and so is its record.
        QVERIFY(m_plug->volume.Patch(QStringLiteral("LOG00001.VXL"), 8, Bytes(4).U32LE(0, flags)));
        m_window->m_mainApp->m_loggers[0].statusFlags = flags;
        m_window->m_mainApp->m_vxlOnce = 0;
        if (answer != int(QMessageBox::NoButton))
            TestKit::Prompts().AnswerMessage(QMessageBox::StandardButton(answer));
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QCOMPARE(TestKit::Prompts().Texts().size(), answer == int(QMessageBox::NoButton) ? 0 : 1);
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), command);
        QCOMPARE(m_window->m_mainApp->m_vxlOnce, answer == int(QMessageBox::Cancel) ? 0 : 1);
    }

    // During batch production (stress test ticked) a family may hold the bar at
    // 99 %: the run still ends green once the hold runs out, even when the
    // run's own ticks used the hold up before it completed.
    void batchProductionHold_data()
    {
        QTest::addColumn<bool>("batchFamily");
        QTest::addColumn<bool>("stressTest");
        QTest::addColumn<bool>("holdUsedUp");
        QTest::addColumn<int>("ticksToGreen");
        QTest::newRow("batch family, stress test") << true << true << false << 4;
        QTest::newRow("batch family, hold used up during the run") << true << true << true << 1;
        QTest::newRow("batch family, no stress test") << true << false << false << 0;
        QTest::newRow("other family, stress test") << false << true << false << 0;
    }
    void batchProductionHold()
    {
        QFETCH(bool, batchFamily);
        QFETCH(bool, stressTest);
        QFETCH(bool, holdUsedUp);
        QFETCH(int, ticksToGreen);
        Detect();
        if (batchFamily) {
            loggerStruct &record = m_window->m_mainApp->m_loggers[0];
            auto driver = std::make_shared<BatchQ4Lcd>(m_window->m_mainApp);
            driver->m_memoryPath = record.m_driver->m_memoryPath;
            QVERIFY(driver->LoadFromLogger(driver->m_memoryPath));
            CLoggerDriver::Attach(&record, driver);
        }
        m_window->ui->m_checkBoxProdStressTestEnable->setChecked(stressTest);
        if (holdUsedUp)
            connect(Bar(), &QProgressBar::valueChanged, this, [this](int value) {
                if (value == 75)
                    while (m_window->m_progressHold > 0)
                        m_window->ManageStatusProgressBar(false);
            });
        m_window->ConfigureLogger(true);
        disconnect(Bar(), &QProgressBar::valueChanged, this, nullptr);
        const QString ready = QStringLiteral("Ready, please disconnect logger: XQ8A0001");
        for (int tick = 0; tick < ticksToGreen; ++tick) {
            QCOMPARE(Bar()->value(), 99);
            QVERIFY(Bar()->format() != ready);
            m_window->ManageStatusProgressBar(false);
        }
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), ready);
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).recordCount, 0);
    }

    // A start/stop for a logger whose memory file went away creates nothing.
    void startStopAfterUnplug()
    {
        Detect();
        m_window->m_mainApp->m_loggers[0].statusFlags = 0x0001;
        m_plug->volume.Unplug();
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QVERIFY(!m_plug->volume.IsPlugged());
    }

    void secondConfigureRefused()
    {
        Detect();
        m_window->m_mainApp->m_configureRunning = true;
        const QByteArray memoryBefore = m_plug->volume.Read(QStringLiteral("LOG00001.VXL"));
        m_window->ConfigureLogger(true);
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_window->m_mainApp->m_configureRunning = false;
        QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        QVERIFY(!m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")));
    }

    void passwordRequired()
    {
        Detect();
        m_window->m_mainApp->m_loggers[0].password = QStringLiteral("secret");
        m_window->ui->m_lineEditConfPassword->setText(QString());
        m_window->ConfigureLogger(true);
        QVERIFY(!m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")));
        // Neither start/stop nor a template reaches a logger whose password was not given.
        m_window->m_mainApp->m_loggers[0].statusFlags = 0x0001;
        m_window->on_m_pushButtonStartStopLogger_clicked();
        QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), QByteArray());
        const QString tpl = TestKit::Home() + QStringLiteral("/tpl.vxl");
        QFile file(tpl);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes(Q4LcdImage::Header()).U16LE(86, 1234));
        file.close();
        const QByteArray before = m_window->m_mainApp->m_loggers.at(0).m_driver->Vexlo;
        TestKit::Prompts().AnswerFile(tpl);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).m_driver->Vexlo, before);
    }

    // The production bench configures without removing the template: it
    // compares the logger's PDF with it afterwards.
    void templateKeptForProduction()
    {
        Detect();
        m_window->ConfigureLogger(false);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QCOMPARE(m_window->LoggerTemplate(), TemplateBytes());
    }

    // With a second logger plugged, the disconnect prompt of the finished one
    // goes when that logger is unplugged, whichever of the two is shown; an
    // unplugged other logger leaves it.
    void promptGoesWithItsLogger_data()
    {
        QTest::addColumn<int>("shown");     // 0 the configured q4Lcd, 1 the q4LcdMu
        QTest::addColumn<bool>("unplugConfigured");
        QTest::newRow("finished logger unplugged while shown") << 0 << true;
        QTest::newRow("finished logger unplugged, the other shown") << 1 << true;
        QTest::newRow("the other logger unplugged") << 0 << false;
    }
    void promptGoesWithItsLogger()
    {
        QFETCH(int, shown);
        QFETCH(bool, unplugConfigured);
        const QString prompt = QStringLiteral("Ready, please disconnect logger: XQ8A0001");
        Detect();
        const FakeVolume other = m_plug->volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(other.Write(QStringLiteral("XJ9A1234.VXL"), Q4LcdMuImage::HumidityHeader({2000, 4500, 2010, 4510})));
        QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 2);
        m_window->m_mainApp->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("XQ8A0001"));
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), prompt);

        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->clearSelection();
        tree->setCurrentItem(tree->topLevelItem(shown));
        m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(shown), 0);
        if (unplugConfigured)
            m_plug->volume.Unplug();
        else
            other.Unplug();
        // Well past the bar's hold: the ticks of ten minutes.
        for (int second = 0; second < 600; ++second) {
            QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
            m_window->ManageStatusProgressBar(false);
        }
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        const QString left = unplugConfigured ? QStringLiteral("XJ9A1234") : QStringLiteral("XQ8A0001");
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).serialNumber, left);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), left);
        if (unplugConfigured) {
            QCOMPARE(Bar()->format(), QString());
            QCOMPARE(Bar()->value(), 0);
            QVERIFY(!Bar()->styleSheet().contains(QLatin1String("rgb(0,200,0)")));
        } else {
            QCOMPARE(Bar()->format(), prompt);
            QCOMPARE(Bar()->value(), 100);
        }
    }

    // While a run waits for the logger, the detection tick changes nothing: a
    // logger unplugged meanwhile leaves the list only after the run.
    void tickWaitsForTheRun()
    {
        Detect();
        int duringRun = -1;
        connect(Bar(), &QProgressBar::valueChanged, this, [this, &duringRun](int value) {
            if (value != 75)
                return;
            m_plug->volume.Unplug();
            QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
            duringRun = int(m_window->m_mainApp->m_loggers.size());
        });
        m_window->ConfigureLogger(true);
        disconnect(Bar(), &QProgressBar::valueChanged, this, nullptr);
        QCOMPARE(duringRun, 1);
        ExpectRed();
        QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QVERIFY(m_window->m_mainApp->m_loggers.isEmpty());
    }
};

VEXLO_TEST_MAIN(TestQ4LcdConfigure)
#include "tst_q4lcdconfigure.moc"
