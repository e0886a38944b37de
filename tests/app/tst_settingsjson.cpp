// The settings JSON file: typed values, no secrets, round trip, bad files.
#include "kit/testmain.h"

#include "kit/blockedfolder.h"

#include "settingsfixture.h"

#include "app/cfile.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class TestSettingsJson : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { SettingsStore::Open()->clear(); }

    void exportReadByPythonWithTypes()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        Clock::SetNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890)));
        const auto resetClock = qScopeGuard([] { Clock::Reset(); });
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        s.calCertFtpPass = QStringLiteral("ftp-secret");
        s.templateButtonPass = QStringLiteral("scrambled-admin");
        const QString path = m_dir.filePath(QStringLiteral("settings.json"));
        QVERIFY(file.ExportSettingsToJson(&s, path));
        Clock::Reset();

        const QString script = QStringLiteral("\n"
            "import json, sys\n"
            "d = json.load(open(sys.argv[1], encoding=\"utf-8\"))\n"
            "s = d[\"settings\"]\n"
            "def t(k):\n"
            "    v = s[k]\n"
            "    return \"null\" if v is None else type(v).__name__\n"
            "out = [d[\"format\"], d[\"appName\"], d[\"appVersion\"], d[\"exportedAt\"]]\n"
            "for k in [\"Settings/appVersion\", \"Settings/HomePath\", \"Settings/language\", \"Settings/modeCelsius\",\n"
            "          \"Settings/mktActivationEvergy\", \"Settings/curveColor\", \"Settings/prodStatus\",\n"
            "          \"Settings/profilesCount\", \"Settings/profileColor0\", \"Settings/templateButtonEnable3\",\n"
            "          \"Settings/plotLegendPosition\", \"Settings/dataStatus\", \"Settings/calRepPolyAuto\"]:\n"
            "    out.append(k + \"=\" + t(k) + \":\" + json.dumps(s[k], ensure_ascii=False))\n"
            "out.append(\"secret\" if any((\"Pass\" in k) or (\"cryptKey\" in k) for k in s) else \"no-secret\")\n"
            "print(\"\\n\".join(out))\n"
            "");
        QProcess process;
        process.start(python, {QStringLiteral("-c"), script, path});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('\n');
        const QStringList expected{
            "VexloSettings", "VexloManager", "1.26.14", "2026-03-04T05:06:07",
            "Settings/appVersion=str:\"1.26.14\"",
            "Settings/HomePath=str:\"" + s.HomePath + "\"",
            "Settings/language=int:5",
            "Settings/modeCelsius=bool:true",
            "Settings/mktActivationEvergy=float:" + QString::number(s.mktActivationEvergy),
            "Settings/curveColor=int:" + QString::number(s.curveColor.rgb()),
            "Settings/prodStatus=int:" + QString::number(s.prodStatus),
            "Settings/profilesCount=int:2",
            "Settings/profileColor0=int:" + QString::number(QColor(10, 20, 30).rgb()),
            "Settings/templateButtonEnable3=int:1",
            "Settings/plotLegendPosition=null:null",
            "Settings/dataStatus=int:335",
            "Settings/calRepPolyAuto=bool:true",
            "no-secret"};
        QCOMPARE(lines, expected);
        // The temporary store is left empty.
        QSettings temp(QSettings::NativeFormat, QSettings::UserScope, "VexloTemp", "SettingsExport");
        QVERIFY(temp.allKeys().isEmpty());
    }

    void exportThenImportGivesTheRecordBack()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        s.calCertFtpPass = QStringLiteral("exported machine");
        const QString path = m_dir.filePath(QStringLiteral("roundtrip.json"));
        QVERIFY(file.ExportSettingsToJson(&s, path));

        settingStruct target;
        target.calCertFtpPass = QStringLiteral("this machine");
        target.templateButtonPass = QStringLiteral("this lock");
        target.filePathUACreated = QStringLiteral("/this/folder");
        QVERIFY(file.ImportSettingsFromJson(&target, path));
        settingStruct expected = s;
        expected.calCertFtpPass = QStringLiteral("this machine");
        expected.templateButtonPass = QStringLiteral("this lock");
        expected.filePathUACreated = QStringLiteral("/this/folder");
        // The legend rectangle has no JSON form and comes back empty.
        expected.plotLegendPosition = QRectF();
        QCOMPARE(SettingsFixture::Differences(expected, target), QStringList{});
        QCOMPARE(target.plotLegendPosition, QRectF());
        QCOMPARE(target.plotLegendPositionCurrent, QRectF());

        // The import is saved to the program's store.
        settingStruct reloaded;
        file.LoadSetting(&reloaded);
        QCOMPARE(reloaded.HomePath, s.HomePath);
        QCOMPARE(reloaded.calCertFtpPass, QStringLiteral("this machine"));
        QSettings temp(QSettings::NativeFormat, QSettings::UserScope, "VexloTemp", "SettingsImport");
        QVERIFY(temp.allKeys().isEmpty());
    }

    void importIgnoresSecretsInTheFile()
    {
        CFile file(nullptr);
        const QString path = WriteFile(QStringLiteral("secret.json"), "{\"settings\": {\n"
            "            \"Settings/appVersion\": \"1.26.14\", \"Settings/flagForceModeUA4Dalvier\": 0,\n"
            "            \"Settings/modeTemplateEnable\": 1, \"Settings/templateButtonPass\": \"attacker\",\n"
            "            \"Settings/calCertFtpPass\": \"x\", \"Settings/cryptKey\": \"0x1\", \"Settings/language\": 7,\n"
            "            \"Settings/filePathUACreated\": \"/elsewhere\"}}");
        settingStruct s;
        s.templateButtonPass = QStringLiteral("mine");
        s.filePathUACreated = QStringLiteral("/my/users");
        QVERIFY(file.ImportSettingsFromJson(&s, path));
        QCOMPARE(s.language, 7);
        QCOMPARE(s.modeTemplateEnable, 1);
        QCOMPARE(s.templateButtonPass, QStringLiteral("mine"));
        QVERIFY(s.calCertFtpPass.isEmpty());
        QCOMPARE(s.cryptKey, Q_UINT64_C(0x5e17c03b9d6f2a41));
        QCOMPARE(s.filePathUACreated, QStringLiteral("/my/users"));
    }

    // The store takes a key however its slashes are written: a secret is kept
    // out in every spelling the store reads as its own.
    void importIgnoresSecretsInAnySpelling_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("leading slash") << "/Settings/filePathUACreated";
        QTest::newRow("double slash") << "Settings//filePathUACreated";
        QTest::newRow("trailing slash") << "Settings/filePathUACreated/";
        QTest::newRow("backslash") << "Settings\\\\filePathUACreated";
        QTest::newRow("lock password") << "//Settings/templateButtonPass";
    }
    void importIgnoresSecretsInAnySpelling()
    {
        QFETCH(QString, key);
        CFile file(nullptr);
        const QString path = WriteFile(QStringLiteral("spelling.json"),
                                       "{\"settings\": {\"Settings/appVersion\": \"1.26.14\", "
                                       "\"Settings/flagForceModeUA4Dalvier\": 0, \"Settings/language\": 7, \""
                                           + key.toUtf8() + "\": \"/elsewhere\"}}");
        settingStruct s;
        s.templateButtonPass = QStringLiteral("mine");
        s.filePathUACreated = QStringLiteral("/my/users");
        QVERIFY(file.ImportSettingsFromJson(&s, path));
        QCOMPARE(s.language, 7);
        QCOMPARE(s.filePathUACreated, QStringLiteral("/my/users"));
        QCOMPARE(s.templateButtonPass, QStringLiteral("mine"));
        settingStruct reloaded;
        file.LoadSetting(&reloaded);
        QCOMPARE(reloaded.filePathUACreated, QStringLiteral("/my/users"));
        QCOMPARE(reloaded.templateButtonPass, QStringLiteral("mine"));
    }

    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty settings") << QByteArray("{\"settings\": {}}");
        QTest::newRow("settings is an array") << QByteArray("{\"settings\": [1, 2]}");
        QTest::newRow("top level array") << QByteArray("[{\"settings\": {\"Settings/language\": 1}}]");
        QTest::newRow("no settings") << QByteArray("{\"format\": \"VexloSettings\"}");
        QTest::newRow("truncated") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.2");
        QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9);
    }

    void badFilesChangeNothing()
    {
        QFETCH(QByteArray, json);
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        const settingStruct before = s;
        QVERIFY(!file.ImportSettingsFromJson(&s, WriteFile(QStringLiteral("bad.json"), json)));
        QVERIFY(!file.LastError().isEmpty());
        QCOMPARE(SettingsFixture::Differences(before, s), QStringList{});
        QVERIFY(SettingsStore::Open()->allKeys().isEmpty());
    }

    void importIntoAStoreThatCannotBeWritten()
    {
        CFile file(nullptr);
        const QString path = WriteFile(QStringLiteral("good.json"), "{\"settings\": {\n"
            "            \"Settings/appVersion\": \"1.26.14\", \"Settings/flagForceModeUA4Dalvier\": 0,\n"
            "            \"Settings/language\": 7, \"Settings/HomePath\": \"/imported\"}}");
        settingStruct s = SettingsFixture::Filled();
        const settingStruct before = s;
        bool imported = true;
        {
            // The store's folder is taken by a file: nothing can be written there.
            const BlockedFolder blocked(QFileInfo(SettingsStore::Open()->fileName()).absolutePath());
            QVERIFY(blocked.Holds());
            imported = file.ImportSettingsFromJson(&s, path);
        }
        QVERIFY(!imported);
        QVERIFY(file.LastError().contains(SettingsStore::Open()->fileName()));
        QCOMPARE(SettingsFixture::Differences(before, s), QStringList{});
        // Once the store can be written again, the same file is taken.
        QVERIFY(file.ImportSettingsFromJson(&s, path));
        QCOMPARE(s.language, 7);
        QCOMPARE(s.HomePath, QStringLiteral("/imported"));
    }

    void importRules()
    {
        CFile file(nullptr);
        // No appVersion: a success that changes nothing but appVersion and the UA folder rule.
        settingStruct s = SettingsFixture::Filled();
        s.modeUAEnable = 0;
        s.modeRemoteFilePathUA = 1;
        QVERIFY(file.ImportSettingsFromJson(&s, WriteFile(QStringLiteral("nover.json"),
                                                          "{\"settings\": {\"Settings/language\": 1, \"Other/x\": 2}}")));
        QCOMPARE(s.language, 5);
        QCOMPARE(s.modeRemoteFilePathUA, 0);
        QCOMPARE(s.appVersion, QStringLiteral("1.26.14"));

        // Fractional and whole numbers, booleans as numbers, a negative colour.
        settingStruct t;
        QVERIFY(file.ImportSettingsFromJson(&t, WriteFile(QStringLiteral("types.json"), "{\"settings\": {\n"
            "            \"Settings/appVersion\": \"1.26.14\", \"Settings/flagForceModeUA4Dalvier\": 0,\n"
            "            \"Settings/mktActivationEvergy\": 90.5, \"Settings/calRepStability\": 2,\n"
            "            \"Settings/modeCelsius\": 1, \"Settings/curveColor\": -16776961,\n"
            "            \"Settings/plotLegendPosition\": null}}")));
        QCOMPARE(t.mktActivationEvergy, 90.5);
        QCOMPARE(t.calRepStability, 2.0);
        QCOMPARE(t.modeCelsius, true);
        QCOMPARE(t.curveColor, QColor(0, 0, 255));
        QCOMPARE(t.plotLegendPosition, QRectF());
    }

    void importOfAnAbsurdProfileCountIsBounded()
    {
        CFile file(nullptr);
        settingStruct s;
        QVERIFY(file.ImportSettingsFromJson(&s, WriteFile(QStringLiteral("count.json"), "{\"settings\": {\n"
            "            \"Settings/appVersion\": \"1.26.14\", \"Settings/flagForceModeUA4Dalvier\": 0,\n"
            "            \"Settings/profilesCount\": 2000000000, \"Settings/profileName0\": \"Frozen\"}}")));
        QVERIFY(s.profiles.size() <= 1000);
        QCOMPARE(s.profiles.value(0).name, QStringLiteral("Frozen"));
    }

    void exportFailures()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(!file.ExportSettingsToJson(nullptr, m_dir.filePath(QStringLiteral("x.json"))));
        QVERIFY(!file.ExportSettingsToJson(&s, QString()));
        QVERIFY(!file.ImportSettingsFromJson(&s, QString()));
        QVERIFY(!file.ImportSettingsFromJson(&s, m_dir.filePath(QStringLiteral("missing.json"))));

        // A write that cannot happen leaves the previous file as it was.
        const QString previous = WriteFile(QStringLiteral("prev.json"), "previous");
        QVERIFY(!file.ExportSettingsToJson(&s, previous + QStringLiteral("/inside.json")));
        QVERIFY(!file.ExportSettingsToJson(&s, m_dir.path()));
        QCOMPARE(ReadFile(previous), QByteArray("previous"));
        QVERIFY(file.ExportSettingsToJson(&s, previous));
        QVERIFY(QJsonDocument::fromJson(ReadFile(previous)).isObject());
    }
};

VEXLO_TEST_MAIN(TestSettingsJson)
#include "tst_settingsjson.moc"
