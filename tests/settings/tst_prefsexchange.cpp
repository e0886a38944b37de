// Profiles file and settings exchange file of the preferences dialog.
#include "kit/blockedfolder.h"
#include "kit/hostilefile.h"
#include "kit/filesizelimit.h"
#include "kit/readonlypath.h"
#include "kit/slowdown.h"
#include "kit/testmain.h"
#include "settings/prefsfixture.h"
#include "app/settingsfixture.h"
#include "loggers/q4lcdmuimage.h"

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "shared/profileid.h"
#include "shared/settingstruct.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace PrefsFixture;

namespace {

// Builds a profile from the four fields these tests compare; whatever else the struct holds keeps
// its default. Used for the starting list as well as for records that are exported on purpose with
// an overlong name or identifier.
profileStruct Profile(const QString &name, const QString &id, const QColor &color, const QString &file)
{
    profileStruct profile;
    profile.name = name;
    profile.id = id;
    profile.color = color;
    profile.templateFile = file;
    return profile;
}

// Replaces whatever the path held. The QFile closes at the end of the function, so the bytes are
// on disk before the caller clicks an import button. A failed QVERIFY in here returns from this
// helper and not from the test that called it; the test is marked as failed but runs on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

// Drives the import and export buttons of the CSettings dialog against one main window that the
// tests share. The usual course is to write a file, open a dialog on the application's live
// record, queue the answer to the file prompt, click, and then compare record, widgets, prompts
// and stored settings. init() restores just four fields, so values such as HomePath, language and
// modeUAEnable carry over from test to test: a test that depends on one sets it first.
class TestPrefsExchange : public QObject
{
    Q_OBJECT

    std::unique_ptr<CountingWindow> m_window;
    // Shared by the tests and deleted with its content when the test object goes. Files stay in it
    // from one data row to the next, which is why tests that need an absent or fresh path remove
    // it first.
    QTemporaryDir m_dir;

    // Hands out the application's own record by reference, so a change made by the dialog is seen
    // here without a reload. It goes through m_window and therefore needs initTestCase() to have
    // run.
    settingStruct &Settings() { return m_window->m_mainApp->m_settings; }
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // A q4LcdMu read from its header image, appended to the window's list and
    // made current.
    std::shared_ptr<Cq4LcdMu> AppendQ4LcdMu()
    {
        // The driver is loaded before its content is copied into the logger record, and the record
        // is complete before the window gets it. The type is set after the copy and before
        // FillData.
        auto driver = std::make_shared<Cq4LcdMu>(m_window->m_mainApp);
        Q4LcdMuImage::Load(driver.get(), Q4LcdMuImage::Header({0x0100, 0x0200}));
        loggerStruct logger;
        CLoggerDriver::Attach(&logger, driver);
        driver->CopyQ4Lcd2Log(&logger);
        logger.loggerType = LoggerType::q4LcdMu;
        driver->FillData(&logger, false);
        WindowFixture::Append(m_window.get(), logger);
        // The window's refresh shows the logger on the configuration tab, where
        // its profile is chosen.
        m_window->UpdateControls();
        // Returned so that the test can ask the same driver for its ProfileId() after the window
        // has worked on it. Callers empty m_loggers and set m_currentLogger back to -1 at their
        // end, as cleanup() does not.
        return driver;
    }

    QList<profileStruct> TwoProfiles() const
    {
        return {Profile(QStringLiteral("Cold room"), QStringLiteral("CR1"), QColor(255, 0, 0), QStringLiteral("/t/cold.vxl")),
                Profile(QStringLiteral("Truck"), QStringLiteral("TK"), QColor(0, 128, 255), QStringLiteral("/t/truck.vxl"))};
    }

private slots:
    void initTestCase()
    {
        // Comes before MakeWindow(), so that the count already holds for any password hashing done
        // while the window is built.
        PasswordHash::SetIterations(1000);
        m_window = MakeWindow();
        QVERIFY(m_dir.isValid());
    }

    // Runs before each test and each data row. The profile list is put back because tests clear
    // it, replace it or add to it; checks such as "two profiles, the first is Cold room" rest on
    // this.
    void init()
    {
        settingStruct &s = Settings();
        s.modeProfilesEnable = 1;
        s.timeZone = QStringLiteral("Europe/Berlin");
        s.profiles = TwoProfiles();
    }

    // Runs after a failed check too, where the end of the test body is skipped. Many tests expect
    // exactly one prompt text, so texts left from the test before would upset their count; the
    // clock and the user administration are set by single tests and must not leak into the next.
    void cleanup()
    {
        TestKit::Prompts().Clear();
        Clock::Reset();
        m_window->m_mainApp->m_userAdmin->m_enabled = false;
    }

    // Lets a reader outside Qt parse the export, which shows that it is plain JSON with the
    // expected keys, and then brings the same file back through the import button of the same
    // dialog.
    void profilesReadByPythonAndBack()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        const QString path = Path(QStringLiteral("profiles.json"));
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        // The answer is queued before the click, because click() runs the slot to its end, file
        // prompt included, before it returns. The same order holds wherever a file is chosen in
        // these tests.
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonProfileExportAll")->click();
        // A profile export that works says nothing; a text here would be a failure message.
        QVERIFY(TestKit::Prompts().Texts().isEmpty());

        QProcess process;
        // With -c, Python puts "-c" into sys.argv[0], so the path given after the script arrives
        // as sys.argv[1].
        process.start(python, {QStringLiteral("-c"),
                               QStringLiteral("import json,sys\n"
                                              "a=json.load(open(sys.argv[1]))\n"
                                              "print(len(a))\n"
                                              "for p in a: print(p['name'],p['id'],p['color'],p['templateFile'])"),
                               path});
        // False if Python has not ended after 30 seconds. An exception in the script, such as a
        // missing key, ends it in time but with a nonzero exit code, which the next check catches.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        // The last print ends in a newline, which would leave an empty fourth entry;
        // SkipEmptyParts drops it.
        const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first line is the number of array entries. Colours are written as #AARRGGBB with the
        // alpha first: opaque QColor(0, 128, 255) becomes ff, 00, 80, ff, thus #ff0080ff.
        QCOMPARE(lines, (QStringList{QStringLiteral("2"), QStringLiteral("Cold room CR1 #ffff0000 /t/cold.vxl"),
                                     QStringLiteral("Truck TK #ff0080ff /t/truck.vxl")}));

