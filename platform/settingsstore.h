// The platform's native settings store of the program (an INI file under the
// user's config folder on Linux).
#pragma once

#include <QSettings>
#include <memory>

namespace SettingsStore {
// Organisation "Vexlo", application "VexloManager", native format, user scope.
std::unique_ptr<QSettings> Open();
}  // namespace SettingsStore
