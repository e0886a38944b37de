// File services: the settings record in the settings store.
#include "app/cfile.h"

#include "app/unfinishedwrite.h"

#include "platform/settingsstore.h"
#include "shared/profileid.h"
#include "shared/settingskeys.h"
#include "shared/settledvalues.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <algorithm>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>

using SettingsKeys::Key;
using SettingsKeys::Load;

namespace {

const QString Group = QStringLiteral("Settings");

// Whether store is the store's own file, read as the program reads it or for
// a change.
bool IsOwnFile(const QSettings &store)
{
    const QString changed = store.property("vexloOwnFile").toString();
    return QFileInfo(changed.isEmpty() ? store.fileName() : changed) == QFileInfo(SettingsStore::OwnFile());
}

// Whether the settings file broke off: it reads with an error (cut inside a
// line), or it is of this version and ends where its keys run out (cut at a
// line end). Either gives defaults for every key it lost.
bool BrokenOff(QSettings &store)
{
    if (IsOwnFile(store) && SettingsStore::OwnFileState() != SettingsStore::FileState::Readable)
        return true;
    store.beginGroup(Group);
    const bool cut = store.value(QStringLiteral("appVersion")).toString() == Version::AppVersion()
                     && SettingsKeys::HoldsLeadingKeysOnly(store);
    store.endGroup();
    return cut;
}

// Whether the setting named (a store key, or "profiles" for the profile
// list, read with its count) lies before where a file cut at a line end
// broke off: the file holds a key whose name sorts at or after it, as the
// file's keys are written in the order of their names. The key whose value
// the file ends in holds only that value's first characters: it is cut.
bool BeforeTheCut(QSettings &store, const QString &name)
{
    const QString key = name == QLatin1String("profiles") ? QStringLiteral("profilesCount") : name;
    if (key == SettingsStore::KeyCutInItsValue())
        return false;
    store.beginGroup(Group);
    const QStringList held = store.childKeys();
    store.endGroup();
    return std::any_of(held.cbegin(), held.cend(), [&key](const QString &other) { return other >= key; });
}

QString Indexed(const char *name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

void WriteKeys(QSettings &store, const settingStruct &s, const QList<Key> &keys)
{
    for (const Key &key : keys)
        store.setValue(QLatin1String(key.name), key.get(s));
}

void ReadPlainKeys(QSettings &store, settingStruct &s, const QList<Key> &keys)
{
    for (const Key &key : keys) {
        const QString name = QLatin1String(key.name);
        if (key.load == Load::Plain || (key.load == Load::Kept && store.contains(name)))
            key.set(s, store.value(name));
    }
}

// Keys of indexed records at or beyond the count are left from a longer list;
// they go, so that what was deleted stays deleted.
void RemoveStaleIndexed(QSettings &store, const QStringList &bases, int count)
{
    static const QRegularExpression indexed(QStringLiteral("^([A-Za-z]+?)(\\d+)$"));
    const QStringList keys = store.childKeys();
    for (const QString &key : keys) {
        const QRegularExpressionMatch match = indexed.match(key);
        if (match.hasMatch() && bases.contains(match.captured(1)) && match.captured(2).toInt() >= count)
            store.remove(key);
    }
}

// The record of a save's lines goes with the save. A save said to have failed
// whose new file stands all the same (the disk refused to confirm it, and
// the way back, or refused to read it back) leaves its lines to the next
// start, which finds the file changed.
void EndNote(UnfinishedWrite *note, bool kept)
{
    if (note && kept)
        note->End();
    else if (note)
        note->EndFailed();
}

void SaveTemplateButtons(QSettings &store, const settingStruct &s)
{
    // Written whatever modeTemplateEnable says: buttons left in the store from an
    // earlier save would otherwise come back at the next load over newer ones.
    for (int i = 0; i < s.templateButtons.size(); ++i) {
        const templateButtonStruct &button = s.templateButtons.at(i);
        store.setValue(Indexed("templateButtonEnable", i), button.enable);
        store.setValue(Indexed("templateButtonText", i), button.text);
        store.setValue(Indexed("templateButtonPict", i), button.picture);
        store.setValue(Indexed("templateButtonFile", i), button.file);
    }
}

void SaveProfiles(QSettings &store, const settingStruct &s)
{
    const int count = int(s.profiles.size());
    RemoveStaleIndexed(store, {QStringLiteral("profileName"), QStringLiteral("profileID"),
                               QStringLiteral("profileColor"), QStringLiteral("profileTemplateFile")},
                       count);
    if (count == 0) {
        store.remove(QStringLiteral("profilesCount"));
        return;
    }
    store.setValue(QStringLiteral("profilesCount"), qint64(count));
    for (int i = 0; i < count; ++i) {
        const profileStruct &profile = s.profiles.at(i);
        store.setValue(Indexed("profileName", i), profile.name);
        store.setValue(Indexed("profileID", i), profile.id);
        store.setValue(Indexed("profileColor", i), SettingsKeys::ColorValue(profile.color));
        store.setValue(Indexed("profileTemplateFile", i), profile.templateFile);
    }
}

void ReadTemplateButtons(QSettings &store, settingStruct &s)
{
    for (int i = 0; i < s.templateButtons.size(); ++i) {
        templateButtonStruct &button = s.templateButtons[i];
        button.enable = store.value(Indexed("templateButtonEnable", i)).toInt();
        button.text = store.value(Indexed("templateButtonText", i)).toString().left(LongestShownName);
        button.picture = store.value(Indexed("templateButtonPict", i)).toString();
        button.file = store.value(Indexed("templateButtonFile", i)).toString();
    }
}

void LoadTemplateButtons(QSettings &store, settingStruct &s)
{
    s.modeTemplateEnable = 0;
    if (!store.contains(QStringLiteral("modeTemplateEnable")))
        return;
    s.modeTemplateEnable = store.value(QStringLiteral("modeTemplateEnable")).toInt();
    if (unsigned(s.modeTemplateEnable) >= 2) {
        s.modeTemplateEnable = 0;
        return;
    }
    s.templateButtonPass = store.value(QStringLiteral("templateButtonPass")).toString();
    ReadTemplateButtons(store, s);
}

void LoadProfiles(QSettings &store, settingStruct &s)
{
    s.profiles.clear();
    if (!store.contains(QStringLiteral("profilesCount")))
        return;
    // A damaged store may claim any count; reading billions of empty profiles
    // would exhaust memory, so the list is bounded.
    const int count = qMin(store.value(QStringLiteral("profilesCount")).toInt(), SettingsStore::MostProfiles);
    for (int i = 0; i < count; ++i) {
        profileStruct profile;
        profile.name = store.value(Indexed("profileName", i)).toString().left(LongestShownName);
        // The identifier the loggers given this profile hold.
        profile.id = FitProfileId(store.value(Indexed("profileID", i)).toString());
        profile.color = SettingsKeys::ColorFrom(store.value(Indexed("profileColor", i)));
        profile.templateFile = store.value(Indexed("profileTemplateFile", i)).toString();
        s.profiles.append(profile);
    }
}

// The data page's cells get a style when the store names none.
void SettleCellStyle(settingStruct &s)
{
    if (!(s.dataStatus & (DataStatus::CellsPlain | DataStatus::CellsText | DataStatus::CellsBackground)))
        s.dataStatus |= DataStatus::CellsBackground;
}

// The record as the store's group holds it, each key read as the load reads
// it; a key the store lacks keeps the value of a new record.
settingStruct StoredRecord(QSettings &store, int buttons)
{
    settingStruct stored;
    for (const QList<Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()}) {
        for (const Key &key : *list) {
            const QString name = QLatin1String(key.name);
            if (store.contains(name))
                key.set(stored, store.value(name));
        }
    }
    stored.templateButtons = QList<templateButtonStruct>(buttons);
    ReadTemplateButtons(store, stored);
    LoadProfiles(store, stored);
    SettleLoadedValues(stored);
    SettleCellStyle(stored);
    return stored;
}

void LoadSpecialKeys(QSettings &store, settingStruct &s)
{
    SettleLoadedValues(s);
    s.calRepZoomFitToScreen = store.value(QStringLiteral("calRepZoomFitToScreen"), true).toBool();

    s.startButtonDelay = 12;
    if (store.contains(QStringLiteral("startButtonDelay"))) {
        s.startButtonDelay = store.value(QStringLiteral("startButtonDelay")).toInt();
        if (unsigned(s.startButtonDelay) > 12)
            s.startButtonDelay = 12;
    }

    // Working values that never survive a load.
    s.calValidStatus = 0;
    s.calValidReport.clear();
    s.calValidLoocv = 0.0;
    s.calValidMaxAdj = 0.0;
    s.calValidExcess = 0.0;
    s.calPolyDegree = 0;
    s.modeTRWEnable = 0;
    s.modeDeviceEditEnable = 0;

    LoadTemplateButtons(store, s);

    // Stores from before this key get user administration switched on once.
    s.flagForceModeUA4Dalvier = 0;
    if (!store.contains(QStringLiteral("flagForceModeUA4Dalvier"))) {
        qDebug().noquote() << QStringLiteral("========> Detect: set->flagForceModeUA4Dalvier=%1")
                                  .arg(s.flagForceModeUA4Dalvier);
        s.modeUAEnable = 1;
    }

    if (store.contains(QStringLiteral("plotLegendPosition"))) {
        s.plotLegendPosition = store.value(QStringLiteral("plotLegendPosition")).toRectF();
        s.plotLegendPositionCurrent = s.plotLegendPosition;
    }

    // Read only when a site has set it; never written, never exported.
    if (store.contains(QStringLiteral("cryptKey"))) {
        bool ok = false;
        const quint64 key = store.value(QStringLiteral("cryptKey")).toString().trimmed().toULongLong(&ok, 0);
        if (ok && key != 0)
            s.cryptKey = key;
    }

    LoadProfiles(store, s);
}

}  // namespace

