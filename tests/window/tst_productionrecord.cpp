// The production bench's record across restarts of the program: q4Lcd loggers
// produced one after the other on fake volumes, the window closed between
// them or in the middle of a run and opened again on the same folders, the
// options and the template changed during a run, the calibration server
// silent. What each logger holds (its memory file read back), the production
// log's lines, the audit trail and the serial the bench gives next agree: no
// serial goes to two loggers, no written logger is left without its line, and
// each line says what its run did to that logger.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"
#include "writebench.h"

#include "app/cdownloader.h"
#include "app/cfile.h"
#include "app/unfinishedwrite.h"
#include "appobj/localhttpserver.h"
#include "kit/bindmount.h"
#include "kit/failat.h"
#include "kit/fifoguard.h"
#include "kit/heldwrite.h"
#include "kit/readonlypath.h"
#include "kit/productionlog.h"
#include "kit/stoppedappender.h"
#include "loggers/common/headerencode.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "platform/besidework.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "service/production/cproduction.h"
#include "shared/settingstruct.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

namespace {

const QByteArray kOwnDescription = "Cold room 3";
const QByteArray kTemplateDescription = "Bench template";
const QString kMemory = QStringLiteral("LOG00001.VXL");
const QString kRackMemory = QStringLiteral("XJ9A1234.VXL");

// The trail's lines of what went to a logger.
const QStringList kCommandLines = {QStringLiteral("Configure"), QStringLiteral("Stop"), QStringLiteral("Turn OFF"),
                                   QStringLiteral("Start/Stop")};

// Bit 5 of the q4Lcd's alarm and calibration flags word (offset 118): the
// statement of accuracy.
constexpr int kFlagsOffset = 118;
constexpr quint16 kStatementBit = 0x20;

}  // namespace

