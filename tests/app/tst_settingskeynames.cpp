// The names of the settings store's keys, written out here by hand: stores of
// earlier installations and exported settings files carry these names, so a
// renamed member or a typo in the key list must fail a test.
#include "kit/testmain.h"

#include "app/cfile.h"
#include "shared/settingstruct.h"

#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Written before the template buttons, in the order of the save.
const QStringList kHeadKeys{
    "HomePath", "language", "modeCelsius", "timeZone", "GMT", "subFolder", "automtion", "autoSetTab",
    "curveWidth", "curveWidth2", "curveColor", "curveColor2", "alarmHHColor", "alarmHColor", "alarmLColor",
    "alarmLLColor", "alarmWidthHH", "alarmWidthH", "alarmWidthL", "alarmWidthLL", "alarmStyle",
    "backgroundColor", "zoomFitToScreen", "showTitle", "showStatistics", "showLegends", "showStatisticsTable",
    "showLegendSerial", "showLegendDescription", "textColor", "textSize", "gridColor", "gridWidth",
    "currentGraphTheme", "curveLogPdfColor", "curveLog2PdfColor", "curveLogPdfWidth", "curveLog2PdfWidth",
    "logPdfAlarmColorHH", "logPdfAlarmColorH", "logPdfAlarmColorL", "logPdfAlarmColorLL", "logPdfAlarmWidthHH",
    "logPdfAlarmWidthH", "logPdfAlarmWidthL", "logPdfAlarmWidthLL", "prodPath", "prodFirmwarePath", "prodFirmwareFor",
    "prodDeviceName", "prodStatus", "prodDescriptionNumber", "prodVersion", "prodNbRecMin", "prodBattMin",
    "prodNbReset", "prodTempMin", "prodTempMax", "prodHumMin", "prodHumMax", "prodTemplate", "prodDescription",
    "pdfstatus", "dataStatus", "csvSepIndex", "csvDecIndex", "mktActivationEvergy", "startButtonDelay",
    "CalHomePath", "calRepLoggerPath", "calRepPdfPath", "calRepRefFile", "calRepRefFileHum", "calRepStability",
    "calRepNbPoints", "calRepPolyDegree", "calRepPolyAuto", "calValidRangeLow", "calValidRangeHigh",
    "calRepAccuracy", "calRepStabilityHum", "calHumTmin", "calHumTmax", "calRepNbPointsHum", "calRepAccuracyHum",
    "calRepAutoSync", "calRepZoomFitToScreen", "calMergePathTemp", "calMergePathHum", "calMergePathFinal",
    "flagSoundEnable", "calCertServerAddress", "calCertFtpUser", "calCertFtpPass", "flagAutoUpgradeDisable",
    "flagItalianTimeZone", "modeTemplateEnable", "templateButtonPass"};

// Written after the template buttons and before the profiles.
const QStringList kTailKeys{
    "modeCalUpdateEnable", "modeCalDateUpdateEnable", "modeUserOffsetEnable", "modeUAEnable",
    "flagForceModeUA4Dalvier", "filePathUA", "modeRemoteFilePathUA", "modeHRLEnable", "modeProfilesEnable",
    "plotLegendPosition", "UserAdminLogoutTime", "latestProdSerial4S", "latestProdSerial4M", "latestProdSerialXQ",
    "latestProdSerialXJ", "latestProdSerial5L", "flagCalAsFound", "flagCalValidDisable", "apparenceConfFrame",
    "loggerStatus", "filePathUACreated", "prodGivenSerial"};

// Builds 120 names, four for each of the 30 buttons, from templateButtonEnable0 to
// templateButtonFile29. The count is a plain number here, so a change in how many buttons the save
// writes shows up as missing or extra keys.
QStringList TemplateButtonKeys()
{
    QStringList keys;
    for (int i = 0; i < 30; ++i)
        keys << QStringLiteral("templateButtonEnable%1").arg(i) << QStringLiteral("templateButtonText%1").arg(i)
             << QStringLiteral("templateButtonPict%1").arg(i) << QStringLiteral("templateButtonFile%1").arg(i);
    return keys;
}

// Numbers profiles from zero after a leading count key: three profiles give 1 + 3 * 4 = 13 names.
// For zero profiles the list is empty, because a save without profiles must not write
// profilesCount either.
QStringList ProfileKeys(int count)
{
    QStringList keys;
    if (count > 0)
        keys << QStringLiteral("profilesCount");
    for (int i = 0; i < count; ++i)
        keys << QStringLiteral("profileName%1").arg(i) << QStringLiteral("profileID%1").arg(i)
             << QStringLiteral("profileColor%1").arg(i) << QStringLiteral("profileTemplateFile%1").arg(i);
    return keys;
}

}  // namespace

// Saves go through CFile, while the reading back uses a plain QSettings and names typed in this
// file. Reading with the program's own key list would let a renamed key pass on both sides.
class TestSettingsKeyNames : public QObject
{
    Q_OBJECT

private:
    // Holds the ini files of the tests that save to a named path. The folder is removed with the
    // test object, and each file has its own name so that no test meets another's keys.
    QTemporaryDir m_dir;

