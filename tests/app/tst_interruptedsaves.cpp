// Saves stopped part way. Each save of the program's own files runs in a child
// of this test: killed at its first, a middle and its last write, at the sync
// of the new file, just before and just after the rename that puts it in
// place; cut short by a full disk; refused by a read-only folder. The file is
// then the earlier one byte for byte, or the whole new one, and nothing else is
// left beside it that a save two days later does not remove.
#include "kit/savechild.h"
#include "kit/testmain.h"

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/common/loggerpdf.h"
#include "platform/clock.h"
#include "reports/engine/pdfdocument.h"
#include "shared/settingstruct.h"
#include "shared/simplecrypt.h"
#include "shared/tablerows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr quint64 kCryptKey = 0x5e17c03b9d6f2a41ULL;

const QDateTime &ReadTime()
{
    static const QDateTime time(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    return time;
}

QString VersionText(int version)
{
    return version ? QStringLiteral("new") : QStringLiteral("previous");
}

// Records for a family image: more of them in the new version, so that the
// two files differ in size as well as in content.
QList<quint16> Words(int version, int previous, int added, quint16 first)
{
    QList<quint16> words;
    const int count = previous + (version ? added : 0);
    for (int i = 0; i < count; ++i)
        words << quint16(first + i % 400);
    return words;
}

template <class Driver>
SaveChild::Save DataFileSave(std::shared_ptr<Driver> driver, const QString &path)
{
    return [driver, path](QString *error) {
        const bool saved = driver->SaveLoggerFile(path);
        *error = driver->ErrorText();
        return saved;
    };
}

SaveChild::Save CFileSave(const std::function<bool(CFile *)> &save)
{
    auto file = std::make_shared<CFile>(nullptr);
    return [file, save](QString *error) {
        const bool saved = save(file.get());
        *error = file->LastError();
        return saved;
    };
}

// An application object with file services and the scrambler, users in the
// folder "ua" of the save's folder.
struct Users {
    SimpleCrypt crypt{kCryptKey};
    CMainApp app{nullptr};
    std::unique_ptr<CUserAdmin> admin;
    explicit Users(const QString &folder)
    {
        delete app.m_crypt;
        app.m_crypt = &crypt;
        app.m_file = new CFile(&app);
        app.m_settings.modeRemoteFilePathUA = 1;
        app.m_settings.modeUAEnable = 1;
        app.m_settings.filePathUA = folder + QStringLiteral("/ua");
        QDir().mkpath(app.m_settings.filePathUA);
        admin = std::make_unique<CUserAdmin>(&app);
    }
    ~Users() { app.m_crypt = nullptr; }
    static QList<userStruct> List(int version)
    {
        QList<userStruct> users;
        for (const QString &name : version ? QStringList{"anna", "bert", "carla"} : QStringList{"anna"}) {
            userStruct user;
            user.userName = name;
            user.firstName = name.toUpper();
            user.password = PasswordHash::Make(QStringLiteral("Pass12ab"));
            user.passwordExpiry = QDate(2027, 1, 31);
            user.flags = 0x8001;
            users << user;
        }
        return users;
    }
};

// The saves of the program's own files, by name; each target below the folder.
const QHash<QString, QString> &Targets()
{
    static const QHash<QString, QString> targets{
        {QStringLiteral("q4Lcd data file"), QStringLiteral("q4lcd.vxl")},
        {QStringLiteral("uTote data file"), QStringLiteral("utote.vxl")},
        {QStringLiteral("q4LcdMu data file"), QStringLiteral("q4lcdmu.vxl")},
        {QStringLiteral("q4Mu data file"), QStringLiteral("q4mu.vxl")},
        {QStringLiteral("settings store"), QStringLiteral(".config/Vexlo/VexloManager.conf")},
        {QStringLiteral("settings JSON"), QStringLiteral("exports/VexloSettings.json")},
        {QStringLiteral("users file"), QStringLiteral("ua/.ua.bin")},
        {QStringLiteral("text export"), QStringLiteral("export.txt")},
        {QStringLiteral("CSV export"), QStringLiteral("export.csv")},
        {QStringLiteral("PDF report"), QStringLiteral("report.pdf")},
        {QStringLiteral("calibration INI"), QStringLiteral("cal/T0815.ini")},
        {QStringLiteral("download"), QStringLiteral(".local/share/Vexlo/VexloManager/Downloads/q4Lcd_4_03B.vxf")},
        {QStringLiteral("logger PDF copy"), QStringLiteral("copy.pdf")},
    };
    return targets;
}

// Files that grow entry by entry, each entry ending in a blank line.
const QHash<QString, QString> &AppendTargets()
{
    static const QHash<QString, QString> targets{
        {QStringLiteral("appended entries"), QStringLiteral("log/log.txt")},
        {QStringLiteral("audit trail"), QStringLiteral("ua/.VexloManagerAudit-260305.txt")},
    };
    return targets;
}
constexpr int kAppendedEntries = 3;

QHash<QString, SaveChild::Prepare> Saves()
{
    QHash<QString, SaveChild::Prepare> saves;
    const auto target = [](const QString &folder, const QString &name) {
        return folder + QLatin1Char('/') + Targets().value(name);
    };
    saves.insert(QStringLiteral("q4Lcd data file"), [=](const QString &folder, int version) {
        auto driver = std::make_shared<Cq4Lcd>(nullptr);
        Q4LcdImage::Load(driver.get(), Q4LcdImage::Header(Words(version, 9000, 3000, 1000)));
        driver->m_readTime = ReadTime();
        driver->m_noteText = VersionText(version);
        loggerStruct logger;
        driver->CopyQ4Lcd2Log(&logger);
        driver->FillData(&logger, false);
        return DataFileSave(driver, target(folder, QStringLiteral("q4Lcd data file")));
    });
    saves.insert(QStringLiteral("uTote data file"), [=](const QString &folder, int version) {
        auto driver = std::make_shared<CuTote>(nullptr);
        QList<int> hundredths;
        for (quint16 word : Words(version, 1500, 500, 1000))
            hundredths << word;
        UToteImage::Load(driver.get(), UToteImage::Memory(UToteImage::Internal(hundredths)));
        driver->m_readTime = ReadTime();
        driver->m_noteText = VersionText(version);
        return DataFileSave(driver, target(folder, QStringLiteral("uTote data file")));
    });
    saves.insert(QStringLiteral("q4LcdMu data file"), [=](const QString &folder, int version) {
        auto driver = std::make_shared<Cq4LcdMu>(nullptr);
        driver->m_detachedSettings.modeHRLEnable = 1;
        driver->m_detachedSettings.mktActivationEvergy = 83.14472;
        Q4LcdMuImage::Load(driver.get(), Q4LcdMuImage::Header(Words(version, 9000, 3000, 2000)));
        loggerStruct logger;
        driver->CopyQ4Lcd2Log(&logger);
        driver->FillData(&logger, false);
        driver->m_readTime = ReadTime();
        driver->m_noteText = VersionText(version);
        return DataFileSave(driver, target(folder, QStringLiteral("q4LcdMu data file")));
    });
    saves.insert(QStringLiteral("q4Mu data file"), [=](const QString &folder, int version) {
        auto driver = std::make_shared<Cq4Mu>(nullptr);
        Q4MuImage::Load(driver.get(), Q4MuImage::Header(Words(version, 9000, 3000, 0x0800)));
        driver->m_readTime = ReadTime();
        driver->m_graphText = VersionText(version);
        return DataFileSave(driver, target(folder, QStringLiteral("q4Mu data file")));
    });
    saves.insert(QStringLiteral("settings store"), [](const QString &, int version) {
        auto settings = std::make_shared<settingStruct>();
        CFile(nullptr).LoadSetting(settings.get());
        settings->HomePath = QStringLiteral("/data/") + VersionText(version);
        settings->prodDescription = QString(version ? 6000 : 3000, QLatin1Char('d'));
        return CFileSave([settings](CFile *file) { return file->SaveSettingChecked(settings.get()); });
    });
    saves.insert(QStringLiteral("settings JSON"), [=](const QString &folder, int version) {
        auto settings = std::make_shared<settingStruct>();
        CFile(nullptr).LoadSetting(settings.get());
        settings->HomePath = QStringLiteral("/data/") + VersionText(version);
        settings->prodDescription = QString(version ? 30000 : 20000, QLatin1Char('d'));
        const QString path = target(folder, QStringLiteral("settings JSON"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        return CFileSave([settings, path](CFile *file) { return file->ExportSettingsToJson(settings.get(), path); });
    });
    saves.insert(QStringLiteral("users file"), [=](const QString &folder, int version) {
        auto users = std::make_shared<Users>(folder);
        users->admin->m_users = Users::List(version);
        const QString path = target(folder, QStringLiteral("users file"));
        return SaveChild::Save([users, path](QString *error) {
            const bool saved = users->admin->SaveUA(path);
            *error = users->admin->ErrorText();
            return saved;
        });
    });
    const auto exportSave = [=](const QString &name) {
        return [=](const QString &folder, int version) {
            auto rows = std::make_shared<QList<tableListMultiStruct>>();
            const QDateTime start(QDate(2026, 3, 1), QTime(0, 0), Qt::LocalTime);
            for (int i = 0; i < (version ? 3000 : 2000); ++i) {
                tableListMultiStruct row;
                row.dateTime = start.addSecs(60 * i);
                row.elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * i);
                row.cellText = {QString::number(20 + (i % 50) / 10.0, 'f', 1)};
                *rows << row;
            }
            auto selected = std::make_shared<QList<int>>(QList<int>{0});
            const QString path = target(folder, name);
            return CFileSave([rows, selected, path](CFile *file) {
                return file->SaveLoggerTxtFile(path, selected.get(), rows.get(), nullptr, 0, 0);
            });
        };
    };
    saves.insert(QStringLiteral("text export"), exportSave(QStringLiteral("text export")));
    saves.insert(QStringLiteral("CSV export"), exportSave(QStringLiteral("CSV export")));
    saves.insert(QStringLiteral("PDF report"), [=](const QString &folder, int version) {
        auto document = std::make_shared<PdfDocument>();
        const HPDF_Font font = document->Font("Courier", "WinAnsiEncoding");
        for (int page = 0; page < (version ? 30 : 20); ++page) {
            const HPDF_Page handle = document->AddPage();
            HPDF_Page_SetFontAndSize(handle, font, 10);
            for (int line = 0; line < 40; ++line) {
                HPDF_Page_BeginText(handle);
                HPDF_Page_TextOut(handle, 40, 560 - 13 * line,
                                  qPrintable(QStringLiteral("%1 page %2 line %3").arg(VersionText(version)).arg(page).arg(line)));
                HPDF_Page_EndText(handle);
            }
        }
        const QString path = target(folder, QStringLiteral("PDF report"));
        return SaveChild::Save([document, path](QString *error) { return document->Save(path, error); });
    });
    saves.insert(QStringLiteral("calibration INI"), [](const QString &folder, int version) {
        auto settings = std::make_shared<settingStruct>();
        settings->CalHomePath = folder + QStringLiteral("/cal");
        QDir().mkpath(settings->CalHomePath);
        settings->sensorId = QStringLiteral("T0815");
        settings->calNbPointHum = version ? 3 : 0;
        settings->calPolyDegree = version ? 3 : 2;
        settings->calValidReport = VersionText(version) + QStringLiteral(" report\n") + QString(4000, QLatin1Char('r'));
        return CFileSave([settings](CFile *file) { return file->SaveCal(settings.get(), false); });
    });
    saves.insert(QStringLiteral("download"), [](const QString &, int version) {
        auto app = std::make_shared<CMainApp>(nullptr);
        app->m_receivedText = QStringLiteral("q4Lcd_4_03B.vxf");
        const QByteArray bytes(version ? 150000 : 100000, version ? 'n' : 'p');
        return SaveChild::Save([app, bytes](QString *error) {
            const bool saved = app->StoreDownloadedFile(13, bytes);
            // What the firmware dialog is told: the image came, and why it
            // could not be kept.
            if (!saved)
                *error = app->m_serverReply.isEmpty() ? QStringLiteral("not stored") : app->m_serverReply;
            return saved;
        });
    });
    saves.insert(QStringLiteral("logger PDF copy"), [=](const QString &folder, int version) {
        // The logger's PDF lies on its volume, outside the folder whose calls count.
        auto volume = std::make_shared<QTemporaryDir>();
        const QString source = volume->filePath(QStringLiteral("logger.pdf"));
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || !file.write(QByteArray(version ? 90000 : 60000, version ? 'n' : 'p')))
            return SaveChild::Save();
        file.close();
        const QString path = target(folder, QStringLiteral("logger PDF copy"));
        return SaveChild::Save([volume, source, path](QString *error) { return LoggerPdf::SaveCopy(source, path, error); });
    });
    // The users file of the version is in the folder "ua"; the backup goes to
    // the folder "backup". With a day, the folder "ua" holds a day of the
    // trail too, one entry longer in the new version.
    const auto backupSave = [](bool day) {
        return [day](const QString &folder, int version) {
            auto users = std::make_shared<Users>(folder);
            users->admin->m_enabled = false;
            users->admin->m_users = Users::List(version);
            const QString backup = folder + QStringLiteral("/backup");
            QDir().mkpath(backup);
            if (!users->admin->SaveUA(users->app.m_settings.filePathUA + QStringLiteral("/.ua.bin")))
                return SaveChild::Save();
            QFile trail(users->app.m_settings.filePathUA + QStringLiteral("/.VexloManagerAudit-260301.txt"));
            if (day
                && (!trail.open(QIODevice::WriteOnly)
                    || !trail.write(version ? "01/03/26 08:00:00 first\n\n01/03/26 09:00:00 second\n\n"
                                            : "01/03/26 08:00:00 first\n\n")))
                return SaveChild::Save();
            trail.close();
            return SaveChild::Save([users, backup](QString *error) {
                const bool saved = users->admin->Backup(backup);
                *error = users->admin->ErrorText();
                return saved;
            });
        };
    };
    saves.insert(QStringLiteral("users backup"), backupSave(false));
    saves.insert(QStringLiteral("users backup with a day"), backupSave(true));
    // Version 0 makes the file with its first entry, version 1 appends three.
    saves.insert(QStringLiteral("appended entries"), [](const QString &folder, int version) {
        const QString path = folder + QLatin1Char('/') + AppendTargets().value(QStringLiteral("appended entries"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        return CFileSave([path, version](CFile *file) {
            for (int entry = version; entry < (version ? 1 + kAppendedEntries : 1); ++entry)
                if (!file->AddStringInFile(path, QStringLiteral("05/03/26 14:07:%1 entry %1\n%2\n\n")
                                                     .arg(entry, 2, 10, QLatin1Char('0'))
                                                     .arg(QString(200 * (entry + 1), QLatin1Char('e')))))
                    return false;
            return true;
        });
    });
    saves.insert(QStringLiteral("audit trail"), [](const QString &folder, int version) {
        auto users = std::make_shared<Users>(folder);
        return SaveChild::Save([users, version](QString *error) {
            for (int entry = version; entry < (version ? 1 + kAppendedEntries : 1); ++entry)
                if (!users->admin->AddMessageInAuditTrail(QStringLiteral("Message %1 ").arg(entry)
                                                          + QString(150 * (entry + 1), QLatin1Char('m')))) {
                    *error = users->admin->ErrorText();
                    return false;
                }
            return true;
        });
    });
    return saves;
}

// The content a reader of the file gets: the bytes, or for the scrambled users
// file the users it names (its scrambler salts every save anew).
QByteArray Content(const QString &name, const QString &path)
{
    if (name == QLatin1String("users file")) {
        if (!QFileInfo::exists(path))
            return QByteArray("<missing>");
        Users users(QFileInfo(path).absolutePath() + QStringLiteral("/.."));
        if (!users.admin->LoadUA(path))
            return QByteArray("<damaged>");
        QByteArray names;
        for (const userStruct &user : users.admin->m_users)
            names += user.userName.toUtf8() + ' ';
        return names;
    }
    return SaveChild::Bytes(name, path);
}

}  // namespace

class TestInterruptedSaves : public QObject
{
    Q_OBJECT

    SaveChild::Table m_table{Targets(), Content};

private slots:
    void killed_data() { m_table.AddKillRows(); }
    void killed() { m_table.Killed(); }

    // Appends killed at the write of one of their entries: the entries before
    // it stay whole, the one being written is never there whole (the kill-at
    // library lets half of its write through), nothing after it is there.
    void appendKilled_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("entry");  // the write killed, from 1
        QStringList names = AppendTargets().keys();
        names.sort();
        for (const QString &name : names)
            for (int entry = 1; entry <= kAppendedEntries; ++entry)
                QTest::addRow("%s, entry %d", qPrintable(name), entry) << name << entry;
    }
    void appendKilled()
    {
        QFETCH(QString, save);
        QFETCH(int, entry);
        const QString name = AppendTargets().value(save);
        QTemporaryDir whole;
        QVERIFY(SaveChild::Run(save, whole.path(), 0).saved);
        const SaveChild::Outcome reference = SaveChild::Run(save, whole.path(), 1);
        QVERIFY(reference.saved);
        QCOMPARE(reference.calls.value(QStringLiteral("write")), long(kAppendedEntries));  // one write per entry
        const QByteArray all = Content(save, whole.filePath(name));

        QTemporaryDir dir;
        QVERIFY(SaveChild::Run(save, dir.path(), 0).saved);
        const QByteArray previous = Content(save, dir.filePath(name));
        QVERIFY(all.startsWith(previous));
        QList<qsizetype> ends{previous.size()};
        for (qsizetype at = all.indexOf("\n\n", previous.size()); at >= 0; at = all.indexOf("\n\n", at + 2))
            ends << at + 2;
        QCOMPARE(ends.size(), kAppendedEntries + 1);

        const SaveChild::Outcome outcome = SaveChild::Run(save, dir.path(), 1, {QStringLiteral("write"), entry}, 0,
                                                          QFileInfo(dir.filePath(name)).absolutePath());
        QVERIFY(outcome.killed);
        const QByteArray left = Content(save, dir.filePath(name));
        QVERIFY(left.startsWith(all.left(ends.at(entry - 1))));
        QVERIFY(all.startsWith(left));
        QVERIFY(left.size() < ends.at(entry));
    }

    // A backup is several files, the check file last. Each copy is written
    // and synced beside the file it replaces before any takes its place, the
    // earlier check file removed only then. Killed at any of its writes or
    // renames, each file in the backup folder is whole, and the folder
    // restores the earlier backup until the new copies take their places, and
    // the new one once its check file has its name. So on a disk without hard
    // links (a FAT stick), where a copy of each file replaced is made beside
    // it before any takes its place.
    void backupKilled_data() { BackupKilledRows(false); }
    // Apart, so that each share of the program stays well within its time.
    void backupKilledWithoutHardLinks_data() { BackupKilledRows(true); }
    void backupKilledWithoutHardLinks() { backupKilled(); }
    void BackupKilledRows(bool withoutLinks)
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("restores");  // "earlier", "nothing" or "new"
        QTest::addColumn<bool>("noHardLinks");
        for (const bool noLinks : {withoutLinks}) {
            QTemporaryDir dir;
            const QString backup = dir.filePath(QStringLiteral("backup"));
            FailAt::Spec disk;
            disk.noHardLinks = noLinks;
            SaveChild::Run(QStringLiteral("users backup"), dir.path(), 0);
            const SaveChild::Outcome reference =
                SaveChild::Run(QStringLiteral("users backup"), dir.path(), 1, {}, 0, backup, disk);
            const char *prefix = noLinks ? "no hard links, " : "";
            // Without a backup nobody stops, a row that fails.
            if (!reference.saved)
                QTest::addRow("%sthe backup fails when nobody stops it", prefix) << QString() << 0 << QString() << noLinks;
            // One write and one sync of each copy beside its file come first
            // (and of each copy of a file replaced, where there are no hard
            // links).
            const long copies = reference.calls.value(QStringLiteral("write"));
            for (const char *call : {"write", "sync", "rename", "renamed"}) {
                const QLatin1String kind(call);
                const long count =
                    reference.calls.value(kind == QLatin1String("renamed") ? QStringLiteral("rename") : kind);
                for (int at = 1; at <= count; ++at) {
                    // The last sync is the folder's, once the check file has its name.
                    const bool last = (kind == QLatin1String("renamed") || kind == QLatin1String("sync")) && at == count;
                    const bool beside = kind == QLatin1String("write") || (kind == QLatin1String("sync") && at <= copies);
                    QTest::addRow("%s%s %d of %ld", prefix, call, at, count)
                        << QString(kind) << at << QString::fromLatin1(last ? "new" : beside ? "earlier" : "nothing")
                        << noLinks;
                }
            }
        }
    }
    void backupKilled()
    {
        QFETCH(QString, call);
        QFETCH(int, at);
        QFETCH(QString, restores);
        QFETCH(bool, noHardLinks);
        const QString name = QStringLiteral("users backup");
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("backup"));
        QVERIFY(SaveChild::Run(name, dir.path(), 0).saved);
        FailAt::Spec disk;
        disk.noHardLinks = noHardLinks;
        const SaveChild::Outcome outcome = SaveChild::Run(name, dir.path(), 1, {call, at}, 0, backup, disk);
        QVERIFY(outcome.killed);

        const QByteArray users = Content(QStringLiteral("users file"), backup + QStringLiteral("/ua.bin"));
        QVERIFY2(users == "anna " || users == "anna bert carla ", users.constData());
        QTemporaryDir restoreDir;
        Users restoring(restoreDir.path());
        restoring.admin->m_enabled = false;
        QCOMPARE(restoring.admin->Restore(backup), restores != QLatin1String("nothing"));
        if (restores == QLatin1String("earlier"))
            QCOMPARE(users, QByteArray("anna "));
        if (restores == QLatin1String("new"))
            QCOMPARE(users, QByteArray("anna bert carla "));

        // Two days later the next backup leaves the folder as one never
        // stopped does: no scratch file of the stopped one, none holding an
        // earlier users file, is left beside the backup.
        const auto files = [](const QString &folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
        };
        QTemporaryDir whole;
        QVERIFY(SaveChild::Run(name, whole.path(), 0).saved);
        QVERIFY(SaveChild::Run(name, whole.path(), 1).saved);
        QVERIFY(SaveChild::AgeLocks(dir.path()));
        QVERIFY(SaveChild::Run(name, dir.path(), 1, {}, 0, QString(), {}, QDateTime::currentDateTimeUtc().addDays(2))
                    .saved);
        QCOMPARE(files(backup), files(whole.filePath(QStringLiteral("backup"))));
    }

    // A backup stopped once a day's copy has taken its place (the earlier
    // copy still under its commit's second name and the one the backup keeps
    // it by, both hard links): the next backup two days later finds
    // that copy holding the day's bytes and leaves it as it is, and removes
    // the second name all the same.
    void backupKilledAfterADayCopy()
    {
        const QString name = QStringLiteral("users backup with a day");
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("backup"));
        const QString day = backup + QStringLiteral("/VexloManagerAudit-260301.txt");
        QVERIFY(SaveChild::Run(name, dir.path(), 0).saved);
        // The day's copy is the first of the set to take its place.
        QVERIFY(SaveChild::Run(name, dir.path(), 1, {QStringLiteral("renamed"), 1}, 0, backup).killed);
        QCOMPARE(SaveChild::Bytes(name, day), QByteArray("01/03/26 08:00:00 first\n\n01/03/26 09:00:00 second\n\n"));
        QCOMPARE(SaveChild::ScratchBeside(day).size(), 2);

        QVERIFY(SaveChild::AgeLocks(dir.path()));
        QVERIFY(SaveChild::Run(name, dir.path(), 1, {}, 0, QString(), {}, QDateTime::currentDateTimeUtc().addDays(2))
                    .saved);
        QCOMPARE(SaveChild::ScratchBeside(day), QStringList());
        QCOMPARE(QDir(backup).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 QStringList({"VexloManagerAudit-260301.txt", "check.txt", "ua.bin"}));
    }

    // On a disk that cannot make a file without a name the toolkit names its
    // scratch file beside the file from the start; killed in its last write,
    // the save leaves it there. Two days later the next save of the file
    // removes it in the program's own folders; beside a user's documents a
    // name of that form may be the user's own copy, and stays.
    void scratchOfADiskWithoutUnnamedFiles_data()
    {
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("removed");
        QTest::newRow("settings store") << "settings store" << true;
        QTest::newRow("text export beside the documents") << "text export" << false;
    }
    void scratchOfADiskWithoutUnnamedFiles()
    {
        QFETCH(QString, save);
        QFETCH(bool, removed);
        const QString name = Targets().value(save);
        const auto withoutUnnamedFiles = [](const QString &folder) {
            FailAt::Spec spec;
            spec.call = QStringLiteral("unnamed");
            spec.at = QStringLiteral("every");
            spec.error = QStringLiteral("EOPNOTSUPP");
            spec.folder = folder;
            return spec;
        };
        QTemporaryDir whole;
        QVERIFY(SaveChild::Run(save, whole.path(), 0).saved);
        const QString wholeFolder = QFileInfo(whole.filePath(name)).absolutePath();
        const SaveChild::Outcome reference =
            SaveChild::Run(save, whole.path(), 1, {}, 0, wholeFolder, withoutUnnamedFiles(wholeFolder));
        QVERIFY2(reference.saved, qPrintable(reference.error));
        QVERIFY(reference.failed > 0);
        const long writes = reference.calls.value(QStringLiteral("write"));
        QVERIFY(writes > 0);

        QTemporaryDir dir;
        QVERIFY(SaveChild::Run(save, dir.path(), 0).saved);
        const QString path = dir.filePath(name);
        const QString folder = QFileInfo(path).absolutePath();
        QVERIFY(SaveChild::Run(save, dir.path(), 1, {QStringLiteral("write"), writes}, 0, folder,
                               withoutUnnamedFiles(folder))
                    .killed);
        const QStringList left = SaveChild::ScratchBeside(path);
        QCOMPARE(left.size(), 1);
        QVERIFY2(!left.first().contains(QLatin1String(".~")), qPrintable(left.first()));

        QVERIFY(SaveChild::AgeLocks(dir.path()));
        QVERIFY(SaveChild::Run(save, dir.path(), 1, {}, 0, QString(), {}, QDateTime::currentDateTimeUtc().addDays(2))
                    .saved);
        // Random letters shaped as a word are taken for a person's copy.
        QCOMPARE(SaveChild::ScratchBeside(path), removed && !SaveChild::WordShaped(left.first()) ? QStringList() : left);
    }

    void fullDisk_data() { m_table.AddSaveRows(); }
    void fullDisk() { m_table.FullDisk(); }

    void readOnlyFolder_data() { m_table.AddSaveRows(); }
    void readOnlyFolder() { m_table.ReadOnlyFolder(); }

    void refused_data() { m_table.AddRefusedRows(); }
    void refused() { m_table.Refused(); }

    void folderRefused_data() { m_table.AddFolderRows(); }
    void folderRefused() { m_table.FolderRefused(); }

    // Last, so that each share of the program stays well within its time.
    //
    // A backup over an earlier one whose disk refuses one of its calls (each
    // call of each kind in turn, with and without hard links, and every call of
    // a kind with each error): a backup said to be done restores the new
    // users, one said to have failed, with the system's reason, the earlier
    // ones; the folder holds the backup's files and nothing beside them.
    void backupRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("noHardLinks");
        for (const bool noLinks : {false, true}) {
            QTemporaryDir dir;
            const QString backup = dir.filePath(QStringLiteral("backup"));
            FailAt::Spec disk;
            disk.noHardLinks = noLinks;
            SaveChild::Run(QStringLiteral("users backup"), dir.path(), 0);
            const SaveChild::Outcome reference =
                SaveChild::Run(QStringLiteral("users backup"), dir.path(), 1, {}, 0, backup, disk);
            const char *prefix = noLinks ? "no hard links, " : "";
            if (!reference.saved)
                QTest::addRow("%sthe backup fails when nothing is refused", prefix)
                    << QString() << QString() << QString() << noLinks;
            for (const char *call : {"write", "sync", "rename", "unlink", "link"}) {
                const long count = reference.calls.value(QLatin1String(call));
                for (long at = 1; at <= count; ++at)
                    QTest::addRow("%s%s %ld of %ld, EIO", prefix, call, at, count)
                        << QString::fromLatin1(call) << QString::number(at) << QStringLiteral("EIO") << noLinks;
                if (count > 0)
                    for (const char *error : {"ENOSPC", "EROFS"})
                        QTest::addRow("%severy %s, %s", prefix, call, error)
                            << QString::fromLatin1(call) << QStringLiteral("every") << QString::fromLatin1(error)
                            << noLinks;
            }
        }
    }
    void backupRefused()
    {
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        QFETCH(bool, noHardLinks);
        QVERIFY2(!call.isEmpty(), "the backup fails when nothing is refused");
        const QString name = QStringLiteral("users backup");
        QTemporaryDir dir;
        const QString backup = dir.filePath(QStringLiteral("backup"));
        QVERIFY(SaveChild::Run(name, dir.path(), 0).saved);
        FailAt::Spec disk;
        disk.call = call;
        disk.at = at;
        disk.error = error;
        disk.noHardLinks = noHardLinks;
        const SaveChild::Outcome outcome = SaveChild::Run(name, dir.path(), 1, {}, 0, backup, disk);
        QVERIFY(outcome.started);
        QVERIFY2(!outcome.killed, "the backup ended its process");
        if (!outcome.saved)
            QVERIFY2(outcome.error.contains(QString::fromLocal8Bit(std::strerror(
                         error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS))),
                     qPrintable(outcome.error));

        const QByteArray users = Content(QStringLiteral("users file"), backup + QStringLiteral("/ua.bin"));
        QTemporaryDir restoreDir;
        Users restoring(restoreDir.path());
        restoring.admin->m_enabled = false;
        QVERIFY2(restoring.admin->Restore(backup), qPrintable(restoring.admin->ErrorText() + QStringLiteral("; backup: ")
                                                               + (outcome.saved ? QStringLiteral("done")
                                                                                : outcome.error)));
        QCOMPARE(users, QByteArray(outcome.saved ? "anna bert carla " : "anna "));
        if (call != QLatin1String("unlink"))
            QCOMPARE(QDir(backup).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name),
                     QStringList({"check.txt", "ua.bin"}));
    }
};

int main(int argc, char *argv[])
{
    const bool child = SaveChild::PrepareChildEnvironment(argc, argv);
    if (!child)
        TestKit::PrepareEnvironment();
    VEXLO_TEST_APPLICATION app(argc, argv);
    TestKit::InstallSeams();
    if (child) {
        Clock::SetNow(ReadTime());
        PasswordHash::SetIterations(1000);
        return SaveChild::Main(argc, argv, Saves());
    }
    PasswordHash::SetIterations(1000);
    TestInterruptedSaves test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, TestKit::TestArguments(*test.metaObject(), argc, argv));
}

#include "tst_interruptedsaves.moc"
