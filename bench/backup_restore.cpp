// Backup and Restore of the user-administration folder with audit trails of
// 1 MB, 256 MiB and 600 MB (or the sizes in MB given as arguments), made of
// generated days of about 1 MB of audit lines: the time of CUserAdmin::Backup
// and CUserAdmin::Restore against the bare library doing the same durable work
// (each file copied with QFile::copy under a scratch name, flushed to the disk
// with fsync, renamed to its name and its folder flushed, as every file the
// program keeps is committed), the peak memory of the process, and a
// byte-for-byte check of every restored file against the one backed up; fails
// when a backup or restore fails or a restored file differs. A trail of 16 MB
// or less is timed in five rounds, ours and the floor taking turns, and the
// smallest of each counts, so that the first round's start-up costs and a
// machine whose load changes slow both sides alike.
//
// Goal: Backup and Restore each at most 3 times the bare durable copy (ours
// also reads each file back for its check sum and writes the set's check file).
//
//   bench/backup_restore [MB ...]      (about three times the trail on disk,
//                                       under TMPDIR; --short: 1 MB)
#include "benchform.h"
#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cmainapp.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double kGoal = 3;

long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

QMap<QString, QByteArray> Digests(const QString &folder)
{
    QMap<QString, QByteArray> digests;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(info.filePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            digests.insert(info.fileName(), hash.result());
    }
    return digests;
}

// Audit days of about 1 MB of lines each, bytes in all.
void WriteTrail(const QString &folder, qint64 bytes)
{
    const QByteArray line = "14/12/26 09:15:02 CET - User: korvo (First Last)\n"
                            "Save file: /Users/lab/Documents/Vexlo/2026/Freezer 3/4S1234567_261214.vxl\n\n";
    QDate day(2020, 1, 1);
    while (bytes > 0) {
        const qint64 size = qMin<qint64>(bytes, 1000000);
        QByteArray content;
        content.reserve(size);
        while (content.size() < size)
            content += line;
        content.truncate(size);
        QFile file(folder + QStringLiteral("/.VexloManagerAudit-%1.txt").arg(day.toString(QStringLiteral("yyMMdd"))));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != size)
            std::printf("cannot write %s\n", qPrintable(file.fileName()));
        bytes -= size;
        day = day.addDays(1);
    }
}

// A copy is kept only once it is on the disk: each file is flushed, and the
// folder that names them.
bool Flush(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

double CopyAll(const QString &from, const QString &to)
{
    QElapsedTimer clock;
    clock.start();
    for (const QFileInfo &info : QDir(from).entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString copy = to + QLatin1Char('/') + info.fileName();
        const QString scratch = copy + QStringLiteral(".bare");
        QFile::remove(scratch);
        if (!QFile::copy(info.filePath(), scratch) || !Flush(scratch, O_RDONLY)
            || ::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(copy).constData()) != 0
            || !Flush(to, O_RDONLY | O_DIRECTORY))
            std::printf("cannot copy %s\n", qPrintable(info.filePath()));
    }
    return clock.nsecsElapsed() / 1e6;
}

void EmptyFolder(const QString &folder)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder + QLatin1Char('/') + name);
}

}  // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchForm::Take(&argc, argv);
    QApplication application(argc, argv);
    QList<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << qint64(QString::fromLocal8Bit(argv[i]).toDouble() * 1000000);
    if (sizes.isEmpty() && BenchForm::ShortForm())
        sizes = {1000000};
    if (sizes.isEmpty())
        sizes = {1000000, 256LL * 1024 * 1024, 600000000};
    PasswordHash::SetIterations(1000);
    CMainApp app(nullptr);
    app.m_timer1Sec->stop();
    app.m_settings.modeRemoteFilePathUA = 1;
    app.m_settings.modeUAEnable = 0;

    std::printf("%-12s %-6s %-8s %10s %10s %7s %10s %s  (goal <= %g x the bare durable copy)\n", "trail bytes", "days", "step",
                "ours ms", "copy ms", "ratio", "peak MiB", "result", kGoal);
    int run = 0;
    bool failed = false;
    for (const qint64 size : sizes) {
        const QString root = home.path() + QStringLiteral("/run%1").arg(run++);
        const QString folder = root + QStringLiteral("/ua"), target = root + QStringLiteral("/backup"),
                      bare = root + QStringLiteral("/bare");
        QDir().mkpath(folder);
        QDir().mkpath(target);
        QDir().mkpath(bare);
        app.m_settings.filePathUA = folder;
        WriteTrail(folder, size);
        auto *ua = new CUserAdmin(&app);
        const QMap<QString, QByteArray> before = Digests(folder);
        int days = 0;
        for (const QString &name : before.keys())
            days += name.startsWith(QLatin1String(".VexloManagerAudit-")) ? 1 : 0;

        // Rounds of the backup, each into an emptied target beside an emptied
        // bare copy, then rounds of the restore into an emptied live folder.
        const int rounds = size <= 16000000 ? 5 : 1;
        double backupMs = 0, copyMs = 0;
        bool backedUp = true;
        for (int round = 0; round < rounds && backedUp; ++round) {
            EmptyFolder(target);
            EmptyFolder(bare);
            QElapsedTimer clock;
            clock.start();
            backedUp = ua->Backup(target);
            const double ours = clock.nsecsElapsed() / 1e6;
            const double floor = CopyAll(folder, bare);
            backupMs = round == 0 ? ours : qMin(backupMs, ours);
            copyMs = round == 0 ? floor : qMin(copyMs, floor);
        }
        std::printf("%-12lld %-6d %-8s %10.0f %10.0f %7.2f %10.1f %s\n", size, days, "backup", backupMs, copyMs,
                    backupMs / copyMs, PeakKiB() / 1024.0, backedUp ? "done" : qPrintable(ua->ErrorText()));
        std::fflush(stdout);

        double restoreMs = 0, copyBackMs = 0;
        bool restored = backedUp, same = backedUp;
        for (int round = 0; round < rounds && restored && same; ++round) {
            EmptyFolder(folder);
            EmptyFolder(bare);
            QElapsedTimer clock;
            clock.start();
            restored = ua->Restore(target);
            const double ours = clock.nsecsElapsed() / 1e6;
            same = restored && Digests(folder) == before;
            const double floor = CopyAll(target, bare);
            restoreMs = round == 0 ? ours : qMin(restoreMs, ours);
            copyBackMs = round == 0 ? floor : qMin(copyBackMs, floor);
        }
        failed = failed || !same;
        std::printf("%-12lld %-6d %-8s %10.0f %10.0f %7.2f %10.1f %s\n", size, days, "restore", restoreMs, copyBackMs,
                    restoreMs / copyBackMs, PeakKiB() / 1024.0,
                    !restored ? qPrintable(ua->ErrorText()) : same ? "done, byte for byte" : "DIFFERS");
        std::fflush(stdout);
        delete ua;
        QDir(root).removeRecursively();
    }
    return failed ? 1 : 0;
}
