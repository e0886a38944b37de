// The report range and the reassessment panel on the running window: start and
// stop from the graph and the panel, "Save and Update Data" with its files,
// audit lines and progress, the Save right, "Set Graph's range to Data", the
// q4LcdMu report-graph ranges, "Done" of the graph text, and a plugged-in
// logger whose volume is never written.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "admin/cuseradmin.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "platform/clock.h"
#include "platform/volumes.h"
#include "ui/windowrules.h"
#include "views/cplot.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <unistd.h>

using namespace WindowFixture;

namespace {

// The loggers' clock at their first reading, a logger time (its fields in a
// UTC date-time).
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);

QList<quint16> Words(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words.append(quint16(2000 + 10 * (i % 50)));
    return words;
}

// A q4Lcd document read from a data file that the driver wrote.
loggerStruct Document(CMainApp *app, const QString &path, const char *serial, int records)
{
    {
        Cq4Lcd writer(app);
        Q4LcdImage::Load(&writer, Q4LcdImage::Header(Words(records)).Text(q4LcdHeader::strSerial, serial, 17));
        writer.SaveLoggerFile(path);
    }
    auto driver = std::make_shared<Cq4Lcd>(app);
    driver->LoadLoggerFile(path, false);
    driver->m_memoryPath = path;
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    logger.connected = 0;
    return logger;
}

loggerStruct Decoded(CMainApp *app, int records)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    Q4LcdImage::Load(driver.get(), Q4LcdImage::Header(Words(records)));
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    logger.connected = 0;
    return logger;
}

loggerStruct DecodedMu(CMainApp *app, int records)
{
    auto driver = std::make_shared<Cq4LcdMu>(app);
    Q4LcdMuImage::Load(driver.get(), Q4LcdMuImage::Header(Words(records)));
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    logger.connected = 0;
    return logger;
}

