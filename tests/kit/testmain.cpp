#include "kit/testmain.h"

#include "platform/opener.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QTemporaryDir>

#include <ctime>

namespace TestKit {

namespace {
QTemporaryDir *g_home = nullptr;
}

void PrepareEnvironment()
{
    // Kept for the whole run, removed at exit.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vexlo-test-XXXXXX"));
    g_home = &home;
    const QByteArray path = QFile::encodeName(home.path());
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_RUNTIME_DIR", path + "/.runtime");
    QDir().mkpath(home.path() + QStringLiteral("/.runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same zone as under ctest when a test program is run by hand.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test reaches the maker's server: port 9 on this machine answers nothing.
    if (qEnvironmentVariableIsEmpty("VEXLO_SERVER"))
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    // No logger volume of the machine is ever seen by a test.
    qputenv("VEXLO_VOLUMES", path + "/no-volumes");
}

QString Home()
{
    return g_home ? g_home->path() : QString();
}

void ReplaceStoredSettings(const QVariantMap &values)
{
    auto store = SettingsStore::Open();
    store->clear();
    store->beginGroup(QStringLiteral("Settings"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store->setValue(it.key(), it.value());
    store->endGroup();
    store->sync();
}

TestPrompter &Prompts()
{
    static TestPrompter prompter;
    return prompter;
}

QList<QUrl> &OpenedUrls()
{
    static QList<QUrl> urls;
    return urls;
}

QList<int> &EndStatuses()
{
    static QList<int> statuses;
    return statuses;
}

void InstallSeams()
{
    ProgramEnd::SetHandler([](int status) { EndStatuses() << status; });
    Prompter::Install(&Prompts());
    Opener::SetHandler([](const QUrl &url) {
        OpenedUrls() << url;
        return true;
    });
}

}  // namespace TestKit
