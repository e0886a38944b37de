// The uTote logger-side template written from configuration blocks built byte by
// byte: the graph box's operators and keys, the printed rows, the field contract
// checked by the independent search (tests/reports/templatesearch.py) and a
// simulated logger in several languages and units, refused texts, damaged blocks,
// failed saves and the configure command's template step.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "app/startup.h"
#include "kit/fakevolume.h"
#include "loggers/common/templatelabels.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/engine/pdfdocument.h"
#include "reports/pdfcheck.h"
#include "reports/templatecheck.h"
#include "ui/configuretemplate.h"

#include <QFile>
#include <QColor>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

namespace {

// Block offsets, written out from the block's published layout.
constexpr int kCurrentTrip = 4, kMaxTrip = 6, kStatus = 8, kInterval = 12, kStartTime = 24;
constexpr int kRangeLow = 74, kRangeHigh = 76, kLimitHH = 86, kDelayHH = 94, kTotalHH = 102, kAlarmFlags = 118;
constexpr int kCalibrationSet = 120, kModel = 444, kSerial = 461, kDescription = 478, kZone = 567;

using TemplateCheck::ReadAll;
using TemplateCheck::ShowsLoosely;
using TemplateCheck::TableTranslator;

QHash<QString, QString> French()
{
    return {{"Trip Duration:", "Durée du voyage:"},   // é: the search undoes its escape
            {"Sensor Serial:", "Série du capteur:"},
            {"Battery:", "Façon pile:"},               // ç: escaped and not undone
            {"Status:", "Etat (logger):"},             // parentheses are escaped
            {"File Created at:", "Fichier créé le:"},  // shares its string with the placeholder
            {"Summary / Statistics", "Résumé / Statistiques"},
            {"Multi-use Smart Logger", "Enregistreur réutilisable"},
            {"Calibration Date:", "Date d'étalonnage:"},
            {"Parameter not set", "Paramètre non défini"}};
}

QHash<QString, QString> Chinese()
{
    return {{"Total Records:", "總錄總數:"},   {"Battery:", "電量:"},        {"Status:", "狀態:"},
            {"Sensor Serial:", "傳感器序號:"}, {"Device Name:", "設備名稱:"}, {"Summary / Statistics", "總結/統計"},
            {"EH", "很高"},                     {"File Created at:", "文件被建於:"}};
}

}  // namespace

class TestUToteTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    struct Template : TemplateCheck::DriverTemplate<CuTote> {
        QStringList keys;
        QStringList searchKeys;

        explicit Template(const QByteArray &image)
        {
            UToteImage::Load(driver.get(), image);
            driver->CopyUTote2Log(&logger);
        }
        // The template; the returned keys and m_searchKeys are kept.
        QString Write(const QString &path)
        {
            CPdf pdf(&app);
            keys = pdf.Create_uTotePdf(&logger, path);
            searchKeys = pdf.m_searchKeys;
            return pdf.TemplateError();
        }
    };

    QString Path(const QString &name) const { return m_dir.filePath(name); }
    static QByteArray Page(const QString &path) { return PdfCheck::ContentStreams(ReadAll(path)).value(0); }
    // The shown texts in the order of the content stream, cells of a row on one line.
    static QString Text(const QString &path) { return TemplateCheck::RawText(path); }
    static QStringList Labels()
    {
        QStringList labels;
        for (const char *source : TemplateLabels::UToteSearchSources())
            labels << TemplateLabels::SearchLabel(source);
        return labels;
    }

    // The independent search and the simulated logger; its report on failure.
    static QString Contract(const QString &pdfPath, const QStringList &labels, const CuTote &driver)
    {
        return TemplateCheck::Contract(pdfPath, labels, driver, 2);
    }

    // With VEXLO_TEMPLATE_PNG set: page 1 as a PNG, and the PDF beside it, to look at.
    static void Render(const QString &path, const QString &name)
    {
        if (qEnvironmentVariableIsEmpty("VEXLO_TEMPLATE_PNG"))
            return;
        QFile::remove(qEnvironmentVariable("VEXLO_TEMPLATE_PNG") + name + QStringLiteral(".pdf"));
        QFile::copy(path, qEnvironmentVariable("VEXLO_TEMPLATE_PNG") + name + QStringLiteral(".pdf"));
        PdfCheck::Run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), path, qEnvironmentVariable("VEXLO_TEMPLATE_PNG") + name});
    }

