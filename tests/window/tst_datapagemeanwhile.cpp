// What the user does while the Data page of full loggers (65,535 readings)
// is being built, its rows beside the window, or while another page is shown:
// the page ends as a build for the loggers, the selection and the settings of
// that moment gives it, and the status bar tells of the build only while the
// build is under way.
#include "window/fulldatapagewindow.h"
#include "window/loopturns.h"

#include "app/cfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProgressBar>

using namespace FullDataPage;

class TestDataPageMeanwhile : public FullDataPageWindow
{
    Q_OBJECT

private slots:
    void initTestCase() { BeginCase(); }
    void cleanupTestCase() { EndCase(); }
    void init() { m_window = DocumentFixture::MakeWindow(); }
    void cleanup() { DocumentFixture::CloseWindow(m_window); }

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
        EverySection();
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
        const auto settled = [this]() { return Settled(); };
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
        EverySection();
        settingStruct &settings = App()->m_settings;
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
        QVERIFY(QTest::qWaitFor([this]() { return Settled(); }, kWaitMs));
        ShowPage(Ui()->m_table);
        QVERIFY(QTest::qWaitFor([this]() { return Settled(); }, kWaitMs));
        // Turns enough for rows that were given up to land, had they been taken.
        QTest::qWait(50);
        QVERIFY(QTest::qWaitFor([this]() { return Settled(); }, kWaitMs));
        QTableWidget *table = Ui()->m_tableWidgetTable;
        const QByteArray back = Digest(table, QStringLiteral("back_") + change);
        QVERIFY(!App()->m_table->m_tableListMulti.isEmpty());
        // What a click on the logger's row builds now.
        ClickRow(App()->m_currentLogger);
        QVERIFY(QTest::qWaitFor([this]() { return Settled(); }, kWaitMs));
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
        ShowFourFullLoggers(&volumes, 1);
        if (QTest::currentTestFailed())
            return;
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
};

VEXLO_TEST_MAIN(TestDataPageMeanwhile)
#include "tst_datapagemeanwhile.moc"
