// Full loggers (65,535 readings) of each family plugged on fake volumes, read
// by the detection tick, selected with a click in the logger tree and shown on
// the Data page: every cell of the page (its text, span, weight and colours)
// and of the statistics table beside the graph is what the window has shown
// for them so far, compared by digest. A change to how the rows and cells are
// made must leave both pages alike to the byte.
#include "kit/fakevolume.h"
#include "kit/slowdown.h"
#include "kit/stallwatch.h"
#include "kit/testmain.h"
#include "loggers/q4lcdmuimage.h"
#include "window/documentfixture.h"
#include "window/familydocuments.h"
#include "window/loopturns.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/besidework.h"
#include "app/cfile.h"
#include "platform/clock.h"
#include "views/ctable.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QFile>
#include <QRegularExpression>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTreeWidget>

using FamilyDocuments::Families;

namespace {

constexpr int kReadings = 0xFFFF;  // a full memory: the record counter's largest value
constexpr int kWaitMs = 300000;

// Bookmark count and first record index of each family's header, in family order.
constexpr int kBookmarkAt[4][2] = {{291, 292}, {571, 572}, {291, 292}, {333, 334}};
// Logger 4 is a q4LcdMu with humidity: its words come in pairs.
constexpr int kHumidity = 4;

// The memory of a full logger: the family's image with every alarm level of
// the first channel enabled (limits 32, 30, 20 and 18 degrees, readings 13 to
// 27) and bookmarks at the first, a middle and a late reading.
QByteArray FullMemory(int logger)
{
    const int family = logger == kHumidity ? 2 : logger;
    Bytes image(0);
    if (logger == kHumidity) {
        QList<quint16> words;
        for (int i = 0; i < kReadings / 2; ++i)
            words << quint16(FamilyDocuments::Hundredths(i)) << quint16(4000 + (i * 37) % 5500);
        image = Q4LcdMuImage::HumidityHeader(words);
        image.U16LE(66, quint16(words.size()));
        image.U16LE(562, 0x008F);
    } else {
        image.Append(Families().at(size_t(family)).image(kReadings));
    }
    const QByteArray bytes = image.Data();
    image.U16LE(118, quint16(quint8(bytes.at(118)) | quint8(bytes.at(119)) << 8) | 0x0F);
    const int marks[3] = {0, 30000, 32000};
    image.U8(kBookmarkAt[family][0], 3);
    for (int k = 0; k < 3; ++k)
        image.U16LE(kBookmarkAt[family][1] + 2 * k, quint16(marks[k]));
    return image.Data();
}

// The memory of a logger of the family at logger (kHumidity: a q4LcdMu with
// humidity) holding readings, each written on a volume of its own.
bool PlugFull(FakeVolumes *volumes, int logger, int readings = kReadings)
{
    const FamilyDocuments::familyCase &f = Families().at(size_t(logger == kHumidity ? 2 : logger));
    const FakeVolume volume = volumes->Plug(QLatin1String(f.label));
    const QByteArray memory = readings == kReadings ? FullMemory(logger) : f.image(readings);
    return volume.Write(QLatin1String(f.memoryFile), memory) && volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
}

// Every cell of the table, row by row: its span, text, weight and colours.
// With VEXLO_PAGE_DUMP_DIR set, the lines digested are also written there, one
// file per table, to be compared line by line.
QByteArray Digest(const QTableWidget *table, const QString &dumpName)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile dump;
    const QString dumpDir = qEnvironmentVariable("VEXLO_PAGE_DUMP_DIR");
    if (!dumpDir.isEmpty()) {
        dump.setFileName(dumpDir + QLatin1Char('/') + dumpName + QStringLiteral(".txt"));
        if (!dump.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qWarning("cannot write %s", qPrintable(dump.fileName()));
    }
    const auto add = [&hash, &dump](const QString &text) {
        const QByteArray line = text.toUtf8();
        hash.addData(line);
        hash.addData(QByteArrayView("\x1f", 1));
        if (dump.isOpen())
            dump.write(line + '\n');
    };
    add(QString::number(table->rowCount()) + QLatin1Char('x') + QString::number(table->columnCount()));
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem *title = table->horizontalHeaderItem(c);
        add((title ? title->text() : QString()) + (table->isColumnHidden(c) ? QStringLiteral(" hidden") : QString()));
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            const QBrush foreground = item->foreground(), background = item->background();
            add(QStringLiteral("%1,%2 %3x%4 w%5 f%6 b%7 ")
                    .arg(r)
                    .arg(c)
                    .arg(table->rowSpan(r, c))
                    .arg(table->columnSpan(r, c))
                    .arg(item->font().weight())
                    .arg(foreground.style() == Qt::NoBrush ? QStringLiteral("-") : foreground.color().name())
                    .arg(background.style() == Qt::NoBrush ? QStringLiteral("-") : background.color().name())
                + item->text());
        }
    }
    return hash.result().toHex();
}

}  // namespace

class TestFullDataPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The tick reads the loggers plugged one by one; the window is shown on
    // its Graph page.
    void ReadAndShow(int count)
    {
        for (int tick = 0; tick < 20 && App()->m_loggers.size() < count; ++tick) {
            Tick();
            Pump();
        }
        QCOMPARE(App()->m_loggers.size(), count);
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_graph);
    }
    // The window has worked off what it was asked: no table build or release
    // owed, the graph drawn.
    bool Quiet() const
    {
        const CTable *table = App()->m_table;
        return !m_window->m_refreshRequest && !m_window->m_adjustControlsRequest && !table->ReleasePending()
               && !(table->FillPending() && Ui()->m_tableWidgetTable->isVisible());
    }
    // A click on the logger's row of the tree; with Shift, the rows from the
    // current one to it are selected together.
    void ClickRow(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        const QRect rect = tree->visualItemRect(tree->topLevelItem(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, QPoint(rect.left() + 30, rect.center().y()));
    }
    void ShowPage(QWidget *page) { Ui()->m_tabWidget->setCurrentWidget(page); }
    // Four full loggers plugged, read and in the tree, the first one's Data
    // page shown whole, with the window's timer running.
    void ShowFourFullLoggers(FakeVolumes *volumes)
    {
        for (int logger : {0, 1, 2, 3})
            QVERIFY(PlugFull(volumes, logger));
        ReadAndShow(4);
        if (QTest::currentTestFailed())
            return;
        m_window->m_timer->start();
        ClickRow(0);
        ShowPage(Ui()->m_table);
        QVERIFY(QTest::qWaitFor([this]() { return Quiet(); }, kWaitMs));
    }

private slots:
    void initTestCase()
    {
        DocumentFixture::FixClock();
        // The Data page's rows are made beside the window while its event loop runs.
        BesideWork::WaitForEachRun(false);
    }
    void cleanupTestCase()
    {
        BesideWork::WaitForEachRun(true);
        Clock::Reset();
    }
    void init() { m_window = DocumentFixture::MakeWindow(); }
    void cleanup() { DocumentFixture::CloseWindow(m_window); }

    // Selecting loggers and showing their Data page keep the window answering:
    // no turn of its event loop waits more than 100 ms longer than the toolkit
    // alone keeps it waiting over the same time. The first row is the
    // process's first Data page.
    void windowAnswersThroughout_data()
    {
        QTest::addColumn<QList<int>>("loggers");
        QTest::addColumn<int>("readings");
        QTest::addColumn<QString>("way");
        QTest::newRow("first Data page of the session") << QList<int>{0} << 3000 << QStringLiteral("Data page");
        QTest::newRow("another full logger's Data page")
            << QList<int>{0, 1} << kReadings << QStringLiteral("Data page after another");
        QTest::newRow("four full loggers selected together on the Graph page")
            << QList<int>{0, 1, 2, 3} << kReadings << QStringLiteral("together on Graph page");
        QTest::newRow("four full loggers selected together on the Data page")
            << QList<int>{0, 1, 2, 3} << kReadings << QStringLiteral("together on Data page");
    }
    void windowAnswersThroughout()
    {
        QFETCH(QList<int>, loggers);
        QFETCH(int, readings);
        QFETCH(QString, way);
        App()->m_settings.dataStatus = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                                       | DataStatus::Data | DataStatus::CellsBackground;
        App()->m_settings.showStatisticsTable = true;
        App()->m_settings.autoSetTab = -1;
        FakeVolumes volumes;
        for (int logger : std::as_const(loggers))
            QVERIFY(PlugFull(&volumes, logger, readings));
        ReadAndShow(int(loggers.size()));
        if (QTest::currentTestFailed())
            return;
        // As the user has it: the window's request pump runs.
        m_window->m_timer->start();
        StallWatch watch;
        const auto quiet = [this]() { return Quiet(); };
        const auto settle = [&]() {
            double ignored = 0;
            QVERIFY(watch.Watch([]() {}, quiet, 200, kWaitMs, &ignored));
        };
        const int last = int(loggers.size()) - 1;
        const bool together = way.startsWith(QLatin1String("together"));
        const auto act = [&]() {
            if (together)
                ClickRow(last, Qt::ShiftModifier);
            else
                ShowPage(Ui()->m_table);
        };
        // What comes before the step measured, each time it is taken: one
        // logger selected, on the page the step starts from.
        const auto prepare = [&]() {
            if (!together)
                ShowPage(Ui()->m_graph);
            ClickRow(0);
            settle();
            if (way == QLatin1String("Data page after another")) {
                ShowPage(Ui()->m_table);
                settle();
                ShowPage(Ui()->m_graph);
                ClickRow(last);
                settle();
            }
            if (way == QLatin1String("together on Data page")) {
                ShowPage(Ui()->m_table);
                settle();
            }
        };
        // A busy machine may hold any turn of the window's thread. As the
        // benchmark does, a step over its goal is taken again, up to three
        // times in all, and its smallest stall counts; the session's first
        // Data page is first once only, and the sanitized build checks no goal.
        const int attempts = way == QLatin1String("Data page") || TestKit::kSlowdown > 1 ? 1 : 3;
        double stall = 0;
        double floor = 0;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            prepare();
            if (QTest::currentTestFailed())
                return;
            QVERIFY(watch.Watch(act, quiet, 200, kWaitMs, &stall));
            QCOMPARE(App()->m_selectedLoggers.size(), together ? loggers.size() : 1);
            if (Ui()->m_tabWidget->currentWidget() == Ui()->m_table)
                QCOMPARE(Ui()->m_tableWidgetTable->rowCount() > readings, true);
            else
                QVERIFY(m_window->m_plot);
            floor = watch.Idle(500);
            qInfo("longest wait %.1f ms, the toolkit's own %.1f ms", stall, floor);
            if (stall <= 100 + floor)
                break;
        }
        // The goal is the release build's: the sanitizers' checks slow every
        // step of the window's work many times over, and their build runs the
        // steps above for those checks alone.
        if (TestKit::kSlowdown > 1)
            return;
        QVERIFY2(stall <= 100 + floor, qPrintable(QStringLiteral("%1 ms").arg(stall, 0, 'f', 1)));
    }

    // Four full loggers selected together while their Data page is shown: a
    // build of more than a second shows how far it is on the status bar, named
    // after the page, and ends full.
    void fourLoggersShowTheirProgress()
    {
        App()->m_settings.dataStatus = DataStatus::Statistics | DataStatus::Data | DataStatus::CellsBackground;
        App()->m_settings.autoSetTab = -1;
        FakeVolumes volumes;
        ShowFourFullLoggers(&volumes);
        if (QTest::currentTestFailed())
            return;
        BarSeen seen(m_window->m_progressBar);
        QElapsedTimer took;
        took.start();
        ClickRow(3, Qt::ShiftModifier);
        QCOMPARE(App()->m_selectedLoggers.size(), 4);
        QVERIFY(App()->m_table->FillPending());
        QVERIFY(QTest::qWaitFor([this]() { return Quiet(); }, kWaitMs));
        QVERIFY(Ui()->m_tableWidgetTable->rowCount() > kReadings);
        if (took.elapsed() > 2 * BesideWork::kShowAfterMs) {
            const QList<int> &shown = seen.values;
            QVERIFY2(!shown.isEmpty() && shown.first() < 100, qPrintable(QString::number(shown.value(0, -1))));
            QVERIFY2(seen.formats.first().startsWith(QStringLiteral("Data ")), qPrintable(seen.formats.first()));
            QCOMPARE(shown.last(), 100);
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY(shown.at(i) >= shown.at(i - 1));
        } else {
            qInfo("the page took %lld ms: its progress was not due", took.elapsed());
        }
    }

    // The selection changes while the rows of four full loggers are still
    // being made beside the window: they are given up, and the page shows
    // what the new selection shows built on its own, or nothing once every
    // logger is closed.
    void aChangedSelectionGivesUpTheRows_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QByteArray>("page");
        // The tree's second logger is the q4LcdMu (the tick reads the families
        // in its order): its page alone, as everyCellOfAFullLogger has it.
        QTest::newRow("another logger clicked") << "click" << QByteArray("563bb6c8acd37b9e59361646b4aface152d41fd2");
        QTest::newRow("the Graph page, another logger, the Data page")
            << "graph" << QByteArray("563bb6c8acd37b9e59361646b4aface152d41fd2");
        QTest::newRow("every logger closed") << "close" << QByteArray();
    }
    void aChangedSelectionGivesUpTheRows()
    {
        QFETCH(QString, way);
        QFETCH(QByteArray, page);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                              | DataStatus::Data | DataStatus::CellsBackground;
        settings.modeCelsius = true;
        settings.showStatisticsTable = true;
        settings.autoSetTab = -1;
        FakeVolumes volumes;
        ShowFourFullLoggers(&volumes);
        if (QTest::currentTestFailed())
            return;
        // The rows wait on their thread until the selection has changed.
        BesideWork::Hold(true);
        ClickRow(3, Qt::ShiftModifier);
        QCOMPARE(App()->m_selectedLoggers.size(), 4);
        QVERIFY(QTest::qWaitFor([this]() { return App()->m_table->RowsBusy(); }, kWaitMs));
        if (way == QLatin1String("click")) {
            ClickRow(1);
        } else if (way == QLatin1String("graph")) {
            ShowPage(Ui()->m_graph);
            ClickRow(1);
            ShowPage(Ui()->m_table);
        } else {
            Ui()->m_actionCloseAllFiles->trigger();
        }
        BesideWork::Hold(false);
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->RowsBusy() && Quiet(); }, kWaitMs));
        // Turns enough for rows that were given up to land, had they been taken.
        QTest::qWait(50);
        QTableWidget *table = Ui()->m_tableWidgetTable;
        if (page.isEmpty()) {
            QCOMPARE(App()->m_loggers.size(), 0);
            QCOMPARE(table->rowCount(), 0);
            QVERIFY(App()->m_table->m_tableListMulti.isEmpty());
            return;
        }
        QCOMPARE(App()->m_selectedLoggers, QList<int>{1});
        QCOMPARE(App()->m_table->m_tableList.size(), 1);
        QCOMPARE(Digest(table, QStringLiteral("given_up_") + way), page);
    }

    // What the user does while the rows of four full loggers are being made
    // beside the window: the page ends as a build for the selection and the
    // loggers of that moment gives it, with the bar no longer telling of it;
    // a program closed meanwhile ends.
    void whileTheRowsAreMade_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the window resized") << "resize";
        QTest::newRow("the rows clicked twenty times in a row") << "clicks";
        QTest::newRow("the selection exported as text") << "export";
        QTest::newRow("the first logger read again with other readings") << "reread";
        QTest::newRow("the program closed") << "close";
    }
    void whileTheRowsAreMade()
    {
        QFETCH(QString, way);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                              | DataStatus::Data | DataStatus::CellsBackground;
        settings.showStatisticsTable = true;
        settings.autoSetTab = -1;
        FakeVolumes volumes;
        ShowFourFullLoggers(&volumes);
        if (QTest::currentTestFailed())
            return;
        const bool hold = way != QLatin1String("close");
        BesideWork::Hold(hold);
        ClickRow(3, Qt::ShiftModifier);
        QVERIFY(QTest::qWaitFor([this]() { return App()->m_table->RowsBusy(); }, kWaitMs));
        if (way == QLatin1String("resize")) {
            m_window->resize(900, 700);
            QCoreApplication::processEvents();
            m_window->resize(1600, 1000);
        } else if (way == QLatin1String("clicks")) {
            for (int i = 0; i < 20; ++i) {
                ClickRow(i % 4);
                QCoreApplication::processEvents();
            }
            ClickRow(1, Qt::ShiftModifier);
        } else if (way == QLatin1String("export")) {
            Ui()->m_actionSaveTextFile->trigger();
            QVERIFY(m_window->m_beside->Busy());
        } else if (way == QLatin1String("reread")) {
            const FamilyDocuments::familyCase &f = Families().at(0);
            QVERIFY(volumes.Plug(QLatin1String(f.label)).Write(QLatin1String(f.memoryFile), f.image(50000)));
            Tick();
            Tick();
            QCOMPARE(App()->m_loggers.size(), 4);
        } else {
            QElapsedTimer closing;
            closing.start();
            DocumentFixture::CloseWindow(m_window);
            qInfo("closed in %lld ms", closing.elapsed());
            return;
        }
        BesideWork::Hold(false);
        const auto settled = [this]() {
            return !App()->m_table->RowsBusy() && !m_window->m_beside->Busy() && Quiet();
        };
        QVERIFY(QTest::qWaitFor(settled, kWaitMs));
        QTest::qWait(50);
        QVERIFY(QTest::qWaitFor(settled, kWaitMs));
        QTableWidget *table = Ui()->m_tableWidgetTable;
        const QByteArray page = Digest(table, QStringLiteral("meanwhile_") + way);
        QVERIFY(!App()->m_table->m_tableListMulti.isEmpty());
        QVERIFY2(!m_window->m_progressBar->format().startsWith(QStringLiteral("Data ")),
                 qPrintable(m_window->m_progressBar->format()));
        // The same selection built again.
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        emit tree->itemClicked(tree->currentItem(), 0);
        QVERIFY(QTest::qWaitFor(settled, kWaitMs));
        QCOMPARE(page, Digest(table, QStringLiteral("again_") + way));
    }

    // A change made while another page is shown (the Data page's build done,
    // or its rows still being made beside the window) is on the Data page once
    // it is shown again: the page is what a build for the loggers and the
    // settings of that moment gives, as a click on the logger's row builds it,
    // and holds no row of a logger that has gone.
    void aChangeMadeAwayFromThePageIsOnItWhenBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("rowsBeingMade");
        QTest::newRow("the logger shown unplugged") << "unplug" << false;
        QTest::newRow("the logger unplugged while its rows are made") << "unplug" << true;
        QTest::newRow("°F chosen in the preferences") << "unit" << false;
        QTest::newRow("°F chosen in the preferences while the rows are made") << "unit" << true;
        QTest::newRow("statistics switched off in the preferences") << "statistics" << false;
        QTest::newRow("the time zone changed in the preferences") << "zone" << false;
    }
    void aChangeMadeAwayFromThePageIsOnItWhenBack()
    {
        QFETCH(QString, change);
        QFETCH(bool, rowsBeingMade);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                              | DataStatus::Data | DataStatus::CellsBackground;
        settings.modeCelsius = true;
        settings.showStatisticsTable = true;
        settings.autoSetTab = -1;
        // The preferences show the settings as stored.
        QVERIFY(App()->m_file->SaveSetting(&settings));
        FakeVolumes volumes;
        ShowFourFullLoggers(&volumes);
        if (QTest::currentTestFailed())
            return;
        const QString gone = App()->m_loggers.at(0).serialNumber;
        if (rowsBeingMade) {
            // The page built again with a click, its rows waiting on their thread.
            BesideWork::Hold(true);
            ClickRow(0);
            QVERIFY(QTest::qWaitFor([this]() { return App()->m_table->RowsBusy(); }, kWaitMs));
        }
        ShowPage(Ui()->m_graph);
        if (change == QLatin1String("unplug")) {
            volumes.Plug(QLatin1String(Families().at(0).label)).Unplug();
            Tick();
            QCOMPARE(App()->m_loggers.size(), 3);
        } else {
            TestKit::Prompts().AnswerDialog([change](QDialog *dialog) {
                if (change == QLatin1String("unit"))
                    dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(1);
                else if (change == QLatin1String("statistics"))
                    dialog->findChild<QCheckBox *>(QStringLiteral("m_checkBoxDataAddStat"))->click();
                else
                    dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTimeZone"))
                        ->setCurrentText(QStringLiteral("Asia/Tokyo"));
                return int(QDialog::Accepted);
            });
            Ui()->m_actionPreferences->trigger();
            QCOMPARE(settings.modeCelsius, change != QLatin1String("unit"));
            QCOMPARE(bool(settings.dataStatus & DataStatus::Statistics), change != QLatin1String("statistics"));
        }
        BesideWork::Hold(false);
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->RowsBusy() && Quiet(); }, kWaitMs));
        ShowPage(Ui()->m_table);
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->RowsBusy() && Quiet(); }, kWaitMs));
        // Turns enough for rows that were given up to land, had they been taken.
        QTest::qWait(50);
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->RowsBusy() && Quiet(); }, kWaitMs));
        QTableWidget *table = Ui()->m_tableWidgetTable;
        const QByteArray back = Digest(table, QStringLiteral("back_") + change);
        QVERIFY(!App()->m_table->m_tableListMulti.isEmpty());
        // What a click on the logger's row builds now.
        ClickRow(App()->m_currentLogger);
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->RowsBusy() && Quiet(); }, kWaitMs));
        QCOMPARE(back, Digest(table, QStringLiteral("clicked_") + change));
        if (change != QLatin1String("unplug"))
            return;
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem *item = table->item(r, c);
                QVERIFY2(!item || !item->text().contains(gone), qPrintable(item ? item->text() : QString()));
            }
        }
    }

    // The status bar tells of the Data page's build while the build is under
    // way, and of nothing once it no longer is: not while its cells wait for
    // the page to be shown again, nor once it was given up or ended while a
    // report too short to show its own progress was being written.
    void theBarTellsOfABuildUnderWayOnly_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the Graph page shown while the cells are made") << "graph";
        QTest::newRow("the build given up while a short report is written") << "report";
    }
    void theBarTellsOfABuildUnderWayOnly()
    {
        QFETCH(QString, way);
        App()->m_settings.dataStatus = DataStatus::Statistics | DataStatus::Data | DataStatus::CellsBackground;
        App()->m_settings.autoSetTab = -1;
        // Three full loggers, and a small uTote, last in the tree.
        FakeVolumes volumes;
        for (int logger : {0, 2, 3})
            QVERIFY(PlugFull(&volumes, logger));
        QVERIFY(PlugFull(&volumes, 1, 3000));
        ReadAndShow(4);
        if (QTest::currentTestFailed())
            return;
        m_window->m_timer->start();
        ClickRow(0);
        ShowPage(Ui()->m_table);
        QVERIFY(QTest::qWaitFor([this]() { return Quiet(); }, kWaitMs));
        QProgressBar *bar = m_window->m_progressBar;
        const auto building = [bar]() { return bar->format().startsWith(QStringLiteral("Data ")); };
        ClickRow(3, Qt::ShiftModifier);
        QCOMPARE(App()->m_selectedLoggers.size(), 4);
        QVERIFY(QTest::qWaitFor(building, kWaitMs));
        if (way == QLatin1String("graph")) {
            ShowPage(Ui()->m_graph);
            // The rows made, and every one of them in the hidden table.
            const CTable *builder = App()->m_table;
            const QTableWidget *table = Ui()->m_tableWidgetTable;
            QVERIFY(QTest::qWaitFor([builder, table]() {
                return !builder->RowsBusy() && !builder->m_tableListMulti.isEmpty()
                       && table->rowCount() > builder->m_tableListMulti.size();
            }, kWaitMs));
            QCoreApplication::processEvents();
            QVERIFY(App()->m_table->FillPending());
            QVERIFY2(!building(), qPrintable(bar->format()));
            // Back on the page, its build goes on to its end.
            ShowPage(Ui()->m_table);
            QVERIFY(QTest::qWaitFor([this]() { return Quiet(); }, kWaitMs));
            QCOMPARE(Ui()->m_tableWidgetTable->rowCount() > kReadings, true);
        } else {
            BarSeen seen(bar);
            // The current logger is the small one: its report is written in
            // less than the second after which work shows its progress.
            QCOMPARE(App()->m_currentLogger, 3);
            Ui()->m_actionSavePdfFile->trigger();
            QVERIFY(m_window->m_beside->Busy());
            ClickRow(3);
            QCOMPARE(App()->m_selectedLoggers, QList<int>{3});
            QVERIFY(QTest::qWaitFor([this]() { return !m_window->m_beside->Busy() && Quiet(); }, kWaitMs));
            if (!seen.formats.filter(QStringLiteral("PDF")).isEmpty())
                qInfo("the report showed its progress: %s", qPrintable(seen.formats.join(QLatin1Char('|'))));
        }
        QCoreApplication::processEvents();
        QVERIFY2(!building(), qPrintable(bar->format()));
    }

    void everyCellOfAFullLogger_data()
    {
        QTest::addColumn<QList<int>>("loggers");
        QTest::addColumn<int>("dataStatus");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("side");
        // Every section, alarm levels as cell backgrounds.
        constexpr int sections = DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics
                                 | DataStatus::Data;
        constexpr int backgrounds = sections | DataStatus::CellsBackground;
        QTest::newRow("q4Lcd") << QList<int>{0} << backgrounds << true << QByteArray("498a08f6a3a5097b8f2e39ceb50310b4cf501fc9") << QByteArray("ccf0a66fc218ddeed425751f05e14628f8318cb2");
        QTest::newRow("uTote") << QList<int>{1} << backgrounds << true << QByteArray("ce5d64f14bc4017ab2ead75f9cb6f053229ebc1c") << QByteArray("9ecf20a21e68eec29285ead4506ada4df4026fde");
        QTest::newRow("q4LcdMu") << QList<int>{2} << backgrounds << true << QByteArray("563bb6c8acd37b9e59361646b4aface152d41fd2") << QByteArray("e74d9aeb74a9201042d6867d1283e454eb445f6a");
        QTest::newRow("q4Mu") << QList<int>{3} << backgrounds << true << QByteArray("8e56da609e3a731eb5812f6b4a667994ced92d50") << QByteArray("bf3494ce9f7d4380630517ccdc50b27a8754129f");
        QTest::newRow("q4LcdMu with humidity")
            << QList<int>{kHumidity} << backgrounds << true << QByteArray("63e9b7bc8cf01d8eda27b883b7360b5de2bb3c80") << QByteArray("4a59d8b1f23b08d070398adbc950735244b60c21");
        QTest::newRow("q4Lcd, °F, coloured texts")
            << QList<int>{0} << int(sections | DataStatus::CellsText) << false << QByteArray("9cb91fb2725c970a46e8486b94504d228b6f026f") << QByteArray("f3c6226ee42828c9a00b10d2c83f1122186adad0");
        QTest::newRow("uTote, °F, plain cells")
            << QList<int>{1} << int(sections | DataStatus::CellsPlain) << false << QByteArray("e766d10a5f26167df3620c1c3895827ae2b1080c") << QByteArray("bc8a77f520db6249df0d953c53d3abcf0ca47460");
        // Several loggers side by side, by time and by position.
        QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << backgrounds << true << QByteArray("0c7f3f53e43554d00a91af4bc56228b06470a466")
                                  << QByteArray("71f5af6966e973b99c3f26f557bb44d06659eaec");
        QTest::newRow("all four, by position")
            << QList<int>{0, 1, 2, 3} << int(backgrounds | DataStatus::AlignFirstRecord) << true << QByteArray("fa1ac8a864357a2bfca638abd16fb2f92079a61e")
            << QByteArray("71f5af6966e973b99c3f26f557bb44d06659eaec");
        QTest::newRow("q4LcdMu with humidity and q4Mu, aligned times")
            << QList<int>{kHumidity, 3} << int(backgrounds | DataStatus::RoundAlignedTimes) << true << QByteArray("847d9bbbec8bea93b10b5430d4127876047b8c0f")
            << QByteArray("a7a30a62e4df79d8ec45fcb8a6d2e69961ed5cb6");
    }
    void everyCellOfAFullLogger()
    {
        QFETCH(QList<int>, loggers);
        QFETCH(int, dataStatus);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, side);
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = quint16(dataStatus);
        settings.modeCelsius = celsius;
        settings.showStatisticsTable = true;
        settings.autoSetTab = -1;
        FakeVolumes volumes;
        for (int logger : std::as_const(loggers))
            QVERIFY(PlugFull(&volumes, logger));
        ReadAndShow(int(loggers.size()));
        if (QTest::currentTestFailed())
            return;

        // A click on the first logger's row, the others added to the selection.
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), loggers.size());
        tree->setCurrentItem(tree->topLevelItem(0));
        for (int i = 1; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
        emit tree->itemClicked(tree->topLevelItem(0), 0);
        Pump();
        QCOMPARE(App()->m_selectedLoggers.size(), loggers.size());

        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_table);
        Pump();
        QVERIFY(QTest::qWaitFor([this]() { return !App()->m_table->FillPending(); }, kWaitMs));
        QVERIFY(Ui()->m_tableWidgetTable->rowCount() > kReadings / 2);
        const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"),
                                                                              QStringLiteral("_"));
        const QByteArray pageDigest = Digest(Ui()->m_tableWidgetTable, name + QStringLiteral("_page"));
        const QByteArray sideDigest = Digest(Ui()->m_tableWidgetMultiStat, name + QStringLiteral("_side"));
        QCOMPARE(pageDigest, page);
        QCOMPARE(sideDigest, side);
    }
};

VEXLO_TEST_MAIN(TestFullDataPage)
#include "tst_fulldatapage.moc"