quint32 U32At(const QByteArray &b, int at) { return quint32(quint8(b[at])) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24; }
quint16 U16At(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// The trailer's text as the data stream stores it: a 32-bit big-endian byte
// count, then UTF-16 big-endian.
QByteArray TrailerText(const QString &text)
{
    QByteArray out;
    const quint32 size = quint32(text.size() * 2);
    out.append(char(size >> 24)).append(char(size >> 16)).append(char(size >> 8)).append(char(size));
    for (QChar c : text)
        out.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return out;
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestReassessment : public QObject
{
    Q_OBJECT

private:
    // One pass of the application's detection tick and the window's timer.
    void Tick()
    {
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    QCustomPlot *Graph() { return m_window->ui->m_widgetGraph; }
    CMainApp *App() { return m_window->m_mainApp; }
    Ui::MainWindow *Form() { return m_window->ui; }
    void Show(const QList<int> &selection)
    {
        App()->m_selectedLoggers = selection;
        App()->m_currentLogger = selection.isEmpty() ? -1 : selection.last();
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        Graph()->replot();
    }
    QPoint PixelOfRecord(const loggerStruct &logger, int record)
    {
        const double t = double(logger.startTime.toSecsSinceEpoch()) + 60.0 * record + 30;
        return QPoint(qRound(Graph()->xAxis->coordToPixel(t)), 200);
    }
    void LogIn(const QString &rights)
    {
        if (!App()->m_userAdmin)
            App()->m_userAdmin = new CUserAdmin(App());
        CUserAdmin *admin = App()->m_userAdmin;
        userStruct user;
        user.userName = QStringLiteral("tester");
        user.flags = userFlagActive;
        if (rights.contains(QLatin1Char('C')))
            user.flags |= userFlagConfigure;
        if (rights.contains(QLatin1Char('D')))
            user.flags |= userFlagDownload;
        admin->m_users = {user};
        admin->m_enabled = true;
        admin->m_loggedUser = 0;
    }
    // A q4Lcd document of 1000 readings a minute apart from kStart.
    void AppendRecording()
    {
        loggerStruct logger = Q4Lcd(App(), QStringLiteral("S2"), 0x21000040, 0, 1000);
        logger.channelCount = 2;
        logger.startTime = kStart;
        logger.samplingInterval = 60;
        logger.connected = 0;
        Append(m_window.get(), logger);
    }
    // The recording shown, the panel opened from the Logger menu, its start
    // and stop ticked by clicks, and the focus in the stop editor.
    void OpenPanelWithRangeTicked()
    {
        AppendRecording();
        Show({0});
        m_window->UpdateControls();
        QVERIFY(Form()->m_actionReassessment->isEnabled());
        Form()->m_actionReassessment->trigger();
        QVERIFY(Form()->m_groupBoxReassessment->isVisible());
        for (QCheckBox *box : {Form()->m_checkBoxReassessmentStart, Form()->m_checkBoxReassessmentStop}) {
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
            QVERIFY(box->isChecked());
        }
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        QVERIFY(stop->isEnabled());
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        stop->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(stop));
    }
    QString Doc(const QString &name) { return m_dir->filePath(QStringLiteral("docs/") + name); }
    // A q4Lcd logger of 20 readings on a fake volume (memory file AB612345.VXL),
    // read as detection reads it and shown.
    void PlugAndShow(const FakeVolumes &roots, std::shared_ptr<Cq4Lcd> *driver)
    {
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header(Words(20))));
        *driver = std::make_shared<Cq4Lcd>(App());
        QVERIFY((*driver)->SearchForLogger());
        QVERIFY((*driver)->LoadFromLogger((*driver)->m_memoryPath));
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, *driver);
        (*driver)->CopyQ4Lcd2Log(&logger);
        (*driver)->FillData(&logger, false);
        QVERIFY(logger.connected);
        Append(m_window.get(), logger);
        Show({0});
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        m_dir = std::make_unique<QTemporaryDir>();
        QDir(m_dir->path()).mkpath(QStringLiteral("home"));
        QDir(m_dir->path()).mkpath(QStringLiteral("docs"));
        m_home = m_dir->filePath(QStringLiteral("home"));
        m_window = MakeWindow();
        App()->m_settings.showStatistics = false;
        App()->m_settings.showTitle = false;
        App()->m_settings.HomePath = m_home;
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    void saveNames_data()
    {
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<int>("automation");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::newRow("serial and trip") << 0 << 0 << "" << "/AB123456_0001.vxl";
        QTest::newRow("with the time stamp") << 0 << 0x80 << "" << "/AB123456_0001_20240306_081500.vxl";
        QTest::newRow("description label") << 0x18 << 0 << "Freezer 2|Batch 117" << "/Freezer 2/Batch 117.vxl";
        QTest::newRow("label without a bar") << 0x18 << 0 << "Freezer 2" << "/AB123456_0001.vxl";
    }
    void saveNames()
    {
        QFETCH(int, subFolder);
        QFETCH(int, automation);
        QFETCH(QString, description);
        QFETCH(QString, name);
        Clock::SetNow(QDateTime(QDate(2024, 3, 6), QTime(8, 15)));
        App()->m_settings.subFolder = quint8(subFolder);
        App()->m_settings.automtion = quint16(automation);
        loggerStruct logger = Document(App(), Doc("s.vxl"), "AB123456", 5);
        logger.description = description;
        Append(m_window.get(), logger);
        Show({0});
        // The window shows the document on its tab before the user saves it.
        m_window->UpdateControls();
        LogIn(QStringLiteral("D"));
        m_window->on_m_actionSave_triggered();
        Clock::Reset();
        const QString path = m_home + name;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(App()->m_loggers[0].m_driver->SavedFilePath(), path);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + path);
        QVERIFY(App()->m_userAdmin->ReadAudit(QDate(2024, 3, 6)).contains(QStringLiteral("Save file: ") + path));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    void saveWithoutHomeFolder()
    {
        App()->m_settings.HomePath = m_dir->filePath(QStringLiteral("missing/deeper"));
        Append(m_window.get(), Document(App(), Doc("s.vxl"), "AB123456", 5));
        Show({0});
        m_window->UpdateControls();
        m_window->on_m_actionSave_triggered();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(TestKit::Prompts().Texts().first().startsWith(QStringLiteral("This home path doesn't exist: ")));
        QVERIFY(App()->m_loggers[0].m_driver->SavedFilePath().isEmpty());
    }

    void reportStartAndStop_data()
    {
        QTest::addColumn<bool>("mu");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stop");
        QTest::addColumn<int>("mouse");
        QTest::addColumn<bool>("setStart");
        QTest::addColumn<int>("expectedStart");
        QTest::addColumn<int>("expectedStop");
        QTest::newRow("start at 150 before a set stop 100") << false << true << 0 << 100 << 150 << true << 99 << 100;
        QTest::newRow("start without a range") << false << false << 0 << 0 << 150 << true << 150 << 0;
        QTest::newRow("stop at 10 after a set start 40") << false << true << 40 << 0 << 10 << false << 40 << 41;
        QTest::newRow("stop inside") << false << true << 40 << 0 << 120 << false << 40 << 120;
        QTest::newRow("q4LcdMu start before its stop") << true << true << 0 << 100 << 150 << true << 99 << 100;
        QTest::newRow("q4LcdMu stop beyond the last record") << true << true << 0 << 0 << 199 << false << 0 << 0;
    }
    void reportStartAndStop()
    {
        QFETCH(bool, mu);
        QFETCH(bool, flag);
        QFETCH(int, start);
        QFETCH(int, stop);
        QFETCH(int, mouse);
        QFETCH(bool, setStart);
        QFETCH(int, expectedStart);
        QFETCH(int, expectedStop);
        Append(m_window.get(), mu ? DecodedMu(App(), 200) : Decoded(App(), 200));
        CLoggerDriver *driver = App()->m_loggers[0].m_driver.get();
        // The q4LcdMu header counts fewer records than the graph shows: the
        // mouse is beyond its last record.
        if (mu && !setStart)
            App()->m_loggers[0].m_q4LcdMu->SetU16(q4LcdMuHeader::nbRecord, 150);
        driver->SetReassessmentRange(flag, start, stop);
        Form()->m_actionReassessment->setChecked(true);
        Show({0});
        m_window->m_graphMousePoint = PixelOfRecord(App()->m_loggers[0], mouse);
        if (setStart)
            m_window->SetReassessmentStart();
        else
            m_window->SetReassessmentStop();
        int s = -1;
        int t = -1;
        QVERIFY(driver->ReassessmentRange(&s, &t));
        QCOMPARE(s, expectedStart);
        QCOMPARE(t, expectedStop);
        if (setStart)
            QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
        else if (!mu)
            QCOMPARE(Form()->m_dateTimeEditReassessmentStop->dateTime(),
                     App()->m_loggers[0].startTime.addSecs(60 * expectedStop));
    }

    void stopBoxAndStopEditor()
    {
        AppendRecording();
        App()->m_selectedLoggers = {0};
        Form()->m_dateTimeEditReassessmentStop->setMaximumDateTime(kStart.addDays(30));
        Form()->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_checkBoxReassessmentStop_clicked();
        CLoggerDriver *driver = App()->m_loggers[0].m_driver.get();
        int s = -1;
        int t = -1;
        QVERIFY(driver->ReassessmentRange(&s, &t));
        QCOMPARE(t, 499);
        QCOMPARE(Form()->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(499 * 60));
        // The stop editor moved to the last record drops the stop bound.
        Form()->m_dateTimeEditReassessmentStop->setDateTime(kStart.addSecs(499 * 60 + 60));
        QVERIFY(!Form()->m_checkBoxReassessmentStop->isChecked());
        driver->StoredReassessmentRange(&s, &t);
        QCOMPARE(t, 0);
    }

    void saveAndUpdateData_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::newRow("save allowed") << QStringLiteral("D");
        QTest::newRow("save refused") << QStringLiteral("C");
    }
    void saveAndUpdateData()
    {
        QFETCH(QString, rights);
        const bool allowed = rights == QLatin1String("D");
        const char *serials[3] = {"D1", "D2", "D3"};
        for (int i = 0; i < 3; ++i) {
            Append(m_window.get(), Document(App(), Doc(QString("in%1.vxl").arg(i)), serials[i], 20));
            App()->m_loggers[i].m_driver->SetReassessmentRange(true, 5, 14);
        }
        Show({0, 1, 2});
        LogIn(rights);
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        Form()->m_checkBoxReassessmentStop->setChecked(true);
        QList<QPair<int, QString>> steps;
        connect(m_window->m_progressBar, &QProgressBar::valueChanged, this,
                [&](int v) { steps.append({v, m_window->m_progressBar->format()}); });
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Reassessment: 3/3"));
        const QString audit = App()->m_userAdmin->ReadAudit(Clock::Now().date());
        for (int i = 0; i < 3; ++i) {
            const QString path = m_home + QString("/D%1_0001.vxl").arg(i + 1);
            const loggerStruct &logger = App()->m_loggers[i];
            if (!allowed) {
                QVERIFY(!QFile::exists(path));
                QCOMPARE(logger.recordCount, 20);
                QCOMPARE(logger.loggerPath, Doc(QString("in%1.vxl").arg(i)));
                continue;
            }
            const QByteArray file = ReadFile(path);
            QVERIFY2(file.size() > 512, qPrintable(path));
            QCOMPARE(U32At(file, 276) & 1u, 1u);
            QCOMPARE(U16At(file, 280), quint16(5));
            QCOMPARE(U16At(file, 282), quint16(14));
            QCOMPARE(U16At(file, 64), quint16(20));  // the file keeps the whole recording
            QCOMPARE(logger.recordCount, 10);
            QCOMPARE(logger.startTime, kStart.addSecs(5 * 60));
            QCOMPARE(logger.loggerPath, path);
            QCOMPARE(audit.count(QStringLiteral("Save file: ") + path), 2);
        }
        if (allowed) {
            QVERIFY(steps.size() >= 3);
            steps = steps.mid(steps.size() - 3);
            QCOMPARE(steps.at(0), qMakePair(33, QStringLiteral("Reassessment: 0/3")));
            QCOMPARE(steps.at(1), qMakePair(66, QStringLiteral("Reassessment: 1/3")));
            QCOMPARE(steps.at(2), qMakePair(100, QStringLiteral("Reassessment: 2/3")));
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
        } else {
            QVERIFY(TestKit::Prompts().Texts().contains(WindowRules::RefusedText()));
            QVERIFY(m_window->m_progressBar->value() < 100);
        }
    }

    // "Start" alone: the saved range ends at the last record.
    void startAloneChecksStop()
    {
        Append(m_window.get(), Document(App(), Doc("one.vxl"), "D9", 20));
        App()->m_loggers[0].m_driver->SetReassessmentRange(true, 4, 0);
        Show({0});
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        Form()->m_checkBoxReassessmentStop->setChecked(false);
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QVERIFY(Form()->m_checkBoxReassessmentStop->isChecked());
        const QByteArray file = ReadFile(m_home + QStringLiteral("/D9_0001.vxl"));
        QCOMPARE(U16At(file, 280), quint16(4));
        QCOMPARE(U16At(file, 282), quint16(19));
        QCOMPARE(App()->m_loggers[0].recordCount, 16);
    }

    // "Start" alone at the last record leaves no stop after it: the update
    // says so, saves nothing and leaves the document as it was.
    void startAloneAtLastRecordRefused()
    {
        Append(m_window.get(), Document(App(), Doc("one.vxl"), "D9", 20));
        App()->m_loggers[0].m_driver->SetReassessmentRange(true, 19, 0);
        Show({0});
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        Form()->m_checkBoxReassessmentStop->setChecked(false);
        TestKit::Prompts().Clear();
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("The report stop must come after the report start: D9")});
        QVERIFY(!QFile::exists(m_home + QStringLiteral("/D9_0001.vxl")));
        QCOMPARE(App()->m_loggers[0].recordCount, 20);
        QCOMPARE(App()->m_loggers[0].loggerPath, Doc("one.vxl"));
        QVERIFY(m_window->m_progressBar->value() < 100);
    }


    // The range editors hold the limits of the logger shown: a stop (or a
    // start) chosen on one logger does not bound what is chosen on the next
    // one selected in the tree, and "Save and Update Data" saves and cuts that
    // logger to the reading chosen.
    void rangeEditorsHoldTheLoggerShown_data()
    {
        QTest::addColumn<bool>("stopFirst");  // a stop chosen on the first logger, else a start
        QTest::addColumn<int>("chosen");      // minutes after 10:00 chosen on the second logger
        QTest::addColumn<int>("savedStart");
        QTest::addColumn<int>("savedStop");
        // The first logger's stop at 10:05, then the second's start at 10:10.
        QTest::newRow("start after another logger's stop") << true << 10 << 10 << 19;
        // The first logger's start at 10:15, then the second's stop at 10:05.
        QTest::newRow("stop before another logger's start") << false << 5 << 0 << 5;
    }
    void rangeEditorsHoldTheLoggerShown()
    {
        QFETCH(bool, stopFirst);
        QFETCH(int, chosen);
        QFETCH(int, savedStart);
        QFETCH(int, savedStop);
        Append(m_window.get(), Document(App(), Doc("a.vxl"), "A1", 20));
        Append(m_window.get(), Document(App(), Doc("b.vxl"), "B1", 20));
        m_window->UpdateTree(0);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        QCheckBox *firstBox = stopFirst ? Form()->m_checkBoxReassessmentStop : Form()->m_checkBoxReassessmentStart;
        QDateTimeEdit *firstEditor =
            stopFirst ? Form()->m_dateTimeEditReassessmentStop : Form()->m_dateTimeEditReassessmentStart;
        QCheckBox *secondBox = stopFirst ? Form()->m_checkBoxReassessmentStart : Form()->m_checkBoxReassessmentStop;
        QDateTimeEdit *secondEditor =
            stopFirst ? Form()->m_dateTimeEditReassessmentStart : Form()->m_dateTimeEditReassessmentStop;
        for (int i = 0; i < 2; ++i) {
            tree->clearSelection();
            tree->topLevelItem(i)->setSelected(true);
            QCOMPARE(App()->m_currentLogger, i);
            QCheckBox *box = i == 0 ? firstBox : secondBox;
            box->click();
            QDateTimeEdit *editor = i == 0 ? firstEditor : secondEditor;
            editor->setDateTime(kStart.addSecs(60 * (i == 0 ? (stopFirst ? 5 : 15) : chosen)));
        }
        QCOMPARE(secondEditor->dateTime(), kStart.addSecs(60 * chosen));
        TestKit::Prompts().Clear();
        Form()->m_pushButtonReassessmentUpdateData->click();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        const QByteArray file = ReadFile(m_home + QStringLiteral("/B1_0001.vxl"));
        QVERIFY(file.size() > 512);
        QCOMPARE(U16At(file, 280), quint16(savedStart));
        QCOMPARE(U16At(file, 282), quint16(savedStop));
        QCOMPARE(App()->m_loggers[1].recordCount, savedStop - savedStart + 1);
        QCOMPARE(App()->m_loggers[1].startTime, kStart.addSecs(60 * savedStart));
    }

    // A stored range shown, its stop unticked: the start can then be moved
    // past the stop that was, up to the reading before the last.
    void startPastAnUntickedStop()
    {
        Append(m_window.get(), Document(App(), Doc("a.vxl"), "A1", 20));
        App()->m_loggers[0].m_driver->SetReassessmentRange(true, 5, 14);
        m_window->UpdateTree(0);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        QVERIFY(Form()->m_checkBoxReassessmentStop->isChecked());
        Form()->m_checkBoxReassessmentStop->click();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(60 * 16));
        int s = -1;
        int t = -1;
        QVERIFY(App()->m_loggers[0].m_driver->ReassessmentRange(&s, &t));
        QCOMPARE(s, 16);
        QCOMPARE(t, 0);
    }

    // Two loggers selected, a start alone typed at the shorter one's last
    // reading: each logger's start stays before its own last reading, so each
    // keeps a reading after it.
    void startAloneOnSelectedLoggersKeepsAReadingAfterIt()
    {
        Append(m_window.get(), Document(App(), Doc("b.vxl"), "B1", 10));
        Append(m_window.get(), Document(App(), Doc("a.vxl"), "A1", 20));
        m_window->UpdateTree(0);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(App()->m_selectedLoggers.size(), 2);
        // The editor holds the limits of the logger shown, the longer one.
        QCOMPARE(App()->m_loggers[App()->m_currentLogger].serialNumber, QStringLiteral("A1"));
        Form()->m_checkBoxReassessmentStart->click();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(60 * 9));
        QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(60 * 9));
        for (const auto &[index, wanted] : {std::pair{0, 8}, std::pair{1, 9}}) {
            int s = -1;
            int t = -1;
            App()->m_loggers[index].m_driver->StoredReassessmentRange(&s, &t);
            QCOMPARE(s, wanted);
            QCOMPARE(t, 0);
        }
    }

    // "Apply to All" with a start and no stop, that start being the last
    // reading of one of the loggers only: that logger is named and left as it
    // was, the others are saved and cut from the start, and the run does not
    // show as finished.
    void applyToAllWithStartAtOneLoggersLastReading_data()
    {
        QTest::addColumn<bool>("view");  // the reassessment view on
        QTest::newRow("view off") << false;
        QTest::newRow("view on") << true;
    }
    void applyToAllWithStartAtOneLoggersLastReading()
    {
        QFETCH(bool, view);
        Append(m_window.get(), Document(App(), Doc("a.vxl"), "A1", 20));
        Append(m_window.get(), Document(App(), Doc("b.vxl"), "B1", 10));
        Append(m_window.get(), Document(App(), Doc("c.vxl"), "C1", 20));
        m_window->UpdateTree(0);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        QCOMPARE(App()->m_currentLogger, 0);
        if (view)
            Form()->m_actionReassessment->trigger();
        Form()->m_checkBoxReassessmentStart->click();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(60 * 9));
        TestKit::Prompts().Clear();
        Form()->m_pushButtonReassessmentApplyToAll->click();
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("The report stop must come after the report start: B1")});
        QVERIFY(m_window->m_progressBar->value() < 100);
        QVERIFY(!QFile::exists(m_home + QStringLiteral("/B1_0001.vxl")));
        QCOMPARE(App()->m_loggers[1].recordCount, 10);
        QCOMPARE(App()->m_loggers[1].loggerPath, Doc("b.vxl"));
        for (const int i : {0, 2}) {
            const QString serial = i == 0 ? QStringLiteral("A1") : QStringLiteral("C1");
            const QByteArray file = ReadFile(m_home + QLatin1Char('/') + serial + QStringLiteral("_0001.vxl"));
            QVERIFY2(file.size() > 512, qPrintable(serial));
            QCOMPARE(U16At(file, 280), quint16(9));
            QCOMPARE(U16At(file, 282), quint16(19));
            QCOMPARE(App()->m_loggers[i].recordCount, 11);
            QCOMPARE(App()->m_loggers[i].startTime, kStart.addSecs(60 * 9));
        }
    }

    void applyToAllSkipsTooShortRecordings()
    {
        Append(m_window.get(), Document(App(), Doc("long.vxl"), "L1", 30));
        Append(m_window.get(), Document(App(), Doc("short.vxl"), "S1", 10));
        App()->m_loggers[0].m_driver->SetReassessmentRange(true, 5, 20);
        App()->m_currentLogger = 0;
        Show({0});
        m_window->UpdateTree(0);
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        Form()->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_pushButtonReassessmentApplyToAll_clicked();
        int s = 0;
        int t = 0;
        App()->m_loggers[1].m_driver->StoredReassessmentRange(&s, &t);
        QCOMPARE(t, 0);
        QVERIFY(TestKit::Prompts().Texts().join("\n").contains("S1"));
    }

    void rangeToDataAndBack()
    {
        Append(m_window.get(), Decoded(App(), 10));
        Show({0});
        const loggerStruct before = App()->m_loggers[0];
        const double t0 = double(kStart.toSecsSinceEpoch());
        // A view after the recording holds no record.
        Graph()->xAxis->setRange(t0 + 3600, t0 + 7200);
        m_window->SetGraphRange2Data(true);
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(App()->m_loggers[0].recordCount, 10);
        QCOMPARE(int(App()->m_loggers[0].rangeToData), 0);
        // A view starting before the first record is clamped to it.
        Graph()->xAxis->setRange(t0 - 600, t0 + 3 * 60 + 1);
        m_window->SetGraphRange2Data(true);
        // Records 0 to 3 are visible: all four stay, the last one included.
        QCOMPARE(App()->m_loggers[0].recordCount, 4);
        QCOMPARE(App()->m_loggers[0].dataX.first().size(), 4);
        QCOMPARE(App()->m_loggers[0].startTime, kStart);
        QCOMPARE(App()->m_loggers[0].dataX.first().first(), t0);
        QCOMPARE(int(App()->m_loggers[0].rangeToData), 1);
        m_window->SetGraphRange2Data(false);
        const loggerStruct &after = App()->m_loggers[0];
        QCOMPARE(after.recordCount, before.recordCount);
        QCOMPARE(after.startTime, before.startTime);
        QCOMPARE(after.dataX, before.dataX);
        QCOMPARE(after.dataY, before.dataY);
        QCOMPARE(after.m_driver->Vexlo, before.m_driver->Vexlo);
    }

    void pdfRangesClampedInCelsius_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("celsius -60..120") << true << -60.0 << 120.0;
        QTest::newRow("fahrenheit -76..248") << false << -76.0 << 248.0;
    }
    void pdfRangesClampedInCelsius()
    {
        QFETCH(bool, celsius);
        QFETCH(double, low);
        QFETCH(double, high);
        App()->m_settings.modeCelsius = celsius;
        Append(m_window.get(), DecodedMu(App(), 10));
        Cq4LcdMu *mu = App()->m_loggers[0].m_q4LcdMu;
        mu->SetS16(q4LcdMuHeader::intTemp + q4LcdMuHeader::rangeHigh, 85);
        Show({0});
        Graph()->yAxis->setRange(low, high);
        m_window->SetGraphTempRange2PDF();
        QVERIFY(mu->m_pdfTempRangeSet);
        QCOMPARE(mu->m_pdfTempMax, 85.0);
        QCOMPARE(mu->m_pdfTempMin, -40.0);
        QVERIFY(!mu->m_pdfHumRangeSet);
        QCOMPARE(mu->m_pdfTempStart, App()->m_loggers[0].startTime);
        QCOMPARE(mu->m_pdfTempStop, App()->m_loggers[0].startTime.addSecs(9 * 60));
    }

    void doneWritesEveryDocument()
    {
        Append(m_window.get(), Document(App(), Doc("a.vxl"), "T1", 5));
        Append(m_window.get(), Document(App(), Doc("b.vxl"), "T2", 5));
        Show({0, 1});
        m_window->AddEditText2Graph();
        const QString text = QStringLiteral("Batch 7 ok");
        Form()->m_lineEditAddEditText2Graph->setText(text);
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        QVERIFY(!m_window->m_annotationEditorShown);
        for (const QString &name : {QStringLiteral("a.vxl"), QStringLiteral("b.vxl")})
            QVERIFY2(ReadFile(Doc(name)).endsWith(TrailerText(text)), qPrintable(name));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + Doc("b.vxl"));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        // A document whose folder went away: a message, the text kept in memory.
        App()->m_loggers[0].loggerPath = Doc(QStringLiteral("gone/a.vxl"));
        Show({0});
        Form()->m_lineEditAddEditText2Graph->setText(QStringLiteral("second"));
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        QCOMPARE(App()->m_loggers[0].m_driver->GraphText(), QStringLiteral("second"));
        QVERIFY(!QFile::exists(Doc(QStringLiteral("gone/a.vxl"))));
        QVERIFY(ReadFile(Doc("a.vxl")).endsWith(TrailerText(text)));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
    }

    // A logger read from its volume: neither "Done", the reassessment switch nor
    // "Save and Update Data" write anything there.
    void liveLoggerVolumeNeverWritten()
    {
        FakeVolumes roots;
        std::shared_ptr<Cq4Lcd> driver;
        PlugAndShow(roots, &driver);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> before = roots.Snapshot();
        QCOMPARE(before.size(), 1);

        Form()->m_lineEditAddEditText2Graph->setText(QStringLiteral("kept"));
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        QCOMPARE(driver->GraphText(), QStringLiteral("kept"));
        QVERIFY(m_window->statusBar()->currentMessage().contains("AB123456"));
        QCOMPARE(roots.Snapshot(), before);

        Form()->m_actionReassessment->setChecked(true);
        m_window->on_m_actionReassessment_triggered();
        QCOMPARE(int(App()->m_loggers[0].connected), 0);
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        QCOMPARE(roots.Snapshot(), before);

        driver->SetReassessmentRange(true, 2, 9);
        Form()->m_actionReassessment->setChecked(false);
        m_window->on_m_actionReassessment_triggered();
        QCOMPARE(App()->m_loggers[0].recordCount, 8);
        QCOMPARE(roots.Snapshot(), before);

        Form()->m_actionReassessment->setChecked(true);
        m_window->on_m_actionReassessment_triggered();
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        Form()->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QCOMPARE(roots.Snapshot(), before);
        QVERIFY(QFile::exists(m_home + QStringLiteral("/AB123456_0001.vxl")));
        QCOMPARE(App()->m_loggers[0].loggerPath, m_home + QStringLiteral("/AB123456_0001.vxl"));
    }

    // A logger plugged in and found by the detection tick, the reassessment
    // opened and closed from the Logger menu while it stays plugged: the list
    // keeps the one entry, however many ticks pass. Unplugged, the reassessed
    // recording stays as a document, and a logger plugged again is found anew.
    void reassessedLoggerFoundOnce()
    {
        FakeVolumes roots;
        FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header(Words(20))));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
        QVERIFY(Form()->m_actionReassessment->isEnabled());

        Form()->m_actionReassessment->trigger();
        QVERIFY(Form()->m_actionReassessment->isChecked());
        for (int i = 0; i < 3; ++i)
            Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);

        Form()->m_actionReassessment->trigger();
        QVERIFY(!Form()->m_actionReassessment->isChecked());
        for (int i = 0; i < 3; ++i)
            Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), 1);

        volume.Unplug();
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        volume = roots.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header(Words(20))));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(int(App()->m_loggers.at(0).connected), 0);
        QCOMPARE(int(App()->m_loggers.at(1).connected), 1);
    }

    // The reassessed logger unplugged and another of its family plugged in its
    // place while no tick ran (a login pending, a run going on): the one now
    // plugged is read at the next tick.
    void reassessedLoggerSwappedBetweenTicks()
    {
        FakeVolumes roots;
        FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header(Words(20))));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
        Form()->m_actionReassessment->trigger();
        QVERIFY(Form()->m_actionReassessment->isChecked());
        Form()->m_actionReassessment->trigger();
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        const QString first = volume.Path();
        // The first logger's memory stays on its own stick: the one plugged
        // in its place is another file, not the same number given again.
        const QString kept = TestKit::Home() + QStringLiteral("/first-logger-memory");
        QFile::remove(kept);
        QCOMPARE(::link(QFile::encodeName(volume.FilePath(QStringLiteral("AB612345.VXL"))).constData(),
                        QFile::encodeName(kept).constData()),
                 0);
        volume.Unplug();
        volume = roots.Plug(QStringLiteral("q4Lcd"));
        QCOMPARE(volume.Path(), first);
        QVERIFY(volume.Write(QStringLiteral("AB612345.VXL"), Q4LcdImage::Header(Words(20))));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(int(App()->m_loggers.at(1).connected), 1);
    }

    // After the reassessment switch the logger read from its volume is no longer
    // connected, but its source is still the memory file there: both batch
    // exports write to the home folder and every file on the volume stays.
    void batchExportsAfterTheSwitchLeaveTheVolume()
    {
        FakeVolumes roots;
        std::shared_ptr<Cq4Lcd> driver;
        PlugAndShow(roots, &driver);
        if (QTest::currentTestFailed())
            return;
        Form()->m_actionReassessment->setChecked(true);
        m_window->on_m_actionReassessment_triggered();
        QCOMPARE(int(App()->m_loggers[0].connected), 0);
        QCOMPARE(App()->m_loggers[0].loggerPath, driver->m_memoryPath);
        QVERIFY(Volumes::IsOnVolume(driver->m_memoryPath));
        const QMap<QString, QByteArray> before = roots.Snapshot();
        QCOMPARE(before.size(), 1);

        m_window->on_m_actionExportBatchText_triggered();
        QCOMPARE(roots.Snapshot(), before);
        QVERIFY(QFile::exists(m_home + QStringLiteral("/AB612345.txt")));

        m_window->on_m_actionExportBatchPdf_triggered();
        QCOMPARE(roots.Snapshot(), before);
        QVERIFY(QFile::exists(m_home + QStringLiteral("/AB612345.pdf")));
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Saved:") + m_home + QStringLiteral("/AB612345.pdf"));
        QCOMPARE(App()->m_loggers[0].loggerPath, driver->m_memoryPath);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // With the panel's start and stop ticked, Tab from the stop editor moves
    // on to the panel's next control and on round the page, never to no
    // widget: the graph, whose keys zoom and move its cursor, is reached.
    void tabMovesOnFromTheStopEditor()
    {
        OpenPanelWithRangeTicked();
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        QStringList chain;
        bool graphReached = false;
        for (int i = 0; i < 60 && !graphReached; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            chain << (now ? now->objectName() + QLatin1Char('/') + QLatin1String(now->metaObject()->className())
                          : QStringLiteral("(none)"));
            QVERIFY2(now && now->isVisible() && now->isEnabled(), qPrintable(chain.join(QStringLiteral(", "))));
            graphReached = now == Form()->m_widgetGraph;
        }
        QVERIFY2(graphReached, qPrintable(chain.join(QStringLiteral(", "))));
    }
    // An arrow stepping the stop onto the last reading unticks the stop and
    // greys its editor under the keyboard, in whichever section the cursor
    // stands: the focus goes on to the panel's next control, and Tab on from
    // there, never to no widget.
    void stopSteppedOntoTheLastReadingPassesTheFocusOn_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("hour") << int(QDateTimeEdit::HourSection);
        QTest::newRow("minute") << int(QDateTimeEdit::MinuteSection);
        QTest::newRow("second, the last") << int(QDateTimeEdit::SecondSection);
    }
    void stopSteppedOntoTheLastReadingPassesTheFocusOn()
    {
        QFETCH(int, section);
        OpenPanelWithRangeTicked();
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        const QDateTime last = stop->dateTime();
        stop->setCurrentSection(QDateTimeEdit::Section(section));
        QTest::keyClick(stop, Qt::Key_Down);
        QVERIFY(stop->dateTime() < last);
        QVERIFY(Form()->m_checkBoxReassessmentStop->isChecked());
        QTest::keyClick(stop, Qt::Key_Up);
        QVERIFY(!Form()->m_checkBoxReassessmentStop->isChecked());
        QVERIFY(!stop->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form()->m_pushButtonReassessmentApplyToAll));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Form()->m_pushButtonReassessmentUpdateData));
    }
};

VEXLO_TEST_MAIN(TestReassessment)
#include "tst_reassessment.moc"
