// The text and CSV export of several loggers from the running window: a q4Lcd,
// a uTote (internal and external probe), a q4Mu and a temperature-humidity
// q4LcdMu, opened from their data files and selected in every order, and with a
// q4LcdMu without readings first, in the middle or last. Read back with Python's
// csv module, every cell stands under its own title: each title's cells are that
// logger's channel or the placeholder of a missing record.
#include "kit/testmain.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

using namespace WindowFixture;

namespace {

// The readings of each channel lie in a range no other channel's reach.
struct Channel {
    QString title;
    double low;
    double high;
};

const QList<Channel> kChannels = {
    {QStringLiteral("AB123456"), 20.0, 21.0},                             // q4Lcd
    {QString::fromUtf8("Internal T.°C"), 30.0, 31.0},                     // uTote
    {QString::fromUtf8("External T.°C"), 10.0, 10.0},                     // uTote probe
    {QStringLiteral("4M123456"), 50.0, 51.0},                             // q4Mu
    {QString::fromUtf8("XJ9A1234 T.°C"), 60.0, 61.0},                     // q4LcdMu
    {QStringLiteral("XJ9A1234 R.H.%"), 40.0, 46.0},                       // q4LcdMu humidity
};

QString WriteFiles()
{
    const QString folder = DocumentFixture::PathOf(QStringLiteral("out/src"));
    QDir().mkpath(folder);
    QList<quint16> words;
    for (int i = 0; i < 20; ++i)
        words << quint16(2000 + 5 * i);
    Cq4Lcd q4Lcd(nullptr);
    Q4LcdImage::Load(&q4Lcd, Q4LcdImage::Header(words));
    QList<int> hundredths;
    for (int i = 0; i < 20; ++i)
        hundredths << 3000 + 5 * i;
    CuTote uTote(nullptr);
    UToteImage::Load(&uTote, UToteImage::Memory(UToteImage::Internal(hundredths)));
    for (int &h : hundredths)
        h += 2000;
    Cq4Mu q4Mu(nullptr);
    Q4MuImage::Load(&q4Mu, Q4MuImage::Header(Q4MuImage::T14(hundredths)));
    QList<quint16> pairs;
    for (int i = 0; i < 20; ++i)
        pairs << quint16(6000 + 5 * i) << quint16(4000 + 25 * i);
    Cq4LcdMu q4LcdMu(nullptr);
    Q4LcdMuImage::Load(&q4LcdMu, Q4LcdMuImage::HumidityHeader(pairs).Text(181, "XJ9A1234", 10));
    // A temperature-humidity q4LcdMu without readings.
    Cq4LcdMu empty(nullptr);
    // Its interval is none of the others': it steps no one's elapsed time.
    Q4LcdMuImage::Load(&empty, Q4LcdMuImage::HumidityHeader({}).Text(181, "XJ9A0000", 10).U32LE(12, 7200));
    const bool saved = q4Lcd.SaveLoggerFile(folder + QStringLiteral("/a.vxl"))
                       && uTote.SaveLoggerFile(folder + QStringLiteral("/b.vxl"))
                       && q4Mu.SaveLoggerFile(folder + QStringLiteral("/c.vxl"))
                       && q4LcdMu.SaveLoggerFile(folder + QStringLiteral("/d.vxl"))
                       && empty.SaveLoggerFile(folder + QStringLiteral("/e.vxl"));
    return saved ? folder : QString();
}

}  // namespace

class TestSeveralLoggerExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }

    // The rows of a file as Python's csv module reads them.
    static QJsonArray ReadWithPython(const QString &path, const QString &delimiter)
    {
        const QString script = QStringLiteral(
            "import csv, json, sys\n"
            "rows = list(csv.reader(open(sys.argv[1], encoding='latin-1', newline=''), delimiter=sys.argv[2]))\n"
            "print(json.dumps(rows))\n");
        QProcess process;
        process.start(QStandardPaths::findExecutable(QStringLiteral("python3")),
                      {QStringLiteral("-c"), script, path, delimiter});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QJsonArray();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    }

    // A row read back; the text layout's empty columns, there for an editor's
    // tab stops, are left out (no title and no cell of a logger is empty).
    static QStringList Fields(const QJsonValue &row, bool text)
    {
        QStringList fields;
        for (const QJsonValue &v : row.toArray())
            if (!text || !v.toString().isEmpty())
                fields << v.toString();
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        return fields;
    }

private slots:
    void initTestCase()
    {
        DocumentFixture::FixClock();
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is needed to read the files back");
    }
    void cleanupTestCase() { Clock::Reset(); }

    void everyCellUnderItsOwnTitle_data()
    {
        QTest::addColumn<QList<int>>("order");
        QList<int> order{0, 1, 2, 3};
        do {
            QTest::addRow("%d%d%d%d", order[0], order[1], order[2], order[3]) << order;
        } while (std::next_permutation(order.begin(), order.end()));
    }
    void everyCellUnderItsOwnTitle()
    {
        QFETCH(QList<int>, order);
        CheckExport(order);
    }

    // A logger without readings (document 4) first, in the middle or last adds
    // no line and keeps its columns empty: the others' readings are all written.
    void loggerWithoutReadingsAddsNothing_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("pairing");  // of the loggers' records
        const QList<std::pair<const char *, int>> pairings{
            {"by time", 0},
            {"by position", DataStatus::AlignFirstRecord},
            {"on one timeline", DataStatus::RoundAlignedTimes}};
        for (const auto &[name, pairing] : pairings) {
            QTest::addRow("empty first, %s", name) << QList<int>{4, 0, 1, 2, 3} << pairing;
            QTest::addRow("empty in the middle, %s", name) << QList<int>{3, 1, 4, 0, 2} << pairing;
            QTest::addRow("empty last, %s", name) << QList<int>{2, 0, 3, 1, 4} << pairing;
            QTest::addRow("empty beside one, %s", name) << QList<int>{1, 4} << pairing;
        }
    }
    void loggerWithoutReadingsAddsNothing()
    {
        QFETCH(QList<int>, order);
        QFETCH(int, pairing);
        CheckExport(order, pairing);
    }

