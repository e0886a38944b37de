// The keys of the settings store: name, value type and load rule of every
// stored member of settingStruct, in the order the save writes them. The store
// and the JSON exchange both follow this one list.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QSettings;

struct settingStruct;

namespace SettingsKeys {

enum class Kind { Text, Int, Bool, Double, Color, UInt, Int64, Rect };

// Plain: read with the type's default when missing. Kept: read only when
// present. Special: the load handles the key by its own rule.
enum class Load { Plain, Kept, Special };

struct Key {
    const char *name;
    Kind kind;
    Load load;
    QVariant (*get)(const settingStruct &);
    void (*set)(settingStruct &, const QVariant &);
};

// Keys written before the template buttons (which follow "templateButtonPass").
const QList<Key> &Head();
// Keys written after the template buttons and before the profiles.
const QList<Key> &Tail();

// Value type of any key of the group, indexed keys included; Text when unknown.
Kind KindOf(const QString &key);
// Secrets of the record, and what belongs to this installation alone (the
// users folder it made): never exported, never taken from an imported file.
bool IsSecret(const QString &key);

// One changed setting between two records and its audit line: the key, the old
// and the new value ("Change setting modeCelsius: true --> false"); a secret's
// line says only that it changed. name is the store's key ("templateButtonFile3"
// for a template button's field) or "profiles" for the profile list; key is
// null for both of those.
struct Change {
    const Key *key;
    QString name;
    QString line;
};
QList<Change> Changes(const settingStruct &before, const settingStruct &after);
// Puts the setting the change is about back in *after as before holds it.
void TakeBack(const Change &change, const settingStruct &before, settingStruct *after);
// The keys that decide whether the user administration runs and where its
// users and audit trail live.
bool GuardsUserAdministration(const QString &key);

// Whether the store's group (entered) holds the keys every save of this
// version writes only up to one of them: its file holds them in the order of
// their names, so a file cut short there lacks that key and every later one,
// while a store set up by hand lacks keys here and there.
bool HoldsLeadingKeysOnly(const QSettings &store);

// Store form of a colour, and back (alpha is not kept).
QVariant ColorValue(const QColor &color);
QColor ColorFrom(const QVariant &value);

}  // namespace SettingsKeys
