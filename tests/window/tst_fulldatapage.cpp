// Full loggers (65,535 readings) of each family plugged on fake volumes, read
// by the detection tick, selected with a click in the logger tree and shown on
// the Data page: every cell of the page (its text, span, weight and colours)
// and of the statistics table beside the graph is what the window has shown
// for them so far, compared by digest. A change to how the rows and cells are
// made must leave both pages alike to the byte.
#include "kit/slowdown.h"
#include "kit/stallwatch.h"
#include "window/fulldatapagewindow.h"
#include "window/loopturns.h"

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace FullDataPage;

class TestFullDataPage : public FullDataPageWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { BeginCase(); }
    void cleanupTestCase() { EndCase(); }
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
        EverySection();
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
        QVERIFY(QTest::qWaitFor([this]() { return Settled(); }, kWaitMs));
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
