// The user on the running window's graph: annotations placed, typed, dragged and
// restored; the wheel on a selected axis; the dragged legend after a restart;
// the context menu by state, its toggles, reset zoom and capture.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "app/cfile.h"
#include "app/startup.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "settings/csettings.h"
#include "views/cplot.h"
#include "views/plotrules.h"

#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTranslator>
#include <QTreeWidget>

#include <cmath>
#include <ctime>

using namespace WindowFixture;

namespace {

// The record of a document whose driver holds its memory image, decoded.
template <class Driver>
loggerStruct Document(const std::shared_ptr<Driver> &driver)
{
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    logger.connected = 0;
    return logger;
}

// A q4Lcd document decoded from a memory image.
loggerStruct DecodedImage(CMainApp *app, const QByteArray &image)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    Q4LcdImage::Load(driver.get(), image);
    return Document(driver);
}

loggerStruct Decoded(CMainApp *app, const QList<double> &celsius, const char *serial)
{
    QList<quint16> words;
    for (double c : celsius)
        words.append(quint16(qRound(c * 100)) & 0x3FFF);
    return DecodedImage(app, Q4LcdImage::Header(words).Text(q4LcdHeader::strSerial, serial, 17));
}

loggerStruct DecodedMu(CMainApp *app, bool humidity)
{
    auto driver = std::make_shared<Cq4LcdMu>(app);
    const QList<quint16> words = humidity ? QList<quint16>{2000, 5000, 2100, 5100, 2200, 5200}
                                          : QList<quint16>{2000, 2100, 2200};
    Q4LcdMuImage::Load(driver.get(), humidity ? Q4LcdMuImage::HumidityHeader(words) : Q4LcdMuImage::Header(words));
    return Document(driver);
}

// The start clock of the q4Lcd documents: the logger's clock fields, from
// which the graph counts its keys.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), Qt::UTC);

// A q4Lcd document of 40 readings five minutes apart, 30.00 up by 0.10.
loggerStruct FiveMinuteQ4Lcd(CMainApp *app, const char *serial)
{
    QList<quint16> words;
    for (int i = 0; i < 40; ++i)
        words << quint16(3000 + 10 * i);
    return DecodedImage(
        app, Q4LcdImage::Header(words).U32LE(q4LcdHeader::interval, 300).Text(q4LcdHeader::strSerial, serial, 17));
}

// A q4LcdMu document of three samples 60 s apart: temperatures 20, 21, 22 (or
// the given ones) and, by sensor, humidity 50, 51, 52 %RH or light 30, 31, 32 Lux.
loggerStruct MuWithSensor(CMainApp *app, const QString &sensor, const QByteArray &serial,
                          const QList<double> &celsius = {20.0, 21.0, 22.0}, const QString &model = {})
{
    QList<quint16> words;
    for (int k = 0; k < celsius.size(); ++k) {
        // A model ending in "T1" keeps 14-bit readings.
        words << quint16(quint16(qint16(qRound(celsius.at(k) * 100))) & (model.endsWith(QLatin1String("T1")) ? 0x3FFF : 0xFFFF));
        if (sensor == QLatin1String("humidity"))
            words << quint16(5000 + 100 * k);
        else if (sensor == QLatin1String("light"))
            words << quint16(30 + k);
    }
    Bytes image = sensor == QLatin1String("humidity") ? Q4LcdMuImage::HumidityHeader(words)
                  : sensor == QLatin1String("light")  ? Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMu"), 0x29000040)
                                                      : Q4LcdMuImage::Header(words, model.isEmpty() ? QStringLiteral("q4LcdMu") : model);
    image.Text(181, serial, 10);
    if (!model.isEmpty())
        image.I16LE(74, -200).I16LE(76, 50);
    auto driver = std::make_shared<Cq4LcdMu>(app);
    Q4LcdMuImage::Load(driver.get(), image);
    return Document(driver);
}

void Send(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, mods);
    QApplication::sendEvent(widget, &event);
}

// A q4LcdMu data file of three readings under the test home, its serial and
// annotations "<serial>-0", "<serial>-1" ...
QString WriteMuFile(const QString &name, const QByteArray &serial, int annotations)
{
    Bytes image = Q4LcdMuImage::Header({2000, 2100, 2200});
    image.Text(181, serial, 10);
    Cq4LcdMu writer(nullptr);
    Q4LcdMuImage::Load(&writer, image);
    QList<graphAnnotation> list;
    for (int i = 0; i < annotations; ++i)
        list.append(graphAnnotation{QStringLiteral("%1-%2").arg(QLatin1String(serial)).arg(i),
                                    double(Q4LcdMuImage::Start().toSecsSinceEpoch() + i), 25.0});
    writer.SetAnnotations(list);
    const QString path = TestKit::Home() + QLatin1Char('/') + name;
    return writer.SaveLoggerFile(path) ? path : QString();
}

// The computer's zone as the C library and Qt read it.
void UseComputerZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

// A q4LcdMu data file under the test home: five temperatures, the third a
// spike of 35.00, from a start clock (the logger's wall clock) of start and
// the given interval, with the given annotations.
Bytes SpikeImage(const QDateTime &start, quint32 interval)
{
    const QList<quint16> words{2000, 2050, 3500, 2100, 2150};
    Bytes image = Q4LcdMuImage::Header(words);
    image.U32LE(12, interval)
        .Raw(48, Q4LcdMuImage::ClockBytes(start))
        .Raw(56, Q4LcdMuImage::ClockBytes(start.addSecs(qint64(interval) * (words.size() - 1))));
    return image;
}

QString WriteSpikeFile(const QString &name, const QDateTime &start, quint32 interval,
                       const QList<graphAnnotation> &annotations = {})
{
    Cq4LcdMu writer(nullptr);
    Q4LcdMuImage::Load(&writer, SpikeImage(start, interval));
    writer.SetAnnotations(annotations);
    const QString path = TestKit::Home() + QLatin1Char('/') + name;
    return writer.SaveLoggerFile(path) ? path : QString();
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Texts(const QList<graphAnnotation> &annotations)
{
    QStringList texts;
    for (const graphAnnotation &a : annotations)
        texts << a.text;
    return texts;
}

}  // namespace

