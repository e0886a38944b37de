// The platform's native settings store of the program (an INI file under the
// user's config folder on Linux), and the checked write of INI files.
#pragma once

#include <QSettings>
#include <memory>

namespace SettingsStore {
// Organisation "Vexlo", application "VexloManager", native format, user scope.
std::unique_ptr<QSettings> Open();

// Writes the store's changes to its file. QSettings::sync() reports success
// for a file a full disk cut short and puts it in place of the earlier one:
// the file is read back, and one that does not hold every value of the store
// is replaced by the earlier bytes again. False when the file does not hold
// the values (or could not be written at all).
bool Sync(QSettings *store);

// True when bytes, read as an INI file, hold every key of the store's own file
// with the value the store gives it (a file cut short lacks the last ones).
// The bytes are read from a copy: a settings object of the store's file would
// answer from the store's cache.
bool Holds(const QByteArray &bytes, const QSettings &store);
}  // namespace SettingsStore
