// The full report that File > Save PDF writes for a plugged logger: its value
// axis holds every reading of the recording, in Celsius and in Fahrenheit,
// whatever the header's statistics fields say; and a recording without readings, whose first and last tick
// fall on one instant, prints that instant once under the time axis.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

using namespace WindowFixture;

namespace {

// Readings from low to high and back, hundredths of a degree Celsius.
QList<int> Ramp(int low, int high, int count)
{
    QList<int> values;
    for (int i = 0; i < count; ++i) {
        const int up = i < count / 2 ? i : count - 1 - i;
        values << low + (high - low) * up / std::max(1, count / 2 - 1);
    }
    values[count / 2] = high;
    return values;
}

// The value-axis labels of a report page: the texts at the scale's column
// (115; 111 on the q4LcdMu's page).
QList<int> AxisLabels(const QByteArray &page)
{
    static const QRegularExpression label(QStringLiteral("\\n11[15] (-?\\d+) Td\\n\\(([ +-]?\\d+)\\) Tj"));
    QList<int> values;
    for (auto it = label.globalMatch(QString::fromLatin1(page)); it.hasNext();)
        values << it.next().captured(2).trimmed().toInt();
    return values;
}

// The times of day printed under the time axis of a report page.
QStringList TickTimes(const QByteArray &page)
{
    static const QRegularExpression tick(QStringLiteral("\\n[\\d.]+ 77 Td\\n\\((\\d\\d:\\d\\d:\\d\\d)\\) Tj"));
    QStringList times;
    for (auto it = tick.globalMatch(QString::fromLatin1(page)); it.hasNext();)
        times << it.next().captured(1);
    return times;
}

// The page's value axis has its 13 labels and spans lowest to highest.
void CheckAxisHolds(const QByteArray &page, double lowest, double highest)
{
    const QList<int> labels = AxisLabels(page);
    QCOMPARE(labels.size(), 13);
    QVERIFY2(labels.first() <= lowest && labels.last() >= highest,
             qPrintable(QStringLiteral("axis %1..%2, readings %3..%4")
                            .arg(labels.first())
                            .arg(labels.last())
                            .arg(lowest)
                            .arg(highest)));
}

}  // namespace

