// Puts an environment variable back as it was (set to its old value, or unset)
// when the returned guard goes out of scope, also when a check has failed and
// returned early from the test function.
#pragma once

#include <QByteArray>
#include <QScopeGuard>
#include <QtGlobal>

namespace TestKit {

inline auto RestoreEnvironmentLater(const char *name)
{
    const bool wasSet = qEnvironmentVariableIsSet(name);
    const QByteArray value = qgetenv(name);
    return qScopeGuard([name, wasSet, value] {
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    });
}

}  // namespace TestKit
