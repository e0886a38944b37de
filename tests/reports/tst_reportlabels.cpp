// Translated labels of the computer-made reports (full and quality reports of
// every family, the several-logger report): every translation prints in the
// user's language, its letters beyond the page's fonts (Polish "ł" on a
// Latin-1 page, a toned Vietnamese letter) through the embedded fallback
// fonts, never "?" and never the English source.
#include "kit/testmain.h"

#include "app/startup.h"
#include "loggers/common/headertext.h"
#include "reports/certificatefixture.h"
#include "reports/engine/cpdf.h"
#include "reports/multistudy.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Puts prefix before every source text of the report generator's context, as a
// catalogue whose every label holds that prefix would.
class PrefixTranslator : public QTranslator
{
public:
    explicit PrefixTranslator(const QString &prefix) : m_prefix(prefix) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (m_prefix.isEmpty() || qstrcmp(context, "CPdf") != 0)
            return QString();
        return m_prefix + QString::fromUtf8(source);
    }

private:
    QString m_prefix;
};

// The table rows of a channel's readings.
QList<tableStruct> Rows(const loggerStruct &logger, int channel)
{
    QList<tableStruct> rows;
    const QList<double> values = logger.dataY.value(channel);
    for (int i = 0; i < values.size(); ++i) {
        tableStruct row = ReportFixture::TableRow(i, QString::number(values.at(i), 'f', 2));
        row.valueColor << QColor(0, 0, 0);
        rows << row;
    }
    return rows;
}

// The family's full report, or its quality report, of l written to path.
bool WriteReport(CertificateFixture::Logger *l, bool quality, const QString &path)
{
    CPdf pdf(&l->app);
    if (quality)
        return pdf.CreateQualityReport(&l->logger, QString(), path);
    tableListStruct table;
    table.intTempRows = Rows(l->logger, 0);
    switch (l->logger.loggerType) {
    case LoggerType::q4Lcd:
        return pdf.Create_q4LcdFullPdf(&l->logger, table.intTempRows, path);
    case LoggerType::q4LcdMu:
        return pdf.Create_q4LcdMuFullPdf(&l->logger, &table, path);
    case LoggerType::q4Mu:
        return pdf.Create_q4MuFullPdf(&l->logger, &table, path);
    default:
        return pdf.Create_uTotePdfFull(&l->logger, table.intTempRows, Rows(l->logger, 1), path);
    }
}

enum reportKind { Full, Quality, SeveralLoggers };

// The report of a logger of family (the several-logger report: of two q4LcdMu
// loggers) written to path in language.
bool WriteReport(int family, reportKind kind, int language, const QString &path, bool dataPages = false)
{
    if (kind == SeveralLoggers) {
        MultiStudy::Study study;
        study.Add(QStringLiteral("XJ6A0001"), MultiStudy::sensors::Temperature, 30);
        study.Add(QStringLiteral("XJ6A0002"), MultiStudy::sensors::Temperature, 30);
        ReportFixture::SetLanguage(&study.app, language);
        CPdf pdf(&study.app);
        return pdf.Create_q4LcdMuFullMultiPdf(&study.selected, &study.loggers, path, false);
    }
    CertificateFixture::Logger logger(family);
    ReportFixture::SetLanguage(&logger.app, language);
    if (dataPages)
        logger.app.m_settings.pdfstatus |= PdfStatus::DataPages;
    return WriteReport(&logger, kind == Quality, path);
}

enum documentKind { FullReport, Template, QualityReport, HeatReport, Statement, Several };

struct documentRow {
    const char *name;
    int family;
    documentKind kind;
    bool humidity;
};

// Every report, template and certificate the program writes, by family.
const documentRow kDocuments[] = {
    {"q4Lcd full", LoggerType::q4Lcd, FullReport, false},
    {"q4LcdMu full", LoggerType::q4LcdMu, FullReport, false},
    {"q4LcdMu humidity full", LoggerType::q4LcdMu, FullReport, true},
    {"q4Mu full", LoggerType::q4Mu, FullReport, false},
    {"q4Mu humidity full", LoggerType::q4Mu, FullReport, true},
    {"uTote full", LoggerType::uTote, FullReport, false},
    {"q4Lcd template", LoggerType::q4Lcd, Template, false},
    {"q4LcdMu template", LoggerType::q4LcdMu, Template, false},
    {"q4LcdMu humidity template", LoggerType::q4LcdMu, Template, true},
    {"q4Mu template", LoggerType::q4Mu, Template, false},
    {"q4Mu humidity template", LoggerType::q4Mu, Template, true},
    {"uTote template", LoggerType::uTote, Template, false},
    {"q4Lcd quality", LoggerType::q4Lcd, QualityReport, false},
    {"q4LcdMu quality", LoggerType::q4LcdMu, QualityReport, false},
    {"q4Mu quality", LoggerType::q4Mu, QualityReport, false},
    {"uTote quality", LoggerType::uTote, QualityReport, false},
    {"q4Lcd heat", LoggerType::q4Lcd, HeatReport, false},
    {"uTote heat", LoggerType::uTote, HeatReport, false},
    {"statement", LoggerType::q4Lcd, Statement, false},
    {"several q4LcdMu", LoggerType::q4LcdMu, Several, false},
};