class TestReportAxes : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // Plugs the image, reads it with the tick, selects it and saves its
    // report as File > Save PDF does; the uncompressed first page.
    QByteArray FirstPage(int type, const QByteArray &image, bool celsius, QTemporaryDir *folder)
    {
        FakeVolumes volumes;
        const FamilyImages::Volume &volume = FamilyImages::Of(type);
        if (!volumes.Plug(QString::fromLatin1(volume.label)).Write(QString::fromLatin1(volume.file), image))
            return QByteArray();
        settingStruct &settings = App()->m_settings;
        settings.modeCelsius = celsius;
        Tick();
        if (App()->m_loggers.size() != 1)
            return QByteArray();
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        settings.HomePath = folder->path();
        settings.subFolder = 0;
        settings.pdfstatus = 0;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return QByteArray();
        const QString path = folder->filePath(pdfs.first());
        PdfCheck::KeepCopy(path, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        return PdfCheck::UnescapedStream(ReportFixture::ReadAll(path), 0);
    }

private slots:
    void initTestCase() { WindowFixture::FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { m_window.reset(); }

    // Recordings as a logger leaves them; the
    // axis must reach below the lowest and above the highest reading of
    // either sensor as the record holds them.
    void valueAxisHoldsEveryReading_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("hundredths");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("probe");  // the uTote's external readings
        const struct {
            const char *name;
            QList<int> readings;
            int probe;
        } cases[] = {
            {"peak 24.75", Ramp(1800, 2475, 60), 1000},
            // The probe in a freezer: the axis about the middle of both stopped
            // at +24.
            {"peak 24.75, probe -8.00", Ramp(1800, 2475, 60), -800},
            {"peak 40.10", Ramp(-250, 4010, 60), 1000},
            {"below zero", Ramp(-1600, -350, 60), 1000},
            {"span 36", Ramp(0, 3600, 60), 1000},
            {"span 58", Ramp(0, 5800, 60), 1000},
            {"flat", QList<int>(30, 2000), 1000},
        };
        for (const auto &c : cases) {
            for (const bool celsius : {true, false}) {
                for (const int type : {int(LoggerType::uTote), int(LoggerType::q4Lcd)}) {
                    // (A q4Lcd of this model records no readings below zero.)
                    if (type == LoggerType::q4Lcd && (c.readings.first() < 0 || c.probe != 1000))
                        continue;
                    const QByteArray name = QByteArray(type == LoggerType::uTote ? "uTote " : "q4Lcd ") + c.name
                                            + (celsius ? "" : " F");
                    QTest::newRow(name.constData()) << type << c.readings << celsius << c.probe;
                }
            }
        }
    }
    void valueAxisHoldsEveryReading()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, hundredths);
        QFETCH(bool, celsius);
        QFETCH(int, probe);
        QList<quint16> words;
        QList<UToteImage::Record> records;
        // Negative readings are stored with bit 14 set.
        const auto word = [](int v) { return quint16(v < 0 ? v + 0x4000 : v); };
        for (int v : hundredths) {
            words << quint16(v);
            records << UToteImage::Record{word(v), word(probe)};
        }
        // The statistics fields as the logger leaves them: the internal
        // sensor's extremes at 78 and 82; the uTote's probe block at 258 and
        // 262 its own.
        const auto [low, high] = std::minmax_element(hundredths.cbegin(), hundredths.cend());
        Bytes image = type == LoggerType::uTote ? UToteImage::Memory(records) : Q4LcdImage::Header(words);
        image.I16LE(78, qint16(*low)).I16LE(82, qint16(*high));
        if (type == LoggerType::uTote)
            image.I16LE(258, qint16(probe)).I16LE(262, qint16(probe));
        QTemporaryDir folder;
        const QByteArray page = FirstPage(type, QByteArray(image), celsius, &folder);
        QVERIFY(!page.isEmpty());
        double lowest = 1e9, highest = -1e9;
        for (const QList<double> &series : App()->m_loggers.first().dataY) {
            for (double v : series) {
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        }
        CheckAxisHolds(page, lowest, highest);
    }

    // Statistics fields that do not hold the readings (a memory read before
    // the logger updated them, a spike they missed): the axis of every
    // family's report still holds every reading it plots.
    void valueAxisHoldsReadingsPastStaleStatistics_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("hundredths");
        QTest::addColumn<int>("statsLow");   // what the header's fields say
        QTest::addColumn<int>("statsHigh");
        QTest::addColumn<bool>("celsius");
        QList<int> spike(40, 2000);
        spike[20] = 7900;
        const struct {
            const char *name;
            int type;
        } families[] = {
            {"q4Lcd", LoggerType::q4Lcd},
            {"uTote", LoggerType::uTote},
            {"q4LcdMu", LoggerType::q4LcdMu},
            {"q4Mu", LoggerType::q4Mu},
        };
        // The q4LcdMu's reader writes the extremes of its readings into the
        // header, but leaves a reading at or below the measuring range's low
        // end (-40) out of the minimum.
        QList<int> belowRange(40, 2000);
        belowRange[20] = -4100;
        for (const auto &f : families) {
            for (const bool celsius : {true, false}) {
                const char *unit = celsius ? "C" : "F";
                if (f.type == LoggerType::q4LcdMu) {
                    QTest::addRow("%s reading below the range %s", f.name, unit)
                        << f.type << belowRange << 2000 << 2000 << celsius;
                    continue;
                }
                QTest::addRow("%s statistics 0, readings 18-24.75 %s", f.name, unit)
                    << f.type << Ramp(1800, 2475, 60) << 0 << 0 << celsius;
                QTest::addRow("%s spike past statistics %s", f.name, unit)
                    << f.type << spike << 2000 << 2000 << celsius;
            }
        }
    }
    void valueAxisHoldsReadingsPastStaleStatistics()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, hundredths);
        QFETCH(int, statsLow);
        QFETCH(int, statsHigh);
        QFETCH(bool, celsius);
        // Record words of 14-bit two's complement.
        QList<quint16> words;
        for (int v : hundredths)
            words << quint16(v < 0 ? v + 0x4000 : v);
        Bytes image = type == LoggerType::q4Lcd     ? Q4LcdImage::Header(words)
                      : type == LoggerType::uTote   ? UToteImage::Memory(UToteImage::Internal(hundredths))
                      : type == LoggerType::q4LcdMu ? Q4LcdMuImage::Header(words)
                                                    : Q4MuImage::Header(Q4MuImage::T14(hundredths));
        // Every family keeps its first channel's extremes at 78 and 82; the
        // uTote's probe block (readings 10.00) its own at 258 and 262.
        image.I16LE(78, qint16(statsLow)).I16LE(82, qint16(statsHigh));
        if (type == LoggerType::uTote)
            image.I16LE(258, 1000).I16LE(262, 1000);
        QTemporaryDir folder;
        const QByteArray page = FirstPage(type, QByteArray(image), celsius, &folder);
        QVERIFY(!page.isEmpty());
        // The uTote plots both sensors, the others their first channel.
        const QList<QList<double>> &series = App()->m_loggers.first().dataY;
        QVERIFY(!series.isEmpty());
        double lowest = 1e9, highest = -1e9;
        for (qsizetype k = 0; k < (type == LoggerType::uTote ? series.size() : 1); ++k) {
            for (double v : series.at(k)) {
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        }
        // The reader took the extreme readings as they were written.
        const auto [low, high] = std::minmax_element(hundredths.cbegin(), hundredths.cend());
        const auto display = [celsius](int v) { return celsius ? v / 100.0 : v / 100.0 * 9.0 / 5.0 + 32.0; };
        QCOMPARE(lowest, std::min(display(*low), type == LoggerType::uTote ? display(1000) : 1e9));
        QCOMPARE(highest, display(*high));
        CheckAxisHolds(page, lowest, highest);
    }

    // A recording without readings: its start and stop clocks are one
    // instant, printed once under the first tick; the other ticks stay blank.
    void emptyRecordingDatesOneTick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("uTote") << int(LoggerType::uTote) << QByteArray(UToteImage::Memory(UToteImage::Internal({})));
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << QByteArray(Q4LcdImage::Header({}));
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << QByteArray(Q4LcdMuImage::Header({}));
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << QByteArray(Q4MuImage::Header({}));
        // With readings the thirteen ticks each have their time.
        QTest::newRow("q4Lcd with readings") << int(LoggerType::q4Lcd)
                                             << QByteArray(Q4LcdImage::Header(QList<quint16>(25, 2000)));
    }
    void emptyRecordingDatesOneTick()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QTemporaryDir folder;
        const QByteArray page = FirstPage(type, image, true, &folder);
        QVERIFY(!page.isEmpty());
        const QStringList times = TickTimes(page);
        const bool readings = !App()->m_loggers.first().dataY.value(0).isEmpty();
        QCOMPARE(times.size(), readings ? 13 : 1);
        QCOMPARE(QSet<QString>(times.cbegin(), times.cend()).size(), times.size());
    }
};

VEXLO_TEST_MAIN(TestReportAxes)
#include "tst_reportaxes.moc"
