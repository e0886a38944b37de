// Recordings built byte by byte on a fake volume and read by the window's
// tick: the maximum, minimum, average and MKT, the time within specifications
// and the started and stopped times are the figures worked out here by hand
// from the readings, on the Data page, in the graph's statistics box and
// table, in the full report and in the report over several loggers, after a
// cut of the graph's range to the data and a zoom too.
#include "kit/fakevolume.h"
#include "kit/slowdown.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

using namespace WindowFixture;

namespace {

constexpr double kEnergy = 83.144;  // kJ/mol

// num / den in hundredths, rounded half away from zero (den > 0).
qint64 RoundDiv(qint64 num, qint64 den)
{
    const qint64 a = (2 * std::llabs(num) + den) / (2 * den);
    return num < 0 ? -a : a;
}

QString Hundredths(qint64 h)
{
    return QString::asprintf("%s%lld.%02lld", h < 0 ? "-" : "", std::llabs(h) / 100, std::llabs(h) % 100);
}

// The figures of readings in hundredths of °C, shown in °C or °F: maximum,
// minimum, average and MKT with two decimals, worked out from their
// definitions: a reading in °F is 1.8 c + 32 exactly (thousandths), the
// average the sum over the count, the MKT -dH/R over the natural logarithm of
// the mean of exp(-dH/(R T)), in kelvin; each rounded once, half away from
// zero, in the unit shown.
QStringList Hand(const QList<int> &hundredths, bool celsius)
{
    // Thousandths of the unit shown.
    const auto shown = [celsius](int c) { return celsius ? qint64(c) * 10 : qint64(c) * 18 + 32000; };
    qint64 max = shown(hundredths.first()), min = max, sum = 0;
    long double terms = 0;
    const long double k = kEnergy * 1000.0L / 8.3144L;
    for (int c : hundredths) {
        max = std::max(max, shown(c));
        min = std::min(min, shown(c));
        sum += shown(c);
        terms += std::exp(-k / (c / 100.0L + 273.15L));
    }
    const qsizetype n = hundredths.size();
    long double mkt = k / -std::log(terms / n) - 273.15L;
    if (!celsius)
        mkt = mkt * 9 / 5 + 32;
    return {Hundredths(RoundDiv(max, 10)), Hundredths(RoundDiv(min, 10)), Hundredths(RoundDiv(sum, 10 * n)),
            Hundredths(qint64(std::llround(mkt * 100)))};
}

QString Signed(const QString &figure)
{
    return figure.startsWith(QLatin1Char('-')) ? figure : QLatin1Char('+') + figure;
}

// Record words of readings in hundredths of °C (14-bit, as the families
// record them).
QList<quint16> Words(const QList<int> &hundredths)
{
    QList<quint16> words;
    for (int h : hundredths)
        words << (quint16(qint16(h)) & 0x3FFF);
    return words;
}

QList<int> Repeated(int count, int hundredths)
{
    return QList<int>(count, hundredths);
}

// count readings from first, each step hundredths above the one before.
QList<int> Rising(int count, int first, int step)
{
    QList<int> values;
    for (int i = 0; i < count; ++i)
        values << first + i * step;
    return values;
}

// The levels HH, H, L, LL of the images' alarm words (limits 32.00, 30.00,
// 20.00 and 18.00 °C).
constexpr quint16 kLevel[4] = {0x01, 0x02, 0x04, 0x08};

// A recording of the family with the readings, an interval of 60 s, the
// alarm levels of the word enabled, the logger's own statistics and counters
// (records outside HH, H, L, LL; a q4LcdMu counts again itself).
QByteArray Image(int type, const QList<int> &readings, quint16 levels = 0, const QList<quint16> &counters = {0, 0, 0, 0})
{
    Bytes image;
    int flags = 118, counterAt = 110;
    if (type == int(LoggerType::q4Lcd)) {
        image = Q4LcdImage::Header(Words(readings));
        image.U32LE(20, quint32(readings.size()));
        flags = q4LcdHeader::alarmFlags;
        counterAt = q4LcdHeader::alarmCounter;
    } else if (type == int(LoggerType::q4Mu)) {
        // Stopped: its page shows the stop clock.
        image = Q4MuImage::Header(Words(readings), Q4MuImage::OneChannel | 0x40);
    } else if (type == int(LoggerType::q4LcdMu)) {
        image = Q4LcdMuImage::Header(Words(readings));
    } else {
        image = UToteImage::Memory(UToteImage::Internal(readings));
        image.U32LE(12, 60).U32LE(20, quint32(readings.size()));
        image.Raw(56, UToteImage::ClockBytes(UToteImage::Start().addSecs(60 * qMax(0, int(readings.size()) - 1))));
    }
    const QByteArray bytes = image.Data();
    image.U16LE(flags, quint16(quint8(bytes.at(flags)) | quint8(bytes.at(flags + 1)) << 8) | levels);
    // The logger's own lowest, average and highest, in hundredths of °C (the
    // same offsets in every family's first block).
    if (!readings.isEmpty()) {
        qint64 sum = 0;
        for (int h : readings)
            sum += h;
        image.I16LE(78, qint16(*std::min_element(readings.cbegin(), readings.cend())));
        image.I16LE(80, qint16(RoundDiv(sum, readings.size())));
        image.I16LE(82, qint16(*std::max_element(readings.cbegin(), readings.cend())));
    }
    for (int k = 0; k < 4; ++k)
        image.U16LE(counterAt + 2 * k, counters.value(k));
    return image.Data();
}

QString FamilyName(int type)
{
    if (type == int(LoggerType::q4Lcd))
        return QStringLiteral("q4Lcd");
    if (type == int(LoggerType::q4Mu))
        return QStringLiteral("q4Mu");
    if (type == int(LoggerType::q4LcdMu))
        return QStringLiteral("q4LcdMu");
    return QStringLiteral("uTote");
}

}  // namespace

