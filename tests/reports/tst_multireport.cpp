// The report over several q4LcdMu loggers written from headers built byte by
// byte: who takes part, refusals with their reasons, the channel pages' cycle
// box, spots, envelopes and footer, fonts by language, Fahrenheit values,
// hostile serials, unchanged headers and unwritable targets.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdmuimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/multi/multilogger.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace q4LcdMuHeader;

namespace {

using ReportFixture::ReadAll;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Kinds of records in a logger list.
enum Kind { Mu = 18, MuNoDriver = 180, Q4Lcd = 17, UTote = 33 };

QDateTime T0() { return Q4LcdMuImage::Start(); }
// T0 as the program holds a logger's time: the clock's fields in a UTC
// date-time.
QDateTime T0Clock() { return QDateTime(T0().date(), T0().time(), Qt::UTC); }

// A temperature word as the logger stores it: hundredths of a degree Celsius,
// 14 bits with negative values offset by 16384, or 16 bits signed on the
// cryogenic models (model name ending in "C").
quint16 Word(double value, bool cryogenic)
{
    const int v = qRound(value * 100);
    return cryogenic ? quint16(qint16(v)) : quint16(v < 0 ? v + 16384 : v);
}

// A q4LcdMu header with one temperature word per sample (pairs with the second
// channel when second is not empty), started at start with the interval, its
// stop clock at the last sample.
Bytes Image(const QList<double> &temperature, const QList<double> &second = {}, const QDateTime &start = T0(),
            int interval = 60, const QString &model = QStringLiteral("q4LcdMu"), quint32 status = 0x21000040,
            quint16 sensors = 0x04)
{
    const bool cryogenic = model.endsWith(QLatin1Char('C'));
    QList<quint16> words;
    for (int i = 0; i < temperature.size(); ++i) {
        words << Word(temperature.at(i), cryogenic);
        if (!second.isEmpty())
            words << (status & StatusLight ? quint16(second.value(i)) : quint16(qRound(second.value(i) * 100)));
    }
    Bytes b = Q4LcdMuImage::Header(words, model, status);
    b.U16LE(68, sensors).U32LE(12, quint32(interval));
    b.Raw(48, Q4LcdMuImage::ClockBytes(start));
    b.Raw(56, Q4LcdMuImage::ClockBytes(start.addSecs(qint64(qMax(int(temperature.size()) - 1, 0)) * interval)));
    return b;
}

// A temperature-humidity logger (status bit 26, SHT40).
Bytes HumidityImage(const QList<double> &temperature, const QList<double> &humidity, const QDateTime &start = T0())
{
    return Image(temperature, humidity, start, 60, QStringLiteral("q4LcdMuH"), 0x24000040, 0x08);
}

// A temperature-and-light logger (status bit 27): its second series is light.
Bytes LightImage(const QList<double> &temperature, const QList<double> &light, const QDateTime &start = T0())
{
    return Image(temperature, light, start, 60, QStringLiteral("q4LcdMu"), 0x29000040, 0x04);
}

QList<double> Repeat(double value, int count) { return QList<double>(count, value); }

// The texts shown on page `page` (a content stream) of a written report.
QList<QByteArray> PageTexts(const QByteArray &pdf, int page)
{
    return PdfCheck::ShownTexts("stream\n" + PdfCheck::ContentStreams(pdf).value(page) + "endstream");
}

// Equal readings, or both gaps.
bool SameReading(double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; }

// The font named in a font dictionary of the file.
bool HasFont(const QByteArray &pdf, const QByteArray &name)
{
    return QRegularExpression(QStringLiteral("/BaseFont ") + QRegularExpression::escape(QString::fromLatin1(name))
                              + QStringLiteral("[\\s/>]"))
        .match(QString::fromLatin1(pdf))
        .hasMatch();
}

// The cell shown `after` texts after the first shown text equal to label.
QByteArray CellAfter(const QList<QByteArray> &shown, const QByteArray &label, int after = 1)
{
    const qsizetype at = shown.indexOf(label);
    return at < 0 ? QByteArray("<missing>") : shown.value(at + after, "<missing>");
}

}  // namespace

class TestMultiReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A logger list and a selection, as the window hands them to the report.
    struct Study {
        QObject window;
        CMainApp app{&window};
        QList<loggerStruct> loggers;
        QList<int> selected;
        QString reason;

        explicit Study(bool celsius = true)
        {
            ReportFixture::Prepare(&app, celsius);
            app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        }
        // A decoded q4LcdMu logger named serial, selected after the others.
        loggerStruct &Add(const QByteArray &image, const QString &serial)
        {
            loggerStruct logger;
            auto driver = std::make_shared<Cq4LcdMu>(&app);
            CLoggerDriver::Attach(&logger, driver);
            Q4LcdMuImage::Load(driver.get(), image);
            driver->CopyQ4Lcd2Log(&logger);
            driver->FillData(&logger, false);
            logger.serialNumber = serial;
            return Select(logger);
        }
        // A record of another family, or a q4LcdMu record without its driver,
        // that would stop the report if it took part: it shows no channel.
        loggerStruct &AddBare(int kind)
        {
            loggerStruct logger;
            logger.loggerType = quint16(kind == MuNoDriver ? 18 : kind);
            logger.serialNumber = QStringLiteral("bare%1").arg(kind);
            return Select(logger);
        }
        loggerStruct &Select(const loggerStruct &logger)
        {
            loggers << logger;
            selected << int(loggers.size()) - 1;
            return loggers.last();
        }
        bool Write(const QString &path, bool labelByDescription = false)
        {
            CPdf pdf(&app);
            const bool written = pdf.Create_q4LcdMuFullMultiPdf(&selected, &loggers, path, labelByDescription);
            reason = pdf.m_reportError;
            return written;
        }
        // The written report's bytes, empty when nothing was written.
        QByteArray WriteAndRead(const QString &path, bool labelByDescription = false)
        {
            return Write(path, labelByDescription) ? ReadAll(path) : QByteArray();
        }
        // The report's run as far as the pages share it: participants and axis.
        multiReportRun Run() const
        {
            multiReportRun run;
            run.participants = MultiLogger::Participants(&selected, &loggers);
            if (!CPdf::BuildAlignedTimeline(run.participants, &run.timeline))
                qWarning("no time axis");
            return run;
        }
    };

    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        ReportFixture::Begin();
    }
    void cleanupTestCase() { Clock::Reset(); }

    // Selected q4LcdMu loggers with their driver take part, in selection
    // order; the first of them decides the pages and the device name.
    void participants_data()
    {
        QTest::addColumn<QList<int>>("kinds");     // the logger list
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QByteArray>("count");     // "# Loggers:", empty: no report
        QTest::addColumn<QByteArray>("device");
        QTest::newRow("indices outside the list") << QList<int>{Mu, Mu} << QList<int>{7, 1, -1, 0}
                                                  << QByteArray("2") << QByteArray("q4LcdMu1");
        QTest::newRow("q4Lcd first") << QList<int>{Q4Lcd, Mu, Mu} << QList<int>{0, 1, 2} << QByteArray("2")
                                     << QByteArray("q4LcdMu1");
        QTest::newRow("uTote between") << QList<int>{Mu, UTote, Mu} << QList<int>{0, 1, 2} << QByteArray("2")
                                       << QByteArray("q4LcdMu0");
        QTest::newRow("q4LcdMu record without driver first")
            << QList<int>{MuNoDriver, Mu} << QList<int>{0, 1} << QByteArray("1") << QByteArray("q4LcdMu1");
        QTest::newRow("none") << QList<int>{Q4Lcd, UTote, MuNoDriver} << QList<int>{0, 1, 2, 3} << QByteArray()
                              << QByteArray();
        QTest::newRow("empty selection") << QList<int>{Mu} << QList<int>{} << QByteArray() << QByteArray();
    }
    void participants()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(QByteArray, count);
        Study s;
        for (int i = 0; i < kinds.size(); ++i) {
            if (kinds.at(i) == Mu)
                s.Add(Image({20, 21}, {}, T0(), 60, QStringLiteral("q4LcdMu%1").arg(i)), QStringLiteral("S%1").arg(i));
            else
                s.AddBare(kinds.at(i));
        }
        QFETCH(QList<int>, selection);
        s.selected = selection;
        const QString path = Path(QStringLiteral("participants.pdf"));
        QFile::remove(path);
        const QByteArray pdf = s.WriteAndRead(path);
        if (count.isEmpty()) {
            QVERIFY(pdf.isEmpty());
            QVERIFY(!QFile::exists(path));
            QCOMPARE(s.reason, QStringLiteral("None of the selected loggers is a q4LcdMu logger that can be read."));
            return;
        }
        QVERIFY2(!pdf.isEmpty(), qPrintable(s.reason));
        const QList<QByteArray> shown = PageTexts(pdf, 0);
        QCOMPARE(CellAfter(shown, "# Loggers:"), count);
        QTEST(CellAfter(shown, "Device Name:"), "device");
        ReportFixture::CheckClean(path);
    }

    void noList()
    {
        Study s;
        s.Add(Image({20}), QStringLiteral("A"));
        CPdf pdf(&s.app);
        QVERIFY(!pdf.Create_q4LcdMuFullMultiPdf(nullptr, &s.loggers, Path(QStringLiteral("null.pdf")), false));
        QVERIFY(!pdf.Create_q4LcdMuFullMultiPdf(&s.selected, nullptr, Path(QStringLiteral("null.pdf")), false));
        QVERIFY(!pdf.m_reportError.isEmpty());
        QVERIFY(!QFile::exists(Path(QStringLiteral("null.pdf"))));
    }

    // The first logger shows no channel (light is no humidity): the warning,
    // no file and the reason, whatever the others show.
    void noSensors_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("showChannel1");
        QTest::addColumn<int>("showChannel2");
        QTest::newRow("temperature off") << QByteArray(Image({20, 21})) << 0 << 0;
        QTest::newRow("light logger, temperature off") << QByteArray(LightImage({20, 21}, {300, 400})) << 0 << 1;
        QTest::newRow("humidity logger, both off") << QByteArray(HumidityImage({20, 21}, {40, 41})) << 0 << 0;
    }
    void noSensors()
    {
        QFETCH(QByteArray, first);
        QFETCH(int, showChannel1);
        QFETCH(int, showChannel2);
        Study s;
        loggerStruct &logger = s.Add(first, QStringLiteral("A"));
        logger.showChannel1 = quint8(showChannel1);
        logger.showChannel2 = quint8(showChannel2);
        s.Add(HumidityImage({20, 21}, {40, 41}), QStringLiteral("B"));
        const QString path = Path(QStringLiteral("nosensors.pdf"));
        QTest::ignoreMessage(QtWarningMsg, "Create_q4LcdMuFullMultiPdf: No sensors enabled for display");
        QVERIFY(!s.Write(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(s.reason, QStringLiteral("The first selected logger shows neither temperature nor humidity: the "
                                          "report would have no page."));
    }

    // No common time axis: no page, no file, the reason, and the log says why.
    void timelineRefused_data()
    {
        QTest::addColumn<int>("firstInterval");
        QTest::addColumn<int>("secondOffsetDays");
        QTest::addColumn<QString>("why");
        QTest::newRow("first interval 0") << 0 << 0 << "the first logger's sampling interval is 0";
        QTest::newRow("loggers three years apart")
            << 60 << 1096 << "the recordings lie too far apart for one time axis";
    }
    void timelineRefused()
    {
        QFETCH(int, firstInterval);
        QFETCH(int, secondOffsetDays);
        QFETCH(QString, why);
        Study s;
        s.Add(Image({20, 21, 22}), QStringLiteral("A")).samplingInterval = quint32(firstInterval);
        s.Add(Image({20, 21, 22}, {}, T0().addDays(secondOffsetDays)), QStringLiteral("B"));
        const QString path = Path(QStringLiteral("axis.pdf"));
        const QString warning = QStringLiteral("Create_q4LcdMuFullMultiPdf: no common time axis: ") + why;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QVERIFY(!s.Write(path));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(s.reason, QStringLiteral("The selected loggers have no common time axis: %1.").arg(why));
    }

    // The channel pages by the first logger's channels, each with its spots
    // box and its footer: the accuracy text by the first logger's sensors and
    // model, then the traceability line with no serial and no link.
    void channelPages_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<int>("showChannel1");
        QTest::addColumn<QByteArrayList>("spotTitles");  // per channel page
        QTest::addColumn<QByteArrayList>("accuracy");
        const QByteArray t02("This q4LcdMuH has an accuracy of \xB1" "0.2\xB0" "C from -40\xB0" "C to +80\xB0"
                             "C and a resolution of 0.01\xB0" "C (\xB0" "F).");
        const QByteArray h20("This q4LcdMuH has an accuracy of \xB1" "2.0%RH from 0%RH to 90%RH.");
        QTest::newRow("temperature and humidity")
            << QByteArray(HumidityImage({20, 21}, {40, 41})) << 1
            << QByteArrayList{"Hot & Cold spots", "High & Low spots"} << QByteArrayList{t02, h20};
        QTest::newRow("humidity only: the first page") << QByteArray(HumidityImage({20, 21}, {40, 41})) << 0
                                                       << QByteArrayList{"High & Low spots"} << QByteArrayList{h20};
        QTest::newRow("NTC probe")
            << QByteArray(Image({20, 21}, {}, T0(), 60, QStringLiteral("q4LcdMuE"), 0x21000040, 0x02)) << 1
            << QByteArrayList{"Hot & Cold spots"}
            << QByteArrayList{"This q4LcdMuE has an accuracy of \xB1" "0.3\xB0" "C from -40\xB0" "C to +130\xB0"
                              "C. File Created by:VexloManager"};
        QTest::newRow("light logger: no humidity page")
            << QByteArray(LightImage({20, 21}, {300, 400})) << 1 << QByteArrayList{"Hot & Cold spots"}
            << QByteArrayList{"This q4LcdMu has an accuracy of \xB1" "0.2\xB0" "C from -40\xB0" "C to +80\xB0"
                              "C and a resolution of 0.01\xB0" "C (\xB0" "F)."};
    }
    void channelPages()
    {
        QFETCH(QByteArray, first);
        QFETCH(int, showChannel1);
        QFETCH(QByteArrayList, spotTitles);
        QFETCH(QByteArrayList, accuracy);
        Study s;
        s.Add(first, QStringLiteral("A")).showChannel1 = quint8(showChannel1);
        s.Add(HumidityImage({22, 23}, {50, 51}), QStringLiteral("B"));
        const QString path = Path(QStringLiteral("pages.pdf"));
        const QByteArray pdf = s.WriteAndRead(path);
        QVERIFY2(!pdf.isEmpty(), qPrintable(s.reason));
        ReportFixture::CheckClean(path);
        for (int page = 0; page < spotTitles.size(); ++page) {
            const QList<QByteArray> shown = PageTexts(pdf, page);
            QVERIFY2(shown.contains(spotTitles.at(page)), spotTitles.at(page).constData());
            QVERIFY(shown.contains("Specification & Configuration"));
            QVERIFY2(shown.contains(accuracy.at(page)), accuracy.at(page).constData());
            QVERIFY(shown.contains("The reference equipment used is traceable to National Institute of Standards "
                                   "and Technology."));
        }
        QCOMPARE(PdfCheck::Shows(pdf, "High & Low spots"), spotTitles.contains("High & Low spots"));
        QCOMPARE(PdfCheck::Shows(pdf, "Hot & Cold spots"), spotTitles.contains("Hot & Cold spots"));
        QVERIFY(!PdfCheck::Shows(pdf, "Device:"));
        QVERIFY(!PdfCheck::Shows(pdf, "Statement of accuracy"));
        QVERIFY(!pdf.contains("CalCert_"));
        QVERIFY(!pdf.contains("VexloStatementOfAccuracy"));
    }

    // Fonts by language: Chinese on every page, Japanese with the footer of
    // the temperature page in it, Times-Italic footers otherwise; Vietnamese
    // takes the Latin set.
    void fonts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArrayList>("present");
        QTest::addColumn<QByteArrayList>("absent");
        QTest::newRow("Chinese") << 0 << QByteArrayList{"/SimHei", "/SimSun"}
                                 << QByteArrayList{"/Courier", "/Times-Italic", "/MS-Mincho"};
        QTest::newRow("English") << 3 << QByteArrayList{"/Courier-Bold", "/Courier", "/Times-Italic"}
                                 << QByteArrayList{"/SimSun", "/MS-Mincho"};
        QTest::newRow("Japanese") << 9 << QByteArrayList{"/MS-Mincho,Bold", "/MS-Mincho", "/Times-Italic"}
                                  << QByteArrayList{"/Courier", "/SimSun"};
        QTest::newRow("Vietnamese") << 11 << QByteArrayList{"/Courier", "/Times-Italic"}
                                    << QByteArrayList{"/SimSun", "/MS-Mincho"};
    }
    void fonts()
    {
        QFETCH(int, language);
        QFETCH(QByteArrayList, present);
        QFETCH(QByteArrayList, absent);
        Study s;
        ReportFixture::SetLanguage(&s.app, language);
        s.Add(HumidityImage({20, 21}, {40, 41}), QStringLiteral("A"));
        s.Add(HumidityImage({22, 23}, {50, 51}), QStringLiteral("B"));
        const QString path = Path(QStringLiteral("fonts.pdf"));
        const QByteArray pdf = s.WriteAndRead(path);
        QVERIFY(!pdf.isEmpty());
        ReportFixture::CheckTranslated(path, language);
        for (const QByteArray &font : present)
            QVERIFY2(HasFont(pdf, font), font.constData());
        for (const QByteArray &font : absent)
            QVERIFY2(!HasFont(pdf, font), font.constData());
        QVERIFY(!pdf.contains("CP1258"));
    }

    // The spots box: hot rows first, at most 9 rows in all, each with the
    // logger's serial, the page's extreme and the reading's time.
    void spotsBox_data()
    {
        QTest::addColumn<QList<double>>("a");
        QTest::addColumn<QList<double>>("b");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<QByteArrayList>("firstRow");  // serial, value, time of the first row
        QTest::newRow("all equal") << Repeat(20, 6) << Repeat(20, 6) << 9 << 0
                                   << QByteArrayList{"A", "+20.00\xB0" "C", "09-Mar-2025 13:00:00"};
        QTest::newRow("12 hot, 3 cold") << Repeat(25, 12) << QList<double>{15, 20, 15, 15} << 9 << 0
                                        << QByteArrayList{"A", "+25.00\xB0" "C", "09-Mar-2025 13:00:00"};
        QTest::newRow("2 hot, 3 cold") << QList<double>{20, 25.5, 20, 25.5} << QList<double>{-1.25, -1.25, 20, -1.25}
                                       << 2 << 3 << QByteArrayList{"A", "+25.50\xB0" "C", "09-Mar-2025 13:01:00"};
    }
    void spotsBox()
    {
        QFETCH(QList<double>, a);
        QFETCH(QList<double>, b);
        QFETCH(int, highest);
        QFETCH(int, lowest);
        QFETCH(QByteArrayList, firstRow);
        Study s;
        s.Add(Image(a), QStringLiteral("A"));
        s.Add(Image(b), QStringLiteral("B"));
        const QList<QByteArray> shown = PageTexts(s.WriteAndRead(Path(QStringLiteral("spots.pdf"))), 0);
        QCOMPARE(shown.count("Highest:"), highest);
        QCOMPARE(shown.count("Lowest:"), lowest);
        for (int k = 0; k < 3; ++k)
            QCOMPARE(CellAfter(shown, "Highest:", k + 1), firstRow.at(k));
        if (lowest > 0) {
            QVERIFY(shown.lastIndexOf("Highest:") < shown.indexOf("Lowest:"));
            QCOMPARE(CellAfter(shown, "Lowest:", 1), QByteArray("B"));
            QCOMPARE(CellAfter(shown, "Lowest:", 2), QByteArray("-1.25\xB0" "C"));
        }
    }

    // The spot lists the statistics marks read: the rows a box can show, and
    // every further logger holding the extreme once; never one per reading.
    void spotLists_data()
    {
        QTest::addColumn<int>("loggers");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("kept");
        QTest::newRow("one logger, 5 readings") << 1 << 5 << 5;
        QTest::newRow("3 loggers x 12 readings") << 3 << 12 << 9 + 2;
        QTest::newRow("269 loggers x 2 readings") << 269 << 2 << 9 + 264;
    }
    void spotLists()
    {
        QFETCH(int, loggers);
        QFETCH(int, samples);
        Study s;
        for (int i = 0; i < loggers; ++i)
            s.Add(Image(Repeat(20, samples)), QStringLiteral("L%1").arg(i));
        const multiReportRun run = s.Run();
        double gmin = 0, gmax = 0;
        QList<spotStruct> hot, cold;
        QVERIFY(MultiLogger::FindSpots(run, 0, true, &gmin, &gmax, &hot, &cold));
        QCOMPARE(gmin, 20.0);
        QCOMPARE(gmax, 20.0);
        QTEST(int(hot.size()), "kept");
        QTEST(int(cold.size()), "kept");
        QSet<QString> serials;
        for (const spotStruct &spot : hot)
            serials.insert(spot.serial);
        QCOMPARE(int(serials.size()), loggers);
        QCOMPARE(hot.first().time, T0Clock());
        QCOMPARE(hot.value(1).time, samples > 1 ? T0Clock().addSecs(60) : T0Clock());
    }

    // Readings that take no part: NaN and the decoder's fault readings.
    void unusableReadings()
    {
        Study s;
        s.Add(Image({21, 22, 23}), QStringLiteral("A")).dataY[0] = {21, NaN, 23};
        s.Add(Image({-300, 19.5, -310}, {}, T0(), 60, QStringLiteral("q4LcdMuC")), QStringLiteral("B"));
        double gmin = 0, gmax = 0;
        QList<spotStruct> hot, cold;
        QVERIFY(MultiLogger::FindSpots(s.Run(), 0, true, &gmin, &gmax, &hot, &cold));
        QCOMPARE(gmin, 19.5);
        QCOMPARE(gmax, 23.0);
        QCOMPARE(cold.size(), 1);
        QCOMPARE(cold.first().serial, QStringLiteral("B"));
        QCOMPARE(cold.first().time, T0Clock().addSecs(60));
        // No usable reading at all: no extremes, no spots, an empty box.
        Study none;
        none.Add(Image({20, 20}), QStringLiteral("A")).dataY[0] = {NaN, NaN};
        QVERIFY(!MultiLogger::FindSpots(none.Run(), 0, true, &gmin, &gmax, &hot, &cold));
        const QList<QByteArray> shown = PageTexts(none.WriteAndRead(Path(QStringLiteral("nan.pdf"))), 0);
        QVERIFY(shown.contains("Hot & Cold spots"));
        QVERIFY(!shown.contains("Highest:"));
        QVERIFY(!shown.contains("Lowest:"));
    }

    // The envelopes over the loggers that show the channel, per axis point:
    // NaN where no logger has a usable reading; a light logger's second
    // series is no humidity. Each record is a copy of its logger with only
    // the page's series, timed at the axis points.
    void envelopes()
    {
        Study s;
        s.Add(HumidityImage({20, 21, 22, 23, 24}, {40, 41, 42, 43, 44}), QStringLiteral("A")).dataY[0][2] = NaN;
        s.Add(LightImage({25, 25, 25, 25, 25}, {900, 900, 900, 900, 900}), QStringLiteral("B"));
        // The decoder keeps a fault reading in the series.
        s.Add(HumidityImage(Repeat(18, 5), {60, 61, 62, 63, 64}, T0().addSecs(600)), QStringLiteral("C")).dataY[0][0] =
            -300;
        const multiReportRun run = s.Run();
        QCOMPARE(run.timeline.times.size(), 15);
        loggerStruct lower, upper;
        MultiLogger::EnvelopeRecords(run, 0, true, &lower, &upper);
        const QList<double> low = lower.dataY.value(0), high = upper.dataY.value(0);
        const QList<double> wantLow{20, 21, 25, 23, 24, NaN, NaN, NaN, NaN, NaN, NaN, 18, 18, 18, 18};
        const QList<double> wantHigh{25, 25, 25, 25, 25, NaN, NaN, NaN, NaN, NaN, NaN, 18, 18, 18, 18};
        QCOMPARE(low.size(), 15);
        QCOMPARE(high.size(), 15);
        for (int k = 0; k < 15; ++k) {
            QVERIFY2(SameReading(low.at(k), wantLow.at(k)),
                     qPrintable(QStringLiteral("low %1: %2").arg(k).arg(low.at(k))));
            QVERIFY2(SameReading(high.at(k), wantHigh.at(k)),
                     qPrintable(QStringLiteral("high %1: %2").arg(k).arg(high.at(k))));
        }
        // Copies of the first logger and of logger 1, their own driver shared,
        // with only the page's series and the axis as their times.
        QCOMPARE(lower.serialNumber, QStringLiteral("A"));
        QCOMPARE(upper.serialNumber, QStringLiteral("B"));
        QCOMPARE(lower.m_q4LcdMu, s.loggers.at(0).m_q4LcdMu);
        QCOMPARE(upper.m_q4LcdMu, s.loggers.at(1).m_q4LcdMu);
        QCOMPARE(lower.dataY.size(), 2);
        QVERIFY(lower.dataY.at(1).isEmpty());
        QVERIFY(upper.dataY.at(1).isEmpty());
        QCOMPARE(lower.dataX.size(), 1);
        QCOMPARE(lower.dataX.first().size(), 15);
        QCOMPARE(lower.dataX.first().at(11), double(T0Clock().addSecs(660).toSecsSinceEpoch()));

        // Humidity: A and C only, never B's light readings.
        MultiLogger::EnvelopeRecords(run, 1, true, &lower, &upper);
        QCOMPARE(upper.dataY.value(1).value(0), 40.0);
        QCOMPARE(upper.dataY.value(1).value(10), 60.0);
        QVERIFY(std::isnan(upper.dataY.value(1).value(7)));
        QVERIFY(lower.dataY.at(0).isEmpty());

        // One logger: both records are copies of it with the same series.
        Study one;
        one.Add(Image({20, 21}), QStringLiteral("A"));
        MultiLogger::EnvelopeRecords(one.Run(), 0, true, &lower, &upper);
        QCOMPARE(upper.serialNumber, QStringLiteral("A"));
        QCOMPARE(lower.dataY.at(0), QList<double>({20, 21}));
        QCOMPARE(upper.dataY.at(0), lower.dataY.at(0));
    }

    // A temperature-and-light logger among humidity loggers: its temperature
    // takes part, its light readings are no humidity spots.
    void lightAmongHumidity()
    {
        Study s;
        s.Add(HumidityImage({20, 21}, {40, 55}), QStringLiteral("A"));
        s.Add(LightImage({30, 21}, {900, 900}), QStringLiteral("B"));
        s.Add(HumidityImage({19, 21}, {35, 45}), QStringLiteral("C"));
        const QByteArray pdf = s.WriteAndRead(Path(QStringLiteral("light.pdf")));
        const QList<QByteArray> temperature = PageTexts(pdf, 0);
        QCOMPARE(CellAfter(temperature, "Highest:", 1), QByteArray("B"));
        QCOMPARE(CellAfter(temperature, "Highest:", 2), QByteArray("+30.00\xB0" "C"));
        const QList<QByteArray> humidity = PageTexts(pdf, 1);
        QVERIFY(humidity.contains("High & Low spots"));
        QCOMPARE(CellAfter(humidity, "Highest:", 1), QByteArray("A"));
        QCOMPARE(CellAfter(humidity, "Highest:", 2), QByteArray("+55.00%"));
        QCOMPARE(CellAfter(humidity, "Lowest:", 1), QByteArray("C"));
        QCOMPARE(CellAfter(humidity, "Lowest:", 2), QByteArray("+35.00%"));
        QVERIFY(!humidity.contains("B"));
    }

    // The cycle box from the common time axis: start, end and duration in
    // 64-bit seconds; Japanese puts the year first there, not in the spots.
    void cycle_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("secondOffset");  // seconds after the first logger's start
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArrayList>("cells");  // sampling, start, end, duration
        // Each logger holds one reading: the cycle runs from the first to the last
        // of them, the second point drawn for each being no reading.
        QTest::newRow("2d 00:15:00") << 900 << 172800 + 900 << 3
                                     << QByteArrayList{"00:15:00", "09-Mar-2025 13:00:00", "11-Mar-2025 13:15:00",
                                                       "2d 00:15:00"};
        QTest::newRow("05:00:00") << 60 << 18000 << 3
                                  << QByteArrayList{"00:01:00", "09-Mar-2025 13:00:00", "09-Mar-2025 18:00:00",
                                                    "05:00:00"};
        QTest::newRow("second logger earlier") << 60 << -3600 << 3
                                               << QByteArrayList{"00:01:00", "09-Mar-2025 12:00:00",
                                                                 "09-Mar-2025 13:00:00", "01:00:00"};
        QTest::newRow("language 9") << 60 << 18000 << 9
                                    << QByteArrayList{"00:01:00", "2025-Mar-09 13:00:00", "2025-Mar-09 18:00:00",
                                                      "05:00:00"};
        QTest::newRow("a year, one reading an hour") << 3600 << 365 * 86400 << 3
                                                     << QByteArrayList{"01:00:00", "09-Mar-2025 13:00:00",
                                                                       "09-Mar-2026 13:00:00", "365d 00:00:00"};
    }
    void cycle()
    {
        QFETCH(int, interval);
        QFETCH(int, secondOffset);
        QFETCH(int, language);
        QFETCH(QByteArrayList, cells);
        Study s;
        ReportFixture::SetLanguage(&s.app, language);
        s.Add(Image({20}, {}, T0(), interval), QStringLiteral("A"));
        s.Add(Image({20}, {}, T0().addSecs(secondOffset), interval), QStringLiteral("B"));
        const QString path = Path(QStringLiteral("cycle.pdf"));
        const QList<QByteArray> shown = PageTexts(s.WriteAndRead(path), 0);
        QCOMPARE(CellAfter(shown, "Sampling Rate:"), cells.at(0));
        QCOMPARE(CellAfter(shown, "Cycle start:"), cells.at(1));
        QCOMPARE(CellAfter(shown, "Cycle end:"), cells.at(2));
        QCOMPARE(CellAfter(shown, "Duration cycle:"), cells.at(3));
        QCOMPARE(CellAfter(shown, "# Loggers:"), QByteArray("2"));
        QCOMPARE(CellAfter(shown, "Software Version:"), QByteArray(VEXLO_VERSION));
        // Spot times keep the day first in every language.
        QCOMPARE(CellAfter(shown, "Highest:", 3),
                 QLocale::c().toString(T0(), QStringLiteral("dd-MMM-yyyy hh:mm:ss")).toLatin1());
        ReportFixture::CheckClean(path);
    }

    // Spot values from the readings in the display unit: Fahrenheit far below
    // the 16-bit range of hundredths.
    void spotValues_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QList<double>>("readings");  // degrees Celsius as the logger recorded them
        QTest::addColumn<QByteArray>("highest");
        QTest::addColumn<QByteArray>("lowest");
        QTest::newRow("-200 C in F") << false << QList<double>{-200, -100} << QByteArray("-148.00\xB0" "F")
                                     << QByteArray("-328.00\xB0" "F");
        QTest::newRow("-200 C in C") << true << QList<double>{-200, -100} << QByteArray("-100.00\xB0" "C")
                                     << QByteArray("-200.00\xB0" "C");
        QTest::newRow("20 C in F") << false << QList<double>{20, 0} << QByteArray("+68.00\xB0" "F")
                                   << QByteArray("+32.00\xB0" "F");
        QTest::newRow("hundredths") << true << QList<double>{20.07, -0.01} << QByteArray("+20.07\xB0" "C")
                                    << QByteArray("-0.01\xB0" "C");
    }
    void spotValues()
    {
        QFETCH(bool, celsius);
        QFETCH(QList<double>, readings);
        Study s(celsius);
        const QString model = QStringLiteral("q4LcdMuC");  // cryogenic: down to -200 C
        s.Add(Image(readings, {}, T0(), 60, model), QStringLiteral("A"));
        s.Add(Image(readings, {}, T0(), 60, model), QStringLiteral("B"));
        const QList<QByteArray> shown = PageTexts(s.WriteAndRead(Path(QStringLiteral("values.pdf"))), 0);
        QTEST(CellAfter(shown, "Highest:", 2), "highest");
        QTEST(CellAfter(shown, "Lowest:", 2), "lowest");
    }

    // Serials and description tags are shown as they are: no cell split, no
    // bold, no swatch.
    void hostileNames_data()
    {
        QTest::addColumn<bool>("byDescription");
        QTest::addColumn<QByteArray>("hot");
        QTest::addColumn<QByteArray>("cold");
        QTest::newRow("serials") << false << QByteArray("a|[B]b") << QByteArray("[FILL1,0,0]");
        QTest::newRow("description tags") << true << QByteArray("helf 2") << QByteArray("[R]x");
    }
    void hostileNames()
    {
        QFETCH(bool, byDescription);
        Study s;
        loggerStruct &a = s.Add(Image({30, 20}), QStringLiteral("a|[B]b"));
        a.description = QStringLiteral("Room|Shelf 2");
        loggerStruct &b = s.Add(Image({20, 10}), QStringLiteral("[FILL1,0,0]"));
        b.description = QStringLiteral("Room|[R]x");
        const QString path = Path(QStringLiteral("names.pdf"));
        const QByteArray pdf = s.WriteAndRead(path, byDescription);
        const QList<QByteArray> shown = PageTexts(pdf, 0);
        QTEST(CellAfter(shown, "Highest:", 1), "hot");
        QCOMPARE(CellAfter(shown, "Highest:", 2), QByteArray("+30.00\xB0" "C"));
        QTEST(CellAfter(shown, "Lowest:", 1), "cold");
        QCOMPARE(CellAfter(shown, "Lowest:", 2), QByteArray("+10.00\xB0" "C"));
        ReportFixture::CheckClean(path);
    }

    // Nothing of a logger changes in a report with every page: header bytes,
    // clocks, readings and channel flags.
    void loggersUnchanged()
    {
        Study s;
        s.Add(HumidityImage({20, 21, 22}, {40, 41, 42}), QStringLiteral("A"));
        s.Add(LightImage({25, 26}, {300, 400}, T0().addSecs(120)), QStringLiteral("B"));
        s.Add(Image({18, 19, 20, 21}, {}, T0().addSecs(-600)), QStringLiteral("C"));
        s.app.m_settings.pdfstatus = 0x1F;
        QList<QByteArray> images, headers;
        QList<loggerStruct> before = s.loggers;
        for (const loggerStruct &logger : s.loggers) {
            images << logger.m_q4LcdMu->m_image;
            headers << logger.m_q4LcdMu->Vexlo;
        }
        QVERIFY(!s.WriteAndRead(Path(QStringLiteral("unchanged.pdf"))).isEmpty());
        for (int i = 0; i < s.loggers.size(); ++i) {
            const loggerStruct &logger = s.loggers.at(i);
            QCOMPARE(logger.m_q4LcdMu->m_image, images.at(i));
            QCOMPARE(logger.m_q4LcdMu->Vexlo, headers.at(i));
            QCOMPARE(logger.startTime, before.at(i).startTime);
            QCOMPARE(logger.dataX, before.at(i).dataX);
            QCOMPARE(logger.dataY, before.at(i).dataY);
            QCOMPARE(logger.showChannel1, before.at(i).showChannel1);
            QCOMPARE(logger.showChannel2, before.at(i).showChannel2);
            QCOMPARE(logger.samplingInterval, before.at(i).samplingInterval);
        }
    }

    // A folder that is gone or is a file: false, nothing written, the earlier
    // report kept.
    void unwritableFolder()
    {
        Study s;
        s.Add(Image({20, 21}), QStringLiteral("A"));
        s.Add(Image({22, 23}), QStringLiteral("B"));
        ReportFixture::CheckUnwritable(m_dir.path(), [&s](const QString &path) { return s.Write(path); });
    }

    // The data set the graph is titled with: the CSV twin's name.
    void datasetNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "/Users/u/reports/Room.pdf" << "Room.csv";
        QTest::newRow("only separator at 0") << "/Room.pdf" << "/Room.csv";
        QTest::newRow("backslashes") << "C:\\u\\reports\\Room.pdf" << "Room.csv";
        QTest::newRow("backslash at 0") << "\\Room.pdf" << "\\Room.csv";
        QTest::newRow("both separators") << "/h/x\\y/Room.pdf" << "Room.csv";
        QTest::newRow("only the final .pdf") << "/h/a.pdf/x.pdf.pdf" << "x.pdf.csv";
        QTest::newRow("no .pdf") << "/h/Room" << "Room.csv";
        QTest::newRow("upper case") << "/h/Room.PDF" << "Room.PDF.csv";
    }
    void datasetNames()
    {
        QFETCH(QString, path);
        QTEST(MultiLogger::DatasetName(path), "name");
    }
};

VEXLO_TEST_MAIN(TestMultiReport)
#include "tst_multireport.moc"
