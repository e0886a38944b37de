// A change of unit in the preferences decodes every open record again: values
// follow the new unit, and nothing is locked against saving or exporting.
#include "kit/testmain.h"
#include "settings/prefsfixture.h"

#include "ui_mainwindow.h"

#include <QAction>
#include <QComboBox>

class TestUnitChange : public QObject
{
    Q_OBJECT

private slots:
    void documentAndLiveLoggerFollowTheUnit()
    {
        auto window = PrefsFixture::MakeWindow();
        CMainApp *app = window->m_mainApp;
        app->m_settings.modeCelsius = true;
        loggerStruct *document = PrefsFixture::AddQ4Lcd(window.get(), 2137, 2405);
        document->connected = 0;
        document->loadedFromFile = 1;
        document->loggerPath = QStringLiteral("/home/operator/AB123456.vxl");
        loggerStruct *live = PrefsFixture::AddQ4Lcd(window.get(), 2137, 2405);
        live->connected = 1;
        live->loggerPath = QStringLiteral("/media/VEXLO/VEXLO.VXL");
        const QList<double> celsius = app->m_loggers.at(0).dataY.value(0);
        QVERIFY(!celsius.isEmpty());

        TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
            dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(1);
            return int(QDialog::Rejected);
        });
        window->on_m_actionPreferences_triggered();
        QVERIFY(!app->m_settings.modeCelsius);

        for (const loggerStruct &logger : std::as_const(app->m_loggers)) {
            QCOMPARE(int(logger.locked), 0);
            const QList<double> values = logger.dataY.value(0);
            QCOMPARE(values.size(), celsius.size());
            for (int i = 0; i < values.size(); ++i)
                QVERIFY2(qAbs(values.at(i) - (celsius.at(i) * 9.0 / 5.0 + 32.0)) < 0.01,
                         qPrintable(QString::number(values.at(i))));
        }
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
};

VEXLO_TEST_MAIN(TestUnitChange)
#include "tst_unitchange.moc"
