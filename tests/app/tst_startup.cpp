// Start-up: language index from the settings store, translations, argument.
#include "kit/testmain.h"

#include "app/startup.h"
#include "kit/catalogue.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTranslator>

// Exercises what start-up does with the stored language, the command line and the plugin paths. A
// language index is read from the settings store, converted if version 1.04.79 wrote it, mapped to
// a built-in catalogue and loaded into a translator; index 3 and indices outside 0 to 11 have no
// catalogue, which leaves the English source texts. Several tests share the rows of
// everyLanguage_data. Stored settings, installed translators and the working folder outlast a
// single test function, so the tests fill the store before reading it and put translators and
// folder back.
class TestStartup : public QObject
{
    Q_OBJECT

private:
    // An invalid QVariant leaves its key out of the store, which is how the rows express a missing
    // entry.
    void Store(const QVariant &language, const QVariant &appVersion)
    {
        QVariantMap values;
        if (language.isValid())
            values.insert(QStringLiteral("language"), language);
        if (appVersion.isValid())
            values.insert(QStringLiteral("appVersion"), appVersion);
        TestKit::ReplaceStoredSettings(values);
    }

private slots:
    void storeIsInsideTestHome()
    {
        auto store = SettingsStore::Open();
        // Store replaces the saved settings, so the file has to lie under the test's own home
        // before the other tests may rely on it.
        QVERIFY2(store->fileName().startsWith(TestKit::Home()), qPrintable(store->fileName()));
        QCOMPARE(store->format(), QSettings::NativeFormat);
        QCOMPARE(store->organizationName(), QStringLiteral("Vexlo"));
        QCOMPARE(store->applicationName(), QStringLiteral("VexloManager"));
    }

    void languageSetting_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QVariant>("appVersion");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("resource");