class TestFiguresEverywhere : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;  // each test's own
    CMainApp *App() const { return m_window->m_mainApp; }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The Data page's value of the row labelled label in the first channel's
    // column; "<no label>" when the page has no such row.
    QString DataPage(const QString &label) const { return DataPageValue(m_window.get(), label); }

    QStringList DataPage(const QStringList &labels) const
    {
        QStringList values;
        for (const QString &label : labels)
            values << DataPage(label);
        return values;
    }

    // The family's memory image on a fake volume, read by the tick and shown
    // on the Data page.
    bool ShowPlugged(FakeVolumes *volumes, int type, const QByteArray &image)
    {
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        if (!PlugAlone(m_window.get(), volumes, QString::fromLatin1(family.label), QString::fromLatin1(family.file),
                       image))
            return false;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        return ShowDataTab(m_window.get(), QSize(1400, 900));
    }

    // The texts the report File > Save PDF writes (without data pages) shows
    // after each label, blanks trimmed; empty unless it wrote one report.
    QStringList Report(const QStringList &labels)
    {
        QTemporaryDir folder;
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder.path();
        settings.subFolder = 0;
        settings.pdfstatus = 0;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return {};
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(folder.filePath(pdfs.first())));
        QStringList values;
        for (const QString &label : labels) {
            const QString value =
                QString::fromLatin1(ReportFixture::CellAfter(shown, label.toLatin1(), 1, 0)).trimmed();
            values << (value.endsWith(QLatin1Char(':')) ? QString(QLatin1String("")) : value);
        }
        return values;
    }

    // The graph of the logger shown, with its statistics box and table: the
    // box's maximum, minimum and average (the number after the time) and the
    // table's maximum, minimum, average and MKT of its first row.
    void Graph(QStringList *box, QStringList *table)
    {
        Pump();
        box->clear();
        for (int slot : {0, 1, 2}) {
            const auto *label = static_cast<const QCPItemText *>(m_window->m_plot->m_statisticsItems[slot]);
            *box << (label ? label->text().section(QLatin1Char(' '), -1) : QStringLiteral("<none>"));
        }
        table->clear();
        const QTableWidget *stat = m_window->ui->m_tableWidgetMultiStat;
        for (int column = 1; column <= 4; ++column)
            *table << (stat->item(0, column) ? stat->item(0, column)->text() : QStringLiteral("<none>"));
    }

    void ShowGraph()
    {
        settingStruct &settings = App()->m_settings;
        settings.showStatistics = true;
        settings.showStatisticsTable = true;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        ShowOnGraph(m_window.get(), {0});
        Pump();
    }

    // The reassessment range of records first to last of the logger shown,
    // chosen in the panel's editors, and "Save and Update Data" pressed; the
    // Data page shown again. False when the window said anything.
    bool Reassess(int first, int last)
    {
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        Ui::MainWindow *form = m_window->ui;
        const QDateTime shown = App()->m_loggers.at(0).startTime;
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(shown.addSecs(60 * first));
        form->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_checkBoxReassessmentStop_clicked();
        form->m_dateTimeEditReassessmentStop->setDateTime(shown.addSecs(60 * last));
        TestKit::Prompts().Clear();
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        return TestKit::Prompts().Texts().isEmpty() && ShowDataTab(m_window.get(), QSize(1400, 900));
    }

    // The logger shown saved by File > Save and opened again, both selected,
    // and the report over both as File > Save PDF writes it with the MKT
    // column: the maximum, minimum, average and MKT of its statistics page's
    // first row; empty unless it wrote one report.
    QStringList SeveralLoggerFigures()
    {
        QTemporaryDir folder;
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder.path();
        settings.subFolder = 0;
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        if (saved.size() != 1)
            return {QStringLiteral("<no data file saved>")};
        m_window->LoadFile({folder.filePath(saved.first())});
        if (App()->m_loggers.size() != 2)
            return {QStringLiteral("<not opened>")};
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_table);
        Pump();
        App()->m_selectedLoggers = {0, 1};
        App()->m_currentLogger = 0;
        QTemporaryDir reports;
        settings.HomePath = reports.path();
        settings.pdfstatus = PdfStatus::Mkt;
        TestKit::Prompts().Clear();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(reports.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return {QStringLiteral("<no report>") + QDir(reports.path()).entryList(QDir::Files).join(QLatin1Char(','))
                    + TestKit::Prompts().Texts().join(QLatin1Char(','))};
        const QString text = PdfCheck::LayoutText(reports.filePath(pdfs.first()));
        const QRegularExpression row(QStringLiteral("^\\s*1\\s+\\S+\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+"
                                                    "(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s*$"),
                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = row.match(text.mid(text.indexOf(QLatin1String("MaxT"))));
        if (!match.hasMatch())
            return {QStringLiteral("<no row in>"), text};
        return {match.captured(1), match.captured(2), match.captured(3), match.captured(4)};
    }

    // One row in each unit.
    static void UnitRows()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("°C") << true;
        QTest::newRow("°F") << false;
    }

    // The times of two readings (graph keys, counted from the logger's clock
    // fields) as the Data page prints them, or as a q4LcdMu's report does.
    static QStringList Times(double first, double last, bool q4LcdMuReport)
    {
        const QString format = q4LcdMuReport ? QStringLiteral("ddMMMyyyy hh:mm:ss") : QStringLiteral("dd/MM/yy hh:mm:ss");
        return {QLocale::c().toString(QDateTime::fromSecsSinceEpoch(qint64(first), Qt::UTC), format),
                QLocale::c().toString(QDateTime::fromSecsSinceEpoch(qint64(last), Qt::UTC), format)};
    }

    const QStringList m_figureLabels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                     QStringLiteral("Average Temperature:"),
                                     QStringLiteral("Mean Kinetic Temperature:")};
    const QStringList m_reportLabels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                     QStringLiteral("Average Temperature:"), QStringLiteral("Mean Kinetic Temp:")};

    // The Data page's light maximum, minimum and average, in the column
    // beside the temperature's.
    QStringList LightColumn() const
    {
        QStringList page;
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        for (const QString &label : m_figureLabels.mid(0, 3)) {
            QString text = QStringLiteral("<no ") + label + QLatin1Char('>');
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->item(r, 0) && table->item(r, 0)->text() == label)
                    text = table->item(r, 4) ? table->item(r, 4)->text().trimmed() : QString();
            }
            page << text;
        }
        return page;
    }

    // Every place shows the hand figures of readings: the Data page and the
    // full report signed with the unit, the box with the unit, the table and
    // the report over several loggers (where the family makes one) as plain
    // numbers.
    void CompareEverywhere(const QList<int> &readings, bool celsius, bool severalLoggers)
    {
        const QStringList hand = Hand(readings, celsius);
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        QStringList signedHand;
        for (const QString &figure : hand)
            signedHand << Signed(figure) + unit;
        QCOMPARE(DataPage(m_figureLabels), signedHand);
        QCOMPARE(Report(m_reportLabels), signedHand);
        QStringList box, table;
        ShowGraph();
        Graph(&box, &table);
        QCOMPARE(box, (QStringList{hand.at(0) + unit, hand.at(1) + unit, hand.at(2) + unit}));
        QCOMPARE(table, hand);
        if (severalLoggers)
            QCOMPARE(SeveralLoggerFigures(), hand);
    }