class TestGraphInteraction : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    QByteArray m_tz = qgetenv("TZ");
    QCustomPlot *Graph() { return m_window->ui->m_widgetGraph; }
    CMainApp *App() { return m_window->m_mainApp; }
    QPoint PixelOf(const QDateTime &time, double value) { return GraphPixelOf(m_window.get(), time, value); }
    void Show(const QList<int> &selection) { ShowOnGraph(m_window.get(), selection); }
    void Click(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Send(Graph(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, mods);
        Send(Graph(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    }
    QCPItemText *Annotation() { return m_window->m_plot->m_annotations.value(0); }
    // The key of the highest reading the graph draws.
    double SpikeKey()
    {
        const QCPGraph *curve = m_window->m_plot->m_graph1;
        if (!curve || curve->data()->isEmpty())
            return 0;
        auto top = curve->data()->constBegin();
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            if (it->value > top->value)
                top = it;
        return top->key;
    }
    // A window on the computer's zone tz, with preferences naming zone, that
    // opened the data file at path and draws it alone.
    void OpenIn(const QByteArray &tz, const QString &zone, const QString &path)
    {
        m_window.reset();
        UseComputerZone(tz);
        Start();
        App()->m_settings.timeZone = zone;
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        m_window->Timer();
        Show({0});
    }
    // Readings an hour apart from start, the third a spike, drawn alone by a
    // window on the computer's zone tz with preferences naming zone: read from
    // a logger plugged in on volumes, else from a data file.
    bool OpenSpike(const QByteArray &tz, const QString &zone, const QDateTime &start, FakeVolumes *volumes)
    {
        if (!volumes) {
            const QString file = WriteSpikeFile(QStringLiteral("spike-hours.vxl"), start, 3600);
            if (file.isEmpty())
                return false;
            OpenIn(tz, zone, file);
            return App()->m_loggers.size() == 1;
        }
        m_window.reset();
        UseComputerZone(tz);
        Start();
        App()->m_settings.timeZone = zone;
        if (!PlugAlone(m_window.get(), volumes, QStringLiteral("q4LcdMu"), QStringLiteral("ABCD.VXL"),
                       SpikeImage(start, 3600)))
            return false;
        m_window->Timer();
        Show({0});
        return true;
    }
    void Start()
    {
        m_window = MakeWindow();
        App()->m_settings.showStatistics = false;
        App()->m_settings.showTitle = false;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // What the running window's 10 ms timer does between two user actions.
    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            m_window->Timer();
    }
    // Keys one by one ("\r" Return, "\x7f" Shift+Delete), the timer running
    // between them.
    void Type(const QString &text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\r'))
                QTest::keyClick(m_window.get(), Qt::Key_Return);
            else if (c == QLatin1Char('\x7f'))
                QTest::keyClick(m_window.get(), Qt::Key_Delete, Qt::ShiftModifier);
            else
                QTest::keyClick(m_window.get(), c.toLatin1());
            Tick();
        }
    }
    // Home folder "out" under the test home, empty.
    QString EmptyHome()
    {
        const QString home = TestKit::Home() + QStringLiteral("/out");
        QDir(home).removeRecursively();
        if (!QDir().mkpath(home))
            return QString();
        App()->m_settings.HomePath = home;
        App()->m_settings.subFolder = 0;
        return home;
    }
    // File > Save, and the annotations of the one file it wrote, read back.
    bool SaveAndReadBack(const QString &home, QList<graphAnnotation> *annotations)
    {
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        Cq4LcdMu reader(nullptr);
        if (saved.size() != 1 || !reader.LoadLoggerFile(home + QLatin1Char('/') + saved.first(), true))
            return false;
        *annotations = reader.Annotations();
        return true;
    }
    // "PEAK" typed as an annotation placed by Shift+click on the highest
    // reading: its key less the reading's; NaN where none was placed.
    double PeakOnSpike()
    {
        const double spike = SpikeKey();
        Click(QPoint(qRound(Graph()->xAxis->coordToPixel(spike)), qRound(Graph()->yAxis->coordToPixel(37.0))),
              Qt::ShiftModifier);
        if (!Annotation())
            return std::nan("");
        QTest::keyClicks(m_window.get(), QStringLiteral("PEAK"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        Tick();
        return Annotation()->position->key() - spike;
    }
    // Empty where "PEAK" stands placed from the highest reading, as it was
    // placed; else what step left of it.
    QString PeakMoved(const char *step, double placed)
    {
        const QCPItemText *item = Annotation();
        if (!item || item->text() != QLatin1String("PEAK"))
            return QStringLiteral("%1: no annotation").arg(QLatin1String(step));
        const double moved = item->position->key() - SpikeKey() - placed;
        return qAbs(moved) > 0.001 ? QStringLiteral("%1: %2 s from its reading").arg(QLatin1String(step)).arg(moved)
                                   : QString();
    }
    QMenu *OpenMenu()
    {
        m_window->on_contextMenuRequest(QPoint(200, 200));
        return m_window->findChild<QMenu *>(QStringLiteral("graphContextMenu"));
    }
    // The graph's context menu, its entry of that text chosen; false without it.
    bool TriggerMenuEntry(const QString &entry)
    {
        QMenu *menu = OpenMenu();
        if (!menu)
            return false;
        QAction *action = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == entry)
                action = a;
        if (action)
            action->trigger();
        menu->close();
        return action;
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        Start();
    }
    void cleanup()
    {
        m_window.reset();
        UseComputerZone(m_tz);
    }

    // Shift+click, typing, Return; then a drag; then an unconfirmed edit ended by
    // a click elsewhere, restored one tick later.
    void annotationPlacedTypedDraggedRestored()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0, 21.0}, "A1"));
        Show({0});
        const QPoint at = PixelOf(kStart.addSecs(60), 22.0);
        Click(at, Qt::ShiftModifier);
        QVERIFY(Annotation());
        QCOMPARE(Annotation()->text(), QStringLiteral(">--TEXT--<"));
        QVERIFY(m_window->m_annotationEditable);
        QVERIFY(!Graph()->interactions().testFlag(QCP::iRangeDrag));
        QTest::keyClicks(m_window.get(), QStringLiteral("abc"));
        QCOMPARE(Annotation()->text(), QStringLiteral("abc|"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(Annotation()->text(), QStringLiteral("abc"));
        QVERIFY(!m_window->m_annotationEditable);
        QVERIFY(m_window->m_annotationCopyRequest);
        m_window->Timer();

        // Drag: press on it, move with the button held, release.
        Graph()->replot();
        const QPoint on = Graph()->xAxis->coordToPixel(Annotation()->position->key()) > 0
                              ? QPoint(qRound(Graph()->xAxis->coordToPixel(Annotation()->position->key())),
                                       qRound(Graph()->yAxis->coordToPixel(Annotation()->position->value())))
                              : at;
        Click(on);
        QVERIFY(Annotation()->selected());
        // The release saw the selection before the click; the tick sees this one.
        QVERIFY(!m_window->m_annotationEditable);
        m_window->Timer();
        QVERIFY(m_window->m_annotationEditable);
        const QPoint to = PixelOf(kStart.addSecs(150), 24.0);
        Send(Graph(), QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
        Send(Graph(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QVERIFY(qAbs(Annotation()->position->key() - double(kStart.addSecs(150).toSecsSinceEpoch())) < 2);
        QVERIFY(qAbs(Annotation()->position->value() - 24.0) < 0.5);
        Send(Graph(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        m_window->Timer();

        // Still selected: type without Return, then click on empty graph.
        Graph()->replot();
        QVERIFY(Annotation()->selected());
        QTest::keyClick(m_window.get(), Qt::Key_Z);
        QCOMPARE(Annotation()->text(), QStringLiteral("abcz|"));
        Click(PixelOf(kStart.addSecs(10), 40.0));
        QVERIFY(!Annotation()->selected());
        // The release still saw the old selection; the tick restores.
        m_window->Timer();
        QCOMPARE(Annotation()->text(), QStringLiteral("abc"));
        QVERIFY(!m_window->m_annotationEditable);
        QVERIFY(Graph()->interactions().testFlag(QCP::iRangeDrag));
    }

    // A q4LcdMu document keeps its annotations: the tick after an edit copies
    // them into the driver, and the next drawing places them again.
    void q4LcdMuKeepsItsAnnotations()
    {
        // The logger's clock set in the computer's zone: the document keeps the
        // instant at which that zone shows the reading's time.
        const QString zone = QString::fromLatin1(qgetenv("TZ"));
        QVERIFY(QTimeZone(zone.toLatin1()).isValid());
        App()->m_settings.timeZone = zone;
        Append(m_window.get(), DecodedMu(App(), false));
        Show({0});
        const loggerStruct &logger = App()->m_loggers[0];
        const QDateTime t = logger.startTime.addSecs(60);
        const QPoint at(qRound(Graph()->xAxis->coordToPixel(double(t.toSecsSinceEpoch()))),
                        qRound(Graph()->yAxis->coordToPixel(40.0)));  // off the curve
        Click(at, Qt::ShiftModifier);
        QTest::keyClicks(m_window.get(), QStringLiteral("ok"));
        QTest::keyClick(m_window.get(), Qt::Key_Enter);
        m_window->Timer();
        const QList<graphAnnotation> kept = logger.m_driver->Annotations();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().text, QStringLiteral("ok"));
        const QDateTime keptAt(t.date(), t.time(), QTimeZone(zone.toLatin1()));
        QVERIFY2(qAbs(kept.first().x - double(keptAt.toSecsSinceEpoch())) < 5, qPrintable(QString::number(kept.first().x)));
        QCOMPARE(logger.m_q4LcdMu->m_annotationCount, 1);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        QCOMPARE(m_window->m_plot->m_annotations.size(), 1);
        QCOMPARE(m_window->m_plot->m_annotations.first()->text(), QStringLiteral("ok"));
        // A q4Lcd document has no store: nothing to keep.
        Append(m_window.get(), Decoded(App(), {20.0, 21.0}, "N1"));
        Show({1});
        Click(PixelOf(kStart.addSecs(30), 40.0), Qt::ShiftModifier);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        m_window->Timer();
        QVERIFY(App()->m_loggers[1].m_driver->Annotations().isEmpty());
    }

    // An annotation Shift+clicked on a spike on a computer in one zone, saved,
    // and the file opened on a computer in another zone with the same
    // preferences (the zone the logger's clock is set in): it stands where it
    // stood against the spike reading, also over a recording that crosses a
    // change of clocks in one of the zones only.
    void annotationStaysOnItsReadingInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("annotatedIn");
        QTest::addColumn<QByteArray>("openedIn");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("interval");
        const QDateTime afternoon(QDate(2025, 3, 9), QTime(13, 0), Qt::UTC);
        const QDateTime night(QDate(2025, 3, 9), QTime(0, 0), Qt::UTC);
        QTest::newRow("New York to Rome, preferences Rome")
            << QByteArray("America/New_York") << QByteArray("Europe/Rome") << QStringLiteral("Europe/Rome") << afternoon << 60;
        QTest::newRow("New York to Tokyo, preferences Rome")
            << QByteArray("America/New_York") << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << afternoon << 60;
        QTest::newRow("Rome to Lord_Howe, preferences New York")
            << QByteArray("Europe/Rome") << QByteArray("Australia/Lord_Howe") << QStringLiteral("America/New_York")
            << afternoon << 60;
        QTest::newRow("Lord_Howe to New York, preferences Lord_Howe")
            << QByteArray("Australia/Lord_Howe") << QByteArray("America/New_York") << QStringLiteral("Australia/Lord_Howe")
            << afternoon << 60;
        QTest::newRow("Tokyo to Rome, preferences Tokyo")
            << QByteArray("Asia/Tokyo") << QByteArray("Europe/Rome") << QStringLiteral("Asia/Tokyo") << afternoon << 60;
        QTest::newRow("New York to Tokyo across New York's spring change, preferences Rome")
            << QByteArray("America/New_York") << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << night << 3600;
        // A start clock in the hour Rome repeats and in the hour it skips.
        QTest::newRow("New York to Tokyo, started in Rome's repeated hour, preferences Rome")
            << QByteArray("America/New_York") << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome")
            << QDateTime(QDate(2025, 10, 26), QTime(2, 30), Qt::UTC) << 60;
        QTest::newRow("Tokyo to New York, started in Rome's skipped hour, preferences Rome")
            << QByteArray("Asia/Tokyo") << QByteArray("America/New_York") << QStringLiteral("Europe/Rome")
            << QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::UTC) << 60;
        QTest::newRow("Rome to Rome, preferences Rome")
            << QByteArray("Europe/Rome") << QByteArray("Europe/Rome") << QStringLiteral("Europe/Rome") << afternoon << 60;
        // Recordings across a change of offset of the zone the logger's clock
        // is set in, the spike reading after it: saved in one computer zone,
        // opened in another.
        QTest::newRow("New York to Tokyo across Rome's spring change, preferences Rome")
            << QByteArray("America/New_York") << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome")
            << QDateTime(QDate(2025, 3, 30), QTime(0, 0), Qt::UTC) << 3600;
        QTest::newRow("Tokyo to New York across New York's spring change, preferences New York")
            << QByteArray("Asia/Tokyo") << QByteArray("America/New_York") << QStringLiteral("America/New_York")
            << night << 3600;
        QTest::newRow("Lord_Howe to Rome across Lord_Howe's autumn change, preferences Lord_Howe")
            << QByteArray("Australia/Lord_Howe") << QByteArray("Europe/Rome") << QStringLiteral("Australia/Lord_Howe")
            << QDateTime(QDate(2025, 4, 6), QTime(1, 0), Qt::UTC) << 1800;
    }
    void annotationStaysOnItsReadingInEveryZone()
    {
        QFETCH(QByteArray, annotatedIn);
        QFETCH(QByteArray, openedIn);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, start);
        QFETCH(int, interval);
        const QString file = WriteSpikeFile(QStringLiteral("spike.vxl"), start, quint32(interval));
        QVERIFY(!file.isEmpty());

        OpenIn(annotatedIn, preferences, file);
        const double spike = SpikeKey();
        QVERIFY(spike > 0);
        Click(QPoint(qRound(Graph()->xAxis->coordToPixel(spike)), qRound(Graph()->yAxis->coordToPixel(37.0))),
              Qt::ShiftModifier);
        QVERIFY(Annotation());
        QTest::keyClicks(m_window.get(), QStringLiteral("PEAK"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        m_window->Timer();
        const double placed = Annotation()->position->key() - spike;
        QVERIFY2(qAbs(placed) < interval / 4.0, qPrintable(QString::number(placed)));
        const QString home = EmptyHome();
        QList<graphAnnotation> saved;
        QVERIFY(SaveAndReadBack(home, &saved));
        QCOMPARE(Texts(saved), QStringList{QStringLiteral("PEAK")});
        const QString savedFile = home + QLatin1Char('/') + QDir(home).entryList({QStringLiteral("*.vxl")}).first();

        OpenIn(openedIn, preferences, savedFile);
        QCOMPARE(m_window->m_plot->m_annotations.size(), 1);
        QCOMPARE(Annotation()->text(), QStringLiteral("PEAK"));
        const double moved = Annotation()->position->key() - SpikeKey() - placed;
        QVERIFY2(qAbs(moved) < 0.001, qPrintable(QStringLiteral("%1 s from where it was placed").arg(moved)));
    }

    // An annotation stays on its reading when the graph is cut to the readings
    // it shows and when the cut is undone, also where the zone the logger's
    // clock is set in changes its offset between the recording's first reading
    // and the cut's; saved with the cut, it names that reading again when the
    // file is opened in another computer zone.
    void annotationStaysOnItsReadingThroughACut_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("whileCut");
        const QDateTime rome(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC);
        QTest::newRow("Rome computer, no zone named, Rome's spring change")
            << QByteArray("Europe/Rome") << QString() << rome << false << false;
        QTest::newRow("a logger plugged in, Rome computer, no zone named")
            << QByteArray("Europe/Rome") << QString() << rome << true << false;
        QTest::newRow("a logger plugged in, Tokyo computer, Rome logger")
            << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << rome << true << false;
        QTest::newRow("Tokyo computer, Rome logger, Rome's spring change")
            << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << rome << false << false;
        QTest::newRow("Rome computer, New York logger, New York's spring change")
            << QByteArray("Europe/Rome") << QStringLiteral("America/New_York")
            << QDateTime(QDate(2025, 3, 9), QTime(1, 0), Qt::UTC) << false << false;
        QTest::newRow("Rome computer, Lord Howe logger, Lord Howe's autumn change")
            << QByteArray("Europe/Rome") << QStringLiteral("Australia/Lord_Howe")
            << QDateTime(QDate(2025, 4, 6), QTime(0, 30), Qt::UTC) << false << false;
        QTest::newRow("placed while cut, Rome computer, no zone named")
            << QByteArray("Europe/Rome") << QString() << rome << false << true;
        QTest::newRow("placed while cut, Rome computer, Lord Howe logger")
            << QByteArray("Europe/Rome") << QStringLiteral("Australia/Lord_Howe")
            << QDateTime(QDate(2025, 4, 6), QTime(0, 30), Qt::UTC) << false << true;
        QTest::newRow("placed while cut, a logger plugged in, Tokyo computer, Rome logger")
            << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << rome << true << true;
    }
    void annotationStaysOnItsReadingThroughACut()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, start);
        QFETCH(bool, plugged);
        QFETCH(bool, whileCut);
        // Readings an hour apart, the spike (the third) after the change.
        FakeVolumes volumes;
        QVERIFY(OpenSpike(computer, preferences, start, plugged ? &volumes : nullptr));
        const double spike = SpikeKey();
        QCOMPARE(spike, double(start.addSecs(2 * 3600).toSecsSinceEpoch()));
        double placed = whileCut ? 0 : PeakOnSpike();
        QVERIFY2(qAbs(placed) < 900, qPrintable(QString::number(placed)));
        QStringList moved;
        const auto check = [&](const char *step) { moved << PeakMoved(step, placed); };

        // The graph shows the spike and the two readings after it, and is cut
        // to them; then the cut is undone.
        Graph()->xAxis->setRange(spike - 60, spike + 2 * 3600 + 60);
        QVERIFY(TriggerMenuEntry(QStringLiteral("Set Graph's range to Data")));
        Tick(2);
        QVERIFY(App()->m_loggers.at(0).rangeToData);
        QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(2 * 3600));
        if (whileCut) {
            // The cut's graph starts at the spike and shows the readings
            // from 21 °C: the view is widened so that the click above the
            // spike lands inside the graph.
            Graph()->xAxis->setRange(SpikeKey() - 1800, SpikeKey() + 3 * 3600);
            Graph()->yAxis->setRange(15, 40);
            Graph()->replot();
            placed = PeakOnSpike();
            QVERIFY2(qAbs(placed) < 900, qPrintable(QString::number(placed)));
        }
        check("cut");
        const QString cutFile = TestKit::Home() + QStringLiteral("/saved-cut.vxl");
        const QString wholeFile = TestKit::Home() + QStringLiteral("/saved-whole.vxl");
        const auto saveAs = [&](const QString &copy) {
            const QString home = EmptyHome();
            QList<graphAnnotation> saved;
            QFile::remove(copy);
            return SaveAndReadBack(home, &saved)
                   && QFile::copy(home + QLatin1Char('/') + QDir(home).entryList({QStringLiteral("*.vxl")}).first(),
                                  copy);
        };
        QVERIFY(saveAs(cutFile));
        QVERIFY(TriggerMenuEntry(QStringLiteral("Set Graph's range to Data")));
        Tick(2);
        QVERIFY(!App()->m_loggers.at(0).rangeToData);
        check("cut undone");
        QVERIFY(saveAs(wholeFile));

        // The files saved with the cut and whole, opened again: on a computer
        // in New York where the preferences name the logger's zone, else on
        // this one.
        OpenIn(preferences.isEmpty() ? computer : QByteArray("America/New_York"), preferences, cutFile);
        check("saved with the cut, opened again");
        OpenIn(preferences.isEmpty() ? computer : QByteArray("America/New_York"), preferences, wholeFile);
        check("saved whole, opened again");
        moved.removeAll(QString());
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String(" | "))));
    }

    // A q4LcdMu file with a stored range, written as earlier versions wrote
    // it: the annotation's key is the instant the computer's clock showed the
    // spike's time at, counted on evenly from the recording's first reading.
    // Opened where the range starts after the change of offset, the
    // annotation stands on the spike.
    void annotationOfAnEarlierFileWithAStoredRange()
    {
        m_window.reset();
        UseComputerZone(QByteArray("Europe/Rome"));
        // 01:00 .. 05:00 on the night Rome's clocks go forward, the spike at
        // 03:00; the stored range holds readings 2 to 4.
        const QDateTime start(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC);
        const QDateTime first(start.date(), start.time(), QTimeZone("Europe/Rome"));
        const QList<quint16> words{2000, 2050, 3500, 2100, 2150};
        Bytes image = Q4LcdMuImage::Header(words);
        image.U32LE(12, 3600)
            .U32LE(248, 1)
            .U16LE(282, 2)
            .U16LE(284, 4)
            .Raw(48, Q4LcdMuImage::ClockBytes(start))
            .Raw(56, Q4LcdMuImage::ClockBytes(start.addSecs(4 * 3600)));
        Cq4LcdMu writer(nullptr);
        Q4LcdMuImage::Load(&writer, image);
        writer.SetAnnotations({{QStringLiteral("PEAK"), double(first.toSecsSinceEpoch() + 2 * 3600), 36.0}});
        const QString file = TestKit::Home() + QStringLiteral("/earlier.vxl");
        QVERIFY(writer.SaveLoggerFile(file));

        OpenIn(QByteArray("Europe/Rome"), QString(), file);
        QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(2 * 3600));
        QCOMPARE(SpikeKey(), double(start.addSecs(2 * 3600).toSecsSinceEpoch()));
        QVERIFY(Annotation());
        QCOMPARE(Annotation()->position->key(), SpikeKey());
    }

    // An annotation stays on its reading when a reassessment range that starts
    // after the change of offset is chosen and "Save and Update Data" pressed,
    // and in the file that saved, opened again.
    void annotationStaysOnItsReadingThroughAReassessment_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<bool>("plugged");
        const QDateTime berlin(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC);
        QTest::newRow("Berlin computer, no zone named") << QByteArray("Europe/Berlin") << QString() << berlin << false;
        QTest::newRow("Lord Howe computer, Berlin logger")
            << QByteArray("Australia/Lord_Howe") << QStringLiteral("Europe/Berlin") << berlin << false;
        QTest::newRow("Berlin computer, Lord Howe logger")
            << QByteArray("Europe/Berlin") << QStringLiteral("Australia/Lord_Howe")
            << QDateTime(QDate(2024, 4, 7), QTime(0, 30), Qt::UTC) << false;
        QTest::newRow("a logger plugged in, Berlin computer, no zone named")
            << QByteArray("Europe/Berlin") << QString() << berlin << true;
        QTest::newRow("a logger plugged in, Lord Howe computer, Berlin logger")
            << QByteArray("Australia/Lord_Howe") << QStringLiteral("Europe/Berlin") << berlin << true;
    }
    void annotationStaysOnItsReadingThroughAReassessment()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, start);
        QFETCH(bool, plugged);
        FakeVolumes volumes;
        QVERIFY(OpenSpike(computer, preferences, start, plugged ? &volumes : nullptr));
        const double placed = PeakOnSpike();
        QVERIFY2(qAbs(placed) < 900, qPrintable(QString::number(placed)));
        QStringList moved;
        const auto check = [&](const char *step) { moved << PeakMoved(step, placed); };

        // The range: the spike (the third reading) to the last.
        const QString home = EmptyHome();
        Ui::MainWindow *form = m_window->ui;
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(start.addSecs(2 * 3600));
        form->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_checkBoxReassessmentStop_clicked();
        form->m_dateTimeEditReassessmentStop->setDateTime(start.addSecs(4 * 3600));
        TestKit::Prompts().Clear();
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        Tick(2);
        Show({0});
        QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(2 * 3600));
        check("range applied");
        const QStringList saved = QDir(home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        OpenIn(preferences.isEmpty() ? computer : QByteArray("America/New_York"), preferences,
               home + QLatin1Char('/') + saved.first());
        QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(2 * 3600));
        check("opened again");
        moved.removeAll(QString());
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String(" | "))));
    }

    // An annotation placed on a reading of the whole recording stays on it
    // when the trip holding that reading is shown, and back again, also where
    // the zone the logger's clock is set in changes its offset between the
    // recording's first reading and the trip's, or inside the trip; also when
    // the trip's graph is cut and the cut undone, and in the trip saved alone
    // (with its cut; whole, then once more) and opened again.
    void annotationStaysOnItsReadingInATrip_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QDateTime>("start");
        // From 00:00 the change falls before the second trip; from 23:00 the
        // day before, inside it (between its first reading and the spike).
        const QDateTime midnight(QDate(2025, 3, 30), QTime(0, 0), Qt::UTC);
        const QDateTime evening(QDate(2025, 3, 29), QTime(23, 0), Qt::UTC);
        for (bool plugged : {false, true}) {
            const char *from = plugged ? "plugged" : "file";
            QTest::addRow("Rome computer, no zone named, %s", from)
                << QByteArray("Europe/Rome") << QString() << plugged << midnight;
            QTest::addRow("Tokyo computer, Rome logger, %s", from)
                << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << plugged << midnight;
            QTest::addRow("Rome computer, no zone named, change inside the trip, %s", from)
                << QByteArray("Europe/Rome") << QString() << plugged << evening;
            QTest::addRow("Tokyo computer, Rome logger, change inside the trip, %s", from)
                << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << plugged << evening;
        }
    }
    void annotationStaysOnItsReadingInATrip()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(bool, plugged);
        QFETCH(QDateTime, start);
        // Six readings an hour apart on the night Rome's clocks go forward;
        // trips on readings 0..1 and 3..5, the spike (the fifth) in the second.
        const QList<int> hundredths{2000, 2050, 2100, 2150, 3500, 2200};
        QList<quint16> words;
        for (int i = 0; i < hundredths.size(); ++i)
            words << quint16(hundredths.at(i) | (i == 2 ? 0 : 0x8000));
        Bytes image = Q4LcdMuImage::Header(words);
        image.U32LE(12, 3600)
            .U32LE(248, 1u << 5)
            .Raw(48, Q4LcdMuImage::ClockBytes(start))
            .Raw(56, Q4LcdMuImage::ClockBytes(start.addSecs(5 * 3600)));
        Cq4LcdMu writer(nullptr);
        Q4LcdMuImage::Load(&writer, image);
        const QString file = TestKit::Home() + QStringLiteral("/trips.vxl");
        QVERIFY(writer.SaveLoggerFile(file));

        m_window.reset();
        UseComputerZone(computer);
        Start();
        App()->m_settings.timeZone = preferences;
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        if (plugged)
            QVERIFY(PlugAlone(m_window.get(), &volumes, QStringLiteral("q4LcdMu"), QStringLiteral("ABCD.VXL"), image));
        else
            m_window->LoadFile({file});
        QCOMPARE(App()->m_loggers.size(), 1);
        m_window->Timer();
        Show({0});
        QTreeWidgetItem *item = m_window->ui->m_treeWidgetLogger->topLevelItem(0);
        QVERIFY(item);
        QCOMPARE(item->childCount(), 2);
        const double spike = SpikeKey();
        QCOMPARE(spike, double(start.addSecs(4 * 3600).toSecsSinceEpoch()));
        const double placed = PeakOnSpike();
        QVERIFY2(qAbs(placed) < 900, qPrintable(QString::number(placed)));
        QStringList moved;
        const auto show = [&](int trip, const char *step) {
            QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
            tree->topLevelItem(0)->setExpanded(true);
            tree->clearSelection();
            tree->setCurrentItem(trip < 0 ? tree->topLevelItem(0) : tree->topLevelItem(0)->child(trip));
            Tick(2);
            Show({0});
            if (App()->m_currentChild != trip)
                moved << QStringLiteral("%1: not shown").arg(QLatin1String(step));
            else
                moved << PeakMoved(step, placed);
        };
        show(1, "second trip");
        // The trip's graph cut to the spike and the reading after it, and back.
        const double shownSpike = SpikeKey();
        Graph()->xAxis->setRange(shownSpike - 60, shownSpike + 3600 + 60);
        QVERIFY(TriggerMenuEntry(QStringLiteral("Set Graph's range to Data")));
        Tick(2);
        QVERIFY(App()->m_loggers.at(0).rangeToData);
        QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(4 * 3600));
        moved << PeakMoved("second trip cut", placed);
        {
            const QString home = EmptyHome();
            QList<graphAnnotation> saved;
            QVERIFY(SaveAndReadBack(home, &saved));
            const QString cutFile = TestKit::Home() + QStringLiteral("/trip-cut.vxl");
            QFile::remove(cutFile);
            QVERIFY(QFile::copy(home + QLatin1Char('/') + QDir(home).entryList({QStringLiteral("*.vxl")}).first(),
                                cutFile));
            std::unique_ptr<MainWindow> kept = std::move(m_window);
            for (const QByteArray &zone : {computer, QByteArray("America/New_York")}) {
                if (preferences.isEmpty() && zone != computer)
                    continue;
                OpenIn(zone, preferences, cutFile);
                moved << PeakMoved(qPrintable(QStringLiteral("the trip saved with its cut, opened in ")
                                              + QString::fromLatin1(zone)),
                                   placed);
            }
            m_window = std::move(kept);
            UseComputerZone(computer);
        }
        QVERIFY(TriggerMenuEntry(QStringLiteral("Set Graph's range to Data")));
        Tick(2);
        moved << PeakMoved("second trip cut undone", placed);
        show(-1, "whole recording again");
        // The second trip saved alone and opened again: on this computer,
        // and on one in New York where the preferences name the logger's zone.
        show(1, "second trip again");
        const QString home = EmptyHome();
        QList<graphAnnotation> saved;
        QVERIFY(SaveAndReadBack(home, &saved));
        QCOMPARE(Texts(saved), QStringList{QStringLiteral("PEAK")});
        const QString savedFile = TestKit::Home() + QStringLiteral("/trip-alone.vxl");
        QFile::remove(savedFile);
        QVERIFY(QFile::copy(home + QLatin1Char('/') + QDir(home).entryList({QStringLiteral("*.vxl")}).first(),
                            savedFile));
        for (const QByteArray &zone : {computer, QByteArray("America/New_York")}) {
            if (preferences.isEmpty() && zone != computer)
                continue;
            OpenIn(zone, preferences, savedFile);
            QCOMPARE(App()->m_loggers.at(0).startTime, start.addSecs(3 * 3600));
            show(-1, qPrintable(QStringLiteral("the trip saved alone, opened in ") + QString::fromLatin1(zone)));
            // Saved once more and opened again.
            const QString again = EmptyHome();
            QVERIFY(SaveAndReadBack(again, &saved));
            OpenIn(zone, preferences, again + QLatin1Char('/') + QDir(again).entryList({QStringLiteral("*.vxl")}).first());
            show(-1, qPrintable(QStringLiteral("the trip saved again, opened in ") + QString::fromLatin1(zone)));
        }
        moved.removeAll(QString());
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1String(" | "))));
    }

    // A file's annotations opened and given back to the document (a click on
    // the graph ends any editing and copies them) are saved as they were read,
    // byte for byte, whichever zones the computer and the preferences name;
    // each one stands at the reading its kept key names (the instant at which
    // the preferences' zone shows that reading's time), in every zone of the
    // computer.
    void annotatedFileSavedAsItWasRead_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::newRow("Berlin, preferences Berlin") << QByteArray("Europe/Berlin") << QStringLiteral("Europe/Berlin");
        QTest::newRow("New York, preferences Rome") << QByteArray("America/New_York") << QStringLiteral("Europe/Rome");
        QTest::newRow("Lord_Howe, preferences Tokyo") << QByteArray("Australia/Lord_Howe") << QStringLiteral("Asia/Tokyo");
    }
    void annotatedFileSavedAsItWasRead()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        const QDateTime start(QDate(2025, 3, 9), QTime(13, 0), Qt::UTC);
        const double first = double(start.toSecsSinceEpoch());
        const double kept = double(QDateTime(start.date(), start.time(), QTimeZone(preferences.toLatin1())).toSecsSinceEpoch());
        const QString file = WriteSpikeFile(QStringLiteral("annotated.vxl"), start, 60,
                                            {{QStringLiteral("a"), kept + 120.0, 37.0},
                                             {QStringLiteral("b"), kept + 93.371, 25.5}});
        QVERIFY(!file.isEmpty());
        OpenIn(computer, preferences, file);
        QCOMPARE(m_window->m_plot->m_annotations.size(), 2);
        // "a" on the spike, the third reading; "b" between the second and third.
        QCOMPARE(SpikeKey(), first + 120.0);
        QCOMPARE(m_window->m_plot->m_annotations.at(0)->position->key(), first + 120.0);
        QCOMPARE(m_window->m_plot->m_annotations.at(1)->position->key(), first + 93.371);
        // Saved once as read, then again after the click gave the graph's
        // annotations back to the document.
        QByteArray saves[2];
        for (QByteArray &bytes : saves) {
            const QString home = EmptyHome();
            QList<graphAnnotation> saved;
            QVERIFY(SaveAndReadBack(home, &saved));
            QCOMPARE(Texts(saved), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
            bytes = Contents(home + QLatin1Char('/') + QDir(home).entryList({QStringLiteral("*.vxl")}).first());
            Click(PixelOf(QDateTime::fromSecsSinceEpoch(qint64(SpikeKey()) + 30), 15.0));
            Tick(2);
        }
        QVERIFY(m_window->m_annotationCopyRequest == false);
        QCOMPARE(saves[1].size(), saves[0].size());
        QCOMPARE(saves[1], saves[0]);
    }

    // A q4LcdMu data file keeps 31 annotations: the 32nd is not placed, a message
    // says why, and the 31 come back from the saved file.
    void q4LcdMuTakesNoMoreAnnotationsThanItsFileKeeps_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("none stored, 32 placed") << 0;
        QTest::newRow("30 stored, 2 placed") << 30;
    }
    void q4LcdMuTakesNoMoreAnnotationsThanItsFileKeeps()
    {
        QFETCH(int, stored);
        const QString home = TestKit::Home() + QStringLiteral("/annotations");
        QDir(home).removeRecursively();
        QVERIFY(QDir().mkpath(home));
        App()->m_settings.HomePath = home;
        App()->m_settings.subFolder = 0;
        Cq4LcdMu writer(nullptr);
        Q4LcdMuImage::Load(&writer, Q4LcdMuImage::Header({2000, 2100, 2200}));
        QList<graphAnnotation> before;
        for (int i = 0; i < stored; ++i)
            before.append(graphAnnotation{QStringLiteral("s%1").arg(i), double(kStart.toSecsSinceEpoch() + i), 25.0});
        writer.SetAnnotations(before);
        QVERIFY(writer.SaveLoggerFile(TestKit::Home() + QStringLiteral("/stored.vxl")));
        m_window->LoadFile({TestKit::Home() + QStringLiteral("/stored.vxl")});
        QCOMPARE(App()->m_loggers.size(), 1);
        m_window->Timer();
        Show({0});
        QCOMPARE(m_window->m_plot->m_annotations.size(), stored);
        const QDateTime start = App()->m_loggers[0].startTime;
        for (int i = stored; i < 32; ++i) {
            Click(PixelOf(start.addSecs(2 * i), 40.0), Qt::ShiftModifier);
            QTest::keyClicks(m_window.get(), QStringLiteral("p%1").arg(i));
            QTest::keyClick(m_window.get(), Qt::Key_Return);
            m_window->Timer();
        }
        QCOMPARE(m_window->m_plot->m_annotations.size(), 31);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{QStringLiteral("A data file keeps at most 31 annotations.")});
        const loggerStruct &logger = App()->m_loggers[0];
        QCOMPARE(logger.m_driver->Annotations().size(), 31);

        m_window->Timer();
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(home).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        m_window->LoadFile({home + QLatin1Char('/') + saved.first()});
        QCOMPARE(App()->m_loggers.size(), 2);
        const QList<graphAnnotation> back = App()->m_loggers[1].m_driver->Annotations();
        QCOMPARE(back.size(), 31);
        QCOMPARE(back.last().text, QStringLiteral("p30"));
    }

    // Two q4LcdMu documents on one graph: the graph shows neither one's stored
    // annotations, so nothing done on it reaches either record; the current one
    // is saved with its own.
    void twoDocumentsOnTheGraphKeepTheirAnnotations_data()
    {
        QTest::addColumn<int>("storedB");
        QTest::addColumn<bool>("place");
        QTest::addColumn<QString>("keys");
        QTest::newRow("plain click") << 3 << false << QString();
        QTest::newRow("plain click, keys") << 3 << false << QStringLiteral("xy");
        QTest::newRow("Shift+click, typed, Return") << 3 << true << QStringLiteral("new\r");
        QTest::newRow("Shift+click, typed") << 3 << true << QStringLiteral("new");
        QTest::newRow("Shift+click on a full document") << 31 << true << QStringLiteral("new\r");
    }
    void twoDocumentsOnTheGraphKeepTheirAnnotations()
    {
        QFETCH(int, storedB);
        QFETCH(bool, place);
        QFETCH(QString, keys);
        const QString home = EmptyHome();
        const QString a = WriteMuFile(QStringLiteral("a.vxl"), "XJ9A0001", 5);
        const QString b = WriteMuFile(QStringLiteral("b.vxl"), "XJ9A0002", storedB);
        QVERIFY(!home.isEmpty() && !a.isEmpty() && !b.isEmpty());
        m_window->LoadFile({a});
        m_window->LoadFile({b});
        Tick(5);
        QCOMPARE(App()->m_loggers.size(), 2);
        const QList<QStringList> before{Texts(App()->m_loggers[0].m_driver->Annotations()),
                                        Texts(App()->m_loggers[1].m_driver->Annotations())};
        QCOMPARE(before[0].size(), 5);
        QCOMPARE(before[1].size(), storedB);
        m_window->ui->m_treeWidgetLogger->selectAll();
        Tick(5);
        QCOMPARE(App()->m_selectedLoggers.size(), 2);
        QVERIFY(m_window->m_plot);
        const int current = App()->m_currentLogger;
        QVERIFY(current == 0 || current == 1);

        const QDateTime start = App()->m_loggers[current].startTime;
        QTest::mouseClick(Graph(), Qt::LeftButton, place ? Qt::ShiftModifier : Qt::NoModifier,
                          PixelOf(start.addSecs(30), 40.0));
        Tick();
        Type(keys);
        Tick(2);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(Texts(App()->m_loggers[0].m_driver->Annotations()), before[0]);
        QCOMPARE(Texts(App()->m_loggers[1].m_driver->Annotations()), before[1]);

        QList<graphAnnotation> saved;
        QVERIFY(SaveAndReadBack(home, &saved));
        QCOMPARE(Texts(saved), before[current]);
    }

    // Text still being typed is not the annotation's yet: a Save meanwhile keeps
    // the text from before the typing, and the caret mark never reaches the file.
    // A change confirmed by a key reaches it.
    void typedAnnotationsThenSave_data()
    {
        // Steps after "note0" and "note1" were placed and confirmed: "@k" a click
        // on annotation k, "+" a Shift+click on an empty place, else keys.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        const QString placeholder = QStringLiteral(">--TEXT--<");
        QTest::newRow("new annotation typed") << QStringList{"+", "draft"}
                                               << QStringList{"note0", "note1", placeholder};
        QTest::newRow("confirmed one typed again") << QStringList{"@0", "draft"} << QStringList{"note0", "note1"};
        QTest::newRow("confirmed one typed again, Return") << QStringList{"@0", "x\r"}
                                                            << QStringList{"note0x", "note1"};
        QTest::newRow("confirmed one removed") << QStringList{"@0", "\x7f"} << QStringList{"note1"};
        QTest::newRow("another clicked while typing") << QStringList{"@0", "draft", "@1"}
                                                       << QStringList{"note0", "note1"};
        QTest::newRow("another clicked while typing, typed there")
            << QStringList{"@0", "draft", "@1", "y"} << QStringList{"note0", "note1"};
        QTest::newRow("another placed while typing") << QStringList{"@0", "draft", "+"}
                                                      << QStringList{"note0", "note1", placeholder};
    }
    void typedAnnotationsThenSave()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        const QString home = EmptyHome();
        const QString file = WriteMuFile(QStringLiteral("c.vxl"), "XJ9A0003", 0);
        QVERIFY(!home.isEmpty() && !file.isEmpty());
        m_window->LoadFile({file});
        Tick(5);
        Show({0});
        const QDateTime start = App()->m_loggers[0].startTime;
        auto click = [this](QPoint at, Qt::KeyboardModifiers mods) {
            QTest::mouseClick(Graph(), Qt::LeftButton, mods, at);
            Tick();
        };
        for (int n = 0; n < 2; ++n) {
            click(PixelOf(start.addSecs(20 + 20 * n), 40.0), Qt::ShiftModifier);
            Type(QStringLiteral("note%1\r").arg(n));
        }
        QCOMPARE(Texts(App()->m_loggers[0].m_driver->Annotations()), (QStringList{"note0", "note1"}));
        for (const QString &step : steps) {
            if (step == QLatin1String("+")) {
                click(PixelOf(start.addSecs(60), 40.0), Qt::ShiftModifier);
            } else if (step.startsWith(QLatin1Char('@'))) {
                Graph()->replot();
                const QCPItemText *item = m_window->m_plot->m_annotations.at(step.mid(1).toInt());
                click(QPoint(qRound(Graph()->xAxis->coordToPixel(item->position->key())),
                             qRound(Graph()->yAxis->coordToPixel(item->position->value()))),
                      Qt::NoModifier);
                QVERIFY(item->selected());
            } else {
                Type(step);
            }
        }

        QList<graphAnnotation> saved;
        QVERIFY(SaveAndReadBack(home, &saved));
        QCOMPARE(Texts(saved), expected);
        // A typing that another click ended leaves no caret on the graph.
        for (const QCPItemText *item : std::as_const(m_window->m_plot->m_annotations))
            QVERIFY(item->selected() || !item->text().contains(QLatin1Char('|')));
    }

    void shiftClickWithoutGraphDoesNothing()
    {
        Click(QPoint(300, 200), Qt::ShiftModifier);
        QVERIFY(!m_window->m_plot);
        QCOMPARE(Graph()->itemCount(), 0);
    }

    void wheelOnSelectedXAxisZoomsTimeOnly()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0, 21.0}, "W1"));
        Show({0});
        Graph()->xAxis->setSelectedParts(QCPAxis::spAxis);
        const QCPRange x = Graph()->xAxis->range();
        const QCPRange y = Graph()->yAxis->range();
        const QPoint at = PixelOf(kStart.addSecs(90), 22.0);
        QWheelEvent wheel(QPointF(at), Graph()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Graph(), &wheel);
        QVERIFY(Graph()->xAxis->range().size() < x.size());
        QCOMPARE(Graph()->yAxis->range().lower, y.lower);
        QCOMPARE(Graph()->yAxis->range().upper, y.upper);
    }

    // The mouse over a record whose reading is not a number, and the cursor
    // after what it followed changed: the wheel, the readings decoded again
    // with a NaN under it, the selection emptied, another logger drawn. The
    // cursor's tracer is shown only on a graph of the plot at a finite point,
    // else hidden; no replot draws it at a position made of NaN, and the
    // plotting library never finds it following a graph that left the plot.
    void cursorOverReadingsThatAreNoNumbers_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("shown");
        QTest::newRow("mouse on the NaN reading") << "NaN" << false;
        QTest::newRow("mouse between a reading and the NaN one") << "between" << false;
        QTest::newRow("mouse on a reading") << "reading" << true;
        QTest::newRow("wheel over the NaN reading") << "wheel" << false;
        QTest::newRow("readings decoded again with NaN under the cursor, then Reset Zoom") << "readings" << false;
        QTest::newRow("selection emptied, then Reset Zoom") << "emptied" << false;
        QTest::newRow("another logger drawn") << "another" << false;
    }
    void cursorOverReadingsThatAreNoNumbers()
    {
        QFETCH(QString, way);
        QFETCH(bool, shown);
        QStringList complaints;
        static QStringList *sink = nullptr;
        sink = &complaints;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) {
                if (sink && text.contains(QLatin1String("QCPItemTracer")))
                    *sink << text;
            });
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0, 21.0}, "N1"));
        Append(m_window.get(), Decoded(App(), {5.0, 6.0, 7.0, 8.0}, "N2"));
        loggerStruct &logger = App()->m_loggers[0];
        const QList<double> times = logger.dataX.value(0);
        QVERIFY(times.size() == 4);
        logger.dataY[0][1] = qQNaN();
        Show({0});
        const auto time = [&times](int record, double part) {
            return QDateTime::fromSecsSinceEpoch(qint64(times.at(record) + part * (times.at(1) - times.at(0))));
        };
        QPoint at = PixelOf(time(1, 0), 21.0);
        if (way == QLatin1String("between"))
            at = PixelOf(time(0, 0.3), 20.0);
        else if (way != QLatin1String("NaN") && way != QLatin1String("wheel"))
            at = PixelOf(time(2, 0.5), 21.5);
        Send(Graph(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        if (way == QLatin1String("wheel")) {
            QWheelEvent wheel(QPointF(at), Graph()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Graph(), &wheel);
        } else if (way == QLatin1String("readings")) {
            App()->m_loggers[0].dataY[0][2] = qQNaN();
            m_window->on_resetZoom();
        } else if (way == QLatin1String("emptied")) {
            App()->m_selectedLoggers.clear();
            m_window->on_resetZoom();
        } else if (way == QLatin1String("another")) {
            Show({1});
        }
        Graph()->replot();
        qInstallMessageHandler(previous);
        sink = nullptr;
        bool visible = false;
        for (int i = 0; i < Graph()->itemCount(); ++i) {
            auto *tracer = qobject_cast<QCPItemTracer *>(Graph()->item(i));
            if (!tracer || !tracer->visible())
                continue;
            visible = true;
            QVERIFY(tracer->graph() && Graph()->hasPlottable(tracer->graph()));
            QVERIFY(std::isfinite(tracer->position->key()) && std::isfinite(tracer->position->value()));
        }
        QCOMPARE(visible, shown);
        QCOMPARE(complaints, QStringList());
    }

    // The cursor over a second curve reads in that curve's unit, whatever the
    // language of the curve names: humidity in %R.H., light in Lux, neither
    // counted as a temperature in deltaT.
    void cursorReadsInTheUnitOfItsCurve_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("language");  // 3: English, no catalogue
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("two");  // with a temperature logger beside it
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("last");  // end of the text
        QTest::newRow("humidity, English") << "humidity" << 3 << true << false << "" << "51.00%R.H.";
        QTest::newRow("humidity, German") << "humidity" << 2 << true << false << "" << "51.00%R.H.";
        QTest::newRow("humidity, Japanese, °F") << "humidity" << 9 << false << false << "" << "51.00%R.H.";
        QTest::newRow("light") << "light" << 3 << true << false << "" << "31.00Lux";
        QTest::newRow("light, °F") << "light" << 3 << false << false << "" << "31.00Lux";
        QTest::newRow("two loggers, humidity, English")
            << "humidity" << 3 << true << true << "21.00°C 51.00%R.H." << "deltaT: 5.00°C deltaH: 0.00%R.H.";
        QTest::newRow("two loggers, humidity, German")
            << "humidity" << 2 << true << true << "21.00°C 51.00%R.H." << "deltaT: 5.00°C deltaH: 0.00%R.H.";
        QTest::newRow("two loggers, humidity, Chinese, °F")
            << "humidity" << 0 << false << true << "69.80°F 51.00%R.H." << "deltaT: 9.00°F deltaH: 0.00%R.H.";
        QTest::newRow("two loggers, light") << "light" << 3 << true << true << "21.00°C 31.00Lux" << "deltaT: 5.00°C";
    }
    void cursorReadsInTheUnitOfItsCurve()
    {
        QFETCH(QString, sensor);
        QFETCH(int, language);
        QFETCH(bool, celsius);
        QFETCH(bool, two);
        QFETCH(QString, line);
        QFETCH(QString, last);
        QTranslator translator;
        if (language != 3) {
            QVERIFY(LoadTranslation(&translator, language));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        App()->m_settings.modeCelsius = celsius;
        Append(m_window.get(), MuWithSensor(App(), sensor, "XJ9A1234"));
        if (two)
            Append(m_window.get(), MuWithSensor(App(), QString(), "T2", {25.0, 26.0, 27.0}));
        Show(two ? QList<int>{0, 1} : QList<int>{0});
        const loggerStruct &logger = App()->m_loggers.at(0);
        QVERIFY(logger.dataY.size() >= 2);
        const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(logger.dataX.value(0).value(1)), Qt::UTC);
        Send(Graph(), QEvent::MouseMove, PixelOf(time, logger.dataY.at(1).at(1)), Qt::NoButton, Qt::NoButton);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(m_window->m_plot->m_cursorText);
        const QString text = m_window->m_plot->m_cursorText->text();
        if (two) {
            QVERIFY2(text.contains(line), qPrintable(text));
        } else {
            QCOMPARE(text, QStringLiteral("#2 ") + time.toString("dd/MM/yyyy hh:mm:ss: ") + last);
            QVERIFY(m_window->m_plot->m_tracer && m_window->m_plot->m_tracer->visible());
        }
        QVERIFY2(text.endsWith(last), qPrintable(text));
    }

    // Several loggers under the cursor: a reading that marks a sensor fault is
    // no reading, neither listed nor counted in the spread.
    void cursorOfSeveralLoggersLeavesOutSensorFaults_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("fault");  // °C
        QTest::newRow("cryogenic, -300, °C") << true << "q4LcdMuC" << -300.0;
        QTest::newRow("cryogenic, -300, °F") << false << "q4LcdMuC" << -300.0;
        QTest::newRow("model ending in T1, -50") << true << "q4LcdMuT1" << -50.0;
        QTest::newRow("model ending in T1, -50, °F") << false << "q4LcdMuT1" << -50.0;
    }
    void cursorOfSeveralLoggersLeavesOutSensorFaults()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, model);
        QFETCH(double, fault);
        App()->m_settings.modeCelsius = celsius;
        Append(m_window.get(), MuWithSensor(App(), QString(), "F1", {-40.0, fault, -42.0}, model));
        Append(m_window.get(), MuWithSensor(App(), QString(), "F2", {-30.0, -31.0, -32.0}, model));
        Show({0, 1});
        const loggerStruct &logger = App()->m_loggers.at(1);
        const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(logger.dataX.value(0).value(1)), Qt::UTC);
        Send(Graph(), QEvent::MouseMove, PixelOf(time, logger.dataY.at(0).at(1)), Qt::NoButton, Qt::NoButton);
        QVERIFY(m_window->m_plot->m_cursorText);
        const QString text = m_window->m_plot->m_cursorText->text();
        QVERIFY2(!text.contains(QLatin1String("F1")), qPrintable(text));
        QVERIFY2(text.startsWith(QLatin1String(">F2")), qPrintable(text));
        QVERIFY2(text.endsWith(celsius ? "deltaT: 0.00°C" : "deltaT: 0.00°F"), qPrintable(text));
    }

    // "Set Report Start" and "Set Report Stop" take the record that the cursor
    // names under the mouse: the reading nearest to the mouse time on the curve
    // as drawn, also on the common time base of loggers with other intervals.
    void reportRangeTakesTheRecordTheCursorNames_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("record");  // under the mouse
        QTest::addColumn<double>("part");  // of an interval after it
        QTest::addColumn<bool>("common");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("other");  // of the 1-minute logger beside the 5-minute one
        QTest::addColumn<QString>("sensor");  // of a q4LcdMu beside temperature; none: a q4Lcd
        QTest::newRow("start, 20 s after a reading") << "Set Report Start" << 10 << 0.34 << false << 10 << -1 << "";
        QTest::newRow("start, 50 s after a reading") << "Set Report Start" << 10 << 0.84 << false << 11 << -1 << "";
        QTest::newRow("stop, 50 s after a reading") << "Set Report Stop" << 20 << 0.84 << false << 21 << -1 << "";
        QTest::newRow("stop, 20 s before the last reading")
            << "Set Report Stop" << 38 << 0.66 << false << 39 << -1 << "";
        QTest::newRow("start, common time base, 5-minute logger")
            << "Set Report Start" << 10 << 0.0 << true << 10 << 50 << "";
        QTest::newRow("stop, common time base, 5-minute logger")
            << "Set Report Stop" << 20 << 0.84 << true << 21 << 104 << "";
        // Beyond the last reading: the start is the reading before it, so that
        // one follows the start; the stop is left open (0).
        QTest::newRow("start, beyond the last reading, humidity")
            << "Set Report Start" << 38 << 6.0 << false << 38 << -1 << "humidity";
        QTest::newRow("start, beyond the last reading, light")
            << "Set Report Start" << 38 << 6.0 << false << 38 << -1 << "light";
        QTest::newRow("stop, beyond the last reading, humidity")
            << "Set Report Stop" << 38 << 6.0 << false << 0 << -1 << "humidity";
        QTest::newRow("stop, beyond the last reading, light")
            << "Set Report Stop" << 38 << 6.0 << false << 0 << -1 << "light";
    }
    void reportRangeTakesTheRecordTheCursorNames()
    {
        QFETCH(QString, entry);
        QFETCH(int, record);
        QFETCH(double, part);
        QFETCH(bool, common);
        QFETCH(int, expected);
        QFETCH(int, other);
        QFETCH(QString, sensor);
        QList<double> readings;
        for (int i = 0; i < (common ? 200 : 40); ++i)
            readings << 20.0 + (i % 5);
        Append(m_window.get(), sensor.isEmpty() ? Decoded(App(), readings, "R1") : MuWithSensor(App(), sensor, "R1", readings));
        if (common) {
            Append(m_window.get(), FiveMinuteQ4Lcd(App(), "R2"));
            App()->m_settings.dataStatus |= 0x10;
        }
        m_window->ui->m_actionReassessment->setChecked(true);
        Show(common ? QList<int>{0, 1} : QList<int>{0});
        // On the common time base the 5-minute logger's readings are drawn at
        // their own elapsed times from day 01 00:00:00.
        QList<double> keys = App()->m_loggers.at(common ? 1 : 0).dataX.value(0);
        const double shift = common ? PlotRules::CommonTimeOrigin - keys.first() : 0.0;
        QVERIFY(keys.size() > record + 1);
        const double at = keys.at(record) + shift + part * (keys.at(record + 1) - keys.at(record));
        // A point beyond the last reading is brought into view by zooming out.
        if (!Graph()->xAxis->range().contains(at)) {
            Graph()->xAxis->setRange(keys.first(), at + 600);
            Graph()->replot();
        }
        const QPoint pixel(qRound(Graph()->xAxis->coordToPixel(at)), qRound(Graph()->yAxis->coordToPixel(22.0)));
        Send(Graph(), QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton);
        const QString text = m_window->m_plot->m_cursorText->text();
        if (!common) {
            // Beyond the last reading the cursor names that reading.
            const int named = part > 1.0 ? record + 1 : expected;
            QVERIFY2(text.startsWith(QStringLiteral("#%1 ").arg(named + 1)), qPrintable(text));
        } else {
            const auto elapsed = [](qint64 seconds) {
                return QDateTime::fromSecsSinceEpoch(qint64(PlotRules::CommonTimeOrigin) + seconds, Qt::UTC)
                    .toString(QStringLiteral("dd hh:mm:ss: "));
            };
            QVERIFY2(text.contains(QStringLiteral("R2 ") + elapsed(expected * 300)), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("R1 ") + elapsed(other * 60)), qPrintable(text));
        }
        QVERIFY(TriggerMenuEntry(entry));
        for (int i = 0; i < App()->m_loggers.size(); ++i) {
            int start = -1;
            int stop = -1;
            QVERIFY(App()->m_loggers.at(i).m_driver->ReassessmentRange(&start, &stop));
            QCOMPARE(entry == QLatin1String("Set Report Start") ? start : stop, common && i == 0 ? other : expected);
        }
    }

    // "Set Graph's range to Data" and the report-graph range take the records
    // in view: the first reading right of the left edge to the last reading
    // left of the right edge, on a graph zoomed, zoomed out beyond the
    // recording, drawn again over the same range, or of several loggers on the
    // common time base. A view without any reading is refused, the recording
    // and the range left as they were.
    void graphRangeCommandsTakeTheRecordsInView_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("first");  // -1: refused
        QTest::addColumn<int>("last");
        const QString data = QStringLiteral("Set Graph's range to Data");
        const QString pdf = QStringLiteral("Set Graph's range to Temperature PDF");
        const QString preferences = QStringLiteral("Get Range from Graph");
        QTest::newRow("zoomed, data") << "zoomed" << data << false << 11 << 30;
        QTest::newRow("zoomed, report graph") << "zoomed" << pdf << false << 11 << 30;
        QTest::newRow("drawn again, data") << "again" << data << false << 0 << 39;
        QTest::newRow("drawn again, report graph") << "again" << pdf << false << 0 << 39;
        QTest::newRow("common time base, data") << "common" << data << false << 11 << 30;
        QTest::newRow("common time base, report graph") << "common" << pdf << false << 11 << 30;
        QTest::newRow("common time base, preferences") << "common" << preferences << false << 11 << 30;
        QTest::newRow("common time base, humidity, humidity report graph")
            << "common" << "Set Graph's range to Humidity PDF" << true << 11 << 30;
        QTest::newRow("drawn again, preferences") << "again" << preferences << false << 0 << 39;
        QTest::newRow("zoomed, preferences") << "zoomed" << preferences << false << 11 << 30;
        QTest::newRow("zoomed out, report graph") << "out" << pdf << false << 0 << 39;
        QTest::newRow("zoomed out, humidity, report graph") << "out" << pdf << true << 0 << 39;
        QTest::newRow("zoomed out, humidity, humidity report graph")
            << "out" << "Set Graph's range to Humidity PDF" << true << 0 << 39;
        QTest::newRow("zoomed out, preferences") << "out" << preferences << false << 0 << 39;
        QTest::newRow("zoomed out, humidity, data") << "out" << data << true << 0 << 39;
        QTest::newRow("past the end, data") << "past" << data << false << -1 << -1;
        QTest::newRow("past the end, humidity, data") << "past" << data << true << -1 << -1;
        QTest::newRow("before the start, humidity, data") << "before" << data << true << -1 << -1;
        QTest::newRow("past the end, report graph") << "past" << pdf << false << -1 << -1;
        QTest::newRow("past the end, humidity, report graph") << "past" << pdf << true << -1 << -1;
        QTest::newRow("past the end, preferences") << "past" << preferences << false << -1 << -1;
    }
    void graphRangeCommandsTakeTheRecordsInView()
    {
        QFETCH(QString, way);
        QFETCH(QString, entry);
        QFETCH(bool, humidity);
        QFETCH(int, first);
        QFETCH(int, last);
        const bool preferences = entry == QLatin1String("Get Range from Graph");
        const bool report = preferences || entry.contains(QLatin1String("PDF"));
        const int channel = entry.contains(QLatin1String("Humidity")) ? 1 : 0;
        QList<double> readings;
        for (int i = 0; i < 40; ++i)
            readings << 20.0 + (i % 5);
        // The report graph's entries are a q4LcdMu's: on the common time base it
        // comes last, the current logger, drawn beside the 5-minute one.
        const bool muLast = way == QLatin1String("common") && report;
        if (muLast)
            Append(m_window.get(), FiveMinuteQ4Lcd(App(), "V2"));
        Append(m_window.get(), report || humidity
                                   ? MuWithSensor(App(), humidity ? QStringLiteral("humidity") : QString(), "V1", readings)
                                   : Decoded(App(), readings, "V1"));
        if (way == QLatin1String("common")) {
            if (!muLast)
                Append(m_window.get(), FiveMinuteQ4Lcd(App(), "V2"));
            App()->m_settings.dataStatus |= 0x10;
            Show({0, 1});
        } else {
            Show({0});
        }
        if (way == QLatin1String("again"))
            Show({0});
        const int current = App()->m_currentLogger;
        const QDateTime start = App()->m_loggers.at(current).startTime;
        const qint64 interval = App()->m_loggers.at(current).samplingInterval;
        if (way != QLatin1String("again")) {
            const QList<double> keys = App()->m_loggers.at(current).dataX.value(0);
            const double shift = way == QLatin1String("common") ? PlotRules::CommonTimeOrigin - keys.first() : 0.0;
            const double step = keys.at(1) - keys.at(0);
            if (way == QLatin1String("out"))
                Graph()->xAxis->setRange(keys.first() - 100 * step, keys.last() + 100 * step);
            else if (way == QLatin1String("past"))
                Graph()->xAxis->setRange(keys.last() + 10 * step, keys.last() + 100 * step);
            else if (way == QLatin1String("before"))
                Graph()->xAxis->setRange(keys.first() - 100 * step, keys.first() - 10 * step);
            else
                Graph()->xAxis->setRange(keys.at(10) + shift + 0.84 * step, keys.at(30) + shift + 0.2 * step);
        }
        CLoggerDriver::reportRange before;
        if (preferences) {
            CSettings dialog(m_window.get(), &App()->m_settings, &App()->m_loggers[current]);
            before = App()->m_loggers.at(current).m_driver->ReportRange(channel);
            dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonPdfRangeGetFromGraph1"))->click();
        } else {
            before = App()->m_loggers.at(current).m_driver->ReportRange(channel);
            QVERIFY(TriggerMenuEntry(entry));
        }
        const loggerStruct &logger = App()->m_loggers.at(current);
        if (first < 0) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{"The graph shows no record of this recording."});
            const CLoggerDriver::reportRange range = logger.m_driver->ReportRange(channel);
            QCOMPARE(range.manual, before.manual);
            QCOMPARE(range.start, before.start);
            QCOMPARE(range.end, before.end);
            QCOMPARE(logger.startTime, start);
            QCOMPARE(PlotRules::SampleCount(logger), 40);
            return;
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        if (report) {
            const CLoggerDriver::reportRange range = logger.m_driver->ReportRange(channel);
            QCOMPARE(range.start, start.addSecs(first * interval));
            QCOMPARE(range.end, start.addSecs(last * interval));
        } else {
            QCOMPARE(logger.startTime, start.addSecs(first * interval));
            QCOMPARE(PlotRules::SampleCount(logger), last - first + 1);
            QCOMPARE(logger.dataX.value(0).size(), last - first + 1);
        }
    }

    // A recording of one reading is drawn as a short line whose second point
    // is no reading: the cursor names the one record there, with its time,
    // alone or in the list of several loggers.
    void cursorOverARecordingOfOneReading_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<double>("part");  // of an interval after the reading
        QTest::addColumn<bool>("two");     // beside a logger of three readings
        QTest::newRow("temperature, on the reading") << "" << 0.0 << false;
        QTest::newRow("temperature, on the second point") << "" << 1.0 << false;
        QTest::newRow("humidity, on the second point") << "humidity" << 1.0 << false;
        QTest::newRow("two loggers, on the second point") << "" << 1.0 << true;
        QTest::newRow("two loggers, common time base, on the second point") << "" << 1.0 << true;
    }
    void cursorOverARecordingOfOneReading()
    {
        QFETCH(QString, sensor);
        QFETCH(double, part);
        QFETCH(bool, two);
        if (QByteArray(QTest::currentDataTag()).contains("common"))
            App()->m_settings.dataStatus |= 0x10;
        Append(m_window.get(), MuWithSensor(App(), sensor, "O1", {21.0}));
        if (two)
            Append(m_window.get(), MuWithSensor(App(), QString(), "O2", {25.0, 26.0, 27.0}));
        Show(two ? QList<int>{0, 1} : QList<int>{0});
        const loggerStruct &logger = App()->m_loggers.at(0);
        QCOMPARE(logger.dataX.value(0).size(), 2);
        const QDateTime time = QDateTime::fromSecsSinceEpoch(qint64(logger.dataX.value(0).at(0)), Qt::UTC);
        const bool common = m_window->m_plot->m_commonTimeBase;
        const double shift = common ? PlotRules::CommonTimeOrigin - logger.dataX.value(0).at(0) : 0.0;
        const QPoint at(qRound(Graph()->xAxis->coordToPixel(logger.dataX.value(0).at(0) + shift + part * 60)),
                        qRound(Graph()->yAxis->coordToPixel(21.0)));
        Send(Graph(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        QVERIFY(m_window->m_plot->m_cursorText);
        const QString text = m_window->m_plot->m_cursorText->text();
        if (two) {
            // O1 at its one reading, O2 at its second, one interval later.
            const auto named = [&](qint64 after) {
                return common ? QDateTime::fromSecsSinceEpoch(qint64(PlotRules::CommonTimeOrigin) + after, Qt::UTC)
                                    .toString("dd hh:mm:ss: ")
                              : time.addSecs(after).toString("dd/MM/yyyy hh:mm:ss: ");
            };
            QVERIFY2(text.contains(QStringLiteral(">O1 ") + named(0) + QStringLiteral("21.00°C")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("O2 ") + named(60) + QStringLiteral("26.00°C")), qPrintable(text));
        } else {
            QCOMPARE(text, QStringLiteral("#1 ") + time.toString("dd/MM/yyyy hh:mm:ss: ") + QStringLiteral("21.00°C "));
        }
    }

    // The statistics table beside a graph of several loggers on the common
    // time base counts each logger's readings in view, at their own times.
    void statisticsTableOnTheCommonTimeBase()
    {
        App()->m_settings.showStatisticsTable = true;
        App()->m_settings.dataStatus |= 0x10;
        QList<double> readings;
        for (int i = 0; i < 200; ++i)
            readings << 20.0 + (i % 5);
        Append(m_window.get(), Decoded(App(), readings, "S1"));
        Append(m_window.get(), FiveMinuteQ4Lcd(App(), "S2"));
        Show({0, 1});
        const QList<double> keys = App()->m_loggers.at(1).dataX.value(0);
        const double shift = PlotRules::CommonTimeOrigin - keys.first();
        Graph()->xAxis->setRange(keys.at(10) + shift + 250, keys.at(30) + shift + 60);
        Graph()->replot();
        const QPoint at(qRound(Graph()->xAxis->coordToPixel(keys.at(20) + shift)),
                        qRound(Graph()->yAxis->coordToPixel(32.0)));
        Send(Graph(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        // 30.00 up by 0.10 every five minutes: records 11 to 30 in view.
        const loggerStruct &logger = App()->m_loggers.at(1);
        QCOMPARE(logger.minSampleIndex1, 11);
        QCOMPARE(logger.maxSampleIndex1, 30);
        QCOMPARE(QString::number(logger.avgValue1, 'f', 2), QStringLiteral("32.05"));
    }


    // A q4LcdMu in trip mode beside another logger on the common time base:
    // its trip areas lie over its own curve, moved as its readings are.
    void tripAreasOnTheCommonTimeBase()
    {
        App()->m_settings.modeHRLEnable = 1;
        App()->m_settings.dataStatus |= 0x10;
        // Samples 0, 1 and 3 of four are marked: two trips.
        Bytes hrl = Q4LcdMuImage::Header({0x8000 | 2000, 0x8000 | 2100, 2200, 0x8000 | 2300});
        hrl.U32LE(248, 1u << 5);
        auto driver = std::make_shared<Cq4LcdMu>(App());
        Q4LcdMuImage::Load(driver.get(), hrl);
        Append(m_window.get(), Document(driver));
        Append(m_window.get(), FiveMinuteQ4Lcd(App(), "T2"));
        App()->m_currentChild = -1;  // the whole logger, not one of its trips
        Show({0, 1});
        const QList<double> keys = App()->m_loggers.at(0).dataX.value(0);
        const double shift = PlotRules::CommonTimeOrigin - keys.first();
        const QList<QPair<double, double>> spans = driver->HrlTripSpans();
        QCOMPARE(spans.size(), 2);
        QCOMPARE(m_window->m_plot->m_tripRects.size(), spans.size());
        for (int k = 0; k < spans.size(); ++k) {
            const QCPItemRect *rect = m_window->m_plot->m_tripRects.at(k);
            QCOMPARE(rect->topLeft->key(), spans.at(k).first + shift);
            QCOMPARE(rect->bottomRight->key(), spans.at(k).second + shift);
            QVERIFY(Graph()->xAxis->range().contains(rect->topLeft->key()));
        }
    }

    // The statistics table beside a graph of several loggers leaves out each
    // logger's own sensor-fault marks only: a model marking faults at -50
    // drawn beside a cryogenic one leaves the cryogenic readings below -50
    // counted, and its own -50 out, in either order.
    void statisticsTableTakesEachLoggersFaultMark_data()
    {
        QTest::addColumn<bool>("cryogenicFirst");
        QTest::newRow("cryogenic logger first") << true;
        QTest::newRow("cryogenic logger last") << false;
    }
    void statisticsTableTakesEachLoggersFaultMark()
    {
        QFETCH(bool, cryogenicFirst);
        App()->m_settings.showStatisticsTable = true;
        const loggerStruct cryogenic = MuWithSensor(App(), QString(), "C1", {-80.0, -81.0, -82.0}, "q4LcdMuC");
        const loggerStruct marksAt50 = MuWithSensor(App(), QString(), "M1", {-40.0, -50.0, -41.0}, "q4LcdMuT1");
        Append(m_window.get(), cryogenicFirst ? cryogenic : marksAt50);
        Append(m_window.get(), cryogenicFirst ? marksAt50 : cryogenic);
        Show({0, 1});
        const int c = cryogenicFirst ? 0 : 1;
        const QList<double> keys = App()->m_loggers.at(c).dataX.value(0);
        Graph()->xAxis->setRange(keys.first() - 30, keys.last() + 30);
        Graph()->yAxis->setRange(-100.0, 0.0);
        Graph()->replot();
        Send(Graph(), QEvent::MouseMove, PixelOf(QDateTime::fromSecsSinceEpoch(qint64(keys.at(1))), -60.0),
             Qt::NoButton, Qt::NoButton);
        const loggerStruct &cold = App()->m_loggers.at(c);
        QCOMPARE(cold.minValue1, -82.0);
        QCOMPARE(cold.maxValue1, -80.0);
        QCOMPARE(QString::number(cold.avgValue1, 'f', 2), QStringLiteral("-81.00"));
        const loggerStruct &marked = App()->m_loggers.at(1 - c);
        QCOMPARE(marked.minValue1, -41.0);
        QCOMPARE(marked.maxValue1, -40.0);
        QCOMPARE(QString::number(marked.avgValue1, 'f', 2), QStringLiteral("-40.50"));
    }

    void draggedLegendStaysAfterRestart()
    {
        App()->m_settings.showLegends = true;
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0}, "L1"));
        Show({0});
        const QRectF before = App()->m_settings.plotLegendPositionCurrent;
        const QPoint grab = Graph()->legend->outerRect().center();
        Send(Graph(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(m_window->m_graphMousePressed);
        Send(Graph(), QEvent::MouseMove, grab - QPoint(200, -100), Qt::NoButton, Qt::LeftButton);
        Send(Graph(), QEvent::MouseButtonRelease, grab - QPoint(200, -100), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!m_window->m_graphMousePressed);
        QVERIFY(Graph()->interactions().testFlag(QCP::iRangeDrag));
        const QRectF moved = App()->m_settings.plotLegendPositionCurrent;
        QVERIFY(moved.left() < before.left() - 0.1);
        QVERIFY(moved.top() > before.top() + 0.1);
        QCOMPARE(moved.size(), before.size());
        m_window.reset();
        Start();
        QCOMPARE(App()->m_settings.plotLegendPosition, moved);
        App()->m_settings.showLegends = true;
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0}, "L1"));
        Show({0});
        QCOMPARE(Graph()->axisRect()->insetLayout()->insetRect(0), moved);
    }

    void menuEntriesByState_data()
    {
        QTest::addColumn<int>("kind");  // 0 q4Lcd document, 1 live q4Lcd, 2 q4LcdMu, 3 q4LcdMu with humidity
        QTest::addColumn<bool>("reassessment");
        QTest::addColumn<QStringList>("extra");
        const QStringList pdf{"Set Graph's range to Temperature PDF"};
        const QStringList hum{"Set Graph's range to Temperature PDF", "Set Graph's range to Humidity PDF"};
        const QStringList report{"Set Report Start", "Set Report Stop"};
        QTest::newRow("document") << 0 << false << QStringList{"Add / Edit Text"};
        QTest::newRow("live logger") << 1 << false << QStringList{};
        QTest::newRow("document, reassessment") << 0 << true << (QStringList{"Add / Edit Text"} + report);
        QTest::newRow("q4LcdMu") << 2 << false << (QStringList{"Add / Edit Text"} + pdf);
        QTest::newRow("q4LcdMu humidity, reassessment") << 3 << true << (QStringList{"Add / Edit Text"} + hum + report);
    }
    void menuEntriesByState()
    {
        QFETCH(int, kind);
        QFETCH(bool, reassessment);
        QFETCH(QStringList, extra);
        QVERIFY(!OpenMenu());  // no logger current
        loggerStruct logger = kind >= 2 ? DecodedMu(App(), kind == 3) : Decoded(App(), {20.0, 21.0, 22.0}, "M1");
        logger.connected = kind == 1;
        logger.rangeToData = 1;
        Append(m_window.get(), logger);
        Show({0});
        App()->m_settings.showLegends = true;
        App()->m_settings.zoomFitToScreen = false;
        m_window->ui->m_actionReassessment->setChecked(reassessment);
        QMenu *menu = OpenMenu();
        QVERIFY(menu);
        QStringList texts;
        QStringList checked;
        for (QAction *action : menu->actions()) {
            texts << action->text();
            if (action->isChecked())
                checked << action->text();
        }
        const QStringList expected = QStringList{"Zoom Fit to Screen", "Reset Zoom", "Show Title", "Show Statistics",
                                                 "Show Legends", "Show Statistics Table", "Capture Graph"} +
                                     extra + QStringList{"Set Graph's range to Data"};
        QCOMPARE(texts, expected);
        QVERIFY(checked.contains("Show Legends"));
        QVERIFY(!checked.contains("Zoom Fit to Screen"));
        QVERIFY(checked.contains("Set Graph's range to Data"));
        menu->close();
    }

    void togglesSavedOrNot()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 21.0, 22.0}, "T1"));
        Show({0});
        App()->m_settings.showLegends = false;
        App()->m_settings.zoomFitToScreen = false;
        App()->m_file->SaveSetting(&App()->m_settings);
        auto stored = [this]() {
            settingStruct s;
            App()->m_file->LoadSetting(&s);
            return s;
        };
        m_window->on_showLegends();
        QVERIFY(App()->m_settings.showLegends);
        QVERIFY(stored().showLegends);
        m_window->on_fitToScreen();
        QVERIFY(App()->m_settings.zoomFitToScreen);
        QVERIFY(!stored().zoomFitToScreen);
        m_window->on_showStatisticsTable();
        QVERIFY(stored().showStatisticsTable);
        QVERIFY(m_window->ui->m_tableWidgetMultiStat->isVisibleTo(m_window.get()));
    }

    void resetZoomGivesTheFullRange()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 25.0, 22.0, 21.0}, "R1"));
        Show({0});
        const QCPRange full = Graph()->xAxis->range();
        const QCPRange fullY = Graph()->yAxis->range();
        Graph()->xAxis->setRange(full.lower + 60, full.lower + 120);
        Graph()->yAxis->setRange(21, 22);
        m_window->on_resetZoom();
        QCOMPARE(Graph()->xAxis->range().lower, full.lower);
        QCOMPARE(Graph()->xAxis->range().upper, full.upper);
        QCOMPARE(Graph()->yAxis->range().lower, fullY.lower);
        QCOMPARE(Graph()->yAxis->range().upper, fullY.upper);
    }

    // A cryogenic logger with a sensor-fault reading (-300.00, drawn as a gap):
    // after a zoom the statistics box counts the readings in view only, the
    // fault reading nowhere, as the whole-recording statistics do.
    void zoomedStatisticsLeaveOutSensorFaults_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("mouse");  // the cursor's update rather than the timer's after the zoom
        QTest::newRow("°C, timer after the zoom") << true << false;
        QTest::newRow("°F, timer after the zoom") << false << false;
        QTest::newRow("°C, mouse moved after the zoom") << true << true;
    }
    void zoomedStatisticsLeaveOutSensorFaults()
    {
        QFETCH(bool, celsius);
        QFETCH(bool, mouse);
        App()->m_settings.modeCelsius = celsius;
        App()->m_settings.showStatistics = true;
        const QList<double> readings{-196.0, -300.0, -195.0, -194.0};
        QList<quint16> words;
        for (double c : readings)
            words << quint16(qint16(qRound(c * 100)));
        Bytes image = Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMuC"));
        image.I16LE(74, -200).I16LE(76, 50);
        auto driver = std::make_shared<Cq4LcdMu>(App());
        Q4LcdMuImage::Load(driver.get(), image);
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        driver->CopyQ4Lcd2Log(&logger);
        driver->FillData(&logger, false);
        logger.connected = 0;
        Append(m_window.get(), logger);
        Show({0});
        const auto shown = [celsius](double c) {
            return QString::number(celsius ? c : c * 9 / 5 + 32, 'f', 2) + (celsius ? "°C" : "°F");
        };
        // Zoomed out a little around the whole recording: every reading in view.
        const QCPRange full = Graph()->xAxis->range();
        Graph()->xAxis->setRange(full.lower - 30, full.upper + 30);
        if (mouse) {
            Graph()->replot();
            const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(App()->m_loggers.at(0).dataX.value(0).value(2)));
            Send(Graph(), QEvent::MouseMove, PixelOf(at, celsius ? -195.0 : -319.0), Qt::NoButton, Qt::NoButton);
        } else {
            Tick(3);
        }
        const loggerStruct &record = App()->m_loggers.at(0);
        QCOMPARE(record.minSampleIndex1, 0);
        QCOMPARE(record.maxSampleIndex1, 3);
        QCOMPARE(QString::number(record.avgValue1, 'f', 2), shown(-195.0).chopped(2));
        auto *minLabel = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[1]);
        auto *avgLabel = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[2]);
        QVERIFY(minLabel && avgLabel);
        QVERIFY2(minLabel->text().endsWith(QLatin1Char(' ') + shown(-196.0)), qPrintable(minLabel->text()));
        QCOMPARE(avgLabel->text(), QStringLiteral("Avg: ") + shown(-195.0));
        QVERIFY(std::isfinite(record.mktValue1));
        QVERIFY2(record.mktValue1 > (celsius ? -196.0 : -320.8) && record.mktValue1 < (celsius ? -194.0 : -317.2),
                 qPrintable(QString::number(record.mktValue1)));
    }

    // Readings at the ends of the measuring range (-40 to 80) are readings:
    // after a zoom the highest and lowest of them are found and the statistics
    // box points at them.
    void zoomedStatisticsAtTheRangeEnds_data()
    {
        QTest::addColumn<QList<double>>("readings");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lowest");
        QTest::newRow("all at the lower end") << QList<double>{-40.0, -40.0, -40.0, -40.0} << 0 << 0;
        QTest::newRow("all at the upper end") << QList<double>{80.0, 80.0, 80.0, 80.0} << 0 << 0;
        QTest::newRow("from end to end") << QList<double>{-40.0, 20.0, 80.0, 10.0} << 2 << 0;
    }
    void zoomedStatisticsAtTheRangeEnds()
    {
        QFETCH(QList<double>, readings);
        QFETCH(int, highest);
        QFETCH(int, lowest);
        App()->m_settings.showStatistics = true;
        Append(m_window.get(), Decoded(App(), readings, "E1"));
        // As decoded, before any zoom.
        QCOMPARE(App()->m_loggers.at(0).maxSampleIndex1, highest);
        QCOMPARE(App()->m_loggers.at(0).minSampleIndex1, lowest);
        Show({0});
        const QCPRange full = Graph()->xAxis->range();
        Graph()->xAxis->setRange(full.lower - 30, full.upper + 30);
        Tick(3);
        const loggerStruct &record = App()->m_loggers.at(0);
        QCOMPARE(record.maxSampleIndex1, highest);
        QCOMPARE(record.minSampleIndex1, lowest);
        auto *maxLabel = static_cast<QCPItemText *>(m_window->m_plot->m_statisticsItems[0]);
        QVERIFY(maxLabel);
        QVERIFY2(maxLabel->text().endsWith(QString::number(readings.at(highest), 'f', 2) + "°C"),
                 qPrintable(maxLabel->text()));
    }

    void captureGraph()
    {
        m_window->ScreenShot();  // nothing without a logger
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
        Append(m_window.get(), Decoded(App(), {20.0, 25.0}, "C1"));
        Show({0});
        QGuiApplication::clipboard()->clear();
        m_window->ScreenShot();
        QVERIFY(!QGuiApplication::clipboard()->pixmap().isNull());
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Copy Graph to Clipboard."));
    }

    void textRowByTheMenuEntry()
    {
        Append(m_window.get(), Decoded(App(), {20.0, 25.0}, "X1"));
        Show({0});
        m_window->UpdateControls();
        QVERIFY(!m_window->ui->m_lineEditAddEditText2Graph->isVisibleTo(m_window.get()));
        m_window->AddEditText2Graph();
        QVERIFY(m_window->ui->m_lineEditAddEditText2Graph->isVisibleTo(m_window.get()));
        m_window->AddEditText2Graph();
        QVERIFY(!m_window->ui->m_lineEditAddEditText2Graph->isVisibleTo(m_window.get()));
    }
};

VEXLO_TEST_MAIN(TestGraphInteraction)
#include "tst_graphinteraction.moc"
