#include "kit/savechild.h"

#include "kit/filesizelimit.h"
#include "kit/readonlypath.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace SaveChild {

namespace {

constexpr char kFlag[] = "--save-child";

bool IsChild(int argc, char *argv[])
{
    return argc >= 6 && qstrcmp(argv[1], kFlag) == 0;
}

// The kill-at library's and the failure injector's entry points, when they
// are preloaded.
void Arm()
{
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "vexlo_killat_arm")))
        arm();
    if (auto arm = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "vexlo_failat_arm")))
        arm();
}
long Failed()
{
    auto failed = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "vexlo_failat_failed"));
    return failed ? failed() : 0;
}
long Count(const char *kind)
{
    auto count = reinterpret_cast<long (*)(const char *)>(dlsym(RTLD_DEFAULT, "vexlo_killat_count"));
    return count ? count(kind) : -1;
}
// The calls of a kind the kill-at library does not count, counted by the
// failure injector below its folder (the same one, unless a fault names
// another).
long Counted(const char *kind)
{
    auto count = reinterpret_cast<long (*)(const char *)>(dlsym(RTLD_DEFAULT, "vexlo_failat_count"));
    return count ? count(kind) : -1;
}

// The files below folder, but for what a stopped save may leave beside the
// file under a name the program never takes for it: the settings' lock files
// (the store's own and the one held from reading to writing), the toolkit's
// scratch file and the earlier file's second name the commit links into the
// folder just before its rename.
QString FilesBelow(const QString &folder, const QString &target = QString())
{
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(target) + QStringLiteral("\\.((change\\.)?lock|~?[A-Za-z0-9]{6})")));
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir(folder).relativeFilePath(it.next());
        if (target.isEmpty() || !leftover.match(file).hasMatch())
            files << file;
    }
    files.sort();
    return files.join(QLatin1Char(' '));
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
    // The clock the parent asked for, over the one the test's main() set.
    if (const QByteArray now = qgetenv("VEXLO_SAVECHILD_NOW"); !now.isEmpty())
        Clock::SetNow(QDateTime::fromString(QString::fromLatin1(now), Qt::ISODateWithMs));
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
    // Run together with others: this one is ready, and saves once they all are.
    if (const QByteArray barrier = qgetenv("VEXLO_SAVECHILD_BARRIER"); !barrier.isEmpty()) {
        QFile ready(QFile::decodeName(barrier) + QStringLiteral(".ready.")
                    + QString::number(QCoreApplication::applicationPid()));
        if (!ready.open(QIODevice::WriteOnly))
            return 2;
        ready.close();
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(QFile::decodeName(barrier)) && waited.elapsed() < 120000)
            QThread::msleep(2);
    }
    QString error;
    bool saved = false;
    Arm();
    {
        std::unique_ptr<FileSizeLimit> full;
        if (limit > 0)
            full = std::make_unique<FileSizeLimit>(rlim_t(limit));
        saved = save && save(&error);
    }
    std::printf("saved=%d\nwrite=%ld\nsync=%ld\nrename=%ld\nunlink=%ld\nlink=%ld\ncreate=%ld\nmkdir=%ld\nfailed=%ld\n"
                "error=%s\n",
                saved ? 1 : 0, Count("write"), Count("sync"), Count("rename"), Count("unlink"), Counted("link"),
                Counted("create"), Counted("mkdir"), Failed(), qPrintable(Escaped(error)));
    std::fflush(stdout);
    return 0;
}