        // Emptied so that the two profiles found afterwards can have come from nowhere but the
        // file.
        Settings().profiles.clear();
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonProfileImportAll")->click();
        QCOMPARE(Settings().profiles.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Settings().profiles.at(i).name, TwoProfiles().at(i).name);
            QCOMPARE(Settings().profiles.at(i).id, TwoProfiles().at(i).id);
            QCOMPARE(Settings().profiles.at(i).color, TwoProfiles().at(i).color);
            QCOMPARE(Settings().profiles.at(i).templateFile, TwoProfiles().at(i).templateFile);
        }
        auto *list = Widget<QListWidget>(&dialog, "m_listWidgetProfiles");
        QCOMPARE(list->count(), 2);
        // After the import the last profile is the selected one: with two entries that is row 1.
        QCOMPARE(list->currentRow(), 1);
    }

    // The exists column tells the last two kinds apart: "empty" and "missing" have the same empty
    // content, but for "missing" no file is written at all.
    void unsuitableProfileFileKeepsTheList_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        // Well-formed JSON, refused for its root: a profiles file has an array there.
        QTest::newRow("object instead of array") << QByteArray(R"({"name":"x","id":"y"})") << true;
        QTest::newRow("truncated") << QByteArray(R"([{"name":"x","id":)") << true;
        QTest::newRow("not JSON") << QByteArray("name;id\nx;y\n") << true;
        QTest::newRow("empty") << QByteArray() << true;
        // Blanks before a value are allowed in JSON, so this is a well-formed empty array of
        // 5,242,882 bytes. The row is about the size and not about the syntax.
        QTest::newRow("huge") << QByteArray(5 * 1024 * 1024, ' ') + "[]" << true;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void unsuitableProfileFileKeepsTheList()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = Path(QStringLiteral("bad-profiles.json"));
        // The rows share one path, so the file of the row before would still be there when
        // "missing" runs.
        QFile::remove(path);
        if (exists)
            WriteFile(path, content);
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonProfileImportAll")->click();
        QCOMPARE(Settings().profiles.size(), 2);
        QCOMPARE(Settings().profiles.at(0).name, QStringLiteral("Cold room"));
        // One message, not one per problem found, and it tells the user that the list was not
        // touched.
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(TestKit::Prompts().Texts().first().contains(QStringLiteral("profiles are kept")));
    }

    // A FIFO, a link to a device or a sparse gigabyte chosen as the profiles or
    // the settings to import is refused at once, and the list and the settings
    // stay as they were.
    void importRefusesWhatIsNoFile_data()
    {
        // Two buttons times three kinds give six rows, so that both imports are held to the same
        // refusal.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("kind");
        for (const char *button : {"m_pushButtonProfileImportAll", "m_pushButtonSettingsImport"})
            for (const char *kind : {"fifo", "link to /dev/zero", "oversized"})
                QTest::addRow("%s: %s", button, kind) << button << kind;
    }
    void importRefusesWhatIsNoFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, kind);
        const QString path = Path(QStringLiteral("chosen.json"));
        QFile::remove(path);
        // Declared outside the call that may fill it, so that a guard lives past the click and
        // until the test ends.
        std::unique_ptr<FifoGuard> fifo;
        // For this kind MakeHostileFile finds a file with a valid empty array at the path; for the
        // other kinds the path is still free after the remove above.
        if (kind == QLatin1String("oversized"))
            WriteFile(path, QByteArray("[]"));
        QVERIFY(TestKit::MakeHostileFile(kind, path, &fifo));
        settingStruct &s = Settings();
        // A marker for the settings button, as the profile count is for the profiles button. Both
        // are checked whichever button was clicked.
        s.HomePath = QStringLiteral("/keep/me");
        CSettings dialog(m_window.get(), &s, nullptr);
        TestKit::Prompts().AnswerFile(path);
        // Opening a FIFO for reading can wait for a writer without end, and /dev/zero has no last
        // byte. The second allowed here therefore separates a refusal from an attempt to read.
        QElapsedTimer timer;
        timer.start();
        Widget<QPushButton>(&dialog, qPrintable(button))->click();
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(s.HomePath, QStringLiteral("/keep/me"));
        QCOMPARE(s.profiles.size(), 2);
        QCOMPARE(s.profiles.at(0).name, QStringLiteral("Cold room"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        // The opening words are checked for the profiles button; for the settings button it is
        // enough here that one message came.
        if (button == QLatin1String("m_pushButtonProfileImportAll"))
            QVERIFY2(TestKit::Prompts().Texts().first().startsWith(QStringLiteral("Cannot read %1: ").arg(path)),
                     qPrintable(TestKit::Prompts().Texts().first()));
        QFile::remove(path);
    }

    // Wrong types inside an array entry do not refuse the file. Of the three entries, 3 and "x"
    // are no objects and are dropped, which leaves one profile; its name 5 becomes an empty string
    // and its colour 7 an invalid QColor.
    void wrongValueTypesGiveEmptyFields()
    {
        const QString path = Path(QStringLiteral("types.json"));
        WriteFile(path, R"([{"name":5,"id":["a"],"color":7,"templateFile":null}, 3, "x"])");
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonProfileImportAll")->click();
        // The record started with two profiles, so a count of one also shows that the import
        // replaced the list and did not add to it.
        QCOMPARE(Settings().profiles.size(), 1);
        QVERIFY(Settings().profiles.at(0).name.isEmpty());
        QVERIFY(!Settings().profiles.at(0).color.isValid());
    }

    void droppedFileBecomesTheTemplate()
    {
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        dialog.show();
        // The dialog must really be on screen: the drop is aimed by position, and the field has to
        // be visible and laid out for that position to mean anything.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A page that is not current is hidden, and isVisible() on the field would be false. The
        // events processed next let the page settle before its geometry is read.
        dialog.findChild<QTabWidget *>(QStringLiteral("m_tabWidgetSettings"))->setCurrentWidget(
            dialog.findChild<QWidget *>(QStringLiteral("m_tabProfiles")));
        QCoreApplication::processEvents();
        auto *field = Widget<QLineEdit>(&dialog, "m_lineEditProfilesTemplateFile");
        const QString file = Path(QStringLiteral("dropped.vxl"));
        // Takes a position in the dialog's coordinates and delivers one drop with a single local
        // file. The mime data and the event live on the stack, which is enough because the dialog
        // handles the event before the call returns.
        auto drop = [&dialog, &file](const QPoint &at) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            // event() is public in QObject but protected in the widget classes, hence the cast
            // below. The call is virtual, so the dialog's own handling still runs.
            QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Delivered as the window system would, past the drag machinery.
            static_cast<QObject *>(&dialog)->event(&event);
        };
        // Elsewhere in the dialog a drop changes nothing.
        drop(QPoint(2, 2));
        // The last profile, Truck, is the one being edited, so it is the one a stray drop would
        // have changed.
        QCOMPARE(Settings().profiles.last().templateFile, QStringLiteral("/t/truck.vxl"));
        QVERIFY(field->isVisible());
        // The centre of the field is mapped from the field's coordinates to the dialog's, which is
        // what the helper expects.
        drop(field->mapTo(&dialog, field->rect().center()));
        QCOMPARE(Settings().profiles.last().templateFile, file);
        QCOMPARE(field->text(), file);
    }

    void profileExportFailureIsSaid()
    {
        // The folders in between do not exist and opening a file does not create them, so the
        // write must fail; the path is checked to be still absent afterwards.
        const QString path = Path(QStringLiteral("no/such/folder/profiles.json"));
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonProfileExportAll")->click();
        QVERIFY(!QFile::exists(path));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(TestKit::Prompts().Texts().first().startsWith(QStringLiteral("The profiles could not be written")));
    }

    // Many profiles make a file larger than the write buffer, written at once:
    // cut short by a full disk, the export is refused and the earlier file stays.
    void profileExportOnAFullDiskKeepsTheEarlierFile()
    {
        const QString path = Path(QStringLiteral("full.json"));
        WriteFile(path, "earlier");
        QList<profileStruct> many;
        // The template paths alone need at least 400 x 35 = 14,000 bytes, well over the 4,096
        // allowed below, so the export cannot fit whatever the rest of an entry takes.
        for (int i = 0; i < 400; ++i)
            many << Profile(QStringLiteral("Profile %1").arg(i), QStringLiteral("P%1").arg(i), QColor(0, 128, 255),
                            QStringLiteral("/templates/cold chain/profile %1.vxl").arg(i));
        Settings().profiles = many;
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        {
            // Lives in its own block so that the limit is gone before the checks run.
            FileSizeLimit full(4096);
            Widget<QPushButton>(&dialog, "m_pushButtonProfileExportAll")->click();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("earlier"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY(TestKit::Prompts().Texts().first().startsWith(QStringLiteral("The profiles could not be written")));
        // The pattern also matches names such as full.json.abc, hidden ones included, so a
        // temporary file left behind by the failed write would show up beside the earlier file.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.json*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("full.json")});
    }

    // The preferences closed while the settings store cannot be written: said,
    // and the stored settings are the earlier ones.
    void preferencesNotStoredAreSaid_data()
    {
        QTest::addColumn<bool>("readOnly");  // else a full disk
        QTest::newRow("read-only settings folder") << true;
        QTest::newRow("full disk") << false;
    }
    void preferencesNotStoredAreSaid()
    {
        QFETCH(bool, readOnly);
        Settings().HomePath = QStringLiteral("/data/earlier");
        // Puts a known good state into the store first. Without it there would be no earlier
        // content to compare with.
        QVERIFY(m_window->m_mainApp->m_file->SaveSettingChecked(&Settings()));
        // Opened just to learn where the store keeps its file, and closed again before that file
        // is read as raw bytes.
        auto store = SettingsStore::Open();
        const QString path = store->fileName();
        store.reset();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray earlier = file.readAll();
        file.close();

        // The menu action runs the preferences dialog; answering it with Accepted makes the action
        // go on to save the record changed below.
        TestKit::Prompts().AnswerDialog([](QDialog *) { return int(QDialog::Accepted); });
        // Makes the new content larger than the limit set for the full disk. If the earlier file
        // has 1,000 bytes, the path alone gets 4,000 letters while the limit is 1,064 bytes, so
        // the write fails partway.
        Settings().HomePath = QStringLiteral("/data/") + QString(4 * earlier.size(), QLatin1Char('n'));
        {
            // One of the two is set, depending on the row. Both end with the block, so the store's
            // file can be read normally afterwards.
            std::unique_ptr<ReadOnlyPath> locked;
            std::unique_ptr<FileSizeLimit> full;
            if (readOnly) {
                locked = std::make_unique<ReadOnlyPath>(QFileInfo(path).absolutePath());
                // Makes sure that the lock is in force. If the folder could still be written, the
                // save would go through and the checks below would test nothing.
                QVERIFY(locked->Holds());
            } else {
                full = std::make_unique<FileSizeLimit>(rlim_t(earlier.size() + 64));
            }
            m_window->on_m_actionPreferences_triggered();
        }
        // Said with the file and the system's reason.
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString said = TestKit::Prompts().Texts().first();
        // Built by joining and not with arg(), so the path goes in unchanged. Requiring the text
        // to be longer than this opening proves that a reason follows, without fixing the system's
        // wording.
        const QString opening = QStringLiteral("The settings could not be saved.\nCannot write the settings to ") + path
                                + QStringLiteral(". ");
        QVERIFY2(said.startsWith(opening) && said.size() > opening.size(), qPrintable(said));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: a failed save may leave neither a shortened file nor a partly
        // changed one.
        QCOMPARE(file.readAll(), earlier);
    }

    // The export adds .json unless the chosen name already ends in it in upper, lower or mixed
    // case. Another extension is kept and extended: mine.txt becomes mine.txt.json.
    void settingsExportName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "mine" << "mine.json";
        QTest::newRow("upper case") << "MINE.JSON" << "MINE.JSON";
        QTest::newRow("mixed case") << "Mine.Json" << "Mine.Json";
        QTest::newRow("other extension") << "mine.txt" << "mine.txt.json";
    }
    void settingsExportName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(Path(chosen));
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsExport")->click();
        QVERIFY(QFile::exists(Path(written)));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{QStringLiteral("Settings exported successfully.")});
        // Where the file system ignores case, mine.json and Mine.Json are the same file; one left
        // behind would make the next row's check pass without an export.
        QFile::remove(Path(written));
    }

    void settingsImportKeepsTheImportedZone()
    {
        // In July Berlin is on summer time. With the clock held there, the GMT value expected
        // below does not depend on the day the test runs.
        Clock::SetNow(QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC));
        settingStruct &s = Settings();
        const QString path = Path(QStringLiteral("tokyo.json"));
        s.timeZone = QStringLiteral("Asia/Tokyo");
        s.startButtonDelay = 7;
        s.mktActivationEvergy = 90.5;
        s.pdfstatus = PdfStatus::LegendTable;
        // The export is taken with the Tokyo values. The record is then set to other ones, so that
        // each value found after the import can be traced to the file.
        QVERIFY(m_window->m_mainApp->m_file->ExportSettingsToJson(&s, path));

        s.timeZone = QStringLiteral("Europe/Berlin");
        s.startButtonDelay = 2;
        s.mktActivationEvergy = 83.1447;
        s.pdfstatus = 0;
        CSettings dialog(m_window.get(), &s, nullptr);
        // The Berlin value, checked with the dialog open and before the import. The import has to
        // replace zone and GMT together, or the two would contradict each other.
        QCOMPARE(s.GMT, 0x18);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("Settings imported successfully.\nPlease, restart the application.")});
        QCOMPARE(s.timeZone, QStringLiteral("Asia/Tokyo"));
        QCOMPARE(s.GMT, 0x90);
        // The widgets must follow the record. If they kept showing the Berlin values, the dialog
        // would display settings that no longer apply. Here the delay of 7 is index 7 of its
        // combo, and the LegendTable status ticks the legend box.
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxTimeZone")->currentText(), QStringLiteral("Asia/Tokyo"));
        QCOMPARE(Widget<QComboBox>(&dialog, "m_comboBoxStartButtonDelay")->currentIndex(), 7);
        QCOMPARE(Widget<QLineEdit>(&dialog, "m_lineEditSettingsMktActivationEnergy")->text(), QStringLiteral("90.5"));
        QVERIFY(Widget<QCheckBox>(&dialog, "m_checkBoxPdfAddLegend")->isChecked());
        QCOMPARE(Widget<QListWidget>(&dialog, "m_listWidgetProfiles")->count(), 2);
        QVERIFY(m_window->plots > 0);
    }

    // The reason column is a piece of text that the failure message must contain, so a file
    // refused for the wrong cause fails the test too.
    void badSettingsFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("storeBlocked");
        QTest::addColumn<QString>("reason");
        QTest::newRow("truncated") << QByteArray(R"({"format":"VexloSettings","settings":{"Settings/HomePath":)")
                                   << false << QStringLiteral("not a settings file");
        QTest::newRow("not JSON") << QByteArray("HomePath=/x") << false << QStringLiteral("not a settings file");
        QTest::newRow("array") << QByteArray("[1,2,3]") << false << QStringLiteral("not a settings file");
        // Blanks and an empty object are well-formed JSON, so what the message has to name is the
        // size.
        QTest::newRow("huge") << QByteArray(5 * 1024 * 1024, ' ') + "{}" << false << QStringLiteral("more than the");
        QTest::newRow("no appVersion") << QByteArray(R"({"settings":{"Settings/HomePath":"/imported"}})") << false
                                       << QStringLiteral("appVersion");
        // A well-formed file that claims more profiles than the 1,000 a load reads back. The
        // message gives the figure without a separator.
        QTest::newRow("1,500 profiles")
            << QByteArray(R"({"settings":{"Settings/appVersion":"1.26.14","Settings/profilesCount":1500}})") << false
            << QStringLiteral("1500 profiles");
        // A good file, but the settings store cannot be written: the import would
        // be lost at the next start.
        QTest::newRow("store cannot be written")
            << QByteArray(R"({"format":"VexloSettings","settings":{"Settings/appVersion":"1.26.14",)"
                          R"("Settings/flagForceModeUA4Dalvier":0,"Settings/HomePath":"/imported"}})")
            << true << QStringLiteral("Cannot write the settings");
    }
    void badSettingsFileChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, storeBlocked);
        QFETCH(QString, reason);
        const QString path = Path(QStringLiteral("bad-settings.json"));
        WriteFile(path, content);
        settingStruct &s = Settings();
        // Differs from the /x and /imported that the files carry, so even a partly applied import
        // would show.
        s.HomePath = QStringLiteral("/keep/me");
        CSettings dialog(m_window.get(), &s, nullptr);
        TestKit::Prompts().AnswerFile(path);
        {
            // Held during the click and released before the checks. It is set up after the dialog
            // is built, so it is the import that meets the blocked folder.
            std::unique_ptr<BlockedFolder> blocked;
            if (storeBlocked) {
                blocked = std::make_unique<BlockedFolder>(
                    QFileInfo(SettingsStore::Open()->fileName()).absolutePath());
                QVERIFY(blocked->Holds());
            }
            Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        }
        // The message says why.
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        // The fixed opening and the row's reason are checked separately, which leaves the wording
        // between them open.
        QVERIFY(TestKit::Prompts().Texts().first().startsWith(QStringLiteral("Settings import failed.\n")));
        QVERIFY(TestKit::Prompts().Texts().first().contains(reason));
        QCOMPARE(s.HomePath, QStringLiteral("/keep/me"));
        QCOMPARE(s.profiles.size(), 2);
    }

    // A file from elsewhere that carries some settings: those are taken, the
    // others keep the values of this computer, and the message names them.
    void settingsImportOfSomeKeysSaysWhatIsKept()
    {
        const QString path = Path(QStringLiteral("some.json"));
        // Two keys are usable, language and modeCelsius. The value "blue" for curveColor is not
        // accepted, and HomePath is absent; both must be named as kept.
        WriteFile(path, R"({"settings":{"Settings/appVersion":"1.26.14","Settings/language":2,"Settings/modeCelsius":false,)"
                        R"("Settings/curveColor":"blue"}})");
        settingStruct &s = Settings();
        s.HomePath = m_dir.path();
        // The opposite of what the file says, so that false afterwards can have come from the
        // import alone.
        s.modeCelsius = true;
        s.curveColor = QColor(1, 2, 3);
        s.modeUAEnable = 0;
        CSettings dialog(m_window.get(), &s, nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString text = TestKit::Prompts().Texts().first();
        QVERIFY2(text.startsWith(QStringLiteral("Settings imported successfully.\nPlease, restart the application.\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("curveColor")) && text.contains(QLatin1String("HomePath")), qPrintable(text));
        QCOMPARE(s.language, 2);
        QCOMPARE(s.modeCelsius, false);
        QCOMPARE(s.HomePath, m_dir.path());
        QCOMPARE(s.curveColor, QColor(1, 2, 3));
        QCOMPARE(s.modeUAEnable, 0);
        QCOMPARE(s.profiles.size(), 2);
        // A fresh record filled from the store stands for the next start. It shows that the import
        // was saved at once and that the kept values were saved with it.
        settingStruct restarted;
        m_window->m_mainApp->m_file->LoadSetting(&restarted);
        QCOMPARE(restarted.HomePath, m_dir.path());
        QCOMPARE(restarted.language, 2);
        QCOMPARE(restarted.modeUAEnable, 0);
        QCOMPARE(restarted.profiles.size(), 2);
    }

    // The names the message gives are the file's, percent signs and figures
    // as they are, and the count of the names not shown keeps its place.
    void settingsImportNamesTheFilesKeysAsTheyAre_data()
    {
        // The message lists at most ten names and counts the rest: twelve keys give ten names "and
        // 2 more", eleven give "and 1 more", and ten give no count at all. A stem with %1 or %2 in
        // it would be altered if the message were filled by one arg() call after another.
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("keys");
        QTest::newRow("plain, twelve") << "cold" << 12;
        QTest::newRow("a %1 in each, twelve") << "cold%1room" << 12;
        QTest::newRow("%2 and %3 in each, eleven") << "x%2y%3" << 11;
        QTest::newRow("a %1 in each, ten") << "cold%1room" << 10;
    }
    void settingsImportNamesTheFilesKeysAsTheyAre()
    {
        QFETCH(QString, stem);
        QFETCH(int, keys);
        // The version and one usable setting let the file be accepted; the foreign keys added
        // below are then left out and not a ground for refusal.
        QByteArray json = R"({"settings":{"Settings/appVersion":"1.26.14","Settings/language":2)";
        QStringList names;
        for (int i = 0; i < keys; ++i) {
            // The two-argument arg() replaces both marks in one pass, so a %1 inside the stem
            // stays: "cold%1room" and 10 give Settings/cold%1room10. Numbers start at 10 to have
            // two digits throughout; a JSON object in Qt is sorted by key, and with 0 to 11 the
            // name ending in 10 would come before the one ending in 2.
            names << QStringLiteral("Settings/%1%2").arg(stem, QString::number(i + 10));
            json += ",\"" + names.last().toUtf8() + "\":1";
        }
        json += "}}";
        const QString path = Path(QStringLiteral("foreign.json"));
        WriteFile(path, json);
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString text = TestKit::Prompts().Texts().first();
        const QString shown = names.mid(0, 10).join(QStringLiteral(", "));
        // Filled in one pass for the same reason: with the count in a second arg(), a %1 inside a
        // shown name would take it.
        const QString said = keys > 10 ? QStringLiteral("%1 and %2 more").arg(shown, QString::number(keys - 10)) : shown;
        QVERIFY2(text.contains(QStringLiteral("Not settings of this program, left out: ") + said + QLatin1Char('.')),
                 qPrintable(text));
    }

    // Settings files of every kind through the dialog's import: each is taken
    // or refused within a moment, with a message, and what the record holds
    // afterwards is what the store gives back at the next start.
    void settingsImportCases_data()
    {
        // The kind decides how the test builds the file. "export" uses the exporter, "profiles"
        // adds a thousand names to the given settings, and "file ..." makes the chosen path itself
        // something other than a readable settings file. With a null kind the settings text is
        // used as it is; the remaining kinds have empty settings and describe a template button's
        // picture.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("taken");
        const QByteArray version = "\"Settings/appVersion\":\"1.26.14\"";
        QTest::newRow("full export of another machine") << QStringLiteral("export") << QByteArray() << true;
        QTest::newRow("another language and unit")
            << QString() << version + ",\"Settings/language\":4,\"Settings/modeCelsius\":false" << true;
        QTest::newRow("missing keys") << QString() << version + ",\"Settings/language\":2" << true;
        // One usable setting beside the version. The rows built on it put something odd next to a
        // good key and expect the file to be taken all the same.
        const QByteArray usable = version + ",\"Settings/language\":2";
        QTest::newRow("extra keys") << QString() << usable + ",\"Settings/whatever\":1,\"Else/HomePath\":\"/\"" << true;
        QTest::newRow("wrong types")
            << QString() << usable + ",\"Settings/HomePath\":5.5e3,\"Settings/GMT\":\"x\",\"Settings/curveColor\":[1]" << true;
        // An array of 300,001 zeros, some 600 KB, where the setting expects something else. The
        // value is passed over, and doing so must not take noticeable time.
        QByteArray huge = usable + ",\"Settings/prodPath\":[";
        for (int i = 0; i < 300000; ++i)
            huge += "0,";
        huge += "0]";
        QTest::newRow("huge array") << QString() << huge << true;
        // A thousand nested arrays inside the two outer objects make 1,002 levels, which must
        // neither exhaust the stack nor refuse the file.
        QTest::newRow("deep nesting")
            << QString() << usable + ",\"Settings/prodPath\":" + QByteArray(1000, '[') + QByteArray(1000, ']') << true;
        // A version alone is not enough: with one unknown key and one of the wrong type nothing is
        // left to import, so the file is refused.
        QTest::newRow("nothing usable") << QString() << version + ",\"Settings/whatever\":1,\"Settings/GMT\":[]" << false;
        QTest::newRow("no appVersion") << QString() << QByteArray("\"Settings/language\":2") << false;
        QTest::newRow("1,000 profiles") << QStringLiteral("profiles") << version + ",\"Settings/profilesCount\":1000" << true;
        QTest::newRow("1,500 profiles") << QString() << version + ",\"Settings/profilesCount\":1500" << false;
        QTest::newRow("400,000 profiles") << QString() << version + ",\"Settings/profilesCount\":400000" << false;
        // The settings file itself is good, so the import succeeds; it is the picture it names
        // that cannot be read like a file.
        for (const char *kind : {"fifo", "character device", "link to /dev/zero"})
            QTest::addRow("picture: %s", kind) << QString::fromLatin1(kind) << QByteArray() << true;
        QTest::newRow("picture: missing file") << QStringLiteral("missing") << QByteArray() << true;
        for (const char *kind : {"fifo", "character device", "link to /dev/zero", "oversized"})
            QTest::addRow("chosen file: %s", kind) << QStringLiteral("file ") + QLatin1String(kind) << QByteArray() << false;
    }
    void settingsImportCases()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, settings);
        QFETCH(bool, taken);
        const QString path = Path(QStringLiteral("case.json"));
        const QString picture = Path(QStringLiteral("picture.png"));
        // A FIFO left by an earlier row would make WriteFile wait for a reader, so both paths are
        // freed first.
        QFile::remove(path);
        QFile::remove(picture);
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("export")) {
            // A record with its fields filled in stands for the other machine. The home folder is
            // set to the one this record has, because the check further down expects it unchanged
            // in every row.
            settingStruct other = SettingsFixture::Filled();
            other.HomePath = m_dir.path();
            other.modeUAEnable = 0;
            other.timeZone = QStringLiteral("Asia/Tokyo");
            other.GMT = 0x90;
            QVERIFY(CFile(nullptr).ExportSettingsToJson(&other, path));
        } else if (kind.startsWith(QLatin1String("file "))) {
            if (kind == QLatin1String("file oversized"))
                WriteFile(path, "{}");
            // Cuts off the five characters of "file ", so that "file fifo" asks for a "fifo".
            QVERIFY(TestKit::MakeHostileFile(kind.mid(5), path, &fifo));
        } else {
            // The count of 1,000 is already in the row's settings; the names P0 to P999 go with
            // it.
            if (kind == QLatin1String("profiles"))
                for (int i = 0; i < 1000; ++i)
                    settings += ",\"Settings/profileName" + QByteArray::number(i) + "\":\"P" + QByteArray::number(i) + "\"";
            if (settings.isEmpty()) {
                // A picture named by the file: the window shows the button at once.
                settings = "\"Settings/appVersion\":\"1.26.14\",\"Settings/modeTemplateEnable\":1,"
                           "\"Settings/templateButtonEnable0\":1,\"Settings/templateButtonPict0\":\""
                           + picture.toUtf8() + "\"";
                // For "missing" the settings name a picture that does not exist.
                if (kind != QLatin1String("missing"))
                    QVERIFY(TestKit::MakeHostileFile(kind, picture, &fifo));
            }
            WriteFile(path, "{\"settings\":{" + settings + "}}");
        }
        settingStruct &s = Settings();
        s.HomePath = m_dir.path();
        s.language = 3;
        // Store and record agree before the import. The comparison after the simulated restart
        // depends on it when the import is refused and nothing new is stored.
        QVERIFY(m_window->m_mainApp->m_file->SaveSettingChecked(&s));
        const settingStruct before = s;
        CSettings dialog(m_window.get(), &s, nullptr);
        TestKit::Prompts().AnswerFile(path);
        QElapsedTimer timer;
        timer.start();
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        // Inside the timed stretch, because a picture that is a FIFO or an endless device could
        // hold up the refresh of the buttons and not the import itself.
        m_window->UpdateTemplateButton(-1);
        const qint64 stall = timer.elapsed();
        QVERIFY2(stall < 2000 * TestKit::kSlowdown, qPrintable(QString::number(stall)));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        const QString said = TestKit::Prompts().Texts().first();
        QVERIFY2(said.startsWith(taken ? QStringLiteral("Settings imported successfully.")
                                       : QStringLiteral("Settings import failed.\n")),
                 qPrintable(said));
        // A refused file may not change a single field, so the whole record is compared with the
        // copy taken before the click.
        if (!taken)
            QCOMPARE(SettingsFixture::Differences(before, s), QStringList{});
        // The home folder is never lost to a file that does not carry one.
        QCOMPARE(s.HomePath, m_dir.path());
        // Holds for taken and refused files alike: what the dialog left in memory is what a load
        // gives back. On a difference the field list is printed.
        settingStruct restarted;
        m_window->m_mainApp->m_file->LoadSetting(&restarted);
        QVERIFY2(SettingsFixture::Differences(s, restarted).isEmpty(),
                 qPrintable(SettingsFixture::Differences(s, restarted).join(QLatin1Char('\n'))));
        // A line for the log, with language and profile count as read back from the store and the
        // time the click and refresh took.
        qInfo().noquote() << QStringLiteral("%1 | %2 | language %3, %4 profiles | %5 ms")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), QString(said).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                                 .arg(restarted.language)
                                 .arg(restarted.profiles.size())
                                 .arg(stall);
        // init() does not reset the template buttons, so the picture path would otherwise stay in
        // the shared record for the tests that follow.
        s.templateButtons[0] = templateButtonStruct();
        s.modeTemplateEnable = 0;
        QFile::remove(picture);
    }

    // A profiles file holds the list the settings keep: up to the most a load
    // reads back, and no more than the settings file can hold. A longer one
    // is refused at once and the list stays.
    void profileImportHoldsTheCap_data()
    {
        // Two limits are tried from both sides: the number of profiles, where 1,000 passes and
        // 1,001 does not, and the size of the resulting settings.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("fileName");
        const QString plain = QStringLiteral("many.json");
        QTest::newRow("1,000 profiles") << 1000 << 8 << true << QString() << plain;
        QTest::newRow("1,001 profiles") << 1001 << 8 << false << QStringLiteral("at most 1000") << plain;
        // A name length of 0 makes each entry "{}". The file has about 1.2 MB, so it is the count
        // that must refuse it.
        QTest::newRow("400,000 empty profiles") << 400000 << 0 << false << QStringLiteral("at most 1000") << plain;
        QTest::newRow("50,000 named profiles") << 50000 << 60 << false << QStringLiteral("at most 1000") << plain;
        // The count is within the limit, but 1,000 paths of 4,150 letters are over 4 MB of text,
        // so the refusal has to speak of KB.
        QTest::newRow("1,000 profiles past the settings file") << 1000 << 4150 << false << QStringLiteral("KB") << plain;
        // A file name as a web address escapes it ("%2F" for "/") keeps its
        // percent signs in the message, and the figures their places.
        QTest::newRow("1,001 profiles, escaped name") << 1001 << 8 << false << QStringLiteral("1001 profiles")
                                                      << QStringLiteral("cold%2Froom%1.json");
        QTest::newRow("past the settings file, escaped name")
            << 1000 << 4150 << false << QStringLiteral("KB of settings") << QStringLiteral("cold%2Froom%1.json");
    }
    void profileImportHoldsTheCap()
    {
        QFETCH(int, count);
        QFETCH(int, nameLength);
        QFETCH(bool, taken);
        QFETCH(QString, reason);
        QFETCH(QString, fileName);
        QByteArray json = "[";
        const QByteArray name(nameLength, 'n');
        // Joined by hand as text. The running number after the name keeps entries of the same
        // length apart.
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                json += ',';
            // Text longer than a name is shown goes into the template file's path.
            if (nameLength > LongestShownName)
                json += "{\"name\":\"n" + QByteArray::number(i) + "\",\"templateFile\":\"" + name + "\"}";
            else
                json += nameLength == 0 ? QByteArray("{}") : "{\"name\":\"" + name + QByteArray::number(i) + "\"}";
        }
        json += "]";
        const QString path = Path(fileName);
        WriteFile(path, json);
        CSettings dialog(m_window.get(), &Settings(), nullptr);
        TestKit::Prompts().AnswerFile(path);
        QElapsedTimer timer;
        timer.start();
        Widget<QPushButton>(&dialog, "m_pushButtonProfileImportAll")->click();
        const qint64 stall = timer.elapsed();
        QVERIFY2(stall < 5000 * TestKit::kSlowdown, qPrintable(QString::number(stall)));
        auto *list = Widget<QListWidget>(&dialog, "m_listWidgetProfiles");
        qInfo().noquote() << QStringLiteral("%1 | %2 | %3 profiles | %4 ms")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()),
                                      TestKit::Prompts().Texts().join(QLatin1Char(' ')))
                                 .arg(Settings().profiles.size())
                                 .arg(stall);
        if (taken) {
            // A list at the limit is taken whole and in silence, and the list widget shows as many
            // rows as the record has profiles.
            QCOMPARE(Settings().profiles.size(), count);
            QCOMPARE(list->count(), count);
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            // The list is what the settings keep: a save and a restart give it back.
            QVERIFY(m_window->m_mainApp->m_file->SaveSettingChecked(&Settings()));
            settingStruct restarted;
            m_window->m_mainApp->m_file->LoadSetting(&restarted);
            QCOMPARE(restarted.profiles.size(), count);
            // The list is full: no profile is added that a restart would lose.
            if (count == SettingsStore::MostProfiles) {
                // The add button must be disabled when the list is full. click() does nothing on a
                // disabled button, so the slot is also invoked directly to show that it keeps the
                // limit by itself.
                auto *add = Widget<QPushButton>(&dialog, "m_pushButtonProfilesAdd");
                QVERIFY(!add->isEnabled());
                add->click();
                QMetaObject::invokeMethod(&dialog, "on_m_pushButtonProfilesAdd_clicked", Qt::DirectConnection);
                QCOMPARE(Settings().profiles.size(), count);
                QCOMPARE(list->count(), count);
            }
            // What follows applies to refused files.
            return;
        }
        QCOMPARE(Settings().profiles.size(), 2);
        QCOMPARE(Settings().profiles.at(0).name, QStringLiteral("Cold room"));
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QVERIFY2(TestKit::Prompts().Texts().first().contains(reason), qPrintable(TestKit::Prompts().Texts().first()));
        QVERIFY(TestKit::Prompts().Texts().first().contains(QLatin1String("profiles are kept")));
        const QString said = TestKit::Prompts().Texts().first();
        // The path must appear as the user knows it, percent signs included. A remaining %3 would
        // mean that a mark in the file name had taken a value meant for another place.
        QVERIFY2(said.contains(QDir::toNativeSeparators(path)) && !said.contains(QLatin1String("%3")), qPrintable(said));
    }

    // A profile's identifier goes into the 8-byte field of a q4LcdMu header:
    // seven bytes of UTF-8 and a zero. Whichever way it comes in (typed, a
    // profiles file, a settings file), the profile keeps the identifier the
    // logger will hold, and the logger given the profile shows it again.
    void profileKeepsTheIdentifierTheLoggerHolds_data()
    {
        // The kept text is the longest start of whole characters that fits into seven bytes.
        // "abcde" and a two-byte letter make exactly 7, so the letter stays and the x goes;
        // "abcdef" and the same letter would make 8, so the letter is dropped whole and not cut in
        // half. Likewise 4 + 4 = 8 leaves "abcd".
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString eAcute = QString::fromUtf8("\xc3\xa9");
        for (const char *way : {"typed", "profiles file", "settings file"}) {
            QTest::addRow("%s, nine letters", way) << way << "COLDROOM9" << "COLDROO";
            QTest::addRow("%s, seven letters", way) << way << "COLDRM7" << "COLDRM7";
            QTest::addRow("%s, two-byte letter at the edge", way)
                << way << QStringLiteral("abcde") + eAcute + QStringLiteral("x") << QStringLiteral("abcde") + eAcute;
            QTest::addRow("%s, two-byte letter past the edge", way)
                << way << QStringLiteral("abcdef") + eAcute << "abcdef";
            QTest::addRow("%s, four-byte letter past the edge", way)
                << way << QStringLiteral("abcd") + QString::fromUtf8("\xf0\x9f\x98\x80") << "abcd";
        }
        // The logger's field ends at its first zero byte: what a file brings
        // after a zero never reaches the logger.
        for (const char *way : {"profiles file", "settings file"})
            QTest::addRow("%s, a zero inside", way) << way << QStringLiteral("CO") + QChar(0) + QStringLiteral("LD")
                                                    << "CO";
    }
    void profileKeepsTheIdentifierTheLoggerHolds()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        settingStruct &s = Settings();
        CMainApp *app = m_window->m_mainApp;
        const std::shared_ptr<Cq4LcdMu> driver = AppendQ4LcdMu();

        if (way == QLatin1String("typed")) {
            // The profile has no template file in the other two ways either, so giving it to the
            // logger further down is about the identifier alone.
            s.profiles[0].templateFile.clear();
            CSettings dialog(m_window.get(), &s, nullptr);
            Widget<QListWidget>(&dialog, "m_listWidgetProfiles")->setCurrentRow(0);
            auto *field = Widget<QLineEdit>(&dialog, "m_lineEditProfilesID");
            // setText() does not emit editingFinished(), which a user's Enter or leaving the field
            // would, so the signal is sent by hand.
            field->setText(typed);
            emit field->editingFinished();
            // The field shows the shortened identifier at once, so the user sees what the logger
            // will hold.
            QCOMPARE(field->text(), kept);
        } else if (way == QLatin1String("profiles file")) {
            QJsonArray array;
            array.append(CSettings::Profile2Json(Profile(QStringLiteral("Cold"), typed, Qt::blue, QString())));
            const QString path = Path(QStringLiteral("long-id.json"));
            WriteFile(path, QJsonDocument(array).toJson());
            CSettings dialog(m_window.get(), &s, nullptr);
            TestKit::Prompts().AnswerFile(path);
            Widget<QPushButton>(&dialog, "m_pushButtonProfileImportAll")->click();
            QCOMPARE(Widget<QLineEdit>(&dialog, "m_lineEditProfilesID")->text(), kept);
        } else {
            // A copy is altered and exported. The live record keeps its two profiles until the
            // import replaces them.
            settingStruct exported = s;
            exported.profiles = {Profile(QStringLiteral("Cold"), typed, Qt::blue, QString())};
            const QString path = Path(QStringLiteral("long-id-settings.json"));
            QVERIFY(app->m_file->ExportSettingsToJson(&exported, path));
            CSettings dialog(m_window.get(), &s, nullptr);
            TestKit::Prompts().AnswerFile(path);
            Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
            QCOMPARE(Widget<QLineEdit>(&dialog, "m_lineEditProfilesID")->text(), kept);
        }
        QCOMPARE(s.profiles.at(0).id, kept);

        // The main window gives the profile to the logger and, reading the
        // logger's header, shows the same profile again.
        TestKit::Prompts().Clear();
        m_window->UpdateProfiles();
        // Entry 0 of the combo stands for no profile, so entry 1 is the profile at index 0 of the
        // record.
        m_window->on_m_comboBoxConfProfile_currentIndexChanged(1);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(driver->ProfileId(), kept);
        m_window->UpdateProfiles();
        // The refresh finds the profile by the identifier read from the logger. Had the record
        // kept the longer text, the two would differ and the entry would not be found.
        QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("m_comboBoxConfProfile"))->currentIndex(), 1);
        // The logger was added for this test; left in the shared window, it would be the current
        // one in the next.
        app->m_loggers.clear();
        app->m_currentLogger = -1;
    }

    // A profile's name is shown in the list of the preferences and in the
    // main window's profile combo: a name of a megabyte, typed or brought by a
    // profiles or settings file, is kept to the longest name shown, and stays
    // so after a restart.
    void profileNameIsKeptToTheLongestShown_data()
    {
        QTest::addColumn<QString>("way");
        for (const char *way : {"typed", "profiles file", "settings file"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void profileNameIsKeptToTheLongestShown()
    {
        QFETCH(QString, way);
        settingStruct &s = Settings();
        CMainApp *app = m_window->m_mainApp;
        // A million letters, against which the kept name is the first LongestShownName of them.
        // With one letter repeated, only the length can differ.
        const QString huge(1000000, QLatin1Char('n'));
        const QString kept(LongestShownName, QLatin1Char('n'));
        CSettings dialog(m_window.get(), &s, nullptr);
        if (way == QLatin1String("typed")) {
            Widget<QListWidget>(&dialog, "m_listWidgetProfiles")->setCurrentRow(0);
            auto *field = Widget<QLineEdit>(&dialog, "m_lineEditProfilesName");
            field->setText(huge);
            emit field->editingFinished();
        } else {
            // One exported copy serves both files: the profiles file takes its first profile, the
            // settings file the whole record.
            settingStruct exported = s;
            exported.profiles = {Profile(huge, QStringLiteral("C1"), Qt::blue, QString())};
            const QString path = Path(QStringLiteral("long-name.json"));
            if (way == QLatin1String("profiles file")) {
                QJsonArray array;
                array.append(CSettings::Profile2Json(exported.profiles.first()));
                WriteFile(path, QJsonDocument(array).toJson());
            } else {
                QVERIFY(app->m_file->ExportSettingsToJson(&exported, path));
            }
            TestKit::Prompts().AnswerFile(path);
            Widget<QPushButton>(&dialog, way == QLatin1String("profiles file") ? "m_pushButtonProfileImportAll"
                                                                               : "m_pushButtonSettingsImport")
                ->click();
        }
        QCOMPARE(s.profiles.at(0).name, kept);
        QCOMPARE(Widget<QListWidget>(&dialog, "m_listWidgetProfiles")->item(0)->text(), kept);
        // Saved and loaded again, to show that the store holds the shortened name as well.
        QVERIFY(app->m_file->SaveSettingChecked(&s));
        settingStruct restarted;
        app->m_file->LoadSetting(&restarted);
        QCOMPARE(restarted.profiles.at(0).name, kept);
        m_window->UpdateProfiles();
        // Entry 1, because entry 0 is the one for no profile.
        QCOMPARE(m_window->findChild<QComboBox *>(QStringLiteral("m_comboBoxConfProfile"))->itemText(1), kept);
    }

    // A logger whose field holds no identifier carries no profile: a profile
    // left without an identifier (added, none typed) is not shown as its own.
    void aLoggerWithoutIdentifierShowsNone()
    {
        settingStruct &s = Settings();
        // Put in front, so that it is the first candidate in a search by identifier. Its empty
        // identifier equals the empty one of the logger, and a plain comparison would pick it.
        s.profiles.prepend(Profile(QStringLiteral("New Profile"), QString(), Qt::white, QString()));
        // Cold room has moved to index 1 by the prepend; it is the profile given to the logger
        // below.
        s.profiles[1].templateFile.clear();
        CMainApp *app = m_window->m_mainApp;
        const std::shared_ptr<Cq4LcdMu> driver = AppendQ4LcdMu();
        QCOMPARE(driver->ProfileId(), QString());
        m_window->UpdateProfiles();
        auto *combo = m_window->findChild<QComboBox *>(QStringLiteral("m_comboBoxConfProfile"));
        QCOMPARE(combo->currentText(), QStringLiteral("None"));
        // Given a profile, it shows that one.
        m_window->on_m_comboBoxConfProfile_currentIndexChanged(2);
        // Entry 2 was chosen: 0 is None, 1 is New Profile and 2 is Cold room. The refresh then has
        // to find it again by its identifier.
        m_window->UpdateProfiles();
        QCOMPARE(combo->currentText(), QStringLiteral("Cold room"));
        app->m_loggers.clear();
        app->m_currentLogger = -1;
    }

    void settingsImportIsForAdministrators()
    {
        settingStruct &s = Settings();
        const QString path = Path(QStringLiteral("ua-off.json"));
        // The file is written with user administration off and the record is then switched on. An
        // import that went through would turn it off, which is what the check looks for.
        s.modeUAEnable = 0;
        QVERIFY(m_window->m_mainApp->m_file->ExportSettingsToJson(&s, path));
        s.modeUAEnable = 1;
        // User administration on, nobody with the administrator right logged in.
        m_window->m_mainApp->m_userAdmin->m_enabled = true;
        CSettings dialog(m_window.get(), &s, nullptr);
        TestKit::Prompts().AnswerFile(path);
        Widget<QPushButton>(&dialog, "m_pushButtonSettingsImport")->click();
        QCOMPARE(s.modeUAEnable, 1);
        // No file prompt was opened: the right is checked before a file is asked for, so the
        // queued answer is not used.
        QCOMPARE(TestKit::Prompts().Texts("open"), QStringList());
        QCOMPARE(TestKit::Prompts().Texts(),
                 QStringList{QStringLiteral("Only an administrator can import settings while user administration is on.")});
        // init() does not set this field, so it is put back here for the tests that follow;
        // m_enabled is reset by cleanup().
        s.modeUAEnable = 0;
    }
};

VEXLO_TEST_MAIN(TestPrefsExchange)
#include "tst_prefsexchange.moc"
