// Every action that reads the configuration tab writes the logger it began for,
// from that logger's own values: logger A is on the tab, and logger B is
// plugged and found by the detection tick while one of the action's questions,
// progress steps or file dialogs waits (Configure, Program Logger, Start/Stop,
// Save As to each kind of file), or just before the window's refresh shows it
// (Save, Save PDF). A's volume or file then holds A's own values, or nothing
// was written and the status bar says why; B's volume stays as it was plugged.
// Logger A unplugged while the question or dialog waits leaves nothing written;
// a file opened meanwhile (a drop, the command line) stays as it was.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "calcommandrows.h"

#include "../loggers/q4lcdmuimage.h"
#include "../loggers/utoteimage.h"
#include "reports/pdfcheck.h"

#include "platform/clock.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace WindowFixture;
using namespace ConfigureBench;

namespace {

const QByteArray kSerialA = "XQ8A0001";
const QByteArray kDescriptionA = "Cold room 3";
const QByteArray kSerialB = "XJ9A1234";
const QString kMemoryA = QStringLiteral("LOG00001.VXL");
const QString kMemoryB = QStringLiteral("XJ9A1234.VXL");

// Every file of a folder and its sub-folders, by path relative to it, with its bytes.
QMap<QString, QByteArray> FilesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[QDir(folder).relativeFilePath(path)] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

}  // namespace

class TestTabBinding : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FakeVolume> m_b;
    QMap<QString, QByteArray> m_bPlugged;
    QTemporaryDir m_elsewhere;
    QMap<QString, QByteArray> m_bFile;
    bool m_aGone = false;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CMainApp *App() const { return m_window->m_mainApp; }
    QString Failure() const { return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text(); }

    // Logger B on its own volume, found by the detection tick, which makes it
    // current; with refresh the window's request pump then shows it on the
    // tree and the tab, as the running timers do a moment later.
    void PlugB(bool refresh)
    {
        QList<quint16> words;
        for (int i = 0; i < 20; ++i)
            words << quint16(2400 + 10 * i) << quint16(4500 + 25 * i);
        m_b = std::make_unique<FakeVolume>(m_plug->volumes.Plug(QStringLiteral("q4LcdMu")));
        QVERIFY(m_b->Write(kMemoryB, Q4LcdMuImage::HumidityHeader(words)));
        QVERIFY(m_b->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(App()->m_currentLogger, 1);
        if (refresh) {
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text().toLatin1(), kSerialB);
        }
        m_bPlugged = FilesOf(m_b->Path());
    }

    // A's volume leaves while a question waits; the ticks drop its record.
    void UnplugA()
    {
        m_plug->volume.Unplug();
        for (int i = 0; i < 3; ++i) {
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        m_aGone = true;
    }

    // B's memory image opened as a document (a drop, the command line) while
    // a question waits.
    void OpenFileB()
    {
        QList<quint16> words;
        for (int i = 0; i < 20; ++i)
            words << quint16(2400 + 10 * i) << quint16(4500 + 25 * i);
        QVERIFY(m_elsewhere.isValid());
        const QString path = m_elsewhere.filePath(kMemoryB);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Q4LcdMuImage::HumidityHeader(words));
        file.close();
        m_window->LoadFile({path});
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text().toLatin1(), kSerialB);
        m_bFile = FilesOf(m_elsewhere.path());
    }

    // A click on the logger's line of the tree.
    void SelectInTree(int index)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QVERIFY(tree->topLevelItem(index));
        tree->setCurrentItem(tree->topLevelItem(index));
        QCOMPARE(App()->m_currentLogger, index);
    }

    // Arranges for B to come at the row's moment of the action.
    void PlugBAt(const QString &moment)
    {
        if (moment == QLatin1String("question") || moment == QLatin1String("file dialog"))
            TestKit::Prompts().WhileNextOpen([this]() { PlugB(true); });
        else if (moment == QLatin1String("file dialog, tick only"))
            TestKit::Prompts().WhileNextOpen([this]() { PlugB(false); });
        else if (moment == QLatin1String("before the refresh"))
            PlugB(false);
        else if (moment == QLatin1String("A unplugged"))
            TestKit::Prompts().WhileNextOpen([this]() { UnplugA(); });
        else if (moment == QLatin1String("file opened"))
            TestKit::Prompts().WhileNextOpen([this]() { OpenFileB(); });
        else if (moment == QLatin1String("progress")) {
            // The tick adds no logger while a configuration runs: B is in the
            // list already, A on the tab, and the user clicks B in the tree
            // while the run's first step shows "Configure Logger: " and lets
            // events run.
            PlugB(true);
            SelectInTree(0);
            QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text().toLatin1(), kSerialA);
            auto *connection = new QMetaObject::Connection;
            *connection = connect(m_window->statusBar(), &QStatusBar::messageChanged, this,
                                  [this, connection](const QString &text) {
                                      if (!text.startsWith(QLatin1String("Configure Logger: ")))
                                          return;
                                      disconnect(*connection);
                                      delete connection;
                                      SelectInTree(1);
                                      QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text().toLatin1(),
                                               kSerialB);
                                  });
        }
    }

