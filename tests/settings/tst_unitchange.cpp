// A change of unit in the preferences decodes every open record again: values
// follow the new unit, and nothing is locked against saving or exporting.
#include "kit/testmain.h"
#include "settings/prefsfixture.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "app/cfile.h"
#include "app/cmainapp.h"

// Checks that the temperature unit and other settings reach an open main window, whether they
// change in its own preferences dialog or in a second CMainApp that saves to the same stored
// settings. Each test builds a window through PrefsFixture, makes the change and compares decoded
// values, action states or dialog fields with what the new setting calls for. The stored settings
// are the shared state, so order matters: start values are saved before the window is made, the
// other instance saves after it. An answer for the dialog is registered before the slot that opens
// it is called.
class TestUnitChange : public QObject
{
    Q_OBJECT

private slots:
    // Gives the window one record loaded from a file and one connected logger, switches the unit
    // from Celsius to Fahrenheit in the dialog, then holds both records against a copy of the
    // Celsius values taken beforehand.
    void documentAndLiveLoggerFollowTheUnit()
    {
        auto window = PrefsFixture::MakeWindow();
        CMainApp *app = window->m_mainApp;
        app->m_settings.modeCelsius = true;
        loggerStruct *document = PrefsFixture::AddQ4Lcd(window.get(), 2137, 2405);
        document->connected = 0;
        document->loadedFromFile = 1;
        document->loggerPath = QStringLiteral("/home/operator/AB123456.vxl");
        // Built from the same two readings as the document, so one list of Celsius values serves
        // as the reference for both records.
        loggerStruct *live = PrefsFixture::AddQ4Lcd(window.get(), 2137, 2405);
        live->connected = 1;
        live->loggerPath = QStringLiteral("/media/VEXLO/VEXLO.VXL");
        // Taken by value, so it keeps the Celsius numbers when the record is decoded again.
        // value(0) gives an empty list when there is no series, and the loops below would then
        // check nothing, hence the test for emptiness.
        const QList<double> celsius = app->m_loggers.at(0).dataY.value(0);
        QVERIFY(!celsius.isEmpty());

        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(1);
            // The dialog is closed as rejected and the new unit is still expected afterwards:
            // picking an entry takes effect at once and does not wait for the dialog to be
            // accepted.
            return int(QDialog::Rejected);
        });
        window->on_m_actionPreferences_triggered();
        QVERIFY(!app->m_settings.modeCelsius);

        for (const loggerStruct &logger : std::as_const(app->m_loggers)) {
            QCOMPARE(int(logger.locked), 0);
            const QList<double> values = logger.dataY.value(0);
            // Equal sizes are required first, because the loop uses the index of one list to read
            // the other.
            QCOMPARE(values.size(), celsius.size());
            // A reading of 4.0 must have become 4.0 * 9 / 5 + 32 = 39.2. A record left in Celsius
            // would be off by 35.2, far beyond the tolerance of 0.01, which only absorbs rounding.
            for (int i = 0; i < values.size(); ++i)
                QVERIFY2(qAbs(values.at(i) - (celsius.at(i) * 9.0 / 5.0 + 32.0)) < 0.01,
                         qPrintable(QString::number(values.at(i))));
        }
        // Index 0 is the document and 1 the live logger. The current record is set directly, so
        // UpdateControls() has to run before the enabled states are read.
        for (int current : {0, 1}) {
            app->m_currentLogger = current;
            window->UpdateControls();
            QVERIFY(window->ui->m_actionSave->isEnabled());
            QVERIFY(window->ui->m_actionSave_As->isEnabled());
            QVERIFY(window->ui->m_actionSaveTextFile->isEnabled());
            QVERIFY(window->ui->m_actionSaveExcelFile->isEnabled());
            QVERIFY(window->ui->m_actionSavePdfFile->isEnabled());
        }
    }

    // The unit changed in another window on the same settings reaches this
    // window's record with its next save of the settings, whatever made it:
    // the records open here are decoded again in that unit, so that no page
    // or report shows degrees Celsius as Fahrenheit.
    void unitTakenFromAnotherWindowDecodesAgain_data()
    {
        // The column holds the unit to change to; the test starts from the opposite one. Its name
        // and type must match the QFETCH in the test.
        QTest::addColumn<bool>("toCelsius");
        QTest::newRow("Celsius to Fahrenheit") << false;
        QTest::newRow("Fahrenheit to Celsius") << true;
    }
    // Three instances work on the same stored settings in turn: one stores the old unit, the
    // window reads it, and a third stores the new unit behind the window's back.
    void unitTakenFromAnotherWindowDecodesAgain()
    {
        QFETCH(bool, toCelsius);
        {
            // Stores the start unit explicitly, so that a row does not depend on what the row
            // before it left stored. The block ends the instance before the window is made.
            CMainApp first(nullptr);
            first.m_settings.modeCelsius = !toCelsius;
            QVERIFY(first.m_file->SaveSettingChecked(&first.m_settings));
        }
        auto window = PrefsFixture::MakeWindow();
        CMainApp *app = window->m_mainApp;
        QCOMPARE(app->m_settings.modeCelsius, !toCelsius);
        window->Timer();
        loggerStruct *document = PrefsFixture::AddQ4Lcd(window.get(), 2137, 2405);
        document->connected = 0;
        document->loadedFromFile = 1;
        // The reference is in the old unit, so it must be copied before the other instance saves.
        const QList<double> before = app->m_loggers.at(0).dataY.value(0);
        QVERIFY(!before.isEmpty());
        {
            CMainApp other(nullptr);
            // Shows that the new instance read the stored unit, so the assignment after it is a
            // real change.
            QCOMPARE(other.m_settings.modeCelsius, !toCelsius);
            other.m_settings.modeCelsius = toCelsius;
            QVERIFY(other.m_file->SaveSettingChecked(&other.m_settings));
        }
        // Any save of this window's settings (a template button, the
        // production tab, the graph's legend) takes the other's unit.
        app->m_settings.showTitle = !app->m_settings.showTitle;
        // The window still holds the old unit at this point. A save that simply wrote its own copy
        // would undo the other instance's change, so the save has to take over the stored unit, as
        // the next check demands.
        QVERIFY(app->m_file->SaveSetting(&app->m_settings));
        QCOMPARE(app->m_settings.modeCelsius, toCelsius);
        // The unit is checked before this tick and the values after it: the save alone must bring
        // in the new unit, while decoding again may wait for Timer().
        window->Timer();
        const QList<double> values = app->m_loggers.at(0).dataY.value(0);
        QCOMPARE(values.size(), before.size());
        for (int i = 0; i < values.size(); ++i) {
            // Converts the old values in the direction of the row: 39.2 becomes (39.2 - 32) * 5 /
            // 9 = 4.0 towards Celsius, and 4.0 becomes 39.2 towards Fahrenheit.
            const double expected = toCelsius ? (before.at(i) - 32.0) * 5.0 / 9.0 : before.at(i) * 9.0 / 5.0 + 32.0;
            QVERIFY2(qAbs(values.at(i) - expected) < 0.01,
                     qPrintable(QStringLiteral("%1 for %2").arg(values.at(i)).arg(expected)));
        }
    }

    // The preferences opened in a window show what another window on the same
    // settings stored since this one read them, and closing them unchanged
    // keeps it.
    void preferencesShowWhatAnotherWindowStored_data()
    {
        // The first column selects the field to change and the widget to read, the second is the
        // text that widget must show. A new key needs its own branch in both if chains of the
        // test, since their last branch takes whatever is left as the theme.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("unit") << "unit" << "Fahrenheit";
        QTest::newRow("home folder") << "home" << "/srv/loggers";
        QTest::newRow("CSV separator") << "separator" << ",";
        QTest::newRow("theme") << "theme" << "Dark";
    }
    // Changes one setting per row from a second instance, reads the matching widget while the
    // dialog is open, and then compares the window's settings with the stored ones.
    void preferencesShowWhatAnotherWindowStored()
    {
        QFETCH(QString, setting);
        QFETCH(QString, shown);
        {
            // Each start value differs from the one its row stores later (Celsius, another folder,
            // separator 0, theme 1), so a dialog filled from the window's older copy cannot pass.
            CMainApp first(nullptr);
            first.m_settings.modeCelsius = true;
            first.m_settings.HomePath = QStringLiteral("/home/operator");
            first.m_settings.csvSepIndex = 0;
            first.m_settings.currentGraphTheme = 1;
            QVERIFY(first.m_file->SaveSettingChecked(&first.m_settings));
        }
        auto window = PrefsFixture::MakeWindow();
        window->Timer();
        {
            CMainApp other(nullptr);
            // The instance has just read the stored settings, so changing one field and saving the
            // whole structure leaves the others at their start values.
            settingStruct &s = other.m_settings;
            if (setting == QLatin1String("unit"))
                s.modeCelsius = false;
            else if (setting == QLatin1String("home"))
                s.HomePath = shown;
            else if (setting == QLatin1String("separator"))
                s.csvSepIndex = 2;
            else
                s.currentGraphTheme = 3;
            QVERIFY(other.m_file->SaveSettingChecked(&s));
        }
        // Filled by reference from inside the dialog's answer. It stays empty if the answer never
        // runs, and the comparison then fails because every expected text is non-empty.
        QString seen;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            if (setting == QLatin1String("unit"))
                seen = dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->currentText();
            else if (setting == QLatin1String("home"))
                seen = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditSettingsHomePath"))->text();
            else if (setting == QLatin1String("separator"))
                seen = dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxExcelCsvSeparator"))->currentText();
            else
                seen = dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTheme"))->currentText();
            return int(QDialog::Rejected);
        });
        window->on_m_actionPreferences_triggered();
        QCOMPARE(seen, shown);
        // Read afresh from storage after the dialog has closed. All four fields are compared, not
        // just the one of the row, so a close that wrote back an older value of another field
        // would show as well.
        settingStruct stored;
        CFile(nullptr).LoadSetting(&stored);
        const settingStruct &here = window->m_mainApp->m_settings;
        QCOMPARE(stored.modeCelsius, here.modeCelsius);
        QCOMPARE(stored.HomePath, here.HomePath);
        QCOMPARE(stored.csvSepIndex, here.csvSepIndex);
        QCOMPARE(stored.currentGraphTheme, here.currentGraphTheme);
    }
};

VEXLO_TEST_MAIN(TestUnitChange)
#include "tst_unitchange.moc"
