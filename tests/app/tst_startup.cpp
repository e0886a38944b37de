// Start-up: language index from the settings store, translations, argument.
#include "kit/testmain.h"

#include "app/startup.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

class TestStartup : public QObject
{
    Q_OBJECT

private:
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
        QTest::newRow("version compare is case-sensitive") << QVariant(9) << QVariant("1.04.79 ") << 9
                                                           << ":/Lang/VexloManager_jp.qm";
        QTest::newRow("1.26.14, 9 Japanese") << QVariant(9) << QVariant("1.26.14") << 9
                                             << ":/Lang/VexloManager_jp.qm";
        QTest::newRow("1.26.14, 11 Vietnamese") << QVariant(11) << QVariant("1.26.14") << 11
                                                << ":/Lang/VexloManager_vn.qm";
        QTest::newRow("1.26.14, 3 English") << QVariant(3) << QVariant("1.26.14") << 3 << QString();
        QTest::newRow("1.26.14, 12 out of range") << QVariant(12) << QVariant("1.26.14") << 12 << QString();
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

    void germanDurationFormat()
    {
        // The recording-duration editor's format names days, hours and minutes
        // in the interface language.
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, 2));
        QCOMPARE(translator.translate("MainWindow", "zzz'd' hh'h'mm'm'ss's'"), QStringLiteral("zzz'T' hh'S'mm'M'ss's'"));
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
        QCOMPARE(file.isNull(), expected.isNull());
    }

    // Started from a folder that holds plugin folders, the program searches its
    // own folder, never the working one.
    void pluginsComeFromTheProgramsFolder()
    {
        QTemporaryDir started;
        QVERIFY(QDir(started.path()).mkpath(QStringLiteral("platforms/platforms")));
        QVERIFY(QDir(started.path()).mkpath(QStringLiteral("styles")));
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started.path()));
        AddProgramLibraryPaths();
        const QStringList paths = QCoreApplication::libraryPaths();
        QVERIFY(QDir::setCurrent(working));
        const QString crafted = QDir(started.path()).canonicalPath();
        for (const QString &path : paths)
            QVERIFY2(!QDir(path).canonicalPath().startsWith(crafted), qPrintable(path));
        QVERIFY(paths.contains(QDir(QCoreApplication::applicationDirPath()).canonicalPath()));
    }
};

VEXLO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
