// The graph tab draws a uTote, a q4Mu and a q4LcdMu logger found on a plugged
// volume: one curve per channel the logger records, the title from the driver's
// header fields and the HRL trip areas of a q4LcdMu in trip mode.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "views/cplot.h"

using namespace WindowFixture;

class TestFamilyGraphs : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() { return m_window->m_mainApp; }

private slots:
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.flagAutoUpgradeDisable = 1;
        settings.modeHRLEnable = 1;
        settings.showStatistics = false;
        settings.showTitle = true;
    }
    void cleanup() { m_window.reset(); }

    // Volume "label/file", image, curves and HRL trip areas drawn, title.
    void pluggedLoggerIsDrawn_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<QString>("title");

        QTest::newRow("uTote, internal and probe")
            << "jCase/LOG.VXL" << QByteArray(UToteImage::Memory(UToteImage::Internal({2000, 2100, 2200})))
            << QList<int>{2, 0} << "jCase UT123456 Box 7";
        QTest::newRow("q4Mu, temperature only")
            << "q4Mu/LOG00001.VXL"
            << QByteArray(Q4MuImage::Header(Q4MuImage::T14({2000, 2100, 2200}), Q4MuImage::OneChannel, "q4Mu"))
            << QList<int>{1, 0} << "q4Mu 4M123456 Cold room 3";
        QTest::newRow("q4Mu, temperature and humidity")
            << "q4Mu/LOG00001.VXL"
            << QByteArray(Q4MuImage::Header({0x0834, 0x1194, 0x0898, 0x251C}, Q4MuImage::TwoChannels, "q4MuH"))
            << QList<int>{2, 0} << "q4MuH 4M123456 Cold room 3";
        QTest::newRow("q4LcdMu, temperature and humidity")
            << "q4LcdMu/XJ9A1234.VXL" << QByteArray(Q4LcdMuImage::HumidityHeader({2000, 4550, 2100, 4600}))
            << QList<int>{2, 0} << "q4LcdMuH XJ9A1234 Cold room 3";
        // Samples 0, 1 and 3 of four are marked: two trips.
        Bytes hrl = Q4LcdMuImage::Header({0x8000 | 2000, 0x8000 | 2100, 2200, 0x8000 | 2300});
        hrl.U32LE(248, 1u << 5);
        QTest::newRow("q4LcdMu, HRL trips") << "q4LcdMu/XJ9A1234.VXL" << QByteArray(hrl) << QList<int>{1, 2}
                                            << "q4LcdMu XJ9A1234 Cold room 3";
    }
    void pluggedLoggerIsDrawn()
    {
        QFETCH(QString, place);
        QFETCH(QByteArray, image);
        QFETCH(QList<int>, drawn);
        QFETCH(QString, title);
        FakeVolumes volumes;
        QVERIFY(volumes.Plug(place.section(QLatin1Char('/'), 0, 0)).Write(place.section(QLatin1Char('/'), 1), image));
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);

        App()->m_currentChild = -1;  // the whole logger, not one of its channels or trips
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        QVERIFY(m_window->m_plot);
        QCOMPARE((QList<int>{m_window->ui->m_widgetGraph->graphCount(), int(m_window->m_plot->m_tripRects.size())}),
                 drawn);
        QVERIFY(m_window->m_plot->m_title);
        QCOMPARE(m_window->m_plot->m_title->text(), title);
    }
};

VEXLO_TEST_MAIN(TestFamilyGraphs)
#include "tst_familygraphs.moc"
