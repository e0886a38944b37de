// A logger's times in the one zone its clock is set in. The logger's clock is
// set in the preferences' zone and never put forward or back: a recording
// started at 01:00 on the day one of the two zones changes its offset takes
// its twelve readings ten minutes apart at 01:00 ... 02:50 on the logger's
// clock, which holds 02:50 as its stop clock. Whatever the computer's zone
// (TZ of this process and Clock::SetZone, changed per row), the Data page's
// rows and statistics, the graph's time axis and cursor, the CSV export and
// the report (Started/Stopped Time, Trip Duration, its data pages) show those
// times, with no hour or half hour skipped or repeated. The program reads the
// logger's clock in the computer's zone still: the rows whose computer zone
// changes its offset within the recording are expected to fail, and say how.
// Offsets of the q4Lcd header: interval 12, record count 20, start clock 48,
// stop clock 56.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/cplot.h"
#include "views/ctable.h"
#include "qcustomplot.h"

#include <QDir>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>

#include <ctime>

using namespace WindowFixture;

namespace {

constexpr int kSamples = 12;
constexpr qint64 kInterval = 600;

void UseComputerZone(const QByteArray &tz)
{
    if (tz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", tz);
    tzset();
    Clock::SetZone(tz.isEmpty() ? QTimeZone() : QTimeZone(tz));
}

// A q4Lcd memory file: twelve readings from start, ten minutes apart, the
// stop clock at the logger's clock of the last one.
QByteArray Image(const QDateTime &start)
{
    Bytes image;
    image.Raw(0, FamilyImages::Recording(LoggerType::q4Lcd, kSamples, 2000));
    const QDateTime stop = start.addSecs((kSamples - 1) * kInterval);
    const auto clock = [](const QDateTime &wall) {
        return Q4LcdImage::ClockBytes(wall.date().year(), wall.date().month(), wall.date().day(), wall.time().hour(),
                                      wall.time().minute(), wall.time().second(), wall.date().dayOfWeek());
    };
    image.U32LE(12, quint32(kInterval)).Raw(48, clock(start)).Raw(56, clock(stop));
    return image;
}

// A memory file of the family: twelve readings from start, ten minutes apart,
// all 20.00 but the ninth (25.00, the highest) and the tenth (15.00, the
// lowest); the stop clock at the logger's clock of the last one.
QByteArray FamilyImage(int type, const QDateTime &start)
{
    QList<int> hundredths(kSamples, 2000);
    hundredths[8] = 2500;
    hundredths[9] = 1500;
    QList<quint16> words;
    for (int v : hundredths)
        words << quint16(v);
    Bytes image;
    switch (type) {
    case LoggerType::q4Lcd: image.Raw(0, Q4LcdImage::Header(words)); break;
    case LoggerType::uTote: image.Raw(0, UToteImage::Memory(UToteImage::Internal(hundredths))); break;
    case LoggerType::q4LcdMu: image.Raw(0, Q4LcdMuImage::Header(words)); break;
    case LoggerType::q4Mu:
        // Stopped: status bit 6, as the other families' images have it.
        image.Raw(0, Q4MuImage::Header(Q4MuImage::T14(hundredths), Q4MuImage::OneChannel | 0x40));
        break;
    }
    const QDateTime stop = start.addSecs((kSamples - 1) * kInterval);
    image.U32LE(12, quint32(kInterval))
        .Raw(48, UToteImage::ClockBytes(start))
        .Raw(56, UToteImage::ClockBytes(stop));
    return image;
}

// The logger's clock at each reading, as text of format.
QStringList Clocks(const QDateTime &start, const char *format)
{
    QStringList clocks;
    for (int i = 0; i < kSamples; ++i)
        clocks << QLocale::c().toString(start.addSecs(i * kInterval), QString::fromLatin1(format));
    return clocks;
}

}  // namespace

class TestLoggerZoneFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QByteArray m_tz = qgetenv("TZ");
    CMainApp *App() const { return m_window->m_mainApp; }

