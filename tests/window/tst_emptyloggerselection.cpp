// Loggers of every family plugged on fake volumes, one of them without
// readings, selected together in the logger tree: the graph draws a curve for
// every logger with readings, the statistics table beside it has a row for
// each, and its MKT is the one the Data page shows, before and after a zoom;
// the Data page's combined rows hold every reading of each under its titles;
// the statistics labels of one logger lie clear of each other, of the legend
// and of the plot's edge at the window sizes users have.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QDir>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>

#include <cmath>

using namespace WindowFixture;

namespace {

constexpr int kSamples = 48;

// Readings that wander between 18 and 27 degrees: an MKT above the average.
QList<int> Hundredths(int seed)
{
    QList<int> values;
    for (int i = 0; i < kSamples; ++i)
        values << 1800 + (i * 37 + seed * 101) % 900;
    return values;
}

QList<quint16> Words(const QList<int> &temperatures, bool humidity)
{
    QList<quint16> words;
    for (int i = 0; i < temperatures.size(); ++i) {
        words << quint16(temperatures.at(i));
        if (humidity)
            words << quint16(4000 + 50 * (i % 20));
    }
    return words;
}

// A recording without readings keeps the alarm pass's start values in its
// statistics fields, as a logger leaves them.
QByteArray Emptied(Bytes image)
{
    image.I16LE(78, 20000).I16LE(80, 0).I16LE(82, -20000).I16LE(84, -32768);
    return image;
}

// The family's memory file: readings (temperature, with humidity where the
// family has it) or none.
QByteArray Image(int type, bool empty)
{
    const QList<int> t = Hundredths(type);
    switch (type) {
    case LoggerType::q4Lcd:
        return empty ? Emptied(Q4LcdImage::Header({})) : QByteArray(Q4LcdImage::Header(Words(t, false)));
    case LoggerType::uTote:
        return empty ? Emptied(UToteImage::Memory(UToteImage::Internal({})))
                     : QByteArray(UToteImage::Memory(UToteImage::Internal(t)));
    case LoggerType::q4LcdMu:
        return empty ? Emptied(Q4LcdMuImage::Header({})) : QByteArray(Q4LcdMuImage::HumidityHeader(Words(t, true)));
    case LoggerType::q4Mu:
        return empty ? Emptied(Q4MuImage::Header({}))
                     : QByteArray(Q4MuImage::Header(Words(t, true), Q4MuImage::TwoChannels, "q4MuH"));
    }
    return QByteArray();
}

// The number in a cell text ("+23.34°C", "23.34"); NaN for an empty cell.
double Number(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("[-+]?\\d+\\.\\d+")).match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : qQNaN();
}

// The mean kinetic temperature, in the unit of the values, of the readings
// of logger whose times lie in [from, to] (the first channel's; the second
// point drawn for a single reading is none): -dH/R over the logarithm of the
// mean of exp(-dH/(R T)); NaN without one.
double ViewMkt(const loggerStruct &logger, double from, double to, double energy, bool celsius)
{
    const QList<double> times = logger.dataX.value(0), values = logger.dataY.value(0);
    const qsizetype readings = qMin<qsizetype>(values.size(), qMax(1, logger.recordCount / qMax(1, logger.channelCount)));
    const double k = energy * 1000.0 / 8.3144;
    double sum = 0;
    int n = 0;
    for (qsizetype i = 0; i < readings && i < times.size(); ++i) {
        if (times.at(i) < from || times.at(i) > to)
            continue;
        const double c = celsius ? values.at(i) : (values.at(i) - 32.0) * 5.0 / 9.0;
        sum += std::exp(-k / (c + 273.15));
        ++n;
    }
    if (n == 0)
        return qQNaN();
    const double mkt = k / -std::log(sum / n) - 273.15;
    return celsius ? mkt : mkt * 9.0 / 5.0 + 32.0;
}

}  // namespace

class TestEmptyLoggerSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    CMainApp *App() const { return m_window->m_mainApp; }
    QCustomPlot *Graph() const { return m_window->ui->m_widgetGraph; }
    QTableWidget *StatTable() const { return m_window->ui->m_tableWidgetMultiStat; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // Selects the loggers at these places of the tree, as a user's clicks do.
    void Select(const QList<int> &rows)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        tree->clearSelection();
        for (int row : rows)
            tree->topLevelItem(row)->setSelected(true);
        Pump();
    }

    // Plugged one by one: the tree lists them in that order.
    void Plug(const QList<int> &families, int empty)
    {
        for (int k = 0; k < families.size(); ++k) {
            const FamilyImages::Volume &volume = FamilyImages::Of(families.at(k));
            QVERIFY(m_volumes->Plug(QString::fromLatin1(volume.label))
                        .Write(QString::fromLatin1(volume.file), Image(families.at(k), k == empty)));
            Tick();
            QCOMPARE(App()->m_loggers.size(), k + 1);
        }
        Pump();
    }

    // The Data page's value of the row labelled label, first channel.
    QString DataPage(const QString &label) const
    {
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *item = table->item(r, 0);
            if (item && item->text() == label) {
                const QTableWidgetItem *value = table->item(r, 3);
                return value ? value->text() : QString();
            }
        }
        return QString();
    }

    QString Cell(int row, int column) const
    {
        const QTableWidgetItem *item = StatTable()->item(row, column);
        return item ? item->text() : QString();
    }

    // Zooms into the middle of the time axis with the wheel, then moves the
    // mouse over the plot: the cursor update recomputes and refills the table.
    void ZoomAndMove()
    {
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        const QPoint at = Graph()->axisRect()->rect().center();
        QWheelEvent wheel(QPointF(at), Graph()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Graph(), &wheel);
        const QPoint moved = at + QPoint(7, 3);
        QMouseEvent move(QEvent::MouseMove, QPointF(moved), Graph()->mapToGlobal(QPointF(moved)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Graph(), &move);
        Pump();
    }

private slots:
    void initTestCase() { WindowFixture::FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_volumes = std::make_unique<FakeVolumes>();
        m_window = MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.flagAutoUpgradeDisable = true;
        settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
        settings.showStatisticsTable = true;
        settings.showLegends = true;
        settings.showLegendSerial = true;
        settings.showStatistics = false;
    }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
    }

    void everyLoggerWithReadingsIsDrawnAndCounted_data()
    {
        QTest::addColumn<QList<int>>("families");  // in the order they are plugged
        QTest::addColumn<int>("empty");            // the place of the logger without readings, -1 none
        const int lcd = LoggerType::q4Lcd, ut = LoggerType::uTote, mu = LoggerType::q4LcdMu, q4mu = LoggerType::q4Mu;
        QTest::newRow("one q4Lcd") << QList<int>{lcd} << -1;
        QTest::newRow("one uTote") << QList<int>{ut} << -1;
        QTest::newRow("one q4LcdMuH") << QList<int>{mu} << -1;
        QTest::newRow("one q4MuH") << QList<int>{q4mu} << -1;
        QTest::newRow("one, empty") << QList<int>{mu} << 0;
        QTest::newRow("two, empty first") << QList<int>{mu, lcd} << 0;
        QTest::newRow("two, empty last") << QList<int>{q4mu, ut} << 1;
        QTest::newRow("four, empty first") << QList<int>{mu, lcd, ut, q4mu} << 0;
        QTest::newRow("four, empty in the middle") << QList<int>{lcd, ut, q4mu, mu} << 2;
        QTest::newRow("four, empty last") << QList<int>{lcd, mu, q4mu, ut} << 3;
    }
    void everyLoggerWithReadingsIsDrawnAndCounted()
    {
        QFETCH(QList<int>, families);
        QFETCH(int, empty);
        Plug(families, empty);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ShowDataTab(m_window.get(), QSize(1366, 768)));

        // Each logger alone: the Data page's MKT, and the table beside the graph
        // shows the same while the graph shows the whole recording.
        QList<double> dataPage;
        for (int k = 0; k < families.size(); ++k) {
            Select({k});
            m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_table);
            m_window->ForceRefreshTable();
            QVERIFY(QTest::qWaitFor([this] { return !App()->m_table->FillPending(); }));
            const QString mkt = DataPage(QStringLiteral("Mean Kinetic Temperature:"));
            dataPage << Number(mkt);
            QCOMPARE(qIsNaN(dataPage.last()), k == empty);
            QCOMPARE(StatTable()->rowCount(), 1);
            QVERIFY2(qIsNaN(dataPage.last()) ? Cell(0, 4).isEmpty() : Number(Cell(0, 4)) == dataPage.last(),
                     qPrintable(Cell(0, 4) + QStringLiteral(" on the table, ") + mkt + QStringLiteral(" on the Data page")));
        }

        QList<int> all;
        for (int k = 0; k < families.size(); ++k)
            all << k;
        Select(all);
        QCOMPARE(App()->m_selectedLoggers, all);
        for (const bool zoomed : {false, true}) {
            if (zoomed)
                ZoomAndMove();
            const QString when = zoomed ? QStringLiteral(" after a zoom") : QString();
            // A curve with readings for every logger that has them, named by its serial.
            for (int k = 0; k < families.size(); ++k) {
                const QString serial = App()->m_loggers.at(k).serialNumber;
                bool drawn = false;
                for (int g = 0; g < Graph()->graphCount(); ++g)
                    drawn = drawn || (Graph()->graph(g)->name() == serial && Graph()->graph(g)->dataCount() > 0);
                QVERIFY2(drawn == (k != empty), qPrintable(serial + when));
            }
            // One row per logger; the MKT of each logger with readings is its
            // Data page's (or, where it alone is zoomed into, of its readings in
            // view); the one without readings has its serial alone.
            QCOMPARE(StatTable()->rowCount(), families.size());
            for (int k = 0; k < families.size(); ++k) {
                QCOMPARE(Cell(k, 0), App()->m_loggers.at(k).serialNumber);
                if (k == empty) {
                    for (int c = 1; c < 8; ++c)
                        QVERIFY2(Cell(k, c).isEmpty(), qPrintable(Cell(k, c)));
                    continue;
                }
                // (A zoom may leave a recording out of view: its extremes go.)
                QVERIFY2(zoomed || (!Cell(k, 1).isEmpty() && !Cell(k, 2).isEmpty()), qPrintable(Cell(k, 0)));
                // A single logger zoomed into: the MKT of its readings in view.
                const QCPRange view = Graph()->xAxis->range();
                const double expected =
                    zoomed && families.size() == 1
                        ? ViewMkt(App()->m_loggers.at(k), view.lower, view.upper,
                                  App()->m_settings.mktActivationEvergy, App()->m_settings.modeCelsius)
                        : dataPage.at(k);
                QVERIFY2(qIsNaN(expected) ? Cell(k, 4).isEmpty() : qAbs(Number(Cell(k, 4)) - expected) < 0.0051,
                         qPrintable(Cell(k, 0) + when + QStringLiteral(": MKT ") + Cell(k, 4) + QStringLiteral(", expected ")
                                    + QString::number(expected, 'f', 2)));
            }
        }
    }

    // The Data page's combined rows of the whole selection: each logger with
    // readings has every one of them, in order, under its own titles; the one
    // without has its columns and nothing in them; no row is without a reading.
    void dataPageHoldsEveryReading_data() { everyLoggerWithReadingsIsDrawnAndCounted_data(); }
    void dataPageHoldsEveryReading()
    {
        QFETCH(QList<int>, families);
        QFETCH(int, empty);
        Plug(families, empty);
        if (QTest::currentTestFailed())
            return;
        QList<int> all;
        for (int k = 0; k < families.size(); ++k)
            all << k;
        Select(all);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1366, 768)));
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        int first = -1;
        for (int r = 0; r < table->rowCount() && first < 0; ++r)
            if (table->item(r, 0) && table->item(r, 0)->text() == QLatin1String("Data"))
                first = r + 1;
        QVERIFY(first > 0);
        const auto cell = [table](int r, int c) {
            const QTableWidgetItem *item = table->item(r, c);
            return item ? item->text().trimmed() : QString();
        };
        const auto title = [table](int c) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(c);
            return item ? item->text() : QString();
        };
        QList<bool> read(table->rowCount(), false);
        for (int k = 0; k < families.size(); ++k) {
            const loggerStruct &logger = App()->m_loggers.at(k);
            // Several loggers' titles name the serial; a uTote's name its probes.
            QList<int> columns;
            for (int c = 3; c < table->columnCount(); ++c) {
                const bool own = families.size() == 1 || families.at(k) == LoggerType::uTote
                                     ? title(c).startsWith(QLatin1String("Internal T."))
                                           || title(c).startsWith(QLatin1String("External T."))
                                     : title(c).startsWith(logger.serialNumber);
                if (own)
                    columns << c;
            }
            QVERIFY2(!columns.isEmpty(), qPrintable(logger.serialNumber));
            for (int s = 0; s < columns.size(); ++s) {
                const QString where = QStringLiteral("%1 under %2").arg(logger.serialNumber, title(columns.at(s)));
                QList<double> shown;
                for (int r = first; r < table->rowCount(); ++r) {
                    const QString text = cell(r, columns.at(s));
                    if (text == QLatin1String("-"))
                        continue;
                    shown << Number(text);
                    read[r] = true;
                }
                const QList<double> held = k == empty ? QList<double>() : logger.dataY.value(s);
                QCOMPARE(held.isEmpty(), k == empty);
                QVERIFY2(shown.size() == held.size(), qPrintable(where + QStringLiteral(": %1 of %2 readings")
                                                                          .arg(shown.size()).arg(held.size())));
                for (int j = 0; j < held.size(); ++j)
                    QVERIFY2(qAbs(shown.at(j) - held.at(j)) < 0.006, qPrintable(where));
            }
        }
        // A logger alone without readings has the title row alone.
        QCOMPARE(table->rowCount() > first, families.size() > (empty >= 0 ? 1 : 0));
        for (int r = first; r < table->rowCount(); ++r)
            QVERIFY2(read.at(r), qPrintable(QStringLiteral("row %1 holds no reading").arg(r - first + 1)));
    }

    // One logger with the statistics on the graph: "Min:", "Avg: " and "Max:"
    // stand clear of each other, of the legend and of the plot's right edge.
    // With VEXLO_SHOTS naming a folder, the graph is saved there as a picture.
    void statisticsLabelsLieClear_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<QByteArray>("description");  // shown in the legend when not empty
        QTest::newRow("1366x768") << QSize(1366, 768) << true << QByteArray();
        QTest::newRow("1000x800") << QSize(1000, 800) << true << QByteArray();
        QTest::newRow("1000x800, no legend") << QSize(1000, 800) << false << QByteArray();
        // A legend wide enough that, at 1000 x 800, a label starting a line no
        // longer fits beside it; at 1366 x 768 the labels still fit beside it.
        const QByteArray longest("Kuehlraum Lager Nord Regal 12-B");
        QTest::newRow("1000x800, long description") << QSize(1000, 800) << true << longest;
        QTest::newRow("1366x768, long description") << QSize(1366, 768) << true << longest;
    }
    void statisticsLabelsLieClear()
    {
        QFETCH(QSize, size);
        QFETCH(bool, legend);
        QFETCH(QByteArray, description);
        Bytes image;
        image.Append(Image(LoggerType::q4LcdMu, false));
        if (!description.isEmpty())
            image.Text(198, description, 33);
        const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4LcdMu);
        QVERIFY(m_volumes->Plug(QString::fromLatin1(volume.label))
                    .Write(QString::fromLatin1(volume.file), QByteArray(image)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_settings.showStatistics = true;
        App()->m_settings.showLegends = legend;
        // The legend names the logger by its description, as Preferences can ask.
        App()->m_settings.showLegendSerial = description.isEmpty();
        App()->m_settings.showLegendDescription = !description.isEmpty();
        Pump();
        m_window->resize(size);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        Select({0});
        QCoreApplication::processEvents();
        Graph()->replot();

        const QRect area = Graph()->axisRect()->rect();
        QList<QRect> placed;
        for (int slot : {1, 2, 0}) {
            auto *label = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[slot]);
            QVERIFY(label);
            const QRect r = QRectF(label->topLeft->pixelPosition(), label->bottomRight->pixelPosition()).toRect();
            QVERIFY2(area.contains(r), qPrintable(label->text()));
            for (const QRect &other : placed)
                QVERIFY2(!r.intersects(other), qPrintable(label->text()));
            if (legend)
                QVERIFY2(!r.intersects(Graph()->legend->outerRect()), qPrintable(label->text()));
            placed << r;
        }
        const QString shots = qEnvironmentVariable("VEXLO_SHOTS");
        if (!shots.isEmpty()) {
            QString name = QString::fromLatin1(QTest::currentDataTag());
            name.replace(QLatin1String(", "), QLatin1String("-")).replace(QLatin1Char(' '), QLatin1Char('-'));
            m_window->grab().save(shots + QStringLiteral("/graph-statistics-") + name + QStringLiteral(".png"));
            // The graph as its image export writes it, at its own size.
            Graph()->savePng(shots + QStringLiteral("/graph-export-") + name + QStringLiteral(".png"), 1024, 768);
        }
    }
};

VEXLO_TEST_MAIN(TestEmptyLoggerSelection)
#include "tst_emptyloggerselection.moc"
