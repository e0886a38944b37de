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
                        const bool done = admin->SetUserPassword(0, QStringLiteral("Korvo1pw"));
                        *said = admin->ErrorText();
                        return done;
                    }};
        if (file == QLatin1String("settings"))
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
        if (file == QLatin1String("production log")) {
            const QString folder = m_out->path();
            const QString log = folder + QStringLiteral("/VexloManagerAdmin_2026.csv");
            return {folder, [app, log](QString *said) {
                        return app->AddStringInFile(log, QStringLiteral("15/06/2026;XQ0001;Done...\n"), said);
                    }};
        }
        if (file == QLatin1String("backup")) {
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
        const QList<QPair<const char *, QStringList>> files{
            {"trail", {"write", "sync"}},
            {"trail, a new day's file", {"write", "sync"}},
            {"production log", {"write", "sync"}},
            {"users file", {"write", "sync", "rename"}},
            {"settings", {"write", "sync", "rename"}},
            {"run record", {"write", "sync", "rename"}},
            {"backup", {"write", "sync", "rename"}},
        };
        for (const auto &[file, calls] : files)
            for (const QString &call : calls)
                for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                    QTest::addRow("%s, %s, %s", file, qPrintable(call), error) << file << call << "every" << error;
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
        const Save save = SaveOf(file);
        QVERIFY(save.step);
        const QMap<QString, QByteArray> before = Snapshot(save.folder);
        const QByteArray trail = Bytes(Trail());
        QString said;
        {
            const FailAt::Fault fault(save.folder, call, at, error);
            QVERIFY(fault.Armed());
            QVERIFY2(!save.step(&said), qPrintable(file));
            QVERIFY(fault.Failed() > 0);
        }
        QVERIFY2(said.contains(QString::fromLocal8Bit(std::strerror(ErrorNamed(error)))), qPrintable(said));
        QCOMPARE(Snapshot(save.folder), before);
        QCOMPARE(Bytes(Trail()), trail);

        // The disk answers again: the same step stores the file.
        said.clear();
        QVERIFY2(save.step(&said), qPrintable(said));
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