void CFile::SetStoreCheck(StoreCheck check)
{
    m_storeCheck = std::move(check);
}

void CFile::SetStoreNote(StoreNote note)
{
    m_storeNote = std::move(note);
}

bool CFile::ReadStored(QSettings &store, const settingStruct &settings, settingStruct *stored) const
{
    store.beginGroup(Group);
    // A store that holds no settings yet is being made, not changed.
    const bool made = store.contains(QStringLiteral("appVersion"));
    if (made)
        *stored = StoredRecord(store, int(settings.templateButtons.size()));
    store.endGroup();
    return made;
}

void CFile::MergeStored(const settingStruct &stored, settingStruct *settings) const
{
    if (!m_lastStored)
        return;
    const QList<SettingsKeys::Change> own = SettingsKeys::Changes(*m_lastStored, *settings);
    for (const SettingsKeys::Change &other : SettingsKeys::Changes(*m_lastStored, stored)) {
        const bool mine = std::any_of(own.cbegin(), own.cend(),
                                      [&other](const SettingsKeys::Change &change) { return change.name == other.name; });
        if (!mine)
            SettingsKeys::TakeBack(other, stored, settings);
        else if (other.name == QLatin1String("profiles"))
            MergeProfiles(m_lastStored->profiles, stored.profiles, &settings->profiles);
    }
}

