// A logger's wall clock on a computer in a zone with a skipped and a repeated
// hour (the process's TZ; ctest runs this program once per zone): a recording
// started in the hour the zone skips, in either pass of the hour it repeats,
// on an ordinary day and across the year end, its logger's clock never put
// forward or back, is drawn, exported and reported at the times that clock
// showed, the computer's zone playing no part; the clock check after a configuration passes a right clock in
// every such hour and fails one 3 s off; every zone's code carries its real
// standard offset and daylight flag.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"
#include "configurebench.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/reportgraph.h"
#include "platform/clock.h"
#include "qcustomplot.h"
#include "views/ctable.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>
#include <QDateTimeEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTimeZone>

using namespace WindowFixture;

namespace {

constexpr int kSamples = 12;
constexpr qint64 kInterval = 600;

// A start of a recording: the wall time its start clock holds and the
// instant the logger took its first sample.
struct Start {
    QString name;
    QDateTime wall;  // calendar fields only (UTC spec)
    QDateTime instant;
};

QDateTime Wall(qint64 naiveSecs) { return QDateTime::fromSecsSinceEpoch(naiveSecs, Qt::UTC); }

// The wall time the zone's clocks show at an instant, as bare calendar fields.
QDateTime WallAt(const QDateTime &instant)
{
    const QDateTime local = instant.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

// The starts this zone has in 2024: the middle of the hour it skips and of
// the hour it repeats (each pass), a summer noon and the last hour of the year.
QList<Start> Starts()
{
    QList<Start> starts;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    for (const QTimeZone::OffsetData &t : zone.transitions(from, from.addYears(1))) {
        const qint64 at = t.atUtc.toSecsSinceEpoch();
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        const int after = t.offsetFromUtc;
        if (after > before) {
            // Wall times from the transition's wall before to after are skipped.
            const qint64 wall = at + before + (after - before) / 2;
            starts << Start{QStringLiteral("skipped hour"), Wall(wall),
                            QDateTime::fromSecsSinceEpoch(wall - before, Qt::UTC)};
        } else if (after < before) {
            const qint64 wall = at + after + (before - after) / 2;
            starts << Start{QStringLiteral("repeated hour, first pass"), Wall(wall),
                            QDateTime::fromSecsSinceEpoch(wall - before, Qt::UTC)};
            starts << Start{QStringLiteral("repeated hour, second pass"), Wall(wall),
                            QDateTime::fromSecsSinceEpoch(wall - after, Qt::UTC)};
        }
    }
    for (const QDateTime &wall : {QDateTime(QDate(2024, 6, 12), QTime(10, 0), Qt::UTC),
                                  QDateTime(QDate(2024, 12, 31), QTime(23, 0), Qt::UTC)}) {
        const QDateTime local(wall.date(), wall.time(), Qt::LocalTime);
        starts << Start{wall.date().month() == 6 ? QStringLiteral("ordinary day") : QStringLiteral("year end"),
                        wall, local.toUTC()};
    }
    return starts;
}

QList<quint16> Words(bool twoChannels)
{
    QList<quint16> words;
    for (int i = 0; i < kSamples; ++i) {
        words << quint16(2000 + i);
        if (twoChannels)
            words << quint16(4000);
    }
    return words;
}

// The family's memory file with the start clock at the start's wall time and
// the stop clock at the logger's clock of its last sample (never put forward
// or back).
QByteArray Image(int type, const Start &start)
{
    Bytes image;
    switch (type) {
    case LoggerType::q4Lcd:
        image = Q4LcdImage::Header(Words(false));
        break;
    case LoggerType::uTote: {
        QList<int> hundredths;
        for (int i = 0; i < kSamples; ++i)
            hundredths << 2000 + i;
        image = UToteImage::Memory(UToteImage::Internal(hundredths));
        break;
    }
    case LoggerType::q4LcdMu:
        image = Q4LcdMuImage::Header(Words(false));
        break;
    default:
        image = Q4MuImage::Header(Q4MuImage::T14({2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009,
                                                   2010, 2011}));
        break;
    }
    image.U32LE(12, quint32(kInterval)).U32LE(20, kSamples);
    // A stopped recording: the logger kept its stop clock.
    if (type == LoggerType::q4Mu || type == LoggerType::q4LcdMu) {
        const QByteArray bytes = image;
        const quint32 status = qFromLittleEndian<quint32>(bytes.constData() + 8);
        image.U32LE(8, status | (1u << 6));
    }
    image.Raw(48, Q4MuImage::ClockBytes(start.wall));
    image.Raw(56, Q4MuImage::ClockBytes(start.wall.addSecs((kSamples - 1) * kInterval)));
    return image;
}

// A logger time (its clock's fields, a UTC date-time) as text.
QString Shown(const QDateTime &loggerTime, const char *format)
{
    return loggerTime.toString(QString::fromLatin1(format));
}

// A wrapped q4LcdMu memory: its start clock holds the first reading ever (at
// start), and the logger went round past its six oldest readings, so the
// readings it still holds begin an hour later.
constexpr int kOverwritten = 6;
QByteArray LoopingImage(const Start &start)
{
    const Start held{start.name, start.wall.addSecs(kOverwritten * kInterval),
                     start.instant.addSecs(kOverwritten * kInterval)};
    Bytes image;
    image.Raw(0, Image(LoggerType::q4LcdMu, held)).Raw(48, Q4MuImage::ClockBytes(start.wall));
    image.U32LE(248, 1u << 2).U16LE(884, kOverwritten).U16LE(890, 0);
    return image;
}

// The time axis a report graph labels from first to last (hh:mm:ss).
QStringList AxisLabels(const QDateTime &first, const QDateTime &last)
{
    QStringList labels;
    for (int k = 0; k <= 12; ++k)
        if (ReportGraph::TickLabelled(first, last, k))
            labels << Shown(ReportGraph::DivisionTime(first, last, k), "hh:mm:ss");
    return labels;
}

// The texts of the form hh:mm:ss among those a page shows, in order.
QStringList TimesShown(const QList<QByteArray> &shown)
{
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    QStringList times;
    for (const QByteArray &text : shown)
        if (time.match(QString::fromLatin1(text).trimmed()).hasMatch())
            times << QString::fromLatin1(text).trimmed();
    return times;
}

// True when labels follow one another somewhere in times.
bool HasRun(const QStringList &times, const QStringList &labels)
{
    for (qsizetype at = 0; at + labels.size() <= times.size(); ++at)
        if (times.mid(at, labels.size()) == labels)
            return true;
    return false;
}

}  // namespace

class TestWallClockZones : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The family's memory file on a fake volume, found by the detection tick
    // and drawn alone on the Graph tab; false when it is not drawn.
    bool PlugAndDraw(FakeVolumes *volumes, int type, const QByteArray &image)
    {
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        if (!PlugAlone(m_window.get(), volumes, QString::fromLatin1(family.label), QString::fromLatin1(family.file),
                       image))
            return false;
        App()->m_currentChild = -1;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        return m_window->ui->m_widgetGraph->graph(0) != nullptr;
    }

