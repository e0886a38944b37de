#include "kit/testmain.h"

#include "platform/opener.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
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
    // The headless screen is a desktop's 1280 x 1024, not the platform's
    // 800 x 600, on which the window would open smaller than its pages need.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile screen(home.path() + QStringLiteral("/offscreen-screen.json"));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    }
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
