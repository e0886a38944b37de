// The graph tab of the running window: refresh on selection, the cursor under
// mouse moves, its removal after the pointer left the page, the statistics box
// after a zoom, the JPEG of automatic saving, an unplugged logger.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/q4lcdimage.h"
#include "views/cplot.h"

#include <QCursor>
#include <QImageReader>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// A q4Lcd record decoded by its driver from a memory image: samples every 60 s
// from 5 March 2024 10:00:00 on the logger's clock.
loggerStruct Decoded(CMainApp *app, const QList<double> &celsius, const char *serial)
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(quint16(qRound(c * 100)) & 0x3FFF);
    auto driver = std::make_shared<Cq4Lcd>(app);
    Q4LcdImage::Load(driver.get(), Q4LcdImage::Header(words).Text(q4LcdHeader::strSerial, serial, 17));
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    return logger;
}

// The logger's clock fields, as the graph counts its keys from them.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);

}  // namespace

class TestGraphWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    QCustomPlot *Graph() { return m_window->ui->m_widgetGraph; }
    CMainApp *App() { return m_window->m_mainApp; }
    QPoint PixelOf(const QDateTime &time, double value) { return GraphPixelOf(m_window.get(), time, value); }
    void Show(const QList<int> &selection) { ShowOnGraph(m_window.get(), selection); }
    QString CursorText() { return m_window->m_plot && m_window->m_plot->m_cursorText ? m_window->m_plot->m_cursorText->text() : QString(); }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.showStatistics = false;
        App()->m_settings.showTitle = false;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void cursorFollowsTheMouse_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("celsius") << true;
        QTest::newRow("fahrenheit") << false;
    }
    void cursorFollowsTheMouse()
    {
        QFETCH(bool, celsius);
        App()->m_settings.modeCelsius = celsius;
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0}, "G1"));
        Show({0});
        QCOMPARE(Graph()->graphCount(), 1);
        const double value = celsius ? 25.0 : 77.0;
        // 20 s after the second sample.
        QTest::mouseMove(Graph(), PixelOf(kStart.addSecs(80), value));
        const QString expected = QStringLiteral("#2 ") + kStart.addSecs(60).toString("dd/MM/yyyy hh:mm:ss") +
                                 QStringLiteral(": ") + QString::number(value, 'f', 2) +
                                 (celsius ? QStringLiteral("°C ") : QStringLiteral("°F "));
        QCOMPARE(CursorText(), expected);
        QVERIFY(m_window->m_cursorUpdateRequest);
        QCOMPARE(m_window->m_graphMousePoint, PixelOf(kStart.addSecs(80), value));
        // Outside the axis rectangle (on the axis labels): nothing.
        QTest::mouseMove(Graph(), QPoint(2, 2));
        QVERIFY(!m_window->m_plot->m_cursorText && !m_window->m_plot->m_tracer);
    }

    void twoLoggersSortedWithDelta()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 21.0, 22.0}, "COLD"));
        Append(m_window.get(), Decoded(App(), {30.0, 31.5, 32.0}, "WARM"));
        Show({0, 1});
        QCOMPARE(Graph()->graphCount(), 2);
        QTest::mouseMove(Graph(), PixelOf(kStart.addSecs(70), 22));
        const QString time = kStart.addSecs(60).toString("dd/MM/yyyy hh:mm:ss");
        const QString text = CursorText();
        QVERIFY2(text.startsWith(QStringLiteral("WARM ") + time + QStringLiteral(": 31.50°C\n>COLD ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("deltaT: 10.50°C")), qPrintable(text));
    }

    void cursorGoesATickAfterLeaving()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0}, "G1"));
        Show({0});
        const QPoint inside = PixelOf(kStart.addSecs(60), 25);
        QCursor::setPos(Graph()->mapToGlobal(inside));
        QTest::mouseMove(Graph(), inside);
        QVERIFY(m_window->m_plot->m_cursorText);
        // While the pointer stays on the page the request waits.
        m_window->Timer();
        QVERIFY(m_window->m_cursorUpdateRequest);
        QVERIFY(m_window->m_plot->m_cursorText);
        QCursor::setPos(m_window->mapToGlobal(QPoint(-500, -500)));
        m_window->Timer();
        QVERIFY(!m_window->m_cursorUpdateRequest);
        QVERIFY(!m_window->m_plot->m_cursorText && !m_window->m_plot->m_tracer);
    }

    // A zoom without a mouse move: the next tick recomputes the box for the view.
    void statisticsBoxFollowsAZoom()
    {
        App()->m_settings.showStatistics = true;
        Append(m_window.get(), Decoded(App(), {20.0, 30.0, 21.0, 22.0, 26.0, 23.0, 10.0}, "Z1"));
        Show({0});
        m_window->Timer();
        // A view without samples draws no "Max:" label.
        auto maxLabel = [this]() {
            auto *label = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[0]);
            return label ? label->text() : QStringLiteral("no label");
        };
        QVERIFY2(maxLabel().endsWith(" 30.00°C"), qPrintable(maxLabel()));
        const double t0 = double(kStart.toSecsSinceEpoch());
        Graph()->xAxis->setRange(t0 + 150, t0 + 330);  // samples 3 to 5
        QVERIFY(m_window->m_plot->m_statisticsDirty);
        m_window->Timer();
        QVERIFY(!m_window->m_plot->m_statisticsDirty);
        QVERIFY2(maxLabel().endsWith(" 26.00°C"), qPrintable(maxLabel()));
        auto *minLabel = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[1]);
        QVERIFY(minLabel);
        QVERIFY(minLabel->text().endsWith(" 22.00°C"));
        QCOMPARE(m_window->m_statisticsView[0], qint64(t0 + 150));
        // The next builder starts from the view the window kept.
        m_window->RefreshPlot(&App()->m_selectedLoggers, false);
        QCOMPARE(m_window->m_plot->m_viewRect[0], qint64(t0 + 150));
    }

    void savePlotJpgFromASmallWindow()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 21.0}, "J1"));
        QTemporaryDir dir;
        const QString path = dir.filePath("auto.jpg");
        QVERIFY(!m_window->SavePlotJpg(path));  // no graph yet
        QVERIFY(!QFile::exists(path));
        Show({0});
        m_window->resize(400, 300);
        QVERIFY(m_window->SavePlotJpg(path));
        QImageReader reader(path);
        QCOMPARE(reader.size(), QSize(1024, 768));
        QVERIFY(!reader.read().isNull());
    }

    // The logger leaves: the graph is redrawn without it, and no later mouse move
    // reads its record.
    void unpluggedLogger()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 21.0, 22.0}, "U1"));
        Show({0});
        QTest::mouseMove(Graph(), PixelOf(kStart.addSecs(60), 21));
        QVERIFY(m_window->m_plot->m_cursorText);
        App()->m_loggers.clear();
        App()->m_selectedLoggers.clear();
        App()->m_currentLogger = -1;
        m_window->RefreshCurrentPlot();
        QVERIFY(!m_window->m_plot);
        QCOMPARE(Graph()->graphCount(), 0);
        QCOMPARE(Graph()->itemCount(), 0);
        QTest::mouseMove(Graph(), QPoint(300, 200));
        m_window->Timer();
        QCOMPARE(Graph()->itemCount(), 0);
    }

    void loggerWithoutRecordsShowsNoCursor()
    {
        Append(m_window.get(), Decoded(App(), {}, "E1"));
        Show({0});
        QTest::mouseMove(Graph(), QPoint(300, 200));
        QVERIFY(!m_window->m_plot->m_cursorText);
        QVERIFY(!m_window->m_cursorUpdateRequest);
    }
};

VEXLO_TEST_MAIN(TestGraphWindow)
#include "tst_graphwindow.moc"
