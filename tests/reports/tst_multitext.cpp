// The text/CSV twin of the report over several q4LcdMu loggers, read back the
// way a spreadsheet would (Python's csv module): every separator and decimal
// mark, elapsed times over long studies, names a spreadsheet must not split or
// run, and the earlier file kept whenever a twin cannot be written.
#include "kit/testmain.h"

#include "kit/filesizelimit.h"
#include "kit/readonlypath.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/multistudy.h"
#include "reports/pdfcheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cmath>
#include <memory>

using MultiStudy::sensors;
using ReportFixture::ReadAll;

namespace {

using Rows = QList<QStringList>;

// The file's rows as Python's csv reader splits them with delimiter.
Rows ReadBack(const QString &path, QChar delimiter)
{
    static const char script[] = "import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n";
    int code = -1;
    const QByteArray out =
        PdfCheck::Run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path, delimiter},
                      &code);
    Rows rows;
    if (code != 0)
        return {{QStringLiteral("python3 failed: ") + QString::fromUtf8(out)}};
    for (const QJsonValue &row : QJsonDocument::fromJson(out).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// Two loggers with temperature and humidity, A1 and B2, 5 records from 13:00;
// B2 starts two minutes later.
void TwoLoggers(MultiStudy::Study *study)
{
    study->Add(QStringLiteral("A1"), sensors::Humidity, 5);
    study->Add(QStringLiteral("B2"), sensors::Humidity, 5, 2);
}

bool Write(MultiStudy::Study &study, const QString &path, int sep = 0, int dec = 0, bool byDescription = false)
{
    CPdf pdf(&study.app);
    return pdf.SaveLoggerTxtFileMulti(&study.selected, &study.loggers, path, sep, dec, byDescription);
}

}  // namespace