    // A window on a computer in the zone computer, its preferences naming
    // the zone preferences, read ten days after start at noon of the
    // computer's clock.
    void OpenWindow(const QByteArray &computer, const QString &preferences, const QDateTime &start)
    {
        UseComputerZone(computer);
        Clock::SetNow(QDateTime(start.date().addDays(10), QTime(12, 0), Qt::LocalTime));
        m_window = MakeWindow();
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.timeZone = preferences;
    }

    bool PlugFamilyAndDraw(FakeVolumes *volumes, int type, const QByteArray &image)
    {
        const FamilyImages::Volume &volume = FamilyImages::Of(type);
        if (!PlugAlone(m_window.get(), volumes, QString::fromLatin1(volume.label), QString::fromLatin1(volume.file),
                       image))
            return false;
        App()->m_currentChild = -1;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->resize(1400, 900);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        return m_window->ui->m_widgetGraph->graph(0) != nullptr;
    }

    // The cursor moved over each reading: those whose text lacks its clock.
    QStringList CursorMisses(const QStringList &clocks)
    {
        QCustomPlot *plot = m_window->ui->m_widgetGraph;
        QStringList misses;
        for (int i = 0; i < kSamples; ++i) {
            const double key = plot->graph(0)->data()->at(i)->key;
            const QPoint at(qRound(plot->xAxis->coordToPixel(key)), qRound(plot->yAxis->coordToPixel(20.0)));
            QMouseEvent move(QEvent::MouseMove, QPointF(at), plot->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(plot, &move);
            const QString text = m_window->m_plot->m_cursorText ? m_window->m_plot->m_cursorText->text() : QString();
            if (!text.contains(clocks.at(i)))
                misses << QStringLiteral("%1: %2").arg(clocks.at(i), text);
        }
        return misses;
    }

    // The CSV export written into folder and the Data page shown: where a
    // row's time is not the clock of its reading, found says so; statistics
    // gets the labelled rows above the data. False where the page is not shown.
    bool CsvAndDataRows(const QString &folder, const QStringList &clocks, QStringList *found,
                        QMap<QString, QString> *statistics)
    {
        ExportInto(folder);
        const QStringList csv = ExportRows(m_window->ui->m_actionSaveExcelFile, folder, QStringLiteral("*.csv"));
        if (csv != clocks)
            *found << QStringLiteral("CSV ") + csv.join(QLatin1String(", "));
        if (!WindowFixture::ShowDataTab(m_window.get(), QSize(1400, 900)))
            return false;
        QStringList rows;
        ReadDataPage(&rows, statistics);
        if (rows != clocks)
            *found << QStringLiteral("Data rows ") + rows.join(QLatin1String(", "));
        return true;
    }

    // The Data page shown: each data row's time, and the values of the
    // labelled rows above the data.
    void ReadDataPage(QStringList *rows, QMap<QString, QString> *statistics)
    {
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        bool inData = false;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto cell = [table, r](int c) {
                return table->item(r, c) ? table->item(r, c)->text().trimmed() : QString();
            };
            if (cell(0) == QLatin1String("Data"))
                inData = true;
            bool number = false;
            cell(0).toInt(&number);
            if (inData && number)
                *rows << cell(2);
            if (!inData && cell(0).endsWith(QLatin1Char(':')))
                statistics->insert(cell(0), cell(3));
        }
    }

    // Exports and reports go to folder, the report with its data pages, the
    // CSV with commas.
    void ExportInto(const QString &folder)
    {
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder;
        settings.subFolder = 0;
        settings.pdfstatus = PdfStatus::DataPages;
        settings.csvSepIndex = 2;
    }

    // "no " and each of times that printed lacks.
    static QStringList Unprinted(const QStringList &printed, const QStringList &times)
    {
        QStringList missing;
        for (const QString &time : times)
            if (!printed.contains(time))
                missing << QStringLiteral("no ") + time;
        return missing;
    }

