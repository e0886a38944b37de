// Template texts in a translation the single-byte page may not show: kept when
// the page and the field search can show and find it, else the source text as
// written (a degree sign stays a degree sign), never code bytes or "?".
#include "kit/testmain.h"

#include "loggers/common/templatelabels.h"
#include "reports/templatecheck.h"

namespace {

// Both texts are kept as UTF-8 bytes, in which a degree sign takes two. The bytes are the lookup
// source, and the expected text is decoded with fromUtf8; read as Latin-1, each sign would become
// two characters.
const char kAccuracy[] = "This q4Lcd has an accuracy of +/-0.3°C from -40°C to +80°C.";
const char kUnit[] = "Temp. (°C)";

}  // namespace

class TestTemplateLabels : public QObject
{
    Q_OBJECT

private slots:
    // The kind column picks one of four TemplateLabels calls, so the same sort of letter can be
    // kept by one and refused by another.
    void shownText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("translation");  // empty: the catalogue lacks it
        QTest::addColumn<QString>("expected");
        const QString accuracy = QString::fromUtf8(kAccuracy);
        const QString unit = QString::fromUtf8(kUnit);
        QTest::newRow("drawn: Latin-1 translation")
            << "drawn" << QByteArray("Battery:") << QStringLiteral("Bateria:") << QStringLiteral("Bateria:");
        // The letter ł has no place in Latin-1, so the whole source text is expected, not the
        // translation with one letter replaced.
        QTest::newRow("drawn: letter outside Latin-1")
            << "drawn" << QByteArray("Battery:") << QString::fromUtf8("Stan baterii ł:") << QStringLiteral("Battery:");
        QTest::newRow("drawn: source with a degree sign, translation outside Latin-1")
            << "drawn" << QByteArray(kAccuracy) << QString::fromUtf8("Ten q4Lcd o dokładności +/-0,3°C.") << accuracy;
        QTest::newRow("drawn: source with a degree sign, no translation")
            << "drawn" << QByteArray(kAccuracy) << QString() << accuracy;
        // The degree sign alone would fit Latin-1; it is ś and ć that rule this translation out.
        QTest::newRow("drawn: translation with a degree sign")
            << "drawn" << QByteArray(kUnit) << QString::fromUtf8("Temp. (°C) ść") << unit;
        // Here é is refused although Latin-1 has it; the search row for "Trip Duration:" keeps the
        // same letter.
        QTest::newRow("before placeholder: letter the search undoes")
            << "before" << QByteArray("Summary / Statistics") << QString::fromUtf8("Résumé / Statistiques")
            << QStringLiteral("Summary / Statistics");
        QTest::newRow("before placeholder: source with a degree sign")
            << "before" << QByteArray(kUnit) << QString::fromUtf8("Temp. ł (°C)") << unit;
        QTest::newRow("before placeholder: plain translation")
            << "before" << QByteArray("Summary / Statistics") << QStringLiteral("Zusammenfassung")
            << QStringLiteral("Zusammenfassung");
        QTest::newRow("search: letter the search undoes")
            << "search" << QByteArray("Trip Duration:") << QString::fromUtf8("Durée du voyage:")
            << QString::fromUtf8("Durée du voyage:");
        // Unlike é, the ç is not turned back by the search, so the source is expected.
        QTest::newRow("search: escaped letter not undone")
            << "search" << QByteArray("Battery:") << QString::fromUtf8("Façon pile:") << QStringLiteral("Battery:");
        // The é alone would be accepted, as in "Durée du voyage:"; this label falls back because
        // it shares its string with a placeholder.
        QTest::newRow("search: the creation label shares its placeholder's string")
            << "search" << QByteArray("File Created at:") << QString::fromUtf8("Fichier créé le:")
            << QStringLiteral("File Created at:");
        // Only the first entry of the list is checked, so this row pins the order, not the other
        // languages.
        QTest::newRow("every language: the source first")
            << "every" << QByteArray(kUnit) << QString::fromUtf8("Temp. ł (°C)") << unit;
    }
    void shownText()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, source);
        QFETCH(QString, translation);
        QFETCH(QString, expected);
        QHash<QString, QString> table;
        // A row without a translation leaves the table empty, so the lookup finds no entry at all.
        if (!translation.isEmpty())
            table.insert(QString::fromUtf8(source), translation);
        TemplateCheck::TableTranslator translator(table);
        QCoreApplication::installTranslator(&translator);
        // The translator serves twice: installed in the application and handed over as the only
        // catalogue.
        TemplateLabels::SetCatalogues({&translator});
        QString shown;
        if (kind == QLatin1String("drawn"))
            shown = TemplateLabels::DrawnText(source.constData());
        else if (kind == QLatin1String("before"))
            shown = TemplateLabels::TextBeforePlaceholder(source.constData());
        else if (kind == QLatin1String("search"))
            shown = TemplateLabels::SearchLabel(source.constData());
        else
            shown = TemplateLabels::InEveryLanguage(source.constData()).value(0);
        // Both registrations are undone before the comparison, because a failing QCOMPARE returns
        // at once and would leave the catalogue list pointing at a local object that is gone.
        TemplateLabels::SetCatalogues({});
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, expected);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output is included here, after the class
// definition.
VEXLO_TEST_MAIN(TestTemplateLabels)
#include "tst_templatelabels.moc"
