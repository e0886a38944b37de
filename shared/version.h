// The program's name and version as message-box titles and files show them.
#pragma once

#include <QString>

namespace Version {
inline QString AppName() { return QStringLiteral("VexloManager"); }
inline QString AppVersion() { return QStringLiteral("1.26.14"); }
// Title of every message box: "%1 %2" with the name and the version.
inline QString Title() { return QStringLiteral("%1 %2").arg(AppName(), AppVersion()); }
}  // namespace Version