private:
    // Opens the documents, selects them in this order and writes Save Excel and
    // Save Text; each file read back holds every reading of the selection under
    // its own title, and no line without one.
    void CheckExport(const QList<int> &order, int pairing = 0)
    {
        m_window = DocumentFixture::MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.dataStatus = DataStatus::Data | pairing;
        settings.csvSepIndex = 1;
        settings.csvDecIndex = 0;
        const QString folder = WriteFiles();
        QVERIFY(!folder.isEmpty());
        for (const char *name : {"a.vxl", "b.vxl", "c.vxl", "d.vxl", "e.vxl"}) {
            m_window->LoadFile({folder + QLatin1Char('/') + QLatin1String(name)});
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QCOMPARE(App()->m_loggers.size(), 5);
        QVERIFY(App()->m_loggers.at(4).dataY.value(0).isEmpty());
        QCOMPARE(App()->m_loggers.at(4).samplingInterval, 7200u);
        // Paired by position, the lines step by the interval of the last logger
        // with readings.
        qint64 step = 0;
        for (int document : order)
            if (document != 4)
                step = App()->m_loggers.at(document).samplingInterval;
        QVERIFY(step != 7200);
        // The titles of the documents selected: one for a q4Lcd or a q4Mu, two
        // for a uTote or a temperature-humidity q4LcdMu.
        const QList<int> columnsOf{1, 2, 1, 2, 2};
        int valueTitles = 0, channels = 0;
        for (int document : order) {
            valueTitles += columnsOf.at(document);
            channels += document == 4 ? 0 : columnsOf.at(document);
        }
        App()->m_selectedLoggers = order;
        App()->m_currentLogger = order.first();

        for (const bool text : {false, true}) {
            const QString out = DocumentFixture::PathOf(QStringLiteral("out"));
            for (const QString &old : QDir(out).entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv")}))
                QFile::remove(out + QLatin1Char('/') + old);
            (text ? m_window->ui->m_actionSaveTextFile : m_window->ui->m_actionSaveExcelFile)->trigger();
            const QStringList written =
                QDir(out).entryList({text ? QStringLiteral("*.txt") : QStringLiteral("*.csv")}, QDir::Files);
            QCOMPARE(written.size(), 1);
            const QJsonArray rows =
                ReadWithPython(out + QLatin1Char('/') + written.first(), text ? QStringLiteral("\t")
                                                                             : QStringLiteral(";"));
            QVERIFY(rows.size() > 3);
            // Line 1 "File Created at:", then the titles (no specification lines
            // with several loggers), then one line per row.
            const QStringList titles = Fields(rows.at(1), text);
            QCOMPARE(titles.mid(0, 4), (QStringList{"#", "Elapsed", "Date", "Time"}));
            QCOMPARE(titles.size(), 4 + valueTitles);
            int readings = 0;
            for (int r = 2; r < rows.size(); ++r) {
                const QStringList cells = Fields(rows.at(r), text);
                QCOMPARE(cells.size(), titles.size());
                int ofLine = 0;
                for (int c = 4; c < cells.size(); ++c) {
                    const QString where = QStringLiteral("%1 line %2: %3 under %4")
                                              .arg(text ? "text" : "csv").arg(r + 1).arg(cells.at(c), titles.at(c));
                    const QString value = cells.at(c).trimmed();
                    // The logger without readings has the missing mark alone.
                    QVERIFY2(!titles.at(c).startsWith(QLatin1String("XJ9A0000")) || value == QLatin1String("-"),
                             qPrintable(where));
                    if (value == QLatin1String("-"))
                        continue;
                    const auto channel = std::find_if(kChannels.begin(), kChannels.end(),
                                                      [&](const Channel &ch) { return ch.title == titles.at(c); });
                    QVERIFY2(channel != kChannels.end(), qPrintable(where));
                    bool number = false;
                    const double v = value.toDouble(&number);
                    QVERIFY2(number && v >= channel->low && v <= channel->high, qPrintable(where));
                    ++readings;
                    ++ofLine;
                }
                QVERIFY2(ofLine > 0, qPrintable(QStringLiteral("line %1 holds no reading").arg(r + 1)));
                if (pairing & DataStatus::AlignFirstRecord) {
                    const QDateTime elapsed =
                        QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).addSecs((r - 2) * step);
                    QCOMPARE(cells.at(1), QStringLiteral("%1 %2")
                                              .arg(elapsed.date().dayOfYear() - 1, 3, 10, QLatin1Char('0'))
                                              .arg(elapsed.time().toString(QStringLiteral("hh:mm:ss"))));
                }
            }
            // Every reading of every channel is written: 20 a channel.
            QCOMPARE(readings, channels * 20);
        }
    }
};

VEXLO_TEST_MAIN(TestSeveralLoggerExport)
#include "tst_severalloggerexport.moc"
