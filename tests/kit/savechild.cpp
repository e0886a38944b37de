#include "kit/savechild.h"

#include "kit/filesizelimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace SaveChild {

namespace {

constexpr char kFlag[] = "--save-child";

bool IsChild(int argc, char *argv[])
{
    return argc >= 6 && qstrcmp(argv[1], kFlag) == 0;
}

// The kill-at library's entry points, when it is preloaded.
void Arm()
{
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "vexlo_killat_arm")))
        arm();
}
long Count(const char *kind)
{
    auto count = reinterpret_cast<long (*)(const char *)>(dlsym(RTLD_DEFAULT, "vexlo_killat_count"));
    return count ? count(kind) : -1;
}

QString Escaped(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

}  // namespace

bool PrepareChildEnvironment(int argc, char *argv[])
{
    if (!IsChild(argc, argv))
        return false;
    const QByteArray folder = argv[3];
    qputenv("HOME", folder);
    qputenv("XDG_CONFIG_HOME", folder + "/.config");
    qputenv("XDG_DATA_HOME", folder + "/.local/share");
    qputenv("XDG_CACHE_HOME", folder + "/.cache");
    return true;
}

int Main(int argc, char *argv[], const QHash<QString, Prepare> &saves)
{
    if (!IsChild(argc, argv))
        return -1;
    const QString name = QString::fromUtf8(argv[2]);
    const QString folder = QString::fromUtf8(argv[3]);
    const int version = QByteArray(argv[4]).toInt();
    const qint64 limit = QByteArray(argv[5]).toLongLong();
    const auto prepare = saves.constFind(name);
    if (prepare == saves.cend()) {
        std::printf("error=no save named %s\n", argv[2]);
        return 2;
    }
    const Save save = (*prepare)(folder, version);
    QString error;
    bool saved = false;
    Arm();
    {
        std::unique_ptr<FileSizeLimit> full;
        if (limit > 0)
            full = std::make_unique<FileSizeLimit>(rlim_t(limit));
        saved = save && save(&error);
    }
    std::printf("saved=%d\nwrite=%ld\nsync=%ld\nrename=%ld\nerror=%s\n", saved ? 1 : 0, Count("write"),
                Count("sync"), Count("rename"), qPrintable(Escaped(error)));
    std::fflush(stdout);
    return 0;
}

Outcome Run(const QString &name, const QString &folder, int version, const KillAt &kill, qint64 limit,
            const QString &countIn)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VEXLO_KILLAT_PATH));
    // A sanitizer build checks that its own library comes first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    environment.insert(QStringLiteral("VEXLO_KILLAT_FOLDER"), QDir(countIn.isEmpty() ? folder : countIn).absolutePath());
    environment.insert(QStringLiteral("VEXLO_KILLAT_CALL"), kill.call.isEmpty() ? QStringLiteral("none") : kill.call);
    environment.insert(QStringLiteral("VEXLO_KILLAT_AT"), QString::number(kill.at));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kFlag), name, QDir(folder).absolutePath(), QString::number(version),
                 QString::number(limit)});
    Outcome outcome;
    outcome.started = child.waitForStarted(-1);
    if (!outcome.started)
        return outcome;
    child.waitForFinished(-1);
    // A crash exit gives the signal as its code.
    outcome.killed = child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL;
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == QLatin1String("saved"))
            outcome.saved = value == QLatin1String("1");
        else if (key == QLatin1String("error"))
            outcome.error = value;
        else
            outcome.calls.insert(key, value.toLong());
    }
    return outcome;
}

}  // namespace SaveChild
