#include "platform/settingsstore.h"

namespace SettingsStore {

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vexlo"), QStringLiteral("VexloManager"));
}

}  // namespace SettingsStore
