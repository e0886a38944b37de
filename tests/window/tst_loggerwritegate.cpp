// Every way a logger is written from the window passes the application's one
// write check: a user of each right (nobody logged in, View only, Configure),
// a logger without a password, with its password refused or given at the
// detection prompt, and each entry (Configure button, template button,
// production configure, upgrade, stop and turn-off, Firmware dialog, the debug
// page's Save PDF and SyncTime). Refused, the volume keeps every byte and the
// trail no line; written, the trail holds one line for a configuration or an
// upgrade, and a command sent is in the command file. And a logout, by hand or
// automatic, leaves production and the template buttons disarmed for the next
// user.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "uawindowfixture.h"
#include "writebench.h"

#include "../loggers/firmwarefixture.h"
#include "../loggers/q4lcdmuimage.h"
#include "documents/cpassask.h"
#include "kit/readonlypath.h"
#include "kit/stoppedappender.h"
#include "loggers/common/headerencode.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/devicefile.h"
#include "service/firmware/cfirmware.h"
#include "service/production/cproduction.h"
#include "shared/settingstruct.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace WindowFixture;
using namespace UaWindow;
using namespace ConfigureBench;

namespace {

const QString kLoggerPassword = QStringLiteral("Ab1");
const QString kTemplatePassword = QStringLiteral("Tp1");
// The year's production log as another bench began it.
const QByteArray kOtherBench = "Date,Name\r\nOther bench's line\r\n";

}  // namespace

// Keeps a file from taking this account's line: read-only for it, or its
// turn held by another program stopped while appending.
class LineRefused
{
public:
    LineRefused(const QString &path, bool held)
    {
        if (held)
            m_stopped = std::make_unique<StoppedAppender>(path, QByteArray("Other program's line\r\n"), 40000);
        else
            m_readOnly = std::make_unique<ReadOnlyPath>(path);
    }
    bool Holds() const { return m_stopped ? m_stopped->Holds() : m_readOnly->Holds(); }

private:
    std::unique_ptr<ReadOnlyPath> m_readOnly;
    std::unique_ptr<StoppedAppender> m_stopped;
};

