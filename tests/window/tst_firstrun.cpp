// First run: the window gives a new installation the defaults of the
// preferences and saves them; settings whose graph colours were lost (both
// black) get the defaults again; other stored settings are kept.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "app/cfile.h"
#include "platform/settingsstore.h"

#include <QWebEngineView>

using namespace WindowFixture;

namespace {

// Starts the main window on stored settings in different states and checks what the start leaves
// in memory and in the store. A test saves a settingStruct first, or leaves the store empty,
// because MakeWindow must find the settings already there; StoredSettings then reads back the
// result. CheckDefaults holds the expected defaults for both copies. A failed check in it returns
// from the helper alone, so the calling test runs on but is still reported as failed.
void CheckDefaults(const settingStruct &s)
{
    QVERIFY(s.modeCelsius);
    QCOMPARE(s.language, 3);
    QCOMPARE(s.currentGraphTheme, 1);
    QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
    QCOMPARE(s.curveColor, QColor(0, 0, 0));
    QCOMPARE(s.curveColor2, QColor(0, 180, 0));
    QCOMPARE(s.gridColor, QColor(230, 230, 230));
    QCOMPARE(int(s.automtion), 0x0001);
    QCOMPARE(s.autoSetTab, 1);
    QCOMPARE(int(s.subFolder), 0);
    QCOMPARE(s.csvSepIndex, 1);
    QCOMPARE(s.csvDecIndex, 0);
    QCOMPARE(s.mktActivationEvergy, 83.1447);
    QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
    QCOMPARE(s.curveLogPdfWidth, 2);
}

}  // namespace

class TestFirstRun : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no row starts from
    // settings that an earlier one saved.
    void init() { SettingsStore::Open()->clear(); }

    void firstRunAppliesAndStoresTheDefaults()
    {
        auto window = MakeWindow();
        CheckDefaults(window->m_mainApp->m_settings);
        QVERIFY(window->m_mainApp->m_file);
        // Read back from the store: defaults applied in memory alone would pass the check above
        // and fail here.
        const settingStruct stored = StoredSettings();
        QCOMPARE(stored.appVersion, QStringLiteral("1.26.14"));
        CheckDefaults(stored);
    }

    void legendChoiceIsTheSameOnEveryStart()
    {
        // Declared outside the block so that the values outlive the first window, which is
        // destroyed before the second one is made.
        bool first[2];
        {
            auto window = MakeWindow();
            const settingStruct &s = window->m_mainApp->m_settings;
            first[0] = s.showLegendSerial;
            first[1] = s.showLegendDescription;
            const settingStruct stored = StoredSettings();
            QCOMPARE(stored.showLegendSerial, first[0]);
            QCOMPARE(stored.showLegendDescription, first[1]);
        }
        // The store is not cleared within a test function, so this start finds the settings the
        // first one saved.
        auto later = MakeWindow();
        const settingStruct &s = later->m_mainApp->m_settings;
        QCOMPARE(s.showLegendSerial, first[0]);
        QCOMPARE(s.showLegendDescription, first[1]);
        // Exactly one of the two legend texts is on; which one is left open.
        QVERIFY(first[0] != first[1]);
    }

    void blackColoursBringTheDefaultsBack_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("curve");
        QTest::addColumn<bool>("restored");
        QTest::newRow("both black") << QColor(0, 0, 0) << QColor(0, 0, 0) << true;
        // One black colour alone is a valid choice, so this row and the next must keep their
        // settings.
        QTest::newRow("dark theme") << QColor(0, 0, 0) << QColor(255, 255, 0) << false;
        QTest::newRow("black curve on white") << QColor(255, 255, 255) << QColor(0, 0, 0) << false;
    }
    void blackColoursBringTheDefaultsBack()
    {
        QFETCH(QColor, background);
        QFETCH(QColor, curve);
        QFETCH(bool, restored);
        settingStruct before;
        // 5 and 3 differ from the defaults 3 and 1, so a kept value can be told from a restored
        // one.
        before.language = 5;
        before.csvSepIndex = 3;
        before.backgroundColor = background;
        before.curveColor = curve;
        before.HomePath = TestKit::Home() + QStringLiteral("/data");
        CFile(nullptr).SaveSetting(&before);
        auto window = MakeWindow();
        QVERIFY(window->m_mainApp->m_file);
        const settingStruct stored = StoredSettings();
        if (restored) {
            // The whole set comes back, not the colours alone: language 5 must have become 3
            // again.
            CheckDefaults(stored);
        } else {
            QCOMPARE(stored.language, 5);
            QCOMPARE(stored.csvSepIndex, 3);
            QCOMPARE(stored.backgroundColor, background);
        }
        // Fields outside the defaults are kept either way.
        QCOMPARE(stored.HomePath, before.HomePath);
    }

    void pagesFollowTheStoredSettings_data()
    {
        QTest::addColumn<bool>("modes");
        QTest::newRow("modes off, no home page") << false;
        QTest::newRow("modes on, home page") << true;
    }
    void pagesFollowTheStoredSettings()
    {
        QFETCH(bool, modes);
        settingStruct before;
        // These colours are not both black, so the start does not take the settings for lost ones.
        before.backgroundColor = QColor(255, 255, 255);
        before.curveColor = QColor(0, 0, 0);
        before.modeTemplateEnable = modes ? 1 : 0;
        before.modeUAEnable = 0;  // the login dialogs would hold the window
        // This flag is inverted: modes true stores false here, and the home page is then expected.
        before.flagAutoUpgradeDisable = !modes;
        CFile(nullptr).SaveSetting(&before);
        auto window = MakeWindow();
        QVERIFY(window->m_mainApp->m_file);
        Ui::MainWindow *ui = window->ui;
        QTabWidget *tabs = ui->m_tabWidget;
        // indexOf gives -1 for a page that is not in the tab widget.
        QCOMPARE(tabs->indexOf(ui->m_tabHome) >= 0, modes);
        QCOMPARE(tabs->indexOf(ui->m_tabTemplate) >= 0, modes);
        QVERIFY(tabs->indexOf(ui->m_tabUserAdmin) < 0);
        QVERIFY(tabs->indexOf(ui->m_tabCalibration) < 0);
        QVERIFY(tabs->indexOf(ui->m_tabDebug) < 0);
        QVERIFY(tabs->indexOf(ui->m_tabInventory) >= 0);
        // The inventory page stays in the tab widget but hidden, unlike the pages above, which are
        // absent.
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(ui->m_tabInventory)));
        QCOMPARE(tabs->currentWidget(), ui->m_configure);
        // Without the home page no web page is made at all.
        QCOMPARE(ui->m_widgetWebHome->page()->parent() == window.get(), modes);
    }
};

VEXLO_TEST_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
