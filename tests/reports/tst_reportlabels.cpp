// Translated labels of the computer-made reports: a translation the page's
// fonts can show prints as it is; one with a letter the fonts' code lacks
// (Polish "ł" on a Latin-1 page, on a Vietnamese page in code page 1258)
// prints its source text, never "?".
#include "kit/testmain.h"

#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q4muimage.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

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

// The report of one family for a logger read from its image, written to path.
using familyReportWriter = std::function<bool(CMainApp *, const QString &)>;

template <class Driver, bool (CPdf::*Create)(loggerStruct *, const tableListStruct *, const QString &)>
bool WriteTwoChannelFamily(CMainApp *app, const QString &path, const QByteArray &image,
                           void (*load)(Driver *, const QByteArray &))
{
    auto driver = std::make_shared<Driver>(app);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    load(driver.get(), image);
    driver->CopyToLog(&logger);
    driver->FillData(&logger, false);
    logger.reportSerialNumber = QStringLiteral("XJ6A1234");
    tableListStruct rows;
    const QList<double> values = logger.dataY.value(0);
    for (int i = 0; i < values.size(); ++i) {
        tableStruct row = ReportFixture::TableRow(i, QString::number(values.at(i), 'f', 2));
        row.valueColor << QColor(0, 0, 0);
        rows.intTempRows << row;
    }
    CPdf pdf(app);
    return (pdf.*Create)(&logger, &rows, path);
}

bool WriteQ4Lcd(CMainApp *app, const QString &path)
{
    auto driver = std::make_shared<Cq4Lcd>(app);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    Q4LcdImage::Load(driver.get(), Q4LcdImage::Header({0x0834, 0x0898, 0x0834}));
    driver->CopyQ4Lcd2Log(&logger);
    driver->FillData(&logger, false);
    driver->AlarmManager(&logger);
    QList<tableStruct> rows;
    const QList<double> values = logger.dataY.value(0);
    for (int i = 0; i < values.size(); ++i) {
        tableStruct row = ReportFixture::TableRow(i, QString::number(values.at(i), 'f', 2));
        row.valueColor << QColor(0, 0, 0);
        rows << row;
    }
    CPdf pdf(app);
    return pdf.Create_q4LcdFullPdf(&logger, rows, path);
}

bool WriteQ4LcdMu(CMainApp *app, const QString &path)
{
    return WriteTwoChannelFamily<Cq4LcdMu, &CPdf::Create_q4LcdMuFullPdf>(
        app, path, Q4LcdMuImage::Header(ReportFixture::ChannelWords(30, false)), &Q4LcdMuImage::Load);
}

bool WriteQ4Mu(CMainApp *app, const QString &path)
{
    return WriteTwoChannelFamily<Cq4Mu, &CPdf::Create_q4MuFullPdf>(
        app, path, Q4MuImage::Header(ReportFixture::ChannelWords(30, false)), &Q4MuImage::Load);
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
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("prefix");  // before every translated text
        QTest::addColumn<bool>("kept");       // the page shows the translation
        // The q4Mu report draws a Vietnamese page in the Latin fonts.
        const struct {
            const char *name;
            bool vietnameseFonts;
        } families[] = {{"q4Lcd", true}, {"q4LcdMu", true}, {"q4Mu", false}};
        for (const auto &f : families) {
            QTest::addRow("%s English", f.name) << f.name << 3 << QString() << false;
            QTest::addRow("%s Polish l-stroke", f.name) << f.name << 7 << QString::fromUtf8("Zał ") << false;
            QTest::addRow("%s Polish Latin-1", f.name) << f.name << 7 << QString::fromUtf8("Zó ") << true;
            QTest::addRow("%s Vietnamese outside code page 1258", f.name) << f.name << 11 << QString::fromUtf8("Ł ")
                                                                            << false;
            QTest::addRow("%s Vietnamese", f.name) << f.name << 11 << QString::fromUtf8("Nhi\u1EC7t ")
                                                   << f.vietnameseFonts;
        }
    }
    void labelsThePageCanShow()
    {
        QFETCH(QString, family);
        QFETCH(int, language);
        QFETCH(QString, prefix);
        QFETCH(bool, kept);
        const QHash<QString, familyReportWriter> writers = {{QStringLiteral("q4Lcd"), &WriteQ4Lcd},
                                                      {QStringLiteral("q4LcdMu"), &WriteQ4LcdMu},
                                                      {QStringLiteral("q4Mu"), &WriteQ4Mu}};
        QObject window;
        CMainApp app(&window);
        ReportFixture::Prepare(&app);
        app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        ReportFixture::SetLanguage(&app, language);
        PrefixTranslator translator(prefix);
        QCoreApplication::installTranslator(&translator);
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        const bool written = writers.value(family)(&app, path);
        QCoreApplication::removeTranslator(&translator);
        QVERIFY(written);

        const QString text = QString::fromUtf8(
            PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
        QVERIFY2(text.contains(QStringLiteral("Serial Number:")), qPrintable(text));
        QStringList marked;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.contains(QLatin1Char('?')))
                marked << line.simplified();
        QVERIFY2(marked.isEmpty(), qPrintable(marked.join(QLatin1Char('\n'))));
        if (prefix.isEmpty())
            return;
        // The translation, or its source without the prefix's letters.
        const QString shown = kept ? prefix.left(2) : prefix.left(prefix.size() - 1);
        QCOMPARE(text.contains(shown), kept);
    }
};

VEXLO_TEST_MAIN(TestReportLabels)
#include "tst_reportlabels.moc"
