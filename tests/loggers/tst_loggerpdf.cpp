// The logger's own PDF as every display family handles it: the name beside the
// memory file, the creation time printed in it (at the field the header
// recorded, or after its label in whatever language the template was drawn),
// and a new PDF written only to a logger that is still there.
#include "kit/testmain.h"

#include "kit/fakevolume.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/templatelabels.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q4muimage.h"
#include "reports/engine/cpdf.h"
#include "reports/templatecheck.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

namespace {

// Translates every text into something else, as a foreign interface language does.
class ForeignTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<<") + QString::fromUtf8(sourceText) + QStringLiteral(">>");
    }
};

const QByteArray kPdf("%PDF-1.4 << /Title (File Created at: 05/03/24 14:07:09) >>");
const QByteArray kStamp("05/03/24 14:07:09");
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);

// Labels of this test's own choosing, none a shipped catalogue holds: one a
// template draws, one with a letter outside Latin-1 (the template draws the
// source text then), one of the Chinese code table.
const QString kGerman = QStringLiteral("Datei angelegt am:");
const QString kPolish = QString::fromUtf8("Plik utworzył:");
const QString kChinese = QString::fromUtf8("文件被建於:");

// "File Created at:" translated as label by a catalogue of the test's own.
struct labelCatalogue {
    TemplateCheck::TableTranslator translator;
    explicit labelCatalogue(const QString &label) : translator({{QStringLiteral("File Created at:"), label}})
    {
        TemplateLabels::SetCatalogues({&translator});
    }
    ~labelCatalogue() { TemplateLabels::SetCatalogues({}); }
};

// Where a family's header records the creation time's field.
struct createdAtEntry {
    int position;
    int length;
};
createdAtEntry CreatedAtOf(int family)
{
    if (family == LoggerType::q4Mu)
        return {q4MuHeader::createdAtPos, q4MuHeader::createdAtLen};
    if (family == LoggerType::q4LcdMu)
        return {q4LcdMuHeader::createdAtPos, q4LcdMuHeader::createdAtLen};
    return {q4LcdHeader::createdAtPos, q4LcdHeader::createdAtLen};
}

// A driver loaded from image whose template draw writes to path and whose
// fields are then found there, as the configure command does.
template <class Driver>
std::shared_ptr<CLoggerDriver> Configured(CPdf *pdf, const QByteArray &image,
                                          void (*load)(Driver *, const QByteArray &), const QString &path,
                                          const std::function<void(CPdf *, loggerStruct *, const QString &)> &draw) {
    auto driver = std::make_shared<Driver>(pdf->parent());
    load(driver.get(), image);
    loggerStruct logger;
    driver->CopyToLog(&logger);
    CLoggerDriver::Attach(&logger, driver);
    draw(pdf, &logger, path);
    driver->LocatePdfField(path);
    return driver;
}

}  // namespace

class TestLoggerPdf : public QObject
{
    Q_OBJECT

private slots:
    // The English label is found whatever the interface language.
    void creationTimeInAnyLanguage()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(volume.Write(QStringLiteral("XJ9A1234.PDF"), kPdf));
        ForeignTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Cq4Lcd q4Lcd(nullptr);
        Cq4LcdMu q4LcdMu(nullptr);
        const QString memory = volume.FilePath(QStringLiteral("XJ9A1234.VXL"));
        const QDateTime q4LcdTime = q4Lcd.ExtractDateTimeFromPdf(memory);
        const QDateTime q4LcdMuTime = q4LcdMu.ExtractDateTimeFromPdf(memory);
        QCoreApplication::removeTranslator(&translator);
        const QDateTime expected(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
        QCOMPARE(q4LcdTime, expected);
        QCOMPARE(q4LcdMuTime, expected);
    }