void CFile::MergeProfiles(const QList<profileStruct> &base, const QList<profileStruct> &stored,
                          QList<profileStruct> *profiles)
{
    const auto same = [](const profileStruct &a, const profileStruct &b) {
        return a.name == b.name && a.id == b.id && a.color == b.color && a.templateFile == b.templateFile;
    };
    const auto holds = [&same](const QList<profileStruct> &list, const profileStruct &profile) {
        return std::any_of(list.cbegin(), list.cend(), [&](const profileStruct &p) { return same(p, profile); });
    };
    // Each profile is a record of its own: the list as this program leaves it,
    // without those the other removed and with those it added (a profile both
    // changed is kept in both forms).
    QList<profileStruct> merged;
    for (const profileStruct &profile : std::as_const(*profiles)) {
        if (!holds(base, profile) || holds(stored, profile))
            merged.append(profile);
    }
    for (const profileStruct &profile : stored) {
        if (!holds(base, profile) && !holds(merged, profile) && merged.size() < SettingsStore::MostProfiles)
            merged.append(profile);
    }
    *profiles = merged;
}

void CFile::FollowStored(settingStruct *settings, const QString &part)
{
    auto store = SettingsStore::Open();
    settingStruct stored;
    if (!m_lastStored || !ReadStored(*store, *settings, &stored))
        return;
    const QList<SettingsKeys::Change> own = SettingsKeys::Changes(*m_lastStored, *settings);
    QList<SettingsKeys::Change> taken;
    for (const SettingsKeys::Change &other : SettingsKeys::Changes(*m_lastStored, stored)) {
        const bool mine = std::any_of(own.cbegin(), own.cend(),
                                      [&other](const SettingsKeys::Change &change) { return change.name == other.name; });
        if (other.name.startsWith(part) && !mine)
            taken.append(other);
    }
    // A file that broke off gives defaults where it did: nothing is taken
    // from it, the record keeps what it holds.
    if (taken.isEmpty() || BrokenOff(*store))
        return;
    for (const SettingsKeys::Change &other : std::as_const(taken)) {
        SettingsKeys::TakeBack(other, stored, settings);
        // Taken as stored: the next save finds it no change of either program.
        SettingsKeys::TakeBack(other, stored, m_lastStored.get());
    }
}