    // Every hh:mm:ss a report's shown texts hold.
    static QStringList PrintedTimes(const QList<QByteArray> &shown)
    {
        static const QRegularExpression clock(QStringLiteral("\\b(\\d\\d:\\d\\d:\\d\\d)\\b"));
        QStringList printed;
        for (const QByteArray &text : shown)
            for (auto m = clock.globalMatch(QString::fromLatin1(text)); m.hasNext();)
                printed << m.next().captured(1);
        return printed;
    }

    // The rows of one export (Date and Time cells), every row.
    QStringList ExportRows(QAction *action, const QString &folder, const QString &pattern)
    {
        action->trigger();
        const QStringList files = QDir(folder).entryList({pattern}, QDir::Files);
        if (files.size() != 1)
            return {QStringLiteral("%1 %2 files").arg(files.size()).arg(pattern)};
        QFile file(QDir(folder).filePath(files.first()));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("unreadable")};
        QStringList rows;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> cells = QByteArray(line).replace('\t', ',').split(',');
            bool number = false;
            cells.first().trimmed().toInt(&number);
            if (number && cells.size() > 3)
                rows << QString::fromLatin1(cells.at(2).trimmed() + ' ' + cells.at(3).trimmed());
        }
        return rows;
    }

private slots:
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }
    void cleanupTestCase()
    {
        UseComputerZone(m_tz);
        Clock::SetZone(QTimeZone());
        Clock::Reset();
    }
    void init() { TestKit::Prompts().Clear(); }
    void cleanup()
    {
        m_window.reset();
        UseComputerZone(m_tz);
        Clock::SetZone(QTimeZone());
    }

    void everyPlaceShowsTheLoggersClock_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("start");  // the logger's clock, bare fields
        const QDateTime rome(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC);
        const QDateTime lordHowe(QDate(2024, 4, 7), QTime(1, 0), Qt::UTC);
        QTest::newRow("Rome computer, Tokyo logger, Rome's skipped hour")
            << QByteArray("Europe/Rome") << QStringLiteral("Asia/Tokyo") << rome;
        QTest::newRow("Tokyo computer, Rome logger, Rome's skipped hour")
            << QByteArray("Asia/Tokyo") << QStringLiteral("Europe/Rome") << rome;
        QTest::newRow("Lord Howe computer, Kolkata logger, Lord Howe's repeated half hour")
            << QByteArray("Australia/Lord_Howe") << QStringLiteral("Asia/Kolkata") << lordHowe;
        QTest::newRow("Kolkata computer, Lord Howe logger, Lord Howe's repeated half hour")
            << QByteArray("Asia/Kolkata") << QStringLiteral("Australia/Lord_Howe") << lordHowe;
        QTest::newRow("Rome computer, Rome logger, the hour Rome skips")
            << QByteArray("Europe/Rome") << QStringLiteral("Europe/Rome") << rome;
    }
    void everyPlaceShowsTheLoggersClock()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, start);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        OpenWindow(computer, preferences, start);

        FakeVolumes volumes;
        QVERIFY(PlugFamilyAndDraw(&volumes, LoggerType::q4Lcd, Image(start)));
        QCustomPlot *plot = m_window->ui->m_widgetGraph;
        QCOMPARE(plot->graph(0)->data()->size(), kSamples);
        QStringList found;

        // The graph: the time axis's labels, and the cursor over each reading.
        plot->xAxis->setRange(plot->graph(0)->data()->at(0)->key, plot->graph(0)->data()->at(kSamples - 1)->key);
        plot->replot();
        const QStringList clocks = Clocks(start, "dd/MM/yyyy hh:mm:ss");
        // Every label of the axis lies within the logger's clock of the recording.
        const QDateTime stop = start.addSecs((kSamples - 1) * kInterval);
        const QList<QString> labels = plot->xAxis->tickVectorLabels().toList();
        QStringList outsideAxis;
        for (const QString &label : labels) {
            const QStringList parts = label.split(QLatin1Char('\n'));
            const QDateTime at(QDate::fromString(parts.value(1), QStringLiteral("dd/MM/yy")).addYears(100),
                               QTime::fromString(parts.value(0), QStringLiteral("hh:mm:ss")), Qt::UTC);
            if (!at.isValid() || at < start || at > stop)
                outsideAxis << QString(label).replace(QLatin1Char('\n'), QLatin1Char(' '));
        }
        if (labels.size() < 2 || !outsideAxis.isEmpty())
            found << QStringLiteral("axis ") + outsideAxis.join(QLatin1String(", "));
        const QStringList cursor = CursorMisses(clocks);
        if (!cursor.isEmpty())
            found << QStringLiteral("cursor ") + cursor.join(QLatin1String("; "));

        // The CSV export and the Data page, every row's time.
        QTemporaryDir folder;
        QMap<QString, QString> statistics;
        QVERIFY(CsvAndDataRows(folder.path(), clocks, &found, &statistics));
        // The Data page: Started/Stopped Time, Trip Duration.
        const QString page = statistics.value(QStringLiteral("Started Time:")) + QLatin1String(" / ")
                             + statistics.value(QStringLiteral("Stopped Time:")) + QLatin1String(" / ")
                             + statistics.value(QStringLiteral("Trip Duration:"));
        const QStringList shortClocks = Clocks(start, "dd/MM/yy hh:mm:ss");
        if (page != shortClocks.first() + QLatin1String(" / ") + shortClocks.last() + QLatin1String(" / 01:50:00"))
            found << QStringLiteral("Data page ") + page;

        // The report: Started/Stopped Time, Trip Duration and its data pages.
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(folder.filePath(pdfs.first())));
        const auto after = [&shown](const char *label) {
            return QString::fromLatin1(ReportFixture::CellAfter(shown, label, 1, 0)).trimmed();
        };
        const QString report = after("Started Time:") + QLatin1String(" / ") + after("Stopped Time:")
                               + QLatin1String(" / ") + after("Trip Duration:");
        if (report != shortClocks.first() + QLatin1String(" / ") + shortClocks.last() + QLatin1String(" / 01:50:00"))
            found << QStringLiteral("report ") + report;
        // Every time of day the report prints lies within the logger's
        // clock of the recording, and each reading's time is among them.
        const QStringList printed = PrintedTimes(shown);
        const QStringList times = Clocks(start, "hh:mm:ss");
        QStringList outside;
        for (const QString &time : printed)
            if (time > times.last() && time < QLatin1String("12:00:00"))
                outside << time;
        outside << Unprinted(printed, times);
        if (!outside.isEmpty())
            found << QStringLiteral("report times ") + outside.join(QLatin1Char(' '));

        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(" | "))));
    }

    // Every family, with the computer's zone changing its offset within the
    // recording and the preferences naming another zone (or none): the
    // graph's cursor and its Max/Min labels, the Data page's rows and
    // Started/Stopped Time, the CSV export and the report's data pages show
    // the logger's clock.
    void everyFamilyShowsTheLoggersClock_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("start");
        const struct {
            const char *name;
            QByteArray computer;
            QString preferences;
            QDateTime start;
        } zones[] = {
            {"Berlin computer, New York logger, Berlin's skipped hour", "Europe/Berlin", QStringLiteral("America/New_York"),
             QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC)},
            {"Berlin computer, no zone named, Berlin's repeated hour", "Europe/Berlin", QString(),
             QDateTime(QDate(2024, 10, 27), QTime(1, 30), Qt::UTC)},
            {"New York computer, Tokyo logger, New York's skipped hour", "America/New_York", QStringLiteral("Asia/Tokyo"),
             QDateTime(QDate(2024, 3, 10), QTime(1, 0), Qt::UTC)},
            {"Lord Howe computer, Berlin logger, Lord Howe's repeated half hour", "Australia/Lord_Howe",
             QStringLiteral("Europe/Berlin"), QDateTime(QDate(2024, 4, 7), QTime(1, 0), Qt::UTC)},
            {"Berlin as a zone file, Kolkata logger, Berlin's skipped hour", "/usr/share/zoneinfo/Europe/Berlin",
             QStringLiteral("Asia/Kolkata"), QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC)},
        };
        for (const FamilyImages::Volume &volume : FamilyImages::Volumes())
            for (const auto &zone : zones)
                QTest::addRow("%s, %s", volume.name, zone.name)
                    << volume.type << zone.computer << zone.preferences << zone.start;
    }
    void everyFamilyShowsTheLoggersClock()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, start);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        OpenWindow(computer, preferences, start);
        App()->m_settings.showStatistics = true;

        FakeVolumes volumes;
        QVERIFY(PlugFamilyAndDraw(&volumes, type, FamilyImage(type, start)));
        QCustomPlot *plot = m_window->ui->m_widgetGraph;
        QCOMPARE(plot->graph(0)->data()->size(), kSamples);
        const QStringList clocks = Clocks(start, "dd/MM/yyyy hh:mm:ss");
        const QStringList times = Clocks(start, "hh:mm:ss");
        QStringList found;

        // The cursor over each reading, and the Max/Min labels.
        plot->xAxis->setRange(plot->graph(0)->data()->at(0)->key, plot->graph(0)->data()->at(kSamples - 1)->key);
        m_window->RefreshPlot(&App()->m_selectedLoggers, false);
        plot->replot();
        const QStringList cursor = CursorMisses(clocks);
        if (!cursor.isEmpty())
            found << QStringLiteral("cursor ") + cursor.join(QLatin1String("; "));
        QStringList labels;
        for (QCPAbstractItem *item : m_window->m_plot->m_statisticsItems)
            if (auto *text = qobject_cast<QCPItemText *>(item))
                labels << text->text();
        const QString maxLabel = labels.filter(QStringLiteral("Max:")).value(0);
        const QString minLabel = labels.filter(QStringLiteral("Min:")).value(0);
        if (!maxLabel.contains(times.at(8)) || !minLabel.contains(times.at(9)))
            found << QStringLiteral("labels ") + maxLabel + QLatin1String(" / ") + minLabel;

        // The CSV export and the Data page, every row's time.
        QTemporaryDir folder;
        QMap<QString, QString> statistics;
        QVERIFY(CsvAndDataRows(folder.path(), clocks, &found, &statistics));
        // The Data page: Started/Stopped Time.
        const QString started = statistics.value(QStringLiteral("Started Time:"));
        const QString stopped = statistics.value(QStringLiteral("Stopped Time:"));
        if (!started.contains(times.first()) || !stopped.contains(times.last()))
            found << QStringLiteral("Data page ") + started + QLatin1String(" / ") + stopped;

        // The report: every time of day it prints lies within the logger's
        // clock of the recording (or is the computer's noon), each reading's
        // time among them.
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(folder.filePath(pdfs.first())));
        const QStringList printed = PrintedTimes(shown);
        // Durations (elapsed time, trip and time within limits) are printed
        // in the same form.
        const QStringList durations = Clocks(QDateTime(start.date(), QTime(0, 0), Qt::UTC), "hh:mm:ss");
        QStringList outside;
        for (const QString &time : printed)
            if ((time < times.first() || time > times.last()) && time != QLatin1String("12:00:00")
                && !durations.contains(time))
                outside << time;
        outside << Unprinted(printed, times);
        if (!outside.isEmpty())
            found << QStringLiteral("report times ") + outside.join(QLatin1Char(' '));

        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(" | "))));
    }
};

VEXLO_TEST_MAIN(TestLoggerZoneFrame)
#include "tst_loggerzoneframe.moc"
