// Saves of the window stopped part way, each in a child of this test (see
// kit/savechild.h): the graph picture and the profiles file, killed at their
// writes, sync and rename, cut short by a full disk, refused by a read-only
// folder. The file is then the earlier one or the whole new one. A rights
// change on the User Admin tab killed about the users file's rename: the next
// start records the change once when it was kept, and not at all when not.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/savechild.h"
#include "kit/testmain.h"
#include "settings/prefsfixture.h"

#include "platform/clock.h"
#include "views/cplot.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <memory>

using namespace PrefsFixture;

namespace {

const QHash<QString, QString> &Targets()
{
    static const QHash<QString, QString> targets{
        {QStringLiteral("graph JPEG"), QStringLiteral("graphs/graph.jpg")},
        {QStringLiteral("profiles"), QStringLiteral("exports/profiles.json")},
    };
    return targets;
}

QHash<QString, SaveChild::Prepare> Saves()
{
    QHash<QString, SaveChild::Prepare> saves;
    saves.insert(QStringLiteral("graph JPEG"), [](const QString &folder, int version) {
        auto plot = std::make_shared<QCustomPlot>();
        plot->resize(640, 480);
        QCPGraph *graph = plot->addGraph();
        for (int i = 0; i < 500; ++i)
            graph->addData(i, version ? (i * 37) % 101 : (i * 13) % 53);
        plot->rescaleAxes();
        plot->replot();
        auto saver = std::make_shared<CPlot>();
        const QString path = folder + QLatin1Char('/') + Targets().value(QStringLiteral("graph JPEG"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        return SaveChild::Save([plot, saver, path](QString *error) {
            const bool saved = saver->SaveJpg(plot.get(), path);
            if (!saved)
                *error = QStringLiteral("not saved");
            return saved;
        });
    });
    // The export button of the preferences with many profiles: a file larger
    // than the write buffer. Its failure is said through the prompter.
    saves.insert(QStringLiteral("profiles"), [](const QString &folder, int version) {
        std::shared_ptr<CountingWindow> window = MakeWindow();
        settingStruct &settings = window->m_mainApp->m_settings;
        settings.modeProfilesEnable = 1;
        settings.profiles.clear();
        for (int i = 0; i < (version ? 400 : 250); ++i) {
            profileStruct profile;
            profile.name = QStringLiteral("Profile %1").arg(i);
            profile.id = QStringLiteral("P%1").arg(i);
            profile.color = QColor(version ? 255 : 0, 128, 255);
            profile.templateFile = QStringLiteral("/templates/cold chain/profile %1.vxl").arg(i);
            settings.profiles << profile;
        }
        auto dialog = std::make_shared<CSettings>(window.get(), &settings, nullptr);
        const QString path = folder + QLatin1Char('/') + Targets().value(QStringLiteral("profiles"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        return SaveChild::Save([window, dialog, path](QString *error) {
            TestKit::Prompts().Clear();
            TestKit::Prompts().AnswerFile(path);
            Widget<QPushButton>(dialog.get(), "m_pushButtonProfileExportAll")->click();
            const QStringList said = TestKit::Prompts().Texts();
            *error = said.join(QLatin1Char(' '));
            return said.isEmpty();
        });
    });
    // A change of the users file by korvo on the User Admin tab: version 0
    // ticks maria's download right, 1 sets her password, 2 removes tom.
    saves.insert(QStringLiteral("users change"), [](const QString &, int version) {
        std::shared_ptr<MainWindow> window = UaWindow::WindowWithUsers();
        if (!window)
            return SaveChild::Save();
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        window->ui->m_listWidgetUserAdminList->setCurrentRow(version == 2 ? 2 : 1);
        TestKit::Prompts().Clear();
        return SaveChild::Save([window, version](QString *error) {
            Ui::MainWindow *form = window->ui;
            if (version == 0) {
                form->m_checkBoxUserAdminAccessDownload->click();
            } else if (version == 1) {
                for (QLineEdit *field : {form->m_lineEditUserAdminPassword, form->m_lineEditUserAdminPassword2}) {
                    field->setText(QStringLiteral("Anna1pw"));
                    emit field->editingFinished();
                }
            } else {
                window->on_m_pushButtonUserAdminRemove_clicked();
            }
            *error = TestKit::Prompts().Texts().join(QLatin1Char(' '));
            return error->isEmpty();
        });
    });
    // The program started again on the same home folder.
    saves.insert(QStringLiteral("restart"), [](const QString &, int) {
        return SaveChild::Save([](QString *) {
            WindowFixture::MakeWindow();
            return true;
        });
    });
    return saves;
}

// The entries of every day of the trail in the users folder below home that
// hold line.
int TrailEntries(const QString &home, const QString &line)
{
    const QDir folder(home + QStringLiteral("/.VexloManagerUA"));
    int found = 0;
    for (const QString &name : folder.entryList({QStringLiteral(".VexloManagerAudit-*.txt")}, QDir::Files | QDir::Hidden)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            found += QString::fromUtf8(file.readAll()).count(QLatin1Char('\n') + line + QStringLiteral("\n\n"));
    }
    return found;
}

}  // namespace

class TestInterruptedWindowSaves : public QObject
{
    Q_OBJECT

    SaveChild::Table m_table{Targets()};

private slots:
    void killed_data() { m_table.AddKillRows(); }
    void killed() { m_table.Killed(); }

    void fullDisk_data() { m_table.AddSaveRows(); }
    void fullDisk() { m_table.FullDisk(); }

    void readOnlyFolder_data() { m_table.AddSaveRows(); }
    void readOnlyFolder() { m_table.ReadOnlyFolder(); }

    // Killed just before the users file's rename (the last in its folder)
    // or right after it, before the trail's line: the next start writes the
    // line once when the changed file is in place, and none when it is not.
    void usersChangeKilled_data()
    {
        QTest::addColumn<int>("change");  // the version of the save "users change"
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("lines");
        const QList<QPair<const char *, const char *>> changes{
            {"rights", "User: maria Change download access level: Enable"},
            {"password", "User: maria Change password: **** --> ****"},
            {"removal", "Remove user: tom"}};
        for (int change = 0; change < changes.size(); ++change) {
            const auto &[name, line] = changes.at(change);
            QTest::addRow("%s, killed before the users file's rename", name) << change << line << "rename" << 0;
            QTest::addRow("%s, killed after the users file's rename", name) << change << line << "renamed" << 1;
        }
    }
    void usersChangeKilled()
    {
        QFETCH(int, change);
        QFETCH(QString, line);
        QFETCH(QString, call);
        QFETCH(int, lines);
        QTemporaryDir whole;
        const QString usersIn = whole.path() + QStringLiteral("/.VexloManagerUA");
        const SaveChild::Outcome reference = SaveChild::Run(QStringLiteral("users change"), whole.path(), change, {}, 0, usersIn);
        QVERIFY2(reference.saved, qPrintable(reference.error));
        QCOMPARE(TrailEntries(whole.path(), line), 1);
        const long renames = reference.calls.value(QStringLiteral("rename"));
        QVERIFY(renames > 0);

        QTemporaryDir dir;
        const QString users = dir.path() + QStringLiteral("/.VexloManagerUA");
        QVERIFY(SaveChild::Run(QStringLiteral("users change"), dir.path(), change, {call, renames}, 0, users).killed);
        QCOMPARE(TrailEntries(dir.path(), line), 0);
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
        QCOMPARE(TrailEntries(dir.path(), line), lines);
        // Nothing is left for a later start either way.
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
        QCOMPARE(TrailEntries(dir.path(), line), lines);
    }

    // Killed while the new users file is written (the lock beside it takes
    // the folder's first write and no sync), then the users file is replaced
    // by another computer sharing the folder (a change of its own, recorded
    // there): the next start here records nothing of the change it never
    // made.
    void usersChangeKilledThenReplacedElsewhere_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("call");
        QTest::addColumn<long>("at");
        const QList<QPair<const char *, const char *>> changes{
            {"rights", "User: maria Change download access level: Enable"},
            {"password", "User: maria Change password: **** --> ****"},
            {"removal", "Remove user: tom"}};
        for (int change = 0; change < changes.size(); ++change) {
            const auto &[name, line] = changes.at(change);
            QTest::addRow("%s, killed at the new file's write", name) << change << line << "write" << 2L;
            QTest::addRow("%s, killed at the new file's sync", name) << change << line << "sync" << 1L;
        }
    }
    void usersChangeKilledThenReplacedElsewhere()
    {
        QFETCH(int, change);
        QFETCH(QString, line);
        QFETCH(QString, call);
        QFETCH(long, at);
        QTemporaryDir dir;
        const QString users = dir.path() + QStringLiteral("/.VexloManagerUA");
        QVERIFY(SaveChild::Run(QStringLiteral("users change"), dir.path(), change, {call, at}, 0, users).killed);
        // The other computer's commit: the same users in a new file.
        const QString usersFile = users + QStringLiteral("/.ua.bin");
        const QByteArray bytes = SaveChild::Bytes(QString(), usersFile);
        QVERIFY(!bytes.isEmpty());
        {
            QFile copy(usersFile + QStringLiteral(".other"));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(bytes), qint64(bytes.size()));
        }
        QVERIFY(QFile::remove(usersFile));
        QVERIFY(QFile::rename(usersFile + QStringLiteral(".other"), usersFile));
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
        QCOMPARE(TrailEntries(dir.path(), line), 0);
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The folder refuses its sync after the users file's rename, and then the
    // rename that would put the earlier file back: the change is said to have
    // failed, yet the changed file stands. The next start records it once.
    void usersChangeLeftInPlace_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("line");
        QTest::newRow("rights") << 0 << "User: maria Change download access level: Enable";
        QTest::newRow("password") << 1 << "User: maria Change password: **** --> ****";
        QTest::newRow("removal") << 2 << "Remove user: tom";
    }
    void usersChangeLeftInPlace()
    {
        QFETCH(int, change);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString users = dir.path() + QStringLiteral("/.VexloManagerUA");
        const FailAt::Spec refused{QStringLiteral("sync"), QStringLiteral("4"), QStringLiteral("EIO"), users,
                                   QString(),           QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        const SaveChild::Outcome outcome =
            SaveChild::Run(QStringLiteral("users change"), dir.path(), change, {}, 0, users, refused);
        QVERIFY(outcome.started && !outcome.killed);
        QVERIFY(outcome.failed >= 2);
        QVERIFY2(!outcome.saved, "the change is said to have been kept");
        QCOMPARE(TrailEntries(dir.path(), line), 0);
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
        QCOMPARE(TrailEntries(dir.path(), line), 1);
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
        QCOMPARE(TrailEntries(dir.path(), line), 1);
    }
};

int main(int argc, char *argv[])
{
    const bool child = SaveChild::PrepareChildEnvironment(argc, argv);
    if (!child)
        TestKit::PrepareEnvironment();
    VEXLO_TEST_APPLICATION app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestKit::InstallSeams();
    VEXLO_TEST_WINDOW_SEAMS();
    if (child) {
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
        return SaveChild::Main(argc, argv, Saves());
    }
    TestInterruptedWindowSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interruptedwindowsaves.moc"
