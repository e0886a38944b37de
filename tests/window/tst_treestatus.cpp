// Logger tree, selection and status panel for q4Lcd records, and the status
// progress bar with its hold.
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include <QProgressBar>
#include <QTimer>

using namespace WindowFixture;

namespace {

// A record read from the image by its family's driver, with the given show flags.
template <class Driver, class Loader>
loggerStruct Read(CMainApp *app, const QByteArray &image, Loader load, const QList<int> &shown)
{
    // The record is built in a fixed order: load the image into a new driver, attach the driver to
    // the record, let it copy its values over, and only then set the fields the tests choose.
    auto driver = std::make_shared<Driver>(app);
    load(driver.get(), image);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyToLog(&logger);
    logger.loggerType = driver->FamilyCode();
    // The show flags are set after CopyToLog so that the test's choice stands whatever the copy
    // put there. QList::value() returns 0 past the end, so {1, 0} gives the flags 1, 0, 0 and a
    // short list is allowed.
    logger.showChannel1 = quint8(shown.value(0));
    logger.showChannel2 = quint8(shown.value(1));
    logger.showChannel3 = quint8(shown.value(2));
    return logger;
}

// The list shown holds the temperature flag first and the ambient flag second; the third channel
// falls back to 0.
loggerStruct AmbientQ4Mu(CMainApp *app, const QList<int> &shown)
{
    // An HT model with its ambient probe: bit 2 of the second channel's sensor bits.
    const QByteArray image = Bytes(Q4MuImage::Header(Q4MuImage::T14({2000, 2010}), Q4MuImage::OneChannel, "q4MuHT"))
                                 .U16LE(148, 0x04);
    return Read<Cq4Mu>(app, image, Q4MuImage::Load, shown);
}

// Without humidity the light channel is the second one, so shown needs two flags. With humidity it
// is the third, after temperature and humidity, and shown needs three.
loggerStruct LightQ4LcdMu(CMainApp *app, bool humidity, const QList<int> &shown)
{
    // Bit 27 is 0x08000000. Or-ed in below, it turns 0x24000040 into 0x2C000040 and 0x21000040
    // into 0x29000040, leaving the other bits as they are.
    const quint32 light = 1u << 27;
    // The humidity header gets the whole 32-bit word at offset 8 overwritten, so the bits it needs
    // besides the light bit must be repeated here. The plain header takes the word as an argument.
    const QByteArray image = humidity ? Bytes(Q4LcdMuImage::HumidityHeader({2000, 5000})).U32LE(8, 0x24000040 | light)
                                      : Q4LcdMuImage::Header({2000, 2010}, QStringLiteral("q4LcdMuEL"), 0x21000040 | light);
    return Read<Cq4LcdMu>(app, image, Q4LcdMuImage::Load, shown);
}

// The check boxes of a logger's channel items, "1" checked, "0" not, "-" none.
QString Boxes(const QTreeWidgetItem *item)
{
    // One character per child in tree order, so "11-" reads as two checked boxes followed by a
    // channel that has no box. An item without children gives an empty string.
    QString boxes;
    for (int j = 0; j < item->childCount(); ++j) {
        // The role is tested before the state because checkState() reports Unchecked for an item
        // that has no check state at all, which would make a missing box look like an empty one.
        if (!item->child(j)->data(0, Qt::CheckStateRole).isValid())
            boxes += QLatin1Char('-');
        else
            boxes += item->child(j)->checkState(0) == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    }
    return boxes;
}

}  // namespace

