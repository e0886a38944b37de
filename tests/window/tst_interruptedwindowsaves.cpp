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
#include "window/documentfixture.h"

#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "views/cplot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <functional>
#include <memory>

#include <cstdio>
#include <unistd.h>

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

// Profiles enough that the line of their change alone is longer than 64 KB.
QList<profileStruct> ManyProfiles()
{
    QList<profileStruct> profiles;
    for (int i = 0; i < 800; ++i) {
        profileStruct profile;
        profile.name = QStringLiteral("Profile %1").arg(i);
        profile.id = QStringLiteral("P%1").arg(i);
        profile.color = QColor(0, 128, 255);
        profile.templateFile = QStringLiteral("/srv/vexlo/templates/cold chain/pharmacy wing/profile %1.vxl").arg(i);
        profiles << profile;
    }
    return profiles;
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
    // (what the first change said is the save's error); 7 ticks maria's
    // download right and, the injected failures ended, restores the backup
    // korvo made in "backup" before it (the same); 8 ticks maria's download
    // right and, the injected failures ended, backs the users up in "backup"
    // and restores that backup, which holds the change; 9 does as 8, with
    // another program's change of tom's name put in place of the users file
    // between the backup and the restore; 10 does as 9, and the file restored
    // then stands under the number the users file had before the change (a
    // disk hands a number set free to a new file, often the very next one);
    // 11 ticks maria's download right and, the injected failures ended, has
    // another program put back the users file from before it, then ticks
    // tom's download right; 12 does as 11, the other program's file made
    // from the one holding the change. 13 to 16 tick maria's download right
    // and, the injected failures ended: 13 restores the backup korvo made
    // before it and ticks her right again; 14 ticks tom's right on a medium
    // that fails the same way again; 15 has another program's save made
    // from the file there untick her right, then ticks tom's; 16 does as
    // 15, then ticks her right again.
    saves.insert(QStringLiteral("users change"), [](const QString &folder, int version) {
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
        const QString backup = folder + QStringLiteral("/backup");
        if ((version == 7 || version == 13)
            && (!QDir().mkpath(backup) || !window->m_mainApp->m_userAdmin->Backup(backup)))
            return SaveChild::Save();
        if (version >= 8 && version <= 10 && !QDir().mkpath(backup))
            return SaveChild::Save();
        // The users file as it is before the change, its number kept from
        // being given to another file until the restore has put its own.
        const QString numbered = folder + QStringLiteral("/earlier users");
        if (version == 10
            && ::link(QFile::encodeName(window->m_mainApp->m_userAdmin->m_usersFile).constData(),
                      QFile::encodeName(numbered).constData())
                   != 0)
            return SaveChild::Save();
        // The users file as it stands before the change, for the other
        // program to put back.
        const QString earlier = folder + QStringLiteral("/earlier copy");
        if (version == 11 && !QFile::copy(window->m_mainApp->m_userAdmin->m_usersFile, earlier))
            return SaveChild::Save();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        window->ui->m_listWidgetUserAdminList->setCurrentRow(version == 2 ? 2 : 1);
        TestKit::Prompts().Clear();
        return SaveChild::Save([window, version, backup, numbered, earlier](QString *error) {
            Ui::MainWindow *form = window->ui;
            if (version >= 13 && version <= 16) {
                form->m_checkBoxUserAdminAccessDownload->click();
                *error = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                FailAt::Disarm();
                TestKit::Prompts().Clear();
                CUserAdmin *admin = window->m_mainApp->m_userAdmin;
                std::unique_ptr<FailAt::Fault> again;
                if (version == 13) {
                    TestKit::Prompts().AnswerFile(backup);
                    form->m_actionUserAdminRestore->trigger();
                    const QString restore = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                    TestKit::Prompts().Clear();
                    if (!restore.startsWith(QStringLiteral("Restore done.")))
                        *error += QStringLiteral(" restore: ") + restore;
                    form->m_listWidgetUserAdminList->setCurrentRow(1);
                } else if (version == 14) {
                    // The medium fails again the same way for the next change.
                    again = std::make_unique<FailAt::Fault>(FailAt::Spec{
                        QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("EIO"),
                        QFileInfo(admin->m_usersFile).absolutePath(), admin->m_usersFile,
                        QStringLiteral("rename"), QStringLiteral("EIO"), 0});
                    form->m_listWidgetUserAdminList->setCurrentRow(2);
                } else {
                    // Another program's save made from the file there: maria's
                    // download right taken away again.
                    const QList<userStruct> users = admin->m_users;
                    for (userStruct &user : admin->m_users)
                        if (user.userName == QLatin1String("maria"))
                            user.flags &= ~userFlagDownload;
                    const QString side = QFileInfo(admin->m_usersFile).absolutePath() + QStringLiteral("/../other.bin");
                    const bool made = admin->SaveUA(side);
                    admin->m_users = users;
                    if (!made || ::rename(QFile::encodeName(side).constData(),
                                          QFile::encodeName(admin->m_usersFile).constData())
                                     != 0) {
                        *error += QStringLiteral(" restore: another program's save");
                        return false;
                    }
                    form->m_listWidgetUserAdminList->setCurrentRow(version == 15 ? 2 : 1);
                }
                form->m_checkBoxUserAdminAccessDownload->click();
                const QString later = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                if (version == 14)
                    *error += QStringLiteral(" second: ") + later;
                else if (version == 13 && !later.contains(QStringLiteral("restart")))
                    *error += QStringLiteral(" restore: not refused: ") + later;
                else if (version != 13 && !later.isEmpty())
                    *error += QStringLiteral(" restore: ") + later;
                return false;
            }
            if (version == 11 || version == 12) {
                form->m_checkBoxUserAdminAccessDownload->click();
                *error = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                FailAt::Disarm();
                TestKit::Prompts().Clear();
                // Another program's commit, unseen by this one: a file made
                // elsewhere from the one before the change, or from the one
                // there, renamed over the users file.
                const QString users = window->m_mainApp->m_userAdmin->m_usersFile;
                const QString side = QFileInfo(users).absolutePath() + QStringLiteral("/../other.bin");
                if (!QFile::copy(version == 11 ? earlier : users, side)
                    || ::rename(QFile::encodeName(side).constData(), QFile::encodeName(users).constData()) != 0) {
                    *error += QStringLiteral(" restore: another program's save");
                    return false;
                }
                form->m_listWidgetUserAdminList->setCurrentRow(2);
                form->m_checkBoxUserAdminAccessDownload->click();
                const QString later = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                if (!later.isEmpty())
                    *error += QStringLiteral(" restore: ") + later;
                return false;
            }
            if (version >= 7 && version <= 10) {
                form->m_checkBoxUserAdminAccessDownload->click();
                const QStringList first = TestKit::Prompts().Texts();
                FailAt::Disarm();
                TestKit::Prompts().Clear();
                if (version >= 8) {
                    TestKit::Prompts().AnswerFile(backup);
                    form->m_actionUserAdminBackup->trigger();
                    const QString made = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                    TestKit::Prompts().Clear();
                    if (!made.startsWith(QStringLiteral("Backup done."))) {
                        *error = first.join(QLatin1Char(' ')) + QStringLiteral(" restore: ") + made;
                        return false;
                    }
                }
                if (version >= 9) {
                    // Another program's save: its file made elsewhere and
                    // renamed over the users file, unseen by this one.
                    CUserAdmin *admin = window->m_mainApp->m_userAdmin;
                    const QList<userStruct> users = admin->m_users;
                    const QString side = QFileInfo(admin->m_usersFile).absolutePath() + QStringLiteral("/../other.bin");
                    for (userStruct &user : admin->m_users)
                        if (user.userName == QLatin1String("tom"))
                            user.firstName = QStringLiteral("Thomas");
                    const bool made = admin->SaveUA(side);
                    admin->m_users = users;
                    if (!made || ::rename(QFile::encodeName(side).constData(),
                                          QFile::encodeName(admin->m_usersFile).constData())
                                     != 0) {
                        *error = first.join(QLatin1Char(' ')) + QStringLiteral(" restore: another program's save");
                        return false;
                    }
                }
                TestKit::Prompts().AnswerFile(backup);
                form->m_actionUserAdminRestore->trigger();
                const QString restore = TestKit::Prompts().Texts().join(QLatin1Char(' '));
                *error = first.join(QLatin1Char(' '));
                if (!restore.startsWith(QStringLiteral("Restore done.")))
                    *error += QStringLiteral(" restore: ") + restore;
                if (version == 10) {
                    // The restored bytes under the number set free by the
                    // change: the file there is a new one all the same.
                    const QString users = window->m_mainApp->m_userAdmin->m_usersFile;
                    QFile restored(users);
                    QFile renumbered(numbered);
                    const bool moved = restored.open(QIODevice::ReadOnly) && renumbered.open(QIODevice::WriteOnly)
                                       && renumbered.write(restored.readAll()) == restored.size()
                                       && renumbered.flush()
                                       && ::rename(QFile::encodeName(numbered).constData(),
                                                   QFile::encodeName(users).constData())
                                              == 0;
                    if (!moved)
                        *error += QStringLiteral(" restore: not renumbered");
                }
                return false;
            }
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
    // save's error); 5 imports in them a settings file of that zone with
    // many profiles; 6 sets the logout time to 7 min and, the injected
    // failures ended, has another program put back the settings file from
    // before it, then stores the next description number alone; 7 does as
    // 6, the other program's file made from the one holding the change; 8
    // sets the logout time to 7 min and, the medium failing the same way
    // again, stores the next description number alone; 9 sets the logout
    // time to 7 min and, the injected failures ended, has another program's
    // commit made from the file there set it back to 3, then sets it to 9.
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
        // The settings file as it stands before the change, for the other
        // program to put back.
        const QString earlier = folder + QStringLiteral("/earlier settings");
        if (version == 6 && !QFile::copy(SettingsStore::OwnFile(), earlier))
            return SaveChild::Save();
        settingStruct zone = app->m_settings;
        zone.timeZone = QStringLiteral("Asia/Tokyo");
        zone.GMT = 144;
        if (version == 5)
            zone.profiles = ManyProfiles();
        const QString imported = folder + QStringLiteral("/zone.json");
        if (!app->m_file->ExportSettingsToJson(&zone, imported))
            return SaveChild::Save();
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        if (auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure")))
            failure->clear();
        return SaveChild::Save([window, version, imported, earlier](QString *error) {
            if (version == 6 || version == 7) {
                QLineEdit *field = window->ui->m_lineEditUserAdminTimeOut;
                field->setText(QStringLiteral("7"));
                emit field->editingFinished();
                const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                *error = (TestKit::Prompts().Texts() + QStringList{failure ? failure->text() : QString()})
                             .join(QLatin1Char(' '));
                FailAt::Disarm();
                TestKit::Prompts().Clear();
                // Another program's commit, unseen by this one.
                const QString settings = SettingsStore::OwnFile();
                const QString side = settings + QStringLiteral(".other");
                if (!QFile::copy(version == 6 ? earlier : settings, side)
                    || ::rename(QFile::encodeName(side).constData(), QFile::encodeName(settings).constData()) != 0) {
                    *error += QStringLiteral(" restore: another program's save");
                    return false;
                }
                CMainApp *app = window->m_mainApp;
                app->m_settings.prodDescriptionNumber = QStringLiteral("42");
                if (!app->m_file->SaveSettingKey(&app->m_settings, QStringLiteral("prodDescriptionNumber")))
                    *error += QStringLiteral(" restore: ") + app->m_file->LastError();
                return false;
            }
            if (version == 8 || version == 9) {
                QLineEdit *field = window->ui->m_lineEditUserAdminTimeOut;
                field->setText(QStringLiteral("7"));
                emit field->editingFinished();
                const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                *error = (TestKit::Prompts().Texts() + QStringList{failure ? failure->text() : QString()})
                             .join(QLatin1Char(' '));
                FailAt::Disarm();
                TestKit::Prompts().Clear();
                CMainApp *app = window->m_mainApp;
                const QString settings = SettingsStore::OwnFile();
                if (version == 8) {
                    // The medium fails again the same way for the next change.
                    const FailAt::Fault again(FailAt::Spec{QStringLiteral("sync"), QStringLiteral("1"),
                                                           QStringLiteral("EIO"),
                                                           QFileInfo(settings).absolutePath(), settings,
                                                           QStringLiteral("rename"), QStringLiteral("EIO"), 0});
                    app->m_settings.prodDescriptionNumber = QStringLiteral("42");
                    if (!app->m_file->SaveSettingKey(&app->m_settings, QStringLiteral("prodDescriptionNumber")))
                        *error += QStringLiteral(" second: ") + app->m_file->LastError();
                    return false;
                }
                // Another program's commit made from the file there, the
                // time-out set back to 3 min; then the time-out set to 9.
                QFile there(settings);
                if (!there.open(QIODevice::ReadOnly)) {
                    *error += QStringLiteral(" restore: another program's save");
                    return false;
                }
                QByteArray bytes = there.readAll();
                there.close();
                bytes.replace("UserAdminLogoutTime=7", "UserAdminLogoutTime=3");
                const QString side = settings + QStringLiteral(".other");
                QFile other(side);
                if (!other.open(QIODevice::WriteOnly) || other.write(bytes) != bytes.size() || !other.flush()
                    || ::rename(QFile::encodeName(side).constData(), QFile::encodeName(settings).constData()) != 0) {
                    *error += QStringLiteral(" restore: another program's save");
                    return false;
                }
                field->setText(QStringLiteral("9"));
                emit field->editingFinished();
                const QString later = (TestKit::Prompts().Texts() + QStringList{failure ? failure->text() : QString()})
                                          .join(QLatin1Char(' '))
                                          .trimmed();
                if (!later.isEmpty())
                    *error += QStringLiteral(" restore: ") + later;
                return false;
            }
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
    // The users and settings that two windows then change at once: those of
    // the "users change" and "settings change" before their change.
    saves.insert(QStringLiteral("shared start"), [](const QString &, int) {
        std::shared_ptr<MainWindow> window = UaWindow::WindowWithUsers();
        if (!window)
            return SaveChild::Save();
        CMainApp *app = window->m_mainApp;
        app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        app->m_settings.GMT = 24;
        app->m_settings.UserAdminLogoutTime = 3;
        app->m_userAdmin->m_timeOutMinutes = 3;
        if (!app->m_file->SaveSetting(&app->m_settings))
            return SaveChild::Save();
        return SaveChild::Save([](QString *) { return true; });
    });
    // One of two windows on the same home folder, korvo logged in, changing
    // at the same time as the other: version 0 ticks maria's download right,
    // 1 tom's, 2 sets the logout time to 7 min on the User Admin tab, 3 moves
    // the time zone in the preferences.
    saves.insert(QStringLiteral("together"), [](const QString &, int version) {
        std::shared_ptr<MainWindow> window = WindowFixture::MakeWindow();
        TestKit::Prompts().Clear();
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        if (window->m_mainApp->m_userAdmin->LoggedUserName() != QLatin1String("korvo"))
            return SaveChild::Save();
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_tabUserAdmin);
        if (version < 2)
            window->ui->m_listWidgetUserAdminList->setCurrentRow(version == 0 ? 1 : 2);
        TestKit::Prompts().Clear();
        if (auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure")))
            failure->clear();
        return SaveChild::Save([window, version](QString *error) {
            if (version < 2) {
                window->ui->m_checkBoxUserAdminAccessDownload->click();
            } else if (version == 2) {
                QLineEdit *field = window->ui->m_lineEditUserAdminTimeOut;
                field->setText(QStringLiteral("7"));
                emit field->editingFinished();
            } else {
                TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                    if (qobject_cast<CSettings *>(dialog))
                        Widget<QComboBox>(dialog, "m_comboBoxTimeZone")->setCurrentText(QStringLiteral("Asia/Tokyo"));
                    return int(QDialog::Rejected);
                });
                window->ui->m_actionPreferences->trigger();
            }
            QStringList said = TestKit::Prompts().Texts();
            if (const auto *failure = window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
                failure && !failure->text().isEmpty())
                said << failure->text();
            *error = said.join(QLatin1Char(' '));
            return error->isEmpty();
        });
    });
    // One of two windows on the same home folder saving the recording of
    // src/src.vxl there with File > Save into out/, korvo logged in.
    saves.insert(QStringLiteral("save data"), [](const QString &folder, int) {
        std::shared_ptr<MainWindow> window = WindowFixture::MakeWindow();
        TestKit::Prompts().Clear();
        UaWindow::AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        window->UserAdminLogin();
        CMainApp *app = window->m_mainApp;
        if (app->m_userAdmin->LoggedUserName() != QLatin1String("korvo"))
            return SaveChild::Save();
        app->m_settings.HomePath = folder + QStringLiteral("/out");
        QDir().mkpath(app->m_settings.HomePath);
        app->m_settings.subFolder = 0;
        app->m_settings.automtion = 0;
        window->LoadFile({folder + QStringLiteral("/src/src.vxl")});
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        if (app->m_loggers.size() != 1)
            return SaveChild::Save();
        app->m_selectedLoggers = {0};
        app->m_currentLogger = 0;
        TestKit::Prompts().Clear();
        return SaveChild::Save([window](QString *error) {
            window->ui->m_actionSave->trigger();
            QStringList said = TestKit::Prompts().Texts();
            const QString status = window->statusBar()->currentMessage();
            if (!status.startsWith(QStringLiteral("Saved:")))
                said << QStringLiteral("status: ") + status;
            *error = said.join(QLatin1Char(' '));
            return said.isEmpty();
        });
    });
    // One of two benches sharing a production log, appending 40 lines to it
    // the way every line of a production run goes there.
    saves.insert(QStringLiteral("log lines"), [](const QString &folder, int version) {
        std::shared_ptr<MainWindow> window = WindowFixture::MakeWindow();
        return SaveChild::Save([window, folder, version](QString *error) {
            for (int i = 0; i < 40; ++i) {
                const QString line = QStringLiteral("bench %1;line %2;YES\r\n").arg(version).arg(i);
                if (!window->m_mainApp->AddStringInFile(folder + QStringLiteral("/production.csv"), line, error,
                                                        QStringLiteral("Bench;Line;Result\r\n")))
                    return false;
            }
            return true;
        });
    });
    // What a start finds: the changes the "together" windows make, as
    // "name=value" words in the outcome's error.
    saves.insert(QStringLiteral("state"), [](const QString &, int) {
        return SaveChild::Save([](QString *state) {
            std::unique_ptr<MainWindow> window = WindowFixture::MakeWindow();
            CMainApp *app = window->m_mainApp;
            CUserAdmin *admin = app->m_userAdmin;
            if (!admin->Reload() || admin->m_users.size() < 3)
                return false;
            *state = QStringLiteral("0=%1 1=%2 2=%3 3=%4")
                         .arg(admin->m_users.at(1).flags & userFlagDownload ? 1 : 0)
                         .arg(admin->m_users.at(2).flags & userFlagDownload ? 1 : 0)
                         .arg(app->m_settings.UserAdminLogoutTime == 7 ? 1 : 0)
                         .arg(app->m_settings.timeZone == QLatin1String("Asia/Tokyo") ? 1 : 0);
            return true;
        });
    });
    // Another computer whose home folder lies in the home folder of the
    // others (the save's folder), sharing their users folder: it reads the
    // users file there and ticks sleeper's download right.
    saves.insert(QStringLiteral("users changed elsewhere"), [](const QString &folder, int) {
        std::shared_ptr<MainWindow> window = WindowFixture::MakeWindow();
        const QString shared = QDir(folder + QStringLiteral("/..")).absolutePath() + QStringLiteral("/.VexloManagerUA/.ua.bin");
        return SaveChild::Save([window, shared](QString *error) {
            CUserAdmin *admin = window->m_mainApp->m_userAdmin;
            if (!admin->LoadUA(shared)) {
                *error = admin->ErrorText();
                return false;
            }
            const int sleeper = admin->SearchForUserName(QStringLiteral("sleeper"));
            if (sleeper < 0) {
                *error = QStringLiteral("no sleeper");
                return false;
            }
            admin->m_users[sleeper].flags |= userFlagDownload;
            const bool saved = admin->SaveUA(shared);
            *error = admin->ErrorText();
            return saved;
        });
    });
    // The program started again on the same home folder.
    saves.insert(QStringLiteral("restart"), [](const QString &, int) {
        return SaveChild::Save([](QString *) {
            WindowFixture::MakeWindow();
            return true;
        });
    });
    // Asked by the test (a folder "before" in the child's home): the users
    // file and the settings as they stand before the change, copied there;
    // (a folder "numbered") the files themselves, linked there, so that their
    // numbers on the disk stay theirs until the test gives them to new files.
    for (const QString &name : {QStringLiteral("users change"), QStringLiteral("settings change")}) {
        const SaveChild::Prepare prepare = saves.value(name);
        saves.insert(name, [prepare](const QString &folder, int version) {
            SaveChild::Save save = prepare(folder, version);
            const QDir kept(folder + QStringLiteral("/before"));
            const QDir numbered(folder + QStringLiteral("/numbered"));
            for (const QString &file : {QStringLiteral(".VexloManagerUA/.ua.bin"),
                                        QStringLiteral(".config/Vexlo/VexloManager.conf")}) {
                const QString path = folder + QLatin1Char('/') + file;
                if (kept.exists())
                    QFile::copy(path, kept.filePath(QFileInfo(file).fileName()));
                if (numbered.exists())
                    (void)::link(QFile::encodeName(path).constData(),
                                 QFile::encodeName(numbered.filePath(QFileInfo(file).fileName())).constData());
            }
            return save;
        });
    }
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
// The line of a change of the profiles from none to those of ManyProfiles().
QString ManyProfilesLine()
{
    QStringList names;
    for (const profileStruct &profile : ManyProfiles())
        names << QStringLiteral("%1 (%2, %3, %4)").arg(profile.name, profile.id, profile.color.name(), profile.templateFile);
    return QStringLiteral("Change setting profiles: [] --> [") + names.join(QStringLiteral("; ")) + QLatin1Char(']');
}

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

    // The same for an import of many profiles: a record of the change larger
    // than 64 KB.
    void manyProfilesChangeKilled_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("written");
        QTest::newRow("killed before the rename") << "rename" << 0;
        QTest::newRow("killed after the rename") << "renamed" << 1;
    }
    void manyProfilesChangeKilled()
    {
        QFETCH(QString, call);
        QFETCH(int, written);
        QVERIFY(ManyProfilesLine().size() > 64 * 1024);
        ChangeKilled(QStringLiteral("settings change"), 5,
                     {"Change setting timeZone: Europe/Berlin --> Asia/Tokyo", "Change setting GMT: 24 --> 144",
                      ManyProfilesLine()},
                     call, written, QStringLiteral(".config"), 1);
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
        QTest::newRow("import of many profiles in the preferences")
            << 5 << zone + QStringList{ManyProfilesLine()} << "timeZone=Asia/Tokyo";
        QTest::newRow("one key stored alone") << 3
                                              << QStringList{"Change setting prodDescriptionNumber: 41 --> 42"}
                                              << "prodDescriptionNumber=42";
    }
    // A change left in place, then a later one of the same file that the
    // disk takes: the trail holds both, each once, in the order they were
    // made, so that its last line names what the file holds. Replaced
    // instead by the users file of a backup restored, made before the
    // change, the file does not hold the change: no line of it; by that of
    // a backup made after the change, it does: its line once, whatever
    // number the disk gives the file restored.
    void changeLeftInPlaceThenChangedAgain_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("folder");  // below the home folder, where the disk refuses
        QTest::addColumn<QString>("sync");    // the refused sync of that folder
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("times");  // each line's
        QTest::newRow("time-out on the User Admin tab")
            << "settings change" << 4 << ".config" << "1"
            << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min",
                           "Change setting UserAdminLogoutTime: 7 --> 9", "Change time out: 9 min"}
            << 1;
        QTest::newRow("download right on the User Admin tab")
            << "users change" << 6 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable",
                           "User: maria Change download access level: Disable"}
            << 1;
        QTest::newRow("download right, then a backup from before it restored")
            << "users change" << 7 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable"} << 0;
        QTest::newRow("download right, then a backup made after it restored")
            << "users change" << 8 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable"} << 1;
        QTest::newRow("download right, then a backup made after it restored over another program's change")
            << "users change" << 9 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable"} << 1;
        QTest::newRow("download right, then a backup made after it restored, given the earlier file's number")
            << "users change" << 10 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable"} << 1;
    }
    // The change (save, its version) made in a child whose disk refuses to
    // confirm it (the sync in folder) and refuses the way back: the new file
    // is left in place.
    static void LeaveInPlace(const QString &home, const QString &save, int change, const QString &folder,
                             const QString &sync)
    {
        const QString refusing = home + QLatin1Char('/') + folder;
        const QString after = save == QLatin1String("settings change")
                                  ? refusing + QStringLiteral("/Vexlo/VexloManager.conf")
                                  : QString();
        const FailAt::Spec refused{QStringLiteral("sync"), sync,  QStringLiteral("EIO"), refusing, after,
                                   QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        const SaveChild::Outcome outcome = SaveChild::Run(save, home, change, {}, 0, refused.folder, refused);
        QVERIFY(outcome.started && !outcome.killed);
        QVERIFY2(outcome.error.contains(QStringLiteral("the new file is there all the same")), qPrintable(outcome.error));
        QVERIFY2(!outcome.error.contains(QStringLiteral(" restore: ")), qPrintable(outcome.error));
    }
    void changeLeftInPlaceThenChangedAgain()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(QString, folder);
        QFETCH(QString, sync);
        QFETCH(QStringList, lines);
        QFETCH(int, times);
        QTemporaryDir dir;
        LeaveInPlace(dir.path(), save, change, folder, sync);
        if (QTest::currentTestFailed())
            return;
        QString said;
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
            QVERIFY2(TrailHolds(dir.path(), lines, times, &said), qPrintable(said));
        }
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A change left in place, the file then replaced by another program's,
    // then a later change of the same file that the disk takes: the trail
    // holds the later change's line, and the first change's only when the
    // other program's file held it.
    void changeLeftInPlaceThenReplacedThenChangedAgain_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("folder");  // below the home folder, where the disk refuses
        QTest::addColumn<QString>("sync");    // the refused sync of that folder
        QTest::addColumn<QStringList>("lines");   // once each
        QTest::addColumn<QStringList>("absent");  // never
        QTest::newRow("users: the file from before put back")
            << "users change" << 11 << ".VexloManagerUA" << "4"
            << QStringList{"User: tom Change download access level: Enable"}
            << QStringList{"User: maria Change download access level: Enable"};
        QTest::newRow("users: a file made from the one holding the change")
            << "users change" << 12 << ".VexloManagerUA" << "4"
            << QStringList{"User: maria Change download access level: Enable",
                           "User: tom Change download access level: Enable"}
            << QStringList();
        QTest::newRow("settings: the file from before put back")
            << "settings change" << 6 << ".config" << "1"
            << QStringList{"Change setting prodDescriptionNumber: 41 --> 42"}
            << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min"};
        QTest::newRow("settings: a file made from the one holding the change")
            << "settings change" << 7 << ".config" << "1"
            << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min",
                           "Change setting prodDescriptionNumber: 41 --> 42"}
            << QStringList();
    }
    void changeLeftInPlaceThenReplacedThenChangedAgain()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(QString, folder);
        QFETCH(QString, sync);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        QTemporaryDir dir;
        LeaveInPlace(dir.path(), save, change, folder, sync);
        if (QTest::currentTestFailed())
            return;
        QString said;
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
            QVERIFY2(TrailHolds(dir.path(), lines, 1, &said), qPrintable(said));
            QVERIFY2(TrailHolds(dir.path(), absent, 0, &said), qPrintable(said));
        }
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A change of the users file or the settings left in place, then more of
    // the same file:
    // each change whose change the file holds when its lines are written is
    // in the trail once, in the order made, and none that the file before
    // the later change did not hold. killed: the program ends right after
    // the later change's rename, before its lines (back < 0), or as the trail
    // syncs the line back lines before its last.
    void changeLeftInPlaceThenMore_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("killed");
        QTest::addColumn<int>("back");
        QTest::addColumn<QStringList>("lines");   // once each
        QTest::addColumn<QStringList>("absent");  // never
        QTest::addColumn<QString>("state");       // what a start then finds, as the "state" save says
        const QString maria = QStringLiteral("User: maria Change download access level: Enable");
        const QString tom = QStringLiteral("User: tom Change download access level: Enable");
        const QStringList timeOut{QStringLiteral("Change setting UserAdminLogoutTime: 3 --> 7"),
                                  QStringLiteral("Change time out: 7 min")};
        const QString number = QStringLiteral("Change setting prodDescriptionNumber: 41 --> 42");
        QTest::newRow("users: a backup from before it restored, then the same change refused until a restart")
            << "users change" << 13 << false << -1 << QStringList() << QStringList{maria} << "0=0 1=0 2=0 3=0";
        QTest::newRow("users: a second change left in place")
            << "users change" << 14 << false << -1 << QStringList{maria, tom} << QStringList() << "0=1 1=1 2=0 3=0";
        QTest::newRow("users: another program takes it back, then another change")
            << "users change" << 15 << false << -1 << QStringList{tom} << QStringList{maria} << "0=0 1=1 2=0 3=0";
        QTest::newRow("users: another program takes it back, then the window takes it back too")
            << "users change" << 16 << false << -1
            << QStringList{QStringLiteral("User: maria Change download access level: Disable")} << QStringList{maria}
            << "0=0 1=0 2=0 3=0";
        QTest::newRow("users: a file made from it, then another change, killed before its lines")
            << "users change" << 12 << true << -1 << QStringList{maria, tom} << QStringList() << "0=1 1=1 2=0 3=0";
        QTest::newRow("settings: a second change, one key stored alone, left in place")
            << "settings change" << 8 << false << -1 << timeOut + QStringList{number} << QStringList() << "0=0 1=0 2=1 3=0";
        QTest::newRow("settings: a file made from it, one key stored alone, killed before its lines")
            << "settings change" << 7 << true << -1 << timeOut + QStringList{number} << QStringList() << "0=0 1=0 2=1 3=0";
        QTest::newRow("users: taken back by the window, killed before its lines")
            << "users change" << 6 << true << -1
            << QStringList{maria, QStringLiteral("User: maria Change download access level: Disable")}
            << QStringList() << "0=0 1=0 2=0 3=0";
        const QStringList nine{QStringLiteral("Change setting UserAdminLogoutTime: 7 --> 9"),
                               QStringLiteral("Change time out: 9 min")};
        QTest::newRow("settings: changed again on the tab, killed before its lines")
            << "settings change" << 4 << true << -1 << timeOut + nine << QStringList() << "0=0 1=0 2=0 3=0";
        for (int back = 1; back <= 2; ++back)
            QTest::addRow("settings: a file made from it, one key stored alone, killed at the trail's line %d", 3 - back)
                << "settings change" << 7 << true << back << timeOut + QStringList{number} << QStringList()
                << "0=0 1=0 2=1 3=0";
        QTest::newRow("settings: another program takes it back, then the time-out changed again")
            << "settings change" << 9 << false << -1
            << QStringList{QStringLiteral("Change setting UserAdminLogoutTime: 3 --> 9"),
                           QStringLiteral("Change time out: 9 min")}
            << timeOut << "0=0 1=0 2=0 3=0";
    }
    void changeLeftInPlaceThenMore()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(bool, killed);
        QFETCH(int, back);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        QFETCH(QString, state);
        const bool settings = save == QLatin1String("settings change");
        const auto refusedIn = [settings](const QString &home) {
            const QString folder = home + (settings ? QStringLiteral("/.config") : QStringLiteral("/.VexloManagerUA"));
            return FailAt::Spec{QStringLiteral("sync"),
                                settings ? QStringLiteral("1") : QStringLiteral("4"),
                                QStringLiteral("EIO"),
                                folder,
                                settings ? folder + QStringLiteral("/Vexlo/VexloManager.conf") : QString(),
                                QStringLiteral("rename"),
                                QStringLiteral("EIO"),
                                0};
        };
        const auto leftInPlace = [](const SaveChild::Outcome &outcome) {
            QVERIFY2(outcome.error.contains(QStringLiteral("the new file is there all the same")),
                     qPrintable(outcome.error));
            QVERIFY2(!outcome.error.contains(QStringLiteral(" restore: ")), qPrintable(outcome.error));
        };
        QTemporaryDir dir;
        const FailAt::Spec refused = refusedIn(dir.path());
        SaveChild::KillAt kill;
        if (killed) {
            // The later change's rename is the last in the refusing folder;
            // the trail's syncs, one a line, are in the users folder.
            QTemporaryDir whole;
            const FailAt::Spec there = refusedIn(whole.path());
            const QString counted = back < 0 ? there.folder : whole.path() + QStringLiteral("/.VexloManagerUA");
            const SaveChild::Outcome reference = SaveChild::Run(save, whole.path(), change, {}, 0, counted, there);
            leftInPlace(reference);
            if (QTest::currentTestFailed())
                return;
            kill = back < 0 ? SaveChild::KillAt{QStringLiteral("renamed"), reference.calls.value(QStringLiteral("rename"))}
                            : SaveChild::KillAt{QStringLiteral("sync"), reference.calls.value(QStringLiteral("sync")) - back};
            QVERIFY(kill.at > 0);
        }
        const QString counted = back < 0 ? refused.folder : dir.path() + QStringLiteral("/.VexloManagerUA");
        const SaveChild::Outcome outcome = SaveChild::Run(save, dir.path(), change, kill, 0, counted, refused);
        QVERIFY(outcome.started);
        QCOMPARE(outcome.killed, killed);
        if (!killed) {
            leftInPlace(outcome);
            if (QTest::currentTestFailed())
                return;
            // The rows whose later change is left in place too.
            if ((settings && change == 8) || (!settings && change == 14))
                QVERIFY2(outcome.error.section(QStringLiteral(" second: "), 1)
                             .contains(QStringLiteral("the new file is there all the same")),
                         qPrintable(outcome.error));
        }
        QString said;
        // Killed as the trail syncs a line, the lines up to it are there.
        if (back > 0) {
            QVERIFY2(TrailHolds(dir.path(), lines.mid(0, lines.size() - back), 1, &said), qPrintable(said));
            QVERIFY2(TrailHolds(dir.path(), lines.mid(lines.size() - back), 0, &said), qPrintable(said));
        }
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
            QVERIFY2(TrailHolds(dir.path(), lines, 1, &said), qPrintable(said));
            QVERIFY2(TrailHolds(dir.path(), absent, 0, &said), qPrintable(said));
        }
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(SaveChild::Run(QStringLiteral("state"), dir.path(), 0).error, state);
    }

    // Two windows on the same home folder (or two computers sharing it)
    // change the same file, or the users file and the settings, at the same
    // moment: each change is in the file afterwards or was refused with a
    // message, the trail has each kept change's lines once and none of a
    // refused one, and no file is torn (a start reads both whole, nothing
    // kept aside as damaged).
    void twoWindowsAtOnce_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("delayed");  // 0 none, 1 or 2: that one's renames are slow
        const struct {
            const char *name;
            int first;
            int second;
        } pairs[] = {{"two users changes", 0, 1},
                     {"two settings changes", 2, 3},
                     {"a users change and a settings change", 0, 2}};
        for (const auto &pair : pairs)
            for (int delayed = 0; delayed <= 2; ++delayed)
                QTest::addRow("%s, %s", pair.name,
                              delayed == 0 ? "together" : delayed == 1 ? "the first slow" : "the second slow")
                    << pair.first << pair.second << delayed;
    }
    void twoWindowsAtOnce()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, delayed);
        const QHash<int, QStringList> lines{
            {0, {"User: maria Change download access level: Enable"}},
            {1, {"User: tom Change download access level: Enable"}},
            {2, {"Change setting UserAdminLogoutTime: 3 --> 7", "Change time out: 7 min"}},
            {3, {"Change setting timeZone: Europe/Berlin --> Asia/Tokyo", "Change setting GMT: 24 --> 144"}}};
        QTemporaryDir dir;
        QVERIFY(SaveChild::Run(QStringLiteral("shared start"), dir.path(), 0).saved);
        // A slow window takes its time over each rename it makes in the home
        // folder: the other one comes in between.
        const FailAt::Spec slow{QStringLiteral("rename"), QStringLiteral("every"), QStringLiteral("none"),
                                dir.path(), QString(), QString(), QStringLiteral("EIO"), 400};
        QList<SaveChild::Together> runs{{QStringLiteral("together"), first, delayed == 1 ? slow : FailAt::Spec()},
                                        {QStringLiteral("together"), second, delayed == 2 ? slow : FailAt::Spec()}};
        const QList<SaveChild::Outcome> outcomes = SaveChild::RunTogether(runs, dir.path());
        QCOMPARE(outcomes.size(), 2);
        const SaveChild::Outcome state = SaveChild::Run(QStringLiteral("state"), dir.path(), 0);
        QVERIFY2(state.saved, qPrintable(state.error));
        const QStringList found = state.error.split(QLatin1Char(' '));
        QString said;
        for (int i = 0; i < 2; ++i) {
            const int change = i == 0 ? first : second;
            const SaveChild::Outcome &outcome = outcomes.at(i);
            QVERIFY(outcome.started && !outcome.killed);
            const bool inFile = found.contains(QStringLiteral("%1=1").arg(change));
            if (outcome.saved) {
                QVERIFY2(inFile, qPrintable(QStringLiteral("change %1 said kept, not in the file: %2")
                                                .arg(change)
                                                .arg(state.error)));
                QVERIFY2(TrailHolds(dir.path(), lines.value(change), 1, &said), qPrintable(said));
            } else {
                QVERIFY2(!outcome.error.isEmpty(), "a change not kept was not said");
                QVERIFY2(!inFile, qPrintable(QStringLiteral("change %1 refused (%2), in the file: %3")
                                                 .arg(change)
                                                 .arg(outcome.error, state.error)));
                QVERIFY2(TrailHolds(dir.path(), lines.value(change), 0, &said), qPrintable(said));
            }
        }
        const QDir config(dir.path() + QStringLiteral("/.config/Vexlo"));
        QCOMPARE(config.entryList({QStringLiteral("*.damaged-*")}, QDir::Files | QDir::Hidden), QStringList());
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // Two windows save the same recording with File > Save at the same
    // moment: the data file there is whole (the one a save alone writes),
    // each save said it was saved or why not, and the trail has one line per
    // save that was kept.
    void twoWindowsSaveTheSameRecording_data()
    {
        QTest::addColumn<int>("delayed");  // 0 none, 1 or 2: that one's renames are slow
        QTest::newRow("together") << 0;
        QTest::newRow("the first slow") << 1;
        QTest::newRow("the second slow") << 2;
    }
    void twoWindowsSaveTheSameRecording()
    {
        QFETCH(int, delayed);
        const auto prepare = [](const QString &home) {
            Cq4Lcd driver(nullptr);
            Q4LcdImage::Load(&driver, Q4LcdImage::Header(DocumentFixture::Readings(30)));
            return QDir().mkpath(home + QStringLiteral("/src"))
                   && driver.SaveLoggerFile(home + QStringLiteral("/src/src.vxl"))
                   && SaveChild::Run(QStringLiteral("shared start"), home, 0).saved;
        };
        const QString name = QStringLiteral("/out/AB123456_0001.vxl");
        QTemporaryDir alone;
        QVERIFY(prepare(alone.path()));
        const SaveChild::Outcome reference = SaveChild::Run(QStringLiteral("save data"), alone.path(), 0);
        QVERIFY2(reference.saved, qPrintable(reference.error));
        const QByteArray whole = SaveChild::Bytes(QString(), alone.path() + name);
        QVERIFY(!whole.isEmpty());

        QTemporaryDir dir;
        QVERIFY(prepare(dir.path()));
        const FailAt::Spec slow{QStringLiteral("rename"), QStringLiteral("every"), QStringLiteral("none"),
                                dir.path(), QString(), QString(), QStringLiteral("EIO"), 400};
        const QList<SaveChild::Outcome> outcomes = SaveChild::RunTogether(
            {{QStringLiteral("save data"), 0, delayed == 1 ? slow : FailAt::Spec()},
             {QStringLiteral("save data"), 0, delayed == 2 ? slow : FailAt::Spec()}},
            dir.path());
        int kept = 0;
        for (const SaveChild::Outcome &outcome : outcomes) {
            QVERIFY(outcome.started && !outcome.killed);
            QVERIFY2(outcome.saved || !outcome.error.isEmpty(), "a save not kept was not said");
            kept += outcome.saved ? 1 : 0;
        }
        QVERIFY2(kept > 0, qPrintable(outcomes.first().error + QStringLiteral(" // ") + outcomes.last().error));
        QVERIFY(SaveChild::Bytes(QString(), dir.path() + name) == whole);
        QCOMPARE(QDir(dir.path() + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{name.section(QLatin1Char('/'), -1)});
        QCOMPARE(int(TrailMessages(dir.path()).count(QStringLiteral("Save file: ") + dir.path() + name)), kept);
    }

    // Two benches append to the production log they share at the same
    // moment: its column names once at its head, then every line of both,
    // each whole, none lost.
    void twoBenchesAppendToTheLog()
    {
        QTemporaryDir dir;
        const QList<SaveChild::Outcome> outcomes = SaveChild::RunTogether(
            {{QStringLiteral("log lines"), 1}, {QStringLiteral("log lines"), 2}}, dir.path());
        for (const SaveChild::Outcome &outcome : outcomes)
            QVERIFY2(outcome.saved, qPrintable(outcome.error));
        QStringList lines = QString::fromUtf8(SaveChild::Bytes(QString(), dir.path() + QStringLiteral("/production.csv")))
                                .split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.takeFirst(), QStringLiteral("Bench;Line;Result"));
        QStringList expected;
        for (int bench = 1; bench <= 2; ++bench)
            for (int i = 0; i < 40; ++i)
                expected << QStringLiteral("bench %1;line %2;YES").arg(bench).arg(i);
        lines.sort();
        expected.sort();
        QCOMPARE(lines, expected);
    }

    // A change left in place (said to have failed, its file standing), then
    // its file replaced by another program's commit made from it (another
    // window, or another computer sharing the folder) before this program
    // starts again: the change stands in the file, and the next start
    // records it once, whatever number the disk gives that program's file
    // (the one the file before the change had, set free by the change, is
    // often the next one given). Replaced instead by the file from before
    // the change (the change undone, a backup restored), or by a link to
    // such a copy, the file does not hold the change: no line at all.
    void changeLeftInPlaceThenReplacedByAnother_data()
    {
        ReplacementRows({"made from it", "put back", "put back as a link", "made from it, under the earlier number"});
    }
    void changeLeftInPlaceThenReplacedByAnother() { ReplacedByAnother(); }

    // The same, replaced by a file whose bytes differ from both, with another
    // program's own change made in it (a key of its own in the settings,
    // another computer's change of the shared users file): the change is
    // recorded when the file holds it (made from the changed file), not when
    // it was made from the file before the change.
    void changeLeftInPlaceThenChangedByAnother_data()
    {
        ReplacementRows({"made from it, changed", "made from the one before, changed"});
    }
    void changeLeftInPlaceThenChangedByAnother() { ReplacedByAnother(); }

