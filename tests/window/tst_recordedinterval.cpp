// A sampling interval typed on the configuration tab of a logger that holds
// readings is the next recording's: the full report of those readings states
// the interval they were taken at, the tab keeps the typed one, and Configure
// writes it to the logger.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "reports/pdfcheck.h"

#include "ui_mainwindow.h"
#include "window/configurebench.h"
#include "window/multiloggerfixture.h"
#include "window/windowfixture.h"

#include "loggers/common/loggerclock.h"
#include "platform/clock.h"
#include "service/production/cproduction.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace WindowFixture;

namespace {
constexpr int kReadings = 20;
constexpr int kTypedInterval = 600;
}  // namespace

class TestRecordedInterval : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // A q4LcdMu recording two trips of three readings a minute apart, plugged
    // and shown with the typed interval on the tab.
    void PlugTripsTyped(FakeVolumes &volumes)
    {
        App()->m_settings.modeHRLEnable = 1;
        PlugShown(volumes, FamilyImages::Of(LoggerType::q4LcdMu), Q4LcdMuImage::Firmware603(true));
        if (!QTest::currentTestFailed())
            TypeInterval(kTypedInterval);
    }

    // Selects trip `child` of the first logger in the tree, or the logger
    // itself for -1, and lets the window take the selection.
    bool SelectInTree(int child)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        if (!item || item->childCount() != 2)
            return false;
        item->setExpanded(true);
        tree->clearSelection();
        (child < 0 ? item : item->child(child))->setSelected(true);
        Pump();
        return true;
    }

    // The interval the user types for the next recording, as the editor
    // hands it over.
    void TypeInterval(int seconds)
    {
        QDateTimeEdit *editor = m_window->ui->m_dateTimeEditConfInterval;
        editor->setDateTime(LoggerClock::Sec2TimeControl(seconds));
        emit editor->editingFinished();
        Pump();
    }

    QString OnlyFile(const QString &pattern, const QString &folder = TestKit::Home()) const
    {
        QStringList files;
        for (QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files.size() == 1 ? files.first() : QString();
    }

    // A logger of the family holding memory, plugged into volumes, found by
    // the detection tick and shown.
    void PlugShown(FakeVolumes &volumes, const FamilyImages::Volume &family, const QByteArray &memory)
    {
        const FakeVolume volume = volumes.Plug(QString::fromLatin1(family.label));
        QVERIFY(volume.Write(QString::fromLatin1(family.file), memory));
        QVERIFY(volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
        Pump();
    }

    // The times of a record's readings, seconds since the epoch.
    static QList<double> Times(const loggerStruct &record)
    {
        return record.dataX.isEmpty() ? QList<double>() : record.dataX.first();
    }

private:
    // Save As into the home folder under name, the status line noting the kept
    // interval, then the saved file opened as a new record.
    void SaveAsAndOpen(const QString &name)
    {
        const QString path = TestKit::Home() + QLatin1Char('/') + name;
        TestKit::Prompts().AnswerFile(path);
        m_window->ui->m_actionSave_As->trigger();
        QVERIFY2(m_window->statusBar()->currentMessage().endsWith(
                     QLatin1String(" - the readings keep their recorded interval")),
                 qPrintable(m_window->statusBar()->currentMessage()));
        m_window->LoadFile({path});
    }

private slots:
    void initTestCase() { FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.HomePath = TestKit::Home();
        App()->m_settings.subFolder = 0;
        App()->m_settings.pdfstatus = 0;
        QDir home(TestKit::Home());
        for (const QString &name : home.entryList({QStringLiteral("*.vxl"), QStringLiteral("*.pdf")}, QDir::Files))
            home.remove(name);
    }
    void cleanup() { m_window.reset(); }

    // The report of those readings after a new interval was typed, each way it
    // is written, and the certificates drawn with their graph: it states the
    // rate they were taken at and the durations that rate gives them, and the
    // tab keeps the typed interval.
    void reportStatesTheRecordedInterval_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("Save PDF") << "pdf" << "*.pdf";
        QTest::newRow("Save As, PDF") << "saveAsPdf" << "chosen.pdf";
        QTest::newRow("automatic saving") << "automation" << "*.pdf";
        QTest::newRow("quality report") << "quality" << "QualityReport_*.pdf";
        QTest::newRow("heat-treatment report") << "heat" << "VexloVirusHeatTreatProtocolReport_*.pdf";
    }
    void reportStatesTheRecordedInterval()
    {
        QFETCH(QString, way);
        QFETCH(QString, pattern);
        FakeVolumes volumes;
        QVERIFY(volumes.Plug(QStringLiteral("q4Lcd"))
                    .Write(QStringLiteral("LOG00001.VXL"), FamilyImages::Recording(LoggerType::q4Lcd, kReadings, 2000)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        if (App()->m_selectedLoggers.isEmpty())
            App()->m_selectedLoggers << 0;
        TypeInterval(kTypedInterval);
        const QString home = TestKit::Home() + QLatin1Char('/');
        if (way == QLatin1String("pdf")) {
            m_window->ui->m_actionSavePdfFile->trigger();
        } else if (way.startsWith(QLatin1String("saveAs"))) {
            TestKit::Prompts().AnswerFile(home + pattern);
            m_window->ui->m_actionSave_As->trigger();
        } else if (way == QLatin1String("quality") || way == QLatin1String("heat")) {
            QPushButton *button = way == QLatin1String("quality") ? m_window->ui->m_pushButtonDebugCreateQualityReport
                                                                  : m_window->ui->m_pushButtonDebugCreateHeatReport;
            QVERIFY(button->isEnabled());
            button->click();
        } else {
            App()->m_settings.automtion = Automation::SavePdf;
            App()->SaveFileAutomation();
        }
        const QString written = OnlyFile(pattern);
        QVERIFY2(!written.isEmpty(), qPrintable(QDir(TestKit::Home()).entryList(QDir::Files).join(QLatin1Char(' '))));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The tab keeps what was typed for the next recording.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);
        // A certificate states the rate beside the graph of the readings, in
        // a fixed font read as the page shows it.
        if (way == QLatin1String("quality") || way == QLatin1String("heat")) {
            QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
            const QString page = PdfCheck::LayoutText(written);
            QVERIFY2(QRegularExpression(QStringLiteral("Sampling Rate: +00:01:00\\s")).match(page).hasMatch(),
                     qPrintable(page));
            return;
        }
        // 20 readings a minute apart: 19 minutes, all inside the limits.
        const QList<QByteArray> shown = PdfCheck::ShownTexts(bytes);
        const QList<QPair<QByteArray, QByteArray>> rows{{"Sampling Rate:", "00:01:00"},
                                                        {"Trip Duration:", "00:19:00"},
                                                        {"Time within Spec:", "00:19:00"}};
        for (const auto &[label, value] : rows) {
            const qsizetype at = shown.indexOf(label);
            QVERIFY2(at >= 0, label.constData());
            QCOMPARE(shown.value(at + 1), value);
        }
    }

    // The data file of those readings after a new interval was typed, each way
    // one is written: opened again, every reading keeps its time (20 readings a
    // minute apart span 19 minutes), the header keeps the interval and the
    // counts made at it (planned samples, alarm delays and totals), the tab
    // keeps the typed interval, and a save from the window says so.
    void dataFileKeepsTheReadingsTimes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("way");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            for (const char *way : {"Save", "Save As", "automatic saving", "Save and Update Data"})
                QTest::addRow("%s, %s", family.name, way) << family.type << QString::fromLatin1(way);
        // The families the production test writes data files of.
        QTest::newRow("q4LcdMu, production data file") << int(LoggerType::q4LcdMu) << "production";
        QTest::newRow("q4Mu, production data file") << int(LoggerType::q4Mu) << "production";
    }
    void dataFileKeepsTheReadingsTimes()
    {
        QFETCH(int, type);
        QFETCH(QString, way);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        const QByteArray memory = FamilyImages::Recording(type, kReadings, 2000);
        QTemporaryDir production;
        if (way == QLatin1String("production")) {
            App()->m_settings.prodPath = production.path();
            App()->m_settings.prodDeviceName = QString::fromLatin1(family.name);
            App()->m_settings.prodStatus = ProdStatus::BatchEnable;
        }
        FakeVolumes volumes;
        PlugShown(volumes, family, memory);
        if (QTest::currentTestFailed())
            return;
        const QList<double> read = Times(App()->m_loggers.first());
        QCOMPARE(read.size(), kReadings);
        QCOMPARE(qint64(read.last() - read.first()), qint64(kReadings - 1) * 60);
        TypeInterval(kTypedInterval);

        const QString home = TestKit::Home() + QLatin1Char('/');
        QString pattern = QStringLiteral("*.vxl");
        if (way == QLatin1String("Save")) {
            m_window->ui->m_actionSave->trigger();
        } else if (way == QLatin1String("Save As")) {
            pattern = QStringLiteral("chosen.vxl");
            TestKit::Prompts().AnswerFile(home + pattern);
            m_window->ui->m_actionSave_As->trigger();
        } else if (way == QLatin1String("automatic saving")) {
            App()->m_settings.automtion = Automation::SaveData;
            App()->SaveFileAutomation();
        } else if (way == QLatin1String("Save and Update Data")) {
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        } else {
            App()->m_settings.prodStatus |= ProdStatus::DataFile;
            QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
        }
        const QString written = OnlyFile(pattern, way == QLatin1String("production") ? production.path() : home);
        QVERIFY2(!written.isEmpty(), qPrintable(QDir(home).entryList(QDir::Files).join(QLatin1Char(' '))));
        if (way == QLatin1String("Save") || way == QLatin1String("Save As"))
            QVERIFY2(m_window->statusBar()->currentMessage().endsWith(
                         QLatin1String(" - the readings keep their recorded interval")),
                     qPrintable(m_window->statusBar()->currentMessage()));
        // The tab keeps what was typed for the next recording; "Save and Update
        // Data" reads the record again from the file it wrote, which the tab
        // then shows.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 way == QLatin1String("Save and Update Data") ? 60 : kTypedInterval);

        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        // Interval, planned samples, the first channel's delays and totals.
        for (const auto &[at, length] : QList<QPair<int, int>>{{12, 4}, {20, 4}, {94, 16}})
            QCOMPARE(saved.mid(at, length).toHex(' '), memory.mid(at, length).toHex(' '));

        const int before = int(App()->m_loggers.size());
        m_window->LoadFile({written});
        QCOMPARE(int(App()->m_loggers.size()), before + 1);
        const QList<double> reopened = Times(App()->m_loggers.last());
        QCOMPARE(reopened.size(), kReadings);
        QCOMPARE(qint64(reopened.first()), qint64(read.first()));
        QCOMPARE(qint64(reopened.last()), qint64(read.last()));
        QCOMPARE(App()->m_loggers.last().samplingInterval, 60u);
    }

    // The graph's range and the decoded readings after a new interval was
    // typed: "Set Graph's range to Data" over the first ten readings keeps
    // those ten a minute apart, and so does setting it back or decoding again
    // (a change of unit).
    void readingsShownAtTheRecordedInterval_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("way");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            QTest::addRow("%s, decoded again", family.name) << family.type << "decoded again";
            if (family.type != LoggerType::uTote)  // the uTote's graph range does not cut
                QTest::addRow("%s, graph's range to data", family.name) << family.type << "range";
        }
    }
    void readingsShownAtTheRecordedInterval()
    {
        QFETCH(int, type);
        QFETCH(QString, way);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        FakeVolumes volumes;
        PlugShown(volumes, family, FamilyImages::Recording(type, kReadings, 2000));
        if (QTest::currentTestFailed())
            return;
        const QList<double> read = Times(App()->m_loggers.first());
        QCOMPARE(read.size(), kReadings);
        TypeInterval(kTypedInterval);
        loggerStruct &record = App()->m_loggers.first();
        if (way == QLatin1String("range")) {
            m_window->RefreshCurrentPlot();
            m_window->ui->m_widgetGraph->xAxis->setRange(read.first() - 30, read.at(9) + 1);
            m_window->SetGraphRange2Data(true);
            QCOMPARE(int(record.rangeToData), 1);
            QCOMPARE(Times(record), read.mid(0, 10));
            QCOMPARE(record.samplingInterval, 60u);
            m_window->SetGraphRange2Data(false);
        } else {
            m_window->DecodeAllRecords();
        }
        QCOMPARE(Times(record), read);
        QCOMPARE(record.samplingInterval, 60u);
        // The tab keeps what was typed for the next recording.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);
    }


    // The report over several loggers after a new interval was typed for the
    // current one: it states the interval their readings were taken at, as
    // the Data page does, and the tab keeps the typed one.
    void severalLoggerReportStatesTheRecordedInterval()
    {
        QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QStringLiteral("several")), 3);
        m_window->UpdateControls();
        Pump();
        TypeInterval(kTypedInterval);
        m_window->ui->m_actionSavePdfFile->trigger();
        const QString written = OnlyFile(QStringLiteral("*.pdf"));
        QVERIFY2(!written.isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('|'))));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(file.readAll());
        QVERIFY(shown.contains("Cycle start:"));
        const qsizetype at = shown.indexOf("Sampling Rate:");
        QVERIFY(at >= 0);
        QCOMPARE(shown.value(at + 1), QByteArray("00:01:00"));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);
    }

    // A logger recording in trips: the tree shows one trip, then the whole
    // recording again. The tab keeps the interval typed for the next recording,
    // and the whole recording saved keeps the interval its readings were taken at.
    void tripsShownKeepTheTypedInterval()
    {
        FakeVolumes volumes;
        PlugTripsTyped(volumes);
        if (QTest::currentTestFailed())
            return;
        const QList<double> read = Times(App()->m_loggers.first());
        QCOMPARE(read.size(), 6);
        QVERIFY(SelectInTree(1));
        QCOMPARE(Times(App()->m_loggers.first()), read.mid(3));
        QVERIFY(SelectInTree(-1));
        QCOMPARE(Times(App()->m_loggers.first()), read);
        m_window->UpdateControls();
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);

        SaveAsAndOpen(QStringLiteral("trips.vxl"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_loggers.last().samplingInterval, 60u);
        QCOMPARE(Times(App()->m_loggers.last()), read);
    }


    // Saved while a trip is shown: the tab keeps the typed interval, the file the readings'.
    void tripShownSavedKeepsTheRecordedInterval()
    {
        FakeVolumes volumes;
        PlugTripsTyped(volumes);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(SelectInTree(1));
        m_window->UpdateControls();
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);
        SaveAsAndOpen(QStringLiteral("trip2.vxl"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_loggers.last().samplingInterval, 60u);
    }

    // Configure of that logger writes the typed interval: the next recording's.
    void configureWritesTheTypedInterval()
    {
        std::unique_ptr<MainWindow> window;
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<ConfigureBench::Plug> plug;
        ConfigureBench::OpenBench(window, home, plug, QDateTime(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC));
        m_window.swap(window);
        QVERIFY(ConfigureBench::Detect(m_window.get(), plug->volume));
        QVERIFY(App()->m_loggers.first().recordCount > 0);
        TypeInterval(kTypedInterval);
        m_window->ConfigureLogger(true);
        const QByteArray header = plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(12)) | (quint8(header.at(13)) << 8), kTypedInterval);
        m_window.swap(window);
        FixReportClock();
    }
};

VEXLO_TEST_MAIN(TestRecordedInterval)
#include "tst_recordedinterval.moc"