private slots:
    void init()
    {
        OpenBench(m_window, m_home, m_plug, m_now);
    }
    void cleanup()
    {
        m_aGone = false;
        m_bFile.clear();
        m_b.reset();
        m_plug.reset();
        SetLoggerTemplateBuilder({});
        m_window.reset();
        m_home.reset();
        ::Clock::Reset();
    }

    void actionWritesTheLoggerItBeganFor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("moment");
        // "A": A is written with its own values; "nothing": nothing is written.
        QTest::addColumn<QString>("expect");
        QTest::newRow("Configure, nothing meanwhile") << "configure" << "" << "A";
        QTest::newRow("Configure, erase question") << "configure" << "question" << "nothing";
        QTest::newRow("Configure, Be aware question") << "configure be aware" << "question" << "nothing";
        QTest::newRow("Configure, progress step") << "configure" << "progress" << "nothing";
        QTest::newRow("Program Logger, erase question") << "program" << "question" << "nothing";
        QTest::newRow("Program Logger, progress step") << "program" << "progress" << "nothing";
        QTest::newRow("Start/Stop, erase question") << "start" << "question" << "A";
        QTest::newRow("Save, nothing meanwhile") << "save" << "" << "A";
        QTest::newRow("Save, B current before the refresh") << "save" << "before the refresh" << "nothing";
        QTest::newRow("Start/Stop, B current before the refresh") << "start" << "before the refresh" << "nothing";
        QTest::newRow("Save As .vxl, nothing meanwhile") << "save as .vxl" << "" << "A";
        QTest::newRow("Save As .vxl, file dialog") << "save as .vxl" << "file dialog" << "nothing";
        QTest::newRow("Save As .vxl, file dialog, tick only") << "save as .vxl" << "file dialog, tick only" << "A";
        QTest::newRow("Save As .txt, file dialog") << "save as .txt" << "file dialog" << "nothing";
        QTest::newRow("Save As .csv, nothing meanwhile") << "save as .csv" << "" << "A";
        QTest::newRow("Save As .csv, file dialog") << "save as .csv" << "file dialog" << "nothing";
        QTest::newRow("Save As .pdf, nothing meanwhile") << "save as .pdf" << "" << "A";
        QTest::newRow("Save As .pdf, file dialog") << "save as .pdf" << "file dialog" << "nothing";
        QTest::newRow("Configure, A unplugged during the erase question") << "configure" << "A unplugged" << "gone";
        QTest::newRow("Save As .vxl, A unplugged during the file dialog") << "save as .vxl" << "A unplugged" << "gone";
        QTest::newRow("Save As .csv, A unplugged during the file dialog") << "save as .csv" << "A unplugged" << "gone";
        QTest::newRow("Save As .vxl, a file opened during the file dialog") << "save as .vxl" << "file opened" << "nothing";
        QTest::newRow("Save As .txt, a file opened during the file dialog") << "save as .txt" << "file opened" << "nothing";
        QTest::newRow("Save As .pdf, a file opened during the file dialog") << "save as .pdf" << "file opened" << "nothing";
        // The preferences left open while B comes: the Save after them is B's.
        QTest::newRow("Save after the preferences") << "preferences, save" << "file dialog" << "B";
        QTest::newRow("Save PDF, B current before the refresh") << "save pdf" << "before the refresh" << "nothing";
    }

    void actionWritesTheLoggerItBeganFor()
    {
        QFETCH(QString, action);
        QFETCH(QString, moment);
        QFETCH(QString, expect);
        if (action.startsWith(QLatin1String("save as .pdf")) && !PdfCheck::HaveTool(QStringLiteral("pdftotext")))
            QSKIP("pdftotext is not installed");
        QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA, kDescriptionA)));
        App()->m_selectedLoggers = {0};
        Ui::MainWindow *ui = m_window->ui;
        const bool configure = action.startsWith(QLatin1String("configure")) || action == QLatin1String("program");
        // The user starts the logger after a delay: the Configure button is offered.
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartDelay->click();
        QVERIFY(ui->m_checkBoxConfStartDelay->isChecked());
        if (action == QLatin1String("configure be aware")) {
            // A stop time without a start time: "Be aware..." is asked first.
            ui->m_dateTimeEditConfStopTime->setDateTime(m_now.toLocalTime().addDays(2));
            ui->m_checkBoxConfStopTime->click();
            QVERIFY(ui->m_checkBoxConfStopTime->isChecked());
            QVERIFY(!ui->m_checkBoxConfStartTime->isChecked());
        }
        // The erase question is asked when B comes during a question (the
        // template tab's box cleared), and not for "Be aware...".
        ui->m_checkBoxTemplateNoPrompt->setChecked((moment != QLatin1String("question")
                                                    && moment != QLatin1String("A unplugged"))
                                                   || action == QLatin1String("configure be aware"));
        QVERIFY(!configure || ui->m_pushButtonConfigureLogger->isEnabled());
        QVERIFY(action != QLatin1String("program") || ui->m_actionProgramLogger->isEnabled());
        if (action == QLatin1String("start"))
            App()->m_loggers[0].statusFlags = 0x0020;
        const QMap<QString, QByteArray> volumeA = FilesOf(m_plug->volume.Path());
        const QString target = m_home->filePath(QStringLiteral("chosen") + action.mid(action.lastIndexOf(' ') + 1));
        if (action.startsWith(QLatin1String("save as")))
            TestKit::Prompts().AnswerFile(target);
        // Every question is answered with OK.
        for (int i = 0; i < 2; ++i)
            TestKit::Prompts().AnswerMessage(Prompter::Ok);
        PlugBAt(moment);

        if (action.startsWith(QLatin1String("configure")))
            ui->m_pushButtonConfigureLogger->click();
        else if (action == QLatin1String("program"))
            ui->m_actionProgramLogger->trigger();
        else if (action == QLatin1String("start"))
            QMetaObject::invokeMethod(m_window.get(), "on_m_pushButtonStartStopLogger_clicked", Qt::DirectConnection);
        else if (action == QLatin1String("save"))
            ui->m_actionSave->trigger();
        else if (action == QLatin1String("preferences, save")) {
            ui->m_actionPreferences->trigger();
            QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text().toLatin1(), kSerialB);
            ui->m_actionSave->trigger();
        }
        else if (action == QLatin1String("save pdf"))
            ui->m_actionSavePdfFile->trigger();
        else
            ui->m_actionSave_As->trigger();
        if (moment == QLatin1String("A unplugged")) {
            // A left: nothing of it anywhere, and no crash.
            QVERIFY(m_aGone);
            QCOMPARE(FilesOf(m_home->path()).keys(), QStringList());
            return;
        }
        if (moment == QLatin1String("file opened")) {
            QVERIFY2(!m_bFile.isEmpty(), "B was never opened");
            QCOMPARE(FilesOf(m_elsewhere.path()), m_bFile);
        } else if (!moment.isEmpty())
            QVERIFY2(m_b, "B was never plugged");

        // B: its volume as plugged, and no file of it in the home folder.
        if (m_b)
            QCOMPARE(FilesOf(m_b->Path()), m_bPlugged);
        const QMap<QString, QByteArray> saved = FilesOf(m_home->path());
        if (expect == QLatin1String("nothing")) {
            QCOMPARE(FilesOf(m_plug->volume.Path()), volumeA);
            QVERIFY(m_plug->logger.commands.isEmpty());
            QCOMPARE(saved.keys(), QStringList());
            QVERIFY2(Failure().contains(QLatin1String("nothing was written")), qPrintable(Failure()));
            return;
        }
        if (expect == QLatin1String("B")) {
            // A as plugged; one file, B's own.
            QCOMPARE(FilesOf(m_plug->volume.Path()), volumeA);
            QCOMPARE(saved.size(), 1);
            QVERIFY(saved.first().contains(kSerialB));
            QVERIFY(!saved.first().contains(kSerialA));
            return;
        }
        if (configure) {
            // A's memory file: A's serial and description as the tab showed them.
            const QByteArray header = m_plug->volume.Read(kMemoryA);
            QCOMPARE(header.mid(181, kSerialA.size() + 1), kSerialA + '\0');
            QCOMPARE(header.mid(198, kDescriptionA.size() + 1), kDescriptionA + '\0');
            QVERIFY(!m_plug->logger.commands.isEmpty());
            QCOMPARE(saved.keys(), QStringList());
            return;
        }
        if (action == QLatin1String("start")) {
            QCOMPARE(m_plug->volume.Read(QStringLiteral("CMD.TXT")), QByteArray(".0E01\r\n"));
            QCOMPARE(m_plug->volume.Read(kMemoryA), volumeA.value(kMemoryA));
            return;
        }
        // One file, of A.
        QCOMPARE(saved.size(), 1);
        const QString path = m_home->filePath(saved.firstKey());
        if (action.startsWith(QLatin1String("save as")))
            QCOMPARE(path, target);
        const QByteArray bytes = action.endsWith(QLatin1String(".pdf"))
                                     ? PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                                     : saved.first();
        QVERIFY2(bytes.contains(kSerialA), qPrintable(path));
        QVERIFY(!bytes.contains(kSerialB));
        if (!action.endsWith(QLatin1String(".csv")))
            QVERIFY(bytes.contains(kDescriptionA));
    }

    // The command buttons of the calibration tab's "RTD / PT100" group send
    // their line to the logger the window shows. Clicked once B is current but
    // before the refresh shows it, nothing is sent to A or B and the window
    // says why; clicked again after the refresh, B (a q4LcdMu) gets the line.
    void calibrationCommandsGoToTheShownLogger_data() { CalCommandRows::Add(); }
    void calibrationCommandsGoToTheShownLogger()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA, kDescriptionA)));
        App()->m_selectedLoggers = {0};
        Ui::MainWindow *ui = m_window->ui;
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabOffset);
        auto *clicked = m_window->findChild<QPushButton *>(button);
        QVERIFY(clicked);
        const QMap<QString, QByteArray> volumeA = FilesOf(m_plug->volume.Path());
        PlugB(false);
        clicked->click();
        QCOMPARE(m_b->Read(QStringLiteral("CMD.TXT")), QByteArray());
        QVERIFY(FilesOf(m_b->Path()) == m_bPlugged);
        QVERIFY(FilesOf(m_plug->volume.Path()) == volumeA);
        QVERIFY2(Failure().contains(QLatin1String("nothing was written")), qPrintable(Failure()));

        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text().toLatin1(), kSerialB);
        clicked->click();
        QCOMPARE(m_b->Read(QStringLiteral("CMD.TXT")), command);
        QVERIFY(FilesOf(m_plug->volume.Path()) == volumeA);
    }
    // The same buttons clicked while a configuration of the logger shown lets
    // events in (its first step): the line would go into the command file the
    // configuration is writing. Nothing is sent, the window says why, and the
    // configuration runs on as it would have.
    void calibrationCommandsWaitForAConfiguration_data() { CalCommandRows::Add(); }
    void calibrationCommandsWaitForAConfiguration()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        SetLoggerTemplateBuilder({});
        QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA, kDescriptionA)));
        PlugB(true);
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartDelay->click();
        QVERIFY(ui->m_pushButtonConfigureLogger->isEnabled());
        auto *clicked = m_window->findChild<QPushButton *>(button);
        QVERIFY(clicked);
        QByteArray before;
        QByteArray after;
        QStringList messages;
        bool running = false;
        connect(m_window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString &text) {
            messages << text;
            if (!text.startsWith(QLatin1String("Configure Logger: ")) || running)
                return;
            running = App()->m_configureRunning;
            before = m_b->Read(QStringLiteral("CMD.TXT"));
            clicked->click();
            after = m_b->Read(QStringLiteral("CMD.TXT"));
        });
        ui->m_pushButtonConfigureLogger->click();
        QVERIFY(running);
        QVERIFY2(!after.endsWith(command), after.constData());
        QCOMPARE(after, before);
        QVERIFY2(messages.contains(QStringLiteral("A logger configuration is running.")), qPrintable(messages.join('|')));
        QVERIFY2(messages.filter(QStringLiteral("Configure Logger: XJ9A1234")).size() == 1, qPrintable(messages.join('|')));
        QVERIFY(!App()->m_configureRunning);
    }
    // "Get, Set & Configure" on the calibration tab takes the calibration of
    // the logger the window shows and configures that logger. A uTote (its
    // calibration is read from its own header) made current after the click,
    // or before the refresh shows it, is neither given a calibration nor
    // configured; neither is the logger shown.
    void getSetConfigureStaysWithTheShownLogger_data()
    {
        QTest::addColumn<bool>("beforeTheClick");
        QTest::newRow("B current before the refresh") << true;
        QTest::newRow("B plugged after the click") << false;
    }
    void getSetConfigureStaysWithTheShownLogger()
    {
        QFETCH(bool, beforeTheClick);
        // The program's own template, which every family's configure can fill.
        SetLoggerTemplateBuilder({});
        QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA, kDescriptionA)));
        App()->m_selectedLoggers = {0};
        Ui::MainWindow *ui = m_window->ui;
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        const QMap<QString, QByteArray> volumeA = FilesOf(m_plug->volume.Path());
        const auto plugB = [this]() {
            m_b = std::make_unique<FakeVolume>(m_plug->volumes.Plug(QStringLiteral("jCase")));
            QVERIFY(m_b->Write(QStringLiteral("LOG.VXL"), UToteImage::Memory(UToteImage::Internal({2000, 2100}))));
            QVERIFY(QDir().mkpath(m_b->FilePath(QStringLiteral("SYSTEM"))));
            QVERIFY(m_b->Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), 2);
            QCOMPARE(App()->m_currentLogger, 1);
            m_bPlugged = FilesOf(m_b->Path());
        };
        if (beforeTheClick)
            plugB();
        ui->m_pushButtonCalGetSetConf->click();
        if (!beforeTheClick)
            plugB();
        for (int pass = 0; pass < 5; ++pass)
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(m_window->m_calSequenceState, 0);
        QVERIFY(FilesOf(m_b->Path()) == m_bPlugged);
        QVERIFY(FilesOf(m_plug->volume.Path()) == volumeA);
        QVERIFY(m_plug->logger.commands.isEmpty());
        QVERIFY(!ui->m_pushButtonCalSet->isChecked());
        QVERIFY(!m_window->m_progressBar->format().contains(QLatin1String("UT123456")));
        if (beforeTheClick)
            QVERIFY2(Failure().contains(QLatin1String("nothing was written")), qPrintable(Failure()));
        else
            QCOMPARE(m_window->statusBar()->currentMessage(),
                     QStringLiteral("Calibration not written: the logger changed while its calibration was fetched."));
    }
};

VEXLO_TEST_MAIN(TestTabBinding)
#include "tst_tabbinding.moc"
