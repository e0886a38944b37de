// Every file the window writes where a user aims it, with users of each right
// logged in: a target in the users folder, a link outside it to today's audit
// file, the same folder reached through a linked folder, ".." or another letter
// case, and an ordinary folder. The users folder's files keep every byte and a
// box says which rule refused; the ordinary folder is written, with its
// "Save file: " line, exactly when the user has the action's right.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "app/cfile.h"
#include "kit/fakevolume.h"
#include "window/multiloggerfixture.h"
#include "kit/fifoguard.h"
#include "kit/linkways.h"
#include "service/production/cproduction.h"
#include "documents/documentnames.h"
#include "loggers/q4lcdimage.h"
#include "service/firmware/cfirmware.h"
#include "settings/csettings.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QStatusBar>

#include <sys/stat.h>
#include <unistd.h>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

struct Login {
    const char *name;
    const char *password;
};

Login LoginOf(const QString &user)
{
    if (user == QLatin1String("tom"))
        return {"tom", "Tom1pw"};
    if (user == QLatin1String("vc"))
        return {"vc", "Vc1pwd"};
    return {"korvo", "Korvo1pw"};
}

}  // namespace

class TestWriteGuard : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    static QString Out() { return TestKit::Home() + QStringLiteral("/out"); }
    static QString AuditFile()
    {
        return UsersFolder() + QStringLiteral("/.VexloManagerAudit-") + now.date().toString(QStringLiteral("yyMMdd"))
               + QStringLiteral(".txt");
    }
    static QString UsersFile() { return UsersFolder() + QStringLiteral("/.ua.bin"); }
    // The users folder under another name: a linked folder beside it.
    static QString LinkedUsersFolder() { return TestKit::Home() + QStringLiteral("/usersLink"); }

    // Every file of the users folder with its bytes.
    static QMap<QString, QByteArray> UsersFolderBytes()
    {
        QMap<QString, QByteArray> files;
        const QStringList names = QDir(UsersFolder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            files.insert(name, ReadBytes(UsersFolder() + QLatin1Char('/') + name));
        return files;
    }

    static QString WriteQ4LcdFile()
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({2000, 2010, 2020}));
        const QString path = TestKit::Home() + QStringLiteral("/doc.vxl");
        driver.SaveLoggerFile(path);
        return path;
    }

    void LogInAndOpen(const QString &user)
    {
        const Login login = LoginOf(user);
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        m_window->LoadFile({WriteQ4LcdFile()});
        m_window->UpdateControls();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        TestKit::Prompts().Clear();
    }

    // The path of a target kind; a "link" is made there, pointing at today's
    // audit file.
    static QString Target(const QString &kind, const QString &name)
    {
        if (kind == QLatin1String("inside"))
            return UsersFolder() + QLatin1Char('/') + name;
        if (kind == QLatin1String("dot-dot"))
            return Out() + QStringLiteral("/../.VexloManagerUA/") + name;
        if (kind == QLatin1String("letter case"))
            return TestKit::Home() + QStringLiteral("/.VEXLOMANAGERUA/") + name;
        if (kind == QLatin1String("linked folder"))
            return LinkedUsersFolder() + QLatin1Char('/') + name;
        const QString path = Out() + QLatin1Char('/') + name;
        if (kind == QLatin1String("link"))
            QFile::link(AuditFile(), path);
        return path;
    }

    // The folder of a kind, for the places whose folder a setting gives.
    static QString Folder(const QString &kind)
    {
        if (kind == QLatin1String("inside"))
            return UsersFolder();
        if (kind == QLatin1String("linked folder"))
            return LinkedUsersFolder();
        if (kind == QLatin1String("dot-dot"))
            return Out() + QStringLiteral("/../.VexloManagerUA");
        return Out();
    }

    // What the user sees and what the users folder keeps after a refusal.
    // A failure shown whole in the status bar, empty when none is.
    QString FailureShown() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? failure->text() : QString();
    }

    // Automatic saving asks nobody: its refusal is said in the status bar.
    void CheckRefused(const QMap<QString, QByteArray> &before, bool right, const QString &target,
                      bool unattended = false)
    {
        QStringList texts = TestKit::Prompts().Texts();
        if (unattended) {
            QCOMPARE(texts, QStringList());
            texts << FailureShown();
        }
        QVERIFY2(!texts.isEmpty(), "no message");
        const QString rule = right ? QStringLiteral("users folder") : WindowRules::RefusedText();
        QVERIFY2(texts.join(QLatin1Char('\n')).contains(rule), qPrintable(texts.join(QLatin1Char('\n'))));
        QCOMPARE(UsersFolderBytes(), before);
        if (target.startsWith(Out()) && !QFileInfo(target).isSymLink())
            QVERIFY(!QFileInfo::exists(target));
    }
    void CheckWritten(const QMap<QString, QByteArray> &before, const QString &target, bool audited = true)
    {
        QVERIFY2(QFileInfo(target).isFile() && !QFileInfo(target).isSymLink(), qPrintable(target));
        QVERIFY(QFileInfo(target).size() > 0);
        // The users file keeps its bytes; the audit file only grows by the line.
        QCOMPARE(ReadBytes(UsersFile()), before.value(QStringLiteral(".ua.bin")));
        const QByteArray audit = ReadBytes(AuditFile());
        const QByteArray earlier = before.value(QFileInfo(AuditFile()).fileName());
        QVERIFY(audit.startsWith(earlier));
        QCOMPARE(AuditMessages(Admin(), now.date()).filter(QStringLiteral("Save file")),
                 audited ? QStringList{QStringLiteral("Save file: ") + target} : QStringList());
    }
    // The users folder after a refusal that left an audit line: the audit file
    // only grew, every other file keeps its bytes.
    static void CheckUsersFolderKept(const QMap<QString, QByteArray> &before)
    {
        QMap<QString, QByteArray> after = UsersFolderBytes();
        const QString audit = QFileInfo(AuditFile()).fileName();
        QVERIFY(after.value(audit).startsWith(before.value(audit)));
        after.insert(audit, before.value(audit));
        QCOMPARE(after, before);
    }
    static void CheckSaid(const QString &text)
    {
        QVERIFY2(text.contains(QStringLiteral("users folder")), qPrintable(text));
    }

    // The actions that write into the home folder a setting gives: File >
    // Save, Save Text, Save Excel, Save PDF, the automatic saving and the
    // debug page's statement of accuracy and logger template. False for
    // another place.
    bool WriteIntoHomeFolder(const QString &place)
    {
        if (place == QLatin1String("Save"))
            m_window->ui->m_actionSave->trigger();
        else if (place == QLatin1String("Save Text"))
            m_window->on_m_actionSaveTextFile_triggered();
        else if (place == QLatin1String("Save Excel"))
            m_window->on_m_actionSaveExcelFile_triggered();
        else if (place == QLatin1String("Save PDF"))
            m_window->on_m_actionSavePdfFile_triggered();
        else if (place == QLatin1String("statement of accuracy"))
            m_window->on_m_pushButtonDebugCreateStatement_clicked();
        else if (place == QLatin1String("debug template"))
            m_window->on_m_pushButtonDebugCreatePDF_clicked();
        else if (place == QLatin1String("automatic saving")) {
            App()->m_settings.automtion = Automation::SaveText;
            App()->SaveFileAutomation(0);
        } else
            return false;
        return true;
    }

    static void AddUserRows(const std::function<void(const QString &)> &add)
    {
        for (const char *user : {"korvo", "tom", "vc"})
            add(QString::fromLatin1(user));
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        Clock::SetNow(now);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        // vc: View and Configure, no Download: Save but no Export.
        Admin()->m_users << User(QStringLiteral("vc"), QStringLiteral("Vc1pwd"), QStringLiteral("5"),
                                 now.date().addDays(30), 0x800A);
        QVERIFY(Admin()->SaveUA(Admin()->m_usersFile));
        App()->m_settings.HomePath = Out();
        QDir().mkpath(Out());
        QFile::remove(LinkedUsersFolder());
        QVERIFY(QFile::link(UsersFolder(), LinkedUsersFolder()));
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
    }
    void cleanup()
    {
        m_window.reset();
        QDir(Out()).removeRecursively();
        QFile::remove(LinkedUsersFolder());
    }

    // File > Save As in each format: .vxl asks Save, the others Export.
    void saveAs_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("right");
        AddUserRows([](const QString &user) {
            for (const char *extension : {".vxl", ".txt", ".csv", ".pdf"}) {
                const bool right = QLatin1String(extension) == QLatin1String(".vxl") || user != QLatin1String("vc");
                for (const char *kind : {"inside", "link", "ordinary"})
                    QTest::addRow("%s %s %s", qPrintable(user), extension, kind)
                        << user << QString::fromLatin1(extension) << QString::fromLatin1(kind) << right;
            }
        });
        // The other ways to the same folder, for the administrator.
        for (const char *extension : {".vxl", ".txt"})
            for (const char *kind : {"dot-dot", "letter case", "linked folder"})
                QTest::addRow("korvo %s %s", extension, kind)
                    << "korvo" << QString::fromLatin1(extension) << QString::fromLatin1(kind) << true;
    }
    void saveAs()
    {
        QFETCH(QString, user);
        QFETCH(QString, extension);
        QFETCH(QString, kind);
        QFETCH(bool, right);
        LogInAndOpen(user);
        // Today's audit file by its own name, typed as the user would.
        const QString target = kind == QLatin1String("inside")
                                   ? UsersFolder() + QStringLiteral("/.VexloManagerAudit-")
                                         + now.date().toString(QStringLiteral("yyMMdd")) + extension
                                   : Target(kind, QStringLiteral("as") + extension);
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        TestKit::Prompts().AnswerFile(target);
        m_window->on_m_actionSave_As_triggered();
        if (kind == QLatin1String("ordinary") && right)
            CheckWritten(before, target);
        else
            CheckRefused(before, right, target);
    }

    // File > Save, Save Text, Save Excel, Save PDF, the automatic saving and the
    // debug page's statement of accuracy and logger template write into the
    // home folder a setting
    // gives (Preferences, or a settings import, which no field checks).
    void homeFolder_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("right");
        AddUserRows([](const QString &user) {
            for (const char *place :
                 {"Save", "Save Text", "Save Excel", "Save PDF", "automatic saving", "statement of accuracy",
                  "debug template"}) {
                const QLatin1String name(place);
                const bool right = name == QLatin1String("Save") || name == QLatin1String("automatic saving")
                                   || name == QLatin1String("statement of accuracy")
                                   || name == QLatin1String("debug template") || user != QLatin1String("vc");
                for (const char *kind : {"inside", "linked folder", "link", "ordinary"})
                    QTest::addRow("%s %s %s", qPrintable(user), place, kind)
                        << user << QString(name) << QString::fromLatin1(kind) << right;
            }
        });
    }
    void homeFolder()
    {
        QFETCH(QString, user);
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(bool, right);
        LogInAndOpen(user);
        settingStruct &settings = App()->m_settings;
        settings.HomePath = Folder(kind);
        const loggerStruct &logger = App()->m_loggers.at(0);
        const CLoggerDriver *driver = logger.m_driver.get();
        const QString stamp = DocumentNames::Stamp(Clock::Now());
        const QString home = settings.HomePath;
        QString target;
        if (place == QLatin1String("Save"))
            target = DocumentNames::SaveName(settings, home, driver->SerialNumber(), driver->TripNumber(),
                                             logger.description, stamp, QStringLiteral(".vxl"));
        else if (place == QLatin1String("statement of accuracy"))
            target = home + QStringLiteral("/Statement.pdf");
        else if (place == QLatin1String("debug template"))
            target = home + QStringLiteral("/abcd.pdf");
        else if (place == QLatin1String("automatic saving"))
            target = DocumentNames::AutomationName(settings, home, driver->SerialNumber(), driver->TripNumber(),
                                                   logger.description, stamp, QStringLiteral(".txt"));
        else
            target = DocumentNames::ExportName(
                settings, home, driver->SerialNumber(), logger.description, stamp,
                place == QLatin1String("Save Text")    ? QStringLiteral(".txt")
                : place == QLatin1String("Save Excel") ? QStringLiteral(".csv")
                                                       : QStringLiteral(".pdf"));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), target));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        QVERIFY(WriteIntoHomeFolder(place));
        // The template is the logger's working file, opened at once: no record.
        if (kind == QLatin1String("ordinary") && right)
            CheckWritten(before, target, place != QLatin1String("debug template"));
        else
            CheckRefused(before, right, target, place == QLatin1String("automatic saving"));
    }

    // A home folder left empty (a settings file from elsewhere without one)
    // or relative (typed by hand in the store) makes no name in the file
    // system's root, nor folders there or wherever the program was started,
    // with or without a sub-folder of the day: every place that writes into
    // the home folder refuses and says so.
    void emptyHomeFolder_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("home");
        QTest::addColumn<int>("subFolder");
        for (const char *place : {"Save", "Save Text", "Save Excel", "Save PDF", "automatic saving",
                                  "statement of accuracy", "debug template"}) {
            QTest::addRow("%s", place) << QString::fromLatin1(place) << QString() << 0;
            QTest::addRow("%s, a sub-folder of the day", place) << QString::fromLatin1(place) << QString()
                                                                << int(SubFolder::Date);
            QTest::addRow("%s, a relative home, a sub-folder of the day", place)
                << QString::fromLatin1(place) << QStringLiteral("relative") << int(SubFolder::Date);
        }
    }
    void emptyHomeFolder()
    {
        QFETCH(QString, place);
        QFETCH(QString, home);
        QFETCH(int, subFolder);
        LogInAndOpen(QStringLiteral("korvo"));
        // The relative folder exists where the program runs.
        const QDir started = QDir::current();
        if (!home.isEmpty())
            QVERIFY(started.mkpath(home));
        App()->m_settings.HomePath = home;
        App()->m_settings.subFolder = quint8(subFolder);
        const auto entries = [](const QDir &dir) {
            return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries(QDir::root());
        const QStringList beforeHere = home.isEmpty() ? QStringList() : entries(QDir(started.filePath(home)));
        QVERIFY(WriteIntoHomeFolder(place));
        const QStringList after = entries(QDir::root());
        const QStringList afterHere = home.isEmpty() ? QStringList() : entries(QDir(started.filePath(home)));
        for (const QString &name : after)
            if (!before.contains(name) && !QFile::remove(QDir::rootPath() + name))
                QDir(QDir::rootPath() + name).removeRecursively();
        if (!home.isEmpty())
            QDir(started.filePath(home)).removeRecursively();
        QCOMPARE(after, before);
        QCOMPARE(afterHere, beforeHere);
        if (place != QLatin1String("automatic saving")) {
            const QString texts = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
            QVERIFY2(texts.contains(QLatin1String("home folder")), qPrintable(texts));
        }
    }

    // Preferences > Profiles > Export All and the settings export: the users
    // file itself, a link to today's audit file, an ordinary file.
    void preferencesExports_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("kind");
        AddUserRows([](const QString &user) {
            const QList<QPair<const char *, const char *>> exports{
                {"profiles Export All", "on_m_pushButtonProfileExportAll_clicked"},
                {"settings export", "on_m_pushButtonSettingsExport_clicked"}};
            for (const auto &[name, slot] : exports)
                for (const char *kind : {"inside", "link", "ordinary"})
                    QTest::addRow("%s %s %s", qPrintable(user), name, kind)
                        << user << QString::fromLatin1(slot) << QString::fromLatin1(kind);
        });
    }
    void preferencesExports()
    {
        QFETCH(QString, user);
        QFETCH(QString, slot);
        QFETCH(QString, kind);
        LogInAndOpen(user);
        App()->m_settings.modeProfilesEnable = 1;
        // The settings are stored as they are: the dialog's close records no change.
        App()->m_file->SaveSetting(&App()->m_settings);
        const QString target = kind == QLatin1String("inside") ? UsersFile() : Target(kind, QStringLiteral("x.json"));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        TestKit::Prompts().AnswerDialog<CSettings>([&](CSettings *dialog) {
            TestKit::Prompts().AnswerFile(target);
            QMetaObject::invokeMethod(dialog, slot.toLatin1().constData(), Qt::DirectConnection);
            return int(QDialog::Rejected);
        });
        m_window->on_m_actionPreferences_triggered();
        // The settings export adds ".json" to a name without it.
        const QString written = target.endsWith(QLatin1String(".json")) ? target : target + QStringLiteral(".json");
        if (kind == QLatin1String("ordinary"))
            CheckWritten(before, written);
        else
            CheckRefused(before, true, written);
    }

    // After the refused export over the users file the program starts, and
    // every user logs in.
    void everyUserLogsInAfterARefusedExport()
    {
        LogInAndOpen(QStringLiteral("tom"));
        App()->m_settings.modeProfilesEnable = 1;
        App()->m_settings.profiles = {profileStruct{}};
        TestKit::Prompts().AnswerDialog<CSettings>([](CSettings *dialog) {
            TestKit::Prompts().AnswerFile(UsersFile());
            QMetaObject::invokeMethod(dialog, "on_m_pushButtonProfileExportAll_clicked", Qt::DirectConnection);
            return int(QDialog::Rejected);
        });
        m_window->on_m_actionPreferences_triggered();
        const QByteArray users = ReadBytes(UsersFile());
        for (const char *user : {"korvo", "tom", "vc"}) {
            m_window.reset();
            TestKit::EndStatuses().clear();
            m_window = MakeWindow();  // its first login closes unanswered
            TestKit::Prompts().Clear();
            const Login login = LoginOf(QString::fromLatin1(user));
            QVERIFY2(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)), user);
            QCOMPARE(Admin()->m_users.size(), 5);
        }
        QCOMPARE(ReadBytes(UsersFile()), users);
    }

    // File > Save As along links the guard has to follow to their end: a chain
    // longer than any lookup follows (the toolkit's save follows it to today's
    // audit file), a link as the file's name onto a logger's volume (its memory
    // file, or a new file there), and over a named pipe. The users folder and
    // the volume keep every byte, the link or pipe stays, and a box says why.
    void saveAsAlongLinks_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("why");
        for (const char *extension : {".txt", ".vxl"})
            QTest::addRow("tom %s chain of 46 links to the audit file", extension)
                << "tom" << "chain" << QString::fromLatin1(extension) << "a loop or a chain too long";
        // The save takes "a/.." by name to a link to the audit file; the
        // system's lookup, through the link "a", to a new file elsewhere.
        QTest::addRow("tom .txt link whose .. the save takes by name")
            << "tom" << "save dot-dot" << ".txt" << "leads through a link into the users folder";
        for (const char *extension : {".vxl", ".txt", ".csv", ".pdf"}) {
            QTest::addRow("korvo %s link to the volume's memory file", extension)
                << "korvo" << "volume file" << QString::fromLatin1(extension) << "A logger's own volume";
            QTest::addRow("korvo %s dangling link onto the volume", extension)
                << "korvo" << "volume new file" << QString::fromLatin1(extension) << "A logger's own volume";
        }
        for (const char *extension : {".vxl", ".pdf"})
            QTest::addRow("korvo %s named pipe", extension)
                << "korvo" << "pipe" << QString::fromLatin1(extension) << "it is a named pipe (FIFO), not a file";
    }
    void saveAsAlongLinks()
    {
        QFETCH(QString, user);
        QFETCH(QString, way);
        QFETCH(QString, extension);
        QFETCH(QString, why);
        LogInAndOpen(user);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        const QString target = Out() + QStringLiteral("/as") + extension;
        std::unique_ptr<FifoGuard> pipe;
        if (way == QLatin1String("chain")) {
            QVERIFY(TestKit::MakeLinkChain(AuditFile(), 46, Out(), target));
        } else if (way == QLatin1String("save dot-dot")) {
            QVERIFY(TestKit::MakeDotDotLink(AuditFile(), Out(), target));
        } else if (way == QLatin1String("volume file")) {
            QVERIFY(QFile::link(volume.FilePath(QStringLiteral("LOG00001.VXL")), target));
        } else if (way == QLatin1String("volume new file")) {
            QVERIFY(QFile::link(volume.FilePath(QStringLiteral("new") + extension), target));
        } else {
            // Freed after the grace time, should a writer open it and wait.
            pipe = std::make_unique<FifoGuard>(target);
            QVERIFY(pipe->Made());
        }
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        const QMap<QString, QByteArray> volumeBefore = volumes.Snapshot();
        TestKit::Prompts().AnswerFile(target);
        m_window->on_m_actionSave_As_triggered();
        QCOMPARE(volumes.Snapshot(), volumeBefore);
        QCOMPARE(UsersFolderBytes(), before);
        struct stat kept {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &kept), 0);
        QVERIFY(pipe ? S_ISFIFO(kept.st_mode) : S_ISLNK(kept.st_mode));
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(shown.contains(why), qPrintable(shown));
    }

    // The home folder typed in Preferences through a link whose target is no
    // valid text and itself links to the users folder: refused when it is set,
    // and File > Save that follows writes no file there.
    void homeFolderAlongUndecodableLink()
    {
        LogInAndOpen(QStringLiteral("tom"));
        const QByteArray raw = QFile::encodeName(TestKit::Home()) + "/\xfe\xffhome";
        QCOMPARE(::symlink(QFile::encodeName(UsersFolder()).constData(), raw.constData()), 0);
        const QString folder = Out() + QStringLiteral("/dir");
        QCOMPARE(::symlink(raw.constData(), QFile::encodeName(folder).constData()), 0);
        App()->m_file->SaveSetting(&App()->m_settings);
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        TestKit::Prompts().AnswerDialog<CSettings>([&folder](CSettings *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditSettingsHomePath"));
            edit->setText(folder);
            emit edit->editingFinished();
            return int(QDialog::Accepted);
        });
        m_window->on_m_actionPreferences_triggered();
        QCOMPARE(UsersFolderBytes(), before);
        // The data file goes to the home folder kept; the users folder gets
        // only the audit line of that save.
        m_window->ui->m_actionSave->trigger();
        QMap<QString, QByteArray> after = UsersFolderBytes();
        const QString audit = QFileInfo(AuditFile()).fileName();
        QVERIFY(after.value(audit).startsWith(before.value(audit)));
        after.insert(audit, before.value(audit));
        QCOMPARE(after, before);
        QCOMPARE(App()->m_settings.HomePath, Out());
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        QVERIFY2(shown.contains(QStringLiteral("leads through a link into the users folder")), qPrintable(shown));
    }

    // A folder field refuses a folder in the users folder when it is set, and
    // keeps the folder it had.
    void folderFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kind");
        for (const char *field : {"Preferences home folder", "Preferences calibration folder", "production folder",
                                  "calibration report folder"})
            for (const char *kind : {"inside", "linked folder", "dot-dot", "ordinary"})
                QTest::addRow("%s %s", field, kind) << QString::fromLatin1(field) << QString::fromLatin1(kind);
    }
    void folderFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, kind);
        LogInAndOpen(QStringLiteral("korvo"));
        settingStruct &settings = App()->m_settings;
        const QString kept = TestKit::Home() + QStringLiteral("/kept");
        settings.HomePath = settings.CalHomePath = settings.prodPath = settings.calRepPdfPath = kept;
        const QString folder = Folder(kind);
        const auto type = [&folder](QLineEdit *edit) {
            QVERIFY(edit);
            edit->setText(folder);
            emit edit->editingFinished();
        };
        QString *setting = nullptr;
        if (field.startsWith(QLatin1String("Preferences"))) {
            const bool home = field.endsWith(QLatin1String("home folder"));
            setting = home ? &settings.HomePath : &settings.CalHomePath;
            const QString name =
                home ? QStringLiteral("m_lineEditSettingsHomePath") : QStringLiteral("m_lineEditSettingsCalHomePath");
            TestKit::Prompts().AnswerDialog<CSettings>([&](CSettings *dialog) {
                type(dialog->findChild<QLineEdit *>(name));
                return int(QDialog::Accepted);
            });
            m_window->on_m_actionPreferences_triggered();
        } else if (field == QLatin1String("production folder")) {
            setting = &settings.prodPath;
            type(m_window->ui->m_lineEditProdPath);
        } else {
            setting = &settings.calRepPdfPath;
            type(m_window->ui->m_lineEditCalReportPdfPath);
        }
        if (kind == QLatin1String("ordinary")) {
            QCOMPARE(*setting, folder);
            return;
        }
        QCOMPARE(*setting, kept);
        QVERIFY2(TestKit::Prompts().Texts().join(QLatin1Char('\n')).contains(QStringLiteral("users folder")),
                 qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
    }

    // A production run whose folder a settings import set in the users folder
    // writes none of its files there and says why: the run's log line, which
    // every run writes, is not appended there.
    void productionFolder_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"inside", "linked folder", "ordinary", "the logger's own volume"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void productionFolder()
    {
        QFETCH(QString, kind);
        const Login login = LoginOf(QStringLiteral("korvo"));
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        settingStruct &settings = App()->m_settings;
        const bool onVolume = kind == QLatin1String("the logger's own volume");
        settings.prodPath = onVolume ? volume.Path().chopped(1) : Folder(kind);
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = ProdStatus::BatchEnable | ProdStatus::DataFile | ProdStatus::TextExport
                              | ProdStatus::CsvExport | ProdStatus::PdfReport | ProdStatus::Picture;
        const QStringList volumeFiles = QDir(volume.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
        const QString log = QStringLiteral("/VexloManagerAdmin_") + now.toString(QStringLiteral("yyyy"))
                            + QStringLiteral(".csv");
        if (kind == QLatin1String("ordinary")) {
            QVERIFY(QFile::exists(Out() + log));
            return;
        }
        if (onVolume) {
            // The run writes the logger itself; no file of the run, nor its
            // log, lands beside the logger's own files.
            QCOMPARE(QDir(volume.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), volumeFiles);
            const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
            QVERIFY2(shown.contains(QStringLiteral("A logger's own volume is not written")), qPrintable(shown));
            return;
        }
        QVERIFY(!QFile::exists(UsersFolder() + log));
        QMap<QString, QByteArray> after = UsersFolderBytes();
        const QString audit = QFileInfo(AuditFile()).fileName();
        QVERIFY(after.value(audit).startsWith(before.value(audit)));
        after.insert(audit, before.value(audit));
        QCOMPARE(after, before);
        QVERIFY2(TestKit::Prompts().Texts().join(QLatin1Char('\n')).contains(QStringLiteral("users folder")),
                 qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
    }

    // The calibration tab's Save writes the sensor's calibration file into the
    // folder its field names.
    void calibrationSave_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"inside", "linked folder", "link", "ordinary"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void calibrationSave()
    {
        QFETCH(QString, kind);
        LogInAndOpen(QStringLiteral("korvo"));
        settingStruct &settings = App()->m_settings;
        settings.sensorId = QStringLiteral("S1");
        // The folder as a settings import leaves it in the field.
        m_window->ui->m_lineEditCalReportPdfPath->setText(Folder(kind));
        settings.CalHomePath = Folder(kind);
        const QString target = CFile::CalFilePath(settings, true);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), target));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        m_window->on_m_pushButtonCalSave_clicked();
        if (kind == QLatin1String("ordinary"))
            CheckWritten(before, target);
        else
            CheckRefused(before, true, target);
    }

    // The batch export writes beside each document's own file: a document
    // opened from the users folder (or through a folder linked to it) gets no
    // export there.
    void batchExport_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("right");
        AddUserRows([](const QString &user) {
            for (const char *kind : {"inside", "linked folder", "ordinary"})
                QTest::addRow("%s %s", qPrintable(user), kind)
                    << user << QString::fromLatin1(kind) << (user != QLatin1String("vc"));
        });
    }
    void batchExport()
    {
        QFETCH(QString, user);
        QFETCH(QString, kind);
        QFETCH(bool, right);
        const Login login = LoginOf(user);
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        const QString source = Folder(kind) + QStringLiteral("/batch.vxl");
        QVERIFY(QFile::copy(WriteQ4LcdFile(), source));
        m_window->LoadFile({source});
        m_window->UpdateControls();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        TestKit::Prompts().Clear();
        const QString target = Folder(kind) + QStringLiteral("/batch.txt");
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        m_window->on_m_actionExportBatchText_triggered();
        if (kind == QLatin1String("ordinary") && right)
            CheckWritten(before, target);
        else
            CheckRefused(before, right, target);
    }
    // The graph text's Done rewrites the document at its own path: a document
    // opened from the users folder (or through a folder linked to it), or whose
    // path became a link to today's audit file, is not rewritten there.
    void graphTextDone_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        AddUserRows([](const QString &user) {
            for (const char *kind : {"inside", "linked folder", "link", "ordinary"})
                QTest::addRow("%s %s", qPrintable(user), kind) << user << QString::fromLatin1(kind);
        });
    }
    void graphTextDone()
    {
        QFETCH(QString, user);
        QFETCH(QString, kind);
        const Login login = LoginOf(user);
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        const bool outside = kind == QLatin1String("link") || kind == QLatin1String("ordinary");
        const QString source = (outside ? Out() : Folder(kind)) + QStringLiteral("/graph.vxl");
        QFile::remove(source);
        QVERIFY(QFile::copy(WriteQ4LcdFile(), source));
        m_window->LoadFile({source});
        m_window->UpdateControls();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::remove(source));
            QVERIFY(QFile::link(AuditFile(), source));
        }
        TestKit::Prompts().Clear();
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        const QByteArray document = ReadBytes(source);
        m_window->ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("Door opened"));
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        if (kind == QLatin1String("ordinary")) {
            CheckWritten(before, source);
            QVERIFY(ReadBytes(source) != document);
        } else {
            CheckRefused(before, true, source);
            QCOMPARE(ReadBytes(source), document);
        }
    }

    // The several-logger report (Save PDF with q4LcdMu loggers selected) and
    // its CSV twin beside it, in the home folder: each file asks the guard.
    void severalLoggerReport_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("right");
        AddUserRows([](const QString &user) {
            for (const char *kind : {"inside", "linked folder", "link", "twin link", "ordinary"})
                QTest::addRow("%s %s", qPrintable(user), kind)
                    << user << QString::fromLatin1(kind) << (user != QLatin1String("vc"));
        });
    }
    void severalLoggerReport()
    {
        QFETCH(QString, user);
        QFETCH(QString, kind);
        QFETCH(bool, right);
        const Login login = LoginOf(user);
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QStringLiteral("three")), 3);
        m_window->UpdateControls();
        TestKit::Prompts().Clear();
        settingStruct &settings = App()->m_settings;
        settings.HomePath = kind.endsWith(QLatin1String("link")) ? Out() : Folder(kind);
        settings.pdfstatus = 0;
        const loggerStruct &current = App()->m_loggers.at(App()->m_currentLogger);
        const QString report =
            DocumentNames::MultiReportName(settings, settings.HomePath, current.modelName, current.description,
                                           DocumentNames::Stamp(Clock::Now()), nullptr);
        const QString twin = DocumentNames::MultiReportTwin(report);
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), report));
        if (kind == QLatin1String("twin link"))
            QVERIFY(QFile::link(AuditFile(), twin));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        m_window->on_m_actionSavePdfFile_triggered();
        if (!right || (kind != QLatin1String("twin link") && kind != QLatin1String("ordinary"))) {
            CheckRefused(before, right, report);
            if (!QFileInfo(twin).isSymLink())
                QVERIFY(!QFileInfo::exists(twin));
            return;
        }
        // The report is written and recorded; its twin too, unless it leads
        // into the users folder, which the status bar says.
        QVERIFY(QFileInfo(report).isFile() && !QFileInfo(report).isSymLink());
        QStringList saved{QStringLiteral("Save file: ") + report};
        if (kind == QLatin1String("ordinary")) {
            QVERIFY(QFileInfo(twin).isFile() && QFileInfo(twin).size() > 0);
            saved << QStringLiteral("Save file: ") + twin;
        } else {
            QVERIFY(QFileInfo(twin).isSymLink());
            CheckSaid(m_window->statusBar()->currentMessage());
        }
        QCOMPARE(ReadBytes(UsersFile()), before.value(QStringLiteral(".ua.bin")));
        CheckUsersFolderKept(before);
        QCOMPARE(AuditMessages(Admin(), now.date()).filter(QStringLiteral("Save file")), saved);
    }

    // The calibration verify report goes into the calibration report folder
    // (the calibration folder when that one is missing).
    void verifyReport_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"inside", "linked folder", "link", "ordinary"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void verifyReport()
    {
        QFETCH(QString, kind);
        LogInAndOpen(QStringLiteral("korvo"));
        settingStruct &settings = App()->m_settings;
        settings.calRepPdfPath = settings.CalHomePath = Folder(kind);
        const QString target = Folder(kind) + QStringLiteral("/VerifyReport_")
                               + now.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QStringLiteral(".html");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), target));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        const QString written = m_window->ExportVerifyReportHtml();
        if (kind == QLatin1String("ordinary")) {
            QCOMPARE(written, target);
            CheckWritten(before, target);
        } else {
            QCOMPARE(written, QString());
            CheckRefused(before, true, target);
        }
    }

    // Every file a production run saves (data file, text and CSV exports, the
    // logger's PDF, the PDF report, the graph picture) asks the guard for its
    // own path: a folder in the users folder gets none, a link at one file's
    // name to today's audit file stops the run there with a box. Production
    // is armed with the Configure right: a View-only user gets no run.
    void productionFiles_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        AddUserRows([](const QString &user) {
            for (const char *kind : {"inside", "linked folder", "ordinary"})
                QTest::addRow("%s %s", qPrintable(user), kind) << user << QString::fromLatin1(kind) << QString();
        });
        for (const char *file : {".vxl", ".txt", ".csv", "_logger.pdf", ".pdf", ".jpg"})
            QTest::addRow("korvo link %s", file) << "korvo" << QStringLiteral("link") << QString::fromLatin1(file);
    }
    void productionFiles()
    {
        QFETCH(QString, user);
        QFETCH(QString, kind);
        QFETCH(QString, file);
        const Login login = LoginOf(user);
        QVERIFY(LogIn(m_window.get(), QString::fromLatin1(login.name), QString::fromLatin1(login.password)));
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        settingStruct &settings = App()->m_settings;
        const QString folder = kind == QLatin1String("link") ? Out() : Folder(kind);
        settings.prodPath = folder;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = 0;
        settings.pdfstatus = 0;
        m_window->UpdateControls();
        m_window->on_m_checkBoxProdStressTestEnable_clicked(true);
        if (user == QLatin1String("tom")) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{WindowRules::RefusedText()});
            QCOMPARE(settings.prodStatus & ProdStatus::BatchEnable, 0u);
            QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
            QCOMPARE(App()->m_production->Step(), 0);
            QCOMPARE(QDir(Out()).entryList(QDir::Files), QStringList());
            return;
        }
        QCOMPARE(settings.prodStatus, quint32(ProdStatus::BatchEnable));
        const auto name = [&](const QString &extension) {
            const bool own = extension == QLatin1String("_logger.pdf");
            return folder + QStringLiteral("/XQ8A0001") + (own ? QStringLiteral("_logger") : QString())
                   + now.toString(QStringLiteral("_yyyyMMdd_hhmmss")) + (own ? QStringLiteral(".pdf") : extension);
        };
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), name(file)));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_production->Step(), 2);
        // The window's refresh draws the graph; the operator ticks the saves.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        settings.prodStatus |= ProdStatus::DataFile | ProdStatus::TextExport | ProdStatus::CsvExport
                               | ProdStatus::LoggerPdf | ProdStatus::PdfReport | ProdStatus::Picture;
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
        const QStringList files{name(QStringLiteral(".vxl")), name(QStringLiteral(".txt")),
                                name(QStringLiteral(".csv")), name(QStringLiteral("_logger.pdf")),
                                name(QStringLiteral(".pdf")), name(QStringLiteral(".jpg"))};
        const QStringList saved = AuditMessages(Admin(), now.date()).filter(QStringLiteral("Save file"));
        if (kind == QLatin1String("ordinary")) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            for (const QString &path : files) {
                QVERIFY2(QFileInfo(path).isFile() && QFileInfo(path).size() > 0, qPrintable(path));
                QVERIFY2(saved.contains(QStringLiteral("Save file: ") + path), qPrintable(saved.join('\n')));
            }
            return;
        }
        CheckUsersFolderKept(before);
        CheckSaid(TestKit::Prompts().Texts().join(QLatin1Char('\n')));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFileInfo(name(file)).isSymLink());
            QVERIFY(!saved.contains(QStringLiteral("Save file: ") + name(file)));
            // The files before the refused one are written.
            for (const QString &path : files.mid(0, files.indexOf(name(file))))
                QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        } else {
            QCOMPARE(saved, QStringList());
            for (const QString &path : files)
                QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        }
    }
    // Every place that writes a file or makes a folder, aimed at a plugged
    // logger's own volume, the way the user gets there: the home folder set on
    // the volume with a date sub-folder (each action that asks for the home
    // folder would make that folder first), a file chosen there, a folder
    // field typed there, a settings import that put the home folder there,
    // and the calibration folders. Each write is refused with a message that
    // names the volume rule, and the volume's listing (files and folders)
    // keeps every entry and byte.
    void loggerVolume_data()
    {
        QTest::addColumn<QString>("place");
        // "message": the volume rule said; "kept": the same, and the folder field
        // keeps its folder; "stays": the document on the volume keeps the text
        // until it is saved elsewhere; "": nothing is written there.
        QTest::addColumn<QString>("said");
        const QList<QPair<const char *, const char *>> places{
            {"Save", "message"},
            {"Save As", "message"},
            {"Save As into the home folder", "message"},
            {"Save Text", "message"},
            {"Save Excel", "message"},
            {"Save PDF", "message"},
            {"Open", ""},
            {"Load Template", ""},
            {"firmware dialog's file button", ""},
            {"profile's template file button", ""},
            {"automatic saving", "message"},
            {"statement of accuracy", "message"},
            {"debug template", "message"},
            {"graph text Done", "stays"},
            {"batch export", "message"},
            {"profiles Export All", "message"},
            {"settings export", "message"},
            {"settings import, then Save", "message"},
            {"Preferences home folder", "kept"},
            {"Preferences calibration folder", "kept"},
            {"production folder", "kept"},
            {"calibration report folder", "kept"},
            {"calibration Save", "message"},
            {"verify report", "message"},
            {"calibration merge", "message"},
            {"Preferences users folder", "kept"},
            {"users folder a settings file named, at the next start", "message"},
        };
        for (const auto &[place, said] : places)
            QTest::newRow(place) << QString::fromLatin1(place) << QString::fromLatin1(said);
    }
    void loggerVolume()
    {
        QFETCH(QString, place);
        QFETCH(QString, said);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        const QString root = volume.Path().chopped(1);
        LogInAndOpen(QStringLiteral("korvo"));
        App()->m_currentLogger = 0;
        settingStruct &settings = App()->m_settings;
        const QString kept = settings.HomePath;
        settings.HomePath = root;
        settings.subFolder = SubFolder::Date;
        settings.CalHomePath = settings.prodPath = settings.calRepPdfPath = kept;
        settings.modeProfilesEnable = 1;
        // Files a place reads from the volume (a document opened there, a
        // settings file) are put there before the listing is taken.
        QString json;
        if (place == QLatin1String("graph text Done") || place == QLatin1String("batch export")) {
            const QString document = root + QStringLiteral("/doc.vxl");
            QVERIFY(QFile::copy(WriteQ4LcdFile(), document));
            m_window->LoadFile({document});
            m_window->UpdateControls();
            App()->m_currentLogger = int(App()->m_loggers.size()) - 1;
            App()->m_selectedLoggers = {App()->m_currentLogger};
        } else if (place.startsWith(QLatin1String("settings import"))) {
            json = Out() + QStringLiteral("/settings.json");
            QVERIFY(App()->m_file->ExportSettingsToJson(&settings, json));
            settings.HomePath = kept;
        } else if (place == QLatin1String("calibration Save") || place == QLatin1String("calibration merge")
                   || place == QLatin1String("verify report")) {
            settings.HomePath = kept;
            settings.sensorId = QStringLiteral("S1");
            settings.CalHomePath = settings.calRepPdfPath = settings.calMergePathFinal = root;
            m_window->ui->m_lineEditCalReportPdfPath->setText(root);
        }
        App()->m_file->SaveSetting(&settings);
        TestKit::Prompts().Clear();
        const QMap<QString, QByteArray> before = volumes.Snapshot();
        const QStringList foldersBefore = volumes.Folders();
        const auto preferences = [this](const std::function<void(CSettings *)> &act) {
            TestKit::Prompts().AnswerDialog<CSettings>([&act](CSettings *dialog) {
                act(dialog);
                return int(QDialog::Accepted);
            });
            m_window->on_m_actionPreferences_triggered();
        };
        const auto type = [&root](QLineEdit *edit) {
            QVERIFY(edit);
            edit->setText(root);
            emit edit->editingFinished();
        };
        QString *field = nullptr;
        QString extra;  // what the window holds to say beside its boxes
        if (WriteIntoHomeFolder(place)) {
            // Done: one of the actions that write into the home folder.
        } else if (place == QLatin1String("Save As")) {
            TestKit::Prompts().AnswerFile(root + QStringLiteral("/as.vxl"));
            m_window->on_m_actionSave_As_triggered();
        } else if (place == QLatin1String("Save As into the home folder")) {
            TestKit::Prompts().AnswerFile(root + QStringLiteral("/") + now.toString(QStringLiteral("yyyyMMdd"))
                                          + QStringLiteral("/as.txt"));
            m_window->on_m_actionSave_As_triggered();
        } else if (place == QLatin1String("Open")) {
            m_window->on_m_actionOpen_triggered();
        } else if (place == QLatin1String("Load Template")) {
            m_window->on_m_actionLoadTemplate_triggered();
        } else if (place == QLatin1String("firmware dialog's file button")) {
            CFirmware dialog(App(), App()->m_loggers.at(0).recordId, QString());
            dialog.findChild<QPushButton *>(QStringLiteral("m_pushButtonFirmwareFile"))->click();
        } else if (place == QLatin1String("profile's template file button")) {
            settings.profiles = {profileStruct{}};
            preferences([](CSettings *dialog) {
                dialog->findChild<QListWidget *>(QStringLiteral("m_listWidgetProfiles"))->setCurrentRow(0);
                QMetaObject::invokeMethod(dialog, "on_m_pushButtonProfilePath_clicked", Qt::DirectConnection);
            });
        } else if (place == QLatin1String("graph text Done")) {
            m_window->ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("Door opened"));
            m_window->on_m_pushButtonAddEditText2Graph_clicked();
        } else if (place == QLatin1String("batch export")) {
            m_window->on_m_actionExportBatchText_triggered();
        } else if (place == QLatin1String("profiles Export All") || place == QLatin1String("settings export")) {
            const char *slot = place == QLatin1String("settings export") ? "on_m_pushButtonSettingsExport_clicked"
                                                                          : "on_m_pushButtonProfileExportAll_clicked";
            preferences([&](CSettings *dialog) {
                TestKit::Prompts().AnswerFile(root + QStringLiteral("/x.json"));
                QMetaObject::invokeMethod(dialog, slot, Qt::DirectConnection);
            });
        } else if (place.startsWith(QLatin1String("settings import"))) {
            preferences([&](CSettings *dialog) {
                TestKit::Prompts().AnswerFile(json);
                QMetaObject::invokeMethod(dialog, "on_m_pushButtonSettingsImport_clicked", Qt::DirectConnection);
            });
            // The import takes the folder as the file gives it; nothing is
            // made or written there.
            QCOMPARE(settings.HomePath, root);
            QCOMPARE(volumes.Snapshot(), before);
            QCOMPARE(volumes.Folders(), foldersBefore);
            TestKit::Prompts().Clear();
            m_window->ui->m_actionSave->trigger();
        } else if (place == QLatin1String("Preferences users folder")) {
            settings.HomePath = kept;
            settings.modeRemoteFilePathUA = 1;
            settings.filePathUA = kept;
            field = &settings.filePathUA;
            preferences([&](CSettings *dialog) {
                type(dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditUARemotePath")));
            });
        } else if (place.startsWith(QLatin1String("users folder"))) {
            // The window starts again with the settings as stored.
            settings.modeRemoteFilePathUA = 1;
            settings.filePathUA = root;
            App()->m_file->SaveSetting(&settings);
            m_window.reset();
            m_window = MakeWindow();
            TestKit::Prompts().Clear();
            // The user administration counts the folder as out of reach.
            QVERIFY(!Admin()->IsUsersFileUsable());
            extra = Admin()->ErrorText();
        } else if (place.startsWith(QLatin1String("Preferences"))) {
            const bool home = place.endsWith(QLatin1String("home folder"));
            settings.HomePath = kept;
            field = home ? &settings.HomePath : &settings.CalHomePath;
            const QString name =
                home ? QStringLiteral("m_lineEditSettingsHomePath") : QStringLiteral("m_lineEditSettingsCalHomePath");
            preferences([&](CSettings *dialog) { type(dialog->findChild<QLineEdit *>(name)); });
        } else if (place == QLatin1String("production folder")) {
            field = &settings.prodPath;
            type(m_window->ui->m_lineEditProdPath);
        } else if (place == QLatin1String("calibration report folder")) {
            field = &settings.calRepPdfPath;
            type(m_window->ui->m_lineEditCalReportPdfPath);
        } else if (place == QLatin1String("calibration Save")) {
            m_window->on_m_pushButtonCalSave_clicked();
        } else if (place == QLatin1String("verify report")) {
            QCOMPARE(m_window->ExportVerifyReportHtml(), QString());
        } else if (place == QLatin1String("calibration merge")) {
            const QString merge = TestKit::Home() + QStringLiteral("/merge");
            settings.calMergePathTemp = merge + QStringLiteral("/temp");
            settings.calMergePathHum = merge + QStringLiteral("/hum");
            QVERIFY(QDir().mkpath(settings.calMergePathTemp) && QDir().mkpath(settings.calMergePathHum));
            for (const auto &[path, fill] : {std::pair{settings.calMergePathTemp + QStringLiteral("/M1_t.vxl"), 't'},
                                             std::pair{settings.calMergePathHum + QStringLiteral("/M1_h.vxl"), 'h'}}) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(1028, fill)) == 1028);
            }
            m_window->m_calMergeTempFiles = {QStringLiteral("M1_t.vxl")};
            m_window->m_calMergeHumFiles = {QStringLiteral("M1_h.vxl")};
            m_window->ui->m_pushButtonCalMerge->click();
        } else {
            QFAIL("no such place");
        }
        const QString shown = TestKit::Prompts().Texts().join(QLatin1Char('\n')) + QLatin1Char('\n')
                              + m_window->statusBar()->currentMessage() + QLatin1Char('\n') + FailureShown()
                              + QLatin1Char('\n') + extra;
        qInfo().noquote() << QStringLiteral("%1 | %2").arg(place, shown.simplified());
        QCOMPARE(volumes.Snapshot(), before);
        QCOMPARE(volumes.Folders(), foldersBefore);
        if (said.isEmpty())
            return;
        const QString why = said == QLatin1String("stays") ? QStringLiteral("until it is saved")
                                                           : QStringLiteral("A logger's own volume is not written");
        QVERIFY2(shown.contains(why), qPrintable(shown));
        if (field)
            QCOMPARE(*field, kept);
    }

    // The merge page writes "<stem>_merge.vxl" and the merged reference text
    // into its output folder: a folder in the users folder gets neither, a
    // link at the data file's name to today's audit file is refused by name
    // with the rule, and the reference text still goes beside it.
    void calibrationMerge_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"inside", "linked folder", "dot-dot", "link", "ordinary"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void calibrationMerge()
    {
        QFETCH(QString, kind);
        LogInAndOpen(QStringLiteral("korvo"));
        settingStruct &settings = App()->m_settings;
        const QString root = TestKit::Home() + QStringLiteral("/merge");
        settings.calMergePathTemp = root + QStringLiteral("/temp");
        settings.calMergePathHum = root + QStringLiteral("/hum");
        settings.calMergePathFinal = Folder(kind);
        QVERIFY(QDir().mkpath(settings.calMergePathTemp) && QDir().mkpath(settings.calMergePathHum));
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
        };
        write(settings.calMergePathTemp + QStringLiteral("/M1_t.vxl"), QByteArray(1028, 't'));
        write(settings.calMergePathHum + QStringLiteral("/M1_h.vxl"), QByteArray(1028, 'h'));
        write(settings.calMergePathTemp + QStringLiteral("/r.txt"), "1\t2\t3\t4");
        write(settings.calMergePathHum + QStringLiteral("/rh.txt"), "a\tb\tc\t5");
        m_window->m_calMergeTempFiles = {QStringLiteral("M1_t.vxl")};
        m_window->m_calMergeHumFiles = {QStringLiteral("M1_h.vxl")};
        m_window->m_calMergeRefTemp = QStringLiteral("r.txt");
        m_window->m_calMergeRefHum = QStringLiteral("rh.txt");
        const QString merged = Folder(kind) + QStringLiteral("/M1_merge.vxl");
        const QString reference = Folder(kind) + QStringLiteral("/r_merge.txt");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(AuditFile(), merged));
        const QMap<QString, QByteArray> before = UsersFolderBytes();
        m_window->ui->m_pushButtonCalMerge->click();
        const QStringList saved = AuditMessages(Admin(), now.date()).filter(QStringLiteral("Save file"));
        if (kind == QLatin1String("ordinary")) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QVERIFY(QFileInfo(merged).isFile() && QFileInfo(reference).isFile());
            QCOMPARE(saved, (QStringList{QStringLiteral("Save file: ") + merged,
                                         QStringLiteral("Save file: ") + reference}));
            return;
        }
        CheckUsersFolderKept(before);
        CheckSaid(TestKit::Prompts().Texts().join(QLatin1Char('\n')));
        if (kind == QLatin1String("link")) {
            QVERIFY(QFileInfo(merged).isSymLink());
            QCOMPARE(saved, QStringList{QStringLiteral("Save file: ") + reference});
        } else {
            QCOMPARE(saved, QStringList());
        }
    }
};

VEXLO_TEST_MAIN(TestWriteGuard)
#include "tst_writeguard.moc"