    // The first and last drawn reading's time, "first / last".
    QString GraphFirstLast() const
    {
        const QCPGraph *graph = m_window->ui->m_widgetGraph->graph(0);
        if (!graph || graph->data()->isEmpty())
            return QStringLiteral("no graph");
        const auto at = [graph](int i) {
            return Shown(QDateTime::fromSecsSinceEpoch(qint64(graph->data()->at(i)->key), Qt::UTC),
                         "yyyy-MM-dd hh:mm:ss t");
        };
        return at(0) + QLatin1String(" / ") + at(graph->data()->size() - 1);
    }
    // The graph's first / last reading, then the CSV's first and last row,
    // exported into folder.
    QStringList DrawnAndExported(const QTemporaryDir &folder)
    {
        ExportInto(folder);
        return QStringList{GraphFirstLast()} + CsvFirstLast(folder.path(), kSamples);
    }
    static QStringList Expected(const QDateTime &first, const QDateTime &last)
    {
        return {Shown(first, "yyyy-MM-dd hh:mm:ss t") + QLatin1String(" / ") + Shown(last, "yyyy-MM-dd hh:mm:ss t"),
                Shown(first, "dd/MM/yyyy hh:mm:ss"), Shown(last, "dd/MM/yyyy hh:mm:ss")};
    }
    // Exports and reports go into folder (set as the home folder), the CSV
    // comma separated, nothing opened after.
    void ExportInto(const QTemporaryDir &folder)
    {
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder.path();
        settings.subFolder = 0;
        settings.pdfstatus = 0;
        settings.csvSepIndex = 2;
    }
    // File > Save PDF into folder: the report's bytes, empty when not one file.
    QByteArray SavedPdf(const QTemporaryDir &folder)
    {
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        return pdfs.size() == 1 ? ReportFixture::ReadAll(folder.filePath(pdfs.first())) : QByteArray();
    }

