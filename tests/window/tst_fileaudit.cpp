// Files written for a logged-in user, read back from the audit trail: every
// file of a batch export, of the automatic saving after a download, of the
// calibration page (Cal Save, the merge page), of Save PDF over several
// loggers and its twin, of a production run, of the certificate buttons and
// of the preferences' exports leaves "Save file: " under the user when it was
// written and "Save file failed: " when it was not, and each file not written
// is said. Users of each right; the failing writes come from the file system
// (a plain file where a folder must be, a folder where the file must go),
// which refuses the superuser too.
#include "documents/documentnames.h"
#include "kit/blockedfolder.h"
#include "kit/failat.h"
#include "kit/productionlog.h"
#include "kit/fakevolume.h"
#include "kit/temporaryfolderfault.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "uawindowfixture.h"
#include "window/documentfixture.h"
#include "window/multiloggerfixture.h"

#include "ui_mainwindow.h"
#include "configurebench.h"

#include "service/production/cproduction.h"
#include "settings/csettings.h"
#include "ui/windowrules.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTreeWidget>

#include <cerrno>
#include <cstring>

using namespace UaWindow;

namespace {

struct RightUser {
    const char *name;
    const char *password;
    quint16 flags;
    bool exports;  // File > Export Batch is open to this user
};
// korvo (administrator) and tom (viewer) come with the window; dora may
// download, carl may only configure.
const RightUser Users[] = {{"korvo", "Korvo1pw", 0xC001, true},
                           {"tom", "Tom1pw", 0x8002, true},
                           {"dora", "Dora1pw", 0x8004, true},
                           {"carl", "Carl1pw", 0x8008, false}};
const QStringList Extensions{".vxl", ".txt", ".csv", ".pdf", ".jpg"};

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The system's own words for the error a refused call answers with.
QString ReasonOf(const QString &error)
{
    const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
    return QString::fromLocal8Bit(std::strerror(code));
}

// Rows of the columns (what, call, error): a committed write of each of what
// over an earlier file whose every call (the file made, the write, the sync
// before the rename, the earlier file's second name, the rename) is refused
// in turn, with each answer a disk gives: a failing medium, a full disk, a
// file system turned read-only.
void AddRefusedRows(const QStringList &values)
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("error");
    for (const QString &value : values)
        for (const char *call : {"write", "sync", "rename", "link", "create"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s, %s refused, %s", qPrintable(value), call, error)
                    << value << QString::fromLatin1(call) << QString::fromLatin1(error);
}

QString FullName(const QString &name) { return QStringLiteral("First") + name + QStringLiteral(" Last") + name; }

QStringList Written(const QStringList &paths, bool written)
{
    QStringList lines;
    for (const QString &path : paths)
        lines << (written ? QStringLiteral("Save file: ") : QStringLiteral("Save file failed: ")) + path;
    return lines;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestFileAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    QString Out() const { return DocumentFixture::PathOf(QStringLiteral("out")); }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    QStringList FileLines() const { return Audit().filter(QStringLiteral("Save file")); }
    QStringList TrailUsers() const { return AuditUsers(Admin(), Clock::Now().date()); }
    // The file lines written since the trail held before entries, each checked
    // to stand under the logged-in user.
    QStringList FileLinesSince(int before) const
    {
        const QStringList messages = Audit();
        const QStringList users = TrailUsers();
        const QString user = FullName(Admin()->LoggedUserName());
        QStringList lines;
        for (int i = before; i < messages.size(); ++i) {
            if (!messages.at(i).startsWith(QLatin1String("Save file")))
                continue;
            if (users.value(i) != user)
                return {QStringLiteral("under ") + users.value(i) + QStringLiteral(": ") + messages.at(i)};
            lines << messages.at(i);
        }
        return lines;
    }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    bool LogIn(const QString &name)
    {
        for (const RightUser &user : Users)
            if (name == QLatin1String(user.name))
                return UaWindow::LogIn(m_window.get(), name, QString::fromLatin1(user.password));
        return false;
    }

    // The failure the status bar shows whole, as one text; none when hidden.
    QStringList FailureShown() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? QStringList{failure->text()} : QStringList();
    }

    // Logged in with one q4Lcd file open and the debug page's batch fields
    // filled, as the certificate buttons need.
    void OpenForCertificates()
    {
        QVERIFY(LogIn(QStringLiteral("korvo")));
        m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("in/AB123456.vxl"))});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        m_window->ui->m_lineEditDebugStatementBatchName->setText(QStringLiteral("q4LcdMuH"));
        m_window->ui->m_lineEditDebugStatementBatchSerial->setText(QStringLiteral("4MF30001"));
        m_window->ui->m_lineEditDebugStatementBatchNumber->setText(QStringLiteral("2"));
    }

    // The debug page's certificate buttons and the files each writes.
    static QList<std::pair<const char *, QStringList>> CertificateButtons()
    {
        return {{"CreateStatement", {"Statement.pdf"}},
                {"CreateStatementBatch",
                 {"VexloStatementOfAccuracy_4MF30001.pdf", "VexloStatementOfAccuracy_4MF30002.pdf"}},
                {"CreateStatementFromVxl", {"VexloStatementOfAccuracy_AB123456.pdf"}},
                {"CreateStatementForLot", {"VexloStatementOfAccuracy_4MF30001.pdf"}},
                {"CreateQualityReport", {"QualityReport_AB123456.pdf"}},
                {"CreateHeatReport", {"VexloVirusHeatTreatProtocolReport_AB123456.pdf"}}};
    }

    // The production bench on folder with a produced q4Lcd on a fake volume
    // (its memory file and its own PDF), not yet seen by the detection tick.
    void ArmProduction(FakeVolumes *volumes, const QString &folder)
    {
        const FakeVolume volume = volumes->Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        settingStruct &settings = App()->m_settings;
        settings.prodPath = folder;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = 0x1;
        settings.pdfstatus = 0;
    }
    // The tick finds the logger and starts the run; the files of options are
    // asked for once it has begun, and the run goes on to its end.
    void RunProduction(quint32 options)
    {
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_production->Step(), 2);
        Pump();
        App()->m_settings.prodStatus |= options;
        QTRY_COMPARE_WITH_TIMEOUT(App()->m_production->Step(), 0, 20000);
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        DocumentFixture::FixClock();
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        CUserAdmin *admin = Admin();
        const QDate later = Clock::Now().date().addDays(30);
        admin->m_users << User(QStringLiteral("dora"), QStringLiteral("Dora1pw"), QStringLiteral("5"), later, 0x8004)
                       << User(QStringLiteral("carl"), QStringLiteral("Carl1pw"), QStringLiteral("6"), later, 0x8008);
        QVERIFY(admin->SaveUA(admin->m_usersFile));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = Out();
        QDir(Out()).removeRecursively();
        QDir().mkpath(Out());
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.pdfstatus = 0x01;
        settings.dataStatus = 0x01 | 0x08;
    }
    void cleanup()
    {
        m_window.reset();
        for (const char *folder : {"out", "batch", "in", "merge", "exports"})
            QDir(DocumentFixture::PathOf(QLatin1String(folder))).removeRecursively();
    }

    // Three documents in two folders, the second folder blocked by a plain
    // file: two files written and audited, the third audited as failed and
    // named in the warning.
    void batchExportAuditsEveryFile_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        for (const RightUser &user : Users) {
            QTest::addRow("%s, text", user.name) << user.name << user.exports << "m_actionExportBatchText" << ".txt";
            QTest::addRow("%s, excel", user.name) << user.name << user.exports << "m_actionExportBatchExcel" << ".csv";
            QTest::addRow("%s, pdf", user.name) << user.name << user.exports << "m_actionExportBatchPdf" << ".pdf";
        }
    }
    void batchExportAuditsEveryFile()
    {
        QFETCH(QString, user);
        QFETCH(bool, exports);
        QFETCH(QString, action);
        QFETCH(QString, extension);
        QVERIFY(LogIn(user));
        const QString open = DocumentFixture::PathOf(QStringLiteral("batch/open"));
        const QString blocked = DocumentFixture::PathOf(QStringLiteral("batch/blocked"));
        m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/open/a.vxl")),
                            DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/open/b.vxl")),
                            DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/blocked/c.vxl"))});
        QCOMPARE(App()->m_loggers.size(), 3);
        App()->m_selectedLoggers = {0, 1, 2};
        const QStringList before = Audit();
        {
            BlockedFolder block(blocked);
            QVERIFY(block.Holds());
            QMetaObject::invokeMethod(m_window.get(), QByteArray("on_" + action.toLatin1() + "_triggered").constData(),
                                      Qt::DirectConnection);
        }
        const QStringList added = Audit().mid(before.size());
        if (!exports) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{WindowRules::RefusedText()});
            QCOMPARE(added, QStringList());
            QCOMPARE(QDir(open).entryList(QDir::Files), (QStringList{"a.vxl", "b.vxl"}));
            return;
        }
        const QString a = open + QStringLiteral("/a") + extension;
        const QString b = open + QStringLiteral("/b") + extension;
        const QString c = blocked + QStringLiteral("/c") + extension;
        QCOMPARE(added, (QStringList{"Save file: " + a, "Save file: " + b, "Save file failed: " + c}));
        QVERIFY(QFile::exists(a));
        QVERIFY(QFile::exists(b));
        QVERIFY(!QFile::exists(c));
        const QStringList warnings = TestKit::Prompts().Texts();
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().count(QLatin1Char('\n')), 0);  // one failed file, one line
        QVERIFY2(warnings.first().startsWith(c + QStringLiteral(" was not written")), qPrintable(warnings.first()));
        QCOMPARE(App()->m_selectedLoggers, (QList<int>{0, 1, 2}));
    }

    // A download read by the detection tick with every automatic file asked
    // for: each file audited as written, or, with the home folder blocked by a
    // plain file, every target name taken by a folder, or a disk that refuses
    // every call of one kind in the home folder (the write, the sync before
    // the rename, the rename) as a failing medium, a full disk or a read-only
    // file system does, audited as failed and named in one warning, with the
    // system's reason where the disk gave one, and nothing left in the folder.
    void automaticSavingAuditsEveryFile_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("home");
        for (const RightUser &user : Users) {
            QTest::addRow("%s, home open", user.name) << user.name << "open";
            QTest::addRow("%s, home blocked by a file", user.name) << user.name << "blocked";
            QTest::addRow("%s, file names taken by folders", user.name) << user.name << "taken";
        }
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("korvo, %s refused, %s", call, error)
                    << "korvo" << QStringLiteral("%1 %2").arg(QLatin1String(call), QLatin1String(error));
    }
    void automaticSavingAuditsEveryFile()
    {
        QFETCH(QString, user);
        QFETCH(QString, home);
        QVERIFY(LogIn(user));
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020;
        const QString base = Out() + QStringLiteral("/AB123456_0001");
        if (home == QLatin1String("taken"))
            for (const QString &extension : Extensions)
                QVERIFY(QDir().mkpath(base + extension));
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd"))
            .Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(DocumentFixture::Readings(30)));
        const QStringList before = Audit();
        // "<call> <error>": the disk refuses every such call in the home folder.
        const QStringList refusal = home.split(QLatin1Char(' '));
        {
            std::unique_ptr<BlockedFolder> block;
            std::unique_ptr<FailAt::Fault> fault;
            if (home == QLatin1String("blocked")) {
                block = std::make_unique<BlockedFolder>(Out());
                QVERIFY(block->Holds());
            } else if (refusal.size() == 2) {
                fault = std::make_unique<FailAt::Fault>(Out(), refusal.at(0), QStringLiteral("every"), refusal.at(1));
                QVERIFY(fault->Armed());
            }
            Tick();
            QCOMPARE(App()->m_loggers.size(), 1);
            Pump();
            if (fault)
                QVERIFY(fault->Failed() > 0);
        }
        const QStringList added = Audit().mid(before.size());
        const bool written = home == QLatin1String("open");
        QStringList expected{QStringLiteral("Download: AB123456")};
        for (const QString &extension : Extensions)
            expected << (written ? QStringLiteral("Save file: ") : QStringLiteral("Save file failed: ")) + base
                            + extension;
        QCOMPARE(added, expected);
        // Said in the status bar, no box waits for anybody.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        const QStringList warnings = FailureShown();
        if (written) {
            QCOMPARE(warnings, QStringList());
            for (const QString &extension : Extensions)
                QVERIFY(QFileInfo(base + extension).isFile());
            return;
        }
        // One warning, a line per file (after the missing home, when it is).
        QCOMPARE(warnings.size(), 1);
        QStringList lines = warnings.first().split(QLatin1Char('\n'));
        if (home == QLatin1String("blocked"))
            QCOMPARE(lines.takeFirst(), QStringLiteral("This home path doesn't exist: ") + Out());
        QCOMPARE(lines.size(), Extensions.size());
        for (int i = 0; i < Extensions.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(base + Extensions.at(i) + QStringLiteral(" was not written")),
                     qPrintable(lines.at(i)));
        if (refusal.size() == 2) {
            for (const QString &line : std::as_const(lines))
                QVERIFY2(line.endsWith(QStringLiteral(": ") + ReasonOf(refusal.at(1))), qPrintable(line));
            QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty()
                || !m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Files have")));
    }

    // Two downloads that carry the same description label, so their files
    // share one name: the second writes none over the first one's exports;
    // its own go beside them, named by the label and the time they were
    // saved at, each audited as written.
    void automaticSavingKeepsAnotherLoggersFilesAndAuditsItsOwn()
    {
        QVERIFY(LogIn(QStringLiteral("korvo")));
        App()->m_settings.subFolder = SubFolder::Description | SubFolder::DescriptionHead;
        App()->m_settings.automtion = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf;
        const auto image = [](const QByteArray &serial) {
            Bytes bytes = Q4LcdImage::Header(DocumentFixture::Readings(30));
            bytes.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
            bytes.Text(q4LcdHeader::strDeviceDescription, "Freezer 2|Batch 117",
                       q4LcdHeader::strDeviceDescriptionLength);
            return QByteArray(bytes);
        };
        const QString base = Out() + QStringLiteral("/Freezer 2/Batch 117");
        FakeVolumes volumes;
        FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), image("AB123456"));
        Tick();
        Pump();
        const int first = int(Audit().size());
        QVERIFY(QFileInfo(base + QStringLiteral(".txt")).isFile());
        volume.Unplug();
        Tick();
        Pump();
        volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), image("ZZ000002"));
        for (int tick = 0; tick < 3 && Audit().filter(QStringLiteral("Download: ZZ000002")).isEmpty(); ++tick)
            Tick();
        Pump();
        const QString beside = base + DocumentNames::Stamp(Clock::Now());
        QCOMPARE(FileLinesSince(first), Written({beside + QStringLiteral(".txt"), beside + QStringLiteral(".csv"),
                                                 beside + QStringLiteral(".pdf")},
                                                true));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(FailureShown(), QStringList());
        const auto text = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(text(base + QStringLiteral(".txt")).contains("AB123456"));
        QVERIFY(text(beside + QStringLiteral(".txt")).contains("ZZ000002"));
    }

    // A data file of another logger cut short where a run of its name would
    // write: automatic saving, Export Batch and Save keep it. Export Batch
    // and Save audit the file they did not write as failed; automatic saving
    // keeps the plug beside it, audited as written.
    void aRunKeepingADataFileCutShortAuditsIt_data()
    {
        QTest::addColumn<QString>("way");  // "auto", "batch" or "save"
        QTest::newRow("automatic saving") << "auto";
        QTest::newRow("Export Batch") << "batch";
        QTest::newRow("Save") << "save";
    }
    void aRunKeepingADataFileCutShortAuditsIt()
    {
        QFETCH(QString, way);
        const bool batch = way == QLatin1String("batch");
        QVERIFY(LogIn(QStringLiteral("korvo")));
        App()->m_settings.subFolder = SubFolder::Description | SubFolder::DescriptionHead;
        const auto image = [](const QByteArray &serial) {
            Bytes bytes = Q4LcdImage::Header(DocumentFixture::Readings(30));
            bytes.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
            bytes.Text(q4LcdHeader::strDeviceDescription, "Freezer 2|LOG00001", q4LcdHeader::strDeviceDescriptionLength);
            return QByteArray(bytes);
        };
        const QString base = Out() + QStringLiteral("/Freezer 2/LOG00001");
        const QByteArray cut = QByteArray(image("ZZ000002")).left(300);
        QVERIFY(WriteBytes(base + QStringLiteral(".vxl"), cut));
        App()->m_settings.automtion = way == QLatin1String("auto") ? Automation::SaveData | Automation::SaveText : 0;
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), image("AB123456"));
        const int first = int(Audit().size());
        Tick();
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        if (batch) {
            App()->m_selectedLoggers = {0};
            m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatchText"))->trigger();
        } else if (way == QLatin1String("save")) {
            m_window->findChild<QAction *>(QStringLiteral("m_actionSave"))->trigger();
        }
        const QString kept = base + (batch ? QStringLiteral(".txt") : QStringLiteral(".vxl"));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".txt")));
        QFile file(base + QStringLiteral(".vxl"));
        QVERIFY(file.open(QIODevice::ReadOnly) && file.readAll() == cut);
        // Automatic saving asks nobody, and keeps the plug.
        if (way == QLatin1String("auto")) {
            const QString beside = base + DocumentNames::Stamp(Clock::Now());
            QCOMPARE(FileLinesSince(first),
                     Written({beside + QStringLiteral(".vxl"), beside + QStringLiteral(".txt")}, true));
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QCOMPARE(FailureShown(), QStringList());
            return;
        }
        QCOMPARE(FileLinesSince(first), Written({kept}, false));
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(kept + QStringLiteral(" was not written: ")), qPrintable(said.first()));
    }

    // Cal Save on the calibration page: the stamped calibration file in the
    // report folder, audited as written, or, with that folder blocked by a
    // plain file, audited as failed and said in the status bar; the
    // verification report of the page likewise. A full or unwritable
    // temporary folder changes nothing of it.
    void calibrationFileAudited_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("temporary");  // "full" or "unwritable": the temporary folder
        for (const RightUser &user : Users) {
            QTest::addRow("%s, Cal Save, folder open", user.name) << user.name << false << false << QString();
            QTest::addRow("%s, Cal Save, folder blocked by a file", user.name) << user.name << false << true
                                                                                << QString();
        }
        QTest::newRow("korvo, verification report, folder open") << "korvo" << true << false << QString();
        QTest::newRow("korvo, verification report, folder blocked by a file") << "korvo" << true << true << QString();
        for (const char *temporary : {"full", "unwritable"})
            QTest::addRow("korvo, Cal Save, temporary folder %s", temporary) << "korvo" << false << false
                                                                             << temporary;
    }
    void calibrationFileAudited()
    {
        QFETCH(QString, user);
        QFETCH(bool, report);
        QFETCH(bool, blocked);
        QFETCH(QString, temporary);
        QVERIFY(LogIn(user));
        const QString folder = Out() + QStringLiteral("/cal");
        QVERIFY(QDir().mkpath(folder));
        settingStruct &settings = App()->m_settings;
        settings.sensorId = QStringLiteral("ABC123");
        settings.calRepPdfPath = folder;
        settings.CalHomePath = folder;
        m_window->ui->m_lineEditCalReportPdfPath->setText(folder);
        const QString path = folder
                             + (report ? QStringLiteral("/VerifyReport_20240601_120000.html")
                                       : QStringLiteral("/ABC123_20240601_120000.ini"));
        const int before = Audit().size();
        QString returned;
        {
            std::unique_ptr<BlockedFolder> block;
            if (blocked) {
                block = std::make_unique<BlockedFolder>(folder);
                QVERIFY(block->Holds());
            }
            std::unique_ptr<TemporaryFolderFault> fault;
            if (!temporary.isEmpty()) {
                fault = std::make_unique<TemporaryFolderFault>(temporary, Out() + QStringLiteral("/tmp-") + temporary);
                QVERIFY(fault->Holds());
            }
            if (report)
                returned = m_window->ExportVerifyReportHtml();
            else
                m_window->on_m_pushButtonCalSave_clicked();
        }
        QCOMPARE(FileLinesSince(before), Written({path}, !blocked));
        QCOMPARE(QFileInfo(path).isFile(), !blocked);
        if (report) {
            QCOMPARE(returned, blocked ? QString() : path);
            return;
        }
        const QString message = m_window->statusBar()->currentMessage();
        if (blocked)
            QVERIFY2(message.startsWith(QStringLiteral("Calibration file not saved: ")) && message.contains(path),
                     qPrintable(message));
        else
            QVERIFY2(!message.startsWith(QStringLiteral("Calibration file not saved")), qPrintable(message));
    }

    // Cal Save on a disk that refuses a call of the calibration file's write:
    // the status bar names the file with the system's reason, the trail has it
    // as failed, and the earlier file of that name stays as it was, nothing
    // beside it.
    void calibrationFileRefused_data() { AddRefusedRows({QStringLiteral("Cal Save")}); }
    void calibrationFileRefused()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString folder = Out() + QStringLiteral("/cal");
        QVERIFY(QDir().mkpath(folder));
        settingStruct &settings = App()->m_settings;
        settings.sensorId = QStringLiteral("ABC123");
        settings.calRepPdfPath = folder;
        settings.CalHomePath = folder;
        m_window->ui->m_lineEditCalReportPdfPath->setText(folder);
        const QString path = folder + QStringLiteral("/ABC123_20240601_120000.ini");
        const QByteArray earlier("[Settings]\nsensorId=ABC123\n");
        QVERIFY(WriteBytes(path, earlier));
        const int before = Audit().size();
        {
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            m_window->on_m_pushButtonCalSave_clicked();
            QVERIFY(fault.Failed() > 0);
        }
        QCOMPARE(FileLinesSince(before), Written({path}, false));
        QCOMPARE(Contents(path), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
        const QString message = m_window->statusBar()->currentMessage();
        QVERIFY2(message.startsWith(QStringLiteral("Calibration file not saved: ")) && message.contains(path)
                     && message.endsWith(ReasonOf(error)),
                 qPrintable(message));
    }

    // The merge button: the merged data file and the merged reference text in
    // the output folder, each audited as written, or, with the output folder
    // blocked by a plain file, each audited as failed and named in one box.
    void mergedFilesAudited_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("refusal");  // "<call> <error>": every such call refused in the output folder
        for (const RightUser &user : Users) {
            QTest::addRow("%s, output folder open", user.name) << user.name << false << QString();
            QTest::addRow("%s, output folder blocked by a file", user.name) << user.name << true << QString();
        }
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("korvo, %s refused, %s", call, error)
                    << "korvo" << false << QStringLiteral("%1 %2").arg(QLatin1String(call), QLatin1String(error));
    }
    void mergedFilesAudited()
    {
        QFETCH(QString, user);
        QFETCH(bool, blocked);
        QFETCH(QString, refusal);
        QVERIFY(LogIn(user));
        const QString root = DocumentFixture::PathOf(QStringLiteral("merge"));
        QVERIFY(WriteBytes(root + QStringLiteral("/temp/A1_t.vxl"), QByteArray(1028, 'T')));
        QVERIFY(WriteBytes(root + QStringLiteral("/hum/A1_h.vxl"), QByteArray(1028, 'H')));
        QVERIFY(WriteBytes(root + QStringLiteral("/temp/r.txt"), "1\t2\t3\t4"));
        QVERIFY(WriteBytes(root + QStringLiteral("/hum/rh.txt"), "a\tb\tc\t5"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/final")));
        settingStruct &settings = App()->m_settings;
        settings.calMergePathTemp = root + QStringLiteral("/temp");
        settings.calMergePathHum = root + QStringLiteral("/hum");
        settings.calMergePathFinal = root + QStringLiteral("/final");
        m_window->m_calMergeTempFiles = {QStringLiteral("A1_t.vxl")};
        m_window->m_calMergeHumFiles = {QStringLiteral("A1_h.vxl")};
        m_window->m_calMergeRefTemp = QStringLiteral("r.txt");
        m_window->m_calMergeRefHum = QStringLiteral("rh.txt");
        const QStringList merged{root + QStringLiteral("/final/A1_merge.vxl"),
                                 root + QStringLiteral("/final/r_merge.txt")};
        const int before = Audit().size();
        const bool refused = !refusal.isEmpty();
        {
            std::unique_ptr<BlockedFolder> block;
            std::unique_ptr<FailAt::Fault> fault;
            if (blocked) {
                block = std::make_unique<BlockedFolder>(settings.calMergePathFinal);
                QVERIFY(block->Holds());
            } else if (refused) {
                fault = std::make_unique<FailAt::Fault>(settings.calMergePathFinal, refusal.section(QLatin1Char(' '), 0, 0),
                                                        QStringLiteral("every"), refusal.section(QLatin1Char(' '), 1));
                QVERIFY(fault->Armed());
            }
            m_window->ui->m_pushButtonCalMerge->click();
            if (fault)
                QVERIFY(fault->Failed() > 0);
        }
        const bool written = !blocked && !refused;
        QCOMPARE(FileLinesSince(before), Written(merged, written));
        for (const QString &path : merged)
            QCOMPARE(QFileInfo(path).isFile(), written);
        if (written) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            return;
        }
        // One box, a line per file naming it and why it was not written.
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        const QStringList lines = said.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), merged.size());
        const QString reason = QString::fromLocal8Bit(std::strerror(blocked ? ENOTDIR : 0));
        for (int i = 0; i < merged.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(merged.at(i) + QStringLiteral(" was not written: "))
                         && lines.at(i).endsWith(refused ? ReasonOf(refusal.section(QLatin1Char(' '), 1)) : reason),
                     qPrintable(lines.at(i)));
        if (refused)
            QCOMPARE(QDir(settings.calMergePathFinal).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Save PDF with three q4LcdMu loggers selected in the tree: the report and
    // its CSV twin, each audited as written; a folder standing at the twin's
    // name leaves the report and audits the twin as failed; a folder standing
    // at the report's name audits the report as failed and writes no twin.
    void severalLoggerReportAudited_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QString>("taken");  // the file whose name a folder takes
        for (const RightUser &user : Users) {
            QTest::addRow("%s, both written", user.name) << user.name << user.exports << "";
            QTest::addRow("%s, twin taken", user.name) << user.name << user.exports << ".csv";
            QTest::addRow("%s, report taken", user.name) << user.name << user.exports << ".pdf";
        }
    }
    void severalLoggerReportAudited()
    {
        QFETCH(QString, user);
        QFETCH(bool, exports);
        QFETCH(QString, taken);
        QVERIFY(LogIn(user));
        App()->m_settings.pdfstatus = 0x01 | 0x04 | 0x10;
        QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QStringLiteral("in")), 3);
        QCOMPARE(App()->m_loggers.size(), 3);
        const QString report = Out() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf");
        const QString twin = Out() + QStringLiteral("/q4LcdMuH_20240601_120000.csv");
        if (!taken.isEmpty())
            QVERIFY(QDir().mkpath(taken == QLatin1String(".pdf") ? report : twin));
        const int before = Audit().size();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList lines = FileLinesSince(before);
        const QString message = m_window->statusBar()->currentMessage();
        if (!exports) {
            // Save PDF is not offered to this user: nothing written, nothing audited.
            QVERIFY(!m_window->ui->m_actionSavePdfFile->isEnabled());
            QCOMPARE(lines, QStringList());
            QVERIFY(!QFileInfo::exists(taken == QLatin1String(".pdf") ? twin : report));
        } else if (taken.isEmpty()) {
            QCOMPARE(lines, Written({report, twin}, true));
            QVERIFY(QFileInfo(report).isFile());
            QVERIFY(QFileInfo(twin).isFile());
            QVERIFY2(message.startsWith(QStringLiteral("Saved:")), qPrintable(message));
        } else if (taken == QLatin1String(".csv")) {
            QCOMPARE(lines, Written({report}, true) + Written({twin}, false));
            QVERIFY(QFileInfo(report).isFile());
            QVERIFY2(message.startsWith(twin + QStringLiteral(" was not written")), qPrintable(message));
        } else {
            QCOMPARE(lines, Written({report}, false));
            QVERIFY(!QFileInfo::exists(twin));
            // The box names the report (in the words every failed save uses).
            const QStringList prompts = TestKit::Prompts().Texts();
            QCOMPARE(prompts.size(), 1);
            QVERIFY2(prompts.first().contains(report), qPrintable(prompts.first()));
        }
    }

    // Save PDF over three q4LcdMu loggers on a disk that refuses a call of the
    // report's write: the box names the report and the system's reason, the
    // report is audited as failed, no twin is written, and the earlier report
    // and twin of those names stay as they were. A call of the twin's write
    // refused (the calls counted once the report has its name) keeps the new
    // report, audits the twin as failed and says why in the status bar, the
    // earlier twin whole. Nothing is left beside them.
    void severalLoggerReportRefused_data()
    {
        QTest::addColumn<QString>("refused");  // the file whose write is refused
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("error");
        for (const char *error : {"EIO", "ENOSPC", "EROFS"}) {
            for (const char *call : {"write", "sync", "rename"})
                QTest::addRow("report, %s refused, %s", call, error)
                    << ".pdf" << QString::fromLatin1(call) << "every" << QString::fromLatin1(error);
            // Once the report has its name, the first sync is of the folder
            // that keeps it; the twin's own come after.
            for (const char *call : {"write", "sync", "rename"})
                QTest::addRow("twin, %s refused, %s", call, error)
                    << ".csv" << QString::fromLatin1(call) << (qstrcmp(call, "sync") == 0 ? "2-" : "every")
                    << QString::fromLatin1(error);
        }
    }
    void severalLoggerReportRefused()
    {
        QFETCH(QString, refused);
        QFETCH(QString, call);
        QFETCH(QString, at);
        QFETCH(QString, error);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        App()->m_settings.pdfstatus = 0x01 | 0x04 | 0x10;
        QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QStringLiteral("in")), 3);
        const QString report = Out() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf");
        const QString twin = Out() + QStringLiteral("/q4LcdMuH_20240601_120000.csv");
        const QByteArray earlier("the earlier file\n");
        QVERIFY(WriteBytes(report, earlier));
        QVERIFY(WriteBytes(twin, earlier));
        const int before = Audit().size();
        {
            FailAt::Spec spec;
            spec.call = call;
            spec.at = at;
            spec.error = error;
            spec.folder = Out();
            if (refused == QLatin1String(".csv"))
                spec.after = report;
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            m_window->ui->m_actionSavePdfFile->trigger();
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QString reason = QString::fromLocal8Bit(std::strerror(code));
        const auto contents = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(contents(twin), earlier);
        QStringList left = QDir(Out()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(left, (QStringList{QFileInfo(twin).fileName(), QFileInfo(report).fileName()}));
        const QStringList prompts = TestKit::Prompts().Texts();
        if (refused == QLatin1String(".pdf")) {
            QCOMPARE(FileLinesSince(before), Written({report}, false));
            QCOMPARE(contents(report), earlier);
            QCOMPARE(prompts.size(), 1);
            QVERIFY2(prompts.first().startsWith(report + QStringLiteral(" was not written: ") + reason),
                     qPrintable(prompts.first()));
            QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
        } else {
            QCOMPARE(FileLinesSince(before), Written({report}, true) + Written({twin}, false));
            QVERIFY(contents(report).startsWith("%PDF-"));
            QCOMPARE(prompts, QStringList());
            QVERIFY2(m_window->statusBar()->currentMessage().startsWith(twin + QStringLiteral(" was not written: ")),
                     qPrintable(m_window->statusBar()->currentMessage()));
            QVERIFY2(m_window->statusBar()->currentMessage().contains(reason),
                     qPrintable(m_window->statusBar()->currentMessage()));
        }
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // A production run with every file asked for, the logger plugged on a fake
    // volume and detected by the tick: its data file, text and CSV exports, the
    // copy of the logger's own PDF, the report and the picture, each audited
    // as written; a folder standing at one file's name audits that file as
    // failed, ends the run and names the file in a box.
    void productionFilesAudited_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::newRow("every file") << "";
        for (const char *name : {".vxl", ".txt", ".csv", "_logger.pdf", ".pdf", ".jpg"})
            QTest::addRow("%s taken", name) << name;
    }
    void productionFilesAudited()
    {
        QFETCH(QString, taken);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString folder = DocumentFixture::PathOf(QStringLiteral("out/production"));
        QVERIFY(QDir().mkpath(folder));
        const QString stem = folder + QStringLiteral("/XQ8A0001");
        const QString stamp = QStringLiteral("_20240601_120000");
        const QStringList files{stem + stamp + ".vxl", stem + stamp + ".txt", stem + stamp + ".csv",
                                stem + "_logger" + stamp + ".pdf", stem + stamp + ".pdf", stem + stamp + ".jpg"};
        QString blocked;
        if (!taken.isEmpty()) {
            blocked = taken == QLatin1String("_logger.pdf") ? stem + "_logger" + stamp + ".pdf" : stem + stamp + taken;
            QVERIFY(QDir().mkpath(blocked));
        }
        FakeVolumes volumes;
        ArmProduction(&volumes, folder);
        const int before = Audit().size();
        RunProduction(0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80);
        if (QTest::currentTestFailed())
            return;
        const QStringList lines = FileLinesSince(before);
        const QStringList prompts = TestKit::Prompts().Texts();
        if (taken.isEmpty()) {
            QCOMPARE(lines, Written(files, true));
            QCOMPARE(prompts, QStringList());
            for (const QString &path : files)
                QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            return;
        }
        // The files before the taken one written, the taken one failed, none after.
        const int at = files.indexOf(blocked);
        QVERIFY(at >= 0);
        QCOMPARE(lines, Written(files.mid(0, at), true) + Written({blocked}, false));
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(blocked), qPrintable(prompts.first()));
        for (const QString &path : files.mid(at + 1))
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    }

    // A production run asked for the copy of the logger's own PDF or the
    // picture of its graph, on a disk that refuses a call of that file's
    // write: the file is audited as failed, the run ends not done and names
    // the file in a box, the run's line in the production log says so, and
    // the earlier file of that name stays as it was, nothing beside it.
    void productionFileRefused_data() { AddRefusedRows({QStringLiteral("logger PDF copy"), QStringLiteral("picture")}); }
    void productionFileRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, call);
        QFETCH(QString, error);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString folder = DocumentFixture::PathOf(QStringLiteral("out/production"));
        QVERIFY(QDir().mkpath(folder));
        const bool copy = what == QLatin1String("logger PDF copy");
        const QString path = folder + (copy ? QStringLiteral("/XQ8A0001_logger_20240601_120000.pdf")
                                            : QStringLiteral("/XQ8A0001_20240601_120000.jpg"));
        const QByteArray earlier("the earlier file\n");
        QVERIFY(WriteBytes(path, earlier));
        FakeVolumes volumes;
        ArmProduction(&volumes, folder);
        const int before = Audit().size();
        {
            // The run's first call of the kind in the folder is the file's:
            // the log takes its line after it.
            FailAt::Fault fault(folder, call, QStringLiteral("1"), error);
            QVERIFY(fault.Armed());
            RunProduction(copy ? 0x40 : 0x80);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(fault.Failed(), 1L);
        }
        QCOMPARE(FileLinesSince(before), Written({path}, false));
        QCOMPARE(Contents(path), earlier);
        QStringList left = QDir(folder).entryList({QStringLiteral("XQ8A0001*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QFileInfo(path).fileName()});
        const QStringList prompts = TestKit::Prompts().Texts();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(path) && prompts.first().endsWith(ReasonOf(error)), qPrintable(prompts.first()));
        const QByteArray log = Contents(folder + QStringLiteral("/VexloManagerAdmin_2024.csv"));
        QVERIFY2(log.contains("XQ8A0001") && log.trimmed().endsWith("ERROR"), log.constData());
    }

    // A production run on a computer whose temporary folder is full, or is
    // no folder at all: the run's data file and exports, the claim of the
    // serial it gives the logger and its line in the production log go into
    // the production folders all the same, each file audited, nothing asked.
    // With the production folder's disk refusing the first file (named after
    // the serial in work), that file is audited as failed and named in a box
    // with the disk's reason, and the run gives no serial.
    void productionFilesBesideAnUnusableTemporaryFolder_data()
    {
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<bool>("refused");
        QTest::newRow("temporary folder usable") << "" << false;
        QTest::newRow("temporary folder full") << "full" << false;
        QTest::newRow("temporary folder unusable") << "unwritable" << false;
        QTest::newRow("temporary folder unusable, the production disk refusing") << "unwritable" << true;
    }
    void productionFilesBesideAnUnusableTemporaryFolder()
    {
        QFETCH(QString, temporary);
        QFETCH(bool, refused);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString year = DocumentFixture::PathOf(QStringLiteral("out/production/2024"));
        const QString folder = year + QStringLiteral("/Batch1");
        QVERIFY(QDir().mkpath(folder));
        const QString bench = Out() + QStringLiteral("/bench.vxl");
        {
            Cq4Lcd driver(App());
            Q4LcdImage::Load(&driver, ConfigureBench::MemoryImage("XQ8A0001", "Bench template"));
            QVERIFY(driver.SetPasswordField(QStringLiteral("Tp1")) && driver.SaveLoggerFile(bench));
        }
        ConfigureBench::UseTemplate(ConfigureBench::TemplateBytes());
        const auto ownTemplate = qScopeGuard([]() { SetLoggerTemplateBuilder({}); });
        ConfigureBench::Plug plug(Clock::NowUtc());
        QVERIFY(plug.volume.Write(QStringLiteral("LOG00001.VXL"), ConfigureBench::MemoryImage("XQ8A0001")));
        QVERIFY(plug.volume.Write(QStringLiteral("CMD.TXT"), plug.logger.Answer()));
        settingStruct &settings = App()->m_settings;
        settings.prodPath = folder;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodTemplate = bench;
        settings.prodStatus = ProdStatus::Configure | ProdStatus::SerialNumber;
        settings.flagAutoUpgradeDisable = true;
        settings.timeZone = QStringLiteral("Europe/Berlin");
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->UpdateControls();
        m_window->ui->m_lineEditProdSerial->setText(QStringLiteral("XQ0001"));
        emit m_window->ui->m_lineEditProdSerial->editingFinished();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QVERIFY(settings.prodStatus & ProdStatus::BatchEnable);
        const int before = Audit().size();
        {
            std::unique_ptr<TemporaryFolderFault> fault;
            if (!temporary.isEmpty()) {
                fault = std::make_unique<TemporaryFolderFault>(temporary, Out() + QStringLiteral("/tmp-") + temporary);
                QVERIFY(fault->Holds());
            }
            std::unique_ptr<FailAt::Fault> disk;
            if (refused) {
                disk = std::make_unique<FailAt::Fault>(folder, QStringLiteral("write"), QStringLiteral("1"),
                                                       QStringLiteral("EIO"));
                QVERIFY(disk->Armed());
            }
            Tick();
            QCOMPARE(App()->m_loggers.size(), 1);
            Pump();
            // The files are asked for once the run has begun.
            settings.prodStatus |= ProdStatus::DataFile | ProdStatus::TextExport | ProdStatus::CsvExport;
            CProduction *production = App()->m_production;
            for (int tick = 0; tick < 600 && production->Step() != 0; ++tick) {
                QMetaObject::invokeMethod(production, "Timer", Qt::DirectConnection);
                Pump();
                QTest::qWait(2);
            }
            QCOMPARE(production->Step(), 0);
            if (disk)
                QCOMPARE(disk->Failed(), 1L);
        }
        const QStringList prompts = TestKit::Prompts().Texts();
        const QStringList lines = FileLinesSince(before);
        const QStringList log = TestKit::ProductionLogLines(folder + QStringLiteral("/VexloManagerAdmin_2024.csv"));
        const QString claim = year + QStringLiteral("/.VexloManagerSerials/XQ0001");
        qInfo().noquote() << "prompts:" << prompts << "| files:" << lines << "| log:" << log;
        QCOMPARE(log.size(), 1);
        if (refused) {
            QCOMPARE(prompts.size(), 1);
            QVERIFY2(prompts.first().contains(folder + QStringLiteral("/XQ0001_"))
                         && prompts.first().endsWith(ReasonOf(QStringLiteral("EIO"))),
                     qPrintable(prompts.first()));
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.first().startsWith(QStringLiteral("Save file failed: ") + folder + QStringLiteral("/XQ0001_"))
                         && lines.first().endsWith(QLatin1String(".vxl")),
                     qPrintable(lines.first()));
            QVERIFY(QDir(folder).entryList({QStringLiteral("XQ0001*")}, QDir::Files | QDir::Hidden).isEmpty());
            QVERIFY2(log.first().endsWith(QLatin1String(";ERROR")), qPrintable(log.first()));
            QVERIFY(!QFileInfo::exists(claim));
            QCOMPARE(plug.volume.Read(QStringLiteral("LOG00001.VXL")).mid(181, 8), QByteArray("XQ8A0001"));
            return;
        }
        QCOMPARE(prompts, QStringList());
        const QStringList files = QDir(folder).entryList({QStringLiteral("XQ0001*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(files.size(), 3);
        QStringList written;
        for (const QString &name : files)
            written << folder + QLatin1Char('/') + name;
        written.sort();
        QStringList audited = lines;
        audited.sort();
        QCOMPARE(audited, Written(written, true));
        QVERIFY2(log.first().contains(QStringLiteral(";XQ0001;Bench template;")) && log.first().endsWith(QLatin1String(";YES")),
                 qPrintable(log.first()));
        QVERIFY(QFileInfo(claim).isFile());
        QCOMPARE(plug.volume.Read(QStringLiteral("LOG00001.VXL")).mid(181, 6), QByteArray("XQ0001"));
    }

    // The debug page's certificate buttons with one logger open: each file
    // audited as written, or, with the data folder blocked by a plain file,
    // audited as failed and named in the status bar with the reason.
    void certificatesAudited_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("blocked");
        const QList<std::pair<const char *, QStringList>> buttons = CertificateButtons();
        for (const auto &[button, names] : buttons) {
            QTest::addRow("%s, written", button) << button << names << false;
            QTest::addRow("%s, folder blocked by a file", button) << button << names << true;
        }
    }
    void certificatesAudited()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);
        QFETCH(bool, blocked);
        OpenForCertificates();
        if (QTest::currentTestFailed())
            return;
        QStringList paths;
        for (const QString &name : names)
            paths << Out() + QLatin1Char('/') + name;
        auto *push = m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonDebug") + button);
        QVERIFY(push);
        const int before = Audit().size();
        {
            std::unique_ptr<BlockedFolder> block;
            if (blocked) {
                block = std::make_unique<BlockedFolder>(Out());
                QVERIFY(block->Holds());
            }
            QMetaObject::invokeMethod(m_window.get(),
                                      QByteArray("on_m_pushButtonDebug" + button.toLatin1() + "_clicked").constData(),
                                      Qt::DirectConnection);
        }
        QCOMPARE(FileLinesSince(before), Written(paths, !blocked));
        for (const QString &path : paths)
            QCOMPARE(QFileInfo(path).isFile(), !blocked);
        if (blocked) {
            // Named with the reason the file system gave.
            const QString said = m_window->statusBar()->currentMessage();
            QVERIFY2(said.startsWith(paths.last() + QStringLiteral(" was not written: ")) && !said.endsWith(QLatin1Char(':'))
                         && said.size() > paths.last().size() + 20,
                     qPrintable(said));
        }
    }

    // The certificate buttons on a disk that refuses a call of each file's
    // write: each file audited as failed, the earlier file of that name left
    // as it was and nothing beside it, and the status bar naming the last file
    // not written with the system's own reason.
    void certificatesRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        const QList<std::pair<const char *, QStringList>> buttons = CertificateButtons();
        const std::pair<const char *, const char *> refusals[] = {{"write", "EIO"}, {"sync", "ENOSPC"}, {"rename", "EROFS"}};
        for (const auto &[button, names] : buttons)
            for (const auto &[call, error] : refusals)
                QTest::addRow("%s, %s refused, %s", button, call, error)
                    << button << names << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void certificatesRefused()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);
        QFETCH(QString, call);
        QFETCH(QString, error);
        OpenForCertificates();
        if (QTest::currentTestFailed())
            return;
        const QByteArray earlier("the earlier certificate\n");
        QStringList paths;
        for (const QString &name : names) {
            paths << Out() + QLatin1Char('/') + name;
            QVERIFY(WriteBytes(paths.last(), earlier));
        }
        const int before = Audit().size();
        {
            FailAt::Fault fault(Out(), call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            QMetaObject::invokeMethod(m_window.get(),
                                      QByteArray("on_m_pushButtonDebug" + button.toLatin1() + "_clicked").constData(),
                                      Qt::DirectConnection);
            QVERIFY(fault.Failed() > 0);
        }
        QCOMPARE(FileLinesSince(before), Written(paths, false));
        for (const QString &path : paths) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier);
        }
        QStringList left = QDir(Out()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QStringList expected = names;
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(left, expected);
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 paths.last() + QStringLiteral(" was not written: ") + QString::fromLocal8Bit(std::strerror(code)));
    }

    // The preferences' Export Settings and Export Profiles: the file audited
    // as written, or, with its folder blocked by a plain file, audited as
    // failed and the failure said.
    void preferencesExportsAudited_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("said");  // what the box says; %1 the file
        QTest::addColumn<QString>("typed");  // the name typed in the save dialog
        QTest::newRow("settings, written") << "m_pushButtonSettingsExport" << false << "Settings exported successfully."
                                           << "exported.json";
        QTest::newRow("settings, folder blocked by a file") << "m_pushButtonSettingsExport" << true
                                                           << "Settings export failed." << "exported.json";
        QTest::newRow("profiles, written") << "m_pushButtonProfileExportAll" << false << "" << "exported.json";
        QTest::newRow("profiles, folder blocked by a file") << "m_pushButtonProfileExportAll" << true
                                                           << "The profiles could not be written to %1."
                                                           << "exported.json";
        // A name typed without an ending takes the chosen type's.
        QTest::newRow("settings, no ending typed") << "m_pushButtonSettingsExport" << false
                                                   << "Settings exported successfully." << "exported";
        QTest::newRow("profiles, no ending typed") << "m_pushButtonProfileExportAll" << false << "" << "exported";
    }
    void preferencesExportsAudited()
    {
        QFETCH(QString, button);
        QFETCH(bool, blocked);
        QFETCH(QString, said);
        QFETCH(QString, typed);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString folder = DocumentFixture::PathOf(QStringLiteral("exports"));
        QVERIFY(QDir().mkpath(folder));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/exported.json");
        const int before = Audit().size();
        {
            std::unique_ptr<BlockedFolder> block;
            if (blocked) {
                block = std::make_unique<BlockedFolder>(folder);
                QVERIFY(block->Holds());
            }
            TestKit::Prompts().AnswerDialog([folder, typed, button](QDialog *dialog) {
                if (!qobject_cast<CSettings *>(dialog))
                    return int(QDialog::Rejected);
                TestKit::Prompts().AnswerFile(folder + QLatin1Char('/') + typed);
                dialog->findChild<QPushButton *>(button)->click();
                return int(QDialog::Rejected);
            });
            m_window->ui->m_actionPreferences->trigger();
        }
        QCOMPARE(FileLinesSince(before), Written({path}, !blocked));
        QCOMPARE(QFileInfo(path).isFile(), !blocked);
        if (!blocked)
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("exported.json")});
        // A failure is said with the system's reason after it.
        const QStringList texts = TestKit::Prompts().Texts();
        if (said.isEmpty() || !blocked) {
            QCOMPARE(texts, said.isEmpty() ? QStringList() : QStringList{said.arg(path)});
        } else {
            QCOMPARE(texts.size(), 1);
            QVERIFY2(texts.first().startsWith(said.arg(path) + QLatin1Char(' '))
                         && texts.first().size() > said.arg(path).size() + 3,
                     qPrintable(texts.first()));
        }
    }

    // The preferences' Export Settings and Export Profiles on a disk that
    // refuses a call of the file's write: the box says the export failed and
    // why, the trail has the file as failed, and the earlier file of that
    // name stays as it was, nothing beside it.
    void preferencesExportsRefused_data() { AddRefusedRows({QStringLiteral("settings"), QStringLiteral("profiles")}); }
    void preferencesExportsRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, call);
        QFETCH(QString, error);
        QVERIFY(LogIn(QStringLiteral("korvo")));
        const QString folder = DocumentFixture::PathOf(QStringLiteral("exports"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/exported.json");
        const QByteArray earlier("[\"the earlier file\"]\n");
        QVERIFY(WriteBytes(path, earlier));
        const bool settings = what == QLatin1String("settings");
        const QString button = settings ? QStringLiteral("m_pushButtonSettingsExport")
                                        : QStringLiteral("m_pushButtonProfileExportAll");
        const int before = Audit().size();
        long failed = 0;
        {
            FailAt::Fault fault(folder, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            TestKit::Prompts().AnswerDialog([path, button](QDialog *dialog) {
                if (!qobject_cast<CSettings *>(dialog))
                    return int(QDialog::Rejected);
                TestKit::Prompts().AnswerFile(path);
                dialog->findChild<QPushButton *>(button)->click();
                return int(QDialog::Rejected);
            });
            m_window->ui->m_actionPreferences->trigger();
            failed = fault.Failed();
        }
        QVERIFY(failed > 0);
        QCOMPARE(FileLinesSince(before), Written({path}, false));
        QCOMPARE(Contents(path), earlier);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("exported.json")});
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        const QString failure = settings ? QStringLiteral("Settings export failed.")
                                         : QStringLiteral("The profiles could not be written to %1.").arg(path);
        QVERIFY2(said.first().startsWith(failure) && said.first().endsWith(ReasonOf(error)), qPrintable(said.first()));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFileAudit)
#include "tst_fileaudit.moc"
