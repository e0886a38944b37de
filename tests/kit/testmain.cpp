#include "kit/testmain.h"

#include "app/notsavedlist.h"
#include "app/unfinishedwrite.h"
#include "platform/opener.h"
#include "platform/programend.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaMethod>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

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

namespace {

// The standard output of this program run again with arguments and this
// environment but VEXLO_TEST_SHARD; false when it could not run or did not end
// well. Started by posix_spawn, not QProcess: Qt starts its child as a vfork
// that shares this thread's memory until it runs the program, the thread
// checker's record of this thread included, which then no longer sees this
// thread's locks.
bool OutputOfThisProgram(const QStringList &arguments, QByteArray *output)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    QList<QByteArray> argumentBytes{program};
    for (const QString &argument : arguments)
        argumentBytes << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "VEXLO_TEST_SHARD=", 17) != 0)
            envp.push_back(*variable);
    envp.push_back(nullptr);

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = ::posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (started != 0) {
        ::close(out[0]);
        return false;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(out[0], buffer, sizeof buffer);
        if (got > 0)
            output->append(buffer, qsizetype(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The rows of the program's test functions, one "function:tag" (or a function
// without rows alone) each, in the order the program runs them, as the program
// run with "-datatags" lists them; empty when it cannot.
QStringList ListedRows(const QMetaObject &test, const QStringList &functions)
{
    QByteArray output;
    if (!OutputOfThisProgram({QStringLiteral("-datatags")}, &output))
        return {};
    const QByteArray prefix = QByteArray(test.className()) + ' ';
    QStringList rows;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith(prefix))
            continue;
        const QString rest = QString::fromUtf8(line.mid(prefix.size()));
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        const QString function = space < 0 ? rest : rest.left(space);
        if (!functions.contains(function))
            continue;
        rows << (space < 0 ? function : function + QLatin1Char(':') + rest.mid(space + 1));
    }
    // Every function is there, with its rows or alone.
    for (const QString &function : functions) {
        const bool listed = std::any_of(rows.cbegin(), rows.cend(), [&function](const QString &row) {
            return row == function || row.startsWith(function + QLatin1Char(':'));
        });
        if (!listed)
            return {};
    }
    return rows;
}

}  // namespace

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
    QStringList functions;
    for (int m = test.methodOffset(); m < test.methodCount(); ++m) {
        const QMetaMethod method = test.method(m);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private
            || method.parameterCount() != 0 || method.name().endsWith("_data") || fixtures.contains(method.name()))
            continue;
        functions << QString::fromLatin1(method.name());
    }
    // A long table is shared row by row; a program that cannot list its rows
    // is shared by whole functions.
    QStringList items = ListedRows(test, functions);
    if (items.isEmpty())
        items = functions;
    for (int i = index; i < items.size(); i += count)
        arguments << items.at(i);
    return arguments;
}

}  // namespace TestKit
