// Every file the program keeps, each call of its write failing in turn as a
// failing medium (EIO), a full disk (ENOSPC) and a file system turned
// read-only (EROFS) answer: the failure is said with the system's reason, the
// file stays as it was, the trail gets no line for what was not kept, and
// the same step taken again once the disk answers stores it.
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/unfinishedwrite.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QThread>

#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

const QDateTime kNow(QDate(2026, 6, 15), QTime(10, 0, 0));

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The bytes of every file below folder, by name.
QMap<QString, QByteArray> Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), Bytes(path));
    }
    return files;
}

int ErrorNamed(const QString &name)
{
    return name == QLatin1String("ENOSPC") ? ENOSPC : name == QLatin1String("EROFS") ? EROFS : EIO;
}

}  // namespace

class TestWriteFailures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CMainApp> m_app;
    std::unique_ptr<QTemporaryDir> m_out;

    CUserAdmin *Admin() const { return m_app->m_userAdmin; }
    QString Trail() const { return Admin()->AuditFilePath(kNow.date()); }

    // One save of a kept file: the folder its calls are made in, and the step
    // itself, true when it says the file was stored, with what it said.
    struct Save {
        QString folder;
        std::function<bool(QString *said)> step;
    };

    Save SaveOf(const QString &file)
    {
        CMainApp *app = m_app.get();
        CUserAdmin *admin = Admin();
        if (file == QLatin1String("trail"))
            return {admin->m_folder, [admin](QString *said) {
                        const bool done = admin->AddMessageInAuditTrail(QStringLiteral("Message: kept"));
                        *said = admin->ErrorText();
                        return done;
                    }};
        if (file == QLatin1String("trail, a new day's file"))
            return {admin->m_folder, [admin](QString *said) {
                        Clock::SetNow(kNow.addDays(1));
                        const bool done = admin->AddMessageInAuditTrail(QStringLiteral("Message: kept"));
                        *said = admin->ErrorText();
                        return done;
                    }};
        if (file == QLatin1String("users file"))
            return {admin->m_folder, [admin](QString *said) {
                        // A password not used before, each time.
                        static int count = 0;
                        const bool done = admin->SetUserPassword(0, QStringLiteral("Korvo%1pw").arg(++count));
                        *said = admin->ErrorText();
                        return done;
                    }};
        if (file == QLatin1String("settings, its folder gone"))
            QDir(QFileInfo(SettingsStore::OwnFile()).absolutePath()).removeRecursively();
        if (file.startsWith(QLatin1String("settings")))
            return {QFileInfo(SettingsStore::OwnFile()).absolutePath(), [app](QString *said) {
                        app->m_settings.subFolder = SubFolder::Date;
                        const bool done = app->m_file->SaveSetting(&app->m_settings);
                        *said = app->m_file->LastError();
                        return done;
                    }};
        if (file == QLatin1String("run record"))
            return {UnfinishedWrite::Folder(), [admin](QString *said) {
                        UnfinishedWrite run;
                        const bool done = run.Begin(QStringLiteral("Configure failed: XQ8A0001"),
                                                    admin->LoggedAuditUser(), said);
                        run.End();
                        return done;
                    }};
        if (file == QLatin1String("configure run"))
            return {UnfinishedWrite::Folder(), [admin](QString *said) {
                        UnfinishedWrite run;
                        if (!run.Begin(QStringLiteral("Configure failed: XQ8A0001"), admin->LoggedAuditUser(), said))
                            return false;
                        const QString line = QStringLiteral("Configure: XQ8A0001");
                        run.Writing(line, admin);
                        const bool done = admin->AddMessageInAuditTrail(line);
                        *said = admin->ErrorText();
                        run.End();
                        return done;
                    }};
        if (file == QLatin1String("production log")) {
            const QString folder = m_out->path();
            const QString log = folder + QStringLiteral("/VexloManagerAdmin_2026.csv");
            return {folder, [app, log](QString *said) {
                        return app->AddStringInFile(log, QStringLiteral("15/06/2026;XQ0001;Done...\n"), said);
                    }};
        }
        if (file == QLatin1String("backup over an earlier one")) {
            // The earlier backup holds other users and another trail: each
            // copy replaces one that differs.
            const QString out = m_out->path();
            if (!admin->WriteBackup(out) || !admin->SetUserPassword(0, QStringLiteral("Earlier1pw")))
                return {};
        }
        if (file == QLatin1String("backup over an earlier day's")) {
            // The earlier backup is yesterday's: today's trail is a copy of
            // its own, which the earlier set does not hold.
            const QString out = m_out->path();
            if (!admin->WriteBackup(out))
                return {};
            Clock::SetNow(kNow.addDays(1));
            if (!admin->AddMessageInAuditTrail(QStringLiteral("Message: the next day")))
                return {};
        }
        if (file == QLatin1String("restore")) {
            // The backup holds the users as they were before a password
            // changed since: the restore replaces the users file.
            const QString out = m_out->path();
            if (!admin->WriteBackup(out) || !admin->SetUserPassword(0, QStringLiteral("Later1pw")))
                return {};
            return {admin->m_folder, [admin, out](QString *said) {
                        const bool done = admin->Restore(out);
                        *said = admin->ErrorText();
                        return done;
                    }};
        }
        if (file.startsWith(QLatin1String("backup"))) {
            const QString out = m_out->path();
            return {out, [admin, out](QString *said) {
                        const bool done = admin->WriteBackup(out);
                        *said = admin->ErrorText();
                        return done;
                    }};
        }
        return {};
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }

    void init()
    {
        Clock::SetNow(kNow);
        TestKit::StartAfresh();
        m_app = std::make_unique<CMainApp>(nullptr);
        m_out = std::make_unique<QTemporaryDir>();
        Admin()->m_enabled = true;
        Admin()->SetLoggedUser(0);
        QVERIFY2(Admin()->AddMessageInAuditTrail(QStringLiteral("Login")), qPrintable(Admin()->ErrorText()));
        QVERIFY(m_app->m_file->SaveSetting(&m_app->m_settings));
    }

    void cleanup()
    {
        m_app.reset();
        m_out.reset();
        Clock::Reset();
    }

    void failedCall_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        // "link": the earlier file's second name, kept over the rename;
        // "create": the file (or the lock taken before it) opened to be made;
        // "mkdir": the file's folder made where it is not yet.
        const QList<QPair<const char *, QStringList>> files{
            {"trail", {"write", "sync", "create"}},
            {"trail, a new day's file", {"write", "sync", "create"}},
            {"production log", {"write", "sync", "create"}},
            {"users file", {"write", "sync", "rename", "link", "create"}},
            {"settings", {"write", "sync", "rename", "link", "create"}},
            {"settings, its folder gone", {"mkdir"}},
            {"run record", {"write", "sync", "rename", "create", "mkdir"}},
            {"backup", {"write", "sync", "rename", "create"}},
            {"backup over an earlier one", {"link", "unlink"}},
            {"restore", {"write", "sync", "rename", "link", "create"}},
        };
        for (const auto &[file, calls] : files)
            for (const QString &call : calls)
                for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                    QTest::addRow("%s, %s, %s", file, qPrintable(call), error) << file << call << "every" << error;
        // Over an earlier backup the check file goes before the first copy
        // takes its place (the users file's, the day's is kept as it is):
        // that copy's rename, its sync and the folder's before the rename,
        // and the folder's after it, each refused once.
        const QList<QPair<const char *, const char *>> firstCopy{
            {"rename", "1"}, {"sync", "3"}, {"sync", "4"}, {"sync", "5"}};
        for (const auto &[call, at] : firstCopy)
            for (const char *error : {"EIO", "ENOSPC"})
                QTest::addRow("backup over an earlier one, %s %s, %s", call, at, error)
                    << "backup over an earlier one" << call << at << error;
        // The check file's own commit, once the first copy has taken its
        // place: its rename, its syncs and the folder's before the rename,
        // and the folder's after it. The earlier backup gets its copy back.
        const QList<QPair<const char *, const char *>> checkFile{
            {"rename", "2"}, {"sync", "6"}, {"sync", "7"}, {"sync", "8"}};
        for (const auto &[call, at] : checkFile)
            for (const char *file : {"backup over an earlier one", "backup over an earlier day's"})
                for (const char *error : {"EIO", "ENOSPC"})
                    QTest::addRow("%s, its check file, %s %s, %s", file, call, at, error) << file << call << at << error;
        // The same on a disk without hard links (a FAT stick): what each copy
        // replaces is kept as a copy of its own, whose sync comes before the
        // first copy's commit.
        const QList<QPair<const char *, const char *>> withoutLinks{
            {"rename", "1"}, {"sync", "6"}, {"rename", "2"}, {"sync", "9"}};
        for (const auto &[call, at] : withoutLinks)
            for (const char *error : {"EIO", "ENOSPC"})
                QTest::addRow("backup over an earlier one on a disk without hard links, %s %s, %s", call, at, error)
                    << "backup over an earlier one on a disk without hard links" << call << at << error;
        // The folder's sync after the rename, the last of the commit's four
        // (the new file's, the folder's, the toolkit's own, the folder's);
        // a backup's first file is committed after the three files' syncs
        // and its own two.
        const QList<QPair<const char *, const char *>> afterTheRename{
            {"users file", "4"}, {"settings", "4"}, {"run record", "4"}, {"backup", "6"}};
        for (const auto &[file, at] : afterTheRename)
            for (const char *error : {"EIO", "ENOSPC"})
                QTest::addRow("%s, folder sync after the rename, %s", file, error) << file << "sync" << at << error;
    }

    void failedCall()
    {
        QFETCH(QString, file);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        const QString noLinks = QStringLiteral(" on a disk without hard links");
        const Save save = SaveOf(file.endsWith(noLinks) ? file.chopped(noLinks.size()) : file);
        QVERIFY(save.step);
        const QMap<QString, QByteArray> before = Snapshot(save.folder);
        const QByteArray trail = Bytes(Trail());
        QString said;
        {
            FailAt::Spec spec;
            spec.folder = save.folder;
            spec.call = call;
            spec.at = at;
            spec.error = error;
            spec.noHardLinks = file.endsWith(noLinks);
            const FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            QVERIFY2(!save.step(&said), qPrintable(file));
            QVERIFY(fault.Failed() > 0);
        }
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(ErrorNamed(error)))), qPrintable(said));
        // A removal refused leaves the scratch copies of a stopped set beside
        // their files, under the program's own names, for a later save.
        QMap<QString, QByteArray> after = Snapshot(save.folder);
        if (call == QLatin1String("unlink"))
            after.removeIf([](const auto &file) {
                return QRegularExpression(QStringLiteral("\\.~[A-Za-z0-9]{6}$")).match(file.key()).hasMatch();
            });
        QCOMPARE(after, before);
        QCOMPARE(Bytes(Trail()), trail);

        // The disk answers again: the same step stores the file.
        said.clear();
        QVERIFY2(save.step(&said), qPrintable(said));
    }

    // What a save removes once its new file is in place (the earlier file's
    // second name, the lock taken for the change, a run's record once the
    // run's own line is written) cannot be removed: the save is done and
    // said so, with its own trail lines once; the same change made again
    // goes ahead at once; the next start writes no line for it; and a save
    // two days later removes what was left beside the file.
    void refusedRemoval_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("line");  // a line the save writes, once
        const QList<QPair<const char *, const char *>> files{
            {"users file", ""},
            {"settings", ""},
            {"configure run", "Configure: XQ8A0001"},
        };
        for (const auto &[file, line] : files)
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s, %s", file, error) << file << error << line;
    }
    void refusedRemoval()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        QFETCH(QString, line);
        const Save save = SaveOf(file);
        QVERIFY(save.step);
        const QByteArray trail = Bytes(Trail());
        QString said;
        {
            const FailAt::Fault fault(save.folder, QStringLiteral("unlink"), QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            QVERIFY2(save.step(&said), qPrintable(said));
            QVERIFY(fault.Failed() > 0);
        }
        const QByteArray written = Bytes(Trail()).mid(trail.size());
        if (!line.isEmpty())
            QCOMPARE(written.count(line.toUtf8()), 1);
        QVERIFY2(!written.contains("failed"), written.constData());

        // The same change again, at once: nothing left by the first waits.
        QElapsedTimer timer;
        timer.start();
        said.clear();
        QVERIFY2(save.step(&said), qPrintable(said));
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));

        // The next start finds no run of this program's unfinished.
        const QByteArray both = Bytes(Trail());
        UnfinishedWrite::AuditLeftovers(Admin());
        QCOMPARE(Bytes(Trail()), both);
        QCOMPARE(QDir(UnfinishedWrite::Folder()).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden),
                 QStringList());

        // Two days later the next save, and the next start, leave nothing
        // beside the file.
        Clock::SetNow(QDateTime::currentDateTime().addDays(2));
        said.clear();
        QVERIFY2(save.step(&said), qPrintable(said));
        UnfinishedWrite::AuditLeftovers(Admin());
        const QStringList left =
            QDir(save.folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression(QStringLiteral("\\.~[A-Za-z0-9]{6}$")));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // An account whose quota is full fails the first entry of each new record
    // again and again, beside another program appending to the same files:
    // each entry the other program was told is kept is in its file, and a log
    // the other program began brings its column names first.
    void failedFirstEntryBesideAnotherProgram_data()
    {
        QTest::addColumn<QString>("record");
        QTest::newRow("trail day file") << "trail";
        QTest::newRow("production log") << "production log";
    }
    void failedFirstEntryBesideAnotherProgram()
    {
        QFETCH(QString, record);
        const QString folder = m_out->filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(folder));
        const QString head = record == QLatin1String("production log") ? QStringLiteral("Columns\r\n") : QString();
        const auto pathOf = [folder](int day) { return folder + QStringLiteral("/day-%1.txt").arg(day); };
        CMainApp *program = m_app.get();
        const auto append = [program, head](const QString &path, const QString &line, QString *error) {
            return program->AddStringInFile(path, line, error, head);
        };
        // The record both programs are at: the other program follows this one.
        auto *day = static_cast<volatile int *>(
            ::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        QVERIFY(day != MAP_FAILED);
        *day = 0;
        const pid_t other = ::fork();
        QVERIFY(other >= 0);
        if (other == 0) {
            const FailAt::Fault fault(folder, QStringLiteral("write"), QStringLiteral("every"), QStringLiteral("EDQUOT"));
            QString error;
            for (;;)
                (void)append(pathOf(*day), QStringLiteral("refused\n"), &error);
        }
        constexpr int kDays = 300;
        QMap<int, QString> told;
        for (int d = 0; d < kDays; ++d) {
            *day = d;
            QThread::usleep(200);
            for (int i = 0; i < 2; ++i) {
                const QString line = QStringLiteral("kept %1\n").arg(i);
                QString error;
                if (append(pathOf(d), line, &error))
                    told[d] += line;
                else
                    qWarning() << error;
            }
        }
        ::kill(other, SIGKILL);
        int status = 0;
        ::waitpid(other, &status, 0);
        ::munmap(const_cast<int *>(day), sizeof(int));
        int lost = 0;
        QString first;
        for (int d = 0; d < kDays; ++d) {
            const QString expected = told.contains(d) ? head + told.value(d) : QString();
            const QString kept = QFileInfo::exists(pathOf(d)) ? QString::fromUtf8(Bytes(pathOf(d))) : QString();
            if (kept != expected) {
                ++lost;
                if (first.isEmpty())
                    first = QStringLiteral("day %1: told %2, kept %3").arg(d).arg(expected, kept);
            }
        }
        QVERIFY2(told.size() == kDays, "every entry of this program is kept");
        QVERIFY2(lost == 0, qPrintable(QStringLiteral("%1 records differ; %2").arg(lost).arg(first)));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestWriteFailures)
#include "tst_writefailures.moc"