private slots:
    void initTestCase()
    {
        TemplateCheck::Begin({QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"), QStringLiteral("pdffonts"),
                              QStringLiteral("pdfimages"), QStringLiteral("qpdf"), QStringLiteral("python3")});
    }
    void cleanupTestCase() { Clock::Reset(); }

    // The graph box in the template: keys, both curves, limit lines, bars, marks.
    void graphBox_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QByteArray>("curve");
        QTest::addColumn<int>("lineY");  // the EH line; H, L, EL one point lower each
        QTest::addColumn<QByteArray>("bookmark");
        QTest::newRow("-40 to 80") << -40 << 80 << QByteArray("135 404 m\n136 404 l\n") << 403
                                   << QByteArray("130 399 10 10");
        // 80 x 312 / 160 = 156: the curves start at B + 206.
        QTest::newRow("0 to 160") << 0 << 160 << QByteArray("135 248 m\n136 248 l\n") << 247
                                  << QByteArray("130 243 10 10");
        // An erased range never divides: every mark at the plot top.
        QTest::newRow("hi equal to lo") << -1 << -1 << QByteArray("135 404 m\n136 404 l\n") << 403
                                        << QByteArray("130 399 10 10");
    }
    void graphBox()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QByteArray, curve);
        QFETCH(int, lineY);
        QFETCH(QByteArray, bookmark);
        Bytes image = UToteImage::Memory();
        image.I16LE(kRangeLow, qint16(lo)).I16LE(kRangeHigh, qint16(hi));
        Template t(image);
        t.app.m_settings.curveLogPdfColor = QColor(127, 0, 127);
        t.app.m_settings.curveLogPdfWidth = 2;
        t.app.m_settings.curveLog2PdfColor = QColor(0, 180, 0);
        t.app.m_settings.curveLog2PdfWidth = 3;
        const QString path = Path(QStringLiteral("graph.pdf"));
        QCOMPARE(t.Write(path), QString());
        QCOMPARE(t.keys, QStringList({QString::fromLatin1(curve), QStringLiteral("110 95 -60 10 re\n"),
                                      QString::fromLatin1(bookmark)}));
        const QByteArray page = Page(path);
        // Two curves with the same start: internal (127, 0, 127 at 2 points), then
        // external (0, 180, 0 at 3 points), each 600 points in one stroke.
        QCOMPARE(page.count(curve), 2);
        const qsizetype first = page.indexOf(curve);
        const qsizetype second = page.indexOf(curve, first + 1);
        QVERIFY(page.mid(first - 30, 30).contains("0.49 0 0.49 RG\n2 w\n"));
        QVERIFY(page.mid(second - 30, 30).contains("0 0.7 0 RG\n3 w\n"));
        for (const qsizetype start : {first, second}) {
            const qsizetype end = page.indexOf("S\n", start);
            QCOMPARE(page.mid(start, end - start).count(" l\n"), 599);
        }
        // Limit lines EH, H, L, EL in fixed colours, 1.5 wide, across the plot.
        const char *colours[4] = {"0.9 0 0 RG", "0.6 0 0 RG", "0 0 0.6 RG", "0 0 0.9 RG"};
        qsizetype at = 0;
        for (int k = 0; k < 4; ++k) {
            const QByteArray line = "1.5 w\n" + QByteArray(colours[k]) + "\n135 " + QByteArray::number(lineY - k)
                                    + " m\n735 " + QByteArray::number(lineY - k) + " l\nS\n";
            QCOMPARE(page.count(line), 1);
            QVERIFY2(page.indexOf(line) > at, line.constData());
            at = page.indexOf(line);
        }
        QVERIFY(at < first);
        // Dash reset after the curves, then 24 bars in one fill and eight marks.
        const qsizetype dash = page.indexOf("[] 0 d\n", second);
        QVERIFY(dash > second);
        QVERIFY(page.indexOf("110 95 -60 10 re\n") > dash);
        QCOMPARE(page.count(" -60 10 re\n"), 24);
        QCOMPARE(page.count(bookmark + " re\nf\n"), 8);
        // Keys = m_searchKeys = the driver's slots.
        QCOMPARE(t.searchKeys, t.keys);
        QCOMPARE(QStringList({t.driver->m_curveSnippet, t.driver->m_histBarSnippet, t.driver->m_bookmarkSnippet}),
                 t.keys);
    }

    // One sample: each curve is a lone move-to; the keys are still built.
    void graphBoxCountOne()
    {
        Template t(UToteImage::Memory());
        PdfDocument doc;
        CPdf pdf(&t.app);
        pdf.m_pdf = doc.Handle();
        pdf.m_page = doc.AddPage();
        pdf.m_fontBold = doc.Font("Courier-Bold", "WinAnsiEncoding");
        pdf.m_fontRegular = doc.Font("Courier", "WinAnsiEncoding");
        pdf.m_unit = QStringLiteral("°C");
        int value = 0;
        const QStringList keys = pdf.DrawGraphBox_uTote(35, 422, 722, 380, QStringLiteral("Description: x"), &value,
                                                        1, -40, 80);
        QCOMPARE(keys, QStringList({QStringLiteral("135 404 m\n136 404 l\n"), QStringLiteral("110 95 -60 10 re\n"),
                                    QStringLiteral("130 399 10 10")}));
        QCOMPARE(value, 80);
        const QByteArray bytes = doc.Bytes();
        const QByteArray page = PdfCheck::ContentStreams(bytes).value(0);
        QCOMPARE(page.count("135 404 m\nS\n"), 2);
        QVERIFY(!page.contains("136 404 l"));
        // The legend of the two curves beside the title.
        QVERIFY(PdfCheck::Shows(bytes, "Internal:"));
        QVERIFY(PdfCheck::Shows(bytes, "External:"));
    }

    void rows_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        QTest::newRow("trips 0xFFFF") << kMaxTrip << 2 << qint64(0xFFFF) << "Trips Remaining:  Multiple" << "";
        QTest::newRow("5 trips, trip 2") << kMaxTrip << 2 << qint64(5) << "Trips Remaining:  3" << "Multiple";
        // A trip number past the maximum leaves no trip, never a negative count.
        QTest::newRow("1 trip, trip 2") << kMaxTrip << 2 << qint64(1) << "Trips Remaining:  0" << "Trips Remaining:  -";
        QTest::newRow("zone 0x00") << kZone << 1 << qint64(0x00) << "Time Zone  GMT:+0" << "DST";
        QTest::newRow("zone 0x54") << kZone << 1 << qint64(0x54) << "Time Zone  GMT:-5" << "DST";
        QTest::newRow("zone 0x5A") << kZone << 1 << qint64(0x5A) << "Time Zone  GMT:+530 DST" << "";
        QTest::newRow("level disabled") << kAlarmFlags << 2 << qint64(0x0080) << "EH: not set xx 012" << "";
        QTest::newRow("level enabled") << kAlarmFlags << 2 << qint64(0x0081) << "EH: +32.00°C 00:01:00 00:01:00 xx 012"
                                       << "";
        // A 40,000-sample delay is not negative: 40000 x 60 s.
        QTest::newRow("40,000-sample delay") << kDelayHH << 2 << qint64(40000) << "27d 18:40:00" << "";
        QTest::newRow("start option clear") << kStatus << 4 << qint64(0x21000000) << "Start Time:  Parameter not set"
                                            << "";
        QTest::newRow("start option set") << kStatus << 4 << qint64(0x21000008) << "Start Time:  05/03/24 10:00"
                                          << "";
        QTest::newRow("no calibration date") << kCalibrationSet << 1 << qint64(0) << "Sensor Serial: xx 018"
                                             << "Calibration Date:";
        QTest::newRow("calibration date") << kCalibrationSet << 1 << qint64(1) << "Calibration Date:  12/05/24" << "";
        QTest::newRow("interval 0") << kInterval << 4 << qint64(0) << "Sampling Rate:  0 sec" << "";
    }
    void rows()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        Bytes image = UToteImage::Memory();
        image.U16LE(kCurrentTrip, 2).U8(kCalibrationSet + 1, 12).U8(kCalibrationSet + 2, 5).U8(kCalibrationSet + 3, 24);
        image.Raw(kStartTime, UToteImage::ClockBytes(UToteImage::Start()));
        if (offset == kDelayHH)
            image.U16LE(kAlarmFlags, 0x0081).U16LE(kTotalHH, 1);
        if (size == 1)
            image.U8(offset, quint8(value));
        else if (size == 2)
            image.U16LE(offset, quint16(value));
        else
            image.U32LE(offset, quint32(value));
        Template t(image);
        const QString path = Path(QStringLiteral("rows.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        QVERIFY2(ShowsLoosely(text, shown), qPrintable(text));
        if (!absent.isEmpty())
            QVERIFY2(!ShowsLoosely(text, absent), qPrintable(absent));
        QVERIFY(ShowsLoosely(text, QStringLiteral("Device Type:  Multi-use Smart Logger")));
        // Configuration box: 15 rows from baseline 554; summary box: 7 rows from
        // 490, 8 with a calibration date.
        QList<int> configuration, summary;
        const QRegularExpression cells(QStringLiteral("\\n(174|379) (\\d+) Td\\n"));
        for (auto it = cells.globalMatch(QString::fromLatin1(Page(path))); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const int baseline = m.captured(2).toInt();
            const bool inConfiguration = m.captured(1) == QLatin1String("174");
            // Below each box's title.
            if (baseline < (inConfiguration ? 560 : 495))
                (inConfiguration ? configuration : summary) << baseline;
        }
        QCOMPARE(configuration.size(), 15);
        QCOMPARE(configuration.first(), 554);
        const bool calibration = offset == kCalibrationSet && value != 0;
        QCOMPARE(summary.size(), calibration ? 8 : 7);
        QCOMPARE(summary.first(), 490);
    }

    void fahrenheit()
    {
        Bytes image = UToteImage::Memory();
        image.U16LE(kAlarmFlags, 0x0081).I16LE(kLimitHH, 3200);
        Template t(image);
        t.app.m_settings.modeCelsius = false;
        const QString path = Path(QStringLiteral("f.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("Fahrenheit")));
        QVERIFY(text.contains(QStringLiteral("-40 to +176°F")));
        QVERIFY(text.contains(QStringLiteral("+89.60°F")));
        QVERIFY(PdfCheck::Shows(ReadAll(path), "Temperature \xB0" "F"));
    }

    // The field search finds every field of the logger's table at the field drawn
    // for it, and a logger writing each field's length keeps the file sound.
    void contract_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("English, Celsius") << true << 3 << "utote-celsius";
        QTest::newRow("English, Fahrenheit") << false << 3 << "utote-fahrenheit";
        QTest::newRow("French") << true << 4 << "utote-french";
        QTest::newRow("Chinese") << true << 0 << "utote-chinese";
    }
    void contract()
    {
        QFETCH(bool, celsius);
        QFETCH(int, language);
        Bytes image = UToteImage::Memory();
        image.U16LE(kAlarmFlags, 0x008F).U8(kCalibrationSet, 1).U8(kCalibrationSet + 1, 12).U8(kCalibrationSet + 2, 5);
        image.U8(kCalibrationSet + 3, 24).U8(kZone, 0x18).U16LE(kMaxTrip, 10).U16LE(kCurrentTrip, 1);
        Template t(image);
        t.app.m_settings.modeCelsius = celsius;
        t.app.m_settings.language = language;
        if (language == 0)
            t.app.InitChineseCodes();
        TableTranslator translator(language == 4 ? French() : language == 0 ? Chinese() : QHash<QString, QString>());
        QCoreApplication::installTranslator(&translator);
        const QString path = Path(QStringLiteral("contract.pdf"));
        const QString error = t.Write(path);
        const QStringList labels = Labels();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        // Only the é labels keep their translation; ç, "(", non-Latin-1 and the
        // title's label fall back to the source.
        QStringList expected;
        for (const char *source : TemplateLabels::UToteSearchSources())
            expected << QString::fromLatin1(source);
        if (language == 4) {
            expected.replace(expected.indexOf(QStringLiteral("Trip Duration:")), QStringLiteral("Durée du voyage:"));
            expected.replace(expected.indexOf(QStringLiteral("Sensor Serial:")), QStringLiteral("Série du capteur:"));
        }
        QCOMPARE(labels, expected);
        QCOMPARE(t.keys, t.searchKeys);
        QCOMPARE(QStringList({t.driver->m_curveSnippet, t.driver->m_histBarSnippet, t.driver->m_bookmarkSnippet}),
                 t.keys);
        const QString report = Contract(path, labels, *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        // With the logo's JPEG, still addressable by 16-bit positions.
        const QByteArray bytes = ReadAll(path);
        QVERIFY(bytes.contains("/Subtype /Image"));
        QVERIFY2(bytes.size() < 65536, QByteArray::number(bytes.size()).constData());
        QVERIFY(TemplateCheck::QpdfClean(path));
        QFETCH(QString, name);
        Render(path, name);
    }

    // Every interface language with its shipped translation.
    void shippedTranslations_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 12; ++language)
            QTest::newRow(qPrintable(QStringLiteral("language %1").arg(language))) << language;
    }
    void shippedTranslations()
    {
        QFETCH(int, language);
        Template t(UToteImage::Memory());
        QTranslator translator;
        const QString failed = TemplateCheck::UseShippedLanguage(&t.app, language, &translator);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QString path = Path(QStringLiteral("shipped.pdf"));
        const QString error = t.Write(path);
        const QStringList labels = Labels();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        const QString report = Contract(path, labels, *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
    }

    void documentFacts()
    {
        Bytes image = UToteImage::Memory();
        image.Text(kSerial, "A/../B?x", 17);
        Template t(image);
        const QString path = Path(QStringLiteral("facts.pdf"));
        QCOMPARE(t.Write(path), QString());
        TemplateCheck::CheckPage(path);
        if (QTest::currentTestFailed())
            return;
        const QString images = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}));
        QVERIFY2(QRegularExpression(QStringLiteral("\\n\\s*1\\s+0\\s+image\\s+128\\s+120\\s")).match(images).hasMatch(),
                 qPrintable(images));
        const QByteArray json = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--json"), path});
        QVERIFY2(json.contains("https://www.vexlo.com/Vexlo/calCert/CalCert_A%2F..%2FB%3Fx_Latest.pdf"),
                 json.right(2000).constData());
        QVERIFY(!ReadAll(path).contains("/FlateDecode"));
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("Orvand Recorders Calibration")));
        QVERIFY(text.contains(QStringLiteral("traceable to National Institute")));
        QVERIFY(ShowsLoosely(text, QStringLiteral("Alarm Status/Statistics")));
        QVERIFY(!text.contains(QStringLiteral("Software Version:")));
        QVERIFY(!text.contains(QStringLiteral("(p.1)")));
        QVERIFY(TemplateCheck::QpdfClean(path));
    }

    // A header text holding a key the search reaches there first is refused:
    // no file, no keys, the driver's snippets as they were.
    void refusedTexts_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("label in the model") << kModel << QByteArray("Battery: x") << "Device name";
        QTest::newRow("H: in the serial") << kSerial << QByteArray("PH:7") << "Serial number";
        QTest::newRow("sensor label in the model") << kModel << QByteArray("Sensor Serial:") << "Device name";
        QTest::newRow("graph mark in the description") << kDescription << QByteArray("Room GY3") << "Description";
        QTest::newRow("ALR in the serial") << kSerial << QByteArray("ALR1") << "Serial number";
        QTest::newRow("colour mark") << kDescription << QByteArray("0.99 0.99 0.99") << "Description";
        QTest::newRow("bookmark key") << kDescription << QByteArray("130 399 10 10") << "Description";
        QTest::newRow("limit move-to") << kDescription << QByteArray("x 135 401 m") << "Description";
    }
    void refusedTexts()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        Bytes image = UToteImage::Memory();
        image.Text(field, text, field == kDescription ? 33 : 17);
        Template t(image);
        t.driver->m_curveSnippet = QStringLiteral("old");
        const QString path = Path(QStringLiteral("refused.pdf"));
        QFile::remove(path);
        const QString error = t.Write(path);
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        QVERIFY2(error.contains(QString::fromLatin1(text)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        QVERIFY(t.keys.isEmpty());
        QVERIFY(t.searchKeys.isEmpty());
        QCOMPARE(t.driver->m_curveSnippet, QStringLiteral("old"));
        // A description merely hostile to the PDF syntax prints as it is.
        Bytes plain = UToteImage::Memory();
        plain.Text(kDescription, "a) Tj (b\\ [R]|x% #/ <>", 33);
        Template p(plain);
        QCOMPARE(p.Write(path), QString());
        QVERIFY(Text(path).contains(QStringLiteral("Description: a) Tj (b\\ [R]|x% #/ <>")));
    }

    // A range that puts a limit line on a value tick: the search would move the
    // tick, so the template fails before anything is written.
    void limitLineOnTick()
    {
        Bytes image = UToteImage::Memory();
        // (80 - 70) x 312 / 115 = 27: the EH line at 92 + 26, the first tick.
        image.I16LE(kRangeLow, 70).I16LE(kRangeHigh, 185);
        Template t(image);
        const QString path = Path(QStringLiteral("tick.pdf"));
        QFile::remove(path);
        const QString error = t.Write(path);
        QVERIFY2(error.contains(QStringLiteral("limit lines")), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    // An erased block (texts without NUL, clocks forming no date, range -1 to -1,
    // largest interval, trips 0xFFFF, calibration flag 0xFF): a complete template.
    void erasedBlock()
    {
        Template t(QByteArray(1024, char(0xFF)));
        const QString path = Path(QStringLiteral("erased.pdf"));
        QCOMPARE(t.Write(path), QString());
        QVERIFY(TemplateCheck::QpdfClean(path));
        QCOMPARE(t.driver->m_curveSnippet, QStringLiteral("135 404 m\n136 404 l\n"));
        const QString report = Contract(path, Labels(), *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        const QString text = Text(path);
        QVERIFY(ShowsLoosely(text, QStringLiteral("Trips Remaining: Multiple")));
        QVERIFY(ShowsLoosely(text, QStringLiteral("Calibration Date: 255/255/255")));
    }

    void failedSaves()
    {
        Template t(UToteImage::Memory());
        const QString keep = Path(QStringLiteral("keep.pdf"));
        QCOMPARE(t.Write(keep), QString());
        const QByteArray before = ReadAll(keep);
        QVERIFY(!t.Write(Path(QStringLiteral("gone/temp.pdf"))).isEmpty());
        QVERIFY(t.keys.isEmpty());
        QVERIFY(!QFile::exists(Path(QStringLiteral("gone"))));
        QVERIFY(!t.Write(keep + QStringLiteral("/temp.pdf")).isEmpty());
        QCOMPARE(ReadAll(keep), before);
        // The generator keeps the last template's outcome.
        CPdf pdf(&t.app);
        QVERIFY(!pdf.Create_uTotePdf(&t.logger, keep).isEmpty());
        QCOMPARE(pdf.TemplateError(), QString());
        QVERIFY(!pdf.m_pdf);
        QVERIFY(pdf.Create_uTotePdf(nullptr, keep).isEmpty());
        QVERIFY(!pdf.TemplateError().isEmpty());
        QVERIFY(pdf.m_searchKeys.isEmpty());
    }

    // A logger found on a fake volume: its template comes from the block in
    // memory, so unplugging the volume changes nothing.
    void detectedLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("name");
        QTest::newRow("Celsius") << true << "utote-detected-celsius";
        QTest::newRow("Fahrenheit") << false << "utote-detected-fahrenheit";
    }
    void detectedLogger()
    {
        QFETCH(bool, celsius);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("uTote"));
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 2100}));
        image.U32LE(kStatus, 0x21000018).U16LE(kAlarmFlags, 0x008F).U8(kZone, 0x18).U16LE(kMaxTrip, 10);
        image.U8(kCalibrationSet, 1).U8(kCalibrationSet + 1, 12).U8(kCalibrationSet + 2, 5).U8(kCalibrationSet + 3, 24);
        image.Raw(kStartTime, UToteImage::ClockBytes(UToteImage::Start()));
        image.Raw(kStartTime + 8, UToteImage::ClockBytes(UToteImage::Start().addDays(7)));
        QVERIFY(volume.Write(QStringLiteral("LOG.VXL"), image));
        Template t(QByteArray(1024, 0));
        t.app.m_settings.modeCelsius = celsius;
        t.app.m_settings.curveLogPdfColor = QColor(127, 0, 127);
        t.app.m_settings.curveLogPdfWidth = 2;
        t.app.m_settings.curveLog2PdfColor = QColor(0, 180, 0);
        t.app.m_settings.curveLog2PdfWidth = 2;
        QVERIFY(t.driver->SearchForLogger());
        QVERIFY(t.driver->LoadFromLogger(t.driver->m_memoryPath));
        t.driver->CopyUTote2Log(&t.logger);
        const QString first = Path(QStringLiteral("detected.pdf"));
        QCOMPARE(t.Write(first), QString());
        volume.Unplug();
        const QString second = Path(QStringLiteral("unplugged.pdf"));
        QCOMPARE(t.Write(second), QString());
        QCOMPARE(ReadAll(second), ReadAll(first));
        const QString report = Contract(first, Labels(), *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        const QString text = Text(first);
        QVERIFY(ShowsLoosely(text, QStringLiteral("Stop Time: 12/03/24 10:00")));
        QVERIFY(ShowsLoosely(text, celsius ? QStringLiteral("EL: +18.00°C") : QStringLiteral("EL: +64.40°F")));
        QFETCH(QString, name);
        Render(first, name);
    }

    // Configure's template step draws the uTote template for a uTote logger.
    void configureStep()
    {
        Template t(UToteImage::Memory());
        QCOMPARE(t.logger.loggerType, quint16(33));
        const QString path = Path(QStringLiteral("configure.pdf"));
        QString error;
        QVERIFY(BuildLoggerTemplate(&t.app, &t.logger, path, &error));
        QCOMPARE(error, QString());
        QVERIFY(ReadAll(path).contains("(Sensor Serial:) Tj"));
        QCOMPARE(t.driver->m_curveSnippet, QStringLiteral("135 404 m\n136 404 l\n"));
        Bytes hostile = UToteImage::Memory();
        hostile.Text(kModel, "GT5", 17);
        Template h(hostile);
        QVERIFY(!BuildLoggerTemplate(&h.app, &h.logger, Path(QStringLiteral("hostile.pdf")), &error));
        QVERIFY2(error.contains(QStringLiteral("GT5")), qPrintable(error));
        QVERIFY(!QFile::exists(Path(QStringLiteral("hostile.pdf"))));
    }
};

VEXLO_TEST_MAIN(TestUToteTemplate)
#include "tst_utotetemplate.moc"
