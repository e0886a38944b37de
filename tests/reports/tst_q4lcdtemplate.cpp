// The q4Lcd logger-side template written from headers built byte by byte: the
// field contract checked by an independent search (tests/reports/templatesearch.py)
// and a simulated logger, the graph and lamp operators of the content stream,
// the printed rows, refused header texts, damaged headers and failed saves.
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "app/cmainapp.h"
#include "app/startup.h"
#include "kit/fakevolume.h"
#include "loggers/common/templatelabels.h"
#include "loggers/q4lcdimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/engine/pdfdocument.h"
#include "reports/pdfcheck.h"
#include "reports/templatecheck.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

using namespace q4LcdHeader;

namespace {

using TemplateCheck::ReadAll;
using TemplateCheck::ShowsLoosely;
using TemplateCheck::Chinese;
using TemplateCheck::TableTranslator;

// Keys are the English sources, values the translations fed to TableTranslator. The entries take
// different paths: in contract() only "Trip Duration:" and "Minimum Temperature:" are expected to
// keep their French text as search labels, while "Temp. Unit:" is checked on the page alone.
QHash<QString, QString> French()
{
    return {{"Trip Duration:", "Durée du voyage:"},          // é: the search undoes its escape
            {"Minimum Temperature:", "Température minimale:"},
            {"Battery:", "Façon pile:"},                      // ç: escaped and not undone
            {"Status:", "Etat (logger):"},                    // parentheses are escaped
            {"File Created at:", "Fichier créé le:"},         // shares its string with the placeholder
            {"Summary / Statistics", "Résumé / Statistiques"},
            {"Device Name:", "Nom de l'appareil:"},
            {"Temp. Unit:", "Unité temp.:"},
            {"Parameter not set", "Paramètre non défini"}};
}

// None of these texts is expected to survive: contract() leaves its table of kept translations
// empty for language 9 and requires "Total Records:" and "Device Name:" on the page in English.
QHash<QString, QString> Japanese()
{
    return {{"Total Records:", "トータルレコード:"}, {"Battery:", "バッテリー:"}, {"Device Name:", "装置名:"},
            {"Started by:", "開始者:"}, {"Summary / Statistics", "概要/統計"}};
}

}  // namespace

// Most slots follow one path: build a header image with Q4LcdImage::Header(), patch the fields
// under test, construct a Template from it, adjust the settings, call Write() and then read the
// PDF back. The checks look at three things: the raw content stream, the text as laid out, and the
// snippets left in the driver. All files go to the one temporary folder under fixed names, so a
// data row finds the file of the row before it.
class TestQ4LcdTemplate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // One logger with its application, driver and log record. Settings have to be changed after
    // construction and before Write().
    struct Template : TemplateCheck::DriverTemplate<Cq4Lcd> {
        // The image goes into the driver first and is copied from there to the log record, which
        // is what the generator is given. The order matters: a copy made before the load would not
        // hold the image's fields.
        explicit Template(const QByteArray &image)
        {
            // User administration starts off, so a test that needs it must switch it on after the
            // constructor has run.
            app.m_settings.modeUAEnable = 0;
            Q4LcdImage::Load(driver.get(), image);
            driver->CopyQ4Lcd2Log(&logger);
            RecordFor(7);
        }
        // The template, and the error of the generator that made it.
        QString Write(const QString &path)
        {
            // A new generator for each call, so the text returned belongs to this template alone.
            // An empty text means success. What happens when one generator is used again is tested
            // in failedSaves().
            CPdf pdf(&app);
            pdf.Create_q4LcdPdf(&logger, path);
            return pdf.TemplateError();
        }
    };

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // Labels the search looks for, in its order, as this test expects them drawn.
    static QStringList ExpectedLabels(bool tripsRemaining, const QHash<QString, QString> &overrides)
    {
        // The order of the search sources is kept, because contract() compares this list with the
        // label function's element by element. A source without an override stands for itself.
        QStringList labels;
        for (const char *source : TemplateLabels::Q4LcdSearchSources()) {
            const QString key = QString::fromLatin1(source);
            // With a trip limit of 0xFFFF the page prints the configured trip duration in place of
            // this row, so the search must not expect the label.
            if (key == QLatin1String("Trips Remaining:") && !tripsRemaining)
                continue;
            labels << overrides.value(key, key);
        }
        return labels;
    }

    // Runs the independent search and the simulated logger; its report on failure.
    QString Contract(const QString &pdfPath, const QStringList &labels, const Cq4Lcd &driver)
    {
        // An empty report means the contract holds; callers print anything else as the failure
        // message.
        return TemplateCheck::Contract(pdfPath, labels, driver, 1);
    }

    // value(0) yields an empty array when the file has no content stream, so a missing page fails
    // the comparison that follows and does not stop the program.
    static QByteArray Page(const QString &path) { return PdfCheck::ContentStreams(ReadAll(path)).value(0); }

    static QString Text(const QString &path) { return PdfCheck::LayoutText(path); }