// The reports' frames stand this far in from the page's edges at least.
constexpr double kEdge = 10;
// A rule this long at least is a frame or a column rule, not a mark.
constexpr double kFrame = 12;

// The document of row in language, with data pages where asked, written to path.
void WriteDocument(const documentRow &row, int language, const QString &path, bool dataPages)
{
    if (row.kind == Several) {
        WriteReport(row.family, SeveralLoggers, language, path, dataPages);
        return;
    }
    CertificateFixture::Logger l(row.family, QByteArray(), row.humidity);
    ReportFixture::SetLanguage(&l.app, language);
    if (dataPages)
        l.app.m_settings.pdfstatus |= PdfStatus::DataPages;
    l.logger.reportSerialNumber = l.logger.serialNumber;
    CPdf pdf(&l.app);
    switch (row.kind) {
    case Template:
        if (row.family == LoggerType::q4Lcd)
            pdf.Create_q4LcdPdf(&l.logger, path);
        else if (row.family == LoggerType::q4LcdMu)
            pdf.Create_q4LcdMuPdf(&l.logger, path);
        else if (row.family == LoggerType::q4Mu)
            pdf.Create_q4MuPdf(&l.logger, path);
        else
            pdf.Create_uTotePdf(&l.logger, path);
        return;
    case QualityReport:
        pdf.CreateQualityReport(&l.logger, QString(), path);
        return;
    case HeatReport:
        pdf.CreateHeatReport(&l.logger, QString(), path);
        return;
    case Statement:
        pdf.CreateStatement(QStringLiteral("q4Lcd"), QStringLiteral("XQ612345"), QStringLiteral("01/06/2025"), path,
                            0x0105);
        return;
    default:
        WriteReport(&l, false, path);
    }
}

}  // namespace