void CFile::NoteStored(QSettings &store, const settingStruct &settings)
{
    settingStruct stored;
    if (ReadStored(store, settings, &stored)) {
        m_lastStored = std::make_shared<settingStruct>(stored);
        m_lastStoredWhole = !BrokenOff(store);
    }
}

bool CFile::KeepWholeOfACut(QSettings &store, settingStruct *stored) const
{
    if (!m_lastStored || !BrokenOff(store))
        return false;
    settingStruct kept = *m_lastStored;
    if (SettingsStore::OwnFileState() == SettingsStore::FileState::Readable)
        for (const SettingsKeys::Change &change : SettingsKeys::Changes(*m_lastStored, *stored))
            if (BeforeTheCut(store, change.name))
                SettingsKeys::TakeBack(change, *stored, &kept);
    *stored = kept;
    return true;
}

bool CFile::StoreAndCheck(QSettings &store, settingStruct *settings, const QStringList &following)
{
    settingStruct stored;
    const bool made = ReadStored(store, *settings, &stored);
    // A file that broke off stands for what this window stored last: the
    // defaults of the keys it lost are no change of another program. What a
    // file cut at a line end holds before the cut is whole, and kept.
    if (made)
        KeepWholeOfACut(store, &stored);
    if (made)
        MergeStored(stored, settings);
    SaveSettingToGroup(store, settings);
    // The first write makes the store: no setting of it is a change, the
    // caller's own lines are.
    const bool checks = m_storeCheck && (made || !following.isEmpty());
    if (!made)
        stored = *settings;
    // The lines are kept on this computer before the file is replaced; a
    // write that fails, or ends, takes them away.
    const std::shared_ptr<UnfinishedWrite> note =
        checks && m_storeNote ? m_storeNote(stored, *settings, following) : nullptr;
    bool kept = false;
    const auto ended = qScopeGuard([&note, &kept]() { EndNote(note.get(), kept); });
    // The store is in memory: what the file did not take is gone with it,
    // never written later unrecorded.
    QString reason;
    if (!SettingsStore::Sync(&store, &reason))
        return NotSynced(reason, note.get());
    // The trail records what the store holds now; a change it could not
    // record is taken back and the store written again.
    if (checks) {
        settingStruct checked = *settings;
        m_storeCheck(stored, &checked, following, note.get());
        if (!SettingsKeys::Changes(*settings, checked).isEmpty()) {
            *settings = checked;
            SaveSettingToGroup(store, settings);
            if (!SettingsStore::Sync(&store, &reason)) {
                m_lastError = NotWritten(reason);
                return false;
            }
        }
    }
    NoteStored(store, *settings);
    kept = true;
    return true;
}

bool CFile::SaveSetting(settingStruct *settings)
{
    if (SaveSettingChecked(settings))
        return true;
    emit settingsNotSaved(m_lastError);
    return false;
}

QString CFile::NotWritten(const QString &reason) const
{
    const QString text = tr("Cannot write the settings to %1.").arg(SettingsStore::OwnFile());
    return reason.isEmpty() ? text : text + QLatin1Char(' ') + reason;
}

bool CFile::NotSynced(const QString &reason, UnfinishedWrite *note)
{
    // A file the disk took and would neither confirm nor give back stands:
    // its lines are left to the next start.
    if (note)
        note->EndFailed();
    m_lastError = NotWritten(reason);
    return false;
}

bool CFile::SaveSettingChecked(settingStruct *settings, const QStringList &following)
{
    if (!m_storeKept.isEmpty()) {
        m_lastError = m_storeKept;
        return false;
    }
    const SettingsStore::ChangeLock lock;
    if (!lock.Failure().isEmpty()) {
        m_lastError = NotWritten(lock.Failure());
        return false;
    }
    auto store = SettingsStore::OpenToChange();
    return StoreAndCheck(*store, settings, following);
}

qint64 CFile::StoredSize(const settingStruct &settings)
{
    settingStruct record = settings;
    auto store = SettingsStore::Blank();
    CFile(nullptr).SaveSettingToGroup(*store, &record);
    return SettingsStore::Bytes(*store).size();
}