private slots:
    void initTestCase()
    {
        TemplateCheck::Begin();
    }
    // configuredOnInTheZoneOfTheLoggersClock() sets the time and does not put it back itself, so
    // the reset is done here, once all slots have run.
    void cleanupTestCase() { Clock::Reset(); }

    // Language 3 runs without a translation table; 4, 0 and 9 select the French, Chinese and
    // Japanese ones in contract(). A trip limit of 0xFFFF takes one label out of the search, 5
    // leaves it in.
    void contract_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<int>("maxTrips");
        QTest::addColumn<int>("language");
        QTest::newRow("English, Celsius") << true << 0 << 5 << 3;
        QTest::newRow("Fahrenheit") << false << 0 << 5 << 3;
        QTest::newRow("user administration on") << true << 1 << 5 << 3;
        QTest::newRow("trips 0xFFFF") << true << 0 << 0xFFFF << 3;
        QTest::newRow("French") << true << 1 << 5 << 4;
        QTest::newRow("Chinese") << true << 0 << 5 << 0;
        QTest::newRow("Japanese") << false << 1 << 0xFFFF << 9;
    }
    // Checks the template from both sides: the labels and snippets the program hands to the
    // search, and the independent search with the simulated logger run over the finished file.
    void contract()
    {
        QFETCH(bool, celsius);
        QFETCH(int, userAdmin);
        QFETCH(int, maxTrips);
        QFETCH(int, language);
        Bytes image = Q4LcdImage::Header();
        image.U16LE(maxTrip, quint16(maxTrips));
        Template t(image);
        t.app.m_settings.modeCelsius = celsius;
        // Must come after the construction of Template, which sets this to 0.
        t.app.m_settings.modeUAEnable = userAdmin;
        t.app.m_settings.language = language;
        t.LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        const QHash<QString, QString> table = language == 4 ? French() : language == 0 ? Chinese()
                                            : language == 9 ? Japanese() : QHash<QString, QString>();
        if (language == 0)
            t.app.InitChineseCodes();
        if (language == 9)
            t.app.InitJapaneseCodes();
        // The translator has to be in place both while the template is drawn and while the label
        // function is asked, or the two would work from different languages.
        TableTranslator translator(table);
        QCoreApplication::installTranslator(&translator);
        const QString path = Path(QStringLiteral("contract.pdf"));
        // The error is kept and compared further down, because a failed QCOMPARE returns at once
        // and would skip the rest of the steps done under the translator.
        const QString error = t.Write(path);
        // The label function gives the search the texts the template drew.
        QStringList functionLabels;
        // Leaves out the same label as ExpectedLabels() does, so that the two lists have equal
        // length and order.
        for (const char *source : TemplateLabels::Q4LcdSearchSources())
            if (maxTrips != 0xFFFF || qstrcmp(source, "Trips Remaining:") != 0)
                functionLabels << TemplateLabels::SearchLabel(source);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        // Only the French é labels keep their translation; ç, "(", non-Latin-1 and
        // the title's label fall back to the source.
        QHash<QString, QString> kept;
        if (language == 4)
            kept = {{"Trip Duration:", "Durée du voyage:"}, {"Minimum Temperature:", "Température minimale:"}};
        const QStringList labels = ExpectedLabels(maxTrips != 0xFFFF, kept);
        QCOMPARE(functionLabels, labels);
        // The three snippets are the same in every row: language, temperature unit and user
        // administration must not move the graph, the histogram or the bookmarks. Only the
        // header's range does, as graphOperators() shows.
        QCOMPARE(t.driver->m_curveSnippet, QStringLiteral("135 404 m\n136 404 l\n"));
        QCOMPARE(t.driver->m_histBarSnippet, QStringLiteral("110 95 -60 10 re\n"));
        QCOMPARE(t.driver->m_bookmarkSnippet, QStringLiteral("130 399 10 10"));
        const QString report = Contract(path, labels, *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        QVERIFY(ReadAll(path).size() < 65536);
        // The variable is a prefix for the picture's path, to which the row's name is added with
        // underscores for spaces: "user administration on" becomes "user_administration_on".
        // Without the variable no picture is made.
        if (!qEnvironmentVariableIsEmpty("VEXLO_TEMPLATE_PNG"))
            PdfCheck::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"),
                                                      path, qEnvironmentVariable("VEXLO_TEMPLATE_PNG")
                                                                + QString::fromLatin1(QTest::currentDataTag())
                                                                      .replace(QLatin1Char(' '), QLatin1Char('_'))});
        const QString shown = Text(path);
        // The page must agree with the labels given to the search: a translation that was kept
        // appears in French, and one that was refused appears in English with its French form
        // nowhere. The title line is expected in English although the table translates both of its
        // labels.
        if (language == 4) {
            QVERIFY(shown.contains(QStringLiteral("Durée du voyage:")));
            QVERIFY(shown.contains(QStringLiteral("Unité temp.:")));
            QVERIFY(!shown.contains(QStringLiteral("Façon pile:")));
            QVERIFY(shown.contains(QStringLiteral("Battery:")));
            QVERIFY(ShowsLoosely(shown, QStringLiteral("Summary / Statistics File Created at: xx 017")));
        }
        // These translations have characters outside Latin-1, which a plain conversion in Qt would
        // turn into "?". Finding the English labels and no question mark shows that the fallback
        // came before the conversion.
        if (language == 0 || language == 9) {
            QVERIFY(shown.contains(QStringLiteral("Total Records:")));
            QVERIFY(shown.contains(QStringLiteral("Device Name:")));
            QVERIFY(!shown.contains(QLatin1Char('?')));
        }
    }

    // Every interface language with its shipped translation: the search finds
    // the labels the label function gives it, and the page shows no "?" (a
    // label the page cannot show is drawn as its source). With VEXLO_REPORT_PDF
    // naming a folder, the template is kept there for a person to look at.
    void shippedTranslations_data()
    {
        QTest::addColumn<int>("language");
        // Covers the language numbers 0 to 11, one row each.
        for (int language = 0; language < 12; ++language)
            QTest::newRow(qPrintable(QStringLiteral("language %1").arg(language))) << language;
    }
    void shippedTranslations()
    {
        QFETCH(int, language);
        Bytes image = Q4LcdImage::Header();
        // Any limit other than 0xFFFF keeps the "Trips Remaining:" row on the page, so the label
        // list below can be taken whole, without the filter contract() needs.
        image.U16LE(maxTrip, 5);
        Template t(image);
        t.app.m_settings.language = language;
        t.app.m_settings.modeUAEnable = 1;
        t.LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        QTranslator translator;
        const QString failed = TemplateCheck::UseShippedLanguage(&t.app, language, &translator);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QString path = Path(QStringLiteral("shipped.pdf"));
        const QString error = t.Write(path);
        QStringList labels;
        // Collected before the translator is removed, since these have to be the texts Write() has
        // just drawn.
        for (const char *source : TemplateLabels::Q4LcdSearchSources())
            labels << TemplateLabels::SearchLabel(source);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        const QString report = Contract(path, labels, *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        PdfCheck::KeepCopy(path, QStringLiteral("q4Lcd-template-") + QString::fromLatin1(QTest::currentDataTag()));
        // The offending lines are gathered, not just counted, so that a failure names the labels
        // at fault.
        const QStringList marked = PdfCheck::LinesWith(Text(path), QLatin1Char('?'));
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1Char('\n'))));
    }

    // Heights hang together within a row. For -40 to 80 the curve starts at 404, the four limits
    // lie at 403, 402, 401 and 400, and the bookmark's corner is at 399. For -20 to 60 the curve
    // starts at 482, the limits checked are at 481 and 478, and the bookmark is at 477. So the
    // limits sit one to four units below the curve and the bookmark five.
    void graphOperators_data()
    {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<int>("limitWidth");
        QTest::addColumn<QByteArray>("curve");
        QTest::addColumn<QList<QByteArray>>("limits");
        QTest::addColumn<QByteArray>("bookmark");
        QTest::newRow("-40 to 80") << -40 << 80 << 1 << QByteArray("135 404 m\n136 404 l\n")
                                   << QList<QByteArray>{"135 403 m\n735 403 l\n", "135 402 m\n735 402 l\n",
                                                        "135 401 m\n735 401 l\n", "135 400 m\n735 400 l\n"}
                                   << QByteArray("130 399 10 10");
        QTest::newRow("-20 to 60") << -20 << 60 << 1 << QByteArray("135 482 m\n136 482 l\n")
                                   << QList<QByteArray>{"135 481 m\n735 481 l\n", "135 478 m\n735 478 l\n"}
                                   << QByteArray("130 477 10 10");
        // A limit of width 1 runs from x 135 to 735. With width 0 it ends at 135, where it began,
        // but its operators must still be on the page.
        QTest::newRow("widths 0") << -40 << 80 << 0 << QByteArray("135 404 m\n136 404 l\n")
                                  << QList<QByteArray>{"135 403 m\n135 403 l\n", "135 400 m\n135 400 l\n"}
                                  << QByteArray("130 399 10 10");
        // A range without extent is expected to give the same graph as -40 to 80. The erased
        // header in damagedHeaders() has this range too.
        QTest::newRow("hi equal to lo") << -1 << -1 << 1 << QByteArray("135 404 m\n136 404 l\n")
                                        << QList<QByteArray>{"135 403 m\n735 403 l\n"} << QByteArray("130 399 10 10");
    }
    void graphOperators()
    {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(int, limitWidth);
        Bytes image = Q4LcdImage::Header();
        image.I16LE(rangeLow, qint16(lo)).I16LE(rangeHigh, qint16(hi));
        Template t(image);
        settingStruct &s = t.app.m_settings;
        // All four limit lines share one width, so a row tests them either all full length or all
        // of no length.
        s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = limitWidth;
        const QString path = Path(QStringLiteral("graph.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QByteArray page = Page(path);
        QFETCH(QByteArray, curve);
        QFETCH(QList<QByteArray>, limits);
        QFETCH(QByteArray, bookmark);
        // Exactly one match is wanted: a second copy of these operators would leave it open which
        // one is the curve. The driver's snippet must be the same bytes as on the page.
        QCOMPARE(page.count(curve), 1);
        QCOMPARE(t.driver->m_curveSnippet.toLatin1(), curve);
        for (const QByteArray &limit : limits)
            QVERIFY2(page.contains(limit), limit.constData());
        // The width is negative, so the bar grows to the left from x 110 to x 50, with y from 95
        // to 105.
        QVERIFY(page.contains("110 95 -60 10 re\n"));
        // All eight bookmark rectangles lie on the same spot in the template, so one snippet
        // matches each of them.
        QCOMPARE(page.count(bookmark + " re"), 8);
        QCOMPARE(t.driver->m_bookmarkSnippet.toLatin1(), bookmark);
        // The curve: one move-to, 599 line-tos, one stroke.
        const qsizetype start = page.indexOf(curve);
        // The cut runs from the curve's move-to up to the first stroke after it. The start is
        // known to exist, as the count above was 1. With the move-to, 599 line-tos make 600
        // points, as many as there are units between x 135 and 735.
        const qsizetype end = page.indexOf("S\n", start);
        QCOMPARE(page.mid(start, end - start).count(" l\n"), 599);
        // Histogram: 24 bars in one fill.
        QCOMPARE(page.count(" -60 10 re\n"), 24);
    }

    // The status text has its own size and place in Chinese: 28 points at 390, 520 against 32
    // points at 371, 521 in English. The small label moves as well, from x 371 to 376.
    void lampBox_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("label");
        QTest::newRow("English") << 3 << false << QByteArray("/F1 32 Tf\nBT\n371 521 Td\n(ALR05) Tj")
                                 << QByteArray("371 546 Td\n(EL) Tj");
        QTest::newRow("English, all flags") << 3 << true << QByteArray("/F1 32 Tf\nBT\n371 521 Td\n(ALR05) Tj")
                                            << QByteArray("371 546 Td\n(EL) Tj");
        QTest::newRow("Chinese") << 0 << false << QByteArray("/F1 28 Tf\nBT\n390 520 Td\n(ALR05) Tj")
                                 << QByteArray("376 546 Td\n(EL) Tj");
    }
    // Calls the drawing method directly, without a template, so the handle, page and fonts the
    // method draws with are set by hand. The document is declared before the generator and
    // therefore outlives it.
    void lampBox()
    {
        QFETCH(int, language);
        QFETCH(bool, flags);
        Template t(Q4LcdImage::Header());
        t.app.m_settings.language = language;
        PdfDocument doc;
        CPdf pdf(&t.app);
        pdf.m_pdf = doc.Handle();
        pdf.m_page = doc.AddPage();
        // The bold font is requested before the regular one; the expected status text names it as
        // /F1.
        pdf.m_fontBold = doc.Font("Courier-Bold", "WinAnsiEncoding");
        pdf.m_fontRegular = doc.Font("Courier", "WinAnsiEncoding");
        pdf.DrawAlarmBox(357, 572, 125, 55, flags, flags, flags, flags);
        const QByteArray page = PdfCheck::ContentStreams(doc.Bytes()).value(0);
        // Lamp centres 377, 398, 419, 440, 461 on 564: rings of 8, discs of 6.
        for (const int cx : {377, 398, 419, 440, 461}) {
            QVERIFY(page.contains(QByteArray::number(cx - 8) + " 564 m"));
            QVERIFY(page.contains(QByteArray::number(cx - 6) + " 564 m"));
        }
        // The colours are nearly equal to the eye but differ as text, so each one marks a single
        // place in the stream. Each must occur once and in this sequence; a mark that is absent
        // gives index -1 and fails the order check as well.
        const char *order[6] = {"0.99 0.99 0.995 rg", "0.99 0.99 0.994 rg", "0.99 0.99 0.993 rg",
                                "0.99 0.99 0.992 rg", "0.99 0.99 0.991 rg", "0.99 0.99 0.996 rg"};
        qsizetype at = 0;
        for (const char *mark : order) {
            QCOMPARE(page.count(mark), 1);
            QVERIFY2(page.indexOf(mark) > at, mark);
            at = page.indexOf(mark);
        }
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, label);
        QVERIFY2(page.contains(status), page.right(120).constData());
        QVERIFY2(page.contains(label), page.constData());
        // The lamp flags change nothing.
        if (flags) {
            PdfDocument plain;
            CPdf other(&t.app);
            other.m_pdf = plain.Handle();
            other.m_page = plain.AddPage();
            other.m_fontBold = plain.Font("Courier-Bold", "WinAnsiEncoding");
            other.m_fontRegular = plain.Font("Courier", "WinAnsiEncoding");
            other.DrawAlarmBox(357, 572, 125, 55, false, false, false, false);
            QCOMPARE(PdfCheck::ContentStreams(plain.Bytes()).value(0), page);
        }
    }

    // Each row patches a single header field, given by offset, size in bytes and value, and names
    // a text the page must show and one it must not. An empty second text means there is nothing
    // to rule out.
    void rows_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("userAdmin");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("absent");
        QTest::newRow("configured trip duration") << int(maxTrip) << 2 << qint64(0xFFFF) << 0
                                                  << "Conf. Trip Dur.:    007d 00h00m00s" << "Trips Remaining:";
        // The page shows the template's own text xx005, not the 3 held in the header.
        QTest::newRow("trips remaining") << int(maxTrip) << 2 << qint64(3) << 0 << "Trips Remaining:    xx005"
                                         << "Conf. Trip Dur.:";
        // The status values differ in their low bits only: without them both clocks read as not
        // set, 0x10 brings out the stop time and 0x08 the start time. detectedLogger() sets both
        // with 0x18.
        QTest::newRow("clocks not set") << int(status) << 4 << qint64(0x21000000) << 0
                                        << "Start Time:         Parameter not set" << "";
        QTest::newRow("stop clock set") << int(status) << 4 << qint64(0x21000010) << 0
                                        << "Stop Time:          05/03/24 10:00" << "";
        QTest::newRow("zone 0x5E") << int(zoneCode) << 1 << qint64(0x5E) << 0 << "GMT:-530 DST" << "";
        // User administration does not add rows: "Configured by:" and "Configured on:" take the
        // places of "Device Type:" and "Temp. Range:", which is why the row count in rows() is the
        // same for both settings.
        QTest::newRow("user administration off") << int(maxTrip) << 2 << qint64(3) << 0 << "Device Type:"
                                                 << "Configured by:";
        QTest::newRow("user administration on") << int(maxTrip) << 2 << qint64(3) << 1
                                                << "Configured by:      J.Smith" << "Temp. Range:";
        QTest::newRow("configured on today") << int(maxTrip) << 2 << qint64(3) << 1 << "Configured on:      01/06/24"
                                             << "Device Type:";
        // The start the logger holds, in the hour the computer's zone (Berlin)
        // skips: the logger's clock does not jump, the time stands as held.
        QTest::newRow("start in the hour the computer skips")
            << int(status) << 4 << qint64(0x21000008) << 0 << "Start Time:         29/03/26 02:30" << "03:30";
        // Bit 0x01 of the alarm flags decides whether the EH level is printed with its temperature
        // and delay or as "not set". Bit 0x20, used further down, replaces the calibration
        // certificate by the statement of accuracy.
        QTest::newRow("level not set") << int(alarmFlags) << 2 << qint64(0x0080) << 0
                                       << "EH:  not set                                xx       012" << "";
        QTest::newRow("level set") << int(alarmFlags) << 2 << qint64(0x0081) << 0
                                   << "EH:  +32.00°C     00:01:00" << "";
        // A 40,000-sample delay is not negative: 40000 x 60 s.
        QTest::newRow("40,000-sample delay") << int(alarmDelay) << 2 << qint64(40000) << 0 << "27d 18:40:00"
                                             << "";
        QTest::newRow("statement of accuracy") << int(alarmFlags) << 2 << qint64(0x00A0) << 0
                                               << "and a resolution of 0.01°C (°F)." << "Calibration due:";
        QTest::newRow("calibration certificate") << int(alarmFlags) << 2 << qint64(0x0080) << 0
                                                 << "has been calibrated in the calibration chamber of Vexlo." << "";
    }
    void rows()
    {
        QFETCH(int, offset);
        QFETCH(int, size);
        QFETCH(qint64, value);
        QFETCH(int, userAdmin);
        Bytes image = Q4LcdImage::Header();
        // Due on 2 June 2024, the day calibrationDue() treats as tomorrow. Set before the row's
        // own field, so that the row's value would win if both touched the same bytes.
        image.U8(calDue, 2).U8(calDue + 1, 6).U8(calDue + 2, 24);
        if (size == 1)
            image.U8(offset, quint8(value));
        else if (size == 2)
            image.U16LE(offset, quint16(value));
        else
            image.U32LE(offset, quint32(value));
        // The delay is printed only beside a level that is set, so this row needs the EH bit as
        // well.
        if (offset == alarmDelay)
            image.U16LE(alarmFlags, 0x0081);
        // Written for every row but visible only where the status has bit 0x10, so "clocks not
        // set" also shows that held clock bytes alone are not enough.
        image.Raw(stopTime, Q4LcdImage::ClockBytes(2024, 3, 5, 10, 0, 0, 2));
        if (value == 0x21000008)
            image.Raw(startTime, Q4LcdImage::ClockBytes(2026, 3, 29, 2, 30, 0, 7));
        Template t(image);
        t.app.m_settings.modeUAEnable = userAdmin;
        t.LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        const QString path = Path(QStringLiteral("rows.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        QFETCH(QString, shown);
        QFETCH(QString, absent);
        QVERIFY2(ShowsLoosely(text, shown), qPrintable(text));
        if (!absent.isEmpty())
            QVERIFY2(!text.contains(absent), qPrintable(absent));
        // 16 rows in the device box either way: baselines 554 down to 434.
        QList<int> baselines;
        // Picks out the rows by the x position of their labels, 139, and takes the baseline from
        // the same operator. Anything at 560 or above lies over the device rows and is left out.
        const QRegularExpression labels(QStringLiteral("\\n139 (\\d+) Td\\n"));
        for (auto it = labels.globalMatch(QString::fromLatin1(Page(path))); it.hasNext();) {
            const int baseline = it.next().captured(1).toInt();
            if (baseline < 560)
                baselines << baseline;
        }
        // Sixteen baselines from 554 to 434 have 15 gaps of 8 units. The last one found must be
        // the lowest, since the rows are drawn from the top down.
        QCOMPARE(baselines.size(), 16);
        QCOMPARE(baselines.last(), 434);
        // With the statement of accuracy both the wording of the certificate and its link must be
        // gone. The link can be looked for in the raw bytes because the file is not compressed.
        if (value == 0x00A0) {
            QVERIFY(!text.contains(QStringLiteral("traceable")));
            QVERIFY(!ReadAll(path).contains("calCert"));
        }
    }

    // The configuration date the template prints is the one the header gets
    // beside it: the date of the zone the logger's clock is set in (Tokyo,
    // already 2 June while the computer in Berlin still has 1 June).
    void configuredOnInTheZoneOfTheLoggersClock()
    {
        // 20:00 UTC is 22:00 on 1 June in Berlin but 05:00 on 2 June in Tokyo, so the printed date
        // tells which zone was used.
        Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(20, 0), Qt::UTC));
        Bytes image = Q4LcdImage::Header();
        Template t(image);
        t.app.m_settings.modeUAEnable = 1;
        t.app.m_settings.timeZone = QStringLiteral("Asia/Tokyo");
        t.LogIn(QStringLiteral("John"), QStringLiteral("Smith"));
        const QString path = Path(QStringLiteral("configured-on.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        QVERIFY2(ShowsLoosely(text, QStringLiteral("Configured on:      02/06/24")), qPrintable(text));
    }

    void fahrenheit()
    {
        Bytes image = Q4LcdImage::Header();
        image.U16LE(alarmFlags, 0x0081);
        Template t(image);
        t.app.m_settings.modeCelsius = false;
        const QString path = Path(QStringLiteral("f.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QString text = Text(path);
        QVERIFY(text.contains(QStringLiteral("Fahrenheit")));
        // The header's range is held in Celsius: -40 °C is also -40 °F, and 80 °C gives 80 x 1.8 +
        // 32 = 176 °F.
        QVERIFY(text.contains(QStringLiteral("-40 to +176°F")));
        // This is the level that rows() shows as +32.00°C: 32 x 1.8 + 32 = 89.6.
        QVERIFY(text.contains(QStringLiteral("+89.60°F")));
    }

    // The due date itself already counts as due. A day that does not exist is marked red too, so a
    // damaged date is not passed over in silence.
    void calibrationDue_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("red");
        QTest::newRow("tomorrow") << 2 << 6 << false;
        QTest::newRow("today") << 1 << 6 << true;
        QTest::newRow("31 February") << 31 << 2 << true;
    }
    void calibrationDue()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(bool, red);
        Bytes image = Q4LcdImage::Header();
        image.U8(calDue, quint8(day)).U8(calDue + 1, quint8(month)).U8(calDue + 2, 24);
        Template t(image);
        const QString path = Path(QStringLiteral("due.pdf"));
        QCOMPARE(t.Write(path), QString());
        const QByteArray page = Page(path);
        // Checked before it is used: without the label the index would be -1 and the slice below
        // would not be the text in front of it.
        const qsizetype at = page.indexOf("(Calibration due:) Tj");
        QVERIFY(at > 0);
        // Colour and font are set just before the label is shown, so 60 bytes are enough to hold
        // both and short enough to leave out earlier rows.
        const QByteArray before = page.left(at).right(60);
        QCOMPARE(before.contains("1 0 0 rg"), red);
        QCOMPARE(before.contains("/F1 8 Tf"), red);  // the bold font at row size
        if (day == 1)
            QVERIFY(Text(path).contains(QStringLiteral("01Jun2024")));
    }

    void documentFacts()
    {
        Bytes image = Q4LcdImage::Header();
        // The serial becomes part of a link. The slashes and the question mark must arrive there
        // percent-encoded, as %2F and %3F, so that the serial stays a single piece of the path and
        // starts no query; the dots remain as they are.
        image.Text(strSerial, "A/../B?x", strSerialLength);
        Template t(image);
        const QString path = Path(QStringLiteral("facts.pdf"));
        QCOMPARE(t.Write(path), QString());
        TemplateCheck::CheckPage(path);
        // A failed check inside a helper returns only from the helper, so the slot has to ask for
        // itself whether to go on.
        if (QTest::currentTestFailed())
            return;
        const QByteArray json = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--json"), path});
        QVERIFY2(json.contains("https://www.vexlo.com/Vexlo/calCert/CalCert_A%2F..%2FB%3Fx_Latest.pdf"),
                 json.right(2000).constData());
        // Uncompressed and without a page number.
        QVERIFY(!ReadAll(path).contains("/FlateDecode"));
        QVERIFY(!Text(path).contains(QStringLiteral("(p.1)")));
        QVERIFY(TemplateCheck::QpdfClean(path));
    }

    // Each text contains something the logger-side search looks for, and the reason names the
    // field it stands in. "PH:7" shows that a match inside a longer word counts. "130 399 10 10"
    // and "135 402 m" are operators of the graph for -40 to 80, as listed in
    // graphOperators_data(), and "0.99 0.99 0.99" is how every lamp colour in lampBox() begins.
    void refusedTexts_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("label in the model") << int(strModel) << QByteArray("Battery: x") << "Device name";
        QTest::newRow("H: in the serial") << int(strSerial) << QByteArray("PH:7") << "Serial number";
        QTest::newRow("graph mark in the description") << int(strDeviceDescription) << QByteArray("Room GY3")
                                                      << "Description";
        QTest::newRow("GTC in the model") << int(strModel) << QByteArray("GTC9") << "Device name";
        QTest::newRow("HRange in the description") << int(strDeviceDescription) << QByteArray("HRange 5")
                                                  << "Description";
        QTest::newRow("ALR in the serial") << int(strSerial) << QByteArray("ALR1") << "Serial number";
        QTest::newRow("colour mark") << int(strDeviceDescription) << QByteArray("0.99 0.99 0.99") << "Description";
        QTest::newRow("bookmark snippet") << int(strDeviceDescription) << QByteArray("130 399 10 10")
                                         << "Description";
        QTest::newRow("limit move-to") << int(strDeviceDescription) << QByteArray("x 135 402 m") << "Description";
    }
    void refusedTexts()
    {
        QFETCH(int, field);
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        Bytes image = Q4LcdImage::Header();
        image.Text(field, text, field == strDeviceDescription ? strDeviceDescriptionLength : strModelLength);
        Template t(image);
        const QString path = Path(QStringLiteral("refused.pdf"));
        // The rows share this file name, so an older file is removed first. Only then does its
        // absence at the end show that the refused template was not written.
        QFile::remove(path);
        const QString error = t.Write(path);
        QVERIFY2(error.startsWith(reason), qPrintable(error));
        // The message must quote the refused text, so that the user can see what to change in the
        // named field.
        QVERIFY2(error.contains(QString::fromLatin1(text)), qPrintable(error));
        QVERIFY(!QFile::exists(path));
    }

    void refusedUserName()
    {
        Template t(Q4LcdImage::Header());
        t.app.m_settings.modeUAEnable = 1;
        // The name is judged in the form it is printed in, the first name's initial, a full stop
        // and the last name; the error quotes "E.L:x".
        t.LogIn(QStringLiteral("E"), QStringLiteral("L:x"));
        const QString path = Path(QStringLiteral("user.pdf"));
        QFile::remove(path);
        const QString error = t.Write(path);
        QVERIFY2(error.startsWith(QStringLiteral("User name \"E.L:x\"")), qPrintable(error));
        QVERIFY(!QFile::exists(path));
        // Harmless texts, hostile to the PDF syntax only, are printed as they are.
        Bytes image = Q4LcdImage::Header();
        // Unescaped, the first ")" would end the PDF string and the Tj behind it would be taken as
        // an operator. The doubled backslash is a single one in the text.
        image.Text(strDeviceDescription, "a) Tj (b\\ [R]|x% #/ <>", strDeviceDescriptionLength);
        image.Text(strModel, "[R]Ev|l", strModelLength);
        Template plain(image);
        QCOMPARE(plain.Write(path), QString());
        QVERIFY(Text(path).contains(QStringLiteral("Description: a) Tj (b\\ [R]|x% #/ <>")));
        QVERIFY(PdfCheck::ShownTexts(ReadAll(path)).contains("[R]Ev|l"));
    }

    // Language 99 lies outside the numbers 0 to 11 that the shipped translations use; the template
    // must still be written.
    void damagedHeaders_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 3;
        QTest::newRow("Chinese") << 0;
        QTest::newRow("language 99") << 99;
    }
    void damagedHeaders()
    {
        QFETCH(int, language);
        // Erased header: texts without NUL, clocks forming no date, zone 0xFF,
        // range -1 to -1, interval and delays at their largest.
        QByteArray image(Size, char(0xFF));
        Template t(image);
        t.app.m_settings.language = language;
        const QString path = Path(QStringLiteral("erased.pdf"));
        QCOMPARE(t.Write(path), QString());
        QVERIFY(TemplateCheck::QpdfClean(path));
        QCOMPARE(t.driver->m_curveSnippet, QStringLiteral("135 404 m\n136 404 l\n"));
        // An erased header holds 0xFFFF as its trip limit, so "Trips Remaining:" is not expected.
        // No translator is installed here, so the labels are the English sources for every
        // language number.
        const QString report = Contract(path, ExpectedLabels(false, {}), *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        // Interval 0.
        Bytes zero = Q4LcdImage::Header();
        // An interval of 0 makes every product of samples and interval 0 as well. The alarm levels
        // are switched on to have their delays worked out too, and the template must still be
        // produced.
        zero.U32LE(interval, 0).U16LE(alarmFlags, 0x008F);
        Template z(zero);
        QCOMPARE(z.Write(path), QString());
        QVERIFY(Text(path).contains(QStringLiteral("0 sec")));
    }

    void failedSaves()
    {
        Template t(Q4LcdImage::Header());
        const QString keep = Path(QStringLiteral("keep.pdf"));
        QCOMPARE(t.Write(keep), QString());
        const QByteArray before = ReadAll(keep);
        // The folder does not exist. The save has to fail with a message, and it must not create
        // the folder on the way.
        QVERIFY(!t.Write(Path(QStringLiteral("gone/temp.pdf"))).isEmpty());
        QVERIFY(!QFile::exists(Path(QStringLiteral("gone"))));
        // Here an ordinary file stands where a folder would be needed. The save must fail and
        // leave that file's bytes as they were.
        QVERIFY(!t.Write(keep + QStringLiteral("/temp.pdf")).isEmpty());
        QCOMPARE(ReadAll(keep), before);
        // The generator keeps the last template's outcome.
        CPdf pdf(&t.app);
        // One generator goes through a failure, a success and a failure again. Success must clear
        // the earlier error, and the next failure must set one anew.
        pdf.Create_q4LcdPdf(&t.logger, Path(QStringLiteral("gone/x.pdf")));
        QVERIFY(!pdf.TemplateError().isEmpty());
        QVERIFY(pdf.Create_q4LcdPdf(&t.logger, keep).isEmpty());
        QCOMPARE(pdf.TemplateError(), QString());
        // The generator must not hold on to the document once the template is finished.
        QVERIFY(!pdf.m_pdf);
        // A null log record is reported as an error like a failed save.
        pdf.Create_q4LcdPdf(nullptr, keep);
        QVERIFY(!pdf.TemplateError().isEmpty());
    }

    // A logger found on a fake volume: its template comes from the record in
    // memory, so unplugging the volume changes nothing.
    void detectedLogger_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("Celsius") << true << 3 << "tmpl-celsius";
        QTest::newRow("Fahrenheit") << false << 3 << "tmpl-fahrenheit";
        QTest::newRow("Chinese") << true << 0 << "tmpl-chinese";
    }
    void detectedLogger()
    {
        QFETCH(bool, celsius);
        QFETCH(int, language);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Bytes image = Q4LcdImage::Header({0x0834, 0x0898});
        // The limit of 10 keeps "Trips Remaining:" on the page, which is why ExpectedLabels() gets
        // true below. Status bits 0x08 and 0x10 bring out both clock times written next.
        image.U16LE(maxTrip, 10).U32LE(status, 0x21000018).U16LE(alarmFlags, 0x008F).U8(zoneCode, 0x18);
        image.U8(calDue, 1).U8(calDue + 1, 6).U8(calDue + 2, 25);
        image.Raw(startTime, Q4LcdImage::ClockBytes(2024, 6, 2, 8, 30, 0, 7));
        image.Raw(stopTime, Q4LcdImage::ClockBytes(2024, 6, 9, 8, 30, 0, 7));
        // The file is longer than the header: 1000 bytes of 0xFF follow it, which loading has to
        // cope with.
        volume.Write(QStringLiteral("AB612345.VXL"), image.Data() + QByteArray(1000, char(0xFF)));
        // Starts from an all-zero header, so that whatever the template shows of the logger must
        // have come from the volume.
        Template t(QByteArray(Size, 0));
        t.app.m_settings.modeCelsius = celsius;
        t.app.m_settings.language = language;
        // The order is fixed: the search comes first, its memory path is then read into the
        // driver, and only after that can the record be copied.
        QVERIFY(t.driver->SearchForLogger());
        QVERIFY(t.driver->LoadFromLogger(t.driver->m_memoryPath));
        t.driver->CopyQ4Lcd2Log(&t.logger);
        TableTranslator translator(Chinese());
        if (language == 0) {
            t.app.InitChineseCodes();
            QCoreApplication::installTranslator(&translator);
        }
        const QString first = Path(QStringLiteral("detected.pdf"));
        const QString error = t.Write(first);
        // Pulled between the two writes. The second file must match the first byte for byte, so
        // nothing in a template may depend on the volume or on the name it is saved under.
        volume.Unplug();
        const QString second = Path(QStringLiteral("unplugged.pdf"));
        const QString again = t.Write(second);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(error, QString());
        QCOMPARE(again, QString());
        QCOMPARE(ReadAll(second), ReadAll(first));
        // The labels are expected in English for the Chinese row too, since none of its
        // translations can be shown on the page.
        const QString report = Contract(first, ExpectedLabels(true, {}), *t.driver);
        QVERIFY2(report.isEmpty(), qPrintable(report));
        QFETCH(QString, name);
        if (!qEnvironmentVariableIsEmpty("VEXLO_TEMPLATE_PNG"))
            PdfCheck::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("110"),
                                                      QStringLiteral("-png"), QStringLiteral("-singlefile"), first,
                                                      qEnvironmentVariable("VEXLO_TEMPLATE_PNG") + name});
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below it.
VEXLO_TEST_MAIN(TestQ4LcdTemplate)
#include "tst_q4lcdtemplate.moc"