private:
    static void ReplacementRows(const QList<const char *> &replacements)
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("folder");  // below the home folder, where the disk refuses
        QTest::addColumn<QString>("file");    // the changed file, below the home folder
        QTest::addColumn<QString>("sync");    // the refused sync of that folder
        QTest::addColumn<QStringList>("lines");
        // "made from it" (under the earlier number), "put back", "put back as a link"
        QTest::addColumn<QString>("replacement");
        const char *users = ".VexloManagerUA/.ua.bin";
        const char *settings = ".config/Vexlo/VexloManager.conf";
        for (const char *replacement : replacements) {
            const QString put = QString::fromLatin1(replacement);
            const auto row = [&put](const char *name) -> QTestData & {
                if (put == QLatin1String("made from it"))
                    return QTest::newRow(name);
                return QTest::addRow("%s, %s", name, qPrintable(put));
            };
            row("users, rights") << "users change" << 0 << ".VexloManagerUA" << users << "4"
                                 << QStringList{"User: maria Change download access level: Enable"} << put;
            row("users, removal") << "users change" << 2 << ".VexloManagerUA" << users << "4"
                                  << QStringList{"Remove user: tom"} << put;
            row("users, password at login") << "users change" << 5 << ".VexloManagerUA" << users << "4"
                                            << QStringList{"User: maria Change password: **** --> ****"} << put;
            row("settings, preferences")
                << "settings change" << 1 << ".config" << settings << "1"
                << QStringList{"Change setting timeZone: Europe/Berlin --> Asia/Tokyo",
                               "Change setting GMT: 24 --> 144"}
                << put;
            row("settings, time-out") << "settings change" << 0 << ".config" << settings << "1"
                                      << QStringList{"Change setting UserAdminLogoutTime: 3 --> 7",
                                                     "Change time out: 7 min"}
                                      << put;
            row("settings, one key stored alone")
                << "settings change" << 3 << ".config" << settings << "1"
                << QStringList{"Change setting prodDescriptionNumber: 41 --> 42"} << put;
        }
    }
    // The row of ReplacementRows: the change left in place, the file replaced
    // as the row says, and the program started twice.
    static void ReplacedByAnother()
    {
        QFETCH(QString, save);
        QFETCH(int, change);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, sync);
        QFETCH(QStringList, lines);
        QFETCH(QString, replacement);
        const bool madeFromIt = replacement.startsWith(QLatin1String("made from it"));
        const bool ownChange = replacement.endsWith(QLatin1String(", changed"));
        const bool renumbered = replacement.endsWith(QLatin1String("under the earlier number"));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("before")));
        if (renumbered)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("numbered")));
        const QString refusing = dir.path() + QLatin1Char('/') + folder;
        const QString changed = dir.path() + QLatin1Char('/') + file;
        const FailAt::Spec refused{QStringLiteral("sync"), sync,  QStringLiteral("EIO"),
                                   refusing,               save == QLatin1String("settings change") ? changed : QString(),
                                   QStringLiteral("rename"), QStringLiteral("EIO"), 0};
        const SaveChild::Outcome outcome = SaveChild::Run(save, dir.path(), change, {}, 0, refused.folder, refused);
        QVERIFY(outcome.started && !outcome.killed);
        QVERIFY2(!outcome.saved, "the change is said to have been kept");
        QVERIFY2(outcome.error.contains(QStringLiteral("the new file is there all the same")), qPrintable(outcome.error));
        // The other program's commit: the file it read, with the change, or
        // the one from before the change, in a new file put in its place
        // (which may have the number the file before the change had), or a
        // link to a copy of the one from before.
        const QString kept = dir.path() + QStringLiteral("/before/") + QFileInfo(changed).fileName();
        const QByteArray earlier = SaveChild::Bytes(QString(), kept);
        QByteArray bytes = madeFromIt ? SaveChild::Bytes(QString(), changed) : earlier;
        QVERIFY(!bytes.isEmpty());
        QVERIFY(earlier != SaveChild::Bytes(QString(), changed));
        const bool users = save == QLatin1String("users change");
        // The other program's own change of the settings: a key of its own,
        // at the head of the first group.
        if (ownChange && !users)
            bytes.insert(bytes.startsWith('[') ? bytes.indexOf('\n') + 1 : 0, "otherProgramKey=1\n");
        const QString other = renumbered ? dir.path() + QStringLiteral("/numbered/") + QFileInfo(changed).fileName()
                                         : changed + QStringLiteral(".other");
        if (replacement == QLatin1String("put back as a link")) {
            QVERIFY(QFile::link(kept, other));
        } else if (!(users && ownChange && madeFromIt)) {
            QFile copy(other);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QCOMPARE(copy.write(bytes), qint64(bytes.size()));
        }
        if (!(users && ownChange && madeFromIt))
            QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(changed).constData()), 0);
        // The users file's own change: another computer's, from the file there.
        if (users && ownChange) {
            const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
            QVERIFY(QDir().mkpath(elsewhere));
            const SaveChild::Outcome other = SaveChild::Run(QStringLiteral("users changed elsewhere"), elsewhere, 0);
            QVERIFY2(other.saved, qPrintable(other.error));
            const QByteArray now = SaveChild::Bytes(QString(), changed);
            QVERIFY(now != earlier && now != bytes);
        }
        QString said;
        QVERIFY2(TrailHolds(dir.path(), lines, 0, &said), qPrintable(said));
        for (int start = 0; start < 2; ++start) {
            QVERIFY(SaveChild::Run(QStringLiteral("restart"), dir.path(), 0).saved);
            QVERIFY2(TrailHolds(dir.path(), lines, madeFromIt ? 1 : 0, &said), qPrintable(said));
        }
        const QDir records(dir.path() + QStringLiteral("/.local/share/Vexlo/VexloManager/Unfinished"));
        QCOMPARE(records.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden), QStringList());
    }

private slots:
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

VEXLO_SAVECHILD_TEST_MAIN(TestInterruptedWindowSaves, Saves, [](bool child) {
    if (child)
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::LocalTime));
})

#include "tst_interruptedwindowsaves.moc"
