// The settings JSON file: typed values, no secrets, round trip, bad files.
#include "kit/testmain.h"

#include "kit/blockedfolder.h"

#include "settingsfixture.h"

#include "app/cfile.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "shared/profileid.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Exercises CFile's export and import of the settings record as JSON, with real files in a
// temporary folder and the program's own settings store. A test usually fills a record from
// SettingsFixture, feeds an import a file or raw bytes, then compares the record with an expected
// copy. Loading the store into a second record stands for a restart, so a value has to be right in
// memory and on disk. The store is shared by the tests and is emptied before each one; refused
// imports must leave both record and store as they were.
class TestSettingsJson : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and goes with the test object. Files of earlier tests stay
    // in it, so a name used again, such as bad.json for each bad row, is overwritten.
    QTemporaryDir m_dir;

    // Returns the full path of the new file. The local QFile closes on return, so the bytes are
    // flushed before the caller hands the path to an import. A failure ends the program through
    // qFatal, because QVERIFY returns without a value and cannot be used in a function that
    // returns a QString.
    QString WriteFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // A file that cannot be opened reads as empty. The callers look for known text or a JSON
    // object, so a missing file still fails their checks.
    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // QtTest runs this before every test function and every data row. Tests that demand an empty
    // store after a refused import depend on it.
    void init() { SettingsStore::Open()->clear(); }

    // Python's JSON reader tells true from 1 and 90.5 from 90, so the types are checked as another
    // program would see them, without Qt's own conversions hiding a number written as text.
    void exportReadByPythonWithTypes()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // The clock is fixed with 890 milliseconds, while the expected stamp ends at 05:06:07: the
        // export drops the fraction and does not round it up.
        Clock::SetNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890)));
        // A failed QVERIFY returns from the test at once; the guard then still gives the clock
        // back, so later tests do not run at the fixed time.
        const auto resetClock = qScopeGuard([] { Clock::Reset(); });
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // Both passwords get a value, so their absence from the file cannot come from their being
        // empty.
        s.calCertFtpPass = QStringLiteral("ftp-secret");
        s.templateButtonPass = QStringLiteral("scrambled-admin");
        const QString path = m_dir.filePath(QStringLiteral("settings.json"));
        QVERIFY(file.ExportSettingsToJson(&s, path));
        Clock::Reset();

        // Prints the four header fields, then one line per key as name=type:value, then a verdict
        // on whether any key name contains Pass or cryptKey. With -c, sys.argv[0] is "-c" itself,
        // so the path is argv[1]. ensure_ascii=False leaves letters outside ASCII as they are, to
        // match the UTF-8 decoding on this side.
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
        // print() ends its output with a line break; without trimmed() the split would give one
        // empty entry too many.
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('\n');
        // Colours are expected as unsigned whole numbers: QColor(10, 20, 30).rgb() is 0xFF0A141E,
        // which reads 4278850590. The legend rectangle is expected as null under its key, not left
        // out. QString::number gives at most six significant digits, so the activation energy in
        // the fixture must fit in them.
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

        // The target gets its own passwords and user folder, different from the exported ones, so
        // the comparison can tell which side won for each field.
        settingStruct target;
        target.calCertFtpPass = QStringLiteral("this machine");
        target.templateButtonPass = QStringLiteral("this lock");
        target.filePathUACreated = QStringLiteral("/this/folder");
        QVERIFY(file.ImportSettingsFromJson(&target, path));
        // Expected is the exported record with the fields that belong to this computer put back.
        // Whatever else differs shows up by name in the list of differences.
        settingStruct expected = s;
        expected.calCertFtpPass = QStringLiteral("this machine");
        expected.templateButtonPass = QStringLiteral("this lock");
        expected.filePathUACreated = QStringLiteral("/this/folder");
        // The legend rectangle has no JSON form: the one of this computer stays.
        expected.plotLegendPosition = settingStruct().plotLegendPosition;
        QCOMPARE(SettingsFixture::Differences(expected, target), QStringList{});
        QCOMPARE(target.plotLegendPosition, settingStruct().plotLegendPosition);
        QCOMPARE(target.plotLegendPositionCurrent, settingStruct().plotLegendPosition);
        // A full export leaves nothing of this computer's to name.
        QCOMPARE(file.ImportNote(), QString());

        // The import is saved to the program's store.
        settingStruct reloaded;
        // Reads into a new record, so nothing can carry over from target: what is found here came
        // from the store, this computer's password included.
        file.LoadSetting(&reloaded);
        QCOMPARE(reloaded.HomePath, s.HomePath);
        QCOMPARE(reloaded.calCertFtpPass, QStringLiteral("this machine"));
        QSettings temp(QSettings::NativeFormat, QSettings::UserScope, "VexloTemp", "SettingsImport");
        QVERIFY(temp.allKeys().isEmpty());
    }

    // The file mixes ordinary keys with ones that must not be taken. Language 7 and the template
    // mode do arrive, which proves that the import ran and passed over the secret keys one by one
    // instead of refusing the file.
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
        // The file offers 0x1 under this key; the record must still hold its own constant.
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
        // Two rounds of escaping: the C++ literal holds two backslashes, which JSON reads as one,
        // so the key that arrives is Settings\filePathUACreated.
        QTest::newRow("backslash") << "Settings\\\\filePathUACreated";
        QTest::newRow("lock password") << "//Settings/templateButtonPass";
    }
    // The odd spelling sits beside a valid language, so the import has to succeed while dropping
    // just that key.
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
        // The store is checked apart from the record: a spelling could miss the record's field and
        // still be written under the key the store reads at the next start.
        settingStruct reloaded;
        file.LoadSetting(&reloaded);
        QCOMPARE(reloaded.filePathUACreated, QStringLiteral("/my/users"));
        QCOMPARE(reloaded.templateButtonPass, QStringLiteral("mine"));
    }

    // Each row has to be refused as a whole. The rows cover text that is no JSON, JSON of the
    // wrong shape, a version that is missing or unusable, profile counts past the limit, and files
    // with no usable value.
    void badFilesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("empty settings") << QByteArray("{\"settings\": {}}");
        QTest::newRow("settings is an array") << QByteArray("{\"settings\": [1, 2]}");
        QTest::newRow("top level array") << QByteArray("[{\"settings\": {\"Settings/language\": 1}}]");
        QTest::newRow("no settings") << QByteArray("{\"format\": \"VexloSettings\"}");
        QTest::newRow("truncated") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.2");
        // The length is given because the text starts with a zero byte, where a plain conversion
        // would stop and leave an empty array. It counts two control bytes and the seven letters
        // of "garbage".
        QTest::newRow("not json") << QByteArray("\x00\x01garbage", 9);
        // The store's reader takes nothing without a version.
        QTest::newRow("no appVersion") << QByteArray("{\"settings\": {\"Settings/language\": 1, \"Other/x\": 2}}");
        QTest::newRow("empty appVersion") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"\", "
                                                        "\"Settings/language\": 1}}");
        QTest::newRow("appVersion a number") << QByteArray("{\"settings\": {\"Settings/appVersion\": 12}}");
        // More profiles than a load reads back would be lost at the next start.
        QTest::newRow("1500 profiles") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.26.14\", "
                                                     "\"Settings/profilesCount\": 1500}}");
        // The count is judged by its value, whether it is written as a number or as text;
        // otherwise quotes would let 1500 through.
        QTest::newRow("1500 profiles as text") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.26.14\", "
                                                             "\"Settings/profilesCount\": \"1500\"}}");
        // 2000000000 is below 2147483647 and so fits a 32-bit int: a failed conversion will not
        // catch it, the limit has to.
        QTest::newRow("absurd profile count") << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.26.14\", "
                                                            "\"Settings/profilesCount\": 2000000000}}");
        QTest::newRow("deep nesting") << QByteArray(5000, '[');
        // The version is good, but one key is unknown, the language is no number and the last key
        // is in another group. With nothing left to take, the import fails instead of reporting
        // success for no change.
        QTest::newRow("nothing but the version")
            << QByteArray("{\"settings\": {\"Settings/appVersion\": \"1.26.14\", \"Settings/noSuchKey\": 1, "
                          "\"Settings/language\": \"seven\", \"Other/x\": 2}}");
    }

    // The record starts filled, so a reset to defaults would show as a difference. The store
    // starts empty from init(), so a single key found there, even the version, means that
    // something was stored before the file was refused.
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
        // Starts as true, so the check below passes only if the import itself reported failure.
        bool imported = true;
        {
            // The store's folder is taken by a file: nothing can be written there.
            const BlockedFolder blocked(QFileInfo(SettingsStore::Open()->fileName()).absolutePath());
            QVERIFY(blocked.Holds());
            imported = file.ImportSettingsFromJson(&s, path);
        }
        QVERIFY(!imported);
        // The message must name the store's file, since the JSON file is good and the store is
        // what could not be written.
        QVERIFY(file.LastError().contains(SettingsStore::Open()->fileName()));
        // Valid values were read from the file, yet the record has to match its earlier copy:
        // record and store change together or not at all.
        QCOMPARE(SettingsFixture::Differences(before, s), QStringList{});
        // Once the store can be written again, the same file is taken.
        QVERIFY(file.ImportSettingsFromJson(&s, path));
        QCOMPARE(s.language, 7);
        QCOMPARE(s.HomePath, QStringLiteral("/imported"));
    }

    void importRules()
    {
        CFile file(nullptr);
        // No appVersion: refused, and the reason says so.
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(!file.ImportSettingsFromJson(&s, WriteFile(QStringLiteral("nover.json"),
                                                           "{\"settings\": {\"Settings/language\": 1}}")));
        QVERIFY(file.LastError().contains(QLatin1String("appVersion")));
        QCOMPARE(s.language, 5);

        // Fractional and whole numbers, booleans as numbers, a negative colour.
        settingStruct t;
        // Values may come in a neighbouring form: the whole number 2 for a fractional field, 1 for
        // true, and a colour as a signed number. -16776961 is 0xFF0000FF in 32 bits, which is
        // opaque blue. Null for the legend rectangle leaves the default.
        QVERIFY(file.ImportSettingsFromJson(&t, WriteFile(QStringLiteral("types.json"), "{\"settings\": {\n"
            "            \"Settings/appVersion\": \"1.26.14\", \"Settings/flagForceModeUA4Dalvier\": 0,\n"
            "            \"Settings/mktActivationEvergy\": 90.5, \"Settings/calRepStability\": 2,\n"
            "            \"Settings/modeCelsius\": 1, \"Settings/curveColor\": -16776961,\n"
            "            \"Settings/plotLegendPosition\": null}}")));
        QCOMPARE(t.mktActivationEvergy, 90.5);
        QCOMPARE(t.calRepStability, 2.0);
        QCOMPARE(t.modeCelsius, true);
        QCOMPARE(t.curveColor, QColor(0, 0, 255));
        QCOMPARE(t.plotLegendPosition, settingStruct().plotLegendPosition);
    }

    // What a file does not carry, or carries in a form its key cannot hold,
    // keeps the value of this computer, in the record, in the store and after
    // a restart; the import names what it kept.
    void importKeepsWhatTheFileDoesNotCarry_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("noted");
        // Every row begins with these keys. Language 7 and Celsius off both differ from the filled
        // fixture, so one expected record serves all rows and shows that the good keys were taken.
        const QByteArray head = "\"Settings/appVersion\": \"1.26.14\", \"Settings/language\": 7, "
                                "\"Settings/modeCelsius\": false";
        QTest::newRow("missing keys") << head << QStringList{QStringLiteral("HomePath"), QStringLiteral("timeZone")};
        // The expected names include their group. HomePath is missing from this file as well, so a
        // search for the bare word could be met by that and would not prove that Other/HomePath
        // was named.
        QTest::newRow("extra keys")
            << head + ", \"Settings/noSuchKey\": 1, \"Other/HomePath\": \"/x\", \"Settings/profileName5000\": \"P\", "
                      "\"Settings/templateButtonText30\": \"B\""
            << QStringList{QStringLiteral("Settings/noSuchKey"), QStringLiteral("Other/HomePath"),
                           QStringLiteral("Settings/profileName5000"), QStringLiteral("Settings/templateButtonText30")};
        // Each value is valid JSON but does not fit its key. 1e40 is beyond even a float, whose
        // largest value is about 3.4e38, and 0.5 must not be cut to 0 for modeUAEnable.
        QTest::newRow("wrong types")
            << head + ", \"Settings/HomePath\": [\"/a\"], \"Settings/GMT\": \"east\", \"Settings/curveColor\": {}, "
                      "\"Settings/showTitle\": \"maybe\", \"Settings/mktActivationEvergy\": null, "
                      "\"Settings/textSize\": 1e40, \"Settings/modeUAEnable\": 0.5, \"Settings/timeZone\": true"
            << QStringList{QStringLiteral("HomePath"), QStringLiteral("GMT"), QStringLiteral("curveColor"),
                           QStringLiteral("showTitle"), QStringLiteral("mktActivationEvergy"),
                           QStringLiteral("textSize"), QStringLiteral("modeUAEnable"), QStringLiteral("timeZone")};
        // Unlike the bad rows, this text is well formed: 200001 numbers in a closed array, then
        // 200 balanced brackets. The parse succeeds, so just the two keys are passed over and the
        // rest is taken. The last "1" is added after the loop to avoid a trailing comma.
        QByteArray huge = head + ", \"Settings/prodPath\": [";
        for (int i = 0; i < 200000; ++i)
            huge += "1,";
        huge += "1], \"Settings/CalHomePath\": ";
        huge += QByteArray(200, '[') + QByteArray(200, ']');
        QTest::newRow("huge array and deep nesting") << huge
                                                     << QStringList{QStringLiteral("prodPath"), QStringLiteral("CalHomePath")};
        // Without a count the profile name has nothing to belong to, and the fixture's own
        // profiles must stay.
        QTest::newRow("profiles without a count")
            << head + ", \"Settings/profileName0\": \"Intruder\"" << QStringList{QStringLiteral("HomePath")};
        // A count that is no count of profiles takes none of the file's: the
        // list here stays whole.
        for (const char *count : {"\"many\"", "-3", "2.5", "null", "[2]"})
            QTest::addRow("profiles with the count %s", count)
                << head + ", \"Settings/profilesCount\": " + count + ", \"Settings/profileName0\": \"Intruder\""
                << QStringList{QStringLiteral("profilesCount")};
    }

    // Runs one partly usable file against a filled record and a filled store. Success is required
    // in every row: a key that cannot be used is kept and named in the note, and does not fail the
    // import.
    void importKeepsWhatTheFileDoesNotCarry()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, noted);
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // Gives the store the same values as the record, so that a value kept from this computer
        // is the same whichever of the two it is taken from.
        file.SaveSetting(&s);
        const QString path = WriteFile(QStringLiteral("part.json"), "{\"settings\": {" + settings + "}}");
        QVERIFY2(file.ImportSettingsFromJson(&s, path), qPrintable(file.LastError()));
        settingStruct expected = SettingsFixture::Filled();
        expected.language = 7;
        expected.modeCelsius = false;
        QCOMPARE(SettingsFixture::Differences(expected, s), QStringList{});
        QCOMPARE(s.plotLegendPosition, expected.plotLegendPosition);
        // The note may name more than the row lists; the row gives just the names that must not be
        // missing.
        for (const QString &name : noted)
            QVERIFY2(file.ImportNote().contains(name), qPrintable(file.ImportNote()));

        settingStruct restarted;
        file.LoadSetting(&restarted);
        QCOMPARE(SettingsFixture::Differences(expected, restarted), QStringList{});
        // 0.5 cut to a whole number would have turned this to 0 in the row of wrong types.
        QCOMPARE(restarted.modeUAEnable, 1);
        QVERIFY(!restarted.HomePath.isEmpty());
    }

    // Names shown on the screen (a profile's, a template button's) come in
    // from a file, or a store edited by hand, at most as long as they are
    // shown.
    void namesShownAreKeptToTheLongestShown()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SaveSetting(&s));
        const QString huge(1000000, QLatin1Char('n'));
        // The million letters are cut to LongestShownName and not refused, so the import must
        // succeed and both names must equal this shorter text.
        const QString kept(LongestShownName, QLatin1Char('n'));
        const QJsonObject values{{QStringLiteral("Settings/appVersion"), QStringLiteral("1.26.14")},
                                 {QStringLiteral("Settings/modeTemplateEnable"), 1},
                                 {QStringLiteral("Settings/templateButtonText0"), huge},
                                 {QStringLiteral("Settings/profilesCount"), 1},
                                 {QStringLiteral("Settings/profileName0"), huge}};
        QVERIFY2(file.SettingsFromJson(&s, QJsonDocument(QJsonObject{{QStringLiteral("settings"), values}}).toJson()),
                 qPrintable(file.LastError()));
        QCOMPARE(s.profiles.at(0).name, kept);
        QCOMPARE(s.templateButtons.at(0).text, kept);
        settingStruct restarted;
        file.LoadSetting(&restarted);
        QCOMPARE(restarted.profiles.at(0).name, kept);
        QCOMPARE(restarted.templateButtons.at(0).text, kept);
    }

    // A file of an old version is converted as the store's reader converts,
    // and stored only when the import is: a check that stops it leaves the
    // store as it was. A language the file does not carry stays this one's.
    void importOfAnOldVersionStoresNothingBeforeItIsTaken()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SaveSetting(&s));
        const QByteArray old = "{\"settings\": {\"Settings/appVersion\": \"1.04.79\", \"Settings/language\": 4}}";
        // The callback sees the converted record before it is stored, and returning false stops
        // the import. Language must still be 5 in the store and in the record.
        QVERIFY(!file.SettingsFromJson(&s, old, [](const settingStruct &, settingStruct *) { return false; }));
        settingStruct stored;
        file.LoadSetting(&stored);
        QCOMPARE(stored.language, 5);
        QCOMPARE(s.language, 5);

        // The same bytes without a callback are taken: language 4 of version 1.04.79 becomes 1.
        QVERIFY(file.SettingsFromJson(&s, old));
        QCOMPARE(s.language, 1);
        QVERIFY(file.SettingsFromJson(&s, "{\"settings\": {\"Settings/appVersion\": \"1.04.79\", "
                                          "\"Settings/modeCelsius\": false}}"));
        // This old file has no language. The 1 already here must not go through the conversion as
        // if it had come from the file.
        QCOMPARE(s.language, 1);
        file.LoadSetting(&stored);
        QCOMPARE(stored.language, 1);
        // The current version is stored with the converted values, not the file's 1.04.79, so a
        // later load does not take them for old ones.
        QCOMPARE(stored.appVersion, QStringLiteral("1.26.14"));
    }

    // The profile list of a file is taken whole up to the most a load reads
    // back; the store holds all of them after a restart.
    void importOfProfilesUpToTheMost()
    {
        CFile file(nullptr);
        QJsonObject values{{QStringLiteral("Settings/appVersion"), QStringLiteral("1.26.14")},
                           {QStringLiteral("Settings/profilesCount"), 1000}};
        for (int i = 0; i < 1000; ++i)
            values.insert(QStringLiteral("Settings/profileName%1").arg(i), QStringLiteral("P%1").arg(i));
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SettingsFromJson(&s, QJsonDocument(QJsonObject{{QStringLiteral("settings"), values}}).toJson()));
        QCOMPARE(s.profiles.size(), 1000);
        settingStruct restarted;
        file.LoadSetting(&restarted);
        QCOMPARE(restarted.profiles.size(), 1000);
        QCOMPARE(restarted.profiles.last().name, QStringLiteral("P999"));
        // Exactly 1000 is within the limit, so the load has nothing to report.
        QCOMPARE(file.LoadNote(), QString());

        // One more is refused, and the thousand stay.
        values.insert(QStringLiteral("Settings/profilesCount"), 1001);
        // The file still has just a thousand names; the count of 1001 alone is enough to refuse
        // it, and the message gives that number.
        QVERIFY(!file.SettingsFromJson(&s, QJsonDocument(QJsonObject{{QStringLiteral("settings"), values}}).toJson()));
        QVERIFY(file.LastError().contains(QLatin1String("1001")));
        QCOMPARE(s.profiles.size(), 1000);
    }

    // Settings the store's file could not hold are refused before anything
    // is stored: every later save would fail.
    void importPastTheStoreSizeIsRefused()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // Stores the fixture's two profiles first, so the last check can tell a store left alone
        // from an empty one.
        QVERIFY(file.SaveSetting(&s));
        QJsonObject values{{QStringLiteral("Settings/appVersion"), QStringLiteral("1.26.14")},
                           {QStringLiteral("Settings/profilesCount"), 1000}};
        // Template files of long paths: a name is kept to the length shown.
        const QString longPath(5000, QLatin1Char('n'));
        // A thousand paths of 5000 letters come to about five million characters. The count of
        // 1000 is itself allowed, so the refusal has to come from the size, and its message speaks
        // of KB.
        for (int i = 0; i < 1000; ++i)
            values.insert(QStringLiteral("Settings/profileTemplateFile%1").arg(i), longPath);
        QVERIFY(!file.SettingsFromJson(&s, QJsonDocument(QJsonObject{{QStringLiteral("settings"), values}}).toJson()));
        QVERIFY2(file.LastError().contains(QLatin1String("KB")), qPrintable(file.LastError()));
        QCOMPARE(SettingsFixture::Differences(SettingsFixture::Filled(), s), QStringList{});
        settingStruct restarted;
        file.LoadSetting(&restarted);
        QCOMPARE(restarted.profiles.size(), 2);
    }

    // A store an earlier version filled past the most profiles a load reads
    // says what it keeps before a save drops the rest.
    void loadOfMoreProfilesThanKeptSaysSo()
    {
        {
            // Written straight to the store, because an import would refuse 1500 profiles. The
            // block ends this store object before the load begins. The version is needed, as the
            // reader takes nothing without one.
            auto store = SettingsStore::Open();
            store->setValue(QStringLiteral("Settings/appVersion"), QStringLiteral("1.26.14"));
            store->setValue(QStringLiteral("Settings/profilesCount"), 1500);
            for (int i = 0; i < 1500; ++i)
                store->setValue(QStringLiteral("Settings/profileName%1").arg(i), QStringLiteral("P%1").arg(i));
        }
        CFile file(nullptr);
        settingStruct s;
        file.LoadSetting(&s);
        QCOMPARE(s.profiles.size(), 1000);
        // Both numbers must be in the note: what the store held and what was kept.
        QVERIFY2(file.LoadNote().contains(QLatin1String("1500")) && file.LoadNote().contains(QLatin1String("1000")),
                 qPrintable(file.LoadNote()));
    }

    // Every save of the record that does not reach the store is heard of.
    void failedSaveIsHeard()
    {
        CFile file(nullptr);
        QSignalSpy heard(&file, &CFile::settingsNotSaved);
        settingStruct s = SettingsFixture::Filled();
        {
            // The block limits the blockage to the two failing saves; the save after it must
            // succeed.
            const BlockedFolder blocked(QFileInfo(SettingsStore::Open()->fileName()).absolutePath());
            QVERIFY(blocked.Holds());
            QVERIFY(!file.SaveSetting(&s));
            QVERIFY(!file.SaveSetting(&s));
        }
        // Two failed saves give two signals, so repeats are not merged. The later successful save
        // must leave the count at 2.
        QCOMPARE(heard.size(), 2);
        QVERIFY(heard.first().first().toString().contains(SettingsStore::Open()->fileName()));
        QVERIFY(file.SaveSetting(&s));
        QCOMPARE(heard.size(), 2);
    }

    void exportFailures()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // A null record, an empty path and a missing file must each return false without a crash.
        QVERIFY(!file.ExportSettingsToJson(nullptr, m_dir.filePath(QStringLiteral("x.json"))));
        QVERIFY(!file.ExportSettingsToJson(&s, QString()));
        QVERIFY(!file.ImportSettingsFromJson(&s, QString()));
        QVERIFY(!file.ImportSettingsFromJson(&s, m_dir.filePath(QStringLiteral("missing.json"))));

        // A write that cannot happen leaves the previous file as it was.
        const QString previous = WriteFile(QStringLiteral("prev.json"), "previous");
        // The first path treats an existing file as a folder and the second names a folder as the
        // file, so neither can be written.
        QVERIFY(!file.ExportSettingsToJson(&s, previous + QStringLiteral("/inside.json")));
        QVERIFY(!file.ExportSettingsToJson(&s, m_dir.path()));
        QCOMPARE(ReadFile(previous), QByteArray("previous"));
        // The same path is writable, so the export now replaces the old text; a JSON object there
        // shows that none of "previous" is left in front of it or behind it.
        QVERIFY(file.ExportSettingsToJson(&s, previous));
        QVERIFY(QJsonDocument::fromJson(ReadFile(previous)).isObject());
    }
};

// The kit's macro supplies the program's main. The moc output is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
VEXLO_TEST_MAIN(TestSettingsJson)
#include "tst_settingsjson.moc"