// Each test appends records to a new window, has UpdateControls or a handler bring the widgets up
// to date, and then compares widgets and application state. The private members of the window are
// used directly, so renaming them breaks these tests.
class TestTreeStatus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the loggers, progress hold or prompts of the one before it.
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
    }
    // This also runs after a failed check, so the window is destroyed even when a test returns
    // early.
    void cleanup() { m_window.reset(); }

    void treeShowsEachLoggerWithItsChannel()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4001"), 0x01, 0x0101));
        // The final 0 is the record count. Left out, as for the first logger, the fixture gives
        // ten records, which is the count the progress bar tests rely on.
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4002"), 0x40, 0, 0));
        m_window->UpdateControls();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->columnCount(), 7);
        const QTreeWidgetItem *first = tree->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("d4UveRo"));
        QCOMPARE(first->text(1), QStringLiteral("Q4001"));
        QVERIFY(!first->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(first->childCount(), 1);
        QCOMPARE(first->child(0)->text(1), QStringLiteral("intTemp."));
        QCOMPARE(first->child(0)->checkState(0), Qt::Checked);
        // A logger without records has no LED strips.
        const QTreeWidgetItem *second = tree->topLevelItem(1);
        QVERIFY(!second->data(2, Qt::DecorationRole).isValid());
        QVERIFY(!second->child(0)->data(2, Qt::DecorationRole).isValid());
        // The current logger's item is the tree's current item.
        QCOMPARE(tree->currentItem(), second);
    }

    // Selecting a channel makes both its logger and the channel current; selecting a second logger
    // beside it extends the selection and moves the current logger on.
    void selectionMakesTheLastSelectedCurrent()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4011"), 0x01));
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4012"), 0x01));
        m_window->UpdateControls();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        // The rebuild leaves a current item behind, so the selection is emptied first; otherwise
        // the list compared below could hold a logger this test did not select.
        tree->clearSelection();
        tree->topLevelItem(0)->child(0)->setSelected(true);
        QCOMPARE(app->m_currentLogger, 0);
        QCOMPARE(app->m_currentChild, 0);
        // The first logger's channel is still selected here, so the selected loggers are 0 and 1
        // although one was chosen by its channel and the other by its own item.
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(app->m_selectedLoggers, (QList<int>{0, 1}));
        QCOMPARE(app->m_currentLogger, 1);
        QVERIFY(m_window->ui->m_actionExportBatchText->isVisible());
        QVERIFY(m_window->ui->m_widgetGraph->isEnabled());
    }

    // A channel the first logger has is shown or hidden on every logger at
    // once, whichever logger's box the user clicks.
    void channelBoxesAreCommonToTheLoggers()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4021"), 0x01));
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4022"), 0x01));
        m_window->UpdateControls();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        // Unticking the second logger's channel hides it everywhere and disables the exports.
        tree->topLevelItem(1)->child(0)->setCheckState(0, Qt::Unchecked);
        // Setting the check state from code is not a click, so the click handler is called by
        // hand. The box changes first, as in a real click, where Qt toggles the box before it
        // emits itemClicked.
        m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(1)->child(0), 0);
        QCOMPARE(int(app->m_loggers.at(0).showChannel1), 0);
        QCOMPARE(int(app->m_loggers.at(1).showChannel1), 0);
        QCOMPARE(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
        QVERIFY(!m_window->ui->m_actionSaveTextFile->isEnabled());
        // Ticking the first logger's channel shows it everywhere.
        tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
        m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(0)->child(0), 0);
        QCOMPARE(int(app->m_loggers.at(0).showChannel1), 1);
        QCOMPARE(int(app->m_loggers.at(1).showChannel1), 1);
        QCOMPARE(tree->topLevelItem(1)->child(0)->checkState(0), Qt::Checked);
        QVERIFY(m_window->ui->m_actionSaveTextFile->isEnabled());
    }

    // The "ambient T." and "intLight" boxes show the record's own show flag
    // after every rebuild of the tree.
    void ambientAndLightBoxesShowTheRecord_data()
    {
        // The column kind picks the record: "ambient" the q4Mu one, any other text the q4LcdMu
        // one, with humidity when the text starts with "humidity". The column boxes is in the
        // notation of Boxes().
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<QString>("last");
        QTest::newRow("q4MuHT, ambient hidden") << "ambient" << QList<int>{1, 0} << "10" << "ambient T.";
        // The temperature flag is 0 here and its box is still expected checked; it is the last box
        // that has to follow its own flag.
        QTest::newRow("q4MuHT, ambient shown") << "ambient" << QList<int>{0, 1} << "11" << "ambient T.";
        QTest::newRow("q4LcdMu light, hidden") << "light" << QList<int>{1, 0} << "10" << "intLight";
        QTest::newRow("q4LcdMu light, shown") << "light" << QList<int>{1, 1} << "11" << "intLight";
        // Beside humidity the light channel is listed without a box: nothing draws it.
        QTest::newRow("q4LcdMu humidity and light, light hidden")
            << "humidity light" << QList<int>{1, 1, 0} << "11-" << "intLight";
        QTest::newRow("q4LcdMu humidity and light, light shown")
            << "humidity light" << QList<int>{1, 1, 1} << "11-" << "intLight";
    }
    void ambientAndLightBoxesShowTheRecord()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, shown);
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), kind == QLatin1String("ambient")
                                   ? AmbientQ4Mu(app, shown)
                                   : LightQ4LcdMu(app, kind.startsWith(QLatin1String("humidity")), shown));
        m_window->UpdateControls();
        const QTreeWidgetItem *item = m_window->ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        // The channel under test is the last child in each kind of record, at index 1 or 2, so it
        // is found from the child count instead of a fixed index.
        QTEST(item->child(item->childCount() - 1)->text(1), "last");
        QTEST(Boxes(item), "boxes");
        // A second rebuild shows the same.
        m_window->UpdateControls();
        QTEST(Boxes(m_window->ui->m_treeWidgetLogger->topLevelItem(0)), "boxes");
    }

    // With the ambient channel hidden, a click on the temperature box after a
    // rebuild changes nothing: the shown channel stays the temperature.
    void aClickAfterARebuildKeepsTheShownChannel()
    {
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), AmbientQ4Mu(app, {1, 0}));
        m_window->UpdateControls();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        // The box is left as the rebuild set it, so the handler acts on that state. A rebuild that
        // ticked the hidden ambient box would show up here as a changed flag or box.
        m_window->on_m_treeWidgetLogger_itemClicked(tree->topLevelItem(0)->child(0), 0);
        QCOMPARE(int(app->m_loggers.at(0).showChannel1), 1);
        QCOMPARE(int(app->m_loggers.at(0).showChannel2), 0);
        QCOMPARE(Boxes(tree->topLevelItem(0)), QStringLiteral("10"));
    }

    // Each row pairs a status word with the picture, text and button it must give. Combined bits
    // count as a state of their own: 0x60 is the stopped bit 0x40 with the ready bit 0x20, and it
    // changes the button from "Restart" to "Start".
    void statusPanel_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::newRow("recording") << quint32(0x01) << true << "statusRecPlay" << "Recording" << "Stop";
        QTest::newRow("stopped") << quint32(0x40) << true << "statusStop" << "Stopped" << "Restart";
        QTest::newRow("stopped, ready to restart") << quint32(0x60) << true << "statusStopPause"
                                                   << "Stopped, Ready to Restart" << "Start";
        QTest::newRow("delayed start") << quint32(0xA0) << true << "statusPause" << "in Delay" << "Start";
        QTest::newRow("ready") << quint32(0x20) << true << "statusPause" << "Ready" << "Start";
        // This bit alone gives neither picture nor text, but the button is still offered.
        QTest::newRow("restart only") << quint32(0x2000) << true << "" << "" << "Restart";
        // The same status word as the first row: a document differs in the text's "(file)" and in
        // its missing live reading, not in picture or button.
        QTest::newRow("document") << quint32(0x01) << false << "statusRecPlay" << "Recording (file)" << "Stop";
    }
    void statusPanel()
    {
        QFETCH(quint32, status);
        QFETCH(bool, connected);
        QFETCH(QString, picture);
        QFETCH(QString, text);
        QFETCH(QString, button);
        // 0x0203 has a bit set in its high byte, which is what the red "ALARM" below comes from;
        // compare 0x000F in okVerdictWithoutReachedLevels.
        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4031"), status, 0x0203);
        logger.connected = connected ? 1 : 0;
        logger.m_q4Lcd->m_cmdValueText = QStringLiteral("21.5 C");
        Append(m_window.get(), logger);
        // The label starts with a text of its own so that the document row proves it was cleared.
        // An empty label that nobody touched would pass as well.
        m_window->ui->m_labelStatusCurrentT->setText(QStringLiteral("before"));
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        QCOMPARE(ui->m_labelStatusInfo->text(), text);
        QCOMPARE(ui->m_labelStatusIcon->styleSheet(),
                 picture.isEmpty() ? QString() : QStringLiteral("image: url(:/Pictures/%1.png)").arg(picture));
        // isVisibleTo() tells whether the button would be visible if the window were, so the check
        // does not depend on the window being on screen.
        QCOMPARE(ui->m_pushButtonStartStopLogger->isVisibleTo(m_window.get()), !button.isEmpty());
        QCOMPARE(ui->m_pushButtonStartStopLogger->text(), button);
        QCOMPARE(ui->m_labelStatusAlarm->text(), QStringLiteral("ALARM"));
        QCOMPARE(ui->m_labelStatusAlarm->styleSheet(), QStringLiteral("color: red"));
        QVERIFY(ui->m_labelStatusT->isEnabled());
        // One channel: the second strip is off.
        QVERIFY(!ui->m_labelStatusH->isEnabled());
        QVERIFY(!ui->m_labelStatusAlarmH->isEnabled());
        // Live readings only for a live logger; a document shows none, and
        // nothing left from before.
        QCOMPARE(ui->m_labelStatusCurrentT->text(), connected ? QStringLiteral("21.5 C") : QString());
    }

    // The live readings beside the status belong to the logger they were read
    // from: choosing another logger in the tree (a document, or a live logger
    // not read yet) never shows the previous logger's temperature, while a
    // refresh of the same logger with no new answer keeps its own.
    void liveReadingsStayWithTheirLogger_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a document chosen") << "document" << "";
        QTest::newRow("a live logger without readout chosen") << "live, no readout" << "";
        QTest::newRow("a live logger with its readout chosen") << "live, readout" << "-5.0 C";
        QTest::newRow("the same logger, no new readout") << "same" << "21.5 C";
    }
    // The panel is first filled from the first logger, then either the tree moves to the second
    // logger or the same logger is refreshed, and the reading is compared again.
    void liveReadingsStayWithTheirLogger()
    {
        QFETCH(QString, next);
        QFETCH(QString, shown);
        loggerStruct first = Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4031"), 0x01);
        first.m_q4Lcd->m_cmdValueText = QStringLiteral("21.5 C");
        Append(m_window.get(), first);
        if (next != QLatin1String("same")) {
            loggerStruct second = Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4032"), 0x01);
            second.connected = next == QLatin1String("document") ? 0 : 1;
            if (next == QLatin1String("live, readout"))
                second.m_q4Lcd->m_cmdValueText = QStringLiteral("-5.0 C");
            Append(m_window.get(), second);
            // Appending makes the newest logger current, so the first one is chosen again; the
            // panel has to show its 21.5 C before the switch.
            m_window->m_mainApp->m_currentLogger = 0;
        }
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        QCOMPARE(ui->m_labelStatusCurrentT->text(), QStringLiteral("21.5 C"));

        QTreeWidget *tree = ui->m_treeWidgetLogger;
        if (next == QLatin1String("same")) {
            // An empty text stands for a readout that brought no new answer; the refresh after it
            // must leave the shown 21.5 C alone.
            first.m_q4Lcd->m_cmdValueText.clear();
            m_window->ReadCmd();
        } else {
            // Changing the tree's current item must move the current logger and refresh the panel
            // by itself, so UpdateControls is deliberately not called here.
            tree->setCurrentItem(tree->topLevelItem(1));
            QCOMPARE(m_window->m_mainApp->m_currentLogger, 1);
        }
        QCOMPARE(ui->m_labelStatusCurrentT->text(), shown);
        QCOMPARE(ui->m_labelStatusCurrentH->text(), QString());
    }

    // With an empty logger list UpdateControls must still run through and leave the panel blank,
    // disabled and without its button.
    void emptyStatusPanelWithoutLogger()
    {
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        QVERIFY(ui->m_labelStatusInfo->text().isEmpty());
        QVERIFY(ui->m_labelStatusAlarm->text().isEmpty());
        QVERIFY(!ui->m_labelStatusT->isEnabled());
        QVERIFY(!ui->m_labelStatusAlarmH->isEnabled());
        QVERIFY(!ui->m_pushButtonStartStopLogger->isVisibleTo(m_window.get()));
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 0);
    }

    // 0x000F sets bits in the low byte only and the verdict is a green "OK". With 0x0203 in
    // statusPanel, bit 9 is set too and the verdict is "ALARM".
    void okVerdictWithoutReachedLevels()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4041"), 0x01, 0x000F));
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_labelStatusAlarm->text(), QStringLiteral("OK"));
        QCOMPARE(m_window->ui->m_labelStatusAlarm->styleSheet(), QStringLiteral("color: green"));
    }

    // The first argument is the bar's value and picks its colour: 0 has no style, 100 is green,
    // and 50, a run not finished, is red. The second is the hold.
    void progressBarLooks()
    {
        QProgressBar *bar = m_window->m_progressBar;
        // A starting hold of 4 makes the two cases distinguishable: a hold argument of 0 leaves
        // the 4 in place, while 5 replaces it.
        m_window->m_progressHold = 4;
        m_window->ShowStatusBar(0, 0);
        QVERIFY(bar->styleSheet().isEmpty());
        QCOMPARE(m_window->m_progressHold, 4);
        m_window->ShowStatusBar(100, 5);
        QVERIFY(bar->styleSheet().contains(QStringLiteral("rgb(0,200,0)")));
        QCOMPARE(bar->value(), 100);
        QCOMPARE(m_window->m_progressHold, 5);
        m_window->ShowStatusBar(50, 0);
        QVERIFY(bar->styleSheet().contains(QStringLiteral("red")));
    }

    // When a hold runs out without a completed run, value, colour and format stay, the logger
    // keeps its ten records and no refresh is requested.
    void expiringHoldKeepsTheResultReached()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4051"), 0x01));
        QProgressBar *bar = m_window->m_progressBar;
        m_window->ShowStatusBar(50, 3);  // a run that stopped half way
        const QString format = bar->format();
        // Each call with false is one tick of the hold. Three use up the hold of 3, and the other
        // two check that it stays at 0 and does not go negative.
        for (int second = 0; second < 5; ++second)
            m_window->ManageStatusProgressBar(false);
        QCOMPARE(m_window->m_progressHold, 0);
        QCOMPARE(bar->value(), 50);
        QVERIFY(bar->styleSheet().contains(QStringLiteral("red")));
        QCOMPARE(bar->format(), format);
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).recordCount, 10);
        QVERIFY(!m_window->m_refreshRequest);
    }

    // Completing a run fills the bar, names the logger in the prompt, starts a hold of 5, sets the
    // logger's record count to 0 and requests a refresh.
    void completedRunShowsTheDisconnectPrompt()
    {
        Append(m_window.get(), Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4061"), 0x01));
        QProgressBar *bar = m_window->m_progressBar;
        m_window->ShowStatusBar(75, 0);
        // The run's logger is named by its recordId and not by its place in the list, which may
        // change before the call is done.
        m_window->ManageStatusProgressBar(true, m_window->m_mainApp->m_loggers.at(0).recordId);
        QCOMPARE(bar->value(), 100);
        QVERIFY(bar->styleSheet().contains(QStringLiteral("rgb(0,200,0)")));
        QCOMPARE(bar->format(), QStringLiteral("Ready, please disconnect logger: Q4061"));
        QCOMPARE(m_window->m_progressHold, 5);
        QCOMPARE(m_window->m_mainApp->m_loggers.at(0).recordCount, 0);
        QVERIFY(m_window->m_refreshRequest);
        // The green hold then runs out without changing anything.
        m_window->m_refreshRequest = false;
        // Five ticks use up the hold of 5 exactly. The refresh flag was reset before them, so a
        // second completion by any tick would be noticed.
        for (int second = 0; second < 5; ++second)
            m_window->ManageStatusProgressBar(false);
        QCOMPARE(bar->value(), 100);
        QVERIFY(!m_window->m_refreshRequest);
    }

    // No logger is in the list, so the id 0 matches none: the bar must stay at 75 instead of
    // jumping to 100, and no refresh may be requested.
    void completionNeedsTheLoggerOfTheRun()
    {
        m_window->ShowStatusBar(75, 0);
        m_window->ManageStatusProgressBar(true, 0);
        QCOMPARE(m_window->m_progressBar->value(), 75);
        QVERIFY(!m_window->m_refreshRequest);
    }

    void completionStaysWithTheLoggerOfTheRun_data()
    {
        QTest::addColumn<bool>("removed");
        QTest::newRow("another logger read before it") << false;
        QTest::newRow("its logger dropped") << true;
    }
    // The list starts as Q4091, Q4092 and the run belongs to Q4092. Prepending Q4090 moves it from
    // index 1 to 2, and removing index 1 drops it, so neither a kept index nor a kept reference
    // into the list would still lead to it.
    void completionStaysWithTheLoggerOfTheRun()
    {
        QFETCH(bool, removed);
        CMainApp *app = m_window->m_mainApp;
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4091"), 0x01));
        Append(m_window.get(), Q4Lcd(app, QStringLiteral("Q4092"), 0x01));
        m_window->ShowStatusBar(75, 0);
        // The bar repaints with events processed: the tick changes the list then.
        QTimer::singleShot(0, m_window.get(), [app, removed] {
            if (removed)
                app->m_loggers.removeAt(1);
            else
                app->m_loggers.prepend(Q4Lcd(app, QStringLiteral("Q4090"), 0x01));
            // The current logger becomes a different one from the run's, so a completion that went
            // by the current logger would reset the wrong record.
            app->m_currentLogger = 0;
        });
        m_window->ManageStatusProgressBar(true, app->m_loggers.at(1).recordId);
        // The prompt must name Q4092 in both rows, even when that logger has already left the
        // list.
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: Q4092"));
        // Only Q4092 may have its count reset. In the removed row just Q4091 remains, so this
        // checks that its ten records were not reset in place of the dropped logger's.
        for (const loggerStruct &logger : std::as_const(app->m_loggers))
            QCOMPARE(logger.recordCount, logger.serialNumber == QLatin1String("Q4092") ? 0 : 10);
        // The list held two loggers before the call, so a size of 1 or 3 proves that the timer did
        // fire while the completion was running.
        QCOMPARE(app->m_loggers.size(), removed ? 1 : 3);
    }

    // Only a refused password keeps the exports off; a record locked because
    // the temperature unit changed can still be saved and exported.
    void clickedTreeKeepsExportsOffForARefusedRecord_data()
    {
        // Both flags vary separately: the "unit changed" row is locked but not refused, and shows
        // that the lock by itself does not turn the exports off.
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("locked");
        QTest::newRow("refused password") << true << true;
        QTest::newRow("released") << false << false;
        QTest::newRow("unit changed") << false << true;
    }
    void clickedTreeKeepsExportsOffForARefusedRecord()
    {
        QFETCH(bool, refused);
        QFETCH(bool, locked);
        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("Q4101"), 0x01);
        logger.locked = locked ? 1 : 0;
        logger.passwordRefused = refused ? 1 : 0;
        // A document: the tick does not drop it, so its state stays as set.
        logger.connected = 0;
        Append(m_window.get(), logger);
        m_window->UpdateControls();
        Ui::MainWindow *ui = m_window->ui;
        // The click is on the logger's own item in the serial number column, not on a channel box,
        // so the handler updates the actions without a box having been changed.
        m_window->on_m_treeWidgetLogger_itemClicked(ui->m_treeWidgetLogger->topLevelItem(0), 1);
        // The text, Excel and PDF exports are all expected to follow the refused flag alone; the
        // locked flag does not enter the comparison.
        for (QAction *action : {ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile})
            QCOMPARE(action->isEnabled(), !refused);
    }

private:
    // Created in init() and destroyed in cleanup(), so pointers to its widgets are valid only
    // within one test run.
    std::unique_ptr<MainWindow> m_window;
};

// The moc file included after this line is needed because the class with Q_OBJECT is defined in a
// source file; without it the meta-object code would be missing at link time.
VEXLO_TEST_MAIN(TestTreeStatus)
#include "tst_treestatus.moc"