class TestLoggerWriteGate : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    std::unique_ptr<QTemporaryDir> m_data;
    QTemporaryDir m_files;
    QString m_hex;
    QString m_template;
    // The logger's own state as the row plugs it (battery, trips, start option).
    std::function<void(QByteArray *)> m_shape;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    settingStruct &Settings() const { return App()->m_settings; }
    QStringList WriteLines() const { return WriteBench::WriteLines(Admin()); }

    // A window with the users of the fixture and carl, who has the View and
    // Configure rights; the user of the row logged in ("none": nobody).
    void Start(const QString &rights)
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(WriteBench::AddCarl(Admin()));
        if (rights == QLatin1String("view"))
            LogIn(QStringLiteral("tom"), QStringLiteral("Tom1pw"));
        else if (rights == QLatin1String("configure"))
            LogIn(QStringLiteral("carl"), QStringLiteral("Carl1pw"));
        m_data = std::make_unique<QTemporaryDir>();
        Settings().HomePath = m_data->path();
        Settings().subFolder = 0;
        Settings().flagAutoUpgradeDisable = true;
        Settings().timeZone = QStringLiteral("Europe/Berlin");
        Settings().prodPath.clear();
        TestKit::Prompts().Clear();
    }

    void LogIn(const QString &user, const QString &password)
    {
        AnswerLogin(user, password);
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), user);
    }

    // The logger of major number 5 (it takes an image without a restart
    // first), with the password of the row; the detection tick finds it and
    // the window's pump asks for the password, answered as the row says.
    // While nobody is logged in the tick reads no logger at all.
    // A q4LcdMu logger instead (lcdMu): the production model a turn-off is
    // offered for.
    void PlugLogger(const QString &password, bool lcdMu = false)
    {
        const QString label = lcdMu ? QStringLiteral("q4LcdMu") : QStringLiteral("q4Lcd");
        const QString memory = lcdMu ? QStringLiteral("XJ9A1234.VXL") : QStringLiteral("LOG00001.VXL");
        QByteArray image = lcdMu ? QByteArray(Q4LcdMuImage::Header()) : MemoryImage();
        if (m_shape)
            m_shape(&image);
        if (Admin()->m_enabled && Admin()->m_loggedUser < 0) {
            m_plug = std::make_unique<Plug>(m_now, label);
            QVERIFY(m_plug->volume.Write(memory, image));
            QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QVERIFY(App()->m_loggers.isEmpty());
            return;
        }
        if (!lcdMu) {
            image[2] = 5;
            image[3] = 3;
        }
        if (password != QLatin1String("none"))
            QVERIFY(HeaderEncode::SetPassword(&image, 231, kLoggerPassword));
        const QString typed = password == QLatin1String("given") ? kLoggerPassword : QStringLiteral("wrong");
        if (password != QLatin1String("none"))
            WriteBench::AnswerPassword(typed);
        m_plug = std::make_unique<Plug>(m_now, label);
        if (lcdMu) {
            QVERIFY(m_plug->volume.Write(memory, image));
            QVERIFY(m_plug->volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 1);
            App()->m_currentLogger = 0;
        } else {
            QVERIFY(Detect(m_window.get(), m_plug->volume, image));
        }
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        if (password != QLatin1String("none"))
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CPassAsk"});
        m_window->UpdateControls();
    }

    // A q4Lcd template with its own password, and a template button for it.
    void MakeTemplate()
    {
        m_template = m_data->filePath(QStringLiteral("bench.vxl"));
        Cq4Lcd driver(App());
        Q4LcdImage::Load(&driver, MemoryImage());
        QVERIFY(driver.SetPasswordField(kTemplatePassword));
        QVERIFY2(driver.SaveLoggerFile(m_template), qPrintable(driver.ErrorText()));
        templateButtonStruct button;
        button.enable = 1;
        button.text = QStringLiteral("Bench");
        button.file = m_template;
        Settings().templateButtons = {button};
        m_window->UpdateTemplateButton(-1);
    }

    // The image of a later firmware, as a HEX file named for the q4Lcd.
    void MakeImage()
    {
        if (!m_hex.isEmpty())
            return;
        const FirmwareFixture::generatedImage hex = FirmwareFixture::Generate(
            m_files.path(), QStringLiteral("q4lcd-pic24"), QStringLiteral("q4Lcd_6_02D"),
            {QStringLiteral("--major"), QStringLiteral("6"), QStringLiteral("--minor"), QStringLiteral("2"),
             QStringLiteral("--revision"), QStringLiteral("D")});
        QVERIFY(!hex.image.isEmpty());
        m_hex = hex.hexPath;
    }

    // Arms production as the row's entry does: the Enable box with Configure
    // or with the version check and upgrade, or the first template button.
    void Arm(const QString &entry)
    {
        if (entry == QLatin1String("template button")) {
            m_window->ui->m_pushButtonTemplate_1->click();
            return;
        }
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        if (entry == QLatin1String("production configure")) {
            Settings().prodStatus = ProdStatus::Configure;
            Settings().prodTemplate = m_template;
        } else if (entry == QLatin1String("production stop logger")) {
            Settings().prodStatus = ProdStatus::StopLogger;
        } else if (entry == QLatin1String("production turn off")) {
            // The single-use display model is not turned off: the box is
            // offered for the q4LcdMu.
            Settings().prodDeviceName = QStringLiteral("q4LcdMu");
            Settings().prodStatus = ProdStatus::TurnOff;
        } else {
            Settings().prodStatus = ProdStatus::UpgradeFirmware | ProdStatus::CheckVersion;
            Settings().prodFirmwarePath = m_hex;
            Settings().prodVersion = QStringLiteral("6.02D");
        }
        m_window->UpdateControls();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
    }

    static QByteArray ReadBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The production folder, with the year's log another bench began in it;
    // the log's path, empty when it could not be made.
    QString BegunProductionLog()
    {
        const QString production = m_data->filePath(QStringLiteral("production"));
        Settings().prodPath = production;
        const QString log = production + QStringLiteral("/VexloManagerAdmin_")
                            + ::Clock::Now().toString(QStringLiteral("yyyy")) + QStringLiteral(".csv");
        QFile other(log);
        if (!QDir().mkpath(production) || !other.open(QIODevice::WriteOnly)
            || other.write(kOtherBench) != kOtherBench.size())
            return QString();
        return log;
    }

    // An update dialog: Upgrade clicked, a few ticks of its sequence (the
    // image goes out), then closed, as the user closes it.
    static void UpgradeAndClose(CFirmware *dialog)
    {
        QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade")), "click");
        DriveAndClose(dialog);
    }

    // The next update dialog: Upgrade clicked when it is offered, else a few
    // ticks (the production run hands the file over and begins by itself),
    // then closed; its line of information noted in info.
    static void AnswerFirmwareDialog(QString *info = nullptr)
    {
        TestKit::Prompts().AnswerDialog<CFirmware>([info](CFirmware *dialog) {
            if (info)
                *info = dialog->findChild<QLabel *>(QStringLiteral("m_labelInfo"))->text();
            if (dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->isEnabled())
                UpgradeAndClose(dialog);
            else
                DriveAndClose(dialog);
            return 0;
        });
    }

    static void DriveAndClose(CFirmware *dialog)
    {
        for (int tick = 0; tick < 5; ++tick) {
            QMetaObject::invokeMethod(dialog, "Timer", Qt::DirectConnection);
            QTest::qWait(20);
        }
        dialog->reject();
    }

    // Runs production until it is idle again, the window's pump beside it.
    void RunProduction()
    {
        CProduction *production = App()->m_production;
        for (int tick = 0; tick < 300 && production->Step() != 0; ++tick) {
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
    }

    // What the row's entry did to the logger plugged.
    enum class Acted { Done, NoLogger, NoDialog };
    // Does what the row's entry does: a button, the Firmware dialog (a dialog
    // left open when the action opens none) or a production run.
    Acted Act(const QString &entry)
    {
        AnswerFirmwareDialog();
        if (entry == QLatin1String("Configure button")) {
            m_window->ui->m_pushButtonConfigureLogger->click();
            if (!m_window->ui->m_pushButtonConfigureLogger->isEnabled())
                m_window->on_m_pushButtonConfigureLogger_clicked();
        } else if (entry == QLatin1String("Firmware dialog")) {
            if (App()->m_loggers.isEmpty()) {
                QMetaObject::invokeMethod(m_window.get(), "on_m_actionFirmware_triggered");
                return Acted::NoLogger;
            }
            App()->RememberFirmwareFile(m_hex, App()->m_loggers.at(0));
            QMetaObject::invokeMethod(m_window.get(), "on_m_actionFirmware_triggered");
            if (!TestKit::Prompts().Texts(QStringLiteral("dialog")).contains(QStringLiteral("CFirmware"))) {
                // A dialog left open on the logger from before.
                CFirmware dialog(App(), App()->m_loggers.at(0).recordId, m_hex);
                UpgradeAndClose(&dialog);
                return Acted::NoDialog;
            }
        } else {
            // The operator ticks the version check and the upgrade for this run.
            if (entry == QLatin1String("production upgrade") && (Settings().prodStatus & ProdStatus::BatchEnable))
                Settings().prodStatus |= ProdStatus::CheckVersion | ProdStatus::UpgradeFirmware;
            RunProduction();
        }
        return Acted::Done;
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }

    void init()
    {
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Clock::SetNow(m_now);
        UseTemplate(TemplateBytes());
    }

    void cleanup()
    {
        m_shape = nullptr;
        WriteBench::Close(m_plug, m_window, m_data);
    }

    void entries_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("line");  // the one trail line of a write
        for (const char *rights : {"none", "view", "configure"})
            for (const char *password : {"none", "refused", "given"})
                for (const char *entry : {"Configure button", "template button", "production configure",
                                          "production upgrade", "Firmware dialog", "production stop logger",
                                          "production turn off"}) {
                    const bool written = QByteArray(rights) == "configure" && QByteArray(password) != "refused";
                    const bool upgrade = QByteArray(entry).contains("pgrade") || QByteArray(entry) == "Firmware dialog";
                    // Stopping and turning off send a command and leave no line of their own.
                    const bool command = QByteArray(entry).contains("stop logger") || QByteArray(entry).contains("turn off");
                    const QString line = !written || command ? QString()
                                         : upgrade ? QStringLiteral("Firmware upgrade failed: XQ8A0001 5.03B --> 6.02D")
                                                   : QStringLiteral("Configure: XQ8A0001");
                    QTest::addRow("%s, password %s, %s", rights, password, entry)
                        << QString::fromLatin1(rights) << QString::fromLatin1(password) << QString::fromLatin1(entry)
                        << written << line;
                }
    }

    void entries()
    {
        QFETCH(QString, rights);
        QFETCH(QString, password);
        QFETCH(QString, entry);
        QFETCH(bool, written);
        QFETCH(QString, line);
        Start(rights);
        MakeImage();
        MakeTemplate();
        const bool production = entry.startsWith(QLatin1String("production")) || entry == QLatin1String("template button");
        if (production)
            Arm(entry);
        const bool turnOff = entry == QLatin1String("production turn off");
        PlugLogger(password, turnOff);
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        QVERIFY(!before.isEmpty());
        const QStringList linesBefore = WriteLines();
        const Acted acted = Act(entry);
        if (acted == Acted::NoLogger) {
            QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
            QCOMPARE(m_plug->volumes.Snapshot(), before);
            return;
        }
        if (acted == Acted::NoDialog && !line.isEmpty())
            QFAIL("the action opened no dialog for a user who may upgrade");
        QTest::qWait(50);

        QCOMPARE(WriteLines(), linesBefore + (line.isEmpty() ? QStringList() : QStringList{line}));
        if (!written)
            QCOMPARE(m_plug->volumes.Snapshot(), before);
        else
            QVERIFY(m_plug->volumes.Snapshot() != before);
        // The production steps that send a command: the logger's command file
        // held the line, or nothing was sent.
        const QByteArray command = entry == QLatin1String("production stop logger") ? QByteArray(".2000\r\n")
                                   : turnOff                                       ? QByteArray(".04\r\n")
                                                                                   : QByteArray();
        if (!command.isEmpty())
            QCOMPARE(m_plug->logger.commands, written ? QList<QByteArray>{command} : QList<QByteArray>());
        // A run that reached a writing step with the password refused says why.
        if (production && rights == QLatin1String("configure") && password == QLatin1String("refused"))
            QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("The logger's password has not been given."));
    }

    // Today's trail cannot take a line from this account (an earlier
    // version's file of another account in a shared users folder, or another
    // program stopped while it appends): every entry is refused before the
    // logger is written, and says why, rather than leave a written logger
    // without its line.
    void trailThatCannotTakeTheLine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("held");
        for (const char *entry : {"Configure button", "template button", "production configure", "production upgrade",
                                  "Firmware dialog", "production stop logger", "production turn off"})
            QTest::newRow(entry) << QString::fromLatin1(entry) << false;
        for (const char *entry : {"Configure button", "production configure"})
            QTest::addRow("%s, held by a stopped program", entry) << QString::fromLatin1(entry) << true;
    }

    void trailThatCannotTakeTheLine()
    {
        QFETCH(QString, entry);
        QFETCH(bool, held);
        Start(QStringLiteral("configure"));
        MakeImage();
        MakeTemplate();
        if (entry.startsWith(QLatin1String("production")) || entry == QLatin1String("template button"))
            Arm(entry);
        PlugLogger(QStringLiteral("given"), entry == QLatin1String("production turn off"));
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QStringList linesBefore = WriteLines();
        const LineRefused refused(Admin()->AuditFilePath(::Clock::Now().date()), held);
        QVERIFY(refused.Holds());
        TestKit::Prompts().Clear();
        QVERIFY(Act(entry) != Acted::NoLogger);
        QTest::qWait(50);
        QCOMPARE(m_plug->volumes.Snapshot(), before);
        QCOMPARE(WriteLines(), linesBefore);
        if (entry != QLatin1String("Firmware dialog")) {
            const QString said = m_window->statusBar()->currentMessage() + QLatin1Char('\n')
                                 + TestKit::Prompts().Texts().join(QLatin1Char('\n'));
            QVERIFY2(said.contains(QLatin1String("audit trail cannot take")), qPrintable(said));
        }
    }

    // The year's production log cannot take a line from this account (another
    // bench's account made it in the shared production folder, or another
    // bench stopped while it appends): every step of a run that writes the
    // logger is refused before it writes, the stop and the turn-off as much
    // as the configuration, and says why, rather than leave a logger produced
    // without its line.
    void productionLogThatCannotTakeTheLine_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("held");
        for (const char *entry :
             {"production configure", "production upgrade", "production stop logger", "production turn off"})
            QTest::newRow(entry) << QString::fromLatin1(entry) << false;
        for (const char *entry : {"production configure", "production turn off"})
            QTest::addRow("%s, held by a stopped bench", entry) << QString::fromLatin1(entry) << true;
    }

    void productionLogThatCannotTakeTheLine()
    {
        QFETCH(QString, entry);
        QFETCH(bool, held);
        Start(QStringLiteral("configure"));
        MakeImage();
        MakeTemplate();
        const QString log = BegunProductionLog();
        QVERIFY(!log.isEmpty());
        const LineRefused refused(log, held);
        QVERIFY(refused.Holds());
        Arm(entry);
        PlugLogger(QStringLiteral("given"), entry == QLatin1String("production turn off"));
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QStringList linesBefore = WriteLines();
        TestKit::Prompts().Clear();
        QVERIFY(Act(entry) != Acted::NoLogger);
        QTest::qWait(50);
        QCOMPARE(m_plug->volumes.Snapshot(), before);
        QCOMPARE(WriteLines(), linesBefore);
        QFile kept(log);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), kOtherBench);
        const QString said = m_window->statusBar()->currentMessage() + QLatin1Char('\n')
                             + TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(said.contains(QLatin1String("production log cannot take")), qPrintable(said));
    }

    // Another program takes the record's turn once the run's check has
    // passed and stops (a bench held in a debugger, a computer suspended over
    // the network folder) while the logger is written; or it held the turn at
    // the check and lets go during the wait. Either way the logger written
    // gets its line: once that program lets go, after its entry, and once.
    void lineOfAWriteWhileHeld_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("trail");   // the trail held, else the production log
        QTest::addColumn<bool>("atCheck"); // held at the check and let go during its wait
        for (const char *entry :
             {"production configure", "production upgrade", "production stop logger", "production turn off"})
            QTest::addRow("production log, held after the check, %s", entry)
                << QString::fromLatin1(entry) << false << false;
        QTest::newRow("production log, let go during the check's wait, production configure")
            << "production configure" << false << true;
        for (const char *entry : {"Configure button", "production configure"})
            QTest::addRow("trail, held after the check, %s", entry) << QString::fromLatin1(entry) << true << false;
        QTest::newRow("trail, let go during the check's wait, Configure button") << "Configure button" << true << true;
    }

    void lineOfAWriteWhileHeld()
    {
        QFETCH(QString, entry);
        QFETCH(bool, trail);
        QFETCH(bool, atCheck);
        Start(QStringLiteral("configure"));
        MakeImage();
        MakeTemplate();
        const QString log = BegunProductionLog();
        QVERIFY(!log.isEmpty());
        if (entry.startsWith(QLatin1String("production")))
            Arm(entry);
        PlugLogger(QStringLiteral("given"), entry == QLatin1String("production turn off"));
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QString held = trail ? Admin()->AuditFilePath(::Clock::Now().date()) : log;
        const QByteArray othersEntry = trail ? QByteArray("12/12/26 13:00:00 CET - User: dana\nOther program's line\n\n")
                                             : QByteArray("Other program's line\r\n");
        const QByteArray heldBefore = ReadBytes(held);
        std::unique_ptr<StoppedAppender> stopped;
        if (atCheck) {
            // Let go by its watchdog while the check waits.
            stopped = std::make_unique<StoppedAppender>(held, othersEntry, 1500);
            QVERIFY(stopped->Holds());
        } else {
            // The first write reaching the logger's volume.
            DeviceFile::SetWriteObserver([&](const QString &, qint64, qint64) {
                if (!stopped)
                    stopped = std::make_unique<StoppedAppender>(held, othersEntry, 60000);
            });
        }
        TestKit::Prompts().Clear();
        const Acted acted = Act(entry);
        DeviceFile::SetWriteObserver({});
        QCOMPARE(acted, Acted::Done);
        QVERIFY(stopped);
        QVERIFY(atCheck || stopped->Holds());
        QVERIFY(m_plug->volumes.Snapshot() != before);
        // The run goes on until its line found the record held.
        if (!atCheck)
            QTRY_VERIFY_WITH_TIMEOUT(DeviceFile::HeldByAnother(held), 30000);
        // The other program goes on, and the ticks write what waited.
        QVERIFY(stopped->Continue());
        const auto lineIn = [&]() {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            return trail ? !WriteLines().isEmpty() : ReadBytes(held).size() > heldBefore.size() + othersEntry.size();
        };
        QTRY_VERIFY_WITH_TIMEOUT(lineIn(), 5000);
        QTest::qWait(1500);

        const QByteArray now = ReadBytes(held);
        QVERIFY2(now.startsWith(heldBefore + othersEntry), now.constData());
        if (trail) {
            const QStringList messages = UaWindow::AuditMessages(Admin(), ::Clock::Now().date());
            const QStringList lines = WriteLines();
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.at(0).startsWith(QLatin1String("Configure: XQ8A0001")), qPrintable(lines.at(0)));
            QVERIFY(messages.indexOf(QStringLiteral("Other program's line"))
                    < messages.indexOf(lines.at(0)));
        } else {
            // One line of this run after the other program's entry.
            const QByteArray added = now.mid(heldBefore.size() + othersEntry.size());
            QVERIFY2(added.count("\r\n") == 1 && added.endsWith("\r\n"), added.constData());
        }
    }

    // The debug page's buttons that write to the logger: Save PDF sends the
    // clock and puts the drawn template beside the memory file, SyncTime sends
    // the clock. A click that reaches a button the rights leave disabled
    // writes nothing either.
    void debugButtons_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("reason");
        for (const char *rights : {"none", "view", "configure"})
            for (const char *password : {"none", "refused", "given"})
                for (const char *button : {"SavePDF", "SyncTime"}) {
                    const bool written = QByteArray(rights) == "configure" && QByteArray(password) != "refused";
                    // Nobody logged in: no logger is read, so there is none to write.
                    const QString reason = QByteArray(rights) == "view"
                                               ? QStringLiteral("The logged-in user has no right for this action.")
                                           : QByteArray(rights) == "configure" && !written
                                               ? QStringLiteral("The logger's password has not been given.")
                                               : QString();
                    QTest::addRow("%s, password %s, %s", rights, password, button)
                        << QString::fromLatin1(rights) << QString::fromLatin1(password) << QString::fromLatin1(button)
                        << written << reason;
                }
    }

    void debugButtons()
    {
        QFETCH(QString, rights);
        QFETCH(QString, password);
        QFETCH(QString, button);
        QFETCH(bool, written);
        QFETCH(QString, reason);
        Start(rights);
        PlugLogger(password);
        const QByteArray drawn = TemplateBytes();
        QFile debugTemplate(m_data->filePath(QStringLiteral("abcd.pdf")));
        QVERIFY(debugTemplate.open(QIODevice::WriteOnly) && debugTemplate.write(drawn) == drawn.size());
        debugTemplate.close();
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QStringList linesBefore = WriteLines();
        m_window->statusBar()->clearMessage();

        auto *pressed = m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonDebug") + button);
        QVERIFY(pressed);
        if (pressed->isEnabled())
            pressed->click();
        else
            QMetaObject::invokeMethod(m_window.get(), qPrintable(QStringLiteral("on_%1_clicked").arg(pressed->objectName())));
        QTest::qWait(50);

        QCOMPARE(m_window->statusBar()->currentMessage(), reason);
        QCOMPARE(WriteLines(), linesBefore);
        if (!written) {
            QCOMPARE(m_plug->volumes.Snapshot(), before);
            QVERIFY(m_plug->logger.commands.isEmpty());
            return;
        }
        // One clock line, and for Save PDF the template on the volume.
        QCOMPARE(m_plug->logger.commands.size(), 1);
        QVERIFY(m_plug->logger.commands.at(0).startsWith(".31"));
        QCOMPARE(m_plug->volume.Exists(QStringLiteral("LOG00001.PDF")), button == QLatin1String("SavePDF"));
        if (button == QLatin1String("SavePDF"))
            QCOMPARE(m_plug->volume.Read(QStringLiteral("LOG00001.PDF")), drawn);
    }

    // A production firmware file whose name gives no family is for the line
    // of the production model it was chosen under, by the browse button or
    // typed: kept in the settings beside the file, it goes to no logger of
    // another line. Settings stored without the line leave the file to the
    // production model's loggers. A q4Lcd image, whose layout the q4LcdMu's
    // shares, goes to a q4Lcd only when its name says it is one's.
    void productionFileKeepsItsLine_data()
    {
        QTest::addColumn<QString>("chosenFor");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("named");  // as the maker names the q4Lcd's images
        for (const char *model : {"d4UveRo", "q4LcdMu", "q4Mu"})
            for (const char *way : {"browse", "typed"})
                QTest::addRow("chosen for %s, %s", model, way)
                    << QString::fromLatin1(model) << QString::fromLatin1(way) << false;
        QTest::newRow("stored without its line") << "" << "stored" << false;
        QTest::newRow("named, chosen for d4UveRo, browse") << "d4UveRo" << "browse" << true;
        QTest::newRow("named, chosen for d4UveRo, typed") << "d4UveRo" << "typed" << true;
        QTest::newRow("named, stored without its line") << "" << "stored" << true;
    }

    void productionFileKeepsItsLine()
    {
        QFETCH(QString, chosenFor);
        QFETCH(QString, way);
        QFETCH(bool, named);
        const bool written = named;
        Start(QStringLiteral("configure"));
        MakeImage();
        const QString unnamed = named ? m_hex : m_data->filePath(QStringLiteral("bench.hex"));
        if (!named)
            QVERIFY(QFile::copy(m_hex, unnamed));

        // The file is chosen where the upgrade is ticked.
        Settings().prodDeviceName = chosenFor;
        Settings().prodStatus = ProdStatus::UpgradeFirmware | ProdStatus::CheckVersion;
        m_window->UpdateControls();
        if (way == QLatin1String("typed")) {
            m_window->ui->m_lineEditProdFirmwareFile->setText(unnamed);
            emit m_window->ui->m_lineEditProdFirmwareFile->editingFinished();
        } else if (way == QLatin1String("browse")) {
            TestKit::Prompts().AnswerFile(unnamed);
            m_window->ui->m_pushButtonFirmwareFilePath->click();
        } else {
            Settings().prodFirmwarePath = unnamed;
            Settings().prodFirmwareFor.clear();
        }
        QCOMPARE(Settings().prodFirmwarePath, unnamed);
        // Each production model's line is named as its models are.
        QCOMPARE(WindowFixture::StoredSettings().prodFirmwareFor, chosenFor);

        // The operator turns to a d4UveRo production and upgrades.
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        Settings().prodStatus = ProdStatus::UpgradeFirmware | ProdStatus::CheckVersion;
        Settings().prodVersion = QStringLiteral("6.02D");
        m_window->UpdateControls();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
        PlugLogger(QStringLiteral("none"));
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QStringList linesBefore = WriteLines();
        QString info;
        AnswerFirmwareDialog(&info);
        Settings().prodStatus |= ProdStatus::CheckVersion | ProdStatus::UpgradeFirmware;
        RunProduction();
        QTest::qWait(50);

        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")).count(QStringLiteral("CFirmware")), 1);
        if (written) {
            QCOMPARE(WriteLines(), linesBefore + QStringList{"Firmware upgrade failed: XQ8A0001 5.03B --> 6.02D"});
            QVERIFY(m_plug->volumes.Snapshot() != before);
            return;
        }
        const bool line = chosenFor == QLatin1String("d4UveRo") || way == QLatin1String("stored");
        QVERIFY2(info.endsWith(line ? QLatin1String("is taken.") : QLatin1String("This firmware file is for another logger family.")),
                 qPrintable(info));
        QCOMPARE(WriteLines(), linesBefore);
        QCOMPARE(m_plug->volumes.Snapshot(), before);
    }

    // A logger whose own state refuses a configuration (battery too low, no
    // trip left, no start condition) keeps Configure, Program Logger and
    // Start/Stop disabled whatever the user's rights: the rights take a
    // control away, they never give back one the logger's state took. The
    // click and the menu entry (and its shortcut) then write nothing.
    void loggerStateOutranksRights_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("tripsUsed");
        QTest::addColumn<int>("tripsMax");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("configurable");
        const quint32 startDelay = 0x21000042;
        for (const char *family : {"q4Lcd", "q4LcdMu"})
            for (const char *rights : {"administration off", "configure"}) {
                QTest::addRow("%s, %s, logger fit", family, rights)
                    << family << rights << 300 << 0 << 0xFFFF << startDelay << true;
                QTest::addRow("%s, %s, battery 2.29 V", family, rights)
                    << family << rights << 229 << 0 << 0xFFFF << startDelay << false;
                QTest::addRow("%s, %s, no trip left", family, rights)
                    << family << rights << 300 << 3 << 3 << startDelay << false;
                QTest::addRow("%s, %s, no start option", family, rights)
                    << family << rights << 300 << 0 << 0xFFFF << 0x21000040u << false;
            }
        QTest::addRow("q4Lcd, view, logger fit") << "q4Lcd" << "view" << 300 << 0 << 0xFFFF << startDelay << false;
    }

    void loggerStateOutranksRights()
    {
        QFETCH(QString, family);
        QFETCH(QString, rights);
        QFETCH(int, battery);
        QFETCH(int, tripsUsed);
        QFETCH(int, tripsMax);
        QFETCH(quint32, status);
        QFETCH(bool, configurable);
        const bool off = rights == QLatin1String("administration off");
        Start(off ? QStringLiteral("configure") : rights);
        if (off) {
            Admin()->ClearLogin();
            Admin()->m_enabled = false;
        }
        m_shape = [=](QByteArray *image) {
            const auto u16 = [image](int at, int value) {
                (*image)[at] = char(value & 0xFF);
                (*image)[at + 1] = char((value >> 8) & 0xFF);
            };
            u16(q4LcdHeader::vBatt, battery);
            u16(q4LcdHeader::currentTrip, tripsUsed);
            u16(q4LcdHeader::maxTrip, tripsMax);
            u16(q4LcdHeader::status, int(status & 0xFFFF));
            u16(q4LcdHeader::status + 2, int(status >> 16));
        };
        // The program's own logger template, drawn for the family.
        if (family == QLatin1String("q4LcdMu"))
            SetLoggerTemplateBuilder({});
        PlugLogger(QStringLiteral("none"), family == QLatin1String("q4LcdMu"));
        QCOMPARE(App()->m_loggers.size(), 1);
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        QCOMPARE(ui->m_pushButtonConfigureLogger->isEnabled(), configurable);
        QCOMPARE(ui->m_actionProgramLogger->isEnabled(), configurable);
        QCOMPARE(ui->m_pushButtonStartStopLogger->isEnabled(), configurable);

        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        const QStringList linesBefore = WriteLines();
        ui->m_actionProgramLogger->trigger();
        QTest::qWait(50);
        if (!configurable) {
            ui->m_pushButtonConfigureLogger->click();
            ui->m_pushButtonStartStopLogger->click();
            QTest::qWait(50);
            QCOMPARE(m_plug->volumes.Snapshot(), before);
            QCOMPARE(WriteLines(), linesBefore);
            QVERIFY(m_plug->logger.commands.isEmpty());
            return;
        }
        QVERIFY(m_plug->volumes.Snapshot() != before);
        if (!off)
            QCOMPARE(WriteLines(), linesBefore + QStringList{QStringLiteral("Configure: ") + App()->m_loggers.at(0).serialNumber});
    }

    // An administrator arms production or a template button and logs out, by
    // hand or automatically; whoever logs in next finds nothing armed, and the
    // next logger plugged is not written.
    void logoutDisarms_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("next");
        for (const char *entry : {"production configure", "template button"})
            for (const bool automatic : {false, true})
                for (const char *next : {"tom", "carl"})
                    QTest::addRow("%s, %s logout, then %s", entry, automatic ? "automatic" : "manual", next)
                        << QString::fromLatin1(entry) << automatic << QString::fromLatin1(next);
    }

    void logoutDisarms()
    {
        QFETCH(QString, entry);
        QFETCH(bool, automatic);
        QFETCH(QString, next);
        Start(QStringLiteral("none"));
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        MakeTemplate();
        Arm(entry);
        QVERIFY(Settings().prodStatus & ProdStatus::BatchEnable);
        QVERIFY(m_window->ui->m_checkBoxProdStressTestEnable->isChecked()
                || m_window->ui->m_pushButtonTemplate_1->isChecked());

        AnswerLogin(next, next == QLatin1String("tom") ? QStringLiteral("Tom1pw") : QStringLiteral("Carl1pw"));
        if (automatic) {
            Admin()->m_logoutRequest = true;
            Admin()->m_autoLogout = true;
        } else {
            m_window->ui->m_actionUserAdminLogout->trigger();
        }
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(Admin()->LoggedUserName(), next);
        QVERIFY(!(Settings().prodStatus & ProdStatus::BatchEnable));
        QVERIFY(!m_window->ui->m_checkBoxProdStressTestEnable->isChecked());
        QVERIFY(!m_window->ui->m_pushButtonTemplate_1->isChecked());
        QCOMPARE(App()->m_templateButtonIndex, -1);

        const QStringList linesBefore = WriteLines();
        PlugLogger(QStringLiteral("none"));
        const QMap<QString, QByteArray> before = m_plug->volumes.Snapshot();
        RunProduction();
        for (int tick = 0; tick < 20; ++tick)
            App()->m_production->Process(0);
        QTest::qWait(50);
        QCOMPARE(App()->m_production->Step(), 0);
        QCOMPARE(m_plug->volumes.Snapshot(), before);
        QCOMPARE(WriteLines(), linesBefore);
    }
};

VEXLO_TEST_MAIN(TestLoggerWriteGate)
#include "tst_loggerwritegate.moc"