namespace {

// Starts the child of a save as Run says, with extra variables in its
// environment; the outcome is read by Finish.
void Start(QProcess *child, const QString &name, const QString &folder, int version, const KillAt &kill,
           qint64 limit, const QString &countIn, const FailAt::Spec &fail, const QDateTime &now,
           const QHash<QString, QString> &extra = {})
{
    QProcess &process = *child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VEXLO_KILLAT_PATH));
    // A sanitizer build checks that its own library comes first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    environment.insert(QStringLiteral("VEXLO_KILLAT_FOLDER"), QDir(countIn.isEmpty() ? folder : countIn).absolutePath());
    environment.insert(QStringLiteral("VEXLO_KILLAT_CALL"), kill.call.isEmpty() ? QStringLiteral("none") : kill.call);
    environment.insert(QStringLiteral("VEXLO_KILLAT_AT"), QString::number(kill.at));
    FailAt::Spec failing = fail;
    if (failing.folder.isEmpty())
        failing.folder = countIn.isEmpty() ? folder : countIn;
    FailAt::AddTo(&environment, failing);
    environment.insert(QStringLiteral("VEXLO_SAVECHILD_NOW"),
                       now.isValid() ? now.toUTC().toString(Qt::ISODateWithMs) : QString());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kFlag), name, QDir(folder).absolutePath(), QString::number(version),
                   QString::number(limit)});
}

// The outcome of a child started by Start, once it has ended.
Outcome Finish(QProcess &child)
{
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
        else if (key == QLatin1String("failed"))
            outcome.failed = value.toLong();
        else
            outcome.calls.insert(key, value.toLong());
    }
    return outcome;
}

}  // namespace

Outcome Run(const QString &name, const QString &folder, int version, const KillAt &kill, qint64 limit,
            const QString &countIn, const FailAt::Spec &fail, const QDateTime &now)
{
    QProcess child;
    Start(&child, name, folder, version, kill, limit, countIn, fail, now);
    return Finish(child);
}

QList<Outcome> RunTogether(const QList<Together> &runs, const QString &folder)
{
    QTemporaryDir gate;
    const QString barrier = gate.path() + QStringLiteral("/go");
    std::vector<std::unique_ptr<QProcess>> children;
    for (const Together &run : runs) {
        children.push_back(std::make_unique<QProcess>());
        Start(children.back().get(), run.name, folder, run.version, {}, 0, QString(), run.fail, QDateTime(),
              {{QStringLiteral("VEXLO_SAVECHILD_BARRIER"), barrier}});
    }
    // Every child prepared (or ended before it could be), then all go at once.
    QElapsedTimer waited;
    waited.start();
    const auto readyCount = [&gate]() {
        return QDir(gate.path()).entryList({QStringLiteral("go.ready.*")}, QDir::Files).size();
    };
    while (readyCount() < runs.size() && waited.elapsed() < 300000) {
        bool running = true;
        for (const auto &child : children)
            running = running && child->state() != QProcess::NotRunning;
        if (!running)
            break;
        QThread::msleep(5);
    }
    QFile go(barrier);
    if (go.open(QIODevice::WriteOnly))
        go.close();
    QList<Outcome> outcomes;
    for (const auto &child : children)
        outcomes << Finish(*child);
    return outcomes;
}

