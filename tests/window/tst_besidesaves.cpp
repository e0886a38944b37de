// A data file saved to a folder that does not answer: File > Save, Save As and
// automatic saving write it beside the window, whose event loop keeps turning
// while the disk holds the write; the file, the status bar and the audit trail
// then show what they show when the disk answers at once. A second save asked
// meanwhile is refused with its reason, and closing the program finishes the
// save first. A disk that refuses the write is said as when it refuses at
// once; the records a save writes from are not closed, nor given a graph
// text, nor read again from their files, while it is held.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/failat.h"
#include "kit/heldwrite.h"
#include "kit/slowdown.h"
#include "kit/stallwatch.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdimage.h"
#include "platform/besidework.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>

using namespace WindowFixture;
using namespace UaWindow;
using HeldWrite::kHeldMs;
using HeldWrite::Releaser;

namespace {

const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestBesideSaves : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    QStringList SaveLines() const { return Audit().filter(QStringLiteral("Save file")); }
    QString Out() const { return App()->m_settings.HomePath; }
    QString Status() const { return m_window->statusBar()->currentMessage(); }
    QString Failure() const { return m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text(); }

    // korvo logged in, a q4Lcd document open and current; its data file as
    // the driver writes it when the disk answers at once.
    QByteArray OpenDocument()
    {
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        TestKit::Prompts().Clear();
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({2000, 2010, 2020, 2030}));
        const QString document = TestKit::Home() + QStringLiteral("/doc.vxl");
        if (!driver.SaveLoggerFile(document))
            return {};
        m_window->LoadFile({document});
        m_window->UpdateControls();
        App()->m_selectedLoggers = {0};
        if (App()->m_loggers.size() != 1)
            return {};
        // The file a save at once writes, from the record as it is.
        const QString direct = TestKit::Home() + QStringLiteral("/direct.vxl");
        if (!App()->m_loggers.first().m_driver->SaveLoggerFile(direct))
            return {};
        return ReadBytes(direct);
    }
    // Saves the document by way; the path it writes to (automatic saving
    // names it in its trail line).
    QString Save(const QString &way)
    {
        if (way == QLatin1String("File > Save")) {
            m_window->ui->m_actionSave->trigger();
            return Out() + QStringLiteral("/AB123456_0001.vxl");
        }
        if (way == QLatin1String("Save As")) {
            const QString chosen = Out() + QStringLiteral("/chosen.vxl");
            TestKit::Prompts().AnswerFile(chosen);
            m_window->ui->m_actionSave_As->trigger();
            return chosen;
        }
        App()->m_settings.automtion = Automation::SaveData;
        App()->SaveFileAutomation();
        return QString();
    }
    // What the status bar says of a file saved by way.
    static QString SavedText(const QString &way, const QString &path)
    {
        return way == QLatin1String("automatic saving") ? QStringLiteral("Files have successfully been saved:") + path
                                                        : QStringLiteral("Saved:") + path;
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        BesideWork::WaitForEachRun(false);
    }
    void cleanupTestCase() { BesideWork::WaitForEachRun(true); }
    void init()
    {
        Clock::SetNow(now);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        App()->m_settings.HomePath = TestKit::Home() + QStringLiteral("/out");
        QDir(App()->m_settings.HomePath).removeRecursively();
        QDir().mkpath(App()->m_settings.HomePath);
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
    }
    void cleanup()
    {
        FailAt::Disarm();
        m_window.reset();
        TestKit::Prompts().Clear();
    }

    // The window answers while the disk holds the write, says nothing of the
    // file before it is written, and then says it saved, with its trail line;
    // the file holds what a save at once writes.
    void theWindowAnswersWhileTheDiskHoldsTheWrite_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File > Save") << "File > Save";
        QTest::newRow("Save As") << "Save As";
        QTest::newRow("automatic saving") << "automatic saving";
    }
    void theWindowAnswersWhileTheDiskHoldsTheWrite()
    {
        QFETCH(QString, way);
        const QByteArray direct = OpenDocument();
        QVERIFY(!direct.isEmpty());
        const int linesBefore = int(SaveLines().size());
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        StallWatch watch;
        QString path;
        bool saidEarly = false;
        // The longest the event loop stood still from its first turn while
        // the disk held the write until the write was let go.
        bool holdSeen = false;
        double whileHeld = -1;
        double longest = 0;
        const bool ended = watch.Watch([&]() { path = Save(way); },
                                       [&]() {
                                           if (!holdSeen && fault.Holding() > 0) {
                                               holdSeen = true;
                                               watch.Restart();
                                           }
                                           if (holdSeen && whileHeld < 0 && releaser.Released())
                                               whileHeld = watch.LongestMs();
                                           if (fault.Holding() > 0 && Status().startsWith(SavedText(way, QString())))
                                               saidEarly = true;
                                           return releaser.Released() && !m_window->m_saves->Busy();
                                       },
                                       50, 20000, &longest);
        QVERIFY(ended);
        QVERIFY(releaser.HeldSeen());
        QVERIFY2(holdSeen, qPrintable(QStringLiteral("the window's event loop did not turn while the disk held the "
                                                     "write (it stood still %1 ms)")
                                          .arg(longest)));
        QVERIFY2(whileHeld >= 0 && whileHeld < kHeldMs / 4 * TestKit::kSlowdown,
                 qPrintable(QStringLiteral("the window stood still %1 ms while the disk held the write").arg(whileHeld)));
        QVERIFY(!saidEarly);
        if (path.isEmpty() && !SaveLines().mid(linesBefore).isEmpty())
            path = SaveLines().mid(linesBefore).constFirst().mid(int(qstrlen("Save file: ")));
        QVERIFY(path.startsWith(Out() + QLatin1Char('/')));
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QCOMPARE(ReadBytes(path), direct);
        QCOMPARE(Status(), SavedText(way, path));
        QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file: ") + path});
        // Nothing but the file is left in the folder.
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        if (way == QLatin1String("Save As"))
            QCOMPARE(App()->m_loggers.first().loggerPath, path);
    }

    // Asked while the first save is held: a second save is refused with its
    // reason, and closing the program waits for the first one, which is
    // written whole and audited.
    void whatComesWhileTheDiskHoldsTheWrite_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("File > Save again") << "save";
        QTest::newRow("the program closed") << "close";
    }
    void whatComesWhileTheDiskHoldsTheWrite()
    {
        QFETCH(QString, meanwhile);
        const QByteArray direct = OpenDocument();
        QVERIFY(!direct.isEmpty());
        const int linesBefore = int(SaveLines().size());
        const QString path = Out() + QStringLiteral("/AB123456_0001.vxl");
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        QTimer::singleShot(0, m_window->ui->m_actionSave, &QAction::trigger);
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");
        if (meanwhile == QLatin1String("save")) {
            m_window->ui->m_actionSave->trigger();
            QCOMPARE(Failure(), QStringLiteral("Please wait: Save is not finished yet."));
            QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
            QCOMPARE(Status(), QStringLiteral("Saved:") + path);
            QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file: ") + path});
        } else {
            m_window.reset();
            QVERIFY(releaser.Released());
            m_window = MakeWindow();
            QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file: ") + path});
        }
        QCOMPARE(ReadBytes(path), direct);
    }

    // The write beside the window refused by the disk: the reason is said,
    // nothing says the file saved, the trail has the failed line alone, and
    // the earlier file of that name stays whole with nothing left beside it.
    void theDiskRefusesTheWriteBeside_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("error");
        for (const char *way : {"File > Save", "Save As", "automatic saving"})
            for (const char *error : {"EIO", "ENOSPC"})
                QTest::addRow("%s, %s", way, error) << way << error;
    }
    void theDiskRefusesTheWriteBeside()
    {
        QFETCH(QString, way);
        QFETCH(QString, error);
        const QByteArray earlier = OpenDocument();
        QVERIFY(!earlier.isEmpty());
        const QString path = way == QLatin1String("Save As") ? Out() + QStringLiteral("/chosen.vxl")
                                                             : Out() + QStringLiteral("/AB123456_0001.vxl");
        QVERIFY(WriteBytes(path, earlier));
        // The record now holds more than the earlier file.
        App()->m_loggers.first().m_driver->SetGraphText(QStringLiteral("later"));
        const int linesBefore = int(SaveLines().size());
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), error);
        QVERIFY(fault.Armed());
        QTimer::singleShot(0, m_window.get(), [this, way]() { Save(way); });
        QTRY_VERIFY_WITH_TIMEOUT(fault.Failed() > 0 && !m_window->m_saves->Busy(), 10000);
        QCoreApplication::processEvents();

        QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file failed: ") + path});
        QVERIFY2(!Status().startsWith(SavedText(way, QString())), qPrintable(Status()));
        const QString reason = QStringLiteral("Cannot write ") + path + QStringLiteral(": ");
        if (way == QLatin1String("automatic saving")) {
            QVERIFY2(Failure().contains(reason), qPrintable(Failure()));
            QVERIFY2(TestKit::Prompts().Texts().isEmpty(),
                     qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QVERIFY2(TestKit::Prompts().Texts().constFirst().startsWith(path + QStringLiteral(" was not written: ")
                                                                         + reason),
                     qPrintable(TestKit::Prompts().Texts().constFirst()));
        }
        QCOMPARE(ReadBytes(path), earlier);
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        if (way == QLatin1String("Save As"))
            QCOMPARE(App()->m_loggers.first().loggerPath, TestKit::Home() + QStringLiteral("/doc.vxl"));
    }

    // A graph text given while Save As is held: the document's file once the
    // save is over holds what its record holds, and the file it was saved
    // from stays as it was.
    void aGraphTextWhileSaveAsIsHeld()
    {
        QVERIFY(!OpenDocument().isEmpty());
        const QString document = TestKit::Home() + QStringLiteral("/doc.vxl");
        const QByteArray before = ReadBytes(document);
        const int linesBefore = int(SaveLines().size());
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        QString chosen;
        QTimer::singleShot(0, m_window.get(), [this, &chosen]() { chosen = Save(QStringLiteral("Save As")); });
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");

        m_window->AddEditText2Graph();
        m_window->ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("Batch 7 ok"));
        m_window->on_m_pushButtonAddEditText2Graph_clicked();
        const QString failure = Failure();
        QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
        // Given to the document once the save is over, or refused with its reason.
        if (App()->m_loggers.first().m_driver->GraphText().isEmpty())
            QCOMPARE(failure, QStringLiteral("Please wait: Save is not finished yet."));

        QCOMPARE(App()->m_loggers.first().loggerPath, chosen);
        QCOMPARE(ReadBytes(document), before);
        QByteArray held;
        QVERIFY(App()->m_loggers.first().m_driver->DataFileBytes(&held));
        QCOMPARE(ReadBytes(chosen), held);
        QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file: ") + chosen});
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
    }

    // The Reassessment switch, which reads each document again from its file,
    // used while Save As is held: once the save is over the document lies in
    // the file it was saved to and holds what that file holds, what the record
    // held and the file it was opened from had not (a graph text) among it.
    // The switch is refused with its reason meanwhile, or reads the new file.
    void aDocumentReadAgainWhileSaveAsIsHeld_data()
    {
        QTest::addColumn<bool>("switchedOn");  // before the save
        QTest::newRow("Reassessment switched on") << false;
        QTest::newRow("Reassessment switched off") << true;
    }
    void aDocumentReadAgainWhileSaveAsIsHeld()
    {
        QFETCH(bool, switchedOn);
        QVERIFY(!OpenDocument().isEmpty());
        QAction *reassessment = m_window->ui->m_actionReassessment;
        QVERIFY(reassessment->isEnabled());
        if (switchedOn) {
            reassessment->trigger();
            QVERIFY(reassessment->isChecked());
        }
        // The record holds more than the file it was opened from.
        App()->m_loggers.first().m_driver->SetGraphText(QStringLiteral("later"));
        const QString document = TestKit::Home() + QStringLiteral("/doc.vxl");
        const QByteArray before = ReadBytes(document);
        const int linesBefore = int(SaveLines().size());
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        QString chosen;
        QTimer::singleShot(0, m_window.get(), [this, &chosen]() { chosen = Save(QStringLiteral("Save As")); });
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");

        reassessment->trigger();
        const QString failure = Failure();
        const bool switched = reassessment->isChecked() != switchedOn;
        QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
        if (!switched)
            QCOMPARE(failure, QStringLiteral("Please wait: Save is not finished yet."));

        const loggerStruct &logger = App()->m_loggers.first();
        QCOMPARE(logger.loggerPath, chosen);
        QCOMPARE(logger.m_driver->GraphText(), QStringLiteral("later"));
        QCOMPARE(ReadBytes(document), before);
        QCOMPARE(SaveLines().mid(linesBefore), QStringList{QStringLiteral("Save file: ") + chosen});
        // Read again now, the document comes from the file it lies in.
        reassessment->trigger();
        QCOMPARE(App()->m_loggers.first().m_driver->GraphText(), QStringLiteral("later"));
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
    }

    // The logger closed, or the program, while its automatic save holds its
    // data file: every file the settings ask for is written, each with its
    // trail line, as a save the disk answers at once writes them.
    void closedWhileTheAutomaticSaveIsHeld_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close") << "m_actionCloseCurrentFile";
        QTest::newRow("Close All") << "m_actionCloseAllFiles";
        QTest::newRow("the program closed") << "program";
    }
    void closedWhileTheAutomaticSaveIsHeld()
    {
        QFETCH(QString, way);
        const QByteArray direct = OpenDocument();
        QVERIFY(!direct.isEmpty());
        const int linesBefore = int(SaveLines().size());
        const QString out = Out();
        App()->m_settings.automtion = Automation::SaveData | Automation::SaveText | Automation::SaveCsv;
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        // Raised as a download raises it; the window's timer takes it.
        m_window->m_saveAutomationRequest = true;
        QTimer::singleShot(0, m_window.get(), [this]() { m_window->Timer(); });
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");

        if (way == QLatin1String("program")) {
            m_window.reset();
            QVERIFY(releaser.Released());
            m_window = MakeWindow();
        } else {
            m_window->findChild<QAction *>(way)->trigger();
            const QString failure = Failure();
            QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
            // Closed once the save is over, or refused with its reason.
            if (!App()->m_loggers.isEmpty())
                QCOMPARE(failure, QStringLiteral("Please wait: Save is not finished yet."));
        }
        const QStringList files = QDir(out).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QVERIFY(!files.isEmpty());
        const QString name = QFileInfo(files.first()).completeBaseName();
        QVERIFY2(files
                     == (QStringList{name + QStringLiteral(".csv"), name + QStringLiteral(".txt"),
                                     name + QStringLiteral(".vxl")}),
                 qPrintable(files.join(QStringLiteral(", "))));
        const QString base = out + QLatin1Char('/') + name;
        QCOMPARE(ReadBytes(base + QStringLiteral(".vxl")), direct);
        QCOMPARE(SaveLines().mid(linesBefore),
                 (QStringList{QStringLiteral("Save file: ") + base + QStringLiteral(".vxl"),
                              QStringLiteral("Save file: ") + base + QStringLiteral(".txt"),
                              QStringLiteral("Save file: ") + base + QStringLiteral(".csv")}));
    }

    // "Save and Update Data" while the disk holds its first write: the window
    // keeps answering and refuses a save asked meanwhile with its reason, the
    // logger is read back from its file only once it is written, and the
    // file, its two trail lines and the record are those of an update the
    // disk answers at once; also when another document is opened meanwhile,
    // and when that document's automatic save, raised meanwhile, waits for
    // the update's write and is then written too.
    void saveAndUpdateDataWhileTheDiskHoldsTheWrite_data()
    {
        QTest::addColumn<bool>("openMeanwhile");
        QTest::addColumn<bool>("saveMeanwhile");
        QTest::newRow("nothing opened meanwhile") << false << false;
        QTest::newRow("a document opened meanwhile") << true << false;
        QTest::newRow("a document opened and its automatic save raised meanwhile") << true << true;
    }
    void saveAndUpdateDataWhileTheDiskHoldsTheWrite()
    {
        QFETCH(bool, openMeanwhile);
        QFETCH(bool, saveMeanwhile);
        const QString path = Out() + QStringLiteral("/AB123456_0001.vxl");
        const QString document = TestKit::Home() + QStringLiteral("/doc.vxl");
        const QString finished = QStringLiteral("Reassessment: 1/1");
        QByteArray file[2];
        QStringList lines[2];
        int records[2] = {-1, -1};
        bool switchedOn[2] = {true, true};
        const QString second = TestKit::Home() + QStringLiteral("/second.vxl");
        for (const int held : {0, 1}) {
            if (held) {
                cleanup();
                init();
            }
            QVERIFY(!OpenDocument().isEmpty());
            App()->m_loggers.first().m_driver->SetReassessmentRange(true, 1, 2);
            m_window->UpdateControls();
            m_window->ui->m_checkBoxReassessmentStart->setChecked(true);
            m_window->ui->m_checkBoxReassessmentStop->setChecked(true);
            const quint64 id = App()->m_loggers.first().recordId;
            const int linesBefore = int(SaveLines().size());
            const auto update = [this]() { m_window->on_m_pushButtonReassessmentUpdateData_clicked(); };
            const auto over = [this, finished]() {
                return m_window->m_progressBar->format() == finished && !m_window->m_saves->Busy();
            };
            if (!held) {
                QTimer::singleShot(0, m_window.get(), update);
                QTRY_VERIFY_WITH_TIMEOUT(over(), 10000);
            } else {
                FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
                QVERIFY(fault.Armed());
                bool early = false;
                bool asked = false;
                QString refused;
                const HeldWrite::Watched seen = HeldWrite::Watch(&fault, update, over, [&]() {
                    const int at = App()->IndexOfRecord(id);
                    early = early || at < 0 || App()->m_loggers.at(at).loggerPath != document;
                    if (!asked) {
                        asked = true;
                        m_window->ui->m_actionSave->trigger();
                        refused = Failure();
                        if (openMeanwhile) {
                            Cq4Lcd other(nullptr);
                            Bytes image = Q4LcdImage::Header({1500, 1510});
                            image.Text(q4LcdHeader::strSerial, "CD654321", q4LcdHeader::strSerialLength);
                            Q4LcdImage::Load(&other, image);
                            if (other.SaveLoggerFile(second))
                                m_window->LoadFile({second});
                        }
                        if (saveMeanwhile) {
                            // Raised as a download raises it, for that document; the
                            // window's timer takes it.
                            for (const loggerStruct &logger : std::as_const(App()->m_loggers))
                                if (logger.loggerPath == second)
                                    m_window->m_saveAutomationRecords << logger.recordId;
                            App()->m_settings.automtion = Automation::SaveData;
                            m_window->m_saveAutomationRequest = true;
                            QTimer::singleShot(0, m_window.get(), [this]() { m_window->Timer(); });
                        }
                    }
                });
                QVERIFY2(HeldWrite::StoodStill(seen).isEmpty(), qPrintable(HeldWrite::StoodStill(seen)));
                QVERIFY(!early);
                QCOMPARE(refused, QStringLiteral("Please wait: Save is not finished yet."));
                QCOMPARE(App()->m_loggers.size(), openMeanwhile ? 2 : 1);
            }
            const int at = App()->IndexOfRecord(id);
            QVERIFY(at >= 0);
            QCOMPARE(App()->m_loggers.at(at).loggerPath, path);
            QVERIFY2(TestKit::Prompts().Texts().isEmpty(),
                     qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
            QCOMPARE(m_window->m_progressBar->value(), 100);
            file[held] = ReadBytes(path);
            lines[held] = SaveLines().mid(linesBefore);
            records[held] = App()->m_loggers.at(at).recordCount;
            switchedOn[held] = m_window->ui->m_actionReassessment->isChecked();
        }
        QVERIFY(!file[0].isEmpty());
        QCOMPARE(file[1], file[0]);
        QCOMPARE(lines[0], (QStringList{QStringLiteral("Save file: ") + path, QStringLiteral("Save file: ") + path}));
        if (saveMeanwhile) {
            // The other document's file is written too, with its own line.
            const QStringList other = lines[1].filter(QStringLiteral("CD654321"));
            QVERIFY2(other.size() == 1 && other.first().startsWith(QStringLiteral("Save file: ")),
                     qPrintable(lines[1].join(QLatin1Char('\n'))));
            lines[1].removeAll(other.first());
        }
        QCOMPARE(lines[1], lines[0]);
        QCOMPARE(records[1], records[0]);
        QCOMPARE(switchedOn[1], switchedOn[0]);
    }

    // The program closed while "Save and Update Data" waits for the disk to
    // take its first write: the update goes on to its end before the program
    // goes, its two trail lines and its file as when the disk answers at once.
    void saveAndUpdateDataThenTheProgramClosed()
    {
        const QString path = Out() + QStringLiteral("/AB123456_0001.vxl");
        QByteArray file[2];
        QStringList lines[2];
        for (const int held : {0, 1}) {
            if (held) {
                cleanup();
                init();
            }
            QVERIFY(!OpenDocument().isEmpty());
            App()->m_loggers.first().m_driver->SetReassessmentRange(true, 1, 2);
            m_window->UpdateControls();
            m_window->ui->m_checkBoxReassessmentStart->setChecked(true);
            m_window->ui->m_checkBoxReassessmentStop->setChecked(true);
            const int linesBefore = int(SaveLines().size());
            const auto update = [this]() { m_window->on_m_pushButtonReassessmentUpdateData_clicked(); };
            if (!held) {
                QTimer::singleShot(0, m_window.get(), update);
                QTRY_VERIFY_WITH_TIMEOUT(m_window->m_progressBar->format() == QStringLiteral("Reassessment: 1/1")
                                             && !m_window->m_saves->Busy(),
                                         10000);
            } else {
                FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
                QVERIFY(fault.Armed());
                Releaser releaser(&fault);
                QTimer::singleShot(0, m_window.get(), update);
                QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
                QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");
                m_window.reset();
                QVERIFY(releaser.Released());
                m_window = MakeWindow();
            }
            file[held] = ReadBytes(path);
            lines[held] = SaveLines().mid(linesBefore);
        }
        QVERIFY(!file[0].isEmpty());
        QCOMPARE(lines[0], (QStringList{QStringLiteral("Save file: ") + path, QStringLiteral("Save file: ") + path}));
        QCOMPARE(lines[1], lines[0]);
        QCOMPARE(file[1], file[0]);
    }

    // A logger unplugged before the window came to its automatic save: the
    // tick that finds it gone writes its data file beside the window while
    // the disk holds the write, the record stays in the list until the file
    // is written and leaves at the tick after; the file and its trail line
    // are those of a save the disk answers at once.
    void unpluggedBeforeItsSaveWhileTheDiskHoldsTheWrite()
    {
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        TestKit::Prompts().Clear();
        App()->m_settings.automtion = Automation::SaveData;
        FakeVolumes volumes;
        const FamilyImages::Volume &family = FamilyImages::Of(LoggerType::q4Lcd);
        const FakeVolume volume = volumes.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(QLatin1String(family.file), FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000)));
        const auto tick = [this]() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); };
        tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QByteArray direct;
        QVERIFY(App()->m_loggers.first().m_driver->DataFileBytes(&direct));
        const int linesBefore = int(SaveLines().size());
        // Gone before the window's next pass.
        volume.Unplug();

        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        bool goneEarly = false;
        const HeldWrite::Watched seen = HeldWrite::Watch(
            &fault, tick,
            [&]() {
                if (!m_window->m_saves->Busy())
                    tick();
                return App()->m_loggers.isEmpty();
            },
            [&]() { goneEarly = goneEarly || App()->m_loggers.isEmpty(); });
        QVERIFY2(HeldWrite::StoodStill(seen).isEmpty(), qPrintable(HeldWrite::StoodStill(seen)));
        QVERIFY(!goneEarly);
        const QStringList lines = SaveLines().mid(linesBefore);
        QCOMPARE(lines.size(), 1);
        const QString path = lines.first().mid(int(qstrlen("Save file: ")));
        QVERIFY2(path.startsWith(Out() + QLatin1Char('/')), qPrintable(path));
        QCOMPARE(ReadBytes(path), direct);
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        QCOMPARE(Status(), QStringLiteral("Files have successfully been saved:") + path);
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
    }

    // Two loggers unplugged together, and the one whose automatic save waits
    // behind the first one's, held by the disk, closed by the user meanwhile,
    // or once the first is written, before the tick that writes its own: its
    // file is written all the same, or the close is refused with its reason;
    // each file once, with its trail line.
    void unpluggedThenTheSecondClosedWhileTheFirstIsHeld_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("afterTheFirst");
        for (const bool after : {false, true}) {
            const char *when = after ? "once the first is written" : "while the first is held";
            QTest::addRow("Close, %s", when) << "m_actionCloseCurrentFile" << after;
            QTest::addRow("Close All, %s", when) << "m_actionCloseAllFiles" << after;
            QTest::addRow("Logout, %s", when) << "m_actionUserAdminLogout" << after;
        }
    }
    void unpluggedThenTheSecondClosedWhileTheFirstIsHeld()
    {
        QFETCH(QString, way);
        QFETCH(bool, afterTheFirst);
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        TestKit::Prompts().Clear();
        App()->m_settings.automtion = Automation::SaveData;
        FakeVolumes volumes;
        QList<FakeVolume> plugged;
        for (const int type : {int(LoggerType::q4Lcd), int(LoggerType::q4LcdMu)}) {
            const FamilyImages::Volume &family = FamilyImages::Of(type);
            plugged << volumes.Plug(QLatin1String(family.label));
            QVERIFY(plugged.last().Write(QLatin1String(family.file), FamilyImages::Recording(type, 20, 2000)));
        }
        const auto tick = [this]() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); };
        for (int ticks = 0; ticks < 5 && App()->m_loggers.size() < 2; ++ticks)
            tick();
        QCOMPARE(App()->m_loggers.size(), 2);
        const int linesBefore = int(SaveLines().size());
        for (const FakeVolume &volume : std::as_const(plugged))
            volume.Unplug();
        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        tick();
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");
        // The one whose save waits made current, and closed.
        int waiting = -1;
        for (int i = 0; i < App()->m_loggers.size(); ++i) {
            const quint64 id = App()->m_loggers.at(i).recordId;
            if (m_window->m_saveAutomationPending.contains(id) || m_window->m_saveAutomationRecords.contains(id))
                waiting = i;
        }
        QVERIFY(waiting >= 0);
        App()->m_currentLogger = waiting;
        App()->m_selectedLoggers = {waiting};
        if (afterTheFirst)
            QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
        const int before = int(App()->m_loggers.size());
        m_window->findChild<QAction *>(way)->trigger();
        // A logout waits for the window's timer, which closes every record.
        if (App()->m_loggers.size() == before && way != QLatin1String("m_actionUserAdminLogout"))
            QCOMPARE(Failure(), QStringLiteral("Please wait: Save is not finished yet."));
        QTRY_VERIFY_WITH_TIMEOUT(releaser.Released() && !m_window->m_saves->Busy(), 10000);
        // The logout comes with the window's next timer, before the tick
        // that finds the loggers gone.
        if (way == QLatin1String("m_actionUserAdminLogout")) {
            QVERIFY(App()->m_userAdmin->m_enabled);
            for (int passes = 0; passes < 50 && App()->m_userAdmin->m_logoutRequest; ++passes) {
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
                QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
            }
            QVERIFY(!App()->m_userAdmin->m_logoutRequest);
        }
        for (int ticks = 0; ticks < 5 && !App()->m_loggers.isEmpty(); ++ticks) {
            tick();
            QTRY_VERIFY_WITH_TIMEOUT(!m_window->m_saves->Busy(), 10000);
        }
        const QStringList lines = SaveLines().mid(linesBefore);
        QVERIFY2(lines.size() == 2, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // Loggers unplugged together, and the program closed while the first
    // one's data file is held by the disk: the others' files, owed since
    // they left, are written before the program goes, as a later tick would
    // have written them; each file once, with its trail line. So are they
    // when another logger of a family is plugged where one that left was
    // before the program closes: the one plugged is read at the next start.
    void twoUnpluggedThenTheProgramClosedWhileTheFirstIsHeld_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("replaced");  // the one whose place another takes, or -1
        const QList<int> two{LoggerType::q4Lcd, LoggerType::q4LcdMu};
        const QList<int> three{LoggerType::q4Lcd, LoggerType::q4LcdMu, LoggerType::q4Mu};
        QTest::newRow("two loggers of two families") << two << -1;
        QTest::newRow("three loggers of three families") << three << -1;
        QTest::newRow("another logger plugged where the second was") << two << 1;
        QTest::newRow("another logger plugged where the third was") << three << 2;
    }
    void twoUnpluggedThenTheProgramClosedWhileTheFirstIsHeld()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, replaced);
        AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->UserAdminLogin();
        TestKit::Prompts().Clear();
        App()->m_settings.automtion = Automation::SaveData;
        FakeVolumes volumes;
        QList<FakeVolume> plugged;
        for (const int type : std::as_const(types)) {
            const FamilyImages::Volume &family = FamilyImages::Of(type);
            plugged << volumes.Plug(QLatin1String(family.label));
            QVERIFY(plugged.last().Write(QLatin1String(family.file), FamilyImages::Recording(type, 20, 2000)));
        }
        const auto tick = [this]() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); };
        // The detection reads one new logger a tick.
        for (int ticks = 0; ticks < 5 && App()->m_loggers.size() < types.size(); ++ticks)
            tick();
        QCOMPARE(App()->m_loggers.size(), types.size());
        const int linesBefore = int(SaveLines().size());
        const QString out = Out();
        // The memory of the one whose place another takes stays open: the
        // other logger's file is another file, not one given its number again.
        QFile kept;
        if (replaced >= 0) {
            kept.setFileName(plugged.at(replaced).FilePath(QLatin1String(FamilyImages::Of(types.at(replaced)).file)));
            QVERIFY(kept.open(QIODevice::ReadOnly));
        }
        for (const FakeVolume &volume : std::as_const(plugged))
            volume.Unplug();

        FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("1"), QStringLiteral("HOLD"));
        QVERIFY(fault.Armed());
        Releaser releaser(&fault);
        tick();
        QTRY_VERIFY_WITH_TIMEOUT(fault.Holding() > 0 || releaser.Released(), 10000);
        QVERIFY2(!releaser.Released(), "the save held the window until the disk let it go");
        if (replaced >= 0) {
            // Another logger of that family, with readings of its own, where
            // the one that left was.
            const FamilyImages::Volume &family = FamilyImages::Of(types.at(replaced));
            const FakeVolume other = volumes.Plug(QLatin1String(family.label));
            QVERIFY(other.Write(QLatin1String(family.file), FamilyImages::Recording(family.type, 30, 2500)));
            bool there = false;
            for (const loggerStruct &logger : std::as_const(App()->m_loggers))
                there = there || (logger.loggerType == family.type && QFileInfo::exists(logger.loggerPath));
            QVERIFY(there);
        }
        m_window.reset();
        QVERIFY(releaser.Released());
        m_window = MakeWindow();
        const QStringList lines = SaveLines().mid(linesBefore);
        QStringList names;
        for (const QString &line : lines) {
            QVERIFY2(line.startsWith(QStringLiteral("Save file: ") + out + QLatin1Char('/')), qPrintable(line));
            names << QFileInfo(line.mid(int(qstrlen("Save file: ")))).fileName();
        }
        QVERIFY2(lines.size() == types.size(), qPrintable(lines.join(QLatin1Char('\n'))));
        names.removeDuplicates();
        QCOMPARE(names.size(), types.size());
        // Nothing but the files is left in the folder.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden).size(), types.size());
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestBesideSaves)
#include "tst_besidesaves.moc"
