// The settings record in the settings store: defaults, load rules, round trip.
#include "kit/testmain.h"

#include "kit/blockedfolder.h"
#include "kit/envguard.h"
#include "kit/failat.h"

#include "settingsfixture.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "settings/csettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstring>

// Runs CFile's loads and saves against the program's own settings store. Tests prepare the store
// with Store(), or with an earlier save, and inspect it with Stored() and StoreBytes(), which
// bypass CFile, so a mistake made alike in loading and saving can still be noticed.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private:
    // Puts the given values in place of what was stored. Callers pass bare key names, without the
    // group that Stored() adds.
    static void Store(const QVariantMap &values) { TestKit::ReplaceStoredSettings(values); }

    // Opens the store anew for each read, so the answer comes from what was saved and not from a
    // record in memory.
    static QVariant Stored(const QString &key)
    {
        return SettingsStore::Open()->value(QStringLiteral("Settings/") + key);
    }

    // The raw file, not its parsed values: the tests of refused saves compare it before and after,
    // which also catches a rewrite that changes just the order or the form of the entries.
    static QByteArray StoreBytes()
    {
        QByteArray bytes;
        DeviceFile::ReadCapped(SettingsStore::OwnFile(), SettingsStore::LargestFile, DeviceFile::Links::Refuse, &bytes);
        return bytes;
    }
    // The folder in which the failure tests let calls fail and afterwards look for files left
    // behind.
    static QString ConfigFolder() { return QFileInfo(SettingsStore::OwnFile()).absolutePath(); }
    // Turns the error name of a test row into the system's text for it, which LastError() must
    // contain. A name other than EIO or ENOSPC is taken as EROFS, so a row with a further error
    // needs its own branch here.
    static QString SystemText(const QString &error)
    {
        return QString::fromLocal8Bit(std::strerror(error == QLatin1String("EIO")      ? EIO
                                                    : error == QLatin1String("ENOSPC") ? ENOSPC
                                                                                       : EROFS));
    }

    // Looks a member up by its key name in the program's head and tail lists and reads it with
    // that key's getter, so one test function can check members of different types. Template
    // buttons and profiles cannot be reached by their numbered names this way.
    static QVariant Member(const settingStruct &s, const QString &name)
    {
        for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()}) {
            for (const SettingsKeys::Key &key : *list) {
                if (name == QLatin1String(key.name))
                    return key.get(s);
            }
        }
        // A misspelt name in a data row ends the whole run here; qFatal does not return, and the
        // line after it just completes the function.
        qFatal("unknown member");
        return QVariant();
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so each
    // starts with an empty store.
    void init() { SettingsStore::Open()->clear(); }

    // Loading from an empty store is not a pure no-op: modeRemoteFilePathUA goes from 1 back to 0,
    // while modeHRLEnable keeps the 1 it had before the load.
    void freshStoreKeepsNewValues()
    {
        CFile file(nullptr);
        settingStruct s;
        s.modeRemoteFilePathUA = 1;
        s.modeHRLEnable = 1;
        file.LoadSetting(&s);
        settingStruct fresh;
        // The reference record gets the one value that is expected to survive; a difference in
        // another compared member fails the test.
        fresh.modeHRLEnable = 1;
        QCOMPARE(SettingsFixture::Differences(s, fresh), QStringList{});
        QVERIFY(s.appVersion.isEmpty());
        QCOMPARE(s.modeRemoteFilePathUA, 0);
        QCOMPARE(s.startButtonDelay, 12);
        QCOMPARE(s.templateButtons.size(), 30);

        // The window then applies the first-run values.
        CSettings defaults(nullptr, &s, nullptr);
        // Works on the record through the pointer given above. The load alone leaves such values
        // unset: language is 0 after a load that reads nothing and becomes 3 here.
        defaults.SetAllDefault();
        QCOMPARE(s.language, 3);
        QCOMPARE(s.automtion, quint16(0x0001));
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(s.csvSepIndex, 1);
        // The mask limits the check to the low four bits and 0x80; the remaining bits are left
        // open.
        QCOMPARE(s.dataStatus & 0x8F, 0x8F);
    }

    // Saves a record with its members filled in and loads it into a new one. Besides the stored
    // members it covers those without a key, which must neither reach the store nor come back.
    void roundTripOfTheWholeRecord()
    {
        CFile file(nullptr);
        settingStruct saved = SettingsFixture::Filled();
        // A member without a key: it is 4 at the time of the save and must be 0 in the loaded
        // record.
        saved.calValidStatus = 4;
        file.SaveSetting(&saved);
        QCOMPARE(saved.appVersion, QStringLiteral("1.26.14"));

        settingStruct loaded;
        file.LoadSetting(&loaded);
        QCOMPARE(SettingsFixture::Differences(saved, loaded), QStringList{});
        QCOMPARE(loaded.appVersion, QStringLiteral("1.26.14"));
        QCOMPARE(loaded.plotLegendPosition, QRectF(0.5, 0.1, 0.3, 0.2));
        // This member has no key of its own, so the load has to fill it from the stored
        // plotLegendPosition.
        QCOMPARE(loaded.plotLegendPositionCurrent, QRectF(0.5, 0.1, 0.3, 0.2));
        QCOMPARE(loaded.calValidStatus, 0);
        // Members without a key are not written.
        auto store = SettingsStore::Open();
        for (const char *name : {"prodSerial", "calValidStatus", "modeTRWEnable", "modeDeviceEditEnable",
                                 "flagRawData", "cryptKey", "latestProdSerialJC", "plotLegendPositionCurrent"})
            QVERIFY2(!store->contains(QStringLiteral("Settings/") + QLatin1String(name)), name);
        const QStringList groups = store->childGroups();
        QCOMPARE(groups, QStringList{QStringLiteral("Settings")});
        QVERIFY(store->childKeys().isEmpty());
    }

    // Each row holds the stored values, the member to look at and the value it must have after the
    // load. Rows cover missing, out of range, unreadable and too wide values.
    void loadRules_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("expected");

        // Keeps other rules out of the way: without appVersion nothing is read, without
        // flagForceModeUA4Dalvier user administration is switched on, and with both legend parts
        // off showLegendSerial is turned on.
        const QVariantMap base{{"appVersion", "1.26.14"}, {"flagForceModeUA4Dalvier", 0},
                               {"showLegendSerial", true}};
        // insert() replaces an existing key, so a row can also override a base value, as the
        // legend rows do.
        auto with = [&](const QVariantMap &more) {
            QVariantMap m = base;
            for (auto it = more.constBegin(); it != more.constEnd(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        // 12 is both an accepted value and the fallback. 13 and -1 fall back to it, 0 is kept, and
        // a missing key gives 12, not 0.
        QTest::newRow("startButtonDelay 12") << with({{"startButtonDelay", 12}}) << "startButtonDelay" << QVariant(12);
        QTest::newRow("startButtonDelay 13") << with({{"startButtonDelay", 13}}) << "startButtonDelay" << QVariant(12);
        QTest::newRow("startButtonDelay -1") << with({{"startButtonDelay", -1}}) << "startButtonDelay" << QVariant(12);
        QTest::newRow("startButtonDelay 0") << with({{"startButtonDelay", 0}}) << "startButtonDelay" << QVariant(0);
        QTest::newRow("startButtonDelay missing") << with({}) << "startButtonDelay" << QVariant(12);
        // The value has to be above zero. The text "abc" converts to 0 and so takes the same way
        // as a stored 0.
        QTest::newRow("mkt 0") << with({{"mktActivationEvergy", 0}}) << "mktActivationEvergy" << QVariant(83.1447);
        QTest::newRow("mkt -5") << with({{"mktActivationEvergy", -5}}) << "mktActivationEvergy" << QVariant(83.1447);
        QTest::newRow("mkt text") << with({{"mktActivationEvergy", "abc"}}) << "mktActivationEvergy" << QVariant(83.1447);
        QTest::newRow("mkt 50") << with({{"mktActivationEvergy", 50.0}}) << "mktActivationEvergy" << QVariant(50.0);
        // A missing key reads as 0 and is treated like one: anything below 1 becomes 2, while 4 is
        // kept.
        QTest::newRow("polyDegree missing") << with({}) << "calRepPolyDegree" << QVariant(2);
        QTest::newRow("polyDegree 0") << with({{"calRepPolyDegree", 0}}) << "calRepPolyDegree" << QVariant(2);
        QTest::newRow("polyDegree -3") << with({{"calRepPolyDegree", -3}}) << "calRepPolyDegree" << QVariant(2);
        QTest::newRow("polyDegree 4") << with({{"calRepPolyDegree", 4}}) << "calRepPolyDegree" << QVariant(4);
        // Here a missing key means true, so a stored false has to be told apart from no value.
        QTest::newRow("calZoom missing") << with({}) << "calRepZoomFitToScreen" << QVariant(true);
        QTest::newRow("calZoom false") << with({{"calRepZoomFitToScreen", false}}) << "calRepZoomFitToScreen" << QVariant(false);
        // 0x0F has none of the bits 0x10 to 0x80 set and gains 0x80, giving 0x8F. 0x2F already has
        // 0x20 and stays as it is.
        QTest::newRow("dataStatus 0x0F") << with({{"dataStatus", 0x0F}}) << "dataStatus" << QVariant(0x8F);
        QTest::newRow("dataStatus 0x2F") << with({{"dataStatus", 0x2F}}) << "dataStatus" << QVariant(0x2F);
        // The member is 16 bits wide: 0x1002F loses its top bit and leaves 0x2F, to which the rule
        // above adds nothing.
        QTest::newRow("dataStatus cut to 16 bits") << with({{"dataStatus", 0x1002F}}) << "dataStatus" << QVariant(0x2F);
        // Eight bits remain of 0x104, which is 0x04.
        QTest::newRow("subFolder cut to 8 bits") << with({{"subFolder", 0x104}}) << "subFolder" << QVariant(0x04);
        // The description key is missing and counts as false, so both legend parts would be off
        // and the serial is switched on. The next row has the description on, and the serial may
        // stay off.
        QTest::newRow("legend both false") << with({{"showLegendSerial", false}}) << "showLegendSerial" << QVariant(true);
        QTest::newRow("legend description") << with({{"showLegendSerial", false}, {"showLegendDescription", true}})
                                           << "showLegendSerial" << QVariant(false);
        // Just 1 counts as on. A 2 is turned into 0 and not kept as some other true value.
        QTest::newRow("modeUAEnable 2") << with({{"modeUAEnable", 2}}) << "modeUAEnable" << QVariant(0);
        QTest::newRow("modeUAEnable 1") << with({{"modeUAEnable", 1}}) << "modeUAEnable" << QVariant(1);
        // Leaves out the base map on purpose: the missing flagForceModeUA4Dalvier key is what
        // turns the stored 0 into 1.
        QTest::newRow("UA switched on once") << QVariantMap{{"appVersion", "1.26.14"}, {"modeUAEnable", 0}}
                                             << "modeUAEnable" << QVariant(1);
        QTest::newRow("colour missing is black") << with({}) << "curveColor" << QVariant(quint32(0xFF000000));
        // The stored alpha 0x80 is replaced by 0xFF and the other three bytes are kept.
        QTest::newRow("colour alpha dropped") << with({{"curveColor", quint32(0x800A141E)}}) << "curveColor"
                                             << QVariant(quint32(0xFF0A141E));
        QTest::newRow("prodStatus high bit") << with({{"prodStatus", quint32(0x8000001)}}) << "prodStatus"
                                            << QVariant(quint32(0x8000001));
        // loadRules() sets this member to 1 before the load. With no key it keeps that 1, and a
        // stored 0 overrides it.
        QTest::newRow("kept key missing") << with({}) << "modeHRLEnable" << QVariant(1);
        QTest::newRow("kept key present") << with({{"modeHRLEnable", 0}}) << "modeHRLEnable" << QVariant(0);
        QTest::newRow("text missing is empty") << with({}) << "prodPath" << QVariant(QString());
        // A stored language of 7 is ignored when there is no version beside it.
        QTest::newRow("no appVersion reads nothing") << QVariantMap{{"language", 7}} << "language" << QVariant(0);
    }

    void loadRules()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QString, member);
        QFETCH(QVariant, expected);
        Store(stored);
        CFile file(nullptr);
        settingStruct s;
        // Needed by the two rows on kept keys; from a value of 0, keeping and resetting would look
        // the same.
        s.modeHRLEnable = 1;
        file.LoadSetting(&s);
        QCOMPARE(Member(s, member), expected);
    }

    // Starts from a record whose working values are all set, as when a load runs a second time in
    // one session. Nothing of the former state may remain.
    void workingValuesResetByEveryLoad()
    {
        // The store also holds modeTRWEnable, to show that the load ignores such an entry and
        // still sets 0.
        Store({{"appVersion", "1.26.14"}, {"modeTRWEnable", 1}});
        CFile file(nullptr);
        settingStruct s;
        s.modeTRWEnable = 1;
        s.modeDeviceEditEnable = 1;
        s.flagForceModeUA4Dalvier = 1;
        s.calValidStatus = 2;
        s.calValidReport = QStringLiteral("x");
        s.calValidLoocv = s.calValidMaxAdj = s.calValidExcess = 1.5;
        s.calPolyDegree = 3;
        file.LoadSetting(&s);
        QCOMPARE(s.modeTRWEnable, 0);
        QCOMPARE(s.modeDeviceEditEnable, 0);
        QCOMPARE(s.flagForceModeUA4Dalvier, 0);
        QCOMPARE(s.calValidStatus, 0);
        QVERIFY(s.calValidReport.isEmpty());
        QCOMPARE(s.calValidLoocv + s.calValidMaxAdj + s.calValidExcess, 0.0);
        QCOMPARE(s.calPolyDegree, 0);
    }

    // The switch depends on whether the flagForceModeUA4Dalvier key exists, not on its value. The
    // first load finds no key and turns user administration on; the save then writes the key, so a
    // user who turns it off afterwards keeps it off.
    void userAdministrationSwitchedOnOnce()
    {
        Store({{"appVersion", "1.26.14"}, {"modeUAEnable", 0}});
        CFile file(nullptr);
        settingStruct s;
        // Also an assertion: Qt Test fails the function if this message does not appear.
        QTest::ignoreMessage(QtDebugMsg, "========> Detect: set->flagForceModeUA4Dalvier=0");
        file.LoadSetting(&s);
        QCOMPARE(s.modeUAEnable, 1);
        s.modeUAEnable = 0;
        file.SaveSetting(&s);
        settingStruct again;
        file.LoadSetting(&again);
        QCOMPARE(again.modeUAEnable, 0);
    }

    // The enable value decides whether a load touches the buttons. The first two parts share the
    // record s, so the second starts with what the first left in it.
    void templateButtons()
    {
        CFile file(nullptr);
        // Enable value 2: the buttons keep what they held.
        Store({{"appVersion", "1.26.14"}, {"flagForceModeUA4Dalvier", 0}, {"modeTemplateEnable", 2},
               {"templateButtonText0", "stored"}});
        settingStruct s;
        // The store and the record hold different texts, so the check below shows which of the two
        // was kept.
        s.templateButtons[0].text = QStringLiteral("memory");
        file.LoadSetting(&s);
        // As with user administration, a 2 is not accepted as on and becomes 0.
        QCOMPARE(s.modeTemplateEnable, 0);
        QCOMPARE(s.templateButtons[0].text, QStringLiteral("memory"));
        QCOMPARE(s.templateButtons.size(), 30);

        // Enable value 1 without button keys: every button is emptied.
        Store({{"appVersion", "1.26.14"}, {"flagForceModeUA4Dalvier", 0}, {"modeTemplateEnable", 1}});
        s.templateButtons[5] = {1, "a", "b", "c"};
        file.LoadSetting(&s);
        QCOMPARE(s.modeTemplateEnable, 1);
        QCOMPARE(s.templateButtons[5].enable, 0);
        QVERIFY(s.templateButtons[5].text.isEmpty());
        // This button still held "memory" from the first part, so an empty text proves that the
        // load cleared it.
        QVERIFY(s.templateButtons[0].text.isEmpty());

        // A button cleared while the tab is off stays cleared.
        settingStruct filled = SettingsFixture::Filled();
        file.SaveSetting(&filled);
        filled.modeTemplateEnable = 0;
        // Goes by reference, so the record's own buttons are emptied and their number stays 30.
        for (templateButtonStruct &button : filled.templateButtons)
            button = templateButtonStruct();
        file.SaveSetting(&filled);
        settingStruct loaded;
        file.LoadSetting(&loaded);
        QCOMPARE(loaded.templateButtons[3].text, QString());
        QCOMPARE(loaded.templateButtons.size(), 30);
    }

    // Saves a shorter list over a longer one. The numbered keys of the dropped profile must be
    // removed, not just left beyond the new count.
    void deletedProfilesStayDeleted()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // The filled record brings two profiles, so this one has index 2 and its name is stored as
        // profileName2.
        s.profiles.append({QStringLiteral("Third"), QStringLiteral("T"), QColor(1, 2, 3), QString()});
        file.SaveSetting(&s);
        s.profiles.removeLast();
        file.SaveSetting(&s);
        QCOMPARE(Stored(QStringLiteral("profilesCount")).toInt(), 2);
        QVERIFY(!SettingsStore::Open()->contains(QStringLiteral("Settings/profileName2")));
        settingStruct loaded;
        file.LoadSetting(&loaded);
        QCOMPARE(loaded.profiles.size(), 2);
        QCOMPARE(loaded.profiles[1].name, QStringLiteral("Chilled"));
        QCOMPARE(loaded.profiles[0].color, QColor(10, 20, 30));

        s.profiles.clear();
        file.SaveSetting(&s);
        settingStruct none;
        // The record enters the load with two profiles. Without profilesCount in the store the
        // load has to empty the list, not leave it alone.
        none.profiles = loaded.profiles;
        file.LoadSetting(&none);
        QVERIFY(none.profiles.isEmpty());
        auto store = SettingsStore::Open();
        // The prefix covers profilesCount as well as the numbered keys. modeProfilesEnable does
        // not start with it and may stay.
        const QStringList keys = store->allKeys();
        for (const QString &key : keys)
            QVERIFY2(!key.startsWith(QStringLiteral("Settings/profile")), qPrintable(key));
    }

    // Stored language numbers from version 1.04.79 are mapped to new ones. 10 has no other number
    // and passes unchanged.
    void version10479Renumbered_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("4 -> 1") << 4 << 1;
        QTest::newRow("0 -> 3") << 0 << 3;
        QTest::newRow("9 -> 0") << 9 << 0;
        QTest::newRow("10 stays") << 10 << 10;
    }

    // The load converts and saves in one go. The test itself never saves, so the new version and
    // language found in the store must come from the load.
    void version10479Renumbered()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        Store({{"appVersion", "1.04.79"}, {"language", stored}, {"flagForceModeUA4Dalvier", 0},
               {"dataStatus", 0x0F}});
        CFile file(nullptr);
        settingStruct s;
        file.LoadSetting(&s);
        QCOMPARE(s.language, expected);
        QCOMPARE(s.appVersion, QStringLiteral("1.26.14"));
        QCOMPARE(Stored(QStringLiteral("appVersion")).toString(), QStringLiteral("1.26.14"));
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), expected);
        // The conversion's save ran before the dataStatus rule.
        QCOMPARE(Stored(QStringLiteral("dataStatus")).toInt(), 0x0F);
        // The store keeps 0x0F while the record already has 0x8F, so the order of the conversion's
        // save and this rule can be seen from outside.
        QCOMPARE(s.dataStatus, quint16(0x8F));
    }

    void checkedSaveReportsAStoreThatCannotBeWritten()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        // A good save first: it shows that the store can be written and that the failure below
        // comes from the blocked folder.
        QVERIFY(file.SaveSettingChecked(&s));
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), 5);

        // The store's folder is taken by a file: nothing can be written there.
        bool saved = true;
        {
            // The folder is blocked for as long as this object lives, so the changed record is
            // saved inside the same block.
            const BlockedFolder blocked(QFileInfo(SettingsStore::Open()->fileName()).absolutePath());
            QVERIFY(blocked.Holds());
            s.language = 6;
            saved = file.SaveSettingChecked(&s);
        }
        QVERIFY(!saved);
        QVERIFY(!file.LastError().isEmpty());
    }

    // A save whose write, sync, rename or lock the disk refuses (a failing
    // medium, a full disk, a file system turned read-only): it fails with the
    // system's reason, the settings file is the earlier one byte for byte, and
    // the next save stores the record.
    void refusedSaveKeepsTheFile_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");  // "last": the save's last call of the kind
        QTest::addColumn<QString>("error");
        // Writes are aimed at by "last", since a save may make others before that of the settings
        // file.
        QTest::newRow("file write, failing medium") << "write" << "last" << "EIO";
        QTest::newRow("file write, full disk") << "write" << "last" << "ENOSPC";
        QTest::newRow("file write, read-only") << "write" << "last" << "EROFS";
        // The new file's own sync, before its rename.
        QTest::newRow("sync, failing medium") << "sync" << "1" << "EIO";
        // The folder's sync, made before the rename too.
        QTest::newRow("folder sync, failing medium") << "sync" << "2" << "EIO";
        QTest::newRow("rename, failing medium") << "rename" << "last" << "EIO";
        QTest::newRow("rename, read-only") << "rename" << "last" << "EROFS";
        // A save creates its lock file first and the new settings file last, so "last" and "1"
        // stand for two different files here.
        QTest::newRow("new file, full disk") << "create" << "last" << "ENOSPC";
        QTest::newRow("lock file, full disk") << "create" << "1" << "ENOSPC";
        QTest::newRow("lock file creation, failing medium") << "create" << "1" << "EIO";
    }
    // Four steps: a save that counts the calls, a copy of the file's bytes, a save in which one
    // call fails, and a save after the failure is lifted. The count must come from a save of the
    // same record, because "last" is turned into that number.
    void refusedSaveKeepsTheFile()
    {
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SaveSettingChecked(&s));
        long calls = 0;
        {
            // The calls of a save of the same record.
            const FailAt::Fault counting(ConfigFolder(), QStringLiteral("none"));
            // Without a working injector the save would simply succeed, so this says plainly what
            // is amiss.
            QVERIFY2(counting.Armed(), "the failure injector is not loaded");
            QVERIFY(file.SaveSettingChecked(&s));
            calls = counting.Count(call.toLatin1().constData());
        }
        // With a count of 0 there would be no last call to fail, and the row would test nothing.
        QVERIFY2(calls > 0, qPrintable(QStringLiteral("a save makes no %1 call").arg(call)));
        const QByteArray before = StoreBytes();
        s.language = 6;
        s.HomePath = QStringLiteral("/data/after");
        bool saved = true;
        QElapsedTimer took;
        took.start();
        {
            // If the clean save made two calls of the kind, "last" becomes "2"; a number given in
            // the row is used as it is.
            const FailAt::Fault fault(ConfigFolder(), call, at == QLatin1String("last") ? QString::number(calls) : at,
                                      error);
            saved = file.SaveSettingChecked(&s);
            // Shows that the failure really struck, and did so once.
            QCOMPARE(fault.Failed(), 1L);
        }
        QVERIFY(!saved);
        // Said at once: nothing waits for a lock nobody holds.
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        // The message has to carry the system's reason, and the next check asks for the file's
        // path too.
        QVERIFY2(file.LastError().contains(SystemText(error)), qPrintable(file.LastError()));
        QVERIFY2(file.LastError().contains(SettingsStore::OwnFile()), qPrintable(file.LastError()));
        QCOMPARE(StoreBytes(), before);
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), 5);
        // Nothing is left beside it but the lock a program may hold.
        QCOMPARE(QDir(ConfigFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(SettingsStore::OwnFile()).fileName()});

        // The fault's block has ended, so the same record must now be stored; a lock or half-made
        // file left by the refused save could prevent that.
        QVERIFY2(file.SaveSettingChecked(&s), qPrintable(file.LastError()));
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), 6);
        QCOMPARE(Stored(QStringLiteral("HomePath")).toString(), QStringLiteral("/data/after"));
    }

    // The same for a save of one key.
    void refusedKeySaveKeepsTheFile()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SaveSettingChecked(&s));
        const QByteArray before = StoreBytes();
        s.language = 6;
        {
            // Fails every rename, so no counting is needed and a second try inside the save would
            // fail as well.
            const FailAt::Fault fault(ConfigFolder(), QStringLiteral("rename"), QStringLiteral("every"),
                                      QStringLiteral("EIO"));
            QVERIFY(fault.Armed());
            QVERIFY(!file.SaveSettingKey(&s, QStringLiteral("language")));
        }
        QVERIFY2(file.LastError().contains(SystemText(QStringLiteral("EIO"))), qPrintable(file.LastError()));
        QCOMPARE(StoreBytes(), before);
        // The record still has language 6 from before the failure, so repeating the call is
        // enough.
        QVERIFY(file.SaveSettingKey(&s, QStringLiteral("language")));
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), 6);
    }

    // The file the program writes reads as the toolkit wrote it: the same
    // bytes for the same record, and the same values read back.
    void writtenAsTheToolkitWritesIt()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        s.plotLegendPosition = QRectF(0.1, 0.2, 0.5, 0.3);
        // Collects what an ini file has to quote or escape: spaces at both ends, a semicolon,
        // backslashes, an equals sign, quotes, a comma and letters outside ASCII.
        s.HomePath = QStringLiteral(" Dåta; \\server\\x=\"1\", ünï 漢字 ");
        QVERIFY(file.SaveSettingChecked(&s));
        const QByteArray written = StoreBytes();
        {
            auto store = SettingsStore::Open();
            QSettings toolkit(TestKit::Home() + QStringLiteral("/toolkit.ini"), QSettings::IniFormat);
            // Copies key by key with full paths, group included, into a plain QSettings file, so
            // that Qt's own writer produces the text to compare with.
            const QStringList keys = store->allKeys();
            for (const QString &key : keys)
                toolkit.setValue(key, store->value(key));
            // Forces the copy to disk before the file is opened and read below.
            toolkit.sync();
        }
        QFile toolkitFile(TestKit::Home() + QStringLiteral("/toolkit.ini"));
        QVERIFY(toolkitFile.open(QIODevice::ReadOnly));
        QCOMPARE(written, toolkitFile.readAll());
        settingStruct loaded;
        file.LoadSetting(&loaded);
        QCOMPARE(loaded.HomePath, s.HomePath);
        QCOMPARE(loaded.plotLegendPosition, s.plotLegendPosition);
    }

    // A full temporary folder has no say in the settings: the start reads a
    // whole file as whole, and saves store.
    void fullTemporaryFolderLeavesTheSettingsWhole()
    {
        CFile file(nullptr);
        settingStruct s = SettingsFixture::Filled();
        QVERIFY(file.SaveSettingChecked(&s));
        const QString scratch = TestKit::Home() + QStringLiteral("/scratch");
        QVERIFY(QDir().mkpath(scratch));
        // Taken before qputenv, so that the earlier TMPDIR comes back when the function ends,
        // including when a check fails halfway.
        const auto restore = TestKit::RestoreEnvironmentLater("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(scratch));
        // Every write in the scratch folder fails for as long as this object lives, which is until
        // the end of the function.
        const FailAt::Fault full(scratch, QStringLiteral("write"), QStringLiteral("every"), QStringLiteral("ENOSPC"));
        QVERIFY(full.Armed());
        QCOMPARE(SettingsStore::OwnFileState(), SettingsStore::FileState::Readable);
        {
            // Constructing the program object performs the load. Language 5 and an empty note show
            // that the file was accepted as whole.
            CMainApp app(nullptr);
            QCOMPARE(app.m_settings.language, 5);
            QCOMPARE(app.m_file->LoadNote(), QString());
        }
        // No copy named as damaged may appear beside the settings file.
        QCOMPARE(QDir(ConfigFolder()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
        s.language = 7;
        QVERIFY2(file.SaveSettingChecked(&s), qPrintable(file.LastError()));
        QCOMPARE(Stored(QStringLiteral("language")).toInt(), 7);
    }

    void cryptKeyReadOnlyWhenSet()
    {
        CFile file(nullptr);
        // The key is given as text with a 0x prefix and has to be read as a hexadecimal number.
        Store({{"appVersion", "1.26.14"}, {"flagForceModeUA4Dalvier", 0}, {"cryptKey", "0x1122334455667788"}});
        settingStruct s;
        file.LoadSetting(&s);
        QCOMPARE(s.cryptKey, Q_UINT64_C(0x1122334455667788));
        Store({{"appVersion", "1.26.14"}, {"flagForceModeUA4Dalvier", 0}, {"cryptKey", "garbage"}});
        // A new record, so that the key read into s cannot show up here. Text that is no number
        // must yield the fixed value below, not 0.
        settingStruct t;
        file.LoadSetting(&t);
        QCOMPARE(t.cryptKey, Q_UINT64_C(0x5e17c03b9d6f2a41));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestSettingsStore)
#include "tst_settingsstore.moc"