bool AgeLocks(const QString &folder)
{
    QDirIterator locks(folder, {QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (locks.hasNext()) {
        QFile lock(locks.next());
        if (!lock.open(QIODevice::ReadWrite)
            || !lock.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

QStringList ScratchBeside(const QString &path)
{
    const QFileInfo file(path);
    const QRegularExpression scratch(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.~?[A-Za-z0-9]{6}")));
    QStringList names = file.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeIf([&scratch](const QString &name) { return !scratch.match(name).hasMatch(); });
    return names;
}

bool WordShaped(const QString &name)
{
    static const QRegularExpression word(QStringLiteral("\\.([a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$"));
    return word.match(name).hasMatch();
}

bool InOwnFolder(const QString &relative)
{
    const QString clean = QDir::cleanPath(relative);
    for (const char *own : {".VexloManagerUA/", ".config/Vexlo/", ".config/VexloTemp/", ".local/share/Vexlo/"})
        if (clean.startsWith(QLatin1String(own)))
            return true;
    return false;
}

QByteArray Bytes(const QString &, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

Table::Table(const QHash<QString, QString> &targets, Reader reader) : m_targets(targets), m_reader(std::move(reader))
{
}

const Table::Reference &Table::ReferenceOf(const QString &save)
{
    auto it = m_references.find(save);
    if (it != m_references.end())
        return *it;
    QTemporaryDir dir;
    Reference reference;
    const QString path = dir.filePath(m_targets.value(save));
    if (Run(save, dir.path(), 0).saved) {
        const Outcome outcome = Run(save, dir.path(), 1, {}, 0, QFileInfo(path).absolutePath());
        if (outcome.saved) {
            reference.content = m_reader(save, path);
            reference.size = QFileInfo(path).size();
            reference.calls = outcome.calls;
        }
    }
    return *m_references.insert(save, reference);
}

void Table::AddKillRows() const
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("point");  // "first", "middle", "last"
    QTest::addColumn<bool>("whole");     // the new file in place, else the earlier one
    QStringList names = m_targets.keys();
    names.sort();
    for (const QString &name : names) {
        const auto row = [&](const char *what, const char *call, const char *point, bool whole) {
            QTest::addRow("%s, %s", qPrintable(name), what) << name << call << point << whole;
        };
        row("first write", "write", "first", false);
        row("middle write", "write", "middle", false);
        row("last write", "write", "last", false);
        // The new file's own sync comes first; the folder's follows the rename.
        row("sync", "sync", "first", false);
        row("before the rename", "rename", "last", false);
        row("after the rename", "renamed", "last", true);
    }
}

void Table::Killed()
{
    QFETCH(QString, save);
    QFETCH(QString, call);
    QFETCH(QString, point);
    QFETCH(bool, whole);
    const Reference &reference = ReferenceOf(save);
    QVERIFY2(reference.size > 0, "the save fails when nobody stops it");
    const long calls = reference.calls.value(call == QLatin1String("renamed") ? QStringLiteral("rename") : call);
    QVERIFY2(calls > 0, qPrintable(QStringLiteral("the save makes no %1 call in its folder").arg(call)));
    const long at = point == QLatin1String("first") ? 1 : point == QLatin1String("middle") ? (calls + 1) / 2 : calls;

    QTemporaryDir dir;
    QVERIFY(Run(save, dir.path(), 0).saved);
    const QString path = dir.filePath(m_targets.value(save));
    const QByteArray previous = m_reader(save, path);
    const QString filesBefore = FilesBelow(dir.path());

    const Outcome outcome = Run(save, dir.path(), 1, {call, at}, 0, QFileInfo(path).absolutePath());
    QVERIFY2(outcome.killed, qPrintable(QStringLiteral("not stopped at %1 %2 of %3").arg(call).arg(at).arg(calls)));
    QCOMPARE(m_reader(save, path), whole ? reference.content : previous);
    QCOMPARE(FilesBelow(dir.path(), m_targets.value(save)), filesBefore);

    // What the stopped save left (a lock, a scratch file) never stands in the
    // way of the next one.
    QVERIFY(AgeLocks(dir.path()));
    QVERIFY(Run(save, dir.path(), 1).saved);
    QCOMPARE(m_reader(save, path), reference.content);

    // Two days later the next save of the file removes what the stopped one
    // left beside it: its own scratch names anywhere, and the toolkit's in
    // the program's own folders. Beside a user's documents the toolkit's
    // scratch file, named just before its rename, stays: a name of its form
    // may be the user's own copy; in the program's own folders too when its
    // random letters happen to be shaped as a word ("Backup", "BACKUP").
    QVERIFY(Run(save, dir.path(), 1, {}, 0, QString(), {}, QDateTime::currentDateTimeUtc().addDays(2)).saved);
    QStringList left = ScratchBeside(path);
    const bool ownFolder = InOwnFolder(m_targets.value(save));
    if (call == QLatin1String("rename"))
        left.removeIf([ownFolder](const QString &name) {
            return !name.contains(QLatin1String(".~")) && (!ownFolder || WordShaped(name));
        });
    QCOMPARE(left, QStringList());
}

void Table::AddSaveRows() const
{
    QTest::addColumn<QString>("save");
    QStringList names = m_targets.keys();
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void Table::FullDisk()
{
    QFETCH(QString, save);
    const Reference &reference = ReferenceOf(save);
    QVERIFY2(reference.size > 0, "the save fails when nobody stops it");
    QTemporaryDir dir;
    QVERIFY(Run(save, dir.path(), 0).saved);
    const QString path = dir.filePath(m_targets.value(save));
    const QByteArray previous = m_reader(save, path);
    const QString filesBefore = FilesBelow(dir.path());

    // Room for more than the earlier file, less than the new one.
    const qint64 limit = (QFileInfo(path).size() + reference.size) / 2;
    QVERIFY(limit < reference.size);
    const Outcome outcome = Run(save, dir.path(), 1, {}, limit);
    QVERIFY(outcome.started);
    QVERIFY2(!outcome.killed, "the save ended its process");
    QVERIFY(!outcome.saved);
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(m_reader(save, path), previous);
    QCOMPARE(FilesBelow(dir.path()), filesBefore);
}

void Table::ReadOnlyFolder()
{
    QFETCH(QString, save);
    QTemporaryDir dir;
    QVERIFY(Run(save, dir.path(), 0).saved);
    const QString path = dir.filePath(m_targets.value(save));
    const QByteArray previous = m_reader(save, path);
    const QString filesBefore = FilesBelow(dir.path());
    Outcome outcome;
    {
        ReadOnlyPath readOnly(QFileInfo(path).absolutePath());
        QVERIFY(readOnly.Holds());
        outcome = Run(save, dir.path(), 1);
    }
    QVERIFY(outcome.started);
    QVERIFY2(!outcome.killed, "the save ended its process");
    QVERIFY(!outcome.saved);
    QVERIFY(!outcome.error.isEmpty());
    QCOMPARE(m_reader(save, path), previous);
    QCOMPARE(FilesBelow(dir.path()), filesBefore);
}

namespace {

int ErrorNamed(const QString &name)
{
    return name == QLatin1String("ENOSPC") ? ENOSPC : name == QLatin1String("EROFS") ? EROFS : EIO;
}

// Every call of kind below folder refused with error.
FailAt::Spec Refusal(const QString &folder, const QString &call, const QString &error)
{
    FailAt::Spec spec;
    spec.call = call;
    spec.at = QStringLiteral("every");
    spec.error = error;
    spec.folder = folder;
    return spec;
}

}  // namespace

void Table::AddRefusedRows()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("error");
    QStringList names = m_targets.keys();
    names.sort();
    for (const QString &name : names) {
        const Reference &reference = ReferenceOf(name);
        // Without a reference nobody stops, a row that fails.
        if (reference.size == 0)
            QTest::addRow("%s, the save fails when nothing is refused", qPrintable(name))
                << name << QString() << QString();
        for (const char *call : {"write", "sync", "rename", "link", "create", "unlink"}) {
            if (reference.calls.value(QLatin1String(call)) <= 0)
                continue;
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s, %s refused, %s", qPrintable(name), call, error)
                    << name << QString::fromLatin1(call) << QString::fromLatin1(error);
        }
    }
}

void Table::Refused()
{
    QFETCH(QString, save);
    QFETCH(QString, call);
    QFETCH(QString, error);
    const Reference &reference = ReferenceOf(save);
    QVERIFY2(reference.size > 0, "the save fails when nothing is refused");
    QTemporaryDir dir;
    QVERIFY(Run(save, dir.path(), 0).saved);
    const QString path = dir.filePath(m_targets.value(save));
    const QString folder = QFileInfo(path).absolutePath();
    const QByteArray previous = m_reader(save, path);
    const QString filesBefore = FilesBelow(dir.path());

    const Outcome outcome = Run(save, dir.path(), 1, {}, 0, folder, Refusal(folder, call, error));
    QVERIFY(outcome.started);
    QVERIFY2(!outcome.killed, "the save ended its process");
    QVERIFY(outcome.failed > 0);
    if (call == QLatin1String("unlink")) {
        // Only what the save removes once its new file is in place is refused.
        QVERIFY2(outcome.saved, qPrintable(outcome.error));
        QCOMPARE(m_reader(save, path), reference.content);
        QCOMPARE(FilesBelow(dir.path(), m_targets.value(save)), filesBefore);
        // Two days later the next save removes what was left beside the file
        // (a file that carries its time of making differs from the reference).
        QVERIFY(AgeLocks(dir.path()));
        QVERIFY(Run(save, dir.path(), 1, {}, 0, QString(), {}, QDateTime::currentDateTimeUtc().addDays(2)).saved);
        QCOMPARE(ScratchBeside(path), QStringList());
        return;
    }
    QVERIFY(!outcome.saved);
    QVERIFY2(outcome.error.contains(QString::fromLocal8Bit(std::strerror(ErrorNamed(error)))),
             qPrintable(outcome.error));
    QCOMPARE(m_reader(save, path), previous);
    QCOMPARE(FilesBelow(dir.path()), filesBefore);

    // The disk answers again: the same save stores the file.
    QVERIFY(AgeLocks(dir.path()));
    const Outcome again = Run(save, dir.path(), 1);
    QVERIFY2(again.saved, qPrintable(again.error));
    QCOMPARE(m_reader(save, path), reference.content);
}

void Table::AddFolderRows()
{
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("error");
    QStringList names = m_targets.keys();
    names.sort();
    for (const QString &name : names) {
        auto makes = m_makesFolder.find(name);
        if (makes == m_makesFolder.end()) {
            QTemporaryDir fresh;
            const Outcome outcome = Run(name, fresh.path(), 1);
            makes = m_makesFolder.insert(name, outcome.saved && outcome.calls.value(QStringLiteral("mkdir")) > 0);
        }
        if (!*makes)
            continue;
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            QTest::addRow("%s, %s", qPrintable(name), error) << name << QString::fromLatin1(error);
    }
}

void Table::FolderRefused()
{
    QFETCH(QString, save);
    QFETCH(QString, error);
    const Reference &reference = ReferenceOf(save);
    QVERIFY2(reference.size > 0, "the save fails when nothing is refused");
    QTemporaryDir dir;
    const QString path = dir.filePath(m_targets.value(save));
    const Outcome outcome = Run(save, dir.path(), 1, {}, 0, QString(), Refusal(dir.path(), QStringLiteral("mkdir"), error));
    QVERIFY(outcome.started);
    QVERIFY2(!outcome.killed, "the save ended its process");
    QVERIFY(outcome.failed > 0);
    QVERIFY(!outcome.saved);
    QVERIFY2(outcome.error.contains(QString::fromLocal8Bit(std::strerror(ErrorNamed(error)))),
             qPrintable(outcome.error));
    QVERIFY(!QFileInfo::exists(path));

    // The disk answers again: the same save makes the folder and stores the
    // file as it does where nothing was ever refused (a store that merges
    // with the file before it holds only what this save gives).
    QVERIFY(AgeLocks(dir.path()));
    const Outcome again = Run(save, dir.path(), 1);
    QVERIFY2(again.saved, qPrintable(again.error));
    QTemporaryDir fresh;
    QVERIFY(Run(save, fresh.path(), 1).saved);
    QCOMPARE(m_reader(save, path), m_reader(save, fresh.filePath(m_targets.value(save))));
}

}  // namespace SaveChild