bool CFile::SaveSettingKey(settingStruct *settings, const QString &name)
{
    if (!m_storeKept.isEmpty()) {
        m_lastError = m_storeKept;
        return false;
    }
    const SettingsStore::ChangeLock lock;
    if (!lock.Failure().isEmpty()) {
        m_lastError = NotWritten(lock.Failure());
        return false;
    }
    auto store = SettingsStore::OpenToChange();
    for (const QList<Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()}) {
        for (const Key &key : *list) {
            if (name != QLatin1String(key.name))
                continue;
            settingStruct stored;
            const bool made = ReadStored(*store, *settings, &stored);
            // The store writes back every key it read, each with a line end:
            // a file cut short would look whole, without the keys it lost and
            // with the first characters of a value it ends in. Written whole
            // as a save keeps it, by a program that read it whole; else not.
            if (made && m_lastStoredWhole && KeepWholeOfACut(*store, &stored)) {
                settingStruct whole = stored;
                SaveSettingToGroup(*store, &whole);
            } else if (made && BrokenOff(*store)
                       && SettingsStore::OwnFileState() == SettingsStore::FileState::Readable) {
                m_lastError = tr("The settings file %1 was cut short; nothing is written to it until the settings are "
                                 "saved whole.")
                                  .arg(QDir::toNativeSeparators(SettingsStore::OwnFile()));
                return false;
            }
            store->beginGroup(Group);
            store->setValue(name, key.get(*settings));
            store->endGroup();
            // One key written alone: the stored record with that key changed.
            settingStruct record = stored;
            key.set(record, key.get(*settings));
            const bool checks = made && m_storeCheck;
            const std::shared_ptr<UnfinishedWrite> note =
                checks && m_storeNote ? m_storeNote(stored, record, {}) : nullptr;
            bool kept = false;
            const auto ended = qScopeGuard([&note, &kept]() { EndNote(note.get(), kept); });
            QString reason;
            if (!SettingsStore::Sync(store.get(), &reason))
                return NotSynced(reason, note.get());
            if (checks) {
                m_storeCheck(stored, &record, {}, note.get());
                if (key.get(record) != key.get(*settings)) {
                    key.set(*settings, key.get(record));
                    store->beginGroup(Group);
                    store->setValue(name, key.get(*settings));
                    store->endGroup();
                    if (!SettingsStore::Sync(store.get(), &reason)) {
                        m_lastError = NotWritten(reason);
                        return false;
                    }
                }
            }
            if (m_lastStored)
                key.set(*m_lastStored, key.get(*settings));
            kept = true;
            return true;
        }
    }
    m_lastError = tr("No setting is named %1.").arg(name);
    return false;
}

QString CFile::StoredSettingText(const QString &name) const
{
    return SettingsStore::Open()->value(Group + QLatin1Char('/') + name).toString();
}

void CFile::SaveSettingToGroup(QSettings &store, settingStruct *settings)
{
    settingStruct &s = *settings;
    store.beginGroup(Group);
    s.appVersion = Version::AppVersion();
    store.setValue(QStringLiteral("appVersion"), s.appVersion);
    WriteKeys(store, s, SettingsKeys::Head());
    SaveTemplateButtons(store, s);
    WriteKeys(store, s, SettingsKeys::Tail());
    SaveProfiles(store, s);
    store.endGroup();
}

void CFile::LoadSetting(settingStruct *settings)
{
    auto store = SettingsStore::Open();
    LoadSettingToGroup(*store, settings);
    // The store of an earlier version may hold more profiles than are read:
    // the next save keeps only those, and the user hears of it first.
    m_loadNote.clear();
    const qint64 stored = store->value(Group + QStringLiteral("/profilesCount")).toLongLong();
    if (!settings->appVersion.isEmpty() && stored > settings->profiles.size())
        m_loadNote = tr("The settings hold %1 profiles; the program keeps the first %2, and the next save of the "
                        "settings keeps only those.")
                         .arg(stored)
                         .arg(settings->profiles.size());
    NoteStored(*store, *settings);
    if (settings->modeUAEnable == 0)
        settings->modeRemoteFilePathUA = 0;
}

void CFile::LoadSettingToGroup(QSettings &store, settingStruct *settings)
{
    settingStruct &s = *settings;
    store.beginGroup(Group);
    s.appVersion = store.value(QStringLiteral("appVersion")).toString();
    if (s.appVersion.isEmpty()) {
        store.endGroup();
        return;
    }
    ReadPlainKeys(store, s, SettingsKeys::Head());
    ReadPlainKeys(store, s, SettingsKeys::Tail());
    LoadSpecialKeys(store, s);
    store.endGroup();

    // Version 1.04.79 numbered the languages differently.
    if (s.appVersion == QLatin1String("1.04.79")) {
        static const int renumbered[10] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
        if (s.language >= 0 && s.language <= 9)
            s.language = renumbered[s.language];
        if (!m_importing)
            SaveSetting(settings);
    }

    SettleCellStyle(s);
    SettleLegendChoice(s);
}