    // The field the header recorded first, whatever text stands around it; the
    // label, in any language a catalogue has, when the field holds no time.
    void creationTimeAtFieldOrLabel_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("field");  // the text the header's entry points at
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("catalogue");  // a catalogue's label, or none
        QTest::addColumn<QString>("interface");  // the running interface's label, or none
        QTest::addColumn<QDateTime>("expected");
        const QByteArray hex = kStamp.toHex().toUpper();
        QTest::newRow("field after a label nobody knows")
            << QByteArray("BT (Zusammenfassung  Etikett? 05/03/24 14:07:09) Tj") << kStamp << 17 << QString()
            << QString() << kWhen;
        QTest::newRow("field of a hexadecimal string")
            << "BT <BF82BD592F20" + hex + "> Tj" << hex << 17 << QString() << QString() << kWhen;
        QTest::newRow("field of a hexadecimal string, lower case")
            << "BT <bf82" + hex.toLower() + "> Tj" << hex.toLower() << 17 << QString() << QString() << kWhen;
        QTest::newRow("field still a placeholder, English label")
            << QByteArray("(File Created at: xx            017) (File Created at: 05/03/24 14:07:09)")
            << QByteArray("xx            017") << 17 << QString() << QString() << QDateTime();
        QTest::newRow("field holds no time, label of a catalogue")
            << QByteArray("(Datei angelegt am: 05/03/24 14:07:09) (Status: Stopped          )")
            << QByteArray("Stopped") << 17 << kGerman << QString() << kWhen;
        QTest::newRow("field past the end, label of a catalogue")
            << QByteArray("(Datei angelegt am: 05/03/24 14:07:09) (Status: 3)") << QByteArray("3)") << 17
            << kGerman << QString() << kWhen;
        QTest::newRow("no field, label of a catalogue")
            << QByteArray("(Datei angelegt am: 05/03/24 14:07:09)") << QByteArray() << 0 << kGerman << QString()
            << kWhen;
        QTest::newRow("no field, label no catalogue has")
            << QByteArray("(Datei angelegt am: 05/03/24 14:07:09)") << QByteArray() << 0 << QString() << QString()
            << QDateTime();
        QTest::newRow("no field, label of the running interface")
            << QByteArray("(Datei angelegt am: 05/03/24 14:07:09)") << QByteArray() << 0 << QString() << kGerman
            << kWhen;
        QTest::newRow("no field, label without a colon")
            << QByteArray("(Erstellt am 05/03/24 14:07:09)") << QByteArray() << 0 << QStringLiteral("Erstellt am")
            << QString() << kWhen;
        QTest::newRow("no field, label with a spaced colon")
            << QByteArray("(Cr\351\351 le : 05/03/24 14:07:09) (Cree le : 05/03/24 14:07:09)") << QByteArray() << 0
            << QStringLiteral("Cree le") << QString() << kWhen;
        QTest::newRow("no field, value in the next string")
            << QByteArray("(Datei angelegt am:) Tj (: 05/03/24 14:07:09) Tj") << QByteArray() << 0 << kGerman
            << QString() << kWhen;
        QTest::newRow("no field, English label under a catalogue")
            << kPdf << QByteArray() << 0 << kGerman << QString() << kWhen;
    }
    void creationTimeAtFieldOrLabel()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, field);
        QFETCH(int, length);
        QFETCH(QString, catalogue);
        QFETCH(QString, interface);
        QFETCH(QDateTime, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB612345.PDF"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        LoggerPdf::fieldEntry entry;
        if (!field.isEmpty()) {
            entry.position = int(pdf.indexOf(field));
            QVERIFY(entry.position >= 0);
            entry.length = length;
        }
        // Without a catalogue of the row's own, one that knows no label of the
        // file stands in for the shipped ones.
        const labelCatalogue catalogues(catalogue.isEmpty() ? QStringLiteral("Unrelated:") : catalogue);
        TemplateCheck::TableTranslator running({{QStringLiteral("File Created at:"), interface}});
        if (!interface.isEmpty())
            QCoreApplication::installTranslator(&running);
        const QDateTime got = LoggerPdf::CreationTime(path, entry);
        QCoreApplication::removeTranslator(&running);
        QCOMPARE(got.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(got, expected);
    }

    // A logger configured in another language is read by the label of the
    // shipped catalogue of that language, when the header records no field.
    void shippedCatalogueLabel_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char *suffix : {"de", "fr", "nl", "it", "es", "dk"})
            QTest::newRow(suffix) << QString::fromLatin1(suffix);
    }

    void shippedCatalogueLabel()
    {
        QFETCH(QString, suffix);
        QTranslator shipped;
        QVERIFY(shipped.load(QStringLiteral(":/Lang/VexloManager_%1.qm").arg(suffix)));
        const QString label = shipped.translate("CPdf", "File Created at:");
        QVERIFY(!label.isEmpty() && label != QLatin1String("File Created at:"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB612345.PDF"));
        QFile file(path);
        const QByteArray pdf = "(" + label.toLatin1() + " 05/03/24 14:07:09)";
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size());
        file.close();
        QCOMPARE(LoggerPdf::CreationTime(path, LoggerPdf::fieldEntry()), kWhen);
    }

    // The label's translations come from every built-in catalogue, one per
    // interface language but English.
    void builtInCataloguesAreRead()
    {
        QCOMPARE(TemplateLabels::Catalogues().size(), 11);
        for (const QTranslator *catalogue : TemplateLabels::Catalogues())
            QVERIFY(!catalogue->language().isEmpty());
    }

    // An entry lies in the header as the families write it: 16-bit position,
    // 8-bit length; a header too short for it has none.
    void fieldEntryOfAHeader()
    {
        QByteArray header(512, '\0');
        HeaderFields::SetU16(&header, 468, 0x1234);
        HeaderFields::SetU8(&header, 508, 17);
        const LoggerPdf::fieldEntry entry = LoggerPdf::FieldOf(header, 468, 508);
        QCOMPARE(entry.position, 0x1234);
        QCOMPARE(entry.length, 17);
        const LoggerPdf::fieldEntry none = LoggerPdf::FieldOf(QByteArray(), 468, 508);
        QCOMPARE(none.length, 0);
    }

    // Each family's template drawn in another language, filled in by the logger
    // at the field its header records, reads the same time in English: by the
    // field, and by the label alone when the header's entry is lost.
    void templateInAnyLanguage_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("drawnInEnglish");  // the template fell back to the source label
        QTest::addColumn<bool>("labelReadable");   // the label stands in plain text
        const struct {
            const char *name;
            int family;
        } families[] = {{"q4Lcd", LoggerType::q4Lcd}, {"q4LcdMu", LoggerType::q4LcdMu}, {"q4Mu", LoggerType::q4Mu}};
        for (const auto &f : families) {
            const bool hexadecimal = f.family != LoggerType::q4Lcd;  // the Chinese templates of the multi-use families
            QTest::addRow("%s German", f.name) << f.family << 2 << kGerman << false << true;
            QTest::addRow("%s Polish", f.name) << f.family << 7 << kPolish << true << true;
            QTest::addRow("%s Chinese", f.name) << f.family << 0 << kChinese << !hexadecimal << !hexadecimal;
            QTest::addRow("%s English", f.name) << f.family << 3 << QString() << true << true;
        }
    }
    void templateInAnyLanguage()
    {
        QFETCH(int, family);
        QFETCH(int, language);
        QFETCH(QString, label);
        QFETCH(bool, drawnInEnglish);
        QFETCH(bool, labelReadable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("temp.pdf"));
        QObject window;
        CMainApp app(&window);
        TemplateCheck::Prepare(&app);
        app.m_settings.modeUAEnable = 0;
        QHash<QString, QString> translations = language == 0 ? TemplateCheck::Chinese() : QHash<QString, QString>();
        translations.insert(QStringLiteral("File Created at:"), label);

        // Configured in the language: the template drawn and its fields found.
        std::shared_ptr<CLoggerDriver> driver;
        const QString error = TemplateCheck::InLanguage(&app, language, translations, [&] {
            CPdf pdf(&app);
            if (family == LoggerType::q4Lcd)
                driver =
                    Configured<Cq4Lcd>(&pdf, Q4LcdImage::Header(), &Q4LcdImage::Load, path,
                                       [](CPdf *p, loggerStruct *l, const QString &f) { p->Create_q4LcdPdf(l, f); });
            else if (family == LoggerType::q4LcdMu)
                driver = Configured<Cq4LcdMu>(
                    &pdf, Q4LcdMuImage::Header(), &Q4LcdMuImage::Load, path,
                    [](CPdf *p, loggerStruct *l, const QString &f) { p->Create_q4LcdMuPdf(l, f); });
            else
                driver = Configured<Cq4Mu>(&pdf, Q4MuImage::Header(), &Q4MuImage::Load, path,
                                           [](CPdf *p, loggerStruct *l, const QString &f) { p->Create_q4MuPdf(l, f); });
            return pdf.TemplateError();
        });
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The logger fills in the time at the recorded field: its characters,
        // or their hexadecimal digits in a template of hexadecimal strings.
        QByteArray bytes = TemplateCheck::ReadAll(path);
        const createdAtEntry at = CreatedAtOf(family);
        const int position = HeaderFields::U16(driver->Vexlo, at.position);
        QCOMPARE(int(HeaderFields::U8(driver->Vexlo, at.length)), 17);
        QVERIFY(position > 0);
        if (bytes.mid(position, 4) == "7878") {
            QVERIFY(!labelReadable);
            bytes.replace(position, 34, kStamp.toHex().toUpper());
        } else {
            QCOMPARE(bytes.mid(position, 2), QByteArray("xx"));
            bytes.replace(position, 17, kStamp);
        }
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("AB612345.PDF"), bytes));
        const QString memory = volume.FilePath(QStringLiteral("AB612345.VXL"));

        // Read in English.
        app.m_settings.language = 3;
        QCOMPARE(driver->ExtractDateTimeFromPdf(memory), kWhen);
        HeaderFields::SetU16(&driver->Vexlo, at.position, 0);
        HeaderFields::SetU8(&driver->Vexlo, at.length, 0);
        QDateTime withoutCatalogue;
        {
            const labelCatalogue unrelated(QStringLiteral("Unrelated:"));
            withoutCatalogue = driver->ExtractDateTimeFromPdf(memory);
        }
        QCOMPARE(withoutCatalogue.isValid(), labelReadable && drawnInEnglish);
        labelCatalogue catalogue(label);
        const QDateTime byLabel = driver->ExtractDateTimeFromPdf(memory);
        QCOMPARE(byLabel.isValid(), labelReadable);
        if (labelReadable)
            QCOMPARE(byLabel, kWhen);
    }

    void pathBesideTheMemoryFile_data()
    {
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("VXL") << "/v/q4Lcd/AB6123.VXL" << "/v/q4Lcd/AB6123.PDF";
        QTest::newRow("RVL") << "/v/rv7Lcd/AB6123.RVL" << "/v/rv7Lcd/AB6123.PDF";
        QTest::newRow("lower case: none") << "/v/q4Lcd/ab6123.vxl" << QString();
        QTest::newRow("a PDF is not its own memory file") << "/v/q4Lcd/AB6123.PDF" << QString();
    }
    void pathBesideTheMemoryFile()
    {
        QFETCH(QString, memory);
        QFETCH(QString, pdf);
        QCOMPARE(LoggerPdf::PathOf(memory), pdf);
    }

    // A logger unplugged after its read leaves its mount folder behind: no PDF is
    // created there, and the write is reported as failed.
    void noPdfForALoggerThatIsGone()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(volume.Write(QStringLiteral("source.pdf"), kPdf));
        const QString source = volume.FilePath(QStringLiteral("source.pdf"));
        const QString memory = volume.FilePath(QStringLiteral("XJ9A1234.VXL"));
        Cq4LcdMu driver(nullptr);
        QVERIFY(!driver.SavePdf2Logger(source, memory));
        QVERIFY(driver.ErrorText().contains(QStringLiteral("no longer on the logger")));
        QVERIFY(!volume.Exists(QStringLiteral("XJ9A1234.PDF")));

        // With the memory file there the PDF is written and reads back.
        QVERIFY(volume.Write(QStringLiteral("XJ9A1234.VXL"), QByteArray(1024, '\0')));
        QVERIFY(driver.SavePdf2Logger(source, memory));
        QVERIFY(driver.ComparePdfFiles(memory, source));
    }
};

VEXLO_TEST_MAIN(TestLoggerPdf)
#include "tst_loggerpdf.moc"