        const QVariant none;
        QTest::newRow("nothing stored: English") << none << none << 3 << QString();
        QTest::newRow("language without appVersion: English") << QVariant(2) << none << 3 << QString();
        // An index stored by 1.04.79 counts the languages in another order and is converted: 0
        // becomes 3, 1 becomes 4, 4 becomes 1, 8 becomes 9 and 9 becomes 0. The values 10 and -1
        // pass through as they are.
        QTest::newRow("1.04.79, 0 -> English") << QVariant(0) << QVariant("1.04.79") << 3 << QString();
        QTest::newRow("1.04.79, 1 -> French") << QVariant(1) << QVariant("1.04.79") << 4
                                              << ":/Lang/VexloManager_fr.qm";
        QTest::newRow("1.04.79, 4 -> Danish") << QVariant(4) << QVariant("1.04.79") << 1
                                              << ":/Lang/VexloManager_dk.qm";
        QTest::newRow("1.04.79, 8 -> Japanese") << QVariant(8) << QVariant("1.04.79") << 9
                                                << ":/Lang/VexloManager_jp.qm";
        QTest::newRow("1.04.79, 9 -> Chinese") << QVariant(9) << QVariant("1.04.79") << 0
                                               << ":/Lang/VexloManager_cn.qm";
        QTest::newRow("1.04.79, 10 unchanged") << QVariant(10) << QVariant("1.04.79") << 10
                                               << ":/Lang/VexloManager_es.qm";
        QTest::newRow("1.04.79, -1 unchanged") << QVariant(-1) << QVariant("1.04.79") << -1 << QString();
        // The stored text differs from 1.04.79 by a trailing space. That is enough for no
        // conversion to take place, so 9 stays Japanese instead of turning into 0.
        QTest::newRow("version compare is case-sensitive") << QVariant(9) << QVariant("1.04.79 ") << 9
                                                           << ":/Lang/VexloManager_jp.qm";
        QTest::newRow("1.26.14, 9 Japanese") << QVariant(9) << QVariant("1.26.14") << 9
                                             << ":/Lang/VexloManager_jp.qm";
        QTest::newRow("1.26.14, 11 Vietnamese") << QVariant(11) << QVariant("1.26.14") << 11
                                                << ":/Lang/VexloManager_vn.qm";
        QTest::newRow("1.26.14, 3 English") << QVariant(3) << QVariant("1.26.14") << 3 << QString();
        QTest::newRow("1.26.14, 12 out of range") << QVariant(12) << QVariant("1.26.14") << 12 << QString();
        // With version 1.26.14 stored, a missing language counts as 0, which is Chinese; a missing
        // version gives 3 instead.
        QTest::newRow("1.26.14, missing language is 0") << none << QVariant("1.26.14") << 0
                                                        << ":/Lang/VexloManager_cn.qm";
    }

    void languageSetting()
    {
        QFETCH(QVariant, language);
        QFETCH(QVariant, appVersion);
        QFETCH(int, expected);
        QFETCH(QString, resource);

        Store(language, appVersion);
        QCOMPARE(LoadLanguageSetting(), expected);
        QCOMPARE(LanguageResource(expected), resource);

        // Reading never writes the converted index back.
        auto store = SettingsStore::Open();
        // The index went in as a number and is expected back as text; an entry that was left out
        // must still be absent after the load.
        QCOMPARE(store->value(QStringLiteral("Settings/language")), language.isValid() ? QVariant(language.toString()) : QVariant());

        QTranslator translator;
        QCOMPARE(LoadTranslation(&translator, expected), !resource.isEmpty());
    }

    void everyTranslationIsBuiltIn()
    {
        for (int index = 0; index <= 11; ++index) {
            if (index == 3)
                continue;
            QTranslator translator;
            QVERIFY2(LoadTranslation(&translator, index), qPrintable(LanguageResource(index)));
        }
    }

    // Indices 0-12 as stored by this version: the built-in catalogue of the
    // language, or English without a translator.
    void everyLanguage_data()
    {
        // These rows also feed the two duration tests and the graph test, and a test fetches just
        // the columns it needs. The suffix names the file and isn't a language code throughout:
        // dk, jp and cn stand beside de and fr, hence the separate language column. AnyScript
        // means that the script isn't checked.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("script");

        const int any = QLocale::AnyScript;
        const struct {
            int index;
            const char *suffix;
            QLocale::Language language;
            int script;
        } rows[] = {
            {0, "cn", QLocale::Chinese, QLocale::TraditionalHanScript}, {1, "dk", QLocale::Danish, any},
            {2, "de", QLocale::German, any}, {3, nullptr, QLocale::AnyLanguage, any},
            {4, "fr", QLocale::French, any}, {5, "nl", QLocale::Dutch, any}, {6, "it", QLocale::Italian, any},
            {7, "pl", QLocale::Polish, any}, {8, "pt", QLocale::Portuguese, any},
            {9, "jp", QLocale::Japanese, any}, {10, "es", QLocale::Spanish, any},
            {11, "vn", QLocale::Vietnamese, any}, {12, nullptr, QLocale::AnyLanguage, any},
        };
        for (const auto &row : rows) {
            const QString resource = row.suffix ? QStringLiteral(":/Lang/VexloManager_%1.qm").arg(QLatin1String(row.suffix))
                                                : QString();
            QTest::addRow("%d %s", row.index, row.suffix ? row.suffix : "English")
                << row.index << resource << int(row.language) << row.script;
        }
    }

    // The recording-duration editor is reset by reading the language's zero
    // duration with the language's own format: the two translations agree.
    void zeroDurationReadsInItsFormat_data() { everyLanguage_data(); }

    void zeroDurationReadsInItsFormat()
    {
        QFETCH(int, index);
        QTranslator translator;
        // For 3 and 12 nothing is installed and translate hands back the English source text, so
        // those rows check the source pair itself.
        if (LoadTranslation(&translator, index))
            QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString zero = QCoreApplication::translate("MainWindow", "000d 00h00m00s");
        const QString format = QCoreApplication::translate("MainWindow", "zzz'd' hh'h'mm'm'ss's'");
        // In Qt's format zzz means milliseconds, so the three-digit day count is read into that
        // field, while the quoted letters must match as they are. Days of 000 therefore become 0
        // ms, and the comparison with QTime(0, 0) covers them too.
        const QDateTime read = QDateTime::fromString(zero, format);
        // A failing check returns from the function at once, so the translator is removed before
        // the first one.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(read.isValid(), qPrintable(zero + QStringLiteral(" / ") + format));
        QCOMPARE(read.time(), QTime(0, 0));
    }

    // Durations read the same in every place of one language: the editors'
    // zero, their format and the logger texts use the same unit letters.
    void oneDurationFormatPerLanguage_data() { everyLanguage_data(); }

    void oneDurationFormatPerLanguage()
    {
        QFETCH(int, index);
        QTranslator translator;
        if (LoadTranslation(&translator, index))
            QVERIFY(QCoreApplication::installTranslator(&translator));
        const QString editor = QCoreApplication::translate("MainWindow", "zzz'd' hh'h'mm'm'ss's'");
        const QString logger = QCoreApplication::translate("Cq4Lcd", "yyyy'd' hh'h'mm'm'ss's'");
        const QString zero = QCoreApplication::translate("MainWindow", "000d 00h00m00s");
        QCoreApplication::removeTranslator(&translator);
        // The day fields differ, zzz in the editor and yyyy in the logger, so 3 and 4 characters
        // are cut before comparing. In English both leave 'd' hh'h'mm'm'ss's'; without the quotes
        // and the hh, mm and ss fields that becomes "d hms", the same as 000d 00h00m00s without
        // its digits.
        QString units = editor.mid(3);
        QCOMPARE(logger.mid(4), units);
        units.remove(QLatin1Char('\''));
        units.remove(QRegularExpression(QStringLiteral("hh|mm|ss")));
        QString zeroUnits = zero;
        zeroUnits.remove(QRegularExpression(QStringLiteral("[0-9]")));
        QCOMPARE(zeroUnits, units);
    }

    // The graph's axis labels and curve names are given in the language.
    void graphTextsAreTranslated_data() { everyLanguage_data(); }

    void graphTextsAreTranslated()
    {
        QFETCH(int, index);
        QFETCH(QString, resource);
        if (resource.isEmpty())
            QSKIP("English");
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, index));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // Unchanged texts are gathered rather than checked one by one, so that a failure names all
        // of them.
        QStringList same;
        for (const char *text : {"Date & Time", "Temperature (°C)", "Humidity (%RH)", "Light (Lux)",
                                 "Internal Humidity (%RH)", "Internal Light (Lux)", "Ambient Temperature",
                                 "Ambient Temperature (°C)", "External Temperature", "External Temperature (°C)"}) {
            const QString shown = QCoreApplication::translate("CPlot", text);
            if (shown == QString::fromUtf8(text))
                same << shown;
            // The graph turns the Celsius labels into Fahrenheit ones by their end.
            if (QByteArray(text).endsWith("C)"))
                QVERIFY2(shown.endsWith(QStringLiteral("C)")), qPrintable(shown));
        }
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(same.isEmpty(), qPrintable(same.join(QStringLiteral(", "))));
    }

    void everyLanguage()
    {
        QFETCH(int, index);
        QFETCH(QString, resource);
        QFETCH(int, language);
        QFETCH(int, script);

        Store(index, QStringLiteral("1.26.14"));
        QCOMPARE(LoadLanguageSetting(), index);
        QCOMPARE(LanguageResource(index), resource);
        QTranslator translator;
        QCOMPARE(LoadTranslation(&translator, index), !resource.isEmpty());
        if (resource.isEmpty()) {
            QVERIFY(translator.isEmpty());
            return;
        }
        const TestKit::Catalogue catalogue = TestKit::ReadCatalogue(resource);
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.path + QStringLiteral(": ") + catalogue.error));
        // Skipping here leaves the language and script checks undone for a catalogue that still
        // has unfinished texts.
        if (catalogue.Unfinished() > 0)
            QSKIP(qPrintable(catalogue.UnfinishedNote()));
        QVERIFY(!translator.isEmpty());
        // The language is the one recorded in the catalogue, so a file built under the wrong name
        // is caught even though it loads.
        const QLocale locale(translator.language());
        QCOMPARE(int(locale.language()), language);
        if (script != QLocale::AnyScript)
            QCOMPARE(int(locale.script()), script);
    }

    // Through the installed translator, every context of a catalogue shows
    // translated text: one text per context whose texts are not all kept as
    // written comes out as its translation.
    void aTextPerContextTranslated_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index <= 11; ++index) {
            if (!LanguageResource(index).isEmpty())
                QTest::addRow("%s", qPrintable(LanguageResource(index))) << index;
        }
    }

    void aTextPerContextTranslated()
    {
        QFETCH(int, index);
        const TestKit::Catalogue catalogue = TestKit::ReadCatalogue(LanguageResource(index));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.path + QStringLiteral(": ") + catalogue.error));
        if (catalogue.Unfinished() > 0)
            QSKIP(qPrintable(catalogue.UnfinishedNote()));
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, index));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The guard also runs when a QVERIFY2 in the loop returns early, so the translator doesn't
        // stay installed for the next row.
        const auto remove = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });

        QStringList contexts;
        for (const TestKit::CatalogueText &text : catalogue.texts) {
            // The first suitable text speaks for its context. Plural forms are passed over, and so
            // are texts whose translation equals the source, since for them a missing translation
            // would look the same as a found one.
            if (contexts.contains(text.context) || text.numerus || text.translation == text.source)
                continue;
            contexts << text.context;
            const QString shown = TestKit::Translate(text);
            QVERIFY2(shown == text.translation,
                     qPrintable(QStringLiteral("%1 \"%2\" shows \"%3\"").arg(text.context, text.source, shown)));
        }
        // Without this a catalogue with no usable text would pass with nothing compared.
        QVERIFY(!contexts.isEmpty());
    }

    // A catalogue that is missing or damaged leaves the interface in English,
    // without a word to the user.
    void damagedCatalogueGivesEnglish_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("refused");  // else it may load, but translates nothing
        QFile builtIn(LanguageResource(2));
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        const QByteArray good = builtIn.readAll();
        QVERIFY(good.size() > 40);
        // This row and the next both have no bytes; the second column tells a file that doesn't
        // exist from one that is empty.
        QTest::newRow("missing") << QByteArray() << false << true;
        QTest::newRow("no bytes") << QByteArray() << true << true;
        QTest::newRow("not a catalogue") << QByteArray("<TS language=\"de\"/>") << true << true;
        QTest::newRow("header only") << good.left(40) << true << false;
        QTest::newRow("cut in half") << good.left(good.size() / 2) << true << false;
    }

    void damagedCatalogueGivesEnglish()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, written);
        QFETCH(bool, refused);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("VexloManager_de.qm"));
        if (written) {
            // The file closes at the end of this block, so its bytes are written out before
            // LoadTranslationFile opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), qint64(bytes.size()));
        }
        // Earlier prompts are dropped so that the empty list at the end speaks for this load
        // alone.
        TestKit::Prompts().Clear();
        QTranslator translator;
        const bool loaded = LoadTranslationFile(&translator, path);
        if (refused)
            QVERIFY(!loaded && translator.isEmpty());
        const TestKit::Catalogue catalogue = TestKit::ReadCatalogue(LanguageResource(2));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        // The texts come from the intact German catalogue and are looked up in the damaged
        // translator alone. An empty answer is what makes Qt fall back to the English source, so
        // this must hold for refused files and for those that load in part.
        for (const TestKit::CatalogueText &text : catalogue.texts)
            QCOMPARE(TestKit::Translate(text, &translator), QString());
        QVERIFY(TestKit::Prompts().calls.isEmpty());
    }

    void germanDurationFormat()
    {
        // German durations keep the letters d, h, m and s everywhere ("M" would
        // read as months).
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, 2));
        // The translation equals its source, so the translator is asked directly: a missing entry
        // would give an empty string here, while QCoreApplication::translate would return the
        // source and hide the gap.
        QCOMPARE(translator.translate("MainWindow", "zzz'd' hh'h'mm'm'ss's'"), QStringLiteral("zzz'd' hh'h'mm'm'ss's'"));
    }

    void startupArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{"VexloManager"} << QString();
        QTest::newRow("one") << QStringList{"VexloManager", "/tmp/a.vxl"} << "/tmp/a.vxl";
        QTest::newRow("two: only the first") << QStringList{"VexloManager", "/tmp/a.vxl", "/tmp/b.vxl"}
                                             << "/tmp/a.vxl";
        QTest::newRow("non-ASCII") << QStringList{"VexloManager", QString::fromUtf8("/tmp/Kühlung.vxl")}
                                   << QString::fromUtf8("/tmp/Kühlung.vxl");
        QTest::newRow("empty first") << QStringList{"VexloManager", ""} << QString();
    }

    void startupArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const QString file = StartupArgument(arguments);
        QCOMPARE(file, expected);
        // An empty argument is expected to give a null string, the same as no argument. QCOMPARE
        // takes null and empty strings as equal, so only this line tells them apart.
        QCOMPARE(file.isNull(), expected.isNull());
    }

    // Started from a folder that holds plugin folders, the program searches its
    // own folder, never the working one.
    void pluginsComeFromTheProgramsFolder()
    {
        QTemporaryDir started;
        // Qt looks for platform plugins in a platforms folder below each library path. The nesting
        // gives a relative "platforms" path something to find, as well as the working folder
        // itself.
        QVERIFY(QDir(started.path()).mkpath(QStringLiteral("platforms/platforms")));
        QVERIFY(QDir(started.path()).mkpath(QStringLiteral("styles")));
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started.path()));
        AddProgramLibraryPaths();
        const QStringList paths = QCoreApplication::libraryPaths();
        // The working folder goes back before the checks, which may return early; the temporary
        // folder is deleted when the function ends.
        QVERIFY(QDir::setCurrent(working));
        // Canonical paths resolve links, so a path that reaches the folder by another name is
        // still recognised.
        const QString crafted = QDir(started.path()).canonicalPath();
        for (const QString &path : paths)
            QVERIFY2(!QDir(path).canonicalPath().startsWith(crafted), qPrintable(path));
        QVERIFY(paths.contains(QDir(QCoreApplication::applicationDirPath()).canonicalPath()));
    }
};

VEXLO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