    // File > Save Excel into folder (set as the home folder, comma separated);
    // the Date and Time cells of the rows numbered 1 and last, read back.
    QStringList CsvFirstLast(const QString &folder, int last)
    {
        return ExportFirstLast(m_window->ui->m_actionSaveExcelFile, folder, QStringLiteral("*.csv"), last);
    }
    // The same of File > Save Text File.
    QStringList TextFirstLast(const QString &folder, int last)
    {
        return ExportFirstLast(m_window->ui->m_actionSaveTextFile, folder, QStringLiteral("*.txt"), last);
    }
    QStringList ExportFirstLast(QAction *action, const QString &folder, const QString &pattern, int last)
    {
        QStringList rows;
        action->trigger();
        const QStringList csvs = QDir(folder).entryList({pattern}, QDir::Files);
        if (csvs.size() != 1)
            return {QStringLiteral("%1 %2 files").arg(csvs.size()).arg(pattern)};
        QFile csv(QDir(folder).filePath(csvs.first()));
        if (!csv.open(QIODevice::ReadOnly))
            return {QStringLiteral("CSV unreadable")};
        for (const QByteArray &line : csv.readAll().split('\n')) {
            // Comma separated (the CSV as set) or tab separated (the text export).
            const QList<QByteArray> cells = QByteArray(line).replace('\t', ',').split(',');
            bool number = false;
            const int index = cells.first().trimmed().toInt(&number);
            if (number && (index == 1 || index == last) && cells.size() > 3)
                rows << QString::fromLatin1(cells.at(2).trimmed() + ' ' + cells.at(3).trimmed());
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        WindowFixture::FixReportClock();
        qInfo("zone %s", QTimeZone::systemTimeZoneId().constData());
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { m_window.reset(); }

    void readingsAtTheRecordedInstants_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QDateTime>("first");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            for (const Start &start : Starts()) {
                QTest::addRow("%s, %s", family.name, qPrintable(start.name))
                    << family.type << Image(family.type, start) << start.wall;
            }
            // A start clock with month 13: the readings end at the stop clock.
            const Start ordinary = Starts().at(Starts().size() - 2);
            QByteArray unreadable = Image(family.type, ordinary);
            unreadable[48 + 3] = char(0x13);
            QTest::addRow("%s, start clock unreadable", family.name)
                << family.type << QByteArray(unreadable) << ordinary.wall;
        }
        for (const Start &start : Starts())
            QTest::addRow("q4LcdMu looping, %s", qPrintable(start.name))
                << int(LoggerType::q4LcdMu) << LoopingImage(start)
                << start.wall.addSecs(kOverwritten * kInterval);
    }
    void readingsAtTheRecordedInstants()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QFETCH(QDateTime, first);
        const QDateTime last = first.addSecs((kSamples - 1) * kInterval);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));

        FakeVolumes volumes;
        QVERIFY(PlugAndDraw(&volumes, type, image));

        // The graph, and the CSV's Date and Time of the first and last reading.
        QCOMPARE(m_window->ui->m_widgetGraph->graph(0)->data()->size(), kSamples);
        QTemporaryDir folder;
        const QStringList seen = DrawnAndExported(folder);
        QCOMPARE(seen, Expected(first, last));
        const QString graphTimes = seen.first();
        const QStringList rows = seen.mid(1);
        // The text export: the same rows.
        const QStringList textRows = TextFirstLast(folder.path(), kSamples);
        QCOMPARE(textRows, rows);
        // The data tab: the same rows, and the statistics' times among them.
        QVERIFY(WindowFixture::ShowDataTab(m_window.get(), QSize(1400, 900)));
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        QStringList tableRows;
        QStringList statistics;
        bool inData = false;
        for (int r = 0; r < table->rowCount(); ++r) {
            const auto cell = [table, r](int c) { return table->item(r, c) ? table->item(r, c)->text().trimmed() : QString(); };
            if (cell(0) == QLatin1String("Data"))
                inData = true;
            if (inData && (cell(0) == QLatin1String("1") || cell(0) == QString::number(kSamples)))
                tableRows << cell(2);  // date and time in one cell
            if (!inData)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (cell(c).contains(QLatin1Char(':')) && cell(c).contains(QLatin1Char('/')))
                        statistics << cell(c);
        }
        QCOMPARE(tableRows, rows);
        QVERIFY2(statistics.contains(Shown(first, "dd/MM/yy hh:mm:ss")), qPrintable(statistics.join(QLatin1String("; "))));
        QVERIFY2(statistics.contains(Shown(last, "dd/MM/yy hh:mm:ss")), qPrintable(statistics.join(QLatin1String("; "))));

        // The report: Started Time and Stopped Time.
        const QByteArray pdf = SavedPdf(folder);
        QVERIFY(!pdf.isEmpty());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
        const QString started = QString::fromLatin1(ReportFixture::CellAfter(shown, "Started Time:", 1, 0)).trimmed();
        const QString stopped = QString::fromLatin1(ReportFixture::CellAfter(shown, "Stopped Time:", 1, 0)).trimmed();
        // The report graph's time axis runs from the first reading to the last.
        const QStringList axis = AxisLabels(first, last);
        QVERIFY2(HasRun(TimesShown(shown), axis),
                 qPrintable(axis.join(QLatin1Char(' ')) + QLatin1String(" among ")
                            + TimesShown(shown).join(QLatin1Char(' '))));
        // The q4LcdMu report writes the month as a word.
        const char *format = type == LoggerType::q4LcdMu ? "ddMMMyyyy hh:mm:ss" : "dd/MM/yy hh:mm:ss";
        const QLocale c = QLocale::c();
        QCOMPARE(started + QLatin1String(" / ") + stopped,
                 c.toString(first, QString::fromLatin1(format)) + QLatin1String(" / ")
                     + c.toString(last, QString::fromLatin1(format)));
        // Back from a trip to the whole recording: its first reading again.
        loggerStruct &logger = App()->m_loggers.first();
        if (type == LoggerType::q4LcdMu) {
            logger.m_driver->SelectTripHRL(&logger, -1);
            QCOMPARE(logger.startTime.toUTC(), first.toUTC());
        }
        qInfo("%s | %s | graph %s | csv %s / %s | text %s / %s | table %s / %s | statistics %s | report %s / %s",
              QTest::currentDataTag(), qPrintable(first.toUTC().toString(Qt::ISODate)), qPrintable(graphTimes),
              qPrintable(rows.value(0)), qPrintable(rows.value(1)), qPrintable(textRows.value(0)),
              qPrintable(textRows.value(1)), qPrintable(tableRows.value(0)), qPrintable(tableRows.value(1)),
              qPrintable(statistics.join(QLatin1String("; "))), qPrintable(started), qPrintable(stopped));
    }

    // A q4Mu or q4LcdMu still recording (no stop clock kept) read five
    // minutes after its last reading: its readings are drawn and exported at
    // the instants it recorded.
    void stillRecordingInEveryHour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("instant");  // when the logger took its first reading
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (family.type != LoggerType::q4Mu && family.type != LoggerType::q4LcdMu)
                continue;
            for (const Start &start : Starts()) {
                Bytes image;
                image.Raw(0, Image(family.type, start)).Fill(56, 8, 0);
                const QByteArray bytes = image;
                const quint32 status = qFromLittleEndian<quint32>(bytes.constData() + 8);
                image.U32LE(8, status & ~(1u << 6));
                QTest::addRow("%s, %s", family.name, qPrintable(start.name))
                    << family.type << QByteArray(image) << start.wall << start.instant;
            }
        }
    }
    void stillRecordingInEveryHour()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, instant);
        const QDateTime last = first.addSecs((kSamples - 1) * kInterval);
        Clock::SetNow(instant.addSecs((kSamples - 1) * kInterval + 300));
        FakeVolumes volumes;
        const bool drawn = PlugAndDraw(&volumes, type, image);
        WindowFixture::FixReportClock();
        QVERIFY(drawn);
        QCOMPARE(m_window->ui->m_widgetGraph->graph(0)->data()->size(), kSamples);
        QTemporaryDir folder;
        const QStringList seen = DrawnAndExported(folder);
        QCOMPARE(seen, Expected(first, last));
        qInfo("%s | %s | graph %s | csv %s / %s", QTest::currentDataTag(), qPrintable(first.toUTC().toString(Qt::ISODate)),
              qPrintable(seen.value(0)), qPrintable(seen.value(1)), qPrintable(seen.value(2)));
    }

    // A Q5 document whose configured start clock is this zone's start, opened
    // and configured without a change: the tab shows the wall-clock time the
    // logger holds, as it holds it (in the hour a zone skips or repeats too),
    // and Configure keeps the clock's bytes.
    void q5StartClockOnTheTab_data()
    {
        QTest::addColumn<QDateTime>("wall");
        for (const Start &start : Starts())
            QTest::addRow("%s", qPrintable(start.name)) << start.wall;
    }
    void q5StartClockOnTheTab()
    {
        QFETCH(QDateTime, wall);
        QByteArray image(784, '\0');
        image[1] = char(32);
        image[2] = char(0x20);
        image[12] = char(1u << 3);  // start at a time
        const QDate d = wall.date();
        const QTime t = wall.time();
        const char clock[8] = {char(d.year() - 2000), 0, char(d.day()), char(d.month()), char(t.hour()), 1,
                               char(t.second()), char(t.minute())};
        image.replace(32, 8, QByteArray(clock, 8));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("q5.vxl")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        file.close();
        m_window->LoadFile({file.fileName()});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().loggerType, quint16(LoggerType::Q5));
        m_window->UpdateControls();
        const QDateTime shown = m_window->ui->m_dateTimeEditConfStartTime->dateTime();
        QCOMPARE(shown, wall);
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->ConfigureLogger(true);
        const quint8 *stored = App()->m_loggers.first().loggerInternal.bytes;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(stored) + 32, 8).toHex(' '), QByteArray(clock, 8).toHex(' '));
        qInfo("%s | clock %s | tab %s | kept %s", QTest::currentDataTag(), qPrintable(wall.toString(Qt::ISODate)),
              qPrintable(shown.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss t"))),
              QByteArray(reinterpret_cast<const char *>(stored) + 32, 8).toHex(' ').constData());
    }

    // Two q4LcdMu loggers started together, opened from their data files,
    // selected in the tree and reported together with Save PDF: the report's
    // graph runs from their first reading to their last.
    void severalLoggerReportWindow_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QDateTime>("first");
        for (const Start &start : Starts())
            QTest::addRow("%s", qPrintable(start.name)) << Image(LoggerType::q4LcdMu, start) << start.wall;
        const Start ordinary = Starts().at(Starts().size() - 2);
        QByteArray unreadable = Image(LoggerType::q4LcdMu, ordinary);
        unreadable[48 + 3] = char(0x13);
        QTest::addRow("start clock unreadable") << unreadable << ordinary.wall;
    }
    void severalLoggerReportWindow()
    {
        QFETCH(QByteArray, image);
        QFETCH(QDateTime, first);
        const QDateTime last = first.addSecs((kSamples - 1) * kInterval);
        QTemporaryDir folder;
        for (const char *serial : {"XJ9A0001", "XJ9A0002"}) {
            Bytes own;
            own.Raw(0, image).Text(181, serial, 10);
            Cq4LcdMu driver(nullptr);
            Q4LcdMuImage::Load(&driver, own);
            const QString path = folder.filePath(QString::fromLatin1(serial) + QStringLiteral(".vxl"));
            QVERIFY(driver.SaveLoggerFile(path));
            m_window->LoadFile({path});
            Pump();
        }
        auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("m_treeWidgetLogger"));
        QVERIFY(tree);
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
        QCOMPARE(App()->m_selectedLoggers.size(), 2);
        App()->m_currentLogger = App()->m_selectedLoggers.first();
        ExportInto(folder);
        const QByteArray pdf = SavedPdf(folder);
        QVERIFY(!pdf.isEmpty());
        const QStringList times =
            TimesShown(PdfCheck::ShownTexts("stream\n" + PdfCheck::ContentStreams(pdf).value(0) + "endstream"));
        const QStringList axis = AxisLabels(first, last);
        QVERIFY2(HasRun(times, axis),
                 qPrintable(axis.join(QLatin1Char(' ')) + QLatin1String(" among ") + times.join(QLatin1Char(' '))));
        qInfo("%s | %s | axis %s", QTest::currentDataTag(), qPrintable(first.toUTC().toString(Qt::ISODate)),
              qPrintable(axis.join(QLatin1Char(' '))));
    }

    // The graph narrowed to the last six readings and cut to them (range to
    // data), the sixth reading an hour after a start in the first pass of the
    // hour the zone repeats, so in its second pass: the cut recording is drawn
    // and exported at the instants the logger recorded.
    void rangeToDataInTheRepeatedHour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<int>("cutFrom");
        const QList<Start> starts = Starts();
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (family.type == LoggerType::uTote)  // keeps its readings whole
                continue;
            for (int i = 0; i < starts.size(); ++i) {
                const Start &start = starts.at(i);
                // The reading at the same wall time in the second pass (the
                // next start), or the seventh on an ordinary day.
                int cutFrom = 6;
                if (start.name == QLatin1String("repeated hour, first pass"))
                    cutFrom = int(start.instant.secsTo(starts.at(i + 1).instant) / kInterval);
                else if (start.name != QLatin1String("ordinary day"))
                    continue;
                QTest::addRow("%s, %s", family.name, qPrintable(start.name))
                    << family.type << Image(family.type, start) << start.wall << cutFrom;
            }
        }
    }
    void rangeToDataInTheRepeatedHour()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QFETCH(QDateTime, first);
        QFETCH(int, cutFrom);
        const QDateTime cutFirst = first.addSecs(cutFrom * kInterval);
        const QDateTime cutLast = first.addSecs((kSamples - 1) * kInterval);

        FakeVolumes volumes;
        QVERIFY(PlugAndDraw(&volumes, type, image));
        QCustomPlot *plot = m_window->ui->m_widgetGraph;
        const double t0 = plot->graph(0)->data()->at(0)->key;
        plot->xAxis->setRange(t0 + cutFrom * kInterval + 1, t0 + (kSamples - 1) * kInterval + 1);
        m_window->SetGraphRange2Data(true);
        QVERIFY(App()->m_loggers.first().rangeToData);
        QCOMPARE(int(App()->m_loggers.first().dataY.first().size()), kSamples - cutFrom);

        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        QCPGraph *graph = plot->graph(0);
        QVERIFY(graph);
        QCOMPARE(graph->data()->size(), kSamples - cutFrom);
        const QString graphTimes =
            Shown(QDateTime::fromSecsSinceEpoch(qint64(graph->data()->at(0)->key), Qt::UTC), "yyyy-MM-dd hh:mm:ss t");
        QCOMPARE(graphTimes, Shown(cutFirst, "yyyy-MM-dd hh:mm:ss t"));

        QTemporaryDir folder;
        ExportInto(folder);
        const QStringList rows = CsvFirstLast(folder.path(), kSamples - cutFrom);
        QCOMPARE(rows, (QStringList{Shown(cutFirst, "dd/MM/yyyy hh:mm:ss"), Shown(cutLast, "dd/MM/yyyy hh:mm:ss")}));
        qInfo("%s | cut from %s | graph %s | csv %s / %s", QTest::currentDataTag(),
              qPrintable(cutFirst.toUTC().toString(Qt::ISODate)), qPrintable(graphTimes), qPrintable(rows.value(0)),
              qPrintable(rows.value(1)));
    }

    // A whole Configure run of a q4Lcd in the window, its clock check against
    // the logger's answer: in every hour of this zone with the loggers' clocks
    // kept in this zone, and with them kept in Reykjavik (no daylight time)
    // while this computer's zone skips the hour their clocks show. A right
    // clock is verified; one 3 s off, or one not put forward in the skipped
    // hour, is not.
    void configureRunInEveryHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDateTime>("shown");  // the logger's clock, calendar fields
        QTest::addColumn<bool>("verified");
        const QString here = QString::fromLatin1(QTimeZone::systemTimeZoneId());
        const auto shownIn = [](const QDateTime &instant, const QString &zone) {
            const QDateTime wall = instant.toTimeZone(QTimeZone(zone.toLatin1()));
            return QDateTime(wall.date(), wall.time(), Qt::UTC);
        };
        for (const Start &start : Starts()) {
            const QByteArray name = start.name.toLatin1();
            QTest::addRow("%s, right clock", name.constData())
                << start.instant << here << shownIn(start.instant, here) << true;
            QTest::addRow("%s, 3 s off", name.constData())
                << start.instant << here << shownIn(start.instant, here).addSecs(3) << false;
            if (start.name == QLatin1String("skipped hour"))
                QTest::addRow("%s, clock not put forward", name.constData())
                    << start.instant << here << start.wall << false;
        }
        const QDateTime from(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const QString reykjavik = QStringLiteral("Atlantic/Reykjavik");
        for (const QTimeZone::OffsetData &t : zone.transitions(from, from.addYears(1))) {
            const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
            if (t.offsetFromUtc <= before)
                continue;
            // Reykjavik's clocks (UTC all year) show the middle of the hour this zone skips.
            const QDateTime now = Wall(t.atUtc.toSecsSinceEpoch() + before + (t.offsetFromUtc - before) / 2);
            QTest::addRow("Reykjavik clock in this zone's skipped hour, right clock")
                << now << reykjavik << shownIn(now, reykjavik) << true;
            QTest::addRow("Reykjavik clock in this zone's skipped hour, 3 s off")
                << now << reykjavik << shownIn(now, reykjavik).addSecs(3) << false;
        }
    }
    void configureRunInEveryHour()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, zone);
        QFETCH(QDateTime, shown);
        QFETCH(bool, verified);
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<ConfigureBench::Plug> plug;
        ConfigureBench::OpenBench(m_window, home, plug, now);
        App()->m_settings.timeZone = zone;
        // The logger answers each command with its readout and its clock.
        const QByteArray clock = shown.toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1();
        plug->logger.answer = false;
        const FakeVolume *volume = &plug->volume;
        plug->logger.onCommand = [volume, clock](const QByteArray &) {
            volume->Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t" + clock);
        };
        QVERIFY(ConfigureBench::Detect(m_window.get(), plug->volume));
        m_window->ConfigureLogger(true);
        const QString bar = m_window->m_progressBar->format();
        plug.reset();
        SetLoggerTemplateBuilder({});
        qInfo("%s | %s | logger clock %s (%s) | %s", QTest::currentDataTag(),
              qPrintable(now.toUTC().toString(Qt::ISODate)), clock.constData(), qPrintable(zone), qPrintable(bar));
        QCOMPARE(bar, verified ? QStringLiteral("Ready, please disconnect logger: XQ8A0001")
                               : QStringLiteral("Verification Failed, Logger: XQ8A0001"));
    }

    // A start time typed into the tab's editor a day before, at this zone's
    // start (in the hour it skips, in the hour it repeats, on an ordinary day,
    // across the year end), then Configure: the logger's start clock holds
    // what the editor shows.
    void configureTypedStartTime_data()
    {
        QTest::addColumn<QDateTime>("wall");
        QTest::addColumn<QDateTime>("instant");
        for (const Start &start : Starts())
            if (start.name != QLatin1String("repeated hour, second pass"))
                QTest::addRow("%s", qPrintable(start.name)) << start.wall << start.instant;
    }
    void configureTypedStartTime()
    {
        QFETCH(QDateTime, wall);
        QFETCH(QDateTime, instant);
        const QDateTime now = instant.addDays(-1);
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<ConfigureBench::Plug> plug;
        ConfigureBench::OpenBench(m_window, home, plug, now);
        App()->m_settings.timeZone = QString::fromLatin1(QTimeZone::systemTimeZoneId());
        const QByteArray clock = WallAt(now).toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1();
        plug->logger.answer = false;
        const FakeVolume *volume = &plug->volume;
        plug->logger.onCommand = [volume, clock](const QByteArray &) {
            volume->Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t" + clock);
        };
        QVERIFY(ConfigureBench::Detect(m_window.get(), plug->volume));
        Ui::MainWindow *ui = m_window->ui;
        ui->m_checkBoxConfStartDelay->setChecked(false);
        ui->m_checkBoxConfStartTime->setChecked(true);
        QDateTimeEdit *editor = ui->m_dateTimeEditConfStartTime;
        // The fields as the editor takes them from the keyboard: a local time.
        editor->setDateTime(QDateTime(wall.date(), wall.time(), Qt::LocalTime));
        const QString typed = editor->text();
        const QDateTime held = editor->dateTime();
        m_window->ConfigureLogger(true);
        const QString bar = m_window->m_progressBar->format();
        const QByteArray written = plug->volume.Read(QStringLiteral("LOG00001.VXL")).mid(24, 8);  // the start time
        plug.reset();
        SetLoggerTemplateBuilder({});
        const auto bcd = [&written](int i) { return QString::asprintf("%02x", quint8(written.at(i))); };
        const QString configured = written.size() == 8 ? bcd(2) + QLatin1Char('/') + bcd(3) + QLatin1String("/20") + bcd(0)
                                                             + QLatin1Char(' ') + bcd(4) + QLatin1Char(':') + bcd(7)
                                                       : QStringLiteral("no clock");
        qInfo("%s | typed %s | editor shows %s (%s) | configured %s | %s", QTest::currentDataTag(),
              qPrintable(wall.toString(QStringLiteral("dd/MM/yyyy hh:mm"))), qPrintable(typed),
              qPrintable(held.toUTC().toString(Qt::ISODate)), qPrintable(configured), qPrintable(bar));
        if (QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("skipped hour")) {
            // No such local time: the editor keeps no time, and Configure
            // asks for one instead of programming the logger.
            QCOMPARE(held, editor->minimumDateTime());
            QCOMPARE(bar, QString());
            QCOMPARE(configured, QStringLiteral("00/00/2000 00:00"));
            qInfo("said: %s", qPrintable(TestKit::Prompts().Texts().join(QLatin1String(" | "))));
            QVERIFY(!TestKit::Prompts().Texts().isEmpty());
            return;
        }
        QCOMPARE(bar, QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QCOMPARE(configured, typed);
    }

    // The check after a configuration reads the logger's clock back as the
    // command answer gives it (a wall time) and holds it against now.
    void clockCheckInEveryHour_data()
    {
        QTest::addColumn<QDateTime>("now");
        for (const Start &start : Starts()) {
            QTest::addRow("%s", qPrintable(start.name)) << start.instant;
            QTest::addRow("%s, 2 min on", qPrintable(start.name)) << start.instant.addSecs(120);
        }
    }
    void clockCheckInEveryHour()
    {
        QFETCH(QDateTime, now);
        Clock::SetNow(now);
        const QDateTime wall = WallAt(now);
        const auto check = [](const QDateTime &loggerWall) {
            return ConfiguredZone::ClockProblem(LoggerClock::LocalDateTime(loggerWall.date(), loggerWall.time()),
                                                QString::fromLatin1(QTimeZone::systemTimeZoneId()));
        };
        QCOMPARE(check(wall), QString());
        QCOMPARE(check(wall.addSecs(1)), QString());
        QCOMPARE(check(wall.addSecs(3)), QStringLiteral("The logger's clock is off by more than 2 seconds."));
        QCOMPARE(check(wall.addSecs(-3)), QStringLiteral("The logger's clock is off by more than 2 seconds."));
        qInfo("%s | %s | right clock %s passes, 3 s off fails", QTest::currentDataTag(),
              qPrintable(now.toUTC().toString(Qt::ISODate)), qPrintable(wall.toString(Qt::ISODate)));
        Clock::SetNow(QDateTime(QDate(2026, 5, 4), QTime(12, 0, 0)));
    }

    // Every zone, in January and in July: the code's offset is the zone's
    // standard offset and its flag says daylight time, so that standard offset
    // plus one hour when flagged is the real offset, except where the shift is
    // not an hour.
    void zoneCodeOfEveryZone()
    {
        QStringList unsaid;
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            const QTimeZone zone(id);
            for (const QDate &date : {QDate(2025, 1, 15), QDate(2025, 7, 15)}) {
                const QDateTime utc(date, QTime(12, 0), Qt::UTC);
                const int code = ConfiguredZone::ZoneCode(zone, utc);
                const int standard = ((code >> 4) * 3600 + (code & 3) * 900) * ((code & 4) ? -1 : 1);
                const int real = zone.offsetFromUtc(utc);
                const int shift = ConfiguredZone::DaylightShift(zone, utc);
                QVERIFY2(standard + shift == real, id.constData());
                QCOMPARE(bool(code & 8), shift > 0);
                if (shift != 0 && shift != 3600)
                    unsaid << QStringLiteral("%1 %2: 0x%3, real offset %4 s, shift %5 s")
                                  .arg(QString::fromLatin1(id), date.toString(Qt::ISODate))
                                  .arg(code, 2, 16, QLatin1Char('0'))
                                  .arg(real)
                                  .arg(shift);
            }
        }
        qInfo("%d zones, each in January and July", int(QTimeZone::availableTimeZoneIds().size()));
        for (const QString &line : unsaid)
            qInfo("%s", qPrintable(line));
        struct Coded {
            const char *zone;
            int month;
            int code;
        };
        // +10:30 Daylight; Dublin's winter +0:00 and summer +1:00, no flag;
        // New York -5:00 Daylight; Chatham +12:45 Daylight.
        for (const Coded &c : {Coded{"Australia/Lord_Howe", 1, 0xAA}, Coded{"Europe/Dublin", 1, 0x00},
                               Coded{"Europe/Dublin", 7, 0x10}, Coded{"America/New_York", 7, 0x5C},
                               Coded{"Pacific/Chatham", 1, 0xCB}}) {
            const QDateTime utc(QDate(2025, c.month, 15), QTime(12, 0), Qt::UTC);
            QCOMPARE(ConfiguredZone::ZoneCode(QTimeZone(c.zone), utc), c.code);
        }
    }
};

VEXLO_TEST_MAIN(TestWallClockZones)
#include "tst_wallclockzones.moc"
