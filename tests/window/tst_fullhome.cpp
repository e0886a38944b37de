// The home folder's disk full or read-only while the program runs: the
// settings, the users folder, the data folder, the documents and the temporary
// folder each on a small file system of its own, filled to its last block or
// switched to read-only under the window.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/smallvolume.h"
#include "window/documentfixture.h"

#include "platform/besidework.h"
#include "platform/settingsstore.h"

#include <QLabel>
#include <QStatusBar>

#include <cstring>

#include <sys/mount.h>

using namespace WindowFixture;

// Runs the program's window on five small mounts and checks what is left after a write is refused.
// Both tests follow one course: mount, create the window and log in, record bytes and trail, break
// the disks, act through the window's own controls, then compare messages, files and trail with
// the record. The folder list and the disk list share their indexes, and both the fault and the
// healing rely on that. The mounts must exist before the window, and the fault must come after the
// preparation, which itself needs room. The changes test goes on to restart the window on healed
// disks, to see what really reached them.
class TestFullHome : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<SmallVolume>> m_disks;
    // Parallel to m_disks: entry i is the folder on which disk i is mounted. Fault() and Heal()
    // count by m_disks, so a folder added here needs its disk at the same index.
    QStringList m_folders;
    // Declared after m_disks, so it is also destroyed before them if the object goes without
    // cleanup().
    std::unique_ptr<MainWindow> m_window;

    void Mount()
    {
        // The order matters at both ends: Mount() takes the last entry as the temporary folder,
        // and changesRefused() takes the first as the settings folder.
        m_folders = {TestKit::Home() + QStringLiteral("/.config/Vexlo"), UaWindow::UsersFolder(),
                     TestKit::Home() + QStringLiteral("/.local/share/Vexlo"), TestKit::Home() + QStringLiteral("/Documents"),
                     TestKit::Home() + QStringLiteral("/tmp")};
        for (const QString &folder : m_folders) {
            m_disks.push_back(std::make_unique<SmallVolume>(folder, 4096));
            if (!m_disks.back()->Holds())
                QSKIP("this machine lets the test mount no small file system");
        }
        // Qt and the C library look up the temporary folder through TMPDIR, so temporary files
        // land on a small disk too and meet the same fault under "all".
        qputenv("TMPDIR", QFile::encodeName(m_folders.last()));
    }
    // Breaks the disks whose folder path ends with which, or the whole set for "all". "/Documents"
    // picks the fourth folder alone; "/.config/Vexlo" does not touch "/.local/share/Vexlo",
    // because the ending is compared with its parent folder included. A text that ends no path
    // breaks nothing.
    void Fault(const QString &kind, const QString &which)
    {
        for (int i = 0; i < int(m_disks.size()); ++i) {
            if (which != QLatin1String("all") && !m_folders.at(i).endsWith(which))
                continue;
            auto &disk = m_disks.at(i);
            // Any kind other than "full" means read-only, so a misspelt kind in a data row would
            // silently test that.
            if (kind == QLatin1String("full"))
                QVERIFY(disk->Fill());
            else
                QVERIFY(disk->MakeReadOnly());
        }
    }
    // Room again, and every disk writable.
    void Heal()
    {
        for (int i = 0; i < int(m_disks.size()); ++i) {
            // Removing the filler gives a full disk its room back; on a disk that was only made
            // read-only there may be none, so the result is not looked at. The remount leaves out
            // MS_RDONLY, which makes the disk writable, and repeats the other flags because a
            // remount sets them anew.
            QFile::remove(m_folders.at(i) + QStringLiteral("/.filler/blocks"));
            ::mount(nullptr, QFile::encodeName(m_folders.at(i)).constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV,
                    nullptr);
        }
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    // Runs before each data row. The fixed time makes names and trail predictable: 15 June 2026,
    // 10:00:00 is the "20260615_100000" in the export names, and its date selects the trail that
    // the tests read.
    void init() { Clock::SetNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0))); }
    // Qt Test calls this after a failed row as well, where the test returned early. The window
    // goes first, since its files lie on the disks released next.
    void cleanup()
    {
        m_window.reset();
        m_disks.clear();
        qunsetenv("TMPDIR");
        Clock::Reset();
    }

    // A change of the settings and one of the users while the disk that
    // holds them is full or read-only: each is said, the file keeps its
    // bytes, the trail gets no line of it, and a start once the disk has room
    // again finds the settings and the users as they were, nothing kept aside.
    void changesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("which");
        QTest::newRow("home full") << "full" << "all";
        QTest::newRow("home read-only") << "read-only" << "all";
        QTest::newRow("settings folder full") << "full" << "/.config/Vexlo";
        QTest::newRow("settings folder read-only") << "read-only" << "/.config/Vexlo";
        QTest::newRow("users folder read-only") << "read-only" << "/.VexloManagerUA";
    }
    void changesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, which);
        // Mounted before the window creates its files: a mount placed over a folder later would
        // hide what is already in it.
        Mount();
        m_window = UaWindow::WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        const QString conf = SettingsStore::OwnFile();
        const QString users = m_window->m_mainApp->m_userAdmin->m_usersFile;
        // Taken while writing still works. The check that neither is empty keeps the later
        // comparisons from passing on two empty results.
        const QByteArray confBefore = UaWindow::ReadBytes(conf);
        const QByteArray usersBefore = UaWindow::ReadBytes(users);
        QVERIFY(!confBefore.isEmpty() && !usersBefore.isEmpty());
        const int timeOut = m_window->m_mainApp->m_settings.UserAdminLogoutTime;
        // Derived from the present value, so it is a real change whatever the default is: 10 would
        // become "14".
        const QString typed = QString::number(timeOut + 4);
        Fault(kind, which);
        // What a row expects follows from the broken folder: "all" gives true for both,
        // "/.config/Vexlo" refuses the settings only, "/.VexloManagerUA" the users only.
        const bool settingsRefused = which == QLatin1String("all") || which == QLatin1String("/.config/Vexlo");
        const bool usersRefused = which == QLatin1String("all") || which == QLatin1String("/.VexloManagerUA");
        QLineEdit *field = m_window->ui->m_lineEditUserAdminTimeOut;
        field->setText(typed);
        // setText() does not emit editingFinished, so the end of the user's typing is signalled by
        // hand.
        emit field->editingFinished();
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        // The refusal may appear in a prompt or in the failure label, which may not exist; both
        // are joined so that either counts.
        const QString settingsSaid = TestKit::Prompts().Texts().join(QLatin1Char(' ')) + (failure ? failure->text() : QString());
        // Emptied between the two changes, so that a settings message cannot pass for the users'
        // one.
        TestKit::Prompts().Clear();
        m_window->ui->m_listWidgetUserAdminList->setCurrentRow(1);
        // click() emits clicked as a user's press does, which setChecked() would not. Row 1 is the
        // user looked up again below as m_users.at(1).
        m_window->ui->m_checkBoxUserAdminAccessDownload->click();
        const QStringList usersSaid = TestKit::Prompts().Texts();
        TestKit::Prompts().Clear();
        if (settingsRefused) {
            QVERIFY2(settingsSaid.contains(QStringLiteral("Cannot write the settings")), qPrintable(settingsSaid));
            QCOMPARE(UaWindow::ReadBytes(conf), confBefore);
        }
        if (usersRefused) {
            QVERIFY2(!usersSaid.isEmpty(), "the refused users change was not said");
            QCOMPARE(UaWindow::ReadBytes(users), usersBefore);
        }
        const QStringList trail = UaWindow::AuditMessages(m_window->m_mainApp->m_userAdmin, Clock::Now().date());
        if (settingsRefused)
            QVERIFY2(trail.filter(QStringLiteral("UserAdminLogoutTime")).isEmpty(), qPrintable(trail.join(QLatin1Char('|'))));
        if (usersRefused)
            QVERIFY2(trail.filter(QStringLiteral("download access")).isEmpty(), qPrintable(trail.join(QLatin1Char('|'))));
        // Closed while the fault still stands, so that nothing the old window held can reach the
        // disk once there is room. The window made after Heal() then plays the restarted program.
        m_window.reset();
        Heal();
        m_window = MakeWindow();
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CMainApp *app = m_window->m_mainApp;
        const QStringList after = UaWindow::AuditMessages(app->m_userAdmin, Clock::Now().date());
        // Where the trail cannot take its lines, the settings change is taken back too.
        QVERIFY2(app->m_settings.UserAdminLogoutTime == timeOut,
                 qPrintable(settingsSaid + QStringLiteral(" // ") + after.join(QLatin1Char('|'))));
        QVERIFY(app->m_userAdmin->Reload());
        QCOMPARE(bool(app->m_userAdmin->m_users.at(1).flags & userFlagDownload), !usersRefused);
        QCOMPARE(QDir(m_folders.first()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
        QVERIFY2(after.filter(QStringLiteral("UserAdminLogoutTime")).isEmpty(), qPrintable(after.join(QLatin1Char('|'))));
        // count() matches whole entries, unlike filter() above, which finds parts of them. With
        // only the settings folder broken the users change goes through and must be logged exactly
        // once; with "all" not at all.
        QCOMPARE(int(after.count(QStringLiteral("User: maria Change download access level: Enable"))), usersRefused ? 0 : 1);
    }

    // Save, the exports, the PDF report, the batch exports and the users
    // folder's backup while the home folder (or only its documents) is full
    // or read-only: the user is told it failed and why, never "Saved:" or
    // "done", the earlier file stays whole, and the trail gets no line of a
    // file written.
    void documentsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("name");  // the file written, below Documents
        const struct {
            const char *output;
            const char *name;
        } outputs[] = {{"save", "out/AB123456_0001.vxl"},
                       {"text", "out/AB123456_20260615_100000.txt"},
                       {"excel", "out/AB123456_20260615_100000.csv"},
                       {"pdf", "out/AB123456_20260615_100000.pdf"},
                       {"batch text", "src/src.txt"},
                       {"batch excel", "src/src.csv"},
                       {"batch pdf", "src/src.pdf"},
                       {"backup", "backup/ua.bin"}};
        const struct {
            const char *name;
            const char *kind;
            const char *which;
        } faults[] = {{"home full", "full", "all"},
                      {"home read-only", "read-only", "all"},
                      {"documents full", "full", "/Documents"},
                      {"documents read-only", "read-only", "/Documents"}};
        // Crosses 4 faults with 8 outputs into 32 rows, named like "home full, save".
        for (const auto &fault : faults)
            for (const auto &o : outputs)
                QTest::addRow("%s, %s", fault.name, o.output) << fault.kind << fault.which << o.output << o.name;
    }
    void documentsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, which);
        QFETCH(QString, output);
        QFETCH(QString, name);
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Mount();
        m_window = UaWindow::WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CMainApp *app = m_window->m_mainApp;
        const QString documents = TestKit::Home() + QStringLiteral("/Documents");
        settingStruct &settings = app->m_settings;
        // Set directly in the running settings; together with subFolder 0 it puts the expected
        // files straight into "out", as the names in the data rows assume.
        settings.HomePath = documents + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(settings.HomePath));
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.pdfstatus = 0x01;
        settings.dataStatus = 0x01 | 0x08;
        const QString source = DocumentFixture::PathOf(QStringLiteral("Documents/src/src.vxl"));
        {
            // The block ends the writing driver before the window loads the recording from disk.
            Cq4Lcd driver(nullptr);
            Q4LcdImage::Load(&driver, Q4LcdImage::Header(DocumentFixture::Readings(30)));
            QVERIFY(QDir().mkpath(QFileInfo(source).path()));
            QVERIFY(driver.SaveLoggerFile(source));
        }
        m_window->LoadFile({source});
        // Called by name and directly, so the slot has finished before the number of loggers is
        // checked.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        app->m_selectedLoggers = {0};
        app->m_currentLogger = 0;
        const QString target = documents + QLatin1Char('/') + name;
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        // Keeps events running until the background work is idle; after 600000 ms, ten minutes, it
        // returns false and the surrounding QVERIFY fails.
        const auto waitBeside = [this]() {
            return QTest::qWaitFor([this]() { return !m_window->m_beside->Busy(); }, 600000);
        };
        // What stands before: an earlier save of the same recording, an
        // earlier export, or a backup made while there was room.
        QMap<QString, QByteArray> earlier;
        if (output == QLatin1String("backup")) {
            TestKit::Prompts().AnswerFile(QFileInfo(target).path());
            m_window->ui->m_actionUserAdminBackup->trigger();
            QVERIFY(waitBeside());
            QVERIFY2(TestKit::Prompts().Texts().join(QString()).startsWith(QStringLiteral("Backup done")),
                     qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('|'))));
        } else {
            // The file closes at the end of this block, which flushes it before the folder is read
            // back below.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(output == QLatin1String("save") ? UaWindow::ReadBytes(source) : QByteArray("the earlier file\n"));
        }
        const QDir folder(QFileInfo(target).path());
        // Records the whole folder, hidden files included, so that a partial or temporary file
        // left by the failed write shows up as an extra name.
        for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden))
            earlier.insert(entry, UaWindow::ReadBytes(folder.filePath(entry)));
        // Proves that the expected name is right, for the backup above all, whose file the program
        // named itself.
        QVERIFY(earlier.contains(QFileInfo(target).fileName()));
        TestKit::Prompts().Clear();
        m_window->statusBar()->clearMessage();
        const QStringList trailBefore = UaWindow::AuditMessages(app->m_userAdmin, Clock::Now().date());
        // Comes last of the preparations, because the recording, the earlier file and the first
        // backup all needed a writable disk.
        Fault(kind, which);
        if (output == QLatin1String("save")) {
            m_window->ui->m_actionSave->trigger();
        } else if (output == QLatin1String("text")) {
            m_window->ui->m_actionSaveTextFile->trigger();
        } else if (output == QLatin1String("excel")) {
            m_window->ui->m_actionSaveExcelFile->trigger();
        } else if (output == QLatin1String("pdf")) {
            m_window->ui->m_actionSavePdfFile->trigger();
        } else if (output == QLatin1String("batch text")) {
            m_window->ui->m_actionExportBatchText->trigger();
        } else if (output == QLatin1String("batch excel")) {
            m_window->ui->m_actionExportBatchExcel->trigger();
        } else if (output == QLatin1String("batch pdf")) {
            m_window->ui->m_actionExportBatchPdf->trigger();
        } else {
            TestKit::Prompts().AnswerFile(QFileInfo(target).path());
            m_window->ui->m_actionUserAdminBackup->trigger();
        }
        // The outcome is read only after background work has ended; otherwise the message could
        // still be on its way and the folder unchanged merely because nothing had happened yet.
        QVERIFY(waitBeside());
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        const QString said = TestKit::Prompts().Texts().join(QLatin1Char('|')) + QLatin1Char('|')
                             + (failure ? failure->text() : QString());
        // The system's own wording for the error, taken at run time so that it fits the locale:
        // ENOSPC for "full", EROFS otherwise.
        const QString reason = QString::fromLocal8Bit(std::strerror(kind == QLatin1String("full") ? ENOSPC : EROFS));
        // A backup counts its room first and names what it lacks.
        QVERIFY2(said.contains(reason) || (output == QLatin1String("backup") && said.contains(QStringLiteral("bytes free"))),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Backup done")), qPrintable(said));
        QVERIFY2(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")),
                 qPrintable(m_window->statusBar()->currentMessage()));
        QMap<QString, QByteArray> after;
        for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden))
            after.insert(entry, UaWindow::ReadBytes(folder.filePath(entry)));
        // QMap keeps its keys sorted, so the lists compare directly: a lost or an additional file
        // fails here, changed content in the loop after it.
        QCOMPARE(after.keys(), earlier.keys());
        for (const QString &entry : earlier.keys())
            QVERIFY2(after.value(entry) == earlier.value(entry), qPrintable(entry));
        // Only lines added since the fault count: with 5 before and 6 now, mid(5) leaves the
        // sixth. Lines from the log-in or the first backup would otherwise be judged too.
        const QStringList trail = UaWindow::AuditMessages(app->m_userAdmin, Clock::Now().date()).mid(trailBefore.size());
        QVERIFY2(!trail.contains(QStringLiteral("Save file: ") + target), qPrintable(trail.join(QLatin1Char('|'))));
        QVERIFY2(trail.filter(QStringLiteral(": Success")).isEmpty(), qPrintable(trail.join(QLatin1Char('|'))));
        m_window.reset();
        Heal();
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFullHome)

#include "tst_fullhome.moc"