class TestMultiText : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("python3")));
        Clock::SetZone(QTimeZone("Europe/Berlin"));
        Clock::SetNow(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }

    // Every separator and decimal mark: the creation line, the heading and the
    // data lines come back cell for cell; a value holding the separator ("20,00"
    // with ",") stays one cell.
    void readBack_data()
    {
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("dec");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("tab, point") << 0 << 0 << "\t" << true;
        QTest::newRow("tab, comma") << 0 << 1 << "\t" << true;
        QTest::newRow("semicolon, point") << 1 << 0 << ";" << true;
        QTest::newRow("semicolon, comma") << 1 << 1 << ";" << true;
        QTest::newRow("comma, point") << 2 << 0 << "," << true;
        QTest::newRow("comma, comma") << 2 << 1 << "," << true;
        QTest::newRow("blank (index 3)") << 3 << 0 << " " << true;
        QTest::newRow("blank (index 9), comma") << 9 << 1 << " " << true;
        QTest::newRow("blank (index -1)") << -1 << 0 << " " << true;
        QTest::newRow("decimal index 2 is a point") << 1 << 2 << ";" << true;
        QTest::newRow("Fahrenheit heading") << 0 << 0 << "\t" << false;
    }
    void readBack()
    {
        QFETCH(int, sep);
        QFETCH(int, dec);
        QFETCH(QString, delimiter);
        QFETCH(bool, celsius);
        MultiStudy::Study study(celsius);
        TwoLoggers(&study);
        study.loggers[0].dataY[0][1] = -5.25;
        const QString path = Path(QStringLiteral("twin.csv"));
        QVERIFY(Write(study, path, sep, dec));
        const QString unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
        // Temperatures as the series hold them: in the display unit.
        auto number = [dec, celsius](const char *text, bool temperature = false) {
            double v = QByteArray(text).toDouble();
            if (temperature && !celsius)
                v = v * 9 / 5 + 32;
            QString t = QString::number(v, 'f', 2);
            return dec == 1 ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
        };
        const Rows rows = ReadBack(path, delimiter.at(0));
        QCOMPARE(rows.value(0), QStringList{QStringLiteral("File Created at: 01-Jun-25 12:00:00")});
        QCOMPARE(rows.value(1), (QStringList{"#", "Elapsed", "Date", "Time", "A1 T." + unit, "A1 R.H.%",
                                             "B2 T." + unit, "B2 R.H.%"}));
        QCOMPARE(rows.value(2), (QStringList{"1", "000 00:00:00", "09-Mar-2025", "13:00:00", number("20.00", true),
                                             number("45.00"), " - ", " - "}));
        QCOMPARE(rows.value(3), (QStringList{"2", "000 00:01:00", "09-Mar-2025", "13:01:00", number("-5.25"),
                                             number("45.01"), " - ", " - "}));
        QCOMPARE(rows.value(4), (QStringList{"3", "000 00:02:00", "09-Mar-2025", "13:02:00", number("20.02", true),
                                             number("45.02"), number("20.00", true), number("45.00")}));
        QCOMPARE(rows.value(8), (QStringList{"7", "000 00:06:00", "09-Mar-2025", "13:06:00", " - ", " - ",
                                             number("20.04", true), number("45.04")}));
        QCOMPARE(rows.size(), 9);
        // One line feed a line, UTF-8 without byte-order mark.
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.startsWith("File") || bytes.startsWith("\"File"));
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(bytes.contains(unit.toUtf8()));
        QCOMPARE(bytes.count('\n'), 9);
    }

    // Elapsed time: days right-aligned to three digits, more when needed; the
    // seconds are counted in 64 bits.
    void elapsed_data()
    {
        QTest::addColumn<qint64>("interval");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("last");
        QTest::newRow("a day, two hours, three minutes, four seconds") << qint64(93784) << 2 << "001 02:03:04";
        QTest::newRow("2050 minutes: written in several pieces") << qint64(60) << 2050 << "001 10:09:00";
        QTest::newRow("1000 days") << qint64(86400) << 1001 << "1000 00:00:00";
        QTest::newRow("80 years: past 32 bits of seconds") << qint64(86400) * 365 << 81 << "29200 00:00:00";
    }
    void elapsed()
    {
        QFETCH(qint64, interval);
        QFETCH(int, samples);
        QFETCH(QString, last);
        MultiStudy::Study study;
        study.Add(QStringLiteral("A1"), sensors::Temperature, samples);
        loggerStruct &logger = study.loggers[0];
        logger.samplingInterval = quint32(interval);
        logger.startTime = QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC);
        const QString path = Path(QStringLiteral("elapsed.csv"));
        QVERIFY(Write(study, path));
        const Rows rows = ReadBack(path, QLatin1Char('\t'));
        QCOMPARE(rows.size(), 2 + samples);
        QCOMPARE(rows.last().value(0), QString::number(samples));
        QCOMPARE(rows.last().value(1), last);
    }

    // Names: serial or description tag, empty when the description has no
    // tag; a name holding the separator, a quote or a line break stays one
    // cell, and one a spreadsheet would run as a formula shows as text.
    void names_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("byDescription");
        QTest::addColumn<int>("sep");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<QString>("name");
        QTest::newRow("serial") << "XJ9A1234" << "Room|Rear" << false << 0 << "\t" << "XJ9A1234";
        QTest::newRow("description tag") << "XJ9A1234" << "Room|Rear" << true << 0 << "\t" << "Rear";
        QTest::newRow("description without a tag") << "XJ9A1234" << "Cold room" << true << 0 << "\t" << "";
        QTest::newRow("long tag cut to 6") << "A1" << "Room|Rear shelf" << true << 1 << ";" << " shelf";
        QTest::newRow("separator in the serial") << "a,b" << "" << false << 2 << "," << "a,b";
        QTest::newRow("semicolon in the tag") << "A1" << "Room|t;left" << true << 1 << ";" << "t;left";
        QTest::newRow("quote") << "say \"hi\"" << "" << false << 0 << "\t" << "say \"hi\"";
        QTest::newRow("line break") << "a\nb" << "" << false << 1 << ";" << "a\nb";
        QTest::newRow("tab with tab separator") << "a\tb" << "" << false << 0 << "\t" << "a\tb";
        QTest::newRow("cell tags") << "a|[B]b" << "" << false << 1 << ";" << "a|[B]b";
        QTest::newRow("fill tag with comma separator") << "[FILL1,0,0]" << "" << false << 2 << "," << "[FILL1,0,0]";
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "" << false << 1 << ";" << "'=HYPERLINK(\"x\")";
    }
    void names()
    {
        QFETCH(QString, serial);
        QFETCH(QString, description);
        QFETCH(bool, byDescription);
        QFETCH(int, sep);
        QFETCH(QString, delimiter);
        QFETCH(QString, name);
        MultiStudy::Study study;
        study.Add(serial, sensors::Humidity, 3);
        study.loggers[0].description = description;
        const QString path = Path(QStringLiteral("names.csv"));
        QVERIFY(Write(study, path, sep, 0, byDescription));
        const Rows rows = ReadBack(path, delimiter.at(0));
        QCOMPARE(rows.value(1), (QStringList{"#", "Elapsed", "Date", "Time", name + " T.°C", name + " R.H.%"}));
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.value(2).size(), 6);
    }

    // A study across a change of daylight-saving time in the zone of the
    // loggers' clocks, loggers of 60 s and 120 s starting apart: the elapsed
    // time and every reading follow the instants, the time of day the wall
    // clock (an hour skipped in spring, repeated in autumn).
    void acrossDaylightSaving_data()
    {
        QTest::addColumn<QDateTime>("start");     // first record of the first logger
        QTest::addColumn<int>("minuteOfChange");  // first axis point after the change
        QTest::addColumn<QString>("before");      // its predecessor's time of day
        QTest::addColumn<QString>("after");
        const QTimeZone berlin("Europe/Berlin");
        QTest::newRow("spring: 02:00 skipped") << QDateTime(QDate(2025, 3, 30), QTime(1, 0), berlin) << 60
                                               << "01:59:00" << "03:00:00";
        QTest::newRow("autumn: 02:00 to 03:00 twice") << QDateTime(QDate(2025, 10, 26), QTime(1, 0), berlin) << 120
                                                      << "02:59:00" << "02:00:00";
    }
    void acrossDaylightSaving()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, minuteOfChange);
        MultiStudy::Study study;
        study.Add(QStringLiteral("A1"), sensors::Humidity, 240);
        study.Add(QStringLiteral("B2"), sensors::Temperature, 100);
        study.loggers[0].startTime = start;
        study.loggers[1].startTime = start.addSecs(1800);
        study.loggers[1].samplingInterval = 120;
        const QString path = Path(QStringLiteral("daylight.csv"));
        QVERIFY(Write(study, path, 1, 1));
        const Rows rows = ReadBack(path, QLatin1Char(';'));
        // One row a minute from the first record to A1's last, 239 minutes on.
        QCOMPARE(rows.size(), 2 + 240);
        QCOMPARE(rows.last().value(1), QStringLiteral("000 03:59:00"));
        const int at = 2 + minuteOfChange;  // after the creation line and the heading
        QTEST(rows.value(at - 1).value(3), "before");
        QTEST(rows.value(at).value(3), "after");
        for (int k = 0; k < 240; ++k) {
            const QStringList &row = rows.value(2 + k);
            const QDateTime point = start.addSecs(60 * k).toTimeZone(start.timeZone());
            QCOMPARE(row.value(2), QLocale::c().toString(point, QStringLiteral("dd-MMM-yyyy")));
            QCOMPARE(row.value(3), QLocale::c().toString(point, QStringLiteral("hh:mm:ss")));
            // A1: 20.00 + k/100 °C and 45.00 + (k mod 100)/100 %RH at minute k.
            QCOMPARE(row.value(4), QString::number(20.0 + k / 100.0, 'f', 2).replace('.', ','));
            QCOMPARE(row.value(5), QString::number(45.0 + (k % 100) / 100.0, 'f', 2).replace('.', ','));
            // B2: its record j at 30 + 2j minutes, the later one at the odd
            // minutes between; a minute before its first and after its last.
            const int j = qMin((k - 29) / 2, 99);
            const QString b = k < 29 || k > 229 ? QStringLiteral(" - ")
                                                 : QString::number(20.0 + j / 100.0, 'f', 2).replace('.', ',');
            QCOMPARE(row.value(6), b);
        }
    }

    // Loggers of different intervals, in either order: every reading of every
    // logger is in the twin, an excursion between two readings of the slower
    // logger included; a slower logger's reading stands at each point it is
    // the nearest to.
    void everyReadingOfMixedIntervals_data()
    {
        QTest::addColumn<bool>("slowFirst");
        QTest::newRow("60 s logger first") << false;
        QTest::newRow("120 s logger first") << true;
    }
    void everyReadingOfMixedIntervals()
    {
        QFETCH(bool, slowFirst);
        MultiStudy::Study study;
        study.Add(QStringLiteral("S120"), sensors::Temperature, 10);
        study.Add(QStringLiteral("F60"), sensors::Temperature, 20);
        study.loggers[0].samplingInterval = 120;
        study.loggers[1].dataY[0][7] = 12.5;  // the excursion, at an odd minute
        if (slowFirst)
            study.selected = {0, 1};
        else
            study.selected = {1, 0};
        const QString path = Path(QStringLiteral("mixed.csv"));
        QVERIFY(Write(study, path));
        const Rows rows = ReadBack(path, QLatin1Char('\t'));
        QCOMPARE(rows.size(), 2 + 20);
        const int fast = slowFirst ? 5 : 4, slow = slowFirst ? 4 : 5;
        for (int k = 0; k < 20; ++k) {
            const QStringList &row = rows.value(2 + k);
            QCOMPARE(row.value(3), QLocale::c().toString(MultiStudy::Start().addSecs(60 * k).time(),
                                                         QStringLiteral("hh:mm:ss")));
            QCOMPARE(row.value(fast), k == 7 ? QStringLiteral("12.50") : QString::number(20.0 + k / 100.0, 'f', 2));
            // Record j at minute 2j: the later one at the odd minutes between.
            QCOMPARE(row.value(slow), QString::number(20.0 + qMin((k + 1) / 2, 9) / 100.0, 'f', 2));
        }
    }

    // Columns by what each logger shows: a light logger's second series is no
    // humidity, a logger with its temperature off has its humidity only; a
    // reading that is not a number is a missing one.
    void columns()
    {
        MultiStudy::Study study;
        study.Add(QStringLiteral("H1"), sensors::Humidity, 3);
        study.Add(QStringLiteral("L1"), sensors::Light, 3);
        study.Add(QStringLiteral("R1"), sensors::Humidity, 3);
        study.loggers[2].showChannel1 = 0;
        study.loggers[0].dataY[1][1] = std::nan("");
        const QString path = Path(QStringLiteral("columns.csv"));
        QVERIFY(Write(study, path));
        const Rows rows = ReadBack(path, QLatin1Char('\t'));
        QCOMPARE(rows.value(1), (QStringList{"#", "Elapsed", "Date", "Time", "H1 T.°C", "H1 R.H.%", "L1 T.°C",
                                             "R1 R.H.%"}));
        QCOMPARE(rows.value(2).mid(4), (QStringList{"20.00", "45.00", "20.00", "45.00"}));
        QCOMPARE(rows.value(3).mid(4), (QStringList{"20.01", " - ", "20.01", "45.01"}));
    }

    // No twin can be made or written: false, and an earlier twin stays as it
    // was, byte for byte, with nothing left beside it.
    void refused_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("no index inside the list") << "outside";
        QTest::newRow("no selection") << "none";
        QTest::newRow("only another family") << "family";
        QTest::newRow("first logger's interval 0") << "interval";
        QTest::newRow("axis refused: loggers years apart") << "apart";
        QTest::newRow("unwritable folder") << "readonly";
        QTest::newRow("full disk") << "full";
    }
    void refused()
    {
        QFETCH(QString, cause);
        static int run = 0;
        const QString folder = Path(QStringLiteral("refused-%1").arg(++run));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/twin.csv");
        MultiStudy::Study study;
        TwoLoggers(&study);
        QVERIFY(Write(study, path));
        const QByteArray before = ReadAll(path);
        QVERIFY(before.count('\n') > 2);

        std::unique_ptr<ReadOnlyPath> readOnly;
        std::unique_ptr<FileSizeLimit> full;
        if (cause == QLatin1String("outside"))
            study.selected = {-1, 2, 99};
        if (cause == QLatin1String("none"))
            study.selected.clear();
        if (cause == QLatin1String("family")) {
            study.loggers[0].loggerType = 17;
            study.selected = {0};
        }
        if (cause == QLatin1String("interval"))
            study.loggers[0].samplingInterval = 0;
        if (cause == QLatin1String("apart"))
            study.loggers[1].startTime = study.loggers[1].startTime.addYears(5);
        if (cause == QLatin1String("readonly")) {
            readOnly = std::make_unique<ReadOnlyPath>(folder);
            QVERIFY(readOnly->Holds());
        }
        if (cause == QLatin1String("full"))
            full = std::make_unique<FileSizeLimit>(rlim_t(before.size() / 2));
        QVERIFY(!Write(study, path));
        full.reset();
        readOnly.reset();
        QCOMPARE(ReadAll(path), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("twin.csv")});
    }

    // The logger list itself may be missing.
    void noLoggerList()
    {
        MultiStudy::Study study;
        const QString path = Path(QStringLiteral("none.csv"));
        CPdf pdf(&study.app);
        QVERIFY(!pdf.SaveLoggerTxtFileMulti(&study.selected, nullptr, path, 0, 0, false));
        QVERIFY(!pdf.SaveLoggerTxtFileMulti(nullptr, &study.loggers, path, 0, 0, false));
        QVERIFY(!QFile::exists(path));
    }
};

VEXLO_TEST_MAIN(TestMultiText)
#include "tst_multitext.moc"
