// File services of the program: the settings store and its JSON form, the text
// and CSV export of the data table, and small file operations used across the
// program. No message is shown here: every operation answers with its result,
// and the last failure is kept as a text for the caller.
//
// The .cpp is split by area: cfile.cpp (small file operations),
// cfile_settings.cpp (settings store), cfile_json.cpp (JSON export and import),
// cfile_export.cpp (text and CSV export).
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QIODevice;
class QSettings;
class UnfinishedWrite;
struct settingStruct;
struct profileStruct;
struct specStruct;
struct tableListMultiStruct;
namespace SettingsKeys {
struct Key;
}

namespace AppHelpers {
// Byte 1 of a logger data or template file; 0 when it cannot be read or is no
// file a family can have written.
quint8 TypeFromLoggerFile(const QString &path);
}  // namespace AppHelpers

class CFile : public QObject
{
    Q_OBJECT

public:
    explicit CFile(QObject *parent);

    // --- settings store ---
    // False, with LastError(), when the store could not be written; the
    // window hears of it through settingsNotSaved.
    bool SaveSetting(settingStruct *settings);
    void SaveSettingToGroup(QSettings &store, settingStruct *settings);
    void LoadSetting(settingStruct *settings);
    void LoadSettingToGroup(QSettings &store, settingStruct *settings);
    // What the last LoadSetting left out of the record that the store holds
    // (profiles past the most the program keeps); empty when nothing.
    QString LoadNote() const { return m_loadNote; }
    // Puts a note before the load's own, for the window to show.
    void AddLoadNote(const QString &note) { m_loadNote = m_loadNote.isEmpty() ? note : note + QLatin1Char(' ') + m_loadNote; }
    // False when the store could not be written (the record itself is saved
    // whole or not at all as far as the platform allows). The caller says it:
    // settingsNotSaved is not emitted.
    // following: lines of the change the caller makes by this write, written
    // into the trail after the changed settings' own once the store holds it.
    bool SaveSettingChecked(settingStruct *settings, const QStringList &following = {});
    // Writes one key of the record alone, where the rest of the record must
    // not reach the store yet; false when the store could not be written.
    bool SaveSettingKey(settingStruct *settings, const QString &name);
    // From now on no save writes the store, which stays as it is for whoever
    // mends it by hand: each fails with reason.
    void KeepStoreAsItIs(const QString &reason) { m_storeKept = reason; }
    // The text one key holds in the settings store now, as another program
    // may have written it; empty when the store holds none.
    QString StoredSettingText(const QString &name) const;
    // Takes into settings the settings whose names begin with part (the
    // template buttons and their lock, "templateButton"; the profile list,
    // "profiles") as the store holds them now, where another program changed
    // them since this one last read or wrote the store and settings left them
    // as they were then.
    void FollowStored(settingStruct *settings, const QString &part);
    // Every write of the record is a change of the store as it is now: a
    // setting another program stored since this one read or wrote the store
    // stays, unless the record changed that setting too.
    // Asked by every write of the record to the settings store once the store
    // holds it, with the record the store held before and the one written; it
    // may take changes back in the latter, which is then written again. Not
    // asked when the store held no settings yet (the first write makes it), nor
    // when the write failed. The application object audits the settings here.
    // following and note are those of the write (see StoreNote).
    using StoreCheck = std::function<void(const settingStruct &stored, settingStruct *record,
                                          const QStringList &following, UnfinishedWrite *note)>;
    void SetStoreCheck(StoreCheck check);
    // Asked by the same writes just before the store's file is replaced, with
    // the record the store holds and the one about to be written and the
    // caller's following lines: the record of the lines the check will write,
    // kept on this computer so that a program ended after the file and before
    // the lines has them written at its next start, and none when it ended
    // before the file. Null when there is none; it goes when the write ends.
    using StoreNote = std::function<std::shared_ptr<UnfinishedWrite>(
        const settingStruct &stored, const settingStruct &record, const QStringList &following)>;
    void SetStoreNote(StoreNote note);

    // --- settings JSON exchange ---
    bool ExportSettingsToJson(settingStruct *settings, const QString &path);
    // An import may be checked between loading and saving: beforeSave gets the
    // record as it was and the loaded one, may take changes back, and stops
    // the import by answering false (the record goes back to before).
    using ImportCheck = std::function<bool(const settingStruct &before, settingStruct *loaded)>;
    bool ImportSettingsFromJson(settingStruct *settings, const QString &path, const ImportCheck &beforeSave = {});
    // The document the export writes; empty object when there is nothing to write.
    QJsonObject SettingsToJson(settingStruct *settings);
    // Loads a parsed settings document into the record and saves it to the
    // store. Every setting the file does not carry, or carries in a form its
    // key cannot hold, keeps the record's value (ImportNote() names them).
    // False (record unchanged, LastError says why) when it holds no non-empty
    // "settings" object, no "Settings/appVersion", more profiles than the
    // program keeps, more than the store can hold, or the store cannot be
    // written.
    bool SettingsFromJson(settingStruct *settings, const QByteArray &json, const ImportCheck &beforeSave = {});
    // What the last successful import kept of the record or left out of the
    // file, in the words the window shows; empty when it took every setting.
    QString ImportNote() const { return m_importNote; }
    // The bytes the settings file takes with the record stored in it.
    static qint64 StoredSize(const settingStruct &settings);

