// Every kind of report page prints a logger's texts whole, in any of the
// languages the program ships and with the signs of code page 1252 and CJK
// characters: each text read back from the PDF as it was given, by poppler and
// by MuPDF without a warning from either, and every font the report adds for a
// character beyond its own fonts embedded in the file.
#include "kit/testmain.h"

#include "reports/certificatefixture.h"

namespace {

using namespace CertificateFixture;

enum Page {
    Q4LcdFull, UToteFull, Q4LcdMuFull, Q4MuFull, Multi, Statement, StatementLot, Quality, Heat, Q4LcdTemplate,
    Q4LcdMuTemplate
};

// Model, serial and description fields of a family's header: offset and length.
struct TextFields {
    int model, serial, serialLength, description;
};

TextFields FieldsOf(int family)
{
    switch (family) {
    case 16:
        return {244, 261, 17, 278};
    case 18:
        return {164, 181, 10, 198};
    case 33:
        return {444, 461, 17, 478};
    default:
        return {164, 181, 17, 198};
    }
}

int FamilyOf(Page page)
{
    switch (page) {
    case UToteFull:
        return 33;
    case Q4LcdMuFull:
    case Multi:
    case Q4LcdMuTemplate:
        return 18;
    case Q4MuFull:
        return 16;
    default:
        return 17;
    }
}

// text into a header field of length bytes, NUL-padded; false when it does not fit.
bool PutText(QByteArray *header, int offset, int length, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() > length)
        return false;
    header->replace(offset, length, bytes + QByteArray(length - bytes.size(), '\0'));
    return true;
}

// pdffonts' rows whose font is neither one of the fourteen standard fonts every
// reader carries nor embedded; a logger's template, which embeds nothing, may
// also name the readers' Japanese and Chinese fonts.
QStringList FontsNotEmbedded(const QString &path, bool loggerTemplate)
{
    static const QStringList standard = {
        QStringLiteral("Courier"),         QStringLiteral("Courier-Bold"),     QStringLiteral("Courier-Oblique"),
        QStringLiteral("Courier-BoldOblique"), QStringLiteral("Helvetica"), QStringLiteral("Helvetica-Bold"),
        QStringLiteral("Helvetica-Oblique"), QStringLiteral("Helvetica-BoldOblique"), QStringLiteral("Times-Roman"),
        QStringLiteral("Times-Bold"),      QStringLiteral("Times-Italic"),     QStringLiteral("Times-BoldItalic"),
        QStringLiteral("Symbol"),          QStringLiteral("ZapfDingbats")};
    const QStringList lines =
        QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path})).split(QLatin1Char('\n'));
    QStringList missing;
    for (const QString &line : lines.mid(2)) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        // name type... encoding emb sub uni object generation; the reader's
        // warnings end otherwise.
        bool numbers = words.size() >= 7;
        if (numbers)
            words.last().toInt(&numbers);
        if (!numbers)
            continue;
        const QString embedded = words.at(words.size() - 5);
        const bool readers = loggerTemplate && (words.first().startsWith(QLatin1String("MS-Mincho"))
                                                || words.first() == QLatin1String("SimSun"));
        if (embedded != QLatin1String("yes") && !standard.contains(words.first()) && !readers)
            missing << line.simplified();
    }
    return missing;
}

}  // namespace