private slots:
    void initTestCase() { WindowFixture::FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_window = MakeWindow();
        App()->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.mktActivationEvergy = kEnergy;
        App()->m_settings.dataStatus |= DataStatus::Statistics;
    }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
    }

    // Maximum, minimum, average and MKT of recordings of every size and
    // family, in both units.
    void figuresAgreeEverywhere_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QList<int>>("readings");  // hundredths of °C
        const int q4Lcd = int(LoggerType::q4Lcd), q4Mu = int(LoggerType::q4Mu), q4LcdMu = int(LoggerType::q4LcdMu),
                  uTote = int(LoggerType::uTote);
        QTest::newRow("q4Lcd, 1 reading") << q4Lcd << true << QList<int>{2345};
        // 20.775 lies a hair below its half in binary: 20.78, never 20.77.
        QTest::newRow("q4Lcd, 2 readings, a half") << q4Lcd << true << QList<int>{2345, 1810};
        QTest::newRow("q4Lcd, 3 readings") << q4Lcd << true << QList<int>{2001, 2002, 2004};
        QTest::newRow("q4Lcd, 10 readings") << q4Lcd << true << QList<int>{-512, -498, 0, 1, 733, 1299, 2500, 3101, 1805, 2999};
        // A constant's MKT is the constant: cut to the hundredth it came out
        // one below the average.
        for (int type : {q4Lcd, q4Mu, q4LcdMu, uTote})
            QTest::addRow("%s, constant 23.45 °C", qPrintable(FamilyName(type))) << type << true << Repeated(12, 2345);
        // 25.39 °C is 77.702 °F: 77.70, never 77.68.
        for (int type : {q4Lcd, q4Mu, q4LcdMu, uTote})
            QTest::addRow("%s, constant 77.70 °F", qPrintable(FamilyName(type))) << type << false << Repeated(12, 2539);
        QTest::newRow("q4Lcd, °F, 2 readings") << q4Lcd << false << QList<int>{2345, 1810};
        QTest::newRow("q4LcdMu, 1 reading") << q4LcdMu << true << QList<int>{2345};
        QTest::newRow("q4LcdMu, 2 readings, a half") << q4LcdMu << true << QList<int>{2345, 1810};
        QTest::newRow("q4LcdMu, 3 readings") << q4LcdMu << true << QList<int>{2001, 2002, 2004};
        QTest::newRow("q4LcdMu, 10 readings, °F") << q4LcdMu << false << Rising(10, -1003, 377);
        QTest::newRow("q4LcdMu, at each limit") << q4LcdMu << true << QList<int>{3200, 3000, 2000, 1800};
        QTest::newRow("q4Mu, 10 readings, °F") << q4Mu << false << Rising(10, -1003, 377);
        QTest::newRow("uTote, 10 readings") << uTote << true << Rising(10, 1795, 41);
        // Readings at each limit: 32.00, 30.00, 20.00 and 18.00 °C.
        QTest::newRow("q4Lcd, at each limit") << q4Lcd << true << QList<int>{3200, 3000, 2000, 1800};
    }
    void figuresAgreeEverywhere()
    {
        QFETCH(int, type);
        QFETCH(bool, celsius);
        QFETCH(QList<int>, readings);
        App()->m_settings.modeCelsius = celsius;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, Image(type, readings)));
        // The q4LcdMu's several loggers make one report over them all.
        CompareEverywhere(readings, celsius, type == int(LoggerType::q4LcdMu));
    }

    // A memory full of readings: 65,535 of them.
    void fullMemoryFigures()
    {
        App()->m_settings.modeCelsius = true;
        QList<int> readings;
        for (int i = 0; i < 65535; ++i)
            readings << -1000 + (i * 37) % 4500;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4Lcd), Image(int(LoggerType::q4Lcd), readings)));
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QStringLiteral("65535"));
        CompareEverywhere(readings, true, false);
    }

    // Full memories of every family drawn together: the pointer moving over
    // the graph refills the side table of all of them within a blink.
    void pointerMovesStayQuickOverSeveralFullMemories()
    {
        App()->m_settings.modeCelsius = true;
        App()->m_settings.showStatisticsTable = true;
        QList<int> readings;
        for (int i = 0; i < 65535; ++i)
            readings << -1000 + (i * 37) % 4500;
        const QList<int> families{int(LoggerType::q4Lcd), int(LoggerType::q4LcdMu), int(LoggerType::q4Mu),
                                  int(LoggerType::uTote)};
        for (int k = 0; k < families.size(); ++k) {
            const FamilyImages::Volume &volume = FamilyImages::Of(families.at(k));
            QVERIFY(m_volumes->Plug(QString::fromLatin1(volume.label))
                        .Write(QString::fromLatin1(volume.file), Image(families.at(k), readings)));
            App()->m_settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), k + 1);
        }
        Pump();
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        ShowOnGraph(m_window.get(), {0, 1, 2, 3});
        Pump();
        QCustomPlot *graph = m_window->ui->m_widgetGraph;
        const QRect area = graph->axisRect()->rect();
        qint64 slowest = 0;
        for (int step = 0; step < 20; ++step) {
            const QPoint at(area.left() + area.width() * (step + 1) / 22, area.center().y());
            QMouseEvent move(QEvent::MouseMove, QPointF(at), graph->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QElapsedTimer clock;
            clock.start();
            QApplication::sendEvent(graph, &move);
            Pump();
            slowest = std::max(slowest, clock.elapsed());
        }
        qInfo() << "slowest move" << slowest << "ms; table rows" << m_window->ui->m_tableWidgetMultiStat->rowCount();
        QVERIFY2(slowest < 100 * TestKit::kSlowdown, qPrintable(QString::number(slowest)));
    }

    // A q4LcdMu's report over several loggers with loggers of other families
    // selected beside it: only the q4LcdMu takes part, with the hand figures
    // of its own readings.
    void severalLoggerReportOfMixedFamilies_data() { UnitRows(); }
    void severalLoggerReportOfMixedFamilies()
    {
        QFETCH(bool, celsius);
        App()->m_settings.modeCelsius = celsius;
        const QList<int> families{int(LoggerType::q4Lcd), int(LoggerType::uTote), int(LoggerType::q4Mu),
                                  int(LoggerType::q4LcdMu)};
        const QList<QList<int>> readings{{2345, 1810}, Rising(10, 1795, 41), Rising(10, -1003, 377),
                                         {2001, 2002, 2004}};
        for (int k = 0; k < families.size(); ++k) {
            const FamilyImages::Volume &volume = FamilyImages::Of(families.at(k));
            QVERIFY(m_volumes->Plug(QString::fromLatin1(volume.label))
                        .Write(QString::fromLatin1(volume.file), Image(families.at(k), readings.at(k))));
            App()->m_settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_loggers.size(), k + 1);
        }
        Pump();
        // The q4LcdMu current, the others selected before it.
        App()->m_selectedLoggers = {3, 0, 1, 2};
        App()->m_currentLogger = 3;
        QTemporaryDir reports;
        settingStruct &settings = App()->m_settings;
        settings.HomePath = reports.path();
        settings.subFolder = 0;
        settings.pdfstatus = PdfStatus::Mkt;
        TestKit::Prompts().Clear();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(reports.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString text = PdfCheck::LayoutText(reports.filePath(pdfs.first()));
        const QString page = text.mid(text.indexOf(QLatin1String("MaxT")));
        QVERIFY2(!QRegularExpression(QStringLiteral("^\\s*2\\s+\\S+\\s+-?\\d"), QRegularExpression::MultilineOption)
                      .match(page)
                      .hasMatch(),
                 qPrintable(page));
        const QList<int> order{3};
        for (int row = 0; row < order.size(); ++row) {
            const QRegularExpression line(QStringLiteral("^\\s*%1\\s+\\S+\\s+(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s+"
                                                         "(-?\\d+\\.\\d\\d)\\s+(-?\\d+\\.\\d\\d)\\s*$")
                                              .arg(row + 1),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch match = line.match(page);
            QVERIFY2(match.hasMatch(), qPrintable(page));
            QCOMPARE((QStringList{match.captured(1), match.captured(2), match.captured(3), match.captured(4)}),
                     Hand(readings.at(order.at(row)), celsius));
        }
    }

    // Each level alone enabled, ten readings beyond it: the records outside it
    // count against the time within specifications, HH and LL too; with H and
    // HH both enabled a record beyond both counts once.
    void timeWithinSpecificationsCountsEveryLevel_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint16>("levels");
        QTest::addColumn<QList<int>>("readings");
        QTest::addColumn<QList<quint16>>("counters");  // the logger's own: HH, H, L, LL
        QTest::addColumn<QString>("within");
        const QList<int> hot = Repeated(10, 3500), cold = Repeated(10, 1500);
        const int q4Lcd = int(LoggerType::q4Lcd), q4Mu = int(LoggerType::q4Mu), q4LcdMu = int(LoggerType::q4LcdMu),
                  uTote = int(LoggerType::uTote);
        for (int type : {q4Lcd, q4Mu, q4LcdMu, uTote}) {
            const QString name = FamilyName(type);
            QTest::addRow("%s, HH alone", qPrintable(name))
                << type << kLevel[0] << hot << QList<quint16>{10, 0, 0, 0} << QStringLiteral("00:00:00");
            QTest::addRow("%s, H alone", qPrintable(name))
                << type << kLevel[1] << hot << QList<quint16>{0, 10, 0, 0} << QStringLiteral("00:00:00");
            QTest::addRow("%s, L alone", qPrintable(name))
                << type << kLevel[2] << cold << QList<quint16>{0, 0, 10, 0} << QStringLiteral("00:00:00");
            QTest::addRow("%s, LL alone", qPrintable(name))
                << type << kLevel[3] << cold << QList<quint16>{0, 0, 0, 10} << QStringLiteral("00:00:00");
        }
        // Five readings at 35.00 beyond H and HH, five at 25.00 within: four
        // intervals within, not none.
        QList<int> half = Repeated(5, 3500) + Repeated(5, 2500);
        QTest::newRow("q4Lcd, H and HH") << q4Lcd << quint16(kLevel[0] | kLevel[1]) << half
                                         << QList<quint16>{5, 5, 0, 0} << QStringLiteral("00:04:00");
        QTest::newRow("q4LcdMu, H and HH") << q4LcdMu << quint16(kLevel[0] | kLevel[1]) << half
                                           << QList<quint16>{5, 5, 0, 0} << QStringLiteral("00:04:00");
        // Readings beyond a level not enabled are within specifications:
        // five at 35.00 °C beyond the one enabled (H), five at 15.00 °C
        // beyond L and LL (not enabled); likewise the other way round.
        const QList<int> both = Repeated(5, 3500) + Repeated(5, 1500);
        for (int type : {q4Lcd, q4Mu, q4LcdMu, uTote}) {
            QTest::addRow("%s, H alone, readings beyond L and LL", qPrintable(FamilyName(type)))
                << type << kLevel[1] << both << QList<quint16>{0, 5, 0, 0} << QStringLiteral("00:04:00");
            QTest::addRow("%s, LL alone, readings beyond H and HH", qPrintable(FamilyName(type)))
                << type << kLevel[3] << both << QList<quint16>{0, 0, 0, 5} << QStringLiteral("00:04:00");
            QTest::addRow("%s, all four levels", qPrintable(FamilyName(type)))
                << type << quint16(kLevel[0] | kLevel[1] | kLevel[2] | kLevel[3]) << both
                << QList<quint16>{5, 5, 5, 5} << QStringLiteral("00:00:00");
        }
        // Readings at a limit are within it.
        for (int type : {q4Lcd, q4LcdMu}) {
            QTest::addRow("%s, at HH and LL", qPrintable(FamilyName(type)))
                << type << quint16(kLevel[0] | kLevel[3]) << QList<int>{3200, 1800, 2500, 3200, 1800}
                << QList<quint16>{0, 0, 0, 0} << QStringLiteral("00:04:00");
            QTest::addRow("%s, at H and L", qPrintable(FamilyName(type)))
                << type << quint16(kLevel[1] | kLevel[2]) << QList<int>{3000, 2000, 2500, 3000, 2000}
                << QList<quint16>{0, 0, 0, 0} << QStringLiteral("00:04:00");
        }
    }
    void timeWithinSpecificationsCountsEveryLevel()
    {
        QFETCH(int, type);
        QFETCH(quint16, levels);
        QFETCH(QList<int>, readings);
        QFETCH(QList<quint16>, counters);
        QFETCH(QString, within);
        App()->m_settings.modeCelsius = true;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, Image(type, readings, levels, counters)));
        QCOMPARE(DataPage(QStringLiteral("Time within Specifications:")), within);
        QCOMPARE(Report({QStringLiteral("Time within Spec:")}), QStringList{within});
    }

    // 30 readings rising 0.37 °C a minute from 18.00 °C of the row's family
    // in the row's unit, the graph's range set to the data of records 10 to
    // 20; false unless eleven remain. Their times in *times.
    bool ShowCut(QList<int> *readings, QList<double> *times, const QList<int> &recorded = Rising(30, 1800, 37))
    {
        const int type = *static_cast<const int *>(QTest::qData("type", qMetaTypeId<int>()));
        App()->m_settings.modeCelsius = *static_cast<const bool *>(QTest::qData("celsius", qMetaTypeId<bool>()));
        *readings = recorded;
        if (!ShowPlugged(m_volumes.get(), type, Image(type, *readings)))
            return false;
        ShowGraph();
        *times = App()->m_loggers.at(0).dataX.value(0);
        if (times->size() != 30)
            return false;
        m_window->ui->m_widgetGraph->xAxis->setRange(times->at(10) - 1, times->at(20) + 1);
        m_window->SetGraphRange2Data(true);
        if (!App()->m_loggers.at(0).rangeToData || !ShowDataTab(m_window.get(), QSize(1400, 900)))
            return false;
        return DataPage(QStringLiteral("Total Records:")) == QLatin1String("11");
    }

    // The graph's range set to the data of records 10 to 20 of 30: every
    // place shows the figures of the eleven kept; the Data page and the
    // report run from the first kept reading's time to the last's.
    void cutDescribesTheReadingsKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("celsius");
        for (int type : {int(LoggerType::q4Lcd), int(LoggerType::q4Mu), int(LoggerType::q4LcdMu)}) {
            QTest::addRow("%s, °C", qPrintable(FamilyName(type))) << type << true;
            QTest::addRow("%s, °F", qPrintable(FamilyName(type))) << type << false;
        }
    }
    void cutDescribesTheReadingsKept()
    {
        QList<int> readings;
        QList<double> times;
        QVERIFY(ShowCut(&readings, &times));
        CompareEverywhere(readings.mid(10, 11), App()->m_settings.modeCelsius, false);
    }
    void cutStopsAtTheLastReadingKept_data() { cutDescribesTheReadingsKept_data(); }
    void cutStopsAtTheLastReadingKept()
    {
        QList<int> readings;
        QList<double> times;
        QVERIFY(ShowCut(&readings, &times));
        const bool q4LcdMu = App()->m_loggers.at(0).loggerType == int(LoggerType::q4LcdMu);
        const QStringList labels{QStringLiteral("Started Time:"), QStringLiteral("Stopped Time:")};
        QCOMPARE(DataPage(labels), Times(times.at(10), times.at(20), false));
        QCOMPARE(Report(labels), Times(times.at(10), times.at(20), q4LcdMu));
    }

    // The F0 of the eleven readings kept by the cut, not the whole
    // recording's: the lethality of each interval (the mean of 10^((T -
    // 121 °C) / 10 °C) at its two ends) times its length, in minutes.
    void cutF0DescribesTheReadingsKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("celsius");
        for (int type : {int(LoggerType::q4Mu), int(LoggerType::q4LcdMu)}) {
            QTest::addRow("%s, °C", qPrintable(FamilyName(type))) << type << true;
            QTest::addRow("%s, °F", qPrintable(FamilyName(type))) << type << false;
        }
    }
    void cutF0DescribesTheReadingsKept()
    {
        QList<int> readings;
        QList<double> times;
        // Twenty readings at 71.00 °C, ten at 20.00 °C: the cut keeps half
        // the hot ones, about half the lethality (seen at a ten-thousandth
        // of a minute).
        QVERIFY(ShowCut(&readings, &times, Repeated(20, 7100) + Repeated(10, 2000)));
        long double seconds = 0;
        const QList<int> kept = readings.mid(10, 11);
        for (int i = 1; i < kept.size(); ++i)
            seconds += (std::pow(10.0L, (kept.at(i - 1) / 100.0L - 121) / 10) +
                        std::pow(10.0L, (kept.at(i) / 100.0L - 121) / 10)) / 2 * 60;
        const QString hand = QString::asprintf("+%.4f", double(seconds / 60)) + QStringLiteral(" min");
        QCOMPARE(DataPage(QStringLiteral("F0:")), hand);
        if (App()->m_loggers.at(0).loggerType == int(LoggerType::q4LcdMu))
            QCOMPARE(Report({QStringLiteral("F0")}), QStringList{hand});
    }

    // The cut saved by File > Save and opened again: the file keeps the
    // whole recording, and its header describes exactly that: thirty
    // readings from the first's time to the last's, and their figures.
    void cutSavedAndOpenedAgain_data() { cutDescribesTheReadingsKept_data(); }
    void cutSavedAndOpenedAgain()
    {
        QList<int> readings;
        QList<double> times;
        QVERIFY(ShowCut(&readings, &times));
        QTemporaryDir folder;
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder.path();
        settings.subFolder = 0;
        TestKit::Prompts().Clear();
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        m_window->LoadFile({folder.filePath(saved.first())});
        QCOMPARE(App()->m_loggers.size(), 2);
        App()->m_selectedLoggers = {1};
        App()->m_currentLogger = 1;
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QStringLiteral("30"));
        // The q4LcdMu image's own stop clock is its start (a logger still
        // recording): only the others' stop is the last reading's.
        if (App()->m_loggers.at(1).loggerType != int(LoggerType::q4LcdMu)) {
            const QStringList labels{QStringLiteral("Started Time:"), QStringLiteral("Stopped Time:")};
            QCOMPARE(DataPage(labels), Times(times.at(0), times.at(29), false));
        }
        const QString unit = settings.modeCelsius ? QStringLiteral("°C") : QStringLiteral("°F");
        QStringList signedHand;
        for (const QString &figure : Hand(readings, settings.modeCelsius))
            signedHand << Signed(figure) + unit;
        QCOMPARE(DataPage(m_figureLabels), signedHand);
    }

    // A zoom onto readings 5 to 8 of 10: the graph's box and table show the
    // figures of those four, the MKT too; the Data page and the report keep
    // the whole recording's.
    void zoomDescribesTheReadingsInView_data() { UnitRows(); }
    void zoomDescribesTheReadingsInView()
    {
        QFETCH(bool, celsius);
        App()->m_settings.modeCelsius = celsius;
        const QList<int> readings{2500, 2475, 2450, 2400, 2300, 2150, 2175, 2200, 2250, 2300};
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4Lcd), Image(int(LoggerType::q4Lcd), readings)));
        ShowGraph();
        const QList<double> times = App()->m_loggers.at(0).dataX.value(0);
        m_window->ui->m_widgetGraph->xAxis->setRange(times.at(5) - 1, times.at(8) + 1);
        QStringList box, table;
        Graph(&box, &table);
        const QStringList view = Hand(readings.mid(5, 4), celsius);
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        QCOMPARE(box, (QStringList{view.at(0) + unit, view.at(1) + unit, view.at(2) + unit}));
        QCOMPARE(table, view);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(DataPage(QStringLiteral("Mean Kinetic Temperature:")), Signed(Hand(readings, celsius).at(3)) + unit);
    }

    // A reassessment range chosen on the Data page, from 13:05 to 13:14 of
    // 20 readings, and "Save and Update Data" pressed: every place describes
    // the ten readings of the range.
    void reassessmentRangeDescribesItsReadings_data() { UnitRows(); }
    void reassessmentRangeDescribesItsReadings()
    {
        QFETCH(bool, celsius);
        App()->m_settings.modeCelsius = celsius;
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        const QList<int> readings = Rising(20, 1995, 29);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Image(int(LoggerType::q4LcdMu), readings)));
        Ui::MainWindow *form = m_window->ui;
        const QDateTime shown = App()->m_loggers.at(0).startTime;
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(shown.addSecs(60 * 5));
        form->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_checkBoxReassessmentStop_clicked();
        form->m_dateTimeEditReassessmentStop->setDateTime(shown.addSecs(60 * 14));
        TestKit::Prompts().Clear();
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), 10);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QStringLiteral("10"));
        const double first = double(shown.addSecs(60 * 5).toSecsSinceEpoch());
        const double last = double(shown.addSecs(60 * 14).toSecsSinceEpoch());
        const QStringList labels{QStringLiteral("Started Time:"), QStringLiteral("Stopped Time:")};
        QCOMPARE(DataPage(labels), Times(first, last, false));
        QCOMPARE(Report(labels), Times(first, last, true));
        CompareEverywhere(readings.mid(5, 10), celsius, true);
    }

    // A reassessment range chosen on a full memory of 65,535 readings, at its
    // ends too, and "Save and Update Data" pressed: every place describes the
    // readings of the range.
    void reassessmentOfAFullMemory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        for (int type : {int(LoggerType::q4LcdMu), int(LoggerType::q4Lcd)}) {
            const QString name = FamilyName(type);
            QTest::addRow("%s, records 1 to 65,533", qPrintable(name)) << type << 1 << 65533;
            QTest::addRow("%s, records 65,000 to 65,533", qPrintable(name)) << type << 65000 << 65533;
            QTest::addRow("%s, records 0 and 1", qPrintable(name)) << type << 0 << 1;
        }
    }
    void reassessmentOfAFullMemory()
    {
        QFETCH(int, type);
        QFETCH(int, first);
        QFETCH(int, last);
        App()->m_settings.modeCelsius = true;
        QList<int> readings;
        for (int i = 0; i < 65535; ++i)
            readings << -1000 + (i * 37) % 4500;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, Image(type, readings)));
        QVERIFY(Reassess(first, last));
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QString::number(last - first + 1));
        CompareEverywhere(readings.mid(first, last - first + 1), true, type == int(LoggerType::q4LcdMu));
    }

    // High enabled at 30.00 °C with a consecutive delay of one reading, and a
    // reassessment range of readings 2 to 4 of 25.00, 35.00, 25.00, 25.00,
    // 35.00, 25.00 °C: the range's one reading beyond High makes one minute
    // out of specification and one within, on the Data page and in the report.
    void reassessmentCountsTheTimeOutOfSpecificationOfItsReadings_data()
    {
        QTest::addColumn<int>("type");
        for (int type : {int(LoggerType::q4Lcd), int(LoggerType::uTote), int(LoggerType::q4LcdMu), int(LoggerType::q4Mu)})
            QTest::newRow(qPrintable(FamilyName(type))) << type;
    }
    void reassessmentCountsTheTimeOutOfSpecificationOfItsReadings()
    {
        QFETCH(int, type);
        App()->m_settings.modeCelsius = true;
        Bytes image;
        image.Append(Image(type, {2500, 3500, 2500, 2500, 3500, 2500}, kLevel[1]));
        // The first block's High delays (the same offsets in every family).
        image.U16LE(94 + 2, 1).U16LE(102 + 2, 0);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, image.Data()));
        QVERIFY(Reassess(2, 4));
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QStringLiteral("3"));
        QCOMPARE(DataPage({QStringLiteral("High Out of Specification:"), QStringLiteral("Time within Specifications:")}),
                 (QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:01:00")}));
        QCOMPARE(Report({QStringLiteral("Time within Spec:")}), QStringList{QStringLiteral("00:01:00")});
        // The report's High row: limit, delays and the time out of specification.
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString text = PdfCheck::LayoutText(folder.filePath(pdfs.first()));
        const QRegularExpressionMatch high =
            QRegularExpression(QStringLiteral("\\bH:\\s+\\+30\\.00°C\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)")).match(text);
        QVERIFY2(high.hasMatch(), qPrintable(text));
        QCOMPARE(high.captured(3), QStringLiteral("00:01:00"));
    }

    // A q4LcdMu with its light sensor, 20 readings of 10 i² lux (i from 0) and
    // the logger's own light figures of all 20 in its header: the Data page's
    // light maximum, minimum and average are those of the readings in view,
    // the whole recording, a reassessment range or a cut of the graph's range.
    void lightFiguresDescribeTheReadingsInView_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole recording") << 0 << 19 << false;
        QTest::newRow("reassessment range") << 5 << 14 << false;
        QTest::newRow("graph cut") << 10 << 19 << true;
    }
    void lightFiguresDescribeTheReadingsInView()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, cut);
        App()->m_settings.modeCelsius = true;
        const QList<int> readings = Rising(20, 1995, 29);
        QList<quint16> words;
        QList<int> lights;
        for (int i = 0; i < readings.size(); ++i) {
            lights << 10 * i * i;
            words << Words({readings.at(i)}).first() << quint16(lights.last());
        }
        // Temperature and light (status bits 24 and 27), two words a sample.
        Bytes image = Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMu"), 0x29000040);
        image.I16LE(78, qint16(readings.first())).I16LE(82, qint16(readings.last()));
        image.U16LE(602, 0).U16LE(604, 1235).U16LE(606, 3610);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image.Data()));
        if (cut) {
            ShowGraph();
            const QList<double> times = App()->m_loggers.at(0).dataX.value(0);
            QCOMPARE(times.size(), 20);
            m_window->ui->m_widgetGraph->xAxis->setRange(times.at(first) - 1, times.at(last) + 1);
            m_window->SetGraphRange2Data(true);
            QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        } else if (first != 0 || last != 19) {
            QVERIFY(Reassess(first, last));
        }
        QCOMPARE(DataPage(QStringLiteral("Total Records:")), QString::number(last - first + 1));
        const QList<int> shown = lights.mid(first, last - first + 1);
        qint64 sum = 0;
        for (int v : shown)
            sum += v;
        const QStringList hand{QString::number(*std::max_element(shown.cbegin(), shown.cend())) + QStringLiteral("Lux"),
                               QString::number(*std::min_element(shown.cbegin(), shown.cend())) + QStringLiteral("Lux"),
                               QString::number(RoundDiv(sum, shown.size())) + QStringLiteral("Lux")};
        QCOMPARE(LightColumn(), hand);
        CompareEverywhere(readings.mid(first, last - first + 1), true, false);
    }

    // A logger recording in trips with its light sensor: each trip shown gives
    // on the Data page the light maximum, minimum and average of its own
    // samples (trip 1: 100 and 200 lux; trip 2: 1000, 2000 and 3000 lux).
    void lightFiguresOfATripShown()
    {
        App()->m_settings.modeCelsius = true;
        App()->m_settings.modeHRLEnable = 1;
        Bytes b;
        b.Append(Q4LcdMuImage::Firmware603(true));
        b.U32LE(8, 0x29000040);  // temperature and light
        const QList<quint16> words{0x8000 | 400, 100, 0x8000 | 420, 200,  500,          300,
                                   0x8000 | 440, 1000, 0x8000 | 460, 2000, 0x8000 | 480, 3000};
        b.U16LE(64, quint16(words.size()));
        for (int i = 0; i < words.size(); ++i)
            b.U16BE(1024 + 2 * i, words.at(i));
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), b.Data()));
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *logger = tree->topLevelItem(0);
        QVERIFY(logger && logger->childCount() == 2);
        const QStringList hand[2] = {{"200Lux", "100Lux", "150Lux"}, {"3000Lux", "1000Lux", "2000Lux"}};
        for (int trip : {1, 0, 1}) {
            tree->clearSelection();
            logger->child(trip)->setSelected(true);
            QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
            QCOMPARE(DataPage(QStringLiteral("Total Records:")), QString::number(trip + 2));
            QCOMPARE(LightColumn(), hand[trip]);
        }
        tree->clearSelection();
        logger->setSelected(true);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(LightColumn(), (QStringList{"3000Lux", "100Lux", "1100Lux"}));
    }

    // A trip of a logger recording in trips stops at its own last reading.
    void tripStopsAtItsLastReading()
    {
        App()->m_settings.modeCelsius = true;
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Firmware603(true)));
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *logger = tree->topLevelItem(0);
        QVERIFY(logger && logger->childCount() == 2);
        logger->setExpanded(true);
        // Trip 1: 4.00 and 4.20 °C at 13:00 and 13:01; trip 2: 4.40, 4.60 and
        // 4.80 °C at 13:03 to 13:05.
        const QDateTime start(Q4LcdMuImage::Start().date(), Q4LcdMuImage::Start().time(), Qt::UTC);
        const qint64 at[2][2] = {{0, 60}, {180, 300}};
        const QList<int> readings[2] = {{400, 420}, {440, 460, 480}};
        for (int trip = 0; trip < 2; ++trip) {
            tree->clearSelection();
            logger->child(trip)->setSelected(true);
            QCOMPARE(App()->m_currentChild, trip);
            QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
            const QStringList times{QStringLiteral("Started Time:"), QStringLiteral("Stopped Time:")};
            const double first = double(start.addSecs(at[trip][0]).toSecsSinceEpoch());
            const double last = double(start.addSecs(at[trip][1]).toSecsSinceEpoch());
            QCOMPARE(DataPage(times), Times(first, last, false));
            QCOMPARE(Report(times), Times(first, last, true));
            QStringList signedHand;
            for (const QString &figure : Hand(readings[trip], true))
                signedHand << Signed(figure) + QStringLiteral("°C");
            QCOMPARE(DataPage(m_figureLabels), signedHand);
            QCOMPARE(Report(m_reportLabels), signedHand);
        }
    }
};

VEXLO_TEST_MAIN(TestFiguresEverywhere)
#include "tst_figureseverywhere.moc"
