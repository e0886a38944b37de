// Saves of the window stopped part way, each in a child of this test (see
// kit/savechild.h): the graph picture and the profiles file, killed at their
// writes, sync and rename, cut short by a full disk, refused by a read-only
// folder. The file is then the earlier one or the whole new one. Changes of
// the users file on the User Admin tab and of the settings (the tab's logout
// time, the preferences) killed about their file's rename, or left in place
// by a disk that refused to confirm them: the next start records the change's
// lines once when it was kept, and not at all when not.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/savechild.h"
#include "kit/testmain.h"
#include "settings/prefsfixture.h"

#include "platform/clock.h"
#include "views/cplot.h"

#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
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
            const bool saved = saver->SaveJpg(plot.get(), path, error);
            if (!saved && error->isEmpty())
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
    // ticks maria's download right, 1 sets her password, 2 removes tom, 3
    // adds a new user, 4 ticks the viewer right of maria made administrator;
    // 5 is maria's own new password as she logs in, hers due today; 6 ticks
    // maria's download right and, the injected failures ended, unticks it
    // (what the first change said is the save's error).
    saves.insert(QStringLiteral("users change"), [](const QString &, int version) {
        std::shared_ptr<MainWindow> window = UaWindow::WindowWithUsers();
        if (!window)
            return SaveChild::Save();
        if (version == 5) {
            return SaveChild::Save([window](QString *error) {
                UaWindow::AnswerLogin(QStringLiteral("maria"), QStringLiteral("Maria1pw"));
                UaWindow::AnswerNewPassword(QStringLiteral("Maria1pw"), QStringLiteral("Maria2pw"),
                                            QStringLiteral("Maria2pw"));
                window->UserAdminLogin();
                *error = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                return error->isEmpty() && window->m_mainApp->m_userAdmin->LoggedUserName() == QLatin1String("maria");
            });
        }
        if (version == 4) {
            CUserAdmin *admin = window->m_mainApp->m_userAdmin;
            admin->m_users[1].flags = userFlagActive | userFlagUnlockByAdmin | userFlagAdmin;
            if (!admin->SaveUA(admin->m_usersFile))
                return SaveChild::Save();
        }
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        window->ui->m_listWidgetUserAdminList->setCurrentRow(version == 2 ? 2 : 1);
        TestKit::Prompts().Clear();
        return SaveChild::Save([window, version](QString *error) {
            Ui::MainWindow *form = window->ui;
            if (version == 0 || version == 6) {
                form->m_checkBoxUserAdminAccessDownload->click();
                if (version == 6) {
                    const QStringList first = TestKit::Prompts().Texts();
                    FailAt::Disarm();
                    TestKit::Prompts().Clear();
                    form->m_checkBoxUserAdminAccessDownload->click();
                    *error = first.join(QLatin1Char(' '));
                    return false;
                }
            } else if (version == 1) {
                for (QLineEdit *field : {form->m_lineEditUserAdminPassword, form->m_lineEditUserAdminPassword2}) {
                    field->setText(QStringLiteral("Anna1pw"));
                    emit field->editingFinished();
                }
            } else if (version == 2) {
                window->on_m_pushButtonUserAdminRemove_clicked();
            } else if (version == 3) {
                form->m_pushButtonUserAdminNew->click();
            } else {
                form->m_checkBoxUserAdminAccessViewer->click();
            }
            *error = TestKit::Prompts().Texts().join(QLatin1Char(' '));
            return error->isEmpty();
        });
    });
    // A change of the settings by korvo: version 0 sets the logout time on
    // the User Admin tab to 7 min, 1 moves the time zone in the preferences,
    // 2 imports a settings file of that zone in them, 3 stores the next
    // description number alone, 4 sets the logout time to 7 min and, the
    // injected failures ended, to 9 min (what the first change said is the
    // save's error).
    saves.insert(QStringLiteral("settings change"), [](const QString &folder, int version) {
        std::shared_ptr<MainWindow> window = UaWindow::WindowWithUsers();
        if (!window)
            return SaveChild::Save();
        CMainApp *app = window->m_mainApp;
        app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        app->m_settings.GMT = 24;
        app->m_settings.UserAdminLogoutTime = 3;
        app->m_userAdmin->m_timeOutMinutes = 3;
        app->m_settings.prodDescriptionNumber = QStringLiteral("41");
        if (!app->m_file->SaveSetting(&app->m_settings))
            return SaveChild::Save();
        settingStruct zone = app->m_settings;
        zone.timeZone = QStringLiteral("Asia/Tokyo");
        zone.GMT = 144;
        const QString imported = folder + QStringLiteral("/zone.json");
        if (!app->m_file->ExportSettingsToJson(&zone, imported))
            return SaveChild::Save();
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        if (auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure")))
            failure->clear();
        return SaveChild::Save([window, version, imported](QString *error) {
            // The one key the production stores when it numbers a description.
            QString keyNotStored;
            if (version == 0 || version == 4) {
                QLineEdit *field = window->ui->m_lineEditUserAdminTimeOut;
                field->setText(QStringLiteral("7"));
                emit field->editingFinished();
                if (version == 4) {
                    // The medium recovers, and the time-out is changed again.
                    const QStringList first = TestKit::Prompts().Texts();
                    const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                    const QString below = failure ? failure->text() : QString();
                    FailAt::Disarm();
                    TestKit::Prompts().Clear();
                    field->setText(QStringLiteral("9"));
                    emit field->editingFinished();
                    *error = (first + QStringList{below}).join(QLatin1Char(' '));
                    return false;
                }
            } else if (version == 3) {
                CMainApp *app = window->m_mainApp;
                app->m_settings.prodDescriptionNumber = QStringLiteral("42");
                if (!app->m_file->SaveSettingKey(&app->m_settings, QStringLiteral("prodDescriptionNumber")))
                    keyNotStored = app->m_file->LastError();
            } else {
                TestKit::Prompts().AnswerDialog([version, imported](QDialog *dialog) {
                    if (!qobject_cast<CSettings *>(dialog))
                        return int(QDialog::Rejected);
                    if (version == 1) {
                        Widget<QComboBox>(dialog, "m_comboBoxTimeZone")->setCurrentText(QStringLiteral("Asia/Tokyo"));
                    } else {
                        TestKit::Prompts().AnswerFile(imported);
                        Widget<QPushButton>(dialog, "m_pushButtonSettingsImport")->click();
                    }
                    return int(QDialog::Rejected);
                });
                window->ui->m_actionPreferences->trigger();
            }
            // The import says it was done; a save that failed on closing
            // the preferences says so below the window.
            QStringList said = TestKit::Prompts().Texts();
            if (!said.filter(QStringLiteral("imported successfully")).isEmpty())
                said.clear();
            if (const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                failure && !failure->text().isEmpty())
                said << failure->text();
            if (!keyNotStored.isEmpty())
                said << keyNotStored;
            *error = said.join(QLatin1Char(' '));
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

// The messages of every day of the trail in the users folder below home, the
// days in their order.
QStringList TrailMessages(const QString &home)
{
    const QDir folder(home + QStringLiteral("/.VexloManagerUA"));
    QStringList messages;
    for (const QString &name :
         folder.entryList({QStringLiteral(".VexloManagerAudit-*.txt")}, QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString &entry : QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
            messages << entry.section(QLatin1Char('\n'), 1);
    }
    return messages;
}

// Whether the trail below home holds each of lines count times, and, when once,
// in their order.
bool TrailHolds(const QString &home, const QStringList &lines, int count, QString *said)
{
    const QStringList messages = TrailMessages(home);
    qsizetype last = -1;
    for (const QString &line : lines) {
        const qsizetype found = messages.count(line);
        const qsizetype at = messages.indexOf(line);
        if (found != count || (count == 1 && at < last)) {
            *said = QStringLiteral("\"%1\" %2 times (%3 wanted), trail: %4")
                        .arg(line)
                        .arg(found)
                        .arg(count)
                        .arg(messages.join(QStringLiteral(" | ")));
            return false;
        }
        last = at;
    }
    return true;
}

// Save change of version version, killed at call on files below in, and the
// program started twice afterwards: the lines are in the trail written times
// each, and no record of them is left. A rename is the change's own, before
// later commits of the same file that make the same calls; a sync is the last,
// or the one back syncs before it.
void ChangeKilled(const QString &save, int version, const QStringList &lines, const QString &call, int written,
                  const QString &in, int later, int back = 0)
{
    QString said;
    QTemporaryDir whole;
    const SaveChild::Outcome reference =
        SaveChild::Run(save, whole.path(), version, {}, 0, whole.path() + QLatin1Char('/') + in);
    QVERIFY2(reference.saved, qPrintable(reference.error));
    QVERIFY2(TrailHolds(whole.path(), lines, 1, &said), qPrintable(said));
    const bool renames = call.startsWith(QLatin1String("rename"));
    const long calls = reference.calls.value(renames ? QStringLiteral("rename") : call);
    QVERIFY(!renames || calls % (later + 1) == 0);
    const long at = renames ? calls / (later + 1) : calls - back;
    QVERIFY(at > 0);

    QTemporaryDir dir;
    const QString countIn = dir.path() + QLatin1Char('/') + in;
    QVERIFY(SaveChild::Run(save, dir.path(), version, {call, at}, 0, countIn).killed);
    // Killed about the file, no line is in; killed at the trail's sync of
    // one of them, the lines up to that one are.
    const qsizetype kept = call == QLatin1String("sync") ? lines.size() - back : 0;
    QVERIFY2(TrailHolds(dir.path(), lines.mid(0, kept), 1, &said), qPrintable(said));
    QVERIFY2(TrailHolds(dir.path(), lines.mid(kept), 0, &said), qPrintable(said));
    QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
    QVERIFY2(TrailHolds(dir.path(), lines, written, &said), qPrintable(said));
    // Nothing is left for a later start either way.
    const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
    QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
    QVERIFY2(TrailHolds(dir.path(), lines, written, &said), qPrintable(said));
}

// Save change of version version in folder, with the calls of refused failing
// (the folder's sync after the rename, then the way back): the change is said
// to have failed, with its new file standing all the same (checkFile looks at
// it), and its lines are not in the trail. The next start writes them once, a
// second one adds nothing, and no record of them is left.
void ChangeLeftInPlace(const QString &save, int version, const QStringList &lines, const QString &folder,
                       const FailAt::Spec &refused, const std::function<void()> &checkFile = {})
{
    const SaveChild::Outcome outcome = SaveChild::Run(save, folder, version, {}, 0, refused.folder, refused);
    QVERIFY(outcome.started && !outcome.killed);
    QVERIFY(outcome.failed >= 2);
    QVERIFY2(!outcome.saved, "the change is said to have been kept");
    QVERIFY2(outcome.error.contains(
                 QStringLiteral("; the new file is there all the same, though the disk did not confirm it")),
             qPrintable(outcome.error));
    if (checkFile)
        checkFile();
    if (QTest::currentTestFailed())
        return;
    QString said;
    QVERIFY2(TrailHolds(folder, lines, 0, &said), qPrintable(said));
    for (int start = 0; start < 2; ++start) {
        QVERIFY(SaveChild::Run(QStringLiteral("restart"), folder, 0).saved);
        QVERIFY2(TrailHolds(folder, lines, 1, &said), qPrintable(said));
    }
    const QDir records(folder + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
    QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
}

// Rows of a change killed just before its file's rename (the last in its
// folder) and right after it, before the trail's lines.
// later: commits of the change's file after its own (an import in the
// preferences is followed by their closing save).
struct KilledChange {
    const char *name;
    QStringList lines;
    int later = 0;
};
void AddChangeRows(const QList<KilledChange> &changes)
{
    QTest::addColumn<int>("change");  // the version of the save
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("later");
    for (int change = 0; change < changes.size(); ++change) {
        const KilledChange &row = changes.at(change);
        QTest::addRow("%s, killed before the rename", row.name) << change << row.lines << "rename" << 0 << row.later;
        QTest::addRow("%s, killed after the rename", row.name) << change << row.lines << "renamed" << 1 << row.later;
    }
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

    void refused_data() { m_table.AddRefusedRows(); }
    void refused() { m_table.Refused(); }

    // Killed just before the users file's rename or right after it, before
    // the trail's lines: the next start writes the lines once when the
    // changed file is in place, and none when it is not.
    void usersChangeKilled_data()
    {
        AddChangeRows({{"rights", {"User: maria Change download access level: Enable"}},
                       {"password", {"User: maria Change password: **** --> ****"}},
                       {"removal", {"Remove user: tom"}},
                       {"new user", {"Add new user"}},
                       {"administrator given a single level",
                        {"User: maria Change viewer access level: Enable",
                         "User: maria Change admin access level: Disable"}},
                       {"password at login", {"User: maria Change password: **** --> ****"}}});
    }
    void usersChangeKilled()
    {
        QFETCH(int, change);
        QFETCH(QStringList, lines);
        QFETCH(QString, call);
        QFETCH(int, written);
        QFETCH(int, later);
        ChangeKilled(QStringLiteral("users change"), change, lines, call, written, QStringLiteral(".VexloManagerUA"),
                     later);
    }

    // The same about the settings file's rename: every line of the save, the
    // caller's own after those of the settings.
    void settingsChangeKilled_data()
    {
        const QStringList zone{"Change setting timeZone: Europe/Berlin --> Asia/Tokyo",
                               "Change setting GMT: 24 --> 144"};
        AddChangeRows({{"time-out", {"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min"}},
                       {"preferences", zone},
                       {"import in the preferences", zone, 1}});
    }
    void settingsChangeKilled()
    {
        QFETCH(int, change);
        QFETCH(QStringList, lines);
        QFETCH(QString, call);
        QFETCH(int, written);
        QFETCH(int, later);
        ChangeKilled(QStringLiteral("settings change"), change, lines, call, written, QStringLiteral(".config"), later);
    }

    // A change of two lines killed as the trail takes its first line, or its
    // second (before the disk confirms it): the next start writes what is
    // missing, and no line twice.
    void linesKilledBetween_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("back");  // trail syncs before the last
        const QStringList admin{"User: maria Change viewer access level: Enable",
                                "User: maria Change admin access level: Disable"};
        const QStringList timeOut{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min"};
        QTest::newRow("administrator given a single level, at the first line") << "users change" << 4 << admin << 1;
        QTest::newRow("administrator given a single level, at the second line") << "users change" << 4 << admin << 0;
        QTest::newRow("time-out, at the first line") << "settings change" << 0 << timeOut << 1;
        QTest::newRow("time-out, at the second line") << "settings change" << 0 << timeOut << 0;
    }
    void linesKilledBetween()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(QStringList, lines);
        QFETCH(int, back);
        ChangeKilled(save, change, lines, QStringLiteral("sync"), 1, QStringLiteral(".VexloManagerUA"), 0, back);
    }

    // Killed while the new users file is written (the lock beside it takes
    // the folder's first write and no sync), or just before its rename, then
    // the users file is replaced by another computer sharing the folder (a
    // change of its own, recorded there): the next start here records
    // nothing of the change it never made.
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
            QTest::addRow("%s, killed at the new file's rename", name) << change << line << "rename" << 0L;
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
        if (at == 0) {
            // The users file's rename is the last in its folder.
            QTemporaryDir whole;
            const SaveChild::Outcome reference = SaveChild::Run(QStringLiteral("users change"), whole.path(), change, {},
                                                                0, whole.path() + QStringLiteral("/.VexloManagerUA"));
            QVERIFY2(reference.saved, qPrintable(reference.error));
            at = reference.calls.value(call);
            QVERIFY(at > 0);
        }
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
        QCOMPARE(int(TrailMessages(dir.path()).count(line)), 0);
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // The folder refuses its sync after the users file's rename, and then the
    // rename that would put the earlier file back: the change is said to have
    // failed, with the changed file standing all the same. The next start
    // records it once.
    void usersChangeLeftInPlace_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("line");
        QTest::newRow("rights") << 0 << "User: maria Change download access level: Enable";
        QTest::newRow("password") << 1 << "User: maria Change password: **** --> ****";
        QTest::newRow("removal") << 2 << "Remove user: tom";
        QTest::newRow("password at login") << 5 << "User: maria Change password: **** --> ****";
    }
    void usersChangeLeftInPlace()
    {
        QFETCH(int, change);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString users = dir.path() + QStringLiteral("/.VexloManagerUA");
        const FailAt::Spec refused{QStringLiteral("sync"), QStringLiteral("4"), QStringLiteral("EIO"), users,
                                   QString(),           QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        ChangeLeftInPlace(QStringLiteral("users change"), change, {line}, dir.path(), refused);
    }

    // The same about the settings file: the change said to have failed, with
    // the new file standing (as the message says), is recorded once at the
    // next start. The medium goes on refusing renames: the preferences' own
    // save after an import fails too, the import's file standing.
    void settingsChangeLeftInPlace_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("stored");  // a line of the settings file afterwards
        const QStringList zone{"Change setting timeZone: Europe/Berlin --> Asia/Tokyo",
                               "Change setting GMT: 24 --> 144"};
        QTest::newRow("time-out") << 0
                                  << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min"}
                                  << "UserAdminLogoutTime=7";
        QTest::newRow("preferences") << 1 << zone << "timeZone=Asia/Tokyo";
        QTest::newRow("import in the preferences") << 2 << zone << "timeZone=Asia/Tokyo";
        QTest::newRow("one key stored alone") << 3
                                              << QStringList{"Change setting prodDescriptionNumber: 41 --> 42"}
                                              << "prodDescriptionNumber=42";
    }
    // A change left in place, then a later one of the same file that the
    // disk takes: the trail holds both, each once, in the order they were
    // made, so that its last line names what the file holds.
    void changeLeftInPlaceThenChangedAgain_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("folder");  // below the home folder, where the disk refuses
        QTest::addColumn<QString>("sync");    // the refused sync of that folder
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("time-out on the User Admin tab")
            << "settings change" << 4 << ".config" << "1"
            << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min",
                           "Change setting UserAdminLogoutTime: 7 --> 9", "Change time out: 9 min"};
        QTest::newRow("download right on the User Admin tab")
            << "users change" << 6 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable",
                           "User: maria Change download access level: Disable"};
    }
    void changeLeftInPlaceThenChangedAgain()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(QString, folder);
        QFETCH(QString, sync);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString refusing = dir.path() + QLatin1Char('/') + folder;
        const QString after = save == QLatin1String("settings change")
                                  ? refusing + QStringLiteral("/Vexlo/VexloManager.conf")
                                  : QString();
        const FailAt::Spec refused{QStringLiteral("sync"), sync,  QStringLiteral("EIO"), refusing, after,
                                   QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        const SaveChild::Outcome outcome = SaveChild::Run(save, dir.path(), change, {}, 0, refused.folder, refused);
        QVERIFY(outcome.started && !outcome.killed);
        QVERIFY2(outcome.error.contains(QStringLiteral("the new file is there all the same")), qPrintable(outcome.error));
        QString said;
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
            QVERIFY2(TrailHolds(dir.path(), lines, 1, &said), qPrintable(said));
        }
    }

    void settingsChangeLeftInPlace()
    {
        QFETCH(int, change);
        QFETCH(QStringList, lines);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        const QString config = dir.path() + QStringLiteral("/.config");
        const QString file = config + QStringLiteral("/Vexlo/VexloManager.conf");
        // Counted once the new file has its name: its folder's sync, then
        // every rename.
        const FailAt::Spec refused{QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("EIO"), config, file,
                                   QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        ChangeLeftInPlace(QStringLiteral("settings change"), change, lines, dir.path(), refused, [&]() {
            QVERIFY2(QString::fromUtf8(SaveChild::Bytes(QString(), file)).split(QLatin1Char('\n')).contains(stored),
                     qPrintable(stored));
        });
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
    return QTest::qExec(&test, TestKit::TestArguments(*test.metaObject(), argc, argv));
}

#include "tst_interruptedwindowsaves.moc"
