// Start-up: the toolkit's own catalogue of the interface language, for the texts
// the toolkit draws itself (dialog buttons, file dialogs).
#include "kit/testmain.h"

#include "app/startup.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

// Checks that a language index picks the right catalogue of Qt's own texts from Qt's translations
// folder, and that a real button box then shows it. An index without such a catalogue yields an
// empty file name and a failed load, and the button stays English. A button takes its text when
// the box is built, so the translators must be installed before that.
class TestToolkitTranslation : public QObject
{
    Q_OBJECT

private slots:
    void toolkitCatalogue_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catalogue");  // file name; empty: none is loaded
        QTest::addColumn<QString>("cancel");     // the button box's Cancel button

        QTest::newRow("Chinese: traditional script") << 0 << "qtbase_zh_TW.qm" << QString::fromUtf8("取消");
        QTest::newRow("Danish") << 1 << "qtbase_da.qm" << "Annuller";
        QTest::newRow("German") << 2 << "qtbase_de.qm" << "Abbrechen";
        QTest::newRow("English: none") << 3 << "" << "Cancel";
        QTest::newRow("French") << 4 << "qtbase_fr.qm" << "Annuler";
        QTest::newRow("Dutch") << 5 << "qtbase_nl.qm" << "Annuleren";
        QTest::newRow("Italian") << 6 << "qtbase_it.qm" << "Annulla";
        QTest::newRow("Polish") << 7 << "qtbase_pl.qm" << "Anuluj";
        QTest::newRow("Portuguese: Brazilian, as the program's catalogue") << 8 << "qtbase_pt_BR.qm" << "Cancelar";
        QTest::newRow("Japanese") << 9 << "qtbase_ja.qm" << QString::fromUtf8("キャンセル");
        QTest::newRow("Spanish") << 10 << "qtbase_es.qm" << "Cancelar";
        // The program has its own Vietnamese catalogue, but no Qt one is expected here, so Cancel
        // remains English.
        QTest::newRow("Vietnamese: none installed") << 11 << "" << "Cancel";
        QTest::newRow("index 12") << 12 << "" << "Cancel";
        QTest::newRow("index -1") << -1 << "" << "Cancel";
    }

    void toolkitCatalogue()
    {
        QFETCH(int, language);
        QFETCH(QString, catalogue);
        QFETCH(QString, cancel);

        const QString file = ToolkitTranslationFile(language);
        QCOMPARE(QFileInfo(file).fileName(), catalogue);
        if (!catalogue.isEmpty())
            QCOMPARE(QFileInfo(file).absolutePath(),
                     QFileInfo(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).absoluteFilePath());

        QTranslator translator;
        // The catalogues are read from Qt's translations folder and not from the program's
        // resources, so the rows with a file name need Qt's translations to be installed.
        QCOMPARE(LoadToolkitTranslation(&translator, language), !catalogue.isEmpty());
        const bool installed = !translator.isEmpty() && QCoreApplication::installTranslator(&translator);
        QCOMPARE(installed, !catalogue.isEmpty());
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The ampersand marks the shortcut letter and may differ by language and platform, so it
        // is left out of the comparison.
        const QString shown = box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
        // Removal comes before the check, which returns on failure, so the next row starts without
        // this language.
        if (installed)
            QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shown, cancel);
    }

    // The program's catalogue and the toolkit's together, as at start-up: the
    // toolkit's buttons and the program's texts both speak German.
    void germanStartUp()
    {
        QTranslator toolkit;
        QTranslator program;
        QVERIFY(LoadToolkitTranslation(&toolkit, 2));
        QVERIFY(LoadTranslation(&program, 2));
        // Qt asks the translator installed last first. With the program's catalogue installed
        // second, its entry wins where both have one, and the toolkit's is asked for what the
        // program's doesn't hold.
        QVERIFY(QCoreApplication::installTranslator(&toolkit));
        QVERIFY(QCoreApplication::installTranslator(&program));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        const QString cancel = box.button(QDialogButtonBox::Cancel)->text();
        const QString saved = QCoreApplication::translate("MainWindow", "Saved:");
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&toolkit);
        QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        QCOMPARE(saved, QStringLiteral("Gespeichert:"));
    }
};

VEXLO_TEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
