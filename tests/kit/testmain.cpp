#include "kit/testmain.h"

#include "app/notsavedlist.h"
#include "app/unfinishedwrite.h"
#include "platform/opener.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QMetaMethod>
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

void StartAfresh()
{
    ReplaceStoredSettings({});
    QDir(Home() + QStringLiteral("/.VexloManagerUA")).removeRecursively();
    // Nor a list of files automatic saving could not write, nor what a start
    // showed of it: the window shows it at its start. Nor records of audit
    // lines an earlier window left: the next start writes them.
    QFile::remove(NotSavedList::Path());
    QFile::remove(NotSavedList::Path() + QStringLiteral(".shown"));
    QDir(UnfinishedWrite::Folder()).removeRecursively();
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

QStringList TestArguments(const QMetaObject &test, int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QList<QByteArray> share = qgetenv("VEXLO_TEST_SHARD").split('/');
    bool numbered = false;
    bool counted = false;
    const int index = share.size() == 2 ? share.at(0).toInt(&numbered) : 0;
    const int count = share.size() == 2 ? share.at(1).toInt(&counted) : 0;
    if (argc > 1 || !numbered || !counted || count < 1 || index < 0 || index >= count)
        return arguments;
    const QList<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    int function = 0;
    for (int m = test.methodOffset(); m < test.methodCount(); ++m) {
        const QMetaMethod method = test.method(m);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || method.name().endsWith("_data") || fixtures.contains(method.name()))
            continue;
        if (function++ % count == index)
            arguments << QString::fromLatin1(method.name());
    }
    return arguments;
}

}  // namespace TestKit