    // --- text and CSV export of the data table ---
    bool SaveLoggerTxtFile(const QString &path, QList<int> *selectedLoggers,
                           QList<tableListMultiStruct> *rows, QList<specStruct> *specs,
                           int csvSepIndex, int csvDecIndex);
    // The same export into an open device; the path decides the layout.
    bool WriteLoggerTxt(QIODevice *out, const QString &path, QList<int> *selectedLoggers,
                        QList<tableListMultiStruct> *rows, QList<specStruct> *specs,
                        int csvSepIndex, int csvDecIndex);
    // Whether the text or CSV export at path is one of the logger whose
    // logger details rows are given: the rows this export writes above the
    // table of one logger (device name, serial number, then description or
    // trip number) are there with the same values, whatever language their
    // labels are in and whichever separator and decimal mark the file has.
    // Reads the first lines only; false without a serial number to compare,
    // and for a file without those rows (a several-logger export, one written
    // without the logger details, or any other file).
    static bool ExportIsOf(const QString &path, const QList<specStruct> &specs);

    // --- small file operations ---
    // Appends UTF-8 text whole or not at all; false when the file cannot be
    // opened or the text was not written in full. head begins a file that is
    // empty (a log's column names).
    bool AddStringInFile(const QString &path, const QString &text, const QString &head = QString());
    // The family code of a data file from its first bytes; 0, with LastError()
    // naming the file and the reason, when it is no regular file, larger than
    // any family's data file or cannot be read.
    int CheckLoggerType(const QString &path);
    bool SaveStr2File(const QString &path, const QString &text);
    QStringList FindAllFiles(const QString &folder, const QString &filter, int level);
    // The text of a small file the user put in place (the home page's
    // address): a regular file of at most kLargestTextFile bytes, read
    // without waiting; an empty text and LastError() for any other.
    static constexpr qint64 kLargestTextFile = 64 * 1024;
    QString File2String(const QString &path);

    // Writes the bytes to the file atomically: the previous file stays intact
    // when any step fails.
    bool WriteFileAtomic(const QString &path, const QByteArray &bytes);
    // The same with a writer of its own; the file is replaced only when the
    // writer returns true.
    bool WriteFileAtomicWith(const QString &path, const std::function<bool(QIODevice *)> &writer);
    // Writes every byte to the device; false on a short or failed write.
    static bool WriteAll(QIODevice *out, const QByteArray &bytes);

    // --- calibration files ---
    // Writes the record's calibration block as an INI file in CalHomePath, named
    // by the sensor id (and, with stamped, the local date and time); keys already
    // in the file and not written here stay. SaveCalHT writes the layout of the
    // high-temperature probe with its ambient sensor. False, with LastError(),
    // when there is no folder or the file could not be written. path, when
    // given, receives the file's path (empty when there is no folder).
    bool SaveCal(settingStruct *settings, bool stamped, QString *path = nullptr);
    bool SaveCalHT(settingStruct *settings, bool stamped, QString *path = nullptr);
    // The file SaveCal writes: the calibration folder's file of the sensor
    // identity; empty when no folder is set.
    static QString CalFilePath(const settingStruct &settings, bool stamped);
    // Reads a calibration file into the record's calibration block. False, the
    // block unchanged, when the file cannot be read or holds no "Settings" section.
    bool LoadCal(const QString &path, settingStruct *settings);
    bool LoadCalHT(const QString &path, settingStruct *settings);

    // Text of the last failure of an operation that returned false.
    QString LastError() const { return m_lastError; }

signals:
    // A save of the settings a change was followed by did not reach the store.
    void settingsNotSaved(const QString &reason);

private:
    // The record the store holds (false when it holds no settings yet).
    bool ReadStored(QSettings &store, const settingStruct &settings, settingStruct *stored) const;
    // Takes into settings what another program stored since the store was
    // last read or written here, where settings left it as it was then.
    void MergeStored(const settingStruct &stored, settingStruct *settings) const;
    // The profile list of *profiles (changed from base) with what another
    // program changed in it since (base to stored), profile by profile.
    static void MergeProfiles(const QList<profileStruct> &base, const QList<profileStruct> &stored,
                              QList<profileStruct> *profiles);
    // Writes settings and checks the store holds them; then asks the check
    // with the record stored before, and writes again what it took back.
    bool StoreAndCheck(QSettings &store, settingStruct *settings, const QStringList &following);
    // "Cannot write the settings to ..." with the reason the store gave.
    QString NotWritten(const QString &reason) const;
    // A write of the store that failed: its error kept, and note's lines
    // left to the next start when the new file stands all the same; false.
    bool NotSynced(const QString &reason, UnfinishedWrite *note);
    void NoteStored(QSettings &store, const settingStruct &settings);
    // Where the store broke off, what it read stands for what this program
    // stored last, apart from what the file still holds whole before the
    // cut; false (stored left as read) when the store is whole.
    bool KeepWholeOfACut(QSettings &store, settingStruct *stored) const;

    // The record the store held when this program last read or wrote it;
    // null before.
    std::shared_ptr<settingStruct> m_lastStored;
    // Whether the store was whole then (no cut short file).
    bool m_lastStoredWhole = false;

    QString m_lastError;
    QString m_storeKept;
    QString m_loadNote;
    QString m_importNote;
    // An import loads a file's settings: it stores them itself once checked.
    bool m_importing = false;
    StoreCheck m_storeCheck;
    StoreNote m_storeNote;
};