class TestReportLabels : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        ReportFixture::Begin();
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
    }
    void cleanupTestCase() { Clock::Reset(); }

    void labelsThePageCanShow_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("prefix");  // before every translated text
        const struct {
            const char *name;
            int family;
            reportKind kind;
        } reports[] = {{"q4Lcd", LoggerType::q4Lcd, Full},
                       {"q4LcdMu", LoggerType::q4LcdMu, Full},
                       {"q4Mu", LoggerType::q4Mu, Full},
                       {"uTote", LoggerType::uTote, Full},
                       {"q4Lcd quality", LoggerType::q4Lcd, Quality},
                       {"q4LcdMu quality", LoggerType::q4LcdMu, Quality},
                       {"q4Mu quality", LoggerType::q4Mu, Quality},
                       {"uTote quality", LoggerType::uTote, Quality},
                       {"several q4LcdMu", LoggerType::q4LcdMu, SeveralLoggers}};
        for (const auto &r : reports) {
            QTest::addRow("%s English", r.name) << r.family << int(r.kind) << 3 << QString();
            QTest::addRow("%s Polish l-stroke", r.name) << r.family << int(r.kind) << 7 << QString::fromUtf8("Zał ");
            QTest::addRow("%s Polish Latin-1", r.name) << r.family << int(r.kind) << 7 << QString::fromUtf8("Zó ");
            QTest::addRow("%s Vietnamese outside code page 1258", r.name)
                << r.family << int(r.kind) << 11 << QString::fromUtf8("Ł ");
            QTest::addRow("%s Vietnamese", r.name)
                << r.family << int(r.kind) << 11 << QString::fromUtf8("\u0110\u01B0 ");
            // A tone mark code page 1258 writes apart from its letter.
            QTest::addRow("%s Vietnamese tone mark", r.name)
                << r.family << int(r.kind) << 11 << QString::fromUtf8("Nhi\u1EC7t ");
        }
    }
    void labelsThePageCanShow()
    {
        QFETCH(int, family);
        QFETCH(int, kind);
        QFETCH(int, language);
        QFETCH(QString, prefix);
        PrefixTranslator translator(prefix);
        QCoreApplication::installTranslator(&translator);
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        const bool written = WriteReport(family, reportKind(kind), language, path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);

        const QString text = PdfCheck::LayoutText(path).normalized(QString::NormalizationForm_C);
        QVERIFY2(text.contains(QStringLiteral("Specification")), qPrintable(text));
        const QStringList marked = PdfCheck::LinesWith(text, QLatin1Char('?'));
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1Char('\n'))));
        if (prefix.isEmpty())
            return;
        // The translation, every letter of it, before the title of the
        // "Specification & Configuration" box, read in the order the page draws it.
        const QString drawn = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"),
                                                              {QStringLiteral("-raw"), path, QStringLiteral("-")}))
                                  .normalized(QString::NormalizationForm_C);
        QVERIFY2(drawn.simplified().contains((prefix + QStringLiteral("Specification")).simplified()), qPrintable(drawn));
    }

    // The q4Lcd full report with the shipped catalogue of a language whose
    // letters the Latin page lacks (Polish, Vietnamese) or that prints in CID
    // fonts (Chinese): no "?" anywhere, and each label in the language. With VEXLO_REPORT_PDF
    // naming a folder, the report is kept there for a person to look at.
    void q4LcdReportInShippedLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << 7;
        QTest::newRow("Vietnamese") << 11;
        QTest::newRow("Chinese") << 0;
    }
    void q4LcdReportInShippedLanguages()
    {
        QFETCH(int, language);
        QTranslator catalogue;
        QVERIFY(LoadTranslation(&catalogue, language));
        QCoreApplication::installTranslator(&catalogue);
        const QString path = m_dir.filePath(QStringLiteral("shipped.pdf"));
        const bool written = WriteReport(LoggerType::q4Lcd, Full, language, path);
        const char *const sources[] = {"Specification & Configuration", "Serial Number:", "Battery:",
                                       "Sampling Rate:", "Maximum Temperature:", "Memory Used:", "Stopped by:"};
        QStringList translations;
        for (const char *source : sources)
            translations << QCoreApplication::translate("CPdf", source);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(written);
        PdfCheck::KeepCopy(path, QStringLiteral("q4Lcd-report-") + QString::fromLatin1(QTest::currentDataTag()));

        const QString text = PdfCheck::LayoutText(path).normalized(QString::NormalizationForm_C);
        const QStringList marked = PdfCheck::LinesWith(text, QLatin1Char('?'));
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1Char('\n'))));
        int translated = 0;
        for (int i = 0; i < translations.size(); ++i) {
            const QString source = QString::fromLatin1(sources[i]);
            // A Chinese label prints the characters of its code-table key, the
            // start of its translation, and drops the colon.
            const QString translation =
                language == 0 ? translations.at(i).left(2) : translations.at(i).simplified();
            QVERIFY2(translation != source, qPrintable(source));
            const bool inLanguage = text.simplified().contains(translation);
            translated += inLanguage ? 1 : 0;
            QVERIFY2(inLanguage || text.contains(source), qPrintable(source + QStringLiteral(" / ") + translation));
        }
        QVERIFY2(translated == translations.size(), qPrintable(text));
    }

    // Each report kind in each shipped language with its catalogue: every label
    // its page gives as translated is held by the catalogue and read back from
    // the page in the language; the list of labels found untranslated is empty.
    void labelsInEveryLanguage_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("sources");
        const QStringList full = {QStringLiteral("Device Name:"),
                                  QStringLiteral("Sampling Rate:"),
                                  QStringLiteral("Average Temperature:"),
                                  QStringLiteral("Started Time:"),
                                  QStringLiteral("Memory Used:"),
                                  QStringLiteral("Alarms (Time above / below Alarms)"),
                                  QStringLiteral("Consecutive"),
                                  QStringLiteral("Total")};
        // The footer line of the q4Lcd and q4Mu reports.
        const QStringList traced = full + QStringList{QStringLiteral(
            "The reference equipment used is traceable to National Institute of Standards and Technology. Device:")};
        const QStringList uTote = {QStringLiteral("Device Name:"), QStringLiteral("Sampling Rate:"),
                                   QStringLiteral("Average Temperature:"), QStringLiteral("Internal:"),
                                   QStringLiteral("External:"),     QStringLiteral("Multiple"),
                                   QStringLiteral("sec"),           QStringLiteral("Consecutive"),
                                   QStringLiteral("Total")};
        const QStringList several = {QStringLiteral("Device Name:"), QStringLiteral("Sampling Rate:"),
                                     QStringLiteral("Cycle start:"), QStringLiteral("Hot & Cold spots"),
                                     QStringLiteral("[RGB1.0,0.0,0.0]Highest:"),
                                     QStringLiteral("[RGB0.0,0.0,1.0]Lowest:")};
        const QList<QPair<int, QStringList>> documents = {
            {0, traced}, {1, full}, {3, traced}, {5, uTote}, {12, {QStringLiteral("Device Name:"), QStringLiteral("Trips Remaining:"), QStringLiteral("Multiple"),
                  QStringLiteral("Start Delay:"), QStringLiteral("sec"), QStringLiteral("Description:")}},
            {int(std::size(kDocuments)) - 1, several}};
        for (const auto &d : documents)
            for (int language = 0; language < 12; ++language)
                if (language != 3)
                    QTest::addRow("%s %d", kDocuments[d.first].name, language) << d.first << language << d.second;
    }
    void labelsInEveryLanguage()
    {
        QFETCH(int, document);
        QFETCH(int, language);
        QFETCH(QStringList, sources);
        QTranslator catalogue;
        QVERIFY(LoadTranslation(&catalogue, language));
        QCoreApplication::installTranslator(&catalogue);
        const QString path = m_dir.filePath(QStringLiteral("languages.pdf"));
        QFile::remove(path);
        WriteDocument(kDocuments[document], language, path, false);
        QStringList translations;
        QStringList missing;
        for (const QString &source : sources) {
            const QByteArray key = source.toUtf8();
            if (catalogue.translate("CPdf", key.constData()).isEmpty())
                missing << source;
            translations << QCoreApplication::translate("CPdf", key.constData());
        }
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") + missing.join(QStringLiteral(", "))));
        QVERIFY(QFile::exists(path));
        // Colons, blanks and character widths aside: a CJK page prints a
        // label's code-table key, which drops its colon, in full-width forms,
        // and the layout spaces columns apart.
        const auto bare = [](QString text) {
            text.remove(QRegularExpression(QStringLiteral("^\\[RGB[^\\]]*\\]")));
            return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(QStringLiteral("[\\s:]")));
        };
        const QString page = bare(PdfCheck::LayoutText(path));
        // Words a language writes as English does.
        const QMap<QString, QList<int>> sameInLanguage = {
            {QStringLiteral("Total"), {4, 8, 10}}, {QStringLiteral("Multiple"), {4}}, {QStringLiteral("sec"), {5, 6}}};
        QStringList untranslated;
        for (int i = 0; i < sources.size(); ++i) {
            // A translation the source holds ("Intern" in "Internal") is found
            // only beyond the source's own places.
            const QString translation = bare(translations.at(i));
            const QString source = bare(sources.at(i));
            qsizetype found = page.count(translation);
            if (source != translation && source.contains(translation))
                found -= page.count(source);
            if (found <= 0
                || (translations.at(i) == sources.at(i) && !sameInLanguage.value(sources.at(i)).contains(language)))
                untranslated << sources.at(i) + QStringLiteral(" / ") + translations.at(i);
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("untranslated: ") + untranslated.join(QStringLiteral(", "))));
    }

    // Every family's full report with its data pages in each shipped language:
    // the data pages draw in Courier, so a column head or identification label
    // Courier cannot show prints its source text, never "?".
    void dataPagesInShippedLanguages_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("language");
        const struct {
            const char *name;
            int family;
        } families[] = {{"q4Lcd", LoggerType::q4Lcd},
                        {"q4LcdMu", LoggerType::q4LcdMu},
                        {"q4Mu", LoggerType::q4Mu},
                        {"uTote", LoggerType::uTote}};
        for (const auto &f : families)
            for (int language = 0; language < 12; ++language)
                QTest::addRow("%s %d", f.name, language) << f.family << language;
    }
    void dataPagesInShippedLanguages()
    {
        QFETCH(int, family);
        QFETCH(int, language);
        QTranslator catalogue;
        // English is the source language and has no catalogue.
        QVERIFY(LoadTranslation(&catalogue, language) || language == 3);
        QCoreApplication::installTranslator(&catalogue);
        const QString path = m_dir.filePath(QStringLiteral("datapages.pdf"));
        const bool written = WriteReport(family, Full, language, path, true);
        const char *const sources[] = {"Elapsed", "Time", "Description:", "File Created at:"};
        QStringList translations;
        for (const char *source : sources)
            translations << QCoreApplication::translate("CPdf", source);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(written);

        // The data pages follow the report's page or pages; the last page is one.
        const QStringList pages = PdfCheck::LayoutText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 2);
        const QString page = pages.last().normalized(QString::NormalizationForm_C);
        const QStringList marked = PdfCheck::LinesWith(page, QLatin1Char('?'));
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1Char('\n'))));
        const QString simplified = page.simplified();
        for (int i = 0; i < translations.size(); ++i) {
            const QString source = QString::fromLatin1(sources[i]);
            QVERIFY2(simplified.contains(translations.at(i).simplified()) || simplified.contains(source),
                     qPrintable(source + QStringLiteral(" / ") + translations.at(i) + QLatin1Char('\n') + page));
        }
    }

    // The q4LcdMu and q4Mu full reports in each shipped language, of a logger
    // without a trip limit, whose specification box shows the configured trip
    // duration: no label runs into the value beside it.
    void labelsClearOfValues_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("language");
        for (const int family : {int(LoggerType::q4LcdMu), int(LoggerType::q4Mu)})
            for (int language = 0; language < 12; ++language)
                QTest::addRow("%s %d", family == LoggerType::q4Mu ? "q4Mu" : "q4LcdMu", language) << family << language;
    }
    void labelsClearOfValues()
    {
        QFETCH(int, family);
        QFETCH(int, language);
        QTranslator catalogue;
        QVERIFY(LoadTranslation(&catalogue, language) || language == 3);
        QCoreApplication::installTranslator(&catalogue);
        const QString label = QCoreApplication::translate("CPdf", "Conf. Trip Dur.:");
        CertificateFixture::Logger l(family);
        ReportFixture::SetLanguage(&l.app, language);
        l.Set({{CertificateFixture::TripLimit, 0xFFFF}});
        // The duration the header configures, in the catalogue's form.
        const QString duration = HeaderText::StopDelayText(0, language);
        l.driver->CopyToLog(&l.logger);
        const QString path = m_dir.filePath(QStringLiteral("clear.pdf"));
        QFile::remove(path);
        const bool written = WriteReport(&l, false, path);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(written);
        PdfCheck::KeepCopy(path, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        // Compatibility form: the Chinese fonts' collection reads ASCII back as full-width forms.
        const QString text = PdfCheck::LayoutText(path).normalized(QString::NormalizationForm_KC);
        // The row is there (a label run into its value may split the value's words).
        QVERIFY2(text.contains(duration.section(QLatin1Char(' '), 1)), qPrintable(text));
        const QStringList overlapping = PdfCheck::WordsOverlapping(path);
        QVERIFY2(overlapping.isEmpty(), qPrintable(label + QLatin1Char('\n') + overlapping.join(QLatin1Char('\n'))));
    }

    // Every report, template and certificate in each shipped language: no
    // word's box leaves the page or comes nearer its edge than the reports'
    // frames stand.
    void textsInsideThePage_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("language");
        for (int document = 0; document < int(std::size(kDocuments)); ++document)
            for (int language = 0; language < 12; ++language)
                QTest::addRow("%s %d", kDocuments[document].name, language) << document << language;
    }
    void textsInsideThePage()
    {
        QFETCH(int, document);
        QFETCH(int, language);
        QTranslator catalogue;
        QVERIFY(LoadTranslation(&catalogue, language) || language == 3);
        QCoreApplication::installTranslator(&catalogue);
        // The page edges with the data pages, the boxes' frames on the report's own pages.
        const QString path = m_dir.filePath(QStringLiteral("edge.pdf"));
        const QString framed = m_dir.filePath(QStringLiteral("framed.pdf"));
        QFile::remove(path);
        QFile::remove(framed);
        WriteDocument(kDocuments[document], language, path, true);
        WriteDocument(kDocuments[document], language, framed, false);
        QCoreApplication::removeTranslator(&catalogue);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(framed));
        PdfCheck::KeepCopy(path, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        const QStringList off = PdfCheck::WordsOffPage(path, kEdge) + PdfCheck::WordsOverFrames(framed, kFrame);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1Char('\n'))));
    }
};

VEXLO_TEST_MAIN(TestReportLabels)
#include "tst_reportlabels.moc"