class TestFontRule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_error;  // why the last template was refused

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // The page written with text as the logger's serial number (where the field
    // holds it) and description; *serialShown whether the serial took it.
    bool Write(Page page, const QString &text, const QString &path, bool *serialShown)
    {
        const int family = FamilyOf(page);
        Logger l(family);
        const TextFields f = FieldsOf(family);
        *serialShown = PutText(&l.driver->Vexlo, f.serial, f.serialLength, text);
        PutText(&l.driver->Vexlo, f.model, 17, text);
        PutText(&l.driver->Vexlo, f.description, 33, text);
        // A q4LcdMu of firmware 6 links its statement of accuracy by serial in the footer.
        if (family == 18)
            l.Set({{FwMajor, 6}});
        l.driver->CopyToLog(&l.logger);
        l.driver->FillData(&l.logger, false);
        CPdf pdf(&l.app);
        tableListStruct rows;
        switch (page) {
        case Q4LcdFull:
            return pdf.Create_q4LcdFullPdf(&l.logger, {}, path);
        case UToteFull:
            return pdf.Create_uTotePdfFull(&l.logger, {}, {}, path);
        case Q4LcdMuFull:
            return pdf.Create_q4LcdMuFullPdf(&l.logger, &rows, path);
        case Q4MuFull:
            return pdf.Create_q4MuFullPdf(&l.logger, &rows, path);
        case Multi: {
            // The several-logger report takes the record's texts.
            *serialShown = true;
            l.logger.serialNumber = text;
            l.logger.description = text;
            const QList<loggerStruct> loggers = {l.logger};
            const QList<int> selected = {0};
            return pdf.Create_q4LcdMuFullMultiPdf(&selected, &loggers, path, false);
        }
        case Statement:
            *serialShown = true;
            return pdf.CreateStatement(QStringLiteral("q4Lcd"), text, QStringLiteral("01/06/2025"), path, 0x0105);
        case StatementLot:
            *serialShown = true;
            return pdf.CreateStatementLot(QStringLiteral("q4Lcd"), QStringLiteral("AB123,") + text,
                                          QStringLiteral("01/06/2025"), path);
        case Quality:
            return pdf.CreateQualityReport(&l.logger, QString(), path);
        case Heat:
            return pdf.CreateHeatReport(&l.logger, QString(), path);
        case Q4LcdTemplate:
            pdf.Create_q4LcdPdf(&l.logger, path);
            m_error = pdf.TemplateError();
            return m_error.isEmpty();
        case Q4LcdMuTemplate:
            pdf.Create_q4LcdMuPdf(&l.logger, path);
            m_error = pdf.TemplateError();
            return m_error.isEmpty();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ReportFixture::Begin();
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdffonts")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("mutool")));
    }

    void textsWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        const QList<QPair<const char *, Page>> pages = {
            {"q4Lcd full", Q4LcdFull},         {"uTote full", UToteFull},   {"q4LcdMu full", Q4LcdMuFull},
            {"q4Mu full", Q4MuFull},           {"several loggers", Multi},  {"statement", Statement},
            {"statement lot", StatementLot},   {"quality", Quality},        {"heat treatment", Heat},
            {"q4Lcd template", Q4LcdTemplate}, {"q4LcdMu template", Q4LcdMuTemplate}};
        // A record text of each shipped catalogue's language, and the signs and
        // scripts the reports lost.
        const QList<QPair<const char *, const char *>> texts = {
            {"Chinese", "冷库温度"},
            {"Danish", "Kølerum Æble Å"},
            {"German", "Kühlraum Größe ß"},
            {"Spanish", "Cámara fría ñ"},
            {"French", "Chambre œuf Ÿ"},
            {"Italian", "Cella è più"},
            {"Japanese", "冷蔵庫 ケース"},
            {"Dutch", "Koelcel één"},
            {"Polish", "Chłodnia źdźbło"},
            {"Portuguese", "Câmara ção"},
            {"Vietnamese", "Tủ lạnh số 2"},
            {"euro", "Chłodnia 5 €"},
            {"Polish and CJK", "Chłodnia 冷蔵庫"},
            {"quote, dash, euro", "Joe’s – 5 €"},
            {"ellipsis", "Kühl…"},
            {"CJK serial", "XJ9A冷蔵1"},
        };
        for (const auto &p : pages)
            for (const auto &t : texts)
                QTest::addRow("%s: %s", p.first, t.first) << int(p.second) << QString::fromUtf8(t.second);
    }
    void textsWhole()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        const QString path = Path(QStringLiteral("page%1.pdf").arg(page));
        QFile::remove(path);
        bool serialShown = false;
        m_error.clear();
        QVERIFY2(Write(Page(page), text, path, &serialShown), qPrintable(m_error));
        PdfCheck::KeepCopy(path, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(':')).remove(QLatin1Char(',')));
        ReportFixture::CheckClean(path);
        // A Vietnamese letter a template writes as letter and tone mark reads
        // back composed.
        const QString shown =
            QString::fromUtf8(
                PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}))
                .normalized(QString::NormalizationForm_C);
        QVERIFY2(shown.contains(text), qPrintable(shown));
        QVERIFY2(!shown.contains(QLatin1Char('?')), qPrintable(PdfCheck::LinesWith(shown, QLatin1Char('?')).join('\n')));
        // The footer's link and the box of ranges beside it print the serial with the rest.
        const bool linksSerial = page != Multi && page != Statement && page != StatementLot && page != Heat
                                 && page != Quality;
        if (serialShown && linksSerial)
            QVERIFY2(shown.contains(QLatin1Char('#') + text), qPrintable(shown));
        // Both readers take every font's map to Unicode without a word and
        // give the text back whole.
        QString mupdf;
        const QStringList warnings = PdfCheck::ReaderWarnings(path, m_dir.path(), &mupdf);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
        mupdf = mupdf.normalized(QString::NormalizationForm_C);
        QVERIFY2(mupdf.contains(text), qPrintable(mupdf));
        QVERIFY2(!mupdf.contains(QChar::ReplacementCharacter), qPrintable(mupdf));
        const QStringList missing = FontsNotEmbedded(path, page == Q4LcdTemplate || page == Q4LcdMuTemplate);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // The template's check of a logger's texts reads them as the page prints
    // them, run by run: a field key among letters of another code page is still
    // found, and a text without one is written whole.
    void templateCheckReadsPrintedRuns_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("key");  // empty: the template is written
        QTest::newRow("Polish with a mark") << QStringLiteral("Łódź GY3") << QStringLiteral("GY3");
        QTest::newRow("CJK with a mark") << QStringLiteral("冷蔵GY3") << QStringLiteral("GY3");
        QTest::newRow("Polish") << QStringLiteral("Łódź 3") << QString();
        QTest::newRow("CJK") << QStringLiteral("冷蔵 3") << QString();
    }
    void templateCheckReadsPrintedRuns()
    {
        QFETCH(QString, model);
        QFETCH(QString, key);
        Logger l(17);
        PutText(&l.driver->Vexlo, FieldsOf(17).model, 17, model);
        l.driver->CopyToLog(&l.logger);
        l.driver->FillData(&l.logger, false);
        const QString path = Path(QStringLiteral("check.pdf"));
        QFile::remove(path);
        CPdf pdf(&l.app);
        pdf.Create_q4LcdPdf(&l.logger, path);
        if (!key.isEmpty()) {
            QVERIFY2(pdf.TemplateError().contains(QLatin1Char('"') + key + QLatin1Char('"')),
                     qPrintable(pdf.TemplateError()));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(pdf.TemplateError().isEmpty(), qPrintable(pdf.TemplateError()));
        const QString shown = QString::fromUtf8(
            PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
        QVERIFY2(shown.contains(model), qPrintable(shown));
    }
};

VEXLO_TEST_MAIN(TestFontRule)
#include "tst_fontrule.moc"
