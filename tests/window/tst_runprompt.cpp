// The green "Ready, please disconnect logger: " prompt that ends a run names
// the logger the run was for, and only that logger's record is emptied: the
// user clicks another logger in the tree while the run verifies, while the
// batch hold of a q4Mu counts down, or while a production run goes on. The
// other logger keeps its records (graph, data tab and saves see them).
#include "ui_mainwindow.h"
#include "configurebench.h"

#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"

#include "platform/clock.h"
#include "service/production/cproduction.h"

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace WindowFixture;
using namespace ConfigureBench;

namespace {

const QByteArray kSerialA = "XQ8A0001";
const QString kSerialB = QStringLiteral("XJ9A1234");
const QString kReady = QStringLiteral("Ready, please disconnect logger: ");

// A q4LcdMu "XJ9A1234" with twenty humidity records.
QByteArray LoggerB()
{
    QList<quint16> words;
    for (int i = 0; i < 20; ++i)
        words << quint16(2400 + 10 * i) << quint16(4500 + 25 * i);
    return Q4LcdMuImage::HumidityHeader(words);
}

}  // namespace

class TestRunPrompt : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Plug> m_plug;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FakeVolume> m_a;  // a logger A of another family than the bench's
    std::unique_ptr<FakeLogger> m_aLogger;
    std::unique_ptr<FakeVolume> m_b;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // Another logger on its own volume, found by the detection tick.
    void PlugOther(const QString &label, const QString &memory, const QByteArray &image)
    {
        const int before = int(App()->m_loggers.size());
        m_b = std::make_unique<FakeVolume>(m_plug->volumes.Plug(label));
        QVERIFY(m_b->Write(memory, image));
        QVERIFY(m_b->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        Tick();
        QCOMPARE(int(App()->m_loggers.size()), before + 1);
        Pump();
    }

    // A click on the logger's line of the tree.
    void SelectInTree(const QString &serial)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (App()->m_loggers.value(i).serialNumber != serial)
                continue;
            tree->setCurrentItem(tree->topLevelItem(i));
            QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).serialNumber, serial);
            return;
        }
        QFAIL(qPrintable(serial + QStringLiteral(" is not in the tree")));
    }

    const loggerStruct &Record(const QString &serial) const
    {
        for (const loggerStruct &logger : std::as_const(App()->m_loggers))
            if (logger.serialNumber == serial)
                return logger;
        return App()->m_loggers.constFirst();
    }

private slots:
    void init()
    {
        OpenBench(m_window, m_home, m_plug, m_now);
    }
    void cleanup()
    {
        m_b.reset();
        m_aLogger.reset();
        m_a.reset();
        m_plug.reset();
        SetLoggerTemplateBuilder({});
        m_window.reset();
        m_home.reset();
        ::Clock::Reset();
    }

    // Logger A configured from the tab; the user clicks B in the tree while
    // "Verifying Logger: A" shows, or while the q4Mu's batch hold counts down.
    void configurePromptNamesTheLoggerOfTheRun_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("q4Lcd, B clicked while verifying") << "q4Lcd";
        QTest::newRow("q4Mu batch, B clicked during the hold") << "q4Mu";
    }
    void configurePromptNamesTheLoggerOfTheRun()
    {
        QFETCH(QString, family);
        const bool hold = family == QLatin1String("q4Mu");
        Ui::MainWindow *ui = m_window->ui;
        QString serialA;
        if (hold) {
            PlugOther(QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"),
                      Q4MuImage::Header({2000, 2010, 2020}, Q4MuImage::TwoChannels, "q4MuH"));
            m_a = std::move(m_b);
            m_aLogger = std::make_unique<FakeLogger>(m_a.get(), m_now);
            SetLoggerTemplateBuilder({});  // the program's own template of the family
            App()->m_currentLogger = 0;
            m_window->UpdateControls();
        } else {
            QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA)));
        }
        serialA = App()->m_loggers.at(0).serialNumber;
        const QString shownA = App()->m_loggers.at(0).reportSerialNumber;
        App()->m_selectedLoggers = {0};
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartDelay->click();
        ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        PlugOther(QStringLiteral("q4LcdMu"), kSerialB + QStringLiteral(".VXL"), LoggerB());
        SelectInTree(serialA);
        const int countB = Record(kSerialB).recordCount;
        QVERIFY(countB > 0);
        if (!hold) {
            auto *connection = new QMetaObject::Connection;
            *connection = connect(m_window->statusBar(), &QStatusBar::messageChanged, this,
                                  [this, connection](const QString &text) {
                                      if (!text.startsWith(QLatin1String("Verifying Logger: ")))
                                          return;
                                      disconnect(*connection);
                                      delete connection;
                                      SelectInTree(kSerialB);
                                  });
        }
        // The batch run of the production tab.
        ui->m_checkBoxProdStressTestEnable->setChecked(hold);
        for (int i = 0; i < 2; ++i)
            TestKit::Prompts().AnswerMessage(Prompter::Ok);
        ui->m_pushButtonConfigureLogger->click();
        if (hold) {
            QCOMPARE(m_window->m_progressBar->value(), 99);
            SelectInTree(kSerialB);
            for (int i = 0; i < 8; ++i)
                QMetaObject::invokeMethod(m_window.get(), "Timer1s", Qt::DirectConnection);
        }
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).serialNumber, kSerialB);
        QCOMPARE(m_window->m_progressBar->format(), kReady + shownA);
        QCOMPARE(Record(serialA).recordCount, 0);
        for (int i = 0; i < 3; ++i)
            Pump();
        QCOMPARE(Record(kSerialB).recordCount, countB);
        QCOMPARE(m_window->m_progressBar->format(), kReady + shownA);
    }

    // A production run of a q4LcdMu while the operator has clicked another
    // logger in the tree.
    void productionPromptNamesTheLoggerProduced()
    {
        QVERIFY(Detect(m_window.get(), m_plug->volume, MemoryImage(kSerialA)));
        const int countA = App()->m_loggers.at(0).recordCount;
        QVERIFY(countA > 0);
        QTemporaryDir folder;
        settingStruct &settings = App()->m_settings;
        settings.prodPath = folder.path();
        settings.prodDeviceName = QStringLiteral("q4LcdMu");
        settings.prodStatus = 0x1;
        settings.pdfstatus = 0;
        PlugOther(QStringLiteral("q4LcdMu"), kSerialB + QStringLiteral(".VXL"), LoggerB());
        QCOMPARE(App()->m_production->Step(), 2);
        SelectInTree(QString::fromLatin1(kSerialA));
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).serialNumber, QString::fromLatin1(kSerialA));
        QCOMPARE(m_window->m_progressBar->format(), kReady + Record(kSerialB).reportSerialNumber);
        for (int i = 0; i < 3; ++i)
            Pump();
        QCOMPARE(Record(QString::fromLatin1(kSerialA)).recordCount, countA);
        QCOMPARE(Record(kSerialB).recordCount, 0);
    }
};

VEXLO_TEST_MAIN(TestRunPrompt)
#include "tst_runprompt.moc"
