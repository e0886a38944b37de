/*
 * Drives a preloaded failure injector through functions looked up by name at run time, so that a
 * program also runs without it. A child is armed by the environment variables AddTo writes before
 * it starts; this process is armed by a Fault, once Preload has started it again with the library
 * in LD_PRELOAD. The armed state belongs to the process, not to the Fault object. Without the
 * library the counting methods answer -1, and Release and Disarm do nothing.
 */
#include "kit/failat.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace FailAt {

namespace {

// Null when no loaded library exports the name, so callers test the result. Nothing checks the
// cast: Function must match the signature behind the name.
template <class Function>
Function Entry(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

using Set = void (*)(const char *, const char *, const char *, const char *);

// A sanitizer build checks that its own library comes first; the injector
// goes before it.
QByteArray AsanOptions(const QByteArray &options)
{
    return options + ":verify_asan_link_order=0";
}

QByteArray Preloaded(const QByteArray &earlier)
{
    const QByteArray library = Library().toLocal8Bit();
    // Whole entries are compared, so the library is not listed twice: with it at /k/f.so, "a.so"
    // becomes "/k/f.so:a.so" and then stays as it is.
    if (earlier.split(':').contains(library))
        return earlier;
    return earlier.isEmpty() ? library : library + ':' + earlier;
}

}  // namespace

QString Library()
{
    return QStringLiteral(VEXLO_FAILAT_PATH);
}

bool Loaded()
{
    return Entry<Set>("vexlo_failat_set") != nullptr;
}

void Preload(int, char *argv[])
{
    if (Loaded())
        return;
    // Started again once: a library that would not load does not loop.
    if (qEnvironmentVariableIsSet("VEXLO_FAILAT_STARTED")) {
        std::fprintf(stderr, "The failure injector %s did not load.\n", VEXLO_FAILAT_PATH);
        return;
    }
    qputenv("VEXLO_FAILAT_STARTED", "1");
    // The loader reads LD_PRELOAD only when a program starts, hence the execv below. That call
    // returns only when it fails, so perror is not reached otherwise.
    qputenv("LD_PRELOAD", Preloaded(qgetenv("LD_PRELOAD")));
    qputenv("ASAN_OPTIONS", AsanOptions(qgetenv("ASAN_OPTIONS")));
    ::execv("/proc/self/exe", argv);
    std::perror("The test could not start itself again under the failure injector");
}

void AddTo(QProcessEnvironment *environment, const Spec &spec)
{
    environment->insert(QStringLiteral("LD_PRELOAD"),
                        QString::fromLocal8Bit(Preloaded(environment->value(QStringLiteral("LD_PRELOAD")).toLocal8Bit())));
    environment->insert(QStringLiteral("ASAN_OPTIONS"),
                        QString::fromLocal8Bit(AsanOptions(environment->value(QStringLiteral("ASAN_OPTIONS")).toLocal8Bit())));
    // An empty folder is passed on as empty, since QDir would turn it into the current directory.
    environment->insert(QStringLiteral("VEXLO_FAILAT_FOLDER"), spec.folder.isEmpty() ? QString() : QDir(spec.folder).absolutePath());
    environment->insert(QStringLiteral("VEXLO_FAILAT_CALL"), spec.Empty() ? QStringLiteral("none") : spec.call);
    environment->insert(QStringLiteral("VEXLO_FAILAT_AT"), spec.at);
    environment->insert(QStringLiteral("VEXLO_FAILAT_ERRNO"), spec.error);
    environment->insert(QStringLiteral("VEXLO_FAILAT_AFTER"),
                        spec.after.isEmpty() ? QString() : QDir(spec.after).absolutePath());
    environment->insert(QStringLiteral("VEXLO_FAILAT_THEN_CALL"), spec.thenCall);
    environment->insert(QStringLiteral("VEXLO_FAILAT_THEN_ERRNO"), spec.thenError);
    environment->insert(QStringLiteral("VEXLO_FAILAT_SLOW_MS"), QString::number(spec.slowMs));
    environment->insert(QStringLiteral("VEXLO_FAILAT_NO_LINKS"), spec.noHardLinks ? QStringLiteral("1") : QString());
}

// Gives the side conditions first and calls set last, so that the failures start with the whole
// spec known. Without set or a folder it changes nothing, and Armed() stays false.
Fault::Fault(const Spec &spec)
{
    const auto set = Entry<Set>("vexlo_failat_set");
    if (!set || spec.folder.isEmpty())
        return;
    // The file waited for is given while the injector is disarmed.
    if (const auto disarm = Entry<void (*)()>("vexlo_failat_disarm"))
        disarm();
    if (const auto after = Entry<void (*)(const char *)>("vexlo_failat_after"))
        after(spec.after.isEmpty() ? nullptr : QFile::encodeName(QDir(spec.after).absolutePath()).constData());
    if (const auto then = Entry<void (*)(const char *, const char *)>("vexlo_failat_then"))
        then(spec.thenCall.isEmpty() ? nullptr : spec.thenCall.toLatin1().constData(),
             spec.thenError.toLatin1().constData());
    if (const auto slow = Entry<void (*)(long)>("vexlo_failat_slow"))
        slow(spec.slowMs);
    if (const auto noLinks = Entry<void (*)(int)>("vexlo_failat_nolinks"))
        noLinks(spec.noHardLinks);
    set(QFile::encodeName(QDir(spec.folder).absolutePath()).constData(), spec.call.toLatin1().constData(),
        spec.at.toLatin1().constData(), spec.error.toLatin1().constData());
    m_armed = true;
}

// Fields not given here keep Spec's defaults: no second failing kind, no delay, hard links
// allowed.
Fault::Fault(const QString &folder, const QString &call, const QString &at, const QString &error)
    : Fault([&]() {
          Spec spec;
          spec.call = call;
          spec.at = at;
          spec.error = error;
          spec.folder = folder;
          return spec;
      }())
{
}

// Disarms even when the constructor armed nothing, so a Fault must not overlap an arming that has
// to go on.
Fault::~Fault()
{
    if (const auto disarm = Entry<void (*)()>("vexlo_failat_disarm"))
        disarm();
}

void Disarm()
{
    if (const auto disarm = Entry<void (*)()>("vexlo_failat_disarm"))
        disarm();
}

long Fault::Count(const char *kind) const
{
    const auto count = Entry<long (*)(const char *)>("vexlo_failat_count");
    return count ? count(kind) : -1;
}

// HeldWrite's Releaser polls this from its own thread and takes -1 like 0: nothing held yet.
long Fault::Holding() const
{
    const auto holding = Entry<long (*)()>("vexlo_failat_holding");
    return holding ? holding() : -1;
}

void Fault::Release()
{
    if (const auto release = Entry<void (*)()>("vexlo_failat_release"))
        release();
}

long Fault::Failed() const
{
    const auto failed = Entry<long (*)()>("vexlo_failat_failed");
    return failed ? failed() : -1;
}

}  // namespace FailAt