class TestProductionRecord : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<LocalHttpServer> m_http;
    QString m_template;
    QString m_otherTemplate;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CMainApp *App() const { return m_window->m_mainApp; }
    settingStruct &Settings() const { return App()->m_settings; }
    QString ProdPath() const { return m_data->filePath(QStringLiteral("2026/Batch7")); }
    // The production folder made a share: its contents moved to away and
    // mounted back at its path, so that dropping the mount leaves the bare
    // mount point. Null where this process cannot mount; a folder that cannot
    // be moved fails the test.
    static std::unique_ptr<BindMount> ShareAt(const QString &prod, const QString &away)
    {
        if (!QDir().rename(prod, away) || !QDir().mkdir(prod)) {
            QTest::qFail("the production folder could not be moved", __FILE__, __LINE__);
            return nullptr;
        }
        auto mount = std::make_unique<BindMount>(away, prod);
        return mount->Holds() ? std::move(mount) : nullptr;
    }

    // The production log's lines, without its column names.
    QStringList LogLines() const
    {
        return TestKit::ProductionLogLines(ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv"));
    }

    // Today's trail lines of commands and configurations, of every session.
    QStringList CommandLines() const
    {
        QStringList lines;
        for (const QString &line : AuditMessages(App()->m_userAdmin, ::Clock::Now().date()))
            for (const QString &start : kCommandLines)
                if (line.startsWith(start + QLatin1Char(':')) || line.startsWith(start + QLatin1String(" failed:")))
                    lines << line;
        return lines;
    }

    // A q4Lcd template with a description and password of its own.
    QString SaveTemplate(const QString &name, const QByteArray &description)
    {
        const QString path = m_data->filePath(name);
        Cq4Lcd driver(App());
        Q4LcdImage::Load(&driver, MemoryImage("XQ8A0001", description));
        if (!driver.SetPasswordField(QStringLiteral("Tp1")) || !driver.SaveLoggerFile(path))
            qWarning() << "template not saved" << driver.ErrorText();
        return path;
    }

    // The program started: the first time with its users and folders made,
    // after that on the same folders and settings store. carl (View and
    // Configure) logs in; the production tab shows.
    void Start(bool first)
    {
        ::Clock::SetNow(m_now);
        if (first) {
            m_window = WindowWithUsers();
            QVERIFY(m_window);
            QVERIFY(WriteBench::AddCarl(App()->m_userAdmin));
            m_data = std::make_unique<QTemporaryDir>();
        } else {
            m_window = WindowFixture::MakeWindow();
        }
        QVERIFY(LogIn(m_window.get(), QStringLiteral("carl"), QStringLiteral("Carl1pw")));
        Settings().HomePath = m_data->path();
        Settings().subFolder = 0;
        Settings().flagAutoUpgradeDisable = true;
        Settings().timeZone = QStringLiteral("Europe/Berlin");
        QVERIFY(QDir().mkpath(ProdPath()));
        Settings().prodPath = ProdPath();
        if (first) {
            m_template = SaveTemplate(QStringLiteral("bench.vxl"), kTemplateDescription);
            m_otherTemplate = SaveTemplate(QStringLiteral("other.vxl"), "Other template");
        }
        App()->m_serverPage->SetTimeoutMs(300);
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabProduction);
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        TestKit::Prompts().Clear();
    }

    // Production armed through the tab: the options, the model, the serial
    // typed when one is given (else the field as the program shows it), then
    // the Enable box, which generates a serial into an empty field.
    void Arm(quint32 options, const QString &typed = QString())
    {
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        Settings().prodTemplate = m_template;
        Settings().prodTempMin = QStringLiteral("15");
        Settings().prodTempMax = QStringLiteral("30");
        Settings().prodStatus = options | ProdStatus::SerialNumber;
        m_window->UpdateControls();
        if (!typed.isNull()) {
            m_window->ui->m_lineEditProdSerial->setText(typed);
            emit m_window->ui->m_lineEditProdSerial->editingFinished();
        }
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
    }

    // A q4Lcd with its own serial and description plugged in (its clock at
    // the given time, else the bench's first), the detection tick finds it
    // and starts the run.
    void PlugLogger(const QByteArray &serial, const QDateTime &at = QDateTime())
    {
        m_plug = std::make_unique<Plug>(at.isValid() ? at : m_now);
        QVERIFY(m_plug->volume.Write(kMemory, MemoryImage(serial, kOwnDescription)));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

    // Steps the run with the window's pump beside it until it is idle, or
    // until it reaches stopAt (then returns with the run under way); at the
    // step atStep, act once.
    void Run(int stopAt = 0, int atStep = 0, const std::function<void()> &act = {})
    {
        CProduction *production = App()->m_production;
        bool acted = false;
        for (int tick = 0; tick < 600 && production->Step() != 0; ++tick) {
            if (stopAt != 0 && production->Step() >= stopAt)
                return;
            if (act && !acted && production->Step() >= atStep) {
                acted = true;
                act();
            }
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(2);
        }
        QCOMPARE(production->Step(), 0);
    }

    // The logger's memory file as it is now, its volume then pulled.
    QByteArray Pull()
    {
        const QByteArray memory = m_plug->volume.Read(kMemory);
        m_plug.reset();
        return memory;
    }
    // As Pull, and the detection tick and the window see it gone.
    QByteArray PullAndTick()
    {
        const QByteArray memory = Pull();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        return memory;
    }

    static QByteArray Text(const QByteArray &memory, int offset, int length)
    {
        const QByteArray field = memory.mid(offset, length);
        return field.left(field.indexOf('\0'));
    }
    static QByteArray Serial(const QByteArray &memory) { return Text(memory, 181, 17); }
    static QByteArray Description(const QByteArray &memory) { return Text(memory, 198, 33); }
    static quint16 Flags(const QByteArray &memory)
    {
        return quint16(quint8(memory.at(kFlagsOffset)) | (quint8(memory.at(kFlagsOffset + 1)) << 8));
    }

    void Close()
    {
        m_plug.reset();
        m_window.reset();
    }

    // The q4LcdMu template that gives "Rack|" and the running number, with
    // the q4LcdMu's own report template.
    QString SaveRackTemplate()
    {
        SetLoggerTemplateBuilder({});
        const QString rack = m_data->filePath(QStringLiteral("rack.vxl"));
        Cq4LcdMu driver(App());
        Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header().Text(198, "Rack", 33));
        if (!driver.SetPasswordField(QStringLiteral("Tp1")) || !driver.SaveLoggerFile(rack))
            qWarning() << "rack template not saved" << driver.ErrorText();
        return rack;
    }

    // Production of q4LcdMu loggers with the rack template armed; typed: the
    // serial XJFB0100 and the number Batch0099 typed first.
    void ArmRack(const QString &rack, bool typed)
    {
        Settings().prodDeviceName = QStringLiteral("q4LcdMu");
        Settings().prodTemplate = rack;
        Settings().prodStatus = ProdStatus::Configure | ProdStatus::SerialNumber | ProdStatus::IncrementDescription;
        m_window->UpdateControls();
        if (typed) {
            m_window->ui->m_lineEditProdSerial->setText(QStringLiteral("XJFB0100"));
            emit m_window->ui->m_lineEditProdSerial->editingFinished();
            m_window->ui->m_lineEditProdDescriptionNumber->setText(QStringLiteral("Batch0099"));
            emit m_window->ui->m_lineEditProdDescriptionNumber->editingFinished();
        }
        m_window->ui->m_checkBoxProdStressTestEnable->click();
    }

    // A q4LcdMu with its serial (and description, when one is given) plugged
    // in; the detection tick finds it and starts the run.
    void PlugRack(const QByteArray &serial, const QByteArray &description = QByteArray())
    {
        m_plug = std::make_unique<Plug>(m_now, QStringLiteral("q4LcdMu"));
        Bytes image = Q4LcdMuImage::Header().Text(181, serial, 10);
        if (!description.isEmpty())
            image.Text(198, description, 33);
        QVERIFY(m_plug->volume.Write(kRackMemory, image));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

    // A second computer producing into the same folders: a settings store of
    // its own (its own config folder), set up as this one's is now. Switch()
    // makes the programs started or acting from then on use its store; the
    // first computer's comes back with Back() and when it goes. The store's
    // file is found from the environment, as on each computer.
    struct OtherComputer {
        OtherComputer()
            : store(SettingsStore::OwnFile()),
              config(qgetenv("XDG_CONFIG_HOME"))
        {
            copied = QDir(other.path()).mkpath(QStringLiteral("Vexlo"))
                     && QFile::copy(store, other.filePath(QStringLiteral("Vexlo/VexloManager.conf")));
        }
        ~OtherComputer() { Back(); }
        // The toolkit's reader of the store takes its folder once per process
        // and is told; the program's own writer finds it each time.
        void Switch() const
        {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(other.path()));
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, other.path());
        }
        void Back() const
        {
            qputenv("XDG_CONFIG_HOME", config);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QFile::decodeName(config));
        }
        const QString store;
        const QByteArray config;
        QTemporaryDir other;
        bool copied = false;
    };

    // A window of the other computer, kept while this one's acts: both run in
    // this one test process, so its timers are held meanwhile (its computer
    // would not tick in this one's environment) and go on as they were when
    // it is taken up again.
    class Aside
    {
    public:
        explicit Aside(std::unique_ptr<MainWindow> window) : m_window(std::move(window))
        {
            if (!m_window)
                return;
            for (QTimer *timer : m_window->findChildren<QTimer *>())
                if (timer->isActive()) {
                    m_held << timer;
                    timer->stop();
                }
        }
        ~Aside() { Take(); }
        std::unique_ptr<MainWindow> Take()
        {
            for (const QPointer<QTimer> &timer : std::as_const(m_held))
                if (timer)
                    timer->start();
            m_held.clear();
            return std::move(m_window);
        }
        explicit operator bool() const { return bool(m_window); }

    private:
        std::unique_ptr<MainWindow> m_window;
        QList<QPointer<QTimer>> m_held;
    };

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
        m_http->targets.clear();
        UseTemplate(TemplateBytes());
    }

    void cleanup() { WriteBench::Close(m_plug, m_window, m_data); }

    // Logger A produced, the program closed (between loggers, or in the
    // middle of A's run at the step named) and started again; logger B
    // produced with the serial the Enable box generates. A serial typed once
    // on the first day is the family's history.
    void serialsAcrossRestarts_data()
    {
        QTest::addColumn<quint32>("options");
        QTest::addColumn<int>("closeAt");      // 0: A's run ends before the program closes
        QTest::addColumn<QString>("typed");    // the serial typed for A
        QTest::addColumn<QString>("aHolds");   // A's serial read back
        QTest::addColumn<QString>("aLine");    // A's log line holds this ("" : A has none)
        QTest::addColumn<QString>("bGets");    // the serial generated after the restart, B's
        QTest::addColumn<QStringList>("trail");
        const quint32 configure = ProdStatus::Configure;
        const QString closed = QStringLiteral(";ERROR... Program closed before the end of the run;");
        QTest::newRow("closed between loggers")
            << configure << 0 << "XQ0001" << "XQ0001" << ";XQ0001;Bench template;" << "XQ0002"
            << QStringList{"Configure: XQ0001", "Configure: XQ0002"};
        QTest::newRow("closed between loggers, serial of the month")
            << configure << 0 << "XQFB0100" << "XQFB0100" << ";XQFB0100;Bench template;" << "XQFB0101"
            << QStringList{"Configure: XQFB0100", "Configure: XQFB0101"};
        // The serial typed is kept as the family's latest: it is not offered
        // again, given or not.
        QTest::newRow("closed in the stop wait: nothing written, no line")
            << (configure | ProdStatus::StopLogger) << 110 << "XQ0001" << "XQ8A0001" << "" << "XQ0002"
            << QStringList{"Stop: XQ8A0001", "Stop: XQ8A0002", "Configure: XQ0002"};
        QTest::newRow("closed in the settle wait") << configure << 900 << "XQ0001" << "XQ0001" << closed << "XQ0002"
                                                   << QStringList{"Configure: XQ0001", "Configure: XQ0002"};
        QTest::newRow("closed after the write") << configure << 860 << "XQ0001" << "XQ0001" << closed << "XQ0002"
                                                << QStringList{"Configure: XQ0001", "Configure: XQ0002"};
        // The run's own timer may have read the logger back by the close.
        QTest::newRow("closed at the read-back")
            << (configure | ProdStatus::DoubleCheck) << 901 << "XQ0001" << "XQ0001"
            << " Program closed before the end of the run;" << "XQ0002"
            << QStringList{"Configure: XQ0001", "Configure: XQ0002"};
    }

    void serialsAcrossRestarts()
    {
        QFETCH(quint32, options);
        QFETCH(int, closeAt);
        QFETCH(QString, typed);
        QFETCH(QString, aHolds);
        QFETCH(QString, aLine);
        QFETCH(QString, bGets);
        QFETCH(QStringList, trail);

        Start(true);
        Arm(options, typed);
        PlugLogger("XQ8A0001");
        Run(closeAt);
        // The program closes with the logger still plugged.
        m_window.reset();
        const QByteArray a = m_plug->volume.Read(kMemory);
        m_plug.reset();
        QCOMPARE(Serial(a), aHolds.toLatin1());
        QCOMPARE(Description(a), aHolds == typed ? kTemplateDescription : kOwnDescription);
        const QStringList first = LogLines();
        qInfo().noquote() << "A holds:" << Serial(a) << Description(a) << "| log:" << first.join(QStringLiteral(" // "));
        if (aLine.isEmpty()) {
            QVERIFY(first.isEmpty());
        } else {
            QCOMPARE(first.size(), 1);
            QVERIFY2(first.at(0).contains(aLine), qPrintable(first.at(0)));
        }

        // The program again, on the same folders: the field is empty, Enable
        // generates the serial after every one given out.
        Start(false);
        QVERIFY(Settings().prodSerial.isEmpty());
        Arm(options);
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), bGets);
        PlugLogger("XQ8A0002");
        Run();
        const QByteArray b = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "B holds:" << Serial(b) << "| log:" << lines.join(QStringLiteral(" // ")) << "| trail:"
                          << CommandLines().join(QStringLiteral("; ")) << "| next:" << Settings().prodSerial;
        QCOMPARE(Serial(b), bGets.toLatin1());
        QCOMPARE(Description(b), kTemplateDescription);
        QCOMPARE(lines.size(), first.size() + 1);
        QVERIFY2(lines.last().contains(QLatin1Char(';') + bGets + QStringLiteral(";Bench template;"))
                     && lines.last().endsWith(QLatin1String(";YES")),
                 qPrintable(lines.last()));
        QCOMPARE(CommandLines(), trail);
        // No serial twice among what the loggers hold, and the next is new.
        QVERIFY(Serial(a) != Serial(b));
        QVERIFY(Settings().prodSerial != bGets && Settings().prodSerial != aHolds);
    }

    // q4LcdMu loggers given "Rack|" and the running number: the number given
    // is stored before it reaches the logger, so the logger produced after a
    // restart (between loggers, or in the middle of a run) has the next one.
    void descriptionNumbersAcrossRestarts_data()
    {
        QTest::addColumn<int>("closeAt");
        QTest::addColumn<QString>("aResult");
        QTest::newRow("closed between loggers") << 0 << ";Done...;";
        QTest::newRow("closed in the settle wait") << 900 << ";ERROR... Program closed before the end of the run;";
    }

    void descriptionNumbersAcrossRestarts()
    {
        QFETCH(int, closeAt);
        QFETCH(QString, aResult);
        Start(true);
        const QString rack = SaveRackTemplate();
        ArmRack(rack, true);
        PlugRack("XJ9A1234");
        Run(closeAt);
        m_window.reset();
        const QByteArray a = m_plug->volume.Read(QStringLiteral("XJ9A1234.VXL"));
        m_plug.reset();
        qInfo().noquote() << "A holds:" << Serial(a) << Description(a) << "| log:" << LogLines();
        QCOMPARE(Serial(a), QByteArray("XJFB0100"));
        QCOMPARE(Description(a), QByteArray("Rack|Batch0099"));

        Start(false);
        QCOMPARE(Settings().prodDescriptionNumber, QStringLiteral("Batch0100"));
        ArmRack(rack, false);
        PlugRack("XJ9A1235");
        Run();
        const QByteArray b = m_plug->volume.Read(kRackMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "B holds:" << Serial(b) << Description(b) << "| log:" << lines.join(QStringLiteral(" // "))
                          << "| next:" << Settings().prodSerial << Settings().prodDescriptionNumber;
        QCOMPARE(Serial(b), QByteArray("XJFB0101"));
        QCOMPARE(Description(b), QByteArray("Rack|Batch0100"));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XJFB0100;Rack|Batch0099;")) && lines.at(0).contains(aResult),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QStringLiteral(";XJFB0101;Rack|Batch0100;")) && lines.at(1).endsWith(";YES"),
                 qPrintable(lines.at(1)));
        QCOMPARE(Settings().prodSerial, QStringLiteral("XJFB0102"));
        QCOMPARE(Settings().prodDescriptionNumber, QStringLiteral("Batch0101"));
    }

    // The serial a run gives is stored before the write begins: with the log
    // line lost (the program cut short after the write), the program started
    // again still never gives it to another logger.
    void givenSerialStoredBeforeTheWrite()
    {
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        Close();

        Start(false);
        Arm(ProdStatus::Configure);
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0002");
        // At the configuration's first progress, before anything is written.
        QString storedAtStart;
        QByteArray heldAtStart;
        connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [&](int) {
            if (!storedAtStart.isNull() || !App()->m_configureRunning)
                return;
            settingStruct stored;
            CFile(nullptr).LoadSetting(&stored);
            storedAtStart = stored.latestProdSerialXQ;
            heldAtStart = Serial(m_plug->volume.Read(kMemory));
        });
        Run();
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        QCOMPARE(storedAtStart, QStringLiteral("XQ0002"));
        QCOMPARE(heldAtStart, QByteArray("XQ8A0002"));
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0002"));
        Close();
        // B's line lost, as by a program cut short after the write.
        QFile log(ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv"));
        QVERIFY(log.open(QIODevice::ReadWrite));
        QByteArray text = log.readAll();
        text.chop(text.size() - text.lastIndexOf("\r\n", text.size() - 3) - 2);
        QVERIFY(log.resize(0) && log.write(text) == text.size());
        log.close();
        QCOMPARE(LogLines().size(), 1);

        Start(false);
        Arm(ProdStatus::Configure);
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), QStringLiteral("XQ0003"));
    }

    // The program killed after the write, before the run's log line: the
    // settings store and the production log stay as they were at that moment.
    // Started again, the operator types the serial the log does not name yet:
    // whatever its family code, no second logger gets it.
    void killedAfterTheWriteSerialTypedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("family code") << "XQ0001";
        QTest::newRow("no family code") << "AB0001";
    }

    void killedAfterTheWriteSerialTypedAgain()
    {
        QFETCH(QString, typed);
        Start(true);
        Arm(ProdStatus::Configure, typed);
        PlugLogger("XQ8A0001");
        Run(900);
        const QString store = SettingsStore::Open()->fileName();
        QFile settings(store);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray storedAtKill = settings.readAll();
        settings.close();
        QVERIFY(LogLines().isEmpty());
        // Killed: no close of the window reaches the disk.
        Close();
        QVERIFY(QFile::remove(ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv")));
        QVERIFY(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(settings.write(storedAtKill), storedAtKill.size());
        settings.close();

        Start(false);
        Arm(ProdStatus::Configure, typed);
        PlugLogger("XQ8A0002");
        Run();
        const QByteArray b = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        QCOMPARE(Serial(b), QByteArray("XQ8A0002"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQ8A0002;Cold room 3;"))
                     && lines.at(0).contains(QStringLiteral("ERROR... The production serial %1 was given to another "
                                                            "logger").arg(typed))
                     && lines.at(0).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(0)));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: ") + typed});
    }

    // The production log's name taken by a link (to a colleague's file, or to
    // nowhere) or a named pipe, or a log this account may not append to (made
    // by another bench's account in a shared folder): no line would reach the
    // log, so no logger is written, and nothing is written where the link leads.
    void productionLogNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "file";
        QTest::newRow("link to nowhere") << "nowhere";
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("another account's log") << "not writable";
    }

    void productionLogNotAFile()
    {
        QFETCH(QString, kind);
        Start(true);
        const QString log = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const QString elsewhere = m_data->filePath(QStringLiteral("colleague.csv"));
        const QByteArray colleague = "Colleague's own sheet\r\n";
        std::unique_ptr<FifoGuard> pipe;
        std::unique_ptr<ReadOnlyPath> readOnly;
        const QByteArray otherBench = "Date;Name\r\nOther bench's line\r\n";
        if (kind == QLatin1String("pipe")) {
            pipe = std::make_unique<FifoGuard>(log);
        } else if (kind == QLatin1String("not writable")) {
            QFile other(log);
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write(otherBench) == otherBench.size());
            other.close();
            readOnly = std::make_unique<ReadOnlyPath>(log);
            QVERIFY(readOnly->Holds());
        } else {
            if (kind == QLatin1String("file")) {
                QFile file(elsewhere);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(colleague) == colleague.size());
            }
            QVERIFY(QFile::link(elsewhere, log));
        }
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        const QByteArray a = m_plug->volume.Read(kMemory);
        QCOMPARE(Serial(a), QByteArray("XQ8A0001"));
        QCOMPARE(Description(a), kOwnDescription);
        QVERIFY(CommandLines().isEmpty());
        QFile file(elsewhere);
        if (kind == QLatin1String("file")) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), colleague);
        } else {
            QVERIFY(!file.exists());
        }
        if (readOnly) {
            QFile other(log);
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), otherBench);
        }
        QVERIFY2(!TestKit::Prompts().Texts().isEmpty(), "the run says why");
    }

    // The data file the run saves, named after the serial, taken by a link to
    // a colleague's file: the colleague's file stays, the run fails before its
    // logger is written and says why.
    void dataFileNameTakenByALink()
    {
        Start(true);
        const QString elsewhere = m_data->filePath(QStringLiteral("colleague.vxl"));
        const QByteArray colleague = "Colleague's own file";
        QFile file(elsewhere);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(colleague) == colleague.size());
        file.close();
        QVERIFY(QFile::link(elsewhere, ProdPath() + QStringLiteral("/XQ0001")
                                           + ::Clock::Now().toString(QStringLiteral("_yyyyMMdd_hhmmss"))
                                           + QStringLiteral(".vxl")));
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        // Ticked for this run, as the operator does for each.
        Run(0, 2, [this]() { Settings().prodStatus |= ProdStatus::DataFile; });
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0001"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), colleague);
        QVERIFY(CommandLines().isEmpty());
        const QString said = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QLatin1String("it is a link")), qPrintable(said));
    }

    // Two benches, each a computer with a settings store of its own, produce
    // into one production folder. Bench A writes its serial and, before its
    // run's line reaches the log, bench B takes the serial it shows: armed
    // after A's write, B's Enable box offers the one after A's; armed before
    // it with the same one, B's run gives it to no logger and moves on past
    // it to the next one none was given. Every logger ends with a serial of
    // its own, and neither bench's run fails.
    void twoBenchesOneFolder_data()
    {
        QTest::addColumn<bool>("bArmedFirst");
        QTest::addColumn<QString>("bShows");
        QTest::addColumn<QString>("bHolds");
        QTest::addColumn<QStringList>("bLine");  // B's log line holds these
        QTest::addColumn<QString>("bNext");      // the serial B shows for its next logger
        QTest::newRow("B armed after A's write")
            << false << "XQ0003" << "XQ0003" << QStringList{";XQ0003;Bench template;", ";Done...;"} << "XQ0004";
        QTest::newRow("B armed before A's write")
            << true << "XQ0002" << "XQ0003" << QStringList{";XQ0003;Bench template;", ";Done...;"} << "XQ0004";
    }

    void twoBenchesOneFolder()
    {
        QFETCH(bool, bArmedFirst);
        QFETCH(QString, bShows);
        QFETCH(QString, bHolds);
        QFETCH(QStringList, bLine);
        QFETCH(QString, bNext);
        // Bench A's history: XQ0001 produced.
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        Close();
        Start(false);
        // Bench B is set up as A is: its store a copy of A's, on the same
        // production folder and users folder.
        OtherComputer computerB;
        QVERIFY(computerB.copied);

        std::unique_ptr<Aside> windowB;
        if (bArmedFirst) {
            Aside held(std::move(m_window));
            computerB.Switch();
            Start(false);
            Arm(ProdStatus::Configure);
            QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), bShows);
            windowB = std::make_unique<Aside>(std::move(m_window));
            computerB.Back();
            m_window = held.Take();
        }
        Arm(ProdStatus::Configure);
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0002");
        // A's logger written, its line not yet in the log.
        Run(900);
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0002"));
        QCOMPARE(LogLines().size(), 1);
        Aside windowA(std::move(m_window));
        std::unique_ptr<Plug> plugA = std::move(m_plug);

        computerB.Switch();
        if (windowB) {
            m_window = windowB->Take();
        } else {
            Start(false);
            Arm(ProdStatus::Configure);
        }
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), bShows);
        PlugLogger("XQ8A0003");
        Run();
        const QByteArray b = Pull();
        QCOMPARE(Settings().prodSerial, bNext);
        m_window.reset();

        computerB.Back();
        m_window = windowA.Take();
        m_plug = std::move(plugA);
        Run();
        const QByteArray a = Pull();
        const QStringList lines = LogLines();
        qInfo().noquote() << "A holds:" << Serial(a) << "| B holds:" << Serial(b)
                          << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Serial(a), QByteArray("XQ0002"));
        QCOMPARE(Serial(b), bHolds.toLatin1());
        QCOMPARE(lines.size(), 3);
        for (const QString &part : bLine)
            QVERIFY2(lines.at(1).contains(part), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains(QStringLiteral(";XQ0002;Bench template;")) && lines.at(2).endsWith(";YES"),
                 qPrintable(lines.at(2)));
    }

    // Two benches, each a computer with a settings store of its own set up
    // alike, give q4LcdMu loggers "Rack|" and the running number into one
    // production folder. Bench A writes Batch0100; bench B, whose store also
    // holds Batch0100, gives it to no second logger: its logger gets the next
    // number none was given.
    void twoBenchesOneDescriptionNumber()
    {
        Start(true);
        const QString rack = SaveRackTemplate();
        ArmRack(rack, true);
        PlugRack("XJ9A1234");
        Run();
        Close();
        OtherComputer computerB;
        QVERIFY(computerB.copied);

        Start(false);
        ArmRack(rack, false);
        PlugRack("XJ9A1235", "Own");
        Run(900);
        QCOMPARE(Description(m_plug->volume.Read(kRackMemory)), QByteArray("Rack|Batch0100"));
        Aside windowA(std::move(m_window));
        std::unique_ptr<Plug> plugA = std::move(m_plug);

        computerB.Switch();
        Start(false);
        QCOMPARE(Settings().prodDescriptionNumber, QStringLiteral("Batch0100"));
        ArmRack(rack, false);
        PlugRack("XJ9A1236", "Own");
        Run();
        const QByteArray b = m_plug->volume.Read(kRackMemory);
        m_plug.reset();
        // B moves on past the number A gave, also after a restart.
        QCOMPARE(Description(b), QByteArray("Rack|Batch0101"));
        QCOMPARE(Settings().prodDescriptionNumber, QStringLiteral("Batch0102"));
        QCOMPARE(WindowFixture::StoredSettings().prodDescriptionNumber, QStringLiteral("Batch0102"));
        m_window.reset();

        computerB.Back();
        m_window = windowA.Take();
        m_plug = std::move(plugA);
        Run();
        const QByteArray a = m_plug->volume.Read(kRackMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "A holds:" << Serial(a) << Description(a) << "| B holds:" << Serial(b) << Description(b)
                          << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Description(a), QByteArray("Rack|Batch0100"));
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines.at(1).contains(QStringLiteral(";Rack|Batch0101;")) && lines.at(1).contains(QStringLiteral(";Done...")),
                 qPrintable(lines.at(1)));
    }

    // The first claim of a year makes the folder the given serials are kept
    // in; a disk that refuses to make that folder, or to confirm its name
    // (its parent's sync), gives the serial to no logger, says why in the log
    // line and leaves no folder behind whose name a power cut could take; the
    // next run makes it afresh and gives the serial.
    void firstClaimsFolderNotConfirmed_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"sync", "mkdir"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }

    void firstClaimsFolderNotConfirmed()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        Start(true);
        const QString year = QDir(m_data->path()).canonicalPath() + QStringLiteral("/2026");
        const QString given = year + QStringLiteral("/.VexloManagerSerials");
        QVERIFY(!QFileInfo::exists(given));
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        {
            FailAt::Fault fault(year, call, QStringLiteral("1"), error);
            QVERIFY(fault.Armed());
            Run();
            QCOMPARE(fault.Failed(), 1L);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral("ERROR... The production serial XQ0001 could not be stored: ")
                                      + QString::fromLocal8Bit(std::strerror(code)))
                     && lines.at(0).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(0)));
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0001"));
        QVERIFY(!QFileInfo::exists(given));

        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0002");
        Run();
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
        QCOMPARE(QDir(given).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A claim of a serial in a year whose folder of given serials is there:
    // the disk refusing to confirm the claim's name (the folder's sync) gives
    // the serial to no logger, says why in the log line and takes the claim
    // away; the next run gives it.
    void claimNotConfirmed_data()
    {
        QTest::addColumn<QString>("error");
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            QTest::newRow(error) << QString::fromLatin1(error);
    }

    void claimNotConfirmed()
    {
        QFETCH(QString, error);
        Start(true);
        const QString given = QDir(m_data->path()).canonicalPath() + QStringLiteral("/2026/.VexloManagerSerials");
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
        const QStringList claims = QDir(given).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(claims.size(), 1);
        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0002");
        {
            FailAt::Fault fault(given, QStringLiteral("sync"), QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            Run();
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(QStringLiteral("ERROR... The production serial XQ0002 could not be stored: ")
                                      + QString::fromLocal8Bit(std::strerror(code)))
                     && lines.at(1).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(1)));
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0002"));
        QCOMPARE(QDir(given).entryList(QDir::Files | QDir::Hidden), claims);

        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0003");
        Run();
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0002"));
        QCOMPARE(QDir(given).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A claim the disk does not confirm (the folder's sync refused) whose
    // taking back the disk refuses too (its removal refused): the logger
    // gets no serial, the log line says why, and the claim stays where every
    // bench sees it. The next run, with the same serial typed, gives its
    // logger a serial of its own, claimed once and logged once, never one
    // given before.
    void claimNotConfirmedNorTakenBack_data()
    {
        QTest::addColumn<QString>("error");
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            QTest::newRow(error) << QString::fromLatin1(error);
    }

    void claimNotConfirmedNorTakenBack()
    {
        QFETCH(QString, error);
        Start(true);
        const QString given = QDir(m_data->path()).canonicalPath() + QStringLiteral("/2026/.VexloManagerSerials");
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0002");
        {
            FailAt::Spec spec{QStringLiteral("sync"), QStringLiteral("every"), error, given};
            spec.thenCall = QStringLiteral("unlink");
            spec.thenError = error;
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            Run();
            QVERIFY(fault.Failed() > 1);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        QStringList lines = LogLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(QStringLiteral("ERROR... The production serial XQ0002 could not be stored: ")
                                      + QString::fromLocal8Bit(std::strerror(code))),
                 qPrintable(lines.at(1)));
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0002"));
        const QStringList claims = QDir(given).entryList(QDir::Files | QDir::Hidden);
        qInfo().noquote() << "claims left:" << claims.join(QLatin1Char(' '));

        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
        PlugLogger("XQ8A0003");
        Run();
        lines = LogLines();
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        const QByteArray third = Serial(m_plug->volume.Read(kMemory));
        QVERIFY2(third != "XQ0001" && third != "XQ8A0003", third.constData());
        // Every serial given out has its one claim, and is in one line of the log.
        QCOMPARE(QDir(given).entryList(QDir::Files | QDir::Hidden).size(), claims.size() + 1);
        QCOMPARE(lines.filter(QStringLiteral(";") + QString::fromLatin1(third) + QStringLiteral(";")).size(), 1);
    }

    // A run whose serial or description number cannot be kept as given: the
    // disk refuses to make the claim's name in the folder every bench reads,
    // or refuses the write or the rename of the settings file that keeps it as
    // spent. No logger gets it: the logger is not written, the run's log line
    // says why with the system's reason, no claim is left behind, and the
    // next run gives it.
    void givenNotStored_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *given : {"serial", "description number"})
            for (const char *call : {"create", "write", "rename", "link"})
                for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                    QTest::addRow("%s, %s refused, %s", given, call, error)
                        << QString::fromLatin1(given) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }

    void givenNotStored()
    {
        QFETCH(QString, given);
        QFETCH(QString, call);
        QFETCH(QString, error);
        const bool serial = given == QLatin1String("serial");
        Start(true);
        const QString rack = serial ? QString() : SaveRackTemplate();
        // A q4Lcd given a serial, or a q4LcdMu given "Rack|" and the running
        // number alone; typed: what the operator types first.
        const auto arm = [&](const QString &typed) {
            if (serial) {
                Arm(ProdStatus::Configure, typed);
                return;
            }
            Settings().prodDeviceName = QStringLiteral("q4LcdMu");
            Settings().prodTemplate = rack;
            Settings().prodStatus = ProdStatus::Configure | ProdStatus::IncrementDescription;
            m_window->UpdateControls();
            if (!typed.isEmpty()) {
                m_window->ui->m_lineEditProdDescriptionNumber->setText(typed);
                emit m_window->ui->m_lineEditProdDescriptionNumber->editingFinished();
            }
            m_window->ui->m_checkBoxProdStressTestEnable->click();
        };
        const auto plug = [&](int n) {
            if (serial)
                PlugLogger("XQ8A000" + QByteArray::number(n));
            else
                PlugRack("XJ9A123" + QByteArray::number(n), "Own");
        };
        const auto held = [&]() {
            return serial ? Serial(m_plug->volume.Read(kMemory)) : Description(m_plug->volume.Read(kRackMemory));
        };
        // A first logger makes the year's folders.
        arm(serial ? QStringLiteral("XQ0001") : QStringLiteral("Batch0099"));
        plug(1);
        Run();
        QCOMPARE(held(), serial ? QByteArray("XQ0001") : QByteArray("Rack|Batch0099"));
        Close();
        Start(false);
        arm(QString());
        const QString claims = QDir(m_data->path()).canonicalPath()
                               + (serial ? QStringLiteral("/2026/.VexloManagerSerials")
                                         : QStringLiteral("/2026/.VexloManagerNumbers"));
        const QStringList claimed = QDir(claims).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(claimed.size(), 1);
        const QString folder =
            call == QLatin1String("create") ? claims : QFileInfo(SettingsStore::OwnFile()).absolutePath();
        const QStringList commands = CommandLines();
        plug(2);
        {
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            Run();
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QString failure = serial ? QStringLiteral("ERROR... The production serial XQ0002 could not be stored: ")
                                       : QStringLiteral("ERROR... The next description number could not be stored: ");
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(failure) && lines.at(1).contains(QString::fromLocal8Bit(std::strerror(code)))
                     && lines.at(1).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(1)));
        QCOMPARE(held(), serial ? QByteArray("XQ8A0002") : QByteArray("Own"));
        QCOMPARE(QDir(claims).entryList(QDir::Files | QDir::Hidden), claimed);
        QCOMPARE(CommandLines(), commands);

        // The disk answers again: the next run gives it (the serial typed
        // again, as the operator does after a run that failed).
        Close();
        Start(false);
        arm(serial ? QStringLiteral("XQ0002") : QString());
        plug(3);
        Run();
        QCOMPARE(held(), serial ? QByteArray("XQ0002") : QByteArray("Rack|Batch0100"));
    }

    // The year folder's record of given serials replaced by a link to another
    // folder or by a file: the serial cannot be recorded where every bench
    // reads it, so no logger gets it, and nothing is written where the link
    // leads.
    void givenSerialsFolderNotAFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a folder") << "link";
        QTest::newRow("file") << "file";
    }

    void givenSerialsFolderNotAFolder()
    {
        QFETCH(QString, kind);
        Start(true);
        const QString given = m_data->filePath(QStringLiteral("2026/.VexloManagerSerials"));
        const QString elsewhere = m_data->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, given));
        } else {
            QFile file(given);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQ8A0001;Cold room 3;"))
                     && lines.at(0).contains(QStringLiteral("ERROR... The production serial XQ0001 could not be "
                                                            "stored: "))
                     && lines.at(0).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(0)));
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0001"));
        QVERIFY(QDir(elsewhere).isEmpty());
        QVERIFY(CommandLines().isEmpty());
    }

    // The sensor limits typed on the production tab by keyboard, with the
    // user's locale's decimal mark or the other one: the run checks the
    // reading against the number typed.
    void sensorLimitsTypedInTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("result");
        for (const char *locale : {"de_DE", "pl_PL", "ja_JP", "en_US"}) {
            QTest::addRow("%s, comma", locale) << locale << "15,5" << "30,5" << ";Done...T=";
            QTest::addRow("%s, point", locale) << locale << "15.5" << "30.5" << ";Done...T=";
            QTest::addRow("%s, reading above", locale) << locale << "5,5" << "10,5" << ";ERROR...T=";
        }
    }

    void sensorLimitsTypedInTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, result);
        const QLocale before;
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(locale));
        Start(true);
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        Settings().prodTemplate = m_template;
        Settings().prodStatus = ProdStatus::Configure | ProdStatus::ReadSensor;
        m_window->UpdateControls();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        for (const auto &[edit, text] : {std::pair{m_window->ui->m_lineEditProdTempMin, low},
                                         std::pair{m_window->ui->m_lineEditProdTempMax, high}}) {
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(Settings().prodTempMin, low);
        QCOMPARE(Settings().prodTempMax, high);
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        PlugLogger("XQ8A0001");
        Run();
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(result) && !lines.at(0).contains(QLatin1String("not a number")),
                 qPrintable(lines.at(0)));
    }

    // A serial typed again after a restart that the log names as given: the
    // run fails before anything is written, the logger keeps its own.
    void loggedSerialTypedAgain()
    {
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run();
        Close();
        Start(false);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0002");
        Run();
        const QByteArray b = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(QStringLiteral(";XQ8A0002;Cold room 3;"))
                     && lines.at(1).contains(
                         QStringLiteral("ERROR... The production serial XQ0001 was given to another logger"))
                     && lines.at(1).endsWith(QLatin1String(";ERROR")),
                 qPrintable(lines.at(1)));
        QCOMPARE(Serial(b), QByteArray("XQ8A0002"));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
    }

    // The statement of accuracy reaches the logger with the run that had it
    // on; ticked, or the template changed, during a run, it is neither written
    // nor claimed by that run's line.
    void optionsOfTheRun_data()
    {
        QTest::addColumn<quint32>("options");
        QTest::addColumn<QString>("change");  // what the operator changes in the settle wait
        QTest::addColumn<bool>("statement");  // the logger's flags word holds the bit
        QTest::addColumn<QString>("columns"); // the line's Turn OFF ... Double Check columns
        const quint32 configure = ProdStatus::Configure;
        QTest::newRow("statement of accuracy")
            << (configure | ProdStatus::StatementOfAccuracy) << "" << true << "-;-;Yes;-";
        QTest::newRow("no statement") << configure << "" << false << "-;-;-;-";
        QTest::newRow("statement ticked and template changed in the settle wait")
            << configure << "tick" << false << "-;-;-;-";
        QTest::newRow("statement unticked in the settle wait")
            << (configure | ProdStatus::StatementOfAccuracy) << "untick" << true << "-;-;Yes;-";
    }

    void optionsOfTheRun()
    {
        QFETCH(quint32, options);
        QFETCH(QString, change);
        QFETCH(bool, statement);
        QFETCH(QString, columns);
        Start(true);
        Arm(options, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        Run(0, 900, [this, change]() {
            if (change == QLatin1String("tick")) {
                m_window->ui->m_checkBoxProdStatementOfAccuracy->click();
                Settings().prodTemplate = m_otherTemplate;
            } else if (change == QLatin1String("untick")) {
                m_window->ui->m_checkBoxProdStatementOfAccuracy->click();
            }
        });
        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "flags:" << QString::number(Flags(a), 16) << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(bool(Flags(a) & kStatementBit), statement);
        QCOMPARE(Description(a), kTemplateDescription);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQFB0100;Bench template;")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QLatin1Char(';') + m_template + QLatin1Char(';') + columns + QLatin1Char(';')),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QLatin1String(";YES")), qPrintable(lines.at(0)));
    }

    // The logger read again from its volume while its run holds the template
    // not yet written (the Refresh button, the debug page's, the tick's
    // automatic reload of a recording logger): the logger still gets the
    // template and the serial, and its line says so.
    void reloadedBeforeTheWrite_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Refresh button") << "m_pushButtonRefreshVXL";
        QTest::newRow("debug page's Refresh") << "m_pushButtonDebugRefreshVXL";
        QTest::newRow("automatic reload of the tick") << "tick";
    }

    void reloadedBeforeTheWrite()
    {
        QFETCH(QString, way);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        // A recording logger, which the tick reads again every ten seconds.
        QByteArray image = MemoryImage("XQ8A0001", kOwnDescription);
        image[8] = char(image.at(8) | 0x1);
        m_plug = std::make_unique<Plug>(m_now);
        QVERIFY(m_plug->volume.Write(kMemory, image));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QVERIFY(App()->m_loggers.at(0).statusFlags & 0x1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        Run(0, 810, [this, way]() {
            // The template is in the driver, the write not yet made.
            QVERIFY(App()->m_production->Step() >= 810 && App()->m_production->Step() <= 850);
            if (way == QLatin1String("tick")) {
                Settings().automtion |= Automation::AutoReload;
                for (int tick = 0; tick < 12; ++tick)
                    QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            } else {
                auto *button = m_window->findChild<QPushButton *>(way);
                QVERIFY(button);
                button->setEnabled(true);
                button->click();
            }
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        });
        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "holds:" << Serial(a) << Description(a) << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Serial(a), QByteArray("XQFB0100"));
        QCOMPARE(Description(a), kTemplateDescription);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQFB0100;Bench template;")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QLatin1String(";YES")), qPrintable(lines.at(0)));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQFB0100")});
    }

    // The production folder changed on the tab during a run (typed, or chosen
    // with "..."), before the logger is written or after: the run's serial is
    // checked, recorded as given and logged in the folder the run began with;
    // the folder chosen takes the next run.
    void folderChangedDuringTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("atStep");
        QTest::addColumn<bool>("exists");  // the folder chosen is there
        QTest::newRow("typed before the write") << "typed" << 810 << true;
        QTest::newRow("chosen before the write") << "chosen" << 810 << true;
        QTest::newRow("typed in the settle wait") << "typed" << 900 << true;
        QTest::newRow("typed in the settle wait, no such folder") << "typed" << 900 << false;
    }

    void folderChangedDuringTheRun()
    {
        QFETCH(QString, way);
        QFETCH(int, atStep);
        QFETCH(bool, exists);
        Start(true);
        const QString other = m_data->filePath(QStringLiteral("other/2026/Batch8"));
        if (exists)
            QVERIFY(QDir().mkpath(other));
        const QString otherLog = other + QStringLiteral("/VexloManagerAdmin_2026.csv");
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        Run(0, atStep, [this, way, other]() {
            if (way == QLatin1String("chosen")) {
                TestKit::Prompts().AnswerFile(other);
                m_window->ui->m_pushButtonProdPath->click();
            } else {
                m_window->ui->m_lineEditProdPath->setText(other);
                emit m_window->ui->m_lineEditProdPath->editingFinished();
            }
        });
        QCOMPARE(Settings().prodPath, other);
        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "holds:" << Serial(a) << "| log:" << lines.join(QStringLiteral(" // ")) << "| other:"
                          << (QDir(other).exists() ? QDir(other).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) : QStringList());
        QCOMPARE(Serial(a), QByteArray("XQFB0100"));
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQFB0100;Bench template;"))
                     && lines.at(0).endsWith(QLatin1String(";YES")),
                 qPrintable(lines.at(0)));
        QVERIFY(QFileInfo::exists(m_data->filePath(QStringLiteral("2026/.VexloManagerSerials/XQFB0100"))));
        QVERIFY(!QFileInfo::exists(otherLog));
        QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("other/2026/.VexloManagerSerials"))));
    }

    // The separator of exports changed in the preferences after the year's
    // log was begun, between runs or during one: the next line keeps the
    // separator the log's column names are joined by, so that every line
    // has its columns and the serial look-up reads its serial.
    void logSeparatorChangedInThePreferences_data()
    {
        QTest::addColumn<int>("atStep");  // 0: between the runs
        QTest::addColumn<int>("index");   // the separator chosen
        QTest::newRow("comma, between runs") << 0 << 2;
        QTest::newRow("tab, between runs") << 0 << 0;
        QTest::newRow("comma, in the settle wait") << 900 << 2;
    }

    void logSeparatorChangedInThePreferences()
    {
        QFETCH(int, atStep);
        QFETCH(int, index);
        const auto choose = [this, index]() {
            TestKit::Prompts().AnswerDialog([index](QDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxExcelCsvSeparator"))->setCurrentIndex(index);
                return int(QDialog::Accepted);
            });
            m_window->on_m_actionPreferences_triggered();
        };
        Start(true);
        QCOMPARE(Settings().csvSepIndex, 1);
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        Run();
        Pull();
        // The tick notices the logger gone.
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QVERIFY(App()->m_loggers.isEmpty());
        if (atStep == 0)
            choose();
        PlugLogger("XQ8A0002");
        Run(0, atStep, atStep == 0 ? std::function<void()>() : choose);
        QCOMPARE(Settings().csvSepIndex, index);
        QFile log(ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(QLatin1String("Date;Name;Serial;")));
        QVERIFY2(lines.at(1).contains(QStringLiteral(";XQFB0100;Bench template;")), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains(QStringLiteral(";XQFB0101;Bench template;"))
                     && lines.at(2).endsWith(QLatin1String(";YES")),
                 qPrintable(lines.at(2)));
        QCOMPARE(lines.at(2).split(QLatin1Char(';')).size(), lines.at(1).split(QLatin1Char(';')).size());
        QString unreadable;
        QVERIFY(App()->m_production->SerialLogged(QStringLiteral("XQFB0101"), &unreadable));
        QCOMPARE(unreadable, QString());
    }

    // The stop and power-off commands production sends are audited like the
    // tab's, taken or not.
    void commandsAudited_data()
    {
        QTest::addColumn<quint32>("options");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("trail");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("stop") << quint32(ProdStatus::StopLogger) << false << QStringList{"Stop: XJ9A1234"}
                              << QByteArray(".2000\r\n");
        QTest::newRow("turn off") << quint32(ProdStatus::TurnOff) << false << QStringList{"Turn OFF: XJ9A1234"}
                                  << QByteArray(".04\r\n");
        QTest::newRow("stop, volume read-only") << quint32(ProdStatus::StopLogger) << true
                                                << QStringList{"Stop failed: XJ9A1234"} << QByteArray();
        QTest::newRow("turn off, volume read-only") << quint32(ProdStatus::TurnOff) << true
                                                    << QStringList{"Turn OFF failed: XJ9A1234"} << QByteArray();
    }

    void commandsAudited()
    {
        QFETCH(quint32, options);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, trail);
        QFETCH(QByteArray, command);
        SetLoggerTemplateBuilder({});
        Start(true);
        Settings().prodDeviceName = QStringLiteral("q4LcdMu");
        Settings().prodSerial = QStringLiteral("XJFB0100");
        Settings().prodStatus = options;
        m_window->UpdateControls();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        m_plug = std::make_unique<Plug>(m_now, QStringLiteral("q4LcdMu"));
        QVERIFY(m_plug->volume.Write(QStringLiteral("XJ9A1234.VXL"), Q4LcdMuImage::Header()));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        std::vector<std::unique_ptr<ReadOnlyPath>> locked;
        if (readOnly && !WriteBench::MakeReadOnly(m_plug->volume, QStringLiteral("XJ9A1234.VXL"), &locked))
            QSKIP("this system cannot make a path read-only");
        Run();
        locked.clear();
        qInfo().noquote() << "trail:" << CommandLines() << "| commands:" << m_plug->logger.commands;
        QCOMPARE(CommandLines(), trail);
        QCOMPARE(m_plug->logger.commands.contains(command), !command.isEmpty());
    }

    // The bench's clock crosses New Year between two loggers, or during the
    // first logger's run: each run's line goes into the log of the year it
    // ended in (a new log begins with its column names), the serial keeps
    // counting from the one given before, and the serial given last year is
    // never given again: typed again in the new year, the run refuses it and
    // the logger keeps its own.
    void acrossNewYear_data()
    {
        QTest::addColumn<bool>("duringTheRun");
        QTest::newRow("between two loggers") << false;
        QTest::newRow("during the first logger's run") << true;
    }
    void acrossNewYear()
    {
        QFETCH(bool, duringTheRun);
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Start(true);
        ::Clock::SetZone(berlin);
        // The logger's clock keeps the time it was plugged at: the run, which
        // checks it against the computer's, takes one second across midnight.
        const QDateTime lastMinute(QDate(2026, 12, 31), QTime(23, 59, duringTheRun ? 59 : 0), berlin);
        const QDateTime midnight(QDate(2027, 1, 1), QTime(0, 0, 0), berlin);
        const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0, 30), berlin);
        ::Clock::SetNow(lastMinute);
        const QString log2026 = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const QString log2027 = ProdPath() + QStringLiteral("/VexloManagerAdmin_2027.csv");

        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001", lastMinute);
        if (duringTheRun)
            Run(0, 100, [&]() { ::Clock::SetNow(midnight); });
        else
            Run();
        const QByteArray a = PullAndTick();
        QCOMPARE(Serial(a), QByteArray("XQFB0100"));
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0101"));

        ::Clock::SetNow(newYear);
        PlugLogger("XQ8A0002", newYear);
        Run();
        const QByteArray b = PullAndTick();
        QCOMPARE(Serial(b), QByteArray("XQFB0101"));
        QCOMPARE(Description(b), kTemplateDescription);
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0102"));

        const QStringList lastYear = TestKit::ProductionLogLines(log2026);
        const QStringList thisYear = TestKit::ProductionLogLines(log2027);
        qInfo().noquote() << "2026:" << lastYear.join(QStringLiteral(" // ")) << "| 2027:" << thisYear.join(QStringLiteral(" // "));
        QCOMPARE(lastYear.size(), duringTheRun ? 0 : 1);
        QCOMPARE(thisYear.size(), duringTheRun ? 2 : 1);
        const QStringList lines = lastYear + thisYear;
        QVERIFY2(lines.first().startsWith(duringTheRun ? QStringLiteral("00:00:00 01/01/2027;")
                                                       : QStringLiteral("23:59:00 31/12/2026;"))
                     && lines.first().contains(QStringLiteral(";XQFB0100;Bench template;"))
                     && lines.first().endsWith(QLatin1String(";YES")),
                 qPrintable(lines.first()));
        QVERIFY2(lines.last().startsWith(QStringLiteral("00:00:30 01/01/2027;"))
                     && lines.last().contains(QStringLiteral(";XQFB0101;Bench template;"))
                     && lines.last().endsWith(QLatin1String(";YES")),
                 qPrintable(lines.last()));
        // Each log begins with its column names.
        for (const QString &path : {log2026, log2027}) {
            QFile file(path);
            if (!file.exists())
                continue;
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readLine().startsWith("Date;Name;Serial;"), qPrintable(path));
        }

        // Last year's serial typed again in the new year.
        m_window->ui->m_lineEditProdSerial->setText(QStringLiteral("XQFB0100"));
        emit m_window->ui->m_lineEditProdSerial->editingFinished();
        PlugLogger("XQ8A0003", newYear);
        Run();
        const QByteArray c = PullAndTick();
        QCOMPARE(Serial(c), QByteArray("XQ8A0003"));
        const QStringList after = TestKit::ProductionLogLines(log2027);
        QCOMPARE(after.size(), thisYear.size() + 1);
        QVERIFY2(after.last().contains(QStringLiteral("ERROR... The production serial XQFB0100 was given to another logger"))
                     && after.last().endsWith(QLatin1String(";ERROR")),
                 qPrintable(after.last()));
    }

    // The disk refuses the run's line in the production log (a failing
    // medium, a full disk, a file system turned read-only, a flush that
    // fails) while loggers of the other families are plugged and removed
    // under the warning box: the box says why, once; none of those loggers
    // starts a run of its own, in the box or after it; the written logger
    // keeps the serial it was given, and that serial is never given again.
    void logLineRefusedWhileLoggersComeAndGo_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const auto &[call, error] : QList<QPair<const char *, const char *>>{
                 {"write", "EIO"}, {"write", "ENOSPC"}, {"write", "EROFS"}, {"sync", "EIO"}})
            QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void logLineRefusedWhileLoggersComeAndGo()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        const QStringList others = {QStringLiteral("q4LcdMu"), QStringLiteral("q4Mu"), QStringLiteral("uTote")};
        QStringList seen;  // the loggers the tick read under the box
        QList<int> steps;  // the run's steps under the box
        TestKit::Prompts().WhileNextOpen([&]() {
            for (int type : {LoggerType::q4LcdMu, LoggerType::q4Mu, LoggerType::uTote}) {
                const FamilyImages::Volume &family = FamilyImages::Of(type);
                const FakeVolume volume = m_plug->volumes.Plug(QLatin1String(family.label));
                volume.Write(QLatin1String(family.file), FamilyImages::Recording(type, 20, 2100));
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
                if (!App()->m_loggers.isEmpty())
                    seen << App()->m_loggers.last().serialNumber;
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
                steps << App()->m_production->Step();
                volume.Unplug();
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
            }
        });
        std::unique_ptr<FailAt::Fault> refusing;
        // From the logger's write on, the production folder's disk refuses.
        Run(0, 860, [&]() {
            refusing = std::make_unique<FailAt::Fault>(ProdPath(), call, QStringLiteral("every"), error);
        });
        QVERIFY(refusing && refusing->Armed());
        QVERIFY(refusing->Failed() > 0);
        // The ticks go on a while after the box.
        for (int tick = 0; tick < 20; ++tick) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        refusing.reset();
        qInfo().noquote() << "seen:" << seen << "| steps under the box:" << steps << "| boxes:" << TestKit::Prompts().Texts()
                          << "| trail:" << CommandLines();
        QCOMPARE(App()->m_production->Step(), 0);
        const QStringList boxes = TestKit::Prompts().Texts();
        QCOMPARE(boxes.size(), 1);
        const QString reason = QString::fromLocal8Bit(std::strerror(error == QLatin1String("EIO")      ? EIO
                                                                   : error == QLatin1String("ENOSPC") ? ENOSPC
                                                                                                       : EROFS));
        QVERIFY2(boxes.first().startsWith(QStringLiteral("The production log line was not written: "))
                     && boxes.first().contains(reason),
                 qPrintable(boxes.first()));
        QCOMPARE(seen.size(), others.size());
        for (int step : std::as_const(steps))
            QVERIFY2(step == 0 || step == 1000 || step == 1010, qPrintable(QString::number(step)));
        // Only the written logger was written, and it holds its serial.
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQ0002"));
        QVERIFY(LogLines().isEmpty());

        // The disk takes lines again; the serial given is typed again for the next logger.
        PullAndTick();
        m_window->ui->m_lineEditProdSerial->setText(QStringLiteral("XQ0001"));
        emit m_window->ui->m_lineEditProdSerial->editingFinished();
        PlugLogger("XQ8A0002");
        Run();
        QCOMPARE(Serial(PullAndTick()), QByteArray("XQ8A0002"));
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral("ERROR... The production serial XQ0001 was given to another logger")),
                 qPrintable(lines.first()));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
    }

    // A written logger's run ended between two of its steps: production
    // switched off, a logout, another logger plugged in, the program closed.
    // The disk refuses the run's line once; the box says so and waits for
    // the user while the timers go on (and, at the close, a logger is plugged
    // in). Nothing of the run goes on under the box: the line is tried once,
    // said once, and the log holds what the box says.
    void writtenRunEndedBetweenStepsUnderItsBox_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("production switched off") << "switched off";
        QTest::newRow("logout") << "logout";
        QTest::newRow("another logger plugged in") << "plugged";
        QTest::newRow("the window closed") << "closed";
    }
    void writtenRunEndedBetweenStepsUnderItsBox()
    {
        QFETCH(QString, way);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run(900);
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        CMainApp *app = App();
        CProduction *production = app->m_production;
        // A logger of another family plugged beside; the detection tick finds it.
        const auto plugOther = [this, app]() {
            const FamilyImages::Volume &family = FamilyImages::Of(LoggerType::q4Mu);
            QVERIFY(m_plug->volumes.Plug(QLatin1String(family.label))
                        .Write(QLatin1String(family.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
            QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        };
        // The run ends at the tick below, not at one of the timer during the logout.
        const QList<QTimer *> timers = production->findChildren<QTimer *>();
        for (QTimer *timer : timers)
            timer->stop();
        if (way == QLatin1String("switched off")) {
            m_window->ui->m_checkBoxProdStressTestEnable->click();
        } else if (way == QLatin1String("logout")) {
            AnswerLogin(QStringLiteral("carl"), QStringLiteral("Carl1pw"));
            m_window->ui->m_actionUserAdminLogout->trigger();
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        if (way == QLatin1String("switched off") || way == QLatin1String("logout"))
            QVERIFY(!(Settings().prodStatus & ProdStatus::BatchEnable));
        FailAt::Fault refusing(ProdPath(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("EIO"));
        QVERIFY(refusing.Armed());
        TestKit::Prompts().Clear();
        TestKit::Prompts().WhileNextOpen([&]() {
            if (way == QLatin1String("closed"))
                plugOther();
            QTest::qWait(1500);
        });
        for (QTimer *timer : timers)
            timer->start();
        if (way == QLatin1String("plugged"))
            plugOther();
        else if (way == QLatin1String("closed"))
            m_window.reset();
        else
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QCOMPARE(refusing.Failed(), 1L);
        const QStringList boxes = TestKit::Prompts().Texts();
        qInfo().noquote() << "boxes:" << boxes << "| log:" << LogLines().join(QStringLiteral(" // "));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(QStringLiteral("The production log line was not written: "))
                     && boxes.first().contains(QString::fromLocal8Bit(std::strerror(EIO))),
                 qPrintable(boxes.first()));
        QCOMPARE(LogLines(), QStringList());
        if (way == QLatin1String("closed"))
            return;
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
    }

    // Logger B, of another family, plugged between two steps of written
    // logger A's run ends it; the disk refuses A's line once, and while the
    // box says so a third logger C is plugged in and taken out again before
    // anything was written to it. As when C is plugged during a step's wait,
    // B keeps its claim: it gets its run, whose line says it is not of the
    // production model.
    // With logger A itself taken out and plugged in again under the box
    // before C comes and goes: A's run was ending when A came back, so back,
    // A is a logger plugged anew, the latest still there once C has left, and
    // gets a run of its own, as when it is plugged in again after its run's
    // end: its line names the serial the first run gave it and says the
    // password it has since then was not given.
    void loggerPluggedWhenAWrittenRunEndsKeepsItsClaimUnderTheBox_data()
    {
        QTest::addColumn<bool>("aPluggedAgain");
        QTest::newRow("the logger that ended the run gets it") << false;
        QTest::newRow("the written logger plugged again gets a run of its own") << true;
    }
    void loggerPluggedWhenAWrittenRunEndsKeepsItsClaimUnderTheBox()
    {
        QFETCH(bool, aPluggedAgain);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        Run(900);
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        CMainApp *app = App();
        CProduction *production = app->m_production;
        const QList<QTimer *> timers = production->findChildren<QTimer *>();
        for (QTimer *timer : timers)
            timer->stop();
        FailAt::Fault refusing(ProdPath(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("EIO"));
        QVERIFY(refusing.Armed());
        const FamilyImages::Volume &q4Mu = FamilyImages::Of(LoggerType::q4Mu);
        const FamilyImages::Volume &uTote = FamilyImages::Of(LoggerType::uTote);
        TestKit::Prompts().Clear();
        TestKit::Prompts().WhileNextOpen([&]() {
            if (aPluggedAgain) {
                const QByteArray memory = m_plug->volume.Read(kMemory);
                m_plug->volume.Unplug();
                for (int tick = 0; tick < 10 && app->m_loggers.size() > 1; ++tick)
                    QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
                QCOMPARE(app->m_loggers.size(), 1);
                QVERIFY(m_plug->volumes.Plug(m_plug->volume.Label()).Write(kMemory, memory));
                QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
                QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
                QCOMPARE(app->m_loggers.size(), 2);
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            }
            QVERIFY(m_plug->volumes.Plug(QLatin1String(uTote.label))
                        .Write(QLatin1String(uTote.file), FamilyImages::Recording(LoggerType::uTote, 20, 2100)));
            QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(app->m_loggers.size(), 3);
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            m_plug->volumes.Plug(QLatin1String(uTote.label)).Unplug();
            for (int tick = 0; tick < 10 && app->m_loggers.size() > 2; ++tick)
                QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(app->m_loggers.size(), 2);
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        });
        QVERIFY(m_plug->volumes.Plug(QLatin1String(q4Mu.label))
                    .Write(QLatin1String(q4Mu.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(refusing.Failed(), 1L);
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        for (QTimer *timer : timers)
            timer->start();
        for (int tick = 0; tick < 3 && production->Step() == 0; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        Run();
        const QStringList lines = LogLines();
        qInfo().noquote() << "boxes:" << TestKit::Prompts().Texts() << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 1);
        if (aPluggedAgain) {
            QVERIFY2(lines.first().contains(QLatin1String(";XQ0001;"))
                         && lines.first().contains(QLatin1String(";ERROR... The logger's password has not been given.;")),
                     qPrintable(lines.first()));
        } else {
            QVERIFY2(lines.first().contains(QLatin1String(";ERROR... Logger not of the production model;"))
                         && !lines.first().contains(QLatin1String("XQ8A0001")),
                     qPrintable(lines.first()));
        }
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        if (aPluggedAgain)
            QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ0001"));
    }

    // A run that fails once the template is in its driver: the line names
    // what the logger holds and why the run failed.
    void failedRunNamesTheLogger_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("reason");
        QTest::newRow("calibration server silent") << "stall" << "ERROR... Calibration file not found";
        QTest::newRow("calibration file missing") << "404" << "ERROR... Calibration file not found";
    }

    void failedRunNamesTheLogger()
    {
        QFETCH(QString, server);
        QFETCH(QString, reason);
        LocalHttpServer::Route route;
        route.status = 404;
        route.stall = server == QLatin1String("stall");
        m_http->Set(QStringLiteral("/Vexlo/calCert/XQ8A0001.ini"), route);
        Start(true);
        Arm(ProdStatus::Configure | ProdStatus::GetCalibration, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        Run();
        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "holds:" << Serial(a) << Description(a) << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Serial(a), QByteArray("XQ8A0001"));
        QCOMPARE(Description(a), kOwnDescription);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQ8A0001;Cold room 3;")), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).contains(QLatin1Char(';') + reason + QLatin1Char(';')), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(0).endsWith(QLatin1String(";ERROR")), qPrintable(lines.at(0)));
        // Nothing went out: the serial stays for the next logger.
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0100"));
        QVERIFY(CommandLines().isEmpty());
    }

    // The production folder gone: moved away (as when its disk is pulled) or,
    // where it is the mount point of a network folder, left bare by the share
    // dropping; before the run, in it before its logger is written, or after
    // the write. A logger is not written whose line the folder cannot take:
    // the run ends red with the reason, said once in a box, its logger and
    // serial untouched, nothing made where the folder was. A file asked for
    // fails the run likewise. A logger already written gets a box saying its
    // line was not written, and why.
    void productionFolderGone_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("atStep");  // 0: before the logger is plugged
        QTest::addColumn<quint32>("options");
        QTest::addColumn<bool>("written");
        const quint32 configure = ProdStatus::Configure;
        QTest::newRow("moved before the run: configure") << "moved" << 0 << configure << false;
        QTest::newRow("moved before the run: stop") << "moved" << 0 << quint32(ProdStatus::StopLogger) << false;
        QTest::newRow("moved before the run: data file") << "moved" << 0 << quint32(ProdStatus::DataFile) << false;
        QTest::newRow("moved before the write") << "moved" << 810 << configure << false;
        QTest::newRow("share dropped before the write") << "unmounted" << 810 << configure << false;
        QTest::newRow("share dropped before the stop") << "unmounted" << 10 << quint32(ProdStatus::StopLogger) << false;
        QTest::newRow("moved after the write") << "moved" << 900 << configure << true;
        QTest::newRow("share dropped after the write") << "unmounted" << 900 << configure << true;
    }

    void productionFolderGone()
    {
        QFETCH(QString, way);
        QFETCH(int, atStep);
        QFETCH(quint32, options);
        QFETCH(bool, written);
        Start(true);
        const QString prod = ProdPath();
        const QString away = m_data->filePath(QStringLiteral("2026/Batch7 moved"));
        std::unique_ptr<BindMount> mount;
        if (way == QLatin1String("unmounted")) {
            mount = ShareAt(prod, away);
            if (QTest::currentTestFailed())
                return;
            if (!mount)
                QSKIP("this process cannot mount");
        }
        const auto leave = [&]() {
            if (mount)
                mount.reset();
            else
                QVERIFY(QDir().rename(prod, away));
        };
        // The per-run data file is ticked once the run has begun.
        const bool dataFile = options & ProdStatus::DataFile;
        Arm(options & ~quint32(ProdStatus::DataFile), QStringLiteral("XQFB0100"));
        if (atStep == 0)
            leave();
        PlugLogger("XQ8A0001");
        Run(0, atStep != 0 ? atStep : 10, [&]() {
            if (dataFile)
                Settings().prodStatus |= ProdStatus::DataFile;
            if (atStep != 0)
                leave();
        });
        const QByteArray a = m_plug->volume.Read(kMemory);
        const QString shown = m_window->ui->m_labelProdInfo->text();
        const QStringList boxes = TestKit::Prompts().Texts();
        qInfo().noquote() << "shown:" << shown << "| boxes:" << boxes << "| holds:" << Serial(a) << "| commands:"
                          << QString::fromLatin1(m_plug->logger.commands.join(' ').replace("\r\n", ""))
                          << "| trail:" << CommandLines() << "| serial:" << Settings().prodSerial;
        const QString name = QDir::toNativeSeparators(prod);
        const QString gone = way == QLatin1String("unmounted")
                                 ? QStringLiteral("The production folder %1 is no longer the folder this run began "
                                                  "with, as happens when the network folder it lies on is no longer "
                                                  "mounted.").arg(name)
                                 : QStringLiteral("The production folder %1 cannot be found.").arg(name);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().endsWith(gone), qPrintable(boxes.first()));
        // Nothing made where the folder was, nor in the folder itself.
        if (way == QLatin1String("moved"))
            QVERIFY(!QFileInfo::exists(prod));
        else
            QCOMPARE(QDir(prod).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(away).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        if (written) {
            QVERIFY2(boxes.first() == QStringLiteral("The production log line was not written: ") + gone,
                     qPrintable(boxes.first()));
            QCOMPARE(Serial(a), QByteArray("XQFB0100"));
            QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQFB0100")});
            QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0101"));
            return;
        }
        QVERIFY2(shown.startsWith(QLatin1String("ERROR...")) && shown.contains(gone), qPrintable(shown));
        QCOMPARE(Serial(a), QByteArray("XQ8A0001"));
        QCOMPARE(Description(a), kOwnDescription);
        for (const QByteArray &command : std::as_const(m_plug->logger.commands))
            QVERIFY2(!command.startsWith(".2000") && !command.startsWith(".04"), command.constData());
        QVERIFY(CommandLines().isEmpty());
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0100"));
        QVERIFY(!QFileInfo::exists(m_data->filePath(QStringLiteral("2026/.VexloManagerSerials/XQFB0100"))));
    }
    // Another program holds the production log (stopped while appending)
    // while a logger is written; the run ends (at its end, production
    // switched off, a logout) or the program closing ends it, and the program
    // closes before that program lets go.
    // The line is kept for the next start, which writes it once that program
    // lets go: once, under the column names written once, before the line of
    // a logger produced after the start; to the folder it was kept for or
    // nowhere, and said. A line that cannot be kept is named at the close and
    // recorded in the trail.
    void logHeldAtTheClose_data()
    {
        QTest::addColumn<QString>("way");        // how the run's line came to be kept back
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("ending");     // what the kept line's result says
        const QString passed = QStringLiteral(";Done...;");
        for (const auto &[name, meanwhile] : QList<QPair<const char *, const char *>>{
                 {"let go before the next start", "let go"},
                 {"still held at the next start", "held"},
                 {"folder replaced before the next start", "replaced"},
                 {"folder gone after the next start", "gone"},
                 {"the kept line refused at the close", "refused"},
                 {"the kept line taken, still held and refused at the next close", "refused again"},
                 {"the kept line taken, still held, its record neither written nor removed at the next close",
                  "not removed"},
                 {"the kept line taken, still held, a new line held back, the record neither written nor removed at "
                  "the next close",
                  "not removed, new line"},
                 {"the kept line refused at the close, the log let go while the box is open", "refused, let go"},
                 {"the kept line refused at the close, a logger plugged while the box is open", "refused, plugged"}})
            QTest::addRow("run's end, %s", name) << "run's end" << QString::fromLatin1(meanwhile) << passed;
        const QString off = QStringLiteral("Production switched off before the end of the run;");
        const QString closed = QStringLiteral("Program closed before the end of the run;");
        QTest::newRow("switched off after the write, let go before the next start") << "switched off" << "let go" << off;
        QTest::newRow("logout after the write, let go before the next start") << "logout" << "let go" << off;
        QTest::newRow("closed after the write, let go before the next start") << "closed" << "let go" << closed;
        QTest::newRow("closed after the write, the kept line refused at the close") << "closed" << "refused" << closed;
    }
    void logHeldAtTheClose()
    {
        QFETCH(QString, way);
        QFETCH(QString, meanwhile);
        QFETCH(QString, ending);
        // What the window's failure line says of unattended work.
        const auto failureLine = [this]() {
            const auto *label = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
            return label ? label->text() : QString();
        };
        Start(true);
        const QString prod = ProdPath();
        const QString log = prod + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const QString away = m_data->filePath(QStringLiteral("2026/Batch7 moved"));
        const auto keptRecords = []() {
            return QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.productionlog")}, QDir::Files);
        };
        // About a second of the production timer.
        const auto second = [this]() {
            for (int tick = 0; tick < 11; ++tick)
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        };
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        std::unique_ptr<StoppedAppender> stopped;
        const auto hold = [&]() { stopped = std::make_unique<StoppedAppender>(log, QByteArray(), 120000); };
        if (way == QLatin1String("run's end")) {
            Run(0, 900, hold);
            PullAndTick();
        } else {
            // The logger written, the run ends early; a close ends it itself.
            Run(900);
            hold();
            if (way == QLatin1String("switched off")) {
                m_window->ui->m_checkBoxProdStressTestEnable->click();
            } else if (way == QLatin1String("logout")) {
                AnswerLogin(QStringLiteral("carl"), QStringLiteral("Carl1pw"));
                m_window->ui->m_actionUserAdminLogout->trigger();
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            }
            if (way != QLatin1String("closed")) {
                QVERIFY(!(Settings().prodStatus & ProdStatus::BatchEnable));
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
                QCOMPARE(App()->m_production->Step(), 0);
            }
        }
        QVERIFY(stopped && stopped->Holds());
        QVERIFY(way == QLatin1String("closed") || DeviceFile::HeldByAnother(log));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
        QCOMPARE(ReadBytes(log), QByteArray());

        std::unique_ptr<FailAt::Fault> refusing;
        if (meanwhile == QLatin1String("refused") || meanwhile == QLatin1String("refused, let go")
            || meanwhile == QLatin1String("refused, plugged")) {
            refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), QStringLiteral("write"),
                                                       QStringLiteral("every"), QStringLiteral("EIO"));
            QVERIFY(refusing->Armed());
        }
        TestKit::Prompts().Clear();
        if (meanwhile == QLatin1String("refused, let go")) {
            // The box waits for the user while the program's timers go on;
            // the other program lets go of the log meanwhile.
            TestKit::Prompts().WhileNextOpen([&stopped]() {
                QVERIFY(stopped->Continue());
                QTest::qWait(1500);
            });
        }
        if (meanwhile == QLatin1String("refused, plugged")) {
            // Production is still on when a logger is plugged in while the box
            // waits for the user: the program is closing, and gives it no run.
            CMainApp *app = App();
            TestKit::Prompts().WhileNextOpen([this, app]() {
                m_plug = std::make_unique<Plug>(m_now);
                QVERIFY(m_plug->volume.Write(kMemory, MemoryImage("XQ8A0002", kOwnDescription)));
                QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
                // The detection tick finds it; the production timer goes on.
                QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
                QTest::qWait(6000);
            });
        }
        m_plug.reset();
        m_window.reset();
        if (meanwhile == QLatin1String("refused, plugged")) {
            QVERIFY(m_plug);
            QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQ8A0002"));
            m_plug.reset();
        }
        const QStringList boxes = TestKit::Prompts().Texts();
        qInfo().noquote() << "boxes at the close:" << boxes << "| kept:" << keptRecords();
        if (refusing) {
            QVERIFY(refusing->Failed() > 0);
            refusing.reset();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().startsWith(QStringLiteral(
                         "The production log lines another program holds were not kept for the next start: "))
                         && boxes.first().contains(QStringLiteral(";XQ0001;")) && boxes.first().contains(ending),
                     qPrintable(boxes.first()));
            QVERIFY(keptRecords().isEmpty());
        } else {
            QVERIFY(boxes.isEmpty());
            QCOMPARE(keptRecords().size(), 1);
        }
        if (meanwhile == QLatin1String("let go") || meanwhile == QLatin1String("refused"))
            QVERIFY(stopped->Continue());
        if (meanwhile == QLatin1String("refused, let go")) {
            // Named at the close as not kept, the line is written by nothing
            // after that: the log holds what the box and the trail say.
            QCOMPARE(ReadBytes(log), QByteArray());
        }
        if (meanwhile == QLatin1String("replaced"))
            QVERIFY(QDir().rename(prod, away));
        if (meanwhile == QLatin1String("refused again")) {
            // The next start takes the kept line while the log is still held,
            // and its own close cannot keep it: the line is named there, and
            // nothing writes it after that.
            Start(false);
            second();
            QCOMPARE(ReadBytes(log), QByteArray());
            QCOMPARE(keptRecords().size(), 1);
            refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), QStringLiteral("write"),
                                                       QStringLiteral("every"), QStringLiteral("EIO"));
            QVERIFY(refusing->Armed());
            TestKit::Prompts().Clear();
            Close();
            QVERIFY(refusing->Failed() > 0);
            refusing.reset();
            const QStringList again = TestKit::Prompts().Texts();
            qInfo().noquote() << "boxes at the second close:" << again << "| kept:" << keptRecords();
            QCOMPARE(again.size(), 1);
            QVERIFY2(again.first().startsWith(QStringLiteral(
                         "The production log lines another program holds were not kept for the next start: "))
                         && again.first().contains(QStringLiteral(";XQ0001;")) && again.first().contains(ending),
                     qPrintable(again.first()));
            QVERIFY(keptRecords().isEmpty());
            QVERIFY(stopped->Continue());
        }
        if (meanwhile.startsWith(QLatin1String("not removed"))) {
            // The next start takes the kept line while the log is still held.
            // At its close the disk refuses the record's new version, and then
            // its removal: the record stays as it was, and with it the line,
            // which is then not named as lost. A line held back in that start
            // went into the record at its hold: it is not named either.
            Start(false);
            second();
            QCOMPARE(ReadBytes(log), QByteArray());
            QCOMPARE(keptRecords().size(), 1);
            if (meanwhile == QLatin1String("not removed, new line")) {
                // Another logger's run ends while the log is still held: its
                // line is held back too.
                Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
                PlugLogger("XQ8A0002");
                Run();
                PullAndTick();
                QCOMPARE(ReadBytes(log), QByteArray());
            }
            FailAt::Spec spec;
            spec.call = QStringLiteral("write");
            spec.at = QStringLiteral("every");
            spec.folder = UnfinishedWrite::Folder();
            spec.thenCall = QStringLiteral("unlink");
            refusing = std::make_unique<FailAt::Fault>(spec);
            QVERIFY(refusing->Armed());
            TestKit::Prompts().Clear();
            Close();
            QVERIFY(refusing->Failed() > 1);
            refusing.reset();
            const QStringList again = TestKit::Prompts().Texts();
            qInfo().noquote() << "boxes at the second close:" << again << "| kept:" << keptRecords();
            QCOMPARE(keptRecords().size(), 1);
            QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
        }

        // The program again; the start makes the production folder named.
        Start(false);
        if (meanwhile == QLatin1String("gone"))
            QVERIFY(QDir().rename(prod, away));
        if (meanwhile == QLatin1String("held")) {
            second();
            QCOMPARE(ReadBytes(log), QByteArray());
            QCOMPARE(keptRecords().size(), 1);
            const QString said = failureLine();
            QVERIFY2(said.contains(QStringLiteral("Not written to the production log yet, another program holds it: ")
                                   + QDir::toNativeSeparators(log)),
                     qPrintable(said));
        }
        if (meanwhile != QLatin1String("let go") && !meanwhile.startsWith(QLatin1String("refused")))
            QVERIFY(stopped->Continue());
        if (meanwhile == QLatin1String("let go")) {
            // A logger produced at once: its line comes after the kept one.
            Arm(ProdStatus::Configure, QStringLiteral("XQ0002"));
            PlugLogger("XQ8A0002");
            Run();
            PullAndTick();
        }
        second();
        second();
        const QString said = failureLine();
        qInfo().noquote() << "log:" << LogLines().join(QStringLiteral(" // ")) << "| said:" << said << "| trail:"
                          << AuditMessages(App()->m_userAdmin, ::Clock::Now().date()).join(QStringLiteral(" // "));
        QVERIFY(keptRecords().isEmpty());
        if (meanwhile == QLatin1String("replaced") || meanwhile == QLatin1String("gone")) {
            // Nothing where the folder was, nor in the folder that was there.
            QVERIFY(!QFileInfo::exists(log));
            QCOMPARE(ReadBytes(away + QStringLiteral("/VexloManagerAdmin_2026.csv")), QByteArray());
            const QString reason = meanwhile == QLatin1String("gone")
                                       ? QStringLiteral("The production folder %1 cannot be found.")
                                       : QStringLiteral("The production folder %1 is no longer the folder this run "
                                                        "began with");
            QVERIFY2(said.contains(QStringLiteral("The production log line was not written: ")
                                   + reason.arg(QDir::toNativeSeparators(prod))),
                     qPrintable(said));
            return;
        }
        if (meanwhile.startsWith(QLatin1String("refused"))) {
            QCOMPARE(ReadBytes(log), QByteArray());
            QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQ0001")});
            const QStringList trail = AuditMessages(App()->m_userAdmin, ::Clock::Now().date())
                                          .filter(QStringLiteral("Production log line not written: "));
            QCOMPARE(trail.size(), 1);
            QVERIFY2(trail.first().contains(QStringLiteral(";XQ0001;")) && trail.first().contains(ending),
                     qPrintable(trail.first()));
            return;
        }
        // No line the log holds is recorded in the trail as not written.
        const QStringList notWritten = AuditMessages(App()->m_userAdmin, ::Clock::Now().date())
                                           .filter(QStringLiteral("Production log line not written: "));
        QCOMPARE(notWritten, QStringList());
        const QByteArray bytes = ReadBytes(log);
        QVERIFY2(bytes.startsWith("Date;Name;Serial;") && bytes.count("Date;Name;") == 1, bytes.constData());
        const QStringList lines = LogLines();
        if (meanwhile == QLatin1String("not removed, new line")) {
            // The refused run's line, held back behind the kept one, comes
            // after it, once.
            const QStringList lines = LogLines();
            QCOMPARE(lines.size(), 2);
            QVERIFY2(lines.at(0).contains(QStringLiteral(";XQ0001;")) && lines.at(0).contains(ending),
                     qPrintable(lines.at(0)));
            QVERIFY2(lines.at(1).contains(QStringLiteral(";XQ8A0002;"))
                         && lines.at(1).contains(QStringLiteral("The production log cannot take this run's line"))
                         && lines.at(1).endsWith(QLatin1String(";ERROR")),
                     qPrintable(lines.at(1)));
            return;
        }
        const QStringList serials = meanwhile == QLatin1String("let go")
                                        ? QStringList{QStringLiteral("XQ0001"), QStringLiteral("XQ0002")}
                                        : QStringList{QStringLiteral("XQ0001")};
        QCOMPARE(lines.size(), serials.size());
        for (int i = 0; i < serials.size(); ++i)
            QVERIFY2(lines.at(i).contains(QLatin1Char(';') + serials.at(i) + QLatin1Char(';'))
                         && lines.at(i).contains(i == 0 ? ending : QStringLiteral(";Done...;"))
                         && lines.at(i).endsWith(i == 0 && ending != QLatin1String(";Done...;")
                                                     ? QLatin1String(";ERROR")
                                                     : QLatin1String(";YES")),
                     qPrintable(lines.at(i)));
    }

    // The disk refuses the record of a run's line that another program's hold
    // keeps back, as the line is held: the window's failure line says the line
    // is not kept for the next start yet, and no box waits for anyone. The
    // close keeps it once the disk takes the record again, and the next start
    // writes it; while the disk still refuses, the close names the line in its
    // box, and nothing writes it later.
    void heldLineNotKeptAtTheHold_data()
    {
        QTest::addColumn<bool>("refusedAtTheClose");
        QTest::newRow("the disk takes the record at the close") << false;
        QTest::newRow("the disk refuses it at the close too") << true;
    }
    void heldLineNotKeptAtTheHold()
    {
        QFETCH(bool, refusedAtTheClose);
        Start(true);
        const QString log = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const auto keptRecords = []() {
            return QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.productionlog")}, QDir::Files);
        };
        const auto second = [this]() {
            for (int tick = 0; tick < 11; ++tick)
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        };
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        std::unique_ptr<StoppedAppender> stopped;
        std::unique_ptr<FailAt::Fault> refusing;
        Run(0, 900, [&]() {
            stopped = std::make_unique<StoppedAppender>(log, QByteArray(), 120000);
            refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), QStringLiteral("write"),
                                                       QStringLiteral("every"), QStringLiteral("EIO"));
        });
        PullAndTick();
        QVERIFY(stopped && stopped->Holds());
        QVERIFY(refusing && refusing->Armed());
        QVERIFY(refusing->Failed() > 0);
        const QString said = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text();
        qInfo().noquote() << "said:" << said << "| boxes:" << TestKit::Prompts().Texts();
        QVERIFY2(said.contains(QStringLiteral("Not written to the production log yet, another program holds it: "))
                     && said.contains(QStringLiteral(
                         "The production log line another program holds is not kept for the next start yet: ")),
                 qPrintable(said));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(keptRecords().isEmpty());

        if (!refusedAtTheClose)
            refusing.reset();
        TestKit::Prompts().Clear();
        Close();
        const QStringList boxes = TestKit::Prompts().Texts();
        refusing.reset();
        qInfo().noquote() << "boxes at the close:" << boxes << "| kept:" << keptRecords();
        if (refusedAtTheClose) {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().startsWith(QStringLiteral(
                         "The production log lines another program holds were not kept for the next start: "))
                         && boxes.first().contains(QStringLiteral(";XQ0001;")),
                     qPrintable(boxes.first()));
            QVERIFY(keptRecords().isEmpty());
        } else {
            QVERIFY(boxes.isEmpty());
            QCOMPARE(keptRecords().size(), 1);
        }
        QVERIFY(stopped->Continue());
        Start(false);
        second();
        second();
        const QStringList lines = LogLines();
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), refusedAtTheClose ? 0 : 1);
        if (!refusedAtTheClose)
            QVERIFY2(lines.first().contains(QStringLiteral(";XQ0001;")) && lines.first().endsWith(QLatin1String(";YES")),
                     qPrintable(lines.first()));
        QVERIFY(keptRecords().isEmpty());
    }

    // The disk refuses the record of a held line at the hold, then takes
    // records again while the production timer runs: the record is stored
    // then, the failure line says so once, and a try refused again said
    // nothing new. Let go by the other program before that, the log takes the
    // line and nothing keeps it again. Either way the next start leaves the
    // line in the log once.
    // However the disk refuses (a failing medium, a full disk, a file system
    // turned read-only, a network folder whose lock service does not answer),
    // the tries leave nothing behind in the records' folder. A disk that
    // keeps refusing is tried less and less often (a failing medium may take
    // long to refuse, and the window waits for each try), and still taken as
    // soon as a try finds it answering.
    void heldLineNotKeptAtTheHoldTriedAgain_data()
    {
        QTest::addColumn<bool>("letGoFirst");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("refusedFor");  // seconds of the timer
        QTest::addColumn<int>("triesAtMost");
        QTest::newRow("the disk takes the record again, closed while held") << false << "write" << "EIO" << 2 << 2;
        QTest::newRow("the log let go before the disk takes records again") << true << "write" << "EIO" << 2 << 2;
        QTest::newRow("a full disk takes the record again") << false << "write" << "ENOSPC" << 2 << 2;
        QTest::newRow("a read-only disk takes records again") << false << "create" << "EROFS" << 2 << 2;
        QTest::newRow("no lock service, then one again") << false << "lock" << "ENOLCK" << 2 << 2;
        QTest::newRow("no lock service, the log let go first") << true << "lock" << "ENOLCK" << 2 << 2;
        QTest::newRow("a failing disk refusing for half a minute") << false << "write" << "EIO" << 30 << 5;
    }
    void heldLineNotKeptAtTheHoldTriedAgain()
    {
        QFETCH(bool, letGoFirst);
        QFETCH(QString, call);
        QFETCH(QString, error);
        QFETCH(int, refusedFor);
        QFETCH(int, triesAtMost);
        Start(true);
        const QString log = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const auto keptRecords = []() {
            return QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.productionlog")}, QDir::Files);
        };
        const auto second = [this]() {
            for (int tick = 0; tick < 11; ++tick)
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        };
        const auto failureLine = [this]() {
            return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text();
        };
        const QString refused =
            QStringLiteral("The production log line another program holds is not kept for the next start yet: ");
        const QString keptNow =
            QStringLiteral("The production log lines another program holds are kept for the next start now.");
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        std::unique_ptr<StoppedAppender> stopped;
        std::unique_ptr<FailAt::Fault> refusing;
        Run(0, 900, [&]() {
            stopped = std::make_unique<StoppedAppender>(log, QByteArray(), 120000);
            refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), call, QStringLiteral("every"), error);
        });
        PullAndTick();
        QVERIFY(stopped && stopped->Holds());
        QVERIFY(refusing && refusing->Armed());
        const long refusedAtTheHold = refusing->Failed();
        QVERIFY(refusedAtTheHold > 0);
        const QString said = failureLine();
        QCOMPARE(said.count(refused), 1);
        QVERIFY(keptRecords().isEmpty());
        // Tried again and refused again: nothing new is said, in the window
        // or the debug output, and nothing is left in the records' folder.
        const QStringList records = QDir(UnfinishedWrite::Folder()).entryList(QDir::Files | QDir::Hidden);
        static int s_warnings = 0;
        s_warnings = 0;
        const QtMessageHandler earlier = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                ++s_warnings;
        });
        int tries = 0;
        for (int elapsed = 0; elapsed < refusedFor; ++elapsed) {
            const long failed = refusing->Failed();
            second();
            if (refusing->Failed() > failed)
                ++tries;
        }
        qInstallMessageHandler(earlier);
        QCOMPARE(s_warnings, 0);
        QVERIFY(tries > 0);
        QVERIFY2(tries <= triesAtMost, qPrintable(QString::number(tries)));
        QCOMPARE(failureLine(), said);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(QDir(UnfinishedWrite::Folder()).entryList(QDir::Files | QDir::Hidden), records);

        if (letGoFirst) {
            QVERIFY(stopped->Continue());
            second();
            QCOMPARE(LogLines().size(), 1);
        }
        refusing.reset();
        // The next try: at most twice as long after the last as the one
        // before it waited.
        for (int elapsed = 0; elapsed < refusedFor + 2 && !failureLine().contains(keptNow); ++elapsed)
            second();
        qInfo().noquote() << "said:" << failureLine() << "| kept:" << keptRecords();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        if (letGoFirst) {
            QVERIFY(keptRecords().isEmpty());
            QVERIFY(!failureLine().contains(keptNow));
        } else {
            QCOMPARE(keptRecords().size(), 1);
            QCOMPARE(failureLine().count(keptNow), 1);
            QVERIFY(failureLine().startsWith(said));
        }
        Close();
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(keptRecords().size(), letGoFirst ? 0 : 1);
        if (!letGoFirst)
            QVERIFY(stopped->Continue());
        for (int start = 0; start < 2; ++start) {
            Start(false);
            second();
            second();
            const QStringList lines = LogLines();
            qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(QStringLiteral(";XQ0001;")) && lines.first().endsWith(QLatin1String(";YES")),
                     qPrintable(lines.first()));
            QVERIFY(keptRecords().isEmpty());
            Close();
        }
        // Nothing of the refused tries is left in the records' folder.
        const QStringList left = QDir(UnfinishedWrite::Folder()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // The disk refused the record of a held line and went on refusing, so
    // that the timer tries it only every few seconds now. The disk answers
    // again, and the next run's line is held too: both lines are kept at that
    // hold, without waiting for the timer's next try, and the next start
    // writes each of them once.
    void secondHoldWhileTriedLessOftenKeptAtOnce()
    {
        Start(true);
        const QString log = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const QString keptNow =
            QStringLiteral("The production log lines another program holds are kept for the next start now.");
        const auto second = [this]() {
            for (int tick = 0; tick < 11; ++tick)
                QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        };
        const auto failureLine = [this]() {
            return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text();
        };
        const auto keptLines = []() {
            const QStringList records =
                QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.productionlog")}, QDir::Files);
            if (records.size() != 1)
                return -1;
            QFile file(UnfinishedWrite::Folder() + QLatin1Char('/') + records.first());
            if (!file.open(QIODevice::ReadOnly))
                return -1;
            return int(QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("lines")).toArray().size());
        };
        Arm(ProdStatus::Configure, QStringLiteral("XQ0001"));
        PlugLogger("XQ8A0001");
        std::unique_ptr<StoppedAppender> stopped;
        std::unique_ptr<FailAt::Fault> refusing;
        Run(0, 900, [&]() {
            stopped = std::make_unique<StoppedAppender>(log, QByteArray(), 120000);
            refusing = std::make_unique<FailAt::Fault>(UnfinishedWrite::Folder(), QStringLiteral("write"),
                                                       QStringLiteral("every"), QStringLiteral("EIO"));
        });
        PullAndTick();
        QVERIFY(stopped && stopped->Holds());
        QVERIFY(refusing && refusing->Armed() && refusing->Failed() > 0);
        // Tried after 1, 3, 7 and 15 seconds; the next try is 16 seconds on.
        for (int elapsed = 0; elapsed < 16; ++elapsed)
            second();
        QVERIFY(!failureLine().contains(keptNow));
        PlugLogger("XQ8A0002");
        Run(0, 900, [&]() { refusing.reset(); });
        PullAndTick();
        QCOMPARE(failureLine().count(keptNow), 1);
        QCOMPARE(keptLines(), 2);
        QVERIFY(LogLines().isEmpty());
        // What a program killed now leaves for the next start.
        Close();
        QCOMPARE(keptLines(), 2);
        QVERIFY(stopped->Continue());
        Start(false);
        second();
        second();
        const QStringList lines = LogLines();
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral(";XQ0001;")), qPrintable(lines.at(0)));
        // The second run wrote nothing to its logger, the log being held.
        QVERIFY2(lines.at(1).contains(QStringLiteral(";XQ8A0002;")), qPrintable(lines.at(1)));
        Close();
    }

    // Logger A plugged while the window's automatic saving is on: its data
    // file is held by the disk when logger B, of another family, is plugged.
    // Once the disk lets the file go, the run is B's, as for any logger
    // plugged during a run: its line says it is not of the production model,
    // and A, the window's current logger no more, gets no failed line. So it
    // is when the disk refuses the file in the end, and when B is taken out
    // and plugged in again meanwhile: one run, one line. Production switched
    // off meanwhile, or the window closed, gives B no run; so does production
    // switched off and on again while the file is held.
    void loggerPluggedWhileAnAutomaticSaveIsHeldTakesTheRun_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("the file let go") << "let go";
        QTest::newRow("the file refused") << "refused";
        QTest::newRow("the logger plugged again") << "plugged again";
        QTest::newRow("production switched off") << "switched off";
        QTest::newRow("production switched off and on again") << "switched off and on";
        QTest::newRow("the window closed") << "closed";
    }
    void loggerPluggedWhileAnAutomaticSaveIsHeldTakesTheRun()
    {
        QFETCH(QString, meanwhile);
        Start(true);
        App()->m_settings.automtion = Automation::SaveData;
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        // Held until let go; refused after a while, as a failing medium does.
        FailAt::Spec spec;
        spec.call = QStringLiteral("write");
        spec.folder = App()->m_settings.HomePath;
        spec.error = meanwhile == QLatin1String("refused") ? QStringLiteral("EIO") : QStringLiteral("HOLD");
        spec.slowMs = meanwhile == QLatin1String("refused") ? 3000 : 0;
        FailAt::Fault fault(spec);
        QVERIFY(fault.Armed());
        auto letGo = qScopeGuard([&fault]() { fault.Release(); });
        PlugLogger("XQ8A0001");
        if (meanwhile == QLatin1String("refused"))
            QVERIFY(m_window->m_saves->Busy());
        else
            QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0, 10000);
        QVERIFY(production->Step() != 0);
        const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Mu);
        const QByteArray image = FamilyImages::Recording(LoggerType::q4Mu, 20, 2100);
        QVERIFY(m_plug->volumes.Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), image));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 2);
        for (int tick = 0; tick < 3; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        if (meanwhile == QLatin1String("plugged again")) {
            // B's record stays while its own save waits behind A's: plugged
            // in again, B is that record, not a second one.
            m_plug->volumes.Plug(QLatin1String(volume.label)).Unplug();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QVERIFY(m_plug->volumes.Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), image));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 2);
            for (int tick = 0; tick < 3; ++tick)
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        }
        if (meanwhile.startsWith(QLatin1String("switched off"))) {
            m_window->ui->m_checkBoxProdStressTestEnable->click();
            QVERIFY(!(Settings().prodStatus & ProdStatus::BatchEnable));
        }
        if (meanwhile == QLatin1String("switched off and on")) {
            // The production's timer ticks while it is off.
            for (int tick = 0; tick < 3; ++tick)
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            m_window->ui->m_checkBoxProdStressTestEnable->click();
            QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
        }
        QVERIFY(m_window->m_saves->Busy());
        fault.Release();
        if (meanwhile == QLatin1String("closed")) {
            // The close waits for the save and then ends production.
            Close();
            QCOMPARE(LogLines(), QStringList());
            Start(false);
            QCOMPARE(CommandLines(), QStringList());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        if (meanwhile == QLatin1String("refused"))
            QVERIFY(fault.Failed() > 0);
        Run();
        if (meanwhile.startsWith(QLatin1String("switched off"))) {
            QCOMPARE(LogLines(), QStringList());
            QCOMPARE(CommandLines(), QStringList());
            return;
        }
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(";ERROR... Logger not of the production model;"))
                     && !lines.first().contains(QLatin1String("XQ8A0001")),
                 qPrintable(lines.first()));
    }

    // Logger A's data file is held by the disk during its run when
    // production is switched off and on again, with logger B, of another
    // family, plugged in before, or with no other logger. As when production
    // is switched off between two steps, A's run ends there and B gets none:
    // nothing is configured and the log takes no line. B plugged once
    // production is on again gets its run, whose line says it is not of the
    // production model.
    void productionSwitchedOffAndOnWhileARunsFileIsHeld_data()
    {
        QTest::addColumn<QString>("other");  // when B is plugged: "before", "after" or "" (never)
        QTest::newRow("another logger plugged before") << "before";
        QTest::newRow("no other logger") << "";
        QTest::newRow("another logger plugged once on again") << "after";
    }
    void productionSwitchedOffAndOnWhileARunsFileIsHeld()
    {
        QFETCH(QString, other);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        Run(250, 2, [this]() { Settings().prodStatus |= ProdStatus::DataFile; });
        QCOMPARE(production->Step(), 250);
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        FailAt::Fault fault(ProdPath(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        auto letGo = qScopeGuard([&fault]() { fault.Release(); });
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0, 10000);
        const auto plugOther = [&]() {
            const FamilyImages::Volume &q4Mu = FamilyImages::Of(LoggerType::q4Mu);
            QVERIFY(m_plug->volumes.Plug(QLatin1String(q4Mu.label))
                        .Write(QLatin1String(q4Mu.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 2);
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        };
        if (other == QLatin1String("before"))
            plugOther();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(!(Settings().prodStatus & ProdStatus::BatchEnable));
        // The production's timer ticks while it is off.
        for (int tick = 0; tick < 3; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
        if (other == QLatin1String("after"))
            plugOther();
        QVERIFY(m_window->m_saves->Busy());
        fault.Release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        Run();
        const QStringList lines = LogLines();
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(CommandLines(), QStringList());
        if (other != QLatin1String("after")) {
            QCOMPARE(lines, QStringList());
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(";ERROR... Logger not of the production model;"))
                     && !lines.first().contains(QLatin1String("XQ8A0001")),
                 qPrintable(lines.first()));
    }

    // A logger taken out before anything was written to it takes nothing
    // with it, also when the run's ticks come before the detection's tick
    // that takes its record from the list: logger A taken out while its own
    // run begins; or, while automatic saving holds A's data file, loggers B
    // and C plugged and both taken out before the file is let go, their
    // records kept by their saves. No line and no command for B or C or the
    // gone A; A, still plugged in the second case, gets its run.
    void loggerTakenOutBeforeTheDetectionTickTakesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the run's own logger") << "own";
        QTest::newRow("two later loggers while a save is held") << "held";
    }
    void loggerTakenOutBeforeTheDetectionTickTakesNothing()
    {
        QFETCH(QString, way);
        Start(true);
        const bool held = way == QLatin1String("held");
        if (held)
            App()->m_settings.automtion = Automation::SaveData;
        Arm(ProdStatus::Configure | ProdStatus::StopLogger, QStringLiteral("XQFB0100"));
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        std::unique_ptr<FailAt::Fault> holding;
        if (held) {
            holding = std::make_unique<FailAt::Fault>(App()->m_settings.HomePath, QStringLiteral("write"),
                                                      QStringLiteral("1"), QStringLiteral("HOLD"));
            QVERIFY(holding->Armed());
        }
        auto letGo = qScopeGuard([&holding]() {
            if (holding)
                holding->Release();
        });
        PlugLogger("XQ8A0001");
        if (!held) {
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QVERIFY(production->Step() >= 2 && production->Step() < 100);
            m_plug->volume.Unplug();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(holding->Holding() > 0, 10000);
            for (const int type : {LoggerType::q4Mu, LoggerType::uTote}) {
                const FamilyImages::Volume &volume = FamilyImages::Of(type);
                QVERIFY(m_plug->volumes.Plug(QLatin1String(volume.label))
                            .Write(QLatin1String(volume.file), FamilyImages::Recording(type, 20, 2100)));
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            }
            QCOMPARE(App()->m_loggers.size(), 3);
            for (const int type : {LoggerType::q4Mu, LoggerType::uTote})
                m_plug->volumes.Plug(QLatin1String(FamilyImages::Of(type).label)).Unplug();
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 3);
            holding->Release();
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        }
        // The run's ticks, with none of the detection's between them.
        for (int tick = 0; tick < 9; ++tick) {
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        for (int tick = 0; tick < 100 && App()->m_loggers.size() != (held ? 1 : 0); ++tick) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(20);
        }
        QCOMPARE(App()->m_loggers.size(), held ? 1 : 0);
        Run();
        const QStringList lines = LogLines();
        qInfo().noquote() << "log:" << lines.join(QStringLiteral(" // ")) << "| trail:" << CommandLines();
        if (!held) {
            QCOMPARE(lines, QStringList());
            QCOMPARE(CommandLines(), QStringList());
            return;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(";XQFB0100;")) && lines.first().contains(QLatin1String(";Done...")),
                 qPrintable(lines.first()));
        QCOMPARE(CommandLines(),
                 QStringList({QStringLiteral("Stop: XQ8A0001"), QStringLiteral("Configure: XQFB0100")}));
    }

    // A logger exchanged at its place for another stick before the
    // detection's tick notices, its run not yet written: the run's ticks send
    // nothing to the stick plugged there now, and write no line for the one
    // that left; the stick there gets its own run, stopped once. Exchanged
    // while its run begins, or while automatic saving holds its data file
    // (the record kept by the save).
    void loggerExchangedBeforeTheDetectionTickTakesNothing_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("while its run begins") << false;
        QTest::newRow("while a save of it is held") << true;
    }
    void loggerExchangedBeforeTheDetectionTickTakesNothing()
    {
        QFETCH(bool, held);
        Start(true);
        if (held)
            App()->m_settings.automtion = Automation::SaveData;
        Arm(ProdStatus::Configure | ProdStatus::StopLogger, QStringLiteral("XQFB0100"));
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        std::unique_ptr<FailAt::Fault> holding;
        if (held) {
            holding = std::make_unique<FailAt::Fault>(App()->m_settings.HomePath, QStringLiteral("write"),
                                                      QStringLiteral("1"), QStringLiteral("HOLD"));
            QVERIFY(holding->Armed());
        }
        auto letGo = qScopeGuard([&holding]() {
            if (holding)
                holding->Release();
        });
        PlugLogger("XQ8A0001");
        if (held) {
            QTRY_VERIFY_WITH_TIMEOUT(holding->Holding() > 0, 10000);
        } else {
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QVERIFY(production->Step() >= 2 && production->Step() < 100);
        }
        // The first stick keeps its memory elsewhere, so the one plugged at
        // its place has another file, not the same number reused.
        const QString kept = m_data->path() + QStringLiteral("/first-stick-memory");
        QCOMPARE(::link(QFile::encodeName(m_plug->volume.FilePath(kMemory)).constData(),
                        QFile::encodeName(kept).constData()),
                 0);
        m_plug->volume.Unplug();
        m_plug->volumes.Plug(m_plug->volume.Label());
        QVERIFY(m_plug->volume.Write(kMemory, MemoryImage("XQ8A0002", kOwnDescription)));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        if (held) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 1);
            holding->Release();
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        }
        // The run's ticks, with none of the detection's between them.
        for (int tick = 0; tick < 9; ++tick) {
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QCOMPARE(CommandLines(), QStringList());
        QCOMPARE(LogLines(), QStringList());
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.at(0).serialNumber, QStringLiteral("XQ8A0002"));
        Run();
        const QStringList lines = LogLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QLatin1String(";XQFB0100;")) && lines.first().contains(QLatin1String(";Done...")),
                 qPrintable(lines.first()));
        QCOMPARE(CommandLines(),
                 QStringList({QStringLiteral("Stop: XQ8A0002"), QStringLiteral("Configure: XQFB0100")}));
    }

    // Logger A plugged, then loggers of other families whose passwords are
    // asked, one after another: each later plug takes the run, which waits
    // for that logger's password. They are taken out while the prompt is left
    // open, and the prompts are then cancelled. A, still plugged, gets its
    // run: its serial, the template and its line in the production log. The
    // later ones, of which nothing was written, get no line.
    void firstLoggerGetsItsRunWhenTheSecondLeavesUnderItsPrompt_data()
    {
        QTest::addColumn<QList<int>>("later");  // the families plugged after A, in their order
        QTest::newRow("one later logger") << QList<int>{LoggerType::q4Mu};
        QTest::newRow("two later loggers") << QList<int>{LoggerType::q4Mu, LoggerType::q4LcdMu};
    }
    void firstLoggerGetsItsRunWhenTheSecondLeavesUnderItsPrompt()
    {
        QFETCH(QList<int>, later);
        Start(true);
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        CProduction *production = App()->m_production;
        QVERIFY(production->Step() != 0);
        // Each on a volume of its own beside A's; the run takes its step
        // between the plugs, as its timer does between two detection ticks.
        QStringList serials;
        for (const int type : std::as_const(later)) {
            const FamilyImages::Volume &volume = FamilyImages::Of(type);
            QByteArray image = FamilyImages::Recording(type, 20, 2100);
            const int offset = type == LoggerType::q4Mu ? int(q4MuHeader::password) : int(q4LcdMuHeader::strPassword);
            QVERIFY(HeaderEncode::SetPassword(&image, offset, QStringLiteral("Cd2")));
            QVERIFY(m_plug->volumes.Plug(QLatin1String(volume.label)).Write(QLatin1String(volume.file), image));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), serials.size() + 2);
            serials << App()->m_loggers.last().serialNumber;
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
            QVERIFY(production->Step() >= 2);
        }
        int asked = 0;
        const auto leave = [&](QDialog *) {
            ++asked;
            for (const int type : std::as_const(later))
                m_plug->volumes.Plug(QLatin1String(FamilyImages::Of(type).label)).Unplug();
            for (int tick = 0; tick < 3; ++tick) {
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
                QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            }
            return int(QDialog::Rejected);
        };
        for (int i = 0; i < later.size(); ++i)
            TestKit::Prompts().AnswerDialog(leave);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QVERIFY(asked > 0);
        QCOMPARE(App()->m_loggers.size(), 1);
        Run();

        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "A holds:" << Serial(a) << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Serial(a), QByteArray("XQFB0100"));
        QCOMPARE(Description(a), kTemplateDescription);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral(";XQFB0100;Bench template;"))
                     && lines.first().endsWith(QLatin1String(";YES")),
                 qPrintable(lines.first()));
        for (const QString &serial : std::as_const(serials))
            QVERIFY2(!lines.first().contains(serial), qPrintable(lines.first()));
        QCOMPARE(Settings().prodSerial, QStringLiteral("XQFB0101"));
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList(asked, QStringLiteral("CPassAsk")));
    }

    // Automatic saving holds a uTote's data file when production is turned on
    // and logger A is plugged, then a q4Mu, which is taken out again before
    // the file is let go; the uTote is taken out after. As when the two are
    // plugged during a run, A gets its run once the q4Mu has left before
    // anything was written to it: its serial, the template and its line; the
    // q4Mu gets none.
    void firstLoggerPluggedWhileAnAutomaticSaveIsHeldGetsItsRunWhenTheSecondLeaves()
    {
        Start(true);
        App()->m_settings.automtion = Automation::SaveData;
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        FailAt::Fault fault(App()->m_settings.HomePath, QStringLiteral("write"), QStringLiteral("1"),
                            QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        auto letGo = qScopeGuard([&fault]() { fault.Release(); });
        // A's volume, still empty, beside which the uTote is plugged.
        m_plug = std::make_unique<Plug>(m_now);
        const FamilyImages::Volume &uTote = FamilyImages::Of(LoggerType::uTote);
        QVERIFY(m_plug->volumes.Plug(QLatin1String(uTote.label))
                    .Write(QLatin1String(uTote.file), FamilyImages::Recording(LoggerType::uTote, 20, 2100)));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0, 10000);
        QVERIFY(m_window->m_saves->Busy());

        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        QVERIFY(m_plug->volume.Write(kMemory, MemoryImage("XQ8A0001", kOwnDescription)));
        QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), m_plug->logger.Answer()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 2);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QCOMPARE(production->Step(), 0);
        const FamilyImages::Volume &q4Mu = FamilyImages::Of(LoggerType::q4Mu);
        QVERIFY(m_plug->volumes.Plug(QLatin1String(q4Mu.label))
                    .Write(QLatin1String(q4Mu.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 3);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        m_plug->volumes.Plug(QLatin1String(q4Mu.label)).Unplug();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QCOMPARE(production->Step(), 0);
        QVERIFY(m_window->m_saves->Busy());

        fault.Release();
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        // The uTote, its file saved, is taken out too; the detection sees it
        // and the q4Mu gone once their files are saved.
        m_plug->volumes.Plug(QLatin1String(uTote.label)).Unplug();
        for (int tick = 0; tick < 100 && App()->m_loggers.size() > 1; ++tick) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        QCOMPARE(App()->m_loggers.size(), 1);
        for (int tick = 0; tick < 3 && production->Step() == 0; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        Run();

        const QByteArray a = m_plug->volume.Read(kMemory);
        const QStringList lines = LogLines();
        qInfo().noquote() << "A holds:" << Serial(a) << "| log:" << lines.join(QStringLiteral(" // "));
        QCOMPARE(Serial(a), QByteArray("XQFB0100"));
        QCOMPARE(Description(a), kTemplateDescription);
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(QStringLiteral(";XQFB0100;Bench template;"))
                     && lines.first().endsWith(QLatin1String(";YES")),
                 qPrintable(lines.first()));
        QCOMPARE(CommandLines(), QStringList{QStringLiteral("Configure: XQFB0100")});
    }

    // Logger A's run is under way, nothing written to it, when automatic
    // saving holds its data file; logger B is plugged, then C, which is
    // taken out again before the file is let go. As when the three are
    // plugged during a run, the latest plugged still there, B, gets its run
    // once C has left: its line says it is not of the production model.
    void threeLoggersPluggedWhileAnAutomaticSaveIsHeldTheLatestStillThereGetsTheRun()
    {
        Start(true);
        App()->m_settings.automtion = Automation::SaveData;
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        CProduction *production = App()->m_production;
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        FailAt::Fault fault(App()->m_settings.HomePath, QStringLiteral("write"), QStringLiteral("1"),
                            QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        auto letGo = qScopeGuard([&fault]() { fault.Release(); });
        PlugLogger("XQ8A0001");
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0, 10000);
        QVERIFY(production->Step() >= 2);
        const FamilyImages::Volume &q4Mu = FamilyImages::Of(LoggerType::q4Mu);
        const FamilyImages::Volume &uTote = FamilyImages::Of(LoggerType::uTote);
        QVERIFY(m_plug->volumes.Plug(QLatin1String(q4Mu.label))
                    .Write(QLatin1String(q4Mu.file), FamilyImages::Recording(LoggerType::q4Mu, 20, 2100)));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 2);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QVERIFY(m_plug->volumes.Plug(QLatin1String(uTote.label))
                    .Write(QLatin1String(uTote.file), FamilyImages::Recording(LoggerType::uTote, 20, 2100)));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 3);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        m_plug->volumes.Plug(QLatin1String(uTote.label)).Unplug();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        QVERIFY(m_window->m_saves->Busy());

        fault.Release();
        for (int tick = 0; tick < 100 && (App()->m_loggers.size() > 2 || m_window->m_saves->Busy()); ++tick) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(50);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        QCOMPARE(App()->m_loggers.size(), 2);
        for (int tick = 0; tick < 3 && production->Step() == 0; ++tick)
            QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
        Run();

        const QStringList lines = LogLines();
        qInfo().noquote() << "A holds:" << Serial(m_plug->volume.Read(kMemory))
                          << "| log:" << lines.join(QStringLiteral(" // "));
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().contains(QLatin1String(";ERROR... Logger not of the production model;"))
                     && !lines.first().contains(QLatin1String("XQ8A0001")),
                 qPrintable(lines.first()));
    }

    // A run's line the production log could not take while another program
    // held it is kept and tried again later; by then the production folder
    // may be gone: moved away, moved with another folder made at its name, the
    // network folder it lies on no longer mounted (its bare mount point left),
    // or another network folder mounted over it. The kept line goes to the
    // run's own folder or nowhere: nothing is made where that folder was, and
    // the line not written is said, and why. The folder moved back, or its
    // network folder mounted again, is the run's own and takes the line.
    void keptLogLineWhenTheFolderIsGone_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("folder stays") << "stays";
        QTest::newRow("moved") << "moved";
        QTest::newRow("moved, another made at its name") << "remade";
        QTest::newRow("share dropped") << "unmounted";
        QTest::newRow("moved away and back") << "back";
        QTest::newRow("share dropped and mounted again") << "remounted";
        QTest::newRow("another share mounted over it") << "covered";
    }

    void keptLogLineWhenTheFolderIsGone()
    {
        QFETCH(QString, way);
        Start(true);
        const QString prod = ProdPath();
        const QString away = m_data->filePath(QStringLiteral("2026/Batch7 moved"));
        // Another bench's share, mounted over the folder once the line is kept.
        const QString otherShare = m_data->filePath(QStringLiteral("2026/Batch8 share"));
        std::unique_ptr<BindMount> mount;
        if (way == QLatin1String("unmounted") || way == QLatin1String("remounted")) {
            mount = ShareAt(prod, away);
            if (QTest::currentTestFailed())
                return;
            if (!mount)
                QSKIP("this process cannot mount");
        }
        if (way == QLatin1String("covered")) {
            QVERIFY(QDir().mkpath(otherShare));
            if (!BindMount(otherShare, m_data->filePath(QStringLiteral("mount probe"))).Holds())
                QSKIP("this process cannot mount");
        }
        const QString log = QStringLiteral("/VexloManagerAdmin_2026.csv");
        std::unique_ptr<StoppedAppender> other;
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        // Another program takes the log once the logger is written.
        Run(0, 900, [&]() {
            other = std::make_unique<StoppedAppender>(prod + log, QByteArray("Other program's line\r\n"), 40000);
        });
        QVERIFY(other && other->Holds());
        QCOMPARE(Serial(m_plug->volume.Read(kMemory)), QByteArray("XQFB0100"));
        QVERIFY(other->Continue());
        if (way == QLatin1String("remounted")) {
            mount.reset();
            mount = std::make_unique<BindMount>(away, prod);
            QVERIFY(mount->Holds());
        } else if (way == QLatin1String("covered")) {
            mount = std::make_unique<BindMount>(otherShare, prod);
            QVERIFY(mount->Holds());
        } else if (mount) {
            mount.reset();
        } else if (way == QLatin1String("back")) {
            QVERIFY(QDir().rename(prod, away));
            QVERIFY(QDir().rename(away, prod));
        } else if (way != QLatin1String("stays")) {
            QVERIFY(QDir().rename(prod, away));
            if (way == QLatin1String("remade"))
                QVERIFY(QDir().mkdir(prod));
        }
        for (int tick = 0; tick < 12; ++tick)
            QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        const QString said = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text();
        qInfo().noquote() << "said:" << said;
        if (way == QLatin1String("stays") || way == QLatin1String("back") || way == QLatin1String("remounted")) {
            // The line follows the other program's once it lets go.
            const QStringList lines = TestKit::ProductionLogLines(prod + log);
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().contains(QStringLiteral("XQFB0100")), qPrintable(lines.first()));
            QVERIFY2(!said.contains(QStringLiteral("was not written")), qPrintable(said));
            return;
        }
        // Nothing made where the folder was, nor in the share over it; the
        // folder itself holds the other program's line alone.
        if (way == QLatin1String("moved"))
            QVERIFY(!QFileInfo::exists(prod));
        else
            QCOMPARE(QDir(prod).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QString kept = away + log;
        if (way == QLatin1String("covered")) {
            mount.reset();
            kept = prod + log;
        }
        QFile keptLog(kept);
        QVERIFY(keptLog.open(QIODevice::ReadOnly));
        QCOMPARE(keptLog.readAll(), QByteArray("Other program's line\r\n"));
        const QString name = QDir::toNativeSeparators(prod);
        const QString gone = way == QLatin1String("moved")
                                 ? QStringLiteral("The production folder %1 cannot be found.").arg(name)
                                 : QStringLiteral("The production folder %1 is no longer the folder this run began "
                                                  "with, as happens when the network folder it lies on is no longer "
                                                  "mounted.").arg(name);
        QVERIFY2(said.split(QLatin1Char('\n')).contains(QStringLiteral("The production log line was not written: ") + gone),
                 qPrintable(said));
    }

    // Last year's log held by another program across New Year: the line of a
    // run of the new year goes at once to the new year's log, which nobody
    // holds, and nothing says that log is held; last year's line follows its
    // log once the other program lets go.
    void aNewYearsLineWhileLastYearsLogIsHeld()
    {
        const QTimeZone berlin("Europe/Berlin");
        QVERIFY(berlin.isValid());
        Start(true);
        ::Clock::SetZone(berlin);
        const QDateTime lastMinute(QDate(2026, 12, 31), QTime(23, 59, 0), berlin);
        const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0, 30), berlin);
        ::Clock::SetNow(lastMinute);
        const QString log2026 = ProdPath() + QStringLiteral("/VexloManagerAdmin_2026.csv");
        const QString log2027 = ProdPath() + QStringLiteral("/VexloManagerAdmin_2027.csv");
        std::unique_ptr<StoppedAppender> other;
        Arm(ProdStatus::Configure, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001", lastMinute);
        Run(0, 900, [&]() {
            other = std::make_unique<StoppedAppender>(log2026, QByteArray("Other program's line\r\n"), 60000);
        });
        QVERIFY(other && other->Holds());
        QCOMPARE(Serial(PullAndTick()), QByteArray("XQFB0100"));

        ::Clock::SetNow(newYear);
        PlugLogger("XQ8A0002", newYear);
        Run();
        QCOMPARE(Serial(PullAndTick()), QByteArray("XQFB0101"));
        const QStringList thisYear = TestKit::ProductionLogLines(log2027);
        const QString said = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text();
        qInfo().noquote() << "2027:" << thisYear.join(QStringLiteral(" // ")) << "| said:" << said;
        QCOMPARE(thisYear.size(), 1);
        QVERIFY2(thisYear.first().startsWith(QStringLiteral("00:00:30 01/01/2027;"))
                     && thisYear.first().contains(QStringLiteral(";XQFB0101;Bench template;")),
                 qPrintable(thisYear.first()));
        QVERIFY2(!said.contains(QDir::toNativeSeparators(log2027)), qPrintable(said));

        QVERIFY(other->Continue());
        for (int tick = 0; tick < 12; ++tick)
            QMetaObject::invokeMethod(App()->m_production, "Timer", Qt::DirectConnection);
        const QStringList lastYear = TestKit::ProductionLogLines(log2026);
        QCOMPARE(lastYear.size(), 1);
        QVERIFY2(lastYear.first().startsWith(QStringLiteral("23:59:")) && lastYear.first().contains(QStringLiteral(";XQFB0100;")),
                 qPrintable(lastYear.first()));
        QCOMPARE(TestKit::ProductionLogLines(log2027), thisYear);
    }

    // The run's data file written to a production folder that does not
    // answer: the window keeps answering while the disk holds the write, the
    // run takes no next step before the file is written, and the file, the
    // trail's lines in their order and the export after it are those of a
    // disk that answers at once. A disk that refuses the write fails the run
    // with the reason, and no export follows.
    void dataFileWhileTheDiskHoldsIt_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("held") << "HOLD";
        QTest::newRow("EIO") << "EIO";
        QTest::newRow("ENOSPC") << "ENOSPC";
    }
    void dataFileWhileTheDiskHoldsIt()
    {
        QFETCH(QString, error);
        Start(true);
        Arm(0, QStringLiteral("XQFB0100"));
        PlugLogger("XQ8A0001");
        CProduction *production = App()->m_production;
        // The run steps when the test says, never by its own timer before the
        // disk is armed.
        for (QTimer *timer : production->findChildren<QTimer *>())
            timer->stop();
        // Ticked for this run, as the operator does for each.
        Run(250, 2, [this]() { Settings().prodStatus |= ProdStatus::DataFile | ProdStatus::TextExport; });
        QCOMPARE(production->Step(), 250);
        const auto saveLines = [this]() {
            return AuditMessages(App()->m_userAdmin, ::Clock::Now().date()).filter(QStringLiteral("Save file"));
        };
        const int linesBefore = int(saveLines().size());
        const QStringList vxl{QStringLiteral("*.vxl")};
        const QStringList txt{QStringLiteral("*.txt")};
        BesideWork::WaitForEachRun(false);
        const auto waitAgain = qScopeGuard([]() { BesideWork::WaitForEachRun(true); });
        FailAt::Fault fault(ProdPath(), QStringLiteral("write"), QStringLiteral("1"), error);
        QVERIFY(fault.Armed());
        const auto step = [production]() { QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection); };
        if (error != QLatin1String("HOLD")) {
            QTimer::singleShot(0, production, step);
            QTRY_VERIFY_WITH_TIMEOUT(fault.Failed() > 0 && !m_window->m_saves->Busy(), 10000);
            Run();
            const QStringList files = QDir(ProdPath()).entryList(vxl + txt, QDir::Files | QDir::Hidden);
            QVERIFY2(files.isEmpty(), qPrintable(files.join(QStringLiteral(", "))));
            const QStringList lines = saveLines().mid(linesBefore);
            QVERIFY2(lines.size() == 1,
                     qPrintable(AuditMessages(App()->m_userAdmin, ::Clock::Now().date()).join(QLatin1Char('|'))
                                + QStringLiteral(" / ") + TestKit::Prompts().Texts().join(QLatin1Char('|'))
                                + QStringLiteral(" / ") + m_window->ui->m_labelProdInfo->text()));
            QVERIFY2(lines.first().startsWith(QStringLiteral("Save file failed: ") + ProdPath()),
                     qPrintable(lines.first()));
            const QString path = lines.first().mid(int(qstrlen("Save file failed: ")));
            const QStringList boxes = TestKit::Prompts().Texts();
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().startsWith(path + QStringLiteral(" was not written: Cannot write ") + path),
                     qPrintable(boxes.first()));
            QVERIFY2(m_window->ui->m_labelProdInfo->text().startsWith(QLatin1String("ERROR...")),
                     qPrintable(m_window->ui->m_labelProdInfo->text()));
            return;
        }
        // The record the file is made from, and whether anything came after
        // the file before it was written.
        QByteArray direct;
        bool early = false;
        const HeldWrite::Watched seen = HeldWrite::Watch(
            &fault, step, [&]() { return production->Step() != 250 && !m_window->m_saves->Busy(); },
            [&]() {
                if (direct.isEmpty() && !App()->m_loggers.isEmpty())
                    App()->m_loggers.first().m_driver->DataFileBytes(&direct);
                early = early || saveLines().size() != linesBefore
                        || !QDir(ProdPath()).entryList(txt, QDir::Files).isEmpty();
            });
        QVERIFY2(HeldWrite::StoodStill(seen).isEmpty(), qPrintable(HeldWrite::StoodStill(seen)));
        QVERIFY(!early);
        Run();
        const QStringList data = QDir(ProdPath()).entryList(vxl, QDir::Files);
        const QStringList text = QDir(ProdPath()).entryList(txt, QDir::Files);
        QCOMPARE(data.size(), 1);
        QCOMPARE(text.size(), 1);
        const QString path = ProdPath() + QLatin1Char('/') + data.first();
        QVERIFY(!direct.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), direct);
        QCOMPARE(saveLines().mid(linesBefore),
                 (QStringList{QStringLiteral("Save file: ") + path,
                              QStringLiteral("Save file: ") + ProdPath() + QLatin1Char('/') + text.first()}));
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QVERIFY2(!m_window->ui->m_labelProdInfo->text().startsWith(QLatin1String("ERROR...")),
                 qPrintable(m_window->ui->m_labelProdInfo->text()));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestProductionRecord)
#include "tst_productionrecord.moc"