    // Gives a default record plus numbered profiles: Record(2) holds P0 with ID0 and /t/0.vxl, and
    // P1 with ID1 and /t/1.vxl. The tests below spell out these same texts.
    static settingStruct Record(int profiles)
    {
        settingStruct s;
        s.modeTemplateEnable = 1;  // the template buttons are written
        for (int i = 0; i < profiles; ++i)
            s.profiles << profileStruct{QStringLiteral("P%1").arg(i), QStringLiteral("ID%1").arg(i),
                                        QColor(0x12, 0x34, 0x56), QStringLiteral("/t/%1.vxl").arg(i)};
        return s;
    }

private slots:
    void listsHaveNoDuplicates()
    {
        const QStringList all = kHeadKeys + kTailKeys;
        // The two sizes are fixed by hand, so adding or dropping a name in a list has to be
        // confirmed here.
        QCOMPARE(all.size(), 98 + 22);
        // A set keeps one copy of equal names, so a repeated name makes it smaller than the list.
        // The comparison in the save test uses contains() and would not notice a repetition.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    }

    void saveWritesExactlyTheListedKeys_data()
    {
        QTest::addColumn<int>("profiles");
        // Zero is its own case because profilesCount must then be absent as well.
        QTest::newRow("no profiles") << 0;
        QTest::newRow("three profiles") << 3;
    }
    void saveWritesExactlyTheListedKeys()
    {
        QFETCH(int, profiles);
        // The profile count is part of the file name, so the row with three profiles starts from a
        // new file.
        const QString path = m_dir.filePath(QStringLiteral("keys-%1.ini").arg(profiles));
        {
            // This store lives in its own block: its destructor writes pending changes to the file
            // before the second store opens it.
            QSettings store(path, QSettings::IniFormat);
            settingStruct s = Record(profiles);
            CFile(nullptr).SaveSettingToGroup(store, &s);
        }
        QSettings store(path, QSettings::IniFormat);
        // Nothing outside the group "Settings".
        QCOMPARE(store.childGroups(), QStringList{"Settings"});
        // A key written outside beginGroup would land at the top level and be listed here.
        QCOMPARE(store.childKeys(), QStringList{});
        store.beginGroup(QStringLiteral("Settings"));
        QCOMPARE(store.childGroups(), QStringList{});
        // The full set is 1 + 98 + 120 + 22 = 241 names without profiles and 254 with three. The
        // order plays no part, since both loops below look names up.
        const QStringList expected =
            QStringList{"appVersion"} + kHeadKeys + TemplateButtonKeys() + kTailKeys + ProfileKeys(profiles);
        const QStringList written = store.childKeys();
        // Two lists instead of one comparison, so that a failure names the keys concerned and
        // tells a lost one from a new one.
        QStringList missing, extra;
        for (const QString &key : expected)
            if (!written.contains(key))
                missing << key;
        for (const QString &key : written)
            if (!expected.contains(key))
                extra << key;
        QCOMPARE(missing, QStringList{});
        QCOMPARE(extra, QStringList{});
        // Record() sets no version, so the number stored here is supplied by the save.
        QCOMPARE(store.value(QStringLiteral("appVersion")).toString(), QStringLiteral("1.26.14"));
    }

    // Checks how values are stored, where the test above checks names: colours as numbers, texts
    // and the rectangle as such, and indexes that count from zero.
    void valueForms()
    {
        const QString path = m_dir.filePath(QStringLiteral("forms.ini"));
        {
            QSettings store(path, QSettings::IniFormat);
            settingStruct s = Record(2);
            s.backgroundColor = QColor(0x12, 0x34, 0x56);
            s.curveColor = QColor();  // invalid: opaque black
            // These fractions have exact binary forms, so no rounding can blur the comparison.
            s.plotLegendPosition = QRectF(0.5, 0.25, 0.125, 0.75);
            s.templateButtons[3].enable = 1;
            s.templateButtons[3].text = QStringLiteral("Freezer");
            CFile(nullptr).SaveSettingToGroup(store, &s);
        }
        QSettings store(path, QSettings::IniFormat);
        // Full paths: the group name, a slash and the key.
        QCOMPARE(store.value("Settings/backgroundColor").toLongLong(), 0xFF123456LL);
        // The stored number is 0xAARRGGBB. With full alpha it exceeds a signed 32-bit int, hence
        // toLongLong().
        QCOMPARE(store.value("Settings/curveColor").toLongLong(), 0xFF000000LL);
        QCOMPARE(store.value("Settings/profileColor1").toLongLong(), 0xFF123456LL);
        QCOMPARE(store.value("Settings/profilesCount").toLongLong(), 2LL);
        QCOMPARE(store.value("Settings/profileName1").toString(), QStringLiteral("P1"));
        QCOMPARE(store.value("Settings/profileID0").toString(), QStringLiteral("ID0"));
        QCOMPARE(store.value("Settings/profileTemplateFile1").toString(), QStringLiteral("/t/1.vxl"));
        QCOMPARE(store.value("Settings/plotLegendPosition").toRectF(), QRectF(0.5, 0.25, 0.125, 0.75));
        QCOMPARE(store.value("Settings/templateButtonEnable3").toInt(), 1);
        QCOMPARE(store.value("Settings/templateButtonText3").toString(), QStringLiteral("Freezer"));
    }

    // SaveSetting() is given no store and must find the program's own. Opening that store by
    // organisation and application name pins both names; under another name, settings already
    // saved would not be found.
    void programStoreIsVexloVexloManager()
    {
        settingStruct s = Record(0);
        s.HomePath = QStringLiteral("/data/loggers");
        CFile(nullptr).SaveSetting(&s);
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexlo"),
                        QStringLiteral("VexloManager"));
        QCOMPARE(store.value("Settings/HomePath").toString(), QStringLiteral("/data/loggers"));
        QCOMPARE(store.value("Settings/appVersion").toString(), QStringLiteral("1.26.14"));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, or the meta-object code would be missing at link time.
VEXLO_TEST_MAIN(TestSettingsKeyNames)
#include "tst_settingskeynames.moc"
